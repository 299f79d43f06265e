// The chained linear dimension of the plan: an open polyline whose vertices all lie on
// one straight line. Each span between two vertices carries a measure label with its
// length, each vertex a small marker (tick, arrow, dot...). It is a polygon element that
// extends its record with the label font, the distances, the marker kind and the labels.
// Construction, copies and geometry live here; labels and markers in
// ctipoquoterec_etichette.cpp, the record in ctipoquoterec_record.cpp, selection, mouse
// and panel in ctipoquoterec_interazione.cpp, conversions in ctipoquoterec_conversioni.cpp.
#ifndef CTIPOQUOTEREC_H
#define CTIPOQUOTEREC_H

#include <QColor>
#include <QFont>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <optional>

#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"

class QDataStream;
class QGraphicsSceneMouseEvent;
class QLineF;
class LabelGraphics;
class MainWindow;
class MyFormatter;
class MyMarkerGraphicItem;

class CTipoQuoteRec : public CTipoSolSpezRec
{
    Q_OBJECT

public:
    static constexpr qreal kTrattiniDefault = 20.0;
    static constexpr qreal kDistanzaTestoDefault = 5.0;
    // From this series on the record carries no marker records: readers rebuild the
    // markers with addMarkers.
    static constexpr int kSerieMarkerRicostruiti = 105;

    // Readers, paste and the default dimension.
    explicit CTipoQuoteRec(QGraphicsItem* parent);
    // From the polyline just drawn: the points are aligned by the window's dimension mode
    // and the style comes from the window's default dimension.
    CTipoQuoteRec(CTipoSolSpezRec* drawn, QGraphicsItem* parent);
    // A faithful copy of another dimension (the delete command's copy before a vertex
    // removal, the overlay floor).
    CTipoQuoteRec(CTipoQuoteRec* other, QGraphicsItem* parent);
    // DWG/DXF import: `angle` in radians serves the drafting-machine mode.
    CTipoQuoteRec(QPolygonF points, QGraphicsItem* parent, MainWindow* window, tipoModoOperativo mode, qreal angle);
    ~CTipoQuoteRec() override;

    // ---- accessors ------------------------------------------------------------------------
    // Only setArrotondamento refreshes the labels; callers of the others call
    // updateLabels, updateLabelsFont or addMarkers themselves.
    qreal trattini() const { return m_trattini; }
    void setTrattini(const qreal& trattini) { m_trattini = trattini; }
    qreal distanzaTesto() const { return m_distanzaTesto; }
    void setDistanzaTesto(const qreal& distanza) { m_distanzaTesto = distanza; }
    QFont font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    MarkerType getMarker() const { return m_marker; }
    void setMarker(const MarkerType& marker) { m_marker = marker; }
    int arrotondamento() const { return m_arrotondamento; }
    void setArrotondamento(int modo);
    qreal angolo() const { return m_angolo; }
    // The direction as an undo recorded it: worked out again from the outline it would
    // come a rounding apart.
    void setAngolo(qreal angolo) { m_angolo = angolo; }

    // ---- labels and markers -----------------------------------------------------------------
    void addMarkers(int kind);
    void removeMarkers();
    void updateMarkers();
    void updateLabelFont(LabelGraphics* label);
    void updateLabelsFont();
    void updateLabelsPosition();
    void updateLabelsGeometry();
    void updateLabelsColor();
    QList<LabelGraphics*> etichette() const;
    QList<MyMarkerGraphicItem*> markers() const;

    // ---- conversions ---------------------------------------------------------------------------
    // Each label becomes a text element on the window's current floor.
    void convertiInTesto();
    // Removes the vertices listed in vertexList, unless fewer than two would remain.
    void eliminaVerticiSelezionati();

    // ---- pure rules, usable without a scene ----------------------------------------------------
    // The points with the last one set by `modo` and every other projected on the line
    // from the first to it; `angoloRad` serves the drafting-machine mode.
    static QPolygonF allineaPunti(const QPolygonF& punti, tipoModoOperativo modo, qreal angoloRad);
    // The point that gives the dimension line its direction from the first point (at
    // least two points).
    static QPointF puntoDirezione(const QPolygonF& punti, tipoModoOperativo modo, qreal angoloRad);
    // The label text of a span of `lunghezza` cm in rounding mode `modo`; none for a mode
    // that is no rounding mode.
    static std::optional<QString> testoCampata(qreal lunghezza, int modo, const MyFormatter& formato);

