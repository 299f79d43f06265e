// The raster image of the plan: scanned drawings, photographs, PDF pages, renders and
// snapshots placed as pictures. The pixel grid is the item's own coordinate system; the
// item transform carries the image's scale (scene centimetres per pixel) and rotation.
// The image shows its size, area and perimeter as labels, four corner grips, and writes
// the whole picture into the document.
#ifndef CTIPOPIXMAPREC_H
#define CTIPOPIXMAPREC_H

#include <QColor>
#include <QGraphicsPixmapItem>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "scene/recthandle.h"

class QDataStream;
class QGraphicsSceneMouseEvent;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;
class MainWindow;
class LabelGraphics;

class CTipoPixmapRec : public CTipiElementi, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    // Documents of this series and below carry no stacking value in the image's record;
    // those of the next one and below neither the colour nor the common block.
    static constexpr int kSerieSenzaZValue = 112;
    static constexpr int kSerieSenzaColore = 118;
    // The measure labels by index: area and perimeter, width, height.
    static constexpr int kEtichettaAreaPerimetro = 0;
    static constexpr int kEtichettaBase = 1;
    static constexpr int kEtichettaAltezza = 2;
    static constexpr int kNumeroEtichette = 3;
    // Corner grips: top-left, top-right, bottom-right, bottom-left.
    static constexpr int kNumeroGrip = 4;
    static constexpr qreal kCentimetriPerPollice = 2.54;
    // The resolution taken for a picture that reports none usable (the import dialogs'
    // own fallback).
    static constexpr qreal kDpiRiserva = 72;

    // A new image from a picture (every command that makes an image).
    CTipoPixmapRec(const QPixmap& pixmap, QGraphicsItem* parent);
    // A copy of a plain pixmap item: flags, offset, picture, position, transform and
    // opacity; the two rectangles stay empty for the caller to set.
    CTipoPixmapRec(QGraphicsPixmapItem* sorgente, QGraphicsItem* parent, MainWindow* win);
    // An empty image for reading (floor factory, groups, paste, the window's default).
    explicit CTipoPixmapRec(QGraphicsItem* parent);
    ~CTipoPixmapRec() override;

    // ---- element operations ---------------------------------------------------------
    int type() const override { return tipoItem(TYPE_IMMAGINI); }
    void removeHandles() override;
    void trasla(qreal dx, qreal dy) override;
    void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ) override;
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;
    void stretch(QLineF linea, qreal arretra, qreal avanza) override;
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void espandiRiduci(QPointF valori) override;
    void creaGrip() override;
    void addLabels() override;
    void updateHandles() override;
    QPointF getCenter() override;
    QRectF getBox() override;
    void updateLabels() override;
    void inserisciTestoMisure() override;
    int totalHandles() override { return kNumeroGrip; }

    // ---- graphics item -----------------------------------------------------------------
    QRectF boundingRect() const override { return m_rettangoloImmagine; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- own operations ------------------------------------------------------------------
    // Scene area and perimeter of the image's footprint.
    void calcolaAreaPerimetro();
    // Moves the reference rectangle so that its centre is the item position.
    void centraRettangoloRiferimento();

    // The image page of the properties panel.
    static void fillUserFields(MainWindow* win);

    // What the image page shows, worked out apart from its widgets.
    struct DatiPannello {
        // Images among the selected items; the page is filled only for exactly one.
        int immaginiSelezionate = 0;
        CTipoPixmapRec* immagine = nullptr;
        // "default" with no image selected, the single-selection word for one, empty
        // (the label is left as it is) for several.
        QString tipoSelezione;
        QString rotazione;
        QString x;
        QString y;
        QString z;
        qreal dial = 0;
        QString angoloRotazione;
        int dialRotazione = 0;
        QString dpiX;
        QString dpiY;
        int trasparenza = 0;
        QString base;
        QString altezza;
        bool collegati = true;
        QString info;
    };
    static DatiPannello datiPannello(MainWindow* win);

    // Scene centimetres per pixel of a picture of `dpi` dots per inch placed at the drawing
    // scale 1:`scalaNaturale`; a resolution of zero or less counts as kDpiRiserva.
    static qreal scalaDaDpi(qreal dpi, qreal scalaNaturale);
    // The resolution in dots per inch at which `scala` centimetres per pixel place a
    // picture at 1:`scalaNaturale`; 0 for a scale of zero.
    static qreal dpiDaScala(qreal scala, qreal scalaNaturale);
    // Whole dots per centimetre of a picture that reports `puntiPerMetro`; a picture below
    // one dot per centimetre (it would have no print size) counts as `dpiRiserva`.
    static qreal puntiPerCentimetro(int puntiPerMetro, qreal dpiRiserva = kDpiRiserva);

    // ---- fields ------------------------------------------------------------------------------
    QRectF rettangoloImmagine() const { return m_rettangoloImmagine; }
    void setRettangoloImmagine(const QRectF& rettangolo);
    QRectF rettangoloRiferimento() const { return m_rettangoloRiferimento; }
    void setRettangoloRiferimento(const QRectF& rettangolo) { m_rettangoloRiferimento = rettangolo; }
    qreal initScalaX() const { return m_initScalaX; }
    void setInitScalaX(qreal scala) { m_initScalaX = scala; }
    qreal initScalaY() const { return m_initScalaY; }
    void setInitScalaY(qreal scala) { m_initScalaY = scala; }
    qreal initAngle() const { return m_initAngle; }
    bool dimensioniCollegate() const { return m_dimensioniCollegate; }
    void setDimensioniCollegate(bool collegate) { m_dimensioniCollegate = collegate; }
    QColor colore() const { return m_colore; }
    void setColore(const QColor& colore) { m_colore = colore; }
    qreal area() const { return m_area; }
    qreal perimetro() const { return m_perimetro; }
    RectHandle* grip(int angolo) const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The image keeps sending geometry changes and draws its picture smoothly.
    void impostaInvarianti();
    // (0, 0, pixel width, pixel height) of the current picture.
    QRectF rettangoloPixmap() const;
    // The footprint's corners in the scene: top-left, top-right, bottom-right, bottom-left.
    QPolygonF angoliScena() const;
    // The corners of the image rectangle in item coordinates, in the same order.
    QPolygonF angoli() const;
    // Factor that keeps a label at one size on screen whatever the zoom and image scale.
    qreal fattoreEtichette() const;
    // The label of `indice` among the children, null when there is none.
    LabelGraphics* etichetta(int indice) const;
    // Text and placement of one label; `conNotifica` moves label 0 with notifications.
    void sistemaEtichetta(LabelGraphics* etichetta, qreal fattore, bool conNotifica);
    QString testoLunghezza(qreal lunghezza) const;
    QString testoArea(qreal area) const;
    // Places the item so that its origin lies at scene point `scena`.
    void posizionaInScena(QPointF scena, bool conNotifica);
    // Window list, selection state and stacking follow a selection that did change.
    void selezioneCambiata(bool selezionato);

    QRectF m_rettangoloImmagine;
    QRectF m_rettangoloRiferimento;
    qreal m_initScalaX = 1.0;
    qreal m_initScalaY = 1.0;
    qreal m_initAngle = 0;
    bool m_dimensioniCollegate = true;
    QColor m_colore = QColor(Qt::black);
    qreal m_area = 0;
    qreal m_perimetro = 0;
    // Set by a press on the image: while the press lasts, moving the image moves the
    // items linked to it.
    bool m_premuto = false;
    QPointF m_puntoPressione;
    QPointF m_posPressione;
    QPointF m_posUltima;
    QPointer<RectHandle> m_grip[kNumeroGrip];
};

#endif // CTIPOPIXMAPREC_H
