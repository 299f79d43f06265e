// The four-point warp of a 2,000 × 2,000 image onto a trapezoid of about the same size
// (one axis through a vanishing point, the other by distance), at 1:100: prints the time
// of the warp itself and of the whole command (target: under 1 s).
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "editing/deformalineare.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "misurebench.h"
#include "scene/scene.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTextStream>
#include <QTransform>

namespace {
constexpr int kLato = 2000;
constexpr qreal kObiettivoMs = 1000;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A static setting, given before the window is constructed.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    MainWindow win;
    win.gPOF.scalaNaturale = 100;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    // The scene takes ownership of the floor here, so nothing below deletes it.
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);

    QImage sorgente(kLato, kLato, QImage::Format_ARGB32);
    // A gradient that repeats every 256 pixels: (300, 10) gets red 44, green 10, blue 54. It is
    // filled before the clock starts.
    for (int y = 0; y < kLato; ++y)
        for (int x = 0; x < kLato; ++x)
            sorgente.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    auto* immagine = new CTipoPixmapRec(QPixmap::fromImage(sorgente), piano);
    immagine->setMyDocument(&win);
    // The top side is 1800 wide and the bottom one 2000, both horizontal; the slanted sides would
    // meet at (1000, -18000), the vanishing point of one axis.
    const QPolygonF trapezio({{100, 0}, {kLato - 100.0, 0}, {kLato, kLato}, {0, kLato}});
    auto* poligono = new CTipoSolSpezRec(trapezio, piano);
    poligono->setMyDocument(&win);

    QTextStream out(stdout);
    QElapsedTimer cronometro;
    cronometro.start();
    DeformaLineare deforma(&win);
    const QRectF r(QPointF(0, 0), sorgente.size());
    // The rectangle's corners are listed from the top left clockwise, the order of the trapezoid's
    // own, so that each corner stands at the same index as its counterpart.
    deforma.PreparaAttaccoInverso(immagine, poligono, QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}),
                                  trapezio);
    // The fill is called by itself first, on the same image and polygon that the whole command is
    // given next.
    const QImage risultato = deforma.RiempiPixmap(sorgente, immagine->sceneTransform(), immagine->offset());
    const qreal riempimento = millisecondi(cronometro);
    CTipoPixmapRec* elemento = utility::deforma_Immagine_con4punti(immagine, poligono);
    const qreal comando = millisecondi(cronometro);
    out << "warp of a " << kLato << " x " << kLato << " image onto a trapezoid ("
        << risultato.width() << " x " << risultato.height() << " pixels)\n";
    out << "  fill: " << ms(riempimento) << " (target " << ms(kObiettivoMs) << ")\n";
    // A null result is reported as refused, with its time still printed.
    out << "  whole command: " << ms(comando) << (elemento ? "" : " (refused)") << " (target " << ms(kObiettivoMs)
        << ")\n";
    // The targets are for reading beside the times: missing them, or a refusal, does not change
    // the exit code.
    return 0;
}
