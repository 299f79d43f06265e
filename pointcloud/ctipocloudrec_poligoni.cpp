// The section polylines of a cloud: the band's points traced into chains, each chain
// reduced to its corners and made an open polyline on the current floor.
#include "pointcloud/ctipocloudrec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "pointcloud/lognuvole.h"
#include "pointcloud/ovisepointcloud.h"
#include "pointcloud/tracciasezione.h"
#include "scene/scene.h"

#include <QScopedValueRollback>
#include <QUndoStack>

namespace {

// A vertex stays a corner up to this angle; runs straighter than the second limit lose
// their middle vertices.
constexpr double kAngoloSpigolo = 135;
constexpr double kAngoloRettilineo = 170;
constexpr double kTolleranzaSpigoli = 1e-6;

} // namespace

bool CTipoCloudRec::nellaBandaSezione(float y) const
{
    // The height as the points store it: a point exactly on a face of the band, once
    // stored, is outside it.
    const double h = float(double(y) + m_quotaRiferimento);
    return m_zSez - m_spessoreSez * 0.5 < h && h < m_zSez + m_spessoreSez * 0.5;
}

QVector<QPointF> CTipoCloudRec::puntiBandaSezione() const
{
    QVector<QPointF> banda;
    for (const OViSEPointcloud* gruppo : m_gruppi) {
        if (!gruppo->visibile() || !gruppo->getPoints())
            continue;
        const float* p = gruppo->getPoints();
        for (quint64 i = 0; i < gruppo->pointCount(); ++i, p += 3) {
            if (nellaBandaSezione(p[1]))
                banda.append(QPointF(p[0], p[2]));
        }
    }
    return banda;
}

void CTipoCloudRec::creaPoligoniSezione(double spessore, const QColor& colore)
{
    MainWindow* win = myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (!piano) {
        qCWarning(logNuvole) << "CTipoCloudRec::creaPoligoniSezione: no current floor for the polylines";
        return;
    }
    const QList<QPolygonF> catene = tracciaCatene(puntiBandaSezione(), m_distanzaMin, m_distanzaMax);
    for (const QPolygonF& catena : catene) {
        const QPolygonF spigoli = filtraSpigoliPoligono(catena, kAngoloSpigolo, kAngoloRettilineo, kTolleranzaSpigoli);
        if (spigoli.size() < 2)
            continue;
        auto* polilinea = new CTipoSolSpezRec(piano->mapFromScene(spigoli), piano);
        polilinea->setMyDocument(win);
        polilinea->setQuota(m_zSez - piano->getQuotaLuc() + m_quotaRiferimento);
        polilinea->setSpessoreSolaio(m_spessoreSez);
        polilinea->setParteVisibile(CTipoSolSpezRec::kParteSopra, false);
        polilinea->setParteVisibile(CTipoSolSpezRec::kParteFianchi, true);
        polilinea->setParteVisibile(CTipoSolSpezRec::kParteSotto, false);
        if (win->defaultPolygon())
            polilinea->setPen(win->defaultPolygon()->pen());
        polilinea->setChiuso(false);
        // Every polyline, the last one too, takes the caller's pen and colour.
        polilinea->setPenSpessore(int(spessore));
        polilinea->setColorItem(colore);
        polilinea->aggiornaPos();
        polilinea->setSelectableMovable();
        polilinea->addHandles();
        polilinea->addLabels();
        m_poligoniSezione.append(polilinea);
    }
}

void CTipoCloudRec::registraPoligoniSezione(bool raggruppa)
{
    const QList<CTipoSolSpezRec*> poligoni = m_poligoniSezione;
    m_poligoniSezione.clear();
    MainWindow* win = myDocument();
    if (!win || poligoni.isEmpty())
        return;
    Scene* scena = win->getScene();
    if (raggruppa) {
        if (scena)
            scena->clearSelection();
        CTipoObjRec* oggetto = win->createObjFromList(QList<QGraphicsItem*>(poligoni.begin(), poligoni.end()),
                                                      win->currentLayer(), true);
        if (!oggetto)
            return;
        oggetto->setSelectableMovable();
        win->undoStack->push(new AddCommand(oggetto, scena, oggetto->parentItem(), true));
        // The command clears the selection as it is pushed: the object is selected after,
        // past the palette's filter of element kinds.
        const QScopedValueRollback<bool> tutti(win->selezionaTutto, true);
        oggetto->setSelected(true);
        oggetto->calcolaAltezza();
        return;
    }
    for (CTipoSolSpezRec* polilinea : poligoni)
        win->undoStack->push(new AddCommand(polilinea, scena, polilinea->parentItem(), true));
}
