/*
 * Gives drawing objects their shared behaviour: reference-counted life, the erased mark, the
 * extension dictionary and extended data. The id ties an object to its database, and the
 * dictionary can't be made without it. Extended data is a linked chain of buffers in which a 1001
 * entry opens the group of an application.
 */
#include "platform/drawingdb/oddbobject.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbdictionary.h"

#include <QString>

OdDbObject::OdDbObject(const OdDbObject& other)
    : OdRxObject()
    , m_erased(false)
{
    // The copy has its own extended data: a change to one does not reach the other.
    for (OdResBuf* buffer = other.m_xdata.get(); buffer; buffer = buffer->next().get()) {
        OdResBufPtr copy = buffer->copyOne();
        if (m_xdata)
            m_xdata->last()->setNext(copy.get());
        else
            m_xdata = copy;
    }
}

void OdDbObject::release()
{
    // The object may be gone after this, so the caller must not use it again.
    if (--m_refs <= 0)
        delete this;
}

OdDbDatabase* OdDbObject::database() const
{
    return m_id.database();
}

OdResult OdDbObject::erase(bool erasing)
{
    // Just a mark: the object stays in memory, and erase(false) brings it back.
    m_erased = erasing;
    return eOk;
}

bool OdDbObject::createExtensionDictionary()
{
    OdDbDatabase* db = database();
    // False means that the object has no database or already has a dictionary.
    if (!db || !m_extensionDictionary.isNull())
        return false;
    OdSmartPtr<OdDbDictionary> dictionary = OdDbDictionary::createObject();
    m_extensionDictionary = db->addOdDbObject(dictionary.get(), m_id);
    return true;
}

OdResBufPtr OdDbObject::xData(const OdChar* regappName) const
{
    if (!m_xdata)
        return OdResBufPtr();
    // Without a name the caller gets the object's own chain; with one, copies.
    if (!regappName || !*regappName)
        return m_xdata;
    // The group of the application: from its 1001 to the next 1001.
    const OdString wanted(regappName);
    OdResBufPtr first;
    OdResBuf* tail = nullptr;
    bool inside = false;
    for (OdResBuf* buffer = m_xdata.get(); buffer; buffer = buffer->next().get()) {
        // Names are compared without regard to case, and the 1001 entry itself is part of the
        // result.
        if (buffer->restype() == 1001)
            inside = buffer->getString().iCompare(wanted) == 0;
        if (!inside)
            continue;
        OdResBufPtr copy = buffer->copyOne();
        if (tail)
            tail->setNext(copy.get());
        else
            first = copy;
        tail = copy.get();
    }
    return first;
}

void OdDbObject::setXData(const OdResBuf* chain)
{
    m_xdata = chain;
}

OdDbObjectPtr OdDbObject::clone() const
{
    return OdDbObjectPtr();
}

OdDbObjectPtr OdDbObject::decomposeForSave(OdDb::DwgVersion version, OdDbObjectId& replaceId, bool& exchangeXData)
{
    Q_UNUSED(version)
    replaceId = OdDbObjectId();
    // Both outputs are reset, so the caller reads no leftover values.
    exchangeXData = false;
    return OdDbObjectPtr();
}

void OdDbObject::addedToDatabase(OdDbDatabase* database)
{
    Q_UNUSED(database)
}
