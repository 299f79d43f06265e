// The add and modify buttons of the fill editor's bitmap and image pages: a table of fill
// records of one kind, shown in a list whose rows carry each record's brush as picture.
#ifndef VOCIRIEMPIMENTO_H
#define VOCIRIEMPIMENTO_H

#include <QBrush>
#include <QComboBox>
#include <QString>
#include <QVector>

class QObject;

namespace vociRiempimento {

// A new record named `nome` with `pennello` at the end of the table and of the list;
// returns its row.
template <typename Riempimento>
int aggiungi(QVector<Riempimento*>& tabella, QComboBox* lista, const QString& nome, const QBrush& pennello,
             QObject* proprietario)
{
    auto* nuovo = new Riempimento(proprietario);
    nuovo->setNomeFill(nome);
    nuovo->setFillBrush(pennello);
    tabella.append(nuovo);
    lista->addItem(nome);
    const int riga = lista->count() - 1;
    lista->setItemData(riga, nuovo->fillBrush(), Qt::DecorationRole);
    return riga;
}

// The record at `riga` takes `nome` and `pennello`; false when there is none. The list
// keeps its text, and its picture shows the new brush.
template <typename Riempimento>
bool modifica(QVector<Riempimento*>& tabella, QComboBox* lista, int riga, const QString& nome, const QBrush& pennello)
{
    if (riga < 0 || riga >= tabella.size() || !tabella.at(riga))
        return false;
    Riempimento* voce = tabella.at(riga);
    voce->setNomeFill(nome);
    voce->setFillBrush(pennello);
    lista->setItemData(riga, voce->fillBrush(), Qt::DecorationRole);
    return true;
}

} // namespace vociRiempimento

#endif // VOCIRIEMPIMENTO_H
