// The main window as the program builds it, with a prompter of the test's standing for
// the user. What the start tells (settings files the test's folder lacks) is forgotten,
// and the window closes without asking to save what the test did.
#ifndef FINESTRAPROVA_H
#define FINESTRAPROVA_H

#include "app/mainwindow.h"
#include "tests/prompterprova.h"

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

} // namespace tavemtest

#endif // FINESTRAPROVA_H
