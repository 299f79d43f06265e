// What a traversal switch for the plan's floors would save, on Qt items alone: one floor
// item with many line children in a grid, a desktop-sized view zoomed onto a corner. The
// figures are the frame with Qt walking every child (as today), the frame with the floor
// flagged ItemContainsChildrenInShape and reporting a rectangle off the view only while
// the view paints (Qt then passes over the floor and its children), and the cost of
// setting and clearing that flag on a floor that holds the children. An argument sets
// the children (default 1,000,000: run it under flock /tmp/grande.lock).
#include "bench/misurebench.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScopedValueRollback>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int kFigliDefault = 1000000;
constexpr qreal kPasso = 100;
constexpr int kFotogrammi = 9;
constexpr int kCambiFlag = 4;

bool g_pitturaVista = false;

// A floor that, while the view paints, reports a rectangle off to the side.
class Piano : public QGraphicsRectItem
{
public:
    QRectF boundingRect() const override
    {
        return g_pitturaVista ? QRectF(-1e7, -1e7, 1, 1) : QGraphicsRectItem::boundingRect();
    }
};

class Vista : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;
    bool interruttore = false;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QScopedValueRollback<bool> pittura(g_pitturaVista, interruttore);
        QGraphicsView::paintEvent(e);
    }
};

qreal mediana(std::vector<qreal> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

qreal fotogrammi(Vista& vista)
{
    std::vector<qreal> tempi;
    QElapsedTimer t;
    for (int i = 0; i < kFotogrammi; ++i) {
        t.start();
        vista.viewport()->grab();
        tempi.push_back(millisecondi(t));
    }
    return mediana(tempi);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int figli = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : kFigliDefault;
    const int lato = int(std::ceil(std::sqrt(qreal(figli))));
    QGraphicsScene scena(0, 0, lato * kPasso, lato * kPasso);
    auto* piano = new Piano;
    scena.addItem(piano);
    for (int i = 0; i < figli; ++i) {
        const QPointF o((i % lato) * kPasso, (i / lato) * kPasso);
        new QGraphicsLineItem(QLineF(o, o + QPointF(kPasso / 2, kPasso / 3)), piano);
    }
    Vista vista(&scena);
    vista.resize(1600, 1000);
    vista.show();
    vista.scale(4, 4);
    vista.centerOn(20 * kPasso, 20 * kPasso);
    vista.viewport()->grab();
    QTextStream out(stdout);
    out << figli << " children, view zoomed onto a corner\n";
    out << "frame, Qt walking every child: " << ms(fotogrammi(vista)) << " median\n";
    QElapsedTimer t;
    t.start();
    std::vector<qreal> cambi;
    for (int i = 0; i < kCambiFlag; ++i) {
        piano->setFlag(QGraphicsItem::ItemContainsChildrenInShape, i % 2 == 0);
        cambi.push_back(millisecondi(t));
    }
    piano->setFlag(QGraphicsItem::ItemContainsChildrenInShape, true);
    out << "setting or clearing ItemContainsChildrenInShape on the floor: " << ms(mediana(cambi)) << " median\n";
    vista.interruttore = true;
    out << "frame, floor passed over while the view paints: " << ms(fotogrammi(vista)) << " median\n";
    out.flush();
    return 0;
}
