// What the drawing-import benchmarks share: the generated drawing written to a file, a
// window with one floor to import it into, and the timed read and walk.
#ifndef IMPORTABENCH_H
#define IMPORTABENCH_H

#include "app/mainwindow.h"
#include "app/myservices.h"
#include "bench/misurebench.h"
#include "core/ctipolucrec.h"
#include "exchange/dxfimport/dbdumper.h"
#include "exchange/dxfimport/exprotocolextension.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTextStream>

// False, having said so on `out`, when the file cannot be written.
inline bool scriviDisegnoBench(const QString& percorso, const QByteArray& contenuto, QTextStream& out)
{
    QFile file(percorso);
    if (file.open(QIODevice::WriteOnly) && file.write(contenuto) == contenuto.size())
        return true;
    out << "cannot write " << percorso << "\n";
    return false;
}

// The floor the drawing is imported into, made the window's first.
inline CTipoLucRec* pianoBench(MainWindow& win)
{
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    return piano;
}

struct TempiImportazione {
    qreal lettura = 0;     // the file into the drawing database, ms
    qreal percorso = 0;    // the database walked into plan elements, ms
};

// Reads the drawing at `percorso` and walks its model space into the window's current
// floor, in centimetres, as the import command does after its options.
inline TempiImportazione importaBench(MainWindow& win, const QString& percorso, bool portaDentro, bool riempimenti)
{
    TempiImportazione tempi;
    QElapsedTimer cronometro;
    cronometro.start();
    OdDbDatabasePtr db = g_svcs.readFile(OdString(percorso.toStdWString()), true, false, Oda::kShareDenyNo);
    tempi.lettura = millisecondi(cronometro);
    {
        // The walker and the conversions are done with inside the time.
        ExProtocolExtension estensione;
        const ConversioniCollegate collegate(estensione);
        DbDumper dumper(win.getScene(), win.currentLayer(), nullptr, qApp, percorso, 1.0,
                        OdString(OdDbBlockTableRecord::modelSpaceStr()), portaDentro, false, riempimenti);
        dumper.dump(db.get());
    }
    tempi.percorso = millisecondi(cronometro);
    return tempi;
}

#endif // IMPORTABENCH_H
