// The 3D display switch of the imported-drawing page.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/globaliunit.h"
#include "scene/dxfgraphicsitem.h"

#include <QCheckBox>
#include <QWindow>

// Applies the check box to the selected imported drawings only; other selected elements are
// skipped.
void MainWindow::on_checkBox_DXF_3D_Visibility_stateChanged(int stato)
{
    bool cambiato = false;
    // A copy is walked, so the loop stays valid if a call below changes the selection.
    const QList<CTipiElementi*> selezione = m_list_currentSelection;
    for (CTipiElementi* elemento : selezione) {
        auto* disegno = dynamic_cast<DXFGraphicsItem*>(elemento);
        if (!disegno)
            continue;
        // A partially checked box counts as on.
        disegno->setVisibility3D(stato != Qt::Unchecked);
        if (disegno->visibility3D())
            disegno->update3D();
        else
            disegno->removeFrom3D();
        cambiato = true;
    }
    // One frame serves the whole selection, and none is asked without a drawing.
    if (cambiato)
        chiediFotogramma3D();
}

void MainWindow::collegaVisibilita3d()
{
    connect(ui->checkBox_DXF_3D_Visibility, &QCheckBox::stateChanged, this,
            &MainWindow::on_checkBox_DXF_3D_Visibility_stateChanged);
}
