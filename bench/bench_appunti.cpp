// Copying 100,000 selected elements of a plan (in every 10: 4 segments, 3 filled
// polygons, 2 walls with a window each and a text) to the clipboard and pasting them into
// a second window, against saving that document and opening it into a new window. Prints
// the milliseconds of the copy, of the paste, of undoing the paste, of the save and of the
// open. An argument divides the element count (for profiling a smaller run).
#include "app/mainwindow.h"
#include "bench/finestradocumento.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "document/cserialize.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "styles/ctipofill.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUndoStack>

#include <memory>

namespace {
constexpr int kElementi = 100000;
// Positions in each run of kElementiPerCiclo elements where each kind ends.
constexpr int kElementiPerCiclo = 10;
// The ends are exclusive: of positions 0 to 9, 0-3 are segments, 4-6 polygons, 7-8 walls and 9 the
// text.
constexpr int kFineSegmenti = 4;
constexpr int kFinePoligoni = 7;
constexpr int kFineMuri = 9;
constexpr qreal kPasso = 60;
constexpr int kColonne = 200;
constexpr qreal kMassimoAnnullaMs = 2000;

// The elements' diagnostics would bury the figures.
void silenzioso(QtMsgType, const QMessageLogContext&, const QString&) {}

// Lays the elements out row by row under the given floor, kColonne to a row, choosing the kind
// from the position within the run of ten. The mix therefore stays the same for any count that is
// a multiple of ten.
void riempi(MainWindow& win, CTipoLucRec* piano, int elementi)
{
    // The polygons below refer to bitmap fill 0, so the table needs at least one entry before they
    // are created; a table that already has fills is left alone.
    if (win.bitmapFill.isEmpty()) {
        auto* fill = new CTipoFillBitmap(&win);
        fill->setNomeFill(QStringLiteral("Solid Pattern"));
        fill->setFillBrush(QBrush(Qt::black, Qt::SolidPattern));
        win.bitmapFill.append(fill);
    }
    // One opening serves as the model for all the walls; it lives on the stack and so lasts until
    // the loop is over.
    CTipoAperturaRec modello(nullptr, &win);
    modello.setLarghezza(20);
    for (int i = 0; i < elementi; ++i) {
        // Element 203, for example, falls in column 3 of row 1 and starts at (180, 60).
        const QPointF o((i % kColonne) * kPasso, (i / kColonne) * kPasso);
        const int posizione = i % kElementiPerCiclo;
        if (posizione < kFineSegmenti) {
            new CTipoSegRec(QLineF(o, o + QPointF(40, 10)), piano, &win);
        } else if (posizione < kFinePoligoni) {
            auto* poligono = new CTipoSolSpezRec(piano, &win);
            poligono->setPolygon(QPolygonF({o, o + QPointF(30, 0), o + QPointF(30, 30)}));
            poligono->setIndexFill(0, bitmap);
        } else if (posizione < kFineMuri) {
            // The wall is placed by its position and its line is given from the local origin, so
            // it runs 50 units to the right of o, short of the next element at 60.
            auto* muro = new CTipoMurRec(piano, &win);
            muro->setPos(o);
            muro->setLine(QLineF(QPointF(0, 0), QPointF(50, 0)));
            muro->setSpessP(10, 10);
            muro->refreshSelectionPolygon(-1);
            muro->setAltezze(300, 300);
            muro->addOpeningNew(15, 20, &modello);
        } else {
            auto* testo = new CTipoTxtRec(piano, &win);
            testo->setPlainText(QStringLiteral("Vano %1").arg(i));
            testo->setPos(o);
        }
    }
}

// Returns the whole milliseconds since the last start and restarts the clock, so consecutive calls
// time consecutive steps. Where setup lies between two steps, the caller restarts the clock itself
// to leave the setup out.
qint64 ms(QElapsedTimer& orologio)
{
    const qint64 trascorsi = orologio.elapsed();
    orologio.restart();
    return trascorsi;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Set before the first window is constructed.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    QTextStream out(stdout);
    // Text that is not a number converts to 0, which qMax raises to 1, so it gives the full run.
    // An argument of 100 leaves 1,000 elements; one above 100,000 leaves none.
    const int divisore = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1;
    const int elementi = kElementi / divisore;
    sostituisciBloccoDefaultBench();

    FinestraBench sorgente;
    CTipoLucRec* piano = nuovoPianoBench(sorgente, 0);
    riempi(sorgente, piano, elementi);
    // The selection is made before the clock starts, so the copy's figure does not include it.
    sorgente.on_actionSeleziona_piano_attivo_triggered();

    QElapsedTimer orologio;
    orologio.start();
    sorgente.on_actionCopia_disegno_triggered();
    const qint64 msCopia = ms(orologio);
    // The record is read back only after the copy has been timed. Without clipboard data or this
    // format the size is 0, which fails the final check.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const qsizetype byteRecord = mime ? mime->data(QStringLiteral("Tavem.Cad")).size() : 0;

    auto destinazione = std::make_unique<FinestraBench>();
    CTipoLucRec* pianoDestinazione = nuovoPianoBench(*destinazione, 0);
    // Restarted because building the target window and its floor must not count as paste time.
    orologio.restart();
    destinazione->on_actionIncolla_triggered();
    const qint64 msIncolla = ms(orologio);
    // Taken before the undo, while the pasted items are still in place; childItems lists direct
    // children only, not items nested deeper.
    const qsizetype incollati = pianoDestinazione->childItems().size();
    destinazione->undoStack->undo();
    const qint64 msAnnulla = ms(orologio);

    // The directory and the saved document in it are removed when this object goes out of scope at
    // the end of main.
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("appunti.tvmc"));
    sorgente.getScene()->clearSelection();
    orologio.restart();
    const bool salvato = CSerialize::saveGraphics(percorso, &sorgente);
    const qint64 msSalva = ms(orologio);
    // The window is built before the clock restarts, so the open figure covers reading the
    // document and not creating the window.
    auto aperta = std::make_unique<FinestraBench>();
    CTipoLucRec* ultimo = nullptr;
    orologio.restart();
    // Any outcome other than Completo is reported as FAILED and makes the run fail.
    const bool letto =
        CSerialize::leggiDocumento(percorso, aperta->getScene(), ultimo) == CSerialize::EsitoLettura::Completo;
    const qint64 msApri = ms(orologio);

