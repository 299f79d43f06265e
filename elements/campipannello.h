// Writing an element's values into the properties panel: the panel's fields are found by
// object name, and each is filled with its signals blocked so that showing a value does
// not write it back into the element.
#ifndef CAMPIPANNELLO_H
#define CAMPIPANNELLO_H

#include "core/globaliunit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace campiPannello {

template <typename T>
T* campo(const QObject* finestra, const char* nome)
{
    return finestra->findChild<T*>(QLatin1String(nome));
}

inline void scrivi(const QObject* finestra, const char* nome, const QString& valore)
{
    if (auto* c = campo<QLineEdit>(finestra, nome)) {
        const QSignalBlocker blocco(c);
        c->setText(valore);
    }
}

inline void spunta(const QObject* finestra, const char* nome, bool valore)
{
    if (auto* c = campo<QAbstractButton>(finestra, nome)) {
        const QSignalBlocker blocco(c);
        c->setChecked(valore);
    }
}

inline void indice(const QObject* finestra, const char* nome, int valore)
{
    if (auto* c = campo<QComboBox>(finestra, nome)) {
        const QSignalBlocker blocco(c);
        c->setCurrentIndex(valore);
    }
}

inline void cursore(const QObject* finestra, const char* nome, int valore)
{
    if (auto* c = campo<QAbstractSlider>(finestra, nome)) {
        const QSignalBlocker blocco(c);
        c->setValue(valore);
    }
}

// The turn an item's transform holds, in degrees as the scene measures it (clockwise on
// screen): the panel shows its opposite.
inline qreal angoloTrasformazione(const QTransform& t)
{
    return qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
}

// The rotation dial's position for that turn: the dial starts a quarter turn round.
inline int posizioneDial(qreal angolo)
{
    int dial = int(angolo - kQuartoGiro);
    if (dial < 0)
        dial += int(kGiro);
    return dial;
}

} // namespace campiPannello

#endif // CAMPIPANNELLO_H
