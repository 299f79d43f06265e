// The tool and view commands of the menus in the real main window: the drafting angle
// taken from the selection, the hole tool, the measure tool, the Parametri menu's
// solids, the standard layout, the floor chooser, centring the 3D view without one, and
// the hidden-line part of the 3D dock.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"
#include "view3d/dockwidget3dwin.h"
#include "view3d/ogre3dwin.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsView>
#include <QLayout>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QSignalMapper>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtMath>

namespace tst_comandistrumenti {
namespace {

// Keeps every box the window shows.
using tavemtest::PrompterProva;

constexpr qreal kLunghezza = 400;

// The window as the program starts it, with elements made on its current floor and
// selected as a click on the plan selects them.
class Finestra
{
public:
    Finestra()
    {
        w.getScene()->clearSelection();
        prompter.avvisi.clear();
    }
    ~Finestra() { w.setWindowModified(false); }

    Scene* scena() const { return w.getScene(); }

    CTipoMurRec* muro(qreal gradi)
    {
        auto* m = new CTipoMurRec(w.currentLayer(), &w);
        m->setPosNoSignal(QPointF(0, 0));
        // Scene y grows downwards: a wall rising to the right has a negative dy.
        m->setLine(QLineF(QPointF(0, 0), QLineF::fromPolar(kLunghezza, gradi).p2()));
        m->setSpessP(15, 15);
        m->refreshSelectionPolygon(-1);
        m->setAltezze(270, 270);
        m->setSelectableMovable();
        return m;
    }

    CTipoSegRec* segmento(qreal gradi)
    {
        auto* s = new CTipoSegRec(QLineF(QPointF(0, 0), QLineF::fromPolar(kLunghezza, gradi).p2()), w.currentLayer(), &w);
        s->setSelectableMovable();
        return s;
    }

    CTipoEllisseRec* cerchio()
    {
        auto* c = new CTipoEllisseRec(QRectF(-50, -50, 100, 100), w.currentLayer());
        c->setMyDocument(&w);
        c->setSelectableMovable();
        return c;
    }

    CTipoSolSpezRec* solaio()
    {
        auto* s = new CTipoSolSpezRec(QPolygonF({{0, 0}, {300, 0}, {300, 300}, {0, 300}}), w.currentLayer());
        s->setMyDocument(&w);
        s->setSelectableMovable();
        return s;
    }

    void seleziona(const QList<QGraphicsItem*>& items)
    {
        scena()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
        w.verificaSelezione(true);
        w.m_list_currentSelection = scena()->listSelectedItem(true);
    }

