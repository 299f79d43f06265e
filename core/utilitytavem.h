// The program's toolbox: static operations that every subsystem calls. It is a QObject
// so that its texts translate under the context "utility"; the program never makes an
// instance of its own.
#ifndef UTILITYTAVEM_H
#define UTILITYTAVEM_H

#include "core/globaliunit.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QVector3D>

#include <memory>

class QComboBox;
class QDialog;
class QGraphicsEllipseItem;
class QGraphicsItem;
class QGraphicsPolygonItem;
class QGraphicsScene;
class QGraphicsView;
class QImage;
class ImmagineRegistrata;
class QUrl;
class CTipoMateriale;
class CTipoObjRec;
class MainWindow;
class QTransform;
class QLineFEx;
class QPen;
class CSpessoreLinee;
class QPainter;
class QBitmap;
class QPixmap;
class QPicture;
class CTipoLuceRec;
class CTipoLucRec;
class CTipoMeshRec;
class CTipoPixmapRec;
class CTipoSegRec;
class CTipoSolSpezRec;
class Scene;

namespace Ogre {
class AxisAlignedBox;
class Light;
template <int dims, typename T> class Vector;
}

class utility : public QObject
{
    Q_OBJECT

public:
    explicit utility(QObject* parent = nullptr);

    // -----------------------------------------------------------------------
    // Messages

    // The common alert of the whole program: a modal box with the (already
    // translated) text and its OK button.
    static void alertMessage(const QString& message);
    // Asked before an operation that cannot be undone; true only when the user goes on.
    static bool alertUndoRedo(const QString& str = QString());

    // -----------------------------------------------------------------------
    // Widgets, screen and time

    // Greys out (or back in) one entry of a combo box whose model is a
    // QStandardItemModel; any other combo box is left alone.
    static void SetComboBoxItemEnabled(QComboBox* comboBox, int index, bool enabled);
    // Adds the folder of `path` to the side-bar list of the file dialogs, right after
    // its fixed entries, keeping the list short.
    static void addPreferredUrl(QList<QUrl>& urls, QString path);
    static QPoint mouseGlobalPos();
    // The colour of the desktop pixel at the global position pos.
    static QColor getScrrenColor(QPoint pos);
    // True while the item is registered live (see core/registroitem.h).
    static bool myGraphicsItemValid(QGraphicsItem* item);
    static int minutiToMillisecondi(int minuti);

    // -----------------------------------------------------------------------
    // Texts for column reports and names

    // Pads str with blanks to the width campo (at most 46 blanks are added), cutting a
    // longer text: its start is kept when left aligned, its end when right aligned.
    static void FormattaStringa(int campo, QString& str, bool sinistra);
    // Cuts str to maxCar characters ending in "." when longer, then left aligns it to
    // maxCar + 1 so a column is always followed by a blank.
    static void TroncaStringa(QString& str, int maxCar);
    // Every character that is not a letter or a digit becomes "_".
    static QString removeSpecialCharacters(QString inputString);

    // -----------------------------------------------------------------------
    // Files and folders (failures go to the debug log only)

    static bool fileExists(QString path);
    static bool directoryExists(QString path);
    // Where the file choosers start when no folder was remembered: the user's first
    // documents folder, or the home folder when that does not exist (a chooser given a
    // missing folder takes its name for the file name).
    static QString cartellaDocumenti();
    // Creates the folder with every missing parent.
    static bool createDirectory(const QString& path);
    // A file named newFileName beside the file `path`.
    static QString createNewFilePath(const QString& path, const QString& newFileName);
    // Deletes the plain files of the folder (no sub-folders, no hidden files).
    static bool removeAllFilesInDirectory(const QString& path);
    // Copies the document into its own time-stamped backup folder before a save and
    // drops the oldest copy beyond maxBackup; 0 turns backups off. Problems are shown
    // and never stop the save; false when no copy was made.
    static bool createBackupFile(const QString backupFolder, const QString pathfile,
                                 short maxBackup);
    // The user's key of the generative-image service from the per-user application-data
    // folder; empty when there is none. The key is never logged.
    static QString leggiAPIKey();

    // -----------------------------------------------------------------------
    // Document materials

    // The document material of this colour (and texture image), created and registered
    // when missing. Takes ownership of img.
    static CTipoMateriale* addMaterialIfNotExist(MainWindow* win, const QColor color,
                                                 QImage* img = nullptr);
    // A new neutral grey material owned by win and registered nowhere.
    static CTipoMateriale* materialeNeutro(MainWindow* win);

