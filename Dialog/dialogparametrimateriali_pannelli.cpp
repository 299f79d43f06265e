// The materials editor's panels: the page of a row's rendering kind, the texture panel
// with its placement fields, the preview zoom, and a texture picked from the library.
#include "Dialog/dialogparametrimateriali.h"
#include "ui_dialogparametrimateriali.h"

#include "app/mainwindow.h"
#include "core/cmatglasslosp.h"
#include "core/cmatliminousosp.h"
#include "core/cmatmetalosp.h"
#include "core/cmatthinglasslosp.h"
#include "core/ctipomateriale.h"
#include "core/ctipomaterialeospray.h"
#include "core/ctipotexture.h"
#include "core/prompter.h"
#include "styles/colorbutton.h"
#include "styles/texturepreviewwidget.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSignalBlocker>
#include <QtMath>

#include <memory>

namespace {

// Texture placement ranges (cm and degrees).
constexpr qreal kLatoTextureMinimo = 0.01;
// Upper bound for both sides of a texture; the lower one stays above zero because a side is used
// as a divisor when the proportion width / height is worked out.
constexpr qreal kLatoTextureMassimo = 1000000;
// Applied with both signs by leggiCampoTexture, so the angle field takes -360 to 360.
constexpr qreal kAngoloTextureMassimo = 360;
// Also a symmetric limit: an offset may run from -10000 to 10000.
constexpr qreal kOffsetTextureMassimo = 10000;
// What the kind fields admit while typed; each page's confirmation has its own range.
constexpr qreal kParametroTipoMassimo = 10000;

// Clamps each component before building the colour: 1.2 shows as 1.0 and -0.1 as 0. Only the
// displayed colour is limited; the vector in the record is not touched.
QColor coloreDaFrazioni(const QVector3D& frazioni)
{
    return QColor::fromRgbF(qBound(0.0f, frazioni.x(), 1.0f), qBound(0.0f, frazioni.y(), 1.0f),
                            qBound(0.0f, frazioni.z(), 1.0f));
}

// The parameters of `kind` in `parametri`, or null when it holds another kind's.
template <class T>
const T* parametriDelTipo(const CTipoMaterialeOspRay* parametri)
{
    // The cast gives null for a null pointer as well as for a record of another class, which lets
    // mostraPagina try the kinds one after another without a separate test.
    return qobject_cast<const T*>(parametri);
}

}

// ---- Kind pages ---------------------------------------------------------------------

