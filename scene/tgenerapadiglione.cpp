#include "scene/tgenerapadiglione.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <QtMath>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

// Points this close on both axes are one point.
constexpr qreal kPuntoUguale = 1e-11;
// Consecutive outline vertices this close are merged before the generation.
constexpr qreal kVerticiUguali = 1e-6;
// How far each region is enlarged, so that points on its border count as inside.
constexpr qreal kAllargamento = 0.1;
// Angles (degrees) below which two lines count as parallel.
constexpr qreal kParalleleGronda = 1e-4;
constexpr qreal kParalleleLato = 1e-6;
// Outline sides per band of the inside test, about.
constexpr int kLatiPerBanda = 4;

bool diversi(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) > kPuntoUguale || std::abs(a.y() - b.y()) > kPuntoUguale;
}

qreal latoDi(const QLineF& l, const QPointF& p)
{
    return l.dx() * (p.y() - l.y1()) - l.dy() * (p.x() - l.x1());
}

// Two sides within kParalleleGronda degrees of each other, either way round: the sine of
// the angle between them from their cross product. The same test as comparing their
// angles, without the arc tangents that dominate on crowded pitches.
bool quasiParallele(const QLineF& a, const QLineF& b)
{
    static const qreal seno = std::sin(qDegreesToRadians(kParalleleGronda));
    const qreal prodotto = a.dx() * b.dy() - a.dy() * b.dx();
    const qreal la = a.dx() * a.dx() + a.dy() * a.dy();
    const qreal lb = b.dx() * b.dx() + b.dy() * b.dy();
    return prodotto * prodotto < seno * seno * la * lb;
}

} // namespace

TGeneraPadiglione::TGeneraPadiglione(MainWindow* win) : m_win(win) {}

QLineF TGeneraPadiglione::lato(int i) const
{
    const int n = int(m_contorno.size());
    const int a = ((i % n) + n) % n;
    return QLineF(m_contorno.at(a), m_contorno.at((a + 1) % n));
}

void TGeneraPadiglione::allarga(QPolygonF& regione)
{
    // Every side moved outwards; the vertices are where the moved sides meet. Of the two
    // ways round, outwards is the one with the longer perimeter.
    const int n = int(regione.size());
    for (int k = 0; k < n; ++k) {
        const QPointF d = regione.at((k + 1) % n) - regione.at(k);
        if (std::abs(d.x()) < kVerticiUguali && std::abs(d.y()) < kVerticiUguali) {
            m_degenere |= kVerticiCoincidenti;
            return;
        }
    }
    QPolygonF migliore;
    qreal perimetroMigliore = -1;
    for (int verso = 0; verso < 2; ++verso) {
        std::vector<QLineF> spostati(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            QLineF sinistra;
            QLineF destra;
            BordiParalleliDbl(QLineF(regione.at(k), regione.at((k + 1) % n)), 2 * kAllargamento, sinistra, destra);
            spostati[std::size_t(k)] = verso ? destra : sinistra;
        }
        QPolygonF candidato(n);
        qreal perimetro = 0;
        for (int k = 0; k < n; ++k) {
            const QLineF& prima = spostati[std::size_t((k + n - 1) % n)];
            const QLineF& dopo = spostati[std::size_t(k)];
            QPointF vertice;
            if (prima.intersects(dopo, &vertice) == QLineF::NoIntersection) {
                m_degenere |= kBordiParalleli;
                // Sides in line: the shared vertex moved square onto the next side's line.
                const QPointF v = regione.at(k);
                const QPointF d = dopo.p2() - dopo.p1();
                const qreal t = QPointF::dotProduct(v - dopo.p1(), d) / QPointF::dotProduct(d, d);
                vertice = dopo.p1() + t * d;
            }
            candidato[k] = vertice;
        }
        for (int k = 0; k < n; ++k)
            perimetro += QLineF(candidato.at(k), candidato.at((k + 1) % n)).length();
        if (perimetro > perimetroMigliore) {
            perimetroMigliore = perimetro;
            migliore = candidato;
        }
    }
    regione = migliore;
}

QPolygonF TGeneraPadiglione::regione(int i, qreal tolleranzaGradi)
{
    const QLineF proprio = lato(i);
    const QLineF precedente = lato(i - 1);
    QLineF fine;
    QLineF inizio;
    BisettricePos(proprio, lato(i + 1), fine, m_latoInterno);
    BisettricePos(proprio, precedente, inizio, m_latoInterno);
    QPolygonF r;
    QPointF x;
    if (IntersezioneSegmentiAngDbl(fine, inizio, x, tolleranzaGradi) && (latoDi(precedente, x) > 0) == m_latoInterno)
        r << proprio.p1() << proprio.p2() << x;
    else
        r << proprio.p1() << proprio.p2() << fine.p2() << inizio.p2();
    allarga(r);
    return r;
}

