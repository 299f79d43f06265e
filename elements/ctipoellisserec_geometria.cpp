// What the editing operations do to a circle or an ellipse: its centre and box, the
// explosion into segments, the moves, the stretch, the growth of the parallel copy and
// the measure text of the quantity take-off.
#include "elements/rototraslazionegruppo.h"
#include "elements/ctipoellisserec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctiposegrec.h"
#include "elements/elementocurvo.h"
#include "elements/testomisure.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"

#include <QUndoStack>

#include <OgreVector.h>

#include <cmath>

namespace {
// Each exploded segment is stacked this much above the previous one.
constexpr qreal kPassoZSegmenti = 0.01;
}

QPointF CTipoEllisseRec::getCenter()
{
    // A circle answers the stored centre: the drawing import parks a scene point there.
    if (isCerchio())
        return m_center;
    bool orario = false;
    QPointF baricentro;
    qreal area = 0, perimetro = 0, lunghezza = 0;
    utility::areaPerimetro(mapToScene(contorno(elementoCurvo::kPartiContorno)), true, orario, baricentro, area, perimetro,
                           lunghezza);
    return baricentro;
}

void CTipoEllisseRec::separaInSegmenti(CTipoLucRec* piano)
{
    MainWindow* win = myDocument();
    auto* scena = dynamic_cast<Scene*>(scene());
    if (!piano || !win || !scena) {
        qCWarning(logElementi) << "CTipoEllisseRec::separaInSegmenti: needs a floor, a window and a scene";
        return;
    }
    const auto linee = convertToLines();
    for (const QLineFEx& linea : linee) {
        // The flattened outline ends where it starts: that closing line is no segment.
        if (linea.isNull())
            continue;
        auto* segmento = new CTipoSegRec(QLineF(piano->mapFromScene(linea.p1()), piano->mapFromScene(linea.p2())),
                                         piano, win);
        scena->setzValueMassimo(scena->zValueMassimo() + kPassoZSegmenti);
        segmento->setZValue(scena->zValueMassimo());
        // The lines are already in the scene with the ellipse's transform: the segment
        // takes the pen alone.
        segmento->setPen(pen());
        segmento->setValoreEstremo1(0);
        segmento->setValoreEstremo2(0);
        if (win->sospendiUndoRedo())
            continue;
        segmento->setSelectableMovable();
        segmento->aggiornaPos();
        segmento->addLabels();
        segmento->addHandles();
        if (win->undoStack)
            win->undoStack->push(new AddCommand(segmento, scena, piano, true));
    }
}

void CTipoEllisseRec::stretch(QLineF taglio, qreal a, qreal b)
{
    // A cut across the ellipse stretches its box, and the ellipse is rebuilt on it.
    QRectF nuovo;
    if (stiraRiquadro(taglio, a, b, nuovo))
        return;
    setRect(nuovo);
    m_radius = nuovo.width() / 2;
    m_radius2 = nuovo.height() / 2;
    updateHandles();
    updateLabels();
}

void CTipoEllisseRec::espandiRiduci(QPointF d)
{
    auto* scena = dynamic_cast<Scene*>(scene());
    if (!scena) {
        qCWarning(logElementi) << "CTipoEllisseRec::espandiRiduci: an ellipse in no scene keeps its size";
        return;
    }
    const QRectF r = rect();
    const qreal w = QLineF(mapToScene(r.topLeft()), mapToScene(r.topRight())).length();
    const qreal h = QLineF(mapToScene(r.topRight()), mapToScene(r.bottomRight())).length();
    scena->changeRadiusXItem(this, w / 2 + d.x());
    scena->changeRadiusYItem(this, h / 2 + d.y());
    fillUserFields(myDocument());
}

void CTipoEllisseRec::elaboraParallelo(qreal d, bool)
{
    espandiRiduci(QPointF(d, d));
}

void CTipoEllisseRec::inserisciTestoMisure()
{
    const int tipo = tipoDiComputazione();
    if (tipo == kNumero)
        return;
    MainWindow* win = myDocument();
    if (!win) {
        qCWarning(logElementi) << "CTipoEllisseRec::inserisciTestoMisure: an ellipse of no window has no units";
        return;
    }
    // The measures the labels show, taken afresh: the labels may never have been made.
    calcolaAreaPerimetro();
    const tipoSolido solido = tipo3D();
    qreal laterale = 0;
    if (solido == cilindro) {
        laterale = m_altezza * m_perimetro;
    } else if (solido != dueDim) {
        // The slant heights from the ends of the two semi-axes up to the apex: their mean
        // times half the perimeter, exact for a circular cone.
        constexpr qreal kMeta = 0.5;
        const qreal e1 = std::hypot(m_altezza, rect().width() * kMeta);
        const qreal e2 = std::hypot(m_altezza, rect().height() * kMeta);
        laterale = (e1 + e2) * m_perimetro * kMeta * kMeta;
    }
    using testoMisure::Grandezza;
    QString testo;
    switch (tipo) {
    case kLunghezza:
    case kPerimetro:
        testo = testoMisure::testo(win->FormatLunghezza(), Grandezza::lunghezza, m_perimetro);
        break;
    case kSupSuperiore:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area,
                                   solido == dueDim || solido == cilindro ? m_area : 0);
        break;
    case kDueSuperfici:
    case kSuperficieTotale:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, laterale + m_area);
        break;
    case kSuperficiFianchi:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, laterale);
        break;
    case kVolume: {
        constexpr qreal kTerzo = 3;
        const qreal volume = solido == dueDim ? 0
                             : solido == cilindro ? m_altezza * m_area
                                                  : m_altezza * m_area / kTerzo;
        testo = testoMisure::testo(win->FormatVolume(), Grandezza::volume, volume);
        break;
    }
    default:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, m_area);
        break;
    }
    testoMisure::crea(this, parentItem(), testo, mapToScene(boundingRect().center()),
                      "CTipoEllisseRec::inserisciTestoMisure");
}
