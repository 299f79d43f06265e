// The commands of the Elabora and Vista menus that work on what the user drew: each row
// draws its elements with the palette, picks them with the selection tool, chooses the
// command in the menu bar, makes the clicks of the command's tool where it has one, and
// checks what the drawing became (and the undo entry, where the command leaves one).
// Where the command has nothing to work on it says so: the rows try that first, some on
// two walls with a door, a segment and a text picked together.
#include "Dialog/dialogespandiriduci.h"
#include "Dialog/dialogimpostazioneoffset.h"
#include "Dialog/dialoginputvalue.h"
#include "Dialog/dialogstiramentoparametrico.h"
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace tst_percorsoelabora {
namespace {

// The polygon page's kinds.
constexpr int kVocePoligono = 0;
constexpr int kVoceSolaio = 1;
// Longer than a button's animated click.
constexpr int kAttesaMano = 250;
// A spot of the plan no row draws on: a click there clears the selection.
constexpr QPointF kVuoto(700, 700);

// The shapes the editing table draws, both about one centre: the rectangle's and the
// circle's scene boxes as drawn.
constexpr QPointF kCentroForme(-300, -200);
constexpr qreal kRaggioCerchio = 100;
const QRectF kRiquadroRettangolo(QPointF(-500, -300), QPointF(-100, -100));
const QRectF kRiquadroCerchio(kCentroForme - QPointF(kRaggioCerchio, kRaggioCerchio),
                              kCentroForme + QPointF(kRaggioCerchio, kRaggioCerchio));
constexpr qreal kMillesimo = 1e-3;
// Around either shape: the selection window that takes it.
const QRectF kAttornoForme(QPointF(-650, -450), QPointF(-50, 50));

const QString kNienteDaForare = QStringLiteral(
    "Non vi sono elementi selezionati per la foratura. Seleziona almeno un solaio, un tetto, un poligono, un "
    "cerchio o un rettangolo");

template <class T>
QList<T*> vivi(CTipoLucRec* piano, int tipo)
{
    QList<T*> lista;
    for (QGraphicsItem* item : piano->childItems())
        if (auto* e = eDiTipo(item, tipo) ? dynamic_cast<T*>(item) : nullptr; e && !e->deleted() && item->isVisible())
            lista << e;
    return lista;
}

template <class T>
QList<T*> vivi(MainWindow& w, int tipo)
{
    return vivi<T>(w.currentLayer(), tipo);
}

QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
}

QString testo(const QPolygonF& vertici)
{
    QStringList punti;
    for (const QPointF& p : vertici)
        punti << testo(p);
    return punti.join(QLatin1Char(' '));
}

// The segment's ends, the one with the smaller x (then y) first.
QLineF estremi(CTipoSegRec* s)
{
    QPointF a = s->getP1Scene(), b = s->getP2Scene();
    if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y()))
        std::swap(a, b);
    return QLineF(a, b);
}

// The entry of that object name in the menu bar, reached through visible menus.
QAction* voceDiMenu(const QList<QAction*>& voci, const QString& nome)
{
    for (QAction* voce : voci) {
        if (!voce->isVisible())
            continue;
        if (voce->objectName() == nome)
            return voce;
        if (QMenu* menu = voce->menu())
            if (QAction* trovata = voceDiMenu(menu->actions(), nome))
                return trovata;
    }
    return nullptr;
}

class TestPercorsoElabora : public tavemtest::ProvaUtente
{
    Q_OBJECT

    QUndoStack* pila() const { return finestra().undoStack; }
    Scene* scena() const { return finestra().getScene(); }
    QStringList& messaggi() { return prompter().messaggi; }

    // What the snapped pointer may differ by from the point aimed at: two pixels of the
    // plan at its zoom, the mouse landing on whole pixels.
    bool vicini(QPointF a, QPointF b) const { return QLineF(a, b).length() < 2 / pianta()->transform().m11(); }

    // The command chosen in the menu bar, as the user finds it; false when no visible menu
    // holds it or it is disabled.
    bool dalMenu(const char* nome)
    {
        QAction* voce = voceDiMenu(finestra().ui->menuBar->actions(), QLatin1String(nome));
        if (!voce || !voce->isEnabled()) {
            qWarning("no enabled entry %s in the menus", nome);
            return false;
        }
        voce->trigger();
        smaltisci();
        return true;
    }

    void disegnaSegmento(QPointF a, QPointF b)
    {
        premi("toolButton_Disegna");
        premi("toolButton_Linea");
        trascina(a, b);
        tasto(Qt::Key_Escape);
    }

