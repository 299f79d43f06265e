// Lights as a user meets them in the real main window: placed with the light tool, their
// symbol on the plan at every zoom, Alt+click switching the selected ones, the double
// click that opens the light page, the selection rules, and the page's dials, sliders,
// fields, kind, switch and colour with what each leaves on the undo stack.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "app/paginaluce.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/orologio.h"
#include "core/prompter.h"
#include "elements/ctipolucerec.h"
#include "render/dialogluceanno.h"
#include "render/dialogposizionesole.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace tst_luci {
namespace {

class PrompterLuci : public tavemtest::PrompterProva
{
public:
    QColor chooseColor(const QColor&, QWidget*) override { return colore; }

    QColor colore; // invalid: the user cancels
};

// The clock moves only when the test moves it: a press followed by a move is a drag only
// once it is old enough.
struct OrologioProva {
    OrologioProva() { orologio::imposta([this] { return QDateTime::fromMSecsSinceEpoch(ms); }); }
    ~OrologioProva() { orologio::ripristina(); }
    void avanza() { ms += 1000; }
    qint64 ms = 1'000'000'000;
};

// The lights on the plan, in the order they were placed.
QList<CTipoLuceRec*> luciInPianta(const QGraphicsScene* scena)
{
    QList<CTipoLuceRec*> luci;
    const QList<QGraphicsItem*> tutti = scena->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : tutti) {
        if (item->type() == tipoItem(TYPE_LIGHT) && item->isVisible())
            luci << static_cast<CTipoLuceRec*>(item);
    }
    return luci;
}

// The symbol's colours, edges smoothed or not.
bool giallo(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 60; }
bool grigio(QRgb c) { return std::abs(qRed(c) - 160) < 12 && std::abs(qGreen(c) - 160) < 12 && std::abs(qBlue(c) - 164) < 12; }
bool rosso(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

// The box of the pixels of one colour around a point of the picture.
QRect estensione(const QImage& immagine, QPoint centro, bool (*colore)(QRgb), int raggio = 40)
{
    const QImage img = immagine.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = centro.y() - raggio; y <= centro.y() + raggio; ++y) {
        for (int x = centro.x() - raggio; x <= centro.x() + raggio; ++x) {
            if (img.rect().contains(x, y) && colore(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The real window, large enough for a drawing, with the plan focused.
class Finestra
{
public:
    Finestra()
    {
        w.resize(1400, 900);
        w.show();
        w.activateWindow();
        attiva = QTest::qWaitForWindowActive(&w);
        w.m_view->setFocus(Qt::MouseFocusReason);
        scena()->clearSelection();
        w.FormatAngle().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        w.FormatCoordinate().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        prompter.avvisi.clear();
    }

    Scene* scena() const { return w.getScene(); }
    QWidget* viewport() const { return w.m_view->viewport(); }
    QPoint schermo(const QGraphicsItem* item) const { return w.m_view->mapFromScene(item->scenePos()); }
    QPoint quota(qreal fx, qreal fy) const
    {
        return QPoint(int(fx * viewport()->width()), int(fy * viewport()->height()));
    }
    int voci() const { return w.undoStack->count(); }

    // Lights of the default light's kind, placed with the light tool, then the arrow.
    QList<CTipoLuceRec*> posa(const QList<QPoint>& punti)
    {
        QTest::mouseClick(w.ui->toolButton_Luci, Qt::LeftButton);
        for (QPoint p : punti) {
            QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, p);
            orologio.avanza();
        }
        QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
        return luciInPianta(scena());
    }

    void clic(const QGraphicsItem* item, Qt::KeyboardModifiers tasti = Qt::NoModifier)
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, tasti, schermo(item));
        orologio.avanza();
    }

    void doppioClic(const QGraphicsItem* item)
    {
        QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, schermo(item));
        orologio.avanza();
    }

    // The default light of the kind given, chosen on the page with nothing selected.
    void tipoDiDefault(int tipo)
    {
        scena()->clearSelection();
        QTest::mouseClick(w.ui->toolButton_Luci, Qt::LeftButton);
        w.ui->comboBox_tipodiluce->setCurrentIndex(tipo);
    }

    // Types a value into a field and leaves it, as the user does.
    void scrivi(QLineEdit* campo, const QString& testo)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Backspace);
        if (!testo.isEmpty())
            QTest::keyClicks(campo, testo);
        QTest::keyClick(campo, Qt::Key_Return);
    }

    OrologioProva orologio;
    PrompterLuci prompter;
    MainWindow w;
    bool attiva = false;
};

