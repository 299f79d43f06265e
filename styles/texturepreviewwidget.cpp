#include "styles/texturepreviewwidget.h"

#include "core/ctipotexture.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// Tiles drawn each way from the offset at most: a scale or a texture size that would
// shrink a tile below a pixel must not stall the editor with millions of images.
constexpr int kMaxTessereLato = 200;
} // namespace

texturePreviewWidget::texturePreviewWidget(QWidget* parent) : QWidget(parent) {}

void texturePreviewWidget::paintEvent(QPaintEvent*)
{
    if (!myTexture || !myTexture->hBitDiffuse || myTexture->hBitDiffuse->isNull())
        return;
    const QImage& immagine = *myTexture->hBitDiffuse;
    const qreal h = immagine.height();
    const qreal w = h * myTexture->larghezza / myTexture->altezza;
    // A texture of no size, or a scale of none, has no tile to show.
    if (!(mscala > 0) || !(w > 0) || !std::isfinite(w))
        return;
    QPainter painter(this);
    painter.scale(mscala, mscala);
    painter.rotate(myTexture->angolo);
    const qreal nAltezza = std::trunc(height() / mscala / h + 1);
    const qreal nLarghezza = std::trunc(width() / mscala / w + 1);
    const int n = int(std::min<qreal>(std::max(nAltezza, nLarghezza), kMaxTessereLato));
    const qreal ox = myTexture->offsetX / myTexture->larghezza * w;
    const qreal oy = myTexture->offsetY / myTexture->altezza * h;
    const auto tessera = [&](qreal x, qreal y) {
        painter.drawImage(QRect(int(x), int(y), int(w), int(h)), immagine);
    };
    const bool ripetiX = myTexture->ripetiX;
    const bool ripetiY = myTexture->ripetiY;
    if (ripetiX && ripetiY) {
        for (int i = -n; i < n; ++i) {
            for (int j = -n; j < n; ++j)
                tessera(ox + w * i, oy + h * j);
        }
    } else if (ripetiX) {
        for (int i = -n; i < n; ++i)
            tessera(ox + w * i, oy);
    } else if (ripetiY) {
        for (int j = -n; j < n; ++j)
            tessera(ox, oy + h * j);
    } else {
        tessera(ox, oy);
    }
}
