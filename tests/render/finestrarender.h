// A document for the photorealistic render: one floor, the program's camera, the 3D
// view on the engine without a window, and a small model of walls with a window and a
// door on a slab, lit by a directional light.
#ifndef FINESTRARENDER_H
#define FINESTRARENDER_H

#include "tests/view3d/vista3dprova.h"

#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomurrec.h"
#include "view3d/cameraitem.h"

#include <QVector3D>

class FinestraRender : public FinestraMesh
{
public:
    static constexpr qreal kMezzoSpessore = 15;
    static constexpr qreal kAltezzaMuro = 300;
    static constexpr qreal kLunghezzaMuro = 400;

    FinestraRender()
    {
        // Stencil shadows need a render system, which the engine in memory lacks.
        gPOG.proiettaOmbre3D = false;
        pnAtt = int(mainHdl.indexOf(piano));
        if (!overlayLayer) {
            overlayLayer = new CTipoLucRec;
            overlayLayer->setMyDocument(this);
            getScene()->addItem(overlayLayer);
        }
        if (!camera())
            createCamera();
    }

    // The plan camera from `occhio` to `osservato` (plan x, plan y, height), and the 3D
    // camera after it.
    void guarda(QVector3D occhio, QVector3D osservato)
    {
        cameraItem* c = camera();
        c->setLine(QLineF(c->mapFromScene(occhio.toPointF()), c->mapFromScene(osservato.toPointF())));
        c->setAltezzaCamera(occhio.z());
        c->setAltezzaOsservato(osservato.z());
        vista->setCameraUpdate(c);
    }

    CTipoMurRec* muro(QPointF inizio, QPointF fine)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setPosNoSignal(inizio);
        m->setLine(QLineF(QPointF(0, 0), fine - inizio));
        m->setSpessP(kMezzoSpessore, kMezzoSpessore);
        m->refreshSelectionPolygon(-1);
        m->setAltezze(kAltezzaMuro, kAltezzaMuro);
        return m;
    }

    void vano(CTipoMurRec* m, qreal distanza, qreal larghezza, qreal soglia, qreal altezza)
    {
        CTipoAperturaRec modello(nullptr, this);
        CTipoAperturaRec* v = m->addOpeningNew(distanza, larghezza, &modello);
        v->setDavSoglia(soglia);
        v->setAltezza(altezza);
        m->updateOpening();
    }

    // Two walls meeting at the origin on a slab: one along plan x with a window and a
    // door, facing -y; one along plan y, facing -x. The directional light travels along
    // +x and down, so the second wall's -x face is lit and the first's -y face only
    // grazed.
    void modelloDiProva()
    {
        CTipoMurRec* lungoX = muro(QPointF(0, 0), QPointF(kLunghezzaMuro, 0));
        vano(lungoX, 30, 100, 90, 120);
        vano(lungoX, 270, 90, 0, 210);
        muro(QPointF(0, 0), QPointF(0, kLunghezzaMuro));
        poligono(QPolygonF(QRectF(-100, -100, 600, 600)), solaio, -20, 20);
        luce = new CTipoLuceRec(kDirectionLight, piano);
        luce->setMyDocument(this);
        luce->setAngoloOrizzontale(0);
        luce->setAngoloVerticale(30);
        guarda(QVector3D(-600, -600, 300), QVector3D(150, 150, 120));
    }

    void ricostruisci()
    {
        vista->clear3DModel();
        vista->create3DModel();
    }

    CTipoLuceRec* luce = nullptr;

private:
    Vista3DInMemoria m_vista3D{this};

public:
    Ogre3DWin* const vista = m_vista3D.vista;
};

#endif // FINESTRARENDER_H
