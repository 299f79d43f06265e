// Join-and-cut and the wall fillet on a floor of 10,000 walls: a T of two walls joined
// and cut (its undo timed too), and a wall fillet with a radius, whose chain along the
// arc adds some forty walls. Prints the median and the slowest run in milliseconds.
#include "app/mainwindow.h"
#include "bench/misurebench.h"
#include "core/ctipolucrec.h"
#include "editing/congiungitaglia.h"
#include "editing/raccordi.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <vector>

namespace {
constexpr int kColonne = 100;
constexpr int kRighe = 100;
constexpr qreal kLunghezzaMuro = 300;
constexpr qreal kPassoX = 400;
constexpr qreal kPassoY = 400;
constexpr qreal kMezzoSpessore = 15;
// The stem of a T starts this far below a wall's middle and runs down.
constexpr qreal kScostamentoGamba = 40;
constexpr qreal kLunghezzaGamba = 200;
constexpr qreal kRaggio = 60;
constexpr int kProve = 30;
constexpr qreal kTargetCongiungiMs = 50;
constexpr qreal kTargetRaccordoMs = 500;

CTipoMurRec* nuovoMuro(MainWindow& win, CTipoLucRec* piano, const QLineF& asse)
{
    auto* muro = new CTipoMurRec(piano, &win);
    muro->setPosNoSignal(asse.p1());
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

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.at(v.size() / 2);
}

double massimo(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

void stampa(QTextStream& out, const char* nome, const std::vector<double>& t, qreal target)
{
    out << "  " << nome << ": median " << ms(mediana(t)) << ", slowest " << ms(massimo(t)) << " (target "
        << ms(target) << ")\n";
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    MainWindow win;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    win.undoStack->setUndoLimit(0);
    std::vector<CTipoMurRec*> muri;
    for (int i = 0; i < kColonne * kRighe; ++i) {
        const QPointF a = inizioMuro(i);
        muri.push_back(nuovoMuro(win, piano, QLineF(a, a + QPointF(kLunghezzaMuro, 0))));
    }

    std::vector<double> congiungi;
    std::vector<double> annulla;
    std::vector<double> raccordo;
    QElapsedTimer cronometro;
    for (int i = 0; i < kProve; ++i) {
        // A T in the middle of the floor, each on a wall of its own.
        CTipoMurRec* barra = muri.at(std::size_t(kColonne * (kRighe / 2) + 2 * i));
        const QPointF centro = barra->getAxeScene().center();
        CTipoMurRec* gamba = nuovoMuro(
            win, piano, QLineF(centro + QPointF(0, kScostamentoGamba), centro + QPointF(0, kLunghezzaGamba)));
        CTipoMurRec* coppia[2] = {barra, gamba};
        cronometro.start();
        SubCongiungiTaglia(coppia, false, &win);
        congiungi.push_back(millisecondi(cronometro));
        win.undoStack->undo();
        annulla.push_back(millisecondi(cronometro));

        // Two walls of a row whose axes meet beyond both, filleted with a radius.
        CTipoMurRec* primo = muri.at(std::size_t(kColonne * (kRighe / 4) + 2 * i));
        const QPointF fine = primo->getP2Scene();
        CTipoMurRec* secondo = nuovoMuro(
            win, piano, QLineF(fine + QPointF(kScostamentoGamba, kScostamentoGamba),
                               fine + QPointF(kScostamentoGamba, kLunghezzaGamba)));
        CTipoMurRec* angolo[2] = {primo, secondo};
        cronometro.start();
        SubGeneraRaccordoCircolareRaggio(angolo, kRaggio);
        raccordo.push_back(millisecondi(cronometro));
        win.undoStack->undo();
    }

    QTextStream out(stdout);
    out << "Floor of " << kColonne * kRighe << " walls, " << kProve << " runs each:\n";
    stampa(out, "join-and-cut of a T", congiungi, kTargetCongiungiMs);
    stampa(out, "its undo", annulla, kTargetCongiungiMs);
    stampa(out, "wall fillet with radius (chain of about 40 walls)", raccordo, kTargetRaccordoMs);
    return 0;
}
