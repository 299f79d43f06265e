// A user's editing path: a room of four walls drawn with the wall tool, taken with a
// selection window, dragged by 100 cm on the grid, turned by 90 degrees through the
// rotation dialog, mirrored, copied and pasted as a second room; then two segments that
// meet joined into one line, two walls that do not meet filleted, and two walls that do
// not meet brought to their common corner.
#include "app/formmainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "Dialog/dialogrototrasla.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QDialog>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tst_percorsomodifica {
namespace {

// Scene points, away from the origin's axes (a point near them snaps onto the axis
// rather than the grid) and inside the plan's viewport at the window's size.
const QRectF kStanza(QPointF(-600, -400), QPointF(-200, -100));
constexpr qreal kSpostamento = 100;
constexpr qreal kTolleranza = 1e-6;

template <class T>
QList<T*> elementi(MainWindow& w)
{
    return tavemtest::viviDel<T>(w.currentLayer());
}

struct Asse
{
    QPointF p1, p2;
};

QList<Asse> assi(const QList<CTipoMurRec*>& muri)
{
    QList<Asse> lista;
    for (CTipoMurRec* m : muri)
        lista.append({m->getP1Scene(), m->getP2Scene()});
    return lista;
}

bool vicini(QPointF a, QPointF b, qreal tolleranza = kTolleranza)
{
    return QLineF(a, b).length() < tolleranza;
}

// `p` lies on the infinite line through `retta`.
bool sullaRetta(QPointF p, const QLineF& retta)
{
    const QLineF normale = retta.normalVector().unitVector();
    return std::abs(normale.dx() * (p.x() - retta.x1()) + normale.dy() * (p.y() - retta.y1())) < 1e-6;
}

QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 4).arg(p.y(), 0, 'f', 4);
}

class TestPercorsoModifica : public tavemtest::ProvaUtente
{
    Q_OBJECT

    // The room's walls: those of the floor until the paste makes a second room.
    QList<CTipoMurRec*> stanza() { return elementi<CTipoMurRec>(finestra()); }

    // The selection tool, then a window dragged over `area` from corner to corner.
    // A text typed with the text tool at a scene point, the tool then left for selection.
    void scriviTesto(QPointF dove, const QString& testo)
    {
        QVERIFY(premi("toolButton_Testo"));
        QVERIFY(premi("toolButton_testo"));
        clicca(dove);
        QTest::keyClicks(vista(), testo);
        QVERIFY(premi("toolButton_Freccia"));
        clicca(QPointF(600, 600));
    }

    void selezionaConFinestra(const QRectF& area)
    {
        QVERIFY(premi("toolButton_Freccia"));
        trascina(area.topLeft(), area.bottomRight());
    }

    // Which way a wall runs after an edit: either, or the other way than its image, as a
    // mirrored wall does to keep its front face in front (which also keeps a room
    // mirrored onto its own place from passing unchanged).
    enum class Verso { qualsiasi, rovesciato };

    // The room's walls stand where `atteso` takes the axes they had before, one wall for
    // each (a wall may give way to an equal copy).
    template <class F>
    void confrontaStanza(const QList<Asse>& prima, F atteso, Verso verso = Verso::qualsiasi)
    {
        const QList<Asse> dopo = assi(stanza());
        QCOMPARE(dopo.size(), prima.size());
        for (const Asse& a : prima) {
            const QPointF q1 = atteso(a.p1), q2 = atteso(a.p2);
            const bool trovato = std::any_of(dopo.begin(), dopo.end(), [&](const Asse& d) {
                return (verso == Verso::qualsiasi && vicini(d.p1, q1) && vicini(d.p2, q2))
                    || (vicini(d.p1, q2) && vicini(d.p2, q1));
            });
            QString muri;
            for (const Asse& d : dopo)
                muri += QStringLiteral(" %1-%2").arg(testo(d.p1), testo(d.p2));
            QVERIFY2(trovato, qPrintable(QStringLiteral("no wall on %1-%2; walls:%3").arg(testo(q1), testo(q2), muri)));
        }
    }

