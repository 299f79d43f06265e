// The document commands of the main window: a new drawing, opening a document (here,
// or in another instance of the program while this one is in use), examples, saving it
// (as is, under a new name, for the previous major version) with its backup copy, and
// the recent-documents list. The files' contents are CSerialize's.
#include "app/mainwindow.h"
#include "app/sceltafile.h"

#include "app/formmainwindow.h"
#include "app/nuovasessione.h"
#include "app/fileimpostazioni.h"
#include "app/tipolayout.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/streamcheck.h"
#include "core/utilitytavem.h"
#include "document/cserialize.h"
#include "document/intestazionefile.h"
#include "print/printlayoutwindow.h"
#include "render/osprayviewermain.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "view3d/dockwidget3dwin.h"
#include "view3d/luceavvio.h"
#include "view3d/ogre3dwin.h"

#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStringList>
#include <QtDebug>

#include <algorithm>
#include <utility>

namespace {

// The suffix a document's name takes when it is given without one.
const QString kSuffissoDocumento = QStringLiteral("tvmc");

QString percorsoFileRecenti()
{
    return fileImpostazioni::percorsoUtente(QStringLiteral(RECENT_SAVE));
}

// The remembered folder, else the user's documents.
QString cartellaRicordata(const QString& ricordata)
{
    return ricordata.isEmpty() ? utility::cartellaDocumenti() : ricordata;
}

QString cartellaDocumento(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

// A name given without a suffix gets the document's, so that the open dialog's filter
// shows the file; a name with any suffix is the user's choice and stays.
QString conSuffissoDocumento(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).suffix().isEmpty())
        return file;
    return file + QLatin1Char('.') + kSuffissoDocumento;
}

}

// ---- opening ----------------------------------------------------------------------------------

bool MainWindow::loadFile(const QString& path)
{
    // The reader keeps the plan from repainting while it reads, and tells the user what
    // went wrong.
    CTipoLucRec* ultimoPiano = nullptr;
    const CSerialize::EsitoLettura esito = CSerialize::leggiDocumento(path, m_scene, ultimoPiano);
    // The reader has said why: the open document and its name stay.
    if (esito == CSerialize::EsitoLettura::Rifiutato)
        return false;

    if (m_scene) {
        m_scene->sceneMode = kDrawLine;
        m_scene->update();
    }
    // A document read only in part is not the file: saving it over the file would lose
    // what was left out, so it is untitled and unsaved, and Save asks for a name.
    const bool completo = esito == CSerialize::EsitoLettura::Completo;
    m_documentFileName = completo ? path : QString();
    setWindowFilePath(completo ? path : percorsoSenzaNome());
    utility::addPreferredUrl(urls, QFileInfo(path).absolutePath());
    setWindowModified(!completo);
    // The 3D view shows the document just read.
    if (m_ogreApp)
        aggiornaModello3D();
    // The document brought its own renderer settings.
    if (m_viewerOSPRay)
        m_viewerOSPRay->updatePreferencesMainWin();
    aggiungiFileRecente(path);
    // The print-layout window shows the sheets of the document just read.
    aggiornaFinestraStampa(this);
    // The layout the document was saved with.
    setupWindows(true);
    allineaComandoVista3D();
    return true;
}

void MainWindow::impostaAreaLavoro()
{
    const QRectF area = gPOG.areaLavoro;
    if (m_scene)
        m_scene->setSceneRect(area);
    if (m_view)
        m_view->setSceneRect(GraphicsView::areaScorrimento(area));
}

QString MainWindow::percorsoSenzaNome()
{
    return QDir(utility::cartellaDocumenti()).filePath(tr("Senza Nome"));
}

QString MainWindow::nomeDocumentoPerDomanda() const
{
    return m_documentFileName.isEmpty() ? QStringLiteral("\"%1\"").arg(tr("Senza Nome")) : m_documentFileName;
}

bool MainWindow::openDocument(const QString path)
{
    qCDebug(logApp) << "openDocument";
    if (isWindowModified()) {
        switch (Prompter::current()->askSaveChanges(
            tr("Il documento %1 e' stato modificato.").arg(nomeDocumentoPerDomanda()), tr("Vuoi salvarlo?"))) {
        case Prompter::SaveChoice::Save:
            on_actionSalva_Disegno_triggered();
            // A save as cancelled, or a save that failed, stops the open.
            if (isWindowModified())
                return false;
            break;
        case Prompter::SaveChoice::Discard:
            break;
        case Prompter::SaveChoice::Cancel:
            return false;
        }
    }
    if (path.isEmpty())
        return false;
    return loadFile(path);
}

