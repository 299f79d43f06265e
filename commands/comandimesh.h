// The undo commands of the mesh page: one for each mesh property the page edits. Each
// records the meshes of its list (other items are passed over) and the default mesh;
// selected meshes take values through the scene's mesh appliers, the default mesh, which
// is not in the scene, has the field written directly (no repaint, no 3D). Every redo
// and undo refills the mesh page (the material command only while its panel refresh is
// on).
#ifndef COMANDIMESH_H
#define COMANDIMESH_H

#include <QList>

#include "commands/cambioproprieta.h"

class CTipoMateriale;
class CTipoMeshRec;
class MainWindow;
class QGraphicsItem;
class Scene;

struct TrattiMeshBase {
    using Elemento = CTipoMeshRec;
    static CTipoMeshRec* accetta(QGraphicsItem* item);
    static CTipoMeshRec* predefinito(MainWindow* win);
    static void chiudi(MainWindow* win, bool riempiPannello);
};

// One mesh property of type `V`, kept in the record field `K`, read and written on the
// default mesh through `lettore` and `scrittore`.
template <typename V, V ElaboratedItems::*K>
struct TrattiMesh : TrattiMeshBase {
    using Valore = V;
    static constexpr V ElaboratedItems::*kCampo = K;
    V (*lettore)(const CTipoMeshRec&) = nullptr;
    void (*scrittore)(CTipoMeshRec&, V) = nullptr;
    bool (Scene::*applicatore)(QGraphicsItem*, V) = nullptr;

    V leggi(const CTipoMeshRec& mesh) const { return lettore(mesh); }
    void applica(Scene& scena, CTipoMeshRec* mesh, const V& valore) const;
    void applicaPredefinito(MainWindow&, CTipoMeshRec* mesh, const V& valore) const { scrittore(*mesh, valore); }
};

using TrattiMeshReale = TrattiMesh<qreal, &ElaboratedItems::realValue>;
using TrattiMeshIntera = TrattiMesh<int, &ElaboratedItems::intValue>;
using TrattiMeshFlag = TrattiMesh<bool, &ElaboratedItems::boolValue>;
using TrattiMeshMateriale = TrattiMesh<CTipoMateriale*, &ElaboratedItems::mat>;

#define TAVEM_COMANDO_MESH(Classe, Tratti, TipoValore)                                                      \
    class Classe : public CambioProprieta<Tratti>                                                            \
    {                                                                                                        \
    public:                                                                                                  \
        Classe(QList<QGraphicsItem*> list, TipoValore value, MainWindow* mwin, QUndoCommand* parent = nullptr); \
    };

TAVEM_COMANDO_MESH(ChangeBordiVisibiliMeshCommand, TrattiMeshFlag, bool)
TAVEM_COMANDO_MESH(ChangeMappaturaMeshCommand, TrattiMeshIntera, int)
TAVEM_COMANDO_MESH(ChangeMaterialMeshCommand, TrattiMeshMateriale, CTipoMateriale*)
TAVEM_COMANDO_MESH(ChangeMeshSmussaCommand, TrattiMeshFlag, bool)
TAVEM_COMANDO_MESH(ChangePendenzaMeshCommand, TrattiMeshReale, qreal)
TAVEM_COMANDO_MESH(ChangeQuotaMeshCommand, TrattiMeshReale, qreal)
TAVEM_COMANDO_MESH(ChangeReticoloVisibileMeshCommand, TrattiMeshFlag, bool)

#undef TAVEM_COMANDO_MESH

#endif // COMANDIMESH_H
