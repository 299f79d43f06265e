#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/passaggiopiani.h"
#include "scene/scenadelprogramma.h"

#include <QGraphicsRectItem>
#include <QGraphicsLineItem>
#include <QPainter>
#include <QPen>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

const QColor TextWithBackground::kColoreSfondo = QColor(255, 255, 224);

namespace {
// Depth of the scene's spatial index. Left to Qt it grows with the item count (17 levels
// for 100,000 items) and a rebuild then fills a leaf per item: half a second before the
// first paint of a large plan. Elements are children of their floor, so a search walks a
// floor's children whatever the depth and a finer index finds nothing faster.
constexpr int kProfonditaIndiceScena = 12;
}

void TextWithBackground::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(kColoreSfondo, Qt::SolidPattern));
    painter->drawRect(boundingRect());
    painter->restore();
    QGraphicsTextItem::paint(painter, option, widget);
}

Scene::Scene(MainWindow* parent)
    : QGraphicsScene(parent)
    , m_timer(new QTimer)
    , m_mainWin(parent)
{
    // This address may have held another scene a moment ago.
    scenaDelProgramma::dimentica();
    setBspTreeDepth(kProfonditaIndiceScena);
    createAxes();
    initialize();
}

Scene::~Scene()
{
    delete m_timer;
    // The window rectangle is kept between uses out of the scene, which then does not
    // delete it with its items.
    if (m_zoomRectItem && m_zoomRectItem->scene() != this)
        delete m_zoomRectItem;
    // From here on this is a plain graphics scene, whose items it now deletes.
    scenaDelProgramma::dimentica();
}

void Scene::createAxes()
{
    QPen pen(Qt::gray, 0, Qt::SolidLine);
    pen.setCosmetic(true);
    m_axisX = new QGraphicsLineItem;
    m_axisX->setPen(pen);
    m_axisX->setData(0, QStringLiteral("axisX"));
    addItem(m_axisX);
    m_axisY = new QGraphicsLineItem;
    m_axisY->setPen(pen);
    addItem(m_axisY);
    m_axisY->setData(0, QStringLiteral("axisY"));
    for (QGraphicsLineItem* asse : {m_axisX, m_axisY}) {
        asse->setAcceptedMouseButtons(Qt::NoButton);
        asse->setFlag(QGraphicsItem::ItemIsSelectable, false);
        asse->hide();
    }
}

void Scene::setAxesXY(const qreal lineX, const qreal lineY)
{
    m_axisX->setLine(-lineX, 0, lineX, 0);
    m_axisY->setLine(0, -lineY, 0, lineY);
}

void Scene::setOrigPoint(const QPointF& value)
{
    morigPoint = value;
    if (m_mainWin && m_mainWin->mpuntoOrigine)
        m_mainWin->mpuntoOrigine->setPos(value);
}

void Scene::setAngleMouseAxes(qreal angle)
{
    m_axisX->setRotation(angle);
    m_axisY->setRotation(angle);
}

void Scene::setMeasureScale(float sc)
{
    if (m_label_Measure)
        m_label_Measure->setScale(1 / sc);
}

qreal Scene::prossimoZValue()
{
    if (mzValueMassimo + kPassoZValue > kZValueRinumerazione)
        rinumeraZValue();
    mzValueMassimo += kPassoZValue;
    return mzValueMassimo;
}

qreal Scene::passoRinumerazione(qsizetype elementi)
{
    // The elements take at most half the room below the renumbering mark, so that as many
    // new elements again stack before the next renumbering: with the plain step a drawing
    // of more than half a million elements would be renumbered whole at every new element,
    // and past a million its top elements would stand where the selection lift begins.
    return std::min(kPassoZValue, kZValueRinumerazione / 2 / qreal(std::max<qsizetype>(elementi, 1)));
}

void Scene::rinumeraZValue()
{
    struct Voce {
        QGraphicsItem* item;
        qreal base;
        bool sollevato;
    };
    // The floors from the top-level items, bottom first: asking the scene for all its items
    // in order would sort every element of the drawing first.
    QList<QGraphicsItem*> piani = passaggioPiani::elementiDiPrimoLivello(this);
    piani.removeIf([](const QGraphicsItem* item) { return item->type() != tipoItem(TYPE_PIANI); });
    std::stable_sort(piani.begin(), piani.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return std::make_pair(a->zValue(), passaggioPiani::ordineTraFratelli(a))
            < std::make_pair(b->zValue(), passaggioPiani::ordineTraFratelli(b));
    });
    // Sized once: grown floor by floor, a million entries would leave a few copies of
    // themselves behind in the heap.
    std::vector<QList<QGraphicsItem*>> figliDeiPiani;
    size_t quanti = 0;
    for (QGraphicsItem* piano : std::as_const(piani)) {
        figliDeiPiani.push_back(piano->childItems());
        quanti += size_t(figliDeiPiani.back().size());
    }
    std::vector<Voce> voci;
    voci.reserve(quanti);
    for (const QList<QGraphicsItem*>& figli : figliDeiPiani) {
        for (QGraphicsItem* figlio : figli) {
            const bool sollevato = figlio->zValue() > kZValueInAltoCfr;
            voci.push_back({figlio, CTipiElementi::zSenzaRialzo(figlio), sollevato});
        }
    }
    std::stable_sort(voci.begin(), voci.end(), [](const Voce& a, const Voce& b) { return a.base < b.base; });
    const qreal passo = passoRinumerazione(qsizetype(voci.size()));
    qreal z = 0;
    // Each floor's elements keep their order among themselves (the lifted ones stay above
    // the others, each group in its order), so nothing on screen moves: only the lifts,
    // which remember their base, are set as usual.
    for (const Voce& v : voci) {
        z += passo;
        if (v.sollevato)
            CTipiElementi::solleva(v.item, z);
        else
            passaggioPiani::impostaZNelloStessoOrdine(v.item, z);
    }
    mzValueMinimo = 0;
    mzValueMassimo = z;
}

void Scene::lasciaSpazioZValue()
{
    // A renumbering leaves the counter at most halfway to the mark; a read of a large
    // drawing can leave it just under, and the next element drawn, pasted or even copied
    // for a drag would renumber the whole drawing while the user waits.
    if (mzValueMassimo > kZValueRinumerazione / 2)
        rinumeraZValue();
}
