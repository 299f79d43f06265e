/*
 * Shows the main window's floors in a list and returns the row picked. Rows are added in mainHdl
 * order and nothing here sorts them, which is what lets pianoScelto() pass the current row off as
 * an index in mainHdl. If the parent is not a main window the list stays empty.
 */
#include "Dialog/dialogduplicaelementi.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "ui_dialogduplicaelementi.h"

DialogDuplicaElementi::DialogDuplicaElementi(QWidget* parent, const QString& title)
    : QDialog(parent)
    , ui(new Ui::DialogDuplicaElementi)
{
    ui->setupUi(this);
    ui->label_title->setText(title);
    ui->label_origine->clear();
    auto* win = qobject_cast<MainWindow*>(parent);
    if (!win)
        return;
    if (CTipoLucRec* attivo = win->currentLayer())
        ui->label_origine->setText(attivo->getNomeLuc());
    // The preselected row wraps round: with 3 floors and pnAtt 2, (2 + 1) % 3 gives row 0, and a
    // pnAtt of -1 gives row 0 too. The modulo needs at least one floor.
    const QList<CTipoLucRec*>& piani = win->mainHdl;
    for (int i = 0; i < piani.size(); ++i) {
        CTipoLucRec* piano = piani.at(i);
        // Deleted elements count: they come back with undo.
        const QString contenuto = piano->childItems().isEmpty() ? QStringLiteral("-") : QStringLiteral("*");
        ui->listWidget_piani->addItem(QStringLiteral("%1 %2 %3 (%4)")
                                          .arg(i + 1)
                                          .arg(contenuto, piano->getNomeLuc(),
                                               win->FormatLunghezza().formatReal(piano->getQuotaLuc())));
    }
    // The floor after the active one, the first after the last; none without floors.
    if (!piani.isEmpty())
        ui->listWidget_piani->setCurrentRow((qMax(win->pnAtt, -1) + 1) % piani.size());
}

DialogDuplicaElementi::~DialogDuplicaElementi()
{
    delete ui;
}

int DialogDuplicaElementi::pianoScelto() const
{
    return ui->listWidget_piani->currentRow();
}
