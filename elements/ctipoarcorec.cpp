/*
 * Derives what an arc paints, measures, labels and shows in its panel page from a centre, a radius
 * and two angles held in item coordinates. ricostruisciPercorso turns those fields into the stored
 * path, and a grip drag writes new fields and then calls it. The setters for radius, angles,
 * centre and kind change only their field, so the path must be rebuilt after them. Area and
 * perimeter are cached results, refreshed when the measures label is set. The panel functions are
 * static and work from the window's selection rather than from one given arc.
 */
#include "elements/ctipoarcorec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/selezioneaccantonata.h"
#include "core/tastiera.h"
#include "core/utilitytavem.h"
#include "elements/arcosettore.h"
#include "elements/arcovisibile.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "elements/pannelloforma.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/ctipofill.h"

#include <QBrush>
#include <QCheckBox>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTransform>

#include <cmath>

using namespace elementoCurvo;

namespace {
// While a grip moves, the bounds grow by this much so the rubber band is repainted.
constexpr qreal kMargineGripInMoto = 10;
// Past this radius in device pixels an arc is drawn as the pieces the painted area holds;
// the pieces reach this many pixels past it, beyond the pen and its antialiasing.
constexpr qreal kRaggioArcoTagliato = 20000;
constexpr qreal kMargineArcoTagliato = 8;
}

// ---- construction ----------------------------------------------------------------------------

CTipoArcoRec::CTipoArcoRec(QGraphicsItem* parent, MainWindow* win)
    : ElementoForma(parent)
{
    // No path is built here. The radius and angles start at 0, so whoever creates the arc sets the
    // fields and then calls ricostruisciPercorso.
    setMyDocument(win);
    impostaPennaUsuale();
}

CTipoArcoRec::CTipoArcoRec(CTipoArcoRec* altro, QGraphicsItem* parent)
    : ElementoForma(parent)
{
    // A copy is the same element: its IFC class, take-off data and flags come along.
    if (!copiaComuneDa(altro))
        return;
    setBrush(altro->brush());
    // The path is taken over as it stands instead of being rebuilt, so the fields copied below
    // must describe this same curve.
    setPath(altro->path());
    m_angoloIniziale = altro->m_angoloIniziale;
    m_angoloFinale = altro->m_angoloFinale;
    m_tipoArco = altro->m_tipoArco;
    m_radius = altro->m_radius;
    m_center = altro->m_center;
    // The grips come last because creaGrip places them from the centre, radius and angles.
    addHandles();
}

CTipoArcoRec::~CTipoArcoRec()
{
    // The graphics item deletes its children itself; an arc still in a scene is a sign
    // that someone bypassed the soft deletion.
    if (scene())
        qCDebug(logElementi) << "Dtor arco con scene!";
}

// ---- copies ----------------------------------------------------------------------------------

CTipiElementi* CTipoArcoRec::clone(CTipiElementi* sorgente)
{
    return clonaDelTipo(this, sorgente, "CTipoArcoRec::clone: the source is not an arc",
                        [this](CTipoArcoRec* altro) { copiaDaRecord(altro); });
}

CTipiElementi* CTipoArcoRec::newclone()
{
    // Only the kind is handed over by the lambda. setTipoArco leaves the path alone, so a change
    // of kind shows only after a rebuild.
    return nuovaCopia(this, [this](CTipoArcoRec* copia) { copia->setTipoArco(m_tipoArco); });
}

void CTipoArcoRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    // Without a window the second operand is not evaluated, so a null window and a failed copy end
    // in the same warning.
    if (!win || !copiaProprietaNelModello(this, win->m_defaultArcPat, win->m_tipoCopiaProprieta))
        qCWarning(logElementi) << "CTipoArcoRec::copiaProprieta: no default arc to copy into";
}

void CTipoArcoRec::incollaProprieta()
{
    const MainWindow* win = myDocument();
    const CTipoArcoRec* modello = modelloDaIncollare(
        win ? win->m_defaultArcPat : nullptr, "CTipoArcoRec::incollaProprieta: no default arc to take the style from");
    if (!modello)
        return;
    stile().incollaDa(*modello, modello->m_fill, modello->m_indexFill);
}

// ---- styles ---------------------------------------------------------------------------------------

// ---- geometry --------------------------------------------------------------------------------------

