// ISO 10303-21 files written and read back: the text of values (reals, strings with
// quotes and accents, enumerations, unset and derived values, nested and typed
// values), round trips in both schemas, other programs' escapes and unknown
// entities, and damaged files refused with a reason.
#include "core/globaliunit.h"
#include "platform/ifc/oddaimodel.h"
#include "platform/ifc/stepwriter.h"
#include "tests/ifc/modelloprova.h"
#include "tests/testrunner.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace tst_stepifc {
namespace {

using namespace modelloprova;

// A small model with a value of every kind, as the export writes them.
void riempi(OdDAI::Model& m)
{
    // Person and organization are appended before the instance that joins them, since their ids
    // exist only once appendEntityInstance has returned.
    OdDAI::ApplicationInstancePtr persona = m.createEntityInstance("ifcperson");
    persona->putAttr("familyname", "D'Annunzio");
    // One string that needs several treatments in the file: accented letters, a character beyond
    // 16 bits and a backslash. The family name above adds the quote, which is written doubled.
    persona->putAttr("givenname", "Nicolò è \xF0\x9F\x98\x80 back\\slash");
    const OdDAIObjectId idPersona = m.appendEntityInstance(persona);
    OdDAI::ApplicationInstancePtr organizzazione = m.createEntityInstance("ifcorganization");
    organizzazione->putAttr("name", "Open Design Alliance");
    const OdDAIObjectId idOrganizzazione = m.appendEntityInstance(organizzazione);
    OdDAI::ApplicationInstancePtr po = m.createEntityInstance("ifcpersonandorganization");
    po->putAttr("theperson", idPersona);
    po->putAttr("theorganization", idOrganizzazione);
    m.appendEntityInstance(po);

    OdDAI::ApplicationInstancePtr punto = m.createEntityInstance("ifccartesianpoint");
    // Zero, a negative number and one small enough to be written with an exponent (1.E-05).
    punto->putAttr("coordinates", OdArray<double>{0.0, -1.5, 1e-5});
    const OdDAIObjectId idPunto = m.appendEntityInstance(punto);
    // Its dimensions attribute is left alone on purpose: andataRitorno expects it to come back as
    // derived, not as unset.
    OdDAI::ApplicationInstancePtr unita = m.createEntityInstance("ifcsiunit");
    // Given as plain text, yet the attribute is an enumeration; the name set below must read back
    // with kind kEnum.
    unita->putAttr("unittype", "LENGTHUNIT");
    unita->putAttr("name", "METRE");
    m.appendEntityInstance(unita);
    OdDAI::ApplicationInstancePtr ancora = m.createEntityInstance("ifcaxis2placement3d");
    ancora->putAttr("location", idPunto);
    m.appendEntityInstance(ancora);
    OdDAI::ApplicationInstancePtr bordo = m.createEntityInstance("ifcfacebound");
    // An explicit false, which must stay distinct from an attribute that was never set.
    bordo->putAttr("orientation", false);
    m.appendEntityInstance(bordo);
    OdDAI::ApplicationInstancePtr strato = m.createEntityInstance("ifcmateriallayer");
    strato->putAttr("layerthickness", 0.3);
    // Unknown is a third logical value of its own, not a missing one, and has to survive as such.
    strato->putAttr("isventilated", OdRxValue(OdDAI::Logical::Unknown));
    m.appendEntityInstance(strato);
    OdDAI::ApplicationInstancePtr proprieta = m.createEntityInstance("ifcpropertysinglevalue");
    proprieta->putAttr("name", "Colore");
    // The value carries its type name along with its text. Both are checked after reading, the
    // name in upper case as IFCLABEL.
    proprieta->putAttr("nominalvalue", OdRxValue::typed("IfcLabel", OdRxValue("rosso")));
    m.appendEntityInstance(proprieta);
    OdDAI::ApplicationInstancePtr sito = m.createEntityInstance("ifcsite");
    // New at each call, so two models filled by riempi do not give the same bytes. Tests that
    // compare whole files must start from one and the same model.
    sito->putAttr("globalid", OdDAI::CompressedGUID::generate());
    sito->putAttr("reflatitude", OdArray<int>{45, 30, 12, 500});
    m.appendEntityInstance(sito);
}

QByteArray fileMinimo(const char* schema, const char* dati)
{
    return QByteArray("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('x'),'2;1');\n"
                      "FILE_NAME('a.ifc','2026-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('")
        + schema + "'));\nENDSEC;\nDATA;\n" + dati + "ENDSEC;\nEND-ISO-10303-21;\n";
}

} // namespace

