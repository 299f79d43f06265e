#include "mainwindow.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Norvelle_Clouds"));
    const QString locale = QLocale::system().name();
    const QString traduzioni = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    QTranslator traduzioneQt;
    // Installed whether or not it loaded: a missing translation leaves the texts as written.
    if (!traduzioneQt.load(QStringLiteral("qt_") + locale, traduzioni))
        qDebug() << "no Qt translation for" << locale;
    app.installTranslator(&traduzioneQt);
    app.setWindowIcon(QIcon(QStringLiteral(":/cloud.png")));
    QTranslator traduzioneNubilo;
    if (!traduzioneNubilo.load(QStringLiteral("Nubilo_") + locale, traduzioni))
        qDebug() << "no Nubilo translation for" << locale;
    app.installTranslator(&traduzioneNubilo);
    qDebug() << locale << traduzioni;

    MainWindow finestra;
    finestra.show();
    return app.exec();
}