    // Vertices clicked one by one, the last with a double click.
    void disegnaPoligono(const QPolygonF& vertici, int voce = kVocePoligono)
    {
        premi("toolButton_Disegna");
        premi("toolButton_Poligoni");
        premi("toolButton_poligono");
        tavemtest::scegliVoce(*this, "comboBox_Poligono", voce);
        for (int i = 0; i + 1 < vertici.size(); ++i) {
            muovi(vertici.at(i));
            clicca(vertici.at(i));
        }
        muovi(vertici.last());
        doppioClic(vertici.last());
        tasto(Qt::Key_Escape);
    }

    void disegnaArco(QPointF inizio, QPointF fine, QPointF passaggio)
    {
        premi("toolButton_Disegna");
        premi("toolButton_Archi");
        smaltisci(kAttesaMano);
        premi("toolButton_archi3punti");
        for (QPointF p : {inizio, fine, passaggio}) {
            muovi(p);
            clicca(p);
        }
        tasto(Qt::Key_Escape);
    }

    // The selection tool, then a window from corner to corner around what it takes.
    void selezionaConFinestra(const QRectF& area)
    {
        premi("toolButton_Freccia");
        clicca(kVuoto);
        trascina(area.topLeft(), area.bottomRight());
    }

    void selezionaConClic(QPointF p)
    {
        premi("toolButton_Freccia");
        clicca(kVuoto);
        clicca(p);
    }

    // Two walls, a door in the first, a segment and a text at the right of the plan,
    // all taken by one selection window.
    void selezionaMuriPortaSegmentoTesto()
    {
        premi("toolButton_Disegna");
        premi("toolButton_Muri");
        trascina(QPointF(100, -600), QPointF(450, -600));
        tasto(Qt::Key_Escape);
        trascina(QPointF(100, -400), QPointF(450, -400));
        tasto(Qt::Key_Escape);
        // Pressed on the wall's body, beside its axis.
        premi("toolButton_Aperture");
        tavemtest::scegliVoce(*this, "comboBox_porta_fin", 0);
        trascina(QPointF(200, -590), QPointF(300, -590));
        tasto(Qt::Key_Escape);
        disegnaSegmento(QPointF(100, -250), QPointF(450, -250));
        premi("toolButton_Disegna");
        premi("toolButton_Testo");
        clicca(QPointF(200, -150));
        QTest::keyClicks(vista(), QStringLiteral("Pianta"));
        smaltisci();
        selezionaConFinestra(QRectF(QPointF(50, -800), QPointF(500, -50)));
        QCOMPARE(finestra().m_statoSelezione, kMista);
        int muri = 0, porte = 0;
        for (CTipoMurRec* m : vivi<CTipoMurRec>(finestra(), TYPE_WALL)) {
            muri += m->isSelected();
            for (CTipoAperturaRec* a : m->getListOpening())
                porte += !a->deleted() && a->isSelected();
        }
        QCOMPARE(muri, 2);
        QCOMPARE(porte, 1);
        QVERIFY(vivi<CTipoSegRec>(finestra(), TYPE_SEGMENTI).first()->isSelected());
        QVERIFY(vivi<CTipoTxtRec>(finestra(), TYPE_TEXT).first()->isSelected());
    }

    // A dialog answered as a hand does: the fields typed, then OK.
    static void rispondi(QDialog* d, const QList<QPair<const char*, QString>>& campi)
    {
        for (const auto& [nome, valore] : campi) {
            auto* campo = d->findChild<QLineEdit*>(QLatin1String(nome));
            QVERIFY2(campo, nome);
            campo->selectAll();
            QTest::keyClicks(campo, valore);
        }
        auto* bottoni = d->findChild<QDialogButtonBox*>();
        QVERIFY(bottoni);
        bottoni->button(QDialogButtonBox::Ok)->click();
    }

    // ---- the rows ---------------------------------------------------------------------------

    void areaDisegno()
    {
        const Mode prima = scena()->sceneMode;
        QVERIFY(dalMenu("actionArea_disegno"));
        QCOMPARE(scena()->sceneMode, kAreaDisegno);
        // Dragged from the bottom right to the top left: the area is the same.
        trascina(QPointF(300, 200), QPointF(-400, -300));
        const QRectF area = finestra().gPOG.areaLavoro;
        QVERIFY2(vicini(area.topLeft(), QPointF(-400, -300)) && vicini(area.bottomRight(), QPointF(300, 200)),
                 qPrintable(testo(area.topLeft()) + testo(area.bottomRight())));
        QCOMPARE(scena()->sceneRect(), area);
        QCOMPARE(scena()->sceneMode, prima);
    }

