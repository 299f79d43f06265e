// Paints the fills table as a grid of swatches: each fill cell shows its fill (its brush,
// its line families or its hatch pattern) under its name, framed; a selected cell gets a
// blue frame instead of the highlight, which would hide the swatch. Fill rows are taller.
#ifndef TREEWIDGETDELEGATE_H
#define TREEWIDGETDELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class TreeWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The group codes the fills table gives its cells under Qt::UserRole + 1: the order
    // of its groups, not the fill kinds (tiles are 5, hatch patterns 4).
    enum Gruppo { kMonocolore = 1, kImmagini, kTratteggi, kScalabili, kTasselli, kGradienti };
    static constexpr int kRuoloGruppo = Qt::UserRole + 1;
    static constexpr int kRuoloIndice = Qt::UserRole + 2;

    explicit TreeWidgetDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static constexpr int kAltezzaInPiu = 50;
    static constexpr int kSpessoreCornice = 4;
};

#endif // TREEWIDGETDELEGATE_H
