// The left dock's palette and the properties stack: the page orders the window's code
// relies on, the sizes that bound the central area, and what the kind buttons, the mode
// pair, the tracing options and the snap switches do to the scene and the window.
#include "tests/gestoriprova.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "tests/form/formdiprova.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QGroupBox>
#include <QLineF>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

namespace tst_palette {
namespace {

const QStringList kPagineProprieta = {
    "page_testo", "page_Cloud", "page_segmenti", "page_quote", "page_poligono", "page_mesh", "page_cerchi",
    "page_archi", "page_rettangolo", "page_scale", "page_Immagini", "page_oggetto", "page_Camera", "page_muro",
    "page_aperture", "page_luce", "page_marker", "page_Altro", "page_altroCLoud", "page_DWGDXF",
};

QStringList nomiPagine(const QStackedWidget* pila)
{
    QStringList nomi;
    for (int i = 0; i < pila->count(); ++i)
        nomi << pila->widget(i)->objectName();
    return nomi;
}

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
    if (nome == QLatin1String("tipoMesh"))
        return w.m_defaultMesh ? w.m_defaultMesh->m_tipoMesh : -1;
    if (nome == QLatin1String("tipoCurve"))
        return w.getScene()->m_tipoCurve;
    return -1000;
}

class TestPalette : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void propertiesStackPagesInIndexOrder()
    {
        FormDiProva f;
        const QStackedWidget* pila = f.ui.stackedWidget;
        QCOMPARE(nomiPagine(pila), kPagineProprieta);
        QCOMPARE(pila->indexOf(f.ui.page_mesh), kMeshPanel);
        QCOMPARE(pila->indexOf(f.ui.page_DWGDXF), kDWGDXFPanel);
        QCOMPARE(pila->indexOf(f.ui.page_muro), kMuroPanel);
        QCOMPARE(pila->currentIndex(), kMarkerPanel);
        QCOMPARE(pila->font().pointSize(), 11);
    }

    void panelAndViewStayWithinTheirLimits_data()
    {
        QTest::addColumn<QSize>("finestra");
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
        QTRY_COMPARE(f.finestra.size(), finestra);
        QTRY_VERIFY(f.ui.parametri->width() > 0);
        QVERIFY2(f.ui.parametri->width() <= 300, qPrintable(QString::number(f.ui.parametri->width())));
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
        QTest::addColumn<QString>("pila");
        QTest::addColumn<QStringList>("pagine");
        QTest::addColumn<int>("iniziale");
        QTest::addColumn<QStringList>("modiIniziali");
        QTest::newRow("sub-tools") << "stackedWidget_Palette_1"
                                   << QStringList{"page_1", "page_3", "page_2", "page_4", "page_9", "page_5",
                                                  "page_7", "page_6", "page_11", "page_12_mesh", "page_13"}
                                   << 0
                                   << QStringList{"toolButton_testo", "toolButton_Segmento_libero",
                                                  "toolButton_cerchiraggio", "toolButton_rettangolodiagonale_2",
                                                  "toolButton_archiraggio", "toolButton_quoteorizvert",
                                                  "toolButtonScaleRettangolo", "toolButton_GridMesh",
                                                  "toolButton_Apertura_Manuale"};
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
        QVERIFY(stack);
        QCOMPARE(nomiPagine(stack), pagine);
        QCOMPARE(stack->currentIndex(), iniziale);
        QStringList selezionati;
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
        ui.toolButton_cerchi3punti->click();
        QVERIFY(ui.toolButton_cerchi3punti->isChecked());
        QVERIFY(!ui.toolButton_cerchiraggio->isChecked());
        QVERIFY(ui.toolButton_archiraggio->isChecked());
        ui.toolButton_cerchi3punti->click();
        QVERIFY(ui.toolButton_cerchi3punti->isChecked());
        for (QToolButton* b : ui.stackedWidget_Funzioni->findChildren<QToolButton*>())
            QVERIFY2(!b->isCheckable(), qPrintable(b->objectName()));
        QVERIFY(ui.toolButton_Disegna->isChecked());
        QCOMPARE(tipiSelezionati(ui), QList<QToolButton*>{ui.toolButton_Linea});
    }