class TestStepIfc : public QObject
{
    Q_OBJECT

private slots:
    // A real keeps its decimal point even when whole (3 becomes 3.) and in front of an exponent
    // (1.E+20), because without the point it would read as an integer. A third shows how many
    // digits are kept: sixteen.
    void reali_data()
    {
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("testo");
        QTest::newRow("zero") << 0.0 << "0.";
        QTest::newRow("whole") << 3.0 << "3.";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("precision") << 0.00001 << "1.E-05";
        QTest::newRow("large") << 1e20 << "1.E+20";
        QTest::newRow("mean of two heights") << 2.99975 << "2.99975";
        QTest::newRow("a third") << 1.0 / 3.0 << "0.3333333333333333";
    }
    void reali()
    {
        QFETCH(double, valore);
        QFETCH(QString, testo);
        // appendStepReal adds to the end of the string, so it starts empty and then holds the
        // value's text and nothing else.
        std::string out;
        OdIfc::appendStepReal(out, valore);
        QCOMPARE(QString::fromStdString(out), testo);
        // And back to the same number.
        const QByteArray file = fileMinimo("IFC4", QByteArray("#1=IFCCOLOURRGB($,") + out.c_str() + ",0.,0.);\n");
        // The number was placed second, after $ for the name, which makes it the attribute red.
        // Instance 1 is the #1 in the text.
        QCOMPARE(leggi(file)->getModel()->getEntityInstance(1).openObject()->getAttr("red").real(), valore);
    }

    void stringhe_data()
    {
        // The expected texts include the enclosing quotes. Backslashes are doubled once by the
        // file format and once more by C++: a\b is written as 'a\\b', which the literal spells
        // with four.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("scritto");
        QTest::newRow("plain") << "Site" << "'Site'";
        QTest::newRow("quote") << "D'Annunzio" << "'D''Annunzio'";
        QTest::newRow("backslash") << "a\\b" << "'a\\\\b'";
        QTest::newRow("accents in a run") << QString::fromUtf8("però è") << "'per\\X2\\00F2\\X0\\ \\X2\\00E8\\X0\\'";
        QTest::newRow("two accents together") << QString::fromUtf8("àé") << "'\\X2\\00E000E9\\X0\\'";
        QTest::newRow("beyond 16 bits") << QString::fromUtf8("\xF0\x9F\x98\x80") << "'\\X4\\0001F600\\X0\\'";
        // A line end inside a string is escaped like an accent (000A), so the written string stays
        // on one line.
        QTest::newRow("line end") << "a\nb" << "'a\\X2\\000A\\X0\\b'";
        QTest::newRow("empty") << "" << "''";
    }
    void stringhe()
    {
        QFETCH(QString, testo);
        QFETCH(QString, scritto);
        const QByteArray utf8 = testo.toUtf8();
        std::string out;
        // The length is passed apart from the pointer and counts UTF-8 bytes, not characters: è
        // counts as two.
        OdIfc::appendStepString(out, utf8.constData(), std::size_t(utf8.size()));
        QCOMPARE(QString::fromStdString(out), scritto);
        // The text already has its quotes, so it goes in as the first argument, the name, without
        // any more.
        const QByteArray file = fileMinimo("IFC4", QByteArray("#1=IFCCOLOURRGB(") + out.c_str() + ",0.,0.,0.);\n");
        QCOMPARE(QString::fromStdString(leggi(file)->getModel()->getEntityInstance(1).openObject()->getAttr("name").text()),
                 testo);
    }

