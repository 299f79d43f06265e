// The point management window on a cloud of 10,000,000 points in two groups, with the
// 3D buffers a shown cloud has (in system memory here): the delete preview (target under
// 1 s), the thinning preview of every point (under 5 s) and OK's compaction with the
// refit (under 1 s). Prints the times; the first plan repaint after a preview, which
// visits every point once, is printed beside them. An argument sets the number of points.
#include "app/mainwindow.h"
#include "bench/finestradocumento.h"
#include "bench/misurebench.h"
#include "core/ctipolucrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/dialogdeletepointscloud.h"
#include "pointcloud/ovisepointcloud.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStyleOptionGraphicsItem>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

constexpr qreal kTargetCancellaMs = 1000;
constexpr qreal kTargetSemplificaMs = 5000;
constexpr qreal kTargetCompattaMs = 1000;
constexpr float kLato = 3000;    // cm of the surveyed square
constexpr float kAltezza = 1000; // cm of the surveyed height

class PrompterSi : public PrompterMuto
{
public:
    bool confirm(const QString&, const QString&) override { return true; }
};

// A survey of a room: points scattered through the volume, each with a colour.
OViSEPointcloud* rilievo(quint64 n, quint32 seme, int numero)
{
    QRandomGenerator caso(seme);
    std::vector<float> punti(n * 3);
    std::vector<quint32> colori(n);
    for (quint64 i = 0; i < n; ++i) {
        punti[i * 3] = float(caso.generateDouble()) * kLato;
        punti[i * 3 + 1] = float(caso.generateDouble()) * kAltezza;
        punti[i * 3 + 2] = float(caso.generateDouble()) * kLato;
        colori[i] = caso.generate() | 0xFF000000u;
    }
    return new OViSEPointcloud(nullptr, "rilievo" + std::to_string(numero), "General", n,
                               reinterpret_cast<const pcloud*>(punti.data()), colori.data());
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

qreal dipingi(CTipoCloudRec* cloud)
{
    QElapsedTimer t;
    t.start();
    QImage immagine(200, 200, QImage::Format_ARGB32);
    QPainter pittore(&immagine);
    QStyleOptionGraphicsItem opzione;
    cloud->paint(&pittore, &opzione, nullptr);
    return millisecondi(t);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler(silenzioso);
    QTextStream out(stdout);
    PrompterSi prompter;
    Prompter::install(&prompter);
    const quint64 punti = argc > 1 ? QByteArray(argv[1]).toULongLong() : 10000000u;
    bool riuscito = true;

    auto log = std::make_unique<Ogre::LogManager>();
    log->createLog("ogre.log", true, false, true);
    auto buffer = std::make_unique<Ogre::DefaultHardwareBufferManager>();
    auto root = std::make_unique<Ogre::Root>("", "", "");
    {
        FinestraBench win;
        CTipoLucRec* piano = nuovoPianoBench(win, 0);
        QElapsedTimer t;
        t.start();
        auto* cloud = new CTipoCloudRec(piano, &win);
        cloud->aggiungiGruppo(rilievo(punti / 2, 1, 0));
        cloud->aggiungiGruppo(rilievo(punti - punti / 2, 2, 1));
        cloud->setBoundingVolume(cloud->calcolaBoundingBox());
        cloud->setNumeroDiPunti(int(cloud->numeroTotalePunti()));
        cloud->setRect(QRectF(0, 0, kLato, kLato));
        cloud->setSelected(true);
        out << "cloud of " << cloud->numeroTotalePunti() << " points made: " << ms(millisecondi(t)) << "\n";
        out.flush();

        QPointer<DialogDeletePointsCloud> d = new DialogDeletePointsCloud(&win);
        d->show();
        const MyFormatter& formato = win.FormatLunghezza();
        auto banda = [&](double zMin, double zMax) {
            campo<QLineEdit>(d, "lineEdit_min")->setText(formato.formatReal(zMin));
            campo<QLineEdit>(d, "lineEdit_max")->setText(formato.formatReal(zMax));
        };

        // Delete preview: only the tenth between 100 and 200 stays shown.
        campo<QRadioButton>(d, "radioButton_Ext")->click();
        banda(100, 200);
        t.restart();
        premi(d, QDialogButtonBox::Apply);
        const qreal cancella = millisecondi(t);
        const qreal pianta = dipingi(cloud);
        out << "delete preview: " << ms(cancella) << " (target " << ms(kTargetCancellaMs) << "), "
            << campo<QLabel>(d, "label_4")->text() << "; first plan repaint " << ms(pianta) << "\n";
        out.flush();
        riuscito &= cancella < kTargetCancellaMs;

        // Thinning preview of every point, cubes of 5 cm.
        premi(d, QDialogButtonBox::Reset);
        campo<QRadioButton>(d, "radioButton_semplifica")->click();
        campo<QRadioButton>(d, "radioButton_Int")->click();
        campo<QLineEdit>(d, "lineEdit_distanzaMinima")->setText(formato.formatReal(5));
        banda(-1, kAltezza + 1);
        t.restart();
        premi(d, QDialogButtonBox::Apply);
        const qreal semplifica = millisecondi(t);
        out << "thinning preview: " << ms(semplifica) << " (target " << ms(kTargetSemplificaMs) << "), "
            << campo<QLabel>(d, "label_4")->text() << "\n";
        out.flush();
        riuscito &= semplifica < kTargetSemplificaMs;

        // OK after a delete preview that hides the tenth between 100 and 200.
        premi(d, QDialogButtonBox::Reset);
        campo<QRadioButton>(d, "radioButton_cancella")->click();
        banda(100, 200);
        premi(d, QDialogButtonBox::Apply);
        t.restart();
        premi(d, QDialogButtonBox::Ok);
        const qreal compatta = millisecondi(t);
        out << "OK's compaction and refit: " << ms(compatta) << " (target " << ms(kTargetCompattaMs) << "), "
            << cloud->numeroTotalePunti() << " points left, dialog closed: " << (d && d->isVisible() ? "NO" : "yes")
            << "\n";
        riuscito &= compatta < kTargetCompattaMs && !(d && d->isVisible());
        win.setWindowModified(false);
    }
    root.reset();
    buffer.reset();
    log.reset();
    out << (riuscito ? "all targets met" : "TARGET MISSED") << "\n";
    return riuscito ? 0 : 1;
}
