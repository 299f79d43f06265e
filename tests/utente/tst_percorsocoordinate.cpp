// Drawing and editing by typed points: the inspector's three pages (absolute, relative,
// polar) typed into as a user does, confirmed with their "Conferma" button or Return.
// Each tool takes the typed point as it takes a click; with elements or a grip selected
// the entry moves them, one undo entry each time; a value that is not a number is
// refused in words and nothing changes.
#include "app/formmainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QCheckBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPolygonF>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

namespace tst_percorsocoordinate {
namespace {

// Longer than a button's animated click, which Return in a field starts.
constexpr int kAttesaMano = 250;
constexpr qreal kTolleranza = 1e-6;
// The wall tool's tracing reference: the typed line is the wall's axis.
constexpr int kTracciamentoAsse = 1;
const QString kErroreNumero = QStringLiteral("errore espressione algebrica\nNon è un numero o è infinito");

enum Scheda { kAssolute, kRelative, kPolari };

bool vicini(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < kTolleranza;
}

bool vicini(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!vicini(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

QString testo(const QPolygonF& punti)
{
    QStringList parti;
    for (const QPointF& p : punti)
        parti << QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 4).arg(p.y(), 0, 'f', 4);
    return parti.join(QLatin1Char(' '));
}

// What shows where an element went, in scene centimetres (y down): the ends of a segment
// or a wall's axis, a polyline's vertices, a circle's or an arc's centre with its radius
// (and an arc's start and end angle), a rectangle's corners, a light's or point's place.
// A dimension's vertices are measured from its first one: the placing click moves it
// across its own line.
QPolygonF formaDi(QGraphicsItem* item)
{
    if (auto* s = dynamic_cast<CTipoSegRec*>(item))
        return {s->mapToScene(s->line().p1()), s->mapToScene(s->line().p2())};
    if (auto* m = dynamic_cast<CTipoMurRec*>(item))
        return {m->getAxeScene().p1(), m->getAxeScene().p2()};
    if (auto* q = dynamic_cast<CTipoQuoteRec*>(item)) {
        const QPolygonF scena = q->mapToScene(q->polygon());
        return scena.translated(-scena.first());
    }
    if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
        return p->mapToScene(p->polygon());
    if (auto* c = dynamic_cast<CTipoEllisseRec*>(item))
        return {c->mapToScene(c->center()), QPointF(c->radius(), 0)};
    if (auto* a = dynamic_cast<CTipoArcoRec*>(item))
        return {a->mapToScene(a->getCenter()), QPointF(a->radius(), 0), QPointF(a->angoloIniziale(), a->angoloFinale())};
    if (auto* r = dynamic_cast<CTipoRetRec*>(item))
        return {r->mapToScene(r->rect().topLeft()), r->mapToScene(r->rect().bottomRight())};
    if (dynamic_cast<CTipoLuceRec*>(item) || dynamic_cast<MyPuntoGraphicItem*>(item))
        return {item->scenePos()};
    return {};
}

class TestPercorsoCoordinate : public tavemtest::ProvaUtente
{
    Q_OBJECT

protected:
    void chiudiFunzione() override
    {
        premi("toolButton_Freccia");
        finestra().getScene()->clearSelection();
        // Each path starts from the drawing as the previous one found it.
        while (pila()->index() > m_inizio)
            pila()->undo();
        prompter().messaggi.clear();
    }

private:
    int m_inizio = 0;

    QUndoStack* pila() const { return finestra().undoStack; }
    Scene* scena() const { return finestra().getScene(); }

    // The live elements of the active floor and of the overlay, which holds directional
    // lights and some points.
    QList<QGraphicsItem*> elementi() const
    {
        QList<QGraphicsItem*> vivi;
        for (QGraphicsItem* piano : {static_cast<QGraphicsItem*>(finestra().currentLayer()),
                                     static_cast<QGraphicsItem*>(finestra().overlayLayer)}) {
            if (!piano)
                continue;
            for (QGraphicsItem* item : piano->childItems()) {
                auto* e = dynamic_cast<CTipiElementi*>(item);
                if (e && !e->deleted() && item->isVisible() && !formaDi(item).isEmpty())
                    vivi << item;
            }
        }
        return vivi;
    }
    QList<QGraphicsItem*> nuoviDa(const QList<QGraphicsItem*>& prima) const
    {
        return tavemtest::nuoviTra(elementi(), prima);
    }
    template <typename T>
    QList<QPolygonF> formeDi() const
    {
        QList<QPolygonF> forme;
        for (T* e : tavemtest::viviDel<T>(finestra().currentLayer()))
            forme << formaDi(e);
        std::sort(forme.begin(), forme.end(), [](const QPolygonF& a, const QPolygonF& b) {
            return std::make_pair(a.first().y(), a.first().x()) < std::make_pair(b.first().y(), b.first().x());
        });
        return forme;
    }

    void scegliScheda(Scheda scheda)
    {
        QTabBar* barra = finestra().ui->tabWidgetCoordinate->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(scheda).center());
        smaltisci();
    }
    // The field's text replaced by typing, with no Return.
    void scrivi(const char* nome, const QString& valore)
    {
        auto* campo = finestra().findChild<QLineEdit*>(QLatin1String(nome));
        QVERIFY2(campo, nome);
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, valore);
    }
    void conferma(const char* nome)
    {
        auto* pulsante = finestra().findChild<QPushButton*>(QLatin1String(nome));
        QVERIFY2(pulsante && pulsante->isVisible(), nome);
        QTest::mouseClick(pulsante, Qt::LeftButton);
        smaltisci();
    }
    void spunta(const char* nome, bool spuntata)
    {
        auto* casella = finestra().findChild<QCheckBox*>(QLatin1String(nome));
        QVERIFY2(casella, nome);
        if (casella->isChecked() != spuntata)
            QTest::mouseClick(casella, Qt::LeftButton, Qt::NoModifier, QPoint(4, casella->height() / 2));
        QCOMPARE(casella->isChecked(), spuntata);
    }

