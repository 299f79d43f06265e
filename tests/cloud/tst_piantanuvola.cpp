// The cloud in the plan: the points of the section slab painted over the rectangle, in
// the section colour or their own, from a cache after the first paint; the whole-cloud
// thinning of the import.
#include "core/ctipolucrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"
#include "tests/cloud/gruppoprova.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <vector>

namespace tst_piantanuvola {
using namespace tavemtest;
namespace {

constexpr quint32 kVerde = 0xFF00FF00u; // bytes red, green, blue, alpha

OViSEPointcloud* gruppo(const std::vector<float>& punti, quint32 colore = kVerde)
{
    return gruppoDiPunti(punti, colore);
}

class FinestraPianta : public FinestraDocumento
{
public:
    FinestraPianta()
    {
        piano = nuovoPiano(QStringLiteral("Uno"));
        pnAtt = mainHdl.indexOf(piano);
        gPOE.dimensionePunti = 3;
        gPOE.coloreSezionePianta = Qt::red;
    }
    ~FinestraPianta() override { setWindowModified(false); }

    CTipoCloudRec* nuvola(const std::vector<float>& punti)
    {
        auto* cloud = new CTipoCloudRec(piano, this);
        cloud->aggiungiGruppo(gruppo(punti));
        cloud->setNumeroDiPunti(int(cloud->numeroTotalePunti()));
        cloud->setRect(QRectF(0, 0, 100, 100));
        cloud->setPen(QPen(Qt::black, 0));
        return cloud;
    }

    // The cloud painted alone, item coordinates on pixels.
    static QImage dipingi(CTipoCloudRec* cloud)
    {
        QImage immagine(100, 100, QImage::Format_ARGB32);
        immagine.fill(Qt::white);
        QPainter pittore(&immagine);
        QStyleOptionGraphicsItem opzione;
        cloud->paint(&pittore, &opzione, nullptr);
        return immagine;
    }

    CTipoLucRec* piano = nullptr;
};

// Slab at 100 ± 5 on a floor at 30 with reference height 20: absolute heights 50 +
// y. Points at (20, 20) inside, (50, 50) on the top face, (80, 80) below the slab.
const std::vector<float> kPunti = {20, 52, 20, 50, 55, 50, 80, 40, 80};

class TestPiantaNuvola : public QObject
{
    Q_OBJECT

private slots:
    void slabPointsArePaintedAndCached()
    {
        FinestraPianta win;
        win.piano->setQuotaLuc(30);
        CTipoCloudRec* cloud = win.nuvola(kPunti);
        cloud->setQuotaRIferimento(20);
        cloud->setZSez(100);
        cloud->setSpessoreSez(10);

        // The section colour for every slab point.
        win.gPOE.oKColoreSezionePianta = true;
        QImage immagine = FinestraPianta::dipingi(cloud);
        QCOMPARE(immagine.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(immagine.pixelColor(50, 50), QColor(Qt::white));
        QCOMPARE(immagine.pixelColor(80, 80), QColor(Qt::white));
        QCOMPARE(cloud->puntiSezione(), QList<QPointF>{QPointF(20, 20)});
        QCOMPARE(cloud->coloriSezione(), QList<quint32>{kVerde});
        QVERIFY(!cloud->daRicalcolare());

        // From the cache, in each point's own colour.
        win.gPOE.oKColoreSezionePianta = false;
        immagine = FinestraPianta::dipingi(cloud);
        QCOMPARE(immagine.pixelColor(20, 20), QColor(Qt::green));
        // The cache is what is drawn: a point moved without a recalculation stays put.
        cloud->pointClouds().first()->getPoints()[0] = 60;
        QCOMPARE(FinestraPianta::dipingi(cloud).pixelColor(20, 20), QColor(Qt::green));
        cloud->needRecalculate();
        immagine = FinestraPianta::dipingi(cloud);
        QCOMPARE(immagine.pixelColor(20, 20), QColor(Qt::white));
        QCOMPARE(immagine.pixelColor(60, 20), QColor(Qt::green));
    }

    // Inactive slab points are drawn in blue; with the floor's section off, only the
    // rectangle is drawn.
    void inactivePointsAndSectionSwitch()
    {
        FinestraPianta win;
        CTipoCloudRec* cloud = win.nuvola({20, 0, 20, 40, 0, 40});
        cloud->setZSez(0);
        win.gPOE.oKColoreSezionePianta = false;
        cloud->pointClouds().first()->pointFlags().clear(1);
        QImage immagine = FinestraPianta::dipingi(cloud);
        QCOMPARE(immagine.pixelColor(20, 20), QColor(Qt::green));
        QCOMPARE(immagine.pixelColor(40, 40), QColor(Qt::blue));
        // The cached repaint keeps them apart.
        immagine = FinestraPianta::dipingi(cloud);
        QCOMPARE(immagine.pixelColor(20, 20), QColor(Qt::green));
        QCOMPARE(immagine.pixelColor(40, 40), QColor(Qt::blue));

        win.piano->setVediSezioneCloud(false);
        cloud->needRecalculate();
        immagine = FinestraPianta::dipingi(cloud);
        QCOMPARE(immagine.pixelColor(20, 20), QColor(Qt::white));
        QCOMPARE(immagine.pixelColor(40, 40), QColor(Qt::white));
    }

    // The import's thinning keeps one point per cube inside the rectangle and refits it.
    void simplifyThinsAndRefits()
    {
        FinestraPianta win;
        std::vector<float> punti;
        for (int i = 0; i < 10; ++i)
            punti.insert(punti.end(), {float(i), 0, 0});
        CTipoCloudRec* cloud = win.nuvola(punti);
        cloud->setRect(QRectF(-1, -1, 20, 2));
        // 1 cm apart in cubes of 2.5: a point or two of each cube goes.
        const int rimasti = cloud->semplificaPunti(2.5);
        QVERIFY(rimasti >= 4 && rimasti <= 5);
        QCOMPARE(cloud->pointClouds().first()->pointCount(), quint64(rimasti));
        const Ogre::AxisAlignedBox box = cloud->calcolaBoundingBox();
        QCOMPARE(cloud->mapRectToScene(cloud->rect()),
                 QRectF(QPointF(box.getMinimum().x, 0), QPointF(box.getMaximum().x, 0)));
        // A cell of 0 keeps every point.
        QCOMPARE(cloud->semplificaPunti(0), rimasti);
        // Points outside the rectangle are kept as they are.
        CTipoCloudRec* fuori = win.nuvola(punti);
        fuori->setRect(QRectF(100, 100, 10, 10));
        QCOMPARE(fuori->semplificaPunti(2.5), 10);
    }
};

TAVEM_TEST(TestPiantaNuvola)

} // namespace
} // namespace tst_piantanuvola

#include "tst_piantanuvola.moc"
