// The DXF writer's state, shared by its parts: header, tables and blocks
// (dxfscrittore.cpp), 2D entities (dxfscrittoreentita2d.cpp), 3D entities
// (dxfscrittoreentita3d.cpp) and objects (dxfscrittoreoggetti.cpp). Table record names
// are encoded once, up front: an entity finds its layer, line type and style by id.
#ifndef DXFSCRITTOREINTERNO_H
#define DXFSCRITTOREINTERNO_H

#include "core/globaliunit.h"
#include "platform/drawingdb/dxfflusso.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbentity.h"

#include <QIODevice>

#include <string>
#include <unordered_map>
#include <vector>

class OdDbBlockTableRecord;
class OdDbMText;
class OdDbSymbolTable;

class ScrittoreDxf
{
public:
    ScrittoreDxf(OdDbDatabase& db, OdDb::DwgVersion version, int precision);

    // Composes the whole file in memory, then hands it to `out`; raises OdError for
    // what cannot be written before `out` receives a byte.
    void scrivi(QIODevice& out);
    int tralasciate() const { return m_tralasciate; }

private:
    // dxfscrittore.cpp
    void raccogliNomi();
    void scriviHeader(FlussoDxf& out) const;
    void scriviClassi();
    void scriviTabelle();
    template <class Scrivi>
    void scriviTabella(const OdDbObjectId& tableId, const char* name, Scrivi scriviRecord);
    void inizioRecord(const char* type, const OdDbObject* record, const char* subclass);
    void scriviBlocchi();
    void scriviEntitaDi(const OdDbBlockTableRecord* block, bool paperSpace);

    // dxfscrittoreentita2d.cpp
    void scriviEntita(const OdDbEntity* entity, bool paperSpace);
    // Type, handle, owner and the common properties.
    void inizioEntita(const char* type, const OdDbEntity* entity, const char* subclass);
    void inizioEntita(const char* type, const OdDbEntity* entity, uint64_t handle, uint64_t owner,
                      const char* subclass);
    bool scriviEntita2d(const OdDbEntity* entity);
    void scriviTestoR12(const OdDbMText* mtext);
    void scriviSeqend(const OdDbEntity* owner);

    // dxfscrittoreentita3d.cpp
    bool scriviEntita3d(const OdDbEntity* entity);

    // dxfscrittoreoggetti.cpp
    void scriviOggetti();
    void scriviOggetto(const OdDbObjectId& id, uint64_t owner);

public:
    // Shared helpers.
    uint64_t nuovoHandle() { return m_prossimoHandle++; }
    // The name of the record `id` of the table `names` (encoded); "0"/"BYLAYER"/"Standard"
    // for a null id; raises for an id the table does not hold.
    const std::string& nomeRecord(const std::unordered_map<const OdDbStub*, std::string>& names,
                                  const OdDbObjectId& id, const std::string& fallback, const wchar_t* what,
                                  const OdDbObject* user) const;
    std::string descrizione(const OdDbObject* object) const;
    static uint64_t handleDi(const OdDbObjectId& id) { return uint64_t(id.getHandle()); }
    // World to the object coordinate system of `normal` (the arbitrary-axis rule).
    static OdGePoint3d nelPiano(const OdGeVector3d& normal, const OdGePoint3d& point);
    void normale(const OdGeVector3d& normal);

    OdDbDatabase& m_db;
    FlussoDxf m_out;
    bool m_r12;
    // The release written: "AC1009", "AC1015" and later, each of the 2000 layout.
    std::string m_acadver;
    // From release 2007 on, texts are UTF-8.
    bool m_utf8;
    uint64_t m_prossimoHandle;
    int m_tralasciate = 0;
    uint64_t m_ownerCorrente = 0;
    bool m_paperSpaceCorrente = false;
    // While the vertices of a polyline are written: its layer, for vertices without one.
    OdDbObjectId m_layerVertici;

    std::unordered_map<const OdDbStub*, std::string> m_layers, m_linetypes, m_styles, m_blocks;
    const std::string m_layerZero = "0";
    const std::string m_byLayer = "BYLAYER";
    const std::string m_standard = "Standard";
    bool m_immagini = false;
    // The reactors an image has made for its definition: definition -> (reactor, image).
    struct Reattore
    {
        uint64_t handle;
        uint64_t immagine;
    };
    std::unordered_map<const OdDbStub*, std::vector<Reattore>> m_reattori;
    std::vector<OdDbObjectId> m_dizionariEstensione;
};

#endif // DXFSCRITTOREINTERNO_H
