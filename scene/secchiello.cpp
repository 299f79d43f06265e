/*
 * Turns a click into a polygon element in three stages: gather the boundary lines near the click,
 * have them cut, pruned and traced into an outline, then build the element from it. The half sizes
 * start at zero, so setRaggiXY must run first or the search rectangle shrinks to the click itself.
 * The rectangle's limits are members that raccogliBordi reads, so SubRiempiConSpezzata writes them
 * before gathering. Points stay in scene coordinates until creaPoligono maps them into the new
 * element.
 */
#include "scene/secchiello.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/contornosecchiello.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QUndoStack>

namespace {

// Puts the window's undo suspension back as it was, whatever way the fill ends.
class SospensioneUndo
{
public:
    // The old state is read before the body overwrites it, so a suspension already on when the
    // fill starts stays on afterwards.
    explicit SospensioneUndo(MainWindow* win) : m_win(win), m_prima(win->sospendiUndoRedo())
    {
        m_win->setSospendiUndoRedo(true);
    }
    ~SospensioneUndo() { m_win->setSospendiUndoRedo(m_prima); }
    SospensioneUndo(const SospensioneUndo&) = delete;
    SospensioneUndo& operator=(const SospensioneUndo&) = delete;

private:
    MainWindow* m_win;
    bool m_prima;
};

// Three points give two lines when open and three when closed. A last point equal to the first
// adds no closing line, which would have no length, and two points are not closed, as that would
// repeat their one line backwards.
void aggiungiLati(const QPolygonF& poligono, bool chiuso, QList<QLineF>& linee)
{
    const qsizetype n = poligono.size();
    for (qsizetype i = 0; i + 1 < n; ++i)
        linee.append(QLineF(poligono.at(i), poligono.at(i + 1)));
    if (chiuso && n > 2 && poligono.first() != poligono.last())
        linee.append(QLineF(poligono.last(), poligono.first()));
}

} // namespace

Secchiello::Secchiello(MainWindow* win, QObject* parent) : QObject(parent), m_win(win) {}

Secchiello::~Secchiello() = default;

void Secchiello::setRaggiXY(qreal rx, qreal ry)
{
    m_raggioX = rx;
    m_raggioY = ry;
}

bool Secchiello::usaElemento(QGraphicsItem* item) const
{
    const bool soloMuriAlti = m_win->gPOX.generaSolaioMuriAlti;
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_SEGMENTI:
    case TYPE_RECT:
    case TYPE_POLYGON:
    case TYPE_STAIRS:
    case TYPE_MESH:
    case TYPE_CIRCLE:
    case TYPE_ARC:
    case TYPE_OGGETTI:
        // Drawn shapes drop out only when both flags are on; with generaSolaioMuriAlti alone they
        // still bound the region beside the high walls.
        return !(soloMuriAlti && m_win->gPOX.generaPoligonoMuriAlti);
    case TYPE_WALL: {
        auto* muro = dynamic_cast<CTipoMurRec*>(item);
        return muro && (!soloMuriAlti || muro->getAlto());
    }
    default:
        return false;
    }
}

QList<QLineF> Secchiello::raccogliBordi() const
{
    QList<QLineF> linee;
    CTipoLucRec* piano = m_win->currentLayer();
    if (!piano)
        return linee;
    // Compared by hand: Qt's rectangles never meet one of no width, as a level line's
    // bound may be.
    auto tocca = [this](const QRectF& r) {
        return r.left() <= m_xMax && r.right() >= m_xMin && r.top() <= m_yMax && r.bottom() >= m_yMin;
    };
    const auto figli = piano->childItems();
    for (QGraphicsItem* item : figli) {
        // The rectangle chooses elements but does not clip them: one that merely touches it gives
        // its lines whole, even where they run outside.
        if (!item->isVisible() || !usaElemento(item) || !tocca(item->sceneBoundingRect()))
            continue;
        // Tried before the general conversion, because chiuso() decides here whether the last
        // vertex joins the first.
        if (auto* poligono = dynamic_cast<CTipoSolSpezRec*>(item)) {
            aggiungiLati(poligono->getScenePolygon(), poligono->chiuso(), linee);
            continue;
        }
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        const QList<QLineFEx> proprie = elemento ? elemento->convertToLines() : QList<QLineFEx>();
        if (!proprie.isEmpty()) {
            for (const QLineFEx& l : proprie)
                linee.append(QLineF(l.p1(), l.p2()));
            continue;
        }
        // Stairs, meshes and objects: the outline of their shape on the plan.
        const auto contorni = item->mapToScene(item->shape()).toSubpathPolygons();
        for (const QPolygonF& contorno : contorni)
            aggiungiLati(contorno, true, linee);
    }
    return linee;
}

bool Secchiello::SubRiempiConSpezzata(QPointF click)
{
    if (!m_win || !m_win->getScene())
        return false;
    SospensioneUndo sospensione(m_win);
    QScopedValueRollback<bool> ultimo(m_win->gPOG.selUltimoElem, false);

    m_click = click;
    // A click at (100, 50) with half sizes 30 and 20 searches x from 70 to 130 and y from 30 to
    // 70.
    m_xMin = click.x() - m_raggioX;
    m_xMax = click.x() + m_raggioX;
    m_yMin = click.y() - m_raggioY;
    m_yMax = click.y() + m_raggioY;

    // Cutting comes before pruning: the tail of a line that overshoots a corner is a piece of its
    // own, with a free end, only once the line is cut there.
    m_pezzi = contornoSecchiello::spezzaAgliIncroci(raccogliBordi(), m_tolleranza);
    m_pezzi = contornoSecchiello::togliEstremiLiberi(m_pezzi, m_tolleranza);
    const QPolygonF contorno = contornoSecchiello::tracciaContorno(m_pezzi, m_click, m_tolleranza);
    m_pezzi.clear();
    if (contorno.isEmpty())
        return false;
    creaPoligono(contorno);
    return true;
}

void Secchiello::creaPoligono(const QPolygonF& contorno)
{
    CTipoLucRec* piano = m_win->currentLayer();
    Scene* scena = m_win->getScene();
    auto* poligono = new CTipoSolSpezRec(m_win->defaultPolygon(), piano);
    poligono->setMyDocument(m_win);
    // The mapping depends on the element's parent and position, so it follows construction under
    // the floor.
    QPolygonF punti = poligono->mapFromScene(contorno);
    // One height per vertex: both lists go through pulisciPoligono together and must still match
    // when the element receives them.
    QVector<qreal> quote(punti.size(), 0.0);
    pulisciPoligono(punti, quote);
    poligono->setPolygon(punti);
    poligono->setAltezzeVertici(quote);
    poligono->setSelectableMovable();
    poligono->aggiornaPos();
    poligono->createSelectionPolygon();
    poligono->addHandles();
    poligono->addLabels();
    poligono->setZValue(scena->zValueMassimo());
    {
        // The flag is raised for the selection call alone and falls back at the closing brace.
        QScopedValueRollback<bool> tutti(m_win->selezionaTutto, true);
        poligono->setSelected(true);
    }
    if (m_win->gPOX.generaSolaioMuriAlti) {
        poligono->setTipo3D(solaio);
        poligono->add3D();
    } else {
        poligono->setTipo3D(dueDim);
    }
    // The entry is opened here, once there is something to put in it: a click that
    // finds no region leaves the history as it was.
    const MacroAnnullabile macro(m_win->undoStack, tr("Secchiello"));
    // The push must happen while `macro` is alive, hence a named local and not a temporary.
    m_win->undoStack->push(new AddCommand(poligono, scena, piano, true));
}
