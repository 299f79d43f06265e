// Attribute identifiers: an attribute named by an enumerator instead of its text.
// The list holds the attributes the program sets this way and those a reader of
// geometry asks for most; any other attribute is set and read by name.
#ifndef ODIFCATTRIBUTE_H
#define ODIFCATTRIBUTE_H

#include "core/globaliunit.h"

#define ODIFC_ATTRIBUTE_LIST(X) \
    X(GlobalId) X(OwnerHistory) X(Name) X(Description) X(ObjectType) X(Tag) \
    X(ObjectPlacement) X(Representation) X(PredefinedType) \
    X(LayerSetName) X(MaterialLayers) X(Material) X(LayerThickness) X(Category) \
    X(ForLayerSet) X(DirectionSense) X(LayerSetDirection) X(OffsetFromReferenceLine) \
    X(RelatingObject) X(RelatedObjects) X(RelatingStructure) X(RelatedElements) \
    X(RelatingMaterial) X(Coordinates) X(DirectionRatios) X(Location) X(Axis) X(RefDirection) \
    X(PlacementRelTo) X(RelativePlacement) X(Representations) X(Items) X(ContextOfItems) \
    X(RepresentationIdentifier) X(RepresentationType) X(SweptArea) X(ExtrudedDirection) X(Depth) \
    X(Position) X(OuterCurve) X(Points) X(Outer) X(CfsFaces) X(Bounds) X(Bound) X(Orientation) \
    X(Polygon) X(MappingSource) X(MappingTarget) X(MappedRepresentation) X(MappingOrigin) \
    X(Styles) X(Item) X(SurfaceColour) X(Transparency) X(Red) X(Green) X(Blue) \
    X(UnitType) X(Prefix) X(Units) X(CoordList) X(CoordIndex) X(ContextType)

namespace OdIfc {

enum OdIfcAttribute {
    kUnknownAttribute = 0,
#define ODIFC_ATTRIBUTE_ENUM(n) k##n,
    ODIFC_ATTRIBUTE_LIST(ODIFC_ATTRIBUTE_ENUM)
#undef ODIFC_ATTRIBUTE_ENUM
    kAttributeCount
};

// The attribute's name in lower case ("layersetname"); "" for kUnknownAttribute.
const char* attributeName(OdIfcAttribute attribute);

} // namespace OdIfc

#endif // ODIFCATTRIBUTE_H
