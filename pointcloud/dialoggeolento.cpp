/*
 * Runs an external program that leaves pictures in a folder, lists them, and turns the chosen one
 * into a selected drawing element. The list widget and mfiles are matched by row, so filling and
 * deleting hand both to the same helper. The running flag goes to the helper that starts the
 * program, and blocks closing and a second start. OK and double click both end in posaCorrente,
 * but OK comes when the dialog is already closed, while a double click closes it after a picture
 * was placed.
 */
#include "pointcloud/dialoggeolento.h"
#include "ui_dialoggeolento.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/prompter.h"
#include "elements/ctipopixmaprec.h"
#include "pointcloud/immaginiponte.h"
#include "scene/scene.h"

#include <QListWidget>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QToolButton>

DialogGeolento::DialogGeolento(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::DialogGeolento>())
    , win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setResizeMode(QListView::Adjust);
    imagesPath = immaginiPonte::cartellaImmagini(QString::fromLatin1(kCartellaCatture));
    // The tool saves into it; a folder just made has nothing to list.
    if (immaginiPonte::preparaCartella(imagesPath))
        aggiorna();
}

DialogGeolento::~DialogGeolento() = default;

QString DialogGeolento::programma()
{
    return immaginiPonte::percorsoProgramma(QString::fromLatin1(kProgramma));
}

void DialogGeolento::aggiorna()
{
    immaginiPonte::riempi(ui->listWidget, mfiles, imagesPath, this);
}

void DialogGeolento::reject()
{
    if (!m_strumentoInCorso)
        QDialog::reject();
}

void DialogGeolento::on_pushButton_clicked()
{
    if (m_strumentoInCorso)
        return;
    const programmaEsterno::Esito esito = immaginiPonte::esegui(this, m_strumentoInCorso, programma());
    if (!esito.avviato)
        Prompter::current()->information(nullptr, tr("Geolento"), tr("Impossibile aprire il browser Internet"));
    // Read again whatever the outcome, even after a failed start.
    aggiorna();
}

CTipoPixmapRec* DialogGeolento::posaCorrente()
{
    const int riga = ui->listWidget->currentRow();
    CTipoPixmapRec* elemento = immaginiPonte::posaDaRiga(win, this, imagesPath, mfiles, riga, QLatin1Char('_'));
    // Without a placed picture the old selection, the current page and the window's list stay
    // untouched.
    if (!elemento)
        return nullptr;
    if (Scene* scena = win->getScene())
        scena->clearSelection();
    elemento->setSelectableMovable();
    // The palette's kind filter must let images through, or the selection is refused.
    win->ui->toolButton_Immagini->setChecked(true);
    {
        // Holds only for this block: the rollback puts the previous value back at the closing
        // brace.
        const QScopedValueRollback<bool> tutto(win->selezionaTutto, true);
        elemento->selectItem();
    }
    // The commands work on the window's list: it must name the image, not what was
    // selected before.
    if (Scene* scena = win->getScene())
        win->m_list_currentSelection = scena->listSelectedItem(true, false);
    win->m_statoSelezione = win->verificaSelezione(false, false);
    win->on_actionZoom_su_selezione_triggered();
    CTipoPixmapRec::fillUserFields(win);
    // The page shown and currentPanel are set together so that they name the same panel.
    win->ui->stackedWidget->setCurrentIndex(kImmaginePanel);
    win->currentPanel = kImmaginePanel;
    return elemento;
}

void DialogGeolento::on_buttonBox_accepted()
{
    // The form's own connection has closed the dialog already.
    posaCorrente();
}

void DialogGeolento::on_listWidget_itemDoubleClicked(QListWidgetItem* item)
{
    // A picture that cannot be placed leaves the dialog open for another choice.
    if (item && item->listWidget() == ui->listWidget && posaCorrente())
        done(1);
}

void DialogGeolento::on_cancella_clicked()
{
    immaginiPonte::eliminaCorrente(ui->listWidget, mfiles, imagesPath);
}

void DialogGeolento::on_listWidget_currentRowChanged(int currentRow)
{
    // Qt reports row -1 when no row is current; the name field then keeps its last text.
    if (currentRow >= 0 && currentRow < mfiles.size())
        ui->nomeImmagine->setText(mfiles.at(currentRow));
}