    // Escapes of other writers that ours does not use.
    void escapeLette_data()
    {
        QTest::addColumn<QByteArray>("scritto");
        QTest::addColumn<QString>("testo");
        QTest::newRow("\\X\\ Latin-1") << QByteArray("'caf\\X\\E9'") << QString::fromUtf8("café");
        QTest::newRow("\\S\\ upper half") << QByteArray("'perch\\S\\i'") << QString::fromUtf8("perché");
        QTest::newRow("\\P\\ page then \\S\\") << QByteArray("'\\PA\\\\S\\h'") << QString::fromUtf8("è");
        // The two halves must be joined into one character: 0x3D × 0x400 + 0x200 + 0x10000 =
        // 0x1F600. Taken one by one they would be no valid text.
        QTest::newRow("surrogate pair in \\X2\\") << QByteArray("'\\X2\\D83DDE00\\X0\\'") << QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("lower-case hexadecimal") << QByteArray("'\\X2\\00e8\\X0\\'") << QString::fromUtf8("è");
        // Bytes above 127 without an escape are taken as UTF-8, so C3 A0 gives one à and not two
        // Latin-1 characters.
        QTest::newRow("UTF-8 left as it is") << QByteArray("'gi\xC3\xA0'") << QString::fromUtf8("già");
    }
    void escapeLette()
    {
        QFETCH(QByteArray, scritto);
        QFETCH(QString, testo);
        const QByteArray file = fileMinimo("IFC2X3", "#1=IFCCOLOURRGB(" + scritto + ",0.,0.,0.);\n");
        QCOMPARE(QString::fromStdString(leggi(file)->getModel()->getEntityInstance(1).openObject()->getAttr("name").text()),
                 testo);
    }

    void andataRitorno_data()
    {
        QTest::addColumn<int>("schema");
        QTest::addColumn<QString>("nome");
        QTest::newRow("IFC2X3") << 1 << "IFC2X3";
        QTest::newRow("IFC4") << 2 << "IFC4";
    }
    void andataRitorno()
    {
        QFETCH(int, schema);
        QFETCH(QString, nome);
        OdIfcFilePtr file = nuovoFile(schema);
        // Set before writing, so that a header value chosen by the caller is followed into the
        // file as well as the instances.
        file->getHeaderSection()->fileDescription().setDescription({"ViewDefinition [CoordinationView]"});
        riempi(*file->getModel(OdDAI::kReadWrite));
        const QByteArray primo = scrivi(*file);
        QVERIFY(primo.contains("FILE_SCHEMA(('" + nome.toLatin1() + "'));"));
        QVERIFY(primo.contains("FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');"));

        OdIfcFilePtr letto = leggi(primo);
        // The reader is handed only the bytes, so this name can come only from the FILE_SCHEMA
        // line.
        QCOMPARE(QString::fromStdString(letto->getModel()->schema()->name()), nome);
        // Written again, the file is the same to the byte: every instance, number and
        // value came back.
        QCOMPARE(scrivi(*letto), primo);

        // Equal bytes do not prove that values are held in the right kind; a misread kind could
        // still be written back the same way. The checks below therefore ask for kinds and values
        // through the attributes.
        OdDAI::ModelPtr m = letto->getModel();
        QCOMPARE(m->instanceCount(), file->getModel()->instanceCount());
        OdDAI::ApplicationInstancePtr persona = m->getEntityExtent("ifcperson")[0].openObject();
        QCOMPARE(QString::fromStdString(persona->getAttr("familyname").text()), QStringLiteral("D'Annunzio"));
        QCOMPARE(QString::fromStdString(persona->getAttr("givenname").text()),
                 QString::fromUtf8("Nicolò è \xF0\x9F\x98\x80 back\\slash"));
        QVERIFY(persona->getAttr("middlenames").isUnset());
        // Upper case here, lower case elsewhere: the lookup by entity name must not depend on
        // case.
        OdDAI::ApplicationInstancePtr po = m->getEntityExtent("IFCPERSONANDORGANIZATION")[0].openObject();
        // Compared with the person's id inside the model just read, so the reference must lead to
        // that model's own instance.
        QCOMPARE(po->getAttr("theperson").id(), persona->id());
        OdDAI::ApplicationInstancePtr ancora = m->getEntityExtent("ifcaxis2placement3d")[0].openObject();
        OdArray<double> coordinate;
        // The extraction reports whether the value fits the array type. It is checked first, or
        // the comparison below would run on an array that was never filled.
        QVERIFY(ancora->getAttr("location").id().openObject()->getAttr("coordinates") >> coordinate);
        QCOMPARE(coordinate, (OdArray<double>{0.0, -1.5, 1e-5}));
        OdDAI::ApplicationInstancePtr unita = m->getEntityExtent("ifcsiunit")[0].openObject();
        // riempi never set this attribute. Derived is its own state, written as * where an unset
        // value is written as $.
        QCOMPARE(unita->getAttr("dimensions").kind(), OdRxValue::kDerived);
        QCOMPARE(unita->getAttr("name").kind(), OdRxValue::kEnum);
        QCOMPARE(QString::fromStdString(unita->getAttr("name").text()), QStringLiteral("METRE"));
        QCOMPARE(m->getEntityExtent("ifcfacebound")[0].openObject()->getAttr("orientation").kind(), OdRxValue::kBoolean);
        QCOMPARE(m->getEntityExtent("ifcmateriallayer")[0].openObject()->getAttr("isventilated").logical(),
                 OdDAI::Logical::Unknown);
        // The typed value is read through directly: typeName() gives the wrapper's name and text()
        // the string inside it.
        const OdRxValue nominale = m->getEntityExtent("ifcpropertysinglevalue")[0].openObject()->getAttr("nominalvalue");
        QCOMPARE(QString::fromLatin1(nominale.typeName()), QStringLiteral("IFCLABEL"));
        QCOMPARE(QString::fromStdString(nominale.text()), QStringLiteral("rosso"));
        OdArray<int> latitudine;
        QVERIFY(m->getEntityExtent("ifcsite")[0].openObject()->getAttr("reflatitude") >> latitudine);
        QCOMPARE(latitudine, (OdArray<int>{45, 30, 12, 500}));
    }

