// The IFC model: which entities each schema creates, what an attribute takes and
// refuses (so that an IFC2X3 file cannot receive IFC4's attributes), how appending
// numbers instances, and the exporter object's starting state.
#include "core/globaliunit.h"
#include "exchange/ifc/ifcexporter.h"
#include "platform/ifc/ifcschema.h"
#include "platform/ifc/oddaimodel.h"
#include "platform/ifc/stepwriter.h"
#include "tests/ifc/modelloprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <limits>

namespace tst_modelloifc {
namespace {

using namespace modelloprova;

// Opens a new file's model for writing. The numbers are those checked in schemiRifiutati: 1 for
// IFC2X3, 2 for IFC4, 3 for IFC4X3_ADD2.
OdDAI::ModelPtr modello(int schema)
{
    return nuovoFile(schema)->getModel(OdDAI::kReadWrite);
}

// The attribute as the writer puts it in the file.
QString scritto(const OdDAI::ApplicationInstancePtr& instance, const char* attribute)
{
    // Goes through the export's own value writer, so the rows state file syntax: $ for an unset
    // value, * for a derived one, dots around enumeration literals.
    std::string out;
    OdIfc::appendStepValue(out, instance->getAttr(attribute));
    return QString::fromStdString(out);
}

} // namespace

// Covers the model from its tables up to the instances: the entities and attributes of each
// schema, the values an attribute accepts, references between instances, numbering on append, and
// what the exporter holds when new. Each test makes models of its own, so none depends on the
// order of running.
class TestModelloIfc : public QObject
{
    Q_OBJECT

private slots:
    // Names come in mixed and in lower case, because creation must accept both. The rows expected
    // to fail cover an entity of the other schema, an abstract one, a defined type, an unknown
    // name and an empty one.
    void entitaPerSchema_data()
    {
        QTest::addColumn<int>("schema");
        QTest::addColumn<QString>("entita");
        QTest::addColumn<bool>("creata");
        QTest::newRow("wall standard case, as the element's class text") << 2 << "IfcWallStandardCase" << true;
        QTest::newRow("wall standard case in IFC2X3") << 1 << "ifcwallstandardcase" << true;
        QTest::newRow("light fixture: IFC4 only") << 2 << "IfcLightFixture" << true;
        QTest::newRow("no light fixture occurrence in IFC2X3") << 1 << "IfcLightFixture" << false;
        QTest::newRow("sanitary terminal type") << 1 << "IfcSanitaryTerminalType" << true;
        QTest::newRow("space heater type") << 2 << "IfcSpaceHeaterType" << true;
        QTest::newRow("face set: IFC4 only") << 1 << "ifctriangulatedfaceset" << false;
        QTest::newRow("face set") << 2 << "ifctriangulatedfaceset" << true;
        QTest::newRow("abstract root") << 2 << "ifcroot" << false;
        QTest::newRow("abstract building element in IFC2X3") << 1 << "ifcbuildingelement" << false;
        QTest::newRow("a type, not an entity") << 2 << "ifclabel" << false;
        QTest::newRow("unknown name") << 2 << "ifcspaceship" << false;
        QTest::newRow("empty name") << 2 << "" << false;
    }
    // A refused name gives a null instance, not an exception, so callers of createEntityInstance
    // have to test the result.
    void entitaPerSchema()
    {
        QFETCH(int, schema);
        QFETCH(QString, entita);
        QFETCH(bool, creata);
        OdDAI::ModelPtr m = modello(schema);
        QCOMPARE(m->createEntityInstance(entita.toUtf8().constData()).isNull(), !creata);
    }

