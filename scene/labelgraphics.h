// The measure label: a small text that an element shows as its child (lengths, areas,
// names, the texts of a dimension, the sizes of an opening). Labels are drawn only when
// they inform, take part in the selection only under dimensions and openings, and are
// written as the text's record followed by their index.
#ifndef LABELGRAPHICS_H
#define LABELGRAPHICS_H

#include "core/globaliunit.h"
#include "elements/ctipotxtrec.h"

// No Q_OBJECT, for the reason given at CTipoTxtRec.
class LabelGraphics : public CTipoTxtRec
{
public:
    static const QColor kColoreTesto;
    static const QColor kColoreSfondoInformativo;

    // A new empty label under `parent`; the creator sets the owner window.
    explicit LabelGraphics(QGraphicsItem* parent);
    // A copy of `sorgente` under `parent` (elements cloning themselves use it).
    LabelGraphics(LabelGraphics* sorgente, QGraphicsItem* parent);
    ~LabelGraphics() override;

    int type() const override { return tipoItem(TYPE_LABEL); }
    void trasla(qreal dx, qreal dy) override { CTipoTxtRec::trasla(dx, dy); }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    QRectF getBox() override { return mapRectToScene(boundingRect()); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Which label of its parent this is: 0 the general information, 1 to n the others.
    int index() const { return indexParent; }
    void setIndex(int indice) { indexParent = indice; }

protected:
    // An opening's label writes its plain lines as a light label does, whether or not a
    // press on it (which makes it editable text) has built it a text document: its
    // reader keeps only the plain text, and the record must not change with no edit.
    QString htmlDelRecord() const override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The labels' own font, made once: every label starts with it.
    static const QFont& carattereEtichette();
    // Labels of dimensions and openings are edited and selected as texts.
    bool parentModificabile() const;
    // Whether a label of an ordinary element informs now (its element traced or
    // selected, no mixed selection, not recording a picture, the option on).
    bool informa() const;
    // A label lets clicks through to its element unless it belongs to a dimension.
    void aggiornaPulsantiMouse();

    int indexParent = 0;
};

#endif // LABELGRAPHICS_H
