/*
 * Passes each change of a check box to the dialog's texture panel, together with the row looked up
 * at that moment.
 */
#include "styles/tabellacheckbox.h"

#include "Dialog/dialogparametrimateriali.h"

TabellaCheckBox::TabellaCheckBox(QTableWidget* table, int row, MainWindow* win, DialogParametriMateriali* dialog)
    : QCheckBox(dialog)
    , m_table(table)
    , m_win(win)
    , m_row(row)
    , m_dialog(dialog)
{
    connect(this, &QCheckBox::stateChanged, this, &TabellaCheckBox::mystateChangedChanged);
}

int TabellaCheckBox::row() const
{
    // The row given at construction is only the fallback, for when there is no dialog or its
    // lookup is negative.
    const int riga = m_dialog ? m_dialog->rigaDelWidget(this, DialogParametriMateriali::kColAttiva) : -1;
    return riga >= 0 ? riga : m_row;
}

void TabellaCheckBox::mystateChangedChanged(int state)
{
    if (m_dialog)
        m_dialog->aggiornaPannelloTexture(state == Qt::Checked, row());
}
