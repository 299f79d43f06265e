// A polygon of 10,000 vertices: selecting it with its grips, one grip drag step, and a
// repaint with a hatch fill (warm). Prints the milliseconds of each.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipohatchrecfill.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextStream>

#include <cmath>

namespace {
constexpr int kVerticiDefault = 10000;
constexpr qreal kRaggio = 1000;
constexpr int kPassi = 50;
constexpr qreal kPixelCmBench = 38;

class FinestraPoligono : public MainWindow
{
public:
    FinestraPoligono()
    {
        m_pixelCm = kPixelCmBench;
        for (int i = 0; i < 3; ++i) {
            auto* s = new CSpessoreLinee(this);
            s->setSpesorePixel(i + 1);
            m_listSpessorePenne.append(s);
        }
        hatchFill.append(new CTipoHatchRecFill(this));
        modoDisegno = false;
    }
};

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A smaller polygon may be asked for on the command line.
    const int kVertici = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : kVerticiDefault;
    // The figures are of the polygon alone: no settings read, no start-up floors.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    FinestraPoligono win;
    auto* piano = new CTipoLucRec(nullptr);
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    QPolygonF punti;
    for (int i = 0; i < kVertici; ++i) {
        const qreal a = i * 2 * M_PI / kVertici;
        const qreal r = kRaggio * (1 + 0.1 * std::sin(7 * a));
        punti << QPointF(r * std::cos(a), r * std::sin(a));
    }
    auto* poligono = new CTipoSolSpezRec(punti, piano);
    poligono->setMyDocument(&win);
    poligono->setSelectableMovable();
    poligono->setIndexFill(0, autocad);

    QTextStream out(stdout);
    QElapsedTimer t;
    t.start();
    poligono->setSelected(true);
    poligono->addHandles();
    poligono->addLabels();
    out << "select with grips: " << ms(t) << " ms (target 200)\n";
    out.flush();

    RectHandle* grip = poligono->getIndexHandle(kVertici / 2);
    const QPointF base = poligono->mapToScene(punti.at(kVertici / 2));
    t.restart();
    for (int i = 1; i <= kPassi; ++i)
        poligono->handlePositionChange(base, base + QPointF(i, i), grip);
    out << "grip drag step: " << ms(t) / kPassi << " ms (target 10)\n";

    QImage immagine(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionGraphicsItem opzione;
    auto dipingi = [&] {
        QPainter p(&immagine);
        p.translate(800, 500);
        p.scale(0.4, 0.4);
        poligono->paint(&p, &opzione, nullptr);
    };
    dipingi();
    t.restart();
    dipingi();
    out << "repaint with hatch fill (warm): " << ms(t) << " ms (target 20)\n";
    win.getScene()->removeItem(piano);
    delete piano;
    return 0;
}
