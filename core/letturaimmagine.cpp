#include "core/letturaimmagine.h"

#include "core/globaliunit.h"
#include "core/letturaflusso.h"

#include <QBitmap>
#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QtEndian>

#include <utility>

namespace letturaImmagine {

namespace {
// The eight bytes every PNG starts with.
const QByteArray kFirmaPng = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
// A chunk: length and type, the data, then its checksum.
constexpr int kByteTestaBlocco = 8;
constexpr int kByteTipoBlocco = 4;
constexpr quint32 kByteCrc = 4;
// The PNG format's own limit on a chunk's length and on a side of the picture.
constexpr quint32 kMassimoPng = 0x7fffffffu;
// The header chunk: width, height, bit depth, colour type, then three method bytes.
constexpr quint32 kByteIhdr = 13;
constexpr int kPosizioneAltezza = 4;
constexpr int kPosizioneProfondita = 8;
constexpr int kPosizioneTipoColore = 9;
constexpr int kBitPerByte = 8;
// Deflate cannot shrink data by more than about 1032 to 1: a picture that announces
// more pixel bits than that many times its compressed data is damaged.
constexpr quint64 kRapportoDeflateMassimo = 1032;
// Bytes a decoded pixel takes at most: 32-bit colour, 64-bit for 16-bit samples.
constexpr int kByteDecodificaPixel = 4;
constexpr int kByteDecodificaPixel16 = 8;
constexpr int kProfondita16 = 16;
constexpr quint64 kByteMegabyte = 1024 * 1024;
// The decoder's memory limit is raised up to this for a picture whose data justifies it.
constexpr quint64 kLimiteDecodificaMegabyte = 4096;

const QByteArray kIhdr = QByteArrayLiteral("IHDR");
const QByteArray kIdat = QByteArrayLiteral("IDAT");
const QByteArray kIend = QByteArrayLiteral("IEND");

// Samples per pixel of the PNG colour types (grey, RGB, palette, grey + alpha, RGBA);
// 0 for a type the format does not have.
int campioniPerPixel(int tipoColore)
{
    switch (tipoColore) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}

bool tipoBloccoValido(const QByteArray& tipo)
{
    for (char c : tipo) {
        const bool lettera = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!lettera)
            return false;
    }
    return true;
}

qint64 byteRimastiImmagine(const QDataStream& in)
{
    return in.device() ? in.device()->bytesAvailable() : 0;
}

// Reads exactly `n` bytes, which the caller has checked the stream still holds.
bool leggiEsatti(QDataStream& in, int n, QByteArray& dati)
{
    dati.resize(n);
    if (in.readRawData(dati.data(), n) != n) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: picture cut short"));
        return false;
    }
    return true;
}

// What the header chunk says and how much compressed picture data follows it.
struct TestaPng {
    quint32 larghezza = 0;
    quint32 altezza = 0;
    int profondita = 0;
    int tipoColore = 0;
    quint64 byteCompressi = 0;
};

// Takes the PNG off the stream chunk by chunk up to its end chunk, into `png`.
bool leggiBlocchi(QDataStream& in, QByteArray& png, TestaPng& testa)
{
    QByteArray firma;
    if (byteRimastiImmagine(in) < kFirmaPng.size() || !leggiEsatti(in, int(kFirmaPng.size()), firma) || firma != kFirmaPng) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: the picture is not a PNG"));
        return false;
    }
    png = firma;
    bool testaLetta = false;
    for (;;) {
        QByteArray intestazione;
        if (byteRimastiImmagine(in) < kByteTestaBlocco || !leggiEsatti(in, kByteTestaBlocco, intestazione)) {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: picture cut short"));
            return false;
        }
        const quint32 lunghezza = qFromBigEndian<quint32>(intestazione.constData());
        const QByteArray tipo = intestazione.mid(kByteTestaBlocco - kByteTipoBlocco);
        if (!tipoBloccoValido(tipo) || lunghezza > kMassimoPng - kByteCrc) {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: invalid chunk in a picture"));
            return false;
        }
        if (qint64(lunghezza) + kByteCrc > byteRimastiImmagine(in)) {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: picture chunk of %1 bytes beyond the end "
                                                           "of the data")
                                                .arg(lunghezza));
            return false;
        }
        QByteArray dati;
        if (!leggiEsatti(in, int(lunghezza + kByteCrc), dati))
            return false;
        if (!testaLetta) {
            if (tipo != kIhdr || lunghezza != kByteIhdr) {
                letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: picture without its header"));
                return false;
            }
            testa.larghezza = qFromBigEndian<quint32>(dati.constData());
            testa.altezza = qFromBigEndian<quint32>(dati.constData() + kPosizioneAltezza);
            testa.profondita = quint8(dati.at(kPosizioneProfondita));
            testa.tipoColore = quint8(dati.at(kPosizioneTipoColore));
            testaLetta = true;
        }
        if (tipo == kIdat)
            testa.byteCompressi += lunghezza;
        png += intestazione;
        png += dati;
        if (tipo == kIend)
            return true;
    }
}

