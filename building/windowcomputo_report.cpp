// The take-off report: title, floor and object sections, the fixed-width line with its
// TAB twin, and the subtotals by category and by computation type.
#include "building/windowcomputo.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"

#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {
// Column widths of a report line; together with the quantity's trailing blank they make
// its 116 characters.
constexpr int kColTipo = 17;
constexpr int kColCodice = 13;
constexpr int kColCategoria = 14;
constexpr int kColInsieme = 13;
constexpr int kColMateriale = 13;
constexpr int kColComputazione = 13;
constexpr int kColQuantita = 14;
constexpr int kColUnita = 14;
constexpr int kColPrefissoCategoria = 26;
constexpr int kColNomeTipo = 15;

// The parameter is a copy because the utility rewrites the string it is given; the caller's text
// stays as it was. The same holds for destra and tronca.
QString sinistra(QString testo, int campo)
{
    utility::FormattaStringa(campo, testo, true);
    return testo;
}

QString destra(QString testo, int campo)
{
    utility::FormattaStringa(campo, testo, false);
    return testo;
}

QString tronca(QString testo, int campo)
{
    utility::TroncaStringa(testo, campo);
    return testo;
}

// Entry 0 is never looked up: code 0, a negative code and one past the end all give a null string,
// which prints as a blank column.
QString nomeInLista(const QVector<QString>& lista, int codice)
{
    return codice > 0 && codice < lista.size() ? lista.at(codice) : QString();
}

// Stands in the columns that a compact object's later rows would repeat.
const QString kDitto = QStringLiteral("   \"");
} // namespace

// Lines wait in a queue and are flushed only when the font changes, so a long run of rows costs
// one insertion. The opening rule, title and rule of the report make three batches: text, title,
// text.
void WindowComputo::aggiungi(const QString& riga, bool titolo)
{
    if (titolo != m_inAttesaTitolo)
        scaricaTesto();
    m_inAttesaTitolo = titolo;
    m_inAttesa << riga;
}

// Writes the queue at the end of the document. Whoever finishes a report or writes to the browser
// directly must call it, or the last batch stays unseen.
void WindowComputo::scaricaTesto()
{
    if (m_inAttesa.isEmpty())
        return;
    QTextDocument* documento = textBrowser->document();
    QTextCursor cursore(documento);
    cursore.movePosition(QTextCursor::End);
    // The break goes before the batch, and only if something precedes it. Inside the batch,
    // insertText turns each newline into a block of its own.
    if (!m_browserVuoto)
        cursore.insertBlock();
    QTextCharFormat formato;
    formato.setFont(m_inAttesaTitolo ? fontTitolo : fontTesto);
    cursore.setCharFormat(formato);
    cursore.insertText(m_inAttesa.join(QLatin1Char('\n')));
    m_browserVuoto = false;
    m_inAttesa.clear();
}

// Scope 0 takes every floor that is not deleted, 1 only those whose getLcVis is also true, and any
// other value the current floor alone. The list is empty when nothing qualifies, and the callers'
// loops then do nothing.
QList<CTipoLucRec*> WindowComputo::pianiDelComputo(int ambito) const
{
    QList<CTipoLucRec*> piani;
    if (ambito == 0 || ambito == 1) {
        for (CTipoLucRec* piano : std::as_const(mainWin->mainHdl)) {
            if (piano && !piano->deleted() && (ambito == 0 || piano->getLcVis()))
                piani << piano;
        }
    } else if (CTipoLucRec* attivo = mainWin->currentLayer()) {
        piani << attivo;
    }
    return piani;
}

// The browser is not cleared here: the report goes after what it already holds, while the TAB text
// starts over. Subtotals are emptied before the first floor and written after the last, because
// scriviRiga fills them as the rows go by.
void WindowComputo::generaComputo()
{
    m_testoTab.clear();
    m_browserVuoto = textBrowser->document()->isEmpty();
    azzeraSubTotali();
    const QString regola(kLarghezzaRegola, QLatin1Char('='));
    aggiungi(regola);
    aggiungi(tr("Computo"), true);
    aggiungi(regola);
    const QList<CTipoLucRec*> piani = pianiDelComputo(mainWin->gPOF.applicaComputoA);
    for (CTipoLucRec* piano : piani)
        computoPiano(piano);
    scriviSubTotali();
    // Without this last flush the closing lines would remain in the queue.
    scaricaTesto();
}

