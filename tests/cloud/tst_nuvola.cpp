// The cloud element: its defaults and measures, the transforms of its points, the group
// thinning, and its record in a document with the group files written beside it and
// read back, missing, misnamed or unwritable.
#include "commands/changetransform.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "document/cserialize.h"
#include "exchange/dialogs/dialogsceltarisoluzione.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QDir>
#include <QUndoStack>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <cstring>
#include <vector>

namespace tst_nuvola {
using namespace tavemtest;
namespace {

// A group of the given points, each with its colour word, named `nome`.
OViSEPointcloud* gruppo(const std::vector<float>& punti, const QString& nome = QStringLiteral("g"))
{
    // The caller owns the result: the tests either wrap it in a unique_ptr or hand it to a cloud
    // with aggiungiGruppo.
    auto* g = new OViSEPointcloud(nullptr);
    const quint64 n = punti.size() / 3;
    // Room must be allocated before the copy below, which writes straight into the group's buffer.
    // The vector's length has to be a multiple of three, because all of it is copied into space
    // for n points.
    g->allocaPunti(n);
    std::memcpy(g->getPoints(), punti.data(), punti.size() * sizeof(float));
    // The low bits carry the point's index, so every point of a group has a different colour word.
    for (quint64 i = 0; i < n; ++i)
        g->getColours()[i] = 0xFF000000u + quint32(i);
    g->setNumPoints(n);
    g->setName(nome);
    return g;
}

// Returns a copy, three floats per point, so a snapshot taken before a transform keeps its old
// values for the comparison afterwards.
std::vector<float> punti(const OViSEPointcloud& g)
{
    return std::vector<float>(g.getPoints(), g.getPoints() + g.pointCount() * 3);
}

// Answers the search for a missing group file as the test says, counting the questions.
class PrompterNuvole : public PrompterRegistra
{
public:
    // The question is recorded before it is answered, so a test can check how many were asked. The
    // default answer is No.
    bool questionYesDefault(const QString& text, const QString&) override
    {
        domande << text;
        return cerca;
    }
    // An empty path stands for a search the user cancelled.
    QString openFileName(const QString&, const QString&, const QString&) override { return trovato; }
    bool cerca = false;
    QString trovato;
};

class FinestraNuvole : public FinestraDocumento
{
public:
    // Puts a ready cloud on the given floor, with its groups named "gruppo 1", "gruppo 2" and so
    // on in list order. The point count is a separate value that has to be set after the groups
    // are added: groups of 2 and 1 points give 3.
    CTipoCloudRec* nuvola(CTipoLucRec* piano, const QList<std::vector<float>>& gruppi)
    {
        auto* cloud = new CTipoCloudRec(piano, this);
        int i = 0;
        for (const auto& p : gruppi)
            cloud->aggiungiGruppo(gruppo(p, QStringLiteral("gruppo %1").arg(++i)));
        cloud->setNumeroDiPunti(int(cloud->numeroTotalePunti()));
        cloud->setRect(QRectF(0, 0, 100, 50));
        cloud->aggiornaPos();
        return cloud;
    }
    // The scene lists its items topmost first; prepending turns the result round to bottom first.
    // Items of other types fail the cast and are skipped.
    QList<CTipoCloudRec*> nuvole()
    {
        QList<CTipoCloudRec*> trovate;
        for (QGraphicsItem* item : getScene()->items()) {
            if (auto* c = dynamic_cast<CTipoCloudRec*>(item))
                trovate.prepend(c);
        }
        return trovate;
    }
};

// The two groups differ in size and values, so a lost or swapped group shows up in a comparison.
const std::vector<float> kPrimo = {1, 2, 3, 4, 5, 6};
const std::vector<float> kSecondo = {-10, 0, 7};

class TestNuvola : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The counter belongs to the class and
    // outlives the windows, and it goes into the group file names, so names such as plan_1_1.cldc
    // can be expected only from a known start.
    void init() { CTipoCloudRec::azzeraContatoreSalvataggio(); }

