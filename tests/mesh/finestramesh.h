// A document with one floor in its scene, polygon solids switched on for faces (as the
// 3D view does while it builds), and makers of the elements the builder takes.
#ifndef FINESTRAMESH_H
#define FINESTRAMESH_H

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

// Sets up a window whose floor is already in the scene and in mainHdl, then hands out elements
// ready for the mesh builder. The makers hang an element on the floor unless another parent is
// given, tie it to this document and set its solid kind and elevation. Coordinates are therefore
// those of the chosen parent, and a test can adjust the returned element before splitting it.
class FinestraMesh : public MainWindow
{
public:
    FinestraMesh()
    {
        // gPOX is global, so the switch reaches any code that reads it, not just this window.
        gPOX.SFancheSol = true;
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        if (Scene* scena = getScene())
            scena->addItem(piano);
        mainHdl.append(piano);
    }

    CTipoRetRec* rettangolo(const QRectF& r, tipoSolido solido, double quota, double altezza,
                            QGraphicsItem* padre = nullptr, CTipoMateriale* materiale = nullptr)
    {
        auto* e = new CTipoRetRec(r.x(), r.y(), r.width(), r.height(), padre ? padre : piano);
        e->setMyDocument(this);
        e->setTipo3D(solido);
        e->setQuota(quota);
        e->setAltezza(altezza);
        e->setMateriale(materiale);
        return e;
    }

    // An ellipse as the program keeps it: its rectangle centred on its position.
    CTipoEllisseRec* ellisse(QPointF centro, double rx, double ry, tipoSolido solido, double quota, double altezza,
                             QGraphicsItem* padre = nullptr, CTipoMateriale* materiale = nullptr)
    {
        auto* e = new CTipoEllisseRec(padre ? padre : piano, this);
        // With rx 20, ry 10 and centre (100, 50) the rectangle is (-20, -10, 40, 20) and the
        // position (100, 50).
        e->setRect(QRectF(-rx, -ry, 2 * rx, 2 * ry));
        e->setRadius1(rx);
        e->setRadius2(ry);
        e->setCenter(QPointF());
        e->setPosNoSignal(centro);
        e->setTipo3D(solido);
        e->setQuota(quota);
        e->setAltezza(altezza);
        e->setMateriale(materiale);
        return e;
    }

    CTipoSolSpezRec* poligono(const QPolygonF& contorno, tipoSolido solido, double quota, double spessore,
                              QGraphicsItem* padre = nullptr)
    {
        auto* e = new CTipoSolSpezRec(contorno, padre ? padre : piano);
        e->setMyDocument(this);
        e->setTipo3D(solido);
        e->setQuota(quota);
        // The thickness goes into the slab thickness here, where the other two makers set a
        // height.
        e->setSpessoreSolaio(spessore);
        return e;
    }

    CTipoMateriale* materialeConTexture(double larghezza, double altezza, double angolo = 0, double offsetX = 0,
                                        double offsetY = 0)
    {
        auto* m = new CTipoMateriale(this);
        // The texture must exist before its size, angle and offsets are written through the
        // pointer. The material belongs to no element until it is passed to a maker or to
        // setMateriale.
        m->textureDiffuse = new CtipoTexture(serieDocumento);
        m->textureDiffuse->larghezza = larghezza;
        m->textureDiffuse->altezza = altezza;
        m->textureDiffuse->angolo = angolo;
        m->textureDiffuse->offsetX = offsetX;
        m->textureDiffuse->offsetY = offsetY;
        m->textureAttiva = true;
        return m;
    }

    // Set by the constructor; it is the default parent in the makers and is public so that tests
    // can attach elements of their own.
    CTipoLucRec* piano = nullptr;
};

#endif // FINESTRAMESH_H
