// The records of a DXF file made into database objects: entities with their common
// properties and their own data, and the objects of the OBJECTS section. The context
// finds table records by name and keeps the references that can be resolved only
// once every object exists.
#ifndef DXFENTITA_H
#define DXFENTITA_H

#include "core/globaliunit.h"
#include "platform/drawingdb/dxfgruppi.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbentity.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbsymboltable.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>


struct DxfContesto
{
    OdDbDatabase* db = nullptr;
    DxfTesti testi;
    // Set by the reader before an INSERT whose block name dxflib read.
    std::string nomeBloccoInserito;

    struct RinvioStile
    {
        // Held until the links are made: a line type the table refused (a name met
        // twice) goes only then.
        OdDbLinetypeTableRecordPtr linetype;
        int dash;
        uint64_t handle;
    };
    std::vector<RinvioStile> rinviiStileTratto;

    // The table of that DXF name, made (with `handle`) when missing.
    OdDbObjectId tabella(std::string_view name, uint64_t handle);
    // Reads the names of the records of the tables again (after records were added).
    void raccogliNomi();
    // The record of that name; a layer or line type the file uses without defining
    // it is made. An empty line-type name is BYLAYER.
    OdDbObjectId layerPerNome(std::string_view name);
    OdDbObjectId linetypePerNome(std::string_view name, bool forLayer = false);
    OdDbObjectId stilePerNome(std::string_view name);
    OdDbObjectId bloccoPerNome(const OdString& name) const;

    // Resolves what an object refers to by handle once it is in the database.
    void dopoAggiunta(OdDbObject* object, const DxfRecord& record);
    // Resolves every reference by handle kept so far.
    void collegaRinvii();

    struct RinvioHandle
    {
        OdDbObjectId from;
        uint64_t handle;
    };
    std::vector<RinvioHandle> dizionariEstensione;
    std::vector<RinvioHandle> definizioniImmagine;

private:
    // Records by upper-case name, and by the exact bytes a file used for them.
    struct Nomi
    {
        std::unordered_map<std::string, OdDbObjectId> canonical;
        std::unordered_map<std::string, OdDbObjectId> raw;
    };
    std::string chiave(std::string_view name) const;
    // `make` gives the record to add for a name the table lacks; null: nothing is added.
    OdDbObjectId recordPerNome(Nomi& names, const OdDbObjectId& table, std::string_view name,
                               const std::function<OdSmartPtr<OdDbSymbolTableRecord>()>& make);
    Nomi m_layers;
    Nomi m_linetypes;
    Nomi m_styles;
    Nomi m_blocks;
};

OdDb::LineWeight dxfLineweight(long value);
// Block names as this database keeps them: "$MODEL_SPACE" and "$PAPER_SPACE" of old
// files are the model and paper space.
OdString dxfNomeBlocco(const OdString& name);

// The entity of `record`, built on `geometry` (what dxflib made of it) when given;
// null for a record that is no entity.
OdDbEntityPtr costruisciEntitaDxf(DxfContesto& ctx, const DxfRecord& record, OdDbEntityPtr geometry);
// The object of a record of the OBJECTS section; its references are linked later.
OdDbObjectPtr costruisciOggettoDxf(DxfContesto& ctx, const DxfRecord& record);
// Links the references of an object by handle once every object exists.
void collegaOggettoDxf(DxfContesto& ctx, const DxfRecord& record, const OdDbObjectId& id);

#endif // DXFENTITA_H
