// The main window's state at start, before any settings file is read, and how the
// floors are shown, dimmed, stacked and made pickable after the floors change.
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QGraphicsRectItem>
#include <QPointer>
#include <QTest>
#include <QUndoStack>

namespace tst_mainwindow_state {
namespace {

// Folds nine separate flags into one bool, so the defaults table can check them as a single row.
// One flag that is off turns that row red without saying which, so look at each field here when it
// fails.
bool tuttiGliAgganciAttivi(const tipoPOG& p)
{
    return p.aggancioVertici && p.aggancioAsse && p.aggancioBaricentro && p.aggancioIntersezioni
        && p.grigliaAttiva && p.aggancioTangente && p.aggancioOrtogonale && p.tracciamentoOrtogonale
        && p.tracciamentoParallelo;
}

// A window with three visible floors, the second one active, each floor holding one
// plain child item; every display switch starts off so a case turns on only its own.
struct TrePiani {
    // Both the window and the floors built on it live here. The destructor body runs before this
    // member is destroyed, so the floors are deleted while the window they were given still
    // exists.
    MainWindow win;
    // The same pointers as win.mainHdl, in the same order, so index i here is also the value pnAtt
    // uses for that floor. The fixture deletes them.
    QList<CTipoLucRec*> piani;
    // figli[i] is the child of piani[i] and belongs to it as a graphics item. Deleting the floor
    // deletes the child, so this list must not be used after that.
    QList<QGraphicsRectItem*> figli;

    // Builds the floors without putting them in a scene; cases rely on aggiornaPiani() to do that,
    // unless they add one themselves. The switches must be set before a case calls it.
    TrePiani()
    {
        for (int i = 0; i < 3; ++i) {
            auto* piano = new CTipoLucRec;
            piano->setMyDocument(&win);
            piano->setNomeLuc(QStringLiteral("Piano %1").arg(i + 1));
            figli.append(new QGraphicsRectItem(0, 0, 10, 10, piano));
            win.mainHdl.append(piano);
            piani.append(piano);
        }
        // The index counts from zero, so 1 is "Piano 2". Being the middle floor, it has an
        // inactive floor on either side and both can be checked.
        win.pnAtt = 1;
        // This switch and the next one are on in a new window, as startupDefaults checks, so they
        // have to be turned off by hand here.
        win.gPOG.pnAttenuati = false;
        win.gPOG.pnAttVisAut = false;
        win.gPOG.visSoloPnAtt = false;
        win.gPOG.selezionasuTuttiPiani = false;
    }
    ~TrePiani()
    {
        // Floors leave the scene before they go, as a document's close does.
        for (CTipoLucRec* p : piani) {
            // A floor that was not placed in a scene returns null here, for instance when a case
            // stops before aggiornaPiani(). removeItem() hands ownership back to the caller, which
            // makes the delete below the right way to free it.
            if (p->scene())
                p->scene()->removeItem(p);
            delete p;
        }
    }

    // One character per floor: '1' when the predicate holds.
    template <typename F>
    QString perPiano(F predicato) const
    {
        // Builds the string in floor order, so "010" means that the second floor alone meets the
        // predicate. Comparing one string shows the state of all three floors in the failure
        // message.
        QString s;
        for (CTipoLucRec* p : piani)
            s += predicato(p) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
};

// Qt Test runs the private slots, and a slot ending in _data fills the table for the slot of the
// same name, which then runs once per row. Q_OBJECT in a .cpp file needs the .moc include at the
// end.
class TestMainWindowState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startupDefaults_data()
    {
        QTest::addColumn<QVariant>("actual");
        QTest::addColumn<QVariant>("expected");

