// The polygon, slab and roof page as a user meets it: selecting polygons fills it without
// an undo entry, typed values and switches reach the selected polygons (or the default
// polygon) in one undo entry each, wrong entries are told and change nothing, and the
// settings without an undo entry mark the document modified.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTest>
#include <QToolBox>
#include <QToolButton>
#include <QUndoStack>
#include <QtMath>

#include <cmath>
#include <functional>

namespace tst_paginapoligono {
namespace {

// Drives the page through its own widgets, looked up by object name, and reads the outcome back
// from the polygons, the undo stack and the window's modified flag. The window class prepares the
// tables and builds polygons; seleziona then hands the scene's selection to the window and fills
// the page, so a polygon's values have to be set before that call if the page is to show them.
// From there an edit travels from the widget to the selected polygons, or to defaultPolygon() when
// the selection is empty. The functions ending in _data supply the rows for the test of the same
// name.
constexpr int kSopra = CTipoSolSpezRec::kParteSopra;

// A window with two materials and one build-up of 12.5 cm in its tables, the page's
// run-time combos filled by the window's own refreshers.
class FinestraPoligoni : public FinestraPagina
{
public:
    // The tables are replaced first and the two refreshers run afterwards, because the combos take
    // their rows from these tables. Material rows follow the table index, so row 1 is
    // materiale[1]. Build-up rows are shifted by one: row 0 means none and row 1 is
    // stratigrafia.at(0).
    FinestraPoligoni()
    {
        materiale = {new CTipoMateriale(this), new CTipoMateriale(this), new CTipoMateriale(this)};
        materiale[1]->nomeMateriale = QStringLiteral("m1");
        materiale[2]->nomeMateriale = QStringLiteral("m2");
        auto* s = new CTipoStratigrafia(this, this);
        s->nomeStratigrafia = QStringLiteral("s1");
        auto* strato = new CtipoStrato(this, s);
        strato->spessore = 12.5;
        s->strati = {strato};
        stratigrafia = {s};
        aggiornaMenuMateriali();
        aggiornaMenuStratigrafie();
        // Clears the flag after the set-up, so that a test finding the window modified can put it
        // down to its own action.
        setWindowModified(false);
    }

