// The property edits of the drafting elements, driven through the scene's Update
// entries as the pages drive them: each is one undo entry that records only its own
// kind, changes the default element when none is selected, and comes back exactly on
// undo; the direct text-style setters leave no entry.
#include "app/mainwindow.h"
#include "commands/comandiarco.h"
#include "commands/comandicerchio.h"
#include "commands/comandipunto.h"
#include "commands/comandiquota.h"
#include "commands/comandirettangolo.h"
#include "commands/comandisegmento.h"
#include "commands/comanditesto.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "tests/core/finestracurve.h"
#include "tests/testrunner.h"

#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QUndoStack>

#include <cmath>
#include <functional>
#include <memory>

namespace tst_proprietadisegno {
namespace {

using curvetest::FinestraCurve;

// Builds the drawing that the tests below edit: a window with two floors and an overlay layer,
// plus small factories that put elements on the first floor. A test creates elements, selects some
// of them, calls one of the scene's Update entries, then compares the elements, the window's
// default elements and the undo stack before and after undo. The selection decides whether an
// element or a default is edited, so it is set before the Update call. Floors and elements are
// plain pointers here because the scene or the parent item owns them.
struct Pianta {
    FinestraCurve win;
    CTipoLucRec* piano = nullptr;
    CTipoLucRec* secondo = nullptr;

    Pianta()
    {
        piano = nuovoPiano();
        secondo = nuovoPiano();
        win.pnAtt = 0;
        // The overlay goes into the scene but not into mainHdl, so it is not one of the listed
        // floors. The point marker test needs it, because a point given the type attacco moves
        // there.
        win.overlayLayer = new CTipoLucRec(nullptr);
        win.overlayLayer->setMyDocument(&win);
        win.getScene()->addItem(win.overlayLayer);
        win.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
    }

    // Gives the floor its document before it enters the scene and the floor list. addItem passes
    // ownership to the scene, so the returned pointer must not be deleted by the caller.
    CTipoLucRec* nuovoPiano()
    {
        auto* p = new CTipoLucRec(nullptr);
        p->setMyDocument(&win);
        win.getScene()->addItem(p);
        win.mainHdl.append(p);
        return p;
    }

    // Qt ignores setSelected(true) on an item without this flag, so an element that skips this
    // step would silently stay out of the selection and the edit would go to the default element.
    // The pointer comes back with its own type so that the call can wrap a new expression.
    template <typename T>
    T* selezionabile(T* item)
    {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        return item;
    }

    // Centres the ellipse on its local origin and sets rectangle and radii to agree: radii 50 and
    // 30 give the rectangle (-50, -30, 100, 60). The radii are stored apart from the rectangle, so
    // both have to be set.
    CTipoEllisseRec* ellisse(qreal rx, qreal ry)
    {
        auto* e = selezionabile(new CTipoEllisseRec(piano, &win));
        e->setRect(QRectF(-rx, -ry, 2 * rx, 2 * ry));
        e->setRadius1(rx);
        e->setRadius2(ry);
        return e;
    }

    // Centred on the local origin: 200 by 100 gives the rectangle (-100, -50, 200, 100).
    CTipoRetRec* rettangolo(qreal base, qreal altezza)
    {
        auto* r = selezionabile(new CTipoRetRec(piano, &win));
        r->setRect(QRectF(-base / 2, -altezza / 2, base, altezza));
        return r;
    }

    CTipoTxtRec* testo(const QString& html)
    {
        auto* t = selezionabile(new CTipoTxtRec(piano, &win));
        t->setHtml(html);
        return t;
    }

    // Replaces the selection instead of adding to it, so a second call in one test starts from
    // nothing. The items must have passed through selezionabile first.
    void seleziona(std::initializer_list<QGraphicsItem*> items)
    {
        win.getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
    }