    // ---- element operations ----------------------------------------------------------------
    int type() const override { return tipoItem(TYPE_DIMENSION); }
    void eliminaOggettiFigli() override;
    void trasla(qreal dx, qreal dy) override;
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;
    // Reads `sorgente`'s record back into this dimension, in the current format; the
    // labels and markers this dimension had are dropped first.
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void addLabels() override;
    void setColorItem(QColor colore) override;
    void handlePositionChange(QPointF da, QPointF a, RectHandle* grip) override;
    void separaInSegmenti(CTipoLucRec* piano) override;
    QRectF getBox() override;
    void updateLabels() override;
    void aggiornaPos() override;
    void copiaProprieta() override;
    void incollaProprieta() override;

    // ---- graphics item -----------------------------------------------------------------------
    QRectF boundingRect() const override;
    // The dimension's outline with its labels.
    QRectF limitiContorno() const;
    // The dimension draws itself as a plain polyline: the polygon's fills and codes are
    // not its own.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        QGraphicsPolygonItem::paint(painter, option, widget);
    }
    // Picked on its line as a plain polyline.
    QPainterPath shape() const override { return QGraphicsPolygonItem::shape(); }
    // The bounds follow the scene's rubber-band phase.
    void preparaCambioLimiti() override { prepareGeometryChange(); }

    // ---- properties panel ----------------------------------------------------------------------
    // What the dimension page shows, worked out without the page's widgets.
    struct DatiPannello {
        CTipoQuoteRec* sorgente = nullptr;  // the last selected dimension, else the default
        int selezionate = 0;                // selected dimensions
        QString dimensioneMarker;           // empty for several
        QString distanzaTesto;              // empty for several
        int arrotondamento = 0;             // the checked button's mode; 0 none (several)
        QString famigliaCarattere;          // empty for several
        QString dimensioneCarattere;        // empty for several
        bool sfondoOpaco = false;
        QColor colorePenna;
        QColor coloreArea;
        int spessore = 0;
        QString tipoSelezione;
        int trasparenza = 0;                // percent
        QString angoloRotazione;
        int dialRotazione = 0;
        bool coordinate = false;            // filled for exactly one selected dimension
        QString x;
        QString y;
        QString z;
    };
    static DatiPannello datiPannello(MainWindow* win);
    static void fillUserFields(MainWindow* win);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    int arrotondamentoRecord() const override { return m_arrotondamento; }
    void setArrotondamentoRecord(int modo) override;

private:
    void inizializza();
    // Aligns the polygon by `modo`, then sets angolo and the open outline.
    void allinea(tipoModoOperativo modo, qreal angoloRad);
    // Pen colour, rounding and marker kind of the window's default dimension.
    void stileDaDefault();
    // angolo follows the line from the first to the last vertex (kept when they meet).
    void aggiornaAngolo();
    // The span ending at vertex `indice` (item coordinates); false outside 1..n-1.
    bool campata(int indice, QLineF& linea) const;
    // Text and placement of one label; `capovolgi` applies the upside-down turn.
    void impostaTesto(LabelGraphics* label) const;
    void posizionaEtichetta(LabelGraphics* label, bool capovolgi) const;
    // Scene centimetres per label unit.
    qreal scalaEtichette() const;
    // Takes the label and marker children away (a clone replaces them).
    void rimuoviEtichetteEMarker();
    // Record parts.
    bool leggiEtichette(QDataStream& in, int quante);
    bool leggiMarker(QDataStream& in, int quanti);

    QFont m_font;
    qreal m_trattini = kTrattiniDefault;
    qreal m_distanzaTesto = kDistanzaTestoDefault;
    qreal m_angolo = 0;
    MarkerType m_marker = trattino;
    int m_arrotondamento = kArrNessuno;
};

#endif // CTIPOQUOTEREC_H
