// The left dock's palette and the properties stack: the page orders the window's code
// relies on, the sizes that bound the central area, and what the kind buttons, the mode
// pair, the tracing options and the snap switches do to the scene and the window.
#include "tests/gestoriprova.h"
#include "app/formmainwindow.h"
#include "app/pannelloscorrevole.h"
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "tests/form/collegamentiprova.h"
#include "tests/form/formdiprova.h"
#include "tests/form/paginaprova.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QInputDialog>
#include <QLineF>
#include <QMenu>
#include <QMetaObject>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QDialog>
#include <QTimer>
#include <QToolButton>

namespace tst_palette {
namespace {

// The expected order of the properties stack. Position is what counts, because the window's code
// shows a page by an index constant: page_mesh is entry 5 counting from 0, and must equal
// kMeshPanel. A page inserted in the middle shifts every page after it, and the constants have to
// move with it.
const QStringList kPagineProprieta = {
    "page_testo", "page_Cloud", "page_segmenti", "page_quote", "page_poligono", "page_mesh", "page_cerchi",
    "page_archi", "page_rettangolo", "page_scale", "page_Immagini", "page_oggetto", "page_Camera", "page_muro",
    "page_aperture", "page_luce", "page_marker", "page_Altro", "page_altroCLoud", "page_DWGDXF",
};

// Goes through the stack by index, since the order of the indexes is the very thing the tests
// compare.
QStringList nomiPagine(const QStackedWidget* pila)
{
    QStringList nomi;
    for (int i = 0; i < pila->count(); ++i)
        nomi << pila->widget(i)->objectName();
    return nomi;
}

// Collects all the checked buttons of the group, not the first one found. Comparing the result
// with a list of one button therefore proves both that this kind is down and that no other is.
QList<QToolButton*> tipiSelezionati(const Ui::MainWindow& ui)
{
    QList<QToolButton*> selezionati;
    for (QToolButton* b : ui.groupBox_3->findChildren<QToolButton*>()) {
        if (b->isChecked())
            selezionati << b;
    }
    return selezionati;
}

// What the option buttons set, read by name.
int valoreOpzione(MainWindow& w, const QString& nome)
{
    // The names are those of the valore column in optionButtons_data(). The values live in the
    // window, in the scene or in the default mesh, and come back as int so that one column can
    // hold any expected value.
    if (nome == QLatin1String("modoOperativo"))
        return w.modoOperativo;
    if (nome == QLatin1String("modoOperativoPoligoni"))
        return w.modoOperativoPoligoni;
    if (nome == QLatin1String("modoOperativoQuote"))
        return w.modoOperativoQuote;
    if (nome == QLatin1String("modoOperativoTesti"))
        return w.modoOperativoTesti;
    if (nome == QLatin1String("tipoRettangolo"))
        return w.getScene()->tipoRettangolo();
    if (nome == QLatin1String("tipoScale"))
        return w.getScene()->tipoScale();
    // Without a default mesh the answer is -1, and no null pointer is read.
    if (nome == QLatin1String("tipoMesh"))
        return w.m_defaultMesh ? w.m_defaultMesh->m_tipoMesh : -1;
    if (nome == QLatin1String("tipoCurve"))
        return w.getScene()->m_tipoCurve;
    // A name not listed above ends here with a fixed number instead of reading some unrelated
    // option.
    return -1000;
}

// The window's floors, made at least three whatever the start created.
void almenoTrePiani(MainWindow& w)
{
    // A window that starts with more than three floors keeps them, so the tests take the last
    // index from the size of mainHdl and do not assume 2. Each new floor goes both into the scene,
    // which owns it, and into mainHdl, whose positions are what pnAtt refers to.
    while (w.mainHdl.size() < 3) {
        auto* piano = new CTipoLucRec;
        piano->setMyDocument(&w);
        w.getScene()->addItem(piano);
        w.mainHdl.append(piano);
    }
}

// The tests of page order, sizes and button groups use the bare form in FormDiProva; those that
// need the window's state use MainWindow or FinestraDisegno. Each test, and each row of a table,
// builds its own, so no tool, mode or selection passes from one to the next.
class TestPalette : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void propertiesStackPagesInIndexOrder()
    {
        FormDiProva f;
        const QStackedWidget* pila = f.ui.stackedWidget;
        QCOMPARE(nomiPagine(pila), kPagineProprieta);
        // The list above fixes the order by name, and these lines tie three constants to their
        // pages. A page moved in both the form and the list would still be caught here if it
        // shifted one of the three.
        QCOMPARE(pila->indexOf(f.ui.page_mesh), kMeshPanel);
        QCOMPARE(pila->indexOf(f.ui.page_DWGDXF), kDWGDXFPanel);
        QCOMPARE(pila->indexOf(f.ui.page_muro), kMuroPanel);
        QCOMPARE(pila->currentIndex(), kMarkerPanel);
        QCOMPARE(pila->font().pointSize(), 11);
    }