void TGeneraPadiglione::aggiungiPunto(const QPointF& p)
{
    if (m_numPunti == 0 || diversi(p, m_falda.last()))
        m_falda.append(p);
    m_numPunti = int(m_falda.size());
}

bool TGeneraPadiglione::internoContorno(const QPointF& p) const
{
    if (m_bande.empty())
        return false;
    const qreal b = std::floor((p.y() - m_yBande) / m_altezzaBanda);
    if (b < 0 || b >= qreal(m_bande.size()))
        return false;
    bool dentro = false;
    for (int i : m_bande[std::size_t(b)]) {
        const QLineF l = lato(i);
        if ((l.y1() > p.y()) != (l.y2() > p.y())) {
            const qreal x = l.x1() + (p.y() - l.y1()) * l.dx() / l.dy();
            if (x > p.x())
                dentro = !dentro;
        }
    }
    return dentro;
}

bool TGeneraPadiglione::tagliaIndietro(const QPolygonF& regioneLato)
{
    for (int m = int(m_falda.size()); m >= 3; --m) {
        const QLineF l(m_falda.at(m - 2), m_falda.at(m - 1));
        QPointF a;
        if (!IntersezioneRettaDbl(m_bisettriceCandidata, l, a))
            continue;
        if (!PtInternoPoligonoDbl(a, m_regioneGronda) || !PtInternoPoligonoDbl(a, regioneLato) || !internoContorno(a)
            || !PtInternoSegDbl(a, l))
            continue;
        m_falda[m - 1] = a;
        m_falda.resize(m);
        m_numPunti = m;
        return true;
    }
    return false;
}

void TGeneraPadiglione::togliIncroci()
{
    const int m = m_numPunti;
    // Only points move here, never the count: the array is read and written in place.
    QPointF* punti = m_falda.data();
    // Sides whose extents do not meet cannot cross within both: the box test spares the
    // rest on long pitches.
    constexpr qreal kMargine = 1e-6;
    for (int a = 1; a <= m; ++a) {
        const int h0 = a % m;
        const int h1 = (a + 1) % m;
        // The side's start never moves in this pass; its end moves when it is cut.
        const QPointF hs = punti[h0];
        QPointF he = punti[h1];
        QRectF boxH = QRectF(hs, he).normalized().adjusted(-kMargine, -kMargine, kMargine, kMargine);
        // The other side runs from the one after this one round the pitch, its index
        // wrapped by hand: a modulo per pair costs more than the rest of the test.
        int j1 = h1;
        for (int j = 1; j <= m - 2; ++j) {
            const int j0 = j1;
            j1 = j0 + 1 == m ? 0 : j0 + 1;
            const QPointF js = punti[j0];
            const QPointF je = punti[j1];
            if (std::min(js.x(), je.x()) > boxH.right() || std::max(js.x(), je.x()) < boxH.left()
                || std::min(js.y(), je.y()) > boxH.bottom() || std::max(js.y(), je.y()) < boxH.top())
                continue;
            if (!diversi(hs, he) || !diversi(js, je) || !diversi(je, hs) || !diversi(js, he))
                continue;
            const QLineF h(hs, he);
            const QLineF k(js, je);
            QPointF p;
            if (!quasiParallele(h, k) && IntersezioneRettaDbl(h, k, p) && PtInternoSegDbl(p, h)
                && PtInternoSegDbl(p, k)) {
                punti[h1] = p;
                punti[j0] = p;
                he = p;
                boxH = QRectF(hs, he).normalized().adjusted(-kMargine, -kMargine, kMargine, kMargine);
            }
        }
    }
}

void TGeneraPadiglione::togliRipetuti()
{
    for (int i = 0; i + 1 < m_falda.size();) {
        if (!diversi(m_falda.at(i), m_falda.at(i + 1)))
            m_falda.remove(i + 1);
        else
            ++i;
    }
    m_numPunti = int(m_falda.size());
}

void TGeneraPadiglione::creaFalda(CTipoSolSpezRec* polygon)
{
    CTipoLucRec* piano = m_win->currentLayer();
    auto* falda = new CTipoSolSpezRec(m_win->defaultPolygon(), piano);
    falda->setQuota(polygon->quota());
    falda->setSpessoreSolaio(polygon->spessoreSolaio());
    falda->setPolygon(m_falda);
    falda->setMyDocument(m_win);
    falda->setAltezzeVertici(QList<qreal>(m_falda.size(), 0.0));
    falda->setTipo3D(tetto);
    falda->setChiuso(true);
    falda->createSelectionPolygon();
    falda->addHandles();
    falda->setSelectableMovable();
    falda->calcolaAltezzeVertici();
    falda->setSelected(true);
    if (!m_macro)
        m_macro.emplace(m_win->undoStack, QCoreApplication::translate("TGeneraPadiglione", "Tetto a padiglione"));
    m_win->undoStack->push(new AddCommand(falda, m_win->getScene(), piano, true));
    ++m_falde;
    qCDebug(logScena) << "dimensioni:" << falda->polygon().size() << falda->mz.size();
}

