// The point management window: opened from the cloud page beside the plan, its delete
// and thinning previews inside or outside the regions or the band, Reset, OK's
// compaction and refit, the new groups, and every close but OK showing the points again.
#include "Dialog/dialognomegruppocloud.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/dialogdeletepointscloud.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/ogresenzafinestra.h"
#include "tests/testrunner.h"

#include <OgreMesh.h>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <vector>

namespace tst_gestionepunti {
using namespace tavemtest;
namespace {

class PrompterPunti : public PrompterProva
{
public:
    bool confirm(const QString& text, const QString&) override
    {
        domande << text;
        return conferma;
    }
    bool conferma = true;
    QStringList domande;
};

using Finestra = FinestraProva<PrompterPunti>;

constexpr quint32 kRosso = 0xFF0000FFu; // bytes red, green, blue, alpha

// A group of the given points (x, height, plan y), each coloured red plus its index;
// with a mesh it shows in the 3D buffers as the import's groups do.
OViSEPointcloud* gruppo(const std::vector<float>& punti, bool conMesh, const QString& nome = QString())
{
    static int numero = 0;
    const quint64 n = punti.size() / 3;
    std::vector<quint32> colori(n);
    for (quint64 i = 0; i < n; ++i)
        colori[i] = kRosso + quint32(i << 8);
    OViSEPointcloud* g = nullptr;
    if (conMesh) {
        g = new OViSEPointcloud(nullptr, "gestione" + std::to_string(numero++), "General", n,
                                reinterpret_cast<const pcloud*>(punti.data()), colori.data());
    } else {
        g = new OViSEPointcloud(nullptr);
        g->copiaPunti(n, punti.data(), colori.data());
    }
    if (!nome.isEmpty())
        g->setName(nome);
    return g;
}

void seleziona(MainWindow& w, QGraphicsItem* item)
{
    const QScopedValueRollback<bool> tutti(w.selezionaTutto, true);
    if (auto* e = dynamic_cast<CTipiElementi*>(item))
        e->setSelectableMovable();
    item->setSelected(true);
}

// A selected cloud on the active floor, its rectangle and extent those of its points.
CTipoCloudRec* nuvola(MainWindow& w, const QList<OViSEPointcloud*>& gruppi, bool selezionata = true)
{
    auto* cloud = new CTipoCloudRec(w.currentLayer(), &w);
    for (OViSEPointcloud* g : gruppi)
        cloud->aggiungiGruppo(g);
    cloud->setNumeroDiPunti(int(cloud->numeroTotalePunti()));
    cloud->setBoundingVolume(cloud->calcolaBoundingBox());
    cloud->setRect(utility::projectToZ0(cloud->calcolaBoundingBox()));
    if (selezionata)
        seleziona(w, cloud);
    return cloud;
}

DialogDeletePointsCloud* apri(MainWindow& w)
{
    w.ui->toolButton_deletecloudpoints->click();
    return w.findChild<DialogDeletePointsCloud*>();
}

template <class T>
T* campo(QWidget* w, const char* nome)
{
    return w->findChild<T*>(QLatin1String(nome));
}

void premi(QWidget* d, QDialogButtonBox::StandardButton tasto)
{
    campo<QDialogButtonBox>(d, "buttonBox")->button(tasto)->click();
}

void banda(MainWindow& w, QWidget* d, double zMin, double zMax)
{
    campo<QLineEdit>(d, "lineEdit_min")->setText(w.FormatLunghezza().formatReal(zMin));
    campo<QLineEdit>(d, "lineEdit_max")->setText(w.FormatLunghezza().formatReal(zMax));
}

// The indices of a group's active points.
QList<int> attivi(const OViSEPointcloud* g)
{
    QList<int> a;
    for (quint64 i = 0; i < g->pointCount(); ++i) {
        if (g->pointFlags().test(qint32(i)))
            a << int(i);
    }
    return a;
}

int mostratiIn3D(const OViSEPointcloud* g)
{
    return int(g->mesh()->sharedVertexData->vertexCount);
}

std::vector<float> punti(const OViSEPointcloud* g)
{
    return std::vector<float>(g->getPoints(), g->getPoints() + g->pointCount() * 3);
}

QString conteggi(MainWindow& w, int totale, int rimanenti)
{
    return QStringLiteral("Punti totali: %1  Punti rimanenti: %2  % %3")
        .arg(totale)
        .arg(rimanenti)
        .arg(w.FormatCoefficienti().formatReal(totale ? 100.0 * rimanenti / totale : 0, 0, 2));
}

void chiudiDavvero()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Heights 50 .. 250 inside the rectangle (0, 0)-(60, 60), and one at 150 far outside it
// that the rectangle leaves out once it is set to (0, 0)-(100, 100).
const std::vector<float> kColonna = {10, 50, 10, 20, 100, 20, 30, 150, 30, 40, 199.9f, 40,
                                     50, 200, 50, 60, 250, 60, 500, 150, 500};

class TestGestionePunti : public QObject
{
    Q_OBJECT

