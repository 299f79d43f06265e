// The two picture bridges: the point segment handed to the viewer and the viewer's run
// (a stand-in program, and once the real viewer), the listing of the pictures the
// outside programs leave, their deletion and their placement at real size.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/ctipolucrec.h"
#include "core/programmaesterno.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "pointcloud/dialoggeolento.h"
#include "pointcloud/dialognubilo.h"
#include "pointcloud/immaginiponte.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <cstring>
#include <vector>

namespace tst_ponti {
using namespace tavemtest;
namespace {

// Records the information boxes as "title: text".
class PrompterPonti : public PrompterProva
{
public:
    void information(QWidget*, const QString& title, const QString& text) override
    {
        informazioni << title + QStringLiteral(": ") + text;
    }
    QStringList informazioni;
};

using Finestra = FinestraProva<PrompterPonti>;

// The stand-in program copied into the program folder under `relativo`; the copy's name
// tells it which program it plays.
bool installaProgramma(const QString& relativo)
{
    const QString destinazione = cartellaProgramma::file(relativo);
    QDir().mkpath(QFileInfo(destinazione).path());
    QFile::remove(destinazione);
    return QFile::copy(QStringLiteral(TAVEM_PROGRAMMA_PONTE), destinazione)
           && QFile::setPermissions(destinazione, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void rimuoviProgramma(const QString& relativo)
{
    QDir(QFileInfo(cartellaProgramma::file(relativo)).path()).removeRecursively();
}

// A picture `larghezza` pixels wide at `percorso`, modified at `quando` when given.
void scriviImmagine(const QString& percorso, int larghezza, const QDateTime& quando = {})
{
    QDir().mkpath(QFileInfo(percorso).path());
    QImage immagine(larghezza, qMax(1, larghezza / 2), QImage::Format_RGB32);
    immagine.fill(Qt::blue);
    QVERIFY(immagine.save(percorso));
    if (quando.isValid()) {
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(quando, QFileDevice::FileModificationTime));
    }
}

void scriviNonImmagine(const QString& percorso, const QDateTime& quando = {})
{
    QDir().mkpath(QFileInfo(percorso).path());
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    if (quando.isValid())
        QVERIFY(file.setFileTime(quando, QFileDevice::FileModificationTime));
}

void svuota(const QString& cartella)
{
    QDir(cartella).removeRecursively();
}

QString cartellaNubilo()
{
    return immaginiPonte::cartellaImmagini(QString::fromLatin1(DialogNubilo::kCartellaIstantanee));
}

QString cartellaGeolento()
{
    return immaginiPonte::cartellaImmagini(QString::fromLatin1(DialogGeolento::kCartellaCatture));
}

QListWidget* lista(QDialog& d)
{
    return d.findChild<QListWidget*>(QStringLiteral("listWidget"));
}

QPushButton* pulsante(QDialog& d, const char* nome)
{
    return d.findChild<QPushButton*>(QLatin1String(nome));
}

QPushButton* pulsanteBox(QDialog& d, QDialogButtonBox::StandardButton quale)
{
    auto* box = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return box ? box->button(quale) : nullptr;
}

std::vector<float> comeFloat(const QByteArray& byte)
{
    std::vector<float> valori(size_t(byte.size()) / sizeof(float));
    std::memcpy(valori.data(), byte.constData(), valori.size() * sizeof(float));
    return valori;
}

MyPuntoGraphicItem* punto(MainWindow& w, QPointF scena, qreal quota, const QColor& colore)
{
    CTipoLucRec* piano = w.currentLayer();
    auto* p = new MyPuntoGraphicItem(0, 0, piano->mapFromScene(scena), piano);
    p->setMyDocument(&w);
    p->setQuotaELemento(quota);
    p->setColorItem(colore);
    return p;
}

CTipoMurRec* muro(MainWindow& w)
{
    auto* m = new CTipoMurRec(w.currentLayer(), &w);
    m->setLine(QLineF(0, 0, 400, 0));
    return m;
}

// Whether a segment exists under the viewer's key.
bool segmentoEsiste()
{
    QSharedMemory prova(QString::fromLatin1(DialogNubilo::kChiaveSegmento));
    const bool esiste = prova.attach(QSharedMemory::ReadOnly);
    if (esiste)
        prova.detach();
    return esiste;
}

QByteArray leggiFile(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an environment variable for the programs started while this lives.
class Ambiente
{
public:
    Ambiente(const char* nome, const QByteArray& valore)
        : m_nome(nome)
    {
        qputenv(nome, valore);
    }
    ~Ambiente() { qunsetenv(m_nome); }
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

private:
    const char* m_nome;
};

// Where the stand-in viewer copies the segment it finds, for the runs while this lives.
class CopiaSegmento
{
public:
    CopiaSegmento()
        : m_percorso(m_cartella.filePath(QStringLiteral("segmento.bin")))
        , m_ambiente("TAVEM_PONTE_SEGMENTO", QFile::encodeName(m_percorso))
    {
    }
    const QString& percorso() const { return m_percorso; }
    QByteArray letta() const { return leggiFile(m_percorso); }

private:
    QTemporaryDir m_cartella;
    QString m_percorso;
    Ambiente m_ambiente;
};

} // namespace

class TestPonteNubilo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        svuota(cartellaNubilo());
        rimuoviProgramma(QStringLiteral("Nubilodir/Nubilo"));
    }

