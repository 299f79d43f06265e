// Reshaping by grips as a user does it: each element drawn with its tool, picked with the
// selection tool, then one of its grips pressed, dragged and released on the plan. Each
// path checks the element, the undo entry the edit left and that one undo gives the
// element back as it was.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QLineEdit>
#include <QPolygonF>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace tst_percorsogrip {
namespace {

// Longer than a button's animated click.
constexpr int kAttesaMano = 250;
// A spot of the plan nothing is drawn on: a click there clears the selection.
constexpr QPointF kVuoto(700, 700);
// The wall the openings stand in, along the top of the plan, and the door in it.
const QLineF kAsseMuro(QPointF(-600, -300), QPointF(-100, -300));
// The door is 100 long and starts 100 from the wall's start, which leaves 300 of wall beyond its
// end. The rows of openingGrips_data take their expected widths from these numbers, so moving the
// wall or the door means working those rows out again.
const QLineF kPorta(QPointF(-500, -300), QPointF(-400, -300));
constexpr int kVocePorta = 0;
constexpr int kVocePoligono = 0;

// Two fixed decimals keep the points in the failure messages short, for example (-500.00,
// -300.00).
QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
}

// Same format for a whole outline, its points separated by spaces. Inside the class these two
// functions are hidden by the member testo(const Porta&), which is why the calls there carry the
// namespace name.
QString testo(const QPolygonF& poligono)
{
    QStringList punti;
    for (QPointF p : poligono)
        punti << testo(p);
    return punti.join(QLatin1Char(' '));
}

// The grip of that index under `elemento`, or null.
RectHandle* gripDi(QGraphicsItem* elemento, int indice)
{
    // Looks at the direct children of the element. The type is compared before the cast, and a
    // handle that answers true to daParte() is passed over even when its index matches. The index
    // follows the element's own numbering, so the same number is a different grip on a door and on
    // a text.
    for (QGraphicsItem* figlio : elemento->childItems())
        if (auto* g = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr;
            g && !g->daParte() && g->index() == indice)
            return g;
    return nullptr;
}

class TestPercorsoGrip : public tavemtest::ProvaUtente
{
    Q_OBJECT

    QUndoStack* pila() const { return finestra().undoStack; }
    Scene* scena() const { return finestra().getScene(); }
    // Handed out by reference: a test empties the list just before its edit, so what it reads
    // afterwards comes from that edit alone.
    QStringList& messaggi() { return prompter().messaggi; }
    // Two pixels of the plan at its zoom: the mouse lands on whole pixels.
    qreal tolleranza() const { return 2 / pianta()->transform().m11(); }
    // The limit is in plan units and follows the zoom: at a scale of 0.5 two pixels are 4 units,
    // at a scale of 2 they are 1.
    bool vicini(QPointF a, QPointF b) const { return QLineF(a, b).length() < tolleranza(); }

    // The live elements of one kind on the current layer. Both the type code and T must fit: a
    // pair that does not agree makes the cast give null and the list comes back empty. An element
    // marked as deleted can still be a child of the layer, so it has to be filtered out here, as
    // the hidden ones are.
    template <class T>
    QList<T*> vivi(int tipo) const
    {
        QList<T*> lista;
        for (QGraphicsItem* item : finestra().currentLayer()->childItems())
            if (auto* e = eDiTipo(item, tipo) ? dynamic_cast<T*>(item) : nullptr; e && !e->deleted() && item->isVisible())
                lista << e;
        return lista;
    }

    // Openings are reached through the walls that list them, not through the layer's children. A
    // door that did not end up in a wall is therefore not counted, and the callers that expect
    // exactly one notice it.
    QList<CTipoAperturaRec*> aperture() const
    {
        QList<CTipoAperturaRec*> lista;
        for (CTipoMurRec* muro : vivi<CTipoMurRec>(TYPE_WALL))
            for (CTipoAperturaRec* a : muro->getListOpening())
                if (!a->deleted())
                    lista << a;
        return lista;
    }

    // Each path on a drawing of its own.
    bool svuota() { return riavvia(); }

