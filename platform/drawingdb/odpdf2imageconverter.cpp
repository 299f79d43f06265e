/*
 * Renders one page of a PDF to an image through Poppler. The calls go in order: loadPdf,
 * setActivePage, then convertPdf, because each load clears the chosen page. Failures leave a
 * translated text for the user in m_lastError, while the log gets English messages for some of
 * them.
 */
#include "platform/drawingdb/odpdf2imageconverter.h"

#include "core/categorielog.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>

#include <poppler/qt6/poppler-qt6.h>

#include <climits>
#include <cmath>

namespace {

constexpr double kPuntiPdfPerPollice = 72.0;
// Used to estimate the memory of an image before rendering it.
constexpr qint64 kBytePerPixelPdf = 4;

// Gives the translated texts the context OdPdf2ImageConverter, under which translation files must
// list them.
struct TestiConvertitorePdf {
    Q_DECLARE_TR_FUNCTIONS(OdPdf2ImageConverter)
};

// Pixels along a side of `punti` PDF points at `dpi`, as the renderer counts them.
qint64 pixelLatoPdf(double punti, OdUInt16 dpi)
{
    // Rounds up so that a part pixel counts as a whole one: 595 points at 150 dpi are 1239.58, so
    // 1240 pixels.
    return qint64(std::ceil(punti * dpi / kPuntiPdfPerPollice));
}

} // namespace

OdPdf2ImageConverter::OdPdf2ImageConverter() = default;
OdPdf2ImageConverter::~OdPdf2ImageConverter() = default;

OdResult OdPdf2ImageConverter::loadPdf(const std::string& path, const std::string& password)
{
    // The old document goes first, so after a failed load there is none, rather than the previous
    // one.
    m_document.reset();
    m_activePage = 0;
    m_lastError.clear();
    const QString percorso = QString::fromStdString(path);
    const QByteArray parola = QByteArray::fromStdString(password);
    // The one password is tried as both the owner's and the user's.
    std::unique_ptr<Poppler::Document> documento = Poppler::Document::load(percorso, parola, parola);
    if (!documento) {
        m_lastError = QFileInfo::exists(percorso) ? TestiConvertitorePdf::tr("il file non è un PDF leggibile")
                                                   : TestiConvertitorePdf::tr("il file non esiste");
        qCWarning(logPiattaforma) << "PDF not loaded:" << percorso;
        return eCantOpenFile;
    }
    // A locked document does load, so it needs its own test; it is dropped on return because
    // m_document isn't set yet.
    if (documento->isLocked()) {
        m_lastError = TestiConvertitorePdf::tr("il PDF è protetto da una password");
        qCWarning(logPiattaforma) << "PDF locked by a password:" << percorso;
        return eInvalidInput;
    }
    documento->setRenderHint(Poppler::Document::Antialiasing, true);
    documento->setRenderHint(Poppler::Document::TextAntialiasing, true);
    m_document = std::move(documento);
    return eOk;
}

int OdPdf2ImageConverter::getPagesCount() const
{
    return m_document ? m_document->numPages() : 0;
}

OdResult OdPdf2ImageConverter::setActivePage(int page)
{
    // Pages count from 1. With no document the count is 0, so every page is refused; a refusal
    // keeps the page chosen before.
    if (page < 1 || page > getPagesCount()) {
        m_lastError = getPagesCount() > 0 ? TestiConvertitorePdf::tr("il PDF non ha la pagina %1").arg(page)
                                          : TestiConvertitorePdf::tr("il PDF non ha pagine");
        return eInvalidIndex;
    }
    m_lastError.clear();
    m_activePage = page;
    return eOk;
}

QSize OdPdf2ImageConverter::imageSize(OdUInt16 dpi) const
{
    if (!m_document || m_activePage < 1)
        return QSize();
    // Poppler counts pages from 0, hence the minus one.
    const std::unique_ptr<Poppler::Page> pagina = m_document->page(m_activePage - 1);
    if (!pagina)
        return QSize();
    const QSizeF punti = pagina->pageSizeF();
    const qint64 larghezza = pixelLatoPdf(punti.width(), dpi);
    const qint64 altezza = pixelLatoPdf(punti.height(), dpi);
    // A side beyond int's range is no size an image can have: report it as the largest.
    return QSize(int(qMin<qint64>(larghezza, INT_MAX)), int(qMin<qint64>(altezza, INT_MAX)));
}

QImage OdPdf2ImageConverter::convertPdf(const OdPdf2ImageConversionParams& params)
{
    m_lastError.clear();
    if (!m_document || m_activePage < 1) {
        m_lastError = TestiConvertitorePdf::tr("nessuna pagina da convertire");
        return QImage();
    }
    // Tested apart from the size check below, which would otherwise report a zero resolution as an
    // image too large.
    if (params.dpi == 0) {
        m_lastError = TestiConvertitorePdf::tr("la risoluzione deve essere maggiore di 0 dpi");
        return QImage();
    }
    const QSize dimensioni = imageSize(params.dpi);
    // Widened before multiplying, as 30000 x 30000 pixels already need 3.6 billion bytes, more
    // than an int holds.
    const qint64 byte = qint64(dimensioni.width()) * dimensioni.height() * kBytePerPixelPdf;
    // The empty test also catches the invalid size imageSize returns on failure: its sides are -1,
    // whose product is positive and would pass the byte limit.
    if (dimensioni.isEmpty() || byte > kMaxImageBytes) {
        m_lastError = TestiConvertitorePdf::tr("a %1 dpi la pagina darebbe un'immagine di %2 × %3 punti, troppo grande: "
                                     "scegliere una risoluzione più bassa")
                          .arg(params.dpi)
                          .arg(dimensioni.width())
                          .arg(dimensioni.height());
        return QImage();
    }
    const std::unique_ptr<Poppler::Page> pagina = m_document->page(m_activePage - 1);
    // The paper colour belongs to the document and lasts between renderings, so it is set for each
    // conversion.
    m_document->setPaperColor(QColor::fromRgba(params.bg_color));
    // The slice is given whole, so that a part pixel at the page's edge is kept as
    // pdftoppm keeps it.
    QImage immagine =
        pagina ? pagina->renderToImage(params.dpi, params.dpi, 0, 0, dimensioni.width(), dimensioni.height())
               : QImage();
    // A page that couldn't be opened also arrives here as a null image, and the caller gets that
    // null image with the error text set.
    if (immagine.isNull()) {
        m_lastError = TestiConvertitorePdf::tr("la memoria non basta per un'immagine di %1 × %2 punti")
                          .arg(dimensioni.width())
                          .arg(dimensioni.height());
        qCWarning(logPiattaforma) << "PDF page" << m_activePage << "not rendered at" << params.dpi << "dpi";
    }
    return immagine;
}
