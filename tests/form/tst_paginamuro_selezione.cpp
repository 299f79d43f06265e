// The wall page's edits of selected walls as a user meets them: the heights of both ends
// at once, the thickness, the snap distances, the forced join and the height class, which
// replace the walls by joined copies in one undo entry that gives back the walls with
// their openings and corners; a thickness of nothing refused; the build-up's thickness;
// and the edits without an undo entry marking the document modified.
#include "app/mainwindow.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "tests/form/murisulpiano.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLineF>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace tst_paginamuro_selezione {
namespace {

using namespace murisulpiano;

const QLineF kAsseOrizzontale(0, 0, 300, 0);
const QLineF kAsseVerticale(300, 0, 300, 300);

// Two walls joined at (300, 0), the one along x with a window.
struct Angolo {
    CTipoMurRec* orizzontale = nullptr;
    CTipoMurRec* verticale = nullptr;
    CTipoAperturaRec* finestra = nullptr;
};

Angolo disegnaAngolo(FinestraMuriPiano& win)
{
    win.disegna(kAsseOrizzontale);
    win.disegna(kAsseVerticale);
    Angolo a{win.muroConAsse(kAsseOrizzontale), win.muroConAsse(kAsseVerticale), nullptr};
    if (a.orizzontale) {
        a.finestra = a.orizzontale->addOpeningNew(100, 60, win.defaultOpening());
        a.orizzontale->updateOpening();
    }
    return a;
}

void attiva(QComboBox* combo, int indice)
{
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, indice));
}

class TestPaginaMuroSelezione : public QObject
{
    Q_OBJECT

private slots:
    void heightAtEnd1IsCopiedToEnd2_data()
    {
        QTest::addColumn<bool>("conSelezione");
        QTest::newRow("selected wall") << true;
        QTest::newRow("default wall") << false;
    }

    // With the copy box ticked, the end-2 field shows what was typed at end 1 and both
    // heights change in one step; the wall not edited keeps its heights.
    void heightAtEnd1IsCopiedToEnd2()
    {
        QFETCH(bool, conSelezione);
        FinestraMuriPiano win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(kAsseOrizzontale);
        CTipoMurRec* bersaglio = conSelezione ? m : win.defaultWall();
        CTipoMurRec* altro = conSelezione ? win.defaultWall() : m;
        const qreal prima[] = {bersaglio->altezP(0), bersaglio->altezP(1)};
        const qreal primaAltro[] = {altro->altezP(0), altro->altezP(1)};
        win.seleziona(conSelezione ? m : nullptr);
        win.w<QCheckBox>("checkBox_copiasu2")->setChecked(true);
        win.scrivi("lineEdit_altezzaMuro_1", QStringLiteral("320"));

        QCOMPARE(win.campo("lineEdit_altezzaMuro_2")->text(), win.campo("lineEdit_altezzaMuro_1")->text());
        QCOMPARE(bersaglio->altezP(0), 320.0);
        QCOMPARE(bersaglio->altezP(1), 320.0);
        QCOMPARE(altro->altezP(0), primaAltro[0]);
        QCOMPARE(altro->altezP(1), primaAltro[1]);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Altezza Muro"));
        win.undoStack->undo();
        QCOMPARE(bersaglio->altezP(0), prima[0]);
        QCOMPARE(bersaglio->altezP(1), prima[1]);
    }

    void thicknessReplacesTheSelectedWalls_data()
    {
        QTest::addColumn<bool>("entrambi");
        QTest::newRow("the wall with the window") << false;
        QTest::newRow("both walls of the corner") << true;
    }

