// The text of the plan: a rich-text item typed in place, with font, colour, rotation,
// an optional filled background and an optional fixed rectangle the text wraps in
// (rectangle mode). It is also the base of the measure labels, so its record, copy and
// move are theirs too.
#ifndef CTIPOTXTREC_H
#define CTIPOTXTREC_H

#include <QColor>
#include <QGraphicsTextItem>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextCursor>

#include <memory>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

class QDataStream;
class QFocusEvent;
class QGraphicsSceneMouseEvent;
class QGraphicsSceneContextMenuEvent;
class QPainter;
class QStyleOptionGraphicsItem;
class QTextDocument;
class QWidget;
class MainWindow;

// Both bases are QObjects, which the meta-object system cannot join in one class: the
// text has no signals, slots or properties of its own and so no Q_OBJECT.
class CTipoTxtRec : public QGraphicsTextItem, public CTipiElementi
{
public:
    // Documents of this series and below end the text's own fields without the second
    // opacity.
    static constexpr int kSerieSenzaOpacitaFinale = 111;

    CTipoTxtRec(const QString& testo, QGraphicsItem* parent);
    CTipoTxtRec(QGraphicsItem* parent, MainWindow* win);
    // A new text made from `altro`'s look (the text tool copies the default text);
    // base attributes and the window are not copied.
    CTipoTxtRec(CTipoTxtRec* altro, QGraphicsItem* parent);
    ~CTipoTxtRec() override;
    // A plain text without a document until it needs one (editing, rich text, wrapping):
    // what an import makes by the tens of thousands.
    static CTipoTxtRec* testoPiano(const QString& testo, QGraphicsItem* parent, MainWindow* win);
    // A text about to read its record: light until the record asks for a document.
    static CTipoTxtRec* daLeggere(QGraphicsItem* parent);

    // ---- element operations ---------------------------------------------------------
    int type() const override { return tipoItem(TYPE_TEXT); }
    void trasla(qreal dx, qreal dy) override;
    void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ) override;
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;
    void stretch(QLineF linea, qreal arretra, qreal avanza) override;
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void changeParentItem(QGraphicsItem* nuovoParent) override { setParentItem(nuovoParent); }
    void creaGrip() override;
    void updateHandles() override;
    void setColorItem(QColor colore) override { setDefaultTextColor(colore); }
    QColor getColorItem() override { return defaultTextColor(); }
    void handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip) override;
    QRectF getBox() override;
    void aggiornaPos() override;
    void copiaProprieta() override;
    void incollaProprieta() override;

    // ---- graphics item -----------------------------------------------------------------
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& punto) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Drops the rich formatting: the plain text is set again on an emptied document.
    void annullaHtml();

    // ---- text content ------------------------------------------------------------------
    // These stand in front of the text item's own members of the same names. A light
    // text (the measure labels) keeps plain text, font and colour itself and draws them
    // without a text document; it builds its document only when something needs one
    // (editing, a cursor, a wrapping width, the document itself).
    QString toPlainText() const;
    void setPlainText(const QString& testo);
    // A light text keeps only the plain text of the HTML it is given.
    QString toHtml() const;
    // The HTML a light text of plain lines writes for `testo`.
    static QString htmlTestoPiano(const QString& testo);
    void setHtml(const QString& html);
    QFont font() const;
    void setFont(const QFont& carattere);
    QColor defaultTextColor() const;
    void setDefaultTextColor(const QColor& colore);
    Qt::TextInteractionFlags textInteractionFlags() const;
    void setTextInteractionFlags(Qt::TextInteractionFlags interazione);
    qreal textWidth() const;
    void setTextWidth(qreal larghezza);
    QTextDocument* document() const;
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor& cursore);
    qreal margineDocumento() const;
    void setMargineDocumento(qreal margine);
    // Whether the text still has no document of its own.
    bool leggero() const { return m_leggero != nullptr; }
    // Gives a light text its document, with everything it held; nothing for the others.
    void materializza();

    // The text page of the properties panel.
    static void fillUserFields(MainWindow* win);
    // The text the panel shows: the last selected text, else the window's default text;
    // `conteggio` receives the number of selected texts.
    static CTipoTxtRec* sorgentePannello(MainWindow* win, int& conteggio);

    QColor areaColor() const { return m_areaColor; }
    void setAreaColor(const QColor& colore) { m_areaColor = colore; }
    bool background() const { return m_background; }
    void setBackground(bool sfondo) { m_background = sfondo; }
    QRectF rectDraw() const { return m_rectDraw; }
    // In rectangle mode the rectangle is the text's bounds.
    void setRectDraw(const QRectF& rettangolo)
    {
        prepareGeometryChange();
        m_rectDraw = rettangolo;
    }
    void setDimFix(bool fisso)
    {
        prepareGeometryChange();
        m_dimFix = fisso;
    }
    bool drawingRect() const { return m_drawingRect; }
    void setDrawingRect(bool disegna) { m_drawingRect = disegna; }

    // Rectangle mode: the text wraps in rectDraw, which bounds it and carries four grips.
    // Changed through setDimFix on a text in a scene: the bounds follow it.
    bool m_dimFix = false;