    void panelAndViewStayWithinTheirLimits_data()
    {
        QTest::addColumn<QSize>("finestra");
        // The wide window tries the limit on the panel's width, 3600 against about 300; the tall
        // one tries the limit on the plan view's height, 6000 against 4000.
        QTest::newRow("wide") << QSize(3600, 900);
        QTest::newRow("tall") << QSize(1400, 6000);
    }
    void panelAndViewStayWithinTheirLimits()
    {
        QFETCH(QSize, finestra);
        FormDiProva f;
        f.finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.finestra));
        f.finestra.resize(finestra);
        // The window system may carry out a resize later than the call, and the layout follows it.
        // The retrying checks let events run until the sizes have settled, before the limits are
        // measured.
        QTRY_COMPARE(f.finestra.size(), finestra);
        QTRY_VERIFY(f.ui.parametri->width() > 0);
        // 300 at most, or what the widest page needs to show its texts whole.
        const int massimo = qMax(300, f.ui.scrollArea_parametri->minimumSizeHint().width());
        // If the widest page needed 340, the limit would be 340; if it needed 250, it would stay
        // 300. The width found goes into the failure message.
        QVERIFY2(f.ui.parametri->width() <= massimo, qPrintable(QString::number(f.ui.parametri->width())));
        QVERIFY(f.ui.parametri->width() >= 100);
        QVERIFY2(f.ui.graphicsViewPrincipale->height() <= 4000,
                 qPrintable(QString::number(f.ui.graphicsViewPrincipale->height())));
        // The width the panel refuses goes to the plan view.
        QVERIFY(f.ui.graphicsViewPrincipale->width() > f.ui.parametri->width());
    }

    // The window's code picks these pages by index; each page with modes starts on its
    // default mode.
    void paletteStacksPageOrder_data()
    {
        // The pages are listed in index order, with the index shown at the start. The last column
        // names the buttons that must be down anywhere in the stack; its order is free, because
        // both lists are sorted before they are compared.
        QTest::addColumn<QString>("pila");
        QTest::addColumn<QStringList>("pagine");
        QTest::addColumn<int>("iniziale");
        QTest::addColumn<QStringList>("modiIniziali");
        // Page names do not follow the indexes: page_3 stands at 1 and page_9 at 4. The palette
        // column of kindButtons_data() counts by these positions, so its 3 for circles means
        // page_4 and its 9 for meshes means page_12_mesh.
        QTest::newRow("sub-tools") << "stackedWidget_Palette_1"
                                   << QStringList{"page_1", "page_3", "page_2", "page_4", "page_9", "page_5",
                                                  "page_7", "page_6", "page_11", "page_12_mesh", "page_13"}
                                   << 0
                                   << QStringList{"toolButton_testo", "toolButton_Segmento_libero",
                                                  "toolButton_cerchiraggio", "toolButton_rettangolodiagonale_2",
                                                  "toolButton_archiraggio", "toolButton_quoteorizvert",
                                                  "toolButtonScaleRettangolo", "toolButton_GridMesh",
                                                  "toolButton_Apertura_Manuale"};
        // The stack starts on index 1, page_Clouds. Index 2, page_empty, is the one
        // kindButtons_data() expects for texts, lights and images, among others.
        QTest::newRow("functions") << "stackedWidget_Funzioni"
                                   << QStringList{"page_func_2", "page_Clouds", "page_empty", "page_func_1"} << 1
                                   << QStringList{};
    }
    void paletteStacksPageOrder()
    {
        QFETCH(QString, pila);
        QFETCH(QStringList, pagine);
        QFETCH(int, iniziale);
        QFETCH(QStringList, modiIniziali);
        FormDiProva f;
        auto* stack = f.finestra.findChild<QStackedWidget*>(pila);
        // The stack is looked up by name, so a renamed stack stops the test here before the null
        // pointer is used.
        QVERIFY(stack);
        QCOMPARE(nomiPagine(stack), pagine);
        QCOMPARE(stack->currentIndex(), iniziale);
        QStringList selezionati;
        // findChildren() goes down into every page, shown or not, so the starting mode of a hidden
        // page is checked as well.
        for (QToolButton* b : stack->findChildren<QToolButton*>()) {
            if (b->isChecked())
                selezionati << b->objectName();
        }
        selezionati.sort();
        modiIniziali.sort();
        QCOMPARE(selezionati, modiIniziali);
    }

    // Modes are exclusive within their page only; the function buttons never stay down.
    void modeButtonsExclusivePerPage()
    {
        FormDiProva f;
        const Ui::MainWindow& ui = f.ui;
        // The three-point circle lifts the radius circle on its own page, while the radius arc on
        // another page stays down. If one group spanned the whole stack, choosing a circle mode
        // would clear the arc's mode.
        ui.toolButton_cerchi3punti->click();
        QVERIFY(ui.toolButton_cerchi3punti->isChecked());
        QVERIFY(!ui.toolButton_cerchiraggio->isChecked());
        QVERIFY(ui.toolButton_archiraggio->isChecked());
        // Clicking a mode that is already down must leave it down; otherwise the page would be
        // left with no mode at all.
        ui.toolButton_cerchi3punti->click();
        QVERIFY(ui.toolButton_cerchi3punti->isChecked());
        for (QToolButton* b : ui.stackedWidget_Funzioni->findChildren<QToolButton*>())
            QVERIFY2(!b->isCheckable(), qPrintable(b->objectName()));
        // The clicks above reach neither the mode pair nor the kinds, which are still as the form
        // starts them: drawing, with segments.
        QVERIFY(ui.toolButton_Disegna->isChecked());
        QCOMPARE(tipiSelezionati(ui), QList<QToolButton*>{ui.toolButton_Linea});
    }

    void kindButtons_data()
    {
        // Here dueClick is the value given to m_insert2Click, and modo is the scene's tool
        // expected under that setting. The last three columns are page indexes in the sub-tools,
        // functions and properties stacks.
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<bool>("dueClick");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("funzioni");
        QTest::addColumn<int>("pannello");
        // One line of the table becomes two rows, one for each way of entry. The tool may differ,
        // as with circles, where kDrawCircle becomes kSetClickMouseCircle_1, while the three pages
        // stay the same. A kind with a single way of entry repeats its tool in both fields.
        struct Riga {
            const char* pulsante;
            Mode modo;
            Mode dueClick;
            int palette, funzioni, pannello;
        };
        // Each row starts from the segment tool (palette page 2). The camera keeps it.
        const Riga righe[] = {
            {"toolButton_Testo", kDrawText, kDrawText, 0, 2, kTestoPanel},
            {"toolButton_Linea", kDrawLine, kSetClickMouseSeg_1, 2, 0, kSegmentiPanel},
            {"toolButton_Poligoni", kDrawPolygon, kDrawPolygon, 7, 0, kPoligonoPanel},
            {"toolButton_Cerchi", kDrawCircle, kSetClickMouseCircle_1, 3, 0, kCerchioPanel},
            {"toolButton_Archi", kDrawArc, kSetClickMouseArc_1, 5, 0, kArcoPanel},
            {"toolButton_Dimension", kDrawDimension, kDrawDimension, 6, 0, kQuotePanel},
            {"toolButton_Rettangolo", kDrawRect, kSetClickMouseRect_1, 4, 0, kRettangoloPanel},
            {"toolButton_Marker", kDrawPunto, kDrawPunto, 1, 0, kMarkerPanel},
            {"toolButton_Muri", kDrawWall, kSetClickMouseMur_1, 2, 0, kMuroPanel},
            {"toolButton_Scale", kDrawStair, kSetClickMouseStair_1, 8, 0, kScalaPanel},
            {"toolButton_Aperture", kDrawOpening, kSetClickMouseOpening_1, 1, 0, kAperturaPanel},
            {"toolButton_Mesh", kDrawMesh, kDrawMesh, 9, 0, kMeshPanel},
            {"toolButton_Oggetti", kSelectObject, kSelectObject, 1, 3, kOggettoPanel},
            {"toolButton_3D", kDrawLine, kSetClickMouseSeg_1, 1, 2, kCameraoPanel},
            {"toolButton_Immagini", kSelectImage, kSelectImage, 2, 2, kImmaginePanel},
            {"toolButton_Luci", kDrawLight, kDrawLight, 1, 2, kLucePanel},
            {"toolButton_dxf", kSelectObject, kSelectObject, 1, 2, kDWGDXFPanel},
            {"toolButton_cloud", kSelectCloud, kSelectCloud, 1, 1, kCloudPanel},
        };
        // The tools are cast to int because a test table accepts only values of the type its
        // column was declared with.
        for (const Riga& r : righe) {
            QTest::addRow("%s", r.pulsante) << r.pulsante << false << int(r.modo) << r.palette << r.funzioni
                                            << r.pannello;
            QTest::addRow("%s two-click", r.pulsante)
                << r.pulsante << true << int(r.dueClick) << r.palette << r.funzioni << r.pannello;
        }
    }
    void kindButtons()
    {
        QFETCH(QString, pulsante);
        QFETCH(bool, dueClick);
        QFETCH(int, modo);
        QFETCH(int, palette);
        QFETCH(int, funzioni);
        QFETCH(int, pannello);
        MainWindow w;
        // Set before the first click, so that the starting segment tool is also chosen under the
        // row's way of entry.
        w.m_insert2Click = dueClick;
        Scene* scena = w.getScene();
        // Gives every row the same known start. The mode remembered after this click is the one
        // the camera must leave alone, and palette page 2, set here, is the one that the image
        // kind is expected to keep.
        w.ui->toolButton_Linea->click();
        const Mode precedente = scena->previousMode;
        auto* tipo = w.ui->groupBox_3->findChild<QToolButton*>(pulsante);
        QVERIFY(tipo);
        // The object kind asks for a library object, the cloud kind for point files (the
        // test's chooser answers none).
        tipo->click();
        QCOMPARE(int(scena->sceneMode), modo);
        // The camera returns to the tool it keeps; every other kind is returned to.
        QCOMPARE(int(scena->previousMode), pulsante == QLatin1String("toolButton_3D") ? int(precedente) : modo);
        QCOMPARE(w.ui->stackedWidget_Palette_1->currentIndex(), palette);
        QCOMPARE(w.ui->stackedWidget_Funzioni->currentIndex(), funzioni);
        QCOMPARE(w.ui->stackedWidget->currentIndex(), pannello);
        QCOMPARE(w.currentPanel, pannello);
        QCOMPARE(tipiSelezionati(*w.ui), QList<QToolButton*>{tipo});
        QVERIFY(w.ui->toolButton_Disegna->isChecked());
        // A second click keeps the kind and runs its slot again.
        w.ui->stackedWidget->setCurrentIndex(kAltroPanel);
        // The properties were just moved to a page that no row expects. Their return to pannello
        // therefore shows that the slot ran again, although the button was already down and its
        // state did not change.
        tipo->click();
        QVERIFY(tipo->isChecked());
        QCOMPARE(w.ui->stackedWidget->currentIndex(), pannello);
    }

    // In two-click entry the three-point option, when chosen, runs again after the kind
    // has set its tool, and has the last word.
    void curveKindsDeferToTheThreePointOption_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("trePunti");
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("finale");
        // The third value is the tool right after the click, the fourth the one that stands once
        // the event loop has run.
        QTest::newRow("arc") << "toolButton_Archi" << "toolButton_archi3punti" << int(kSetClickMouseArc_1)
                             << int(kDrawArc);
        QTest::newRow("circle") << "toolButton_Cerchi" << "toolButton_cerchi3punti" << int(kSetClickMouseCircle_1)
                                << int(kDrawCircle);
    }
    void curveKindsDeferToTheThreePointOption()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, trePunti);
        QFETCH(int, primo);
        QFETCH(int, finale);
        MainWindow w;
        w.m_insert2Click = true;
        // setChecked() does not send clicked(), so the option is down but its clicked() handler
        // has not run. What it does to the tool later in this test must then come from the click
        // on the kind.
        w.findChild<QToolButton*>(trePunti)->setChecked(true);
        w.findChild<QToolButton*>(tipo)->click();
        // Compared at once, before any event is processed, to see the tool set by the kind itself.
        // The option follows through the event loop, which is why the next line retries: a plain
        // comparison there could still find the first tool.
        QCOMPARE(int(w.getScene()->sceneMode), primo);
        QTRY_COMPARE(int(w.getScene()->sceneMode), finale);
        QCOMPARE(w.getScene()->m_tipoCurve, kcurvetrepunti);
        // The menu entries must agree with the palette, or the two would show different ways of
        // tracing a curve.
        QVERIFY(w.ui->actionTre_punti->isChecked());
        QVERIFY(!w.ui->actionCentro_e_raggio->isChecked());
    }

    // The steps share one window and build on each other: rectangle, selection, text, selection
    // again, segments, then back to drawing. Moving a step changes what the later checks start
    // from.
    void modePair()
    {
        MainWindow w;
        Ui::MainWindow& ui = *w.ui;
        ui.toolButton_Rettangolo->click();
        ui.toolButton_Freccia->click();
        QVERIFY(!w.modoDisegno);
        QVERIFY(ui.toolButton_Freccia->isChecked());
        // The kind stays down while selecting, since it is the tool that drawing will come back
        // to.
        QCOMPARE(tipiSelezionati(ui), QList<QToolButton*>{ui.toolButton_Rettangolo});
        // isHidden() tells whether the stack itself was hidden. isVisible() also depends on the
        // window being on screen, so it could not tell the two cases apart in a window that is not
        // shown.
        QVERIFY(!ui.stackedWidget_Funzioni->isHidden());
        QCOMPARE(ui.stackedWidget_Funzioni->currentIndex(), 0);
        QVERIFY(ui.stackedWidget_Palette_1->isHidden());

        // With the text kind the modes stay in view: they choose how a text is placed.
        ui.toolButton_Testo->click();
        QVERIFY(!ui.stackedWidget_Palette_1->isHidden());
        ui.toolButton_Freccia->click();
        QCOMPARE(ui.stackedWidget_Funzioni->currentIndex(), 2);
        QVERIFY(!ui.stackedWidget_Palette_1->isHidden());
        // Still in selection mode: moving from texts to segments puts the modes out of view again,
        // so the exception holds for the text kind and ends with it.
        ui.toolButton_Linea->click();
        QVERIFY(ui.stackedWidget_Palette_1->isHidden());

        // Drawing comes back to the remembered tool with nothing selected.
        w.getScene()->sceneMode = kSetTrim;
        // The scene was just put on another tool by hand, so kDrawLine cannot be left over from
        // before. It comes from this click, which goes back to the last kind chosen, the segments.
        ui.toolButton_Disegna->click();
        QVERIFY(w.modoDisegno);
        QVERIFY(!ui.toolButton_Freccia->isChecked());
        QCOMPARE(w.getScene()->sceneMode, kDrawLine);
        QVERIFY(ui.stackedWidget_Funzioni->isHidden());
        QVERIFY(!ui.stackedWidget_Palette_1->isHidden());
        QCOMPARE(w.m_statoSelezione, kNessuna);
        QVERIFY(w.getScene()->selectedItems().isEmpty());
    }

    // Each mode button sets the value the scene reads while tracing. A row whose mode
    // is the page's default first chooses another mode of the page, so that the click
    // under test has something to change.
    void optionButtons_data()
    {
        // The first column names a button to click beforehand and is empty when none is needed.
        // The third is the name that valoreOpzione() reads, the fourth the value it must give
        // after the click.
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<int>("atteso");
        QTest::newRow("segment 0-90") << "" << "toolButton_segmento_0_90" << "modoOperativo" << int(modoSegOrtog);
        QTest::newRow("segment drafting") << "" << "toolButton_segmento_angolo_fisso" << "modoOperativo"
                                          << int(modoSegObliquo);
        QTest::newRow("segment free") << "toolButton_segmento_0_90" << "toolButton_Segmento_libero" << "modoOperativo"
                                      << int(modoSegmentoLibero);
        QTest::newRow("polygon by points") << "toolButton_manolibera" << "toolButton_poligono"
                                           << "modoOperativoPoligoni" << int(modoPoligono);
        QTest::newRow("hip roof") << "" << "toolButton_poligono_2" << "modoOperativoPoligoni" << int(modoPadiglione);
        QTest::newRow("freehand") << "" << "toolButton_manolibera" << "modoOperativoPoligoni" << int(modoManoLibera);
        QTest::newRow("dim automatic") << "toolButton_quoteorizz" << "toolButton_quoteorizvert" << "modoOperativoQuote"
                                       << int(kOrizzontaleVerticale);
        QTest::newRow("dim horizontal") << "" << "toolButton_quoteorizz" << "modoOperativoQuote" << int(kOrizzontale);
        QTest::newRow("dim vertical") << "" << "toolButton_quotevert" << "modoOperativoQuote" << int(kVerticale);
        QTest::newRow("dim drafting") << "" << "toolButton_quoteangolo" << "modoOperativoQuote" << int(kAngoloTecnigrafo);
        QTest::newRow("dim ends") << "" << "toolButton_quoteestremi" << "modoOperativoQuote" << int(kPuntiEstremi);
        QTest::newRow("text in line") << "toolButton_testoinrettangolo" << "toolButton_testo" << "modoOperativoTesti"
                                      << int(modoTesto);
        QTest::newRow("text in rectangle") << "" << "toolButton_testoinrettangolo" << "modoOperativoTesti"
                                           << int(modoTestoRect);
        QTest::newRow("rect from centre") << "" << "toolButton_rettangolocentro" << "tipoRettangolo" << kRettangoloCentro;
        QTest::newRow("rect diagonal") << "toolButton_rettangolocentro" << "toolButton_rettangolodiagonale_2"
                                       << "tipoRettangolo" << kRettangoloDiagonale;
        QTest::newRow("stair diagonal") << "toolButtonScaleFissa" << "toolButtonScaleRettangolo" << "tipoScale"
                                        << kScaleDiagonale;
        QTest::newRow("stair variable") << "" << "toolButton_ScaleVariabile" << "tipoScale" << kScaleLarghezzavariabile;
        QTest::newRow("stair fixed") << "" << "toolButtonScaleFissa" << "tipoScale" << kScaleLarghezzafissa;
        QTest::newRow("grid mesh") << "toolButton_Trimesh" << "toolButton_GridMesh" << "tipoMesh"
                                   << int(CTipoMeshRec::kGridMesh);
        QTest::newRow("triangle mesh") << "" << "toolButton_Trimesh" << "tipoMesh" << int(CTipoMeshRec::kTriMesh);
        // Circles, ellipses and arcs share one value in the scene: toolButton_cerchi3punti and
        // toolButton_archi3punti both give kcurvetrepunti, although they are on different pages
        // and do not lift each other.
        QTest::newRow("circle radius") << "toolButton_cerchi3punti" << "toolButton_cerchiraggio" << "tipoCurve"
                                       << kcurvecentroraggio;
        QTest::newRow("circle 3 points") << "" << "toolButton_cerchi3punti" << "tipoCurve" << kcurvetrepunti;
        QTest::newRow("ellipse radius") << "" << "toolButton_ellisseraggio" << "tipoCurve" << kcurvecentrorettangolo;
        QTest::newRow("ellipse rect") << "" << "toolButton_ellisserettangolo" << "tipoCurve" << kcurverettangolo;
        QTest::newRow("arc radius") << "toolButton_archi3punti" << "toolButton_archiraggio" << "tipoCurve"
                                    << kcurvecentroraggio;
        QTest::newRow("arc 3 points") << "" << "toolButton_archi3punti" << "tipoCurve" << kcurvetrepunti;
    }
    void optionButtons()
    {
        QFETCH(QString, prima);
        QFETCH(QString, pulsante);
        QFETCH(QString, valore);
        QFETCH(int, atteso);
        MainWindow w;
        if (!prima.isEmpty()) {
            auto* altro = w.findChild<QToolButton*>(prima);
            QVERIFY(altro);
            altro->click();
            // Makes sure the first click moved the value away from the expected one. Without this
            // check a button that did nothing could pass on the default value.
            QVERIFY(valoreOpzione(w, valore) != atteso);
        }
        auto* b = w.findChild<QToolButton*>(pulsante);
        QVERIFY(b);
        // click() works on an enabled button even when its page is not the one shown, so the kind
        // it belongs to need not be chosen first.
        b->click();
        QVERIFY(b->isChecked());
        QCOMPARE(valoreOpzione(w, valore), atteso);
    }

    // A button whose click no handler of the window serves would do nothing. The opening
    // modes and the cut button (served by its default action) have none.
    void everyPaletteButtonHasItsSlot()
    {
        MainWindow finestra;
        Ui::MainWindow& ui = *finestra.ui;
        // Maps the name of each declared handler to a number, and 0 is the one wanted here.
        // Looking up an undeclared name with -1 as the fallback keeps a missing handler from being
        // taken for a good one.
        const QHash<QByteArray, int> gestori = tavemtest::gestoriDichiarati();
        const QSet<QString> senzaSlot = {"toolButton_suddividi_porzioni_2"};
        int conSlot = 0;
        // The casts give the braces a single element type. The containers are of different widget
        // classes, and the loop could not deduce a list from them otherwise.
        for (QWidget* pila : {static_cast<QWidget*>(ui.stackedWidget_Palette_1),
                              static_cast<QWidget*>(ui.stackedWidget_Funzioni), static_cast<QWidget*>(ui.groupBox_3),
                              static_cast<QWidget*>(ui.groupBox_2), static_cast<QWidget*>(ui.groupBox)}) {
            for (QAbstractButton* b : pila->findChildren<QAbstractButton*>()) {
                const QByteArray gestore = "on_" + b->objectName().toLatin1() + "_clicked";
                const bool atteso = !senzaSlot.contains(b->objectName()) && b->parent() != ui.groupBox_32;
                // A button counts as served when its handler is declared and connected exactly
                // once. With no connection the click would be lost; with two, a single click would
                // run the slot twice.
                const bool servito = gestori.value(gestore, -1) == 0
                                     && tavemtest::collegamentiDelGestore(&finestra, gestore, 0) == 1;
                // The comparison works both ways: a button that should have a slot and lacks one
                // fails, and so does an exempt button that has gained one. In that case the
                // exemption has to be removed and the total below adjusted.
                QVERIFY2(servito == atteso, gestore.constData());
                // The loop by itself would also pass if a container were empty. Counting the
                // buttons that need a slot, 69 in all, catches one that was removed, added or
                // moved to another container.
                conSlot += atteso ? 1 : 0;
            }
        }
        // 2 modes, 18 kinds, 4 floor buttons, 26 tracing modes, 19 functions.
        QCOMPARE(conSlot, 2 + 18 + 4 + 26 + 19);
    }

    // Every function button either does its work or says why not: a wrong selection, or
    // a command this version does not have. Nothing is selected here.
    void functionButtons_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("avviso");   // empty: none
        QTest::addColumn<int>("modo");         // the scene's tool afterwards
        // Shared by the four joins and fillets, which need two walls or two segments. With nothing
        // selected they give this message and leave the segment tool in place.
        const QString dueElementi = QStringLiteral("Devi selezionare 2 muri o due segmenti");
        QTest::newRow("join and cut") << "toolButton_CongiungiTaglia" << dueElementi << int(kDrawLine);
        QTest::newRow("join and delete") << "toolButton_CongiunziTagliaElimina" << dueElementi << int(kDrawLine);
        QTest::newRow("fillet") << "toolButton_raccorda" << dueElementi << int(kDrawLine);
        QTest::newRow("fillet with radius") << "toolButton_raccordaRaggio" << dueElementi << int(kDrawLine);
        // The stretch commands and the alignment need no selection beforehand: they say nothing
        // and change the scene's tool.
        QTest::newRow("stretch") << "toolButton_stiramento" << "" << int(kSetStretch);
        QTest::newRow("stretch, object page") << "toolButton_stiramento_2" << "" << int(kSetStretch);
        QTest::newRow("align") << "toolButton_allinea_su_segmento" << "" << int(kSetTrim);
        QTest::newRow("portions, nothing selected") << "toolButton_suddividi_porzioni" << "" << int(kDrawLine);
        QTest::newRow("snap points, nothing selected") << "toolButton_spezzoni_ptAgg" << "" << int(kDrawLine);
        QTest::newRow("bucket") << "toolButton_secchiello" << "" << int(kSecchielloEntrambi);
        // This button and the next one reach the same tool by different ways, the first through
        // its default action and the second through its own slot.
        QTest::newRow("cut, default action") << "toolButton_suddividi_porzioni_2" << "" << int(kTagliaAttivi);
        QTest::newRow("cut, object page") << "toolButton_ritaglia" << "" << int(kTagliaAttivi);
        QTest::newRow("join lines") << "toolButton_unisciinpoligono"
                                    << QStringLiteral("Non ci sono sufficienti elementi selezionati") << int(kDrawLine);
        const QString nienteSelezionato = QStringLiteral("Attenzione! Non ci sono elementi selezionati");
        const QString nessunTetto = QStringLiteral("Non ci sono solai o tetti selezionati");
        QTest::newRow("walls on selection") << "toolButton_muri_su_selezione" << nienteSelezionato << int(kDrawLine);
        QTest::newRow("walls under roof") << "toolButton_muri_sotttofalda" << nessunTetto << int(kDrawLine);
        QTest::newRow("walls over roof") << "toolButton_muri_soprafalda" << nessunTetto << int(kDrawLine);
        // Without a cloud the point management window opens with only Cancel to press.
        QTest::newRow("cloud points") << "toolButton_deletecloudpoints" << "" << int(kDrawLine);
        QTest::newRow("cloud image") << "toolButton_deletecloudpoints_2"
                                     << QStringLiteral("Seleziona una nuvola di punti") << int(kDrawLine);
        QTest::newRow("group") << "pushButton_raggruppa_oggetto"
                               << QStringLiteral("Attenzione! Non ci sono elementi selezionati!") << int(kDrawLine);
        QTest::newRow("separate") << "pushButton_separa_oggetto" << "" << int(kDrawLine);
    }
    void functionButtons()
    {
        QFETCH(QString, pulsante);
        QFETCH(QString, avviso);
        QFETCH(int, modo);
        MainWindow w;
        // Made after the window, so that what the start tells does not reach avvisi, which is
        // compared whole below. Made earlier, it would have to be cleared first, as the text page
        // tests do.
        PrompterPagina prompter;
        // The tool set by the bucket follows this setting, so it is fixed here to make the row's
        // expected tool certain.
        w.gPOF.modoSecchiello = kSecchielloEntrambiNum;
        // As the program's start binds the two buttons with a menu.
        w.ui->toolButton_secchiello->setDefaultAction(w.ui->actionEsegui_Secchiello);
        // A click on a tool button with a default action triggers that action. Without this
        // binding the button would do nothing here, since it has no slot of its own.
        w.ui->toolButton_suddividi_porzioni_2->setDefaultAction(w.ui->actionElementi_attivi);
        w.ui->toolButton_Linea->click();
        // The entries are counted from here, so that whatever the start or the choice of tool put
        // on the stack does not matter.
        const int annullabili = w.undoStack->count();
        auto* b = w.ui->stackedWidget_Funzioni->findChild<QAbstractButton*>(pulsante);
        QVERIFY(b);
        b->click();
        // The whole list is compared: a second message fails the row, and an empty column asks for
        // silence.
        QCOMPARE(prompter.avvisi, avviso.isEmpty() ? QStringList() : QStringList{avviso});
        QCOMPARE(int(w.getScene()->sceneMode), modo);
        QCOMPARE(w.undoStack->count(), annullabili);
        QVERIFY(!b->isChecked());
    }

    // With two segments selected the joins and fillets pass the check and say that the
    // operation is missing; the menu entries behave as their buttons.
    void joinsAndFilletsWithTwoSegments_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QString>("voce");
        // Both joins write the same undo text, and so do both fillets. The text therefore tells a
        // join from a fillet, but not one variant from the other.
        QTest::newRow("join and cut") << "actionCongiungi_e_taglia" << "Congiungi e taglia";
        QTest::newRow("join and delete") << "actionCongiungi_e_elimina" << "Congiungi e taglia";
        QTest::newRow("fillet") << "actionRaccorda_con_arco_automatico" << "Raccordo circolare";
        QTest::newRow("fillet with radius") << "actionRaccorda_con_arco_e_raggio" << "Raccordo circolare";
    }
    // Two segments meeting at a corner: each command acts on them as one undo entry; the
    // radius is asked in a dialog, accepted here as offered.
    void joinsAndFilletsWithTwoSegments()
    {
        QFETCH(QString, azione);
        QFETCH(QString, voce);
        FinestraDisegno w;
        PrompterPagina prompter;
        // The radius dialog is accepted as offered, so the value it starts from is set here.
        w.gPOF.raggioRaccordoCircCm = 20;
        CTipoLucRec* piano = w.currentLayer();
        // The second segment stops 10 short of the first one's line. The two do not touch, but
        // their lines meet at (100, 0), the corner on which the commands work.
        for (const QLineF& l : {QLineF(0, 0, 100, 0), QLineF(100, 10, 100, 100)}) {
            auto* s = new CTipoSegRec(l, piano, &w);
            s->setFlag(QGraphicsItem::ItemIsSelectable, true);
            s->setSelected(true);
        }
        // The selection was made in code, so the window's record of it is brought up to date by
        // hand. Two segments and nothing else give kSoloDueSegmenti, the state these commands ask
        // for.
        w.m_statoSelezione = w.verificaSelezione(false);
        QCOMPARE(w.m_statoSelezione, kSoloDueSegmenti);
        auto* a = w.findChild<QAction*>(azione);
        QVERIFY(a);
        // Set before the command starts, because a modal dialog holds trigger() until it is
        // closed; the shot then runs inside the dialog's own event loop. For a command that opens
        // no dialog there is no modal widget, and the shot does nothing.
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        a->trigger();
        // Retrying lets the event loop run, so an entry made just after trigger() returns is
        // counted too. One entry must cover both segments.
        QTRY_COMPARE(w.undoStack->count(), 1);
        QCOMPARE(w.undoStack->text(0), voce);
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // Subdividing asks the number of portions, offers the last one, and makes one undo
    // step of the whole selection.
    void subdivisionAsksThePortions()
    {
        FinestraDisegno w;
        CTipoLucRec* piano = w.currentLayer();
        auto* a = new CTipoSegRec(QLineF(0, 0, 300, 0), piano, &w);
        auto* b = new CTipoSegRec(QLineF(0, 100, 0, 500), piano, &w);
        for (CTipoSegRec* s : {a, b}) {
            s->setFlag(QGraphicsItem::ItemIsSelectable, true);
            s->setSelected(true);
        }
        // This is the number the dialog must offer. The test then enters 3, so that the value
        // offered and the value accepted cannot be confused.
        w.gPOF.numPorzioni = 4;
        const int prima = w.undoStack->count();
        // The dialog accepts 1 to 100, so -1 cannot come from it. If the shot never read a value,
        // the comparison with 4 fails.
        int offerto = -1;
        // The shot runs while the click below is held by the dialog. The locals it captures by
        // reference are still alive then, and offerto is already set when the click returns.
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            QCOMPARE(dialogo->labelText(), QStringLiteral("Numero porzioni:"));
            QCOMPARE(dialogo->intMinimum(), 1);
            QCOMPARE(dialogo->intMaximum(), 100);
            offerto = dialogo->intValue();
            dialogo->setIntValue(3);
            dialogo->accept();
        });
        w.ui->toolButton_suddividi_porzioni->click();
        QCOMPARE(offerto, 4);
        QCOMPARE(w.gPOF.numPorzioni, 3);
        // Two segments in three portions each give 6. If the originals were still in view beside
        // their portions, the count would be 8.
        QCOMPARE(visibili<CTipoSegRec>(piano).size(), 6);
        QCOMPARE(w.undoStack->count(), prima + 1);
        QCOMPARE(w.undoStack->undoText(), QStringLiteral("Suddivisione in porzioni"));
        w.undoStack->undo();
        // The pointers are compared, so undo must bring back the very same two items and not
        // copies of them. They have to stay alive while their portions stand in the plan. The
        // extra brackets keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(visibili<CTipoSegRec>(piano), (QList<CTipoSegRec*>{a, b}));

        // Cancelled: nothing changes, the number stays.
        QTimer::singleShot(0, [] {
            if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialogo->reject();
        });
        // Both segments are whole and selected from the start, so the dialog opens again. It is
        // rejected this time: the stored 3, the two segments and the undo count must be as before.
        w.ui->toolButton_suddividi_porzioni->click();
        QCOMPARE(w.gPOF.numPorzioni, 3);
        QCOMPARE(visibili<CTipoSegRec>(piano).size(), 2);
        QCOMPARE(w.undoStack->count(), prima + 1);
    }

    // Selecting drops what was half drawn rather than leave it in the plan.
    void selectionModeDropsTheHalfDrawnPolygon()
    {
        FinestraDisegno w;
        CTipoLucRec* piano = w.currentLayer();
        w.ui->toolButton_Poligoni->click();
        // Stands in for a polygon the user has started to trace. Building it on the floor is
        // enough to make it visible there, as the next check confirms before the mode changes.
        w.getScene()->polyToDraw = new CTipoSolSpezRec(piano, &w);
        QCOMPARE(visibili<CTipoSolSpezRec>(piano).size(), 1);
        w.ui->toolButton_Freccia->click();
        // Both halves matter: the item must leave the floor, and the scene must forget it, or the
        // next click could go on with a polygon that is no longer in the plan.
        QVERIFY(!w.getScene()->polyToDraw);
        QVERIFY(visibili<CTipoSolSpezRec>(piano).isEmpty());
    }

    // The floor buttons step around the floors; with Ctrl over selected texts they
    // change the texts' size instead.
    void floorButtons()
    {
        MainWindow w;
        almenoTrePiani(w);
        const int ultimo = int(w.mainHdl.size()) - 1;
        // Starting from the last floor tries the wrap at once: with three floors, up goes from 2
        // to 0, and down goes from 0 back to 2.
        w.pnAtt = ultimo;
        w.ui->toolButton_piano_up->click();
        QCOMPARE(w.pnAtt, 0);
        w.ui->toolButton_piano_down->click();
        QCOMPARE(w.pnAtt, ultimo);
        w.ui->actionPiano_successivo->trigger();
        QTRY_COMPARE(w.pnAtt, 0);
        // The label counts floors from 1 while pnAtt counts from 0, so index 0 reads 1 and the
        // last index reads one more than itself.
        QCOMPARE(w.ui->toolButton_pnAtt->text(), QStringLiteral("1"));
        w.ui->actionPiano_precedente->trigger();
        QTRY_COMPARE(w.pnAtt, ultimo);
        QCOMPARE(w.ui->toolButton_pnAtt->text(), QString::number(ultimo + 1));

        // Ctrl with nothing selected still steps the floor.
        QTest::mouseClick(w.ui->toolButton_piano_up, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(w.pnAtt, 0);

        auto* testo = new CTipoTxtRec(w.currentLayer(), &w);
        testo->setPlainText(QStringLiteral("abc"));
        QFont font = testo->font();
        font.setPointSizeF(12);
        testo->setFont(font);
        testo->setFlag(QGraphicsItem::ItemIsSelectable, true);
        testo->setSelected(true);
        // As the selection was made in code, the state is worked out again before the clicks, so
        // that the window knows a text is selected.
        w.m_statoSelezione = w.verificaSelezione(false);
        // The mark is cleared so that finding it set afterwards can only be due to the change of
        // size.
        w.setWindowModified(false);
        QTest::mouseClick(w.ui->toolButton_piano_up, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(testo->font().pointSizeF(), 13.0);
        QCOMPARE(w.pnAtt, 0);
        QVERIFY(w.isWindowModified());
        QTest::mouseClick(w.ui->toolButton_piano_down, Qt::LeftButton, Qt::ControlModifier);
        QTest::mouseClick(w.ui->toolButton_piano_down, Qt::LeftButton, Qt::ControlModifier);
        // Each click is one point: 12 went up to 13, and two clicks down give 12 and then 11. The
        // floor stays at 0 through all three.
        QCOMPARE(testo->font().pointSizeF(), 11.0);
        QCOMPARE(w.pnAtt, 0);
        // Without Ctrl the floor steps, text or not.
        QTest::mouseClick(w.ui->toolButton_piano_down, Qt::LeftButton);
        QCOMPARE(testo->font().pointSizeF(), 11.0);
        QCOMPARE(w.pnAtt, ultimo);
    }

    // The floor menu lists every floor, the active one checked, with a picture telling
    // a floor on a print sheet, a floor with elements and an empty one; choosing an
    // entry makes that floor active.
    void floorMenu()
    {
        MainWindow w;
        almenoTrePiani(w);
        w.pnAtt = 0;
        w.mainHdl.at(0)->setNomeLuc(QStringLiteral("Terra"));
        w.mainHdl.at(1)->setNomeLuc(QStringLiteral("Primo"));
        w.mainHdl.at(2)->setNomeLuc(QStringLiteral("Sottotetto"));
        // Floors 0 and 2 must both be empty for the pictures to mean something. Floor 2 then owes
        // its picture to the sheet, and floor 0 shows the one for an empty floor.
        QCOMPARE(w.mainHdl.at(0)->NumOfElements(), 0);
        QCOMPARE(w.mainHdl.at(2)->NumOfElements(), 0);
        // One segment is enough to make floor 1 a floor with elements. It is on no sheet, so the
        // three floors cover the three pictures.
        new CTipoSegRec(QLineF(0, 0, 10, 0), w.mainHdl.at(1), &w);
        auto* foglio = new TipoLayout(&w);
        auto* posto = new TipoLayoutPiano(foglio);
        // A sheet does not refer to a floor directly: it holds places, and each place points to
        // its floor. The sheet also has to be in layoutList for the menu to find it.
        posto->piano = w.mainHdl.at(2);
        foglio->layoutPiano.append(posto);
        w.layoutList.append(foglio);
        // A deleted sheet places no floor.
        auto* cancellato = new TipoLayout(&w);
        cancellato->deleted = true;
        auto* postoCancellato = new TipoLayoutPiano(cancellato);
        postoCancellato->piano = w.mainHdl.at(0);
        cancellato->layoutPiano.append(postoCancellato);
        // This sheet refers to floor 0. If deleted sheets were counted, that floor would show the
        // print picture instead of the one for an empty floor.
        w.layoutList.append(cancellato);

        // QIcon has no comparison of its own, so icons are drawn at 16 by 16 and compared as
        // images.
        const auto immagine = [](const QIcon& icona) { return icona.pixmap(16, 16).toImage(); };
        QStringList testi;
        QList<bool> spunte;
        QList<QImage> icone;
        // The menu is open while the click below is running, so it is read from a shot set
        // beforehand. Texts, ticks and pictures are copied out and compared after the click has
        // returned, when the menu need not exist any more.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* voce : menu->actions()) {
                testi << voce->text();
                spunte << voce->isChecked();
                icone << immagine(voce->icon());
            }
            // trigger() chooses the entry but does not close the menu, which would go on holding
            // the click; hence the close() that follows.
            menu->actions().value(2)->trigger();
            menu->close();
        });
        w.ui->toolButton_piani->click();
        QCOMPARE(testi.size(), w.mainHdl.size());
        QCOMPARE(testi.mid(0, 3), (QStringList{"1-Terra", "2-Primo", "3-Sottotetto"}));
        // Counting the ticks and then looking at the first one shows that the active floor is
        // ticked and that no other is.
        QCOMPARE(spunte.count(true), 1);
        QVERIFY(spunte.value(0));
        QCOMPARE(icone.value(0), immagine(QIcon(QStringLiteral(":/icone/Rettangolo.png"))));
        QCOMPARE(icone.value(1), immagine(QIcon(QStringLiteral(":/icone/asterisco.png"))));
        QCOMPARE(icone.value(2), immagine(QIcon(QStringLiteral(":/icone/stampa.png"))));
        // If the picture files could not be loaded, both icons would come out as equal blank
        // images and the comparisons above would still hold. Two different pictures rule that out.
        QVERIFY(icone.value(1) != icone.value(2));
        // The third entry was chosen, so the active floor moves from 0 to 2 and the label reads 3.
        QCOMPARE(w.pnAtt, 2);
        QCOMPARE(w.ui->toolButton_pnAtt->text(), QStringLiteral("3"));
    }
};

TAVEM_TEST(TestPalette)

} // namespace
} // namespace tst_palette

#include "tst_palette.moc"
