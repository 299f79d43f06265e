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
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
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
}

// ---- construction ----------------------------------------------------------------------------

CTipoArcoRec::CTipoArcoRec(QGraphicsItem* parent, MainWindow* win)
    : ElementoForma(parent)
{
    setMyDocument(win);
    impostaPennaUsuale();
}

CTipoArcoRec::CTipoArcoRec(CTipoArcoRec* altro, QGraphicsItem* parent)
    : ElementoForma(parent)
{
    impostaPennaUsuale();
    if (!altro)
        return;
    setMyDocument(altro->myDocument());
    senzaNotifiche(this, [&] {
        setPos(altro->pos());
        setTransform(altro->transform());
    });
    m_angoloIniziale = altro->m_angoloIniziale;
    m_angoloFinale = altro->m_angoloFinale;
    m_tipoArco = altro->m_tipoArco;
    m_z = altro->m_z;
    m_radius = altro->m_radius;
    m_center = altro->m_center;
    setCodice(altro->codice());
    setPen(altro->pen());
    setBrush(altro->brush());
    setPath(altro->path());
    setZValue(altro->zValue());
    setOpacity(altro->opacity());
    if (altro->m_fill)
        setIndexFill(altro->m_indexFill, tipoFillDaValore(altro->tipoFill()));
    m_coloreArea = altro->m_coloreArea;
    // A copy is the same element: its IFC class, take-off data and flags come along.
    setClasseIFC(altro->classeIFC());
    setTipoDiComputazione(altro->tipoDiComputazione());
    setCategoria(altro->categoria());
    setInsieme(altro->insieme());
    setInvisibileInStampa(altro->invisibileInStamoa());
    bordiVisibili = altro->bordiVisibili;
    setSfondoOpaco(altro->sfondoOpaco());
    m_spessore = altro->m_spessore;
    m_tipoLineaIndex = altro->m_tipoLineaIndex;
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
    return nuovaCopia(this, [this](CTipoArcoRec* copia) { copia->setTipoArco(m_tipoArco); });
}

void CTipoArcoRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    if (!win || !copiaProprietaNelModello(this, win->m_defaultArcPat, win->m_tipoCopiaProprieta))
        qCWarning(logElementi) << "CTipoArcoRec::copiaProprieta: no default arc to copy into";
}

void CTipoArcoRec::incollaProprieta()
{
    const MainWindow* win = myDocument();
    if (!win || !win->m_defaultArcPat) {
        qCWarning(logElementi) << "CTipoArcoRec::incollaProprieta: no default arc to take the style from";
        return;
    }
    const CTipoArcoRec* modello = win->m_defaultArcPat;
    stile().incollaDa(*modello, modello->m_fill, modello->m_indexFill);
}

// ---- styles ---------------------------------------------------------------------------------------

// ---- geometry --------------------------------------------------------------------------------------

QPointF CTipoArcoRec::puntoIniziale() const
{
    return puntoAngolo(m_center, m_radius, m_angoloIniziale);
}

QPointF CTipoArcoRec::puntoFinale() const
{
    return puntoAngolo(m_center, m_radius, m_angoloFinale);
}

void CTipoArcoRec::ricostruisciPercorso()
{
    const QRectF quadrato(m_center.x() - m_radius, m_center.y() - m_radius, 2 * m_radius, 2 * m_radius);
    QPainterPath percorso;
    percorso.arcMoveTo(quadrato, m_angoloIniziale);
    const QPointF inizio = percorso.currentPosition();
    percorso.arcTo(quadrato, m_angoloIniziale, ampiezza(m_angoloIniziale, m_angoloFinale));
    if (m_tipoArco == settore) {
        percorso.lineTo(m_center);
        percorso.lineTo(inizio);
    }
    setPath(percorso);
}

QPolygonF CTipoArcoRec::contorno(int parti) const
{
    return contornoArco(m_center, m_radius, m_angoloIniziale, m_angoloFinale, m_tipoArco == settore, parti);
}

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
    if (m_tipoArco == settore) {
        r.setLeft(qMin(r.left(), m_center.x()));
        r.setRight(qMax(r.right(), m_center.x()));
        r.setTop(qMin(r.top(), m_center.y()));
        r.setBottom(qMax(r.bottom(), m_center.y()));
    }
    const MainWindow* win = myDocument();
    if (win && win->m_movingHandle)
        r.adjust(-kMargineGripInMoto, -kMargineGripInMoto, kMargineGripInMoto, kMargineGripInMoto);
    return r;
}

QRectF CTipoArcoRec::boundingRect() const
{
    return Scene::limitiDiPresa(this, limitiArco());
}

