#include "core/prompter.h"

#include "Dialog/previewfiledialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {
Prompter* g_installedPrompter = nullptr;
Prompter* g_fallbackPrompter = nullptr;

// A modal box with the text, the informative text and `pulsanti`, `predefinito` the
// default; the button the user pressed (or the escape button when the box was closed).
int scelta(const QString& text, const QString& informativeText, QMessageBox::StandardButtons pulsanti,
           QMessageBox::StandardButton predefinito, QMessageBox::Icon icona = QMessageBox::NoIcon)
{
    QMessageBox box;
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setIcon(icona);
    box.setStandardButtons(pulsanti);
    box.setDefaultButton(predefinito);
    return box.exec();
}
}

void Prompter::alert(const QString& message)
{
    // No title, icon or buttons set: the box offers its single OK button.
    QMessageBox box;
    box.setText(message);
    box.exec();
}

void Prompter::alertWithDetail(const QString& text, const QString& informativeText)
{
    QMessageBox box;
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setStandardButtons(QMessageBox::Cancel);
    box.exec();
}

void Prompter::information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text);
}

bool Prompter::question(const QString& text, const QString& informativeText)
{
    return scelta(text, informativeText, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::Warning)
           == QMessageBox::Yes;
}

bool Prompter::questionYesDefault(const QString& text, const QString& informativeText)
{
    return scelta(text, informativeText, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

Prompter::SearchChoice Prompter::askSearchElsewhere(const QString& text, const QString& informativeText,
                                                    const QString& neverText)
{
    QMessageBox box;
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    const QAbstractButton* mai = box.addButton(neverText, QMessageBox::ApplyRole);
    const int risposta = box.exec();
    if (box.clickedButton() == mai)
        return SearchChoice::Never;
    return risposta == QMessageBox::Yes ? SearchChoice::Yes : SearchChoice::No;
}

Prompter::SaveChoice Prompter::askSaveChanges(const QString& text, const QString& informativeText)
{
    switch (scelta(text, informativeText, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                   QMessageBox::Save)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        // Closing the box by its frame or Escape keeps the document open.
        return SaveChoice::Cancel;
    }
}

bool Prompter::askSave(const QString& text, const QString& informativeText)
{
    return scelta(text, informativeText, QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save) == QMessageBox::Save;
}

bool Prompter::confirm(const QString& text, const QString& informativeText)
{
    return scelta(text, informativeText, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

QString Prompter::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
}

QString Prompter::saveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    QFileDialog dialogo(nullptr, caption, folder, filter);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix takes the filter's, before the dialog asks whether
    // to replace an existing file: the question then concerns the file that is written.
    dialogo.setDefaultSuffix(suffissoDelFiltro(filter));
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    return dialogo.selectedFiles().value(0);
}

QString Prompter::saveFileNameFormats(QWidget* parent, const QString& caption, const QString& folder,
                                      const QStringList& filters, QString& selectedFilter,
                                      const QString& defaultSuffix)
{
    QFileDialog dialogo(parent, caption, folder);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters(filters);
    if (!selectedFilter.isEmpty())
        dialogo.selectNameFilter(selectedFilter);
    dialogo.setDefaultSuffix(defaultSuffix);
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    selectedFilter = dialogo.selectedNameFilter();
    return dialogo.selectedFiles().value(0);
}

QString Prompter::suffissoDelFiltro(const QString& filter)
{
    static const QRegularExpression kPrimoSuffisso(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    return kPrimoSuffisso.match(filter).captured(1);
}

QString Prompter::existingDirectory(const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(nullptr, caption, folder);
}

void Prompter::aboutQt(QWidget* parent)
{
    QMessageBox::aboutQt(parent);
}

QColor Prompter::chooseColor(const QColor& initial, QWidget* parent)
{
    return QColorDialog::getColor(initial, parent);
}

std::optional<QFont> Prompter::chooseFont(const QFont& initial, QWidget* parent, const QString& title)
{
    bool scelto = false;
    const QFont font = QFontDialog::getFont(&scelto, initial, parent, title, QFontDialog::DontUseNativeDialog);
    if (!scelto)
        return std::nullopt;
    return font;
}

namespace {
// The prompter that shows real dialogs; the open chooser with a preview is the program's own.
class PrompterSchermo : public Prompter
{
public:
    QString openFileNamePreview(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                                int& larghezzaPannello, const QList<QUrl>& cartelle) override
    {
        PreviewFileDialog dialogo(parent, caption, folder, filter, larghezzaPannello);
        dialogo.setSidebarUrls(cartelle);
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        const bool scelto = dialogo.exec() == QDialog::Accepted;
        larghezzaPannello = dialogo.getSizePanel();
        return scelto ? dialogo.selectedFiles().value(0) : QString();
    }

    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter) override
    {
        return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
    }
};
}

QString Prompter::openFileNamePreview(QWidget*, const QString& caption, const QString& folder, const QString& filter,
                                      int&, const QList<QUrl>&)
{
    return openFileName(caption, folder, filter);
}

QStringList Prompter::openFileNames(QWidget*, const QString& caption, const QString& folder, const QString& filter)
{
    const QString percorso = openFileName(caption, folder, filter);
    return percorso.isEmpty() ? QStringList() : QStringList{percorso};
}

Prompter* Prompter::current()
{
    static PrompterSchermo screenPrompter;
    if (g_installedPrompter)
        return g_installedPrompter;
    return g_fallbackPrompter ? g_fallbackPrompter : &screenPrompter;
}

void Prompter::install(Prompter* prompter)
{
    g_installedPrompter = prompter;
}

void Prompter::installFallback(Prompter* prompter)
{
    g_fallbackPrompter = prompter;
}
