// The IFC2X3 table, after the shared types (ifcschema_comune.cpp). One line a definition:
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

// The line break that opens the text keeps its first row apart from the table joined before it. An
// entity must stay below its supertype, whose attributes are copied when its row is read, but
// attribute types may be defined further down. The order of attributes in a row fixes their
// positions: IfcGeometricRepresentationSubContext has six inherited attributes at 0 to 5, four of
// them marked with !, and its own four at 6 to 9. Inserting an attribute into a supertype
// therefore shifts those of all its subtypes. Blank lines only separate groups, though they count
// in the line numbers of errors.
const char* const kIfc2x3Table = R"TABLE(
N IfcChangeActionEnum NOCHANGE MODIFIED ADDED DELETED MODIFIEDADDED MODIFIEDDELETED
N IfcRoleEnum SUPPLIER MANUFACTURER CONTRACTOR SUBCONTRACTOR ARCHITECT STRUCTURALENGINEER COSTENGINEER CLIENT BUILDINGOWNER BUILDINGOPERATOR MECHANICALENGINEER ELECTRICALENGINEER PROJECTMANAGER FACILITIESMANAGER CIVILENGINEER COMISSIONINGENGINEER ENGINEER OWNER CONSULTANT CONSTRUCTIONMANAGER FIELDCONSTRUCTIONMANAGER RESELLER USERDEFINED
N IfcFootingTypeEnum FOOTING_BEAM PAD_FOOTING PILE_CAP STRIP_FOOTING USERDEFINED NOTDEFINED
N IfcPileTypeEnum COHESION FRICTION SUPPORT USERDEFINED NOTDEFINED
N IfcRoofTypeEnum FLAT_ROOF SHED_ROOF GABLE_ROOF HIP_ROOF HIPPED_GABLE_ROOF GAMBREL_ROOF MANSARD_ROOF BARREL_ROOF RAINBOW_ROOF BUTTERFLY_ROOF PAVILION_ROOF DOME_ROOF FREEFORM NOTDEFINED
N IfcCoveringTypeEnum CEILING FLOORING CLADDING ROOFING INSULATION MEMBRANE SLEEVING WRAPPING USERDEFINED NOTDEFINED
N IfcInternalOrExternalEnum INTERNAL EXTERNAL NOTDEFINED
N IfcCurrencyEnum AED AES ATS AUD BBD BEG BGL BHD BMD BND BRL BSD BWP BZD CAD CBD CHF CLP CNY CYS CZK DDP DEM DKK EGL EST EUR FAK FIM FJD FKP FRF GBP GIP GMD GRX HKD HUF ICK IDR ILS INR IRP ITL JMD JOD JPY KES KRW KWD KYD LKR LUF MTL MUR MXN MYR NLG NZD OMR PGK PHP PKR PLN PTN QAR RUR SAR SCR SEK SGD SKP THB TRL TTD TWD USD VEB VND XEU ZAR ZWD NOK
N IfcSpaceHeaterTypeEnum SECTIONALRADIATOR PANELRADIATOR TUBULARRADIATOR CONVECTOR BASEBOARDHEATER FINNEDTUBEUNIT UNITHEATER USERDEFINED NOTDEFINED

