// Walls and openings of one old-format floor: each run of pieces in line becomes one wall
// of the receiving floor, then every stored opening goes into the walls that contain it.
#include "document/binaryinterpretsfile.h"
#include "document/wallchain.h"

#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"

#include <QHash>
#include <QPolygonF>

#include <cmath>
#include <memory>

namespace {

constexpr int kLivelloMuri = 4;
// The progress text runs a pass of the event loop, which on a large floor costs more than
// the wall or opening itself: it is given every so many records, as the segments do.
constexpr int kPassoAvanzamento = 100;
// An opening goes into every wall that holds its start; a drawing has a few there at a
// join, a damaged file may stack thousands, and each would cost a test and a placement.
constexpr int kMassimoMuriPerApertura = 16;
// Walls whose box is looked at for one opening: a cell of a drawing holds a few dozen.
constexpr int kMassimoCandidati = 1024;

// The walls of a floor found by the point an opening starts at: a grid of square cells,
// each listing the walls whose outline box covers it. A wall whose box covers too many
// cells is kept apart and tried for every point.
class IndiceMuri
{
public:
    static constexpr double kCella = 200.0;
    static constexpr qint64 kCelleMassime = 64;

    void aggiungi(int i, const QRectF& box)
    {
        if (!std::isfinite(box.left()) || !std::isfinite(box.top()) || !std::isfinite(box.right()) ||
            !std::isfinite(box.bottom()))
            return;
        if (!entro(box.left()) || !entro(box.right()) || !entro(box.top()) || !entro(box.bottom())) {
            m_grandi.append(i);
            return;
        }
        const double x0 = std::floor(box.left() / kCella), x1 = std::floor(box.right() / kCella);
        const double y0 = std::floor(box.top() / kCella), y1 = std::floor(box.bottom() / kCella);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > double(kCelleMassime)) {
            m_grandi.append(i);
            return;
        }
        for (qint64 cx = qint64(x0); cx <= qint64(x1); ++cx)
            for (qint64 cy = qint64(y0); cy <= qint64(y1); ++cy)
                m_celle[qMakePair(cx, cy)].append(i);
    }

    // Calls `f` with the walls that may contain `p`, in the order they were added, until
    // it answers false.
    template <typename F>
    void perCandidati(QPointF p, F f) const
    {
        static const QVector<int> nessuno;
        const QVector<int>* cella = &nessuno;
        if (entro(p.x()) && entro(p.y())) {
            const auto it = m_celle.constFind(qMakePair(qint64(std::floor(p.x() / kCella)), qint64(std::floor(p.y() / kCella))));
            if (it != m_celle.constEnd())
                cella = &*it;
        }
        // Both lists are in the order the walls were added: walk them as one.
        qsizetype g = 0, c = 0;
        while (g < m_grandi.size() || c < cella->size()) {
            const bool daGrandi = c >= cella->size() || (g < m_grandi.size() && m_grandi.at(g) < cella->at(c));
            if (!f(daGrandi ? m_grandi.at(g++) : cella->at(c++)))
                return;
        }
    }

private:
    // Coordinates beyond this are far outside any drawing and would not fit a cell number.
    static bool entro(double v) { return std::abs(v) < 1e15; }

    QHash<QPair<qint64, qint64>, QVector<int>> m_celle;
    QVector<int> m_grandi;
};

// Whether [inizio, inizio + larghezza] overlaps one of the stretches already placed in a
// wall. The wall's own test lets an opening through that covers another exactly, and a
// damaged file can repeat one record thousands of times on one spot.
bool coperta(const QVector<QPair<qreal, qreal>>& posate, qreal inizio, qreal larghezza)
{
    const qreal fine = inizio + larghezza;
    for (const auto& tratto : posate) {
        if (qMax(inizio, tratto.first) < qMin(fine, tratto.second) ||
            (qFuzzyCompare(inizio + 1, tratto.first + 1) && qFuzzyCompare(fine + 1, tratto.second + 1)))
            return true;
    }
    return false;
}

