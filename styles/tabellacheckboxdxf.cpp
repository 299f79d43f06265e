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

CTipoLucRec* TabellaCheckBoxDXF::layerDellaRiga(const QTableWidget* tabella, int riga)
{
    const QTableWidgetItem* voce = tabella ? tabella->item(riga, kColonnaLayer) : nullptr;
    return voce ? static_cast<CTipoLucRec*>(voce->data(Qt::UserRole).value<void*>()) : nullptr;
}

QCheckBox* TabellaCheckBoxDXF::casellaDellaRiga(const QTableWidget* tabella, int riga)
{
    return tabella ? qobject_cast<QCheckBox*>(tabella->cellWidget(riga, kColonnaVisibile)) : nullptr;
}

void TabellaCheckBoxDXF::mostraLayer(CTipoLucRec* layer, bool visibile)
{
    layer->setVisibile(visibile);
    layer->setVisible(visibile);
}

void TabellaCheckBoxDXF::mystateChangedChanged(int)
{
    const QCheckBox* casella = casellaDellaRiga(m_table, m_row);
    // A row whose name cell carries no layer ignores its check box.
    if (CTipoLucRec* layer = layerDellaRiga(m_table, m_row))
        mostraLayer(layer, casella ? casella->isChecked() : isChecked());
}
