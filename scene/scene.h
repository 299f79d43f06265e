// The 2D drawing surface: every floor is a top-level item and every element a child of
// its floor. The scene also holds the state the drawing tools share (current tool, the
// element each tool is drawing, mouse points, the mouse axes, stacking counters).
// Scenes built without a main window are scratch scenes for rendering items.
#ifndef SCENE_H
#define SCENE_H

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>

#include "core/globaliunit.h"

class QTimer;
class QGraphicsLineItem;
class QGraphicsRectItem;
class MainWindow;
class CTipiElementi;
class CTipoSegRec;
class CTipoMurRec;
class CTipoAperturaRec;
class CTipoQuoteRec;
class CTipoEllisseRec;
class MyArcGraphicItem;
class CTipoTxtRec;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoArcoRec;
class CTipoSolSpezRec;

// The measuring tool's label: text on a light-yellow box.
class TextWithBackground : public QGraphicsTextItem
{
public:
    using QGraphicsTextItem::QGraphicsTextItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    static const QColor kColoreSfondo;
};

class Scene : public QGraphicsScene
{
public:
    enum ScrollDirection { noScroll = 0, leftScroll, upScroll, rightScroll, bottomScroll };

    // Step by which each new element is stacked above the previous one.
    static constexpr qreal kPassoZValue = 0.1;
    // The stacking counter is renumbered before it nears the z value above which the
    // selection rule considers an element lifted (kZValueInAltoCfr).
    static constexpr qreal kZValueRinumerazione = kZValueInAltoCfr / 2;

    explicit Scene(MainWindow* parent = nullptr);
    ~Scene() override;

    MainWindow* mainWin() const { return m_mainWin; }
    QTimer* timer() const { return m_timer; }
    ScrollDirection isScrolling() const { return m_isScrolling; }
    TextWithBackground* label_Measure() const { return m_label_Measure; }
    QGraphicsLineItem* getAxisMouseX() const { return m_axisX; }
    QGraphicsLineItem* getAxisMouseY() const { return m_axisY; }
    CTipoMurRec* getMurToDraw() const { return murToDraw; }
    void setMurToDraw(CTipoMurRec* muro) { murToDraw = muro; }
    CTipoSolSpezRec* getPolyToDraw() const { return polyToDraw; }
    void setPolyToDraw(CTipoSolSpezRec* poly) { polyToDraw = poly; }
    CTipoArcoRec* getArcPathToDraw() const { return arcPathToDraw; }
    void setArcPathToDraw(CTipoArcoRec* arco) { arcPathToDraw = arco; }
    void setAperToDraw(CTipoAperturaRec* apertura) { aperToDraw = apertura; }
    CTipoSegRec* getSegToDraw() const { return segToDraw; }
    void setSegToDraw(CTipoSegRec* seg) { segToDraw = seg; }
    bool faseTracRect() const { return m_faseTracRect; }
    bool faseTrackRect() const { return m_faseTracRect; }
    void setFaseTracRect(bool fase) { m_faseTracRect = fase; }
    void setFaseInserimento(bool fase) { m_faseInserimento = fase; }
    void setTipoCurve(int tipo) { m_tipoCurve = tipo; }

    TipoScena type() const { return m_tipoScena; }
    void setType(TipoScena tipo) { m_tipoScena = tipo; }
    ArcType tipoArco() const { return mtipoArco; }
    void setTipoArco(ArcType tipo) { mtipoArco = tipo; }
    bool undoEndMuoviElementi() const { return m_undoEndMuoviElementi; }
    void setUndoMuoviElementi(bool aperta) { m_undoEndMuoviElementi = aperta; }
    QPointF previousPoint() const { return mpreviousPoint; }
    void setPreviousPoint(QPointF p) { mpreviousPoint = p; }
    int tipoRettangolo() const { return m_tipoRettangolo; }
    void setTipoRettangolo(int tipo) { m_tipoRettangolo = tipo; }
    int tipoScale() const { return m_tipoScale; }
    void setTipoScale(int tipo) { m_tipoScale = tipo; }
    QPointF origPoint() const { return morigPoint; }
    QPointF currentPos() const { return mcurrentPos; }
    void setCurrentPos(QPointF p) { mcurrentPos = p; }
    qreal currentZeta() const { return mzcorrente; }
    void setCurrentZeta(qreal z) { mzcorrente = z; }
    qreal zValueMinimo() const { return mzValueMinimo; }
    qreal zValueMassimo() const { return mzValueMassimo; }
    void setzValueMinimo(qreal z) { mzValueMinimo = z; }
    void setzValueMassimo(qreal z) { mzValueMassimo = z; }
    QLineF selectedLine() const { return mSelectedLine; }
    void setSelectedLine(QLineF linea) { mSelectedLine = linea; }
    void clear_list_originWallSelection() { m_list_originWallSelection.clear(); }