QPointF CTipoArcoRec::puntoIniziale() const
{
    // The point is in item coordinates; callers that work in the scene map it themselves.
    return puntoAngolo(m_center, m_radius, m_angoloIniziale);
}

QPointF CTipoArcoRec::puntoFinale() const
{
    return puntoAngolo(m_center, m_radius, m_angoloFinale);
}

void CTipoArcoRec::ricostruisciPercorso()
{
    // The square around the full circle, as Qt's arc calls want it. Centre (10, 20) and radius 5
    // give a square from (5, 15) with side 10; a start angle of 0 then begins the path at (15,
    // 20). Qt counts the angles in degrees, counterclockwise from three o'clock.
    const QRectF quadrato(m_center.x() - m_radius, m_center.y() - m_radius, 2 * m_radius, 2 * m_radius);
    QPainterPath percorso;
    percorso.arcMoveTo(quadrato, m_angoloIniziale);
    // The start must be read before arcTo, which moves the current position to the far end.
    const QPointF inizio = percorso.currentPosition();
    percorso.arcTo(quadrato, m_angoloIniziale, ampiezza(m_angoloIniziale, m_angoloFinale));
    // From the end of the curve one line runs to the centre and one back to the start, which
    // closes the sector. An open arc keeps its path open.
    if (m_tipoArco == settore) {
        percorso.lineTo(m_center);
        percorso.lineTo(inizio);
    }
    // Only the drawing is renewed here. Grips and labels keep their old places until updateHandles
    // and updateLabels run.
    setPath(percorso);
}

QPolygonF CTipoArcoRec::contorno(int parti) const
{
    return contornoArco(m_center, m_radius, m_angoloIniziale, m_angoloFinale, m_tipoArco == settore, parti);
}

// Both ways of measuring write m_area and m_perimetro in scene units, so the item's transform
// counts: an even scale of 2 doubles the perimeter and makes the area four times as large. The
// values are a snapshot and do not follow later changes by themselves.
void CTipoArcoRec::calcolaAreaPerimetro()
{
    // An import makes tens of thousands of arcs: the outline is made only when the
    // transform leaves no shortcut.
    if (!misureArco(sceneTransform(), m_radius, m_angoloIniziale, m_angoloFinale, m_tipoArco == settore, kPartiMisure,
                    m_area, m_perimetro))
        misure(mapToScene(contorno(kPartiMisure)), m_area, m_perimetro);
}

// ---- bounds and painting -----------------------------------------------------------------------------

QRectF CTipoArcoRec::limitiArco() const
{
    QRectF r = path().boundingRect();
    // The centre is taken from the field, not from the path, so the bounds already reach it when
    // the centre or kind has been set and the path is not yet rebuilt.
    if (m_tipoArco == settore) {
        r.setLeft(qMin(r.left(), m_center.x()));
        r.setRight(qMax(r.right(), m_center.x()));
        r.setTop(qMin(r.top(), m_center.y()));
        r.setBottom(qMax(r.bottom(), m_center.y()));
    }
    const MainWindow* win = myDocument();
    // The bounds depend here on a window flag as well as on the arc: a 100 by 50 box becomes 120
    // by 70 while a grip moves.
    if (win && win->m_movingHandle)
        r.adjust(-kMargineGripInMoto, -kMargineGripInMoto, kMargineGripInMoto, kMargineGripInMoto);
    return r;
}

void CTipoArcoRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    // The outline is passed as a function, so its points are computed only if the drawing asks for
    // them.
    disegnaCorpo(painter, percorsoDaDipingere(painter), [this] { return contorno(kPartiContorno); });
    // An aid for looking at positions: the pick shape in magenta and the bounds in blue. The pen
    // set here is undone by the restore below.
    if (const MainWindow* win = myDocument(); win && win->m_mostraPos) {
        disegnaPosizione(painter, shape(), Qt::magenta);
        painter->setPen(QPen(Qt::blue));
        painter->drawRect(limitiArco());
    }
    painter->restore();
}