E IfcActorRole - Role:IfcRoleEnum UserDefinedRole:?IfcLabel Description:?IfcText
E IfcAddress* - Purpose:?IfcAddressTypeEnum Description:?IfcText UserDefinedPurpose:?IfcLabel
E IfcPostalAddress IfcAddress InternalLocation:?IfcLabel AddressLines:?[IfcLabel] PostalBox:?IfcLabel Town:?IfcLabel Region:?IfcLabel PostalCode:?IfcLabel Country:?IfcLabel
E IfcTelecomAddress IfcAddress TelephoneNumbers:?[IfcLabel] FacsimileNumbers:?[IfcLabel] PagerNumber:?IfcLabel ElectronicMailAddresses:?[IfcLabel] WWWHomePageURL:?IfcLabel
E IfcPerson - Id:?IfcIdentifier FamilyName:?IfcLabel GivenName:?IfcLabel MiddleNames:?[IfcLabel] PrefixTitles:?[IfcLabel] SuffixTitles:?[IfcLabel] Roles:?[IfcActorRole] Addresses:?[IfcAddress]
E IfcOrganization - Id:?IfcIdentifier Name:IfcLabel Description:?IfcText Roles:?[IfcActorRole] Addresses:?[IfcAddress]
E IfcPersonAndOrganization - ThePerson:IfcPerson TheOrganization:IfcOrganization Roles:?[IfcActorRole]
E IfcApplication - ApplicationDeveloper:IfcOrganization Version:IfcLabel ApplicationFullName:IfcLabel ApplicationIdentifier:IfcIdentifier
E IfcOwnerHistory - OwningUser:IfcPersonAndOrganization OwningApplication:IfcApplication State:?IfcStateEnum ChangeAction:IfcChangeActionEnum LastModifiedDate:?IfcTimeStamp LastModifyingUser:?IfcPersonAndOrganization LastModifyingApplication:?IfcApplication CreationDate:IfcTimeStamp

E IfcDimensionalExponents - LengthExponent:INTEGER MassExponent:INTEGER TimeExponent:INTEGER ElectricCurrentExponent:INTEGER ThermodynamicTemperatureExponent:INTEGER AmountOfSubstanceExponent:INTEGER LuminousIntensityExponent:INTEGER
E IfcNamedUnit* - Dimensions:IfcDimensionalExponents UnitType:IfcUnitEnum
E IfcSIUnit IfcNamedUnit Prefix:?IfcSIPrefix Name:IfcSIUnitName !Dimensions
E IfcContextDependentUnit IfcNamedUnit Name:IfcLabel
E IfcConversionBasedUnit IfcNamedUnit Name:IfcLabel ConversionFactor:IfcMeasureWithUnit
E IfcMeasureWithUnit - ValueComponent:IfcValue UnitComponent:IfcUnit
E IfcDerivedUnitElement - Unit:IfcNamedUnit Exponent:INTEGER
E IfcDerivedUnit - Elements:[IfcDerivedUnitElement] UnitType:IfcDerivedUnitEnum UserDefinedType:?IfcLabel
E IfcMonetaryUnit - Currency:IfcCurrencyEnum
E IfcUnitAssignment - Units:[IfcUnit]

E IfcRepresentationItem* -
E IfcGeometricRepresentationItem* IfcRepresentationItem
E IfcPoint* IfcGeometricRepresentationItem
E IfcCartesianPoint IfcPoint Coordinates:[IfcLengthMeasure]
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
E IfcTrimmedCurve IfcBoundedCurve BasisCurve:IfcCurve Trim1:[IfcTrimmingSelect] Trim2:[IfcTrimmingSelect] SenseAgreement:BOOLEAN MasterRepresentation:IfcTrimmingPreference
E IfcCompositeCurve IfcBoundedCurve Segments:[IfcCompositeCurveSegment] SelfIntersect:IfcLogical
E IfcCompositeCurveSegment IfcGeometricRepresentationItem Transition:IfcTransitionCode SameSense:BOOLEAN ParentCurve:IfcCurve
E IfcConic* IfcCurve Position:IfcAxis2Placement
E IfcCircle IfcConic Radius:IfcPositiveLengthMeasure
E IfcEllipse IfcConic SemiAxis1:IfcPositiveLengthMeasure SemiAxis2:IfcPositiveLengthMeasure
E IfcLine IfcCurve Pnt:IfcCartesianPoint Dir:IfcVector
E IfcSurface* IfcGeometricRepresentationItem
E IfcElementarySurface* IfcSurface Position:IfcAxis2Placement3D
E IfcPlane IfcElementarySurface