    // Only the survey points, in the selection's order: x and y as the scene holds
    // them, the point's own elevation, the colour as fractions.
    void recordInOrdineDiSelezione()
    {
        Finestra f;
        MainWindow& w = f.w();
        auto* rosso = punto(w, {150, -20}, 300, Qt::red);
        auto* blu = punto(w, {1.5, 2.5}, 0, QColor(0, 0, 255));
        auto* grigio = punto(w, {-7, 8}, -12.25, QColor(51, 102, 204));
        const QByteArray record = DialogNubilo::recordPunti({blu, muro(w), rosso, nullptr, grigio});
        QCOMPARE(record.size(), 72);
        const std::vector<float> atteso = {1.5f, 2.5f, 0, 0, 0, 1, 150, -20, 300, 1, 0, 0, -7, 8, -12.25f, 0.2f, 0.4f, 0.8f};
        const std::vector<float> letto = comeFloat(record);
        for (size_t i = 0; i < atteso.size(); ++i)
            QVERIFY2(qFuzzyCompare(1 + letto[i], 1 + atteso[i]), qPrintable(QString::number(i)));
        QVERIFY(DialogNubilo::recordPunti({muro(w)}).isEmpty());
    }

    // The viewer reads the points under the segment's lock; after it ends the segment
    // is gone and its snapshot is listed. A second run makes the segment afresh.
    void ilViewerLeggeIPuntiELasciaLIstantanea()
    {
        QVERIFY(installaProgramma(QStringLiteral("Nubilodir/Nubilo")));
        const CopiaSegmento copia;
        Finestra f;
        MainWindow& w = f.w();
        auto* a = punto(w, {150, -20}, 300, Qt::red);
        auto* b = punto(w, {10, 20}, 30, Qt::green);
        auto* c = punto(w, {-1, -2}, 3, Qt::blue);
        w.m_list_currentSelection = {c, muro(w), a, b};
        const QByteArray atteso = DialogNubilo::recordPunti(w.m_list_currentSelection);
        DialogNubilo d(&w);
        QVERIFY(d.mfiles.isEmpty());
        for (int giro = 0; giro < 2; ++giro) {
            QFile::remove(copia.percorso());
            pulsante(d, "clouds")->click();
            QCOMPARE(copia.letta(), atteso);
            QVERIFY(!segmentoEsiste());
            QCOMPARE(d.mfiles, QStringList{QStringLiteral("12.5x8.3_img0.jpg")});
            QCOMPARE(lista(d)->count(), 1);
            QVERIFY(d.isEnabled());
        }
        QVERIFY(f.prompter.informazioni.isEmpty());
    }