protected:
    // The HTML the record carries: the text's own.
    virtual QString htmlDelRecord() const { return toHtml(); }
    // A light text with no document: the measure labels make themselves so.
    struct Leggero {};
    CTipoTxtRec(QGraphicsItem* parent, MainWindow* win, Leggero);
    // Takes `altro`'s look and text (the copies made by the text tool and by labels).
    void copiaAspetto(CTipoTxtRec* altro);
    // The text itself, from the document or, for a light text, from its own layout.
    void dipingiContenuto(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget);

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // The text item's own handling of the mouse, keys, focus and drops works on its
    // document: a light text builds it first.
    bool sceneEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    // The text's own painting (background, text, print and debug frames), which labels
    // reuse after their own decoration.
    void dipingiTesto(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget);

private:
    struct StatoLeggero;
    // What follows a turn or a mirror through the temporary group: no typing, grips and
    // labels where the text now is.
    void dopoGruppo();
    // A light text takes a record's HTML when it is one plain line as a document in
    // `carattere` writes it; false, and nothing changed, for any other.
    bool restaLeggeroDopoLettura(const QString& html, const QFont& carattere);
    // The selection outline the text item draws around its document's bounds.
    void contornoComeDocumento(QPainter* painter, const QStyleOptionGraphicsItem* option) const;
    // Puts the safe document in place before any text is set.
    void preparaDocumento();
    // The bounds of a light text's plain lines, as its document would lay them out.
    QRectF rettangoloLeggero() const;
    void testoLeggeroCambiato();
    void dipingiTestoLeggero(QPainter* painter) const;
    // The bounds before the small-font magnification below.
    QRectF rettangoloBase() const;
    // A font below one point is drawn as if the item were scaled to that point size;
    // this is the factor relative to the item's own scale (1 when none applies).
    qreal fattoreScalaCarattere() const;
    // Takes the point size of the document's font after the font was set.
    void ricordaPuntiDocumento();

    // Move tracking: set while the user drags the text, so that only a mouse move (not a
    // programmatic one) carries the items linked to it.
    bool m_premuto = false;
    QColor m_areaColor = QColor(Qt::white);
    // While the text is edited in place it shows in the editing colour; its own colour,
    // the one written, copied and set from the panel, waits here until the focus leaves.
    QColor m_coloreSalvato;
    bool m_inModifica = false;
    bool m_background = false;
    QRectF m_rectDraw;
    bool m_drawingRect = false;
    QPointF m_posPressione;
    QPointF m_posIniziale;
    QPointF m_posCorrente;
    std::unique_ptr<StatoLeggero> m_leggero;
    // The point size of the document's font, which only setFont and the making of the
    // document change: the bounds need it at every repaint, and reading it from the
    // document reaches two more objects per text.
    qreal m_puntiDocumento = -1;
};

#endif // CTIPOTXTREC_H
