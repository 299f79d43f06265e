#include "core/indicistile.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"

namespace indicistile {

namespace {
constexpr int kAssente = -1;
// Entry 0 of the material table is the base material, never named by an element.
constexpr int kPrimoMateriale = 1;
}

int perScrittura(const QVector<int>& listaFile, int indice)
{
    return int(listaFile.indexOf(indice));
}

int perLettura(const QVector<int>& listaFile, int posizione)
{
    if (posizione < 0 || posizione >= listaFile.size())
        return kAssente;
    return listaFile.at(posizione);
}

int daScrivere(const MainWindow* win, ListaFile lista, int indice)
{
    if (!win || !win->salvaApriOggetto)
        return indice;
    return perScrittura(win->*lista, indice);
}

int daLeggere(const MainWindow* win, ListaFile lista, int valore)
{
    if (!win || !win->salvaApriOggetto)
        return valore;
    return perLettura(win->*lista, valore);
}

int indiceMateriale(const MainWindow* win, const CTipoMateriale* materiale)
{
    if (!win || !materiale)
        return 0;
    for (int i = kPrimoMateriale; i < win->materiale.size(); ++i) {
        if (win->materiale.at(i) == materiale)
            return i;
    }
    return 0;
}

CTipoMateriale* materialeDaIndice(const MainWindow* win, int indice)
{
    if (!win || indice < kPrimoMateriale || indice >= win->materiale.size())
        return nullptr;
    return win->materiale.at(indice);
}

}
