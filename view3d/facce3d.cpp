#include "view3d/facce3d.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace facce3d {

InterruttoriForzati::InterruttoriForzati(MainWindow* win) : m_win(win) { qFatal("facce3d is not built yet"); }
InterruttoriForzati::~InterruttoriForzati() {}
Riferimento::Riferimento(QGraphicsItem*, bool) { qFatal("facce3d is not built yet"); }
QPointF Riferimento::offset(const QPointF&) const { qFatal("facce3d is not built yet"); return {}; }
QPointF Riferimento::scena(const QPointF&) const { qFatal("facce3d is not built yet"); return {}; }
void Estremi::allarga(double, double, double) { qFatal("facce3d is not built yet"); }
bool Estremi::vuoto() const { qFatal("facce3d is not built yet"); return true; }
void Estremi::applica(Ogre::MeshPtr&) const { qFatal("facce3d is not built yet"); }
CTipoMeshRec* nuovoGruppo(MainWindow*, QGraphicsItem*, CTipoMateriale*) { qFatal("facce3d is not built yet"); return nullptr; }
void scartaGruppo(CTipoMeshRec*) { qFatal("facce3d is not built yet"); }
bool aggiungiTriangolo(CTipoMeshRec*, const tipoParteSpli&, const Riferimento&, double, bool, Estremi&) { qFatal("facce3d is not built yet"); return false; }
void aggiungiZuppa(const tipoParteSpli&, double) { qFatal("facce3d is not built yet"); }
bool aggiungiSubMesh(Ogre3DWin*, CTipoMeshRec*, Ogre::MeshPtr&, bool) { qFatal("facce3d is not built yet"); return false; }
bool ombreProiettate(const MainWindow*) { qFatal("facce3d is not built yet"); return false; }

}
