// Paints a row of a line-type combo as its index and a line with that type's dashes at
// the screen's real size. The record (a CTipoLinea, as an untyped pointer) is read under the
// user role of the combo the delegate was made for.
#ifndef COMBOTIPOLINEADELEGATE_H
#define COMBOTIPOLINEADELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class comboTipoLineaDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboTipoLineaDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static constexpr int kRientroIndice = 3;
    static constexpr int kInizioUnaCifra = 15;
    static constexpr int kInizioDueCifre = 20;
    static constexpr int kRientroFine = 10;
    static constexpr int kUltimoIndiceUnaCifra = 9;
};

#endif // COMBOTIPOLINEADELEGATE_H
