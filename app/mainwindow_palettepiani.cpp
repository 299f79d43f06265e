// The floor switcher of the palette: stepping the active floor up and down (or, with
// Ctrl held over selected texts, their size), and the menu of every floor.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "app/tipolayout.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/tastiera.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QAction>
#include <QFont>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <algorithm>

namespace {

// The size step of Ctrl with the floor buttons, and the smallest size it leaves.
constexpr qreal kPassoPuntiTesto = 1.0;
constexpr qreal kPuntiMinimiTesto = 1.0;

bool suUnFoglio(const QVector<TipoLayout*>& fogli, const CTipoLucRec* piano)
{
    for (const TipoLayout* foglio : fogli) {
        if (!foglio || foglio->deleted)
            continue;
        for (const TipoLayoutPiano* posto : foglio->layoutPiano) {
            if (!posto || !posto->piano)
                continue;
            qCDebug(logApp).noquote() << "Piano" << piano->getNomeLuc() << "su foglio:" << posto->piano->getNomeLuc();
            if (posto->piano == piano)
                return true;
        }
    }
    return false;
}

} // namespace

bool MainWindow::cambiaDimensioneTestiSelezionati(qreal passo)
{
    if (!(tastiera::modificatori() & Qt::ControlModifier) || m_statoSelezione == kNessuna || !m_scene)
        return false;
    const QList<CTipiElementi*> selezionati = m_scene->listSelectedItem(true);
    bool cambiati = false;
    for (CTipiElementi* elemento : selezionati) {
        auto* testo = dynamic_cast<CTipoTxtRec*>(elemento);
        if (!testo)
            continue;
        QFont font = testo->font();
        // A size given in pixels has no points to step: the text keeps it.
        if (font.pointSizeF() <= 0)
            continue;
        font.setPointSizeF(std::max(kPuntiMinimiTesto, font.pointSizeF() + passo));
        cambiati = m_scene->changeFontItem(testo, font) || cambiati;
    }
    if (!cambiati)
        return false;
    if (selezionati.size() == 1)
        CTipoTxtRec::fillUserFields(this);
    // The size is not on the undo stack: the document counts as changed instead.
    setWindowModified(true);
    return true;
}

void MainWindow::passaAlPiano(int passo)
{
    const int piani = int(mainHdl.size());
    if (piani == 0)
        return;
    // Around at both ends.
    pnAtt = ((pnAtt + passo) % piani + piani) % piani;
    aggiornaPiani(false);
}

void MainWindow::on_toolButton_piano_up_clicked()
{
    if (!cambiaDimensioneTestiSelezionati(kPassoPuntiTesto))
        passaAlPiano(1);
}

void MainWindow::on_toolButton_piano_down_clicked()
{
    if (!cambiaDimensioneTestiSelezionati(-kPassoPuntiTesto))
        passaAlPiano(-1);
}

void MainWindow::on_actionPiano_successivo_triggered()
{
    ui->toolButton_piano_up->animateClick();
}

void MainWindow::on_actionPiano_precedente_triggered()
{
    ui->toolButton_piano_down->animateClick();
}

void MainWindow::on_toolButton_pnAtt_clicked()
{
    // The button's tooltip names the floor; the command is the floors dialog of the menu.
    on_actionPiani_triggered();
}

QMenu* MainWindow::menuPiani()
{
    auto* menu = new QMenu(ui->toolButton_pnAtt);
    for (int i = 0; i < mainHdl.size(); ++i) {
        CTipoLucRec* piano = mainHdl.at(i);
        QAction* voce = menu->addAction(QStringLiteral("%1-%2").arg(i + 1).arg(piano->getNomeLuc()));
        voce->setCheckable(true);
        voce->setChecked(i == pnAtt);
        // A floor on a print sheet, a floor with elements, an empty floor.
        const char* icona = suUnFoglio(layoutList, piano) ? ":/icone/stampa.png"
                            : piano->NumOfElements() > 0  ? ":/icone/asterisco.png"
                                                          : ":/icone/Rettangolo.png";
        voce->setIcon(QIcon(QString::fromLatin1(icona)));
        connect(voce, &QAction::triggered, this, [this, i] { chooseLayer(i); });
    }
    return menu;
}

void MainWindow::on_toolButton_piani_clicked()
{
    // Gone as soon as it closes: a menu left for later would stay a child of the button
    // until the event loop came round, one more at every click.
    QPointer<QMenu> menu = menuPiani();
    menu->exec(ui->toolButton_pnAtt->mapToGlobal(ui->toolButton_pnAtt->pos()));
    delete menu;
}

void MainWindow::collegaPalettePiani()
{
    connect(ui->toolButton_piano_up, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_piano_up_clicked);
    connect(ui->toolButton_piano_down, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_piano_down_clicked);
    connect(ui->actionPiano_successivo, &QAction::triggered, this, &MainWindow::on_actionPiano_successivo_triggered);
    connect(ui->actionPiano_precedente, &QAction::triggered, this, &MainWindow::on_actionPiano_precedente_triggered);
    connect(ui->toolButton_pnAtt, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_pnAtt_clicked);
    connect(ui->toolButton_piani, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_piani_clicked);
}