    // -----------------------------------------------------------------------
    // Markers dropped into a scene while debugging (the scene owns them)

    static QGraphicsEllipseItem* addCircleAtScene(QGraphicsScene* scena, const QPointF p1);
    static QGraphicsPolygonItem* addPolygonAtScene(QGraphicsScene* scena, const QPolygonF p);

    // -----------------------------------------------------------------------
    // Element outlines and conversion to polygons

    // The outline of an ellipse (n points from angle 2π(n−1)/n down to 0), a sector or an
    // arc (n points along the curve, the centre first for a sector; fewer than 2 asked
    // give the two ends), a rectangle or stairs (four corners), in item coordinates
    // whatever `global` says; empty for any other item.
    static QPolygonF curveToPolygon(QGraphicsItem* item, int numParti, bool global = false);
    // The outline of a segment, polygon, arc, ellipse or rectangle, in scene coordinates
    // when `global` (an ellipse's always is); empty for other items and for a segment of
    // no length.
    static QPolygonF itemToPolygon(QGraphicsItem* item, int numeroVertici, bool global);
    // A new polygon element under `layer` on the outline of `item`, with its style and
    // placement; with `faiUndo` one undo entry "trasforma in poligono" adds it and deletes
    // `item`. Null, touching nothing, for other kinds, an element without a window or an
    // empty outline.
    static CTipoSolSpezRec* itemToSol(QGraphicsItem* item, int numeroVertici, QGraphicsItem* layer,
                                      bool faiUndo = true);
    // The polyline resampled by its parameter (vertex j at parameter j) to about `nVert`
    // points, the ends kept; each side gets about the same number of points whatever its
    // length. A polyline of fewer than 2 points, or fewer than 2 asked, comes back as it is.
    static QPolygonF changeNVertPolygon(const QPolygonF* polinit, int nVert);
    // Folds the item transform into the element's geometry and repairs a transform that
    // holds non-numbers. With `registraUndo` false (inside an operation that records its
    // own entry) a segment records no line change of its own.
    static void recalculateGeometry(QGraphicsItem* item, bool registraUndo = true);

    // -----------------------------------------------------------------------
    // Line thicknesses

    // The entry of the thickness table that fits the pen's width: the first whose pixel
    // width x k lies within eps of it, else the nearest (the first of equally near ones);
    // -1 for a null or empty table. Null entries are skipped.
    static int indexFromPen(const QPen& pen, QVector<CSpessoreLinee*>* list, qreal k,
                            qreal eps = kZeroExt2);
    // The same for a width in millimetres against the entries' plotter widths.
    static int indexFromMM(qreal spmm, QVector<CSpessoreLinee*>* listSpessorePenne, qreal eps = kZeroExt2);

    // -----------------------------------------------------------------------
    // Geometry: points and lines

    // Single precision on purpose: snapping and tolerance tests rely on its numbers.
    static qreal DistanzaPtPtDbl(const QPointF& p1, const QPointF& p2);
    static void PtPolareRadDbl(const QPointF& Orig, const qreal& dis, const qreal& alfaRad,
                               QPointF& PtPol);
    // Foot of the perpendicular from pt on seg's line, in single precision.
    static QPointF IntersectPerp(const QLineF& seg, const QPointF& pt);
    // The same foot in double precision.
    static QPointF orthogonalProjection(const QLineF& seg, const QPointF& p);
    static double distancePointToLine(const QPointF& point, const QLineF& line);
    static QLineF orthogonalSegment(const QLineF& seg, const QPointF& P);
    static QPointF findOrthogonalPoint(const QLineF& linOrg, const QPointF& pend,
                                       const QPointF& pstart);
    static QPointF findParallePoint(const QLineF& linOrg, const QPointF& pend,
                                    const QPointF& pstart);
    // The point nearest to PtXCmIn on the line through PtRif at angRad or on its normal.
    static QPointF VincolaPunto(const QPointF& PtRif, const qreal& angRad, const QPointF& PtXCmIn);
    static void swapLine(QLineF& line);
    static QLineF mapToSceneLine(const QLineF& line, const QGraphicsItem* item);
    static QLineF mapFromSceneLine(const QLineF& line, const QGraphicsItem* item);
    static bool comparePointFuzzy(const QPointF& p1, const QPointF& p2);
    static bool myFuzziComparePointF(const QPointF& p1, const QPointF& p2);
    static bool myFuzzyCompare(qreal r1, qreal r2, qreal precisione = kZeroExt6);
    static QRectF orientedRectF(const QPointF& p1, const QPointF& p2);
    // The scene length of pixelTolerance pixels at the centre of the view.
    static double pixelToSceneTolerance(const QGraphicsView* view, int pixelTolerance);

