// The point-cloud import from the user's side: "Nuvola di Punti ..." with the files the
// chooser gives, the options dialog answered, then one selected cloud on the active
// floor with its page shown and its groups in 3D; what fails is told and skipped, and
// every way out leaves the window's updates on and no progress window behind.
#include "Dialog/dialogimportazionecloud.h"
#include "Dialog/dialogprogressbar.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "platform/las/lettorelas.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/letturapunti.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/scene.h"
#include "tests/cloud/filelasprova.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include <OgreEntity.h>
#include <OgreSubEntity.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <memory>
#include <vector>

namespace tst_importanuvole {
namespace {

using tavemtest::RispostaDialogo;
using tavemtest::azione;

// The user's side of the import: the files the chooser gives, the titles it was asked
// with; every message is kept.
class PrompterNuvole : public tavemtest::PrompterProva
{
public:
    QStringList openFileNames(QWidget*, const QString& caption, const QString&, const QString&) override
    {
        titoli << caption;
        return daAprire;
    }
    QStringList daAprire;
    QStringList titoli;
};

// A window with its 3D view in memory; the view goes before the window.
struct Finestra {
    tavemtest::FinestraProva<PrompterNuvole> f;
    std::unique_ptr<Vista3DInMemoria> vista;

    explicit Finestra(bool con3D)
    {
        if (con3D) {
            vista = std::make_unique<Vista3DInMemoria>(f.win.get());
            vista->vista->createDefaultMaterials();
        }
    }
    // The clouds' meshes and the section material go while the engine is still there.
    ~Finestra()
    {
        if (vista) {
            vista->vista->clear3DModel();
            f.w().setColorSection(Ogre::MaterialPtr());
        }
        vista.reset();
        m_ogreApp = nullptr;
    }
    MainWindow& w() { return f.w(); }
};

// The clouds on the plan, deleted ones left out.
QList<CTipoCloudRec*> nuvole(MainWindow& win)
{
    QList<CTipoCloudRec*> trovate;
    for (QGraphicsItem* item : win.getScene()->items()) {
        auto* cloud = dynamic_cast<CTipoCloudRec*>(item);
        if (cloud && !cloud->deleted())
            trovate << cloud;
    }
    return trovate;
}

QStringList nomiGruppi(const CTipoCloudRec* cloud)
{
    QStringList nomi;
    for (const OViSEPointcloud* g : cloud->pointClouds())
        nomi << g->name();
    return nomi;
}

std::vector<float> punti(const OViSEPointcloud* g)
{
    return std::vector<float>(g->getPoints(), g->getPoints() + g->pointCount() * 3);
}

void premi(QDialog* d, QDialogButtonBox::StandardButton tasto)
{
    QTest::mouseClick(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(tasto), Qt::LeftButton);
}

// The options as the user leaves them: the unit and centring chosen, then OK. What the
// dialog showed on opening is kept for the test.
struct Opzioni {
    int unita = DialogImportazioneCloud::kMetri;
    bool centra = false;
    bool conferma = true;
    int unitaAllApertura = -1;
    bool centraAllApertura = false;