    out << elementi << " elements selected, record of " << byteRecord << " bytes, " << incollati
        << " items under the floor pasted on\n";
    out << "copy:  " << msCopia << " ms\n";
    out << "paste: " << msIncolla << " ms\n";
    out << "copy + paste: " << msCopia + msIncolla << " ms\n";
    out << "save:  " << msSalva << " ms" << (salvato ? "" : " (FAILED)") << '\n';
    out << "open:  " << msApri << " ms" << (letto ? "" : " (FAILED)") << '\n';
    out << "save + open: " << msSalva + msApri << " ms (copy + paste target: no more)\n";
    out << "undo of the paste: " << msAnnulla << " ms (target < " << kMassimoAnnullaMs << " ms)\n";
    out.flush();
    CSerialize::sostituisciBloccoDefault({}, {});
    // Copy and paste together may take as long as save and open together: 300 + 700 ms against 400
    // + 600 ms still passes. The undo limit is strict, so exactly 2000 ms fails, and it does not
    // shrink when an argument reduces the element count. The result becomes the exit code, 0 when
    // all the conditions hold.
    const bool entroObiettivi = byteRecord > 0 && salvato && letto && msCopia + msIncolla <= msSalva + msApri
                                && msAnnulla < kMassimoAnnullaMs;
    return entroObiettivi ? 0 : 1;
}
