/*
 * On each state change, copies the check mark of a table row to the layer whose pointer sits in
 * that row's name cell.
 */
#include "styles/tabellacheckboxdxf.h"

#include "core/ctipolucrec.h"

#include <QTableWidget>

TabellaCheckBoxDXF::TabellaCheckBoxDXF(QTableWidget* table, int row, MainWindow* win, QWidget* parent)
    : QCheckBox(parent)
    , m_table(table)
    , m_win(win)
    , m_row(row)
{
    connect(this, &QCheckBox::stateChanged, this, &TabellaCheckBoxDXF::mystateChangedChanged);
}

void TabellaCheckBoxDXF::mystateChangedChanged(int)
{
    if (!m_table)
        return;
    // The mark is read from the widget in the row's cell, and from this box only if that cell
    // holds no QCheckBox.
    const auto* casella = qobject_cast<const QCheckBox*>(m_table->cellWidget(m_row, kColonnaVisibile));
    const bool visibile = casella ? casella->isChecked() : isChecked();
    // The pointer is cast without a check, so this item must hold a CTipoLucRec stored as void*.
    const QTableWidgetItem* voce = m_table->item(m_row, kColonnaLayer);
    if (!voce)
        return;
    // A row whose name cell carries no layer ignores its check box.
    if (auto* piano = static_cast<CTipoLucRec*>(voce->data(Qt::UserRole).value<void*>())) {
        piano->setVisibile(visibile);
        piano->setVisible(visibile);
    }
}
