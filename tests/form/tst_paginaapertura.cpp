// The opening page as a user meets it: choosing a head shape or the simplified jambs
// reshapes the page, a width rebuilds the selected openings (0 swaps their sides), a
// position slides them along their walls, the placement combo sets how new openings are
// placed; every change to selected openings is one undo entry.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/elementicomuni.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"
#include "tests/vocemenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

namespace tst_paginaapertura {
namespace {

class FinestraAperture : public FinestraPagina
{
public:
    CTipoMurRec* muro(qreal y, qreal lunghezza = 400)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setPosNoSignal(QPointF(0, y));
        m->setLine(QLineF(0, 0, lunghezza, 0));
        m->setSpessP(15, 15);
        m->refreshSelectionPolygon(-1);
        m->setAltezze(270, 270);
        m->setSelectableMovable();
        return m;
    }

    CTipoAperturaRec* apertura(CTipoMurRec* m, qreal distanza, qreal larghezza = 80)
    {
        auto* a = new CTipoAperturaRec(m, this);
        a->setDist_abs_extr_1(distanza);
        a->setLarghezza(larghezza);
        a->setAltezza(210);
        a->setPortaSI(false);
        a->setSelectableMovable();
        m->updateOpening();
        return a;
    }

    void seleziona(const QList<QGraphicsItem*>& items)
    {
        getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
    }

    // The openings of the wall that are not deleted, from its end 1.
    static QVector<CTipoAperturaRec*> aperture(const CTipoMurRec* m) { return m->getListOpening(); }
};

class TestPaginaApertura : public QObject
{
    Q_OBJECT

private slots:
    void pageLabelFollowsTheSelectionAndFillingPushesNothing()
    {
        FinestraAperture win;
        CTipoMurRec* m = win.muro(0);
        CTipoAperturaRec* a = win.apertura(m, 20);
        CTipoAperturaRec* b = win.apertura(m, 200, 100);
        auto* etichetta = win.w<QLabel>("tiposelezione_aperture");
        QVERIFY(etichetta);

        CTipoAperturaRec::fillUserFields(&win);
        QCOMPARE(etichetta->text(), kSelezioneDefault);
        win.seleziona({b});
        CTipoAperturaRec::fillUserFields(&win);
        QCOMPARE(etichetta->text(), win.stSingolo);
        QCOMPARE(win.campo("lineEdit_larghezza_apertura")->text(), win.FormatLunghezza().formatReal(100));
        QCOMPARE(win.w<QComboBox>("comboBox_porta_fin")->currentIndex(), 1);
        win.seleziona({a, b});
        CTipoAperturaRec::fillUserFields(&win);
        QCOMPARE(etichetta->text(), win.stSelezione);
        QCOMPARE(win.campo("lineEdit_larghezza_apertura")->text(), QString());
        QCOMPARE(win.w<QComboBox>("comboBox_geometria_aperture")->currentIndex(), -1);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.w<QPushButton>("pushButton_staccainfisso")->isEnabled());
        win.seleziona({});
        CTipoAperturaRec::fillUserFields(&win);
        QVERIFY(!win.w<QPushButton>("pushButton_staccainfisso")->isEnabled());
    }

    void headShapeEnablesTheRiseForLoweredArchesOnly_data()
    {
        QTest::addColumn<int>("geometria");
        QTest::addColumn<bool>("freccia");
        QTest::newRow("rectangular") << 0 << false;
        QTest::newRow("round arch") << 1 << false;
        QTest::newRow("lowered centre") << 2 << true;
        QTest::newRow("flat arch") << 3 << true;
        QTest::newRow("circle") << 4 << false;
        QTest::newRow("oval") << 5 << false;
    }

    void headShapeEnablesTheRiseForLoweredArchesOnly()
    {
        QFETCH(int, geometria);
        QFETCH(bool, freccia);
        FinestraAperture win;
        CTipoAperturaRec* a = win.apertura(win.muro(0), 20);
        a->setFormaPF(geometria == 2 ? 0 : 2);
        win.seleziona({a});
        CTipoAperturaRec::fillUserFields(&win);
        auto* combo = win.w<QComboBox>("comboBox_geometria_aperture");
        QLineEdit* campoFreccia = win.campo("lineEdit_Apertura_Freccia");
        QCOMPARE(campoFreccia->isEnabled(), a->getFormaPF() == 2);
        combo->setCurrentIndex(geometria);
        QCOMPARE(campoFreccia->isEnabled(), freccia);
        // The shape stays open to be chosen again.
        QVERIFY(combo->isEnabled());
        QCOMPARE(a->getFormaPF(), geometria);
        QCOMPARE(win.undoStack->count(), 1);
    }

