// The vector recording of a floor for the print layouts: what prints is recorded over
// its own area, what does not stays out, and both the floor and its background floor go
// back into the drawing exactly as they were.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>

namespace tst_registrazionepiano {
namespace {

// The drawing area that the checks play recordings into, one pixel per unit.
const QRect kAreaControllo(-400, -400, 1200, 1200);

class FinestraRegistrazione : public FinestraPagina
{
public:
    CTipoEllisseRec* cerchio(CTipoLucRec* genitore, QPointF centro, qreal raggio)
    {
        auto* e = new CTipoEllisseRec(genitore, this);
        e->setRect(QRectF(centro.x() - raggio, centro.y() - raggio, 2 * raggio, 2 * raggio));
        e->setRadius1(raggio);
        e->setRadius2(raggio);
        return e;
    }

    CTipoLucRec* nuovoPiano()
    {
        auto* p = new CTipoLucRec;
        p->setMyDocument(this);
        getScene()->addItem(p);
        mainHdl.append(p);
        return p;
    }
};

// Whether the played recording left any mark inside `zona` (drawing units).
bool segnato(const QPicture& registrazione, const QRect& zona)
{
    QImage tela(kAreaControllo.size(), QImage::Format_ARGB32);
    tela.fill(Qt::transparent);
    QPainter pittore(&tela);
    pittore.translate(-kAreaControllo.topLeft());
    pittore.drawPicture(0, 0, registrazione);
    pittore.end();
    const QRect pixel = zona.translated(-kAreaControllo.topLeft()).intersected(tela.rect());
    for (int y = pixel.top(); y <= pixel.bottom(); ++y)
        for (int x = pixel.left(); x <= pixel.right(); ++x)
            if (qAlpha(tela.pixel(x, y)) != 0)
                return true;
    return false;
}

// Everything the recording touches on a floor and must give back.
struct StatoPiano {
    explicit StatoPiano(const CTipoLucRec* p)
        : scena(p->scene())
        , posizione(p->pos())
        , trasformazione(p->transform())
        , z(p->zValue())
        , opacita(p->opacity())
        , visibile(p->isVisible())
        , attenuato(p->getLucAttenuato())
        , lcVis(p->getLcVis())
    {
    }
    bool operator==(const StatoPiano& o) const
    {
        return scena == o.scena && posizione == o.posizione && trasformazione == o.trasformazione && z == o.z
            && opacita == o.opacita && visibile == o.visibile && attenuato == o.attenuato && lcVis == o.lcVis;
    }
    QGraphicsScene* scena;
    QPointF posizione;
    QTransform trasformazione;
    qreal z;
    qreal opacita;
    bool visibile;
    bool attenuato;
    bool lcVis;
};

// Dimmed, hidden, half transparent and moved: nothing of it may survive the recording.
void disponiPiano(CTipoLucRec* p, QPointF pos, qreal z)
{
    p->setPos(pos);
    p->setZValue(z);
    p->setOpacity(0.6);
    p->setLucAttenuato(true);
    p->setLcVis(false);
    p->setVisible(false);
}

class RegistrazionePiano : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The area is what prints widened by 5; a nearly transparent element and one not to
    // be printed neither appear nor widen it, and stay as they were afterwards.
    void recordsWhatPrintsOverItsArea()
    {
        FinestraRegistrazione win;
        CTipoEllisseRec* stampato = win.cerchio(win.piano, QPointF(100, 50), 20);
        CTipoEllisseRec* trasparente = win.cerchio(win.piano, QPointF(300, 300), 20);
        trasparente->setOpacity(0.01);
        CTipoEllisseRec* escluso = win.cerchio(win.piano, QPointF(-200, -200), 20);
        escluso->setInvisibileInStampa(true);

        const QPicture registrazione = utility::pictureFromObject(win.piano, win.getScene(), 1, 1);

        const QRect area = registrazione.boundingRect();
        QVERIFY(area.contains(QRect(75, 25, 50, 50)));
        QVERIFY(QRect(72, 22, 56, 56).contains(area));
        QVERIFY(segnato(registrazione, QRect(75, 25, 50, 50)));
        QVERIFY(!segnato(registrazione, QRect(270, 270, 60, 60)));
        QVERIFY(!segnato(registrazione, QRect(-230, -230, 60, 60)));

        for (CTipoEllisseRec* e : {stampato, trasparente, escluso}) {
            QVERIFY(e->isVisible());
            QCOMPARE(e->parentItem(), win.piano);
        }
        QCOMPARE(trasparente->opacity(), 0.01);
        QCOMPARE(win.piano->scene(), win.getScene());
    }