        // One window serves the whole table. Its values are copied into QVariants as the rows are
        // added, so it can be destroyed when this function returns, before the first row runs.
        MainWindow w;
        // Both sides become QVariants, which lets bools, colours, strings and numbers share two
        // columns. The casts in the rows below keep the stored types of both sides alike.
        auto riga = [](const char* nome, const QVariant& attuale, const QVariant& atteso) {
            QTest::newRow(nome) << attuale << atteso;
        };
        // No parameter block has been read, so the undo stack keeps its creation limit.
        riga("undo limit", w.undoStack->undoLimit(), 50);
        riga("undo levels parameter", w.gPOE.numeroLivelliAnnullaRipeti, 20);
        riga("work area", w.gPOG.areaLavoro, QRectF(-5000, -5000, 10000, 10000));
        riga("grid step x", w.gPOG.grigliaPassoX, 10.0);
        riga("grid step y", w.gPOG.grigliaPassoY, 10.0);
        riga("every snap switch", tuttiGliAgganciAttivi(w.gPOG), true);
        riga("snap distance", int(w.gPOG.epsAggPix), 5);
        riga("mouse axes hidden", w.gPOG.assiMsVisibili, false);
        riga("origin axes shown", w.gPOG.origVisibile, true);
        riga("inactive floors dimmed", w.gPOG.pnAttenuati, true);
        riga("active floor shown by itself", w.gPOG.pnAttVisAut, true);
        // The expected literal does not fit in a signed int, so both sides are cast to uint.
        riga("plan background", uint(w.gPOG.coloreSfondoRGB), uint(0xFFF0F0F0));
        riga("3D background", uint(w.gPOG.coloreSfondo3D), uint(0xFF0066B2));
        riga("vector background", uint(w.gPOG.coloreSfondoVR), uint(0xFFF0F0F0));
        riga("no 3D shadows", w.gPOG.proiettaOmbre3D, false);
        riga("duplication offset x", w.gPOG.dupOffXCm, 100.0);
        // The expected folder depends on the machine and the user, so it is asked for at run time
        // and not written as a literal.
        riga("backup folder", w.gPOG.pathFolderBackup, utility::cartellaDocumenti());
        riga("backup copies", int(w.gPOG.nMaxBackup), 10);
        riga("numeric input off", w.inputNumerico(), false);
        riga("natural scale", w.gPOF.scalaNaturale, 100.0);
        riga("subdivide portions", w.gPOF.numPorzioni, 2);
        riga("take-off scope", w.gPOF.applicaComputoA, 2);
        riga("snap on every floor", int(w.gPOF.aggancioA), int(kAggTuttiPiani));
        // The value is 40 in degrees in spite of the field's name, so code that hands it to a
        // trigonometric function has to convert it first.
        riga("latitude kept in degrees", w.gPOF.latitudineRad, 40.0);
        riga("north", w.gPOX.orientamentoNord, 270.0);
        riga("offset repetitions", int(w.gPOX.nRipetiOffset), 1);
        riga("faces of slabs", w.gPOX.SFancheSol, true);
        riga("polyline arc segments", w.gPOE.maxSegSpezzata, 40);
        riga("low walls", w.gPOE.hMaxMurBassi, 230.0);
        riga("section plane colour", w.gPOE.colorePianoSezione, QColor(0, 0, 255, 100));
        riga("ambient intensity", w.luceAmbiente.intensita, 0.4);
        riga("ambient colour", uint(w.luceAmbiente.colore), uint(0xFFFFFFFF));
        riga("version", w.getCurrentVersion(), 3993);
        riga("version text", w.getCurrentStringVersion(), QStringLiteral("-  26.2.0  -"));
        riga("series read", w.fileVersion(), 0);
        riga("selection colour", w.m_selectionColor, QColor(100, 100, 100, 50));
        riga("series message", w.m_messaggioSerie, QStringLiteral("---"));
        riga("remembered folders", int(w.m_listdefaultPath.size()), int(totDefaultPath));
        riga("save question after", w.m_maxNumOperazioni, 300);
        riga("autosave minutes", w.m_minuteSave, 40);
        riga("autosave on", w.salvataggioAutomatico(), true);
        riga("grip highlight limit", w.maxHandleSelezionati, 1000);
        riga("no tool page", w.currentPanel, -1);
        riga("polygon variant", int(w.modoOperativoPoligoni), int(modoPoligono));
        riga("dimension variant", int(w.modoOperativoQuote), int(kOrizzontaleVerticale));
        riga("advanced selection", int(w.modoSelezione), int(kInclusi));
        // Half the natural-scale denominator once the window is built.
        riga("freehand length", w.lunghezzaManoLibera, 50.0);
        riga("area unit", w.nomeUMaree, QStringLiteral("m2"));
        riga("decimal separator", QString(w.separatoreDecimale), QStringLiteral(","));
        riga("build-ups below scale", w.m_scalaVediStratigrafia, 200.0);
        riga("print scale", w.scalaStampa(), 1.0);
        riga("image resolution", w.m_risoluzione, 150);
        riga("open preview width", w.m_dimPanelOpen, 150);
        riga("selection word", w.stSelezione, QStringLiteral("selezione"));
        riga("undo not suspended", w.sospendiUndoRedo(), false);
    }
    void startupDefaults()
    {
        QFETCH(QVariant, actual);
        QFETCH(QVariant, expected);
        QCOMPARE(actual, expected);
    }

