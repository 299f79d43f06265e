// The wall's quantities by computation kind, the same figures as the quantity take-off's
// wall line, and the measure text that shows one of them beside the wall.
#include "elements/ctipomurrec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementicomuni.h"
#include "elements/testomisure.h"

#include <QDebug>
#include <QTransform>

#include <cmath>

qreal CTipoMurRec::quantitaComputo(int tipo) const
{
    const qreal lf = m_front.length();
    const qreal lb = m_back.length();
    const qreal ll = m_left.length();
    const qreal lr = m_right.length();
    const qreal h0 = m_altezP[0];
    const qreal h1 = m_altezP[1];
    const qreal q0 = m_quotaP[0];
    const qreal q1 = m_quotaP[1];
    // The faces stand the half thickness either side of the axis: top and bottom are as
    // wide as the whole wall, as its outline is.
    const qreal s = 2 * m_spessP[0];
    const qreal lm = (lf + lb) / 2;
    bool orario = false;
    QPointF baricentro;
    qreal area = 0, perimetro = 0, lunghezza = 0;
    utility::areaPerimetro(getContorno(), true, orario, baricentro, area, perimetro, lunghezza);
    const qreal facce = lb * (h0 + h1) / 2 + lf * (h0 + h1) / 2;
    const qreal sotto = s * std::hypot(q0 - q1, lm);
    const qreal sopra = s * std::hypot((q0 + h0) - (q1 + h1), lm);
    const qreal fianchi = ll * h0 + lr * h1;
    switch (tipo) {
    case kNumero: return 1;
    case kLunghezza: return lm;
    case kPerimetro: return perimetro;
    case kSupImpronta: return area;
    case kSupInferiore: return sotto;
    case kSupSuperiore: return sopra;
    case kDueSuperfici: return facce;
    case kSuperficiFianchi: return fianchi;
    case kSuperficieTotale: return facce + sopra + sotto + fianchi;
    case kVolume: return area * (h0 + h1) / 2;
    default: return facce / 2;
    }
}

void CTipoMurRec::inserisciTestoMisure()
{
    const int tipo = tipoDiComputazione();
    MainWindow* win = testoMisure::finestraDelComputo(*this, tipo, "CTipoMurRec::inserisciTestoMisure");
    if (!win)
        return;
    using testoMisure::Grandezza;
    const qreal valore = quantitaComputo(tipo);
    QString testo;
    switch (tipo) {
    case kLunghezza:
    case kPerimetro:
        testo = testoMisure::testo(win->FormatLunghezza(), Grandezza::lunghezza, valore);
        break;
    case kVolume:
        testo = testoMisure::testo(win->FormatVolume(), Grandezza::volume, valore);
        break;
    case kUnaSuperficie:
    case kSupImpronta:
    case kSupInferiore:
    case kSupSuperiore:
    case kDueSuperfici:
    case kSuperficiFianchi:
    case kSuperficieTotale:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, valore);
        break;
    default:
        // A kind that measures nothing of its own shows one face, as a bare number.
        testo = win->FormatLunghezza().formatReal(valore);
        break;
    }
    CTipoTxtRec* nuovo = testoMisure::crea(this, layer(), testo, mapToScene(QPointF()),
                                           "CTipoMurRec::inserisciTestoMisure");
    if (!nuovo)
        return;
    // Parallel to the axis, upright, beside the wall like its measure label.
    const qreal k = nuovo->scale();
    const QRectF r = QTransform::fromScale(k, k).mapRect(nuovo->boundingRect());
    const QLineF asse = line();
    const qreal theta = asse.angle();
    const qreal rotazione = theta > kAngoloCapovolto1 && theta < kAngoloCapovolto2 ? kMezzoGiro - theta : -theta;
    const QPointF c = asse.center();
    QGraphicsItem* padre = nuovo->parentItem();
    const QPointF origine = mapToScene(QPointF());
    nuovo->setPosNoSignal(padre ? padre->mapFromScene(origine) : origine);
    nuovo->setTransform(QTransform()
                            .translate(c.x(), c.y())
                            .rotate(rotazione)
                            .translate(-r.width() / 2, -r.height() - m_spessP[1]));
}