bool MainWindow::documentoInUso() const
{
    for (const CTipoLucRec* piano : mainHdl) {
        if (!piano || piano->deleted() || piano->deletedLuc())
            continue;
        const QList<QGraphicsItem*> figli = piano->childItems();
        if (std::any_of(figli.cbegin(), figli.cend(), [](const QGraphicsItem* f) { return !luceAvvio::e(f); }))
            return true;
    }
    return isWindowModified();
}

bool MainWindow::startNewSession(const QString& path)
{
    // Our own program, started directly: nothing of the path reaches a shell.
    const QString programma = QCoreApplication::applicationFilePath();
    const QStringList argomenti = {path, QString::fromLatin1(nuovaSessione::kArgomentoNuova)};
    if (nuovaSessione::lancia(programma, argomenti))
        return true;
    qCWarning(logApp).noquote() << QStringLiteral("%1 could not be started").arg(programma);
    utility::alertMessage(path.isEmpty() ? tr("Impossibile avviare una nuova sessione di Tavem.Cad.")
                                         : tr("Impossibile avviare una nuova sessione di Tavem.Cad per %1.").arg(path));
    return false;
}

// ---- the open commands ----------------------------------------------------------------------

void MainWindow::on_actionNuovo_Disegno_triggered()
{
    // This window keeps its drawing; the new one opens empty in another instance.
    startNewSession(QString());
}

void MainWindow::on_actionApri_triggered()
{
    const QString file = sceltaFile::apriSecondoPreferenza(
        this, tr("Apri File"), tr("Apri File"), cartellaRicordata(m_listdefaultPath.value(pathDocumentOpen)),
        tr("File Tavem.Cad tvmc (*.tvmc)"));
    if (file.isEmpty())
        return;
    m_listdefaultPath[pathDocumentOpen] = cartellaDocumento(file);
    if (documentoInUso()) {
        if (startNewSession(file)) {
            aggiungiFileRecente(file);
            utility::addPreferredUrl(urls, cartellaDocumento(file));
        }
        return;
    }
    if (!loadFile(file))
        return;
    utility::addPreferredUrl(urls, cartellaDocumento(file));
    initInspector();
    initTopBar();
}

void MainWindow::on_actionEsempi_triggered()
{
    const QString file = sceltaFile::apri(this, this, tr("Apri File"),
                                          QCoreApplication::applicationDirPath() + tr("/Esempi"),
                                          tr("File Tavem.Cad tvmc (*.tvmc)"));
    if (file.isEmpty())
        return;
    if (documentoInUso()) {
        startNewSession(file);
        return;
    }
    // Saving writes back to the example's own path.
    if (openDocument(file)) {
        initInspector();
        initTopBar();
    }
}

// ---- saving -----------------------------------------------------------------------------------

namespace {
// The file on disk before a save is ours unless something else damaged it. One whose
// head is not a document's is not copied into the backups, where it would push a good
// old copy out.
bool copiaDiSicurezzaDaFare(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return true; // the copy itself will say why it fails
    QDataStream in(&file);
    qint32 serie = 0;
    if (IntestazioneFile::leggi(in, serie) == IntestazioneFile::kLetta)
        return true;
    utility::alertMessage(MainWindow::tr("Il file %1 sul disco non è un documento integro: non ne faccio la copia di backup, "
                                         "le copie precedenti restano.").arg(path));
    return false;
}
}

bool MainWindow::salvaDocumentoIn(const QString& path)
{
    if (copiaDiSicurezzaDaFare(path))
        utility::createBackupFile(gPOG.pathFolderBackup, path, gPOG.nMaxBackup);
    // The writer tells the user when it fails; the document then stays marked modified.
    if (!CSerialize::saveGraphics(path, this))
        return false;
    setWindowFilePath(path);
    segnaSalvato();
    aggiungiFileRecente(path);
    return true;
}

void MainWindow::on_actionSalva_Disegno_triggered()
{
    if (m_documentFileName.isEmpty()) {
        on_actionSalva_col_nome_triggered();
        return;
    }
    salvaDocumentoIn(m_documentFileName);
    emptyGarbage();
}

void MainWindow::on_actionSalva_col_nome_triggered()
{
    const QString file = conSuffissoDocumento(Prompter::current()->saveFileName(
        tr("Salva il documento"), cartellaRicordata(m_listdefaultPath.value(pathDocumentSave)),
        tr("File TavemCad (*.tvmc)")));
    if (!file.isEmpty()) {
        m_listdefaultPath[pathDocumentSave] = QFileInfo(file).absolutePath();
        // A document that could not be written keeps the name it had.
        if (salvaDocumentoIn(file)) {
            m_documentFileName = file;
            utility::addPreferredUrl(urls, QFileInfo(file).absolutePath());
        }
    }
    emptyGarbage();
}

