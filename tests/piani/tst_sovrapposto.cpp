// The overlay floor: what is demolished, new or unchanged between an original and a
// modified floor, stretch by stretch for segments and walls, and the dialog that
// starts it.
#include "Dialog/dialogsovrapposto.h"
#include "Dialog/indicegriglia.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "tests/piani/finestrapiani.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QUndoStack>
#include <QVector3D>

namespace tst_sovrapposto {
namespace {

using tavemtest::FinestraPiani;

// The tests tell pieces apart by colour alone, so these two must differ from each other and from
// the black, blue and green given to elements below.
const QColor kDemolizioni(Qt::yellow);
const QColor kNuovi(Qt::red);

// Roles go by position: floor 0 is the original, 1 the modified, 2 the overlay. The same order is
// what the dialog proposes by default.
struct Tre : FinestraPiani {
    Tre()
        : FinestraPiani({QStringLiteral("Stato attuale"), QStringLiteral("Progetto"), QStringLiteral("Sovrapposto")})
    {
    }
    CTipoLucRec* originale() { return w().mainHdl.at(0); }
    CTipoLucRec* modificato() { return w().mainHdl.at(1); }
    CTipoLucRec* sovrapposto() { return w().mainHdl.at(2); }

    // The segment is a child of the floor it is given, which is how sul() finds it again.
    // Thickness takes part in the comparison, so tests that want a match leave it alone.
    CTipoSegRec* segmento(CTipoLucRec* piano, QLineF l, int spessore = 1)
    {
        auto* s = new CTipoSegRec(l, piano, win.get());
        s->setPenSpessore(spessore);
        return s;
    }
    // The thickness is given per side of the axis: 15 and 15 make a wall 30 wide, the height a
    // band of it must have.
    CTipoMurRec* muro(CTipoLucRec* piano, QLineF l, qreal mezzoSpessore = 15, qreal altezza = 300)
    {
        auto* m = new CTipoMurRec(piano, win.get());
        m->setLine(l);
        m->setSpessP(mezzoSpessore, mezzoSpessore);
        m->setAltezze(altezza, altezza);
        // Called after the setters, so that it works from the final line, thickness and heights.
        m->refreshSelectionPolygon(-1);
        return m;
    }
    // The distance is measured to the near edge of the door: 200 with a width of 100 opens the
    // wall from 200 to 300. The model is a local object that ends with this call.
    void porta(CTipoMurRec* m, qreal distanza, qreal larghezza)
    {
        CTipoAperturaRec modello(nullptr, win.get());
        m->addOpeningNew(distanza, larghezza, &modello);
        m->updateOpening();
    }
    CTipoSolSpezRec* solaio(CTipoLucRec* piano, const QRectF& r)
    {
        auto* p = new CTipoSolSpezRec(QPolygonF(r), piano);
        p->setMyDocument(win.get());
        p->setSpessoreSolaio(20);
        return p;
    }
    // Runs the generation straight, as OK does once the choices are valid.
    bool genera(qreal precisione = 1.0)
    {
        // The dialog is neither shown nor accepted, so the checks behind OK are skipped and a test
        // can pass floors, colours and precision directly. All three must be set before
        // generating. The result is false when the user declines to replace the overlay's
        // elements.
        DialogSovrapposto d(win.get());
        d.impostaPiani(originale(), modificato(), sovrapposto());
        d.impostaColori(kDemolizioni, kNuovi);
        d.impostaPrecisione(precisione);
        return d.generaSovrapposto();
    }
    // Looks at direct children only and also accepts classes derived from T.
    template <class T>
    QList<T*> sul(CTipoLucRec* piano)
    {
        QList<T*> lista;
        const auto figli = piano->childItems();
        for (QGraphicsItem* item : figli) {
            auto* e = dynamic_cast<T*>(item);
            // A deleted element stays a child of its floor with a flag set, which is what lets
            // undo bring it back. Without this test the replaced overlay elements would still be
            // counted.
            if (e && !e->deleted())
                lista << e;
        }
        return lista;
    }
};

// The floor as bytes. Equal bytes before and after a generation show that nothing the floor saves
// was altered, without comparing element by element.
QByteArray record(CTipoLucRec* piano)
{
    QByteArray dati;
    QDataStream out(&dati, QIODevice::WriteOnly);
    piano->serializeLuc(out);
    return dati;
}

// Scene lines of the overlay's segments of one colour, ends ordered, sorted.
QList<QLineF> linee(const QList<CTipoSegRec*>& segmenti, const QColor& colore)
{
    QList<QLineF> out;
    for (CTipoSegRec* s : segmenti) {
        if (s->getColorItem() != colore)
            continue;
        // An item's line is in its own coordinates; mapping both ends to the scene makes pieces
        // comparable whatever their position.
        QLineF l(s->mapToScene(s->line().p1()), s->mapToScene(s->line().p2()));
        // A piece may run either way: (1000,0)-(600,0) becomes (600,0)-(1000,0). Vertical lines
        // have equal x and keep their direction.
        if (l.x1() > l.x2())
            l = QLineF(l.p2(), l.p1());
        // Whole units absorb small rounding errors from the cutting, but also hide shifts below
        // half a unit, so the precision test compares only counts.
        out << QLineF(QPointF(qRound(l.x1()), qRound(l.y1())), QPointF(qRound(l.x2()), qRound(l.y2())));
    }
    // Sorted by starting x alone: two lines starting at the same x would come in no fixed order,
    // so expected lists must not depend on it.
    std::sort(out.begin(), out.end(), [](const QLineF& a, const QLineF& b) { return a.x1() < b.x1(); });
    return out;
}

class TestSovrapposto : public QObject
{
    Q_OBJECT

private slots:
    // The index answers what a walk of the whole list would find, in list order: small
    // and huge entries, borders touching, far and non-finite ones.
    void indiceComeUnaScansioneCompleta()
    {
        // A fixed seed, so that a failure shows the same entries again on the next run.
        QRandomGenerator caso(7);
        QVector<QRectF> voci;
        for (int i = 0; i < 400; ++i) {
            // Every fiftieth entry, eight in all, is 5000 wide, far more than the 1000 units over
            // which the left edges are spread.
            const qreal lato = i % 50 == 0 ? 5000 : caso.bounded(30.0);
            voci << QRectF(caso.bounded(1000.0) - 500, caso.bounded(1000.0) - 500, lato, caso.bounded(30.0));
        }
        // A rectangle without size, one very far away and one with no valid x. The first and third
        // queries below aim at the first two of these.
        voci << QRectF(10, 10, 0, 0) << QRectF(1e15, 0, 1, 1) << QRectF(qQNaN(), 0, 1, 1);
        const IndiceGriglia indice(voci);
        QList<QRectF> domande = {QRectF(10, 10, 0, 0), QRectF(-2000, -2000, 4000, 4000), QRectF(1e15, 0, 1, 1)};
        for (int i = 0; i < 200; ++i)
            domande << QRectF(caso.bounded(1000.0) - 500, caso.bounded(1000.0) - 500, caso.bounded(60.0),
                              caso.bounded(60.0));
        for (const QRectF& d : domande) {
            const QVector<int> trovati = indice.cerca(d);
            // Callers may rely on ascending entry numbers, so order is checked apart from
            // completeness.
            QVERIFY(std::is_sorted(trovati.begin(), trovati.end()));
            for (int i = 0; i < voci.size(); ++i) {
                const QRectF& v = voci.at(i);
                // Written out with inclusive comparisons because QRectF::intersects() is false for
                // rectangles without size and for mere contact. Comparisons with NaN are false, so
                // the non-finite entry is never required.
                const bool tocca = v.left() <= d.right() && d.left() <= v.right() && v.top() <= d.bottom()
                                   && d.top() <= v.bottom();
                // Checked one way only: a missed entry fails, an extra one does not. The index may
                // return candidates that the caller still has to test.
                if (tocca)
                    QVERIFY2(trovati.contains(i), qPrintable(QStringLiteral("entry %1 missed").arg(i)));
            }
        }
    }

