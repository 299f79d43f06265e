// The header of a PLY file checked before the model library reads it. The library's PLY
// reader loops forever on some damaged headers, and fills in the elements a header
// declares even when the file holds none of their bytes; both are refused here. The header
// is also read into the layout the library will follow through the data (see corpoply.h).
#ifndef INTESTAZIONEPLY_H
#define INTESTAZIONEPLY_H

#include <QByteArray>
#include <QList>
#include <QString>

// A scalar type of PLY, as the library parses it from text.
enum class GenereValorePly { Naturale, Intero, Reale };

struct TipoValorePly {
    GenereValorePly genere = GenereValorePly::Naturale;
    int byte = 0;
};

struct ProprietaPly {
    bool lista = false;
    TipoValorePly conteggio; // a list's count
    TipoValorePly valore;    // the value, or each item of a list
};

struct ElementoPly {
    // The instances the library reads: the declared count for an element it knows, the
    // leading digits of the name for one it does not.
    quint64 istanzeLette = 0;
    // In text the library reads the lines of an element it knows and that has properties;
    // it passes over the others line by line. In binary it reads them all.
    bool lettoInTesto = false;
    QList<ProprietaPly> proprieta;
    bool haListe() const;
};

struct IntestazionePly {
    bool formatoNoto = false;
    bool binario = false;
    bool grandeEndian = false;
    qsizetype inizioDati = 0; // the first byte after the header's end_header line
    QList<ElementoPly> elementi;
};

// Whether the library's PLY reader would take these first bytes of a file for PLY.
bool sembraPly(const QByteArray& testa);

// Empty when the header at the start of `testa` (the first bytes of a file of
// `dimensioneFile` bytes) is sound; otherwise why the file is refused. A sound header is
// given in `letta` when asked for.
QString difettoIntestazionePly(const QByteArray& testa, qint64 dimensioneFile, IntestazionePly* letta = nullptr);

#endif // INTESTAZIONEPLY_H
