// Results the user checks by eye after an edit: a door mirrored with its wall opens the
// way the mirror image does; a polygon's vertex picked with another element follows it
// when that element is dragged, wherever the polygon lies.
#include "Dialog/dialoginverti.h"
#include "Dialog/dialogparametrimateriali.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace tst_percorsorisultati {
namespace {

// A wall along the top of the plan and a door in it, away from the origin's axes.
constexpr QPointF kInizioMuro(100, 100);
constexpr QPointF kFineMuro(500, 100);
constexpr QPointF kInizioPorta(200, 100);
constexpr QPointF kFinePorta(290, 100);
constexpr qreal kTolleranza = 0.5;
// A spot of the plan no function draws on: a click there clears the selection.
constexpr QPointF kVuoto(650, 150);
// The code of the leaf's hinge side in the door's library object.
const QString kCerniera = QStringLiteral("cerniera");

QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
}

// The mirror dialog set to flip about the origin on the axes asked, then its default button.
void scegliInversione(QDialog* d, bool suX, bool suY)
{
    d->findChild<QCheckBox*>(QStringLiteral("checkBox_inverti_X"))->setChecked(suX);
    d->findChild<QCheckBox*>(QStringLiteral("checkBox_inverti_Y"))->setChecked(suY);
    d->findChild<QRadioButton*>(QStringLiteral("radioButton_origine"))->setChecked(true);
    QTest::keyClick(d, Qt::Key_Return);
}

CTipoRetRec* cernieraDi(CTipoAperturaRec* porta)
{
    CTipoInfissoRec* telaio = porta ? porta->infisso() : nullptr;
    CTipoObjRec* oggetto = telaio ? telaio->idOggetto() : nullptr;
    if (!oggetto)
        return nullptr;
    for (QGraphicsItem* figlio : oggetto->childItems())
        if (auto* r = dynamic_cast<CTipoRetRec*>(figlio); r && r->codice() == kCerniera)
            return r;
    return nullptr;
}

QPointF centroDi(const CTipoRetRec* r) { return r->mapToScene(r->rect().center()); }

class TestPercorsoRisultati : public tavemtest::ProvaUtente
{
    Q_OBJECT

    CTipoLucRec* piano() const { return finestra().currentLayer(); }

    // A door's library object: its application rectangle and, at its left end on one side
    // only, a post that says where the leaf is hinged.
    QString scriviPortaAsimmetrica()
    {
        auto* oggetto = new CTipoObjRec(piano(), &finestra());
        auto* rapp = new CTipoRetRec(QRectF(0, 0, 90, 30), oggetto);
        rapp->setMyDocument(&finestra());
        rapp->setCodice(QStringLiteral("##RAPP"));
        rapp->setTipo3D(treDim);
        rapp->setAltezza(210);
        auto* cerniera = new CTipoRetRec(QRectF(0, 0, 10, 10), oggetto);
        cerniera->setMyDocument(&finestra());
        cerniera->setCodice(kCerniera);
        cerniera->setTipo3D(treDim);
        cerniera->setAltezza(210);
        oggetto->centraSuFigli(piano());
        const QString file = percorso(QStringLiteral("porta.tvmo"));
        const bool scritto = CSerialize::saveLibraryObject(file, oggetto, &finestra());
        finestra().getScene()->removeItem(oggetto);
        delete oggetto;
        return scritto ? file : QString();
    }

private Q_SLOTS:
    // A wall and its door drawn with their tools, a library door with its hinge on one
    // side fitted into it, the wall mirrored through Elabora > Inverti about the y axis:
    // the hinge post lands where the mirror puts it, so the door opens the other way.
    void aMirroredDoorOpensAsItsMirrorImage()
    {
        const QList<CTipoMurRec*> muriPrima = tavemtest::viviDel<CTipoMurRec>(piano());
        premi("toolButton_Disegna");
        premi("toolButton_Muri");
        trascina(kInizioMuro, kFineMuro);
        tasto(Qt::Key_Escape);
        premi("toolButton_Aperture");
        trascina(kInizioPorta, kFinePorta);
        tasto(Qt::Key_Escape);
        QVERIFY(premi("toolButton_Freccia"));
        QList<CTipoMurRec*> muri = tavemtest::viviDel<CTipoMurRec>(piano());
        for (CTipoMurRec* m : muriPrima)
            muri.removeAll(m);
        QCOMPARE(muri.size(), 1);
        CTipoMurRec* muro = muri.first();
        QCOMPARE(muro->getListOpening().size(), 1);
        CTipoAperturaRec* porta = muro->getListOpening().first();

        clicca(kVuoto);
        clicca(porta->getAxeScene().center());
        QVERIFY(porta->isSelected());
        prompter().fileDaAprire = QStringList{scriviPortaAsimmetrica()};
        QVERIFY(premi("toolButton_applicaInfisso"));
        const CTipoRetRec* cerniera = cernieraDi(porta);
        QVERIFY(cerniera);
        const QPointF prima = centroDi(cerniera);

        const QLineF asse = muro->getAxeScene();
        // Walls are the kind the selection arrow picks.
        QVERIFY(premi("toolButton_Muri"));
        QVERIFY(premi("toolButton_Freccia"));
        clicca(kVuoto);
        clicca(asse.pointAt(0.9));
        QVERIFY(muro->isSelected());
        alProssimoDialogo(DialogInverti::staticMetaObject, [](QDialog* d) { scegliInversione(d, false, true); });
        QVERIFY(scegliDalMenu("menuElabora", "actionInverti"));

        muri = tavemtest::viviDel<CTipoMurRec>(piano());
        for (CTipoMurRec* m : muriPrima)
            muri.removeAll(m);
        QCOMPARE(muri.size(), 1);
        muro = muri.first();
        const QPointF fineSpecchiata(-asse.p1().x(), asse.p1().y());
        QVERIFY2(QLineF(muro->getP2Scene(), fineSpecchiata).length() < kTolleranza,
                 qPrintable(testo(muro->getP2Scene())));
        QCOMPARE(muro->getListOpening().size(), 1);
        cerniera = cernieraDi(muro->getListOpening().first());
        QVERIFY(cerniera);
        const QPointF atteso(-prima.x(), prima.y());
        const QPointF trovato = centroDi(cerniera);
        QVERIFY2(QLineF(trovato, atteso).length() < kTolleranza,
                 qPrintable(QStringLiteral("hinge at %1, its mirror image at %2, before %3")
                                .arg(testo(trovato), testo(atteso), testo(prima))));
        clicca(kVuoto);
    }