// A drag of a slider or dial as its signals tell it: pressed, moved to each position,
// released.
void trascina(QAbstractSlider* cursore, const QList<int>& posizioni)
{
    cursore->setSliderDown(true);
    for (int p : posizioni)
        cursore->setSliderPosition(p);
    cursore->setSliderDown(false);
}

class TestLuci : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Yellow when on, grey when off, red strokes by kind, and one size on screen whatever
    // the zoom.
    void simbolo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("tratti");
        QTest::newRow("point") << int(kPointLight) << false;
        QTest::newRow("directional") << int(kDirectionLight) << true;
        QTest::newRow("spot") << int(kSpotLight) << true;
    }
    void simbolo()
    {
        QFETCH(int, tipo);
        QFETCH(bool, tratti);
        Finestra f;
        QVERIFY(f.attiva);
        f.tipoDiDefault(tipo);
        const QList<CTipoLuceRec*> luci = f.posa({f.quota(0.37, 0.43)});
        QCOMPARE(luci.size(), 1);
        CTipoLuceRec* luce = luci.first();
        QCOMPARE(luce->lightType(), tipo);
        QVERIFY(luce->accesa());
        // The pointer's cross is drawn where the pointer is: away from the symbol.
        QTest::mouseMove(f.viewport(), f.quota(0.9, 0.9));

        const QPoint centro = f.schermo(luce);
        const QRect disco = estensione(f.viewport()->grab().toImage(), centro, giallo);
        QVERIFY2(disco.width() >= 8 && disco.width() <= 12, qPrintable(QString::number(disco.width())));
        QVERIFY(disco.contains(centro));
        // The strokes reach past the disc on the side the light points to; the ring is
        // faint and never pure red.
        const QRect tratto = estensione(f.viewport()->grab().toImage(), centro, rosso, 12);
        QVERIFY2((std::max(tratto.width(), tratto.height()) > 16) == tratti,
                 qPrintable(QStringLiteral("%1 x %2").arg(tratto.width()).arg(tratto.height())));

        luce->setAccesa(false);
        luce->update();
        const QImage spenta = f.viewport()->grab().toImage();
        QVERIFY(estensione(spenta, centro, giallo).isEmpty());
        const QRect grigia = estensione(spenta, centro, grigio, 10);
        QVERIFY2(grigia.contains(centro) && grigia.width() >= 5 && grigia.width() <= disco.width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(grigia.width()).arg(grigia.height())));
        luce->setAccesa(true);
        luce->update();

        for (qreal zoom : {4.0, 0.25}) {
            f.w.m_view->scale(zoom, zoom);
            f.w.m_view->centerOn(luce);
            QTest::mouseMove(f.viewport(), f.quota(0.9, 0.9));
            const QPoint qui = f.schermo(luce);
            const QRect ingrandito = estensione(f.viewport()->grab().toImage(), qui, giallo);
            // A pixel either way as the disc falls on the pixel grid.
            QVERIFY2(std::abs(ingrandito.width() - disco.width()) <= 1
                         && std::abs(ingrandito.height() - disco.height()) <= 1,
                     qPrintable(QStringLiteral("zoom %1: %2 x %3").arg(zoom).arg(ingrandito.width()).arg(ingrandito.height())));
        }
    }

    // Alt+click switches every selected light to the opposite of the clicked one in one
    // undo entry, and neither drags nor changes the selection; a light clicked alone is
    // switched itself, never the default light.
    void altClic()
    {
        Finestra f;
        QVERIFY(f.attiva);
        f.tipoDiDefault(kPointLight);
        const QList<CTipoLuceRec*> luci = f.posa({f.quota(0.3, 0.5), f.quota(0.5, 0.5), f.quota(0.7, 0.5)});
        QCOMPARE(luci.size(), 3);
        luci[1]->setAccesa(false);
        luci[0]->setSelected(true);
        luci[1]->setSelected(true);
        const QPointF dove = luci[0]->scenePos();
        const int prima = f.voci();

        QTest::mousePress(f.viewport(), Qt::LeftButton, Qt::AltModifier, f.schermo(luci[0]));
        f.orologio.avanza();
        QTest::mouseMove(f.viewport(), f.schermo(luci[0]) + QPoint(60, 40));
        QTest::mouseRelease(f.viewport(), Qt::LeftButton, Qt::AltModifier, f.schermo(luci[0]) + QPoint(60, 40));
        QVERIFY(!luci[0]->accesa());
        QVERIFY(!luci[1]->accesa());
        QVERIFY(luci[2]->accesa());
        QCOMPARE(luci[0]->scenePos(), dove);
        QVERIFY(luci[0]->isSelected() && luci[1]->isSelected() && !luci[2]->isSelected());
        QStringList testi;
        for (int i = prima; i < f.voci(); ++i)
            testi << f.w.undoStack->text(i);
        QVERIFY2(testi == QStringList{QStringLiteral("Luce accesa/spenta")}, qPrintable(testi.join(QLatin1Char('|'))));

        f.w.undoStack->undo();
        QVERIFY(luci[0]->accesa());
        QVERIFY(!luci[1]->accesa());

        f.scena()->clearSelection();
        const bool modello = f.w.m_defaultLight->accesa();
        f.clic(luci[2], Qt::AltModifier);
        QVERIFY(!luci[2]->accesa());
        QCOMPARE(f.w.m_defaultLight->accesa(), modello);
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // The double click makes the light's floor active, selects the light and opens its
    // page filled from it; a second light selected leaves the values and says so.
    void doppioClicApreLaPagina()
    {
        Finestra f;
        QVERIFY(f.attiva);
        f.tipoDiDefault(kSpotLight);
        const QList<CTipoLuceRec*> luci = f.posa({f.quota(0.3, 0.4), f.quota(0.6, 0.4)});
        QCOMPARE(luci.size(), 2);
        luci[0]->setAngoloOrizzontale(120);
        luci[0]->setAngoloVerticale(-30);
        luci[0]->setIntensita(0.37);
        luci[0]->setZ(250);
        luci[0]->setConstantAttenuation(0.5);
        QTest::mouseClick(f.w.ui->toolButton_Muri, Qt::LeftButton);
        QVERIFY(f.w.ui->stackedWidget->currentWidget() != f.w.ui->page_luce);

        f.doppioClic(luci[0]);
        QCOMPARE(f.w.ui->stackedWidget->currentWidget(), f.w.ui->page_luce);
        QVERIFY(luci[0]->isSelected());
        QCOMPARE(f.w.currentLayer(), luci[0]->parentItem());
        Ui::MainWindow* ui = f.w.ui;
        QCOMPARE(ui->tiposelezione_luci->text(), f.w.stSingolo);
        QCOMPARE(ui->comboBox_tipodiluce->currentIndex(), int(kSpotLight));
        QCOMPARE(ui->lineEdit_direzioneLuceOrizzontale_3->text(), f.w.FormatAngle().formatReal(120));
        QCOMPARE(ui->lineEdit_direzioneLuceVerticale_3->text(), f.w.FormatAngle().formatReal(-30));
        QCOMPARE(CTipoLuceRec::angoloDaQuadranteOrizzontale(ui->dial_direzioneLuceorizzontale_3->value()), 120.0);
        QCOMPARE(CTipoLuceRec::angoloDaQuadranteVerticale(ui->dial_direzioneLuceVerticale_3->value()), -30.0);
        QCOMPARE(ui->horizontalSliderLuce_4->value(), 37);
        QCOMPARE(ui->horizontalSlider_attCostante->value(), 25);
        QCOMPARE(ui->lineEdit_z->text(), f.w.FormatCoordinate().formatReal(250));
        QCOMPARE(ui->lineEdit_y->text(), f.w.FormatCoordinate().formatReal(-luci[0]->scenePos().y()));
        QVERIFY(ui->groupBox_angolospot->isVisibleTo(ui->page_luce));
        QVERIFY(!ui->groupBox_lucesolare->isEnabled());

        luci[1]->setSelected(true);
        QVERIFY(luci[0]->isSelected() && luci[1]->isSelected());
        CTipoLuceRec::fillUserFields(&f.w);
        QCOMPARE(ui->tiposelezione_luci->text(), f.w.stSelezione);
        QCOMPARE(ui->lineEdit_direzioneLuceOrizzontale_3->text(), f.w.FormatAngle().formatReal(120));
        QCOMPARE(ui->horizontalSliderLuce_4->value(), 37);
    }

    // No light can be selected while the zoom window is the tool, nor inside an object.
    void selezioneRifiutata()
    {
        Finestra f;
        QVERIFY(f.attiva);
        f.tipoDiDefault(kPointLight);
        const QList<CTipoLuceRec*> luci = f.posa({f.quota(0.4, 0.5)});
        QCOMPARE(luci.size(), 1);
        CTipoLuceRec* luce = luci.first();
        const Mode modo = f.scena()->sceneMode;
        f.scena()->sceneMode = kZoomWindow;
        luce->setSelected(true);
        QVERIFY(!luce->isSelected());
        f.scena()->sceneMode = modo;
        luce->setSelected(true);
        QVERIFY(luce->isSelected());
        QCOMPARE(f.w.m_statoSelezione, kLuce);
        QVERIFY(f.w.m_list_currentSelection.contains(luce));
        luce->setSelected(false);
        QCOMPARE(f.w.m_statoSelezione, kNessuna);
        QVERIFY(!f.w.m_list_currentSelection.contains(luce));

        struct Oggetto : QGraphicsRectItem {
            int type() const override { return tipoItem(TYPE_OGGETTI); }
        };
        auto* oggetto = new Oggetto;
        f.scena()->addItem(oggetto);
        luce->setParentItem(oggetto);
        luce->setSelected(true);
        QVERIFY(!luce->isSelected());
        luce->setParentItem(f.w.currentLayer());
        delete oggetto;
    }

    // The direction dials: a drag is one undo entry whose value is the last angle shown,
    // snapped to 15 degrees; the vertical one stops at -90..90 and its field shows the
    // dial's own reading.
    void quadranti_data()
    {
        QTest::addColumn<bool>("orizzontale");
        QTest::addColumn<QList<int>>("posizioni");
        QTest::addColumn<qreal>("angolo");
        QTest::addColumn<QString>("campo");
        QTest::newRow("horizontal 97") << true << QList<int>{200, 97} << 90.0 << QStringLiteral("90");
        QTest::newRow("horizontal 98") << true << QList<int>{98} << 105.0 << QStringLiteral("105");
        QTest::newRow("horizontal 368") << true << QList<int>{300, 368} << 15.0 << QStringLiteral("15");
        QTest::newRow("horizontal 450") << true << QList<int>{450} << 90.0 << QStringLiteral("90");
        QTest::newRow("vertical 300") << false << QList<int>{250, 300} << -60.0 << QStringLiteral("300");
        QTest::newRow("vertical 200") << false << QList<int>{200} << -90.0 << QStringLiteral("270");
        QTest::newRow("vertical 160") << false << QList<int>{160} << 90.0 << QStringLiteral("90");
        QTest::newRow("vertical 397") << false << QList<int>{397} << 30.0 << QStringLiteral("30");
    }
    void quadranti()
    {
        QFETCH(bool, orizzontale);
        QFETCH(QList<int>, posizioni);
        QFETCH(qreal, angolo);
        QFETCH(QString, campo);
        Finestra f;
        QVERIFY(f.attiva);
        f.tipoDiDefault(kSpotLight);
        const QList<CTipoLuceRec*> luci = f.posa({f.quota(0.4, 0.5)});
        QCOMPARE(luci.size(), 1);
        CTipoLuceRec* luce = luci.first();
        f.doppioClic(luce);
        const qreal primaO = luce->angoloOrizzontale();
        const qreal primaV = luce->angoloVerticale();
        const int voci = f.voci();
        Ui::MainWindow* ui = f.w.ui;

        trascina(orizzontale ? ui->dial_direzioneLuceorizzontale_3 : ui->dial_direzioneLuceVerticale_3, posizioni);
        QCOMPARE(orizzontale ? luce->angoloOrizzontale() : luce->angoloVerticale(), angolo);
        QCOMPARE(f.voci(), voci + 1);
        QCOMPARE(f.w.undoStack->text(voci), orizzontale ? QStringLiteral("Direzione luce orizzontale")
                                                         : QStringLiteral("Direzione luce verticale"));
        if (orizzontale)
            QCOMPARE(luce->rotation(), angolo);
        // The release refilled the page: the field shows the angle recorded.
        QCOMPARE(CTipoLuceRec::angoloDaQuadranteOrizzontale(ui->dial_direzioneLuceorizzontale_3->value()),
                 luce->angoloOrizzontale());
        QCOMPARE(CTipoLuceRec::angoloDaQuadranteVerticale(ui->dial_direzioneLuceVerticale_3->value()),
                 luce->angoloVerticale());

        f.w.undoStack->undo();
        QCOMPARE(luce->angoloOrizzontale(), primaO);
        QCOMPARE(luce->angoloVerticale(), primaV);
        f.w.undoStack->redo();
        QCOMPARE(orizzontale ? luce->angoloOrizzontale() : luce->angoloVerticale(), angolo);

        // The live field, before any release refills the page.
        QAbstractSlider* dial = orizzontale ? static_cast<QAbstractSlider*>(ui->dial_direzioneLuceorizzontale_3)
                                            : ui->dial_direzioneLuceVerticale_3;
        dial->setSliderDown(true);
        dial->setSliderPosition(posizioni.last() == 90 ? 91 : 90);
        dial->setSliderPosition(posizioni.last());
        QCOMPARE(orizzontale ? ui->lineEdit_direzioneLuceOrizzontale_3->text()
                             : ui->lineEdit_direzioneLuceVerticale_3->text(),
                 campo);
        dial->setSliderDown(false);
    }

    // The mouse on the vertical dial: the press already turns the light, the drag goes
    // beyond -90, and the value recorded at the release is the one shown last.
    void quadranteColMouse()
    {
        Finestra f;
        QVERIFY(f.attiva);
        f.tipoDiDefault(kSpotLight);
        const QList<CTipoLuceRec*> luci = f.posa({f.quota(0.4, 0.5)});
        QCOMPARE(luci.size(), 1);
        CTipoLuceRec* luce = luci.first();
        f.doppioClic(luce);
        QDial* dial = f.w.ui->dial_direzioneLuceVerticale_3;
        QVERIFY(dial->isVisible());
        const qreal prima = luce->angoloVerticale();
        const int voci = f.voci();
        const QPoint centro = dial->rect().center();
        const int r = dial->width() / 3;
        // Left of the centre is 180 on the dial, above it 270.
        QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, centro - QPoint(r, 0));
        QCOMPARE(luce->angoloVerticale(), 90.0);
        QTest::mouseMove(dial, centro - QPoint(r, r / 3));
        QTest::mouseMove(dial, centro - QPoint(0, r));
        QCOMPARE(luce->angoloVerticale(), -90.0);
        QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, centro - QPoint(0, r));
        QCOMPARE(luce->angoloVerticale(), -90.0);
        QCOMPARE(f.voci(), voci + 1);
        f.w.undoStack->undo();
        QCOMPARE(luce->angoloVerticale(), prima);
        f.w.undoStack->redo();
        QCOMPARE(luce->angoloVerticale(), -90.0);
    }

    // Sliders: a drag is one entry whatever it passed through, undo gives each light its
    // value at the press; the arrow keys change the lights live and record nothing.
    void cursori()
    {
        Finestra f;
        QVERIFY(f.attiva);
        f.tipoDiDefault(kPointLight);
        const QList<CTipoLuceRec*> luci = f.posa({f.quota(0.3, 0.5), f.quota(0.6, 0.5)});
        QCOMPARE(luci.size(), 2);
        luci[1]->setConstantAttenuation(1.5);
        f.doppioClic(luci[0]);
        luci[1]->setSelected(true);
        luci[0]->setConstantAttenuation(0.5);
        Ui::MainWindow* ui = f.w.ui;
        const int voci = f.voci();

        trascina(ui->horizontalSlider_attCostante, {10, 60, 100});
        QCOMPARE(luci[0]->constantAttenuation(), 2.0);
        QCOMPARE(luci[1]->constantAttenuation(), 2.0);
        QCOMPARE(f.voci(), voci + 1);
        QCOMPARE(f.w.undoStack->text(voci), QStringLiteral("Attenuazione luce"));
        f.w.undoStack->undo();
        QCOMPARE(luci[0]->constantAttenuation(), 0.5);
        QCOMPARE(luci[1]->constantAttenuation(), 1.5);
        f.w.undoStack->redo();
        QCOMPARE(luci[1]->constantAttenuation(), 2.0);

        trascina(ui->horizontalSliderLuce_4, {80, 20, 55});
        QCOMPARE(luci[0]->intensita(), 0.55);
        QCOMPARE(f.voci(), voci + 2);

        f.w.setWindowModified(false);
        const qreal intensita = luci[1]->intensita();
        ui->horizontalSliderLuce_4->setFocus();
        QTest::keyClick(ui->horizontalSliderLuce_4, Qt::Key_Right);
        QCOMPARE(luci[1]->intensita(), intensita + 0.01);
        QCOMPARE(f.voci(), voci + 2);
        QVERIFY(f.w.isWindowModified());
    }

    // The fields: an empty one does nothing; the inner spot angle widens the outer one,
    // and its undo leaves the outer one wide; the position goes in with the plan's y up.
    void campi()
    {
        Finestra f;
        QVERIFY(f.attiva);
        f.tipoDiDefault(kSpotLight);
        const QList<CTipoLuceRec*> luci = f.posa({f.quota(0.4, 0.5)});
        QCOMPARE(luci.size(), 1);
        CTipoLuceRec* luce = luci.first();
        f.doppioClic(luce);
        Ui::MainWindow* ui = f.w.ui;
        luce->setAngolo(30);
        luce->setAngoloEsterno(40);
        const int voci = f.voci();

        f.scrivi(ui->lineEdit_angoloSpot_3, QString());
        f.scrivi(ui->lineEdit_direzioneLuceOrizzontale_3, QString());
        QCOMPARE(f.voci(), voci);
        QCOMPARE(luce->angolo(), 30.0);

        f.scrivi(ui->lineEdit_angoloSpot_3, QStringLiteral("70"));
        QCOMPARE(luce->angolo(), 70.0);
        QCOMPARE(luce->angoloEsterno(), 70.0);
        QCOMPARE(ui->horizontalSlider_angoloSpot_3->value(), 70);
        QCOMPARE(f.voci(), voci + 1);
        f.w.undoStack->undo();
        QCOMPARE(luce->angolo(), 30.0);
        QCOMPARE(luce->angoloEsterno(), 70.0);

        f.scrivi(ui->lineEdit_angoloSpot_Esterno, QStringLiteral("200"));
        QCOMPARE(luce->angoloEsterno(), 70.0);

        f.scrivi(ui->lineEdit_direzioneLuceVerticale_3, QStringLiteral("-45"));
        QCOMPARE(luce->angoloVerticale(), -45.0);
        QCOMPARE(CTipoLuceRec::angoloDaQuadranteVerticale(ui->dial_direzioneLuceVerticale_3->value()), -45.0);

        const QPointF prima = luce->scenePos();
        const qreal zPrima = luce->z();
        f.scrivi(ui->lineEdit_y, QStringLiteral("100"));
        QCOMPARE(luce->scenePos(), QPointF(prima.x(), -100));
        f.scrivi(ui->lineEdit_x, QStringLiteral("-20"));
        f.scrivi(ui->lineEdit_z, QStringLiteral("410"));
        QCOMPARE(luce->scenePos(), QPointF(-20, -100));
        QCOMPARE(luce->z(), 410.0);
        f.w.undoStack->undo();
        f.w.undoStack->undo();
        f.w.undoStack->undo();
        QCOMPARE(luce->scenePos(), prima);
        QCOMPARE(luce->z(), zPrima);
    }

    // The kind: "Direzionale" hides the spot and attenuation groups and moves the light to
    // the overlay; undo brings it back to the floor. The switch and the colour each push
    // one command; a cancelled colour pushes none. With nothing selected the page edits
    // the default light, and undo restores it.
    void tipoInterruttoreColore()
    {
        Finestra f;
        QVERIFY(f.attiva);
        f.tipoDiDefault(kPointLight);
        const QList<CTipoLuceRec*> luci = f.posa({f.quota(0.4, 0.5)});
        QCOMPARE(luci.size(), 1);
        CTipoLuceRec* luce = luci.first();
        QGraphicsItem* piano = luce->parentItem();
        QCOMPARE(piano, f.w.currentLayer());
        f.doppioClic(luce);
        Ui::MainWindow* ui = f.w.ui;
        QVERIFY(!ui->groupBox_Direzione->isVisibleTo(ui->page_luce));
        QVERIFY(ui->groupBox_attenuazione->isVisibleTo(ui->page_luce));

        const int voci = f.voci();
        ui->comboBox_tipodiluce->setCurrentIndex(kDirectionLight);
        QCOMPARE(luce->lightType(), int(kDirectionLight));
        QCOMPARE(luce->parentItem(), static_cast<QGraphicsItem*>(f.w.overlayLayer));
        QVERIFY(ui->groupBox_Direzione->isVisibleTo(ui->page_luce));
        QVERIFY(!ui->groupBox_angolospot->isVisibleTo(ui->page_luce));
        QVERIFY(!ui->groupBox_attenuazione->isVisibleTo(ui->page_luce));
        QVERIFY(ui->groupBox_lucesolare->isEnabled());
        QCOMPARE(f.voci(), voci + 1);
        f.w.undoStack->undo();
        QCOMPARE(luce->lightType(), int(kPointLight));
        QCOMPARE(luce->parentItem(), piano);
        QCOMPARE(ui->comboBox_tipodiluce->currentIndex(), int(kPointLight));

        // On its box: a wider panel leaves the middle of the row past the short text.
        const int mezzaRiga = ui->checkBox_luceaccesa->height() / 2;
        QTest::mouseClick(ui->checkBox_luceaccesa, Qt::LeftButton, {}, QPoint(mezzaRiga, mezzaRiga));
        QVERIFY(!luce->accesa());
        f.prompter.colore = QColor(10, 20, 30);
        QTest::mouseClick(ui->pushButton_Coloreluce_4, Qt::LeftButton);
        QCOMPARE(luce->lightColor(), QColor(10, 20, 30));
        QCOMPARE(ui->pushButton_Coloreluce_4->color(), QColor(10, 20, 30));
        f.prompter.colore = QColor();
        QTest::mouseClick(ui->pushButton_Coloreluce_4, Qt::LeftButton);
        QCOMPARE(luce->lightColor(), QColor(10, 20, 30));
        // The switch and the colour took the place of the undone kind.
        QCOMPARE(f.voci(), voci + 2);

        f.scena()->clearSelection();
        CTipoLuceRec::fillUserFields(&f.w);
        QCOMPARE(ui->tiposelezione_luci->text(), QStringLiteral("default"));
        CTipoLuceRec* modello = f.w.m_defaultLight;
        const qreal intensita = modello->intensita();
        trascina(ui->horizontalSliderLuce_4, {12});
        QCOMPARE(modello->intensita(), 0.12);
        QCOMPARE(luce->intensita(), 1.0);
        f.w.undoStack->undo();
        QCOMPARE(modello->intensita(), intensita);
        QCOMPARE(ui->horizontalSliderLuce_4->value(), int(intensita * 100));
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // The sun buttons open their dialogs; left at once, neither leaves a light or an
    // undo entry behind.
    void pulsantiSolari()
    {
        Finestra f;
        QVERIFY(f.attiva);
        f.tipoDiDefault(kDirectionLight);
        Ui::MainWindow* ui = f.w.ui;
        QVERIFY(ui->groupBox_lucesolare->isEnabled());
        const int voci = f.voci();
        tavemtest::RispostaDialogo<DialogPosizioneSole> risposta([](DialogPosizioneSole* d) { d->reject(); });
        QTest::mouseClick(ui->pushButton_crealuce, Qt::LeftButton);
        QCOMPARE(risposta.risposte, 1);
        QVERIFY(f.prompter.avvisi.isEmpty());
        const int luci = int(f.w.getScene()->items().size());
        tavemtest::RispostaDialogo<DialogLuceAnno> animazione([](DialogLuceAnno* d) { d->reject(); });
        QTest::mouseClick(ui->pushButton_animazioneluce, Qt::LeftButton);
        QCOMPARE(animazione.risposte, 1);
        QVERIFY(f.prompter.avvisi.isEmpty());
        QCOMPARE(int(f.w.getScene()->items().size()), luci);
        QCOMPARE(f.voci(), voci);
    }

    // Without a 3D view the ambient slider changes nothing.
    void luceAmbienteSenzaVista3D()
    {
        Finestra f;
        QVERIFY(f.attiva);
        const double prima = f.w.luceAmbiente.intensita;
        f.w.paginaLuce()->on_horizontalSlider_IntensitaLuceAmbiene_valueChanged(77);
        QCOMPARE(f.w.luceAmbiente.intensita, prima);
    }
};

TAVEM_TEST(TestLuci)

} // namespace
} // namespace tst_luci

#include "tst_luci.moc"
