/*
 * Probes a cloud in plan along x and z, takes y as height, and joins the probed nodes into a
 * triangle mesh. initDialog has to come first, as it sets the cloud and the extent;
 * campionaColonne then fills m_colonne, and creaSuperficie builds from that alone. Node i of
 * column k becomes vertex k * rows + i, and that one number indexes positions, heights, triangle
 * corners and grips. Nodes without a point therefore keep their place, marked by kQuotaMancante,
 * and are passed over later. m_mesh holds the latest mesh, the one Cancel removes.
 */
#include "pointcloud/dialogsuperficiecloud.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/tipotrymesh.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/primopuntofinestra.h"
#include "scene/recthandle.h"
#include "ui_dialogsuperficiecloud.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

constexpr double kDistanzaMinima = 0.01;
constexpr double kDistanzaMassima = 10000000;
constexpr qreal kZValueGrip = 10000;
constexpr int kPercentuale = 100;

bool trovato(double quota)
{
    // A height equal to the marker or below it counts as missing; -99998.5 still counts as found.
    return quota > DialogSUperficieCloud::kQuotaMancante;
}

} // namespace

DialogSUperficieCloud::DialogSUperficieCloud(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSUperficieCloud)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
}

DialogSUperficieCloud::~DialogSUperficieCloud()
{
    delete ui;
}

void DialogSUperficieCloud::initDialog()
{
    m_cloud = nullptr;
    if (m_win && !m_win->m_list_currentSelection.isEmpty())
        m_cloud = dynamic_cast<CTipoCloudRec*>(m_win->m_list_currentSelection.first());
    m_valido = true;
    // Without a finite extent the limits stay as they were, zero at first.
    if (m_cloud && m_cloud->boundingVolume().isFinite()) {
        const Ogre::AxisAlignedBox& box = m_cloud->boundingVolume();
        m_minX = box.getMinimum().x;
        m_maxX = box.getMaximum().x;
        m_minZ = box.getMinimum().z;
        m_maxZ = box.getMaximum().z;
    }
    if (m_win)
        ui->lineEditDistanzaMinimaPunti->setText(m_win->FormatCoordinate().formatReal(m_distanza));
    ui->spinBoxNumerRIghe->setValue(m_righe);
    ui->spinBoxNumerocolonne->setValue(m_colonneGriglia);
}

