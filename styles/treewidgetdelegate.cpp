/*
 * Draws table cells in two layers: first the swatch chosen by the cell's group code, then the
 * standard item painting with the name over it. Brush groups take their brush from the decoration
 * role, while line and hatch groups use the fill record behind the user role. Selection is handled
 * last, because it changes what the standard painting is given.
 */
#include "styles/treewidgetdelegate.h"

#include "app/mainwindow.h"
#include "core/risoluzioneschermo.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/famigliediagonali.h"
#include "styles/fillpainter.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

TreeWidgetDelegate::TreeWidgetDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void TreeWidgetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect campione = option.rect.adjusted(1, 1, -1, -1);
    // Top-level rows have no parent, so they get neither swatch nor frame.
    if (index.parent().isValid()) {
        // A cell without a group code reads as 0, which draws no frame and matches no case.
        const int gruppo = index.data(kRuoloGruppo).toInt();
        painter->save();
        painter->setPen(QPen(QBrush(Qt::darkGray), 0));
        if (gruppo > 0)
            painter->drawRect(campione);
        // The cast is unchecked, so the role must hold a CTipoFill pointer stored as void*, or
        // nothing.
        auto* record = static_cast<CTipoFill*>(index.data(Qt::UserRole).value<void*>());
        switch (gruppo) {
        case kMonocolore:
        case kImmagini:
        case kTasselli:
        case kGradienti: {
            const QVariant pennello = index.data(Qt::DecorationRole);
            if (pennello.isValid())
                painter->fillRect(campione, pennello.value<QBrush>());
            break;
        }
        case kTratteggi:
            // Only a record of the kind drawn here: the cell's pointer is untyped.
            if (auto* diagonale = qobject_cast<CTipoDiagonaleFill*>(record)) {
                const qreal dpcm = risoluzioneSchermo::dpcm();
                famiglieDiagonali::disegna(*painter, famiglieDiagonali::angoli(campione), *diagonale,
                                           qobject_cast<MainWindow*>(diagonale->parent()),
                                           {dpcm, dpcm, famiglieDiagonali::Larghezza::Indice});
            }
            break;
        case kScalabili:
            if (record)
                TracciaCampDiagPolyScalabile(painter, famiglieDiagonali::angoli(campione), record,
                                             qobject_cast<MainWindow*>(record->parent()));
            break;
        default:
            break;
        }
        // Gives the pen back before the standard painting uses the same painter.
        painter->restore();
    }
    // Column 0 is left out and keeps the usual highlight.
    if ((option.state & QStyle::State_Selected) && index.column() > 0) {
        painter->save();
        painter->setPen(QPen(QBrush(Qt::blue), kSpessoreCornice));
        painter->drawRect(campione);
        painter->restore();
        // Only the name: the highlight would cover the swatch.
        QStyleOptionViewItem senzaEvidenza(option);
        // Assigning replaces the whole set of flags, so State_Selected is gone and the base class
        // paints no highlight.
        senzaEvidenza.state = QStyle::State_On;
        QStyledItemDelegate::paint(painter, senzaEvidenza, index);
        // Returning here keeps the item from being painted a second time with its highlight.
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

QSize TreeWidgetDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize dimensione = QStyledItemDelegate::sizeHint(option, index);
    // Makes room for the swatch: a hint 20 high becomes 70, while top-level rows keep theirs.
    if (index.parent().isValid())
        dimensione.rheight() += kAltezzaInPiu;
    return dimensione;
}
