// The export filler: writes the program's floors into a fresh drawing database, as the
// 2D plan (line types, a text style, one layer per floor, each element as lines,
// polylines, arcs, hatches, texts and images) or as the 3D model (one layer per floor
// shown in 3D, each element's faces as 3D faces or closed 3D polylines). One filler, one
// export; the command writes the database to the file afterwards.
#ifndef DBFILLER_H
#define DBFILLER_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odcmcolor.h"
#include "platform/drawingdb/oddb.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbhatch.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbobjectid.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "platform/drawingdb/oddbsymboltable.h"
#include "platform/drawingdb/odge.h"
#include "platform/drawingdb/odstring.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <functional>

class CSpliFace;
class CTipiElementi;
class CTipoArcoRec;
class CTipoLucRec;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoPixmapRec;
class CTipoQuoteRec;
class MainWindow;
class MyMarkerGraphicItem;
class MyPuntoGraphicItem;
class OdDbDatabase;
class OdDbEntity;
class QGraphicsItem;
class QGraphicsTextItem;
class QLineFEx;
struct tipoParteSpli;

class DbFiller
{
public:
    DbFiller() = default;

    // ---- 2D -----------------------------------------------------------------------------
    // The 2D entry: the placed floors of `listlayerExport`, the DOCFA floor `layerDocfa`
    // when `docfa` is set, or else the current floor. `fileName` places the exported
    // images beside the drawing, `ext` is their format ("png" or "jpg").
    void fillDatabase(OdDbDatabase* pDb, const QVector<layoutDXF>* listlayerExport, MainWindow* win,
                      QString fileName, bool docfa, CTipoLucRec* layerDocfa, QString ext);
    // One element of a floor into `block` (groups and nested floors recurse).
    void fillItem(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, QGraphicsItem* item,
                  QString fileName, QString ext, bool docfa, float docfaScale);
    // The height of one text line in scene units: ascent plus descent under the item's
    // scene transform; 0 for a null item.
    static qreal textHeightInScene(QGraphicsTextItem* item);
    // The height of the text's capitals in scene units, what a drawing's text height
    // means to every program that reads it; 0 for a null item.
    static qreal altezzaMaiuscoleInScena(QGraphicsTextItem* item);
    // What an exported image's file name adds to the drawing's base name:
    // "_TVMC_0x" and the element's identity in 16 hex digits, then "." and `ext`.
    static QString suffissoImmagine(const QGraphicsItem* item, const QString& ext);

    // The version the database will be written as. R12 knows no multi-line text, fill or
    // raster image: texts go out one TEXT per line, fills and images are left out and
    // counted.
    void setVersione(OdDb::DwgVersion versione) { m_versione = versione; }
    OdDb::DwgVersion versione() const { return m_versione; }
    bool versioneR12() const { return m_versione != OdDb::kDHL_Unknown && m_versione <= OdDb::vAC12; }
    int riempimentiOmessi() const { return m_riempimentiOmessi; }
    int immaginiOmesse() const { return m_immaginiOmesse; }

    // Line types and layers.
    void writeLinetypes(OdDbDatabase* pDb, MainWindow* win);
    OdDbObjectId writeLayer(OdDbDatabase* pDb, const QString& name, int colorIndex, const QString& linetypeName);
    // Index 0 is the database's "CONTINUOUS"; an index outside the table too.
    OdDbObjectId linetypeIdForIndex(MainWindow* win, OdDbLinetypeTablePtr table, int index);

    // 2D writers. Points handed to writeLine are already in drawing units.
    OdDbLinePtr writeLine(const OdGePoint3d& start, const OdGePoint3d& end, const OdDbObjectId& layerId,
                          const OdCmColor& color, const OdDbObjectId& linetypeId, double thicknessMm,
                          OdDbBlockTableRecordPtr block);
    static void setLineWeightMm(OdDbEntity* entity, double mm);
    // Markers get their position in scene centimetres with the offset already applied
    // (x + offset x, y − offset y), the angle in degrees.
    void writeMarker(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, MyMarkerGraphicItem* marker,
                     double x, double y, double angle, const QColor& color, double thicknessMm);
    void writeCrossMarker(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block,
                          MyMarkerGraphicItem* marker, double x, double y, double angle, const QColor& color,
                          double thicknessMm);
    // The plan drawing of a stair or mesh, and of a wall, as lines.
    void writePlanLines(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, CTipiElementi* element);
    void writeWallLines(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, CTipoMurRec* wall);
    // A survey point at (x + offset x, offset y − y) in scene centimetres.
    void writePoint(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, MyPuntoGraphicItem* point,
                    double x, double y, double height);
    void writeText(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, QGraphicsTextItem* item,
                   const QTransform& transform, bool useTextStyle);

    // ---- 3D -----------------------------------------------------------------------------
    // Split faces: 3D faces ("Facce") rather than closed 3D polylines ("Poligoni 3D").
    void setSplitter(bool splitter) { m_splitter = splitter; }
    // The 3D entry: one layer per floor shown in 3D; `fileName` is not used.
    void fillDatabase3D(OdDbDatabase* pDb, MainWindow* win, QString fileName);
    void fillItem3D(QGraphicsItem* item, OdDbDatabase* pDb, CTipoLucRec* floor);
    // One face part of three or four points as a 3D face.
    void addFace(const tipoParteSpli& face, CTipoLucRec* floor, MainWindow* win, OdDbDatabase* pDb);
    // `name`, or the first "name_1", "name_2" … that `table` does not hold.
    static OdString uniqueName(const QString& name, OdDbSymbolTable* table);

