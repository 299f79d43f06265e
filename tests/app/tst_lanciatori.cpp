// The commands that launch a dialog, place a picture or a PDF page, open the online guide,
// or serve the Test menu, chosen from the real main window as the user chooses them.
#include "Dialog/dialogspessori.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/nondisponibile.h"
#include "core/prompter.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/dialogs/dialogimportimage.h"
#include "exchange/dialogs/dialogimportpdf.h"
#include "exchange/dialogs/dialogricampionaimmagine.h"
#include "print/dialogdocfa.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/pdf/pdfprova.h"
#include "tests/finestraprova.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoCommand>
#include <QUndoStack>
#include <QUrl>

#include <memory>

namespace tst_lanciatori {
namespace {

using tavemtest::RispostaDialogo;

// Records what the window tells the user and answers the file choosers with the paths
// the test sets.
class PrompterLanciatori : public tavemtest::PrompterProva
{
public:
    void information(QWidget* parent, const QString& title, const QString& text) override
    {
        informazioni << title + QStringLiteral(": ") + text;
        genitoreInformazione = parent;
    }
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        richieste << caption;
        cartellaProposta = folder;
        filtro = filter;
        return daAprire;
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return daSalvare; }

    QStringList informazioni;
    QWidget* genitoreInformazione = nullptr;
    QStringList richieste;
    QString cartellaProposta;
    QString filtro;
    QString daAprire;
    QString daSalvare;
};

using Finestra = tavemtest::FinestraProva<PrompterLanciatori>;

using tavemtest::azione;
using tavemtest::immaginiInPianta;

// A picture file of `larghezza` by `altezza` pixels stating `puntiPerMetro` (none when 0).
QString scriviImmagine(const QTemporaryDir& cartella, const QString& nome, int larghezza, int altezza,
                       int puntiPerMetro)
{
    QImage immagine(larghezza, altezza, QImage::Format_RGB32);
    immagine.fill(Qt::darkCyan);
    if (puntiPerMetro > 0) {
        immagine.setDotsPerMeterX(puntiPerMetro);
        immagine.setDotsPerMeterY(puntiPerMetro);
    }
    const QString percorso = cartella.filePath(nome);
    return immagine.save(percorso) ? percorso : QString();
}

// A picture of 40 x 20 pixels at 100 dpi on the plan, selected, through the placement the
// commands use.
CTipoPixmapRec* posaFigura(MainWindow& w)
{
    QImage figura(40, 20, QImage::Format_RGB32);
    figura.fill(Qt::gray);
    return w.posaImmagine(figura, 100 / CTipoPixmapRec::kCentimetriPerPollice, w.gPOF.scalaNaturale);
}

// The import dialog's two fields set as the user types them, then OK.
void rispondiImportaImmagine(DialogImportImage* d, const QString& dpi, const QString& scala, QString* proposti)
{
    auto* risoluzione = d->findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"));
    auto* scalaRif = d->findChild<QComboBox*>(QStringLiteral("comboBox_scala_rif"));
    if (proposti)
        *proposti = risoluzione->currentText();
    risoluzione->lineEdit()->setText(dpi);
    scalaRif->lineEdit()->setText(scala);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// Takes the addresses the desktop services are asked to open, per scheme.
class Browser : public QObject
{
    Q_OBJECT
public:
    Browser()
    {
        for (const char* schema : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(schema), this, "apri");
    }
    ~Browser() override
    {
        for (const char* schema : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    }
    QList<QUrl> aperti;

public Q_SLOTS:
    void apri(const QUrl& url) { aperti << url; }
};

class TestGuidaOnline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(cartellaProgramma::file(QStringLiteral("linkUpdate.json"))); }
    void cleanup() { QFile::remove(cartellaProgramma::file(QStringLiteral("linkUpdate.json"))); }

    // Only a web address is opened; every other content is written to the log and opens
    // nothing, and no box interrupts the user.
    void opensOnlyTheGuidesWebAddress_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("aperto");
        QTest::addColumn<QString>("diagnosi");

        const QString chiaveAssente = QStringLiteral("^Il campo 'link_help' non è presente o è vuoto$");
        const QString nonWeb = QStringLiteral("is not a web page: not opened$");
        QTest::newRow("https") << QByteArray("{\"link\": \"https://agg.example.org/t.zip\", "
                                             "\"link_help\": \"https://guida.example.org/tavem\"}")
                               << "https://guida.example.org/tavem" << QString();
        QTest::newRow("http, blanks around") << QByteArray("{\"link_help\": \"  http://guida.example.org/  \"}")
                                             << "http://guida.example.org/" << QString();
        QTest::newRow("a number") << QByteArray("{\"link_help\": 42}") << QString() << chiaveAssente;
        QTest::newRow("only the updater's link") << QByteArray("{\"link\": \"https://agg.example.org/t.zip\"}")
                                                 << QString() << chiaveAssente;
        QTest::newRow("empty") << QByteArray("{\"link_help\": \"\"}") << QString() << chiaveAssente;
        QTest::newRow("a list at the top") << QByteArray("[\"https://guida.example.org\"]") << QString()
                                           << chiaveAssente;
        QTest::newRow("a local file") << QByteArray("{\"link_help\": \"file:///etc/passwd\"}") << QString() << nonWeb;
        QTest::newRow("a program") << QByteArray("{\"link_help\": \"/usr/bin/xterm\"}") << QString() << nonWeb;
        QTest::newRow("another scheme") << QByteArray("{\"link_help\": \"ftp://guida.example.org/\"}") << QString()
                                        << nonWeb;
        QTest::newRow("no host") << QByteArray("{\"link_help\": \"https:guida\"}") << QString() << nonWeb;
        QTest::newRow("broken JSON") << QByteArray("{\"link_help\": \"https://guida.example.org\"") << QString()
                                     << QStringLiteral("^Errore nel parsing JSON: .+");
        QTest::newRow("no file")
            << QByteArray() << QString()
            << QStringLiteral("^Impossibile aprire il file di configurazione .*linkUpdate\\.json$");
    }
    void opensOnlyTheGuidesWebAddress()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, aperto);
        QFETCH(QString, diagnosi);
        if (!json.isNull()) {
            QFile file(cartellaProgramma::file(QStringLiteral("linkUpdate.json")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(json);
        }
        Finestra f;
        Browser browser;
        if (!diagnosi.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(diagnosi));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

        azione(f.w(), "actionGuida_Tavem_Cad")->trigger();

        QCOMPARE(browser.aperti, aperto.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(aperto)});
        QCOMPARE(f.prompter.avvisi, QStringList());
        QCOMPARE(f.prompter.informazioni, QStringList());
    }
};