    // -----------------------------------------------------------------------
    // Geometry: circles

    static bool isPointOnCircumference(const QPointF& center, qreal radius, const QPointF& point,
                                       qreal tolerance);
    // The crossing of the circle with the line pstart-pend nearest to pend; (0, 0) when
    // there is none.
    static QPointF closestCircleSegmentIntersection(const QPointF& center, qreal radius,
                                                    const QPointF& pstart, const QPointF& pend);

    // -----------------------------------------------------------------------
    // Geometry: polygons

    static double polygonArea(const QPolygonF& polygon);
    static bool isCounterClockwise(const QPolygonF& polygon);
    static bool isClockwiseFast(const QPolygonF& pol);
    // Orientation, centroid, area, perimeter and length (without the closing edge
    // unless mchiuso) of an outline; nothing is written for an empty one.
    static void areaPerimetro(QPolygonF pol, bool mchiuso, bool& m_orario, QPointF& m_baricentro,
                              qreal& m_area, qreal& m_perimetro, qreal& m_lunghezza);
    static ClosestEdgeResult closestEdgeWithinTolerance(const QPolygonF& pol, const QPointF& p,
                                                        double tolleranza, bool closed);
    static QPolygonF invertOrder(const QPolygonF& polygon);
    static void reversePolygon(QPolygonF& polygon, QVector<qreal>& zValue);
    static void scorriVerticiMeno(QPolygonF& poli, QVector<qreal>& mz);

    // -----------------------------------------------------------------------
    // Geometry: lines of the segment compaction (only the result's end points are set)

    static bool unionLines(const QLineFEx& line1, const QLineFEx& line2, QLineFEx& resultLine,
                           qreal eps);
    static bool unionAdjoiningLines(const QLineFEx& line1, const QLineFEx& line2,
                                    QLineFEx& resultLine, qreal angmin, qreal eps);

    // -----------------------------------------------------------------------
    // Geometry: space and transforms

    static QVector3D Q3Point3D_CrossProductTri(const QVector3D& a, const QVector3D& b,
                                               const QVector3D& c);
    // Distance of a point from the plane ax + by + cz + d = 0.
    static float shortest_distance(float x1, float y1, float z1, float a, float b, float c,
                                   float d);
    // point is an Ogre::Vector3 (Ogre is built in single precision), spelt out so that
    // Ogre's headers stay out of every file that includes the toolbox.
    static bool isPointInsidePolygons(const QVector<poly3D>& listPolygon3D,
                                      const Ogre::Vector<3, float>& point);
    static QRectF projectToZ0(const Ogre::AxisAlignedBox& aligBox);
    static void scaleTrasformazione(const QTransform& trans, qreal& scalaX, qreal& scalaY);

    // -----------------------------------------------------------------------
    // Hatching

    // Past this many lines (or dashes) an area is tinted instead of hatched: a tiny
    // spacing must not stall the painting.
    static constexpr int kMaxLineeTratteggio = 200000;
    // Opacity of the pen colour in that tint.
    static constexpr qreal kOpacitaTintaTratteggio = 0.5;
    // Paints one family of parallel lines, `dist` apart (painter units, positive) and
    // shifted across by `offset`, at `ang` radians, clipped to the polygon, with the
    // painter's pen. `dashPattern` is the pen's dash period in device pixels (0: solid):
    // the dashes of all the lines then stay in step with the hatch frame.
    static void Hatch_Poligon(QPainter& painter, const QPolygonF& polygon, qreal dist, qreal offset,
                              qreal dashPattern, qreal ang);

    // -----------------------------------------------------------------------
    // Images

