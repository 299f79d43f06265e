// What the drawing database tells about itself: its build comments name what it reads.
#ifndef ODLIBRARYINFO_H
#define ODLIBRARYINFO_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odstring.h"

class OdRxLibraryInfo
{
public:
    OdString getBuildComments() const;
    OdString getLibVersion() const;
};

OdRxLibraryInfo* oddbGetLibraryInfo();

#endif // ODLIBRARYINFO_H