    // Builds a four-cornered polygon on the drawing, with its corners in the order top left, top
    // right, bottom right, bottom left and the first one not repeated at the end. The default
    // rectangle is 100 by 80; a second polygon in the same test is given one starting at x = 200,
    // clear of the first.
    CTipoSolSpezRec* poligono(tipoSolido tipo, const QRectF& r = QRectF(0, 0, 100, 80))
    {
        auto* p = new CTipoSolSpezRec(piano, this);
        p->setMyDocument(this);
        p->setPolygon(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
        // One zero for each vertex, so this has to come after setPolygon: for the rectangle the
        // list gets four entries.
        p->mz = QList<qreal>(p->polygon().size(), 0);
        p->createSelectionPolygon();
        p->setTipo3D(tipo);
        // Without this flag Qt ignores setSelected(true), and seleziona would end with an empty
        // selection.
        p->setFlag(QGraphicsItem::ItemIsSelectable);
        return p;
    }

    // Selects as a click of the pointer does, and shows the page.
    void seleziona(const QList<CTipoSolSpezRec*>& poligoni)
    {
        // Drops what an earlier call selected, so the list passed in is the whole selection. An
        // empty list is valid and leaves the page on the default polygon.
        getScene()->clearSelection();
        for (CTipoSolSpezRec* p : poligoni)
            p->setSelected(true);
        // The window's own list is refreshed before the page is filled; filling first would show
        // the previous selection.
        m_list_currentSelection = getScene()->listSelectedItem(true, false);
        CTipoSolSpezRec::fillUserFields(this);
    }

    // One roof of slope 10 degrees, shown in its unit, selected.
    CTipoSolSpezRec* tettoSelezionato(bool inGradi)
    {
        // The slope is stored in degrees whichever unit is chosen, so 10 means 10 degrees for a
        // percent roof too. Unit and slope are both set before selecting, so the page is filled
        // with them, and neither leaves an undo entry behind.
        CTipoSolSpezRec* p = poligono(tetto);
        p->setTipoPendenza(inGradi ? kPenGradi : kPenPercent);
        p->setPendenzaSol(10);
        seleziona({p});
        return p;
    }

    // The page on screen, with the tool box item `voce` open, so that its fields take the focus.
    void mostraPagina(int voce)
    {
        // The button brings up the polygon page and the index then opens one item of its tool box:
        // 0 for the slab fields, 1 for the roof fields.
        findChild<QToolButton*>(QStringLiteral("toolButton_Poligoni"))->click();
        w<QToolBox>("toolBox_Poligono3D")->setCurrentIndex(voce);
        show();
        // Qt gives keyboard focus only inside the active window, so the wait has to finish before
        // a test relies on a focused field.
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    QString etichetta() { return w<QLabel>("tiposelezione_poligoni")->text(); }
    QCheckBox* casella(const char* nome) { return w<QCheckBox>(nome); }
    QComboBox* combo(const char* nome) { return w<QComboBox>(nome); }
};

// Every test builds its own window, so undo counts start from zero and no polygon or default value
// carries over from one test to the next.
class TestPaginaPoligono : public QObject
{
    Q_OBJECT

private slots:
    void pageAsBuilt()
    {
        FinestraPoligoni win;
        QComboBox* tipo = win.combo("comboBox_Poligono");
        QCOMPARE(tipo->count(), 3);
        QCOMPARE(tipo->itemText(2), QStringLiteral("Tetto"));
        QComboBox* tipologia = win.combo("comboBox_tipologia");
        QCOMPARE(tipologia->count(), 9);
        // The last entry's text ends in a blank, which belongs to the expected text: trimming the
        // entries would fail here.
        QVERIFY(tipologia->itemText(8).endsWith(QLatin1Char(' ')));
        auto* box = win.w<QToolBox>("toolBox_Poligono3D");
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(1), QStringLiteral("Tetto"));
        // The material and build-up combos are the window's to fill.
        QCOMPARE(win.combo("comboBox_solaiosotto")->count(), 3);
        // The build-up table holds a single entry, yet it is found at row 1, because row 0 is kept
        // for no build-up.
        QCOMPARE(win.combo("comboBox_stratigrafiasolai")->itemText(1), QStringLiteral("s1"));

        auto* chiuso = win.w<QToolButton>("toolButtonPoligonoChiuso");
        auto* aperto = win.w<QToolButton>("toolButtonPoligonoAperto");
        QVERIFY(chiuso->isChecked());
        // The two buttons exclude each other: pressing open releases closed, and pressing open
        // again cannot leave both released.
        aperto->click();
        QVERIFY(!chiuso->isChecked());
        aperto->click(); // a checked one stays checked
        QVERIFY(aperto->isChecked());

        // Chosen by code, as the roof tool does, the kind shows its controls and changes
        // nothing.
        tipo->setCurrentIndex(2);
        // The window is never shown in this test, so isVisible() would be false for every child.
        // isHidden() tells whether the widget itself was hidden, which is what matters here.
        QVERIFY(!box->isHidden());
        QVERIFY(win.w<QWidget>("page_Tetto")->isEnabled());
        QVERIFY(win.w<QWidget>("groupBox_docfa")->isHidden());
        // Row 2 is on display, but the default polygon keeps its two-dimensional kind: showing a
        // kind and assigning it are separate things.
        QCOMPARE(win.defaultPolygon()->tipo3D(), dueDim);
        QCOMPARE(win.undoStack->count(), 0);
    }

    void labelFollowsTheSelectionAndFillingPushesNothing_data()
    {
        QTest::addColumn<int>("quanti");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("none") << 0 << QStringLiteral("default");
        QTest::newRow("one") << 1 << QStringLiteral("singolo");
        QTest::newRow("two") << 2 << QStringLiteral("selezione");
    }

    void labelFollowsTheSelectionAndFillingPushesNothing()
    {
        QFETCH(int, quanti);
        QFETCH(QString, atteso);
        FinestraPoligoni win;
        // The roof gets values that can be recognised on the page: 45 degrees shown in percent,
        // and its upper part hidden.
        CTipoSolSpezRec* a = win.poligono(tetto);
        a->setTipoPendenza(kPenPercent);
        a->setPendenzaSol(45);
        a->setParteVisibile(kSopra, false);
        CTipoSolSpezRec* b = win.poligono(solaio, QRectF(200, 0, 50, 50));
        const QList<CTipoSolSpezRec*> tutti = {a, b};
        // Takes the first polygons of the list: 0 gives an empty selection, 1 the roof alone, 2
        // the roof and the slab. The checks for a single polygon below can therefore rely on the
        // roof's values.
        win.seleziona(tutti.mid(0, quanti));
        QCOMPARE(win.etichetta(), atteso);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!win.isWindowModified());
        if (quanti == 1) {
            // A roof in percent shows its slope so, with the percent unit chosen.
            QCOMPARE(win.campo("lineEdit_solaiopendenza")->text(),
                     win.FormatCoefficienti().formatReal(std::tan(qDegreesToRadians(45.0)) * 100));
            QVERIFY(win.w<QRadioButton>("radioButton_percentuale")->isChecked());
            QVERIFY(!win.casella("checkBox_solaiosopra")->isChecked());
            QCOMPARE(win.w<QLabel>("numeroVertici")->text(), QStringLiteral("4"));
        }
        if (quanti == 2) {
            // Nothing one of them holds stands for both: neither closure is shown.
            QVERIFY(!win.w<QToolButton>("toolButtonPoligonoChiuso")->isChecked());
            QVERIFY(!win.w<QToolButton>("toolButtonPoligonoAperto")->isChecked());
            QVERIFY(win.campo("lineEdit_spessoresolaio")->text().isEmpty());
        }
    }

