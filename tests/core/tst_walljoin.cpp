// Wall joins and merges: a new wall splits the wall whose side it meets, cuts corners with
// the walls ending at the same point, merges with a collinear wall; every touched wall is
// replaced through the undo stack so that one undo of the caller's macro restores all and
// redo redoes it. Also the merge itself, the wall standing for the joining wall in the
// pass of its second end, the end that is not joined, and the section polygons.
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/ctipolucrec.h"
#include "core/ctipostratigrafia.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctiposegrec.h"
#include "elements/muriintorno.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace tst_walljoin {
namespace {

constexpr qreal kMezzo = 15;
constexpr qreal kToll = 1e-6;
constexpr qreal kLarghezzaApertura = 40;
const QString kMacro = QStringLiteral("Inserimento Muro");
const QString kAggiungi = QStringLiteral("Aggiungi elemento");
const QString kCancella = QStringLiteral("Cancella elementi");
const QString kInvertiti = QStringLiteral("Muri fusione invertiti!");
const QString kTroppoDistante = QStringLiteral("Suddivisione eccessivamente distante da estremo!");
const QString kNonValida = QStringLiteral("Intersezione non valida");
const QString kMaxGiunti = QStringLiteral("E' stato raggiunto il numero max di muri coincidenti");

bool vicini(QPointF a, QPointF b, qreal toll = kToll)
{
    return qAbs(a.x() - b.x()) < toll && qAbs(a.y() - b.y()) < toll;
}

bool lineeVicine(const QLineF& a, const QLineF& b)
{
    return vicini(a.p1(), b.p1()) && vicini(a.p2(), b.p2());
}

QString testo(const QLineF& l)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
}

QString testo(QPointF p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

// Two closed outlines are the same ring when one is the other rotated or walked backwards.
bool stessoAnello(QPolygonF a, QPolygonF b)
{
    for (QPolygonF* p : {&a, &b}) {
        if (p->size() > 1 && vicini(p->first(), p->last()))
            p->removeLast();
    }
    if (a.size() != b.size())
        return false;
    const int n = int(a.size());
    for (int verso : {1, -1}) {
        for (int inizio = 0; inizio < n; ++inizio) {
            bool uguali = true;
            for (int i = 0; i < n && uguali; ++i)
                uguali = vicini(a.at(i), b.at(((inizio + verso * i) % n + n) % n));
            if (uguali)
                return true;
        }
    }
    return false;
}

// The corners of a wall end by side, in scene coordinates (end 0 is the axis start).
QPointF angoloFront(const CTipoMurRec* m, int e)
{
    return e == 0 ? m->getFrontSceneExt(1) : m->getFrontSceneExt(0);
}
QPointF angoloBack(const CTipoMurRec* m, int e)
{
    return e == 0 ? m->getBackSceneExt(0) : m->getBackSceneExt(1);
}
QLineF lineaEstremo(const CTipoMurRec* m, int e)
{
    return e == 0 ? m->getRightScene() : m->getLeftScene();
}
bool visEstremo(const CTipoMurRec* m, int e)
{
    return e == 0 ? m->getVis_Right() : m->getVis_Left();
}
int estremoIn(const CTipoMurRec* m, QPointF p)
{
    return QLineF(m->getP1Scene(), p).length() <= QLineF(m->getP2Scene(), p).length() ? 0 : 1;
}

// Gives the end of `m` at `capo` the two corners (the one on the front side first found by
// nearness) and an end line between them with that visibility.
void impostaCapo(CTipoMurRec* m, QPointF capo, QPointF c1, QPointF c2, bool vis)
{
    const int e = estremoIn(m, capo);
    const QPointF frontAttuale = angoloFront(m, e);
    const bool c1Front = QLineF(c1, frontAttuale).length() <= QLineF(c2, frontAttuale).length();
    const QPointF front = c1Front ? c1 : c2;
    const QPointF back = c1Front ? c2 : c1;
    if (e == 0) {
        m->setFrontP2Scene(front);
        m->setBackP1Scene(back);
        m->setRightP1Scene(front);
        m->setRightP2Scene(back);
        m->setVis_Right(vis);
    } else {
        m->setFrontP1Scene(front);
        m->setBackP2Scene(back);
        m->setLeftP1Scene(back);
        m->setLeftP2Scene(front);
        m->setVis_Left(vis);
    }
}

class PrompterRegistra : public Prompter
{
public:
    void alert(const QString& message) override { messaggi.append(message); }
    QStringList messaggi;
};

// Everything of a wall that a join may change or an undo must bring back.
struct Stato
{
    QLineF asse, front, back, left, right;
    bool visRight = true;
    bool visLeft = true;
    bool visibile = true;
    bool cancellato = false;

    explicit Stato(const CTipoMurRec* m = nullptr)
    {
        if (!m)
            return;
        asse = m->getAxeScene();
        front = m->getFrontScene();
        back = m->getBackScene();
        left = m->getLeftScene();
        right = m->getRightScene();
        visRight = m->getVis_Right();
        visLeft = m->getVis_Left();
        visibile = m->isVisible();
        cancellato = m->deleted();
    }
    bool operator==(const Stato& o) const
    {
        return lineeVicine(asse, o.asse) && lineeVicine(front, o.front) && lineeVicine(back, o.back)
               && lineeVicine(left, o.left) && lineeVicine(right, o.right) && visRight == o.visRight
               && visLeft == o.visLeft && visibile == o.visibile && cancellato == o.cancellato;
    }
};

// A window with one floor in its scene; it answers the alerts and keeps them.
class FinestraGiunzioni : public MainWindow
{
public:
    FinestraGiunzioni()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        Prompter::install(&prompter);
    }
    ~FinestraGiunzioni() override { Prompter::install(nullptr); }

    // A wall placed at its axis start, the way the drawing tool places it.
    CTipoMurRec* muro(const QLineF& asse, qreal mezzo = kMezzo)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setPos(asse.p1());
        m->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
        m->setSpessP(mezzo, mezzo);
        m->refreshSelectionPolygon(-1);
        m->setSelectableMovable();
        return m;
    }

    CTipoAperturaRec* apertura(CTipoMurRec* m, qreal distanza)
    {
        auto* a = new CTipoAperturaRec(m, this);
        a->setDist_abs_extr_1(distanza);
        a->setLarghezza(kLarghezzaApertura);
        m->updateOpening();
        return a;
    }

    // The drawing tool's way: the new wall's addition and its join in one macro.
    bool unisci(CTipoMurRec* nuovo)
    {
        undoStack->beginMacro(kMacro);
        undoStack->push(new AddCommand(nuovo, getScene(), piano, false));
        const bool risultato = CTipoMurRec::fondiMuroNelPiano(nuovo);
        undoStack->endMacro();
        return risultato;
    }

    QList<CTipoMurRec*> muri() const
    {
        QList<CTipoMurRec*> tutti;
        const auto figli = piano->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (auto* m = dynamic_cast<CTipoMurRec*>(figlio))
                tutti.append(m);
        }
        return tutti;
    }
    QList<CTipoMurRec*> vivi() const
    {
        QList<CTipoMurRec*> elenco;
        for (CTipoMurRec* m : muri()) {
            if (m->isVisible() && !m->deleted())
                elenco.append(m);
        }
        return elenco;
    }
    // The live wall with this axis (direction included), or null.
    CTipoMurRec* vivo(const QLineF& asse) const
    {
        for (CTipoMurRec* m : vivi()) {
            if (lineeVicine(m->getAxeScene(), asse))
                return m;
        }
        return nullptr;
    }
    QHash<CTipoMurRec*, Stato> istantanea() const
    {
        QHash<CTipoMurRec*, Stato> stati;
        for (CTipoMurRec* m : muri())
            stati.insert(m, Stato(m));
        return stati;
    }
    // The texts of the commands inside the last macro.
    QStringList comandiMacro() const
    {
        QStringList testi;
        if (undoStack->count() == 0)
            return testi;
        const QUndoCommand* macro = undoStack->command(undoStack->count() - 1);
        for (int i = 0; i < macro->childCount(); ++i)
            testi << macro->child(i)->text();
        return testi;
    }

    CTipoLucRec* piano = nullptr;
    PrompterRegistra prompter;
};

