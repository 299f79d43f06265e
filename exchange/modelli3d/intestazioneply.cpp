#include "exchange/modelli3d/intestazioneply.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

struct TestiIntestazionePly {
    Q_DECLARE_TR_FUNCTIONS(import3dmodel)
};

// The characters the library ends a line on.
bool fineRigaLibreria(char c) { return c == '\n' || c == '\r' || c == '\0' || c == '\f'; }

// Where the library's first line starts: a file that opens with a line end has it
// skipped, up to the first new line.
qsizetype inizioPrimaRiga(const QByteArray& testa)
{
    if (testa.isEmpty() || !fineRigaLibreria(testa.at(0)))
        return 0;
    const qsizetype a = testa.indexOf('\n');
    return a < 0 ? testa.size() : a + 1;
}

// A PLY scalar type by its name; 0 bytes for a name that is not a type.
TipoValorePly tipoValore(const QByteArray& nome)
{
    using G = GenereValorePly;
    static const struct { const char* nome; G genere; int byte; } kTipi[] = {
        {"char", G::Intero, 1},     {"uchar", G::Naturale, 1},   {"int8", G::Intero, 1},
        {"uint8", G::Naturale, 1},  {"short", G::Intero, 2},     {"ushort", G::Naturale, 2},
        {"int16", G::Intero, 2},    {"uint16", G::Naturale, 2},  {"int", G::Intero, 4},
        {"uint", G::Naturale, 4},   {"int32", G::Intero, 4},     {"uint32", G::Naturale, 4},
        {"float", G::Reale, 4},     {"float32", G::Reale, 4},    {"double", G::Reale, 8},
        {"float64", G::Reale, 8},   {"double64", G::Reale, 8},
    };
    for (const auto& t : kTipi)
        if (nome == t.nome)
            return {t.genere, t.byte};
    return {};
}

bool spazio(char c) { return c == ' ' || c == '\t'; }

// The library takes the count type of a list only right after the one blank that
// follows "list"; with more blanks it drops the property and every one after it.
bool listaBenSpaziata(const QByteArray& riga)
{
    const qsizetype k = riga.indexOf("list") + 4;
    return k + 1 < riga.size() && spazio(riga.at(k)) && !spazio(riga.at(k + 1));
}

QList<QByteArray> parole(const QByteArray& riga)
{
    QList<QByteArray> risultato;
    for (const QByteArray& p : riga.split(' '))
        for (const QByteArray& q : p.split('\t'))
            if (!q.isEmpty())
                risultato.append(q);
    return risultato;
}

// A count of the header, or nothing when it is not a plain decimal number. Counts too
// large for any file are kept at the top of the range.
bool leggiConteggio(const QByteArray& testo, quint64& conteggio)
{
    if (testo.isEmpty())
        return false;
    conteggio = 0;
    for (char c : testo) {
        if (c < '0' || c > '9')
            return false;
        conteggio = std::min<quint64>(conteggio * 10 + quint64(c - '0'), quint64(1) << 62);
    }
    return true;
}

quint64 prodottoLimitato(quint64 a, quint64 b)
{
    const quint64 tetto = std::numeric_limits<quint64>::max() / 4;
    return b != 0 && a > tetto / b ? tetto : a * b;
}

// The element names the library knows; of any other it reads the count from the name
// itself, from its leading digits.
bool nomeNoto(const QByteArray& nome)
{
    return nome == "vertex" || nome == "face" || nome == "tristrips" || nome == "edge" || nome == "material"
           || nome == "TextureFile";
}

// A header line holds no byte the library would end a line on but the final new line:
// where it ends lines the header would be read otherwise than it is checked here.
bool finiRigaNascoste(const QByteArray& riga)
{
    for (qsizetype i = 0; i < riga.size(); ++i) {
        const bool crFinale = riga.at(i) == '\r' && i + 1 == riga.size();
        if (fineRigaLibreria(riga.at(i)) && !crFinale)
            return true;
    }
    return false;
}

// A count as the library's decimal reader takes it: digits gathered into 32 bits.
quint64 comeLaLibreria(const QByteArray& cifre)
{
    quint32 valore = 0;
    for (char c : cifre) {
        if (c < '0' || c > '9')
            break;
        valore = valore * 10 + quint32(c - '0');
    }
    return valore;
}

// The count the library reads from an element name it does not know: its leading digits.
quint64 conteggioNelNome(const QByteArray& nome)
{
    qsizetype cifre = 0;
    while (cifre < nome.size() && nome.at(cifre) >= '0' && nome.at(cifre) <= '9')
        ++cifre;
    quint64 conteggio = 0;
    leggiConteggio(nome.left(cifre), conteggio);
    return conteggio;
}

struct Elemento {
    quint64 quanti = 0;
    quint64 byteMinimi = 0; // binary: bytes of one instance without its lists' items
    quint64 valori = 0;     // text: values of one instance without its lists' items
    ElementoPly letto;      // what the library makes of it
};

} // namespace

bool sembraPly(const QByteArray& testa)
{
    return testa.mid(inizioPrimaRiga(testa), 3).toLower() == "ply";
}

bool ElementoPly::haListe() const
{
    for (const ProprietaPly& p : proprieta)
        if (p.lista)
            return true;
    return false;
}

