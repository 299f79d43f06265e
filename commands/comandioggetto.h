// The undo commands of the object page: base, length, height and elevation of 3D objects
// and groups and the link between base and length. Objects have no default element: with no object
// in the list redo and undo change nothing but still refill the object page, ask for the
// 3D refresh and mark the document. The base and the length are not fields but measured
// on the object in the scene.
#ifndef COMANDIOGGETTO_H
#define COMANDIOGGETTO_H

#include <QList>

#include <unordered_map>
#include <vector>

#include "commands/cambioproprieta.h"
#include "commands/posaesatta.h"

class CTipoObjRec;
class MainWindow;
class QGraphicsItem;
class Scene;

struct TrattiOggettoBase {
    using Elemento = CTipoObjRec;
    static CTipoObjRec* accetta(QGraphicsItem* item);
    static CTipoObjRec* predefinito(MainWindow*) { return nullptr; }
    static void chiudi(MainWindow* win, bool riempiPannello);
    // Corners 0-1 and 1-2 of the object's bounding rectangle mapped to the scene.
    static qreal baseMisurata(const CTipoObjRec& oggetto);
    static qreal lunghezzaMisurata(const CTipoObjRec& oggetto);
};

// What undo gives back besides the value the record holds. Scaling back by the ratio lands
// a rounding away: the base and the length rescale the object's transform, the height the
// stored sizes of the elements inside, so undo puts back the very values they replaced.
enum class AnnullaOggetto { kValore, kPosaEsatta, kMisureEsatte };

template <typename V, V ElaboratedItems::*K>
struct TrattiOggetto : TrattiOggettoBase {
    using Valore = V;
    static constexpr V ElaboratedItems::*kCampo = K;
    V (*lettore)(const CTipoObjRec&) = nullptr;
    bool (Scene::*applicatore)(QGraphicsItem*, V) = nullptr;

    V leggi(const CTipoObjRec& oggetto) const { return lettore(oggetto); }
    void applica(Scene& scena, CTipoObjRec* oggetto, const V& valore) const;
    AnnullaOggetto annulla = AnnullaOggetto::kValore;
    void registra(ElaboratedItems& record, const CTipoObjRec& oggetto) const;
    void ripristina(Scene& scena, CTipoObjRec* oggetto, const ElaboratedItems& record) const;
    // Each object as it stood when the command was made.
    mutable std::unordered_map<const CTipoObjRec*, PosaEsatta> prima;
    mutable std::unordered_map<const CTipoObjRec*, std::vector<qreal>> misurePrima;
};

using TrattiOggettoReale = TrattiOggetto<qreal, &ElaboratedItems::realValue>;
using TrattiOggettoFlag = TrattiOggetto<bool, &ElaboratedItems::boolValue>;

#define TAVEM_COMANDO_OGGETTO(Classe, Tratti, TipoValore)                                                   \
    class Classe : public CambioProprieta<Tratti>                                                            \
    {                                                                                                        \
    public:                                                                                                  \
        Classe(QList<QGraphicsItem*> list, TipoValore value, MainWindow* mwin, QUndoCommand* parent = nullptr); \
    };

TAVEM_COMANDO_OGGETTO(ChangeAltezzaOggettoCommand, TrattiOggettoReale, qreal)
TAVEM_COMANDO_OGGETTO(ChangeBaseOggettoCommand, TrattiOggettoReale, qreal)
TAVEM_COMANDO_OGGETTO(ChangeCollegamentoOggettoCommand, TrattiOggettoFlag, bool)
TAVEM_COMANDO_OGGETTO(ChangeLunghezzaOggettoCommand, TrattiOggettoReale, qreal)
TAVEM_COMANDO_OGGETTO(ChangeQuotaOggettoCommand, TrattiOggettoReale, qreal)

#undef TAVEM_COMANDO_OGGETTO

#endif // COMANDIOGGETTO_H
