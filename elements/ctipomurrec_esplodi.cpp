// The wall exploded into segments: its visible faces and ends, the jamb lines and the
// lines across each opening, then its openings' own axis lines. The wall stays.
#include "elements/ctipomurrec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

#include <QDebug>
#include <QUndoStack>

namespace {
// The lines across an opening are drawn with the thin pen.
constexpr int kSpessoreLineeVano = 1;
}

// Works through three coordinate systems: the outline is in the wall's, it passes through the
// scene's, and the segments are stored in the floor's. Without a floor, a window and a scene
// nothing is created.
void CTipoMurRec::separaInSegmenti(CTipoLucRec* piano)
{
    MainWindow* win = myDocument();
    auto* scena = dynamic_cast<Scene*>(scene());
    if (!piano || !win || !scena) {
        qCWarning(logElementi) << "CTipoMurRec::separaInSegmenti: needs a floor, a window and a scene";
        return;
    }
    const bool registra = !win->sospendiUndoRedo() && win->undoStack;
    const auto inScena = [this](const QLineF& l) { return QLineF(mapToScene(l.p1()), mapToScene(l.p2())); };
    // `comando` asks for an undo step, which is pushed only while recording is on. Each such
    // segment gets an AddCommand of its own.
    const auto nuovo = [&](const QLineF& scenaLinea, const QPen& penna, int spessore, bool comando) {
        auto* s = new CTipoSegRec(QLineF(piano->mapFromScene(scenaLinea.p1()), piano->mapFromScene(scenaLinea.p2())),
                                  piano, win);
        s->setZValue(scena->zValueMassimo());
        s->setPenSpessore(spessore);
        s->setPen(penna);
        s->setZ1(m_quotaP[0]);
        s->setZ2(m_quotaP[1]);
        s->OrdinaEstremi();
        s->aggiornaPos();
        if (!comando || registra) {
            s->setSelectableMovable();
            s->addLabels();
            s->addHandles();
        }
        if (comando && registra)
            win->undoStack->push(new AddCommand(s, scena, piano, true));
    };

    const ContornoMuro& contorno = contornoInCache();
    // The faces come already cut at the openings and halved between neighbours: one line per face
    // with no opening, two with one, four with two.
    QList<QLineF> facce;
    if (getVis_Front())
        facce += contorno.front;
    if (getVis_Back())
        facce += contorno.back;
    for (const QLineF& l : std::as_const(facce))
        nuovo(inScena(l), pen(), spessore(), true);
    // The ends are already in scene coordinates, so they skip inScena.
    if (getVis_Right())
        nuovo(getRightScene(), pen(), spessore(), true);
    if (getVis_Left())
        nuovo(getLeftScene(), pen(), spessore(), true);

    // Copied: the segments made below may change the drawing the kept outline came from.
    const QList<CColorLineF> record = contorno.linee;
    // Every record is drawn here, whatever its m_visible says: that flag only decides the lines
    // across the opening below.
    for (const CColorLineF& r : record)
        nuovo(inScena(QLineF(r.m_p1, r.m_p2)), pen(), spessore(), false);
    // calcolaContorno appends the three records of an opening's start side, then the three of its
    // end side. A trailing incomplete group would be skipped.
    for (int g = 0; g + ContornoMuro::kRecordPerApertura <= record.size(); g += ContornoMuro::kRecordPerApertura) {
        for (int j = 0; j < ContornoMuro::kRecordPerLato; ++j) {
            // Only start-side records can be visible. Each is paired with the same record of the
            // end side, and joining their first points gives a line across the opening: in the
            // second group, record 7 goes with record 10.
            const CColorLineF& inizio = record.at(g + j);
            if (!inizio.m_visible)
                continue;
            QPen sottile(inizio.m_color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            // A cosmetic pen keeps its width on screen at any zoom.
            sottile.setCosmetic(true);
            nuovo(inScena(QLineF(inizio.m_p1, record.at(g + j + ContornoMuro::kRecordPerLato).m_p1)), sottile,
                  kSpessoreLineeVano, true);
        }
    }
    // The openings add their own segments last, in order from end 1, and deleted ones add none.
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    for (CTipoAperturaRec* apertura : aperture)
        apertura->separaInSegmenti(piano);
}
