// What the editing operations do to a circle or an ellipse: its centre and box, the
// explosion into segments, the moves, the stretch, the growth of the parallel copy and
// the measure text of the quantity take-off.
#include "elements/rototraslazionegruppo.h"
#include "elements/ctipoellisserec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctiposegrec.h"
#include "elements/elementocurvo.h"
#include "elements/segmentiesplosi.h"
#include "elements/testomisure.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"

#include <OgreVector.h>

#include <cmath>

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
    // The lines are already in the scene with the ellipse's transform: the segments take
    // the pen alone, and are placed only when undo records them.
    segmentiEsplosi::Esplosione esplosione(win, scena, piano, pen());
    esplosione.prepara = [](CTipoSegRec& segmento) {
        segmento.setValoreEstremo1(0);
        segmento.setValoreEstremo2(0);
    };
    esplosione.primaDiRegistrare = [](CTipoSegRec& segmento) {
        segmento.setSelectableMovable();
        segmento.aggiornaPos();
    };
    segmentiEsplosi::crea(esplosione, segmentiEsplosi::senzaNulle(convertToLines()));
}

void CTipoEllisseRec::stretch(QLineF taglio, qreal a, qreal b)
{
    // A cut across the ellipse stretches its box, and the ellipse is rebuilt on it.
    stiraNelRiquadro(taglio, a, b, [this](const QRectF& nuovo) {
        setRect(nuovo);
        m_radius = nuovo.width() / 2;
        m_radius2 = nuovo.height() / 2;
    });
}

void CTipoEllisseRec::espandiRiduci(QPointF d)
{
    Scene* scena = scenaDellaCrescita("CTipoEllisseRec::espandiRiduci");
    if (!scena)
        return;
    const QRectF r = rect();
    const qreal w = QLineF(mapToScene(r.topLeft()), mapToScene(r.topRight())).length();
    const qreal h = QLineF(mapToScene(r.topRight()), mapToScene(r.bottomRight())).length();
    scena->changeRadiusXItem(this, w / 2 + d.x());
    scena->changeRadiusYItem(this, h / 2 + d.y());
    fillUserFields(myDocument());
}

void CTipoEllisseRec::inserisciTestoMisure()
{
    const int tipo = tipoDiComputazione();
    MainWindow* win = testoMisure::finestraDelComputo(*this, tipo, "CTipoEllisseRec::inserisciTestoMisure");
    if (!win)
        return;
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
    constexpr qreal kTerzo = 3;
    const qreal volume = solido == dueDim ? 0 : solido == cilindro ? m_altezza * m_area : m_altezza * m_area / kTerzo;
    // A cone has no top; the length taken off is the outline's.
    const qreal superiore = solido == dueDim || solido == cilindro ? m_area : 0;
    const QString testo =
        testoMisure::testoComputo(*win, tipo, {m_perimetro, m_perimetro, m_area, superiore, laterale, volume});
    testoMisure::crea(this, parentItem(), testo, mapToScene(boundingRect().center()),
                      "CTipoEllisseRec::inserisciTestoMisure");
}
