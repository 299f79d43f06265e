// What a call writes on a standard stream (the engine's diagnostics are plain texts there).
#ifndef USCITASTANDARD_H
#define USCITASTANDARD_H

#include <QByteArray>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace poligoniprova {

template <class F>
QByteArray catturaFlusso(FILE* flusso, F&& chiamata)
{
    std::fflush(flusso);
    const int fd = fileno(flusso);
    const int salvato = dup(fd);
    char nome[] = "/tmp/tavemflussoXXXXXX";
    const int file = mkstemp(nome);
    unlink(nome);
    dup2(file, fd);
    chiamata();
    std::fflush(flusso);
    dup2(salvato, fd);
    close(salvato);
    QByteArray testo;
    lseek(file, 0, SEEK_SET);
    char blocco[4096];
    for (ssize_t letti; (letti = read(file, blocco, sizeof blocco)) > 0;)
        testo.append(blocco, letti);
    close(file);
    return testo;
}

} // namespace poligoniprova

#endif // USCITASTANDARD_H
