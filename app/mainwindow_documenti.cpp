// The document commands of the main window: opening a document in this window, saving
// it (as is, under a new name, for the previous major version) with its backup copy,
// and the recent-documents list. The files' contents are CSerialize's.
#include "app/mainwindow.h"

#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/streamcheck.h"
#include "core/utilitytavem.h"
#include "document/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

#include <utility>

namespace {

// The view shows the work area with a tenth of its size around it.
constexpr qreal kMargineVista = 0.1;

QString percorsoFileRecenti()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + QStringLiteral(RECENT_SAVE);
}

QString cartellaDocumenti()
{
    return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
}

}

// ---- opening ----------------------------------------------------------------------------------

bool MainWindow::loadFile(const QString& path)
{
    const bool aggiornamenti = updatesEnabled();
    setUpdatesEnabled(false);
    CTipoLucRec* ultimoPiano = nullptr;
    const bool letto = CSerialize::leggiDocumento(path, m_scene, ultimoPiano);
    setUpdatesEnabled(aggiornamenti);
    // The reader has said why: the open document and its name stay.
    if (!letto)
        return false;

    if (m_scene) {
        m_scene->sceneMode = kDrawLine;
        m_scene->setSceneRect(gPOG.areaLavoro);
        m_scene->update();
    }
    setWindowFilePath(path);
    m_documentFileName = path;
    if (m_view) {
        const QRectF area = gPOG.areaLavoro;
        const qreal dx = area.width() * kMargineVista;
        const qreal dy = area.height() * kMargineVista;
        m_view->setSceneRect(area.adjusted(-dx, -dy, dx, dy));
    }
    utility::addPreferredUrl(urls, QFileInfo(path).absolutePath());
    setWindowModified(false);
    aggiungiFileRecente(path);
    return true;
}

// ---- saving -----------------------------------------------------------------------------------

bool MainWindow::salvaDocumentoIn(const QString& path)
{
    utility::createBackupFile(gPOG.pathFolderBackup, path, gPOG.nMaxBackup);
    // The writer tells the user when it fails; the document then stays marked modified.
    if (!CSerialize::saveGraphics(path, this))
        return false;
    setWindowFilePath(path);
    setWindowModified(false);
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
    QString cartella = m_listdefaultPath.value(pathDocumentSave);
    if (cartella.isEmpty())
        cartella = cartellaDocumenti();
    const QString file =
        Prompter::current()->saveFileName(tr("Salva il documento"), cartella, tr("File TavemCad (*.tvmc)"));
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
    QFile file(percorsoFileRecenti());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    QList<QString> lista;
    if (!streamcheck::leggiLista(in, lista, streamcheck::kByteString, "recent documents")) {
        qWarning().noquote() << QStringLiteral("Recent-documents file %1 is damaged: it is ignored").arg(file.fileName());
        return false;
    }
    listaFileRecenti = lista;
    return true;
}

bool MainWindow::salvaFileRecenti()
{
    const QString percorso = percorsoFileRecenti();
    QSaveFile file(percorso);
    if (!QDir().mkpath(QFileInfo(percorso).absolutePath()) || !file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << listaFileRecenti;
    return out.status() == QDataStream::Ok && file.commit();
}

void MainWindow::aggiungiFileRecente(const QString& path)
{
    leggiFileRecenti();
    const qsizetype posizione = listaFileRecenti.indexOf(path);
    if (posizione >= 0)
        listaFileRecenti.removeAt(posizione);
    listaFileRecenti.prepend(path);
    while (listaFileRecenti.size() > kMaxFileRecenti)
        listaFileRecenti.removeLast();
    if (!salvaFileRecenti())
        qWarning().noquote() << QStringLiteral("Recent-documents file %1 not written").arg(percorsoFileRecenti());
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
