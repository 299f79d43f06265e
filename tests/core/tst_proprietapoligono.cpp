// The polygon page's edits: kind, slab thickness, elevation, slope and its unit, parts
// shown, coplanarity, materials, bevel and vertex order. Each is one undoable entry on
// the selected polygons, or on the default polygon with none selected; other kinds in the
// selection stay as they were, and undo gives every polygon its own value back.
#include "app/mainwindow.h"
#include "commands/comandipoligono.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QStackedWidget>
#include <QTest>
#include <QUndoStack>
#include <QWidget>
#include <QtMath>

#include <functional>

namespace tst_proprietapoligono {
namespace {

// A, B, C, D: the first side along x, the third vertex 100 away from it.
const QPolygonF kQuadrato({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});

// Fixture for one test: a main window whose scene holds a single floor, with factories for the
// items placed on it. Each test builds its own, so stack counts, selection and the default items
// begin anew. The scene takes ownership of the floor through addItem, so nothing here deletes it.
class Pianta
{
public:
    Pianta()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(&w);
        w.getScene()->addItem(piano);
        w.mainHdl.append(piano);
        // Creates m0 and m1 in that order, so materiale.constLast() is m1, the name the bottom
        // material row looks for.
        for (int i = 0; i < 2; ++i) {
            auto* m = new CTipoMateriale(&w);
            m->nomeMateriale = QStringLiteral("m%1").arg(i);
            w.materiale.append(m);
        }
    }

    // The heights are zeroed after the kind is set, so even a roof starts flat with mz not yet
    // matching its slope. A test that needs sloped heights at the start has to call
    // calcolaAltezzeVertici itself.
    CTipoSolSpezRec* poligono(tipoSolido tipo = dueDim, QPointF posizione = QPointF())
    {
        auto* p = new CTipoSolSpezRec(kQuadrato, piano);
        p->setMyDocument(&w);
        p->setPos(posizione);
        p->setTipo3D(tipo);
        p->mz = {0, 0, 0, 0};
        p->setSelectableMovable();
        return p;
    }

    // A wall 400 long at y = 500, clear of the polygons, which lie between y = 0 and y = 100. Its
    // height of 270 is the value tests read afterwards to see that a polygon edit passed it over.
    CTipoMurRec* muro()
    {
        auto* m = new CTipoMurRec(piano, &w);
        m->setLine(QLineF(0, 500, 400, 500));
        m->setSpessP(15, 15);
        m->refreshSelectionPolygon(-1);
        m->setAltezze(270, 270);
        m->setSelectableMovable();
        return m;
    }

    // The radii of 50 agree with the 100 by 100 rectangle centred on the item's origin.
    CTipoEllisseRec* cerchio()
    {
        auto* e = new CTipoEllisseRec(piano, &w);
        e->setRect(QRectF(-50, -50, 100, 100));
        e->setRadius1(50);
        e->setRadius2(50);
        e->setSelectableMovable();
        return e;
    }

    // Clears first, so the list given is the whole selection and an empty list leaves nothing
    // selected. Qt ignores setSelected on an item without the ItemIsSelectable flag, so items must
    // be made selectable before they come here.
    void seleziona(const QList<QGraphicsItem*>& items)
    {
        w.getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
    }

    Scene* scena() { return w.getScene(); }
    QUndoStack* pila() { return w.undoStack; }

