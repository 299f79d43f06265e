// A floor placed on a print sheet, shown through a recording of its drawing: the
// recording is made once when the sheet is rebuilt and replayed at every repaint, so a
// sheet can hold many floors at different scales cheaply. The item's scale is the
// sheet's pixels per centimetre over the print scale denominator, its position the
// sheet point of the floor's origin.
#ifndef PICTUREGRAPHICSITEM_H
#define PICTUREGRAPHICSITEM_H

#include <QGraphicsItem>
#include <QPicture>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

class TipoLayoutPiano;

class PictureGraphicsItem : public CTipiElementi, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    // Print scale denominator of a new picture (1:100).
    static constexpr qreal kScalaRiferimentoDefault = 100.0;

    explicit PictureGraphicsItem(QGraphicsItem* parent = nullptr);

    int type() const override { return tipoItem(TYPE_PICT); }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The recording shown (null: none). Recordings are implicitly shared: the item and its
    // placement's kept recording may be one.
    const QPicture& picture() const { return m_picture; }
    void setPicture(const QPicture& picture);
    bool mostraAssi() const { return m_mostraAssi; }
    void setMostraAssi(bool mostra) { m_mostraAssi = mostra; }
    qreal scalaRiferimento() const { return m_scalaRiferimento; }
    void setScalaRiferimento(qreal scala) { m_scalaRiferimento = scala; }
    TipoLayoutPiano* layoutPiano() const { return m_layoutPiano; }
    void setLayoutPiano(TipoLayoutPiano* piano) { m_layoutPiano = piano; }
    // The floor's index in the window's floor list; -1 when the floor was not found.
    int indexPiano() const { return m_indexPiano; }
    void setIndexPiano(int indice) { m_indexPiano = indice; }
    // Another picture being dragged lines up with this one.
    bool allineato() const { return m_allineato; }
    void setAllineato(bool allineato) { m_allineato = allineato; }

protected:
    // Makes the picture's floor the active floor of the drawing.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPicture m_picture;
    bool m_mostraAssi = true;
    qreal m_scalaRiferimento = kScalaRiferimentoDefault;
    TipoLayoutPiano* m_layoutPiano = nullptr;
    int m_indexPiano = -1;
    bool m_allineato = false;
};

#endif // PICTUREGRAPHICSITEM_H