QPainterPath CTipoArcoRec::percorsoDaDipingere(const QPainter* painter) const
{
    // A sector, a fill or an opaque background need the whole outline, and a dash pattern
    // would start again at each piece: those keep the whole arc.
    const QPen penna = pen();
    const QTransform& mondo = painter->worldTransform();
    // Device pixels per item unit, as the root of the area scale. A scale of 3 both ways has
    // determinant 9 and gives 3, so a radius of 8000 spans 24000 pixels and is cut, while one of
    // 5000 spans 15000 and is not. A mirrored view has a negative determinant, hence the absolute
    // value.
    const qreal scala = std::sqrt(std::abs(mondo.determinant()));
    // Written as a negated comparison so that a radius or scale that is not a number also falls
    // back to the whole path. Past this test scala is above 0, which the divisions below need.
    if (m_tipoArco == settore || m_fill || sfondoOpaco() || !bordiVisibili || penna.style() != Qt::SolidLine
        || !(m_radius * scala > kRaggioArcoTagliato) || !mondo.isInvertible())
        return path();
    const QPaintDevice* dispositivo = painter->device();
    // Both branches give the area in item coordinates, the same as the path: the clip box is
    // already logical, while the device rectangle has to be mapped back.
    const QRectF area = painter->hasClipping()
        ? painter->clipBoundingRect()
        : mondo.inverted().mapRect(QRectF(0, 0, dispositivo->width(), dispositivo->height()));
    // The pen's width, whatever the painting makes of it, and the antialiasing fall within the margin.
    const qreal margine = (kMargineArcoTagliato + (penna.isCosmetic() ? penna.widthF() : penna.widthF() * scala)) / scala;
    // A cosmetic pen's width is already in pixels, another pen's is in item units. At scale 2, a
    // width of 2 gives a margin of (8 + 2) / 2 = 5 units if cosmetic and (8 + 4) / 2 = 6 if not.
    return arcoVisibile::pezziNellArea(path(), area.adjusted(-margine, -margine, margine, margine));
}

// ---- labels ------------------------------------------------------------------------------------------

void CTipoArcoRec::eliminaOggettiFigli()
{
    rilasciaFigli(this, tipoItem(TYPE_LABEL));
}

void CTipoArcoRec::impostaEtichetta(LabelGraphics* etichetta)
{
    // The lambda refreshes the measures before it reads them, but only when the label asks for
    // them. Otherwise the area and perimeter passed on are the last ones computed and the place is
    // a null point.
    arcoSettore::impostaEtichetta(etichetta, this, myDocument(), false, [this](bool misure) {
        if (misure)
            calcolaAreaPerimetro();
        // The radius from the centre, wherever the centre lies in the item.
        return arcoSettore::DatiEtichetta{m_perimetro,
                                          m_area,
                                          m_angoloIniziale,
                                          m_angoloFinale,
                                          misure ? limitiArco().topRight() : QPointF(),
                                          QLineF(m_center, puntoIniziale())};
    });
}

void CTipoArcoRec::addLabels()
{
    // Existing labels go first, so calling this again does not double them.
    eliminaOggettiFigli();
    aggiungiEtichette(this, myDocument(), {kEtichettaMisure, kEtichettaRaggio},
                      [this](LabelGraphics* etichetta) { impostaEtichetta(etichetta); });
}

void CTipoArcoRec::updateLabels()
{
    impostaEtichetteFiglie(this, [this](LabelGraphics* etichetta) { impostaEtichetta(etichetta); });
}

// ---- grips -------------------------------------------------------------------------------------------

void CTipoArcoRec::creaGrip()
{
    arcoSettore::creaGrip(this, m_center, puntoIniziale(), puntoFinale());
}

void CTipoArcoRec::updateHandles()
{
    // Only the two end points are passed: the centre is fixed in item coordinates, so its grip
    // needs no new place.
    perOgniGrip(this, [this](RectHandle* grip) { arcoSettore::posaGrip(grip, puntoIniziale(), puntoFinale()); });
}

void CTipoArcoRec::handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip)
{
    // Alt keeps the radius: only the angle follows the grip.
    const bool tieniRaggio = tastiera::modificatori() & Qt::AltModifier;
    // The current arc goes in and the changed one comes back through the lambda. The centre is not
    // written back, so a drag changes only radius and angles.
    arcoSettore::trascinaGrip(*this, this, grip, snapStart, nuovaPos,
                              {m_center, m_radius, m_angoloIniziale, m_angoloFinale}, tieniRaggio,
                              [this](const arcoSettore::Arco& arco) {
                                  // All three fields must be set before the rebuild, which reads
                                  // them together.
                                  m_radius = arco.raggio;
                                  m_angoloIniziale = arco.inizio;
                                  m_angoloFinale = arco.fine;
                                  ricostruisciPercorso();
                              });
}

