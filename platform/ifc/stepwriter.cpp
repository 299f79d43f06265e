/*
 * Turns a model held in memory into ISO 10303-21 text and hands it to a QIODevice. writeStepFile
 * builds the header and then the instances in one string, which goes to the device when it reaches
 * 1 MiB and once more at the end. The append functions add to the end of the string they are
 * given, and appendStepValue calls itself for lists and typed values, so nested values come out in
 * a single pass. Only the device write reports a failure; the append functions have no error
 * result.
 */
#include "platform/ifc/stepwriter.h"

#include "platform/ifc/oddaiapplicationinstance.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace OdIfc {

namespace {

const char kCifreEsadecimali[] = "0123456789ABCDEF";

// Writes the highest digit first, padded with zeros: 0xE8 with 4 digits gives 00E8. Bits above the
// asked digits are lost, so codes past 0xFFFF need 8.
void appendEsadecimale(std::string& out, std::uint32_t value, int digits)
{
    for (int i = digits - 1; i >= 0; --i)
        out.push_back(kCifreEsadecimali[(value >> (4 * i)) & 0xF]);
}

// The next code point of UTF-8 text; a malformed byte stands for itself (as Latin-1),
// so nothing of a damaged text is dropped.
std::uint32_t prossimoCodice(const unsigned char* s, std::size_t size, std::size_t& i)
{
    // Needs i < size. Each path moves i forward by at least one, which is what ends the callers'
    // loops.
    const unsigned char c = s[i];
    const std::size_t extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC0 && c < 0xE0 ? 1 : 0;
    // A sequence cut off by the end of the text counts as a single byte, so the loop below never
    // reads past size.
    if (extra == 0 || i + extra >= size) {
        ++i;
        return c;
    }
    // Keeps only the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. C3 A8
    // gives 3, then (3 << 6) | 0x28 = 0xE8.
    std::uint32_t code = c & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        const unsigned char cont = s[i + k];
        // Only the lead byte is consumed here, so the bytes after it are decoded afresh and a
        // valid character among them survives.
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        code = (code << 6) | (cont & 0x3Fu);
    }
    i += extra + 1;
    return code;
}

void appendLista(std::string& out, const OdArray<std::string>& texts)
{
    out.push_back('(');
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i)
            out.push_back(',');
        appendStepString(out, texts[i].data(), texts[i].size());
    }
    out.push_back(')');
}

void appendTesto(std::string& out, const std::string& text)
{
    appendStepString(out, text.data(), text.size());
}

} // namespace

// The size rules, not a terminator: a zero byte inside the text is encoded like any other
// unprintable one.
void appendStepString(std::string& out, const char* utf8, std::size_t size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    out.push_back('\'');
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = s[i];
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\'')
                out += "''";
            else if (c == '\\')
                out += "\\\\";
            else
                out.push_back(char(c));
            ++i;
            continue;
        }
        // A run of other characters goes into one \X2\ (or \X4\) group.
        std::size_t j = i;
        std::uint32_t primo = prossimoCodice(s, size, j);
        // The first character fixes the digit width of the whole group, since 4-digit and 8-digit
        // codes cannot share one.
        const bool largo = primo > 0xFFFF;
        out += largo ? "\\X4\\" : "\\X2\\";
        appendEsadecimale(out, primo, largo ? 8 : 4);
        i = j;
        while (i < size && !(s[i] >= 0x20 && s[i] < 0x7F)) {
            std::size_t k = i;
            const std::uint32_t code = prossimoCodice(s, size, k);
            // i has not moved past this character yet, so the outer loop opens a group of the
            // other width with it: U+00E8 then U+1F600 gives \X2\00E8\X0\\X4\0001F600\X0\.
            if ((code > 0xFFFF) != largo)
                break;
            appendEsadecimale(out, code, largo ? 8 : 4);
            i = k;
        }
        out += "\\X0\\";
    }
    out.push_back('\'');
}

void appendStepReal(std::string& out, double value)
{
    // The shortest form that reads back as the same double takes at most 24 characters, so the
    // buffer cannot run out. to_chars also ignores the locale, which keeps the decimal separator a
    // point.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string testo(buffer, result.ptr);
    const std::size_t e = testo.find_first_of("eE");
    // The exponent is split off first because the missing point belongs before it: 1e-05 becomes
    // 1. and -05, then 1.E-05.
    std::string mantissa = testo.substr(0, e);
    std::string esponente = e == std::string::npos ? std::string() : testo.substr(e + 1);
    if (mantissa.find('.') == std::string::npos)
        mantissa.push_back('.');
    out += mantissa;
    if (!esponente.empty()) {
        out.push_back('E');
        out += esponente;
    }
}

