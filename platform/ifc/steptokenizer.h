// The lexical side of reading ISO 10303-21 text: spaces and comments, keywords,
// instance numbers, and the values of a parameter list (strings with their escapes,
// numbers, enumerations, references, lists, typed values). One pass over text held
// in memory; a fault raises OdError naming the line.
#ifndef STEPTOKENIZER_H
#define STEPTOKENIZER_H

#include "core/globaliunit.h"
#include "platform/ifc/odrxvalue.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace OdIfc {

class StepTokenizer
{
public:
    StepTokenizer(const char* data, std::size_t size, QString source);

    // Skips spaces, line ends and /* comments */; true while text is left.
    bool skipSpace();
    bool atEnd() const { return m_pos >= m_size; }
    // The next character after spaces; 0 at the end.
    char peek();
    // Consumes `c` after spaces, or raises an error saying what was expected.
    void expect(char c, const char* what);
    // Consumes `c` after spaces when it is next.
    bool accept(char c);
    // A keyword (letters, digits, _ and -) after spaces; empty when none is next.
    std::string_view keyword();
    // #number after spaces.
    std::uint64_t instanceNumber();

    // One parameter value; `logicalSlot` reads .T. and .F. as LOGICAL values.
    OdRxValue value(bool logicalSlot = false);

    // Skips a parenthesised group after spaces, strings and nested groups included.
    void skipParenthesised();

    // Raises OdError (damaged file) with the source, the line and the text.
    [[noreturn]] void fail(const QString& what) const;
    // The same for a file that ends too early.
    [[noreturn]] void truncated(const QString& where) const;
    int line() const;
    std::size_t position() const { return m_pos; }

private:
    OdRxValue stringValue();
    OdRxValue numberValue();
    OdRxValue listValue(int depth);
    OdRxValue valueAt(int depth, bool logicalSlot);
    void decodeEscapes(const char* begin, const char* end, std::string& out) const;

    const char* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    QString m_source;
    std::vector<std::vector<OdRxValue>> m_scratch;  // one list under construction per depth
};

} // namespace OdIfc

#endif // STEPTOKENIZER_H
