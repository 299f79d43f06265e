/*
 * Turns a drawing database into ASCII DXF text and writes it to a QIODevice.
 * OdDbDatabase::writeFile accepts only the DXF type and hands over to scriviDatabaseDxf, which
 * checks the release and runs one ScrittoreDxf. The writer first collects the names of layers,
 * line types, text styles and blocks, then builds tables, blocks, entities and, outside release
 * 12, classes and objects in a memory buffer. The header is composed last in a buffer of its own,
 * because it needs the final handle counter, yet it goes to the device first. Release 12 output
 * leaves out handles and subclass markers, so m_r12 is tested throughout. Errors are raised as
 * OdError.
 */
#include "platform/drawingdb/dxfscrittore.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/dxfscrittoreinterno.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbothertablerecords.h"
#include "platform/drawingdb/oddbsummaryinfo.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"
#include "platform/drawingdb/oderror.h"

#include <QIODevice>

#include <cmath>

namespace {

// The classes a 2000 file declares for the image objects it may hold.
struct ClasseDxf
{
    // Goes out as group 1 of the CLASS record; cppName goes out as group 2, flags as group 90 and
    // entity as group 281.
    const char* dxfName;
    const char* cppName;
    int flags;
    bool entity;
};
// All the entries are declared in each file that has a classes section, whether or not the drawing
// holds an image.
const ClasseDxf kClassiImmagine[] = {
    {"IMAGE", "AcDbRasterImage", 127, true},
    {"IMAGEDEF", "AcDbRasterImageDef", 0, false},
    {"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", 1, false},
};

// What an entity takes in the file, about: a line of 2000 takes 156 bytes.
const size_t kByteStimatiPerEntita = 160;

// Both constants lead to the same AC1009 output, so the rest of the writer needs only the one flag
// taken from here.
bool versioneR12(OdDb::DwgVersion version)
{
    return version == OdDb::vAC09 || version == OdDb::vAC12;
}

// Releases 2000 to 2018 share the layout of 2000: later ones add objects and codes this
// writer does not use, and write texts as UTF-8 from 2007 on.
bool versioneDelLayout2000(OdDb::DwgVersion version)
{
    // A release missing from this list makes scriviDatabaseDxf refuse the job, unless it is one of
    // those accepted by versioneR12.
    switch (version) {
    case OdDb::vAC15:
    case OdDb::vAC18:
    case OdDb::vAC21:
    case OdDb::vAC24:
    case OdDb::vAC27:
    case OdDb::vAC32:
        return true;
    default:
        return false;
    }
}

// Fills a map from a record's stub to its name, already encoded for the file, so that a reference
// can be turned into text by one lookup instead of opening the record each time. A table that
// cannot be opened adds nothing, and a later reference to one of its records then raises an error
// in nomeRecord.
void ricordaNomi(const OdDbObjectId& tableId, std::unordered_map<const OdDbStub*, std::string>& names)
{
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(tableId.openObject().get());
    if (!table)
        return;
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step())
        names[it->getRecordId().stub()] = FlussoDxf::codifica(it->getRecord()->getName());
}

} // namespace

// The stream knows two dialects only, AC1009 and AC1015, while m_acadver keeps the release that
// was asked for: vAC32 is laid out as AC1015 but carries its own version string in $ACADVER. New
// handles start at the database's handseed, so they do not collide with those of existing objects.
ScrittoreDxf::ScrittoreDxf(OdDbDatabase& db, OdDb::DwgVersion version, int precision)
    : m_db(db), m_out(versioneR12(version) ? DL_Codes::AC1009 : DL_Codes::AC1015, precision),
      m_r12(versioneR12(version)),
      m_acadver(versioneR12(version) ? "AC1009" : FlussoDxf::codifica(OdDb::DwgVersionToStr(version))),
      m_utf8(!versioneR12(version) && version >= OdDb::vAC21), m_prossimoHandle(uint64_t(db.handseed()))
{
}

