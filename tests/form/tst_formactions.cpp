// The window's commands: every action the menus, the toolbar and the plan's context menu
// show, with the text, shortcut, icon and check state other code and the user rely on.
#include "core/globaliunit.h"
#include "tests/form/formdiprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QSet>
#include <QTest>

namespace tst_formactions {
namespace {

// Gives the actions the window itself owns. counts(), everyIconDraws() and
// shortcutsAreDistinctAndFree() all walk this list, so their totals change together when the form
// gains or loses an action.
QList<QAction*> azioniDelForm(const QMainWindow& finestra)
{
    // The null name filters nothing, so an unnamed action is returned too and counts() can catch
    // it. A menu's own action and its separators are children of the menu, and the direct-children
    // option leaves them out.
    return finestra.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
}

// A pictogram that drew nothing is as bad as a missing one.
bool haPixel(const QIcon& icona, QIcon::State stato)
{
    // pixmap() falls back to the other state's image when the asked state has none, so this tests
    // what a user would see, not which images were registered.
    const QImage immagine = icona.pixmap(QSize(24, 24), QIcon::Normal, stato).toImage();
    if (immagine.isNull())
        return false;
    // One pixel that is not fully transparent is enough, and the scan stops there.
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (qAlpha(immagine.pixel(x, y)) > 0)
                return true;
    return false;
}

// Each test function, and each row of action(), builds its own FormDiProva, so the check states
// seen are those the form starts with and not what an earlier test left.
class TestFormActions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Pins the totals of the form. Adding an action means raising the counts here and, if it is
    // checkable, starts checked, has an icon or has a shortcut, the matching figures in this
    // class.
    void counts()
    {
        FormDiProva f;
        const QList<QAction*> azioni = azioniDelForm(f.finestra);
        int selezionabili = 0;
        QStringList selezionate;
        QSet<QString> nomi;
        for (QAction* a : azioni) {
            // The names go into a set, so two actions sharing a name would leave it smaller than
            // the list: one duplicate gives 256 against 257.
            nomi.insert(a->objectName());
            selezionabili += a->isCheckable();
            if (a->isChecked())
                selezionate << a->objectName();
            // Qt disables what it hides; the form disables nothing else.
            QVERIFY2(a->isEnabled() || !a->isVisible(), qPrintable(a->objectName()));
        }
        QCOMPARE(azioni.size(), 257);
        QCOMPARE(nomi.size(), 257);
        // A single unnamed action would still be a distinct entry of the set and pass the size
        // check, so it is looked for separately.
        QVERIFY(!nomi.contains(QString()));
        QCOMPARE(selezionabili, 23);
        // Sorting makes the comparison independent of creation order. QString compares by
        // character code, with capitals before small letters, which is why actionmostraAssi comes
        // last in the expected list.
        selezionate.sort();
        QCOMPARE(selezionate, QStringList({"actionAggancia", "actionAggancio_alla_griglia", "actionAperto",
                                           "actionCentro_e_raggio", "actionVista_tridimensionale",
                                           "actionmostraAssi"}));
    }

    void action_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QKeySequence>("scorciatoia");
        QTest::addColumn<QString>("suggerimento");
        QTest::addColumn<bool>("icona");
        QTest::addColumn<bool>("selezionabile");
        QTest::addColumn<bool>("selezionata");
        // The three flags closing a row are icon, checkable and checked, in that order. All are
        // bool, so a swapped pair compiles without complaint.
        QTest::newRow("new") << "actionNuovo_Disegno" << "Nuovo Disegno" << QKeySequence(Qt::CTRL | Qt::Key_N)
                             << "" << true << false << false;
        QTest::newRow("redo") << "actionRipristina" << "Ripristina"
                              << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "" << false << false << false;
        QTest::newRow("icon only") << "actionSeleziona" << "" << QKeySequence() << "Zoom Finestra" << true << true
                                   << false;
        QTest::newRow("delete") << "actionCancella" << "Cancella" << QKeySequence(Qt::Key_Backspace) << ""
                                << true << false << false;
        QTest::newRow("single key") << "actionSolo_piano_attivo" << "Solo piano attivo" << QKeySequence(Qt::Key_K)
                                    << "Visibile solo il piano attivo" << true << true << false;
        QTest::newRow("zoom out") << "actionZoomMeno" << "ZoomMeno" << QKeySequence(Qt::Key_Minus) << "" << true
                                  << false << false;
        QTest::newRow("next floor") << "actionPiano_successivo" << "Piano successivo"
                                    << QKeySequence(Qt::CTRL | Qt::Key_Plus) << "" << false << false << false;
        QTest::newRow("join and trim") << "actionCongiungi_e_taglia" << "Congiungi e taglia"
                                       << QKeySequence(Qt::ALT | Qt::Key_Backslash) << "" << true << false << false;
        QTest::newRow("join and delete") << "actionCongiungi_e_elimina" << "Congiungi e elimina"
                                         << QKeySequence(Qt::CTRL | Qt::Key_Backslash) << "" << true << false
                                         << false;
        // The one row here that starts checked; the same name is in the list counts() expects.
        QTest::newRow("3D view") << "actionVista_tridimensionale" << "Vista tridimensionale" << QKeySequence() << ""
                                 << false << true << true;
        QTest::newRow("walls") << "actionMuri" << "Muri" << QKeySequence() << "" << true << false << false;
        QTest::newRow("top face") << "actionsuperficie_superiore" << "Superficie superiore" << QKeySequence() << ""
                                  << false << false << false;
        // This name differs from the one in the row above by a single capital, and the texts
        // differ as well. Object names are matched case-sensitively, so the two rows must find two
        // different actions.
        QTest::newRow("two faces") << "actionSuperficie_superiore" << "Due superfici" << QKeySequence() << ""
                                   << false << false << false;
        QTest::newRow("quit") << "actionEsci" << "Esci" << QKeySequence(Qt::CTRL | Qt::Key_Q) << "" << false
                              << false << false;
        // The expected text holds a letter outside ASCII, so this row also fails if the text is
        // decoded with the wrong encoding.
        QTest::newRow("text with accent") << "actionLuminosit_Contrasto" << "Luminosità - Contrasto"
                                          << QKeySequence() << "" << false << false << false;
    }
    // Looks the action up by name at any depth, then requires the window as its parent, which
    // places it among the actions azioniDelForm() returns.
    void action()
    {
        QFETCH(QString, nome);
        QFETCH(QString, testo);
        QFETCH(QKeySequence, scorciatoia);
        QFETCH(QString, suggerimento);
        QFETCH(bool, icona);
        QFETCH(bool, selezionabile);
        QFETCH(bool, selezionata);
        FormDiProva f;
        auto* a = f.finestra.findChild<QAction*>(nome);
        QVERIFY(a);
        QCOMPARE(a->parent(), &f.finestra);
        QCOMPARE(a->text(), testo);
        QCOMPARE(a->shortcut(), scorciatoia);
        // shortcut() gives just the first key, so an extra alternative key would pass the line
        // above. The "new" row expects one entry, the "walls" row none.
        QCOMPARE(a->shortcuts().size(), scorciatoia.isEmpty() ? 0 : 1);
        // Without a tooltip of its own Qt shows the text.
        if (!suggerimento.isEmpty())
            QCOMPARE(a->toolTip(), suggerimento);
        QCOMPARE(!a->icon().isNull(), icona);
        QCOMPARE(a->isCheckable(), selezionabile);
        QCOMPARE(a->isChecked(), selezionata);
    }