class TestPosaImmagine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // 1000 x 500 pixels at 100 dpi drawn at 1:100: 25.4 x 12.7 cm on paper, 2.54 scene cm
    // a pixel, the top-left corner on the origin marker, selected, one undo entry.
    void placesThePictureAtItsRealSize()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.mpuntoOrigine->setPos(300, -200);
        const int voci = w.undoStack->count();
        QImage immagine(1000, 500, QImage::Format_RGB32);
        immagine.fill(Qt::white);

        CTipoPixmapRec* posata = w.posaImmagine(immagine, 100 / 2.54, 100);

        QVERIFY(posata);
        QCOMPARE(posata->parentItem(), static_cast<QGraphicsItem*>(w.currentLayer()));
        QCOMPARE(posata->transform(), QTransform::fromScale(2.54, 2.54));
        QCOMPARE(posata->initScalaX(), 2.54);
        QCOMPARE(posata->initScalaY(), 2.54);
        const QRectF ingombro = posata->mapRectToScene(QRectF(QPointF(), QSizeF(immagine.size())));
        QCOMPARE(ingombro.topLeft(), QPointF(300, -200));
        QCOMPARE(ingombro.size(), QSizeF(2540, 1270));
        QVERIFY(posata->isSelected());
        QCOMPARE(w.undoStack->count(), voci + 1);
        w.undoStack->undo();
        QVERIFY(immaginiInPianta(w).isEmpty());
    }

    // A resolution that is zero or not a number takes the import dialog's 72 dpi; a scale
    // that is not positive places nothing.
    void placementGuardsItsFigures_data()
    {
        QTest::addColumn<qreal>("puntiPerCm");
        QTest::addColumn<qreal>("scala");
        QTest::addColumn<qreal>("k");

        QTest::newRow("no resolution") << 0.0 << 100.0 << 100 * 2.54 / 72;
        QTest::newRow("negative resolution") << -3.0 << 50.0 << 50 * 2.54 / 72;
        QTest::newRow("resolution not a number") << qQNaN() << 100.0 << 100 * 2.54 / 72;
        QTest::newRow("scale zero") << 40.0 << 0.0 << 0.0;
        QTest::newRow("negative scale") << 40.0 << -100.0 << 0.0;
        QTest::newRow("infinite scale") << 40.0 << qInf() << 0.0;
    }
    void placementGuardsItsFigures()
    {
        QFETCH(qreal, puntiPerCm);
        QFETCH(qreal, scala);
        QFETCH(qreal, k);
        Finestra f;
        const int voci = f.w().undoStack->count();
        QImage immagine(20, 10, QImage::Format_RGB32);
        immagine.fill(Qt::black);
        if (qFuzzyIsNull(k))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Picture not placed")));

        CTipoPixmapRec* posata = f.w().posaImmagine(immagine, puntiPerCm, scala);

        if (qFuzzyIsNull(k)) {
            QVERIFY(!posata);
            QCOMPARE(f.w().undoStack->count(), voci);
            QVERIFY(immaginiInPianta(f.w()).isEmpty());
            return;
        }
        QVERIFY(posata);
        QVERIFY(qFuzzyCompare(posata->transform().m11(), k));
        QVERIFY(qFuzzyCompare(posata->transform().m22(), k));
    }

    // "Immagine ...": the chooser offers the readable formats in the pictures folder, the
    // dialog opens on the file's resolution, and the folder is remembered for next time.
    void imageCommandPlacesTheChosenPicture()
    {
        QTemporaryDir cartella;
        Finestra f;
        MainWindow& w = f.w();
        f.prompter.daAprire = scriviImmagine(cartella, QStringLiteral("rilievo.png"), 1000, 500, 3937);
        QVERIFY(!f.prompter.daAprire.isEmpty());
        QString proposti;
        const RispostaDialogo<DialogImportImage> risposta([&proposti](DialogImportImage* d) {
            rispondiImportaImmagine(d, QStringLiteral("100"), QStringLiteral("100"), &proposti);
        });

        azione(w, "actionImmagine")->trigger();

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(proposti, QStringLiteral("100"));
        QVERIFY2(f.prompter.filtro.startsWith(QStringLiteral("(*.")), qPrintable(f.prompter.filtro));
        QVERIFY2(f.prompter.filtro.contains(QStringLiteral("*.png ")), qPrintable(f.prompter.filtro));
        QVERIFY2(f.prompter.filtro.endsWith(QStringLiteral(" );;All files (*.*)")), qPrintable(f.prompter.filtro));
        const QList<CTipoPixmapRec*> immagini = immaginiInPianta(w);
        QCOMPARE(immagini.size(), 1);
        QCOMPARE(immagini.first()->transform(), QTransform::fromScale(2.54, 2.54));
        QCOMPARE(w.listdefaultPath(pathImageOpen), cartella.path());
        QVERIFY(w.urls.contains(QUrl::fromLocalFile(cartella.path())));
        QCOMPARE(f.prompter.avvisi, QStringList());

        // The next choice starts where the last file was.
        f.prompter.daAprire.clear();
        azione(w, "actionImmagine")->trigger();
        QCOMPARE(f.prompter.cartellaProposta, cartella.path());
    }

    // A picture stating a resolution below 1 dpi opens the dialog on its 72 and is placed
    // at that, never divided by its own resolution.
    void pictureWithoutResolutionTakesTheFallback()
    {
        QTemporaryDir cartella;
        Finestra f;
        f.prompter.daAprire = scriviImmagine(cartella, QStringLiteral("senza.png"), 72, 36, 1);
        QString proposti;
        const RispostaDialogo<DialogImportImage> risposta([&proposti](DialogImportImage* d) {
            proposti = d->findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"))->currentText();
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });

        azione(f.w(), "actionImmagine")->trigger();

        QCOMPARE(proposti, QStringLiteral("72"));
        const QList<CTipoPixmapRec*> immagini = immaginiInPianta(f.w());
        QCOMPARE(immagini.size(), 1);
        const qreal k = f.w().gPOF.scalaNaturale * 2.54 / 72;
        QVERIFY2(qFuzzyCompare(immagini.first()->transform().m11(), k),
                 qPrintable(QString::number(immagini.first()->transform().m11())));
    }

    // A file that is no picture is named under "Image Viewer" before any option is asked;
    // a cancelled chooser or dialog adds nothing.
    void unreadableOrCancelledAddsNothing()
    {
        QTemporaryDir cartella;
        Finestra f;
        MainWindow& w = f.w();
        const int voci = w.undoStack->count();
        const QString rotto = cartella.filePath(QStringLiteral("rotto.png"));
        {
            QFile file(rotto);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture at all");
        }
        const RispostaDialogo<DialogImportImage> annulla([](DialogImportImage* d) { d->reject(); });

        f.prompter.daAprire = rotto;
        azione(w, "actionImmagine")->trigger();
        QCOMPARE(f.prompter.informazioni,
                 QStringList{QStringLiteral("Image Viewer: Cannot load %1.").arg(QDir::toNativeSeparators(rotto))});
        QCOMPARE(f.prompter.genitoreInformazione, static_cast<QWidget*>(&w));
        QCOMPARE(annulla.risposte, 0);

        f.prompter.daAprire.clear();
        azione(w, "actionImmagine")->trigger();
        f.prompter.daAprire = scriviImmagine(cartella, QStringLiteral("buona.png"), 10, 10, 3937);
        azione(w, "actionImmagine")->trigger();
        QCOMPARE(annulla.risposte, 1);

        QCOMPARE(w.undoStack->count(), voci);
        QVERIFY(immaginiInPianta(w).isEmpty());
        QCOMPARE(f.prompter.avvisi, QStringList());
    }

    // "PDF ..." offers PDFs alone; a PDF is known whatever the case of its suffix, also
    // through "Immagine ...", and its page is placed on the origin marker.
    void pdfPagesArePlacedWhateverTheSuffixCase_data()
    {
        QTest::addColumn<QByteArray>("comando");
        QTest::addColumn<QString>("nome");

        QTest::newRow("PDF command") << QByteArray("actionPDF") << QStringLiteral("pianta.pdf");
        QTest::newRow("image command, upper case") << QByteArray("actionImmagine") << QStringLiteral("PIANTA.PDF");
    }
    void pdfPagesArePlacedWhateverTheSuffixCase()
    {
        QFETCH(QByteArray, comando);
        QFETCH(QString, nome);
        tavemtest::PdfProva pdf;
        Finestra f;
        MainWindow& w = f.w();
        w.mpuntoOrigine->setPos(-500, 250);
        f.prompter.daAprire = pdf.scrivi(nome, {tavemtest::kPaginaA4});
        QVERIFY(!f.prompter.daAprire.isEmpty());
        const RispostaDialogo<DialogImportPdf> opzioni([](DialogImportPdf* d) { d->accept(); });
        const RispostaDialogo<DialogImportImage> immagine([](DialogImportImage* d) { d->reject(); });
        const int voci = w.undoStack->count();

        azione(w, comando.constData())->trigger();

        if (comando == "actionPDF")
            QCOMPARE(f.prompter.filtro, QStringLiteral("(*.pdf );;All files (*.*)"));
        QCOMPARE(opzioni.risposte, 1);
        QCOMPARE(immagine.risposte, 0);
        QCOMPARE(f.prompter.informazioni, QStringList());
        QCOMPARE(f.prompter.avvisi, QStringList());
        const QList<CTipoPixmapRec*> immagini = immaginiInPianta(w);
        QCOMPARE(immagini.size(), 1);
        QCOMPARE(immagini.first()->scenePos(), QPointF(-500, 250));
        QCOMPARE(w.undoStack->count(), voci + 1);
        QVERIFY(w.urls.contains(QUrl::fromLocalFile(QFileInfo(f.prompter.daAprire).absolutePath())));
    }
};

