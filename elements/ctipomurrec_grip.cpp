// The wall's side of its grips: where the six grips stand, what a dragged grip does to
// the axis or to a corner, the measure label and the end markers.
#include "elements/ctipomurrec.h"
#include "core/senzanotifiche.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/elementicomuni.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "core/rilasciafiglio.h"

#include <QGraphicsView>
#include <QPen>
#include <QtMath>

#include <cmath>

namespace {
// The axis grips lie above the corner grips.
constexpr qreal kZValueGripAsse = 2000;
constexpr qreal kZValueGripSpigolo = 1000;
// Corners: 0 front end 2, 1 front end 1, 2 back end 1, 3 back end 2.
constexpr int kSpigoloFrontFine = 0;
constexpr int kSpigoloFrontInizio = 1;
constexpr int kSpigoloBackInizio = 2;
constexpr int kSpigoloBackFine = 3;

// Unit vector along an axis of Qt angle `gradi` (y grows downward).
QPointF direzione(qreal gradi)
{
    const qreal r = qDegreesToRadians(gradi);
    return QPointF(std::cos(r), -std::sin(r));
}

// The normal towards the front face.
QPointF normale(qreal gradi)
{
    const qreal r = qDegreesToRadians(gradi);
    return QPointF(std::sin(r), std::cos(r));
}

qreal scalare(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

bool gripSelezionato(const QGraphicsItem* muro, int indice)
{
    const auto figli = muro->childItems();
    for (const QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_HANDLE))
            continue;
        auto* grip = dynamic_cast<const RectHandle*>(figlio);
        if (grip && grip->index() == indice)
            return grip->isSelected();
    }
    return false;
}
}

// ---- grips ---------------------------------------------------------------------------------

void CTipoMurRec::creaGrip()
{
    removeAllHandles();
    for (int i = 0; i < kNumGrip; ++i) {
        auto* grip = new RectHandle(i, QPointF(), this);
        grip->setMyDocument(myDocument());
        if (i == 0) {
            QPen penna = grip->pen();
            penna.setColor(handleOriginColor);
            grip->setPen(penna);
        }
        grip->setSelectableMovable();
        grip->setZValue(i < kGripSpigolo ? kZValueGripAsse : kZValueGripSpigolo);
    }
    updateHandles();
}

void CTipoMurRec::updateHandles()
{
    const QPointF posizioni[kNumGrip] = {line().p1(), line().p2(), m_front.p1(), m_right.p1(), m_back.p1(), m_left.p1()};
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_OPENING)) {
            if (auto* apertura = dynamic_cast<CTipiElementi*>(figlio))
                apertura->updateHandles();
            continue;
        }
        auto* grip = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr;
        if (!grip || grip->index() < 0 || grip->index() >= kNumGrip)
            continue;
        grip->setFlag(ItemSendsGeometryChanges, false);
        grip->setSelectableMovable();
        grip->setPosNoSignal(posizioni[grip->index()]);
        grip->setFlag(ItemSendsGeometryChanges, true);
    }

    // The set-backs of the openings: how far inside the wall the inner corner of each end
    // stands, measured along the axis from that end.
    const QLineF asse = line();
    const QPointF e = direzione(asse.angle());
    auto lungo = [&](QPointF p) { return scalare(p - asse.p1(), e); };
    const qreal l = asse.length();
    setOffsetAperture(std::max(lungo(m_front.p2()), lungo(m_back.p1())),
                      std::max(l - lungo(m_front.p1()), l - lungo(m_back.p2())));
}

void CTipoMurRec::removeAllHandles()
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_HANDLE))
            rilasciaFiglio(figlio);
    }
}

void CTipoMurRec::eliminaOggettiFigli()
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_LABEL))
            rilasciaFiglio(figlio);
    }
    m_etichetta = nullptr;
}

void CTipoMurRec::handlePositionChange(QPointF snapStart, QPointF newScenePos, RectHandle* grip)
{
    if (!grip)
        return;
    const int indice = grip->index();
    auto* s = dynamic_cast<Scene*>(scene());
    QPointF punto = mapFromScene(newScenePos);
    if (grip->canMove() && s) {
        TipoSelezione tipo = kNulla;
        punto = mapFromScene(s->aggiustaPunto(snapStart, newScenePos, tipo, this, indice));
        grip->setPosNoSignal(punto);
    }
    if (indice >= kGripSpigolo) {
        // A corner reshapes the wall only when it is dragged alone.
        if (s && s->selectedItems().size() == 1) {
            aggiornaSpigolo(indice - kGripSpigolo, punto);
            updateLabels();
            updateMarkers();
            grip->setPosNoSignal(punto);
        }
    } else {
        // Only a drag makes it the wall being traced; its release gives the scene back.
        if (s && grip->canMove())
            s->setMurToDraw(this);
        updateCustomItem(indice, punto);
    }
    update3D();
}

