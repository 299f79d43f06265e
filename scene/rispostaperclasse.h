// One answer per class of item, worked out at the first item of that class met.
#ifndef RISPOSTAPERCLASSE_H
#define RISPOSTAPERCLASSE_H

#include <QGraphicsItem>

#include <typeinfo>
#include <unordered_map>

// The answer `calcola` gives for `item`'s class, kept in `risposte`: a walk over the scene
// asks it of every element, grip and label, which are many items of few classes, and a
// cast that fails climbs the whole hierarchy of the item.
template <typename Valore, typename Calcola>
Valore rispostaPerClasse(std::unordered_map<const std::type_info*, Valore>& risposte, const QGraphicsItem* item,
                         Calcola calcola)
{
    const std::type_info* classe = &typeid(*item);
    const auto nota = risposte.find(classe);
    if (nota != risposte.end())
        return nota->second;
    return risposte.emplace(classe, calcola(item)).first->second;
}

#endif // RISPOSTAPERCLASSE_H