    // A wall with a door in it, drawn with their tools; the door is picked with the
    // selection tool while the openings' button filters the palette.
    CTipoAperturaRec* muroConPortaSelezionata()
    {
        // Every step that fails gives null, so a caller has to check the result before it uses the
        // door.
        if (!svuota())
            return nullptr;
        premi("toolButton_Disegna");
        premi("toolButton_Muri");
        trascina(kAsseMuro.p1(), kAsseMuro.p2());
        tasto(Qt::Key_Escape);
        premi("toolButton_Aperture");
        tavemtest::scegliVoce(*this, "comboBox_porta_fin", kVocePorta);
        // The drag runs 10 units off the wall's axis, at y -290 instead of -300, as a hand would
        // draw it. The tests then compare with the axis the door really took, not with kPorta.
        trascina(kPorta.p1() + QPointF(0, 10), kPorta.p2() + QPointF(0, 10));
        tasto(Qt::Key_Escape);
        const QList<CTipoAperturaRec*> lista = aperture();
        if (lista.size() != 1)
            return nullptr;
        premi("toolButton_Freccia");
        premi("toolButton_Aperture");
        // Clears whatever drawing left selected, so the click that follows picks the door alone.
        clicca(kVuoto);
        // The middle of the door's axis, about (-450, -300), is half a door away from the two ends
        // that grips 0 and 1 move.
        clicca(lista.first()->getAxeScene().center());
        return lista.first()->isSelected() ? lista.first() : nullptr;
    }

    // Clicks all the vertices but the last, which gets the double click that closes the outline: a
    // square takes three clicks and one double click. The list must not be empty, as its last
    // point is read without a check.
    void disegnaPoligono(const QPolygonF& vertici)
    {
        premi("toolButton_Disegna");
        premi("toolButton_Poligoni");
        premi("toolButton_poligono");
        tavemtest::scegliVoce(*this, "comboBox_Poligono", kVocePoligono);
        for (int i = 0; i + 1 < vertici.size(); ++i) {
            muovi(vertici.at(i));
            clicca(vertici.at(i));
        }
        muovi(vertici.last());
        doppioClic(vertici.last());
        tasto(Qt::Key_Escape);
    }

    // Draws the polygon on a fresh drawing and gives it back selected, or null when the drawing
    // does not hold exactly one polygon or the window did not take it.
    CTipoSolSpezRec* poligonoSelezionato(const QPolygonF& vertici)
    {
        if (!svuota())
            return nullptr;
        disegnaPoligono(vertici);
        const QList<CTipoSolSpezRec*> lista = vivi<CTipoSolSpezRec>(TYPE_POLYGON);
        if (lista.size() != 1)
            return nullptr;
        // Taken with a selection window, as a user takes a slab among other things.
        premi("toolButton_Freccia");
        clicca(kVuoto);
        // The window goes 50 units past the outline on each side, from (-650, -450) to (-250, -50)
        // for the square of polygonGrips_data. Its first press thus falls outside the polygon, and
        // the polygon lies wholly within it.
        const QRectF area = vertici.boundingRect().adjusted(-50, -50, 50, 50);
        trascina(area.topLeft(), area.bottomRight());
        return lista.first()->isSelected() ? lista.first() : nullptr;
    }

    // The element's state as the checks compare it.
    struct Porta {
        QLineF asse;
        qreal larghezza = 0;
        bool invertita = false;
    };
    // Reads the door again from the walls at each call, so it holds no pointer across an edit or
    // an undo. When there is not exactly one door it gives the empty state, whose width of 0
    // stands out against the 70 to 150 the rows expect.
    Porta statoPorta()
    {
        const QList<CTipoAperturaRec*> lista = aperture();
        if (lista.size() != 1)
            return {};
        return {lista.first()->getAxeScene(), lista.first()->larghezza(), lista.first()->getBiPF()};
    }
    // The ends are compared in order, first with first, so an axis that runs the other way does
    // not count as the same door.
    bool stessaPorta(const Porta& a, const Porta& b) const
    {
        return vicini(a.asse.p1(), b.asse.p1()) && vicini(a.asse.p2(), b.asse.p2())
            && qAbs(a.larghezza - b.larghezza) < tolleranza() && a.invertita == b.invertita;
    }
    QString testo(const Porta& p) const
    {
        return QStringLiteral("%1-%2 w %3 %4").arg(tst_percorsogrip::testo(p.asse.p1()), tst_percorsogrip::testo(p.asse.p2()))
            .arg(p.larghezza).arg(p.invertita ? "flipped" : "");
    }

