// The 2D drawing export of a large floor: 100,000 mixed elements (segments, polygons,
// circles, texts, dimensions, walls) filled into a fresh drawing database and written
// as an R2000 DXF file. Prints the fill, the write, the total and the file's size. An
// argument sets the number of elements.
#include "app/mainwindow.h"
#include "bench/misurebench.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "exchange/dxfexport/dbfiller.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "scene/scene.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Out of every ten elements: four segments, and one or two of each other kind.
enum Tipo { kSegmento, kPoligono, kCerchio, kTesto, kQuota, kMuro };
// Indexed by i modulo its length, so the kinds recur in a fixed order and the entries set the
// shares: the default 100,000 elements give 40,000 segments, 20,000 polygons and 10,000 of each
// other kind.
constexpr Tipo kSequenza[] = {kSegmento, kSegmento, kSegmento, kSegmento, kPoligono,
                              kPoligono, kCerchio, kTesto,    kQuota,    kMuro};
// A multiple of the ten-entry sequence, so a column holds a single kind on all its rows: element
// 400 starts row 1 with a segment, as element 0 does row 0.
constexpr int kColonne = 400;
// Wider than the 250 units that the longest shapes, walls and dimensions, span from their origin,
// so these stop short of the next column.
constexpr qreal kPasso = 300;

void popolaPiano(MainWindow& win, CTipoLucRec* piano, int elementi)
{
    for (int i = 0; i < elementi; ++i) {
        // Row-major grid; i / kColonne has to stay an integer division to give whole rows. Element
        // 805 falls in column 5, row 2, at (1500, 600).
        const QPointF o((i % kColonne) * kPasso, (i / kColonne) * kPasso);
        switch (kSequenza[i % std::size(kSequenza)]) {
        case kSegmento:
            // The remainder varies the drop from 50 to 56, so the segments don't all share one
            // slope.
            new CTipoSegRec(QLineF(o, o + QPointF(200, 50 + i % 7)), piano, &win);
            break;
        case kPoligono: {
            auto* p = new CTipoSolSpezRec(QPolygonF({o, o + QPointF(200, 0), o + QPointF(200, 150), o + QPointF(0, 150)}),
                                          piano);
            p->setMyDocument(&win);
            p->setChiuso(true);
            break;
        }
        case kCerchio: {
            // The rectangle is centred on the item's own origin, so the position set below is the
            // circle's centre: element 6, with o at (1800, 0), is centred on (1900, 100).
            auto* c = new CTipoEllisseRec(QRectF(-60, -60, 120, 120), piano);
            c->setMyDocument(&win);
            c->setPosNoSignal(o + QPointF(100, 100));
            break;
        }
        case kTesto: {
            auto* t = new CTipoTxtRec(QStringLiteral("Stanza %1").arg(i), piano);
            t->setMyDocument(&win);
            t->setPosNoSignal(o);
            break;
        }
        case kQuota: {
            auto* q = new CTipoQuoteRec(piano);
            q->setMyDocument(&win);
            // Three points in line make two consecutive stretches, 120 and 130 long.
            q->setPolygon(QPolygonF({o, o + QPointF(120, 0), o + QPointF(250, 0)}));
            q->addMarkers(freccie);
            q->addLabels();
            break;
        }
        case kMuro: {
            auto* m = new CTipoMurRec(piano, &win);
            m->setPosNoSignal(o);
            m->setLine(QLineF(QPointF(0, 0), QPointF(250, 0)));
            m->setSpessP(15, 15);
            m->refreshSelectionPolygon(-1);
            m->setAltezze(300, 300);
            break;
        }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which loads the platform plugin as it is constructed; offscreen
    // lets the run do without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set before the window exists, so standard paths looked up from here on lead to Qt's test
    // locations and not to the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(silenzioso);
    // Text that isn't a number becomes 0, which leaves the floor without added elements.
    const int elementi = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTextStream out(stdout);
    PrompterMuto prompter;
    Prompter::install(&prompter);

    MainWindow win;
    CTipoLucRec* piano = win.currentLayer();
    if (!piano) {
        out << "the window has no current floor\n";
        return 1;
    }
    popolaPiano(win, piano, elementi);

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("pianta.dxf"));
    QElapsedTimer cronometro;
    // Started once the floor is populated, so building the elements isn't counted, while creating
    // the database is.
    cronometro.start();
    OdDbDatabasePtr db = OdDbDatabase::createObject(true);
    DbFiller filler;
    // The same version goes to writeFile below; change the two together.
    filler.setVersione(OdDb::vAC15);
    filler.fillDatabase(db.get(), nullptr, &win, percorso, false, nullptr, QStringLiteral("png"));
    const qreal riempimento = millisecondi(cronometro);
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        out << "cannot write " << percorso << "\n";
        return 1;
    }
    db->writeFile(file, OdDb::kDxf, OdDb::vAC15);
    // Closing flushes QFile's buffer, so the write time includes it and the size read later is
    // complete.
    file.close();
    const qreal scrittura = millisecondi(cronometro);
    Prompter::install(nullptr);

    out << "Elements: " << elementi << "\n"
        << "Database objects: " << db->numObjects() << "\n"
        << "Filled: " << ms(riempimento) << "\n"
        << "Written: " << ms(scrittura) << "\n"
        << "Total: " << ms(riempimento + scrittura) << "\n"
        << "File size: " << QString::number(QFileInfo(percorso).size() / 1e6, 'f', 1) << " MB\n";
    return 0;
}