    // The walls take the new thickness and stay joined, the window on its copy where it
    // was; one undo brings back the very walls, their corner and the window on its wall.
    void thicknessReplacesTheSelectedWalls()
    {
        QFETCH(bool, entrambi);
        FinestraMuriPiano win;
        win.mostraPagina();
        const Angolo a = disegnaAngolo(win);
        QVERIFY(a.orizzontale && a.verticale && a.finestra);
        const Pianta primaO = pianta(a.orizzontale);
        const Pianta primaV = pianta(a.verticale);
        const QLineF asseFinestra = a.finestra->getAxeScene();
        const qreal distanzaFinestra = a.finestra->dist_abs_extr_1();
        const QList<CTipoMurRec*> scelti =
            entrambi ? QList<CTipoMurRec*>{a.orizzontale, a.verticale} : QList<CTipoMurRec*>{a.orizzontale};
        win.seleziona(scelti);
        win.scrivi("lineEdit_spessoreMuro", QStringLiteral("40"));

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Modifica spessore"));
        QCOMPARE(win.muriVisibili().size(), 2);
        CTipoMurRec* nuovoO = win.muroConAsse(kAsseOrizzontale);
        CTipoMurRec* nuovoV = win.muroConAsse(kAsseVerticale);
        QVERIFY(nuovoO && nuovoV);
        QVERIFY(nuovoO != a.orizzontale);
        QCOMPARE(nuovoO->spessP(0), 20.0);
        QCOMPARE(nuovoO->spessP(1), 20.0);
        QCOMPARE(nuovoV->spessP(0), entrambi ? 20.0 : kMezzo);
        verificaAngoloChiuso(nuovoO, nuovoV);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(nuovoO->getListOpening().size(), 1);
        QVERIFY2(lineeVicine(nuovoO->getListOpening().first()->getAxeScene(), asseFinestra),
                 qPrintable(testoLinea(nuovoO->getListOpening().first()->getAxeScene())));
        QCOMPARE(win.muriSelezionati().size(), scelti.size());
        if (!entrambi)
            QCOMPARE(win.campo("lineEdit_spessoreMuro")->text(), win.FormatLunghezza().formatReal(40));

        win.undoStack->undo();
        QCOMPARE(win.muriVisibili().size(), 2);
        QCOMPARE(win.muroConAsse(kAsseOrizzontale), a.orizzontale);
        QCOMPARE(win.muroConAsse(kAsseVerticale), a.verticale);
        QVERIFY(pianta(a.orizzontale) == primaO);
        QVERIFY(pianta(a.verticale) == primaV);
        QCOMPARE(a.orizzontale->getListOpening(), QVector<CTipoAperturaRec*>{a.finestra});
        QCOMPARE(a.finestra->parentItem(), a.orizzontale);
        QVERIFY(a.finestra->isVisible());
        QCOMPARE(a.finestra->dist_abs_extr_1(), distanzaFinestra);
        QVERIFY(lineeVicine(a.finestra->getAxeScene(), asseFinestra));

        win.undoStack->redo();
        QCOMPARE(win.muriVisibili().size(), 2);
        QCOMPARE(win.muroConAsse(kAsseOrizzontale)->spessP(0), 20.0);
    }