    void newCloudHasItsDefaults()
    {
        CTipoCloudRec cloud(nullptr);
        // QGraphicsItem::UserType is 65536, so this is UserType + 30.
        QCOMPARE(cloud.type(), 65566);
        QCOMPARE(cloud.distanzaMax(), 50.0);
        QCOMPARE(cloud.distanzaMin(), 2.0);
        QCOMPARE(cloud.spessoreSez(), 5.0);
        QCOMPARE(cloud.zSez(), 0.0);
        QCOMPARE(cloud.rotazioneX() + cloud.rotazioneY() + cloud.rotazioneZ(), 0.0);
        QVERIFY(cloud.pointClouds().isEmpty());
        // The outputs start at 1 so that values left untouched would be noticed: a cloud without
        // points must write zeros.
        float x = 1, y = 1, z = 1;
        cloud.baricentro(x, y, z);
        QCOMPARE(x + y + z, 0.0f);
    }

    // Transforms move the active points only; the centre follows.
    void transformsMoveActivePointsOnly()
    {
        CTipoCloudRec cloud(nullptr);
        cloud.aggiungiGruppo(gruppo({0, 0, 0, 10, 0, 0}));
        // Clearing a point's flag makes it inactive without removing it. The second point, at (10,
        // 0, 0), must stay there through all the transforms below.
        cloud.pointClouds().first()->pointFlags().clear(1);
        // The two arguments are the plan's directions, which are x and z of the points; the height
        // y does not change.
        cloud.trasla(10, 20);
        QCOMPARE(punti(*cloud.pointClouds().first()), (std::vector<float>{10, 0, 20, 10, 0, 0}));
        float cx, cy, cz;
        cloud.centro(cx, cy, cz);
        QCOMPARE(cx, 10.0f);
        QCOMPARE(cz, 20.0f);

        OViSEPointcloud* g = cloud.pointClouds().first();
        // A factor this close to 1 counts as no change. The comparison is exact, so even a tiny
        // move of z = 20 would show.
        g->scala(Ogre::Vector3(0, 0, 0), 1, 1, 1.000001f);
        QCOMPARE(punti(*g), (std::vector<float>{10, 0, 20, 10, 0, 0}));
        // Scaling works from the given centre: 5 + (10 - 5) * 2 = 15. The inactive point would
        // land on 15 as well, but stays at 10.
        g->scala(Ogre::Vector3(5, 0, 0), 2, 1, 1);
        QCOMPARE(punti(*g), (std::vector<float>{15, 0, 20, 10, 0, 0}));
        // A shift of a millionth is ignored in the same way.
        g->trasla(0.000001f, 0, 0, true);
        QCOMPARE(punti(*g), (std::vector<float>{15, 0, 20, 10, 0, 0}));
        // A quarter turn about the vertical through (15, 0, 0): x and z swap roles.
        g->ruota(Ogre::Vector3(15, 0, 0), 0, 90, 0);
        // The active point (15, 0, 20) lies 20 from the axis along z; after the turn it lies 20
        // along x, so x = 15 + 20 = 35 and z = 0. The sine and cosine are rounded, hence the
        // tolerance.
        QVERIFY(std::abs(g->getPoints()[0] - 35) < 1e-3f);
        QVERIFY(std::abs(g->getPoints()[2]) < 1e-3f);

        // The centroid divides by the count set here, which therefore has to be set first. Only
        // the active point is summed, while the divisor is 2: 35 / 2 = 17.5.
        cloud.setNumeroDiPunti(2);
        float x, y, z;
        cloud.baricentro(x, y, z);
        QVERIFY(std::abs(x - 35.0f / 2) < 1e-3f);
    }

