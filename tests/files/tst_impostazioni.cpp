// Start-up of the main window and its settings files: the built-in tables of a first
// start, the files read where they are looked for, the bytes each writer leaves, and
// damaged files set aside without stopping the start.
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "RemoveHidden/parametrivr.h"
#include "render/tipoolocalita.h"
#include "scene/mymarkergraphicitem.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "scene/camerahandle.h"
#include "view3d/cameraitem.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace tavemtest;

namespace tst_impostazioni {
namespace {

// Tells whether a window holds the built-in value a damaged file leaves.
using Verifica = std::function<bool(MainWindow&)>;

// The per-user data folder Qt assigns to the running application. svuotaCartelle deletes it with
// all its contents, so nothing that must survive a test run may be kept there.
QString cartellaUtente()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The language folder, as the window names it.
QString lingua()
{
    // Context and source text have to match those of the window, or a translation would send the
    // tests to another folder. The result ends with a slash, so a file name can be appended
    // directly.
    return QCoreApplication::translate("MainWindow", "italian/");
}

// QFile does not create missing folders, hence the mkpath. A QVERIFY that fails here returns from
// this helper alone: the test is marked as failed, but its caller carries on.
void scriviFile(const QString& percorso, const QByteArray& contenuto)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contenuto);
}

// A file that is missing or cannot be opened gives an empty array, which then differs from any
// expected contents that are not empty.
QByteArray leggiFile(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where two byte strings part, with the bytes around, for a readable failure.
QByteArray differenza(const QByteArray& attuali, const QByteArray& attesi)
{
    // Bytes shown before the first difference. The dump takes twice as many, so an equal number
    // follows from the difference on.
    constexpr int kContesto = 16;
    qsizetype i = 0;
    // Stops at the first unequal byte or at the end of the shorter string. When one is the
    // beginning of the other, i is the length of the shorter.
    while (i < attuali.size() && i < attesi.size() && attuali.at(i) == attesi.at(i))
        ++i;
    // An empty result means equal, and CONFRONTA_BYTES relies on that.
    if (i == attuali.size() && i == attesi.size())
        return QByteArray();
    // With a difference at byte 40 the dump covers bytes 24 to 55. At byte 5 it starts from 0
    // instead of going negative.
    const qsizetype da = qMax<qsizetype>(0, i - kContesto);
    return QStringLiteral("sizes %1 and %2 part at byte %3:\n%4\n%5")
        .arg(attuali.size())
        .arg(attesi.size())
        .arg(i)
        .arg(hexDump(attuali.mid(da, 2 * kContesto)), hexDump(attesi.mid(da, 2 * kContesto)))
        .toUtf8();
}

// A macro and not a function, because QVERIFY2 has to return from the test that uses it. The
// do-while makes it a single statement, and the local motivo keeps the text alive while constData
// points into it.
#define CONFRONTA_BYTES(attuali, attesi)                                                                    \
    do {                                                                                                    \
        const QByteArray motivo = differenza((attuali), (attesi));                                         \
        QVERIFY2(motivo.isEmpty(), motivo.constData());                                                    \
    } while (false)

// Empties both settings folders, so that each case starts as a first start does.
void svuotaCartelle()
{
    // Both folders are recreated empty after the removal. Folders below them, such as the language
    // folder, are not, so the start or scriviFile has to make them.
    for (const QString& cartella : {cartellaUtente(), cartellaProgramma::percorso()}) {
        QDir(cartella).removeRecursively();
        QDir().mkpath(cartella);
    }
    // The hidden-line parameters are set through free functions and belong to no window, so values
    // from one case would otherwise reach the next.
    resetGlobalVR();
}

// A window brought up as the program brings it up.
std::unique_ptr<MainWindow> avvia()
{
    auto w = std::make_unique<MainWindow>();
    // initGlobal runs only when the constructor has left the window without floors, so a window
    // that already has them is not initialised a second time.
    if (w->mainHdl.isEmpty())
        w->initGlobal();
    return w;
}

// One settings file: where the program writes it, what the test puts in the writing
// window, the program's writer, and the bytes the file must hold.
struct FileImpostazioni {
    // Also the name of the data row in fileScrittiRiletti.
    const char* nome;
    // A function, so the path is worked out when it is needed and not when the static table is
    // built.
    std::function<QString()> percorso;
    // Runs first, on a window already started. It should set values that differ from the built-in
    // ones, or reading them back would prove nothing.
    std::function<void(MainWindow&)> prepara;
    // Writes the file and returns whether it worked. It runs on the window that was prepared, and
    // again on the one that read the file when riletto is empty.
    Verifica scrivi;
    // Called after scrivi and on the same window, because several entries build the expected bytes
    // from the live objects of that window.
    std::function<QByteArray(MainWindow&)> attesi;
    // What the next start must hold, where the bytes written again cannot tell.
    std::function<bool(MainWindow&)> riletto = {};
};

// For files that start the way writeBytes of the test support starts them. Use senzaVersione where
// the first byte already belongs to the data.
QByteArray conVersione(const std::function<void(QDataStream&)>& scrivi)
{
    return writeBytes(scrivi);
}

// Nothing is put ahead of the data. The stream is big-endian by default, so a leading quint32(2)
// gives the bytes 00 00 00 02.
QByteArray senzaVersione(const std::function<void(QDataStream&)>& scrivi)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    scrivi(s);
    return bytes;
}

