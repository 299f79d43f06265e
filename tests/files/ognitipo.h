// One element of every kind the program draws, placed on a floor of a window as a
// document holds them: what the file and clipboard tests write and read back. The
// elements use two materials of the window's table, line types 1 and 2 and thickness 2.
#ifndef OGNITIPO_H
#define OGNITIPO_H

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/myarcgraphicitem.h"
#include "scene/mypuntographicitem.h"

#include <QPixmap>

namespace tavemtest {

inline CTipoSegRec* segmentoOgniTipo(MainWindow& win, QGraphicsItem* padre, QLineF linea, int tipoLinea = 1)
{
    auto* s = new CTipoSegRec(linea, padre, &win);
    s->setPenSpessore(2);
    s->setTipoLineaInex(tipoLinea);
    return s;
}

inline void riempiPianoOgniTipo(MainWindow& win, CTipoLucRec* piano, CTipoMateriale* primo, CTipoMateriale* secondo)
{
    segmentoOgniTipo(win, piano, QLineF(0, 0, 200, 50));

    auto* poligono = new CTipoSolSpezRec(piano, &win);
    poligono->setPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 80), QPointF(0, 80)}));
    poligono->setSolaioMat(0, primo);

    auto* cerchio = new CTipoEllisseRec(QRectF(-40, -40, 80, 80), piano);
    cerchio->setMyDocument(&win);
    cerchio->setRadius1(40);
    cerchio->setRadius2(40);
    cerchio->setMateriale(secondo);

    auto* arco = new CTipoArcoRec(piano, &win);
    arco->setRadius(60);
    arco->setAngoloIniziale(0);
    arco->setAngoloFinale(120);
    arco->setTipoArco(::arco);
    arco->ricostruisciPercorso();

    auto* settore = new MyArcGraphicItem(QRectF(-30, -30, 60, 60), piano);
    settore->setMyDocument(&win);

    auto* testo = new CTipoTxtRec(piano, &win);
    testo->setPlainText(QStringLiteral("Soggiorno"));
    testo->setPos(30, 40);

    auto* quota = new CTipoQuoteRec(piano);
    quota->setMyDocument(&win);
    quota->setPolygon(QPolygonF({QPointF(0, -50), QPointF(200, -50)}));

    auto* rettangolo = new CTipoRetRec(QRectF(300, 0, 120, 60), piano);
    rettangolo->setMyDocument(&win);
    rettangolo->setMateriale(primo);

    auto* scala = new CTipoScalaRec(0, 200, 300, 100, piano);
    scala->setMyDocument(&win);
    scala->setScalMat(secondo);

    // A grid of two cells, as the mesh tool draws one over four corners.
    CTipoMeshRec modelloMesh(nullptr, &win, CTipoMeshRec::kGridMesh);
    modelloMesh.numPartiX = 2;
    modelloMesh.numPartiY = 1;
    auto* mesh = new CTipoMeshRec(QPolygonF({{800, 200}, {600, 200}, {600, 300}, {800, 300}, {800, 200}}),
                                  &modelloMesh, piano);
    mesh->setMyDocument(&win);
    mesh->createClipRegion();

    auto* muro = new CTipoMurRec(piano, &win);
    muro->setPos(0, 400);
    muro->setLine(QLineF(0, 0, 500, 0));
    muro->setSpessP(30, 30);
    muro->refreshSelectionPolygon(-1);
    muro->setAltezze(300, 300);
    muro->setMuroMat(0, primo);

    auto* gruppo = new CTipoObjRec(piano, &win);
    gruppo->setNomeOggetto(QStringLiteral("Tavolo"));
    gruppo->addToGroup(segmentoOgniTipo(win, gruppo, QLineF(600, 0, 700, 0), 2));

    QPixmap pixmap(4, 3);
    pixmap.fill(Qt::darkGreen);
    auto* immagine = new CTipoPixmapRec(pixmap, piano);
    immagine->setMyDocument(&win);
    immagine->setPos(800, 0);

    auto* punto = new MyPuntoGraphicItem(0, croce, QPointF(50, 50), piano);
    punto->setMyDocument(&win);
}

// A new floor of the window's plan holding one element of every kind.
inline CTipoLucRec* pianoOgniTipo(MainWindow& win)
{
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    riempiPianoOgniTipo(win, piano, win.materiale.value(1), win.materiale.value(2));
    return piano;
}

// The first of the floor's elements hidden, the second alone selected with its grips
// shown: states a lookup or a paint of the floor must treat as the scene does.
inline void nascostoESelezionato(QGraphicsScene* scena, CTipoLucRec* piano)
{
    const QList<QGraphicsItem*> figli = piano->childItems();
    figli.at(0)->setVisible(false);
    scena->clearSelection();
    figli.at(1)->setSelected(true);
    if (auto* e = dynamic_cast<CTipiElementi*>(figli.at(1)))
        e->addHandles();
}

} // namespace tavemtest

#endif // OGNITIPO_H
