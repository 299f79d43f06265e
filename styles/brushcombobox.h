// The fill editor's list of brush fills (bitmap patterns, images, tiles, gradients): its
// closed face shows the current fill's brush, the row's decoration-role QBrush, instead of
// its name.
#ifndef BRUSHCOMBOBOX_H
#define BRUSHCOMBOBOX_H

#include <QComboBox>

#include "core/globaliunit.h"

class brushComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit brushComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The swatch's frame inside the face; the right margin leaves the arrow free.
    static constexpr int kMargineSinistro = 8;
    static constexpr int kMargineSopra = 6;
    static constexpr int kMargineDestro = 18;
    static constexpr int kMargineSotto = 8;
};

#endif // BRUSHCOMBOBOX_H
