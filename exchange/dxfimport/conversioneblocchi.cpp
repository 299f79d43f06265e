/*
 * Turns a block reference into a container item and fills it with the converted copies of the
 * exploded block. The entry point checks the block, records it as open, sets the inherited colour,
 * linetype and lineweight and the attribute lists, and only then converts the content, since the
 * conversions of the copies take those values from the shared import context. A nested reference
 * re-enters the same object with the container as its target, so containers nest as the blocks do.
 * Two scope objects undo the open-block entry and the attribute lists on leaving, even by an
 * exception.
 */
#include "exchange/dxfimport/conversioneblocchi.h"

#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/elementoimportato.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbblockreference.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbtext.h"
#include "platform/drawingdb/oderror.h"

#include <QCoreApplication>
#include <QtDebug>

#include <algorithm>

namespace {

// Null when the layer id does not open as a layer record, so callers test the result before taking
// anything from it.
OdSmartPtr<OdDbLayerTableRecord> layerDelRiferimento(const OdDbEntity* entity)
{
    return OdDbLayerTableRecord::cast(entity->layerId().openObject(OdDb::kForRead).get());
}

// The attribute lists of the reference being converted. A nested reference replaces
// them while its own content converts; the outer block's attribute definitions that
// follow it must find the outer reference's values again.
class AttributiSalvati
{
public:
    AttributiSalvati()
        : m_tag(g_tagAttributi)
        , m_testi(g_testiAttributi)
        , m_visibilita(g_visibilitaAttributi)
    {
    }
    ~AttributiSalvati()
    {
        g_tagAttributi = m_tag;
        g_testiAttributi = m_testi;
        g_visibilitaAttributi = m_visibilita;
    }
    // A copy would write the saved lists back a second time, at the end of its own scope.
    AttributiSalvati(const AttributiSalvati&) = delete;
    AttributiSalvati& operator=(const AttributiSalvati&) = delete;

private:
    OdArray<OdString> m_tag;
    OdArray<OdString> m_testi;
    OdArray<bool> m_visibilita;
};

// Keeps a block on the list of those being converted while its content converts.
class BloccoAperto
{
public:
    // The list is held by reference and must outlive this object; entries come off in reverse
    // order of opening, which keeps the outermost block first.
    BloccoAperto(std::vector<OdDbObjectId>& aperti, const OdDbObjectId& blocco)
        : m_aperti(aperti)
    {
        m_aperti.push_back(blocco);
    }
    ~BloccoAperto() { m_aperti.pop_back(); }
    BloccoAperto(const BloccoAperto&) = delete;
    BloccoAperto& operator=(const BloccoAperto&) = delete;

private:
    std::vector<OdDbObjectId>& m_aperti;
};

} // namespace

void OdDbBlockReference_Dumper::dump(OdDbEntity* entity, int indent, CTipiElementi* target)
{
    OdDbBlockReferencePtr riferimento = OdDbBlockReference::cast(entity);
    if (!riferimento)
        throw OdError(eNotThatKindOfClass);
    OdSmartPtr<OdDbBlockTableRecord> blocco =
        OdDbBlockTableRecord::cast(riferimento->blockTableRecord().openObject(OdDb::kForRead).get());
    // Without its block the reference has neither a name nor content.
    if (!blocco || !genitoreImportazione(target)) {
        qCDebug(logScambio) << "block reference without its block";
        return;
    }
    const QString nomeBlocco = toQString(blocco->getName());
    // The reader has already erased the references that close such a loop in a file.
    if (!blocco->cutRepeats().empty()) {
        // Only the first cut repeat is named, or this block itself if that record cannot be
        // opened. Conversion then goes on, because the rest of the block is still usable.
        OdSmartPtr<OdDbBlockTableRecord> ripetuto =
            OdDbBlockTableRecord::cast(blocco->cutRepeats().front().openObject(OdDb::kForRead).get());
        segnalaRipetizione(ripetuto ? toQString(ripetuto->getName()) : nomeBlocco);
    }
    // Tested before the block is added, or it would find itself. With A holding B and B holding A,
    // the list is A, B when A comes round again: it is reported and gets no container.
    if (std::find(m_blocchiAperti.begin(), m_blocchiAperti.end(), blocco->objectId()) != m_blocchiAperti.end()) {
        segnalaRipetizione(nomeBlocco);
        return;
    }
    const BloccoAperto aperto(m_blocchiAperti, blocco->objectId());

    OdDbObjectIteratorPtr attributi = riferimento->attributeIterator();
    for (attributi->start(); !attributi->done(); attributi->step())
        if (OdSmartPtr<OdDbAttribute> attributo = OdDbAttribute::cast(attributi->entity().get()))
            g_valoriAttributi.append(attributo->textString());

    // Must precede the conversion of the content, whose BYBLOCK entities read these values.
    impostaEreditati(riferimento.get());

    // Made before the content because it is the target of the copies; if the explosion fails, it
    // stays in place, empty.
    auto* contenitore = new CTipoLucRec(genitoreImportazione(target));
    contenitore->setNomeLuc(nomeBlocco);
    contenitore->setMyDocument(finestraImportazione(target));
    contenitore->setSelectableMovable();
    contenitore->setZValue(g_zValue);
    segnaContenitoreBlocco(contenitore);

    // Has to be a named local that lives to the end of the function: it copies the outer lists
    // before they are cleared and puts them back after the content is converted.
    const AttributiSalvati attributiEsterni;
    g_tagAttributi.clear();
    g_testiAttributi.clear();
    g_visibilitaAttributi.clear();
    // One pass fills the three lists together, so the same index means the same attribute in each.
    for (attributi->start(); !attributi->done(); attributi->step())
        if (OdSmartPtr<OdDbAttribute> attributo = OdDbAttribute::cast(attributi->entity().get())) {
            g_tagAttributi.append(attributo->tag());
            g_testiAttributi.append(attributo->textString());
            g_visibilitaAttributi.append(!attributo->isInvisible());
        }

    convertiCopie(riferimento.get(), indent, contenitore);
}

