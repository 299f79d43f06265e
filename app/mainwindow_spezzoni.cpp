// Wall pieces: the walls that the wall generators lay along segments and polygon edges,
// one edge at a time, chained through muroPrecedente.
#include "app/mainwindow.h"

#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"

#include <QComboBox>
#include <QDebug>
#include <QUndoStack>

#include <algorithm>

namespace {
// Wall tracing sides of the tracing combo.
constexpr int kTracciamentoDestra = 0;
constexpr int kTracciamentoCentrato = 1;
constexpr int kTracciamentoSinistra = 2;
// Join distance of the first piece of a chain, and the margin added to the gap between
// a piece and the edge the previous one followed.
constexpr qreal kAggancioPrimoPezzo = 35;
constexpr qreal kAggancioCentrato = 1;
constexpr qreal kMargineAggancio = 1;
}

void MainWindow::NuovoSpezzone(QPointF pDaCm, QPointF pACm, QLineF& asseCm, bool aggiusta, qreal quota1,
                               qreal quota2, bool primpSpezzzone, bool ultimoSpezzone)
{
    Q_UNUSED(aggiusta);
    CTipoMurRec* modello = defaultWall();
    CTipoLucRec* piano = currentLayer();
    Scene* scena = getScene();
    if (!modello || !piano || !scena) {
        qCWarning(logApp)
            << "MainWindow::NuovoSpezzone: a wall piece needs the default wall, an active floor and the scene";
        return;
    }

    const qreal t = modello->spessP(0);
    const auto* combo = findChild<QComboBox*>(QStringLiteral("comboBox_tipoTracciamentoMuro"));
    int lato = combo ? combo->currentIndex() : kTracciamentoCentrato;
    if (lato < kTracciamentoDestra || lato > kTracciamentoSinistra)
        lato = kTracciamentoCentrato;
    if (lato == kTracciamentoDestra) {
        QPointF q1;
        QPointF q2;
        RettaParallelaDbl(pACm, pDaCm, t, q1, q2);
        pACm = q1;
        pDaCm = q2;
    } else if (lato == kTracciamentoSinistra) {
        QPointF q1;
        QPointF q2;
        RettaParallelaDbl(pDaCm, pACm, t, q1, q2);
        // The ends change places: the piece runs back along the edge.
        pACm = q1;
        pDaCm = q2;
    }

    qreal aggancio = kAggancioPrimoPezzo;
    if (muroPrecedente) {
        if (lato == kTracciamentoCentrato) {
            aggancio = kAggancioCentrato;
        } else {
            const qreal minima = std::min({DistanzaPtPtDbl(pACm, asseCm.p1()), DistanzaPtPtDbl(pACm, asseCm.p2()),
                                           DistanzaPtPtDbl(pDaCm, asseCm.p1()), DistanzaPtPtDbl(pDaCm, asseCm.p2())});
            aggancio = std::min(minima + kMargineAggancio, 2 * t);
        }
    }

    auto* muro = new CTipoMurRec(modello, piano);
    muro->setMyDocument(this);
    muro->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    muro->setPos(piano->mapFromScene(pDaCm));
    muro->setLine(QLineF(muro->mapFromScene(pDaCm), muro->mapFromScene(pACm)));
    muro->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);

    muro->setQuotaP1(quota1);
    muro->setQuotaP2(quota2);
    muro->setDistMaxAggancio(0, aggancio);
    muro->setDistMaxAggancio(1, aggancio);
    muro->updateSelectionPolygon(static_cast<short>(lato));
    muro->refreshSelectionPolygon(-1);
    muro->setSelectableMovable();

    if (!sospendiUndoRedo() && undoStack) {
        // The join below builds the piece's entity once its ends are final.
        const bool interattivo3D = gPOG.elaborazioneInterattiva3D;
        gPOG.elaborazioneInterattiva3D = false;
        undoStack->push(new AddCommand(muro, scena, piano, true));
        gPOG.elaborazioneInterattiva3D = interattivo3D;
    }

    // The free ends of a chain reach as far as the default wall's.
    if (primpSpezzzone)
        muro->setDistMaxAggancio(0, modello->getDistMaxAggancio(0));
    if (ultimoSpezzone)
        muro->setDistMaxAggancio(1, modello->getDistMaxAggancio(1));

    CTipoMurRec::fondiMuro(muro, piano->childItems());
    muroPrecedente = muro;
    muro->addHandles();
    muro->addLabels();
}
