#include "commands/ruotaselezione.h"

#include "commands/indicesospeso.h"
#include "commands/servizicomandi.h"
#include "core/ctipielementi.h"
#include "elements/ctipomurrec.h"
#include "pointcloud/ctipocloudrec.h"

#include <QObject>

#include <unordered_set>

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

void RuotaSelezione::redo()
{
    if (!m_primaRegistrata) {
        m_primaRegistrata = true;
        listItems.perOgni([this](CTipiElementi* elemento) {
            if (!dynamic_cast<CTipoCloudRec*>(elemento))
                m_prima.emplace(elemento, PosaEsatta(elemento));
        });
    }
    // The elements turn clockwise for a positive angle (the scene's y points down).
    ruota(-ang);
}

void RuotaSelezione::undo()
{
    ruota(ang);
    const IndiceSospeso indice(listItems.scena(), listItems.size());
    listItems.perOgni([this](CTipiElementi* elemento) {
        if (const auto prima = m_prima.find(elemento); prima != m_prima.end())
            prima->second.ripristina(elemento);
    });
}

void RuotaSelezione::ruota(qreal angolo)
{
    const IndiceSospeso indice(listItems.scena(), listItems.size());
    MainWindow* finestraNuvole = nullptr;
    // An opening whose wall turns too is laid out again along the turned axis by its wall:
    // turned on its own as well, it would land off the wall, or on it, as the order of the
    // list had it.
    std::unordered_set<const CTipiElementi*> elementi;
    listItems.perOgni([&](CTipiElementi* elemento) { elementi.insert(elemento); });
    listItems.perOgni([&](CTipiElementi* elemento) {
        if (elementi.count(serviziComandi::muroOspite(elemento->graphicsItem())))
            return;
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