// Composes everything in memory before touching the device, so a drawing that raises an error
// while it is being composed leaves the device unwritten. The order of calls matters: names before
// tables, and the header after everything that may take a new handle.
void ScrittoreDxf::scrivi(QIODevice& out)
{
    // Must come first: the layer table already looks up its line types in these maps.
    raccogliNomi();
    // One allocation for the whole text: growing it step by step copies and touches
    // the memory again and again, which dominated the time of large drawings.
    size_t entities = 0;
    // Counts the entities of all block records, the spaces included, to size the buffer. With 1000
    // entities the reservation is 16384 + 1000 * 160 = 176384 bytes. It is only an estimate; the
    // string still grows if the text is longer.
    OdDbSymbolTablePtr blocks = OdDbSymbolTable::cast(m_db.getBlockTableId().openObject().get());
    for (OdDbSymbolTableIteratorPtr it = blocks ? blocks->newIterator() : OdDbSymbolTableIteratorPtr();
         it && !it->done(); it->step())
        if (OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(it->getRecord().get()))
            entities += size_t(block->numEntities());
    m_out.bytes().reserve(16384 + entities * kByteStimatiPerEntita);
    if (!m_r12)
        scriviClassi();
    scriviTabelle();
    scriviBlocchi();
    // Holds the contents of model space and of the current paper space only. The flag in each pair
    // tells scriviEntitaDi which of the two it is writing.
    m_out.sectionEntities();
    for (const auto& space : {std::make_pair(m_db.getModelSpaceId(), false),
                              std::make_pair(m_db.getPaperSpaceId(), true)}) {
        OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(space.first.openObject().get());
        if (block)
            scriviEntitaDi(block.get(), space.second);
    }
    m_out.sectionEnd();
    if (!m_r12)
        scriviOggetti();
    m_out.dxfEOF();

    // The header names the next free handle: it is known only now.
    FlussoDxf head(m_r12 ? DL_Codes::AC1009 : DL_Codes::AC1015, 16);
    // Uses a separate stream with a fixed precision of 16, so the precision chosen by the caller
    // affects the body and not the header values.
    scriviHeader(head);
    // The conversion runs over the finished texts, which lets the code above build its strings in
    // one encoding for all releases.
    if (m_utf8) {
        head.bytes() = FlussoDxf::inUtf8(head.bytes());
        m_out.bytes() = FlussoDxf::inUtf8(m_out.bytes());
    }
    // Header first, then body. A short write counts as a failure just like an error; at that point
    // the device may already hold part of the text, and the caller has to discard it.
    for (const std::string* part : {&head.bytes(), &m_out.bytes()})
        if (!out.isWritable() || out.write(part->data(), qint64(part->size())) != qint64(part->size()))
            throw OdError(eCantOpenFile, OdString((L"The DXF file could not be written: " +
                                                   out.errorString().toStdWString())
                                                      .c_str()));
}

void ScrittoreDxf::raccogliNomi()
{
    ricordaNomi(m_db.getLayerTableId(), m_layers);
    ricordaNomi(m_db.getLinetypeTableId(), m_linetypes);
    ricordaNomi(m_db.getTextStyleTableId(), m_styles);
    ricordaNomi(m_db.getBlockTableId(), m_blocks);
}

// Gives the encoded name of the record behind an id. A null id means that nothing was set and
// yields the fallback; an id that is erased, invalid or absent from the map stops the whole write,
// since the file would otherwise refer to a name it does not define. The result is a reference
// into the map or to the fallback itself, so the fallback must live as long as the result is used.
const std::string& ScrittoreDxf::nomeRecord(const std::unordered_map<const OdDbStub*, std::string>& names,
                                            const OdDbObjectId& id, const std::string& fallback,
                                            const wchar_t* what, const OdDbObject* user) const
{
    if (id.isNull())
        return fallback;
    const auto found = names.find(id.stub());
    if (found == names.end() || id.isErased() || !id.isValid())
        throw OdError(eInvalidInput, OdString((L"The " + std::wstring(what) + L" of " +
                                               OdString(descrizione(user).c_str()).str() +
                                               L" is not in its table: the drawing cannot be written")
                                                  .c_str()));
    return found->second;
}

// Builds the text that identifies an object in error messages, its class name followed by its
// handle. It accepts null, so that nomeRecord can report an error without a user object.
std::string ScrittoreDxf::descrizione(const OdDbObject* object) const
{
    if (!object)
        return "an object";
    std::string name = object->isA() ? FlussoDxf::codifica(object->isA()->name()) : std::string("object");
    return name + " " + FlussoDxf::codifica(object->getDbHandle().ascii());
}

