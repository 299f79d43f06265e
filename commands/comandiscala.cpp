/*
 * Defines the stair commands from a table of macro rows. A row names a stair field, the Scene
 * function that changes it on a stair in the plan, and what the default stair recomputes
 * afterwards. Unlike traits made only of static functions, these carry that choice as data:
 * trattiScala fills an object and the constructor passes it to the CambioProprieta base. One
 * traits type can therefore serve many commands, and reading or writing goes through the stored
 * member pointers.
 */
#include "commands/comandiscala.h"

#include "app/mainwindow.h"
#include "elements/ctiposcalarec.h"
#include "scene/scene.h"

#include <QGraphicsItem>

namespace {

// Tratti is given by the caller and C is deduced from the field pointer. A field whose type
// differs from the one in the traits fails to compile at the assignment to t.campo, so a row
// cannot pair, say, a bool field with the real-valued traits.
template <typename Tratti, typename C>
Tratti trattiScala(C CTipoScalaRec::*campo, bool (Scene::*applicatore)(QGraphicsItem*, typename Tratti::Valore),
                   RicalcoloScala ricalcolo = RicalcoloScala::Nessuno)
{
    Tratti t;
    t.campo = campo;
    t.applicatore = applicatore;
    t.ricalcolo = ricalcolo;
    return t;
}

} // namespace

// Calls the Scene function chosen by the row; the bool it returns is dropped. The pointer is null
// in a default-built object, so the traits must come from trattiScala before this runs. The body
// is here because turning a stair into a QGraphicsItem pointer needs the full class.
template <typename V, typename C, typename R, R ElaboratedItems::*K>
void TrattiScala<V, C, R, K>::applica(Scene& scena, CTipoScalaRec* scala, const V& valore) const
{
    (scena.*applicatore)(scala, valore);
}

// The body of applica is visible only in this file, so these lines generate it for the aliases in
// the header. An alias with other arguments needs its own line here, or its users fail to link.
template struct TrattiScala<qreal, double, qreal, &ElaboratedItems::realValue>;
template struct TrattiScala<int, int, int, &ElaboratedItems::intValue>;
// The value is an int but the record field is real: 3 winders are kept as 3.0.
template struct TrattiScala<int, int, qreal, &ElaboratedItems::realValue>;
template struct TrattiScala<bool, bool, bool, &ElaboratedItems::boolValue>;
template struct TrattiScala<CTipoMateriale*, CTipoMateriale*, CTipoMateriale*, &ElaboratedItems::mat>;

CTipoScalaRec* TrattiScalaBase::accetta(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_STAIRS) ? dynamic_cast<CTipoScalaRec*>(item) : nullptr;
}

CTipoScalaRec* TrattiScalaBase::predefinito(MainWindow* win)
{
    return win ? win->defaultStairs() : nullptr;
}

// Gives the shared closing step the stair's own panel filler, whatever property was edited.
void TrattiScalaBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoScalaRec::fillUserFields>::chiudi(win, riempiPannello);
}

// Reached from applicaPredefinito once the field is written, so the calculation starts from the
// new value. Stairs changed through the scene do not pass here.
void TrattiScalaBase::ricalcola(CTipoScalaRec* scala, RicalcoloScala ricalcolo)
{
    switch (ricalcolo) {
    case RicalcoloScala::Alzata:
        scala->calcolaAlzata();
        break;
    case RicalcoloScala::Dislivello:
        scala->calcolaDislivello();
        break;
    case RicalcoloScala::Nessuno:
        break;
    }
}

// Campo, Applicatore and Ricalcolo are bare names that the macro qualifies, so a misspelt one
// stops the build. Classe, Tratti and TipoValore must agree with the class's row in the header, or
// the constructor defined here will not match the one declared there.
#define TAVEM_DEFINISCI_COMANDO_SCALA(Classe, Tratti, TipoValore, Campo, Applicatore, Ricalcolo, Testo)             \
    Classe::Classe(QList<QGraphicsItem*> list, TipoValore value, MainWindow* mwin, QUndoCommand* parent)             \
        : CambioProprieta(list, value, mwin, parent,                                                                 \
                          trattiScala<Tratti>(&CTipoScalaRec::Campo, &Scene::Applicatore, RicalcoloScala::Ricalcolo)) \
    {                                                                                                                \
        setText(QObject::tr(Testo));                                                                                 \
    }

