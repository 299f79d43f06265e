// The image page's handlers: size, resolution and link of the selected images, and the
// transparent-colour tool (its rotation dial: mainwindow_rotazioneimmagine.cpp). Images have
// no default element that new images copy, so the image's own fields act only while an
// image is selected: with none there is nothing to change and nothing to undo.
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "commands/comandiimmagine.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGraphicsItem>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QUndoStack>

#include <algorithm>

namespace {

// An image is never drawn smaller than this along a side, in centimetres or dots per inch.
constexpr qreal kMisuraMinimaImmagine = 0.01;

bool immagineSelezionata(Scene* scena)
{
    if (!scena)
        return false;
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    return std::any_of(selezionati.cbegin(), selezionati.cend(),
                       [](const QGraphicsItem* item) { return item->type() == tipoItem(TYPE_IMMAGINI); });
}

// The field's value when it was changed and is in range, and an image is there to take it.
bool leggiCampoImmagine(Scene* scena, const MyFormatter& formato, QLineEdit* campo, qreal& valore)
{
    return campopannello::leggi(formato, campo, kMisuraMinimaImmagine, campopannello::kMassimo, valore)
           && immagineSelezionata(scena);
}

} // namespace

void MainWindow::on_lineEditBaseImmagine_editingFinished()
{
    qreal base = 0;
    if (leggiCampoImmagine(m_scene, FormatLunghezza(), ui->lineEditBaseImmagine, base))
        m_scene->UpdateBaseImmagine(base);
}

void MainWindow::on_lineEditAltezzaImmagine_editingFinished()
{
    qreal altezza = 0;
    if (leggiCampoImmagine(m_scene, FormatLunghezza(), ui->lineEditAltezzaImmagine, altezza))
        m_scene->UpdateAltezzaImmagine(altezza);
}

void MainWindow::on_lineEditDPIXImmagine_editingFinished()
{
    qreal dpi = 0;
    if (leggiCampoImmagine(m_scene, FormatCoefficienti(), ui->lineEditDPIXImmagine, dpi))
        m_scene->UpdateRisoluzioneXImmagine(dpi);
}

void MainWindow::on_lineEditDPIYImmagine_editingFinished()
{
    qreal dpi = 0;
    if (leggiCampoImmagine(m_scene, FormatCoefficienti(), ui->lineEditDPIYImmagine, dpi))
        m_scene->UpdateRisoluzioneYImmagine(dpi);
}

void MainWindow::on_checkBoxCollegatiDimensioni_clicked(bool collegati)
{
    if (immagineSelezionata(m_scene)) {
        m_scene->UpdatCollegatiImmagine(collegati);
        return;
    }
    // No image takes the link: the switch goes back to showing nothing changed.
    const QSignalBlocker blocco(ui->checkBoxCollegatiDimensioni);
    ui->checkBoxCollegatiDimensioni->setChecked(!collegati);
}

void MainWindow::on_pushButton_coloretrasparenza_clicked()
{
    const QColor colore = Prompter::current()->chooseColor(ui->pushButton_coloretrasparenza->color(), this);
    if (colore.isValid())
        ui->pushButton_coloretrasparenza->setColor(colore);
}

// The picture is replaced in one undo entry, so that undo gives the old one back.
void MainWindow::on_pushButton_creatrasparenza_clicked()
{
    const QList<CTipiElementi*> selezionati =
        m_scene ? m_scene->listSelectedItem(true, false) : QList<CTipiElementi*>();
    if (selezionati.size() != 1) {
        utility::alertMessage(tr("Devi selezionare una sola immagine"));
        return;
    }
    auto* immagine = dynamic_cast<CTipoPixmapRec*>(selezionati.first());
    if (!immagine) {
        utility::alertMessage(tr("L'elemento selezionato non è un'immagine"));
        return;
    }
    QImage figura = immagine->pixmap().toImage();
    if (!utility::creaTrasparenzaImmegine(figura, ui->pushButton_coloretrasparenza->color(),
                                          ui->horizontalSlider_tolleranza->value()))
        return; // no pixel of that colour: the picture stays as it is
    if (undoStack)
        undoStack->push(new ChangeColoreTrasparenteImmagineCommand({immagine}, QPixmap::fromImage(figura), this));
}

void MainWindow::on_pushButton_ricampiona_clicked()
{
    ui->actionRicampiona_immagine->trigger();
}

void MainWindow::on_pushButton_luminositacontrasto_clicked()
{
    on_actionLuminosit_Contrasto_triggered();
}

void MainWindow::collegaPaginaImmagine()
{
    connect(ui->lineEditBaseImmagine, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEditBaseImmagine_editingFinished);
    connect(ui->lineEditAltezzaImmagine, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEditAltezzaImmagine_editingFinished);
    connect(ui->lineEditDPIXImmagine, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEditDPIXImmagine_editingFinished);
    connect(ui->lineEditDPIYImmagine, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEditDPIYImmagine_editingFinished);
    connect(ui->checkBoxCollegatiDimensioni, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBoxCollegatiDimensioni_clicked);
    connect(ui->pushButton_coloretrasparenza, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_coloretrasparenza_clicked);
    connect(ui->pushButton_creatrasparenza, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_creatrasparenza_clicked);
    connect(ui->pushButton_ricampiona, &QAbstractButton::clicked, this, &MainWindow::on_pushButton_ricampiona_clicked);
    connect(ui->pushButton_luminositacontrasto, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_luminositacontrasto_clicked);
}