// A floor with no visible element gets no heading either.
void WindowComputo::computoPiano(CTipoLucRec* piano)
{
    if (!piano->listaElementiVisibili().isEmpty())
        computoElementiPiano(piano);
}

void WindowComputo::computoElementiPiano(CTipoLucRec* piano)
{
    const tipoPOF& opzioni = mainWin->gPOF;
    // The heading is dropped only for subtotals over all floors (scope 0). With a narrower scope
    // the floor's name still tells what the subtotals cover.
    if (!opzioni.soloSubTotali || opzioni.applicaComputoA != 0) {
        aggiungi(QString());
        aggiungi(tr("Piano:") + QLatin1Char(' ') + piano->getNomeLuc());
        scriviSeparatore();
        scriviIntestazione();
        aggiungi(QString(kLarghezzaRegola, QLatin1Char('-')));
    }
    computoElementi(piano, false);
}

// Lists what an object holds, through the same computoElementi that serves a floor, with its flag
// set to true. In a subtotals-only report over all floors the heading goes but the closing rule is
// still written.
void WindowComputo::computoContenutoOggetto(CTipoObjRec* oggetto)
{
    const tipoPOF& opzioni = mainWin->gPOF;
    const QString intestazione = tr("Contenuto oggetto:") + QLatin1Char(' ') + oggetto->codice();
    if (!opzioni.soloSubTotali) {
        aggiungi(QString());
        aggiungi(intestazione);
        aggiungi(QString(kLarghezzaRegola, QLatin1Char('-')));
    } else if (opzioni.applicaComputoA != 0) {
        aggiungi(QString());
        aggiungi(intestazione);
    }
    // A nested object opens its own compact run and the outer one resumes after it.
    const Compatto esterno = m_compatto;
    m_compatto = Compatto();
    // Code and category are those of the object, not of its parts: scriviRiga prints them on the
    // run's first row and ditto marks on the others.
    m_compatto.attivo = opzioni.compattaObjCmp;
    m_compatto.codice = oggetto->codice();
    m_compatto.categoria = oggetto->categoria();
    computoElementi(oggetto, true);
    m_compatto = esterno;
    aggiungi(QString(kLarghezzaRegola, QLatin1Char('-')));
}

void WindowComputo::scriviSeparatore()
{
    aggiungi(QString(kLarghezzaRegola, QLatin1Char('=')));
}

// The TAB heading is joined from single words, but the fixed-width one is a single translated
// string. Its blanks are the column layout, so a translation has to keep them in line with the
// widths of scriviRiga.
void WindowComputo::scriviIntestazione()
{
    m_testoTab += tr("Tipo") + QLatin1Char('\t') + tr("Codice") + QLatin1Char('\t') + tr("Categ.") + QLatin1Char('\t')
                  + tr("Insieme") + QLatin1Char('\t') + tr("Materiale") + QLatin1Char('\t') + tr("Computazione.")
                  + QLatin1Char('\t') + tr("Quantità") + QLatin1Char('\t') + tr("U.M.") + QLatin1Char('\n');
    aggiungi(tr("Tipo             Codice        Categ.        Insieme       Materiale     Computazione       Quantità U.M."));
}