    void boxesAndSpacing()
    {
        CTipoCloudRec cloud(nullptr);
        // Without points the box comes back inverted, its minimum above its maximum, which is how
        // a caller can tell that it is empty.
        const Ogre::AxisAlignedBox vuoto = cloud.calcolaBoundingBox();
        QVERIFY(vuoto.getMinimum().x > vuoto.getMaximum().x);
        cloud.aggiungiGruppo(gruppo({0, 0, 0, 100, 200, 300}));
        cloud.aggiungiGruppo(gruppo({-5, 1, 1}));
        // With its only point inactive, the second group still counts in the full box, which
        // reaches x = -5, and in the total of 3 points, but not in the box of the active points.
        cloud.pointClouds().last()->pointFlags().clear(0);
        QCOMPARE(cloud.calcolaBoundingBox().getMinimum(), Ogre::Vector3(-5, 0, 0));
        QCOMPARE(cloud.boundingBoxAttivi().getMinimum(), Ogre::Vector3(0, 0, 0));
        QCOMPARE(cloud.numeroTotalePunti(), quint64(3));
        // The distances depend on the bounding volume and the point count, so both are set before
        // the calculation. A cube of side 100 with 1000 points gives 80 and 5 in place of the
        // defaults 50 and 2.
        cloud.setBoundingVolume(Ogre::AxisAlignedBox(0, 0, 0, 100, 100, 100));
        cloud.setNumeroDiPunti(1000);
        cloud.calcolaDistanze();
        QCOMPARE(cloud.distanzaMax(), 80.0);
        QCOMPARE(cloud.distanzaMin(), 5.0);
    }

    // The column mostrati is the value riduciPunti returns, while attivi holds the flags it leaves
    // on the points. The two can differ, as the second row shows.
    void thinningKeepsOneRepresentativePerCell_data()
    {
        QTest::addColumn<double>("cella");
        QTest::addColumn<std::vector<float>>("ingresso");
        QTest::addColumn<quint64>("mostrati");
        QTest::addColumn<QList<bool>>("attivi");
        QTest::newRow("two points 5 apart in one cell") << 10.0 << std::vector<float>{1, 1, 1, 6, 1, 1} << quint64(1)
                                                        << QList<bool>{true, false};
        // The points are about 31 apart, along the diagonal of a cell of side 20. Both stay
        // active, yet the result is 1, so with a positive cell size the return value is not the
        // number of active points.
        QTest::newRow("far apart in one cell both stay")
            << 20.0 << std::vector<float>{1, 1, 1, 19, 19, 19} << quint64(1) << QList<bool>{true, true};
        QTest::newRow("two cells") << 10.0 << std::vector<float>{1, 1, 1, 15, 1, 1} << quint64(2)
                                   << QList<bool>{true, true};
        // A cell size of zero or less switches the thinning off: even two coincident points stay,
        // and the result is the number of points.
        QTest::newRow("no cell keeps every point") << 0.0 << std::vector<float>{1, 1, 1, 1, 1, 1} << quint64(2)
                                                   << QList<bool>{true, true};
        QTest::newRow("negative cell keeps every point")
            << -1.0 << std::vector<float>{1, 1, 1, 1, 1, 1} << quint64(2) << QList<bool>{true, true};
    }
    void thinningKeepsOneRepresentativePerCell()
    {
        QFETCH(double, cella);
        QFETCH(std::vector<float>, ingresso);
        QFETCH(quint64, mostrati);
        QFETCH(QList<bool>, attivi);
        // The group never joins a cloud, so the test has to delete it itself.
        std::unique_ptr<OViSEPointcloud> g(gruppo(ingresso));
        QCOMPARE(g->riduciPunti(cella, {}, false), mostrati);
        // Thinning only clears flags, so the points keep their indexes and each flag can be
        // checked against its input point.
        for (int i = 0; i < attivi.size(); ++i)
            QCOMPARE(g->pointFlags().test(i), attivi.at(i));
    }

    // Points 1 cm apart along a line in cells of 2: one point of each cell stays.
    void thinningAlongALine()
    {
        std::vector<float> linea;
        // The x values run from 0.5 to 8.5. Cells of 2 take them in pairs, with the ninth alone: 4
        // + 1 = 5 survivors.
        for (int i = 0; i < 9; ++i)
            linea.insert(linea.end(), {float(i) + 0.5f, 0.5f, 0.5f});
        std::unique_ptr<OViSEPointcloud> g(gruppo(linea));
        g->riduciPunti(2, {}, false);
        // compatta() removes the inactive points for good; before it, pointCount() would still
        // include them.
        g->compatta();
        QCOMPARE(g->pointCount(), quint64(5));
    }