    void dialogoSceglieTrePianiEdAttivaIlSovrapposto()
    {
        Tre f;
        // One element on the original alone: it earns that floor the "*" in the lists, while
        // floors without elements get a space, and it later becomes the one demolished piece.
        f.segmento(f.originale(), QLineF(0, 0, 100, 0));
        DialogSovrapposto d(f.win.get());
        const auto* originale = d.findChild<QComboBox*>(QStringLiteral("comboBox_pianooriginale"));
        const auto* modificato = d.findChild<QComboBox*>(QStringLiteral("comboBox_pianomodificato"));
        const auto* sovrapposto = d.findChild<QComboBox*>(QStringLiteral("comboBox_pianosovrapposto"));
        QCOMPARE(originale->itemText(0), QStringLiteral("*Stato attuale"));
        QCOMPARE(sovrapposto->itemText(1), QStringLiteral(" Progetto"));
        QCOMPARE(originale->currentIndex(), 0);
        QCOMPARE(modificato->currentIndex(), 1);
        QCOMPARE(sovrapposto->currentIndex(), 2);
        // The preset colours are checked by their place in the list, so reordering the entries
        // breaks these two lines.
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox_demolizioni"))->currentIndex(), 6);
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox_Ricostruzioni"))->currentIndex(), 1);
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_precisione"))->text(), f.w().FormatLunghezza().formatReal(1.0));
        // The full path this time, with the checks behind OK, unlike genera().
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The window was on floor 0; accepting moves it to the overlay just generated.
        QCOMPARE(f.w().pnAtt, 2);
        QCOMPARE(f.sul<CTipoSegRec>(f.sovrapposto()).size(), 1);
        QVERIFY(f.w().isWindowModified());
    }

