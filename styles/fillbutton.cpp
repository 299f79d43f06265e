/*
 * Paints the whole button itself, without the base class's drawing, and picks the drawing method
 * from the fill's type. Mouse events switch the pressed background; when the parent is the main
 * window, a press also opens the fills table and takes over the window's current fill. The window
 * that supplies line types and thicknesses for painting is found through the fill's parent, not
 * the button's.
 */
#include "styles/fillbutton.h"

#include "app/mainwindow.h"
#include "building/dialogtabellariempimenti.h"
#include "core/globaliunit.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/campionestile.h"
#include "styles/famigliediagonali.h"
#include "styles/fillpainter.h"

#include <QPainter>
#include <QPen>

FillButton::FillButton(QWidget* parent) : QPushButton(parent), mparent(parent) {}

void FillButton::mousePressEvent(QMouseEvent* e)
{
    // Set before the dialog opens: its event loop delivers the repaint, so the button can show as
    // pressed while the table is up.
    pressed = true;
    update();
    if (auto* win = qobject_cast<MainWindow*>(mparent)) {
        // Bound to the window, the button chooses through the fills table and then shows
        // the window's current fill, chosen or not.
        DialogTabellaRIempimenti dialogo(win, nullptr);
        // Blocks until the dialog closes, so the base class sees the press only afterwards.
        dialogo.exec();
        mfill = win->myfillAttuale;
        update();
    }
    QPushButton::mousePressEvent(e);
}

void FillButton::mouseReleaseEvent(QMouseEvent* e)
{
    pressed = false;
    update();
    QPushButton::mouseReleaseEvent(e);
}

void FillButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Width 0 means one pixel at any scale. The diagonal families start from this pen and keep its
    // caps and joins, and the hatch pattern takes its black colour.
    const QPen nera(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    const QRectF campione = QRectF(rect()).adjusted(kMargineCampione, kMargineCampione, -kMargineCampione,
                                                     -kMargineCampione);
    painter.fillRect(rect(), pressed ? Qt::blue : Qt::lightGray);
    painter.setPen(QPen(QBrush(Qt::darkGray), 0));
    painter.drawRect(campione);
    painter.setPen(nera);
    // No fill is a valid state, and leaving here keeps the switch below from using a null pointer.
    if (!mfill) {
        painter.drawLine(campione.topLeft(), campione.bottomRight());
        painter.drawLine(campione.topRight(), campione.bottomLeft());
        return;
    }
    switch (mfill->tipo()) {
    case bitmap:
    case image:
    case tassello:
    case gradiente:
        painter.fillRect(campione, mfill->fillBrush());
        break;
    case diagonali:
        // At a fixed resolution, so the button looks the same on every screen; the pen is
        // as wide as each family's thickness index.
        if (const auto* diagonale = qobject_cast<const CTipoDiagonaleFill*>(mfill)) {
            using namespace famiglieDiagonali;
            disegna(painter, angoli(campione), *diagonale, qobject_cast<MainWindow*>(mfill->parent()),
                    {kPuntiPerCmFissi, kPuntiPerCmFissi, Larghezza::Indice});
        }
        break;
    case autocad:
        // The hatch routine sets its own pen width of 1 and puts the pen back afterwards.
        TracciaCampDiagPolyScalabile(&painter, famiglieDiagonali::angoli(campione), mfill,
                                     qobject_cast<MainWindow*>(mfill->parent()));
        break;
    default:
        break;
    }
}
