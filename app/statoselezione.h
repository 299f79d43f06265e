// What is selected and how: the classification of the selection and its elements in
// order, the grips selected, the items moving together, the kinds of window selection,
// and the form's widgets that the scene's selection feedback writes. The window
// inherits it.
#ifndef STATOSELEZIONE_H
#define STATOSELEZIONE_H

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"

class CTipiElementi;
class QGraphicsItem;
class QGroupBox;
class QLineEdit;
class QTimer;
class QToolButton;
class QWidget;

struct StatoSelezione
{
    // Words of the selection texts.
    const QString stSingolo = QCoreApplication::translate("MainWindow", "singolo");
    const QString stSingola = QCoreApplication::translate("MainWindow", "singola");
    const QString stSelezione = QCoreApplication::translate("MainWindow", "selezione");

    // The classification of the selection, and the selected elements in order.
    TipoSelezioneMultipla m_statoSelezione = kNessuna;
    QList<CTipiElementi*> m_list_currentSelection;
    QGraphicsItem* elementoMarchiato = nullptr;
    int numeroHandleSelezionati = 0;
    // Grips are drawn as selected only while fewer than this many are selected.
    int maxHandleSelezionati = 1000;
    bool selezioneSenzaClick = false;
    QColor m_selectionColor = QColor(100, 100, 100, 50);
    bool m_selezione3d = false;
    bool m_selezioneInclusi = false;
    bool m_selezioneIntersecati = false;

    // The items taking part in the current move together (posizioniIniziali to
    // restoreMove); guarded, since an item may be freed while a restore is pending.
    QList<ItemGuardato> listaSelezionata;
    bool m_isMovingTogether = false;
    // Runs restoreMove after a release; a press stops it (mainwindow_muoviassieme.cpp).
    QTimer* m_timerRestoreMove = nullptr;

    // Widgets of the form that the scene's selection feedback writes: the lock group and
    // its buttons, the point fields and the fill preview. Each stays null until the form
    // creates it; every writer checks.
    struct WidgetSelezione {
        QGroupBox* groupBox_lockUnlock = nullptr;
        QToolButton* toolButton_lock = nullptr;
        QToolButton* toolButton_unlock = nullptr;
        QLineEdit* xassolute = nullptr;
        QLineEdit* yassolute = nullptr;
        QLineEdit* angolo = nullptr;
        QLineEdit* lunghezza = nullptr;
        QLineEdit* dx = nullptr;
        QLineEdit* dy = nullptr;
        QWidget* fillAree = nullptr;
    };
    WidgetSelezione widgetSelezione;
};

#endif // STATOSELEZIONE_H
