// The further-parameters page as a user meets it: reached from an element page with its
// ">" button and left with "<", it gives code, IFC class, take-off kind, category, set and
// print visibility to the selected elements of that page's kind, or to the kind's default
// element; the take-off menu classifies the whole selection. Nothing goes on the undo
// stack, so every change marks the document.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <functional>

namespace tst_paginaaltro {
namespace {

class FinestraAltro : public FinestraPagina
{
public:
    template <typename T>
    T* nuovo(T* e)
    {
        e->setMyDocument(this);
        e->setFlag(QGraphicsItem::ItemIsSelectable);
        return e;
    }
    CTipoMurRec* muro()
    {
        auto* m = nuovo(new CTipoMurRec(piano, this));
        m->setLine(QLineF(0, 0, 300, 0));
        m->refreshSelectionPolygon(-1);
        return m;
    }
    CTipoEllisseRec* cerchio()
    {
        auto* e = nuovo(new CTipoEllisseRec(piano, this));
        e->setRect(QRectF(-20, -20, 40, 40));
        return e;
    }
    CTipoSegRec* segmento()
    {
        auto* s = nuovo(new CTipoSegRec(piano, this));
        s->setLine(QLineF(0, 0, 100, 0));
        return s;
    }
    CTipoSolSpezRec* solaio() { return nuovo(new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 50, 50)), piano)); }

    QStackedWidget* pagine() { return ui->stackedWidget; }
    QComboBox* combo(const char* nome) { return w<QComboBox>(nome); }
    void clicca(const char* nome) { w<QToolButton>(nome)->click(); }
};

class TestPaginaAltro : public QObject
{
    Q_OBJECT

private slots:
    // The ">" button of each element page leads here and "<" goes back to that page.
    void furtherButtonAndBack_data()
    {
        QTest::addColumn<QString>("strumento");
        QTest::addColumn<QString>("altro");
        QTest::addColumn<int>("pannello");
        QTest::newRow("wall") << "toolButton_Muri" << "toolButton_altromuro" << int(kMuroPanel);
        QTest::newRow("segment") << "toolButton_Linea" << "toolButton_altrosegmento" << int(kSegmentiPanel);
        QTest::newRow("circle") << "toolButton_Cerchi" << "toolButton_altrocerchio" << int(kCerchioPanel);
        QTest::newRow("arc") << "toolButton_Archi" << "toolButton_altroarco" << int(kArcoPanel);
        QTest::newRow("rectangle") << "toolButton_Rettangolo" << "toolButton_altrorettangolo"
                                   << int(kRettangoloPanel);
        QTest::newRow("point") << "toolButton_Marker" << "toolButton_altropunti" << int(kMarkerPanel);
    }
    void furtherButtonAndBack()
    {
        QFETCH(QString, strumento);
        QFETCH(QString, altro);
        QFETCH(int, pannello);
        FinestraAltro win;
        win.clicca(qPrintable(strumento));
        QCOMPARE(win.pagine()->currentIndex(), pannello);
        win.clicca(qPrintable(altro));
        QCOMPARE(win.pagine()->currentIndex(), int(kAltroPanel));
        QCOMPARE(win.currentPanel, pannello);
        win.clicca("toolButton_indietro");
        QCOMPARE(win.pagine()->currentIndex(), pannello);
    }

