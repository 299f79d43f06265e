// Textures of the 3D view's materials on a real render system: an image becomes a 2D
// texture of its size and pixels, and a material that shows its texture gets a unit
// using "tex_<name>". Needs a display with OpenGL (label gl).
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "tests/mesh/finestramesh.h"
#include "tests/testrunner.h"
#include "view3d/ogre3dwin.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

namespace tst_texture3d {
namespace {

constexpr int kLarghezza = 160;
constexpr int kAltezza = 120;

// Four distinct pixels, one of them half clear.
QImage immagineProva(int alfaUltimo)
{
    QImage img(2, 2, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 0, 0, 255));
    img.setPixel(1, 0, qRgba(0, 255, 0, 255));
    img.setPixel(0, 1, qRgba(0, 0, 255, 255));
    img.setPixel(1, 1, qRgba(40, 80, 120, alfaUltimo));
    return img;
}

Ogre::TexturePtr texture(const char* nome)
{
    return Ogre::TextureManager::getSingleton().getByName(nome, Ogre::RGN_DEFAULT);
}

Ogre::Pass* pass0(const char* materiale)
{
    return Ogre::MaterialManager::getSingleton().getByName(materiale, Ogre::RGN_DEFAULT)->getTechnique(0)->getPass(0);
}

class TestTexture3D : public QObject
{
    Q_OBJECT

    QTemporaryDir m_cartella;
    std::unique_ptr<FinestraMesh> m_finestra;
    std::unique_ptr<QWindow> m_host;
    Ogre3DWin* m_vista = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        QVERIFY(m_cartella.isValid());
        // The window must not start a 3D view of its own: one engine per process.
        MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
        m_finestra = std::make_unique<FinestraMesh>();
        m_finestra->gPOG.proiettaOmbre3D = false;
        m_host = std::make_unique<QWindow>();
        m_host->resize(kLarghezza, kAltezza);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        // The engine and its render system alone: textures need nothing of the scene.
        m_vista = new Ogre3DWin(m_finestra.get());
        // The engine appends its file names to this path as it is: it ends with a separator.
        m_vista->getFSLayer().setHomePath(m_cartella.path().toStdString() + "/");
        m_vista->injectMainWindow(m_host.get());
        try {
            m_vista->createRoot();
            QVERIFY(m_vista->oneTimeConfig());
            m_vista->OgreBites::ApplicationContextQt::setup();
        } catch (const Ogre::Exception& errore) {
            QFAIL(errore.getFullDescription().c_str());
        }
        QVERIFY(Ogre::TextureManager::getSingletonPtr());
    }

    void cleanupTestCase()
    {
        delete m_vista;
        m_vista = nullptr;
        m_host.reset();
        m_finestra.reset();
    }

    void immagineDiventaTexture()
    {
        const QImage img = immagineProva(128);
        Ogre::TexturePtr t = m_vista->textureFromImage(img, QStringLiteral("tex_prova"));
        QVERIFY(t);
        QCOMPARE(texture("tex_prova"), t);
        QCOMPARE(t->getTextureType(), Ogre::TEX_TYPE_2D);
        QCOMPARE(t->getWidth(), 2u);
        QCOMPARE(t->getHeight(), 2u);
        QVERIFY(t->hasAlpha());

        std::vector<Ogre::uint32> letti(4);
        Ogre::PixelBox box(2, 2, 1, Ogre::PF_A8R8G8B8, letti.data());
        t->getBuffer()->blitToMemory(box);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x)
                QCOMPARE(QString::number(letti[size_t(y * 2 + x)], 16), QString::number(img.pixel(x, y), 16));
        }
    }

    void materialeConTexture_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("alfa");
        QTest::addColumn<QString>("nomeMateriale");
        QTest::addColumn<QString>("nomeTexture");
        QTest::newRow("opaque image") << QStringLiteral("parquet") << 255 << QStringLiteral("parquet")
                                      << QStringLiteral("tex_parquet");
        QTest::newRow("image with a clear pixel, no name") << QString() << 0 << QStringLiteral("xxxx")
                                                           << QStringLiteral("tex_");
    }

    // A second call replaces both the material and its texture.
    void materialeConTexture()
    {
        QFETCH(QString, nome);
        QFETCH(int, alfa);
        QFETCH(QString, nomeMateriale);
        QFETCH(QString, nomeTexture);
        QImage img = immagineProva(alfa);
        CTipoMateriale* materiale = m_finestra->materialeConTexture(100, 100);
        materiale->nomeMateriale = nome;
        materiale->textureDiffuse->hBitDiffuse = &img;
        const QByteArray nomeTex = nomeTexture.toUtf8();

        Ogre::TexturePtr precedente;
        for (int volta = 0; volta < 2; ++volta) {
            m_vista->addMaterial3D(materiale);
            const Ogre::Pass* p = pass0(nomeMateriale.toUtf8().constData());
            QCOMPARE(p->getNumTextureUnitStates(), 1u);
            const Ogre::TextureUnitState* unita = p->getTextureUnitState(0);
            QCOMPARE(unita->getTextureName(), std::string(nomeTex.constData()));
            QCOMPARE(unita->getTextureCoordSet(), 0u);
            QCOMPARE(unita->_getTexturePtr(), texture(nomeTex.constData()));
            QCOMPARE(p->getTransparentSortingForced(), alfa < 255);
            QCOMPARE(p->getDepthWriteEnabled(), alfa == 255);
            QVERIFY(texture(nomeTex.constData()) != precedente);
            precedente = texture(nomeTex.constData());
        }
        materiale->textureDiffuse->hBitDiffuse = nullptr;
    }
};

TAVEM_TEST(TestTexture3D)

} // namespace
} // namespace tst_texture3d

#include "tst_texture3d.moc"
