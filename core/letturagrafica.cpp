#include "core/letturagrafica.h"

#include "core/globaliunit.h"
#include "core/letturaflusso.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace letturaGrafica {

namespace {
// A pen as Qt writes it at stream version 19: style word, cosmetic flag, width, brush
// (style byte, colour, transform), miter limit, dash count and dashes, dash offset and
// the default-width flag.
constexpr qint64 kOffsetStileBrushPenna = 2 + 1 + 8;
constexpr qint64 kByteColore = 11;
constexpr qint64 kByteTrasformazione = 9 * 8;
constexpr qint64 kOffsetConteggioTratti = kOffsetStileBrushPenna + 1 + kByteColore + kByteTrasformazione + 8;
constexpr qint64 kByteConteggio = 4;
constexpr qint64 kByteTratto = 8;
constexpr qint64 kByteCodaPenna = 8 + 1;

// A brush: style byte and colour; a gradient then has its type, spread, coordinate and
// interpolation modes (an int each) before the count of its stops (position and colour).
constexpr qint64 kOffsetConteggioStop = 1 + kByteColore + 4 * 4;
constexpr qint64 kByteStop = 8 + kByteColore;

// A colour's kind byte names one of Qt's colour kinds; any other value is damage that Qt
// would take as it comes.
bool tipoColoreValido(char tipo)
{
    return qint8(tipo) >= QColor::Invalid && qint8(tipo) <= QColor::ExtendedRgb;
}

bool stilePennelloValido(int stile)
{
    return (stile >= Qt::NoBrush && stile <= Qt::ConicalGradientPattern) || stile == Qt::TexturePattern;
}

bool stileGradiente(int stile)
{
    return stile >= Qt::LinearGradientPattern && stile <= Qt::ConicalGradientPattern;
}

// A painter path: element count, then per element its kind and two coordinates, then
// the start of the current subpath and the fill rule.
constexpr qint64 kByteElementoPercorso = 4 + 8 + 8;
constexpr qint64 kByteCodaPercorso = 4 + 4;

quint32 leggiIntero(const QDataStream& in, const char* dati)
{
    return in.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<quint32>(dati)
                                                    : qFromLittleEndian<quint32>(dati);
}

qint64 byteRimasti(const QDataStream& in)
{
    return in.device() ? in.device()->bytesAvailable() : 0;
}

// A font, at the stream versions this program writes: its family and style names, a
// block of fixed size, then the list of families, last. The block's size is the
// stream's own: the size of a font with empty names, less the three counts.
constexpr quint32 kStringaNulla = 0xffffffff;

qint64 misuraBloccoFissoCarattere(const QDataStream& in)
{
    QByteArray campione;
    QDataStream out(&campione, QIODevice::WriteOnly);
    out.setVersion(in.version());
    out.setByteOrder(in.byteOrder());
    QFont vuoto;
    vuoto.setFamilies({});
    vuoto.setFamily(QString());
    vuoto.setStyleName(QString());
    out << vuoto;
    return campione.size() - 3 * kByteConteggio;
}

// Measured once per stream version and byte order: a document reads a font per text.
qint64 bloccoFissoCarattere(const QDataStream& in)
{
    static QHash<quint64, qint64> misure;
    const quint64 chiave = (quint64(in.version()) << 1) | quint64(in.byteOrder() == QDataStream::LittleEndian);
    auto trovata = misure.constFind(chiave);
    if (trovata == misure.constEnd())
        trovata = misure.insert(chiave, misuraBloccoFissoCarattere(in));
    return trovata.value();
}

// The bytes a stored string takes from `posizione` of `dati`, its count included; -1
// when its count is not all there or its text runs past `disponibili`.
qint64 byteStringa(const QDataStream& in, const QByteArray& dati, qint64 posizione, qint64 disponibili)
{
    if (posizione + kByteConteggio > dati.size())
        return -1;
    const quint32 lunghezza = leggiIntero(in, dati.constData() + posizione);
    if (lunghezza == kStringaNulla)
        return kByteConteggio;
    if (lunghezza % 2 != 0 || posizione + kByteConteggio + qint64(lunghezza) > disponibili)
        return -1;
    return kByteConteggio + qint64(lunghezza);
}

// The element kinds of a path form a valid sequence: a move first, and each curve
// followed by exactly its two control points.
bool sequenzaValida(const QDataStream& in, const QByteArray& dati, qint64 elementi)
{
    int datiAttesi = 0;
    for (qint64 i = 0; i < elementi; ++i) {
        const qint32 tipo = qint32(leggiIntero(in, dati.constData() + kByteConteggio + i * kByteElementoPercorso));
        if (i == 0 && tipo != QPainterPath::MoveToElement)
            return false;
        if (datiAttesi > 0) {
            if (tipo != QPainterPath::CurveToDataElement)
                return false;
            --datiAttesi;
            continue;
        }
        switch (tipo) {
        case QPainterPath::MoveToElement:
        case QPainterPath::LineToElement:
            break;
        case QPainterPath::CurveToElement:
            datiAttesi = 2;
            break;
        default:
            return false;
        }
    }
    return datiAttesi == 0;
}
}

