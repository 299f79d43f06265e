// The inspector strip under the plan as a user meets it: the transparency slider makes one
// undo entry per drag and keeps nearly transparent things faintly visible, Return in a
// coordinate field confirms its tab, a snap button switches its snap and gives the keyboard
// back to the plan, the lock group follows the selection; and the image page's rotation
// dial and field, which share the rotation commands.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QDial>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace tst_ispettore {
namespace {

class FinestraInspector : public FinestraPagina
{
public:
    CTipoMurRec* muro(const QLineF& linea)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setLine(linea);
        m->refreshSelectionPolygon(-1);
        m->setFlag(QGraphicsItem::ItemIsSelectable);
        return m;
    }
    CTipoPixmapRec* immagine()
    {
        QPixmap quadro(40, 20);
        quadro.fill(Qt::gray);
        auto* i = new CTipoPixmapRec(quadro, piano);
        i->setMyDocument(this);
        i->setSelectableMovable();
        return i;
    }
    void seleziona(const QList<QGraphicsItem*>& items)
    {
        QScopedValueRollback<bool> tutti(selezionaTutto, true);
        getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
        m_statoSelezione = verificaSelezione(false);
        m_list_currentSelection = getScene()->listSelectedItem(true, false);
    }
    QSlider* trasparenza() { return ui->horizontalSliderTrasparenza; }
    // What the mouse does to the slider: press on the handle, drag, release.
    void trascina(const QList<int>& valori)
    {
        QSlider* s = trasparenza();
        s->setSliderDown(true);
        for (int v : valori)
            s->setSliderPosition(v);
        s->setSliderDown(false);
    }
};

// The image page's own dial and field.
struct RotazioneImmagine {
    explicit RotazioneImmagine(FinestraInspector& win)
        : dial(win.findChild<QDial*>(QStringLiteral("dial")))
        , campo(win.findChild<QLineEdit*>(QStringLiteral("lineEdit_rotazione")))
    {
    }
    QDial* dial;
    QLineEdit* campo;
};

qreal angoloImmagine(const QGraphicsItem* item)
{
    qreal a = std::atan2(item->transform().m12(), item->transform().m11()) * 180 / M_PI;
    return a < 0 ? a + 360 : a;
}

bool vicini(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-6;
}

class TestInspector : public QObject
{
    Q_OBJECT

private slots:
    void stripHasItsPartsAndStartState()
    {
        FinestraInspector win;
        Ui::MainWindow& f = *win.ui;
        QCOMPARE(f.inspector->maximumHeight(), 100);
        QCOMPARE(f.inspector->minimumHeight(), 80);
        QCOMPARE(f.tabWidgetCoordinate->count(), 3);
        QCOMPARE(f.tabWidgetCoordinate->currentIndex(), 0);
        QCOMPARE(f.tabWidgetCoordinate->tabText(2), QStringLiteral("Polari"));
        for (QCheckBox* casella : {f.checkBox_modificaX, f.checkBox_modificaY, f.checkBox_modificaZ,
                                   f.checkBox_modificadX, f.checkBox_modificadY, f.checkBox_modificadZ})
            QVERIFY(casella->isChecked());
        QCOMPARE(f.horizontalSliderTrasparenza->value(), 100);
        QCOMPARE(f.dial_Rotazione->value(), 270);
        QVERIFY(f.dial_Rotazione->wrapping());
        QCOMPARE(f.toolButton_Agg_Vertici->text(), QStringLiteral("V"));
        QCOMPARE(f.toolButton_ortogonale_trac->text(), QStringLiteral("Orto"));
        QCOMPARE(f.pushButtonAssolute->text(), QStringLiteral("Conferma"));
        QCOMPARE(f.groupBox_lockUnlock->geometry(), QRect(870, 0, 41, 81));
        // The scene's selection feedback reaches the strip's widgets.
        QCOMPARE(win.widgetSelezione.xassolute, static_cast<QLineEdit*>(f.xassolute));
        QCOMPARE(win.widgetSelezione.groupBox_lockUnlock, f.groupBox_lockUnlock);
        QCOMPARE(win.widgetSelezione.lunghezza, f.lunghezza);
    }

    // Press, drag and release on a selected wall: one entry that undo and redo replay.
    void transparencyDragIsOneEntry()
    {
        FinestraInspector win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        win.seleziona({m});
        win.trascina({80, 40, 5});
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Trasparenza"));
        QCOMPARE(m->opacity(), 0.049);
        QVERIFY(m->visibileSoloInStampa());
        win.undoStack->undo();
        QCOMPARE(m->opacity(), 1.0);
        QVERIFY(!m->visibileSoloInStampa());
        win.undoStack->redo();
        QCOMPARE(m->opacity(), 0.049);
    }