    // A floor whose elements are all kept from print records none of them, over the
    // 10 by 10 area around its origin, and every element is visible again afterwards.
    void floorOfUnprintedElementsRecordsNone()
    {
        FinestraRegistrazione win;
        QList<CTipoEllisseRec*> elementi = {win.cerchio(win.piano, QPointF(100, 50), 20),
                                            win.cerchio(win.piano, QPointF(-60, 200), 30)};
        for (CTipoEllisseRec* e : elementi)
            e->setInvisibileInStampa(true);

        const QPicture registrazione = utility::pictureFromObject(win.piano, win.getScene(), 1, 1);

        QVERIFY(!segnato(registrazione, QRect(75, 25, 50, 50)));
        QVERIFY(!segnato(registrazione, QRect(-95, 165, 70, 70)));
        QVERIFY(QRect(-6, -6, 12, 12).contains(registrazione.boundingRect()));
        for (CTipoEllisseRec* e : elementi)
            QVERIFY(e->isVisible());
    }

    // The background floor is recorded under the floor; afterwards both have the
    // flags, opacity, visibility, position, stacking and scene they had, and the window
    // its recording state.
    void backgroundFloorTakesPartAndComesBack_data()
    {
        QTest::addColumn<bool>("offScreen");
        QTest::newRow("window drawing on screen") << false;
        QTest::newRow("window already off screen") << true;
    }

    void backgroundFloorTakesPartAndComesBack()
    {
        QFETCH(bool, offScreen);
        FinestraRegistrazione win;
        CTipoLucRec* sfondo = win.nuovoPiano();
        win.cerchio(win.piano, QPointF(100, 50), 20);
        win.cerchio(sfondo, QPointF(400, 400), 20);
        win.piano->setIxSfondo(1);
        win.piano->setSfondoVis(true);
        disponiPiano(win.piano, QPointF(0, 0), 4);
        disponiPiano(sfondo, QPointF(10, 20), 9);
        win.setRenderOffScreen(offScreen);
        win.setScalaStampa(3);
        const StatoPiano pianoPrima(win.piano);
        const StatoPiano sfondoPrima(sfondo);

        const QPicture registrazione = utility::pictureFromObject(win.piano, win.getScene(), 1, 1);

        QVERIFY(segnato(registrazione, QRect(75, 25, 50, 50)));
        QVERIFY(segnato(registrazione, QRect(385, 395, 50, 50)));
        QVERIFY(StatoPiano(win.piano) == pianoPrima);
        QVERIFY(StatoPiano(sfondo) == sfondoPrima);
        QCOMPARE(win.renderOffScreen(), offScreen);
        QVERIFY(!win.insidePicture());
        QCOMPARE(win.scalaStampa(), 1.0);
    }

    // A background index that names no other floor records the floor alone; a missing
    // floor or scene gives an empty recording and leaves the window as it was.
    void backgroundIndexOutsideTheListIsIgnored_data()
    {
        QTest::addColumn<int>("indice");
        QTest::newRow("past the list") << 5;
        QTest::newRow("the floor itself") << 0;
    }

    void backgroundIndexOutsideTheListIsIgnored()
    {
        QFETCH(int, indice);
        FinestraRegistrazione win;
        win.cerchio(win.piano, QPointF(100, 50), 20);
        win.piano->setIxSfondo(indice);
        win.piano->setSfondoVis(true);
        const StatoPiano prima(win.piano);

        const QPicture registrazione = utility::pictureFromObject(win.piano, win.getScene(), 1, 1);

        QVERIFY(segnato(registrazione, QRect(75, 25, 50, 50)));
        QVERIFY(StatoPiano(win.piano) == prima);
    }

    void missingFloorOrSceneRecordsNothing()
    {
        FinestraRegistrazione win;
        QVERIFY(utility::pictureFromObject(nullptr, win.getScene(), 1, 1).isNull());
        QVERIFY(utility::pictureFromObject(win.piano, nullptr, 1, 1).isNull());
        QCOMPARE(win.piano->scene(), win.getScene());
        QVERIFY(!win.insidePicture());
    }
};

TAVEM_TEST(RegistrazionePiano)

} // namespace
} // namespace tst_registrazionepiano

#include "tst_registrazionepiano.moc"
