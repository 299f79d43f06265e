// Updater: installs an upgrade of TavemCad into the folder it lives in, then starts the
// new TavemCad. It takes no command-line argument.
#include "mainwindow.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Updater"));
    app.setOrganizationName(QStringLiteral("Norvelle"));

    QTranslator traduttore;
    if (QLocale::system().language() != QLocale::Italian) {
        const QString percorso = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations/Updater_en.qm"));
        if (traduttore.load(percorso))
            app.installTranslator(&traduttore);
        else
            qDebug() << "Impossibile caricare la traduzione da" << percorso;
    }
    app.setWindowIcon(QIcon(QStringLiteral(":/update.png")));

    updater::MainWindow finestra;
    finestra.show();
    return app.exec();
}