    void sceltaSbagliataLasciaApertoIlDialogo_data()
    {
        QTest::addColumn<int>("piani");
        QTest::addColumn<QString>("precisione");
        QTest::addColumn<QString>("avviso");
        // The precision is valid here, so only the choice of floors can be refused: two floors
        // cannot fill three different roles. The other row has three floors and a bad precision.
        QTest::newRow("two floors") << 2 << QStringLiteral("1") << QStringLiteral("I piani non sono diversi. Imposta piani diversi");
        QTest::newRow("not a number") << 3 << QStringLiteral("abc") << QStringLiteral("Precisione non valida");
    }
    void sceltaSbagliataLasciaApertoIlDialogo()
    {
        QFETCH(int, piani);
        QFETCH(QString, precisione);
        QFETCH(QString, avviso);
        QStringList nomi = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        FinestraPiani f(nomi.mid(0, piani));
        // Gives the generation something to draw, so that the empty floors at the end prove it did
        // not run.
        new CTipoSegRec(QLineF(0, 0, 100, 0), f.w().mainHdl.at(0), f.win.get());
        DialogSovrapposto d(f.win.get());
        d.findChild<QLineEdit*>(QStringLiteral("lineEdit_precisione"))->setText(precisione);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // The text is matched whole, without the title and bar that PrompterPiani::information()
        // would put in front, so it arrives by another call.
        QVERIFY(f.prompter.avvisi.contains(avviso));
        // result() is 0, the same as Rejected, from the start; what this shows is that OK did not
        // accept.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Reads childItems() rather than sul(), so even an element created and then marked deleted
        // would fail.
        for (CTipoLucRec* p : f.w().mainHdl.mid(1))
            QVERIFY(p->childItems().isEmpty());
    }

    void pianiUgualiDannoUnaCopiaSenzaFasce()
    {
        Tre f;
        for (CTipoLucRec* p : {f.originale(), f.modificato()}) {
            // Blue shows that an unchanged element keeps its own colour and is not redrawn in
            // black or in a difference colour.
            f.segmento(p, QLineF(0, 500, 400, 500))->setColorItem(Qt::blue);
            new CTipoRetRec(QRectF(0, 0, 100, 50), p);
            f.muro(p, QLineF(0, 0, 1000, 0));
        }
        const QByteArray primaO = record(f.originale());
        const QByteArray primaM = record(f.modificato());
        const int undo = f.w().undoStack->count();
        QVERIFY(f.genera());
        QCOMPARE(record(f.originale()), primaO);
        QCOMPARE(record(f.modificato()), primaM);
        // The overlay was empty, so nothing had to be removed and no undo step is made.
        QCOMPARE(f.w().undoStack->count(), undo);
        const auto segmenti = f.sul<CTipoSegRec>(f.sovrapposto());
        QCOMPARE(linee(segmenti, Qt::blue), QList<QLineF>({QLineF(0, 500, 400, 500)}));
        QCOMPARE(f.sul<CTipoRetRec>(f.sovrapposto()).size(), 1);
        QCOMPARE(f.sul<CTipoRetRec>(f.sovrapposto()).at(0)->getColorItem(), QColor(Qt::black));
        QVERIFY(f.sul<CTipoSolSpezRec>(f.sovrapposto()).isEmpty());
        // The wall outline, once from each floor.
        CTipoLucRec prova;
        // A temporary floor to split one wall on, which gives the number of outline segments
        // without fixing it in the test. It is a local object, so it is taken out of the scene
        // again at the end.
        f.w().getScene()->addItem(&prova);
        // Splitting is only a measurement here and must not leave steps on the undo stack.
        f.w().setSospendiUndoRedo(true);
        f.sul<CTipoMurRec>(f.originale()).at(0)->separaInSegmenti(&prova);
        f.w().setSospendiUndoRedo(false);
        const int contorno = f.sul<CTipoSegRec>(&prova).size();
        QVERIFY(contorno >= 4);
        // The blue segment once, plus the outline from both floors: an outline of 4 segments would
        // make 1 + 2 * 4 = 9.
        QCOMPARE(segmenti.size(), 1 + 2 * contorno);
        f.w().getScene()->removeItem(&prova);
    }

