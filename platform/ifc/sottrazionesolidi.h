// Cutting one closed solid by others, for openings in walls and boolean results: the
// solids are triangulated, made into polygon meshes and cut with the mesh boolean of a
// geometry library (corefinement). A solid that is not closed, or that crosses itself,
// cannot bound a volume: such a cut is not made and the caller counts it.
#ifndef SOTTRAZIONESOLIDI_H
#define SOTTRAZIONESOLIDI_H

#include "platform/drawingdb/odge.h"
#include "platform/ifc/odifccomposizione.h"

#include <vector>

namespace OdIfc {

// `base` less every solid of `tagli`, in place, as triangles. Returns how many of the
// cuts could not be made (base keeps what the others made of it).
int sottraiSolidi(ShellIfc& base, const std::vector<ShellIfc>& tagli);

// The part of `base` on the side of the plane through `punto` that `verso` points away
// from, in place: a cut by a half space whose material lies where `verso` points.
// False, base unchanged, where base does not bound a volume.
bool tagliaConSemispazio(ShellIfc& base, const OdGePoint3d& punto, const OdGeVector3d& verso);

// The closed prism of a polygon (`contorno`, its plane's points) swept from `-lunghezza`
// to `lunghezza` along `asse`.
ShellIfc prismaDi(const std::vector<OdGePoint3d>& contorno, const OdGeVector3d& asse, double lunghezza);

} // namespace OdIfc

#endif // SOTTRAZIONESOLIDI_H
