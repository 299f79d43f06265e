// A document for the hidden-line engine: floors at chosen elevations holding boxes and
// slabs, the program's camera on the overlay floor placed by eye and target, and the
// engine emptied before and after.
#ifndef FINESTRAVR_H
#define FINESTRAVR_H

#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/statovr.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"

#include <QPolygonF>
#include <QVector3D>

namespace removehidden {

class FinestraVR : public MainWindow
{
public:
    FinestraVR()
    {
        resetStatoVR();
        resetGlobalVR();
        // Only the test's floors count: the window's own start leaves empty ones.
        mainHdl.clear();
        pnAtt = 0;
        if (!overlayLayer) {
            overlayLayer = new CTipoLucRec;
            overlayLayer->setMyDocument(this);
            getScene()->addItem(overlayLayer);
        }
        if (!camera())
            createCamera();
    }
    ~FinestraVR() override
    {
        resetStatoVR();
        setWindowModified(false);
    }

    CTipoLucRec* piano(double quota, bool in3D = true)
    {
        auto* p = new CTipoLucRec;
        p->setMyDocument(this);
        p->setQuotaLuc(quota);
        p->setLcVis3D(in3D);
        getScene()->addItem(p);
        mainHdl.append(p);
        return p;
    }

    // A box over the plan rectangle, from `quota` to `quota` + `altezza` above its floor.
    CTipoRetRec* scatola(CTipoLucRec* p, const QRectF& r, double quota, double altezza,
                         CTipoMateriale* materiale = nullptr)
    {
        auto* e = new CTipoRetRec(r.x(), r.y(), r.width(), r.height(), p);
        e->setMyDocument(this);
        e->setTipo3D(prisma);
        e->setQuota(quota);
        e->setAltezza(altezza);
        e->setMateriale(materiale);
        return e;
    }

    CTipoSolSpezRec* solaio(CTipoLucRec* p, const QPolygonF& contorno, double quota, double spessore)
    {
        auto* e = new CTipoSolSpezRec(contorno, p);
        e->setMyDocument(this);
        e->setTipo3D(prisma);
        e->setQuota(quota);
        e->setSpessoreSolaio(spessore);
        return e;
    }

    // Eye and target as (plan x, plan y, height).
    void guarda(QVector3D occhio, QVector3D bersaglio, int proiezione = cameraItem::kProspettiva,
                double vicino = 5, double lontano = 20000, double angolo = 60)
    {
        cameraItem* c = camera();
        c->setP1SceneNoUndo(QPointF(occhio.x(), occhio.y()));
        c->setP2SceneNoUndo(QPointF(bersaglio.x(), bersaglio.y()));
        c->setAltezzaCamera(occhio.z());
        c->setAltezzaOsservato(bersaglio.z());
        c->setTipoProiezione(proiezione);
        c->setDistanzaMinima(vicino);
        c->setDistanzaMassima(lontano);
        c->setAngoloCampo(angolo);
    }
};

} // namespace removehidden

#endif // FINESTRAVR_H