// "A DA" -> the texts of an addition, a deletion and an addition.
QStringList testiComandi(const QString& sigle)
{
    QStringList testi;
    for (QChar c : sigle) {
        if (c == QLatin1Char('A'))
            testi << kAggiungi;
        else if (c == QLatin1Char('D'))
            testi << kCancella;
    }
    return testi;
}

bool stessiAssi(const QList<CTipoMurRec*>& muri, const QList<QLineF>& attesi, QString& dettaglio)
{
    QList<QLineF> trovati;
    for (const CTipoMurRec* m : muri)
        trovati << m->getAxeScene();
    QStringList t;
    for (const QLineF& l : trovati)
        t << testo(l);
    dettaglio = t.join(QLatin1Char(' '));
    if (trovati.size() != attesi.size())
        return false;
    for (const QLineF& a : attesi) {
        const auto vicina = [&](const QLineF& l) { return lineeVicine(l, a); };
        const auto it = std::find_if(trovati.begin(), trovati.end(), vicina);
        if (it == trovati.end())
            return false;
        trovati.erase(it);
    }
    return true;
}

class TestWallJoin : public QObject
{
    Q_OBJECT

private slots:
    void giunzioni_data();
    void giunzioni();
    void giuntoAT_data();
    void giuntoAT();
    void centroSulTerzoMuro();
    void spigolo();
    void gradinoTraSpessoriDiversi();
    void aperturaACavalloResta();
    void fusioneAperture_data();
    void fusioneAperture();
    void unisciMuri_data();
    void unisciMuri();
    void senzaAnnulla();
    void muroEsistenteTornaComEra();
    void muroVivoSecondoEstremo_data();
    void muroVivoSecondoEstremo();
    void estremoNonGiuntoResta_data();
    void estremoNonGiuntoResta();
    void limiteGiunti();
    void poligoniSezione();
    void intornoComeTuttiIFigli_data();
    void intornoComeTuttiIFigli();
};

// ---- the join as the drawing tool calls it: walls, alerts, undo records, undo and redo --------

