// The recording test view: the current floor recorded when the dialog is made and played
// by its picture widget at 11 / 25.4 of its size; the widget without a recording paints
// nothing.
#include "elements/ctipoellisserec.h"
#include "exchange/dialogs/dialogtestpicture.h"
#include "print/widgetpicture.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>

namespace tst_testpicture {
namespace {

// The widget drawn onto a transparent canvas without its background.
QImage dipinto(WidgetPicture& widget)
{
    QImage tela(widget.size(), QImage::Format_ARGB32);
    tela.fill(Qt::transparent);
    widget.render(&tela, QPoint(), QRegion(), QWidget::DrawChildren);
    return tela;
}

bool segnata(const QImage& tela, const QRect& zona)
{
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (qAlpha(tela.pixel(x, y)) != 0)
                return true;
    return false;
}

class TestPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widgetWithoutRecordingPaintsNothing()
    {
        WidgetPicture widget;
        widget.resize(100, 100);
        QVERIFY(!segnata(dipinto(widget), QRect(0, 0, 100, 100)));
    }

    // A filled square of 100 units at (200, 100) shows at 11 / 25.4 of its place.
    void widgetPlaysAtElevenOverTwentyFivePointFour()
    {
        QPicture registrazione;
        QPainter pittore(&registrazione);
        pittore.fillRect(QRect(200, 100, 100, 100), Qt::black);
        pittore.end();
        WidgetPicture widget;
        widget.resize(200, 200);
        widget.setPicture(&registrazione);
        const QImage tela = dipinto(widget);
        const qreal k = WidgetPicture::kScalaRiproduzione;
        QVERIFY(segnata(tela, QRect(qRound(210 * k), qRound(110 * k), 20, 20)));
        QVERIFY(!segnata(tela, QRect(0, 0, qRound(195 * k), 200)));
        QVERIFY(!segnata(tela, QRect(qRound(305 * k), 0, 200 - qRound(305 * k), 200)));
    }

    // The dialog records the current floor and points its widget at the recording.
    void dialogRecordsTheCurrentFloor()
    {
        FinestraPagina win;
        auto* cerchio = new CTipoEllisseRec(win.piano, &win);
        cerchio->setRect(QRectF(80, 30, 40, 40));
        cerchio->setRadius1(20);
        cerchio->setRadius2(20);
        DialogTestPicture dialogo(&win);
        QVERIFY(!dialogo.picture().isNull());
        QVERIFY(dialogo.picture().boundingRect().contains(QRect(75, 25, 50, 50)));
        auto* widget = dialogo.findChild<WidgetPicture*>(QStringLiteral("widgetpicture"));
        QVERIFY(widget);
        QVERIFY(widget->picture() == &dialogo.picture());
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(cerchio->scene(), win.getScene());
    }
};

TAVEM_TEST(TestPicture)

} // namespace
} // namespace tst_testpicture

#include "tst_testpicture.moc"