void OdDbBlockReference_Dumper::impostaEreditati(const OdDbBlockReference* riferimento)
{
    const OdSmartPtr<OdDbLayerTableRecord> layer = layerDelRiferimento(riferimento);

    // BYLAYER takes the layer's colour, an explicit colour is used as it is, and BYBLOCK leaves
    // the shared value alone, so a nested reference passes on what it found there.
    const OdCmColor colore = riferimento->color();
    if (colore.isByLayer()) {
        if (layer)
            g_coloreBlocco = layer->color();
    } else if (!colore.isByBlock()) {
        g_coloreBlocco = colore;
    }

    const OdString tipoLinea = riferimento->linetype();
    // Compared in upper case so that any spelling of the two reserved names matches; an explicit
    // name is stored as the drawing spells it.
    const QString tipoLineaMaiuscolo = toQString(tipoLinea).toUpper();
    if (tipoLineaMaiuscolo == QLatin1String("BYLAYER")) {
        OdString nomeLayer;
        if (layer)
            if (OdSmartPtr<OdDbLinetypeTableRecord> record =
                    OdDbLinetypeTableRecord::cast(layer->linetypeObjectId().openObject(OdDb::kForRead).get()))
                nomeLayer = record->getName();
        g_tipoLineaBlocco = nomeLayer;
    } else if (tipoLineaMaiuscolo != QLatin1String("BYBLOCK")) {
        g_tipoLineaBlocco = tipoLinea;
    }

    const OdDb::LineWeight spessore = riferimento->lineWeight();
    // Same three cases as the colour: with 50 already in the context, a BYBLOCK reference leaves
    // 50, while one with an explicit weight of 25 sets 25.
    if (spessore == OdDb::kLnWtByLayer) {
        if (layer)
            g_spessoreBlocco = int(layer->lineWeight());
    } else if (spessore != OdDb::kLnWtByBlock) {
        g_spessoreBlocco = int(spessore);
    }
}

void OdDbBlockReference_Dumper::convertiCopie(const OdDbBlockReference* riferimento, int indent,
                                              CTipiElementi* contenitore)
{
    // A clipping boundary is not applied: the whole block comes in.
    OdRxObjectPtrArray copie;
    if (riferimento->explode(copie) != eOk) {
        qCDebug(logScambio) << "block reference not exploded";
        return;
    }
    for (size_t i = 0; i < copie.size(); ++i) {
        OdDbEntityPtr copia = OdDbEntity::cast(copie[i].get());
        if (!copia)
            continue;
        // Handled by this same object, since the list of open blocks is its member: another
        // converter would not see the outer blocks and could not recognise a repeat.
        if (copia->isKindOf(OdDbBlockReference::desc())) {
            dump(copia.get(), indent + 1, contenitore);
            continue;
        }
        OdSmartPtr<OdDbEntity_Dumper> conversione = copia.get();
        // The copy's converter is a separate object and needs the transform handed over before it
        // runs; the line conversion, for one, multiplies its end points by it.
        conversione->m_matrix = m_matrix;
        conversione->dump(copia.get(), indent + 1, contenitore);
    }
}

void OdDbBlockReference_Dumper::segnalaRipetizione(const QString& nomeBlocco)
{
    // Logged at each repeat, whereas the flag below lets the message box through only the first
    // time.
    qCWarning(logScambio) << "block" << nomeBlocco << "inserts itself: the repeat is left out";
    if (m_ripetizioneSegnalata)
        return;
    m_ripetizioneSegnalata = true;
    utility::alertMessage(QCoreApplication::translate("OdDbBlockReference_Dumper",
                                                      "Il blocco %1 inserisce se stesso: la ripetizione non è "
                                                      "importata")
                              .arg(nomeBlocco));
}
