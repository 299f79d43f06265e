// What the plan's view paints from its tile cache: around the view's own paint, the floors
// shown are passed over by Qt's walk and come from the cache instead, with the selected
// elements (and their grips and labels) and those kept at one size on screen (lights)
// drawn live over them. Items that are not under a
// floor (tracking lines, previews, the camera, markers) and the rubber band are still
// drawn by Qt on top. Printing and exports never paint through the view, so they go on
// getting every element from Qt.
#ifndef CACHEVISTAPIANTA_H
#define CACHEVISTAPIANTA_H

#include "scene/cachepianta.h"
#include "scene/passaggiopiani.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include <functional>
#include <optional>
#include <vector>

class GraphicsView;
class QGraphicsScene;
class QPaintEvent;

class CacheVistaPianta : public QObject
{
public:
    explicit CacheVistaPianta(GraphicsView* vista);

    // Paints the event: `pitturaBase` is the view's own paint, run with the floors passed over.
    void dipingi(QPaintEvent* evento, const std::function<void()>& pitturaBase);
    // From the view's background: the cached floors and the live elements over `areaScena`.
    void disegnaSfondo(QPainter* painter, const QRectF& areaScena);

    // Milliseconds a frame spends starting new tiles at the most: the rest follows in the
    // next frames, and the frame stays within the screen's pace.
    static constexpr qint64 kMsPerFotogramma = 5;
    // The same for the frames that sharpen what an older zoom's tiles stand in for.
    static constexpr qint64 kMsPerAffinare = 8;

    // Off, the view paints as Qt does (for comparing the two).
    static void setAbilitata(bool abilitata);
    static bool abilitata();

    // While one lives, a frame on screen makes one new tile and leaves the rest to the frames
    // that follow, as a drawing too large for one frame's share of time does.
    class UnaTesseraAFotogramma
    {
    public:
        UnaTesseraAFotogramma();
        ~UnaTesseraAFotogramma();
        UnaTesseraAFotogramma(const UnaTesseraAFotogramma&) = delete;
        UnaTesseraAFotogramma& operator=(const UnaTesseraAFotogramma&) = delete;
    };

    const CachePianta& cache() const { return m_cache; }
    // Whether the last frame showed every tile at its zoom (no older one standing in).
    bool completa() const { return m_completa; }

private:
    bool attiva() const;
    std::vector<CachePianta::Piano> pianiMostrati() const;
    void seguiScena(QGraphicsScene* scena);
    void cambiata(const QList<QRectF>& regioni);
    void disegnaVivi(QPainter* painter, const QRect& areaVista);
    // Keeps where the live elements were painted on screen (`dipinti`, each with what it
    // holds) and asks for the pixels they left that this frame did not paint over.
    void ridipingiDoveErano(QHash<const QGraphicsItem*, QRect> dipinti);

    GraphicsView* m_vista;
    CachePianta m_cache;
    QPointer<QGraphicsScene> m_scena;
    QMetaObject::Connection m_cambi;
    std::vector<QGraphicsItem*> m_pianiSaltati;
    bool m_dipingendo = false;
    // From the end of the background to the end of the base paint: the stretch in which Qt
    // walks the items to draw them.
    std::optional<passaggioPiani::PrimoLivelloSenzaIndice> m_primoLivello;
    bool m_seguitoInAttesa = false;
    bool m_completa = true;
    bool m_perAffinare = false;
    // Where the frames so far left tiles to the frames that follow, in scene coordinates: a
    // scroll in between moves them on screen.
    std::vector<QRectF> m_daCompletare;
    // The live elements' pixels on screen at the last frame, and the area this frame paints.
    QHash<const QGraphicsItem*, QRect> m_viviDipinti;
    QRegion m_areaFotogramma;
};

#endif // CACHEVISTAPIANTA_H