QPainterPath CTipoArcoRec::shape() const
{
    const MainWindow* win = myDocument();
    if (win && win->selezioneSenzaClick)
        return QGraphicsPathItem::shape();
    return fasciaSelezione(path(), scene());
}

void CTipoArcoRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    MainWindow* win = myDocument();
    painter->save();
    const bool soloInStampa = opacity() <= kOpacitaSoloStampa && win && win->insidePicture();
    if (!soloInStampa) {
        if (sfondoOpaco()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
            painter->drawPath(path());
        }
        const QBrush pennello = riempimento(painter, this, m_fill, m_coloreArea, contorno(kPartiContorno), win);
        painter->setPen(pennaContorno(*this, painter, pen(), m_spessore));
        painter->setBrush(pennello);
        painter->drawPath(path());
        if (visibileSoloInStampa())
            disegnaSoloInStampa(painter, limitiArco());
    }
    if (win && win->m_mostraPos) {
        disegnaPosizione(painter, shape(), Qt::magenta);
        painter->setPen(QPen(Qt::blue));
        painter->drawRect(limitiArco());
    }
    painter->restore();
}

// ---- labels ------------------------------------------------------------------------------------------

void CTipoArcoRec::eliminaOggettiFigli()
{
    rilasciaFigli(this, tipoItem(TYPE_LABEL));
}

void CTipoArcoRec::impostaEtichetta(LabelGraphics* etichetta)
{
    MainWindow* win = myDocument();
    const MyFormatter lunghezze = win ? win->FormatLunghezza() : MyFormatter();
    qreal ix = 1, iy = 1;
    compensazioneScala(this, ix, iy);
    if (etichetta->index() == kEtichettaMisure) {
        calcolaAreaPerimetro();
        etichetta->setPlainText(testoMisureArco(win, m_perimetro, m_area, m_angoloIniziale, m_angoloFinale));
        // Qt gives an item room for a transform at its first setTransform, even an
        // unchanged one: a label that keeps the identity (most do) is spared it.
        const QTransform scala = QTransform::fromScale(ix, iy);
        if (etichetta->transform() != scala)
            etichetta->setTransform(scala);
        etichetta->setPos(limitiArco().topRight());
        return;
    }
    // The radius from the centre, wherever the centre lies in the item.
    const QLineF linea(m_center, puntoIniziale());
    etichetta->setPlainText(lunghezze.formatReal(utility::mapToSceneLine(linea, this).length()));
    etichetta->setTransform(sopraLinea(linea, ix, iy, etichetta->boundingRect()));
}

void CTipoArcoRec::addLabels()
{
    eliminaOggettiFigli();
    for (int indice : {kEtichettaMisure, kEtichettaRaggio}) {
        auto* etichetta = new LabelGraphics(this);
        etichetta->setMyDocument(myDocument());
        etichetta->setFlag(ItemIsSelectable, false);
        etichetta->setIndex(indice);
        impostaEtichetta(etichetta);
    }
}

void CTipoArcoRec::updateLabels()
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* etichetta =
                figlio->type() == tipoItem(TYPE_LABEL) ? dynamic_cast<LabelGraphics*>(figlio) : nullptr)
            impostaEtichetta(etichetta);
    }
}

// ---- grips -------------------------------------------------------------------------------------------

void CTipoArcoRec::creaGrip()
{
    // Grips made again replace the ones there were.
    rilasciaFigli(this, tipoItem(TYPE_HANDLE));
    auto* centro = new RectHandle(kGripCentro, m_center, this);
    centro->setZValue(kZValueGrip);
    centro->setEnabled(false);
    QPen penna = centro->pen();
    penna.setColor(handleOriginColor);
    centro->setPen(penna);
    auto* inizio = new RectHandle(kGripInizio, puntoIniziale(), this);
    inizio->setZValue(kZValueGrip);
    auto* fine = new RectHandle(kGripFine, puntoFinale(), this);
    fine->setZValue(kZValueGrip);
}

void CTipoArcoRec::updateHandles()
{
    elementoCurvo::perOgniGrip(this, [&](RectHandle* grip) {
        if (grip->index() == kGripInizio)
            grip->setPosNoSignal(puntoIniziale());
        else if (grip->index() == kGripFine)
            grip->setPosNoSignal(puntoFinale());
    });
}