    QUndoStack& pila() { return *win.undoStack; }
};

// Measures the rectangle as it appears in the scene by mapping three corners and taking the
// lengths of the top and right edges. A scale therefore counts and a rotation does not: a 200 by
// 100 rectangle under a horizontal scale of 1.5 measures 300 by 100.
QSizeF misura(const QGraphicsItem& item, const QRectF& r)
{
    return QSizeF(QLineF(item.mapToScene(r.topLeft()), item.mapToScene(r.topRight())).length(),
                  QLineF(item.mapToScene(r.topRight()), item.mapToScene(r.bottomRight())).length());
}

// Absolute tolerance on each side, enough for the rounding that mapping and square roots leave on
// sizes of a few hundred units.
bool vicino(const QSizeF& a, const QSizeF& b)
{
    return std::abs(a.width() - b.width()) < 1e-9 && std::abs(a.height() - b.height()) < 1e-9;
}

// Lists the indices of the markers that are direct children of the item. Index 0 belongs to the
// first terminator of a segment and 1 to the second, so a missing number tells which end has no
// marker.
QList<int> indiciMarker(const QGraphicsItem& padre)
{
    QList<int> indici;
    const auto figli = padre.childItems();
    for (QGraphicsItem* figlio : figli) {
        // Both the cast and the reported type have to match, so an item derived from the marker
        // class that reports a different type is not counted.
        if (auto* m = dynamic_cast<MyMarkerGraphicItem*>(figlio); m && figlio->type() == tipoItem(TYPE_MARKER))
            indici.append(m->index());
    }
    // Child order depends on when the markers were created, and an undo may create one again after
    // its neighbour. Sorting lets the tests compare with {0, 1} regardless.
    std::sort(indici.begin(), indici.end());
    return indici;
}

// Each private slot is run by Qt Test as a test function and builds its own Pianta, so selection,
// defaults and undo entries do not leak from one to the next. Q_OBJECT in a source file is why the
// generated moc file is included at the end.
class TestProprietaDisegno : public QObject
{
    Q_OBJECT

private slots:
    void undoTextsNameTheirProperty()
    {
        Pianta p;
        MainWindow* w = &p.win;
        // The commands are wrapped in lambdas so that each is built just before its check. They
        // get an empty item list where they take one, since the text is set at construction and
        // does not depend on a selection. The underline command appears twice because its text
        // follows the flag.
        const QList<QPair<std::function<QUndoCommand*()>, QString>> casi = {
            {[w] { return new ChangeAltezzaEllisseCommand({}, 1, w); }, QStringLiteral("Altezza")},
            {[w] { return new ChangeQuotaEllisseCommand({}, 1, w); }, QStringLiteral("Quota")},
            {[w] { return new ChangeRadiusXCommand({}, 1, w); }, QStringLiteral("Raggio X")},
            {[w] { return new ChangeRadiusYCommand({}, 1, w); }, QStringLiteral("Raggio Y")},
            {[w] { return new ChangeCollegamentoCommand({}, true, w); }, QStringLiteral("Raggi collegati")},
            {[w] { return new ChangeMaterialCircleCommand({}, nullptr, w); }, QStringLiteral("Materiale")},
            {[w] { return new ChangeTipoSolidoCerchioCommand({}, cono, w); }, QStringLiteral("Tipo")},
            {[w] { return new ChangeArcTypeCommand({}, settore, w); }, QStringLiteral("Tipo arco")},
            {[w] { return new ChangeRadiusArcCommand({}, 1, w); }, QStringLiteral("Raggio")},
            {[w] { return new ChangeAngoloInizialeCommand({}, 1, w); }, QStringLiteral("Angolo iniziale")},
            {[w] { return new ChangeAngoloFinaleCommand({}, 1, w); }, QStringLiteral("Angolo finale")},
            {[w] { return new ChangeAltezzaRec3DCommand({}, 1, w); }, QStringLiteral("Altezza")},
            {[w] { return new ChangeQuotaaRec3DCommand({}, 1, w); }, QStringLiteral("Quota")},
            {[w] { return new ChangeBaseRecCommand({}, 1, w); }, QStringLiteral("Base")},
            {[w] { return new ChangeAltezzaRecCommand({}, 1, w); }, QStringLiteral("Altezza")},
            {[w] { return new ChangeCollegamentoRecCommand({}, true, w); }, QStringLiteral("Collegamento")},
            {[w] { return new ChangeMaterialRectCommand({}, nullptr, w); }, QStringLiteral("Materiale")},
            {[w] { return new ChangeTipoSolidoRettangoloCommand({}, prisma, w); }, QStringLiteral("Tipo")},
            {[w] { return new ChangeFontQuoteCommand({}, QFont(), w); }, QStringLiteral("Carattere quote")},
            {[w] { return new ChangeArrotondamentoCommand({}, kArr5, w); }, QStringLiteral("Arrotondamento")},
            {[w] { return new ChangeDistanzaTestoCommand({}, 1, w); }, QStringLiteral("Distanza testo")},
            {[w] { return new ChangeFondoTestoCommand({}, true, w); }, QStringLiteral("Fondo testo quote")},
            {[w] { return new ChangeMarkerSizeCommand({}, 1, w); }, QStringLiteral("Dimensioni marker")},
            {[w] { return new ChangeMarkerTypeCommand({}, croce, w); }, QStringLiteral("Tipo marker")},
            {[w] { return new ChangeFontCommand({}, QFont(), w); }, QStringLiteral("Carattere")},
            {[w] { return new ChangeFontFamilyCommand({}, QFont(), w); }, QStringLiteral("Carattere")},
            {[w] { return new ChangeUnderlineCommand({}, true, w); }, QStringLiteral("Sottolineato")},
            {[w] { return new ChangeUnderlineCommand({}, false, w); }, QStringLiteral("Non sottolineato")},
            {[w] { return new ChangeTerminatoreCommand({}, croce, 1, w); }, QStringLiteral("Tipo terminatore")},
            {[w] { return new ChangeTerminatoreSizeCommand({}, 1, w); }, QStringLiteral("Dimensioni terminatore")},
            {[w] { return new ChangeMarkerPuntoCommand({}, croce, w); }, QStringLiteral("tipo marker")},
            {[w] { return new ChangeScalaPuntoCommand(1, w); }, QStringLiteral("Scala marker")},
            {[w] { return new ChangemMstraAltezzaCommand(true, w); }, QStringLiteral("Mostra altezza")},
        };
        for (const auto& caso : casi) {
            // These commands are not pushed, so no undo stack takes them over and the unique_ptr
            // has to free them.
            std::unique_ptr<QUndoCommand> comando(caso.first());
            QCOMPARE(comando->text(), caso.second);
        }
    }