    // Ticked: the jamb group goes and the scroll area is 120 high; clear: back, 160 to 270.
    void simplifiedJambsResizeThePage()
    {
        FinestraAperture win;
        CTipoAperturaRec* a = win.apertura(win.muro(0), 20);
        a->setDimAutoPF(true);
        win.seleziona({a});
        CTipoAperturaRec::fillUserFields(&win);
        auto* casella = win.w<QCheckBox>("checkBox_Mazzette_semplificate");
        auto* mazzette = win.w<QGroupBox>("groupBox_mazzette");
        auto* scorrimento = win.w<QScrollArea>("scrollArea");
        QVERIFY(casella->isChecked());
        QVERIFY(mazzette->isHidden());

        casella->click();
        QVERIFY(!a->getDimAutoPF());
        QVERIFY(!mazzette->isHidden());
        QCOMPARE(scorrimento->minimumHeight(), 160);
        QCOMPARE(scorrimento->maximumHeight(), 270);
        casella->click();
        QVERIFY(a->getDimAutoPF());
        QVERIFY(mazzette->isHidden());
        QCOMPARE(scorrimento->minimumHeight(), 120);
        QCOMPARE(scorrimento->maximumHeight(), 120);
        QCOMPARE(win.undoStack->count(), 2);
        win.undoStack->undo();
        QVERIFY(!a->getDimAutoPF());
    }

    // Width 0 typed, or the inside/outside button: each selected opening is rebuilt with
    // its width and its sides swapped; one undo gives back the openings as they were.
    void zeroWidthAndTheSwapButtonFlipTheOpenings_data()
    {
        QTest::addColumn<bool>("pulsante");
        QTest::addColumn<QString>("testo");
        QTest::newRow("width 0") << false << QStringLiteral("Modifica larghezza apertura");
        QTest::newRow("button") << true << QStringLiteral("Inverti apertura");
    }

