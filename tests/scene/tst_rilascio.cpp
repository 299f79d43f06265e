// Files and images dropped on the plan: which reader a name ending chooses, how many files
// a drop takes, where a library object lands, where a document opens, and how the
// pictures of a drop are placed and scaled, also when the drop ends early.
#include "app/nuovasessione.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "document/cserialize.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "exchange/dialogs/dialogimportpdf.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>

namespace tst_rilascio {
namespace {

// The drawing scale of the test windows: a picture of d dots per inch then takes
// 2.54 / d × 50 cm a pixel.
constexpr qreal kScalaProva = 50;

// Remembers every box the drop shows.
class PrompterRilascio : public Prompter
{
public:
    PrompterRilascio() { Prompter::install(this); }
    ~PrompterRilascio() override { Prompter::install(nullptr); }
    void alert(const QString& message) override { messaggi << message; }
    SaveChoice askSaveChanges(const QString& text, const QString&) override
    {
        messaggi << text;
        return SaveChoice::Cancel;
    }
    QStringList messaggi;
};

// Catches the start of another instance instead of starting it, with whether the window
// drew while it was asked.
class LancioRegistrato
{
public:
    explicit LancioRegistrato(QWidget* finestra)
    {
        nuovaSessione::imposta([this, finestra](const QString& p, const QStringList& a) {
            programma = p;
            argomenti = a;
            ++volte;
            aggiornamentiDurante = finestra->updatesEnabled();
            return true;
        });
    }
    ~LancioRegistrato() { nuovaSessione::ripristina(); }
    LancioRegistrato(const LancioRegistrato&) = delete;
    LancioRegistrato& operator=(const LancioRegistrato&) = delete;

    QString programma;
    QStringList argomenti;
    int volte = 0;
    bool aggiornamentiDurante = true;
};

class FinestraRilascio : public FinestraDisegno
{
public:
    FinestraRilascio() { gPOF.scalaNaturale = kScalaProva; }

    CTipoLucRec* nuovoPiano()
    {
        auto* p = new CTipoLucRec;
        p->setMyDocument(this);
        scena()->addItem(p);
        mainHdl.append(p);
        return p;
    }

    CTipoRetRec* rettangolo(QGraphicsItem* padre)
    {
        auto* r = new CTipoRetRec(QRectF(0, 0, 40, 20), padre);
        r->setMyDocument(this);
        return r;
    }

    // Sends a drop of `dati` at `punto` to the scene, as the view does; whether it was taken.
    bool rilascia(QMimeData* dati, QPointF punto)
    {
        QGraphicsSceneDragDropEvent e(QEvent::GraphicsSceneDrop);
        e.setMimeData(dati);
        e.setScenePos(punto);
        e.setProposedAction(Qt::CopyAction);
        e.setPossibleActions(Qt::CopyAction);
        e.ignore();
        QCoreApplication::sendEvent(scena(), &e);
        return e.isAccepted();
    }

    bool rilasciaFile(const QStringList& percorsi, QPointF punto = QPointF(-300, 200))
    {
        QList<QUrl> urls;
        for (const QString& p : percorsi)
            urls << QUrl::fromLocalFile(p);
        QMimeData dati;
        dati.setUrls(urls);
        return rilascia(&dati, punto);
    }

    template <class T>
    QList<T*> figli(const CTipoLucRec* p) const
    {
        QList<T*> trovati;
        for (QGraphicsItem* figlio : p->childItems())
            if (auto* t = dynamic_cast<T*>(figlio))
                trovati << t;
        return trovati;
    }
};

// The test's files, written by the program's own writers where they are its formats.
class FileProva
{
public:
    QString percorso(const QString& nome) const { return m_cartella.filePath(nome); }

    QString immagine(const QString& nome, int puntiPerMetro, QSize lato = QSize(8, 6)) const
    {
        QImage img(lato, QImage::Format_RGB32);
        img.fill(Qt::green);
        img.setDotsPerMeterX(puntiPerMetro);
        img.setDotsPerMeterY(puntiPerMetro);
        const QString p = percorso(nome);
        return img.save(p, "PNG") ? p : QString();
    }

    QString testo(const QString& nome, const QByteArray& contenuto) const
    {
        QFile f(percorso(nome));
        if (!f.open(QIODevice::WriteOnly) || f.write(contenuto) != contenuto.size())
            return QString();
        return f.fileName();
    }

