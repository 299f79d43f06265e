/*
 * Registers two conversion classes with the drawing toolkit, hangs the set of conversions on the
 * entity one, and takes both down again. initialize leaves the class descriptors in the static
 * slots of the two dumper types and the set in m_dumpers; uninitialize reads them back from there,
 * so the calls come in pairs. ConversioniCollegate ties such a pair to a scope.
 */
#include "exchange/dxfimport/exprotocolextension.h"

#include "core/categorielog.h"
#include "exchange/dxfimport/entitydumperset.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odrxclass.h"
#include "platform/drawingdb/odrxobject.h"

#include <QtDebug>
#include <memory>

ExProtocolExtension::ExProtocolExtension() = default;

ExProtocolExtension::~ExProtocolExtension()
{
    qCDebug(logScambio) << "~ExProtocolExtension()";
}

void ExProtocolExtension::initialize()
{
    OdRxClass* entita = newOdRxClass(OdString(L"OdDbEntity_Dumper"), OdRxObject::desc());
    OdRxClass* oggetti = nullptr;
    try {
        oggetti = newOdRxClass(OdString(L"OdDbObject_Dumper"), OdRxObject::desc());
    } catch (const OdError&) {
        // The first class would otherwise stay registered with no set to remove it.
        deleteOdRxClass(entita);
        throw;
    }
    // The slots are filled once both classes exist, so a failed registration leaves them as they
    // were.
    OdDbEntity_Dumper::descSlot() = entita;
    OdDbObject_Dumper::descSlot() = oggetti;
    auto set = std::make_unique<EntityDumperSet>();
    set->attachAll(entita);
    m_dumpers = set.release();
}

void ExProtocolExtension::uninitialize()
{
    qCDebug(logScambio) << "ExProtocolExtension::uninitialize()";
    if (!m_dumpers)
        return;
    // The local pointer takes the set over before the throw below, so the set is freed on that
    // path too, and a repeated call returns at the check above.
    std::unique_ptr<EntityDumperSet> set(m_dumpers);
    m_dumpers = nullptr;
    OdRxClass* entita = OdDbEntity_Dumper::descSlot();
    OdRxClass* oggetti = OdDbObject_Dumper::descSlot();
    OdDbEntity_Dumper::descSlot() = nullptr;
    OdDbObject_Dumper::descSlot() = nullptr;
    if (!entita || !oggetti)
        throw OdError(eNotApplicable, OdString(L"The conversion classes are not registered"));
    // Conversions come off before the class they hang on is deleted.
    set->detachAll(entita);
    deleteOdRxClass(entita);
    deleteOdRxClass(oggetti);
}

ConversioniCollegate::ConversioniCollegate(ExProtocolExtension& estensione)
    : m_estensione(estensione)
{
    m_estensione.initialize();
}

ConversioniCollegate::~ConversioniCollegate()
{
    try {
        m_estensione.uninitialize();
    } catch (const OdError& e) {
        // A destructor must not throw: the classes stay, and the next import says so.
        qCWarning(logScambio).noquote() << "Conversions not detached:" << QString::fromWCharArray(e.description().c_str());
    }
}
