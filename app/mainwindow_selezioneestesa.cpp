// The extended selection: with one element selected, what lies inside it or crosses it;
// with nothing selected, a freehand outline after which the scene selects by it.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "scene/scene.h"

#include <QAction>
#include <QGraphicsItem>
#include <QIcon>
#include <QScopedValueRollback>

namespace {

// The lasso's modes as the window keeps them: the first value, the one a new window
// starts with, selects what the outline crosses; the second what lies inside it.
constexpr ModoSelezioneAVanzata kLassoIntersecati = ModoSelezioneAVanzata(1);
constexpr ModoSelezioneAVanzata kLassoInclusi = ModoSelezioneAVanzata(2);

// The items `trovati` that are main elements, `contenitore` left out, selected in its
// place; with Ctrl (or Command) held they are made selectable first.
void selezionaAlPostoDi(MainWindow& win, QGraphicsItem* contenitore, const QList<QGraphicsItem*>& trovati)
{
    QList<QGraphicsItem*> tenuti;
    for (QGraphicsItem* item : trovati) {
        if (item != contenitore && Scene::isElementoPrincipale(item))
            tenuti.append(item);
    }
    const bool forza = win.controlPremuto() || win.commandPremuto();
    for (QGraphicsItem* item : std::as_const(tenuti)) {
        if (forza)
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    contenitore->setSelected(false);
}

} // namespace

void MainWindow::on_actionInclusi_triggered()
{
    modoSelezione = kLassoInclusi;
    ui->actionlasso->setIcon(QIcon(QStringLiteral(":/icone/lassoincluso.png")));
}

void MainWindow::on_actionIntersecati_triggered()
{
    modoSelezione = kLassoIntersecati;
    ui->actionlasso->setIcon(QIcon(QStringLiteral(":/icone/lassointersecato.png")));
}

void MainWindow::on_actionlasso_triggered()
{
    if (modoSelezione == kLassoIntersecati)
        on_actionSeleziona_intersecati_triggered();
    else
        on_actionSeleziona_inclusi_triggered();
}

bool MainWindow::avviaSelezioneEstesa(bool inclusi)
{
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    if (selezionati.size() > 1) {
        utility::alertMessage(tr("Devi selezionare un solo elemento grafico"));
        return false;
    }
    if (!selezionati.isEmpty())
        return true;
    // Nothing selected: the user draws the outline freehand; the scene selects by it
    // when it is closed.
    m_selezioneInclusi = inclusi;
    m_selezioneIntersecati = !inclusi;
    modoDisegno = true;
    m_scene->setModoDisegno(true);
    mdoOperativoCorrente = modoOperativoPoligoni;
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->setMode(kDrawPolygon);
    modoOperativoPoligoni = modoManoLibera;
    m_scene->impostaCursore(m_scene->cursoreModo(m_scene->sceneMode));
    return false;
}

void MainWindow::on_actionSeleziona_inclusi_triggered()
{
    if (!m_scene || !avviaSelezioneEstesa(true))
        return;
    QGraphicsItem* contenitore = m_scene->selectedItems().constFirst();
    const bool primaSenzaClick = selezioneSenzaClick;
    {
        QScopedValueRollback<bool> senzaClick(selezioneSenzaClick, true);
        m_scene->setFaseInserimento(true);
        selezionaAlPostoDi(*this, contenitore, m_scene->myCollideItems(contenitore));
    }
    m_scene->setFaseInserimento(primaSenzaClick);
}

void MainWindow::on_actionSeleziona_intersecati_triggered()
{
    if (!m_scene || !avviaSelezioneEstesa(false))
        return;
    QGraphicsItem* contenitore = m_scene->selectedItems().constFirst();
    QScopedValueRollback<bool> senzaClick(selezioneSenzaClick, true);
    selezionaAlPostoDi(*this, contenitore, contenitore->collidingItems(Qt::IntersectsItemShape));
}

void MainWindow::on_actionAbilita_tutti_gli_elementi_triggered()
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> items = m_scene->items(Qt::DescendingOrder);
    for (QGraphicsItem* item : items) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setAcceptedMouseButtons(Qt::AllButtons);
    }
}

void MainWindow::collegaSelezioneEstesa()
{
    connect(ui->actionInclusi, &QAction::triggered, this, &MainWindow::on_actionInclusi_triggered);
    connect(ui->actionIntersecati, &QAction::triggered, this, &MainWindow::on_actionIntersecati_triggered);
    connect(ui->actionlasso, &QAction::triggered, this, &MainWindow::on_actionlasso_triggered);
    connect(ui->actionSeleziona_inclusi, &QAction::triggered, this, &MainWindow::on_actionSeleziona_inclusi_triggered);
    connect(ui->actionSeleziona_intersecati, &QAction::triggered, this,
            &MainWindow::on_actionSeleziona_intersecati_triggered);
    connect(ui->actionAbilita_tutti_gli_elementi, &QAction::triggered, this,
            &MainWindow::on_actionAbilita_tutti_gli_elementi_triggered);
}