    // A library object holding one box.
    QString oggetto(const QString& nome) const
    {
        FinestraRilascio sorgente;
        auto* gruppo = new CTipoObjRec(sorgente.piano, &sorgente);
        CTipoRetRec* scatola = sorgente.rettangolo(gruppo);
        scatola->setTipo3D(prisma);
        scatola->setAltezza(30);
        gruppo->addToGroup(scatola);
        const QString p = percorso(nome);
        return CSerialize::saveLibraryObject(p, gruppo, &sorgente) ? p : QString();
    }

    // A document whose one floor holds one rectangle.
    QString documento(const QString& nome) const
    {
        FinestraRilascio sorgente;
        sorgente.rettangolo(sorgente.piano);
        const QString p = percorso(nome);
        return CSerialize::saveGraphics(p, &sorgente) ? p : QString();
    }

private:
    QTemporaryDir m_cartella;
};

const QByteArray kTestoDxf = QByteArrayLiteral("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
// Dots per metre of 300 and 100 dots per inch.
constexpr int kPuntiPerMetro300 = 11811;
constexpr int kPuntiPerMetro100 = 3937;

QString immagineIlleggibile(const QString& percorso)
{
    return QStringLiteral("Il file %1 non è un'immagine leggibile: i file rilasciati dopo di esso non sono "
                          "stati aperti.")
        .arg(QDir::toNativeSeparators(percorso));
}

// Centimetres a pixel of a picture of `puntiPerMetro` at the test's drawing scale.
qreal scalaAttesa(int puntiPerMetro)
{
    return 100.0 * kScalaProva / puntiPerMetro;
}

// A picture of the drop is shown at its resolution's scale, with its grips and labels.
void verificaImmagine(CTipoPixmapRec* img, int puntiPerMetro)
{
    QVERIFY(img->isVisible());
    const qreal s = scalaAttesa(puntiPerMetro);
    QVERIFY(qFuzzyCompare(img->transform().m11(), s));
    QVERIFY(qFuzzyCompare(img->transform().m22(), s));
    QVERIFY(qFuzzyCompare(img->initScalaX(), s));
    QVERIFY(qFuzzyCompare(img->initScalaY(), s));
    // The image has asked for its grips: its first selection makes them.
    img->assicuraGrip();
    QVERIFY(img->grip(0));
    int etichette = 0;
    for (const QGraphicsItem* figlio : img->childItems())
        etichette += figlio->type() == tipoItem(TYPE_LABEL);
    QCOMPARE(etichette, CTipoPixmapRec::kNumeroEtichette);
    QVERIFY(img->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(img->flags() & QGraphicsItem::ItemIsMovable);
}

enum Contenuto { kPng, kDxf, kOggetto };

// The start of what the drawing import says of a file it cannot read.
const QString kErroreDisegno = QStringLiteral("Dxf/Dwg Error:");
// The start of what the PDF page import says of a file it cannot read (its options are
// accepted as they open).
const QString kErrorePdf = QStringLiteral("Non posso importare la pagina 1 del PDF");

class TestRilascio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row drops one file then a picture: the name's ending, compared as written,
    // chooses the reader; a file the picture reader cannot read ends the drop there.
    void nameEndingChoosesTheReader_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("contenuto");
        QTest::addColumn<QString>("avviso");
        QTest::addColumn<int>("immagini");
        QTest::addColumn<bool>("accettato");
        // Picture bytes: taken for a picture, the file would add one. The drawing import
        // reads them and says what it found instead.
        for (const char* nome : {"pianta.dxf", "pianta.DXF", "pianta.dwg", "pianta.DWG", "pianta.dwf", "pianta.DWF"})
            QTest::newRow(nome) << QString::fromLatin1(nome) << int(kPng) << kErroreDisegno << 1 << true;
        QTest::newRow("pianta.Dxf") << QStringLiteral("pianta.Dxf") << int(kDxf) << QStringLiteral("%1") << 0
                                    << false;
        QTest::newRow("tavola.pdf") << QStringLiteral("tavola.pdf") << int(kPng) << kErrorePdf << 1 << true;
        QTest::newRow("foto.PDF is a picture") << QStringLiteral("foto.PDF") << int(kPng) << QString() << 2 << true;
        QTest::newRow("arredo.TVMO") << QStringLiteral("arredo.TVMO") << int(kOggetto) << QStringLiteral("%1") << 0
                                     << false;
    }

    void nameEndingChoosesTheReader()
    {
        QFETCH(QString, nome);
        QFETCH(int, contenuto);
        QFETCH(QString, avviso);
        QFETCH(int, immagini);
        QFETCH(bool, accettato);
        PrompterRilascio prompter;
        FileProva file;
        QString percorso;
        if (contenuto == kPng)
            percorso = file.immagine(QStringLiteral("sorgente.png"), kPuntiPerMetro100);
        else if (contenuto == kOggetto)
            percorso = file.oggetto(QStringLiteral("sorgente.tvmo"));
        else
            percorso = file.testo(nome, kTestoDxf);
        QVERIFY(!percorso.isEmpty());
        if (!percorso.endsWith(nome))
            QVERIFY(QFile::rename(percorso, file.percorso(nome)));
        const QString foto = file.immagine(QStringLiteral("foto.png"), kPuntiPerMetro100);
        FinestraRilascio win;
        tavemtest::RispostaDialogo<DialogImportPdf> opzioniPdf([](DialogImportPdf* d) { d->accept(); });

        QCOMPARE(win.rilasciaFile({file.percorso(nome), foto}), accettato);

        if (avviso == kErroreDisegno || avviso == kErrorePdf) {
            QCOMPARE(prompter.messaggi.size(), 1);
            QVERIFY2(prompter.messaggi.constFirst().startsWith(avviso), qPrintable(prompter.messaggi.constFirst()));
            prompter.messaggi.clear();
            avviso.clear();
        }
        const QStringList attesi = avviso.isEmpty() ? QStringList()
                                   : avviso == QStringLiteral("%1")
                                       ? QStringList{immagineIlleggibile(file.percorso(nome))}
                                       : QStringList{avviso};
        QCOMPARE(prompter.messaggi, attesi);
        const QList<CTipoPixmapRec*> fatte = win.figli<CTipoPixmapRec>(win.piano);
        QCOMPARE(fatte.size(), immagini);
        for (CTipoPixmapRec* img : fatte)
            verificaImmagine(img, kPuntiPerMetro100);
        QVERIFY(win.figli<CTipoObjRec>(win.piano).isEmpty());
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.updatesEnabled());
    }

