// Stands for the user while it lives: keeps what the program tells, declines every
// question and cancels every chooser. A test derives from it for the answers it needs.
#ifndef PROMPTERPROVA_H
#define PROMPTERPROVA_H

#include "core/prompter.h"

#include <QStringList>

namespace tavemtest {

class PrompterProva : public Prompter
{
public:
    PrompterProva() { Prompter::install(this); }
    ~PrompterProva() override { Prompter::install(nullptr); }
    PrompterProva(const PrompterProva&) = delete;
    PrompterProva& operator=(const PrompterProva&) = delete;

    void alert(const QString& message) override { avvisi << message; }
    void alertWithDetail(const QString& text, const QString&) override { avvisi << text; }
    bool question(const QString&, const QString&) override { return false; }
    bool confirm(const QString&, const QString&) override { return false; }
    SaveChoice askSaveChanges(const QString&, const QString&) override { return SaveChoice::Cancel; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString existingDirectory(const QString&, const QString&) override { return {}; }

    QStringList avvisi;
};

} // namespace tavemtest

#endif // PROMPTERPROVA_H