// Raises the decoder's memory limit for one picture and puts it back afterwards.
class LimiteDecodifica
{
public:
    explicit LimiteDecodifica(int megabyte)
        : m_precedente(QImageReader::allocationLimit())
    {
        if (m_precedente != 0 && megabyte > m_precedente)
            QImageReader::setAllocationLimit(megabyte);
    }
    ~LimiteDecodifica() { QImageReader::setAllocationLimit(m_precedente); }
    LimiteDecodifica(const LimiteDecodifica&) = delete;
    LimiteDecodifica& operator=(const LimiteDecodifica&) = delete;

private:
    int m_precedente;
};

// The marker before a picture: false on damage, `nulla` for a null picture.
bool leggiMarcatore(QDataStream& in, bool& nulla)
{
    if (in.status() != QDataStream::Ok)
        return false;
    qint32 marcatore = 0;
    in >> marcatore;
    if (in.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: picture cut short"));
        return false;
    }
    nulla = marcatore == 0;
    return true;
}
}

bool saltaPixmap(QDataStream& in)
{
    bool nulla = false;
    if (!leggiMarcatore(in, nulla))
        return false;
    QByteArray png;
    TestaPng testa;
    return nulla || leggiBlocchi(in, png, testa);
}

bool leggiPixmap(QDataStream& in, QPixmap& pixmap)
{
    bool nulla = false;
    if (!leggiMarcatore(in, nulla))
        return false;
    if (nulla) {
        pixmap = QPixmap();
        return true;
    }

    QByteArray png;
    TestaPng testa;
    if (!leggiBlocchi(in, png, testa))
        return false;
    const int campioni = campioniPerPixel(testa.tipoColore);
    const quint64 bitPixel = quint64(campioni) * quint64(testa.profondita);
    if (testa.larghezza == 0 || testa.altezza == 0 || testa.larghezza > kMassimoPng || testa.altezza > kMassimoPng
        || bitPixel == 0) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: picture of invalid size or colour type"));
        return false;
    }
    const quint64 pixel = quint64(testa.larghezza) * quint64(testa.altezza);
    const quint64 pixelPossibili = kRapportoDeflateMassimo * testa.byteCompressi * kBitPerByte / bitPixel;
    if (pixel > pixelPossibili) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: picture of %1 x %2 pixels in %3 bytes of data")
                                            .arg(testa.larghezza)
                                            .arg(testa.altezza)
                                            .arg(testa.byteCompressi));
        return false;
    }
    const quint64 byteDecodificati =
        pixel * (testa.profondita == kProfondita16 ? kByteDecodificaPixel16 : kByteDecodificaPixel);
    const quint64 megabyte = (byteDecodificati + kByteMegabyte - 1) / kByteMegabyte;
    if (megabyte > kLimiteDecodificaMegabyte) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Picture of %1 x %2 pixels too large to be opened")
                                            .arg(testa.larghezza)
                                            .arg(testa.altezza));
        return false;
    }

    QBuffer buffer(&png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lettore(&buffer, "png");
    QImage immagine;
    {
        const LimiteDecodifica limite{int(megabyte)};
        immagine = lettore.read();
    }
    if (immagine.isNull()) {
        letturaFlusso::segnalaDanno(
            in, QStringLiteral("Damaged record: the picture cannot be decoded (%1)").arg(lettore.errorString()));
        return false;
    }
    // As Qt's own reader: a one-bit picture comes back as a bitmap.
    if (immagine.depth() == 1)
        pixmap = QBitmap::fromImage(std::move(immagine));
    else
        pixmap = QPixmap::fromImage(std::move(immagine));
    return true;
}

}
