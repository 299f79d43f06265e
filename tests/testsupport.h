// Small helpers shared by the tests: streams at the document version, golden bytes.
#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include <functional>

namespace tavemtest {

// The bytes a writer produces on a QDataStream at the document stream version.
QByteArray writeBytes(const std::function<void(QDataStream&)>& write);

// Runs a reader over `bytes` at the document stream version; returns the stream status
// and, through `consumedAll`, whether the reader stopped exactly at the end.
QDataStream::Status readBytes(const QByteArray& bytes, const std::function<void(QDataStream&)>& read,
                              bool* consumedAll = nullptr);

// Hex dump, 16 bytes a line, for readable failure messages.
QString hexDump(const QByteArray& bytes);

// Path of a file under tests/fixtures.
QString fixturePath(const QString& name);

}

#endif // TESTSUPPORT_H
