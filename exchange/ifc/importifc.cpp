/*
 * Brings an IFC file into the drawing by letting the toolkit draw it: the file is read, composed
 * into a drawable model and vectorized through a device whose dumper collects the shells as
 * meshes. The toolkit is started on the first import and stays up between imports, until
 * deinitializeIFC stops it. Failures travel as exceptions up to importIFC, which turns them into a
 * message, while meshes already made are still recorded for undo. The representation contexts must
 * be selected before the device is updated, since that update does the drawing.
 */
#include "exchange/ifc/importifc.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "exchange/ifc/exgssimpledevice.h"
#include "platform/drawingdb/exsystemservices.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odinitialize.h"
#include "platform/drawingdb/odstaticrxobject.h"
#include "platform/ifc/odgiifc.h"
#include "platform/ifc/odifccomposizione.h"
#include "platform/ifc/odifcfile.h"
#include "platform/ifc/odifchostappservices.h"
#include "platform/ifc/odifcinitialize.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QStringList>
#include <QUndoStack>

#include <exception>

namespace {

// The toolkit services of the import: system services and IFC host services together.
class MyIFCServices : public ExSystemServices, public OdExIfcHostAppServices
{
};

// Gives the free functions here a tr() whose translation context is "importIFC"; renaming the
// context would detach the existing translations.
struct TestiImportaIfc {
    Q_DECLARE_TR_FUNCTIONS(importIFC)
};

QString testoToolkit(const OdString& testo)
{
    return QString::fromStdWString(testo.c_str());
}

// The run time keeps the services it was started with until it stops at quit, so they
// live as long as the program; the toolkit is started once, and stopped once at quit.
MyIFCServices& servizi(MainWindow* window)
{
    static OdStaticRxObject<MyIFCServices> svcs;
    if (!odIfcIsInitialized()) {
        // The order counts: the base run time comes first and the IFC module last, and
        // deinitializeIFC takes them down in reverse.
        odrxInitialize(&svcs);
        odDbRootInitialize();
        odgsInitialize();
        // Tells the window that there is a toolkit to stop at quit.
        window->m_needDestroyIFC = true;
        odIfcInitialize(false, true, 0);
    }
    return svcs;
}

// Like every other command that makes meshes, the import can be undone: the meshes made
// become one undo entry, on every way out (an error may stop the drawing half-way).
class AnnullamentoImportazione
{
public:
    // Only references are kept, and the meshes are read in the destructor, so the dumper must
    // outlive this object.
    AnnullamentoImportazione(MainWindow* window, const OdGiConveyorGeometryDumper& dumper)
        : m_window(window), m_dumper(dumper)
    {
    }
    ~AnnullamentoImportazione()
    {
        const QList<CTipoMeshRec*>& meshes = m_dumper.meshes();
        if (meshes.isEmpty())
            return;
        // The document is marked as changed before the undo checks, so it counts as modified even
        // when undo is suspended or there is no stack.
        m_window->setWindowModified(true);
        QUndoStack* pila = m_window->undoStack;
        if (m_window->sospendiUndoRedo() || !pila)
            return;
        // The macro stays open until the destructor ends, so all the pushes below fall inside it
        // and one undo removes the whole import.
        const MacroAnnullabile macro(pila, TestiImportaIfc::tr("Importa IFC"));
        for (CTipoMeshRec* mesh : meshes)
            pila->push(new AddCommand(mesh, mesh->scene(), mesh->parentItem(), false));
    }
    AnnullamentoImportazione(const AnnullamentoImportazione&) = delete;
    AnnullamentoImportazione& operator=(const AnnullamentoImportazione&) = delete;

private:
    MainWindow* m_window;
    const OdGiConveyorGeometryDumper& m_dumper;
};

// What the drawing could not take in, in one sentence; empty when nothing.
QString messaggioTralasciati(const OdIfc::Tralasciati& t)
{
    QStringList parti;
    if (t.booleani > 0)
        parti << TestiImportaIfc::tr("%n solidi booleani importati senza i tagli", nullptr, t.booleani);
    if (t.brepAvanzati > 0)
        parti << TestiImportaIfc::tr("%n B-rep avanzati non importati", nullptr, t.brepAvanzati);
    // The other types share one entry, with their counts summed and their names listed: 3 of type
    // A and 1 of type B give 4 and "A, B".
    int altri = 0;
    QStringList tipi;
    for (const auto& [tipo, quanti] : t.altri) {
        altri += quanti;
        tipi << QString::fromStdString(tipo);
    }
    if (altri > 0)
        parti << TestiImportaIfc::tr("%n geometrie di tipo non letto (%1)", nullptr, altri).arg(tipi.join(QStringLiteral(", ")));
    return parti.isEmpty() ? QString() : QStringLiteral("IFC: ") + parti.join(QStringLiteral("; ")) + QLatin1Char('.');
}

void mostraErrore(const QString& descrizione)
{
    qCWarning(logScambio).noquote() << "IFC Error:" << descrizione;
    utility::alertMessage(QStringLiteral("IFC Error: ") + descrizione);
}

void importa(MainWindow* window)
{
    // The toolkit starts before the file is asked for, so it is running even if the user cancels
    // the dialog.
    MyIFCServices& svcs = servizi(window);

    const QString nome = Prompter::current()->openFileName(
        TestiImportaIfc::tr("Apri IFC"), QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0),
        QStringLiteral("Ifc Files (*.ifc)"));
    if (nome.isEmpty())
        return;

