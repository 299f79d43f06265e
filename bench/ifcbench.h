// The building the IFC benchmarks write and read: a floor of walls in the wall model's
// grid, each with two windows, and flat slabs beside them. The export benchmark times
// writing it; the import benchmark reads the large one (scriviEdificioGrande).
#ifndef IFCBENCH_H
#define IFCBENCH_H

#include "app/mainwindow.h"
#include "bench/modellomuri.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/ifc/ifcexporter.h"
#include "platform/drawingdb/oderror.h"

#include <QPolygonF>
#include <QString>

namespace ifcBench {

constexpr qreal kLatoSolaio = 400;
constexpr qreal kSpessoreSolaio = 20;
// About 28 MB of IFC4: 2.7 times the export benchmark's building.
constexpr int kMuriGrande = 5400;
constexpr int kSolaiGrande = 1350;

// `muri` walls with two shown windows each and `solai` flat square slabs on a new
// floor of `win`.
inline void costruisciEdificio(MainWindow& win, int muri, int solai)
{
    CTipoLucRec* piano = modelloMuri::pianoVuoto(win);
    for (int i = 0; i < muri; ++i) {
        const QPointF inizio((i % modelloMuri::kColonne) * modelloMuri::kPassoX,
                             (i / modelloMuri::kColonne) * modelloMuri::kPassoY);
        CTipoMurRec* muro = modelloMuri::nuovoMuro(win, piano, inizio);
        for (CTipoAperturaRec* vano : muro->getListOpening())
            vano->setTipoVisibilita(1);
    }
    const qreal oltreIMuri = -2 * kLatoSolaio;
    for (int i = 0; i < solai; ++i) {
        const QRectF quadrato((i % modelloMuri::kColonne) * modelloMuri::kPassoX,
                              oltreIMuri - (i / modelloMuri::kColonne) * modelloMuri::kPassoY, kLatoSolaio,
                              kLatoSolaio / 2);
        auto* solaio = new CTipoSolSpezRec(QPolygonF(quadrato), piano);
        solaio->setMyDocument(&win);
        solaio->setTipo3D(tipoSolido::solaio);
        solaio->setSpessoreSolaio(kSpessoreSolaio);
        solaio->setPendenzaSol(0);
    }
}

// Writes `win`'s building as IFC4 at `percorso`; false, with the reason in `errore`,
// when it could not.
inline bool scriviEdificio(MainWindow& win, const QString& percorso, QString* errore = nullptr)
{
    try {
        IfcExporter exporter(&win);
        exporter.writeIfcFile(percorso, 2);
        return true;
    } catch (const OdError& e) {
        if (errore)
            *errore = QString::fromStdWString(e.description().c_str());
        return false;
    }
}

// The import benchmark's file: a window of its own with the large building, written
// at `percorso`.
inline bool scriviEdificioGrande(const QString& percorso, QString* errore = nullptr)
{
    MainWindow win;
    costruisciEdificio(win, kMuriGrande, kSolaiGrande);
    return scriviEdificio(win, percorso, errore);
}

} // namespace ifcBench

#endif // IFCBENCH_H
