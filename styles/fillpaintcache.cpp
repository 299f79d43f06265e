/*
 * Keeps costly results of fill painting in cost-limited stores and rebuilds an entry when its
 * source has changed. A lookup goes by key first, then compares what the entry was made from,
 * since the key holds only the fill's address, a type and a zoom, colour or hash. Hatch fills pass
 * through two stores: the prepared pattern, then its dashes for each polygon. The stores own their
 * entries and may delete them on insertion, so callers get copies, never pointers.
 */
#include "styles/fillpaintcache.h"

#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "styles/ctipofill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"

#include <QBitmap>
#include <QHashFunctions>
#include <QPixmap>

#include <cstring>

namespace {
// Budgets of the three stores: hatch dashes kept (about 32 bytes each), diagonal fills
// at a zoom, and kilobytes of resampled tiles and coloured patterns.
constexpr qsizetype kMaxSegmentiInCache = 1000000;
// Patterns and diagonal fills are inserted at the default cost of 1, so these two limits count
// entries.
constexpr qsizetype kMaxMotiviHatchInCache = 1000;
constexpr qsizetype kMaxFillDiagonaliInCache = 1000;
constexpr qsizetype kMaxKilobyteImmagini = 64 * 1024;
constexpr qsizetype kByteInKilobyte = 1024;

// Unlike ==, this finds a NaN equal to itself and 0.0 different from -0.0; the latter costs at
// most a needless rebuild.
bool stessiBit(qreal a, qreal b)
{
    return std::memcmp(&a, &b, sizeof(qreal)) == 0;
}

quint64 bitDi(qreal valore)
{
    quint64 bit = 0;
    std::memcpy(&bit, &valore, sizeof(bit));
    return bit;
}

// Different polygons can share a hash, which is why a hatch entry also stores its polygon for
// comparison.
size_t hashPoligono(const QPolygonF& poligono)
{
    return qHashBits(poligono.constData(), size_t(poligono.size()) * sizeof(QPointF));
}
}

// What the dashes of a hatch fill are made of.
struct FillPaintCache::MotivoHatch {
    // Copies of the fill's values, not a reference, so that a fill edited in place no longer
    // matches its entry.
    qreal angle = 0;
    qreal scale = 0;
    qreal originPointX = 0;
    qreal originPointY = 0;
    int numTotLine = 0;
    QVector<CTipoHatchRecFill::tipoDiagScalFill> arrDash;

    explicit MotivoHatch(const CTipoHatchRecFill& fill)
        : angle(fill.angle)
        , scale(fill.scale)
        , originPointX(fill.originPointX)
        , originPointY(fill.originPointY)
        , numTotLine(fill.numTotLine)
        , arrDash(fill.arrDash)
    {
    }

    // Bit for bit, so that a damaged value (NaN) still finds its entry.
    bool operator==(const MotivoHatch& altro) const
    {
        // The list sizes must agree before the loop below, which uses one index for both lists.
        if (!stessiBit(angle, altro.angle) || !stessiBit(scale, altro.scale)
            || !stessiBit(originPointX, altro.originPointX) || !stessiBit(originPointY, altro.originPointY)
            || numTotLine != altro.numTotLine || arrDash.size() != altro.arrDash.size())
            return false;
        for (int i = 0; i < arrDash.size(); ++i) {
            const auto& a = arrDash.at(i);
            const auto& b = altro.arrDash.at(i);
            if (!stessiBit(a.angle, b.angle) || !stessiBit(a.baseX, b.baseX) || !stessiBit(a.baseY, b.baseY)
                || !stessiBit(a.offsetX, b.offsetX) || !stessiBit(a.offsetY, b.offsetY) || a.nDash != b.nDash)
                return false;
            // Compares the whole array, including places past nDash; a difference there only
            // causes a rebuild.
            for (int d = 0; d < CTipoHatchRecFill::kNumDash; ++d) {
                if (!stessiBit(a.dash[d], b.dash[d]))
                    return false;
            }
        }
        return true;
    }
};

// A hatch pattern made ready once per fill, so a damaged one is reported once.
struct FillPaintCache::VoceMotivo {
    MotivoHatch motivo;
    HatchPatternLines linee;
};

struct FillPaintCache::VoceHatch {
    MotivoHatch motivo;
    QPolygonF poligono;
    // Part of the match, because a result cut at one limit is no answer for another.
    int maxSegmenti;
    HatchPatternLines::Segmenti segmenti;
};

struct FillPaintCache::VoceDiagonale {
    QVector<qreal> firma;
    QVector<FamigliaDiagonale> famiglie;
};

struct FillPaintCache::VoceImmagine {
    qint64 sorgente; // cache key of the image or bitmap it was made from
    QImage immagine;
};

// Hashes the same four fields that operator== compares, as equal keys must have equal hashes.
size_t qHash(const FillPaintCache::Chiave& chiave, size_t seed)
{
    return qHashMulti(seed, chiave.fill, chiave.tipo, chiave.zoom, chiave.variante);
}

FillPaintCache::FillPaintCache()
{
    m_motiviHatch.setMaxCost(kMaxMotiviHatchInCache);
    m_hatch.setMaxCost(kMaxSegmentiInCache);
    m_diagonali.setMaxCost(kMaxFillDiagonaliInCache);
    m_immagini.setMaxCost(kMaxKilobyteImmagini);
}

FillPaintCache& FillPaintCache::istanza()
{
    static FillPaintCache cache;
    return cache;
}

