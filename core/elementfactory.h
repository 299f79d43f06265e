// The registry that turns an element kind read from a stream (65536 + n) into a new
// element of the right class under its floor or group. Each element class adds its row;
// a kind without a row cannot be read, and so must not be written either.
#ifndef ELEMENTFACTORY_H
#define ELEMENTFACTORY_H

#include <QHash>

#include <functional>

class QDataStream;
class CTipiElementi;
class QGraphicsItem;
class CTipoLucRec;
class MainWindow;

class ElementFactory
{
public:
    struct Voce {
        // Constructs the element as a child of `padre` (a floor, or a group whose
        // record holds the element).
        std::function<CTipiElementi*(QGraphicsItem* padre)> crea;
        // Reads the element's record; by default the element's own deserialize.
        std::function<void(CTipiElementi*, QDataStream&)> leggi;
        // Runs once the record is read (grips, labels, markers...).
        std::function<void(CTipiElementi*)> dopoLettura;
        // Re-attach the element to its floor once read, with its geometry
        // notification held back so that no itemChange reaction runs.
        bool riparenta = true;
    };

    static ElementFactory& instance();

    void registra(int tipo, const Voce& voce);
    // The row of `tipo`, or an empty row (no `crea`) when there is none.
    Voce voce(int tipo) const { return m_voci.value(tipo); }
    void rimuovi(int tipo);
    bool conosce(int tipo) const;

    // Constructs and reads one element of `tipo` under `piano`, with `piano`'s main
    // window as its document. Null, with the stream marked corrupt, for an unknown kind
    // or a damaged record (the element is then discarded).
    CTipiElementi* leggiElemento(int tipo, CTipoLucRec* piano, QDataStream& in);

    // Constructs one element of `tipo` under `padre`, owned by `win` before and after its
    // record is read, and reads it; the container then places it its own way (no
    // re-parenting, no after-read step here). Null, with the stream marked corrupt, for an
    // unknown kind or a damaged record (the element is then discarded).
    CTipiElementi* costruisciELeggi(int tipo, QGraphicsItem* padre, MainWindow* win, QDataStream& in);

private:
    ElementFactory();
    QHash<int, Voce> m_voci;
};

#endif // ELEMENTFACTORY_H
