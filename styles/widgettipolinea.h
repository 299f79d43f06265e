// The line-type editor's preview: one line type drawn as a framed sample line at a pen
// width, with its dashes at their real length on the screen.
#ifndef WIDGETTIPOLINEA_H
#define WIDGETTIPOLINEA_H

#include "core/globaliunit.h"

#include <QWidget>

class CTipoLinea;

class WidgetTipoLinea : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetTipoLinea(QWidget* parent = nullptr);

    // Not owned; null draws nothing. The owner repaints after a change.
    void setTipoLinea(CTipoLinea* tipo) { mtipoLinea = tipo; }
    CTipoLinea* tipoLinea() const { return mtipoLinea; }
    // Pen width in pixels.
    void setSpessore(qreal spessore) { mspessore = spessore; }
    qreal spessore() const { return mspessore; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CTipoLinea* mtipoLinea = nullptr;
    qreal mspessore = 1.0;
};

#endif // WIDGETTIPOLINEA_H