    // An 8 x 8 pixmap of a fill pattern in `color`: each pixel whose red is 0 in the
    // bitmap takes the colour, every other one is transparent white.
    static QPixmap bitMap2pixMap(const QBitmap& bitmap, QColor color);
    // Makes fully transparent every pixel whose red, green and blue each lie within
    // `tolleranza` of the colour's (inclusive); the others keep their alpha. The image
    // is changed, and given an alpha channel, only when some pixel matched; the return
    // says whether it was.
    static bool creaTrasparenzaImmegine(QImage& immagine, QColor coloreTrasparente, int tolleranza);

    // -----------------------------------------------------------------------
    // Pixel operations of the picture dialogs (utilitytavem_pixel.cpp). A picture
    // that is not 32 bits a pixel is first turned into ARGB32: reading it as 32-bit
    // words would run past its rows.

    // Every pixel's red, green and blue become (c - 128) x contrastFactor + 128,
    // truncated and bounded to 0..255; every pixel becomes opaque. A null image is
    // left alone.
    static void adjustContrast(QImage& image, qreal contrastFactor);
    // A copy in which every pixel's HSL lightness is raised by the offset and bounded to
    // 0..255, hue and saturation kept, alpha 255. A null image gives a null image.
    static QImage changeBrightness(const QImage& image, int brightnessOffset);
    // Fills the fully transparent pixels with the colour (its own alpha included). A
    // picture without alpha channel is left alone.
    static void coloraTrasparenzaImmegine(QImage& immagine, QColor coloreTrasparente);
    // Makes fully transparent every opaque pixel of exactly the colour's red, green and
    // blue; the others keep their alpha. The picture ends up with an alpha channel.
    static void setTransparentColor(QImage& image, QColor color);
    // Turns a size in centimetres of the model into pixels of a print at the drawing
    // scale (denominator) and the resolution in dots per inch, in place, unrounded. A
    // scale of 0 gives a size of 0 rather than an infinite one.
    static void calculateDimImage(qreal res, qreal scale, qreal& h, qreal& w);

    // -----------------------------------------------------------------------
    // Walk-through of the 3D view and its video (utilitytavem_filmato.cpp)

    // Saves the image under the path in the format of its suffix, through a save file:
    // a failure (written to the debug log) leaves what was there. False when it failed.
    static bool writeImageToFile(const QImage& image, const QString& filePath);
    // Walks the plan's camera along the one selected polygon, or turns it around the
    // point it looks at when nothing is selected, as the walk dialog asks: live in the 3D
    // view, or as numbered frames in the movies folder made into a video.
    static void creaFilmato(MainWindow* win);
    // Encodes the numbered PNG frames of the folder into an H.264 video at the given
    // frames per second, after asking where (starting at outputVideoPath), with the
    // system's encoder; the wait box, when given, stops it when closed. A failure shows
    // "ffmpeg error:%1" with the encoder's last error lines and opens nothing; the video
    // is opened only on success and when outputVideoPath is not empty.
    static bool createVideoFromImages(const QString& imageFolderPath, const QString& outputVideoPath,
                                      MainWindow* win, int fotogrammiAlSecondo = 24, QDialog* attesa = nullptr);

    // -----------------------------------------------------------------------
    // Capture of drawing elements (utilitytavem_registrazione.cpp)

    // The vector recording of a floor (or any item) for the print layouts: the item,
    // and the floor its background index shows one step below it, recorded from a
    // scene of their own over the area of what prints, widened by 5 on every side.
    // Hidden items, items below 0.05 opacity and drawn elements not to be printed stay
    // out. Both floors go back where they were with the flags they had; the print
    // scale is left at 1. A missing item or scene gives an empty recording.
    static QPicture pictureFromObject(QGraphicsItem* obj, Scene* scena, const qreal scalaX, const qreal scalaY);

    // The tile image of a tile fill (utilitytavem_tassello.cpp): the object alone, scaled,
    // on a transparent ARGB32 background at the natural scale's pixels per centimetre,
    // over its area widened by the gaps; an initial offset shifts it inside the tile and,
    // like a negative gap, draws the neighbouring copies too. The object is left in no
    // scene. Unusable numbers, an empty area or an image above half a gibibyte give a
    // null image and a warning.
    static QImage imageFromObject(CTipoObjRec* oggetto, Scene* scena, const qreal offsetIniX, const qreal offsetIniY,
                                  const qreal offsetObjX, const qreal offsetObjY, const qreal scalaX,
                                  const qreal scalaY);

    // -----------------------------------------------------------------------
    // What the 3D view asks of the toolbox (utilitytavem_3d.cpp)

