// The object page's material change: the listed material is current while the editor is
// open; the row left current at OK replaces it in the selected objects, and the window's
// current material comes back.
#include "Dialog/dialogparametrimateriali.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

namespace tst_cambiomaterialeoggetto {
namespace {

// A window opened on the object page, with the object filter on, able to make an object of one
// material.
class FinestraOggetti : public FinestraPagina
{
public:
    FinestraOggetti()
    {
        soloTipo("toolButton_Oggetti");
        mostraPagina(kOggettoPanel);
    }
    // Wraps a single 100 x 50 rectangle, raised to a prism 30 high, into an object. The material
    // is put on the rectangle, and the object's material list is expected to show it.
    CTipoObjRec* oggetto(qreal x, CTipoMateriale* mat)
    {
        auto* r = new CTipoRetRec(x, 0, 100, 50, piano);
        r->setMyDocument(this);
        r->setTipo3D(prisma);
        r->setAltezza(30);
        r->setMateriale(mat);
        return createObjFromList({r}, piano, true);
    }
    QListWidget* materiali() { return w<QListWidget>("listWidget_materialioggetto"); }
};

QTableWidget* tabellaDi(DialogParametriMateriali* d)
{
    return d->findChild<QTableWidget*>(QStringLiteral("tableWidgetMateriali"));
}

class TestCambioMaterialeOggetto : public QObject
{
    Q_OBJECT

private slots:
    // Both rows choose the same material; they differ in whether the table's rows are reordered
    // first.
    void chosenRowReplacesTheMaterial_data()
    {
        QTest::addColumn<bool>("spostata");
        QTest::newRow("rows as listed") << false;
        // Rows dragged: the material is the one shown on the row, not its old number.
        QTest::newRow("row dragged to the top") << true;
    }
    void chosenRowReplacesTheMaterial()
    {
        QFETCH(bool, spostata);
        PrompterPagina prompter;
        FinestraOggetti win;
        // The test needs indices 1 and 3, so the table is filled up to four materials when the
        // window starts with fewer.
        while (win.materiale.size() < 4) {
            auto* m = new CTipoMateriale(&win);
            m->nomeMateriale = QStringLiteral("M%1").arg(win.materiale.size());
            win.materiale.append(m);
        }
        win.numMateriali = int(win.materiale.size());
        CTipoMateriale* vecchio = win.materiale.at(1);
        CTipoMateriale* nuovo = win.materiale.at(3);
        CTipoObjRec* o = win.oggetto(0, vecchio);
        o->setSelected(true);
        // Fills the page's material list from the selection, so the object must be selected
        // before.
        CTipoObjRec::fillUserFields(&win);
        win.materiali()->setCurrentRow(0);
        CTipoMateriale* attuale = win.materialeAttuale;
        const int indiceAttuale = win.indexMaterialeAttuale;
        CTipoMateriale* durante = nullptr;
        // Runs while the editor is open: click() on the page's button returns only after this has
        // pressed OK.
        const tavemtest::RispostaDialogo<DialogParametriMateriali> risposta([&](DialogParametriMateriali* d) {
            durante = win.materialeAttuale;
            // Moves the row on screen only. Its logical number stays 2, so the cell chosen next is
            // the same material in both cases.
            if (spostata)
                tabellaDi(d)->verticalHeader()->moveSection(2, 0);
            // Row 2 stands for materiale.at(3): the table's rows start from material 1.
            tabellaDi(d)->setCurrentCell(2, DialogParametriMateriali::kColAmbiente);
            d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        win.w<QPushButton>("pushButton_modificamateriale")->click();
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(durante, vecchio);
        // After the drag the first row is index 1 of the material list, so `nuovo` has moved from
        // 3 to 1; without it the list keeps its order.
        QCOMPARE(win.materiale.at(1), spostata ? nuovo : vecchio);
        QVERIFY(o->listaMateriali().contains(nuovo));
        QVERIFY(!o->listaMateriali().contains(vecchio));
        // Current only for the time of the dialog: `vecchio` was put in its place above, and
        // pointer and index must both return.
        QCOMPARE(win.materialeAttuale, attuale);
        QCOMPARE(win.indexMaterialeAttuale, indiceAttuale);
        // The page's own list is refreshed too, and its row carries the new material.
        QCOMPARE(win.materiali()->item(0)->data(Qt::UserRole).value<CTipoMateriale*>(), nuovo);
    }
};

TAVEM_TEST(TestCambioMaterialeOggetto)

} // namespace
} // namespace tst_cambiomaterialeoggetto

#include "tst_cambiomaterialeoggetto.moc"
