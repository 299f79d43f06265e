// The measure labels of a polygon solid (a summary of length, perimeter and area, and the
// length of each side) and the measure texts the take-off command writes beside it.
#include "elements/ctiposolspezrec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "elements/ctipotxtrec.h"
#include "elements/etichettefiglie.h"
#include "elements/testomisure.h"
#include "scene/labelgraphics.h"

#include <QTransform>

#include <cmath>

namespace {

// Index of the summary label; the side labels count from 1.
constexpr int kEtichettaRiepilogo = 0;
// Above this many vertices the sides get no label of their own.
constexpr int kMaxVerticiEtichette = 100;
constexpr qreal kMezzo = 0.5;

} // namespace

// Gives the factor that cancels the zoom of the first view and the polygon's own scale, so a label
// keeps its size on the screen. With a zoom of 2 and an own scale of 3 the result is 1/6. A scale
// that is not above kScalaNulla counts as 1, which keeps the division away from zero.
qreal CTipoSolSpezRec::scalaEtichette() const
{
    const qreal zoom = std::abs(elementoCurvo::trasformaPrimaVista(scene()).m11());
    const QTransform t = sceneTransform();
    // The length of the transformed x unit vector, so a rotation of the item does not change the
    // measured scale.
    const qreal proprio = std::hypot(t.m11(), t.m12());
    const qreal prodotto = (zoom > kScalaNulla ? zoom : 1) * (proprio > kScalaNulla ? proprio : 1);
    return 1 / prodotto;
}

// Fills and places one label according to its index, so the index must be set before the call. `v`
// is the factor from scalaEtichette(). With no window the numbers go through a default
// MyFormatter.
void CTipoSolSpezRec::impostaEtichetta(LabelGraphics* etichetta, qreal v)
{
    MainWindow* win = myDocument();
    const MyFormatter lunghezze = win ? win->FormatLunghezza() : MyFormatter();
    const int indice = etichetta->index();
    if (indice == kEtichettaRiepilogo) {
        areaPerimetro();
        const MyFormatter aree = win ? win->FormatArea() : MyFormatter();
        const QChar aCapo = QLatin1Char('\n');
        etichetta->setPlainText(tr("Lunghezza: ") + lunghezze.formatReal(m_lunghezza) + aCapo + tr("Perimetro: ")
                                + lunghezze.formatReal(m_perimetro) + aCapo + tr("Area     : ")
                                + aree.formatReal(m_area));
        etichetta->setTransform(QTransform::fromScale(v, v));
        etichetta->setPosNoSignal(boundingRect().topRight());
        return;
    }
    // Side `indice` runs from point indice - 1 to point indice. Repeating the first vertex gives
    // the closing side an end point: four vertices become five points and indices 1 to 4 are
    // valid, while an open outline of four stops at 3.
    QPolygonF contorno = polygon();
    if (m_chiuso && type() == tipoItem(TYPE_POLYGON) && !contorno.isEmpty())
        contorno.append(contorno.first());
    // A label whose side does not exist keeps its old text and place.
    if (indice < 1 || indice >= contorno.size())
        return;
    const QLineF lato(contorno.at(indice - 1), contorno.at(indice));
    // The length is measured between scene points, so a scale on the item counts in the figure.
    // The placement below stays in item coordinates because the label is a child of the polygon.
    etichetta->setPlainText(lunghezze.formatReal(QLineF(mapToScene(lato.p1()), mapToScene(lato.p2())).length()));
    const QRectF r = etichetta->boundingRect();
    // QLineF counts angles counter-clockwise and QTransform::rotate turns the other way on a y
    // axis that points down, hence the minus. The extra half turn for m_orario puts the text on
    // the opposite side of the edge.
    const qreal rotazione = m_orario ? kMezzoGiro - lato.angle() : -lato.angle();
    // The steps act on the text from the last to the first: scale, shift, turn, move to the middle
    // of the side. The shift brings the bottom centre of the text onto that middle; a text 40 wide
    // and 10 high with v = 0.5 shifts by (-10, -5).
    QTransform t = QTransform()
                       .translate(lato.center().x(), lato.center().y())
                       .rotate(rotazione)
                       .translate(-r.width() * kMezzo * v, -r.height() * v)
                       .scale(v, v);
    const qreal girata = normalizzaIntervallo(rotazione, 0, kGiro);
    // Taking 1 off both limits settles the border cases: a rotation equal to kAngoloCapovolto1 is
    // turned, one equal to kAngoloCapovolto2 is not.
    if (girata > kAngoloCapovolto1 - 1 && girata < kAngoloCapovolto2 - 1) {
        // Turned about its own centre so that no side label reads upside down.
        t = QTransform()
                .translate(r.width() * kMezzo, r.height() * kMezzo)
                .rotate(kMezzoGiro)
                .translate(-r.width() * kMezzo, -r.height() * kMezzo)
            * t;
    }
    // The transform already holds the whole placement, so any position left on the label would be
    // added to it.
    etichetta->setPosNoSignal(QPointF());
    etichetta->setTransform(t);
}

