// The extrusion and the spiral stair with the 3D view present: every element that has a
// solid gets its entity once recorded, and one undo of the step takes them all away.
// Needs a display with OpenGL (label gl).
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "generators/dialogestrusione.h"
#include "generators/dialogspiralstair.h"
#include "tests/generators/bancogeneratori.h"
#include "tests/gl/avviocompleto.h"
#include "tests/testrunner.h"
#include "view3d/ogre3dwin.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include <memory>

namespace tst_generatori3d {
namespace {

// Plan symbols have no solid and so no entity.
bool haSolido(QGraphicsItem* item)
{
    auto* p = dynamic_cast<CTipoSolSpezRec*>(item);
    return !p || p->tipo3D() != int(dueDim);
}

class Generatori3D : public QObject
{
    Q_OBJECT

    tavemtest::PrompterProva m_prompter;
    std::unique_ptr<MainWindow> m_finestra;

    // Each element with a solid has its entity; one undo removes them all.
    void verificaEntita(const QList<QGraphicsItem*>& fatti)
    {
        QVERIFY(!fatti.isEmpty());
        int conSolido = 0;
        for (QGraphicsItem* item : fatti) {
            if (!haSolido(item))
                continue;
            ++conSolido;
            QVERIFY2(dynamic_cast<CTipiElementi*>(item)->get3DOgreModel(), qPrintable(QString::number(item->type())));
        }
        QVERIFY(conSolido > 0);
        m_finestra->undoStack->undo();
        for (QGraphicsItem* item : fatti) {
            auto* elemento = dynamic_cast<CTipiElementi*>(item);
            QVERIFY(elemento->deleted());
            QVERIFY(!elemento->get3DOgreModel());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        const QString errore = tavemtest::avviaFinestraCompleta(m_finestra, m_prompter);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }
    void cleanupTestCase() { tavemtest::chiudiFinestraCompleta(m_finestra); }

    void scalaSenzaGruppo()
    {
        DialogSpiralStair d(m_finestra.get());
        d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppaoggetto"))->click();
        QVERIFY(!d.parametri().raggruppaOggetto);
        tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        QCOMPARE(d.elementiCreati().size(), 166);
        verificaEntita(d.elementiCreati());
    }

    // Grouped, the group carries the entity of the whole.
    void scalaRaggruppata()
    {
        DialogSpiralStair d(m_finestra.get());
        d.parametri().raggruppaOggetto = true;
        tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        auto* gruppo = dynamic_cast<CTipoObjRec*>(d.elementiCreati().first()->parentItem());
        QVERIFY(gruppo);
        QVERIFY(gruppo->get3DOgreModel());
        m_finestra->undoStack->undo();
        QVERIFY(gruppo->deleted());
        QVERIFY(!gruppo->get3DOgreModel());
    }

    void estrusioneSenzaGruppo()
    {
        MainWindow& w = *m_finestra;
        auto* r = new CTipoRetRec(0, 0, 100, 50, w.currentLayer());
        r->setMyDocument(&w);
        r->setFlag(QGraphicsItem::ItemIsSelectable, true);
        r->setSelected(true);
        DialogEstrusione d(&w);
        auto* profondita = d.findChild<QLineEdit*>(QStringLiteral("lineEdit_profonditaestrusione"));
        profondita->setText(QStringLiteral("200"));
        emit profondita->editingFinished();
        d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->setChecked(false);
        tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        QCOMPARE(d.elementiCreati().size(), 3);
        verificaEntita(d.elementiCreati());
    }
};

TAVEM_TEST(Generatori3D)

} // namespace
} // namespace tst_generatori3d

#include "tst_generatori3d.moc"
