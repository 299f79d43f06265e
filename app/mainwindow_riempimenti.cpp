// The six fill tables through a stream (documents, floor files, library objects, the
// clipboard and the fills settings file) and the built-in pattern fills.
#include "app/mainwindow.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "app/tabellainlettura.h"
#include "elements/ctipoobjrec.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"

#include <QBitmap>
#include <QDataStream>
#include <QtDebug>

#include <initializer_list>

namespace {

// Writers before this series have no hatch table.
constexpr int kSerieTratteggi = 108;
// The numbered pattern bitmaps of the built-in table.
constexpr int kPrimoRetino = 2;
// The upper bound is inclusive: the loop runs from 2 to 40 and yields 39 patterns.
constexpr int kUltimoRetino = 40;

// Writes one table as a qint32 count followed by its entries. With `oggetto` false the whole table
// goes out and `indici` is ignored; otherwise only the listed entries go, in list order. False
// means that the entry check or the stream failed.
template <typename T>
bool scriviTabella(QDataStream& s, const QVector<T*>& tabella, const QVector<int>& indici, bool oggetto,
                   const char* nome)
{
    QVector<T*> daScrivere;
    if (!oggetto) {
        daScrivere = tabella;
    } else {
        // An index outside the table becomes a null entry instead of being skipped, so the check
        // below refuses the table. With three fills, {2, 0} writes the third and then the first,
        // while {5} fails.
        for (int indice : indici)
            daScrivere.append(indice >= 0 && indice < tabella.size() ? tabella.at(indice) : nullptr);
    }
    // This runs before the count is written, so a refused table leaves none of its own bytes in
    // the stream, though earlier tables may already be there.
    if (daScrivere.contains(nullptr)) {
        qCWarning(logApp).noquote()
            << QStringLiteral("The %1 cannot be written: an entry is missing").arg(QLatin1String(nome));
        s.setStatus(QDataStream::WriteFailed);
        return false;
    }
    s << qint32(daScrivere.size());
    for (T* fill : daScrivere)
        fill->serialize(s);
    return s.status() == QDataStream::Ok;
}

}

// The order of the tables is the file format and must match fillsDeserialize. The && chain stops
// at the first table that fails; since nothing is returned, callers learn of it from the stream's
// status.
void MainWindow::fillsSerialize(QDataStream& s)
{
    const bool oggetto = salvaApriOggetto;
    scriviTabella(s, bitmapFill, riempimentiBitMap, oggetto, "bitmap fills")
        && scriviTabella(s, bitmapImage, riempimentiImage, oggetto, "image fills")
        && scriviTabella(s, diagonaleFill, riempimentiDiagonale, oggetto, "diagonal fills")
        && scriviTabella(s, tasselloFill, riempimentiTassello, oggetto, "tile fills")
        && scriviTabella(s, gradienteFill, riempimentiGradiente, oggetto, "gradient fills")
        && scriviTabella(s, hatchFill, riempimentiAutocad, oggetto, "hatch fills");
}

