// What the parametric generators share: the main window they work for, the validity of
// each number field, the elements of the current run, the refusal of a run too large to
// build, and the steps that hand the made elements to the floor and the undo history.
// Each generator is a Designer dialog deriving from this class.
#ifndef DIALOGGENERATORE_H
#define DIALOGGENERATORE_H

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

#include <initializer_list>
#include <utility>

class CTipoObjRec;
class MainWindow;
class MyFormatter;
class QGraphicsItem;
class QLineEdit;

class DialogGeneratore : public QDialog
{
    Q_OBJECT

public:
    // A run that would make more elements than this is refused before anything is made.
    static constexpr qint64 kMassimoElementi = 100000;

    ~DialogGeneratore() override;

    // No number field holds a rejected entry.
    bool datiValidi() const { return m_campiRifiutati.isEmpty(); }
    // The elements made by the latest run, in creation order.
    const QList<QGraphicsItem*>& elementiCreati() const { return listaElementiCreati; }

protected:
    // `parent` is the main window; a dialog built without one makes nothing.
    explicit DialogGeneratore(QWidget* parent);

    // ---- Number fields ------------------------------------------------------------------
    // Each checks the field's text with the formatter of its quantity; the parameter
    // takes the value only when it is accepted, so a rejected number never reaches the
    // geometry. The field keeps its text as typed and its own validity until it is
    // checked again.
    bool leggiLunghezza(QLineEdit* campo, double min, double max, double& parametro);
    bool leggiAngolo(QLineEdit* campo, double min, double max, double& parametro);
    bool leggiCoefficiente(QLineEdit* campo, double min, double max, double& parametro);
    bool leggiReale(const MyFormatter& formato, QLineEdit* campo, double min, double max, double& parametro);
    // Checked against the formatter's own range.
    bool leggiRealeSenzaLimiti(const MyFormatter& formato, QLineEdit* campo, double& parametro);
    bool leggiIntero(const MyFormatter& formato, QLineEdit* campo, int min, int max, qint32& parametro);
    // For entries that are not line edits (table cells): `campo` only identifies it.
    void segnaCampo(const void* campo, bool valido);
    // Shows each length in its field in the drawing's length format (nothing without a
    // main window).
    void mostraLunghezze(std::initializer_list<std::pair<QLineEdit*, double>> campi) const;

    // ---- Acceptance -----------------------------------------------------------------------
    // False, after showing `messaggio`, when a field holds a rejected entry or there is
    // no main window.
    bool datiAccettabili(const QString& messaggio) const;
    // False, after telling the user the count, when a run would make more than
    // kMassimoElementi elements. A double holds any count a generator can reach.
    static bool conteggioAmmesso(double conteggio);
    // The floor item new elements go under; null without a current floor.
    QGraphicsItem* pianoCorrente() const;
    // Raises the scene's highest z by the generators' step and gives it to the item.
    void impilaSopra(QGraphicsItem* item) const;
    // Pushes one add command for the item (clearing the selection).
    void registraAggiunta(QGraphicsItem* item) const;
    // Groups the run's elements on the current floor into a new selected object; null
    // when nothing could be grouped.
    CTipoObjRec* raggruppaCreati();
    // The common recording: with `raggruppa` the run's elements become one group
    // recorded by one add command (its height computed first), otherwise each element
    // gets its own add command in creation order. The caller holds the undo macro.
    void registraCreati(bool raggruppa);

    MainWindow* mainWin = nullptr;
    QList<QGraphicsItem*> listaElementiCreati;

private:
    QSet<const void*> m_campiRifiutati;
};

#endif // DIALOGGENERATORE_H