    // The aim point of a light: center + 100 x the unit vector (cos g cos t, sin g,
    // cos g sin t), angles in radians, the second component vertical (3D view axes).
    static QVector3D calculateDirection(const QVector3D center, float teta, float gamma);
    // True when the image has an alpha channel and a pixel below full opacity.
    static bool hasTransparency(const QImage& img);

    // -----------------------------------------------------------------------
    // The sun's course at the document's site (utilitytavem_sole.cpp). The year has
    // 365 days; the site is the window's latitude, day of the year and north.

    // Day of the month and month index (0 January .. 11 December) of a day of the year
    // 1..365; any other day gives day 1 of month index 1.
    static void GiornoAnnoToGiornoMese(int giornoAnno, int& giorno, int& mese);
    // Sunrise and sunset of the window's day, decimal hours of solar time. Where the sun
    // does not set that day they are 0 and 24, where it does not rise 12 and 12.
    static void calcolaAlbaTramonto(MainWindow* win, qreal& oraAlzata, qreal& oraTramonto);
    // Turns the light into the sun of that day and hour: its direction, its two angles,
    // its symbol and its 3D light. Latitude 0 is refused with a message.
    static void calcolaLuceSolare(MainWindow* win, int numGiorno, qreal oraDecimale, CTipoLuceRec* laLuce);

    // -----------------------------------------------------------------------
    // Joins of segments and polylines (utilitytavem_congiungi.cpp). They work on the
    // selection of the floor's window and record everything on its undo stack; the
    // joined elements leave the selection and the new polylines enter it.

    // Segments, then polylines, then one segment attached to a polyline, then polylines
    // again. Fewer than two selected segments and polylines are refused with a message.
    static bool SubCongiungiSegmentiESpezzate(CTipoLucRec* layer, bool chiediParam);
    // Selected segments whose ends meet become open polylines, under one entry "Congiungi
    // segmenti" (none when nothing joins). False with fewer than two segments.
    static bool SubCongiungiSegmentiInSpezzate(CTipoLucRec* layer, bool chiediParam, bool soloOmogenei);
    // Selected open polylines whose ends meet become one, under one entry "Congiungi
    // spezzate" (none when nothing joins). False with fewer than two polylines.
    static bool SubCongiungiSpezzate(CTipoLucRec* layer, bool chiediParam);
    // One join of the segments of listSeg (the joined ones leave it); null when none.
    static CTipoSolSpezRec* CongiungiSegmentiInSpezzata(bool soloOmogenei, qreal precCm, short fillSpez,
                                                        QList<CTipoSegRec*>& listSeg, bool spessZero);
    // One join of the polylines of listaSpezzate (the joined ones leave it, the new one
    // is appended); null when none.
    static CTipoSolSpezRec* CongiungiSpezzate(bool soloOmogenee, qreal precCm,
                                              QList<CTipoSolSpezRec*>& listaSpezzate);
    // Attaches one selected segment to the end of a selected open polyline, as one undo
    // entry; false when no end meets.
    static bool CongiungiSegmentiESpezzate(CTipoLucRec* layer, bool soloOmogenei, qreal precCm);

    // -----------------------------------------------------------------------
    // Scene queries, census and diagnostics (utilitytavem_scena.cpp)

    // The floor the item lies on (a floor gives itself), null for an item outside floors.
    static CTipoLucRec* lucido(QGraphicsItem* item);
    // The united boxes of the visible elements of the list; a null rectangle when none.
    static QRectF getBoundList(const QList<QGraphicsItem*>& selectedItems);
    // The first light of the list whose 3D light is lightOgre, else null.
    static CTipoLuceRec* getSceneLight(const QList<CTipoLuceRec*>& lightList, const Ogre::Light* lightOgre);
    // The row of a line-end terminator in the terminator combo box (0: none).
    static int getIndexFromterminator(MarkerType type);
    // Removes the end markers a segment does not take (after asking: it cannot be
    // undone) and tells how many went.
    static void checkTerminator(Scene* sc);
    // The census of the items of the list by kind.
    static QString printList(const QList<QGraphicsItem*>& itemsList);
    // The process's and the machine's memory, on the debug log.
    static void printMemoryUsage();
    static void printAvailableMemory();

    // -----------------------------------------------------------------------
    // Grid meshes (utilitytavem_mesh.cpp)

