// TavemCad's entry: the application object builds the main window, then the event loop
// runs until the window has closed.
#include "app/avvioprogramma.h"
#include "app/mainwindow.h"
#include "app/myapplication.h"
#include "app/temascuro.h"
#include "core/globaliunit.h"
#include "platform/system/paginegrandi.h"

#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char** argv)
{
    pagineGrandi::riavviaSeUtile(argv);
    MyApplication app(argc, argv);
    // Qt 6 always scales for high resolutions: no attribute to set.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QTranslator qtItaliano;
    QTranslator inglese;
    avvioProgramma::installaTraduttori(QLocale::system(), qtItaliano, inglese);

    if (DARK_MODE_ENABLED)
        app.setStyleSheet(avvioProgramma::foglioStileTemaScuro());

    // Only the first argument is a document; a second instance gets "new" after it. It
    // is opened from the event loop, once the window shown above has been laid out, so
    // that the plan places the drawing in its real size.
    const QString documento = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!documento.isEmpty() && app.m_MainWindow) {
        MainWindow* finestra = app.m_MainWindow;
        QMetaObject::invokeMethod(finestra, [finestra, documento] { finestra->loadFile(documento); },
                                  Qt::QueuedConnection);
    }

    return app.exec();
}
