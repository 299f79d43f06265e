// The main window as the program builds it, with a prompter of the test's standing for
// the user. What the start tells (settings files the test's folder lacks) is forgotten,
// and the window closes without asking to save what the test did.
#ifndef FINESTRAPROVA_H
#define FINESTRAPROVA_H

#include "app/mainwindow.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"
#include "tests/prompterprova.h"

#include <QAction>
#include <QGraphicsScene>

#include <memory>

namespace tavemtest {

template <class PrompterDellaProva = PrompterProva>
struct FinestraProva {
    FinestraProva()
        : win(std::make_unique<MainWindow>())
    {
        prompter.avvisi.clear();
    }
    ~FinestraProva() { win->setWindowModified(false); }
    FinestraProva(const FinestraProva&) = delete;
    FinestraProva& operator=(const FinestraProva&) = delete;
    MainWindow& w() { return *win; }

    // Installed first, so it answers for the window's start too.
    PrompterDellaProva prompter;
    std::unique_ptr<MainWindow> win;
};

// A window's action by its object name.
inline QAction* azione(MainWindow& win, const char* nome)
{
    return win.findChild<QAction*>(QLatin1String(nome));
}

// The image elements on the plan, deleted ones left out.
inline QList<CTipoPixmapRec*> immaginiInPianta(MainWindow& win)
{
    QList<CTipoPixmapRec*> immagini;
    const auto items = win.getScene()->items();
    for (QGraphicsItem* item : items) {
        auto* immagine = dynamic_cast<CTipoPixmapRec*>(item);
        if (immagine && !immagine->deleted())
            immagini << immagine;
    }
    return immagini;
}

} // namespace tavemtest

#endif // FINESTRAPROVA_H
