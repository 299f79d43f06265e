// Writes files of the old document format byte by byte, big-endian, independently of
// the reader: the tests build every fixture they read with it, since no sample file of
// this format exists.
#ifndef COSTRUTTOREVECCHIOFORMATO_H
#define COSTRUTTOREVECCHIOFORMATO_H

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace tavemtest {

class CostruttoreVecchioFormato
{
public:
    CostruttoreVecchioFormato& int16(qint16 valore) { return grande<qint16>(valore); }
    CostruttoreVecchioFormato& int32(qint32 valore) { return grande<qint32>(valore); }
    CostruttoreVecchioFormato& reale32(float valore)
    {
        quint32 bit;
        std::memcpy(&bit, &valore, sizeof bit);
        return grande<quint32>(bit);
    }
    CostruttoreVecchioFormato& reale(double valore)
    {
        quint64 bit;
        std::memcpy(&bit, &valore, sizeof bit);
        return grande<quint64>(bit);
    }
    CostruttoreVecchioFormato& byte(quint8 valore)
    {
        m_dati.append(static_cast<char>(valore));
        return *this;
    }
    // '0' false, '1' true.
    CostruttoreVecchioFormato& carattere(bool valore) { return byte(valore ? '1' : '0'); }
    CostruttoreVecchioFormato& flag(bool valore) { return byte(valore ? 1 : 0); }
    // A point as stored: vertical first, then horizontal.
    CostruttoreVecchioFormato& punto(double v, double h) { return reale(v).reale(h); }
    // A colour of three 16-bit components.
    CostruttoreVecchioFormato& colore(quint16 r, quint16 g, quint16 b)
    {
        return int16(static_cast<qint16>(r)).int16(static_cast<qint16>(g)).int16(static_cast<qint16>(b));
    }
    // A length byte and exactly that many Latin-1 bytes.
    CostruttoreVecchioFormato& prefissata(const QByteArray& testo)
    {
        byte(static_cast<quint8>(testo.size()));
        m_dati.append(testo);
        return *this;
    }
    // A fixed-width string: the length byte, the text, NULs to the width.
    CostruttoreVecchioFormato& fissa(int larghezza, const QByteArray& testo, int lunghezzaDichiarata = -1)
    {
        byte(static_cast<quint8>(lunghezzaDichiarata < 0 ? testo.size() : lunghezzaDichiarata));
        QByteArray campo = testo.left(larghezza - 1);
        campo.append(QByteArray(larghezza - 1 - campo.size(), '\0'));
        m_dati.append(campo);
        return *this;
    }
    CostruttoreVecchioFormato& fissa12(const QByteArray& testo) { return fissa(12, testo); }
    CostruttoreVecchioFormato& fissa31(const QByteArray& testo) { return fissa(31, testo); }
    CostruttoreVecchioFormato& fissa36(const QByteArray& testo) { return fissa(36, testo); }
    // Bytes the reader skips; filled with a value that would show if read as data.
    CostruttoreVecchioFormato& salta(int n, char riempimento = '\x55')
    {
        m_dati.append(QByteArray(n, riempimento));
        return *this;
    }
    CostruttoreVecchioFormato& interi16(int n, qint16 valore = 0)
    {
        for (int i = 0; i < n; ++i)
            int16(valore);
        return *this;
    }
    CostruttoreVecchioFormato& interi32(int n, qint32 valore = 0)
    {
        for (int i = 0; i < n; ++i)
            int32(valore);
        return *this;
    }
    CostruttoreVecchioFormato& reali(int n, double valore = 0)
    {
        for (int i = 0; i < n; ++i)
            reale(valore);
        return *this;
    }
    CostruttoreVecchioFormato& reali32(int n, float valore = 0)
    {
        for (int i = 0; i < n; ++i)
            reale32(valore);
        return *this;
    }
    CostruttoreVecchioFormato& accoda(const QByteArray& altri)
    {
        m_dati.append(altri);
        return *this;
    }

    const QByteArray& dati() const { return m_dati; }
    int dimensione() const { return m_dati.size(); }

private:
    template <typename T>
    CostruttoreVecchioFormato& grande(T valore)
    {
        char byte[sizeof(T)];
        qToBigEndian(valore, byte);
        m_dati.append(byte, sizeof(T));
        return *this;
    }

    QByteArray m_dati;
};

} // namespace tavemtest

#endif // COSTRUTTOREVECCHIOFORMATO_H