void TestWallJoin::giunzioni_data()
{
    QTest::addColumn<QList<QLineF>>("esistenti");
    QTest::addColumn<QLineF>("nuovo");
    QTest::addColumn<qreal>("mezzoNuovo");
    QTest::addColumn<qreal>("agganciaNuovo1");
    QTest::addColumn<QList<QLineF>>("attesi");
    QTest::addColumn<QStringList>("avvisi");
    QTest::addColumn<bool>("risultato");
    // The macro's commands: A an addition, D a deletion (the first A is the new wall's own).
    QTest::addColumn<QString>("comandi");

    const QLineF ospite(0, 0, 300, 0);
    const QLineF a(0, 0, 200, 0);
    const QList<QLineF> pezzi{QLineF(0, 0, 150, 0), QLineF(150, 0, 300, 0)};
    const QStringList nessuno;
    auto riga = [](const char* nome, const QList<QLineF>& esistenti, const QLineF& nuovo, const QList<QLineF>& attesi,
                   const QStringList& avvisi, bool risultato, const char* comandi, qreal mezzo = kMezzo,
                   qreal aggancio1 = 35) {
        QTest::newRow(nome) << esistenti << nuovo << mezzo << aggancio1 << attesi << avvisi << risultato
                            << QString::fromLatin1(comandi);
    };
    const QLineF t(150, 25, 150, 300);
    riga("T: the host is split", {ospite}, t, pezzi + QList<QLineF>{t}, nessuno, true, "A DAA DADADA");
    const QLineF tAlLimite(150, 34.9, 150, 300);
    riga("T just inside the snap distance", {ospite}, tAlLimite, pezzi + QList<QLineF>{tAlLimite}, nessuno, true,
         "A DAA DADADA");
    const QLineF oltre(150, 40, 150, 300);
    riga("beyond the snap distance: only the new wall is copied", {ospite}, oltre, {ospite, oltre}, nessuno, false,
         "A DA DA");
    const QLineF angolo(300, 0, 300, 300);
    riga("corner", {ospite}, angolo, {ospite, angolo}, nessuno, true, "A DADA DA");
    const QLineF b(200, 0, 400, 0);
    const QLineF traverso(200, 0, 200, 300);
    riga("three walls, two in line", {a, b}, traverso, {a, b, traverso}, nessuno, true, "A DADADA DA");
    const QLineF fuso(0, 0, 500, 0);
    riga("merge end 2 to end 1", {a}, QLineF(200, 0, 500, 0), {fuso}, nessuno, true, "A DDA");
    riga("merge end 1 to end 1", {QLineF(200, 0, 0, 0)}, QLineF(200, 0, 500, 0), {fuso}, {kInvertiti}, true, "A DDA");
    riga("merge end 1 to end 2", {QLineF(200, 0, 500, 0)}, a, {fuso}, nessuno, true, "A DA DDA");
    riga("merge end 2 to end 2", {a}, QLineF(500, 0, 200, 0), {QLineF(500, 0, 0, 0)}, {kInvertiti}, true, "A DA DDA");
    const QLineF sovrapposto(100, 0, 300, 0);
    riga("overlapping walls are not merged", {ospite}, sovrapposto, {ospite, sovrapposto}, nessuno, false,
         "A DA DADA");
    const QLineF staccato(200.001, 0, 500, 0);
    riga("0.001 apart: not merged", {a}, staccato, {a, staccato}, nessuno, true, "A DADA DA");
    const QLineF obliquo(150, 20, 450, 30);
    riga("split point too far", {ospite}, obliquo, {ospite, obliquo}, {kTroppoDistante}, false, "A DA DA");
    // Its faces meet the host's faces beyond their ends on one side.
    const QLineF spesso(40, 25, 40, 300);
    riga("invalid intersection", {ospite}, spesso, {ospite, spesso}, {kNonValida}, true, "A DA DA", 50);
    riga("alone on the floor", {}, ospite, {ospite}, nessuno, false, "A");
    const QLineF lontano(5000, 5000, 5300, 5000);
    riga("with a wall far away", {lontano}, ospite, {lontano, ospite}, nessuno, false, "A DA DA");
    riga("end-1 snap 0: nothing joined", {ospite}, t, {ospite, t}, nessuno, false, "A", kMezzo, 0);
}

void TestWallJoin::giunzioni()
{
    QFETCH(QList<QLineF>, esistenti);
    QFETCH(QLineF, nuovo);
    QFETCH(qreal, mezzoNuovo);
    QFETCH(qreal, agganciaNuovo1);
    QFETCH(QList<QLineF>, attesi);
    QFETCH(QStringList, avvisi);
    QFETCH(bool, risultato);
    QFETCH(QString, comandi);

    FinestraGiunzioni win;
    for (const QLineF& asse : std::as_const(esistenti))
        win.muro(asse);
    const QHash<CTipoMurRec*, Stato> prima = win.istantanea();
    CTipoMurRec* muro = win.muro(nuovo, mezzoNuovo);
    muro->setDistMaxAggancio(0, agganciaNuovo1);

    QCOMPARE(win.unisci(muro), risultato);
    QCOMPARE(win.prompter.messaggi, avvisi);
    QString trovati;
    QVERIFY2(stessiAssi(win.vivi(), attesi, trovati), qPrintable(trovati));
    QCOMPARE(win.undoStack->count(), 1);
    QCOMPARE(win.undoStack->text(0), kMacro);
    QCOMPARE(win.comandiMacro(), testiComandi(comandi));
    const QHash<CTipoMurRec*, Stato> dopo = win.istantanea();

    // One undo: the walls that were there come back as they were, every other is gone.
    win.undoStack->undo();
    const QList<CTipoMurRec*> tutti = win.muri();
    for (CTipoMurRec* m : tutti) {
        if (prima.contains(m)) {
            QVERIFY2(Stato(m) == prima.value(m), qPrintable(testo(m->getAxeScene())));
        } else {
            QVERIFY(!m->isVisible());
            QVERIFY(m->deleted());
        }
    }
    win.undoStack->redo();
    for (CTipoMurRec* m : tutti)
        QVERIFY2(Stato(m) == dopo.value(m), qPrintable(testo(m->getAxeScene())));
}

// ---- T join: the pieces, the corners and the middle of the joint --------------------------------

void TestWallJoin::giuntoAT_data()
{
    QTest::addColumn<QLineF>("nuovo");
    // Corners (front, back) of the near piece's end 2, the far piece's end 1, the new wall's end 1.
    QTest::addColumn<QPolygonF>("angoli");
    QTest::addColumn<QPointF>("centro");
    QTest::newRow("from the front side") << QLineF(150, 25, 150, 300)
                                         << QPolygonF{{135, 15}, {150, -15}, {165, 15},
                                                      {150, -15}, {135, 15}, {165, 15}}
                                         << QPointF(150, 15);
    QTest::newRow("from the back side")
        << QLineF(150, -25, 150, -300)
        << QPolygonF{{150, 15}, {135, -15}, {150, 15}, {165, -15}, {165, -15}, {135, -15}} << QPointF(150, -15);
}

