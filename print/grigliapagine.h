// How a sheet larger than one printer page is cut into pages: a grid counted from the
// sheet's top-left corner, row by row, of which a page range picks the pages to print.
#ifndef GRIGLIAPAGINE_H
#define GRIGLIAPAGINE_H

#include <QList>
#include <QPoint>
#include <QSizeF>

namespace grigliaPagine {

// A sheet that passes a whole number of pages by less than this (inches) takes no
// further page.
constexpr qreal kTolleranzaPollici = 0.05;
// Printers give their pages in millimetres, sheets are in centimetres.
constexpr qreal kMillimetriPerCm = 10.0;

// Columns (width) and rows (height) of pages for a sheet, both sizes in inches.
QSize dimensioni(const QSizeF& foglio, const QSizeF& pagina);

// The pages to print as (column, row), in printing order: page numbers count from 1,
// row by row from the top; `primaPagina` and `ultimaPagina` 0 mean from the first and
// to the last.
QList<QPoint> pagine(const QSize& griglia, int primaPagina, int ultimaPagina);

}

#endif // GRIGLIAPAGINE_H
