/*
 * Draws the borrowed recording afresh at each paint, so whoever passed the pointer must keep it
 * alive or replace it before freeing it.
 */
#include "print/widgetpicture.h"

#include <QPainter>
#include <QPicture>

WidgetPicture::WidgetPicture(QWidget* parent)
    : QWidget(parent)
{
}

void WidgetPicture::setPicture(QPicture* picture)
{
    m_picture = picture;
    update();
}

void WidgetPicture::paintEvent(QPaintEvent*)
{
    if (!m_picture)
        return;
    QPainter pittore(this);
    pittore.scale(kScalaRiproduzione, kScalaRiproduzione);
    pittore.drawPicture(0, 0, *m_picture);
}
