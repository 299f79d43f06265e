/*
 * Writes and reads one line family as a fixed sequence of seven fields, starting with a format
 * number; both methods must keep the same order, and kByteRecord must keep matching its three
 * int32, three doubles and colour.
 */
#include "styles/ctipotratteggiodiagonale.h"
#include "core/letturacolore.h"

#include "core/globaliunit.h"

#include <QDataStream>

CTipoTratteggioDiagonale::CTipoTratteggioDiagonale(QObject* parent)
    : QObject(parent)
{
}

void CTipoTratteggioDiagonale::serialize(QDataStream& out) const
{
    out << kFormatoRecord << double(passo) << colore << qint32(spessore) << double(angolo)
        << qint32(m_listTipoLinea) << double(offSet);
}

void CTipoTratteggioDiagonale::deserialize(QDataStream& in)
{
    qint32 formato = 0;
    double nuovoPasso = 0;
    QColor nuovoColore;
    qint32 nuovoSpessore = 0;
    double nuovoAngolo = 0;
    qint32 nuovoTipoLinea = 0;
    double nuovoOffset = 0;
    in >> formato >> nuovoPasso >> letturaColore::campo(nuovoColore) >> nuovoSpessore >> nuovoAngolo >> nuovoTipoLinea >> nuovoOffset;
    // One test is enough because the stream keeps its first error: a record cut at the last double
    // changes no field.
    if (in.status() != QDataStream::Ok)
        return;
    passo = nuovoPasso;
    colore = nuovoColore;
    spessore = nuovoSpessore;
    angolo = nuovoAngolo;
    m_listTipoLinea = nuovoTipoLinea;
    offSet = nuovoOffset;
}
