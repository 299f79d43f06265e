// The properties panel's frame: the page stack scrolls up and down when the window is
// too short for the page, and is never narrower than the page needs, so a page is never
// cut or squeezed over itself.
#ifndef PANNELLOSCORREVOLE_H
#define PANNELLOSCORREVOLE_H

#include <QScrollArea>

class PannelloScorrevole : public QScrollArea
{
    Q_OBJECT
public:
    explicit PannelloScorrevole(QWidget* parent = nullptr);

    // The widest the panel grows with the window, unless a page needs more to show its
    // texts whole at the screen's font.
    void setLarghezzaMassima(int larghezza);

    // The page's own width plus room for the scroll bar, whether it shows or not: the
    // bar appearing then takes nothing from the page.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    int larghezzaCornice() const;
    void aggiornaMassimo();

    int m_larghezzaMassima = QWIDGETSIZE_MAX;
};

#endif // PANNELLOSCORREVOLE_H
