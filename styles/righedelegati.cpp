/*
 * Gives the style combos' delegates their shared steps: finding the combo through the delegate's
 * parent, reading a row's data from it, converting centimetres to pixels and painting line-end
 * rows. dipingiRigaTerminatore() joins several of them: it looks up the marker, draws the picture
 * centred and lays the selection on top. The resolution override is one value shared by the whole
 * program.
 */
#include "styles/righedelegati.h"

#include "app/temascuro.h"
#include "styles/disegnoterminatori.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>

namespace righeDelegati {

QComboBox* comboDi(const QObject* delegato)
{
    return delegato ? qobject_cast<QComboBox*>(delegato->parent()) : nullptr;
}

QVariant datoRiga(const QObject* delegato, const QModelIndex& index, int ruolo)
{
    if (const QComboBox* combo = comboDi(delegato))
        return combo->itemData(index.row(), ruolo);
    return index.data(ruolo);
}

QColor coloreCampione()
{
    return DARK_MODE_ENABLED ? QColor(Qt::lightGray) : QColor(Qt::black);
}

namespace {
qreal dpiSchermoImposti = 0;
} // namespace

qreal dpcmSchermo()
{
    // Only a positive value overrides the screen. At 96 dots per inch the result is 96 / 2.54,
    // about 37.8 dots per centimetre.
    if (dpiSchermoImposti > 0)
        return dpiSchermoImposti / kCmPerPollice;
    const QScreen* schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->physicalDotsPerInch() / kCmPerPollice : 0;
}

void impostaDpiSchermo(qreal dpi)
{
    dpiSchermoImposti = dpi;
}

QVector<qreal> trattiniInPixel(const QVector<qreal>& trattiniCm, qreal pixelPerCm)
{
    QVector<qreal> pixel;
    // Room for the pattern twice, as an odd one needs below.
    pixel.reserve(trattiniCm.size() * 2);
    for (qreal cm : trattiniCm)
        pixel << cm * pixelPerCm;
    // On the second pass dashes and gaps swap places: 0.2, 0.1, 0.3 cm at 40 pixels per cm become
    // 8, 4, 12, 8, 4, 12.
    if (pixel.size() % 2 != 0)
        pixel << pixel;
    return pixel;
}

void selezioneSopra(const QStyledItemDelegate& delegato, QPainter* painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index)
{
    // The qualified call skips the delegate's own paint(), which would call itself without end if
    // it is the one that called here.
    if (option.state & QStyle::State_Selected)
        delegato.QStyledItemDelegate::paint(painter, option, index);
}

void disegnaFiguraCentrata(QPainter* painter, const QRect& riga, void (*figura)(QPainter&, int, qreal), int marker)
{
    painter->save();
    painter->setPen(QPen(QBrush(coloreCampione()), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->translate(riga.left() + riga.width() / 2, riga.top() + riga.height() / 2);
    figura(*painter, marker, disegnoterminatori::kMezzaCroceRiga);
    painter->restore();
}

void dipingiRigaTerminatore(const QStyledItemDelegate& delegato, QPainter* painter,
                            const QStyleOptionViewItem& option, const QModelIndex& index,
                            void (*figura)(QPainter&, int, qreal))
{
    const QComboBox* combo = comboDi(&delegato);
    if (index.row() == 0 || !combo) {
        delegato.QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Row 0 is the text row, so the pictures are shifted by one: row 3 shows the marker stored on
    // row 2.
    const int marker = combo->itemData(index.row() - 1, Qt::UserRole).toInt();
    disegnaFiguraCentrata(painter, option.rect, figura, marker);
    // Comes after the picture, because the highlight has to lie over it.
    selezioneSopra(delegato, painter, option, index);
}

} // namespace righeDelegati
