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

class QGraphicsItem;

class SelezioneOrdinataAccantonata
{
public:
    // `win` may be null: then nothing is set aside.
    explicit SelezioneOrdinataAccantonata(MainWindow* win);
    ~SelezioneOrdinataAccantonata();
    // True while some selection is set aside: a change of many items at once is running.
    static bool inCorso();
    SelezioneOrdinataAccantonata(const SelezioneOrdinataAccantonata&) = delete;
    SelezioneOrdinataAccantonata& operator=(const SelezioneOrdinataAccantonata&) = delete;

private:
    MainWindow* m_win;
    QList<CTipiElementi*> m_salvata;
    TipoSelezioneMultipla m_stato = kNessuna;
};

// Whether the properties page is to show the one element selected after `item`'s
// selection changed to `selezionato`: exactly one item is selected. A deselection inside
// a change of many items asks nothing, and while two items known to be selected stay so
// the selection is not counted: counting it once per item would cost the square of their
// number.
bool unicoSelezionatoDopo(const QGraphicsItem* item, bool selezionato);

#endif // SELEZIONEACCANTONATA_H