void TestWallJoin::giuntoAT()
{
    QFETCH(QLineF, nuovo);
    QFETCH(QPolygonF, angoli);
    QFETCH(QPointF, centro);
    FinestraGiunzioni win;
    win.muro(QLineF(0, 0, 300, 0));
    QVERIFY(win.unisci(win.muro(nuovo)));

    const CTipoMurRec* vicino = win.vivo(QLineF(0, 0, 150, 0));
    const CTipoMurRec* lontano = win.vivo(QLineF(150, 0, 300, 0));
    const CTipoMurRec* muro = win.vivo(nuovo);
    QVERIFY(vicino && lontano && muro);
    const struct
    {
        const CTipoMurRec* muro;
        int estremo;
    } giunti[] = {{vicino, 1}, {lontano, 0}, {muro, 0}};
    for (int i = 0; i < 3; ++i) {
        const CTipoMurRec* m = giunti[i].muro;
        const int e = giunti[i].estremo;
        QVERIFY2(vicini(angoloFront(m, e), angoli.at(2 * i)), qPrintable(testo(angoloFront(m, e))));
        QVERIFY2(vicini(angoloBack(m, e), angoli.at(2 * i + 1)), qPrintable(testo(angoloBack(m, e))));
        // Every end line of the joint is hidden and ends in the joint's middle.
        QVERIFY(!visEstremo(m, e));
        QVERIFY2(vicini(lineaEstremo(m, e).p2(), centro), qPrintable(testo(lineaEstremo(m, e))));
    }
    // The pieces' far ends are the host's.
    QVERIFY(vicini(angoloFront(vicino, 0), QPointF(0, 15)) && vicini(angoloBack(lontano, 1), QPointF(300, -15)));
}

void TestWallJoin::centroSulTerzoMuro()
{
    FinestraGiunzioni win;
    win.muro(QLineF(0, 0, 200, 0));
    win.muro(QLineF(200, 0, 400, 0));
    QVERIFY(win.unisci(win.muro(QLineF(200, 0, 200, 300))));
    const CTipoMurRec* traverso = win.vivo(QLineF(200, 0, 200, 300));
    QVERIFY(traverso);
    // The middle is the middle of the end line of the wall across the two in line.
    const QLineF fine = lineaEstremo(traverso, 0);
    const QPointF medio = (angoloFront(traverso, 0) + angoloBack(traverso, 0)) / 2;
    QVERIFY2(vicini(medio, QPointF(200, 15)), qPrintable(testo(medio)));
    QVERIFY(vicini(fine.p2(), medio));
    for (const QLineF& asse : {QLineF(0, 0, 200, 0), QLineF(200, 0, 400, 0)}) {
        const CTipoMurRec* m = win.vivo(asse);
        QVERIFY(m);
        const int e = estremoIn(m, QPointF(200, 0));
        QVERIFY(!visEstremo(m, e));
        QVERIFY2(vicini(lineaEstremo(m, e).p2(), medio), qPrintable(testo(lineaEstremo(m, e))));
    }
}

void TestWallJoin::spigolo()
{
    FinestraGiunzioni win;
    win.muro(QLineF(0, 0, 300, 0));
    QVERIFY(win.unisci(win.muro(QLineF(300, 0, 300, 300))));
    const CTipoMurRec* a = win.vivo(QLineF(0, 0, 300, 0));
    const CTipoMurRec* b = win.vivo(QLineF(300, 0, 300, 300));
    QVERIFY(a && b);
    const QPointF interno(285, 15);
    const QPointF esterno(315, -15);
    QVERIFY(vicini(angoloFront(a, 1), interno) && vicini(angoloFront(b, 0), interno));
    QVERIFY(vicini(angoloBack(a, 1), esterno) && vicini(angoloBack(b, 0), esterno));
    // Both end lines run along the mitre, hidden.
    QVERIFY(lineeVicine(a->getLeftScene(), QLineF(esterno, interno)));
    QVERIFY(lineeVicine(b->getRightScene(), QLineF(interno, esterno)));
    QVERIFY(!a->getVis_Left() && !b->getVis_Right());
    // The far ends are untouched.
    QVERIFY(a->getVis_Right() && b->getVis_Left());
}

void TestWallJoin::gradinoTraSpessoriDiversi()
{
    FinestraGiunzioni win;
    win.muro(QLineF(0, 0, 200, 0));
    QVERIFY(win.unisci(win.muro(QLineF(200, 0, 500, 0), 10)));
    const CTipoMurRec* spesso = win.vivo(QLineF(0, 0, 200, 0));
    const CTipoMurRec* sottile = win.vivo(QLineF(200, 0, 500, 0));
    QVERIFY(spesso && sottile);
    // Not merged; each end line shows the step between the faces on one side.
    QVERIFY(sottile->getVis_Right() && spesso->getVis_Left());
    QVERIFY2(lineeVicine(sottile->getRightScene(), QLineF(200, -15, 200, -10)),
             qPrintable(testo(sottile->getRightScene())));
    QVERIFY2(lineeVicine(spesso->getLeftScene(), QLineF(200, 10, 200, 15)),
             qPrintable(testo(spesso->getLeftScene())));
}

void TestWallJoin::aperturaACavalloResta()
{
    FinestraGiunzioni win;
    CTipoMurRec* ospite = win.muro(QLineF(0, 0, 300, 0));
    // One across the split point at 150, one past it.
    win.apertura(ospite, 120);
    win.apertura(ospite, 200);
    QVERIFY(win.unisci(win.muro(QLineF(150, 25, 150, 300))));
    const CTipoMurRec* vicino = win.vivo(QLineF(0, 0, 150, 0));
    const CTipoMurRec* lontano = win.vivo(QLineF(150, 0, 300, 0));
    QVERIFY(vicino && lontano);
    QCOMPARE(vicino->getListOpening().size(), 1);
    QCOMPARE(vicino->getListOpening().first()->dist_abs_extr_1(), 120.0);
    QCOMPARE(vicino->getListOpening().first()->larghezza(), kLarghezzaApertura);
    QCOMPARE(lontano->getListOpening().size(), 1);
    QCOMPARE(lontano->getListOpening().first()->dist_abs_extr_1(), 50.0);
}