    MainWindow w;
    CTipoLucRec* piano = nullptr;
};

using Modifica = std::function<bool(Scene*, MainWindow&)>;
using Leggi = std::function<qreal(CTipoSolSpezRec*)>;

// Every setter of the page with a value other than the one the polygons start with.
void righeDellaPagina()
{
    // Column names and types have to match the QFETCH calls of both tests that share these rows.
    // The rows are built before any Pianta exists, so an edit cannot capture a scene or a
    // material; it receives the scene and window when it runs. Kinds, flags and numbers are all
    // read back as qreal, which lets one column hold every expected value.
    QTest::addColumn<QString>("testo");
    QTest::addColumn<Modifica>("modifica");
    QTest::addColumn<Leggi>("leggi");
    QTest::addColumn<qreal>("atteso");
    // The argument is the page entry, not the enum value: entry 1 stands for solaio. In the
    // two-polygon test neither polygon starts as a slab, so both have to change.
    QTest::newRow("kind") << QStringLiteral("Tipo di poligono")
                          << Modifica([](Scene* s, MainWindow&) { return s->updateTipo2D3DPoligono(1); })
                          << Leggi([](CTipoSolSpezRec* p) { return qreal(p->tipo3D()); }) << qreal(solaio);
    QTest::newRow("thickness") << QStringLiteral("Spessore solaio")
                               << Modifica([](Scene* s, MainWindow&) { return s->UpdateSpessoreSolaio(35); })
                               << Leggi([](CTipoSolSpezRec* p) { return p->spessoreSolaio(); }) << 35.0;
    QTest::newRow("elevation") << QStringLiteral("Quota solaio")
                               << Modifica([](Scene* s, MainWindow&) { return s->UpdateQuotaSolaio(-12); })
                               << Leggi([](CTipoSolSpezRec* p) { return p->quota(); }) << -12.0;
    QTest::newRow("slope") << QStringLiteral("Angolo tetto")
                           << Modifica([](Scene* s, MainWindow&) { return s->UpdatePendenzaSolaio(45); })
                           << Leggi([](CTipoSolSpezRec* p) { return p->pendenzaSol(); }) << 45.0;
    QTest::newRow("slope unit") << QStringLiteral("Tipo di pendenza")
                                << Modifica([](Scene* s, MainWindow&) { return s->UpdateTipoPendenza(kPenPercent); })
                                << Leggi([](CTipoSolSpezRec* p) { return qreal(p->getTipoPendenza()); })
                                << qreal(kPenPercent);
    // Flags read as 1 or 0, so hiding part 1 is expected to give 0.
    QTest::newRow("sides hidden") << QStringLiteral("Visibilità parte solaio")
                                  << Modifica([](Scene* s, MainWindow&) { return s->UpdateVediParteSolaio(1, false); })
                                  << Leggi([](CTipoSolSpezRec* p) { return qreal(p->parteVisibile(1)); }) << 0.0;
    QTest::newRow("not coplanar") << QStringLiteral("Complanareità solaio")
                                  << Modifica([](Scene* s, MainWindow&) { return s->UpdateComplanareita(false); })
                                  << Leggi([](CTipoSolSpezRec* p) { return qreal(p->complanare()); }) << 0.0;
    QTest::newRow("bevel") << QStringLiteral("Smussa Solaio")
                           << Modifica([](Scene* s, MainWindow&) { return s->UpdateSmussa(true); })
                           << Leggi([](CTipoSolSpezRec* p) { return qreal(p->smussa()); }) << 1.0;
    // The material comes from the window passed in, as the fixture owning it is made later. The
    // reader gives 1 for m1, 0 for another material and -1 for none, so a missing material is told
    // apart from a wrong one.
    QTest::newRow("bottom material")
        << QStringLiteral("Materiale Solaio")
        << Modifica([](Scene* s, MainWindow& w) { return s->UpdateMeterialeSolaio(2, w.materiale.constLast()); })
        << Leggi([](CTipoSolSpezRec* p) { return qreal(p->solaioMat(2) ? p->solaioMat(2)->nomeMateriale == "m1" : -1); })
        << 1.0;
}

// The slots ending in _data supply the rows for the slot of the same name; QtTest runs that slot
// once per row, each time with a new fixture.
class TestProprietaPoligono : public QObject
{
    Q_OBJECT

private slots:
    // Two polygons and a wall selected: one entry, both polygons, the wall passed over,
    // each polygon's own value back on undo.
    void propertyOfTwoPolygons_data() { righeDellaPagina(); }
    void propertyOfTwoPolygons()
    {
        QFETCH(QString, testo);
        QFETCH(Modifica, modifica);
        QFETCH(Leggi, leggi);
        QFETCH(qreal, atteso);
        Pianta f;
        CTipoSolSpezRec* a = f.poligono();
        CTipoSolSpezRec* b = f.poligono(tetto, QPointF(300, 0));
        // The two polygons get different starting values where the row allows it, such as
        // thickness 20 and 25. An undo that stored one value for the whole selection would put 20
        // on both and fail on the second.
        a->setSpessoreSolaio(20);
        b->setSpessoreSolaio(25);
        b->setQuota(40);
        b->setPendenzaSol(20);
        CTipoMurRec* muro = f.muro();
        f.seleziona({a, b, muro});
        const qreal primaA = leggi(a);
        const qreal primaB = leggi(b);
        // With polygons selected the default polygon must stay out of the edit, so its value is
        // kept for comparison.
        const qreal predefinito = leggi(f.w.defaultPolygon());
        // Counted after the setup, so the check below sees just the entries pushed by the edit.
        const int voci = f.pila()->count();

        QVERIFY(modifica(f.scena(), f.w));
        QCOMPARE(f.pila()->count(), voci + 1);
        QCOMPARE(f.pila()->undoText(), testo);
        QCOMPARE(leggi(a), atteso);
        QCOMPARE(leggi(b), atteso);
        QCOMPARE(leggi(f.w.defaultPolygon()), predefinito);
        QCOMPARE(muro->altezP(0), 270.0);
        f.pila()->undo();
        QCOMPARE(leggi(a), primaA);
        QCOMPARE(leggi(b), primaB);
        f.pila()->redo();
        QCOMPARE(leggi(b), atteso);
    }

