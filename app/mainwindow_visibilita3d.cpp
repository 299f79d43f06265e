// The 3D display switches of the imported-drawing and cloud pages. Neither the imported
// drawing's 3D model nor the cloud section's point filter is part of this version: each
// switch says so and leaves the elements as they are.
#include "app/mainwindow.h"

#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/nondisponibile.h"

#include <algorithm>

void MainWindow::on_checkBox_DXF_3D_Visibility_stateChanged(int)
{
    // With no imported drawing selected there is nothing to switch, as with one.
    const int tipo = tipoItem(TYPE_DXFGRAPHICITEM);
    const bool disegni = std::any_of(m_list_currentSelection.cbegin(), m_list_currentSelection.cend(),
                                     [tipo](const CTipiElementi* e) { return e && e->type() == tipo; });
    if (disegni)
        nonDisponibile::comando(tr("Abilita la visualizzazione nella vista 3d"));
}

void MainWindow::on_checkBox_3dView_clicked(bool)
{
    nonDisponibile::comando(tr("Mostra i punti sopra il piano di sezione"));
}

void MainWindow::on_checkBox_3dView_sotto_clicked(bool)
{
    nonDisponibile::comando(tr("Mostra i punti sotto il piano di sezione"));
}
