#include "platform/drawingdb/oddb.h"

#include "core/globaliunit.h"

namespace {

struct VersioneAcad
{
    OdDb::DwgVersion version;
    const wchar_t* name;
};

const VersioneAcad kVersioniAcad[] = {
    {OdDb::vAC09, L"AC1009"}, {OdDb::vAC12, L"AC1012"}, {OdDb::vAC13, L"AC1013"}, {OdDb::vAC14, L"AC1014"}, {OdDb::vAC15, L"AC1015"},
    {OdDb::vAC18, L"AC1018"}, {OdDb::vAC21, L"AC1021"}, {OdDb::vAC24, L"AC1024"}, {OdDb::vAC27, L"AC1027"},
    {OdDb::vAC32, L"AC1032"},
};

} // namespace

OdString OdDb::DwgVersionToStr(DwgVersion version)
{
    for (const VersioneAcad& v : kVersioniAcad)
        if (v.version == version)
            return OdString(v.name);
    return OdString(L"Unknown");
}

OdDb::DwgVersion OdDb::DwgVersionFromStr(const OdString& acadver)
{
    for (const VersioneAcad& v : kVersioniAcad)
        if (acadver == OdString(v.name))
            return v.version;
    // Releases before AC1009 (AC1006 and older) read as the oldest version we name.
    if (acadver.getLength() == 6 && acadver.str().compare(0, 2, L"AC") == 0 && acadver < OdString(L"AC1009"))
        return vAC09;
    return kDHL_Unknown;
}
