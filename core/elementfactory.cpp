/*
 * Maps each element kind to the functions that construct it, read it and finish it, and uses that
 * table to rebuild elements from a stream. The constructor fills the table; leggiElemento then
 * calls costruisciELeggi for the construction and the read, and adds the attachment to the floor
 * and the after-read step. Containers that place their children themselves can call
 * costruisciELeggi alone. A failed read discards the element and gives null.
 */
#include "core/elementfactory.h"

#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/letturaflusso.h"
#include "scene/dxfgraphicsitem.h"
#include "scene/myarcgraphicitem.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "pointcloud/ctipocloudrec.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QGraphicsScene>

// The registry is built at the first call and is the same object afterwards, so a row added or
// removed by one caller is seen by the others.
ElementFactory& ElementFactory::instance()
{
    static ElementFactory factory;
    return factory;
}

// A row that sets no `leggi` is read with the element's deserialize, and one that leaves riparenta
// alone is attached to its floor after the read. The key goes through tipoItem, and it must be the
// same number that leggiElemento later receives.
ElementFactory::ElementFactory()
{
    // A sub-floor reads its own container record, elements included.
    Voce piano;
    piano.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoLucRec(padre); };
    // The cast relies on `crea` of this same row having made a CTipoLucRec; the two must change
    // together.
    piano.leggi = [](CTipiElementi* e, QDataStream& in) { static_cast<CTipoLucRec*>(e)->deserializeLuc(in); };
    // The sub-floor stays under the parent given to `crea`.
    piano.riparenta = false;
    registra(tipoItem(TYPE_PIANI), piano);

    Voce marker;
    // No after-read step: what deserialize leaves is the finished marker. Points and lights work
    // the same way.
    marker.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new MyMarkerGraphicItem(padre); };
    registra(tipoItem(TYPE_MARKER), marker);

    Voce punto;
    punto.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new MyPuntoGraphicItem(padre); };
    registra(tipoItem(TYPE_PUNTO), punto);

    Voce segmento;
    segmento.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoSegRec(padre, nullptr); };
    segmento.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_SEGMENTI), segmento);

    Voce testo;
    // Text comes from a static function of its class instead of a constructor call; the row is
    // otherwise an ordinary one.
    testo.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return CTipoTxtRec::daLeggere(padre); };
    testo.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_TEXT), testo);

    Voce rettangolo;
    rettangolo.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoRetRec(padre, nullptr); };
    rettangolo.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_RECT), rettangolo);

    Voce poligono;
    poligono.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoSolSpezRec(padre, nullptr); };
    poligono.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_POLYGON), poligono);

    Voce scala;
    scala.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoScalaRec(padre, nullptr); };
    scala.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_STAIRS), scala);

    Voce luce;
    luce.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoLuceRec(padre); };
    registra(tipoItem(TYPE_LIGHT), luce);

    // A mesh read has no outline until it is rebuilt from its points.
    Voce mesh;
    mesh.crea = [](QGraphicsItem* padre) -> CTipiElementi* {
        return new CTipoMeshRec(padre, nullptr, CTipoMeshRec::kGridMesh);
    };
    // leggiElemento runs this after the mesh is attached to its floor. A caller of
    // costruisciELeggi gets the mesh without this step and has to run it itself.
    mesh.dopoLettura = [](CTipiElementi* e) { static_cast<CTipoMeshRec*>(e)->createClipRegion(); };
    registra(tipoItem(TYPE_MESH), mesh);

    // A wall's openings and section polygons travel inside its own record.
    Voce muro;
    muro.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoMurRec(padre, nullptr); };
    muro.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_WALL), muro);

    // A group reads its elements, nested groups included, inside its own record.
    Voce oggetto;
    oggetto.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoObjRec(padre, nullptr); };
    oggetto.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    // Without this the group would be attached to its floor a second time by leggiElemento.
    oggetto.riparenta = false;
    registra(tipoItem(TYPE_OGGETTI), oggetto);

    Voce ellisse;
    ellisse.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoEllisseRec(padre, nullptr); };
    ellisse.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_CIRCLE), ellisse);

    Voce arco;
    arco.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoArcoRec(padre, nullptr); };
    arco.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_ARC), arco);

    // A sector makes its grips while it reads itself; making them again replaces them.
    Voce settore;
    settore.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new MyArcGraphicItem(padre); };
    settore.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_SECTOR), settore);

    Voce immagine;
    immagine.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoPixmapRec(padre); };
    immagine.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_IMMAGINI), immagine);

    // A cloud reads its groups from the files its record names, beside the document.
    Voce cloud;
    cloud.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoCloudRec(padre); };
    cloud.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_CLOUD), cloud);

    // A dimension gets its markers, labels and grips first; then it is attached to its
    // floor (the parent it was made under) with its geometry notification held back,
    // as the other kinds are.
    Voce quota;
    quota.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new CTipoQuoteRec(padre); };
    quota.dopoLettura = [](CTipiElementi* e) {
        auto* dimensione = static_cast<CTipoQuoteRec*>(e);
        // The marker just read is handed back to addMarkers, so this has to follow the read.
        dimensione->addMarkers(dimensione->getMarker());
        dimensione->addLabels();
        dimensione->addHandles();
        const QGraphicsItem::GraphicsItemFlags flags = dimensione->flags();
        dimensione->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        dimensione->setParentItem(dimensione->parentItem());
        dimensione->setFlags(flags);
    };
    // The after-read step above handles the parent itself, so leggiElemento must leave it alone.
    quota.riparenta = false;
    registra(tipoItem(TYPE_DIMENSION), quota);

    // An imported drawing reads its layers and elements inside its own record, already
    // under the container it was made for.
    Voce disegno;
    disegno.crea = [](QGraphicsItem* padre) -> CTipiElementi* { return new DXFGraphicsItem(padre); };
    disegno.riparenta = false;
    registra(tipoItem(TYPE_DXFGRAPHICITEM), disegno);
}

