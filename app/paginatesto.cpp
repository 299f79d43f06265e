// The text page's handlers. The font, its family and its size go through undoable
// commands; the style switches, the alignment and the angle are applied at once by the
// scene's text setters, which mark the document modified; the size buttons step the
// selected texts one point at a time. With no text selected the edits change the default
// text, the template of new ones.
#include "app/paginatesto.h"

#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comanditesto.h"
#include "commands/macroannullabile.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/altezzatesto.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"

#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QUndoStack>

#include <iterator>
#include <optional>

namespace {

// The sizes a text takes, in points: above nothing, and short of sizes the font engine
// can no longer turn into pixels.
constexpr qreal kPuntiTestoMinimi = altezzaTesto::kPuntiMinimi;
constexpr qreal kPuntiTestoMassimi = 10000;
// What one press of the size buttons adds or takes away.
constexpr qreal kPassoPuntiTesto = 1;
constexpr qreal kAngoloTestoMassimo = 360;

// The entries of the weight, stretch and slant combos, in their order.
constexpr QFont::Weight kPesiTesto[] = {QFont::Thin,   QFont::ExtraLight, QFont::Light,
                                        QFont::Normal, QFont::Medium,     QFont::DemiBold,
                                        QFont::Bold,   QFont::ExtraBold,  QFont::Black};
constexpr QFont::Stretch kStiramentiTesto[] = {QFont::UltraCondensed, QFont::ExtraCondensed, QFont::Condensed,
                                               QFont::SemiCondensed,  QFont::Unstretched,    QFont::SemiExpanded,
                                               QFont::Expanded,       QFont::ExtraExpanded,  QFont::UltraExpanded};
constexpr int kVoceItalico = 1;
constexpr int kVoceObliquo = 2;

// The font the page starts from: the selected text's when it is the only item selected,
// the default text's otherwise.
QFont fontDiPartenza(MainWindow& win)
{
    if (Scene* scena = win.getScene()) {
        const QList<QGraphicsItem*> selezionati = scena->selectedItems();
        if (selezionati.size() == 1 && selezionati.first()->type() == tipoItem(TYPE_TEXT)) {
            if (auto* testo = dynamic_cast<CTipoTxtRec*>(selezionati.first()))
                return testo->font();
        }
    }
    return win.m_defaultText ? win.m_defaultText->font() : QFont();
}

// The selected texts a font command records.
QList<QGraphicsTextItem*> testiSelezionati(Scene* scena)
{
    QList<QGraphicsTextItem*> testi;
    if (!scena)
        return testi;
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (QGraphicsTextItem* testo = TrattiTestoBase::accetta(item))
            testi.append(testo);
    }
    return testi;
}

void cambiaDimensioneTesti(MainWindow& win, qreal passo)
{
    Scene* scena = win.getScene();
    if (!scena || win.m_statoSelezione == kNessuna)
        return;
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    bool cambiato = false;
    for (QGraphicsItem* item : selezionati) {
        if (item->type() != tipoItem(TYPE_TEXT))
            continue;
        auto* testo = dynamic_cast<CTipoTxtRec*>(item);
        if (!testo)
            continue;
        QFont f = testo->font();
        // A text sized in pixels has no point size to step; none shrinks to nothing.
        const qreal punti = f.pointSizeF() + passo;
        if (f.pointSizeF() <= 0 || punti < kPuntiTestoMinimi || punti > kPuntiTestoMassimi)
            continue;
        f.setPointSizeF(punti);
        cambiato = scena->changeFontItem(testo, f) || cambiato;
    }
    if (!cambiato)
        return;
    // No undo entry records the step: only the mark tells that there is something to save.
    cambioproprieta::segnaModificato(&win);
    if (selezionati.size() == 1)
        CTipoTxtRec::fillUserFields(&win);
}

} // namespace

PaginaTesto::PaginaTesto(MainWindow& finestra)
    : GestoreForm(finestra)
{
    collegaPerNome();
}

void PaginaTesto::on_font_clicked()
{
    const std::optional<QFont> scelto = Prompter::current()->chooseFont(fontDiPartenza(w), &w, MainWindow::tr("Opzioni font"));
    if (!scelto || !scena())
        return;
    scena()->UpdateFontText(*scelto);
    CTipoTxtRec::fillUserFields(&w);
    ui->lineEdit_textsize->setText(w.FormatCoefficienti().formatReal(scelto->pointSizeF()));
}