    // A wall with a window near its end 2, shortened to 250 cm through the panel's length
    // field (end 2 moving) or by dragging its end 2 grip inwards past the window: the window
    // does not stay hanging past the new end; one undo gives back the wall and the window.
    void aShortenedWallKeepsNoOpeningPastItsEnd_data()
    {
        QTest::addColumn<bool>("colCampo");
        QTest::addColumn<qreal>("y");
        QTest::newRow("length field") << true << qreal(-200);
        QTest::newRow("end grip") << false << qreal(-400);
    }

    void aShortenedWallKeepsNoOpeningPastItsEnd()
    {
        QFETCH(bool, colCampo);
        QFETCH(qreal, y);
        const QPointF inizio(100, y), fine(500, y);
        const QList<CTipoMurRec*> muriPrima = tavemtest::viviDel<CTipoMurRec>(piano());
        premi("toolButton_Disegna");
        premi("toolButton_Muri");
        trascina(inizio, fine);
        tasto(Qt::Key_Escape);
        premi("toolButton_Aperture");
        trascina(QPointF(380, y), QPointF(460, y));
        tasto(Qt::Key_Escape);
        QVERIFY(premi("toolButton_Freccia"));
        const auto nuovi = [&] {
            QList<CTipoMurRec*> muri = tavemtest::viviDel<CTipoMurRec>(piano());
            for (CTipoMurRec* m : muriPrima)
                muri.removeAll(m);
            return muri;
        };
        QCOMPARE(nuovi().size(), 1);
        QCOMPARE(nuovi().first()->getListOpening().size(), 1);

        // Walls are the kind the selection arrow picks.
        QVERIFY(premi("toolButton_Muri"));
        QVERIFY(premi("toolButton_Freccia"));
        clicca(kVuoto);
        CTipoMurRec* muro = nuovi().first();
        clicca(muro->getAxeScene().pointAt(0.25));
        QVERIFY(muro->isSelected());
        if (colCampo) {
            QVERIFY(tavemtest::scegliVoce(*this, "comboBox_estremodamodificare", 1));
            QVERIFY(digita("lineEdit_lunghezzamuro", QStringLiteral("250")));
        } else {
            trascinaTenendo(muro->getP2Scene(), muro->getP2Scene() - QPointF(150, 0));
        }

        QCOMPARE(nuovi().size(), 1);
        CTipoMurRec* corto = nuovi().first();
        QVERIFY2(std::abs(corto->getAxeScene().length() - 250) < kTolleranza,
                 qPrintable(QString::number(corto->getAxeScene().length())));
        for (const CTipoAperturaRec* a : corto->getListOpening())
            QVERIFY2(a->dist_abs_extr_1() + a->larghezza() <= corto->getAxeScene().length() + kTolleranza,
                     qPrintable(QStringLiteral("an opening reaches %1 on a wall %2 long")
                                    .arg(a->dist_abs_extr_1() + a->larghezza())
                                    .arg(corto->getAxeScene().length())));

        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        QCOMPARE(nuovi().size(), 1);
        QVERIFY2(std::abs(nuovi().first()->getAxeScene().length() - 400) < kTolleranza,
                 qPrintable(QString::number(nuovi().first()->getAxeScene().length())));
        QCOMPARE(nuovi().first()->getListOpening().size(), 1);
        clicca(kVuoto);
    }