    // Back to drawing, two walls dragged with the wall tool, the tool ended, both window-selected.
    QList<CTipoMurRec*> dueMuri(QLineF a, QLineF b, const QRectF& finestraSelezione)
    {
        const QList<CTipoMurRec*> prima = elementi<CTipoMurRec>(finestra());
        premi("toolButton_Disegna");
        premi("toolButton_Muri");
        trascina(a.p1(), a.p2());
        tasto(Qt::Key_Escape);
        trascina(b.p1(), b.p2());
        tasto(Qt::Key_Escape);
        selezionaConFinestra(finestraSelezione);
        QList<CTipoMurRec*> nuovi;
        for (CTipoMurRec* m : elementi<CTipoMurRec>(finestra()))
            if (!prima.contains(m))
                nuovi << m;
        return nuovi;
    }

private Q_SLOTS:
    void aRoomIsFourWallsDraggedCornerToCorner()
    {
        QVERIFY(premi("toolButton_Muri"));
        const QPointF angoli[] = {kStanza.topLeft(), kStanza.topRight(), kStanza.bottomRight(), kStanza.bottomLeft()};
        for (int i = 0; i < 4; ++i)
            trascina(angoli[i], angoli[(i + 1) % 4]);
        tasto(Qt::Key_Escape);
        const QList<CTipoMurRec*> muri = elementi<CTipoMurRec>(finestra());
        QCOMPARE(muri.size(), 4);
    }

    void aWindowAroundTheRoomSelectsItsWalls()
    {
        selezionaConFinestra(kStanza.adjusted(-100, -100, 100, 100));
        for (CTipoMurRec* m : stanza())
            QVERIFY(m->isSelected());
    }

    void draggedOnTheGridTheRoomMovesByExactly100Cm()
    {
        if (!finestra().ui->toolButton_Agg_griglia->isChecked())
            QVERIFY(premi("toolButton_Agg_griglia"));
        QVERIFY(finestra().gPOG.grigliaAttiva);
        const QList<Asse> prima = assi(stanza());
        // Taken at the middle of the first wall's axis, dropped 100 cm to the right.
        const QPointF presa = (prima[0].p1 + prima[0].p2) / 2;
        trascinaTenendo(presa, presa + QPointF(kSpostamento, 0));
        confrontaStanza(prima, [](QPointF p) { return p + QPointF(kSpostamento, 0); });
        for (CTipoMurRec* m : stanza())
            QVERIFY(m->isSelected());
    }

    void theRotationDialogTurnsTheRoomBy90DegreesAboutAClickedCentre()
    {
        const QList<Asse> prima = assi(stanza());
        const QPointF centro = kStanza.center() + QPointF(kSpostamento, 0);
        alProssimoDialogo([](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_angolo"))->setText(QStringLiteral("90"));
            d->findChild<QRadioButton*>(QStringLiteral("radioButton_click_mouse"))->setChecked(true);
            d->findChild<QPushButton*>(QStringLiteral("pushButton_ruota"))->click();
        });
        QVERIFY(premi("actionRuota"));
        clicca(centro);
        // Counter-clockwise on the screen, whose y runs down.
        const QTransform rotazione = QTransform().translate(centro.x(), centro.y()).rotate(-90).translate(-centro.x(), -centro.y());
        confrontaStanza(prima, [&](QPointF p) { return rotazione.map(p); });
    }

    void theMirrorButtonFlipsTheRoomLeftToRight()
    {
        const QList<Asse> prima = assi(stanza());
        qreal sinistra = prima[0].p1.x(), destra = sinistra;
        for (const Asse& a : prima) {
            sinistra = std::min({sinistra, a.p1.x(), a.p2.x()});
            destra = std::max({destra, a.p1.x(), a.p2.x()});
        }
        const qreal spessore = stanza().first()->spessP(0) + stanza().first()->spessP(1);
        QVERIFY(premi("toolButton_specchioverticale"));
        // About the room's own middle: each wall takes its mirror image's place.
        const qreal asse = sinistra + destra;
        confrontaStanza(prima, [&](QPointF p) { return QPointF(asse - p.x(), p.y()); }, Verso::rovesciato);
        // Each wall keeps its thickness, after the 3D model too has been rebuilt.
        for (CTipoMurRec* m : stanza()) {
            QVERIFY(m->spessP(0) > 0 && m->spessP(1) > 0);
            QCOMPARE(m->spessP(0) + m->spessP(1), spessore);
        }
    }

    void copyAndPasteMakeASecondRoomOverTheFirst()
    {
        const QList<CTipoMurRec*> prima = stanza();
        const QList<Asse> originali = assi(prima);
        QVERIFY(premi("actionCopia"));
        QVERIFY(premi("actionIncolla"));
        QList<CTipoMurRec*> copie;
        for (CTipoMurRec* m : elementi<CTipoMurRec>(finestra()))
            if (!prima.contains(m))
                copie << m;
        QCOMPARE(copie.size(), 4);
        // The paste lands where the walls were copied, and is what stays selected.
        for (const Asse& a : originali) {
            const bool trovato = std::any_of(copie.begin(), copie.end(), [&](CTipoMurRec* c) {
                return vicini(c->getP1Scene(), a.p1) && vicini(c->getP2Scene(), a.p2) && c->isSelected();
            });
            QVERIFY2(trovato, qPrintable(QStringLiteral("no pasted wall on %1-%2").arg(testo(a.p1), testo(a.p2))));
        }
        for (CTipoMurRec* m : prima)
            QVERIFY(!m->isSelected());
    }

