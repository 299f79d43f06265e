// The IFC schemas as tables: every entity the program writes and reads, and what a
// reader meets around them in other programs' files, with its supertype, its
// attributes in file order (the supertypes' first), their types and optionality, and
// the enumerations with their literals. Entities outside a table are not created;
// in a file they stay untyped instances.
#ifndef IFCSCHEMA_H
#define IFCSCHEMA_H

#include "core/globaliunit.h"

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

namespace OdIfc {

// Schema identifiers as the host services take them.
enum IfcSchema { kScmUndefined = 0, kScmIfc2x3 = 1, kScmIfc4 = 2, kScmIfc4x3 = 3 };

struct IfcTypeDef;
struct IfcEntityDef;

// What an attribute (or a list's item) holds.
enum class IfcValueKind { Text, Integer, Real, Boolean, Logical, Enum, Entity, Select, List, Binary };

struct IfcTypeDef
{
    std::string name;                 // as the schema spells it: IfcLabel, IfcWallTypeEnum
    std::string upperName;            // IFCLABEL: as a typed value is written
    IfcValueKind kind = IfcValueKind::Text;
    std::vector<std::string> literals;  // of an enumeration, in schema order
    const IfcTypeDef* item = nullptr;   // of a list
    const IfcEntityDef* entity = nullptr;  // of an entity reference

    // The literal's position, or -1.
    int literalIndex(const char* literal) const;
};

struct IfcAttributeDef
{
    std::string name;        // IFC spelling: GlobalId
    std::string lowerName;   // as set by name: globalid
    const IfcTypeDef* type = nullptr;
    bool optional = false;
    bool derivedHere = false;  // redeclared as derived by this entity: written as *
};

struct IfcEntityDef
{
    std::string name;         // IfcWallStandardCase
    std::string lowerName;    // ifcwallstandardcase
    std::string upperName;    // IFCWALLSTANDARDCASE: as the file writes it
    const IfcEntityDef* supertype = nullptr;
    bool abstract = false;
    std::vector<IfcAttributeDef> attributes;  // inherited first, in file order

    bool isSubtypeOf(const IfcEntityDef* other) const;  // true for itself too
    // Position in `attributes`, or -1; the first takes the lower-case name.
    int attributeIndex(const char* lowerName) const;
    int attributeIndexCaseInsensitive(const char* name) const;
};

class IfcSchemaDef
{
public:
    // The schema of an identifier; null for an identifier with no table here.
    static const IfcSchemaDef* forId(IfcSchema id);
    // The schema a file names in FILE_SCHEMA ("IFC2X3", "IFC4", "IFC4X3…"); null for others.
    static const IfcSchemaDef* forName(const char* fileSchemaName);

    IfcSchema id() const { return m_id; }
    const std::string& name() const { return m_name; }  // IFC2X3, IFC4, IFC4X3_ADD2

    // Lookups ignore case; null when the schema has no such entity or type.
    const IfcEntityDef* findEntity(const char* name) const;
    const IfcEntityDef* findEntity(const char* name, std::size_t length) const;
    const IfcTypeDef* findType(const char* name) const;
    const std::vector<const IfcEntityDef*>& entities() const { return m_entityList; }

    // Builds a schema from its table texts, read as one, with the edits of `changes`
    // applied (a later schema told as its differences from an earlier one; the format
    // is described in ifcschema.cpp); throws OdError naming the line at fault.
    IfcSchemaDef(IfcSchema id, const char* name, std::initializer_list<const char*> tables,
                 const char* changes = nullptr);
    IfcSchemaDef(const IfcSchemaDef&) = delete;
    IfcSchemaDef& operator=(const IfcSchemaDef&) = delete;
    ~IfcSchemaDef();

private:
    void libera();
    IfcTypeDef* typeNamed(const std::string& name);
    const IfcTypeDef* parseTypeExpression(const std::string& text, int line);

    IfcSchema m_id;
    std::string m_name;
    std::unordered_map<std::string, IfcEntityDef*> m_entities;  // by upper-case name
    std::unordered_map<std::string, IfcTypeDef*> m_types;       // by upper-case name
    std::vector<const IfcEntityDef*> m_entityList;
    std::vector<IfcTypeDef*> m_anonymousTypes;                   // lists
};

// The table texts: the types both schemas share, then one per schema; IFC4X3 as its
// edits of IFC4's table.
extern const char* const kIfcSharedTypesTable;
extern const char* const kIfc2x3Table;
extern const char* const kIfc4Table;
extern const char* const kIfc4x3Changes;

} // namespace OdIfc

#endif // IFCSCHEMA_H
