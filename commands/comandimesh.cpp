/*
 * Builds the mesh commands from three pointers each: a reader, a direct writer and a member
 * function of `Scene`. `trattiMesh` packs them into a `TrattiMesh`, which `CambioProprieta` then
 * uses: the reader to record old values, the scene's applier for the meshes of the list, and the
 * writer for the default mesh. One macro generates the constructors, so a command amounts to a
 * line naming its expressions and its applier.
 */
#include "commands/comandimesh.h"

#include "app/mainwindow.h"
#include "elements/ctipomeshrec.h"
#include "scene/scene.h"

#include <QGraphicsItem>

namespace {

// `Tratti` cannot be deduced from these parameters and has to be named in the call. That fixes the
// pointer types, which is what lets the lambdas convert; they must therefore capture nothing.
template <typename Tratti>
Tratti trattiMesh(typename Tratti::Valore (*lettore)(const CTipoMeshRec&),
                  void (*scrittore)(CTipoMeshRec&, typename Tratti::Valore),
                  bool (Scene::*applicatore)(QGraphicsItem*, typename Tratti::Valore))
{
    Tratti t;
    t.lettore = lettore;
    t.scrittore = scrittore;
    t.applicatore = applicatore;
    return t;
}

} // namespace

// Defined here because the header only forward-declares `Scene`. The applier's `bool` result is
// dropped.
template <typename V, V ElaboratedItems::*K>
void TrattiMesh<V, K>::applica(Scene& scena, CTipoMeshRec* mesh, const V& valore) const
{
    (scena.*applicatore)(mesh, valore);
}

// Instantiates the members for the four value types, so that other sources using them can link. A
// new alias with another type or record field needs its own line here.
template struct TrattiMesh<qreal, &ElaboratedItems::realValue>;
template struct TrattiMesh<int, &ElaboratedItems::intValue>;
template struct TrattiMesh<bool, &ElaboratedItems::boolValue>;
// The record keeps a pointer to the material, not a copy of it.
template struct TrattiMesh<CTipoMateriale*, &ElaboratedItems::mat>;

// Null leaves the item out of the command; type and cast must both agree.
CTipoMeshRec* TrattiMeshBase::accetta(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_MESH) ? dynamic_cast<CTipoMeshRec*>(item) : nullptr;
}

CTipoMeshRec* TrattiMeshBase::predefinito(MainWindow* win)
{
    return win ? win->m_defaultMesh : nullptr;
}

void TrattiMeshBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoMeshRec::fillUserFields>::chiudi(win, riempiPannello);
}

// `Leggi` and `Scrivi` are pasted into the lambdas, so they must call the mesh `m` and the value
// `v`. The explicit `-> TipoValore` is needed because a lambda converts only to a function pointer
// with exactly its own return type.
#define TAVEM_DEFINISCI_COMANDO_MESH(Classe, Tratti, TipoValore, Leggi, Scrivi, Applicatore, Testo)              \
    Classe::Classe(QList<QGraphicsItem*> list, TipoValore value, MainWindow* mwin, QUndoCommand* parent)            \
        : CambioProprieta(list, value, mwin, parent,                                                                \
                          trattiMesh<Tratti>([](const CTipoMeshRec& m) -> TipoValore { return Leggi; },             \
                                             [](CTipoMeshRec& m, TipoValore v) { Scrivi; }, &Scene::Applicatore))   \
    {                                                                                                               \
        setText(QObject::tr(Testo));                                                                                \
    }

// Here the default mesh takes the flag through `setBordiVisibili`, a listed mesh through
// `Scene::changeBordoVisibiliMeshItem`. Where the mesh has a plain field, as with `tipoMappatura`,
// the writer is an assignment.
TAVEM_DEFINISCI_COMANDO_MESH(ChangeBordiVisibiliMeshCommand, TrattiMeshFlag, bool, m.bordiVisibili(),
                             m.setBordiVisibili(v), changeBordoVisibiliMeshItem, "Bordi visibili")
TAVEM_DEFINISCI_COMANDO_MESH(ChangeMappaturaMeshCommand, TrattiMeshIntera, int, m.tipoMappatura,
                             m.tipoMappatura = v, changeMappaturaMeshItem, "Mappatura")
TAVEM_DEFINISCI_COMANDO_MESH(ChangeMaterialMeshCommand, TrattiMeshMateriale, CTipoMateriale*, m.materiale(),
                             m.setMateriale(v), changeMaterialeMeshItem, "Materiale")
TAVEM_DEFINISCI_COMANDO_MESH(ChangeMeshSmussaCommand, TrattiMeshFlag, bool, m.smussaSuperficie,
                             m.smussaSuperficie = v, changeMeshSmussaItem, "Smussa superficie")
TAVEM_DEFINISCI_COMANDO_MESH(ChangePendenzaMeshCommand, TrattiMeshReale, qreal, m.pendenzaSol, m.pendenzaSol = v,
                             changePendenzaMeshItem, "Pendenza")
TAVEM_DEFINISCI_COMANDO_MESH(ChangeQuotaMeshCommand, TrattiMeshReale, qreal, m.m_meshQuota, m.m_meshQuota = v,
                             changeQuotaMeshItem, "Quota")
TAVEM_DEFINISCI_COMANDO_MESH(ChangeReticoloVisibileMeshCommand, TrattiMeshFlag, bool, m.reticoloVisibile(),
                             m.setReticoloVisibile(v), changeReticoloVisibileMeshItem, "Reticolo visibile")

#undef TAVEM_DEFINISCI_COMANDO_MESH