    // One entry as the user types it: "A x y z" (confirmed with the button), "R dx dy dz"
    // (Return in the last field), "P length angle" (the button); "invio" is Return on the
    // plan, "clic x y" a click there (plan coordinates, y up).
    void esegui(const QString& passo)
    {
        const QStringList p = passo.split(QLatin1Char(' '));
        const QString tipo = p.first();
        if (tipo == QLatin1String("A")) {
            scegliScheda(kAssolute);
            scrivi("xassolute", p.value(1));
            scrivi("yassolute", p.value(2));
            scrivi("zassolute", p.value(3, QStringLiteral("0")));
            conferma("pushButtonAssolute");
        } else if (tipo == QLatin1String("R")) {
            scegliScheda(kRelative);
            scrivi("dx", p.value(1));
            scrivi("dy", p.value(2));
            QVERIFY(digita("dz", p.value(3, QStringLiteral("0"))));
            smaltisci(kAttesaMano);
        } else if (tipo == QLatin1String("P")) {
            scegliScheda(kPolari);
            scrivi("lunghezza", p.value(1));
            scrivi("angolo", p.value(2));
            conferma("pushButtonPolari");
        } else if (tipo == QLatin1String("invio")) {
            tasto(Qt::Key_Return);
        } else if (tipo == QLatin1String("clic")) {
            clicca(QPointF(p.value(1).toDouble(), -p.value(2).toDouble()));
        } else {
            QFAIL(qPrintable(passo));
        }
    }
    // The current point put at `piano` (plan coordinates) as the user does: an absolute
    // entry with the selection tool and nothing selected.
    void partiDa(QPointF piano)
    {
        QVERIFY(premi("toolButton_Freccia"));
        scena()->clearSelection();
        esegui(QStringLiteral("A %1 %2").arg(piano.x()).arg(piano.y()));
        QVERIFY(vicini(scena()->origPoint(), QPointF(piano.x(), -piano.y())));
    }
    void scegliStrumento(const QByteArray& strumento, const QByteArray& opzione)
    {
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi(strumento.constData()));
        // The circle and arc buttons click their three-point option again, animated.
        smaltisci(kAttesaMano);
        if (!opzione.isEmpty())
            QVERIFY(premi(opzione.constData()));
    }
    // Two segments drawn by typed points, for the paths that move them.
    void dueSegmenti()
    {
        partiDa(QPointF(0, 1200));
        scegliStrumento("toolButton_Linea", "toolButton_Segmento_libero");
        esegui(QStringLiteral("R 100 0"));
        QVERIFY(premi("toolButton_Freccia"));
        partiDa(QPointF(200, 1300));
        scegliStrumento("toolButton_Linea", "toolButton_Segmento_libero");
        esegui(QStringLiteral("R 100 0"));
        QVERIFY(premi("toolButton_Freccia"));
        scena()->clearSelection();
    }

private Q_SLOTS:
    void init()
    {
        m_inizio = pila()->index();
        // What the start said (a settings file missing) is no part of the path.
        prompter().messaggi.clear();
    }