// In the rows below, a property never recomputes itself: alzata asks for Dislivello and dislivello
// for Alzata, so the number just entered is not overwritten. The tread count, landings and winders
// ask for Alzata, which adapts the riser height to them. The rest use Nessuno and change just
// their own field on the default stair.
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeAggettoPedataCommand, TrattiScalaReale, qreal, aggettoPedata,
                              changeAggettoPedataItem, Nessuno, "Aggetto pedata")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeAlzataCommand, TrattiScalaReale, qreal, alzata, changeAlzataItem, Dislivello,
                              "Alzata scala")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeDislivelloCommand, TrattiScalaReale, qreal, dislivello, changeDislivelloItem,
                              Alzata, "Dislivello scala")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeLarghezzaScalaCommand, TrattiScalaReale, qreal, largScal,
                              changeLargezzaScalaItem, Nessuno, "Larghezza scala")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeMaterialAlzataCommand, TrattiScalaMateriale, CTipoMateriale*, scalAlzateMat,
                              changeMaterialeAlzateItem, Nessuno, "Materiale alzata")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeMaterialFianchiCommand, TrattiScalaMateriale, CTipoMateriale*, scalFianchiMat,
                              changeMaterialeFianchiItem, Nessuno, "Materiale fianchi")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeMaterialInferioreCommand, TrattiScalaMateriale, CTipoMateriale*, scalInfMat,
                              changeMaterialeInferioreItem, Nessuno, "Materiale inferiore")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeMaterialPedataCommand, TrattiScalaMateriale, CTipoMateriale*, scalMat,
                              changeMaterialePedateItem, Nessuno, "Materiale pedata")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeMostraFrecciaCommand, TrattiScalaFlag, bool, frecciaVisibile,
                              changeMostraFrecciaItem, Nessuno, "Freccia visibile")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeMostraStrutturaCommand, TrattiScalaFlag, bool, mostraStruttura,
                              changeMostraStrutturaItem, Nessuno, "Mostra struttura")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeNumeroPedateCommand, TrattiScalaIntera, int, numPedate, changeNumeroPedateItem,
                              Alzata, "Numero pedate")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangePedataCommand, TrattiScalaReale, qreal, pedata, changPedataItem, Nessuno,
                              "Pedata scala")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangePedateVisCommand, TrattiScalaIntera, int, pedateVis, changPedateVisibiliItem,
                              Nessuno, "Pedate visibili")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangePianerottoloFinaleCommand, TrattiScalaReale, qreal, pianerottolo,
                              changePianerottoloFinaleItem, Alzata, "Pianerottolo finale")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangePianerottoloInizialeCommand, TrattiScalaReale, qreal, pianerottoloIniziale,
                              changePianerottoloInizialeItem, Alzata, "Pianerottolo iniziale")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeQuotaInizialeCommand, TrattiScalaReale, qreal, scalaQuota,
                              changeQuotaInizialeItem, Nessuno, "Quota scala")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeSpessorePedataCommand, TrattiScalaReale, qreal, spessorePedata,
                              changeSpessorePedataItem, Nessuno, "Spessore pedata")
// Marks the document through its closing steps like every other edit, so that a redo
// after a save shows the unsaved change.
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeSpessoreSolettaCommand, TrattiScalaReale, qreal, soletta,
                              changeSpessoreSolettaItem, Nessuno, "Spessore soletta")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeVentaglioFinaleCommand, TrattiScalaVentaglio, int, ventaglio,
                              changeVentaglioFinaleItem, Alzata, "Ventaglio finale")
TAVEM_DEFINISCI_COMANDO_SCALA(ChangeVentaglioInizialeCommand, TrattiScalaVentaglio, int, ventaglioIniziale,
                              changeVentaglioInizialeItem, Alzata, "Ventaglio iniziale")

#undef TAVEM_DEFINISCI_COMANDO_SCALA