    PrompterProva prompter;
    MainWindow w;
};

class TestComandiStrumenti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A segment or a wall gives its angle as the user sees it on the plan; any other
    // kind only switches the fixed-angle tool on; nothing selected, nothing changes.
    void acquireAngle_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<qreal>("gradi");
        QTest::addColumn<bool>("presoAngolo");
        QTest::newRow("wall at 30") << "muro" << 30.0 << true;
        QTest::newRow("segment at 135") << "segmento" << 135.0 << true;
        QTest::newRow("circle") << "cerchio" << 0.0 << false;
    }
    void acquireAngle()
    {
        QFETCH(QString, tipo);
        QFETCH(qreal, gradi);
        QFETCH(bool, presoAngolo);
        Finestra f;
        QGraphicsItem* item = tipo == QLatin1String("muro")       ? static_cast<QGraphicsItem*>(f.muro(gradi))
                              : tipo == QLatin1String("segmento") ? static_cast<QGraphicsItem*>(f.segmento(gradi))
                                                                  : static_cast<QGraphicsItem*>(f.cerchio());
        MainWindow& w = f.w;
        w.gPOF.angoloTecnigrafoUtente = 12;
        w.angoloAttuale = 2;
        w.modoOperativo = modoSegOrtog;
        w.ui->toolButton_segmento_0_90->setChecked(true);
        QVERIFY(!w.ui->toolButton_segmento_angolo_fisso->isChecked());

        f.seleziona({});
        w.ui->actionAcquisisci_angolo->trigger();
        QVERIFY2(!w.ui->toolButton_segmento_angolo_fisso->isChecked(), "nothing selected: nothing changes");

        f.seleziona({item});
        w.ui->actionAcquisisci_angolo->trigger();
        QVERIFY(w.ui->toolButton_segmento_angolo_fisso->isChecked());
        QCOMPARE(w.gPOF.angoloTecnigrafoUtente, presoAngolo ? gradi : 12.0);
        QCOMPARE(w.angoloAttuale, presoAngolo ? -1 : 2);
        QCOMPARE(w.modoOperativo, presoAngolo ? modoSegObliquo : modoSegOrtog);
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // A mixed selection may hold a slab: the tool starts; a wall alone cannot be
    // pierced and the user is told what to select.
    void holeTool()
    {
        Finestra f;
        Scene* s = f.scena();
        CTipoMurRec* muro = f.muro(0);
        CTipoSolSpezRec* solaio = f.solaio();
        s->setMode(kDrawWall);

        f.seleziona({muro});
        f.w.ui->actionFori->trigger();
        QCOMPARE(f.prompter.avvisi,
                 QStringList{QStringLiteral("Non vi sono elementi selezionati per la foratura. Seleziona almeno un "
                                            "solaio, un tetto, un poligono, un cerchio o un rettangolo")});
        QCOMPARE(s->sceneMode, kDrawWall);

        f.prompter.avvisi.clear();
        f.seleziona({muro, solaio});
        f.w.m_statoSelezione = kNessuna; // the command classifies the selection itself
        f.w.ui->actionFori->trigger();
        QVERIFY(f.prompter.avvisi.isEmpty());
        QCOMPARE(f.w.m_statoSelezione, kMista);
        QCOMPARE(s->sceneMode, kMakeHole);
        QCOMPARE(s->previousMode, kDrawWall);
        QCOMPARE(f.w.m_view->toolTip(), QStringLiteral("Clicca su immagine o bordo poligono"));
    }

    // Off again, the measure gives back the tool in use before it, even after a first
    // measuring click moved it to its second step.
    void measureToolReturnsToThePreviousTool()
    {
        Finestra f;
        Scene* s = f.scena();
        QAction* misura = f.w.ui->actionStrumento_misura;
        f.w.ui->toolButton_Muri->click();
        QCOMPARE(s->sceneMode, kDrawWall);

        misura->trigger();
        QVERIFY(misura->isChecked());
        QCOMPARE(s->sceneMode, kMisure_1);
        QVERIFY(f.w.modoDisegno);
        QVERIFY(s->label_Measure());
        QVERIFY(s->label_Measure()->isVisible());
        // The drawing area shows the measuring cursor.
        QCOMPARE(f.w.m_view->viewport()->cursor().pixmap().toImage(), s->distanza_1().pixmap().toImage());
        s->sceneMode = kMisure_2;

        misura->trigger();
        QVERIFY(!misura->isChecked());
        QCOMPARE(s->sceneMode, kDrawWall);
        QVERIFY(!s->label_Measure()->isVisible());
        QCOMPARE(f.w.modoDisegno, f.w.ui->toolButton_Disegna->isChecked());
    }

    // Each solid of the Parametri menu takes its kind's tool and shows the solid on
    // its page.
    void solidsOfTheParametriMenu_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("voce");
        QTest::newRow("cylinder") << "actionCilindro" << int(kDrawCircle) << "comboBox" << 1;
        QTest::newRow("cone") << "actionCono" << int(kDrawCircle) << "comboBox" << 2;
        QTest::newRow("box") << "actionParallelepipedo" << int(kDrawRect) << "comboBoxRettangolo" << 1;
        QTest::newRow("pyramid") << "actionPiramide" << int(kDrawRect) << "comboBoxRettangolo" << 2;
    }
    void solidsOfTheParametriMenu()
    {
        QFETCH(QString, azione);
        QFETCH(int, modo);
        QFETCH(QString, combo);
        QFETCH(int, voce);
        Finestra f;
        f.w.ui->toolButton_Linea->click();
        f.w.findChild<QAction*>(azione)->trigger();
        // The kind's button is clicked with its animation.
        QTRY_COMPARE(int(f.scena()->sceneMode), modo);
        const auto* tipo = f.w.findChild<QComboBox*>(combo);
        QCOMPARE(tipo->currentIndex(), voce);
        QVERIFY(f.w.ui->stackedWidget->currentWidget()->isAncestorOf(tipo));
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // On a 1080-pixel screen with 1040 available the window is 1000 high, at the top
    // left, as wide as the available area; the docks and the tool bar come back in.
    void standardLayout()
    {
        Finestra f;
        MainWindow& w = f.w;
        w.show();
        w.ui->dockWidget->setFloating(true);
        w.ui->dockWidget_Window3D->setFloating(true);
        // A tool bar dragged off the window is a window of its own.
        w.ui->mainToolBar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        w.ui->mainToolBar->show();
        QVERIFY(w.ui->mainToolBar->isFloating());
        w.move(50, 60);
        w.resize(700, 500);

        w.posizioneStandard(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
        QCOMPARE(w.size(), QSize(1920, 1000));
        QCOMPARE(w.pos(), QPoint(0, 0));
        QVERIFY(!w.ui->dockWidget->isFloating());
        QVERIFY(!w.ui->dockWidget_Window3D->isFloating());
        QVERIFY(!w.ui->mainToolBar->isFloating());
        QCOMPARE(w.toolBarArea(w.ui->mainToolBar), Qt::TopToolBarArea);
        QVERIFY(w.ui->mainToolBar->isVisible());

        // The menu entry measures the primary screen; the window keeps its minimum size.
        const QScreen* schermo = QGuiApplication::primaryScreen();
        w.ui->actionPosizione_standard->trigger();
        const QSize atteso(schermo->availableGeometry().width(),
                           2 * schermo->availableGeometry().height() - schermo->geometry().height());
        QCOMPARE(w.size(), atteso.expandedTo(w.minimumSize()));
    }

    // The floor chooser checks the current floor and marks the floors on a print
    // sheet; its menu goes when it closes, click after click.
    void floorChooserLeavesNothingBehind()
    {
        Finestra f;
        MainWindow& w = f.w;
        QVERIFY(w.mainHdl.size() >= 3);
        w.chooseLayer(1);
        auto* foglio = new TipoLayout(&w);
        auto* posto = new TipoLayoutPiano(foglio);
        posto->piano = w.mainHdl.at(2);
        foglio->layoutPiano.append(posto);
        w.layoutList.append(foglio);
        const auto immagine = [](const QIcon& icona) { return icona.pixmap(16, 16).toImage(); };
        const QImage stampa = immagine(QIcon(QStringLiteral(":/icone/stampa.png")));
        QVERIFY(!stampa.isNull());

        const int menuPrima = w.ui->toolButton_pnAtt->findChildren<QMenu*>().size();
        const int figliPrima = w.ui->toolButton_pnAtt->children().size();
        for (int scelta : {3, 0}) {
            QList<bool> spunte;
            QList<bool> suFoglio;
            QTimer::singleShot(0, &w, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction* voce : menu->actions()) {
                    spunte << voce->isChecked();
                    suFoglio << (immagine(voce->icon()) == stampa);
                }
                menu->actions().value(scelta)->trigger();
                menu->close();
            });
            const int corrente = w.pnAtt;
            w.ui->toolButton_piani->click();
            QCOMPARE(spunte.size(), w.mainHdl.size());
            QCOMPARE(spunte.count(true), 1);
            QVERIFY(spunte.value(corrente));
            QCOMPARE(suFoglio.count(true), 1);
            QVERIFY(suFoglio.value(2));
            QCOMPARE(w.pnAtt, scelta);
            QCOMPARE(w.ui->toolButton_pnAtt->findChildren<QMenu*>().size(), menuPrima);
            QCOMPARE(w.ui->toolButton_pnAtt->children().size(), figliPrima);
            QVERIFY(w.findChildren<QSignalMapper*>().isEmpty());
        }
    }