    void slopeTypedIsHandedOnInDegrees_data()
    {
        // The typed text is read in the roof's unit, while the expected value is in degrees.
        QTest::addColumn<bool>("inGradi");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<qreal>("gradi");
        // Percent becomes degrees through the arctangent of the value over 100: 100 gives atan(1)
        // = 45, 1000 gives atan(10), about 84.29, and -50 gives atan(-0.5), about -26.57. Degrees
        // pass through unchanged.
        QTest::newRow("100 %") << false << QStringLiteral("100") << 45.0;
        QTest::newRow("1000 %") << false << QStringLiteral("1000") << 84.28940686250036;
        QTest::newRow("-50 %") << false << QStringLiteral("-50") << -26.56505117707799;
        QTest::newRow("30 degrees") << true << QStringLiteral("30") << 30.0;
        QTest::newRow("-89 degrees") << true << QStringLiteral("-89") << -89.0;
    }

    void slopeTypedIsHandedOnInDegrees()
    {
        QFETCH(bool, inGradi);
        QFETCH(QString, testo);
        QFETCH(qreal, gradi);
        FinestraPoligoni win;
        CTipoSolSpezRec* p = win.tettoSelezionato(inGradi);
        win.scrivi("lineEdit_solaiopendenza", testo);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Angolo tetto"));
        // The conversion goes through trigonometric functions, so a difference below 1e-9 is
        // accepted instead of exact equality. On failure the slope is printed with 17 digits,
        // enough to tell any two doubles apart.
        QVERIFY2(qAbs(p->pendenzaSol() - gradi) < 1e-9, qPrintable(QString::number(p->pendenzaSol(), 'g', 17)));
        // Undo has to bring back the 10 degrees given by tettoSelezionato, not a value read back
        // from the rounded text of the field.
        win.undoStack->undo();
        QCOMPARE(p->pendenzaSol(), 10.0);
    }

    void wrongSlopesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<bool>("inGradi");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        // The limits lie just outside what slopeTypedIsHandedOnInDegrees accepts: -89 degrees and
        // 1000 percent pass there, while -90 degrees and 1001 percent are refused here. At 90
        // degrees the slope has no finite percent value.
        QTest::newRow("90 degrees") << true << QStringLiteral("90") << QStringLiteral("Valore troppo grande");
        QTest::newRow("-90 degrees") << true << QStringLiteral("-90") << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("1001 %") << false << QStringLiteral("1001") << QStringLiteral("Valore troppo grande");
        QTest::newRow("not a number") << false << QStringLiteral("abc")
                                      << QStringLiteral("errore espressione algebrica");
    }

    void wrongSlopesAreToldAndChangeNothing()
    {
        QFETCH(bool, inGradi);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        // Declared before the window, so it is in place while the window is built and is destroyed
        // only after it.
        PrompterPagina prompter;
        FinestraPoligoni win;
        CTipoSolSpezRec* p = win.tettoSelezionato(inGradi);
        // Opens the roof item, where the slope field lives; the slab tests open item 0 instead.
        win.mostraPagina(1);
        win.scrivi("lineEdit_solaiopendenza", testo);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(p->pendenzaSol(), 10.0);
        win.verificaRifiuto(prompter, "lineEdit_solaiopendenza", testo, messaggio);
    }

