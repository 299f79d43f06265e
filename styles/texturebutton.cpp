/*
 * Paints a button with scaled and rotated copies of a texture's image, or as a standard button
 * when no tile can be worked out. Press and release only flip a flag and ask for a repaint; the
 * paint handler reads the flag, the texture and the scale afresh each time.
 */
#include "styles/texturebutton.h"

#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "styles/campionestile.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

TextureButton::TextureButton(QWidget* parent) : QPushButton(parent) {}

void TextureButton::mousePressEvent(QMouseEvent* e)
{
    pressed = true;
    update();
    QPushButton::mousePressEvent(e);
}

void TextureButton::mouseReleaseEvent(QMouseEvent* e)
{
    // Cleared before the base handler emits clicked(), so a repaint during a connected slot
    // already shows the button released.
    pressed = false;
    update();
    QPushButton::mouseReleaseEvent(e);
}

void TextureButton::paintEvent(QPaintEvent* e)
{
    const QRectF campione = QRectF(rect()).adjusted(kMargineCampione, kMargineCampione, -kMargineCampione,
                                                     -kMargineCampione);
    const QImage* immagine = mtexture ? mtexture->hBitDiffuse : nullptr;
    // The block ends this painter before another one opens on the same widget, which Qt does not
    // allow.
    if (pressed) {
        QPainter sfondo(this);
        sfondo.fillRect(rect(), Qt::blue);
    }
    // A texture without an image or a real size has nothing to tile.
    if (!immagine || immagine->isNull() || mtexture->altezza <= 0 || mtexture->larghezza <= 0 || mscala <= 0) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter painter(this);
    painter.scale(mscala, mscala);
    painter.rotate(mtexture->angolo);
    const qreal h = immagine->height();
    // The tile keeps the image's height and takes its width from the real size: 100 pixels high
    // for a texture 60 wide and 30 high gives 200.
    const qreal w = h * mtexture->larghezza / mtexture->altezza;
    // One count serves both axes, the larger winning: a button 50 high at scale 0.5 with h = 40
    // asks for int(2.5 + 1) = 3.
    const int n = qMax(int(height() / mscala / h + 1), int(campione.width() / mscala / w + 1));
    const qreal ox = mtexture->offsetX / mtexture->larghezza * w;
    const qreal oy = mtexture->offsetY / mtexture->altezza * h;
    // A repeated axis runs from -n to n - 1, covering both sides of the offset; the other draws
    // index 0 alone.
    const int primoX = mtexture->ripetiX ? -n : 0;
    const int ultimoX = mtexture->ripetiX ? n : 1;
    const int primoY = mtexture->ripetiY ? -n : 0;
    const int ultimoY = mtexture->ripetiY ? n : 1;
    for (int i = primoX; i < ultimoX; ++i) {
        for (int j = primoY; j < ultimoY; ++j)
            painter.drawImage(QRect(int(ox + w * i), int(oy + h * j), int(w), int(h)), *immagine);
    }
}
