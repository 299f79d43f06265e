/*
 * Turns a pick in the combo into two calls: the table selects the combo's row, then the dialog
 * adjusts its panel to the new kind.
 */
#include "styles/tabella_combobox.h"

#include "Dialog/dialogparametrimateriali.h"
#include "core/categorielog.h"

#include <QTableWidget>
#include <QtDebug>

Tabella_combobox::Tabella_combobox(QTableWidget* table, int row, MainWindow* win, DialogParametriMateriali* dialog)
    : QComboBox(dialog)
    , m_table(table)
    , m_win(win)
    , m_row(row)
    , m_dialog(dialog)
{
    // activated is emitted for the user's picks only, so setting the index from code does not
    // reach the dialog.
    connect(this, &QComboBox::activated, this, &Tabella_combobox::myCurrentIndexActivated);
}

int Tabella_combobox::row() const
{
    const int riga = m_dialog ? m_dialog->rigaDelWidget(this, DialogParametriMateriali::kColTipo) : -1;
    // The row given at construction serves only when the dialog is null or does not find the
    // combo.
    return riga >= 0 ? riga : m_row;
}

void Tabella_combobox::myCurrentIndexActivated(int index)
{
    const int riga = row();
    qCDebug(logStili) << "myCurrentIndexChanged " << index << riga;
    if (m_table)
        m_table->selectRow(riga);
    if (m_dialog)
        m_dialog->aggiustaPannello(index, riga);
}
