// The folder the program runs from, where readers look for settings files the user
// does not have yet. Replaceable so that tests running side by side never share it.
#ifndef CARTELLAPROGRAMMA_H
#define CARTELLAPROGRAMMA_H

#include <QString>

namespace cartellaProgramma {

// The folder of the executable, unless another was set.
QString percorso();
// Path of `nome` inside that folder.
QString file(const QString& nome);
// Makes `cartella` the program folder from now on; an empty string restores the default.
void imposta(const QString& cartella);

}

#endif // CARTELLAPROGRAMMA_H
