/*
 * Saves, restores and measures an ordered list of layers. The record is the name, the layer count,
 * the brush, the layer records and three value lists, and deserialize must read them in exactly
 * that order. Members are replaced after the whole record has been read; until then the new layers
 * sit in a local list, which a failure has to free.
 */
#include "core/ctipostratigrafia.h"

#include "app/mainwindow.h"
#include "core/ctipostrato.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/streamcheck.h"

#include <QDataStream>

#include <utility>

CTipoStratigrafia::CTipoStratigrafia(MainWindow* win, QObject* parent)
    : QObject(parent)
    , nomeStratigrafia(tr("Nome"))
    , win(win)
{
}

void CTipoStratigrafia::serialize(QDataStream& out)
{
    // An empty slot has no record: only the layers that exist are counted and written.
    const qint32 count = qint32(strati.size() - strati.count(nullptr));
    out << nomeStratigrafia << count << brush;
    // Positions of empty slots are lost: A, null, B is written with count 2 and comes back as A,
    // B.
    for (CtipoStrato* strato : std::as_const(strati)) {
        if (strato)
            strato->serialize(out);
    }
    out << listaReal << listaBool << listaString;
}

void CTipoStratigrafia::deserialize(QDataStream& in)
{
    QString nome;
    int count = 0;
    if (!letturaFlusso::leggiStringa(in, nome)
        || !streamcheck::leggiConteggio(in, CtipoStrato::kByteMinimi, count, "layers"))
        return;
    QBrush nuovoBrush;
    if (!letturaGrafica::leggiPennello(in, nuovoBrush))
        return;

    // Without a window the build-up keeps its layers itself.
    QObject* proprietario = win ? static_cast<QObject*>(win) : this;
    QList<CtipoStrato*> letti;
    for (int i = 0; i < count; ++i) {
        auto* strato = new CtipoStrato(win, proprietario);
        // Listed before it is read, so that qDeleteAll also frees the layer whose record fails.
        letti.append(strato);
        strato->deserialize(in);
        if (in.status() != QDataStream::Ok) {
            qDeleteAll(letti);
            return;
        }
    }
    QList<double> reali;
    QList<bool> flag;
    QList<QString> testi;
    if (!streamcheck::leggiLista(in, reali, streamcheck::kByteDouble, "build-up reals")
        || !streamcheck::leggiLista(in, flag, streamcheck::kByteBool, "build-up flags")
        || !streamcheck::leggiLista(in, testi, streamcheck::kByteString, "build-up texts")) {
        qDeleteAll(letti);
        return;
    }

    nomeStratigrafia = nome;
    brush = nuovoBrush;
    strati = letti;
    listaReal = reali;
    listaBool = flag;
    listaString = testi;
}

double CTipoStratigrafia::spessoreTotale() const
{
    double totale = 0;
    for (const CtipoStrato* strato : strati) {
        // Empty slots add nothing: 10, null and 2.5 give 12.5, and an empty list gives 0.
        if (strato)
            totale += strato->spessore;
    }
    return totale;
}