E IfcProfileDef* - ProfileType:IfcProfileTypeEnum ProfileName:?IfcLabel
E IfcArbitraryClosedProfileDef IfcProfileDef OuterCurve:IfcCurve
E IfcArbitraryProfileDefWithVoids IfcArbitraryClosedProfileDef InnerCurves:[IfcCurve]
E IfcArbitraryOpenProfileDef IfcProfileDef Curve:IfcBoundedCurve
E IfcCompositeProfileDef IfcProfileDef Profiles:[IfcProfileDef] Label:?IfcLabel
E IfcParameterizedProfileDef* IfcProfileDef Position:IfcAxis2Placement2D
E IfcRectangleProfileDef IfcParameterizedProfileDef XDim:IfcPositiveLengthMeasure YDim:IfcPositiveLengthMeasure
E IfcRoundedRectangleProfileDef IfcRectangleProfileDef RoundingRadius:IfcPositiveLengthMeasure
E IfcRectangleHollowProfileDef IfcRectangleProfileDef WallThickness:IfcPositiveLengthMeasure InnerFilletRadius:?IfcPositiveLengthMeasure OuterFilletRadius:?IfcPositiveLengthMeasure
E IfcCircleProfileDef IfcParameterizedProfileDef Radius:IfcPositiveLengthMeasure
E IfcCircleHollowProfileDef IfcCircleProfileDef WallThickness:IfcPositiveLengthMeasure
E IfcEllipseProfileDef IfcParameterizedProfileDef SemiAxis1:IfcPositiveLengthMeasure SemiAxis2:IfcPositiveLengthMeasure

E IfcSolidModel* IfcGeometricRepresentationItem
E IfcSweptAreaSolid* IfcSolidModel SweptArea:IfcProfileDef Position:IfcAxis2Placement3D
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

E IfcRepresentationContext - ContextIdentifier:?IfcLabel ContextType:?IfcLabel
E IfcGeometricRepresentationContext IfcRepresentationContext CoordinateSpaceDimension:IfcDimensionCount Precision:?REAL WorldCoordinateSystem:IfcAxis2Placement TrueNorth:?IfcDirection
E IfcGeometricRepresentationSubContext IfcGeometricRepresentationContext ParentContext:IfcGeometricRepresentationContext TargetScale:?IfcPositiveRatioMeasure TargetView:IfcGeometricProjectionEnum UserDefinedTargetView:?IfcLabel !WorldCoordinateSystem !CoordinateSpaceDimension !TrueNorth !Precision
E IfcRepresentation - ContextOfItems:IfcRepresentationContext RepresentationIdentifier:?IfcLabel RepresentationType:?IfcLabel Items:[IfcRepresentationItem]
E IfcShapeModel* IfcRepresentation
E IfcShapeRepresentation IfcShapeModel
E IfcStyleModel* IfcRepresentation
E IfcStyledRepresentation IfcStyleModel
E IfcProductRepresentation - Name:?IfcLabel Description:?IfcText Representations:[IfcRepresentation]
E IfcProductDefinitionShape IfcProductRepresentation
E IfcMaterialDefinitionRepresentation IfcProductRepresentation RepresentedMaterial:IfcMaterial
E IfcRepresentationMap - MappingOrigin:IfcAxis2Placement MappedRepresentation:IfcRepresentation

E IfcObjectPlacement* -
E IfcLocalPlacement IfcObjectPlacement PlacementRelTo:?IfcObjectPlacement RelativePlacement:IfcAxis2Placement

E IfcStyledItem IfcRepresentationItem Item:?IfcRepresentationItem Styles:[IfcPresentationStyleAssignment] Name:?IfcLabel
E IfcPresentationStyle* - Name:?IfcLabel
E IfcPresentationStyleAssignment - Styles:[IfcPresentationStyleSelect]
E IfcSurfaceStyle IfcPresentationStyle Side:IfcSurfaceSide Styles:[IfcSurfaceStyleElementSelect]
E IfcSurfaceStyleShading - SurfaceColour:IfcColourRgb
E IfcSurfaceStyleRendering IfcSurfaceStyleShading Transparency:?IfcNormalisedRatioMeasure DiffuseColour:?IfcColourOrFactor TransmissionColour:?IfcColourOrFactor DiffuseTransmissionColour:?IfcColourOrFactor ReflectionColour:?IfcColourOrFactor SpecularColour:?IfcColourOrFactor SpecularHighlight:?IfcSpecularHighlightSelect ReflectanceMethod:IfcReflectanceMethodEnum
E IfcColourSpecification* - Name:?IfcLabel
E IfcColourRgb IfcColourSpecification Red:IfcNormalisedRatioMeasure Green:IfcNormalisedRatioMeasure Blue:IfcNormalisedRatioMeasure
E IfcPresentationLayerAssignment - Name:IfcLabel Description:?IfcText AssignedItems:[IfcLayeredItem] Identifier:?IfcIdentifier

