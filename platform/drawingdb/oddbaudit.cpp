#include "core/globaliunit.h"
#include "platform/drawingdb/oddbauditinfo.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbmtext.h"
#include "platform/drawingdb/oddbrasterimage.h"
#include "platform/drawingdb/oddbtext.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"
#include "platform/drawingdb/oderror.h"

namespace {

// True when `id` names a live record of the table `tableId`.
bool recordDellaTabella(const OdDbObjectId& tableId, const OdDbObjectId& id)
{
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(tableId.openObject().get());
    return table && id.isValid() && !id.isErased() && table->has(id);
}

OdString chi(const OdDbObject* object)
{
    const OdString kind = object->isA() ? object->isA()->name() : OdString(L"object");
    return kind + OdString(L" ") + object->getDbHandle().ascii();
}

class Revisione
{
public:
    Revisione(OdDbDatabase* db, OdDbAuditInfo* info) : m_db(db), m_info(info) {}

    void layerDi(OdDbEntity* entity)
    {
        if (recordDellaTabella(m_db->getLayerTableId(), entity->layerId()))
            return;
        segnala(chi(entity) + OdString(L": missing layer, set to \"0\""));
        if (m_info->fixErrors())
            entity->setLayer(m_db->getLayerZeroId(), false);
    }

    void tipoLineaDi(OdDbEntity* entity)
    {
        const OdDbObjectId id = entity->linetypeId();
        if (id.isNull() || recordDellaTabella(m_db->getLinetypeTableId(), id))
            return;
        segnala(chi(entity) + OdString(L": missing line type, set to \"CONTINUOUS\""));
        if (m_info->fixErrors())
            entity->setLinetype(m_db->getLinetypeContinuousId(), false);
    }

    template <class Testo>
    void stileDi(Testo* text)
    {
        const OdDbObjectId id = text->textStyle();
        if (id.isNull() || recordDellaTabella(m_db->getTextStyleTableId(), id))
            return;
        segnala(chi(text) + OdString(L": missing text style, set to \"Standard\""));
        if (m_info->fixErrors()) {
            OdDbSymbolTablePtr styles = m_db->getTextStyleTableId().safeOpenObject();
            text->setTextStyle(styles->getAt(OdString(L"Standard")));
        }
    }

    void definizioneDi(OdDbRasterImage* image)
    {
        OdDbRasterImageDefPtr definition = OdDbRasterImageDef::cast(image->imageDefId().openObject().get());
        if (!definition || OdDbDictionary::cast(definition->ownerId().openObject().get()))
            return;
        segnala(chi(definition.get()) + OdString(L": outside the image dictionary, put in it"));
        if (!m_info->fixErrors())
            return;
        OdDbDictionaryPtr images = OdDbRasterImageDef::createImageDictionary(m_db).safeOpenObject(OdDb::kForWrite);
        OdString name = OdString(L"image_") + definition->getDbHandle().ascii();
        images->setAtId(name, definition->objectId());
        definition->setOwnerId(images->objectId());
    }

    void entita(OdDbEntity* entity)
    {
        layerDi(entity);
        tipoLineaDi(entity);
        if (OdDbText* text = OdDbText::cast(entity).get())
            stileDi(text);
        else if (OdDbMText* mtext = OdDbMText::cast(entity).get())
            stileDi(mtext);
        else if (OdDbRasterImage* image = OdDbRasterImage::cast(entity).get())
            definizioneDi(image);
    }

    void layers()
    {
        OdDbSymbolTablePtr layers = OdDbSymbolTable::cast(m_db->getLayerTableId().openObject().get());
        for (OdDbSymbolTableIteratorPtr it = layers ? layers->newIterator() : OdDbSymbolTableIteratorPtr();
             it && !it->done(); it->step()) {
            OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(it->getRecord().get());
            if (!layer || recordDellaTabella(m_db->getLinetypeTableId(), layer->linetypeObjectId()))
                continue;
            segnala(chi(layer.get()) + OdString(L": missing line type, set to \"CONTINUOUS\""));
            if (m_info->fixErrors())
                layer->setLinetypeObjectId(m_db->getLinetypeContinuousId());
        }
    }

private:
    void segnala(const OdString& description) { m_info->errorsFound(description, m_info->fixErrors()); }

    OdDbDatabase* m_db;
    OdDbAuditInfo* m_info;
};

} // namespace

void OdDbDatabase::auditDatabase(OdDbAuditInfo* info)
{
    if (!info)
        throw OdError(eInvalidInput, OdString(L"An audit needs its audit information"));
    Revisione revisione(this, info);
    revisione.layers();
    OdDbSymbolTablePtr blocks = OdDbSymbolTable::cast(getBlockTableId().openObject().get());
    for (OdDbSymbolTableIteratorPtr it = blocks ? blocks->newIterator() : OdDbSymbolTableIteratorPtr();
         it && !it->done(); it->step()) {
        OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(it->getRecord().get());
        if (!block)
            continue;
        for (OdDbObjectIteratorPtr e = block->newIterator(); !e->done(); e->step())
            if (OdDbEntityPtr entity = e->entity(OdDb::kForWrite))
                revisione.entita(entity.get());
    }
}
