// The frame of the main window's form: the window's own properties, the central area and
// the docks the other regions plug into, the binding of the window's slots by object name,
// the focus chain and start pages set by name, and the quit shortcut.
#include "app/mainwindow.h"
#include "app/pannelloscorrevole.h"
#include "core/globaliunit.h"
#include "scene/graphicsview.h"
#include "tests/form/collegamentiprova.h"
#include "tests/form/formdiprova.h"
#include "tests/testrunner.h"
#include "view3d/dockwidget3dwin.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QHash>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

namespace tst_form {
namespace {

// Collects the warnings given while it lives, in place of printing them.
class AvvisiRaccolti
{
public:
    AvvisiRaccolti() : m_precedente(qInstallMessageHandler(&raccogli)) { s_avvisi.clear(); }
    ~AvvisiRaccolti() { qInstallMessageHandler(m_precedente); }
    AvvisiRaccolti(const AvvisiRaccolti&) = delete;
    AvvisiRaccolti& operator=(const AvvisiRaccolti&) = delete;
    static QStringList avvisi() { return s_avvisi; }

private:
    static void raccogli(QtMsgType tipo, const QMessageLogContext&, const QString& testo)
    {
        if (tipo == QtWarningMsg)
            s_avvisi << testo;
    }
    static inline QStringList s_avvisi;
    QtMessageHandler m_precedente;
};

// A main window with the 3D command the dock reports its closing to.
class FinestraCon3D : public QMainWindow
{
    Q_OBJECT
public:
    QList<bool> chiamate;
public Q_SLOTS:
    void on_actionVista_tridimensionale_triggered(bool attiva) { chiamate << attiva; }
};

class TestFormFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowProperties()
    {
        FormDiProva f;
        QMainWindow& w = f.finestra;
        QCOMPARE(w.objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(w.windowTitle(), QString());
        QCOMPARE(w.size(), QSize(3042, 1117));
        QCOMPARE(w.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(w.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(w.sizePolicy().verticalStretch(), 2);
        QCOMPARE(w.minimumSize(), QSize(0, 50));
        QCOMPARE(w.focusPolicy(), Qt::ClickFocus);
        QVERIFY(!w.autoFillBackground());
        QCOMPARE(w.toolButtonStyle(), Qt::ToolButtonTextOnly);
        QCOMPARE(w.dockOptions(), QMainWindow::AllowTabbedDocks);

        QMainWindow battezzata;
        battezzata.setObjectName(QStringLiteral("Battezzata"));
        Ui::MainWindow ui;
        ui.setupUi(&battezzata);
        QCOMPARE(battezzata.objectName(), QStringLiteral("Battezzata"));
    }

    void centralArea()
    {
        FormDiProva f;
        const Ui::MainWindow& ui = f.ui;
        QCOMPARE(f.finestra.centralWidget(), ui.centralWidget);
        QCOMPARE(ui.verticalLayout_centralWidget->spacing(), 6);
        QCOMPARE(ui.verticalLayout_centralWidget->contentsMargins(), QMargins(11, 11, 11, 11));
        QCOMPARE(ui.verticalLayout_centralWidget->count(), 1);
        QCOMPARE(ui.verticalLayout_centralWidget->itemAt(0)->widget(), ui.splitter_2);
        QCOMPARE(ui.splitter_2->orientation(), Qt::Vertical);
        QCOMPARE(ui.splitter_2->count(), 2);
        QCOMPARE(ui.splitter_2->widget(0), ui.splitter);
        QCOMPARE(ui.splitter_2->widget(1), ui.inspector);
        QCOMPARE(ui.splitter->orientation(), Qt::Horizontal);
        QCOMPARE(ui.splitter->count(), 2);
        QCOMPARE(ui.splitter->widget(0), static_cast<QWidget*>(ui.graphicsViewPrincipale));
        QCOMPARE(ui.splitter->widget(1), ui.parametri);
        QVERIFY(qobject_cast<GraphicsView*>(f.finestra.findChild<QWidget*>(QStringLiteral("graphicsViewPrincipale"))));
        QCOMPARE(ui.horizontalLayout_parametri->contentsMargins(), QMargins());
        // The stack sits in a frame that scrolls it when the window is too short.
        QCOMPARE(ui.horizontalLayout_parametri->itemAt(0)->widget(), static_cast<QWidget*>(ui.scrollArea_parametri));
        QCOMPARE(ui.scrollArea_parametri->widget(), ui.stackedWidget);
    }

    void docks_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("contenuto");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("areeAmmesse");
        QTest::addColumn<QSize>("minima");
        QTest::addColumn<QSize>("massima");
        QTest::newRow("kind palette") << "dockWidget" << "dockWidgetContents" << "1" << int(Qt::LeftDockWidgetArea)
                                      << int(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea) << QSize(79, 710)
                                      << QSize(79, 20000);
        QTest::newRow("3D") << "dockWidget_Window3D" << "dockWidgetVector3d" << "3D" << int(Qt::RightDockWidgetArea)
                            << int(Qt::AllDockWidgetAreas) << QSize(434, 523)
                            << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    void docks()
    {
        QFETCH(QString, nome);
        QFETCH(QString, contenuto);
        QFETCH(QString, titolo);
        QFETCH(int, area);
        QFETCH(int, areeAmmesse);
        QFETCH(QSize, minima);
        QFETCH(QSize, massima);
        FormDiProva f;
        auto* dock = f.finestra.findChild<QDockWidget*>(nome);
        QVERIFY(dock);
        QCOMPARE(dock->parent(), &f.finestra);
        QCOMPARE(dock->widget()->objectName(), contenuto);
        QCOMPARE(dock->windowTitle(), titolo);
        QCOMPARE(int(f.finestra.dockWidgetArea(dock)), area);
        QCOMPARE(int(dock->allowedAreas()), areeAmmesse);
        QCOMPARE(dock->minimumSize(), minima);
        QCOMPARE(dock->maximumSize(), massima);
        QCOMPARE(dock->features(), QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                                       | QDockWidget::DockWidgetFloatable);
        QVERIFY(!dock->isFloating());
        QVERIFY(qobject_cast<DockWidget3DWin*>(f.ui.dockWidget_Window3D));
    }

    // Other code finds widgets by name and the slot binding depends on it.
    void objectNamesAreDistinct()
    {
        MainWindow finestra;
        QVERIFY(finestra.ui);
        QHash<QString, QString> visti;
        for (QObject* o : finestra.findChildren<QObject*>()) {
            const QString nome = o->objectName();
            // Qt names the inner parts of its own widgets (scroll bars, dock buttons);
            // the window's other objects (default elements) are not the form's.
            if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")) || qobject_cast<QTabBar*>(o->parent())
                || !(o->isWidgetType() || qobject_cast<QAction*>(o) || qobject_cast<QLayout*>(o)))
                continue;
            // Dialogs the window keeps (Qt's page setup among them) name their own parts.
            bool inDialogo = false;
            for (QObject* p = o->parent(); p && !inDialogo; p = p->parent())
                inDialogo = qobject_cast<QDialog*>(p) != nullptr;
            if (inDialogo)
                continue;
            QVERIFY2(!visti.contains(nome), qPrintable(nome + QLatin1Char(' ') + o->metaObject()->className() + QLatin1Char(' ')
                                                      + visti.value(nome)));
            visti.insert(nome, QString::fromLatin1(o->metaObject()->className()));
        }
        QVERIFY(visti.size() > 257 + 29);
    }

    // Every handler the window's headers declare, named after a control and its signal, is
    // connected to that signal exactly once: a handler left unbound, a misspelt name or a
    // connect made twice is a fault. Only the compaction handler has no control yet.
    void handlersBindOnceToTheirControls()
    {
        const QSet<QByteArray> senzaControllo = {"on_toolButton_compatta_segmenti_clicked"};
        const QHash<QByteArray, int> gestori = tavemtest::gestoriDichiarati();
        QVERIFY(gestori.size() > 500);
        MainWindow finestra;
        QStringList errati;
        for (auto it = gestori.cbegin(); it != gestori.cend(); ++it) {
            const int collegamenti = tavemtest::collegamentiDelGestore(&finestra, it.key(), it.value());
            if (collegamenti != (senzaControllo.contains(it.key()) ? -1 : 1))
                errati << QStringLiteral("%1: %2").arg(QString::fromLatin1(it.key())).arg(collegamenti);
        }
        errati.sort();
        QVERIFY2(errati.isEmpty(), qPrintable(errati.join(QLatin1String(", "))));
    }

    void quitShortcutClosesTheWindow()
    {
        FormDiProva f;
        f.finestra.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.finestra));
        QTest::keyClick(&f.finestra, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!f.finestra.isVisible());
    }