void DialogParametriMateriali::mostraPagina(int tipo, const CTipoMaterialeOspRay* parametri)
{
    // A kind without parameters has no fields to fill, so the widgets keep whatever they show.
    if (!CTipoMaterialeOspRay::haParametri(TipoMatOsp(tipo)))
        return;
    // A material without its kind's record shows the kind's defaults; none is made.
    std::unique_ptr<CTipoMaterialeOspRay> predefiniti;
    // Three cases fall back to defaults: no record, no class known for the kind, or a record whose
    // class does not fit the kind.
    const QMetaObject* classe = CTipoMaterialeOspRay::classePerTipo(TipoMatOsp(tipo));
    if (!parametri || !classe || !parametri->metaObject()->inherits(classe)) {
        // The temporary record belongs to `predefiniti` and dies when the method returns.
        // `parametri` only borrows it, so it must not be stored in the table or in a widget from
        // here.
        predefiniti.reset(CTipoMaterialeOspRay::NewMaterialeOSP(TipoMatOsp(tipo)));
        parametri = predefiniti.get();
    }
    const MyFormatter& coefficienti = win->FormatCoefficienti();
    if (const auto* metallo = parametriDelTipo<CMatMetalOsp>(parametri)) {
        // Setting the index from code must not fire the combo box's change signals, as if the user
        // had picked a metal.
        const QSignalBlocker blocco(ui->comboBox);
        ui->comboBox->setCurrentIndex(metallo->tipoMetal);
        // The slider works in whole steps: the fraction is multiplied by kPassiCursore and cut to
        // an integer. on_pushButton_metallo_clicked divides by the same constant, so the two must
        // change together.
        ui->horizontalSlider_ruvidita->setValue(int(metallo->roughness * kPassiCursore));
    } else if (const auto* vetro = parametriDelTipo<CMatGlasslOsp>(parametri)) {
        ui->lineEdit_indicerifrazione->setText(coefficienti.formatReal(vetro->eta));
        ui->lineEdit_distanzaattenuazione->setText(coefficienti.formatReal(vetro->attenuationDistance));
        ui->sceltaColoreAttenuazione->setColor(coloreDaFrazioni(vetro->attenuationColor));
    } else if (const auto* luce = parametriDelTipo<CMatLiminousOsp>(parametri)) {
        // The intensity goes through the coefficient formatter, the same one
        // on_pushButton_acettaluminous_clicked reads it with.
        ui->lineEdit_intensita->setText(coefficienti.formatReal(luce->intensity));
        ui->horizontalSlidertrasparenza->setValue(int(luce->transparency * kPassiCursore));
        // Each fraction is scaled to 0..255 and cut down, so 0.5 becomes 127. The alpha is fixed
        // at 255 because transparency has its own slider.
        ui->sceltaColoreAEmesso->setColor(QColor(int(luce->color.x() * 255), int(luce->color.y() * 255),
                                                 int(luce->color.z() * 255), 255));
    } else if (const auto* sottile = parametriDelTipo<CMatThinGlasslOsp>(parametri)) {
        ui->lineEdit_indicerifrazione_vs->setText(coefficienti.formatReal(sottile->eta));
        ui->lineEdit_spessorevirtuale->setText(coefficienti.formatReal(sottile->thickness));
        // Shown as its confirmation reads it back, so that an unchanged value stays.
        ui->lineEdit_distanzaattenuazione_vs->setText(win->FormatLunghezza().formatReal(sottile->attenuationDistance));
        ui->sceltaColoreAttenuazione_vs->setColor(coloreDaFrazioni(sottile->attenuationColor));
    }
}

// Switches the page to kind `index` and makes the kind cell of `row` agree with it. The row's
// record is kept when both its kind and its class already match; otherwise a fresh one with
// default values takes its place. A negative row changes nothing.
void DialogParametriMateriali::aggiustaPannello(int index, int row)
{
    if (row < 0)
        return;
    QTableWidget* tabella = ui->tableWidgetMateriali;
    if (index >= 0 && index < ui->stackedWidget_ospray->count())
        ui->stackedWidget_ospray->setCurrentIndex(index);
    // The confirmation buttons have no row argument: parametriPerConferma finds its target through
    // this member. It is set before the range checks below, which is why that method checks the
    // row again.
    mrigaAttuale = row;
    ui->stackedWidget_ospray->setVisible(index != OBJ);
    // Past this point the table is written, so the kind must lie between OBJ and THINGLASS and the
    // row must exist. The page and the current row have already changed by now.
    if (index < OBJ || index > THINGLASS || row >= tabella->rowCount())
        return;

    const int tipo = tipoDellaRiga(row);
    CTipoMaterialeOspRay* parametri = parametriDellaRiga(row);
    // OBJ has no page to fill. A record already attached to the row is carried over unchanged into
    // the new cell.
    if (index != OBJ) {
        const QMetaObject* classe = CTipoMaterialeOspRay::classePerTipo(TipoMatOsp(index));
        const bool adatto = parametri && classe && parametri->metaObject()->inherits(classe);
        // Both tests matter: a record can be absent or of the wrong class even when the row's kind
        // is already `index`, and a kind change needs a new record in any case.
        if (tipo != index || !adatto) {
            // The former record may still be the material's: it is freed only once
            // nothing holds it.
            metteDaParte(parametri);
            parametri = CTipoMaterialeOspRay::NewMaterialeOSP(TipoMatOsp(index));
            metteDaParte(parametri);
        }
        // Called after the replacement, so the page shows the record that the cell is about to
        // hold.
        mostraPagina(index, parametri);
    }
    // The integer passed to the constructor is the item's type, not its text. A type is fixed at
    // construction, so changing the kind means making a new item; setItem then deletes the old
    // one. The record pointer was read from the row before that happens.
    auto* voce = new QTableWidgetItem(index);
    voce->setData(Qt::UserRole, parametri ? QVariant::fromValue(static_cast<void*>(parametri)) : QVariant());
    tabella->setItem(row, kColTipo, voce);
}