    // The entry the edit left on top of the history, or empty when it left none; then
    // one undo from the menu.
    QString voceEAnnulla(int vociPrima)
    {
        // With no new entry nothing is undone: the caller's comparison with the earlier state then
        // shows that the refused edit changed nothing by itself.
        if (pila()->count() == vociPrima)
            return QString();
        // The text is taken before the undo. Undoing moves the stack's index and leaves the entry
        // in place, so count() stays the same afterwards.
        const QString voce = pila()->text(pila()->count() - 1);
        // One edit must leave one entry. Any other number comes back as a text such as "2
        // entries", which matches no expected name and shows up in the failed comparison; nothing
        // is undone in that case.
        if (pila()->count() != vociPrima + 1)
            return QStringLiteral("%1 entries").arg(pila()->count() - vociPrima);
        if (!scegliDalMenu("menuModifica", "actionAnnulla"))
            return QStringLiteral("no undo in the menu");
        return voce;
    }

private Q_SLOTS:
    void openingGrips_data()
    {
        // A null displacement stands for a click without movement. The width is the one expected
        // after the edit, "invertita" tells whether the edit flips the door, and an empty entry
        // name marks an edit that must be refused.
        QTest::addColumn<int>("grip");
        QTest::addColumn<QPointF>("spostamento");
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<bool>("invertita");
        QTest::addColumn<QString>("voce");
        // A still press on grip 2 flips the door at once.
        QTest::newRow("grip 2 flips") << 2 << QPointF() << 100.0 << true << QStringLiteral("Inverti apertura");
        QTest::newRow("grip 2 is not dragged") << 2 << QPointF(40, 80) << 100.0 << true
                                               << QStringLiteral("Inverti apertura");
        // Grip 1 is the door's end at x -400: pulled 50 along the wall it gives 100 + 50 = 150.
        QTest::newRow("grip 1 widens") << 1 << QPointF(50, 0) << 150.0 << false
                                       << QStringLiteral("Modifica larghezza apertura");
        // Grip 0 is the start at x -500: moved 30 towards the other end it leaves 100 - 30 = 70.
        // The 60 across the wall must have no effect.
        QTest::newRow("grip 0 narrows, pulled off the wall") << 0 << QPointF(30, 60) << 70.0 << false
                                                             << QStringLiteral("Modifica larghezza apertura");
        // The end would go from x -400 to 0, while the wall stops at -100: the edit is refused and
        // the width stays 100.
        QTest::newRow("past the wall's end") << 1 << QPointF(400, 0) << 100.0 << false << QString();
        // The end would land on the start at x -500 and leave a door of no width, which is refused
        // too.
        QTest::newRow("onto the other end") << 1 << QPointF(-100, 0) << 100.0 << false << QString();
    }
    void openingGrips()
    {
        QFETCH(int, grip);
        QFETCH(QPointF, spostamento);
        QFETCH(qreal, larghezza);
        QFETCH(bool, invertita);
        QFETCH(QString, voce);
        CTipoAperturaRec* porta = muroConPortaSelezionata();
        QVERIFY(porta);
        RectHandle* presa = gripDi(porta, grip);
        QVERIFY(presa);
        const Porta prima = statoPorta();
        // The count and the cleared messages are the starting point for the checks below, so both
        // come after the door has been drawn and picked, steps that add entries of their own.
        const int voci = pila()->count();
        messaggi().clear();
        const QPointF da = presa->scenePos();
        if (spostamento.isNull())
            clicca(da);
        else
            trascinaTenendo(da, da + spostamento);
        const Porta dopo = statoPorta();
        // The flip is judged against the state before: a door that was not flipped must be flipped
        // when the row says true, and one that already was must turn back.
        QVERIFY2(qAbs(dopo.larghezza - larghezza) < tolleranza() && dopo.invertita == (prima.invertita != invertita),
                 qPrintable(testo(dopo)));
        // Whatever its ends did, the opening stays on its wall's axis.
        QVERIFY(qAbs(dopo.asse.p1().y() - prima.asse.p1().y()) < tolleranza());
        // A refused edit shows this one message and no other; an accepted one shows none.
        QCOMPARE(messaggi(), voce.isEmpty() ? QStringList{QStringLiteral("Apertura non ammissibile!")} : QStringList());
        // This call also performs the undo, so the checks on the edited door have to stand before
        // it and the comparison with the earlier state after it.
        QCOMPARE(voceEAnnulla(voci), voce);
        QVERIFY2(stessaPorta(statoPorta(), prima), qPrintable(testo(statoPorta()) + " / " + testo(prima)));
    }

