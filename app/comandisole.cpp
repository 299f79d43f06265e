/*
 * Wires two menu actions to modal dialogs built on the stack. Position goes straight to its
 * dialog, while animation first checks the window's selection: with exactly one element selected
 * it must be a directional light, and otherwise the dialog starts with a null light.
 */
#include "app/comandisole.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipolucerec.h"
#include "render/dialogluceanno.h"
#include "render/dialogposizionesole.h"

#include <QAction>
#include <QCoreApplication>

void comandiSole::posizioneSole(MainWindow* win)
{
    DialogPosizioneSole dialogo(win);
    dialogo.exec();
}

void comandiSole::animazioneSole(MainWindow* win)
{
    const QList<CTipiElementi*>& selezione = win->m_list_currentSelection;
    CTipoLuceRec* sole = nullptr;
    // With nothing or several selected the dialog makes its own sun.
    if (selezione.size() == 1) {
        QGraphicsItem* item = selezione.first()->graphicsItem();
        // The type test has to come before the static_cast below, which checks nothing itself.
        if (!eDiTipo(item, TYPE_LIGHT)) {
            utility::alertMessage(QCoreApplication::translate("MainWindow", "Seleziona una luce direzionale"));
            return;
        }
        sole = static_cast<CTipoLuceRec*>(item);
        if (sole->lightType() != kDirectionLight) {
            utility::alertMessage(QCoreApplication::translate(
                "MainWindow", "La luce non è direzionale. Seleziona una luce direzionale"));
            return;
        }
    }
    DialogLuceAnno dialogo(sole, win);
    dialogo.initDialog();
    dialogo.exec();
}

void comandiSole::collega(MainWindow* win)
{
    if (!win || !win->ui)
        return;
    // The window is also the connection's context, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(win->ui->actionGenera_luce_solare, &QAction::triggered, win, [win] { posizioneSole(win); });
    QObject::connect(win->ui->actionAnimazione_sole, &QAction::triggered, win, [win] { animazioneSole(win); });
}
