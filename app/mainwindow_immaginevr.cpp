// The vector view as a picture: the preview of a library object saved with it.
#include "app/mainwindow.h"

#include "RemoveHidden/vectorscene.h"
#include "core/globaliunit.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The shorter side of the picture, in pixels.
constexpr double kLatoCortoImmagineVR = 1000;
// A drawing far longer than wide would ask for a picture no memory holds: the longer
// side stops here and the shorter one shrinks with it.
constexpr double kLatoLungoMassimoVR = 16384;
constexpr double kPolliciPerMetro = 39.3701;

} // namespace

QImage MainWindow::getImageVR(MainWindow* win, const QColor& sfondo)
{
    VectorScene* scena = win ? win->getVectorScene() : nullptr;
    if (!scena)
        return {};
    const QRectF disegno = scena->itemsBoundingRect();
    const double w = disegno.width();
    const double h = disegno.height();
    // Nothing drawn, or a drawing with no extent: there is nothing to show.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
        return {};
    const double scala = win->gPOF.scalaNaturale > 0 ? win->gPOF.scalaNaturale : 1.0;
    // The resolution that prints the drawing at its natural scale with the shorter side
    // kLatoCortoImmagineVR pixels long.
    double dpi = std::max(scala * kLatoCortoImmagineVR * kCmPerPollice / w,
                          scala * kLatoCortoImmagineVR * kCmPerPollice / h);
    const double latoLungo = std::max(w, h) / scala * dpi / kCmPerPollice;
    if (latoLungo > kLatoLungoMassimoVR)
        dpi *= kLatoLungoMassimoVR / latoLungo;
    const int larghezza = std::max(1, int(std::lround(w / scala * dpi / kCmPerPollice)));
    const int altezza = std::max(1, int(std::lround(h / scala * dpi / kCmPerPollice)));
    QImage immagine(larghezza, altezza, QImage::Format_ARGB32);
    if (immagine.isNull())
        return {};
    const int puntiPerMetro = int(std::lround(dpi * kPolliciPerMetro));
    immagine.setDotsPerMeterX(puntiPerMetro);
    immagine.setDotsPerMeterY(puntiPerMetro);
    immagine.fill(sfondo);

    // The picture takes the background it was asked for, not the view's: the scene's
    // own is set aside while it draws, and its items stay where they are.
    const QBrush fondoScena = scena->backgroundBrush();
    scena->setBackgroundBrush(Qt::NoBrush);
    {
        QPainter pittore(&immagine);
        scena->render(&pittore, QRectF(immagine.rect()), disegno, Qt::KeepAspectRatio);
    }
    scena->setBackgroundBrush(fondoScena);
    return immagine;
}
