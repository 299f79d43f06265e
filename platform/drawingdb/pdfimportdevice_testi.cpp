// Texts and pictures of the page walk.
#include "platform/drawingdb/pdfimportdevice.h"

#include "core/categorielog.h"
#include "platform/drawingdb/odcmcolor.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddbrasterimage.h"
#include "platform/drawingdb/oddbtext.h"

#include <GfxState.h>
#include <Stream.h>

#include <QDir>
#include <QImage>

#include <cmath>
#include <memory>

namespace {

// A picture of the page larger than this is left out rather than risk the memory.
constexpr qint64 kPixelImmagineMassimi = 100'000'000;
// Render mode 3 draws nothing (7 only clips): scanned pages hide their recognised text
// this way.
constexpr int kModoTestoInvisibile = 3;

} // namespace

void PdfImportDevice::beginString(GfxState* state, const GooString*)
{
    m_testo.clear();
    m_testoVisibile = m_opzioni.testi && (state->getRender() & kModoTestoInvisibile) != kModoTestoInvisibile;
}

void PdfImportDevice::drawChar(GfxState* state, double x, double y, double, double, double, double, CharCode,
                               int, const Unicode* u, int uLen)
{
    if (!m_testoVisibile || !u || uLen <= 0)
        return;
    if (m_testo.isEmpty()) {
        m_inizioTesto = utenteInDisegno(state, x, y);
        m_altezzaTesto = state->getTransformedFontSize() * m_fattore;
        double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
        state->getFontTransMat(&m11, &m12, &m21, &m22);
        m_rotazioneTesto = std::atan2(m12, m11) + m_opzioni.rotazione;
        state->getFillRGB(&m_coloreTesto);
    }
    m_testo += QString::fromUcs4(reinterpret_cast<const char32_t*>(u), uLen);
}

void PdfImportDevice::endString(GfxState*)
{
    const QString testo = m_testo;
    m_testo.clear();
    if (!m_testoVisibile || testo.trimmed().isEmpty())
        return;
    OdDbTextPtr entita = OdDbText::createObject();
    entita->setPosition(m_inizioTesto);
    entita->setHeight(m_altezzaTesto);
    entita->setRotation(m_rotazioneTesto);
    entita->setTextString(OdString(testo.toStdWString()));
    aggiungi(entita.get(), m_coloreTesto, -1);
}

void PdfImportDevice::drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                GfxImageColorMap* colorMap, bool interpolate, const int* maskColors, bool inlineImg)
{
    const QRectF area = [&] {
        double x[4], y[4];
        state->transform(0, 0, &x[0], &y[0]);
        state->transform(1, 0, &x[1], &y[1]);
        state->transform(0, 1, &x[2], &y[2]);
        state->transform(1, 1, &x[3], &y[3]);
        return QRectF(QPointF(*std::min_element(x, x + 4), *std::min_element(y, y + 4)),
                      QPointF(*std::max_element(x, x + 4), *std::max_element(y, y + 4)));
    }();
    const bool troppoGrande = qint64(width) * height > kPixelImmagineMassimi;
    if (troppoGrande)
        qCWarning(logPiattaforma) << "PDF picture of" << width << "x" << height << "pixels left out";
    if (!m_opzioni.immagini || m_erroreImmagini || troppoGrande || width <= 0 || height <= 0
        || !visibile(state, area, m_opzioni.clipImmagini)) {
        // The base class reads an inline picture's data past, so the page goes on after it.
        OutputDev::drawImage(state, ref, str, width, height, colorMap, interpolate, maskColors, inlineImg);
        return;
    }

    QImage immagine(width, height, QImage::Format_RGB32);
    ImageStream pixel(str, width, colorMap->getNumPixelComps(), colorMap->getBits());
    pixel.reset();
    for (int riga = 0; riga < height; ++riga) {
        unsigned char* dati = pixel.getLine();
        auto* destinazione = reinterpret_cast<unsigned int*>(immagine.scanLine(riga));
        if (!dati) {
            std::fill(destinazione, destinazione + width, 0xffffffffu);
            continue;
        }
        colorMap->getRGBLine(dati, destinazione, width);
        for (int c = 0; c < width; ++c)
            destinazione[c] |= 0xff000000u;
    }
    pixel.close();

    const QString percorso =
        m_opzioni.cartellaImmagini.isEmpty()
            ? QString()
            : QDir(m_opzioni.cartellaImmagini).filePath(QStringLiteral("immagine_%1.png").arg(++m_immagini));
    if (percorso.isEmpty() || !immagine.save(percorso, "PNG")) {
        qCWarning(logPiattaforma) << "PDF picture not written to" << percorso;
        m_erroreImmagini = true;
        return;
    }

    OdSmartPtr<OdDbRasterImageDef> definizione = OdDbRasterImageDef::createObject();
    definizione->setSourceFileName(OdString(percorso.toStdWString()));
    definizione->setSize(OdGeVector2d(width, height));
    OdSmartPtr<OdDbDictionary> dizionario =
        OdDbRasterImageDef::createImageDictionary(m_db).safeOpenObject(OdDb::kForWrite);
    const OdDbObjectId idDefinizione =
        dizionario->setAt(OdString(QStringLiteral("PDF_%1").arg(m_immagini).toStdWString()), definizione.get());

    // The picture's unit square: its lower-left corner, its bottom and left edges.
    const OdGePoint3d origine = utenteInDisegno(state, 0, 0);
    const OdGeVector3d u = utenteInDisegno(state, 1, 0) - origine;
    const OdGeVector3d v = utenteInDisegno(state, 0, 1) - origine;
    OdDbRasterImagePtr entita = OdDbRasterImage::createObject();
    entita->setImageDefId(idDefinizione);
    entita->setOrientation(origine, u, v);
    entita->setImageSize(OdGeVector2d(width, height));
    GfxRGB nero{};
    aggiungi(entita.get(), nero, -1);
}
