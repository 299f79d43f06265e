// The passes of the walker that leave something in the document: the layers become
// containers, the chosen layout's entities elements, in full draw order.
#include "exchange/dxfimport/dbdumper.h"

#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/oddbentity_dumper.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddbentity.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddbsortentstable.h"
#include "platform/drawingdb/oddbsymboltable.h"
#include "platform/drawingdb/oddbxrecord.h"
#include "scene/dxfgraphicsitem.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

// Each top-level entity lies this much above the one drawn before it.
constexpr qreal kPassoZEntita = 0.1;
// The entity counter is written once every so many entities.
constexpr int kPassoEtichettaEntita = 1000;
constexpr int kPercentuale = 100;

} // namespace

// Only the record whose name equals m_namePaper is imported; if no name matches, no item is made
// and nothing reaches the scene. Within the match the order counts: m_dxfItem has to exist before
// creaLayer, which hangs the layer containers under it, and the containers before importaEntita,
// which looks them up for each entity.
void DbDumper::visitBlocks(OdDbDatabase* pDb, int indent)
{
    // A table or record of another class raises the class-mismatch error as it is viewed.
    OdDbBlockTablePtr blocchi = pDb->getBlockTableId().safeOpenObject(OdDb::kForRead);
    for (OdDbSymbolTableIteratorPtr it = blocchi->newIterator(); !it->done(); it->step()) {
        OdDbBlockTableRecordPtr blocco = it->getRecordId().safeOpenObject(OdDb::kForWrite);
        if (blocco->getName() != m_namePaper)
            continue;
        MainWindow* win = mainWindow();
        m_dxfItem = new DXFGraphicsItem(m_layerCorrente);
        // A document without floors still shows what it imports.
        if (!m_layerCorrente)
            m_scene->addItem(m_dxfItem);
        m_dxfItem->setNomeLuc(m_nomeFile);
        m_dxfItem->setMyDocument(win);
        creaLayer(pDb);
        importaEntita(blocco->objectId(), indent);
    }
}

// Makes a child of m_dxfItem for each layer record. The hash key is the text of the record's
// handle, not its name, because visitEntity can get that handle from an entity's layer id without
// opening the layer record.
void DbDumper::creaLayer(OdDbDatabase* pDb)
{
    MainWindow* win = mainWindow();
    OdDbLayerTablePtr layer = pDb->getLayerTableId().safeOpenObject(OdDb::kForRead);
    const OdDbObjectId layerZero = pDb->getLayerZeroId();
    for (OdDbSymbolTableIteratorPtr it = layer->newIterator(); !it->done(); it->step()) {
        OdDbLayerTableRecordPtr record = it->getRecordId().safeOpenObject(OdDb::kForRead);
        auto* contenitore = new CTipoLucRec(m_dxfItem);
        contenitore->setMyDocument(win);
        contenitore->setNomeLuc(toQString(record->getName()));
        contenitore->setVisibile(!record->isOff());
        contenitore->setVisible(!record->isOff());
        m_layerHash.insert(toQString(record->getDbHandle().ascii()), contenitore);
        // While m_layerZero is null the first record takes it, and the real layer zero takes it
        // over wherever it stands in the table. With layers A, 0, B and a null start it goes to A,
        // then to 0, and B leaves it alone.
        if (record->objectId() == layerZero || !m_layerZero)
            m_layerZero = contenitore;
    }
}

