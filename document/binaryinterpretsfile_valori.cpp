// The value encodings of the old format: big-endian numbers, one-byte flags, strings
// with a length byte and the (v, h) point. Every reader first asks whether the bytes it
// needs are there, so a short file stops with a message instead of reading garbage.
#include "document/binaryinterpretsfile.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace {

constexpr int kPrefisso12 = 12;
constexpr int kPrefisso31 = 31;
constexpr int kPrefisso36 = 36;
// A colour component of 16 bits to 8.
constexpr int kDivisoreColore = 257;

// The bytes up to the first NUL.
QByteArray finoAlNul(const QByteArray& byte)
{
    const int nul = byte.indexOf('\0');
    return nul < 0 ? byte : byte.left(nul);
}

} // namespace

QString BinaryInterpretsFile::messaggioTroncato(qint64 servono) const
{
    return tr("Il file è danneggiato o incompleto: la sezione \"%1\" si interrompe al byte %2 "
              "(servono %3 byte, ne restano %4).")
        .arg(m_section)
        .arg(m_device->pos())
        .arg(servono)
        .arg(bytesLeft());
}

qint64 BinaryInterpretsFile::bytesLeft() const
{
    return qMax<qint64>(0, m_dimensione - m_device->pos());
}

void BinaryInterpretsFile::setSection(const QString& section)
{
    m_section = section;
}

void BinaryInterpretsFile::checkCount(qint64 count, qint64 minBytesEach)
{
    if (count <= 0 || minBytesEach <= 0)
        return;
    // Compared by division: count times the size could overflow.
    if (count > bytesLeft() / minBytesEach)
        throw ErroreVecchioFormato(tr("Il file è danneggiato: la sezione \"%1\" annuncia %2 voci al byte %3, "
                                      "più di quante ne possano stare nei %4 byte che restano.")
                                       .arg(m_section)
                                       .arg(count)
                                       .arg(m_device->pos())
                                       .arg(bytesLeft()));
}

void BinaryInterpretsFile::skipBytes(qint64 n)
{
    if (n < 0 || n > bytesLeft())
        throw ErroreVecchioFormato(messaggioTroncato(n));
    if (n > 0 && !m_device->seek(m_device->pos() + n))
        throw ErroreVecchioFormato(messaggioTroncato(n));
}

void BinaryInterpretsFile::leggiEsatti(char* buffer, qint64 n)
{
    if (bytesLeft() < n || m_device->read(buffer, n) != n)
        throw ErroreVecchioFormato(messaggioTroncato(n));
}

QByteArray BinaryInterpretsFile::leggiByte(qint64 n)
{
    // Asked before allocating: a hostile length must not cost memory.
    if (n < 0 || bytesLeft() < n)
        throw ErroreVecchioFormato(messaggioTroncato(n));
    QByteArray byte(n, Qt::Uninitialized);
    leggiEsatti(byte.data(), n);
    return byte;
}

#define TAVEM_LEGGI(buffer) leggiEsatti(buffer, sizeof(buffer))

double BinaryInterpretsFile::readDouble()
{
    char byte[8];
    TAVEM_LEGGI(byte);
    const quint64 bit = qFromBigEndian<quint64>(byte);
    double valore;
    std::memcpy(&valore, &bit, sizeof valore);
    return valore;
}

float BinaryInterpretsFile::readFloat()
{
    char byte[4];
    TAVEM_LEGGI(byte);
    const quint32 bit = qFromBigEndian<quint32>(byte);
    float valore;
    std::memcpy(&valore, &bit, sizeof valore);
    return valore;
}

qint32 BinaryInterpretsFile::readInt32()
{
    char byte[4];
    TAVEM_LEGGI(byte);
    return qFromBigEndian<qint32>(byte);
}

qint16 BinaryInterpretsFile::readInt16()
{
    char byte[2];
    TAVEM_LEGGI(byte);
    return qFromBigEndian<qint16>(byte);
}

quint8 BinaryInterpretsFile::readByte()
{
    char byte[1];
    TAVEM_LEGGI(byte);
    return static_cast<quint8>(byte[0]);
}

#undef TAVEM_LEGGI

bool BinaryInterpretsFile::readCharFlag()
{
    return readByte() != '0';
}

bool BinaryInterpretsFile::readByteFlag()
{
    return readByte() != 0;
}

QString BinaryInterpretsFile::readPrefixedString()
{
    const int lunghezza = readByte();
    if (lunghezza == 0)
        return QString();
    return QString::fromLatin1(finoAlNul(leggiByte(lunghezza)));
}

namespace {

// A fixed-width string: a length byte, then the rest of the width; the text stops at the
// first NUL and at the length the byte gives.
QString stringaFissa(const QByteArray& campo, bool utf8)
{
    const int lunghezza = static_cast<quint8>(campo.at(0));
    const QByteArray testo = finoAlNul(campo.mid(1));
    const QString stringa = utf8 ? QString::fromUtf8(testo) : QString::fromLatin1(testo);
    return stringa.left(lunghezza);
}

} // namespace

QString BinaryInterpretsFile::readString12()
{
    return stringaFissa(leggiByte(kPrefisso12), true);
}

QString BinaryInterpretsFile::readString36()
{
    return stringaFissa(leggiByte(kPrefisso36), true);
}

QString BinaryInterpretsFile::readString31()
{
    return stringaFissa(leggiByte(kPrefisso31), false);
}

QPointF BinaryInterpretsFile::readPoint()
{
    const double v = readDouble();
    const double h = readDouble();
    return QPointF(h, -v);
}

QColor BinaryInterpretsFile::readColour()
{
    const int rosso = static_cast<quint16>(readInt16()) / kDivisoreColore;
    const int verde = static_cast<quint16>(readInt16()) / kDivisoreColore;
    const int blu = static_cast<quint16>(readInt16()) / kDivisoreColore;
    return QColor(rosso, verde, blu);
}
