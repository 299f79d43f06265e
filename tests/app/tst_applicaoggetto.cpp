// Library objects fitted onto elements and into opening frames, through the main
// window's commands with the file chooser answered: each copy's "##RAPP" rectangle must
// land on its target's footprint.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "scene/applicaoggetto.h"
#include "scene/scene.h"
#include "tests/scene/contorniprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <QtMath>

#include <cmath>

namespace tst_applicaoggetto {
namespace {

using contorniProva::PrompterAnnota;
using contorniProva::stessoContorno;

// Positions pass through rotations and scalings in floating point, so outlines, angles and points
// are compared within this distance and not for equality.
constexpr qreal kScarto = 1e-6;
// The application rectangle in the object's own coordinates, 100 × 50, 100 high.
const QRectF kRapp(20, 10, 100, 50);
constexpr qreal kAltezzaRapp = 100;
constexpr qreal kMezzoSpessore = 15;

// The window with its plan, a floor to draw on, and a folder for library files.
class Finestra
{
public:
    // Messages told while the window was being built are dropped, so a test counts just those its
    // own commands cause.
    Finestra()
    {
        w.resize(1200, 800);
        w.show();
        prompter.avvisi.clear();
    }

    CTipoLucRec* piano() const { return w.currentLayer(); }
    Scene* scena() const { return w.getScene(); }

    // A library object written by the program: a box and, unless told otherwise, its
    // application rectangle (3D when `rapp3D`).
    QString scriviOggetto(bool conRapp = true, bool rapp3D = true, QRectF rapp = kRapp)
    {
        // The object is built on the plan like a drawn one, saved, then taken away again, so the
        // plan holds no trace of it and `oggetti` finds just the copies made by the command. An
        // empty name means that saving failed.
        auto* oggetto = new CTipoObjRec(piano(), &w);
        // Larger than the application rectangle but with the same centre, (70, 35). The scale
        // therefore shows which of the two was fitted: on a target 200 wide it is 2 for the
        // rectangle and about 1.43 for the box.
        auto* scatola = new CTipoRetRec(QRectF(0, 0, 140, 70), oggetto);
        scatola->setMyDocument(&w);
        scatola->setTipo3D(treDim);
        scatola->setAltezza(kAltezzaRapp);
        if (conRapp) {
            auto* r = new CTipoRetRec(rapp, oggetto);
            r->setMyDocument(&w);
            // This code is what marks the rectangle; `rettangoloApplicazione` looks for it in the
            // copies.
            r->setCodice(QStringLiteral("##RAPP"));
            r->setTipo3D(rapp3D ? treDim : dueDim);
            r->setAltezza(kAltezzaRapp);
        }
        // Comes after the children are added, since it works from them.
        oggetto->centraSuFigli(piano());
        // The counter rises before use, so the first file is oggetto1.tvmo and a second one in the
        // same test does not replace it.
        const QString file = cartella.filePath(QStringLiteral("oggetto%1.tvmo").arg(++scritti));
        const bool scritto = CSerialize::saveLibraryObject(file, oggetto, &w);
        scena()->removeItem(oggetto);
        delete oggetto;
        return scritto ? file : QString();
    }

    // The wall is placed at its first end and its line is kept relative to that point. From (100,
    // 100) to (500, 400) the position is (100, 100) and the line runs from (0, 0) to (400, 300),
    // 500 long.
    CTipoMurRec* muro(QPointF da, QPointF a)
    {
        auto* m = new CTipoMurRec(piano(), &w);
        m->setPosNoSignal(da);
        m->setLine(QLineF(QPointF(0, 0), a - da));
        m->setSpessP(kMezzoSpessore, kMezzoSpessore);
        m->refreshSelectionPolygon(-1);
        m->setAltezze(300, 300);
        return m;
    }

    QList<CTipoObjRec*> oggetti() const
    {
        QList<CTipoObjRec*> trovati;
        // Looks at direct children of the plan and skips hidden ones, so a copy that undo merely
        // hides counts as gone.
        for (QGraphicsItem* figlio : piano()->childItems())
            if (auto* o = dynamic_cast<CTipoObjRec*>(figlio); o && o->isVisible())
                trovati.append(o);
        return trovati;
    }