    void zeroWidthAndTheSwapButtonFlipTheOpenings()
    {
        QFETCH(bool, pulsante);
        QFETCH(QString, testo);
        FinestraAperture win;
        CTipoMurRec* m = win.muro(0);
        CTipoAperturaRec* a = win.apertura(m, 20);
        CTipoAperturaRec* b = win.apertura(m, 200, 100);
        b->setBiPF(true);
        win.seleziona({a, b});
        if (pulsante)
            win.w<QPushButton>("pushButton_invertiEsternoInterno")->click();
        else
            win.scrivi("lineEdit_larghezza_apertura", QStringLiteral("0"));

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), testo);
        const QVector<CTipoAperturaRec*> nuove = FinestraAperture::aperture(m);
        QCOMPARE(nuove.size(), 2);
        QVERIFY(!nuove.contains(a) && !nuove.contains(b));
        QCOMPARE(nuove[0]->larghezza(), 80.0);
        QCOMPARE(nuove[0]->dist_abs_extr_1(), 20.0);
        QVERIFY(nuove[0]->getBiPF());
        QCOMPARE(nuove[1]->larghezza(), 100.0);
        QVERIFY(!nuove[1]->getBiPF());
        QVERIFY(nuove[0]->isSelected() && nuove[1]->isSelected());

        win.undoStack->undo();
        QCOMPARE(FinestraAperture::aperture(m), (QVector<CTipoAperturaRec*>{a, b}));
        QVERIFY(!a->getBiPF());
        QVERIFY(b->getBiPF());
        win.undoStack->redo();
        QCOMPARE(FinestraAperture::aperture(m), nuove);
    }

    // 150 wide the opening at 300 would pass the wall's end 2: it stays, the other grows.
    void widthThatDoesNotFitLeavesThatOpening()
    {
        FinestraAperture win;
        CTipoMurRec* m = win.muro(0);
        CTipoAperturaRec* a = win.apertura(m, 20);
        CTipoAperturaRec* b = win.apertura(m, 300);
        win.seleziona({a, b, m});
        win.scrivi("lineEdit_larghezza_apertura", QStringLiteral("150"));
        const QVector<CTipoAperturaRec*> dopo = FinestraAperture::aperture(m);
        QCOMPARE(dopo.size(), 2);
        QVERIFY(dopo[0] != a);
        QCOMPARE(dopo[0]->larghezza(), 150.0);
        QCOMPARE(dopo[1], b);
        QCOMPARE(b->larghezza(), 80.0);
        QCOMPARE(m->line().length(), 400.0);
        QCOMPARE(win.undoStack->count(), 1);
    }

    // A parametric frame is rebuilt on the wider opening with its own parameters.
    void widthKeepsAParametricFrame()
    {
        FinestraAperture win;
        CTipoMurRec* m = win.muro(0);
        CTipoAperturaRec* a = win.apertura(m, 20, 100);
        a->setAltezza(140);
        auto* telaio = new CTipoInfissoRec(a, &win);
        telaio->SetTipo(kParametrico);
        telaio->setNumeroAnte(3);
        a->setInfisso(telaio);
        QVERIFY(creaInfisso(a, true));
        win.seleziona({a});
        win.scrivi("lineEdit_larghezza_apertura", QStringLiteral("150"));
        const QVector<CTipoAperturaRec*> dopo = FinestraAperture::aperture(m);
        QCOMPARE(dopo.size(), 1);
        CTipoInfissoRec* nuovo = dopo[0]->infisso();
        QVERIFY(nuovo && nuovo != telaio);
        QCOMPARE(nuovo->tipo(), kParametrico);
        QCOMPARE(nuovo->numeroAnte(), 3);
        QVERIFY(nuovo->idOggetto());
        QCOMPARE(a->infisso(), telaio);
    }

    // The typed distance counts from the wall's start for the first opening. Whatever
    // does not fit stays; one undo puts every opening back, stored distances included.
    void positionMovesWhatFitsAndOneUndoPutsAllBack()
    {
        FinestraAperture win;
        CTipoAperturaRec* corta = win.apertura(win.muro(0), 20);
        CTipoAperturaRec* lunga = win.apertura(win.muro(300, 600), 40);
        const QPointF posizioneLunga = lunga->scenePos();
        win.seleziona({corta, lunga});
        win.scrivi("lineEdit_distanza_estremo_1", QStringLiteral("350"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Posizione Aperture"));
        QCOMPARE(corta->dist_abs_extr_1(), 20.0);
        QCOMPARE(lunga->dist_abs_extr_1(), 350.0);
        QCOMPARE(lunga->scenePos(), QPointF(350, 300));

        win.undoStack->undo();
        QCOMPARE(corta->dist_abs_extr_1(), 20.0);
        QCOMPARE(lunga->dist_abs_extr_1(), 40.0);
        QCOMPARE(lunga->scenePos(), posizioneLunga);
        win.undoStack->redo();
        QCOMPARE(lunga->dist_abs_extr_1(), 350.0);
    }

    // Without selected openings width and distance go to the default opening, with no
    // undo entry: the document is marked changed.
    void defaultOpeningEditsMarkTheDocument_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::newRow("width") << QStringLiteral("lineEdit_larghezza_apertura");
        QTest::newRow("distance") << QStringLiteral("lineEdit_distanza_estremo_1");
    }

    void defaultOpeningEditsMarkTheDocument()
    {
        QFETCH(QString, campo);
        FinestraAperture win;
        CTipoMurRec* m = win.muro(0);
        win.seleziona({m});
        win.setWindowModified(false);
        win.scrivi(qPrintable(campo), QStringLiteral("75"));
        CTipoAperturaRec* d = win.defaultOpening();
        QCOMPARE(campo.contains(QStringLiteral("larghezza")) ? d->larghezza() : d->dist_abs_extr_1(), 75.0);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.isWindowModified());
    }

    // Entry 2 is the fixed width and distance (3), entry 3 the fixed width alone (2).
    void placementComboStoresItsKind_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("larghezza");
        QTest::addColumn<bool>("distanza");
        QTest::newRow("manual") << 0 << int(kPFconMouse) << false << false;
        QTest::newRow("fixed distance") << 1 << int(kPFdistanzaFissa) << false << true;
        QTest::newRow("width and distance") << 2 << int(kPFlargEdistFisse) << true << true;
        QTest::newRow("width") << 3 << int(kPFlarghezzaFissa) << true << false;
        QTest::newRow("centred") << 4 << int(kPFcentrataSuMuro) << false << false;
        QTest::newRow("centred with width") << 5 << int(kPFcentrataLargFissa) << true << false;
        QTest::newRow("centred with distance") << 6 << int(kPFcentrataDistFissa) << false << true;
    }

    void placementComboStoresItsKind()
    {
        QFETCH(int, voce);
        QFETCH(int, tipo);
        QFETCH(bool, larghezza);
        QFETCH(bool, distanza);
        FinestraAperture win;
        auto* combo = win.w<QComboBox>("comboBox_2");
        win.gPOX.tipoTracciamentoPorFin = -1;
        // Set from code the combo runs nothing: only a user's choice counts.
        combo->setCurrentIndex(voce);
        QCOMPARE(int(win.gPOX.tipoTracciamentoPorFin), -1);
        win.setWindowModified(false);
        emit combo->activated(voce);
        QCOMPARE(int(win.gPOX.tipoTracciamentoPorFin), tipo);
        QCOMPARE(!win.w<QGroupBox>("groupBox_larghezza")->isHidden(), larghezza);
        QCOMPARE(!win.w<QGroupBox>("groupBox_distanza")->isHidden(), distanza);
        QVERIFY(win.isWindowModified());
        // The page shows the kind at the same entry.
        CTipoAperturaRec::fillUserFields(&win);
        QCOMPARE(combo->currentIndex(), voce);
    }

    // "Centrato + larghezza" centres the selected openings on their walls at once; one
    // that does not fit in the middle stays.
    void centredWithWidthCentresTheSelectedOpenings()
    {
        FinestraAperture win;
        CTipoAperturaRec* a = win.apertura(win.muro(0), 20);
        CTipoMurRec* stretto = win.muro(300, 100);
        CTipoAperturaRec* b = win.apertura(stretto, 0, 60);
        win.apertura(stretto, 60, 40);
        win.seleziona({a, b});
        emit win.w<QComboBox>("comboBox_2")->activated(5);
        QCOMPARE(a->dist_abs_extr_1(), 160.0);
        QCOMPARE(b->dist_abs_extr_1(), 0.0);
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QCOMPARE(a->dist_abs_extr_1(), 20.0);
    }

    // Only generated frames take the frame material; other openings keep theirs.
    void frameMaterialReachesGeneratedFramesOnly()
    {
        FinestraAperture win;
        QVERIFY2(win.materiale.size() > 1 && win.materiale.at(1), "the built-in materials");
        CTipoAperturaRec* a = win.apertura(win.muro(0), 20);
        a->setMateriale(0, nullptr);
        win.seleziona({a});
        auto* combo = win.w<QComboBox>("comboBox_Apertura_mat_interno");
        QVERIFY(combo->count() > 1);
        combo->setCurrentIndex(1);
        QCOMPARE(a->getMateriale(0), static_cast<CTipoMateriale*>(nullptr));
        QCOMPARE(win.undoStack->count(), 0);
    }

    // A generated frame is rebuilt in the new material; one undo gives back the old frame
    // object, linked, and the old material.
    void frameMaterialRebuildsAGeneratedFrameUndoably()
    {
        FinestraAperture win;
        QVERIFY2(win.materiale.size() > 1 && win.materiale.at(1), "the built-in materials");
        CTipoAperturaRec* a = win.apertura(win.muro(0), 20, 100);
        a->setAltezza(140);
        a->setMateriale(0, nullptr);
        auto* telaio = new CTipoInfissoRec(a, &win);
        telaio->SetTipo(kParametrico);
        a->setInfisso(telaio);
        QVERIFY(creaInfisso(a, true));
        CTipoObjRec* vecchio = telaio->idOggetto();
        win.seleziona({a});
        win.w<QComboBox>("comboBox_Apertura_mat_interno")->setCurrentIndex(1);
        QCOMPARE(a->getMateriale(0), win.materiale.at(1));
        QVERIFY(telaio->idOggetto() && telaio->idOggetto() != vecchio);
        QVERIFY(vecchio->deleted());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Materiale infisso"));
        win.undoStack->undo();
        QCOMPARE(a->getMateriale(0), static_cast<CTipoMateriale*>(nullptr));
        QCOMPARE(telaio->idOggetto(), vecchio);
        QVERIFY(!vecchio->deleted());
    }

    // A door's parametric frame follows its new height: rebuilt with every parameter the
    // user gave it, at the wall's lower base plus the threshold, where the user had
    // pushed it across the wall; undo rebuilds it for the old height.
    void doorHeightRebuildsItsParametricFrame()
    {
        FinestraAperture win;
        CTipoMurRec* m = win.muro(0);
        m->setQuotaP1(30);
        m->setQuotaP2(50);
        CTipoAperturaRec* a = win.apertura(m, 20, 100);
        a->setPortaSI(true);
        a->setDavSoglia(5);
        CTipoInfissoRec modello(static_cast<QGraphicsItem*>(nullptr), &win);
        modello.setNumeroVerticali(3);
        modello.setSezioneOrizzontale(QRectF(0, 0, 6, 4));
        win.creaNuovoInfisso(a, &modello);
        CTipoInfissoRec* telaio = a->infisso();
        QVERIFY(telaio && telaio->idOggetto());
        CTipoObjRec* oggetto = telaio->idOggetto();
        const qreal traverso = oggetto->pos().y() + 4;
        oggetto->setPosNoSignal(QPointF(oggetto->pos().x(), traverso));

        win.seleziona({a});
        win.scrivi("lineEdit_altezza_apertura", QStringLiteral("200"));
        QCOMPARE(a->getAltezza(), 200.0);
        CTipoInfissoRec* nuovo = a->infisso();
        QVERIFY(nuovo && nuovo != telaio);
        QCOMPARE(nuovo->tipo(), kParametrico);
        QCOMPARE(nuovo->numeroVerticali(), 3);
        QCOMPARE(nuovo->sezioneOrizzontale(), QRectF(0, 0, 6, 4));
        QVERIFY(nuovo->idOggetto());
        QCOMPARE(nuovo->idOggetto()->quotaElemento(), 30.0 + 5.0);
        QCOMPARE(nuovo->idOggetto()->pos().y(), traverso);
        // One frame under the opening: the old one is gone.
        int telai = 0;
        for (QGraphicsItem* figlio : a->childItems())
            telai += eDiTipo(figlio, TYPE_INFISSO) ? 1 : 0;
        QCOMPARE(telai, 1);

        win.undoStack->undo();
        QCOMPARE(a->getAltezza(), 210.0);
        QVERIFY(a->infisso() && a->infisso()->idOggetto());
        QCOMPARE(a->infisso()->numeroVerticali(), 3);
    }

    // The parametric button gives every selected opening a frame of its own; with no
    // opening selected it says so.
    void parametricButtonGivesEachOpeningItsFrame()
    {
        FinestraAperture win;
        PrompterPagina prompter;
        CTipoMurRec* m = win.muro(0);
        CTipoAperturaRec* a = win.apertura(m, 20, 100);
        CTipoAperturaRec* b = win.apertura(m, 200, 100);
        a->setAltezza(140);
        b->setAltezza(140);
        win.w<QToolButton>("toolButton_parametrico")->click();
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral(
                                      "Non ci sono aperture selezionate. Seleziona almeno una finestra o una porta")});
        win.seleziona({a, b});
        win.setWindowModified(false);
        // The parameters asked are accepted as they come.
        QTimer::singleShot(0, [] {
            if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialogo->accept();
        });
        win.w<QToolButton>("toolButton_parametrico")->click();
        for (CTipoAperturaRec* apertura : {a, b}) {
            CTipoInfissoRec* telaio = apertura->infisso();
            QVERIFY(telaio && telaio->idOggetto());
            QCOMPARE(telaio->tipo(), kParametrico);
            QCOMPARE(telaio->numeroAnte(), 2);
            QCOMPARE(telaio->sezioneLaterale(), CTipoInfissoRec::kSezioneLateraleDefault);
            int telai = 0;
            for (QGraphicsItem* figlio : apertura->childItems())
                telai += eDiTipo(figlio, TYPE_INFISSO) ? 1 : 0;
            QCOMPARE(telai, 1);
        }
        QVERIFY(a->infisso() != b->infisso());
        QVERIFY(win.isWindowModified());
    }

    // Detaching leaves the frame object where it was seen, a free object of the active
    // floor, and the opening without fixture; one undo gives the opening its fixture back
    // with the object under it, where it was. The panel's button and the menu entry do the
    // same, from a selected opening or from its frame object selected itself.
    void detachingLeavesTheObjectWhereItWasSeenAndUndoPutsItBack_data()
    {
        QTest::addColumn<bool>("dalMenu");
        QTest::addColumn<bool>("oggettoSelezionato");
        QTest::newRow("panel button, opening") << false << false;
        QTest::newRow("menu, opening") << true << false;
        QTest::newRow("menu, frame object") << true << true;
    }

    void detachingLeavesTheObjectWhereItWasSeenAndUndoPutsItBack()
    {
        QFETCH(bool, dalMenu);
        QFETCH(bool, oggettoSelezionato);
        FinestraAperture win;
        CTipoMurRec* m = win.muro(0);
        m->setPosNoSignal(QPointF(30, 40));
        m->setRotation(30);
        CTipoAperturaRec* a = win.apertura(m, 20, 100);
        a->setAltezza(140);
        CTipoInfissoRec modello(static_cast<QGraphicsItem*>(nullptr), &win);
        modello.setNumeroAnte(3);
        win.creaNuovoInfisso(a, &modello);
        CTipoInfissoRec* infisso = a->infisso();
        CTipoObjRec* oggetto = infisso->idOggetto();
        QVERIFY(oggetto);
        const QTransform dove = oggetto->sceneTransform();
        auto restaDove = [&] {
            const QTransform ora = oggetto->sceneTransform();
            for (const QPointF& p : {QPointF(0, 0), QPointF(100, 0), QPointF(0, 50)})
                if (QLineF(ora.map(p), dove.map(p)).length() > 1e-6)
                    return false;
            return true;
        };
        // The frame object is taken with the objects' kind chosen, as on the palette.
        if (oggettoSelezionato)
            win.soloTipo("toolButton_Oggetti");
        win.seleziona({oggettoSelezionato ? static_cast<QGraphicsItem*>(oggetto) : a});
        QVERIFY(oggettoSelezionato ? oggetto->isSelected() : a->isSelected());
        win.setWindowModified(false);
        auto stacca = [&] {
            if (dalMenu) {
                QAction* voce = tavemtest::voceMenu(win, {"Elabora", "Generazioni automatiche", "Stacca infisso"});
                QVERIFY(voce);
                voce->trigger();
            } else {
                CTipoAperturaRec::fillUserFields(&win);
                win.w<QPushButton>("pushButton_staccainfisso")->click();
            }
        };
        stacca();
        QCOMPARE(oggetto->parentItem(), static_cast<QGraphicsItem*>(win.currentLayer()));
        QVERIFY(!a->infisso());
        QVERIFY2(restaDove(), "the object moved");
        QVERIFY(oggetto->flags() & QGraphicsItem::ItemIsSelectable);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Stacca infisso"));
        QVERIFY(win.isWindowModified());

        win.undoStack->undo();
        QCOMPARE(a->infisso(), infisso);
        QCOMPARE(infisso->parentItem(), static_cast<QGraphicsItem*>(a));
        QCOMPARE(infisso->idOggetto(), oggetto);
        QCOMPARE(infisso->numeroAnte(), 3);
        QCOMPARE(oggetto->parentItem(), static_cast<QGraphicsItem*>(infisso));
        QVERIFY2(restaDove(), "the object moved back elsewhere");

        win.undoStack->redo();
        QCOMPARE(oggetto->parentItem(), static_cast<QGraphicsItem*>(win.currentLayer()));
        QVERIFY(!a->infisso());
        QVERIFY(!infisso->scene());
        QVERIFY2(restaDove(), "the object moved");
    }

    // With nothing that has a frame object selected, the command says what to select and
    // records nothing.
    void detachingWithoutAFixtureSaysWhatToSelect()
    {
        FinestraAperture win;
        PrompterPagina prompter;
        CTipoMurRec* m = win.muro(0);
        CTipoAperturaRec* a = win.apertura(m, 20, 100);
        for (const QList<QGraphicsItem*>& selezione : {QList<QGraphicsItem*>{}, QList<QGraphicsItem*>{m, a}}) {
            win.seleziona(selezione);
            prompter.avvisi.clear();
            QAction* voce = tavemtest::voceMenu(win, {"Elabora", "Generazioni automatiche", "Stacca infisso"});
            QVERIFY(voce);
            voce->trigger();
            QCOMPARE(prompter.avvisi.size(), 1);
            QVERIFY2(prompter.avvisi.first().startsWith(QStringLiteral("Non c'è un infisso da staccare")),
                     qPrintable(prompter.avvisi.first()));
        }
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestPaginaApertura)

} // namespace
} // namespace tst_paginaapertura

#include "tst_paginaapertura.moc"
