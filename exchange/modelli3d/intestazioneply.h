// The header of a PLY file checked before the model library reads it. The library's PLY
// reader loops forever on some damaged headers, and fills in the elements a header
// declares even when the file holds none of their bytes; both are refused here.
#ifndef INTESTAZIONEPLY_H
#define INTESTAZIONEPLY_H

#include <QByteArray>
#include <QString>

// Whether the library's PLY reader would take these first bytes of a file for PLY.
bool sembraPly(const QByteArray& testa);

// Empty when the header at the start of `testa` (the first bytes of a file of
// `dimensioneFile` bytes) is sound; otherwise why the file is refused.
QString difettoIntestazionePly(const QByteArray& testa, qint64 dimensioneFile);

#endif // INTESTAZIONEPLY_H