// Converts a world point to the object coordinate system that DXF derives from a normal by the
// arbitrary axis rule. For the normal (0,0,-1) the X axis becomes (-1,0,0) and the Y axis (0,1,0),
// so the point (5,2,3) is returned as (-5,2,-3). The third coordinate is the elevation along the
// normal.
OdGePoint3d ScrittoreDxf::nelPiano(const OdGeVector3d& normal, const OdGePoint3d& point)
{
    // Uses the same test as normale(): coordinates stay untouched exactly when group 210 is left
    // out. If the two tests differed, a reader would apply a plane that the points were not
    // converted to.
    if (normal.isEqualTo(OdGeVector3d::kZAxis))
        return point;
    const OdGeVector3d n = normal.normal();
    const double limite = 1.0 / 64.0;
    // Near the world Z axis the product of Z and n shrinks towards zero length and gives no
    // reliable direction, so Y is used there. The limit of 1/64 belongs to the DXF rule; another
    // value would give axes that differ from the reader's for normals close to it.
    const OdGeVector3d ax = (std::fabs(n.x) < limite && std::fabs(n.y) < limite
                                 ? OdGeVector3d::kYAxis.crossProduct(n)
                                 : OdGeVector3d::kZAxis.crossProduct(n))
                                .normal();
    const OdGeVector3d ay = n.crossProduct(ax).normal();
    const OdGeVector3d p(point.x, point.y, point.z);
    return OdGePoint3d(p.dotProduct(ax), p.dotProduct(ay), p.dotProduct(n));
}

// Readers take (0,0,1) when group 210 is absent, so it is written only for other directions.
void ScrittoreDxf::normale(const OdGeVector3d& normal)
{
    if (!normal.isEqualTo(OdGeVector3d::kZAxis))
        m_out.punto(210, normal.x, normal.y, normal.z);
}

void ScrittoreDxf::scriviHeader(FlussoDxf& out) const
{
    OdDbDatabaseSummaryInfoPtr info = oddbGetSummaryInfo(&m_db);
    // Release 12 keeps no summary: the comments travel as comment lines.
    const std::wstring commenti = info->getComments().str();
    // A DXF value occupies one line, so the text is cut at each line feed. For "a\nb" the passes
    // write "a" (0 to 1) and "b" (2 to 3), then inizio becomes 4 and exceeds the size of 3. A line
    // feed at the end produces one last empty comment, and an empty text produces none.
    size_t inizio = 0;
    while (!commenti.empty() && inizio <= commenti.size()) {
        const size_t fine = std::min(commenti.find(L'\n', inizio), commenti.size());
        out.testo(999, OdString(commenti.substr(inizio, fine - inizio)));
        inizio = fine + 1;
    }
    out.sectionHeader();
    out.dxfString(9, "$ACADVER");
    out.dxfString(1, m_acadver);
    out.dxfString(9, "$DWGCODEPAGE");
    out.dxfString(3, "ANSI_1252");
    out.dxfString(9, "$INSBASE");
    out.punto(10, 0.0, 0.0, 0.0);
    out.dxfString(9, "$LTSCALE");
    out.dxfReal(40, m_db.getLTSCALE());
    // Extents that were never set are left out instead of being written as if they were real
    // bounds.
    if (m_db.extentsSet()) {
        const OdGePoint3d minimo = m_db.getEXTMIN();
        const OdGePoint3d massimo = m_db.getEXTMAX();
        out.dxfString(9, "$EXTMIN");
        out.punto(10, minimo.x, minimo.y, minimo.z);
        out.dxfString(9, "$EXTMAX");
        out.punto(10, massimo.x, massimo.y, massimo.z);
    }
    // A date of zero or less counts as not set, here and for $TDUPDATE, and the variable is then
    // omitted.
    if (m_db.getTDCREATE() > 0.0) {
        out.dxfString(9, "$TDCREATE");
        out.dxfReal(40, m_db.getTDCREATE());
    }
    if (m_db.getTDUPDATE() > 0.0) {
        out.dxfString(9, "$TDUPDATE");
        out.dxfReal(40, m_db.getTDUPDATE());
    }
    // These variables are unknown to release 12, which also gets no handles from this writer and
    // so needs no seed.
    if (!m_r12) {
        out.dxfString(9, "$MEASUREMENT");
        out.dxfInt(70, int(m_db.getMEASUREMENT()));
        out.dxfString(9, "$INSUNITS");
        out.dxfInt(70, m_db.getINSUNITS());
        out.dxfString(9, "$CELWEIGHT");
        out.dxfInt(370, int(m_db.getCELWEIGHT()));
        out.dxfString(9, "$LWDISPLAY");
        out.dxfInt(290, 1);
        out.dxfString(9, "$HANDSEED");
        // The counter has by now passed every handle handed out for the body. Writing it earlier
        // would let a program that opens the file reuse a handle already present in it.
        out.handle64(5, m_prossimoHandle);
    }
    out.sectionEnd();
}

