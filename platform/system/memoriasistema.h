// The memory figures the diagnostics report: the process's private and resident memory
// and the machine's total and available physical memory, read from /proc.
#ifndef MEMORIASISTEMA_H
#define MEMORIASISTEMA_H

#include <QByteArray>
#include <QtGlobal>

namespace memoriasistema {

// Bytes; -1 where a figure could not be read.
struct MemoriaProcesso {
    // Anonymous memory of the process, resident or swapped out: what it owns alone.
    qint64 privata = -1;
    // Resident set: the pages of the process in physical memory.
    qint64 residente = -1;
};

struct MemoriaFisica {
    qint64 totale = -1;
    qint64 disponibile = -1;
};

// The texts of /proc/self/status and /proc/meminfo turned into figures; false when a
// figure is missing or unreadable.
bool interpretaStatoProcesso(const QByteArray& testo, MemoriaProcesso& memoria);
bool interpretaMeminfo(const QByteArray& testo, MemoriaFisica& memoria);

bool memoriaProcesso(MemoriaProcesso& memoria);
bool memoriaFisica(MemoriaFisica& memoria);

} // namespace memoriasistema

#endif // MEMORIASISTEMA_H