// The stored values of an opening record given to an opening.
void applicaRecordApertura(CTipoAperturaRec* apertura, const OpeningRecord& o)
{
    apertura->setDavSoglia(o.sillHeight);
    apertura->setAltezza(o.height);
    const bool comeDisegnata = o.side == 1;
    apertura->setBiPF(!comeDisegnata);
    apertura->setAmpMazzPF(0, comeDisegnata ? o.jambWidth1 : o.jambWidth2);
    apertura->setAmpMazzPF(1, comeDisegnata ? o.jambWidth2 : o.jambWidth1);
    apertura->setDimMazzPF(0, comeDisegnata ? o.jambDepth1 : o.jambDepth2);
    apertura->setDimMazzPF(1, comeDisegnata ? o.jambDepth2 : o.jambDepth1);
    apertura->setValPF(o.arrowValue);
    apertura->setTipoPF(o.placementKind);
    apertura->setFormaPF(qint8(o.shapeKind));
    apertura->setPortaSI(o.isDoor);
    apertura->setDimAutoPF(o.autoDimension);
    apertura->setFlagRiservatoPF(0, o.openingFlag2);
    apertura->setInvisibileInStampa(o.notPrinted);
    apertura->setSpessDavPF(o.sillThickness);
    apertura->setAref(o.code);
    apertura->setCatIns(0, o.category);
    apertura->setCatIns(1, o.setCode);
}

} // namespace

void BinaryInterpretsFile::buildWalls(CTipoLucRec* piano)
{
    QVector<WallRecord>& muri = m_wallRecords;
    const int totale = int(muri.size());
    if (totale == 0)
        return;
    const QString nomePiano = piano ? piano->getNomeLuc() : QString();
    // A tracing layer's floor is outside the scene: its walls get no grips.
    const bool conGrip = piano && piano->scene();
    WallChain catena(muri, m_openingRecords);
    for (int n = totale; n >= 1; --n) {
        if (muri.at(n - 1).used)
            continue;
        if ((totale - n) % kPassoAvanzamento == 0)
            setProgressText(tr("Lettura Muri %1 di %2: %3").arg(totale - n).arg(totale).arg(nomePiano));
        catena.chainFrom(n);
        const WallRecord& r = muri.at(n - 1);
        const WallRecord& s1 = muri.at(catena.side1Record - 1);
        const WallRecord& s2 = muri.at(catena.side2Record - 1);

        auto* muro = new CTipoMurRec(piano, m_win);
        muro->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        muro->setZValue(stackingLevel(kLivelloMuri));
        muro->setPenSpessore(wallPenThickness);
        muro->setData(0, int(s1.colourIndex));
        muro->setData(1, int(s1.fillIndex));
        muro->setData(2, int(s1.materialIndex1));
        muro->setData(3, int(s1.materialIndex2));
        muro->setData(4, int(s1.materialIndex3));
        muro->setData(5, int(s1.materialIndex4));

        const QPointF p1 = catena.axis.p1(), p2 = catena.axis.p2();
        muro->setPosNoSignal(p2);
        muro->setAxe(QPointF(0, 0), p1 - p2);
        muro->setFrontP1Scene(s1.front.p1());
        muro->setFrontP2Scene(s2.front.p2());
        muro->setBackP1Scene(s2.back.p2());
        muro->setBackP2Scene(s1.back.p1());
        muro->setLeftP1Scene(s1.leftEnd.p1());
        muro->setLeftP2Scene(s1.leftEnd.p2());
        muro->setRightP1Scene(s2.rightEnd.p1());
        muro->setRightP2Scene(s2.rightEnd.p2());
        muro->setVis_Left(s1.leftVisible);
        muro->setVis_Right(s2.rightVisible);

        muro->setSpessP(r.thickness2 / 2, r.thickness2 / 2);
        muro->setAltezze(s2.height2, s1.height1);
        muro->setQuote(s2.elevation2, s1.elevation1);
        muro->setDistMaxAggancio(0, r.snapDistance);
        muro->setDistMaxAggancio(1, r.snapDistance);
        muro->setDistMaxInters(0, wallMaxIntersection);
        muro->setDistMaxInters(1, wallMaxIntersection);
        muro->setAref(r.code);
        muro->setCatIns(0, r.category);
        muro->setCatIns(1, r.setCode);

        // A hidden end is closed straight across the faces.
        if (!s1.leftVisible) {
            muro->setLeftP1Scene(muro->getFrontScene().p1());
            muro->setLeftP2Scene(muro->getBackScene().p2());
            muro->setVis_Left(false);
        }
        if (!s2.rightVisible) {
            muro->setRightP1Scene(muro->getFrontScene().p2());
            muro->setRightP2Scene(muro->getBackScene().p1());
            muro->setVis_Right(false);
        }
        // Ends run from the front face to the back face, whichever way they were stored.
        const QLineF fronte = muro->getFrontScene(), retro = muro->getBackScene();
        const QLineF destra = muro->getRightScene(), sinistra = muro->getLeftScene();
        if (utility::comparePointFuzzy(destra.p2(), fronte.p2()) || utility::comparePointFuzzy(destra.p1(), retro.p1())) {
            muro->setRightP1Scene(destra.p2());
            muro->setRightP2Scene(destra.p1());
        }
        if (utility::comparePointFuzzy(sinistra.p1(), fronte.p1()) || utility::comparePointFuzzy(sinistra.p2(), retro.p2())) {
            muro->setLeftP1Scene(sinistra.p2());
            muro->setLeftP2Scene(sinistra.p1());
        }

        muro->setSelectableMovable();
        muro->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        if (conGrip)
            muro->addHandles();
    }
}