    void kindButtons_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<bool>("dueClick");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("funzioni");
        QTest::addColumn<int>("pannello");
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
        w.m_insert2Click = dueClick;
        Scene* scena = w.getScene();
        w.ui->toolButton_Linea->click();
        const Mode precedente = scena->previousMode;
        auto* tipo = w.ui->groupBox_3->findChild<QToolButton*>(pulsante);
        QVERIFY(tipo);
        // The object kind asks for a library object (the test's chooser answers none).
        tipo->click();
        QCOMPARE(int(scena->sceneMode), modo);
        // Point clouds cannot be read yet: their kind says so.
        if (pulsante == QLatin1String("toolButton_cloud"))
            QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Funzione non ancora disponibile: Nuvole di punti"));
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
        w.findChild<QToolButton*>(trePunti)->setChecked(true);
        w.findChild<QToolButton*>(tipo)->click();
        QCOMPARE(int(w.getScene()->sceneMode), primo);
        QTRY_COMPARE(int(w.getScene()->sceneMode), finale);
        QCOMPARE(w.getScene()->m_tipoCurve, kcurvetrepunti);
        QVERIFY(w.ui->actionTre_punti->isChecked());
        QVERIFY(!w.ui->actionCentro_e_raggio->isChecked());
    }

    void modePair()
    {
        MainWindow w;
        Ui::MainWindow& ui = *w.ui;
        ui.toolButton_Rettangolo->click();
        ui.toolButton_Freccia->click();
        QVERIFY(!w.modoDisegno);
        QVERIFY(ui.toolButton_Freccia->isChecked());
        QCOMPARE(tipiSelezionati(ui), QList<QToolButton*>{ui.toolButton_Rettangolo});
        QVERIFY(!ui.stackedWidget_Funzioni->isHidden());
        QCOMPARE(ui.stackedWidget_Funzioni->currentIndex(), 0);
        QVERIFY(ui.stackedWidget_Palette_1->isHidden());

        // With the text kind the modes stay in view: they choose how a text is placed.
        ui.toolButton_Testo->click();
        QVERIFY(!ui.stackedWidget_Palette_1->isHidden());
        ui.toolButton_Freccia->click();
        QCOMPARE(ui.stackedWidget_Funzioni->currentIndex(), 2);
        QVERIFY(!ui.stackedWidget_Palette_1->isHidden());
        ui.toolButton_Linea->click();
        QVERIFY(ui.stackedWidget_Palette_1->isHidden());

        // Drawing comes back to the remembered tool with nothing selected.
        w.getScene()->sceneMode = kSetTrim;
        ui.toolButton_Disegna->click();
        QVERIFY(w.modoDisegno);
        QVERIFY(!ui.toolButton_Freccia->isChecked());
        QCOMPARE(w.getScene()->sceneMode, kDrawLine);
        QVERIFY(ui.stackedWidget_Funzioni->isHidden());
        QVERIFY(!ui.stackedWidget_Palette_1->isHidden());
        QCOMPARE(w.m_statoSelezione, kNessuna);
        QVERIFY(w.getScene()->selectedItems().isEmpty());
    }

    void optionButtons_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<int>("atteso");
        QTest::newRow("segment 0-90") << "toolButton_segmento_0_90" << "modoOperativo" << int(modoSegOrtog);
        QTest::newRow("segment drafting") << "toolButton_segmento_angolo_fisso" << "modoOperativo" << int(modoSegObliquo);
        QTest::newRow("segment free") << "toolButton_Segmento_libero" << "modoOperativo" << int(modoSegmentoLibero);
        QTest::newRow("hip roof") << "toolButton_poligono_2" << "modoOperativoPoligoni" << int(modoPadiglione);
        QTest::newRow("freehand") << "toolButton_manolibera" << "modoOperativoPoligoni" << int(modoManoLibera);
        QTest::newRow("dim horizontal") << "toolButton_quoteorizz" << "modoOperativoQuote" << int(kOrizzontale);
        QTest::newRow("dim vertical") << "toolButton_quotevert" << "modoOperativoQuote" << int(kVerticale);
        QTest::newRow("dim drafting") << "toolButton_quoteangolo" << "modoOperativoQuote" << int(kAngoloTecnigrafo);
        QTest::newRow("dim ends") << "toolButton_quoteestremi" << "modoOperativoQuote" << int(kPuntiEstremi);
        QTest::newRow("text in rectangle") << "toolButton_testoinrettangolo" << "modoOperativoTesti" << int(modoTestoRect);
        QTest::newRow("rect from centre") << "toolButton_rettangolocentro" << "tipoRettangolo" << kRettangoloCentro;
        QTest::newRow("stair variable") << "toolButton_ScaleVariabile" << "tipoScale" << kScaleLarghezzavariabile;
        QTest::newRow("stair fixed") << "toolButtonScaleFissa" << "tipoScale" << kScaleLarghezzafissa;
        QTest::newRow("triangle mesh") << "toolButton_Trimesh" << "tipoMesh" << 1;
        QTest::newRow("ellipse radius") << "toolButton_ellisseraggio" << "tipoCurve" << kcurvecentrorettangolo;
        QTest::newRow("ellipse rect") << "toolButton_ellisserettangolo" << "tipoCurve" << kcurverettangolo;
        QTest::newRow("arc 3 points") << "toolButton_archi3punti" << "tipoCurve" << kcurvetrepunti;
    }
    void optionButtons()
    {
        QFETCH(QString, pulsante);
        QFETCH(QString, valore);
        QFETCH(int, atteso);
        MainWindow w;
        auto* b = w.findChild<QToolButton*>(pulsante);
        QVERIFY(b);
        b->click();
        QVERIFY(b->isChecked());
        QCOMPARE(valoreOpzione(w, valore), atteso);
    }

    // Only in two-click entry do the curve options choose the tool; the radius choice
    // also moves the arc page and the menu along.
    void curveOptionsInTwoClickEntry()
    {
        MainWindow w;
        w.getScene()->sceneMode = kDrawLine;
        w.ui->toolButton_cerchi3punti->click();
        QCOMPARE(w.getScene()->sceneMode, kDrawLine);
        w.m_insert2Click = true;
        w.ui->toolButton_cerchiraggio->click();
        QCOMPARE(w.getScene()->sceneMode, kSetClickMouseCircle_1);
        QVERIFY(w.ui->toolButton_archiraggio->isChecked());
        QVERIFY(w.ui->actionCentro_e_raggio->isChecked());
        w.ui->actionTre_punti->trigger();
        QCOMPARE(w.getScene()->sceneMode, kDrawCircle);
        QVERIFY(w.ui->toolButton_archi3punti->isChecked());
        QVERIFY(!w.ui->actionCentro_e_raggio->isChecked());
    }

    void bucketToolFollowsItsPreference_data()
    {
        QTest::addColumn<int>("modoSecchiello");
        QTest::addColumn<int>("atteso");
        QTest::newRow("click") << int(kSecchielloClickNum) << int(kSecchielloClick);
        QTest::newRow("rectangle") << int(kSecchielloRettangoloNum) << int(kSecchielloRettangolo);
        QTest::newRow("both") << int(kSecchielloEntrambiNum) << int(kSecchielloEntrambi);
        QTest::newRow("unknown") << 7 << int(kSecchielloEntrambi);
    }
    void bucketToolFollowsItsPreference()
    {
        QFETCH(int, modoSecchiello);
        QFETCH(int, atteso);
        MainWindow w;
        w.gPOF.modoSecchiello = modoSecchiello;
        emit w.ui->toolButton_secchiello->triggered(w.ui->actionEsegui_Secchiello);
        QCOMPARE(int(w.getScene()->sceneMode), atteso);
    }

    void snapSwitches_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("pulsante");   // empty: the state comes with the signal
        QTest::addColumn<QStringList>("parametri");
        QTest::newRow("vertices") << QByteArray("on_toolButton_Agg_Vertici_clicked") << QString()
                                  << QStringList{"aggancioVertici"};
        QTest::newRow("axis") << QByteArray("on_toolButton_Agg_Asse_clicked") << QString() << QStringList{"aggancioAsse"};
        QTest::newRow("centre") << QByteArray("on_toolButton_Agg_centro_clicked") << QString()
                                << QStringList{"aggancioBaricentro"};
        QTest::newRow("crossings") << QByteArray("on_toolButton_Agg_Intersezioni_clicked") << QString()
                                   << QStringList{"aggancioIntersezioni"};
        QTest::newRow("grid") << QByteArray("on_toolButton_Agg_griglia_clicked") << QString()
                              << QStringList{"grigliaAttiva"};
        QTest::newRow("tangent") << QByteArray("on_toolButton_Agg_Tangente_clicked") << QString()
                                 << QStringList{"aggancioTangente"};
        QTest::newRow("perpendicular") << QByteArray("on_toolButton_Agg_Ortogonale_clicked") << QString()
                                       << QStringList{"aggancioOrtogonale"};
        QTest::newRow("orthogonal tracking") << QByteArray("on_toolButton_ortogonale_trac_clicked")
                                             << "toolButton_ortogonale_trac" << QStringList{"tracciamentoOrtogonale"};
        QTest::newRow("parallel tracking") << QByteArray("on_toolButton_parallelo_trac_clicked")
                                           << "toolButton_parallelo_trac" << QStringList{"tracciamentoParallelo"};
        QTest::newRow("snap action") << QByteArray("on_actionAggancia_triggered") << QString()
                                     << QStringList{"aggancioVertici"};
        QTest::newRow("grid action") << QByteArray("on_actionAggancio_alla_griglia_triggered") << QString()
                                     << QStringList{"grigliaVisibile", "grigliaAttiva"};
    }
    void snapSwitches()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, pulsante);
        QFETCH(QStringList, parametri);
        const QHash<QString, bool tipoPOG::*> campi = {
            {"aggancioVertici", &tipoPOG::aggancioVertici},     {"aggancioAsse", &tipoPOG::aggancioAsse},
            {"aggancioBaricentro", &tipoPOG::aggancioBaricentro}, {"aggancioIntersezioni", &tipoPOG::aggancioIntersezioni},
            {"grigliaAttiva", &tipoPOG::grigliaAttiva},         {"aggancioTangente", &tipoPOG::aggancioTangente},
            {"aggancioOrtogonale", &tipoPOG::aggancioOrtogonale}, {"tracciamentoOrtogonale", &tipoPOG::tracciamentoOrtogonale},
            {"tracciamentoParallelo", &tipoPOG::tracciamentoParallelo}, {"grigliaVisibile", &tipoPOG::grigliaVisibile},
        };
        MainWindow w;
        // The inspector's tracking buttons carry the state these switches read.
        QToolButton* interruttore = nullptr;
        if (!pulsante.isEmpty()) {
            interruttore = new QToolButton(&w);
            interruttore->setObjectName(pulsante);
            interruttore->setCheckable(true);
        }
        for (const bool acceso : {true, false, true}) {
            bool invocato = false;
            if (interruttore) {
                interruttore->setChecked(acceso);
                invocato = tavemtest::chiamaGestore(w, slot);
            } else {
                invocato = tavemtest::chiamaGestore(w, slot, acceso);
            }
            QVERIFY(invocato);
            for (const QString& p : parametri) {
                QVERIFY(campi.contains(p));
                QCOMPARE(w.gPOG.*campi.value(p), acceso);
            }
        }
    }

    // Locking and the text layout change the elements without an undo entry: the
    // document must still count as changed.
    void editsWithoutUndoMarkTheDocumentChanged()
    {
        FinestraDisegno w;
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 100, 0), w.piano, &w);
        segmento->setFlag(QGraphicsItem::ItemIsSelectable, true);
        segmento->setSelected(true);
        w.setWindowModified(false);
        w.on_toolButton_lock_clicked(true);
        QVERIFY(segmento->bloccato());
        QVERIFY(w.isWindowModified());

        // With nothing selected only the buttons change.
        segmento->setSelected(false);
        w.setWindowModified(false);
        w.on_toolButton_unlock_clicked(true);
        QVERIFY(segmento->bloccato());
        QVERIFY(!w.isWindowModified());

        auto* testo = new CTipoTxtRec(w.piano, &w);
        testo->setPlainText(QStringLiteral("abc"));
        testo->setFlag(QGraphicsItem::ItemIsSelectable, true);
        testo->setSelected(true);
        w.ui->toolButton_testoinrettangolo->click();
        QVERIFY(testo->m_dimFix);
        QVERIFY(w.m_defaultText->m_dimFix);
        QVERIFY(w.isWindowModified());
        w.setWindowModified(false);
        w.ui->toolButton_testo->click();
        QVERIFY(!testo->m_dimFix);
        QCOMPARE(testo->textWidth(), -1.0);
        QVERIFY(w.isWindowModified());
    }
};

TAVEM_TEST(TestPalette)

} // namespace
} // namespace tst_palette

#include "tst_palette.moc"