    void openingGripsNeedTheOpeningsButton()
    {
        CTipoAperturaRec* porta = muroConPortaSelezionata();
        QVERIFY(porta);
        const Porta prima = statoPorta();
        // The grip's place is read while the door is still picked, before the palette changes.
        const QPointF da = gripDi(porta, 1)->scenePos();
        // The palette taking walls, the press goes to the wall below, which carries its
        // door along as it is.
        QVERIFY(premi("toolButton_Muri"));
        // The two buttons exclude each other here: if the openings' one stayed on, the press below
        // would not test what it is meant to.
        QVERIFY(!finestra().ui->toolButton_Aperture->isChecked());
        trascinaTenendo(da, da + QPointF(50, 0));
        // The door keeps its width and its start moves by the full 50. Had grip 1 taken the drag,
        // the start would have stayed and the width would have grown to 150.
        const Porta dopo = statoPorta();
        QVERIFY2(qAbs(dopo.larghezza - prima.larghezza) < tolleranza()
                     && vicini(dopo.asse.p1(), prima.asse.p1() + QPointF(50, 0)),
                 qPrintable(testo(dopo)));
    }

    void polygonGrips_data()
    {
        QTest::addColumn<QPolygonF>("vertici");
        QTest::addColumn<int>("vertice");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QPolygonF>("atteso");
        QTest::addColumn<QString>("voce");
        // Vertex 2, the one most rows act on, is (-300, -100) in both shapes. The test drags by
        // (100, 50), which brings it to (-200, -50).
        const QPolygonF quadrato{{-600, -400}, {-300, -400}, {-300, -100}, {-600, -100}};
        const QPolygonF triangolo{{-600, -400}, {-300, -400}, {-300, -100}};
        QTest::newRow("a dragged vertex moves alone")
            << quadrato << 2 << false << QPolygonF{{-600, -400}, {-300, -400}, {-200, -50}, {-600, -100}}
            << QStringLiteral("Muovi elementi");
        QTest::newRow("the first vertex too")
            << quadrato << 0 << false << QPolygonF{{-500, -350}, {-300, -400}, {-300, -100}, {-600, -100}}
            << QStringLiteral("Muovi elementi");
        // The three vertices left keep their order, and the new side joins (-300, -400) to (-600,
        // -100).
        QTest::newRow("Alt deletes the vertex")
            << quadrato << 2 << true << QPolygonF{{-600, -400}, {-300, -400}, {-600, -100}} << QStringLiteral("Cancella");
        // Taking one more vertex would leave two, so the outline stays as it is and no entry is
        // left.
        QTest::newRow("a triangle keeps its three") << triangolo << 2 << true << triangolo << QString();
    }
    void polygonGrips()
    {
        QFETCH(QPolygonF, vertici);
        QFETCH(int, vertice);
        QFETCH(bool, alt);
        QFETCH(QPolygonF, atteso);
        QFETCH(QString, voce);
        QVERIFY(poligonoSelezionato(vertici));
        // The outline is read back from the plan because the clicks land on whole pixels: the
        // grips stand on these points, not exactly on the ones asked for.
        const QPolygonF prima = vivi<CTipoSolSpezRec>(TYPE_POLYGON).first()->getScenePolygon();
        const int voci = pila()->count();
        if (alt)
            clicca(prima.at(vertice), Qt::AltModifier);
        else
            trascinaTenendo(prima.at(vertice), prima.at(vertice) + QPointF(100, 50));
        // The polygon is looked up again at each call, so the check also holds if an edit or an
        // undo puts another item in its place. With none or several of them the outline is empty
        // and equals no expected one.
        auto contorno = [this] {
            const QList<CTipoSolSpezRec*> lista = vivi<CTipoSolSpezRec>(TYPE_POLYGON);
            return lista.size() == 1 ? lista.first()->getScenePolygon() : QPolygonF();
        };
        // Vertices are compared one by one from the first, so the same shape starting from another
        // vertex does not pass.
        auto uguali = [this](const QPolygonF& a, const QPolygonF& b) {
            if (a.size() != b.size())
                return false;
            for (int i = 0; i < a.size(); ++i)
                if (!vicini(a.at(i), b.at(i)))
                    return false;
            return true;
        };
        QVERIFY2(uguali(contorno(), atteso), qPrintable(tst_percorsogrip::testo(contorno())));
        QCOMPARE(voceEAnnulla(voci), voce);
        QVERIFY2(uguali(contorno(), prima), qPrintable(tst_percorsogrip::testo(contorno())));
    }

