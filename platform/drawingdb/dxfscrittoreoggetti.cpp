// The objects section of a 2000 file: the named objects dictionary and everything
// under it (layouts, the summary xrecord, image definitions and their dictionary),
// the extension dictionaries of what was written and the reactors that tie images
// to their definitions.
#include "core/globaliunit.h"
#include "platform/drawingdb/dxfscrittoreinterno.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddblayout.h"
#include "platform/drawingdb/oddbrasterimage.h"
#include "platform/drawingdb/oddbxrecord.h"
#include "platform/drawingdb/oderror.h"

#include <unordered_set>

namespace {

// Follows the chain in order and lets the type of each group code decide which getter and which
// writer are used. A null chain writes nothing.
void scriviCatenaXrecord(const FlussoDxf& out, const OdResBuf* rb)
{
    for (; rb; rb = rb->next().get()) {
        const int code = rb->restype();
        switch (OdDxfCode::_getType(code)) {
        case OdDxfCode::Name:
        case OdDxfCode::String:
        case OdDxfCode::LayerName: out.testo(code, rb->getString()); break;
        case OdDxfCode::Bool:
        case OdDxfCode::Integer8:
        case OdDxfCode::Integer16:
        case OdDxfCode::Integer32: out.dxfInt(code, int(rb->getInt32())); break;
        // Goes out as decimal text, so the value is not narrowed to int as in the case above.
        case OdDxfCode::Integer64: out.dxfString(code, std::to_string(rb->getInt64())); break;
        case OdDxfCode::Double:
        case OdDxfCode::Angle: out.dxfReal(code, rb->getDouble()); break;
        case OdDxfCode::Point: {
            const OdGePoint3d p = rb->getPoint3d();
            out.punto(code, p.x, p.y, p.z);
            break;
        }
        // References of every kind write only the handle they hold. The object behind it is not
        // followed from here; scriviOggetti reaches objects through dictionaries.
        case OdDxfCode::Handle:
        case OdDxfCode::ObjectId:
        case OdDxfCode::SoftPointerId:
        case OdDxfCode::HardPointerId:
        case OdDxfCode::SoftOwnershipId:
        case OdDxfCode::HardOwnershipId: out.handle64(code, uint64_t(rb->getHandle())); break;
        case OdDxfCode::BinaryChunk: {
            static const char kHex[] = "0123456789ABCDEF";
            std::string hex;
            // Two digits per byte, high half first: 0x3A becomes "3A". The whole chunk goes into a
            // single group.
            for (uint8_t b : rb->getBinaryChunk()) {
                hex.push_back(kHex[b >> 4]);
                hex.push_back(kHex[b & 15]);
            }
            out.dxfString(code, hex);
            break;
        }
        default: out.testo(code, rb->getString()); break;
        }
    }
}

// The plot settings and layout groups a layout needs; the extents stay as a new
// drawing has them.
void scriviLayout(const FlussoDxf& out, const OdDbLayout* layout, uint64_t blockHandle)
{
    // Only the name, the tab order and the block handle come from outside; the rest are fixed
    // values. Codes such as 1, 70 and 75 belong to the subclass marker before them, so each group
    // must stay under its own marker: 70 is written as 688 here and as 1 under AcDbLayout.
    out.subClass("AcDbPlotSettings");
    out.dxfString(1, "");
    out.dxfString(2, "none_device");
    out.dxfString(4, "");
    out.dxfString(6, "");
    for (int code = 40; code <= 47; ++code)
        out.dxfReal(code, 0.0);
    out.dxfReal(48, 0.0);
    out.dxfReal(49, 0.0);
    out.dxfReal(140, 0.0);
    out.dxfReal(141, 0.0);
    out.dxfReal(142, 1.0);
    out.dxfReal(143, 1.0);
    out.dxfInt(70, 688);
    out.dxfInt(72, 0);
    out.dxfInt(73, 0);
    out.dxfInt(74, 5);
    out.dxfString(7, "");
    out.dxfInt(75, 16);
    out.dxfReal(147, 1.0);
    out.punto2d(148, 0.0, 0.0);
    out.subClass("AcDbLayout");
    out.testo(1, layout->getLayoutName());
    out.dxfInt(70, 1);
    out.dxfInt(71, layout->getTabOrder());
    out.punto2d(10, 0.0, 0.0);
    out.punto2d(11, 420.0, 297.0);
    out.punto(12, 0.0, 0.0, 0.0);
    // The minimum lies above the maximum, the usual way to state empty extents.
    out.punto(14, 1e20, 1e20, 1e20);
    out.punto(15, -1e20, -1e20, -1e20);
    out.dxfReal(146, 0.0);
    out.punto(13, 0.0, 0.0, 0.0);
    out.punto(16, 1.0, 0.0, 0.0);
    out.punto(17, 0.0, 1.0, 0.0);
    out.dxfInt(76, 0);
    out.handle64(330, blockHandle);
}

} // namespace

