// The registry that turns an element kind read from a stream (65536 + n) into a new
// element of the right class under its floor. Each element class adds its row; a kind
// without a row cannot be read, and so must not be written either.
#ifndef ELEMENTFACTORY_H
#define ELEMENTFACTORY_H

#include <QHash>

#include <functional>

class QDataStream;
class CTipiElementi;
class CTipoLucRec;
class MainWindow;

class ElementFactory
{
public:
    struct Voce {
        // Constructs the element as a child of `piano`.
        std::function<CTipiElementi*(CTipoLucRec* piano)> crea;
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
    void rimuovi(int tipo);
    bool conosce(int tipo) const;

    // Constructs and reads one element of `tipo` under `piano`, with `piano`'s main
    // window as its document. Null, with the stream marked corrupt, for an unknown kind
    // or a damaged record (the element is then discarded).
    CTipiElementi* leggiElemento(int tipo, CTipoLucRec* piano, QDataStream& in);

private:
    ElementFactory();
    QHash<int, Voce> m_voci;
};

#endif // ELEMENTFACTORY_H
