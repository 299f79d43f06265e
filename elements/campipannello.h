// Writing an element's values into the properties panel: the panel's fields are found by
// object name, and each is filled with its signals blocked so that showing a value does
// not write it back into the element.
#ifndef CAMPIPANNELLO_H
#define CAMPIPANNELLO_H

#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"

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

// The window's search by name, for one kind.
using Ricerca = QObject* (*)(const QObject* finestra, const QString& nome);
// What `cerca` finds for that name and kind: each fill of the panel reaches dozens of
// fields, and a search walks the window's thousands of objects, so what it found is
// kept while it stays there under that name (campipannello.cpp says when it is not).
QObject* campoPerNome(const QObject* finestra, const char* nome, const QMetaObject& tipo, Ricerca cerca);

template <typename T>
T* campo(const QObject* finestra, const char* nome)
{
    return static_cast<T*>(campoPerNome(finestra, nome, T::staticMetaObject,
                                        [](const QObject* f, const QString& n) -> QObject* { return f->findChild<T*>(n); }));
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

// The take-off combo of the further-parameters page lists the upper surface before the
// lower one, as the take-off menu does, while the kinds number the lower one first:
// entries 6 and 7 stand for the two kinds the other way round, every other entry for the
// kind of its number. The exchange is its own inverse.
inline int voceComputazione(int tipo)
{
    if (tipo == kSupInferiore)
        return kSupSuperiore;
    if (tipo == kSupSuperiore)
        return kSupInferiore;
    return tipo;
}

inline int tipoComputazione(int voce)
{
    return voceComputazione(voce);
}

// The take-off entries a kind offers: bit i for entry i.
constexpr quint32 kTutteLeVociComputazione = (1u << kNumTipiComputazione) - 1;
constexpr quint32 vociComputazioneFinoA(int ultima)
{
    return (1u << (ultima + 1)) - 1;
}

// Enables the entries of `ammesse` and disables the others; the last entry reads `ultima`
// (some kinds measure their build-up there).
inline void vociComputazione(const QObject* finestra, quint32 ammesse, const QString& ultima)
{
    auto* c = campo<QComboBox>(finestra, "comboBox_computazione");
    if (!c || c->count() < kNumTipiComputazione)
        return;
    for (int i = 0; i < kNumTipiComputazione; ++i)
        utility::SetComboBoxItemEnabled(c, i, (ammesse >> i) & 1u);
    c->setItemText(kContenuto, ultima);
}

// The further-parameters page shows what `e` carries besides its geometry: code, IFC
// class, take-off kind, not-printed flag, category and set.
inline void altriParametri(const QObject* finestra, const CTipiElementi& e)
{
    scrivi(finestra, "lineEdit_codice", e.codice());
    scrivi(finestra, "lineEdit_classeifc", e.classeIFC());
    indice(finestra, "comboBox_computazione", voceComputazione(e.tipoDiComputazione()));
    spunta(finestra, "checkBox_obj_invisibile_stampa", e.invisibileInStamoa());
    indice(finestra, "comboBox_categoria", e.categoria());
    indice(finestra, "comboBox_insieme", e.insieme());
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