    void write3dPolylineFace(const tipoParteSpli& face, OdDbDatabase* pDb, MainWindow* win, double floorElevation);
    void writeCylinder3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor);
    void writeCone3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor);
    void writeBox3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor);
    void writePyramid3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor);
    void writeWall3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor);
    void writeStair3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor);
    void writeSlab3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor);
    void writeGridMesh3D(CTipoMeshRec* mesh, OdDbDatabase* pDb);
    void writeTriMesh3D(CTipoMeshRec* mesh, OdDbDatabase* pDb);

private:
    // A scene point (cm) in drawing units: offset added, y turned upwards, z scaled too.
    OdGePoint3d puntoDisegno(double k, const QPointF& scena, double z = 0) const;
    // The database's continuous line type and the line type of an element's index, found
    // once per database: every element asks for them.
    OdDbObjectId continuousId(OdDbDatabase* pDb);
    OdDbObjectId tipoLineaDi(MainWindow* win, OdDbDatabase* pDb, int index);
    // A solid hatch over one polyline loop on the current layer; null (and counted) for R12.
    OdDbHatchPtr writeSolidHatch(OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, const OdGePoint2dArray& loop,
                                 const OdCmColor& color, const OdDbObjectId& linetypeId);
    // Scene lines, each in its own colour, continuous.
    void writeLinesOf(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, const QList<QLineFEx>& linee,
                      double thicknessMm);
    // A multi-line text, or one TEXT per line for R12 `lineSpacing` apart (0: as far as
    // a line of that capital height usually is); a height of 0 keeps the default.
    void writeLabel(OdDbBlockTableRecordPtr block, const QString& contents, const OdGePoint3d& location,
                    double rotation, double height, int attachment, const OdCmColor& color,
                    const OdDbObjectId& textStyleId, double lineSpacing = 0);

    // Element output (dbfiller_elementi.cpp, dbfiller_archi.cpp, dbfiller_immagini.cpp).
    // True when the item's own transform has no rotation, shear or uneven scale.
    static bool formaConservata(const QGraphicsItem* item);
    // Colour, line weight and line type of the element's pen, on the current layer.
    void applicaStile(OdDbEntity* entity, MainWindow* win, const QColor& penna, int spessore, int tipoLinea);
    void applicaSpessoreDocfa(OdDbEntity* entity, MainWindow* win, int spessore, bool docfa, float docfaScale);
    OdDbPolylinePtr writePolyline(MainWindow* win, OdDbBlockTableRecordPtr block, const QPolygonF& scena, bool chiusa);
    // The solid area fill an element carries: the first bitmap fill of the table.
    static bool haRiempimento(MainWindow* win, CTipiElementi* elemento);
    void writeAreaFill(MainWindow* win, OdDbBlockTableRecordPtr block, CTipiElementi* elemento,
                       const QColor& coloreArea, int tipoLinea, const QPolygonF& scena);
    void writeCircleFill(MainWindow* win, OdDbBlockTableRecordPtr block, CTipiElementi* elemento,
                         const QColor& coloreArea, int tipoLinea, const OdGePoint3d& centro, double raggio);
    void writeDocfaPolygon(OdDbBlockTableRecordPtr block, MainWindow* win, const QPolygonF& scena, int tipologia);
    void writeDimension(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, CTipoQuoteRec* quota,
                        bool docfa);
    void writeArc(MainWindow* win, OdDbBlockTableRecordPtr block, CTipoArcoRec* arco);
    void writeImage(MainWindow* win, OdDbBlockTableRecordPtr block, CTipoPixmapRec* immagine,
                    const QString& fileName, const QString& ext);

    // Set-up (dbfiller_2d.cpp).
    // A scene rectangle in drawing units, with the current offset.
    QRectF limitiDisegno(const QRectF& scena, double k) const;
    void writeTextStyle(OdDbDatabase* pDb);
    void zoomExtents(OdDbDatabase* pDb, const QRectF& estensione);

    OdDbObjectId m_currentLayerId;
    OdDbObjectId m_docfaPolygonLayerId;
    OdDbObjectId m_textStyleId;
    double m_offsetX = 0;
    double m_offsetY = 0;
    bool m_splitter = false;

    OdDbDatabase* m_dbTipiLinea = nullptr;
    OdDbObjectId m_continuo;
    QHash<int, OdDbObjectId> m_tipiLinea;

    OdDb::DwgVersion m_versione = OdDb::vAC15;
    int m_riempimentiOmessi = 0;
    int m_immaginiOmesse = 0;

    // ---- 3D faces and meshes: the shared face writing -----------------------------------
public:
    // A part of any vertex count as 3D faces: fewer than three vertices write nothing,
    // three or four one face (addFace), more its triangles.
    void write3dFace(const tipoParteSpli& face, OdDbDatabase* pDb, MainWindow* win, CTipoLucRec* floor);

private:
    // Which parts of the builder a solid writer hands on as faces when split faces is on.
    enum class PartiFacce {
        kTutte,          // every part, larger ones as triangles
        kTreOQuattroLati // only parts of three or four vertices (boxes and pyramids)
    };
    // The builder's parts of one element: split faces off, every part as a closed 3D
    // polyline; on, the parts that `rule` keeps as 3D faces.
    using EntrataBuilder = std::function<QList<tipoParteSpli>&(CSpliFace&)>;
    void writeSolid3D(CTipiElementi* element, PartiFacce rule, const EntrataBuilder& entry, OdDbDatabase* pDb,
                      CTipoLucRec* floor);
    // One 3D face of three or four corners already in drawing units; a triangle repeats
    // its third corner with the fourth edge invisible.
    void append3dFace(OdDbDatabase* pDb, const OdGePoint3d* corners, int count, const OdCmColor& color);
};

#endif // DBFILLER_H
