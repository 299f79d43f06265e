#include "core/ctipostrato.h"
#include "core/letturacolore.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "styles/ctipofill.h"

#include <QDataStream>
#include <QtDebug>

#include <limits>
#include <memory>

CtipoStrato::CtipoStrato(MainWindow* win, QObject* parent)
    : QObject(parent)
    , win(win)
{
}

CtipoStrato::CtipoStrato(CtipoStrato* source, MainWindow* win, QObject* parent)
    : CtipoStrato(win, parent)
{
    if (!source)
        return;
    nomeStrato = source->nomeStrato;
    materiale = source->materiale;
    coloreStrato = source->coloreStrato;
    spessore = source->spessore;
    codiceStrato = source->codiceStrato;
    riempimento = source->riempimento;
    ixRiempimento = source->ixRiempimento;
    categoria = source->categoria;
    insieme = source->insieme;
    computazione = source->computazione;
    strutturale = source->strutturale;
}

void CtipoStrato::setRiempimento(int index, int kind)
{
    ixRiempimento = index;
    riempimento = win ? win->fillDaTabella(kind, index) : nullptr;
}

void CtipoStrato::serialize(QDataStream& out)
{
    out << nomeStrato;
    scriviMateriale(out);
    out << coloreStrato << spessore << codiceStrato;
    if (riempimento) {
        const qint32 indice = riempimento->indiceFill(win);
        if (indice < 0)
            qCWarning(logCore, "Layer \"%s\": its fill is in no table of the document and is stored as none",
                      qPrintable(nomeStrato));
        out << indice << qint32(riempimento->tipo());
    } else {
        out << qint32(0) << qint32(0);
    }
    out << nomeInLista(win ? &win->listaCategorie : nullptr, categoria, "category")
        << nomeInLista(win ? &win->listaInsieme : nullptr, insieme, "set") << qint32(computazione);
    listaBool = {strutturale};
    out << listaReal << listaBool << listaString;
}

void CtipoStrato::deserialize(QDataStream& in)
{
    // Everything is read aside first: a damaged record changes neither the layer nor
    // the window's tables.
    QString nome;
    if (!letturaFlusso::leggiStringa(in, nome))
        return;
    QObject* proprietario = win ? static_cast<QObject*>(win) : this;
    auto letto = std::make_unique<CTipoMateriale>(proprietario);
    letto->deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;

    QColor colore;
    double nuovoSpessore = 0;
    QString codice;
    in >> letturaColore::campo(colore) >> nuovoSpessore;
    if (!letturaFlusso::leggiStringa(in, codice))
        return;
    qint32 indiceFill = 0;
    qint32 tipoFill = 0;
    in >> indiceFill >> tipoFill;
    QString nomeCategoria;
    QString nomeInsieme;
    if (!letturaFlusso::leggiStringa(in, nomeCategoria) || !letturaFlusso::leggiStringa(in, nomeInsieme))
        return;
    qint32 nuovaComputazione = 0;
    in >> nuovaComputazione;
    QList<double> reali;
    QList<bool> flag;
    QList<QString> testi;
    if (in.status() != QDataStream::Ok
        || !streamcheck::leggiLista(in, reali, streamcheck::kByteDouble, "layer reals")
        || !streamcheck::leggiLista(in, flag, streamcheck::kByteBool, "layer flags")
        || !streamcheck::leggiLista(in, testi, streamcheck::kByteString, "layer texts"))
        return;

    nomeStrato = nome;
    materiale = materialeInTabella(letto.release());
    coloreStrato = colore;
    spessore = nuovoSpessore;
    codiceStrato = codice;
    setRiempimento(indiceFill, tipoFill);
    categoria = indiceInLista(win ? &win->listaCategorie : nullptr, nomeCategoria, "category");
    insieme = indiceInLista(win ? &win->listaInsieme : nullptr, nomeInsieme, "set");
    computazione = nuovaComputazione;
    listaReal = reali;
    listaBool = flag;
    listaString = testi;
    strutturale = listaBool.value(0, false);
}

void CtipoStrato::scriviMateriale(QDataStream& out) const
{
    if (materiale) {
        materiale->serialize(out);
        return;
    }
    // The record has no form for a missing material. The base material (entry 0)
    // stands in, or a default material when the table is empty, so that the record
    // stays readable; read back, the layer gets that material.
    CTipoMateriale* base = win ? win->materiale.value(0, nullptr) : nullptr;
    if (base) {
        base->serialize(out);
        return;
    }
    CTipoMateriale predefinito(win);
    predefinito.serialize(out);
}

CTipoMateriale* CtipoStrato::materialeInTabella(CTipoMateriale* letto)
{
    if (!win)
        return letto; // no table to share: the layer keeps its own copy
    const int indice = letto->indexOf(win->materiale);
    CTipoMateriale* voce = win->materiale.value(indice, nullptr);
    // An equal entry was already there: the copy just read is not needed.
    if (voce != letto)
        delete letto;
    win->numMateriali = int(win->materiale.size());
    return voce;
}

QString CtipoStrato::nomeInLista(const QVector<QString>* lista, short indice, const char* cosa) const
{
    if (lista && indice >= 0 && indice < lista->size())
        return lista->at(indice);
    // A dangling index must not stop the save: the layer goes out with no category
    // (or set), whose name is entry 0 of the list, or an empty name without one.
    qCWarning(logCore, "Layer \"%s\": %s %d is not in the list; stored as none", qPrintable(nomeStrato), cosa,
              int(indice));
    return lista ? lista->value(kCatInsAssente) : QString();
}

short CtipoStrato::indiceInLista(QVector<QString>* lista, const QString& nome, const char* cosa)
{
    if (!lista)
        return kCatInsAssente;
    // The index is stored as a short: past that the name cannot be referred to.
    constexpr int kIndiceMassimo = std::numeric_limits<short>::max();
    int indice = int(lista->indexOf(nome));
    if (indice < 0 && lista->size() <= kIndiceMassimo) {
        lista->append(nome);
        indice = int(lista->size()) - 1;
    }
    if (indice < 0 || indice > kIndiceMassimo) {
        qCWarning(logCore, "The %s list is too long to refer to \"%s\"; read as none", cosa, qPrintable(nome));
        return kCatInsAssente;
    }
    return short(indice);
}
