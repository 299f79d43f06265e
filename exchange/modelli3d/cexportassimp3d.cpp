// The 3D-model export command: the library's formats offered in the save chooser, the
// scene built and checked, the file written.
#include "exchange/modelli3d/cexportassimp3d.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "exchange/modelli3d/scenaperformato.h"
#include "exchange/modelli3d/scritturaassimp.h"

#include <assimp/Exporter.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {
// What the chooser adds to a name typed without a suffix, whatever the format, and
// the format it shows first.
const QString kSuffissoModello = QStringLiteral("obj");

// Meshes keep apart what the export keeps apart (each element starts its own): joining
// them is left out of the steps.
constexpr unsigned int kPassiEsportazione =
    aiProcess_JoinIdenticalVertices | aiProcess_Triangulate | aiProcess_GenNormals;

QString filtroFormato(const aiExportFormatDesc* formato)
{
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromUtf8(formato->description), QString::fromUtf8(formato->fileExtension));
}

// A name typed with another format's suffix names the format to write: the first
// listed with that suffix, rather than OBJ text under a ".gltf" name that no reader
// takes. The chooser's own suffix (added to a bare name whatever the format) and an
// unknown one keep the chosen format.
QString filtroDelNome(const QStringList& filtri, const QString& scelto, const QString& suffisso)
{
    if (suffisso.isEmpty() || suffisso.compare(kSuffissoModello, Qt::CaseInsensitive) == 0
        || Prompter::suffissoDelFiltro(scelto).compare(suffisso, Qt::CaseInsensitive) == 0)
        return scelto;
    for (const QString& filtro : filtri)
        if (Prompter::suffissoDelFiltro(filtro).compare(suffisso, Qt::CaseInsensitive) == 0)
            return filtro;
    return scelto;
}
} // namespace

CExportAssimp3D::CExportAssimp3D(MainWindow* owner, QObject* parent)
    : QObject(parent)
    , m_owner(owner)
{
}

CExportAssimp3D::~CExportAssimp3D()
{
    clearBuffers();
    delete m_scene;
}

void CExportAssimp3D::exportModel()
{
    Assimp::Exporter esportatore;
    const size_t numeroFormati = esportatore.GetExportFormatCount();
    if (numeroFormati == 0) {
        utility::alertMessage(QStringLiteral("Not format available"));
        return;
    }
    QStringList filtri;
    QString filtroObj;
    for (size_t i = 0; i < numeroFormati; ++i) {
        const QString filtro = filtroFormato(esportatore.GetExportFormatDescription(i));
        filtri << filtro;
        if (filtroObj.isEmpty()
            && QString::fromUtf8(esportatore.GetExportFormatDescription(i)->fileExtension).toLower()
                   == kSuffissoModello)
            filtroObj = filtro;
    }
    QString scelto = filtroObj;
    const QString percorso = Prompter::current()->saveFileNameFormats(
        m_owner, tr("Esporta Modello"), QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0),
        filtri, scelto, kSuffissoModello);
    if (percorso.isEmpty())
        return;
    scelto = filtroDelNome(filtri, scelto, QFileInfo(percorso).suffix());
    m_exportPath = percorso;
    for (size_t i = 0; i < numeroFormati; ++i) {
        const aiExportFormatDesc* formato = esportatore.GetExportFormatDescription(i);
        if (filtroFormato(formato) == scelto) {
            buildScene();
            saveScene(QByteArray(formato->id));
            return;
        }
    }
    utility::alertMessage(QStringLiteral("Unkonwn format"));
}

bool CExportAssimp3D::saveScene(const QByteArray& formatId)
{
    if (!m_scene) {
        utility::alertMessage(QStringLiteral("Null scene"));
        return false;
    }
    if (!m_scene->mRootNode) {
        utility::alertMessage(tr("Errore: nodo radice nullo"));
        return false;
    }
    if (!m_scene->mMeshes || m_scene->mNumMeshes == 0) {
        utility::alertMessage(tr("Errore: nessuna mesh nella scena"));
        return false;
    }
    if (m_scene->mRootNode->mNumMeshes == 0) {
        utility::alertMessage(tr("Errore: nessuna mesh collegata al nodo radice"));
        return false;
    }
    qCDebug(logScambio) << "Scena valida con" << m_scene->mNumMeshes << "mesh";

    // The coordinates are in the document's unit: `fattoreConversione` units a centimetre.
    const double fattore = m_owner ? m_owner->FormatLunghezza().fattoreConversione() : 1.0;
    const ScenaPerFormato adattata(m_scene, formatId, fattore > 0 ? 10.0 / fattore : 10.0);
    Assimp::Exporter esportatore;
    // The exporter owns its file system and frees it when it goes.
    auto* scrittura = new ScritturaAssimp;
    esportatore.SetIOHandler(scrittura);
    const aiReturn esito =
        esportatore.Export(m_scene, formatId.constData(), m_exportPath.toUtf8().constData(), kPassiEsportazione);
    QString errore;
    const bool scritto = scrittura->concludi(esito == aiReturn_SUCCESS, &errore);
    if (!scritto) {
        // The library's own words first: they say what went wrong in the format.
        QString motivo = QString::fromUtf8(esportatore.GetErrorString());
        if (motivo.isEmpty())
            motivo = errore;
        else if (!errore.isEmpty() && !motivo.contains(errore))
            motivo += QLatin1Char('\n') + errore;
        const QString messaggio = tr("Errore durante l'esportazione:\n%1").arg(motivo);
        qCDebug(logScambio) << messaggio;
        utility::alertMessage(messaggio);
        return false;
    }
    qCDebug(logScambio) << "Esportazione completata"
                        << "File salvato con successo in:\n" << m_exportPath;
    return true;
}