QString difettoIntestazionePly(const QByteArray& testa, qint64 dimensioneFile, IntestazionePly* letta)
{
    const QString fineMancante = TestiIntestazionePly::tr("Il file PLY è danneggiato: la sua intestazione non finisce con la riga "
                                       "\"end_header\".");
    const QString rigaSbagliata = TestiIntestazionePly::tr("Il file PLY è danneggiato: la riga %1 della sua intestazione non è valida.");
    QList<Elemento> elementi;
    QSet<QByteArray> elementiNoti;
    IntestazionePly intestazione;
    bool formatoLetto = false;
    // The library gathers an element's properties up to the first line that is neither a
    // property nor a comment; a property after such a line it passes over.
    bool proprietaAmmesse = false;
    qsizetype inizio = inizioPrimaRiga(testa);
    for (int numero = 1;; ++numero) {
        const qsizetype a = testa.indexOf('\n', inizio);
        if (a < 0)
            return fineMancante;
        QByteArray riga = testa.mid(inizio, a - inizio);
        inizio = a + 1;
        if (finiRigaNascoste(riga))
            return rigaSbagliata.arg(numero);
        if (riga.endsWith('\r'))
            riga.chop(1);
        const QList<QByteArray> p = parole(riga);
        const QByteArray chiave = p.isEmpty() ? QByteArray() : p.first();
        bool valida = true;
        if (numero == 1) {
            valida = p.size() == 1 && chiave.toLower() == "ply";
        } else if (chiave == "comment") {
            // nothing to read
        } else if (p.isEmpty() || chiave == "obj_info") {
            proprietaAmmesse = false;
        } else if (chiave == "end_header") {
            break;
        } else if (chiave == "format" && !formatoLetto) {
            // The library takes the first format line; it passes over any later one as
            // over any line it does not know.
            formatoLetto = true;
            proprietaAmmesse = false;
            valida = p.size() >= 2;
            // The library reads as binary any format that starts with "binary_", big-endian
            // when a "b" or "B" follows, whatever the rest of the word is.
            const QByteArray genere = valida ? p.at(1) : QByteArray();
            intestazione.binario = genere.startsWith("binary_");
            intestazione.formatoNoto = genere == "ascii" || intestazione.binario;
            intestazione.grandeEndian = intestazione.binario && genere.size() > 7
                                        && (genere.at(7) == 'b' || genere.at(7) == 'B');
        } else if (chiave == "format") {
            proprietaAmmesse = false;
        } else if (chiave == "element") {
            Elemento e;
            valida = p.size() >= 3 && leggiConteggio(p.at(2), e.quanti);
            // The library makes room for an element it knows by its first count and
            // writes the instances of a second one of that name past the end of it.
            if (valida && nomeNoto(p.at(1))) {
                valida = !elementiNoti.contains(p.at(1));
                elementiNoti.insert(p.at(1));
                // A texture file's element is a name, with no instances.
                e.letto.istanzeLette = p.at(1) == "TextureFile" ? 0 : comeLaLibreria(p.at(2));
                e.letto.lettoInTesto = p.at(1) != "TextureFile";
            } else if (valida) {
                e.letto.istanzeLette = comeLaLibreria(p.at(1));
                e.quanti = std::max(e.quanti, conteggioNelNome(p.at(1)));
            }
            proprietaAmmesse = valida;
            if (valida)
                elementi.append(e);
        } else if (chiave == "property") {
            // A list's count is read even when the list is empty; its items are not counted.
            ProprietaPly proprieta;
            proprieta.lista = p.size() >= 2 && p.at(1) == "list";
            if (proprieta.lista && p.size() >= 5 && listaBenSpaziata(riga)) {
                proprieta.conteggio = tipoValore(p.at(2));
                proprieta.valore = tipoValore(p.at(3));
            } else if (!proprieta.lista && p.size() >= 3) {
                proprieta.valore = tipoValore(p.at(1));
            }
            const int byte = proprieta.lista ? proprieta.conteggio.byte : proprieta.valore.byte;
            valida = proprietaAmmesse && byte > 0 && proprieta.valore.byte > 0;
            if (valida) {
                elementi.last().byteMinimi += quint64(byte);
                ++elementi.last().valori;
                elementi.last().letto.proprieta.append(proprieta);
            }
        } else {
            valida = false;
        }
        if (!valida)
            return rigaSbagliata.arg(numero);
    }
    if (!intestazione.formatoNoto)
        return QString(); // the library refuses it with its own message
    // Every instance takes at least a byte of the file (a line, in text) and every value
    // one more: a header declaring more than the file holds is not read into memory.
    const quint64 corpo = quint64(std::max<qint64>(0, dimensioneFile - inizio));
    quint64 necessari = 0;
    for (const Elemento& e : elementi) {
        const quint64 perIstanza = std::max<quint64>(1, intestazione.binario ? e.byteMinimi : e.valori);
        necessari = std::min(necessari + prodottoLimitato(e.quanti, perIstanza), std::numeric_limits<quint64>::max() / 2);
    }
    if (necessari > corpo + (intestazione.binario ? 0 : 1))
        return TestiIntestazionePly::tr("Il file PLY è danneggiato: la sua intestazione dichiara più dati di quanti il file ne contenga.");
    if (letta) {
        intestazione.inizioDati = inizio;
        for (Elemento& e : elementi) {
            e.letto.lettoInTesto = e.letto.lettoInTesto && !e.letto.proprieta.isEmpty();
            intestazione.elementi.append(e.letto);
        }
        *letta = intestazione;
    }
    return QString();
}
