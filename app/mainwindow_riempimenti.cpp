// The six fill tables through a stream (documents, floor files, library objects, the
// clipboard and the fills settings file) and the built-in pattern fills.
#include "app/mainwindow.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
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
// Smallest stored fill: its format number, its name and its brush style.
constexpr qint64 kByteMinimiFill = 2 * streamcheck::kByteInt32 + streamcheck::kByteString;
// The numbered pattern bitmaps of the built-in table.
constexpr int kPrimoRetino = 2;
constexpr int kUltimoRetino = 40;

// A fill made here and not kept, with what it made for itself: a tile's drawing is
// no one else's.
template <typename T>
void scartaFill(T* fill)
{
    delete fill;
}

// The line families of a diagonal fill are made with the window as owner.
template <>
void scartaFill(CTipoDiagonaleFill* fill)
{
    if (fill)
        qDeleteAll(fill->diag);
    delete fill;
}

// One table as the stream carries it: the window's table, its index list for floor
// files and objects, and the fills read until they replace or join the table.
template <typename T>
class TabellaInLettura
{
public:
    TabellaInLettura(QVector<T*> MainWindow::*tabella, QVector<int> MainWindow::*indici, const char* nome)
        : m_tabella(tabella), m_indici(indici), m_nome(nome)
    {
    }
    TabellaInLettura(const TabellaInLettura&) = delete;
    TabellaInLettura& operator=(const TabellaInLettura&) = delete;
    ~TabellaInLettura()
    {
        for (T* fill : m_letti)
            scartaFill(fill);
    }

    bool leggi(QDataStream& s, MainWindow* win)
    {
        int quanti = 0;
        if (!streamcheck::leggiConteggio(s, kByteMinimiFill, quanti, m_nome))
            return false;
        for (int i = 0; i < quanti; ++i) {
            auto* fill = new T(win);
            m_letti.append(fill);
            fill->deserialize(s);
            if (s.status() != QDataStream::Ok) {
                qCWarning(logApp).noquote()
                    << QStringLiteral("Damaged record %1 of the %2").arg(i).arg(QLatin1String(m_nome))
                    << letturaFlusso::posizione(s);
                return false;
            }
        }
        m_letta = true;
        return true;
    }

    // Whole tables replace the window's; in object mode each fill joins the table unless
    // an equal one is there, and the index list records where it went.
    void applica(MainWindow* win, bool oggetto)
    {
        if (!m_letta)
            return;
        QVector<T*>& tabella = win->*m_tabella;
        if (!oggetto) {
            // The fills replaced stay with the window: elements and templates may hold them.
            tabella = m_letti;
            m_letti.clear();
            return;
        }
        QVector<int>& indici = win->*m_indici;
        for (T* fill : m_letti) {
            int uguale = -1;
            for (int j = int(tabella.size()) - 1; j >= 0 && uguale < 0; --j) {
                if (tabella.at(j) && *tabella.at(j) == *fill)
                    uguale = j;
            }
            if (uguale >= 0) {
                scartaFill(fill);
                indici.append(uguale);
            } else {
                tabella.append(fill);
                indici.append(int(tabella.size()) - 1);
            }
        }
        m_letti.clear();
    }

private:
    QVector<T*> MainWindow::*m_tabella;
    QVector<int> MainWindow::*m_indici;
    const char* m_nome;
    QVector<T*> m_letti;
    bool m_letta = false;
};

template <typename T>
bool scriviTabella(QDataStream& s, const QVector<T*>& tabella, const QVector<int>& indici, bool oggetto,
                   const char* nome)
{
    QVector<T*> daScrivere;
    if (!oggetto) {
        daScrivere = tabella;
    } else {
        for (int indice : indici)
            daScrivere.append(indice >= 0 && indice < tabella.size() ? tabella.at(indice) : nullptr);
    }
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

void MainWindow::fillsDeserialize(QDataStream& s)
{
    const bool oggetto = salvaApriOggetto;
    TabellaInLettura<CTipoFillBitmap> bitmap(&MainWindow::bitmapFill, &MainWindow::riempimentiBitMap, "bitmap fills");
    TabellaInLettura<CTipoFillImage> immagini(&MainWindow::bitmapImage, &MainWindow::riempimentiImage, "image fills");
    TabellaInLettura<CTipoDiagonaleFill> diagonali(&MainWindow::diagonaleFill, &MainWindow::riempimentiDiagonale,
                                                   "diagonal fills");
    TabellaInLettura<CTipoTasselloFill> tasselli(&MainWindow::tasselloFill, &MainWindow::riempimentiTassello,
                                                 "tile fills");
    TabellaInLettura<CTipoGradienteFill> gradienti(&MainWindow::gradienteFill, &MainWindow::riempimentiGradiente,
                                                   "gradient fills");
    TabellaInLettura<CTipoHatchRecFill> tratteggi(&MainWindow::hatchFill, &MainWindow::riempimentiAutocad,
                                                  "hatch fills");
    bool letto = bitmap.leggi(s, this) && immagini.leggi(s, this) && diagonali.leggi(s, this)
                 && tasselli.leggi(s, this) && gradienti.leggi(s, this);
    // Older writers stop before the hatch table; a settings file may end there too.
    const bool conTratteggi = fileVersion() >= kSerieTratteggi && (oggetto || !s.atEnd());
    if (letto && conTratteggi)
        letto = tratteggi.leggi(s, this);
    if (!letto) {
        qCWarning(logApp) << "The fill tables could not be read: they are damaged" << letturaFlusso::posizione(s)
                          << "- the present ones stay";
        if (s.status() == QDataStream::Ok)
            s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    if (!oggetto)
        azzeraAnnullaPerTabelle();
    bitmap.applica(this, oggetto);
    immagini.applica(this, oggetto);
    diagonali.applica(this, oggetto);
    tasselli.applica(this, oggetto);
    gradienti.applica(this, oggetto);
    tratteggi.applica(this, oggetto);
}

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