// Puts the pointer in the kind cell's user data without taking ownership; callers hand a new
// record to metteDaParte themselves. A null pointer is stored as an empty QVariant, and a row
// without a kind item is left alone.
void DialogParametriMateriali::attaccaParametri(int riga, CTipoMaterialeOspRay* parametri)
{
    if (QTableWidgetItem* voce = ui->tableWidgetMateriali->item(riga, kColTipo))
        voce->setData(Qt::UserRole, parametri ? QVariant::fromValue(static_cast<void*>(parametri)) : QVariant());
}

// ---- Texture panel ------------------------------------------------------------------

void DialogParametriMateriali::mostraCampiTexture(const CtipoTexture& texture)
{
    // Filling the form does not write back to the texture: setText does not emit editingFinished
    // and setChecked does not emit clicked, the signals that the placement slots here answer to.
    const MyFormatter& lunghezze = win->FormatLunghezza();
    ui->nometexture->setText(texture.nomeTexture);
    ui->altezza->setText(lunghezze.formatReal(texture.altezza));
    ui->larghezza->setText(lunghezze.formatReal(texture.larghezza));
    ui->offestx->setText(lunghezze.formatReal(texture.offsetX));
    ui->offsety->setText(lunghezze.formatReal(texture.offsetY));
    ui->angolo->setText(win->FormatAngle().formatReal(texture.angolo));
    ui->checkBoxProporzioni->setChecked(texture.proporzioni);
    ui->checkBoxRipetiX->setChecked(texture.ripetiX);
    ui->checkBoxRipetiY->setChecked(texture.ripetiY);
}

// Gives preview pixels per image pixel. With 40 pixels per cm, a texture 200 cm wide and a natural
// scale of 100, the print is 2 cm or 80 pixels wide; an image of 160 pixels then gets the scale
// 0.5.
qreal DialogParametriMateriali::scalaAnteprima(const CtipoTexture* texture) const
{
    const QImage* immagine = texture ? texture->hBitDiffuse : nullptr;
    // Both values are divisors below; without an image or a positive natural scale the preview
    // falls back to one pixel per image pixel.
    if (!immagine || immagine->width() <= 0 || win->gPOF.scalaNaturale <= 0)
        return 1.0;
    // The texture as wide as it prints at the drawing's natural scale.
    const qreal scala = win->pixelCm() * (texture->larghezza / win->gPOF.scalaNaturale) / immagine->width();
    // A width of zero would give the scale 0 and make the preview vanish, so anything not finite
    // and positive also becomes 1.0.
    return qIsFinite(scala) && scala > 0 ? scala : 1.0;
}

void DialogParametriMateriali::aggiornaPercentuale()
{
    // The scale is read back from the widget, so callers set it first. A scale of 0.5 reads as "50
    // %".
    ui->percentuale->setText(win->FormatCoefficienti().formatReal(ui->textureWidget->scala() * 100)
                             + QStringLiteral(" %"));
}

