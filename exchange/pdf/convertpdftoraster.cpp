/*
 * Renders one PDF page by loading the file, choosing the page and converting it, in that order,
 * with a single converter. A step that fails ends the work with a null image and the converter's
 * last error as the reason.
 */
#include "exchange/pdf/convertpdftoraster.h"

#include "core/categorielog.h"
#include "platform/drawingdb/odpdf2imageconverter.h"

#include <QtMath>

namespace {

constexpr double kMetriPerPollice = 0.0254;
constexpr quint32 kBiancoOpaco = 0xFFFFFFFF;

} // namespace

// Rounded, since QImage keeps whole dots per metre: 150 / 0.0254 = 5905.5 gives 5906.
int puntiPerMetroDaDpi(OdUInt16 dpi)
{
    return qRound(dpi / kMetriPerPollice);
}

QImage convertPdfToRaster(const QString& path, OdUInt16 activePage, OdUInt16 dpi, QString* reason)
{
    OdPdf2ImageConverter convertitore;
    const auto fallito = [&](const QString& motivo) {
        if (reason)
            *reason = motivo;
        return QImage();
    };
    if (convertitore.loadPdf(path.toStdString(), std::string()) != eOk)
        return fallito(convertitore.lastError());
    // A page past the end is no error: the first page stands in for it.
    const int pagina = activePage > convertitore.getPagesCount() ? 1 : qMax<int>(activePage, 1);
    if (convertitore.setActivePage(pagina) != eOk)
        return fallito(convertitore.lastError());

    OdPdf2ImageConversionParams parametri;
    parametri.bg_color = kBiancoOpaco;
    parametri.dpi = dpi;
    QImage immagine = convertitore.convertPdf(parametri);
    if (immagine.isNull())
        return fallito(convertitore.lastError());
    qCDebug(logScambio) << "Immagine creata" << immagine.size() << "from page" << pagina << "of" << path;
    const int puntiPerMetro = puntiPerMetroDaDpi(dpi);
    // The pixels do not change; posaPaginaPdf reads this density back to work out the printed
    // width.
    immagine.setDotsPerMeterX(puntiPerMetro);
    immagine.setDotsPerMeterY(puntiPerMetro);
    return immagine;
}
