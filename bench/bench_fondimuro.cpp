// Joining a new wall on a floor of 5,000 walls, as the drawing tool does it (the wall's
// addition and its join in one undo macro): new walls drawn into the middle of a wall (T,
// the wall is split) and from a wall's end (corner). Prints the median and the slowest
// join in milliseconds.
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <vector>

namespace {
constexpr int kColonne = 50;
constexpr int kRighe = 100;
constexpr qreal kLunghezzaMuro = 300;
constexpr qreal kPassoX = 400;           // 100 cm between the walls of a row
constexpr qreal kPassoY = 200;           // rows 200 cm apart
constexpr qreal kMezzoSpessore = 15;
constexpr qreal kScostamentoT = 25;      // the new wall's end lies 25 cm off the wall's axis
constexpr qreal kLunghezzaNuovo = 125;   // short of the next row
constexpr int kGiunzioni = 200;          // of each kind
constexpr qreal kTargetMs = 20;
const QString kMacro = QStringLiteral("Inserimento Muro");

// The join's own trace lines would drown the figures.
void senzaTracce(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio)
{
    if (tipo == QtDebugMsg)
        return;
    QTextStream(stderr) << qFormatLogMessage(tipo, contesto, messaggio) << "\n";
}

CTipoMurRec* nuovoMuro(MainWindow& win, CTipoLucRec* piano, const QLineF& asse)
{
    auto* muro = new CTipoMurRec(piano, &win);
    muro->setPos(asse.p1());
    muro->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
    muro->setSpessP(kMezzoSpessore, kMezzoSpessore);
    muro->refreshSelectionPolygon(-1);
    muro->setSelectableMovable();
    return muro;
}

QPointF inizioMuro(int indice)
{
    return QPointF((indice % kColonne) * kPassoX, (indice / kColonne) * kPassoY);
}

struct Tempi
{
    std::vector<double> soloGiunzione;
    std::vector<double> conMacro;
};

// Draws one wall per host from the point `inizio(host)` straight down, and times each join.
template<typename Inizio>
Tempi misura(MainWindow& win, CTipoLucRec* piano, int primoOspite, Inizio inizio)
{
    Tempi tempi;
    QElapsedTimer orologio;
    QElapsedTimer orologioMacro;
    for (int i = 0; i < kGiunzioni; ++i) {
        const QPointF a = inizio(primoOspite + i);
        orologioMacro.start();
        win.undoStack->beginMacro(kMacro);
        CTipoMurRec* muro = nuovoMuro(win, piano, QLineF(a, a + QPointF(0, kLunghezzaNuovo)));
        win.undoStack->push(new AddCommand(muro, win.getScene(), piano, false));
        orologio.start();
        CTipoMurRec::fondiMuroNelPiano(muro);
        tempi.soloGiunzione.push_back(orologio.nsecsElapsed() / 1e6);
        win.undoStack->endMacro();
        tempi.conMacro.push_back(orologioMacro.nsecsElapsed() / 1e6);
    }
    return tempi;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.at(v.size() / 2);
}

double massimo(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

void stampa(QTextStream& out, const char* nome, const Tempi& t)
{
    out << "  " << nome << ": join median " << QString::number(mediana(t.soloGiunzione), 'f', 2) << " ms, slowest "
        << QString::number(massimo(t.soloGiunzione), 'f', 2) << " ms; with the wall's addition and the macro, median "
        << QString::number(mediana(t.conMacro), 'f', 2) << " ms (target " << kTargetMs << " ms)\n";
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The figures are of the elements alone: no settings read, no start-up floors.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(senzaTracce);
    MainWindow win;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    for (int i = 0; i < kColonne * kRighe; ++i) {
        const QPointF a = inizioMuro(i);
        nuovoMuro(win, piano, QLineF(a, a + QPointF(kLunghezzaMuro, 0)));
    }

    // T joins on the walls of the first half, corners on those of the second.
    const Tempi t = misura(win, piano, 0,
                           [](int i) { return inizioMuro(i) + QPointF(kLunghezzaMuro / 2, kScostamentoT); });
    const Tempi angolo = misura(win, piano, kColonne * kRighe / 2,
                                [](int i) { return inizioMuro(i) + QPointF(kLunghezzaMuro, 0); });

    QTextStream out(stdout);
    out << "wall join, " << kColonne * kRighe << " walls on the floor, " << kGiunzioni << " joins of each kind\n";
    stampa(out, "T (split)", t);
    stampa(out, "corner", angolo);
    out << "  items on the floor at the end: " << piano->childItems().size() << "\n";

    // Out of the scene before the window goes, so that nothing is freed inside it.
    win.undoStack->clear();
    win.mainHdl.clear();
    win.getScene()->removeItem(piano);
    delete piano;
    return 0;
}