    void listeAnnidate()
    {
        // These two entities belong to IFC4 and not to IFC2X3, which is why the test uses one
        // schema only. They bring lists within lists, of reals in the first and integers in the
        // second.
        const QByteArray file = fileMinimo("IFC4",
            "#1=IFCCARTESIANPOINTLIST3D(((0.,0.,0.),(1.,0.,0.),(0.,1.,0.)));\n"
            "#2=IFCTRIANGULATEDFACESET(#1,$,.T.,((1,2,3)),$);\n");
        OdIfcFilePtr letto = leggi(file);
        OdDAI::ApplicationInstancePtr facce = letto->getModel()->getEntityInstance(2).openObject();
        const OdRxValue indici = facce->getAttr("coordindex");
        // The outer list counts triangles, not indices: one entry, which in turn holds 1, 2, 3.
        QCOMPARE(indici.listSize(), 1);
        OdArray<int> triangolo;
        QVERIFY(indici.at(0) >> triangolo);
        QCOMPARE(triangolo, (OdArray<int>{1, 2, 3}));
        const OdRxValue punti = facce->getAttr("coordinates").id().openObject()->getAttr("coordlist");
        QCOMPARE(punti.listSize(), 3);
        // Positions count from zero: at(2) is the third point (0, 1, 0) and at(1) its y, hence 1.
        QCOMPARE(punti.at(2).at(1).real(), 1.0);
        QCOMPARE(facce->getAttr("closed").boolean(), true);
        // The hand-written text need not match the writer's layout, so the output is not compared
        // with it. Instead the file is written, read and written again, and both outputs must
        // agree.
        QCOMPARE(scrivi(*letto), scrivi(*leggi(scrivi(*letto))));
    }

