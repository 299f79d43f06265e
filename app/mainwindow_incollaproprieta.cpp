// Copy and paste of properties: one selected element gives its properties to the
// default element of its kind; the paste hands them on to the selected elements of
// that kind, as one undo entry.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "commands/incollaproprieta.h"
#include "core/ctipielementi.h"
#include "core/utilitytavem.h"
#include "scene/scene.h"

#include <QAction>
#include <QUndoStack>

void MainWindow::on_actionCopia_propriet_triggered()
{
    const QList<CTipiElementi*> selezionati =
        m_scene ? m_scene->listSelectedItem(true, false) : QList<CTipiElementi*>();
    if (selezionati.isEmpty()) {
        utility::alertMessage(tr("Non c'è un elemento valido selezionato"));
        return;
    }
    if (selezionati.size() > 1) {
        utility::alertMessage(tr("Deve esserci un solo elemento selezionato"));
        return;
    }
    selezionati.first()->copiaProprieta();
}

void MainWindow::on_actionIncolla_propriet_triggered()
{
    QList<CTipiElementi*> validi;
    if (m_scene && m_tipoCopiaProprieta != 0) {
        const QList<CTipiElementi*> selezionati = m_scene->listSelectedItem(true, false);
        for (CTipiElementi* elemento : selezionati) {
            if (elemento->type() == m_tipoCopiaProprieta)
                validi.append(elemento);
        }
    }
    if (validi.isEmpty()) {
        utility::alertMessage(tr("Non ci sono elementi selezionati validi"));
        return;
    }
    // The command records the elements as they are, then they take the properties.
    undoStack->push(new IncollaProprieta(validi, this));
    for (CTipiElementi* elemento : std::as_const(validi))
        elemento->incollaProprieta();
}

void MainWindow::collegaIncollaProprieta()
{
    connect(ui->actionCopia_propriet, &QAction::triggered, this, &MainWindow::on_actionCopia_propriet_triggered);
    connect(ui->actionIncolla_propriet, &QAction::triggered, this, &MainWindow::on_actionIncolla_propriet_triggered);
}
