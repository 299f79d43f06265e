// What an audit of a database found and fixed. With fixing on, the audit repairs what
// would make a written drawing refer to nothing: entities on a missing layer go to
// layer "0", missing line types become "CONTINUOUS", texts with a missing style take
// "Standard", image definitions outside the image dictionary are put in it.
#ifndef ODDBAUDITINFO_H
#define ODDBAUDITINFO_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odstring.h"

#include <vector>

class OdDbAuditInfo
{
public:
    bool fixErrors() const { return m_fix; }
    void setFixErrors(bool fix) { m_fix = fix; }
    int numErrors() const { return int(m_errors.size()); }
    int numFixes() const { return m_fixes; }
    // One line per error: what was wrong and, when fixed, what it became.
    const std::vector<OdString>& errors() const { return m_errors; }

    void errorsFound(const OdString& description, bool fixed)
    {
        m_errors.push_back(description);
        if (fixed)
            ++m_fixes;
    }

private:
    bool m_fix = false;
    int m_fixes = 0;
    std::vector<OdString> m_errors;
};

#endif // ODDBAUDITINFO_H
