#include "exchange/modelli3d/corpoply.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <limits>

// A namespace of its own: in the fast build this file is compiled with the header check's.
namespace datiply {
namespace {

struct TestiCorpoPly {
    Q_DECLARE_TR_FUNCTIONS(import3dmodel)
};

QString datiMancanti()
{
    return TestiCorpoPly::tr("Il file PLY è danneggiato: contiene meno dati di quanti la sua intestazione e i suoi elenchi ne "
                 "dichiarino.");
}

QString rigaSbagliata(qint64 numero)
{
    return TestiCorpoPly::tr("Il file PLY è danneggiato: la riga %1 del file non è valida.").arg(numero);
}

// A count no file could hold.
constexpr quint64 kNessunConteggio = std::numeric_limits<quint64>::max();

// Longest run of digits in a real number the library's reader takes whole: a longer one
// overflows its 64-bit gathering, and it then leaves the number where it stood.
constexpr int kCifreReali = 18;

bool cifra(char c) { return c >= '0' && c <= '9'; }
bool spazio(char c) { return c == ' ' || c == '\t'; }

// Moves past a run of 1 to `massimo` digits.
bool saltaCifre(const char*& c, const char* fine, int massimo)
{
    const char* inizio = c;
    while (c < fine && cifra(*c))
        ++c;
    return c > inizio && c - inizio <= massimo;
}

// Whether the library's reader of real numbers takes the whole word [a, b): only then
// does it start the next value where the next word starts.
bool realeBenFormato(const char* a, const char* b)
{
    const char* c = a;
    if (c < b && (*c == '+' || *c == '-'))
        ++c;
    if (c < b && *c == '.') {
        ++c;
        if (!saltaCifre(c, b, kCifreReali))
            return false;
    } else {
        if (!saltaCifre(c, b, kCifreReali))
            return false;
        if (c < b && *c == '.') {
            ++c;
            if (!saltaCifre(c, b, kCifreReali))
                return false;
        }
    }
    if (c < b && (*c == 'e' || *c == 'E')) {
        ++c;
        if (c < b && (*c == '+' || *c == '-'))
            ++c;
        if (!saltaCifre(c, b, kCifreReali))
            return false;
    }
    return c == b;
}

// Reads the next word of a line, from `c` on, as the library's reader for `genere` would:
// false when there is none, or the reader would not take it whole (it would then start
// the next value where this one stopped). A count is given in `conteggio` when asked for,
// turned into an unsigned number as the library does: a negative one becomes a huge one.
bool leggiValore(const char*& c, const char* fine, GenereValorePly genere, quint64* conteggio)
{
    while (c < fine && spazio(*c))
        ++c;
    const char* inizio = c;
    if (genere == GenereValorePly::Reale) {
        while (c < fine && !spazio(*c))
            ++c;
        if (c == inizio || !realeBenFormato(inizio, c))
            return false;
        if (conteggio) {
            bool ok = false;
            const double valore = QByteArray::fromRawData(inizio, c - inizio).toDouble(&ok);
            *conteggio = ok && valore >= 0 && valore < 4294967296.0 ? quint64(valore) : kNessunConteggio;
        }
        return true;
    }
    // The common case, read in one pass: digits, signed or not.
    const bool negativo = genere == GenereValorePly::Intero && c < fine && *c == '-';
    if (genere == GenereValorePly::Intero && c < fine && (*c == '+' || *c == '-'))
        ++c;
    const char* cifre = c;
    quint64 valore = 0;
    for (; c < fine && cifra(*c); ++c)
        valore = std::min<quint64>(valore * 10 + quint64(*c - '0'), quint64(1) << 40);
    if (c == cifre || (c < fine && !spazio(*c)))
        return false;
    if (conteggio)
        *conteggio = negativo && valore > 0 ? kNessunConteggio : valore;
    return true;
}

// The count of a list stored in binary at `dati`, as the library turns it into an
// unsigned number.
quint64 conteggioBinario(const char* dati, const TipoValorePly& tipo, bool grandeEndian)
{
    quint64 bit = 0;
    for (int i = 0; i < tipo.byte; ++i)
        bit = (bit << 8) | quint8(dati[grandeEndian ? i : tipo.byte - 1 - i]);
    switch (tipo.genere) {
    case GenereValorePly::Naturale:
        return bit;
    case GenereValorePly::Intero: {
        const quint64 segno = quint64(1) << (8 * tipo.byte - 1);
        const qint64 valore = (bit & segno) ? qint64(bit) - qint64(segno << 1) : qint64(bit);
        return quint32(qint32(valore));
    }
    case GenereValorePly::Reale: {
        double valore = 0;
        if (tipo.byte == 4) {
            const quint32 b32 = quint32(bit);
            float f = 0;
            std::memcpy(&f, &b32, sizeof f);
            valore = f;
        } else {
            std::memcpy(&valore, &bit, sizeof valore);
        }
        return valore >= 0 && valore < 4294967296.0 ? quint64(valore) : kNessunConteggio;
    }
    }
    return kNessunConteggio;
}

// Binary: the library reads every element, instance after instance, straight through.
QString difettoBinario(const IntestazionePly& intestazione, const QByteArray& file)
{
    const char* dati = file.constData();
    const quint64 fine = quint64(file.size());
    quint64 pos = quint64(intestazione.inizioDati);
    for (const ElementoPly& e : intestazione.elementi) {
        if (!e.haListe()) {
            quint64 byte = 0;
            for (const ProprietaPly& p : e.proprieta)
                byte += quint64(p.valore.byte);
            if (byte != 0 && e.istanzeLette > (fine - pos) / byte)
                return datiMancanti();
            pos += e.istanzeLette * byte;
            continue;
        }
        for (quint64 i = 0; i < e.istanzeLette; ++i) {
            for (const ProprietaPly& p : e.proprieta) {
                if (!p.lista) {
                    if (quint64(p.valore.byte) > fine - pos)
                        return datiMancanti();
                    pos += quint64(p.valore.byte);
                    continue;
                }
                if (quint64(p.conteggio.byte) > fine - pos)
                    return datiMancanti();
                const quint64 voci = conteggioBinario(dati + pos, p.conteggio, intestazione.grandeEndian);
                pos += quint64(p.conteggio.byte);
                if (voci > (fine - pos) / quint64(p.valore.byte))
                    return datiMancanti();
                pos += voci * quint64(p.valore.byte);
            }
        }
    }
    return QString();
}

// Whether a line of an element with lists holds a sound word for every value, and for
// every list as many items as its count: a line cut short would have the library read
// the next values from what an earlier line left in its buffer.
bool rigaConElenchiSana(const char* c, const char* fine, const ElementoPly& e)
{
    for (const ProprietaPly& p : e.proprieta) {
        if (!p.lista) {
            if (!leggiValore(c, fine, p.valore.genere, nullptr))
                return false;
            continue;
        }
        quint64 voci = 0;
        if (!leggiValore(c, fine, p.conteggio.genere, &voci) || voci == kNessunConteggio)
            return false;
        // A line ends long before a false count runs out: the loop ends at its end.
        for (quint64 v = 0; v < voci; ++v)
            if (!leggiValore(c, fine, p.valore.genere, nullptr))
                return false;
    }
    return true;
}

// The first byte in [inizio, fine) the library would end a line on other than the new
// line, a carriage return before one or at the end of the file aside; null when there
// is none.
const char* altraFineRiga(const char* inizio, const char* fine)
{
    const char* primo = nullptr;
    for (char c : {'\0', '\f'}) {
        const void* trovato = std::memchr(inizio, c, size_t(fine - inizio));
        if (trovato && (!primo || trovato < primo))
            primo = static_cast<const char*>(trovato);
    }
    for (const char* c = inizio; c < (primo ? primo : fine); ++c) {
        c = static_cast<const char*>(std::memchr(c, '\r', size_t((primo ? primo : fine) - c)));
        if (!c)
            break;
        if (c + 1 < fine && c[1] != '\n')
            return c;
    }
    return primo;
}

// Text: the library reads one line for each instance, up to its line end; the lines of
// the elements with lists are checked, and the ones before them counted.
QString difettoTesto(const IntestazionePly& intestazione, const QByteArray& file)
{
    qsizetype ultimo = -1;
    for (qsizetype k = 0; k < intestazione.elementi.size(); ++k)
        if (intestazione.elementi.at(k).lettoInTesto && intestazione.elementi.at(k).haListe())
            ultimo = k;
    const char* dati = file.constData();
    const char* const fine = dati + file.size();
    const char* const inizioDati = dati + intestazione.inizioDati;
    const qint64 righeIntestazione = std::count(dati, inizioDati, '\n');
    const char* pos = inizioDati;
    qint64 numero = righeIntestazione + 1;
    for (qsizetype k = 0; k <= ultimo; ++k) {
        const ElementoPly& e = intestazione.elementi.at(k);
        const bool daControllare = e.lettoInTesto && e.haListe();
        for (quint64 i = 0; i < e.istanzeLette; ++i, ++numero) {
            if (pos >= fine)
                return datiMancanti();
            const char* a = static_cast<const char*>(std::memchr(pos, '\n', size_t(fine - pos)));
            const char* capo = a ? a : fine;
            const char* testoFine = capo > pos && capo[-1] == '\r' ? capo - 1 : capo;
            // A blank line (the library passes over some of them) would have it count
            // lines otherwise than here.
            if (testoFine == pos || (daControllare && !rigaConElenchiSana(pos, testoFine, e)))
                return rigaSbagliata(numero);
            pos = capo + 1;
        }
    }
    // So would any other byte it ends a line on.
    if (const char* c = altraFineRiga(inizioDati, std::min(pos, fine)))
        return rigaSbagliata(righeIntestazione + std::count(inizioDati, c, '\n') + 1);
    return QString();
}

} // namespace
} // namespace datiply

QString difettoDatiPly(const IntestazionePly& intestazione, const QByteArray& file)
{
    if (!intestazione.formatoNoto)
        return QString();
    // Without lists the header alone fixes how much the data take, and it is checked.
    const bool conElenchi = std::any_of(intestazione.elementi.cbegin(), intestazione.elementi.cend(),
                                        [](const ElementoPly& e) { return e.haListe(); });
    if (!conElenchi)
        return QString();
    return intestazione.binario ? datiply::difettoBinario(intestazione, file) : datiply::difettoTesto(intestazione, file);
}
