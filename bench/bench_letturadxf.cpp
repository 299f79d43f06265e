// Reading a large DXF drawing into the drawing database and walking every entity with
// its layer, colour and line type, as the import does before it converts.
#include "bench/dxfgenerato.h"
#include "bench/misurebench.h"
#include "platform/drawingdb/exhostappservices.h"
#include "platform/drawingdb/exsystemservices.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddbsortentstable.h"
#include "platform/drawingdb/odinitialize.h"
#include "platform/drawingdb/odstaticrxobject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number gives a count of 0, as toInt does, not the default.
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grande.dxf"));
    {
        // The block ends the QFile's life, which flushes and closes the file, so readFile below
        // finds every byte when it opens the same path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(dxfGenerato(count));
    }
    ExSystemServices system;
    OdStaticRxObject<ExHostAppServices> host;
    odInitialize(&system);
    {
        // The smart pointers to the database and its records live in this block, so they let go of
        // their objects before odUninitialize shuts the library down.
        QElapsedTimer timer;
        timer.start();
        OdDbDatabasePtr db = host.readFile(OdString(path.toStdWString()));
        const qreal read = millisecondi(timer);

        OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
        OdDbObjectIdArray order;
        model->getSortentsTable(true)->getFullDrawOrder(order);
        long checksum = 0;
        for (const OdDbObjectId& id : order) {
            OdDbEntityPtr entity = id.safeOpenObject();
            OdDbLayerTableRecordPtr layer = entity->layerId().safeOpenObject();
            // Every value read goes into a sum that is printed, so the compiler cannot drop the
            // walk, and runs on the same drawing can be compared.
            checksum += entity->color().colorIndex() + layer->colorIndex() + entity->linetype().getLength()
                        + int(layer->lineWeight()) + (layer->isOff() ? 1 : 0);
        }
        // This figure takes in opening the model space and getting the draw order, not just the
        // loop.
        const qreal walk = millisecondi(timer);
        out << "entities: " << order.length() << " (checksum " << checksum << ")\n";
        out << "read into the database: " << ms(read) << "\n";
        out << "walk with layer, colour, line type: " << ms(walk) << "\n";
        out << "total: " << ms(read + walk) << "\n";
    }
    odUninitialize();
    return 0;
}