    void transparencyKeepsTheFaintestVisible_data()
    {
        QTest::addColumn<int>("valore");
        QTest::addColumn<qreal>("opacita");
        QTest::addColumn<bool>("soloStampa");
        QTest::newRow("0") << 0 << 0.049 << true;
        QTest::newRow("5") << 5 << 0.049 << true;
        QTest::newRow("6") << 6 << 0.06 << false;
        QTest::newRow("100") << 100 << 1.0 << false;
    }
    void transparencyKeepsTheFaintestVisible()
    {
        QFETCH(int, valore);
        QFETCH(qreal, opacita);
        QFETCH(bool, soloStampa);
        FinestraInspector win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        // Starts print-only, so that a value above the edge must clear it.
        m->setVisibileSoloInStampa(true);
        m->setOpacity(0.049);
        win.seleziona({m});
        win.trascina({valore});
        QCOMPARE(m->opacity(), opacita);
        QCOMPARE(m->visibileSoloInStampa(), soloStampa);
    }

    // A key step has no press or release: it applies at once, and the document is marked.
    void transparencyKeyStepMarksTheDocument()
    {
        FinestraInspector win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        win.seleziona({m});
        win.setWindowModified(false);
        win.trasparenza()->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(m->opacity(), 0.5);
        QVERIFY(win.isWindowModified());
        QCOMPARE(win.undoStack->count(), 0);
    }

    // Nothing selected: the drawing tool's template takes the value, through the same
    // rule, and no entry is made; a tool that draws nothing changes nothing.
    void transparencyWithoutSelectionReachesTheToolTemplate()
    {
        FinestraInspector win;
        win.getScene()->sceneMode = kSetClickMouseMur_1;
        win.trascina({0});
        QCOMPARE(win.defaultWall()->opacity(), 0.049);
        QVERIFY(win.defaultWall()->visibileSoloInStampa());
        QCOMPARE(win.m_defaultSegment->opacity(), 1.0);
        QCOMPARE(win.undoStack->count(), 0);

        win.getScene()->sceneMode = kSelectObject;
        win.trascina({30});
        QCOMPARE(win.defaultWall()->opacity(), 0.049);
        QCOMPARE(win.m_defaultSegment->opacity(), 1.0);
        QCOMPARE(win.undoStack->count(), 0);
    }

