// The window's handlers as its headers declare them, and the connections that bind them
// to the form: a handler named on_<object>_<signal> serves that signal of that control.
#ifndef COLLEGAMENTIPROVA_H
#define COLLEGAMENTIPROVA_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QRegularExpression>
#include <QString>

namespace tavemtest {

// Every handler declared in app/mainwindow*.h, with how many arguments it takes.
inline QHash<QByteArray, int> gestoriDichiarati()
{
    QHash<QByteArray, int> gestori;
    const QDir app(QStringLiteral(TAVEM_FIXTURES_DIR "/../../app"));
    static const QRegularExpression dichiarazione(QStringLiteral(R"(\bvoid (on_\w+)\(([^)]*)\);)"));
    for (const QString& nome : app.entryList({QStringLiteral("mainwindow*.h")}, QDir::Files)) {
        QFile file(app.filePath(nome));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString testo = QString::fromUtf8(file.readAll());
        for (auto it = dichiarazione.globalMatch(testo); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString argomenti = m.captured(2).trimmed();
            gestori.insert(m.captured(1).toLatin1(), argomenti.isEmpty() ? 0 : int(argomenti.count(QLatin1Char(',')) + 1));
        }
    }
    return gestori;
}

// The signal of `mittente` named `nome` that passes at least `argomenti` arguments: the
// fullest one, since the clones Qt makes for default arguments are the same signal.
inline QMetaMethod segnaleDi(const QObject* mittente, const QByteArray& nome, int argomenti)
{
    QMetaMethod scelto;
    const QMetaObject* meta = mittente->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == nome && m.parameterCount() >= argomenti
            && (!scelto.isValid() || m.parameterCount() > scelto.parameterCount()))
            scelto = m;
    }
    return scelto;
}

// How many connections run from `segnale` of `mittente` into `ricevente`, counted by
// cutting them all: the receiver must be one made for the count alone.
inline int tagliaCollegamenti(QObject* mittente, const QMetaMethod& segnale, QObject* ricevente)
{
    // QObject::receivers is protected; its address taken through a subclass is not.
    struct Ricevitori : QObject {
        using QObject::receivers;
    };
    int (QObject::*ricevitori)(const char*) const = &Ricevitori::receivers;
    const QByteArray firma = QByteArray::number(QSIGNAL_CODE) + segnale.methodSignature();
    const int prima = (mittente->*ricevitori)(firma.constData());
    QObject::disconnect(mittente, segnale, ricevente, QMetaMethod());
    return prima - (mittente->*ricevitori)(firma.constData());
}

// The connections from the signal that handler `gestore` serves into `finestra`, cut as
// tagliaCollegamenti does; -1 when no control of `finestra` has that name and signal.
inline int collegamentiDelGestore(QObject* finestra, const QByteArray& gestore, int argomenti)
{
    // Signal names hold no underscore: the object's name is what lies between on_ and the last.
    const int ultimo = gestore.lastIndexOf('_');
    const QString nomeOggetto = QString::fromLatin1(gestore.mid(3, ultimo - 3));
    QObject* oggetto = nullptr;
    // The first of two namesakes, as a binding by name takes it.
    for (QObject* figlio : finestra->findChildren<QObject*>()) {
        if (figlio->objectName() == nomeOggetto) {
            oggetto = figlio;
            break;
        }
    }
    const QMetaMethod segnale = oggetto ? segnaleDi(oggetto, gestore.mid(ultimo + 1), argomenti) : QMetaMethod();
    return segnale.isValid() ? tagliaCollegamenti(oggetto, segnale, finestra) : -1;
}

} // namespace tavemtest

#endif // COLLEGAMENTIPROVA_H