void CTipoSolSpezRec::addLabels()
{
    // The old labels go first, otherwise a second call would leave two labels on the same side.
    eliminaOggettiFigli();
    const qreal v = scalaEtichette();
    auto nuova = [&](int indice) {
        auto* etichetta = new LabelGraphics(this);
        etichetta->setMyDocument(myDocument());
        etichetta->setFlag(ItemIsSelectable, false);
        etichetta->setIndex(indice);
        impostaEtichetta(etichetta, v);
    };
    nuova(kEtichettaRiepilogo);
    const qsizetype n = polygon().size();
    if (n > kMaxVerticiEtichette || m_path)
        return;
    // The closing side is counted under the same condition that impostaEtichetta uses to repeat
    // the first vertex; the two must change together. An empty polygon gives 0 or -1 and the loop
    // does not run.
    const qsizetype lati = m_chiuso && type() == tipoItem(TYPE_POLYGON) ? n : n - 1;
    for (qsizetype j = 1; j <= lati; ++j)
        nuova(int(j));
}

void CTipoSolSpezRec::updateLabels()
{
    const qreal v = scalaEtichette();
    // Existing labels are refreshed in place; they are rebuilt from nothing when
    // impostaEtichetteFiglie returns false.
    if (!impostaEtichetteFiglie(this, [&](LabelGraphics* etichetta) { impostaEtichetta(etichetta, v); }))
        addLabels();
}

void CTipoSolSpezRec::eliminaOggettiFigli()
{
    elementoCurvo::rilasciaFigli(this, tipoItem(TYPE_LABEL));
    // childItems() returns a copy. The labels of the direct child polygons, the holes, are
    // released along with the polygon's own.
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_POLYGON))
            elementoCurvo::rilasciaFigli(figlio, tipoItem(TYPE_LABEL));
    }
}

void CTipoSolSpezRec::inserisciTestoMisure()
{
    areaPerimetro();
    const int tipo = tipoDiComputazione();
    if (tipo == kNumero)
        return;
    MainWindow* win = myDocument();
    if (!win) {
        qCWarning(logElementi) << "CTipoSolSpezRec::inserisciTestoMisure: a polygon of no window has no units";
        return;
    }
    using testoMisure::Grandezza;
    const char* chi = "CTipoSolSpezRec::inserisciTestoMisure";
    const bool solido = m_tipo3D != dueDim;
    if (tipo == kLunghezza) {
        // One text per side, along it as the side labels stand.
        const QPolygonF scena = getScenePolygon();
        const qsizetype lati = m_chiuso ? scena.size() : scena.size() - 1;
        for (qsizetype j = 0; j < lati; ++j) {
            // The remainder leads the last side of a closed outline back to point 0. An empty
            // outline never reaches it, since the loop has no turns.
            const QLineF lato(scena.at(j), scena.at((j + 1) % scena.size()));
            const QString testo = testoMisure::testo(win->FormatLunghezza(), Grandezza::lunghezza, lato.length());
            CTipoTxtRec* nuovo = testoMisure::crea(this, parentItem(), testo, lato.center(), chi);
            if (!nuovo)
                return;
            qreal rotazione = normalizzaIntervallo(-lato.angle(), 0, kGiro);
            if (rotazione > kAngoloCapovolto1 - 1 && rotazione < kAngoloCapovolto2 - 1)
                rotazione -= kMezzoGiro;
            // The origin is set before the rotation so that the text turns about its centre and
            // stays on the middle of the side.
            nuovo->setTransformOriginPoint(nuovo->boundingRect().center());
            nuovo->setRotation(rotazione);
        }
        return;
    }
    QString testo;
    switch (tipo) {
    case kPerimetro:
        testo = testoMisure::testo(win->FormatLunghezza(), Grandezza::lunghezza, m_perimetro);
        break;
    case kSupImpronta:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, m_area);
        break;
    case kDueSuperfici:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, 2 * (solido ? superficieInclinata() : m_area));
        break;
    case kSuperficiFianchi:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, solido ? m_lunghezza * m_spessoreSolaio : 0);
        break;
    // Both faces plus the flanks: a sloping surface of 50, a length of 30 and a thickness of 0.2
    // give 100 + 6 = 106. Without a solid there are no flanks and the result is twice the flat
    // area.
    case kSuperficieTotale:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area,
                                   solido ? 2 * superficieInclinata() + m_lunghezza * m_spessoreSolaio : 2 * m_area);
        break;
    case kVolume:
        testo = testoMisure::testo(win->FormatVolume(), Grandezza::volume, solido ? m_area * m_spessoreSolaio : 0);
        break;
    default:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, solido ? superficieInclinata() : m_area);
        break;
    }
    testoMisure::crea(this, parentItem(), testo, mapToScene(boundingRect().center()), chi);
}
