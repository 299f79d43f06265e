#include "tests/testrunner.h"

#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/prompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtDebug>

#include <cstdio>
#include <memory>

#ifdef TAVEM_DRIVER_GL
#include <dlfcn.h>
#endif

namespace tavemtest {
// Answers for a test that installed no prompter of its own: a box that no one can
// close would stop the test, so messages are only logged and questions declined.
class PrompterSilenzioso : public Prompter
{
public:
    void alert(const QString& message) override { qWarning().noquote() << "alert:" << message; }
    void alertWithDetail(const QString& text, const QString& informativeText) override
    {
        qWarning().noquote() << "alert:" << text << informativeText;
    }
    void information(QWidget*, const QString& title, const QString& text) override
    {
        qWarning().noquote() << "information:" << title << text;
    }
    bool question(const QString& text, const QString&) override
    {
        qWarning().noquote() << "question declined:" << text;
        return false;
    }
    bool questionYesDefault(const QString& text, const QString&) override
    {
        qWarning().noquote() << "question declined:" << text;
        return false;
    }
    SaveChoice askSaveChanges(const QString& text, const QString&) override
    {
        qWarning().noquote() << "save question cancelled:" << text;
        return SaveChoice::Cancel;
    }
    bool askSave(const QString& text, const QString&) override
    {
        qWarning().noquote() << "save reminder cancelled:" << text;
        return false;
    }
    bool confirm(const QString& text, const QString& informativeText) override
    {
        qWarning().noquote() << "confirmation cancelled:" << text << informativeText;
        return false;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString saveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString existingDirectory(const QString&, const QString&) override { return QString(); }
    QString saveFileNameFormats(QWidget*, const QString&, const QString&, const QStringList&, QString&,
                                const QString&) override
    {
        return QString();
    }
    void aboutQt(QWidget*) override { qWarning() << "about Qt box not shown"; }
    QColor chooseColor(const QColor&, QWidget*) override
    {
        qWarning() << "colour chooser cancelled";
        return QColor();
    }
    std::optional<QFont> chooseFont(const QFont&, QWidget*, const QString&) override
    {
        qWarning() << "font chooser cancelled";
        return std::nullopt;
    }
};

static QMap<QByteArray, Factory>& registry()
{
    static QMap<QByteArray, Factory> tests;
    return tests;
}

int registerTest(const char* name, Factory make)
{
    registry().insert(name, std::move(make));
    return registry().size();
}
}

// Usage: test_<area> [ClassName [Qt Test options...]]
// Without a class name every registered class runs in turn.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test process gets folders of its own for settings and for the program
    // folder, so classes running side by side never read each other's files.
    // A second program that a test starts beside itself is the same user as the test:
    // it keeps the test's folders, named by this variable.
    const QString condivisa = qEnvironmentVariable(tavemtest::kVariabileCasaCondivisa);
    QTemporaryDir propria;
    if (condivisa.isEmpty() && !propria.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder for the test\n");
        return 2;
    }
    const QDir casa(condivisa.isEmpty() ? propria.path() : condivisa);
    // Qt's test mode puts settings under ~/.qttest, shared by every process: a home
    // of its own keeps parallel classes apart there too.
    qputenv("HOME", QFile::encodeName(casa.path()));
    qputenv(tavemtest::kVariabileCasaCondivisa, QFile::encodeName(casa.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(casa.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(casa.filePath(QStringLiteral("cache"))));
    // Temporary files too, and with them the keys of shared-memory segments, which Qt
    // derives from a file in the temporary folder: the viewer bridge's segment of one
    // test process is then not another's, whichever worktree or run it belongs to.
    QDir().mkpath(casa.filePath(QStringLiteral("tmp")));
    qputenv("TMPDIR", QFile::encodeName(casa.filePath(QStringLiteral("tmp"))));
#ifdef TAVEM_DRIVER_GL
    // The software GL driver is unloaded when the display closes, and what it allocated
    // then reads as leaked to the leak checker at exit, with no library to name: kept
    // loaded, its data still holds it.
    for (const char* libreria : {"libGLX_mesa.so.0", TAVEM_DRIVER_GL})
        dlopen(libreria, RTLD_NOW | RTLD_NODELETE);
#endif
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(casa.filePath(QStringLiteral("programma")));
    cartellaProgramma::imposta(casa.filePath(QStringLiteral("programma")));
    if (qEnvironmentVariableIsSet("TAVEM_TEST_EMPTY_WINDOWS"))
        MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    tavemtest::PrompterSilenzioso silenzioso;
    Prompter::installFallback(&silenzioso);

    QStringList args = app.arguments();
    QByteArray only;
    if (args.size() > 1 && !args.at(1).startsWith(QLatin1Char('-'))) {
        only = args.takeAt(1).toLatin1();
        if (!tavemtest::registry().contains(only)) {
            std::fprintf(stderr, "no test class named %s\n", only.constData());
            return 2;
        }
    }
    int failures = 0;
    for (auto it = tavemtest::registry().cbegin(); it != tavemtest::registry().cend(); ++it) {
        if (!only.isEmpty() && it.key() != only)
            continue;
        std::unique_ptr<QObject> test(it.value()());
        failures += QTest::qExec(test.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
