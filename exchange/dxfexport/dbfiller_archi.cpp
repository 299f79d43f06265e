// Arcs and sectors: a true arc where the element's own transform keeps it one and no
// fill needs its vertices, an open polyline of its outline otherwise; a sector adds its
// two radius lines.
#include "exchange/dxfexport/dbfiller.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/categorielog.h"
#include "elements/ctipoarcorec.h"
#include "exchange/dxfexport/dbfiller_comune.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbpolyline.h"

#include <QtMath>

void DbFiller::writeArc(MainWindow* win, OdDbBlockTableRecordPtr block, CTipoArcoRec* arco)
{
    const double k = dbfiller::fattoreDisegno(win);
    const bool eSettore = arco->TipoArco() == ArcType::settore;
    const QColor penna = arco->pen().color();
    const double mm = dbfiller::spessoreMm(win, arco->spessore());
    OdDbLinetypeTablePtr tipi = block->database()->getLinetypeTableId().safeOpenObject();
    const OdDbObjectId tipoLinea = linetypeIdForIndex(win, tipi, arco->tipoLineaIndex());

    // The outline as a closed polygon: the closing point goes, and for a sector the
    // centre that the path returns through before closing.
    QPolygonF contorno = arco->mapToScene(arco->path().toFillPolygon(QTransform()));
    if (!contorno.isEmpty())
        contorno.removeLast();
    if (eSettore && !contorno.isEmpty())
        contorno.removeLast();

    const bool pieno = haRiempimento(win, arco);
    QPointF centroScena = arco->mapToScene(arco->center());
    if (formaConservata(arco) && !pieno) {
        if (contorno.size() < 3)
            return;
        // Three points of the outline in drawing coordinates give the arc; the drawing
        // runs arcs counter-clockwise, so a clockwise sweep starts at its far end.
        const auto disegno = [&](const QPointF& p) {
            const OdGePoint3d q = puntoDisegno(k, p);
            return QPointF(q.x, q.y);
        };
        const QPointF primo = disegno(contorno.first());
        const QPointF medio = disegno(contorno.at(int(contorno.size() * 0.5)));
        const QPointF ultimo = disegno(contorno.last());
        QPointF centro;
        double raggio = 0;
        double inizio = 0;
        double ampiezza = 0;
        if (!calcStatic::CalcolaArco3Pt(primo, ultimo, medio, centro, raggio, inizio, ampiezza)) {
            qCDebug(logScambio) << "arco degenere";
            return;
        }
        if (ampiezza < 0) {
            inizio += ampiezza;
            ampiezza = -ampiezza;
        }
        OdDbArcPtr arcoDb = OdDbArc::createObject();
        arcoDb->setCenter(OdGePoint3d(centro.x(), centro.y(), 0));
        arcoDb->setRadius(raggio);
        arcoDb->setStartAngle(qDegreesToRadians(inizio));
        arcoDb->setEndAngle(qDegreesToRadians(inizio + ampiezza));
        arcoDb->setColor(dbfiller::coloreDisegno(penna));
        setLineWeightMm(arcoDb, mm);
        arcoDb->setLinetype(tipoLinea);
        arcoDb->setLayer(m_currentLayerId, false);
        block->appendOdDbEntity(arcoDb);
        // The radius lines start at the computed centre, back in scene terms.
        centroScena = QPointF(centro.x() / k - m_offsetX, m_offsetY - centro.y() / k);
    } else {
        if (contorno.isEmpty()) {
            qCDebug(logScambio) << "arco degenere";
            return;
        }
        OdDbPolylinePtr polilinea = writePolyline(win, block, contorno, false);
        applicaStile(polilinea, win, penna, arco->spessore(), arco->tipoLineaIndex());
        QPolygonF bordo = contorno;
        if (eSettore) {
            bordo.prepend(centroScena);
            bordo.append(centroScena);
        }
        writeAreaFill(win, block, arco, arco->coloreArea(), arco->tipoLineaIndex(), bordo);
    }

    if (!eSettore)
        return;
    const double z = arco->z();
    const OdCmColor colore = dbfiller::coloreDisegno(penna);
    writeLine(puntoDisegno(k, centroScena, z), puntoDisegno(k, contorno.first(), z), m_currentLayerId, colore,
              tipoLinea, mm, block);
    writeLine(puntoDisegno(k, centroScena, z), puntoDisegno(k, contorno.last(), z), m_currentLayerId, colore,
              tipoLinea, mm, block);
}
