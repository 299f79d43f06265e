// A combo box whose closed face is the colour of its current entry. The owner fills it:
// each item's text is the colour's name, its decoration-role data the QColor.
#ifndef COLORCOMBOBOX_H
#define COLORCOMBOBOX_H

#include <QComboBox>

#include "core/globaliunit.h"

class ColorComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ColorComboBox(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

#endif // COLORCOMBOBOX_H
