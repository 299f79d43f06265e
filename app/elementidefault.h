// The default element of each kind: the template a new element copies and the
// properties panel edits while nothing is selected; with the origin and end markers.
// The window inherits them and makes them at start-up.
#ifndef ELEMENTIDEFAULT_H
#define ELEMENTIDEFAULT_H

class CTipoAperturaRec;
class CTipoArcoRec;
class CTipoEllisseRec;
class CTipoLuceRec;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoPixmapRec;
class CTipoQuoteRec;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoSegRec;
class CTipoSolSpezRec;
class CTipoTxtRec;
class MyArcGraphicItem;
class MyMarkerGraphicItem;
class MyPuntoGraphicItem;

struct ElementiDefault
{
    // The default element of each kind: the template a new element copies and the
    // properties panel edits while nothing is selected.
    CTipoSolSpezRec* m_defaultPolygon = nullptr;
    CTipoTxtRec* m_defaultText = nullptr;
    CTipoQuoteRec* m_defaultDimension = nullptr;
    CTipoSegRec* m_defaultSegment = nullptr;
    CTipoMurRec* m_defaultWall = nullptr;
    CTipoAperturaRec* m_defaultOpening = nullptr;
    CTipoEllisseRec* m_defaultCircle = nullptr;
    MyArcGraphicItem* m_defaulteArc = nullptr;
    CTipoArcoRec* m_defaultArcPat = nullptr;
    CTipoRetRec* m_defaultRect = nullptr;
    CTipoScalaRec* m_defaultStair = nullptr;
    CTipoMeshRec* m_defaultMesh = nullptr;
    CTipoLuceRec* m_defaultLight = nullptr;
    MyPuntoGraphicItem* m_defaultPunto = nullptr;
    MyMarkerGraphicItem* mpuntoOrigine = nullptr;
    CTipoPixmapRec* m_defaultPixMap = nullptr;
    MyMarkerGraphicItem* m_puntoEnd = nullptr;
};

#endif // ELEMENTIDEFAULT_H