void DbDumper::importaEntita(const OdDbObjectId& bloccoId, int indent)
{
    OdDbBlockTableRecordPtr blocco = bloccoId.safeOpenObject(OdDb::kForWrite);
    // The argument true asks for the sort table to be created when the block has none, hence the
    // block opened for write.
    OdDbSortentsTablePtr ordine = blocco->getSortentsTable(true);
    OdDbObjectIdArray entita;
    ordine->getFullDrawOrder(entita, 0);

    QProgressBar* barra = m_progressDialog ? m_progressDialog->progressBar() : nullptr;
    if (barra)
        barra->setValue(0);
    elaboraEventi();
    const int n = entita.length();
    int ultimaPercentuale = 0;
    for (int i = 0; i < n; ++i) {
        // These globals stand in for BYBLOCK values when an element is finished. They are reset
        // for each top-level entity, which has no block reference around it, so that nothing set
        // during the entity before carries over: black, continuous, thickness index 0.
        g_coloreBlocco = OdCmColor(OdCmEntityColor::kByColor);
        g_coloreBlocco.setRGB(0, 0, 0);
        g_tipoLineaBlocco = OdString(L"CONTINUOUS");
        g_spessoreBlocco = 0;
        // The maximum rises before the entity is converted, because completaElementoImportato
        // reads g_zValue. From a maximum of 5.0, the first three entities get 5.1, 5.2 and 5.3, so
        // the draw order becomes the stacking order.
        m_scene->setzValueMassimo(m_scene->zValueMassimo() + kPassoZEntita);
        g_zValue = m_scene->zValueMassimo();
        if (MainWindow* win = mainWindow())
            ++win->m_counter;

        // The loop body runs only for n above zero, so the division is defined, and the double
        // keeps i * 100 from overflowing an int. With n = 250, i = 2 gives 0, i = 3 gives 1 and
        // the last, i = 249, gives 99.
        const int percentuale = int(double(i) * kPercentuale / n);
        if (percentuale != ultimaPercentuale) {
            ultimaPercentuale = percentuale;
            if (barra)
                barra->setValue(percentuale);
            elaboraEventi();
        }
        if (i % kPassoEtichettaEntita == 0)
            mostraAvanzamento(QStringLiteral("Entity:%1/%2").arg(i).arg(n));
        visitEntity(entita[size_t(i)], indent);
    }
}

CTipoLucRec* DbDumper::layerDaHandle(const QString& handle)
{
    // value() returns null for an unknown key and does not insert it, so the hash holds only what
    // creaLayer put there.
    if (CTipoLucRec* contenitore = m_layerHash.value(handle))
        return contenitore;
    // A layer the table does not hold: the elements still need a container.
    return m_layerZero ? m_layerZero : m_dxfItem;
}

void DbDumper::visitEntity(const OdDbObjectId& id, int indent)
{
    // Unlike safeOpenObject, openObject gives a null pointer for an object that cannot be opened.
    // Such an id, or one that is not an entity, is skipped and the import goes on.
    OdDbEntityPtr entita = OdDbEntity::cast(id.openObject(OdDb::kForRead).get());
    if (!entita)
        return;
    // Entities of one layer come in runs: the handle's text is looked up once a run.
    if (!m_layerEntita || entita->layerId() != m_ultimoLayer) {
        m_ultimoLayer = entita->layerId();
        m_layerEntita = layerDaHandle(toQString(m_ultimoLayer.getHandle().ascii()));
    }
    // The assignment asks the entity for its extension, so the entity's class picks the conversion
    // that EntityDumperSet attached to it. Conversions are shared objects, one for many entities,
    // so the matrix has to be set again before each dump.
    OdSmartPtr<OdDbEntity_Dumper> conversione = entita.get();
    conversione->m_matrix = m_matrix;
    conversione->dump(entita.get(), indent, m_layerEntita);
    if (OdResBufPtr dati = entita->xData())
        visitXdata(dati.get(), indent);
    if (!entita->extensionDictionary().isNull())
        visitObject(entita->extensionDictionary(), OdString(L"ACAD_XDICTIONARY"), indent);
}

void DbDumper::visitObject(const OdDbObjectId& id, const OdString& name, int indent)
{
    OdDbObjectPtr oggetto = id.openObject(OdDb::kForRead);
    if (!oggetto)
        return;
    mostraAvanzamento(QStringLiteral("Object"));
    // Dictionaries are walked recursively, one indent deeper per level. The proxy test comes
    // before the search for a conversion, and an object that fits no branch is passed over
    // silently.
    if (OdDbDictionaryPtr dizionario = OdDbDictionary::cast(oggetto.get())) {
        for (OdDbDictionaryIteratorPtr it = dizionario->newIterator(); !it->done(); it->next())
            visitObject(it->objectId(), it->name(), indent + 1);
    } else if (OdDbXrecordPtr xrecord = OdDbXrecord::cast(oggetto.get())) {
        if (OdResBufPtr dati = xrecord->rbChain())
            visitXdata(dati.get(), indent + 1);
    } else if (oggetto->isAProxy()) {
        visitProxy(id, name, indent + 1);
    } else if (OdSmartPtr<OdDbObject_Dumper> conversione = OdDbObject_Dumper::cast(oggetto.get())) {
        // The object goes under the container of the entity visited last, which for an extension
        // dictionary is the entity that owns it.
        conversione->dump(oggetto.get(), indent + 1, m_layerEntita);
    }
}
