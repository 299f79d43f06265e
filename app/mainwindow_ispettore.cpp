// The inspector strip's own handlers: the transparency slider and the selection's turn
// dial and field; its typed points are in mainwindow_puntodigitato.cpp. Its snap
// switches, lock buttons and quarter turns are served with the commands they share
// (palette, selection, transforms).
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/comandoinsospeso.h"
#include "app/quadranterotazione.h"
#include "app/formmainwindow.h"
#include "commands/comandistile.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/keypresstab.h"
#include "styles/mylineedit.h"

#include <QAbstractSlider>
#include <QGraphicsItem>
#include <QDial>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QUndoStack>

namespace {

// The slider counts hundredths of full opacity.
constexpr qreal kCentesimiOpacita = 100;

// The template that takes the transparency while the plan's tool draws it and nothing is
// selected; none for the other tools.
QGraphicsItem* elementoDelloStrumento(const MainWindow& win, Mode modo)
{
    switch (modo) {
    case kDrawLine:
    case kSetClickMouseSeg_1:
    case kSetClickMouseSeg_2:
        return win.m_defaultSegment;
    case kDrawText:
        return win.m_defaultText;
    case kDrawCircle:
    case kSetClickMouseCircle_1:
    case kSetClickMouseCircle_2:
        return win.m_defaultCircle;
    case kDrawArc:
    case kSetClickMouseArc_1:
    case kSetClickMouseArc_2:
        return win.m_defaultArcPat;
    case kDrawRect:
    case kSetClickMouseRect_1:
    case kSetClickMouseRect_2:
        return win.m_defaultRect;
    case kDrawDimension:
        return win.m_defaultDimension;
    case kDrawPolygon:
        return win.defaultPolygon();
    case kDrawMesh:
        return win.m_defaultMesh;
    case kDrawPunto:
        return win.defaultPunto();
    case kDrawStair:
        return win.defaultStairs();
    case kDrawWall:
    case kSetClickMouseMur_1:
    case kSetClickMouseMur_2:
        return win.defaultWall();
    default:
        return nullptr;
    }
}

} // namespace

void MainWindow::on_horizontalSliderTrasparenza_sliderPressed()
{
    scartaComandoInSospeso();
    if (m_scene)
        changeUndoAction = new ChangeOpacityCommand(m_scene->selectedItems(), this);
}

void MainWindow::on_horizontalSliderTrasparenza_valueChanged(int valore)
{
    if (!m_scene)
        return;
    const qreal opacita = valore / kCentesimiOpacita;
    if (m_statoSelezione != kNessuna) {
        const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
        for (QGraphicsItem* item : selezionati)
            m_scene->changeOpacityItem(item, opacita);
        // A step of the keyboard or the wheel is recorded by no command: the document is
        // marked here, so that closing it still asks.
        if (!ui->horizontalSliderTrasparenza->isSliderDown() && !selezionati.isEmpty())
            setWindowModified(true);
        return;
    }
    // The template goes through the same rule as the elements: at 0 every new element
    // would be drawn invisible, and nothing would tell why.
    if (QGraphicsItem* modello = elementoDelloStrumento(*this, m_scene->sceneMode))
        m_scene->changeOpacityItem(modello, opacita);
}

void MainWindow::on_horizontalSliderTrasparenza_sliderReleased()
{
    // With nothing selected at the press the template took the value, no element did.
    auto* comando = prendiComandoInSospeso<ChangeOpacityCommand>(changeUndoAction);
    if (!comando)
        return;
    comando->setOpacity(ui->horizontalSliderTrasparenza->value() / kCentesimiOpacita);
    undoStack->push(comando);
}

void MainWindow::collegaInspector()
{
    widgetSelezione.groupBox_lockUnlock = ui->groupBox_lockUnlock;
    widgetSelezione.toolButton_lock = ui->toolButton_lock;
    widgetSelezione.toolButton_unlock = ui->toolButton_unlock;
    widgetSelezione.xassolute = ui->xassolute;
    widgetSelezione.yassolute = ui->yassolute;
    widgetSelezione.angolo = ui->angolo;
    widgetSelezione.lunghezza = ui->lunghezza;
    widgetSelezione.dx = ui->dx;
    widgetSelezione.dy = ui->dy;


    ui->xassolute->setNextWidget(ui->yassolute);
    ui->yassolute->setNextWidget(ui->zassolute);
    ui->zassolute->setNextWidget(ui->xassolute);
    auto* tab = new KeyPressTab(this);
    for (QLineEdit* campo : {static_cast<QLineEdit*>(ui->xassolute), static_cast<QLineEdit*>(ui->yassolute),
                             static_cast<QLineEdit*>(ui->zassolute), ui->dx, ui->dy, ui->dz, ui->lunghezza, ui->angolo})
        campo->installEventFilter(tab);
}

// The field shows the selection's turn the other way round from the plan's angles.
void MainWindow::on_lineEditAngoloRotazione_editingFinished()
{
    qreal angolo = 0;
    if (!campopannello::leggi(FormatAngle(), ui->lineEditAngoloRotazione, -quadranteRotazione::kAngoloDigitatoMassimo,
                              quadranteRotazione::kAngoloDigitatoMassimo, angolo)
        || !m_scene || m_scene->selectedItems().isEmpty())
        return;
    angolo = -angolo;
    m_scene->UpdateRuotaImmagine(angolo);
    const QSignalBlocker blocco(ui->dial_Rotazione);
    ui->dial_Rotazione->setValue(quadranteRotazione::posizione(angolo));
}

// The dial turns the selection live, without an undo entry; the document is changed all
// the same.
void MainWindow::on_dial_Rotazione_valueChanged(int valore)
{
    qreal angolo = -valore - kQuartoGiro;
    if (angolo > kGiro)
        angolo -= kGiro;
    if (angolo < 0)
        angolo += kGiro;
    ui->lineEditAngoloRotazione->setText(FormatAngle().formatReal(angolo));
    if (!m_scene)
        return;
    bool girato = false;
    const QList<QGraphicsItem*> principali = m_scene->listSelectedItemPrincipali();
    for (QGraphicsItem* item : principali) {
        if (dynamic_cast<CTipiElementi*>(item) && m_scene->changeRuotaImmagineItem(item, -angolo))
            girato = true;
    }
    if (girato)
        setWindowModified(true);
}

void MainWindow::collegaIspettore()
{
    connect(ui->lineEditAngoloRotazione, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEditAngoloRotazione_editingFinished);
    connect(ui->dial_Rotazione, &QAbstractSlider::valueChanged, this, &MainWindow::on_dial_Rotazione_valueChanged);
    connect(ui->horizontalSliderTrasparenza, &QAbstractSlider::sliderPressed, this,
            &MainWindow::on_horizontalSliderTrasparenza_sliderPressed);
    connect(ui->horizontalSliderTrasparenza, &QAbstractSlider::valueChanged, this,
            &MainWindow::on_horizontalSliderTrasparenza_valueChanged);
    connect(ui->horizontalSliderTrasparenza, &QAbstractSlider::sliderReleased, this,
            &MainWindow::on_horizontalSliderTrasparenza_sliderReleased);
}
