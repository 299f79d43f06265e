// The IFC export command: the schema and the file asked, the toolkit started, the
// model's frame (people, application, units, project, context, site, building) and
// one storey per exported floor written, the file saved whole or not at all.
#include "exchange/ifc/ifcexporter.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "exchange/dialogs/dialogexportifc.h"
#include "platform/drawingdb/exsystemservices.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odinitialize.h"
#include "platform/drawingdb/odstaticrxobject.h"
#include "platform/ifc/oddaiguid.h"
#include "platform/ifc/odifcfile.h"
#include "platform/ifc/odifchostappservices.h"
#include "platform/ifc/odifcinitialize.h"
#include "view3d/facce3d.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <string>

namespace {

// The program's own name where the file names who wrote it.
const char* const kNomeProgramma = "Tavem.Cad";

// IfcExporter is not a QObject and has no tr() of its own, so this struct supplies one. The string
// in the macro is the context under which the translations are looked up: changing it would leave
// the messages below untranslated.
struct TestiEsportaIfc {
    Q_DECLARE_TR_FUNCTIONS(IfcExporter)
};

// The run time is started for the export and ended with it, so that it never keeps
// the export's services once they are gone.
// The toolkit's caches are freed however the export ends.
class AvvioRunTimeIfc
{
public:
    explicit AvvioRunTimeIfc(OdRxSystemServices* servizi) { odrxInitialize(servizi); }
    ~AvvioRunTimeIfc()
    {
        // The static data goes while the run time is still up. In the reverse order this cleanup
        // would run on a run time that has already ended.
        odCleanUpStaticData();
        odrxUninitialize();
    }
    // A copy would have a destructor of its own and end the run time a second time.
    AvvioRunTimeIfc(const AvvioRunTimeIfc&) = delete;
    AvvioRunTimeIfc& operator=(const AvvioRunTimeIfc&) = delete;
};

// Schema identifier of the dialog's choice: "Ifc2x3 " 1, "Ifc4" 2, "Ifc4x3" 3, "Ifc4x4" 4.
int schemaDellaVersione(int versione)
{
    // The dialog counts from 0 and the schema identifiers from 1, so each choice maps to itself
    // plus one: 2 gives 3. Choice 0 and any value outside 1 to 3 take the default and give 1, so
    // an unexpected choice still names a schema.
    switch (versione) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    default:
        return 1;
    }
}

}

// Asks for the schema first and the file second; giving up at either step returns before the
// toolkit is started or anything is written. The work itself is in writeIfcFile, which reports
// failure by raising OdError.
void IfcExporter::exportIfc()
{
    DialogExportIFC dialogo(owner);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // value(0) gives an empty string when the system names no documents folder, where indexing an
    // empty list would be out of range.
    const QString cartella = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    const QString percorso = Prompter::current()->saveFileName(TestiEsportaIfc::tr("Esporta IFC"), cartella,
                                                               QStringLiteral("Ifc Files (*.ifc)"));
    // An empty path means that no file was chosen, so it ends the command without a message.
    if (percorso.isEmpty())
        return;
    try {
        writeIfcFile(percorso, schemaDellaVersione(dialogo.versione()));
    } catch (const OdError& errore) {
        // The toolkit's description is a wide string, hence the conversion before it enters the
        // translated text. The failed save raised by writeIfcFile arrives here too, with its path
        // and reason already in the description.
        utility::alertMessage(TestiEsportaIfc::tr("IFC Error:%1").arg(QString::fromStdWString(errore.description().c_str())));
    }
}

