// The menus, the main toolbar and the status bar present the form's own actions in a
// fixed order: the window's code reaches the menus by name and fills some of them later.
#include "core/globaliunit.h"
#include "tests/form/formdiprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

namespace tst_formmenus {
namespace {

// The entries of a menu or bar by object name: "-" a separator, a submenu by its menu's name.
QStringList voci(const QWidget* contenitore)
{
    QStringList nomi;
    // actions() keeps the order in which entries were added, which is the order shown, so the
    // resulting list can be compared position by position.
    for (QAction* a : contenitore->actions()) {
        // Separators are recognised first, since their object names say nothing useful. A
        // submenu's entry is an action owned by that menu, so the name is read from the menu.
        if (a->isSeparator())
            nomi << QStringLiteral("-");
        else if (a->menu())
            nomi << a->menu()->objectName();
        else
            nomi << a->objectName();
    }
    return nomi;
}

class TestFormMenus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void menuBar()
    {
        FormDiProva f;
        // QMainWindow::menuBar() creates an empty bar when none is set. Comparing the pointers
        // proves that the window uses the form's bar and not such a substitute.
        QCOMPARE(f.finestra.menuBar(), f.ui.menuBar);
        QCOMPARE(f.ui.menuBar->objectName(), QStringLiteral("menuBar"));
        QCOMPARE(voci(f.ui.menuBar),
                 QStringList({"menuFile", "menuModifica", "menuOpzioni", "menuElabora", "menuVista", "menuPiani",
                              "menuParametri", "menuModelli", "menuAiuto", "menuTest"}));
        // The search goes through all levels, so the 29 menus include the ten of the bar and those
        // nested in them.
        QCOMPARE(f.finestra.findChildren<QMenu*>().size(), 29);
        QVERIFY(f.ui.menuTest->menuAction()->isVisible());
    }

    // Each row gives a menu's name, its parent's name, its title, its entry count and how many of
    // those entries are separators. The count includes the separators: "menuFile" has 14 entries,
    // 4 of them separators, which leaves 10 commands and submenus.
    void menu_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("genitore");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("voci");
        QTest::addColumn<int>("separatori");
        QTest::newRow("file") << "menuFile" << "menuBar" << "Archivio" << 14 << 4;
        QTest::newRow("recent") << "menuApri_recenti" << "menuFile" << "Apri recenti" << 1 << 0;
        QTest::newRow("edit") << "menuModifica" << "menuBar" << "Modifica" << 32 << 7;
        QTest::newRow("options") << "menuOpzioni" << "menuBar" << "Opzioni" << 25 << 4;
        // The form declares this menu without entries, so zero is the expected state of a freshly
        // built form.
        QTest::newRow("drafting angles") << "menuTracciamento" << "menuOpzioni" << "Tracciamento" << 0 << 0;
        QTest::newRow("quantities") << "menuTipo_di_computazione" << "menuOpzioni" << "Tipo di computazione" << 13
                                    << 0;
        QTest::newRow("process") << "menuElabora" << "menuBar" << "Elabora" << 31 << 5;
        QTest::newRow("generate") << "menuGenerazioni_automatiche" << "menuElabora" << "Generazioni automatiche"
                                  << 21 << 5;
        // A third level: this menu sits in menuGenerazioni_automatiche, which itself sits in
        // menuElabora. The parent check in menu() therefore has to look below the bar.
        QTest::newRow("nested") << "menuRitaglia" << "menuGenerazioni_automatiche" << "Ritaglia" << 2 << 0;
        QTest::newRow("compact") << "menuCompatta_Congiungi" << "menuElabora" << "Compatta-Congiungi" << 5 << 1;
        QTest::newRow("view") << "menuVista" << "menuBar" << "Vista" << 25 << 6;
        QTest::newRow("floors") << "menuPiani" << "menuBar" << "Piani" << 10 << 2;
        QTest::newRow("import") << "menuImporta" << "menuPiani" << "Importa" << 8 << 0;
        QTest::newRow("parameters") << "menuParametri" << "menuBar" << "Parametri" << 32 << 3;
        // Title and object name differ here, so changing the visible title must not be taken as a
        // reason to change the name used for lookups.
        QTest::newRow("model") << "menuModelli" << "menuBar" << "Modella" << 13 << 0;
        QTest::newRow("help") << "menuAiuto" << "menuBar" << "Aiuto" << 5 << 0;
        QTest::newRow("test") << "menuTest" << "menuBar" << "Test" << 25 << 1;
    }
    void menu()
    {
        QFETCH(QString, nome);
        QFETCH(QString, genitore);
        QFETCH(QString, titolo);
        // This local hides the function of the same name, which is why the calls below are
        // qualified with tst_formmenus.
        QFETCH(int, voci);
        QFETCH(int, separatori);
        FormDiProva f;
        auto* m = f.finestra.findChild<QMenu*>(nome);
        QVERIFY(m);
        // The parent checked here is the QObject parent, which is separate from where the menu is
        // shown; the last check of this function covers the latter.
        QCOMPARE(m->parent()->objectName(), genitore);
        QCOMPARE(m->title(), titolo);
        const QStringList nomi = tst_formmenus::voci(m);
        QCOMPARE(nomi.size(), voci);
        QCOMPARE(nomi.count(QStringLiteral("-")), separatori);
        // A submenu stands as an entry of its parent.
        if (genitore != QLatin1String("menuBar"))
            QVERIFY(tst_formmenus::voci(f.finestra.findChild<QMenu*>(genitore)).contains(nome));
    }

