// The IFC4 table, after the shared types (ifcschema_comune.cpp). One line a definition:
//   T <type> <base>              a defined type: STRING INTEGER REAL NUMBER BOOLEAN LOGICAL
//                                BINARY, another defined type, or a list [..] of one
//   N <enumeration> <literals>   an enumeration, literals in schema order
//   S <select>                   a select (ids or typed values)
//   E <entity>[*] <supertype|-> <Attribute>:[?]<type> ... [!<Inherited>]
//                                an entity (* abstract) with its own attributes in file
//                                order (? optional, [t] a list of t); !Name marks an
//                                inherited attribute the entity derives (written as *)
#include "platform/ifc/ifcschema.h"

namespace OdIfc {

// Holds the IFC4 definitions as one raw string, data only, so anything written between the
// markers, a comment included, becomes part of the table. Supertypes stand above their subtypes,
// while attribute types may point further down, as IfcCompositeCurve does to
// IfcCompositeCurveSegment. The order of literals carries meaning, because an instance accepts an
// integer as a literal's position: for IfcWallTypeEnum 0 is MOVABLE, 5 is SOLIDWALL, and 11, one
// past NOTDEFINED, unsets the attribute. The order of attributes matters likewise, since instances
// keep their values by position. Selects carry a name without members.
const char* const kIfc4Table = R"TABLE(
T IfcURIReference STRING
T IfcDateTime STRING
T IfcNonNegativeLengthMeasure IfcLengthMeasure

N IfcChangeActionEnum NOCHANGE MODIFIED ADDED DELETED NOTDEFINED
N IfcRoleEnum SUPPLIER MANUFACTURER CONTRACTOR SUBCONTRACTOR ARCHITECT STRUCTURALENGINEER COSTENGINEER CLIENT BUILDINGOWNER BUILDINGOPERATOR MECHANICALENGINEER ELECTRICALENGINEER PROJECTMANAGER FACILITIESMANAGER CIVILENGINEER COMMISSIONINGENGINEER ENGINEER OWNER CONSULTANT CONSTRUCTIONMANAGER FIELDCONSTRUCTIONMANAGER RESELLER USERDEFINED
N IfcSpaceTypeEnum SPACE PARKING GFA INTERNAL EXTERNAL USERDEFINED NOTDEFINED
N IfcWallTypeEnum MOVABLE PARAPET PARTITIONING PLUMBINGWALL SHEAR SOLIDWALL STANDARD POLYGONAL ELEMENTEDWALL USERDEFINED NOTDEFINED
N IfcBeamTypeEnum BEAM JOIST HOLLOWCORE LINTEL SPANDREL T_BEAM USERDEFINED NOTDEFINED
N IfcColumnTypeEnum COLUMN PILASTER USERDEFINED NOTDEFINED
N IfcMemberTypeEnum BRACE CHORD COLLAR MEMBER MULLION PLATE POST PURLIN RAFTER STRINGER STRUT STUD USERDEFINED NOTDEFINED
N IfcPlateTypeEnum CURTAIN_PANEL SHEET USERDEFINED NOTDEFINED
N IfcFootingTypeEnum CAISSON_FOUNDATION FOOTING_BEAM PAD_FOOTING PILE_CAP STRIP_FOOTING USERDEFINED NOTDEFINED
N IfcPileTypeEnum BORED DRIVEN JETGROUTING COHESION FRICTION SUPPORT USERDEFINED NOTDEFINED
N IfcRoofTypeEnum FLAT_ROOF SHED_ROOF GABLE_ROOF HIP_ROOF HIPPED_GABLE_ROOF GAMBREL_ROOF MANSARD_ROOF BARREL_ROOF RAINBOW_ROOF BUTTERFLY_ROOF PAVILION_ROOF DOME_ROOF FREEFORM USERDEFINED NOTDEFINED
N IfcCoveringTypeEnum CEILING FLOORING CLADDING ROOFING MOLDING SKIRTINGBOARD INSULATION MEMBRANE SLEEVING WRAPPING USERDEFINED NOTDEFINED
N IfcCurtainWallTypeEnum USERDEFINED NOTDEFINED
N IfcBuildingElementProxyTypeEnum COMPLEX ELEMENT PARTIAL PROVISIONFORVOID PROVISIONFORSPACE USERDEFINED NOTDEFINED
N IfcDoorTypeEnum DOOR GATE TRAPDOOR USERDEFINED NOTDEFINED
N IfcDoorTypeOperationEnum SINGLE_SWING_LEFT SINGLE_SWING_RIGHT DOUBLE_DOOR_SINGLE_SWING DOUBLE_DOOR_SINGLE_SWING_OPPOSITE_LEFT DOUBLE_DOOR_SINGLE_SWING_OPPOSITE_RIGHT DOUBLE_SWING_LEFT DOUBLE_SWING_RIGHT DOUBLE_DOOR_DOUBLE_SWING SLIDING_TO_LEFT SLIDING_TO_RIGHT DOUBLE_DOOR_SLIDING FOLDING_TO_LEFT FOLDING_TO_RIGHT DOUBLE_DOOR_FOLDING REVOLVING ROLLINGUP SWING_FIXED_LEFT SWING_FIXED_RIGHT USERDEFINED NOTDEFINED
N IfcWindowTypeEnum WINDOW SKYLIGHT LIGHTDOME USERDEFINED NOTDEFINED
N IfcWindowTypePartitioningEnum SINGLE_PANEL DOUBLE_PANEL_VERTICAL DOUBLE_PANEL_HORIZONTAL TRIPLE_PANEL_VERTICAL TRIPLE_PANEL_BOTTOM TRIPLE_PANEL_TOP TRIPLE_PANEL_LEFT TRIPLE_PANEL_RIGHT TRIPLE_PANEL_HORIZONTAL USERDEFINED NOTDEFINED
N IfcOpeningElementTypeEnum OPENING RECESS USERDEFINED NOTDEFINED
N IfcLightFixtureTypeEnum POINTSOURCE DIRECTIONSOURCE SECURITYLIGHTING USERDEFINED NOTDEFINED
N IfcGridTypeEnum RECTANGULAR RADIAL TRIANGULAR IRREGULAR USERDEFINED NOTDEFINED
N IfcSpaceHeaterTypeEnum CONVECTOR RADIATOR USERDEFINED NOTDEFINED

S IfcSegmentIndexSelect
S IfcStyleAssignmentSelect
S IfcDefinitionSelect
S IfcPropertySetDefinitionSelect
S IfcGridPlacementDirectionSelect

E IfcActorRole - Role:IfcRoleEnum UserDefinedRole:?IfcLabel Description:?IfcText
E IfcAddress* - Purpose:?IfcAddressTypeEnum Description:?IfcText UserDefinedPurpose:?IfcLabel
E IfcPostalAddress IfcAddress InternalLocation:?IfcLabel AddressLines:?[IfcLabel] PostalBox:?IfcLabel Town:?IfcLabel Region:?IfcLabel PostalCode:?IfcLabel Country:?IfcLabel
E IfcTelecomAddress IfcAddress TelephoneNumbers:?[IfcLabel] FacsimileNumbers:?[IfcLabel] PagerNumber:?IfcLabel ElectronicMailAddresses:?[IfcLabel] WWWHomePageURL:?IfcURIReference MessagingIDs:?[IfcURIReference]
E IfcPerson - Identification:?IfcIdentifier FamilyName:?IfcLabel GivenName:?IfcLabel MiddleNames:?[IfcLabel] PrefixTitles:?[IfcLabel] SuffixTitles:?[IfcLabel] Roles:?[IfcActorRole] Addresses:?[IfcAddress]
E IfcOrganization - Identification:?IfcIdentifier Name:IfcLabel Description:?IfcText Roles:?[IfcActorRole] Addresses:?[IfcAddress]
E IfcPersonAndOrganization - ThePerson:IfcPerson TheOrganization:IfcOrganization Roles:?[IfcActorRole]
E IfcApplication - ApplicationDeveloper:IfcOrganization Version:IfcLabel ApplicationFullName:IfcLabel ApplicationIdentifier:IfcIdentifier
E IfcOwnerHistory - OwningUser:IfcPersonAndOrganization OwningApplication:IfcApplication State:?IfcStateEnum ChangeAction:?IfcChangeActionEnum LastModifiedDate:?IfcTimeStamp LastModifyingUser:?IfcPersonAndOrganization LastModifyingApplication:?IfcApplication CreationDate:IfcTimeStamp

E IfcDimensionalExponents - LengthExponent:INTEGER MassExponent:INTEGER TimeExponent:INTEGER ElectricCurrentExponent:INTEGER ThermodynamicTemperatureExponent:INTEGER AmountOfSubstanceExponent:INTEGER LuminousIntensityExponent:INTEGER
E IfcNamedUnit* - Dimensions:IfcDimensionalExponents UnitType:IfcUnitEnum
E IfcSIUnit IfcNamedUnit Prefix:?IfcSIPrefix Name:IfcSIUnitName !Dimensions
E IfcContextDependentUnit IfcNamedUnit Name:IfcLabel
E IfcConversionBasedUnit IfcNamedUnit Name:IfcLabel ConversionFactor:IfcMeasureWithUnit
E IfcConversionBasedUnitWithOffset IfcConversionBasedUnit ConversionOffset:IfcReal
E IfcMeasureWithUnit - ValueComponent:IfcValue UnitComponent:IfcUnit
E IfcDerivedUnitElement - Unit:IfcNamedUnit Exponent:INTEGER
E IfcDerivedUnit - Elements:[IfcDerivedUnitElement] UnitType:IfcDerivedUnitEnum UserDefinedType:?IfcLabel
E IfcMonetaryUnit - Currency:IfcLabel
E IfcUnitAssignment - Units:[IfcUnit]

E IfcRepresentationItem* -
E IfcGeometricRepresentationItem* IfcRepresentationItem
E IfcPoint* IfcGeometricRepresentationItem
E IfcCartesianPoint IfcPoint Coordinates:[IfcLengthMeasure]
E IfcCartesianPointList* IfcGeometricRepresentationItem
E IfcCartesianPointList2D IfcCartesianPointList CoordList:[[IfcLengthMeasure]]
E IfcCartesianPointList3D IfcCartesianPointList CoordList:[[IfcLengthMeasure]]
E IfcDirection IfcGeometricRepresentationItem DirectionRatios:[REAL]
E IfcVector IfcGeometricRepresentationItem Orientation:IfcDirection Magnitude:IfcLengthMeasure
E IfcPlacement* IfcGeometricRepresentationItem Location:IfcCartesianPoint
E IfcAxis1Placement IfcPlacement Axis:?IfcDirection
E IfcAxis2Placement2D IfcPlacement RefDirection:?IfcDirection
E IfcAxis2Placement3D IfcPlacement Axis:?IfcDirection RefDirection:?IfcDirection
E IfcCartesianTransformationOperator* IfcGeometricRepresentationItem Axis1:?IfcDirection Axis2:?IfcDirection LocalOrigin:IfcCartesianPoint Scale:?REAL
E IfcCartesianTransformationOperator2D IfcCartesianTransformationOperator
E IfcCartesianTransformationOperator2DnonUniform IfcCartesianTransformationOperator2D Scale2:?REAL
E IfcCartesianTransformationOperator3D IfcCartesianTransformationOperator Axis3:?IfcDirection
E IfcCartesianTransformationOperator3DnonUniform IfcCartesianTransformationOperator3D Scale2:?REAL Scale3:?REAL
E IfcBoundingBox IfcGeometricRepresentationItem Corner:IfcCartesianPoint XDim:IfcPositiveLengthMeasure YDim:IfcPositiveLengthMeasure ZDim:IfcPositiveLengthMeasure

E IfcCurve* IfcGeometricRepresentationItem
E IfcBoundedCurve* IfcCurve
E IfcPolyline IfcBoundedCurve Points:[IfcCartesianPoint]
E IfcIndexedPolyCurve IfcBoundedCurve Points:IfcCartesianPointList Segments:?[IfcSegmentIndexSelect] SelfIntersect:?IfcBoolean
E IfcTrimmedCurve IfcBoundedCurve BasisCurve:IfcCurve Trim1:[IfcTrimmingSelect] Trim2:[IfcTrimmingSelect] SenseAgreement:IfcBoolean MasterRepresentation:IfcTrimmingPreference
E IfcCompositeCurve IfcBoundedCurve Segments:[IfcCompositeCurveSegment] SelfIntersect:IfcLogical
E IfcSegment* IfcGeometricRepresentationItem Transition:IfcTransitionCode
E IfcCompositeCurveSegment IfcSegment SameSense:IfcBoolean ParentCurve:IfcCurve
E IfcConic* IfcCurve Position:IfcAxis2Placement
E IfcCircle IfcConic Radius:IfcPositiveLengthMeasure
E IfcEllipse IfcConic SemiAxis1:IfcPositiveLengthMeasure SemiAxis2:IfcPositiveLengthMeasure
E IfcLine IfcCurve Pnt:IfcCartesianPoint Dir:IfcVector
E IfcSurface* IfcGeometricRepresentationItem
E IfcElementarySurface* IfcSurface Position:IfcAxis2Placement3D
E IfcPlane IfcElementarySurface

E IfcProfileDef - ProfileType:IfcProfileTypeEnum ProfileName:?IfcLabel
E IfcArbitraryClosedProfileDef IfcProfileDef OuterCurve:IfcCurve
E IfcArbitraryProfileDefWithVoids IfcArbitraryClosedProfileDef InnerCurves:[IfcCurve]
E IfcArbitraryOpenProfileDef IfcProfileDef Curve:IfcBoundedCurve
E IfcCompositeProfileDef IfcProfileDef Profiles:[IfcProfileDef] Label:?IfcLabel
E IfcParameterizedProfileDef* IfcProfileDef Position:?IfcAxis2Placement2D
E IfcRectangleProfileDef IfcParameterizedProfileDef XDim:IfcPositiveLengthMeasure YDim:IfcPositiveLengthMeasure
E IfcRoundedRectangleProfileDef IfcRectangleProfileDef RoundingRadius:IfcPositiveLengthMeasure
E IfcRectangleHollowProfileDef IfcRectangleProfileDef WallThickness:IfcPositiveLengthMeasure InnerFilletRadius:?IfcNonNegativeLengthMeasure OuterFilletRadius:?IfcNonNegativeLengthMeasure
E IfcCircleProfileDef IfcParameterizedProfileDef Radius:IfcPositiveLengthMeasure
E IfcCircleHollowProfileDef IfcCircleProfileDef WallThickness:IfcPositiveLengthMeasure
E IfcEllipseProfileDef IfcParameterizedProfileDef SemiAxis1:IfcPositiveLengthMeasure SemiAxis2:IfcPositiveLengthMeasure

E IfcSolidModel* IfcGeometricRepresentationItem
E IfcSweptAreaSolid* IfcSolidModel SweptArea:IfcProfileDef Position:?IfcAxis2Placement3D
E IfcExtrudedAreaSolid IfcSweptAreaSolid ExtrudedDirection:IfcDirection Depth:IfcPositiveLengthMeasure
E IfcRevolvedAreaSolid IfcSweptAreaSolid Axis:IfcAxis1Placement Angle:IfcPlaneAngleMeasure
E IfcManifoldSolidBrep* IfcSolidModel Outer:IfcClosedShell
E IfcFacetedBrep IfcManifoldSolidBrep
E IfcFacetedBrepWithVoids IfcFacetedBrep Voids:[IfcClosedShell]
E IfcCsgPrimitive3D* IfcGeometricRepresentationItem Position:IfcAxis2Placement3D
E IfcBlock IfcCsgPrimitive3D XLength:IfcPositiveLengthMeasure YLength:IfcPositiveLengthMeasure ZLength:IfcPositiveLengthMeasure
E IfcHalfSpaceSolid IfcGeometricRepresentationItem BaseSurface:IfcSurface AgreementFlag:IfcBoolean
E IfcPolygonalBoundedHalfSpace IfcHalfSpaceSolid Position:IfcAxis2Placement3D PolygonalBoundary:IfcBoundedCurve
E IfcBooleanResult IfcGeometricRepresentationItem Operator:IfcBooleanOperator FirstOperand:IfcBooleanOperand SecondOperand:IfcBooleanOperand
E IfcBooleanClippingResult IfcBooleanResult
E IfcShellBasedSurfaceModel IfcGeometricRepresentationItem SbsmBoundary:[IfcShell]
E IfcFaceBasedSurfaceModel IfcGeometricRepresentationItem FbsmFaces:[IfcConnectedFaceSet]
E IfcTessellatedItem* IfcGeometricRepresentationItem
E IfcTessellatedFaceSet* IfcTessellatedItem Coordinates:IfcCartesianPointList3D
E IfcTriangulatedFaceSet IfcTessellatedFaceSet Normals:?[[IfcParameterValue]] Closed:?IfcBoolean CoordIndex:[[IfcPositiveInteger]] PnIndex:?[IfcPositiveInteger]
E IfcPolygonalFaceSet IfcTessellatedFaceSet Closed:?IfcBoolean Faces:[IfcIndexedPolygonalFace] PnIndex:?[IfcPositiveInteger]
E IfcIndexedPolygonalFace IfcTessellatedItem CoordIndex:[IfcPositiveInteger]
E IfcIndexedPolygonalFaceWithVoids IfcIndexedPolygonalFace InnerCoordIndices:[[IfcPositiveInteger]]
E IfcMappedItem IfcRepresentationItem MappingSource:IfcRepresentationMap MappingTarget:IfcCartesianTransformationOperator

E IfcTopologicalRepresentationItem* IfcRepresentationItem
E IfcConnectedFaceSet IfcTopologicalRepresentationItem CfsFaces:[IfcFace]
E IfcClosedShell IfcConnectedFaceSet
E IfcOpenShell IfcConnectedFaceSet
E IfcFace IfcTopologicalRepresentationItem Bounds:[IfcFaceBound]
E IfcFaceBound IfcTopologicalRepresentationItem Bound:IfcLoop Orientation:IfcBoolean
E IfcFaceOuterBound IfcFaceBound
E IfcLoop IfcTopologicalRepresentationItem
E IfcPolyLoop IfcLoop Polygon:[IfcCartesianPoint]
E IfcEdgeLoop IfcLoop EdgeList:[IfcOrientedEdge]
E IfcVertex IfcTopologicalRepresentationItem
E IfcVertexPoint IfcVertex VertexGeometry:IfcPoint
E IfcEdge IfcTopologicalRepresentationItem EdgeStart:IfcVertex EdgeEnd:IfcVertex
E IfcOrientedEdge IfcEdge EdgeElement:IfcEdge Orientation:IfcBoolean !EdgeStart !EdgeEnd
E IfcEdgeCurve IfcEdge EdgeGeometry:IfcCurve SameSense:IfcBoolean

E IfcRepresentationContext* - ContextIdentifier:?IfcLabel ContextType:?IfcLabel
E IfcGeometricRepresentationContext IfcRepresentationContext CoordinateSpaceDimension:IfcDimensionCount Precision:?REAL WorldCoordinateSystem:IfcAxis2Placement TrueNorth:?IfcDirection
E IfcGeometricRepresentationSubContext IfcGeometricRepresentationContext ParentContext:IfcGeometricRepresentationContext TargetScale:?IfcPositiveRatioMeasure TargetView:IfcGeometricProjectionEnum UserDefinedTargetView:?IfcLabel !WorldCoordinateSystem !CoordinateSpaceDimension !TrueNorth !Precision
E IfcRepresentation* - ContextOfItems:IfcRepresentationContext RepresentationIdentifier:?IfcLabel RepresentationType:?IfcLabel Items:[IfcRepresentationItem]
E IfcShapeModel* IfcRepresentation
E IfcShapeRepresentation IfcShapeModel
E IfcStyleModel* IfcRepresentation
E IfcStyledRepresentation IfcStyleModel
E IfcProductRepresentation* - Name:?IfcLabel Description:?IfcText Representations:[IfcRepresentation]
E IfcProductDefinitionShape IfcProductRepresentation
E IfcMaterialDefinitionRepresentation IfcProductRepresentation RepresentedMaterial:IfcMaterial
E IfcRepresentationMap - MappingOrigin:IfcAxis2Placement MappedRepresentation:IfcRepresentation

E IfcObjectPlacement* -
E IfcLocalPlacement IfcObjectPlacement PlacementRelTo:?IfcObjectPlacement RelativePlacement:IfcAxis2Placement

E IfcStyledItem IfcRepresentationItem Item:?IfcRepresentationItem Styles:[IfcStyleAssignmentSelect] Name:?IfcLabel
E IfcPresentationStyle* - Name:?IfcLabel
E IfcPresentationStyleAssignment - Styles:[IfcPresentationStyleSelect]
E IfcSurfaceStyle IfcPresentationStyle Side:IfcSurfaceSide Styles:[IfcSurfaceStyleElementSelect]
E IfcPresentationItem* -
E IfcSurfaceStyleShading IfcPresentationItem SurfaceColour:IfcColourRgb Transparency:?IfcNormalisedRatioMeasure
E IfcSurfaceStyleRendering IfcSurfaceStyleShading DiffuseColour:?IfcColourOrFactor TransmissionColour:?IfcColourOrFactor DiffuseTransmissionColour:?IfcColourOrFactor ReflectionColour:?IfcColourOrFactor SpecularColour:?IfcColourOrFactor SpecularHighlight:?IfcSpecularHighlightSelect ReflectanceMethod:IfcReflectanceMethodEnum
E IfcColourSpecification* IfcPresentationItem Name:?IfcLabel
E IfcColourRgb IfcColourSpecification Red:IfcNormalisedRatioMeasure Green:IfcNormalisedRatioMeasure Blue:IfcNormalisedRatioMeasure
E IfcColourRgbList IfcPresentationItem ColourList:[[IfcNormalisedRatioMeasure]]
E IfcIndexedColourMap IfcPresentationItem MappedTo:IfcTessellatedFaceSet Opacity:?IfcNormalisedRatioMeasure Colours:IfcColourRgbList ColourIndex:[IfcPositiveInteger]
E IfcPresentationLayerAssignment - Name:IfcLabel Description:?IfcText AssignedItems:[IfcLayeredItem] Identifier:?IfcIdentifier

E IfcRoot* - GlobalId:IfcGloballyUniqueId OwnerHistory:?IfcOwnerHistory Name:?IfcLabel Description:?IfcText
E IfcObjectDefinition* IfcRoot
E IfcContext* IfcObjectDefinition ObjectType:?IfcLabel LongName:?IfcLabel Phase:?IfcLabel RepresentationContexts:?[IfcRepresentationContext] UnitsInContext:?IfcUnitAssignment
E IfcProject IfcContext
E IfcObject* IfcObjectDefinition ObjectType:?IfcLabel
E IfcProduct* IfcObject ObjectPlacement:?IfcObjectPlacement Representation:?IfcProductRepresentation
E IfcSpatialElement* IfcProduct LongName:?IfcLabel
E IfcSpatialStructureElement* IfcSpatialElement CompositionType:?IfcElementCompositionEnum
E IfcSite IfcSpatialStructureElement RefLatitude:?IfcCompoundPlaneAngleMeasure RefLongitude:?IfcCompoundPlaneAngleMeasure RefElevation:?IfcLengthMeasure LandTitleNumber:?IfcLabel SiteAddress:?IfcPostalAddress
E IfcBuilding IfcSpatialStructureElement ElevationOfRefHeight:?IfcLengthMeasure ElevationOfTerrain:?IfcLengthMeasure BuildingAddress:?IfcPostalAddress
E IfcBuildingStorey IfcSpatialStructureElement Elevation:?IfcLengthMeasure
E IfcSpace IfcSpatialStructureElement PredefinedType:?IfcSpaceTypeEnum ElevationWithFlooring:?IfcLengthMeasure
E IfcElement* IfcProduct Tag:?IfcIdentifier
E IfcBuildingElement* IfcElement
E IfcWall IfcBuildingElement PredefinedType:?IfcWallTypeEnum
E IfcWallStandardCase IfcWall
E IfcSlab IfcBuildingElement PredefinedType:?IfcSlabTypeEnum
E IfcBeam IfcBuildingElement PredefinedType:?IfcBeamTypeEnum
E IfcColumn IfcBuildingElement PredefinedType:?IfcColumnTypeEnum
E IfcMember IfcBuildingElement PredefinedType:?IfcMemberTypeEnum
E IfcPlate IfcBuildingElement PredefinedType:?IfcPlateTypeEnum
E IfcFooting IfcBuildingElement PredefinedType:?IfcFootingTypeEnum
E IfcPile IfcBuildingElement PredefinedType:?IfcPileTypeEnum ConstructionType:?IfcPileConstructionEnum
E IfcRoof IfcBuildingElement PredefinedType:?IfcRoofTypeEnum
E IfcStair IfcBuildingElement PredefinedType:?IfcStairTypeEnum
E IfcRamp IfcBuildingElement PredefinedType:?IfcRampTypeEnum
E IfcCovering IfcBuildingElement PredefinedType:?IfcCoveringTypeEnum
E IfcCurtainWall IfcBuildingElement PredefinedType:?IfcCurtainWallTypeEnum
E IfcRailing IfcBuildingElement PredefinedType:?IfcRailingTypeEnum
E IfcBuildingElementProxy IfcBuildingElement PredefinedType:?IfcBuildingElementProxyTypeEnum
E IfcDoor IfcBuildingElement OverallHeight:?IfcPositiveLengthMeasure OverallWidth:?IfcPositiveLengthMeasure PredefinedType:?IfcDoorTypeEnum OperationType:?IfcDoorTypeOperationEnum UserDefinedOperationType:?IfcLabel
E IfcWindow IfcBuildingElement OverallHeight:?IfcPositiveLengthMeasure OverallWidth:?IfcPositiveLengthMeasure PredefinedType:?IfcWindowTypeEnum PartitioningType:?IfcWindowTypePartitioningEnum UserDefinedPartitioningType:?IfcLabel
E IfcFurnishingElement IfcElement
E IfcDistributionElement IfcElement
E IfcDistributionFlowElement IfcDistributionElement
E IfcFlowTerminal IfcDistributionFlowElement
E IfcLightFixture IfcFlowTerminal PredefinedType:?IfcLightFixtureTypeEnum
E IfcFeatureElement* IfcElement
E IfcFeatureElementSubtraction* IfcFeatureElement
E IfcOpeningElement IfcFeatureElementSubtraction PredefinedType:?IfcOpeningElementTypeEnum
E IfcAnnotation IfcProduct
E IfcGridAxis - AxisTag:?IfcLabel AxisCurve:IfcCurve SameSense:IfcBoolean
E IfcGrid IfcProduct UAxes:[IfcGridAxis] VAxes:[IfcGridAxis] WAxes:?[IfcGridAxis] PredefinedType:?IfcGridTypeEnum

E IfcTypeObject IfcObjectDefinition ApplicableOccurrence:?IfcIdentifier HasPropertySets:?[IfcPropertySetDefinition]
E IfcTypeProduct IfcTypeObject RepresentationMaps:?[IfcRepresentationMap] Tag:?IfcLabel
E IfcElementType* IfcTypeProduct ElementType:?IfcLabel
E IfcDistributionElementType IfcElementType
E IfcDistributionFlowElementType* IfcDistributionElementType
E IfcFlowTerminalType* IfcDistributionFlowElementType
E IfcSanitaryTerminalType IfcFlowTerminalType PredefinedType:IfcSanitaryTerminalTypeEnum
E IfcEnergyConversionDeviceType* IfcDistributionFlowElementType
E IfcSpaceHeaterType IfcEnergyConversionDeviceType PredefinedType:IfcSpaceHeaterTypeEnum

E IfcRelationship* IfcRoot
E IfcRelDecomposes* IfcRelationship
E IfcRelAggregates IfcRelDecomposes RelatingObject:IfcObjectDefinition RelatedObjects:[IfcObjectDefinition]
E IfcRelVoidsElement IfcRelDecomposes RelatingBuildingElement:IfcElement RelatedOpeningElement:IfcFeatureElementSubtraction
E IfcRelConnects* IfcRelationship
E IfcRelContainedInSpatialStructure IfcRelConnects RelatedElements:[IfcProduct] RelatingStructure:IfcSpatialElement
E IfcRelFillsElement IfcRelConnects RelatingOpeningElement:IfcOpeningElement RelatedBuildingElement:IfcElement
E IfcRelAssociates* IfcRelationship RelatedObjects:[IfcDefinitionSelect]
E IfcRelAssociatesMaterial IfcRelAssociates RelatingMaterial:IfcMaterialSelect
E IfcRelDefines* IfcRelationship
E IfcRelDefinesByProperties IfcRelDefines RelatedObjects:[IfcObjectDefinition] RelatingPropertyDefinition:IfcPropertySetDefinitionSelect
E IfcRelDefinesByType IfcRelDefines RelatedObjects:[IfcObject] RelatingType:IfcTypeObject

E IfcPropertyDefinition* IfcRoot
E IfcPropertySetDefinition* IfcPropertyDefinition
E IfcPropertySet IfcPropertySetDefinition HasProperties:[IfcProperty]
E IfcQuantitySet* IfcPropertySetDefinition
E IfcElementQuantity IfcQuantitySet MethodOfMeasurement:?IfcLabel Quantities:[IfcPhysicalQuantity]
E IfcPropertyAbstraction* -
E IfcProperty* IfcPropertyAbstraction Name:IfcIdentifier Description:?IfcText
E IfcSimpleProperty* IfcProperty
E IfcPropertySingleValue IfcSimpleProperty NominalValue:?IfcValue Unit:?IfcUnit
E IfcPhysicalQuantity* - Name:IfcLabel Description:?IfcText
E IfcPhysicalSimpleQuantity* IfcPhysicalQuantity Unit:?IfcNamedUnit
E IfcQuantityLength IfcPhysicalSimpleQuantity LengthValue:IfcLengthMeasure Formula:?IfcLabel
E IfcQuantityArea IfcPhysicalSimpleQuantity AreaValue:IfcAreaMeasure Formula:?IfcLabel
E IfcQuantityVolume IfcPhysicalSimpleQuantity VolumeValue:IfcVolumeMeasure Formula:?IfcLabel

E IfcMaterialDefinition* -
E IfcMaterial IfcMaterialDefinition Name:IfcLabel Description:?IfcText Category:?IfcLabel
E IfcMaterialLayer IfcMaterialDefinition Material:?IfcMaterial LayerThickness:IfcNonNegativeLengthMeasure IsVentilated:?IfcLogical Name:?IfcLabel Description:?IfcText Category:?IfcLabel Priority:?IfcInteger
E IfcMaterialLayerSet IfcMaterialDefinition MaterialLayers:[IfcMaterialLayer] LayerSetName:?IfcLabel Description:?IfcText
E IfcMaterialUsageDefinition* -
E IfcMaterialLayerSetUsage IfcMaterialUsageDefinition ForLayerSet:IfcMaterialLayerSet LayerSetDirection:IfcLayerSetDirectionEnum DirectionSense:IfcDirectionSenseEnum OffsetFromReferenceLine:IfcLengthMeasure ReferenceExtent:?IfcPositiveLengthMeasure
E IfcMaterialList - Materials:[IfcMaterial]
)TABLE";

} // namespace OdIfc