    std::unique_ptr<RispostaDialogo<DialogImportazioneCloud>> rispondi()
    {
        return std::make_unique<RispostaDialogo<DialogImportazioneCloud>>([this](DialogImportazioneCloud* d) {
            auto* combo = d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"));
            auto* centratura = d->findChild<QCheckBox*>(QStringLiteral("checkBox_offset"));
            unitaAllApertura = combo->currentIndex();
            centraAllApertura = centratura->isChecked();
            combo->setCurrentIndex(unita);
            centratura->setChecked(centra);
            premi(d, conferma ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
    }
};

class TestImportaNuvole : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString file(const QString& nome, const QByteArray& dati)
    {
        const QString percorso = m_dir.filePath(nome);
        QFile f(percorso);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size())
            return {};
        return percorso;
    }

    // How every import leaves the window, whatever became of it.
    static void finestraRipristinata(MainWindow& w)
    {
        QVERIFY(w.updatesEnabled());
        QVERIFY(w.findChildren<DialogProgressBar*>().isEmpty());
    }

private Q_SLOTS:
    // Files in metres, not centred: centimetres in the 3D axes, one group a file named
    // after it, the cloud selected on the active floor with its page shown and its groups
    // in 3D; a colourless file keeps "neutral".
    void importedCloudIsSelectedAndShown()
    {
        Finestra f(true);
        MainWindow& w = f.w();
        f.f.prompter.daAprire = {file(QStringLiteral("rilievo.txt"), "1 2 3\n4 6 5\n"),
                                 file(QStringLiteral("colori.pts"), "0 0 0 50 256 0 0\n")};
        Opzioni opzioni;
        const auto risposta = opzioni.rispondi();
        const int voci = w.undoStack->count();

        azione(w, "actionNuvola_di_Punti")->trigger();

        QCOMPARE(f.f.prompter.titoli, QStringList{QStringLiteral("Apri cloud")});
        QCOMPARE(risposta->risposte, 1);
        QCOMPARE(opzioni.unitaAllApertura, int(DialogImportazioneCloud::kMetri));
        QVERIFY(opzioni.centraAllApertura);
        QCOMPARE(f.f.prompter.avvisi, QStringList());
        const QList<CTipoCloudRec*> trovate = nuvole(w);
        QCOMPARE(trovate.size(), 1);
        CTipoCloudRec* cloud = trovate.first();
        QCOMPARE(cloud->parentItem(), static_cast<QGraphicsItem*>(w.currentLayer()));
        QCOMPARE(nomiGruppi(cloud), (QStringList{QStringLiteral("rilievo-0"), QStringLiteral("colori-1")}));
        QCOMPARE(punti(cloud->pointClouds().at(0)), (std::vector<float>{100, 300, -200, 400, 500, -600}));
        QCOMPARE(punti(cloud->pointClouds().at(1)), (std::vector<float>{0, 0, 0}));
        QVERIFY(!cloud->pointClouds().at(0)->getColours());
        QCOMPARE(cloud->pointClouds().at(1)->getColours()[0], LetturaPunti::parolaColore(1, 0, 0));
        QCOMPARE(cloud->numeroDiPunti(), 3);
        QCOMPARE(cloud->mapRectToScene(cloud->rect()), QRectF(QPointF(0, -600), QPointF(400, 0)));

        QVERIFY(cloud->isSelected());
        QCOMPARE(w.m_list_currentSelection.size(), 1);
        QCOMPARE(w.ui->stackedWidget->currentIndex(), kCloudPanel);
        QVERIFY(w.ui->toolButton_cloud->isChecked());
        QVERIFY(!w.modoDisegno);
        for (const OViSEPointcloud* g : cloud->pointClouds())
            QVERIFY2(g->entity(), qPrintable(g->name()));
        QCOMPARE(QString::fromStdString(cloud->pointClouds().at(0)->entity()->getSubEntity(0)->getMaterialName()),
                 QStringLiteral("neutral"));
        QCOMPARE(QString::fromStdString(cloud->pointClouds().at(1)->entity()->getSubEntity(0)->getMaterialName()),
                 QStringLiteral("Pointcloud"));
        // Not an undo step, but the document has something to save.
        QCOMPARE(w.undoStack->count(), voci);
        QVERIFY(w.isWindowModified());
        finestraRipristinata(w);
    }

    // The second of three LAS files is compressed: the user is told why, the other two
    // become groups named after their own places in the list.
    void failingFileIsToldAndSkipped()
    {
        Finestra f(true);
        MainWindow& w = f.w();
        const QString a = file(QStringLiteral("a.las"), tavemtest::fileLasProva({{{100, 200, 300, 65535, 0, 0}}}));
        const QString b = file(QStringLiteral("b.las"), tavemtest::fileLasProva({{{1, 2, 3, 0, 0, 0}}}, 2 | 0x80));
        const QString c = file(QStringLiteral("c.las"), tavemtest::fileLasProva({{{-100, 400, 0, 0, 65535, 0}}}));
        f.f.prompter.daAprire = {a, b, c};
        Opzioni opzioni;
        opzioni.unita = DialogImportazioneCloud::kCentimetri;
        const auto risposta = opzioni.rispondi();

        azione(w, "actionNuvola_di_Punti")->trigger();

        QCOMPARE(f.f.prompter.avvisi,
                 QStringList{LettoreLas::messaggioErrore(b, QStringLiteral("file LAZ compresso, non supportato"))});
        QVERIFY(f.f.prompter.avvisi.first().startsWith(QStringLiteral("Errore nell'aprire il file LAS:") + b));
        const QList<CTipoCloudRec*> trovate = nuvole(w);
        QCOMPARE(trovate.size(), 1);
        QCOMPARE(nomiGruppi(trovate.first()), (QStringList{QStringLiteral("a-0"), QStringLiteral("c-2")}));
        QCOMPARE(punti(trovate.first()->pointClouds().at(1)), (std::vector<float>{-1, 0, -4}));
        finestraRipristinata(w);
    }

    // Two centred files keep their relative place: the second moves by the first's
    // offset (the centre of its box in plan, its bottom in height).
    void centredFilesKeepTheirPlace()
    {
        Finestra f(true);
        MainWindow& w = f.w();
        f.f.prompter.daAprire = {file(QStringLiteral("a.txt"), "100 -200 50\n300 -400 70\n"),
                                 file(QStringLiteral("b.txt"), "1000 0 50\n")};
        Opzioni opzioni;
        opzioni.unita = DialogImportazioneCloud::kCentimetri;
        opzioni.centra = true;
        const auto risposta = opzioni.rispondi();

        azione(w, "actionNuvola_di_Punti")->trigger();

        const QList<CTipoCloudRec*> trovate = nuvole(w);
        QCOMPARE(trovate.size(), 1);
        QCOMPARE(punti(trovate.first()->pointClouds().at(0)), (std::vector<float>{-100, 0, -100, 100, 20, 100}));
        QCOMPARE(punti(trovate.first()->pointClouds().at(1)), (std::vector<float>{800, 0, -300}));
    }

    // Ways out before or without a cloud: nothing is left on the floor, the user is told
    // what went wrong, and the window is as it was.
    void importsThatGiveNothingLeaveNothing_data()
    {
        QTest::addColumn<QStringList>("nomi");
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<int>("dialoghi");
        QTest::addColumn<QStringList>("avvisi");
        QTest::newRow("chooser cancelled") << QStringList() << true << 0 << QStringList();
        QTest::newRow("options cancelled") << QStringList{"a.txt"} << false << 1 << QStringList();
        QTest::newRow("missing text file")
            << QStringList{"manca.txt"} << true << 1 << QStringList{"Impossibile aprire il file %1"};
        QTest::newRow("text file without points")
            << QStringList{"vuoto.txt"} << true << 1 << QStringList{"Il file %1 non contiene punti"};
        QTest::newRow("LAS file of no points")
            << QStringList{"zero.las"} << true << 1 << QStringList{"Il file %1 non contiene punti"};
        QTest::newRow("missing LAS file") << QStringList{"manca.las"} << true << 1
                                          << QStringList{"Errore nell'aprire il file LAS:%1"};
    }
    void importsThatGiveNothingLeaveNothing()
    {
        QFETCH(QStringList, nomi);
        QFETCH(bool, conferma);
        QFETCH(int, dialoghi);
        QFETCH(QStringList, avvisi);
        file(QStringLiteral("a.txt"), "1 2 3\n");
        file(QStringLiteral("vuoto.txt"), "\n7\n");
        file(QStringLiteral("zero.las"), tavemtest::fileLasProva({}));
        Finestra f(true);
        MainWindow& w = f.w();
        QStringList percorsi;
        for (const QString& nome : nomi)
            percorsi << m_dir.filePath(nome);
        f.f.prompter.daAprire = percorsi;
        Opzioni opzioni;
        opzioni.conferma = conferma;
        const auto risposta = opzioni.rispondi();

        azione(w, "actionNuvola_di_Punti")->trigger();

        QCOMPARE(risposta->risposte, dialoghi);
        QCOMPARE(f.f.prompter.avvisi.size(), avvisi.size());
        for (int i = 0; i < avvisi.size(); ++i)
            QVERIFY2(f.f.prompter.avvisi.at(i).startsWith(avvisi.at(i).arg(percorsi.value(i))),
                     qPrintable(f.f.prompter.avvisi.at(i)));
        QVERIFY(nuvole(w).isEmpty());
        QVERIFY(!w.isWindowModified());
        finestraRipristinata(w);
    }

    // ".cldc" first: every chosen file is read as a group file, without the options; a
    // missing one is told and the others make the cloud.
    void groupFilesLoadAsTheyAre()
    {
        Finestra f(true);
        MainWindow& w = f.w();
        const std::vector<float> xyz = {0, 0, 0, 100, 10, -50, 30, 5, -20};
        const std::vector<quint32> rgba = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u};
        QStringList percorsi;
        for (int i = 0; i < 2; ++i) {
            OViSEPointcloud g;
            QVERIFY(g.copiaPunti(quint64(i + 2), xyz.data(), rgba.data()));
            g.setName(QStringLiteral("g%1").arg(i));
            percorsi << m_dir.filePath(QStringLiteral("g%1.cldc").arg(i));
            QVERIFY(g.saveCloudFile(percorsi.last()));
        }
        const QString manca = m_dir.filePath(QStringLiteral("manca.cldc"));
        f.f.prompter.daAprire = {percorsi.at(0), manca, percorsi.at(1)};
        Opzioni opzioni;
        const auto risposta = opzioni.rispondi();

        azione(w, "actionNuvola_di_Punti")->trigger();

        QCOMPARE(risposta->risposte, 0);
        QCOMPARE(f.f.prompter.avvisi, QStringList{QStringLiteral("Error to read file:%1").arg(manca)});
        const QList<CTipoCloudRec*> trovate = nuvole(w);
        QCOMPARE(trovate.size(), 1);
        CTipoCloudRec* cloud = trovate.first();
        QCOMPARE(nomiGruppi(cloud), (QStringList{QStringLiteral("g0"), QStringLiteral("g1")}));
        QCOMPARE(cloud->numeroDiPunti(), 5);
        QCOMPARE(cloud->zSez(), w.currentLayer()->quotaSezioneCLoud());
        QCOMPARE(cloud->mapRectToScene(cloud->rect()), QRectF(QPointF(0, -50), QPointF(100, 0)));
        QVERIFY(cloud->isSelected());
        QVERIFY(cloud->pointClouds().at(1)->entity());
        finestraRipristinata(w);
    }

