// Reader of LAS point files, versions 1.0 to 1.4, point record formats 0 to 10.
//
// The file is read front to back in large blocks and each point is decoded from the
// block: a file of ten million points is read in a second or two. Compressed files
// (LAZ) are recognised and refused with their reason, as are damaged headers and
// counts the file cannot hold. What went wrong is kept as a short text (`errore`)
// that the import places beside the file's path in its message.
#ifndef LETTORELAS_H
#define LETTORELAS_H

#include <QFile>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

#include <cstring>
#include <vector>

// The fields of the public header block that a point reader needs.
struct IntestazioneLas {
    quint8 versioneMaggiore = 0;
    quint8 versioneMinore = 0;
    quint16 dimensioneIntestazione = 0;
    quint32 inizioPunti = 0;       // offset of the first point record
    quint32 numeroVlr = 0;         // variable-length records after the header
    quint8 formatoPunti = 0;       // 0 to 10
    quint16 lunghezzaRecord = 0;   // bytes of one point record, extra bytes included
    quint64 numeroPunti = 0;       // the 64-bit count of 1.4 when the legacy one is 0
    double scala[3] = {1, 1, 1};   // x, y, z
    double offset[3] = {0, 0, 0};
    double minimo[3] = {0, 0, 0};  // the header's bounds, in the file's unit
    double massimo[3] = {0, 0, 0};
};

// One point: coordinates scaled and offset, colour channels as stored (0 when the
// format carries none).
struct PuntoLas {
    double x = 0, y = 0, z = 0;
    quint16 rosso = 0, verde = 0, blu = 0;
};

class LettoreLas
{
public:
    // Points above this count are refused: the program indexes points with signed
    // 32-bit integers.
    static constexpr quint64 kMassimoPunti = 2147483647u;
    // Record ID of the variable-length record that marks a compressed file.
    static constexpr quint16 kVlrCompressione = 22204;

    LettoreLas() = default;
    ~LettoreLas();
    LettoreLas(const LettoreLas&) = delete;
    LettoreLas& operator=(const LettoreLas&) = delete;

    // Opens the file and checks its header; on failure `errore` says why and the
    // reader stays closed. A reader already open is closed first.
    bool apri(const QString& percorso);
    void chiudi();
    bool aperto() const { return m_file.isOpen(); }

    // Why the last `apri`, `leggiPunto` or `posiziona` failed (empty when none did).
    const QString& errore() const { return m_errore; }
    // The import's message for a file that cannot be read, with the reason beside the
    // path: "Errore nell'aprire il file LAS:<path> (<reason>)".
    static QString messaggioErrore(const QString& percorso, const QString& motivo);

    const IntestazioneLas& intestazione() const { return m_intestazione; }
    quint64 numeroPunti() const { return m_intestazione.numeroPunti; }
    bool haColori() const { return m_offsetColore >= 0; }
    // Index of the point the next `leggiPunto` gives.
    quint64 prossimoPunto() const { return m_prossimo; }

    // The next point in file order; false after the last one or when the file ends
    // before its count (then `errore` is set).
    bool leggiPunto(PuntoLas& punto)
    {
        if (m_posizioneBlocco >= m_fineBlocco && !riempiBlocco())
            return false;
        decodifica(m_blocco.data() + m_posizioneBlocco, punto);
        m_posizioneBlocco += m_intestazione.lunghezzaRecord;
        ++m_prossimo;
        return true;
    }

    // Makes `indice` the next point to read; 0 goes back to the first point.
    bool posiziona(quint64 indice);
    bool riavvolgi() { return posiziona(0); }

private:
    bool fallisce(const QString& motivo);
    bool leggiIntestazione();
    bool cercaCompressione();
    bool riempiBlocco();

    void decodifica(const char* record, PuntoLas& punto) const
    {
        qint32 xyz[3];
        std::memcpy(xyz, record, sizeof xyz);
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
        for (qint32& v : xyz)
            v = qFromLittleEndian(v);
#endif
        punto.x = xyz[0] * m_intestazione.scala[0] + m_intestazione.offset[0];
        punto.y = xyz[1] * m_intestazione.scala[1] + m_intestazione.offset[1];
        punto.z = xyz[2] * m_intestazione.scala[2] + m_intestazione.offset[2];
        if (m_offsetColore >= 0) {
            quint16 rgb[3];
            std::memcpy(rgb, record + m_offsetColore, sizeof rgb);
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
            for (quint16& c : rgb)
                c = qFromLittleEndian(c);
#endif
            punto.rosso = rgb[0];
            punto.verde = rgb[1];
            punto.blu = rgb[2];
        }
    }

    QFile m_file;
    QString m_percorso;
    QString m_errore;
    IntestazioneLas m_intestazione;
    int m_offsetColore = -1;        // where red starts in a record, -1 without colours
    std::vector<char> m_blocco;     // whole records only
    size_t m_posizioneBlocco = 0;
    size_t m_fineBlocco = 0;
    quint64 m_prossimo = 0;         // index of the next point to decode
    quint64 m_caricati = 0;         // points read from the file so far (up to the block's end)
};

#endif // LETTORELAS_H
