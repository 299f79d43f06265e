// The point-cloud page and the cloud-groups page: how they are built, the section and
// rotation controls with their undo entries, and what the group buttons do to the cloud.
#include "Dialog/dialognomegruppocloud.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"
#include "pointcloud/tabellacheckboxcloud.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDial>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QKeySequence>

#include <cmath>

#include <vector>

namespace tst_pannellonuvole {
using namespace tavemtest;
namespace {

// Answers the delete question as the test says.
class PrompterGruppi : public PrompterProva
{
public:
    // Records the informative text and returns the preset answer at once, so no real dialog has to
    // be answered. The main question, the first argument, is not kept.
    bool confirm(const QString&, const QString& informativeText) override
    {
        domande << informativeText;
        return conferma;
    }
    // False unless a test sets it, so a delete counts as refused by default. It must be set before
    // the button is clicked, because the answer is read during the click.
    bool conferma = false;
    QStringList domande;
};

using Finestra = FinestraProva<PrompterGruppi>;

// Group k holds n points in a block of its own: x from 1000 k, height 0..6, plan y from
// 500 k.
OViSEPointcloud* gruppo(int k, int n)
{
    auto* g = new OViSEPointcloud(nullptr);
    g->allocaPunti(quint64(n));
    float* p = g->getPoints();
    for (int i = 0; i < n; ++i) {
        // For k = 1, point 205 lands at x 1005, height 2, plan y 502: 205 % 100 = 5, 205 % 7 = 2,
        // 205 / 100 = 2. Groups cannot overlap in x whatever n is, since each spans at most 100
        // units out of 1000.
        p[3 * i] = float(1000 * k + i % 100);
        p[3 * i + 1] = float(i % 7);
        p[3 * i + 2] = float(500 * k + i / 100);
        // The low bits of the colour carry the group number, so a point can be traced back to the
        // group it came from.
        g->getColours()[i] = 0xFF000000u + quint32(k);
    }
    // The number of points is declared apart from the allocation, once the coordinates and colours
    // are filled in.
    g->setNumPoints(quint64(n));
    g->setName(QStringLiteral("g%1").arg(k));
    return g;
}

// A cloud on the active floor with groups of the given sizes, shown in the panel.
CTipoCloudRec* nuvola(MainWindow& w, const QList<int>& dimensioni)
{
    // The cloud tool, as the user picks it before selecting a cloud.
    w.ui->toolButton_cloud->click();
    auto* cloud = new CTipoCloudRec(w.currentLayer(), &w);
    for (int k = 0; k < dimensioni.size(); ++k)
        cloud->aggiungiGruppo(gruppo(k, dimensioni.at(k)));
    // The cloud stores its point count separately from its groups, so the count has to be brought
    // in line by hand after the groups are added.
    cloud->setNumeroDiPunti(int(cloud->numeroTotalePunti()));
    // The rectangle comes from the bounding box of the points, so this must follow the adding of
    // the groups.
    cloud->setRect(utility::projectToZ0(cloud->calcolaBoundingBox()));
    cloud->setSelectableMovable();
    // As a double click on the cloud selects it, whatever the tool.
    w.selezionaTutto = true;
    cloud->setSelected(true);
    // The flag is raised just around the selection, so later selections in the test run under the
    // normal rules again.
    w.selezionaTutto = false;
    // The tests need this cloud to be the whole selection. QVERIFY leaves a function with a bare
    // return, which one returning a pointer cannot do, so a failed setup ends the run instead.
    if (!cloud->isSelected() || w.m_list_currentSelection.size() != 1)
        qFatal("the test's cloud cannot be selected");
    // Loads the panel from the selected cloud. Floor values a test wants to see in the controls
    // must therefore be set before nuvola() is called, as sectionDragIsOneUndoEntry does.
    CTipoCloudRec::fillUserFields(&w);
    return cloud;
}

// Names come in the cloud's group order, so comparing the list checks the order and the number of
// groups as well as the names.
QStringList nomi(const CTipoCloudRec* cloud)
{
    QStringList n;
    for (const OViSEPointcloud* g : cloud->pointClouds())
        n << g->name();
    return n;
}

// Replaces the table's selection with the given rows. Each range is added to the one before, so
// the old selection is cleared first, and each range spans all the columns so that the whole row
// is selected. An empty list leaves nothing selected.
void selezionaRighe(MainWindow& w, const QList<int>& righe)
{
    QTableWidget* t = w.ui->tableWidget_cloud;
    t->clearSelection();
    for (int r : righe)
        t->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, t->columnCount() - 1), true);
}