// Resolves the codes to names, writes the row in both forms unless only subtotals are wanted, then
// adds the quantity to its category.
void WindowComputo::scriviRiga(const QString& tipo, const QString& codice, int computazione, int categoria,
                               int insieme, int materiale, qreal quantita, const QString& /*nomePiano*/)
{
    // Written as a negation so that a NaN is refused too. A refused quantity leaves neither a row
    // nor a trace in the subtotals.
    if (!(quantita > kNonMisurato))
        return;
    const QString nomeCategoria = nomeInLista(mainWin->listaCategorie, categoria);
    const QString nomeInsieme = nomeInLista(mainWin->listaInsieme, insieme);
    QString nomeMateriale;
    if (materiale > 0 && materiale < mainWin->materiale.size() && mainWin->materiale.at(materiale))
        nomeMateriale = mainWin->materiale.at(materiale)->nomeMateriale;
    // value() gives an empty name for a type without one, where an index could run past the end.
    const QString nomeComputazione = m_nomiComputazione.value(computazione);
    const QString testoQuantita = formattaQuantita(quantita, computazione);
    const QString unita = unitaComputazione(computazione);

    if (!mainWin->gPOF.soloSubTotali) {
        QString colTipo = sinistra(tipo, kColTipo);
        QString colCodice = tronca(codice, kColCodice);
        QString colCategoria = tronca(nomeCategoria, kColCategoria);
        QString colInsieme = sinistra(nomeInsieme, kColInsieme);
        // Compact mode changes the fixed-width columns only. The TAB twin below keeps each
        // element's own type, code, category and set, so its rows can be read one by one.
        if (m_compatto.attivo) {
            if (m_compatto.primaRiga) {
                colTipo = sinistra(tr("Oggetto"), kColTipo);
                colCodice = tronca(m_compatto.codice, kColCodice);
                colCategoria = tronca(nomeInLista(mainWin->listaCategorie, m_compatto.categoria), kColCategoria);
                colInsieme = sinistra(QString(), kColInsieme);
                // Cleared only once a row is really written. If the first part has no measure, the
                // next one that has still carries the object's code.
                m_compatto.primaRiga = false;
            } else {
                colTipo = sinistra(kDitto, kColTipo);
                colCodice = tronca(kDitto, kColCodice);
                colCategoria = tronca(kDitto, kColCategoria);
                colInsieme = sinistra(kDitto, kColInsieme);
            }
        }
        aggiungi(colTipo + colCodice + colCategoria + colInsieme + tronca(nomeMateriale, kColMateriale)
                 + tronca(nomeComputazione, kColComputazione) + destra(testoQuantita, kColQuantita)
                 + QLatin1Char(' ') + sinistra(unita, kColUnita));
        const QChar tab(QLatin1Char('\t'));
        m_testoTab += tipo + tab + codice + tab + nomeCategoria + tab + nomeInsieme + tab + nomeMateriale + tab
                      + nomeComputazione + tab + testoQuantita + tab + unita + QLatin1Char('\n');
    }
    // This stands outside the test on soloSubTotali, since the totals are needed when rows are
    // hidden. An element with category 0 is listed but enters neither subtotal table.
    if (categoria > 0 && categoria < subTotali.size() && computazione >= 0 && computazione < kNumTipiComputazione) {
        tipoCompTotRec& record = subTotali[categoria];
        record.usato = true;
        // The raw quantity is added, not its formatted text, so rounding in the rows does not
        // build up in the totals.
        record.tot[computazione] += quantita;
    }
}

namespace {

// What a computation type measures, which picks its formatter and unit.
enum class Misura { nessuna, numero, lunghezza, area, volume };

// Quantity and unit both choose through this function, so a new type is added here once and the
// two cannot disagree. A type not listed falls to nessuna and shows an empty figure and unit.
Misura misuraDi(int tipo)
{
    switch (tipo) {
    case kNumero:
        return Misura::numero;
    case kLunghezza:
    case kPerimetro:
        return Misura::lunghezza;
    case kUnaSuperficie:
    case kSupImpronta:
    case kSupInferiore:
    case kSupSuperiore:
    case kDueSuperfici:
    case kSuperficiFianchi:
    case kSuperficieTotale:
        return Misura::area;
    case kVolume:
        return Misura::volume;
    default:
        return Misura::nessuna;
    }
}

} // namespace

QString WindowComputo::formattaQuantita(qreal quantita, int tipo) const
{
    switch (misuraDi(tipo)) {
    case Misura::numero:
        // A count is cut toward zero, not rounded: 2.9 shows as 2.
        return mainWin->FormatCoefficienti().formatInt(int(std::trunc(quantita)));
    case Misura::lunghezza:
        return mainWin->FormatLunghezza().formatReal(quantita);
    case Misura::area:
        return mainWin->FormatArea().formatReal(quantita);
    case Misura::volume:
        return mainWin->FormatVolume().formatReal(quantita);
    case Misura::nessuna:
        break;
    }
    return QString();
}