class TestLanciatori : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The launchers whose dialog exists open it over the window; cancelled, it changes
    // nothing.
    void launchersOpenTheirDialog()
    {
        Finestra f;
        MainWindow& w = f.w();
        QVERIFY(posaFigura(w));
        const int voci = w.undoStack->count();
        QWidget* genitore = nullptr;
        int righeSpessori = -1;

        const RispostaDialogo<DialogSpessori> spessori([&](DialogSpessori* d) {
            genitore = d->parentWidget();
            righeSpessori = d->findChild<QTableWidget*>(QStringLiteral("tableWidget"))->rowCount();
            d->reject();
        });
        azione(w, "actionSpessori")->trigger();
        QCOMPARE(spessori.risposte, 1);
        QCOMPARE(genitore, static_cast<QWidget*>(&w));
        QCOMPARE(righeSpessori, int(w.m_listSpessorePenne.size()));

        QString risoluzione;
        const RispostaDialogo<DialogRicampionaImmagine> ricampiona([&](DialogRicampionaImmagine* d) {
            genitore = d->parentWidget();
            risoluzione = d->findChild<QLabel*>(QStringLiteral("label_risoluzione"))->text();
            d->reject();
        });
        azione(w, "actionRicampiona_immagine")->trigger();
        QCOMPARE(ricampiona.risposte, 1);
        QCOMPARE(genitore, static_cast<QWidget*>(&w));
        // Filled from the selected image before it shows.
        QVERIFY(!risoluzione.isEmpty());

        QCOMPARE(w.undoStack->count(), voci);
        QVERIFY2(f.prompter.avvisi.isEmpty(), qPrintable(f.prompter.avvisi.join(QLatin1Char('|'))));
    }

    // Resampling needs exactly one selected image.
    void resamplingWantsOneImage_data()
    {
        QTest::addColumn<int>("immagini");
        QTest::addColumn<bool>("poligono");

        QTest::newRow("nothing selected") << 0 << false;
        QTest::newRow("two images") << 2 << false;
        QTest::newRow("a polygon") << 0 << true;
        QTest::newRow("an image and a polygon") << 1 << true;
    }
    void resamplingWantsOneImage()
    {
        QFETCH(int, immagini);
        QFETCH(bool, poligono);
        Finestra f;
        MainWindow& w = f.w();
        for (int i = 0; i < immagini; ++i)
            QVERIFY(posaFigura(w));
        if (poligono) {
            auto* p = new CTipoSolSpezRec(QPolygonF({{0, 0}, {100, 0}, {100, 100}}), w.currentLayer());
            p->setMyDocument(&w);
            p->setSelectableMovable();
            p->selectItem();
        }
        const RispostaDialogo<DialogRicampionaImmagine> ricampiona([](DialogRicampionaImmagine* d) { d->reject(); });

        azione(w, "actionRicampiona_immagine")->trigger();

        QCOMPARE(f.prompter.avvisi, QStringList{QStringLiteral("Seleziona un'immagine")});
        QCOMPARE(ricampiona.risposte, 0);
    }

    // "Per DOCFA ..." with an export that cannot write its file: the message of the
    // export, and the window as it was: lengths in the user's unit, undo recording on,
    // updates on, the temporary floor gone, nothing on the undo stack.
    void docfaRestoresTheWindowWhenTheExportFails()
    {
        QTemporaryDir cartella;
        Finestra f;
        MainWindow& w = f.w();
        auto* poligono = new CTipoSolSpezRec(QPolygonF({{0, 0}, {200, 0}, {200, 150}, {0, 150}}), w.currentLayer());
        poligono->setMyDocument(&w);
        f.prompter.daSalvare = cartella.filePath(QStringLiteral("manca/docfa.dxf"));
        const qreal fattore = w.FormatLunghezza().fattoreConversione();
        const int elementi = w.getScene()->items().size();
        const int voci = w.undoStack->count();
        const int piani = w.mainHdl.size();
        const RispostaDialogo<DialogDocfa> docfa([](DialogDocfa* d) { d->accept(); });

        azione(w, "actionDOCFA")->trigger();

        QCOMPARE(docfa.risposte, 1);
        QCOMPARE(f.prompter.avvisi, QStringList{QStringLiteral("Non posso scrivere il file")});
        QVERIFY(!QFile::exists(f.prompter.daSalvare));
        QCOMPARE(w.FormatLunghezza().fattoreConversione(), fattore);
        QVERIFY(!w.sospendiUndoRedo());
        QVERIFY(w.updatesEnabled());
        QCOMPARE(w.getScene()->items().size(), elementi);
        QCOMPARE(w.mainHdl.size(), piani);
        QCOMPARE(w.undoStack->count(), voci);
    }

    // "Empty GC" closes a macro left open, so that later commands are recorded again, and
    // disposes of what the deleted commands handed over; with no macro open it closes
    // nothing (Qt would warn of an unmatched end).
    void emptyGcClosesAnOpenMacroAndDisposes()
    {
        Finestra f;
        MainWindow& w = f.w();
        // Deleted and handed over, with no command left that could bring it back.
        QImage figura(40, 20, QImage::Format_RGB32);
        figura.fill(Qt::gray);
        QPointer<CTipoPixmapRec> tolta = new CTipoPixmapRec(QPixmap::fromImage(figura), w.currentLayer());
        tolta->setDeletedFlag(true);
        w.aggiungiAlGarbage(tolta);
        const int voci = w.undoStack->count();
        w.undoStack->beginMacro(QStringLiteral("lasciata aperta"));
        w.undoStack->push(new QUndoCommand(QStringLiteral("dentro")));
        QVERIFY(!w.undoStack->canUndo());

        azione(w, "actionAction_provvisoria")->trigger();

        QCOMPARE(w.undoStack->count(), voci + 1);
        QCOMPARE(w.undoStack->index(), voci + 1);
        QCOMPARE(w.undoStack->undoText(), QStringLiteral("lasciata aperta"));
        QVERIFY(w.m_garbageCollector.isEmpty());
        QVERIFY(!tolta.isNull() && !tolta->scene());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tolta.isNull());

        // Again with nothing open, and with a step undone: the redo stays.
        w.undoStack->undo();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("endMacro")));
        azione(w, "actionAction_provvisoria")->trigger();
        QCOMPARE(w.undoStack->count(), voci + 1);
        QVERIFY(w.undoStack->canRedo());
        QCOMPARE(f.prompter.avvisi, QStringList());
    }

    // "Ricarica preferenze da Disco": the user's defaults file read again through the
    // guarded reader; a damaged one changes nothing and is named to the user; none says
    // nothing. The tool dock is shown each time, and the document series stays.
    void reloadDefaults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qreal>("passo");
        QTest::addColumn<QString>("avviso");

        QTest::newRow("written") << "intero" << 37.0 << "Preferenze Default Ricaricate";
        QTest::newRow("cut short") << "tagliato" << 10.0
                                   << "Il file delle preferenze %1 è danneggiato: le preferenze non sono cambiate.";
        QTest::newRow("none") << "" << 10.0 << "";
    }
    void reloadDefaults()
    {
        QFETCH(QString, file);
        QFETCH(qreal, passo);
        QFETCH(QString, avviso);
        Finestra f;
        MainWindow& w = f.w();
        const QString percorso = fileImpostazioni::percorsoUtente(QStringLiteral(DEFAULT_SAVE));
        QFile::remove(percorso);
        w.gPOG.grigliaPassoX = 37;
        QVERIFY(fileImpostazioni::scrivi(percorso, [&w](QDataStream& out) { w.serializeDefault(out); }));
        if (file == QLatin1String("tagliato")) {
            QFile scritto(percorso);
            QVERIFY(scritto.open(QIODevice::ReadWrite));
            QVERIFY(scritto.resize(scritto.size() / 2));
        } else if (file.isEmpty()) {
            QFile::remove(percorso);
        }
        w.gPOG.grigliaPassoX = 10;
        const int serie = w.fileVersion();
        w.ui->dockWidget->hide();

        azione(w, "actionTest_1")->trigger();

        QCOMPARE(w.gPOG.grigliaPassoX, passo);
        QCOMPARE(w.fileVersion(), serie);
        const QString atteso =
            avviso.contains(QLatin1String("%1")) ? avviso.arg(QDir::toNativeSeparators(percorso)) : avviso;
        QCOMPARE(f.prompter.avvisi, avviso.isEmpty() ? QStringList() : QStringList{atteso});
        QVERIFY(!w.ui->dockWidget->isHidden());
        QFile::remove(percorso);
    }
};

TAVEM_TEST(TestGuidaOnline)
TAVEM_TEST(TestPosaImmagine)
TAVEM_TEST(TestLanciatori)

} // namespace
} // namespace tst_lanciatori

#include "tst_lanciatori.moc"
