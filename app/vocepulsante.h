// One row of a palette table: a tool button of the form described by its object name,
// picture, texts and the few properties the palette buttons differ in. The kind palette,
// the sub-tool pages and the function pages build their buttons from such rows.
#ifndef VOCEPULSANTE_H
#define VOCEPULSANTE_H

#include "app/formmainwindow.h"
#include "core/globaliunit.h"

#include <QRect>

#include <cstddef>

class QToolButton;
class QWidget;

struct VocePulsante {
    enum Proprieta : unsigned {
        kSelezionabile = 1,   // checkable and auto-exclusive among its siblings
        kSelezionato = 2,     // checked after construction
        kManina = 4,          // pointing-hand cursor
        kLatoFisso = 8,       // a fixed square of kLatoPulsante
        kSoloMassimo = 16,    // at most kLatoPulsante square, no minimum
    };
    // The palette's buttons and pictures are 32-pixel squares.
    static constexpr int kLatoPulsante = 32;

    QToolButton* Ui::MainWindow::*membro;
    const char* nome;
    const char* icona;          // resource path; null: no picture
    int latoIcona;              // 0: Qt's default icon size
    const char* suggerimento;   // translated; null: none
    const char* testo;          // translated; null: left as it is
    unsigned proprieta;
    QRect geometria;            // empty: a layout places the button

    // Creates the button as a child of `genitore` and stores it in its member of `ui`.
    QToolButton* crea(Ui::MainWindow& ui, QWidget* genitore) const;
    // Sets the tooltip and text in the current language.
    void traduci(Ui::MainWindow& ui) const;
};

// Sets the texts of every row of a table.
template <std::size_t N>
void traduciVoci(Ui::MainWindow& ui, const VocePulsante (&voci)[N])
{
    for (const VocePulsante& v : voci)
        v.traduci(ui);
}

// The side of the palette's square buttons, as the tables write it.
constexpr int kLato = VocePulsante::kLatoPulsante;

#define PULSANTE(membro) &Ui::MainWindow::membro, #membro

#endif // VOCEPULSANTE_H
