// The image page's rotation: the dial turns the selected images live and records one undo
// entry per drag; the field turns them to the angle typed, in one entry, and moves the
// dial to match. The dial reads a quarter turn behind the angle.
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/comandoinsospeso.h"
#include "app/formmainwindow.h"
#include "app/quadranterotazione.h"
#include "commands/comandiimmagine.h"
#include "core/globaliunit.h"
#include "scene/scene.h"

#include <QAbstractSlider>
#include <QDial>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>

namespace {

bool eImmagine(const QGraphicsItem* item)
{
    return item && item->type() == QGraphicsItem::UserType + TYPE_IMMAGINI;
}

} // namespace

void MainWindow::on_dial_sliderPressed()
{
    // The press has already turned the images to the point under the pointer, and opened
    // the entry with their angles of before.
    if (dynamic_cast<ChangeRuotaDialImmagineCommand*>(changeUndoAction))
        return;
    scartaComandoInSospeso();
    if (m_scene)
        changeUndoAction = new ChangeRuotaDialImmagineCommand(m_scene->selectedItems(), this);
}

void MainWindow::on_dial_valueChanged(int valore)
{
    qreal angolo = valore + kQuartoGiro;
    if (angolo > kGiro)
        angolo -= kGiro;
    ui->lineEdit_rotazione->setText(FormatAngle().formatInt(int(angolo)));
    if (!m_scene)
        return;
    // A dial sets the value under the pointer before it tells of its press: the entry is
    // opened by the first change, while the images still have their angles of before.
    if (!dynamic_cast<ChangeRuotaDialImmagineCommand*>(changeUndoAction)) {
        scartaComandoInSospeso();
        changeUndoAction = new ChangeRuotaDialImmagineCommand(m_scene->selectedItems(), this);
        // A step of the keyboard or the wheel has no release: once the event that made it
        // is over, a dial that is not held records it by itself.
        QTimer::singleShot(0, this, [this, quadrante = QPointer<QDial>(ui->dial)] {
            if (!quadrante || !quadrante->isSliderDown())
                on_dial_sliderReleased();
        });
    }
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (eImmagine(item))
            m_scene->changeRuotaImmagineItem(item, angolo);
    }
}

void MainWindow::on_dial_sliderReleased()
{
    auto* comando = prendiComandoInSospeso<ChangeRuotaDialImmagineCommand>(changeUndoAction);
    if (!comando)
        return;
    qreal angolo = 0;
    if (!FormatAngle().lineEditToReal(ui->lineEdit_rotazione, -quadranteRotazione::kAngoloDigitatoMassimo,
                                      quadranteRotazione::kAngoloDigitatoMassimo, angolo)) {
        // The images turned live go back: no entry would ever take them back otherwise.
        comando->undo();
        delete comando;
        return;
    }
    comando->setRotazione(angolo);
    undoStack->push(comando);
}

void MainWindow::on_lineEdit_rotazione_editingFinished()
{
    qreal angolo = 0;
    if (!m_scene
        || !campopannello::leggi(FormatAngle(), ui->lineEdit_rotazione, -quadranteRotazione::kAngoloDigitatoMassimo,
                                 quadranteRotazione::kAngoloDigitatoMassimo, angolo))
        return;
    m_scene->UpdateRuotaImmagine(angolo);
    const QSignalBlocker blocco(ui->dial);
    ui->dial->setValue(quadranteRotazione::posizione(angolo));
}

void MainWindow::collegaRotazioneImmagine()
{
    connect(ui->dial, &QAbstractSlider::sliderPressed, this, &MainWindow::on_dial_sliderPressed);
    connect(ui->dial, &QAbstractSlider::valueChanged, this, &MainWindow::on_dial_valueChanged);
    connect(ui->dial, &QAbstractSlider::sliderReleased, this, &MainWindow::on_dial_sliderReleased);
    connect(ui->lineEdit_rotazione, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_rotazione_editingFinished);
}