    // Covers the two routes of a radius edit: selected circles, with the linked one scaling its
    // other radius, and the default circle when the selection is empty. The rectangle in the
    // selection shows that other kinds are passed over.
    void circleRadiiSelectedAndDefault()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        CTipoEllisseRec* a = p.ellisse(50, 30);
        CTipoEllisseRec* b = p.ellisse(20, 20);
        a->setCollegaRaggi(true);
        CTipoRetRec* r = p.rettangolo(100, 50);
        p.seleziona({a, b, r});

        // The linked circle goes from radius 50 to 100, a factor of 2, so its other radius goes
        // from 30 to 60 and it measures 200 by 120. The unlinked one keeps its radius of 20 and
        // measures 200 by 40. Both changes share one entry.
        QVERIFY(scena->UpdateRadiusX(100));
        QCOMPARE(p.pila().count(), 1);
        QVERIFY(vicino(misura(*a, a->rect()), QSizeF(200, 120))); // linked: both radii
        QVERIFY(vicino(misura(*b, b->rect()), QSizeF(200, 40)));
        QVERIFY(vicino(misura(*r, r->rect()), QSizeF(100, 50))); // not a circle
        p.pila().undo();
        QVERIFY(vicino(misura(*a, a->rect()), QSizeF(100, 60)));
        QVERIFY(vicino(misura(*b, b->rect()), QSizeF(40, 40)));

        // Nothing selected: the default circle takes the X radius as both radii.
        scena->clearSelection();
        CTipoEllisseRec* predefinito = p.win.m_defaultCircle;
        // Unequal starting radii make it visible that one X value sets both. Undo applies the old
        // X radius in the same way, so 10 is expected for both afterwards.
        predefinito->setRadius1(10);
        predefinito->setRadius2(7);
        QVERIFY(scena->UpdateRadiusX(50));
        QCOMPARE(predefinito->radius(), 50.0);
        QCOMPARE(predefinito->radius2(), 50.0);
        p.pila().undo();
        QCOMPARE(predefinito->radius(), 10.0);
        QCOMPARE(predefinito->radius2(), 10.0);