void BinaryInterpretsFile::placeOpenings(CTipoLucRec* piano)
{
    const QVector<OpeningRecord>& aperture = m_openingRecords;
    const int totale = int(aperture.size());
    if (totale == 0 || !piano)
        return;
    const QString nomePiano = piano->getNomeLuc();

    // The outlines are taken once: placing an opening does not move the wall's outline.
    QVector<CTipoMurRec*> muri;
    QVector<QPolygonF> contorni;
    QVector<QRectF> scatole;
    IndiceMuri indice;
    for (QGraphicsItem* figlio : piano->childItems()) {
        if (figlio->type() != tipoItem(TYPE_WALL))
            continue;
        auto* muro = static_cast<CTipoMurRec*>(figlio);
        const QPolygonF contorno = muro->mapToScene(muro->shape().toFillPolygon());
        const QRectF scatola = contorno.boundingRect();
        indice.aggiungi(int(muri.size()), scatola);
        muri.append(muro);
        contorni.append(contorno);
        scatole.append(scatola);
    }
    if (muri.isEmpty())
        return;

    QHash<CTipoMurRec*, QVector<QPair<qreal, qreal>>> posate;
    for (int n = totale; n >= 1; --n) {
        if ((totale - n) % kPassoAvanzamento == 0)
            setProgressText(tr("Lettura Aperture %1 di %2: %3").arg(totale - n).arg(totale).arg(nomePiano));
        const OpeningRecord& o = aperture.at(n - 1);
        const QPointF inizio = o.axis.p1();
        int muriTrovati = 0;
        int esaminati = 0;
        QVector<int> contenitori;
        indice.perCandidati(inizio, [&](int i) {
            if (++esaminati > kMassimoCandidati)
                return false;
            if (!scatole.at(i).contains(inizio) || !contorni.at(i).containsPoint(inizio, Qt::OddEvenFill))
                return true;
            contenitori.append(i);
            return ++muriTrovati < kMassimoMuriPerApertura;
        });
        for (int i : std::as_const(contenitori)) {
            CTipoMurRec* muro = muri.at(i);
            auto provvisoria = std::make_unique<CTipoAperturaRec>(nullptr, m_win);
            const qreal larghezza = utility::DistanzaPtPtDbl(o.axis.p2(), o.axis.p1());
            provvisoria->setLarghezza(larghezza);
            applicaRecordApertura(provvisoria.get(), o);
            const qreal distanza = utility::DistanzaPtPtDbl(muro->getAxeScene().p1(), o.axis.p2());
            if (!muro->validateOpening(distanza, larghezza, nullptr) || coperta(posate.value(muro), distanza, larghezza))
                continue;
            posate[muro].append(qMakePair(distanza, distanza + larghezza));
            CTipoAperturaRec* nuova = muro->addOpeningNew(distanza, larghezza, provvisoria.get());
            if (!nuova)
                continue;
            // The copy takes neither the code nor the print flag: the record is given again.
            applicaRecordApertura(nuova, o);
            nuova->setZValue(stackingLevel(kLivelloMuri));
            nuova->setData(0, int(o.colourIndex));
            nuova->setData(1, int(o.materialIndex));
            nuova->setTipoVisibilita(!openingVisibilityFlag);
            nuova->addHandles();
            nuova->addLabels();
        }
    }
}
