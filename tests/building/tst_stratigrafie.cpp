// The stratigraphy editor: a new row order stored by a rewrite, the deletion of a
// stratigraphy that walls use (confirmed or not), and the editor then showing the one
// now current.
#include "app/mainwindow.h"
#include "building/dialogstratigrafie.h"
#include "core/ctipolucrec.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace tst_stratigrafie {
namespace {

// Gives every question the same answer and keeps its text, so a test can count how often the user
// was asked. The answer is no unless risposta is set.
class PrompterConferma : public tavemtest::PrompterProva
{
public:
    bool confirm(const QString&, const QString& dettaglio) override
    {
        conferme << dettaglio;
        return risposta;
    }
    bool risposta = false;
    QStringList conferme;
};

class Finestra : public MainWindow
{
public:
    // Two stratigraphies of three layers each. Layer names carry the stratigraphy and a number,
    // and the thickness equals that number, so "Prima 2" is 2 thick and a layer can be recognised
    // by either.
    Finestra()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        // Emptied first, so that "Prima" is at index 0, the one the editor opens on, and "Seconda"
        // is the only one left after a deletion.
        stratigrafia.clear();
        for (const char* nome : {"Prima", "Seconda"}) {
            auto* s = new CTipoStratigrafia(this, this);
            s->nomeStratigrafia = QLatin1String(nome);
            for (int i = 1; i <= 3; ++i) {
                auto* l = new CtipoStrato(this, s);
                l->nomeStrato = QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg(i);
                l->spessore = i;
                s->strati << l;
            }
            stratigrafia << s;
        }
        // Cleared after the setup, so that the mark found by draggedOrderStored comes from the
        // rewrite.
        setWindowModified(false);
    }
    ~Finestra() override { setWindowModified(false); }

    CTipoMurRec* muro(CTipoStratigrafia* s)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setLine(QLineF(0, 0, 100, 0));
        m->setStratigrafia(s);
        return m;
    }

    CTipoLucRec* piano = nullptr;
};

QStringList nomi(const QList<CtipoStrato*>& strati)
{
    QStringList n;
    for (CtipoStrato* s : strati)
        n << s->nomeStrato;
    return n;
}

} // namespace

class TestStratigrafie : public QObject
{
    Q_OBJECT

private slots:
    void draggedOrderStored()
    {
        tavemtest::PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        DialogStratigrafie d(&f);
        d.initTable();
        QCOMPARE(d.tabella()->rowCount(), 3);
        // moveSection does what dragging a row header does: it changes the order in which rows are
        // shown, not their logical index. Logical row 1 is now on top, and the rewrite must go by
        // the visible order to store it first.
        d.tabella()->verticalHeader()->moveSection(1, 0);
        d.findChild<QPushButton*>(QStringLiteral("pushButton_Modifica"))->click();
        QCOMPARE(nomi(f.stratigrafia.at(0)->strati), (QStringList{"Prima 2", "Prima 1", "Prima 3"}));
        // The thickness has to move together with the name: 2 belongs to "Prima 2", so whole
        // layers change place.
        QCOMPARE(f.stratigrafia.at(0)->strati.at(0)->spessore, 2.0);
        QVERIFY(prompter.avvisi.isEmpty());
        QVERIFY(f.isWindowModified());
    }

    void deleteUsedStratigraphy_data()
    {
        QTest::addColumn<bool>("conferma");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void deleteUsedStratigraphy()
    {
        QFETCH(bool, conferma);
        PrompterConferma prompter;
        // The answer is set before the button is pressed, because the question is asked while the
        // click is being handled.
        prompter.risposta = conferma;
        Finestra f;
        prompter.avvisi.clear();
        CTipoStratigrafia* prima = f.stratigrafia.at(0);
        // Two walls share the stratigraphy, so that clearing just the first user found would be
        // noticed.
        CTipoMurRec* uno = f.muro(prima);
        CTipoMurRec* due = f.muro(prima);
        DialogStratigrafie d(&f);
        d.initTable();
        d.findChild<QPushButton*>(QStringLiteral("pushButton_Cancella"))->click();
        // One question for the whole deletion, not one per wall.
        QCOMPARE(prompter.conferme.size(), 1);
        if (conferma) {
            // Both walls must let go of the stratigraphy, or they would keep pointing at one that
            // is no longer in the window's list.
            QCOMPARE(uno->stratigrafia(), nullptr);
            QCOMPARE(due->stratigrafia(), nullptr);
            QCOMPARE(f.stratigrafia.size(), 1);
            // The editor shows the one now current, whose layers a rewrite keeps.
            QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_nome"))->text(), QStringLiteral("Seconda"));
            QCOMPARE(nomi(d.stratiCorrenti()), (QStringList{"Seconda 1", "Seconda 2", "Seconda 3"}));
        } else {
            // A refusal leaves everything in place, the walls' reference as well as the list.
            QCOMPARE(uno->stratigrafia(), prima);
            QCOMPARE(f.stratigrafia.size(), 2);
        }
    }
};

TAVEM_TEST(TestStratigrafie)

} // namespace tst_stratigrafie

#include "tst_stratigrafie.moc"
