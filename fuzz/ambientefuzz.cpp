#include "fuzz/ambientefuzz.h"

#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "document/cserialize.h"
#include "scene/scene.h"
#include "core/prompter.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Every message is dropped and every question declined: a box no one closes would stop
// the run, and thousands of inputs a second would flood the log.
class PrompterMuto : public Prompter
{
public:
    void alert(const QString&) override {}
    void alertWithDetail(const QString&, const QString&) override {}
    void information(QWidget*, const QString&, const QString&) override {}
    bool question(const QString&, const QString&) override { return false; }
    bool questionYesDefault(const QString&, const QString&) override { return false; }
    SaveChoice askSaveChanges(const QString&, const QString&) override { return SaveChoice::Cancel; }
    bool askSave(const QString&, const QString&) override { return false; }
    bool confirm(const QString&, const QString&) override { return false; }
    SearchChoice askSearchElsewhere(const QString&, const QString&, const QString&) override
    {
        return SearchChoice::No;
    }
    QString saveFileNameFormats(QWidget*, const QString&, const QString&, const QStringList&, QString&,
                                const QString&) override
    {
        return QString();
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return daAprire; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString existingDirectory(const QString&, const QString&) override { return QString(); }
    void aboutQt(QWidget*) override {}
    QColor chooseColor(const QColor&, QWidget*) override { return QColor(); }
    std::optional<QFont> chooseFont(const QFont&, QWidget*, const QString&) override { return std::nullopt; }

    QString daAprire;
};

PrompterMuto s_muto;
QTemporaryDir* s_casa = nullptr;
QApplication* s_app = nullptr;
MainWindow* s_finestra = nullptr;
qsizetype s_materialiIniziali = 0;
qsizetype s_tipiLineaIniziali = 0;
qsizetype s_spessoriIniziali = 0;
qreal s_zIniziale = 0;
// The window's starting document, saved once: a document read puts it back afterwards.
QString s_documentoIniziale;

} // namespace

namespace ambienteFuzz {

void avvia(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every input that a reader takes from a file is written there first: in memory, where
    // the system has a folder for it, a write and its truncation cost no disk journal.
    const QDir memoria(QStringLiteral("/dev/shm"));
    s_casa = memoria.exists() ? new QTemporaryDir(memoria.filePath(QStringLiteral("tavemfuzz-XXXXXX")))
                              : new QTemporaryDir;
    if (!s_casa->isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder for the harness\n");
        std::exit(2);
    }
    // Settings and program folders of the harness's own: a run never reads or
    // overwrites the user's.
    qputenv("HOME", QFile::encodeName(s_casa->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(s_casa->filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(s_casa->filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(s_casa->filePath(QStringLiteral("cache"))));
    s_app = new QApplication(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(s_casa->filePath(QStringLiteral("programma")));
    cartellaProgramma::imposta(s_casa->filePath(QStringLiteral("programma")));
    QDir().mkpath(s_casa->filePath(QStringLiteral("ingressi")));
    if (!qEnvironmentVariableIsSet("TAVEM_FUZZ_LOG"))
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    Prompter::installFallback(&s_muto);
    // Made now, so that the first input is not charged with the window's start.
    finestra();
}

MainWindow* finestra()
{
    if (!s_finestra) {
        s_finestra = new MainWindow;
        s_materialiIniziali = s_finestra->materiale.size();
        s_tipiLineaIniziali = s_finestra->m_listTipoLinea.size();
        s_spessoriIniziali = s_finestra->m_listSpessorePenne.size();
        s_zIniziale = s_finestra->getScene()->zValueMassimo();
        s_documentoIniziale = s_casa->filePath(QStringLiteral("iniziale.tvmc"));
        if (!CSerialize::saveGraphics(s_documentoIniziale, s_finestra)) {
            std::fprintf(stderr, "cannot save the starting document %s\n", qPrintable(s_documentoIniziale));
            std::abort();
        }
    }
    return s_finestra;
}

QString scriviFile(const uint8_t* data, size_t size, const QString& nome)
{
    const QString percorso = s_casa->filePath(QStringLiteral("ingressi/") + nome);
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        std::fprintf(stderr, "cannot write the input file %s\n", qPrintable(percorso));
        std::abort();
    }
    return percorso;
}

void impostaFileDaAprire(const QString& percorso)
{
    s_muto.daAprire = percorso;
}

void scartaImportato()
{
    MainWindow* win = finestra();
    for (CTipoLucRec* piano : std::as_const(win->mainHdl)) {
        if (!piano)
            continue;
        const QList<QGraphicsItem*> figli = piano->childItems();
        for (QGraphicsItem* figlio : figli)
            CSerialize::scartaItem(figlio);
    }
    smaltisciEventi();
    scartaStiliAggiunti();
}

// Deletes the entries of `tabella` past the first `iniziali`; true when there were any.
template <typename T>
bool tronca(QVector<T*>& tabella, qsizetype iniziali)
{
    if (tabella.size() <= iniziali)
        return false;
    while (tabella.size() > iniziali)
        delete tabella.takeLast();
    return true;
}

void scartaStiliAggiunti()
{
    MainWindow* win = finestra();
    if (tronca(win->materiale, s_materialiIniziali)) {
        win->numMateriali = int(win->materiale.size());
        if (win->indexMaterialeAttuale >= win->materiale.size()) {
            win->indexMaterialeAttuale = int(win->materiale.size()) - 1;
            win->materialeAttuale = win->materiale.value(win->indexMaterialeAttuale);
        }
        win->aggiornaMenuMateriali();
    }
    if (tronca(win->m_listTipoLinea, s_tipiLineaIniziali)) {
        if (!win->m_listTipoLinea.contains(win->mTipoLinea) || win->mTipoLineaIndex >= win->m_listTipoLinea.size()) {
            win->mTipoLineaIndex = 0;
            win->mTipoLinea = win->m_listTipoLinea.value(0);
        }
        win->aggiornaMenuTipiLinea();
    }
    if (tronca(win->m_listSpessorePenne, s_spessoriIniziali)) {
        if (win->mSpessoreIndex >= win->m_listSpessorePenne.size())
            win->mSpessoreIndex = 0;
        win->aggiornaMenuSpessori();
    }
}

void riapriDocumentoIniziale()
{
    CTipoLucRec* ultimo = nullptr;
    QString messaggio;
    if (CSerialize::leggiFileDocumento(s_documentoIniziale, finestra(), ultimo, messaggio)
        != CSerialize::EsitoLettura::Completo) {
        std::fprintf(stderr, "the starting document cannot be read back: %s\n", qPrintable(messaggio));
        std::abort();
    }
    smaltisciEventi();
}

void smaltisciEventi()
{
    // Nobody looks at the harness's window: shown by a reader (the document reader
    // shows it), it would be painted for every input, at more cost than most reads.
    if (s_finestra && s_finestra->isVisible())
        s_finestra->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Each element read goes on top: left to grow, the stacking counter would reach its
    // renumbering only after enough inputs, whichever they were.
    if (s_finestra)
        s_finestra->getScene()->setzValueMassimo(s_zIniziale);
}

}
