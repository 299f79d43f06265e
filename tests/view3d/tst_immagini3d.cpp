// What the 3D view's images and the cloud section do without a display: a target with
// no pixels gives no image, the section material is made anew from the section colour,
// and a copy of the view lands where the plan camera says.
#include "app/copiavista3d.h"
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"
#include "view3d/immaginericiclata.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderTarget.h>
#include <OgreTechnique.h>

#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace tst_immagini3d {
namespace {

// A render target of the given size that holds no pixels.
class TargetFinto : public Ogre::RenderTarget
{
public:
    TargetFinto(Ogre::uint32 w, Ogre::uint32 h)
    {
        mWidth = w;
        mHeight = h;
        mName = "targetFinto";
    }
    void copyContentsToMemory(const Ogre::Box&, const Ogre::PixelBox&, FrameBuffer) override { ++copie; }
    bool requiresTextureFlipping() const override { return false; }
    int copie = 0;
};

class TestImmagini3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty or missing target: a null image, the reason on the log, nothing copied.
    void emptyTargetGivesNoImage_data()
    {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("width 0") << 0 << 480 << "Errore: dimensioni render target non valide: 0 x 480";
        QTest::newRow("height 0") << 640 << 0 << "Errore: dimensioni render target non valide: 640 x 0";
        QTest::newRow("above 256 MiB") << 10000 << 7000 << "Errore: buffer troppo grande: 280000000 bytes";
    }
    void emptyTargetGivesNoImage()
    {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(QString, motivo);
        FinestraVista3D win;
        TargetFinto target{Ogre::uint32(larghezza), Ogre::uint32(altezza)};
        QTest::ignoreMessage(QtWarningMsg, qPrintable(motivo));
        QVERIFY(win.vista->getImageFromRenderTarget(&target).isNull());
        QCOMPARE(target.copie, 0);
        QTest::ignoreMessage(QtWarningMsg, "Errore: render_target nullo");
        QVERIFY(win.vista->getImageFromRenderTarget(nullptr).isNull());
    }

    void dotsPerMetre()
    {
        QCOMPARE(Ogre3DWin::puntiPerMetro(150), 5905);
        QCOMPARE(Ogre3DWin::puntiPerMetro(254), 10000);
        QCOMPARE(Ogre3DWin::puntiPerMetro(72), 2834);
    }

    // Without any cloud the section still removes its material, makes it anew from the
    // window's section colour, and asks for a frame.
    void sectionMaterialIsMadeAnew()
    {
        FinestraVista3D win;
        win.vista->createDefaultMaterials();
        const Ogre::MaterialPtr prima = win.colorSection();
        QVERIFY(prima);
        win.gPOE.colorePianoSezione = QColor(255, 0, 0, 51);

        QVERIFY(!win.vista->aggiornaSezione(&win));

        const Ogre::MaterialPtr dopo = Ogre::MaterialManager::getSingleton().getByName("SectionColor", Ogre::RGN_DEFAULT);
        QVERIFY(dopo);
        QCOMPARE(win.colorSection(), dopo);
        QVERIFY(dopo != prima);
        QCOMPARE(dopo->getTechnique(0)->getPass(0)->getDiffuse(), Ogre::ColourValue(1, 0, 0, 0.2f));
    }
};

// The top-left corner of a copied view of W x H cm.
class TestCopiaVista3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cornerFromTheCamera_data()
    {
        QTest::addColumn<QVector3D>("occhio");
        QTest::addColumn<QVector3D>("osservato");
        QTest::addColumn<QPointF>("angolo");
        QTest::newRow("straight down at (1000, 2000)") << QVector3D(1000, 2000, 900) << QVector3D(1000, 2000, 0)
                                                       << QPointF(750, 1850);
        QTest::newRow("nearly straight down") << QVector3D(1000.01f, 2000, 900) << QVector3D(1000, 2000.01f, 0)
                                              << QPointF(750.01, 1850);
        QTest::newRow("level along y at height 150") << QVector3D(300, 0, 150) << QVector3D(300, 500, 150)
                                                     << QPointF(50, -300);
        QTest::newRow("level at height 150") << QVector3D(0, 0, 150) << QVector3D(400, 300, 150) << QPointF(-250, -300);
        QTest::newRow("inclined") << QVector3D(0, 0, 600) << QVector3D(400, 300, 0) << QPointF(-250, -150);
    }
    void cornerFromTheCamera()
    {
        QFETCH(QVector3D, occhio);
        QFETCH(QVector3D, osservato);
        QFETCH(QPointF, angolo);
        const QPointF calcolato = copiaVista3D::angoloInAlto(occhio, osservato, 500, 300);
        QVERIFY2(QLineF(calcolato, angolo).length() < 0.02,
                 qPrintable(QStringLiteral("%1, %2").arg(calcolato.x()).arg(calcolato.y())));
    }
};

// The read-back memory: reused once its image is gone, never while someone holds it.
class TestImmagineRiciclata : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void riusoSoloDopoIlRilascio()
    {
        const uchar* primo = nullptr;
        {
            QImage immagine = immagineRiciclata::prendi(64, 32);
            QCOMPARE(immagine.size(), QSize(64, 32));
            QCOMPARE(immagine.format(), QImage::Format_RGB32);
            primo = immagine.constBits();
            // The image is its holder's alone: writing copies nothing.
            immagine.fill(Qt::red);
            QCOMPARE(immagine.constBits(), primo);
        }
        QImage seconda = immagineRiciclata::prendi(64, 32);
        QCOMPARE(seconda.constBits(), primo);
        seconda.fill(Qt::blue);

        // Held: the next one gets memory of its own and the held pixels stay.
        QImage terza = immagineRiciclata::prendi(64, 32);
        QVERIFY(terza.constBits() != seconda.constBits());
        terza.fill(Qt::green);
        QCOMPARE(seconda.pixel(5, 5), qRgb(0, 0, 255));

        // A copy that outlives its source keeps the pixels alive.
        const QImage copia = seconda;
        seconda = QImage();
        const QImage quarta = immagineRiciclata::prendi(64, 32);
        QVERIFY(quarta.constBits() != copia.constBits());
        QCOMPARE(copia.pixel(5, 5), qRgb(0, 0, 255));
    }

    void dimensioniNonValide()
    {
        QVERIFY(immagineRiciclata::prendi(0, 10).isNull());
        QVERIFY(immagineRiciclata::prendi(10, -1).isNull());
    }
};

TAVEM_TEST(TestImmagini3D)
TAVEM_TEST(TestCopiaVista3D)
TAVEM_TEST(TestImmagineRiciclata)

} // namespace
} // namespace tst_immagini3d

#include "tst_immagini3d.moc"
