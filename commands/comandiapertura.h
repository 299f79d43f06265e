// The undo commands of the opening page: height, threshold or sill, sill thickness, arch
// rise, the jambs, placement kind, shape, door or window, simplified drawing, visibility
// and the two material slots. Each records the openings of its list (other items are
// passed over) and the default opening; values go through the scene's opening appliers
// and every redo and undo refills the opening page (the material command only while its
// panel refresh is on).
#ifndef COMANDIAPERTURA_H
#define COMANDIAPERTURA_H

#include <QList>

#include "commands/cambioproprieta.h"

class CTipoAperturaRec;
class CTipoMateriale;
class MainWindow;
class QGraphicsItem;
class Scene;

struct TrattiAperturaBase {
    using Elemento = CTipoAperturaRec;
    static CTipoAperturaRec* accetta(QGraphicsItem* item);
    static CTipoAperturaRec* predefinito(MainWindow* win);
    static void chiudi(MainWindow* win, bool riempiPannello);
};

// One property of an opening of type `V`, kept in the record field `K`. `parte` is the
// jamb (0 left, 1 right) or the material slot (0 outside, 1 inside) where the property
// has one.
template <typename V, typename R, R ElaboratedItems::*K>
struct TrattiApertura : TrattiAperturaBase {
    using Valore = V;
    static constexpr R ElaboratedItems::*kCampo = K;
    V (*leggiDa)(const CTipoAperturaRec&, short parte) = nullptr;
    bool (*applicaA)(Scene&, CTipoAperturaRec*, V, short parte) = nullptr;
    short parte = 0;
    V leggi(const CTipoAperturaRec& apertura) const { return leggiDa(apertura, parte); }
    void applica(Scene& scena, CTipoAperturaRec* apertura, const V& valore) const
    {
        applicaA(scena, apertura, valore, parte);
    }
};

using TrattiAperturaReale = TrattiApertura<qreal, qreal, &ElaboratedItems::realValue>;
using TrattiAperturaIntera = TrattiApertura<short, int, &ElaboratedItems::intValue>;
using TrattiAperturaFlag = TrattiApertura<bool, bool, &ElaboratedItems::boolValue>;
using TrattiAperturaMateriale = TrattiApertura<CTipoMateriale*, CTipoMateriale*, &ElaboratedItems::mat>;

#define TAVEM_COMANDO_APERTURA(Classe, Tratti, TipoValore)                                                  \
    class Classe : public CambioProprieta<Tratti>                                                            \
    {                                                                                                        \
    public:                                                                                                  \
        Classe(QList<QGraphicsItem*> list, TipoValore value, MainWindow* mwin, QUndoCommand* parent = nullptr); \
    };

TAVEM_COMANDO_APERTURA(ChangeAltezzaAperturaCommand, TrattiAperturaReale, qreal)
TAVEM_COMANDO_APERTURA(ChangeSoglDavAperturaCommand, TrattiAperturaReale, qreal)
TAVEM_COMANDO_APERTURA(ChangeSpessoreDavanzaleAperturaCommand, TrattiAperturaReale, qreal)
TAVEM_COMANDO_APERTURA(ChangeFrecciaAperturaCommand, TrattiAperturaReale, qreal)
TAVEM_COMANDO_APERTURA(ChangeTipoAperturaCommand, TrattiAperturaIntera, short)
TAVEM_COMANDO_APERTURA(ChangeGeometriaAperturaCommand, TrattiAperturaIntera, short)
TAVEM_COMANDO_APERTURA(ChangeIsPortaAperturaCommand, TrattiAperturaFlag, bool)
TAVEM_COMANDO_APERTURA(ChangeAperturaSemplificataCommand, TrattiAperturaFlag, bool)
TAVEM_COMANDO_APERTURA(ChangeIsVisibileAperturaCommand, TrattiAperturaFlag, bool)

#undef TAVEM_COMANDO_APERTURA

// Jamb `part`: 0 left, 1 right.
class ChangeDimMazRLAperturaCommand : public CambioProprieta<TrattiAperturaReale>
{
public:
    ChangeDimMazRLAperturaCommand(QList<QGraphicsItem*> list, qreal value, short part, MainWindow* mwin,
                                  QUndoCommand* parent = nullptr);
};

class ChangeAmpMazRLAperturaCommand : public CambioProprieta<TrattiAperturaReale>
{
public:
    ChangeAmpMazRLAperturaCommand(QList<QGraphicsItem*> list, qreal value, short part, MainWindow* mwin,
                                  QUndoCommand* parent = nullptr);
};

// Slot `index`: 0 outside, 1 inside.
class ChangeMaterialAperturaCommand : public CambioProprieta<TrattiAperturaMateriale>
{
public:
    ChangeMaterialAperturaCommand(QList<QGraphicsItem*> list, int index, CTipoMateriale* value, MainWindow* mwin,
                                  QUndoCommand* parent = nullptr);
};

#endif // COMANDIAPERTURA_H
