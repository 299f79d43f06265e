// Repainting a plan of 5,000 walls, each with two openings and one in three filled, on a
// floor of the drawing scene, into an offscreen image through a view transform that shows
// them all. Prints the first paint (outlines computed), the median of warm repaints of the
// walls, and for comparison the whole scene's render (openings and their labels included).
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QTransform>
#include <QVector>

#include <algorithm>

namespace {
constexpr int kMuri = 5000;
constexpr int kColonne = 71;
constexpr qreal kPasso = 400;          // cm between the walls' starts
constexpr qreal kLunghezzaMuro = 300;
constexpr qreal kMezzo = 15;
constexpr qreal kAngoloPasso = 7;      // degrees, each wall turned a little more
constexpr qreal kAperture[2][2] = {{50, 80}, {180, 80}}; // distance from end 1, width
constexpr int kOgniRiempito = 3;
constexpr qreal kPixelCm = 38;
constexpr int kLarghezzaVista = 1600;
constexpr int kAltezzaVista = 1200;
constexpr int kRipetizioni = 15;
constexpr qreal kTargetMs = 50;

class FinestraBench : public MainWindow
{
public:
    FinestraBench()
    {
        m_pixelCm = kPixelCm;
        for (int pixel : {1, 2, 3}) {
            auto* spessore = new CSpessoreLinee(this);
            spessore->setSpesorePixel(pixel);
            m_listSpessorePenne.append(spessore);
        }
        m_listTipoLinea.append(new CTipoLinea(this));
        gPOF.bdPorteVis = true;
        gPOF.bdFinVis = true;
    }
};

QVector<CTipoFill*> creaFill(MainWindow* win)
{
    QImage trama(16, 16, QImage::Format_ARGB32);
    trama.fill(Qt::lightGray);
    auto* immagine = new CTipoFillImage(win);
    immagine->setFillBrush(QBrush(trama));
    auto* diagonale = new CTipoDiagonaleFill(win);
    auto* famiglia = new CTipoTratteggioDiagonale(diagonale);
    famiglia->passo = 0.3;
    diagonale->diag.append(famiglia);
    return {immagine, diagonale};
}

void creaMuri(MainWindow& win, CTipoLucRec* piano, const QVector<CTipoFill*>& fills)
{
    auto* modello = new CTipoAperturaRec(nullptr, &win);
    for (int i = 0; i < kMuri; ++i) {
        auto* muro = new CTipoMurRec(piano, &win);
        const QPointF inizio(kPasso * (i % kColonne), kPasso * (i / kColonne));
        QLineF asse(inizio, inizio + QPointF(kLunghezzaMuro, 0));
        asse.setAngle(i * kAngoloPasso);
        muro->setLine(asse);
        muro->setSpessP(kMezzo, kMezzo);
        muro->refreshSelectionPolygon(-1);
        for (const auto& [distanza, larghezza] : kAperture)
            muro->addOpeningNew(distanza, larghezza, modello);
        muro->updateOpening();
        if (i % kOgniRiempito == 0)
            muro->setFill(fills.at((i / kOgniRiempito) % fills.size()));
    }
    delete modello;
}

// The walls alone, each painted in its own coordinates through the view transform.
qreal dipingiMuriMs(const QVector<CTipoMurRec*>& muri, QImage& vista, const QTransform& vistaTras)
{
    QElapsedTimer cronometro;
    cronometro.start();
    vista.fill(Qt::white);
    QPainter painter(&vista);
    for (CTipoMurRec* muro : muri) {
        painter.setWorldTransform(muro->sceneTransform() * vistaTras);
        muro->paint(&painter, nullptr, nullptr);
    }
    painter.end();
    return cronometro.nsecsElapsed() / 1e6;
}

// The whole scene: walls, their openings and the openings' labels.
qreal dipingiScenaMs(Scene* scena, QImage& vista, const QRectF& area)
{
    QElapsedTimer cronometro;
    cronometro.start();
    vista.fill(Qt::white);
    QPainter painter(&vista);
    scena->render(&painter, QRectF(vista.rect()), area, Qt::KeepAspectRatio);
    painter.end();
    return cronometro.nsecsElapsed() / 1e6;
}

template<typename F>
qreal mediana(F dipingi)
{
    QVector<qreal> tempi;
    for (int r = 0; r < kRipetizioni; ++r)
        tempi.append(dipingi());
    std::sort(tempi.begin(), tempi.end());
    return tempi.at(tempi.size() / 2);
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The figures are of the elements alone: no settings read, no start-up floors.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    FinestraBench win;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    creaMuri(win, piano, creaFill(&win));
    QVector<CTipoMurRec*> muri;
    for (QGraphicsItem* figlio : piano->childItems()) {
        if (auto* muro = dynamic_cast<CTipoMurRec*>(figlio))
            muri.append(muro);
    }
    const QRectF area = win.getScene()->itemsBoundingRect();
    QImage vista(kLarghezzaVista, kAltezzaVista, QImage::Format_ARGB32_Premultiplied);
    const qreal zoom = qMin(kLarghezzaVista / area.width(), kAltezzaVista / area.height());
    const QTransform vistaTras =
        QTransform::fromTranslate(-area.left(), -area.top()) * QTransform::fromScale(zoom, zoom);

    const qreal primaMs = dipingiMuriMs(muri, vista, vistaTras);
    const qreal muriMs = mediana([&] { return dipingiMuriMs(muri, vista, vistaTras); });
    const qreal scenaMs = mediana([&] { return dipingiScenaMs(win.getScene(), vista, area); });

    QTextStream out(stdout);
    out << "wall painting, " << kMuri << " walls with two openings each in a " << kLarghezzaVista << " x "
        << kAltezzaVista << " view\n";
    out << "  first paint (outlines computed): " << QString::number(primaMs, 'f', 1) << " ms\n";
    out << "  repaint of the walls, median of " << kRipetizioni << ": " << QString::number(muriMs, 'f', 1)
        << " ms (target " << kTargetMs << " ms)\n";
    out << "  whole scene with openings and labels, median: " << QString::number(scenaMs, 'f', 1) << " ms\n";
    return 0;
}
