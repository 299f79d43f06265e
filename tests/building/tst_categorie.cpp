// The category and set editors: refusals with their messages, renumbering of every
// element's code (nested ones too) at OK and none at Cancel, and the selection taking the
// entry current at OK.
#include "app/mainwindow.h"
#include "building/dialoglistacodici.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace tst_categorie {
namespace {

using tavemtest::PrompterProva;

// A main window with one floor and two equal lists of four entries. An entry's position is the
// code its elements carry, so "assente" is 0 and "tre" is 3, whichever list a test works on.
class Finestra : public MainWindow
{
public:
    Finestra()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        listaCategorie = {QStringLiteral("assente"), QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre")};
        listaInsieme = listaCategorie;
        // The removal test reads this flag at its end to tell OK from Cancel, so setting up the
        // floor and the lists must not leave it raised.
        setWindowModified(false);
    }
    // Runs before the base class destructor, which therefore finds the flag lowered even after a
    // test confirmed a change.
    ~Finestra() override { setWindowModified(false); }

    // A rectangle and a wall with a door, all with `codice` in the list.
    QList<CTipiElementi*> elementi(DialogListaCodici::Lista lista, short codice)
    {
        auto* r = new CTipoRetRec(QRectF(0, 0, 10, 10), piano);
        r->setMyDocument(this);
        auto* m = new CTipoMurRec(piano, this);
        m->setLine(QLineF(0, 0, 500, 0));
        m->refreshSelectionPolygon(-1);
        CTipoAperturaRec modello(nullptr, this);
        // The model lives on the stack and ends with this function, while the door returned by the
        // wall stays in the list that the tests go on using.
        CTipoAperturaRec* a = m->addOpeningNew(100, 100, &modello);
        // The door belongs to the wall and not directly to the floor, so the third code of each
        // triple shows whether nested elements were reached.
        QList<CTipiElementi*> tutti{r, m, a};
        for (CTipiElementi* e : tutti)
            e->setCatIns(lista, codice);
        return tutti;
    }

    CTipoLucRec* piano = nullptr;
};

// click() runs the connected slots before it returns, so the caller can check the effect on its
// next line. With a missing button QVERIFY2 records the failure and leaves only this helper, not
// the calling test.
void premi(QDialog& d, const char* nome)
{
    auto* p = d.findChild<QPushButton*>(QLatin1String(nome));
    QVERIFY2(p, nome);
    p->click();
}

// Only fills the field; the dialog takes the text when a rename or add button is pressed next.
void scrivi(QDialog& d, const QString& nome)
{
    d.findChild<QLineEdit*>(QStringLiteral("lineEdit_nome"))->setText(nome);
}

QComboBox* combo(QDialog& d)
{
    return d.findChild<QComboBox*>(QStringLiteral("comboBox"));
}

// Presses the real button of the box, so the dialog goes through its own wiring for OK or Cancel
// rather than through a direct call.
void conferma(QDialog& d, bool ok)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
        ->click();
}

// Keeps the order of `elementi`, so {2, 2, 2} stands for rectangle, wall and door in turn.
QList<short> codici(const QList<CTipiElementi*>& elementi, int lista)
{
    QList<short> c;
    for (CTipiElementi* e : elementi)
        c << e->getCatIns(lista);
    return c;
}

} // namespace