// Starts the toolkit, creates a database of the schema, lets fillModel write the content and saves
// last. An error raised while the model is being filled therefore comes before the target file is
// opened.
void IfcExporter::writeIfcFile(const QString& path, int schemaId)
{
    ExSystemServices servizi;
    OdStaticRxObject<OdExIfcHostAppServices> serviziIfc;
    // Declared after the services so that it is destroyed before them: its destructor ends the run
    // time while servizi still exists, also when an OdError leaves this method early.
    const AvvioRunTimeIfc avvio(&servizi);
    odDbRootInitialize();
    odgsInitialize();
    if (auto* win = qobject_cast<MainWindow*>(owner))
        win->m_needDestroyIFC = true;
    odIfcInitialize(false, true, 0);
    OdIfcFilePtr file = serviziIfc.createDatabase(schemaId);
    // Kept in the member because fillModel and the builders it calls create and append their
    // entities through it.
    model = file->getModel(OdDAI::kReadWrite);

    // The cast gives null when the header entity is not a file description; the view definition is
    // then left out and the export goes on.
    if (auto* descrizione = OdDAI::FileDescription::cast(file->getHeaderSection()->getEntityByType(0))) {
        OdArray<std::string> testo;
        testo.push_back("ViewDefinition [CoordinationView]");
        descrizione->setDescription(testo);
    }
    // baseName stops at the first dot, so a file called casa.v2.ifc names the project "casa".
    fillModel(QFileInfo(path).baseName());

    // QSaveFile writes to a temporary file and replaces the target at commit. Leaving this method
    // without a commit, as the throw below does, discards the temporary and keeps the earlier
    // file.
    QSaveFile uscita(path);
    const bool aperto = uscita.open(QIODevice::WriteOnly);
    // A file that did not open is never written to; it gets an error code so that the test below
    // needs to look at one result.
    const OdResult scritto = aperto ? file->write(uscita) : eCantOpenFile;
    // The order matters: commit runs only after a good write, because the first test already
    // decides the condition otherwise. A partly written model therefore never replaces the target.
    if (scritto != eOk || !uscita.commit()) {
        // Three failures meet here. When the open failed, or the write was good and the commit
        // failed, the reason is in uscita; when the write itself failed, it is in file. The test
        // of aperto is needed because a failed open also sets scritto to an error.
        const QString perche = !aperto || scritto == eOk ? uscita.errorString() : file->lastError();
        // Both values go through one arg call, which replaces them in a single pass: a path that
        // itself contains "%2" is not mistaken for the second placeholder.
        throw OdError(eCantOpenFile, OdString(TestiEsportaIfc::tr("Non posso scrivere il file %1: %2")
                                                  .arg(path, perche)
                                                  .toStdWString()
                                                  .c_str()));
    }
}