void ScrittoreDxf::scriviClassi()
{
    m_out.sectionClasses();
    for (const ClasseDxf& classe : kClassiImmagine) {
        m_out.dxfString(0, "CLASS");
        m_out.dxfString(1, classe.dxfName);
        m_out.dxfString(2, classe.cppName);
        m_out.dxfString(3, "ISM");
        m_out.dxfInt(90, classe.flags);
        m_out.dxfInt(280, 0);
        m_out.dxfInt(281, classe.entity ? 1 : 0);
    }
    m_out.sectionEnd();
}

// Writes the opening groups shared by most table records. In release 12 that is the type name
// alone; otherwise the handle, the owner and the two subclass markers follow, and the caller
// continues with the fields of that subclass.
void ScrittoreDxf::inizioRecord(const char* type, const OdDbObject* record, const char* subclass)
{
    m_out.dxfString(0, type);
    if (m_r12)
        return;
    // In a DIMSTYLE record group 5 already has another meaning, so its handle travels under 105.
    m_out.handle64(std::string_view(type) == "DIMSTYLE" ? 105 : 5, uint64_t(record->getDbHandle()));
    m_out.handle64(330, handleDi(record->ownerId()));
    m_out.subClass("AcDbSymbolTableRecord");
    m_out.subClass(subclass);
}

// Writes one table around the callback scriviRecord, which receives the records and the table's
// handle and must return how many records it really wrote. The records are gathered beforehand
// because their number precedes them in the file. A table that cannot be opened is written with no
// records of its own and a new handle.
template <class Scrivi>
void ScrittoreDxf::scriviTabella(const OdDbObjectId& tableId, const char* name, Scrivi scriviRecord)
{
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(tableId.openObject().get());
    std::vector<OdDbSymbolTableRecordPtr> records;
    if (table)
        for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step())
            records.push_back(it->getRecord());
    m_out.dxfString(0, "TABLE");
    m_out.dxfString(2, name);
    uint64_t handle = table ? uint64_t(table->getDbHandle()) : nuovoHandle();
    if (!m_r12) {
        m_out.handle64(5, handle);
        m_out.handle64(330, 0);
        m_out.subClass("AcDbSymbolTable");
    }
    // Marks where the count group starts, so that it can be corrected after the callback has run.
    const size_t countAt = size_t(m_out.bytes().size());
    m_out.dxfInt(70, int(records.size()));
    if (!m_r12 && std::string_view(name) == "DIMSTYLE") {
        m_out.subClass("AcDbDimStyleTable");
        m_out.dxfInt(71, 0);
    }
    const int written = scriviRecord(records, handle);
    if (written != int(records.size())) {
        // The count comes before the records: put the number actually written there.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%6d", written);
        // Skips the four characters of the group code line (" 70" and the line feed) and
        // overwrites the six-character number. If five line types were announced and three
        // written, "     5" becomes "     3". This depends on dxfInt padding the code to three
        // places and the value to six.
        m_out.bytes().replace(countAt + 4, 6, buffer);
    }
    m_out.tableEnd();
}

