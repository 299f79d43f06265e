#include "core/elementfactory.h"

#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/letturaflusso.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "elements/ctipotxtrec.h"

#include <QDataStream>
#include <QGraphicsItem>

ElementFactory& ElementFactory::instance()
{
    static ElementFactory factory;
    return factory;
}

ElementFactory::ElementFactory()
{
    // A sub-floor reads its own container record, elements included.
    Voce piano;
    piano.crea = [](CTipoLucRec* padre) -> CTipiElementi* { return new CTipoLucRec(padre); };
    piano.leggi = [](CTipiElementi* e, QDataStream& in) { static_cast<CTipoLucRec*>(e)->deserializeLuc(in); };
    piano.riparenta = false;
    registra(tipoItem(TYPE_PIANI), piano);

    Voce marker;
    marker.crea = [](CTipoLucRec* padre) -> CTipiElementi* { return new MyMarkerGraphicItem(padre); };
    registra(tipoItem(TYPE_MARKER), marker);

    Voce punto;
    punto.crea = [](CTipoLucRec* padre) -> CTipiElementi* { return new MyPuntoGraphicItem(padre); };
    registra(tipoItem(TYPE_PUNTO), punto);

    Voce testo;
    testo.crea = [](CTipoLucRec* padre) -> CTipiElementi* { return new CTipoTxtRec(padre, nullptr); };
    testo.dopoLettura = [](CTipiElementi* e) { e->addHandles(); };
    registra(tipoItem(TYPE_TEXT), testo);
}

void ElementFactory::registra(int tipo, const Voce& voce)
{
    m_voci.insert(tipo, voce);
}

void ElementFactory::rimuovi(int tipo)
{
    m_voci.remove(tipo);
}

bool ElementFactory::conosce(int tipo) const
{
    return m_voci.contains(tipo);
}

CTipiElementi* ElementFactory::leggiElemento(int tipo, CTipoLucRec* piano, QDataStream& in)
{
    const auto voce = m_voci.constFind(tipo);
    if (voce == m_voci.constEnd()) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("unknown element kind %1").arg(tipo));
        return nullptr;
    }
    CTipiElementi* elemento = voce->crea(piano);
    elemento->setMyDocument(piano->myDocument());
    if (voce->leggi)
        voce->leggi(elemento, in);
    else
        elemento->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        delete elemento->graphicsItem();
        return nullptr;
    }
    elemento->setMyDocument(piano->myDocument());
    if (voce->riparenta) {
        QGraphicsItem* item = elemento->graphicsItem();
        const QGraphicsItem::GraphicsItemFlags flags = item->flags();
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        item->setParentItem(piano);
        item->setFlags(flags);
    }
    if (voce->dopoLettura)
        voce->dopoLettura(elemento);
    return elemento;
}