// Flattens all groups into one list, three floats per point in group order. It is a copy, so it
// still holds the old coordinates after the cloud has been turned or undone.
std::vector<float> puntiDi(const CTipoCloudRec* cloud)
{
    std::vector<float> tutti;
    for (const OViSEPointcloud* g : cloud->pointClouds())
        tutti.insert(tutti.end(), g->getPoints(), g->getPoints() + g->pointCount() * 3);
    return tutti;
}

// Compares coordinate by coordinate with a tolerance of 0.01, because a turn and its inverse do
// not give back exactly the same floats. 1000.005 matches 1000, while 1000.02 does not. Lists of
// different length are never equal.
bool vicini(const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > 1e-2f)
            return false;
    }
    return true;
}

// Finds the clouds among all the items of the scene. The order is that of the scene's item list,
// not of creation, so callers must identify a cloud by its pointer and not by its position.
QList<CTipoCloudRec*> nuvoleDi(MainWindow& w)
{
    QList<CTipoCloudRec*> trovate;
    for (QGraphicsItem* item : w.getScene()->items()) {
        if (auto* c = dynamic_cast<CTipoCloudRec*>(item))
            trovate << c;
    }
    return trovate;
}

// Each test opens its own window, so no selection, parameter or undo entry passes from one to the
// next. A slot ending in _data supplies the rows that the slot of the same name reads with QFETCH.
class TestPaginaCloud : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The controls start as the page is designed.
    void controlsStartAsDesigned()
    {
        Finestra f;
        Ui::MainWindow& ui = *f.w().ui;
        QCOMPARE(ui.stackedWidget->widget(kCloudPanel), ui.page_Cloud);
        QCOMPARE(ui.stackedWidget->widget(kkAltroCloud), ui.page_altroCLoud);
        for (QDial* d : {ui.dial_cloud_rotX, ui.dial_cloud_rotY, ui.dial_cloud_rotZ}) {
            QCOMPARE(d->minimum(), 0);
            QCOMPARE(d->maximum(), 360);
            // The step of 15 is the notch width on which the rounding checked in
            // dialShowsTheAngleOfItsNotch rests.
            QCOMPARE(d->singleStep(), 15);
            QCOMPARE(d->pageStep(), 90);
            QVERIFY(d->wrapping());
            QVERIFY(d->notchesVisible());
        }
        QCOMPARE(ui.tabWidget_2->currentIndex(), 0);
        QCOMPARE(ui.tabWidget_2->tabText(2), QStringLiteral("Z"));
        QCOMPARE(ui.horizontalSlider_quotasezione->minimum(), 0);
        QCOMPARE(ui.horizontalSlider_quotasezione->maximum(), 500);
        QCOMPARE(ui.horizontalSlider_spessoresezione->minimum(), 1);
        QCOMPARE(ui.horizontalSlider_spessoresezione->maximum(), 100);
        QCOMPARE(ui.doubleSpinBox_dimensionepunti->maximum(), 10.0);
        QCOMPARE(ui.doubleSpinBox_dimensionepunti->decimals(), 2);
        for (QCheckBox* c : {ui.checkBox_3dView, ui.checkBox_3dView_sotto, ui.checkBox_coloreinpianta,
                             ui.checkBox_abilitasezione, ui.checkBox_abilitasezione3D})
            QVERIFY2(c->isChecked(), qPrintable(c->objectName()));
        QCOMPARE(ui.toolButton_immaginecloud->shortcut(), QKeySequence(QStringLiteral("\\")));
        QCOMPARE(ui.tableWidget_cloud->columnCount(), 3);
        QCOMPARE(ui.tableWidget_cloud->horizontalHeaderItem(1)->text(), QStringLiteral("Gruppo"));
        // No cloud has been selected yet, so there are no group rows for these buttons to work on.
        for (QPushButton* b : {ui.pushButton_unisci, ui.pushButton_nuovanuvola, ui.pushButton_cancellagruppi})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(ui.pushButton_unisci->text(), QStringLiteral("Unisci gruppi selezionai"));
        QCOMPARE(ui.labeldwgdxf_clou->text(), QStringLiteral("Gruppi  Cloud"));
    }

    // The two head buttons switch between the cloud page and its groups page.
    void headButtonsSwitchPages()
    {
        Finestra f;
        Ui::MainWindow& ui = *f.w().ui;
        ui.toolButton_altrosegmento_2->click();
        QCOMPARE(ui.stackedWidget->currentIndex(), kkAltroCloud);
        ui.toolButton_indietro_2->click();
        QCOMPARE(ui.stackedWidget->currentIndex(), kCloudPanel);
    }

    // A dial shows the angle of its nearest notch; the Z dial moves the panel's rotation
    // dial with it; nothing turns before the release.
    void dialShowsTheAngleOfItsNotch_data()
    {
        // The angle shown is 270 minus the notch, wrapped so that zero reads as 360. Dial 8 rounds
        // up to notch 15 and gives 255, dial 7 rounds down to 0 and gives 270, and dial 270 gives
        // 360.
        QTest::addColumn<int>("valore");
        QTest::addColumn<QString>("angolo");
        QTest::newRow("270") << 270 << QStringLiteral("360");
        QTest::newRow("0") << 0 << QStringLiteral("270");
        QTest::newRow("8") << 8 << QStringLiteral("255");
        QTest::newRow("7") << 7 << QStringLiteral("270");
        QTest::newRow("180") << 180 << QStringLiteral("90");
    }
    void dialShowsTheAngleOfItsNotch()
    {
        QFETCH(int, valore);
        QFETCH(QString, angolo);
        Finestra f;
        MainWindow& w = f.w();
        nuvola(w, {10});
        const int annullabili = w.undoStack->count();
        // A slider signals only a real change of value, so the dial is first moved somewhere else.
        // The row for 270 starts from 0 and the others start from 270.
        w.ui->dial_cloud_rotZ->setValue(valore == 270 ? 0 : 270);
        w.ui->dial_cloud_rotZ->setValue(valore);
        QCOMPARE(w.ui->lineEdit_cloud_rotZ->text(), w.FormatAngle().formatReal(angolo.toDouble()));
        // The expected notch is worked out with integers: 8 gives 15 * 0 + 15 = 15, and 7 gives 0.
        // Both sides are taken modulo 360 because 0 and 360 are the same place on a wrapping dial.
        QCOMPARE(w.ui->dial_Rotazione->value() % 360, (15 * (valore / 15) + (valore % 15 > 7 ? 15 : 0)) % 360);
        // Moving the dial without sliderReleased must leave the undo stack as it was.
        QCOMPARE(w.undoStack->count(), annullabili);
    }

    // The release turns the cloud as one undo entry; undo and redo turn the points back
    // and again.
    void dialReleaseTurnsTheCloudOnce()
    {
        Finestra f;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {50, 30});
        const std::vector<float> prima = puntiDi(cloud);
        const int annullabili = w.undoStack->count();
        w.ui->dial_cloud_rotZ->setValue(0);
        // setValue does not emit sliderReleased, so the end of the drag is signalled by hand. With
        // the dial at 0 the cloud must end at 270 degrees.
        Q_EMIT w.ui->dial_cloud_rotZ->sliderReleased();
        QCOMPARE(w.undoStack->count(), annullabili + 1);
        QCOMPARE(w.undoStack->text(w.undoStack->count() - 1), QStringLiteral("Ruota cloud Z"));
        QCOMPARE(cloud->rotazioneZ(), 270.0);
        const std::vector<float> girati = puntiDi(cloud);
        // Without this check the undo comparison below would also pass if the points had never
        // moved.
        QVERIFY(!vicini(girati, prima));
        w.undoStack->undo();
        QVERIFY(vicini(puntiDi(cloud), prima));
        w.undoStack->redo();
        QVERIFY(vicini(puntiDi(cloud), girati));
        QVERIFY(w.isWindowModified());
    }

    // A typed angle turns the cloud and puts the dial where it shows that angle, also
    // past the dial's zero.
    void typedAngleMovesTheDial_data()
    {
        // This is the inverse of the dial's rule: the dial goes to 270 minus the angle, brought
        // into one turn. 90 gives 180, 360 gives -90 and so 270, and -30 gives 300.
        QTest::addColumn<QString>("angolo");
        QTest::addColumn<int>("quadrante");
        QTest::newRow("90") << QStringLiteral("90") << 180;
        QTest::newRow("360") << QStringLiteral("360") << 270;
        QTest::newRow("-30") << QStringLiteral("-30") << 300;
    }
    void typedAngleMovesTheDial()
    {
        QFETCH(QString, angolo);
        QFETCH(int, quadrante);
        Finestra f;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {20});
        QLineEdit* campo = w.ui->lineEdit_cloud_rotX;
        campo->setText(angolo);
        // setText clears the modified flag and does not emit editingFinished. Flag and signal are
        // therefore supplied by hand, in this order, to stand for real typing.
        campo->setModified(true);
        Q_EMIT campo->editingFinished();
        // The cloud keeps the angle as typed: -30 stays -30 and is not turned into 330.
        QCOMPARE(cloud->rotazioneX(), angolo.toDouble());
        QCOMPARE(w.ui->dial_cloud_rotX->value(), quadrante);
        // The panel refilled from the cloud puts the dial in the same place.
        w.ui->dial_cloud_rotX->setValue(0);
        // The dial was just moved to 0 without a release, so the cloud's angle is unchanged and
        // only the refill can bring the dial back.
        CTipoCloudRec::fillUserFields(&w);
        QCOMPARE(w.ui->dial_cloud_rotX->value(), quadrante);
    }

    // A drag of the section height moves it live and records one entry at the release;
    // undo gives back the height from before the drag.
    void sectionDragIsOneUndoEntry()
    {
        Finestra f;
        MainWindow& w = f.w();
        CTipoLucRec* piano = w.currentLayer();
        // Both floor heights are set before the cloud is selected, because the selection fills the
        // slider from them.
        piano->setQuotaLuc(300);
        piano->setQuotaSezioneCloud(100);
        nuvola(w, {10});
        QSlider* s = w.ui->horizontalSlider_quotasezione;
        QCOMPARE(s->value(), 100);
        const int annullabili = w.undoStack->count();
        // The press opens the drag while the height is still 100, which is the value undo must
        // return to.
        Q_EMIT s->sliderPressed();
        s->setValue(150);
        QCOMPARE(piano->quotaSezioneCLoud(), 150.0);
        // The label shows the height of the section above the floor's own: 300 + 150 = 450.
        QCOMPARE(w.ui->label_quotasezione->text(), w.FormatLunghezza().formatReal(450));
        // The floor already has the new height here, but the undo entry must wait for the release.
        QCOMPARE(w.undoStack->count(), annullabili);
        Q_EMIT s->sliderReleased();
        QCOMPARE(w.undoStack->count(), annullabili + 1);
        QCOMPARE(w.undoStack->text(w.undoStack->count() - 1), QStringLiteral("Quota sezione Cloud"));
        w.undoStack->undo();
        QCOMPARE(piano->quotaSezioneCLoud(), 100.0);
        w.undoStack->redo();
        QCOMPARE(piano->quotaSezioneCLoud(), 150.0);
    }

    // Typed thickness: below 1 is refused with the formatter's message, a valid one is
    // one undo entry.
    void typedThicknessKeepsItsRange_data()
    {
        // One value lies below the accepted range, one above it and one inside, so both limits are
        // tested.
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("0") << QStringLiteral("0") << false;
        QTest::newRow("1001") << QStringLiteral("1001") << false;
        QTest::newRow("20") << QStringLiteral("20") << true;
    }
    void typedThicknessKeepsItsRange()
    {
        QFETCH(QString, scritto);
        QFETCH(bool, accettato);
        Finestra f;
        MainWindow& w = f.w();
        // The thickness belongs to the window's parameters and not to a cloud, so this test needs
        // no cloud.
        const qreal prima = w.gPOE.spessoreSezione;
        const int annullabili = w.undoStack->count();
        QLineEdit* campo = w.ui->lineEdit_spessoresezione;
        campo->setText(scritto);
        campo->setModified(true);
        Q_EMIT campo->editingFinished();
        QCOMPARE(w.undoStack->count(), annullabili + (accettato ? 1 : 0));
        QCOMPARE(w.gPOE.spessoreSezione, accettato ? scritto.toDouble() : prima);
        // A refusal must give a warning, and an accepted value must give none.
        QCOMPARE(f.prompter.avvisi.isEmpty(), accettato);
    }

    // Point size and the display switches change the parameters, not the undo stack.
    void switchesAreNotUndoable()
    {
        Finestra f;
        MainWindow& w = f.w();
        nuvola(w, {10});
        const int annullabili = w.undoStack->count();
        w.ui->doubleSpinBox_dimensionepunti->setValue(4.5);
        QCOMPARE(w.gPOE.dimensionePunti, 4.5);
        // The box starts checked, so one click turns it off. The same holds for the two boxes
        // clicked below.
        w.ui->checkBox_coloreinpianta->click();
        QVERIFY(!w.gPOE.oKColoreSezionePianta);
        w.ui->checkBox_3dView->click();
        QVERIFY(!w.view3dSopra());
        // The two 3D view switches are independent: turning off the upper one leaves the lower one
        // on.
        QVERIFY(w.view3dSotto());
        w.ui->checkBox_abilitasezione->click();
        // This switch is stored on the current floor, unlike the point size and the plan colour,
        // which are in the window's parameters.
        QVERIFY(!w.currentLayer()->vediSezioneCloud());
        QCOMPARE(w.undoStack->count(), annullabili);
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // The generators check the selection; the tools still to come say they are not there yet.
    void generatorsCheckTheSelection_data()
    {
        // An empty expected warning means that the button must say nothing.
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<bool>("conNuvola");
        QTest::addColumn<QString>("avviso");
        const QString scegli = QStringLiteral("Seleziona una nuvola di punti");
        QTest::newRow("polygons, none") << "toolButton_poligonicloud" << false << scegli;
        QTest::newRow("image, none") << "toolButton_immaginecloud" << false << scegli;
        QTest::newRow("palette image, none") << "toolButton_deletecloudpoints_2" << false << scegli;
        QTest::newRow("object, none") << "toolButton_puntioggetto" << false << QString();
        QTest::newRow("object") << "toolButton_puntioggetto" << true << QString();
        // Point management opens on the selected cloud without a word.
        QTest::newRow("points") << "toolButton_deletecloudpoints" << true << QString();
    }
    void generatorsCheckTheSelection()
    {
        QFETCH(QString, pulsante);
        QFETCH(bool, conNuvola);
        QFETCH(QString, avviso);
        Finestra f;
        MainWindow& w = f.w();
        if (conNuvola)
            nuvola(w, {10});
        // Drops any warning raised during the setup, so that what is read below comes from the
        // button.
        f.prompter.avvisi.clear();
        auto* controllo = w.findChild<QAbstractButton*>(pulsante);
        QVERIFY(controllo);
        // Emits the signal by name, so the handler runs even if the button is disabled. The outer
        // QVERIFY fails the test if the signal cannot be invoked.
        QVERIFY(QMetaObject::invokeMethod(controllo, "clicked"));
        QCOMPARE(f.prompter.avvisi.isEmpty() ? QString() : f.prompter.avvisi.constFirst(), avviso);
    }
};

