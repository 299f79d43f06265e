// Measures and small services that the element classes share in how they draw, pick,
// read and show themselves in the properties panel.
#ifndef ELEMENTICOMUNI_H
#define ELEMENTICOMUNI_H

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPointF>
#include <QString>
#include <QTransform>

#include "core/categorielog.h"

class QDataStream;

#include <cmath>

class CTipiElementi;

// ---- drawing and picking --------------------------------------------------------------
// Width in screen pixels of the band along an outline that picks the element.
constexpr qreal kBandaSelezionePixel = 15;
// The pick band of a line: half the pen plus this many screen pixels.
constexpr qreal kMetaPenna = 0.5;
constexpr qreal kPixelPresa = 10;
// A view or item scale this small counts as none.
constexpr qreal kScalaNulla = 1e-12;
// The area repainted around an element on selection and release.
constexpr qreal kMargineAggiornamento = 1;
// The debug display of the item origin.
constexpr qreal kRaggioOrigine = 15;
// Outline of an element whose borders are hidden: faint, so it can still be found.
constexpr QColor kColoreBordoNascosto(50, 50, 50, 100);
// The selection colour of an element that has no window to take it from.
constexpr QColor kColoreSelezioneRiserva(100, 100, 100, 50);
// Measure texts are placed at this many screen pixels per centimetre of their font.
constexpr qreal kPixelTestoMisure = 100;
// Labels along a line whose angle lies strictly between these read upside down and are
// turned by half a turn.
constexpr qreal kAngoloCapovolto1 = 90;
constexpr qreal kAngoloCapovolto2 = 270;
// A trace within this many degrees of a direction counts as running along it.
constexpr qreal kTolleranzaAngolo = 5;

// ---- records --------------------------------------------------------------------------
// A label record is a whole text record with its common block: never fewer bytes.
constexpr qint64 kByteMinimiEtichetta = 64;

// ---- the properties panel -------------------------------------------------------------
// The transparency field counts per cent; the rotation dial shows this for several
// elements, and the selection field this word when not one element is selected.
constexpr int kPercento = 100;
constexpr int kDialMultiplo = 270;
inline const QString kSelezioneDefault = QStringLiteral("default");
// The IFC class of a drafting element that names none.
inline const QString kClasseIFCDefault = QStringLiteral("IfcMember");

// ---- services -------------------------------------------------------------------------
// Within eps of each other along both axes.
inline bool vicino(const QPointF& a, const QPointF& b, qreal eps)
{
    return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps;
}

// A child built for a record that turned out damaged: out of the scene, then gone.
inline void scarta(QGraphicsItem* item)
{
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}

// The elements of kind `tipo` (65536 + n) among `scena`'s selected items: how many, with
// `ultimo` set to the last of them (left as it is when there is none). The properties
// pages fill their fields from it.
template <typename Elemento>
int selezionatiDelTipo(const QGraphicsScene* scena, int tipo, Elemento*& ultimo)
{
    if (!scena)
        return 0;
    int quanti = 0;
    const auto selezionati = scena->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (item->type() != tipo)
            continue;
        ++quanti;
        if (auto* elemento = dynamic_cast<Elemento*>(item))
            ultimo = elemento;
    }
    return quanti;
}

// The element a properties page of kind `tipo` shows: the last selected one, else the
// window's default `predefinito`; `conteggio` receives the number selected.
template <typename Elemento>
Elemento* sorgenteDelTipo(const QGraphicsScene* scena, Elemento* predefinito, int tipo, int& conteggio)
{
    Elemento* sorgente = predefinito;
    conteggio = selezionatiDelTipo(scena, tipo, sorgente);
    return sorgente;
}

// The window's default element of a kind a paste of properties takes the style from:
// `modello`, or null with `avviso` in the log when there is none.
template <typename Elemento>
const Elemento* modelloDaIncollare(const Elemento* modello, const char* avviso)
{
    if (!modello)
        qCWarning(logElementi) << avviso;
    return modello;
}

// The window's default element of a kind takes `sorgente`'s properties, but no place,
// scale or turn of its own: pasting later hands on the look alone.
template <typename Elemento>
void copiaNelModello(Elemento* modello, Elemento* sorgente)
{
    modello->clone(sorgente);
    modello->setTransform(QTransform());
    modello->setScale(1);
    modello->setRotation(0);
}

// A record's common block starts from empty lists; the element then fills them with its
// own values and flags. Emptied with their room given back (clear() keeps it).
template <typename Elemento>
void svuotaListeRecord(Elemento& elemento)
{
    elemento.listaReal = {};
    elemento.listaInt = {};
    elemento.listaBool = {};
    elemento.listaString = {};
}

// The common block of a record, after the element's own fields: the lists emptied,
// `riempi` filling them with the element's values and flags, then the block written.
template <typename Elemento, typename Riempi>
void scriviBloccoComune(Elemento& elemento, QDataStream& out, Riempi riempi)
{
    svuotaListeRecord(elemento);
    riempi();
    elemento.CTipiElementi::serialize(out);
}

// A new copy of `elemento` (its copy constructor) under the same parent, of the same
// document and with the same flags.
template <typename Elemento>
Elemento* nuovaCopia(Elemento* elemento)
{
    auto* copia = new Elemento(elemento, elemento->parentItem());
    copia->setMyDocument(elemento->myDocument());
    copia->setFlags(elemento->flags());
    return copia;
}

// The same with `completa` applied to the copy, for what the copy constructor leaves out.
template <typename Elemento, typename Completa>
Elemento* nuovaCopia(Elemento* elemento, Completa completa)
{
    Elemento* copia = nuovaCopia(elemento);
    completa(copia);
    return copia;
}

// clone() of an element of kind `Elemento`: `copia` makes `elemento` a copy of `sorgente`.
// Null, with `avviso` in the log and nothing changed, when `sorgente` is of another kind.
template <typename Elemento, typename Copia>
Elemento* clonaDelTipo(Elemento* elemento, CTipiElementi* sorgente, const char* avviso, Copia copia)
{
    auto* altro = dynamic_cast<Elemento*>(sorgente);
    if (!altro) {
        qCWarning(logElementi) << avviso;
        return nullptr;
    }
    copia(altro);
    return elemento;
}

// Copy of properties: `elemento`'s look goes into `modello`, the window's default element of
// its kind (copiaNelModello), and the window remembers the kind in `tipoCopiato`. Null,
// changing nothing, without a default element; `modello` otherwise, for what the kind
// clears of it.
template <typename Elemento>
Elemento* copiaProprietaNelModello(Elemento* elemento, Elemento* modello, int& tipoCopiato)
{
    if (!modello)
        return nullptr;
    tipoCopiato = elemento->type();
    copiaNelModello(modello, elemento);
    return modello;
}

#endif // ELEMENTICOMUNI_H
