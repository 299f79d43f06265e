// The group writer of the DXF writer: dxflib's ASCII writer with its output kept in
// memory, so a file is handed to the device whole or not at all. Reals are written
// with the asked number of significant digits (never NaN or infinity: those raise
// OdError), texts in the drawing's code page (Windows-1252) with \U+XXXX escapes for
// the characters it lacks and caret codes for control characters.
#ifndef DXFFLUSSO_H
#define DXFFLUSSO_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odstring.h"

#include <dxflib/dl_writer_ascii.h>

#include <cstdint>
#include <string>

class FlussoDxf : public DL_WriterA
{
public:
    FlussoDxf(DL_Codes::version version, int precision);

    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char* value) const override;
    void dxfString(int gc, const std::string& value) const override;

    // A text of the database, encoded for the file.
    void testo(int gc, const OdString& value) const;
    // A handle of any size (dxflib's own take an int).
    void handle64(int gc, uint64_t handle) const;
    void punto(int gc, double x, double y, double z) const;
    void punto2d(int gc, double x, double y) const;

    bool r12() const { return version < DL_Codes::AC1012; }
    // What was written so far.
    std::string& bytes() const { return m_bytes; }

    // The bytes of a text: Windows-1252, \U+XXXX for the rest, control characters as
    // caret codes; `paragrafi` writes line feeds as the paragraph code of multi-line text.
    static std::string codifica(const OdString& text, bool paragrafi = false);
    // Bytes written in Windows-1252 as UTF-8, the text encoding of files from release
    // 2007 on (their \U+XXXX escapes stay valid).
    static std::string inUtf8(const std::string& cp1252);

private:
    void codice(int gc) const;

    int m_precision;
    mutable std::string m_bytes;
};

#endif // DXFFLUSSO_H
