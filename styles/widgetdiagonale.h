// The fill editor's large preview of a line fill: a diagonal-lines fill at a fixed
// 110 dots per inch with the thickness table's widths, or a hatch pattern at the preview's
// own scale; brush fills are painted with their brush.
#ifndef WIDGETDIAGONALE_H
#define WIDGETDIAGONALE_H

#include <QWidget>

#include "core/globaliunit.h"

class CTipoFill;

class WidgetDiagonale : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetDiagonale(QWidget* parent = nullptr);

    // Not owned: the editor keeps the record. The owner repaints.
    void setTratteggio(CTipoFill* fill) { mtratteggio = fill; }
    CTipoFill* tratteggio() const { return mtratteggio; }
    // Zooms the hatch pattern by `fattore` over its present scale; a factor that is not
    // a positive number would leave a scale no later zoom could mend, and is ignored.
    void setScalaHatch(qreal fattore);
    qreal scalaHatch() const { return mscalaHatch; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CTipoFill* mtratteggio = nullptr;
    qreal mscalaHatch = 1.0;
};

#endif // WIDGETDIAGONALE_H