    void segmentoAccorciatoENuovoSoloInParte_data()
    {
        QTest::addColumn<QLineF>("originale");
        QTest::addColumn<QLineF>("modificato");
        QTest::addColumn<int>("spessore");
        QTest::addColumn<QList<QLineF>>("neri");
        QTest::addColumn<QList<QLineF>>("demoliti");
        QTest::addColumn<QList<QLineF>>("nuovi");
        // Lengths are in centimetres, so 1000 is the row's 10 m.
        const QLineF dieci(0, 0, 1000, 0), sei(0, 0, 600, 0);
        QTest::newRow("10 m to 6 m") << dieci << sei << 1 << QList<QLineF>{sei}
                                     << QList<QLineF>{QLineF(600, 0, 1000, 0)} << QList<QLineF>{};
        // A different thickness means no stretch is shared: the old segment is demolished over its
        // whole length and the new one drawn whole, though they lie on each other.
        QTest::newRow("other thickness") << dieci << sei << 3 << QList<QLineF>{} << QList<QLineF>{dieci}
                                         << QList<QLineF>{sei};
        QTest::newRow("lengthened") << sei << dieci << 1 << QList<QLineF>{sei} << QList<QLineF>{}
                                    << QList<QLineF>{QLineF(600, 0, 1000, 0)};
        // The two share just the point at 600, and a piece of no length must not appear in black.
        QTest::newRow("touching at an end") << sei << QLineF(600, 0, 1000, 0) << 1 << QList<QLineF>{}
                                            << QList<QLineF>{sei} << QList<QLineF>{QLineF(600, 0, 1000, 0)};
        // Shared from 400 to 600; before that the original stands alone and is demolished, after
        // it the modified one is new.
        QTest::newRow("overlapping") << sei << QLineF(400, 0, 1000, 0) << 1 << QList<QLineF>{QLineF(400, 0, 600, 0)}
                                     << QList<QLineF>{QLineF(0, 0, 400, 0)} << QList<QLineF>{QLineF(600, 0, 1000, 0)};
    }
    void segmentoAccorciatoENuovoSoloInParte()
    {
        QFETCH(QLineF, originale);
        QFETCH(QLineF, modificato);
        QFETCH(int, spessore);
        QFETCH(QList<QLineF>, neri);
        QFETCH(QList<QLineF>, demoliti);
        QFETCH(QList<QLineF>, nuovi);
        Tre f;
        f.segmento(f.originale(), originale);
        // The row's thickness goes to the modified segment; the original keeps 1.
        f.segmento(f.modificato(), modificato, spessore);
        QVERIFY(f.genera());
        const auto segmenti = f.sul<CTipoSegRec>(f.sovrapposto());
        QCOMPARE(linee(segmenti, Qt::black), neri);
        QCOMPARE(linee(segmenti, kDemolizioni), demoliti);
        QCOMPARE(linee(segmenti, kNuovi), nuovi);
        // The three lists look at their own colours, so the total rules out pieces in some other
        // colour.
        QCOMPARE(segmenti.size(), neri.size() + demoliti.size() + nuovi.size());
    }

