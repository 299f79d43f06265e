// A user's path through the hidden-line view: the room drawn with the palette, a line
// drawn across it and picked, "S" pressed for a section along it, then "Linee" chosen in
// the strip's copy box. The plan gets the view's lines where the view draws them, as
// one undo entry that "Annulla" takes back whole; on "Facce nascoste" the faces give no
// edges, only the section does.
#include "Dialog/dialogusaassesez.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/vectorscene.h"
#include "app/mainwindow_copiavr.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"
#include "view3d/cameraitem.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace tst_percorsovistavettoriale {
namespace {

using tavemtest::viviDel;

constexpr int kFacceNascoste = 1;
constexpr int kFacceUnificate = 2;
constexpr int kVoceLinee = 1;
constexpr int kAttesaVistaMs = 60000;
// The section's axis, across the room's middle and beyond both walls, inside the plan's
// viewport as the window starts.
const QLineF kAsse(250, -150, 250, 650);
// Where a click picks the axis and nothing of the room.
constexpr QPointF kSullAsse(250, 620);
// Plan centimetres: the copy and the view share the engine's numbers in single
// precision.
constexpr double kScarto = 0.05;

double distanza(const QPointF& p, const QLineF& l)
{
    const QPointF d = l.p2() - l.p1();
    const double lunghezza2 = QPointF::dotProduct(d, d);
    const double t = lunghezza2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / lunghezza2, 0.0, 1.0) : 0.0;
    const QPointF piede = l.p1() + t * d;
    return QLineF(p, piede).length();
}

double lunghezza(const QList<QLineF>& linee)
{
    double totale = 0;
    for (const QLineF& l : linee)
        totale += l.length();
    return totale;
}

bool suUnaLinea(const QPointF& p, const QList<QLineF>& linee)
{
    return std::any_of(linee.cbegin(), linee.cend(), [&p](const QLineF& l) { return distanza(p, l) < kScarto; });
}

// What the view shows, carried onto the plan where the copy puts it.
struct Vista {
    QList<QLineF> linee;       // every line item
    QList<QLineF> nere;        // the black ones: visible edges and section outlines
    QList<QLineF> spesse;      // section outlines and open section lines
    QList<QPainterPath> grigie; // section polygons

    Vista(VectorScene* scena, QPointF origine)
    {
        const auto inPianta = [&](QPointF v) { return origine + v / scalaVR; };
        for (QGraphicsItem* item : scena->items()) {
            if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(item)) {
                const QLineF p(inPianta(l->line().p1()), inPianta(l->line().p2()));
                linee << p;
                if (l->pen().color() == Qt::black)
                    nere << p;
                if (l->pen().widthF() > 1)
                    spesse << p;
            } else if (auto* percorso = qgraphicsitem_cast<QGraphicsPathItem*>(item);
                       percorso && percorso->brush().style() != Qt::NoBrush
                       && percorso->brush().color().red() == 150) {
                QTransform t;
                t.translate(origine.x(), origine.y());
                t.scale(1 / scalaVR, 1 / scalaVR);
                grigie << t.map(percorso->path());
            }
        }
    }

    // Strictly inside a section: what the section covers in the view.
    bool copertoDaSezione(const QPointF& p) const
    {
        return std::any_of(grigie.cbegin(), grigie.cend(), [this, &p](const QPainterPath& s) {
            return s.contains(p) && !suUnaLinea(p, spesse);
        });
    }
};

class TestPercorsoVistaVettoriale : public tavemtest::ProvaUtente
{
    Q_OBJECT

    QUndoStack* pila() { return finestra().undoStack; }

    // The room, the axis drawn with the line tool and picked with the selection tool.
    CTipoSegRec* stanzaEAsse()
    {
        tavemtest::disegnaStanza(*this);
        premi("toolButton_Disegna");
        premi("toolButton_Linea");
        trascina(kAsse.p1(), kAsse.p2());
        tasto(Qt::Key_Escape);
        premi("toolButton_Freccia");
        const QList<CTipoSegRec*> segmenti = viviDel<CTipoSegRec>(finestra().currentLayer());
        if (segmenti.size() != 1)
            return nullptr;
        clicca(kSullAsse);
        return segmenti.first();
    }

    // The refresh ("R", or the one "S" starts after its direction dialog), to its end.
    bool rigenera(bool conSezione)
    {
        if (conSezione)
            alProssimoDialogo(DialogUsaAsseSez::staticMetaObject, [](QDialog* d) {
                d->findChild<QPushButton*>(QStringLiteral("pushButton_VersoAlto"))->click();
            });
        if (!premi(conSezione ? "toolButton_Section" : "toolButton_RefreshVR"))
            return false;
        return QTest::qWaitFor(
            [this] { return !motoreVRInUso() && !finestra().getVectorScene()->items().isEmpty(); }, kAttesaVistaMs);
    }

private Q_SLOTS:
    void lineeSulPiano_data()
    {
        QTest::addColumn<int>("rendering");
        QTest::addColumn<bool>("conSezione");
        QTest::newRow("Facce unificate, section") << kFacceUnificate << true;
        QTest::newRow("Facce nascoste, section") << kFacceNascoste << true;
        // From the plan's camera, in perspective, over the walls.
        QTest::newRow("Facce unificate, the camera's view") << kFacceUnificate << false;
    }