    // The engine without a window, so that the groups have the 3D buffers the previews
    // fill; every window of a test goes before it.
    OgreSenzaFinestra m_ogre;

private slots:
    void initTestCase()
    {
        m_ogre.avvia();
    }
    void cleanupTestCase()
    {
        m_ogre.ferma();
    }

    // The cloud page's button opens it modeless and on top, beside the plan, on the
    // selected cloud or the drawing's only one; without a cloud only Cancel and the
    // collapse box work.
    void opensOnTheCloudsItFinds_data()
    {
        QTest::addColumn<int>("nuvole");
        QTest::addColumn<bool>("selezionata");
        QTest::addColumn<int>("trovate");
        QTest::newRow("one selected") << 1 << true << 1;
        QTest::newRow("the only one") << 1 << false << 1;
        QTest::newRow("two, none selected") << 2 << false << 0;
    }
    void opensOnTheCloudsItFinds()
    {
        QFETCH(int, nuvole);
        QFETCH(bool, selezionata);
        QFETCH(int, trovate);
        Finestra f;
        MainWindow& w = f.w();
        for (int k = 0; k < nuvole; ++k)
            nuvola(w, {gruppo({0, 12, 0, 10, 80, 10}, false)}, selezionata);
        DialogDeletePointsCloud* d = apri(w);
        QVERIFY(d);
        QVERIFY(f.prompter.avvisi.isEmpty());
        QVERIFY(d->isVisible() && !d->isModal());
        QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(d->windowTitle(), QStringLiteral("Gestione punti Cloud (%1)").arg(trovate));
        QCOMPARE(d->nuvole().size(), trovate);
        auto* ok = campo<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok);
        auto* annulla = campo<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel);
        QCOMPARE(ok->isEnabled(), trovate == 1);
        QVERIFY(annulla->isEnabled());
        QCOMPARE(campo<QWidget>(d, "groupBox_Polygon")->isEnabled(), trovate == 1);
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_min")->text(), trovate ? w.FormatLunghezza().formatReal(12) : QString());
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_max")->text(), trovate ? w.FormatLunghezza().formatReal(80) : QString());
        QCOMPARE(campo<QLabel>(d, "label_4")->text(), conteggi(w, 2 * trovate, 2 * trovate));

        // Collapsed, only the box itself is left.
        campo<QCheckBox>(d, "checkBox_riduci_finestra")->click();
        QVERIFY(!campo<QWidget>(d, "buttonBox")->isVisible() && !campo<QWidget>(d, "frame_2")->isVisible());
        campo<QCheckBox>(d, "checkBox_riduci_finestra")->click();
        QVERIFY(campo<QWidget>(d, "buttonBox")->isVisible() && campo<QWidget>(d, "groupBox_Polygon")->isVisible());
    }

    // Delete mode, no region, "- Esterni", Z 100 to 200: only the points inside the
    // cloud's rectangle strictly between the two heights stay shown, in 3D and (by
    // their flags) in the plan; Reset shows all again. A window without the 3D view
    // previews on the flags alone.
    void deleteOutsideTheBand_data()
    {
        QTest::addColumn<bool>("conMesh");
        QTest::newRow("3D view") << true;
        QTest::newRow("plan only") << false;
    }
    void deleteOutsideTheBand()
    {
        QFETCH(bool, conMesh);
        Finestra f;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {gruppo(kColonna, conMesh)});
        cloud->setRect(QRectF(0, 0, 100, 100));
        OViSEPointcloud* g = cloud->pointClouds().first();
        DialogDeletePointsCloud* d = apri(w);
        campo<QRadioButton>(d, "radioButton_Ext")->click();
        banda(w, d, 100, 200);
        premi(d, QDialogButtonBox::Apply);
        QCOMPARE(attivi(g), (QList<int>{2, 3}));
        if (conMesh)
            QCOMPARE(mostratiIn3D(g), 2);
        QVERIFY(cloud->daRicalcolare());
        QCOMPARE(campo<QLabel>(d, "label_4")->text(), conteggi(w, 7, 2));
        QVERIFY(d->isEnabled());
        QCOMPARE(g->pointCount(), quint64(7));