void TGeneraPadiglione::Main(CTipoSolSpezRec* polygon, const qreal& slope)
{
    Q_UNUSED(slope);
    m_falde = 0;
    m_degenere = kNessuno;
    m_macro.reset();
    if (!polygon || !m_win || !m_win->currentLayer() || !m_win->undoStack)
        return;

    // Coinciding consecutive vertices would leave an eave without a length: merged first.
    m_contorno.clear();
    for (const QPointF& p : polygon->getScenePolygon()) {
        if (m_contorno.isEmpty() || !PuntiUgualiEpsDbl(p, m_contorno.last(), kVerticiUguali))
            m_contorno.append(p);
    }
    while (m_contorno.size() > 1 && PuntiUgualiEpsDbl(m_contorno.first(), m_contorno.last(), kVerticiUguali))
        m_contorno.removeLast();
    const int n = int(m_contorno.size());
    if (n < 3)
        return;

    qreal somma = 0;
    for (int k = 0; k < n; ++k) {
        const QLineF l = lato(k);
        somma += l.dx() * (l.y1() + l.y2()) / 2;
    }
    m_latoInterno = somma < 0;

    const QRectF box = m_contorno.boundingRect();
    const int numBande = std::max(1, n / kLatiPerBanda);
    m_yBande = box.top();
    m_altezzaBanda = std::max(box.height() / numBande, kVerticiUguali);
    m_bande.assign(std::size_t(numBande), {});
    for (int k = 0; k < n; ++k) {
        const QLineF l = lato(k);
        const int b0 = std::clamp(int(std::floor((std::min(l.y1(), l.y2()) - m_yBande) / m_altezzaBanda)), 0, numBande - 1);
        const int b1 = std::clamp(int(std::floor((std::max(l.y1(), l.y2()) - m_yBande) / m_altezzaBanda)), 0, numBande - 1);
        for (int b = b0; b <= b1; ++b)
            m_bande[std::size_t(b)].push_back(k);
    }

    // A side's region is the same whichever eave meets it: built once.
    std::vector<QPolygonF> regioniLato(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        regioniLato[std::size_t(k)] = regione(k, kParalleleLato);

    for (int i = 0; i < n; ++i) {
        m_numPunti = 0;
        m_falda.clear();
        m_bisettriceImpostata = false;
        aggiungiPunto(m_contorno.at(i));
        aggiungiPunto(m_contorno.at((i + 1) % n));
        const QLineF gronda(m_falda.first(), m_falda.at(1));
        m_regioneGronda = regione(i, kParalleleGronda);
        for (int k = 1; k < n; ++k) {
            const int s = (i + k) % n;
            if (k == 1) {
                BisettricePos(gronda, lato(s), m_bisettriceCorrente, m_latoInterno);
                m_bisettriceImpostata = true;
                continue;
            }
            m_regioneLato = regioniLato[std::size_t(s)];
            BisettricePos(gronda, lato(s), m_bisettriceCandidata, m_latoInterno);
            QPointF a;
            if (IntersezioneSegmentiAngDbl(m_bisettriceCorrente, m_bisettriceCandidata, a, kParalleleLato)
                && PtInternoSegDbl(a, m_bisettriceCandidata) && PtInternoPoligonoDbl(a, m_regioneGronda)
                && PtInternoPoligonoDbl(a, m_regioneLato) && internoContorno(a)) {
                m_incrocio = a;
                aggiungiPunto(a);
                m_bisettriceCorrente = m_bisettriceCandidata;
            } else if (tagliaIndietro(m_regioneLato)) {
                m_bisettriceCorrente = m_bisettriceCandidata;
            }
        }
        togliIncroci();
        togliRipetuti();
        if (m_falda.size() > 2)
            creaFalda(polygon);
    }
    m_macro.reset();

    // Told once, however many regions were degenerate.
    if (m_degenere & kVerticiCoincidenti)
        utility::alertMessage(QCoreApplication::translate(
            "TGeneraPadiglione", "Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l'operazione."));
    if (m_degenere & kBordiParalleli)
        utility::alertMessage(QCoreApplication::translate("TGeneraPadiglione", "Alcuni dei bordi sono paralleli!"));
}