// Each unit comes from the same formatter that writes the figure in formattaQuantita; only counts
// have a fixed one.
QString WindowComputo::unitaComputazione(int tipo) const
{
    switch (misuraDi(tipo)) {
    case Misura::numero:
        return QStringLiteral("n.");
    case Misura::lunghezza:
        return mainWin->FormatLunghezza().unitaDiMisuraStr();
    case Misura::area:
        return mainWin->FormatArea().unitaDiMisuraStrArea();
    case Misura::volume:
        return mainWin->FormatVolume().unitaDiMisuraStrVolume();
    case Misura::nessuna:
        break;
    }
    return QString();
}

void WindowComputo::azzeraSubTotali()
{
    // clear() comes first because resize() alone would keep the old records and their totals.
    // Index c here is index c of listaCategorie, with two records to spare.
    subTotali.clear();
    subTotali.resize(mainWin->listaCategorie.size() + 2);
}

// Prints the totals that scriviRiga gathered, first by category and then, if the option asks for
// it, by type over all printed categories.
void WindowComputo::scriviSubTotali()
{
    const QString regola(kLarghezzaRegola, QLatin1Char('='));
    const QChar tab(QLatin1Char('\t'));
    aggiungi(regola);
    aggiungi(tr("SUB-TOTALI (per Categoria)"));
    aggiungi(regola);
    // Both lists are read with the same index, so the shorter one sets the limit.
    const int numCategorie = int(qMin<qsizetype>(mainWin->listaCategorie.size(), subTotali.size()));
    for (int c = 0; c < numCategorie; ++c) {
        const tipoCompTotRec& record = subTotali.at(c);
        if (!record.usato)
            continue;
        // A category with nothing to show leaves no prefix behind, so that no two
        // categories share a row of the TAB text.
        bool positivo = false;
        // Runs over the same types as the printing loop below, 1 to kContenuto, so a positive
        // total here guarantees at least one line there.
        for (int k = 1; k < kContenuto + 1; ++k)
            positivo = positivo || record.tot[k] > 0;
        if (!positivo)
            continue;
        const QString nome = mainWin->listaCategorie.at(c);
        // Written once per category: the first total continues this TAB row and further ones start
        // rows of their own. With an area and a volume, only the area's row names the category,
        // whereas the fixed-width lines repeat the prefix each time.
        m_testoTab += tr("Categoria") + QLatin1Char(':') + tab + nome + tab;
        const QString prefisso = tronca(tr("Categoria") + QStringLiteral(": ") + nome, kColPrefissoCategoria);
        for (int k = 1; k <= kContenuto; ++k) {
            if (!(record.tot[k] > 0))
                continue;
            const QString q = formattaQuantita(record.tot[k], k);
            const QString n = m_nomiComputazione.value(k);
            const QString u = unitaComputazione(k);
            m_testoTab += n + QLatin1Char(':') + tab + q + tab + u + QLatin1Char('\n');
            aggiungi(prefisso + QLatin1Char(' ') + tronca(n, kColNomeTipo) + QStringLiteral(" : ") + q
                     + QLatin1Char(' ') + u);
        }
    }
    if (!mainWin->gPOF.subTotTC)
        return;
    aggiungi(regola);
    aggiungi(tr("SUB-TOTALI (per Tipo di Computazione)"));
    aggiungi(regola);
    // Sums each type across categories: volumes of 3 and 4.5 give one line of 7.5. Type 0 is added
    // up as well but not printed.
    qreal somme[kNumTipiComputazione] = {};
    for (int c = 0; c < numCategorie; ++c) {
        if (!subTotali.at(c).usato)
            continue;
        for (int k = 0; k < kNumTipiComputazione; ++k)
            somme[k] += subTotali.at(c).tot[k];
    }
    for (int k = 1; k <= kContenuto; ++k) {
        if (!(somme[k] > 0))
            continue;
        const QString q = formattaQuantita(somme[k], k);
        const QString n = m_nomiComputazione.value(k);
        const QString u = unitaComputazione(k);
        m_testoTab += n + QLatin1Char(':') + tab + q + tab + u + QLatin1Char('\n');
        aggiungi(tronca(n, kColNomeTipo) + QStringLiteral(": ") + q + QLatin1Char(' ') + u);
    }
}
