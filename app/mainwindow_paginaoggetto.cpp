// The 3D object page's handlers. The sizes, the elevation and the proportion lock go
// through the object commands; the 3D visibility and the material swap change the
// selected objects directly, with no undo entry, and so mark the document modified
// themselves.
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "core/ctipomateriale.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>

namespace {

// An object smaller than this has no size left to scale back from.
constexpr qreal kMisuraMinimaOggetto = 0.01;

bool leggiMisuraOggetto(MainWindow& win, QLineEdit* campo, qreal& valore)
{
    return campopannello::leggi(win.FormatLunghezza(), campo, kMisuraMinimaOggetto, campopannello::kMassimo, valore);
}

} // namespace

void MainWindow::on_lineEditbase_editingFinished()
{
    qreal base = 0;
    if (leggiMisuraOggetto(*this, ui->lineEditbase, base))
        m_scene->UpdateBaseOggetto(base);
}

void MainWindow::on_lineEditalunghezza_editingFinished()
{
    qreal lunghezza = 0;
    if (leggiMisuraOggetto(*this, ui->lineEditalunghezza, lunghezza))
        m_scene->UpdateLunghezzaOggetto(lunghezza);
}

void MainWindow::on_lineEditaltezza_editingFinished()
{
    qreal altezza = 0;
    if (leggiMisuraOggetto(*this, ui->lineEditaltezza, altezza))
        m_scene->UpdateAltezzaOggetto(altezza);
}

void MainWindow::on_CheckBoxCollegatiOggetto_clicked(bool collegati)
{
    m_scene->UpdatCollegatiOggetto(collegati);
}

// Only a changed text acts: leaving the field as the page showed it moves nothing.
void MainWindow::on_lineEditquota_editingFinished()
{
    if (m_statoSelezione == kNessuna)
        return;
    qreal quota = 0;
    if (!campopannello::leggi(FormatLunghezza(), ui->lineEditquota, campopannello::kMinimo, campopannello::kMassimo,
                              quota))
        return;
    // One step to undo, as every other field of the page.
    m_scene->UpdateQuotaOggetto(quota);
}

void MainWindow::on_checkBox_visible_3D_clicked(bool visibile)
{
    bool cambiato = false;
    const QList<CTipiElementi*> selezionati = m_list_currentSelection;
    for (CTipiElementi* elemento : selezionati) {
        auto* oggetto = dynamic_cast<CTipoObjRec*>(elemento);
        if (!oggetto)
            continue;
        oggetto->setVisible3D(visibile);
        if (visibile)
            oggetto->update3D();
        else
            oggetto->removeFrom3D();
        cambiato = true;
    }
    if (!cambiato)
        return;
    usaRenderOneFrame();
    setWindowModified(true);
}

void MainWindow::collegaPaginaOggetto()
{
    connect(ui->lineEditbase, &QLineEdit::editingFinished, this, &MainWindow::on_lineEditbase_editingFinished);
    connect(ui->lineEditalunghezza, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEditalunghezza_editingFinished);
    connect(ui->lineEditaltezza, &QLineEdit::editingFinished, this, &MainWindow::on_lineEditaltezza_editingFinished);
    connect(ui->CheckBoxCollegatiOggetto, &QAbstractButton::clicked, this,
            &MainWindow::on_CheckBoxCollegatiOggetto_clicked);
    connect(ui->lineEditquota, &QLineEdit::editingFinished, this, &MainWindow::on_lineEditquota_editingFinished);
    connect(ui->checkBox_visible_3D, &QAbstractButton::clicked, this, &MainWindow::on_checkBox_visible_3D_clicked);
}
