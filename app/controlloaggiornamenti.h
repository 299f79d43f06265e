// The update check: the maker's small version document is fetched, and when it announces
// a newer version than the running one the "Aggiornamento" notice offers to update now
// (the program closes and starts Updater), to visit the download page or to read the
// news. The three addresses are settings of "aggiornamenti.ini" in the user's folder;
// without a version address no check runs.
#ifndef CONTROLLOAGGIORNAMENTI_H
#define CONTROLLOAGGIORNAMENTI_H

#include <QObject>
#include <QString>
#include <QUrl>

class MainWindow;
class QNetworkAccessManager;

namespace impostazioniAggiornamenti {

inline const QString kNomeFile = QStringLiteral("aggiornamenti.ini");
inline const QString kChiaveVersione = QStringLiteral("indirizzi/versione");
inline const QString kChiaveSito = QStringLiteral("indirizzi/scaricamento");
inline const QString kChiaveNovita = QStringLiteral("indirizzi/novita");
inline const QString kChiaveAttesa = QStringLiteral("rete/attesa_ms");
constexpr int kAttesaDefaultMs = 15000;

struct Indirizzi {
    QUrl versione;       // empty: no check
    QUrl sito;
    QUrl novita;
    int attesaMs = kAttesaDefaultMs;
};

QString percorsoFile();
// The settings; an address that is not http or https is left empty, with a warning.
Indirizzi leggi();

}

class ControlloAggiornamenti : public QObject
{
    Q_OBJECT

public:
    ControlloAggiornamenti(MainWindow* finestra, const QString& indirizzoVersione, QObject* parent = nullptr);

    // Fetches and reads the version document; false when the request failed, timed out
    // or brought no JSON object, and then the fields stay as they were.
    bool leggiVersioneDisponibile();
    // Shows the notice and acts on the answer.
    void proponiAggiornamento();
    // The document announces a version above the running one.
    bool versioneNuova() const;

    int getVersioneDisponibile() const { return versioneDisponibile; }
    QString getNomeVersione() const { return nomeVersione; }
    bool getAggiornaPacchettoCompleto() const { return aggiornaPacchettoCompleto; }

    void setPagine(const QUrl& sito, const QUrl& novita);
    void setAttesaMs(int ms) { attesaMs = ms; }

    // The check at start-up: reads the settings, fetches the document and offers the
    // notice when a newer version is out.
    static void controllaAllAvvio(MainWindow* finestra);

private:
    MainWindow* finestra;
    QString indirizzoVersione;
    QNetworkAccessManager* manager = nullptr;
    int versioneDisponibile = 0;
    QString nomeVersione;
    bool aggiornaPacchettoCompleto = false;
    QUrl paginaSito;
    QUrl paginaNovita;
    int attesaMs = impostazioniAggiornamenti::kAttesaDefaultMs;
};

#endif // CONTROLLOAGGIORNAMENTI_H
