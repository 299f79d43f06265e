#include "commands/ruotaselezione.h"

#include "commands/indicesospeso.h"
#include "commands/servizicomandi.h"
#include "core/ctipielementi.h"
#include "core/senzanotifiche.h"
#include "elements/ctipomurrec.h"
#include "pointcloud/ctipocloudrec.h"

#include <QGraphicsItem>
#include <QObject>

RuotaSelezione::RuotaSelezione(QList<CTipiElementi*> itemList, QPointF centerPoint, Ogre::Vector3 centerCloudPoint,
                               qreal ang, QUndoCommand* parent)
    : QUndoCommand(parent)
    , listItems(itemList)
    , centerPoint(centerPoint)
    , centerCloudPoint(centerCloudPoint)
    , ang(ang)
{
    setText(QObject::tr("Ruota"));
}

namespace {

bool quasiUguali(qreal a, qreal b) { return qFuzzyCompare(1 + a, 1 + b); }

bool quasiUguali(QPointF a, QPointF b) { return quasiUguali(a.x(), b.x()) && quasiUguali(a.y(), b.y()); }

bool quasiUguali(const QTransform& a, const QTransform& b)
{
    return quasiUguali(a.m11(), b.m11()) && quasiUguali(a.m12(), b.m12()) && quasiUguali(a.m21(), b.m21())
           && quasiUguali(a.m22(), b.m22()) && quasiUguali(a.dx(), b.dx()) && quasiUguali(a.dy(), b.dy());
}

} // namespace

void RuotaSelezione::redo()
{
    if (!m_primaRegistrata) {
        m_primaRegistrata = true;
        listItems.perOgni([this](CTipiElementi* elemento) {
            if (const QGraphicsItem* item = elemento->graphicsItem())
                m_prima.insert(elemento, Posa{item->transform(), item->pos()});
        });
    }
    // The elements turn clockwise for a positive angle (the scene's y points down).
    ruota(-ang);
}

void RuotaSelezione::undo()
{
    ruota(ang);
    listItems.perOgni([this](CTipiElementi* elemento) {
        QGraphicsItem* item = elemento->graphicsItem();
        const auto prima = m_prima.constFind(elemento);
        if (!item || prima == m_prima.cend() || dynamic_cast<CTipoCloudRec*>(elemento))
            return;
        const QTransform& t = prima->trasformazione;
        const QPointF& p = prima->posizione;
        const QTransform& ora = item->transform();
        const bool stessaTrasformazione = ora.m11() == t.m11() && ora.m12() == t.m12() && ora.m21() == t.m21()
                                          && ora.m22() == t.m22() && ora.dx() == t.dx() && ora.dy() == t.dy();
        const bool stessoPosto = item->pos().x() == p.x() && item->pos().y() == p.y();
        // Only a rounding is taken back: a kind that turns its own geometry may leave its
        // item elsewhere, as it should.
        if ((stessaTrasformazione && stessoPosto) || !quasiUguali(ora, t) || !quasiUguali(item->pos(), p))
            return;
        // Qt holds a transform or a place a rounding apart from the item's own as equal
        // and keeps its own: the item leaves it for a moment, unheard, to take the exact one.
        senzaNotifiche(item, [&] {
            if (!stessaTrasformazione) {
                item->setTransform(t * QTransform::fromTranslate(1, 1));
                item->setTransform(t);
            }
            if (!stessoPosto) {
                item->setPos(p + QPointF(1, 1));
                item->setPos(p);
            }
        });
        elemento->aggiornaPos();
        elemento->update3DRotation();
    });
}

void RuotaSelezione::ruota(qreal angolo)
{
    const IndiceSospeso indice(listItems.scena());
    MainWindow* finestraNuvole = nullptr;
    listItems.perOgni([&](CTipiElementi* elemento) {
        if (auto* cloud = dynamic_cast<CTipoCloudRec*>(elemento)) {
            cloud->ruotaCloud(Ogre::Vector3(float(centerPoint.x()), 0, float(centerPoint.y())), angolo, mCombina);
            finestraNuvole = cloud->myDocument();
            return;
        }
        elemento->ruota(centerPoint, angolo, false, mCombina);
        if (elemento->type() == tipoItem(TYPE_WALL)) {
            if (auto* muro = dynamic_cast<CTipoMurRec*>(elemento))
                muro->updateInfissi();
            elemento->update3D();
        }
    });
    // The cloud panel shows the angle a cloud now stands at.
    if (finestraNuvole)
        CTipoCloudRec::fillUserFields(finestraNuvole);
}
