// Deleting 100,000 selected segments as one entry and undoing it; the containment query
// of the lasso over the same 100,000 segments; deleting 10,000 walls of a chain of joined
// walls, with the neighbours joined again. Each case runs several times on a fresh window
// and prints the best and the median milliseconds of each step against its target.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <vector>

namespace {
constexpr int kElementi = 100000;
constexpr int kColonne = 500;
constexpr qreal kPasso = 60;
constexpr qreal kLunghezzaSegmento = 50;
constexpr qreal kTargetCancellaMs = 1000;
constexpr qreal kTargetLassoMs = 100;
constexpr int kGiri = 5;
// The lasso runs this far outside the drawing: an element without grips is judged by its
// pick outline, which reaches a few screen pixels past its line at the window's zoom.
constexpr qreal kMargineLasso = 100;

// The walls: chains of 40 walls turning left and right like a staircase, each wall 200 cm
// long; every horizontal wall is deleted, so each vertical wall loses the walls at both
// its ends and is joined again twice. The aim is 10,000 walls under 5 s.
constexpr int kMuriCancellati = 10000;
constexpr int kMuriPerCatena = 40;
constexpr qreal kLatoGradino = 200;
constexpr qreal kTraCatene = 1000;
constexpr qreal kMezzoSpessoreMuro = 15;
constexpr qreal kTargetMuriMs = 5000;
constexpr int kGiriMuri = 3;

void silenzioso(QtMsgType, const QMessageLogContext&, const QString&) {}

qreal millisecondi(QElapsedTimer& cronometro)
{
    const qreal ms = cronometro.nsecsElapsed() / 1e6;
    cronometro.restart();
    return ms;
}

CTipoLucRec* nuovoPiano(MainWindow& win)
{
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    win.pnAtt = int(win.mainHdl.size()) - 1;
    return piano;
}

struct Serie {
    std::vector<qreal> ms;
    void aggiungi(qreal v) { ms.push_back(v); }
    qreal migliore() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    qreal mediana() const
    {
        std::vector<qreal> v = ms;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v.at(v.size() / 2);
    }
};

// No target (0): the figure is shown for reference.
QString cifre(const Serie& s, qreal target = 0)
{
    const QString obiettivo = target > 0 ? QStringLiteral("target %1 ms, ").arg(target) : QString();
    return QStringLiteral("best %1 ms, median %2 ms (%3%4 runs)")
        .arg(s.migliore(), 0, 'f', 1)
        .arg(s.mediana(), 0, 'f', 1)
        .arg(obiettivo)
        .arg(s.ms.size());
}

struct EsitoSegmenti {
    qreal indiceMs = 0;
    qreal lassoMs = 0;
    qreal cancellaMs = 0;
    qreal annullaMs = 0;
    bool corretto = false;
    QString voce;
};

EsitoSegmenti misuraSegmenti()
{
    EsitoSegmenti esito;
    MainWindow win;
    Scene* scena = win.getScene();
    CTipoLucRec* piano = nuovoPiano(win);
    QList<CTipoSegRec*> segmenti;
    segmenti.reserve(kElementi);
    for (int i = 0; i < kElementi; ++i) {
        const QPointF p(kPasso * (i % kColonne), kPasso * (i / kColonne));
        auto* s = new CTipoSegRec(QLineF(p, p + QPointF(kLunghezzaSegmento, 0)), piano, &win);
        s->setSelectableMovable();
        segmenti.append(s);
    }
    const qreal lato = kPasso * kColonne;
    const qreal alto = kPasso * (kElementi / kColonne);

    // The lasso: an outline around the whole drawing, before anything is deleted.
    auto* contorno = new CTipoSolSpezRec(
        QPolygonF({{-kMargineLasso, -kMargineLasso},
                   {lato + kMargineLasso, -kMargineLasso},
                   {lato + kMargineLasso, alto + kMargineLasso},
                   {-kMargineLasso, alto + kMargineLasso}}), piano);
    // The scene indexes new items at its next query: in the program the plan's first
    // paint does it before anyone can draw a lasso. Timed on its own.
    QElapsedTimer cronometro;
    cronometro.start();
    scena->items(QRectF(-kMargineLasso, -kMargineLasso, 1, 1));
    esito.indiceMs = millisecondi(cronometro);
    const QList<QGraphicsItem*> dentro = scena->myCollideItems(contorno);
    esito.lassoMs = millisecondi(cronometro);
    scena->removeItem(contorno);
    delete contorno;

    win.selezionaTutto = true;
    for (CTipoSegRec* s : std::as_const(segmenti))
        s->setSelected(true);
    win.selezionaTutto = false;
    cronometro.restart();
    scena->deleteSelectedElements();
    esito.cancellaMs = millisecondi(cronometro);
    esito.voce = win.undoStack->text(0);
    bool nascosti = true;
    for (CTipoSegRec* s : std::as_const(segmenti))
        nascosti = nascosti && !s->isVisible() && s->deleted();
    cronometro.restart();
    win.undoStack->undo();
    esito.annullaMs = millisecondi(cronometro);

    int visibili = 0;
    for (CTipoSegRec* s : std::as_const(segmenti))
        visibili += s->isVisible() && !s->deleted() ? 1 : 0;
    esito.corretto = nascosti && dentro.size() == kElementi && visibili == kElementi
                     && win.undoStack->count() == 1 && scena->selectedItems().isEmpty();
    return esito;
}

CTipoMurRec* nuovoMuro(MainWindow& win, CTipoLucRec* piano, QPointF a, QPointF b)
{
    auto* muro = new CTipoMurRec(piano, &win);
    muro->setPosNoSignal(a);
    muro->setLine(QLineF(QPointF(0, 0), b - a));
    muro->setSpessP(kMezzoSpessoreMuro, kMezzoSpessoreMuro);
    muro->refreshSelectionPolygon(-1);
    muro->setSelectableMovable();
    return muro;
}

struct EsitoMuri {
    qreal cancellaMs = 0;
    qreal annullaMs = 0;
    bool corretto = false;
    int muriDopo = 0;
};

int muriVivi(CTipoLucRec* piano)
{
    int n = 0;
    for (QGraphicsItem* figlio : piano->childItems()) {
        const auto* muro = dynamic_cast<const CTipoMurRec*>(figlio);
        n += muro && !muro->deleted() && muro->isVisible() ? 1 : 0;
    }
    return n;
}

EsitoMuri misuraMuri()
{
    EsitoMuri esito;
    MainWindow win;
    Scene* scena = win.getScene();
    CTipoLucRec* piano = nuovoPiano(win);
    QList<CTipoMurRec*> orizzontali;
    const int catene = 2 * kMuriCancellati / kMuriPerCatena;
    for (int c = 0; c < catene; ++c) {
        QPointF p(0, kTraCatene * c);
        for (int k = 0; k < kMuriPerCatena; ++k) {
            const bool orizzontale = k % 2 == 0;
            const QPointF q = p + (orizzontale ? QPointF(kLatoGradino, 0) : QPointF(0, kLatoGradino));
            CTipoMurRec* muro = nuovoMuro(win, piano, p, q);
            if (orizzontale)
                orizzontali.append(muro);
            p = q;
        }
    }
    const int prima = muriVivi(piano);

    win.selezionaTutto = true;
    for (CTipoMurRec* m : std::as_const(orizzontali))
        m->setSelected(true);
    win.selezionaTutto = false;
    QElapsedTimer cronometro;
    cronometro.start();
    scena->deleteSelectedElements();
    esito.cancellaMs = millisecondi(cronometro);
    esito.muriDopo = muriVivi(piano);
    const bool unaVoce = win.undoStack->count() == 1 && win.undoStack->text(0) == QStringLiteral("Cancella");
    cronometro.restart();
    win.undoStack->undo();
    esito.annullaMs = millisecondi(cronometro);
    esito.corretto = unaVoce && esito.muriDopo == prima - kMuriCancellati && muriVivi(piano) == prima;
    return esito;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    QTextStream out(stdout);
    bool corretto = true;

    Serie indice, lasso, cancella, annulla;
    QString voce;
    for (int giro = 0; giro < kGiri; ++giro) {
        const EsitoSegmenti e = misuraSegmenti();
        indice.aggiungi(e.indiceMs);
        lasso.aggiungi(e.lassoMs);
        cancella.aggiungi(e.cancellaMs);
        annulla.aggiungi(e.annullaMs);
        voce = e.voce;
        corretto = corretto && e.corretto;
    }
    out << "the scene's index of the " << kElementi << " new segments (first query): "
        << cifre(indice) << "\n";
    out << "lasso (myCollideItems) over " << kElementi << " segments: " << cifre(lasso, kTargetLassoMs) << "\n";
    out << "delete " << kElementi << " selected segments, one entry \"" << voce
        << "\": " << cifre(cancella, kTargetCancellaMs) << "\n";
    out << "  its undo: " << cifre(annulla, kTargetCancellaMs) << "\n";
    out.flush();

    Serie muri, muriAnnulla;
    for (int giro = 0; giro < kGiriMuri; ++giro) {
        const EsitoMuri e = misuraMuri();
        muri.aggiungi(e.cancellaMs);
        muriAnnulla.aggiungi(e.annullaMs);
        corretto = corretto && e.corretto;
    }
    out << "delete " << kMuriCancellati << " joined walls, the neighbours joined again: " << cifre(muri, kTargetMuriMs)
        << "\n";
    out << "  its undo: " << cifre(muriAnnulla, kTargetMuriMs) << "\n";
    if (!corretto)
        out << "WRONG RESULT: the deletion, its undo or the lasso did not give the expected elements\n";
    return corretto ? 0 : 1;
}
