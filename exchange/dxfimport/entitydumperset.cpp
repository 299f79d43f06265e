/*
 * Pairs entity class names with the conversion objects that the set owns, and hangs those objects
 * on the classes for the length of an import. The constructor fills the table, attachAll resolves
 * the names and records the classes it found, and detachAll undoes exactly those. The table and
 * the classes hold plain pointers to members of the set, so the set must stay alive and in place
 * until detachAll has run, with the same key class as attachAll.
 */
#include "exchange/dxfimport/entitydumperset.h"

#include "platform/drawingdb/odrxclass.h"

EntityDumperSet::EntityDumperSet()
{
    // A kind that gains a conversion of its own must leave this list, or its class would be given
    // two conversions under one key.
    for (const wchar_t* classe :
         {L"OdDb2LineAngularDimension", L"OdDb3PointAngularDimension", L"OdDbArcDimension",
          L"OdDbDiametricDimension", L"OdDbRadialDimension", L"OdDbOrdinateDimension", L"OdDbArcAlignedText",
          L"OdDbBody", L"OdDbFcf", L"OdDbLeader", L"OdDbMInsertBlock", L"OdDbMline", L"OdDbOle2Frame",
          L"OdDbRay", L"OdDbShape", L"OdDbSubDMesh", L"OdDbTable", L"OdDbTrace", L"OdDbViewport",
          L"OdDbWipeout", L"OdDbXline", L"OdDbEntity"})
        m_collegamenti.push_back({classe, &m_nessunElemento});

    m_collegamenti.insert(m_collegamenti.end(),
                          {{L"OdDbLine", &m_linea},
                           {L"OdDbArc", &m_arco},
                           {L"OdDbCircle", &m_cerchio},
                           {L"OdDbEllipse", &m_ellisse},
                           {L"OdDbPoint", &m_punto},
                           {L"OdDbPolyline", &m_polilinea},
                           {L"OdDb2dPolyline", &m_polilinea2d},
                           {L"OdDb3dPolyline", &m_polilinea3d},
                           {L"OdDbSpline", &m_spline},
                           {L"OdDbFace", &m_faccia},
                           {L"OdDbSolid", &m_solido}});
    // Attributes and attribute definitions reach the text's conversion as texts.
    m_collegamenti.push_back({L"OdDbText", &m_testo});
    m_collegamenti.push_back({L"OdDbMText", &m_testoMultiplo});
    m_collegamenti.push_back({L"OdDbAlignedDimension", &m_quotaAllineata});
    m_collegamenti.push_back({L"OdDbRotatedDimension", &m_quotaRuotata});

    // OdDbWipeout derives from OdDbRasterImage; its entry in the first list keeps wipeouts from
    // being converted as images.
    m_collegamenti.insert(m_collegamenti.end(),
                          {{L"OdDbBlockReference", &m_riferimentiBlocco}, {L"OdDbRasterImage", &m_immagini}});

    m_collegamenti.push_back({L"OdDbHatch", &m_hatch});
    m_collegamenti.push_back({L"OdDbPolyFaceMesh", &m_polyFaceMesh});
    m_collegamenti.push_back({L"OdDbPolygonMesh", &m_polygonMesh});
    m_collegamenti.push_back({L"OdDb3dSolid", &m_solido3d});
    m_collegamenti.push_back({L"OdDbRegion", &m_regione});
    m_collegamenti.push_back({L"OdDbProxyEntity", &m_proxy});
}

void EntityDumperSet::attachAll(OdRxClass* keyClass)
{
    for (const Collegamento& c : m_collegamenti) {
        OdRxClass* classe = odrxFindClass(OdString(c.classeEntita));
        if (!classe)
            continue;
        // Conversions are static objects: what addX hands back needs no release.
        classe->addX(keyClass, c.conversione);
        // Only classes that were found are recorded, so detachAll needs no second search by name
        // and no null test.
        m_collegate.push_back(classe);
    }
}

void EntityDumperSet::detachAll(OdRxClass* keyClass)
{
    for (OdRxClass* classe : m_collegate)
        classe->delX(keyClass);
    // With the list emptied, a second detachAll does nothing and a later attachAll starts afresh.
    m_collegate.clear();
}
