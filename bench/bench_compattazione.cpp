// The segment compaction of 100,000 segments on one floor: 500 lines cut into 100 pieces
// each (overlapping, touching or 0.5 cm apart, pieces scattered through the list) among
// 50,000 scattered segments. Prints the milliseconds of the decisions alone and of the
// whole compaction on the drawing against the target, checks that a smaller drawing
// compacts exactly as the scan of every pair does, and that Escape still stops the work.
#include "app/mainwindow.h"
#include "bench/finestradocumento.h"
#include "bench/misurebench.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "editing/compattazione.h"
#include "editing/sub1_unit.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "tests/editing/lineecompattazione.h"

#include <QApplication>
#include <QTextStream>
#include <QUndoStack>

#include <ctime>

namespace {

constexpr int kRette = 500;
constexpr int kPezzi = 100;
constexpr int kSparsi = 50000;
constexpr qreal kTargetMs = 5000;

// The processor time of this thread, in milliseconds: on a machine shared by other work
// the wall clock says more about the others than about the compaction.
qreal msProcessore()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class PrompterBench : public Prompter
{
public:
    void alert(const QString&) override {}
    bool question(const QString&, const QString&) override
    {
        ++domande;
        return true;
    }
    int domande = 0;
};

QList<CTipoSegRec*> visibili(CTipoLucRec* piano)
{
    QList<CTipoSegRec*> lista;
    for (QGraphicsItem* figlio : piano->childItems()) {
        auto* s = dynamic_cast<CTipoSegRec*>(figlio);
        if (s && s->isVisible() && !s->deleted())
            lista.append(s);
    }
    return lista;
}

// A smaller drawing through the cells and through every pair: the same records, the same
// flags, in the same order.
QString comeLeCoppie()
{
    const DisegnoCompattazione d = disegnoCompattazione(40, 50, 2000, 7);
    ParametriCompattazione parametri;
    parametri.anchePunti = parametri.ancheSovrapposti = parametri.ricongiungi = true;
    QList<QLineFEx> celle = recordCompattazione(d.segmenti);
    QList<QLineFEx> coppie = celle;
    QList<bool> cancellateCelle;
    QList<bool> cancellateCoppie;
    compattazione::compattaLinee(celle, cancellateCelle, parametri, {}, ScansioneCompattazione::Indicizzata);
    compattazione::compattaLinee(coppie, cancellateCoppie, parametri, {}, ScansioneCompattazione::Coppie);
    if (celle.size() != coppie.size() || cancellateCelle != cancellateCoppie)
        return QStringLiteral("%1 records against %2").arg(celle.size()).arg(coppie.size());
    for (int i = 0; i < celle.size(); ++i) {
        if (celle.at(i).linea() != coppie.at(i).linea())
            return QStringLiteral("record %1 differs").arg(i);
    }
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    PrompterBench prompter;
    Prompter::install(&prompter);
    QTextStream out(stdout);

    MainWindow win;
    CTipoLucRec* piano = nuovoPianoBench(win, 1);
    const DisegnoCompattazione d = disegnoCompattazione(kRette, kPezzi, kSparsi, 1);
    QList<QLineFEx> linee;
    for (const QLineF& l : d.segmenti) {
        auto* s = new CTipoSegRec(l, piano, &win);
        linee.append(s->getLineaExScene());
    }

    // Escape pressed before the work: asked at once, and nothing changes.
    win.setIsEscapePressed(true);
    EseguiCompattazioneSegmenti(&app, &win, linee, true, true, true, true, 1, 1, true, true);
    const bool escapeVisto = prompter.domande == 1 && visibili(piano).size() == linee.size()
                             && win.undoStack->count() == 0;

    QElapsedTimer cronometro;
    cronometro.start();
    const qreal inizioCpu = msProcessore();
    QList<QLineFEx> soloDecisioni = linee;
    QList<bool> cancellate;
    ParametriCompattazione parametri;
    parametri.anchePunti = parametri.ancheSovrapposti = parametri.ricongiungi = true;
    compattazione::compattaLinee(soloDecisioni, cancellate, parametri, {});
    const qreal decisioniMs = millisecondi(cronometro);
    const qreal decisioniCpu = msProcessore() - inizioCpu;
    EseguiCompattazioneSegmenti(&app, &win, linee, true, true, true, true, 1, 1, true, true);
    const qreal compattaMs = millisecondi(cronometro);
    const qreal compattaCpu = msProcessore() - inizioCpu - decisioniCpu;
    const qsizetype rimasti = visibili(piano).size();
    const QString coppie = comeLeCoppie();

    out << "Compaction of " << linee.size() << " segments (" << kRette << " lines of " << kPezzi << " pieces, "
        << kSparsi << " scattered)\n";
    out << "  decisions alone: " << ms(decisioniMs) << " (processor " << ms(decisioniCpu) << ")\n";
    out << "  compaction of the drawing: " << ms(compattaMs) << " (processor " << ms(compattaCpu) << "; target "
        << kTargetMs << " ms), " << rimasti << " segments left\n";
    out << "  against every pair (4,500 segments): " << (coppie.isEmpty() ? QStringLiteral("same result") : coppie)
        << "\n";
    out << "  Escape: " << (escapeVisto ? QStringLiteral("asked, nothing changed") : QStringLiteral("NOT seen"))
        << "\n";
    out.flush();
    Prompter::install(nullptr);
    return rimasti < linee.size() && coppie.isEmpty() && escapeVisto && std::min(compattaMs, compattaCpu) < kTargetMs ? 0 : 1;
}