    void slabFieldsReachTheSlabOrTheDefault_data()
    {
        // The first column is the object name of the field to type in, the second the text its
        // undo entry must carry.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("annulla");
        QTest::newRow("thickness") << QStringLiteral("lineEdit_spessoresolaio") << QStringLiteral("Spessore solaio");
        QTest::newRow("elevation") << QStringLiteral("lineEdit_quotasolaio") << QStringLiteral("Quota solaio");
    }

    void slabFieldsReachTheSlabOrTheDefault()
    {
        QFETCH(QString, campo);
        QFETCH(QString, annulla);
        // Kept in a named variable because constData() points into it and is used twice further
        // down.
        const QByteArray nome = campo.toLatin1();
        const bool spessore = campo.contains(QLatin1String("spessore"));
        // Reads back the property that belongs to the field under test, thickness or elevation, so
        // one body serves both rows for the slab and for the default polygon.
        const auto valore = [spessore](const CTipoSolSpezRec* p) { return spessore ? p->spessoreSolaio() : p->quota(); };
        FinestraPoligoni win;
        CTipoSolSpezRec* p = win.poligono(solaio);
        const qreal prima = valore(p);
        win.seleziona({p});
        win.scrivi(nome.constData(), QStringLiteral("35"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), annulla);
        QCOMPARE(valore(p), 35.0);
        win.undoStack->undo();
        QCOMPARE(valore(p), prima);

        // Second half: the same field with nothing selected. The new value 42 must land in the
        // default polygon, while the slab stays at the value it had before the first edit. This
        // edit can be undone as well.
        win.seleziona({});
        const qreal primaModello = valore(win.defaultPolygon());
        win.scrivi(nome.constData(), QStringLiteral("42"));
        QCOMPARE(valore(win.defaultPolygon()), 42.0);
        QCOMPARE(valore(p), prima);
        win.undoStack->undo();
        QCOMPARE(valore(win.defaultPolygon()), primaModello);
    }

    void negativeThicknessIsRefused()
    {
        PrompterPagina prompter;
        FinestraPoligoni win;
        CTipoSolSpezRec* p = win.poligono(solaio);
        win.seleziona({p});
        win.mostraPagina(0);
        // The lower limit of the thickness is tested with a plain number below zero, which reads
        // correctly as an expression but is out of range.
        win.scrivi("lineEdit_spessoresolaio", QStringLiteral("-1"));
        QCOMPARE(win.undoStack->count(), 0);
        win.verificaRifiuto(prompter, "lineEdit_spessoresolaio", QStringLiteral("-1"),
                            QStringLiteral("Valore troppo piccolo"));
    }

    // The box's state change shows the part at once; the click that follows is one entry
    // that undo takes back, each slab to its own state before.
    void slabPartClickIsOneEntryUndoReverses()
    {
        FinestraPoligoni win;
        CTipoSolSpezRec* visibile = win.poligono(solaio);
        CTipoSolSpezRec* nascosto = win.poligono(solaio, QRectF(200, 0, 50, 50));
        visibile->setParteVisibile(kSopra, true);
        nascosto->setParteVisibile(kSopra, false);
        win.seleziona({visibile, nascosto});
        QCheckBox* casella = win.casella("checkBox_solaiosopra");
        {
            // Puts the box in a known state without emitting its signals. Unblocked,
            // setChecked(false) could hide the upper part of both slabs at once, as the end of
            // this test shows, and the mixed starting state would be lost.
            const QSignalBlocker blocco(casella);
            casella->setChecked(false);
        }
        // The box goes from unchecked to checked, so both slabs must show the part: the visible
        // one stays as it is, the hidden one changes.
        casella->click();
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Visibilità parte solaio"));
        QVERIFY(visibile->parteVisibile(kSopra));
        QVERIFY(nascosto->parteVisibile(kSopra));
        win.undoStack->undo();
        // Undo does not simply invert the click. The slabs started as shown and hidden, and they
        // must return to exactly that, not both to hidden.
        QVERIFY(visibile->parteVisibile(kSopra));
        QVERIFY(!nascosto->parteVisibile(kSopra));
        win.undoStack->redo();
        QVERIFY(nascosto->parteVisibile(kSopra));
        // Toggled by code, the box shows the parts at once, without an entry.
        QVERIFY(casella->isChecked());
        casella->setChecked(false);
        QVERIFY(!visibile->parteVisibile(kSopra));
        QVERIFY(!nascosto->parteVisibile(kSopra));
        // The entry was redone, so it is still applied; a further push would have raised the count
        // to 2.
        QCOMPARE(win.undoStack->count(), 1);
    }

