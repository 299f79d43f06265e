// A user's path with the elements that turn and mirror through a passing group: a line
// and a text drawn with their tools and a circular sector standing on the floor, as a
// document brings one. Elabora > Inverti and Rototrasla, on the selection, on the active
// floor and on the whole drawing, move the text and the sector with the line; the
// parametric stretch across a sector gives the polyline of its outline, and a double
// click on a sector opens its page of the properties panel.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "Dialog/dialoginverti.h"
#include "Dialog/dialogrototrasla.h"
#include "Dialog/dialogstiramentoparametrico.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/myarcgraphicitem.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTransform>

#include <algorithm>

namespace tst_percorsosettori {
namespace {

// Scene points inside the plan's viewport at the window's size, away from the axes.
const QLineF kLinea(QPointF(-300, 100), QPointF(-50, 100));
const QPointF kPuntoTesto(-250, 200);
const QPointF kCentroSettore(-150, 330);
constexpr qreal kRaggioSettore = 70;
const QRectF kFinestraSelezione(QPointF(-400, 50), QPointF(100, 450));
const QPointF kVuoto(600, 600);

QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
}

bool vicini(QPointF a, QPointF b, qreal tolleranza = 1e-3)
{
    return QLineF(a, b).length() < tolleranza;
}

// What the user sees of each element, in scene points: the line's ends, the middle of
// the text's box, the sector's centre and its two ends.
struct Posti
{
    QList<QPointF> linea, scritta, settore;
};

// The elements of the active floor of kind T that are alive (a transform may replace an
// element by its transformed copy).
template <class T>
QList<T*> vivi(MainWindow& w)
{
    return tavemtest::viviDel<T>(w.currentLayer());
}

enum class Comando { inverti, rototrasla };
enum class Curva { settore, arco };
enum class Su { selezione, piano, disegno };

class TestPercorsoSettori : public tavemtest::ProvaUtente
{
    Q_OBJECT

    // A sector as a document brings one onto the active floor: 30 to 120 degrees.
    MyArcGraphicItem* settoreSulPiano()
    {
        CTipoLucRec* piano = finestra().currentLayer();
        auto* settore = new MyArcGraphicItem(piano);
        settore->setMyDocument(&finestra());
        settore->setCenter(piano->mapFromScene(kCentroSettore));
        settore->setRaggio(kRaggioSettore);
        settore->setAngoli(30, 120);
        settore->setSelectableMovable();
        settore->addHandles();
        settore->addLabels();
        return settore;
    }

    // An arc as a document brings one, on the sector's circle and angles.
    CTipoArcoRec* arcoSulPiano()
    {
        CTipoLucRec* piano = finestra().currentLayer();
        auto* arco = new CTipoArcoRec(piano, &finestra());
        arco->setCenter(piano->mapFromScene(kCentroSettore));
        arco->setRadius(kRaggioSettore);
        arco->setAngoloIniziale(30);
        arco->setAngoloFinale(120);
        arco->setTipoArco(::arco);
        arco->ricostruisciPercorso();
        arco->setSelectableMovable();
        arco->addHandles();
        arco->addLabels();
        return arco;
    }

    // A line and a text drawn with their tools, the sector beside them, nothing selected.
    bool disegna()
    {
        if (!riavvia())
            return false;
        premi("toolButton_Disegna");
        premi("toolButton_Linea");
        trascina(kLinea.p1(), kLinea.p2());
        tasto(Qt::Key_Escape);
        premi("toolButton_Testo");
        premi("toolButton_testo");
        clicca(kPuntoTesto);
        QTest::keyClicks(vista(), QStringLiteral("Portico"));
        premi("toolButton_Freccia");
        clicca(kVuoto);
        settoreSulPiano();
        return vivi<CTipoSegRec>(finestra()).size() == 1 && vivi<CTipoTxtRec>(finestra()).size() == 1;
    }

    Posti posti()
    {
        Posti p;
        for (CTipoSegRec* s : vivi<CTipoSegRec>(finestra()))
            p.linea << s->getLineaScene().p1() << s->getLineaScene().p2();
        for (CTipoTxtRec* t : vivi<CTipoTxtRec>(finestra()))
            p.scritta << t->sceneBoundingRect().center();
        for (MyArcGraphicItem* s : vivi<MyArcGraphicItem>(finestra()))
            p.settore << s->mapToScene(s->center()) << s->mapToScene(s->puntoIniziale())
                      << s->mapToScene(s->puntoFinale());
        return p;
    }

