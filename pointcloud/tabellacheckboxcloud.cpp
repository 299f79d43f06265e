/*
 * Passes the state of a row's check box on to the visible flag of that row's point group, looking
 * both up in the table by row number at each change.
 */
#include "pointcloud/tabellacheckboxcloud.h"

#include "pointcloud/ovisepointcloud.h"

#include <QTableWidget>

TabellaCheckBoxCLOUD::TabellaCheckBoxCLOUD(QTableWidget* table, int row, MainWindow* win)
    : QCheckBox(nullptr)
    , m_table(table)
    , m_win(win)
    , m_row(row)
{
    connect(this, &QCheckBox::stateChanged, this, &TabellaCheckBoxCLOUD::mystateChangedChanged);
}

OViSEPointcloud* TabellaCheckBoxCLOUD::gruppoDellaRiga(const QTableWidget* tabella, int riga)
{
    const QTableWidgetItem* voce = tabella ? tabella->item(riga, kColonnaNome) : nullptr;
    // The item has to carry a void* made from an OViSEPointcloud*, as the cast checks nothing; an
    // empty variant gives null.
    return voce ? static_cast<OViSEPointcloud*>(voce->data(Qt::UserRole).value<void*>()) : nullptr;
}

QCheckBox* TabellaCheckBoxCLOUD::casellaDellaRiga(const QTableWidget* tabella, int riga)
{
    return tabella ? qobject_cast<QCheckBox*>(tabella->cellWidget(riga, kColonnaVisibile)) : nullptr;
}

void TabellaCheckBoxCLOUD::mystateChangedChanged(int)
{
    // A change made while the cell is still empty finds no box and leaves the group alone.
    const QCheckBox* casella = casellaDellaRiga(m_table, m_row);
    if (!casella)
        return;
    if (OViSEPointcloud* gruppo = gruppoDellaRiga(m_table, m_row))
        gruppo->setVisibile(casella->isChecked());
}