    OdIfcFilePtr file = svcs.createDatabase(OdIfc::kScmUndefined);
    if (file->readFile(OdString(nome.toStdWString())) != eOk)
        throw OdError(eCantOpenFile);
    OdIfc::Composizione composizione;
    // Composing fails with its own result code, which is thrown on so that the message gives that
    // reason rather than a general one.
    const OdResult composta = composizione.componi(*file);
    if (composta != eOk)
        throw OdError(composta);

    // The traits hook carries each entity's colour in the window's current colour.
    const QScopedValueRollback<QColor> coloreUtente(window->coloreAttuale);
    ExGsSimpleDevice device(window);
    OdGiContextForIfcDatabase context;
    context.setDatabase(&composizione);
    OdGsBaseVectorizeDevice* layout = OdIfcGsManager::setupActiveLayoutViews(&device, &context);

    OdDAIObjectIds contesti = OdIfc::Utils::getDefaultRepresentationContextsSelection(composizione, false);
    // A file without default contexts falls back to all of its contexts, so that its geometry
    // still has a selection to be drawn from.
    if (contesti.empty())
        contesti = OdIfc::Utils::getAllRepresentationContexts(composizione);
    composizione.setContextSelection(contesti);

    {
        // The inner block closes the undo entry as soon as drawing ends, while the device and its
        // dumper still exist. If update() throws, the destructor still records the meshes made so
        // far.
        const AnnullamentoImportazione annullamento(window, *device.dumper());
        layout->update();
    }
    window->aggiornaMenuMateriali();
    const QString tralasciati = messaggioTralasciati(composizione.tralasciati());
    if (!tralasciati.isEmpty()) {
        qCInfo(logScambio).noquote() << tralasciati;
        utility::alertMessage(tralasciati);
    }
}

} // namespace

void importIFC(MainWindow* window)
{
    if (!window)
        return;
    // When a handler runs, importa has already been unwound, so the undo entry of a partial import
    // is in place before the message appears.
    try {
        importa(window);
    } catch (const OdError& errore) {
        mostraErrore(testoToolkit(errore.description()));
    } catch (const std::exception&) {
        mostraErrore(QStringLiteral("Unexpected error."));
    }
}

void deinitializeIFC()
{
    qCDebug(logScambio) << "deinitializeIFC";
    // Without a running toolkit there is nothing to stop, and the calls below are skipped.
    if (!odIfcIsInitialized())
        return;
    odIfcUninitialize();
    odgsUninitialize();
    odDbRootUninitialize();
    odrxUninitialize();
}
