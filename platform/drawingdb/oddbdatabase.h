// The drawing database: its objects by handle, the symbol tables, the named objects
// dictionary with the layouts, and the header values the import reads. A database
// made by createDatabase holds the default objects: layer "0", the line types
// "CONTINUOUS", "BYLAYER" and "BYBLOCK", the text style "Standard", model space and
// paper space with their layouts "Model" and "Layout1".
#ifndef ODDBDATABASE_H
#define ODDBDATABASE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbobject.h"
#include "platform/drawingdb/odge.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct OdDbStub
{
    OdDbDatabase* database = nullptr;
    OdDbHandle handle;
    OdDbObject* object = nullptr; // the database holds one reference
};

class OdDbDatabase;
class QIODevice;
using OdDbDatabasePtr = OdSmartPtr<OdDbDatabase>;

class OdDbDatabase : public OdRxObject
{
    ODDB_RX_CLASS(OdDbDatabase)
public:
    // An empty database, or one with the default objects. Raises eNotInitializedYet
    // while the toolkit is not started.
    static OdDbDatabasePtr createObject(bool defaultObjects = false,
                                        OdDb::MeasurementValue measurement = OdDb::kEnglish);
    ~OdDbDatabase() override;

    void addRef() override { ++m_refs; }
    void release() override;
    long numRefs() const override { return m_refs; }

    OdDbObjectId getBlockTableId() const { return m_blockTable; }
    OdDbObjectId getLayerTableId() const { return m_layerTable; }
    OdDbObjectId getLinetypeTableId() const { return m_linetypeTable; }
    OdDbObjectId getTextStyleTableId() const { return m_textStyleTable; }
    OdDbObjectId getDimStyleTableId() const { return m_dimStyleTable; }
    OdDbObjectId getRegAppTableId() const { return m_regAppTable; }
    OdDbObjectId getViewportTableId() const { return m_viewportTable; }
    OdDbObjectId getViewTableId() const { return m_viewTable; }
    OdDbObjectId getUCSTableId() const { return m_ucsTable; }
    OdDbObjectId getNamedObjectsDictionaryId() const { return m_namedObjects; }
    // The dictionaries under the named objects dictionary; made when missing and asked to.
    OdDbObjectId getLayoutDictionaryId(bool createIfNotFound = false);
    OdDbObjectId getMLStyleDictionaryId(bool createIfNotFound = true);
    OdDbObjectId getMLeaderStyleDictionaryId(bool createIfNotFound = true);
    OdDbObjectId getGroupDictionaryId(bool createIfNotFound = true);
    OdDbObjectId getModelSpaceId() const { return m_modelSpace; }
    OdDbObjectId getPaperSpaceId() const { return m_paperSpace; }

    // The record ids of the line types "BYLAYER", "BYBLOCK", "CONTINUOUS" and of layer "0".
    OdDbObjectId getLinetypeByLayerId() const;
    OdDbObjectId getLinetypeByBlockId() const;
    OdDbObjectId getLinetypeContinuousId() const;
    OdDbObjectId getLayerZeroId() const;

    OdDb::SaveType originalFileType() const { return m_fileType; }
    OdDb::DwgVersion originalFileVersion() const { return m_fileVersion; }
    void setOriginalFile(OdDb::SaveType type, OdDb::DwgVersion version);
    OdString getFilename() const { return m_fileName; }
    void setFilename(const OdString& name) { m_fileName = name; }

    // Lineweight given to new entities ($CELWEIGHT) and the width that stands for
    // "default" ($LWDEFAULT, hundredths of a millimetre).
    OdDb::LineWeight getCELWEIGHT() const { return m_celweight; }
    void setCELWEIGHT(OdDb::LineWeight weight) { m_celweight = weight; }
    OdDb::LineWeight getLWDEFAULT() const { return m_lwdefault; }
    void setLWDEFAULT(OdDb::LineWeight weight) { m_lwdefault = weight; }
    OdDb::MeasurementValue getMEASUREMENT() const { return m_measurement; }
    void setMEASUREMENT(OdDb::MeasurementValue value) { m_measurement = value; }
    // Global line-type scale ($LTSCALE).
    double getLTSCALE() const { return m_ltscale; }
    void setLTSCALE(double scale) { m_ltscale = scale; }
    // Drawing extents ($EXTMIN, $EXTMAX); written only once they have been set.
    OdGePoint3d getEXTMIN() const { return m_extmin; }
    void setEXTMIN(const OdGePoint3d& point)
    {
        m_extmin = point;
        m_extentsSet = true;
    }
    OdGePoint3d getEXTMAX() const { return m_extmax; }
    void setEXTMAX(const OdGePoint3d& point)
    {
        m_extmax = point;
        m_extentsSet = true;
    }
    bool extentsSet() const { return m_extentsSet; }
    int getINSUNITS() const { return m_insunits; }
    void setINSUNITS(int units) { m_insunits = units; }
    OdString getDWGCODEPAGE() const { return m_codepage; }
    void setDWGCODEPAGE(const OdString& codepage) { m_codepage = codepage; }
    // Creation and update dates as Julian days ($TDCREATE, $TDUPDATE).
    double getTDCREATE() const { return m_tdcreate; }
    double getTDUPDATE() const { return m_tdupdate; }
    void setTDCREATE(double julian) { m_tdcreate = julian; }
    void setTDUPDATE(double julian) { m_tdupdate = julian; }