    void thicknessOfNothingIsRefused_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("conSelezione");
        QTest::newRow("zero, selected wall") << QStringLiteral("0") << true;
        QTest::newRow("negative, selected wall") << QStringLiteral("-5") << true;
        QTest::newRow("zero, default wall") << QStringLiteral("0") << false;
    }

    // A wall without thickness would have no outline to join: the user is told, and
    // neither the wall nor the default wall changes.
    void thicknessOfNothingIsRefused()
    {
        QFETCH(QString, testo);
        QFETCH(bool, conSelezione);
        PrompterPagina prompter;
        FinestraMuriPiano win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(kAsseOrizzontale);
        const qreal modello = win.defaultWall()->spessP(0);
        win.seleziona(conSelezione ? m : nullptr);
        win.scrivi("lineEdit_spessoreMuro", testo);
        win.verificaRifiuto(prompter, "lineEdit_spessoreMuro", testo, QStringLiteral("Valore troppo piccolo"));
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{m});
        QCOMPARE(m->spessP(0), kMezzo);
        QCOMPARE(win.defaultWall()->spessP(0), modello);
    }

    // A build-up gives the selected wall its total thickness, undoably; "Nessuna" then
    // takes away the layer polygons and leaves the thickness.
    void buildUpSetsTheThicknessAndNoneKeepsIt()
    {
        FinestraMuriPiano win;
        win.mostraPagina();
        auto* stratigrafia = new CTipoStratigrafia(&win, &win);
        for (double spessore : {12.0, 8.0}) {
            auto* strato = new CtipoStrato(&win, stratigrafia);
            strato->spessore = spessore;
            stratigrafia->strati << strato;
        }
        win.stratigrafia << stratigrafia;
        const int indice = int(win.stratigrafia.size());
        QComboBox* combo = win.w<QComboBox>("comboBox_stratigrafiamuro");
        CTipoMurRec* m = win.disegna(kAsseOrizzontale);
        win.seleziona(m);
        attiva(combo, indice);

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Modifica spessore"));
        CTipoMurRec* nuovo = win.muroConAsse(kAsseOrizzontale);
        QVERIFY(nuovo && nuovo != m);
        QCOMPARE(nuovo->spessP(0), 10.0);
        QCOMPARE(nuovo->stratigrafia(), stratigrafia);
        QVERIFY(!nuovo->polSolai().isEmpty());

        win.seleziona(nuovo);
        win.setWindowModified(false);
        attiva(combo, 0);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.muroConAsse(kAsseOrizzontale), nuovo);
        QCOMPARE(nuovo->stratigrafia(), nullptr);
        QVERIFY(nuovo->polSolai().isEmpty());
        QCOMPARE(nuovo->spessP(0), 10.0);
        QVERIFY(win.isWindowModified());
    }

    void forcedJoinJoinsTheChosenEnd_data()
    {
        QTest::addColumn<QByteArray>("pulsante");
        QTest::addColumn<bool>("chiuso");
        QTest::newRow("end 1, at the corner") << QByteArray("pushButton_Forza_Fusione_1") << true;
        QTest::newRow("end 2, free") << QByteArray("pushButton_Forza_Fusione_2") << false;
    }

    // A wall left unjoined at a corner: the button of the end at the corner closes it, the
    // other end's button joins nothing; either is one step that undo takes back.
    void forcedJoinJoinsTheChosenEnd()
    {
        QFETCH(QByteArray, pulsante);
        QFETCH(bool, chiuso);
        FinestraMuriPiano win;
        win.mostraPagina();
        CTipoMurRec* orizzontale = win.disegna(kAsseOrizzontale);
        CTipoMurRec* libero = win.disegna(kAsseVerticale, false);
        QVERIFY(orizzontale->getVis_Left());
        const Pianta primaO = pianta(orizzontale);
        const Pianta primaL = pianta(libero);
        QPushButton* bottone = win.w<QPushButton>(pulsante.constData());

        // Nothing selected: nothing to join, nothing recorded.
        win.seleziona(nullptr);
        bottone->click();
        QCOMPARE(win.undoStack->count(), 0);

        win.seleziona(libero);
        bottone->click();
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Fusione Muri"));
        QCOMPARE(win.muriVisibili().size(), 2);
        CTipoMurRec* nuovoO = win.muroConAsse(kAsseOrizzontale);
        CTipoMurRec* nuovoV = win.muroConAsse(kAsseVerticale);
        QVERIFY(nuovoV && nuovoV != libero);
        QCOMPARE(win.muriSelezionati(), QList<CTipoMurRec*>{nuovoV});
        if (chiuso) {
            verificaAngoloChiuso(nuovoO, nuovoV);
        } else {
            QVERIFY(pianta(nuovoO) == primaO);
            QVERIFY(pianta(nuovoV) == primaL);
        }
        if (QTest::currentTestFailed())
            return;

        win.undoStack->undo();
        QCOMPARE(win.muroConAsse(kAsseOrizzontale), orizzontale);
        QCOMPARE(win.muroConAsse(kAsseVerticale), libero);
        QCOMPARE(win.muriVisibili().size(), 2);
        QVERIFY(pianta(orizzontale) == primaO);
        QVERIFY(pianta(libero) == primaL);
    }

    void snapDistanceChangesOneEndOfTheSelectedWalls_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<int>("estremo");
        QTest::newRow("end 1, copy box ticked") << QByteArray("lineEdit_distMaxAggancio_1") << 0;
        QTest::newRow("end 2") << QByteArray("lineEdit_distMaxAggancio_2") << 1;
    }

    // The wall is replaced by a copy with the new distance at that end only, even with
    // the copy box ticked, and joined again; the default wall keeps its distances.
    void snapDistanceChangesOneEndOfTheSelectedWalls()
    {
        QFETCH(QByteArray, campo);
        QFETCH(int, estremo);
        FinestraMuriPiano win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(kAsseOrizzontale);
        const qreal prima = m->getDistMaxAggancio(1 - estremo);
        const qreal modello[] = {win.defaultWall()->getDistMaxAggancio(0), win.defaultWall()->getDistMaxAggancio(1)};
        win.w<QCheckBox>("checkBox_copiasu2")->setChecked(true);
        win.seleziona(m);
        win.scrivi(campo.constData(), QStringLiteral("50"));

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Distanza Aggancio Muro"));
        CTipoMurRec* nuovo = win.muroConAsse(kAsseOrizzontale);
        QVERIFY(nuovo && nuovo != m);
        QCOMPARE(nuovo->getDistMaxAggancio(short(estremo)), 50.0);
        QCOMPARE(nuovo->getDistMaxAggancio(short(1 - estremo)), prima);
        QCOMPARE(win.defaultWall()->getDistMaxAggancio(0), modello[0]);
        QCOMPARE(win.defaultWall()->getDistMaxAggancio(1), modello[1]);
        win.undoStack->undo();
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{m});
        QCOMPARE(m->getDistMaxAggancio(short(estremo)), prima);
    }

    // The height class of a selected wall changes on its copy, with the border that goes
    // with it; undo brings the wall of before back.
    void highWallFlagReplacesTheSelectedWall()
    {
        FinestraMuriPiano win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(kAsseOrizzontale);
        const bool prima = m->getAlto();
        const int pennaPrima = m->spessore();
        win.seleziona(m);
        QCheckBox* casella = win.w<QCheckBox>("checkBox_muro_alto");
        QCOMPARE(casella->isChecked(), prima);
        casella->click();

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Alto/Basso"));
        CTipoMurRec* nuovo = win.muroConAsse(kAsseOrizzontale);
        QVERIFY(nuovo && nuovo != m);
        QCOMPARE(nuovo->getAlto(), !prima);
        QCOMPARE(nuovo->spessore(), !prima ? win.defaultWall()->spessore() : 1);
        QCOMPARE(win.muriSelezionati(), QList<CTipoMurRec*>{nuovo});
        QCOMPARE(casella->isChecked(), !prima);
        win.undoStack->undo();
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{m});
        QCOMPARE(m->getAlto(), prima);
        QCOMPARE(m->spessore(), pennaPrima);
    }

    void editsWithoutUndoMarkTheDocumentModified_data()
    {
        QTest::addColumn<QByteArray>("nome");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("conSelezione");
        // A field is typed into; a check box (no text) clicked; a combo activated at index 1.
        QTest::newRow("thickness, default wall") << QByteArray("lineEdit_spessoreMuro") << QStringLiteral("30")
                                                 << false;
        QTest::newRow("snap distance, default wall")
            << QByteArray("lineEdit_distMaxAggancio_2") << QStringLiteral("40") << false;
        QTest::newRow("face, default wall") << QByteArray("checkBox_vis_sopra") << QString() << false;
        QTest::newRow("face, selected wall") << QByteArray("checkBox_vis_sotto") << QString() << true;
        QTest::newRow("high wall, default wall") << QByteArray("checkBox_muro_alto") << QString() << false;
        QTest::newRow("layer start, selected wall")
            << QByteArray("comboBox_internostratigrafia") << QString() << true;
    }

    void editsWithoutUndoMarkTheDocumentModified()
    {
        QFETCH(QByteArray, nome);
        QFETCH(QString, testo);
        QFETCH(bool, conSelezione);
        FinestraMuriPiano win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(kAsseOrizzontale);
        win.seleziona(conSelezione ? m : nullptr);
        win.setWindowModified(false);
        if (auto* casella = win.w<QCheckBox>(nome.constData()))
            casella->click();
        else if (auto* combo = win.w<QComboBox>(nome.constData()))
            attiva(combo, 1);
        else
            win.scrivi(nome.constData(), testo);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.isWindowModified());
    }
};

TAVEM_TEST(TestPaginaMuroSelezione)

} // namespace
} // namespace tst_paginamuro_selezione

#include "tst_paginamuro_selezione.moc"