        // A radius that draws no ellipse is refused before any entry.
        const int prima = p.pila().count();
        // The expected warning has to be announced before the call that emits it. Qt Test also
        // fails the function if the message never arrives, so the refusal must be reported as well
        // as made.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("makes no ellipse")));
        QVERIFY(!scena->UpdateRadiusY(0));
        QCOMPARE(p.pila().count(), prima);
    }

    void circleSolidAndMaterial()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        CTipoEllisseRec* e = p.ellisse(50, 50);
        // Starts from a solid so that the change to dueDim is a real one. The tooltip follows the
        // type in both directions, which is why it is checked after the undo too.
        e->setTipo3D(cilindro);
        p.seleziona({e});
        QVERIFY(scena->UpdateTipoSolidoCerchio(dueDim));
        QCOMPARE(e->tipo3D(), dueDim);
        QCOMPARE(e->toolTip(), QStringLiteral("Ellisse-cerchio"));
        p.pila().undo();
        QCOMPARE(e->tipo3D(), cilindro);
        QCOMPARE(e->toolTip(), QStringLiteral("Cilindro"));

        // The element's own material change: one entry, the material of that index.
        p.win.setWindowModified(false);
        // The modified flag was cleared just before, so the check below proves that this edit sets
        // it again. Index 2 requires the window's material list to hold at least three entries.
        e->modificaMateriali(2);
        QCOMPARE(p.pila().undoText(), QStringLiteral("Materiale"));
        QCOMPARE(e->materiale(), p.win.materiale.at(2));
        QVERIFY(p.win.isWindowModified());
        p.pila().undo();
        // The ellipse was created without a material, so undo has to bring back null. The cast
        // gives both arguments of QCOMPARE the same pointer type.
        QCOMPARE(e->materiale(), static_cast<CTipoMateriale*>(nullptr));
    }

    void rectangleSides()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        CTipoRetRec* r = p.rettangolo(200, 100);
        r->setCollegaDimensioni(true);
        r->setTransform(QTransform().scale(1.5, 1)); // undo gives back the size shown
        p.seleziona({r});
        // The factor is taken from the size shown, 300, not from the stored 200: 450 / 300 = 1.5,
        // and the linked height goes from 100 to 150. Counting from 200 would give 2.25 and a
        // height of 225.
        QVERIFY(scena->UpdateBaseRect(450));
        QVERIFY(vicino(misura(*r, r->rect()), QSizeF(450, 150)));
        p.pila().undo();
        QVERIFY(vicino(misura(*r, r->rect()), QSizeF(300, 100)));

