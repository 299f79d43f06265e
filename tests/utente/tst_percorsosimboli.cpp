// What a dimension and a point show beside their lines: the ticks and arrows of a
// dimension drawn with its tool at the marker size set on its page and turned along it,
// the elevation a point writes beside itself with "Mostra altezza", and the style
// Incolla proprietà carries from one dimension to another.
#include "core/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGraphicsView>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QUndoStack>
#include <QtMath>

namespace tst_percorsosimboli {
namespace {

// Longer than a button's animated click.
constexpr int kAttesaMano = 250;
// The marker size typed on the dimension page, in cm.
constexpr qreal kLatoMarker = 35;
// The combo row of the arrows (the page lists the kinds from the arrows on).
constexpr int kVoceFrecce = 0;
// Side of the picture a marker is painted into, in pixels.
constexpr int kLatoImmagine = 201;

// Where the ink of a marker painted alone lies on average, in its own coordinates: a
// symmetric symbol has it at its centre, an arrow on the side its arms open to.
QPointF baricentroInchiostro(MyMarkerGraphicItem* marker)
{
    QImage immagine(kLatoImmagine, kLatoImmagine, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    const qreal centro = kLatoImmagine / 2.0;
    const qreal scala = (kLatoImmagine - 41) / marker->rect().width();
    {
        QPainter pittore(&immagine);
        pittore.translate(centro, centro);
        pittore.scale(scala, scala);
        QStyleOptionGraphicsItem opzioni;
        marker->paint(&pittore, &opzioni, nullptr);
    }
    QPointF somma;
    int quanti = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (qAlpha(immagine.pixel(x, y)) > 0) {
                somma += QPointF(x + 0.5 - centro, y + 0.5 - centro);
                ++quanti;
            }
    return quanti ? somma / quanti / scala : QPointF();
}

qreal gradiTra(QPointF a, QPointF b)
{
    const qreal d = QLineF(QPointF(), a).angleTo(QLineF(QPointF(), b));
    return d > 180 ? 360 - d : d;
}

class TestPercorsoSimboli : public tavemtest::ProvaUtente
{
    Q_OBJECT

protected:
    void preparaClasse() override { m_visibile = pianta()->mapToScene(vista()->rect()).boundingRect(); }
    void chiudiFunzione() override
    {
        premi("toolButton_Freccia");
        finestra().getScene()->clearSelection();
    }

private:
    QRectF m_visibile;

    QUndoStack* pila() const { return finestra().undoStack; }
    QPointF qui(qreal x, qreal y) const
    {
        return m_visibile.topLeft() + QPointF(x * m_visibile.width(), y * m_visibile.height());
    }
    void clicchi(const QList<QPointF>& punti)
    {
        for (const QPointF& p : punti) {
            muovi(p);
            clicca(p);
        }
    }
    void strumentoQuota()
    {
        QVERIFY(premi("toolButton_Disegna"));
        // A hand leaves the tool's button alone when it is already the one down.
        auto* pulsante = finestra().findChild<QAbstractButton*>(QStringLiteral("toolButton_Dimension"));
        QVERIFY(pulsante);
        if (!pulsante->isChecked())
            QVERIFY(premi("toolButton_Dimension"));
        smaltisci(kAttesaMano);
        QVERIFY(premi("toolButton_quoteestremi"));
    }
    // A dimension between the two ends, its line left where they are.
    CTipoQuoteRec* disegnaQuota(QPointF da, QPointF a)
    {
        const QList<CTipoQuoteRec*> prima = tavemtest::viviDel<CTipoQuoteRec>(finestra().currentLayer());
        clicchi({da, a});
        tasto(Qt::Key_Return);
        clicchi({(da + a) / 2});
        QList<CTipoQuoteRec*> nuove = tavemtest::viviDel<CTipoQuoteRec>(finestra().currentLayer());
        for (CTipoQuoteRec* q : prima)
            nuove.removeAll(q);
        return nuove.size() == 1 ? nuove.first() : nullptr;
    }
    void selezionaConClic(QGraphicsItem* elemento, QPointF dove)
    {
        QVERIFY(premi("toolButton_Freccia"));
        finestra().getScene()->clearSelection();
        clicca(dove);
        QVERIFY2(elemento->isSelected(), "a click with the selection tool picks the element");
    }

private Q_SLOTS:
    void theMarkersOfADimensionTakeItsSizeAndTurnAlongIt()
    {
        // Size and kind set on the page with nothing selected, for the next dimensions.
        strumentoQuota();
        QVERIFY(digita("lineEditDimensioneMarket", finestra().FormatLunghezza().formatReal(kLatoMarker)));
        QVERIFY(tavemtest::scegliVoce(*this, "markercomboBox", kVoceFrecce));
        CTipoQuoteRec* quota = disegnaQuota(qui(0.15, 0.6), qui(0.4, 0.4));
        QVERIFY(quota);
        QCOMPARE(quota->getMarker(), freccie);
        const QPolygonF punti = quota->polygon();
        const QList<MyMarkerGraphicItem*> markers = quota->markers();
        QCOMPARE(markers.size(), punti.size());
        for (MyMarkerGraphicItem* m : markers)
            QVERIFY2(m->rect() == QRectF(-kLatoMarker / 2, -kLatoMarker / 2, kLatoMarker, kLatoMarker),
                     qPrintable(QStringLiteral("marker %1 is %2 wide").arg(m->index()).arg(m->rect().width())));

        // The arrows open into the dimension: the first one's arms towards the last
        // vertex, the last one's towards the first, whatever way the line runs.
        const QPointF avanti = punti.last() - punti.first();
        for (MyMarkerGraphicItem* m : markers) {
            const bool primo = m->index() == 0;
            const QPointF inchiostro = baricentroInchiostro(m);
            const QPointF verso = primo ? avanti : -avanti;
            QVERIFY2(QLineF(QPointF(), inchiostro).length() > kLatoMarker / 20 && gradiTra(inchiostro, verso) < 10,
                     qPrintable(QStringLiteral("marker %1: ink at (%2, %3), the dimension runs (%4, %5)")
                                    .arg(m->index())
                                    .arg(inchiostro.x())
                                    .arg(inchiostro.y())
                                    .arg(verso.x())
                                    .arg(verso.y())));
        }
    }

    void aPointShowsItsElevationWithMostraAltezza()
    {
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Marker"));
        const QPointF dove = qui(0.3, 0.2);
        muovi(dove);
        clicca(dove);
        const QList<MyPuntoGraphicItem*> punti = tavemtest::viviDel<MyPuntoGraphicItem>(finestra().currentLayer());
        QVERIFY(!punti.isEmpty());
        MyPuntoGraphicItem* punto = punti.last();
        selezionaConClic(punto, punto->scenePos());
        if (QTest::currentTestFailed())
            return;
        // Where the label goes: to the right of the symbol, on its line.
        const QPoint centro = inVista(punto->scenePos());
        const QRect accanto(centro + QPoint(9, -30), QSize(80, 40));
        const QImage prima = vista()->grab(accanto).toImage();
        QVERIFY(premi("checkBoxMostraALtezza"));
        QVERIFY(punto->mostraAltezza());
        smaltisci(kAttesaMano);
        const QImage dopo = vista()->grab(accanto).toImage();
        int cambiati = 0;
        for (int y = 0; y < prima.height(); ++y)
            for (int x = 0; x < prima.width(); ++x)
                cambiati += prima.pixel(x, y) != dopo.pixel(x, y);
        QVERIFY2(cambiati > 20, qPrintable(QStringLiteral("%1 pixels changed beside the point").arg(cambiati)));
    }

    void pastingPropertiesOntoADimensionTakesThicknessAndLineType()
    {
        strumentoQuota();
        CTipoQuoteRec* modello = disegnaQuota(qui(0.55, 0.3), qui(0.85, 0.3));
        QVERIFY(modello);
        const QPolygonF linea = modello->getScenePolygon();
        selezionaConClic(modello, linea.first() * 0.75 + linea.last() * 0.25);
        if (QTest::currentTestFailed())
            return;
        auto* spessori = finestra().findChild<QComboBox*>(QStringLiteral("spessori"));
        auto* tipi = finestra().findChild<QComboBox*>(QStringLiteral("tipilinea"));
        QVERIFY(spessori && tipi && spessori->count() > 1 && tipi->count() > 1);
        const int spessoreVecchio = modello->spessore();
        const int tipoVecchio = modello->tipoLineaIndex();
        QVERIFY(tavemtest::scegliVoce(*this, "spessori", (spessoreVecchio + 1) % spessori->count()));
        QVERIFY(tavemtest::scegliVoce(*this, "tipilinea", (tipoVecchio + 1) % tipi->count()));
        QCOMPARE(modello->spessore(), (spessoreVecchio + 1) % spessori->count());
        QCOMPARE(modello->tipoLineaIndex(), (tipoVecchio + 1) % tipi->count());
        prompter().messaggi.clear();
        QVERIFY(scegliDalMenu("menuModifica", "actionCopia_propriet"));
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1String(" | "))));