// Each test creates the prompter before the window, so it outlives it, and empties `avvisi` once
// the window is built, so that only messages raised by the dialog are counted.
class TestCategorie : public QObject
{
    Q_OBJECT

private slots:
    // Removing entry 2 of 0–3 renumbers at OK: 2 → 0, 3 → 2, 1 stays, nested doors too;
    // Cancel leaves list and codes as they were. Sets behave like categories.
    void removalRenumbersAtOk_data()
    {
        QTest::addColumn<int>("lista");
        QTest::addColumn<bool>("ok");
        QTest::newRow("categories ok") << int(DialogListaCodici::kCategorie) << true;
        QTest::newRow("categories cancel") << int(DialogListaCodici::kCategorie) << false;
        QTest::newRow("sets ok") << int(DialogListaCodici::kInsiemi) << true;
    }
    void removalRenumbersAtOk()
    {
        QFETCH(int, lista);
        QFETCH(bool, ok);
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        const auto l = DialogListaCodici::Lista(lista);
        const auto uno = f.elementi(l, 1), due = f.elementi(l, 2), tre = f.elementi(l, 3);
        // Only the cancel row is compared with this copy, and that row works on the categories.
        const QVector<QString> prima = f.listaCategorie;
        // The cast gives both branches of the conditional the same type. The dialog is never
        // executed; the test drives its widgets directly.
        std::unique_ptr<QDialog> d(l == DialogListaCodici::kCategorie ? static_cast<QDialog*>(new DialogCategorie(&f))
                                                                      : new DialogInsieme(&f));
        combo(*d)->setCurrentIndex(2);
        premi(*d, "pushButton_meno");
        // The combo box loses the entry at once, while the elements keep code 2 until the dialog
        // is confirmed.
        QCOMPARE(combo(*d)->count(), 3);
        QCOMPARE(codici(due, lista), (QList<short>{2, 2, 2}));
        conferma(*d, ok);
        // A reference to the window's own list, so it shows what the dialog left there.
        const QVector<QString>& dopo = l == DialogListaCodici::kCategorie ? f.listaCategorie : f.listaInsieme;
        if (ok) {
            // "tre" slides from position 3 to 2 and its elements follow it; those of the removed
            // "due" fall back to 0, "assente".
            QCOMPARE(dopo, (QVector<QString>{"assente", "uno", "tre"}));
            QCOMPARE(codici(uno, lista), (QList<short>{1, 1, 1}));
            QCOMPARE(codici(due, lista), (QList<short>{0, 0, 0}));
            QCOMPARE(codici(tre, lista), (QList<short>{2, 2, 2}));
            QVERIFY(f.isWindowModified());
        } else {
            QCOMPARE(dopo, prima);
            QCOMPARE(codici(due, lista), (QList<short>{2, 2, 2}));
            QCOMPARE(codici(tre, lista), (QList<short>{3, 3, 3}));
            QVERIFY(!f.isWindowModified());
        }
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // Entry 0 cannot be renamed or removed; a name already there is refused, the same
    // name in other letters is not.
    void refusals()
    {
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        DialogCategorie d(&f);
        // With nothing selected the dialog opens on entry 0, which is what the next two refusals
        // need.
        QCOMPARE(combo(d)->currentIndex(), 0);
        scrivi(d, QStringLiteral("nuovo"));
        // This button renames in the category editor; the set editor calls its own
        // `pushButton_modifica`.
        premi(d, "pushButton");
        premi(d, "pushButton_meno");
        scrivi(d, QStringLiteral("due"));
        premi(d, "pushButton_piu");
        scrivi(d, QString());
        premi(d, "pushButton_piu");
        // One message for each of the four presses, in order: rename, remove, add a duplicate, add
        // an empty name.
        QCOMPARE(prompter.avvisi, (QStringList{"Il primo elemento non puo' essere modificato", "Elemento non cancellabile",
                                               "due esiste già. Operazione annullata.", "Errore: il nome è vuoto"}));
        QCOMPARE(combo(d)->count(), 4);
        scrivi(d, QStringLiteral("Due"));
        premi(d, "pushButton_piu");
        QCOMPARE(combo(d)->count(), 5);
        // The added entry becomes the current one, so the rename that follows acts on "Due" with
        // "Due" still in the field.
        QCOMPARE(combo(d)->currentIndex(), 4);
        // Renaming to its own text is a duplicate too.
        premi(d, "pushButton");
        QCOMPARE(prompter.avvisi.size(), 5);
    }

    // The selected elements take the entry current at OK; one selected element opens the
    // editor on its entry.
    void selectionTakesCurrentEntry()
    {
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        const auto elementi = f.elementi(DialogListaCodici::kInsiemi, 3);
        f.m_list_currentSelection = {elementi.at(0)};
        {
            // The inner block destroys this dialog before the selection changes for the next one.
            DialogInsieme d(&f);
            QCOMPARE(combo(d)->currentIndex(), 3);
        }
        f.m_list_currentSelection = elementi;
        DialogInsieme d(&f);
        // Several selected elements open the editor on entry 0, even though all three share code
        // 3.
        QCOMPARE(combo(d)->currentIndex(), 0);
        // "quattro" is appended at position 4 and becomes current; renaming it to "cinque" keeps
        // the position, so OK gives code 4 to the whole selection.
        scrivi(d, QStringLiteral("quattro"));
        premi(d, "pushButton_piu");
        scrivi(d, QStringLiteral("cinque"));
        premi(d, "pushButton_modifica");
        conferma(d, true);
        QCOMPARE(f.listaInsieme.last(), QStringLiteral("cinque"));
        QCOMPARE(codici(elementi, DialogListaCodici::kInsiemi), (QList<short>{4, 4, 4}));
        // The selection holds plain pointers to the elements, so it is emptied before the window
        // that owns the drawing goes away.
        f.m_list_currentSelection.clear();
    }
};

TAVEM_TEST(TestCategorie)

} // namespace tst_categorie

#include "tst_categorie.moc"
