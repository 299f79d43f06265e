#include "scene/graphicsview.h"

#include <QMouseEvent>

GraphicsView::GraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
}

GraphicsView::~GraphicsView()
{
    delete m_pressEvent;
}
