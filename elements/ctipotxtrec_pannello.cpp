// The text page of the properties panel, filled from the selected texts or, with none
// selected, from the default text that the text tool copies. Every field is filled with
// its signals blocked: showing a value writes nothing back.
#include "elements/ctipotxtrec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "styles/colorbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>

#include <iterator>

namespace {

// The weight combo lists Thin (100) .. Black (900) a hundred apart; the stretch combo
// these values; the slant combo normal, italic, oblique.
constexpr int kPassoPeso = 100;
constexpr int kVociPesoTesto = 9;
constexpr int kStiramentiPagina[] = {QFont::UltraCondensed, QFont::ExtraCondensed, QFont::Condensed,
                                     QFont::SemiCondensed,  QFont::Unstretched,    QFont::SemiExpanded,
                                     QFont::Expanded,       QFont::ExtraExpanded,  QFont::UltraExpanded};
// Position of QFont::Unstretched in the array above; inserting or reordering entries there means
// changing this index too.
constexpr int kVoceStiramentoNormale = 4;
constexpr int kVoceInclinazioneItalico = 1;
constexpr int kVoceInclinazioneObliquo = 2;
// Above this weight the text reads as bold.
constexpr int kPesoGrassetto = QFont::Medium;

// Matches the stretch exactly, without looking for the nearest entry: Condensed (75) gives 2,
// while a value not in the list, such as 110 or the 0 of a font that sets no stretch, shows as the
// normal entry.
int voceStiramento(const QFont& f)
{
    for (std::size_t i = 0; i < std::size(kStiramentiPagina); ++i) {
        if (kStiramentiPagina[i] == f.stretch())
            return int(i);
    }
    return kVoceStiramentoNormale;
}

int voceInclinazione(const QFont& f)
{
    switch (f.style()) {
    case QFont::StyleItalic:
        return kVoceInclinazioneItalico;
    case QFont::StyleOblique:
        return kVoceInclinazioneObliquo;
    default:
        return 0;
    }
}

// Shared by the single and the multiple selection. Each button is looked up by name and skipped
// when the lookup gives null. The text colour comes through defaultTextColor(), so a text being
// edited shows its own colour and not the editing one.
void coloriTesto(MainWindow* win, const CTipoTxtRec& t)
{
    if (auto* linea = campiPannello::campo<ColorButton>(win, "sceltaColore"))
        linea->setColor(t.defaultTextColor());
    if (auto* area = campiPannello::campo<ColorButton>(win, "sceltaColoreAree"))
        area->setColor(t.areaColor());
}

void allineamentoTesto(Ui::MainWindow* ui, const CTipoTxtRec& t)
{
    // A light text has one plain block, aligned as a new block is: showing it needs no
    // document.
    const Qt::Alignment a =
        t.leggero() ? QTextBlockFormat().alignment() : t.document()->firstBlock().blockFormat().alignment();
    // Left is the fallback: any alignment with neither the centre nor the right flag, justified
    // included, lands here.
    QRadioButton* scelto = ui->radioButtonSinistra;
    if (a & Qt::AlignHCenter)
        scelto = ui->radioButtonCentrato;
    else if (a & Qt::AlignRight)
        scelto = ui->radioButtonDestra;
    const QSignalBlocker blocco(scelto);
    scelto->setChecked(true);
}

} // namespace