        premi(d, QDialogButtonBox::Reset);
        QCOMPARE(attivi(g).size(), 7);
        if (conMesh)
            QCOMPARE(mostratiIn3D(g), 7);
        QCOMPARE(campo<QLabel>(d, "label_4")->text(), conteggi(w, 7, 7));
        QVERIFY(campo<QLabel>(d, "label_4")->text().endsWith(w.FormatCoefficienti().formatReal(100, 0, 2)));

        // Z Max not above Z Min: no preview at all.
        banda(w, d, 200, 100);
        premi(d, QDialogButtonBox::Apply);
        QCOMPARE(attivi(g).size(), 7);
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // Selected regions, "- Interni", on a floor at 300 that holds the cloud too: a slab
    // of level 30 and thickness 30 hides 300 to 330, a prism and a cylinder their own
    // heights, flat outlines every height. The band plays no part.
    void regionsOfTheSelectedElements_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QList<int>>("nascosti");
        QTest::newRow("slab") << "slab" << QList<int>{1};
        QTest::newRow("flat polygon") << "polygon" << QList<int>{0, 1, 2};
        QTest::newRow("prism 310 to 335") << "prism" << QList<int>{1};
        QTest::newRow("flat rectangle") << "rectangle" << QList<int>{0, 1, 2};
        QTest::newRow("cylinder 300 to 320") << "cylinder" << QList<int>{1};
    }
    void regionsOfTheSelectedElements()
    {
        QFETCH(QString, tipo);
        QFETCH(QList<int>, nascosti);
        Finestra f;
        MainWindow& w = f.w();
        CTipoLucRec* piano = w.currentLayer();
        piano->setQuotaLuc(300);
        // Absolute heights 290, 315, 335 inside the outlines, 315 far outside them.
        CTipoCloudRec* cloud = nuvola(w, {gruppo({50, -10, 50, 50, 15, 50, 52, 35, 52, 500, 15, 500}, true)});
        DialogDeletePointsCloud* d = apri(w);
        w.getScene()->clearSelection();
        QGraphicsItem* regione = nullptr;
        if (tipo == "slab" || tipo == "polygon") {
            auto* p = new CTipoSolSpezRec(piano, &w);
            p->setPolygon(QPolygonF(QRectF(0, 0, 100, 100)));
            if (tipo == "slab") {
                p->setTipo3D(solaio);
                p->setQuota(30);
                p->setSpessoreSolaio(30);
            }
            regione = p;
        } else if (tipo == "prism" || tipo == "rectangle") {
            auto* r = new CTipoRetRec(QRectF(0, 0, 100, 100), piano);
            r->setMyDocument(&w);
            if (tipo == "prism") {
                r->setTipo3D(prisma);
                r->setQuota(10);
                r->setAltezza(25);
            }
            regione = r;
        } else {
            auto* c = new CTipoEllisseRec(QRectF(10, 10, 80, 80), piano);
            c->setMyDocument(&w);
            c->setRadius1(40);
            c->setRadius2(40);
            c->setCenter(QPointF(50, 50));
            c->setTipo3D(cilindro);
            c->setQuota(0);
            c->setAltezza(20);
            regione = c;
        }
        seleziona(w, regione);
        campo<QRadioButton>(d, "radioButton_Int")->click();
        premi(d, QDialogButtonBox::Apply);
        QList<int> visti;
        for (int i = 0; i < 4; ++i) {
            if (!nascosti.contains(i))
                visti << i;
        }
        QCOMPARE(attivi(cloud->pointClouds().first()), visti);
        QCOMPARE(mostratiIn3D(cloud->pointClouds().first()), int(visti.size()));
    }

    // Cancel, Escape and the close box all show every point again and close the window.
    void everyCloseButOkShowsThePointsAgain_data()
    {
        QTest::addColumn<QString>("come");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void everyCloseButOkShowsThePointsAgain()
    {
        QFETCH(QString, come);
        Finestra f;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {gruppo(kColonna, true)});
        cloud->setRect(QRectF(0, 0, 100, 100));
        OViSEPointcloud* g = cloud->pointClouds().first();
        QPointer<DialogDeletePointsCloud> d = apri(w);
        campo<QRadioButton>(d, "radioButton_Int")->click();
        banda(w, d, 100, 200);
        premi(d, QDialogButtonBox::Apply);
        QCOMPARE(attivi(g), (QList<int>{0, 1, 4, 5, 6}));
        if (come == "cancel")
            premi(d, QDialogButtonBox::Cancel);
        else if (come == "escape")
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->close();
        chiudiDavvero();
        QVERIFY(!d);
        QCOMPARE(attivi(g).size(), 7);
        QCOMPARE(mostratiIn3D(g), 7);
        QCOMPARE(g->pointCount(), quint64(7));
        QVERIFY(!w.isWindowModified());
    }

    // OK asks, compacts, refits the rectangle and the counts and marks the document
    // modified; without an Apply it applies first; after a Reset it removes nothing; a
    // declined question changes nothing.
    void okCommitsThePreview_data()
    {
        QTest::addColumn<QString>("prima");
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<int>("rimasti");
        QTest::newRow("after Apply") << "apply" << true << 2;
        QTest::newRow("without Apply") << "" << true << 2;
        QTest::newRow("after Reset") << "reset" << true << 7;
        QTest::newRow("declined") << "apply" << false << 7;
    }
    void okCommitsThePreview()
    {
        QFETCH(QString, prima);
        QFETCH(bool, conferma);
        QFETCH(int, rimasti);
        Finestra f;
        MainWindow& w = f.w();
        f.prompter.conferma = conferma;
        CTipoCloudRec* cloud = nuvola(w, {gruppo(kColonna, true)});
        cloud->setRect(QRectF(0, 0, 100, 100));
        QPointer<DialogDeletePointsCloud> d = apri(w);
        campo<QRadioButton>(d, "radioButton_Ext")->click();
        banda(w, d, 100, 200);
        if (!prima.isEmpty())
            premi(d, QDialogButtonBox::Apply);
        if (prima == "reset")
            premi(d, QDialogButtonBox::Reset);
        premi(d, QDialogButtonBox::Ok);
        chiudiDavvero();
        QCOMPARE(f.prompter.domande, QStringList{"<b>Operazione:</b> Cancellazione / Semplificazione"});
        OViSEPointcloud* g = cloud->pointClouds().first();
        QCOMPARE(g->pointCount(), quint64(conferma ? rimasti : 7));
        if (!conferma) {
            QVERIFY(d && d->isVisible());
            QCOMPARE(attivi(g), (QList<int>{2, 3}));
            QVERIFY(!w.isWindowModified());
            return;
        }
        QVERIFY(!d);
        QVERIFY(w.isWindowModified());
        QCOMPARE(cloud->numeroDiPunti(), rimasti);
        QCOMPARE(attivi(g).size(), rimasti);
        const QRectF atteso = rimasti == 2 ? QRectF(QPointF(30, 30), QPointF(40, 40)) : QRectF(QPointF(10, 10), QPointF(500, 500));
        QCOMPARE(cloud->mapRectToScene(cloud->rect()), atteso);
        if (rimasti == 2)
            QCOMPARE(punti(g), (std::vector<float>{30, 150, 30, 40, 199.9f, 40}));
    }

    // "Crea gruppo" twice over the same shown points leaves the first new group empty
    // and says so; OK then makes the former groups, without the moved points, and the
    // new ones in order, every point active and coloured as it was.
    void createGroupTwiceOverTheSamePoints()
    {
        Finestra f;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {gruppo({10, 50, 10, 20, 150, 20, 30, 250, 30}, true, "a"),
                                          gruppo({40, 150, 40, 50, 50, 50}, true, "b")});
        const quint32 coloreA1 = cloud->pointClouds().at(0)->getColours()[1];
        QPointer<DialogDeletePointsCloud> d = apri(w);
        campo<QRadioButton>(d, "radioButton_Ext")->click();
        banda(w, d, 100, 200);
        premi(d, QDialogButtonBox::Apply);
        for (const char* nome : {"N1", "N2"}) {
            RispostaDialogo<DialogNomeGruppoCLoud> risposta([&](DialogNomeGruppoCLoud* n) {
                n->findChild<QLineEdit*>(QStringLiteral("lineEdit_nomegruppo"))->setText(QString::fromLatin1(nome));
                n->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            campo<QPushButton>(d, "pushButton_creaGruppo")->click();
            QCOMPARE(risposta.risposte, 1);
        }
        // Only the second left a group without points.
        QCOMPARE(f.prompter.avvisi, QStringList{"Uno o più gruppi sono privi di punti"});

        premi(d, QDialogButtonBox::Ok);
        chiudiDavvero();
        QVERIFY(!d);
        QCOMPARE(f.prompter.domande, QStringList{"<b>Operazione:</b> Creazione gruppi"});
        const QList<OViSEPointcloud*>& gruppi = cloud->pointClouds();
        QStringList trovati;
        for (const OViSEPointcloud* g : gruppi)
            trovati << g->name();
        QCOMPARE(trovati, (QStringList{"a", "b", "N1", "N2"}));
        QCOMPARE(punti(gruppi.at(0)), (std::vector<float>{10, 50, 10, 30, 250, 30}));
        QCOMPARE(punti(gruppi.at(1)), (std::vector<float>{50, 50, 50}));
        QCOMPARE(gruppi.at(2)->pointCount(), quint64(0));
        QCOMPARE(punti(gruppi.at(3)), (std::vector<float>{20, 150, 20, 40, 150, 40}));
        QCOMPARE(gruppi.at(3)->getColours()[0], coloreA1);
        QCOMPARE(attivi(gruppi.at(3)), (QList<int>{0, 1}));
        for (const OViSEPointcloud* g : gruppi)
            QCOMPARE(g->layerCloud(), cloud);
        QCOMPARE(cloud->numeroDiPunti(), 5);
        QVERIFY(w.isWindowModified());
    }

    // New groups need exactly one cloud, at most 256 target groups, and the groups the
    // snapshot was taken of: the cloud page may have changed them meanwhile.
    void groupsThatCannotBeMade_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("avvisi");
        QTest::newRow("two clouds")
            << "two" << QStringList{"Per poter creare gruppi è necessario che sia seleionata una sola nuvola di punti"};
        QTest::newRow("256 groups") << "256" << QStringList{"Una nuvola di punti non può avere più di 256 gruppi"};
        // The new group took every point: the former ones are left empty.
        QTest::newRow("groups changed")
            << "changed"
            << QStringList{"Uno o più gruppi sono privi di punti",
                           "I gruppi della nuvola sono cambiati: i gruppi creati sono stati annullati"};
    }
    void groupsThatCannotBeMade()
    {
        QFETCH(QString, caso);
        QFETCH(QStringList, avvisi);
        Finestra f;
        MainWindow& w = f.w();
        QList<OViSEPointcloud*> gruppi;
        const int quanti = caso == "256" ? 256 : 2;
        for (int k = 0; k < quanti; ++k)
            gruppi << gruppo({float(k), 0, 0}, false, QString::number(k));
        CTipoCloudRec* cloud = nuvola(w, gruppi);
        if (caso == "two")
            nuvola(w, {gruppo({0, 0, 0}, false)});
        QPointer<DialogDeletePointsCloud> d = apri(w);
        RispostaDialogo<DialogNomeGruppoCLoud> risposta([&](DialogNomeGruppoCLoud* n) {
            n->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        campo<QPushButton>(d, "pushButton_creaGruppo")->click();
        if (caso == "changed") {
            QCOMPARE(risposta.risposte, 1);
            delete cloud->pointClouds().takeLast();
            premi(d, QDialogButtonBox::Ok);
        }
        QCOMPARE(risposta.risposte, caso == "changed" ? 1 : 0);
        QCOMPARE(f.prompter.avvisi, avvisi);
        QVERIFY(f.prompter.domande.isEmpty());
        QVERIFY(d && d->isVisible());
        QCOMPARE(cloud->pointClouds().size(), caso == "changed" ? 1 : quanti);
    }

    // Thinning inside the band: a cluster closer than the distance keeps one point, the
    // points above the band stay; a Z field that holds no number leaves the stored band.
    void thinningInsideTheBand()
    {
        Finestra f;
        MainWindow& w = f.w();
        const std::vector<float> punti = {0,   150, 0,   0.2f, 150, 0.2f, 0.4f, 150, 0.4f, 0.6f, 150, 0.6f,
                                          100, 300, 100, 100.2f, 300, 100.2f, 100.4f, 300, 100.4f};
        CTipoCloudRec* cloud = nuvola(w, {gruppo(punti, true)});
        cloud->setRect(QRectF(-10, -10, 200, 200));
        OViSEPointcloud* g = cloud->pointClouds().first();
        DialogDeletePointsCloud* d = apri(w);
        campo<QRadioButton>(d, "radioButton_semplifica")->click();
        QVERIFY(campo<QWidget>(d, "frame_distanzaminima")->isVisible());
        campo<QRadioButton>(d, "radioButton_Int")->click();
        campo<QLineEdit>(d, "lineEdit_distanzaMinima")->setText(w.FormatLunghezza().formatReal(10));
        banda(w, d, 100, 200);
        premi(d, QDialogButtonBox::Apply);
        QCOMPARE(attivi(g), (QList<int>{0, 4, 5, 6}));
        QCOMPARE(mostratiIn3D(g), 4);
        QCOMPARE(campo<QLabel>(d, "label_4")->text(), conteggi(w, 7, 4));

        premi(d, QDialogButtonBox::Reset);
        campo<QLineEdit>(d, "lineEdit_min")->setText(QStringLiteral("abc"));
        campo<QLineEdit>(d, "lineEdit_max")->setText(w.FormatLunghezza().formatReal(400));
        premi(d, QDialogButtonBox::Apply);
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QCOMPARE(attivi(g), (QList<int>{0, 4, 5, 6}));
    }

    // A preview lets events through: meanwhile the window takes no click and no close.
    void previewKeepsTheWindowDisabled()
    {
        Finestra f;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {gruppo(kColonna, true)});
        QPointer<DialogDeletePointsCloud> d = apri(w);
        campo<QRadioButton>(d, "radioButton_semplifica")->click();
        bool abilitato = true;
        bool visto = false;
        QTimer::singleShot(0, d, [&] {
            visto = true;
            abilitato = d->isEnabled();
            d->reject();
            premi(d, QDialogButtonBox::Cancel);
        });
        premi(d, QDialogButtonBox::Apply);
        QVERIFY(visto);
        QVERIFY(!abilitato);
        chiudiDavvero();
        QVERIFY(d && d->isVisible() && d->isEnabled());
        Q_UNUSED(cloud);
    }

    // "Spessore  sezione": the main window's section height and thickness on the active
    // floor's elevation; fields that hold no number change nothing.
    void bandFromTheSection()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.currentLayer()->setQuotaLuc(300);
        nuvola(w, {gruppo(kColonna, false)});
        DialogDeletePointsCloud* d = apri(w);
        w.ui->lineEdit_quotasezione->setText(w.FormatLunghezza().formatReal(150));
        w.ui->lineEdit_spessoresezione->setText(w.FormatLunghezza().formatReal(10));
        campo<QPushButton>(d, "pushButton_spessoresez")->click();
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_min")->text(), w.FormatLunghezza().formatReal(445));
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_max")->text(), w.FormatLunghezza().formatReal(455));

        w.ui->lineEdit_quotasezione->setText(QStringLiteral("abc"));
        banda(w, d, 1, 2);
        campo<QPushButton>(d, "pushButton_spessoresez")->click();
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_min")->text(), w.FormatLunghezza().formatReal(1));
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_max")->text(), w.FormatLunghezza().formatReal(2));

        // "Ingombro" takes the band back from the cloud's extent, at the absolute heights
        // the section's band and the regions use: 50 to 250 above the floor at 300.
        campo<QPushButton>(d, "pushButton_ingombro")->click();
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_min")->text(), w.FormatLunghezza().formatReal(350));
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_max")->text(), w.FormatLunghezza().formatReal(550));
    }

    // The choice of "- Esterni" opens the next window; the import's thinning sets
    // "- Interni" again.
    void insideOrOutsideIsRemembered()
    {
        Finestra f;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {gruppo(kColonna, false)});
        DialogDeletePointsCloud* d = apri(w);
        campo<QRadioButton>(d, "radioButton_Ext")->click();
        premi(d, QDialogButtonBox::Apply);
        premi(d, QDialogButtonBox::Cancel);
        chiudiDavvero();
        d = apri(w);
        QVERIFY(campo<QRadioButton>(d, "radioButton_Ext")->isChecked());
        premi(d, QDialogButtonBox::Cancel);
        chiudiDavvero();
        cloud->semplificaPunti(1);
        d = apri(w);
        QVERIFY(campo<QRadioButton>(d, "radioButton_Int")->isChecked());
    }
};

TAVEM_TEST(TestGestionePunti)

} // namespace
} // namespace tst_gestionepunti

#include "tst_gestionepunti.moc"
