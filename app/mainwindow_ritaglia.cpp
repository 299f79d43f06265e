// The cut of elements along a segment: every element the segment crosses wholly is cut
// by its own class into a piece on each side, as one undoable step.
#include "app/mainwindow.h"

#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/tagliosegmento.h"
#include "scene/scene.h"
#include "app/formmainwindow.h"

#include <QScopedValueRollback>
#include <QToolButton>
#include <QUndoStack>

namespace {
// The cutting line is lengthened by this much at each end (cm), so that an element
// whose side lies on an end of the segment is still crossed.
constexpr qreal kAllungamentoTaglio = 2.5;
// Sides of the polygon a curved element becomes before it is cut.
constexpr int kLatiCurveTaglio = 40;

// The outline of `item` in the scene, as a closed polygon.
QPolygonF contornoScena(QGraphicsItem* item)
{
    if (auto* segmento = dynamic_cast<CTipoSegRec*>(item))
        return QPolygonF({segmento->mapToScene(segmento->line().p1()), segmento->mapToScene(segmento->line().p2())});
    if (auto* rettangolo = dynamic_cast<QGraphicsRectItem*>(item); rettangolo && eDiTipo(item, TYPE_RECT))
        return rettangolo->mapToScene(rettangolo->rect());
    // The shape of a polygon or an ellipse is the band it is picked by, an inner and an
    // outer ring: a line that only enters the element would cross it twice and cut it.
    // Their own outline counts (a polygon of several contours keeps the shape).
    if (auto* poligono = dynamic_cast<CTipoSolSpezRec*>(item); poligono && poligono->isSimple())
        return poligono->getScenePolygon();
    if (eDiTipo(item, TYPE_CIRCLE))
        return utility::itemToPolygon(item, kLatiCurveTaglio, true);
    return item->mapToScene(item->shape().toFillPolygon());
}

int attraversamenti(const QPolygonF& contorno, const QLineF& taglio)
{
    int n = 0;
    for (int i = 0; i < contorno.size(); ++i) {
        const QLineF lato(contorno.at(i), contorno.at((i + 1) % contorno.size()));
        if (lato.intersects(taglio, nullptr) == QLineF::BoundedIntersection)
            ++n;
    }
    return n;
}

// Moves `item` under `padre` keeping its place in the scene.
void riparenta(QGraphicsItem* item, QGraphicsItem* padre)
{
    const QTransform scena = item->sceneTransform();
    item->setParentItem(padre);
    item->setPos(0, 0);
    item->setTransform(scena * padre->sceneTransform().inverted());
}
} // namespace

int MainWindow::tipoAttivoPalette() const
{
    const std::pair<QToolButton*, int> pulsanti[] = {
        {ui->toolButton_Linea, TYPE_SEGMENTI},    {ui->toolButton_Archi, TYPE_ARC},
        {ui->toolButton_Cerchi, TYPE_CIRCLE},     {ui->toolButton_Poligoni, TYPE_POLYGON},
        {ui->toolButton_Dimension, TYPE_DIMENSION}, {ui->toolButton_Rettangolo, TYPE_RECT},
        {ui->toolButton_Scale, TYPE_STAIRS},      {ui->toolButton_Mesh, TYPE_MESH},
        {ui->toolButton_Oggetti, TYPE_OGGETTI},   {ui->toolButton_Testo, TYPE_TEXT},
        {ui->toolButton_Luci, TYPE_LIGHT},        {ui->toolButton_Muri, TYPE_WALL},
        {ui->toolButton_Aperture, TYPE_OPENING},  {ui->toolButton_Marker, TYPE_PUNTO},
        {ui->toolButton_Immagini, TYPE_IMMAGINI},
    };
    for (const auto& [pulsante, tipo] : pulsanti) {
        if (pulsante && pulsante->isChecked())
            return tipoItem(tipo);
    }
    return 0;
}