// ---- merges: the openings of both walls on the merged wall, where they stood ---------------------

void TestWallJoin::fusioneAperture_data()
{
    QTest::addColumn<QLineF>("esistente");
    QTest::addColumn<QLineF>("nuovo");
    QTest::addColumn<QLineF>("fuso");
    // Openings 40 wide at 50 on the existing wall and at 30 on the new one.
    QTest::addColumn<QList<qreal>>("distanze");
    QTest::newRow("end 2 to end 1") << QLineF(0, 0, 200, 0) << QLineF(200, 0, 500, 0) << QLineF(0, 0, 500, 0)
                                    << QList<qreal>{50, 230};
    QTest::newRow("end 1 to end 1") << QLineF(200, 0, 0, 0) << QLineF(200, 0, 500, 0) << QLineF(0, 0, 500, 0)
                                    << QList<qreal>{110, 230};
    QTest::newRow("end 1 to end 2") << QLineF(200, 0, 500, 0) << QLineF(0, 0, 200, 0) << QLineF(0, 0, 500, 0)
                                    << QList<qreal>{30, 250};
    QTest::newRow("end 2 to end 2") << QLineF(0, 0, 200, 0) << QLineF(500, 0, 200, 0) << QLineF(500, 0, 0, 0)
                                    << QList<qreal>{30, 410};
}

void TestWallJoin::fusioneAperture()
{
    QFETCH(QLineF, esistente);
    QFETCH(QLineF, nuovo);
    QFETCH(QLineF, fuso);
    QFETCH(QList<qreal>, distanze);
    FinestraGiunzioni win;
    win.apertura(win.muro(esistente), 50);
    CTipoMurRec* muro = win.muro(nuovo);
    win.apertura(muro, 30);
    QVERIFY(win.unisci(muro));
    const CTipoMurRec* m = win.vivo(fuso);
    QVERIFY(m);
    QCOMPARE(win.vivi().size(), 1);
    QList<qreal> trovate;
    for (const CTipoAperturaRec* a : m->getListOpening()) {
        trovate << a->dist_abs_extr_1();
        QCOMPARE(a->larghezza(), kLarghezzaApertura);
    }
    QCOMPARE(trovate, distanze);

    // The two copies the merge made useless are recorded nowhere: a save frees them, and
    // undo and redo go on without them.
    QCOMPARE(win.m_garbageCollector.size(), 2);
    win.emptyGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(win.m_garbageCollector.isEmpty());
    win.undoStack->undo();
    QCOMPARE(win.vivi().size(), 1);
    QVERIFY(win.vivo(esistente));
    win.undoStack->redo();
    QCOMPARE(win.vivi().size(), 1);
    QVERIFY(win.vivo(fuso));
}

// ---- the merge alone ---------------------------------------------------------------------------------

void TestWallJoin::unisciMuri_data()
{
    QTest::addColumn<QLineF>("a");
    QTest::addColumn<QLineF>("b");
    // Each axis seen from the joint.
    QTest::addColumn<qreal>("angoloA");
    QTest::addColumn<qreal>("angoloB");
    QTest::addColumn<qreal>("agganciaA1");
    QTest::addColumn<qreal>("agganciaB1");
    QTest::addColumn<bool>("aGiaRegistrato");
    QTest::addColumn<bool>("fuso");
    QTest::addColumn<QLineF>("asseFuso");
    QTest::addColumn<bool>("avviso");
    QTest::addColumn<bool>("sovrapposti");
    QTest::addColumn<QString>("comandi");

    const qreal d = 35;
    QTest::newRow("2-1") << QLineF(0, 0, 200, 0) << QLineF(200, 0, 500, 0) << 180.0 << 0.0 << d << d << false << true
                         << QLineF(0, 0, 500, 0) << false << false << "DDA";
    QTest::newRow("1-1") << QLineF(200, 0, 0, 0) << QLineF(200, 0, 500, 0) << 180.0 << 0.0 << d << d << false << true
                         << QLineF(0, 0, 500, 0) << true << false << "DDA";
    QTest::newRow("1-2") << QLineF(200, 0, 500, 0) << QLineF(0, 0, 200, 0) << 0.0 << 180.0 << d << d << false << true
                         << QLineF(0, 0, 500, 0) << false << false << "DDA";
    QTest::newRow("2-2") << QLineF(0, 0, 200, 0) << QLineF(500, 0, 200, 0) << 180.0 << 0.0 << d << d << false << true
                         << QLineF(500, 0, 0, 0) << true << false << "DDA";
    QTest::newRow("A already recorded: deleted once")
        << QLineF(0, 0, 200, 0) << QLineF(200, 0, 500, 0) << 180.0 << 0.0 << d << d << true << true
        << QLineF(0, 0, 500, 0) << false << false << "DA";
    QTest::newRow("overlap") << QLineF(0, 0, 300, 0) << QLineF(100, 0, 300, 0) << 180.0 << 180.0 << d << d << false
                             << false << QLineF() << false << true << "";
    QTest::newRow("0.001 apart") << QLineF(0, 0, 200, 0) << QLineF(200.001, 0, 500, 0) << 180.0 << 0.0 << d << d
                                 << false << false << QLineF() << false << false << "";
    QTest::newRow("not parallel") << QLineF(0, 0, 300, 0) << QLineF(300, 0, 300, 300) << 180.0 << 270.0 << d << d
                                  << false << false << QLineF() << false << false << "";
    QTest::newRow("1-1, A's end-1 snap 0") << QLineF(200, 0, 0, 0) << QLineF(200, 0, 500, 0) << 180.0 << 0.0 << 0.0
                                           << d << false << false << QLineF() << false << false << "";
    QTest::newRow("1-1, B's end-1 snap 0") << QLineF(200, 0, 0, 0) << QLineF(200, 0, 500, 0) << 180.0 << 0.0 << d
                                           << 0.0 << false << false << QLineF() << false << false << "";
    QTest::newRow("1-1, B's end-1 snap negative")
        << QLineF(200, 0, 0, 0) << QLineF(200, 0, 500, 0) << 180.0 << 0.0 << d << -5.0 << false << true
        << QLineF(0, 0, 500, 0) << true << false << "DDA";
}