    void returnConfirmsItsTab_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QByteArray>("conferma");
        for (const char* c : {"xassolute", "yassolute", "zassolute"})
            QTest::newRow(c) << QByteArray(c) << QByteArray("pushButtonAssolute");
        for (const char* c : {"dx", "dy", "dz"})
            QTest::newRow(c) << QByteArray(c) << QByteArray("pushButtonRelative");
        for (const char* c : {"lunghezza", "angolo"})
            QTest::newRow(c) << QByteArray(c) << QByteArray("pushButtonPolari");
    }
    // Return in any field of a tab clicks that tab's button, once; a number typed there
    // is taken without a word.
    void returnConfirmsItsTab()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QByteArray, conferma);
        PrompterPagina prompter;
        FinestraInspector win;
        prompter.avvisi.clear();
        auto* pulsante = win.w<QPushButton>(conferma.constData());
        QSignalSpy clic(pulsante, &QPushButton::clicked);
        win.scrivi(campo.constData(), QStringLiteral("10"));
        QTRY_COMPARE(clic.count(), 1);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
    }

    void snapButtonSwitchesAndHandsTheKeysBack_data()
    {
        QTest::addColumn<QByteArray>("pulsante");
        QTest::addColumn<int>("indice");
        QTest::newRow("vertices") << QByteArray("toolButton_Agg_Vertici") << 0;
        QTest::newRow("grid") << QByteArray("toolButton_Agg_griglia") << 1;
        QTest::newRow("parallel tracking") << QByteArray("toolButton_parallelo_trac") << 2;
    }
    void snapButtonSwitchesAndHandsTheKeysBack()
    {
        QFETCH(QByteArray, pulsante);
        QFETCH(int, indice);
        FinestraInspector win;
        bool tipoPOG::*const interruttori[] = {&tipoPOG::aggancioVertici, &tipoPOG::grigliaAttiva,
                                               &tipoPOG::tracciamentoParallelo};
        bool& interruttore = win.gPOG.*interruttori[indice];
        auto* p = win.w<QToolButton>(pulsante.constData());
        p->setChecked(interruttore);
        for (int volta = 0; volta < 2; ++volta) {
            const bool prima = interruttore;
            p->setFocus();
            QTest::mouseClick(p, Qt::LeftButton);
            QCOMPARE(interruttore, !prima);
            QCOMPARE(p->isChecked(), !prima);
            QCOMPARE(win.focusWidget(), static_cast<QWidget*>(win.ui->graphicsViewPrincipale));
        }
    }

    void lockGroupFollowsTheSelection()
    {
        FinestraInspector win;
        QGroupBox* gruppo = win.ui->groupBox_lockUnlock;
        QVERIFY(!gruppo->isEnabled());
        CTipoMurRec* a = win.muro(QLineF(0, 0, 300, 0));
        CTipoMurRec* b = win.muro(QLineF(0, 100, 300, 100));
        win.seleziona({a});
        win.getScene()->controlloStatoIconeBlocco();
        QVERIFY(gruppo->isEnabled());
        QTest::mouseClick(win.ui->toolButton_lock, Qt::LeftButton);
        QVERIFY(a->bloccato());
        QVERIFY(!b->bloccato());

        win.seleziona({a, b});
        win.getScene()->controlloStatoIconeBlocco();
        QVERIFY(gruppo->isEnabled());
        QVERIFY(!win.ui->toolButton_lock->isDown());
        QVERIFY(!win.ui->toolButton_unlock->isDown());

        win.seleziona({});
        win.getScene()->controlloStatoIconeBlocco();
        QVERIFY(!gruppo->isEnabled());
    }

    // The quarter-turn button reaches its command: the selected wall turns, once, undoably.
    void quarterTurnButtonTurnsTheSelection()
    {
        FinestraInspector win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        win.seleziona({m});
        QTest::mouseClick(win.ui->toolButton_antiorario, Qt::LeftButton);
        QVERIFY(win.undoStack->count() >= 1);
        const qreal angolo = m->getAxeScene().angle();
        QVERIFY2(vicini(angolo, 90) || vicini(angolo, 270), qPrintable(QString::number(angolo)));
        while (win.undoStack->canUndo())
            win.undoStack->undo();
        QVERIFY(vicini(m->getAxeScene().angle(), 0) || vicini(m->getAxeScene().angle(), 360));
    }

    void imageFieldTurnsAndMovesTheDial()
    {
        FinestraInspector win;
        RotazioneImmagine r(win);
        CTipoPixmapRec* i = win.immagine();
        win.seleziona({i});
        win.scrivi("lineEdit_rotazione", QStringLiteral("30"));
        QCOMPARE(r.dial->value(), 300);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Rotazione"));
        QVERIFY(vicini(angoloImmagine(i), 30));
        // Leaving the field again without typing repeats nothing.
        emit r.campo->editingFinished();
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QVERIFY(vicini(angoloImmagine(i), 0));
    }

    void imageDialShowsItsAngle_data()
    {
        QTest::addColumn<int>("valore");
        QTest::addColumn<QString>("testo");
        QTest::newRow("0") << 0 << QStringLiteral("90");
        QTest::newRow("300") << 300 << QStringLiteral("30");
    }
    void imageDialShowsItsAngle()
    {
        QFETCH(int, valore);
        QFETCH(QString, testo);
        FinestraInspector win;
        RotazioneImmagine r(win);
        r.dial->setValue(valore == 0 ? 1 : 0);
        r.dial->setValue(valore);
        QCOMPARE(r.campo->text(), testo);
    }

    // The dial jumps to the pointer before it tells of the press: the entry still
    // records the image as it was, so undo brings it back.
    void imageDialDragIsOneEntryThatUndoes()
    {
        FinestraInspector win;
        RotazioneImmagine r(win);
        CTipoPixmapRec* i = win.immagine();
        win.seleziona({i});
        {
            // The dial rests where the image's angle reads 0 (0 - 90, wrapped).
            const QSignalBlocker blocco(r.dial);
            r.dial->setValue(270);
        }
        const QPoint centro = r.dial->rect().center();
        QTest::mousePress(r.dial, Qt::LeftButton, {}, centro + QPoint(0, -40));
        QTest::mouseMove(r.dial, centro + QPoint(-40, 0));
        QTest::mouseRelease(r.dial, Qt::LeftButton, {}, centro + QPoint(-40, 0));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Rotazione immagine"));
        const int valore = r.dial->value();
        QVERIFY(valore != 270);
        const qreal girato = angoloImmagine(i);
        QVERIFY2(vicini(girato, std::fmod(valore + 90.0, 360.0)), qPrintable(QString::number(girato)));
        win.undoStack->undo();
        QVERIFY2(vicini(angoloImmagine(i), 0), qPrintable(QString::number(angoloImmagine(i))));
        win.undoStack->redo();
        QVERIFY(vicini(angoloImmagine(i), girato));
    }

    // A key step has no press or release: it turns the image in one entry by itself,
    // once the key is handled.
    void imageDialKeyStepIsOneEntry()
    {
        FinestraInspector win;
        RotazioneImmagine r(win);
        CTipoPixmapRec* i = win.immagine();
        win.seleziona({i});
        r.dial->setSingleStep(10);
        QTest::keyClick(r.dial, Qt::Key_Up);
        QCOMPARE(r.dial->value(), 10);
        QTRY_COMPARE(win.undoStack->count(), 1);
        QVERIFY(vicini(angoloImmagine(i), 100));
        win.undoStack->undo();
        QVERIFY(vicini(angoloImmagine(i), 0));
    }
};

TAVEM_TEST(TestInspector)

} // namespace
} // namespace tst_ispettore

#include "tst_ispettore.moc"