    // Every entity the export writes exists in both tables, with its supertypes'
    // attributes first, in the schema's order.
    void attributiInOrdine_data()
    {
        // The expected names stand in one text, separated by single spaces, inherited attributes
        // first.
        QTest::addColumn<int>("schema");
        QTest::addColumn<QString>("entita");
        QTest::addColumn<QString>("attributi");
        QTest::newRow("owner history") << 2 << "IfcOwnerHistory"
            << "OwningUser OwningApplication State ChangeAction LastModifiedDate LastModifyingUser LastModifyingApplication CreationDate";
        QTest::newRow("project IFC4") << 2 << "IfcProject"
            << "GlobalId OwnerHistory Name Description ObjectType LongName Phase RepresentationContexts UnitsInContext";
        QTest::newRow("project IFC2X3") << 1 << "IfcProject"
            << "GlobalId OwnerHistory Name Description ObjectType LongName Phase RepresentationContexts UnitsInContext";
        QTest::newRow("storey IFC4") << 2 << "IfcBuildingStorey"
            << "GlobalId OwnerHistory Name Description ObjectType ObjectPlacement Representation LongName CompositionType Elevation";
        QTest::newRow("storey IFC2X3") << 1 << "IfcBuildingStorey"
            << "GlobalId OwnerHistory Name Description ObjectType ObjectPlacement Representation LongName CompositionType Elevation";
        // In IFC4 the wall ends with PredefinedType, which the IFC2X3 row below lacks. The
        // valoriAttributi rows for wall types rest on this difference.
        QTest::newRow("wall IFC4") << 2 << "IfcWallStandardCase"
            << "GlobalId OwnerHistory Name Description ObjectType ObjectPlacement Representation Tag PredefinedType";
        QTest::newRow("wall IFC2X3") << 1 << "IfcWallStandardCase"
            << "GlobalId OwnerHistory Name Description ObjectType ObjectPlacement Representation Tag";
        // IFC4 adds three attributes after OverallWidth; those before them keep their positions in
        // both schemas.
        QTest::newRow("door IFC4") << 2 << "IfcDoor"
            << "GlobalId OwnerHistory Name Description ObjectType ObjectPlacement Representation Tag OverallHeight OverallWidth PredefinedType OperationType UserDefinedOperationType";
        QTest::newRow("door IFC2X3") << 1 << "IfcDoor"
            << "GlobalId OwnerHistory Name Description ObjectType ObjectPlacement Representation Tag OverallHeight OverallWidth";
        QTest::newRow("containment") << 1 << "IfcRelContainedInSpatialStructure"
            << "GlobalId OwnerHistory Name Description RelatedElements RelatingStructure";
        QTest::newRow("voids IFC4") << 2 << "IfcRelVoidsElement"
            << "GlobalId OwnerHistory Name Description RelatingBuildingElement RelatedOpeningElement";
        QTest::newRow("material layer IFC2X3") << 1 << "IfcMaterialLayer" << "Material LayerThickness IsVentilated";
        // The first three are shared with IFC2X3. Name and Category exist only here, and
        // valoriAttributi checks that IFC2X3 refuses them.
        QTest::newRow("material layer IFC4") << 2 << "IfcMaterialLayer"
            << "Material LayerThickness IsVentilated Name Description Category Priority";
        QTest::newRow("layer set usage") << 1 << "IfcMaterialLayerSetUsage"
            << "ForLayerSet LayerSetDirection DirectionSense OffsetFromReferenceLine";
        QTest::newRow("rendering IFC2X3") << 1 << "IfcSurfaceStyleRendering"
            << "SurfaceColour Transparency DiffuseColour TransmissionColour DiffuseTransmissionColour ReflectionColour SpecularColour SpecularHighlight ReflectanceMethod";
        QTest::newRow("rendering IFC4") << 2 << "IfcSurfaceStyleRendering"
            << "SurfaceColour Transparency DiffuseColour TransmissionColour DiffuseTransmissionColour ReflectionColour SpecularColour SpecularHighlight ReflectanceMethod";
        QTest::newRow("extrusion") << 1 << "IfcExtrudedAreaSolid" << "SweptArea Position ExtrudedDirection Depth";
        // The first six are inherited from the context. The sub-context adds its own four after
        // them.
        QTest::newRow("sub-context") << 2 << "IfcGeometricRepresentationSubContext"
            << "ContextIdentifier ContextType CoordinateSpaceDimension Precision WorldCoordinateSystem TrueNorth ParentContext TargetScale TargetView UserDefinedTargetView";
        QTest::newRow("mapped item") << 2 << "IfcMappedItem" << "MappingSource MappingTarget";
        QTest::newRow("3D operator") << 2 << "IfcCartesianTransformationOperator3DnonUniform"
            << "Axis1 Axis2 LocalOrigin Scale Axis3 Scale2 Scale3";
        QTest::newRow("face set") << 2 << "IfcTriangulatedFaceSet" << "Coordinates Normals Closed CoordIndex PnIndex";
    }
    void attributiInOrdine()
    {
        QFETCH(int, schema);
        QFETCH(QString, entita);
        QFETCH(QString, attributi);
        // The row's number is cast straight to the schema enumeration, so it must be one that has
        // a table.
        const OdIfc::IfcEntityDef* def = OdIfc::IfcSchemaDef::forId(OdIfc::IfcSchema(schema))->findEntity(entita.toUtf8().constData());
        QVERIFY(def);
        QStringList nomi;
        for (const OdIfc::IfcAttributeDef& a : def->attributes)
            nomi << QString::fromStdString(a.name);
        // Comparing the joined text checks number, order and spelling at once. Order counts
        // because a STEP file identifies an entity's values by position alone.
        QCOMPARE(nomi.join(QLatin1Char(' ')), attributi);
    }

