#include "platform/las/lettorelas.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The public header block: where each field lies and how long the block is at least in
// each version.
constexpr char kFirma[4] = {'L', 'A', 'S', 'F'};
constexpr qint64 kPosVersione = 24;
constexpr qint64 kPosDimensione = 94;
constexpr qint64 kPosInizioPunti = 96;
constexpr qint64 kPosNumeroVlr = 100;
constexpr qint64 kPosFormato = 104;
constexpr qint64 kPosLunghezzaRecord = 105;
constexpr qint64 kPosNumeroLegacy = 107;
constexpr qint64 kPosScala = 131;        // then offset, then max x, min x, max y, ...
constexpr qint64 kPosNumero64 = 247;     // 1.4 only
constexpr int kIntestazione10 = 227;     // 1.0 to 1.2
constexpr int kIntestazione13 = 235;     // 1.3 adds the waveform start
constexpr int kIntestazione14 = 375;     // 1.4 adds extended records and 64-bit counts

// A variable-length record's own header: reserved, user ID, record ID, length after
// the header, description.
constexpr int kIntestazioneVlr = 54;
constexpr int kPosIdVlr = 18;
constexpr int kPosLunghezzaVlr = 20;

// The format ID's top bit marks compressed points.
constexpr quint8 kBitCompressione = 0x80;

// The standard record of each point format (bytes) and where its red channel lies
// (-1: no colours). Anything past the standard record is extra bytes, skipped.
struct FormatoPunti {
    int lunghezza;
    int offsetColore;
};
constexpr FormatoPunti kFormati[] = {
    {20, -1}, {28, -1}, {26, 20}, {34, 28}, {57, -1}, {63, 28},
    {30, -1}, {36, 30}, {38, 30}, {59, -1}, {67, 30},
};
constexpr int kNumeroFormati = int(sizeof kFormati / sizeof kFormati[0]);

// Points decoded per block: about 4 MiB of the largest records.
constexpr size_t kByteBlocco = size_t(4) << 20;

template <typename T>
T valore(const char* dati)
{
    T v;
    std::memcpy(&v, dati, sizeof v);
    return qFromLittleEndian(v);
}

struct TestiLas {
    Q_DECLARE_TR_FUNCTIONS(LettoreLas)
};

} // namespace

LettoreLas::~LettoreLas() = default;

QString LettoreLas::messaggioErrore(const QString& percorso, const QString& motivo)
{
    const QString dove = motivo.isEmpty() ? percorso : QStringLiteral("%1 (%2)").arg(percorso, motivo);
    return QCoreApplication::translate("Ogre3DWin", "Errore nell'aprire il file LAS:%1").arg(dove);
}

bool LettoreLas::fallisce(const QString& motivo)
{
    m_errore = motivo;
    m_file.close();
    m_blocco.clear();
    m_blocco.shrink_to_fit();
    m_posizioneBlocco = m_fineBlocco = 0;
    return false;
}

void LettoreLas::chiudi()
{
    m_file.close();
    m_blocco.clear();
    m_blocco.shrink_to_fit();
    m_posizioneBlocco = m_fineBlocco = 0;
    m_prossimo = m_caricati = 0;
}

bool LettoreLas::apri(const QString& percorso)
{
    chiudi();
    m_errore.clear();
    m_intestazione = IntestazioneLas();
    m_offsetColore = -1;
    m_percorso = percorso;
    m_file.setFileName(percorso);
    // Unbuffered: the blocks are large and go straight into our buffer.
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fallisce(m_file.errorString());
    if (!leggiIntestazione())
        return false;
    return posiziona(0);
}

