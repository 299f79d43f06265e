// The windows of their own the main window opens: each window opened from its menu
// entry lands over the main window, clear of its menu bar; Ctrl+W closes the render
// viewer, which comes back where it was.
#include "render/osprayviewermain.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"

#include <QApplication>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>

namespace tst_percorsofinestre {
namespace {

// How far from the main window's centre a centred window may sit (rounding of odd sizes).
constexpr int kScartoCentro = 2;

QWidget* finestraAperta(const QString& titolo, const QWidget* principale)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != principale && w->isVisible() && w->windowTitle() == titolo)
            return w;
    return nullptr;
}

class TestPercorsoFinestre : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    void ogniFinestraSiApreSopraLaPrincipale_data()
    {
        QTest::addColumn<QByteArray>("menu");
        QTest::addColumn<QByteArray>("voce");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("print layout") << QByteArray("menuFile") << QByteArray("actionStampa")
                                      << QStringLiteral("Layout di stampa");
        QTest::newRow("advanced rendering") << QByteArray("menuVista") << QByteArray("actionRendring_avanzato")
                                            << QStringLiteral("Rendering");
        QTest::newRow("take-off") << QByteArray("menuElabora") << QByteArray("actionGenera_computoi")
                                  << QStringLiteral("Computo");
        QTest::newRow("R.A.I. check") << QByteArray("menuElabora") << QByteArray("actionVerifica_RAI")
                                      << QStringLiteral("Verifica R.A.I");
    }
    void ogniFinestraSiApreSopraLaPrincipale()
    {
        QFETCH(QByteArray, menu);
        QFETCH(QByteArray, voce);
        QFETCH(QString, titolo);
        QVERIFY(scegliDalMenu(menu.constData(), voce.constData()));
        QWidget* aperta = finestraAperta(titolo, &finestra());
        QVERIFY2(aperta, qPrintable(titolo));
        const auto chiudi = qScopeGuard([aperta] { aperta->close(); });
        QVERIFY(QTest::qWaitForWindowExposed(aperta));

        const QRect principale = finestra().frameGeometry();
        const QMenuBar* barra = finestra().menuBar();
        const QRect zonaMenu(barra->mapToGlobal(QPoint(0, 0)), barra->size());
        const QRect r = aperta->frameGeometry();
        QVERIFY2(!r.intersects(zonaMenu), qPrintable(QStringLiteral("%1 at %2,%3").arg(titolo).arg(r.x()).arg(r.y())));
        QVERIFY2((r.center() - principale.center()).manhattanLength() <= kScartoCentro,
                 qPrintable(QStringLiteral("%1 centred at %2,%3, the main window at %4,%5")
                                .arg(titolo).arg(r.center().x()).arg(r.center().y())
                                .arg(principale.center().x()).arg(principale.center().y())));
    }

    void ctrlWChiudeIlRendering()
    {
        QVERIFY(scegliDalMenu("menuVista", "actionRendring_avanzato"));
        OSPRayViewerMain* viewer = finestra().m_viewerOSPRay;
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        const QPoint posto = viewer->pos();
        QTest::keyClick(viewer, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!viewer->isVisible());
        QVERIFY(finestra().isVisible());
        // Opened again it comes back where it was.
        QVERIFY(scegliDalMenu("menuVista", "actionRendring_avanzato"));
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->pos(), posto);
        viewer->close();
    }
};

TAVEM_TEST(TestPercorsoFinestre)
} // namespace
} // namespace tst_percorsofinestre

#include "tst_percorsofinestre.moc"
