// A block record: a named list of entities in storage order. Model space, paper space
// and the blocks of block references are all records of the block table; the record
// of a layout knows its layout object, and it may have a sort table that changes the
// order in which its entities are drawn.
#ifndef ODDBBLOCKTABLERECORD_H
#define ODDBBLOCKTABLERECORD_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbobjectiterator.h"
#include "platform/drawingdb/oddbsymboltable.h"

#include <vector>

class OdDbSortentsTable;
using OdDbSortentsTablePtr = OdSmartPtr<OdDbSortentsTable>;

class OdDbBlockTableRecord : public OdDbSymbolTableRecord
{
    ODDB_RX_CLASS(OdDbBlockTableRecord)
public:
    static OdSmartPtr<OdDbBlockTableRecord> createObject();

    // The name of the model space record, "*Model_Space", and of the first paper space.
    static const OdChar* modelSpaceStr();
    static const OdChar* paperSpaceStr();

    // The entities in storage order.
    OdDbObjectIteratorPtr newIterator(bool atBeginning = true, bool skipErased = true, bool sorted = false) const;
    // Appends `entity` to the record and, when needed, to the record's database; raises
    // eInvalidInput for a record outside a database or an entity owned elsewhere.
    OdDbObjectId appendOdDbEntity(OdDbEntity* entity);
    int numEntities() const { return int(m_entities.size()); }

    // The record's sort table; made and attached to the extension dictionary when
    // missing and createIfNotFound is true, else null.
    OdDbSortentsTablePtr getSortentsTable(bool createIfNotFound = false);

    bool isLayout() const { return !m_layoutId.isNull(); }
    OdDbObjectId getLayoutId() const { return m_layoutId; }
    void setLayoutId(const OdDbObjectId& layout) { m_layoutId = layout; }
    bool isAnonymous() const;
    bool isFromExternalReference() const { return !m_pathName.isEmpty(); }
    OdString pathName() const { return m_pathName; }
    void setPathName(const OdString& path) { m_pathName = path; }
    bool hasAttributeDefinitions() const;
    OdGePoint3d origin() const { return m_origin; }
    void setOrigin(const OdGePoint3d& origin) { m_origin = origin; }
    OdString comments() const { return m_comments; }
    void setComments(const OdString& text) { m_comments = text; }
    // The blocks whose insertion in this record was erased because it led back into a
    // block being inserted (a block inserting itself, directly or through others).
    const std::vector<OdDbObjectId>& cutRepeats() const { return m_cutRepeats; }
    void addCutRepeat(const OdDbObjectId& block) { m_cutRepeats.push_back(block); }

private:
    OdDbBlockTableRecord() = default;

    std::vector<OdDbObjectId> m_entities;
    OdDbObjectId m_layoutId;
    OdString m_pathName;
    OdGePoint3d m_origin;
    OdString m_comments;
    std::vector<OdDbObjectId> m_cutRepeats;
};
using OdDbBlockTableRecordPtr = OdSmartPtr<OdDbBlockTableRecord>;

#endif // ODDBBLOCKTABLERECORD_H
