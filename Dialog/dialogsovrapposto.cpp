/*
 * Fills the combos with the main window's floors and favourite colours, checks the choices on OK
 * and starts the generation. A floor entry's position is the floor's index in mainHdl, and a
 * colour entry's position is its index in coloriPreferiti, so both lists must keep their order
 * while the dialog is open. The precision is parsed when its field is left and once more on OK,
 * before floors and colours are stored and generaSovrapposto works on them.
 */
#include "Dialog/dialogsovrapposto.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "ui_dialogsovrapposto.h"

#include <QPushButton>

namespace {
// The colour-table entries chosen at first: yellow and red with the default table.
constexpr int kVoceDemolizioni = 6;
constexpr int kVoceRicostruzioni = 1;
}

DialogSovrapposto::DialogSovrapposto(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSovrapposto)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (!m_win)
        return;
    const QList<CTipoLucRec*>& piani = m_win->mainHdl;
    for (CTipoLucRec* piano : piani) {
        // The star marks a floor with visible elements. It is display text: the choice is read
        // back by index.
        const QString testo = (piano->listaElementiVisibili().isEmpty() ? QStringLiteral(" ") : QStringLiteral("*"))
            + piano->getNomeLuc();
        ui->comboBox_pianooriginale->addItem(testo);
        ui->comboBox_pianomodificato->addItem(testo);
        ui->comboBox_pianosovrapposto->addItem(testo);
    }
    ui->comboBox_pianooriginale->setCurrentIndex(0);
    // With one or two floors the three combos stay on the first entry, and OK refuses every
    // choice, since some floor must repeat.
    if (piani.size() > 2) {
        ui->comboBox_pianomodificato->setCurrentIndex(1);
        ui->comboBox_pianosovrapposto->setCurrentIndex(2);
    }
    // Names and colours are parallel lists; stopping at the shorter keeps both at() calls in
    // range. With six colours index 6 is already out, while entry 1 can still be chosen.
    const int colori = qMin(m_win->coloriPreferiti.size(), m_win->nomiColoriPreferiti.size());
    for (int i = 0; i < colori; ++i) {
        ui->comboBox_Ricostruzioni->addItem(m_win->nomiColoriPreferiti.at(i));
        ui->comboBox_demolizioni->addItem(m_win->nomiColoriPreferiti.at(i));
        ui->comboBox_Ricostruzioni->setItemData(i, m_win->coloriPreferiti.at(i), Qt::DecorationRole);
        ui->comboBox_demolizioni->setItemData(i, m_win->coloriPreferiti.at(i), Qt::DecorationRole);
    }
    // A short table leaves a combo without a current entry; its initial colour then holds.
    ui->comboBox_demolizioni->setCurrentIndex(kVoceDemolizioni < colori ? kVoceDemolizioni : -1);
    ui->comboBox_Ricostruzioni->setCurrentIndex(kVoceRicostruzioni < colori ? kVoceRicostruzioni : -1);
    ui->lineEdit_precisione->setText(m_win->FormatLunghezza().formatReal(m_precisione));
}

DialogSovrapposto::~DialogSovrapposto()
{
    delete ui;
}

void DialogSovrapposto::impostaPiani(CTipoLucRec* originale, CTipoLucRec* modificato, CTipoLucRec* sovrapposto)
{
    m_originale = originale;
    m_modificato = modificato;
    m_sovrapposto = sovrapposto;
}

void DialogSovrapposto::impostaColori(const QColor& demolizioni, const QColor& ricostruzioni)
{
    m_coloreDemolizioni = demolizioni;
    m_coloreRicostruzioni = ricostruzioni;
}

void DialogSovrapposto::on_lineEdit_precisione_editingFinished()
{
    if (!m_win)
        return;
    qreal valore = 0;
    // A text that cannot be parsed clears the flag, which blocks OK, and leaves m_precisione at
    // its last good value.
    m_precisioneValida = m_win->FormatLunghezza().lineEditToReal(ui->lineEdit_precisione, valore);
    if (m_precisioneValida)
        m_precisione = valore;
}

// The dialog stays open while a choice is wrong, so the user can mend it.
void DialogSovrapposto::on_buttonBox_accepted()
{
    if (!m_win)
        return;
    // The field may still hold an edit that has not finished.
    on_lineEdit_precisione_editingFinished();
    if (!m_precisioneValida) {
        utility::alertMessage(tr("Precisione non valida"));
        ui->lineEdit_precisione->setFocus();
        return;
    }
    const QList<CTipoLucRec*>& piani = m_win->mainHdl;
    const int io = ui->comboBox_pianooriginale->currentIndex();
    const int im = ui->comboBox_pianomodificato->currentIndex();
    const int is = ui->comboBox_pianosovrapposto->currentIndex();
    // An index is -1 when its combo is empty, and too large if floors were removed after the
    // combos were filled.
    if (io < 0 || im < 0 || is < 0 || io >= piani.size() || im >= piani.size() || is >= piani.size())
        return;
    if (io == im || is == io || is == im) {
        utility::alertMessage(tr("I piani non sono diversi. Imposta piani diversi"));
        return;
    }
    impostaPiani(piani.at(io), piani.at(im), piani.at(is));
    const int id = ui->comboBox_demolizioni->currentIndex();
    const int ir = ui->comboBox_Ricostruzioni->currentIndex();
    // With no current entry the colour already held stays.
    if (id >= 0 && id < m_win->coloriPreferiti.size())
        m_coloreDemolizioni = m_win->coloriPreferiti.at(id);
    if (ir >= 0 && ir < m_win->coloriPreferiti.size())
        m_coloreRicostruzioni = m_win->coloriPreferiti.at(ir);
    // If the user kept the overlay floor's elements, pnAtt is left alone, but the dialog still
    // closes.
    if (generaSovrapposto()) {
        m_win->pnAtt = is;
        m_win->aggiornaPiani(true);
    }
    accept();
}
