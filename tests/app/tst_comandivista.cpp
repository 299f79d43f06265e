// The View menu's and the main toolbar's commands as the user chooses them: fit all and
// the zoom steps, the zoom window, the 3D dock shown and closed, the display switches,
// the trim of active elements with a wrong selection, and the Parametri entries that
// choose a palette kind and its variant.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "view3d/dockwidget3dwin.h"
#include "view3d/ogre3dwin.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

namespace tst_comandivista {
namespace {

constexpr int kAttesaClicMs = 1000;
const QSize kDimensioneFinestra(1400, 900);

class PrompterVista : public Prompter
{
public:
    void alert(const QString& message) override { avvisi << message; }
    bool question(const QString& text, const QString&) override
    {
        avvisi << text;
        return true;
    }
    QStringList avvisi;
};

// The main window as the program starts it, on screen at a fixed size, with every box
// it shows noted.
class Finestra
{
public:
    Finestra()
    {
        Prompter::install(&prompter);
        win = std::make_unique<MainWindow>();
        win->resize(kDimensioneFinestra);
        win->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.get()));
        prompter.avvisi.clear();
    }
    ~Finestra()
    {
        win->setWindowModified(false);
        win.reset();
        Prompter::install(nullptr);
    }

    MainWindow& w() { return *win; }
    GraphicsView* vista() { return win->m_view; }
    Scene* scena() { return win->getScene(); }
    CTipoLucRec* piano(int i) { return win->mainHdl.at(i); }

    CTipoSegRec* segmento(const QLineF& linea, int numeroPiano = 0)
    {
        auto* s = new CTipoSegRec(linea, piano(numeroPiano), win.get());
        s->setSelectableMovable();
        return s;
    }

    // The part of the drawing the viewport shows.
    QRectF inVista() { return vista()->mapToScene(vista()->viewport()->rect()).boundingRect(); }

    PrompterVista prompter;
    std::unique_ptr<MainWindow> win;
};

// `interno` lies inside `esterno` up to `tolleranza` on each side.
bool dentro(const QRectF& interno, const QRectF& esterno, qreal tolleranza)
{
    return esterno.adjusted(-tolleranza, -tolleranza, tolleranza, tolleranza).contains(interno);
}

// The drawing `disegno` fills the view: it is inside and spans the view across one
// direction, within a few pixels of the view's own margin.
bool riempieLaVista(Finestra& f, const QRectF& disegno)
{
    const QRectF visibile = f.inVista();
    const qreal pixel = 1 / f.vista()->transform().m11();
    const qreal margine = 8 * pixel;
    return dentro(disegno, visibile, pixel)
           && (visibile.width() - disegno.width() < margine || visibile.height() - disegno.height() < margine);
}