void CTipoArcoRec::handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip)
{
    if (!grip)
        return;
    QPointF p = mapFromScene(nuovaPos);
    if (auto* scena = dynamic_cast<Scene*>(scene()); scena && grip->canMove()) {
        TipoSelezione tipo = kNulla;
        p = mapFromScene(scena->aggiustaPunto(snapStart, nuovaPos, tipo, this, 1));
    }
    senzaNotifiche(grip, [&] {
        const int indice = grip->index();
        if (indice < kGripInizio) {
            setSelected(true);
            return;
        }
        if (indice >= kNumeroGrip)
            return;
        const qreal angolo = angoloPunto(m_center, p);
        // Alt keeps the radius: only the angle follows the grip.
        if (!(tastiera::modificatori() & Qt::AltModifier))
            m_radius = QLineF(m_center, p).length();
        grip->setPosNoSignal(p);
        if (indice == kGripInizio)
            m_angoloIniziale = angolo;
        else
            m_angoloFinale = angolo;
        ricostruisciPercorso();
        updateHandles();
        updateLabels();
    });
}

// ---- selection and mouse ---------------------------------------------------------------------------

QVariant CTipoArcoRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange) {
        const bool selezionato = value.toBool();
        if (!selezioneAmmessa(*this, this, selezionato, kArcoPath))
            return QVariant(false);
        aggiornaZValueSelezione(selezionato);
    } else if (change == ItemSelectedHasChanged) {
        selezioneFatta(*this, this, value.toBool(), &CTipoArcoRec::fillUserFields);
    } else if (change == ItemPositionHasChanged && m_mouseAttivo) {
        spostaCollegati(false);
    }
    return QGraphicsPathItem::itemChange(change, value);
}

// ---- properties panel ------------------------------------------------------------------------------

CTipoArcoRec::DatiPannello CTipoArcoRec::datiPannello(MainWindow* win)
{
    DatiPannello dati;
    if (!win)
        return dati;
    dati.mostrato = win->m_defaultArcPat;
    dati.selezionati = selezionatiDelTipo(win->getScene(), tipoItem(TYPE_ARC), dati.mostrato);
    if (dati.selezionati > 1) {
        dati.tipoSelezione = win->stSelezione;
        elementoForma::rotazioneNelPannello(win, nullptr, dati.angoloRotazione, dati.dialRotazione);
        return dati;
    }
    CTipoArcoRec* a = dati.mostrato;
    if (!a)
        return dati;
    dati.tipoSelezione = dati.selezionati == 1 ? win->stSingolo : kSelezioneDefault;
    dati.raggio = win->FormatLunghezza().formatReal(a->m_radius);
    dati.angoloIniziale = win->FormatAngle().formatReal(a->m_angoloIniziale);
    dati.angoloFinale = win->FormatAngle().formatReal(a->m_angoloFinale);
    dati.arcoAperto = a->m_tipoArco == arco;
    dati.settore = a->m_tipoArco == settore;
    dati.trasparenza = qRound(a->opacity() * kPercento);
    const QTransform t = a->transform();
    elementoForma::rotazioneNelPannello(win, &t, dati.angoloRotazione, dati.dialRotazione);
    if (dati.selezionati == 1) {
        dati.x = win->FormatCoordinate().formatReal(a->pos().x());
        dati.y = win->FormatCoordinate().formatReal(-a->pos().y());
        dati.z = win->FormatCoordinate().formatReal(0);
    }
    return dati;
}

void CTipoArcoRec::fillUserFields(MainWindow* win)
{
    const DatiPannello dati = datiPannello(win);
    if (!dati.mostrato || !win->ui || !win->ui->groupBox_9)
        return;
    // An arc is counted, measured along or over, up to both its surfaces.
    campiPannello::vociComputazione(win, campiPannello::vociComputazioneFinoA(kDueSuperfici), tr("Contenuto"));
    Ui::MainWindow* ui = win->ui;
    const QSignalBlocker bloccoBordo(ui->checkBox_bordovisibileArco);
    const QSignalBlocker bloccoSfondo(ui->checkBox_sfondoopacoarco);
    ui->tiposelezione_poligoni_3->setText(dati.tipoSelezione);
    ui->raggioArco->setText(dati.raggio);
    ui->angoloIniziale->setText(dati.angoloIniziale);
    ui->angoloFinale->setText(dati.angoloFinale);
    // The two kind buttons are exclusive: both are left unchecked for several arcs.
    ui->toolButton_arcoaperto->setAutoExclusive(false);
    ui->toolButton_arcoconsettore->setAutoExclusive(false);
    ui->toolButton_arcoaperto->setChecked(dati.arcoAperto);
    ui->toolButton_arcoconsettore->setChecked(dati.settore);
    ui->toolButton_arcoaperto->setAutoExclusive(true);
    ui->toolButton_arcoconsettore->setAutoExclusive(true);
    if (dati.selezionati <= 1) {
        ui->checkBox_bordovisibileArco->setChecked(dati.mostrato->bordiVisibili);
        ui->checkBox_sfondoopacoarco->setChecked(dati.mostrato->sfondoOpaco());
        elementoForma::stileNelPannello(win, *dati.mostrato, *dati.mostrato, dati.mostrato->pen().color());
    }
}