    void printLayoutRecordsStartEmptyAndBelongToTheirParent()
    {
        // The guarded pointers are declared outside the inner block so that they outlive the
        // window. QPointer turns null when its object is destroyed, which is how the last two
        // checks see the deletion.
        QPointer<TipoLayout> foglio;
        QPointer<TipoLayoutPiano> posato;
        {
            MainWindow w;
            QVERIFY(w.layoutList.isEmpty());
            QCOMPARE(w.layoutCorrente, 0);
            // Neither record is deleted by the test: the window is passed as parent and must free
            // both when the block ends.
            foglio = new TipoLayout(&w);
            posato = new TipoLayoutPiano(&w);
            QVERIFY(foglio->foglio.isNull());
            QVERIFY(foglio->layoutPiano.isEmpty());
            QVERIFY(foglio->nome.isEmpty());
            QVERIFY(!foglio->deleted);
            QVERIFY(!posato->piano);
            QVERIFY(!posato->mypicture);
            QVERIFY(posato->myOldPic.isNull());
            QCOMPARE(posato->offset, QPointF(0, 0));
            QCOMPARE(posato->scala, 0.0);
            QVERIFY(posato->path.isEmpty());
            // Relative paths are the default even while the path itself is still empty.
            QVERIFY(posato->pathrelativo);
            QCOMPARE(posato->indexPiano, 0);
        }
        QVERIFY(foglio.isNull());
        QVERIFY(posato.isNull());
    }

    // Floors 1 to 3, the second active. Strings hold one character per floor.
    void floorDisplay_data()
    {
        // The first four columns are what the case sets; the remaining four are what must be seen
        // after aggiornaPiani().
        QTest::addColumn<bool>("pnAttenuati");
        QTest::addColumn<bool>("pnAttVisAut");
        QTest::addColumn<bool>("visSoloPnAtt");
        QTest::addColumn<bool>("activeVisibleFlag");
        QTest::addColumn<QList<qreal>>("opacity");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("activeChildrenEnabled");

        const QList<qreal> pieni{1, 1, 1};
        const QList<qreal> attenuati{0.2, 1, 0.2};
        // The active floor's child is disabled before the update. In these rows it ends up enabled
        // when pnAttVisAut or visSoloPnAtt is on, and otherwise stays as it was.
        QTest::newRow("no switch") << false << false << false << true << pieni << "010" << "111" << false;
        QTest::newRow("dimmed") << true << false << false << true << attenuati << "010" << "111" << false;
        QTest::newRow("start-up switches") << true << true << false << true << attenuati << "010" << "111" << true;
        QTest::newRow("only the active floor") << false << false << true << true << pieni << "010" << "010" << true;
        QTest::newRow("active floor switched off")
            << false << false << false << false << pieni << "000" << "101" << false;
        // Here pnAttVisAut wins over the floor's own flag: the row above gives "101" shown and
        // nothing enabled, this one "111" with the active floor enabled.
        QTest::newRow("active floor switched off, shown by itself")
            << false << true << false << false << pieni << "010" << "111" << true;
    }
    void floorDisplay()
    {
        QFETCH(bool, pnAttenuati);
        QFETCH(bool, pnAttVisAut);
        QFETCH(bool, visSoloPnAtt);
        QFETCH(bool, activeVisibleFlag);
        QFETCH(QList<qreal>, opacity);
        QFETCH(QString, enabled);
        QFETCH(QString, shown);
        QFETCH(bool, activeChildrenEnabled);

        TrePiani t;
        t.win.gPOG.pnAttenuati = pnAttenuati;
        t.win.gPOG.pnAttVisAut = pnAttVisAut;
        t.win.gPOG.visSoloPnAtt = visSoloPnAtt;
        t.piani[1]->setLcVis(activeVisibleFlag);
        // Disabled beforehand, so an enabled child at the end can be put down to the update alone.
        t.figli[1]->setEnabled(false);

        t.win.aggiornaPiani();

        for (int i = 0; i < 3; ++i) {
            CTipoLucRec* p = t.piani.at(i);
            // The fixture added no floor to the scene, so this shows that the update does it.
            QCOMPARE(p->scene(), t.win.getScene());
            QCOMPARE(p->opacity(), opacity.at(i));
            // Inactive floors are stacked by index, here 0 and 2, while the active one is lifted
            // to 10000, well above both.
            QCOMPARE(p->zValue(), i == 1 ? 10000.0 : qreal(i));
            // The floor's shown flag follows its graphics visibility.
            QCOMPARE(p->visibile(), p->isVisible());
            // Children are pickable exactly when their floor is enabled; the active
            // floor's always are.
            const bool pickable = t.figli.at(i)->acceptedMouseButtons() != Qt::NoButton;
            QCOMPARE(pickable, i == 1 || p->isEnabled());
        }
        QCOMPARE(t.perPiano([](CTipoLucRec* p) { return p->isEnabled(); }), enabled);
        QCOMPARE(t.perPiano([](CTipoLucRec* p) { return p->isVisible(); }), shown);
        QCOMPARE(t.figli.at(1)->isEnabled(), activeChildrenEnabled);
    }

