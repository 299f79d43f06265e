#include "app/myapplication.h"

#include "app/avvioprogramma.h"
#include "app/controlloaggiornamenti.h"
#include "app/mainwindow.h"
#include "app/promptavvio.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"

#include <QDir>
#include <QFileOpenEvent>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

MyApplication::MyApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("TavemCad"));
    setOrganizationName(QStringLiteral("Norvelle"));
    setOrganizationDomain(QStringLiteral("norvelle.example"));

    // In force while the window is built; main() installs its own pair for the run.
    QTranslator qtItaliano;
    QTranslator inglese;
    avvioProgramma::installaTraduttori(QLocale::system(), qtItaliano, inglese);

    const QString cartellaDati = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (cartellaDati.isEmpty())
        qFatal("Cannot determine settings storage location");
    // Without it the settings readers fall back to the program folder.
    if (!QDir().mkpath(cartellaDati))
        utility::alertMessage(tr("Non posso creare il file di preferenze"));

    avvioProgramma::cancellaCacheGuida();

    if (!m_MainWindow) {
        m_MainWindow = new MainWindow();
        m_MainWindow->show();
    }
    // The animated greeting of a start without a document; it deletes itself when it
    // closes.
    if (m_MainWindow) {
        promptAvvio::mostra(m_MainWindow, argc, m_MainWindow->getNeedLaunchUpdater());
        // Once the window is up; with no version address set nothing is fetched.
        MainWindow* finestra = m_MainWindow;
        QTimer::singleShot(0, finestra, [finestra] { ControlloAggiornamenti::controllaAllAvvio(finestra); });
    }
}

MyApplication::~MyApplication() = default;

MyApplication* MyApplication::istanza()
{
    return qobject_cast<MyApplication*>(QCoreApplication::instance());
}

bool MyApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        const QString percorso = static_cast<QFileOpenEvent*>(event)->file();
        if (m_MainWindow) {
            // A document in use stays untouched: the file opens in another instance.
            if (m_MainWindow->documentoInUso())
                m_MainWindow->startNewSession(percorso);
            else
                m_MainWindow->loadFile(percorso);
        }
        QApplication::event(event);
        return false;
    }
    if (event->type() == QEvent::Quit) {
        if (!chiusaMainWindow && m_MainWindow)
            m_MainWindow->close();
        return QApplication::event(event);
    }
    return QApplication::event(event);
}