    void twoSegmentsThatMeetAreJoinedIntoOneLine_data()
    {
        QTest::addColumn<bool>("dallaPalette");
        QTest::addColumn<qreal>("quota");
        QTest::newRow("Compatta-Congiungi > Congiungi segmenti contigui") << false << -700.0;
        QTest::newRow("the palette's Congiungi linee e spezzate") << true << -1000.0;
    }

    void twoSegmentsThatMeetAreJoinedIntoOneLine()
    {
        QFETCH(bool, dallaPalette);
        QFETCH(qreal, quota);
        const QPointF a(100, quota), b(400, quota), c(400, quota + 200);
        const QList<CTipoSolSpezRec*> lineePrima = elementi<CTipoSolSpezRec>(finestra());
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Linea"));
        trascina(a, b);
        tasto(Qt::Key_Escape);
        trascina(b, c);
        tasto(Qt::Key_Escape);
        const QList<CTipoSegRec*> segmenti = elementi<CTipoSegRec>(finestra());
        QCOMPARE(segmenti.size(), 2);
        // The second segment starts on the first's end and runs square to it; its own end
        // is where the hand let go along that direction.
        QVERIFY(vicini(segmenti[1]->getP1Scene(), b) || vicini(segmenti[1]->getP2Scene(), b));
        const QPointF fine = vicini(segmenti[1]->getP1Scene(), b) ? segmenti[1]->getP2Scene() : segmenti[1]->getP1Scene();
        selezionaConFinestra(QRectF(QPointF(50, quota - 50), QPointF(450, quota + 250)));
        if (dallaPalette)
            QVERIFY(premi("toolButton_unisciinpoligono"));
        else
            QVERIFY(scegliDalMenu("menuElabora", "actionCongiungi_segmenti_contigui", {"menuCompatta_Congiungi"}));
        QCOMPARE(elementi<CTipoSegRec>(finestra()).size(), 0);
        QList<CTipoSolSpezRec*> linee = elementi<CTipoSolSpezRec>(finestra());
        for (CTipoSolSpezRec* vecchia : lineePrima)
            linee.removeAll(vecchia);
        QCOMPARE(linee.size(), 1);
        QVERIFY(!linee[0]->chiuso());
        QPolygonF vertici = linee[0]->getScenePolygon();
        if (vicini(vertici.first(), fine))
            std::reverse(vertici.begin(), vertici.end());
        QCOMPARE(vertici.size(), 3);
        QVERIFY2(vicini(vertici[0], a) && vicini(vertici[1], b) && vicini(vertici[2], fine),
                 qPrintable(testo(vertici[0]) + testo(vertici[1]) + testo(vertici[2])));
    }

