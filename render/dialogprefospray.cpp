/*
 * Carries the renderer settings between the viewer's record and the controls. aggiornaDialogo()
 * copies the record into the controls, and leggiControlli() copies the controls into a record the
 * caller supplies. OK and Save both let it fill a copy of the viewer's record, and put that copy
 * back only when reading, and for Save also writing the file, has succeeded. The renderer is a
 * combo index in the dialog and a name in the record, so indiceRenderer() and nomeRenderer() must
 * be changed together.
 */
#include "render/dialogprefospray.h"

#include "ui_dialogprefospray.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "render/campinumericiospray.h"
#include "render/dialogimageoptospary.h"
#include "render/filerenderpersonalizzato.h"
#include "render/osprayviewermain.h"

#include <QPushButton>
#include <QtDebug>

namespace {

// The combo box's entries; a stored "ao" has none and shows no selection.
constexpr int kIndicePathTracer = 0;
constexpr int kIndiceSciVis = 1;
constexpr int kNessunaVoce = -1;

int indiceRenderer(const QString& nome)
{
    if (nome == QLatin1String("scivis"))
        return kIndiceSciVis;
    if (nome == QLatin1String("ao"))
        return kNessunaVoce;
    // Any name not tested above, an empty one included, selects the path tracer.
    return kIndicePathTracer;
}

QString nomeRenderer(int indice)
{
    // Any index but the SciVis one, -1 for no selection included, gives "pathtracer".
    return indice == kIndiceSciVis ? QStringLiteral("scivis") : QStringLiteral("pathtracer");
}

} // namespace

DialogPrefOspray::DialogPrefOspray(QWidget* viewer)
    : QDialog(viewer)
    , ui(new Ui::DialogPrefOspray)
    , m_viewer(qobject_cast<OSPRayViewerMain*>(viewer))
{
    ui->setupUi(this);
    // aggiornaDialogo() returns early when there is no record, so the combo gets a definite entry
    // first.
    ui->comboBox_render->setCurrentIndex(kIndicePathTracer);
    aggiornaDialogo();
}

DialogPrefOspray::~DialogPrefOspray()
{
    // The form object is a plain holder; the widgets are children of the dialog and go with it.
    delete ui;
}

void DialogPrefOspray::aggiornaDialogo()
{
    if (!m_viewer || !m_viewer->m_prefs)
        return;
    const PreferencesOSPray& p = *m_viewer->m_prefs;
    ui->comboBox_render->setCurrentIndex(indiceRenderer(p.renderName));
    ui->lineEdit_size_x->setText(QString::number(p.dimImg.width()));
    ui->lineEdit_size_y->setText(QString::number(p.dimImg.height()));
    ui->spinBox_nMaxIter->setValue(p.nMaxIter);
    ui->checkBox_denoise->setChecked(p.denoise);
    ui->spinBox_pixelSamples->setValue(p.pixelSamples);
    ui->lineEdit_varianceThreshold->setText(campiNumericiOspray::testo(p.varianceThreshold));
    ui->spinBox_maxPathLength->setValue(p.maxPathLength);
    ui->spinBox_maxScatteringEvents->setValue(p.maxScatteringEvents);
    ui->spinBox_rouletteDepth->setValue(p.roulettePathLength);
    ui->spinBox_lightSamples->setValue(p.lightSamples);
    ui->lineEdit_minContribution->setText(campiNumericiOspray::testo(p.minContribution));
    ui->checkBox_enableShadow->setChecked(p.enableShadow);
    ui->spinBox_aoSamples->setValue(p.aoSamples);
    ui->lineEdit_volumeSamplingRate->setText(campiNumericiOspray::testo(p.volumeSamplingRate));
    // setCurrentIndex() does not emit activated(), so on_comboBox_render_activated() does not run
    // for the index set above and the group is shown or hidden here.
    ui->groupBox_3->setVisible(ui->comboBox_render->currentIndex() == kIndiceSciVis);
}