    // Walks both tables completely, so a mistyped name in a definition is found here and not when
    // an export first uses it.
    void tabelleCoerenti()
    {
        // Every attribute resolves to a type, every list to its item, every entity
        // reference to an entity of the same table.
        for (int schema : {1, 2}) {
            const OdIfc::IfcSchemaDef* def = OdIfc::IfcSchemaDef::forId(OdIfc::IfcSchema(schema));
            QVERIFY(def);
            // Guards the loops below: an empty or half-filled table would pass them without
            // checking much.
            QVERIFY(def->entities().size() > 150);
            for (const OdIfc::IfcEntityDef* e : def->entities()) {
                for (const OdIfc::IfcAttributeDef& a : e->attributes) {
                    const OdIfc::IfcTypeDef* t = a.type;
                    // Lists can hold lists, so this goes down to the innermost item. A list
                    // without an item type gives null, which ends the loop and fails the next
                    // check.
                    while (t && t->kind == OdIfc::IfcValueKind::List)
                        t = t->item;
                    QVERIFY2(t, qPrintable(QString::fromStdString(e->name + "." + a.name)));
                    // The pointers are compared, not just the names: a reference into the other
                    // schema's table would have the right name and still fail.
                    if (t->kind == OdIfc::IfcValueKind::Entity)
                        QVERIFY2(t->entity && def->findEntity(t->entity->name.c_str()) == t->entity,
                                 qPrintable(QString::fromStdString(e->name + "." + a.name)));
                    // An enumeration without literals could accept no value.
                    if (t->kind == OdIfc::IfcValueKind::Enum)
                        QVERIFY2(!t->literals.empty(), qPrintable(QString::fromStdString(t->name)));
                }
            }
        }
    }

