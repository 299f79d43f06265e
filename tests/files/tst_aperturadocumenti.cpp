// Opening documents as the user does, in the program's own main window: the plan shows
// the drawing (its saved view, or its extent), the palette names the active floor,
// files that are no documents are told so, a document damaged after its floors opens
// with them and is never saved over, damage up to the floors refuses the file, a name
// typed without its suffix gets it, and an untitled document is "Senza Nome".
#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "document/cserialize.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "tests/files/filedocumento.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace tavemtest;

namespace tst_aperturadocumenti {
namespace {

const QString kNonTavem = QStringLiteral("Non è un file di Tavem.Cad!");

// Records, besides what PrompterRegistra does, the folders the choosers start in and
// every time a save chooser is shown.
class PrompterAperture : public PrompterRegistra
{
public:
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        cartelleApertura << folder;
        return PrompterRegistra::openFileName(caption, folder, filter);
    }
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        cartelleSalvataggio << folder;
        return PrompterRegistra::saveFileName(caption, folder, filter);
    }
    QStringList cartelleApertura;
    QStringList cartelleSalvataggio;
};

// The program's main window as it starts, its start-up messages forgotten.
std::unique_ptr<MainWindow> nuovaFinestra(PrompterRegistra& prompter)
{
    auto finestra = std::make_unique<MainWindow>();
    prompter.messaggi.clear();
    return finestra;
}

void esegui(QAction* azione)
{
    QVERIFY(azione);
    azione->trigger();
}

// Two walls meeting at a corner and a segment, on the second floor, which is made
// active under `nome`.
QList<QGraphicsItem*> disegna(MainWindow& win, const QString& nome)
{
    CTipoLucRec* piano = win.mainHdl.value(1);
    if (!piano)
        return {};
    piano->setNomeLuc(nome);
    QList<QGraphicsItem*> elementi;
    for (const QLineF& asse : {QLineF(0, 0, 400, 0), QLineF(400, 0, 400, 300)}) {
        auto* muro = new CTipoMurRec(piano, &win);
        muro->setLine(asse);
        muro->setSpessP(15, 15);
        muro->setAltezze(300, 300);
        // Its four sides from the axis, as the wall tool leaves them.
        muro->refreshSelectionPolygon(2);
        elementi << muro;
    }
    elementi << new CTipoSegRec(QLineF(0, 300, 200, 300), piano, &win);
    win.chooseLayer(1);
    win.aggiornaPiani(true);
    return elementi;
}

// Every element of the live floors, as scene rectangles.
QList<QRectF> rettangoliElementi(MainWindow& win)
{
    QList<QRectF> rettangoli;
    for (CTipoLucRec* piano : std::as_const(win.mainHdl)) {
        for (QGraphicsItem* figlio : CSerialize::childItemsDaSalvare(piano))
            rettangoli << figlio->sceneBoundingRect();
    }
    return rettangoli;
}

QList<QList<int>> tipiPerPiano(MainWindow& win)
{
    QList<QList<int>> tipi;
    for (CTipoLucRec* piano : std::as_const(win.mainHdl)) {
        if (piano->deleted())
            continue;
        QList<int> figli;
        for (QGraphicsItem* figlio : CSerialize::childItemsDaSalvare(piano))
            figli << figlio->type();
        std::sort(figli.begin(), figli.end());
        tipi << figli;
    }
    return tipi;
}

// What a read that changes nothing leaves of a window just started.
struct StatoFinestra {
    explicit StatoFinestra(MainWindow& w)
        : piani(w.mainHdl), nome(w.m_documentFileName), percorso(w.windowFilePath()), modificata(w.isWindowModified())
    {
    }
    bool operator==(const StatoFinestra& altro) const
    {
        return piani == altro.piani && nome == altro.nome && percorso == altro.percorso
               && modificata == altro.modificata;
    }
    QList<CTipoLucRec*> piani;
    QString nome;
    QString percorso;
    bool modificata;
};

// Opens a damaged document in the window: refused with the one message, the window as
// it was.
void apertoERifiutato(MainWindow& win, PrompterRegistra& prompter, const QString& percorso)
{
    const StatoFinestra prima(win);
    prompter.nomeDaAprire = percorso;
    esegui(win.ui->actionApri);
    QCOMPARE(prompter.messaggi,
             QStringList{QStringLiteral("Il file %1 è danneggiato o incompleto: non è stato possibile leggerlo.")
                             .arg(percorso)});
    QVERIFY(StatoFinestra(win) == prima);
}