    // What goes wrong around the run: the list is refreshed whatever happens, and only a
    // viewer that cannot start is told.
    void esitiDelViewer_data()
    {
        QTest::addColumn<bool>("installato");
        QTest::addColumn<QByteArray>("fine");
        QTest::addColumn<bool>("conPunti");
        QTest::addColumn<QStringList>("informazioni");
        QTest::addColumn<bool>("segmentoLetto");
        const QStringList nessuna;
        QTest::newRow("no survey point selected: no segment, the viewer runs")
            << true << QByteArray() << false << nessuna << false;
        QTest::newRow("viewer crashes: counts as finished")
            << true << QByteArray("crash") << true << nessuna << true;
        QTest::newRow("no viewer") << false << QByteArray() << true
                                   << QStringList{QStringLiteral("Nubilodir: Impossibile aprire il Nubilodir")}
                                   << false;
    }
    void esitiDelViewer()
    {
        QFETCH(bool, installato);
        QFETCH(QByteArray, fine);
        QFETCH(bool, conPunti);
        QFETCH(QStringList, informazioni);
        QFETCH(bool, segmentoLetto);
        if (installato)
            QVERIFY(installaProgramma(QStringLiteral("Nubilodir/Nubilo")));
        const CopiaSegmento copia;
        const Ambiente comeFinisce("TAVEM_PONTE_FINE", fine);
        Finestra f;
        MainWindow& w = f.w();
        w.m_list_currentSelection = {muro(w)};
        if (conPunti)
            w.m_list_currentSelection << punto(w, {1, 2}, 3, Qt::black);
        DialogNubilo d(&w);
        // Left meanwhile by someone else: the refresh must show it.
        scriviImmagine(cartellaNubilo() + QStringLiteral("/2x1_img0.jpg"), 200,
                       QDateTime::currentDateTime().addSecs(-3600));
        pulsante(d, "clouds")->click();
        QCOMPARE(f.prompter.informazioni, informazioni);
        QCOMPARE(QFileInfo::exists(copia.percorso()), segmentoLetto);
        QVERIFY(!segmentoEsiste());
        QVERIFY(d.mfiles.contains(QStringLiteral("2x1_img0.jpg")));
        QCOMPARE(d.mfiles.contains(QStringLiteral("12.5x8.3_img0.jpg")), installato);
    }

    // A run that crashed without detaching leaves its segment behind: the viewer must
    // get this run's points, not those.
    void segmentoRimastoDaUnCrash()
    {
        QProcess vecchio;
        vecchio.start(QStringLiteral(TAVEM_PROGRAMMA_PONTE), {QStringLiteral("tieni")});
        QVERIFY(vecchio.waitForStarted());
        QByteArray detto;
        while (!detto.contains("pronto") && vecchio.waitForReadyRead(10000))
            detto += vecchio.readAllStandardOutput();
        QVERIFY2(detto.contains("pronto"), vecchio.readAllStandardError().constData());
        vecchio.kill();
        vecchio.waitForFinished();
        QVERIFY(segmentoEsiste());

        QVERIFY(installaProgramma(QStringLiteral("Nubilodir/Nubilo")));
        const CopiaSegmento copia;
        Finestra f;
        MainWindow& w = f.w();
        w.m_list_currentSelection = {punto(w, {4, 5}, 6, Qt::red), punto(w, {7, 8}, 9, Qt::red)};
        DialogNubilo d(&w);
        pulsante(d, "clouds")->click();
        QCOMPARE(copia.letta(), DialogNubilo::recordPunti(w.m_list_currentSelection));
        QVERIFY(!segmentoEsiste());
    }