void MainWindow::on_actionSalva_versione_25_triggered()
{
    salvaVersione25 = true;
    on_actionSalva_col_nome_triggered();
    salvaVersione25 = false;
}

// ---- recent documents ---------------------------------------------------------------------------

bool MainWindow::leggiFileRecenti()
{
    QList<QString> lista;
    // The list is written without a stream version, as it always was.
    const auto esito = fileImpostazioni::leggi(
        percorsoFileRecenti(),
        [&](QDataStream& in) { return streamcheck::leggiLista(in, lista, streamcheck::kByteString, "recent documents"); },
        false);
    if (esito != fileImpostazioni::Esito::Letto)
        return false;
    listaFileRecenti = lista;
    return true;
}

bool MainWindow::salvaFileRecenti()
{
    return fileImpostazioni::scrivi(
        percorsoFileRecenti(), [this](QDataStream& out) { out << listaFileRecenti; }, false);
}

void MainWindow::aggiungiFileRecente(const QString& path)
{
    const bool letto = leggiFileRecenti();
    const auto letta = listaFileRecenti;
    const qsizetype posizione = listaFileRecenti.indexOf(path);
    if (posizione >= 0)
        listaFileRecenti.removeAt(posizione);
    listaFileRecenti.prepend(path);
    while (listaFileRecenti.size() > kMaxFileRecenti)
        listaFileRecenti.removeLast();
    // A document saved again, first already: a file read whole stays as it is.
    if ((!letto || listaFileRecenti != letta) && !salvaFileRecenti())
        qCWarning(logApp).noquote()
            << QStringLiteral("Recent-documents file %1 not written").arg(percorsoFileRecenti());
    updateMenuRecenti();
}

void MainWindow::updateMenuRecenti()
{
    QMenu* menu = ui ? ui->menuApri_recenti : nullptr;
    if (!menu)
        return;
    {
        const QSignalBlocker blocco(menu);
        // The entries belong to the menu. They go later: the entry chosen may be the one
        // whose signal is running now.
        const QList<QAction*> vecchie = menu->actions();
        for (QAction* voce : vecchie) {
            menu->removeAction(voce);
            if (voce->parent() == menu)
                voce->deleteLater();
        }
        for (const QString& path : std::as_const(listaFileRecenti)) {
            auto* voce = new QAction(path.split(QLatin1Char('/')).constLast(), menu);
            voce->setData(path);
            menu->addAction(voce);
        }
    }
    connect(menu, &QMenu::triggered, this, &MainWindow::menuRecentiSlot, Qt::UniqueConnection);
}

void MainWindow::menuRecentiSlot(QAction* action)
{
    const QString path = action ? action->data().toString() : QString();
    if (path.isEmpty())
        return;
    if (!utility::fileExists(path)) {
        utility::alertMessage(tr("Il documento %1 non esiste più").arg(path));
        listaFileRecenti.removeOne(path);
        updateMenuRecenti();
        salvaFileRecenti();
        return;
    }
    if (documentoInUso()) {
        if (!startNewSession(path))
            return;
    } else if (!loadFile(path)) {
        return;
    }
    utility::addPreferredUrl(urls, cartellaDocumento(path));
    initInspector();
    initTopBar();
}

// ---- floors on the sheets -------------------------------------------------------------------------

void MainWindow::aggiornaMenuPiani()
{
    for (TipoLayout* foglio : std::as_const(layoutList)) {
        if (!foglio)
            continue;
        for (qsizetype i = 0; i < foglio->layoutPiano.size();) {
            TipoLayoutPiano* piano = foglio->layoutPiano.at(i);
            const qsizetype indice = piano ? mainHdl.indexOf(piano->piano) : -1;
            if (indice < 0) {
                foglio->layoutPiano.removeAt(i);
                continue;
            }
            piano->indexPiano = int(indice);
            ++i;
        }
    }
}

void MainWindow::collegaDocumenti()
{
    connect(ui->actionSalva_Disegno, &QAction::triggered, this, &MainWindow::on_actionSalva_Disegno_triggered);
    connect(ui->actionSalva_col_nome, &QAction::triggered, this, &MainWindow::on_actionSalva_col_nome_triggered);
    connect(ui->actionSalva_versione_25, &QAction::triggered, this, &MainWindow::on_actionSalva_versione_25_triggered);
    connect(ui->actionNuovo_Disegno, &QAction::triggered, this, &MainWindow::on_actionNuovo_Disegno_triggered);
    connect(ui->actionApri, &QAction::triggered, this, &MainWindow::on_actionApri_triggered);
    connect(ui->actionEsempi, &QAction::triggered, this, &MainWindow::on_actionEsempi_triggered);
}
