// The group codes of an ASCII DXF file, split into sections and records. Values stay
// views into the file's bytes; texts are decoded on demand with the file's code page
// and \U+XXXX escapes. Nothing is allocated from a count the file states: records hold
// only the pairs that are there.
#ifndef DXFGRUPPI_H
#define DXFGRUPPI_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odge.h"
#include "platform/drawingdb/odstring.h"

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

struct DxfCoppia
{
    int code;
    std::string_view value;
};

// One record: the pairs from its "0" type line to the next "0", and the records that
// belong to it (VERTEX and ATTRIB records up to SEQEND).
struct DxfRecord
{
    std::string_view type;
    std::vector<DxfCoppia> pairs;
    std::vector<DxfRecord> children;
    size_t line = 0; // line of the type, for messages

    bool has(int code) const;
    // The value of the first pair of `code` (after `from`), or empty.
    std::string_view value(int code, std::string_view fallback = {}) const;
    double real(int code, double fallback = 0.0) const;
    long integer(int code, long fallback = 0) const;
    OdGePoint3d point(int xCode, OdGePoint3d fallback = OdGePoint3d()) const;
    uint64_t handle(int code) const;
};

// Records grow in blocks and never move: a large section is read without copying
// every record it holds at each regrowth, and without guessing its size first.
struct DxfSezione
{
    std::string_view name;
    std::deque<DxfRecord> records;
};

// What the group-code pass found: sections in file order.
struct DxfFile
{
    std::vector<DxfSezione> sections;
    const DxfSezione* section(std::string_view name) const;
};

// Parses the bytes of an ASCII DXF file. Raises OdError eBadDxfFile with the line of
// the fault when a group code is not a number, a value is missing or the file ends
// inside a section.
DxfFile leggiGruppiDxf(const QByteArray& bytes);

bool dxfNumero(std::string_view text, double& value);
bool dxfIntero(std::string_view text, long& value);

// Decodes texts of the file: files before version 2007 as Windows-1252 (the code page
// of the program's users; other code pages read the same way), later ones as UTF-8;
// \U+XXXX escapes become their characters.
class DxfTesti
{
public:
    void setUtf8(bool utf8) { m_utf8 = utf8; }
    OdString decode(std::string_view text) const;

private:
    bool m_utf8 = false;
};

#endif // DXFGRUPPI_H