    void lineeSulPiano()
    {
        QFETCH(int, rendering);
        QFETCH(bool, conSezione);
        QVERIFY(riavvia());
        // What the start says about this machine's settings is not the path's.
        prompter().messaggi.clear();
        CTipoSegRec* asse = stanzaEAsse();
        QVERIFY(asse);
        QVERIFY(asse->isSelected());
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_remove_hidden", rendering));
        QVERIFY(rigenera(conSezione));
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join('\n')));
        QCOMPARE(int(modoVR), rendering);
        QCOMPARE(numSezioniVR > 0, conSezione);

        const cameraItem* cam = finestra().camera();
        const Vista vista(finestra().getVectorScene(),
                          copiaSulPianoVR::origine(cam->getPositionCamera(), cam->getObservedPoint()));
        QCOMPARE(!vista.spesse.isEmpty(), conSezione);
        CTipoLucRec* piano = finestra().currentLayer();
        const QList<CTipoSegRec*> primaSegmenti = viviDel<CTipoSegRec>(piano);
        const QSet<CTipoSegRec*> prima(primaSegmenti.cbegin(), primaSegmenti.cend());
        const int poligoniPrima = int(viviDel<CTipoSolSpezRec>(piano).size());
        const int voci = pila()->count();

        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_copyVrToPlane", kVoceLinee));

        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join('\n')));
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(pila()->text(pila()->count() - 1), QStringLiteral("Copia vista"));
        QList<QLineF> copiate;
        for (CTipoSegRec* s : viviDel<CTipoSegRec>(piano))
            if (!prima.contains(s))
                copiate << s->getLineaScene();
        QVERIFY(!copiate.isEmpty());
        // No face becomes a polygon: the only polygons are the grey sections.
        const QList<CTipoSolSpezRec*> poligoni = viviDel<CTipoSolSpezRec>(piano);
        const int sezioniCopiate = int(std::count_if(poligoni.cbegin(), poligoni.cend(), [](CTipoSolSpezRec* p) {
            return p->coloreArea() == QColor(150, 150, 150, 255);
        }));
        QCOMPARE(int(poligoni.size()) - poligoniPrima, sezioniCopiate);
        QCOMPARE(sezioniCopiate > 0, conSezione);

        // Every copied line lies on a line of the view; on "Facce nascoste" only on the
        // section's.
        const QList<QLineF>& ammesse = rendering == kFacceNascoste ? vista.spesse : vista.linee;
        for (const QLineF& l : std::as_const(copiate))
            QVERIFY2(suUnaLinea(l.p1(), ammesse) && suUnaLinea(l.p2(), ammesse) && suUnaLinea(l.center(), ammesse),
                     qPrintable(QStringLiteral("(%1, %2)-(%3, %4) is on no line of the view")
                                    .arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2())));
        // Every black line the view shows and no section hides is on the plan: all of
        // them on "Facce unificate", the section's alone on "Facce nascoste".
        const QList<QLineF>& attese = rendering == kFacceNascoste ? vista.spesse : vista.nere;
        int mostrate = 0;
        for (const QLineF& l : attese) {
            if (l.length() < kScarto || vista.copertoDaSezione(l.center()))
                continue;
            ++mostrate;
            QVERIFY2(suUnaLinea(l.center(), copiate),
                     qPrintable(QStringLiteral("the view's (%1, %2)-(%3, %4) is not on the plan")
                                    .arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2())));
        }
        QVERIFY(mostrate > 0);
        // The copy drops the section's collinear vertices: compare lengths, not counts.
        if (rendering == kFacceNascoste)
            QVERIFY(std::abs(lunghezza(copiate) - lunghezza(vista.spesse)) < kScarto);

        // One "Annulla" takes the whole copy back.
        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        const QList<CTipoSegRec*> dopo = viviDel<CTipoSegRec>(piano);
        QCOMPARE(QSet<CTipoSegRec*>(dopo.cbegin(), dopo.cend()), prima);
        QCOMPARE(int(viviDel<CTipoSolSpezRec>(piano).size()), poligoniPrima);
        QCOMPARE(pila()->index(), voci);
    }
};

TAVEM_TEST(TestPercorsoVistaVettoriale)

} // namespace
} // namespace tst_percorsovistavettoriale

#include "tst_percorsovistavettoriale.moc"
