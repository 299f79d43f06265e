// The plan view's cached image of its floors: tiles of device pixels at the current zoom,
// each holding every floor shown (in stacking order, faded floors with their opacity)
// except the selected elements and the grips, which the view draws live over it.
//
// A tile is filled from what the floors' own indexes find under it, painted with the
// elements' own `paint`; elements kept at one size on screen are drawn live too. Any area
// the scene reports as changed marks the cells of the tiles it meets, whatever made the
// change (commands, undo, imports, direct edits, selection): a tile with marked cells is
// not shown until those cells are painted again, so a tile never shows what is no longer
// there; a floor shown, hidden, faded or restacked drops them all. The tiles kept are bounded by a budget of a few viewports, least recently
// shown dropped first; a zoom step shows the old tiles scaled until new ones are made.
#ifndef CACHEPIANTA_H
#define CACHEPIANTA_H

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <bitset>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

class QGraphicsItem;
class QWidget;

class CachePianta
{
public:
    // Side of a tile, in device-independent pixels.
    static constexpr int kLato = 256;
    // Device pixels around a tile over which its elements are looked for: zoomed out past
    // the zoom the segments' bounds were made for, a segment's pen keeps its width on screen
    // and half of it reaches past those bounds (pens up to 12 pixels, with Qt's 2 pixels
    // for antialiased edges), as does a selected one's band (pens up to 10 pixels).
    static constexpr qreal kMargineTratto = 8;
    // A tile is marked by cells of this side: a change repaints the cells it meets.
    static constexpr int kLatoCella = 16;
    static constexpr int kCelleLato = kLato / kLatoCella;

    struct Piano {
        QGraphicsItem* item;
        qreal opacita;
        qreal z;
        bool operator==(const Piano& altro) const
        {
            return item == altro.item && opacita == altro.opacita && z == altro.z;
        }
    };

    // The scene's report of changed areas (scene coordinates).
    void invalida(const QList<QRectF>& regioniScena);
    void svuota();

    // Makes the tiles that cover `areaVista` (device coordinates) at `vista`, for the
    // floors given bottom first, starting new tiles for `msMassimi` milliseconds at most (at
    // least one tile is always made), and where tiles of another zoom can stand in, for
    // `msSottoAnteprima` (none when 0). Returns true when every tile of the area is there.
    bool prepara(const QRect& areaVista, const QTransform& vista, const std::vector<Piano>& piani, QWidget* widget,
                 QPainter::RenderHints suggerimenti, qreal rapportoPixel, qint64 msMassimi, qint64 msSottoAnteprima);
    // The scene areas of the tiles over `areaVista` (device coordinates, at the zoom of the
    // last `prepara`) not made yet or waiting to be painted again: what the next frame must
    // complete.
    std::vector<QRectF> daCompletare(const QRect& areaVista) const;
    // Draws what is cached over `areaVista` with a painter in device coordinates: the
    // tiles of this zoom, and where one is missing the tiles of an earlier zoom, scaled.
    void disegna(QPainter* painter, const QRect& areaVista) const;

    // The elements drawn live (selected, or kept at one size on screen) are left out of
    // the tiles.
    static bool dalVivo(const QGraphicsItem* item);

    std::size_t tessere() const { return m_tessere.size(); }

private:
    // What makes tiles of one zoom alike: the view's linear part and its fraction of a
    // pixel of translation, the render hints and the pixel ratio.
    struct Chiave {
        qreal m11, m12, m21, m22, fx, fy;
        int suggerimenti;
        qreal rapporto;
        auto tupla() const { return std::make_tuple(m11, m12, m21, m22, fx, fy, suggerimenti, rapporto); }
        bool operator<(const Chiave& altra) const { return tupla() < altra.tupla(); }
        bool operator==(const Chiave& altra) const { return tupla() == altra.tupla(); }
    };
    struct Posto {
        Chiave zoom;
        int colonna;
        int riga;
        bool operator<(const Posto& altro) const
        {
            return std::make_tuple(zoom.tupla(), colonna, riga) < std::make_tuple(altro.zoom.tupla(), altro.colonna, altro.riga);
        }
    };
    struct Tessera {
        QImage immagine;
        QRectF areaScena;  // what the tile shows, widened by the antialiasing margin
        QTransform vista;  // the view it was made at
        QPoint origine;    // its top left corner in that view's device coordinates
        std::uint64_t uso = 0;
        std::uint64_t nata = 0;
        // The cells a change met since it was painted (row by row): painted again before
        // the tile is shown.
        std::bitset<kCelleLato * kCelleLato> sporche;
        // The image's pixels that are not transparent lie within this rectangle (of the
        // image's own pixels; empty when nothing was painted): the rest is never composed.
        QRect dipinto;
    };

    void riempi(Tessera& tessera, const std::vector<Piano>& piani, QWidget* widget, QPainter::RenderHints suggerimenti,
                qreal rapportoPixel) const;
    // Paints the marked cells of the tile again; false (the tile left as it was) when they
    // meet an element drawn as a dot, whose dot depends on the whole tile's elements, or
    // form too many runs to be cheaper than the whole tile.
    bool rammenda(Tessera& tessera, const std::vector<Piano>& piani, QWidget* widget,
                  QPainter::RenderHints suggerimenti, qreal rapportoPixel) const;
    // Marks the cells of the tile the scene rectangle meets; false when it cannot say which.
    static bool segnaCelle(Tessera& tessera, const QRectF& regioneScena);
    void rispettaBudget(const QRect& vistaIntera);
    // Drops the tiles the areas meet among those made before the frame `nateDopo`.
    void invalidaNatePrima(const QList<QRectF>& regioniScena, std::uint64_t nateDopo);

    std::map<Posto, Tessera> m_tessere;
    std::vector<Piano> m_piani;
    Chiave m_zoomCorrente{};
    bool m_zoomNoto = false;
    QTransform m_vistaAttuale;
    QPoint m_spostamento; // whole pixels of the current view's translation
    std::uint64_t m_orologio = 0;
    bool m_preparando = false;
    QList<QRectF> m_rinviate;
};

#endif // CACHEPIANTA_H
