// The wall page of the properties panel: its controls in order, what it shows before any
// wall fills it, the window's handlers bound to it, the filling from the default wall
// and from the selection, and the edits that reach the default wall.
#include "app/mainwindow.h"
#include "app/paginamuro.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipostratigrafia.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "styles/materialicombobox.h"
#include "styles/spessorelineacombo.h"
#include "tests/form/collegamentiprova.h"
#include "tests/form/formdiprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTest>
#include <QToolBox>
#include <QToolButton>
#include <QUndoStack>

namespace tst_paginamuro {
namespace {

// Stands for a spacer in the lists of names, so a gap that moves or disappears fails the order
// test just as a widget does.
const QString kSpazio = QStringLiteral("<spazio>");

// The widgets of a layout in order, sub-layouts walked through, spacers marked.
void raccogli(QLayout* layout, QStringList& nomi)
{
    // Names from a sub-layout are added at the place where it sits, so the list is flat. The
    // layout inside a child widget is not entered: a group box counts as one name, and its
    // contents need a row of their own.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget())
            nomi << item->widget()->objectName();
        else if (item->layout())
            raccogli(item->layout(), nomi);
        else if (item->spacerItem())
            nomi << kSpazio;
    }
}

// A missing container, or one without a layout, gives an empty list. The comparison with the
// expected names then fails with a readable message instead of a crash.
QStringList ordine(QWidget* contenitore)
{
    QStringList nomi;
    if (contenitore && contenitore->layout())
        raccogli(contenitore->layout(), nomi);
    return nomi;
}

QStringList testiVoci(const QComboBox* combo)
{
    QStringList testi;
    for (int i = 0; i < combo->count(); ++i)
        testi << combo->itemText(i);
    return testi;
}

// Collects the warnings given while it lives.
class Avvisi
{
public:
    // Keeps the handler that was installed before, so the destructor can put it back. The texts
    // are cleared at each construction, so two collectors alive at once would share one list and
    // the second would empty it.
    Avvisi() : m_precedente(qInstallMessageHandler(&raccogliAvviso)) { s_testi.clear(); }
    ~Avvisi() { qInstallMessageHandler(m_precedente); }
    // A copy would restore the earlier handler a second time when destroyed, perhaps while another
    // collector is still at work.
    Avvisi(const Avvisi&) = delete;
    Avvisi& operator=(const Avvisi&) = delete;
    static QStringList testi() { return s_testi; }

private:
    // Qt takes a plain function pointer and passes no object along, so this function and the list
    // it writes to have to be static.
    static void raccogliAvviso(QtMsgType tipo, const QMessageLogContext&, const QString& testo)
    {
        // Only warnings are kept. Messages of other kinds are dropped while the collector lives,
        // since nothing is passed on to the earlier handler.
        if (tipo == QtWarningMsg)
            s_testi << testo;
    }
    static inline QStringList s_testi;
    QtMessageHandler m_precedente;
};

// The window with a floor in its scene, two materials and one build-up in its tables,
// and the page's run-time combos filled as the window's refreshers fill them.
class FinestraMuri : public MainWindow
{
public:
    // Sets up by hand the scene and the tables that the tests refer to by index. The floor has to
    // exist before muro() is called, because walls are built on it.
    FinestraMuri()
    {
        // Fixes the decimal point for lengths and angles, so the formatted texts do not depend on
        // the separator set before.
        FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        FormatAngle().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        // The null in first place stands for "Nessuno" and keeps the table in step with the
        // combos: materiale.at(2) is row 2, "m2".
        materiale = {nullptr, new CTipoMateriale(this), new CTipoMateriale(this)};
        auto* s = new CTipoStratigrafia(this, this);
        // This table has no null in front, so its rows are shifted by one: row 0 of the combo is
        // "Nessuna" and row 1 is stratigrafia.at(0).
        stratigrafia = {s};
        // The casts bring the promoted material combos to their base class, which gives the list
        // the single element type the loop needs.
        for (QComboBox* c : {static_cast<QComboBox*>(ui->comboBox_materialeMuroEsterno),
                             static_cast<QComboBox*>(ui->comboBox_materialeMuroSopra),
                             static_cast<QComboBox*>(ui->comboBox_materialeMuroInterno),
                             static_cast<QComboBox*>(ui->comboBox_materialeMuroSotto),
                             static_cast<QComboBox*>(ui->comboBox_materialeMuroEstremi)}) {
            // The first item added to an empty combo moves its index from -1 to 0 and emits
            // currentIndexChanged. Unblocked, that would reach the material handlers as if the
            // user had chosen "Nessuno".
            const QSignalBlocker blocco(c);
            c->addItems({QStringLiteral("Nessuno"), QStringLiteral("m1"), QStringLiteral("m2")});
        }
        // Needs no blocker: the handler of this combo is bound to activated, which Qt does not
        // emit for changes made from code.
        ui->comboBox_stratigrafiamuro->addItems({QStringLiteral("Nessuna"), QStringLiteral("s1")});
    }

