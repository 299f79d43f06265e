/*
 * Reads web addresses and a timeout from an INI file, downloads a JSON version document and offers
 * an update when its number exceeds the window's. The startup check drives it all in order:
 * settings, pages and timeout, download, comparison, dialog. The download waits in a local event
 * loop, so other code can run before it returns. The comparison and the dialog use the fields that
 * a successful download has filled.
 */
#include "app/controlloaggiornamenti.h"

#include "app/dialogupdateoptions.h"
#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace impostazioniAggiornamenti {

namespace {

// Only web pages: the file is the user's, and the system would open or run whatever a
// file: address names.
QUrl indirizzoWeb(const QSettings& file, const QString& chiave)
{
    const QString testo = file.value(chiave).toString().trimmed();
    if (testo.isEmpty())
        return QUrl();
    // Strict parsing makes a malformed address invalid instead of correcting it.
    const QUrl url(testo, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    // The scheme is compared in lower case, and a host is required too. An unset address returned
    // above without a warning; a refused one is logged, and both reach the caller as an empty URL.
    if (url.isValid() && !url.host().isEmpty()
        && (schema == QLatin1String("https") || schema == QLatin1String("http")))
        return url;
    qCWarning(logApp).noquote() << QStringLiteral("%1: indirizzo non valido in %2").arg(chiave, percorsoFile());
    return QUrl();
}

} // namespace

QString percorsoFile()
{
    return fileImpostazioni::percorsoUtente(kNomeFile);
}

Indirizzi leggi()
{
    const QSettings file(percorsoFile(), QSettings::IniFormat);
    Indirizzi indirizzi;
    indirizzi.versione = indirizzoWeb(file, kChiaveVersione);
    indirizzi.sito = indirizzoWeb(file, kChiaveSito);
    indirizzi.novita = indirizzoWeb(file, kChiaveNovita);
    bool ok = false;
    const int attesa = file.value(kChiaveAttesa).toString().trimmed().toInt(&ok);
    // A missing, non-numeric, zero or negative value leaves the default wait: "5000" is taken, "0"
    // and "abc" are not. Zero would switch the request's timeout off.
    if (ok && attesa > 0)
        indirizzi.attesaMs = attesa;
    return indirizzi;
}

} // namespace impostazioniAggiornamenti

ControlloAggiornamenti::ControlloAggiornamenti(MainWindow* finestra, const QString& indirizzoVersione, QObject* parent)
    : QObject(parent)
    , finestra(finestra)
    , indirizzoVersione(indirizzoVersione)
{
}

void ControlloAggiornamenti::setPagine(const QUrl& sito, const QUrl& novita)
{
    paginaSito = sito;
    paginaNovita = novita;
}

// Blocks its caller until the reply ends, while events are still served. On a network or parse
// failure it returns false before touching the version fields, so they keep their earlier values.
bool ControlloAggiornamenti::leggiVersioneDisponibile()
{
    if (!manager)
        manager = new QNetworkAccessManager(this);
    QNetworkRequest richiesta{QUrl(indirizzoVersione)};
    // The check must never hold the program on a server that does not answer.
    richiesta.setTransferTimeout(attesaMs);
    QNetworkReply* risposta = manager->get(richiesta);
    QEventLoop attesa;
    connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    // A reply that has already finished would not emit the signal again, and the loop would never
    // quit.
    if (!risposta->isFinished())
        attesa.exec();
    // Deletion waits for control to return to an event loop, so the reply can still be read below.
    risposta->deleteLater();
    qCDebug(logApp) << "numero errore:" << risposta->error();
    if (risposta->error() != QNetworkReply::NoError)
        return false;

    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(risposta->readAll(), &errore);
    if (errore.error != QJsonParseError::NoError || !documento.isObject()) {
        qCWarning(logApp).noquote() << QStringLiteral("The version document of %1 is not a JSON object: %2")
                                           .arg(indirizzoVersione, errore.errorString());
        return false;
    }
    const QJsonObject oggetto = documento.object();
    // A missing or non-numeric "Version" gives 0, which is not newer than any current version from
    // 0 up.
    versioneDisponibile = oggetto.value(QStringLiteral("Version")).toInt(0);
    qCDebug(logApp) << "Versione###########:" << versioneDisponibile;
    nomeVersione = oggetto.value(QStringLiteral("Code_Name")).toString();
    qCDebug(logApp) << nomeVersione;
    // The text "true" counts in any letter case; a missing value, or a JSON boolean, reads as an
    // empty string and gives false.
    aggiornaPacchettoCompleto = oggetto.value(QStringLiteral("Need_Update_AllPackage"))
                                    .toString()
                                    .compare(QLatin1String("true"), Qt::CaseInsensitive)
                                == 0;
    return true;
}

bool ControlloAggiornamenti::versioneNuova() const
{
    return versioneDisponibile > finestra->getCurrentVersion();
}

void ControlloAggiornamenti::proponiAggiornamento()
{
    int scelta = DialogUpdateOptions::NonAggiornare;
    {
        // The inner scope destroys the dialog before its result is acted on.
        DialogUpdateOptions dialogo(finestra->getCurrentStringVersion(), nomeVersione, aggiornaPacchettoCompleto,
                                    finestra);
        scelta = dialogo.exec();
    }
    switch (scelta) {
    case DialogUpdateOptions::AggiornaSubito: {
        if (aggiornaPacchettoCompleto)
            break;
        // A cancelled save question keeps the program and the update pending for the
        // next close, as the menu command does.
        finestra->setNeedLaunchUpdater(true);
        // The closing is queued, so it starts after this method has returned to the event loop;
        // the updater flag is already set by then.
        QTimer::singleShot(0, qApp, [] { QApplication::closeAllWindows(); });
        break;
    }
    case DialogUpdateOptions::VisitaSito:
    case DialogUpdateOptions::Novita: {
        // Both choices share this path and differ only in the page; an empty one is logged and the
        // browser is not called.
        const QUrl pagina = scelta == DialogUpdateOptions::VisitaSito ? paginaSito : paginaNovita;
        if (pagina.isEmpty())
            qCWarning(logApp).noquote() << QStringLiteral("No page address set in %1")
                                               .arg(impostazioniAggiornamenti::percorsoFile());
        else if (!QDesktopServices::openUrl(pagina))
            qCWarning(logApp).noquote() << tr("Impossibile aprire il browser");
        break;
    }
    default:
        break;
    }
}

void ControlloAggiornamenti::controllaAllAvvio(MainWindow* finestra)
{
    const impostazioniAggiornamenti::Indirizzi indirizzi = impostazioniAggiornamenti::leggi();
    if (indirizzi.versione.isEmpty() || !finestra)
        return;
    // The guarded pointer becomes null if the window is destroyed during the wait. It is tested
    // before the comparison and the dialog, which both use the raw pointer held by the checker.
    QPointer<MainWindow> f(finestra);
    ControlloAggiornamenti controllo(finestra, indirizzi.versione.toString());
    controllo.setPagine(indirizzi.sito, indirizzi.novita);
    // The timeout has to be set before the download, which copies it into its request.
    controllo.setAttesaMs(indirizzi.attesaMs);
    // The wait serves events: the user may have closed the window meanwhile.
    if (controllo.leggiVersioneDisponibile() && f && f->isVisible() && controllo.versioneNuova())
        controllo.proponiAggiornamento();
}