// Builds a layer on the window's current material, so the window must have come through avvia,
// which leaves "Materiale base" as the current one on a first start.
CtipoStrato* strato(MainWindow& w, const QString& nome, double spessore)
{
    auto* s = new CtipoStrato(&w, &w);
    s->nomeStrato = nome;
    s->spessore = spessore;
    s->materiale = w.materialeAttuale;
    return s;
}

// Built at the first call and then shared. The tests refer to an entry by its index, so a new
// settings file needs just one more entry here to be written, compared and read back.
const QVector<FileImpostazioni>& elencoFile()
{
    static const QVector<FileImpostazioni> elenco = {
        {"recent documents", [] { return cartellaUtente() + QStringLiteral("/" RECENT_SAVE); },
         [](MainWindow& w) { w.listaFileRecenti = {QStringLiteral("/case/villa.tvmc"), QStringLiteral("/b.tvmc")}; },
         [](MainWindow& w) { return w.salvaFileRecenti(); },
         [](MainWindow&) {
             // No stream version: the count, then each path.
             return senzaVersione([](QDataStream& s) {
                 // Each string follows as QDataStream writes it: its length in bytes, then its
                 // UTF-16 characters.
                 s << quint32(2) << QStringLiteral("/case/villa.tvmc") << QStringLiteral("/b.tvmc");
             });
         }},
        {"hidden-line parameters", [] { return cartellaUtente() + QStringLiteral("/" VECTORIAL_SAVE); },
         [](MainWindow&) {
             // Values chosen away from the built-in ones: the smallest area, for one, is 0.5 after
             // a reset, so 0.25 at the next start can come only from the file.
             setAreaMinima(0.25);
             setTolleranzaPlanarita(0.002);
             setAngoloUnione(15.0);
             setTolleranzaX(0.02);
             setTolleranzaY(0.03);
             setTolleranzaZ(0.04);
             setUnioneReale(false);
         },
         [](MainWindow& w) { return w.salvaParametriDefaultVR(); },
         [](MainWindow&) {
             // The sequence is part of the format: six reals of eight bytes, then the flag as one
             // byte.
             return conVersione([](QDataStream& s) { s << 0.25 << 0.002 << 15.0 << 0.02 << 0.03 << 0.04 << false; });
         }},
        {"sun", [] { return cartellaUtente() + QStringLiteral("/" SUNLIGHT_SAVE); },
         [](MainWindow& w) {
             // The list holds plain pointers: qDeleteAll frees the places but leaves the pointers
             // in it, so clear has to follow before new ones are added.
             qDeleteAll(w.localitaLatitudine);
             w.localitaLatitudine.clear();
             // One place north and one south of the equator, so a lost sign would show.
             for (const auto& [nome, latitudine] : {std::pair{"Bari", 41.12}, std::pair{"Perth", -31.95}}) {
                 auto* l = new TipooLocalita(&w);
                 l->Localita = QString::fromLatin1(nome);
                 l->latititudine = latitudine;
                 w.localitaLatitudine.append(l);
             }
             // The time is held in two forms, and the file stores both: 14 hours and 30 minutes,
             // and 14.5, since 30 / 60 = 0.5. They are set separately here and must agree.
             w.gPOX.numGiorno = 172;
             w.gPOX.numOra = 14;
             w.gPOX.numMinuto = 30;
             w.gPOF.oraDecimale = 14.5;
             w.gPOX.orientamentoNord = 12.5;
             w.gPOX.spengiTutteLeLuci = true;
             w.gPOX.ixLatitudine = 1;
         },
         [](MainWindow& w) { return w.salvaParametriSoleDefault(); },
         [](MainWindow&) {
             return conVersione([](QDataStream& s) {
                 // In each pair the latitude comes before the name, the reverse of the way the
                 // places are filled in above.
                 s << qint32(101) << qint32(2) << 41.12 << QStringLiteral("Bari") << -31.95 << QStringLiteral("Perth")
                   << qint32(172) << qint32(14) << qint32(30) << 14.5 << 12.5 << true << qint32(1);
             });
         }},
        {"units", [] { return cartellaUtente() + QStringLiteral("/" UNIT_SAVE); },
         [](MainWindow& w) {
             // Lengths and areas get different units and decimals, so a writer or reader that
             // swapped the two formatters would be noticed.
             w.FormatLunghezza().setUnitaDiMisura(MyFormatter::kmetri);
             w.FormatLunghezza().setNumeroDecimali(3);
             w.FormatArea().setUnitaDiMisuraArea(MyFormatter::kcentimetri);
             w.FormatArea().setNumeroDecimali(1);
             w.lughezzaUM = 100;
             w.nomeUMlineare = QStringLiteral("m");
             w.nomeUMaree = QStringLiteral("cm2");
             w.nomeUMvolume = QStringLiteral("cm3");
         },
         // The units dialog writes the record on a file of its own opening.
         [](MainWindow& w) {
             return fileImpostazioni::scrivi(cartellaUtente() + QStringLiteral("/" UNIT_SAVE),
                                             [&](QDataStream& s) { w.saveParametriUnitaMisura(s); });
         },
         [](MainWindow&) {
             return conVersione([](QDataStream& s) {
                 // The two hundreds are of different types: the first is a 32-bit integer, the
                 // later one an eight-byte real. Changing either type would shift everything after
                 // it.
                 s << qint32(100) << qint32(MyFormatter::kmetri) << qint32(3) << qint32(MyFormatter::kcentimetri)
                   << qint32(1) << 100.0 << QStringLiteral("m") << QStringLiteral("cm2") << QStringLiteral("cm3");
             });
         }},
        {"material layers", [] { return cartellaUtente() + QLatin1Char('/') + lingua() + QStringLiteral(STRATI_SAVE); },
         [](MainWindow& w) { w.strato = {strato(w, QStringLiteral("Intonaco"), 1.5), strato(w, QStringLiteral("Laterizio"), 25)}; },
         [](MainWindow& w) { return w.salvaStratiDefault(); },
         [](MainWindow& w) {
             // The layers write themselves through the same serialize the program uses, so this
             // checks the count, the order and that nothing else is in the file. It does not pin
             // down the layout of a single layer.
             return conVersione([&](QDataStream& s) {
                 s << qint32(2);
                 w.strato.at(0)->serialize(s);
                 w.strato.at(1)->serialize(s);
             });
         }},
        {"stratigraphies",
         [] { return cartellaUtente() + QLatin1Char('/') + lingua() + QStringLiteral(STRATIGRAFIE_SAVE); },
         [](MainWindow& w) {
             auto* a = new CTipoStratigrafia(&w, &w);
             a->nomeStratigrafia = QStringLiteral("Muro esterno");
             auto* b = new CTipoStratigrafia(&w, &w);
             b->nomeStratigrafia = QStringLiteral("Tramezzo");
             w.stratigrafia = {a, b};
         },
         [](MainWindow& w) { return w.salvaStratigrafieDefault(); },
         [](MainWindow& w) {
             return conVersione([&](QDataStream& s) {
                 // A 32-bit count, then the entries in list order, as for the layers.
                 s << qint32(2);
                 w.stratigrafia.at(0)->serialize(s);
                 w.stratigrafia.at(1)->serialize(s);
             });
         }},
        {"defaults", [] { return cartellaUtente() + QStringLiteral("/" DEFAULT_SAVE); },
         [](MainWindow& w) {
             // None of these is a first-start value: there the panel position is 0 and the only
             // category is "absent".
             w.gPOG.grigliaPassoX = 37.5;
             w.posizionePannelloElementi = 1;
             w.listaCategorie = {QStringLiteral("Muri"), QStringLiteral("Solai")};
             // The parameter writer settles the lists it rebuilds on its first write.
             writeBytes([&](QDataStream& s) { w.serializeDefault(s); });
         },
         // The operating-environment command writes the block on a file of its own opening.
         [](MainWindow& w) {
             return fileImpostazioni::scrivi(cartellaUtente() + QStringLiteral("/" DEFAULT_SAVE),
                                             [&](QDataStream& s) { w.serializeDefault(s); });
         },
         [](MainWindow& w) { return conVersione([&](QDataStream& s) { w.serializeDefault(s); }); },
         // A template read back does not write every field as it was written (a real
         // of the first records comes back 0): the values the start takes are checked.
         [](MainWindow& w) {
             // m_esisteDefault is false on a first start, so it shows that the file was found,
             // while the other values show that it was read.
             return w.m_esisteDefault && w.gPOG.grigliaPassoX == 37.5 && w.posizionePannelloElementi == 1
                    && w.listaCategorie == QVector<QString>{QStringLiteral("Muri"), QStringLiteral("Solai")};
         }},
        // The plan's camera, written by the operating-environment command; the next drawing
        // that starts a 3D view reads it into its camera.
        {"camera", [] { return cartellaUtente() + QStringLiteral("/" CAMERA_SAVE); },
         [](MainWindow& w) {
             // The window's own camera is changed in place, and the start of the line is the
             // camera's position: the check after reading expects its handle at (-250, 400).
             cameraItem* c = w.camera();
             c->setLine(QLineF(-250, 400, 80, -30));
             c->setAltezzaCamera(320);
             c->setAltezzaOsservato(95);
             c->setAngoloCampo(45);
             c->setNomeVista(QStringLiteral("Salotto"));
         },
         [](MainWindow& w) {
             // Triggering an action returns nothing, so the presence of the file stands for
             // success. That works because init has emptied the folder.
             w.ui->actionSalva_ambiente_operativo->trigger();
             return QFile::exists(cartellaUtente() + QStringLiteral("/" CAMERA_SAVE));
         },
         [](MainWindow& w) { return conVersione([&](QDataStream& s) { w.camera()->serialize(s); }); },
         [](MainWindow& w) {
             const cameraItem* c = w.camera();
             // The call that reads the file must stay first: && works from left to right, and the
             // comparisons hold only once the values are loaded. The pointer c is taken before, so
             // the reading has to fill this same camera. The handle and the height field are
             // checked as well, since they must follow the loaded values.
             return w.leggiParametriCameraDefault() && c->getLineaScene() == QLineF(-250, 400, 80, -30)
                    && c->altezzaCamera() == 320 && c->altezzaOsservato() == 95 && c->angoloCampo() == 45
                    && c->nomeVista() == QStringLiteral("Salotto")
                    && c->getHandleCamera()->scenePos() == QPointF(-250, 400)
                    && w.ui->lineEdit_ZCamera->text() == w.FormatCoordinate().formatReal(320);
         }},
    };
    return elenco;
}