bool LettoreLas::leggiIntestazione()
{
    const qint64 dimensioneFile = m_file.size();
    QByteArray dati = m_file.read(kIntestazione14);
    if (dati.size() < 4 || std::memcmp(dati.constData(), kFirma, 4) != 0)
        return fallisce(TestiLas::tr("firma \"LASF\" mancante: non è un file LAS"));
    if (dati.size() < kIntestazione10)
        return fallisce(TestiLas::tr("intestazione incompleta"));
    const char* d = dati.constData();
    IntestazioneLas& h = m_intestazione;
    h.versioneMaggiore = quint8(d[kPosVersione]);
    h.versioneMinore = quint8(d[kPosVersione + 1]);
    if (h.versioneMaggiore != 1 || h.versioneMinore > 4)
        return fallisce(TestiLas::tr("versione %1.%2 non supportata").arg(h.versioneMaggiore).arg(h.versioneMinore));
    const int minima = h.versioneMinore >= 4 ? kIntestazione14
                       : h.versioneMinore == 3 ? kIntestazione13 : kIntestazione10;
    h.dimensioneIntestazione = valore<quint16>(d + kPosDimensione);
    if (dati.size() < minima || h.dimensioneIntestazione < minima || dimensioneFile < h.dimensioneIntestazione)
        return fallisce(TestiLas::tr("intestazione incompleta"));
    h.inizioPunti = valore<quint32>(d + kPosInizioPunti);
    h.numeroVlr = valore<quint32>(d + kPosNumeroVlr);
    const quint8 formato = quint8(d[kPosFormato]);
    h.lunghezzaRecord = valore<quint16>(d + kPosLunghezzaRecord);
    for (int i = 0; i < 3; ++i) {
        h.scala[i] = valore<double>(d + kPosScala + 8 * i);
        h.offset[i] = valore<double>(d + kPosScala + 24 + 8 * i);
        h.massimo[i] = valore<double>(d + kPosScala + 48 + 16 * i);
        h.minimo[i] = valore<double>(d + kPosScala + 56 + 16 * i);
    }
    h.numeroPunti = valore<quint32>(d + kPosNumeroLegacy);
    if (h.numeroPunti == 0 && h.versioneMinore >= 4)
        h.numeroPunti = valore<quint64>(d + kPosNumero64);

    // A compressed file's points take less room than their count says: it is told
    // apart before the counts are weighed against the file's size.
    if (formato & kBitCompressione)
        return fallisce(TestiLas::tr("file LAZ compresso, non supportato"));
    if (!cercaCompressione())
        return false;
    if (formato >= kNumeroFormati)
        return fallisce(TestiLas::tr("formato dei punti %1 sconosciuto").arg(formato));
    h.formatoPunti = formato;
    const FormatoPunti& f = kFormati[formato];
    if (h.lunghezzaRecord < f.lunghezza)
        return fallisce(TestiLas::tr("record di %1 byte, troppo corto per il formato %2").arg(h.lunghezzaRecord).arg(formato));
    m_offsetColore = f.offsetColore;
    if (h.inizioPunti < h.dimensioneIntestazione)
        return fallisce(TestiLas::tr("intestazione incompleta"));
    if (h.numeroPunti > kMassimoPunti)
        return fallisce(TestiLas::tr("%L1 punti: troppi (al massimo %L2)").arg(h.numeroPunti).arg(kMassimoPunti));
    const quint64 disponibili = dimensioneFile > qint64(h.inizioPunti)
                                    ? quint64(dimensioneFile - h.inizioPunti) / h.lunghezzaRecord : 0;
    if (h.numeroPunti > disponibili)
        return fallisce(TestiLas::tr("il file annuncia %L1 punti ma ne contiene %L2").arg(h.numeroPunti).arg(disponibili));
    return true;
}

// Compressed files may keep a plain format ID and announce themselves only by their
// record among the variable-length ones.
bool LettoreLas::cercaCompressione()
{
    qint64 posizione = m_intestazione.dimensioneIntestazione;
    for (quint32 i = 0; i < m_intestazione.numeroVlr; ++i) {
        if (posizione + kIntestazioneVlr > qint64(m_intestazione.inizioPunti) || !m_file.seek(posizione))
            break;
        const QByteArray vlr = m_file.read(kIntestazioneVlr);
        if (vlr.size() < kIntestazioneVlr)
            break;
        if (valore<quint16>(vlr.constData() + kPosIdVlr) == kVlrCompressione)
            return fallisce(TestiLas::tr("file LAZ compresso, non supportato"));
        posizione += kIntestazioneVlr + valore<quint16>(vlr.constData() + kPosLunghezzaVlr);
    }
    return true;
}

bool LettoreLas::posiziona(quint64 indice)
{
    if (!m_file.isOpen())
        return false;
    indice = std::min(indice, m_intestazione.numeroPunti);
    const qint64 posizione = qint64(m_intestazione.inizioPunti) + qint64(indice) * m_intestazione.lunghezzaRecord;
    if (!m_file.seek(posizione))
        return fallisce(m_file.errorString());
    m_posizioneBlocco = m_fineBlocco = 0;
    m_prossimo = m_caricati = indice;
    return true;
}

bool LettoreLas::riempiBlocco()
{
    if (!m_file.isOpen() || m_caricati >= m_intestazione.numeroPunti)
        return false;
    const size_t record = m_intestazione.lunghezzaRecord;
    const quint64 perBlocco = std::max<quint64>(1, kByteBlocco / record);
    const quint64 punti = std::min(perBlocco, m_intestazione.numeroPunti - m_caricati);
    const size_t byte = size_t(punti) * record;
    if (m_blocco.size() < byte)
        m_blocco.resize(std::min(size_t(perBlocco) * record, size_t(m_intestazione.numeroPunti) * record));
    qint64 letti = 0;
    while (letti < qint64(byte)) {
        const qint64 n = m_file.read(m_blocco.data() + letti, qint64(byte) - letti);
        if (n <= 0)
            break;
        letti += n;
    }
    if (letti < qint64(byte))
        return fallisce(TestiLas::tr("il file finisce prima dei suoi punti"));
    m_posizioneBlocco = 0;
    m_fineBlocco = byte;
    m_caricati += punti;
    return true;
}
