#include "scene/comandostaccainfisso.h"

#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"

#include <QGraphicsScene>

ComandoStaccaInfisso::ComandoStaccaInfisso(CTipoInfissoRec* infisso, CTipoLucRec* piano, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_infisso(infisso)
    , m_apertura(infisso->parentItem())
    , m_oggetto(infisso->idOggetto())
    , m_piano(piano)
{
    const CTipoObjRec* oggetto = infisso->idOggetto();
    m_formaNelInfisso = oggetto->transform();
    m_posizioneNelInfisso = oggetto->pos();
    m_flagNelInfisso = oggetto->flags();
}

ComandoStaccaInfisso::~ComandoStaccaInfisso()
{
    // A fixture left out of the scene by the detach belongs to no one else.
    QGraphicsItem* infisso = m_infisso.get();
    m_infisso = nullptr;
    if (infisso && !infisso->scene() && !infisso->parentItem())
        delete infisso;
}

void ComandoStaccaInfisso::redo()
{
    auto* infisso = dynamic_cast<CTipoInfissoRec*>(m_infisso.get());
    auto* oggetto = dynamic_cast<CTipoObjRec*>(m_oggetto.get());
    auto* piano = dynamic_cast<CTipoLucRec*>(m_piano.get());
    if (!infisso || !oggetto || !piano || oggetto->parentItem() != infisso)
        return;
    auto* apertura = dynamic_cast<CTipoAperturaRec*>(m_apertura.get());
    // The object's whole placement (its own, the fixture's, the opening's and the
    // wall's) read off the scene, then given back under the floor: it stays where it is
    // seen.
    const QTransform locale = oggetto->sceneTransform() * piano->sceneTransform().inverted();
    const QPointF posizione = locale.map(QPointF(0, 0));
    const QTransform forma(locale.m11(), locale.m12(), locale.m13(), locale.m21(), locale.m22(), locale.m23(), 0, 0,
                           locale.m33());
    // In 3D the object hangs on its wall as long as it is a frame: it goes from there
    // first, and comes back as an object of its own once free.
    oggetto->removeFrom3D();
    oggetto->setParentItem(piano);
    oggetto->setTransform(forma);
    oggetto->setPosNoSignal(posizione);
    oggetto->setSelectableMovable();
    infisso->setIdOggetto(nullptr);
    if (apertura && apertura->infisso() == infisso)
        apertura->setInfisso(nullptr);
    infisso->setParentItem(nullptr);
    if (infisso->scene())
        infisso->scene()->removeItem(infisso);
    if (CTipoMurRec* muro = apertura ? apertura->parentWall() : nullptr)
        muro->update3D();
    oggetto->update3D();
}

void ComandoStaccaInfisso::undo()
{
    auto* infisso = dynamic_cast<CTipoInfissoRec*>(m_infisso.get());
    auto* oggetto = dynamic_cast<CTipoObjRec*>(m_oggetto.get());
    auto* apertura = dynamic_cast<CTipoAperturaRec*>(m_apertura.get());
    // An opening given another fixture since (its frame rebuilt) keeps it; the detached
    // object then stays a free object.
    if (!infisso || !oggetto || !apertura || infisso->parentItem() || oggetto->parentItem() != m_piano.get()
        || (apertura->infisso() && apertura->infisso() != infisso))
        return;
    // Its own 3D entity goes: the wall builds it again as its frame.
    oggetto->removeFrom3D();
    infisso->setParentItem(apertura);
    apertura->setInfisso(infisso);
    oggetto->setParentItem(infisso);
    oggetto->setTransform(m_formaNelInfisso);
    oggetto->setPosNoSignal(m_posizioneNelInfisso);
    oggetto->setFlags(m_flagNelInfisso);
    infisso->setIdOggetto(oggetto);
    if (CTipoMurRec* muro = apertura->parentWall())
        muro->update3D();
}
