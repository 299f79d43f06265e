// "Chiave AI": the user types the personal key of the generative-image service, which
// is stored in the user's folder on OK. The field always opens empty and hides what is
// typed: the stored key is never shown again.
#ifndef DIALOGAIAPIKEY_H
#define DIALOGAIAPIKEY_H

#include <QDialog>
#include <QString>

namespace Ui {
class DialogAIApiKey;
}

class DialogAIApiKey : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAIApiKey(QWidget* parent = nullptr);
    ~DialogAIApiKey() override;

    // Writes `chiave` as the key file, readable by its owner only; false, with the user
    // told and any earlier file kept, when it cannot be written.
    static bool salvaChiave(const QString& chiave);
    // The key file in the user's folder.
    static QString percorsoChiave();

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::DialogAIApiKey* ui;
    QString m_chiave;
};

#endif // DIALOGAIAPIKEY_H