    // A material chosen in the panel, then the materials editor opened from Opzioni and
    // closed with its default button: the panel's combo still shows the chosen material,
    // and a wall material combo the row it showed, not "Nessuno".
    void aStyleComboShowsItsChoiceAfterTheEditor()
    {
        auto* materiali = finestra().findChild<QComboBox*>(QStringLiteral("materiali"));
        auto* esterno = finestra().findChild<QComboBox*>(QStringLiteral("comboBox_materialeMuroEsterno"));
        QVERIFY(materiali && esterno);
        QVERIFY(materiali->count() > 1 && esterno->count() > 1);
        QVERIFY(tavemtest::scegliVoce(*this, "materiali", 1));
        esterno->setCurrentIndex(1);
        alProssimoDialogo(DialogParametriMateriali::staticMetaObject,
                          [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); });
        QVERIFY(scegliDalMenu("menuOpzioni", "actionMateriali"));
        QCOMPARE(materiali->currentIndex(), 1);
        QCOMPARE(esterno->currentIndex(), 1);
    }

    // A polygon moved off its first place, one of its vertices picked and a segment added
    // to the selection, then the segment dragged: the vertex moves with it, by as much.
    void aPickedVertexFollowsTheDraggedElement()
    {
        const QPolygonF vertici({{150, 550}, {350, 550}, {350, 650}, {150, 650}});
        premi("toolButton_Disegna");
        premi("toolButton_Poligoni");
        premi("toolButton_poligono");
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_Poligono", 0));
        for (int i = 0; i + 1 < vertici.size(); ++i) {
            muovi(vertici.at(i));
            clicca(vertici.at(i));
        }
        muovi(vertici.last());
        doppioClic(vertici.last());
        tasto(Qt::Key_Escape);
        premi("toolButton_Disegna");
        premi("toolButton_Linea");
        trascina(QPointF(150, 300), QPointF(350, 300));
        tasto(Qt::Key_Escape);
        QVERIFY(premi("toolButton_Freccia"));
        const QList<CTipoSolSpezRec*> poligoni = tavemtest::viviDel<CTipoSolSpezRec>(piano());
        QCOMPARE(poligoni.size(), 1);
        CTipoSolSpezRec* poligono = poligoni.first();
        const QList<CTipoSegRec*> segmenti = tavemtest::viviDel<CTipoSegRec>(piano());
        QCOMPARE(segmenti.size(), 1);
        CTipoSegRec* segmento = segmenti.first();

        clicca(kVuoto);
        trascina(QPointF(130, 530), QPointF(370, 670));
        QVERIFY(poligono->isSelected());
        trascinaTenendo(QPointF(250, 550), QPointF(200, 500));
        const QPolygonF spostato = poligono->getScenePolygon();
        QVERIFY2(QLineF(spostato.at(0), vertici.at(0)).length() > 10, qPrintable(testo(spostato.at(0))));

        clicca(spostato.at(0));
        clicca(QPointF(250, 300), Qt::ControlModifier);
        QVERIFY(segmento->isSelected());
        const QPointF primaSegmento = segmento->getP1Scene();
        trascinaTenendo(QPointF(250, 300), QPointF(250, 250));
        const QPointF passo = segmento->getP1Scene() - primaSegmento;
        QVERIFY2(passo.manhattanLength() > 10, qPrintable(testo(passo)));
        const QPolygonF dopo = poligono->getScenePolygon();
        QCOMPARE(dopo.size(), spostato.size());
        QVERIFY2(QLineF(dopo.at(0), spostato.at(0) + passo).length() < kTolleranza,
                 qPrintable(QStringLiteral("vertex at %1, expected %2")
                                .arg(testo(dopo.at(0)), testo(spostato.at(0) + passo))));
        for (int i = 1; i < dopo.size(); ++i)
            QVERIFY2(QLineF(dopo.at(i), spostato.at(i)).length() < kTolleranza, qPrintable(testo(dopo.at(i))));
    }
};

TAVEM_TEST(TestPercorsoRisultati)
} // namespace
} // namespace tst_percorsorisultati

#include "tst_percorsorisultati.moc"