    // Of forty pictures the first thirty-two are placed: picture i is i + 1 pixels wide.
    void aDropTakesTheFirst32Files()
    {
        FileProva file;
        QStringList percorsi;
        for (int i = 0; i < 40; ++i)
            percorsi << file.immagine(QStringLiteral("foto%1.png").arg(i), kPuntiPerMetro300, QSize(i + 1, 3));
        FinestraRilascio win;
        QVERIFY(win.rilasciaFile(percorsi));
        QList<int> larghezze;
        for (const CTipoPixmapRec* img : win.figli<CTipoPixmapRec>(win.piano)) {
            QVERIFY(img->isVisible());
            larghezze << img->pixmap().width();
        }
        std::sort(larghezze.begin(), larghezze.end());
        QList<int> attese;
        for (int i = 1; i <= 32; ++i)
            attese << i;
        QCOMPARE(larghezze, attese);
    }

    // Wherever it is dropped, the object lands in the middle of what the plan shows, on
    // the current floor, unselected and with no undo entry.
    void libraryObjectLandsInTheMiddleOfThePlan()
    {
        PrompterRilascio prompter;
        FileProva file;
        const QString oggetto = file.oggetto(QStringLiteral("sedia.tvmo"));
        QVERIFY(!oggetto.isEmpty());
        FinestraRilascio win;
        CTipoLucRec* secondo = win.nuovoPiano();
        win.pnAtt = 1;
        win.vista->centerOn(2500, -1800);
        const QPointF centro = win.vista->mapToScene(win.vista->viewport()->rect().center());

        QVERIFY(win.rilasciaFile({oggetto}, QPointF(-900, 700)));

        QCOMPARE(prompter.messaggi, QStringList());
        const QList<CTipoObjRec*> posati = win.figli<CTipoObjRec>(secondo);
        QCOMPARE(posati.size(), 1);
        QVERIFY(win.figli<CTipoObjRec>(win.piano).isEmpty());
        CTipoObjRec* posato = posati.first();
        QCOMPARE(posato->scenePos(), centro);
        QVERIFY(!posato->isSelected());
        QVERIFY(posato->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(posato->flags() & QGraphicsItem::ItemIsMovable);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.updatesEnabled());
    }