    // With a circle and a wall selected, a code typed after the wall page's ">" reaches
    // the wall only; no undo entry, but the document is marked.
    void codeReachesTheKindOfThePageOnly()
    {
        FinestraAltro win;
        win.clicca("toolButton_Muri");
        CTipoMurRec* m = win.muro();
        CTipoEllisseRec* c = win.cerchio();
        m->setSelected(true);
        c->setSelected(true);
        QCOMPARE(win.m_list_currentSelection.size(), 2);
        win.setWindowModified(false);
        win.clicca("toolButton_altromuro");
        win.scrivi("lineEdit_codice", QStringLiteral("M1"));
        QCOMPARE(m->codice(), QStringLiteral("M1"));
        QCOMPARE(c->codice(), QString());
        QCOMPARE(win.m_defaultWall->codice(), QString());
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.isWindowModified());
        win.clicca("toolButton_indietro");
        QCOMPARE(win.pagine()->currentIndex(), int(kMuroPanel));
    }

    // Passing through the fields writes nothing: with two walls the page still shows the
    // first wall's code, which must not reach the second.
    void passingThroughWritesNothing()
    {
        FinestraAltro win;
        win.clicca("toolButton_Muri");
        CTipoMurRec* a = win.muro();
        CTipoMurRec* b = win.muro();
        a->setCodice(QStringLiteral("A"));
        a->setClasseIFC(QStringLiteral("IfcWall"));
        b->setCodice(QStringLiteral("B"));
        b->setClasseIFC(QStringLiteral("IfcColumn"));
        a->setSelected(true);
        CTipoMurRec::fillUserFields(&win);
        QCOMPARE(win.campo("lineEdit_codice")->text(), QStringLiteral("A"));
        b->setSelected(true);
        CTipoMurRec::fillUserFields(&win);
        win.setWindowModified(false);
        for (const char* nome : {"lineEdit_codice", "lineEdit_classeifc"})
            QMetaObject::invokeMethod(win.campo(nome), "editingFinished");
        QCOMPARE(b->codice(), QStringLiteral("B"));
        QCOMPARE(b->classeIFC(), QStringLiteral("IfcColumn"));
        QVERIFY(!win.isWindowModified());
    }

    // Entry 4 of the IFC combo writes "IfcDoor" into the class field and gives it to the
    // selected wall, in a window brought up as the program brings it up.
    void ifcEntryWritesTheClassAndAppliesIt()
    {
        PrompterPagina prompter;
        MainWindow finestra;
        finestra.initGlobal();
        finestra.ui->toolButton_Muri->click();
        auto* m = new CTipoMurRec(finestra.currentLayer(), &finestra);
        m->setMyDocument(&finestra);
        m->setLine(QLineF(0, 0, 300, 0));
        m->refreshSelectionPolygon(-1);
        m->setFlag(QGraphicsItem::ItemIsSelectable);
        m->setSelected(true);
        finestra.setWindowModified(false);

        QLineEdit* classe = finestra.ui->lineEdit_classeifc;
        finestra.ui->comboBox_3->setCurrentIndex(4);
        QCOMPARE(classe->text(), QStringLiteral("IfcDoor"));
        QCOMPARE(m->classeIFC(), QStringLiteral("IfcDoor"));
        QVERIFY(finestra.isWindowModified());

        // A class typed by hand goes to the wall too; choosing the entry the combo
        // already shows changes nothing.
        classe->setFocus();
        classe->selectAll();
        QTest::keyClicks(classe, QStringLiteral("IfcPlate"));
        QTest::keyClick(classe, Qt::Key_Return);
        QCOMPARE(m->classeIFC(), QStringLiteral("IfcPlate"));
        finestra.ui->comboBox_3->setCurrentIndex(4);
        QCOMPARE(m->classeIFC(), QStringLiteral("IfcPlate"));

        // The start put the document's lists in the category and set combos.
        QCOMPARE(finestra.ui->comboBox_categoria->count(), finestra.listaCategorie.size());
        QCOMPARE(finestra.ui->comboBox_insieme->itemText(0), finestra.listaInsieme.first());
    }

    // The take-off combo's labels follow the kinds: "Superficie superiore" is the upper
    // surface, though listed before the lower one; the page shows each kind on its label.
    void takeOffEntriesFollowTheirLabels_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("tipo");
        QTest::newRow("upper") << 6 << "Superficie superiore" << int(kSupSuperiore);
        QTest::newRow("lower") << 7 << "Superficie inferiore" << int(kSupInferiore);
        QTest::newRow("volume") << 11 << "Volume" << int(kVolume);
    }
    void takeOffEntriesFollowTheirLabels()
    {
        QFETCH(int, voce);
        QFETCH(QString, testo);
        QFETCH(int, tipo);
        FinestraAltro win;
        win.clicca("toolButton_Muri");
        CTipoMurRec* m = win.muro();
        m->setSelected(true);
        QComboBox* computazione = win.combo("comboBox_computazione");
        QCOMPARE(computazione->itemText(voce), testo);
        computazione->setCurrentIndex(voce);
        QCOMPARE(m->tipoDiComputazione(), tipo);
        computazione->setCurrentIndex(0);
        QCOMPARE(m->tipoDiComputazione(), int(kNiente));
        m->setTipoDiComputazione(tipo);
        CTipoMurRec::fillUserFields(&win);
        QCOMPARE(computazione->currentIndex(), voce);
        QCOMPARE(m->tipoDiComputazione(), tipo);
    }

    // The menu's "Volume" classifies every selected element, whatever page is shown;
    // "Due superfici" gives the kind it names. No entry says it is not available.
    void takeOffMenuClassifiesTheSelection()
    {
        FinestraAltro win;
        PrompterPagina prompter;
        win.clicca("toolButton_Linea");
        CTipoMurRec* m = win.muro();
        CTipoSolSpezRec* s = win.solaio();
        CTipoMurRec* fuori = win.muro();
        m->setSelected(true);
        s->setSelected(true);
        win.setWindowModified(false);
        win.ui->actionVolume->trigger();
        QCOMPARE(m->tipoDiComputazione(), int(kVolume));
        QCOMPARE(s->tipoDiComputazione(), int(kVolume));
        QCOMPARE(fuori->tipoDiComputazione(), int(kNiente));
        QVERIFY(win.isWindowModified());
        win.ui->actionSuperficie_superiore->trigger();
        QCOMPARE(m->tipoDiComputazione(), int(kDueSuperfici));
        win.ui->actionsuperficie_superiore->trigger();
        QCOMPARE(s->tipoDiComputazione(), int(kSupSuperiore));
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        QCOMPARE(win.undoStack->count(), 0);
    }

    // With a wall and a segment selected on the wall page, category, set and print flag
    // reach the wall only.
    void categorySetAndPrintReachTheWallOnly()
    {
        FinestraAltro win;
        win.listaCategorie = {QStringLiteral("assente"), QStringLiteral("Muri"), QStringLiteral("Solai")};
        win.listaInsieme = {QStringLiteral("assente"), QStringLiteral("Piano terra")};
        win.aggiornaMenuCategoria();
        win.aggiornaMenuInsieme();
        QCOMPARE(win.combo("comboBox_categoria")->itemText(2), QStringLiteral("Solai"));
        win.clicca("toolButton_Muri");
        CTipoMurRec* m = win.muro();
        CTipoSegRec* s = win.segmento();
        m->setSelected(true);
        s->setSelected(true);
        win.combo("comboBox_categoria")->setCurrentIndex(2);
        win.combo("comboBox_insieme")->setCurrentIndex(1);
        win.w<QCheckBox>("checkBox_obj_invisibile_stampa")->click();
        QCOMPARE(m->categoria(), short(2));
        QCOMPARE(m->insieme(), short(1));
        QVERIFY(m->invisibileInStamoa());
        QCOMPARE(s->categoria(), kCatInsAssente);
        QCOMPARE(s->insieme(), kCatInsAssente);
        QVERIFY(!s->invisibileInStamoa());

        // Refilling a list shows it again without touching the elements.
        win.listaCategorie.append(QStringLiteral("Tetti"));
        win.aggiornaMenuCategoria();
        QCOMPARE(win.combo("comboBox_categoria")->count(), 4);
        QCOMPARE(m->categoria(), short(2));
    }

    // Nothing selected: the page's kind decides whether a default element takes the
    // value. The object page has none; the opening's default takes category, set and
    // print flag only; a light has no print row; the point keeps its code as its text.
    void nothingSelectedReachesTheDefaultAsTheKindAllows_data()
    {
        QTest::addColumn<int>("pannello");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("cambia");
        QTest::newRow("wall code") << int(kMuroPanel) << "codice" << true;
        QTest::newRow("wall take-off") << int(kMuroPanel) << "computazione" << true;
        QTest::newRow("opening code") << int(kAperturaPanel) << "codice" << false;
        QTest::newRow("opening take-off") << int(kAperturaPanel) << "computazione" << false;
        QTest::newRow("opening category") << int(kAperturaPanel) << "categoria" << true;
        QTest::newRow("opening print") << int(kAperturaPanel) << "stampa" << true;
        QTest::newRow("light code") << int(kLucePanel) << "codice" << true;
        QTest::newRow("light print") << int(kLucePanel) << "stampa" << false;
        QTest::newRow("point code") << int(kMarkerPanel) << "codice" << true;
        QTest::newRow("point class") << int(kMarkerPanel) << "classe" << true;
        QTest::newRow("object set") << int(kOggettoPanel) << "insieme" << false;
        QTest::newRow("object print") << int(kOggettoPanel) << "stampa" << false;
        QTest::newRow("dimension code") << int(kQuotePanel) << "codice" << false;
    }
    void nothingSelectedReachesTheDefaultAsTheKindAllows()
    {
        QFETCH(int, pannello);
        QFETCH(QString, campo);
        QFETCH(bool, cambia);
        FinestraAltro win;
        win.listaCategorie = {QStringLiteral("assente"), QStringLiteral("Muri")};
        win.listaInsieme = {QStringLiteral("assente"), QStringLiteral("Piano terra")};
        win.aggiornaMenuCategoria();
        win.aggiornaMenuInsieme();
        win.currentPanel = pannello;
        win.m_statoSelezione = kNessuna;
        win.setWindowModified(false);

        const QList<CTipiElementi*> modelli = {
            win.m_defaultWall, win.m_defaultOpening, win.m_defaultLight, win.m_defaultPunto,
            win.m_defaultSegment, win.m_defaultCircle, win.m_defaultStair,
        };
        // Each default's values, read the same way before and after.
        auto stato = [&]() {
            QStringList valori;
            for (CTipiElementi* e : modelli) {
                valori << e->codice() << e->classeIFC() << QString::number(e->tipoDiComputazione())
                       << QString::number(e->categoria()) << QString::number(e->insieme())
                       << QString::number(e->invisibileInStamoa());
            }
            valori << win.m_defaultPunto->testo();
            return valori;
        };
        const QStringList prima = stato();
        const QString classePunto = win.m_defaultPunto->classeIFC();
        const QString codicePunto = win.m_defaultPunto->codice();

        if (campo == QLatin1String("codice")) {
            win.scrivi("lineEdit_codice", QStringLiteral("K7"));
        } else if (campo == QLatin1String("classe")) {
            win.scrivi("lineEdit_classeifc", QStringLiteral("IfcPlate"));
        } else if (campo == QLatin1String("computazione")) {
            win.combo("comboBox_computazione")->setCurrentIndex(kVolume);
        } else if (campo == QLatin1String("categoria")) {
            win.combo("comboBox_categoria")->setCurrentIndex(1);
        } else if (campo == QLatin1String("insieme")) {
            win.combo("comboBox_insieme")->setCurrentIndex(1);
        } else {
            win.w<QCheckBox>("checkBox_obj_invisibile_stampa")->click();
        }

        QCOMPARE(stato() != prima, cambia);
        QCOMPARE(win.isWindowModified(), cambia);
        if (pannello == kMarkerPanel && campo == QLatin1String("codice")) {
            QCOMPARE(win.m_defaultPunto->testo(), QStringLiteral("K7"));
            QCOMPARE(win.m_defaultPunto->codice(), codicePunto);
        }
        if (pannello == kMarkerPanel && campo == QLatin1String("classe"))
            QVERIFY(win.m_defaultPunto->classeIFC() != classePunto);
    }

    // The set chosen on the stair page with nothing selected also hands the default stair
    // the class the IFC field holds.
    void stairSetTakesTheClassField()
    {
        FinestraAltro win;
        win.listaInsieme = {QStringLiteral("assente"), QStringLiteral("Piano terra")};
        win.aggiornaMenuInsieme();
        win.currentPanel = kScalaPanel;
        win.m_statoSelezione = kNessuna;
        win.ui->lineEdit_classeifc->setText(QStringLiteral("IfcRamp"));
        win.combo("comboBox_insieme")->setCurrentIndex(1);
        QCOMPARE(win.m_defaultStair->insieme(), short(1));
        QCOMPARE(win.m_defaultStair->classeIFC(), QStringLiteral("IfcRamp"));
    }

    // An object on the object page takes the print flag, and so do the elements it
    // groups.
    void printFlagReachesTheObjectAndItsElements()
    {
        FinestraAltro win;
        auto* oggetto = win.nuovo(new CTipoObjRec(win.piano, &win));
        auto* figlio = new CTipoSegRec(oggetto, &win);
        figlio->setLine(QLineF(0, 0, 50, 0));
        win.currentPanel = kOggettoPanel;
        win.m_statoSelezione = kOggetto;
        win.m_list_currentSelection = {oggetto};
        win.w<QCheckBox>("checkBox_obj_invisibile_stampa")->click();
        QVERIFY(oggetto->invisibileInStamoa());
        QVERIFY(figlio->invisibileInStamoa());
        QVERIFY(win.isWindowModified());
    }

    // Each element page fills the page from the element shown: its code (a point's text),
    // class, take-off kind on its own label, print flag, category and set.
    void pagesShowTheElementsData_data()
    {
        QTest::addColumn<QString>("genere");
        for (const char* g : {"wall", "segment", "circle", "arc", "rectangle", "point", "light"})
            QTest::newRow(g) << QString::fromLatin1(g);
    }
    void pagesShowTheElementsData()
    {
        QFETCH(QString, genere);
        FinestraAltro win;
        win.listaCategorie = {QStringLiteral("assente"), QStringLiteral("Muri"), QStringLiteral("Solai")};
        win.listaInsieme = {QStringLiteral("assente"), QStringLiteral("Piano terra")};
        win.aggiornaMenuCategoria();
        win.aggiornaMenuInsieme();

        CTipiElementi* e = nullptr;
        std::function<void(MainWindow*)> riempi;
        // The take-off kind each may show.
        int tipo = kSupSuperiore;
        if (genere == QLatin1String("wall")) {
            e = win.muro();
            riempi = &CTipoMurRec::fillUserFields;
        } else if (genere == QLatin1String("segment")) {
            e = win.segmento();
            riempi = &CTipoSegRec::fillUserFields;
            tipo = kPerimetro;
        } else if (genere == QLatin1String("circle")) {
            e = win.cerchio();
            riempi = &CTipoEllisseRec::fillUserFields;
        } else if (genere == QLatin1String("arc")) {
            auto* a = win.nuovo(new CTipoArcoRec(win.piano, &win));
            a->setRadius(100);
            a->setAngoloFinale(90);
            a->ricostruisciPercorso();
            e = a;
            riempi = &CTipoArcoRec::fillUserFields;
        } else if (genere == QLatin1String("rectangle")) {
            auto* r = win.nuovo(new CTipoRetRec(win.piano, &win));
            r->setRect(QRectF(0, 0, 40, 20));
            e = r;
            riempi = &CTipoRetRec::fillUserFields;
        } else if (genere == QLatin1String("point")) {
            auto* p = win.nuovo(new MyPuntoGraphicItem(0, croce, QPointF(10, 10), win.piano));
            p->setTesto(QStringLiteral("P12"));
            e = p;
            riempi = &MyPuntoGraphicItem::fillUserFields;
            tipo = kNiente;
        } else {
            // A light is selected only while the palette selects lights.
            win.clicca("toolButton_Luci");
            win.clicca("toolButton_Freccia");
            auto* l = new CTipoLuceRec(kPointLight, win.piano);
            l->setMyDocument(&win);
            l->setFlag(QGraphicsItem::ItemIsSelectable);
            e = l;
            riempi = &CTipoLuceRec::fillUserFields;
            tipo = kNiente;
        }
        if (genere != QLatin1String("point"))
            e->setCodice(QStringLiteral("C9"));
        e->setClasseIFC(QStringLiteral("IfcBeam"));
        e->setTipoDiComputazione(tipo);
        e->setInvisibileInStampa(true);
        e->setCategoria(2);
        e->setInsieme(1);
        e->graphicsItem()->setSelected(true);
        win.setWindowModified(false);
        riempi(&win);

        QCOMPARE(win.campo("lineEdit_codice")->text(),
                 genere == QLatin1String("point") ? QStringLiteral("P12") : QStringLiteral("C9"));
        QCOMPARE(win.campo("lineEdit_classeifc")->text(), QStringLiteral("IfcBeam"));
        QComboBox* computazione = win.combo("comboBox_computazione");
        QCOMPARE(computazione->currentIndex(), tipo == kSupSuperiore ? 6 : tipo);
        // The kind shown is one the element's kind offers.
        QVERIFY(computazione->model()->flags(computazione->model()->index(computazione->currentIndex(), 0))
                & Qt::ItemIsEnabled);
        QVERIFY(win.w<QCheckBox>("checkBox_obj_invisibile_stampa")->isChecked());
        QCOMPARE(win.combo("comboBox_categoria")->currentIndex(), 2);
        QCOMPARE(win.combo("comboBox_insieme")->currentIndex(), 1);
        // Showing writes nothing back.
        QVERIFY(!win.isWindowModified());
        QCOMPARE(e->tipoDiComputazione(), tipo);
    }
};

TAVEM_TEST(TestPaginaAltro)

} // namespace
} // namespace tst_paginaaltro

#include "tst_paginaaltro.moc"