    void fori()
    {
        // Nothing there can be pierced: the tool does not start.
        selezionaMuriPortaSegmentoTesto();
        if (QTest::currentTestFailed())
            return;
        const Mode prima = scena()->sceneMode;
        messaggi().clear();
        QVERIFY(dalMenu("actionFori"));
        QCOMPARE(messaggi(), QStringList{kNienteDaForare});
        QCOMPARE(scena()->sceneMode, prima);

        // A circle picked inside a slab becomes its hole at the click on the slab.
        disegnaPoligono({{-600, -400}, {0, -400}, {0, 200}, {-600, 200}}, kVoceSolaio);
        premi("toolButton_Cerchi");
        smaltisci(kAttesaMano);
        premi("toolButton_cerchiraggio");
        trascina(QPointF(-300, -100), QPointF(-200, -100));
        tasto(Qt::Key_Escape);
        const QList<CTipoSolSpezRec*> solai = vivi<CTipoSolSpezRec>(finestra(), TYPE_POLYGON);
        QCOMPARE(solai.size(), 1);
        selezionaConClic(QPointF(-400, -100));
        QCOMPARE(finestra().m_statoSelezione, kOvale);
        QVERIFY(dalMenu("actionFori"));
        QCOMPARE(scena()->sceneMode, kMakeHole);
        clicca(QPointF(-500, -300));
        QList<CTipoSolSpezRec*> fori;
        for (QGraphicsItem* figlio : solai.first()->childItems())
            if (auto* f = eDiTipo(figlio, TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(figlio) : nullptr;
                f && !f->deleted() && f->isHole())
                fori << f;
        QCOMPARE(fori.size(), 1);
        QVERIFY(vivi<CTipoEllisseRec>(finestra(), TYPE_CIRCLE).isEmpty());
        QVERIFY(scena()->sceneMode != kMakeHole);
    }

    void aggiungiVertice()
    {
        disegnaPoligono({{-600, -400}, {0, -400}, {0, 200}, {-600, 200}});
        const QList<CTipoSolSpezRec*> poligoni = vivi<CTipoSolSpezRec>(finestra(), TYPE_POLYGON);
        QCOMPARE(poligoni.size(), 1);
        CTipoSolSpezRec* poligono = poligoni.first();
        const QPolygonF prima = poligono->getScenePolygon();
        selezionaConClic(QPointF(-300, -400));
        QVERIFY(poligono->isSelected());
        // The grip of the second vertex, picked on the selected polygon.
        clicca(prima.at(1));
        const int voci = pila()->count();
        QVERIFY(dalMenu("actionAggiungi_vertice"));
        const QPolygonF dopo = poligono->getScenePolygon();
        QVERIFY2(dopo.size() == prima.size() + 1 && vicini(dopo.at(2), (prima.at(1) + prima.at(2)) / 2),
                 qPrintable(testo(dopo)));
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(pila()->text(pila()->count() - 1), QStringLiteral("Aggiungi vertici"));
    }

    void geometriaInTesto()
    {
        premi("toolButton_Freccia");
        clicca(kVuoto);
        messaggi().clear();
        QVERIFY(dalMenu("actionConverti_geometria_in_testo"));
        QCOMPARE(messaggi(), QStringList{QStringLiteral("Nessun elemento selezionato")});

        // The walls, the door and the segment each write their measure; the text has none.
        selezionaMuriPortaSegmentoTesto();
        if (QTest::currentTestFailed())
            return;
        const QList<CTipoTxtRec*> prima = vivi<CTipoTxtRec>(finestra(), TYPE_TEXT);
        QVERIFY(dalMenu("actionConverti_geometria_in_testo"));
        QStringList nuovi;
        for (CTipoTxtRec* t : vivi<CTipoTxtRec>(finestra(), TYPE_TEXT))
            if (!prima.contains(t))
                nuovi << t->toPlainText();
        QCOMPARE(nuovi.size(), 4);
        const QString lunghezza = finestra().FormatLunghezza().formatReal(350);
        QVERIFY2(std::any_of(nuovi.cbegin(), nuovi.cend(), [&](const QString& t) { return t.startsWith(lunghezza); }),
                 qPrintable(nuovi.join(QLatin1String(" | "))));
    }

    // A horizontal segment across a vertical stretch axis, the left side pulled by 30,
    // the right by 10: one entry takes it back. The same segment on the floor above moves
    // with it when the whole drawing is stretched.
    void stira(const char* azione, bool tuttiIPiani)
    {
        QVERIFY(premi("toolButton_piano_up"));
        smaltisci(kAttesaMano);
        CTipoLucRec* sopra = finestra().currentLayer();
        disegnaSegmento(QPointF(-500, -300), QPointF(-100, -300));
        QVERIFY(premi("toolButton_piano_down"));
        smaltisci(kAttesaMano);
        QVERIFY(finestra().currentLayer() != sopra);
        QCOMPARE(vivi<CTipoSegRec>(sopra, TYPE_SEGMENTI).size(), 1);
        disegnaSegmento(QPointF(-500, -300), QPointF(-100, -300));
        premi("toolButton_Freccia");
        clicca(kVuoto);
        const int voci = pila()->count();
        QVERIFY(dalMenu(azione));
        QCOMPARE(scena()->sceneMode, kSetStretch);
        alProssimoDialogo(DialogStiramentoParametrico::staticMetaObject, [](QDialog* d) {
            rispondi(d, {{"lineEdit_stiramento_sinistra", QStringLiteral("30")},
                         {"lineEdit_stiramento_destra", QStringLiteral("10")}});
        });
        trascinaTenendo(QPointF(-300, -400), QPointF(-300, -200));
        QVERIFY(scena()->sceneMode != kSetStretch);
        QCOMPARE(pila()->count(), voci + 1);
        const QLineF stirato(QPointF(-530, -300), QPointF(-90, -300));
        for (CTipoLucRec* piano : {finestra().currentLayer(), sopra}) {
            const QList<CTipoSegRec*> segmenti = vivi<CTipoSegRec>(piano, TYPE_SEGMENTI);
            QCOMPARE(segmenti.size(), 1);
            const QLineF l = estremi(segmenti.first());
            const QLineF atteso = piano == sopra && !tuttiIPiani ? QLineF(-500, -300, -100, -300) : stirato;
            QVERIFY2(vicini(l.p1(), atteso.p1()) && vicini(l.p2(), atteso.p2()),
                     qPrintable(testo(l.p1()) + testo(l.p2())));
        }
    }
    void stiraDisegno() { stira("actionStira", true); }
    void stiraPiano() { stira("actionStira_Piano_Attivo", false); }

    // Two segments whose lines meet outside both: a curve from the one's near end to the
    // other's, the segments as they were.
    void parabola()
    {
        disegnaSegmento(QPointF(-600, -300), QPointF(-400, -300));
        disegnaSegmento(QPointF(-200, -100), QPointF(-200, 100));
        selezionaConFinestra(QRectF(QPointF(-650, -350), QPointF(-150, 150)));
        QCOMPARE(finestra().m_statoSelezione, kSoloDueSegmenti);
        const int voci = pila()->count();
        QVERIFY(dalMenu("actionRaccorda_con_parabola"));
        QCOMPARE(vivi<CTipoSegRec>(finestra(), TYPE_SEGMENTI).size(), 2);
        const QList<CTipoSolSpezRec*> curve = vivi<CTipoSolSpezRec>(finestra(), TYPE_POLYGON);
        QCOMPARE(curve.size(), 1);
        QVERIFY(!curve.first()->chiuso());
        QPolygonF v = curve.first()->getScenePolygon();
        if (vicini(v.first(), QPointF(-200, -100)))
            std::reverse(v.begin(), v.end());
        QVERIFY2(v.size() > 2 && vicini(v.first(), QPointF(-400, -300)) && vicini(v.last(), QPointF(-200, -100)),
                 qPrintable(testo(v)));
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(pila()->text(pila()->count() - 1), QStringLiteral("Raccordo parabolico"));
    }

    // A segment whose line crosses a half circle: an arc of radius 50 between them.
    void segmentoArco()
    {
        disegnaSegmento(QPointF(-600, 0), QPointF(-300, 0));
        disegnaArco(QPointF(100, -200), QPointF(100, 200), QPointF(-100, 0));
        QCOMPARE(vivi<CTipoArcoRec>(finestra(), TYPE_ARC).size(), 1);
        selezionaConFinestra(QRectF(QPointF(-650, -250), QPointF(350, 250)));
        QCOMPARE(finestra().m_statoSelezione, kSoloArcoSegmento);
        const int voci = pila()->count();
        alProssimoDialogo(DialogInputValue::staticMetaObject,
                          [](QDialog* d) { rispondi(d, {{"lineEdit_value", QStringLiteral("50")}}); });
        QVERIFY(dalMenu("actionRaccordo_segmento_arco"));
        const QList<CTipoArcoRec*> archi = vivi<CTipoArcoRec>(finestra(), TYPE_ARC);
        QCOMPARE(archi.size(), 2);
        QVERIFY(std::any_of(archi.cbegin(), archi.cend(), [](CTipoArcoRec* a) { return std::abs(a->radius() - 50) < 1e-6; }));
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(pila()->text(pila()->count() - 1), QStringLiteral("Raccordo segmento-arco"));
    }

    // One segment short of a vertical reference and one past it: both end on it.
    void adeguaSegmenti()
    {
        disegnaSegmento(QPointF(0, -400), QPointF(0, 200));
        disegnaSegmento(QPointF(-400, -300), QPointF(-100, -300));
        disegnaSegmento(QPointF(-400, 0), QPointF(200, 0));
        selezionaConFinestra(QRectF(QPointF(-450, -350), QPointF(-50, -250)));
        clicca(QPointF(-200, 0), Qt::ControlModifier);
        QCOMPARE(finestra().m_statoSelezione, kSoloDueSegmenti);
        const int voci = pila()->count();
        QVERIFY(dalMenu("actionAdegua_segmenti_su_allineamento"));
        QCOMPARE(scena()->sceneMode, kSetTrim);
        clicca(QPointF(0, -150));
        QList<QLineF> linee;
        for (CTipoSegRec* s : vivi<CTipoSegRec>(finestra(), TYPE_SEGMENTI))
            linee << estremi(s);
        QCOMPARE(linee.size(), 3);
        for (const QLineF& attesa : {QLineF(-400, -300, 0, -300), QLineF(-400, 0, 0, 0)}) {
            const bool trovata = std::any_of(linee.cbegin(), linee.cend(), [&](const QLineF& l) {
                return vicini(l.p1(), attesa.p1()) && vicini(l.p2(), attesa.p2());
            });
            QVERIFY2(trovata, qPrintable(testo(attesa.p1()) + testo(attesa.p2())));
        }
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(pila()->text(pila()->count() - 1), QStringLiteral("Adeguamento segmenti"));
        QVERIFY(scena()->sceneMode != kSetTrim);
    }

    void congiungiSegmenti()
    {
        disegnaSegmento(QPointF(-600, -300), QPointF(-400, -300));
        disegnaSegmento(QPointF(-400, -300), QPointF(-400, -100));
        disegnaSegmento(QPointF(-400, -100), QPointF(-200, -100));
        selezionaConFinestra(QRectF(QPointF(-650, -350), QPointF(-150, -50)));
        const int voci = pila()->count();
        QVERIFY(dalMenu("actionCongiungi_segmenti_contigui"));
        QVERIFY(vivi<CTipoSegRec>(finestra(), TYPE_SEGMENTI).isEmpty());
        const QList<CTipoSolSpezRec*> linee = vivi<CTipoSolSpezRec>(finestra(), TYPE_POLYGON);
        QCOMPARE(linee.size(), 1);
        QCOMPARE(linee.first()->getScenePolygon().size(), 4);
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(pila()->text(pila()->count() - 1), QStringLiteral("Congiungi segmenti"));
    }

    void congiungiSpezzate()
    {
        disegnaPoligono({{-600, -300}, {-400, -300}, {-400, -100}});
        disegnaPoligono({{-400, -100}, {-200, -100}, {-200, 100}});
        QCOMPARE(vivi<CTipoSolSpezRec>(finestra(), TYPE_POLYGON).size(), 2);
        selezionaConFinestra(QRectF(QPointF(-650, -350), QPointF(-150, 150)));
        const int voci = pila()->count();
        QVERIFY(dalMenu("actionCongiungi_spezzate_contigue"));
        const QList<CTipoSolSpezRec*> linee = vivi<CTipoSolSpezRec>(finestra(), TYPE_POLYGON);
        QCOMPARE(linee.size(), 1);
        QCOMPARE(linee.first()->getScenePolygon().size(), 5);
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(pila()->text(pila()->count() - 1), QStringLiteral("Congiungi spezzate"));
    }

    void attributiAperture()
    {
        premi("toolButton_Freccia");
        clicca(kVuoto);
        messaggi().clear();
        QVERIFY(dalMenu("actionConverti_Attributi_aperture_in_testi"));
        QCOMPARE(messaggi(), QStringList{QStringLiteral("Non ci sono aperture selezionate")});

        // The door's labels become texts where they stand; the walls, segment and text
        // picked with it give none.
        selezionaMuriPortaSegmentoTesto();
        if (QTest::currentTestFailed())
            return;
        CTipoAperturaRec* porta = nullptr;
        for (CTipoMurRec* m : vivi<CTipoMurRec>(finestra(), TYPE_WALL))
            for (CTipoAperturaRec* a : m->getListOpening())
                if (!a->deleted())
                    porta = a;
        QVERIFY(porta);
        QStringList etichette;
        for (QGraphicsItem* figlio : porta->childItems())
            if (auto* e = eDiTipo(figlio, TYPE_LABEL) ? dynamic_cast<QGraphicsTextItem*>(figlio) : nullptr)
                etichette << e->toPlainText();
        QVERIFY(!etichette.isEmpty());
        const QList<CTipoTxtRec*> prima = vivi<CTipoTxtRec>(finestra(), TYPE_TEXT);
        QVERIFY(dalMenu("actionConverti_Attributi_aperture_in_testi"));
        QStringList nuovi;
        for (CTipoTxtRec* t : vivi<CTipoTxtRec>(finestra(), TYPE_TEXT))
            if (!prima.contains(t))
                nuovi << t->toPlainText();
        std::sort(etichette.begin(), etichette.end());
        std::sort(nuovi.begin(), nuovi.end());
        QCOMPARE(nuovi, etichette);
    }

    void scomponiQuote()
    {
        // No dimension among what is picked: nothing to take apart.
        selezionaMuriPortaSegmentoTesto();
        if (QTest::currentTestFailed())
            return;
        messaggi().clear();
        QVERIFY(dalMenu("actionConverti_quote_in_testo"));
        QCOMPARE(messaggi(), QStringList{QStringLiteral("Non ci sono quote selezionate")});

        // Its measure becomes a text and its lines segments; the dimension stays.
        premi("toolButton_Disegna");
        premi("toolButton_Dimension");
        premi("toolButton_quoteestremi");
        muovi(QPointF(-500, -300));
        clicca(QPointF(-500, -300));
        muovi(QPointF(-100, -300));
        clicca(QPointF(-100, -300));
        tasto(Qt::Key_Return);
        muovi(QPointF(-300, -200));
        clicca(QPointF(-300, -200));
        const QList<CTipoQuoteRec*> quote = vivi<CTipoQuoteRec>(finestra(), TYPE_DIMENSION);
        QCOMPARE(quote.size(), 1);
        selezionaConClic(quote.first()->getScenePolygon().boundingRect().center());
        QCOMPARE(finestra().m_statoSelezione, kDimension);
        const QList<CTipoTxtRec*> testiPrima = vivi<CTipoTxtRec>(finestra(), TYPE_TEXT);
        const QList<CTipoSegRec*> segmentiPrima = vivi<CTipoSegRec>(finestra(), TYPE_SEGMENTI);
        QVERIFY(dalMenu("actionConverti_quote_in_testo"));
        QStringList testi;
        for (CTipoTxtRec* t : vivi<CTipoTxtRec>(finestra(), TYPE_TEXT))
            if (!testiPrima.contains(t))
                testi << t->toPlainText();
        const QString misura = finestra().FormatLunghezza().formatReal(400);
        QVERIFY2(testi.contains(misura), qPrintable(testi.join(QLatin1String(" | "))));
        QVERIFY(vivi<CTipoSegRec>(finestra(), TYPE_SEGMENTI).size() > segmentiPrima.size());
        QCOMPARE(vivi<CTipoQuoteRec>(finestra(), TYPE_DIMENSION).size(), 1);
    }

    // ---- editing a rectangle and a circle ------------------------------------------------

    enum class Forma { rettangolo, cerchio };
    enum class Modifica { separa, espandi, stira, parallelo };

    // The shape drawn with the palette: the rectangle corner to corner, the circle from
    // its centre out to its radius.
    CTipiElementi* disegnaForma(Forma forma)
    {
        premi("toolButton_Disegna");
        if (forma == Forma::rettangolo) {
            premi("toolButton_Rettangolo");
            smaltisci(kAttesaMano);
            premi("toolButton_rettangolodiagonale_2");
            trascina(kRiquadroRettangolo.topLeft(), kRiquadroRettangolo.bottomRight());
        } else {
            premi("toolButton_Cerchi");
            smaltisci(kAttesaMano);
            premi("toolButton_cerchiraggio");
            trascina(kCentroForme, kCentroForme + QPointF(kRaggioCerchio, 0));
        }
        tasto(Qt::Key_Escape);
        const int tipo = forma == Forma::rettangolo ? TYPE_RECT : TYPE_CIRCLE;
        const QList<CTipiElementi*> forme = vivi<CTipiElementi>(finestra(), tipo);
        return forme.size() == 1 ? forme.first() : nullptr;
    }

    bool stessoRiquadro(const QRectF& a, const QRectF& b) const
    {
        return vicini(a.topLeft(), b.topLeft()) && vicini(a.bottomRight(), b.bottomRight());
    }
    static QString testoRiquadro(const QRectF& r) { return testo(r.topLeft()) + testo(r.bottomRight()); }

    // The command of `modifica` chosen in the menus on the selected shape, its dialog
    // answered.
    void applica(Modifica modifica)
    {
        switch (modifica) {
        case Modifica::separa:
            QVERIFY(dalMenu("actionSepara_in_segmenti"));
            break;
        case Modifica::espandi:
            alProssimoDialogo(DialogEspandiRiduci::staticMetaObject, [](QDialog* d) {
                rispondi(d, {{"lineEdit_espandi_riduci", QStringLiteral("20")},
                             {"lineEdit_espandi_riduci_valY", QStringLiteral("20")}});
            });
            QVERIFY(dalMenu("actionEsapndi_Riduci"));
            break;
        case Modifica::stira:
            QVERIFY(dalMenu("actionStira_Piano_Attivo"));
            alProssimoDialogo(DialogStiramentoParametrico::staticMetaObject, [](QDialog* d) {
                rispondi(d, {{"lineEdit_stiramento_sinistra", QStringLiteral("30")},
                             {"lineEdit_stiramento_destra", QStringLiteral("10")}});
            });
            // A vertical cut through the shapes' centre.
            trascinaTenendo(QPointF(kCentroForme.x(), -450), QPointF(kCentroForme.x(), 50));
            QVERIFY(scena()->sceneMode != kSetStretch);
            break;
        case Modifica::parallelo:
            alProssimoDialogo(DialogImpostazioneOffset::staticMetaObject, [](QDialog* d) {
                rispondi(d, {{"lineEdit_tras_parallela", QStringLiteral("15")}, {"lineEdit_N_rip", QStringLiteral("1")}});
            });
            QVERIFY(dalMenu("actionImpostazioni_Offset"));
            QVERIFY(dalMenu("actionOffset_Parallelo"));
            QVERIFY(dalMenu("actionDuplica"));
            break;
        }
    }

    struct Riga {
        const char* nome;
        void (TestPercorsoElabora::*percorso)();
    };
    static const Riga kRighe[];

protected:
    // A tool left half way must not work in the next row.
    void chiudiFunzione() override { premi("toolButton_Freccia"); }

private Q_SLOTS:
    void ogniComandoFaIlSuoLavoroODiceperche_data()
    {
        QTest::addColumn<int>("riga");
        for (int i = 0; kRighe[i].nome; ++i)
            QTest::newRow(kRighe[i].nome) << i;
    }
    void ogniComandoFaIlSuoLavoroODiceperche()
    {
        QFETCH(int, riga);
        // Each command on a drawing of its own.
        QVERIFY(riavvia());
        (this->*kRighe[riga].percorso)();
    }

    // Each editing command on a rectangle and on a circle drawn with the palette: the
    // scene box of what the drawing then holds (the shape, its segments, its copy).
    void rettangoliECerchiEscononoDaOgniModificaComeAtteso_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("modifica");
        QTest::addColumn<QRectF>("atteso");
        const auto righe = {std::pair{Forma::rettangolo, kRiquadroRettangolo}, std::pair{Forma::cerchio, kRiquadroCerchio}};
        for (const auto& [forma, r] : righe) {
            const char* nome = forma == Forma::rettangolo ? "rettangolo" : "cerchio";
            QTest::addRow("%s separato in segmenti", nome) << int(forma) << int(Modifica::separa) << r;
            QTest::addRow("%s espanso di 20", nome)
                << int(forma) << int(Modifica::espandi) << r.adjusted(-20, -20, 20, 20);
            QTest::addRow("%s stirato di 30 e 10", nome)
                << int(forma) << int(Modifica::stira) << r.adjusted(-30, 0, 10, 0);
            QTest::addRow("%s duplicato in parallelo a 15", nome)
                << int(forma) << int(Modifica::parallelo) << r.adjusted(-15, -15, 15, 15);
        }
    }
    void rettangoliECerchiEscononoDaOgniModificaComeAtteso()
    {
        QFETCH(int, forma);
        QFETCH(int, modifica);
        QFETCH(QRectF, atteso);
        QVERIFY(riavvia());
        CTipiElementi* elemento = disegnaForma(Forma(forma));
        QVERIFY(elemento);
        const QRectF disegnato = elemento->getBox();
        QVERIFY2(stessoRiquadro(disegnato, forma == int(Forma::rettangolo) ? kRiquadroRettangolo : kRiquadroCerchio),
                 qPrintable(testoRiquadro(disegnato)));
        selezionaConFinestra(kAttornoForme);
        QVERIFY(dynamic_cast<QGraphicsItem*>(elemento)->isSelected());
        const int voci = pila()->count();
        applica(Modifica(modifica));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(pila()->count(), voci + 1);

        const int tipo = forma == int(Forma::rettangolo) ? TYPE_RECT : TYPE_CIRCLE;
        const QList<CTipiElementi*> forme = vivi<CTipiElementi>(finestra(), tipo);
        if (modifica == int(Modifica::separa)) {
            QVERIFY(forme.isEmpty());
            const QList<CTipoSegRec*> segmenti = vivi<CTipoSegRec>(finestra(), TYPE_SEGMENTI);
            QRectF coperto;
            for (CTipoSegRec* s : segmenti) {
                const QLineF l = estremi(s);
                coperto |= QRectF(l.p1(), l.p2()).normalized();
                // Every end on the outline: a corner of the box, a point of the flattened
                // circle (within a thousandth of its radius).
                for (QPointF p : {l.p1(), l.p2()}) {
                    const bool sulContorno = forma == int(Forma::rettangolo)
                                                 ? vicini(p, atteso.topLeft()) || vicini(p, atteso.topRight())
                                                       || vicini(p, atteso.bottomLeft()) || vicini(p, atteso.bottomRight())
                                                 : std::abs(QLineF(p, disegnato.center()).length() - disegnato.width() / 2)
                                                       < disegnato.width() / 2 * kMillesimo;
                    QVERIFY2(sulContorno, qPrintable(testo(p)));
                }
            }
            if (forma == int(Forma::rettangolo))
                QCOMPARE(segmenti.size(), 4);
            else
                QVERIFY(segmenti.size() > 4);
            QVERIFY2(stessoRiquadro(coperto, atteso), qPrintable(testoRiquadro(coperto)));
            return;
        }
        // The copy beside the shape, which keeps its box; the other commands change it.
        QCOMPARE(forme.size(), modifica == int(Modifica::parallelo) ? 2 : 1);
        CTipiElementi* risultato = forme.first() == elemento ? forme.last() : forme.first();
        QVERIFY2(stessoRiquadro(risultato->getBox(), atteso), qPrintable(testoRiquadro(risultato->getBox())));
        if (modifica == int(Modifica::parallelo))
            QVERIFY2(stessoRiquadro(elemento->getBox(), disegnato), qPrintable(testoRiquadro(elemento->getBox())));
        if (auto* cerchio = dynamic_cast<CTipoEllisseRec*>(risultato)) {
            // The radii follow the box, or the labels and grips would show the old ones.
            QCOMPARE(cerchio->radius(), cerchio->rect().width() / 2);
            QCOMPARE(cerchio->radius2(), cerchio->rect().height() / 2);
        }
    }
};

