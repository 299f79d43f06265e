/*
 * Paints the closed combo by hand from the current row's decoration brush, and offers the helpers
 * that find a material's index and make such a brush. paintEvent() never reads the material
 * itself, so the face shows a changed material only once its row has been given a new brush.
 */
#include "styles/materialicombobox.h"

#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "styles/campionestile.h"
#include "styles/etichettacontrastata.h"

#include <QBrush>
#include <QPainter>
#include <QStyleOptionComboBox>

MaterialiComboBox::MaterialiComboBox(QWidget* parent) : QComboBox(parent) {}

int MaterialiComboBox::materialeIndex(CTipoMateriale* mat, MainWindow* win)
{
    if (!mat || !win)
        return 0;
    // Starts at 1 because index 0 stands for no material, which is also the answer when nothing
    // matches.
    for (int i = 1; i < win->materiale.size(); ++i) {
        if (win->materiale.at(i) == mat)
            return i;
    }
    return 0;
}

QBrush MaterialiComboBox::campione(const CTipoMateriale& materiale, const QSize& lato)
{
    const CtipoTexture* texture = materiale.textureDiffuse;
    // The texture is used only when it is switched on, loaded and not null, and the target size is
    // not empty; any other case falls back to the plain colour. The aspect ratio is kept, so a 200
    // x 100 picture for a 50 x 50 size becomes 50 x 25, and the brush tiles it over the swatch.
    if (materiale.textureAttiva && texture && texture->hBitDiffuse && !texture->hBitDiffuse->isNull()
        && !lato.isEmpty())
        return QBrush(texture->hBitDiffuse->scaled(lato, Qt::KeepAspectRatio, Qt::FastTransformation));
    return QBrush(materiale.coloreMatRGB, Qt::SolidPattern);
}

void MaterialiComboBox::mouseReleaseEvent(QMouseEvent* e)
{
    QComboBox::mouseReleaseEvent(e);
}

void MaterialiComboBox::paintEvent(QPaintEvent*)
{
    // The face is the swatch alone: no frame, no arrow.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionComboBox opzione;
    initStyleOption(&opzione);
    const QRectF campione = QRectF(opzione.rect).adjusted(kMargineCampione, kMargineCampione, -kMargineCampione,
                                                           -kMargineCampione);
    // With no current row this is invalid too, so an empty combo also shows the crossed box.
    const QVariant decorazione = itemData(currentIndex(), Qt::DecorationRole);
    QColor sfondo = Qt::white;
    if (!decorazione.isValid()) {
        // No material: a crossed empty box.
        painter.drawRect(campione);
        painter.setPen(Qt::lightGray);
        painter.drawLine(campione.topLeft(), campione.bottomRight());
        painter.drawLine(campione.bottomLeft(), campione.topRight());
    } else {
        const QBrush pennello = decorazione.value<QBrush>();
        painter.setPen(Qt::lightGray);
        painter.setBrush(pennello);
        painter.drawRect(campione);
        // The label contrasts with this colour. For a texture brush it is Qt's default black, not
        // a colour taken from the picture.
        sfondo = pennello.color();
    }
    etichettacontrastata::disegna(painter, campione, currentText(), sfondo);
}