class TestComandiVista : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // ---- fit all and the zoom steps ----------------------------------------------------

    void fitAllOnAnEmptyDrawingShowsTheWorkingArea()
    {
        Finestra f;
        const QRectF lavoro = f.w().gPOG.areaLavoro;
        QVERIFY(lavoro.width() > 0 && lavoro.height() > 0);
        for (const CTipoLucRec* piano : std::as_const(f.w().mainHdl))
            QVERIFY2(piano->childItems().isEmpty(), "the start leaves the floors empty");
        // Far from the working area first.
        f.vista()->scale(40, 40);
        f.vista()->centerOn(lavoro.bottomRight() * 3);
        f.w().ui->actionFitAll->trigger();
        QVERIFY(f.prompter.avvisi.isEmpty());
        QCOMPARE(f.scena()->sceneRect(), lavoro);
        QCOMPARE(f.vista()->sceneRect(), GraphicsView::areaScorrimento(lavoro));
        QVERIFY(riempieLaVista(f, lavoro));
        // The scale label follows the new zoom.
        QCOMPARE(f.vista()->scala(), f.vista()->transform().m11());
    }

    void fitAll_data()
    {
        // Segments that count, segments on a hidden floor and hidden segments, which must not.
        QTest::addColumn<QList<QLineF>>("visibili");
        QTest::addColumn<QList<QLineF>>("suPianoNascosto");
        QTest::addColumn<QList<QLineF>>("nascosti");
        QTest::addColumn<bool>("oltreAreaLavoro");
        const QLineF a(200, 300, 900, 300);
        const QLineF b(400, 100, 400, 700);
        const QLineF lontano(90000, 90000, 95000, 91000);
        const QList<QLineF> nessuno;
        QTest::newRow("inside the working area") << QList<QLineF>{a, b} << nessuno << nessuno << false;
        QTest::newRow("beyond the working area") << QList<QLineF>{a, lontano} << nessuno << nessuno << true;
        QTest::newRow("on a hidden floor") << QList<QLineF>{a, b} << QList<QLineF>{lontano} << nessuno << false;
        QTest::newRow("hidden element") << QList<QLineF>{a, b} << nessuno
                                        << QList<QLineF>{lontano, QLineF(-5000, 0, -4000, 0)} << false;
    }

    // The view fits the visible elements of the visible floors; the scrollable area is
    // the working area and those elements, 10 % beyond on every side.
    void fitAll()
    {
        QFETCH(QList<QLineF>, visibili);
        QFETCH(QList<QLineF>, suPianoNascosto);
        QFETCH(QList<QLineF>, nascosti);
        QFETCH(bool, oltreAreaLavoro);
        Finestra f;
        const QRectF lavoro = f.w().gPOG.areaLavoro;
        QRectF visibile;
        for (const QLineF& l : std::as_const(visibili))
            visibile |= f.segmento(l)->sceneBoundingRect();
        for (const QLineF& l : std::as_const(suPianoNascosto))
            f.segmento(l, 1);
        f.piano(1)->setVisible(false);
        for (const QLineF& l : std::as_const(nascosti))
            f.segmento(l)->setVisible(false);

        f.w().ui->actionFitAll->trigger();
        const QRectF limiti = lavoro | visibile;
        QCOMPARE(limiti != lavoro, oltreAreaLavoro);
        QCOMPARE(f.scena()->sceneRect(), limiti);
        QCOMPARE(f.vista()->sceneRect(), GraphicsView::areaScorrimento(limiti));
        QVERIFY(riempieLaVista(f, visibile));
    }

    // The toolbar's steps are exact inverses, and fit all's other name does fit all.
    void zoomInThenOutRestoresTheScale()
    {
        Finestra f;
        f.w().ui->actionScala_Auromatica->trigger();
        const QTransform prima = f.vista()->transform();
        QCOMPARE(f.vista()->sceneRect(), GraphicsView::areaScorrimento(f.w().gPOG.areaLavoro));
        f.w().ui->actionZoomPiu->trigger();
        QCOMPARE(f.vista()->scala(), 2 * prima.m11());
        f.w().ui->actionZoomPiu->trigger();
        f.w().ui->actionZoomMeno->trigger();
        f.w().ui->actionZoomMeno->trigger();
        QCOMPARE(f.vista()->transform(), prima);
        QCOMPARE(f.vista()->scala(), prima.m11());
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    void zoomWindowTwiceKeepsTheFirstRememberedTool()
    {
        Finestra f;
        f.w().ui->toolButton_Linea->click();
        QCOMPARE(f.scena()->sceneMode, kDrawLine);
        f.w().ui->actionSeleziona->trigger();
        f.w().ui->actionSeleziona->trigger();
        QCOMPARE(f.scena()->sceneMode, kZoomWindow);
        QCOMPARE(f.scena()->previousMode, kDrawLine);
    }

    void centraQuiCentresOnThePointer()
    {
        Finestra f;
        f.w().ui->actionZoomPiu->trigger();
        const QPointF puntatore(1234, -567);
        f.scena()->setCurrentPos(puntatore);
        f.w().ui->actionCentra_qui->trigger();
        const QPointF centro = f.inVista().center();
        const qreal pixel = 1 / f.vista()->transform().m11();
        QVERIFY(QLineF(centro, puntatore).length() < 2 * pixel);
    }

    // ---- the 3D dock --------------------------------------------------------------------

    // Closed from its title bar the dock hides and the command unchecks; the command
    // shows it again with the camera page and the empty palette page.
    void dockClosedAndShownAgain()
    {
        Finestra f;
        MainWindow& w = f.w();
        QDockWidget* dock = w.ui->dockWidget_Window3D;
        QAction* comando = w.ui->actionVista_tridimensionale;
        QVERIFY(dock->isVisible());
        QVERIFY(comando->isChecked());
        w.ui->toolButton_Linea->click();
        const int pagina = w.ui->stackedWidget->currentIndex();
        QVERIFY(pagina != kCameraoPanel);

        QVERIFY(!dock->close());
        QVERIFY(!dock->isVisible());
        QVERIFY(!comando->isChecked());
        // Hiding leaves the properties panel as it was.
        QCOMPARE(w.ui->stackedWidget->currentIndex(), pagina);

        w.aggiornaSubito3D = false;
        comando->trigger();
        QVERIFY(dock->isVisible());
        QVERIFY(comando->isChecked());
        QCOMPARE(w.ui->stackedWidget->currentIndex(), kCameraoPanel);
        QCOMPARE(w.currentPanel, kCameraoPanel);
        QCOMPARE(w.ui->stackedWidget_Palette_1->currentIndex(), 1);
        QVERIFY(w.aggiornaSubito3D);

        // From the menu, unchecking hides it the same way.
        comando->trigger();
        QVERIFY(!dock->isVisible());
        QVERIFY(!comando->isChecked());
        QCOMPARE(w.ui->stackedWidget->currentIndex(), kCameraoPanel);
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // ---- display switches -------------------------------------------------------------

    void displaySwitches()
    {
        Finestra f;
        MainWindow& w = f.w();
        QVERIFY(w.ui->actionmostraAssi->isChecked());
        w.ui->actionmostraAssi->trigger();
        QVERIFY(!w.gPOG.origVisibile);
        w.ui->actionmostraAssi->trigger();
        QVERIFY(w.gPOG.origVisibile);

        w.ui->actionSetMinimumRendedSize_1->trigger();
        QCOMPARE(f.scena()->minimumRenderSize(), 1.0);

        w.ui->actionPiccola->trigger();
        QCOMPARE(w.geometry(), QRect(0, 0, 1000, 800));

        // Without a 3D view the bounding-box switch has nothing to show.
        QVERIFY(!m_ogreApp);
        w.ui->actionShow_Pgre3D_boxes->trigger();
        QVERIFY(f.prompter.avvisi.isEmpty());

        // Asked first, since it cannot be undone.
        w.ui->actionOgre3D->trigger();
        QCOMPARE(f.prompter.avvisi, (QStringList{QStringLiteral("L'operazione non è annullabile. Proseguo?"),
                                                 QStringLiteral("Totali terminatori cancellati:0")}));
    }

    // ---- trim of active elements --------------------------------------------------------

    void trimWithAWrongSelection_data()
    {
        QTest::addColumn<int>("segmenti");
        QTest::addColumn<bool>("conRettangolo");
        QTest::addColumn<QString>("avviso");
        const QString unSolo = QStringLiteral(
            "Attenzione! devi selezionare un solo segmento oppure niente e tracciare il segmento di taglio");
        const QString nonSegmento = QStringLiteral("Attenzione! L'elemento selezionato non è un segmento!");
        QTest::newRow("two segments") << 2 << false << unSolo;
        QTest::newRow("a segment and a rectangle") << 1 << true << unSolo;
        QTest::newRow("a rectangle") << 0 << true << nonSegmento;
    }

    // The message, and nothing cut, moved or recorded.
    void trimWithAWrongSelection()
    {
        QFETCH(int, segmenti);
        QFETCH(bool, conRettangolo);
        QFETCH(QString, avviso);
        Finestra f;
        MainWindow& w = f.w();
        // A segment crossing the others, which a cut along any of them would split.
        f.segmento(QLineF(-100, 50, 400, 50));
        for (int i = 0; i < segmenti; ++i)
            f.segmento(QLineF(100 * i, 0, 100 * i, 100))->selectItem();
        if (conRettangolo) {
            auto* r = new CTipoRetRec(QRectF(250, 0, 100, 100), f.piano(0));
            r->setMyDocument(&w);
            r->setSelectableMovable();
            r->selectItem();
        }
        const QList<QGraphicsItem*> prima = f.piano(0)->childItems();
        QList<QRectF> riquadri;
        for (QGraphicsItem* item : prima)
            riquadri << item->sceneBoundingRect();
        const Mode modo = f.scena()->sceneMode;

        w.ui->actionElementi_attivi->trigger();
        QCOMPARE(f.prompter.avvisi, QStringList{avviso});
        QCOMPARE(w.undoStack->count(), 0);
        QCOMPARE(f.piano(0)->childItems(), prima);
        for (int i = 0; i < prima.size(); ++i)
            QCOMPARE(prima.at(i)->sceneBoundingRect(), riquadri.at(i));
        QCOMPARE(f.scena()->sceneMode, modo);
    }

    // ---- the Parametri entries of the palette --------------------------------------------

    void paletteShortcut_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<int>("strumento");
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("voce");
        QTest::newRow("slabs") << "actionSolai" << int(kDrawPolygon) << "toolButton_Poligoni" << "comboBox_Poligono" << 1;
        QTest::newRow("roofs") << "actionTetti" << int(kDrawPolygon) << "toolButton_Poligoni" << "comboBox_Poligono" << 2;
        QTest::newRow("polylines") << "actionSpezzate" << int(kDrawPolygon) << "toolButton_Poligoni"
                                   << "comboBox_Poligono" << 0;
        QTest::newRow("doors") << "actionPorte" << int(kDrawOpening) << "toolButton_Aperture" << "comboBox_porta_fin" << 0;
        QTest::newRow("windows") << "actionFinestre" << int(kDrawOpening) << "toolButton_Aperture"
                                 << "comboBox_porta_fin" << 1;
        QTest::newRow("circles") << "actionCerrchi" << int(kDrawCircle) << "toolButton_Cerchi" << "comboBox" << 0;
        QTest::newRow("rectangles") << "actionRettangoli" << int(kDrawRect) << "toolButton_Rettangolo"
                                    << "comboBoxRettangolo" << 0;
    }

    // The entry clicks the kind's button and leaves its combo on the variant; the default
    // element takes the variant, so that the page shows it again when filled anew.
    void paletteShortcut()
    {
        QFETCH(QString, azione);
        QFETCH(int, strumento);
        QFETCH(QString, pulsante);
        QFETCH(QString, combo);
        QFETCH(int, voce);
        Finestra f;
        MainWindow& w = f.w();
        // The defaults start on another variant than the one chosen.
        w.m_defaultPolygon->setTipo3D(voce == 1 ? tetto : solaio);
        w.m_defaultOpening->setPortaSI(voce != 0);
        w.m_defaultCircle->setTipo3D(cilindro);
        w.m_defaultRect->setTipo3D(prisma);
        w.ui->toolButton_Linea->click();
        auto* tipo = w.findChild<QComboBox*>(combo);
        auto* bottone = w.findChild<QToolButton*>(pulsante);
        QVERIFY(tipo && bottone);

        w.findChild<QAction*>(azione)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(int(f.scena()->sceneMode), strumento, kAttesaClicMs);
        QTRY_COMPARE_WITH_TIMEOUT(tipo->currentIndex(), voce, kAttesaClicMs);
        QVERIFY(bottone->isChecked());
        QVERIFY(f.prompter.avvisi.isEmpty());

        // Filled anew from the default element, the page keeps the variant.
        bottone->click();
        QCOMPARE(tipo->currentIndex(), voce);
    }

    // The bucket entry sets the tool by the preference and empties the selection.
    void bucketEntryFollowsThePreference_data()
    {
        QTest::addColumn<int>("preferenza");
        QTest::addColumn<int>("strumento");
        QTest::newRow("click") << 0 << int(kSecchielloClick);
        QTest::newRow("rectangle") << 1 << int(kSecchielloRettangolo);
        QTest::newRow("both") << 2 << int(kSecchielloEntrambi);
    }
    void bucketEntryFollowsThePreference()
    {
        QFETCH(int, preferenza);
        QFETCH(int, strumento);
        Finestra f;
        f.w().gPOF.modoSecchiello = preferenza;
        f.segmento(QLineF(0, 0, 100, 0))->selectItem();
        f.w().ui->actionEsegui_Secchiello->trigger();
        QCOMPARE(int(f.scena()->sceneMode), strumento);
        QVERIFY(f.scena()->selectedItems().isEmpty());
    }
};

TAVEM_TEST(TestComandiVista)

} // namespace
} // namespace tst_comandivista

#include "tst_comandivista.moc"