bool leggiPenna(QDataStream& in, QPen& penna)
{
    if (in.status() != QDataStream::Ok)
        return false;
    if (in.device()) {
        // Peeked into the stack: every element read has a pen.
        char testa[kOffsetConteggioTratti + kByteConteggio];
        if (in.device()->peek(testa, sizeof testa) < qint64(sizeof testa)) {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: truncated pen"));
            return false;
        }
        const int stileBrush = quint8(testa[kOffsetStileBrushPenna]);
        if (stileBrush > Qt::DiagCrossPattern) {
            letturaFlusso::segnalaDanno(
                in, QStringLiteral("Damaged record: pen with brush style %1 (texture or gradient)").arg(stileBrush));
            return false;
        }
        if (!tipoColoreValido(testa[kOffsetStileBrushPenna + 1])) {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: pen colour of unknown kind"));
            return false;
        }
        const qint64 tratti = leggiIntero(in, testa + kOffsetConteggioTratti);
        const qint64 dopo = byteRimasti(in) - qint64(sizeof testa) - kByteCodaPenna;
        if (dopo < 0 || tratti > dopo / kByteTratto) {
            letturaFlusso::segnalaDanno(
                in, QStringLiteral("Damaged record: pen with %1 dashes beyond the end of the data").arg(tratti));
            return false;
        }
    }
    QPen letta;
    in >> letta;
    if (in.status() != QDataStream::Ok)
        return false;
    penna = pennaCondivisa(letta);
    return true;
}

QPen pennaCondivisa(const QPen& penna)
{
    // The last few pens given, the latest first; a reader on another thread keeps its own.
    constexpr int kPenneRicordate = 8;
    thread_local std::array<QPen, kPenneRicordate> recenti;
    thread_local int quante = 0;
    for (int i = 0; i < quante; ++i) {
        if (recenti[size_t(i)] == penna) {
            std::rotate(recenti.begin(), recenti.begin() + i, recenti.begin() + i + 1);
            return recenti.front();
        }
    }
    quante = std::min(quante + 1, kPenneRicordate);
    std::rotate(recenti.begin(), recenti.begin() + quante - 1, recenti.begin() + quante);
    recenti.front() = penna;
    return penna;
}

bool leggiPennello(QDataStream& in, QBrush& pennello)
{
    if (in.status() != QDataStream::Ok)
        return false;
    if (in.device()) {
        const QByteArray stile = in.device()->peek(1 + 1);
        if (stile.size() < 2) {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: truncated brush"));
            return false;
        }
        const int valore = quint8(stile.at(0));
        if (!stilePennelloValido(valore)) {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: brush with unknown style %1").arg(valore));
            return false;
        }
        if (!tipoColoreValido(stile.at(1))) {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: brush colour of unknown kind"));
            return false;
        }
        if (stileGradiente(valore)) {
            const QByteArray testa = in.device()->peek(kOffsetConteggioStop + kByteConteggio);
            if (testa.size() < kOffsetConteggioStop + kByteConteggio) {
                letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: truncated gradient"));
                return false;
            }
            const qint64 stop = leggiIntero(in, testa.constData() + kOffsetConteggioStop);
            const qint64 dopo = byteRimasti(in) - testa.size();
            if (stop > dopo / kByteStop) {
                letturaFlusso::segnalaDanno(
                    in, QStringLiteral("Damaged record: gradient with %1 stops beyond the end of the data").arg(stop));
                return false;
            }
        }
    }
    QBrush letto;
    in >> letto;
    if (in.status() != QDataStream::Ok)
        return false;
    pennello = letto;
    return true;
}

