/*
 * Supplies fixed texts about the toolkit through one shared static object, which callers must not
 * delete.
 */
#include "platform/drawingdb/odlibraryinfo.h"

#include "core/globaliunit.h"

OdString OdRxLibraryInfo::getBuildComments() const
{
    return OdString(L"Drawing database: ASCII and binary DXF of every version read; DWG, DWF and DXB not supported");
}

OdString OdRxLibraryInfo::getLibVersion() const
{
    return OdString(L"1.0");
}

OdRxLibraryInfo* oddbGetLibraryInfo()
{
    static OdRxLibraryInfo info;
    return &info;
}