    void everyIconDraws()
    {
        FormDiProva f;
        int conIcona = 0;
        for (QAction* a : azioniDelForm(f.finestra)) {
            if (a->icon().isNull())
                continue;
            ++conIcona;
            // The on-state images show for both states.
            QVERIFY2(haPixel(a->icon(), QIcon::Off), qPrintable(a->objectName()));
            QVERIFY2(haPixel(a->icon(), QIcon::On), qPrintable(a->objectName()));
        }
        // Actions without an icon are skipped above, so without this total the test would pass
        // even if no action had one.
        QCOMPARE(conIcona, 82);
    }

    // availableSizes() lists just the images registered for the given state, without the fallback
    // pixmap() applies. That is how an icon with an on-state image alone is told from an ordinary
    // one.
    void iconForTheOnState()
    {
        FormDiProva f;
        for (const char* nome : {"actionCancella", "actionIn_cima", "actionSopra", "actionSotto", "actionIn_fondo"}) {
            const QIcon icona = f.finestra.findChild<QAction*>(QLatin1String(nome))->icon();
            QVERIFY2(!icona.availableSizes(QIcon::Normal, QIcon::On).isEmpty(), nome);
            QVERIFY2(icona.availableSizes(QIcon::Normal, QIcon::Off).isEmpty(), nome);
        }
        // The opposite case: an icon with no on-state image, which shows that the check above can
        // tell the two apart.
        const QIcon nuovo = f.ui.actionNuovo_Disegno->icon();
        QVERIFY(nuovo.availableSizes(QIcon::Normal, QIcon::On).isEmpty());
    }

    void shortcutsAreDistinctAndFree()
    {
        FormDiProva f;
        // Keys the desktop or Qt's focus handling take before any action sees them.
        const QList<QKeySequence> riservate = {QKeySequence(Qt::ALT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                               QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::Key_Tab)};
        // Maps each key to the action holding it, so a clash can be reported with both names.
        QHash<QKeySequence, QString> usate;
        for (QAction* a : azioniDelForm(f.finestra)) {
            for (const QKeySequence& s : a->shortcuts()) {
                // Qt treats a key shared by two enabled actions of one window as ambiguous and
                // triggers neither, so a duplicate would silence both commands.
                QVERIFY2(!usate.contains(s), qPrintable(s.toString() + QLatin1Char(' ') + a->objectName() + QLatin1Char(' ')
                                                        + usate.value(s)));
                QVERIFY2(!riservate.contains(s), qPrintable(a->objectName()));
                usate.insert(s, a->objectName());
            }
        }
        // A repeated key has already ended the test, so the size of the hash is the number of
        // shortcuts in the form, alternatives included.
        QCOMPARE(usate.size(), 40);
    }

    void specialProperties()
    {
        FormDiProva f;
        // A hidden action is also disabled, which is the exception the loop in counts() allows
        // for.
        QVERIFY(!f.ui.action0->isVisible());
        // On macOS Qt may move an action to the application menu because of its text. NoRole
        // prevents that; the next line shows the default role an ordinary action keeps.
        QCOMPARE(f.ui.actionlasso->menuRole(), QAction::NoRole);
        QCOMPARE(f.ui.actionApri->menuRole(), QAction::TextHeuristicRole);
        // Mutually exclusive pairs are kept so by the window's slots, not by a group.
        QVERIFY(!f.ui.actionCentro_e_raggio->actionGroup());
        QVERIFY(!f.ui.actionAperto->actionGroup());
    }
};

TAVEM_TEST(TestFormActions)

} // namespace
} // namespace tst_formactions

#include "tst_formactions.moc"