bool leggiCarattere(QDataStream& in, QFont& carattere)
{
    if (in.status() != QDataStream::Ok)
        return false;
    if (in.device()) {
        const qint64 disponibili = byteRimasti(in);
        const auto danno = [&in] {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: font with names beyond the end of the data"));
            return false;
        };
        // The names are checked on the bytes themselves, peeked as far as they reach.
        QByteArray dati = in.device()->peek(qMin<qint64>(disponibili, 2 * kByteConteggio));
        const qint64 famiglia = byteStringa(in, dati, 0, disponibili);
        if (famiglia < 0)
            return danno();
        dati = in.device()->peek(qMin<qint64>(disponibili, famiglia + kByteConteggio));
        const qint64 stile = byteStringa(in, dati, famiglia, disponibili);
        if (stile < 0)
            return danno();
        qint64 posizione = famiglia + stile + bloccoFissoCarattere(in);
        dati = in.device()->peek(qMin<qint64>(disponibili, posizione + kByteConteggio));
        if (posizione + kByteConteggio > dati.size())
            return danno();
        const qint64 famiglie = leggiIntero(in, dati.constData() + posizione);
        posizione += kByteConteggio;
        if (famiglie > (disponibili - posizione) / kByteConteggio)
            return danno();
        for (qint64 i = 0; i < famiglie; ++i) {
            dati = in.device()->peek(qMin<qint64>(disponibili, posizione + kByteConteggio));
            const qint64 nome = byteStringa(in, dati, posizione, disponibili);
            if (nome < 0)
                return danno();
            posizione += nome;
        }
    }
    QFont letto;
    in >> letto;
    if (in.status() != QDataStream::Ok)
        return false;
    carattere = letto;
    return true;
}

bool leggiPercorso(QDataStream& in, QPainterPath& percorso)
{
    if (in.status() != QDataStream::Ok)
        return false;
    if (in.device()) {
        const QByteArray testa = in.device()->peek(kByteConteggio);
        if (testa.size() < kByteConteggio) {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: truncated path"));
            return false;
        }
        const qint64 elementi = qint32(leggiIntero(in, testa.constData()));
        if (elementi != 0) {
            const qint64 spazio = byteRimasti(in) - kByteConteggio - kByteCodaPercorso;
            if (elementi < 0 || spazio < 0 || elementi > spazio / kByteElementoPercorso) {
                letturaFlusso::segnalaDanno(
                    in, QStringLiteral("Damaged record: path of %1 elements beyond the end of the data").arg(elementi));
                return false;
            }
            const qint64 lunghezza = kByteConteggio + elementi * kByteElementoPercorso + kByteCodaPercorso;
            const QByteArray dati = in.device()->peek(lunghezza);
            bool valido = dati.size() == lunghezza && sequenzaValida(in, dati, elementi);
            if (valido) {
                const char* coda = dati.constData() + kByteConteggio + elementi * kByteElementoPercorso;
                const qint32 inizio = qint32(leggiIntero(in, coda));
                const qint32 regola = qint32(leggiIntero(in, coda + kByteConteggio));
                valido = inizio >= 0 && inizio < elementi && (regola == Qt::OddEvenFill || regola == Qt::WindingFill);
            }
            if (!valido) {
                letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: invalid path"));
                return false;
            }
        }
    }
    QPainterPath letto;
    in >> letto;
    if (in.status() != QDataStream::Ok)
        return false;
    percorso = letto;
    return true;
}

}