E IfcRoot* - GlobalId:IfcGloballyUniqueId OwnerHistory:IfcOwnerHistory Name:?IfcLabel Description:?IfcText
E IfcObjectDefinition* IfcRoot
E IfcObject* IfcObjectDefinition ObjectType:?IfcLabel
E IfcProject IfcObject LongName:?IfcLabel Phase:?IfcLabel RepresentationContexts:[IfcRepresentationContext] UnitsInContext:IfcUnitAssignment
E IfcProduct* IfcObject ObjectPlacement:?IfcObjectPlacement Representation:?IfcProductRepresentation
E IfcSpatialStructureElement* IfcProduct LongName:?IfcLabel CompositionType:IfcElementCompositionEnum
E IfcSite IfcSpatialStructureElement RefLatitude:?IfcCompoundPlaneAngleMeasure RefLongitude:?IfcCompoundPlaneAngleMeasure RefElevation:?IfcLengthMeasure LandTitleNumber:?IfcLabel SiteAddress:?IfcPostalAddress
E IfcBuilding IfcSpatialStructureElement ElevationOfRefHeight:?IfcLengthMeasure ElevationOfTerrain:?IfcLengthMeasure BuildingAddress:?IfcPostalAddress
E IfcBuildingStorey IfcSpatialStructureElement Elevation:?IfcLengthMeasure
E IfcSpace IfcSpatialStructureElement InteriorOrExteriorSpace:IfcInternalOrExternalEnum ElevationWithFlooring:?IfcLengthMeasure
E IfcElement* IfcProduct Tag:?IfcIdentifier
E IfcBuildingElement* IfcElement
E IfcWall IfcBuildingElement
E IfcWallStandardCase IfcWall
E IfcSlab IfcBuildingElement PredefinedType:?IfcSlabTypeEnum
E IfcBeam IfcBuildingElement
E IfcColumn IfcBuildingElement
E IfcMember IfcBuildingElement
E IfcPlate IfcBuildingElement
E IfcFooting IfcBuildingElement PredefinedType:IfcFootingTypeEnum
E IfcPile IfcBuildingElement PredefinedType:IfcPileTypeEnum ConstructionType:?IfcPileConstructionEnum
E IfcRoof IfcBuildingElement ShapeType:IfcRoofTypeEnum
E IfcStair IfcBuildingElement ShapeType:IfcStairTypeEnum
E IfcRamp IfcBuildingElement ShapeType:IfcRampTypeEnum
E IfcCovering IfcBuildingElement PredefinedType:?IfcCoveringTypeEnum
E IfcCurtainWall IfcBuildingElement
E IfcRailing IfcBuildingElement PredefinedType:?IfcRailingTypeEnum
E IfcBuildingElementProxy IfcBuildingElement CompositionType:?IfcElementCompositionEnum
E IfcDoor IfcBuildingElement OverallHeight:?IfcPositiveLengthMeasure OverallWidth:?IfcPositiveLengthMeasure
E IfcWindow IfcBuildingElement OverallHeight:?IfcPositiveLengthMeasure OverallWidth:?IfcPositiveLengthMeasure
E IfcFurnishingElement IfcElement
E IfcDistributionElement IfcElement
E IfcDistributionFlowElement IfcDistributionElement
E IfcFlowTerminal IfcDistributionFlowElement
E IfcFeatureElement* IfcElement
E IfcFeatureElementSubtraction* IfcFeatureElement
E IfcOpeningElement IfcFeatureElementSubtraction
E IfcAnnotation IfcProduct
E IfcGridAxis - AxisTag:?IfcLabel AxisCurve:IfcCurve SameSense:IfcBoolean
E IfcGrid IfcProduct UAxes:[IfcGridAxis] VAxes:[IfcGridAxis] WAxes:?[IfcGridAxis]