    void applica() { w.findChild<QAction*>(QStringLiteral("actionApplica_Oggetto"))->trigger(); }

    // Declared before the window, so it is there while the window is built and is destroyed after
    // it.
    PrompterAnnota prompter;
    MainWindow w;
    QTemporaryDir cartella;
    int scritti = 0;
};

// The four corners of `r` in the scene.
QPolygonF inScena(QGraphicsItem* item, const QRectF& r)
{
    // Maps the corners as a polygon and not as a rectangle, which would come back as an upright
    // bound and lose the rotation of the item.
    return item->mapToScene(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
}

// The footprint of a wall: its two end lines, round the wall.
QPolygonF improntaMuro(CTipoMurRec* m)
{
    const QLineF inizio(m->mapToScene(m->getRight().p1()), m->mapToScene(m->getRight().p2()));
    QLineF fine(m->mapToScene(m->getLeft().p1()), m->mapToScene(m->getLeft().p2()));
    // The two end lines may run in opposite directions, and joining them as they are would give a
    // crossed outline. The end nearer to inizio.p2 must come next: on a wall 400 long and 30 thick
    // the near corner is 400 away, the far one about 401.1, so the line is turned round when its
    // first point is the far one.
    if (QLineF(inizio.p2(), fine.p1()).length() > QLineF(inizio.p2(), fine.p2()).length())
        fine = QLineF(fine.p2(), fine.p1());
    return QPolygonF({inizio.p1(), inizio.p2(), fine.p1(), fine.p2()});
}

// The application rectangle among a copy's elements.
CTipoRetRec* rettangoloApplicazione(CTipoObjRec* copia)
{
    // Takes the first match among the direct children and gives null when there is none, as for an
    // object written without the rectangle.
    const auto figli = copia->childItems();
    for (QGraphicsItem* figlio : figli)
        if (auto* r = dynamic_cast<CTipoRetRec*>(figlio); r && r->codice() == QStringLiteral("##RAPP"))
            return r;
    return nullptr;
}

QPolygonF rappInScena(CTipoObjRec* copia)
{
    CTipoRetRec* r = rettangoloApplicazione(copia);
    // A copy without the rectangle gives an empty polygon, so a search over the copies can go on
    // instead of using a null pointer.
    return r ? inScena(r, r->rect()) : QPolygonF();
}

class TestApplicaOggetto : public QObject
{
    Q_OBJECT

private slots:
    // A wall and a turned rectangle: one copy each, its application rectangle on the
    // target's footprint, at the target's elevation; one entry that one undo removes.
    void objectIsFittedOntoEachSelectedElement()
    {
        Finestra f;
        f.prompter.fileScelto = f.scriviOggetto();
        QVERIFY(!f.prompter.fileScelto.isEmpty());
        CTipoMurRec* m = f.muro(QPointF(100, 100), QPointF(500, 400));
        auto* r = new CTipoRetRec(QRectF(0, 0, 200, 80), f.piano());
        r->setMyDocument(&f.w);
        r->setTransform(QTransform().rotate(30));
        r->setPos(-600, 200);
        r->setQuota(40);
        // Selected with the others but no valid target: three elements are selected and two copies
        // are expected, so it must be passed over without stopping the command.
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 10, 10), f.piano(), &f.w);
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(m), static_cast<QGraphicsItem*>(r),
                                    static_cast<QGraphicsItem*>(segmento)}) {
            // setSelected has no effect on an item without this flag.
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setSelected(true);
        }

