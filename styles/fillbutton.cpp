#include "styles/fillbutton.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/campionestile.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/fillpainter.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QtMath>

namespace {

// The swatch's line families are drawn at a fixed 110 dots per inch, whatever the
// screen, so the button looks the same everywhere.
constexpr qreal kPuntiPerCmFissi = 110 / 2.54;

QPolygonF angoli(const QRectF& r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// Each family of a diagonal-lines fill with its spacing, shift and dashes at `scala`
// pixels per centimetre; the pen is as wide as the family's thickness index.
void disegnaFamiglie(QPainter& painter, const QPolygonF& poligono, CTipoDiagonaleFill* fill, qreal scala)
{
    auto* win = qobject_cast<MainWindow*>(fill->parent());
    for (CTipoTratteggioDiagonale* famiglia : fill->diag) {
        if (!famiglia)
            continue;
        QVector<qreal> trattini;
        if (win && famiglia->m_listTipoLinea >= 0 && famiglia->m_listTipoLinea < win->m_listTipoLinea.size()
            && win->m_listTipoLinea.at(famiglia->m_listTipoLinea)) {
            trattini = *win->m_listTipoLinea.at(famiglia->m_listTipoLinea)->dashPattern();
        }
        qreal periodo = 0;
        for (qreal& t : trattini) {
            t *= scala;
            periodo += t;
        }
        QPen penna(famiglia->colore, famiglia->spessore);
        if (!trattini.isEmpty()) {
            if (trattini.size() % 2 != 0)
                trattini << trattini;
            penna.setDashPattern(trattini);
        }
        painter.setPen(penna);
        utility::Hatch_Poligon(painter, poligono, famiglia->passo * scala, famiglia->offSet * scala, periodo,
                               qDegreesToRadians(famiglia->angolo));
    }
}

} // namespace

FillButton::FillButton(QWidget* parent) : QPushButton(parent), mparent(parent) {}

void FillButton::mousePressEvent(QMouseEvent* e)
{
    pressed = true;
    if (qobject_cast<MainWindow*>(mparent)) {
        // A table cell's button chooses through the fills table, which is not there yet:
        // the fill shown stays as it is.
        qCWarning(logStili, "FillButton: the fills table cannot be opened; the fill is unchanged");
    }
    update();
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
    const QPen nera(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    const QRectF campione = QRectF(rect()).adjusted(kMargineCampione, kMargineCampione, -kMargineCampione,
                                                     -kMargineCampione);
    painter.fillRect(rect(), pressed ? Qt::blue : Qt::lightGray);
    painter.setPen(QPen(QBrush(Qt::darkGray), 0));
    painter.drawRect(campione);
    painter.setPen(nera);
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
        disegnaFamiglie(painter, angoli(campione), static_cast<CTipoDiagonaleFill*>(mfill), kPuntiPerCmFissi);
        break;
    case autocad:
        TracciaCampDiagPolyScalabile(&painter, angoli(campione), mfill, qobject_cast<MainWindow*>(mfill->parent()));
        break;
    default:
        break;
    }
}
