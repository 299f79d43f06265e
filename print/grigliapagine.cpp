/*
 * Works out how many printer pages cover a sheet and lists the chosen ones by grid cell.
 */
#include "print/grigliapagine.h"

namespace grigliaPagine {

QSize dimensioni(const QSizeF& foglio, const QSizeF& pagina)
{
    if (pagina.width() <= 0 || pagina.height() <= 0)
        return QSize(0, 0);
    // Adding 1 and truncating rounds up, less the tolerance: 16.54 over 8.27 gives 2.99, so 2;
    // 16.60 gives 3.001, so 3.
    const int colonne = int((foglio.width() - kTolleranzaPollici) / pagina.width() + 1);
    const int righe = int((foglio.height() - kTolleranzaPollici) / pagina.height() + 1);
    return QSize(qMax(0, colonne), qMax(0, righe));
}

// On a grid of 3 by 2, pages 2 to 4 give (1,0), (2,0), (0,1); numbers past the last page add
// nothing.
QList<QPoint> pagine(const QSize& griglia, int primaPagina, int ultimaPagina)
{
    const int totale = griglia.width() * griglia.height();
    const int prima = primaPagina > 0 ? primaPagina : 1;
    const int ultima = ultimaPagina > 0 ? ultimaPagina : totale;
    QList<QPoint> risultato;
    int numero = 0;
    for (int r = 0; r < griglia.height(); ++r) {
        for (int c = 0; c < griglia.width(); ++c) {
            ++numero;
            if (numero >= prima && numero <= ultima)
                risultato.append(QPoint(c, r));
        }
    }
    return risultato;
}

}
