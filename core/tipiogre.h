// The engine's types that the plan's headers name, declared without the engine's own
// headers: those pull in most of the standard library, and nearly every source of the
// program includes the element base and the main window. A source that builds, calls
// or compares these types includes the engine header that defines them.
#ifndef TIPIOGRE_H
#define TIPIOGRE_H

#include <OgreBuildSettings.h>

namespace Ogre {

#if OGRE_DOUBLE_PRECISION == 1
typedef double Real;
#else
typedef float Real;
#endif

template <int dims, typename T> class Vector;
typedef Vector<3, Real> Vector3;

class Entity;
class Light;
class Material;
template <typename T> class SharedPtr;
typedef SharedPtr<Material> MaterialPtr;

} // namespace Ogre

#endif // TIPIOGRE_H
