#include "platform/drawingdb/odrxdynamiclinker.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"

#include <QFileInfo>
#include <QString>

OdRxModulePtr OdRxDynamicLinker::loadModule(const OdString& moduleName, bool silent)
{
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
    const QFileInfo file(QString::fromStdWString(mapFile.c_str()));
    return file.isFile() && file.isReadable() ? eOk : eFileNotFound;
}