// These tests pick groups by table row and rely on row k showing group k, which holds because the
// table is filled from the cloud in group order.
class TestGruppiCloud : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The buttons follow the number of selected rows.
    void buttonsFollowTheSelection_data()
    {
        // Merging needs two rows, while the other two buttons need one. With a single row the
        // delete text already shows (1), but the merge text gets its number only when merging is
        // possible.
        QTest::addColumn<QList<int>>("righe");
        QTest::addColumn<bool>("unisci");
        QTest::addColumn<bool>("altre");
        QTest::addColumn<QString>("testoUnisci");
        QTest::addColumn<QString>("testoCancella");
        QTest::newRow("none") << QList<int>{} << false << false << "Unisci gruppi selezionati"
                              << "Cancella gruppi selezionati";
        QTest::newRow("one") << QList<int>{2} << false << true << "Unisci gruppi selezionati"
                             << "Cancella gruppi selezionati (1)";
        QTest::newRow("three") << QList<int>{0, 1, 3} << true << true << "Unisci gruppi selezionati (3)"
                               << "Cancella gruppi selezionati (3)";
    }
    void buttonsFollowTheSelection()
    {
        QFETCH(QList<int>, righe);
        QFETCH(bool, unisci);
        QFETCH(bool, altre);
        QFETCH(QString, testoUnisci);
        QFETCH(QString, testoCancella);
        Finestra f;
        MainWindow& w = f.w();
        nuvola(w, {5, 5, 5, 5});
        // Selecting row 1 first makes the empty case start from a real selection, so the buttons
        // and their texts have to go back to the plain state.
        selezionaRighe(w, {1});
        selezionaRighe(w, righe);
        QCOMPARE(w.ui->pushButton_unisci->isEnabled(), unisci);
        QCOMPARE(w.ui->pushButton_nuovanuvola->isEnabled(), altre);
        QCOMPARE(w.ui->pushButton_cancellagruppi->isEnabled(), altre);
        QCOMPARE(w.ui->pushButton_unisci->text(), testoUnisci);
        QCOMPARE(w.ui->pushButton_cancellagruppi->text(), testoCancella);
    }

    // Merging rows 1 and 3 of four leaves 0 and 2, then the new group with the merged
    // points in table order; a cancelled name changes nothing.
    void mergeKeepsTheOthersInOrder_data()
    {
        QTest::addColumn<bool>("conferma");
        QTest::newRow("named") << true;
        QTest::newRow("cancelled") << false;
    }
    void mergeKeepsTheOthersInOrder()
    {
        QFETCH(bool, conferma);
        Finestra f;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {4, 3, 2, 6});
        // The expected points are copied before the merge, since the source groups may no longer
        // be there afterwards. Groups 1 and 3 give 3 + 6 = 9 points, or 27 floats.
        const std::vector<float> attesi = [&] {
            std::vector<float> p;
            for (int k : {1, 3}) {
                const OViSEPointcloud* g = cloud->pointClouds().at(k);
                p.insert(p.end(), g->getPoints(), g->getPoints() + g->pointCount() * 3);
            }
            return p;
        }();
        // Building the cloud may have marked the window as modified, so the mark is cleared to
        // show what the merge alone does.
        w.setWindowModified(false);
        selezionaRighe(w, {1, 3});
        // The answer must be in place before the click, because the name dialog opens during it.
        // The handler types the name in both cases and then presses OK or Cancel.
        const RispostaDialogo<DialogNomeGruppoCLoud> risposta([&](DialogNomeGruppoCLoud* d) {
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_nomegruppo"))->setText(QStringLiteral("nuovo"));
            auto* tasti = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            tasti->button(conferma ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        w.ui->pushButton_unisci->click();
        // Exactly one dialog must have been answered, otherwise the checks below would say nothing
        // about the choice made in it.
        QCOMPARE(risposta.risposte, 1);
        if (!conferma) {
            QCOMPARE(nomi(cloud), (QStringList{"g0", "g1", "g2", "g3"}));
            QVERIFY(!w.isWindowModified());
            return;
        }
        QCOMPARE(nomi(cloud), (QStringList{"g0", "g2", "nuovo"}));
        const OViSEPointcloud* nuovo = cloud->pointClouds().constLast();
        QCOMPARE(nuovo->pointCount(), quint64(9));
        // Compared exactly and not through vicini(), because merging copies the points and must
        // not recalculate them.
        QCOMPARE(std::vector<float>(nuovo->getPoints(), nuovo->getPoints() + 27), attesi);
        // The new group must point back to the cloud that holds it.
        QCOMPARE(nuovo->layerCloud(), cloud);
        // A merge neither loses nor repeats points: 4 + 3 + 2 + 6 is still 15.
        QCOMPARE(cloud->numeroTotalePunti(), quint64(15));
        QCOMPARE(w.ui->tableWidget_cloud->rowCount(), 3);
        QVERIFY(w.isWindowModified());
    }

    // Groups of 1,000 and 500 points make a new cloud of 1,500; the source keeps the rest
    // and both rectangles fit their own points.
    void newCloudTakesTheSelectedGroups()
    {
        Finestra f;
        MainWindow& w = f.w();
        CTipoCloudRec* sorgente = nuvola(w, {1000, 500, 200});
        // A reference height set on the source lets the test see that the new cloud takes it over.
        sorgente->setQuotaRIferimento(40);
        selezionaRighe(w, {0, 1});
        w.ui->pushButton_nuovanuvola->click();
        const QList<CTipoCloudRec*> nuvole = nuvoleDi(w);
        QCOMPARE(nuvole.size(), 2);
        // The scene's order does not tell which cloud is new, so it is the one that is not the
        // source.
        CTipoCloudRec* nuova = nuvole.at(0) == sorgente ? nuvole.at(1) : nuvole.at(0);
        QCOMPARE(nuova->numeroDiPunti(), 1500);
        QCOMPARE(nomi(nuova), (QStringList{"g0", "g1"}));
        QCOMPARE(sorgente->numeroDiPunti(), 200);
        QCOMPARE(nomi(sorgente), QStringList{"g2"});
        // Moved groups must refer to their new cloud and no longer to the source.
        for (const OViSEPointcloud* g : nuova->pointClouds())
            QCOMPARE(g->layerCloud(), nuova);
        QCOMPARE(nuova->quotaRIferimento(), 40.0);
        for (CTipoCloudRec* c : {nuova, sorgente}) {
            // Normalizing puts the edges in order, so that left and right, top and bottom can be
            // compared directly whatever the projection does to the corners.
            const QRectF atteso = utility::projectToZ0(c->calcolaBoundingBox()).normalized();
            // The rectangle is in the item's own coordinates and the box in those of the scene, so
            // it is mapped before the comparison.
            const QRectF pianta = c->mapRectToScene(c->rect());
            QVERIFY2(qAbs(pianta.left() - atteso.left()) < 1e-3 && qAbs(pianta.right() - atteso.right()) < 1e-3
                         && qAbs(pianta.top() - atteso.top()) < 1e-3 && qAbs(pianta.bottom() - atteso.bottom()) < 1e-3,
                     qPrintable(QStringLiteral("%1").arg(c == nuova ? "new" : "source")));
        }
        // The selection passes to the cloud just made.
        QVERIFY(nuova->isSelected());
        QVERIFY(w.isWindowModified());
    }

    // Deleting asks first; only OK deletes.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<QStringList>("restano");
        QTest::newRow("ok") << true << QStringList{"g1"};
        QTest::newRow("cancel") << false << QStringList{"g0", "g1", "g2"};
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, conferma);
        QFETCH(QStringList, restano);
        Finestra f;
        // Set before the click, because the question is asked and answered inside it.
        f.prompter.conferma = conferma;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {3, 4, 5});
        selezionaRighe(w, {0, 2});
        w.ui->pushButton_cancellagruppi->click();
        // One question covers the whole selection, even with two groups chosen.
        QCOMPARE(f.prompter.domande.size(), 1);
        QCOMPARE(nomi(cloud), restano);
        // The stored count must follow the groups: 4 after the deletion of 3 and 5, and still 12
        // after a refusal.
        QCOMPARE(cloud->numeroDiPunti(), int(cloud->numeroTotalePunti()));
        QCOMPARE(w.ui->tableWidget_cloud->rowCount(), restano.size());
    }

    // With a single group, or no selection, the buttons refuse with their message.
    void refusalsSayWhy_data()
    {
        // With one group, merging fails on both the number of groups and the number of selected
        // rows. The expected message is the one about the groups, so that check comes first.
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<int>("gruppi");
        QTest::addColumn<QList<int>>("righe");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("merge one group") << "pushButton_unisci" << 1 << QList<int>{0}
                                         << "Devono esserci almeno due gruppi da unire\n";
        QTest::newRow("merge one selected") << "pushButton_unisci" << 3 << QList<int>{1}
                                            << "Devono esserci almeno due gruppi selezionati da unire\n";
        QTest::newRow("new cloud, last group") << "pushButton_nuovanuvola" << 1 << QList<int>{0}
                                               << "Non puoi creare una nuova nuvola con l'ultimo gruppo \n";
        QTest::newRow("new cloud, none") << "pushButton_nuovanuvola" << 2 << QList<int>{}
                                         << "Devi selezionare almeno un gruppo \n";
        QTest::newRow("delete last group") << "pushButton_cancellagruppi" << 1 << QList<int>{0}
                                           << "Non puoi cancellare l'ultimo gruppo \n";
        QTest::newRow("delete none") << "pushButton_cancellagruppi" << 2 << QList<int>{}
                                     << "Devi selezionare almeno un gruppo \n";
    }
    void refusalsSayWhy()
    {
        QFETCH(QString, pulsante);
        QFETCH(int, gruppi);
        QFETCH(QList<int>, righe);
        QFETCH(QString, avviso);
        Finestra f;
        MainWindow& w = f.w();
        QList<int> dimensioni;
        for (int k = 0; k < gruppi; ++k)
            dimensioni << 3;
        CTipoCloudRec* cloud = nuvola(w, dimensioni);
        const QStringList prima = nomi(cloud);
        selezionaRighe(w, righe);
        f.prompter.avvisi.clear();
        // A button the selection left disabled sends its signal all the same.
        QMetaObject::invokeMethod(w.findChild<QAbstractButton*>(pulsante), "clicked");
        // The whole list is compared, so a second warning would fail the test as well.
        QCOMPARE(f.prompter.avvisi, QStringList{avviso});
        QCOMPARE(nomi(cloud), prima);
        // A refused request must not leave a new cloud in the scene.
        QCOMPARE(nuvoleDi(w).size(), 1);
    }

    // The visibility boxes are pending until "Aggiorna", which also takes edited names.
    void visibilityWaitsForApply()
    {
        Finestra f;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {3, 3});
        w.ui->pushButton_tuttiinvisibili_cloud->click();
        for (const OViSEPointcloud* g : cloud->pointClouds())
            QVERIFY(g->visibile());
        // The box in the table is already off while the groups above are still visible, so the
        // change is held in the table alone.
        QVERIFY(!TabellaCheckBoxCLOUD::casellaDellaRiga(w.ui->tableWidget_cloud, 1)->isChecked());
        w.ui->tableWidget_cloud->item(1, TabellaCheckBoxCLOUD::kColonnaNome)->setText(QStringLiteral("muro nord"));
        // Cleared after the edits in the table, so that the mark checked below can only come from
        // applying them.
        w.setWindowModified(false);
        w.ui->pushButton_aggiornalayers_cloud->click();
        for (const OViSEPointcloud* g : cloud->pointClouds())
            QVERIFY(!g->visibile());
        // Only the edited row gets a new name, and the order of the groups stays the same.
        QCOMPARE(nomi(cloud), (QStringList{"g0", "muro nord"}));
        QVERIFY(w.isWindowModified());
        // The way back takes the same two steps: set the boxes, then apply them.
        w.ui->pushButton_tuttivisibili_cloud->click();
        w.ui->pushButton_aggiornalayers_cloud->click();
        for (const OViSEPointcloud* g : cloud->pointClouds())
            QVERIFY(g->visibile());
    }
};

// Both classes use Q_OBJECT in a source file, so the .moc include at the bottom must stay, and
// must stay after them.
TAVEM_TEST(TestPaginaCloud)
TAVEM_TEST(TestGruppiCloud)

} // namespace
} // namespace tst_pannellonuvole

#include "tst_pannellonuvole.moc"
