// What a dimension turns into: segments with end terminators and ticks, texts in place
// of its labels, and a copy with fewer vertices for the delete command.
#include "elements/ctipoquoterec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/labelgraphics.h"
#include "scene/scene.h"

#include <QDebug>
#include <QLineF>
#include <QTextDocument>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace {
// Each new segment stacks this much above the scene's top.
constexpr qreal kPassoZSegmento = 0.01;
// Terminators other than crosses and ticks are this share of the marker size.
constexpr qreal kQuotaTerminatore = 0.4;
// Texts made from labels print at the drawing scale over this many centimetres.
constexpr qreal kCentimetriScala = 100;
constexpr qreal kMargineTesto = 2;
}

// ---- explosion into segments -------------------------------------------------------------------------

void CTipoQuoteRec::separaInSegmenti(CTipoLucRec* piano)
{
    if (!piano) {
        qCWarning(logElementi) << "CTipoQuoteRec::separaInSegmenti: no floor to put the segments on";
        return;
    }
    MainWindow* win = myDocument();
    const QPolygonF punti = mapToScene(polygon());
    const qsizetype n = punti.size();
    if (n < 2)
        return;
    auto* scena = dynamic_cast<Scene*>(scene() ? scene() : piano->scene());
    if (!scena && win)
        scena = win->getScene();
    const bool registra = win && win->undoStack && !win->m_SospendiUndoRedo;

    // Each segment comes on top with the dimension's style and its own undo entry.
    auto nuovoSegmento = [&](const QLineF& linea, QPointF posizione) -> CTipoSegRec* {
        auto* segmento = new CTipoSegRec(linea, piano, win);
        segmento->setPos(posizione);
        if (scena) {
            scena->setzValueMassimo(scena->zValueMassimo() + kPassoZSegmento);
            segmento->setZValue(scena->zValueMassimo());
        }
        segmento->setPen(pen());
        if (win) {
            segmento->setPenSpessore(spessore());
            segmento->setTipoLineaInex(tipoLineaIndex());
        }
        return segmento;
    };
    auto registraSegmento = [&](CTipoSegRec* segmento) {
        if (registra)
            win->undoStack->push(new AddCommand(segmento, scena, piano, true));
    };

    const qsizetype campate = chiuso() ? n : n - 1;
    const qreal dimensioneTerminatore = m_marker == croce || m_marker == trattino ? m_trattini
                                                                                   : kQuotaTerminatore * m_trattini;
    for (qsizetype i = 0; i < campate; ++i) {
        const QLineF linea(piano->mapFromScene(punti.at(i)), piano->mapFromScene(punti.at((i + 1) % n)));
        CTipoSegRec* segmento = nuovoSegmento(linea, QPointF());
        segmento->OrdinaEstremi();
        segmento->setTerminatore1(m_marker);
        segmento->setTerminatore2(m_marker);
        segmento->setTerminatoreSize(dimensioneTerminatore);
        segmento->aggiornaPos();
        segmento->addMarkers();
        registraSegmento(segmento);
    }

    // A tick across the line at every vertex, as long as the markers are wide.
    const qreal theta = QLineF(punti.at(0), punti.at(1)).angle();
    const QPointF inizio = QLineF::fromPolar(m_trattini / 2, theta - kQuartoGiro).p2();
    const QPointF fine = QLineF::fromPolar(m_trattini / 2, theta + kQuartoGiro).p2();
    for (qsizetype i = 0; i < n; ++i) {
        CTipoSegRec* tacca = nuovoSegmento(QLineF(inizio, fine), piano->mapFromScene(punti.at(i)));
        qCDebug(logElementi) << "Angolo" << tacca->line().angle();
        tacca->aggiornaPos();
        registraSegmento(tacca);
    }
}

// ---- labels to texts ---------------------------------------------------------------------------------------

void CTipoQuoteRec::convertiInTesto()
{
    MainWindow* win = myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (!piano) {
        qCWarning(logElementi) << "CTipoQuoteRec::convertiInTesto: no current floor to put the texts on";
        return;
    }
    const qreal k = win->gPOF.scalaNaturale / kCentimetriScala;
    const qreal scalaTesto = kCentimetriScala / win->pixelCmLogical();
    if (!std::isfinite(scalaTesto) || scalaTesto <= 0) {
        qCWarning(logElementi)
            << "CTipoQuoteRec::convertiInTesto: the window knows no screen resolution yet; no text is made";
        return;
    }
    const QList<LabelGraphics*> labels = etichette();
    for (LabelGraphics* label : labels) {
        const QTransform t = label->transform();
        const qreal sx = std::hypot(t.m11(), t.m12());
        const qreal sy = std::hypot(t.m21(), t.m22());
        if (qFuzzyIsNull(sx) || qFuzzyIsNull(sy))
            continue;
        auto* testo = new CTipoTxtRec(piano, win);
        testo->setPlainText(label->toPlainText());
        // The label's own placement, its scale undone first so that the text's own scale
        // gives it back.
        QTransform piazzamento = t;
        piazzamento.scale(k / sx, k / sy);
        testo->setTransform(piazzamento);
        testo->setScale(scalaTesto);
        testo->setColorItem(label->getColorItem());
        testo->setPosNoSignal(label->pos() + scenePos());
        testo->setSelectableMovable();
        testo->setFont(label->font());
        testo->setTextInteractionFlags(Qt::NoTextInteraction);
        testo->document()->setDocumentMargin(kMargineTesto);
    }
}

// ---- vertex removal ------------------------------------------------------------------------------------------

void CTipoQuoteRec::eliminaVerticiSelezionati()
{
    QPolygonF punti = polygon();
    // Each vertex once, and only vertices the polygon has.
    QList<int> indici;
    for (int s : std::as_const(vertexList)) {
        if (s >= 0 && s < punti.size() && !indici.contains(s))
            indici.append(s);
    }
    if (punti.size() - indici.size() <= 1)
        return;
    std::sort(indici.begin(), indici.end(), std::greater<int>());
    for (int s : std::as_const(indici))
        punti.remove(s);
    setPolygon(punti);
    addHandles();
    addLabels();
    addMarkers(m_marker);
    createSelectionPolygon();
    update3D();
}