    // With the 3D view open the object gets its entity there at once.
    void libraryObjectAppearsIn3D()
    {
        FileProva file;
        const QString oggetto = file.oggetto(QStringLiteral("sedia.tvmo"));
        QVERIFY(!oggetto.isEmpty());
        FinestraRilascio win;
        // Declared after the window, so that the view goes first.
        Vista3DInMemoria vista3D(&win);

        QVERIFY(win.rilasciaFile({oggetto}));

        const QList<CTipoObjRec*> posati = win.figli<CTipoObjRec>(win.piano);
        QCOMPARE(posati.size(), 1);
        QVERIFY(posati.first()->get3DOgreModel());
    }

    // A library object that cannot be read is named to the user and left out; the files
    // after it are still handled.
    void unreadableLibraryObjectIsSkipped_data()
    {
        QTest::addColumn<bool>("esiste");
        QTest::newRow("damaged") << true;
        QTest::newRow("missing") << false;
    }

    void unreadableLibraryObjectIsSkipped()
    {
        QFETCH(bool, esiste);
        PrompterRilascio prompter;
        FileProva file;
        const QString rotto = esiste ? file.testo(QStringLiteral("rotto.tvmo"), QByteArrayLiteral("not an object"))
                                     : file.percorso(QStringLiteral("assente.tvmo"));
        QVERIFY(!rotto.isEmpty());
        const QString buono = file.oggetto(QStringLiteral("buono.tvmo"));
        const QString foto = file.immagine(QStringLiteral("foto.png"), kPuntiPerMetro300);
        FinestraRilascio win;

        QVERIFY(win.rilasciaFile({rotto, buono, foto}));

        QVERIFY(!prompter.messaggi.isEmpty());
        QCOMPARE(prompter.messaggi.last(), QStringLiteral("L'oggetto di libreria %1 non è stato caricato.")
                                               .arg(QDir::toNativeSeparators(rotto)));
        QCOMPARE(win.figli<CTipoObjRec>(win.piano).size(), 1);
        QCOMPARE(win.figli<CTipoPixmapRec>(win.piano).size(), 1);
        QVERIFY(win.updatesEnabled());
    }

    // A document opens in this window only when the window holds no element on a live
    // floor and is not modified; otherwise another instance opens it. Neither way marks
    // this window modified.
    void documentOpensHereOnlyInAnUnusedWindow_data()
    {
        QTest::addColumn<bool>("elemento");
        QTest::addColumn<bool>("elementoSuPianoCancellato");
        QTest::addColumn<bool>("modificata");
        QTest::addColumn<bool>("qui");
        QTest::newRow("empty window") << false << false << false << true;
        QTest::newRow("element on a deleted floor") << false << true << false << true;
        QTest::newRow("element on a floor") << true << false << false << false;
        QTest::newRow("modified window") << false << false << true << false;
    }

    void documentOpensHereOnlyInAnUnusedWindow()
    {
        QFETCH(bool, elemento);
        QFETCH(bool, elementoSuPianoCancellato);
        QFETCH(bool, modificata);
        QFETCH(bool, qui);
        PrompterRilascio prompter;
        FileProva file;
        const QString documento = file.documento(QStringLiteral("casa.tvmc"));
        QVERIFY(!documento.isEmpty());
        FinestraRilascio win;
        LancioRegistrato lancio(&win);
        if (elemento)
            win.rettangolo(win.piano);
        if (elementoSuPianoCancellato) {
            CTipoLucRec* cancellato = win.nuovoPiano();
            win.rettangolo(cancellato);
            cancellato->setDeleted(true);
        }
        win.setWindowModified(modificata);

        QVERIFY(win.rilasciaFile({documento}));

        QCOMPARE(prompter.messaggi, QStringList());
        QVERIFY(win.updatesEnabled());
        if (qui) {
            QCOMPARE(lancio.volte, 0);
            QCOMPARE(win.windowFilePath(), documento);
            QVERIFY(!win.isWindowModified());
            int rettangoli = 0;
            for (const CTipoLucRec* p : std::as_const(win.mainHdl))
                rettangoli += win.figli<CTipoRetRec>(p).size();
            QCOMPARE(rettangoli, 1);
        } else {
            QCOMPARE(lancio.volte, 1);
            QCOMPARE(lancio.programma, QCoreApplication::applicationFilePath());
            QCOMPARE(lancio.argomenti, QStringList({documento, QStringLiteral("new")}));
            QVERIFY(!lancio.aggiornamentiDurante);
            QCOMPARE(win.isWindowModified(), modificata);
            QVERIFY(win.windowFilePath() != documento);
        }
    }

