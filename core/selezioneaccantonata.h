// Deselecting an element takes it out of the window's ordered selection list, a scan of
// the list each time: over a large selection that grows with its square. While many
// elements change selection at once the list is set aside, and rebuilt once at the end
// as the single changes would have left it.
#ifndef SELEZIONEACCANTONATA_H
#define SELEZIONEACCANTONATA_H

#include <QList>

#include "core/globaliunit.h"

class CTipiElementi;
class MainWindow;

class SelezioneOrdinataAccantonata
{
public:
    // `win` may be null: then nothing is set aside.
    explicit SelezioneOrdinataAccantonata(MainWindow* win);
    ~SelezioneOrdinataAccantonata();
    SelezioneOrdinataAccantonata(const SelezioneOrdinataAccantonata&) = delete;
    SelezioneOrdinataAccantonata& operator=(const SelezioneOrdinataAccantonata&) = delete;

private:
    MainWindow* m_win;
    QList<CTipiElementi*> m_salvata;
    TipoSelezioneMultipla m_stato = kNessuna;
};

#endif // SELEZIONEACCANTONATA_H