    // The real viewer, started by the bridge: it reads the three points this program
    // wrote. A small script starts it headless and closes it once it has read them; it
    // gives a loaded machine minutes to start the viewer, and stops waiting at the line.
    void ilViewerVeroLeggeIPunti()
    {
        const QString reale = QStringLiteral(TAVEM_NUBILO_REALE);
        if (!QFileInfo(reale).isExecutable())
            QSKIP("the viewer was not built with this project");
        QTemporaryDir temporanea;
        const QString registro = temporanea.filePath(QStringLiteral("nubilo.log"));
        const QString script = cartellaProgramma::file(QStringLiteral("Nubilodir/Nubilo"));
        QDir().mkpath(QFileInfo(script).path());
        {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("#!/bin/sh\n"
                                      "QT_QPA_PLATFORM=offscreen \"%1\" >\"%2\" 2>&1 &\n"
                                      "pid=$!\n"
                                      "i=0\n"
                                      "while [ $i -lt 1800 ] && kill -0 $pid 2>/dev/null; do\n"
                                      "  grep -q 'Point count' \"%2\" && break\n"
                                      "  sleep 0.1; i=$((i+1))\n"
                                      "done\n"
                                      "kill $pid 2>/dev/null\n"
                                      "wait $pid\n"
                                      "exit 0\n")
                           .arg(reale, registro)
                           .toLocal8Bit());
        }
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Finestra f;
        MainWindow& w = f.w();
        w.m_list_currentSelection = {punto(w, {150, -20}, 300, Qt::red), muro(w), punto(w, {0, 0}, 0, Qt::blue),
                                     punto(w, {-50, 75}, 10, Qt::green)};
        DialogNubilo d(&w);
        pulsante(d, "clouds")->click();
        const QByteArray letto = leggiFile(registro);
        QVERIFY2(letto.contains("Point count:  3"), letto.constData());
        QVERIFY2(!letto.contains("Impossibile collegarsi"), letto.constData());
        QVERIFY(f.prompter.informazioni.isEmpty());
        QVERIFY(!segmentoEsiste());
    }
};

// Listing, deletion and placement, the same in both bridges but for the separator of
// the width in the file name and what follows a placement.
class TestImmaginiPonti : public QObject
{
    Q_OBJECT

    static std::unique_ptr<QDialog> apri(const QString& ponte, MainWindow& w)
    {
        if (ponte == QLatin1String("nubilo"))
            return std::make_unique<DialogNubilo>(&w);
        return std::make_unique<DialogGeolento>(&w);
    }
    static QString cartella(const QString& ponte)
    {
        return ponte == QLatin1String("nubilo") ? cartellaNubilo() : cartellaGeolento();
    }
    static QStringList nomi(QDialog& d)
    {
        if (auto* n = qobject_cast<DialogNubilo*>(&d))
            return n->mfiles;
        return qobject_cast<DialogGeolento*>(&d)->mfiles;
    }
    static void entrambi()
    {
        QTest::addColumn<QString>("ponte");
        QTest::newRow("viewer") << QStringLiteral("nubilo");
        QTest::newRow("map") << QStringLiteral("geolento");
    }

private slots:
    void init()
    {
        svuota(cartellaNubilo());
        svuota(cartellaGeolento());
    }

    void cartellaMancanteCreata_data() { entrambi(); }
    void cartellaMancanteCreata()
    {
        QFETCH(QString, ponte);
        Finestra f;
        const auto d = apri(ponte, f.w());
        QVERIFY(QFileInfo(cartella(ponte)).isDir());
        QCOMPARE(lista(*d)->count(), 0);
        QVERIFY(f.prompter.informazioni.isEmpty());
    }

