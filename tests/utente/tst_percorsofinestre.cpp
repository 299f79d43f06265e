// The windows of their own the main window opens, and the way out for an update: each
// window opened from its menu entry lands over the main window, clear of its menu bar;
// Ctrl+W closes the render viewer, which comes back where it was; the quick update asks
// to save a changed drawing first, and a cancelled close keeps the program, the drawing
// and the update, which the next close starts.
#include "app/nuovasessione.h"
#include "core/cartellaprogramma.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "render/osprayviewermain.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>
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

    int segmenti() const
    {
        int n = 0;
        for (QGraphicsItem* item : finestra().currentLayer()->childItems())
            if (auto* s = dynamic_cast<CTipoSegRec*>(item); s && !s->deleted())
                ++n;
        return n;
    }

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

    // Last: the window ends closed, and is made again for whatever follows.
    void aggiornamentoChiedeEAnnullaTieneTutto()
    {
        // An Updater beside the program, which only the recorder "starts".
        QTemporaryDir programma;
        QVERIFY(programma.isValid());
        cartellaProgramma::imposta(programma.path());
        QStringList avvii;
        nuovaSessione::imposta([&avvii](const QString& eseguibile, const QStringList& argomenti) {
            avvii << eseguibile + QLatin1Char(' ') + argomenti.join(QLatin1Char(' '));
            return true;
        });
        const auto ripristina = qScopeGuard([this] {
            nuovaSessione::ripristina();
            cartellaProgramma::imposta(QString());
            prompter().sceltaChiusura = Prompter::SaveChoice::Discard;
        });
        const QString updater = cartellaProgramma::file(QStringLiteral("Updater"));
        {
            QFile file(updater);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n") > 0);
            QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        }

        QVERIFY(premi("toolButton_Linea"));
        QVERIFY(premi("toolButton_Segmento_libero"));
        const QRectF visibile = pianta()->mapToScene(vista()->rect()).boundingRect();
        trascina(visibile.center() + QPointF(-visibile.width() / 5, -visibile.height() / 7),
                 visibile.center() + QPointF(visibile.width() / 6, -visibile.height() / 7));
        QVERIFY(premi("toolButton_Freccia"));
        QCOMPARE(segmenti(), 1);
        QVERIFY(finestra().isWindowModified());

        prompter().messaggi.clear();
        prompter().sceltaChiusura = Prompter::SaveChoice::Cancel;
        QVERIFY(scegliDalMenu("menuAiuto", "actionAggiornamento_veloce"));
        QCOMPARE(prompter().messaggi,
                 QStringList{QStringLiteral("Il documento \"Senza Nome\" e' stato modificato.\nVuoi salvarlo?")});
        QVERIFY(finestra().isVisible());
        QCOMPARE(segmenti(), 1);
        QVERIFY(finestra().isWindowModified());
        QVERIFY(avvii.isEmpty());

        // The next close, here Ctrl+Q, asks again; the drawing given up, Updater starts.
        prompter().sceltaChiusura = Prompter::SaveChoice::Discard;
        // Without a window manager the focus does not come back from the closed windows
        // by itself: the hand that presses the keys clicked the window first.
        finestra().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&finestra()));
        QTest::keyClick(&finestra(), Qt::Key_Q, Qt::ControlModifier);
        smaltisci();
        QCOMPARE(prompter().messaggi.size(), 2);
        QTRY_VERIFY(!finestra().isVisible());
        QCOMPARE(avvii, QStringList{updater + QLatin1Char(' ') + QCoreApplication::applicationName()});
        QVERIFY(riavvia());
    }
};

TAVEM_TEST(TestPercorsoFinestre)
} // namespace
} // namespace tst_percorsofinestre

#include "tst_percorsofinestre.moc"
