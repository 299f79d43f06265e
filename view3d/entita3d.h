// Small operations on the Ogre entities that elements own a pointer to, and on the
// nodes that carry them.
#ifndef ENTITA3D_H
#define ENTITA3D_H

#include <OgrePrerequisites.h>

class CTipiElementi;
class QGraphicsItem;

namespace entita3d {

// The element an entity was built for (its user value), or null.
CTipiElementi* elementoLegato(const Ogre::MovableObject* oggetto);

// A finite extent whose six coordinates are finite numbers.
bool limitiFiniti(const Ogre::AxisAlignedBox& box);

// Removes a mesh from the mesh manager when it is still the one registered under its
// name (a mesh shared by two entities may already be gone).
void scartaMesh(const Ogre::MeshPtr& mesh);

// Places a builder's node at the item's origin in the scene (height 0) and, when the
// mesh's bounds are finite, moves them from scene coordinates into the node's frame.
// The node remembers the level of the item's floor, which the builders put into the
// mesh itself.
void posaNellOrigine(Ogre::SceneNode* nodo, QGraphicsItem* item, Ogre::MeshPtr& mesh);

// Moves the node in height by what the floor's level changed since the node's mesh was
// built or last moved; a node built before that was remembered stays.
void seguiQuotaPiano(Ogre::SceneNode* nodo, double quotaPiano);

// Destroys the node, its child nodes and every object on them with its mesh; the
// elements bound to those objects forget them (a wall's node carries the frames of
// its openings on child nodes).
void distruggiNodo(Ogre::SceneNode* nodo);
// The same for the child nodes of `nodo` only.
void distruggiFigli(Ogre::SceneNode* nodo);

// Destroys the entity with the node that carries it and the node's children (see
// distruggiNodo); other objects on that node are only detached.
void distruggiEntitaENodo(Ogre::MovableObject* entita);

}

#endif // ENTITA3D_H
