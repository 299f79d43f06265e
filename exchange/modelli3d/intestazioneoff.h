// The counts at the head of an OFF file checked before the model library reads it: the
// library allocates every vertex and face they declare before reading any, so a few
// damaged bytes could ask it for gigabytes.
#ifndef INTESTAZIONEOFF_H
#define INTESTAZIONEOFF_H

#include <QByteArray>
#include <QString>

// Whether the library hands a file of this suffix and these first bytes to its OFF reader.
bool sembraOff(const QString& suffisso, const QByteArray& testa);

// Empty when the counts at the head of `testa` (the first bytes of a file of
// `dimensioneFile` bytes) fit in the file, or when the library refuses the header itself;
// otherwise why the file is refused.
QString difettoIntestazioneOff(const QByteArray& testa, qint64 dimensioneFile);

#endif // INTESTAZIONEOFF_H
