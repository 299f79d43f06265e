// The editing operations on the plan: free functions on lists of elements or on whole
// floors. Lengths in scene centimetres (y grows down the screen), angles in degrees
// (positive turns counter-clockwise on screen).
//
// The list forms work in two regimes, told by the main window of the first element:
// with undo suspended (sospendiUndoRedo) each element changes at once and nothing is
// recorded; otherwise the change goes on the window's undo stack as commands. The
// rotate-translate-scale is always recorded.
#ifndef SUB1_UNIT_H
#define SUB1_UNIT_H

#include <QLineF>
#include <QList>
#include <QPointF>

#include "core/tipiogre.h"

class QApplication;
class QGraphicsItem;
class QLineFEx;
class CTipiElementi;
class CTipoLucRec;
class CTipoObjRec;
class MainWindow;

// Moves the elements by (dx, dy) and raises them by dz (with `alzaVertici`, polygons raise
// their vertices instead of their base). Recorded as the macro "Traslazione": locked
// elements stay put, the others are replaced by moved copies, walls move themselves and
// are joined again with the walls of their own floor. The moved elements are left
// selected; `riseleziona` is accepted for the callers.
void traslaSelezioneCm(QList<CTipiElementi*> listItem, qreal dx, qreal dy, qreal dz = 0.0, bool riseleziona = true,
                       bool alzaVertici = false);
// Every element of the floor, then none left selected.
void traslaPianoCm(CTipoLucRec* pLuc, qreal dx, qreal dy);

// Turns the elements about `centerPoint` (point clouds about `centerCloud`); one
// "Ruota" entry.
void ruotaSelezioneCm(QList<CTipiElementi*> listItem, QPointF centerPoint, Ogre::Vector3 centerCloud, qreal ang);
void ruotaPianoCm(CTipoLucRec* pLuc, QPointF centerPoint, Ogre::Vector3 centerCloudRot, qreal ang);

// Scales the elements about `defPoint` by the factors (−1 mirrors). Recorded as the macro
// "Deformazione": every element is replaced by a scaled copy, except that a mirror turns
// the segments of a floor where they stand. Factors of 0 or not finite
// are refused with a warning and change nothing. An opening listed without its wall is
// left as it is: its wall's copy is what carries openings.
void deformaSelezioneCm(QList<CTipiElementi*> listItem, QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX,
                        qreal coefY, qreal coefZ);
void deformaPianoCm(CTipoLucRec* pLuc, QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY,
                    qreal coefZ);

// A deform by −1 on the chosen axes: `asseX` changes the sign of x offsets from
// `defPoint` (mirror across the vertical line), `asseY` of y offsets.
void invertiSelezioneCm(QList<CTipiElementi*> listItem, QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX,
                        bool asseY);
void invertiPianoCm(CTipoLucRec* pLuc, QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY);

// Turns by `angle` about `centerPoint` (the centre already shifted by `traslaPoint`),
// shifts by `traslaPoint` and scales by `scale`, as one "Roto-trasla" entry. A scale of 0
// or not finite is refused with a warning and changes nothing.
void rototraslaSelezioneCm(QList<CTipiElementi*> listItem, QPointF centerPoint, QPointF traslaPoint, qreal angle,
                           qreal scale);
void rototraslaPianoCm(CTipoLucRec* pLuc, QPointF centerPoint, QPointF traslaPoint, qreal angle, qreal scale);

// Places the origin in use at `pt`: the local origin is stored; the global one, after the
// user's confirmation, moves the whole drawing (every floor, the overlay floor and the
// camera) by −pt without undo.
void subFissaOrigine(MainWindow* mainWin, const QPointF pt);

// ---- Segment compaction, stretch, parallel shift, trim, wall sides, floor copy ----------

// Compacts the segments of `listSeg` (their lines in scene coordinates, each owned by its
// segment): drops points (anchePunti), fuses overlapping collinear segments
// (ancheSovrapposti), joins nearly collinear ones whose ends are closer than `precCm`
// within `angCoass` degrees (ricongiungi); `soloOmogenei` fuses only alike segments,
// `soloPiano` only segments of one floor. The drawing changes only once everything is
// decided, in one "Compattazione segmenti" entry (none while undo is suspended). With
// `puoiInterrompere`, Escape asks whether to stop; stopping leaves the drawing as it was.
void EseguiCompattazioneSegmenti(QApplication* app, MainWindow* win, QList<QLineFEx> listSeg, bool anchePunti,
                                 bool ancheSovrapposti, bool soloOmogenei, bool soloPiano, qreal precCm,
                                 qreal angCoass, bool ricongiungi, bool puoiInterrompere = true);

// Stretches the floor across `line`: points on the left of a vertical axis (above any
// other) move back by `valStretchsxup`, the others on by `valStretchdxdown`. Every
// element is replaced by a stretched copy in one "Stira oggetto" entry; objects only with
// `stretchOggetti`. The other options are accepted for the dialog.
void eseguistretch(const QLineF line, CTipoLucRec* pLuc, const qreal valStretchsxup, const qreal valStretchdxdown,
                   const bool stretchMurPorFin, const bool stretchOggetti, const bool stretchPuntiAggancio,
                   const bool stretchLuci);
void stretchLucido(CTipoLucRec* pLuc, const QLineF line, const double val1, const double val2,
                   const bool stretchMurPorFin, const bool stretchOggetti);
// One object, stretched by its own rule; `pLuc` leads to the window.
void stretchOggetto(CTipoLucRec* pLuc, CTipoObjRec* itemobj, const QLineF line, const double val1, const double val2);

// Shifts each element parallel to itself by `offset`: along itself with
// `ruotaTraslazParallela`, across it otherwise; outlines are offset, round and boxed
// elements grow. One "Duplicazione parallelo" entry: walls move and are joined again,
// the others are replaced by shifted copies. Locked elements stay.
void elaBoraParalleloSelezioneCm(QList<CTipiElementi*> listItem, const qreal offset, bool ruotaTraslazParallela);
// Grows (shrinks when negative) each element by valesprid.x on x and valesprid.y on y,
// one "Espandi-Riduci" entry.
void espandiRiduciSelezioneCm(QList<CTipiElementi*> listItem, const QPointF valesprid);

// Moves the end of each segment nearer to the unbounded line `lineRif` onto it (cutting
// back or lengthening the segment), one "Adeguamento segmenti" entry; segments parallel
// to it and other kinds stay.
void subTrimSegmenti(QLineF lineRif, QList<CTipiElementi*> listItem, MainWindow* win);
// Swaps the sides of the selected walls: axis reversed, faces and ends exchanged, the
// openings kept where they stand. One undo entry, which is its own inverse.
void switchWalls(MainWindow* win);

// Copies the elements of `pnStart` into `pnEnd` with their attributes, nothing recorded.
// Deleted elements and kinds without a copy (images, lights, clouds, ...) are left out.
void duplicateLayer(CTipoLucRec* pnStart, CTipoLucRec* pnEnd);
void duplicateListLayer(QList<QGraphicsItem*> listItems, CTipoLucRec* pnEnd, MainWindow* win);

#endif // SUB1_UNIT_H