    void precisioneDelConfrontoIntero_data()
    {
        QTest::addColumn<qreal>("precisione");
        QTest::addColumn<qreal>("spostamento");
        QTest::addColumn<bool>("intero");
        QTest::newRow("moved less") << 1.0 << 0.5 << true;
        QTest::newRow("moved more") << 1.0 << 1.5 << false;
        // Precision 0 turns the whole match off even for identical segments, which then go through
        // the stretch by stretch comparison.
        QTest::newRow("precision 0") << 0.0 << 0.0 << false;
    }
    void precisioneDelConfrontoIntero()
    {
        QFETCH(qreal, precisione);
        QFETCH(qreal, spostamento);
        QFETCH(bool, intero);
        Tre f;
        f.segmento(f.originale(), QLineF(0, 0, 100, 100))->setColorItem(Qt::blue);
        // Just one end moves, so the segment also turns: at 1.5 it no longer lies along the
        // original and the two have no stretch in common.
        f.segmento(f.modificato(), QLineF(spostamento, 0, 100, 100))->setColorItem(Qt::blue);
        QVERIFY(f.genera(precisione));
        const auto segmenti = f.sul<CTipoSegRec>(f.sovrapposto());
        // Whole, the modified one keeps its colour; otherwise equal ends still meet as one
        // black piece, and a moved one is demolished and new.
        if (intero)
            QCOMPARE(linee(segmenti, Qt::blue).size(), 1);
        else if (spostamento == 0)
            QCOMPARE(linee(segmenti, Qt::black).size(), 1);
        else
            QCOMPARE(linee(segmenti, kDemolizioni).size() + linee(segmenti, kNuovi).size(), 2);
        // One piece when matched whole or when the ends are equal, two when the move exceeds the
        // precision.
        QCOMPARE(segmenti.size(), intero || spostamento == 0 ? 1 : 2);
    }

    void solaiSovrappostiInTreParti()
    {
        Tre f;
        f.solaio(f.originale(), QRectF(0, 0, 400, 300))->setColoreArea(Qt::blue);
        // The rectangles cover 0 to 400 and 200 to 600. The result is demolished 0-200, shared
        // 200-400 in the modified floor's colour, new 400-600.
        f.solaio(f.modificato(), QRectF(200, 0, 400, 300))->setColoreArea(Qt::green);
        QVERIFY(f.genera());
        const auto poligoni = f.sul<CTipoSolSpezRec>(f.sovrapposto());
        QCOMPARE(poligoni.size(), 3);
        // Keyed by colour, so two parts of one colour would overwrite each other; the count of 3
        // is checked first for that reason. A colour not found yields an empty rectangle and
        // fails.
        QHash<QRgb, QRectF> parti;
        for (CTipoSolSpezRec* p : poligoni)
            parti.insert(p->coloreArea().rgb(), p->mapToScene(p->polygon()).boundingRect());
        QCOMPARE(parti.value(kDemolizioni.rgb()), QRectF(0, 0, 200, 300));
        QCOMPARE(parti.value(kNuovi.rgb()), QRectF(400, 0, 200, 300));
        QCOMPARE(parti.value(QColor(Qt::green).rgb()), QRectF(200, 0, 200, 300));
        // Another level: no split, one demolished and one new.
        Tre g;
        g.solaio(g.originale(), QRectF(0, 0, 400, 300));
        // Same plan position, but 10 higher than the other: the overlap in plan no longer counts
        // as shared.
        g.solaio(g.modificato(), QRectF(200, 0, 400, 300))->setQuotaELemento(10);
        QVERIFY(g.genera());
        QCOMPARE(g.sul<CTipoSolSpezRec>(g.sovrapposto()).size(), 2);
    }