// Line types precede layers because layer records refer to them by name. The callbacks return the
// count that scriviTabella compares with the number of records.
void ScrittoreDxf::scriviTabelle()
{
    m_out.sectionTables();
    using Records = std::vector<OdDbSymbolTableRecordPtr>;

    scriviTabella(m_db.getViewportTableId(), "VPORT", [&](const Records& records, uint64_t tableHandle) {
        bool active = false;
        int written = 0;
        // Also serves when there is no record: a null r gives a view from above on the origin,
        // 1000 units high. That is why it writes the opening groups itself instead of calling
        // inizioRecord, which needs a record.
        auto vport = [&](const std::string& name, uint64_t handle, const OdDbViewportTableRecord* r) {
            m_out.dxfString(0, "VPORT");
            if (!m_r12) {
                m_out.handle64(5, handle);
                m_out.handle64(330, tableHandle);
                m_out.subClass("AcDbSymbolTableRecord");
                m_out.subClass("AcDbViewportTableRecord");
            }
            m_out.dxfString(2, name);
            m_out.dxfInt(70, 0);
            m_out.punto2d(10, 0.0, 0.0);
            m_out.punto2d(11, 1.0, 1.0);
            m_out.punto2d(12, r ? r->centerPoint().x : 0.0, r ? r->centerPoint().y : 0.0);
            const OdGeVector3d dir = r ? r->viewDirection() : OdGeVector3d::kZAxis;
            const OdGePoint3d target = r ? r->target() : OdGePoint3d::kOrigin;
            m_out.punto(16, dir.x, dir.y, dir.z);
            m_out.punto(17, target.x, target.y, target.z);
            m_out.dxfReal(40, r ? r->height() : 1000.0);
            // The ratio of width to height: 300 by 200 gives 1.5. A height of zero would divide by
            // zero, so it takes the default ratio.
            m_out.dxfReal(41, r && r->height() > 0.0 ? r->width() / r->height() : 1.5);
            m_out.dxfReal(42, r ? r->lensLength() : 50.0);
            m_out.dxfReal(51, (r ? r->viewTwist() : 0.0) * kGradiPerRadiante);
            ++written;
        };
        for (const auto& record : records) {
            // The comparison ignores case, so a differently spelled "*Active" does not cause a
            // second active viewport to be added.
            if (record->getName().iCompare(OdString(L"*ACTIVE")) == 0)
                active = true;
            vport(FlussoDxf::codifica(record->getName()), uint64_t(record->getDbHandle()),
                  OdDbViewportTableRecord::cast(record.get()).get());
        }
        // Programs open a drawing on its active viewport: give it one when it has none.
        if (!active)
            vport("*ACTIVE", nuovoHandle(), nullptr);
        return written;
    });

    scriviTabella(m_db.getLinetypeTableId(), "LTYPE", [&](const Records& records, uint64_t) {
        int written = 0;
        for (const auto& record : records) {
            // The raw pointer outlives the temporary returned by cast because the vector of
            // records still holds the object. The same holds for the other tables.
            const OdDbLinetypeTableRecord* lt = OdDbLinetypeTableRecord::cast(record.get()).get();
            const OdString name = record->getName();
            // Release 12 knows BYLAYER and BYBLOCK as words, not as records.
            if (m_r12 && (name.iCompare(OdString(L"BYLAYER")) == 0 || name.iCompare(OdString(L"BYBLOCK")) == 0))
                continue;
            inizioRecord("LTYPE", record.get(), "AcDbLinetypeTableRecord");
            m_out.testo(2, name);
            m_out.dxfInt(70, 0);
            m_out.testo(3, lt ? lt->comments() : OdString());
            m_out.dxfInt(72, 65);
            // A record of an unexpected class gives zero dashes, which also keeps the loop below
            // from using a null lt.
            const int dashes = lt ? lt->numDashes() : 0;
            m_out.dxfInt(73, dashes);
            m_out.dxfReal(40, lt ? lt->patternLength() : 0.0);
            for (int i = 0; i < dashes; ++i) {
                m_out.dxfReal(49, lt->dashLengthAt(i));
                if (!m_r12)
                    m_out.dxfInt(74, 0);
            }
            ++written;
        }
        return written;
    });

    // For a record that is not a layer, the defaults are written: colour 7, line type CONTINUOUS
    // and the default line weight.
    scriviTabella(m_db.getLayerTableId(), "LAYER", [&](const Records& records, uint64_t) {
        for (const auto& record : records) {
            const OdDbLayerTableRecord* layer = OdDbLayerTableRecord::cast(record.get()).get();
            inizioRecord("LAYER", record.get(), "AcDbLayerTableRecord");
            m_out.testo(2, record->getName());
            // The two bits combine: a layer both frozen and locked gives 5. Being switched off has
            // no bit here; it is carried by the sign of the colour.
            m_out.dxfInt(70, (layer && layer->isFrozen() ? 1 : 0) | (layer && layer->isLocked() ? 4 : 0));
            const OdCmColor color = layer ? layer->color() : OdCmColor();
            // Group 62 can hold only an index, so a true colour is first reduced to one; the exact
            // value follows in group 420 where the release allows it.
            int index = color.isByColor() ? OdCmEntityColor::lookUpACI(color.red(), color.green(), color.blue())
                                          : color.colorIndex();
            // Values such as 0 (by block) and 256 (by layer) make no sense for a layer itself. The
            // range check must precede the change of sign below, since zero could not show that a
            // layer is off.
            if (index < 1 || index > 255)
                index = 7;
            m_out.dxfInt(62, layer && layer->isOff() ? -index : index);
            // Packs the colour as 0xRRGGBB: red 255, green 128, blue 0 gives 16711680 + 32768 =
            // 16744448.
            if (!m_r12 && color.isByColor())
                m_out.dxfInt(420, int((color.red() << 16) | (color.green() << 8) | color.blue()));
            // Static because nomeRecord may return a reference to it.
            static const std::string continuous = "CONTINUOUS";
            m_out.dxfString(6, nomeRecord(m_linetypes, layer ? layer->linetypeObjectId() : OdDbObjectId(),
                                          continuous, L"line type", record.get()));
            if (!m_r12) {
                // Written only for layers that do not plot, as plotting is what readers assume
                // without the group.
                if (layer && !layer->isPlottable())
                    m_out.dxfInt(290, 0);
                m_out.dxfInt(370, layer ? int(layer->lineWeight()) : int(OdDb::kLnWtByLwDefault));
            }
        }
        return int(records.size());
    });

    scriviTabella(m_db.getTextStyleTableId(), "STYLE", [&](const Records& records, uint64_t) {
        for (const auto& record : records) {
            const OdDbTextStyleTableRecord* style = OdDbTextStyleTableRecord::cast(record.get()).get();
            inizioRecord("STYLE", record.get(), "AcDbTextStyleTableRecord");
            m_out.testo(2, record->getName());
            OdString typeface;
            bool bold = false, italic = false;
            int charset = 0, pitch = 0;
            // Without a style the typeface stays empty, which selects the file name "txt" below
            // and suppresses the extended data.
            if (style)
                style->font(typeface, bold, italic, charset, pitch);
            m_out.dxfInt(70, (style && style->isShapeFile() ? 1 : 0) | (style && style->isVertical() ? 4 : 0));
            m_out.dxfReal(40, style ? style->textSize() : 0.0);
            m_out.dxfReal(41, style ? style->xScale() : 1.0);
            m_out.dxfReal(50, (style ? style->obliquingAngle() : 0.0) * kGradiPerRadiante);
            m_out.dxfInt(71, 0);
            m_out.dxfReal(42, style ? style->priorSize() : 2.5);
            // A TrueType style without a file names its typeface as the file.
            OdString file = style ? style->fileName() : OdString();
            if (file.isEmpty())
                file = typeface.isEmpty() ? OdString(L"txt") : typeface;
            m_out.testo(3, file);
            m_out.testo(4, style ? style->bigFontFileName() : OdString());
            if (!m_r12 && !typeface.isEmpty()) {
                m_out.dxfString(1001, "ACAD");
                m_out.testo(1000, typeface);
                // One number packs the font traits: two high bits for bold and italic, the
                // character set from bit 8 and the pitch in the lowest bits. Bold with character
                // set 0 and pitch 34 gives 33554432 + 34 = 33554466.
                m_out.dxfInt(1071, (bold ? 0x2000000 : 0) | (italic ? 0x1000000 : 0) | (charset << 8) | pitch);
            }
        }
        return int(records.size());
    });

    scriviTabella(m_db.getViewTableId(), "VIEW", [&](const Records& records, uint64_t) {
        for (const auto& record : records) {
            const OdDbViewTableRecord* view = OdDbViewTableRecord::cast(record.get()).get();
            inizioRecord("VIEW", record.get(), "AcDbViewTableRecord");
            m_out.testo(2, record->getName());
            m_out.dxfInt(70, view && view->isPaperspaceView() ? 1 : 0);
            // The name and flags are already out at this point, so the record still counts as
            // written and the returned total stays right. The UCS table follows the same pattern.
            if (!view)
                continue;
            m_out.dxfReal(40, view->height());
            m_out.punto2d(10, view->centerPoint().x, view->centerPoint().y);
            m_out.dxfReal(41, view->width());
            m_out.punto(11, view->viewDirection().x, view->viewDirection().y, view->viewDirection().z);
            m_out.punto(12, view->target().x, view->target().y, view->target().z);
            m_out.dxfReal(42, view->lensLength());
            m_out.dxfReal(50, view->viewTwist() * kGradiPerRadiante);
            m_out.dxfInt(71, 0);
        }
        return int(records.size());
    });

    scriviTabella(m_db.getUCSTableId(), "UCS", [&](const Records& records, uint64_t) {
        for (const auto& record : records) {
            const OdDbUCSTableRecord* ucs = OdDbUCSTableRecord::cast(record.get()).get();
            inizioRecord("UCS", record.get(), "AcDbUCSTableRecord");
            m_out.testo(2, record->getName());
            m_out.dxfInt(70, 0);
            if (!ucs)
                continue;
            m_out.punto(10, ucs->origin().x, ucs->origin().y, ucs->origin().z);
            m_out.punto(11, ucs->xAxis().x, ucs->xAxis().y, ucs->xAxis().z);
            m_out.punto(12, ucs->yAxis().x, ucs->yAxis().y, ucs->yAxis().z);
        }
        return int(records.size());
    });

    scriviTabella(m_db.getRegAppTableId(), "APPID", [&](const Records& records, uint64_t) {
        for (const auto& record : records) {
            inizioRecord("APPID", record.get(), "AcDbRegAppTableRecord");
            m_out.testo(2, record->getName());
            m_out.dxfInt(70, 0);
        }
        return int(records.size());
    });

    scriviTabella(m_db.getDimStyleTableId(), "DIMSTYLE", [&](const Records& records, uint64_t) {
        for (const auto& record : records) {
            inizioRecord("DIMSTYLE", record.get(), "AcDbDimStyleTableRecord");
            m_out.testo(2, record->getName());
            m_out.dxfInt(70, 0);
        }
        return int(records.size());
    });

    // Release 12 has no such table. The opening groups are written by hand because the extension
    // dictionary has to stand between the handle and the owner, where inizioRecord leaves no room.
    if (!m_r12)
        scriviTabella(m_db.getBlockTableId(), "BLOCK_RECORD", [&](const Records& records, uint64_t) {
            for (const auto& record : records) {
                const OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(record.get()).get();
                m_out.dxfString(0, "BLOCK_RECORD");
                m_out.handle64(5, uint64_t(record->getDbHandle()));
                if (!record->extensionDictionary().isNull()) {
                    m_out.dxfString(102, "{ACAD_XDICTIONARY");
                    m_out.handle64(360, handleDi(record->extensionDictionary()));
                    m_out.dxfString(102, "}");
                    // Remembered here, while the tables are written, because the reference above
                    // points to an object that belongs in the objects section, and scrivi reaches
                    // that section later.
                    m_dizionariEstensione.push_back(record->extensionDictionary());
                }
                m_out.handle64(330, handleDi(record->ownerId()));
                m_out.subClass("AcDbSymbolTableRecord");
                m_out.subClass("AcDbBlockTableRecord");
                m_out.testo(2, record->getName());
                if (block && block->isLayout())
                    m_out.handle64(340, handleDi(block->getLayoutId()));
            }
            return int(records.size());
        });
    m_out.sectionEnd();
}

