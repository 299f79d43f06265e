#include "print/picturegraphicsitem.h"

#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"

#include <QLabel>
#include <QPainter>
#include <QPicture>

namespace {
// The veil over a selected picture and the frame of an aligned one.
const QColor kColoreVelo(100, 100, 100, 40);
const QColor kColoreAllineato(255, 0, 0, 255);
// Width of the alignment frame, in the recording's own units.
constexpr qreal kSpessoreAllineato = 5.0;
}

PictureGraphicsItem::PictureGraphicsItem(QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsItem(parent)
{
}

void PictureGraphicsItem::setPicture(const QPicture& picture)
{
    prepareGeometryChange();
    m_picture = picture;
}

QRectF PictureGraphicsItem::boundingRect() const
{
    return m_picture.isNull() ? QRectF() : QRectF(m_picture.boundingRect());
}

void PictureGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_picture.isNull())
        return;
    const QRectF area = boundingRect();
    MainWindow* win = myDocument();
    // While an output renders, the window's print scale says how much the sheet is enlarged.
    const qreal scalaStampa = win && win->scalaStampa() > 0 ? win->scalaStampa() : 1.0;
    painter->save();
    painter->setTransform(QTransform::fromScale(1.0 / scalaStampa, 1.0 / scalaStampa), true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Playing is not const; a shared copy plays the same recording.
    QPicture(m_picture).play(painter);

    // The floor's axes are drawn only where they cross the recorded area.
    if (m_mostraAssi) {
        painter->setPen(QPen(Qt::green, 0));
        if (area.top() < 0 && area.bottom() > 0)
            painter->drawLine(QPointF(area.left(), 0), QPointF(area.right(), 0));
        if (area.left() < 0 && area.right() > 0)
            painter->drawLine(QPointF(0, area.top()), QPointF(0, area.bottom()));
    }
    if (isSelected()) {
        painter->setPen(QPen(kColoreVelo, 0));
        painter->setBrush(kColoreVelo);
        painter->drawRect(area);
    } else if (m_allineato && !(win && win->m_stoStampando)) {
        painter->setPen(QPen(kColoreAllineato, kSpessoreAllineato));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(area);
    }
    painter->restore();
}

void PictureGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (win && m_layoutPiano) {
        win->pnAtt = m_layoutPiano->indexPiano;
        if (CTipoLucRec* piano = win->currentLayer()) {
            if (win->currentLayerLabel)
                win->currentLayerLabel->setText(piano->getNomeLuc());
        }
        win->aggiornaPiani(true);
    }
    QGraphicsItem::mouseDoubleClickEvent(event);
}
