#include "tests/testsupport.h"

#include "core/globaliunit.h"

#include <QBuffer>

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

}