    // A document "plan" with a cloud of two groups writes plan_1_1.cldc and plan_2_1.cldc
    // beside it and reads back the same points, angles and reference height.
    void documentKeepsItsGroupFilesBesideIt()
    {
        // The prompter is never passed to the window: constructing it is enough to receive the
        // questions and messages, so it has to exist before the save and the load.
        PrompterNuvole prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("plan.tvmc"));
        {
            // This window is destroyed before the file is read, so the points found later can have
            // come only from the disk.
            FinestraNuvole win;
            CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Uno"));
            CTipoCloudRec* cloud = win.nuvola(piano, {kPrimo, kSecondo});
            // The four values all differ, so two fields exchanged between writing and reading
            // would be caught.
            cloud->setRotazioneX(10);
            cloud->setRotazioneZ(30);
            cloud->setQuotaRIferimento(120);
            cloud->setZSez(44);
            QVERIFY(CSerialize::saveGraphics(percorso, &win));
        }
        // After the document's name comes the group's number, then the cloud's number within the
        // save.
        QVERIFY(QFileInfo::exists(cartella.filePath(QStringLiteral("plan_1_1.cldc"))));
        QVERIFY(QFileInfo::exists(cartella.filePath(QStringLiteral("plan_2_1.cldc"))));

        FinestraNuvole letta;
        QVERIFY(letta.loadFile(percorso));
        // An empty list proves that both group files were found without asking; otherwise the
        // failure prints what was said.
        QVERIFY2(prompter.messaggi.isEmpty(), qPrintable(prompter.messaggi.join('\n')));
        const QList<CTipoCloudRec*> nuvole = letta.nuvole();
        QCOMPARE(nuvole.size(), 1);
        CTipoCloudRec* cloud = nuvole.first();
        QCOMPARE(cloud->pointClouds().size(), 2);
        QCOMPARE(punti(*cloud->pointClouds().at(0)), kPrimo);
        QCOMPARE(punti(*cloud->pointClouds().at(1)), kSecondo);
        QCOMPARE(cloud->pointClouds().at(1)->name(), QStringLiteral("gruppo 2"));
        // A group read from disk must point back to the cloud that holds it, as this link is not
        // part of its points.
        QCOMPARE(cloud->pointClouds().at(1)->layerCloud(), cloud);
        QCOMPARE(cloud->rotazioneX(), 10.0);
        QCOMPARE(cloud->rotazioneZ(), 30.0);
        QCOMPARE(cloud->quotaRIferimento(), 120.0);
        QCOMPARE(cloud->zSez(), 44.0);
        QCOMPARE(cloud->numeroDiPunti(), 3);
        // The centre is the rectangle's, whatever was stored.
        float x, y, z;
        // The plan's x and y are the cloud's x and z, so the centre's height y is 0.
        cloud->centro(x, y, z);
        const QPointF c = cloud->mapToScene(cloud->rect().center());
        QCOMPARE(QPointF(x, z), c);
        QCOMPARE(y, 0.0f);
    }

