// The benchmarks' model of the 3D view: a floor of 2,000 walls, each 400 cm long with
// two openings, in a grid of 40 by 50.
#ifndef MODELLOMURI_H
#define MODELLOMURI_H

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "view3d/mywindowogre.h"
#include "view3d/ogre3dwin.h"

#include <QSet>
#include <QString>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <vector>

namespace modelloMuri {

constexpr int kColonne = 40;
constexpr int kRighe = 50;
constexpr qreal kLunghezzaMuro = 400;
constexpr qreal kPassoX = 500;
constexpr qreal kPassoY = 300;
constexpr qreal kMezzoSpessore = 15;
constexpr qreal kAltezzaMuro = 300;
// Two openings per wall, 100 wide, at 50 and 250 from the wall's start.
constexpr qreal kLarghezzaVano = 100;
constexpr qreal kDistanzeVani[] = {50, 250};
constexpr qreal kDavanzale = 90;
constexpr qreal kAltezzaVano = 120;
constexpr std::size_t kVaniPerMuro = std::size(kDistanzeVani);

inline CTipoMurRec* nuovoMuro(MainWindow& win, CTipoLucRec* piano, QPointF inizio)
{
    auto* muro = new CTipoMurRec(piano, &win);
    muro->setPosNoSignal(inizio);
    muro->setLine(QLineF(QPointF(0, 0), QPointF(kLunghezzaMuro, 0)));
    muro->setSpessP(kMezzoSpessore, kMezzoSpessore);
    muro->refreshSelectionPolygon(-1);
    muro->setAltezze(kAltezzaMuro, kAltezzaMuro);
    CTipoAperturaRec modello(nullptr, &win);
    for (qreal distanza : kDistanzeVani) {
        CTipoAperturaRec* vano = muro->addOpeningNew(distanza, kLarghezzaVano, &modello);
        vano->setDavSoglia(kDavanzale);
        vano->setAltezza(kAltezzaVano);
    }
    muro->updateOpening();
    return muro;
}

// The program's camera on the overlay floor, as a started window has them: the 3D view
// looks through it.
inline void aggiungiCamera(MainWindow& win)
{
    if (!win.overlayLayer) {
        win.overlayLayer = new CTipoLucRec;
        win.overlayLayer->setMyDocument(&win);
        win.getScene()->addItem(win.overlayLayer);
    }
    if (!win.camera())
        win.createCamera();
}

// The 3D view of `win` on the shown `host`, or in memory without a display; null after
// telling why it could not start. The host is shown because refreshes skip a hidden one;
// its size does not matter.
inline Ogre3DWin* avviaVista3D(MainWindow& win, myWindowOgre& host, bool conFinestra)
{
    constexpr int kLatoHost = 256;
    host.resize(kLatoHost, kLatoHost);
    host.show();
    if (conFinestra && !QTest::qWaitForWindowExposed(&host)) {
        QTextStream(stderr) << "the 3D host window was never shown\n";
        return nullptr;
    }
    win.setMainOgre3D(&host);
    auto* vista = new Ogre3DWin(&win);
    if (conFinestra) {
        vista->injectMainWindow(&host);
        if (!vista->initAppEx()) {
            QTextStream(stderr) << "the 3D view could not start on this display\n";
            return nullptr;
        }
    } else {
        vista->initSenzaFinestra();
    }
    m_ogreApp = vista;
    return vista;
}

// An empty floor in the window's scene and floor list.
inline CTipoLucRec* pianoVuoto(MainWindow& win)
{
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    return piano;
}

// The floor, in the window's scene and floor list, filled with the walls.
inline std::vector<CTipoMurRec*> costruisci(MainWindow& win, CTipoLucRec*& piano)
{
    piano = pianoVuoto(win);
    std::vector<CTipoMurRec*> muri;
    for (int i = 0; i < kColonne * kRighe; ++i)
        muri.push_back(nuovoMuro(win, piano, QPointF((i % kColonne) * kPassoX, (i / kColonne) * kPassoY)));
    return muri;
}

// The builders' trace lines, and a warning repeated for each of thousands of walls,
// would drown the figures: each warning is shown once.
inline void senzaTracce(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio)
{
    static QSet<QString> visti;
    if (tipo == QtDebugMsg || tipo == QtInfoMsg || visti.contains(messaggio))
        return;
    visti.insert(messaggio);
    QTextStream(stderr) << qFormatLogMessage(tipo, contesto, messaggio) << "\n";
}

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.at(v.size() / 2);
}

} // namespace modelloMuri

#endif // MODELLOMURI_H
