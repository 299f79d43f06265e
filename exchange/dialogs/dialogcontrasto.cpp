/*
 * Previews brightness and contrast changes on a copy of the selected picture and, on acceptance,
 * adds the result to the drawing. initDialog must run first: it picks the picture and makes the
 * two preview items that the sliders and the acceptance work with. Releasing a slider rebuilds the
 * modified preview from the unchanged one, and acceptance takes its pixels from the modified
 * preview.
 */
#include "exchange/dialogs/dialogcontrasto.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "commands/addcommand.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"

#include "ui_dialogcontrasto.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QScopedValueRollback>
#include <QUndoStack>

#include <cmath>

namespace {
constexpr qreal kPassoSlider = 100;
constexpr qreal kFineContrastoDiretto = 1;
constexpr qreal kPoloContrasto = 2;
// The brightness slider's middle: no change.
constexpr int kLuminositaNeutra = 150;
const qreal kPassoZoom = std::sqrt(2.0);
}

DialogContrasto::DialogContrasto(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogContrasto)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
}

DialogContrasto::~DialogContrasto()
{
    delete ui;
}

// Position 50 gives 0.5, 150 gives 1 / 0.5 = 2 and 199 gives about 100; positions must stay below
// 200, where the divisor reaches 0.
qreal DialogContrasto::fattoreContrasto(int posizione)
{
    const qreal c = posizione / kPassoSlider;
    return c <= kFineContrastoDiretto ? c : 1 / (kPoloContrasto - c);
}

int DialogContrasto::offsetLuminosita(int posizione)
{
    // Position 100 gives -50, position 200 gives 50.
    return posizione - kLuminositaNeutra;
}

void DialogContrasto::initDialog()
{
    Scene* scena = m_win ? m_win->getScene() : nullptr;
    const QList<QGraphicsItem*> selezione = scena ? scena->selectedItems() : QList<QGraphicsItem*>();
    m_immagine = selezione.isEmpty() ? nullptr : dynamic_cast<CTipoPixmapRec*>(selezione.constFirst());

    m_scenaOriginale = new QGraphicsScene(this);
    m_scenaModificata = new QGraphicsScene(this);
    ui->graphicsView_originale->setScene(m_scenaOriginale);
    ui->graphicsView_modificato->setScene(m_scenaModificata);
    const QPixmap figura = m_immagine ? m_immagine->pixmap() : QPixmap();
    m_anteprimaOriginale = m_scenaOriginale->addPixmap(figura);
    m_anteprimaModificata = m_scenaModificata->addPixmap(figura);
    m_passiZoom = 0;
    applicaZoom();
}

void DialogContrasto::modificaImmagine()
{
    if (!m_anteprimaOriginale)
        return;
    // Starting again from the unchanged preview keeps repeated adjustments from piling up.
    QImage immagine = m_anteprimaOriginale->pixmap().toImage();
    utility::adjustContrast(immagine, fattoreContrasto(ui->horizontalSlider->value()));
    immagine = utility::changeBrightness(immagine, offsetLuminosita(ui->horizontalSlider_luminosita->value()));
    m_anteprimaModificata->setPixmap(QPixmap::fromImage(immagine));
}

void DialogContrasto::on_horizontalSlider_sliderReleased()
{
    modificaImmagine();
}

void DialogContrasto::on_horizontalSlider_luminosita_sliderReleased()
{
    modificaImmagine();
}

void DialogContrasto::applicaZoom()
{
    // Two steps give a factor of 2, minus two give 0.5. The transform is set outright, not
    // multiplied onto the previous one.
    const qreal fattore = std::pow(kPassoZoom, m_passiZoom);
    const QTransform zoom = QTransform::fromScale(fattore, fattore);
    ui->graphicsView_originale->setTransform(zoom);
    ui->graphicsView_modificato->setTransform(zoom);
}

void DialogContrasto::on_pushButton_clicked()
{
    ++m_passiZoom;
    applicaZoom();
}

void DialogContrasto::on_pushButton_2_clicked()
{
    --m_passiZoom;
    applicaZoom();
}

void DialogContrasto::on_buttonBox_accepted()
{
    if (!m_win || !m_win->undoStack || !m_immagine || !m_anteprimaModificata)
        return;
    Scene* scena = m_win->getScene();
    auto* nuova = new CTipoPixmapRec(m_immagine, m_immagine->parentItem(), m_win);
    nuova->setPixmap(m_anteprimaModificata->pixmap());
    // The copy's rectangles first: its grips and measure labels are made from them.
    nuova->setRettangoloImmagine(m_immagine->boundingRect());
    nuova->setRettangoloRiferimento(m_immagine->rettangoloRiferimento());
    // push runs the command's redo at once, so the grips and labels below are added after it.
    m_win->undoStack->push(new AddCommand(nuova, scena, m_win->currentLayer(), true));
    nuova->addHandles();
    nuova->addLabels();
    // Deselects the original, so that it does not stay selected beside the copy.
    scena->clearSelection();
    nuova->setSelectableMovable();
    {
        // selezionaTutto is forced to true only while selectItem runs; the rollback restores its
        // earlier value on leaving the block.
        QScopedValueRollback<bool> tutto(m_win->selezionaTutto, true);
        nuova->selectItem();
    }
    CTipoPixmapRec::fillUserFields(m_win);
    nuova->setFlag(QGraphicsItem::ItemIsSelectable, true);
    nuova->setFlag(QGraphicsItem::ItemIsMovable, true);
}
