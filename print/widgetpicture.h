// A small widget that plays a floor recording at a fixed scale, for trying recordings
// out before they go onto a sheet.
#ifndef WIDGETPICTURE_H
#define WIDGETPICTURE_H

#include <QWidget>

class QPicture;

class WidgetPicture : public QWidget
{
    Q_OBJECT

public:
    // The fixed scale at which the recording is played, from the widget's top-left.
    static constexpr qreal kScalaRiproduzione = 11 / 25.4;

    explicit WidgetPicture(QWidget* parent = nullptr);

    // The recording played; the widget does not own it. Null paints nothing.
    QPicture* picture() const { return m_picture; }
    void setPicture(QPicture* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPicture* m_picture = nullptr;
};

#endif // WIDGETPICTURE_H
