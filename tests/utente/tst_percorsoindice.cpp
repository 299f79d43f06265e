// The floors' spatial index after every way a user changes the drawing: elements drawn
// with their tools, deleted, taken back and given again, dragged by the body and by a
// grip, pasted, imported, shown at another zoom. After each step every floor's index
// holds exactly its children, each under the bounds it has now.
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "scene/indiceelementipiano.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/importautente.h"
#include "tests/utente/stanzautente.h"

#include <QGraphicsView>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

namespace tst_percorsoindice {
namespace {

const QString kDisegnoImportato = QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/percorso.dxf");
// Bounds computed twice the same way agree to the last bits; this only absorbs the
// rounding of a box stored as two corners.
constexpr qreal kTolleranza = 1e-6;

bool vicini(const QRectF& a, const QRectF& b)
{
    return std::abs(a.left() - b.left()) < kTolleranza && std::abs(a.top() - b.top()) < kTolleranza
        && std::abs(a.right() - b.right()) < kTolleranza && std::abs(a.bottom() - b.bottom()) < kTolleranza;
}

// What the index of the floor holds against a scan of its children: the first
// disagreement, or an empty text.
QString differenzaDaScansione(CTipoLucRec* piano)
{
    IndiceElementiPiano& indice = piano->indiceElementi();
    const QList<QGraphicsItem*> figli = piano->childItems();
    if (indice.quanti() != size_t(figli.size()))
        return QStringLiteral("floor %1: %2 filed, %3 children").arg(piano->getNomeLuc()).arg(indice.quanti()).arg(figli.size());
    for (QGraphicsItem* figlio : figli) {
        if (!indice.contiene(figlio))
            return QStringLiteral("floor %1: a child of kind %2 is not filed")
                .arg(piano->getNomeLuc())
                .arg(figlio->type() - QGraphicsItem::UserType);
        const QRectF ora = limitiIndicizzati(figlio);
        const QRectF filed = indice.limiti(figlio);
        if (!vicini(ora, filed))
            return QStringLiteral("floor %1: kind %2 filed at %3,%4 %5x%6, now at %7,%8 %9x%10")
                .arg(piano->getNomeLuc())
                .arg(figlio->type() - QGraphicsItem::UserType)
                .arg(filed.x()).arg(filed.y()).arg(filed.width()).arg(filed.height())
                .arg(ora.x()).arg(ora.y()).arg(ora.width()).arg(ora.height());
        // Asked for its own bounds, the index finds it.
        const std::vector<QGraphicsItem*> trovati = indice.elementiIn(ora);
        if (std::find(trovati.begin(), trovati.end(), figlio) == trovati.end())
            return QStringLiteral("floor %1: kind %2 not found at its bounds").arg(piano->getNomeLuc()).arg(figlio->type() - QGraphicsItem::UserType);
    }
    return {};
}

class TestPercorsoIndice : public tavemtest::ProvaUtente
{
    Q_OBJECT

    CTipoLucRec* piano() const { return finestra().currentLayer(); }

    void verificaIndici(const char* passo)
    {
        for (CTipoLucRec* p : finestra().mainHdl) {
            const QString differenza = differenzaDaScansione(p);
            QVERIFY2(differenza.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(passo), differenza)));
        }
    }

    CTipoMurRec* primoMuro() const
    {
        const QList<CTipoMurRec*> muri = tavemtest::viviDel<CTipoMurRec>(piano());
        return muri.isEmpty() ? nullptr : muri.first();
    }

    // A point where the element is the topmost item, as a hand takes it by its body.
    QPointF corpoDi(QGraphicsItem* elemento) const
    {
        const QRectF area = elemento->sceneBoundingRect();
        constexpr int kPassi = 40;
        for (int i = 1; i < kPassi; ++i)
            for (int j = 1; j < kPassi; ++j) {
                const QPointF p(area.left() + area.width() * i / kPassi, area.top() + area.height() * j / kPassi);
                const QList<QGraphicsItem*> sotto = finestra().getScene()->items(p);
                if (!sotto.isEmpty() && sotto.first() == elemento)
                    return p;
            }
        return area.center();
    }

private Q_SLOTS:
    void everyEditLeavesTheIndexAsAScanOfTheFloor()
    {
        tavemtest::disegnaStanzaSegmentoTesto(*this);
        verificaIndici("drawn with the tools");

        // A wall dragged by its body, then by a grip, then the drag undone.
        // The kind's button arms the selection for walls, as a user picks them.
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Muri"));
        smaltisci(250);
        QVERIFY(premi("toolButton_Muri"));
        QVERIFY(premi("toolButton_Freccia"));
        finestra().getScene()->clearSelection();
        CTipoMurRec* muro = primoMuro();
        QVERIFY(muro);
        clicca(corpoDi(muro));
        QVERIFY2(muro->isSelected(), "a click picks the wall");
        // Taken again now that the wall shows its grips and measures.
        const QPointF mezzo = corpoDi(muro);
        const QRectF primaDelTrascinamento = muro->sceneBoundingRect();
        trascinaTenendo(mezzo, mezzo + QPointF(60, 40));
        QVERIFY2(muro->sceneBoundingRect() != primaDelTrascinamento, "the drag moved the wall");
        verificaIndici("wall dragged");
        clicca(corpoDi(muro));
        const QPointF capo = muro->mapToScene(muro->line().p1());
        trascinaTenendo(capo, capo + QPointF(-50, 30));
        verificaIndici("wall's grip dragged");
        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        verificaIndici("grip's drag undone");
        finestra().getScene()->clearSelection();

        tasto(Qt::Key_A, Qt::ControlModifier);
        tasto(Qt::Key_Delete);
        verificaIndici("all deleted");
        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        verificaIndici("delete undone");
        QVERIFY(scegliDalMenu("menuModifica", "actionRipristina"));
        verificaIndici("delete redone");
        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        verificaIndici("delete undone again");

        // Copied and pasted on the same floor.
        tasto(Qt::Key_A, Qt::ControlModifier);
        tasto(Qt::Key_C, Qt::ControlModifier);
        tasto(Qt::Key_V, Qt::ControlModifier);
        smaltisci();
        verificaIndici("pasted");
        finestra().getScene()->clearSelection();

        QVERIFY(tavemtest::importaDxf(*this, kDisegnoImportato));
        QVERIFY(tavemtest::disegnoImportatoSu(piano()));
        verificaIndici("drawing imported");

        // Lines are drawn at their width on screen: their bounds follow the zoom.
        QVERIFY(premiSullaBarra("mainToolBar", "actionScala_Naturale"));
        rotella(QPointF(0, 0), -12);
        verificaIndici("zoomed out");
        QVERIFY(premiSullaBarra("mainToolBar", "actionScala_Naturale"));
        verificaIndici("natural scale again");
    }
};

} // namespace

TAVEM_TEST(TestPercorsoIndice)

} // namespace tst_percorsoindice

#include "tst_percorsoindice.moc"
