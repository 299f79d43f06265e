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
#include <QLineF>

#include <cmath>
#include <memory>

namespace {

// A picture of the page larger than this is left out rather than risk the memory.
constexpr qint64 kPixelImmagineMassimi = 100'000'000;
// Render mode 3 draws nothing (7 only clips): scanned pages hide their recognised text
// this way.
constexpr int kModoTestoInvisibile = 3;
// A string goes on the text before it when it starts less than this many bodies from
// where that one ended, and a gap wider than a fraction of a body is a space.
constexpr double kDistaccoParola = 0.6;
// For a body of 10 points, a gap up to 1.5 points is plain letter spacing, one between 1.5 and 6
// adds a space, and from 6 on a new text starts.
constexpr double kDistaccoSpazio = 0.15;
constexpr double kTolleranzaCorpo = 0.01;
constexpr double kTolleranzaDirezione = 1e-3;

} // namespace

void PdfImportDevice::beginString(GfxState* state, const GooString*)
{
    // Masking with 3 catches both 3 and 7, since 7 & 3 is 3, while 4 to 6 give 0 to 2 and stay
    // visible. `drawChar` relies on this flag for the whole string.
    m_stringaVisibile = m_opzioni.testi && (state->getRender() & kModoTestoInvisibile) != kModoTestoInvisibile;
}

void PdfImportDevice::drawChar(GfxState* state, double x, double y, double dx, double dy, double, double, CharCode,
                               int, const Unicode* u, int uLen)
{
    if (!m_stringaVisibile || !u || uLen <= 0)
        return;
    QPointF inizio;
    state->transform(x, y, &inizio.rx(), &inizio.ry());
    const double corpo = state->getTransformedFontSize();
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
    state->getFontTransMat(&m11, &m12, &m21, &m22);
    // The angle of the baseline on the page; the import's own rotation is added only when the text
    // is written.
    const double direzione = std::atan2(m12, m11);
    GfxRGB colore{};
    state->getFillRGB(&colore);
    const double distacco = QLineF(m_fineTestoPagina, inizio).length();
    // Size is compared relative to the text's body, colour exactly. The distance has no sign, so a
    // glyph that starts slightly before the last end, as with kerning, goes on too.
    const bool prosegue = !m_testo.isEmpty() && std::abs(corpo - m_corpoPunti) <= kTolleranzaCorpo * m_corpoPunti
                          && std::abs(direzione - m_direzioneTesto) < kTolleranzaDirezione
                          && colore.r == m_coloreTesto.r && colore.g == m_coloreTesto.g && colore.b == m_coloreTesto.b
                          && distacco < kDistaccoParola * corpo;
    if (!prosegue) {
        // Must come before the assignments below: it writes the old text with the start, size,
        // direction and colour still held in the members.
        scriviTesto();
        m_inizioTesto = inDisegno(inizio.x(), inizio.y());
        m_corpoPunti = corpo;
        m_direzioneTesto = direzione;
        m_coloreTesto = colore;
    } else if (distacco > kDistaccoSpazio * corpo && !m_testo.endsWith(QLatin1Char(' '))) {
        m_testo += QLatin1Char(' ');
    }
    // One glyph may stand for several characters, as a ligature does, so all `uLen` of them are
    // added.
    m_testo += QString::fromUcs4(reinterpret_cast<const char32_t*>(u), uLen);
    state->transform(x + dx, y + dy, &m_fineTestoPagina.rx(), &m_fineTestoPagina.ry());
}

void PdfImportDevice::scriviTesto()
{
    const QString testo = m_testo.trimmed();
    // Cleared before the test, so text of blanks alone is discarded too and a second call in a row
    // does nothing.
    m_testo.clear();
    if (testo.isEmpty())
        return;
    OdDbTextPtr entita = OdDbText::createObject();
    entita->setPosition(m_inizioTesto);
    // A 12 point body at scale 1 is 12/72, about 0.167 units high.
    entita->setHeight(m_corpoPunti * m_fattore);
    entita->setRotation(m_direzioneTesto + m_opzioni.rotazione);
    entita->setTextString(OdString(testo.toStdWString()));
    aggiungi(entita.get(), m_coloreTesto, -1);
}

void PdfImportDevice::endPage()
{
    // No drawing call follows the page's last text, so without this it would be lost.
    scriviTesto();
}

void PdfImportDevice::drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                GfxImageColorMap* colorMap, bool interpolate, const int* maskColors, bool inlineImg)
{
    // A PDF picture fills the unit square of user space. All four corners are needed, since under
    // a rotation any of them may be the outermost.
    const QRectF area = [&] {
        double x[4], y[4];
        state->transform(0, 0, &x[0], &y[0]);
        state->transform(1, 0, &x[1], &y[1]);
        state->transform(0, 1, &x[2], &y[2]);
        state->transform(1, 1, &x[3], &y[3]);
        return QRectF(QPointF(*std::min_element(x, x + 4), *std::min_element(y, y + 4)),
                      QPointF(*std::max_element(x, x + 4), *std::max_element(y, y + 4)));
    }();
    scriviTesto();
    // Widened before multiplying: 50000 x 50000 is 2.5 billion and would overflow an int.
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
        // A row that can't be read becomes white, and the picture keeps its full height.
        if (!dati) {
            std::fill(destinazione, destinazione + width, 0xffffffffu);
            continue;
        }
        colorMap->getRGBLine(dati, destinazione, width);
        // Poppler leaves the top byte at zero, while Format_RGB32 expects it to be 0xff.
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
        // Stops all further pictures of this page, while vectors and texts go on; the caller
        // learns of it through `erroreImmagini`.
        m_erroreImmagini = true;
        return;
    }

    OdSmartPtr<OdDbRasterImageDef> definizione = OdDbRasterImageDef::createObject();
    definizione->setSourceFileName(OdString(percorso.toStdWString()));
    definizione->setSize(OdGeVector2d(width, height));
    OdSmartPtr<OdDbDictionary> dizionario =
        OdDbRasterImageDef::createImageDictionary(m_db).safeOpenObject(OdDb::kForWrite);
    // The entity refers to its definition by id, so the definition has to enter the dictionary
    // first. The key carries the same number as the file: PDF_1 for immagine_1.png.
    const OdDbObjectId idDefinizione =
        dizionario->setAt(OdString(QStringLiteral("PDF_%1").arg(m_immagini).toStdWString()), definizione.get());

    // The picture's unit square: its lower-left corner, its bottom and left edges.
    const OdGePoint3d origine = utenteInDisegno(state, 0, 0);
    // Subtracting the origin removes the shift and leaves the bare edges, which carry size, turn
    // and skew. A picture 144 by 72 points at scale 1 gives (2, 0, 0) and (0, 1, 0).
    const OdGeVector3d u = utenteInDisegno(state, 1, 0) - origine;
    const OdGeVector3d v = utenteInDisegno(state, 0, 1) - origine;
    OdDbRasterImagePtr entita = OdDbRasterImage::createObject();
    entita->setImageDefId(idDefinizione);
    entita->setOrientation(origine, u, v);
    entita->setImageSize(OdGeVector2d(width, height));
    // Only fills the colour argument; the picture's own colours are in its file.
    GfxRGB nero{};
    aggiungi(entita.get(), nero, -1);
}