// Loads the row's texture into the fields and the preview, then shows or hides the panel by the
// row's checkbox. The two parts are independent: a texture can be loaded while its panel stays
// hidden.
void DialogParametriMateriali::aggiornaDatiTexture(int row)
{
    if (row < 0 || row >= ui->tableWidgetMateriali->rowCount())
        return;
    CtipoTexture* texture = textureDellaRiga(row);
    // Without a record or its image this block is skipped, and the fields, the proportion and the
    // preview stay as they are.
    if (texture && texture->hBitDiffuse) {
        ui->groupBoxTexture->setEnabled(true);
        mostraCampiTexture(*texture);
        // Width over height, for example 200 / 100 = 2, used by the two side fields to follow each
        // other. A zero height would make it infinite, so the previous proportion is kept.
        if (texture->altezza != 0)
            proporzione = texture->larghezza / texture->altezza;
        // The edit slots reach the record through getMyTexture, so from here on typed values go
        // straight into this row's texture.
        ui->textureWidget->setTexture(texture);
        ui->textureWidget->setScala(scalaAnteprima(texture));
        aggiornaPercentuale();
        ui->textureWidget->update();
    }
    // A cell without a checkbox gives null and counts as not active.
    const auto* casella = qobject_cast<QCheckBox*>(ui->tableWidgetMateriali->cellWidget(row, kColAttiva));
    const bool attiva = casella && casella->isChecked();
    // groupBox_texture and groupBoxTexture are two different widgets: this one follows the
    // checkbox, the other is enabled once a texture is loaded.
    ui->groupBox_texture->setEnabled(attiva);
    ui->groupBox_texture->setVisible(attiva);
    ui->textureWidget->setVisible(attiva);
    if (attiva)
        ui->textureWidget->update();
}

// The row is selected before the visibility is set, so that whatever runs directly on the
// selection change cannot override the state asked for by `aggiorna`.
void DialogParametriMateriali::aggiornaPannelloTexture(bool aggiorna, int row)
{
    ui->tableWidgetMateriali->selectRow(row);
    ui->groupBox_texture->setVisible(aggiorna);
    ui->groupBox_texture->setEnabled(aggiorna);
    ui->textureWidget->setVisible(aggiorna);
    ui->textureWidget->update();
}

// Stores the width and, with the proportion box ticked, derives the height: at a proportion of 2 a
// width of 300 gives a height of 150. A rejected value leaves the texture as it was.
void DialogParametriMateriali::on_larghezza_editingFinished()
{
    // Null when the preview holds no texture. The field is still checked then, but nothing is
    // stored.
    CtipoTexture* texture = ui->textureWidget->getMyTexture();
    qreal valore = 0;
    minputOK = win->FormatLunghezza().lineEditToReal(ui->larghezza, kLatoTextureMinimo, kLatoTextureMassimo, valore);
    if (minputOK && texture) {
        texture->larghezza = valore;
        // The proportion is a divisor here, hence the test for zero.
        if (ui->checkBoxProporzioni->isChecked() && proporzione != 0) {
            texture->altezza = valore / proporzione;
            ui->altezza->setText(win->FormatLunghezza().formatReal(texture->altezza));
        }
        // The preview scale depends on the width, so it is worked out afresh; this replaces any
        // zoom chosen with the preview buttons.
        ui->textureWidget->setScala(scalaAnteprima(texture));
        aggiornaPercentuale();
    }
    merrorRow = merrorColumn = -1;
    ui->textureWidget->update();
}

// The counterpart of the width field: the proportion multiplies instead of dividing, so at 2 a
// height of 150 gives a width of 300.
void DialogParametriMateriali::on_altezza_editingFinished()
{
    CtipoTexture* texture = ui->textureWidget->getMyTexture();
    qreal valore = 0;
    minputOK = win->FormatLunghezza().lineEditToReal(ui->altezza, kLatoTextureMinimo, kLatoTextureMassimo, valore);
    if (minputOK && texture) {
        texture->altezza = valore;
        if (ui->checkBoxProporzioni->isChecked()) {
            texture->larghezza = valore * proporzione;
            ui->larghezza->setText(win->FormatLunghezza().formatReal(texture->larghezza));
        }
        // scalaAnteprima uses the width alone, so this must come after the width has followed the
        // height.
        ui->textureWidget->setScala(scalaAnteprima(texture));
        aggiornaPercentuale();
    }
    merrorRow = merrorColumn = -1;
    ui->textureWidget->update();
}

