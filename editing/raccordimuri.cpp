// The fillets of two walls: the segment constructions run on temporary lines that follow
// the wall axes, the walls give way to trimmed copies, and the arc turns into a chain of
// short walls modelled on the first wall.
#include "editing/raccordi.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "editing/geometriaraccordi.h"
#include "editing/raccordiinterni.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QUndoStack>

#include <memory>

using namespace geometriaRaccordi;
using namespace raccordi;

namespace {

// Walls along the arc are traced centred on its edges.
constexpr int kTracciamentoCentrato = 1;

void avvisaImpossibile()
{
    utility::alertMessage(testo("Impossibile generare il raccordo"));
}

// The two temporary lines along the wall axes; they leave the scene and are freed when
// the fillet ends, whatever its outcome.
class LineeCostruzione
{
public:
    explicit LineeCostruzione(CTipoMurRec* mur[2])
    {
        for (int i = 0; i < 2; ++i) {
            auto* linea = new CTipoSegRec(mur[i]->line(), mur[i]->parentItem(), mur[i]->myDocument());
            linea->setTransform(mur[i]->transform());
            linea->setPos(mur[i]->pos());
            m_linee[i] = linea;
        }
    }
    ~LineeCostruzione()
    {
        for (CTipoSegRec* linea : m_linee) {
            if (QGraphicsScene* scena = linea->scene())
                scena->removeItem(linea);
            delete linea;
        }
    }
    LineeCostruzione(const LineeCostruzione&) = delete;
    LineeCostruzione& operator=(const LineeCostruzione&) = delete;
    CTipoSegRec** linee() { return m_linee; }
    CTipoSegRec* operator[](int i) const { return m_linee[i]; }

private:
    CTipoSegRec* m_linee[2] = {nullptr, nullptr};
};

// A copy of `muro` under its parent, with the axis of `linea` in scene coordinates: its
// position at the axis start and its line from there, in the wall's own frame.
CTipoMurRec* copiaSullaLinea(CTipoMurRec* muro, const CTipoSegRec* linea)
{
    auto* copia = new CTipoMurRec(muro, muro->parentItem());
    copia->setMyDocument(muro->myDocument());
    const QPointF inizio = linea->getP1Scene();
    const QPointF fine = linea->getP2Scene();
    QGraphicsItem* padre = muro->parentItem();
    copia->setPos(padre ? padre->mapFromScene(inizio) : inizio);
    copia->setLine(QLineF(QPointF(0, 0), copia->mapFromScene(fine)));
    copia->refreshSelectionPolygon(-1);
    return copia;
}

void mostraCopia(CTipoMurRec* copia)
{
    copia->setSelectableMovable();
    copia->addHandles();
    copia->addLabels();
}

// The fillet arc in the wall versions: it only carries the geometry to the polygon that
// replaces it, so it gets no grips or labels.
CTipoArcoRec* arcoDeiMuri(CTipoMurRec* muro0, const CTipoSegRec* linea0, QPointF centro, qreal raggio, qreal inizio,
                          qreal ampiezza)
{
    MainWindow* win = muro0->myDocument();
    CTipoArcoRec* arco = nuovoArco(muro0->parentItem(), win, centro, raggio, inizio, ampiezza);
    arco->setPen(linea0->pen());
    arco->setFlags(linea0->flags());
    win->undoStack->push(new AddCommand(arco, win->getScene(), arco->parentItem(), true));
    return arco;
}

// The arc becomes an open polygon of the current floor, and each of its edges a wall
// modelled on `modello`, traced centred and joined with the walls of the floor.
void muriLungoArco(CTipoArcoRec* arco, CTipoMurRec* modello)
{
    MainWindow* win = modello->myDocument();
    CTipoLucRec* piano = win->currentLayer();
    if (!piano)
        return;
    CTipoSolSpezRec* poligono = utility::itemToSol(arco, kNLatiPol, piano, true);
    if (!poligono)
        return;
    QPolygonF vertici = poligono->polygon();
    if (vertici.size() > 1 && vertici.first() == vertici.last()) {
        vertici.removeLast();
        poligono->setPolygon(vertici);
        while (poligono->mz.size() > vertici.size())
            poligono->mz.removeLast();
        poligono->createSelectionPolygon();
    }
    poligono->setChiuso(false);

    // The pieces copy the default wall: in its place goes a copy of the model without
    // its doors and windows, which would otherwise be repeated on every short piece.
    std::unique_ptr<CTipoMurRec> modelloPezzi(new CTipoMurRec(modello, nullptr));
    const QVector<CTipoAperturaRec*> aperture = modelloPezzi->getListOpening();
    for (CTipoAperturaRec* apertura : aperture)
        delete apertura;
    CTipoMurRec* muroDefault = win->defaultWall();
    win->setDefaultWall(modelloPezzi.get());
    auto* tracciamento = win->ui->comboBox_tipoTracciamentoMuro;
    const int tracciamentoPrima = tracciamento ? tracciamento->currentIndex() : -1;
    if (tracciamento)
        tracciamento->setCurrentIndex(kTracciamentoCentrato);
    // A new chain: the previous one's last piece may be long gone.
    win->muroPrecedente = nullptr;

    poligono->SubGeneraMuriSuSolaio();

    win->muroPrecedente = nullptr;
    if (tracciamento)
        tracciamento->setCurrentIndex(tracciamentoPrima);
    win->setDefaultWall(muroDefault);
    win->undoStack->push(new DeleteCommand(poligono));
}

// The preparation on the construction lines; the wall versions add their own word to
// every refusal.
bool preparaMuri(LineeCostruzione& linee, bool ammetti, Preparazione& p)
{
    if (prepara(linee.linee(), ammetti, false, p))
        return true;
    avvisaImpossibile();
    return false;
}

bool muriUtilizzabili(CTipoMurRec* mur[2])
{
    MainWindow* win = mur[0]->myDocument();
    return win && win->undoStack && win->getScene() && mur[1]->myDocument();
}

} // namespace