    void backgroundFloorBeyondTheFloorsIsDropped()
    {
        TrePiani t;
        t.piani[1]->setSfondoVis(true);
        // With three floors the valid indices are 0 to 2, so 3 is the first one out of range.
        t.piani[1]->setIxSfondo(3);
        t.win.aggiornaPiani();
        // The update resets both the index and the flag; clearing just one would leave the two
        // disagreeing.
        QCOMPARE(t.piani[1]->getIxSfondo(), -1);
        QVERIFY(!t.piani[1]->getSfondoVis());
        QCOMPARE(t.piani[1]->zValue(), 10000.0);
    }

    void backgroundFloorIsStackedUnderTheActiveOne()
    {
        TrePiani t;
        t.win.gPOG.pnAttenuati = true;
        // Floor 0 is switched off itself, so being visible at the end can come only from its role
        // as background.
        t.piani[0]->setLcVis(false);
        t.piani[1]->setSfondoVis(true);
        t.piani[1]->setIxSfondo(0);
        t.win.aggiornaPiani();
        QCOMPARE(t.piani[1]->getIxSfondo(), 0);
        // One step below the active floor's 10000, and so above floor 2, which keeps a small z
        // value. It can be seen but not edited, hence the disabled check below.
        QCOMPARE(t.piani[0]->zValue(), 9999.0);
        QCOMPARE(t.piani[0]->opacity(), 0.2);
        QVERIFY(t.piani[0]->isVisible());
        QVERIFY(!t.piani[0]->isEnabled());
    }

    void selectionClearedUnlessSelectingOnEveryFloor_data()
    {
        QTest::addColumn<bool>("suTuttiPiani");
        QTest::newRow("active floor only") << false;
        QTest::newRow("every floor") << true;
    }
    void selectionClearedUnlessSelectingOnEveryFloor()
    {
        QFETCH(bool, suTuttiPiani);
        TrePiani t;
        t.win.gPOG.selezionasuTuttiPiani = suTuttiPiani;
        // Added before the update so that the child's selection is registered with the scene,
        // where clearing the scene's selection can reach it.
        t.win.getScene()->addItem(t.piani[1]);
        // Qt ignores setSelected(true) on an item that is not selectable, so the flag has to come
        // first.
        t.figli[1]->setFlag(QGraphicsItem::ItemIsSelectable);
        t.figli[1]->setSelected(true);
        // The window's own list gets a floor, while the scene has the child selected. List, state
        // and scene selection are separate records and must be cleared, or kept, together.
        t.win.m_list_currentSelection.append(t.piani[0]);
        t.win.m_statoSelezione = kMista;

        t.win.aggiornaPiani();

        QCOMPARE(t.win.m_list_currentSelection.size(), suTuttiPiani ? 1 : 0);
        QCOMPARE(t.win.m_statoSelezione, suTuttiPiani ? kMista : kNessuna);
        QCOMPARE(t.figli[1]->isSelected(), suTuttiPiani);
        // Every floor is enabled when selection works on all of them.
        QCOMPARE(t.perPiano([](CTipoLucRec* p) { return p->isEnabled(); }),
                 suTuttiPiani ? QStringLiteral("111") : QStringLiteral("010"));
    }
};

TAVEM_TEST(TestMainWindowState)

} // namespace
} // namespace tst_mainwindow_state

#include "tst_mainwindow_state.moc"