    // The stacking value of the next element: the counter grows by kPassoZValue. When it
    // passes kZValueRinumerazione the elements of every floor are renumbered first,
    // keeping their order, so the counter never reaches the selection-lift threshold.
    qreal prossimoZValue();
    // Renumbers the stacking values of the floors' elements 0.1, 0.2, ... in their
    // current order (a lifted element keeps its lift); resets both counters.
    void rinumeraZValue();

    void setAxesXY(const qreal lineX, const qreal lineY);
    void setAngleMouseAxes(qreal angle);
    void setMeasureScale(float sc);

    // Tool state shared by the drawing tools.
    bool mouseDoubleCLicked = false;
    Mode sceneMode = kDrawLine;
    Mode previousMode = kNoMode;
    QRectF m_rectSel;
    bool m_editingText = false;
    bool m_shiftPressed = false;
    QPointF morigPoint;
    QPointF mcurrentPos;
    QPointF mclickedPoint;
    CTipoSegRec* segToDraw = nullptr;
    CTipoMurRec* murToDraw = nullptr;
    CTipoAperturaRec* aperToDraw = nullptr;
    CTipoQuoteRec* dimensionToDraw = nullptr;
    CTipoEllisseRec* circleToDraw = nullptr;
    MyArcGraphicItem* arcToDraw = nullptr;
    CTipoTxtRec* textToDraw = nullptr;
    CTipoRetRec* rectToDraw = nullptr;
    CTipoScalaRec* stairToDraw = nullptr;
    CTipoArcoRec* arcPathToDraw = nullptr;
    CTipoSolSpezRec* polyToDraw = nullptr;
    TextWithBackground* m_label_Measure = nullptr;
    bool m_faseInserimento = false;
    bool m_faseTracRect = false;
    QGraphicsLineItem* lineToDraw = nullptr;
    QGraphicsItem* itemFromSnap = nullptr;
    QGraphicsItem* itemClick = nullptr;
    QPointF mpreviousPoint;
    QPointF firstClick;
    TipoSelezione m_tipoSel = kNulla;
    TipoScena m_tipoScena = kDrawing;
    int m_tipoCurve = kcurvecentroraggio;
    int m_tipoRettangolo = kRettangoloDiagonale;
    int m_tipoScale = kScaleDiagonale;
    ArcType mtipoArco = arco;
    qreal mzValueMinimo = 0;
    qreal mzValueMassimo = 0;
    qreal mzcorrente = 0;
    QLineF mSelectedLine;
    QGraphicsRectItem* m_zoomRectItem = nullptr;
    QList<CTipoMurRec*> m_list_originWallSelection;
    QList<CTipiElementi*> m_currentList;
    bool m_undoEndMuoviElementi = false;
    bool undoAlradyDone = false;
    QList<CTipiElementi*> m_foro_currentSelection;
    bool m_MiddleButtonPressed = false;
    qint64 m_firstClickTime = 0;
    bool m_movimentoMinimo = false;
    QPointF polygonLastPoint;
    qreal salvaLunghezzaMinima = 0;

private:
    void createAxes();

    QTimer* m_timer = nullptr;
    ScrollDirection m_isScrolling = noScroll;
    MainWindow* m_mainWin = nullptr;
    QGraphicsLineItem* m_axisX = nullptr;
    QGraphicsLineItem* m_axisY = nullptr;
};

#endif // SCENE_H
