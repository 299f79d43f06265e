// The text page's handlers. The font, its family and its size go through undoable
// commands; the style switches, the alignment and the angle are applied at once by the
// scene's text setters, which mark the document modified; the size buttons step the
// selected texts one point at a time. With no text selected the edits change the default
// text, the template of new ones.
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comanditesto.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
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
constexpr qreal kPuntiTestoMinimi = 0.001;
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

void MainWindow::on_font_clicked()
{
    const std::optional<QFont> scelto = Prompter::current()->chooseFont(fontDiPartenza(*this), this, tr("Opzioni font"));
    if (!scelto || !m_scene)
        return;
    m_scene->UpdateFontText(*scelto);
    CTipoTxtRec::fillUserFields(this);
    ui->lineEdit_textsize->setText(FormatCoefficienti().formatReal(scelto->pointSizeF()));
}

void MainWindow::on_fontComboBox_currentFontChanged(const QFont& famiglia)
{
    if (!m_scene)
        return;
    QFont copia = fontDiPartenza(*this);
    copia.setFamily(famiglia.family());
    m_scene->UpdateFontFamilyText(copia);
    ui->lineEdit_textsize->setText(FormatCoefficienti().formatReal(copia.pointSizeF()));
}

void MainWindow::on_lineEdit_textsize_editingFinished()
{
    qreal punti = 0;
    if (!m_scene
        || !campopannello::leggi(FormatCoefficienti(), ui->lineEdit_textsize, kPuntiTestoMinimi, kPuntiTestoMassimi,
                                 punti))
        return;
    const QList<QGraphicsTextItem*> testi = testiSelezionati(m_scene);
    if (testi.size() > 1 && undoStack) {
        // Each text keeps its own family and style: only the size is new, and all the
        // texts change in one undo step.
        undoStack->beginMacro(tr("Carattere"));
        for (QGraphicsTextItem* testo : testi) {
            QFont f = testo->font();
            f.setPointSizeF(punti);
            undoStack->push(new ChangeFontCommand({testo}, f, this));
        }
        undoStack->endMacro();
    } else {
        QFont f = testi.size() == 1 ? testi.first()->font() : fontDiPartenza(*this);
        f.setPointSizeF(punti);
        m_scene->UpdateFontText(f);
    }
    ui->lineEdit_textsize->setText(FormatCoefficienti().formatReal(punti));
}

void MainWindow::on_angoloTesto_editingFinished()
{
    qreal angolo = 0;
    if (m_scene
        && campopannello::leggi(FormatAngle(), ui->angoloTesto, -kAngoloTestoMassimo, kAngoloTestoMassimo, angolo))
        m_scene->UpdateTextRotation(-angolo);
}

void MainWindow::on_checkBoxgrassetto_clicked(bool grassetto)
{
    if (m_scene)
        m_scene->UpdateFontBold(grassetto);
}

void MainWindow::on_checkBoxitalico_clicked(bool italico)
{
    if (m_scene)
        m_scene->UpdateFontItalic(italico);
}

void MainWindow::on_checkBoxsottolineato_clicked(bool sottolineato)
{
    if (m_scene)
        m_scene->UpdateFontUnderline(sottolineato);
}

void MainWindow::on_checkBoxbarrato_clicked(bool barrato)
{
    if (m_scene)
        m_scene->UpdateFontBanned(barrato);
}

void MainWindow::on_checkBoxsfondo_clicked(bool sfondo)
{
    if (m_scene)
        m_scene->UpdateFontBackground(sfondo);
}

void MainWindow::on_radioButtonSinistra_clicked()
{
    if (m_scene)
        m_scene->UpdateTextAlignement(Qt::AlignLeft);
}

void MainWindow::on_radioButtonCentrato_clicked()
{
    if (m_scene)
        m_scene->UpdateTextAlignement(Qt::AlignCenter);
}

void MainWindow::on_radioButtonDestra_clicked()
{
    if (m_scene)
        m_scene->UpdateTextAlignement(Qt::AlignRight);
}

void MainWindow::on_inclinazionecomboBox_currentIndexChanged(int indice)
{
    if (!m_scene)
        return;
    const QFont::Style stile = indice == kVoceItalico   ? QFont::StyleItalic
                               : indice == kVoceObliquo ? QFont::StyleOblique
                                                        : QFont::StyleNormal;
    m_scene->UpdateFontInclinazione(stile);
}

void MainWindow::on_comboBoxWeight_currentIndexChanged(int indice)
{
    if (!m_scene)
        return;
    const bool voce = indice >= 0 && indice < int(std::size(kPesiTesto));
    m_scene->UpdateFontWeight(voce ? kPesiTesto[indice] : QFont::Normal);
}

void MainWindow::on_stretchcomboBox_currentIndexChanged(int indice)
{
    if (!m_scene)
        return;
    const bool voce = indice >= 0 && indice < int(std::size(kStiramentiTesto));
    m_scene->UpdateFontStretch(voce ? kStiramentiTesto[indice] : QFont::Unstretched);
}

void MainWindow::on_pushButton_aumentatesto_clicked()
{
    cambiaDimensioneTesti(*this, kPassoPuntiTesto);
}

void MainWindow::on_pushButton_diminuiscitesto_clicked()
{
    cambiaDimensioneTesti(*this, -kPassoPuntiTesto);
}