// Shared by the angle and the two offsets: `membro` names the field of the texture to write, and
// the accepted range is -limite to limite. The value reaches the texture only when the reading
// succeeds.
void DialogParametriMateriali::leggiCampoTexture(QLineEdit* campo, const MyFormatter& formato, qreal limite,
                                                 qreal CtipoTexture::*membro)
{
    CtipoTexture* texture = ui->textureWidget->getMyTexture();
    qreal valore = 0;
    minputOK = formato.lineEditToReal(campo, -limite, limite, valore);
    if (minputOK && texture)
        texture->*membro = valore;
    merrorRow = merrorColumn = -1;
    ui->textureWidget->update();
}

// Unlike the sides, the angle and the offsets play no part in scalaAnteprima, so the user's zoom
// survives these edits.
void DialogParametriMateriali::on_angolo_editingFinished()
{
    leggiCampoTexture(ui->angolo, win->FormatAngle(), kAngoloTextureMassimo, &CtipoTexture::angolo);
}

void DialogParametriMateriali::on_offestx_editingFinished()
{
    leggiCampoTexture(ui->offestx, win->FormatLunghezza(), kOffsetTextureMassimo, &CtipoTexture::offsetX);
}

void DialogParametriMateriali::on_offsety_editingFinished()
{
    leggiCampoTexture(ui->offsety, win->FormatLunghezza(), kOffsetTextureMassimo, &CtipoTexture::offsetY);
}

