// A plan view at one pixel per centimetre with one current floor, every snap off, and
// mouse events sent to the scene at exact scene points.
#ifndef DISEGNOPROVA_H
#define DISEGNOPROVA_H

#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "tests/scene/scenaprova.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QTransform>

class FinestraDisegno : public FinestraPianta
{
public:
    static constexpr int kTracciamentoSullAsse = 1; // "Centrato" in the wall page's combo

    FinestraDisegno()
    {
        vista->setTransform(QTransform());
        vista->centerOn(0, 0);
        gPOG = tipoPOG();
        gPOG.aggancioVertici = false;
        gPOG.aggancioAsse = false;
        gPOG.aggancioBaricentro = false;
        gPOG.aggancioIntersezioni = false;
        gPOF.aggancioA = kAggSoloPnAtt;
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        scena()->addItem(piano);
        mainHdl.append(piano);
        pnAtt = 0;
        modoDisegno = true;
        modoOperativo = modoSegmentoLibero;
        // Walls are traced on their axis here, whatever side the form starts with.
        if (auto* tracciamento = findChild<QComboBox*>(QStringLiteral("comboBox_tipoTracciamentoMuro")))
            tracciamento->setCurrentIndex(kTracciamentoSullAsse);
    }

    void invia(QEvent::Type tipo, QPointF p, Qt::MouseButtons tasti)
    {
        QGraphicsSceneMouseEvent e(tipo);
        e.setScenePos(p);
        e.setButtonDownScenePos(Qt::LeftButton, premuto);
        e.setButton(tipo == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        e.setButtons(tasti);
        QApplication::sendEvent(scena(), &e);
    }
    void premi(QPointF p)
    {
        premuto = p;
        invia(QEvent::GraphicsSceneMousePress, p, Qt::LeftButton);
    }
    void muovi(QPointF p) { invia(QEvent::GraphicsSceneMouseMove, p, Qt::LeftButton); }
    void rilascia(QPointF p) { invia(QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton); }
    // Press, one move, release.
    void trascina(QPointF da, QPointF a)
    {
        premi(da);
        muovi(a);
        rilascia(a);
    }

    CTipoLucRec* piano = nullptr;
    QPointF premuto;
};

// The children of `genitore` of class T that are shown and not deleted.
template <class T>
QList<T*> visibili(QGraphicsItem* genitore)
{
    QList<T*> lista;
    for (QGraphicsItem* figlio : genitore->childItems()) {
        auto* e = dynamic_cast<T*>(figlio);
        if (e && !e->deleted() && e->isVisible())
            lista.append(e);
    }
    return lista;
}

#endif // DISEGNOPROVA_H