E IfcTypeObject IfcObjectDefinition ApplicableOccurrence:?IfcLabel HasPropertySets:?[IfcPropertySetDefinition]
E IfcTypeProduct IfcTypeObject RepresentationMaps:?[IfcRepresentationMap] Tag:?IfcLabel
E IfcElementType* IfcTypeProduct ElementType:?IfcLabel
E IfcDistributionElementType IfcElementType
E IfcDistributionFlowElementType* IfcDistributionElementType
E IfcFlowTerminalType* IfcDistributionFlowElementType
E IfcSanitaryTerminalType IfcFlowTerminalType PredefinedType:IfcSanitaryTerminalTypeEnum
E IfcEnergyConversionDeviceType* IfcDistributionFlowElementType
E IfcSpaceHeaterType IfcEnergyConversionDeviceType PredefinedType:IfcSpaceHeaterTypeEnum

E IfcRelationship* IfcRoot
E IfcRelDecomposes* IfcRelationship RelatingObject:IfcObjectDefinition RelatedObjects:[IfcObjectDefinition]
E IfcRelAggregates IfcRelDecomposes
E IfcRelConnects* IfcRelationship
E IfcRelContainedInSpatialStructure IfcRelConnects RelatedElements:[IfcProduct] RelatingStructure:IfcSpatialStructureElement
E IfcRelVoidsElement IfcRelConnects RelatingBuildingElement:IfcElement RelatedOpeningElement:IfcFeatureElementSubtraction
E IfcRelFillsElement IfcRelConnects RelatingOpeningElement:IfcOpeningElement RelatedBuildingElement:IfcElement
E IfcRelAssociates* IfcRelationship RelatedObjects:[IfcRoot]
E IfcRelAssociatesMaterial IfcRelAssociates RelatingMaterial:IfcMaterialSelect
E IfcRelDefines* IfcRelationship RelatedObjects:[IfcObject]
E IfcRelDefinesByProperties IfcRelDefines RelatingPropertyDefinition:IfcPropertySetDefinition
E IfcRelDefinesByType IfcRelDefines RelatingType:IfcTypeObject

E IfcPropertyDefinition* IfcRoot
E IfcPropertySetDefinition* IfcPropertyDefinition
E IfcPropertySet IfcPropertySetDefinition HasProperties:[IfcProperty]
E IfcElementQuantity IfcPropertySetDefinition MethodOfMeasurement:?IfcLabel Quantities:[IfcPhysicalQuantity]
E IfcProperty* - Name:IfcIdentifier Description:?IfcText
E IfcSimpleProperty* IfcProperty
E IfcPropertySingleValue IfcSimpleProperty NominalValue:?IfcValue Unit:?IfcUnit
E IfcPhysicalQuantity* - Name:IfcLabel Description:?IfcText
E IfcPhysicalSimpleQuantity* IfcPhysicalQuantity Unit:?IfcNamedUnit
E IfcQuantityLength IfcPhysicalSimpleQuantity LengthValue:IfcLengthMeasure
E IfcQuantityArea IfcPhysicalSimpleQuantity AreaValue:IfcAreaMeasure
E IfcQuantityVolume IfcPhysicalSimpleQuantity VolumeValue:IfcVolumeMeasure

E IfcMaterial - Name:IfcLabel
E IfcMaterialLayer - Material:?IfcMaterial LayerThickness:IfcPositiveLengthMeasure IsVentilated:?IfcLogical
E IfcMaterialLayerSet - MaterialLayers:[IfcMaterialLayer] LayerSetName:?IfcLabel
E IfcMaterialLayerSetUsage - ForLayerSet:IfcMaterialLayerSet LayerSetDirection:IfcLayerSetDirectionEnum DirectionSense:IfcDirectionSenseEnum OffsetFromReferenceLine:IfcLengthMeasure
E IfcMaterialList - Materials:[IfcMaterial]
)TABLE";

} // namespace OdIfc