        f.applica();
        // A single entry shows that the file is asked for once, however many targets there are.
        // The text holds the chooser's title and its filter.
        QCOMPARE(f.prompter.scelte, QStringList{QStringLiteral("Apri oggetto|Oggetto di libreria (*.tvmo)")});
        const auto copie = f.oggetti();
        QCOMPARE(copie.size(), 2);
        // The copy of each target: the one whose application rectangle lies on it.
        auto copiaSu = [&](const QPolygonF& impronta) -> CTipoObjRec* {
            // Matched by position, so the test does not depend on the order in which the copies
            // were made.
            for (CTipoObjRec* c : copie)
                if (stessoContorno(rappInScena(c), impronta, kScarto))
                    return c;
            return nullptr;
        };
        CTipoObjRec* suMuro = copiaSu(improntaMuro(m));
        CTipoObjRec* suRettangolo = copiaSu(inScena(r, r->rect()));
        QVERIFY2(suMuro, qPrintable(QDebug::toString(improntaMuro(m))));
        QVERIFY2(suRettangolo, qPrintable(QDebug::toString(inScena(r, r->rect()))));
        QCOMPARE(suMuro->quotaElemento(), 0.0);
        QCOMPARE(suRettangolo->quotaElemento(), 40.0);
        QVERIFY(std::abs(suRettangolo->m_initAngle - 30) < kScarto);
        // Along the wall, not across it.
        QVERIFY2(std::abs(suMuro->m_initAngle - qRadiansToDegrees(std::atan2(300.0, 400.0))) < kScarto,
                 qPrintable(QString::number(suMuro->m_initAngle)));
        QVERIFY(suMuro->flags() & QGraphicsItem::ItemIsSelectable);
        QCOMPARE(f.w.undoStack->count(), 1);
        QCOMPARE(f.w.undoStack->text(0), QStringLiteral("Applica Oggetto"));
        // The folder of the chosen file is remembered for the next time the chooser opens.
        QCOMPARE(f.w.m_listdefaultPath.at(pathObjOpen), f.cartella.path());
        f.w.undoStack->undo();
        QVERIFY(f.oggetti().isEmpty());
    }

    // Without an application rectangle the whole bound is fitted; a rectangle of no
    // width leaves the width as it is.
    void applicationRectangleFallbacks()
    {
        Finestra f;
        f.prompter.fileScelto = f.scriviOggetto(false);
        // Twice the box in both directions, 280 by 140 against 140 by 70, so the whole bound can
        // cover it exactly.
        auto* r = new CTipoRetRec(QRectF(300, 300, 280, 140), f.piano());
        r->setMyDocument(&f.w);
        r->setFlag(QGraphicsItem::ItemIsSelectable, true);
        r->setSelected(true);
        f.applica();
        QCOMPARE(f.oggetti().size(), 1);
        QVERIFY2(stessoContorno(inScena(f.oggetti().first(), f.oggetti().first()->boundingRect()),
                                inScena(r, r->rect()), 1e-3),
                 qPrintable(QDebug::toString(inScena(f.oggetti().first(), f.oggetti().first()->boundingRect()))));

        Finestra g;
        // The rectangle has no width to divide by but still has a height of 50. On a target 280 by
        // 100 the width scale stays 1 and the height scale is 100 / 50 = 2; fitting the whole box
        // would have given a width scale of 2.
        g.prompter.fileScelto = g.scriviOggetto(true, true, QRectF(20, 10, 0, 50));
        auto* s = new CTipoRetRec(QRectF(0, 0, 280, 100), g.piano());
        s->setMyDocument(&g.w);
        s->setFlag(QGraphicsItem::ItemIsSelectable, true);
        s->setSelected(true);
        g.applica();
        QCOMPARE(g.oggetti().size(), 1);
        QCOMPARE(g.oggetti().first()->transform().m11(), 1.0);
        QCOMPARE(g.oggetti().first()->transform().m22(), 2.0);
    }

    // Nothing valid selected, a cancelled chooser, a file without an object: the
    // message if any, and the history as it was.
    void refusalsLeaveNoEntry_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("only a segment selected") << 0 << QStringLiteral("Non ci sono elementi selezonati validi");
        QTest::newRow("chooser cancelled") << 1 << QString();
        QTest::newRow("file without an object") << 2 << QStringLiteral("Oggetto errato");
        QTest::newRow("wall of no length") << 3 << QString();
    }

    void refusalsLeaveNoEntry()
    {
        QFETCH(int, caso);
        QFETCH(QString, avviso);
        Finestra f;
        // Case 0 selects a segment, cases 1 and 2 a wall 300 long, and case 3 a wall whose two
        // ends coincide, so each refusal has a different cause.
        QGraphicsItem* bersaglio = caso == 0 ? static_cast<QGraphicsItem*>(new CTipoSegRec(QLineF(0, 0, 10, 10), f.piano(), &f.w))
                                             : static_cast<QGraphicsItem*>(f.muro(QPointF(0, 0), QPointF(caso == 3 ? 0 : 300, 0)));
        bersaglio->setFlag(QGraphicsItem::ItemIsSelectable, true);
        bersaglio->setSelected(true);
        // Case 1 leaves the chosen file empty, which stands for the cancelled chooser. Case 3
        // needs a good file, so that the wall is the one thing left to refuse.
        if (caso == 3)
            f.prompter.fileScelto = f.scriviOggetto();
        if (caso == 2) {
            f.prompter.fileScelto = f.cartella.filePath(QStringLiteral("rotto.tvmo"));
            QFile rotto(f.prompter.fileScelto);
            QVERIFY(rotto.open(QIODevice::WriteOnly));
            rotto.write("not an object at all");
        }
        // Counted after the library object has been written and removed, so a copy left on the
        // plan by a refused command shows as a difference.
        const int figli = int(f.piano()->childItems().size());
        f.applica();
        // With nothing valid selected the command stops before the chooser; in the other cases it
        // has asked once.
        QCOMPARE(f.prompter.scelte.size(), caso == 0 ? 0 : 1);
        if (avviso.isEmpty())
            QVERIFY(f.prompter.avvisi.isEmpty());
        else
            QCOMPARE(f.prompter.avvisi.last(), avviso);
        QCOMPARE(f.w.undoStack->count(), 0);
        QCOMPARE(int(f.piano()->childItems().size()), figli);
    }

    // An opening's frame object: its application point at (w/2, 0) in the frame whichever
    // way the opening is flipped, not selectable; one undo gives the opening back its
    // frame and object; the refit after a width change keeps the point at (w'/2, 0).
    void frameObjectSitsInTheMiddleOfTheOpening_data()
    {
        QTest::addColumn<bool>("ribaltata");
        QTest::addColumn<bool>("conTelaio");
        QTest::newRow("plain, new frame") << false << false;
        QTest::newRow("flipped, new frame") << true << false;
        QTest::newRow("plain, own frame reused") << false << true;
    }

    void frameObjectSitsInTheMiddleOfTheOpening()
    {
        QFETCH(bool, ribaltata);
        QFETCH(bool, conTelaio);
        Finestra f;
        f.prompter.fileScelto = f.scriviOggetto();
        CTipoMurRec* m = f.muro(QPointF(0, 0), QPointF(400, 300));
        CTipoAperturaRec modello(nullptr, &f.w);
        // The second number is the width, 120, so the middle of the opening is at 60 in its frame.
        CTipoAperturaRec* apertura = m->addOpeningNew(100, 120, &modello);
        QVERIFY(apertura);
        apertura->setBiPF(ribaltata);
        CTipoInfissoRec* proprio = nullptr;
        CTipoObjRec* oggettoProprio = nullptr;
        int tipoProprio = 0;
        // The frame already has an object and a type of its own, kept here so that undo can be
        // checked to bring both back.
        if (conTelaio) {
            proprio = new CTipoInfissoRec(apertura, &f.w);
            oggettoProprio = new CTipoObjRec(proprio, &f.w);
            proprio->setIdOggetto(oggettoProprio);
            apertura->setInfisso(proprio);
            tipoProprio = proprio->tipo();
        }
        apertura->setFlag(QGraphicsItem::ItemIsSelectable, true);
        apertura->setSelected(true);

        f.w.applicaInfisso();
        CTipoInfissoRec* telaio = apertura->infisso();
        QVERIFY(telaio);
        QCOMPARE(telaio == proprio, conTelaio);
        QCOMPARE(telaio->tipo(), kApplicaInfisso);
        CTipoObjRec* oggetto = telaio->idOggetto();
        // Even when the frame is reused, its object must be a new one and not the old one changed
        // in place.
        QVERIFY(oggetto && oggetto != oggettoProprio);
        CTipoRetRec* rapp = rettangoloApplicazione(oggetto);
        QVERIFY(rapp);
        // The middle of the application rectangle in the frame's own coordinates, so the slope of
        // the wall does not enter; (60, 0) is half of 120.
        const QPointF inTelaio = telaio->mapFromItem(rapp, rapp->rect().center());
        QVERIFY2((inTelaio - QPointF(60, 0)).manhattanLength() < kScarto, qPrintable(QDebug::toString(inTelaio)));
        QVERIFY(!(oggetto->flags() & QGraphicsItem::ItemIsSelectable));
        // Clicks are not taken by the object and reach what lies under it.
        QCOMPARE(oggetto->acceptedMouseButtons(), Qt::NoButton);
        if (conTelaio)
            QVERIFY(oggettoProprio->deleted());
        QCOMPARE(f.w.undoStack->count(), 1);
        QCOMPARE(f.w.undoStack->text(0), QStringLiteral("Applica Infisso"));

        f.w.undoStack->undo();
        // With no frame at the start `proprio` is null, so the undo must leave the opening without
        // one.
        QCOMPARE(apertura->infisso(), proprio);
        if (conTelaio) {
            QCOMPARE(proprio->idOggetto(), oggettoProprio);
            QCOMPARE(proprio->tipo(), tipoProprio);
            QVERIFY(!oggettoProprio->deleted());
        }
        f.w.undoStack->redo();
        // Redo must bring back the same frame and object and not make new ones, or later history
        // entries could point to the wrong items.
        QCOMPARE(apertura->infisso(), telaio);
        QCOMPARE(telaio->idOggetto(), oggetto);

        // The opening rebuilt 200 wide: the refit puts the object in the new one's frame.
        CTipoAperturaRec* nuova = m->addOpeningNew(100, 200, &modello);
        nuova->setBiPF(ribaltata);
        auto* nuovoTelaio = new CTipoInfissoRec(nuova, &f.w);
        // The new frame has the applied type but no object yet; the refit takes the object from
        // the old opening and puts a copy in here.
        nuovoTelaio->SetTipo(kApplicaInfisso);
        nuova->setInfisso(nuovoTelaio);
        QVERIFY(ApplicaOggetto::AggiornaApplicaInfisso(apertura, nuova));
        CTipoObjRec* rifatto = nuovoTelaio->idOggetto();
        QVERIFY(rifatto && rifatto != oggetto);
        CTipoRetRec* rappRifatto = rettangoloApplicazione(rifatto);
        QVERIFY(rappRifatto);
        const QPointF dopo = nuovoTelaio->mapFromItem(rappRifatto, rappRifatto->rect().center());
        QVERIFY2((dopo - QPointF(100, 0)).manhattanLength() < kScarto, qPrintable(QDebug::toString(dopo)));
        // The rectangle is 100 wide and the opening 200, so the scale is 2, not the 1.2 of the
        // first opening. The absolute value allows for a mirrored copy in the flipped opening.
        QVERIFY(std::abs(rifatto->transform().m11()) > 1.99 && std::abs(rifatto->transform().m11()) < 2.01);
    }

    // Without an opening selected the frame command says so and asks for nothing.
    void frameWithoutOpeningIsRefused()
    {
        Finestra f;
        CTipoMurRec* m = f.muro(QPointF(0, 0), QPointF(300, 0));
        // The selection is not empty, so the refusal comes from the kind of element selected: a
        // wall alone is no target for this command.
        m->setFlag(QGraphicsItem::ItemIsSelectable, true);
        m->setSelected(true);
        f.w.applicaInfisso();
        QCOMPARE(f.prompter.avvisi, QStringList{QStringLiteral("Non ci sono aperture selezionate")});
        QVERIFY(f.prompter.scelte.isEmpty());
        QCOMPARE(f.w.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestApplicaOggetto)

} // namespace
} // namespace tst_applicaoggetto

#include "tst_applicaoggetto.moc"