    // Every point of `dopo` is the image through `t` of a point of `prima`, one for one
    // (a mirror swaps a sector's two ends).
    static bool trasportati(const QList<QPointF>& prima, const QList<QPointF>& dopo, const QTransform& t,
                            qreal tolleranza, QString& errore)
    {
        if (prima.size() != dopo.size()) {
            errore = QStringLiteral("%1 points became %2").arg(prima.size()).arg(dopo.size());
            return false;
        }
        QList<QPointF> restano = dopo;
        for (const QPointF& p : prima) {
            const QPointF atteso = t.map(p);
            const auto trovato = std::find_if(restano.begin(), restano.end(),
                                              [&](QPointF q) { return vicini(q, atteso, tolleranza); });
            if (trovato == restano.end()) {
                QString visti;
                for (QPointF q : dopo)
                    visti += QLatin1Char(' ') + testo(q);
                errore = QStringLiteral("nothing at %1 (image of %2); found:%3").arg(testo(atteso), testo(p), visti);
                return false;
            }
            restano.erase(trovato);
        }
        return true;
    }

    // Answers the mirror dialog: the X axis alone, about the origin, its own button.
    void rispondiInverti()
    {
        alProssimoDialogo(DialogInverti::staticMetaObject, [](QDialog* d) {
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_inverti_X"))->setChecked(true);
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_inverti_Y"))->setChecked(false);
            d->findChild<QRadioButton*>(QStringLiteral("radioButton_origine"))->setChecked(true);
            QTest::keyClick(d, Qt::Key_Return);
        });
    }

    // Answers the roto-translation dialog: a quarter turn about the origin, then a shift.
    void rispondiRototrasla()
    {
        alProssimoDialogo(DialogRototrasla::staticMetaObject, [](QDialog* d) {
            const auto campo = [d](const char* nome, const QString& valore) {
                d->findChild<QLineEdit*>(QLatin1String(nome))->setText(valore);
            };
            campo("lineEdit_centro_rotazioneX", QStringLiteral("0"));
            campo("lineEdit_centro_rotazioneY", QStringLiteral("0"));
            campo("lineEdit_traslazone_x", QStringLiteral("200"));
            campo("lineEdit_traslazone_y", QStringLiteral("50"));
            campo("lineEdit_angolo_rot", QStringLiteral("90"));
            QTest::keyClick(d, Qt::Key_Return);
        });
    }

private Q_SLOTS:
    // Whatever the command does to the line it does to the text and to the sector, and
    // one undo gives all three back.
    void transformsCarryTextsAndSectors_data()
    {
        QTest::addColumn<Comando>("comando");
        QTest::addColumn<Su>("su");
        // The X-axis mirror about the origin changes the sign of y.
        const QTransform specchio = QTransform::fromScale(1, -1);
        // The typed angle turns counter-clockwise on screen (y pointing down in the
        // scene), then the whole moves by the typed shift.
        QTransform giro;
        giro.translate(200, 50);
        giro.rotate(-90);
        QTest::addColumn<QTransform>("atteso");
        QTest::newRow("mirror the selection") << Comando::inverti << Su::selezione << specchio;
        QTest::newRow("mirror the active floor") << Comando::inverti << Su::piano << specchio;
        QTest::newRow("mirror the whole drawing") << Comando::inverti << Su::disegno << specchio;
        QTest::newRow("roto-translate the selection") << Comando::rototrasla << Su::selezione << giro;
        QTest::newRow("roto-translate the active floor") << Comando::rototrasla << Su::piano << giro;
        QTest::newRow("roto-translate the whole drawing") << Comando::rototrasla << Su::disegno << giro;
    }
    void transformsCarryTextsAndSectors()
    {
        QFETCH(Comando, comando);
        QFETCH(Su, su);
        QFETCH(QTransform, atteso);
        QVERIFY(disegna());
        if (su == Su::selezione) {
            premi("toolButton_Freccia");
            trascina(kFinestraSelezione.topLeft(), kFinestraSelezione.bottomRight());
            QCOMPARE(finestra().getScene()->listSelectedItem(true, false).size(), 3);
        }
        const Posti prima = posti();
        QCOMPARE(prima.settore.size(), 3);

        if (comando == Comando::inverti)
            rispondiInverti();
        else
            rispondiRototrasla();
        const char* azione = comando == Comando::inverti ? (su == Su::disegno ? "actionInverti_disegno" : "actionInverti")
                                                         : (su == Su::disegno ? "actionRototrasla_disegno" : "actionRototrasla");
        QVERIFY(su == Su::disegno ? scegliDalMenu("menuElabora", azione, {"menuIntero_Disegno"})
                                  : scegliDalMenu("menuElabora", azione));
        smaltisci();

        const Posti dopo = posti();
        QString errore;
        QVERIFY2(trasportati(prima.linea, dopo.linea, atteso, 1e-3, errore), qPrintable(QStringLiteral("line: ") + errore));
        // A text's box is measured on its glyphs: a pixel's leeway.
        QVERIFY2(trasportati(prima.scritta, dopo.scritta, atteso, 1, errore), qPrintable(QStringLiteral("text: ") + errore));
        QVERIFY2(trasportati(prima.settore, dopo.settore, atteso, 1e-3, errore),
                 qPrintable(QStringLiteral("sector: ") + errore));

        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        smaltisci();
        const Posti annullati = posti();
        const QTransform fermo;
        QVERIFY2(trasportati(prima.linea, annullati.linea, fermo, 1e-3, errore), qPrintable(QStringLiteral("undone line: ") + errore));
        QVERIFY2(trasportati(prima.scritta, annullati.scritta, fermo, 1, errore), qPrintable(QStringLiteral("undone text: ") + errore));
        QVERIFY2(trasportati(prima.settore, annullati.settore, fermo, 1e-3, errore),
                 qPrintable(QStringLiteral("undone sector: ") + errore));
    }

