// The main window's own events and keys, the Undo and Redo entries, the window-size
// actions and the small switches other parts of the program call.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "print/graphicsviewprintpreview.h"
#include "print/printlayoutwindow.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QUndoStack>
#include <QtDebug>

#include <iterator>

namespace {
// Height left to the desktop's task bar when the window is maximised by hand.
constexpr int kRiservaBarraApplicazioni = 34;

// The modifier flags that key events keep, with the words each change logs.
struct Modificatore {
    Qt::KeyboardModifier modificatore;
    Qt::Key tasto;
    bool MainWindow::*flag;
    const char* premuto;
    const char* rilasciato;        // the modifier's own key released
    const char* rilasciatoTenuto;  // another key released while it is held
};

const Modificatore kModificatori[] = {
    {Qt::ControlModifier, Qt::Key_Control, &MainWindow::m_ControlPremuto, "Ctrl è premuto", "Ctrl è rilasciato", "Ctrl è rilasciato"},
    {Qt::MetaModifier, Qt::Key_Meta, &MainWindow::m_CommandPremuto, "Command è premuto", "Command è rilasciato", "Command è rilasciato"},
    {Qt::AltModifier, Qt::Key_Alt, &MainWindow::m_OptionPremuto, "Alt è premuto", "Alt è rilasciato", "Alt è rilasciato"},
    {Qt::ShiftModifier, Qt::Key_Shift, &MainWindow::m_ShiftPremuto, "shift è premuto", "Shift è rilasciato", "shift è rilasciato"},
};
}

// ---- events -------------------------------------------------------------------------------------

bool MainWindow::event(QEvent* event)
{
    // While the print-layout window is open it stays in front of the drawing.
    if (event->type() == QEvent::WindowActivate && printWin && printWin->isVisible()) {
        printWin->raise();
        printWin->setFocus(Qt::OtherFocusReason);
        printWin->getView()->setFocus(Qt::OtherFocusReason);
        printWin->show();
        printWin->activateWindow();
    }
    return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        qCDebug(logApp) << "WindowStateChange";
    else if (event->type() == QEvent::Resize)
        qCDebug(logApp) << "resize";
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    return QObject::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab) {
        // Tab walks the three coordinate fields in a ring.
        static const char* const kAnello[] = {"xassolute", "yassolute", "zassolute"};
        constexpr int kCampi = int(std::size(kAnello));
        QWidget* fuoco = QApplication::focusWidget();
        for (int i = 0; fuoco && i < kCampi; ++i) {
            if (fuoco->objectName() != QLatin1String(kAnello[i]) || !isAncestorOf(fuoco))
                continue;
            if (auto* prossimo = findChild<QWidget*>(QLatin1String(kAnello[(i + 1) % kCampi]))) {
                prossimo->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    } else if (event->key() == Qt::Key_Escape && m_scene) {
        m_scene->setMode(m_scene->previousMode);
    }
    for (const Modificatore& m : kModificatori) {
        if (event->modifiers() & m.modificatore) {
            this->*m.flag = true;
            qCDebug(logApp) << m.premuto;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    for (const Modificatore& m : kModificatori) {
        if (event->key() == m.tasto) {
            this->*m.flag = false;
            qCDebug(logApp) << m.rilasciato;
        }
    }
    // Releasing any key while a modifier is held clears that modifier too.
    for (const Modificatore& m : kModificatori) {
        if (event->modifiers() & m.modificatore) {
            this->*m.flag = false;
            qCDebug(logApp) << m.rilasciatoTenuto;
        }
    }
    QMainWindow::keyReleaseEvent(event);
}

// ---- undo menu ----------------------------------------------------------------------------------

void MainWindow::updateUndoMenu(const QString& text)
{
    ui->actionAnnulla->setText(tr("Annulla ") + text);
}

void MainWindow::updateRedoMenu(const QString& text)
{
    ui->actionRipristina->setText(tr("Ripeti ") + text);
}

// An undo or a redo may take away, give back or deselect what was selected (the undo of a
// grip's drag puts back the wall as it was, unselected): the status bar, the Edit menu and
// the properties page then show the selection there is, not the one before the step. An
// element filling its page only as it becomes selected, the page of one that went with
// the step is filled again here, with the default when nothing is left selected.
void MainWindow::on_actionAnnulla_triggered()
{
    undoStack->undo();
    dopoAnnullaORipeti();
}

void MainWindow::on_actionRipristina_triggered()
{
    undoStack->redo();
    dopoAnnullaORipeti();
}

void MainWindow::dopoAnnullaORipeti()
{
    verificaSelezione(false, false);
    if (m_scene)
        m_list_currentSelection = m_scene->listSelectedItem(true, false);
    refreshPanel();
    usaRenderOneFrame();
}

// ---- window size --------------------------------------------------------------------------------

void MainWindow::on_actionMassimizza_triggered()
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect disponibile = schermo->availableGeometry();
    qCDebug(logApp) << "Rettangolo geometria" << disponibile << schermo->geometry() << schermo->virtualGeometry();
    resize(disponibile.width(), disponibile.height() - disponibile.top() - kRiservaBarraApplicazioni);
    move(0, 0);
}

void MainWindow::on_actionMinimizza_triggered()
{
    showMinimized();
}

void MainWindow::on_actionNormale_triggered()
{
    showNormal();
}

// ---- switches -----------------------------------------------------------------------------------

void MainWindow::setStackedWidget(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
}

void MainWindow::resetToolBar()
{
    ui->actionSeleziona->setChecked(false);
    ui->actionSetOrigineGlobale->setChecked(false);
}

void MainWindow::setDisegna()
{
    if (auto* disegna = findChild<QAbstractButton*>(QStringLiteral("toolButton_Disegna")))
        disegna->setChecked(true);
    modoDisegno = true;
    if (m_scene) {
        m_scene->setModoDisegno(true);
        m_scene->clearSelection();
    }
}

void MainWindow::setSeleziona()
{
    // The arrow's own slot runs when the animated click completes.
    if (auto* freccia = findChild<QAbstractButton*>(QStringLiteral("toolButton_Freccia")))
        freccia->animateClick();
    modoDisegno = false;
    if (m_scene)
        m_scene->setModoDisegno(false);
}

void MainWindow::setSpessore(int index)
{
    if (auto* spessori = findChild<QComboBox*>(QStringLiteral("spessori")))
        spessori->setCurrentIndex(index);
    on_spessori_activated(index);
}

void MainWindow::collegaEventi()
{
    connect(ui->actionAnnulla, &QAction::triggered, this, &MainWindow::on_actionAnnulla_triggered);
    connect(ui->actionRipristina, &QAction::triggered, this, &MainWindow::on_actionRipristina_triggered);
    connect(ui->actionMassimizza, &QAction::triggered, this, &MainWindow::on_actionMassimizza_triggered);
    connect(ui->actionMinimizza, &QAction::triggered, this, &MainWindow::on_actionMinimizza_triggered);
    connect(ui->actionNormale, &QAction::triggered, this, &MainWindow::on_actionNormale_triggered);
}
