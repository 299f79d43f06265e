// The fill editor's large preview of a brush fill (bitmap pattern, image, tile, gradient):
// its whole area painted with the fill's brush, or nothing without a fill.
#ifndef WIDGETBRUSH_H
#define WIDGETBRUSH_H

#include <QWidget>

#include "core/globaliunit.h"

class CTipoFill;

class WidgetBrush : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetBrush(QWidget* parent = nullptr);

    // Not owned: the editor keeps the record. The owner repaints.
    void setBrush(CTipoFill* fill) { mfill = fill; }
    CTipoFill* brush() const { return mfill; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CTipoFill* mfill = nullptr;
};

#endif // WIDGETBRUSH_H