QString DialogSUperficieCloud::testoTempo(qint64 millisecondi)
{
    // Whole seconds, rounded down: 3725000 ms are 3725 s, shown as 01:02:05.
    const qint64 secondi = std::max<qint64>(millisecondi, 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(secondi / 3600, 2, 10, QLatin1Char('0'))
        .arg(secondi / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(secondi % 60, 2, 10, QLatin1Char('0'));
}

void DialogSUperficieCloud::on_lineEditDistanzaMinimaPunti_editingFinished()
{
    double valore = 0;
    m_valido = m_win
               && m_win->FormatCoordinate().lineEditToReal(ui->lineEditDistanzaMinimaPunti, kDistanzaMinima,
                                                           kDistanzaMassima, valore);
    // After a failed read, sampling goes on with the last good distance.
    if (m_valido)
        m_distanza = valore;
}

void DialogSUperficieCloud::on_spinBoxNumerRIghe_valueChanged(int valore)
{
    m_righe = valore;
}

void DialogSUperficieCloud::on_spinBoxNumerocolonne_valueChanged(int valore)
{
    m_colonneGriglia = valore;
}

void DialogSUperficieCloud::on_pushButton_clicked()
{
    // The columns let the window repaint between them: no second press, and no OK or
    // Cancel, until the mesh is made.
    setEnabled(false);
    // This order is needed: creaSuperficie reads only the columns stored by the sampling.
    campionaColonne();
    creaSuperficie();
    setEnabled(true);
}

void DialogSUperficieCloud::campionaColonne()
{
    // Local copies keep the grid size fixed for the whole run, as events are let through below.
    const int nr = m_righe;
    const int nc = m_colonneGriglia;
    // Divided by the number of columns, not by the gaps between them: an extent from 0 to 100 with
    // 20 columns has step 5 and nodes from 0 to 95.
    const double passoX = (m_maxX - m_minX) / nc;
    const double passoZ = (m_maxZ - m_minZ) / nr;
    m_colonne.clear();
    ui->progressBar->setValue(0);
    // Integer division, so at least one column is required. 20 columns add 5 each and reach 100;
    // 30 add 3 each and stop at 90, and creaSuperficie then fills the bar.
    const int percentualeColonna = kPercentuale / nc;
    QElapsedTimer cronometro;
    cronometro.start();
    const QList<OViSEPointcloud*> nessuno;
    const PrimoPuntoFinestra ricerca(m_cloud ? m_cloud->pointClouds() : nessuno, m_distanza);
    double X = m_minX;
    for (int k = 0; k < nc; ++k) {
        Colonna colonna;
        double Z = m_minZ;
        for (int i = 0; i < nr; ++i) {
            float x = 0, y = 0, z = 0;
            // A node that finds a point moves onto it, so the mesh vertices need not lie on the
            // regular grid; otherwise it keeps its grid position. Both branches add one position
            // and one height, which keeps the two lists aligned.
            if (ricerca.trova(X, Z, x, y, z)) {
                colonna.punti.append(QPointF(x, z));
                colonna.quote.append(y);
            } else {
                colonna.punti.append(QPointF(float(X), float(Z)));
                colonna.quote.append(kQuotaMancante);
            }
            Z += passoZ;
        }
        m_colonne.append(colonna);
        X += passoX;
        const qint64 fatte = k + 1;
        const qint64 trascorsi = cronometro.elapsed();
        // Average time per column times all columns, less the time spent: 5 of 20 columns in 2000
        // ms give 400 * 20 - 2000 = 6000 ms, shown as 00:00:06.
        ui->label_4->setText(testoTempo(trascorsi / fatte * nc - trascorsi));
        ui->progressBar->setValue(int(fatte) * percentualeColonna);
        QCoreApplication::processEvents();
    }
}

void DialogSUperficieCloud::creaSuperficie()
{
    // Without a current floor nothing is made; the sampled columns and the previous mesh remain.
    CTipoLucRec* piano = m_win ? m_win->currentLayer() : nullptr;
    if (!piano)
        return;
    // The rows of the columns sampled, whatever the spin box says now.
    const int nr = m_colonne.isEmpty() ? 0 : int(m_colonne.first().punti.size());
    QPolygonF vertici;
    QList<double> quote;
    for (const Colonna& colonna : std::as_const(m_colonne)) {
        vertici += colonna.punti;
        quote += colonna.quote;
    }
    auto* mesh = new CTipoMeshRec(piano, m_win, CTipoMeshRec::kTriMesh);
    mesh->setMyDocument(m_win);
    mesh->setSelectableMovable();
    m_mesh = mesh;
    // The list holds raw pointers, so the triangles are deleted before the list is emptied.
    qDeleteAll(mesh->triMesh);
    mesh->triMesh.clear();
    // Plan positions go into the floor's own coordinates; the heights are stored as sampled.
    const QPolygonF locali = piano->mapFromScene(vertici);
    mesh->vertici = QList<QPointF>(locali.begin(), locali.end());
    mesh->ztry = quote;
    const int nc = int(m_colonne.size());
    // Tested for each triangle, not for the whole cell: if only corner v or only corner v + nr + 1
    // is missing, the cell still gets its other triangle.
    auto triangolo = [&](int a, int b, int c) {
        if (!trovato(quote.at(a)) || !trovato(quote.at(b)) || !trovato(quote.at(c)))
            return;
        auto* t = new TipoTryMesh;
        t->pointIndices[0] = a;
        t->pointIndices[1] = b;
        t->pointIndices[2] = c;
        mesh->triMesh.append(t);
    };
    if (nc >= 2 && nr >= 2) {
        for (int k = 0; k + 1 < nc; ++k) {
            for (int i = 0; i + 1 < nr; ++i) {
                // With 20 rows, column 1 and row 3 give v = 23: 24 is the next row, 43 the same
                // row in the next column, 44 the opposite corner. Both triangles share the edge
                // from 24 to 43.
                const int v = k * nr + i;
                triangolo(v, v + 1, v + nr);
                triangolo(v + 1, v + nr + 1, v + nr);
            }
        }
    }
    mesh->createClipRegion();
    for (int v = 0; v < int(mesh->vertici.size()); ++v) {
        if (!trovato(quote.at(v)))
            continue;
        // The grip carries the vertex number itself, so numbers are skipped where a node found no
        // point.
        auto* grip = new RectHandle(v, mesh->vertici.at(v), mesh);
        grip->setMyDocument(m_win);
        grip->setZValue(kZValueGrip);
    }
    ui->progressBar->setValue(ui->progressBar->maximum());
    ui->label_4->setText(testoTempo(0));
    QCoreApplication::processEvents();
    mesh->add3D();
    // No undo entry records the mesh: the document says it changed.
    m_win->setWindowModified(true);
}

void DialogSUperficieCloud::on_buttonBox_rejected()
{
    if (!m_mesh)
        return;
    // Taken out of the 3D view while the object still exists. Clearing the pointer afterwards
    // keeps a second Cancel from deleting it twice.
    m_mesh->removeFrom3D();
    delete m_mesh;
    m_mesh = nullptr;
}
