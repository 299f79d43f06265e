// Small helpers shared by the tests: streams at the document version, golden bytes.
#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QByteArray>
#include <QDataStream>
#include <QLoggingCategory>
#include <QString>

#include <functional>

class QPen;

namespace tavemtest {

// The bytes a writer produces on a QDataStream at the document stream version.
QByteArray writeBytes(const std::function<void(QDataStream&)>& write);

// Runs a reader over `bytes` at the document stream version; returns the stream status
// and, through `consumedAll`, whether the reader stopped exactly at the end.
QDataStream::Status readBytes(const QByteArray& bytes, const std::function<void(QDataStream&)>& read,
                              bool* consumedAll = nullptr);

// Hex dump, 16 bytes a line, for readable failure messages.
QString hexDump(const QByteArray& bytes);

// Turns on debug lines by logging rules (e.g. "tavem.view3d.debug=true") while it
// lives: the program's traces are off by default, and a test may expect one.
class TracceAccese
{
public:
    explicit TracceAccese(const QString& regole) { QLoggingCategory::setFilterRules(regole); }
    ~TracceAccese() { QLoggingCategory::setFilterRules(QString()); }
    TracceAccese(const TracceAccese&) = delete;
    TracceAccese& operator=(const TracceAccese&) = delete;
};

// Path of a file under tests/fixtures.
QString fixturePath(const QString& name);

// The bytes of `penna` with its dash count replaced by `conteggio`.
QByteArray pennaConConteggioTratti(const QPen& penna, quint32 conteggio);
// `record` with the dash count of the pen `penna` it holds made far larger than the
// record, as in a damaged file: Qt's own pen reader would reserve room for them all.
QByteArray conTrattiEnormi(const QByteArray& record, const QPen& penna);

}

#endif // TESTSUPPORT_H