    // Puts a wall with the given axis on the floor. The axis runs from end 1 to end 2, so the
    // order of the points in `asse` decides the angle the page shows.
    CTipoMurRec* muro(QLineF asse, bool selezionato)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setLine(asse);
        m->refreshSelectionPolygon(-1);
        // Has to come before setSelected, which QGraphicsItem ignores on an item that is not
        // selectable.
        m->setFlag(QGraphicsItem::ItemIsSelectable);
        m->setSelected(selezionato);
        return m;
    }

    // Types `testo` into the field and leaves it, as the user does.
    static void scrivi(QLineEdit* campo, const QString& testo)
    {
        // setText clears the field's modified flag, whereas real typing sets it. The flag is
        // therefore raised after the text, for handlers that look at it.
        campo->setText(testo);
        campo->setModified(true);
        // The field never has the keyboard focus here, so the signal is sent by name instead of
        // waiting for Enter or a change of focus.
        QMetaObject::invokeMethod(campo, "editingFinished");
    }

    // Expected texts use the same format as the page, so the tests compare values and not a
    // particular number of decimals.
    QString lunghezza(qreal v) { return FormatLunghezza().formatReal(v); }

    CTipoLucRec* piano = nullptr;
};

class TestPaginaMuro : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void controlsInOrder_data()
    {
        // Each row names a container and its direct contents in layout order. Nested boxes such as
        // groupBox_37 appear once in their parent's row and again as a row of their own.
        QTest::addColumn<QString>("contenitore");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("page") << "page_muro" << QStringList({"groupBox_31", "frame_10"});
        QTest::newRow("group") << "groupBox_31"
                               << QStringList({"label_Muri", "tiposelezione_muri", "toolButton_altromuro",
                                               "label_spessoresolaio_9", "comboBox_tipoTracciamentoMuro", kSpazio,
                                               "label_spessoresolaio_8", "comboBox_spessoreMuro", kSpazio,
                                               "label_spessoresolaio_3", "lineEdit_spessoreMuro", "groupBox_37",
                                               "checkBox_muro_alto", "groupBox_stratigrafiamuro",
                                               "toolBox_estremi_muro", kSpazio});
        QTest::newRow("length and angle")
            << "groupBox_37" << QStringList({"comboBox_estremodamodificare", "lineEdit_lunghezzamuro", "lineEdit_angolomuro"});
        QTest::newRow("build-up") << "groupBox_stratigrafiamuro"
                                  << QStringList({"comboBox_stratigrafiamuro", "comboBox_internostratigrafia"});
        // End 1 has one control more than end 2: checkBox_copiasu2, which carries its edits over
        // to the other end. There is no counterpart for the opposite direction.
        QTest::newRow("end 1") << "page_estremo_1"
                               << QStringList({"label_altezza_1", "lineEdit_altezzaMuro_1", "label_quota_1",
                                               "lineEdit_quotaMuro_1", "label_dist_agg_1", "lineEdit_distMaxAggancio_1",
                                               "label_dist_max_int_1", "lineEdit_distMaxIntersezione_1",
                                               "pushButton_Forza_Fusione_1", "checkBox_vis_ext1", "checkBox_copiasu2"});
        QTest::newRow("end 2") << "page_estremo_2"
                               << QStringList({"label_altezza_2", "lineEdit_altezzaMuro_2", "label_quota_2",
                                               "lineEdit_quotaMuro_2", "label_dist_agg_2", "lineEdit_distMaxAggancio_2",
                                               "label_dist_max_int_2", "lineEdit_distMaxIntersezione_2",
                                               "pushButton_Forza_Fusione_2", "checkBox_vis_ext2"});
        // Four faces have a picture, a visibility box and a material combo. The ends have a spacer
        // in place of the box, because their two boxes sit on the pages of end 1 and end 2.
        QTest::newRow("materials")
            << "page_materiali"
            << QStringList({"pushButton_invertimuro", "label_spessoresolaio_13", "checkBox_vis_esterno",
                            "comboBox_materialeMuroEsterno", "label_spessoresolaio_12", "checkBox_vis_sopra",
                            "comboBox_materialeMuroSopra", "label_spessoresolaio_11", "checkBox_vis_interno",
                            "comboBox_materialeMuroInterno", "label_spessoresolaio_14", "checkBox_vis_sotto",
                            "comboBox_materialeMuroSotto", "label_spessoresolaio_15", kSpazio,
                            "comboBox_materialeMuroEstremi"});
    }

    void controlsInOrder()
    {
        QFETCH(QString, contenitore);
        QFETCH(QStringList, attesi);
        FormDiProva f;
        QCOMPARE(ordine(f.finestra.findChild<QWidget*>(contenitore)), attesi);
    }

    // Before any wall fills it: the stack's fourteenth page, the end combo on end 2, the
    // tool box on the materials, the run-time combos empty, the texts of the form.
    void beforeFilling()
    {
        FormDiProva f;
        Ui::MainWindow& ui = f.ui;
        // The window switches pages by number, so the constant and the page's place in the form
        // must agree. A page inserted before this one shifts it and fails here.
        QCOMPARE(ui.stackedWidget->indexOf(ui.page_muro), kMuroPanel);
        // Checks that the form creates the project's own combo class and not a plain QComboBox,
        // which would compile and show the same texts.
        QVERIFY(qobject_cast<SpessoreLineaCombo*>(ui.comboBox_spessoreMuro));
        QCOMPARE(f.finestra.findChild<QWidget*>(QStringLiteral("page_muro"))->findChildren<MaterialiComboBox*>().size(), 5);

        QCOMPARE(ui.toolBox_estremi_muro->count(), 3);
        QCOMPARE(ui.toolBox_estremi_muro->currentWidget(), ui.page_materiali);
        QCOMPARE(ui.toolBox_estremi_muro->itemText(0), QStringLiteral("Estremo 1"));
        QCOMPARE(ui.toolBox_estremi_muro->itemText(1), QStringLiteral("Estremo 2"));
        QCOMPARE(ui.toolBox_estremi_muro->itemText(2), QStringLiteral("Materiali"));
        QCOMPARE(ui.toolBox_estremi_muro->layout()->spacing(), 6);

        QCOMPARE(testiVoci(ui.comboBox_tipoTracciamentoMuro), QStringList({"Destra", "Centrato", "Sinistra"}));
        QCOMPARE(ui.comboBox_tipoTracciamentoMuro->currentIndex(), 0);
        // The three drawing modes are also told apart by their icons. An icon whose resource is
        // missing would come out null.
        for (int i = 0; i < ui.comboBox_tipoTracciamentoMuro->count(); ++i)
            QVERIFY(!ui.comboBox_tipoTracciamentoMuro->itemIcon(i).isNull());
        QCOMPARE(testiVoci(ui.comboBox_spessoreMuro),
                 QStringList({"Sottile", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(ui.comboBox_spessoreMuro->currentIndex(), 0);
        QCOMPARE(ui.comboBox_spessoreMuro->maxVisibleItems(), 5);
        QCOMPARE(testiVoci(ui.comboBox_estremodamodificare), QStringList({"Estremo 1", "Estremo 2", "Entrambi"}));
        // Row 1 is "Estremo 2", so until the user picks another end the length and angle fields
        // refer to that one.
        QCOMPARE(ui.comboBox_estremodamodificare->currentIndex(), 1);
        QCOMPARE(testiVoci(ui.comboBox_internostratigrafia), QStringList({"Interno a destra", "Interno a sinistra"}));
        for (QComboBox* vuota :
             {ui.comboBox_stratigrafiamuro, static_cast<QComboBox*>(ui.comboBox_materialeMuroEsterno),
              static_cast<QComboBox*>(ui.comboBox_materialeMuroSopra),
              static_cast<QComboBox*>(ui.comboBox_materialeMuroInterno),
              static_cast<QComboBox*>(ui.comboBox_materialeMuroSotto),
              static_cast<QComboBox*>(ui.comboBox_materialeMuroEstremi)})
            QCOMPARE(vuota->count(), 0);

        QVERIFY(ui.checkBox_vis_ext1->isChecked());
        // Being on from the start, this box makes an edit to end 1 reach end 2 as well, which the
        // tests on the default wall below rely on.
        QVERIFY(ui.checkBox_copiasu2->isChecked());
        for (QCheckBox* spenta : {ui.checkBox_vis_ext2, ui.checkBox_muro_alto, ui.checkBox_vis_esterno,
                                  ui.checkBox_vis_sopra, ui.checkBox_vis_interno, ui.checkBox_vis_sotto})
            QVERIFY(!spenta->isChecked());
        QCOMPARE(ui.checkBox_copiasu2->toolTip(),
                 QStringLiteral("Se selezionato copia sull'estremo 2 i valori modificati neòl'estremo 1"));
        // The texts are compared character by character, so a wording changed in the form has to
        // be changed here too.
        QCOMPARE(ui.label_dist_agg_1->text(), QStringLiteral("Dist . Max aggancio:"));
        QCOMPARE(ui.label_quota_2->text(), QStringLiteral("Quota sul piano:"));
        QCOMPARE(ui.pushButton_Forza_Fusione_2->text(), QStringLiteral("Forza Fusione"));
        QCOMPARE(ui.tiposelezione_muri->text(), QStringLiteral("(Selezione)"));
        QCOMPARE(ui.toolButton_altromuro->text(), QStringLiteral(">"));
        QCOMPARE(ui.toolButton_altromuro->toolTip(), QStringLiteral("Altri parametri"));
        QCOMPARE(ui.groupBox_37->title(), QStringLiteral("Lunghezza e angolo"));
        QCOMPARE(ui.groupBox_stratigrafiamuro->title(), QStringLiteral("Stratigrafia"));
        // The face pictures are drawn and carry no text.
        for (QLabel* figura : {ui.label_spessoresolaio_13, ui.label_spessoresolaio_12, ui.label_spessoresolaio_11,
                               ui.label_spessoresolaio_14, ui.label_spessoresolaio_15}) {
            QVERIFY(!figura->pixmap().isNull());
            QVERIFY(figura->text().isEmpty());
            QCOMPARE(figura->size(), QSize(30, 30));
        }
    }

    // Every handler of the page is bound: the window's handler or the page's slot, and
    // the control with its signal.
    void handlersBindByName()
    {
        // Signatures as Qt normalises them, with parameter types and no spaces: indexOfSlot finds
        // a slot only by that exact form. A handler added to the page needs its line here.
        const char* const slotAttesi[] = {
            "on_lineEdit_altezzaMuro_1_editingFinished()", "on_lineEdit_altezzaMuro_2_editingFinished()",
            "on_lineEdit_quotaMuro_1_editingFinished()", "on_lineEdit_quotaMuro_2_editingFinished()",
            "on_lineEdit_distMaxIntersezione_1_editingFinished()", "on_lineEdit_distMaxIntersezione_2_editingFinished()",
            "on_lineEdit_distMaxAggancio_1_editingFinished()", "on_lineEdit_distMaxAggancio_2_editingFinished()",
            "on_pushButton_Forza_Fusione_1_clicked()", "on_pushButton_Forza_Fusione_2_clicked()",
            "on_lineEdit_spessoreMuro_editingFinished()", "on_checkBox_muro_alto_clicked(bool)",
            "on_comboBox_spessoreMuro_currentIndexChanged(int)",
            "on_comboBox_materialeMuroEsterno_currentIndexChanged(int)",
            "on_comboBox_materialeMuroSopra_currentIndexChanged(int)",
            "on_comboBox_materialeMuroInterno_currentIndexChanged(int)",
            "on_comboBox_materialeMuroSotto_currentIndexChanged(int)",
            "on_comboBox_materialeMuroEstremi_currentIndexChanged(int)", "on_checkBox_vis_esterno_clicked(bool)",
            "on_checkBox_vis_sopra_clicked(bool)", "on_checkBox_vis_interno_clicked(bool)",
            "on_checkBox_vis_sotto_clicked(bool)", "on_checkBox_vis_ext1_clicked(bool)",
            "on_checkBox_vis_ext2_clicked(bool)", "on_comboBox_stratigrafiamuro_activated(int)",
            "on_comboBox_internostratigrafia_activated(int)", "on_pushButton_invertimuro_clicked()",
            "on_toolButton_altromuro_clicked()", "on_comboBox_estremodamodificare_activated(int)",
            "on_lineEdit_lunghezzamuro_editingFinished()", "on_lineEdit_angolomuro_editingFinished()",
        };
        // Stands before the window because binding by name happens while the window is being
        // built, and its warnings would otherwise be missed.
        Avvisi avvisi;
        MainWindow finestra;
        QWidget* pagina = finestra.ui->page_muro;
        const QHash<QByteArray, int> gestori = tavemtest::gestoriDichiarati();
        for (const char* firma : slotAttesi) {
            // The map is keyed by the bare name, so the parameters are cut:
            // "on_checkBox_muro_alto_clicked(bool)" becomes "on_checkBox_muro_alto_clicked".
            const QByteArray gestore = QByteArray(firma).left(QByteArray(firma).indexOf('('));
            const bool dellaFinestra = gestori.contains(gestore);
            // A handler may live in either of two places, the window or the page object. The
            // message names the signature that was found in neither.
            QVERIFY2(dellaFinestra || finestra.paginaMuro()->metaObject()->indexOfSlot(firma) >= 0, firma);
            // Drops "on_" and the parameters, which leaves the object's name joined to the
            // signal's, as in "checkBox_muro_alto_clicked".
            const QString oggetto = QString::fromLatin1(firma).mid(3).section(QLatin1Char('('), 0, 0);
            // The cut is made at the last underscore because object names contain underscores
            // themselves: "checkBox_muro_alto_clicked" gives "checkBox_muro_alto", which must
            // exist on the page.
            QVERIFY2(pagina->findChild<QObject*>(oggetto.left(oggetto.lastIndexOf(QLatin1Char('_')))), firma);
        }
        for (const QString& avviso : Avvisi::testi()) {
            // The control's name is taken out of Qt's warning: from "for
            // on_lineEdit_quotaMuro_1_editingFinished()" remains "lineEdit_quotaMuro_1". The
            // warning counts as a failure only if that control is on the wall page; those about
            // other pages are let through.
            QVERIFY2(!avviso.contains(QLatin1String("No matching signal"))
                         || !pagina->findChild<QObject*>(avviso.section(QLatin1String("for on_"), 1)
                                                             .section(QLatin1Char('('), 0, 0)
                                                             .section(QLatin1Char('_'), 0, -2)),
                     qPrintable(avviso));
        }
    }

    void fillShowsTheDefaultWall()
    {
        FinestraMuri win;
        CTipoMurRec* muro = win.defaultWall();
        // The thickness is kept as two parts, one for each side of the axis, and the page shows
        // their sum: 12.5 and 12.5 give 25.
        muro->setSpessP(12.5, 12.5);
        // From here on the two ends get different numbers, so a field filled from the wrong end,
        // or from the wrong property, cannot pass.
        muro->setAltezze(250, 310);
        muro->setQuote(10, 20);
        muro->setDistMaxAggancio(0, 40);
        muro->setDistMaxAggancio(1, 45);
        muro->setDistMaxInters(0, 70);
        muro->setDistMaxInters(1, 75);
        // The wall and the page name the faces differently: Back is shown by the box "esterno", up
        // by "sopra" and Left by "ext2".
        muro->setVis_Back(false);
        muro->setVis_up(true);
        muro->setVis_Left(true);
        muro->setMuroMat(CTipoMurRec::kMatSopra, win.materiale.at(2));
        muro->setMuroMat(CTipoMurRec::kMatEstremi, win.materiale.at(1));
        // The first build-up of the table must select row 1 of the combo, since row 0 means none.
        muro->setStratigrafia(win.stratigrafia.at(0));
        muro->setInizioStratigrafia(1);

        // With nothing selected the page is filled from the default wall.
        CTipoMurRec::fillUserFields(&win);
        const Ui::MainWindow& ui = *win.ui;
        QCOMPARE(ui.tiposelezione_muri->text(), QStringLiteral("default"));
        // Length and angle belong to a wall that has been drawn. The default wall has none to
        // edit, so both fields and the choice of the end are disabled.
        QVERIFY(!ui.lineEdit_lunghezzamuro->isEnabled());
        QVERIFY(!ui.lineEdit_angolomuro->isEnabled());
        QVERIFY(!ui.comboBox_estremodamodificare->isEnabled());
        QCOMPARE(ui.lineEdit_spessoreMuro->text(), win.lunghezza(25));
        QCOMPARE(ui.lineEdit_altezzaMuro_1->text(), win.lunghezza(250));
        QCOMPARE(ui.lineEdit_altezzaMuro_2->text(), win.lunghezza(310));
        QCOMPARE(ui.lineEdit_quotaMuro_1->text(), win.lunghezza(10));
        QCOMPARE(ui.lineEdit_quotaMuro_2->text(), win.lunghezza(20));
        QCOMPARE(ui.lineEdit_distMaxAggancio_1->text(), win.lunghezza(40));
        QCOMPARE(ui.lineEdit_distMaxAggancio_2->text(), win.lunghezza(45));
        QCOMPARE(ui.lineEdit_distMaxIntersezione_1->text(), win.lunghezza(70));
        QCOMPARE(ui.lineEdit_distMaxIntersezione_2->text(), win.lunghezza(75));
        QCOMPARE(ui.comboBox_spessoreMuro->currentIndex(), muro->spessore());
        QVERIFY(!ui.checkBox_vis_esterno->isChecked());
        QVERIFY(ui.checkBox_vis_sopra->isChecked());
        QVERIFY(ui.checkBox_vis_ext2->isChecked());
        QCOMPARE(ui.checkBox_muro_alto->isChecked(), muro->getAlto());
        // No material was set for this face, so its combo falls on row 0, "Nessuno".
        QCOMPARE(ui.comboBox_materialeMuroEsterno->currentIndex(), 0);
        QCOMPARE(ui.comboBox_materialeMuroSopra->currentIndex(), 2);
        QCOMPARE(ui.comboBox_materialeMuroEstremi->currentIndex(), 1);
        QCOMPARE(ui.comboBox_stratigrafiamuro->currentIndex(), 1);
        QCOMPARE(ui.comboBox_internostratigrafia->currentIndex(), 1);
    }

    // One selected wall shows its length and its angle seen from the chosen end; two
    // have no common values and empty the fields.
    void fillShowsTheSelection()
    {
        FinestraMuri win;
        // Drawn from right to left: its axis points at 180 degrees.
        CTipoMurRec* primo = win.muro(QLineF(400, 0, 100, 0), true);
        // Two parts of 10 make the 20 expected in the thickness field.
        primo->setSpessP(10, 10);
        const Ui::MainWindow& ui = *win.ui;
        // Chosen before the fill, because the angle depends on the end selected at that moment.
        ui.comboBox_estremodamodificare->setCurrentIndex(0);
        CTipoMurRec::fillUserFields(&win);
        QCOMPARE(ui.tiposelezione_muri->text(), win.stSingolo);
        QVERIFY(ui.lineEdit_lunghezzamuro->isEnabled());
        // The axis runs from x = 400 to x = 100, hence a length of 300 whatever its direction.
        QCOMPARE(ui.lineEdit_lunghezzamuro->text(), win.lunghezza(300));
        QCOMPARE(ui.lineEdit_spessoreMuro->text(), win.lunghezza(20));
        // With end 1 chosen the angle is that of the line from end 2 to end 1, which points right:
        // 0 degrees. With end 2 it is the axis itself, at 180.
        QCOMPARE(ui.lineEdit_angolomuro->text(), win.FormatAngle().formatReal(0));
        ui.comboBox_estremodamodificare->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is sent by hand. The page is not
        // filled again in between: the combo's handler has to rewrite the angle itself.
        QMetaObject::invokeMethod(ui.comboBox_estremodamodificare, "activated", Q_ARG(int, 1));
        QCOMPARE(ui.lineEdit_angolomuro->text(), win.FormatAngle().formatReal(180));

        // The second wall is 200 long and at a right angle to the first, so neither length nor
        // angle could be shown for both.
        win.muro(QLineF(0, 100, 0, 300), true);
        CTipoMurRec::fillUserFields(&win);
        QCOMPARE(ui.tiposelezione_muri->text(), win.stSelezione);
        // A length typed for several walls at once would have no single wall to apply to, so the
        // field is disabled as well as emptied.
        QVERIFY(!ui.lineEdit_lunghezzamuro->isEnabled());
        for (QLineEdit* campo : {ui.lineEdit_spessoreMuro, ui.lineEdit_altezzaMuro_1, ui.lineEdit_quotaMuro_2,
                                 ui.lineEdit_distMaxAggancio_1, ui.lineEdit_distMaxIntersezione_2,
                                 ui.lineEdit_lunghezzamuro, ui.lineEdit_angolomuro})
            QVERIFY2(campo->text().isEmpty(), qPrintable(campo->objectName()));
    }

    // With nothing selected the fields change the default wall that new walls copy: the
    // thickness directly, the elevations through one undoable step.
    void editsReachTheDefaultWall()
    {
        FinestraMuri win;
        Ui::MainWindow& ui = *win.ui;
        CTipoMurRec* muro = win.defaultWall();

        FinestraMuri::scrivi(ui.lineEdit_spessoreMuro, QStringLiteral("30"));
        // The typed total is split evenly over the two sides of the axis: 30 gives 15 and 15.
        QCOMPARE(muro->spessP(0), 15.0);
        QCOMPARE(muro->spessP(1), 15.0);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(ui.lineEdit_spessoreMuro->text(), win.lunghezza(30));
        // With no entry on the stack to show for it, the change must mark the document directly,
        // or it could be lost on closing.
        QVERIFY(win.isWindowModified());

        FinestraMuri::scrivi(ui.lineEdit_quotaMuro_1, QStringLiteral("12"));
        // The copy box is on, so the value goes to both ends, yet it makes a single entry and one
        // undo takes both back to 0.
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Quota Muro"));
        QCOMPARE(muro->quotaP(0), 12.0);
        QCOMPARE(muro->quotaP(1), 12.0);
        QCOMPARE(ui.lineEdit_quotaMuro_2->text(), win.lunghezza(12));
        win.undoStack->undo();
        QCOMPARE(muro->quotaP(0), 0.0);
        QCOMPARE(muro->quotaP(1), 0.0);

        // A text that is not a number changes nothing.
        FinestraMuri::scrivi(ui.lineEdit_distMaxAggancio_2, QStringLiteral("abc"));
        // 35 is the distance a default wall starts with. It must survive the unreadable text.
        QCOMPARE(muro->getDistMaxAggancio(1), 35.0);
        FinestraMuri::scrivi(ui.lineEdit_distMaxAggancio_1, QStringLiteral("50"));
        QCOMPARE(muro->getDistMaxAggancio(0), 50.0);
        // The same copy from end 1 to end 2 applies to this distance, which replaces the 35
        // checked above.
        QCOMPARE(muro->getDistMaxAggancio(1), 50.0);

        // setChecked does not emit clicked, so it only prepares the state. The click then turns
        // the box off and calls the handler with false, whatever the box showed before.
        ui.checkBox_vis_sopra->setChecked(true);
        ui.checkBox_vis_sopra->click();
        QVERIFY(!muro->getVis_up());
        // Only the face of the clicked box is hidden; the one below stays visible.
        QVERIFY(muro->getVis_down());

        // Row 1 must give the first build-up of the table and row 0 a null pointer, which is how a
        // wall without one is stored.
        QMetaObject::invokeMethod(ui.comboBox_stratigrafiamuro, "activated", Q_ARG(int, 1));
        QCOMPARE(muro->stratigrafia(), win.stratigrafia.at(0));
        QMetaObject::invokeMethod(ui.comboBox_stratigrafiamuro, "activated", Q_ARG(int, 0));
        QCOMPARE(muro->stratigrafia(), nullptr);

        // This combo's handler listens to currentIndexChanged, which a change from code does emit,
        // so no signal has to be sent by hand. The row number is the stored value.
        ui.comboBox_spessoreMuro->setCurrentIndex(4);
        QCOMPARE(muro->spessore(), 4);
        // A low wall takes the thin border, through the border combo's own handler.
        ui.checkBox_muro_alto->setChecked(true);
        ui.checkBox_muro_alto->click();
        QVERIFY(!muro->getAlto());
        // The border was left at 4 above, so the 1 found here can only come from switching the
        // wall to low. The combo and the wall must both show it.
        QCOMPARE(ui.comboBox_spessoreMuro->currentIndex(), 1);
        QCOMPARE(muro->spessore(), 1);
    }

    // A face hidden on the selected walls is hidden on them alone: the default wall, which
    // new walls copy, keeps it.
    void faceVisibilityOfSelectedWallsLeavesTheDefaultWall()
    {
        FinestraMuri win;
        // Selected from the start, with its lower face visible, as the default wall's is too.
        CTipoMurRec* muro = win.muro(QLineF(0, 0, 300, 0), true);
        // The wall is selected from code, so the window's selection state is set here to say that
        // walls are what is selected.
        win.m_statoSelezione = kMuro;
        Ui::MainWindow& ui = *win.ui;
        // Brings the box to a known state without calling the handler, so the click below always
        // means "hide".
        ui.checkBox_vis_sotto->setChecked(true);
        ui.checkBox_vis_sotto->click();
        QVERIFY(!muro->getVis_down());
        // Had the handler written to the default wall as well, each wall drawn afterwards would
        // lack this face.
        QVERIFY(win.defaultWall()->getVis_down());
    }
};

TAVEM_TEST(TestPaginaMuro)

} // namespace
} // namespace tst_paginamuro

#include "tst_paginamuro.moc"
