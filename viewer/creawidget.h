#pragma once
#include <QString>
#include <QWidget>

// A child widget of the forms built in code: its object name (the slots bind by it) and
// its fixed geometry.
template <typename W>
W *creaWidget(QWidget *parent, const char *nome, int x, int y, int w, int h)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(nome));
    widget->setGeometry(x, y, w, h);
    return widget;
}