    // Newest first, equal times by name, any letter case of the three suffixes; a file
    // that is no picture is told once and gets no row, and the rows after it still
    // delete their own files.
    void elencoEdEliminazione_data() { entrambi(); }
    void elencoEdEliminazione()
    {
        QFETCH(QString, ponte);
        const QString dir = cartella(ponte);
        const QDateTime ora = QDateTime::currentDateTime().addSecs(-10);
        scriviImmagine(dir + QStringLiteral("/a.jpg"), 40, ora.addSecs(-100));
        scriviImmagine(dir + QStringLiteral("/b.PNG"), 40, ora);
        scriviImmagine(dir + QStringLiteral("/d.jpg"), 40, ora.addSecs(-50));
        scriviImmagine(dir + QStringLiteral("/c.jpeg"), 40, ora.addSecs(-50));
        scriviNonImmagine(dir + QStringLiteral("/rotta.png"), ora.addSecs(-20));
        scriviNonImmagine(dir + QStringLiteral("/note.txt"));
        Finestra f;
        const auto d = apri(ponte, f.w());
        const QStringList attesi = {"b.PNG", "c.jpeg", "d.jpg", "a.jpg"};
        QCOMPARE(nomi(*d), attesi);
        QCOMPARE(lista(*d)->count(), 4);
        QCOMPARE(lista(*d)->item(0)->icon().availableSizes().value(0).width(), immaginiPonte::kLarghezzaIcona);
        QCOMPARE(f.prompter.informazioni,
                 QStringList{QStringLiteral("Image Viewer: Cannot load %1/rotta.png.").arg(dir)});

        auto* etichetta = d->findChild<QLabel*>(QStringLiteral("nomeImmagine"));
        QCOMPARE(etichetta->text(), QStringLiteral("Nessuna selezione"));
        lista(*d)->setCurrentRow(2);
        QCOMPARE(etichetta->text(), QStringLiteral("d.jpg"));
        pulsante(*d, "cancella")->click();
        QVERIFY(!QFile::exists(dir + QStringLiteral("/d.jpg")));
        QVERIFY(QFile::exists(dir + QStringLiteral("/c.jpeg")));
        QCOMPARE(nomi(*d), (QStringList{"b.PNG", "c.jpeg", "a.jpg"}));
        QCOMPARE(lista(*d)->count(), 3);
        lista(*d)->setCurrentRow(2);
        pulsante(*d, "cancella")->click();
        QVERIFY(!QFile::exists(dir + QStringLiteral("/a.jpg")));
        QCOMPARE(nomi(*d), (QStringList{"b.PNG", "c.jpeg"}));
        QCOMPARE(f.prompter.informazioni.size(), 1);
    }