void TestWallJoin::unisciMuri()
{
    QFETCH(QLineF, a);
    QFETCH(QLineF, b);
    QFETCH(qreal, angoloA);
    QFETCH(qreal, angoloB);
    QFETCH(qreal, agganciaA1);
    QFETCH(qreal, agganciaB1);
    QFETCH(bool, aGiaRegistrato);
    QFETCH(bool, fuso);
    QFETCH(QLineF, asseFuso);
    QFETCH(bool, avviso);
    QFETCH(bool, sovrapposti);
    QFETCH(QString, comandi);

    FinestraGiunzioni win;
    CTipoMurRec* muroA = win.muro(a);
    CTipoMurRec* muroB = win.muro(b);
    muroA->setDistMaxAggancio(0, agganciaA1);
    muroB->setDistMaxAggancio(0, agganciaB1);
    if (aGiaRegistrato)
        muroA->setObjectName(QStringLiteral("DeleteCommand"));
    // The far ends, told apart: a slanted hidden end at x = 0, a square visible one at 500.
    const QPointF sinistra(0, 0);
    const QPointF destra(500, 0);
    for (CTipoMurRec* m : {muroA, muroB}) {
        if (QLineF(m->getP1Scene(), sinistra).length() < 1 || QLineF(m->getP2Scene(), sinistra).length() < 1)
            impostaCapo(m, sinistra, QPointF(10, 15), QPointF(-10, -15), false);
        if (QLineF(m->getP1Scene(), destra).length() < 1 || QLineF(m->getP2Scene(), destra).length() < 1)
            impostaCapo(m, destra, QPointF(500, 15), QPointF(500, -15), true);
    }
    const Stato statoA(muroA);
    const Stato statoB(muroB);

    bool sovrapp = !sovrapposti;
    CTipoMurRec* m = muroA->unisciMuri(muroB, angoloA, angoloB, sovrapp, 0.0001);
    QCOMPARE(m != nullptr, fuso);
    QCOMPARE(sovrapp, sovrapposti);
    QCOMPARE(win.prompter.messaggi, avviso ? QStringList{kInvertiti} : QStringList());
    QStringList testi;
    for (int i = 0; i < win.undoStack->count(); ++i)
        testi << win.undoStack->text(i);
    QCOMPARE(testi, testiComandi(comandi));
    if (!fuso) {
        QVERIFY(Stato(muroA) == statoA && Stato(muroB) == statoB);
        return;
    }
    QVERIFY2(lineeVicine(m->getAxeScene(), asseFuso), qPrintable(testo(m->getAxeScene())));
    QCOMPARE(m->parentItem(), win.piano);
    QVERIFY(m->getListOpening().isEmpty());
    // The merged outline runs from one far end to the other, with their visibility.
    const QPolygonF contorno = m->mapToScene(m->getContorno());
    QVERIFY2(stessoAnello(contorno, QPolygonF{{10, 15}, {500, 15}, {500, -15}, {-10, -15}}), "outline");
    QVERIFY(!visEstremo(m, estremoIn(m, sinistra)));
    QVERIFY(visEstremo(m, estremoIn(m, destra)));
    for (CTipoMurRec* vecchio : {muroA, muroB}) {
        QVERIFY(!vecchio->isVisible() && vecchio->deleted());
        QCOMPARE(vecchio->objectName(), QStringLiteral("DeleteCommand"));
    }
}

// ---- with undo suspended -------------------------------------------------------------------------------

void TestWallJoin::senzaAnnulla()
{
    FinestraGiunzioni win;
    win.setSospendiUndoRedo(true);
    win.muro(QLineF(0, 0, 300, 0));
    CTipoMurRec* muro = win.muro(QLineF(150, 25, 150, 300));
    QVERIFY(CTipoMurRec::fondiMuroNelPiano(muro));
    QString trovati;
    QVERIFY2(stessiAssi(win.vivi(), {QLineF(0, 0, 150, 0), QLineF(150, 0, 300, 0), QLineF(150, 25, 150, 300)}, trovati),
             qPrintable(trovati));
    QCOMPARE(win.undoStack->count(), 0);
    for (const CTipoMurRec* m : win.muri())
        QVERIFY(m->objectName().isEmpty());
}

void TestWallJoin::muroEsistenteTornaComEra()
{
    FinestraGiunzioni win;
    win.muro(QLineF(0, 0, 300, 0));
    // A wall already on the floor, moved here with a slanted end from an earlier join.
    CTipoMurRec* muro = win.muro(QLineF(150, 25, 150, 300));
    impostaCapo(muro, QPointF(150, 25), QPointF(135, 20), QPointF(165, 30), true);
    const QHash<CTipoMurRec*, Stato> prima = win.istantanea();
    win.undoStack->beginMacro(kMacro);
    QVERIFY(CTipoMurRec::fondiMuroNelPiano(muro));
    win.undoStack->endMacro();
    QVERIFY(muro->deleted());
    win.undoStack->undo();
    for (auto it = prima.cbegin(); it != prima.cend(); ++it)
        QVERIFY2(Stato(it.key()) == it.value(), qPrintable(testo(it.key()->getAxeScene())));
}

// ---- the wall standing for the joining wall in the pass of its second end -------------------------