        // Nothing selected: the default rectangle keeps its left edge.
        scena->clearSelection();
        p.win.m_defaultRect->setRect(QRectF(-50, -25, 100, 50));
        // The default is edited through its rectangle: x stays at -50 and the height at 50 while
        // the width goes from 100 to 300. A resize about the centre would move x to -150.
        QVERIFY(scena->UpdateBaseRect(300));
        QCOMPARE(p.win.m_defaultRect->rect(), QRectF(-50, -25, 300, 50));
        p.pila().undo();
        QCOMPARE(p.win.m_defaultRect->rect(), QRectF(-50, -25, 100, 50));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("makes no rectangle")));
        QVERIFY(!scena->UpdateAltezzaRect(-3));
    }

    void arcAngles()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        auto* a = p.selezionabile(new CTipoArcoRec(p.piano, &p.win));
        a->setRadius(100);
        a->setAngoloIniziale(0);
        a->setAngoloFinale(60);
        // The path is rebuilt once the radius and both angles are in place, so the later length
        // check starts from a consistent arc.
        a->ricostruisciPercorso();
        p.seleziona({a});
        QVERIFY(scena->UpdateAngoloIniziale(300));
        // 120 degrees from 300 through 0 to 60, not the 240 from 60 to 300.
        const qreal atteso = 2 * M_PI * 100 / 3;
        // A third of a circle of radius 100 is about 209.4 long, while the other way round would
        // be about 418.9. The tolerance of 0.5 absorbs the curve approximation in the path and
        // still tells the two apart.
        QVERIFY2(std::abs(a->path().length() - atteso) < 0.5, qPrintable(QString::number(a->path().length())));
        p.pila().undo();
        QCOMPARE(a->angoloIniziale(), 0.0);

        scena->clearSelection();
        // The default arc gets a known end angle first, so that undo has a definite 45 to return
        // to.
        p.win.m_defaultArcPat->setAngoloFinale(45);
        QVERIFY(scena->UpdateAngoloFinale(90));
        QCOMPARE(p.win.m_defaultArcPat->angoloFinale(), 90.0);
        p.pila().undo();
        QCOMPARE(p.win.m_defaultArcPat->angoloFinale(), 45.0);
    }

    void dimensionRoundingAndBackground()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        CTipoQuoteRec* predefinita = p.win.m_defaultDimension;
        predefinita->setArrotondamento(kArrNessuno);
        QVERIFY(scena->UpdateArrotondamentoDomension(kArr10));
        // Compares with the stored number itself, so a change in the value that kArr10 is saved as
        // would fail here.
        QCOMPARE(predefinita->arrotondamento(), 3);
        p.pila().undo();
        QCOMPARE(predefinita->arrotondamento(), int(kArrNessuno));

        auto* q = p.selezionabile(new CTipoQuoteRec(p.piano));
        q->setPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0)}));
        // Without markers the two loops below would have nothing to compare and would pass on an
        // empty list. The starting type is trattino, as the loop after the undo expects.
        q->addMarkers(q->getMarker());
        CTipoMurRec* muro = p.selezionabile(new CTipoMurRec(p.piano, &p.win));
        p.seleziona({q, muro});
        QVERIFY(scena->UpdateFondoTestoDimension(true));
        QVERIFY(q->sfondoOpaco());
        // A dimension is selected, so the default must keep its own setting; it is a fallback and
        // not an extra target.
        QVERIFY(!predefinita->sfondoOpaco());
        QVERIFY(scena->UpdateMarkerDimension(croce));
        for (MyMarkerGraphicItem* m : q->markers())
            QCOMPARE(m->tipoMarker(), int(croce));
        // Two edits were made, so two undos are needed: the first takes back the marker type, the
        // second the background.
        p.pila().undo();
        p.pila().undo();
        QVERIFY(!q->sfondoOpaco());
        for (MyMarkerGraphicItem* m : q->markers())
            QCOMPARE(m->tipoMarker(), int(trattino));
    }

    // A font change flattens the rich text, so undo cannot get by with setting the old font: it
    // also has to bring back the bold run. Redo must then work from the restored state.
    void textFontUndoGivesBackRichText()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        CTipoTxtRec* t = p.testo(QStringLiteral("uno <b>due</b>"));
        QFont proprio(QStringLiteral("Serif"), 11);
        t->setFont(proprio);
        // Reads the document anew at each call. QTextCursor::charFormat gives the format of the
        // character before the cursor, so position 6 in "uno due" reports the u of the bold word.
        auto pesoDi = [t](int posizione) {
            QTextCursor c(t->document());
            c.setPosition(posizione);
            return c.charFormat().fontWeight();
        };
        // Checks the starting point: the bold run has to survive setFont above, or the later
        // comparison would prove nothing.
        QCOMPARE(pesoDi(6), int(QFont::Bold));
        p.seleziona({t});
        QVERIFY(scena->UpdateFontText(QFont(QStringLiteral("Sans"), 24)));
        QCOMPARE(t->font().pointSizeF(), 24.0);
        QVERIFY(pesoDi(6) != int(QFont::Bold)); // the formatting goes with a new font
        p.pila().undo();
        QCOMPARE(t->font().pointSizeF(), 11.0);
        QCOMPARE(t->toPlainText(), QStringLiteral("uno due"));
        QCOMPARE(pesoDi(6), int(QFont::Bold));
        p.pila().redo();
        QCOMPARE(t->font().pointSizeF(), 24.0);
    }

    void directTextStyleLeavesNoEntry()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        CTipoTxtRec* a = p.testo(QStringLiteral("a"));
        CTipoTxtRec* b = p.testo(QStringLiteral("b"));
        CTipoMurRec* muro = p.selezionabile(new CTipoMurRec(p.piano, &p.win));
        // Remembered because the default text must not follow while texts are selected.
        const int pesoPredefinito = p.win.m_defaultText->font().weight();
        p.seleziona({a, b, muro});
        p.win.setWindowModified(false);
        QVERIFY(scena->UpdateFontBold(true));
        QCOMPARE(a->font().weight(), QFont::Bold);
        QCOMPARE(b->font().weight(), QFont::Bold);
        QCOMPARE(p.win.m_defaultText->font().weight(), pesoPredefinito);
        QCOMPARE(p.pila().count(), 0);
        // No entry reaches the undo stack, so the stack cannot reveal the change; the setter has
        // to mark the window itself or the edit could be lost on closing.
        QVERIFY(p.win.isWindowModified()); // closing asks to save

        p.seleziona({muro});
        // False reports that no selected text was changed, yet the default text did turn bold.
        // This differs from the edits with an undo entry above, which return true when they fall
        // back to the default.
        QVERIFY(!scena->UpdateFontBold(true));
        QCOMPARE(p.win.m_defaultText->font().weight(), QFont::Bold);
        QCOMPARE(p.pila().count(), 0);
    }

    void segmentTerminators()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        auto* s = p.selezionabile(new CTipoSegRec(QLineF(0, 0, 100, 0), p.piano, &p.win));
        s->setTerminatore1(croce);
        s->setTerminatore2(cerchio);
        // The terminators are set before the markers are built from them, so the segment starts
        // with one marker at each end.
        s->addMarkers();
        QCOMPARE(indiciMarker(*s), QList<int>({0, 1}));
        p.seleziona({s});
        // Terminator 0 is the first end. Setting it to nessuno removes its marker and leaves the
        // one with index 1, so the indices are not renumbered. Undo has to create the removed
        // marker again.
        QVERIFY(scena->UpdateTerminatore(0, nessuno));
        QCOMPARE(indiciMarker(*s), QList<int>({1}));
        QCOMPARE(s->getTerminatore2(), int(cerchio));
        p.pila().undo();
        QCOMPARE(s->getTerminatore1(), int(croce));
        QCOMPARE(indiciMarker(*s), QList<int>({0, 1}));

        // Nothing selected: the default segment's end terminator.
        scena->clearSelection();
        p.win.m_defaultSegment->setTerminatore2(nessuno);
        QVERIFY(scena->UpdateTerminatore(1, triangolo));
        QCOMPARE(p.win.m_defaultSegment->getTerminatore2(), int(triangolo));
        p.pila().undo();
        QCOMPARE(p.win.m_defaultSegment->getTerminatore2(), int(nessuno));
    }

    void pointMarkerKeepsItsFloorOnUndo()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        // The point sits on the second floor, so an undo that put it on the first one would be
        // caught.
        auto* punto = p.selezionabile(new MyPuntoGraphicItem(0, croce, QPointF(10, 20), p.secondo));
        punto->setMyDocument(&p.win);
        p.seleziona({punto});
        // The type attacco moves the point to the overlay, so this edit changes the parent as well
        // as the marker. Undo must restore both and leave the scene position at (10, 20).
        QVERIFY(scena->UpdateMarkerPunto(attacco));
        QCOMPARE(punto->parentItem(), p.win.overlayLayer);
        // Another floor made current meanwhile: undo still returns the point where it was.
        p.win.pnAtt = 0;
        p.pila().undo();
        QCOMPARE(punto->parentItem(), p.secondo);
        QCOMPARE(punto->tipoMarker(), int(croce));
        QCOMPARE(punto->scenePos(), QPointF(10, 20));

        // The type passed and the type stored differ here: freccie goes in and quotasolaio is
        // expected on the point.
        QVERIFY(scena->UpdateMarkerPunto(freccie));
        QCOMPARE(punto->tipoMarker(), int(quotasolaio));
        QCOMPARE(punto->parentItem(), p.secondo); // a point off the overlay keeps its floor
    }
};

TAVEM_TEST(TestProprietaDisegno)

} // namespace
} // namespace tst_proprietadisegno

#include "tst_proprietadisegno.moc"