    // Every picture of a drop is placed at the drop point and shown at the scale of its
    // own resolution, with no undo entry; the window is marked modified.
    void everyPictureIsShownAtItsResolution()
    {
        FileProva file;
        const QString alta = file.immagine(QStringLiteral("alta.png"), kPuntiPerMetro300);
        const QString bassa = file.immagine(QStringLiteral("bassa.png"), kPuntiPerMetro100);
        FinestraRilascio win;
        const QPointF punto(120, -80);

        QVERIFY(win.rilasciaFile({alta, bassa}, punto));

        const QList<CTipoPixmapRec*> fatte = win.figli<CTipoPixmapRec>(win.piano);
        QCOMPARE(fatte.size(), 2);
        verificaImmagine(fatte.at(0), kPuntiPerMetro300);
        verificaImmagine(fatte.at(1), kPuntiPerMetro100);
        for (const CTipoPixmapRec* img : fatte)
            QCOMPARE(img->scenePos(), punto);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.isWindowModified());
    }

    // A drop that ends at an unreadable picture still shows the pictures placed before
    // it, and gives the window its screen updates back.
    void aDropEndedEarlyLeavesNothingHidden()
    {
        PrompterRilascio prompter;
        FileProva file;
        const QString oggetto = file.oggetto(QStringLiteral("sedia.tvmo"));
        const QString prima = file.immagine(QStringLiteral("prima.png"), kPuntiPerMetro300);
        const QString rotto = file.testo(QStringLiteral("rotto.Dxf"), kTestoDxf);
        const QString dopo = file.immagine(QStringLiteral("dopo.png"), kPuntiPerMetro100);
        FinestraRilascio win;

        QVERIFY(!win.rilasciaFile({oggetto, prima, rotto, dopo}));

        QCOMPARE(prompter.messaggi, QStringList{immagineIlleggibile(rotto)});
        QCOMPARE(win.figli<CTipoObjRec>(win.piano).size(), 1);
        const QList<CTipoPixmapRec*> fatte = win.figli<CTipoPixmapRec>(win.piano);
        QCOMPARE(fatte.size(), 1);
        verificaImmagine(fatte.first(), kPuntiPerMetro300);
        QVERIFY(win.updatesEnabled());
    }

    // A web address dragged from a browser is no local file: the picture reader cannot
    // read it, and the user reads the address.
    void aWebAddressEndsTheDropNamingIt()
    {
        PrompterRilascio prompter;
        FileProva file;
        const QString foto = file.immagine(QStringLiteral("foto.png"), kPuntiPerMetro100);
        FinestraRilascio win;
        QMimeData dati;
        dati.setUrls({QUrl(QStringLiteral("https://example.org/tavola.png")), QUrl::fromLocalFile(foto)});

        QVERIFY(!win.rilascia(&dati, QPointF()));

        QCOMPARE(prompter.messaggi,
                 QStringList{immagineIlleggibile(QStringLiteral("https://example.org/tavola.png"))});
        QVERIFY(win.figli<CTipoPixmapRec>(win.piano).isEmpty());
    }

    // Image data dragged from another program becomes a picture on the current floor.
    void imageDataBecomesAPictureOnTheCurrentFloor()
    {
        FinestraRilascio win;
        CTipoLucRec* secondo = win.nuovoPiano();
        win.pnAtt = 1;
        QImage img(20, 10, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        img.setDotsPerMeterX(kPuntiPerMetro300);
        img.setDotsPerMeterY(kPuntiPerMetro300);
        QMimeData dati;
        dati.setImageData(img);
        const QPointF punto(-40, 60);

        QVERIFY(win.rilascia(&dati, punto));

        QVERIFY(win.figli<CTipoPixmapRec>(win.piano).isEmpty());
        const QList<CTipoPixmapRec*> fatte = win.figli<CTipoPixmapRec>(secondo);
        QCOMPARE(fatte.size(), 1);
        verificaImmagine(fatte.first(), kPuntiPerMetro300);
        QCOMPARE(fatte.first()->pixmap().size(), QSize(20, 10));
        QCOMPARE(fatte.first()->scenePos(), punto);
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestRilascio)

} // namespace
} // namespace tst_rilascio

#include "tst_rilascio.moc"
