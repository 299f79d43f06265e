// "Mesh": a triangle surface from the current cloud, saved as OBJ.
#include "mainwindow.h"

#include "dialogparammesh.h"
#include "glwidget.h"
#include "interazione.h"
#include "ricostruzione.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStatusBar>

#include <pcl/PolygonMesh.h>

// Asks, checks, computes and saves in that order, so bad parameters and an empty result are
// reported before a file name is asked for.
void MainWindow::createMesh()
{
    DialogParamMesh dialogo(nullptr);
    if (nubilo::interazione().esegui(dialogo) != QDialog::Accepted)
        return;
    const ParametriMesh parametri = dialogo.parametri();
    const QString errore = parametri.errore();
    if (!errore.isEmpty()) {
        nubilo::interazione().avviso(errore);
        return;
    }
    pcl::PolygonMesh mesh;
    // The reconstruction runs on the calling thread and blocks it. Override cursors stack, so this
    // one needs its matching restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ricostruisciSuperficie(cloud, parametri, mesh);
    QApplication::restoreOverrideCursor();
    // Values that pass errore() can still give no triangle, for instance an edge limit shorter
    // than the distance between the points.
    if (mesh.polygons.empty()) {
        nubilo::interazione().avviso(tr("Nessun triangolo con questi parametri: non c'è niente da salvare."));
        return;
    }
    const QString nome = nubilo::interazione().fileDaSalvare(
        this, QStringLiteral("Save File"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        tr("obj files (*.obj)"));
    // An empty name means no destination was chosen; the mesh is local and is lost on return.
    if (nome.isEmpty()) {
        statusBar()->showMessage(tr("Superficie non salvata"));
        return;
    }
    if (!salvaObj(nome, mesh)) {
        nubilo::interazione().avviso(tr("Impossibile scrivere il file %1").arg(nome));
        return;
    }
    statusBar()->showMessage(tr("Superficie salvata in %1 (%2 triangoli)").arg(nome).arg(mesh.polygons.size()));
}