    void slabPartClickWithNothingSelectedReachesTheDefault()
    {
        FinestraPoligoni win;
        CTipoSolSpezRec* modello = win.defaultPolygon();
        // The starting state is read, not assumed: the box must show it, the click must invert it
        // and undo must restore it, whichever it is.
        const bool prima = modello->parteVisibile(CTipoSolSpezRec::kParteSotto);
        win.seleziona({});
        QCheckBox* casella = win.casella("checkBox_solaiosotto");
        QCOMPARE(casella->isChecked(), prima);
        casella->click();
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(modello->parteVisibile(CTipoSolSpezRec::kParteSotto), !prima);
        win.undoStack->undo();
        QCOMPARE(modello->parteVisibile(CTipoSolSpezRec::kParteSotto), prima);
    }

    void roundingSliderGivesTheCoefficient_data()
    {
        QTest::addColumn<int>("valore");
        QTest::addColumn<qreal>("coefficiente");
        QTest::newRow("0") << 0 << 0.5;
        QTest::newRow("50") << 50 << 0.75;
        QTest::newRow("100") << 100 << 1.0;
    }

    void roundingSliderGivesTheCoefficient()
    {
        QFETCH(int, valore);
        QFETCH(qreal, coefficiente);
        FinestraPoligoni win;
        CTipoSolSpezRec* arrotondato = win.poligono(dueDim);
        arrotondato->setArrotonda(true);
        arrotondato->setCoeffArrotondamento(0.6);
        // Selected together with the first but never told to round. It must keep its 0.6, because
        // the slider reaches only those selected polygons that have rounding switched on.
        CTipoSolSpezRec* spigoloso = win.poligono(dueDim, QRectF(200, 0, 50, 50));
        spigoloso->setCoeffArrotondamento(0.6);
        win.seleziona({arrotondato, spigoloso});
        auto* cursore = win.w<QSlider>("arrotondaSlider");
        // A slider signals only when its value really changes. Moving it elsewhere first, to 1 for
        // the row 0 and to 0 for the others, makes sure the next line is a change wherever filling
        // the page had left it.
        cursore->setValue(valore == 0 ? 1 : 0);
        cursore->setValue(valore);
        QCOMPARE(arrotondato->coeffArrotondamento(), coefficiente);
        // A new coefficient must also leave the rounded polygon with an outline path to draw, not
        // just with the number.
        QVERIFY(arrotondato->path());
        QCOMPARE(spigoloso->coeffArrotondamento(), 0.6);

        win.seleziona({});
        cursore->setValue(valore == 0 ? 1 : 0);
        cursore->setValue(valore);
        QCOMPARE(win.defaultPolygon()->coeffArrotondamento(), coefficiente);
        // Neither pass of the slider, over the selection or over the default, makes an undo entry;
        // the modified flag is the only trace.
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.isWindowModified());
    }

