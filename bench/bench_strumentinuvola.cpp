// The cloud tools on large clouds: the surface of a 200 x 200 grid over 10,000,000
// points (target under 10 s) and the polylines traced from 20,000 band points (target
// under 2 s). Prints the times and checks that the grids choose exactly the points the
// plain scans choose: every node of a smaller surface, and every chain of the tracing.
// An argument sets the number of points of the large cloud.
#include "app/mainwindow.h"
#include "bench/finestradocumento.h"
#include "bench/misurebench.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/dialogsuperficiecloud.h"
#include "pointcloud/ovisepointcloud.h"
#include "pointcloud/primopuntofinestra.h"
#include "pointcloud/tracciasezione.h"

#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTextStream>

#include <cmath>

namespace {

constexpr qreal kTargetSuperficieMs = 10000;
constexpr qreal kTargetPoligoniMs = 2000;
constexpr double kLato = 3000;       // cm of the surveyed square
constexpr double kAltezza = 1000;    // cm of terrain relief

// A terrain: points in scan order (rows of the survey), heights from a gentle relief.
OViSEPointcloud* terreno(quint64 n, quint32 seme)
{
    auto* g = new OViSEPointcloud(nullptr);
    g->allocaPunti(n);
    QRandomGenerator caso(seme);
    float* p = g->getPoints();
    for (quint64 i = 0; i < n; ++i, p += 3) {
        const double x = kLato * (double(i) / double(n)) + caso.generateDouble() * 5;
        const double z = caso.generateDouble() * kLato;
        p[0] = float(std::fmod(x * 37, kLato));
        p[2] = float(z);
        p[1] = float(kAltezza * 0.5 * (1 + std::sin(x / 400) * std::cos(z / 300)));
    }
    g->setNumPoints(n);
    return g;
}

// Band points along the outlines of rooms, with the scatter of a survey.
QVector<QPointF> contorni(int n, quint32 seme)
{
    QRandomGenerator caso(seme);
    QVector<QPointF> punti;
    while (punti.size() < n) {
        const QRectF stanza(caso.bounded(5000), caso.bounded(5000), 200 + caso.bounded(600), 200 + caso.bounded(600));
        const QPolygonF lati = QPolygonF(stanza);
        for (int l = 0; l < 4 && punti.size() < n; ++l) {
            const QLineF lato(lati.at(l), lati.at(l + 1));
            const int quanti = int(lato.length() / 1.5);
            for (int i = 0; i < quanti && punti.size() < n; ++i)
                punti << lato.pointAt(double(i) / quanti)
                             + QPointF(caso.generateDouble() * 0.6, caso.generateDouble() * 0.6);
        }
    }
    return punti;
}

bool stessiNodi(const QList<OViSEPointcloud*>& gruppi, int passi, double d)
{
    const PrimoPuntoFinestra griglia(gruppi, d, ScansionePunti::Indicizzata);
    const PrimoPuntoFinestra scansione(gruppi, d, ScansionePunti::Completa);
    for (int k = 0; k < passi; ++k) {
        for (int i = 0; i < passi; ++i) {
            const double X = kLato * k / passi, Z = kLato * i / passi;
            float a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
            if (griglia.trova(X, Z, a[0], a[1], a[2]) != scansione.trova(X, Z, b[0], b[1], b[2])
                || a[0] != b[0] || a[1] != b[1] || a[2] != b[2])
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler(silenzioso);
    QTextStream out(stdout);
    PrompterMuto prompter;
    Prompter::install(&prompter);
    const quint64 punti = argc > 1 ? QByteArray(argv[1]).toULongLong() : 10000000u;
    bool riuscito = true;

    FinestraBench win;
    CTipoLucRec* piano = nuovoPianoBench(win, 0);
    QElapsedTimer t;
    t.start();
    auto* cloud = new CTipoCloudRec(piano, &win);
    cloud->aggiungiGruppo(terreno(punti / 2, 1));
    cloud->aggiungiGruppo(terreno(punti - punti / 2, 2));
    cloud->setBoundingVolume(cloud->calcolaBoundingBox());
    cloud->setNumeroDiPunti(int(cloud->numeroTotalePunti()));
    win.m_list_currentSelection = {cloud};
    out << "cloud of " << cloud->numeroTotalePunti() << " points made: " << ms(millisecondi(t)) << "\n";
    out.flush();

    DialogSUperficieCloud dialogo(&win);
    dialogo.initDialog();
    dialogo.findChild<QSpinBox*>(QStringLiteral("spinBoxNumerRIghe"))->setValue(200);
    dialogo.findChild<QSpinBox*>(QStringLiteral("spinBoxNumerocolonne"))->setValue(200);
    t.restart();
    dialogo.campionaColonne();
    const qreal campionamento = millisecondi(t);
    dialogo.creaSuperficie();
    const qreal superficie = campionamento + millisecondi(t);
    out << "surface 200 x 200, d 20: sampling " << ms(campionamento) << ", mesh " << ms(superficie - campionamento)
        << ", total " << ms(superficie) << " (target " << ms(kTargetSuperficieMs) << "), "
        << dialogo.ultimaSuperficie()->triMesh.size() << " triangles\n";
    riuscito &= superficie < kTargetSuperficieMs;
    out.flush();

    // The plain scan is slow: the check samples a smaller cloud.
    QList<OViSEPointcloud*> piccoli{terreno(200000, 3), terreno(100000, 4)};
    t.restart();
    const bool nodiUguali = stessiNodi(piccoli, 60, 3) && stessiNodi(piccoli, 40, 25);
    out << "surface nodes through the grid as through the scan (300,000 points): " << (nodiUguali ? "yes" : "NO")
        << " (" << ms(millisecondi(t)) << ")\n";
    riuscito &= nodiUguali;
    qDeleteAll(piccoli);

    const QVector<QPointF> banda = contorni(20000, 5);
    t.restart();
    const QList<QPolygonF> catene = tracciaCatene(banda, 0.5, 8, ScansionePunti::Indicizzata);
    const qreal indicizzata = millisecondi(t);
    const QList<QPolygonF> attese = tracciaCatene(banda, 0.5, 8, ScansionePunti::Completa);
    const qreal completa = millisecondi(t);
    out << "tracing 20,000 band points: grid " << ms(indicizzata) << " (target " << ms(kTargetPoligoniMs)
        << "), plain scan " << ms(completa) << ", " << catene.size() << " chains, same chains: "
        << (catene == attese ? "yes" : "NO") << "\n";
    riuscito &= indicizzata < kTargetPoligoniMs && catene == attese;

    // The whole tool on a cloud whose band holds those points.
    std::vector<float> xyz;
    for (const QPointF& p : banda)
        xyz.insert(xyz.end(), {float(p.x()), 0.0f, float(p.y())});
    auto* sezione = new OViSEPointcloud(nullptr);
    sezione->allocaPunti(quint64(banda.size()));
    std::copy(xyz.begin(), xyz.end(), sezione->getPoints());
    sezione->setNumPoints(quint64(banda.size()));
    auto* cloudSezione = new CTipoCloudRec(piano, &win);
    cloudSezione->aggiungiGruppo(sezione);
    cloudSezione->setDistanzaMin(0.5);
    cloudSezione->setDistanzaMax(8);
    t.restart();
    cloudSezione->creaPoligoniSezione(1, Qt::black);
    const qreal poligoni = millisecondi(t);
    out << "polylines from 20,000 band points: " << ms(poligoni) << " (target " << ms(kTargetPoligoniMs) << "), "
        << cloudSezione->poligoniSezione().size() << " polylines\n";
    riuscito &= poligoni < kTargetPoligoniMs;
    win.setWindowModified(false);
    out << (riuscito ? "all targets met" : "TARGET MISSED") << "\n";
    return riuscito ? 0 : 1;
}