    // The width before the first "x" (viewer) or "_" (map) in metres over the pixels: the
    // scale and the resolution in centimetres a pixel, top-left at the floor's origin.
    // A name that gives no positive width places nothing and says why.
    void posa_data()
    {
        QTest::addColumn<QString>("ponte");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<double>("scala");
        QTest::newRow("12.5 m over 1250") << "nubilo" << "12.5x8.3_img0.jpg" << 1250 << 1.0;
        QTest::newRow("12.5 m over 2500") << "nubilo" << "12.5x8.3_img0.jpg" << 2500 << 0.5;
        QTest::newRow("350 m over 1750") << "geolento" << "350_20240101.jpg" << 1750 << 20.0;
        QTest::newRow("no width") << "nubilo" << "foto_img0.jpg" << 100 << 0.0;
        QTest::newRow("zero") << "nubilo" << "0x1_img0.jpg" << 100 << 0.0;
        QTest::newRow("negative") << "nubilo" << "-3x1_img0.jpg" << 100 << 0.0;
        QTest::newRow("empty before the separator") << "geolento" << "_1.jpg" << 100 << 0.0;
        QTest::newRow("letters") << "geolento" << "mappa_1.png" << 100 << 0.0;
    }
    void posa()
    {
        QFETCH(QString, ponte);
        QFETCH(QString, nome);
        QFETCH(int, pixel);
        QFETCH(double, scala);
        scriviImmagine(cartella(ponte) + QLatin1Char('/') + nome, pixel);
        Finestra f;
        MainWindow& w = f.w();
        w.setWindowModified(false);
        const int voci = w.undoStack->count();
        const auto d = apri(ponte, w);
        QSignalSpy chiuso(d.get(), &QDialog::finished);
        lista(*d)->setCurrentRow(0);
        pulsanteBox(*d, QDialogButtonBox::Ok)->click();
        const QList<CTipoPixmapRec*> immagini = immaginiInPianta(w);
        QCOMPARE(w.undoStack->count(), voci);
        if (scala == 0) {
            QVERIFY(immagini.isEmpty());
            QCOMPARE(f.prompter.avvisi.size(), 1);
            QVERIFY2(f.prompter.avvisi.first().contains(nome), qPrintable(f.prompter.avvisi.first()));
            QVERIFY(!w.isWindowModified());
            // The viewer bridge stays open for another choice; the map's OK closed it before.
            QCOMPARE(chiuso.size(), ponte == QLatin1String("nubilo") ? 0 : 1);
            return;
        }
        QCOMPARE(immagini.size(), 1);
        CTipoPixmapRec* immagine = immagini.first();
        QCOMPARE(immagine->parentItem(), w.currentLayer());
        QCOMPARE(immagine->pos(), QPointF(0, 0));
        QCOMPARE(immagine->transform(), QTransform::fromScale(scala, scala));
        QCOMPARE(immagine->initScalaX(), scala);
        QCOMPARE(immagine->initScalaY(), scala);
        QCOMPARE(immagine->mapRectToParent(immagine->rettangoloImmagine()).width(), scala * pixel);
        QVERIFY(immagine->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(immagine->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(w.isWindowModified());
        QCOMPARE(chiuso.size(), 1);
        QCOMPARE(chiuso.first().first().toInt(), 1);
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // While the outside program runs, the wait turns the event loop: the dialog takes no
    // input and refuses to close (close box, Escape), then works again. The program is
    // the one in the program folder, started with no arguments.
    void nessunaChiusuraDuranteLaCorsa_data()
    {
        QTest::addColumn<QString>("ponte");
        QTest::addColumn<QByteArray>("pulsanteCorsa");
        QTest::addColumn<QString>("programma");
        QTest::newRow("viewer") << "nubilo" << QByteArray("clouds") << "Nubilodir/Nubilo";
        QTest::newRow("map") << "geolento" << QByteArray("pushButton") << "Geolento/Brovelle";
    }
    void nessunaChiusuraDuranteLaCorsa()
    {
        QFETCH(QString, ponte);
        QFETCH(QByteArray, pulsanteCorsa);
        QFETCH(QString, programma);
        Finestra f;
        const auto d = apri(ponte, f.w());
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QStringList avviati;
        bool abilitato = true;
        bool visibile = false;
        programmaEsterno::imposta([&](const QString& p, const QStringList& argomenti, const programmaEsterno::Fermata&) {
            avviati << p + QLatin1Char('|') + argomenti.join(QLatin1Char(' '));
            abilitato = d->isEnabled();
            d->reject();
            d->close();
            QTest::keyClick(d.get(), Qt::Key_Escape);
            visibile = d->isVisible();
            programmaEsterno::Esito esito;
            esito.avviato = esito.finitoBene = true;
            return esito;
        });
        const auto ripristina = qScopeGuard([] { programmaEsterno::ripristina(); });
        QSignalSpy chiuso(d.get(), &QDialog::finished);
        pulsante(*d, pulsanteCorsa.constData())->click();
        QCOMPARE(avviati, QStringList{cartellaProgramma::file(programma) + QLatin1Char('|')});
        QVERIFY(!abilitato);
        QVERIFY(visibile);
        QCOMPARE(chiuso.size(), 0);
        QVERIFY(d->isEnabled());
        QVERIFY(f.prompter.informazioni.isEmpty());
        d->reject();
        QCOMPARE(chiuso.size(), 1);
    }

    // OK with no row closes with 1 and places nothing; the viewer's Cancel closes with 0.
    void okSenzaRigaEAnnulla_data() { entrambi(); }
    void okSenzaRigaEAnnulla()
    {
        QFETCH(QString, ponte);
        scriviImmagine(cartella(ponte) + QStringLiteral("/10x1_img0.jpg"), 100);
        Finestra f;
        const auto d = apri(ponte, f.w());
        QSignalSpy chiuso(d.get(), &QDialog::finished);
        lista(*d)->setCurrentRow(-1);
        pulsanteBox(*d, QDialogButtonBox::Ok)->click();
        QCOMPARE(chiuso.size(), 1);
        QCOMPARE(chiuso.first().first().toInt(), 1);
        QVERIFY(immaginiInPianta(f.w()).isEmpty());
        const auto altro = apri(ponte, f.w());
        QSignalSpy annullato(altro.get(), &QDialog::finished);
        pulsanteBox(*altro, QDialogButtonBox::Cancel)->click();
        QCOMPARE(annullato.size(), 1);
        QCOMPARE(annullato.first().first().toInt(), 0);
    }

    // A picture spoilt after it was listed: told, nothing placed; the viewer's dialog and
    // a double-click stay open, the map's OK has closed its dialog already.
    void immagineGuastaDopoLElenco_data()
    {
        QTest::addColumn<QString>("ponte");
        QTest::addColumn<bool>("doppioClic");
        QTest::addColumn<int>("chiusure");
        QTest::newRow("viewer OK") << "nubilo" << false << 0;
        QTest::newRow("viewer double-click") << "nubilo" << true << 0;
        QTest::newRow("map OK") << "geolento" << false << 1;
        QTest::newRow("map double-click") << "geolento" << true << 0;
    }
    void immagineGuastaDopoLElenco()
    {
        QFETCH(QString, ponte);
        QFETCH(bool, doppioClic);
        QFETCH(int, chiusure);
        const QString percorso = cartella(ponte) + QStringLiteral("/10x1_img0.jpg");
        scriviImmagine(percorso, 100);
        Finestra f;
        const auto d = apri(ponte, f.w());
        QCOMPARE(lista(*d)->count(), 1);
        scriviNonImmagine(percorso);
        QSignalSpy chiuso(d.get(), &QDialog::finished);
        lista(*d)->setCurrentRow(0);
        if (doppioClic)
            emit lista(*d)->itemDoubleClicked(lista(*d)->item(0));
        else
            pulsanteBox(*d, QDialogButtonBox::Ok)->click();
        QCOMPARE(f.prompter.informazioni, QStringList{QStringLiteral("Image Viewer: Cannot load %1.").arg(percorso)});
        QVERIFY(immaginiInPianta(f.w()).isEmpty());
        QCOMPARE(chiuso.size(), chiusure);
    }
};

class TestPonteGeolento : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        svuota(cartellaGeolento());
        rimuoviProgramma(QStringLiteral("Geolento/Brovelle"));
    }

    // The capture ends up the only selection, the view on it, its page shown.
    void laCatturaPosataESelezionata_data()
    {
        QTest::addColumn<bool>("doppioClic");
        QTest::newRow("OK") << false;
        QTest::newRow("double-click") << true;
    }
    void laCatturaPosataESelezionata()
    {
        QFETCH(bool, doppioClic);
        scriviImmagine(cartellaGeolento() + QStringLiteral("/350_20240101.jpg"), 1750);
        Finestra f;
        MainWindow& w = f.w();
        // A desktop's window: the test screen's 800 pixels leave the plan a sliver beside
        // the panels.
        w.resize(1400, 900);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* m = muro(w);
        m->setSelectableMovable();
        m->selectItem();
        QVERIFY(m->isSelected());
        w.m_list_currentSelection = {m};
        w.ui->toolButton_Muri->setChecked(true);
        QGraphicsView* vista = w.getScene()->views().value(0);
        QVERIFY(vista);
        DialogGeolento d(&w);
        QSignalSpy chiuso(&d, &QDialog::finished);
        lista(d)->setCurrentRow(0);
        if (doppioClic)
            emit lista(d)->itemDoubleClicked(lista(d)->item(0));
        else
            pulsanteBox(d, QDialogButtonBox::Ok)->click();
        QCOMPARE(chiuso.size(), 1);
        QCOMPARE(chiuso.first().first().toInt(), 1);
        const QList<CTipoPixmapRec*> immagini = immaginiInPianta(w);
        QCOMPARE(immagini.size(), 1);
        CTipoPixmapRec* immagine = immagini.first();
        QCOMPARE(immagine->transform().m11(), 20.0);
        QCOMPARE(w.getScene()->selectedItems(), QList<QGraphicsItem*>{immagine});
        QCOMPARE(w.m_list_currentSelection, QList<CTipiElementi*>{immagine});
        QVERIFY(!w.selezionaTutto);
        QVERIFY(w.ui->toolButton_Immagini->isChecked());
        QCOMPARE(w.ui->stackedWidget->currentIndex(), kImmaginePanel);
        // Zoomed to: the whole capture is in view, and fills a good part of it.
        const QRectF visibile = vista->mapToScene(vista->viewport()->rect()).boundingRect();
        const QRectF rettangolo = immagine->sceneBoundingRect();
        QVERIFY2(visibile.adjusted(-1, -1, 1, 1).contains(rettangolo),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(visibile.x()).arg(visibile.y()).arg(visibile.width()).arg(visibile.height())));
        QVERIFY(rettangolo.width() > visibile.width() / 4);
    }