    // The focus chain and the start pages name their widgets: those that exist are
    // ordered and set. Every start page is built: none is skipped.
    void focusChainAndStartPagesByName()
    {
        QMainWindow finestra;
        Ui::MainWindow ui;
        {
            AvvisiRaccolti raccolti;
            ui.setupUi(&finestra);
            QCOMPARE(AvvisiRaccolti::avvisi().filter(QStringLiteral("cannot show entry")), QStringList());
        }
        QCOMPARE(ui.tabWidget_2->currentIndex(), 0);
        QCOMPARE(ui.stackedWidget_Funzioni->currentIndex(), 1);
        QCOMPARE(ui.comboBox_copyVrToPlane->currentIndex(), 0);
        QCOMPARE(ui.comboBoxWeight->currentIndex(), 3);
        QCOMPARE(ui.stretchcomboBox->currentIndex(), 4);

        // The stairs page on show, so that its first field can take the focus.
        ui.stackedWidget->setCurrentIndex(kScalaPanel);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        ui.angoloFinale->setFocus();
        QTest::keyClick(ui.angoloFinale, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.graphicsViewPrincipale));
        QTest::keyClick(ui.graphicsViewPrincipale, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.lineEdit_quotainiziale));
    }

    void closing3DDockHidesTheViewThroughTheWindow()
    {
        FinestraCon3D finestra;
        Ui::MainWindow ui;
        ui.setupUi(&finestra);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        ui.dockWidget_Window3D->setFloating(true);
        QVERIFY(!ui.dockWidget_Window3D->close());
        QCOMPARE(finestra.chiamate, QList<bool>{false});
        QVERIFY(!ui.dockWidget_Window3D->isFloating());

        // A window without the command: the dock says so and stays.
        FormDiProva f;
        AvvisiRaccolti raccolti;
        f.finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.finestra));
        QVERIFY(!f.ui.dockWidget_Window3D->close());
        QVERIFY(f.ui.dockWidget_Window3D->isVisible());
        QCOMPARE(AvvisiRaccolti::avvisi().filter(QStringLiteral("on_actionVista_tridimensionale_triggered")).size(), 1);
    }
};

TAVEM_TEST(TestFormFrame)

} // namespace
} // namespace tst_form

#include "tst_form.moc"
