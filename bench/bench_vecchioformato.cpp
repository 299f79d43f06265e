// Opening an old-format floor of 100,000 element records, among them 5,000 wall pieces
// and 2,000 openings, against opening the same drawing saved in the current format. The
// old floor is read through the element readers, then its pieces are joined into walls
// and its openings placed, as the floor loop does; the drawing that results is saved and
// read back as a document. Prints both times; the old floor should take at most twice
// the current one.
#include "app/mainwindow.h"
#include "bench/finestradocumento.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "document/binaryinterpretsfile.h"
#include "document/cserialize.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "tests/files/recordelementiprova.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

using namespace tavemtest;

namespace {

constexpr int kElementi = 100000;
// Runs of three pieces with two openings between them, and pieces that stand alone.
constexpr int kCatene = 1000;
constexpr int kPezziSoli = 2000;
constexpr int kPezzi = kCatene * 3 + kPezziSoli;
constexpr int kAperture = kCatene * 2;
// The total is fixed and this takes what remains: 100,000 less 5,000 wall pieces and 2,000
// openings leaves 93,000.
constexpr int kAltri = kElementi - kPezzi - kAperture;
constexpr int kColonne = 40;
constexpr double kPassoX = 800;
constexpr double kPassoY = 100;
constexpr double kMassimoRapporto = 2.0;

// Every record of the floor in the order the floor loop reads them, and their counts.
struct Piano
{
    // The loops that read these bytes run on the counts below, so a record added here without
    // raising its count would shift every later read. Wall pieces and openings need no field,
    // since their numbers are constants.
    QByteArray byte;
    int segmenti = 0;
    int testi = 0;
    int solidi = 0;
    int forme = 0;
};

Piano pianoVecchio()
{
    Piano p;
    // One builder for each kind lets the loop below create the kinds in turn while the finished
    // bytes still hold each kind in one block.
    CostruttoreVecchioFormato segmenti, muri, aperture, testi, solidi, forme;
    for (int i = 0; i < kAltri; ++i) {
        const QPointF o((i % 200) * 60.0, -2000.0 - (i / 200) * 60.0);
        // Ten consecutive records give one text, two solids, one shape and six segments, so 93,000
        // records make 9,300 texts, 18,600 solids, 9,300 shapes and 55,800 segments.
        switch (i % 10) {
        case 0: {
            TestoProva t;
            t.a = o;
            t.b = o + QPointF(40, 0);
            t.testo = "Vano";
            scriviTesto(testi, t);
            ++p.testi;
            break;
        }
        case 1:
        case 2: {
            SolidoProva s;
            s.punti = {o, o + QPointF(30, 0), o + QPointF(30, 30)};
            s.pendenza = 0;
            scriviSolido(solidi, s);
            ++p.solidi;
            break;
        }
        case 3: {
            FormaProva f;
            f.tipo = 2;
            f.attributo = 0; // the bench window has one line type and three thicknesses
            f.punti = {o, o + QPointF(30, 0), o + QPointF(30, 20), o + QPointF(0, 20)};
            scriviForma(forme, f);
            ++p.forme;
            break;
        }
        default: {
            SegmentoProva s;
            s.p1 = o;
            s.p2 = o + QPointF(40, 10);
            s.attributo = 0;
            scriviSegmento(segmenti, s);
            ++p.segmenti;
            break;
        }
        }
    }
    for (int c = 0; c < kCatene; ++c) {
        const QPointF o((c % kColonne) * kPassoX, (c / kColonne) * kPassoY);
        // Consecutive ends bound five stretches: the even ones are wall pieces (0-150, 250-350,
        // 450-600) and the odd ones openings (150-250, 350-450). Each begins exactly where the
        // previous one ends, so a chain can become a single wall 600 long. With 800 between chain
        // starts, 200 stays free before the next chain.
        const double tratti[] = {0, 150, 250, 350, 450, 600};
        for (int k = 0; k < 5; ++k) {
            const QLineF asse(o + QPointF(tratti[k], 0), o + QPointF(tratti[k + 1], 0));
            if (k % 2 == 0) {
                MuroProva m;
                m.asse = asse;
                scriviMuro(muri, m);
            } else {
                AperturaProva a;
                a.asse = asse;
                scriviApertura(aperture, a);
            }
        }
    }
    for (int s = 0; s < kPezziSoli; ++s) {
        // The chains fill 25 rows, the last at y 2400, so starting at 5000 keeps these pieces away
        // from them. In a row, 500 separates the end of one piece from the start of the next, so
        // each should stay a wall of its own.
        const QPointF o((s % kColonne) * kPassoX, 5000 + (s / kColonne) * kPassoY);
        MuroProva m;
        m.asse = QLineF(o, o + QPointF(300, 0));
        scriviMuro(muri, m);
    }
    // This order is a contract with leggiVecchio, which reads the blocks one after the other from
    // a single buffer. Moving a block here means moving its loop there.
    p.byte = segmenti.dati() + muri.dati() + aperture.dati() + testi.dati() + solidi.dati() + forme.dati();
    return p;
}

// Reads the old floor into the window and returns the total milliseconds. The number of walls goes
// out through muriFatti, counted after the time is taken so that the count costs the measurement
// nothing.
qint64 leggiVecchio(const Piano& p, MainWindow& win, int& muriFatti)
{
    CTipoLucRec* piano = nuovoPianoBench(win, 0);
    // QBuffer wants a modifiable array and the floor is const, hence the local copy. It is
    // declared before the buffer and the reader, so it outlives both.
    QByteArray dati = p.byte;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::ReadOnly);
    BinaryInterpretsFile reader(&win, &buffer);
    reader.setSection(QStringLiteral("Piano"));
    reader.textScale = 100;
    QElapsedTimer orologio;
    orologio.start();
    QElapsedTimer fase;
    fase.start();
    const auto segna = [&](const char* nome) {
        // restart() returns the time since the previous mark and begins the next phase in the same
        // call, while the other clock keeps running for the total.
        QTextStream(stdout) << "  " << nome << ": " << fase.restart() << " ms\n";
    };
    for (int i = 0; i < p.segmenti; ++i)
        reader.readSegmentRecord(piano);
    segna("segments");
    // These two loops only take in the records, without a floor to put them on; the elements are
    // made by buildWalls and placeOpenings. The walls have to come first, because the openings are
    // placed in them.
    for (int i = 0; i < kPezzi; ++i)
        reader.readWallRecord();
    for (int i = 0; i < kAperture; ++i)
        reader.readOpeningRecord();
    segna("wall and opening records");
    reader.buildWalls(piano);
    segna("walls");
    reader.placeOpenings(piano);
    segna("openings");
    for (int i = 0; i < p.testi; ++i)
        reader.readTextRecord(piano);
    segna("texts");
    for (int i = 0; i < p.solidi; ++i)
        reader.readSolidRecord(piano);
    segna("polygon solids");
    for (int i = 0; i < p.forme; ++i)
        reader.readShapeRecord(piano);
    segna("shapes");
    const qint64 ms = orologio.elapsed();
    muriFatti = 0;
    for (QGraphicsItem* figlio : piano->childItems())
        muriFatti += eDiTipo(figlio, TYPE_WALL) ? 1 : 0;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    QTextStream out(stdout);
    sostituisciBloccoDefaultBench();

