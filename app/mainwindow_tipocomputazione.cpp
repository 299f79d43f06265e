// The take-off menu: each entry gives every selected element, openings included, the
// take-off kind it names, whatever page the properties panel shows. No undo entry records
// it, so a change marks the document modified.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "scene/scene.h"
#include <QAction>

// All the menu's slots end here, so the rules for skipping elements and marking the document are
// kept in one place. Without a scene nothing happens.
void MainWindow::modificaTipoComputazione(TipoComputazione tipo)
{
    if (!m_scene)
        return;
    bool cambiato = false;
    const QList<CTipiElementi*> selezionati = m_scene->listSelectedItem(true, false);
    for (CTipiElementi* e : selezionati) {
        // Elements already of this kind are skipped, which keeps the flag below honest: with three
        // selected and two already kVolume, choosing kVolume sets one and marks the document;
        // choosing it again sets none.
        if (!e || e->tipoDiComputazione() == tipo)
            continue;
        e->setTipoDiComputazione(tipo);
        cambiato = true;
    }
    // The mark is only ever set here, never cleared, so a choice that changes nothing leaves
    // earlier unsaved changes marked.
    if (cambiato)
        setWindowModified(true);
}

void MainWindow::on_actionIngora_triggered()
{
    // kNiente is stored like any other kind, so choosing it also marks the document when an
    // element had a different one.
    modificaTipoComputazione(kNiente);
}

void MainWindow::on_actionNumero_triggered()
{
    modificaTipoComputazione(kNumero);
}

void MainWindow::on_actionLughezza_triggered()
{
    modificaTipoComputazione(kLunghezza);
}

void MainWindow::on_actionPerimetro_triggered()
{
    modificaTipoComputazione(kPerimetro);
}

void MainWindow::on_actionUna_superficie_triggered()
{
    modificaTipoComputazione(kUnaSuperficie);
}

void MainWindow::on_actionSuperficie_impronta_triggered()
{
    modificaTipoComputazione(kSupImpronta);
}

void MainWindow::on_actionSuperficie_inferiore_triggered()
{
    modificaTipoComputazione(kSupInferiore);
}

// Differs only by its small s from the slot that follows, and the two give different kinds: this
// one kSupSuperiore, the other kDueSuperfici.
void MainWindow::on_actionsuperficie_superiore_triggered()
{
    modificaTipoComputazione(kSupSuperiore);
}

// The entry reads "Due superfici": it gives the kind it names, as its sisters do.
void MainWindow::on_actionSuperficie_superiore_triggered()
{
    modificaTipoComputazione(kDueSuperfici);
}

void MainWindow::on_actionSuperficie_fianchi_triggered()
{
    modificaTipoComputazione(kSuperficiFianchi);
}

void MainWindow::on_actionSuperficie_totale_triggered()
{
    modificaTipoComputazione(kSuperficieTotale);
}

void MainWindow::on_actionVolume_triggered()
{
    modificaTipoComputazione(kVolume);
}

void MainWindow::on_actionContenuto_triggered()
{
    modificaTipoComputazione(kContenuto);
}

// Needs ui already built and is meant for a single call, since connecting again would run each
// slot twice per click.
void MainWindow::collegaTipoComputazione()
{
    connect(ui->actionIngora, &QAction::triggered, this, &MainWindow::on_actionIngora_triggered);
    connect(ui->actionNumero, &QAction::triggered, this, &MainWindow::on_actionNumero_triggered);
    connect(ui->actionLughezza, &QAction::triggered, this, &MainWindow::on_actionLughezza_triggered);
    connect(ui->actionPerimetro, &QAction::triggered, this, &MainWindow::on_actionPerimetro_triggered);
    connect(ui->actionUna_superficie, &QAction::triggered, this, &MainWindow::on_actionUna_superficie_triggered);
    connect(ui->actionSuperficie_impronta, &QAction::triggered, this,
            &MainWindow::on_actionSuperficie_impronta_triggered);
    connect(ui->actionSuperficie_inferiore, &QAction::triggered, this,
            &MainWindow::on_actionSuperficie_inferiore_triggered);
    // This pair and the next differ only in the case of one letter. Crossing them would still
    // compile, and each entry would then give the other's kind, so action and slot must keep the
    // same spelling.
    connect(ui->actionsuperficie_superiore, &QAction::triggered, this,
            &MainWindow::on_actionsuperficie_superiore_triggered);
    connect(ui->actionSuperficie_superiore, &QAction::triggered, this,
            &MainWindow::on_actionSuperficie_superiore_triggered);
    connect(ui->actionSuperficie_fianchi, &QAction::triggered, this,
            &MainWindow::on_actionSuperficie_fianchi_triggered);
    connect(ui->actionSuperficie_totale, &QAction::triggered, this, &MainWindow::on_actionSuperficie_totale_triggered);
    connect(ui->actionVolume, &QAction::triggered, this, &MainWindow::on_actionVolume_triggered);
    connect(ui->actionContenuto, &QAction::triggered, this, &MainWindow::on_actionContenuto_triggered);
}
