// Images of the 3D view on a real display: frames of a fixed size show the wall where
// it projects and share one texture per size; the export writes a PNG of the asked
// size (transparent exactly where the background was); the copy lands on the plan
// under the camera, and the hybrid copy puts it before the vector view's lines as a
// step of its own; the walk-through writes its frames and its video. Needs a display
// with OpenGL (label gl).
#include "Dialog/dialogseguipercorso.h"
#include "RemoveHidden/statovr.h"
#include "app/formmainwindow.h"
#include "core/filmato.h"
#include "core/programmaesterno.h"
#include "core/utilitytavem.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/dialogs/dialogsetimage.h"
#include "tests/aperturafile.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/immagini/campiprova.h"
#include "tests/gl/vistasuospite.h"
#include "tests/mesh/finestramesh.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"
#include "view3d/mywindowogre.h"
#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreTexture.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <cstdlib>
#include <memory>

namespace tst_immaginivista3d {
namespace {

// The host window is 4:3. Ogre's camera takes this proportion, and the frame tests check that
// pictures of other sizes leave it at 320 / 240.
constexpr int kLarghezzaHost = 320;
constexpr int kAltezzaHost = 240;
// Given to both sides of the wall's axis, so the wall is 30 thick and its faces lie at y = -15 and
// y = 15.
constexpr double kMezzoSpessore = 15;
constexpr double kAltezzaMuro = 300;
// p1 is the eye and p2 the looked-at point, both in plan. The line runs 485 along x and -485 along
// y, and the eye height below drops by 485 too (635 to 150), so the camera looks down across the
// plan towards the wall.
const QLineF kVisuale(-360, 735, 125, 250);
constexpr double kAltezzaOcchio = 635;
constexpr double kAltezzaOsservato = 150;
// Compared exactly, pixel by pixel, so it only works with uncompressed images or lossless files
// such as PNG.
const QColor kFondo(40, 80, 160);

// Answers the file questions with paths the test sets beforehand and records what was asked, so
// the export runs through without a file dialog.
class PrompterImmagini : public tavemtest::PrompterProva
{
public:
    // selectedFilter is a reference and keeps the value the caller gave it: the export gets a .png
    // path together with the filter it first proposed, as if the user had typed the name and left
    // the filter alone.
    QString saveFileNameFormats(QWidget*, const QString& caption, const QString&, const QStringList& filters,
                                QString& selectedFilter, const QString&) override
    {
        domande << caption;
        filtri = filters;
        filtroIniziale = selectedFilter;
        return fileImmagine;
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return fileVideo; }
    QString fileImmagine;
    QString fileVideo;
    QStringList domande;
    QStringList filtri;
    QString filtroIniziale;
};

using tavemtest::AperturaFile;

// Asks ffprobe about the first video stream and returns the values on one line, joined by commas.
// ffprobe prints them in its own order, not in that of voci, so the expected text must follow
// ffprobe's order. The result is empty if the program doesn't start or takes over a minute.
QString sondaFlusso(const QString& file, const QString& voci, bool contaFotogrammi = false)
{
    QStringList argomenti{QStringLiteral("-v"), QStringLiteral("error")};
    // nb_read_frames is filled only when ffprobe decodes the whole stream, which is slow, so it is
    // done on request.
    if (contaFotogrammi)
        argomenti << QStringLiteral("-count_frames");
    argomenti << QStringLiteral("-select_streams") << QStringLiteral("v:0") << QStringLiteral("-show_entries")
              << QStringLiteral("stream=") + voci << QStringLiteral("-of") << QStringLiteral("csv=p=0") << file;
    QProcess p;
    p.start(QStringLiteral("ffprobe"), argomenti);
    // False both for a failed start and for a timeout. The empty answer then fails the caller's
    // comparison.
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

// nome must be the object name of a QLineEdit somewhere inside the dialog; findChild gives null
// for any other name.
void scrivi(QDialog* d, const char* nome, const QString& testo)
{
    tavemtest::scriviELascia(d->findChild<QLineEdit*>(QLatin1String(nome)), testo);
}

// One window and one 3D view serve all the tests, since they are started once in initTestCase. A
// test must therefore undo its copies, empty the selection it made and free the state it held;
// init puts back only the camera and the prompter's records.
class TestImmaginiVista3D : public QObject
{
    Q_OBJECT

    std::unique_ptr<FinestraMesh> m_finestra;
    std::unique_ptr<myWindowOgre> m_host;
    // Made before the window and released after the window is closed, so it is there for the
    // window's whole life.
    std::unique_ptr<PrompterImmagini> m_prompter;
    // Borrowed from the global m_ogreApp and never deleted here. It stays null when initTestCase
    // stops early.
    Ogre3DWin* m_vista = nullptr;
    CTipoMurRec* m_muro = nullptr;
    // The start mode is static and outlives this class. Qt Test calls cleanupTestCase even after a
    // skipped initTestCase, and then this initial value is what gets set.
    MainWindow::Avvio m_avvioPrima = MainWindow::Avvio::Completo;

    cameraItem* camera() const { return m_finestra->camera(); }

    // Sets the plan's camera item first and hands it to the 3D view last, so that the view
    // receives the complete pose. The default projection is perspective, so a call without the
    // last argument also ends an axonometric view left by an earlier test.
    void posaCamera(const QLineF& linea, double occhio, double osservato, int proiezione = cameraItem::kProspettiva)
    {
        camera()->setLine(linea);
        camera()->setAltezzaCamera(occhio);
        camera()->setAltezzaOsservato(osservato);
        camera()->setTipoProiezione(proiezione);
        camera()->UpdateNearFar();
        m_vista->setCameraUpdate(camera());
    }

    // Where a plan point at a height falls in an image of the given size.
    QPointF proietta(QPointF pianta, double quota, QSize immagine) const
    {
        // The live camera is borrowed for the calculation, so the pose must already have been sent
        // to the view with posaCamera.
        Ogre::Camera* cam = m_vista->sceneManager()->getCamera("myCam");
        const Ogre::Real aspettoPrima = cam->getAspectRatio();
        // The projection depends on the proportions of the picture, not of the host. For 640 x 480
        // nothing changes, as the host is 4:3 too; for 1280 x 720 the x coordinate would be wrong
        // without this.
        cam->setAspectRatio(Ogre::Real(immagine.width()) / Ogre::Real(immagine.height()));
        // Ogre's y axis points up, so the plan's y becomes z and the height becomes y. Multiplying
        // an Ogre 4 x 4 matrix by a Vector3 also divides by w, so s is already in the range -1 to
        // 1 for points inside the picture.
        const Ogre::Vector3 s = cam->getProjectionMatrix() * (cam->getViewMatrix() * Ogre::Vector3(
                                    Ogre::Real(pianta.x()), Ogre::Real(quota), Ogre::Real(pianta.y())));
        // Without this the live view would keep the picture's proportions and look stretched.
        cam->setAspectRatio(aspettoPrima);
        // Image rows count downwards, hence 1 - s.y. In a 640 x 480 picture s = (0, 0) falls on
        // (320, 240), and s.y = 1 on row 0.
        return QPointF((s.x + 1) / 2 * immagine.width(), (1 - s.y) / 2 * immagine.height());
    }

    // The eye stands at y = 735, so the near face is the one at y = +15; x = 200 is the middle of
    // a wall 400 long. The height is left to the caller, who passes half of 300.
    QPointF puntoMuro() const
    {
        // The wall's face towards the camera, half-way along and up.
        return QPointF(200, kMezzoSpessore);
    }

    // Identifies the shared texture, with 0 for none. Handles are compared instead of pointers
    // because a new texture could be given the address of a freed one. The local TexturePtr ends
    // with the call, so asking does not keep the texture alive.
    Ogre::ResourceHandle maniglia() const
    {
        const Ogre::TexturePtr t = Ogre3DWin::targetImmagini();
        return t ? t->getHandle() : 0;
    }

private Q_SLOTS:
    // Order matters: start mode, prompter, window, wall and camera, and the 3D view at the end. A
    // failed QVERIFY here stops the tests from running.
    void initTestCase()
    {
        // Comes before anything is built or changed, so a skipped run leaves only empty pointers
        // for cleanupTestCase.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        m_avvioPrima = MainWindow::avvioFinestre();
        // Must be set before the window is constructed, and the previous mode must be read before
        // this line overwrites it.
        MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
        m_prompter = std::make_unique<PrompterImmagini>();
        m_finestra = std::make_unique<FinestraMesh>();
        FinestraMesh& f = *m_finestra;
        f.gPOG.elaborazioneInterattiva3D = true;
        f.gPOG.proiettaOmbre3D = false;
        f.m_apertoFile = false;
        // The wall runs along y = 0 from x = 0 to 400 and is 300 high at both ends. The positions
        // expected by the frame test derive from these numbers.
        m_muro = new CTipoMurRec(f.piano, &f);
        m_muro->setLine(QLineF(0, 0, 400, 0));
        m_muro->setSpessP(kMezzoSpessore, kMezzoSpessore);
        m_muro->refreshSelectionPolygon(-1);
        m_muro->setAltezze(kAltezzaMuro, kAltezzaMuro);
        f.overlayLayer = new CTipoLucRec;
        f.overlayLayer->setMyDocument(&f);
        f.getScene()->addItem(f.overlayLayer);
        f.createCamera();
        camera()->setColoreFondo(kFondo);

        // The wall and the camera are made before the view starts. The check of the wall's entity
        // further down thus covers elements that were already in the plan at start-up.
        QVERIFY(tavemtest::avviaVistaSuOspite(f, m_host, QSize(kLarghezzaHost, kAltezzaHost)));
        m_vista = m_ogreApp;
        QVERIFY(m_vista && m_vista->inizializzato());
        QVERIFY(m_muro->get3DOgreModel());
        m_vista->setColorBackground3D(kFondo);
    }

    // The view and its window go first, while the prompter still exists. The borrowed pointer is
    // then cleared so that it cannot dangle.
    void cleanupTestCase()
    {
        tavemtest::chiudiVistaSuOspite(m_finestra, m_host);
        m_prompter.reset();
        m_vista = nullptr;
        MainWindow::setAvvioFinestre(m_avvioPrima);
    }

    // Qt Test calls this before each test function and also before each data row, so a walk or an
    // axonometric pose never reaches the next one. Only the warnings and questions are emptied;
    // the file paths stay until a test sets them.
    void init()
    {
        if (m_vista)
            posaCamera(kVisuale, kAltezzaOcchio, kAltezzaOsservato);
        m_prompter->avvisi.clear();
        m_prompter->domande.clear();
    }

    // The wall where it projects, the background in the corner; two 640 x 480 frames
    // share one texture, 800 x 600 replaces it.
    void framesShowTheWallAndShareTheTexture()
    {
        // 150 dots per inch are 150 / 0.0254 = 5905.5 dots per metre, which the image holds as the
        // whole number 5905.
        m_finestra->m_risoluzione = 150;
        const QImage primo = m_vista->getImageRect(640, 480);
        QCOMPARE(primo.size(), QSize(640, 480));
        QCOMPARE(primo.dotsPerMeterX(), 5905);
        const QPointF muro = proietta(puntoMuro(), kAltezzaMuro / 2, primo.size());
        QVERIFY(primo.rect().contains(muro.toPoint()));
        QVERIFY2(primo.pixelColor(muro.toPoint()) != kFondo, "the wall shows where it projects");
        QCOMPARE(primo.pixelColor(2, 2), kFondo);
        // Kept to tell reuse from replacement: the second frame must leave this handle, the larger
        // one must change it.
        const Ogre::ResourceHandle texture = maniglia();
        QVERIFY(texture != 0);

        const QImage secondo = m_vista->getImageRect(640, 480);
        QCOMPARE(maniglia(), texture);
        // QImage compares the pixels, so the same scene must be drawn identically twice, with
        // nothing left over from the first frame in the reused texture.
        QCOMPARE(secondo, primo);

        QCOMPARE(m_vista->getImageRect(800, 600).size(), QSize(800, 600));
        QVERIFY(maniglia() != texture);
        QCOMPARE(int(Ogre3DWin::targetImmagini()->getWidth()), 800);
        // The interactive view keeps its proportions.
        QCOMPARE(m_vista->sceneManager()->getCamera("myCam")->getAspectRatio(),
                 Ogre::Real(kLarghezzaHost) / Ogre::Real(kAltezzaHost));
    }

    // An export at 150 dpi: 5905 dots per metre; no texture survives it, and the
    // orthographic window of the view is put back.
    void exportLeavesNoTextureAndKeepsTheView()
    {
        // Leaves a shared texture behind on purpose; otherwise the check after the export would
        // pass without the export having released anything.
        m_vista->getImageRect(64, 48);
        QVERIFY(Ogre3DWin::targetImmagini());
        // Only an orthographic camera has a window size that matters to the picture, so the
        // perspective pose set by init would not test its return.
        posaCamera(kVisuale, kAltezzaOcchio, kAltezzaOsservato, cameraItem::kAssonometria);
        Ogre::Camera* cam = m_vista->sceneManager()->getCamera("myCam");
        const Ogre::Real larghezzaOrto = cam->getOrthoWindowWidth();
        const Ogre::Real altezzaOrto = cam->getOrthoWindowHeight();
        m_finestra->m_risoluzione = 150;

        // Both pairs are 16:9 (5000 x 1080 / 1920 = 2812.5), while the host is 4:3, so the
        // camera's window has to differ during the export.
        const QImage immagine = m_vista->renderImage(1920, 1080, 5000, 2812.5, false);

        QCOMPARE(immagine.size(), QSize(1920, 1080));
        QCOMPARE(immagine.dotsPerMeterX(), 5905);
        QCOMPARE(immagine.dotsPerMeterY(), 5905);
        QVERIFY(!Ogre3DWin::targetImmagini());
        QCOMPARE(cam->getOrthoWindowWidth(), larghezzaOrto);
        QCOMPARE(cam->getOrthoWindowHeight(), altezzaOrto);
        // Must be announced before the call. Qt Test also fails the test if the message never
        // arrives, so the refusal of a zero width has to be reported as well as returned as a null
        // image.
        QTest::ignoreMessage(QtWarningMsg, "Errore: dimensioni render target non valide: 0 x 1080");
        QVERIFY(m_vista->renderImage(0, 1080, 5000, 2812.5, false).isNull());
        QVERIFY(!Ogre3DWin::targetImmagini());
    }

    // "Esporta immagine" writes a PNG of the dialog's pixel size; with the transparent
    // background, alpha 0 exactly where the opaque export shows the background.
    void exportWritesThePng()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            QSKIP("ffprobe is installed by scripts/install-deps.sh");
        QTemporaryDir cartella;
        // Indexed by the bool of the loop: 0 is the opaque export, 1 the transparent one.
        QImage esportate[2];
        for (const bool trasparente : {false, true}) {
            m_prompter->fileImmagine = cartella.filePath(trasparente ? QStringLiteral("t.png") : QStringLiteral("o.png"));
            // Has to exist before save3dView, which shows the dialog and waits for its answer. A
            // QVERIFY inside the lambda leaves only the lambda, not the test.
            tavemtest::RispostaDialogo<DialogSetImage> risposta([&](DialogSetImage* d) {
                // Keyboard focus belongs to the active window, so the fields are filled in only
                // once the dialog has become active.
                QVERIFY(QTest::qWaitForWindowActive(d));
                scrivi(d, "lineEdit_pixelX", QStringLiteral("400"));
                scrivi(d, "lineEdit_pixelY", QStringLiteral("300"));
                d->findChild<QCheckBox*>(QStringLiteral("checkBox_sfondotrasparente"))->setChecked(trasparente);
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            m_finestra->save3dView();
            QCOMPARE(risposta.risposte, 1);
            QCOMPARE(m_prompter->avvisi, QStringList());
            QCOMPARE(m_prompter->domande, QStringList{QStringLiteral("Esporta immagine")});
            // The proposed filter is jpg although the path ends in .png, so the pixel formats
            // checked below also show that the file name decides the format.
            QCOMPARE(m_prompter->filtroIniziale, QStringLiteral("jpg (*.jpg)"));
            QVERIFY(m_prompter->filtri.contains(QStringLiteral("png (*.png)")));
            // init does not run between the two turns of this loop; without this the second turn
            // would find two questions.
            m_prompter->domande.clear();
            // The opaque file must have no alpha channel at all: rgb24, not rgba with every pixel
            // opaque.
            QCOMPARE(sondaFlusso(m_prompter->fileImmagine, QStringLiteral("width,height,pix_fmt")),
                     trasparente ? QStringLiteral("400,300,rgba") : QStringLiteral("400,300,rgb24"));
            esportate[trasparente] = QImage(m_prompter->fileImmagine).convertToFormat(QImage::Format_ARGB32);
        }
        const QImage& opaca = esportate[0];
        const QImage& trasparente = esportate[1];
        int sfondo = 0;
        for (int y = 0; y < opaca.height(); ++y) {
            for (int x = 0; x < opaca.width(); ++x) {
                const bool eraSfondo = opaca.pixelColor(x, y) == kFondo;
                sfondo += eraSfondo;
                // Checked in both directions: a background pixel must be fully transparent, and a
                // pixel of the wall must not be. Partly transparent pixels count as drawn.
                QCOMPARE(qAlpha(trasparente.pixel(x, y)) == 0, eraSfondo);
            }
        }
        // Keeps the loop from passing for nothing. An unreadable file gives an image without
        // pixels and sfondo stays 0; a view without the wall would give all 400 x 300 = 120000.
        QVERIFY(sfondo > 0 && sfondo < opaca.width() * opaca.height());
        QVERIFY(!Ogre3DWin::targetImmagini());
    }

    void cancelledExportSaysSo()
    {
        QTemporaryDir cartella;
        m_prompter->fileImmagine = cartella.filePath(QStringLiteral("x.png"));
        tavemtest::RispostaDialogo<DialogSetImage> risposta([](DialogSetImage* d) { d->reject(); });
        m_finestra->save3dView();
        QCOMPARE(m_prompter->avvisi, QStringList{QStringLiteral("Immagine non esportata!")});
        // The size dialog comes before the question for a file name, so a cancelled export must
        // not reach the second one.
        QVERIFY(m_prompter->domande.isEmpty());
        QVERIFY(!QFile::exists(m_prompter->fileImmagine));
    }

    void unwritableExportSaysSo()
    {
        // The folder is missing, so writing fails whatever the user's rights. The one warning has
        // to name the path.
        m_prompter->fileImmagine = QStringLiteral("/nonexistent-folder/x.png");
        tavemtest::RispostaDialogo<DialogSetImage> risposta([](DialogSetImage* d) {
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        m_finestra->save3dView();
        QCOMPARE(m_prompter->avvisi.size(), 1);
        QVERIFY(m_prompter->avvisi.first().contains(QStringLiteral("/nonexistent-folder/x.png")));
    }

    // The copy of 500 x 300 cm: under a camera looking straight down at (1000, 2000),
    // centred on it; from a level camera at height 150, 150 above the half height. One
    // undo removes it.
    void copyLandsUnderTheCamera_data()
    {
        QTest::addColumn<QLineF>("linea");
        QTest::addColumn<double>("occhio");
        QTest::addColumn<double>("osservato");
        QTest::addColumn<QPointF>("angolo");
        // The corner is the centre less half the size: 1000 - 250 = 750 and 2000 - 150 = 1850. The
        // line is 0.01 long, not zero, because a line without length has no direction.
        QTest::newRow("straight down at (1000, 2000)") << QLineF(1000, 2000, 1000.01, 2000) << 900.0 << 0.0
                                                       << QPointF(750, 1850);
        // Eye and looked-at point are at the same height, so the picture is an elevation. Heights
        // go towards negative y in the plan: the top is at -(150 + 150) = -300, and the left side
        // at 200 - 250 = -50.
        QTest::newRow("level at height 150") << QLineF(200, 600, 200, 0) << 150.0 << 150.0 << QPointF(-50, -300);
    }
    void copyLandsUnderTheCamera()
    {
        QFETCH(QLineF, linea);
        QFETCH(double, occhio);
        QFETCH(double, osservato);
        QFETCH(QPointF, angolo);
        // Axonometry has one scale over the whole picture, which lets 500 x 300 be measured on the
        // plan.
        posaCamera(linea, occhio, osservato, cameraItem::kAssonometria);
        tavemtest::RispostaDialogo<DialogSetImage> risposta([&](DialogSetImage* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            scrivi(d, "lineEdit_dimensioneX", QStringLiteral("500"));
            scrivi(d, "lineEdit_dimensioneY", QStringLiteral("300"));
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QUndoStack* pila = m_finestra->undoStack;
        const int voci = pila->index();
        // Children present before the copy, so that the new picture can be told from images
        // already in the plan.
        const QList<QGraphicsItem*> prima = m_finestra->piano->childItems();

        m_finestra->copy3dView();

        QCOMPARE(pila->index(), voci + 1);
        CTipoPixmapRec* copia = nullptr;
        for (QGraphicsItem* figlio : m_finestra->piano->childItems()) {
            if (!prima.contains(figlio) && eDiTipo(figlio, TYPE_IMMAGINI))
                copia = static_cast<CTipoPixmapRec*>(figlio);
        }
        QVERIFY(copia);
        // The pixmap's own rectangle is in pixels. Mapping it to the scene applies the item's
        // position and scale and gives plan units.
        const QRectF inScena = copia->mapToScene(QRectF(copia->pixmap().rect())).boundingRect();
        QVERIFY2(QLineF(inScena.topLeft(), angolo).length() < 0.05,
                 qPrintable(QStringLiteral("%1, %2").arg(inScena.x()).arg(inScena.y())));
        QVERIFY(qAbs(inScena.width() - 500) < 0.01);
        QVERIFY(qAbs(inScena.height() - 300) < 1.0);
        QVERIFY(copia->isVisible());

        pila->undo();
        // Undo hides the item and does not destroy it, so the pointer can still be asked.
        QVERIFY(!copia->isVisible());
        QVERIFY(!Ogre3DWin::targetImmagini());
    }

    // "Ibrida": the picture of the view first, as its own step, then the held result's
    // lines as "Copia vista"; each undo takes one of them away.
    void hybridCopyLaysTheRasterFirst()
    {
        posaCamera(QLineF(1000, 2000, 1000.01, 2000), 900.0, 0.0, cameraItem::kAssonometria);
        tavemtest::RispostaDialogo<DialogSetImage> risposta([&](DialogSetImage* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            scrivi(d, "lineEdit_dimensioneX", QStringLiteral("500"));
            scrivi(d, "lineEdit_dimensioneY", QStringLiteral("300"));
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // One open section line held: the copy makes one segment of it.
        resetStatoVR();
        // Also runs when a check below fails, so the held line does not reach later tests.
        const auto libera = qScopeGuard([] { resetStatoVR(); });
        // calloc zeroes the other fields, so setting x2 alone is enough. The count after it must
        // match the array's length.
        segmentiApertiVR = static_cast<SegmentoVR*>(std::calloc(1, sizeof(SegmentoVR)));
        segmentiApertiVR[0].x2 = 100;
        numSegmentiApertiVR = 1;
        prospetticaVR = false;
        QUndoStack* pila = m_finestra->undoStack;
        const int voci = pila->index();
        const QList<QGraphicsItem*> prima = m_finestra->piano->childItems();

        // Qt sends activated only for a choice made by the user; setCurrentIndex would not start
        // the copy, so the signal is emitted directly.
        emit m_finestra->ui->comboBox_copyVrToPlane->activated(2);

        QCOMPARE(pila->index(), voci + 2);
        // index() is the position of the next step to be pushed: the picture took voci and the
        // lines voci + 1.
        QCOMPARE(pila->text(voci + 1), QStringLiteral("Copia vista"));
        QGraphicsItem* immagine = nullptr;
        QGraphicsItem* segmento = nullptr;
        for (QGraphicsItem* figlio : m_finestra->piano->childItems()) {
            if (prima.contains(figlio))
                continue;
            if (eDiTipo(figlio, TYPE_IMMAGINI))
                immagine = figlio;
            else if (eDiTipo(figlio, TYPE_SEGMENTI))
                segmento = figlio;
        }
        QVERIFY(immagine && segmento);
        QVERIFY(m_prompter->avvisi.isEmpty());
        // Undo goes backwards, so the lines vanish while the picture stays.
        pila->undo();
        QVERIFY(!segmento->isVisible());
        QVERIFY(immagine->isVisible());
        pila->undo();
        QVERIFY(!immagine->isVisible());
    }

    // Along a polygon 1000 cm long (its closing side counted when closed) at 100 cm/s and
    // 20 frames a second: frames 0 to 200 of 1280 x 720, then the video at 20 fps; turning with nothing selected: 60 frames
    // 6 degrees apart at one distance; a live preview writes nothing.
    void walkThrough_data()
    {
        QTest::addColumn<bool>("poligono");
        QTest::addColumn<bool>("video");
        QTest::addColumn<int>("fotogrammi");
        // 600 + 400 = 1000 cm take 10 seconds, that is 200 intervals of 1/20 second; counting both
        // ends makes 201 frames.
        QTest::newRow("along a polyline") << true << true << 201;
        QTest::newRow("round a closed polygon") << true << true << 201;
        QTest::newRow("turning") << false << true << 60;
        QTest::newRow("live preview") << true << false << 0;
    }
    void walkThrough()
    {
        QFETCH(bool, poligono);
        QFETCH(bool, video);
        QFETCH(int, fotogrammi);
        if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            QSKIP("ffmpeg and ffprobe are installed by scripts/install-deps.sh");
        QTemporaryDir casa;
        const QByteArray casaPrima = qgetenv("HOME");
        // Sends the frames to a fresh folder for each row, so the user's own videos are untouched
        // and files of an earlier row are not counted.
        qputenv("HOME", casa.path().toLocal8Bit());
        const auto ripristina = qScopeGuard([&] { qputenv("HOME", casaPrima); });
        const QString cartella = QStandardPaths::standardLocations(QStandardPaths::MoviesLocation).first()
                                 + QStringLiteral("/movieTavem");
        // The movies folder can also be set by the desktop's configuration. This stops the test
        // before anything is written if the path is not under the temporary home.
        QVERIFY(cartella.startsWith(casa.path()));
        // A separate folder for the finished video, so that it does not count among the frames.
        QTemporaryDir uscita;
        m_prompter->fileVideo = uscita.filePath(QStringLiteral("walk.mp4"));
        AperturaFile apertura;

        CTipoSolSpezRec* percorso = nullptr;
        if (poligono) {
            // 1000 cm either way: open, or closed round a square of 250.
            const bool chiuso = QByteArray(QTest::currentDataTag()).startsWith("round");
            percorso = new CTipoSolSpezRec(chiuso ? QPolygonF({{0, 300}, {250, 300}, {250, 550}, {0, 550}})
                                                  : QPolygonF({{0, 300}, {600, 300}, {600, 700}}),
                                           m_finestra->piano);
            percorso->setMyDocument(m_finestra.get());
            // The square lists four corners and does not repeat the first. The flag adds the last
            // side; without it the path would be 750 cm long and give 151 frames.
            percorso->setChiuso(chiuso);
            m_finestra->m_list_currentSelection = {percorso};
        } else {
            // An empty selection is what makes the camera turn round its looked-at point and not
            // follow a path.
            m_finestra->m_list_currentSelection.clear();
        }
        // The list is emptied before the element is deleted, so it never holds a dead pointer,
        // even after a failed check. When turning, percorso is null and delete does nothing.
        const auto togli = qScopeGuard([&] {
            m_finestra->m_list_currentSelection.clear();
            delete percorso;
        });
        // Centre and radius of the turn, taken before the camera moves. init has just set the
        // pose, so they come from kVisuale.
        const QPointF osservatoPrima = camera()->mapToScene(camera()->line().p2());
        const qreal distanzaPrima = camera()->line().length();
        tavemtest::RispostaDialogo<DialogSeguiPercorso> risposta([&](DialogSeguiPercorso* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            // The preview has nothing to measure but its lack of output, so it goes at 20000 cm/s:
            // 1000 cm in 0.05 seconds.
            if (poligono)
                scrivi(d, "lineEdit_velocita", video ? QStringLiteral("100") : QStringLiteral("20000"));
            d->findChild<QGroupBox*>(QStringLiteral("groupBox_2"))->setChecked(video);
            // The list positions must keep their meaning: the 20 frames a second and the 1280 x
            // 720 checked below come from these choices.
            d->findChild<QComboBox*>(QStringLiteral("comboBox_frame"))->setCurrentIndex(1);
            d->findChild<QComboBox*>(QStringLiteral("comboBox_formato"))->setCurrentIndex(1);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });

        // The results are read straight after this call, so it must return only when the frames
        // and the video are finished.
        utility::creaFilmato(m_finestra.get());

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(m_prompter->avvisi, QStringList());
        // The frames stay on disk after the video is made. A folder that was never created gives
        // an empty list, which is what the live preview expects.
        const QStringList scritti = QDir(cartella).entryList(QDir::Files);
        QCOMPARE(scritti.size(), fotogrammi);
        if (!video) {
            QVERIFY(apertura.aperti.isEmpty());
            return;
        }
        // Numbering starts at 0, so the last file is 200 for the paths and 59 for the turn.
        QVERIFY(QFile::exists(filmato::nomeFotogramma(cartella, fotogrammi - 1)));
        QCOMPARE(QImage(filmato::nomeFotogramma(cartella, 0)).size(), QSize(1280, 720));
        QCOMPARE(apertura.aperti, QList<QUrl>{QUrl::fromLocalFile(m_prompter->fileVideo)});
        // The rate is a fraction, hence 20/1. The last value is the number of frames really
        // decoded, so a video cut short would be noticed even if its header looked right.
        QCOMPARE(sondaFlusso(m_prompter->fileVideo, QStringLiteral("codec_name,width,height,pix_fmt,r_frame_rate,nb_read_frames"), true),
                 QStringLiteral("h264,1280,720,yuv420p,20/1,%1").arg(fotogrammi));
        if (percorso) {
            // The walk ends where its outline does: a closed one back at its start.
            const QPointF fine = percorso->chiuso() ? QPointF(0, 300) : QPointF(600, 700);
            const QPointF occhio = camera()->mapToScene(camera()->line().p1());
            // At 100 cm/s and 20 frames a second the eye moves 5 cm per frame, so the tolerance is
            // two frames.
            QVERIFY2(QLineF(occhio, fine).length() < 10, qPrintable(QStringLiteral("%1, %2").arg(occhio.x()).arg(occhio.y())));
        } else {
            // The last of 60 steps: 90 + 59 x 6 degrees around the looked-at point.
            const QPointF occhio = camera()->mapToScene(camera()->line().p1());
            QVERIFY(QLineF(camera()->mapToScene(camera()->line().p2()), osservatoPrima).length() < 1e-6);
            QVERIFY(qAbs(camera()->line().length() - distanzaPrima) < 1e-6);
            // 90 + 59 x 6 = 444 degrees, the same as 84: one step short of the starting angle, so
            // the video can repeat without showing the same frame twice.
            const QPointF atteso = filmato::occhioGiro(osservatoPrima, distanzaPrima, filmato::kPassiGiro - 1);
            QVERIFY(QLineF(occhio, atteso).length() < 1e-6);
        }
    }
};

TAVEM_TEST(TestImmaginiVista3D)

} // namespace
} // namespace tst_immaginivista3d

#include "tst_immaginivista3d.moc"
