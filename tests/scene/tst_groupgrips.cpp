// A group handled with the mouse on the plan: a corner grip scales it about the opposite
// corner (mirroring past it, uniformly with Shift), Control turns it about its centre,
// Alt with Control and a press with all four grips selected move it; a group inside
// another is never selected by itself.
#include "core/ctipolucrec.h"
#include "core/orologio.h"
#include "core/tastiera.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "scene/recthandle.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QTest>
#include <QToolButton>
#include <QtMath>

#include <cmath>

namespace tst_groupgrips {
namespace {

constexpr qint64 kInizioMs = 1'000'000;
constexpr qint64 kDopoGuardiaMs = 500;
constexpr qreal kVicino = 1e-6;

bool rettangoliVicini(const QRectF& a, const QRectF& b)
{
    return std::abs(a.left() - b.left()) < kVicino && std::abs(a.top() - b.top()) < kVicino
           && std::abs(a.right() - b.right()) < kVicino && std::abs(a.bottom() - b.bottom()) < kVicino;
}

QString testo(const QRectF& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A plan in selection mode with a group of one 100 × 50 rectangle at the origin.
class FinestraGruppo : public FinestraDisegno
{
public:
    FinestraGruppo()
    {
        orologio::imposta([this] { return QDateTime::fromMSecsSinceEpoch(ms); });
        pnAtt = int(mainHdl.indexOf(piano));
        modoDisegno = false;
        scena()->setModoDisegno(false);
        scena()->setMode(kSelectObject);
        gPOG.epsAggPix = 5;
        // The objects' kind button alone lets groups be picked.
        for (QToolButton* pulsante : findChildren<QToolButton*>())
            if (pulsante->isCheckable())
                pulsante->setChecked(false);
        if (auto* oggetti = findChild<QToolButton*>(QStringLiteral("toolButton_Oggetti"))) {
            oggetti->setCheckable(true);
            oggetti->setChecked(true);
        }
        auto* r = new CTipoRetRec(piano, this);
        r->setRect(QRectF(0, 0, 100, 50));
        gruppo = createObjFromList({r}, piano, true);
    }
    ~FinestraGruppo() override
    {
        orologio::ripristina();
        tastiera::ripristina();
    }

    QPoint inVista(QPointF p) const { return vista->mapFromScene(p); }
    // The state a click on a snapping point of the group leaves: the group selected, its
    // grips not, so that a grip press starts a manipulation.
    void seleziona()
    {
        gruppo->setSelected(true);
        for (int i = 1; i <= CTipoObjRec::kNumGrip; ++i)
            gruppo->handle(i)->setSelected(false);
    }
    void trascina(QPointF da, QPointF a, Qt::KeyboardModifiers tasti = {})
    {
        QTest::mousePress(vista->viewport(), Qt::LeftButton, tasti, inVista(da));
        ms += kDopoGuardiaMs;
        QTest::mouseMove(vista->viewport(), inVista((da + a) / 2));
        QTest::mouseMove(vista->viewport(), inVista(a));
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, tasti, inVista(a));
        ms += kDopoGuardiaMs;
    }

    qint64 ms = kInizioMs;
    CTipoObjRec* gruppo = nullptr;
};

class TestGroupGrips : public QObject
{
    Q_OBJECT

private slots:
    void cornerGripScales_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QRectF>("box");
        QTest::newRow("twice as wide") << QPointF(200, 50) << false << QRectF(0, 0, 200, 50);
        QTest::newRow("past the fixed corner") << QPointF(-100, 50) << false << QRectF(-100, 0, 100, 50);
        QTest::newRow("height follows with Shift") << QPointF(200, 50) << true << QRectF(0, 0, 200, 100);
    }
    void cornerGripScales()
    {
        QFETCH(QPointF, a);
        QFETCH(bool, shift);
        QFETCH(QRectF, box);
        FinestraGruppo win;
        QVERIFY(win.esposta && win.gruppo);
        win.seleziona();
        QVERIFY(win.gruppo->isSelected());
        QCOMPARE(win.gruppo->numeroHandleSelezionati(), 0);
        if (shift)
            tastiera::imposta([] { return Qt::KeyboardModifiers(Qt::ShiftModifier); });
        win.trascina(QPointF(100, 50), a);
        QVERIFY2(rettangoliVicini(win.gruppo->getBox(), box), qPrintable(testo(win.gruppo->getBox())));
        QCOMPARE(win.gruppo->m_initScaleX < 0, a.x() < 0);
        // The group is centred on its contents again.
        QVERIFY((win.gruppo->scenePos() - box.center()).manhattanLength() < kVicino);
    }

    void controlTurnsAboutTheCentre()
    {
        FinestraGruppo win;
        win.seleziona();
        // From grip 3 a quarter turn about the centre (50, 25).
        win.trascina(QPointF(100, 50), QPointF(50 - 25, 25 + 50), Qt::ControlModifier);
        const QTransform t = win.gruppo->transform();
        const qreal angolo = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
        QVERIFY(std::abs(std::remainder(win.gruppo->m_initAngle - angolo, 360)) < 1e-6);
        QVERIFY(std::abs(std::remainder(angolo, 360)) > 1);
        const QRectF box = win.gruppo->getBox();
        QVERIFY2(std::abs(box.center().x() - 50) < 1e-6 && std::abs(box.center().y() - 25) < 1e-6, qPrintable(testo(box)));
    }

    void pressesThatMove_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("tasti");
        QTest::addColumn<bool>("tuttiIGrip");
        QTest::newRow("Alt with Control") << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ControlModifier) << false;
        QTest::newRow("all four grips selected") << Qt::KeyboardModifiers() << true;
    }
    void pressesThatMove()
    {
        QFETCH(Qt::KeyboardModifiers, tasti);
        QFETCH(bool, tuttiIGrip);
        FinestraGruppo win;
        win.seleziona();
        if (tuttiIGrip)
            for (int i = 1; i <= CTipoObjRec::kNumGrip; ++i)
                win.gruppo->handle(i)->setSelected(true);
        win.trascina(QPointF(100, 50), QPointF(150, 80), tasti);
        QVERIFY2(rettangoliVicini(win.gruppo->getBox(), QRectF(50, 30, 100, 50)), qPrintable(testo(win.gruppo->getBox())));
    }

    void nestedGroupIsNeverSelectedAlone()
    {
        FinestraGruppo win;
        CTipoObjRec* esterno = win.createObjFromList({win.gruppo}, win.piano, true);
        QVERIFY(esterno);
        win.gruppo->setSelected(true);
        QVERIFY(!win.gruppo->isSelected());
        esterno->setSelected(true);
        QVERIFY(esterno->isSelected());
        QCOMPARE(win.m_list_currentSelection.count(esterno), 1);
        esterno->setSelected(false);
        QCOMPARE(win.m_list_currentSelection.count(esterno), 0);
    }
};

TAVEM_TEST(TestGroupGrips)

} // namespace
} // namespace tst_groupgrips

#include "tst_groupgrips.moc"