// A second row for the same kind replaces the first, since QHash keeps one value per key on
// insert.
void ElementFactory::registra(int tipo, const Voce& voce)
{
    m_voci.insert(tipo, voce);
}

// Removing a kind that has no row does nothing; afterwards the kind is refused as unknown when
// read.
void ElementFactory::rimuovi(int tipo)
{
    m_voci.remove(tipo);
}

bool ElementFactory::conosce(int tipo) const
{
    return m_voci.contains(tipo);
}

// `piano` must not be null: its document is asked for before anything else, and it serves as the
// parent both for the construction and for the later attachment.
CTipiElementi* ElementFactory::leggiElemento(int tipo, CTipoLucRec* piano, QDataStream& in)
{
    CTipiElementi* elemento = costruisciELeggi(tipo, piano, piano->myDocument(), in);
    if (!elemento)
        return nullptr;
    // The iterator is dereferenced without a check because a non-null element means that
    // costruisciELeggi found this row.
    const Voce& voce = *m_voci.constFind(tipo);
    if (voce.riparenta) {
        QGraphicsItem* item = elemento->graphicsItem();
        // The whole set of flags is kept, not just the one switched off, so an element that did
        // not send geometry changes before does not start to send them.
        const QGraphicsItem::GraphicsItemFlags flags = item->flags();
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        item->setParentItem(piano);
        item->setFlags(flags);
    }
    // Runs last, so grips and outlines are made with the element already under its floor and its
    // flags restored.
    if (voce.dopoLettura)
        voce.dopoLettura(elemento);
    return elemento;
}

CTipiElementi* ElementFactory::costruisciELeggi(int tipo, QGraphicsItem* padre, MainWindow* win, QDataStream& in)
{
    const auto voce = m_voci.constFind(tipo);
    // Nothing here tells how long the record of an unknown kind is, so it cannot be skipped to
    // reach the next element; the stream is marked as damaged instead.
    if (voce == m_voci.constEnd()) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("unknown element kind %1").arg(tipo));
        return nullptr;
    }
    CTipiElementi* elemento = voce->crea(padre);
    // Set before the read, so that the element can reach its window while it reads.
    elemento->setMyDocument(win);
    if (voce->leggi)
        voce->leggi(elemento, in);
    else
        elemento->deserialize(in);
    // A QDataStream keeps its error until it is reset, so a stream that was already in error on
    // entry also ends here, with the new element discarded.
    if (in.status() != QDataStream::Ok) {
        // Out of the scene first: a damaged element is discarded, not deleted in place.
        QGraphicsItem* item = elemento->graphicsItem();
        if (item->scene())
            item->scene()->removeItem(item);
        // Deleting a graphics item also deletes its children, so what a container had already read
        // goes with it.
        delete item;
        return nullptr;
    }
    // Set again so that the element belongs to `win` whatever its reading did to that link.
    elemento->setMyDocument(win);
    return elemento;
}