void MainWindow::ritaglia(QGraphicsItem* origine, QGraphicsItem* parent1, QGraphicsItem* parent2, CTipoSegRec* seg,
                          bool tagliaTutto)
{
    if (!origine || !parent1 || !parent2 || !seg)
        return;
    QScopedValueRollback<bool> senzaFotogramma(saltaOneFrame, true);
    const QLineF lineaSeg(seg->mapToScene(seg->line().p1()), seg->mapToScene(seg->line().p2()));
    QLineF taglio = lineaSeg;
    if (taglio.length() > 0) {
        const QPointF passo = (taglio.p2() - taglio.p1()) / taglio.length() * kAllungamentoTaglio;
        taglio = QLineF(taglio.p1() - passo, taglio.p2() + passo);
    }
    OrdinaSegmentoCm(taglio);
    const int attivo = tipoAttivoPalette();
    const bool traGruppi = eDiTipo(parent1, TYPE_OGGETTI) && eDiTipo(parent2, TYPE_OGGETTI);
    auto destinazione = [&](QPointF p) { return DestraLineaDbl(p, taglio) ? parent1 : parent2; };

    // A line that crossed nothing leaves no entry.
    const MacroAnnullabile macro(undoStack, tr("Ritaglia selezione"));
    QList<QGraphicsItem*> candidati;
    const auto figli = origine->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->isVisible() && !eDiTipo(figlio, TYPE_HANDLE) && !eDiTipo(figlio, TYPE_LABEL) && figlio != seg)
            candidati.append(figlio);
    }
    for (QGraphicsItem* m : std::as_const(candidati)) {
        auto* elemento = dynamic_cast<CTipiElementi*>(m);
        const int n = attraversamenti(contornoScena(m), lineaSeg);
        if (n == 0 || n % 2 != 0) {
            if (traGruppi)
                riparenta(m, destinazione(m->mapRectToScene(m->boundingRect()).center()));
            continue;
        }
        const bool daTagliare = elemento && !elemento->deleted() && (m->type() == attivo || tagliaTutto);
        if (!daTagliare) {
            if (traGruppi)
                riparenta(m, destinazione(m->scenePos()));
            continue;
        }
        bool tagliato = false;
        switch (m->type() - QGraphicsItem::UserType) {
        case TYPE_MESH: {
            auto* mesh = static_cast<CTipoMeshRec*>(m);
            if (mesh->m_tipoMesh == CTipoMeshRec::kTriMesh) {
                tagliato = mesh->TagliaTrimesh(parent1, parent2, taglio);
                break;
            }
            // A grid is cut as triangles: its converted copy replaces it, but only when the
            // cut will go through, so that a refused cut leaves the grid as it was.
            auto* copia = new CTipoMeshRec(mesh, mesh->parentItem());
            copia->createClipRegion();
            if (!copia->convertiMeshinTriMesh()) {
                if (copia->scene())
                    copia->scene()->removeItem(copia);
                delete copia;
                break;
            }
            const int esito = copia->esitoTaglio(taglio);
            if (esito != CTipoMeshRec::kTaglioRiuscito) {
                // The copy reports a cut that stops inside the mesh, or moves a mesh it
                // does not cross; the grid takes its place for that.
                if (copia->scene())
                    copia->scene()->removeItem(copia);
                delete copia;
                if (esito == CTipoMeshRec::kTaglioIncompleto)
                    utility::alertMessage(tr("Non è possibilie Tagliare la Trimesh perchè il segmento di taglio non "
                                             "l'attraversa completamente!"));
                break;
            }
            if (undoStack) {
                undoStack->push(new DeleteCommand(mesh));
                undoStack->push(new AddCommand(copia, m_scene, copia->parentItem(), true));
            }
            tagliato = copia->TagliaTrimesh(parent1, parent2, taglio);
            break;
        }
        case TYPE_OGGETTI:
            tagliato = static_cast<CTipoObjRec*>(m)->tagliaConLinea(parent1, parent2, seg);
            break;
        case TYPE_SEGMENTI:
            tagliato = taglioSegmento::taglia(static_cast<CTipoSegRec*>(m), parent1, parent2, taglio);
            break;
        case TYPE_POLYGON: {
            auto* poligono = static_cast<CTipoSolSpezRec*>(m);
            if (poligono->arrotonda()) {
                if (CTipoSolSpezRec* convertito = utility::itemToSol(m, kLatiCurveTaglio, currentLayer()))
                    tagliato = convertito->tagliaConLinea(parent1, parent2, taglio);
            } else {
                tagliato = poligono->tagliaConLinea(parent1, parent2, taglio);
            }
            break;
        }
        case TYPE_ARC:
        case TYPE_CIRCLE:
        case TYPE_RECT:
            if (CTipoSolSpezRec* convertito = utility::itemToSol(m, kLatiCurveTaglio, currentLayer()))
                tagliato = convertito->tagliaConLinea(parent1, parent2, taglio);
            break;
        default:
            // Walls and the other kinds each cut themselves.
            tagliato = elemento->tagliaConLinea(parent1, parent2, taglio);
            break;
        }
        // An element that could not be cut still leaves the group being cut, whole, on
        // its side: the group it was in goes away.
        if (!tagliato && traGruppi && m->parentItem() == origine)
            riparenta(m, destinazione(m->scenePos()));
    }
}