const TestPercorsoElabora::Riga TestPercorsoElabora::kRighe[] = {
    {"Area disegno", &TestPercorsoElabora::areaDisegno},
    {"Fori", &TestPercorsoElabora::fori},
    {"Aggiungi vertice", &TestPercorsoElabora::aggiungiVertice},
    {"Converti geometria in testo", &TestPercorsoElabora::geometriaInTesto},
    {"Stira", &TestPercorsoElabora::stiraDisegno},
    {"Stira Piano Attivo", &TestPercorsoElabora::stiraPiano},
    {"Raccorda con parabola", &TestPercorsoElabora::parabola},
    {"Raccordo segmento-arco", &TestPercorsoElabora::segmentoArco},
    {"Adegua segmenti su allineamento", &TestPercorsoElabora::adeguaSegmenti},
    {"Congiungi segmenti contigui", &TestPercorsoElabora::congiungiSegmenti},
    {"Congiungi spezzate contigue", &TestPercorsoElabora::congiungiSpezzate},
    {"Converti Attributi aperture in testi", &TestPercorsoElabora::attributiAperture},
    {"Scomponi le quote", &TestPercorsoElabora::scomponiQuote},
    {nullptr, nullptr},
};

TAVEM_TEST(TestPercorsoElabora)
} // namespace
} // namespace tst_percorsoelabora

#include "tst_percorsoelabora.moc"