    // What setting an attribute takes and what the file then holds.
    void valoriAttributi_data()
    {
        QTest::addColumn<int>("schema");
        QTest::addColumn<QString>("entita");
        QTest::addColumn<QString>("attributo");
        QTest::addColumn<QVariant>("valore");
        // What putAttr must return.
        QTest::addColumn<bool>("preso");
        // The attribute as written after the attempt. An empty text means it is not checked, as in
        // the rows where the name finds no attribute.
        QTest::addColumn<QString>("nelFile");
        const QVariant testo = QStringLiteral("Blue");
        QTest::newRow("text") << 2 << "ifccolourrgb" << "name" << testo << true << "'Blue'";
        // A whole number is widened to a real and gets the decimal point that STEP requires of
        // reals.
        QTest::newRow("integer into a real") << 2 << "ifccolourrgb" << "red" << QVariant(0) << true << "0.";
        QTest::newRow("real") << 2 << "ifccolourrgb" << "blue" << QVariant(1.0) << true << "1.";
        // A refused value leaves the attribute as it was, here unset.
        QTest::newRow("text into a real") << 2 << "ifccolourrgb" << "blue" << testo << false << "$";
        // STEP has no way to write an infinite number, so it must be stopped at the setter.
        QTest::newRow("infinite real") << 2 << "ifccolourrgb" << "blue"
                                       << QVariant(std::numeric_limits<double>::infinity()) << false << "$";
        QTest::newRow("integer") << 2 << "ifcgeometricrepresentationcontext" << "coordinatespacedimension" << QVariant(3) << true << "3";
        // The reverse is not allowed: a real is refused even when it is whole, like 3.0.
        QTest::newRow("real into an integer") << 2 << "ifcgeometricrepresentationcontext" << "coordinatespacedimension" << QVariant(3.0) << false << "$";
        // The number is below 2147483647, so it still fits the 32-bit integer that carries it.
        QTest::newRow("time stamp") << 1 << "ifcownerhistory" << "creationdate" << QVariant(1765811111) << true << "1765811111";
        QTest::newRow("enumeration as text") << 2 << "ifcownerhistory" << "changeaction" << QVariant("ADDED") << true << ".ADDED.";
        // Case does not matter on the way in; the file gets the schema's upper-case spelling.
        QTest::newRow("enumeration in lower case") << 1 << "ifcsiunit" << "unittype" << QVariant("lengthunit") << true << ".LENGTHUNIT.";
        QTest::newRow("literal outside the enumeration") << 2 << "ifcsiunit" << "name" << QVariant("FURLONG") << false << "$";
        // The literal exists in IFC2X3 only. Each schema's own list decides, not the union of the
        // two.
        QTest::newRow("IFC2X3 literal not in IFC4") << 2 << "ifcownerhistory" << "changeaction" << QVariant("MODIFIEDADDED") << false << "$";
        // An integer picks a literal by its position, counted from 0, so 2 is the third.
        QTest::newRow("wall type 2") << 2 << "ifcwallstandardcase" << "predefinedtype" << QVariant(2) << true << ".PARTITIONING.";
        QTest::newRow("wall type 6") << 2 << "ifcwallstandardcase" << "predefinedtype" << QVariant(6) << true << ".STANDARD.";
        QTest::newRow("no wall type in IFC2X3") << 1 << "ifcwallstandardcase" << "predefinedtype" << QVariant(6) << false << "";
        // The slab has six literals, 0 to 5. The index just past them, 6, is accepted and means
        // unset; 7 is refused by the next row.
        QTest::newRow("slab type one past the last: unset") << 2 << "ifcslab" << "predefinedtype" << QVariant(6) << true << "$";
        QTest::newRow("slab type two past the last") << 2 << "ifcslab" << "predefinedtype" << QVariant(7) << false << "$";
        QTest::newRow("slab roof in IFC2X3") << 1 << "ifcslab" << "predefinedtype" << QVariant(1) << true << ".ROOF.";
        QTest::newRow("door operation 19") << 2 << "ifcdoor" << "operationtype" << QVariant(19) << true << ".NOTDEFINED.";
        QTest::newRow("window partitioning 10") << 2 << "ifcwindow" << "partitioningtype" << QVariant(10) << true << ".NOTDEFINED.";
        // The same index that gives NOTDEFINED in IFC4 is refused here, because the IFC2X3 door
        // has no such attribute.
        QTest::newRow("no door operation in IFC2X3") << 1 << "ifcdoor" << "operationtype" << QVariant(19) << false << "";
        QTest::newRow("layer name in IFC4") << 2 << "ifcmateriallayer" << "name" << QVariant("Cls") << true << "'Cls'";
        QTest::newRow("no layer name in IFC2X3") << 1 << "ifcmateriallayer" << "name" << QVariant("Cls") << false << "";
        QTest::newRow("no layer category in IFC2X3") << 1 << "ifcmateriallayer" << "category" << QVariant("CATEGORIA") << false << "";
        QTest::newRow("boolean") << 2 << "ifcfacebound" << "orientation" << QVariant(true) << true << ".T.";
        QTest::newRow("boolean into a logical") << 1 << "ifcmateriallayer" << "isventilated" << QVariant(false) << true << ".F.";
        // A derived attribute takes no value and is written as * whether or not one was tried.
        QTest::newRow("derived dimensions") << 2 << "ifcsiunit" << "dimensions" << QVariant(1) << false << "*";
        // putAttr wants the name in lower case. A capitalised one finds nothing, even with a valid
        // literal; putAttrCaseInsensitive is the setter for those.
        QTest::newRow("capitalised name") << 2 << "ifcsiunit" << "UnitType" << QVariant("AREAUNIT") << false << "";
        // The text is checked as an identifier, not merely stored as a string.
        QTest::newRow("malformed GlobalId") << 2 << "ifcproject" << "globalid" << QVariant("not a guid") << false << "$";
        QTest::newRow("GlobalId") << 2 << "ifcproject" << "globalid" << QVariant("2O2Fr$t4X7Zf8NOew3FLOH") << true << "'2O2Fr$t4X7Zf8NOew3FLOH'";
    }
    void valoriAttributi()
    {
        QFETCH(int, schema);
        QFETCH(QString, entita);
        QFETCH(QString, attributo);
        QFETCH(QVariant, valore);
        QFETCH(bool, preso);
        QFETCH(QString, nelFile);
        OdDAI::ModelPtr m = modello(schema);
        OdDAI::ApplicationInstancePtr istanza = m->createEntityInstance(entita.toUtf8().constData());
        QVERIFY(istanza);
        OdRxValue v;
        // The type inside the QVariant decides which kind of value reaches the setter. This keeps
        // the rows with 3 and 3.0 apart; converting everything to text or to a real would lose
        // what they test.
        switch (valore.typeId()) {
        case QMetaType::Int: v = OdRxValue(valore.toInt()); break;
        case QMetaType::Double: v = OdRxValue(valore.toDouble()); break;
        case QMetaType::Bool: v = OdRxValue(valore.toBool()); break;
        // Everything else is taken as text and passed on as UTF-8.
        default: v = OdRxValue(valore.toString().toUtf8()); break;
        }
        const QByteArray nome = attributo.toUtf8();
        QCOMPARE(istanza->putAttr(nome.constData(), v), preso);
        // The written form is checked after refusals too, to show that they changed nothing.
        if (!nelFile.isEmpty())
            QCOMPARE(scritto(istanza, nome.constData()), nelFile);
    }

