#include "exchange/dxfexport/rettangolodocfa.h"

#include "core/ctipolucrec.h"
#include "editing/sub1_unit.h"
#include "elements/ctiporetrec.h"

#include <OgreVector.h>
#include <QSizeF>
#include <QtNumeric>

namespace {

// Printable area of the sheets in centimetres at 1:1.
constexpr QSizeF kAreaStampabileA4(19.5, 23.5);
constexpr QSizeF kAreaStampabileA3(26, 40.5);
constexpr qreal kRotazioneA3 = 90;

} // namespace

bool creaRettangoloDocfa(CTipoLucRec* pn, short tipoFoglioDocfa, qreal scalaExpDocfa)
{
    // A scale that is not a positive number gives no area that holds anything.
    if (!pn || !(scalaExpDocfa > 0) || !qIsFinite(scalaExpDocfa))
        return false;
    const QSizeF area = (tipoFoglioDocfa == foglioDocfaA4 ? kAreaStampabileA4 : kAreaStampabileA3) * scalaExpDocfa;
    // A3 is used turned: the floor is measured after the turn.
    if (tipoFoglioDocfa != foglioDocfaA4)
        ruotaSelezioneCm(pn->listItem(), QPointF(0, 0), Ogre::Vector3(0, 0, 0), kRotazioneA3);
    const QRectF ingombro = pn->getBoundingRect();
    if (area.width() < ingombro.width() || area.height() < ingombro.height())
        return false;

    QRectF cornice(QPointF(0, 0), area);
    cornice.moveCenter(ingombro.center());
    auto* rettangolo = new CTipoRetRec(cornice, pn);
    rettangolo->setMyDocument(pn->myDocument());
    rettangolo->setObjectName(nomeRettangoloDocfa());
    traslaPianoCm(pn, -cornice.left(), -cornice.bottom());
    return true;
}