    // Entities the tables lack, from other programs' files: kept, untyped, with their
    // values by position; references to them resolve like any other.
    void entitaSconosciute()
    {
        // The first line refers to #2 before #2 is defined, so references cannot be settled while
        // the line is being read. The last line is a complex instance, several partial records in
        // one pair of brackets.
        const QByteArray file = fileMinimo("IFC4",
            "#1=IFCALIGNMENTSEGMENT('x',(1.,2.),#2);\n"
            "#2=IFCCARTESIANPOINT((1.,2.,3.));\n"
            "#3=IFCRELASSIGNSTOGROUP('0000000000000000000001',$,$,$,(#1),$,#2);\n"
            "#4=(IFCNAMEDUNIT(*,.LENGTHUNIT.)IFCSIUNIT($,.METRE.));\n");
        OdIfcFilePtr letto = leggi(file);
        OdDAI::ModelPtr m = letto->getModel();
        QCOMPARE(m->instanceCount(), std::size_t(4));
        OdDAI::ApplicationInstancePtr ignota = m->getEntityInstance(1).openObject();
        QVERIFY(ignota->isUntyped());
        QCOMPARE(QString::fromStdString(ignota->typeName()), QStringLiteral("IFCALIGNMENTSEGMENT"));
        QCOMPARE(ignota->attributeCount(), 3);
        // Third value by position, counted from zero: the forward reference #2, which must lead to
        // the point.
        QCOMPARE(ignota->attributeAt(2).id(), m->getEntityInstance(2));
        // An untyped instance has no attribute names, so asking by name gives an unset value, not
        // an error.
        QVERIFY(ignota->getAttr("name").isUnset());
        QCOMPARE(m->getEntityExtent("IfcAlignmentSegment").size(), std::size_t(1));
        // Kept untyped although IFCSIUNIT on its own is a known entity: the complex form is what
        // decides.
        QVERIFY(m->getEntityInstance(4).openObject()->isUntyped());
    }

    // A reference to a number no instance has reads as unset, not as an error.
    void riferimentoMancante()
    {
        OdIfcFilePtr letto = leggi(fileMinimo("IFC4", "#1=IFCAXIS2PLACEMENT3D(#99,$,$);\n"));
        QVERIFY(letto->getModel()->getEntityInstance(1).openObject()->getAttr("location").isUnset());
    }

