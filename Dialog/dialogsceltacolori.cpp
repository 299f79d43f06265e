/*
 * Lets the user pick a colour with its transparency and edit a table of named colours held in a
 * combo box. Each entry stores its name as text and its colour as decoration data, and the working
 * colour is mcurrentcolor, which the combo, the chooser and the slider all update. Changes stay in
 * the combo until the dialog is accepted; on_buttonBox_accepted then rebuilds the main window's
 * two parallel lists and its colour menus. Saving, exporting and importing share one table format,
 * handled by saveParametriColori and loadParametriColori. Code that refills the combo blocks its
 * signals, since a selection change would otherwise overwrite the working colour.
 */
#include "Dialog/dialogsceltacolori.h"
#include "ui_dialogsceltacolori.h"

#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "styles/tabellacolori.h"

#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QtDebug>

namespace {

// The name is kept untranslated and passed through tr() when the combo is filled, so it follows
// the language in force at that moment.
struct VoceColore {
    const char* nome;
    QColor colore;
};

// The built-in table that Restore Defaults puts back.
const VoceColore kColoriPredefiniti[] = {
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Nero"), QColor(Qt::black)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Rosso"), QColor(Qt::red)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "verde"), QColor(Qt::green)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Blu"), QColor(Qt::blue)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Ciano"), QColor(Qt::cyan)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Magenta"), QColor(Qt::magenta)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Giallo"), QColor(Qt::yellow)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Giallo scuro"), QColor(Qt::darkYellow)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Arancione"), QColor(255, 170, 0)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Grigio chiaro"), QColor(Qt::lightGray)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Grigio"), QColor(Qt::gray)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Grigio Scuro"), QColor(Qt::darkGray)},
    {QT_TRANSLATE_NOOP("DialogSceltaColori", "Trasparente"), QColor(Qt::transparent)},
};

const QString kFiltroColori = QStringLiteral("*.colr");

QString cartellaDocumenti()
{
    // value(0) yields an empty string when the system reports no documents folder, where first()
    // would need a non-empty list.
    return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
}

} // namespace

DialogSceltaColori::DialogSceltaColori(QColor colore, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSceltaColori)
    , win(qobject_cast<MainWindow*>(parent))
    , mcurrentcolor(colore)
{
    ui->setupUi(this);
    QPalette tavolozza = palette();
    tavolozza.setBrush(QPalette::Window, QBrush(colore));
    ui->sceltaColore->setPalette(tavolozza);
    ui->sceltaColore->setAutoFillBackground(true);
    ui->sceltaColore->setColor(colore);
    // If this moves the slider, on_trasparenzaSlider_valueChanged runs and writes the alpha into
    // mcurrentcolor, which already holds the start colour by then.
    ui->trasparenzaSlider->setValue(colore.alpha());
    {
        // The first entry added to an empty combo becomes the current one. Unblocked, that would
        // run on_comboColori_currentIndexChanged and replace the start colour with the colour of
        // entry 0.
        const QSignalBlocker blocco(ui->comboColori);
        if (win) {
            // Names and colours are two separate lists paired by index, so only the common length
            // is read: 5 names and 4 colours give 4 entries.
            const int voci = int(qMin(win->coloriPreferiti.size(), win->nomiColoriPreferiti.size()));
            for (int i = 0; i < voci; ++i)
                aggiungiVoce(win->nomiColoriPreferiti.at(i), win->coloriPreferiti.at(i));
        } else {
            qCWarning(logDialoghi) << "DialogSceltaColori: the parent is not the main window; no table to edit";
        }
    }
    // The combo shows entry 0 while the colour chosen stays the start colour.
    ui->nomeColore->setText(ui->comboColori->itemText(0));
}

DialogSceltaColori::~DialogSceltaColori()
{
    delete ui;
}

void DialogSceltaColori::aggiungiVoce(const QString& nome, const QColor& colore)
{
    ui->comboColori->addItem(nome);
    // The decoration role serves twice: the combo paints the colour as a swatch beside the name,
    // and the other methods read the entry's colour back from it.
    ui->comboColori->setItemData(ui->comboColori->count() - 1, colore, Qt::DecorationRole);
}