void appendStepValue(std::string& out, const OdRxValue& value)
{
    switch (value.kind()) {
    case OdRxValue::kUnset: out.push_back('$'); return;
    case OdRxValue::kDerived: out.push_back('*'); return;
    case OdRxValue::kText: appendStepString(out, value.textData(), value.textSize()); return;
    case OdRxValue::kInteger: out += std::to_string(value.integer()); return;
    case OdRxValue::kReal: appendStepReal(out, value.real()); return;
    case OdRxValue::kBoolean: out += value.boolean() ? ".T." : ".F."; return;
    case OdRxValue::kLogical:
        out += value.logical() == OdDAI::Logical::True ? ".T." : value.logical() == OdDAI::Logical::False ? ".F." : ".U.";
        return;
    case OdRxValue::kEnum:
        out.push_back('.');
        out.append(value.textData(), value.textSize());
        out.push_back('.');
        return;
    case OdRxValue::kId:
        // An unresolved reference still has a number to write, so it is tested before the null
        // check that would turn it into $.
        if (value.isUnresolvedReference()) {
            out.push_back('#');
            out += std::to_string(value.referenceHandle());
        } else if (value.id().isNull()) {
            out.push_back('$');
        } else {
            out.push_back('#');
            out += std::to_string(value.id().getHandle());
        }
        return;
    // An empty list comes out as (); elements may themselves be lists or typed values.
    case OdRxValue::kList:
        out.push_back('(');
        for (int i = 0; i < value.listSize(); ++i) {
            if (i)
                out.push_back(',');
            appendStepValue(out, value.at(i));
        }
        out.push_back(')');
        return;
    case OdRxValue::kTyped:
        out += value.typeName();
        out.push_back('(');
        appendStepValue(out, value.typedValue());
        out.push_back(')');
        return;
    }
}

// When this returns false, earlier blocks may already be in the device, so its content can be a
// truncated file.
bool writeStepFile(QIODevice& device, const OdDAI::HeaderSection& header, const std::string& schemaName,
                   const OdDAI::Model& model, QString& error)
{
    std::string out;
    out.reserve(1 << 20);
    // With false it writes only once the buffer has reached 1 MiB; with true it writes whatever is
    // left.
    auto svuota = [&](bool sempre) {
        if (!sempre && out.size() < (1u << 20))
            return true;
        const qint64 scritti = device.write(out.data(), qint64(out.size()));
        // A short write counts as a failure and is not retried.
        if (scritti != qint64(out.size())) {
            error = QStringLiteral("Cannot write the IFC file: %1").arg(device.errorString());
            return false;
        }
        out.clear();
        return true;
    };

    const OdDAI::FileDescription& description = header.fileDescription();
    const OdDAI::FileName& name = header.fileName();
    out += "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(";
    // The description is a list of at least one text.
    appendLista(out, description.description().empty() ? OdArray<std::string>{std::string()} : description.description());
    out.push_back(',');
    appendTesto(out, description.implementationLevel());
    out += ");\nFILE_NAME(";
    appendTesto(out, name.name);
    out.push_back(',');
    appendTesto(out, name.timeStamp.empty()
                         ? QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString()
                         : name.timeStamp);
    out.push_back(',');
    // An empty list of authors or organizations is written as (''), not ().
    appendLista(out, name.author.empty() ? OdArray<std::string>{std::string()} : name.author);
    out.push_back(',');
    appendLista(out, name.organization.empty() ? OdArray<std::string>{std::string()} : name.organization);
    out.push_back(',');
    appendTesto(out, name.preprocessorVersion);
    out.push_back(',');
    appendTesto(out, name.originatingSystem);
    out.push_back(',');
    appendTesto(out, name.authorization);
    out += ");\nFILE_SCHEMA((";
    appendTesto(out, schemaName);
    out += "));\nENDSEC;\nDATA;\n";

    // The number after # is the instance's handle, the same number that references to it carry in
    // attribute values.
    for (const OdDAI::ApplicationInstancePtr& instance : model.instances()) {
        out.push_back('#');
        out += std::to_string(instance->handle());
        out.push_back('=');
        out += instance->typeName();
        out.push_back('(');
        for (int i = 0; i < instance->attributeCount(); ++i) {
            if (i)
                out.push_back(',');
            appendStepValue(out, instance->attributeAt(i));
        }
        out += ");\n";
        // Checked after each instance, so the buffer outgrows the limit by little more than one
        // instance's text.
        if (!svuota(false))
            return false;
    }
    out += "ENDSEC;\nEND-ISO-10303-21;\n";
    return svuota(true);
}

} // namespace OdIfc
