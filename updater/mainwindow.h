// Updater's window: one button that starts the upgrade, a progress bar and a line that
// tells the step reached. The upgrade is fetched and checked first; only then is the
// program folder tested for writing, the main executable backed up and the entries
// installed. A failure during the install, or a new program that does not start, puts
// the folder back and starts the old program again; the backup goes once the new one
// has started.
#ifndef UPDATER_MAINWINDOW_H
#define UPDATER_MAINWINDOW_H

#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <memory>

class QTimer;

namespace Ui {
class FinestraUpdater;
}

namespace updater {

class FileDownloader;
class OperazioniFile;

// The main program's name, without the platform's executable suffix.
inline const QString kNomeProgramma = QStringLiteral("TavemCad");
inline const QString kFileIndirizzo = QStringLiteral("linkUpdate.json");
// Write tests before giving up, and their interval.
constexpr int kTentativiScrittura = 10;
constexpr int kIntervalloScritturaMs = 5000;

// What the window works on; the defaults are the real program's, tests replace them.
struct Ambiente
{
    QString cartellaProgramma;      // empty: the folder of this executable
    QString cartellaScaricamento;   // empty: the per-user cache folder
    int intervalloScritturaMs = kIntervalloScritturaMs;
    int attesaReteMs = 30000;
    std::shared_ptr<OperazioniFile> operazioni;             // null: the real file system
    std::function<void(const QString&)> messaggio;          // null: a modal message box
    std::function<void()> esci;                             // null: quit the application
    std::function<void(const QString&)> statoCambiato;      // told each new status line
};

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    explicit MainWindow(Ambiente ambiente, QWidget* parent = nullptr);
    ~MainWindow() override;

    bool readLinkFile();
    bool createTestFile(const QString& percorso);
    // Starts the main program of the program folder and quits.
    void restartProgram();
    bool startProgram(const QString& percorso, const QStringList& argomenti, QString* errore);

    void showMessage(const QString& testo);
    void setStatusText(const QString& testo);
    void setButtonEnabled(bool abilitato);
    QString exePath() const { return m_exePath; }
    QString backupPath() const { return m_backupPath; }
    QString programFolder() const { return m_cartellaProgramma; }
    OperazioniFile& operazioni() { return *m_ambiente.operazioni; }

    // From the downloader: the upgrade is fetched, verified and unpacked.
    void archivioPronto();
    // From the downloader: a step before the install failed; nothing was touched.
    void fallito(const QString& messaggio);

private slots:
    void on_pushButton_clicked();
    void checkWritePermission();

private:
    void installa();
    void esci();

    std::unique_ptr<Ui::FinestraUpdater> ui;
    Ambiente m_ambiente;
    QString m_cartellaProgramma;
    QUrl m_url;
    QString m_testFilePath;
    QString m_exePath;
    QString m_backupPath;
    FileDownloader* m_downloader = nullptr;
    QTimer* m_timer = nullptr;
    int m_attempts = 0;
};

}

#endif // UPDATER_MAINWINDOW_H