    // The elements drawn in a box: a grip dragged, then Ctrl+Z. The page shows the
    // measures of the element as the plan has it at each step.
    void boxGripUndoRefillsThePage_data()
    {
        // The last column names the fields of the page that hold the measures of that kind of
        // element: base and height for a rectangle, the two radii for an ellipse.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("grip");
        QTest::addColumn<QStringList>("campi");
        QTest::newRow("rectangle corner") << TYPE_RECT << int(GripRiquadro::kGripBassoDestra)
                                          << QStringList{"lineEditBase", "lineEditAltezza"};
        QTest::newRow("rectangle side") << TYPE_RECT << int(GripRiquadro::kGripDestra)
                                        << QStringList{"lineEditBase", "lineEditAltezza"};
        QTest::newRow("ellipse corner") << TYPE_CIRCLE << int(GripRiquadro::kGripBassoDestra)
                                        << QStringList{"lineEditRaggioX", "lineEditRaggioY"};
        QTest::newRow("ellipse side") << TYPE_CIRCLE << int(GripRiquadro::kGripAlto)
                                      << QStringList{"lineEditRaggioX", "lineEditRaggioY"};
    }
    void boxGripUndoRefillsThePage()
    {
        QFETCH(int, tipo);
        QFETCH(int, grip);
        QFETCH(QStringList, campi);
        QVERIFY(svuota());
        premi("toolButton_Disegna");
        QPointF sulBordo;
        if (tipo == TYPE_RECT) {
            premi("toolButton_Rettangolo");
            premi("toolButton_rettangolodiagonale_2");
            trascina(QPointF(-600, -400), QPointF(-300, -200));
            // The middle of the top side. The selection click is made on the outline, so it does
            // not depend on the inside of the shape taking clicks.
            sulBordo = QPointF(-450, -400);
        } else {
            premi("toolButton_Cerchi");
            premi("toolButton_cerchiraggio");
            trascina(QPointF(-400, -300), QPointF(-300, -300));
            // The circle has its centre at (-400, -300) and a radius of 100; y grows downwards, so
            // this is its lowest point.
            sulBordo = QPointF(-400, -200);
        }
        tasto(Qt::Key_Escape);
        // Gathered by the type code and the common base class, since the kind of element changes
        // with the row.
        QList<QGraphicsItem*> elementi;
        for (QGraphicsItem* item : finestra().currentLayer()->childItems())
            if (auto* e = eDiTipo(item, tipo) ? dynamic_cast<CTipiElementi*>(item) : nullptr; e && !e->deleted())
                elementi << item;
        QCOMPARE(elementi.size(), 1);
        QGraphicsItem* elemento = elementi.first();
        premi("toolButton_Freccia");
        clicca(kVuoto);
        clicca(sulBordo);
        QVERIFY(elemento->isSelected());
        // Reads the fields afresh at each call, in the order of "campi", so two readings can be
        // compared as lists.
        auto pagina = [&] {
            QStringList testi;
            for (const QString& nome : campi)
                testi << finestra().findChild<QLineEdit*>(nome)->text();
            return testi;
        };
        const QStringList paginaPrima = pagina();
        const QRectF prima = elemento->sceneBoundingRect();
        RectHandle* presa = gripDi(elemento, grip);
        QVERIFY(presa);
        const QPointF da = presa->scenePos();
        trascinaTenendo(da, da + QPointF(80, 60));
        QVERIFY(elemento->sceneBoundingRect() != prima);
        // The lists differ as soon as one field does. This suits the side grips too, where one of
        // the two measures may stay as it was.
        QVERIFY2(pagina() != paginaPrima, qPrintable(pagina().join(QLatin1Char(' '))));
        tasto(Qt::Key_Z, Qt::ControlModifier);
        // The same item is read again after the undo: it must be given back its old frame in
        // place, not be replaced by a new element.
        QCOMPARE(elemento->sceneBoundingRect(), prima);
        QCOMPARE(pagina(), paginaPrima);
    }

