/*
 * Turns values into bytes and back through QDataStream, with both directions fixed at the same
 * stream version, _DataStream_. The pen helpers rest on that: conTrattiEnormi finds a pen inside a
 * record by searching for its exact bytes, then puts in their place the copy that
 * pennaConConteggioTratti patched. Four bytes replace four, so the record keeps its length and
 * whatever follows the pen stays where it was.
 */
#include "tests/testsupport.h"

#include "core/globaliunit.h"

#include <QBuffer>
#include <QPen>
#include <QtGlobal>

namespace tavemtest {

QByteArray writeBytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    write(out);
    return bytes;
}

QDataStream::Status readBytes(const QByteArray& bytes, const std::function<void(QDataStream&)>& read,
                              bool* consumedAll)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read(in);
    if (consumedAll)
        *consumedAll = in.atEnd();
    return in.status();
}

QString hexDump(const QByteArray& bytes)
{
    QString out;
    for (int i = 0; i < bytes.size(); i += 16)
        out += QString::fromLatin1(bytes.mid(i, 16).toHex(' ')) + QLatin1Char('\n');
    return out;
}

QString fixturePath(const QString& name)
{
    return QStringLiteral(TAVEM_FIXTURES_DIR "/") + name;
}

QByteArray pennaConConteggioTratti(const QPen& penna, quint32 conteggio)
{
    // A pen ends with its dash count, the dashes, the dash offset and the default-width flag.
    constexpr int kByteConteggio = 4;
    constexpr int kByteTratto = 8;
    constexpr int kByteCoda = 8 + 1;
    QByteArray bytes = writeBytes([&](QDataStream& o) { o << penna; });
    // Counted back from the end, so the fields before the dash count need not be known. With two
    // dashes the count starts 9 + 16 + 4 = 29 bytes before the end.
    const qsizetype dove = bytes.size() - kByteCoda - kByteTratto * penna.dashPattern().size() - kByteConteggio;
    bytes.replace(dove, kByteConteggio, writeBytes([&](QDataStream& o) { o << conteggio; }));
    return bytes;
}

QByteArray conTrattiEnormi(const QByteArray& record, const QPen& penna)
{
    constexpr quint32 kConteggioEnorme = 0x7fffffff;
    const QByteArray intera = writeBytes([&](QDataStream& o) { o << penna; });
    const qsizetype dove = record.indexOf(intera);
    if (dove < 0)
        qFatal("conTrattiEnormi: the record does not hold the pen");
    QByteArray danneggiato = record;
    danneggiato.replace(dove, intera.size(), pennaConConteggioTratti(penna, kConteggioEnorme));
    return danneggiato;
}

}