    // Nothing of the kind selected (only a wall): the default polygon takes the value,
    // undoably.
    void defaultPolygonWithNoPolygonSelected_data() { righeDellaPagina(); }
    void defaultPolygonWithNoPolygonSelected()
    {
        QFETCH(QString, testo);
        QFETCH(Modifica, modifica);
        QFETCH(Leggi, leggi);
        QFETCH(qreal, atteso);
        Pianta f;
        CTipoSolSpezRec* d = f.w.defaultPolygon();
        QVERIFY(d);
        // Present but not selected: the edit must reach the default polygon without spilling over
        // to this one.
        CTipoSolSpezRec* a = f.poligono();
        f.seleziona({f.muro()});
        const qreal prima = leggi(d);
        const qreal primaA = leggi(a);
        // If the default already held the expected value, the checks after the edit would pass
        // with nothing changed. A new row therefore needs a value that differs from the default
        // polygon's.
        QVERIFY(prima != atteso);

        QVERIFY(modifica(f.scena(), f.w));
        QCOMPARE(f.pila()->undoText(), testo);
        QCOMPARE(leggi(d), atteso);
        QCOMPARE(leggi(a), primaA);
        f.pila()->undo();
        QCOMPARE(leggi(d), prima);
    }

    // The page's entry gives the kind; a coplanar polygon made a roof takes its vertex
    // heights from the slope, hinged on its first side; only a roof has the roof controls.
    void kindFromThePageEntry_data()
    {
        // The column altezze says whether the vertex heights follow the slope, which holds for
        // slabs as well as roofs; controlliTetto says whether the roof page ends up enabled, which
        // holds for roofs alone.
        QTest::addColumn<int>("voce");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("suggerimento");
        QTest::addColumn<bool>("altezze");
        QTest::addColumn<bool>("controlliTetto");
        QTest::newRow("polygon") << 0 << int(dueDim) << QStringLiteral("Poligono") << false << false;
        QTest::newRow("slab") << 1 << int(solaio) << QStringLiteral("Solaio") << true << false;
        QTest::newRow("roof") << 2 << int(tetto) << QStringLiteral("Tetto") << true << true;
        // Entries 0 and 1 have kinds of their own; 5 shows that a number past the listed entries
        // falls through to the roof.
        QTest::newRow("any other entry is a roof") << 5 << int(tetto) << QStringLiteral("Tetto") << true << true;
    }
    void kindFromThePageEntry()
    {
        QFETCH(int, voce);
        QFETCH(int, tipo);
        QFETCH(QString, suggerimento);
        QFETCH(bool, altezze);
        QFETCH(bool, controlliTetto);
        Pianta f;
        // The roof page as the polygon page names it, in the opposite state.
        auto* paginaTetto = new QWidget(&f.w);
        paginaTetto->setObjectName(QStringLiteral("page_Tetto"));
        paginaTetto->setEnabled(!controlliTetto);
        // The starting kind differs from the target in each row: entry 0 starts from a roof, the
        // others from a plain polygon.
        CTipoSolSpezRec* p = f.poligono(voce == 0 ? tetto : dueDim);
        p->setPendenzaSol(30);
        // Heights are derived from the slope only for a coplanar polygon, so the expected list
        // below depends on this.
        QVERIFY(p->complanare());

        QVERIFY(f.scena()->change2D3DPoligoniItem(p, voce));
        QCOMPARE(int(p->tipo3D()), tipo);
        QCOMPARE(p->toolTip(), suggerimento);
        QCOMPARE(paginaTetto->isEnabled(), controlliTetto);
        // A and B lie on the hinge side and stay at 0. C and D are 100 away from it, so at 30
        // degrees they rise to 100 × tan 30°, about 57.7. A plain polygon has all four at 0.
        const qreal h = altezze ? 100 * std::tan(qDegreesToRadians(30.0)) : 0.0;
        QCOMPARE(p->mz, QList<qreal>({0, 0, h, h}));
    }

