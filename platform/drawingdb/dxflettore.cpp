/*
 * Builds a drawing database from the bytes of a DXF file. leggiDatabaseDxf() has the bytes split
 * into records, and LettoreDxf then goes over them in a fixed order: header, tables, entities,
 * objects, and last the links between objects. References that may point forward are put in lists
 * and resolved when their targets exist. Loops among dictionaries and among block references are
 * cut before the database is handed out. The lists hold pointers to records in the DxfFile, and
 * the records hold views into the bytes, so both must live until leggi() returns.
 */
#include "platform/drawingdb/dxflettore.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "platform/drawingdb/dxfentita.h"
#include "platform/drawingdb/dxfgeometria.h"
#include "platform/drawingdb/dxfgruppi.h"
#include "platform/drawingdb/oddbblockreference.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbbody.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddbhostappprogressmeter.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblayout.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbothertablerecords.h"
#include "platform/drawingdb/oddbrasterimage.h"
#include "platform/drawingdb/oddbsortentstable.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"
#include "platform/drawingdb/oddbxrecord.h"

#include <functional>
#include <set>

namespace {

// Dictionaries inside dictionaries: deeper entries are left out, as a loop would be.
const int kProfonditaMassimaDizionari = 32;

bool tipo(std::string_view a, const char* b)
{
    return a == std::string_view(b);
}

// An entity record with the block it goes to and, for the kinds dxflib reads, its
// place in dxflib's queue.
struct EntitaInAttesa
{
    // `record` points into the DxfFile and is not owned. `queued` is -1 for a record that is not
    // in dxflib's queue.
    const DxfRecord* record;
    OdDbObjectId block;
    long queued;
};

struct OggettoInAttesa
{
    const DxfRecord* record;
    OdDbObjectId id;
};

// Reads one file: its lists are filled as it goes and are not cleared, so a second file needs a
// new reader.
class LettoreDxf
{
public:
    LettoreDxf(const DxfFile& file, OdDbHostAppProgressMeter* meter)
        : m_file(file), m_meter(meter) {}

    OdDbDatabasePtr leggi(const OdString& fileName)
    {
        m_db = OdDbDatabase::createObject(false);
        // This order matters: the handle seed must be set before any object is made, and the
        // header sets the text encoding that the names in the tables are decoded with.
        riservaHandle();
        leggiIntestazione();
        m_ctx.db = m_db.get();
        leggiTabelle();
        // The defaults come after the file's tables, so that what the file defines comes first,
        // and before the names are gathered, so that a layer can be linked to a default line type.
        m_db->addMissingDefaults();
        m_ctx.raccogliNomi();
        collegaLineeDeiLayer();
        // Blocks met here may still be created, so the whole list is drawn up before any entity is
        // built.
        const std::vector<EntitaInAttesa> entities = raccogliEntita();
        costruisciEntita(entities);
        leggiOggetti();
        collegaOggetti();
        // Runs once all the entities are in their blocks, since it finds loops by walking the
        // block references stored there.
        spezzaCicliBlocchi();
        // Layouts and spaces the file did not hold; a drawing without layout objects
        // still offers "Model" and its paper space.
        m_db->addMissingDefaults();
        m_db->setFilename(fileName);
        m_db->setOriginalFile(OdDb::kDxf, m_version);
        return m_db;
    }

private:
    void riservaHandle();
    void leggiIntestazione();
    void leggiTabelle();
    void leggiRecordTabella(const DxfRecord& record, std::string_view table);
    void collegaLineeDeiLayer();
    OdDbObjectId bloccoPerNome(std::string_view rawName);
    std::vector<EntitaInAttesa> raccogliEntita();
    void costruisciEntita(const std::vector<EntitaInAttesa>& entities);
    void leggiOggetti();
    void collegaOggetti();
    void potaDizionario(const OdDbObjectId& id, std::vector<OdDbObjectId>& path);
    void spezzaCicliBlocchi();

