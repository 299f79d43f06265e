// The HEADER section of an ISO 10303-21 file: FILE_DESCRIPTION, FILE_NAME and
// FILE_SCHEMA. A new file's header holds the defaults the writer fills in (time
// stamp, schema); the program sets the description.
#ifndef ODSTEPHEADER_H
#define ODSTEPHEADER_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odarray.h"

#include <string>

namespace OdDAI {

enum HeaderEntityType { kFileDescription = 0, kFileName = 1, kFileSchema = 2 };

class HeaderEntity
{
public:
    virtual ~HeaderEntity() = default;
    virtual HeaderEntityType headerType() const = 0;
};

class FileDescription : public HeaderEntity
{
public:
    HeaderEntityType headerType() const override { return kFileDescription; }
    static FileDescription* cast(HeaderEntity* entity);

    void setDescription(const OdArray<std::string>& description) { m_description = description; }
    const OdArray<std::string>& description() const { return m_description; }
    void setImplementationLevel(const std::string& level) { m_implementationLevel = level; }
    const std::string& implementationLevel() const { return m_implementationLevel; }

private:
    OdArray<std::string> m_description;
    std::string m_implementationLevel = "2;1";
};

class FileName : public HeaderEntity
{
public:
    HeaderEntityType headerType() const override { return kFileName; }
    static FileName* cast(HeaderEntity* entity);

    std::string name;
    std::string timeStamp;  // empty: the writer puts the time of writing
    OdArray<std::string> author;
    OdArray<std::string> organization;
    std::string preprocessorVersion;
    std::string originatingSystem;
    std::string authorization;
};

class FileSchema : public HeaderEntity
{
public:
    HeaderEntityType headerType() const override { return kFileSchema; }
    static FileSchema* cast(HeaderEntity* entity);

    OdArray<std::string> schemaIdentifiers;
};

class HeaderSection
{
public:
    // The header entity of that kind; null for any other number.
    HeaderEntity* getEntityByType(int kind);
    FileDescription& fileDescription() { return m_description; }
    FileName& fileName() { return m_name; }
    FileSchema& fileSchema() { return m_schema; }
    const FileDescription& fileDescription() const { return m_description; }
    const FileName& fileName() const { return m_name; }
    const FileSchema& fileSchema() const { return m_schema; }

private:
    FileDescription m_description;
    FileName m_name;
    FileSchema m_schema;
};

} // namespace OdDAI

#endif // ODSTEPHEADER_H