    void disegnaPerCoordinate_data()
    {
        QTest::addColumn<QByteArray>("strumento");
        QTest::addColumn<QByteArray>("opzione");
        // Where the current point is put first (plan coordinates).
        QTest::addColumn<QPointF>("inizio");
        QTest::addColumn<QStringList>("passi");
        // The new element's shape (formaDi), in scene coordinates.
        QTest::addColumn<QPolygonF>("atteso");

        QTest::newRow("segment, relative")
            << QByteArray("toolButton_Linea") << QByteArray("toolButton_Segmento_libero") << QPointF(100, 50)
            << QStringList{"R 200 30"} << QPolygonF{{100, -50}, {300, -80}};
        QTest::newRow("segment, absolute")
            << QByteArray("toolButton_Linea") << QByteArray("toolButton_Segmento_libero") << QPointF(100, 50)
            << QStringList{"A -20.5 70"} << QPolygonF{{100, -50}, {-20.5, -70}};
        QTest::newRow("polyline, absolute then polar")
            << QByteArray("toolButton_Poligoni") << QByteArray("toolButton_poligono") << QPointF(0, 300)
            << QStringList{"A 200 300", "P 100 90", "invio"} << QPolygonF{{0, -300}, {200, -300}, {200, -400}};
        QTest::newRow("dimension, absolute")
            << QByteArray("toolButton_Dimension") << QByteArray("toolButton_quoteestremi") << QPointF(0, 600)
            << QStringList{"A 300 600", "invio", "clic 150 680"} << QPolygonF{{0, 0}, {300, 0}};
        QTest::newRow("circle by centre and radius, polar")
            << QByteArray("toolButton_Cerchi") << QByteArray("toolButton_cerchiraggio") << QPointF(600, 0)
            << QStringList{"P 50 30"} << QPolygonF{{600, 0}, {50, 0}};
        QTest::newRow("arc, relative twice")
            << QByteArray("toolButton_Archi") << QByteArray("toolButton_archiraggio") << QPointF(800, 0)
            << QStringList{"R 100 0", "R -100 100"} << QPolygonF{{800, 0}, {100, 0}, {0, 90}};
        QTest::newRow("rectangle by its diagonal, relative")
            << QByteArray("toolButton_Rettangolo") << QByteArray("toolButton_rettangolodiagonale_2")
            << QPointF(0, 900) << QStringList{"R 200 100"} << QPolygonF{{0, -1000}, {200, -900}};
        QTest::newRow("light, absolute")
            << QByteArray("toolButton_Luci") << QByteArray() << QPointF(0, 0) << QStringList{"A 400 700 250"}
            << QPolygonF{{400, -700}};
        QTest::newRow("point, polar")
            << QByteArray("toolButton_Marker") << QByteArray() << QPointF(1000, 1000) << QStringList{"P 100 45"}
            << QPolygonF{{1000 + 50 * M_SQRT2, -1000 - 50 * M_SQRT2}};
    }
    void disegnaPerCoordinate()
    {
        QFETCH(QByteArray, strumento);
        QFETCH(QByteArray, opzione);
        QFETCH(QPointF, inizio);
        QFETCH(QStringList, passi);
        QFETCH(QPolygonF, atteso);

        partiDa(inizio);
        const QList<QGraphicsItem*> prima = elementi();
        const int vociPrima = pila()->index();
        scegliStrumento(strumento, opzione);
        for (const QString& passo : passi) {
            esegui(passo);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(premi("toolButton_Freccia"));

        const QList<QGraphicsItem*> nuovi = nuoviDa(prima);
        QCOMPARE(nuovi.size(), 1);
        const QPolygonF forma = formaDi(nuovi.first());
        QVERIFY2(vicini(forma, atteso), qPrintable(testo(forma) + QStringLiteral(" != ") + testo(atteso)));
        QVERIFY(pila()->index() > vociPrima);
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1Char('|'))));
    }

    // Four walls typed from the origin close on the first one's start exactly.
    void stanzaPerCoordinate()
    {
        partiDa(QPointF(0, 0));
        scegliStrumento("toolButton_Muri", QByteArray());
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_tipoTracciamentoMuro", kTracciamentoAsse));
        for (const char* passo : {"R 500 0", "R 0 300", "R -500 0", "P 300 270"})
            esegui(QString::fromLatin1(passo));
        QVERIFY(premi("toolButton_Freccia"));

        QList<QLineF> assi;
        for (CTipoMurRec* muro : tavemtest::viviDel<CTipoMurRec>(finestra().currentLayer()))
            assi << muro->getAxeScene();
        const QList<QLineF> attesi = {QLineF(0, 0, 500, 0), QLineF(500, 0, 500, -300), QLineF(500, -300, 0, -300),
                                      QLineF(0, -300, 0, 0)};
        QCOMPARE(assi.size(), attesi.size());
        for (const QLineF& atteso : attesi) {
            const bool trovato = std::any_of(assi.cbegin(), assi.cend(), [&](const QLineF& a) {
                return vicini(a.p1(), atteso.p1()) && vicini(a.p2(), atteso.p2());
            });
            QVERIFY2(trovato, qPrintable(testo({atteso.p1(), atteso.p2()})));
        }
    }

    void spostaSelezione_data()
    {
        QTest::addColumn<QStringList>("passi");
        // The boxes of the absolute page: x, y, z.
        QTest::addColumn<QList<bool>>("caselle");
        // How far each segment goes, the upper one first.
        QTest::addColumn<QPolygonF>("spostamenti");

        QTest::newRow("absolute, x only") << QStringList{"A 500 7 40"} << QList<bool>{true, false, false}
                                          << QPolygonF{{300, 0}, {500, 0}};
        QTest::newRow("relative") << QStringList{"R 50 20"} << QList<bool>{true, true, true}
                                  << QPolygonF{{50, -20}, {50, -20}};
        QTest::newRow("polar") << QStringList{"P 100 90"} << QList<bool>{true, true, true}
                               << QPolygonF{{0, -100}, {0, -100}};
    }
    void spostaSelezione()
    {
        QFETCH(QStringList, passi);
        QFETCH(QList<bool>, caselle);
        QFETCH(QPolygonF, spostamenti);

        dueSegmenti();
        const QList<QPolygonF> prima = formeDi<CTipoSegRec>();
        QCOMPARE(prima.size(), 2);
        // Picked with the selection tool's window around both.
        trascina(QPointF(-50, -1350), QPointF(350, -1150));
        QCOMPARE(scena()->listSelectedItem(false, false).size(), 2);

        spunta("checkBox_modificaX", caselle.at(0));
        spunta("checkBox_modificaY", caselle.at(1));
        spunta("checkBox_modificaZ", caselle.at(2));
        const int voci = pila()->index();
        for (const QString& passo : passi)
            esegui(passo);
        for (const char* casella : {"checkBox_modificaX", "checkBox_modificaY", "checkBox_modificaZ"})
            spunta(casella, true);

        QCOMPARE(pila()->index(), voci + 1);
        QCOMPARE(pila()->undoText(), QStringLiteral("Trasla elementi"));
        const QList<QPolygonF> dopo = formeDi<CTipoSegRec>();
        QCOMPARE(dopo.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QPolygonF atteso = prima.at(i).translated(spostamenti.at(i));
            QVERIFY2(vicini(dopo.at(i), atteso), qPrintable(testo(dopo.at(i)) + QStringLiteral(" != ") + testo(atteso)));
        }
        pila()->undo();
        const QList<QPolygonF> annullato = formeDi<CTipoSegRec>();
        QCOMPARE(annullato.size(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY2(vicini(annullato.at(i), prima.at(i)), qPrintable(testo(annullato.at(i))));
    }

    void spostaGrip_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QPointF>("fine");
        QTest::addColumn<qreal>("quota");

        QTest::newRow("absolute") << QStringLiteral("A 130 1250 30") << QPointF(130, -1250) << qreal(30);
        QTest::newRow("relative, raised") << QStringLiteral("R 0 -40 15") << QPointF(100, -1160) << qreal(15);
        QTest::newRow("polar") << QStringLiteral("P 50 90") << QPointF(100, -1250) << qreal(0);
    }
    // The end grip of a segment picked alone: the entry moves that end, the other stays.
    void spostaGrip()
    {
        QFETCH(QString, passo);
        QFETCH(QPointF, fine);
        QFETCH(qreal, quota);

        partiDa(QPointF(0, 1200));
        scegliStrumento("toolButton_Linea", "toolButton_Segmento_libero");
        esegui(QStringLiteral("R 100 0"));
        QVERIFY(premi("toolButton_Freccia"));
        scena()->clearSelection();
        const QList<CTipoSegRec*> segmenti = tavemtest::viviDel<CTipoSegRec>(finestra().currentLayer());
        QCOMPARE(segmenti.size(), 1);
        CTipoSegRec* segmento = segmenti.first();
        const QPolygonF prima = formaDi(segmento);
        const qreal quotaPrima = segmento->z2();

        clicca(QPointF(50, -1200));
        QVERIFY(segmento->isSelected());
        clicca(QPointF(100, -1200));
        const QList<QGraphicsItem*> selezionati = scena()->selectedItems();
        QCOMPARE(selezionati.size(), 1);
        auto* grip = dynamic_cast<RectHandle*>(selezionati.first());
        QVERIFY(grip && grip->parentItem() == segmento && grip->index() == 1);

        const int voci = pila()->index();
        esegui(passo);
        QCOMPARE(pila()->index(), voci + 1);
        QCOMPARE(pila()->undoText(), QStringLiteral("Trasla elementi"));
        QVERIFY2(vicini(formaDi(segmento), QPolygonF{prima.first(), fine}), qPrintable(testo(formaDi(segmento))));
        QCOMPARE(segmento->z2(), quota);
        pila()->undo();
        QVERIFY2(vicini(formaDi(segmento), prima), qPrintable(testo(formaDi(segmento))));
        QCOMPARE(segmento->z2(), quotaPrima);
    }

    // A wall's grip with a window in the wall: the axis follows the typed point, the window
    // keeps its distance from the end that stays; undo puts both back and redo gives the
    // moved wall again, its new length and the window where the move left it.
    void spostaGripMuro_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QPointF>("digitato");
        QTest::newRow("end grip") << 1 << QPointF(300, 1400);
        QTest::newRow("start grip") << 0 << QPointF(-100, 1200);
    }
    void spostaGripMuro()
    {
        QFETCH(int, indice);
        QFETCH(QPointF, digitato);
        partiDa(QPointF(0, 1200));
        scegliStrumento("toolButton_Muri", QByteArray());
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_tipoTracciamentoMuro", kTracciamentoAsse));
        esegui(QStringLiteral("R 300 0"));
        QVERIFY(premi("toolButton_Aperture"));
        trascina(QPointF(100, -1200), QPointF(190, -1200));
        tasto(Qt::Key_Escape);
        // The wall button armed again, so that a click picks walls.
        QVERIFY(premi("toolButton_Muri"));
        QVERIFY(premi("toolButton_Freccia"));
        scena()->clearSelection();
        const QList<CTipoMurRec*> muri = tavemtest::viviDel<CTipoMurRec>(finestra().currentLayer());
        QCOMPARE(muri.size(), 1);
        CTipoMurRec* muro = muri.first();
        QCOMPARE(muro->getListOpening().size(), 1);
        CTipoAperturaRec* apertura = muro->getListOpening().first();
        const QLineF prima = muro->getAxeScene();
        const QPointF aperturaPrima = apertura->scenePos();
        QVERIFY(vicini(prima.p2(), QPointF(300, -1200)));

        clicca(QPointF(250, -1200));
        clicca(indice == 0 ? prima.p1() : prima.p2());
        const QList<QGraphicsItem*> selezionati = scena()->selectedItems();
        QCOMPARE(selezionati.size(), 1);
        QVERIFY(dynamic_cast<RectHandle*>(selezionati.first()));

        const int voci = pila()->index();
        esegui(QStringLiteral("A %1 %2").arg(digitato.x()).arg(digitato.y()));
        QCOMPARE(pila()->index(), voci + 1);
        QCOMPARE(tavemtest::viviDel<CTipoMurRec>(finestra().currentLayer()).size(), 1);
        const QLineF dopo = muro->getAxeScene();
        const QPointF meta(digitato.x(), -digitato.y());
        const QLineF attesa = indice == 0 ? QLineF(meta, prima.p2()) : QLineF(prima.p1(), meta);
        QVERIFY2(vicini(dopo.p1(), attesa.p1()) && vicini(dopo.p2(), attesa.p2()), qPrintable(testo({dopo.p1(), dopo.p2()})));
        const QPointF aperturaDopo = apertura->scenePos();
        const qreal distanzaDopo = apertura->dist_abs_extr_1();
        for (int ciclo = 0; ciclo < 2; ++ciclo) {
            pila()->undo();
            const QLineF annullato = muro->getAxeScene();
            QVERIFY2(vicini(annullato.p1(), prima.p1()) && vicini(annullato.p2(), prima.p2()),
                     qPrintable(testo({annullato.p1(), annullato.p2()})));
            QVERIFY2(vicini(apertura->scenePos(), aperturaPrima), qPrintable(testo({apertura->scenePos()})));
            pila()->redo();
            const QLineF rifatto = muro->getAxeScene();
            QVERIFY2(vicini(rifatto.p1(), dopo.p1()) && vicini(rifatto.p2(), dopo.p2()),
                     qPrintable(testo({rifatto.p1(), rifatto.p2()})));
            QVERIFY2(vicini(apertura->scenePos(), aperturaDopo), qPrintable(testo({apertura->scenePos()})));
            QCOMPARE(apertura->dist_abs_extr_1(), distanzaDopo);
        }
    }

    void numeroRifiutato_data()
    {
        QTest::addColumn<int>("scheda");
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("valore");

        QTest::newRow("absolute x, not a number") << int(kAssolute) << QByteArray("xassolute") << QStringLiteral("abc");
        QTest::newRow("relative dy, infinite") << int(kRelative) << QByteArray("dy") << QStringLiteral("1e999");
        QTest::newRow("polar angle, broken") << int(kPolari) << QByteArray("angolo") << QStringLiteral("2*/3");
    }
    // A typed value that does not read is refused in the formatter's words; nothing is
    // drawn and the current point stays.
    void numeroRifiutato()
    {
        QFETCH(int, scheda);
        QFETCH(QByteArray, campo);
        QFETCH(QString, valore);

        partiDa(QPointF(0, 1500));
        scegliStrumento("toolButton_Linea", "toolButton_Segmento_libero");
        const QList<QGraphicsItem*> prima = elementi();
        const int voci = pila()->index();
        const QPointF corrente = scena()->origPoint();
        const char* const pulsanti[] = {"pushButtonAssolute", "pushButtonRelative", "pushButtonPolari"};
        const char* const campi[][3] = {{"xassolute", "yassolute", "zassolute"}, {"dx", "dy", "dz"},
                                        {"lunghezza", "angolo", nullptr}};
        scegliScheda(Scheda(scheda));
        for (const char* nome : campi[scheda]) {
            if (nome)
                scrivi(nome, QStringLiteral("100"));
        }
        scrivi(campo.constData(), valore);
        conferma(pulsanti[scheda]);

        QCOMPARE(prompter().messaggi, QStringList{kErroreNumero});
        QVERIFY(nuoviDa(prima).isEmpty());
        QCOMPARE(pila()->index(), voci);
        QCOMPARE(scena()->origPoint(), corrente);
    }
};

TAVEM_TEST(TestPercorsoCoordinate)
} // namespace
} // namespace tst_percorsocoordinate

#include "tst_percorsocoordinate.moc"