void TestWallJoin::muroVivoSecondoEstremo_data()
{
    QTest::addColumn<QList<QLineF>>("esistenti");
    // Existing walls whose ends do not snap: they are split but never gathered.
    QTest::addColumn<QList<int>>("senzaAggancio");
    QTest::addColumn<QLineF>("nuovo");
    QTest::addColumn<QLineF>("vivo");
    // The live wall's end-2 corners (front, back).
    QTest::addColumn<QPointF>("front2");
    QTest::addColumn<QPointF>("back2");
    QTest::newRow("T at both ends") << QList<QLineF>{QLineF(0, 0, 300, 0), QLineF(0, 400, 300, 400)} << QList<int>{1}
                                    << QLineF(150, 25, 150, 375) << QLineF(150, 25, 150, 375) << QPointF(135, 385)
                                    << QPointF(165, 385);
    QTest::newRow("merged at end 1, corner at end 2")
        << QList<QLineF>{QLineF(0, 0, 200, 0), QLineF(400, 0, 400, 300)} << QList<int>() << QLineF(200, 0, 400, 0)
        << QLineF(0, 0, 400, 0) << QPointF(385, 15) << QPointF(415, -15);
}

void TestWallJoin::muroVivoSecondoEstremo()
{
    QFETCH(QList<QLineF>, esistenti);
    QFETCH(QList<int>, senzaAggancio);
    QFETCH(QLineF, nuovo);
    QFETCH(QLineF, vivo);
    QFETCH(QPointF, front2);
    QFETCH(QPointF, back2);
    FinestraGiunzioni win;
    for (int i = 0; i < esistenti.size(); ++i) {
        CTipoMurRec* m = win.muro(esistenti.at(i));
        if (senzaAggancio.contains(i)) {
            m->setDistMaxAggancio(0, 0);
            m->setDistMaxAggancio(1, 0);
        }
    }
    QVERIFY(win.unisci(win.muro(nuovo)));
    const CTipoMurRec* m = win.vivo(vivo);
    QVERIFY(m);
    QVERIFY2(vicini(angoloFront(m, 1), front2), qPrintable(testo(angoloFront(m, 1))));
    QVERIFY2(vicini(angoloBack(m, 1), back2), qPrintable(testo(angoloBack(m, 1))));
    QVERIFY(!m->getVis_Left());
}

// ---- joining one end keeps the other end's join ---------------------------------------------------

void TestWallJoin::estremoNonGiuntoResta_data()
{
    QTest::addColumn<short>("estremo");
    QTest::newRow("end 1 only") << short(0);
    QTest::newRow("end 2 only") << short(1);
}

void TestWallJoin::estremoNonGiuntoResta()
{
    QFETCH(short, estremo);
    FinestraGiunzioni win;
    win.setSospendiUndoRedo(true);
    CTipoMurRec* muro = win.muro(QLineF(0, 0, 300, 0));
    // Both ends mitred, as left by joins with walls since deleted.
    impostaCapo(muro, QPointF(0, 0), QPointF(15, 15), QPointF(-15, -15), false);
    impostaCapo(muro, QPointF(300, 0), QPointF(285, 15), QPointF(315, -15), false);
    const QPointF front[] = {angoloFront(muro, 0), angoloFront(muro, 1)};
    const QPointF back[] = {angoloBack(muro, 0), angoloBack(muro, 1)};
    const QLineF linea[] = {lineaEstremo(muro, 0), lineaEstremo(muro, 1)};

    CTipoMurRec::fondiMuro(muro, win.piano->childItems(), true, estremo);
    const int giunto = estremo;
    const int altro = 1 - estremo;
    // The joined end, with nothing to meet, is square again and its end line shows.
    const qreal x = giunto == 0 ? 0 : 300;
    QVERIFY2(vicini(angoloFront(muro, giunto), QPointF(x, 15)), qPrintable(testo(angoloFront(muro, giunto))));
    QVERIFY(vicini(angoloBack(muro, giunto), QPointF(x, -15)));
    QVERIFY(vicini(lineaEstremo(muro, giunto).p1(), giunto == 0 ? QPointF(x, 15) : QPointF(x, -15)));
    QVERIFY(visEstremo(muro, giunto));
    // The other end keeps its corners, its end line and its visibility.
    QVERIFY(vicini(angoloFront(muro, altro), front[altro]) && vicini(angoloBack(muro, altro), back[altro]));
    QVERIFY(lineeVicine(lineaEstremo(muro, altro), linea[altro]));
    QVERIFY(!visEstremo(muro, altro));
}

// ---- at most 51 wall ends at one joint ----------------------------------------------------------------

void TestWallJoin::limiteGiunti()
{
    constexpr int kMuri = 56;
    constexpr qreal kLunghezza = 400;
    FinestraGiunzioni win;
    QList<CTipoMurRec*> muri;
    for (int i = 0; i < kMuri; ++i) {
        const qreal angolo = 2 * M_PI * i / kMuri;
        muri << win.muro(QLineF(QPointF(0, 0), kLunghezza * QPointF(std::cos(angolo), std::sin(angolo))));
    }
    // The last is the joining wall: it comes last among the floor's items.
    QVERIFY(win.unisci(muri.last()));
    QCOMPARE(win.prompter.messaggi, QStringList(kMuri - 51, kMaxGiunti));
    for (int i = 0; i < kMuri - 1; ++i)
        QCOMPARE(muri.at(i)->deleted(), i < 51);
}

// ---- section polygons --------------------------------------------------------------------------------

