/*
 * Reads a counted list of texts, bounding the count before it sizes the reserve and each length
 * through leggiStringa.
 */
#include "core/letturatesti.h"

#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"

namespace letturaTesti {

bool leggiLista(QDataStream& in, QList<QString>& lista, const char* cosa)
{
    quint32 count = 0;
    in >> count;
    // A failed read leaves count at 0, which without the status test could pass for an empty list.
    if (in.status() != QDataStream::Ok
        || !streamcheck::conteggioPlausibile(in, count, streamcheck::kByteString, cosa))
        return false;
    QList<QString> letta;
    letta.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        QString testo;
        if (!letturaFlusso::leggiStringa(in, testo))
            return false;
        letta.append(testo);
    }
    lista = letta;
    return true;
}

}
