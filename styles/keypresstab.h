// The event filter of the window's coordinate fields: Tab moves round the fields of one
// entry (x, y, z; dx, dy, dz; length, angle) and selects the text it lands on, so a value
// can be typed over at once.
#ifndef KEYPRESSTAB_H
#define KEYPRESSTAB_H

#include <QObject>

#include "core/globaliunit.h"

class KeyPressTab : public QObject
{
    Q_OBJECT
public:
    // `parent` is the window whose fields the filter finds by object name.
    explicit KeyPressTab(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* m_finestra = nullptr;
};

#endif // KEYPRESSTAB_H
