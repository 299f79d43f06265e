// Paints a row of a material combo as a swatch of its decoration-role brush (texture or
// colour) with the material's name on a contrasting box; the row without a brush (no
// material) as a crossed box. One delegate serves every combo listing the table.
#ifndef COMBOMATERIALEDELEGATE_H
#define COMBOMATERIALEDELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class comboMaterialeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboMaterialeDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Swatches are taller than a line of text.
    static constexpr int kAltezzaInPiu = 30;
    static constexpr int kSpessoreSelezione = 4;
};

#endif // COMBOMATERIALEDELEGATE_H
