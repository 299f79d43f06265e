// The point-cloud import through its command at the size of a real survey: a LAS file of
// 10,000,000 points in format 3 (written here) chosen for "Nuvola di Punti ...", its
// options accepted in metres with the least distance of 2 cm, then read, thinned while
// reading and again on the grid, shown in 3D (the engine in memory, or in a window when
// a display exists) and its plan section painted.
// Target: under 10 s from the command to the painted section.
#include "Dialog/dialogimportazionecloud.h"
#include "app/mainwindow.h"
#include "bench/lasbench.h"
#include "bench/misurebench.h"
#include "bench/modellomuri.h"
#include "core/ctipolucrec.h"
#include "platform/las/lettorelas.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/letturapunti.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/scene.h"
#include "view3d/mywindowogre.h"
#include "view3d/ogre3dwin.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr double kTargetImportazioneMs = 10000;
constexpr double kTargetLetturaMs = 3000;
constexpr int kLatoImmagine = 1000;

// Chooses the file and answers the options as a user would.
class PrompterImportazione : public PrompterMuto
{
public:
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override { return {file}; }
    QString file;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    const bool conFinestra = QGuiApplication::platformName() == QLatin1String("xcb");
    const quint32 numero = argc > 1 ? QByteArray(argv[1]).toUInt() : 10000000u;
    QTextStream out(stdout);
    qInstallMessageHandler(silenzioso);
    QTemporaryDir dir;
    PrompterImportazione prompter;
    Prompter::install(&prompter);
    prompter.file = dir.filePath(QStringLiteral("rilievo.las"));
    if (!lasBench::scrivi(prompter.file, numero)) {
        out << "cannot write " << prompter.file << "\n";
        return 1;
    }

    // The file as the import reads it: metres, thinned at 2 cm while reading.
    QElapsedTimer cronometro;
    cronometro.start();
    {
        LetturaPunti lettura(100, 2, true);
        LetturaPunti::Punti punti;
        Ogre::AxisAlignedBox box;
        QString errore;
        if (!lettura.leggiLas(prompter.file, 65535, punti, box, errore)) {
            out << LettoreLas::messaggioErrore(prompter.file, errore) << "\n";
            return 1;
        }
        const qreal lettura_ms = millisecondi(cronometro);
        out << "LAS read as the import reads it: " << punti.letti << " points, " << punti.numero() << " kept: "
            << ms(lettura_ms) << " (target < " << kTargetLetturaMs << " ms)\n";
        out.flush();
    }

    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    MainWindow win;
    win.gPOG.elaborazioneInterattiva3D = true;
    win.gPOG.proiettaOmbre3D = false;
    if (!win.currentLayer())
        modelloMuri::pianoVuoto(win);
    myWindowOgre host;
    Ogre3DWin* vista = modelloMuri::avviaVista3D(win, host, conFinestra);
    if (!vista)
        return 1;

    QTimer risposta;
    QObject::connect(&risposta, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<DialogImportazioneCloud*>(QApplication::activeModalWidget())) {
            risposta.stop();
            d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(DialogImportazioneCloud::kMetri);
            d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        }
    });
    risposta.start(1);
    win.gPOE.distanzaMinimaCLoud = 2;

    cronometro.restart();
    win.findChild<QAction*>(QStringLiteral("actionNuvola_di_Punti"))->trigger();
    const qreal comando = millisecondi(cronometro);
    CTipoCloudRec* cloud = CTipoCloudRec::getFirstCloudItem(&win);
    if (!cloud) {
        out << "no cloud imported: " << prompter.avvisi.join(QLatin1Char(' ')) << "\n";
        return 1;
    }
    // The plan with the cloud's section, painted as the view would.
    QImage pianta(kLatoImmagine, kLatoImmagine, QImage::Format_ARGB32_Premultiplied);
    pianta.fill(Qt::white);
    {
        QPainter pittore(&pianta);
        win.getScene()->render(&pittore, QRectF(pianta.rect()), cloud->sceneBoundingRect());
    }
    const qreal sezione = millisecondi(cronometro);
    int entita = 0;
    for (const OViSEPointcloud* g : cloud->pointClouds())
        entita += g->entity() ? 1 : 0;
    out << "import through \"Nuvola di Punti ...\" (" << (conFinestra ? "3D view in a window" : "engine in memory")
        << "): " << numero << " points read, " << cloud->numeroDiPunti() << " kept after thinning, " << entita
        << " entity: " << ms(comando) << "; plan section painted: " << ms(sezione) << "; together "
        << ms(comando + sezione) << " (target < " << kTargetImportazioneMs << " ms)\n";

    // The clouds' meshes and the section material go while the engine is still there.
    win.setWindowModified(false);
    vista->clear3DModel();
    win.setColorSection(Ogre::MaterialPtr());
    win.setMainOgre3D(nullptr);
    m_ogreApp = nullptr;
    delete vista;
    Prompter::install(nullptr);
    return comando + sezione < kTargetImportazioneMs ? 0 : 2;
}
