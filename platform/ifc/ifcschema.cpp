/*
 * Turns text tables of definitions into linked schema objects and answers name lookups on them.
 * The constructor splits the joined tables into rows, applies the edits of a later schema if there
 * are some, then fills enumerations and selects, defined types and entities in separate passes,
 * and last binds names that turned out to be entities. All passes share the two maps keyed by
 * upper-case name, where a name used before its definition gets a placeholder that a later row
 * completes. The schema object owns everything it builds, and the item, entity and supertype
 * pointers between definitions are plain references. forId builds each schema once, and forName
 * maps a file's schema name onto it.
 */
#include "platform/ifc/ifcschema.h"

#include "platform/drawingdb/oderror.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <sstream>

namespace OdIfc {

namespace {

// Gives the key form of m_entities and m_types, so names going in and names looked up must both be
// folded this way. The cast to unsigned char is needed because toupper is undefined for a negative
// char.
std::string maiuscoloSchema(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Gives the form kept in lowerName, which attributeIndex compares exactly.
std::string minuscoloSchema(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

[[noreturn]] void erroreTabella(const char* schema, int line, const std::string& what)
{
    throw OdError(eInvalidInput, OdString(QStringLiteral("IFC schema table %1, line %2: %3")
                                              .arg(QString::fromLatin1(schema))
                                              .arg(line)
                                              .arg(QString::fromStdString(what))
                                              .toStdWString()));
}

// Expects the word already in upper case and writes `kind` only when it returns true, so the
// result must be tested before `kind` is read. REAL and NUMBER both give Real, and the difference
// between them is not kept.
bool tipoSemplice(const std::string& upper, IfcValueKind& kind)
{
    static const struct { const char* name; IfcValueKind kind; } semplici[] = {
        {"STRING", IfcValueKind::Text},       {"INTEGER", IfcValueKind::Integer},
        {"REAL", IfcValueKind::Real},         {"NUMBER", IfcValueKind::Real},
        {"BOOLEAN", IfcValueKind::Boolean},   {"LOGICAL", IfcValueKind::Logical},
        {"BINARY", IfcValueKind::Binary},
    };
    for (const auto& s : semplici) {
        if (upper == s.name) {
            kind = s.kind;
            return true;
        }
    }
    return false;
}


// One definition of a table, split into its words.
struct Riga { int numero; std::vector<std::string> parti; };

// Splits a text into rows of words separated by white space. A definition must therefore stand on
// one line, and an item such as Name:?IfcLabel must hold no spaces.
std::vector<Riga> righeTabella(const char* testo)
{
    std::vector<Riga> righe;
    std::istringstream in(testo);
    std::string line;
    int numero = 0;
    while (std::getline(in, line)) {
        // Counted before blank and # lines are dropped, so the number in an error message matches
        // the line in the text.
        ++numero;
        std::istringstream parole(line);
        Riga riga{numero, {}};
        std::string parola;
        while (parole >> parola)
            riga.parti.push_back(parola);
        // The empty test has to come first. After it parti[0][0] exists, because >> never yields
        // an empty word.
        if (!riga.parti.empty() && riga.parti[0][0] != '#')
            righe.push_back(std::move(riga));
    }
    return righe;
}

// The marks the tables put around a name, [ ] : ? ! and *, are not name characters, so they act as
// its borders in nomina.
bool parteDiNome(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// True when the word holds `nome` whole: as a definition's name, a supertype, a base
// or an attribute's type.
bool nomina(const std::string& parola, const std::string& nome, std::size_t* dove = nullptr)
{
    // Tries each occurrence until one has no name character on either side. Looking for IfcWall in
    // "IfcWallType:IfcWall", the hit at 0 is refused because T follows it, and the search goes on
    // from 1 to accept the hit at 12. `dove` is written only on success.
    for (std::size_t i = parola.find(nome); i != std::string::npos; i = parola.find(nome, i + 1)) {
        const std::size_t fine = i + nome.size();
        if ((i == 0 || !parteDiNome(parola[i - 1])) && (fine == parola.size() || !parteDiNome(parola[fine]))) {
            if (dove)
                *dove = i;
            return true;
        }
    }
    return false;
}

// Strips the abstract mark, so "IfcAddress*" and "IfcAddress" count as the same definition and an
// edit can add or remove the mark. A row of one word gives an empty name.
std::string nomeDefinito(const Riga& r)
{
    std::string nome = r.parti.size() > 1 ? r.parti[1] : std::string();
    if (!nome.empty() && nome.back() == '*')
        nome.pop_back();
    return nome;
}

// A later schema as edits of an earlier one's table:
//   R <old> <new>   renames a definition and every mention of it
//   D <name>        drops a definition
//   T/N/S/E lines   replace the definition of that name in place, or, new, come just
//                   before the first definition that mentions them (so a supertype
//                   still precedes its subtypes)
void applicaModifiche(std::vector<Riga>& righe, const std::vector<Riga>& modifiche, const char* schema)
{
    // New definitions wait here until every edit has been read, so that they are placed among the
    // final rows. An R or D further down does not reach them: a new row must already use the final
    // names, and dropping it again is an error.
    std::vector<Riga> nuove;
    for (const Riga& m : modifiche) {
        const std::string& tag = m.parti[0];
        // Takes effect at once on all rows read so far from the tables, so the edits below it must
        // use the new name. Only whole names change: renaming IfcWall would alter "[IfcWall]" but
        // leave "IfcWallStandardCase" as it is.
        if (tag == "R" && m.parti.size() == 3) {
            for (Riga& r : righe) {
                for (std::string& parola : r.parti) {
                    std::size_t dove = 0;
                    if (nomina(parola, m.parti[1], &dove))
                        parola.replace(dove, m.parti[1].size(), m.parti[2]);
                }
            }
            continue;
        }
        if (m.parti.size() < 2)
            erroreTabella(schema, m.numero, "an edit needs a name");
        const std::string nome = nomeDefinito(m);
        // Compares names only, not tags, and with exact case, so an edit may turn a definition of
        // one sort into another, such as a T into an N.
        auto stessa = std::find_if(righe.begin(), righe.end(), [&](const Riga& r) { return nomeDefinito(r) == nome; });
        if (tag == "D") {
            // An edit that no longer fits the earlier table stops the build here instead of
            // passing unnoticed.
            if (stessa == righe.end())
                erroreTabella(schema, m.numero, "nothing to drop: " + nome);
            righe.erase(stessa);
        } else if (stessa != righe.end()) {
            // Only the words are replaced. The row keeps its place, so it still follows its
            // supertype and precedes its subtypes, and it keeps its line number from the earlier
            // table, which is the one later errors report.
            stessa->parti = m.parti;
        } else {
            nuove.push_back(m);
        }
    }
    // Rows go in one at a time, so a new definition can also be placed before another new one that
    // was inserted earlier and mentions it.
    for (const Riga& m : nuove) {
        const std::string nome = nomeDefinito(m);
        // The search starts at the third word, past the tag and the row's own name. When no row
        // mentions the new name the result is end(), and the insert appends the row to the table.
        auto prima = std::find_if(righe.begin(), righe.end(), [&](const Riga& r) {
            return std::any_of(r.parti.begin() + 2, r.parti.end(), [&](const std::string& p) { return nomina(p, nome); });
        });
        righe.insert(prima, m);
    }
}

} // namespace

// Compares exactly, case included, with the literals as the table spells them. With INTERNAL
// EXTERNAL NOTDEFINED, "EXTERNAL" gives 1 and "external" gives -1.
int IfcTypeDef::literalIndex(const char* literal) const
{
    for (std::size_t i = 0; i < literals.size(); ++i) {
        if (literals[i] == literal)
            return int(i);
    }
    return -1;
}

// Walks up the supertype chain comparing addresses, not names. Both entities must come from the
// same schema object, since each schema builds its own definitions even for equal names. A null
// `other` gives false.
bool IfcEntityDef::isSubtypeOf(const IfcEntityDef* other) const
{
    for (const IfcEntityDef* e = this; e; e = e->supertype) {
        if (e == other)
            return true;
    }
    return false;
}

// Searches inherited and own attributes alike, so the result is the position in the whole file
// order. For IfcSIUnit in the IFC2X3 table, "dimensions" gives 0 and "prefix" gives 2. The
// comparison is exact, so a name with capitals is not found here.
int IfcEntityDef::attributeIndex(const char* lowerName) const
{
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (attributes[i].lowerName == lowerName)
            return int(i);
    }
    return -1;
}

// Folds the name into a temporary copy on each call; a caller that already holds the lower-case
// form saves that by using attributeIndex.
int IfcEntityDef::attributeIndexCaseInsensitive(const char* name) const
{
    return attributeIndex(minuscoloSchema(name).c_str());
}

IfcSchemaDef::IfcSchemaDef(IfcSchema id, const char* name, std::initializer_list<const char*> tables,
                           const char* changes)
    : m_id(id)
    , m_name(name)
{
    // Types first, so that entities may name types defined anywhere in the table;
    // entities in table order, each after its supertype.
    std::string table;
    // The texts are joined with nothing in between, so a line break must end one or begin the
    // next. Without it the last definition of one text and the first of the next would be read as
    // a single row.
    for (const char* t : tables)
        table += t;
    // Splitting and editing only handle rows and create no definitions yet, so an error thrown
    // here leaves nothing for libera to free.
    std::vector<Riga> righe = righeTabella(table.c_str());
    // The edits work on the rows of all the tables together, so they can also change or drop a
    // shared type.
    if (changes)
        applicaModifiche(righe, righeTabella(changes), name);

    // The destructor does not run for an object whose constructor throws, so the definitions made
    // so far have to be released in the catch block before the error goes on.
    try {
        // First pass: settles the kind of each enumeration and select, so that the T rows of the
        // next pass can be based on one wherever it stands. T names are only registered here, and
        // rows with an unknown tag are refused.
        for (const Riga& r : righe) {
            const std::string& tag = r.parti[0];
            if (tag == "E")
                continue;
            if (r.parti.size() < 2 || (tag != "T" && tag != "N" && tag != "S"))
                erroreTabella(name, r.numero, "unknown definition");
            IfcTypeDef* type = typeNamed(r.parti[1]);
            if (tag == "N") {
                type->kind = IfcValueKind::Enum;
                // Everything after the name is a literal, kept in table order because literalIndex
                // returns positions in this list.
                type->literals.assign(r.parti.begin() + 2, r.parti.end());
            } else if (tag == "S") {
                type->kind = IfcValueKind::Select;
            }
        }
        // Second pass, in table order. The kind is copied from the base at this moment, so a type
        // based on another defined type must stand below it. If it stood above, it would copy the
        // placeholder kind Entity and the binding step at the end would reject it.
        for (const Riga& r : righe) {
            if (r.parti[0] != "T")
                continue;
            if (r.parti.size() != 3)
                erroreTabella(name, r.numero, "a defined type needs one base");
            IfcTypeDef* type = typeNamed(r.parti[1]);
            // A base of [REAL] gives the type the kind List and REAL as its item. The item pointer
            // is shared with the unnamed list, which stays the property of m_anonymousTypes.
            const IfcTypeDef* base = parseTypeExpression(r.parti[2], r.numero);
            type->kind = base->kind;
            type->item = base->item;
            type->entity = base->entity;
        }
        // Third pass: by now the types have their kinds, which the name clash test below depends
        // on.
        for (const Riga& r : righe) {
            if (r.parti[0] != "E")
                continue;
            if (r.parti.size() < 3)
                erroreTabella(name, r.numero, "an entity needs a supertype or -");
            // The entity stays in the unique_ptr until the whole row has been accepted, so an
            // error in the middle of the row frees it.
            auto entity = std::make_unique<IfcEntityDef>();
            std::string entityName = r.parti[1];
            if (!entityName.empty() && entityName.back() == '*') {
                entity->abstract = true;
                entityName.pop_back();
            }
            entity->name = entityName;
            entity->lowerName = minuscoloSchema(entityName);
            entity->upperName = maiuscoloSchema(entityName);
            // A type entry under the same name is no clash while its kind is Entity: it is the
            // placeholder left by an attribute further up that refers to this entity. A type of
            // another kind, or an entity already stored, is a real duplicate.
            auto tipo = m_types.find(entity->upperName);
            if (m_entities.count(entity->upperName)
                || (tipo != m_types.end() && tipo->second->kind != IfcValueKind::Entity))
                erroreTabella(name, r.numero, "duplicate name " + entityName);
            if (r.parti[2] != "-") {
                // Only entities of earlier rows are in the map, so a supertype further down counts
                // as missing. This order also ensures that its attribute list is complete when it
                // is copied.
                auto super = m_entities.find(maiuscoloSchema(r.parti[2]));
                if (super == m_entities.end())
                    erroreTabella(name, r.numero, "supertype " + r.parti[2] + " not defined before");
                entity->supertype = super->second;
                // The attributes are copied, so marking one as derived below leaves the supertype
                // unchanged, while marks the supertype already carries pass on to this entity. Own
                // attributes are appended after them, which gives the file order.
                entity->attributes = super->second->attributes;
            }
            for (std::size_t i = 3; i < r.parti.size(); ++i) {
                const std::string& p = r.parti[i];
                // A derived attribute keeps its position and is only marked. In IfcSIUnit,
                // !Dimensions marks position 0, and UnitType, Prefix and Name stay at 1, 2 and 3.
                if (p[0] == '!') {
                    int index = entity->attributeIndexCaseInsensitive(p.c_str() + 1);
                    if (index < 0)
                        erroreTabella(name, r.numero, "no inherited attribute " + p.substr(1));
                    entity->attributes[std::size_t(index)].derivedHere = true;
                    continue;
                }
                // Both sides of the colon must be there. "Prefix:?IfcSIPrefix" splits at 6 into
                // the name Prefix and the text "?IfcSIPrefix", whose question mark is then removed
                // and kept as the optional flag.
                const std::size_t colon = p.find(':');
                if (colon == std::string::npos || colon == 0 || colon + 1 >= p.size())
                    erroreTabella(name, r.numero, "attribute without a type: " + p);
                IfcAttributeDef attribute;
                attribute.name = p.substr(0, colon);
                attribute.lowerName = minuscoloSchema(attribute.name);
                std::string typeText = p.substr(colon + 1);
                if (typeText[0] == '?') {
                    attribute.optional = true;
                    typeText.erase(0, 1);
                }
                // The list already holds the inherited attributes, so this also refuses an own
                // attribute that repeats one of them, whatever its case. Two equal names would
                // make the second unreachable by name.
                if (entity->attributeIndex(attribute.lowerName.c_str()) >= 0)
                    erroreTabella(name, r.numero, "attribute " + attribute.name + " twice");
                // The type may still be a placeholder at this point. The pointer stays valid,
                // because later steps fill in the same object.
                attribute.type = parseTypeExpression(typeText, r.numero);
                entity->attributes.push_back(std::move(attribute));
            }
            // The list keeps the table order for entities(), while the map takes over ownership.
            // After release() the entity is freed by libera and no longer by the unique_ptr.
            const std::string key = entity->upperName;
            m_entityList.push_back(entity.get());
            m_entities[key] = entity.release();
        }
        // Entity references may name entities further down the table: bind them now.
        auto legaTipo = [&](IfcTypeDef* type) {
            // A kind that is still Entity means that no T, N or S row claimed the name, so it has
            // to be an entity. In the IFC2X3 table IfcEdgeLoop refers to IfcOrientedEdge several
            // rows before that is defined, and the reference gets its entity here.
            if (type->kind == IfcValueKind::Entity && !type->entity) {
                auto found = m_entities.find(type->upperName);
                if (found == m_entities.end())
                    erroreTabella(name, 0, "type " + type->name + " is neither defined nor an entity");
                type->entity = found->second;
            }
        };
        for (auto& t : m_types)
            legaTipo(t.second);
        for (IfcTypeDef* t : m_anonymousTypes)
            legaTipo(t);
    } catch (...) {
        libera();
        throw;
    }
}

IfcSchemaDef::~IfcSchemaDef()
{
    libera();
}

// Frees each definition through the one container that owns it: entities through m_entities, named
// types through m_types, lists through m_anonymousTypes. The order does not matter, as no
// definition deletes what it points to. m_entityList holds the same entities as the map, so it is
// only cleared.
void IfcSchemaDef::libera()
{
    for (auto& e : m_entities)
        delete e.second;
    m_entities.clear();
    for (auto& t : m_types)
        delete t.second;
    m_types.clear();
    for (IfcTypeDef* t : m_anonymousTypes)
        delete t;
    m_anonymousTypes.clear();
    m_entityList.clear();
}

// Returns the one object for a name, creating it on first mention. Rows refer to a type by this
// pointer, so a definition read later completes the object that earlier references already hold.
// The first spelling met becomes the type's name, and later ones that differ only in case find the
// same object.
IfcTypeDef* IfcSchemaDef::typeNamed(const std::string& typeName)
{
    const std::string upper = maiuscoloSchema(typeName);
    auto found = m_types.find(upper);
    if (found != m_types.end())
        return found->second;
    // Until the table says otherwise a name stands for an entity.
    auto* type = new IfcTypeDef;
    type->name = typeName;
    type->upperName = upper;
    type->kind = IfcValueKind::Entity;
    m_types[upper] = type;
    return type;
}

// Reads a type as written in a table: a list in brackets, a simple type, or a name. Brackets may
// be nested, one call removing one pair, so [[REAL]] gives a list whose item is a list of REAL.
const IfcTypeDef* IfcSchemaDef::parseTypeExpression(const std::string& text, int line)
{
    if (text.size() >= 2 && text.front() == '[') {
        if (text.back() != ']')
            erroreTabella(m_name.c_str(), line, "unclosed list type " + text);
        auto* list = new IfcTypeDef;
        // Stored before the item is parsed, so that the list is freed by libera if the recursive
        // call throws.
        m_anonymousTypes.push_back(list);
        list->kind = IfcValueKind::List;
        list->item = parseTypeExpression(text.substr(1, text.size() - 2), line);
        // Can only be built once the item is parsed; for [IfcLabel] it is the item's name put back
        // between brackets. Each mention of a list makes its own object, so two equal list types
        // have different addresses.
        list->name = "[" + list->item->name + "]";
        return list;
    }
    IfcValueKind kind;
    const std::string upper = maiuscoloSchema(text);
    if (tipoSemplice(upper, kind)) {
        // Simple types live in m_types like the named ones, one object for each upper-case word.
        // The kind must be set after the call, because typeNamed creates a new entry as an entity
        // placeholder.
        IfcTypeDef* type = typeNamed(upper);
        type->kind = kind;
        return type;
    }
    return typeNamed(text);
}

const IfcEntityDef* IfcSchemaDef::findEntity(const char* entityName) const
{
    return findEntity(entityName, std::strlen(entityName));
}

// Reads exactly `length` characters, so the name may be a piece of a larger buffer with no
// terminating null. The folding must match the one used for the keys of m_entities.
const IfcEntityDef* IfcSchemaDef::findEntity(const char* entityName, std::size_t length) const
{
    std::string upper(entityName, length);
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    auto found = m_entities.find(upper);
    return found == m_entities.end() ? nullptr : found->second;
}

// Entity names also have entries in m_types once an attribute refers to them. Those are hidden
// here, so an entity name gives null and has to be looked up with findEntity.
const IfcTypeDef* IfcSchemaDef::findType(const char* typeName) const
{
    auto found = m_types.find(maiuscoloSchema(typeName));
    if (found == m_types.end() || found->second->kind == IfcValueKind::Entity)
        return nullptr;
    return found->second;
}

// The schemas are function-local statics: C++ initialises each one once even when several threads
// ask together, and a constructor that throws is run again at the next call. The returned pointer,
// and the definitions reached through it, stay valid until the statics are destroyed at program
// exit.
const IfcSchemaDef* IfcSchemaDef::forId(IfcSchema id)
{
    // Built at first use, once per run.
    switch (id) {
    case kScmIfc2x3: {
        static const IfcSchemaDef ifc2x3(kScmIfc2x3, "IFC2X3", {kIfcSharedTypesTable, kIfc2x3Table});
        return &ifc2x3;
    }
    case kScmIfc4: {
        static const IfcSchemaDef ifc4(kScmIfc4, "IFC4", {kIfcSharedTypesTable, kIfc4Table});
        return &ifc4;
    }
    case kScmIfc4x3: {
        // Parses the IFC4 table a second time and edits those rows, so this schema shares no
        // definition with the IFC4 one. Pointers taken from one must not be compared with pointers
        // from the other.
        static const IfcSchemaDef ifc4x3(kScmIfc4x3, "IFC4X3_ADD2", {kIfcSharedTypesTable, kIfc4Table},
                                         kIfc4x3Changes);
        return &ifc4x3;
    }
    default:
        return nullptr;
    }
}

// Ignores case but expects the bare schema name, without quotes or spaces around it.
const IfcSchemaDef* IfcSchemaDef::forName(const char* fileSchemaName)
{
    const std::string upper = maiuscoloSchema(fileSchemaName);
    if (upper == "IFC2X3")
        return forId(kScmIfc2x3);
    // An exact comparison, so IFC4X3 names go on to the prefix test below, which takes IFC4X3 and
    // IFC4X3_ADD2 alike. Another name that merely begins with IFC4, such as IFC4X1, ends up as
    // null.
    if (upper == "IFC4")
        return forId(kScmIfc4);
    // The releases of IFC4X3 differ in entities no file of ours holds: one table reads them all.
    if (upper.rfind("IFC4X3", 0) == 0)
        return forId(kScmIfc4x3);
    return nullptr;
}

} // namespace OdIfc