// Writes the entities from the bottom up, since an entity refers to another by the id that
// appending gives. It needs model to be set, and fills ownerHistoryId, the directions and storeyId
// before the first element is exported, because the element builders read them.
void IfcExporter::fillModel(const QString& projectName)
{
    OdIfc::OdIfcInstancePtr persona = model->createEntityInstance("ifcperson");
    persona->putAttr("familyname", "unknow");
    persona->putAttr("givenname", "unknow");
    const OdDAIObjectId idPersona = model->appendEntityInstance(persona);

    OdIfc::OdIfcInstancePtr organizzazione = model->createEntityInstance("ifcorganization");
    organizzazione->putAttr("name", kNomeProgramma);
    const OdDAIObjectId idOrganizzazione = model->appendEntityInstance(organizzazione);

    OdIfc::OdIfcInstancePtr utente = model->createEntityInstance("ifcpersonandorganization");
    utente->putAttr("theperson", idPersona);
    utente->putAttr("theorganization", idOrganizzazione);
    const OdDAIObjectId idUtente = model->appendEntityInstance(utente);

    auto* win = qobject_cast<MainWindow*>(owner);
    OdIfc::OdIfcInstancePtr applicazione = model->createEntityInstance("ifcapplication");
    applicazione->putAttr("applicationdeveloper", idOrganizzazione);
    // Without a main window the version is an empty text, not a missing attribute.
    applicazione->putAttr("version", (win ? win->getCurrentStringVersion() : QString()).toUtf8());
    applicazione->putAttr("applicationfullname", kNomeProgramma);
    applicazione->putAttr("applicationidentifier", kNomeProgramma);
    const OdDAIObjectId idApplicazione = model->appendEntityInstance(applicazione);

    // Read once, so that the creation and modification dates are equal. Both are whole seconds
    // since 1970 in UTC, the form of an IFC time stamp.
    const long long adesso = QDateTime::currentSecsSinceEpoch();
    OdIfc::OdIfcInstancePtr storia = model->createEntityInstance("ifcownerhistory");
    storia->putAttr("owninguser", idUtente);
    storia->putAttr("owningapplication", idApplicazione);
    storia->putAttr("changeaction", OdRxValue::enumeration("ADDED"));
    storia->putAttr("creationdate", adesso);
    storia->putAttr("lastmodifieddate", adesso);
    ownerHistoryId = model->appendEntityInstance(storia);

    OdDAIObjectIds unita;
    // No prefix means plain metres, which must agree with unitScale: a drawing length of 250 cm is
    // written as 2.5. Changing the unit here without the scale would resize the whole building.
    unita.push_back(createSIUnit("LENGTHUNIT", nullptr, "METRE"));
    unita.push_back(createSIUnit("PLANEANGLEUNIT", nullptr, "RADIAN"));
    unita.push_back(createSIUnit("AREAUNIT", nullptr, "SQUARE_METRE"));
    unita.push_back(createSIUnit("VOLUMEUNIT", nullptr, "CUBIC_METRE"));
    OdIfc::OdIfcInstancePtr assegnazione = model->createEntityInstance("ifcunitassignment");
    assegnazione->putAttrCaseInsensitive("Units", unita);
    const OdDAIObjectId idAssegnazione = model->appendEntityInstance(assegnazione);

    OdIfc::OdIfcInstancePtr progetto = model->createEntityInstance("ifcproject");
    progetto->putAttr("globalid", OdDAI::CompressedGUID::generate());
    progetto->putAttr("ownerhistory", ownerHistoryId);
    progetto->putAttr("unitsincontext", idAssegnazione);
    progetto->putAttr("name", projectName.toUtf8());
    const OdDAIObjectId idProgetto = model->appendEntityInstance(progetto);

    OdIfc::OdIfcInstancePtr origine = model->createEntityInstance("ifcaxis2placement3d");
    // The axis and the reference direction are left unset, for which IFC assumes Z and X.
    origine->putAttr("location", createCartesianPoint3D(0, 0, 0));
    OdIfc::OdIfcInstancePtr contesto = model->createEntityInstance("ifcgeometricrepresentationcontext");
    contesto->putAttr("contexttype", "Model");
    contesto->putAttr("coordinatespacedimension", 3);
    contesto->putAttr("worldcoordinatesystem", model->appendEntityInstance(origine));
    // In the file's length unit: 0.00001 m is a hundredth of a millimetre.
    contesto->putAttr("precision", 0.00001);
    const OdDAIObjectId idContesto = model->appendEntityInstance(contesto);
    // The project names its context: IFC2X3 requires it, and readers look there.
    OdDAIObjectIds contesti;
    contesti.push_back(idContesto);
    // The project was appended before the context existed, so this attribute is added to the
    // instance afterwards.
    progetto->putAttr("representationcontexts", contesti);

    OdIfc::OdIfcInstancePtr colore = model->createEntityInstance("ifccolourrgb");
    colore->putAttr("name", "Blue");
    colore->putAttr("red", 0.0);
    colore->putAttr("green", 0.0);
    colore->putAttr("blue", 1.0);
    OdIfc::OdIfcInstancePtr resa = model->createEntityInstance("ifcsurfacestylerendering");
    resa->putAttr("surfacecolour", model->appendEntityInstance(colore));
    resa->putAttr("reflectancemethod", OdRxValue::enumeration("NOTDEFINED"));
    OdDAIObjectIds stili;
    stili.push_back(model->appendEntityInstance(resa));
    OdIfc::OdIfcInstancePtr stile = model->createEntityInstance("ifcsurfacestyle");
    stile->putAttr("name", "Style for columns");
    stile->putAttr("side", OdRxValue::enumeration("POSITIVE"));
    stile->putAttr("styles", stili);
    surfaceStyleId = model->appendEntityInstance(stile);

    // Direction ratios have no unit, so they are not multiplied by unitScale as lengths are.
    auto direzione = [this](double x, double y, double z) {
        OdArray<double> r;
        r.push_back(x);
        r.push_back(y);
        r.push_back(z);
        return createDirection(r);
    };
    // Written once and shared by id; the boxes of the openings, for example, are extruded along
    // dirZ.
    dirZ = direzione(0, 0, 1);
    dirNegZ = direzione(0, 0, -1);
    dirX = direzione(1, 0, 0);

    // IFC2X3 asks every spatial element how it composes; each stands for itself.
    OdIfc::OdIfcInstancePtr sito = model->createEntityInstance("ifcsite");
    sito->putAttr("globalid", OdDAI::CompressedGUID::generate());
    sito->putAttr("name", "Site");
    sito->putAttr("compositiontype", OdRxValue::enumeration("ELEMENT"));
    // The site is not appended separately: createRelAggregates takes the instance and gives back
    // its id, which the building then needs as its parent. The chain runs project, site, building,
    // storey.
    const OdDAIObjectId idSito = createRelAggregates(idProgetto, sito, ownerHistoryId);

    OdIfc::OdIfcInstancePtr edificio = model->createEntityInstance("ifcbuilding");
    edificio->putAttr("name", "Building");
    edificio->putAttr("globalid", OdDAI::CompressedGUID::generate());
    edificio->putAttr("compositiontype", OdRxValue::enumeration("ELEMENT"));
    const OdDAIObjectId idEdificio = createRelAggregates(idSito, edificio, ownerHistoryId);

    // The floors come from the main window. With any other owner the model keeps its frame,
    // without storeys, and is still saved.
    if (!win)
        return;
    // A solid is written whole whatever faces the 3D view hides: the mesh builder gives
    // a sloped slab no faces while its switch is off.
    const facce3d::InterruttoriForzati tutteLeFacce(win);
    for (int i = 0; i < win->mainHdl.size(); ++i) {
        CTipoLucRec* piano = win->mainHdl.at(i);
        // With visSoloPnAtt3D on, the floor at index pnAtt is the one written, whatever its own 3D
        // flag says; with it off, each floor's flag decides.
        const bool visibile = win->gPOF.visSoloPnAtt3D ? i == win->pnAtt : piano->getLcVis3D();
        if (!piano || piano->deletedLuc() || piano->NumOfElements() <= 0 || !visibile)
            continue;
        OdIfc::OdIfcInstancePtr livello = model->createEntityInstance("ifcbuildingstorey");
        livello->putAttr("name", piano->getNomeLuc().toUtf8());
        livello->putAttr("globalid", OdDAI::CompressedGUID::generate());
        livello->putAttr("compositiontype", OdRxValue::enumeration("ELEMENT"));
        OdIfc::OdIfcInstancePtr posizione = model->createEntityInstance("ifcaxis2placement3d");
        // The elevation is converted here, 300 cm becoming 3.0. No parent placement is set, so the
        // storey stands directly in the world system. The elements receive the same elevation as
        // baseElevation, still in centimetres, so placing them relative to the storey would count
        // it twice.
        posizione->putAttr("location", createCartesianPoint3D(0, 0, piano->getQuotaLuc() * unitScale));
        OdIfc::OdIfcInstancePtr locale = model->createEntityInstance("ifclocalplacement");
        locale->putAttr("relativeplacement", model->appendEntityInstance(posizione));
        livello->putAttr("objectplacement", model->appendEntityInstance(locale));
        // Must be set before the floor's elements are exported: createProduct and exportWall read
        // the member to know which storey contains the product. The next floor overwrites it.
        storeyId = createRelAggregates(idEdificio, livello, ownerHistoryId);
        // Starts again on each floor and is shared by all kinds of element. Two storeys can both
        // have a "wall_0"; the GlobalId tells them apart.
        unsigned int contatore = 0;
        for (CTipiElementi* elemento : piano->listItem())
            exportElement(elemento, contesto, idContesto, piano->getQuotaLuc(), &contatore);
    }
}
