// What the IFC toolkit tests share: a new model of a schema, writing a file to bytes
// and reading bytes back, and the error a call raises.
#ifndef MODELLOPROVA_H
#define MODELLOPROVA_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odstaticrxobject.h"
#include "platform/ifc/odifcfile.h"
#include "platform/ifc/odifchostappservices.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <optional>

namespace modelloprova {

inline OdIfcFilePtr nuovoFile(int schema)
{
    OdStaticRxObject<OdExIfcHostAppServices> servizi;
    return servizi.createDatabase(schema);
}

inline QByteArray scrivi(OdStepFile& file)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    file.write(buffer);
    return buffer.data();
}

// The file read from bytes; throws what the reader throws.
inline OdIfcFilePtr leggi(const QByteArray& bytes)
{
    OdIfcFilePtr file = nuovoFile(0);
    file->readData(bytes.constData(), std::size_t(bytes.size()), QStringLiteral("prova.ifc"));
    return file;
}

template <class Funzione>
std::optional<QString> erroreDi(Funzione funzione)
{
    try {
        funzione();
    } catch (const OdError& errore) {
        return QString::fromStdWString(errore.description().str());
    }
    return std::nullopt;
}

// The DATA lines of a written file, one a string, without the #n= before the entity.
inline QStringList righeDati(const QByteArray& bytes)
{
    QStringList righe;
    const QList<QByteArray> tutte = bytes.split('\n');
    for (const QByteArray& r : tutte) {
        if (r.startsWith('#'))
            righe << QString::fromLatin1(r.mid(r.indexOf('=') + 1));
    }
    return righe;
}

} // namespace modelloprova

#endif // MODELLOPROVA_H
