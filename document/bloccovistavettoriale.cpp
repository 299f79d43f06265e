#include "document/bloccovistavettoriale.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QtEndian>

namespace {

// The engine's modes: wireframe, hidden faces, unified faces.
constexpr qint16 kModoFilFerro = 0;
constexpr qint16 kModoFacceNascoste = 1;
constexpr qint16 kModoFacceUnite = 2;
// The block's head: mode (int16), section only (bool), scale (double), two reserved
// single-precision values that the stream writes as doubles.
constexpr int kByteModo = 2;
constexpr int kByteFlag = 1;
constexpr int kByteReale = 8;
constexpr int kByteIntero = 4;
// A face record: 168 bytes of fixed fields, then its contour count.
constexpr int kByteFacciaFissi = 168;
// A contour: vertex count and hole flag, then per vertex x, y, z and a mark.
constexpr int kByteTestaContorno = 8;
constexpr int kByteVertice = 3 * kByteReale + kByteModo;
// A segment record.
constexpr int kByteSegmento = 74;
// Values of the engine at program start.
constexpr double kScalaIniziale = 1.0;
constexpr float kRiservatoIniziale = 0;

// The held result's block; empty until a document brings one.
QByteArray& bloccoTenuto()
{
    static QByteArray blocco;
    return blocco;
}

// Reads a block's bytes while walking its records.
class Lettore
{
public:
    Lettore(QDataStream& in, QByteArray& blocco) : m_in(in), m_blocco(blocco) {}

    bool prendi(qint64 n, const char* cosa)
    {
        QIODevice* device = m_in.device();
        const qint64 rimasti = device ? device->bytesAvailable() : 0;
        if (n < 0 || n > rimasti) {
            letturaFlusso::segnalaDanno(
                m_in, QStringLiteral("Damaged hidden-line view: %1 cut short").arg(QLatin1String(cosa)));
            return false;
        }
        const qsizetype inizio = m_blocco.size();
        m_blocco.resize(inizio + n);
        if (m_in.readRawData(m_blocco.data() + inizio, int(n)) != n) {
            letturaFlusso::segnalaDanno(
                m_in, QStringLiteral("Damaged hidden-line view: %1 cut short").arg(QLatin1String(cosa)));
            return false;
        }
        return true;
    }

    // The last `byte` bytes taken, as a signed integer in the stream's byte order.
    qint64 ultimoIntero(int byte) const
    {
        const char* dati = m_blocco.constData() + m_blocco.size() - byte;
        const bool grande = m_in.byteOrder() == QDataStream::BigEndian;
        if (byte == kByteModo)
            return grande ? qFromBigEndian<qint16>(dati) : qFromLittleEndian<qint16>(dati);
        return grande ? qFromBigEndian<qint32>(dati) : qFromLittleEndian<qint32>(dati);
    }

    bool leggiConteggio(qint64 byteMinimi, qint64& conteggio, const char* cosa)
    {
        if (!prendi(kByteIntero, cosa))
            return false;
        conteggio = ultimoIntero(kByteIntero);
        const qint64 rimasti = m_in.device() ? m_in.device()->bytesAvailable() : 0;
        if (conteggio < 0 || conteggio > rimasti / byteMinimi) {
            letturaFlusso::segnalaDanno(m_in, QStringLiteral("Damaged hidden-line view: %1 %2 announced, %3 bytes left")
                                                  .arg(conteggio)
                                                  .arg(QLatin1String(cosa))
                                                  .arg(rimasti));
            return false;
        }
        return true;
    }

    bool leggiFacce(const char* cosa)
    {
        qint64 facce = 0;
        if (!leggiConteggio(kByteFacciaFissi + kByteIntero, facce, cosa))
            return false;
        for (qint64 f = 0; f < facce; ++f) {
            qint64 contorni = 0;
            if (!prendi(kByteFacciaFissi, "face") || !leggiConteggio(kByteTestaContorno, contorni, "contours"))
                return false;
            for (qint64 c = 0; c < contorni; ++c) {
                if (!prendi(kByteIntero, "contour"))
                    return false;
                const qint64 vertici = ultimoIntero(kByteIntero);
                const qint64 rimasti = m_in.device() ? m_in.device()->bytesAvailable() : 0;
                if (vertici < 0 || vertici > (rimasti - kByteIntero) / kByteVertice) {
                    letturaFlusso::segnalaDanno(m_in, QStringLiteral("Damaged hidden-line view: contour of %1 vertices")
                                                          .arg(vertici));
                    return false;
                }
                if (!prendi(kByteIntero + vertici * kByteVertice, "contour"))
                    return false;
            }
        }
        return true;
    }

    bool leggiSegmenti()
    {
        qint64 segmenti = 0;
        return leggiConteggio(kByteSegmento, segmenti, "segments") && prendi(segmenti * kByteSegmento, "segments");
    }

private:
    QDataStream& m_in;
    QByteArray& m_blocco;
};

QByteArray bloccoVuoto()
{
    QByteArray blocco;
    QBuffer buffer(&blocco);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(_DataStream_);
    out << kModoFilFerro << false << kScalaIniziale << kRiservatoIniziale << kRiservatoIniziale;
    // Wireframe: an empty face list, then an empty segment list.
    out << qint32(0) << qint32(0);
    return blocco;
}

}

namespace bloccoVistaVettoriale {

bool leggi(QDataStream& in, QByteArray& blocco)
{
    blocco.clear();
    if (in.status() != QDataStream::Ok)
        return false;
    Lettore lettore(in, blocco);
    if (!lettore.prendi(kByteModo, "mode"))
        return false;
    const qint64 modo = lettore.ultimoIntero(kByteModo);
    if (!lettore.prendi(kByteFlag, "section flag"))
        return false;
    const bool soloSezione = blocco.at(blocco.size() - 1) != 0;
    if (!lettore.prendi(3 * kByteReale, "scale"))
        return false;
    if (modo == kModoFacceUnite && !lettore.prendi(kByteFlag, "union flag"))
        return false;
    const bool conFacce = modo == kModoFilFerro || modo == kModoFacceNascoste || modo == kModoFacceUnite;
    if (conFacce && !soloSezione && !lettore.leggiFacce("faces"))
        return false;
    if (modo == kModoFilFerro)
        return lettore.leggiSegmenti();
    if (modo == kModoFacceNascoste || modo == kModoFacceUnite)
        return lettore.leggiFacce("section faces");
    return true;
}

void adotta(const QByteArray& blocco)
{
    if (!blocco.isEmpty() && blocco != bloccoVuoto())
        qCWarning(logDocumento)
            << "The document holds a hidden-line view, which this version cannot show: it is kept and "
               "saved again unchanged";
    bloccoTenuto() = blocco;
}

QByteArray bloccoAttuale()
{
    return bloccoTenuto().isEmpty() ? bloccoVuoto() : bloccoTenuto();
}

}

void saveVR(MainWindow*, QDataStream& out)
{
    const QByteArray blocco = bloccoVistaVettoriale::bloccoAttuale();
    if (out.writeRawData(blocco.constData(), int(blocco.size())) != blocco.size())
        out.setStatus(QDataStream::WriteFailed);
}

void LoadVR(QDataStream& in, MainWindow*)
{
    qCDebug(logDocumento) << "inizio LoadVR";
    QByteArray blocco;
    if (bloccoVistaVettoriale::leggi(in, blocco))
        bloccoVistaVettoriale::adotta(blocco);
}
