#include "core/immagineregistrata.h"

#include <QPainter>

namespace {

constexpr qreal kPolliciInUnMetro = 39.3701;
constexpr qreal kMetriInUnPollice = 0.0254;

} // namespace

ImmagineRegistrata::ImmagineRegistrata(QSize pixel, qreal dpi, const QColor& sfondo)
    : m_pixel(pixel)
    , m_puntiPerMetro(qRound(dpi * kPolliciInUnMetro))
    , m_sfondo(sfondo)
    // The resolution an image with these dots per metre reports.
    , m_registrazione(pixel, qRound(m_puntiPerMetro * kMetriInUnPollice))
{
}

QImage ImmagineRegistrata::immagine() const
{
    QImage pixel(m_pixel, QImage::Format_ARGB32);
    if (pixel.isNull())
        return pixel;
    pixel.fill(m_sfondo);
    {
        // Played on an image of the screen's resolution, which records assume: playing
        // scales a record from that to the image's, and this one was recorded at the
        // image's own.
        QPainter pittore(&pixel);
        pittore.setRenderHint(QPainter::Antialiasing);
        pittore.drawPicture(0, 0, m_registrazione);
    }
    pixel.setDotsPerMeterX(m_puntiPerMetro);
    pixel.setDotsPerMeterY(m_puntiPerMetro);
    return pixel;
}

int ImmagineRegistrata::Registrazione::metric(PaintDeviceMetric misura) const
{
    switch (misura) {
    case PdmWidth:
        return m_pixel.width();
    case PdmHeight:
        return m_pixel.height();
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmWidthMM:
        return m_dpi > 0 ? qRound(m_pixel.width() * 25.4 / m_dpi) : 0;
    case PdmHeightMM:
        return m_dpi > 0 ? qRound(m_pixel.height() * 25.4 / m_dpi) : 0;
    default:
        return QPicture::metric(misura);
    }
}
