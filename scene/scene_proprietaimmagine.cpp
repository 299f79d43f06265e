// The image page's setters and the appliers of one raster image, and the rotation of any
// element. An image keeps its initial scales (centimetres per image pixel); a width,
// height or resolution becomes the new scale of its axis and the transform is rescaled to
// it, both axes while the dimensions are linked, so the image keeps its proportions. A
// picture with no pixels along the axis, a transform with no scale left and a size that
// leaves none are refused with a warning: the image stays as it was.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comandiimmagine.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "elements/ctipopixmaprec.h"

#include <QGraphicsItem>
#include <QTransform>

#include <cmath>

namespace {

// Scales and sizes below this count as none.
constexpr qreal kScalaMinimaImmagine = 1e-12;

CTipoPixmapRec* immagineDaApplicare(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_IMMAGINI) ? dynamic_cast<CTipoPixmapRec*>(item) : nullptr;
}

bool scalaImmagineUsabile(qreal scala)
{
    return std::isfinite(scala) && std::abs(scala) > kScalaMinimaImmagine;
}

// Gives the image `nuova` centimetres per pixel along x (`asseX`) or y: the initial scale
// and the transform follow, the other axis too while the dimensions are linked. A
// mirrored image keeps its mirroring: the transform carries it, the initial scale keeps
// its sign.
bool applicaScalaImmagine(CTipoPixmapRec* immagine, bool asseX, qreal nuova)
{
    const QTransform t = immagine->transform();
    const qreal attuale = asseX ? std::hypot(t.m11(), t.m12()) : std::hypot(t.m21(), t.m22());
    const qreal modulo = std::abs(nuova);
    const qreal fattore = scalaImmagineUsabile(attuale) ? modulo / attuale : 0;
    if (!scalaImmagineUsabile(modulo) || !scalaImmagineUsabile(fattore)) {
        qCWarning(logElementi) << "The image's scale cannot go from" << attuale << "to" << nuova
                               << ": the image is left as it is";
        return false;
    }
    const qreal propria = asseX ? immagine->initScalaX() : immagine->initScalaY();
    const qreal altra = asseX ? immagine->initScalaY() : immagine->initScalaX();
    const qreal nuovaPropria = propria < 0 ? -modulo : modulo;
    qreal nuovaAltra = altra;
    if (immagine->dimensioniCollegate()) {
        immagine->setTransform(QTransform(t).scale(fattore, fattore));
        // The proportion of the initial scales is kept; without an own scale to compare
        // with, the other one follows the transform.
        nuovaAltra = scalaImmagineUsabile(propria) ? altra / propria * nuovaPropria : altra * fattore;
    } else {
        immagine->setTransform(QTransform(t).scale(asseX ? fattore : 1, asseX ? 1 : fattore));
    }
    immagine->setInitScalaX(asseX ? nuovaPropria : nuovaAltra);
    immagine->setInitScalaY(asseX ? nuovaAltra : nuovaPropria);
    immagine->updateLabels();
    return true;
}

// A length in centimetres over the picture's pixels along the axis.
bool applicaLatoImmagine(CTipoPixmapRec* immagine, bool asseX, qreal centimetri)
{
    const int pixel = asseX ? immagine->pixmap().width() : immagine->pixmap().height();
    if (pixel <= 0) {
        qCWarning(logElementi) << "The image has no pixels to size: it is left as it is";
        return false;
    }
    return applicaScalaImmagine(immagine, asseX, centimetri / pixel);
}

bool applicaRisoluzioneImmagine(const Scene& scena, CTipoPixmapRec* immagine, bool asseX, qreal dpi)
{
    if (!(dpi > 0) || !std::isfinite(dpi)) {
        qCWarning(logElementi) << "The image's resolution cannot be" << dpi << "dots per inch: it is left as it is";
        return false;
    }
    return applicaScalaImmagine(immagine, asseX,
                                CTipoPixmapRec::scalaDaDpi(dpi, TrattiImmagineBase::scalaNaturale(*immagine, scena)));
}

} // namespace

bool Scene::UpdatCollegatiImmagine(bool valore)
{
    return spingiSuSelezione<ChangeCollegatiImmagineCommand>(this, valore);
}

bool Scene::UpdateAltezzaImmagine(qreal valore)
{
    return spingiSuSelezione<ChangeAltezzaImmagineCommand>(this, valore);
}

bool Scene::UpdateBaseImmagine(qreal valore)
{
    return spingiSuSelezione<ChangeBaseImmagineCommand>(this, valore);
}

bool Scene::UpdateRisoluzioneXImmagine(qreal valore)
{
    return spingiSuSelezione<ChangeRisoluzioneXImmagineCommand>(this, valore);
}

bool Scene::UpdateRisoluzioneYImmagine(qreal valore)
{
    return spingiSuSelezione<ChangeRisoluzioneYImmagineCommand>(this, valore);
}

bool Scene::UpdateRuotaImmagine(qreal gradi)
{
    return spingiSuSelezione<ChangeRuotaImmagineCommand>(this, gradi);
}

bool Scene::changeBaseImmagineItem(QGraphicsItem* item, qreal valore)
{
    CTipoPixmapRec* immagine = immagineDaApplicare(item);
    return immagine && applicaLatoImmagine(immagine, true, valore);
}

bool Scene::changeAltezzaImmagineItem(QGraphicsItem* item, qreal valore)
{
    CTipoPixmapRec* immagine = immagineDaApplicare(item);
    return immagine && applicaLatoImmagine(immagine, false, valore);
}

bool Scene::changeRisoluzioneXImmagineItem(QGraphicsItem* item, qreal dpi)
{
    CTipoPixmapRec* immagine = immagineDaApplicare(item);
    return immagine && applicaRisoluzioneImmagine(*this, immagine, true, dpi);
}

bool Scene::changeRisoluzioneYImmagineItem(QGraphicsItem* item, qreal dpi)
{
    CTipoPixmapRec* immagine = immagineDaApplicare(item);
    return immagine && applicaRisoluzioneImmagine(*this, immagine, false, dpi);
}

bool Scene::changeCollegatiImmagineItem(QGraphicsItem* item, bool valore)
{
    CTipoPixmapRec* immagine = immagineDaApplicare(item);
    if (!immagine)
        return false;
    immagine->setDimensioniCollegate(valore);
    return true;
}

bool Scene::changeRuotaImmagineItem(QGraphicsItem* item, qreal gradi)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento)
        return false;
    // In place and not combined: the element turns about its own origin to `gradi`.
    elemento->ruota(QPointF(), gradi, true, false);
    item->update();
    if (MainWindow* win = mainWin())
        win->usaRenderOneFrame();
    return true;
}
