/*
 * Builds and moves the grips of an arc-like element and fills its labels, without holding any
 * geometry. The element passes its current shape in as an Arco; a drag changes a copy, hands that
 * back through `prendi`, and only then asks the element to refresh grips and labels. The grip and
 * label indices decide which part is meant, so their enum order matters.
 */
#include "elements/arcosettore.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "elements/elementocurvo.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"

#include <QPen>

namespace arcoSettore {

void creaGrip(QGraphicsItem* item, QPointF centro, QPointF inizio, QPointF fine)
{
    // The old grips go first, so calling this again does not pile up a second set.
    elementoCurvo::rilasciaFigli(item, tipoItem(TYPE_HANDLE));
    auto* grip = new RectHandle(kGripCentro, centro, item);
    grip->setZValue(elementoCurvo::kZValueGrip);
    grip->setEnabled(false);
    QPen penna = grip->pen();
    penna.setColor(handleOriginColor);
    grip->setPen(penna);
    for (const auto& [indice, punto] : {std::pair(kGripInizio, inizio), std::pair(kGripFine, fine)})
        (new RectHandle(indice, punto, item))->setZValue(elementoCurvo::kZValueGrip);
}

void posaGrip(RectHandle* grip, QPointF inizio, QPointF fine)
{
    if (grip->index() == kGripInizio)
        grip->setPosNoSignal(inizio);
    else if (grip->index() == kGripFine)
        grip->setPosNoSignal(fine);
}

void trascinaGrip(CTipiElementi& elemento, QGraphicsItem* item, RectHandle* grip, QPointF da, QPointF a,
                  const Arco& arco, bool tieniRaggio, const std::function<void(const Arco&)>& prendi)
{
    if (!grip)
        return;
    const QPointF p = elementoCurvo::puntoGripAgganciato(item, grip, da, a);
    senzaNotifiche(grip, [&] {
        const int indice = grip->index();
        // The order of the enum is relied on here: whatever comes before the start grip is the
        // centre one, which changes no geometry.
        if (indice < kGripInizio) {
            item->setSelected(true);
            return;
        }
        if (indice >= kNumeroGrip)
            return;
        Arco nuovo = arco;
        const qreal angolo = elementoCurvo::angoloPunto(arco.centro, p);
        (indice == kGripInizio ? nuovo.inizio : nuovo.fine) = angolo;
        // With the centre at (0, 0), a drag to (3, 4) makes the radius 5; with `tieniRaggio` only
        // the angle changes.
        if (!tieniRaggio)
            nuovo.raggio = QLineF(arco.centro, p).length();
        grip->setPosNoSignal(p);
        // The new arc must reach the element before the two updates, which would otherwise run
        // while it still had the old one.
        prendi(nuovo);
        elemento.updateHandles();
        elemento.updateLabels();
    });
}

void impostaEtichetta(LabelGraphics* etichetta, const QGraphicsItem* item, MainWindow* win, bool scalaUnica,
                      const std::function<DatiEtichetta(bool misure)>& dati)
{
    qreal ix = 1, iy = 1;
    elementoCurvo::compensazioneScala(item, ix, iy);
    if (scalaUnica)
        iy = ix;
    // An index other than kEtichettaMisure is treated as the radius label.
    const bool misure = etichetta->index() == kEtichettaMisure;
    const DatiEtichetta d = dati(misure);
    if (misure) {
        etichetta->setPlainText(elementoCurvo::testoMisureArco(win, d.perimetro, d.area, d.inizio, d.fine));
        etichettaInPosizione(etichetta, ix, iy, d.angoloMisure);
        return;
    }
    // Without a window the radius is written with a default formatter.
    etichettaLunghezza(etichetta, item, win ? win->FormatLunghezza() : MyFormatter(), d.raggio, ix, iy);
}

} // namespace arcoSettore