        // A second dimension drawn with the page's style, then the whole floor taken.
        strumentoQuota();
        CTipoQuoteRec* bersaglio = disegnaQuota(qui(0.55, 0.7), qui(0.85, 0.7));
        QVERIFY(bersaglio);
        QCOMPARE(bersaglio->spessore(), spessoreVecchio);
        QCOMPARE(bersaglio->tipoLineaIndex(), tipoVecchio);
        QVERIFY(premi("toolButton_Freccia"));
        QVERIFY(scegliDalMenu("menuModifica", "actionSeleziona_piano_attivo"));
        QVERIFY(bersaglio->isSelected());
        const int voci = pila()->count();
        prompter().messaggi.clear();
        QVERIFY(scegliDalMenu("menuModifica", "actionIncolla_propriet"));
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1String(" | "))));
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(bersaglio->spessore(), modello->spessore());
        QCOMPARE(bersaglio->tipoLineaIndex(), modello->tipoLineaIndex());
        pila()->undo();
        QCOMPARE(bersaglio->spessore(), spessoreVecchio);
        QCOMPARE(bersaglio->tipoLineaIndex(), tipoVecchio);
    }
};

TAVEM_TEST(TestPercorsoSimboli)
} // namespace
} // namespace tst_percorsosimboli

#include "tst_percorsosimboli.moc"
