// A picture painted once as a record of its painting commands and turned into pixels only
// when someone asks for them. The record holds its own copies of pens, brushes, pixmaps
// and texts, so it shows what was painted whatever changes afterwards; the pixels of a
// large picture (hundreds of megabytes at a print resolution) are made only on demand.
#ifndef IMMAGINEREGISTRATA_H
#define IMMAGINEREGISTRATA_H

#include <QColor>
#include <QImage>
#include <QPicture>
#include <QSize>

class ImmagineRegistrata
{
public:
    // `pixel` wide and high at `dpi` dots per inch on `sfondo`.
    ImmagineRegistrata(QSize pixel, qreal dpi, const QColor& sfondo);

    // What to paint on while recording: it measures as the final image does (its size
    // and resolution), so fonts and clips come out as they would on the image itself.
    QPaintDevice* dispositivo() { return &m_registrazione; }
    QSize dimensione() const { return m_pixel; }
    // The pixels: the background, then the record played over it.
    QImage immagine() const;

private:
    class Registrazione : public QPicture
    {
    public:
        Registrazione(QSize pixel, int dpi)
            : m_pixel(pixel)
            , m_dpi(dpi)
        {
        }

    protected:
        int metric(PaintDeviceMetric misura) const override;

    private:
        QSize m_pixel;
        int m_dpi;
    };

    QSize m_pixel;
    int m_puntiPerMetro;
    QColor m_sfondo;
    Registrazione m_registrazione;
};

#endif // IMMAGINEREGISTRATA_H
