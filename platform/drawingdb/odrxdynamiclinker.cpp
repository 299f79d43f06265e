/*
 * Looks up toolkit modules in a fixed table of factories and checks that a character map file can
 * be read.
 */
#include "platform/drawingdb/odrxdynamiclinker.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "platform/drawingdb/pdfimport.h"

#include <QFileInfo>
#include <QString>

namespace {

struct ModuloDisponibile
{
    const wchar_t* nome;
    OdRxModulePtr (*crea)();
};

const ModuloDisponibile kModuliDisponibili[] = {
    {L"TD_PdfImport", &odCreatePdfImportModule},
};

} // namespace

OdRxModulePtr OdRxDynamicLinker::loadModule(const OdString& moduleName, bool silent)
{
    for (const ModuloDisponibile& modulo : kModuliDisponibili) {
        // The match is exact, case included; a hit calls the factory, so each load makes its own
        // module object.
        if (moduleName == OdString(modulo.nome))
            return modulo.crea();
    }
    if (!silent)
        qCWarning(logPiattaforma) << "Toolkit module not available in this build:"
                                  << QString::fromStdWString(moduleName.c_str());
    return OdRxModulePtr();
}

OdRxDynamicLinker* odrxDynamicLinker()
{
    static OdRxDynamicLinker linker;
    return &linker;
}

OdResult OdCharMapper::initialize(const OdString& mapFile)
{
    // Nothing is read from the file; a directory or an unreadable file counts as not found.
    const QFileInfo file(QString::fromStdWString(mapFile.c_str()));
    return file.isFile() && file.isReadable() ? eOk : eFileNotFound;
}
