// Selects elements as a user's clicks would leave the window: the scene's selection, the
// window's classification of it and its list of selected elements.
#ifndef SELEZIONEPROVA_H
#define SELEZIONEPROVA_H

#include "app/mainwindow.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QList>
#include <QScopedValueRollback>

inline void selezionaElementi(MainWindow& win, const QList<QGraphicsItem*>& items)
{
    QScopedValueRollback<bool> tutti(win.selezionaTutto, true);
    win.getScene()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    win.m_statoSelezione = win.verificaSelezione(false);
    win.m_list_currentSelection = win.getScene()->listSelectedItem(true, false);
}

#endif // SELEZIONEPROVA_H
