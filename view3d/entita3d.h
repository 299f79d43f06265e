// Small operations on the Ogre entities that elements own a pointer to.
#ifndef ENTITA3D_H
#define ENTITA3D_H

#include <OgrePrerequisites.h>

namespace entita3d {

// Destroys the entity and the scene node that carries it (with the node's own
// children), through the scene manager that created them.
void distruggiEntitaENodo(Ogre::MovableObject* entita);

}

#endif // ENTITA3D_H