    // Bands (the overlay's flat polygons) of wall stretches found in one state only.
    void fasceDeiMuri_data()
    {
        QTest::addColumn<QList<qreal>>("porteOriginali");
        QTest::addColumn<QList<qreal>>("porteModificate");
        QTest::addColumn<qreal>("spessoreModificato");
        QTest::addColumn<qreal>("altezzaModificata");
        // Each band as x from, x to, 1 new / 0 demolished.
        QTest::addColumn<QList<QVector3D>>("fasce");
        QTest::newRow("unchanged door") << QList<qreal>{200} << QList<qreal>{200} << 15.0 << 300.0 << QList<QVector3D>{};
        // The old opening, 200 to 300, is now filled and so new; the wall from 500 to 600 was
        // opened and so demolished.
        QTest::newRow("moved door") << QList<qreal>{200} << QList<qreal>{500} << 15.0 << 300.0
                                    << QList<QVector3D>{{200, 300, 1}, {500, 600, 0}};
        // A change of height alone does not show in plan and gives no band.
        QTest::newRow("only height") << QList<qreal>{} << QList<qreal>{} << 15.0 << 250.0 << QList<QVector3D>{};
        // Thickness applies to the whole wall, so both states get a band over its full length, the
        // new one listed first as the sort below puts it.
        QTest::newRow("thickened") << QList<qreal>{} << QList<qreal>{} << 20.0 << 300.0
                                   << QList<QVector3D>{{0, 1000, 1}, {0, 1000, 0}};
        // Doors at 200-300 and 250-350 overlap and must give one band from 200 to 350, not two.
        QTest::newRow("overlapping doors") << QList<qreal>{} << QList<qreal>{200, 250} << 15.0 << 300.0
                                           << QList<QVector3D>{{200, 350, 0}};
    }
    void fasceDeiMuri()
    {
        QFETCH(QList<qreal>, porteOriginali);
        QFETCH(QList<qreal>, porteModificate);
        QFETCH(qreal, spessoreModificato);
        QFETCH(qreal, altezzaModificata);
        QFETCH(QList<QVector3D>, fasce);
        Tre f;
        CTipoMurRec* o = f.muro(f.originale(), QLineF(0, 0, 1000, 0));
        CTipoMurRec* m = f.muro(f.modificato(), QLineF(0, 0, 1000, 0), spessoreModificato, altezzaModificata);
        for (qreal d : porteOriginali)
            f.porta(o, d, 100);
        for (qreal d : porteModificate)
            f.porta(m, d, 100);
        QVERIFY(f.genera());
        QList<QVector3D> trovate;
        // The source floors hold walls only, so any polygon found on the overlay is a band.
        for (CTipoSolSpezRec* p : f.sul<CTipoSolSpezRec>(f.sovrapposto())) {
            const QRectF r = p->mapToScene(p->polygon()).boundingRect();
            QVERIFY2(p->coloreArea() == kNuovi || p->coloreArea() == kDemolizioni, "band colour");
            // The band is as wide as the wall piece it marks.
            QCOMPARE(qRound(r.height()), qRound(2 * (p->coloreArea() == kNuovi ? spessoreModificato : 15.0)));
            trovate << QVector3D(qRound(r.left()), qRound(r.right()), p->coloreArea() == kNuovi ? 1 : 0);
        }
        // By start, then new before demolished, since the thickened wall has two bands starting at
        // 0.
        std::sort(trovate.begin(), trovate.end(), [](const QVector3D& a, const QVector3D& b) {
            return a.x() != b.x() ? a.x() < b.x() : a.z() > b.z();
        });
        QCOMPARE(trovate, fasce);
    }

    void immagineSoloNelModificatoENuova()
    {
        Tre f;
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::white);
        auto* a = new CTipoPixmapRec(pixmap, f.originale());
        a->setMyDocument(f.win.get());
        auto* b = new CTipoPixmapRec(pixmap, f.modificato());
        b->setMyDocument(f.win.get());
        // Same picture, different place, so the two do not match. The single image expected at
        // (50,50) means the original's is dropped, not drawn as demolished.
        b->setPos(50, 50);
        QVERIFY(f.genera());
        const auto immagini = f.sul<CTipoPixmapRec>(f.sovrapposto());
        QCOMPARE(immagini.size(), 1);
        QCOMPARE(immagini.at(0)->scenePos(), QPointF(50, 50));
    }

    void sovrappostoConElementiChiedePrima()
    {
        // A fresh window for each answer, so the accepted run starts from an overlay the refused
        // one has not touched.
        for (bool risposta : {false, true}) {
            Tre f;
            f.segmento(f.modificato(), QLineF(0, 0, 100, 0));
            CTipoSegRec* vecchio = f.segmento(f.sovrapposto(), QLineF(0, 100, 100, 100));
            f.prompter.risposta = risposta;
            const int undo = f.w().undoStack->count();
            // Declining stops the generation, so the return value equals the answer.
            QCOMPARE(f.genera(), risposta);
            QCOMPARE(f.prompter.domande.size(), 1);
            QVERIFY(f.prompter.domande.at(0).startsWith(QStringLiteral("Il piano sovrapposto contiene elementi")));
            QCOMPARE(vecchio->deleted(), risposta);
            // One live segment in both cases, but not the same one: the old one after a refusal,
            // the newly generated one after consent.
            QCOMPARE(f.sul<CTipoSegRec>(f.sovrapposto()).size(), 1);
            // Only the removal of the old elements is undoable; the generated ones add no step.
            QCOMPARE(f.w().undoStack->count(), undo + (risposta ? 1 : 0));
            if (risposta) {
                f.w().undoStack->undo();
                QVERIFY(!vecchio->deleted());
                // Undo brings the old segment back and leaves the generated one in place, hence
                // two.
                QCOMPARE(f.sul<CTipoSegRec>(f.sovrapposto()).size(), 2);
            }
        }
    }
};

TAVEM_TEST(TestSovrapposto)

} // namespace
} // namespace tst_sovrapposto

#include "tst_sovrapposto.moc"
