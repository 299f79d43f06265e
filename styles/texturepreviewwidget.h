// The material editor's texture preview: the diffuse image of a texture tiled as the
// texture repeats, shifted by its offsets and turned by its angle, at a preview scale.
#ifndef TEXTUREPREVIEWWIDGET_H
#define TEXTUREPREVIEWWIDGET_H

#include "core/globaliunit.h"

#include <QWidget>

class CtipoTexture;

class texturePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit texturePreviewWidget(QWidget* parent = nullptr);

    // Not owned; null (or a texture without its image) shows nothing. The owner
    // repaints after a change.
    void setTexture(CtipoTexture* texture) { myTexture = texture; }
    CtipoTexture* getMyTexture() const { return myTexture; }
    void setScala(qreal scala) { mscala = scala; }
    qreal scala() const { return mscala; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CtipoTexture* myTexture = nullptr;
    qreal mscala = 1.0;
};

#endif // TEXTUREPREVIEWWIDGET_H
