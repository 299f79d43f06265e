// The circle and ellipse of the plan. Drawn by the circle tools, inserted by numeric
// input, read from documents, floor files and library objects, made by the drawing
// import. Besides its 2D drawing it may stand for a cylinder or a cone of the 3D view,
// standing on the ellipse from `quota` up to `quota` + `altezza`. It shows measure labels
// (area and perimeter, the two radii), takes the area fills and is the base of the
// sector item.
#ifndef CTIPOELLISSEREC_H
#define CTIPOELLISSEREC_H

#include <QColor>
#include <QGraphicsEllipseItem>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "core/iscrizionelimitimobili.h"
#include "core/ctipielementi.h"
#include "elements/elementoforma.h"
#include "core/globaliunit.h"
#include "elements/campistile.h"
#include "elements/gripriquadro.h"

class CTipoEllisseRec : public ElementoForma<QGraphicsEllipseItem>, public CampiSolido, public GripRiquadro
{
    Q_OBJECT

public:
    static constexpr int kSpessoreDefault = 1;
    // The three labels: the measures and the two radii.
    enum Etichetta { kEtichettaMisure = 0, kEtichettaRaggioX, kEtichettaRaggioY };
    // The pages of the circle panel and the entries of its 3D-kind combo.
    enum PaginaPannello { kPagina2D = 0, kPagina3D = 1 };
    enum VoceTipo3D { kVoceCerchio = 0, kVoceCilindro = 1, kVoceCono = 2 };

    // What the circle page of the properties panel shows: the texts and states of its
    // fields, taken from the ellipse shown.
    struct DatiPannello : elementoForma::DatiPannelloForma {
        CTipoEllisseRec* mostrata = nullptr; // the last selected ellipse, else the default
        int selezionate = 0;
        int pagina = kPagina2D;
        // Emptied for a multiple selection.
        QString raggioX;
        QString raggioY;
        QString quota;
        QString altezza;
        bool collegaRaggi = false;
        bool smussa = false;
        int voceTipo3D = kVoceCerchio;
        int indiceMateriale = 0;
    };

    // The usual constructor: the floor factory, the document reader, the defaults.
    CTipoEllisseRec(QGraphicsItem* parent, MainWindow* win);
    // The circle tools, numeric insertion and the drawing import: no window (the creator
    // sets it), Qt's default pen.
    CTipoEllisseRec(const QRectF& rect, QGraphicsItem* parent);
    CTipoEllisseRec(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent);
    // A copy of `altro`'s geometry, style and solid.
    CTipoEllisseRec(CTipoEllisseRec* altro, QGraphicsItem* parent);
    ~CTipoEllisseRec() override;

    // ---- element operations ---------------------------------------------------------
    int type() const override { return tipoItem(TYPE_CIRCLE); }
    ELEMENTO_FORMA_OPERAZIONI
    ELEMENTO_FORMA_SOLIDO
    QRectF getBox() override { return mapRectToScene(rect()); }

    // ---- snapping (ctipoellisserec_aggancio.cpp) and geometry operations
    // (ctipoellisserec_geometria.cpp) -------------------------------------------------------
    // Intersections: the centre, the outline and the tangents from `pstart` under the
    // pointer. Tracking from a circle's centre: along the line to the start or across it.
    // The trace from `pstart` to a `pend` on the circumference meets the circle. The lines
    // are the outline's in the scene, owned by this element, for the crossings. The centre:
    // a circle's stored one, an ellipse's centroid in the scene.
    ELEMENTO_FORMA_AGGANCIO
    // Equal radii and a transform that neither turns nor stretches it unevenly.
    bool isCerchio() const;
    // One segment on `piano` for each side of the flattened outline, the ellipse staying. A
    // stretch moves it when the cut misses it and stretches its box when the cut crosses
    // it. Growth makes the radii grow by x and y through the scene's radius appliers.
    ELEMENTO_FORMA_MODIFICHE

    // ---- graphics item -----------------------------------------------------------------
    // The bounds of the drawn ellipse, or of its pick band while a grip moves.
    QRectF limitiEllisse() const;
    // The bounds without the band a moving grip widens them by.
    QRectF limitiContorno() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- measures and panel --------------------------------------------------------------
    // Area and perimeter in scene coordinates (the labels refresh them).
    void calcolaAreaPerimetro();
    // The circle page of the properties panel.
    static void fillUserFields(MainWindow* win);
    // What that page shows for the window's current selection; reading it changes no
    // element.
    static DatiPannello datiPannello(MainWindow* win);

    // ---- fields ----------------------------------------------------------------------------
    qreal area() const { return m_area; }
    qreal perimetro() const { return m_perimetro; }
    qreal radius() const { return m_radius; }
    void setRadius1(qreal r) { m_radius = r; }
    qreal radius2() const { return m_radius2; }
    void setRadius2(qreal r) { m_radius2 = r; }
    QPointF center() const { return m_center; }
    void setCenter(QPointF centro) { m_center = centro; }
    bool collegaRaggi() const { return m_collegaRaggi; }
    void setCollegaRaggi(bool collega) { m_collegaRaggi = collega; }
    bool smussa() const { return m_smussa; }
    void setSmussa(bool smussa) { m_smussa = smussa; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool manigliaAllaPressione() const override { return !isSelected(); }
    bool ridisegnoAlRilascio(MainWindow* win) override;
    QRectF limitiDisegno() const override { return limitiEllisse(); }
    QPainterPath percorsoDisegno() const override { return percorsoContorno(); }

    // The outline as a polygon of `parti` points (fills, 3D solids).
    virtual QPolygonF contorno(int parti) const;
    // The default element of this kind in the window (copy and paste of properties).
    virtual CTipoEllisseRec* elementoPredefinito() const;
    // The outline as drawn: the ellipse of rect(), or the pie its start and span angles
    // cut from it.
    QPainterPath percorsoContorno() const;
    // Makes this element a copy of `sorgente` (same kind) through its record in memory,
    // written and read in the current format.
    bool copiaDaRecord(CTipoEllisseRec* sorgente);
    // The grip child with index `indice`, null when there is none.
    RectHandle* gripConIndice(int indice) const;

    qreal m_area = 0;
    qreal m_perimetro = 0;
    qreal m_radius = 0;
    qreal m_radius2 = 0;
    QPointF m_center;

private:
    // Its bounds widen while a grip or an element is dragged: a drag tells it.
    IscrizioneLimitiMobili m_limitiMobili{this};
    // Snapping onto a circle and onto an ellipse's outline; the circle's radius in the scene.
    bool agganciaCerchio(const tipoPOG& opzioni, TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps);
    bool agganciaEllisse(const tipoPOG& opzioni, TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps);
    qreal raggioScena() const;
    // The position of grip `indice` in item coordinates.
    QPointF posizioneGrip(int indice) const;
    // rect() with the side or corner of grip `indice` (1 to 8) moved to `p`, normalised.
    QRectF rettangoloConGrip(int indice, QPointF p) const;
    // The lines the two radius labels stand on, from the centre of rect().
    QLineF lineaRaggio(int etichetta, QPointF da) const;
    // Text, transform and place of a label by its kind; radii measured from `centroRaggi`.
    void impostaEtichetta(LabelGraphics* etichetta, QPointF centroRaggi);

    bool m_collegaRaggi = false;
    bool m_smussa = false;
};

#endif // CTIPOELLISSEREC_H
