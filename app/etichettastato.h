// A status-bar label whose text changes often at the same size: the pointer's
// coordinates, in a fixed-pitch font and fixed-width fields, the selection, the floor,
// the scale. Any label's new text lays the whole bar out again, and the bar the whole
// window; held at the size of its text, a label lays them out only when that size
// changes. The size is the one the bar gives a label of that text: its size hint, at
// least the least width asked for and at most the greatest.
#ifndef ETICHETTASTATO_H
#define ETICHETTASTATO_H

#include <QHash>
#include <QLabel>
#include <QSize>

class EtichettaStato : public QLabel
{
    Q_OBJECT

public:
    EtichettaStato(const QString& testo, int larghezzaMinima, QWidget* parent = nullptr,
                   int larghezzaMassima = QWIDGETSIZE_MAX);

    // The text of `etichetta`: through the held size when it is one of these, else as
    // any label takes it.
    static void scrivi(QLabel* etichetta, const QString& testo);

protected:
    void changeEvent(QEvent* evento) override;

private:
    void adatta();
    // What the size of the text hangs on: in a fixed-pitch font its characters with
    // every one of a number's the same, else the text itself.
    QString sagoma(const QString& testo) const;

    int m_larghezzaMinima;
    int m_larghezzaMassima;
    // Measures a text as a free label would take it: this label's own size hint never
    // falls below the size it is held at, so a shorter text would keep the longer size.
    QLabel m_metro;
    // The sizes measured, by the text's shape; the font and the style decide them.
    QHash<QString, QSize> m_misure;
    bool m_passoFisso = false;
};

#endif // ETICHETTASTATO_H
