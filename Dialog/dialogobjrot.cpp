/*
 * Rotates the selected object in three dimensions by working on clones. OK reads angle and axis,
 * then eseguiRotazione() clones the object's surfaces and meshes, turns them point by point
 * through ruotaPunto() and groups them into a new object. An add and a delete pushed in one macro
 * put it in the old one's place. The clones sit in m_superfici and m_mesh only until the new
 * object takes them; scartaCopie() frees what is left there after a refusal or in the destructor.
 */
#include "Dialog/dialogobjrot.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"
#include "ui_dialogobjrot.h"

#include <QUndoStack>
#include <QtMath>

namespace {

// In degrees: entries are read within one full turn either way.
constexpr qreal kAngoloMassimo = 360;
// Below this the angle counts as no rotation and nothing happens.
constexpr qreal kAngoloNullo = 0.01;
// Thinner than this a polygon solid is a surface; a thicker one cannot be tilted.
constexpr qreal kSpessoreSuperficie = 0.1;

// The turn of one point of `elemento` (item coordinates, height relative to `quota`),
// written back in place.
void ruotaPuntoElemento(const QGraphicsItem* elemento, int asse, QPointF centro, qreal angolo, qreal quota,
                        QPointF& punto, double& altezza)
{
    // The axis lies at height 0, not at the element's quota, so the height is made absolute for
    // the turn and relative again afterwards. With quota 3 and height 0.5 the point turns at 3.5;
    // if it ends at 2, the height stored is -1.
    qreal z = 0;
    // The centre is in scene coordinates, so the point is mapped out of the item and back; the
    // item's own position stays as it is.
    const QPointF scena = DialogObjRot::ruotaPunto(asse, centro, angolo, elemento->mapToScene(punto), quota + altezza, z);
    punto = elemento->mapFromScene(scena);
    altezza = z - quota;
}

// Heights missing from a list shorter than its points count as 0, so that every point
// has one.
template <typename Lista>
void completaAltezze(Lista& altezze, qsizetype punti)
{
    // Only appends: a list longer than its points keeps the surplus heights, which the rotation
    // loops do not reach.
    while (altezze.size() < punti)
        altezze.append(0);
}

} // namespace

DialogObjRot::DialogObjRot(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogObjRot)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (m_win)
        ui->lineEdit_angolo->setText(m_win->FormatAngle().formatReal(0));
    ui->radioButton->setChecked(true);
}

DialogObjRot::~DialogObjRot()
{
    scartaCopie();
    delete ui;
}

QPointF DialogObjRot::ruotaPunto(int asse, QPointF centro, qreal angolo, QPointF p, qreal z, qreal& zRuotata)
{
    // The plan's y grows down the screen: the angle is negated as for every turn in plan.
    const qreal teta = -qDegreesToRadians(angolo);
    const qreal c = qCos(teta);
    const qreal s = qSin(teta);
    const qreal dx = p.x() - centro.x();
    const qreal dy = p.y() - centro.y();
    switch (asse) {
    case kAsseX:
        // At 90 degrees c is 0 and s is -1: a point 1 below the centre on screen (dy = 1) at
        // height 0 ends on the axis in plan, at height -1.
        zRuotata = dy * s + z * c;
        return QPointF(p.x(), centro.y() + dy * c - z * s);
    case kAsseZ:
        zRuotata = z;
        // At 90 degrees a point 1 to the right of the centre (dx = 1, dy = 0) goes to dy = -1,
        // above it on screen, which is the counter-clockwise turn.
        return QPointF(centro.x() + dx * c - dy * s, centro.y() + dx * s + dy * c);
    default:
        // kAsseY lands here, as does any value outside the enum.
        zRuotata = dx * s + z * c;
        return QPointF(centro.x() + dx * c - z * s, p.y());
    }
}

bool DialogObjRot::leggiAngolo()
{
    // With no window the reading counts as failed and the field is not touched.
    m_inputValido = m_win && m_win->FormatAngle().lineEditToReal(ui->lineEdit_angolo, -kAngoloMassimo,
                                                                    kAngoloMassimo, m_angolo);
    return m_inputValido;
}

void DialogObjRot::on_lineEdit_angolo_editingFinished()
{
    leggiAngolo();
}

void DialogObjRot::on_buttonBox_accepted()
{
    if (!m_win || !m_win->getScene())
        return;
    // A refused entry leaves the former angle in place: it must not pass for no turn.
    if (!leggiAngolo()) {
        utility::alertMessage(tr("Errore in introduzione dati"));
        return;
    }
    // Tested after the reading, so a refused entry gives a message while a valid angle of 0.01
    // degrees or less ends silently.
    if (qAbs(m_angolo) <= kAngoloNullo)
        return;
    if (ui->radioButton->isChecked())
        m_asse = kAsseX;
    else if (ui->radioButton_2->isChecked())
        m_asse = kAsseY;
    else if (ui->radioButton_3->isChecked())
        m_asse = kAsseZ;
    if (!eseguiRotazione())
        return;

    // The grouping has given the object its grips and labels already; labels added twice
    // would be drawn twice.
    m_oggettoNuovo->setSelectableMovable();
    m_oggettoNuovo->setSelected(true);
    QUndoStack* pila = m_win->undoStack;
    // A named local, so that it spans both pushes; a temporary would end before them and leave two
    // separate undo entries.
    const MacroAnnullabile macro(pila, tr("Rotazione Oggetto"));
    pila->push(new AddCommand(m_oggettoNuovo, m_win->getScene(), m_oggettoNuovo->parentItem(), true));
    pila->push(new DeleteCommand(m_oggettoVecchio));
}

