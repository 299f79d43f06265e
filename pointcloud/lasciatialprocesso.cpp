#include "pointcloud/lasciatialprocesso.h"

namespace lasciatiAlProcesso {

std::vector<std::shared_ptr<void>>& elenco()
{
    // Made once and never destroyed: see the header.
    static auto* lasciati = new std::vector<std::shared_ptr<void>>;
    return *lasciati;
}

} // namespace lasciatiAlProcesso
