/*
 * Carries the sun settings between the window and a data stream. daFinestra copies them out of the
 * window and scrivi writes them; leggi fills a record from the stream and applica puts it into the
 * window, rebuilding the table of places. The order of the fields in scrivi and leggi must stay
 * the same.
 */
#include "app/parametrisole.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "render/tipoolocalita.h"

#include <QDataStream>

ParametriSole ParametriSole::daFinestra(const MainWindow* win)
{
    ParametriSole p;
    for (const TipooLocalita* localita : win->localitaLatitudine) {
        if (localita)
            p.luoghi.append({localita->latititudine, localita->Localita});
    }
    p.giorno = win->gPOX.numGiorno;
    p.ora = win->gPOX.numOra;
    p.minuto = win->gPOX.numMinuto;
    p.oraDecimale = win->gPOF.oraDecimale;
    p.orientamentoNord = win->gPOX.orientamentoNord;
    p.spegniLuci = win->gPOX.spengiTutteLeLuci;
    p.indiceLuogo = win->gPOX.ixLatitudine;
    return p;
}

void ParametriSole::scrivi(QDataStream& out) const
{
    out << kFormato << qint32(luoghi.size());
    for (const Luogo& luogo : luoghi)
        out << luogo.latitudine << luogo.nome;
    out << giorno << ora << minuto << oraDecimale << orientamentoNord << spegniLuci << indiceLuogo;
}

// Fills the fields as it goes, so a false return can leave the record partly overwritten: apply it
// only after true.
bool ParametriSole::leggi(QDataStream& in)
{
    qint32 formato = 0;
    int numLuoghi = 0;
    in >> formato;
    if (in.status() != QDataStream::Ok
        || !streamcheck::leggiConteggio(in, streamcheck::kByteDouble + streamcheck::kByteString, numLuoghi,
                                        "places of the sun"))
        return false;
    luoghi.clear();
    for (int i = 0; i < numLuoghi; ++i) {
        Luogo luogo;
        in >> luogo.latitudine;
        if (in.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(in, luogo.nome))
            return false;
        luoghi.append(luogo);
    }
    in >> giorno >> ora >> minuto >> oraDecimale >> orientamentoNord >> spegniLuci;
    // Format 100 ends at the lights switch and 101 adds the index. For 100 the flag turns false,
    // indiceLuogo stays as it was and applica leaves the window's chosen place alone.
    conIndice = formato > kFormatoSenzaIndice;
    if (conIndice)
        in >> indiceLuogo;
    return in.status() == QDataStream::Ok;
}

void ParametriSole::applica(MainWindow* win) const
{
    // The places replaced go: the table is their only holder.
    qDeleteAll(win->localitaLatitudine);
    // qDeleteAll frees the objects but leaves their pointers in the list, so it must be emptied
    // before the new places go in.
    win->localitaLatitudine.clear();
    for (const Luogo& luogo : luoghi) {
        auto* localita = new TipooLocalita(win);
        localita->latititudine = luogo.latitudine;
        localita->Localita = luogo.nome;
        win->localitaLatitudine.append(localita);
    }
    win->gPOX.numGiorno = giorno;
    win->gPOX.numOra = ora;
    win->gPOX.numMinuto = minuto;
    win->gPOF.oraDecimale = oraDecimale;
    win->gPOX.orientamentoNord = orientamentoNord;
    win->gPOX.spengiTutteLeLuci = spegniLuci;
    if (conIndice)
        win->gPOX.ixLatitudine = indiceLuogo;
}
