// How a dimension answers the user: selection, moving across its own direction, grip
// drags that slide vertices along the dimension line, its bounds while the scene traces a
// selection rectangle, and what its page of the properties panel shows.
#include "elements/ctipoquoterec.h"
#include "core/selezioneaccantonata.h"
#include "core/senzanotifiche.h"

#include "app/mainwindow.h"
#include "elements/elementocurvo.h"
#include "core/formatter.h"
#include "core/utilitytavem.h"
#include "elements/elementicomuni.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QtMath>

#include <cmath>

namespace {
// What the page shows for several dimensions.
constexpr int kTrasparenzaMultipla = 100;

}

// ---- selection ------------------------------------------------------------------------------------

QVariant CTipoQuoteRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged) {
        const QVariant risultato = CTipoSolSpezRec::itemChange(change, value);
        // Counted once the change is made: the page shows a single selected dimension.
        if (unicoSelezionatoDopo(this, value.toBool()))
            fillUserFields(myDocument());
        return risultato;
    }
    if (change != ItemSelectedChange)
        return CTipoSolSpezRec::itemChange(change, value);
    const bool selezionato = value.toBool();
    // Only a selection is refused: a deselection always leaves the window's list.
    auto* scena = dynamic_cast<Scene*>(scene());
    const bool inGruppo = parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI);
    if (selezionato && ((scena && scena->sceneMode == kZoomWindow) || inGruppo))
        return QVariant(false);
    MainWindow* win = myDocument();
    if (win)
        win->aggiornaSubito3D = false;
    if (scene()) {
        const QRectF area = mapRectToScene(boundingRect() | childrenBoundingRect());
        scene()->update(area.adjusted(-kMargineAggiornamento, -kMargineAggiornamento, kMargineAggiornamento, kMargineAggiornamento));
    }
    if (win) {
        CTipiElementi* elemento = this;
        if (selezionato) {
            win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kDimension : kMista;
            win->m_list_currentSelection.append(elemento);
        } else {
            win->m_list_currentSelection.removeOne(elemento);
            win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
        }
    }
    aggiornaZValueSelezione(selezionato);
    return CTipoSolSpezRec::itemChange(change, value);
}

// ---- mouse ----------------------------------------------------------------------------------------------

void CTipoQuoteRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (bloccato())
        return;
    const QPolygonF punti = mapToScene(polygon());
    if (punti.size() < 2)
        return;
    const QPointF a = punti.first();
    const QPointF d = punti.last() - a;
    if (d.isNull())
        return;
    QPointF q = event->scenePos();
    if (auto* scena = dynamic_cast<Scene*>(scene())) {
        TipoSelezione tipo = kNulla;
        q = scena->aggiustaPunto(a, q, tipo, this, 1);
    }
    const QPointF f = utility::orthogonalProjection(QLineF(q, q + d), a);
    // Only across its own direction, to the parallel line through the cursor.
    const QGraphicsItem* padre = parentItem();
    const QPointF spostamento = padre ? padre->mapFromScene(f) - padre->mapFromScene(a) : f - a;
    senzaNotifiche(this, [&] { setPos(pos() + spostamento); });
}

void CTipoQuoteRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    elementoCurvo::doppioClicSelezionaTutto(*this, this, [&] { QGraphicsPolygonItem::mousePressEvent(event); });
}

void CTipoQuoteRec::handlePositionChange(QPointF snapStart, QPointF a, RectHandle* grip)
{
    QPolygonF punti = polygon();
    if (!grip || punti.size() < 2)
        return;
    const int indice = grip->index();
    if (indice < 0 || indice >= punti.size())
        return;
    QPointF l = mapFromScene(a);
    if (auto* scena = dynamic_cast<Scene*>(scene()); scena && grip->canMove()) {
        TipoSelezione tipo = kNulla;
        l = mapFromScene(scena->aggiustaPunto(snapStart, a, tipo, this, 1));
    }
    // Vertices, the ends included, only slide along the dimension line.
    punti[indice] = utility::orthogonalProjection(QLineF(punti.first(), punti.last()), l);
    setPolygon(punti);
    createSelectionPolygon();
    senzaNotifiche(this, [&] {
        // Quietly: the grip reports its own moves back here.
        senzaNotifiche(grip, [&] { grip->setPos(l); });
        updateLabels();
        updateMarkers();
    });
}

// ---- bounds ------------------------------------------------------------------------------------------------

QRectF CTipoQuoteRec::boundingRect() const
{
    auto* scena = dynamic_cast<Scene*>(scene());
    if (scena && scena->limitiAlContorno())
        return limitiContorno();
    return QGraphicsPolygonItem::boundingRect();
}

QRectF CTipoQuoteRec::limitiContorno() const
{
    // A window takes a dimension with its labels.
    return selectionPolygon.boundingRect() | childrenBoundingRect();
}

// ---- properties panel -----------------------------------------------------------------------------------

CTipoQuoteRec::DatiPannello CTipoQuoteRec::datiPannello(MainWindow* win)
{
    DatiPannello dati;
    if (!win)
        return dati;
    dati.sorgente = win->m_defaultDimension;
    dati.selezionate = selezionatiDelTipo(win->getScene(), tipoItem(TYPE_DIMENSION), dati.sorgente);
    CTipoQuoteRec* d = dati.sorgente;
    if (!d)
        return dati;
    if (dati.selezionate > 1) {
        dati.tipoSelezione = win->stSelezione;
        dati.trasparenza = kTrasparenzaMultipla;
        dati.dialRotazione = kDialMultiplo;
        dati.angoloRotazione = win->FormatAngle().formatReal(0);
        return dati;
    }
    dati.dimensioneMarker = win->FormatLunghezza().formatReal(d->m_trattini);
    dati.distanzaTesto = win->FormatLunghezza().formatReal(d->m_distanzaTesto);
    dati.arrotondamento = d->m_arrotondamento == kArrNessuno || d->m_arrotondamento == kArr5 ? d->m_arrotondamento
                                                                                              : kArr10;
    dati.famigliaCarattere = d->m_font.family();
    dati.dimensioneCarattere = win->FormatCoefficienti().formatInt(d->m_font.pointSize());
    dati.sfondoOpaco = d->sfondoOpaco();
    dati.colorePenna = d->pen().color();
    dati.coloreArea = d->coloreArea();
    dati.spessore = d->spessore();
    dati.tipoSelezione = dati.selezionate == 1 ? win->stSingolo : tr("default");
    dati.trasparenza = qRound(d->opacity() * kPercento);
    const QTransform t = d->transform();
    const qreal rotazione = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
    dati.angoloRotazione = win->FormatAngle().formatReal(-rotazione);
    // The dial reads 0 at north: its value is the rotation less a quarter turn, in 0..360.
    qreal dial = rotazione - kQuartoGiro;
    if (dial < 0)
        dial += kGiro;
    dati.dialRotazione = qRound(dial);
    if (dati.selezionate == 1) {
        dati.coordinate = true;
        dati.x = win->FormatCoordinate().formatReal(d->pos().x());
        dati.y = win->FormatCoordinate().formatReal(-d->pos().y());
        dati.z = win->FormatCoordinate().formatReal(0);
    }
    return dati;
}