    // menu() checks how many entries there are; this test checks which ones and where, for three
    // menus in full and for the last entry of a fourth.
    void entriesInOrder()
    {
        FormDiProva f;
        // The closing separator belongs to the expected list, so removing it from the form fails
        // here as well as in the counts of menu_data().
        QCOMPARE(voci(f.ui.menuFile),
                 QStringList({"actionNuovo_Disegno", "actionApri", "menuApri_recenti", "actionSalva_Disegno",
                              "actionSalva_col_nome", "actionSalva_versione_25", "actionImporta_vecchia_versione", "-",
                              "menuEsporta", "-", "actionInformazioni", "-", "actionStampa", "-"}));
        // Names are compared letter by letter and must be spelled as in the form.
        // actionsuperficie_superiore and actionSuperficie_superiore are two separate entries of
        // this menu.
        QCOMPARE(voci(f.ui.menuTipo_di_computazione),
                 QStringList({"actionIngora", "actionNumero", "actionLughezza", "actionPerimetro",
                              "actionUna_superficie", "actionSuperficie_impronta", "actionsuperficie_superiore",
                              "actionSuperficie_inferiore", "actionSuperficie_superiore", "actionSuperficie_fianchi",
                              "actionSuperficie_totale", "actionVolume", "actionContenuto"}));
        QCOMPARE(voci(f.ui.menuGenerazioni_automatiche),
                 QStringList({"menuRitaglia", "-", "actionGenera_muri_su_selezione", "actionAdegua_muri_sopra_falda",
                              "actionAdegua_muri_sotto_falda", "-", "actionCongiungi_e_taglia",
                              "actionCongiungi_e_elimina", "actionRaccorda_con_arco_automatico",
                              "actionRaccorda_con_arco_e_raggio", "actionRaccorda_con_parabola",
                              "actionRaccordo_segmento_arco", "actionAdegua_segmenti_su_allineamento", "-",
                              "actionGenera_punto_aggancio_su_baricentro", "-",
                              "actionConverti_Attributi_aperture_in_testi", "actionConverti_quote_in_testo", "-",
                              "actionApplica_Oggetto", "actionIsoipse"}));
        // Only the end is fixed here; the menu's 31 entries and 5 separators are counted in
        // menu_data().
        QCOMPARE(voci(f.ui.menuElabora).constLast(), QStringLiteral("-"));
    }

    void mainToolBar()
    {
        FormDiProva f;
        const QStringList nomi = voci(f.ui.mainToolBar);
        // The 45 entries include the 6 separators, which leaves 39 actions or submenus.
        QCOMPARE(nomi.size(), 45);
        QCOMPARE(nomi.count(QStringLiteral("-")), 6);
        QCOMPARE(nomi.mid(0, 5), QStringList({"actionNuovo_Disegno", "actionApri", "actionSalva_Disegno",
                                              "actionStampa", "-"}));
        // The slices are taken by position: this one covers 15 to 23. An entry inserted at
        // position 10 shifts it and fails the test, although the entries in between are not
        // listed.
        QCOMPARE(nomi.mid(15, 9), QStringList({"actionScala_Naturale", "actionZoom_su_selezione", "actionSeleziona",
                                               "actionFitAll", "actionZoomPiu", "actionZoomMeno",
                                               "actionTraslazione_Disegno", "actionlasso", "-"}));
        // Without a length, mid() runs to the end: positions 42, 43 and 44 of the 45.
        QCOMPARE(nomi.mid(42), QStringList({"actionRoofTiles", "actionGenera_computoi", "-"}));
        QCOMPARE(f.ui.mainToolBar->parent(), &f.finestra);
        QCOMPARE(f.finestra.toolBarArea(f.ui.mainToolBar), Qt::TopToolBarArea);
        // With icons alone on the buttons, the tooltip is what tells the user the name of a
        // command.
        QCOMPARE(f.ui.mainToolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(f.ui.mainToolBar->cursor().shape(), Qt::PointingHandCursor);
    }

    // One command shown in several places is one action: one check mark everywhere.
    void sharedEntries_data()
    {
        QTest::addColumn<QString>("azione");
        // The places listed are the ones required; an action may appear in others without failing
        // its row.
        QTest::addColumn<QStringList>("posti");
        QTest::newRow("active floor only") << "actionSolo_piano_attivo"
                                           << QStringList({"menuVista", "menuPiani", "mainToolBar"});
        QTest::newRow("change material") << "action_cambiamateriale" << QStringList({"menuOpzioni", "menuTest"});
        QTest::newRow("surface from cloud") << "actionSuperficie_da_Cloud" << QStringList({"menuModelli", "menuTest"});
    }
    void sharedEntries()
    {
        QFETCH(QString, azione);
        QFETCH(QStringList, posti);
        FormDiProva f;
        auto* a = f.finestra.findChild<QAction*>(azione);
        QStringList dove;
        // associatedObjects() gives the objects this very action was added to. A second action
        // made for one of the places would leave that place out of the list, and the check below
        // would name it.
        for (QObject* o : a->associatedObjects())
            dove << o->objectName();
        for (const QString& p : posti)
            QVERIFY2(dove.contains(p), qPrintable(p));
    }

    void statusBarIsEmpty()
    {
        FormDiProva f;
        // As with the menu bar, statusBar() creates a bar on demand, so the pointers are compared.
        QCOMPARE(f.finestra.statusBar(), f.ui.statusBar);
        QCOMPARE(f.ui.statusBar->objectName(), QStringLiteral("statusBar"));
        // QStatusBar makes a size grip of its own, the one child accepted here. Any other widget
        // fails the test and is reported by its class name.
        for (QWidget* w : f.ui.statusBar->findChildren<QWidget*>())
            QVERIFY2(qobject_cast<QSizeGrip*>(w), w->metaObject()->className());
    }
};

TAVEM_TEST(TestFormMenus)

} // namespace
} // namespace tst_formmenus

#include "tst_formmenus.moc"
