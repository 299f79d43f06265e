// The bucket fill in a plan of about 10,000 walls (a grid of 70 × 70 rooms of 500 cm):
// one click with the default search radius and one with a search rectangle covering the
// whole plan. Checks that both give the clicked room and prints the milliseconds.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "scene/secchiello.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <cmath>

namespace {
constexpr int kStanze = 70;
constexpr qreal kLato = 500;
constexpr qreal kMezzoSpessore = 10;
constexpr qreal kAltezza = 300;
constexpr qreal kRaggioDefault = 1000;
constexpr qreal kTargetClickMs = 200;
constexpr qreal kTargetTuttoMs = 5000;

void silenzioso(QtMsgType, const QMessageLogContext&, const QString&) {}

void muro(MainWindow& win, CTipoLucRec* piano, QPointF da, QPointF a)
{
    auto* m = new CTipoMurRec(piano, &win);
    m->setPosNoSignal(da);
    m->setLine(QLineF(QPointF(0, 0), a - da));
    m->setSpessP(kMezzoSpessore, kMezzoSpessore);
    m->refreshSelectionPolygon(-1);
    m->setAltezze(kAltezza, kAltezza);
}

// The room of the click, inside the walls' faces.
bool stanzaGiusta(CTipoLucRec* piano, QPointF centro)
{
    CTipoSolSpezRec* ultimo = nullptr;
    for (QGraphicsItem* figlio : piano->childItems())
        if (auto* p = dynamic_cast<CTipoSolSpezRec*>(figlio); p && p->isVisible())
            ultimo = p;
    if (!ultimo)
        return false;
    const QRectF atteso(centro.x() - kLato / 2 + kMezzoSpessore, centro.y() - kLato / 2 + kMezzoSpessore,
                        kLato - 2 * kMezzoSpessore, kLato - 2 * kMezzoSpessore);
    const QPolygonF p = ultimo->getScenePolygon();
    return p.size() == 4 && std::abs(p.boundingRect().width() - atteso.width()) < 1e-6
        && std::abs(p.boundingRect().height() - atteso.height()) < 1e-6
        && (p.boundingRect().center() - atteso.center()).manhattanLength() < 1e-6;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    QTextStream out(stdout);

    MainWindow win;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    int muri = 0;
    // Walls run past the corners by their half thickness, so that they overlap there.
    for (int r = 0; r <= kStanze; ++r)
        for (int c = 0; c < kStanze; ++c, muri += 2) {
            muro(win, piano, QPointF(c * kLato - kMezzoSpessore, r * kLato), QPointF((c + 1) * kLato + kMezzoSpessore, r * kLato));
            muro(win, piano, QPointF(r * kLato, c * kLato - kMezzoSpessore), QPointF(r * kLato, (c + 1) * kLato + kMezzoSpessore));
        }
    const QPointF centro((kStanze / 2 + 0.5) * kLato, (kStanze / 2 + 0.5) * kLato);
    const QPointF click = centro + QPointF(30, -40);
    bool tuttoGiusto = true;

    struct Prova {
        const char* nome;
        qreal raggio;
        qreal obiettivo;
    };
    for (const Prova& prova : {Prova{"default radius", kRaggioDefault, kTargetClickMs},
                               Prova{"whole plan", kStanze * kLato * 2, kTargetTuttoMs}}) {
        QElapsedTimer cronometro;
        cronometro.start();
        Secchiello secchiello(&win);
        secchiello.setRaggiXY(prova.raggio, prova.raggio);
        const bool creato = secchiello.SubRiempiConSpezzata(click);
        const qreal ms = cronometro.nsecsElapsed() / 1e6;
        const bool giusto = creato && stanzaGiusta(piano, centro);
        tuttoGiusto = tuttoGiusto && giusto;
        out << "Secchiello, " << muri << " walls, " << prova.nome << ": " << QString::number(ms, 'f', 1)
            << " ms (target " << prova.obiettivo << " ms), room " << (giusto ? "as expected" : "WRONG") << "\n";
        out.flush();
    }
    return tuttoGiusto ? 0 : 1;
}
