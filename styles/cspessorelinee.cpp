/*
 * Saves and loads line thicknesses, singly or as a table made of a count and that many records.
 * Loading works on temporaries at both levels, so a damaged stream changes neither a record's
 * fields nor the caller's table. Failure travels through the stream's status, which leggiTabella
 * checks after each record.
 */
#include "styles/cspessorelinee.h"

#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"

#include <QDataStream>

void CSpessoreLinee::serialize(QDataStream& out) const
{
    // The casts fix the types on the stream; order and types must match the reads in deserialize.
    out << mnome << qint32(mspessorepixel) << double(mspessorereale);
}

void CSpessoreLinee::deserialize(QDataStream& in)
{
    QString nome;
    qint32 pixel = 0;
    double millimetri = 0;
    if (!letturaFlusso::leggiStringa(in, nome))
        return;
    in >> pixel >> millimetri;
    if (in.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged line thickness: its widths are cut short"));
        return;
    }
    mnome = nome;
    mspessorepixel = pixel;
    // Widths below the minimum, negative ones included, load as exactly 0.
    mspessorereale = millimetri < kSpessoreMinimoMm ? 0.0 : millimetri;
}

void CSpessoreLinee::scriviTabella(QDataStream& out, const QVector<CSpessoreLinee*>& tabella)
{
    out << qint32(tabella.size());
    // Stands in for null entries, so the count stays true and later records keep their index; they
    // load back as default records, not as nulls.
    const CSpessoreLinee vuoto;
    for (const CSpessoreLinee* spessore : tabella)
        (spessore ? spessore : &vuoto)->serialize(out);
}

bool CSpessoreLinee::leggiTabella(QDataStream& in, QObject* parent, QVector<CSpessoreLinee*>& tabella)
{
    int count = 0;
    if (!streamcheck::leggiConteggio(in, kByteRecord, count, "line thicknesses")) {
        // A bad count has been reported already; a missing one has not.
        if (in.status() == QDataStream::ReadPastEnd)
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged line-thickness table: no record count"));
        return false;
    }
    QVector<CSpessoreLinee*> letta;
    letta.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto* spessore = new CSpessoreLinee(parent);
        spessore->deserialize(in);
        // Appended before the status check, so that the clean-up also deletes the record that
        // failed.
        letta.append(spessore);
        if (in.status() != QDataStream::Ok) {
            qDeleteAll(letta);
            return false;
        }
    }
    // Replaces the caller's list of pointers; records it held before are not deleted here.
    tabella = letta;
    return true;
}
