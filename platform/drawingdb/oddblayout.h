// A layout: a named tab of the drawing ("Model" or a paper space) with its place among
// the tabs and the block record that holds its entities.
#ifndef ODDBLAYOUT_H
#define ODDBLAYOUT_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbobject.h"

class OdDbLayout : public OdDbObject
{
    ODDB_RX_CLASS(OdDbLayout)
public:
    static OdSmartPtr<OdDbLayout> createObject();

    OdString getLayoutName() const { return m_name; }
    void setLayoutName(const OdString& name) { m_name = name; }
    int getTabOrder() const { return m_tabOrder; }
    void setTabOrder(int order) { m_tabOrder = order; }
    OdDbObjectId getBlockTableRecordId() const { return m_blockId; }
    void setBlockTableRecordId(const OdDbObjectId& block) { m_blockId = block; }
    bool getTabSelected() const { return false; }

private:
    OdDbLayout() = default;

    OdString m_name;
    int m_tabOrder = 0;
    OdDbObjectId m_blockId;
};
using OdDbLayoutPtr = OdSmartPtr<OdDbLayout>;

#endif // ODDBLAYOUT_H
