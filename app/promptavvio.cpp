/*
 * Decides from the argument count and the pending update whether the start prompt is due, and
 * shows it only if its movie is usable.
 */
#include "app/promptavvio.h"

namespace promptAvvio {

bool daMostrare(int argc, bool aggiornamentoInAttesa)
{
    return argc == 1 && !aggiornamentoInAttesa;
}

DialogPrompt* mostra(QWidget* finestra, int argc, bool aggiornamentoInAttesa, const QString& animazione)
{
    if (!daMostrare(argc, aggiornamentoInAttesa))
        return nullptr;
    auto* prompt = new DialogPrompt(finestra, animazione);
    if (!prompt->ismovieOk()) {
        delete prompt;
        return nullptr;
    }
    // The flags go before show(), since changing them on a visible widget hides it.
    prompt->setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    prompt->show();
    return prompt;
}

}