    // The default polygon changes kind without touching a 3D view (there is none here).
    void defaultPolygonBackToPlain()
    {
        Pianta f;
        CTipoSolSpezRec* d = f.w.defaultPolygon();
        // Made a slab first, so that the return to plain is a real change of kind.
        QVERIFY(f.scena()->change2D3DPoligoniItem(d, 1));
        QCOMPARE(d->tipo3D(), solaio);
        QVERIFY(f.scena()->change2D3DPoligoniItem(d, 0));
        QCOMPARE(d->tipo3D(), dueDim);
        QVERIFY(!d->get3DOgreModel());
    }

    // Polygons of the three kinds made roofs in one entry; undo gives each its own kind.
    void kindUndoGivesEachItsOwnKind()
    {
        Pianta f;
        CTipoSolSpezRec* piatto = f.poligono(dueDim);
        CTipoSolSpezRec* lastra = f.poligono(solaio, QPointF(200, 0));
        CTipoSolSpezRec* falda = f.poligono(tetto, QPointF(400, 0));
        f.seleziona({piatto, lastra, falda});
        const int voci = f.pila()->count();

        // The third polygon is a roof already; it takes part in the same entry and must still be a
        // roof after undo.
        QVERIFY(f.scena()->updateTipo2D3DPoligono(2));
        QCOMPARE(f.pila()->count(), voci + 1);
        for (CTipoSolSpezRec* p : {piatto, lastra, falda})
            QCOMPARE(p->tipo3D(), tetto);
        f.pila()->undo();
        QCOMPARE(piatto->tipo3D(), dueDim);
        QCOMPARE(lastra->tipo3D(), solaio);
        QCOMPARE(falda->tipo3D(), tetto);
        // The tooltip names the kind, so undo has to bring it back together with the kind.
        QCOMPARE(piatto->toolTip(), QStringLiteral("Poligono"));
        QCOMPARE(lastra->toolTip(), QStringLiteral("Solaio"));
    }