void PaginaTesto::on_fontComboBox_currentFontChanged(const QFont& famiglia)
{
    if (!scena())
        return;
    QFont copia = fontDiPartenza(w);
    copia.setFamily(famiglia.family());
    scena()->UpdateFontFamilyText(copia);
    ui->lineEdit_textsize->setText(w.FormatCoefficienti().formatReal(copia.pointSizeF()));
}

void PaginaTesto::on_lineEdit_textsize_editingFinished()
{
    qreal punti = 0;
    if (!scena()
        || !campopannello::leggi(w.FormatCoefficienti(), ui->lineEdit_textsize, kPuntiTestoMinimi, kPuntiTestoMassimi,
                                 punti))
        return;
    const QList<QGraphicsTextItem*> testi = testiSelezionati(scena());
    if (testi.size() > 1 && w.undoStack) {
        // Each text keeps its own family and style: only the size is new, and all the
        // texts change in one undo step.
        const MacroAnnullabile macro(w.undoStack, MainWindow::tr("Carattere"));
        for (QGraphicsTextItem* testo : testi) {
            QFont f = testo->font();
            f.setPointSizeF(punti);
            w.undoStack->push(new ChangeFontCommand({testo}, f, &w));
        }
    } else {
        QFont f = testi.size() == 1 ? testi.first()->font() : fontDiPartenza(w);
        f.setPointSizeF(punti);
        scena()->UpdateFontText(f);
    }
    ui->lineEdit_textsize->setText(w.FormatCoefficienti().formatReal(punti));
}

void PaginaTesto::on_angoloTesto_editingFinished()
{
    qreal angolo = 0;
    if (scena()
        && campopannello::leggi(w.FormatAngle(), ui->angoloTesto, -kAngoloTestoMassimo, kAngoloTestoMassimo, angolo))
        scena()->UpdateTextRotation(-angolo);
}

void PaginaTesto::on_checkBoxgrassetto_clicked(bool grassetto)
{
    if (scena())
        scena()->UpdateFontBold(grassetto);
}

void PaginaTesto::on_checkBoxitalico_clicked(bool italico)
{
    if (scena())
        scena()->UpdateFontItalic(italico);
}

void PaginaTesto::on_checkBoxsottolineato_clicked(bool sottolineato)
{
    if (scena())
        scena()->UpdateFontUnderline(sottolineato);
}

void PaginaTesto::on_checkBoxbarrato_clicked(bool barrato)
{
    if (scena())
        scena()->UpdateFontBanned(barrato);
}

void PaginaTesto::on_checkBoxsfondo_clicked(bool sfondo)
{
    if (scena())
        scena()->UpdateFontBackground(sfondo);
}

void PaginaTesto::on_radioButtonSinistra_clicked()
{
    if (scena())
        scena()->UpdateTextAlignement(Qt::AlignLeft);
}

void PaginaTesto::on_radioButtonCentrato_clicked()
{
    if (scena())
        scena()->UpdateTextAlignement(Qt::AlignCenter);
}

void PaginaTesto::on_radioButtonDestra_clicked()
{
    if (scena())
        scena()->UpdateTextAlignement(Qt::AlignRight);
}

void PaginaTesto::on_inclinazionecomboBox_currentIndexChanged(int indice)
{
    if (!scena())
        return;
    const QFont::Style stile = indice == kVoceItalico   ? QFont::StyleItalic
                               : indice == kVoceObliquo ? QFont::StyleOblique
                                                        : QFont::StyleNormal;
    scena()->UpdateFontInclinazione(stile);
}

void PaginaTesto::on_comboBoxWeight_currentIndexChanged(int indice)
{
    if (!scena())
        return;
    const bool voce = indice >= 0 && indice < int(std::size(kPesiTesto));
    scena()->UpdateFontWeight(voce ? kPesiTesto[indice] : QFont::Normal);
}

void PaginaTesto::on_stretchcomboBox_currentIndexChanged(int indice)
{
    if (!scena())
        return;
    const bool voce = indice >= 0 && indice < int(std::size(kStiramentiTesto));
    scena()->UpdateFontStretch(voce ? kStiramentiTesto[indice] : QFont::Unstretched);
}

void PaginaTesto::on_pushButton_aumentatesto_clicked()
{
    cambiaDimensioneTesti(w, kPassoPuntiTesto);
}

void PaginaTesto::on_pushButton_diminuiscitesto_clicked()
{
    cambiaDimensioneTesti(w, -kPassoPuntiTesto);
}
