// The 3D display switches of the imported-drawing and cloud pages. The cloud section's
// point filter is not part of this version: its switches say so and leave the clouds as
// they are.
#include "app/mainwindow.h"

#include "core/globaliunit.h"
#include "core/nondisponibile.h"
#include "scene/dxfgraphicsitem.h"

#include <QWindow>

void MainWindow::on_checkBox_DXF_3D_Visibility_stateChanged(int stato)
{
    bool cambiato = false;
    const QList<CTipiElementi*> selezione = m_list_currentSelection;
    for (CTipiElementi* elemento : selezione) {
        auto* disegno = dynamic_cast<DXFGraphicsItem*>(elemento);
        if (!disegno)
            continue;
        disegno->setVisibility3D(stato != Qt::Unchecked);
        if (disegno->visibility3D())
            disegno->update3D();
        else
            disegno->removeFrom3D();
        cambiato = true;
    }
    if (cambiato && m_mainOgre3D)
        m_mainOgre3D->requestUpdate();
}

void MainWindow::on_checkBox_3dView_clicked(bool)
{
    nonDisponibile::comando(tr("Mostra i punti sopra il piano di sezione"));
}

void MainWindow::on_checkBox_3dView_sotto_clicked(bool)
{
    nonDisponibile::comando(tr("Mostra i punti sotto il piano di sezione"));
}