    // A before, B, C, D: one way round the second vertex comes first, the other way the
    // last; each vertex keeps its own height.
    void vertexOrderShifts_data()
    {
        // Position i of ordine holds the old index of the vertex that ends up at i: {1, 2, 3, 0}
        // reads B, C, D, A and {3, 0, 1, 2} reads D, A, B, C. Zero shifts the same way as -1.
        QTest::addColumn<int>("verso");
        QTest::addColumn<QList<int>>("ordine");
        QTest::newRow("towards the start") << 0 << QList<int>{1, 2, 3, 0};
        QTest::newRow("minus one") << -1 << QList<int>{1, 2, 3, 0};
        QTest::newRow("towards the end") << 1 << QList<int>{3, 0, 1, 2};
    }
    void vertexOrderShifts()
    {
        QFETCH(int, verso);
        QFETCH(QList<int>, ordine);
        Pianta f;
        CTipoSolSpezRec* p = f.poligono(solaio);
        // Not coplanar, so the heights are the polygon's own data and not derived from the slope.
        // Four different numbers make each vertex traceable.
        p->setComplanare(false);
        const QList<qreal> altezze{1, 2, 3, 4};
        p->mz = altezze;

        QVERIFY(f.scena()->changeOrdineVerticiSolaioItem(p, verso));
        for (int i = 0; i < 4; ++i) {
            // For verso 1 and i = 0 the old index is 3: the first vertex is now D at (0, 100),
            // with height 4.
            QCOMPARE(p->polygon().at(i), kQuadrato.at(ordine.at(i)));
            QCOMPARE(p->mz.at(i), altezze.at(ordine.at(i)));
        }
    }

    // The shift is undone by the opposite shift, whatever number redo was given.
    void vertexOrderUndo_data()
    {
        QTest::addColumn<int>("verso");
        QTest::newRow("+1") << 1;
        QTest::newRow("-1") << -1;
        QTest::newRow("0") << 0;
        QTest::newRow("+2") << 2;
    }
    // Negating the number would not be enough. Zero shifts like -1, and its negation is zero
    // again, so undo would shift a second time the same way and leave C first.
    void vertexOrderUndo()
    {
        QFETCH(int, verso);
        Pianta f;
        CTipoSolSpezRec* p = f.poligono();
        p->setComplanare(false);
        p->mz = {1, 2, 3, 4};
        f.seleziona({p});

        QVERIFY(f.scena()->UpdateScorriVerticiSolaio(verso));
        QCOMPARE(f.pila()->undoText(), QStringLiteral("Scorrimento vertici"));
        // Shows that the shift took place; otherwise the comparison after undo would prove
        // nothing. Polygons compare point by point, so the same square starting at another vertex
        // counts as different.
        QVERIFY(p->polygon() != kQuadrato);
        f.pila()->undo();
        QCOMPARE(p->polygon(), kQuadrato);
        QCOMPARE(p->mz, QList<qreal>({1, 2, 3, 4}));
    }

    // No polygon selected: there is nothing to shift, the default polygon included.
    void vertexOrderWithoutPolygons()
    {
        Pianta f;
        CTipoSolSpezRec* d = f.w.defaultPolygon();
        const QPolygonF prima = d->polygon();
        f.seleziona({});
        // Having nothing to shift still counts as success. The undo that follows holds whether or
        // not an entry was pushed, as QUndoStack::undo does nothing on an empty stack.
        QVERIFY(f.scena()->UpdateScorriVerticiSolaio(1));
        QCOMPARE(d->polygon(), prima);
        f.pila()->undo();
        QCOMPARE(d->polygon(), prima);
    }

