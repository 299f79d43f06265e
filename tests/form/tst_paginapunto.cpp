// The point page as a user meets it: selecting a point fills it, the symbol combo and the
// scale slider change the selected point in one undo entry each.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

namespace tst_paginapunto {
namespace {

class FinestraPunti : public FinestraPagina
{
public:
    MyPuntoGraphicItem* punto(int tipo)
    {
        auto* p = new MyPuntoGraphicItem(0, tipo, QPointF(50, 50), piano);
        p->setMyDocument(this);
        p->setFlag(QGraphicsItem::ItemIsSelectable);
        return p;
    }

    QComboBox* simbolo() { return findChild<QComboBox*>(QStringLiteral("comboBox_tipodipunto")); }
    QSlider* scala() { return findChild<QSlider*>(QStringLiteral("horizontalSliderScala")); }
};

class TestPaginaPunto : public QObject
{
    Q_OBJECT

private slots:
    void symbolComboChangesTheSelectedPoint_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<int>("tipo");
        QTest::newRow("square") << 2 << int(quadrato);
        QTest::newRow("slab mark, last entry") << 7 << int(quotasolaio);
    }

    void symbolComboChangesTheSelectedPoint()
    {
        QFETCH(int, voce);
        QFETCH(int, tipo);
        FinestraPunti win;
        MyPuntoGraphicItem* p = win.punto(croce);
        p->setSelected(true);
        MyPuntoGraphicItem::fillUserFields(&win);
        QCOMPARE(win.findChild<QLabel*>(QStringLiteral("tiposelezione_Punti"))->text(), win.stSingolo);
        QCOMPARE(win.simbolo()->currentIndex(), int(croce));

        win.simbolo()->setCurrentIndex(voce);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(p->tipoMarker(), tipo);
        win.undoStack->undo();
        QCOMPARE(p->tipoMarker(), int(croce));
        QCOMPARE(win.simbolo()->currentIndex(), int(croce));
        win.undoStack->redo();
        // The slab mark comes back to its own entry.
        QCOMPARE(win.simbolo()->currentIndex(), voce);
    }

    void noPointSelectedChangesTheDefaultPoint()
    {
        FinestraPunti win;
        MyPuntoGraphicItem* p = win.punto(croce);
        MyPuntoGraphicItem::fillUserFields(&win);
        const int prima = win.m_defaultPunto->tipoMarker();
        const int voce = prima == int(triangolo) ? 2 : 1;
        win.simbolo()->setCurrentIndex(voce);
        QCOMPARE(win.m_defaultPunto->tipoMarker(), voce);
        QCOMPARE(p->tipoMarker(), int(croce));
        win.undoStack->undo();
        QCOMPARE(win.m_defaultPunto->tipoMarker(), prima);
    }

    // The slider hands on a tenth of its value and shows the point's scale the same way,
    // so that showing a point and releasing the slider untouched changes nothing.
    void scaleSliderRoundTrips()
    {
        FinestraPunti win;
        MyPuntoGraphicItem* p = win.punto(croce);
        p->setSelected(true);
        MyPuntoGraphicItem::fillUserFields(&win);
        win.scala()->setValue(25);
        QCOMPARE(win.undoStack->count(), 0);
        win.scala()->setSliderDown(true);
        win.scala()->setSliderDown(false);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(p->scala(), 2.5);
        MyPuntoGraphicItem::fillUserFields(&win);
        QCOMPARE(win.scala()->value(), 25);
        win.scala()->setSliderDown(true);
        win.scala()->setSliderDown(false);
        QCOMPARE(p->scala(), 2.5);
    }
};

TAVEM_TEST(TestPaginaPunto)

} // namespace
} // namespace tst_paginapunto

#include "tst_paginapunto.moc"