// Tied to clicked rather than toggled, so only the user's action writes the flag, not
// mostraCampiTexture loading another row.
void DialogParametriMateriali::on_checkBoxRipetiX_clicked(bool checked)
{
    if (CtipoTexture* texture = ui->textureWidget->getMyTexture())
        texture->ripetiX = checked;
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_checkBoxRipetiY_clicked(bool checked)
{
    if (CtipoTexture* texture = ui->textureWidget->getMyTexture())
        texture->ripetiY = checked;
    ui->textureWidget->update();
}

// ---- Preview zoom -------------------------------------------------------------------

void DialogParametriMateriali::on_previewPiu_clicked()
{
    // Two clicks double the size: 1.0, about 1.41, then 2.0.
    ui->textureWidget->setScala(ui->textureWidget->scala() * M_SQRT2);
    aggiornaPercentuale();
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_previewMeno_clicked()
{
    // The exact inverse step of on_previewPiu_clicked, so one click on each returns to the
    // starting scale, rounding aside.
    ui->textureWidget->setScala(ui->textureWidget->scala() / M_SQRT2);
    aggiornaPercentuale();
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_dimensionioriginali_clicked()
{
    // One preview pixel per image pixel, shown as 100 %, whatever the texture's width in the
    // drawing.
    ui->textureWidget->setScala(1.0);
    aggiornaPercentuale();
    update();
    ui->frame->update();
    ui->textureWidget->update();
}

// ---- Kind fields and colours --------------------------------------------------------

namespace {

// The value is only checked here: the page's confirmation takes it.
void verificaCampoTipo(const MyFormatter& formato, QLineEdit* campo)
{
    // The number read is thrown away; the call is made for the check alone. This range can be
    // wider than the page's: 20 passes here as a thin glass index, but
    // on_pushButton_vetro_2_clicked takes at most 10.
    qreal valore = 0;
    formato.lineEditToReal(campo, 0, kParametroTipoMassimo, valore);
}

void scegliColoreTipo(ColorButton* bottone, QWidget* padre)
{
    // The chooser starts from white, not from the button's present colour.
    const QColor scelto = Prompter::current()->chooseColor(QColor(Qt::white), padre);
    // An invalid colour means none was chosen, and the button keeps its own.
    if (scelto.isValid())
        bottone->setColor(scelto);
}

}

void DialogParametriMateriali::on_lineEdit_indicerifrazione_editingFinished()
{
    verificaCampoTipo(win->FormatCoefficienti(), ui->lineEdit_indicerifrazione);
}

void DialogParametriMateriali::on_lineEdit_indicerifrazione_vs_editingFinished()
{
    verificaCampoTipo(win->FormatCoefficienti(), ui->lineEdit_indicerifrazione_vs);
}

void DialogParametriMateriali::on_lineEdit_distanzaattenuazione_vs_editingFinished()
{
    verificaCampoTipo(win->FormatCoefficienti(), ui->lineEdit_distanzaattenuazione_vs);
}

void DialogParametriMateriali::on_lineEdit_spessorevirtuale_editingFinished()
{
    verificaCampoTipo(win->FormatCoefficienti(), ui->lineEdit_spessorevirtuale);
}

// The button holds the colour until on_pushButton_vetro_clicked copies it into the record; picking
// one changes no material yet.
void DialogParametriMateriali::on_sceltaColoreAttenuazione_clicked()
{
    scegliColoreTipo(ui->sceltaColoreAttenuazione, this);
}

void DialogParametriMateriali::on_sceltaColoreAEmesso_clicked()
{
    scegliColoreTipo(ui->sceltaColoreAEmesso, this);
}

void DialogParametriMateriali::on_sceltaColoreAttenuazione_vs_clicked()
{
    scegliColoreTipo(ui->sceltaColoreAttenuazione_vs, this);
}

// ---- A texture from the library -----------------------------------------------------

void DialogParametriMateriali::scegliTexture(int riga)
{
    // chiediTexture has two separate outcomes: false leaves the row untouched, while true with an
    // empty path asks for the row's texture to be removed.
    QString percorso;
    if (!chiediTexture(percorso))
        return;
    QTableWidget* tabella = ui->tableWidgetMateriali;
    auto* casella = qobject_cast<QCheckBox*>(tabella->cellWidget(riga, kColAttiva));
    // Read before impostaTextureRiga replaces it, since afterwards the row no longer leads to the
    // old texture.
    CtipoTexture* vecchia = textureDellaRiga(riga);
    if (percorso.isEmpty()) {
        if (casella) {
            // Unticking from code must not run the slots connected to the checkbox.
            const QSignalBlocker blocco(casella);
            casella->setChecked(false);
            casella->setEnabled(false);
        }
        // The old texture is queued rather than deleted, because other objects may still point to
        // it.
        if (vecchia)
            textureOriginDelete.append(vecchia);
        impostaTextureRiga(riga, nullptr, QString());
        tabella->selectRow(riga);
        return;
    }
    // The image is loaded before anything in the row changes, so a file that cannot be read leaves
    // the former texture in place.
    QImage immagine(percorso);
    if (immagine.isNull()) {
        Prompter::current()->information(this, tr("Tavem.Cad"),
                                         tr("Cannot load %1.").arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    // The new texture takes the document series of the row's material; a row that has no material
    // yet uses the current series.
    const CTipoMateriale* materialeRiga = materialeDellaRiga(riga);
    auto* texture = new CtipoTexture(materialeRiga ? materialeRiga->m_serieDocMat : CTipoMateriale::kSerieCorrente);
    texture->hBitDiffuse = new QImage(immagine);
    // Until a material takes it, the new record is the dialog's.
    metteDaParte(texture);
    // Reached only once the new image has loaded and its record exists.
    if (vecchia)
        textureOriginDelete.append(vecchia);
    impostaTextureRiga(riga, texture, QFileInfo(percorso).fileName());

    // From here the steps are those of aggiornaDatiTexture, done directly on the new record:
    // fields, proportion, preview texture, then scale and percentage, which need the texture set
    // first.
    ui->groupBoxTexture->setEnabled(true);
    mostraCampiTexture(*texture);
    if (texture->altezza != 0)
        proporzione = texture->larghezza / texture->altezza;
    ui->textureWidget->setTexture(texture);
    ui->textureWidget->setScala(scalaAnteprima(texture));
    aggiornaPercentuale();
    if (casella) {
        // The texture is already shown, so ticking the box must not set off its slots again.
        const QSignalBlocker blocco(casella);
        casella->setChecked(true);
        casella->setEnabled(true);
    }
    tabella->selectRow(riga);
    ui->textureWidget->update();
}