// Writes a BLOCK and ENDBLK pair for each block record. Model space and the current paper space
// appear as empty pairs, since their entities go into the entities section; the remaining blocks
// carry theirs between the two marks.
void ScrittoreDxf::scriviBlocchi()
{
    m_out.sectionBlocks();
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(m_db.getBlockTableId().openObject().get());
    for (OdDbSymbolTableIteratorPtr it = table ? table->newIterator() : OdDbSymbolTableIteratorPtr();
         it && !it->done(); it->step()) {
        OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(it->getRecord().get());
        if (!block)
            continue;
        const bool paperSpace = it->getRecordId() == m_db.getPaperSpaceId();
        const bool space = paperSpace || it->getRecordId() == m_db.getModelSpaceId();
        // Release 12 has its spaces in the entities section only.
        if (m_r12 && (space || block->isLayout()))
            continue;
        const uint64_t owner = uint64_t(block->getDbHandle());
        // Two passes share the common groups of BLOCK and ENDBLK; the second stops right after
        // them, so the name, the origin and the entities belong to the first pass alone.
        for (const bool end : {false, true}) {
            m_out.dxfString(0, end ? "ENDBLK" : "BLOCK");
            if (!m_r12) {
                // Each mark takes a new handle from the counter, while the owner is the handle of
                // the block record. This is one of the reasons the header has to wait.
                m_out.handle64(5, nuovoHandle());
                m_out.handle64(330, owner);
                m_out.subClass("AcDbEntity");
                if (paperSpace)
                    m_out.dxfInt(67, 1);
            }
            m_out.dxfString(8, "0");
            if (!m_r12)
                m_out.subClass(end ? "AcDbBlockEnd" : "AcDbBlockBegin");
            if (end)
                break;
            m_out.testo(2, block->getName());
            // An anonymous block gives 1, an external reference 4, a block that is both 5.
            m_out.dxfInt(70, (block->isAnonymous() ? 1 : 0) | (block->isFromExternalReference() ? 4 : 0));
            m_out.punto(10, block->origin().x, block->origin().y, block->origin().z);
            m_out.testo(3, block->getName());
            m_out.testo(1, block->pathName());
            // Without this test the entities of the two spaces would appear twice in the file,
            // here and in the entities section.
            if (!space)
                scriviEntitaDi(block.get(), false);
        }
    }
    m_out.sectionEnd();
}