    // An applier given an item of another kind, or a part that is not one, changes nothing.
    void appliersRefuseOtherKinds()
    {
        Pianta f;
        CTipoMurRec* muro = f.muro();
        CTipoEllisseRec* cerchio = f.cerchio();
        CTipoSolSpezRec* p = f.poligono(solaio);
        CTipoMateriale* m = f.w.materiale.at(0);
        Scene* s = f.scena();
        // The casts give the braced list a single element type, which the range loop needs to
        // deduce it. The null pointer is one of the cases: appliers must refuse it too.
        for (QGraphicsItem* altro : {static_cast<QGraphicsItem*>(muro), static_cast<QGraphicsItem*>(cerchio),
                                     static_cast<QGraphicsItem*>(nullptr)}) {
            QVERIFY(!s->change2D3DPoligoniItem(altro, 2));
            QVERIFY(!s->changeComplanareitaItem(altro, false));
            QVERIFY(!s->changeMaterialeSolaioItem(altro, 0, m));
            QVERIFY(!s->changeOrdineVerticiSolaioItem(altro, 1));
            QVERIFY(!s->changePendenzaSolaioItem(altro, 10));
            QVERIFY(!s->changeQuotaSolaioItem(altro, 10));
            QVERIFY(!s->changeSpessoreSolaioItem(altro, 10));
            QVERIFY(!s->changeTipoPendenzaItem(altro, kPenPercent));
            QVERIFY(!s->changeVediParteSolaioItem(altro, 0, false));
        }
        // Tried on the wall alone and outside the loop, because a circle is a valid target for the
        // bevel.
        QVERIFY(!s->changeSmussaItem(muro, true));
        // Parts run from 0 to 2, so 3 and -1 are the nearest values outside on either side. The
        // polygon itself is of the right kind, which leaves the part as the reason for refusal.
        QVERIFY(!s->changeVediParteSolaioItem(p, 3, false));
        QVERIFY(!s->changeMaterialeSolaioItem(p, -1, m));
        QCOMPARE(muro->altezP(0), 270.0);
        QVERIFY(!cerchio->smussa());
        for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte) {
            QVERIFY(p->parteVisibile(parte));
            QCOMPARE(p->solaioMat(parte), static_cast<CTipoMateriale*>(nullptr));
        }
    }

    // The bevel serves circles too: the entry is named after what it changed.
    void bevelOfPolygonsAndCircles()
    {
        Pianta f;
        CTipoSolSpezRec* p = f.poligono(solaio);
        CTipoEllisseRec* c = f.cerchio();
        f.seleziona({p, c});
        QVERIFY(f.scena()->UpdateSmussa(true));
        QVERIFY(p->smussa());
        QVERIFY(c->smussa());
        // One undo clears the bevel on both items, so the mixed selection went in as a single
        // entry.
        f.pila()->undo();
        QVERIFY(!p->smussa());
        QVERIFY(!c->smussa());

        f.seleziona({c});
        QVERIFY(f.scena()->UpdateSmussa(true));
        QCOMPARE(f.pila()->undoText(), QStringLiteral("Smussa Cilindro"));
        QVERIFY(!p->smussa());
    }

    // With nothing selected the page shown picks the default: the circle page changes the
    // default circle, and the entry says so.
    void bevelDefaultFollowsThePageShown()
    {
        Pianta f;
        auto* pagine = f.w.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QVERIFY(pagine);
        CTipoEllisseRec* cerchio = f.w.m_defaultCircle;
        CTipoSolSpezRec* poligono = f.w.defaultPolygon();
        // Both defaults start unbevelled, so whichever one is bevelled later was changed by the
        // call under test.
        cerchio->setSmussa(false);
        poligono->setSmussa(false);
        f.seleziona({});

        pagine->setCurrentIndex(kCerchioPanel);
        QVERIFY(f.scena()->UpdateSmussa(true));
        QCOMPARE(f.pila()->undoText(), QStringLiteral("Smussa Cilindro"));
        QVERIFY(cerchio->smussa());
        QVERIFY(!poligono->smussa());
        // Also prepares the second half: the circle must be unbevelled again for the last check to
        // show that the polygon page left it alone.
        f.pila()->undo();
        QVERIFY(!cerchio->smussa());

        pagine->setCurrentIndex(kPoligonoPanel);
        QVERIFY(f.scena()->UpdateSmussa(true));
        QCOMPARE(f.pila()->undoText(), QStringLiteral("Smussa Solaio"));
        QVERIFY(poligono->smussa());
        QVERIFY(!cerchio->smussa());
    }