bool SubGeneraRaccordoCircolare(CTipoMurRec* mur[2])
{
    if (!muriUtilizzabili(mur))
        return false;
    LineeCostruzione linee(mur);
    Preparazione p;
    if (!preparaMuri(linee, false, p))
        return false;
    Automatico c;
    if (!costruisciAutomatico(linee.linee(), p.x, p.dist, p.interno, p.vicino, p.bis, c)) {
        avvisaImpossibile();
        return false;
    }
    MainWindow* win = mur[0]->myDocument();
    QUndoStack* pila = win->undoStack;
    const MacroAnnullabile macro(pila, testo("Raccordo circolare"));
    const QPointF e = linee[c.fisso]->getPScene(c.estremo);
    const qreal inizio = angolo(c.z, c.k);
    const qreal ampiezza = normalizzaAmpiezza(angolo(c.z, e) - inizio);
    CTipoArcoRec* arco = arcoDeiMuri(mur[0], linee[0], c.z, distanza(c.z, e), inizio, ampiezza);

    const int mobile = 1 - c.fisso;
    linee[mobile]->setPSceneNoUndo(p.vicino[mobile], c.k);
    pila->push(new DeleteCommand(mur[mobile]));
    CTipoMurRec* copiaMobile = copiaSullaLinea(mur[mobile], linee[mobile]);

    CTipoMurRec* copiaFissa = copiaSullaLinea(mur[c.fisso], linee[c.fisso]);
    mostraCopia(copiaFissa);
    pila->push(new DeleteCommand(mur[c.fisso]));
    pila->push(new AddCommand(copiaFissa, win->getScene(), copiaMobile->parentItem(), true));

    mostraCopia(copiaMobile);
    copiaMobile->updateOpening();
    pila->push(new AddCommand(copiaMobile, win->getScene(), copiaMobile->parentItem(), true));

    muriLungoArco(arco, mur[0]);
    return true;
}

bool SubGeneraRaccordoCircolareRaggio(CTipoMurRec* mur[2], qreal raggioRaccordoCircCm)
{
    if (!muriUtilizzabili(mur))
        return false;
    LineeCostruzione linee(mur);
    Preparazione p;
    if (!preparaMuri(linee, true, p))
        return false;
    ConRaggio c;
    if (!costruisciConRaggio(linee.linee(), p.vicino, p.bis, raggioRaccordoCircCm, c)) {
        avvisaImpossibile();
        return false;
    }
    MainWindow* win = mur[0]->myDocument();
    QUndoStack* pila = win->undoStack;
    const MacroAnnullabile macro(pila, testo("Raccordo circolare"));
    pila->push(new DeleteCommand(mur[0]));
    pila->push(new DeleteCommand(mur[1]));
    const qreal inizio = angolo(c.z, c.t[0]);
    const qreal ampiezza = normalizzaAmpiezza(angolo(c.z, c.t[1]) - inizio);
    CTipoArcoRec* arco = arcoDeiMuri(mur[0], linee[0], c.z, raggioRaccordoCircCm, inizio, ampiezza);
    for (int i = 0; i < 2; ++i) {
        linee[i]->setPSceneNoUndo(p.vicino[i], c.t[i]);
        CTipoMurRec* copia = copiaSullaLinea(mur[i], linee[i]);
        copia->setVis_Left(false);
        copia->setVis_Right(false);
        mostraCopia(copia);
        copia->updateOpening();
        pila->push(new AddCommand(copia, win->getScene(), copia->parentItem(), true));
    }
    muriLungoArco(arco, mur[0]);
    return true;
}