    void fileDanneggiati_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("motivo");
        // A good file from which several rows are cut or altered. The cut positions are searched
        // for in its text, so they follow if fileMinimo changes.
        const QByteArray buono = fileMinimo("IFC4", "#1=IFCCARTESIANPOINT((1.,2.,3.));\n");
        QTest::newRow("empty") << QByteArray() << "is empty";
        QTest::newRow("not STEP") << QByteArray("<?xml version=\"1.0\"?><ifc/>") << "not an IFC file";
        QTest::newRow("a drawing") << QByteArray("  0\nSECTION\n  2\nHEADER\n") << "not an IFC file";
        QTest::newRow("unknown schema") << fileMinimo("IFC4X4", "") << "IFC4X4";
        // replace() changes the array it is called on, so it works on a copy and buono stays whole
        // for the later rows.
        QTest::newRow("no schema") << QByteArray(buono).replace("FILE_SCHEMA(('IFC4'))", "FILE_SCHEMA(())") << "names no schema";
        // Ends after "((1.,", in the middle of the coordinate list.
        QTest::newRow("cut in an instance") << buono.left(buono.indexOf("2.,3.")) << "truncated";
        // All the instances are there and only the closing line is missing; this too counts as
        // truncated.
        QTest::newRow("cut before the end") << buono.left(buono.lastIndexOf("END-ISO")) << "truncated";
        // Adding 2 keeps the opening quote and the x but drops the closing quote, so the text ends
        // within a header string.
        QTest::newRow("cut in a string") << buono.left(buono.indexOf("'x'") + 2) << "inside a string";
        QTest::newRow("no DATA") << QByteArray(buono).replace("DATA;", "") << "DATA; expected";
        QTest::newRow("number twice") << fileMinimo("IFC4", "#1=IFCDIRECTION((1.,0.,0.));\n#1=IFCDIRECTION((0.,1.,0.));\n")
                                      << "#1 is defined twice";
        QTest::newRow("missing comma") << fileMinimo("IFC4", "#1=IFCDIRECTION((1. 0.,0.));\n") << "line 8";
        QTest::newRow("bad escape") << fileMinimo("IFC4", "#1=IFCCOLOURRGB('\\X2\\00E',0.,0.,0.);\n") << "escape";
        // The 200 brackets are never closed, but the depth limit must stop the reading first, so
        // the reason given is the nesting and not the missing ends.
        QTest::newRow("runaway nesting") << fileMinimo("IFC4", QByteArray("#1=IFCDIRECTION(") + QByteArray(200, '(') + ");\n")
                                         << "nested deeper";
    }
    void fileDanneggiati()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, motivo);
        // erroreDi returns the reason for the failure, or nothing if the read succeeds. A damaged
        // file that is accepted thus fails the next check, before the reason is looked at.
        const std::optional<QString> errore = erroreDi([&] { leggi(contenuto); });
        QVERIFY(errore);
        QVERIFY2(errore->contains(motivo), qPrintable(*errore));
    }

    // Every cut of a good file is refused; none is taken for a whole file.
    void ogniTroncamento()
    {
        OdIfcFilePtr file = nuovoFile(2);
        riempi(*file->getModel(OdDAI::kReadWrite));
        const QByteArray intero = scrivi(*file);
        // Position just past the semicolon of the closing line. A cut from there on loses at most
        // the final line end and still leaves a whole file, so the loop stops one short: the last
        // cut tried lacks only that semicolon.
        const int fine = intero.lastIndexOf("END-ISO-10303-21;") + int(qstrlen("END-ISO-10303-21;"));
        // Starts at 0, the empty file. Each step reads the text from its beginning, so the time
        // grows with the square of the file's length; riempi should stay small.
        for (int n = 0; n < fine; ++n)
            QVERIFY2(erroreDi([&] { leggi(intero.left(n)); }), qPrintable(QStringLiteral("cut at %1").arg(n)));
    }

    // A failed read keeps what the file held.
    void letturaFallitaNonCambiaNulla()
    {
        OdIfcFilePtr file = nuovoFile(1);
        riempi(*file->getModel(OdDAI::kReadWrite));
        // Taken before the failed read, as the yardstick for everything the file holds: header,
        // schema and instances.
        const QByteArray prima = scrivi(*file);
        // A different schema from the file's own, with a valid header and a break in the first
        // instance. The failure therefore comes after the header has been read, when a reader
        // filling the file as it goes would already have changed it.
        const QByteArray rotto = fileMinimo("IFC4", "#1=IFCDIRECTION((1.,");
        QVERIFY(erroreDi([&] { file->readData(rotto.constData(), std::size_t(rotto.size())); }));
        QCOMPARE(scrivi(*file), prima);
    }

    void scritturaSuFile()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("casa.ifc"));
        OdIfcFilePtr file = nuovoFile(2);
        riempi(*file->getModel(OdDAI::kReadWrite));
        QCOMPARE(file->writeFile(OdString(percorso.toStdWString())), eOk);
        // A successful write must leave no message behind, just as the failed one further down
        // must leave one.
        QVERIFY(file->lastError().isEmpty());
        OdIfcFilePtr letto = nuovoFile(0);
        QCOMPARE(letto->readFile(OdString(percorso.toStdWString())), eOk);
        // The header names the file by the last part of its path, without the folder.
        QCOMPARE(QString::fromStdString(letto->getHeaderSection()->fileName().name), QStringLiteral("casa.ifc"));
        QCOMPARE(letto->getModel()->instanceCount(), file->getModel()->instanceCount());

        // A folder that does not exist: a result that says so and no file.
        const QString impossibile = cartella.filePath(QStringLiteral("manca/casa.ifc"));
        // A failed write comes back as a result code, with the reason in lastError(). The missing
        // folder is not created, so the path must still not exist afterwards.
        QCOMPARE(file->writeFile(OdString(impossibile.toStdWString())), eCantOpenFile);
        QVERIFY(!file->lastError().isEmpty());
        QVERIFY(!QFileInfo::exists(impossibile));
        // A failed read, unlike a failed write, is caught through erroreDi and not as a returned
        // code.
        const std::optional<QString> assente = erroreDi([&] { letto->readFile(OdString(impossibile.toStdWString())); });
        // The first condition guards the second: the text is looked at only if there was an error.
        QVERIFY(assente && assente->contains(QLatin1String("Cannot open")));
    }
};

TAVEM_TEST(TestStepIfc)

} // namespace tst_stepifc

#include "tst_stepifc.moc"