    // A window whose 3D view could not start still gets the cloud, in the plan alone.
    void withoutThe3DViewTheCloudIsInThePlan()
    {
        Finestra f(false);
        MainWindow& w = f.w();
        QVERIFY(!m_ogreApp);
        f.f.prompter.daAprire = {file(QStringLiteral("piano.txt"), "1 2 3\n4 6 5\n")};
        Opzioni opzioni;
        const auto risposta = opzioni.rispondi();

        azione(w, "actionNuvola_di_Punti")->trigger();

        const QList<CTipoCloudRec*> trovate = nuvole(w);
        QCOMPARE(trovate.size(), 1);
        QCOMPARE(punti(trovate.first()->pointClouds().at(0)), (std::vector<float>{100, 300, -200, 400, 500, -600}));
        QVERIFY(!trovate.first()->pointClouds().at(0)->entity());
        QVERIFY(trovate.first()->isSelected());
        finestraRipristinata(w);
    }

    // In drawing mode the cloud kind brings a cloud in; in selection mode it only
    // shows its pages.
    void cloudKindImportsInDrawingMode()
    {
        Finestra f(false);
        MainWindow& w = f.w();
        w.ui->toolButton_Disegna->click();
        w.ui->toolButton_cloud->click();
        QCOMPARE(f.f.prompter.titoli, QStringList{QStringLiteral("Apri cloud")});
        w.ui->toolButton_Freccia->click();
        w.ui->toolButton_Linea->click();
        w.ui->toolButton_cloud->click();
        QCOMPARE(f.f.prompter.titoli.size(), 1);
        QCOMPARE(w.ui->stackedWidget->currentIndex(), kCloudPanel);
    }
};

TAVEM_TEST(TestImportaNuvole)

} // namespace
} // namespace tst_importanuvole

#include "tst_importanuvole.moc"
