#include "AI/impostazioniai.h"

#include "app/fileimpostazioni.h"
#include "AI/categorialogai.h"

#include <QHostAddress>
#include <QSettings>

#include <limits>

namespace {

constexpr int kPortaMassima = 65535;

// A positive whole number under `chiave`, or `riserva` with a warning naming the key.
int intero(const QSettings& file, const QString& chiave, int riserva, int massimo = std::numeric_limits<int>::max())
{
    if (!file.contains(chiave))
        return riserva;
    bool ok = false;
    const int valore = file.value(chiave).toString().trimmed().toInt(&ok);
    if (ok && valore > 0 && valore <= massimo)
        return valore;
    qCWarning(logAI).noquote() << QStringLiteral("%1: valore non valido in %2, uso %3")
                                      .arg(chiave, impostazioniAI::percorsoFile())
                                      .arg(riserva);
    return riserva;
}

}

namespace impostazioniAI {

QString percorsoFile()
{
    return fileImpostazioni::percorsoUtente(kNomeFile);
}

ServizioImmagini servizioImmagini()
{
    const QSettings file(percorsoFile(), QSettings::IniFormat);
    ServizioImmagini s;
    s.indirizzo = QUrl(kIndirizzoServizioDefault);
    const QString testo = file.value(kChiaveIndirizzoServizio).toString().trimmed();
    if (!testo.isEmpty()) {
        const QUrl indirizzo(testo, QUrl::StrictMode);
        if (indirizzo.isValid() && !indirizzo.host().isEmpty())
            s.indirizzo = indirizzo;
        else
            qCWarning(logAI).noquote() << QStringLiteral("%1: indirizzo non valido in %2")
                                              .arg(kChiaveIndirizzoServizio, percorsoFile());
    }
    s.attesaMs = intero(file, kChiaveAttesaServizio, kAttesaServizioDefaultMs);
    return s;
}

ServerLocale serverLocale()
{
    const QSettings file(percorsoFile(), QSettings::IniFormat);
    ServerLocale s;
    s.porta = intero(file, kChiavePortaServer, kPortaServerDefault, kPortaMassima);
    s.attesaRichiestaMs = intero(file, kChiaveAttesaRichiesta, kAttesaRichiestaDefaultMs);
    s.attesaElaborazioneMs = intero(file, kChiaveAttesaElaborazione, kAttesaElaborazioneDefaultMs);
    return s;
}

QUrl indirizzoServerLocale(int porta)
{
    QUrl indirizzo;
    indirizzo.setScheme(QStringLiteral("http"));
    indirizzo.setHost(QHostAddress(QHostAddress::LocalHost).toString());
    indirizzo.setPort(porta);
    return indirizzo;
}

bool indirizzoAmmesso(const QUrl& indirizzo)
{
    if (!indirizzo.isValid() || indirizzo.host().isEmpty())
        return false;
    const QString schema = indirizzo.scheme().toLower();
    if (schema == QLatin1String("https"))
        return true;
    if (schema != QLatin1String("http"))
        return false;
    const QString host = indirizzo.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

QString cartellaRisultati()
{
    return fileImpostazioni::cartellaUtente();
}

}