    // A roof's slope lifts its vertices when coplanar; undo puts them back.
    void slopeMovesCoplanarVertices()
    {
        Pianta f;
        CTipoSolSpezRec* p = f.poligono(tetto);
        p->setPendenzaSol(30);
        // Brings the heights into line with the slope of 30 just set, since the factory left them
        // at 0. That is the state undo has to return to.
        p->calcolaAltezzeVertici();
        f.seleziona({p});
        QVERIFY(f.scena()->UpdatePendenzaSolaio(45));
        // Vertex 2 is C, 100 from the hinge side: its height goes from about 57.7 at 30 degrees to
        // 100 at 45, and back on undo.
        QCOMPARE(p->mz.at(2), 100 * std::tan(qDegreesToRadians(45.0)));
        f.pila()->undo();
        QCOMPARE(p->mz.at(2), 100 * std::tan(qDegreesToRadians(30.0)));
    }

    // Two edits of one property are two entries.
    void pushesNeverMerge()
    {
        Pianta f;
        CTipoSolSpezRec* p = f.poligono(solaio);
        f.seleziona({p});
        const int voci = f.pila()->count();
        QVERIFY(f.scena()->UpdateSpessoreSolaio(10));
        QVERIFY(f.scena()->UpdateSpessoreSolaio(12));
        QVERIFY(f.scena()->updateTipo2D3DPoligono(2));
        QVERIFY(f.scena()->updateTipo2D3DPoligono(1));
        QCOMPARE(f.pila()->count(), voci + 4);
        // The two undos take off the kind changes, going from slab to roof and back to slab. The
        // third removes the thickness of 12 and leaves 10; had the thickness edits merged, it
        // would have gone back to the starting value.
        f.pila()->undo();
        f.pila()->undo();
        QCOMPARE(p->tipo3D(), solaio);
        f.pila()->undo();
        QCOMPARE(p->spessoreSolaio(), 10.0);
    }

    // The change goes straight to this polygon, which is not selected, and pushes one entry for
    // each part. Undo therefore steps back one part at a time, the last part first. The argument
    // is an index into the window's material list.
    void materialChangePushesThreeSilentEntries()
    {
        Pianta f;
        CTipoSolSpezRec* p = f.poligono(solaio);
        CTipoMateriale* nuovo = f.w.materiale.constLast();
        const int voci = f.pila()->count();

        p->modificaMateriali(int(f.w.materiale.size()) - 1);
        QCOMPARE(f.pila()->count(), voci + 3);
        for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte) {
            QCOMPARE(f.pila()->text(voci + parte), QStringLiteral("Materiale Solaio"));
            QCOMPARE(p->solaioMat(parte), nuovo);
        }
        f.pila()->undo();
        QCOMPARE(p->solaioMat(2), static_cast<CTipoMateriale*>(nullptr));
        QCOMPARE(p->solaioMat(1), nuovo);

        p->modificaMateriali(int(f.w.materiale.size())); // no such material: nothing pushed
        p->modificaMateriali(-1);
        QCOMPARE(f.pila()->count(), voci + 3);
        // The index is what proves that nothing was pushed. After the undo above, a new push would
        // replace the undone entry: the count would still be voci + 3, but the index would move
        // from voci + 2 to voci + 3.
        QCOMPARE(f.pila()->index(), voci + 2);
    }
};

TAVEM_TEST(TestProprietaPoligono)

} // namespace
} // namespace tst_proprietapoligono

#include "tst_proprietapoligono.moc"