void DialogSceltaColori::mostraColore()
{
    ui->sceltaColore->setColor(mcurrentcolor);
    ui->sceltaColore->update();
}

void DialogSceltaColori::on_sceltaColore_clicked()
{
    // The standard chooser has no alpha: the slider gives the transparency.
    const QColor scelto = Prompter::current()->chooseColor(mcurrentcolor, this);
    // An invalid colour means that none was chosen, so the working colour stays.
    if (!scelto.isValid())
        return;
    mcurrentcolor = scelto;
    // The button is refreshed explicitly because setValue signals only when the slider's value
    // changes: two colours with the same alpha would leave the old one on show.
    mostraColore();
    ui->trasparenzaSlider->setValue(mcurrentcolor.alpha());
}

void DialogSceltaColori::on_trasparenzaSlider_valueChanged(int value)
{
    // Only the alpha changes; the red, green and blue parts stay as chosen.
    mcurrentcolor.setAlpha(value);
    mostraColore();
}

void DialogSceltaColori::on_comboColori_currentIndexChanged(int index)
{
    // The combo reports -1 when it has no current entry, and there is no name or colour to load.
    if (index < 0)
        return;
    ui->nomeColore->setText(ui->comboColori->itemText(index));
    // The entry's colour replaces the working one, alpha included, so an adjustment not yet stored
    // with Add or Modify is dropped.
    mcurrentcolor = ui->comboColori->itemData(index, Qt::DecorationRole).value<QColor>();
    mostraColore();
    ui->trasparenzaSlider->setValue(mcurrentcolor.alpha());
}

void DialogSceltaColori::on_aggiungi_clicked()
{
    // Names are free: empty or repeated ones are the user's to choose.
    aggiungiVoce(ui->nomeColore->text(), mcurrentcolor);
    // When the combo already holds entries the selection does not move, so a Modify that follows
    // still acts on the entry selected before.
    preferitiModificati = true;
}

void DialogSceltaColori::on_modifica_clicked()
{
    const int voce = ui->comboColori->currentIndex();
    if (voce < 0)
        return;
    // The name and the colour are stored together, so changing only one of them rewrites the other
    // with what the dialog currently shows.
    ui->comboColori->setItemText(voce, ui->nomeColore->text());
    ui->comboColori->setItemData(voce, mcurrentcolor, Qt::DecorationRole);
    preferitiModificati = true;
}

void DialogSceltaColori::on_cancella_clicked()
{
    // The table keeps at least one entry.
    if (ui->comboColori->count() < 2)
        return;
    // Removing the current entry selects a neighbour, and on_comboColori_currentIndexChanged then
    // loads that neighbour's name and colour into the dialog.
    ui->comboColori->removeItem(ui->comboColori->currentIndex());
    preferitiModificati = true;
}

void DialogSceltaColori::leggiParametriDefault()
{
    // While signals are blocked the refill leaves mcurrentcolor alone; only the name field is
    // brought in line with entry 0 below.
    const QSignalBlocker blocco(ui->comboColori);
    ui->comboColori->clear();
    for (const VoceColore& voce : kColoriPredefiniti)
        aggiungiVoce(tr(voce.nome), voce.colore);
    ui->nomeColore->setText(ui->comboColori->itemText(0));
}

void DialogSceltaColori::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::RestoreDefaults:
        qCDebug(logDialoghi) << "QDialogButtonBox::RestoreDefaults";
        leggiParametriDefault();
        break;
    case QDialogButtonBox::Save:
        // Save has the accept role: the box closes the dialog right after.
        qCDebug(logDialoghi) << "QDialogButtonBox::Save";
        salvaParametriDefault();
        break;
    default:
        qCDebug(logDialoghi) << button;
        break;
    }
}