    // Clouds of one save get successive numbers, which come round again at the next save.
    void saveCounterNumbersTheClouds()
    {
        PrompterNuvole prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("d.tvmc"));
        FinestraNuvole win;
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Uno"));
        win.nuvola(piano, {kPrimo});
        win.nuvola(piano, {kSecondo});
        // The second round would leave d_1_3.cldc and d_1_4.cldc beside the first two if the
        // numbering ran on. Getting the same two names shows that a repeated save replaces its own
        // files.
        for (int volta = 0; volta < 2; ++volta) {
            QVERIFY(CSerialize::saveGraphics(percorso, &win));
            QCOMPARE(QDir(cartella.path()).entryList({QStringLiteral("*.cldc")}, QDir::Files),
                     (QStringList{QStringLiteral("d_1_1.cldc"), QStringLiteral("d_1_2.cldc")}));
        }
    }

    // A missing group asks where to look; No, a cancelled search, or a stored name that
    // leads out of the document's folder lose that group only.
    void missingGroupLosesOnlyItself_data()
    {
        // The column gruppi is the number of groups left after loading: 2 if the missing one is
        // recovered, 1 if it is lost.
        QTest::addColumn<QString>("nomeSostituito");
        QTest::addColumn<bool>("cerca");
        QTest::addColumn<bool>("trovato");
        QTest::addColumn<int>("gruppi");
        QTest::newRow("missing, no") << QString() << false << false << 1;
        QTest::newRow("missing, search cancelled") << QString() << true << false << 1;
        QTest::newRow("missing, found elsewhere") << QString() << true << true << 2;
        // The replacement has ten characters, like x_1_1.cldc, as the patching below requires.
        QTest::newRow("folder part") << QStringLiteral("a/x_1.cldc") << false << false << 1;
    }
    void missingGroupLosesOnlyItself()
    {
        QFETCH(QString, nomeSostituito);
        QFETCH(bool, cerca);
        QFETCH(bool, trovato);
        QFETCH(int, gruppi);
        PrompterNuvole prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("x.tvmc"));
        {
            FinestraNuvole win;
            win.nuvola(win.nuovoPiano(QStringLiteral("Uno")), {kPrimo, kSecondo});
            QVERIFY(CSerialize::saveGraphics(percorso, &win));
        }
        const QString primo = cartella.filePath(QStringLiteral("x_1_1.cldc"));
        const QString altrove = cartella.filePath(QStringLiteral("altrove.cldc"));
        // Renamed instead of deleted, so that the row "found elsewhere" has a valid file to offer.
        QVERIFY(QFile::rename(primo, altrove));
        if (!nomeSostituito.isEmpty()) {
            // Same length, so that the record's other bytes stay in place.
            QFile documento(percorso);
            QVERIFY(documento.open(QIODevice::ReadOnly));
            QByteArray bytes = documento.readAll();
            documento.close();
            const QString nome = QStringLiteral("x_1_1.cldc");
            // The document is searched for the name as UTF-16 in the machine's byte order, two
            // bytes per character: 20 bytes for these ten.
            const QByteArray vecchio(reinterpret_cast<const char*>(nome.utf16()), nome.size() * 2);
            const QString nuovo = nomeSostituito;
            QCOMPARE(nuovo.size(), nome.size());
            bytes.replace(vecchio, QByteArray(reinterpret_cast<const char*>(nuovo.utf16()), nuovo.size() * 2));
            QVERIFY(documento.open(QIODevice::WriteOnly | QIODevice::Truncate));
            documento.write(bytes);
            documento.close();
            // A file the folder part would reach: it must not be read.
            QVERIFY(QDir(cartella.path()).mkpath(QFileInfo(nomeSostituito).path()));
            // The copy is a valid group file, so if the group is still lost the cause is the
            // folder in its name and not a missing or damaged file.
            QVERIFY(QFile::copy(altrove, cartella.filePath(nomeSostituito)));
        }
        prompter.cerca = cerca;
        prompter.trovato = trovato ? altrove : QString();
        FinestraNuvole letta;
        QVERIFY(letta.loadFile(percorso));
        // Just one question: the second group is in its place and loads without asking.
        QCOMPARE(prompter.domande.size(), 1);
        QCOMPARE(letta.nuvole().size(), 1);
        const CTipoCloudRec* cloud = letta.nuvole().first();
        QCOMPARE(cloud->pointClouds().size(), gruppi);
        // The second group is last in every row. If the first is recovered it takes its old place
        // in front; if it is lost the second is the only one left.
        QCOMPARE(punti(*cloud->pointClouds().last()), kSecondo);
    }

    // A group file that cannot be written fails the save with a clear message; the
    // document that was there stays.
    void unwritableGroupFileFailsTheSave()
    {
        PrompterNuvole prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("d.tvmc"));
        FinestraNuvole win;
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Uno"));
        // Saved while the floor has no cloud, which gives a complete document with no group files
        // to compare with later.
        QVERIFY(CSerialize::saveGraphics(percorso, &win));
        QFile prima(percorso);
        QVERIFY(prima.open(QIODevice::ReadOnly));
        const QByteArray buono = prima.readAll();
        prima.close();

        win.nuvola(piano, {kPrimo});
        // A folder where the group file should go: it cannot be replaced by a file.
        QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("d_1_1.cldc")));
        // This must come before the save that triggers the warning. QtTest also fails the test if
        // the announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("d_1_1.cldc")));
        QVERIFY(!CSerialize::saveGraphics(percorso, &win));
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY2(prompter.messaggi.first().contains(QStringLiteral("d_1_1.cldc")),
                 qPrintable(prompter.messaggi.first()));
        // The same QFile is opened again, so it reads what is on disk now: the failed save must
        // not have changed a byte.
        QVERIFY(prima.open(QIODevice::ReadOnly));
        QCOMPARE(prima.readAll(), buono);
    }

    // Moving the cloud in the plan moves its points with it.
    void movingTheRectangleMovesThePoints()
    {
        FinestraNuvole win;
        CTipoCloudRec* cloud = win.nuvola(win.nuovoPiano(QStringLiteral("Uno")), {kPrimo});
        // The plan's x goes to the points' x and its y to their z, so (1, 2, 3) moves by (100,
        // -50) to (101, 2, -47). The height is untouched.
        cloud->setPos(cloud->pos() + QPointF(100, -50));
        QCOMPARE(punti(*cloud->pointClouds().first()), (std::vector<float>{101, 2, -47, 104, 5, -44}));
        float x, y, z;
        cloud->centro(x, y, z);
        QCOMPARE(QPointF(x, z), cloud->mapToScene(cloud->rect().center()));

        // The move by coordinates: one undo step, undone.
        auto* comando = new ChangeTransform(cloud, QStringLiteral("Trasla cloud"));
        comando->setTransform(QTransform().translate(-1, 4));
        // Pushing a command runs its redo() at once, so the points have moved by the next line.
        // The stack also takes ownership of the command.
        win.undoStack->push(comando);
        QCOMPARE(punti(*cloud->pointClouds().first()), (std::vector<float>{100, 2, -43, 103, 5, -40}));
        win.undoStack->undo();
        QCOMPARE(punti(*cloud->pointClouds().first()), (std::vector<float>{101, 2, -47, 104, 5, -44}));
        win.setWindowModified(false);
    }

    // The panel's rotation: one undo entry; undo and redo turn the points back and again.
    void rotationIsOneUndoStep()
    {
        FinestraNuvole win;
        CTipoCloudRec* cloud = win.nuvola(win.nuovoPiano(QStringLiteral("Uno")), {{100, 0, 0, 0, 0, 0}});
        // The turn is about the cloud's centre. Moving it to the origin makes the result easy to
        // predict: the first point circles at distance 100 and the second does not move.
        cloud->setCentro(0, 0, 0);
        const std::vector<float> prima = punti(*cloud->pointClouds().first());
        // Only the growth of the stack is checked, so entries left by the setup do not matter.
        const int voci = win.undoStack->count();
        // No cloud is selected here: the floor's only cloud is taken.
        QVERIFY(win.updateRotazioneCloud(90, CTipoCloudRec::kAsseZ));
        QCOMPARE(win.undoStack->count(), voci + 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Ruota cloud Z"));
        QCOMPARE(cloud->rotazioneZ(), 90.0);
        const std::vector<float> girati = punti(*cloud->pointClouds().first());
        // A quarter turn about the vertical through the origin: (100, 0) onto the plan's Y axis.
        QVERIFY(std::abs(girati[0]) < 1e-3f && std::abs(std::abs(girati[2]) - 100) < 1e-3f);
        QVERIFY(win.isWindowModified());
        win.undoStack->undo();
        QCOMPARE(cloud->rotazioneZ(), 0.0);
        const std::vector<float> tornati = punti(*cloud->pointClouds().first());
        // Undo turns the points back by calculation, so they return only to within rounding. Redo,
        // below, is compared exactly with the first turn.
        for (size_t i = 0; i < prima.size(); ++i)
            QVERIFY(std::abs(tornati[i] - prima[i]) < 1e-3f);
        win.undoStack->redo();
        QCOMPARE(punti(*cloud->pointClouds().first()), girati);
        // Two clouds and none selected: nothing to turn.
        win.nuvola(win.mainHdl.last(), {kSecondo});
        QVERIFY(!win.updateRotazioneCloud(10, CTipoCloudRec::kAsseX));
        win.setWindowModified(false);
    }

    void referenceHeightIsOneUndoStep()
    {
        FinestraNuvole win;
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Uno"));
        piano->setQuotaLuc(300);
        CTipoCloudRec* cloud = win.nuvola(piano, {kPrimo});
        // The floor itself is at 300, but the cloud must keep the 50 it was given, with no floor
        // height added or subtracted. Undo brings back the 0 it started with.
        QVERIFY(win.updateQuotaCloud(50));
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Quota riferimento cloud"));
        QCOMPARE(cloud->quotaRIferimento(), 50.0);
        win.undoStack->undo();
        QCOMPARE(cloud->quotaRIferimento(), 0.0);
        win.setWindowModified(false);
    }

    // The cloud tools need exactly one selected cloud.
    void cloudToolsNeedOneCloud_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::newRow("image") << "actionImmagine_da_Cloud";
    }
    void cloudToolsNeedOneCloud()
    {
        QFETCH(QString, azione);
        PrompterNuvole prompter;
        FinestraNuvole win;
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Uno"));
        CTipoCloudRec* a = win.nuvola(piano, {kPrimo});
        CTipoCloudRec* b = win.nuvola(piano, {kSecondo});
        // The action is looked up by its object name; a wrong name gives null, which the next line
        // catches before trigger() is called.
        QAction* comando = win.findChild<QAction*>(azione);
        QVERIFY(comando);
        const QString manca = QStringLiteral("Seleziona una nuvola di punti");
        // No selection and a selection of two must end in the same single message, so the messages
        // are cleared on each pass.
        for (const QList<CTipiElementi*>& selezione : {QList<CTipiElementi*>{}, QList<CTipiElementi*>{a, b}}) {
            win.m_list_currentSelection = selezione;
            prompter.messaggi.clear();
            comando->trigger();
            QCOMPARE(prompter.messaggi, QStringList{manca});
        }
        // One cloud: the command goes on and asks its question.
        win.m_list_currentSelection = {a};
        prompter.messaggi.clear();
        // This has to exist before trigger(), as it cancels the dialog that the command opens. One
        // answer counted and no message show that the command got past the selection check.
        const RispostaDialogo<DialogSceltaRisoluzione> annulla([](DialogSceltaRisoluzione* d) { d->reject(); });
        comando->trigger();
        QCOMPARE(annulla.risposte, 1);
        QVERIFY(prompter.messaggi.isEmpty());
        win.m_list_currentSelection.clear();
    }

    // The panel shows the one selected cloud, several, or the current floor's only one.
    void panelShowsWhichCloud()
    {
        FinestraNuvole win;
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Uno"));
        // With nothing selected the panel falls back on the current floor, so the floor has to be
        // made current first.
        win.pnAtt = int(win.mainHdl.indexOf(piano));
        CTipoCloudRec* a = win.nuvola(piano, {kPrimo});
        // Starting from -1 shows that the call really writes the number of selected clouds, which
        // is 0 here even though a cloud is returned.
        int selezionate = -1;
        QCOMPARE(CTipoCloudRec::cloudPannello(&win, selezionate), a);
        QCOMPARE(selezionate, 0);
        CTipoCloudRec* b = win.nuvola(piano, {kSecondo});
        // Two clouds on the floor and none selected leave the choice open, so the result is null.
        QCOMPARE(CTipoCloudRec::cloudPannello(&win, selezionate), nullptr);
        win.m_list_currentSelection = {b};
        // A single selected cloud wins, however many the floor has.
        QCOMPARE(CTipoCloudRec::cloudPannello(&win, selezionate), b);
        win.m_list_currentSelection = {a, b};
        QCOMPARE(CTipoCloudRec::cloudPannello(&win, selezionate), nullptr);
        // Null alone does not tell "several selected" from "none to show"; the count of 2 does.
        QCOMPARE(selezionate, 2);
        win.m_list_currentSelection.clear();
    }
};

TAVEM_TEST(TestNuvola)

} // namespace
} // namespace tst_nuvola

#include "tst_nuvola.moc"