bool DialogObjRot::eseguiRotazione()
{
    const QPointF centro = m_win->gPOX.origineLocale ? QPointF(m_win->gPOF.origLocX, m_win->gPOF.origLocY)
                                                     : QPointF(0, 0);
    const qreal teta = -qDegreesToRadians(m_angolo);
    m00 = qCos(teta);
    m01 = -qSin(teta);
    m10 = qSin(teta);
    m11 = qCos(teta);

    const QList<QGraphicsItem*> principali = m_win->getScene()->listSelectedItemPrincipali();
    // Only the first item of the list is turned; further selected ones stay as they are.
    m_oggettoVecchio = principali.isEmpty() ? nullptr : principali.first();
    CTipoLucRec* piano = m_win->currentLayer();
    if (!m_oggettoVecchio || !piano)
        return false;

    bool rifiutato = false;
    const QList<QGraphicsItem*> figli = m_oggettoVecchio->childItems();
    for (QGraphicsItem* figlio : figli) {
        // Neither copied nor refused: the grouping makes new grips and labels for the new object.
        if (eDiTipo(figlio, TYPE_HANDLE) || eDiTipo(figlio, TYPE_LABEL))
            continue;
        if (auto* solido = eDiTipo(figlio, TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(figlio) : nullptr) {
            // The axis is not looked at here, so the limit holds for a turn about Z too. The sign
            // of the thickness does not matter: -0.05 passes, 0.1 is refused.
            if (qAbs(solido->spessoreSolaio()) < kSpessoreSuperficie)
                m_superfici << static_cast<CTipoSolSpezRec*>(solido->newclone());
            else
                rifiutato = true;
            continue;
        }
        if (auto* mesh = eDiTipo(figlio, TYPE_MESH) ? dynamic_cast<CTipoMeshRec*>(figlio) : nullptr) {
            m_mesh << static_cast<CTipoMeshRec*>(mesh->newclone());
            continue;
        }
        rifiutato = true;
        // The loop goes on after a refusal, so each child that falls through to here is logged
        // before the single message appears.
        qCDebug(logEditing) << "Elemnto non rotabile:" << figlio->type();
    }
    if (rifiutato) {
        scartaCopie();
        utility::alertMessage(tr("Sono presenti elementi che non possono essere ruotati correttamente!"));
        return false;
    }
    // Nothing to turn: grouping nothing would make no object to put in the old one's place.
    if (m_superfici.isEmpty() && m_mesh.isEmpty()) {
        utility::alertMessage(tr("L'oggetto non contiene superfici o mesh da ruotare"));
        return false;
    }

    if (m_asse == kAsseZ)
        ruotaAsseZ(centro);
    else if (m_asse == kAsseX)
        ruotaAsseX(centro);
    else
        ruotaAsseY(centro);

    QList<QGraphicsItem*> copie;
    for (CTipoSolSpezRec* s : std::as_const(m_superfici))
        copie << s;
    for (CTipoMeshRec* m : std::as_const(m_mesh))
        copie << m;
    m_oggettoNuovo = m_win->createObjFromList(copie, piano, true);
    if (!m_oggettoNuovo) {
        scartaCopie();
        return false;
    }
    // The copies belong to the new object from now on.
    m_superfici.clear();
    // Emptied without deleting: scartaCopie() in the destructor would otherwise free items the new
    // object owns.
    m_mesh.clear();
    return true;
}

bool DialogObjRot::ruotaAsseX(QPointF centro)
{
    ruotaCopie(kAsseX, centro);
    return true;
}

bool DialogObjRot::ruotaAsseY(QPointF centro)
{
    ruotaCopie(kAsseY, centro);
    return true;
}

bool DialogObjRot::ruotaAsseZ(QPointF centro)
{
    ruotaCopie(kAsseZ, centro);
    return true;
}

void DialogObjRot::ruotaCopie(int asse, QPointF centro)
{
    for (CTipoSolSpezRec* s : std::as_const(m_superfici)) {
        QPolygonF poligono = s->polygon();
        QList<qreal> altezze = s->mz;
        // Both lists are indexed with the same i below, so the heights must be completed first.
        completaAltezze(altezze, poligono.size());
        for (int i = 0; i < poligono.size(); ++i)
            ruotaPuntoElemento(s, asse, centro, m_angolo, s->quota(), poligono[i], altezze[i]);
        s->setPolygon(poligono);
        s->mz = altezze;
        // Comes after both the polygon and the heights are written back, so that the selection
        // polygon and the 3D shape are rebuilt with the turned values in place.
        s->createSelectionPolygon();
        s->add3D();
    }
    for (CTipoMeshRec* m : std::as_const(m_mesh)) {
        // A grid mesh keeps its points row by row, each row with its own heights; the other kinds
        // keep one vertex list with the heights in ztry. Both are changed directly in the copy.
        if (m->m_tipoMesh == CTipoMeshRec::kGridMesh) {
            for (RigaGridQObject* riga : std::as_const(m->m_rigaGrid)) {
                completaAltezze(riga->zgrid, riga->poly.size());
                for (int i = 0; i < riga->poly.size(); ++i)
                    ruotaPuntoElemento(m, asse, centro, m_angolo, m->m_meshQuota, riga->poly[i], riga->zgrid[i]);
            }
        } else {
            completaAltezze(m->ztry, m->vertici.size());
            for (int i = 0; i < m->vertici.size(); ++i)
                ruotaPuntoElemento(m, asse, centro, m_angolo, m->m_meshQuota, m->vertici[i], m->ztry[i]);
        }
        m->add3D();
        m->createClipRegion();
    }
}

void DialogObjRot::scartaCopie()
{
    qDeleteAll(m_superfici);
    qDeleteAll(m_mesh);
    // Emptying the lists lets this run again, as it does in the destructor, without freeing a
    // clone twice.
    m_superfici.clear();
    m_mesh.clear();
}