    // Sets references between instances, single and in lists, and checks that an attribute accepts
    // only ids of the right entity from its own model.
    void riferimenti()
    {
        OdDAI::ModelPtr m = modello(2);
        // A second model of the same schema, so that its person differs from ours in nothing but
        // the model it belongs to.
        OdDAI::ModelPtr altro = modello(2);
        OdDAI::ApplicationInstancePtr persona = m->createEntityInstance("ifcperson");
        OdDAI::ApplicationInstancePtr organizzazione = m->createEntityInstance("ifcorganization");
        OdDAI::ApplicationInstancePtr estranea = altro->createEntityInstance("ifcperson");
        // An instance gets its id when it is appended, so this comes before anything that refers
        // to it.
        const OdDAIObjectId idPersona = m->appendEntityInstance(persona);
        const OdDAIObjectId idOrganizzazione = m->appendEntityInstance(organizzazione);
        const OdDAIObjectId idEstranea = altro->appendEntityInstance(estranea);

        OdDAI::ApplicationInstancePtr po = m->createEntityInstance("ifcpersonandorganization");
        QVERIFY(po->putAttr("theperson", idPersona));
        QVERIFY(po->putAttr("theorganization", idOrganizzazione));
        // An id of the wrong entity, of another model, or of an instance not yet
        // appended is refused.
        QVERIFY(!po->putAttr("theperson", idOrganizzazione));
        // Numbering starts at 1 in each model, so this id has the same number as idPersona. The
        // refusal has to look at the model, not only at the number.
        QVERIFY(!po->putAttr("theperson", idEstranea));
        // A plain integer is not taken for a reference.
        QVERIFY(!po->putAttr("theperson", OdRxValue(42)));
        // The three refusals above must have left the first value in place.
        QCOMPARE(po->getAttr("theperson").id(), idPersona);

        // Lists of ids, set with the case-insensitive setter.
        OdDAI::ApplicationInstancePtr unita = m->createEntityInstance("ifcunitassignment");
        OdDAI::ApplicationInstancePtr metro = m->createEntityInstance("ifcsiunit");
        QVERIFY(metro->putAttr("unittype", "LENGTHUNIT"));
        QVERIFY(metro->putAttr("name", "METRE"));
        const OdDAIObjectIds ids{m->appendEntityInstance(metro)};
        // The same name and list fail with the exact setter and succeed with the other on the next
        // line, so only the capital letter makes the difference.
        QVERIFY(!unita->putAttr("Units", ids));
        QVERIFY(unita->putAttrCaseInsensitive("Units", ids));
        OdDAIObjectIds letti;
        // The extraction reports whether the value really holds a list of ids, so it is checked
        // before the list is used.
        QVERIFY(unita->getAttr("units") >> letti);
        QCOMPARE(letti.size(), std::size_t(1));
        QCOMPARE(letti[0], ids[0]);
        // Attribute identifiers name the same attributes.
        OdDAI::ApplicationInstancePtr layerSet = m->createEntityInstance("ifcmateriallayerset");
        // Set through the identifier and read back by the lower-case name, which shows that both
        // reach one attribute.
        QVERIFY(layerSet->putAttr(OdIfc::kLayerSetName, "Muro"));
        QCOMPARE(QString::fromStdString(layerSet->getAttr("layersetname").text()), QStringLiteral("Muro"));
    }

