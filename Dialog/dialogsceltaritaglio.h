// Asks how an image is cut by the shapes drawn on it: which areas turn transparent
// (the inner or the outer ones) and whether the uncut image is kept beside the new one.
// The answers mean something only after the dialog was accepted.
#ifndef DIALOGSCELTARITAGLIO_H
#define DIALOGSCELTARITAGLIO_H

#include <QDialog>

namespace Ui {
class DialogSceltaRitaglio;
}

class DialogSceltaRitaglio : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSceltaRitaglio(QWidget* parent);
    ~DialogSceltaRitaglio() override;

    // True when "Aree interne" was chosen: the inside of the shapes is kept.
    bool ritaglioInterno() const { return m_ritaglioInterno; }
    bool conservaOriginale() const { return m_conservaOriginale; }

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::DialogSceltaRitaglio* ui;
    bool m_ritaglioInterno = true;
    bool m_conservaOriginale = false;
};

#endif // DIALOGSCELTARITAGLIO_H
