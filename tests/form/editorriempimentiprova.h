// The fill editor's widgets by object name, for its tests.
#ifndef EDITORRIEMPIMENTIPROVA_H
#define EDITORRIEMPIMENTIPROVA_H

#include "Dialog/dialogriempimenti.h"

#include <QPushButton>
#include <QtGlobal>

namespace tavemtest {

template <typename T>
T* figlio(DialogRiempimenti& d, const char* nome)
{
    T* trovato = d.findChild<T*>(QLatin1String(nome));
    if (!trovato)
        qFatal("no %s in the fill editor", nome);
    return trovato;
}

inline void clic(DialogRiempimenti& d, const char* nome)
{
    figlio<QPushButton>(d, nome)->click();
}

} // namespace tavemtest

#endif // EDITORRIEMPIMENTIPROVA_H
