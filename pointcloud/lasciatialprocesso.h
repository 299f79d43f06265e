// What cannot be freed once the 3D engine has gone (a mesh or a buffer whose manager went
// with it: freeing it would reach into the freed engine) is kept here for the rest of the
// process, which takes it back at exit. The list itself is never destroyed, so that
// nothing in it is freed after the engine either.
#ifndef LASCIATIALPROCESSO_H
#define LASCIATIALPROCESSO_H

#include <memory>
#include <utility>
#include <vector>

namespace lasciatiAlProcesso {

std::vector<std::shared_ptr<void>>& elenco();

// Takes over a reference of the engine's shared kind (a std::shared_ptr underneath).
template <typename Puntatore>
void tieni(Puntatore&& riferimento)
{
    if (riferimento)
        elenco().push_back(std::shared_ptr<void>(std::forward<Puntatore>(riferimento)));
}

} // namespace lasciatiAlProcesso

#endif // LASCIATIALPROCESSO_H
