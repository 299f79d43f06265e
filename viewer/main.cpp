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
    // Nubilo's texts are Italian: a system in any other language gets the English ones,
    // from Qt's folder or, as built, beside the program.
    QTranslator traduzioneNubilo;
    const QLocale::Language lingua = QLocale::system().language();
    if (lingua != QLocale::Italian && lingua != QLocale::C) {
        const QString nome = QStringLiteral("Nubilo_en");
        if (traduzioneNubilo.load(nome, traduzioni) || traduzioneNubilo.load(nome, QCoreApplication::applicationDirPath()))
            app.installTranslator(&traduzioneNubilo);
        else
            qWarning() << "Nubilo's English texts (Nubilo_en) not found or damaged: the interface stays in Italian";
    }
    qDebug() << locale << traduzioni;

    MainWindow finestra;
    finestra.show();
    return app.exec();
}