void CTipoMurRec::updateCustomItem(int indice, QPointF punto)
{
    QLineF asse = line();
    if (indice == 1) {
        asse.setP2(punto);
        setLine(asse);
    } else if (indice == 0) {
        const qreal prima = asse.length();
        asse.setP1(punto);
        setLine(asse);
        // Both ends dragged together: the openings keep their distances.
        if (gripSelezionato(this, 1))
            return;
        offsetOpening(asse.length() - prima);
    }
    updateSelectionPolygon(1);
    updateMarkers();
    updateLabels();
    updateInfissi();
    // The openings' labels turn with the wall.
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    for (CTipoAperturaRec* apertura : aperture)
        apertura->updateLabels();
}

void CTipoMurRec::aggiornaSpigolo(int spigolo, QPointF& punto)
{
    const bool davanti = spigolo == kSpigoloFrontFine || spigolo == kSpigoloFrontInizio;
    // Past the opposite face the wall would turn inside out.
    const QLineF faccia = davanti ? getBackScene() : getFrontScene();
    if (DestraLineaDbl(mapToScene(punto), faccia)) {
        switch (spigolo) {
        case kSpigoloFrontFine: punto = m_front.p1(); break;
        case kSpigoloFrontInizio: punto = m_front.p2(); break;
        case kSpigoloBackInizio: punto = m_back.p1(); break;
        default: punto = m_back.p2(); break;
        }
        return;
    }
    const QLineF asse = line();
    const bool inizio = spigolo == kSpigoloFrontInizio || spigolo == kSpigoloBackInizio;
    const QPointF e = direzione(asse.angle());
    const QPointF n = normale(asse.angle());
    const QPointF origine = inizio ? asse.p1() : asse.p2();
    const qreal lungo = scalare(punto - origine, e);
    const qreal h = std::abs(scalare(punto - origine, n));
    const qreal u = m_spessP[0];

    QPointF a = asse.p1();
    QPointF b = asse.p2();
    if (inizio)
        a += lungo * e;
    else
        b += lungo * e;
    const qreal mezzo = (h + u) / 2;
    preparaCambioContorno();
    m_spessP[0] = mezzo;
    m_spessP[1] = mezzo;
    // The face through the corner ends at h from the old axis, the other face stays.
    const QPointF spostamento = (davanti ? 1 : -1) * ((h - u) / 2) * n;
    a += spostamento;
    b += spostamento;
    const qreal prima = asse.length();
    setLine(QLineF(a, b));
    if (inizio && !getListOpening().isEmpty())
        offsetOpening(QLineF(a, b).length() - prima);
    updateSelectionPolygon(1);
}

// ---- measure label and markers -------------------------------------------------------------

void CTipoMurRec::addLabels()
{
    eliminaOggettiFigli();
    m_etichetta = new LabelGraphics(this);
    m_etichetta->setMyDocument(myDocument());
    m_etichetta->setIndex(0);
    m_etichetta->setFlag(ItemIsSelectable, false);
    misuraEtichetta(m_etichetta);
}

void CTipoMurRec::updateLabels()
{
    // Re-measured where it stands: a new label is a text document of its own, and taking
    // the old one out of a large scene costs more than the measuring.
    const bool trovata = impostaEtichetteFiglie(this, [this](LabelGraphics* etichetta) {
        m_etichetta = etichetta;
        misuraEtichetta(etichetta);
    });
    if (!trovata)
        addLabels();
}

void CTipoMurRec::misuraEtichetta(LabelGraphics* etichetta)
{
    MainWindow* win = myDocument();
    QGraphicsScene* scenaVista = scene();
    if (!scenaVista && win)
        scenaVista = win->getScene();
    qreal zoom = 1;
    if (scenaVista && !scenaVista->views().isEmpty())
        zoom = scenaVista->views().constFirst()->transform().m11();
    const QTransform propria = transform();
    const qreal scala = std::hypot(propria.m11(), propria.m12());
    const qreal prodotto = zoom * scala;
    // The label keeps one size on screen.
    const qreal g = qFuzzyIsNull(prodotto) ? 1 : 1 / prodotto;

    const qreal lunghezza = getBackScene().length();
    const QString testo = win ? win->FormatLunghezza().formatReal(lunghezza) : QString::number(lunghezza);
    // A turn or a move keeps the length: the text is laid out again only when it changes.
    if (etichetta->toPlainText() != testo)
        etichetta->setPlainText(testo);

    const QRectF r = etichetta->boundingRect();
    const QLineF asse = line();
    const qreal theta = asse.angle();
    const qreal rotazione = theta > kAngoloCapovolto1 && theta < kAngoloCapovolto2 ? kMezzoGiro - theta : -theta;
    const QPointF c = asse.center();
    etichetta->setTransform(QTransform()
                                .translate(c.x(), c.y())
                                .rotate(rotazione)
                                .translate(-r.width() * g / 2, -r.height() * g - m_spessP[1])
                                .scale(g, g));
}

void CTipoMurRec::updateMarkers()
{
    senzaNotifiche(this, [&] {
        const auto figli = childItems();
        for (QGraphicsItem* figlio : figli) {
            auto* marker = figlio->type() == tipoItem(TYPE_MARKER) ? dynamic_cast<MyMarkerGraphicItem*>(figlio) : nullptr;
            if (!marker)
                continue;
            marker->setPosNoSignal(marker->index() != 0 ? line().p2() : line().p1());
            marker->update();
        }
    });
}
