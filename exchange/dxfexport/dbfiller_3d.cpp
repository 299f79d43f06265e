// The 3D entry of the filler: one layer per floor shown in 3D, and every element of the
// floor handed to the writer of its 3D form.
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "exchange/dxfexport/dbfiller.h"
#include "exchange/dxfexport/dbfiller_comune.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbdatabase.h"

#include <QGraphicsItem>

namespace {
// Every floor layer of the 3D model draws in solid lines.
const QString kTipoLineaLayerPiano = QStringLiteral("CONTINUOUS");
// A floor without a name still needs one: the symbol table refuses an empty name.
const QString kLayerPianoSenzaNome = QStringLiteral("layer");

bool elementoDaScrivere(QGraphicsItem* item)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    return elemento && !elemento->deleted();
}
} // namespace

void DbFiller::fillDatabase3D(OdDbDatabase* pDb, MainWindow* win, QString fileName)
{
    Q_UNUSED(fileName)
    for (CTipoLucRec* floor : std::as_const(win->mainHdl)) {
        // A deleted floor stays in the list until the document is closed: not part of the model.
        if (!floor || floor->deleted() || floor->deletedLuc() || !floor->pianoVisibile3D())
            continue;
        QString name = utility::removeSpecialCharacters(floor->getNomeLuc());
        if (name.isEmpty())
            name = kLayerPianoSenzaNome;
        OdDbLayerTablePtr layers = pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite);
        name = toQString(uniqueName(name, layers));
        layers = nullptr;
        m_currentLayerId = writeLayer(pDb, name, dbfiller::kIndiceNero, kTipoLineaLayerPiano);
        for (QGraphicsItem* child : floor->childItems()) {
            if (elementoDaScrivere(child))
                fillItem3D(child, pDb, floor);
        }
    }
}

void DbFiller::fillItem3D(QGraphicsItem* item, OdDbDatabase* pDb, CTipoLucRec* floor)
{
    if (!elementoDaScrivere(item))
        return;
    auto* element = dynamic_cast<CTipiElementi*>(item);
    const int kind = item->type();
    if (kind == tipoItem(TYPE_OGGETTI)) {
        auto* group = dynamic_cast<CTipoObjRec*>(item);
        if (group && group->visible3D()) {
            for (QGraphicsItem* child : item->childItems())
                fillItem3D(child, pDb, floor);
        }
    } else if (kind == tipoItem(TYPE_POLYGON)) {
        if (element->tipo3D() != dueDim)
            writeSlab3D(element, pDb, floor);
    } else if (kind == tipoItem(TYPE_INFISSO)) {
        for (QGraphicsItem* child : item->childItems())
            fillItem3D(child, pDb, floor);
    } else if (kind == tipoItem(TYPE_WALL)) {
        writeWall3D(element, pDb, floor);
        auto* wall = dynamic_cast<CTipoMurRec*>(item);
        for (CTipoAperturaRec* opening : wall->getListOpening()) {
            if (!opening || opening->deleted())
                continue;
            for (QGraphicsItem* child : opening->childItems()) {
                if (child->type() == tipoItem(TYPE_INFISSO))
                    fillItem3D(child, pDb, floor);
            }
        }
    } else if (kind == tipoItem(TYPE_STAIRS)) {
        writeStair3D(element, pDb, floor);
    } else if (kind == tipoItem(TYPE_RECT)) {
        if (element->tipo3D() == prisma)
            writeBox3D(element, pDb, floor);
        else if (element->tipo3D() == piramide)
            writePyramid3D(element, pDb, floor);
    } else if (kind == tipoItem(TYPE_CIRCLE)) {
        if (element->tipo3D() == cilindro)
            writeCylinder3D(element, pDb, floor);
        else if (element->tipo3D() == cono)
            writeCone3D(element, pDb, floor);
    } else if (kind == tipoItem(TYPE_MESH)) {
        auto* mesh = dynamic_cast<CTipoMeshRec*>(item);
        if (mesh->m_tipoMesh == CTipoMeshRec::kGridMesh)
            writeGridMesh3D(mesh, pDb);
        else if (mesh->m_tipoMesh == CTipoMeshRec::kTriMesh)
            writeTriMesh3D(mesh, pDb);
    }
}

OdString DbFiller::uniqueName(const QString& name, OdDbSymbolTable* table)
{
    // Formatted without a length limit: a cut-off candidate would be the same for every
    // number and the search would never end.
    QString candidate = name;
    for (int n = 1; table->has(toOdString(candidate)); ++n)
        candidate = QStringLiteral("%1_%2").arg(name).arg(n);
    return toOdString(candidate);
}