// The tests stop at the first refused field, and the real numbers go straight into `p`: with a
// good variance threshold and a bad light contribution, `p` already holds the new threshold when
// false is returned. Callers therefore pass a copy, not the viewer's own record.
bool DialogPrefOspray::leggiControlli(PreferencesOSPray& p)
{
    using campiNumericiOspray::leggiIntero;
    using campiNumericiOspray::leggiReale;
    int larghezza = 0;
    int altezza = 0;
    if (!leggiIntero(ui->lineEdit_size_x, tr("Dimensioni immagine (pixel) x"), larghezza)
        || !leggiIntero(ui->lineEdit_size_y, tr("Dimensioni immagine (pixel) y"), altezza)
        || !leggiReale(ui->lineEdit_varianceThreshold, tr("Soglia di qualità dell'immagine"), p.varianceThreshold)
        || !leggiReale(ui->lineEdit_minContribution, tr("Soglia di contributo della luce"), p.minContribution)
        || !leggiReale(ui->lineEdit_volumeSamplingRate, tr("Qualità dei dettagli volumetrici"),
                       p.volumeSamplingRate))
        return false;
    p.renderName = nomeRenderer(ui->comboBox_render->currentIndex());
    p.dimImg = QSize(larghezza, altezza);
    p.nMaxIter = ui->spinBox_nMaxIter->value();
    p.denoise = ui->checkBox_denoise->isChecked();
    p.pixelSamples = ui->spinBox_pixelSamples->value();
    p.maxPathLength = ui->spinBox_maxPathLength->value();
    p.maxScatteringEvents = ui->spinBox_maxScatteringEvents->value();
    p.roulettePathLength = ui->spinBox_rouletteDepth->value();
    p.lightSamples = ui->spinBox_lightSamples->value();
    p.enableShadow = ui->checkBox_enableShadow->isChecked();
    p.aoSamples = ui->spinBox_aoSamples->value();
    return true;
}

bool DialogPrefOspray::accetta()
{
    if (!m_viewer || !m_viewer->m_prefs)
        return false;
    // Read into a copy: a refused field leaves every setting as it was.
    PreferencesOSPray nuove = *m_viewer->m_prefs;
    if (!leggiControlli(nuove))
        return false;
    *m_viewer->m_prefs = nuove;
    return true;
}

void DialogPrefOspray::salvaRenderPersonalizzato()
{
    if (!m_viewer || !m_viewer->m_prefs || !m_viewer->m_imageOpt)
        return;
    PreferencesOSPray nuove = *m_viewer->m_prefs;
    if (!leggiControlli(nuove))
        return;
    // The settings are taken over only once they are on disk.
    QString errore;
    // On failure the viewer keeps its old settings and the dialog stays open with the typed
    // values.
    if (!scriviFileRenderPersonalizzato(&nuove, m_viewer->m_imageOpt, &errore)) {
        utility::alertMessage(tr("Impossibile salvare il render personalizzato: %1").arg(errore));
        return;
    }
    *m_viewer->m_prefs = nuove;
}

void DialogPrefOspray::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        qCDebug(logRender) << "Pulsante OK premuto";
        // A refused field keeps the dialog open for correction.
        if (accetta())
            accept();
        break;
    case QDialogButtonBox::Cancel:
        qCDebug(logRender) << "Pulsante Cancel premuto";
        // Closes without reading the controls; settings already taken over by Save stay in force.
        reject();
        break;
    case QDialogButtonBox::Save:
        salvaRenderPersonalizzato();
        break;
    case QDialogButtonBox::RestoreDefaults:
        if (m_viewer)
            m_viewer->applyNormalPreset();
        // Refills the controls from the record, which drops edits not yet taken over.
        aggiornaDialogo();
        break;
    default:
        break;
    }
}

void DialogPrefOspray::on_comboBox_render_activated(int index)
{
    ui->groupBox_3->setVisible(index == kIndiceSciVis);
}

void DialogPrefOspray::on_pushButton_image_option_clicked()
{
    DialogImageOptOspary dialogo(m_viewer);
    dialogo.exec();
}