    // Stira Piano Attivo along an axis across a curve: its outline of 40 pieces stands in
    // its place, stretched by 30 to the left and 10 to the right of the axis; one undo
    // gives the curve back.
    void stretchAcrossACurveGivesItsOutline_data()
    {
        QTest::addColumn<Curva>("curva");
        QTest::newRow("sector") << Curva::settore;
        QTest::newRow("arc") << Curva::arco;
    }
    void stretchAcrossACurveGivesItsOutline()
    {
        QFETCH(Curva, curva);
        QVERIFY(riavvia());
        QGraphicsItem* item = curva == Curva::settore ? static_cast<QGraphicsItem*>(settoreSulPiano()) : arcoSulPiano();
        const QPolygonF contorno = item->mapToScene(utility::curveToPolygon(item, kNLatiPol));
        const qreal asse = kCentroSettore.x() + 20;
        QPolygonF atteso;
        for (QPointF p : contorno)
            atteso << p + QPointF(p.x() < asse ? -30 : 10, 0);

        premi("toolButton_Freccia");
        clicca(kVuoto);
        QVERIFY(scegliDalMenu("menuElabora", "actionStira_Piano_Attivo"));
        alProssimoDialogo(DialogStiramentoParametrico::staticMetaObject, [](QDialog* d) {
            const auto campo = [d](const char* nome, const QString& valore) {
                d->findChild<QLineEdit*>(QLatin1String(nome))->setText(valore);
            };
            campo("lineEdit_stiramento_sinistra", QStringLiteral("30"));
            campo("lineEdit_stiramento_destra", QStringLiteral("10"));
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        trascinaTenendo(QPointF(asse, kCentroSettore.y() - 150), QPointF(asse, kCentroSettore.y() + 100));
        smaltisci();

        QVERIFY(vivi<MyArcGraphicItem>(finestra()).isEmpty());
        QVERIFY(vivi<CTipoArcoRec>(finestra()).isEmpty());
        const QList<CTipoSolSpezRec*> spezzate = vivi<CTipoSolSpezRec>(finestra());
        QCOMPARE(spezzate.size(), 1);
        const QPolygonF stirato = spezzate.first()->getScenePolygon();
        QCOMPARE(stirato.size(), atteso.size());
        for (qsizetype i = 0; i < atteso.size(); ++i)
            QVERIFY2(vicini(stirato.at(i), atteso.at(i)),
                     qPrintable(QStringLiteral("vertex %1 at %2, not %3").arg(i).arg(testo(stirato.at(i)), testo(atteso.at(i)))));

        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        smaltisci();
        QVERIFY(vivi<CTipoSolSpezRec>(finestra()).isEmpty());
        QCOMPARE(vivi<MyArcGraphicItem>(finestra()).size() + vivi<CTipoArcoRec>(finestra()).size(), 1);
    }

    // A double click on a sector shows the arcs' page of the properties panel.
    void doubleClickOnASectorOpensItsPage()
    {
        QVERIFY(riavvia());
        settoreSulPiano();
        premi("toolButton_Freccia");
        clicca(kVuoto);
        auto* pagine = finestra().findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QVERIFY(pagine);
        QVERIFY(pagine->currentIndex() != kArcoPanel);
        // On the sector's arc, in its middle direction (75 degrees, y pointing up).
        doppioClic(kCentroSettore + QPointF(0.2588 * kRaggioSettore, -0.9659 * kRaggioSettore));
        QCOMPARE(pagine->currentIndex(), kArcoPanel);
        QCOMPARE(finestra().currentPanel, kArcoPanel);
    }
};

TAVEM_TEST(TestPercorsoSettori)
} // namespace
} // namespace tst_percorsosettori

#include "tst_percorsosettori.moc"
