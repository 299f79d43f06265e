// The render viewer: its first opening, the presets, the custom settings, counts out of
// the spin boxes' range from a document, a render from start to end with its status
// texts, stopping, an empty model, and the finished picture copied onto the plan or
// saved to a file.
#include "tests/render/finestrarender.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"
#include "tests/vocemenu.h"

#include "app/formmainwindow.h"
#include "building/dialogcambiamateriale.h"
#include "document/cserialize.h"
#include "elements/ctipopixmaprec.h"
#include "exchange/dialogs/dialogsetimage.h"
#include "render/filerenderpersonalizzato.h"
#include "render/formosprayviewer.h"
#include "render/osprayviewermain.h"
#include "render/preferenzeospray.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace tst_osprayviewer {
namespace {

constexpr int kAttesaRenderMs = 120000;

class PrompterRender : public tavemtest::PrompterProva
{
public:
    QString saveFileNameFormats(QWidget*, const QString&, const QString&, const QStringList& filters,
                                QString& selectedFilter, const QString&) override
    {
        filtri = filters;
        filtroScelto = selectedFilter;
        return fileDaSalvare;
    }

    QString fileDaSalvare;
    QStringList filtri;
    QString filtroScelto;
};

// Opened as the user opens it, from "Vista" > "Rendering avanzato".
OSPRayViewerMain* apriViewer(MainWindow& win)
{
    if (QAction* voce = tavemtest::voceMenu(win, {QStringLiteral("Vista"), QStringLiteral("Rendering avanzato")}))
        voce->trigger();
    return win.m_viewerOSPRay;
}

bool attendiFine(OSPRayViewerMain* viewer)
{
    // The end is handled on the GUI thread: wait for the idle controls too.
    return QTest::qWaitFor([viewer] { return !viewer->jobInCorso() && !viewer->m_rendering; }, kAttesaRenderMs);
}

// The image-size dialog confirmed with its OK button as soon as it is up.
struct ConfermaDialogoImmagine : tavemtest::RispostaDialogo<DialogSetImage> {
    ConfermaDialogoImmagine()
        : RispostaDialogo([](DialogSetImage* d) {
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        })
    {
    }
};

void scriviRenderPersonalizzato(const PreferencesOSPray& prefs, const ImageOptionOSPray& opzioni, int troncaA = -1)
{
    QByteArray blocco;
    {
        QDataStream out(&blocco, QIODevice::WriteOnly);
        salvaPreferenzeOspray(out, &prefs, &opzioni);
    }
    if (troncaA >= 0)
        blocco.truncate(troncaA);
    QDir().mkpath(QFileInfo(percorsoRenderPersonalizzato()).absolutePath());
    QFile file(percorsoRenderPersonalizzato());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(blocco);
}

QStringList messaggi(const QSignalSpy& spia)
{
    QStringList testi;
    for (const QList<QVariant>& argomenti : spia)
        testi << argomenti.value(0).toString();
    return testi;
}

// The placed pictures of the floor.
QList<CTipoPixmapRec*> immaginiSulPiano(FinestraRender& win)
{
    QList<CTipoPixmapRec*> immagini;
    for (QGraphicsItem* figlio : win.piano->childItems()) {
        if (auto* immagine = dynamic_cast<CTipoPixmapRec*>(figlio))
            immagini << immagine;
    }
    return immagini;
}

class TestOSPRayViewer : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(percorsoRenderPersonalizzato()); }

    // The command's first opening puts the settings on "Normale" whatever they were;
    // later openings show the same window and leave the settings alone.
    void firstOpeningAppliesNormale()
    {
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        win.m_ospPrefViewer.nMaxIter = 9;
        win.m_ospPrefViewer.maxPathLength = 2;
        win.m_ospPrefViewer.pixelSamples = 16;
        win.m_ospPrefViewer.listaInt = {4};
        win.m_ospImageOpt.exposure = 3.0f;
        OSPRayViewerMain* viewer = apriViewer(win);
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(win.m_ospPrefViewer.nMaxIter, 5);
        QCOMPARE(win.m_ospPrefViewer.maxPathLength, 20);
        QCOMPARE(win.m_ospPrefViewer.pixelSamples, 1);
        QCOMPARE(win.m_ospPrefViewer.aoSamples, 1);
        QCOMPARE(win.m_ospPrefViewer.listaInt, QList<int>{4});
        QCOMPARE(win.m_ospImageOpt.exposure, 3.0f);
        QCOMPARE(viewer->ui->spinBox_numIterazioni->value(), 5);
        QCOMPARE(viewer->ui->spinBox_numRIflessioni->value(), 20);
        QCOMPARE(viewer->ui->comboBox->currentIndex(), int(OSPRayViewerMain::kNormale));
        QVERIFY(!viewer->ui->actionLuci->isVisible());

        win.m_ospPrefViewer.nMaxIter = 7;
        viewer->close();
        win.on_actionRendring_avanzato_triggered();
        QCOMPARE(win.m_viewerOSPRay, viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(win.m_ospPrefViewer.nMaxIter, 7);
        QVERIFY(prompter.avvisi.isEmpty());
    }

    void presets_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("iterazioni");
        QTest::addColumn<int>("riflessioni");
        QTest::addColumn<int>("campioni");
        QTest::addColumn<float>("soglia");
        QTest::addColumn<float>("esposizione");
        QTest::newRow("Rapido") << 0 << 3 << 4 << 1 << 0.2f << 1.0f;
        QTest::newRow("Normale") << 1 << 5 << 20 << 1 << 0.05f << 1.0f;
        QTest::newRow("Alta qualità") << 2 << 10 << 30 << 16 << 0.01f << 1.0f;
        // "Valori correnti" changes nothing, the tone mapping included.
        QTest::newRow("Valori correnti") << 4 << 8 << 12 << 4 << 0.3f << 3.0f;
    }

    // The presets write their column and reset the tone mapping; the spin boxes follow.
    void presets()
    {
        QFETCH(int, indice);
        QFETCH(int, iterazioni);
        QFETCH(int, riflessioni);
        QFETCH(int, campioni);
        QFETCH(float, soglia);
        QFETCH(float, esposizione);
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        OSPRayViewerMain* viewer = apriViewer(win);
        PreferencesOSPray& p = win.m_ospPrefViewer;
        p.nMaxIter = 8;
        p.maxPathLength = 12;
        p.pixelSamples = 4;
        p.varianceThreshold = 0.3f;
        win.m_ospImageOpt.exposure = 3.0f;
        viewer->on_comboBox_activated(indice);
        QCOMPARE(p.nMaxIter, iterazioni);
        QCOMPARE(p.maxPathLength, riflessioni);
        QCOMPARE(p.pixelSamples, campioni);
        QCOMPARE(p.varianceThreshold, soglia);
        QCOMPARE(win.m_ospImageOpt.exposure, esposizione);
        QCOMPARE(viewer->ui->spinBox_numIterazioni->value(), iterazioni);
        QCOMPARE(viewer->ui->spinBox_numRIflessioni->value(), riflessioni);
    }

    // Without "ospray.tvmcfg", or with a damaged one, "Personalizzato" says so and falls
    // back on "Normale", leaving the tone mapping; a sound file is read into both records.
    void personalizzato()
    {
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        OSPRayViewerMain* viewer = apriViewer(win);
        const QString avviso = QStringLiteral(
            "Non è presente un render personalizzato. Verranno utilizzati i parametri del render di default");

        win.m_ospPrefViewer.nMaxIter = 8;
        win.m_ospImageOpt.exposure = 3.0f;
        viewer->ui->comboBox->setCurrentIndex(OSPRayViewerMain::kPersonalizzato);
        viewer->on_comboBox_activated(OSPRayViewerMain::kPersonalizzato);
        QCOMPARE(prompter.avvisi, QStringList{avviso});
        QCOMPARE(viewer->ui->comboBox->currentIndex(), int(OSPRayViewerMain::kNormale));
        QCOMPARE(win.m_ospPrefViewer.nMaxIter, 5);
        QCOMPARE(win.m_ospImageOpt.exposure, 3.0f);

        PreferencesOSPray salvate;
        salvate.nMaxIter = 7;
        salvate.maxPathLength = 9;
        salvate.renderName = QStringLiteral("scivis");
        salvate.dimImg = QSize(320, 200);
        ImageOptionOSPray opzioni;
        opzioni.exposure = 2.5f;
        scriviRenderPersonalizzato(salvate, opzioni);
        prompter.avvisi.clear();
        viewer->on_comboBox_activated(OSPRayViewerMain::kPersonalizzato);
        QVERIFY(prompter.avvisi.isEmpty());
        QCOMPARE(win.m_ospPrefViewer.nMaxIter, 7);
        QCOMPARE(win.m_ospPrefViewer.renderName, QStringLiteral("scivis"));
        QCOMPARE(win.m_ospPrefViewer.dimImg, QSize(320, 200));
        QCOMPARE(win.m_ospImageOpt.exposure, 2.5f);
        QCOMPARE(viewer->ui->spinBox_numIterazioni->value(), 7);
        QCOMPARE(viewer->ui->spinBox_numRIflessioni->value(), 9);

        scriviRenderPersonalizzato(salvate, opzioni, 40);
        win.m_ospPrefViewer.renderName = QStringLiteral("pathtracer");
        viewer->on_comboBox_activated(OSPRayViewerMain::kPersonalizzato);
        QCOMPARE(prompter.avvisi, QStringList{avviso});
        QCOMPARE(win.m_ospPrefViewer.renderName, QStringLiteral("pathtracer"));
        QCOMPARE(win.m_ospPrefViewer.nMaxIter, 5);
    }

    // A document's counts outside the spin boxes' ranges are shown and stored limited.
    void documentCountsAreLimited()
    {
        tavemtest::PrompterProva prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("render.tvmc"));
        FinestraRender win;
        OSPRayViewerMain* viewer = apriViewer(win);
        // Already shown by the spin boxes: a count coming in must still be stored limited.
        viewer->ui->spinBox_numIterazioni->setValue(200);
        win.m_ospPrefViewer.nMaxIter = 250;
        win.m_ospPrefViewer.maxPathLength = 0;
        QVERIFY(CSerialize::saveGraphics(percorso, &win));
        win.m_ospPrefViewer.nMaxIter = 5;
        QVERIFY(win.loadFile(percorso));
        QCOMPARE(viewer->ui->spinBox_numIterazioni->value(), 200);
        QCOMPARE(win.m_ospPrefViewer.nMaxIter, 200);
        QCOMPARE(viewer->ui->spinBox_numRIflessioni->value(), 1);
        QCOMPARE(win.m_ospPrefViewer.maxPathLength, 1);
    }

    // "Start rendering": the controls go to the rendering state, the status bar tells
    // the frames 0/3 to 2/3, and the end brings back idle controls, the last picture at
    // the asked size and "Render Terminato".
    void renderFromStartToEnd()
    {
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        win.modelloDiProva();
        OSPRayViewerMain* viewer = apriViewer(win);
        win.m_ospPrefViewer.dimImg = QSize(160, 120);
        viewer->ui->spinBox_numIterazioni->setValue(3);
        QSignalSpy stato(viewer->statusBar(), &QStatusBar::messageChanged);

        viewer->ui->toolButton_startstop->click();
        QCOMPARE(viewer->ui->toolButton_startstop->text(), QStringLiteral("Stop rendering"));
        QCOMPARE(viewer->ui->actionRefresh->text(), QStringLiteral("Stop rendering"));
        QVERIFY(!viewer->ui->toolButton_copy->isEnabled());
        QVERIFY(!viewer->ui->actionSalva->isEnabled());
        QVERIFY(attendiFine(viewer));

        const QStringList testi = messaggi(stato);
        QCOMPARE(testi.value(0), QStringLiteral("Sto generando il rendering..."));
        QStringList fotogrammi;
        for (const QString& t : testi) {
            if (t.startsWith(QStringLiteral("Sto generando il rendering..... ")))
                fotogrammi << t.section(QLatin1Char(' '), 4, 4);
        }
        QCOMPARE(fotogrammi, (QStringList{"0/3", "1/3", "2/3"}));
        QCOMPARE(testi.last(), QStringLiteral("Render Terminato"));
        QCOMPARE(viewer->statusBar()->currentMessage(), QStringLiteral("Render Terminato"));
        QCOMPARE(viewer->ui->toolButton_startstop->text(), QStringLiteral("Start rendering"));
        QCOMPARE(viewer->ui->actionRefresh->text(), QStringLiteral("Start rendering"));
        QVERIFY(viewer->ui->toolButton_startstop->isEnabled());
        QVERIFY(viewer->ui->toolButton_copy->isEnabled());
        QVERIFY(viewer->ui->actionSalva->isEnabled());
        QVERIFY(viewer->m_pixmapItem);
        QCOMPARE(viewer->m_pixmapItem->pixmap().size(), QSize(160, 120));
        QVERIFY(prompter.avvisi.isEmpty());
    }

    void stopControls_data()
    {
        QTest::addColumn<bool>("dalMenu");
        QTest::newRow("tool button") << false;
        QTest::newRow("menu") << true;
    }

    // A stop does not end the job at once: no start is possible until it has ended,
    // after which the controls are idle. The menu's stop shows the start texts at once.
    void stopControls()
    {
        QFETCH(bool, dalMenu);
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        win.modelloDiProva();
        OSPRayViewerMain* viewer = apriViewer(win);
        win.m_ospPrefViewer.dimImg = QSize(64, 48);
        viewer->ui->spinBox_numIterazioni->setValue(50);

        viewer->on_toolButton_startstop_clicked();
        QVERIFY(viewer->jobInCorso());
        if (dalMenu) {
            viewer->on_actionRefresh_triggered();
            QCOMPARE(viewer->ui->toolButton_startstop->text(), QStringLiteral("Start rendering"));
        } else {
            viewer->on_toolButton_startstop_clicked();
            QCOMPARE(viewer->statusBar()->currentMessage(), QStringLiteral("Sto terminando..."));
        }
        QVERIFY(!viewer->m_rendering);
        QVERIFY(!viewer->ui->toolButton_startstop->isEnabled());
        QVERIFY(!viewer->ui->actionRefresh->isEnabled());
        QVERIFY(attendiFine(viewer));
        QVERIFY(viewer->ui->toolButton_startstop->isEnabled());
        QVERIFY(viewer->ui->actionRefresh->isEnabled());
        QVERIFY(viewer->ui->toolButton_copy->isEnabled());
        QCOMPARE(viewer->statusBar()->currentMessage(), QStringLiteral("Render Terminato"));
    }

    // An empty model renders no picture and says nothing, and the controls come back.
    void emptyModel()
    {
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        OSPRayViewerMain* viewer = apriViewer(win);
        win.m_ospPrefViewer.dimImg = QSize(64, 48);
        viewer->on_toolButton_startstop_clicked();
        QVERIFY(attendiFine(viewer));
        QVERIFY(viewer->m_pixmapItem);
        QVERIFY(viewer->m_pixmapItem->pixmap().isNull());
        QVERIFY(viewer->immagineFinale().isNull());
        QVERIFY(prompter.avvisi.isEmpty());
        QVERIFY(viewer->ui->toolButton_startstop->isEnabled());
        QCOMPARE(viewer->ui->toolButton_startstop->text(), QStringLiteral("Start rendering"));
        QCOMPARE(viewer->statusBar()->currentMessage(), QStringLiteral("Render Terminato"));
    }

    // The main window's close stops a running job and waits for it.
    void closingTheWindowStopsTheJob()
    {
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        win.modelloDiProva();
        OSPRayViewerMain* viewer = apriViewer(win);
        win.m_ospPrefViewer.dimImg = QSize(64, 48);
        viewer->ui->spinBox_numIterazioni->setValue(200);
        viewer->on_toolButton_startstop_clicked();
        QVERIFY(viewer->jobInCorso());
        win.setWindowModified(false);
        QVERIFY(win.close());
        QVERIFY(viewer->m_stop.load());
        QVERIFY(QTest::qWaitFor([viewer] { return !viewer->jobInCorso(); }, kAttesaRenderMs));
    }

    void copyPlacesThePicture_data()
    {
        QTest::addColumn<bool>("trasparente");
        QTest::newRow("over the 3D background") << false;
        QTest::newRow("transparent") << true;
    }

    // "Copia": the image-size dialog, then the picture on the current floor at the real
    // size it frames, centred under a camera looking straight down; pixels the render
    // left empty take the 3D background unless transparency was asked. The document is
    // modified, with no undo entry.
    void copyPlacesThePicture()
    {
        QFETCH(bool, trasparente);
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        win.modelloDiProva();
        // Far from the model: the render is empty.
        const QVector3D occhio(5000, 7000, 1000);
        win.guarda(occhio, QVector3D(5000.005f, 7000, 0));
        win.camera()->setColoreFondo(QColor(10, 200, 30));
        win.gPOF.scalaNaturale = 50;
        win.m_dimensioneY = 2.54;
        win.m_risoluzione = 40;
        win.m_fondoTrasparente = trasparente;
        OSPRayViewerMain* viewer = apriViewer(win);
        viewer->ui->spinBox_numIterazioni->setValue(1);
        win.setWindowModified(false);
        const int annullabili = win.undoStack->count();

        ConfermaDialogoImmagine conferma;
        viewer->ui->toolButton_copy->click();
        QVERIFY(viewer->m_rendering);
        QVERIFY(attendiFine(viewer));
        QCOMPARE(conferma.risposte, 1);
        QVERIFY(!viewer->m_copyWhenDone);

        const QList<CTipoPixmapRec*> immagini = immaginiSulPiano(win);
        QCOMPARE(immagini.size(), 1);
        CTipoPixmapRec* immagine = immagini.first();
        const QSize pixel = win.m_ospPrefViewer.dimImg;
        QCOMPARE(immagine->pixmap().size(), pixel);
        const qreal larghezza = win.gPOF.scalaNaturale * win.m_dimensioneX;
        const qreal altezza = win.gPOF.scalaNaturale * win.m_dimensioneY;
        const qreal scala = larghezza / pixel.width();
        QVERIFY(qAbs(immagine->transform().m11() - scala) < 1e-9);
        const QPointF angolo = win.piano->mapToScene(immagine->pos());
        QVERIFY(qAbs(angolo.x() - (occhio.x() - larghezza / 2)) < 1e-6);
        QVERIFY(qAbs(angolo.y() - (occhio.y() - altezza / 2)) < 1e-6);
        QVERIFY(win.isWindowModified());
        QCOMPARE(win.undoStack->count(), annullabili);

        const QImage figura = immagine->pixmap().toImage();
        const QColor pixelVuoto = figura.pixelColor(pixel.width() / 2, pixel.height() / 2);
        if (trasparente)
            QCOMPARE(pixelVuoto.alpha(), 0);
        else
            QCOMPARE(pixelVuoto, QColor(10, 200, 30));
        QVERIFY(prompter.avvisi.isEmpty());
    }

    void save_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("trasparente");
        QTest::addColumn<QString>("modo");
        // The top corner looks above the horizon: nothing there, transparent when asked.
        QTest::newRow("png with alpha") << "render.png" << true << "RGBA 0";
        QTest::newRow("png over the background") << "render.png" << false << "RGB -";
        QTest::newRow("jpg") << "render.jpg" << false << "RGB -";
        // JPEG keeps no alpha: the empty sky must not come out black.
        QTest::newRow("jpg, transparency ticked") << "render.jpg" << true << "RGB -";
        QTest::newRow("bmp, transparency ticked") << "render.bmp" << true << "RGB -";
    }

    // "Salva": the file in the format its suffix names, at the asked size, with its alpha
    // when asked and the format keeps one, read back by Pillow; where there is no alpha
    // the sky is the 3D view's background. The filter list has no stray ");" and starts
    // on jpg.
    void save()
    {
        QFETCH(QString, nome);
        QFETCH(bool, trasparente);
        QFETCH(QString, modo);
        PrompterRender prompter;
        QTemporaryDir cartella;
        prompter.fileDaSalvare = cartella.filePath(nome);
        FinestraRender win;
        win.modelloDiProva();
        win.m_dimensioneY = 2.54;
        win.m_risoluzione = 48;
        win.m_fondoTrasparente = trasparente;
        const QColor cielo(40, 90, 220);
        win.camera()->setColoreFondo(cielo);
        OSPRayViewerMain* viewer = apriViewer(win);
        viewer->ui->spinBox_numIterazioni->setValue(1);

        ConfermaDialogoImmagine conferma;
        viewer->ui->toolButton_save->click();
        QVERIFY(attendiFine(viewer));
        QVERIFY(!viewer->m_saveWhenDone);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('\n')));
        QVERIFY(QFile::exists(prompter.fileDaSalvare));
        QCOMPARE(prompter.filtroScelto, QStringLiteral("jpg (*.jpg)"));
        for (const QString& filtro : qAsConst(prompter.filtri))
            QVERIFY2(filtro.endsWith(QLatin1Char(')')) && !filtro.endsWith(QStringLiteral(");")), qPrintable(filtro));
        QVERIFY(immaginiSulPiano(win).isEmpty());

        QProcess pillow;
        pillow.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
                                     "alfa = im.getpixel((0, 0))[3] if im.mode == 'RGBA' else '-'\n"
                                     "print(im.format, im.size[0], im.size[1], im.mode, alfa)\n"
                                     "print(*im.convert('RGB').getpixel((0, 0)))"),
                      prompter.fileDaSalvare});
        QVERIFY(pillow.waitForFinished());
        const QStringList righe = QString::fromUtf8(pillow.readAllStandardOutput()).trimmed().split('\n');
        if (pillow.exitCode() != 0 && pillow.readAllStandardError().contains("No module named 'PIL'"))
            QSKIP("Pillow (python3-pil) is not installed");
        QCOMPARE(righe.size(), 2);
        const QSize dimensione = win.m_ospPrefViewer.dimImg;
        const QString formato = QFileInfo(nome).suffix() == QLatin1String("jpg")   ? QStringLiteral("JPEG")
                                : QFileInfo(nome).suffix() == QLatin1String("bmp") ? QStringLiteral("BMP")
                                                                                   : QStringLiteral("PNG");
        QCOMPARE(righe[0], QStringLiteral("%1 %2 %3 %4").arg(formato).arg(dimensione.width()).arg(dimensione.height())
                               .arg(modo));
        if (modo.endsWith(QLatin1String(" -"))) {
            // JPEG moves a flat colour by a few steps at most.
            const QStringList rgb = righe[1].split(' ');
            QCOMPARE(rgb.size(), 3);
            const int attesi[] = {cielo.red(), cielo.green(), cielo.blue()};
            for (int c = 0; c < 3; ++c)
                QVERIFY2(qAbs(rgb[c].toInt() - attesi[c]) <= 6,
                         qPrintable(QStringLiteral("sky %1, background %2 %3 %4")
                                        .arg(righe[1]).arg(attesi[0]).arg(attesi[1]).arg(attesi[2])));
        }
    }

    // A file that cannot be written, or no file chosen: "Immagine non esportata!".
    void saveFailureIsTold_data()
    {
        QTest::addColumn<bool>("scelto");
        QTest::newRow("unwritable folder") << true;
        QTest::newRow("no file chosen") << false;
    }

    void saveFailureIsTold()
    {
        QFETCH(bool, scelto);
        PrompterRender prompter;
        if (scelto)
            prompter.fileDaSalvare = QStringLiteral("/nonexistent-folder/render.png");
        FinestraRender win;
        win.modelloDiProva();
        win.m_dimensioneY = 2.54;
        win.m_risoluzione = 32;
        OSPRayViewerMain* viewer = apriViewer(win);
        viewer->ui->spinBox_numIterazioni->setValue(1);
        ConfermaDialogoImmagine conferma;
        viewer->on_actionSalva_triggered();
        QVERIFY(attendiFine(viewer));
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Immagine non esportata!")});
        // A later plain render only ends, with no file chooser.
        prompter.filtri.clear();
        prompter.avvisi.clear();
        viewer->on_toolButton_startstop_clicked();
        QVERIFY(attendiFine(viewer));
        QVERIFY(prompter.filtri.isEmpty());
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // "Cambia Mat" opens the material replacement; cancelled, it starts no render.
    void changeMaterialsCancelledStartsNothing()
    {
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        OSPRayViewerMain* viewer = apriViewer(win);
        const tavemtest::RispostaDialogo<DialogCambiaMateriale> cambia([](DialogCambiaMateriale* d) { d->reject(); });
        viewer->ui->toolButton_cambiaMat->click();
        QCOMPARE(cambia.risposte, 1);
        QVERIFY(prompter.avvisi.isEmpty());
        QVERIFY(!viewer->jobInCorso());
    }

    // The wheel over the picture zooms by 1.2 a step, in and out.
    void wheelZooms()
    {
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        OSPRayViewerMain* viewer = apriViewer(win);
        const qreal prima = viewer->m_view->transform().m11();
        QWheelEvent avanti(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer->m_view->viewport(), &avanti);
        QVERIFY(qAbs(viewer->m_view->transform().m11() - prima * 1.2) < 1e-9);
        QWheelEvent indietro(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer->m_view->viewport(), &indietro);
        QVERIFY(qAbs(viewer->m_view->transform().m11() - prima) < 1e-9);
    }
};

TAVEM_TEST(TestOSPRayViewer)

} // namespace
} // namespace tst_osprayviewer

#include "tst_osprayviewer.moc"
