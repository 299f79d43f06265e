// The toolbox's questions, small widget, screen and time services, and the markers
// dropped into a scene while debugging.
#include "core/utilitytavem.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/registroitem.h"

#include <QComboBox>
#include <QCursor>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QScreen>
#include <QStandardItemModel>
#include <QtDebug>

#include <limits>

namespace {
constexpr qint64 kMillisecondiMinuto = 60000;
// The pixel grabbed under the cursor.
constexpr int kLatoPixel = 1;
// grabWindow's id for the whole desktop.
constexpr WId kFinestraDesktop = 0;
// The debugging circle: 10 × 10 around the point.
constexpr qreal kRaggioMarcatore = 5;
constexpr qreal kSpessoreMarcatore = 1;
}

// ---------------------------------------------------------------------------
// Messages

bool utility::alertUndoRedo(const QString& str)
{
    return Prompter::current()->question(tr("L'operazione non è annullabile. Proseguo?"), str);
}

// ---------------------------------------------------------------------------
// Widgets, screen and time

void utility::SetComboBoxItemEnabled(QComboBox* comboBox, int index, bool enabled)
{
    if (!comboBox)
        return;
    auto* model = qobject_cast<QStandardItemModel*>(comboBox->model());
    if (!model)
        return;
    if (QStandardItem* voce = model->item(index, 0))
        voce->setEnabled(enabled);
}

QPoint utility::mouseGlobalPos()
{
    return QCursor::pos();
}

QColor utility::getScrrenColor(QPoint pos)
{
    QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return QColor();
    const QImage pixel = schermo->grabWindow(kFinestraDesktop, pos.x(), pos.y(), kLatoPixel, kLatoPixel)
                                 .toImage();
    if (pixel.isNull())
        return QColor();
    return pixel.pixelColor(0, 0);
}

bool utility::myGraphicsItemValid(QGraphicsItem* item)
{
    // Touching a freed item is undefined behaviour, not an exception: only the
    // registry of live items can tell.
    return registroItem::vivo(item);
}

int utility::minutiToMillisecondi(int minuti)
{
    // A huge interval saturates instead of wrapping into a negative timer.
    const qint64 millisecondi = qint64(minuti) * kMillisecondiMinuto;
    const qint64 minimo = std::numeric_limits<int>::min();
    const qint64 massimo = std::numeric_limits<int>::max();
    return int(qBound(minimo, millisecondi, massimo));
}

// ---------------------------------------------------------------------------
// Markers for debugging

QGraphicsEllipseItem* utility::addCircleAtScene(QGraphicsScene* scena, const QPointF p1)
{
    if (!scena) {
        qCWarning(logCore) << "addCircleAtScene: nessuna scena";
        return nullptr;
    }
    return scena->addEllipse(QRectF(p1.x() - kRaggioMarcatore, p1.y() - kRaggioMarcatore,
                                    2 * kRaggioMarcatore, 2 * kRaggioMarcatore));
}

QGraphicsPolygonItem* utility::addPolygonAtScene(QGraphicsScene* scena, const QPolygonF p)
{
    if (!scena) {
        qCWarning(logCore) << "addPolygonAtScene: nessuna scena";
        return nullptr;
    }
    QPen penna(Qt::blue, kSpessoreMarcatore, Qt::SolidLine);
    penna.setCosmetic(true);
    return scena->addPolygon(p, penna);
}