    // The tool leaves its capture and the list shows it; a missing tool is told, and the
    // list is refreshed all the same.
    void loStrumento_data()
    {
        QTest::addColumn<bool>("installato");
        QTest::addColumn<QStringList>("informazioni");
        QTest::addColumn<QStringList>("elenco");
        QTest::newRow("tool present") << true << QStringList() << QStringList{"350_20240101.jpg", "5_vecchia.jpg"};
        QTest::newRow("no tool") << false
                                 << QStringList{QStringLiteral("Geolento: Impossibile aprire il browser Internet")}
                                 << QStringList{"5_vecchia.jpg"};
    }
    void loStrumento()
    {
        QFETCH(bool, installato);
        QFETCH(QStringList, informazioni);
        QFETCH(QStringList, elenco);
        if (installato)
            QVERIFY(installaProgramma(QStringLiteral("Geolento/Brovelle")));
        Finestra f;
        DialogGeolento d(&f.w());
        QVERIFY(d.mfiles.isEmpty());
        scriviImmagine(cartellaGeolento() + QStringLiteral("/5_vecchia.jpg"), 50,
                       QDateTime::currentDateTime().addSecs(-3600));
        pulsante(d, "pushButton")->click();
        QCOMPARE(f.prompter.informazioni, informazioni);
        QCOMPARE(d.mfiles, elenco);
        QVERIFY(d.isEnabled());
    }
};

// The menu commands open the bridges, which close with nothing placed.
class TestComandiPonti : public QObject
{
    Q_OBJECT

private slots:
    void iComandiApronoIDialoghi()
    {
        Finestra f;
        MainWindow& w = f.w();
        const RispostaDialogo<DialogNubilo> nubilo([](DialogNubilo* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Nubilodir"));
            d->reject();
        });
        azione(w, "actionNubilodir")->trigger();
        QCOMPARE(nubilo.risposte, 1);
        const RispostaDialogo<DialogGeolento> geolento([](DialogGeolento* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Geolentos"));
            d->reject();
        });
        azione(w, "actionGeolento")->trigger();
        QCOMPARE(geolento.risposte, 1);
        QVERIFY(f.prompter.avvisi.isEmpty());
        QVERIFY(immaginiInPianta(w).isEmpty());
    }
};

TAVEM_TEST(TestPonteNubilo)
TAVEM_TEST(TestImmaginiPonti)
TAVEM_TEST(TestPonteGeolento)
TAVEM_TEST(TestComandiPonti)

} // namespace tst_ponti

#include "tst_ponti.moc"