// Walks the dictionaries from their roots, writes what they hold, then adds the image reactors. It
// reads m_reattori, so the images must have registered their reactors before this runs.
void ScrittoreDxf::scriviOggetti()
{
    m_out.sectionObjects();
    std::unordered_set<const OdDbStub*> written;
    std::vector<std::pair<OdDbObjectId, uint64_t>> todo{{m_db.getNamedObjectsDictionaryId(), 0}};
    // Extension dictionaries collected so far become further roots. Their owner is read from the
    // dictionary itself, since no parent dictionary leads to them.
    for (const OdDbObjectId& id : m_dizionariEstensione)
        todo.emplace_back(id, handleDi(id.openObject() ? id.openObject()->ownerId() : OdDbObjectId()));
    // Depth first from the root, each object once: the root dictionary comes first.
    for (size_t k = 0; k < todo.size(); ++k) {
        std::vector<std::pair<OdDbObjectId, uint64_t>> stack{todo[k]};
        while (!stack.empty()) {
            // The pair is copied out, not referenced, because pop_back destroys the element.
            const auto [id, owner] = stack.back();
            stack.pop_back();
            // The insertion doubles as the visited test, which also ends cycles between
            // dictionaries. An object reachable by two paths is written once, with the owner of
            // the path that came first.
            if (id.isNull() || !written.insert(id.stub()).second)
                continue;
            scriviOggetto(id, owner);
            if (OdDbDictionaryPtr dictionary = OdDbDictionary::cast(id.openObject().get())) {
                std::vector<OdDbObjectId> entries;
                for (OdDbDictionaryIteratorPtr it = dictionary->newIterator(); !it->done(); it->next())
                    entries.push_back(it->objectId());
                // Pushed in reverse because the stack returns the last one first: entries A, B, C
                // go in as C, B, A, so A and everything below it are written before B.
                for (auto e = entries.rbegin(); e != entries.rend(); ++e)
                    stack.emplace_back(*e, handleDi(id));
            }
        }
    }
    // These handles are the ones scriviOggetto lists in the reactor group of each IMAGEDEF, so
    // both places must read the same m_reattori entries. The image is both owner and referenced
    // object.
    for (const auto& [definition, reactors] : m_reattori)
        for (const Reattore& reactor : reactors) {
            m_out.dxfString(0, "IMAGEDEF_REACTOR");
            m_out.handle64(5, reactor.handle);
            m_out.handle64(330, reactor.immagine);
            m_out.subClass("AcDbRasterImageDefReactor");
            m_out.dxfInt(90, 2);
            m_out.handle64(330, reactor.immagine);
        }
    m_out.sectionEnd();
}

// Writes one object, without descending into a dictionary's entries; the walk in scriviOggetti
// does that. The owner is the handle given by the walk, not one read from the object.
void ScrittoreDxf::scriviOggetto(const OdDbObjectId& id, uint64_t owner)
{
    OdDbObjectPtr object = id.openObject();
    // Raising here keeps a dictionary from naming a handle that no object in the file has.
    if (!object)
        throw OdError(eInvalidInput, OdString((L"A dictionary names object " + id.getHandle().ascii().str() +
                                               L", which is not in the drawing: it cannot be written")
                                                  .c_str()));
    const uint64_t handle = handleDi(id);
    // The common head: type, handle, extension dictionary, owner, subclass. The order matters, as
    // the braced group must come between the handle and the owner. A layout passes no subclass
    // because scriviLayout writes its own two markers.
    auto inizio = [&](const char* type, const char* subclass) {
        m_out.dxfString(0, type);
        m_out.handle64(5, handle);
        if (!object->extensionDictionary().isNull()) {
            m_out.dxfString(102, "{ACAD_XDICTIONARY");
            m_out.handle64(360, handleDi(object->extensionDictionary()));
            m_out.dxfString(102, "}");
            m_dizionariEstensione.push_back(object->extensionDictionary());
        }
        m_out.handle64(330, owner);
        if (subclass)
            m_out.subClass(subclass);
    };
    if (const OdDbDictionary* dictionary = OdDbDictionary::cast(object.get()).get()) {
        inizio("DICTIONARY", "AcDbDictionary");
        m_out.dxfInt(281, 1);
        for (OdDbDictionaryIteratorPtr it = dictionary->newIterator(); !it->done(); it->next()) {
            if (!it->objectId().isValid() || it->objectId().isErased())
                continue;
            // Each entry is a pair, the name in group 3 followed at once by its handle in group
            // 350.
            m_out.testo(3, it->name());
            m_out.handle64(350, handleDi(it->objectId()));
        }
        return;
    }
    if (const OdDbLayout* layout = OdDbLayout::cast(object.get()).get()) {
        inizio("LAYOUT", nullptr);
        scriviLayout(m_out, layout, handleDi(layout->getBlockTableRecordId()));
        return;
    }
    if (const OdDbXrecord* xrecord = OdDbXrecord::cast(object.get()).get()) {
        inizio("XRECORD", "AcDbXrecord");
        m_out.dxfInt(280, 1);
        scriviCatenaXrecord(m_out, xrecord->rbChain().get());
        return;
    }
    // Builds its head by hand instead of through inizio, because a reactor group has to stand
    // before the owner.
    if (const OdDbRasterImageDef* definition = OdDbRasterImageDef::cast(object.get()).get()) {
        m_out.dxfString(0, "IMAGEDEF");
        m_out.handle64(5, handle);
        m_out.dxfString(102, "{ACAD_REACTORS");
        m_out.handle64(330, owner);
        // Looked up with find, so a definition that no image uses gains no empty entry in the map;
        // its group then lists the owner alone.
        const auto reactors = m_reattori.find(id.stub());
        if (reactors != m_reattori.end())
            for (const Reattore& reactor : reactors->second)
                m_out.handle64(330, reactor.handle);
        m_out.dxfString(102, "}");
        // The owner appears twice on purpose: inside the braces as a reactor, here as the owner
        // proper.
        m_out.handle64(330, owner);
        m_out.subClass("AcDbRasterImageDef");
        m_out.dxfInt(90, 0);
        m_out.testo(1, definition->sourceFileName());
        m_out.punto2d(10, definition->size().x, definition->size().y);
        m_out.punto2d(11, 1.0, 1.0);
        m_out.dxfInt(280, 1);
        m_out.dxfInt(281, 0);
        return;
    }
    // An object of any other kind stops the whole export, since its dictionary already names its
    // handle.
    throw OdError(eNotImplementedYet,
                  OdString(("A " + descrizione(object.get()) + " cannot be written to a DXF file").c_str()));
}