// Works in two phases: the tables are first read into local readers, and the window takes them
// over only once the reads have succeeded. A failure halfway therefore never mixes new tables with
// old ones.
void MainWindow::fillsDeserialize(QDataStream& s)
{
    const bool oggetto = salvaApriOggetto;
    tabellaInLettura::TabellaInLettura<CTipoFillBitmap> bitmap(&MainWindow::bitmapFill, &MainWindow::riempimentiBitMap, "bitmap fills");
    tabellaInLettura::TabellaInLettura<CTipoFillImage> immagini(&MainWindow::bitmapImage, &MainWindow::riempimentiImage, "image fills");
    tabellaInLettura::TabellaInLettura<CTipoDiagonaleFill> diagonali(&MainWindow::diagonaleFill, &MainWindow::riempimentiDiagonale,
                                                   "diagonal fills");
    tabellaInLettura::TabellaInLettura<CTipoTasselloFill> tasselli(&MainWindow::tasselloFill, &MainWindow::riempimentiTassello,
                                                 "tile fills");
    tabellaInLettura::TabellaInLettura<CTipoGradienteFill> gradienti(&MainWindow::gradienteFill, &MainWindow::riempimentiGradiente,
                                                   "gradient fills");
    tabellaInLettura::TabellaInLettura<CTipoHatchRecFill> tratteggi(&MainWindow::hatchFill, &MainWindow::riempimentiAutocad,
                                                  "hatch fills");
    bool letto = bitmap.leggi(s, this) && immagini.leggi(s, this) && diagonali.leggi(s, this)
                 && tasselli.leggi(s, this) && gradienti.leggi(s, this);
    // Older writers stop before the hatch table; a settings file may end there too.
    const bool conTratteggi = fileVersion() >= kSerieTratteggi && (oggetto || !s.atEnd());
    // A version 107 stream skips this read, and so does a version 108 one outside object mode that
    // ends here. In object mode the end of the stream is not consulted.
    if (letto && conTratteggi)
        letto = tratteggi.leggi(s, this);
    if (!letto) {
        qCWarning(logApp) << "The fill tables could not be read: they are damaged" << letturaFlusso::posizione(s)
                          << "- the present ones stay";
        // A reader can refuse its data while the stream itself is still Ok; the status is then set
        // so that the caller sees the failure. An error already recorded is kept.
        if (s.status() == QDataStream::Ok)
            s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // Undo records may point into the tables about to be replaced, so they go first, but only
    // after a good read: a damaged file does not cost the user the undo history.
    if (!oggetto)
        azzeraAnnullaPerTabelle();
    bitmap.applica(this, oggetto);
    immagini.applica(this, oggetto);
    diagonali.applica(this, oggetto);
    tasselli.applica(this, oggetto);
    gradienti.applica(this, oggetto);
    tratteggi.applica(this, oggetto);
}

// Appends 52 fills: one solid, 39 bitmaps and 12 Qt styles. Starting from an empty table, Retino 2
// lands at index 1 and Dense1Pattern at 40. Nothing is cleared first, so a second call would add
// them all again.
void MainWindow::creamenuRiempimenti()
{
    auto aggiungi = [this](const QString& nome, const QBrush& pennello) {
        auto* fill = new CTipoFillBitmap(this);
        fill->setNomeFill(nome);
        fill->setFillBrush(pennello);
        bitmapFill.append(fill);
    };
    aggiungi(QStringLiteral("Solid Pattern"), QBrush(Qt::black, Qt::SolidPattern));
    for (int numero = kPrimoRetino; numero <= kUltimoRetino; ++numero) {
        const QBitmap motivo(QStringLiteral(":/patterns/A%1.png").arg(numero));
        // A missing bitmap is only logged: its entry is still appended, so the fills after it keep
        // their positions.
        if (motivo.isNull())
            qCWarning(logApp) << "Pattern bitmap" << numero << "is missing from the program's resources";
        aggiungi(QStringLiteral("Retino %1").arg(numero), QBrush(Qt::black, motivo));
    }
    const std::initializer_list<std::pair<const char*, Qt::BrushStyle>> stili = {
        {"Dense1Pattern", Qt::Dense1Pattern}, {"Dense2Pattern", Qt::Dense2Pattern},
        {"Dense3Pattern", Qt::Dense3Pattern}, {"Dense4Pattern", Qt::Dense4Pattern},
        {"Dense5Pattern", Qt::Dense5Pattern}, {"Dense6Pattern", Qt::Dense6Pattern},
        {"Dense7Pattern", Qt::Dense7Pattern}, {"HorPattern", Qt::HorPattern},
        {"VerPattern", Qt::VerPattern},       {"BDiagPattern", Qt::BDiagPattern},
        {"FDiagPattern", Qt::FDiagPattern},   {"DiagCrossPattern", Qt::DiagCrossPattern},
    };
    for (const auto& [nome, stile] : stili)
        aggiungi(QString::fromLatin1(nome), QBrush(Qt::black, stile));
}