// ---- selection and mouse ---------------------------------------------------------------------------

QVariant CTipoArcoRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt sends this before the selection changes and uses the returned value instead, so returning
    // false refuses the selection. The stacking order is touched only once the change is allowed.
    if (change == ItemSelectedChange) {
        const bool selezionato = value.toBool();
        if (!selezioneAmmessa(*this, this, selezionato, kArcoPath))
            return QVariant(false);
        aggiornaZValueSelezione(selezionato);
    } else if (change == ItemSelectedHasChanged) {
        // By now the new selection state is in force, so the panel can be filled from it.
        selezioneFatta(*this, this, value.toBool(), &CTipoArcoRec::fillUserFields);
    } else if (change == ItemPositionHasChanged && m_mouseAttivo) {
        // Moves made while m_mouseAttivo is off, such as a setPos from code, do not carry the
        // linked elements along.
        spostaCollegati(false);
    }
    return QGraphicsPathItem::itemChange(change, value);
}

// ---- properties panel ------------------------------------------------------------------------------

CTipoArcoRec::DatiPannello CTipoArcoRec::datiPannello(MainWindow* win)
{
    DatiPannello dati;
    // An arc has no elevation of its own.
    const CTipoArcoRec* a = elementoForma::sorgentePannello(
        win, &MainWindow::m_defaultArcPat, tipoItem(TYPE_ARC), dati.mostrato, dati.selezionati,
        [](const CTipoArcoRec&) { return 0.0; }, dati);
    // With no arc to read values from, the texts stay empty and both kind flags stay false.
    if (!a)
        return dati;
    dati.raggio = win->FormatLunghezza().formatReal(a->m_radius);
    dati.angoloIniziale = win->FormatAngle().formatReal(a->m_angoloIniziale);
    dati.angoloFinale = win->FormatAngle().formatReal(a->m_angoloFinale);
    dati.arcoAperto = a->m_tipoArco == arco;
    dati.settore = a->m_tipoArco == settore;
    return dati;
}

void CTipoArcoRec::fillUserFields(MainWindow* win)
{
    const DatiPannello dati = datiPannello(win);
    if (!dati.mostrato || !win->ui || !win->ui->groupBox_9)
        return;
    Ui::MainWindow* ui = win->ui;
    ui->tiposelezione_poligoni_3->setText(dati.tipoSelezione);
    // An arc is counted, measured along or over, up to both its surfaces.
    campiPannello::vociComputazione(win, campiPannello::vociComputazioneFinoA(kDueSuperfici), tr("Contenuto"));
    // Setting a check box from code emits toggled just as a click does. The blockers last to the
    // end of the function and keep this refresh from passing for an edit by the user.
    const QSignalBlocker bloccoBordo(ui->checkBox_bordovisibileArco);
    const QSignalBlocker bloccoSfondo(ui->checkBox_sfondoopacoarco);
    ui->raggioArco->setText(dati.raggio);
    ui->angoloIniziale->setText(dati.angoloIniziale);
    ui->angoloFinale->setText(dati.angoloFinale);
    // The two kind buttons are exclusive: both are left unchecked for several arcs.
    ui->toolButton_arcoaperto->setAutoExclusive(false);
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is off
    // while both states are written and comes back only afterwards.
    ui->toolButton_arcoconsettore->setAutoExclusive(false);
    ui->toolButton_arcoaperto->setChecked(dati.arcoAperto);
    ui->toolButton_arcoconsettore->setChecked(dati.settore);
    ui->toolButton_arcoaperto->setAutoExclusive(true);
    ui->toolButton_arcoconsettore->setAutoExclusive(true);
    // This also covers a count of 0, when the default arc is shown. For several arcs the check
    // boxes and style fields keep what they showed.
    if (dati.selezionati <= 1) {
        ui->checkBox_bordovisibileArco->setChecked(dati.mostrato->bordiVisibili);
        ui->checkBox_sfondoopacoarco->setChecked(dati.mostrato->sfondoOpaco());
        elementoForma::stileNelPannello(win, *dati.mostrato, *dati.mostrato, dati.mostrato->pen().color());
    }
}