    void buildUpSetsOrRemovesTheSlabsOne()
    {
        FinestraPoligoni win;
        CTipoSolSpezRec* p = win.poligono(solaio);
        p->setSpessoreSolaio(20);
        win.seleziona({p});
        QComboBox* combo = win.combo("comboBox_stratigrafiasolai");
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is invoked by name with the row as its argument. Row 1 is the first build-up of
        // the table.
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 1));
        QCOMPARE(p->stratigrafiaSolaio(), win.stratigrafia.at(0));
        QVERIFY(win.isWindowModified());
        // The build-up's thickness comes through the thickness field, undoably.
        QCOMPARE(p->spessoreSolaio(), 12.5);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Spessore solaio"));
        // Takes back the thickness, from 12.5 to the 20 set at the start.
        win.undoStack->undo();
        QCOMPARE(p->spessoreSolaio(), 20.0);

        // Row 0 removes the build-up and leaves the thickness alone: it stays 20.
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 0));
        QCOMPARE(p->stratigrafiaSolaio(), nullptr);
        QCOMPARE(p->spessoreSolaio(), 20.0);

        win.seleziona({});
        // With nothing selected the build-up goes to the default polygon, and the slab, just
        // cleared, must not receive it.
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 1));
        QCOMPARE(win.defaultPolygon()->stratigrafiaSolaio(), win.stratigrafia.at(0));
        QCOMPARE(p->stratigrafiaSolaio(), nullptr);
    }

    // Set directly, without an undo entry: each marks the document modified.
    void settingsWithoutUndoMarkTheDocument_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::newRow("opaque background") << QStringLiteral("sfondo");
        QTest::newRow("typology") << QStringLiteral("tipologia");
        QTest::newRow("rounding") << QStringLiteral("arrotonda");
        QTest::newRow("open outline") << QStringLiteral("aperto");
    }

    void settingsWithoutUndoMarkTheDocument()
    {
        QFETCH(QString, azione);
        FinestraPoligoni win;
        CTipoSolSpezRec* p = win.poligono(dueDim);
        win.seleziona({p});
        // Each branch acts at once and leaves behind the check that fits its setting, so the
        // assertions on flag and undo stack are written once below.
        std::function<bool()> cambiato;
        if (azione == QLatin1String("sfondo")) {
            // The background's starting state is not fixed by this test, so it is read before the
            // click and compared for a change. The other settings are compared with a definite
            // expected state.
            const bool prima = p->sfondoOpaco();
            win.casella("checkBox_sfondoopacopol")->click();
            cambiato = [p, prima] { return p->sfondoOpaco() != prima; };
        } else if (azione == QLatin1String("tipologia")) {
            // The typology is stored as the row number, so row 3 must read back as 3. Here a
            // change of index by code is enough, unlike the build-up combo.
            win.combo("comboBox_tipologia")->setCurrentIndex(3);
            cambiato = [p] { return p->tipologia() == 3; };
        } else if (azione == QLatin1String("arrotonda")) {
            win.casella("arrotondaCheckBox")->click();
            // Switching rounding on must build the path too, not only set the switch.
            cambiato = [p] { return p->arrotonda() && p->path(); };
        } else {
            win.w<QToolButton>("toolButtonPoligonoAperto")->click();
            cambiato = [p] { return !p->chiuso(); };
        }
        QVERIFY(cambiato());
        QVERIFY(win.isWindowModified());
        QCOMPARE(win.undoStack->count(), 0);
    }

    void materialComboSetsItsPart_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("parte");
        // The casts give the cells the int type declared for the column, which Qt Test requires to
        // match.
        QTest::newRow("top") << QStringLiteral("comboBox_materialesolaiosopra") << int(CTipoSolSpezRec::kParteSopra);
        QTest::newRow("sides") << QStringLiteral("comboBox_materialesolaiofianchi")
                               << int(CTipoSolSpezRec::kParteFianchi);
        QTest::newRow("bottom") << QStringLiteral("comboBox_solaiosotto") << int(CTipoSolSpezRec::kParteSotto);
    }

    void materialComboSetsItsPart()
    {
        QFETCH(QString, combo);
        QFETCH(int, parte);
        FinestraPoligoni win;
        CTipoSolSpezRec* p = win.poligono(solaio);
        // The part starts with material 1, so the combo opens on row 1 and the move to row 2 is a
        // real change; setting the row already shown would signal nothing.
        p->setSolaioMat(parte, win.materiale.at(1));
        win.seleziona({p});
        QComboBox* c = win.combo(combo.toLatin1().constData());
        QCOMPARE(c->currentIndex(), 1);
        c->setCurrentIndex(2);
        QCOMPARE(p->solaioMat(parte), win.materiale.at(2));
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QCOMPARE(p->solaioMat(parte), win.materiale.at(1));
    }

    void scrollButtonsShiftTheVertexOrder()
    {
        FinestraPoligoni win;
        CTipoSolSpezRec* p = win.poligono(solaio);
        const QPolygonF prima = p->polygon();
        win.seleziona({p});
        auto* meno = win.w<QToolButton>("toolButtonscorrimeno");
        // The button works only with a polygon selected: enabled here, disabled at the end once
        // the selection is empty.
        QVERIFY(meno->isEnabled());
        meno->click();
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Scorrimento vertici"));
        // Polygons compare point by point in order, so the same four corners starting from another
        // vertex already count as different.
        QVERIFY(p->polygon() != prima);
        win.undoStack->undo();
        QCOMPARE(p->polygon(), prima);
        win.seleziona({});
        QVERIFY(!meno->isEnabled());
    }
};

TAVEM_TEST(TestPaginaPoligono)

} // namespace
} // namespace tst_paginapoligono

#include "tst_paginapoligono.moc"