    const DxfFile& m_file;
    OdDbHostAppProgressMeter* m_meter;
    OdDbDatabasePtr m_db;
    DxfContesto m_ctx;
    // The version reported for a file whose header has no $ACADVER, or that has no header.
    OdDb::DwgVersion m_version = OdDb::vAC09;
    OdDbObjectId m_namedObjects;
    // Layer and the raw name of its line type, kept until the tables and defaults are complete.
    std::vector<std::pair<OdDbObjectId, std::string>> m_layerLinetypes;
    // Block record and the handle of its layout. The layout is an object of the OBJECTS section,
    // so it is looked up in collegaOggetti().
    std::vector<std::pair<OdDbObjectId, uint64_t>> m_blockLayouts;
    std::vector<OggettoInAttesa> m_objects;
};

// The objects made before the file's own (defaults, tables the file lacks) take
// handles above every handle of the file.
void LettoreDxf::riservaHandle()
{
    // Looks at codes 5 and 105, where the format keeps a dimension style's handle, and at child
    // records too. With 1F4 as the highest handle the seed becomes 1F5.
    uint64_t highest = 0;
    std::function<void(const DxfRecord&)> visit = [&](const DxfRecord& record) {
        highest = std::max({highest, record.handle(5), record.handle(105)});
        for (const DxfRecord& child : record.children)
            visit(child);
    };
    for (const DxfSezione& section : m_file.sections)
        for (const DxfRecord& record : section.records)
            visit(record);
    // At the largest 64-bit value, adding one would wrap to 0, so the seed is left as it is.
    if (highest < UINT64_MAX)
        m_db->setHandseed(OdDbHandle(highest + 1));
}

void LettoreDxf::leggiIntestazione()
{
    const DxfSezione* header = m_file.section("HEADER");
    if (!header)
        return;
    // A code 9 pair names a variable and the pairs after it hold its values, so the name is
    // carried on until the next code 9. Variables that are not listed below are passed over.
    std::string_view variable;
    for (const DxfRecord& record : header->records)
        for (const DxfCoppia& pair : record.pairs) {
            if (pair.code == 9) {
                variable = pair.value;
                continue;
            }
            long integer = 0;
            double real = 0.0;
            if (tipo(variable, "$ACADVER") && pair.code == 1) {
                std::string text(pair.value);
                while (!text.empty() && text.back() == ' ')
                    text.pop_back();
                const OdDb::DwgVersion version = OdDb::DwgVersionFromStr(OdString(text.c_str()));
                // A version text that is not recognised counts as the current one, and the
                // encoding follows from that as well: UTF-8 from vAC21 on.
                m_version = version == OdDb::kDHL_Unknown ? OdDb::kDHL_CURRENT : version;
                m_ctx.testi.setUtf8(m_version >= OdDb::vAC21);
            } else if (tipo(variable, "$DWGCODEPAGE") && pair.code == 3) {
                m_db->setDWGCODEPAGE(OdString(std::string(pair.value).c_str()));
            } else if (tipo(variable, "$CELWEIGHT") && dxfIntero(pair.value, integer)) {
                m_db->setCELWEIGHT(dxfLineweight(integer));
            } else if (tipo(variable, "$LWDEFAULT") && dxfIntero(pair.value, integer)) {
                // Values outside 0 to 211, such as the negative ones, become kLnWt025.
                m_db->setLWDEFAULT(integer >= 0 && integer <= 211 ? OdDb::LineWeight(integer) : OdDb::kLnWt025);
            } else if (tipo(variable, "$MEASUREMENT") && dxfIntero(pair.value, integer)) {
                m_db->setMEASUREMENT(integer == 1 ? OdDb::kMetric : OdDb::kEnglish);
            } else if (tipo(variable, "$INSUNITS") && dxfIntero(pair.value, integer)) {
                m_db->setINSUNITS(int(integer));
            } else if (tipo(variable, "$TDCREATE") && dxfNumero(pair.value, real)) {
                m_db->setTDCREATE(real);
            } else if (tipo(variable, "$TDUPDATE") && dxfNumero(pair.value, real)) {
                m_db->setTDUPDATE(real);
            }
        }
}

void LettoreDxf::leggiTabelle()
{
    const DxfSezione* tables = m_file.section("TABLES");
    if (!tables)
        return;
    std::string_view current;
    for (const DxfRecord& record : tables->records) {
        if (tipo(record.type, "TABLE")) {
            current = record.value(2);
            // The table's own handle is passed on before its records are read;
            // leggiRecordTabella() asks for the same table later with handle 0.
            m_ctx.tabella(current, record.handle(5));
            continue;
        }
        if (tipo(record.type, "ENDTAB")) {
            current = std::string_view();
            continue;
        }
        // Records of a table carry the table's name as their type, so the type chooses the table
        // they go to.
        leggiRecordTabella(record, record.type);
    }
}

// Layers name their line types: the line-type table may come after them, or be missing
// from the file and made with the defaults.
void LettoreDxf::collegaLineeDeiLayer()
{
    // The names were saved as raw bytes by leggiRecordTabella(). This must run after
    // addMissingDefaults(), or a layer could miss a line type that only the defaults provide.
    for (const auto& entry : m_layerLinetypes) {
        OdSmartPtr<OdDbLayerTableRecord> layer = OdDbLayerTableRecord::cast(entry.first.openObject().get());
        if (layer)
            layer->setLinetypeObjectId(m_ctx.linetypePerNome(entry.second, true));
    }
}

// Makes the table record for one file record in three steps: create and fill it by type, name it,
// then add it to its table unless the name is empty or taken. Types not listed return without a
// trace.
void LettoreDxf::leggiRecordTabella(const DxfRecord& record, std::string_view table)
{
    const OdString name = m_ctx.testi.decode(record.value(2));
    const uint64_t handle = record.handle(tipo(table, "DIMSTYLE") ? 105 : 5);
    OdDbSymbolTableRecord* made = nullptr;
    // Keeps the new record alive until the database has it; `made` is a plain pointer to the same
    // object.
    OdSmartPtr<OdDbSymbolTableRecord> holder;
    const long flags = record.integer(70);
    if (tipo(table, "LAYER")) {
        OdSmartPtr<OdDbLayerTableRecord> layer = OdDbLayerTableRecord::createObject();
        const long color = record.integer(62, 7);
        // The sign of the colour number carries the on/off state: -3 is a layer that is off, with
        // colour 3. Without code 62 the layer is on, with colour 7.
        layer->setIsOff(color < 0);
        OdCmColor cm;
        cm.setColorIndex(int16_t(color < 0 ? -color : color));
        if (record.has(420)) {
            const long rgb = record.integer(420);
            // A true colour holds one byte per channel, red highest: 16711680 is 0xFF0000 and
            // gives 255, 0, 0. It is set after the index, on the same colour object.
            cm.setRGB(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
        }
        layer->setColor(cm);
        // Bits of code 70: a value of 5 makes the layer both frozen and locked.
        layer->setIsFrozen((flags & 1) != 0);
        layer->setIsLocked((flags & 4) != 0);
        layer->setIsPlottable(record.integer(290, 1) != 0);
        layer->setLineWeight(dxfLineweight(record.integer(370, OdDb::kLnWtByLwDefault)));
        holder = layer;
    } else if (tipo(table, "LTYPE")) {
        OdSmartPtr<OdDbLinetypeTableRecord> linetype = OdDbLinetypeTableRecord::createObject();
        linetype->setComments(m_ctx.testi.decode(record.value(3)));
        linetype->setPatternLength(record.real(40));
        // Index of the dash being filled. Code 49 opens a new dash, and the codes after it belong
        // to that dash until the next 49; pairs ahead of the first 49 are skipped here.
        int dash = -1;
        for (const DxfCoppia& pair : record.pairs) {
            double real = 0.0;
            long integer = 0;
            if (pair.code == 49) {
                // From -1 the first 49 moves to dash 0 and sets the count to 1, so the index is
                // valid before anything is stored under it. The count comes from the pairs
                // themselves, not from a number the file states.
                linetype->setNumDashes(++dash + 1);
                if (dxfNumero(pair.value, real))
                    linetype->setDashLengthAt(dash, real);
            } else if (dash < 0) {
                continue;
            } else if (pair.code == 75 && dxfIntero(pair.value, integer)) {
                linetype->setShapeNumberAt(dash, int(integer));
            } else if (pair.code == 340) {
                // A record of one pair, made to reuse handle(): record.handle(340) would give the
                // first dash's style for all of them. The handle is queued because the style may
                // stand in a table further on.
                const DxfRecord one{{}, {pair}, {}, 0};
                m_ctx.rinviiStileTratto.push_back({linetype, dash, one.handle(340)});
            } else if (pair.code == 46 && dxfNumero(pair.value, real)) {
                linetype->setShapeScaleAt(dash, real);
            } else if (pair.code == 50 && dxfNumero(pair.value, real)) {
                linetype->setShapeRotationAt(dash, real * M_PI / 180.0);
            } else if (pair.code == 44 && dxfNumero(pair.value, real)) {
                // The two offsets come in separate pairs, so each branch writes its own axis and
                // keeps what the other has stored.
                linetype->setShapeOffsetAt(dash, OdGeVector2d(real, linetype->shapeOffsetAt(dash).y));
            } else if (pair.code == 45 && dxfNumero(pair.value, real)) {
                linetype->setShapeOffsetAt(dash, OdGeVector2d(linetype->shapeOffsetAt(dash).x, real));
            } else if (pair.code == 9) {
                linetype->setTextAt(dash, m_ctx.testi.decode(pair.value));
            }
        }
        holder = linetype;
    } else if (tipo(table, "STYLE")) {
        OdSmartPtr<OdDbTextStyleTableRecord> style = OdDbTextStyleTableRecord::createObject();
        style->setFileName(m_ctx.testi.decode(record.value(3)));
        style->setBigFontFileName(m_ctx.testi.decode(record.value(4)));
        style->setTextSize(record.real(40));
        style->setXScale(record.real(41, 1.0));
        style->setObliquingAngle(record.real(50) * M_PI / 180.0);
        style->setPriorSize(record.real(42, 2.5));
        style->setIsShapeFile((flags & 1) != 0);
        style->setIsVertical((flags & 4) != 0);
        // The typeface of a TrueType style is in the style's extended data.
        const OdString typeface = m_ctx.testi.decode(record.value(1000));
        if (!typeface.isEmpty()) {
            const long fontFlags = record.integer(1071);
            style->setFont(typeface, (fontFlags & 0x2000000) != 0, (fontFlags & 0x1000000) != 0, 0, 0);
        }
        holder = style;
    } else if (tipo(table, "BLOCK_RECORD")) {
        OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::createObject();
        holder = block;
        // The block has no id yet, so a null one holds the place and is filled in at the end of
        // this method. If the record is left out before that, the null id stays in the list.
        if (record.has(340))
            m_blockLayouts.push_back({OdDbObjectId(), record.handle(340)});
    } else if (tipo(table, "VPORT")) {
        OdSmartPtr<OdDbViewportTableRecord> viewport = OdDbViewportTableRecord::createObject();
        viewport->setCenterPoint(OdGePoint2d(record.real(12), record.real(22)));
        viewport->setHeight(record.real(40, 1.0));
        holder = viewport;
    } else if (tipo(table, "VIEW")) {
        OdSmartPtr<OdDbViewTableRecord> view = OdDbViewTableRecord::createObject();
        view->setCenterPoint(OdGePoint2d(record.real(10), record.real(20)));
        view->setHeight(record.real(40, 1.0));
        view->setWidth(record.real(41, 1.0));
        holder = view;
    } else if (tipo(table, "UCS")) {
        OdSmartPtr<OdDbUCSTableRecord> ucs = OdDbUCSTableRecord::createObject();
        ucs->setOrigin(record.point(10));
        holder = ucs;
    } else if (tipo(table, "APPID")) {
        holder = OdDbRegAppTableRecord::createObject();
    } else if (tipo(table, "DIMSTYLE")) {
        holder = OdDbDimStyleTableRecord::createObject();
    } else {
        return;
    }
    made = holder.get();
    if (name.isEmpty())
        return;
    made->setName(tipo(table, "BLOCK_RECORD") ? dxfNomeBlocco(name) : name);
    const OdDbObjectId tableId = m_ctx.tabella(table, 0);
    OdDbSymbolTablePtr symbolTable = OdDbSymbolTable::cast(tableId.openObject().get());
    // The first record of a name wins. A later one is logged and left out, so the table does not
    // hold two records of the same name.
    if (!symbolTable || symbolTable->has(made->getName())) {
        qCInfo(logPiattaforma) << "DXF: record left out, its name is taken:" << QString::fromStdWString(made->getName().c_str());
        return;
    }
    m_db->addOdDbObject(made, tableId, OdDbHandle(handle));
    symbolTable->add(made);
    m_ctx.dopoAggiunta(made, record);
    // Copied into a string, because the link is made after the tables are read. A layer that names
    // no line type gets "CONTINUOUS".
    if (tipo(table, "LAYER"))
        m_layerLinetypes.push_back({made->objectId(), std::string(record.value(6, "CONTINUOUS"))});
    // This call pushed its entry under the same condition and nothing was added since, so back()
    // is the entry of this block.
    if (tipo(table, "BLOCK_RECORD") && record.has(340))
        m_blockLayouts.back().first = made->objectId();
}

// Gives the id of a named block and makes an empty one when the tables had no record for it. An
// empty name gives a null id, and raccogliEntita() drops the entities of such a block.
OdDbObjectId LettoreDxf::bloccoPerNome(std::string_view rawName)
{
    const OdString name = dxfNomeBlocco(m_ctx.testi.decode(rawName));
    OdDbObjectId id = m_ctx.bloccoPerNome(name);
    if (!id.isNull() || name.isEmpty())
        return id;
    OdDbSymbolTablePtr blocks = m_db->getBlockTableId().safeOpenObject();
    OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::createObject();
    block->setName(name);
    id = blocks->add(block.get());
    // The names are gathered again, so that the next lookup finds this block instead of making a
    // second one.
    m_ctx.raccogliNomi();
    return id;
}

// Lists the entities with their target blocks, those of BLOCKS first and those of ENTITIES after
// them, both in file order. Nothing is built yet.
std::vector<EntitaInAttesa> LettoreDxf::raccogliEntita()
{
    std::vector<EntitaInAttesa> entities;
    if (const DxfSezione* blocks = m_file.section("BLOCKS")) {
        OdDbObjectId current;
        for (const DxfRecord& record : blocks->records) {
            if (tipo(record.type, "BLOCK")) {
                current = bloccoPerNome(record.value(2));
                OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(current.openObject().get());
                if (block) {
                    block->setOrigin(record.point(10));
                    block->setPathName(m_ctx.testi.decode(record.value(1)));
                }
                continue;
            }
            if (tipo(record.type, "ENDBLK")) {
                // Records between this ENDBLK and the next BLOCK have no block to go to and are
                // left out.
                current = OdDbObjectId();
                continue;
            }
            if (!current.isNull())
                entities.push_back({&record, current, -1});
        }
    }
    if (const DxfSezione* section = m_file.section("ENTITIES")) {
        const OdDbObjectId model = m_db->getModelSpaceId();
        const OdDbObjectId paper = m_db->getPaperSpaceId();
        for (const DxfRecord& record : section->records) {
            // Code 67 picks paper or model space. The owner named by code 330 replaces that choice
            // if it is a block record; otherwise the choice stands.
            OdDbObjectId owner = record.integer(67) == 1 ? paper : model;
            // A later file names the owner record, as for the entities of further layouts.
            const OdDbObjectId named = m_db->getOdDbObjectId(OdDbHandle(record.handle(330)));
            if (OdDbBlockTableRecord::cast(named.openObject().get()))
                owner = named;
            entities.push_back({&record, owner, -1});
        }
    }
    return entities;
}

// Works in two passes: the kinds dxflib knows are queued and parsed together, then the entities
// are built and added one by one in list order, so dxflib's threads do not change the order within
// a block.
void LettoreDxf::costruisciEntita(const std::vector<EntitaInAttesa>& pending)
{
    DxfGeometria geometry;
    // A copy, because the queue index is written into each entry.
    std::vector<EntitaInAttesa> entities = pending;
    for (EntitaInAttesa& e : entities)
        if (geometriaDaDxflib(e.record->type))
            e.queued = long(geometry.aggiungi(e.record));
    geometry.leggi();

    if (m_meter) {
        m_meter->start(OdString(L"Reading"));
        // The meter takes an int, so the limit is capped at the largest 32-bit one. It may be
        // null, hence the checks around its calls.
        m_meter->setLimit(int(std::min<size_t>(entities.size(), 0x7fffffff)));
    }
    for (const EntitaInAttesa& e : entities) {
        if (m_meter)
            m_meter->meterProgress();
        OdDbEntityPtr entity;
        if (e.queued >= 0) {
            entity = geometry.entity(size_t(e.queued));
            // The name comes back separately from the reference, as text from the file, and is put
            // in the context just before the builder runs on the same record.
            if (entity && tipo(e.record->type, "INSERT"))
                m_ctx.nomeBloccoInserito = geometry.nomeBlocco(size_t(e.queued));
        }
        // Gets null for kinds dxflib does not read and for records it could not read. A null
        // result leaves the record out.
        entity = costruisciEntitaDxf(m_ctx, *e.record, entity);
        if (!entity)
            continue;
        OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(e.block.openObject().get());
        if (!block)
            continue;
        // The entity goes into the database under its file handle first, then into its block, and
        // dopoAggiunta() comes last, when both are done.
        m_db->addOdDbObject(entity.get(), e.block, OdDbHandle(e.record->handle(5)));
        block->appendOdDbEntity(entity.get());
        m_ctx.dopoAggiunta(entity.get(), *e.record);
    }
    if (m_meter)
        m_meter->stop();
}

// Makes the objects without linking them: an object may name one that stands further down, so
// links wait for collegaOggetti().
void LettoreDxf::leggiOggetti()
{
    const DxfSezione* section = m_file.section("OBJECTS");
    if (!section)
        return;
    for (const DxfRecord& record : section->records) {
        OdDbObjectPtr object = costruisciOggettoDxf(m_ctx, record);
        if (!object)
            continue;
        const OdDbObjectId id = m_db->addOdDbObject(object.get(), OdDbObjectId(), OdDbHandle(record.handle(5)));
        // The first dictionary in the section is taken as the root, which is where the format puts
        // it. Without one the database's setting is left alone.
        if (m_namedObjects.isNull() && OdDbDictionary::cast(object.get()))
            m_namedObjects = id;
        m_objects.push_back({&record, id});
    }
    if (!m_namedObjects.isNull())
        m_db->setNamedObjectsDictionaryId(m_namedObjects);
}

// Links the objects when all ids exist. The order counts: blocks and layouts are paired from both
// sides, then the context's deferred references are linked, then sort tables are hung on their
// blocks, and the dictionaries are pruned last, when their entries are in place.
void LettoreDxf::collegaOggetti()
{
    for (const OggettoInAttesa& pending : m_objects)
        collegaOggettoDxf(m_ctx, *pending.record, pending.id);
    for (const auto& entry : m_blockLayouts) {
        OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(entry.first.openObject().get());
        const OdDbObjectId layout = m_db->getOdDbObjectId(OdDbHandle(entry.second));
        OdSmartPtr<OdDbLayout> layoutObject = OdDbLayout::cast(layout.openObject().get());
        if (block && layoutObject) {
            block->setLayoutId(layout);
            // The layout's own choice of block is kept; the block record's side fills a gap only.
            if (layoutObject->getBlockTableRecordId().isNull())
                layoutObject->setBlockTableRecordId(entry.first);
        }
    }
    // A layout names its block: the block learns its layout, whichever side the file set.
    for (const OggettoInAttesa& pending : m_objects) {
        OdSmartPtr<OdDbLayout> layout = OdDbLayout::cast(pending.id.openObject().get());
        if (!layout)
            continue;
        OdSmartPtr<OdDbBlockTableRecord> block =
            OdDbBlockTableRecord::cast(layout->getBlockTableRecordId().openObject().get());
        if (block && block->getLayoutId().isNull())
            block->setLayoutId(pending.id);
        // A layout whose reference does not lead to a block record loses it, so that later code
        // finds no block instead of a wrong object.
        if (!block)
            layout->setBlockTableRecordId(OdDbObjectId());
    }
    m_ctx.collegaRinvii();
    // A sort table names its block: a block that does not reach it through its
    // extension dictionary gets it there.
    for (const OggettoInAttesa& pending : m_objects) {
        OdSmartPtr<OdDbSortentsTable> sort = OdDbSortentsTable::cast(pending.id.openObject().get());
        OdSmartPtr<OdDbBlockTableRecord> block =
            sort ? OdDbBlockTableRecord::cast(sort->blockId().openObject().get()) : OdSmartPtr<OdDbBlockTableRecord>();
        if (!block || block->getSortentsTable(false))
            continue;
        block->createExtensionDictionary();
        OdSmartPtr<OdDbDictionary> dictionary = OdDbDictionary::cast(block->extensionDictionary().openObject().get());
        if (dictionary)
            dictionary->setAt(OdString(L"ACAD_SORTENTS"), sort.get());
    }
    std::vector<OdDbObjectId> path;
    potaDizionario(m_namedObjects, path);
}

// Drops the entries that lead back into the dictionaries above them or too deep: the
// walk over dictionaries then always ends.
void LettoreDxf::potaDizionario(const OdDbObjectId& id, std::vector<OdDbObjectId>& path)
{
    OdSmartPtr<OdDbDictionary> dictionary = OdDbDictionary::cast(id.openObject().get());
    if (!dictionary)
        return;
    path.push_back(id);
    std::vector<OdString> drop;
    for (OdDbDictionaryIteratorPtr it = dictionary->newIterator(); !it->done(); it->next()) {
        const OdDbObjectId entry = it->objectId();
        // An entry counts as a loop only if it is on the current path. A dictionary reached by two
        // separate branches is kept in both, as the path is popped on the way back.
        const bool loop = std::find(path.begin(), path.end(), entry) != path.end();
        // With the root as level 1, dictionaries may nest 32 levels; a dictionary inside the 32nd
        // is dropped, while its other entries stay.
        if (loop || (OdDbDictionary::cast(entry.openObject().get()) && int(path.size()) >= kProfonditaMassimaDizionari)) {
            drop.push_back(it->name());
            continue;
        }
        potaDizionario(entry, path);
    }
    // Removal waits until the iterator is finished, so that the dictionary does not change under
    // it.
    for (const OdString& name : drop) {
        qCWarning(logPiattaforma) << "DXF: dictionary entry left out, it leads back or too deep:"
                                  << QString::fromStdWString(name.c_str());
        dictionary->remove(name);
    }
    path.pop_back();
}

// A block that inserts itself, directly or through others, would have no end: the
// reference that closes such a loop is erased.
void LettoreDxf::spezzaCicliBlocchi()
{
    OdDbSymbolTablePtr blocks = m_db->getBlockTableId().safeOpenObject();
    // A block without an entry has not been visited. Blocks marked 2 are not walked again, which
    // keeps the work down when many blocks share the same parts.
    std::map<OdDbObjectId, int> state; // 1 on the path, 2 done
    std::function<void(const OdDbObjectId&, int)> visit = [&](const OdDbObjectId& blockId, int depth) {
        state[blockId] = 1;
        OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(blockId.openObject().get());
        for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
            OdDbBlockReferencePtr reference = OdDbBlockReference::cast(it->entity().get());
            if (!reference)
                continue;
            const OdDbObjectId target = reference->blockTableRecord();
            // count() comes first because state[target] alone would add an entry, and the loop
            // below would then take that block as visited.
            const int s = state.count(target) ? state[target] : 0;
            // If A inserts B and B inserts A, a walk that starts at A erases the reference in B
            // and keeps the one in A. Above depth 256 a reference is cut whatever its target,
            // which bounds the recursion.
            if (s == 1 || depth > 256) {
                qCWarning(logPiattaforma) << "DXF: a block reference that inserts its own block is left out";
                reference->erase();
                block->addCutRepeat(target);
            } else if (s == 0 && OdDbBlockTableRecord::cast(target.openObject().get())) {
                visit(target, depth + 1);
            }
        }
        state[blockId] = 2;
    };
    // Starts from each block not reached yet, so blocks that nothing inserts are checked as well.
    for (OdDbSymbolTableIteratorPtr it = blocks->newIterator(); !it->done(); it->step())
        if (!state.count(it->getRecordId()))
            visit(it->getRecordId(), 0);
}

} // namespace

OdDbDatabasePtr leggiDatabaseDxf(const QByteArray& bytes, const OdString& fileName, OdDbHostAppProgressMeter* meter)
{
    // Structural damage raises OdError here, before a database exists. `file` is local and the
    // reader keeps a reference to it, so the reader must not outlive this call.
    const DxfFile file = leggiGruppiDxf(bytes);
    LettoreDxf reader(file, meter);
    return reader.leggi(fileName);
}