    // A new grid mesh on the window's current floor: the profile swept along the path,
    // read in an upright plane, with mitred corners. Null, with a message, for a path of
    // fewer than 2 vertices or a profile of more than kMaxPunti points.
    static CTipoMeshRec* CreaTubaggioVerticale(QPolygonF polyToExtrude, CTipoSolSpezRec* slabPath,
                                               MainWindow* win, bool smussaMesh = false);
    // Makes a mesh already in the scene a grid of nodiy rows of size points at (0, 0).
    static void initMesh(CTipoMeshRec* mesh, const qreal quota, const int nodix, const int nodiy,
                         const int size);
    // Grips, outline, stacking, no borders, selectable: the mesh is ready for the user.
    static void closeMesh(CTipoMeshRec* mesh);
    // Writes one grid vertex; an index outside the grid is refused with a warning.
    static void setElementMesh(CTipoMeshRec* mesh, int col, int riga, QPointF pAdd, qreal zeta);

public slots:
    // Reads one grid vertex: its plan position, its height into zeta. An index outside
    // the grid is refused with a warning and gives (0, 0) and height 0.
    QPointF getElementMesh(CTipoMeshRec* mesh, int col, int riga, qreal& zeta);

public:
    // -----------------------------------------------------------------------
    // Sorting

    // Sorts the 1-based positions da..a of vt in ascending order.
    static void QuickSortDbl(QVector<qreal>& vt, int da, int a);
    static void OrdinaVettoreDbl(QVector<qreal>& vt, int maxEl);

    // -----------------------------------------------------------------------
    // Four-point image warp (utilitytavem_deforma.cpp)

    // Warps the image onto the first four vertices of the polygon (its top-left,
    // top-right, bottom-right and bottom-left corners to vertices 1 to 4) as a new image on
    // the current floor, beside a red outline of the target; both are one undo entry.
    // Null, with a message and nothing added, when the points or the size do not allow it.
    static CTipoPixmapRec* deforma_Immagine_con4punti(CTipoPixmapRec* pixMap, CTipoSolSpezRec* solSpez);

    // -----------------------------------------------------------------------
    // Images of drawing elements (utilitytavem_cattura.cpp)

    // Copies of the elements of the list (not grips, markers, labels, openings or deleted
    // ones) drawn on `backGround` at `risoluzione` dots per inch and 1:`scala`, at least
    // `minLar` pixels wide when that is 1 or more, the dots per metre set to match. Null
    // for nothing to draw, and, with a warning, above half a gibibyte. The copies are
    // freed; the drawing is left as it was.
    static QImage imageFromSelectionRes(QList<QGraphicsItem*> selectedItems, const qreal risoluzione,
                                        const qreal scala, const int minLar = -1,
                                        QColor backGround = QColor(Qt::transparent), MainWindow* win = nullptr);
    // The same picture (no least width, on `sfondo`) painted as a record, its pixels
    // made when asked for: a copy to the clipboard pays for them only when they are pasted.
    // Null for nothing to draw, and, with the same warning, above half a gibibyte.
    static std::unique_ptr<ImmagineRegistrata> registraSelezione(const QList<QGraphicsItem*>& elementi,
                                                                 qreal risoluzione, qreal scala,
                                                                 const QColor& sfondo, MainWindow* win);
    // Where, in the centimetres of their floor, the elements lie that imageFromSelectionRes
    // and immagineDaEsportare draw of the list; a null rectangle when they draw none.
    static QRectF estensioneDaCatturare(const QList<QGraphicsItem*>& elementi, MainWindow* win);
    // The elements drawn for an image file of their own at `risoluzione` dots per inch and
    // 1:`scala` on the plan's background, the lines as thick as on paper. Null for nothing
    // to draw; when refused as too large, null with `gibibyteRichiesti` set to the memory
    // it would need (0 otherwise).
    static QImage immagineDaEsportare(MainWindow* win, const QList<QGraphicsItem*>& elementi, qreal risoluzione,
                                      qreal scala, double* gibibyteRichiesti = nullptr);
    // A new image element on the current floor, over the selected elements, drawn at the
    // resolution the user chooses and with the plan background taken out; one undo entry.
    // Null when the user cancels, nothing is drawn, or the image would be too large (the
    // user is told).
    static CTipoPixmapRec* imageFromSelection(MainWindow* win);
};

#endif // UTILITYTAVEM_H
