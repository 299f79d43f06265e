// Pages of a PDF file rendered to images through Poppler. The page is painted straight
// into the image: no file passes in between, so two conversions never share anything.
#ifndef ODPDF2IMAGECONVERTER_H
#define ODPDF2IMAGECONVERTER_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odtipiinteri.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <string>

namespace Poppler {
class Document;
}

// How a page is rendered.
struct OdPdf2ImageConversionParams {
    // The paper under the page, as 0xAARRGGBB.
    quint32 bg_color = 0xFFFFFFFF;
    // Dots per inch on both axes.
    OdUInt16 dpi = 72;
};

class OdPdf2ImageConverter
{
public:
    OdPdf2ImageConverter();
    ~OdPdf2ImageConverter();
    OdPdf2ImageConverter(const OdPdf2ImageConverter&) = delete;
    OdPdf2ImageConverter& operator=(const OdPdf2ImageConverter&) = delete;

    // Reads the file (`path` in UTF-8). eCantOpenFile
    // when it is not a readable PDF, eInvalidInput when the password does not open it.
    OdResult loadPdf(const std::string& path, const std::string& password);
    // Pages of the loaded file; 0 when none is loaded.
    int getPagesCount() const;
    // The page to render, counted from 1; eInvalidIndex outside the document.
    OdResult setActivePage(int page);
    // Pixels of the active page rendered at `dpi`; empty when no page is active.
    QSize imageSize(OdUInt16 dpi) const;
    // The active page rendered; null when it could not be, with the reason in lastError().
    QImage convertPdf(const OdPdf2ImageConversionParams& params);
    // What went wrong last, in the user's words; empty after a success.
    QString lastError() const { return m_lastError; }

    // The largest image a page is rendered into; a larger one is refused before any
    // memory is taken, since the renderer and the image each hold a copy.
    static constexpr qint64 kMaxImageBytes = qint64(1) << 30;

private:
    std::unique_ptr<Poppler::Document> m_document;
    int m_activePage = 0;
    QString m_lastError;
};

#endif // ODPDF2IMAGECONVERTER_H