void TestWallJoin::poligoniSezione()
{
    FinestraGiunzioni win;
    win.stratigrafia.append(new CTipoStratigrafia(&win, &win));
    CTipoMurRec* senza = win.muro(QLineF(0, 400, 300, 400));
    senza->creaPolSolai();
    QVERIFY(senza->polSolai().isEmpty());

    // A host with a build-up whose ends do not snap: its pieces stay as the split made them.
    CTipoMurRec* ospite = win.muro(QLineF(0, 0, 300, 0));
    ospite->setStratigrafia(win.stratigrafia.first());
    ospite->setDistMaxAggancio(0, 0);
    ospite->setDistMaxAggancio(1, 0);
    win.apertura(ospite, 40);
    ospite->creaPolSolai();
    // Cut by the opening into two pieces.
    QCOMPARE(ospite->polSolai().size(), 2);
    const CTipoSolSpezRec* vecchio = ospite->polSolai().first();
    ospite->creaPolSolai();
    QCOMPARE(ospite->polSolai().size(), 2);
    QVERIFY(!ospite->childItems().contains(const_cast<CTipoSolSpezRec*>(vecchio)));

    QVERIFY(win.unisci(win.muro(QLineF(150, 25, 150, 300))));
    for (const QLineF& asse : {QLineF(0, 0, 150, 0), QLineF(150, 0, 300, 0)}) {
        const CTipoMurRec* pezzo = win.vivo(asse);
        QVERIFY(pezzo);
        QVERIFY(!pezzo->polSolai().isEmpty());
        const QRectF box
            = pezzo->mapToScene(pezzo->getContorno()).boundingRect().adjusted(-kToll, -kToll, kToll, kToll);
        for (const CTipoSolSpezRec* p : pezzo->polSolai())
            QVERIFY2(box.contains(p->mapToScene(p->polygon()).boundingRect()), qPrintable(testo(asse)));
    }
}

// The walls a join asks the floor's index for join exactly as every child of the floor
// does: the same walls changed the same way, the same undo entries and messages, with
// walls and lines far away and between them in the floor's order; and either way no wall
// is left waiting for its 3D.
void TestWallJoin::intornoComeTuttiIFigli_data()
{
    QTest::addColumn<QList<QLineF>>("assi");
    QTest::addColumn<QLineF>("nuovo");
    const QLineF lontano(5000, 5000, 5400, 5000);
    QTest::newRow("T join") << QList<QLineF>{QLineF(0, 0, 400, 0), lontano} << QLineF(200, 0, 200, 300);
    QTest::newRow("corner") << QList<QLineF>{lontano, QLineF(0, 0, 300, 0)} << QLineF(300, 0, 300, 300);
    QTest::newRow("three walls at one joint")
        << QList<QLineF>{QLineF(0, 0, 300, 0), lontano, QLineF(0, 0, 0, 300)} << QLineF(0, 0, -200, -200);
    QTest::newRow("collinear merge") << QList<QLineF>{QLineF(0, 0, 300, 0)} << QLineF(300, 0, 600, 0);
    QTest::newRow("both ends") << QList<QLineF>{QLineF(0, 0, 0, 300), QLineF(400, 0, 400, 300), lontano}
                               << QLineF(0, 150, 400, 150);
    // Alone near its ends, with one other wall far off: the join looks at its ends all the same.
    QTest::newRow("one wall far off") << QList<QLineF>{lontano} << QLineF(0, 0, 300, 0);
    QTest::newRow("alone on the floor") << QList<QLineF>{} << QLineF(0, 0, 300, 0);
}

void TestWallJoin::intornoComeTuttiIFigli()
{
    QFETCH(QList<QLineF>, assi);
    QFETCH(QLineF, nuovo);
    struct Esito {
        QList<Stato> muri;
        int voci = 0;
        QStringList messaggi;
        bool risultato = false;
        int segnatiRimasti = 0;
    };
    const auto unisci = [&](bool conIndice) {
        FinestraGiunzioni win;
        win.gPOG.elaborazioneInterattiva3D = true;
        for (const QLineF& asse : assi) {
            CTipoMurRec* esistente = win.muro(asse);
            // As a join made while the 3D was off leaves it: the next join with the 3D on
            // brings it up to date, however far away it lies.
            if (asse == assi.first())
                esistente->setInFusione(true);
            // Lines between the walls in the floor's order, and over them.
            new CTipoSegRec(asse.translated(0, 40), win.piano, &win);
        }
        CTipoMurRec* m = win.muro(nuovo);
        new CTipoSegRec(nuovo.translated(40, 0), win.piano, &win);
        Esito esito;
        win.undoStack->beginMacro(kMacro);
        esito.risultato = CTipoMurRec::fondiMuro(
            m, conIndice ? muriIntorno::perGiunzione(m, win.piano) : win.piano->childItems());
        win.undoStack->endMacro();
        for (CTipoMurRec* vivo : win.vivi())
            esito.muri.append(Stato(vivo));
        esito.voci = win.undoStack->command(0) ? win.undoStack->command(0)->childCount() : 0;
        esito.messaggi = win.prompter.messaggi;
        for (QGraphicsItem* figlio : win.piano->childItems()) {
            const auto* muro = dynamic_cast<const CTipoMurRec*>(figlio);
            esito.segnatiRimasti += muro && muro->inFusione();
        }
        return esito;
    };
    const Esito tutti = unisci(false);
    const Esito intorno = unisci(true);
    QCOMPARE(tutti.segnatiRimasti, 0);
    QCOMPARE(intorno.segnatiRimasti, 0);
    QCOMPARE(intorno.risultato, tutti.risultato);
    QCOMPARE(intorno.voci, tutti.voci);
    QCOMPARE(intorno.messaggi, tutti.messaggi);
    QCOMPARE(intorno.muri.size(), tutti.muri.size());
    for (int i = 0; i < tutti.muri.size(); ++i)
        QVERIFY2(intorno.muri.at(i) == tutti.muri.at(i), qPrintable(QStringLiteral("wall %1: %2 against %3")
                                                                         .arg(i)
                                                                         .arg(testo(intorno.muri.at(i).asse))
                                                                         .arg(testo(tutti.muri.at(i).asse))));
}

TAVEM_TEST(TestWallJoin)

} // namespace
} // namespace tst_walljoin

#include "tst_walljoin.moc"
