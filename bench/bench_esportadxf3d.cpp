// The 3D export to DXF of the benchmarks' floor of 2,000 walls with 4,000 openings, faces
// split into 3D faces ("Facce"): the filler's walk into a fresh database, then the R2000
// file written. Prints the fill, the write, the total and the number of faces against
// the target.
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "bench/misurebench.h"
#include "bench/modellomuri.h"
#include "exchange/dxfexport/dbfiller.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbface.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
// This figure is only printed beside the total: main returns 0 however long the export takes, and
// 1 only when the file can't be opened.
constexpr qreal kTargetTotaleMs = 3000;
}

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first for
    // the run to need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(modelloMuri::senzaTracce);
    QTextStream out(stdout);
    MainWindow win;
    CTipoLucRec* piano = nullptr;
    modelloMuri::costruisci(win, piano);

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("muri3d.dxf"));
    QElapsedTimer cronometro;
    cronometro.start();
    OdDbDatabasePtr db = g_svcs.createDatabase(true, OdDb::kEnglish);
    DbFiller filler;
    filler.setSplitter(true);
    filler.fillDatabase3D(db.get(), &win, percorso);
    const qreal riempimento = millisecondi(cronometro);
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        out << "cannot write " << percorso << "\n";
        return 1;
    }
    db->writeFile(file, OdDb::kDxf, OdDb::vAC15, 16);
    // Closing flushes what QFile still buffers, so the write time covers it and the size read
    // further down is that of the whole file.
    file.close();
    const qreal scrittura = millisecondi(cronometro);

    // The count starts after the last reading and stays out of the times. It takes only faces
    // lying directly in model space, not those inside other blocks.
    int facce = 0;
    OdDbBlockTableRecordPtr modello = db->getModelSpaceId().safeOpenObject();
    for (OdDbObjectIteratorPtr it = modello->newIterator(); !it->done(); it->step()) {
        if (OdDbFace::cast(it->entity()))
            ++facce;
    }
    out << "Walls: " << modelloMuri::kColonne * modelloMuri::kRighe << ", openings: "
        << modelloMuri::kColonne * modelloMuri::kRighe * int(modelloMuri::kVaniPerMuro) << "\n"
        << "Filled: " << ms(riempimento) << "\n"
        << "Written: " << ms(scrittura) << " (" << QFileInfo(percorso).size() / (1024 * 1024) << " MB)\n"
        << "Total: " << ms(riempimento + scrittura) << " (target " << ms(kTargetTotaleMs) << ")\n"
        << "3D faces: " << facce << "\n";

    db = nullptr;
    // removeItem hands the floor back to the caller, who must delete it. The window's list is
    // emptied first, so that win, destroyed after the return, holds no pointer to a deleted floor.
    win.mainHdl.clear();
    win.getScene()->removeItem(piano);
    delete piano;
    return 0;
}
