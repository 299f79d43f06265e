// Saving, opening and closing a document of 100,000 elements on ten floors, in the mix of
// a plan: in every 50 elements 20 segments, 10 polygons, 5 circles, 5 rectangles, 5
// walls, 4 arcs and a text. Prints the milliseconds of the save, of the open into a new
// window and of closing that window. A plan is on screen before the user can save it: its
// view's first paint (the scene's index, each element's bounds) comes before the save and
// is printed apart, as is the opened window's.
#include "app/mainwindow.h"
#include "bench/finestradocumento.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "document/cserialize.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {
constexpr int kElementi = 100000;
constexpr int kPiani = 10;
// Positions in each run of kElementiPerCiclo elements where each kind ends.
constexpr int kElementiPerCiclo = 50;
constexpr int kFineSegmenti = 20;
constexpr int kFinePoligoni = 30;
constexpr int kFineCerchi = 35;
constexpr int kFineRettangoli = 40;
constexpr int kFineMuri = 45;
constexpr int kFineArchi = 49;
constexpr qreal kPasso = 50;
constexpr int kColonne = 100;
constexpr qreal kMassimoSalvaApriMs = 5000;
constexpr qreal kMassimoChiusuraMs = 2000;
void riempi(MainWindow& win)
{
    for (int p = 0; p < kPiani; ++p) {
        CTipoLucRec* piano = nuovoPianoBench(win, p);
        for (int i = 0; i < kElementi / kPiani; ++i) {
            const QPointF origine((i % kColonne) * kPasso, (i / kColonne) * kPasso);
            const int posizione = i % kElementiPerCiclo;
            if (posizione < kFineSegmenti) {
                new CTipoSegRec(QLineF(origine, origine + QPointF(40, 10)), piano, &win);
            } else if (posizione < kFinePoligoni) {
                auto* poligono = new CTipoSolSpezRec(piano, &win);
                poligono->setPolygon(QPolygonF({origine, origine + QPointF(30, 0), origine + QPointF(30, 30)}));
            } else if (posizione < kFineCerchi) {
                auto* cerchio = new CTipoEllisseRec(QRectF(origine, QSizeF(20, 20)), piano);
                cerchio->setMyDocument(&win);
                cerchio->setRadius1(10);
                cerchio->setRadius2(10);
            } else if (posizione < kFineRettangoli) {
                auto* rettangolo = new CTipoRetRec(QRectF(origine, QSizeF(30, 20)), piano);
                rettangolo->setMyDocument(&win);
            } else if (posizione < kFineMuri) {
                auto* muro = new CTipoMurRec(piano, &win);
                muro->setLine(QLineF(origine, origine + QPointF(45, 0)));
                muro->setSpessP(20, 20);
                muro->refreshSelectionPolygon(-1);
                muro->setAltezze(300, 300);
            } else if (posizione < kFineArchi) {
                auto* arco = new CTipoArcoRec(piano, &win);
                arco->setCenter(origine);
                arco->setRadius(15);
                arco->setAngoloFinale(90);
                arco->ricostruisciPercorso();
            } else {
                auto* testo = new CTipoTxtRec(piano, &win);
                testo->setPlainText(QStringLiteral("Vano %1").arg(i));
                testo->setPos(origine);
            }
        }
    }
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The figures are of the elements alone: no settings read, no start-up floors.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    QTextStream out(stdout);
    sostituisciBloccoDefaultBench();
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("grande.tvmc"));

    FinestraBench sorgente;
    riempi(sorgente);
    QElapsedTimer orologio;
    orologio.start();
    sorgente.m_view->grab();
    const qint64 msPrimoDisegno = orologio.elapsed();
    orologio.restart();
    const bool salvato = CSerialize::saveGraphics(percorso, &sorgente);
    const qint64 msSalva = orologio.elapsed();

    auto aperta = std::make_unique<FinestraBench>();
    orologio.restart();
    CTipoLucRec* ultimo = nullptr;
    const bool letto =
        CSerialize::leggiDocumento(percorso, aperta->getScene(), ultimo) == CSerialize::EsitoLettura::Completo;
    const qint64 msApri = orologio.elapsed();
    orologio.restart();
    aperta->m_view->grab();
    const qint64 msPrimoDisegnoAperta = orologio.elapsed();
    const qsizetype itemLetti = aperta->getScene()->items().size();

    orologio.restart();
    aperta.reset();
    const qint64 msChiudi = orologio.elapsed();

    out << "document of " << kElementi << " elements, " << QFileInfo(percorso).size() << " bytes, "
        << itemLetti << " scene items once read\n";
    out << "first paint of the plan before the save: " << msPrimoDisegno << " ms, of the opened one: "
        << msPrimoDisegnoAperta << " ms\n";
    out << "save:  " << msSalva << " ms" << (salvato ? "" : " (FAILED)") << '\n';
    out << "open:  " << msApri << " ms" << (letto ? "" : " (FAILED)") << '\n';
    out << "save + open: " << msSalva + msApri << " ms (target < " << kMassimoSalvaApriMs << " ms)\n";
    out << "close: " << msChiudi << " ms (target < " << kMassimoChiusuraMs << " ms)\n";
    CSerialize::sostituisciBloccoDefault({}, {});
    const bool entroObiettivi =
        salvato && letto && msSalva + msApri < kMassimoSalvaApriMs && msChiudi < kMassimoChiusuraMs;
    return entroObiettivi ? 0 : 1;
}
