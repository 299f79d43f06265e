// The clipboard record of copied elements: the line types, materials, line thicknesses
// and fills the elements use, then the elements, each as its kind and its own record
// (an opening followed by its scene position and the centre of its axis line). Styles
// are named by their position in the record's own lists, as in floor files, so that a
// paste into another document rebuilds the elements with equal styles. The record is
// read as untrusted input: a damaged record or an element kind this version cannot
// paste leaves the document as it was.
#ifndef RECORDAPPUNTI_H
#define RECORDAPPUNTI_H

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class QGraphicsItem;
class CTipiElementi;
class CTipoAperturaRec;
class CTipoMateriale;
class MainWindow;

namespace recordAppunti {

// The clipboard format that carries the record.
QString formato();

// The record of `elementi` (the scene's selected elements, openings and labels
// included), whose styles are those that `principali` (the selected main items) use.
// Openings whose wall is among the elements travel inside it; labels and hole polygons
// are left out. Empty, with a warning, when an element could not be written.
QByteArray scrivi(MainWindow* win, const QList<CTipiElementi*>& elementi, const QList<QGraphicsItem*>& principali);

// One entry read from the record: an element already built on the active floor, or an
// opening read aside with the points that say where it goes.
struct Voce {
    CTipiElementi* elemento = nullptr;
    std::unique_ptr<CTipoAperturaRec> apertura;
    QPointF inserimento;
    QPointF centroAsse;
};

// What a paste read.
struct Lettura {
    std::vector<Voce> voci;
    // Materials the record added to the window's table.
    QVector<CTipoMateriale*> nuoviMateriali;
};

// Reads `dati` into the window: the styles merged into its tables, the elements built
// on its active floor (not yet recorded for undo). On damage, or an element kind that
// cannot be pasted, nothing read stays: false, with the window's tables, index lists
// and floors as they were.
bool leggi(const QByteArray& dati, MainWindow* win, Lettura& lettura);

}

#endif // RECORDAPPUNTI_H
