// Turning walls into the 3D view's textured triangles, one builder per wall as the 3D
// window does: 10,000 plain walls, then 10,000 walls with a window, a door with jambs and
// an arched window with splayed jambs each. Prints the first run (the walls' outlines
// computed on the way) and the median of the runs after it, against the targets.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "view3d/cspliface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {
constexpr int kMuri = 10000;
constexpr int kColonne = 100;
constexpr qreal kPasso = 800;        // cm between the walls' starts
constexpr qreal kLunghezzaMuro = 600;
constexpr qreal kMezzoSpessore = 15;
constexpr qreal kAltezza = 300;
constexpr qreal kAngoloPasso = 7;    // degrees, each wall turned a little more
constexpr double kTile = 100;        // texture tile, cm
constexpr int kRipetizioni = 5;
constexpr qreal kTargetPianiMs = 1000;
constexpr qreal kTargetApertureMs = 3000;

struct Vano {
    qreal distanza;
    qreal larghezza;
    int tipo;
    int forma;
    bool porta;
    qreal davanzale;
    qreal altezza;
};
constexpr Vano kVani[] = {
    {40, 100, kPFnoMazzette, kPFnormale, false, 90, 120},
    {200, 90, kPFMazzRette, kPFnormale, true, 0, 210},
    {380, 120, kPFMazzObliq, kPFarcoSemicircolare, false, 80, 140},
};

QVector<CTipoMurRec*> creaMuri(MainWindow& win, CTipoLucRec* piano, bool conAperture, CTipoMateriale* materiale)
{
    QVector<CTipoMurRec*> muri;
    CTipoAperturaRec modello(nullptr, &win);
    for (int i = 0; i < kMuri; ++i) {
        auto* muro = new CTipoMurRec(piano, &win);
        const QPointF inizio(kPasso * (i % kColonne), kPasso * (i / kColonne));
        QLineF asse(QPointF(0, 0), QPointF(kLunghezzaMuro, 0));
        asse.setAngle(i * kAngoloPasso);
        muro->setPosNoSignal(inizio);
        muro->setLine(asse);
        muro->setSpessP(kMezzoSpessore, kMezzoSpessore);
        muro->refreshSelectionPolygon(-1);
        muro->setAltezze(kAltezza, kAltezza);
        for (int m = 0; m < CTipoMurRec::kNumMateriali; ++m)
            muro->setMuroMat(m, materiale);
        if (conAperture) {
            for (const Vano& v : kVani) {
                CTipoAperturaRec* a = muro->addOpeningNew(v.distanza, v.larghezza, &modello);
                a->setPortaSI(v.porta);
                a->setDavSoglia(v.davanzale);
                a->setAltezza(v.altezza);
                a->setTipoPF(v.tipo);
                a->setFormaPF(v.forma);
                a->setTipoVisibilita(1);
            }
            muro->updateOpening();
        }
        muri.append(muro);
    }
    return muri;
}

// One run over all the walls; the parts are counted so that nothing is optimised away.
qreal facceMs(const QVector<CTipoMurRec*>& muri, qsizetype& parti)
{
    QElapsedTimer cronometro;
    cronometro.start();
    parti = 0;
    for (CTipoMurRec* muro : muri) {
        CSpliFace builder(kSpliTriangoli, true);
        parti += builder.splitWall(muro, false).size();
    }
    return cronometro.nsecsElapsed() / 1e6;
}

void misura(QTextStream& out, const QString& titolo, const QVector<CTipoMurRec*>& muri, qreal target)
{
    qsizetype parti = 0;
    const qreal primaMs = facceMs(muri, parti);
    QVector<qreal> tempi;
    for (int r = 0; r < kRipetizioni; ++r)
        tempi.append(facceMs(muri, parti));
    std::sort(tempi.begin(), tempi.end());
    const qreal medianaMs = tempi.at(tempi.size() / 2);
    out << titolo << ": " << muri.size() << " walls, " << parti << " parts\n";
    out << "  first run (outlines computed): " << QString::number(primaMs, 'f', 1) << " ms (target " << target
        << " ms) " << (primaMs < target ? "ok" : "SLOW") << "\n";
    out << "  median of " << kRipetizioni << " further runs: " << QString::number(medianaMs, 'f', 1) << " ms\n";
    out.flush();
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The figures are of the elements alone: no settings read, no start-up floors.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    MainWindow win;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    auto* materiale = new CTipoMateriale(&win);
    materiale->textureDiffuse = new CtipoTexture(serieDocumento);
    materiale->textureDiffuse->larghezza = kTile;
    materiale->textureDiffuse->altezza = kTile;
    materiale->textureAttiva = true;

    QTextStream out(stdout);
    misura(out, QStringLiteral("plain walls to textured triangles"), creaMuri(win, piano, false, materiale),
           kTargetPianiMs);
    misura(out, QStringLiteral("walls with three openings to textured triangles"),
           creaMuri(win, piano, true, materiale), kTargetApertureMs);
    return 0;
}