void DialogSceltaColori::on_buttonBox_accepted()
{
    // Without an edited table the main window is left as it was, and the caller gets the chosen
    // colour from choosedColor().
    if (!preferitiModificati || !win)
        return;
    win->coloriPreferiti.clear();
    win->nomiColoriPreferiti.clear();
    // Both lists are rebuilt in the same pass, which keeps entry i of one matched with entry i of
    // the other, as the constructor expects.
    for (int i = 0; i < ui->comboColori->count(); ++i) {
        win->coloriPreferiti.append(ui->comboColori->itemData(i, Qt::DecorationRole).value<QColor>());
        win->nomiColoriPreferiti.append(ui->comboColori->itemText(i));
    }
    win->coloreAttuale = mcurrentcolor;
    // The menus are refreshed last, once the lists and the current colour are in place.
    win->aggiornaMenuColori();
    win->aggiornaMenuColoriAree();
}

void DialogSceltaColori::saveParametriColori(QDataStream& out) const
{
    QVector<QColor> colori;
    QVector<QString> nomi;
    for (int i = 0; i < ui->comboColori->count(); ++i) {
        colori.append(ui->comboColori->itemData(i, Qt::DecorationRole).value<QColor>());
        nomi.append(ui->comboColori->itemText(i));
    }
    // Both vectors have one element per combo entry. The user's default table and exported files
    // are written through this method, so they have the same body.
    tabellaColori::scrivi(out, colori, nomi);
}

bool DialogSceltaColori::loadParametriColori(QDataStream& in)
{
    QVector<QColor> colori;
    QVector<QString> nomi;
    // The table is read into local vectors first; the combo is cleared only after the whole read
    // succeeded.
    if (!tabellaColori::leggi(in, colori, nomi))
        return false;
    const QSignalBlocker blocco(ui->comboColori);
    ui->comboColori->clear();
    // An imported table counts as an edit, so accepting the dialog hands it to the main window.
    preferitiModificati = true;
    for (int i = 0; i < colori.size(); ++i)
        aggiungiVoce(nomi.at(i), colori.at(i));
    ui->nomeColore->setText(ui->comboColori->itemText(0));
    return true;
}

bool DialogSceltaColori::salvaParametriDefault()
{
    const QString lingua = win ? win->LINGUAGGIO_SAVE : QCoreApplication::translate("MainWindow", "italian/");
    // The language folder is part of the path, so each language keeps its own default table with
    // its own colour names.
    const QString percorso = fileImpostazioni::percorsoUtente(lingua + QStringLiteral(COLOR_SAVE));
    const bool scritto = fileImpostazioni::scrivi(percorso, [this](QDataStream& out) { saveParametriColori(out); });
    if (!scritto) {
        qCWarning(logDialoghi).noquote() << QStringLiteral("Colour table not written to %1").arg(percorso);
        utility::alertMessage(tr("Impossibile salvare i colori in %1").arg(QDir::toNativeSeparators(percorso)));
    }
    return scritto;
}

void DialogSceltaColori::on_pushButton_export_clicked()
{
    const QString percorso =
        Prompter::current()->saveFileName(tr("Esporta formato colori"), cartellaDocumenti(), kFiltroColori);
    // An empty path means that no file was chosen, which is not reported as an error.
    if (percorso.isEmpty())
        return;
    if (!fileImpostazioni::scrivi(percorso, [this](QDataStream& out) { saveParametriColori(out); })) {
        qCWarning(logDialoghi).noquote() << QStringLiteral("Colour table not exported to %1").arg(percorso);
        utility::alertMessage(tr("Impossibile esportare i colori in %1").arg(QDir::toNativeSeparators(percorso)));
    }
}

void DialogSceltaColori::on_pushButton_import_clicked()
{
    const QString percorso = Prompter::current()->openFileName(QObject::tr("Apri tabella colori"),
                                                               cartellaDocumenti(), QStringLiteral("(*.colr)"));
    if (percorso.isEmpty())
        return;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        utility::alertMessage(tr("Non posso aprire il file %1").arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    QDataStream in(&file);
    // The version decides how QDataStream decodes its types, so it must be set before the first
    // read.
    in.setVersion(_DataStream_);
    // The user's own file is never set aside: a damaged one is refused and the list kept.
    if (!loadParametriColori(in))
        utility::alertMessage(tr("Il file %1 non è una tabella colori valida: i colori non sono cambiati")
                                  .arg(QDir::toNativeSeparators(percorso)));
}
