// The rectangle's nine grips and what dragging them does, and its three measure labels.
#include "elements/ctiporetrec.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "elements/elementocurvo.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QBrush>
#include <QPen>

namespace {
// The centre grip's pen width.
constexpr qreal kPennaGripCentroRet = 1.0;
}

// ---- grips -------------------------------------------------------------------------------------

QPointF CTipoRetRec::posizioneGrip(int indice) const
{
    // Positions are in the item's own coordinates, as the grips are its children. The centre and
    // any unknown index fall to the default.
    const QRectF r = rect();
    const QPointF c = r.center();
    switch (indice) {
    case kGripSinistra: return QPointF(r.left(), c.y());
    case kGripDestra: return QPointF(r.right(), c.y());
    case kGripAlto: return QPointF(c.x(), r.top());
    case kGripBasso: return QPointF(c.x(), r.bottom());
    case kGripAltoSinistra: return r.topLeft();
    case kGripAltoDestra: return r.topRight();
    case kGripBassoDestra: return r.bottomRight();
    case kGripBassoSinistra: return r.bottomLeft();
    default: return c;
    }
}

// Builds one grip per index from kGripCentro up to kNumeroGrip, so the centre must keep the lowest
// index and the others must follow without gaps.
void CTipoRetRec::creaGrip()
{
    senzaNotifiche(this, [&] {
        // Grips made again replace the ones there were.
        elementoCurvo::rilasciaFigli(this, tipoItem(TYPE_HANDLE));
        for (int indice = kGripCentro; indice < kNumeroGrip; ++indice) {
            // The centre grip starts at m_center, which aggiornaPos() sets to the centre of
            // rect(); updateHandles() later places it from rect() directly.
            auto* grip = new RectHandle(indice, indice == kGripCentro ? m_center : posizioneGrip(indice), this);
            grip->setZValue(elementoCurvo::kZValueGrip);
            if (indice == kGripCentro)
                grip->setPen(
                    QPen(QBrush(handleOriginColor), kPennaGripCentroRet, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        }
    });
}

void CTipoRetRec::updateHandles()
{
    // Every grip follows rect(), so that they stand right before the release recentres it.
    elementoCurvo::perOgniGrip(this, [&](RectHandle* grip) {
        // Handles with an index outside the nine are left where they are. The silent move keeps
        // this repositioning from being taken for a drag.
        if (grip->index() >= kGripCentro && grip->index() < kNumeroGrip)
            grip->setPosNoSignal(posizioneGrip(grip->index()));
    });
}

// Only computes the new rectangle; the caller applies it. The centre grip moves it whole: a 4 by 2
// rectangle centred on (5, 5) gets its top left at (3, 4). The other grips go through
// conGripSpostato().
QRectF CTipoRetRec::rettangoloConGrip(int indice, QPointF p) const
{
    QRectF r = rect();
    if (indice == kGripCentro) {
        r.moveCenter(p);
        return r;
    }
    return conGripSpostato(r, indice, p);
}

// Handles one step of a drag: the helper settles where the grip stands, then rectangle, labels and
// solid follow in that order, since the last two are worked out from the new rect().
void CTipoRetRec::handlePositionChange(QPointF da, QPointF a, RectHandle* grip)
{
    if (!grip)
        return;
    const QPointF p = elementoCurvo::spostaGripAgganciato(this, grip, da, a);
    senzaNotifiche(grip, [&] {
        // A handle that is not one of the nine only deselects the rectangle and leaves its shape
        // alone.
        if (grip->index() >= kNumeroGrip) {
            setSelected(false);
            return;
        }
        setRect(rettangoloConGrip(grip->index(), p));
        updateLabels();
        if (!m_ogreApp)
            return;
        // The solid is rebuilt directly instead of through update3D(), so a drag step neither
        // requests a frame nor marks the window's 3D view as out of date.
        const tipoSolido solido = tipo3D();
        if (solido == prisma)
            m_ogreApp->updateCubo(this);
        else if (solido != dueDim)
            m_ogreApp->updatePiramide(this);
    });
}

void CTipoRetRec::updateCustomItem(int indice, QPointF punto)
{
    // The centre is refused here, unlike in a drag: this call only reshapes. Labels and solid are
    // not refreshed, so that is left to the caller.
    if (indice <= kGripCentro || indice >= kNumeroGrip)
        return;
    setRect(rettangoloConGrip(indice, punto));
}

// ---- labels ------------------------------------------------------------------------------------

void CTipoRetRec::eliminaOggettiFigli()
{
    // Releases the labels only; the grips are children too and stay.
    elementoCurvo::rilasciaFigli(this, tipoItem(TYPE_LABEL));
}

// Writes the text and place of one label, chosen by its index; an unknown index leaves it
// untouched. Without a window a default formatter is used.
void CTipoRetRec::impostaEtichetta(LabelGraphics* etichetta)
{
    MainWindow* win = myDocument();
    const MyFormatter lunghezze = win ? win->FormatLunghezza() : MyFormatter();
    qreal fx = 1, fy = 1;
    elementoCurvo::compensazioneScala(this, fx, fy);
    const QRectF r = rect();
    QLineF lato;
    switch (etichetta->index()) {
    case kEtichettaMisure: {
        // Area and perimeter are cached members, so they are worked out again before being shown.
        areaPerimetro();
        const MyFormatter aree = win ? win->FormatArea() : MyFormatter();
        etichetta->setPlainText(tr("Perimetro: ") + lunghezze.formatReal(m_perimetro) + QLatin1Char('\n')
                                + tr("Area     : ") + aree.formatReal(m_area));
        etichetta->setTransform(QTransform::fromScale(fx, fy));
        etichetta->setPosNoSignal(rect().topRight());
        return;
    }
    case kEtichettaBase:
        lato = QLineF(r.topLeft(), r.topRight());
        break;
    case kEtichettaAltezza:
        lato = QLineF(r.bottomLeft(), r.topLeft());
        break;
    default:
        return;
    }
    // The length is taken in the scene, so a scaled item shows its real size: a side of 3 under a
    // scale of 2 reads 6. The placement below uses the unmapped side, because the label is a
    // child.
    etichetta->setPlainText(lunghezze.formatReal(utility::mapToSceneLine(lato, this).length()));
    etichetta->setTransform(elementoCurvo::sopraLinea(lato, fx, fy, etichetta->boundingRect()));
}

void CTipoRetRec::addLabels()
{
    eliminaOggettiFigli();
    for (int indice : {kEtichettaMisure, kEtichettaBase, kEtichettaAltezza}) {
        auto* etichetta = new LabelGraphics(this);
        etichetta->setMyDocument(myDocument());
        etichetta->setFlag(ItemIsSelectable, false);
        // The index must be set before impostaEtichetta(), which switches on it.
        etichetta->setIndex(indice);
        impostaEtichetta(etichetta);
    }
}

void CTipoRetRec::updateLabels()
{
    // When the helper reports that it could not update the labels, they are built anew;
    // addLabels() also fills them, so no second pass is needed.
    if (!impostaEtichetteFiglie(this, [&](LabelGraphics* etichetta) { impostaEtichetta(etichetta); }))
        addLabels();
}