    // An arc's end grip dragged: the arc stays picked and its page shows its new measures,
    // as a box's page does after its grip.
    void arcGripKeepsThePage()
    {
        QVERIFY(svuota());
        premi("toolButton_Disegna");
        premi("toolButton_Archi");
        premi("toolButton_archi3punti");
        // All three points lie 100 from (-400, -200), so the arc's radius is 100, which the check
        // on the page's field below relies on.
        for (const QPointF p : {QPointF(-500, -200), QPointF(-300, -200), QPointF(-400, -300)}) {
            muovi(p);
            clicca(p);
        }
        premi("toolButton_Freccia");
        tasto(Qt::Key_Escape);
        CTipoArcoRec* arco = nullptr;
        for (QGraphicsItem* item : finestra().currentLayer()->childItems())
            if (auto* a = eDiTipo(item, TYPE_ARC) ? dynamic_cast<CTipoArcoRec*>(item) : nullptr; a && !a->deleted())
                arco = a;
        QVERIFY(arco);
        clicca(kVuoto);
        // The point halfway along the curve is on the stroke and away from the end grips. The path
        // is in the item's own coordinates, hence the mapping.
        clicca(arco->mapToScene(arco->path().pointAtPercent(0.5)));
        QVERIFY(arco->isSelected());
        auto* raggio = finestra().findChild<QLineEdit*>(QStringLiteral("raggioArco"));
        QVERIFY(raggio);
        const QString raggioPrima = raggio->text();
        // Looks for the digits alone, because the field may add decimals after them. It also
        // proves that the page was filled before the drag.
        QVERIFY2(raggioPrima.contains(QStringLiteral("100")), qPrintable(raggioPrima));
        RectHandle* fine = gripDi(arco, CTipoArcoRec::kGripFine);
        QVERIFY(fine);
        const QPointF da = fine->scenePos();
        trascinaTenendo(da, da + QPointF(60, 0));
        QVERIFY(arco->isSelected());
        // A field that was merely reset would differ from the old radius as well, so "0" is
        // excluded.
        QVERIFY2(raggio->text() != raggioPrima && raggio->text() != QStringLiteral("0"), qPrintable(raggio->text()));
        tasto(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(arco->isSelected());
        QCOMPARE(raggio->text(), raggioPrima);
    }

    void textFrameGrip_data()
    {
        // A positive number is the exact growth in width that is expected; -1 asks only for a
        // frame that is smaller but not empty. A null displacement here does not mean a still
        // click: the corner is dragged onto the frame's top-left one.
        QTest::addColumn<QPointF>("spostamento");
        QTest::addColumn<qreal>("allargamento");
        QTest::newRow("wider") << QPointF(150, 40) << 150.0;
        // Dragged onto its top-left corner the frame keeps room for a character.
        QTest::newRow("closed up") << QPointF() << -1.0;
    }
    void textFrameGrip()
    {
        QFETCH(QPointF, spostamento);
        QFETCH(qreal, allargamento);
        QVERIFY(svuota());
        premi("toolButton_Disegna");
        premi("toolButton_Testo");
        premi("toolButton_testoinrettangolo");
        trascina(QPointF(-600, -400), QPointF(-400, -300));
        // The text is typed right after the frame is drawn, with no click in between, so the keys
        // go to the new text.
        QTest::keyClicks(vista(), QStringLiteral("Soggiorno e cucina"));
        premi("toolButton_Freccia");
        clicca(kVuoto);
        const QList<CTipoTxtRec*> testi = vivi<CTipoTxtRec>(TYPE_TEXT);
        QCOMPARE(testi.size(), 1);
        CTipoTxtRec* testo = testi.first();
        clicca(testo->sceneBoundingRect().center());
        QVERIFY(testo->isSelected());
        RectHandle* angolo = gripDi(testo, 2);
        QVERIFY(angolo);
        // Frame and text width are both kept, since the undo has to bring back both.
        const QRectF prima = testo->mapRectToScene(testo->rectDraw());
        const qreal larghezzaPrima = testo->textWidth();
        const int voci = pila()->count();
        const QPointF da = angolo->scenePos();
        trascinaTenendo(da, spostamento.isNull() ? prima.topLeft() : da + spostamento);
        const QRectF dopo = testo->mapRectToScene(testo->rectDraw());
        if (allargamento > 0)
            QVERIFY2(qAbs(dopo.width() - prima.width() - allargamento) < tolleranza(),
                     qPrintable(QStringLiteral("%1 -> %2").arg(prima.width()).arg(dopo.width())));
        else
            QVERIFY2(dopo.width() > 0 && dopo.height() > 0 && dopo.width() < prima.width(),
                     qPrintable(QStringLiteral("%1 x %2").arg(dopo.width()).arg(dopo.height())));
        QVERIFY(testo->textWidth() > 0);
        // After the release the text must no longer be in the state of having its rectangle drawn.
        QVERIFY(!testo->drawingRect());
        QCOMPARE(voceEAnnulla(voci), QStringLiteral("Modifica riquadro testo"));
        QCOMPARE(testo->mapRectToScene(testo->rectDraw()), prima);
        QCOMPARE(testo->textWidth(), larghezzaPrima);
    }

    // A mesh on a 45 degree slope rising from its first side: each corner stands as
    // high as it lies far from that side. Its grips show that height in the z field, and
    // Alt takes a triangle mesh's vertex away, never a grid's.
    void meshGrips_data()
    {
        QTest::addColumn<bool>("triangoli");
        QTest::newRow("grid") << false;
        QTest::newRow("triangles") << true;
    }
    void meshGrips()
    {
        QFETCH(bool, triangoli);
        QVERIFY(svuota());
        premi("toolButton_Disegna");
        premi("toolButton_Mesh");
        // The button that picks the kind of mesh is pressed only after the wait, when the first
        // button's click has run its course.
        smaltisci(kAttesaMano);
        QVERIFY(premi(triangoli ? "toolButton_Trimesh" : "toolButton_GridMesh"));
        QVERIFY(digita("lineEdit_meshpendenza", QStringLiteral("45")));
        const QPolygonF angoli{{-600, -400}, {-300, -400}, {-300, -100}, {-600, -100}};
        for (QPointF p : angoli) {
            muovi(p);
            clicca(p);
        }
        tasto(Qt::Key_Escape);
        const QList<CTipoMeshRec*> meshes = vivi<CTipoMeshRec>(TYPE_MESH);
        QCOMPARE(meshes.size(), 1);
        premi("toolButton_Freccia");
        // Pressed only if it is off, so that a button already on is not pressed a second time.
        if (!finestra().ui->toolButton_Mesh->isChecked())
            premi("toolButton_Mesh");
        clicca(kVuoto);
        trascina(angoli.boundingRect().topLeft() - QPointF(50, 50), angoli.boundingRect().bottomRight() + QPointF(50, 50));
        QVERIFY(meshes.first()->isSelected());

        clicca(angoli.at(2));
        const QString quota = finestra().findChild<QLineEdit*>(QStringLiteral("zassolute"))->text();
        // Corner 2 is at y -100 and the first side at y -400. At 45 degrees the rise equals the
        // distance, so the field must show 300 in the coordinates' format.
        QCOMPARE(quota, finestra().FormatCoordinate().formatReal(angoli.at(2).y() - angoli.at(0).y()));

        const int vertici = int(meshes.first()->vertici.size());
        const int voci = pila()->count();
        clicca(angoli.at(2), Qt::AltModifier);
        // Gives -1 when there is not exactly one mesh, which fails each of the checks below
        // instead of passing for a lower count.
        auto numeroVertici = [this] {
            const QList<CTipoMeshRec*> lista = vivi<CTipoMeshRec>(TYPE_MESH);
            return lista.size() == 1 ? int(lista.first()->vertici.size()) : -1;
        };
        // For triangles the check asks for fewer vertices but not none, without fixing how many
        // go; a grid must keep its whole count.
        if (triangoli)
            QVERIFY2(numeroVertici() < vertici && numeroVertici() > 0, qPrintable(QString::number(numeroVertici())));
        else
            QCOMPARE(numeroVertici(), vertici);
        QCOMPARE(voceEAnnulla(voci), triangoli ? QStringLiteral("Cancella") : QString());
        // For triangles this is the count after the undo made in the call above. For a grid no
        // undo was made, and the count simply never changed.
        QCOMPARE(numeroVertici(), vertici);
    }
};

TAVEM_TEST(TestPercorsoGrip)
} // namespace
} // namespace tst_percorsogrip

#include "tst_percorsogrip.moc"
