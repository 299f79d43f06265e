// A push button that shows the current material's texture, tiled at its real
// proportions; a plain button while there is no texture.
#ifndef TEXTUREBUTTON_H
#define TEXTUREBUTTON_H

#include <QPushButton>

#include "core/globaliunit.h"

class CtipoTexture;

class TextureButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TextureButton(QWidget* parent = nullptr);

    void setTexture(CtipoTexture* texture) { mtexture = texture; }
    CtipoTexture* texture() const { return mtexture; }
    // Screen pixels per image pixel at which the texture is tiled.
    void setScala(qreal scala) { mscala = scala; }
    qreal scala() const { return mscala; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool pressed = false;
    // Not owned: the material keeps it.
    CtipoTexture* mtexture = nullptr;
    qreal mscala = 1.0;
};

#endif // TEXTUREBUTTON_H
