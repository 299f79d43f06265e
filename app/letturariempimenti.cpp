/*
 * Reads fill files whose first number may be a series or already part of the data. letture turns
 * that number and a year into an ordered list of readings, and leggiDefault and importa replay the
 * same bytes from the start for each one, setting the window's file version first. leggiDefault
 * deserializes straight into the window, while importa stages six groups and appends them only
 * once a reading has been chosen.
 */
#include "app/letturariempimenti.h"

#include "app/mainwindow.h"
#include "app/tabellainlettura.h"
#include "core/globaliunit.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <memory>

namespace letturaRiempimenti {

namespace {

using tabellaInLettura::TabellaInLettura;

// The series a fills file can begin with.
constexpr qint32 kSerieMinima = 100;

bool eSerie(qint32 valore)
{
    return valore >= kSerieMinima && valore <= serieDocumento;
}

// Content shorter than four bytes gives 0, which is below the smallest series, so letture then
// offers only the reading without a number.
qint32 primoNumero(const QByteArray& contenuto)
{
    QDataStream testa(contenuto);
    testa.setVersion(_DataStream_);
    qint32 primo = 0;
    testa >> primo;
    return primo;
}

// The exchange file's six groups, staged.
struct GruppiScambio {
    TabellaInLettura<CTipoFillBitmap> bitmap{&MainWindow::bitmapFill, &MainWindow::riempimentiBitMap,
                                             "bitmap fills"};
    TabellaInLettura<CTipoFillImage> immagini{&MainWindow::bitmapImage, &MainWindow::riempimentiImage,
                                              "image fills"};
    TabellaInLettura<CTipoHatchRecFill> tratteggi{&MainWindow::hatchFill, &MainWindow::riempimentiAutocad,
                                                  "hatch fills"};
    TabellaInLettura<CTipoDiagonaleFill> diagonali{&MainWindow::diagonaleFill, &MainWindow::riempimentiDiagonale,
                                                   "diagonal fills"};
    TabellaInLettura<CTipoTasselloFill> tasselli{&MainWindow::tasselloFill, &MainWindow::riempimentiTassello,
                                                 "tile fills"};
    TabellaInLettura<CTipoGradienteFill> gradienti{&MainWindow::gradienteFill, &MainWindow::riempimentiGradiente,
                                                   "gradient fills"};

    // The groups follow one another in the stream, so the order of the && chain is the file's
    // order, and a group that fails stops those after it. A non-null quantiBitmap carries a bitmap
    // count already taken from the stream.
    bool leggi(QDataStream& s, MainWindow* win, const int* quantiBitmap)
    {
        return bitmap.leggi(s, win, quantiBitmap) && immagini.leggi(s, win) && tratteggi.leggi(s, win)
               && diagonali.leggi(s, win) && tasselli.leggi(s, win) && gradienti.leggi(s, win)
               && s.status() == QDataStream::Ok;
    }

    void accoda(MainWindow* win)
    {
        bitmap.accoda(win);
        immagini.accoda(win);
        tratteggi.accoda(win);
        diagonali.accoda(win);
        tasselli.accoda(win);
        gradienti.accoda(win);
    }
};

} // namespace

QVector<bool> letture(qint32 primo, int anno)
{
    // In the result, true means that the file opens with its series and false that it has none. A
    // first number of 40 is below 100, so a single reading is tried.
    if (!eSerie(primo))
        return {false};
    // A number in the series range could also be a count, so both readings are listed; the year
    // only decides which goes first.
    if (anno > kUltimoAnnoSenzaNumero)
        return {true, false};
    return {false, true};
}

bool leggiDefault(MainWindow* win, const QByteArray& contenuto, int anno)
{
    const int serieAttuale = win->fileVersion();
    bool letto = false;
    for (bool numero : letture(primoNumero(contenuto), anno)) {
        QBuffer buffer;
        buffer.setData(contenuto);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(_DataStream_);
        qint32 serie = kSerieSenzaNumero;
        // Without a number nothing is consumed here, and fillsDeserialize meets the first four
        // bytes itself.
        if (numero)
            in >> serie;
        win->setFileVersion(serie);
        win->fillsDeserialize(in);
        // A reading that leaves bytes over may be the wrong one: the other is tried, and
        // replaces this one only when it reads.
        if (in.status() == QDataStream::Ok) {
            letto = true;
            if (in.atEnd())
                break;
        }
    }
    // The series held on entry comes back only when no attempt has read, unlike in importa, which
    // puts it back after each attempt.
    if (!letto)
        win->setFileVersion(serieAttuale);
    return letto;
}

bool importa(MainWindow* win, const QByteArray& contenuto, int anno)
{
    const int serieAttuale = win->fileVersion();
    std::unique_ptr<GruppiScambio> scelti;
    for (bool numero : letture(primoNumero(contenuto), anno)) {
        QBuffer buffer;
        buffer.setData(contenuto);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(_DataStream_);
        qint32 primo = 0;
        in >> primo;
        // The first number has left the stream in either case. If it is 12, no series is present
        // and the 12 is passed on as the bitmap count, since the bitmap group can no longer read
        // it.
        const qint32 serie = numero ? primo : kSerieSenzaNumero;
        win->setFileVersion(serie);
        auto gruppi = std::make_unique<GruppiScambio>();
        const int quantiBitmap = primo;
        const bool letto = gruppi->leggi(in, win, numero ? nullptr : &quantiBitmap);
        const bool finito = in.atEnd();
        // Put back before the outcome is examined, so that neither the continue nor the break
        // leaves a trial series in the window.
        win->setFileVersion(serieAttuale);
        if (!letto)
            continue;
        // A reading that leaves bytes over gives way to one that ends with the file.
        if (!scelti || finito)
            scelti = std::move(gruppi);
        // A reading that ends with the file is final. When two readings both leave bytes over, the
        // first is kept, so the order given by letture decides.
        if (finito)
            break;
    }
    if (!scelti)
        return false;
    // Reached only when all six groups of one reading have succeeded, so a partial reading is
    // never appended.
    scelti->accoda(win);
    return true;
}

} // namespace letturaRiempimenti