    // The object of `handle`; null when the database has none and createIfNotFound is
    // false, else an id that an object added later under that handle takes.
    OdDbObjectId getOdDbObjectId(const OdDbHandle& handle, bool createIfNotFound = false);
    // Adds `object` under `handle` (a new handle when null or taken) with `owner`, and
    // takes a reference to it. An object of another database raises eInvalidInput.
    OdDbObjectId addOdDbObject(OdDbObject* object, const OdDbObjectId& owner = OdDbObjectId(),
                               const OdDbHandle& handle = OdDbHandle());
    // The next free handle ($HANDSEED). Objects added without a handle of their own get
    // handles from here on, which keeps the handles below it free for a file's objects.
    OdDbHandle handseed() const { return m_nextHandle; }
    void setHandseed(const OdDbHandle& next);
    int numObjects() const { return int(m_stubs.size()); }

    // Sets the tables, dictionaries and spaces; the reader uses them for what the file held.
    void setTableIds(const OdDbObjectId& blocks, const OdDbObjectId& layers, const OdDbObjectId& linetypes,
                     const OdDbObjectId& textStyles, const OdDbObjectId& dimStyles, const OdDbObjectId& regApps,
                     const OdDbObjectId& viewports, const OdDbObjectId& views, const OdDbObjectId& ucs);
    void setNamedObjectsDictionaryId(const OdDbObjectId& dictionary) { m_namedObjects = dictionary; }
    void setSpaceIds(const OdDbObjectId& modelSpace, const OdDbObjectId& paperSpace);

    // Writes the database as an ASCII DXF file to `out`: release 12 (vAC09, or vAC12 as
    // the version choice "ACAD12" names it) or 2000 (vAC15), reals with `precision`
    // significant digits. The tables, the blocks with model and paper space and, from
    // 2000 on, the objects. What release 12 cannot hold (hatches, images) is left out
    // and counted (entitiesLeftOut). Raises OdError, before anything is written when
    // it can, for another save type or version and for what cannot be written whole
    // (a dangling record id, a mesh beyond the format's counts, a coordinate that is
    // no number); the caller writes through a QSaveFile and does not commit then.
    // A DXF file carries no preview: the thumbnail flag is accepted and has no effect.
    OdResult writeFile(QIODevice& out, OdDb::SaveType type, OdDb::DwgVersion version, int precision = 16);
    OdResult writeFile(QIODevice& out, OdDb::SaveType type, OdDb::DwgVersion version, bool saveThumbnail,
                       int precision = 16);
    // How many entities the last writeFile left out because the version cannot hold them.
    int entitiesLeftOut() const { return m_entitiesLeftOut; }

    // Makes whatever of the default objects is missing: tables, layer "0", the three
    // line types, "Standard", the spaces, the named objects dictionary and a layout for
    // each space ("Model" tab 0, "Layout1" tab 1).
    void addMissingDefaults();

private:
    OdDbDatabase() = default;
    OdDbObjectId namedDictionary(const OdChar* name, bool create);

    long m_refs = 0;
    std::vector<std::unique_ptr<OdDbStub>> m_stubs;
    std::unordered_map<uint64_t, OdDbStub*> m_byHandle;
    uint64_t m_nextHandle = 1;

    OdDbObjectId m_blockTable, m_layerTable, m_linetypeTable, m_textStyleTable, m_dimStyleTable;
    OdDbObjectId m_regAppTable, m_viewportTable, m_viewTable, m_ucsTable;
    OdDbObjectId m_namedObjects, m_modelSpace, m_paperSpace;

    OdDb::SaveType m_fileType = OdDb::kDwg;
    OdDb::DwgVersion m_fileVersion = OdDb::kDHL_CURRENT;
    OdString m_fileName;
    OdDb::LineWeight m_celweight = OdDb::kLnWtByLayer;
    OdDb::LineWeight m_lwdefault = OdDb::kLnWt025;
    OdDb::MeasurementValue m_measurement = OdDb::kEnglish;
    int m_insunits = 0;
    OdString m_codepage = OdString(L"ANSI_1252");
    double m_tdcreate = 0.0;
    double m_tdupdate = 0.0;
    int m_entitiesLeftOut = 0;
    double m_ltscale = 1.0;
    OdGePoint3d m_extmin;
    OdGePoint3d m_extmax;
    bool m_extentsSet = false;
};

// Code pages a database can be given for its texts.
enum OdCodePageId { CP_UNDEFINED = 0, CP_ANSI_1252 = 30 };
// Sets $DWGCODEPAGE; raises eInvalidInput for a code page without a name here.
void odDbSetDWGCODEPAGE(OdDbDatabase* database, OdCodePageId codePage);

#endif // ODDBDATABASE_H
