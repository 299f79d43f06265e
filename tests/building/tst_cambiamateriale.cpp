// The material replacement: materials of the floors shown in 3D listed once, rows applied
// in turn at OK (m1 → m2 then m2 → m3 turns m1 into m3), hidden floors, deleted elements
// and rows without a choice left alone, the document marked modified.
#include "app/mainwindow.h"
#include "building/dialogcambiamateriale.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"
#include "styles/materialicombobox.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QBrush>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace tst_cambiamateriale {
namespace {

// Main window fixture with three materials and two floors, one shown in 3D and one not. The tests
// hang their elements on either floor and then run the dialog against this window.
class Finestra : public MainWindow
{
public:
    Finestra()
    {
        // Each material goes both into the window's table and into mat, so a test reaches m1 as
        // mat.at(0) wherever it landed in materiale. Combo rows follow materiale, which is why the
        // tests look them up with indexOf.
        for (const char* nome : {"m1", "m2", "m3"}) {
            auto* m = new CTipoMateriale(this);
            m->nomeMateriale = QLatin1String(nome);
            materiale.append(m);
            mat << m;
        }
        mainHdl.clear();
        visibile = piano(true);
        nascosto = piano(false);
        pnAtt = 0;
        // Adding the floors must not leave the flag set, or the isWindowModified checks that close
        // the tests would prove nothing.
        setWindowModified(false);
    }
    // Runs before the base destructor, so the window is torn down unmodified even after a
    // replacement has marked it.
    ~Finestra() override { setWindowModified(false); }

    // The scene takes ownership of the floor; mainHdl only lists it.
    CTipoLucRec* piano(bool in3D)
    {
        auto* p = new CTipoLucRec;
        p->setMyDocument(this);
        p->setLcVis3D(in3D);
        getScene()->addItem(p);
        mainHdl.append(p);
        return p;
    }

    // The parent item owns the rectangle and places it on a floor, directly or through another
    // element, as the nested case does.
    CTipoRetRec* rettangolo(QGraphicsItem* padre, CTipoMateriale* m)
    {
        auto* r = new CTipoRetRec(QRectF(0, 0, 10, 10), padre);
        r->setMyDocument(this);
        r->setMateriale(m);
        return r;
    }

    QList<CTipoMateriale*> mat;
    CTipoLucRec* visibile = nullptr;
    CTipoLucRec* nascosto = nullptr;
};

// Row of the table showing `nome`.
QComboBox* sceltaPer(QTableWidget* t, const QString& nome)
{
    // The name and the chooser share the cell in column 0: the item gives the text, the cell
    // widget the combo. Null when no row bears the name.
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->item(r, 0)->text() == nome)
            return qobject_cast<QComboBox*>(t->cellWidget(r, 0));
    }
    return nullptr;
}

} // namespace

class TestCambiaMateriale : public QObject
{
    Q_OBJECT

private slots:
    void chainedRowsAndHiddenFloors()
    {
        tavemtest::PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        CTipoMateriale *m1 = f.mat.at(0), *m2 = f.mat.at(1), *m3 = f.mat.at(2);
        CTipoRetRec* primo = f.rettangolo(f.visibile, m1);
        auto* oggetto = new CTipoObjRec(f.visibile, &f);
        CTipoRetRec* annidato = f.rettangolo(oggetto, m1);
        CTipoRetRec* secondo = f.rettangolo(f.visibile, m2);
        CTipoRetRec* cancellato = f.rettangolo(f.visibile, m1);
        // Still a child of the visible floor, so only the flag keeps it out of the replacement.
        cancellato->setDeletedFlag(true);
        CTipoRetRec* nascosto = f.rettangolo(f.nascosto, m1);
        auto* muro = new CTipoMurRec(f.visibile, &f);
        // Only the wall holds m3, so it accounts for the third row expected below.
        muro->setMuroMat(0, m3);
        muro->setMuroMat(1, m3);

        // Set before the dialog is built, so that the swatch can be compared with a known colour.
        m2->coloreMatRGB = QColor(10, 200, 30);

        DialogCambiaMateriale d(&f);
        d.initTable();
        auto* tabella = d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QCOMPARE(tabella->rowCount(), 3);
        QCOMPARE(tabella->item(0, 0)->text(), QStringLiteral("m1"));
        // A chooser starts on its own row's material.
        QCOMPARE(sceltaPer(tabella, "m1")->currentIndex(), int(f.materiale.indexOf(m1)));
        // Each chooser is a material swatch: its entries carry their material's brush.
        auto* campioni = qobject_cast<MaterialiComboBox*>(sceltaPer(tabella, "m1"));
        QVERIFY(campioni);
        const int indiceM2 = int(f.materiale.indexOf(m2));
        QCOMPARE(campioni->itemData(indiceM2, Qt::DecorationRole).value<QBrush>().color(), m2->coloreMatRGB);
        // Entry 0 stands for no material, so it has no brush.
        QVERIFY(!campioni->itemData(0, Qt::DecorationRole).isValid());
        // primo goes m1 → m2 by the first row, then m2 → m3 by the second. If rows were matched
        // against the materials held before OK, it would stop at m2.
        sceltaPer(tabella, "m1")->setCurrentIndex(int(f.materiale.indexOf(m2)));
        sceltaPer(tabella, "m2")->setCurrentIndex(int(f.materiale.indexOf(m3)));
        d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();

        QCOMPARE(primo->materiale(), m3);
        QCOMPARE(annidato->materiale(), m3);
        QCOMPARE(secondo->materiale(), m3);
        // Both held m1 like primo, so keeping it shows that the deleted flag and the hidden floor
        // each exclude an element.
        QCOMPARE(cancellato->materiale(), m1);
        QCOMPARE(nascosto->materiale(), m1);
        QCOMPARE(muro->muroMat(0), m3);
        QVERIFY(f.isWindowModified());
    }

    // A row without a choice is skipped; "Nessuno" empties every slot that held the
    // row's material, both faces of a wall among them.
    void noChoiceAndNone()
    {
        tavemtest::PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        CTipoRetRec* r = f.rettangolo(f.visibile, f.mat.at(0));
        auto* muro = new CTipoMurRec(f.visibile, &f);
        muro->setMuroMat(0, f.mat.at(1));
        muro->setMuroMat(1, f.mat.at(1));
        DialogCambiaMateriale d(&f);
        d.initTable();
        auto* tabella = d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        // Index -1 means nothing chosen and leaves m1 in place; index 0 is a real choice that
        // clears the slot.
        sceltaPer(tabella, "m1")->setCurrentIndex(-1);
        sceltaPer(tabella, "m2")->setCurrentIndex(0);
        d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(r->materiale(), f.mat.at(0));
        QCOMPARE(muro->muroMat(0), nullptr);
        QCOMPARE(muro->muroMat(1), nullptr);
        QVERIFY(f.isWindowModified());
        // Collecting again after OK finds only m1: the wall gave up m2 on both faces, and empty
        // slots add no null entry to the set.
        d.raccogliMateriali();
        QCOMPARE(d.materialiUsati(), QSet<CTipoMateriale*>{f.mat.at(0)});
    }
};

TAVEM_TEST(TestCambiaMateriale)

} // namespace tst_cambiamateriale

#include "tst_cambiamateriale.moc"
