// The style objects kept in the named objects dictionary that the import only walks:
// multi-line styles with their elements and multileader styles, and the dimension
// association object.
#ifndef ODDBSTILI_H
#define ODDBSTILI_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odcmcolor.h"
#include "platform/drawingdb/oddbobject.h"

#include <vector>

class OdDbMlineStyle : public OdDbObject
{
    ODDB_DB_CLASS(OdDbMlineStyle)
public:
    OdDbMlineStyle() = default;

    OdString name() const { return m_name; }
    void setName(const OdString& name) { m_name = name; }
    OdString description() const { return m_description; }
    void setDescription(const OdString& text) { m_description = text; }
    int numElements() const { return int(m_elements.size()); }
    // Raises OdError_InvalidIndex outside 0..numElements()-1.
    void getElementAt(int index, double& offset, OdCmColor& color, OdDbObjectId& linetype) const;
    int addElement(double offset, const OdCmColor& color, const OdDbObjectId& linetype);

private:
    OdDbMlineStyle(const OdDbMlineStyle& other) = default;

    struct Elemento
    {
        double offset;
        OdCmColor color;
        OdDbObjectId linetype;
    };
    OdString m_name;
    OdString m_description;
    std::vector<Elemento> m_elements;
};
using OdDbMlineStylePtr = OdSmartPtr<OdDbMlineStyle>;

class OdDbMLeaderStyle : public OdDbObject
{
    ODDB_DB_CLASS(OdDbMLeaderStyle)
public:
    OdDbMLeaderStyle() = default;

    OdString getName() const { return m_name; }
    void setName(const OdString& name) { m_name = name; }
    OdString description() const { return m_description; }
    void setDescription(const OdString& text) { m_description = text; }

private:
    OdDbMLeaderStyle(const OdDbMLeaderStyle& other) = default;

    OdString m_name;
    OdString m_description;
};
using OdDbMLeaderStylePtr = OdSmartPtr<OdDbMLeaderStyle>;

// Ties a dimension to the geometry it measures. The point references that DXF files
// keep for it are not read here: every one is null.
class OdDbDimAssoc : public OdDbObject
{
    ODDB_DB_CLASS(OdDbDimAssoc)
public:
    OdDbDimAssoc() = default;

    int assocFlag() const { return m_flags; }
    void setAssocFlag(int flags) { m_flags = flags; }
    bool isTransSpatial() const { return m_transSpatial; }
    void setTransSpatial(bool value) { m_transSpatial = value; }
    int rotatedDimType() const { return m_rotatedType; }
    void setRotatedDimType(int type) { m_rotatedType = type; }
    // The point reference at index 0..3; null for none.
    OdRxObjectPtr pointRef(int index) const;

private:
    OdDbDimAssoc(const OdDbDimAssoc& other) = default;

    int m_flags = 0;
    bool m_transSpatial = false;
    int m_rotatedType = 0;
};
using OdDbDimAssocPtr = OdSmartPtr<OdDbDimAssoc>;

#endif // ODDBSTILI_H
