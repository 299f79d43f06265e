// Tool modes and cursors: the drawn cursor set, the cursor each tool shows, and the
// switches of tool and drawing flag.
#include "core/globaliunit.h"
#include "scene/azionifinestra.h"
#include "scene/cursori.h"
#include "scene/scene.h"
#include "tests/core/elementoprova.h"
#include "tests/scene/scenaprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QBitmap>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <functional>
#include <iterator>

namespace tst_toolmodes {
namespace {

// One expected cursor. The pointer to member lets a test read the cursor from whichever scene it
// has built, and the name serves both as row label and as the key by which other tests find the
// row.
struct RigaCursore {
    const char* nome;
    QCursor Scene::*membro;
    cursori::Cursore disegno;
    int lato;
    // Given in pixels of the drawing, before scaling. Compare it with a real cursor's hot spot
    // only after cursori::puntoCaldo has applied the screen ratio.
    QPoint caldo;
};

// The scene's cursor members in their order, with the size and hot spot each has.
const RigaCursore kCursori[] = {
    {"m_PennaCur", &Scene::m_PennaCur, cursori::kPenna, 32, {8, 23}},
    {"m_AggEstremitaCur", &Scene::m_AggEstremitaCur, cursori::kAggEstremita, 32, {15, 16}},
    {"m_AggPerTracCur", &Scene::m_AggPerTracCur, cursori::kAggPerTrac, 32, {13, 10}},
    {"m_SelCur", &Scene::m_SelCur, cursori::kSeleziona, 32, {11, 5}},
    {"m_AggAsseCur", &Scene::m_AggAsseCur, cursori::kAggAsse, 32, {16, 16}},
    {"m_AggBariCur", &Scene::m_AggBariCur, cursori::kAggBari, 16, {7, 7}},
    {"m_ZoomCur", &Scene::m_ZoomCur, cursori::kZoom, 32, {28, 27}},
    {"m_SetOriginCur", &Scene::m_SetOriginCur, cursori::kOrigine, 32, {10, 21}},
    {"m_clickRot", &Scene::m_clickRot, cursori::kRuota, 32, {16, 16}},
    {"m_clickDeforma", &Scene::m_clickDeforma, cursori::kDeforma, 32, {16, 16}},
    {"m_clickRibalta", &Scene::m_clickRibalta, cursori::kRibalta, 32, {13, 19}},
    {"m_rototrasla_1", &Scene::m_rototrasla_1, cursori::kRototrasla1, 16, {12, 3}},
    {"m_rototrasla_2", &Scene::m_rototrasla_2, cursori::kRototrasla2, 16, {12, 3}},
    {"m_rototrasla_3", &Scene::m_rototrasla_3, cursori::kRototrasla3, 16, {12, 3}},
    {"m_rototrasla_4", &Scene::m_rototrasla_4, cursori::kRototrasla4, 16, {12, 3}},
    {"m_stretch", &Scene::m_stretch, cursori::kStira, 16, {8, 7}},
    {"m_AggAsseTracCur", &Scene::m_AggAsseTracCur, cursori::kAggAsseTrac, 32, {20, 11}},
    {"m_AggInters", &Scene::m_AggInters, cursori::kAggInters, 32, {15, 15}},
    {"m_Aggsuperp", &Scene::m_Aggsuperp, cursori::kAggSuperp, 32, {14, 20}},
    {"m_AggTangente", &Scene::m_AggTangente, cursori::kAggTangente, 32, {15, 13}},
    {"m_Trim", &Scene::m_Trim, cursori::kTrim, 32, {5, 16}},
    {"m_Foratura", &Scene::m_Foratura, cursori::kForatura, 32, {15, 26}},
    {"m_secchiello", &Scene::m_secchiello, cursori::kSecchiello, 32, {15, 17}},
    {"m_taglia", &Scene::m_taglia, cursori::kTaglia, 32, {15, 14}},
    {"m_distanza_1", &Scene::m_distanza_1, cursori::kMisura1, 32, {10, 11}},
    {"m_distanza_2", &Scene::m_distanza_2, cursori::kMisura2, 32, {10, 11}},
    {"m_lasso", &Scene::m_lasso, cursori::kLasso, 32, {7, 25}},
};

// Dark means set, for images and masks alike, since a set bit of a QBitmap converts to black. A
// point outside the image counts as unset, so callers may probe around a hot spot at the edge
// without checking bounds.
bool acceso(const QImage& immagine, int x, int y)
{
    return immagine.rect().contains(x, y) && qGray(immagine.pixel(x, y)) < 128;
}

int pixelAccesi(const QImage& immagine)
{
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            n += acceso(immagine, x, y);
    return n;
}

// Falls back to 1 when there is no primary screen, which leaves hot spots unscaled.
qreal rapportoSchermo()
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->devicePixelRatio() : 1;
}

// The cursor a tool shows when nothing snaps, other than the arrow or the pen.
const QHash<int, QCursor Scene::*>& cursoriPropri()
{
    // Built on the first call and shared from then on. A tool missing here is expected to show the
    // pen or the selection cursor, so a tool that gains its own cursor needs an entry. The second
    // click differs from the first only for the Seg and Mur modes.
    static const QHash<int, QCursor Scene::*> tabella = {
        {kSetOrigin, &Scene::m_SetOriginCur},
        {kSetClickMouseRotation, &Scene::m_clickRot},
        {kSetClickMouseReversal, &Scene::m_clickRibalta},
        {kSetClickMouseDeformation, &Scene::m_clickDeforma},
        {kSetClickMouseRototrasla_1, &Scene::m_rototrasla_1},
        {kSetClickMouseRototrasla_2, &Scene::m_rototrasla_2},
        {kSetClickMouseRototrasla_3, &Scene::m_rototrasla_3},
        {kSetClickMouseRototrasla_4, &Scene::m_rototrasla_4},
        {kSetTrim, &Scene::m_Trim},
        {kMakeHole, &Scene::m_Foratura},
        {kSecchielloClick, &Scene::m_secchiello},
        {kSecchielloRettangolo, &Scene::m_secchiello},
        {kSecchielloEntrambi, &Scene::m_secchiello},
        {kTaglia, &Scene::m_taglia},
        {kTagliaAttivi, &Scene::m_taglia},
        {kMisure_1, &Scene::m_distanza_1},
        {kMisure_2, &Scene::m_distanza_2},
        {kSetClickMouseSeg_1, &Scene::m_segclick_1},
        {kSetClickMouseSeg_2, &Scene::m_segclick_2},
        {kSetClickMouseMur_1, &Scene::m_segclick_1},
        {kSetClickMouseMur_2, &Scene::m_segclick_2},
        {kSetClickMouseCircle_1, &Scene::m_segclick_1},
        {kSetClickMouseCircle_2, &Scene::m_segclick_1},
        {kSetClickMouseArc_1, &Scene::m_segclick_1},
        {kSetClickMouseArc_2, &Scene::m_segclick_1},
        {kSetClickMouseRect_1, &Scene::m_segclick_1},
        {kSetClickMouseRect_2, &Scene::m_segclick_1},
        {kSetClickMouseStair_1, &Scene::m_segclick_1},
        {kSetClickMouseStair_2, &Scene::m_segclick_1},
        {kSetClickMouseOpening_1, &Scene::m_segclick_1},
        {kSetClickMouseOpening_2, &Scene::m_segclick_1},
    };
    return tabella;
}

// Holds as long as this is the highest mode and the values run on from 0. A mode numbered after it
// would not be run by eachModeShowsItsCursor.
constexpr int kNumeroModi = kSetClickMouseOpening_2 + 1;

// Tests of the cursor members alone use a bare Scene, while those that ask what the user sees
// build a FinestraPianta and read its viewport. Since cursorSet ties the table's members to their
// drawings, the other tests can compare with the member itself.
class TestToolModes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A row carries only its index into kCursori and is named after the member, so a failure names
    // the cursor at fault.
    void cursorSet_data()
    {
        QTest::addColumn<int>("riga");
        for (int i = 0; i < int(std::size(kCursori)); ++i)
            QTest::newRow(kCursori[i].nome) << i;
    }
    void cursorSet()
    {
        QFETCH(int, riga);
        const RigaCursore& r = kCursori[riga];
        Scene scena;
        const QCursor c = scena.*r.membro;
        QCOMPARE(c.shape(), Qt::BitmapCursor);
        // The scene builds its cursors for the screen it runs on, so the expected point is scaled
        // by the same ratio; the plain table value would fail on a screen with ratio 2.
        QCOMPARE(c.hotSpot(), cursori::puntoCaldo(r.caldo, rapportoSchermo()));
        const QImage immagine = c.bitmap().toImage();
        const QImage maschera = c.mask().toImage();
        QCOMPARE(immagine.size(), QSize(r.lato, r.lato));
        QCOMPARE(maschera.size(), immagine.size());
        // The member holds the drawing of its own row, not a neighbour's.
        QCOMPARE(immagine, cursori::immagine(r.disegno).toImage());
        // Two blank drawings would pass the comparison above, so at least one pixel has to be set.
        QVERIFY(pixelAccesi(immagine) > 0);
        // Image pixels outside the mask show inverted on some systems.
        for (int y = 0; y < r.lato; ++y)
            for (int x = 0; x < r.lato; ++x)
                QVERIFY2(!acceso(immagine, x, y) || acceso(maschera, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // The hot spot lies on the drawing (or right beside a gap at its centre).
        bool caldoVisibile = false;
        // Looks at the 3 by 3 pixels around the unscaled hot spot, because the mask keeps the
        // drawing's own size. For the pen at (8, 23) that is x from 7 to 9 and y from 22 to 24.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                caldoVisibile = caldoVisibile || acceso(maschera, r.caldo.x() + dx, r.caldo.y() + dy);
        QVERIFY(caldoVisibile);
    }

    // Compares each pair once by starting j after i. The casts rely on the drawings being numbered
    // from 0 without gaps.
    void cursorsAreDistinct()
    {
        for (int i = 0; i < cursori::kNumeroCursori; ++i) {
            const QImage a = cursori::immagine(cursori::Cursore(i)).toImage();
            for (int j = i + 1; j < cursori::kNumeroCursori; ++j)
                QVERIFY2(a != cursori::immagine(cursori::Cursore(j)).toImage(), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
        }
        Scene scena;
        // The two click cursors are a system shape with no bitmap of their own, which is why
        // kCursori has no row for them.
        QCOMPARE(scena.m_segclick_1.shape(), Qt::CrossCursor);
        QCOMPARE(scena.m_segclick_2.shape(), Qt::CrossCursor);
    }

    // Fractions are cut, not rounded: 23 * 1.25 = 28.75 gives 28, and (15, 17) at 1.5 is (22.5,
    // 25.5) and gives (22, 25). Rounding to the nearest pixel would put the pen at 29.
    void hotSpotFollowsPixelRatio_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<qreal>("rapporto");
        QTest::addColumn<QPoint>("atteso");
        QTest::newRow("pen, ratio 2") << QPoint(8, 23) << 2.0 << QPoint(16, 46);
        QTest::newRow("pen, ratio 1.25 truncates") << QPoint(8, 23) << 1.25 << QPoint(10, 28);
        QTest::newRow("bucket, ratio 1.5") << QPoint(15, 17) << 1.5 << QPoint(22, 25);
        QTest::newRow("ratio 1") << QPoint(7, 25) << 1.0 << QPoint(7, 25);
    }
    void hotSpotFollowsPixelRatio()
    {
        QFETCH(QPoint, pixel);
        QFETCH(qreal, rapporto);
        QFETCH(QPoint, atteso);
        QCOMPARE(cursori::puntoCaldo(pixel, rapporto), atteso);
    }

    // At ratio 2 the hot spot doubles from (8, 23) to (16, 46) while the bitmap stays at 32
    // pixels, so the two are not in the same scale.
    void cursorOnDoubleRatioScreen()
    {
        QCOMPARE(cursori::cursore(cursori::kPenna, 2).hotSpot(), QPoint(16, 46));
        QCOMPARE(cursori::cursore(cursori::kPenna, 2).bitmap().size(), QSize(32, 32));
    }

    // Every tool in both drawing flags: the cursor it shows while nothing snaps.
    void eachModeShowsItsCursor_data()
    {
        QTest::addColumn<Mode>("modo");
        QTest::addColumn<bool>("disegno");
        // Gives two rows per mode, named by the mode's number, such as "0 drawing" and "0
        // selection".
        for (int m = 0; m < kNumeroModi; ++m) {
            for (bool disegno : {true, false}) {
                const QByteArray nome = QByteArray::number(m) + (disegno ? " drawing" : " selection");
                QTest::newRow(nome.constData()) << Mode(m) << disegno;
            }
        }
    }
    void eachModeShowsItsCursor()
    {
        QFETCH(Mode, modo);
        QFETCH(bool, disegno);
        FinestraPianta win;
        Scene* s = win.scena();
        // Set before the cursor is asked for, because tools without a cursor of their own choose
        // between pen and selection by this flag.
        win.modoDisegno = disegno;
        s->setMode(modo);
        // Asks for the cursor of the mode the scene has stored, not of modo, so a setMode that
        // failed to store it would show up here too.
        s->impostaCursore(s->cursoreModo(s->sceneMode));
        // A null result means the tool has no entry of its own, and the drawing flag then decides
        // between m_PennaCur and m_SelCur.
        QCursor Scene::*atteso = cursoriPropri().value(modo, nullptr);
        if (!atteso)
            atteso = disegno ? &Scene::m_PennaCur : &Scene::m_SelCur;
        QCOMPARE(win.vista->viewport()->cursor(), s->*atteso);
    }

    // The rows fix an order of precedence: a tool's own cursor comes first, then the lasso, then
    // pen or selection. Two-click insertion changes circle and arc but leaves the line with the
    // pen.
    void modeCursorOptions_data()
    {
        QTest::addColumn<Mode>("modo");
        QTest::addColumn<bool>("dueClick");
        QTest::addColumn<bool>("lazo");
        QTest::addColumn<bool>("disegno");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("circle, two clicks") << kDrawCircle << true << false << true << "m_segclick_1";
        QTest::newRow("arc, two clicks") << kDrawArc << true << false << false << "m_segclick_1";
        QTest::newRow("line ignores two clicks") << kDrawLine << true << false << true << "m_PennaCur";
        QTest::newRow("lasso armed, drawing") << kDrawPolygon << false << true << true << "m_lasso";
        QTest::newRow("lasso armed, selection") << kSelectObject << false << true << false << "m_lasso";
        QTest::newRow("own cursor wins over lasso") << kMakeHole << false << true << true << "m_Foratura";
    }
    void modeCursorOptions()
    {
        QFETCH(Mode, modo);
        QFETCH(bool, dueClick);
        QFETCH(bool, lazo);
        QFETCH(bool, disegno);
        QFETCH(QString, atteso);
        FinestraPianta win;
        win.m_insert2Click = dueClick;
        win.m_selezioneInclusi = lazo;
        win.modoDisegno = disegno;
        // Stays null for a name that is not in kCursori, and the test then expects m_segclick_1.
        // The name in a new row must therefore match the table exactly, or it is taken for that
        // cursor.
        const RigaCursore* riga = nullptr;
        for (const RigaCursore& r : kCursori)
            riga = atteso == QLatin1String(r.nome) ? &r : riga;
        const QCursor previsto = riga ? win.scena()->*riga->membro : win.scena()->m_segclick_1;
        // cursoreModo takes the mode as an argument, so the scene need not be switched to it
        // first.
        QCOMPARE(win.scena()->cursoreModo(modo), previsto);
        // The lasso can be armed by either of two flags. Clearing the first before setting the
        // second shows that the second is enough alone; in rows without a lasso both are off.
        win.m_selezioneInclusi = false;
        win.m_selezioneIntersecati = lazo;
        QCOMPARE(win.scena()->cursoreModo(modo), previsto);
    }

    // Only a switch to kMisure_1 leaves measuring on. Going to kMisure_2 ends it, and so does
    // choosing again the tool already in use.
    void setModeEndsMeasuring_data()
    {
        QTest::addColumn<Mode>("prima");
        QTest::addColumn<Mode>("modo");
        QTest::addColumn<bool>("misuraAttiva");
        QTest::newRow("measuring stays") << kDrawLine << kMisure_1 << true;
        QTest::newRow("another tool") << kMisure_1 << kDrawWall << false;
        QTest::newRow("second measuring step") << kMisure_1 << kMisure_2 << false;
        QTest::newRow("the same tool again") << kDrawWall << kDrawWall << false;
    }
    void setModeEndsMeasuring()
    {
        QFETCH(Mode, prima);
        QFETCH(Mode, modo);
        QFETCH(bool, misuraAttiva);
        FinestraPianta win;
        Scene* s = win.scena();
        // The form may already hold the measuring action: use it, so the scene finds this one.
        QAction* misura = azioniFinestra::azione(&win, QStringLiteral("actionStrumento_misura"));
        if (!misura) {
            // The window is the parent and deletes the action, and the object name is what the
            // lookup by name goes by.
            misura = new QAction(&win);
            misura->setObjectName(QStringLiteral("actionStrumento_misura"));
        }
        // Only a checkable action can be checked; without this the row that expects measuring to
        // stay on would fail.
        misura->setCheckable(true);
        misura->setChecked(true);
        s->m_label_Measure = new TextWithBackground;
        // addItem hands the label to the scene, so the test does not delete it.
        s->addItem(s->m_label_Measure);
        // Both modes are written directly, so the setMode under test is the first switch to touch
        // the action and the label.
        s->sceneMode = prima;
        // No row uses kDrawStair, so a setMode that stored the old or new mode in previousMode
        // would be caught below.
        s->previousMode = kDrawStair;
        s->setMode(modo);
        QCOMPARE(s->sceneMode, modo);
        QCOMPARE(s->previousMode, kDrawStair);
        QCOMPARE(misura->isChecked(), misuraAttiva);
        QCOMPARE(s->m_label_Measure->isVisible(), misuraAttiva);
    }

    // A bare scene has no window, measuring action or label. Switching tool must work all the
    // same, and must not create a label on the way.
    void setModeWithoutMeasuringTool()
    {
        Scene scena;
        scena.setMode(kDrawMesh);
        QCOMPARE(scena.sceneMode, kDrawMesh);
        QVERIFY(!scena.label_Measure());
    }

    void drawingFlagSwitchesCursorAndDrag_data()
    {
        QTest::addColumn<bool>("disegno");
        QTest::addColumn<QGraphicsView::DragMode>("trascina");
        QTest::addColumn<bool>("inserimentoDopo");
        QTest::newRow("drawing keeps the insertion") << true << QGraphicsView::NoDrag << true;
        QTest::newRow("selection ends the insertion") << false << QGraphicsView::RubberBandDrag << false;
    }
    void drawingFlagSwitchesCursorAndDrag()
    {
        QFETCH(bool, disegno);
        QFETCH(QGraphicsView::DragMode, trascina);
        QFETCH(bool, inserimentoDopo);
        FinestraPianta win;
        Scene* s = win.scena();
        // Starts from the drag mode opposite to the expected one, so the check cannot pass unless
        // setModoDisegno changes it.
        win.vista->setDragMode(disegno ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
        // Set in both rows, since what differs is whether the switch clears it: going to selection
        // does, going to drawing does not.
        s->m_faseInserimento = true;
        s->setModoDisegno(disegno);
        QCOMPARE(win.vista->dragMode(), trascina);
        QCOMPARE(s->m_faseInserimento, inserimentoDopo);
        QCOMPARE(win.vista->viewport()->cursor(), disegno ? s->m_PennaCur : s->m_SelCur);
        // The default cursor follows the window's flag, not the scene's last switch.
        win.modoDisegno = !disegno;
        s->setDefaultCursor();
        QCOMPARE(win.vista->viewport()->cursor(), disegno ? s->m_SelCur : s->m_PennaCur);
    }

    // The scene leaves a cursor the view already shows, and sets its own again over one
    // the view put there itself (an item's) or took away.
    void toolCursorReplacesTheViewsOwn()
    {
        FinestraPianta win;
        Scene* s = win.scena();
        QWidget* vista = win.vista->viewport();
        // Three things that can happen between two equal requests: nothing, another cursor set on
        // the viewport, or the cursor taken away.
        const std::function<void()> cambi[] = {
            [] {},
            [vista] { vista->setCursor(Qt::OpenHandCursor); },
            [vista] { vista->unsetCursor(); },
        };
        for (const auto& cambia : cambi) {
            s->setPenCursor();
            cambia();
            // Repeats the request made before the change. A scene that only remembered its last
            // cursor would see nothing to do here and leave the open hand in place.
            s->setPenCursor();
            QCOMPARE(vista->cursor(), s->m_PennaCur);
            // Then a different cursor, to show that an ordinary switch still works after each kind
            // of change.
            s->setSelectionCursor();
            QCOMPARE(vista->cursor(), s->m_SelCur);
        }
    }

    void holeToolKeepsWhatItMayPierce()
    {
        FinestraPianta win;
        Scene* s = win.scena();
        // Two polygons show that elements of the same type are both kept. The segment and the wall
        // are selected as well but must be left out, so four of the six remain.
        const int tipi[] = {TYPE_POLYGON, TYPE_POLYGON, TYPE_SEGMENTI, TYPE_RECT, TYPE_CIRCLE, TYPE_WALL};
        QList<CTipiElementi*> attesi;
        for (int tipo : tipi) {
            auto* e = new ElementoProva(tipoItem(tipo));
            e->setRect(0, 0, 10, 10);
            e->setFlag(QGraphicsItem::ItemIsSelectable);
            s->addItem(e);
            e->setSelected(true);
            if (tipo == TYPE_POLYGON || tipo == TYPE_RECT || tipo == TYPE_CIRCLE)
                attesi.append(e);
        }
        auto* nonSelezionato = new ElementoProva(tipoItem(TYPE_POLYGON));
        s->addItem(nonSelezionato);
        // Plays a leftover from an earlier use of the tool. It is of a type that may be pierced
        // but is not selected, so it must go when setForatura fills the list again.
        s->m_foro_currentSelection.append(nonSelezionato);
        s->setForatura();
        // The expected elements are all different objects, so equal size together with the
        // contains checks below means the same set, whatever its order. An extra entry, such as
        // the leftover, would break the size.
        QCOMPARE(s->m_foro_currentSelection.size(), attesi.size());
        for (CTipiElementi* e : attesi)
            QVERIFY(s->m_foro_currentSelection.contains(e));
        QCOMPARE(win.vista->viewport()->cursor(), s->m_Foratura);
    }

    // The row number is also the index into setters in the test below, so the two lists must keep
    // the same order and length: row 2 pairs m_clickRot with setRotateCursor.
    void cursorSettersPutTheirCursor_data()
    {
        QTest::addColumn<int>("setter");
        QTest::addColumn<QString>("membro");
        const char* const nomi[] = {"m_PennaCur", "m_SelCur", "m_clickRot", "m_clickDeforma", "m_clickRibalta",
                                    "m_rototrasla_1", "m_stretch", "m_Trim", "m_secchiello"};
        for (int i = 0; i < int(std::size(nomi)); ++i)
            QTest::newRow(nomi[i]) << i << QString::fromLatin1(nomi[i]);
    }
    void cursorSettersPutTheirCursor()
    {
        QFETCH(int, setter);
        QFETCH(QString, membro);
        using Setter = void (Scene::*)();
        // Pointers to member functions let one test body call them all. Each must take no
        // arguments and return nothing to fit the Setter type.
        const Setter setters[] = {&Scene::setPenCursor, &Scene::setSelectionCursor, &Scene::setRotateCursor,
                                  &Scene::setDeformaCursor, &Scene::setInvertiCursor, &Scene::setRototrasla_1Cursor,
                                  &Scene::setStretchCursor, &Scene::setTrimCursor, &Scene::setSecchielloCursor};
        FinestraPianta win;
        Scene* s = win.scena();
        (s->*setters[setter])();
        const RigaCursore* riga = nullptr;
        for (const RigaCursore& r : kCursori)
            riga = membro == QLatin1String(r.nome) ? &r : riga;
        // A name missing from kCursori stops the test here, before the null pointer is used in the
        // comparison.
        QVERIFY(riga);
        QCOMPARE(win.vista->viewport()->cursor(), s->*riga->membro);
    }
};

TAVEM_TEST(TestToolModes)

} // namespace
} // namespace tst_toolmodes

#include "tst_toolmodes.moc"
