/*
 * Resolves an entity's colour, lineweight and line type to a concrete value and then to the
 * program's pen colour or table index. Each of the three follows one path: an explicit value is
 * used as it is, BYLAYER goes to the entity's layer, BYBLOCK to the inherited value, which may
 * itself say BYLAYER or BYBLOCK. Layer lookups pass through daLayer, which keeps its results in
 * one static store while a MemoriaLayerImportazione lives. The store is keyed by layer alone, so
 * only values that depend on nothing but the layer and its database belong in it.
 */
#include "exchange/dxfimport/mappaturaentita.h"

#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbentity.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"

#include <QHash>
#include <QPen>

#include <optional>
#include <unordered_map>

namespace {

// A drawing that says nothing else draws at the usual 0.25 mm.
constexpr int kSpessoreDefaultDisegno = 25;
constexpr qreal kCentesimiPerMillimetro = 100.0;
constexpr qreal kToleranzaSpessoreMm = 0.01;
// The thickness a BYBLOCK entity of a BYBLOCK reference is drawn with.
constexpr int kIndiceSpessoreBloccoInBlocco = 1;

// Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF8000 gives 255, 128, 0.
QColor coloreRgb(uint32_t rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), 255);
}

bool perLayer(const OdCmEntityColor& c)
{
    // BYLAYER comes in two forms, as a colour method of its own or as an ACI colour with the
    // reserved index; perBlocco tests the same pair for BYBLOCK.
    return c.colorMethod() == OdCmEntityColor::kByLayer
           || (c.colorMethod() == OdCmEntityColor::kByACI && c.colorIndex() == OdCmEntityColor::kACIbyLayer);
}

bool perBlocco(const OdCmEntityColor& c)
{
    return c.colorMethod() == OdCmEntityColor::kByBlock
           || (c.colorMethod() == OdCmEntityColor::kByACI && c.colorIndex() == OdCmEntityColor::kACIbyBlock);
}

QColor coloreEsplicito(const OdCmEntityColor& c)
{
    // Anything that is neither ACI nor true colour ends as black, BYLAYER and BYBLOCK included, so
    // callers that can resolve those test for them first.
    if (c.colorMethod() == OdCmEntityColor::kByACI) {
        const int indice = c.colorIndex();
        // 256 and 257 (by layer, none) have no palette entry.
        return indice >= 0 && indice < 256 ? coloreRgb(OdCmEntityColor::mLUT[indice]) : QColor(Qt::black);
    }
    if (c.colorMethod() == OdCmEntityColor::kByColor)
        return QColor(c.red(), c.green(), c.blue(), 255);
    return QColor(Qt::black);
}

// The entity's layer record; null for a layer the database does not hold.
OdSmartPtr<OdDbLayerTableRecord> layerDi(const OdDbEntity* entity)
{
    return OdDbLayerTableRecord::cast(entity->layerId().openObject(OdDb::kForRead).get());
}

// What entities take from their layer, found once per layer while an import keeps it.
struct FattiLayer {
    // Each fact is filled on its own first request; an empty optional means not asked yet.
    std::optional<QColor> colore;
    std::optional<int> spessore;
    std::optional<int> indiceTipoLinea;
};

struct MemoriaLayer {
    int importazioni = 0;
    std::unordered_map<const OdDbStub*, FattiLayer> fatti;
};

MemoriaLayer& memoriaLayer()
{
    static MemoriaLayer memoria;
    return memoria;
}

// The layer's remembered value of `campo`, found by `trova` the first time; found
// every time outside an import.
template <typename Valore, typename Trova>
Valore daLayer(const OdDbEntity* entity, std::optional<Valore> FattiLayer::*campo, Trova trova)
{
    MemoriaLayer& memoria = memoriaLayer();
    if (memoria.importazioni == 0)
        return trova();
    // The lookup adds an empty entry for a layer met for the first time. If trova throws, the
    // optional stays empty and the next entity tries again.
    std::optional<Valore>& valore = memoria.fatti[entity->layerId().stub()].*campo;
    if (!valore)
        valore = trova();
    return *valore;
}

QColor coloreLayer(const OdDbEntity* entity)
{
    // The layer's colour is stored before white is turned black: risolviColore does that on its
    // own result, and entityColorRgb needs the white.
    return daLayer(entity, &FattiLayer::colore, [entity] {
        const OdSmartPtr<OdDbLayerTableRecord> layer = layerDi(entity);
        return layer ? qColorFromCmColor(layer->color()) : QColor(Qt::black);
    });
}