QByteArray bytesPng()
{
    QImage immagine(4, 4, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    return bytes;
}

class TestAperturaDocumenti : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MainWindow win;
        win.listaFileRecenti.clear();
        QVERIFY(win.salvaFileRecenti());
    }

    void openedDocumentIsInView_data()
    {
        QTest::addColumn<QPointF>("centroSalvato");
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<bool>("vistaTenuta");
        QTest::addColumn<bool>("dalRecenti");
        QTest::addColumn<QString>("nomePiano");
        QTest::addColumn<QString>("pulsantePiano");
        // The view saved over the drawing comes back as it was saved.
        QTest::newRow("saved view on the drawing, Open")
            << QPointF(200, 150) << 1.0 << true << false << QStringLiteral("Soppalco") << QStringLiteral("Soppalco");
        QTest::newRow("zoomed view on a corner, recent list")
            << QPointF(400, 0) << 4.0 << true << true << QStringLiteral("Sottotetto abitabile")
            << QStringLiteral("Sottotet..");
        // A view that shows none of the drawing gives way to its extent.
        QTest::newRow("saved view far from the drawing")
            << QPointF(4500, -4500) << 1.0 << false << false << QStringLiteral("Terra") << QStringLiteral("Terra");
    }

    void openedDocumentIsInView()
    {
        QFETCH(QPointF, centroSalvato);
        QFETCH(qreal, zoom);
        QFETCH(bool, vistaTenuta);
        QFETCH(bool, dalRecenti);
        QFETCH(QString, nomePiano);
        QFETCH(QString, pulsantePiano);
        PrompterAperture prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("casa.tvmc"));
        QTransform trasformazioneSalvata;
        QPointF angoloSalvato;
        {
            auto sorgente = nuovaFinestra(prompter);
            QVERIFY(!disegna(*sorgente, nomePiano).isEmpty());
            GraphicsView* vista = sorgente->m_view;
            vista->setTransform(QTransform::fromScale(zoom, zoom) * vista->transform());
            vista->updateScala();
            vista->centerOn(centroSalvato);
            trasformazioneSalvata = vista->transform();
            angoloSalvato = vista->mapToScene(QPoint(0, 0));
            QCOMPARE(vista->areaVisibile().intersects(sorgente->estensioneDisegno()), vistaTenuta);
            prompter.nomeDaSalvare = percorso;
            esegui(sorgente->ui->actionSalva_col_nome);
            QVERIFY(QFile::exists(percorso));
        }

        auto win = nuovaFinestra(prompter);
        QCOMPARE(win->ui->toolButton_piani->text(), QStringLiteral("Piano 1"));
        if (dalRecenti) {
            QVERIFY(win->leggiFileRecenti());
            win->updateMenuRecenti();
            esegui(win->ui->menuApri_recenti->actions().value(0));
        } else {
            prompter.nomeDaAprire = percorso;
            esegui(win->ui->actionApri);
        }
        QCOMPARE(prompter.messaggi, QStringList());
        QCOMPARE(win->m_documentFileName, percorso);

        // The drawing is on screen at once: as it was saved, or whole.
        const QRectF visibile = win->m_view->areaVisibile();
        const QList<QRectF> elementi = rettangoliElementi(*win);
        QCOMPARE(elementi.size(), 3);
        if (vistaTenuta) {
            QCOMPARE(win->m_view->transform(), trasformazioneSalvata);
            const QPointF angolo = win->m_view->mapToScene(QPoint(0, 0));
            QVERIFY2(QLineF(angolo, angoloSalvato).length() * trasformazioneSalvata.m11() < 2,
                     qPrintable(QStringLiteral("top left at %1,%2").arg(angolo.x()).arg(angolo.y())));
            QVERIFY(visibile.intersects(win->estensioneDisegno()));
        } else {
            for (const QRectF& elemento : elementi)
                QVERIFY2(visibile.contains(elemento),
                         qPrintable(QStringLiteral("%1,%2 %3x%4 not within the view")
                                        .arg(elemento.x())
                                        .arg(elemento.y())
                                        .arg(elemento.width())
                                        .arg(elemento.height())));
        }

        // The palette and the status bar name the active floor.
        QCOMPARE(win->pnAtt, 1);
        QCOMPARE(win->ui->toolButton_piani->text(), pulsantePiano);
        QCOMPARE(win->ui->toolButton_pnAtt->text(), QStringLiteral("2"));
        QCOMPARE(win->ui->toolButton_pnAtt->toolTip(), nomePiano);
        QCOMPARE(win->currentLayerLabel->text(), nomePiano);
    }

    void filesThatAreNoDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte, no preview") << QByteArray(1, '\0');
        QTest::newRow("one byte, a preview") << QByteArray(1, '\1');
        QTest::newRow("three bytes") << QByteArray("\0\xA0\xB0", 3);
        QTest::newRow("a picture renamed") << bytesPng();
        QTest::newRow("text") << QByteArray("Lista della spesa\n");
    }

    // Told they are not ours, and the window keeps the document it has.
    void filesThatAreNoDocuments()
    {
        QFETCH(QByteArray, bytes);
        PrompterAperture prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("estraneo.tvmc"));
        QVERIFY(scrivi(percorso, bytes));
        auto win = nuovaFinestra(prompter);
        const StatoFinestra prima(*win);
        prompter.nomeDaAprire = percorso;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("BAD_FILE_FORMAT")));
        esegui(win->ui->actionApri);
        QCOMPARE(prompter.messaggi, QStringList{kNonTavem});
        QVERIFY(StatoFinestra(*win) == prima);
        QVERIFY(win->listaFileRecenti.isEmpty());
    }

    // The preview is not used when a document opens: a document whose picture data no
    // longer matches its checksum opens whole, untold.
    void aDamagedPreviewDoesNotStopTheOpening()
    {
        PrompterAperture prompter;
        QTemporaryDir cartella;
        const QString intero = cartella.filePath(QStringLiteral("intero.tvmc"));
        QList<QList<int>> tipiSalvati;
        qsizetype magico = 0;
        {
            auto sorgente = nuovaFinestra(prompter);
            disegna(*sorgente, QStringLiteral("Soppalco"));
            prompter.nomeDaSalvare = intero;
            esegui(sorgente->ui->actionSalva_col_nome);
            tipiSalvati = tipiPerPiano(*sorgente);
        }
        QByteArray bytes = contenuto(intero);
        magico = inizioMagico(bytes);
        const qsizetype datiImmagine = bytes.indexOf("IDAT") + 4;
        QVERIFY(datiImmagine > 4 && datiImmagine < magico);
        bytes[datiImmagine] = char(bytes.at(datiImmagine) ^ 0x55);
        const QString danneggiato = cartella.filePath(QStringLiteral("anteprima.tvmc"));
        QVERIFY(scrivi(danneggiato, bytes));

        auto win = nuovaFinestra(prompter);
        prompter.messaggi.clear();
        prompter.nomeDaAprire = danneggiato;
        esegui(win->ui->actionApri);
        QCOMPARE(prompter.messaggi, QStringList());
        QCOMPARE(tipiPerPiano(*win), tipiSalvati);
        QCOMPARE(win->m_documentFileName, danneggiato);
    }

    void damagedAfterTheFloors_data()
    {
        // Bytes kept of what follows the floors, as a share of it; -1: all but the last byte.
        QTest::addColumn<double>("parteCoda");
        QTest::addColumn<QStringList>("nominati");
        const QStringList tutti = {QStringLiteral("i fogli di stampa"), QStringLiteral("le viste a linee nascoste"),
                                   QStringLiteral("la vista della pianta e il piano attivo"),
                                   QStringLiteral("le impostazioni di stampa")};
        QTest::newRow("nothing after the floors") << 0.0 << tutti;
        QTest::newRow("cut inside the printer record") << 0.9 << QStringList{tutti.last()};
        QTest::newRow("the last byte missing") << -1.0 << QStringList{tutti.last()};
    }

    // The floors open; the user is told what was left out; the window is modified and
    // untitled, so that Save asks for a name and the damaged file stays as it is.
    void damagedAfterTheFloors()
    {
        QFETCH(double, parteCoda);
        QFETCH(QStringList, nominati);
        PrompterAperture prompter;
        QTemporaryDir cartella;
        const QString intero = cartella.filePath(QStringLiteral("intero.tvmc"));
        QByteArray coda;
        QList<QList<int>> tipiSalvati;
        {
            auto sorgente = nuovaFinestra(prompter);
            disegna(*sorgente, QStringLiteral("Soppalco"));
            prompter.nomeDaSalvare = intero;
            esegui(sorgente->ui->actionSalva_col_nome);
            coda = codaDopoIPiani(*sorgente);
            tipiSalvati = tipiPerPiano(*sorgente);
        }
        const QByteArray bytes = contenuto(intero);
        QVERIFY(bytes.endsWith(coda));
        const qsizetype fineDeiPiani = bytes.size() - coda.size();
        const qsizetype taglio = parteCoda < 0 ? bytes.size() - 1 : fineDeiPiani + qsizetype(coda.size() * parteCoda);
        const QString danneggiato = cartella.filePath(QStringLiteral("danneggiato.tvmc"));
        const QByteArray troncato = bytes.left(taglio);
        QVERIFY(scrivi(danneggiato, troncato));

        auto win = nuovaFinestra(prompter);
        prompter.nomeDaAprire = danneggiato;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("after its floors")));
        esegui(win->ui->actionApri);
        QCOMPARE(tipiPerPiano(*win), tipiSalvati);
        QCOMPARE(prompter.messaggi.size(), 1);
        const QString avviso = prompter.messaggi.first();
        QVERIFY2(avviso.contains(danneggiato), qPrintable(avviso));
        for (const QString& parte : std::as_const(nominati))
            QVERIFY2(avviso.contains(parte), qPrintable(avviso));
        QVERIFY(win->isWindowModified());
        QVERIFY(win->m_documentFileName.isEmpty());
        QVERIFY2(win->windowTitle().contains(QStringLiteral("Senza Nome")), qPrintable(win->windowTitle()));
        QVERIFY(win->m_view->areaVisibile().intersects(win->estensioneDisegno()));

        // Save asks for a name; cancelled, nothing is written.
        prompter.messaggi.clear();
        prompter.nomeDaSalvare.clear();
        esegui(win->ui->actionSalva_Disegno);
        QCOMPARE(prompter.cartelleSalvataggio.size(), 2);
        QCOMPARE(contenuto(danneggiato), troncato);
        QVERIFY(win->isWindowModified());

        // Under a new name the whole document is written, and opens whole.
        const QString riparato = cartella.filePath(QStringLiteral("riparato.tvmc"));
        prompter.nomeDaSalvare = riparato;
        esegui(win->ui->actionSalva_Disegno);
        QVERIFY(!win->isWindowModified());
        QCOMPARE(win->m_documentFileName, riparato);
        QCOMPARE(contenuto(danneggiato), troncato);
        auto riaperta = nuovaFinestra(prompter);
        prompter.nomeDaAprire = riparato;
        esegui(riaperta->ui->actionApri);
        QCOMPARE(prompter.messaggi, QStringList());
        QCOMPARE(tipiPerPiano(*riaperta), tipiSalvati);
        QVERIFY(!riaperta->isWindowModified());
    }

    void damageUpToTheFloorsIsRefused_data()
    {
        // Where the cut falls: after the magic number, in the tables, in the floors.
        QTest::addColumn<int>("dove");
        QTest::newRow("series cut short") << 0;
        QTest::newRow("in the style tables") << 1;
        QTest::newRow("the floors' last byte") << 2;
    }

    void damageUpToTheFloorsIsRefused()
    {
        QFETCH(int, dove);
        PrompterAperture prompter;
        QTemporaryDir cartella;
        const QString intero = cartella.filePath(QStringLiteral("intero.tvmc"));
        QByteArray coda;
        {
            auto sorgente = nuovaFinestra(prompter);
            disegna(*sorgente, QStringLiteral("Soppalco"));
            prompter.nomeDaSalvare = intero;
            esegui(sorgente->ui->actionSalva_col_nome);
            coda = codaDopoIPiani(*sorgente);
        }
        const QByteArray bytes = contenuto(intero);
        const qsizetype magico = inizioMagico(bytes);
        const qsizetype fineDeiPiani = bytes.size() - coda.size();
        const qsizetype tagli[] = {magico + 6, magico + 60, fineDeiPiani - 1};
        const QString danneggiato = cartella.filePath(QStringLiteral("danneggiato.tvmc"));
        QVERIFY(scrivi(danneggiato, bytes.left(tagli[dove])));

        auto win = nuovaFinestra(prompter);
        apertoERifiutato(*win, prompter, danneggiato);
        QCOMPARE(win->ui->toolButton_piani->text(), QStringLiteral("Piano 1"));
    }

    // Damaged documents that fuzzing found: refused with one message, the open document
    // as it was.
    void fuzzFindingsRefused_data()
    {
        QTest::addColumn<QString>("percorso");
        const QDir cartella(fixturePath(QStringLiteral("fuzz/documento")));
        for (const QString& nome : cartella.entryList(QDir::Files))
            QTest::newRow(qPrintable(nome)) << cartella.filePath(nome);
    }

    void fuzzFindingsRefused()
    {
        QFETCH(QString, percorso);
        PrompterAperture prompter;
        auto win = nuovaFinestra(prompter);
        apertoERifiutato(*win, prompter, percorso);
    }

    void saveAsGivesTheSuffix_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("scritto");
        QTest::newRow("no suffix") << QStringLiteral("casa") << QStringLiteral("casa.tvmc");
        QTest::newRow("the document's suffix") << QStringLiteral("casa.tvmc") << QStringLiteral("casa.tvmc");
        QTest::newRow("a suffix of the user's") << QStringLiteral("casa.v2") << QStringLiteral("casa.v2");
        QTest::newRow("a dot in the folder only") << QStringLiteral("progetti.2024/casa")
                                                  << QStringLiteral("progetti.2024/casa.tvmc");
    }

    void saveAsGivesTheSuffix()
    {
        QFETCH(QString, digitato);
        QFETCH(QString, scritto);
        PrompterAperture prompter;
        QTemporaryDir cartella;
        QVERIFY(QDir(cartella.path()).mkpath(QStringLiteral("progetti.2024")));
        auto win = nuovaFinestra(prompter);
        disegna(*win, QStringLiteral("Soppalco"));
        prompter.nomeDaSalvare = cartella.filePath(digitato);
        esegui(win->ui->actionSalva_col_nome);
        const QString atteso = cartella.filePath(scritto);
        QVERIFY(QFile::exists(atteso));
        if (digitato != scritto)
            QVERIFY(!QFileInfo::exists(cartella.filePath(digitato)));
        QCOMPARE(win->m_documentFileName, atteso);
        QCOMPARE(win->listaFileRecenti.value(0), atteso);
        QVERIFY(win->windowTitle().startsWith(QFileInfo(atteso).fileName()));
    }

    // The real save chooser, answered by typing a bare name: it gives the filter's suffix.
    void saveChooserGivesTheFiltersSuffix()
    {
        QTemporaryDir cartella;
        QString digitato;
        QTimer::singleShot(0, this, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            auto* campo = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(campo);
            QTest::keyClicks(campo, QStringLiteral("casa"));
            digitato = campo->text();
            QTest::keyClick(campo, Qt::Key_Return);
        });
        Prompter reale;
        const QString scelto = reale.saveFileName(QStringLiteral("Salva il documento"), cartella.path(),
                                                  QStringLiteral("File TavemCad (*.tvmc)"));
        QCOMPARE(digitato, QStringLiteral("casa"));
        QCOMPARE(scelto, cartella.filePath(QStringLiteral("casa.tvmc")));
    }

    void untitledDocument_data()
    {
        QTest::addColumn<bool>("conDocumenti");
        QTest::newRow("no documents folder") << false;
        QTest::newRow("a documents folder") << true;
    }

    // Named as the close question names it, and its choosers start in a folder that exists.
    void untitledDocument()
    {
        QFETCH(bool, conDocumenti);
        PrompterAperture prompter;
        const QString documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
        QVERIFY(!documenti.isEmpty());
        if (conDocumenti)
            QVERIFY(QDir().mkpath(documenti));
        else
            QVERIFY(QDir(documenti).removeRecursively());
        const QString inizio = conDocumenti ? documenti : QDir::homePath();

        auto win = nuovaFinestra(prompter);
        QVERIFY2(win->windowTitle().contains(QStringLiteral("Senza Nome")), qPrintable(win->windowTitle()));
        win->setWindowModified(true);
        esegui(win->ui->actionSalva_Disegno);
        esegui(win->ui->actionApri);
        QCOMPARE(prompter.cartelleSalvataggio, QStringList{inizio});
        QCOMPARE(prompter.cartelleApertura, QStringList{inizio});
        QVERIFY(win->m_documentFileName.isEmpty());

        // Saving over the file makes its backup copy without a word, whether or not
        // the Documents folder exists.
        QTemporaryDir cartella;
        prompter.nomeDaSalvare = cartella.filePath(QStringLiteral("casa.tvmc"));
        esegui(win->ui->actionSalva_col_nome);
        prompter.messaggi.clear();
        win->setWindowModified(true);
        esegui(win->ui->actionSalva_Disegno);
        QVERIFY2(prompter.messaggi.isEmpty(), qPrintable(prompter.messaggi.join(QLatin1Char('\n'))));
        QVERIFY(!win->isWindowModified());
        QVERIFY(QDir(inizio).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(QLatin1Char(' ')).contains(
            QCoreApplication::applicationName()));
        if (conDocumenti)
            QVERIFY(QDir(documenti).removeRecursively());
    }
};

TAVEM_TEST(TestAperturaDocumenti)

} // namespace
} // namespace tst_aperturadocumenti

#include "tst_aperturadocumenti.moc"
