// What fill painting keeps between repaints: the dashes of hatch patterns per polygon,
// the diagonal families ready to draw at a zoom, tiles resampled for a zoom and bitmap
// patterns already coloured. Entries are keyed by the fill and the zoom and remember
// what they were made from: a fill edited since (or a table entry it reads, or a fill
// record at the same address) never hits a stale entry. GUI thread only.
#ifndef FILLPAINTCACHE_H
#define FILLPAINTCACHE_H

#include <QCache>
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPolygonF>
#include <QSize>
#include <QVector>

#include <functional>

#include "core/globaliunit.h"
#include "styles/hatchpatternlines.h"

class QBitmap;
class CTipoFill;
class CTipoDiagonaleFill;
class CTipoHatchRecFill;
class CTipoTasselloFill;

class FillPaintCache
{
public:
    // One line family of a diagonal fill, ready to draw at one zoom (painter units).
    struct FamigliaDiagonale {
        QPen penna;
        qreal passo = 0;
        qreal spostamento = 0;
        qreal periodoTratteggio = 0; // device pixels; 0 for a solid line
        qreal angolo = 0;            // radians
    };

    static FillPaintCache& istanza();

    // The dashes of the hatch fill inside the polygon, capped at maxSegmenti. They are
    // drawing geometry: one entry serves every zoom.
    HatchPatternLines::Segmenti segmentiHatch(const CTipoHatchRecFill& fill, const QPolygonF& poligono,
                                              int maxSegmenti);

    // The families of the diagonal fill at the zoom `pixelScena` (painter length of one
    // device pixel). `firma` lists every value they are made from; `costruisci` makes
    // them when the entry is missing or was made from other values.
    QVector<FamigliaDiagonale> famiglieDiagonale(const CTipoDiagonaleFill& fill, qreal pixelScena,
                                                 const QVector<qreal>& firma,
                                                 const std::function<QVector<FamigliaDiagonale>()>& costruisci);

    // The fill's tile at `dimensione` pixels (the zoom's size of it): drawn anew by
    // `disegna` from the tile's drawing, or, when that gives no image, the stored tile
    // resampled.
    QImage tasselloAZoom(const CTipoTasselloFill& fill, QSize dimensione, const std::function<QImage()>& disegna);

    // The bitmap pattern of the fill as a pattern image already in `colore`.
    QImage motivoColorato(const CTipoFill& fill, const QBitmap& motivo, QColor colore);

    // Entries built since the start (or the last svuota), for tests and benchmarks.
    int costruzioni() const { return m_costruzioni; }
    void svuota();

private:
    FillPaintCache();

    struct MotivoHatch;
    struct VoceMotivo;
    struct VoceHatch;
    struct VoceDiagonale;
    struct VoceImmagine;
    struct Chiave {
        const void* fill;
        int tipo;
        quint64 zoom;       // the zoom, a size or a colour: what else tells entries apart
        size_t variante;    // the polygon's hash for hatch entries
        bool operator==(const Chiave& altra) const
        {
            return fill == altra.fill && tipo == altra.tipo && zoom == altra.zoom && variante == altra.variante;
        }
    };
    friend size_t qHash(const Chiave& chiave, size_t seed);

    QCache<Chiave, VoceMotivo> m_motiviHatch;
    QCache<Chiave, VoceHatch> m_hatch;
    QCache<Chiave, VoceDiagonale> m_diagonali;
    QCache<Chiave, VoceImmagine> m_immagini;
    int m_costruzioni = 0;
};

#endif // FILLPAINTCACHE_H
