// "Guida Tavem.Cad": the online guide opened in the browser, at the address that the link
// file beside the program keeps under "link_help". The file is read at each use; what
// goes wrong is written to the log only.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/categorielog.h"
#include "editing/utilitaediting.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

namespace {

const QString kChiaveGuida = QStringLiteral("link_help");

// Only a web page is opened: the file sits beside the program, and an address such as
// file: or a program's path would have the system open or run whatever it names.
bool indirizzoWeb(const QUrl& url)
{
    const QString schema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (schema == QLatin1String("https") || schema == QLatin1String("http"));
}

} // namespace

void MainWindow::on_actionGuida_Tavem_Cad_triggered()
{
    apriHelpOnline();
}

void MainWindow::apriHelpOnline()
{
    const QString percorso = getConfigPath();
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(logApp).noquote() << tr("Impossibile aprire il file di configurazione %1").arg(percorso);
        return;
    }
    const QByteArray testo = file.readAll();
    file.close();
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError) {
        qCWarning(logApp).noquote() << tr("Errore nel parsing JSON: ") + errore.errorString();
        return;
    }
    // A number, a list or no key at all reads as empty.
    const QString indirizzo = documento.object().value(kChiaveGuida).toString().trimmed();
    if (indirizzo.isEmpty()) {
        qCWarning(logApp).noquote() << tr("Il campo 'link_help' non è presente o è vuoto");
        return;
    }
    const QUrl url(indirizzo, QUrl::TolerantMode);
    if (!indirizzoWeb(url)) {
        qCWarning(logApp).noquote()
            << QStringLiteral("The guide's address %1 is not a web page: not opened").arg(indirizzo);
        return;
    }
    if (!QDesktopServices::openUrl(url))
        qCWarning(logApp).noquote() << tr("Impossibile aprire il browser");
}

void MainWindow::collegaGuidaOnline()
{
    connect(ui->actionGuida_Tavem_Cad, &QAction::triggered, this, &MainWindow::on_actionGuida_Tavem_Cad_triggered);
}