// The count from sorgentePannello picks the mode: above one, a neutral page and an early return;
// one, the selected text with its position; zero, the default text without a position.
void CTipoTxtRec::fillUserFields(MainWindow* win)
{
    int conteggio = 0;
    CTipoTxtRec* t = sorgentePannello(win, conteggio);
    if (!t || !win->ui || !win->ui->groupBox_5)
        return;
    Ui::MainWindow* ui = win->ui;
    // These blockers last until the function returns, so they cover the reset of the font combo in
    // the multiple-selection branch as well as the single-text fields.
    const QSignalBlocker bloccoFamiglia(ui->fontComboBox);
    const QSignalBlocker bloccoPeso(ui->comboBoxWeight);
    const QSignalBlocker bloccoStiramento(ui->stretchcomboBox);
    const QSignalBlocker bloccoInclinazione(ui->inclinazionecomboBox);
    MyFormatter& angoli = win->FormatAngle();

    if (conteggio > 1) {
        // The texts differ: the page offers a blank to give one value to all.
        ui->tiposelezione->setText(win->stSelezione);
        ui->angoloTesto->clear();
        ui->lineEdit_textsize->clear();
        for (QCheckBox* stile : {ui->checkBoxgrassetto, ui->checkBoxsfondo, ui->checkBoxbarrato,
                                 ui->checkBoxsottolineato})
            stile->setChecked(false);
        // Index -1 leaves no family chosen, so none of the selected texts' fonts is presented as
        // common to all.
        ui->fontComboBox->setCurrentIndex(-1);
        // The colour buttons have no blank state, so they take the default text's colours when
        // there is one.
        if (win->m_defaultText)
            coloriTesto(win, *win->m_defaultText);
        campiPannello::cursore(win, "horizontalSliderTrasparenza", kPercento);
        campiPannello::cursore(win, "dial_Rotazione", kDialMultiplo);
        campiPannello::scrivi(win, "lineEditAngoloRotazione", angoli.formatReal(0));
        return;
    }

    const qreal r = t->rotation();
    // Qt turns clockwise for positive angles, the panel counts the other way without going
    // negative: a rotation of -30 shows 30, and one of 30 shows kGiro - 30.
    ui->angoloTesto->setText(angoli.formatReal(r > 0 ? kGiro - r : -r));
    const QFont f = t->font();
    // Strictly above Medium: 500 leaves the box clear, DemiBold (600) ticks it.
    ui->checkBoxgrassetto->setChecked(f.weight() > kPesoGrassetto);
    // Oblique ticks this box too; only the slant combo tells it from italic.
    ui->checkBoxitalico->setChecked(f.style() != QFont::StyleNormal);
    ui->checkBoxsfondo->setChecked(t->background());
    ui->checkBoxbarrato->setChecked(f.strikeOut());
    ui->checkBoxsottolineato->setChecked(f.underline());
    ui->inclinazionecomboBox->setCurrentIndex(voceInclinazione(f));
    // Rounds to the nearest hundred, then counts from zero: 400 gives entry 3. The bounds keep
    // extreme weights on the list: 1000 would give 9 and is held at 8, 1 would give -1 and is held
    // at 0.
    ui->comboBoxWeight->setCurrentIndex(qBound(0, qRound(qreal(f.weight()) / kPassoPeso) - 1, kVociPesoTesto - 1));
    ui->stretchcomboBox->setCurrentIndex(voceStiramento(f));
    allineamentoTesto(ui, *t);
    ui->tiposelezione->setText(conteggio == 1 ? win->stSingolo : QObject::tr("default"));
    ui->fontComboBox->setCurrentFont(f);
    ui->lineEdit_textsize->setText(win->FormatCoefficienti().formatReal(f.pointSizeF()));

    coloriTesto(win, *t);
    campiPannello::cursore(win, "horizontalSliderTrasparenza", int(t->opacity() * kPercento));
    // The angle held in the item's transform is separate from rotation(), shown above in
    // angoloTesto. The field takes it with its sign reversed, the dial position is worked out from
    // the angle as it is.
    const qreal a = campiPannello::angoloTrasformazione(t->transform());
    campiPannello::scrivi(win, "lineEditAngoloRotazione", angoli.formatReal(-a));
    campiPannello::cursore(win, "dial_Rotazione", campiPannello::posizioneDial(a));
    campiPannello::scrivi(win, "lineEdit_codice", t->codice());
    campiPannello::scrivi(win, "lineEdit_classeifc", t->classeIFC());
    campiPannello::indice(win, "comboBox_computazione", t->tipoDiComputazione());
    campiPannello::spunta(win, "checkBox_obj_invisibile_stampa", t->invisibileInStamoa());
    campiPannello::indice(win, "comboBox_categoria", t->categoria());
    campiPannello::indice(win, "comboBox_insieme", t->insieme());
    // More than one text has already returned, so this leaves out just the default text, whose
    // position is not shown.
    if (conteggio == 1) {
        MyFormatter& coordinate = win->FormatCoordinate();
        campiPannello::scrivi(win, "xassolute", coordinate.formatReal(t->pos().x()));
        // Scene y grows downwards and the panel's upwards: a text at y 250 shows -250.
        campiPannello::scrivi(win, "yassolute", coordinate.formatReal(-t->pos().y()));
        campiPannello::scrivi(win, "zassolute", coordinate.formatReal(0));
    }
}