// A BYBLOCK entity takes the colour of the reference around it. If that colour is BYLAYER, the
// layer asked is the entity's own, not the reference's; if it is BYBLOCK too, nothing is left to
// inherit and black is used.
QColor risolviColore(const OdDbEntity* entity, const OdCmEntityColor& colore, const OdCmColor& ereditato)
{
    QColor risultato;
    if (perLayer(colore)) {
        risultato = coloreLayer(entity);
    } else if (!perBlocco(colore)) {
        risultato = coloreEsplicito(colore);
    } else if (perBlocco(ereditato.entityColor())) {
        risultato = QColor(Qt::black);
    } else if (perLayer(ereditato.entityColor())) {
        risultato = coloreLayer(entity);
    } else {
        risultato = qColorFromCmColor(ereditato);
    }
    // The plan is white: white lines are drawn black.
    if (risultato == QColor(255, 255, 255))
        risultato = QColor(0, 0, 0);
    return risultato;
}

int spessoreDefaultDatabase(const OdDbEntity* entity)
{
    // The layer's database is asked first, the entity's own second. Without either, or with a
    // negative LWDEFAULT, the result is 25, so callers get a plain number of hundredths.
    const OdDbDatabase* db = entity->layerId().database();
    if (!db)
        db = entity->database();
    const int valore = db ? int(db->getLWDEFAULT()) : kSpessoreDefaultDisegno;
    return valore < 0 ? kSpessoreDefaultDisegno : valore;
}

int spessoreLayer(const OdDbEntity* entity)
{
    return daLayer(entity, &FattiLayer::spessore, [entity] {
        const OdSmartPtr<OdDbLayerTableRecord> layer = layerDi(entity);
        const int valore = layer ? int(layer->lineWeight()) : int(OdDb::kLnWtByLwDefault);
        return valore == OdDb::kLnWtByLwDefault ? spessoreDefaultDatabase(entity) : valore;
    });
}

int indiceDaSpessore(int centesimi, MainWindow* window)
{
    if (!window || window->m_listSpessorePenne.isEmpty())
        return -1;
    // The divisor is a floating-point constant, so 35 becomes 0.35 mm and not 0.
    return utility::indexFromMM(centesimi / kCentesimiPerMillimetro, &window->m_listSpessorePenne,
                                kToleranzaSpessoreMm);
}

// The name of the entity's layer's line type, as stored; empty without one.
OdString tipoLineaLayer(const OdDbEntity* entity)
{
    const OdSmartPtr<OdDbLayerTableRecord> layer = layerDi(entity);
    if (!layer)
        return OdString();
    const OdSmartPtr<OdDbLinetypeTableRecord> tipo =
        OdDbLinetypeTableRecord::cast(layer->linetypeObjectId().openObject(OdDb::kForRead).get());
    return tipo ? tipo->getName() : OdString();
}

int indiceTipoLineaLayer(const OdDbEntity* entity)
{
    return daLayer(entity, &FattiLayer::indiceTipoLinea,
                   [entity] { return lineTypeIndexFromName(tipoLineaLayer(entity)); });
}

QString maiuscolo(const OdString& nome)
{
    return toQString(nome).toUpper();
}

// Whether `nome` is `parola` (upper-case ASCII) in any case, as maiuscolo(nome) == parola
// tells, without making two strings for each entity. No character beyond ASCII has an
// upper case made of the letters of the two words this is asked for.
bool eParola(const OdString& nome, const wchar_t* parola)
{
    const wchar_t* c = nome.c_str();
    // With parola BYLAYER, the name ByLayer matches letter by letter and ends with i = 7, its own
    // length. BYLAYER2 passes the loop too, but its length 8 differs from 7. A shorter name fails
    // at its terminating zero.
    int i = 0;
    for (; parola[i]; ++i) {
        const wchar_t lettera = (c[i] >= L'a' && c[i] <= L'z') ? wchar_t(c[i] - (L'a' - L'A')) : c[i];
        if (lettera != parola[i])
            return false;
    }
    return i == nome.getLength();
}

} // namespace

MemoriaLayerImportazione::MemoriaLayerImportazione()
{
    // Only the outermost object clears the store: with a second one nested inside, the count goes
    // 1, 2, 1, 0 and the facts survive the inner one.
    if (memoriaLayer().importazioni++ == 0)
        memoriaLayer().fatti.clear();
}

MemoriaLayerImportazione::~MemoriaLayerImportazione()
{
    // The keys are addresses of layer stubs. They must not outlive the import, since a later
    // drawing could have another layer at the same address.
    if (--memoriaLayer().importazioni == 0)
        memoriaLayer().fatti.clear();
}

QColor qColorFromCmColor(const OdCmColor& color)
{
    return coloreEsplicito(color.entityColor());
}

