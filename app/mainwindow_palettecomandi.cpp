// The buttons of the function pages: the align and stretch tools, the subdivision, the
// bucket's cursor, the join of lines and polylines and the cloud and object buttons, most
// of them the palette's way to a menu command.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "app/strumentinuvola.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QAction>
#include <QInputDialog>
#include <QList>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>
#include <QtGlobal>

namespace {

// The range the subdivision's dialog offers.
constexpr int kPorzioniMinime = 1;
constexpr int kPorzioniMassime = 100;

} // namespace

// Both stretch buttons start the stretch of the current floor.
void MainWindow::on_toolButton_stiramento_clicked()
{
    on_actionStira_Piano_Attivo_triggered();
}

void MainWindow::on_toolButton_stiramento_2_clicked()
{
    on_actionStira_Piano_Attivo_triggered();
}

void MainWindow::on_toolButton_allinea_su_segmento_clicked()
{
    on_actionAdegua_segmenti_su_allineamento_triggered();
}

void MainWindow::on_actionAdegua_segmenti_su_allineamento_triggered()
{
    if (!m_scene)
        return;
    // The tool snaps to axes while it runs; the user's setting comes back afterwards.
    salvaAggancioAsse = gPOG.aggancioAsse;
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->sceneMode = kSetTrim;
    m_scene->setTrimCursor();
    gPOG.aggancioAsse = true;
    m_scene->saveCurrentSelection();
}

void MainWindow::suddividiSelezione(bool puntiAggancio)
{
    if (!m_scene)
        return;
    const QList<CTipiElementi*> elementi = m_scene->listSelectedItem(true);
    if (elementi.isEmpty())
        return;
    QInputDialog dialogo(this);
    dialogo.setWindowTitle(tr("Inserimento dati"));
    dialogo.setLabelText(tr("Numero porzioni:"));
    dialogo.setInputMode(QInputDialog::IntInput);
    dialogo.setIntRange(kPorzioniMinime, kPorzioniMassime);
    dialogo.setIntStep(1);
    dialogo.setIntValue(gPOF.numPorzioni);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The elements read the number from here.
    gPOF.numPorzioni = dialogo.intValue();
    qCDebug(logApp) << "portions:" << gPOF.numPorzioni;
    const MacroAnnullabile macro(undoStack, puntiAggancio ? tr("Genera punti aggancio") : tr("Suddivisione in porzioni"));
    for (CTipiElementi* elemento : elementi)
        elemento->suddividiInPorzioni(puntiAggancio);
}

void MainWindow::on_toolButton_spezzoni_ptAgg_clicked()
{
    suddividiSelezione(true);
}

void MainWindow::on_toolButton_suddividi_porzioni_clicked()
{
    suddividiSelezione(false);
}

void MainWindow::on_toolButton_secchiello_clicked()
{
    // The tool as its menu's entry chooses it (the click triggers that entry too, once the
    // start has given the button its menu), with the bucket's cursor.
    on_toolButton_secchiello_triggered(ui->actionEsegui_Secchiello);
    if (m_scene)
        m_scene->setSecchielloCursor();
}

// "Congiungi linee e spezzate" is the palette's way to the menu's join of segments and
// polylines.
void MainWindow::on_toolButton_unisciinpoligono_clicked()
{
    on_actionCongiungi_segmenti_e_spezzate_triggered();
}

void MainWindow::on_toolButton_deletecloudpoints_clicked()
{
    strumentiNuvola::gestionePunti(*this);
}

// The cloud page's image button does the same.
void MainWindow::on_toolButton_deletecloudpoints_2_clicked()
{
    on_actionImmagine_da_Cloud_triggered();
}

void MainWindow::on_pushButton_raggruppa_oggetto_clicked()
{
    on_actionRaggruppa_in_oggetto_triggered();
}

void MainWindow::on_pushButton_separa_oggetto_clicked()
{
    on_actionSepara_oggetto_triggered();
}

void MainWindow::collegaPaletteComandi()
{
    connect(ui->toolButton_stiramento, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_stiramento_clicked);
    connect(ui->toolButton_allinea_su_segmento, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_allinea_su_segmento_clicked);
    connect(ui->actionAdegua_segmenti_su_allineamento, &QAction::triggered, this,
            &MainWindow::on_actionAdegua_segmenti_su_allineamento_triggered);
    connect(ui->toolButton_spezzoni_ptAgg, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_spezzoni_ptAgg_clicked);
    connect(ui->toolButton_suddividi_porzioni, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_suddividi_porzioni_clicked);
    connect(ui->toolButton_secchiello, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_secchiello_clicked);
    connect(ui->toolButton_unisciinpoligono, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_unisciinpoligono_clicked);
    connect(ui->toolButton_deletecloudpoints, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_deletecloudpoints_clicked);
    connect(ui->toolButton_deletecloudpoints_2, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_deletecloudpoints_2_clicked);
    connect(ui->pushButton_raggruppa_oggetto, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_raggruppa_oggetto_clicked);
    connect(ui->pushButton_separa_oggetto, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_separa_oggetto_clicked);
    connect(ui->toolButton_stiramento_2, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_stiramento_2_clicked);
}
