#include "styles/combodiagonaledelegate.h"

#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/righedelegati.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QtMath>

comboDiagonaleDelegate::comboDiagonaleDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboDiagonaleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    auto* fill = static_cast<CTipoDiagonaleFill*>(righeDelegati::datoRiga(this, index, Qt::UserRole).value<void*>());
    if (fill) {
        painter->save();
        const qreal dpcm = righeDelegati::dpcmSchermo();
        auto* win = qobject_cast<MainWindow*>(fill->parent());
        const QRect campione = option.rect.adjusted(1, 1, -1, -1);
        painter->drawRect(campione);
        const QPolygonF poligono({campione.topLeft(), campione.topRight(), campione.bottomRight(),
                                  campione.bottomLeft()});
        QPen penna;
        penna.setWidthF(0);
        penna.setCapStyle(Qt::RoundCap);
        penna.setJoinStyle(Qt::MiterJoin);
        for (const CTipoTratteggioDiagonale* famiglia : std::as_const(fill->diag)) {
            if (!famiglia)
                continue;
            // A line type the table no longer holds draws solid.
            QVector<qreal> trattini;
            if (win && famiglia->m_listTipoLinea >= 0 && famiglia->m_listTipoLinea < win->m_listTipoLinea.size()
                && win->m_listTipoLinea.at(famiglia->m_listTipoLinea))
                trattini = *win->m_listTipoLinea.at(famiglia->m_listTipoLinea)->dashPattern();
            penna.setWidthF(famiglia->spessore);
            penna.setColor(famiglia->colore);
            qreal periodo = 0;
            if (trattini.isEmpty()) {
                penna.setStyle(Qt::SolidLine);
            } else {
                const QVector<qreal> pixel = righeDelegati::trattiniInPixel(trattini, win->pixelCm());
                for (qreal t : trattini)
                    periodo += t * win->pixelCm();
                penna.setDashPattern(pixel);
            }
            painter->setPen(penna);
            utility::Hatch_Poligon(*painter, poligono, famiglia->passo * dpcm, famiglia->offSet * dpcm, periodo,
                                   qDegreesToRadians(famiglia->angolo));
        }
        painter->restore();
    }
    righeDelegati::selezioneSopra(*this, painter, option, index);
}

QSize comboDiagonaleDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize dimensione = QStyledItemDelegate::sizeHint(option, index);
    dimensione.rheight() += kAltezzaInPiu;
    return dimensione;
}