void penColorFromCmColor(QPen& pen, const OdCmColor& color)
{
    pen.setColor(qColorFromCmColor(color));
}

void setEntityPen(const OdDbEntity* entity, QPen& pen, const OdCmColor& inherited)
{
    pen.setColor(risolviColore(entity, entity->entityColor(), inherited));
    pen.setCapStyle(Qt::RoundCap);
    pen.setCosmetic(true);
}

void entityQColor(const OdDbEntity* entity, uint32_t color, QColor& out, const OdCmColor& inherited)
{
    OdCmEntityColor colore;
    colore.setColor(color);
    out = risolviColore(entity, colore, inherited);
}

int entityLineWeightIndex(const OdDbEntity* entity, int inherited, MainWindow* window)
{
    const int valore = int(entity->lineWeight());
    if (valore == OdDb::kLnWtByLayer)
        return indiceDaSpessore(spessoreLayer(entity), window);
    if (valore != OdDb::kLnWtByBlock)
        return lineWeightIndex(entity, valore, window);
    if (inherited == OdDb::kLnWtByBlock) {
        // A table too short for that entry gives its last one.
        if (!window || window->m_listSpessorePenne.isEmpty())
            return -1;
        // With one entry in the table, the smaller of 1 and 0 gives index 0.
        return qMin(kIndiceSpessoreBloccoInBlocco, int(window->m_listSpessorePenne.size()) - 1);
    }
    if (inherited == OdDb::kLnWtByLayer)
        return lineWeightIndex(entity, spessoreLayer(entity), window);
    return lineWeightIndex(entity, inherited, window);
}

int lineWeightIndex(const OdDbEntity* entity, int lineWeight, MainWindow* window)
{
    // BYLAYER and BYBLOCK are not resolved here: the caller settles them first, as
    // entityLineWeightIndex does.
    const int valore = lineWeight == OdDb::kLnWtByLwDefault ? spessoreDefaultDatabase(entity) : lineWeight;
    return indiceDaSpessore(valore, window);
}

int entityLineTypeIndex(const OdDbEntity* entity, const OdString& inherited)
{
    static const QString kPerLayer = QStringLiteral("BYLAYER");
    static const QString kPerBlocco = QStringLiteral("BYBLOCK");
    const OdString tipo = entity->linetype();
    if (eParola(tipo, L"BYLAYER"))
        return indiceTipoLineaLayer(entity);
    // The table matches upper-case names, so Dashed goes in as DASHED and gives 2.
    if (!eParola(tipo, L"BYBLOCK"))
        return lineTypeIndexFromName(toOdString(maiuscolo(tipo)));
    const QString ereditato = maiuscolo(inherited);
    if (ereditato == kPerBlocco)
        return 0;
    if (ereditato == kPerLayer)
        return indiceTipoLineaLayer(entity);
    return lineTypeIndexFromName(toOdString(ereditato));
}

int lineTypeIndexFromName(const OdString& name)
{
    // Built at the first call and shared by the later ones. Names match whole: DIVIDE2 gives 5,
    // while DASHDOT2 has no entry and gives 0.
    static const QHash<QString, int> indici = [] {
        QHash<QString, int> tabella;
        const auto aggiungi = [&tabella](std::initializer_list<const char*> nomi, int indice) {
            for (const char* nome : nomi)
                tabella.insert(QString::fromLatin1(nome), indice);
        };
        aggiungi({"HIDDEN", "NASCOSTA"}, 4);
        aggiungi({"DASHED", "DASH1", "DASH2", "DASH3", "TRATTEGGIATA", "TRATTEGGIATA2", "TRATTEGGIATAX2"}, 2);
        aggiungi({"DASHDOT", "DOTTED", "PUNTOLINEA", "TRATTOPUNTO", "TRATTOPUNTO2", "TRATTOPUNTOX2", "PUNTO",
                  "PUNTO2", "PUNTOX2"},
                 1);
        aggiungi({"PHANTOM", "FANTASMA", "FANTASMA2", "FANTASMAX2"}, 3);
        aggiungi({"DIVIDI", "DIVIDI2", "DIVIDIX2", "DIVIDE", "DIVIDE2", "DIVIDEX2"}, 5);
        return tabella;
    }();
    return indici.value(toQString(name), 0);
}

QColor entityColorRgb(const OdDbEntity* entity)
{
    const OdCmEntityColor colore = entity->entityColor();
    if (perLayer(colore))
        return coloreLayer(entity);
    // isValid() is false for this colour, which tells it from black.
    if (perBlocco(colore))
        return QColor();
    return coloreEsplicito(colore);
}