// Writes the entities of one block in the iterator's order. The owner handle and the space flag
// are kept in members for the duration of the block, so they must be set before the first entity
// is written.
void ScrittoreDxf::scriviEntitaDi(const OdDbBlockTableRecord* block, bool paperSpace)
{
    m_ownerCorrente = uint64_t(block->getDbHandle());
    m_paperSpaceCorrente = paperSpace;
    for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
        OdDbEntityPtr entity = it->entity();
        if (entity)
            scriviEntita(entity.get(), paperSpace);
    }
}

// Rejects an unsupported release before a writer is created, so nothing is sent to the device in
// that case. The return value is the writer's count of what it left out.
int scriviDatabaseDxf(OdDbDatabase& db, QIODevice& out, OdDb::DwgVersion version, int precision)
{
    if (!versioneR12(version) && !versioneDelLayout2000(version))
        throw OdError(eNotImplementedYet,
                      OdString((L"DXF version " + OdDb::DwgVersionToStr(version).str() +
                                L" cannot be written: only release 12 (AC1009) and 2000 to 2018 (AC1015 to AC1032)")
                                   .c_str()));
    ScrittoreDxf scrittore(db, version, precision);
    scrittore.scrivi(out);
    return scrittore.tralasciate();
}

OdResult OdDbDatabase::writeFile(QIODevice& out, OdDb::SaveType type, OdDb::DwgVersion version, int precision)
{
    if (type != OdDb::kDxf)
        throw OdError(eUnsupportedFileFormat,
                      OdString(type == OdDb::kDwg ? L"DWG files cannot be written: choose DXF"
                                                  : L"DXB files cannot be written: choose DXF"));
    // Cleared first so that a write ending in an exception does not leave the count of an earlier
    // one behind. Failures arrive as exceptions; the only value returned is eOk.
    m_entitiesLeftOut = 0;
    m_entitiesLeftOut = scriviDatabaseDxf(*this, out, version, precision);
    return eOk;
}

// The thumbnail flag has no effect on the output. The call below passes an int as its fourth
// argument, which selects the overload above and not this one.
OdResult OdDbDatabase::writeFile(QIODevice& out, OdDb::SaveType type, OdDb::DwgVersion version, bool saveThumbnail,
                                 int precision)
{
    Q_UNUSED(saveThumbnail)
    return writeFile(out, type, version, precision);
}

// Accepts only the code page that scriviHeader writes as a fixed value, so the database setting
// and the file agree. A null database raises the same error as another code page.
void odDbSetDWGCODEPAGE(OdDbDatabase* database, OdCodePageId codePage)
{
    if (!database || codePage != CP_ANSI_1252)
        throw OdError(eInvalidInput, OdString(L"Only the code page ANSI_1252 can be set"));
    database->setDWGCODEPAGE(OdString(L"ANSI_1252"));
}
