// Runs the test class named by the first argument, with the viewer's application name
// and the standard paths in test mode.
#include "runner.h"

#include "interazione.h"

#include <QApplication>
#include <QMap>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <memory>

namespace nubilotest {

static QMap<QString, std::function<QObject *()>> &registro()
{
    static QMap<QString, std::function<QObject *()>> classi;
    return classi;
}

void registra(const char *nome, std::function<QObject *()> fabbrica)
{
    registro().insert(QString::fromLatin1(nome), std::move(fabbrica));
}

} // namespace nubilotest

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Norvelle_Clouds"));
    QStandardPaths::setTestModeEnabled(true);
    // No test may wait for a person: an unexpected question fails loudly instead.
    nubilo::interazione().esegui = [](QDialog &) {
        qWarning("a dialog was opened without an answer prepared");
        return 0;
    };
    nubilo::interazione().avviso = [](const QString &testo) { qWarning("unexpected message: %s", qPrintable(testo)); };
    if (argc < 2 || !nubilotest::registro().contains(QString::fromLatin1(argv[1]))) {
        std::fprintf(stderr, "usage: %s <class> [QTest options]; classes:\n", argv[0]);
        for (const QString &nome : nubilotest::registro().keys())
            std::fprintf(stderr, "  %s\n", qPrintable(nome));
        return 2;
    }
    std::unique_ptr<QObject> prova(nubilotest::registro().value(QString::fromLatin1(argv[1]))());
    QStringList argomenti = app.arguments();
    argomenti.removeAt(1);
    return QTest::qExec(prova.get(), argomenti);
}