    void twoWallsThatDoNotMeetAreFilletedWithAnArcOfWalls()
    {
        const QList<CTipoMurRec*> esistenti = elementi<CTipoMurRec>(finestra());
        const QList<CTipoMurRec*> due = dueMuri(QLineF(-900, -900, -700, -900), QLineF(-600, -800, -600, -600),
                                                QRectF(QPointF(-950, -950), QPointF(-550, -550)));
        QCOMPARE(due.size(), 2);
        const QLineF asse0(due[0]->getP1Scene(), due[0]->getP2Scene()), asse1(due[1]->getP1Scene(), due[1]->getP2Scene());
        QPointF spigolo;
        QCOMPARE(asse0.intersects(asse1, &spigolo), QLineF::UnboundedIntersection);
        prompter().messaggi.clear();
        QVERIFY(premi("toolButton_raccorda"));
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1Char('\n'))));
        // Both walls stay on their axes, one shortened to the arc's tangent point; the arc
        // between them is a chain of short walls, end to end.
        QList<CTipoMurRec*> nuovi;
        for (CTipoMurRec* m : elementi<CTipoMurRec>(finestra()))
            if (!esistenti.contains(m))
                nuovi << m;
        QVERIFY2(nuovi.size() > 3, qPrintable(QString::number(nuovi.size())));
        // The arc touches both axes as far from their corner: the two walls left on them
        // stop at the same distance from it.
        QList<qreal> daSpigolo;
        for (CTipoMurRec* m : std::as_const(nuovi))
            for (const QLineF& asse : {asse0, asse1})
                if (sullaRetta(m->getP1Scene(), asse) && sullaRetta(m->getP2Scene(), asse))
                    daSpigolo << std::min(QLineF(m->getP1Scene(), spigolo).length(), QLineF(m->getP2Scene(), spigolo).length());
        QCOMPARE(daSpigolo.size(), 2);
        QVERIFY2(std::abs(daSpigolo[0] - daSpigolo[1]) < 1e-6 && daSpigolo[0] > 1,
                 qPrintable(QStringLiteral("%1 %2").arg(daSpigolo[0]).arg(daSpigolo[1])));
    }

    void joinAndCutBringsTwoWallsToTheirCommonCorner()
    {
        const QList<CTipoMurRec*> due = dueMuri(QLineF(-900, 200, -700, 200), QLineF(-600, 300, -600, 500),
                                                QRectF(QPointF(-950, 150), QPointF(-550, 550)));
        QCOMPARE(due.size(), 2);
        QPointF spigolo;
        QLineF(due[0]->getP1Scene(), due[0]->getP2Scene())
            .intersects(QLineF(due[1]->getP1Scene(), due[1]->getP2Scene()), &spigolo);
        QVERIFY(premi("toolButton_CongiungiTaglia"));
        QList<CTipoMurRec*> muri;
        for (CTipoMurRec* m : elementi<CTipoMurRec>(finestra()))
            if (m->isSelected())
                muri << m;
        QCOMPARE(muri.size(), 2);
        for (CTipoMurRec* m : std::as_const(muri))
            QVERIFY2(vicini(m->getP1Scene(), spigolo) || vicini(m->getP2Scene(), spigolo),
                     qPrintable(testo(m->getP1Scene()) + testo(m->getP2Scene()) + QStringLiteral(" corner ") + testo(spigolo)));
    }

    // Elabora > Rototrasla turns and moves a text with the line beside it, as one rigid
    // piece: the text keeps its place relative to the line.
    void rototranslationCarriesTextsWithTheRest()
    {
        QVERIFY(riavvia());
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Linea"));
        trascina(QPointF(-300, 100), QPointF(0, 100));
        tasto(Qt::Key_Escape);
        scriviTesto(QPointF(-250, 200), QStringLiteral("Portico"));
        if (QTest::currentTestFailed())
            return;
        CTipoSegRec* linea = elementi<CTipoSegRec>(finestra()).value(0);
        CTipoTxtRec* scritta = elementi<CTipoTxtRec>(finestra()).value(0);
        QVERIFY(linea && scritta);
        const QLineF lineaPrima = linea->getLineaScene();
        const QPointF scrittaPrima = scritta->sceneBoundingRect().center();
        selezionaConFinestra(QRectF(QPointF(-400, 50), QPointF(100, 300)));
        QVERIFY(linea->isSelected() && scritta->isSelected());

        alProssimoDialogo(DialogRototrasla::staticMetaObject, [](QDialog* d) {
            const auto campo = [d](const char* nome, const QString& valore) {
                d->findChild<QLineEdit*>(QLatin1String(nome))->setText(valore);
            };
            campo("lineEdit_centro_rotazioneX", QStringLiteral("0"));
            campo("lineEdit_centro_rotazioneY", QStringLiteral("0"));
            campo("lineEdit_traslazone_x", QStringLiteral("200"));
            campo("lineEdit_traslazone_y", QStringLiteral("50"));
            campo("lineEdit_angolo_rot", QStringLiteral("90"));
            // The dialog's own "Rototrasla" button, its default one.
            QTest::keyClick(d, Qt::Key_Return);
        });
        QVERIFY(scegliDalMenu("menuElabora", "actionRototrasla"));
        // Whatever the line went through, the text went through too.
        const QLineF lineaDopo = linea->getLineaScene();
        QVERIFY2(QLineF(lineaDopo.p1(), lineaPrima.p1()).length() > 10, "the line did not move");
        QVERIFY2(std::abs(lineaDopo.length() - lineaPrima.length()) < 1e-6, "the line changed its length");
        QTransform moto;
        moto.translate(lineaDopo.x1(), lineaDopo.y1());
        moto.rotate(lineaPrima.angleTo(lineaDopo) == 0 ? 0 : -lineaPrima.angleTo(lineaDopo));
        moto.translate(-lineaPrima.x1(), -lineaPrima.y1());
        QVERIFY2(QLineF(moto.map(lineaPrima.p2()), lineaDopo.p2()).length() < 1e-3, "the line did not turn rigidly");
        const QPointF atteso = moto.map(scrittaPrima);
        const QPointF dopo = scritta->sceneBoundingRect().center();
        QVERIFY2(QLineF(atteso, dopo).length() < 1,
                 qPrintable(QStringLiteral("text at %1 instead of %2").arg(testo(dopo), testo(atteso))));
    }

    // A text saved and opened again holds no document of its own until it is edited,
    // and is edited on the plan as any other: a selection window takes it, a double-click
    // opens it for typing, a click elsewhere ends; the file keeps what was typed.
    void aTextOpenedFromAFileIsEditedInPlace()
    {
        QVERIFY(riavvia());
        scriviTesto(QPointF(-250, 200), QStringLiteral("Portico"));
        if (QTest::currentTestFailed())
            return;
        const QString file = percorso(QStringLiteral("portico.tvmc"));
        prompter().fileDaSalvare << file;
        QVERIFY(scegliDalMenu("menuFile", "actionSalva_Disegno"));

        const auto apri = [&]() -> CTipoTxtRec* {
            if (!riavvia())
                return nullptr;
            prompter().fileDaAprire << file;
            if (!scegliDalMenu("menuFile", "actionApri"))
                return nullptr;
            smaltisci();
            if (!premi("toolButton_Freccia"))
                return nullptr;
            return elementi<CTipoTxtRec>(finestra()).value(0);
        };
        CTipoTxtRec* scritta = apri();
        QVERIFY(scritta);
        QCOMPARE(scritta->toPlainText(), QStringLiteral("Portico"));
        QVERIFY(scritta->leggero());
        const QRectF limiti = scritta->sceneBoundingRect();
        selezionaConFinestra(limiti.adjusted(-40, -40, 40, 40));
        QVERIFY(scritta->isSelected());
        QVERIFY(scritta->leggero());
        // Off the grip that a selected text shows at its middle.
        doppioClic(QPointF(limiti.left() + limiti.width() / 5, limiti.center().y()));
        QVERIFY(!scritta->leggero());
        QCOMPARE(scritta->textInteractionFlags(), Qt::TextInteractionFlags(Qt::TextEditorInteraction));
        QTest::keyClick(vista(), Qt::Key_End);
        QTest::keyClicks(vista(), QStringLiteral("-coperto"));
        clicca(QPointF(600, 600));
        QCOMPARE(scritta->toPlainText(), QStringLiteral("Portico-coperto"));
        QVERIFY(scegliDalMenu("menuFile", "actionSalva_Disegno"));

        scritta = apri();
        QVERIFY(scritta);
        QCOMPARE(scritta->toPlainText(), QStringLiteral("Portico-coperto"));
    }

    // The whole drawing turned about a clicked centre: the dialog's step does nothing
    // until the click, and leaves no entry of its own, so the first Undo takes the turn
    // back and the second the line drawn before it.
    void aDrawingTurnedAboutAClickUndoesInTwoSteps()
    {
        QVERIFY(riavvia());
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Linea"));
        trascina(QPointF(-300, 100), QPointF(0, 100));
        tasto(Qt::Key_Escape);
        QVERIFY(premi("toolButton_Freccia"));
        QCOMPARE(elementi<CTipoSegRec>(finestra()).size(), 1);
        const QLineF prima = elementi<CTipoSegRec>(finestra()).first()->getLineaScene();

        alProssimoDialogo([](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_angolo"))->setText(QStringLiteral("90"));
            d->findChild<QRadioButton*>(QStringLiteral("radioButton_click_mouse"))->setChecked(true);
            d->findChild<QPushButton*>(QStringLiteral("pushButton_ruota"))->click();
        });
        QVERIFY(scegliDalMenu("menuElabora", "actionRuota_disegno", {"menuIntero_Disegno"}));
        clicca(QPointF(-300, 100));
        const QList<CTipoSegRec*> girata = elementi<CTipoSegRec>(finestra());
        QCOMPARE(girata.size(), 1);
        QVERIFY2(!vicini(girata.first()->getLineaScene().p2(), prima.p2()), "the line did not turn");

        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        const QList<CTipoSegRec*> rimessa = elementi<CTipoSegRec>(finestra());
        QCOMPARE(rimessa.size(), 1);
        QVERIFY(vicini(rimessa.first()->getLineaScene().p1(), prima.p1(), 1e-3)
                && vicini(rimessa.first()->getLineaScene().p2(), prima.p2(), 1e-3));
        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        QVERIFY(elementi<CTipoSegRec>(finestra()).isEmpty());
    }
};

TAVEM_TEST(TestPercorsoModifica)
} // namespace
} // namespace tst_percorsomodifica

#include "tst_percorsomodifica.moc"
