// TavemCad's entry: the application object builds the main window, then the event loop
// runs until the window has closed.
#include "app/avvioprogramma.h"
#include "app/mainwindow.h"
#include "app/myapplication.h"
#include "app/temascuro.h"
#include "core/globaliunit.h"

#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char** argv)
{
    MyApplication app(argc, argv);
    // Qt 6 always scales for high resolutions: no attribute to set.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QTranslator qtItaliano;
    QTranslator inglese;
    avvioProgramma::installaTraduttori(QLocale::system(), qtItaliano, inglese);

    if (DARK_MODE_ENABLED)
        app.setStyleSheet(avvioProgramma::foglioStileTemaScuro());

    // Only the first argument is a document; a second instance gets "new" after it.
    const QString documento = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!documento.isEmpty())
        app.m_MainWindow->loadFile(documento);

    return app.exec();
}