    // Without a 3D view there is no model to aim at: the plan's camera stays.
    void centringWithoutA3DViewChangesNothing()
    {
        QVERIFY(!m_ogreApp);
        Finestra f;
        cameraItem* cam = f.w.camera();
        QVERIFY(cam);
        const QPointF osservato = cam->getP2Scene();
        const qreal altezza = cam->altezzaOsservato();
        f.seleziona({f.muro(0)});
        f.w.ui->actionCentra_vista_3D_su_elemento->trigger();
        QCOMPARE(cam->getP2Scene(), osservato);
        QCOMPARE(cam->altezzaOsservato(), altezza);
        QVERIFY(!f.w.isWindowModified());
    }

    // The hidden-line part of the 3D dock under the 3D part, in the splitter, with the
    // vector view; the controls that need the engine's drawing say they are not
    // available.
    void hiddenLinePartOfThe3DDock()
    {
        Finestra f;
        const Ui::MainWindow& ui = *f.w.ui;
        QCOMPARE(ui.splitter_3D->count(), 2);
        QCOMPARE(ui.splitter_3D->widget(0), ui.widget3DContainer);
        QCOMPARE(ui.splitter_3D->widget(1), ui.widgetVRContainer);
        QCOMPARE(f.w.getVRGraphicsView(), ui.graphicsView);
        QCOMPARE(f.w.getProgressBarVR(), ui.progressBar_vr);
        QCOMPARE(ui.graphicsView->parentWidget(), ui.widgetVRContainer);
        QVERIFY(ui.graphicsView->hasMouseTracking());
        QCOMPARE(ui.progressBar_vr->value(), 24);
        QVERIFY(!ui.progressBar_vr->isTextVisible());

        const auto voci = [](const QComboBox* c) {
            QStringList testi;
            for (int i = 0; i < c->count(); ++i)
                testi << c->itemText(i);
            return testi;
        };
        QCOMPARE(voci(ui.comboBox_remove_hidden), (QStringList{"Wireframe", "Facce nascoste", "Facce unificate"}));
        QCOMPARE(voci(ui.comboBox_Sez_Prosp), (QStringList{"Sez/Prosp.", "Solo Sez."}));
        QCOMPARE(voci(ui.comboBox_copyVrToPlane), (QStringList{"Copia", "Linee", "Ibrida"}));
        for (const QComboBox* c : {ui.comboBox_remove_hidden, ui.comboBox_Sez_Prosp, ui.comboBox_copyVrToPlane})
            QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(ui.toolButton_opzioni->toolTip(), QStringLiteral("Opzioni "));

        // Left to right in the strip.
        const QList<QWidget*> ordine = {ui.comboBox_remove_hidden, ui.toolButton_RefreshVR, ui.toolButton_Section,
                                        ui.comboBox_Sez_Prosp, ui.comboBox_copyVrToPlane, ui.toolButton_opzioni};
        for (QWidget* w : ordine)
            QCOMPARE(w->parentWidget(), ui.frame_paletteVR);
        for (int i = 0; i + 1 < ordine.size(); ++i)
            QVERIFY(ui.frame_paletteVR->layout()->indexOf(ordine.at(i))
                    < ui.frame_paletteVR->layout()->indexOf(ordine.at(i + 1)));

        const QString modo = QString::number(f.scena()->sceneMode);
        // An empty model refreshes to an empty drawing, silently; the section wants a
        // segment.
        ui.toolButton_RefreshVR->click();
        QVERIFY(f.prompter.avvisi.isEmpty());
        ui.toolButton_Section->click();
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QCOMPARE(QString::number(f.scena()->sceneMode), modo);
    }
};

TAVEM_TEST(TestComandiStrumenti)

} // namespace
} // namespace tst_comandistrumenti

#include "tst_comandistrumenti.moc"
