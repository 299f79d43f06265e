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

ListaFile listaRiempimenti(int tipo)
{
    switch (tipo) {
    case bitmap: return &MainWindow::riempimentiBitMap;
    case image: return &MainWindow::riempimentiImage;
    case diagonali: return &MainWindow::riempimentiDiagonale;
    case tassello: return &MainWindow::riempimentiTassello;
    // Hatches go through the file's list like the other kinds: a raw index would pick
    // another document's hatch.
    case autocad: return &MainWindow::riempimentiAutocad;
    case gradiente: return &MainWindow::riempimentiGradiente;
    default: return nullptr;
    }
}

int fillDaScrivere(const MainWindow* win, int tipo, int indice)
{
    const ListaFile lista = listaRiempimenti(tipo);
    return lista ? daScrivere(win, lista, indice) : indice;
}

typefill tipoFillDaValore(int valore)
{
    return valore >= undefined && valore <= gradiente ? typefill(valore) : undefined;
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