    const Piano p = pianoVecchio();
    FinestraBench vecchia;
    int muri = 0;
    const qint64 msVecchio = leggiVecchio(p, vecchia, muri);

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("stesso.tvmc"));
    // The floor just read is the one saved, so both times refer to the same drawing. The temporary
    // folder removes itself and the file when main ends.
    const bool salvato = CSerialize::saveGraphics(percorso, &vecchia);
    FinestraBench aperta;
    QElapsedTimer orologio;
    orologio.start();
    CTipoLucRec* ultimo = nullptr;
    const bool letto =
        CSerialize::leggiDocumento(percorso, aperta.getScene(), ultimo) == CSerialize::EsitoLettura::Completo;
    // A read shorter than a millisecond would give 0, and this value is the divisor of the ratio
    // below.
    const qint64 msAttuale = qMax<qint64>(orologio.elapsed(), 1);

    out << "old floor of " << kElementi << " records (" << kPezzi << " wall pieces, " << kAperture
        << " openings): " << p.byte.size() << " bytes, " << muri << " walls built\n";
    out << "old format:     " << msVecchio << " ms\n";
    out << "current format: " << msAttuale << " ms" << (salvato && letto ? "" : " (FAILED)") << '\n';
    const double rapporto = double(msVecchio) / double(msAttuale);
    out << "ratio: " << rapporto << " (target <= " << kMassimoRapporto << ")\n";
    CSerialize::sostituisciBloccoDefault({}, {});
    // The exit code is 0 only when saving and reading worked, the ratio is within the limit and
    // exactly 3,000 walls came out: one for each of the 1,000 chains plus the 2,000 lone pieces. A
    // chain left in separate pieces raises the count and fails the run, however fast it was.
    return salvato && letto && muri == kCatene + kPezziSoli && rapporto <= kMassimoRapporto ? 0 : 1;
}
