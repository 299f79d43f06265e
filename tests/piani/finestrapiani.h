// A main window with floors of the test's naming, and a prompter that answers the
// questions as the test says and keeps what the window told.
#ifndef FINESTRAPIANI_H
#define FINESTRAPIANI_H

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/prompterprova.h"

#include <QStringList>

#include <memory>

namespace tavemtest {

class PrompterPiani : public PrompterProva
{
public:
    bool question(const QString& text, const QString& info) override
    {
        domande << text + info;
        return risposta;
    }
    bool questionYesDefault(const QString& text, const QString& info) override
    {
        domande << text + info;
        return risposta;
    }
    bool confirm(const QString& text, const QString& info) override
    {
        domande << text + QLatin1Char('|') + info;
        return risposta;
    }
    void information(QWidget*, const QString& title, const QString& text) override
    {
        avvisi << title + QLatin1Char('|') + text;
    }

    bool risposta = false;
    QStringList domande;
};

struct FinestraPiani {
    // The floors named `nomi`, the first active, in place of the document's own.
    explicit FinestraPiani(const QStringList& nomi)
        : win(std::make_unique<MainWindow>())
    {
        win->FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        win->mainHdl.clear();
        for (const QString& nome : nomi)
            aggiungiPiano(nome);
        win->pnAtt = 0;
        win->aggiornaPiani(true);
        prompter.avvisi.clear();
    }
    ~FinestraPiani() { win->setWindowModified(false); }
    FinestraPiani(const FinestraPiani&) = delete;
    FinestraPiani& operator=(const FinestraPiani&) = delete;

    CTipoLucRec* aggiungiPiano(const QString& nome)
    {
        auto* p = new CTipoLucRec;
        p->setMyDocument(win.get());
        p->setNomeLuc(nome);
        win->getScene()->addItem(p);
        win->mainHdl.append(p);
        return p;
    }

    MainWindow& w() { return *win; }

    PrompterPiani prompter;
    std::unique_ptr<MainWindow> win;
};

} // namespace tavemtest

#endif // FINESTRAPIANI_H
