/*
 * Builds the object page's undo commands from a reader, a scene applier and a way of undoing,
 * which the macro at the end binds together for each command. Besides the value in the record, the
 * traits may keep the object's exact pose or its list of vertical measures, taken when the command
 * is made. Undo looks for those first and falls back on applying the recorded value.
 */
#include "commands/comandioggetto.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QGraphicsItem>
#include <QPolygonF>

namespace {

// `Tratti` is given explicitly and its value type is not deduced, which lets the lambdas without
// captures below convert to the plain function pointer.
template <typename Tratti>
Tratti trattiOggetto(typename Tratti::Valore (*lettore)(const CTipoObjRec&),
                     bool (Scene::*applicatore)(QGraphicsItem*, typename Tratti::Valore), AnnullaOggetto annulla)
{
    Tratti t;
    t.lettore = lettore;
    t.applicatore = applicatore;
    t.annulla = annulla;
    return t;
}

// Measures a side between two corners of the mapped rectangle, so it follows the object's scale
// and ignores its rotation: a 200 by 100 rectangle scaled by 1.5 gives 300 for corners 0-1 and 150
// for corners 1-2 at any angle.
qreal latoOggetto(const CTipoObjRec& oggetto, int da, int a)
{
    const QPolygonF angoli = oggetto.mapToScene(oggetto.boundingRect());
    return calcStatic::Distanza(angoli.at(da).x(), angoli.at(da).y(), angoli.at(a).x(), angoli.at(a).y());
}

} // namespace

template <typename V, V ElaboratedItems::*K>
void TrattiOggetto<V, K>::applica(Scene& scena, CTipoObjRec* oggetto, const V& valore) const
{
    (scena.*applicatore)(oggetto, valore);
}

template <typename V, V ElaboratedItems::*K>
void TrattiOggetto<V, K>::registra(ElaboratedItems&, const CTipoObjRec& oggetto) const
{
    // The maps are keyed by the object's address, and recording the same object again replaces its
    // entry. With `kValore` nothing is added here and undo relies on the record alone.
    if (annulla == AnnullaOggetto::kPosaEsatta) {
        prima.insert_or_assign(&oggetto, PosaEsatta(&oggetto));
    } else if (annulla == AnnullaOggetto::kMisureEsatte) {
        std::vector<qreal> misure;
        // The visit hands out each measure to change; this one only reads it.
        const_cast<CTipoObjRec&>(oggetto).perMisureVerticali([&misure](qreal& m) { misure.push_back(m); });
        misurePrima.insert_or_assign(&oggetto, std::move(misure));
    }
}

// Works by what was stored for this object, not by `annulla`: a saved pose wins, then saved
// measures, then the plain value.
template <typename V, V ElaboratedItems::*K>
void TrattiOggetto<V, K>::ripristina(Scene& scena, CTipoObjRec* oggetto, const ElaboratedItems& record) const
{
    const auto posa = prima.find(oggetto);
    const auto misure = misurePrima.find(oggetto);
    if (posa != prima.end()) {
        posa->second.ripristina(oggetto);
    } else if (misure != misurePrima.end()) {
        // The same elements in the same order as when recorded: the redo this undoes
        // changed only their measures.
        auto valore = misure->second.cbegin();
        // The iterator is captured by reference so that it advances from one visited measure to
        // the next: saved values 40 and 60, now 80 and 120, are written back in that order. The
        // end check leaves any further measure as it is instead of reading past the list.
        const auto fine = misure->second.cend();
        oggetto->perMisureVerticali([&valore, fine](qreal& m) {
            if (valore != fine)
                m = *valore++;
        });
        oggetto->misureVerticaliCambiate();
        oggetto->setAltezza(record.*K);
        oggetto->updateLabels();
    } else {
        // This path goes through the scene's applier, the same one redo uses, and skips the 3D
        // steps below, which serve the two branches that write to the object directly.
        applica(scena, oggetto, record.*K);
        return;
    }
    if (m_ogreApp && oggetto->scene())
        oggetto->update3D();
    if (MainWindow* win = scena.mainWin())
        win->usaRenderOneFrame();
}

// The member templates are defined in this file only, so the two forms used by the commands are
// instantiated here; another value type or record field needs its own line.
template struct TrattiOggetto<qreal, &ElaboratedItems::realValue>;
template struct TrattiOggetto<bool, &ElaboratedItems::boolValue>;

CTipoObjRec* TrattiOggettoBase::accetta(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_OGGETTI) ? dynamic_cast<CTipoObjRec*>(item) : nullptr;
}

void TrattiOggettoBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoObjRec::fillUserFields>::chiudi(win, riempiPannello);
}

qreal TrattiOggettoBase::baseMisurata(const CTipoObjRec& oggetto)
{
    return latoOggetto(oggetto, 0, 1);
}

qreal TrattiOggettoBase::lunghezzaMisurata(const CTipoObjRec& oggetto)
{
    return latoOggetto(oggetto, 1, 2);
}

// A reader passed as a lambda must have no comma outside parentheses, or the preprocessor would
// split it into two arguments.
#define TAVEM_DEFINISCI_COMANDO_OGGETTO(Classe, Tratti, TipoValore, Leggi, Applicatore, Testo, Annulla)           \
    Classe::Classe(QList<QGraphicsItem*> list, TipoValore value, MainWindow* mwin, QUndoCommand* parent)          \
        : CambioProprieta(list, value, mwin, parent,                                                              \
                          trattiOggetto<Tratti>(Leggi, &Scene::Applicatore, AnnullaOggetto::Annulla))             \
    {                                                                                                             \
        setText(QObject::tr(Testo));                                                                              \
    }

// The last argument follows what the edit overwrites: the height the inner measures, base and
// length the transform, the link flag and the elevation just one value that the record already
// holds.
TAVEM_DEFINISCI_COMANDO_OGGETTO(ChangeAltezzaOggettoCommand, TrattiOggettoReale, qreal,
                                [](const CTipoObjRec& o) { return o.altezza(); }, changeAltezzaOggettoItem,
                                "Altezza oggetto", kMisureEsatte)
TAVEM_DEFINISCI_COMANDO_OGGETTO(ChangeBaseOggettoCommand, TrattiOggettoReale, qreal, &TrattiOggettoBase::baseMisurata,
                                changeBaseOggettoItem, "Base oggetto", kPosaEsatta)
TAVEM_DEFINISCI_COMANDO_OGGETTO(ChangeCollegamentoOggettoCommand, TrattiOggettoFlag, bool,
                                [](const CTipoObjRec& o) { return o.collegati(); }, changeCollegatiOggettoItem,
                                "Dimensioni collegate", kValore)
TAVEM_DEFINISCI_COMANDO_OGGETTO(ChangeLunghezzaOggettoCommand, TrattiOggettoReale, qreal,
                                &TrattiOggettoBase::lunghezzaMisurata, changeLunghezzaOggettoItem,
                                "Lunghezza oggetto", kPosaEsatta)
TAVEM_DEFINISCI_COMANDO_OGGETTO(ChangeQuotaOggettoCommand, TrattiOggettoReale, qreal,
                                [](const CTipoObjRec& o) { return o.quota(); }, changeQuotaOggettoItem, "Quota oggetto",
                                kValore)

#undef TAVEM_DEFINISCI_COMANDO_OGGETTO