    // Appending the same instance twice must neither add it again nor use up a number. Instances
    // are numbered from 1 in the order they are appended, not created.
    void aggiuntaIdempotente()
    {
        OdDAI::ModelPtr m = modello(1);
        OdDAI::ApplicationInstancePtr a = m->createEntityInstance("ifccartesianpoint");
        OdDAI::ApplicationInstancePtr b = m->createEntityInstance("ifccartesianpoint");
        QVERIFY(a->id().isNull());
        const OdDAIObjectId primo = m->appendEntityInstance(a);
        // The second call returns the id already given. Had it taken a new number, b would get 3
        // and not 2 below.
        QCOMPARE(m->appendEntityInstance(a), primo);
        const OdDAIObjectId secondo = m->appendEntityInstance(b);
        QVERIFY(secondo != primo);
        QCOMPARE(primo.getHandle(), std::uint64_t(1));
        QCOMPARE(secondo.getHandle(), std::uint64_t(2));
        QCOMPARE(m->instanceCount(), std::size_t(2));
        // A null instance gives a null id and adds nothing.
        QVERIFY(m->appendEntityInstance(OdDAI::ApplicationInstancePtr()).isNull());
        OdDAI::ModelPtr altro = modello(1);
        // An instance belongs to the model that first took it; another model refuses it and stays
        // empty.
        QVERIFY(altro->appendEntityInstance(a).isNull());
        QCOMPARE(altro->instanceCount(), std::size_t(0));
        // Asking for a supertype also returns the instances of its subtypes: both Cartesian points
        // count as IfcPoint.
        QCOMPARE(m->getEntityExtent("IfcPoint").size(), std::size_t(2));
    }

    void schemiRifiutati()
    {
        // IFC2X3, IFC4 and IFC4X3 have tables; any other number is refused with a reason.
        QVERIFY(nuovoFile(1)->getModel()->schema()->name() == "IFC2X3");
        QVERIFY(nuovoFile(2)->getModel()->schema()->name() == "IFC4");
        QVERIFY(nuovoFile(3)->getModel()->schema()->name() == "IFC4X3_ADD2");
        // The result is empty when the call raises no error, so its presence is checked before the
        // text is read.
        const std::optional<QString> quattro = erroreDi([] { nuovoFile(4); });
        QVERIFY(quattro);
        QVERIFY2(quattro->contains(QLatin1String("no IFC schema number 4")), qPrintable(*quattro));
    }

    // A new exporter must hold no model and no ids, and must give back the model it was lent when
    // it is destroyed. The reference count shows the latter.
    void esportatoreNuovo()
    {
        OdDAI::ModelPtr m = modello(2);
        // Taken before the exporter exists, since the starting count depends on who else holds the
        // model.
        const long riferimenti = m->numRefs();
        {
            IfcExporter exporter(nullptr);
            QCOMPARE(exporter.unitScale, 0.01);
            QVERIFY(exporter.model.isNull());
            QVERIFY(exporter.storeyId.isNull() && exporter.ownerHistoryId.isNull() && exporter.dirX.isNull()
                    && exporter.dirZ.isNull() && exporter.dirNegZ.isNull() && exporter.surfaceStyleId.isNull());
            exporter.model = m;
            // The assignment shares the model, adding one reference and no copy.
            QCOMPARE(m->numRefs(), riferimenti + 1);
        }
        // The inner block has ended and the exporter with it. A count still one higher would mean
        // the model is never released.
        QCOMPARE(m->numRefs(), riferimenti);
    }
};

TAVEM_TEST(TestModelloIfc)

} // namespace tst_modelloifc

#include "tst_modelloifc.moc"
