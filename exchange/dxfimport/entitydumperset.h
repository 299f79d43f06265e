// The conversions of one import, each attached to its entity class while the import
// runs. Entity kinds with no conversion of their own reach, through their ancestors,
// OdDbEntity's, which makes nothing.
#ifndef ENTITYDUMPERSET_H
#define ENTITYDUMPERSET_H

#include "exchange/dxfimport/conversioneblocchi.h"
#include "exchange/dxfimport/conversionecurve.h"
#include "exchange/dxfimport/conversionefacce.h"
#include "exchange/dxfimport/conversioneimmagini.h"
#include "exchange/dxfimport/conversionepolilinee.h"
#include "exchange/dxfimport/conversionequote.h"
#include "exchange/dxfimport/conversionetesti.h"
#include "exchange/dxfimport/conversionemesh.h"
#include "exchange/dxfimport/conversioneriempimenti.h"
#include "exchange/dxfimport/conversionesolidiproxy.h"
#include "exchange/dxfimport/oddbentity_dumper.h"
#include "platform/drawingdb/odstaticrxobject.h"

#include <vector>

class OdRxClass;

class EntityDumperSet
{
public:
    EntityDumperSet();

    // Attaches each conversion under the key class to its entity class; entity classes
    // this database does not define are passed over (no entity of theirs can exist).
    void attachAll(OdRxClass* keyClass);
    // Detaches what attachAll attached.
    void detachAll(OdRxClass* keyClass);

private:
    struct Collegamento
    {
        const wchar_t* classeEntita;
        OdDbEntity_Dumper* conversione;
    };

    // The kinds that make nothing share one conversion: their own classes are listed so
    // that none of them reaches an ancestor's conversion that would make something (a
    // multiple insert is a block reference, the other dimensions are dimensions).
    OdStaticRxObject<OdDbEntity_Dumper> m_nessunElemento;

    // Curves, points, polylines, splines, faces and 2D solids.
    OdStaticRxObject<OdDbLine_Dumper> m_linea;
    OdStaticRxObject<OdDbArc_Dumper> m_arco;
    OdStaticRxObject<OdDbCircle_Dumper> m_cerchio;
    OdStaticRxObject<OdDbEllipse_Dumper> m_ellisse;
    OdStaticRxObject<OdDbPoint_Dumper> m_punto;
    OdStaticRxObject<OdDbPolyline_Dumper> m_polilinea;
    OdStaticRxObject<OdDb2dPolyline_Dumper> m_polilinea2d;
    OdStaticRxObject<OdDb3dPolyline_Dumper> m_polilinea3d;
    OdStaticRxObject<OdDbSpline_Dumper> m_spline;
    OdStaticRxObject<OdDbFace_Dumper> m_faccia;
    OdStaticRxObject<OdDbSolid_Dumper> m_solido;

    // Texts and dimensions.
    OdStaticRxObject<OdDbText_Dumper> m_testo;
    OdStaticRxObject<OdDbMText_Dumper> m_testoMultiplo;
    OdStaticRxObject<OdDbAlignedDimension_Dumper> m_quotaAllineata;
    OdStaticRxObject<OdDbRotatedDimension_Dumper> m_quotaRuotata;

    // Block references and raster images.
    OdStaticRxObject<OdDbBlockReference_Dumper> m_riferimentiBlocco;
    OdStaticRxObject<OdDbRasterImage_Dumper> m_immagini;
    // Hatches, meshes, and the entities whose shape cannot be taken apart.
    OdStaticRxObject<OdDbHatch_Dumper> m_hatch;
    OdStaticRxObject<OdDbPolyFaceMesh_Dumper> m_polyFaceMesh;
    OdStaticRxObject<OdDbPolygonMesh_Dumper> m_polygonMesh;
    OdStaticRxObject<OdDb3dSolid_Dumper> m_solido3d;
    OdStaticRxObject<OdDbRegion_Dumper> m_regione;
    OdStaticRxObject<OdDbProxyEntity_Dumper> m_proxy;

    std::vector<Collegamento> m_collegamenti;
    std::vector<OdRxClass*> m_collegate;
};

#endif // ENTITYDUMPERSET_H