class TestImpostazioni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before every test function and again for each data row, so no row sees
    // the files of another.
    void init() { svuotaCartelle(); }
    // Runs once after the last test, so that the folders are left empty.
    void cleanupTestCase() { svuotaCartelle(); }

    // A first start with nothing in either folder: the built-in tables.
    void primoAvvio()
    {
        // Created before the window, so that the messages of the start itself are recorded.
        PrompterRegistra prompter;
        const auto w = avvia();

        QCOMPARE(w->coloriPreferiti.size(), 13);
        QCOMPARE(w->nomiColoriPreferiti.first(), QStringLiteral("Nero"));
        QCOMPARE(w->coloriPreferiti.at(8), QColor(255, 170, 0));
        QCOMPARE(w->nomiColoriPreferiti.last(), QStringLiteral("Trasparente"));
        QCOMPARE(w->coloriPreferiti.last().alpha(), 0);

        QCOMPARE(w->m_listSpessorePenne.size(), 10);
        QCOMPARE(w->m_listSpessorePenne.first()->nome(), QStringLiteral("Sottile"));
        QCOMPARE(w->m_listSpessorePenne.first()->HPGL2Spess(), 0.05);
        QCOMPARE(w->m_listSpessorePenne.last()->nome(), QStringLiteral("9"));
        QCOMPARE(w->m_listSpessorePenne.last()->HPGL2Spess(), 1.9);

        QCOMPARE(w->m_listTipoLinea.size(), 9);
        // An empty pattern is a continuous line.
        QVERIFY(w->m_listTipoLinea.first()->dashPattern()->isEmpty());
        QCOMPARE(w->m_listTipoLinea.last()->nome(), QStringLiteral("tratto due punti"));
        // Lengths of stroke and gap alternate: one stroke of 0.212 and two dots of 0.001, each
        // followed by a gap of 0.212.
        QCOMPARE(*w->m_listTipoLinea.last()->dashPattern(), (QVector<qreal>{0.212, 0.212, 0.001, 0.212, 0.001, 0.212}));

        QCOMPARE(w->mainHdl.size(), 10);
        for (int i = 0; i < w->mainHdl.size(); ++i) {
            QCOMPARE(w->mainHdl.at(i)->getNomeLuc(), QStringLiteral("Piano %1").arg(i + 1));
            // Floors are 295 apart from 0, so "Piano 1" is at 0, "Piano 2" at 295 and "Piano 10"
            // at 2655.
            QCOMPARE(w->mainHdl.at(i)->getQuotaLuc(), 295.0 * i);
            QCOMPARE(w->mainHdl.at(i)->scene(), w->getScene());
        }
        QCOMPARE(w->pnAtt, 0);
        QVERIFY(w->overlayLayer);
        QCOMPARE(w->overlayLayer->zValue(), 1000000.0);
        // The overlay layer is in the scene but is not a floor. -1 is the answer for a layer
        // outside mainHdl.
        QCOMPARE(w->indexLayer(w->overlayLayer), -1);
        QCOMPARE(w->mpuntoOrigine->parentItem(), w->overlayLayer);
        QCOMPARE(w->m_puntoEnd->parentItem(), w->overlayLayer);
        QVERIFY(!w->m_puntoEnd->isVisible());
        QCOMPARE(w->indexLayer(w->mainHdl.at(9)), 9);

        QCOMPARE(w->materiale.size(), 2);
        // Entry 0 is a null pointer kept as the empty material. Real materials start at 1, so code
        // that goes through the list must skip or test the first. numMateriali counts it too,
        // hence 2 with one real material.
        QVERIFY(!w->materiale.first());
        QCOMPARE(w->materialeAttuale, w->materiale.at(1));
        QCOMPARE(w->materialeAttuale->nomeMateriale, QStringLiteral("Materiale base"));
        QCOMPARE(w->numMateriali, 2);

        QCOMPARE(w->strato.size(), 1);
        QVERIFY(w->stratigrafia.isEmpty());
        // The whole list is compared: the missing stratigraphies are reported, and no other
        // missing file may give a message.
        QCOMPARE(prompter.messaggi, QStringList{QStringLiteral("Nessuna stratigrafia caricata!")});
        QCOMPARE(w->listaCategorie, QVector<QString>{QStringLiteral("absent")});
        QCOMPARE(w->listaInsieme, QVector<QString>{QStringLiteral("absent")});
        QCOMPARE(w->angoliPreferiti, (QVector<qreal>{0, 30, 45, 60}));
        QCOMPARE(w->classiIfc.size(), 25);
        QCOMPARE(w->classiIfc.last(), QStringLiteral("IfcWall"));

        // The built-in fills: the diagonal ones ("90" runs at -90) and two gradients.
        QCOMPARE(w->diagonaleFill.size(), 4);
        QCOMPARE(w->diagonaleFill.at(3)->nomeFill(), QStringLiteral("90"));
        QCOMPARE(w->diagonaleFill.at(3)->diag.first()->angolo, -90.0);
        QCOMPARE(w->diagonaleFill.at(3)->diag.first()->passo, 0.3);
        QCOMPARE(w->gradienteFill.size(), 2);
        QCOMPARE(w->gradienteFill.at(1)->color.at(1), QColor(Qt::blue));
        QVERIFY(!w->bitmapFill.isEmpty());
        QCOMPARE(w->hatchFill.size(), 11);
        QCOMPARE(w->hatchFill.first()->nomeFill(), QStringLiteral("Ansi31"));
        QCOMPARE(w->hatchFill.at(8)->nomeFill(), QStringLiteral("Ansi31ANGLE"));
        QCOMPARE(w->hatchFill.at(8)->scale, 10.0);
        QCOMPARE(w->hatchFill.last()->nomeFill(), QStringLiteral("AnsiAR_B816C"));
        QCOMPARE(w->hatchFill.last()->numTotLine, 4);
        // The offset must stay negative: in a dash pattern the sign tells a gap from a stroke.
        QCOMPARE(w->hatchFill.last()->arrDash.at(2).dash[0], -212.725);

        QCOMPARE(w->FormatArea().numeroDecimali(), 2);
        QCOMPARE(w->FormatAngle().numeroDecimali(), 4);
        QVERIFY(!w->m_esisteDefault);
        QCOMPARE(w->fileVersion(), w->getCurrentVersion());
        // svuotaCartelle recreates only the two root folders, so a language folder found here was
        // made by the start.
        QVERIFY(QFileInfo(cartellaUtente() + QLatin1Char('/') + w->LINGUAGGIO_SAVE).isDir());
    }

    // The places for the sun: latitudes listed as degrees.minutes are decimal degrees.
    void latitudiniInGradiDecimali_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<double>("latitudine");
        // Minutes have to move away from zero: 34 degrees 36 minutes south is -(34 + 36 / 60) =
        // -34.6. Adding them to the signed degrees would give -33.4.
        QTest::newRow("south") << 0 << QStringLiteral("Buenos Aires") << -34.6;
        // 51 degrees 30 minutes: 30 / 60 = 0.5, so 51.5 and not 51.3.
        QTest::newRow("thirty minutes") << 3 << QStringLiteral("Londra") << 51.5;
        QTest::newRow("near the equator") << 4 << QStringLiteral("Kinshasa") << -4.3;
        QTest::newRow("last") << 13 << QStringLiteral("Washington") << 38.9;
    }
    void latitudiniInGradiDecimali()
    {
        QFETCH(int, indice);
        QFETCH(QString, nome);
        QFETCH(double, latitudine);
        const auto w = avvia();
        QCOMPARE(w->localitaLatitudine.size(), 14);
        QCOMPARE(w->localitaLatitudine.at(indice)->Localita, nome);
        // The conversion goes through a division, so the result is compared within a tolerance and
        // not bit by bit.
        QVERIFY(qAbs(w->localitaLatitudine.at(indice)->latititudine - latitudine) < 1e-9);
    }

    // Each file as its writer leaves it, and read back at the next start: the window
    // that read it writes the same bytes again.
    void fileScrittiRiletti_data()
    {
        // The row carries an index into elencoFile, and the entry with its functions is looked up
        // in the test.
        QTest::addColumn<int>("voce");
        for (int i = 0; i < elencoFile().size(); ++i)
            QTest::newRow(elencoFile().at(i).nome) << i;
    }
    void fileScrittiRiletti()
    {
        QFETCH(int, voce);
        const FileImpostazioni& f = elencoFile().at(voce);
        QByteArray attesi;
        {
            // The first window lives only in this block. It is gone before the file is read and
            // before the second start, so the two windows can share nothing but the file.
            const auto sorgente = avvia();
            f.prepara(*sorgente);
            QVERIFY(f.scrivi(*sorgente));
            // Taken after the writing, so it reflects any change the writer itself made to the
            // window.
            attesi = f.attesi(*sorgente);
        }
        const QByteArray scritti = leggiFile(f.percorso());
        CONFRONTA_BYTES(scritti, attesi);

        // What the start read comes from the file, not from the process.
        resetGlobalVR();
        // The folders are not emptied in between: this start has to find the file just written.
        const auto riletta = avvia();
        // Entries with their own check end here, as writing them again would not prove that they
        // were read properly.
        if (f.riletto) {
            QVERIFY(f.riletto(*riletta));
            return;
        }
        // Overwrites the same file, while the first contents stay in memory. Equal bytes mean that
        // every stored field was read and written back unchanged.
        QVERIFY(f.scrivi(*riletta));
        CONFRONTA_BYTES(leggiFile(f.percorso()), scritti);
    }

    // A file that opens but cannot be read is set aside, an earlier set-aside copy is
    // kept, the built-in values stand and the start goes on.
    void fileDanneggiato_data()
    {
        // The path is relative to the user's folder. Files that depend on the language carry the
        // language folder in front.
        QTest::addColumn<QString>("relativo");
        QTest::addColumn<Verifica>("predefinito");
        const QString l = lingua();
        QTest::newRow("colours") << l + QStringLiteral(COLOR_SAVE)
                                 << Verifica([](MainWindow& w) { return w.coloriPreferiti.size() == 13; });
        QTest::newRow("thicknesses") << QStringLiteral(SPESSORI_SAVE) << Verifica([](MainWindow& w) {
            return w.m_listSpessorePenne.size() == 10;
        });
        // One decimal and "cm" are what the window has when no units file could be read.
        QTest::newRow("units") << QStringLiteral(UNIT_SAVE) << Verifica([](MainWindow& w) {
            return w.FormatLunghezza().numeroDecimali() == 1 && w.nomeUMlineare == QStringLiteral("cm");
        });
        QTest::newRow("sun") << QStringLiteral(SUNLIGHT_SAVE) << Verifica([](MainWindow& w) {
            return w.localitaLatitudine.size() == 14;
        });
        // Checks a value of the whole process. It holds because init resets the parameters before
        // each row.
        QTest::newRow("hidden-line") << QStringLiteral(VECTORIAL_SAVE)
                                     << Verifica([](MainWindow&) { return getAreaMinima() == 0.5; });
        QTest::newRow("layers") << l + QStringLiteral(STRATI_SAVE)
                                << Verifica([](MainWindow& w) { return w.strato.size() == 1; });
        QTest::newRow("stratigraphies") << l + QStringLiteral(STRATIGRAFIE_SAVE)
                                        << Verifica([](MainWindow& w) { return w.stratigrafia.isEmpty(); });
        QTest::newRow("recent") << QStringLiteral(RECENT_SAVE)
                                << Verifica([](MainWindow& w) { return w.listaFileRecenti.isEmpty(); });
        // Unlike a first start, the flag is expected true: the file was there, although it could
        // not be read. The panel position stays at its built-in 0.
        QTest::newRow("defaults") << QStringLiteral(DEFAULT_SAVE) << Verifica([](MainWindow& w) {
            return w.m_esisteDefault && w.posizionePannelloElementi == 0;
        });
        QTest::newRow("fills") << l + QStringLiteral(FILLS_SAVE) << Verifica([](MainWindow& w) {
            return w.diagonaleFill.size() == 4 && !w.bitmapFill.isEmpty();
        });
        // The empty entry 0 and the base material: the two entries of a first start.
        QTest::newRow("materials") << l + QStringLiteral(MATERIALS_SAVE) << Verifica([](MainWindow& w) {
            return w.materiale.size() == 2 && w.materialeAttuale->nomeMateriale == QStringLiteral("Materiale base");
        });
    }
    void fileDanneggiato()
    {
        QFETCH(QString, relativo);
        QFETCH(Verifica, predefinito);
        const QString percorso = cartellaUtente() + QLatin1Char('/') + relativo;
        // The readers begin differently. One that expects a count first meets 123, one that
        // expects a format first then meets 2147483647 as the count, and just two more bytes
        // follow. A reader must notice the end of the data and not loop or reserve memory for the
        // promised entries.
        const QString accantonato = percorso + QStringLiteral(".damaged");
        // A format or count that promises far more than follows.
        const QByteArray danneggiato = conVersione([](QDataStream& s) { s << qint32(123) << qint32(0x7FFFFFFF) << qint16(7); });
        const QByteArray precedente = QByteArrayLiteral("an earlier damaged copy");
        // The usual name for a damaged file is already taken, so the start has to choose another.
        scriviFile(accantonato, precedente);
        scriviFile(percorso, danneggiato);

        PrompterRegistra prompter;
        const auto w = avvia();
        // Ten floors show that the start went on to its end after the failed reading.
        QCOMPARE(w->mainHdl.size(), 10);
        QVERIFY(predefinito(*w));
        // The file is moved, not copied, so the next start will not meet it again.
        QVERIFY(!QFile::exists(percorso));
        QCOMPARE(leggiFile(accantonato), precedente);
        // The next free name adds 1 directly after the suffix, giving ".damaged1", and the
        // contents arrive unchanged.
        QCOMPARE(leggiFile(accantonato + QLatin1Char('1')), danneggiato);
    }

    // Where each reader looks: the user's language folder, the user's folder, and only
    // then the program's language folder (never the program's own root).
    void cercaColori_data()
    {
        // Each row fills a single folder. The rows show where the reader looks, not which folder
        // wins when several hold the file.
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<bool>("trovato");
        QTest::newRow("user language folder") << cartellaUtente() + QLatin1Char('/') + lingua() << true;
        QTest::newRow("user folder") << cartellaUtente() << true;
        QTest::newRow("program language folder") << cartellaProgramma::percorso() + QLatin1Char('/') + lingua() << true;
        QTest::newRow("program folder") << cartellaProgramma::percorso() << false;
    }
    void cercaColori()
    {
        QFETCH(QString, cartella);
        QFETCH(bool, trovato);
        // The language folder already ends with a slash, so those rows get two in a row, which the
        // file system reads as one.
        scriviFile(cartella + QStringLiteral("/" COLOR_SAVE), conVersione([](QDataStream& s) {
                       s << qint32(2) << QStringLiteral("Mattone") << QColor(150, 60, 40) << QStringLiteral("Cielo")
                         << QColor(120, 180, 250);
                   }));
        const auto w = avvia();
        if (trovato) {
            QCOMPARE(w->nomiColoriPreferiti, (QVector<QString>{QStringLiteral("Mattone"), QStringLiteral("Cielo")}));
            QCOMPARE(w->coloriPreferiti.at(1), QColor(120, 180, 250));
        } else {
            // The thirteen built-in colours of a first start: the file was not found.
            QCOMPARE(w->coloriPreferiti.size(), 13);
        }
    }

    // Whether a fills file starts with its series is read from its bytes: its date
    // decides only when they could be either.
    void riempimentiDalContenuto_data()
    {
        // Both layouts are tried with both dates, so a reader that decided by the date alone would
        // fail in at least one row.
        QTest::addColumn<bool>("conSerie");
        QTest::addColumn<int>("anno");
        QTest::newRow("series, modified in 2021") << true << 2021;
        QTest::newRow("series, modified in 2024") << true << 2024;
        QTest::newRow("no series, modified in 2021") << false << 2021;
        QTest::newRow("no series, modified in 2024") << false << 2024;
    }
    void riempimentiDalContenuto()
    {
        QFETCH(bool, conSerie);
        QFETCH(int, anno);
        QByteArray contenuto;
        {
            // Built without initGlobal: this window is needed just to hold the two fills and write
            // them.
            MainWindow sorgente;
            auto* fill = new CTipoFillBitmap(&sorgente);
            fill->setNomeFill(QStringLiteral("Sabbia"));
            fill->setFillBrush(QBrush(Qt::black, Qt::Dense5Pattern));
            // The lists are replaced, not extended, so the file holds one bitmap and one diagonal
            // fill, with names that are not built in.
            sorgente.bitmapFill = {fill};
            auto* diagonale = new CTipoDiagonaleFill(&sorgente);
            diagonale->setNomeFill(QStringLiteral("Cotto"));
            diagonale->diag = {new CTipoTratteggioDiagonale(&sorgente)};
            sorgente.diagonaleFill = {diagonale};
            contenuto = conVersione([&](QDataStream& s) {
                // The one difference between the two layouts is this value in front; what follows
                // is identical.
                if (conSerie)
                    s << serieDocumento;
                sorgente.fillsSerialize(s);
            });
        }
        const QString percorso = cartellaUtente() + QLatin1Char('/') + lingua() + QStringLiteral(FILLS_SAVE);
        scriviFile(percorso, contenuto);
        {
            QFile file(percorso);
            // setFileTime needs an open file. ReadWrite leaves the contents alone, where WriteOnly
            // would truncate them. This comes after scriviFile because writing would set the
            // modification time again.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(anno, 6, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
        }
        PrompterRegistra prompter;
        const auto w = avvia();
        QCOMPARE(w->bitmapFill.size(), 1);
        QCOMPARE(w->bitmapFill.first()->nomeFill(), QStringLiteral("Sabbia"));
        // One, not five: the fills read from the file take the place of the four built-in diagonal
        // ones.
        QCOMPARE(w->diagonaleFill.size(), 1);
        QCOMPARE(w->diagonaleFill.first()->nomeFill(), QStringLiteral("Cotto"));
        // Still under its own name, so it was not set aside as damaged.
        QVERIFY(QFile::exists(percorso));
        // Looks just for messages about fills, because others, such as the one on missing
        // stratigraphies, are normal in this start.
        QVERIFY(prompter.messaggi.filter(QStringLiteral("riempimenti")).isEmpty());
    }

    // Old material files bring the advanced materials from beside the program; the
    // current material is the first real one.
    void materiali_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("attesi");
        // The advanced materials file is present in this row as well, but a file in the current
        // format must not bring it in.
        QTest::newRow("current format") << QStringLiteral(MATERIALS_SAVE) << QStringList{QStringLiteral("Pietra")};
        QTest::newRow("old format") << QStringLiteral(OLD_MATERIALS_SAVE)
                                    << QStringList{QStringLiteral("Pietra"), QStringLiteral("Acciaio")};
    }
    void materiali()
    {
        QFETCH(QString, nome);
        QFETCH(QStringList, attesi);
        MainWindow costruttore;
        // Both materials are local objects declared after the window they are built on, so they
        // are destroyed before it.
        CTipoMateriale pietra(&costruttore);
        pietra.nomeMateriale = QStringLiteral("Pietra");
        CTipoMateriale acciaio(&costruttore);
        acciaio.nomeMateriale = QStringLiteral("Acciaio");
        // The count includes the empty entry 0.
        scriviFile(cartellaUtente() + QLatin1Char('/') + lingua() + nome,
                   conVersione([&](QDataStream& s) { s << qint32(2) << pietra; }));
        // Written for both rows, in the program's folder and not the user's. Here the count of 1
        // covers the real material alone, with no empty entry and nothing ahead of it.
        scriviFile(cartellaProgramma::percorso() + QLatin1Char('/') + lingua() + QStringLiteral(ADVANCED_MATERIALS),
                   senzaVersione([&](QDataStream& s) {
                       s << qint32(1);
                       acciaio.serialize(s);
                   }));
        const auto w = avvia();
        QStringList nomi;
        // Starts from 1 because entry 0 is null and reading its name would crash.
        for (int i = 1; i < w->materiale.size(); ++i)
            nomi << w->materiale.at(i)->nomeMateriale;
        QCOMPARE(nomi, attesi);
        QVERIFY(!w->materiale.first());
        QCOMPARE(w->materialeAttuale, w->materiale.at(1));
    }

    // The working environment read at start puts the drawing left of the side panel
    // when the user chose so.
    void pannelloDaiDefault()
    {
        {
            // The writing window is destroyed at the end of the block, so the position checked
            // below comes from the file.
            const auto sorgente = avvia();
            sorgente->posizionePannelloElementi = 1;
            QVERIFY(fileImpostazioni::scrivi(cartellaUtente() + QStringLiteral("/" DEFAULT_SAVE),
                                             [&](QDataStream& s) { sorgente->serializeDefault(s); }));
        }
        const auto w = avvia();
        QVERIFY(w->m_esisteDefault);
        QCOMPARE(w->posizionePannelloElementi, 1);
        // Skips just the checks on the layout: the two values read from the file have been
        // verified by now.
        if (!w->ui || !w->ui->splitter)
            QSKIP("the form has no main splitter");
        // QCOMPARE wants both sides of the same type, and widget() returns a QWidget pointer,
        // hence the cast. Index 0 is the left side of a horizontal splitter.
        QCOMPARE(w->ui->splitter->widget(0), static_cast<QWidget*>(w->ui->graphicsViewPrincipale));
        QCOMPARE(w->ui->splitter->widget(1), w->ui->parametri);
    }

    // The floors menu: the button shows the floor's number and the status bar its name.
    void sceltaPiano()
    {
        const auto w = avvia();
        // The argument counts from 0, while the button and the names count from 1: 3 gives "4" and
        // "Piano 4".
        w->chooseLayer(3);
        QCOMPARE(w->pnAtt, 3);
        QCOMPARE(w->currentLayer(), w->mainHdl.at(3));
        QCOMPARE(w->currentLayerLabel->text(), QStringLiteral("Piano 4"));
        if (w->ui && w->ui->toolButton_pnAtt)
            QCOMPARE(w->ui->toolButton_pnAtt->text(), QStringLiteral("4"));
        // A floor that is not there changes nothing.
        w->chooseLayer(10);
        QCOMPARE(w->pnAtt, 3);
        // takeAt removes the floor from the list without deleting it. The pointer stays valid for
        // the lookup, which must answer -1, and the test then has to delete the floor itself.
        CTipoLucRec* tolto = w->mainHdl.takeAt(5);
        QCOMPARE(w->indexLayer(tolto), -1);
        delete tolto;
    }
};

TAVEM_TEST(TestImpostazioni)

} // namespace
} // namespace tst_impostazioni

#include "tst_impostazioni.moc"
