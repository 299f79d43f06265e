// The undo commands of the stair page: one for each stair property the page edits. Each
// records the stairs of its list (other items are passed over) and the default stair;
// selected stairs take values through the scene's stair appliers, the default stair,
// which is not in the scene, has the field written directly and its riser height or
// total rise recomputed where the property enters them. Every redo and undo refills the
// stair page (the material commands only while their panel refresh is on).
#ifndef COMANDISCALA_H
#define COMANDISCALA_H

#include <QList>

#include "commands/cambioproprieta.h"

class CTipoMateriale;
class CTipoScalaRec;
class MainWindow;
class QGraphicsItem;
class Scene;

// What the default stair recomputes after taking a value.
enum class RicalcoloScala { Nessuno, Alzata, Dislivello };

struct TrattiScalaBase {
    using Elemento = CTipoScalaRec;
    static CTipoScalaRec* accetta(QGraphicsItem* item);
    static CTipoScalaRec* predefinito(MainWindow* win);
    static void chiudi(MainWindow* win, bool riempiPannello);
    static void ricalcola(CTipoScalaRec* scala, RicalcoloScala ricalcolo);
};

// One stair field `campo` of type `C`, edited as `V` and kept in the record field `K`.
template <typename V, typename C, typename R, R ElaboratedItems::*K>
struct TrattiScala : TrattiScalaBase {
    using Valore = V;
    static constexpr R ElaboratedItems::*kCampo = K;
    C CTipoScalaRec::*campo = nullptr;
    bool (Scene::*applicatore)(QGraphicsItem*, V) = nullptr;
    RicalcoloScala ricalcolo = RicalcoloScala::Nessuno;

    V leggi(const CTipoScalaRec& scala) const { return static_cast<V>(scala.*campo); }
    void applica(Scene& scena, CTipoScalaRec* scala, const V& valore) const;
    void applicaPredefinito(MainWindow&, CTipoScalaRec* scala, const V& valore) const
    {
        scala->*campo = static_cast<C>(valore);
        ricalcola(scala, ricalcolo);
    }
};

using TrattiScalaReale = TrattiScala<qreal, double, qreal, &ElaboratedItems::realValue>;
using TrattiScalaIntera = TrattiScala<int, int, int, &ElaboratedItems::intValue>;
// The winders are whole numbers kept in the record as reals.
using TrattiScalaVentaglio = TrattiScala<int, int, qreal, &ElaboratedItems::realValue>;
using TrattiScalaFlag = TrattiScala<bool, bool, bool, &ElaboratedItems::boolValue>;
using TrattiScalaMateriale = TrattiScala<CTipoMateriale*, CTipoMateriale*, CTipoMateriale*, &ElaboratedItems::mat>;

#define TAVEM_COMANDO_SCALA(Classe, Tratti, TipoValore)                                                     \
    class Classe : public CambioProprieta<Tratti>                                                            \
    {                                                                                                        \
    public:                                                                                                  \
        Classe(QList<QGraphicsItem*> list, TipoValore value, MainWindow* mwin, QUndoCommand* parent = nullptr); \
    };

TAVEM_COMANDO_SCALA(ChangeAggettoPedataCommand, TrattiScalaReale, qreal)
TAVEM_COMANDO_SCALA(ChangeAlzataCommand, TrattiScalaReale, qreal)
TAVEM_COMANDO_SCALA(ChangeDislivelloCommand, TrattiScalaReale, qreal)
TAVEM_COMANDO_SCALA(ChangeLarghezzaScalaCommand, TrattiScalaReale, qreal)
TAVEM_COMANDO_SCALA(ChangeMaterialAlzataCommand, TrattiScalaMateriale, CTipoMateriale*)
TAVEM_COMANDO_SCALA(ChangeMaterialFianchiCommand, TrattiScalaMateriale, CTipoMateriale*)
TAVEM_COMANDO_SCALA(ChangeMaterialInferioreCommand, TrattiScalaMateriale, CTipoMateriale*)
TAVEM_COMANDO_SCALA(ChangeMaterialPedataCommand, TrattiScalaMateriale, CTipoMateriale*)
TAVEM_COMANDO_SCALA(ChangeMostraFrecciaCommand, TrattiScalaFlag, bool)
TAVEM_COMANDO_SCALA(ChangeMostraStrutturaCommand, TrattiScalaFlag, bool)
TAVEM_COMANDO_SCALA(ChangeNumeroPedateCommand, TrattiScalaIntera, int)
TAVEM_COMANDO_SCALA(ChangePedataCommand, TrattiScalaReale, qreal)
TAVEM_COMANDO_SCALA(ChangePedateVisCommand, TrattiScalaIntera, int)
TAVEM_COMANDO_SCALA(ChangePianerottoloFinaleCommand, TrattiScalaReale, qreal)
TAVEM_COMANDO_SCALA(ChangePianerottoloInizialeCommand, TrattiScalaReale, qreal)
TAVEM_COMANDO_SCALA(ChangeQuotaInizialeCommand, TrattiScalaReale, qreal)
TAVEM_COMANDO_SCALA(ChangeSpessorePedataCommand, TrattiScalaReale, qreal)
TAVEM_COMANDO_SCALA(ChangeSpessoreSolettaCommand, TrattiScalaReale, qreal)
TAVEM_COMANDO_SCALA(ChangeVentaglioFinaleCommand, TrattiScalaVentaglio, int)
TAVEM_COMANDO_SCALA(ChangeVentaglioInizialeCommand, TrattiScalaVentaglio, int)

#undef TAVEM_COMANDO_SCALA

#endif // COMANDISCALA_H