void FillPaintCache::svuota()
{
    m_motiviHatch.clear();
    m_hatch.clear();
    m_diagonali.clear();
    m_immagini.clear();
    m_costruzioni = 0;
}

// Looks for finished dashes first, then for the prepared pattern, and builds only what is missing.
// A new fill therefore counts two builds, and the same fill on another polygon counts one.
HatchPatternLines::Segmenti FillPaintCache::segmentiHatch(const CTipoHatchRecFill& fill, const QPolygonF& poligono,
                                                          int maxSegmenti)
{
    const Chiave chiave{&fill, autocad, 0, hashPoligono(poligono)};
    const MotivoHatch motivo(fill);
    if (const VoceHatch* voce = m_hatch.object(chiave)) {
        if (voce->maxSegmenti == maxSegmenti && voce->poligono == poligono && voce->motivo == motivo)
            return voce->segmenti;
    }
    const Chiave chiaveMotivo{&fill, autocad, 0, 0};
    VoceMotivo* pronto = m_motiviHatch.object(chiaveMotivo);
    // A pattern left from other values, or from another fill at the same address, is replaced:
    // insert deletes the old entry under that key.
    if (!pronto || !(pronto->motivo == motivo)) {
        ++m_costruzioni;
        pronto = new VoceMotivo{motivo, HatchPatternLines(fill)};
        // The store takes ownership, yet the pointer stays usable below: a cost of 1 is within the
        // budget, so the new entry is not dropped at once.
        m_motiviHatch.insert(chiaveMotivo, pronto);
    }
    ++m_costruzioni;
    auto* voce = new VoceHatch{motivo, poligono, maxSegmenti, pronto->linee.segmenti(poligono, maxSegmenti)};
    // Copied before the insert, which deletes an entry at once if its cost exceeds the whole
    // budget; reading through `voce` afterwards could touch freed memory.
    const HatchPatternLines::Segmenti segmenti = voce->segmenti;
    // An empty result still costs 1, so that entries without dashes cannot pile up without limit.
    m_hatch.insert(chiave, voce, qMax(qsizetype(1), qsizetype(segmenti.numero())));
    return segmenti;
}

QVector<FillPaintCache::FamigliaDiagonale> FillPaintCache::famiglieDiagonale(
    const CTipoDiagonaleFill& fill, qreal pixelScena, const QVector<qreal>& firma,
    const std::function<QVector<FamigliaDiagonale>()>& costruisci)
{
    // The exact bits of the zoom are the key, so each zoom has its own entry, while changed values
    // at the same zoom replace it.
    const Chiave chiave{&fill, diagonali, bitDi(pixelScena), 0};
    if (const VoceDiagonale* voce = m_diagonali.object(chiave)) {
        // The sizes are compared first so that memcmp stays inside both arrays; comparing bytes
        // also lets a NaN in the signature match itself.
        if (voce->firma.size() == firma.size()
            && std::memcmp(voce->firma.constData(), firma.constData(), size_t(firma.size()) * sizeof(qreal)) == 0)
            return voce->famiglie;
    }
    ++m_costruzioni;
    auto* voce = new VoceDiagonale{firma, costruisci()};
    const QVector<FamigliaDiagonale> famiglie = voce->famiglie;
    m_diagonali.insert(chiave, voce);
    return famiglie;
}

QImage FillPaintCache::tasselloAZoom(const CTipoTasselloFill& fill, QSize dimensione,
                                     const std::function<QImage()>& disegna)
{
    // Width in the upper 32 bits and height in the lower, so 100 x 50 and 50 x 100 get different
    // keys.
    const quint64 zoom = (quint64(quint32(dimensione.width())) << 32) | quint32(dimensione.height());
    const Chiave chiave{&fill, tassello, zoom, 0};
    // Qt gives an image a new cache key when its contents change, so an altered tile misses the
    // old entry without any pixel comparison.
    const qint64 sorgente = fill.image.cacheKey();
    if (const VoceImmagine* voce = m_immagini.object(chiave)) {
        if (voce->sorgente == sorgente)
            return voce->immagine;
    }
    ++m_costruzioni;
    // At the stored size there is nothing to gain from drawing anew, so the callback is skipped
    // and the stored tile is used as it is.
    QImage immagine = dimensione == fill.image.size() || !disegna ? QImage() : disegna();
    if (immagine.isNull()) {
        immagine = dimensione == fill.image.size()
                       ? fill.image
                       : fill.image.scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The cost is in kilobytes, at least 1: a 256 x 256 tile at 4 bytes a pixel costs 256. An
    // image beyond the whole budget is not kept, but the caller still gets it.
    m_immagini.insert(chiave, new VoceImmagine{sorgente, immagine},
                      qMax(qsizetype(1), immagine.sizeInBytes() / kByteInKilobyte));
    return immagine;
}

QImage FillPaintCache::motivoColorato(const CTipoFill& fill, const QBitmap& motivo, QColor colore)
{
    // The colour, alpha included, takes the zoom's place in the key, and the type keeps these
    // entries apart from the tiles in the same store.
    const Chiave chiave{&fill, bitmap, colore.rgba64(), 0};
    const qint64 sorgente = motivo.cacheKey();
    if (const VoceImmagine* voce = m_immagini.object(chiave)) {
        if (voce->sorgente == sorgente)
            return voce->immagine;
    }
    ++m_costruzioni;
    const QImage immagine = utility::bitMap2pixMap(motivo, colore).toImage();
    m_immagini.insert(chiave, new VoceImmagine{sorgente, immagine},
                      qMax(qsizetype(1), immagine.sizeInBytes() / kByteInKilobyte));
    return immagine;
}
