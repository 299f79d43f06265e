// The wall's outline in plan and the outline cut by its openings, kept until the wall or
// one of its openings changes: painting asks for it at every repaint.
#include "elements/ctipomurrec.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"

#include <QPen>

#include <algorithm>
#include <utility>

namespace {
// Appends p unless it repeats the last point.
void aggiungi(QPolygonF& poligono, QPointF p)
{
    if (poligono.isEmpty() || poligono.last() != p)
        poligono.append(p);
}

// Appends `sorgente`; an empty list shares it instead of copying.
template<typename T>
void accoda(QList<T>& lista, const QList<T>& sorgente)
{
    if (lista.isEmpty())
        lista = sorgente;
    else
        lista.append(sorgente);
}

QPointF mezzeria(QPointF a, QPointF b)
{
    return (a + b) / 2;
}

// The cut of one side of an opening, with everything the outline needs of it.
struct ProfiloLato
{
    // The cut points from the outer face to the inner face.
    QList<QPointF> esternoInterno;
    QPointF sulFront;
    QPointF sulBack;
    CColorLineF record[3];
    bool conRecord = false;
    // The two middle points of the opening's reveal polygon.
    QPointF x;
    QPointF y;
    QPointF interno;
    QPointF esterno;
    // Setback of the cut on the inner face.
    qreal rientro = 0;
};

CColorLineF recordLinea(QPointF p1, QPointF p2, const QColor& colore, bool visibile)
{
    CColorLineF r(p1.x(), p1.y(), p2.x(), p2.y(), nullptr);
    r.m_color = colore;
    r.m_visible = visibile;
    return r;
}

// The per-opening inputs of the outline.
struct DatiApertura
{
    const CTipoAperturaRec* apertura = nullptr;
    qreal inizio = 0; // a
    qreal fine = 0; // b
    qreal mezzo = 0;
    ProfiloLato lato[2];
};
}

QPolygonF CTipoMurRec::getContorno() const
{
    QPolygonF contorno;
    contorno << m_front.p1();
    if (m_front.p2() != m_right.p1())
        contorno << m_front.p2();
    contorno << m_right.p1();
    if (m_right.p2() != m_back.p1())
        contorno << m_right.p2();
    contorno << m_back.p1();
    if (m_back.p2() != m_left.p1())
        contorno << m_back.p2();
    contorno << m_left.p1();
    if (m_left.p2() != m_front.p1())
        contorno << m_left.p2();
    contorno << contorno.first();
    return contorno;
}

void CTipoMurRec::contornoConAperture(QPainterPath& percorso, QList<QLineF>& front, QList<QLineF>& back,
                                      QList<CColorLineF>& linee, QList<QPolygonF>& poligoni)
{
    const ContornoMuro& c = contornoInCache();
    if (percorso.isEmpty())
        percorso = c.percorso;
    else
        percorso.addPath(c.percorso);
    accoda(front, c.front);
    accoda(back, c.back);
    accoda(linee, c.linee);
    accoda(poligoni, c.poligoni);
}

const ContornoMuro& CTipoMurRec::contornoInCache()
{
    return contornoAggiornato();
}

ContornoMuro& CTipoMurRec::contornoAggiornato()
{
    // Built on the stack at every repaint; the heap is touched only when it changed.
    FirmaContorno firma;
    firmaContorno(firma);
    const bool uguale = m_contornoValido && m_firmaContorno.size() == firma.size()
                        && std::equal(firma.cbegin(), firma.cend(), m_firmaContorno.cbegin());
    if (!uguale) {
        m_contorno = ContornoMuro();
        calcolaContorno(m_contorno);
        m_firmaContorno = QVector<qreal>(firma.cbegin(), firma.cend());
        m_contornoValido = true;
    }
    return m_contorno;
}

void CTipoMurRec::firmaContorno(FirmaContorno& firma) const
{
    const QLineF linee[] = {line(), m_front, m_right, m_back, m_left};
    for (const QLineF& l : linee)
        firma << l.x1() << l.y1() << l.x2() << l.y2();
    firma << m_spessP[0];
    const MainWindow* win = myDocument();
    firma << qreal(win && win->gPOF.bdPorteVis) << qreal(win && win->gPOF.bdFinVis);
    // The openings as getListOpening finds them, in child order: sorting them is left to
    // the computation, which the same children in the same order make the same. Each one's
    // address is part of it (user-space addresses are exact in a double), so that the
    // openings the kept outline lists are always the wall's own.
    const auto figli = childItems();
    for (const QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_OPENING))
            continue;
        const auto* a = dynamic_cast<const CTipoAperturaRec*>(figlio);
        if (!a || a->deleted())
            continue;
        firma << qreal(quintptr(a)) << a->dist_extr_1() << a->dist_abs_extr_1() << a->larghezza() << qreal(a->getTipoPF())
              << a->getAmpMazzPF(CTipoAperturaRec::kLatoInizio) << a->getAmpMazzPF(CTipoAperturaRec::kLatoFine)
              << a->getDimMazzPF(CTipoAperturaRec::kLatoInizio) << a->getDimMazzPF(CTipoAperturaRec::kLatoFine)
              << a->getSpessDavPF() << qreal(a->getDimAutoPF())
              << qreal(a->getBiPF()) << qreal(a->getPortaSI()) << qreal(a->pen().color().rgba());
    }
}

void CTipoMurRec::calcolaContorno(ContornoMuro& r) const
{
    r.aperture = getListOpening();
    const QVector<CTipoAperturaRec*>& aperture = r.aperture;
    if (aperture.isEmpty()) {
        r.percorso.addPolygon(getContorno());
        r.front << QLineF(m_front.p2(), m_front.p1());
        r.back << QLineF(m_back.p1(), m_back.p2());
        return;
    }

    const QLineF asse = line();
    const QLineF unitario = asse.isNull() ? QLineF(0, 0, 1, 0) : asse.unitVector();
    const QPointF u = unitario.p2() - unitario.p1();
    // Toward the front face: to the right of the axis direction on screen.
    const QPointF versoFront(-u.y(), u.x());
    const MainWindow* win = myDocument();

    QVector<DatiApertura> dati(aperture.size());
    qreal finePrecedente = 0;
    for (int i = 0; i < aperture.size(); ++i) {
        const CTipoAperturaRec* ap = aperture.at(i);
        DatiApertura& d = dati[i];
        d.apertura = ap;
        d.inizio = (i == 0 ? 0 : finePrecedente) + ap->dist_extr_1();
        d.fine = d.inizio + ap->larghezza();
        finePrecedente = d.fine;
        d.mezzo = ap->dist_abs_extr_1() + ap->larghezza() / 2;
        const qreal w = ap->larghezza();
        const int tipo = ap->getTipoPF();
        const bool invertita = ap->getBiPF();
        // The outer face is the back one unless the opening is inverted.
        auto esterno = [&](qreal x) { return invertita ? getPuntoFront(x) : getPuntoBack(x); };
        auto interno = [&](qreal x) { return invertita ? getPuntoBack(x) : getPuntoFront(x); };
        const QPointF n = invertita ? -versoFront : versoFront;
        const bool vistaSottile = win && (ap->getPortaSI() ? win->gPOF.bdPorteVis : win->gPOF.bdFinVis);
        const QColor colorePenna = ap->pen().color();
        const QPointF mOut = esterno(d.mezzo);

        for (int lato = CTipoAperturaRec::kLatoInizio; lato <= CTipoAperturaRec::kLatoFine; ++lato) {
            ProfiloLato& pl = d.lato[lato];
            const bool inizio = lato == CTipoAperturaRec::kLatoInizio;
            const qreal x = inizio ? d.inizio : d.fine;
            // Toward the opening's gap: the start side steps back toward end 1.
            const qreal segno = inizio ? -1 : 1;
            qreal e = ap->getDimMazzPF(lato);
            qreal g = ap->getAmpMazzPF(lato);
            qreal s = ap->getSpessDavPF();
            if (ap->getDimAutoPF()) {
                e = kDimMazzDef;
                g = m_spessP[0] / 2;
                s = m_spessP[0];
            }
            qreal rientro = 0;
            if (tipo == kPFMazzRette)
                rientro = e;
            else if (tipo == kPFMazzObliq || tipo == kPFNicchiaObliq)
                rientro = e + g;
            pl.rientro = rientro;

            const QPointF out = esterno(x);
            const QPointF sill = out + s * n;
            const QPointF step = sill + segno * e * u;
            const QPointF in = interno(x + segno * rientro);
            pl.esterno = out;
            pl.interno = in;
            const QColor colore = inizio ? colorePenna : QColor(Qt::black);
            const bool visibile = inizio && vistaSottile;

            if (tipo == kPFMazzRette || tipo == kPFMazzObliq) {
                pl.esternoInterno = {out, sill, step, in};
                pl.record[0] = recordLinea(out, sill, colore, visibile);
                pl.record[1] = recordLinea(sill, step, colore, visibile);
                pl.record[2] = recordLinea(in, step, colore, visibile);
                if (invertita)
                    std::swap(pl.record[0], pl.record[2]);
                pl.conRecord = true;
                pl.x = inizio ? step : sill;
                pl.y = inizio ? sill : step;
            } else if (tipo == kPFNicchiaRetta || tipo == kPFNicchiaObliq) {
                const QPointF half = sill - segno * (w / 2) * u;
                // The outer strip is shared by the two sides and meets at the middle.
                if (inizio)
                    pl.esternoInterno = {out, mOut, half, sill, in};
                else
                    pl.esternoInterno = {mOut, half, sill, in};
                pl.record[0] = recordLinea(in, sill, Qt::black, false);
                pl.record[1] = recordLinea(sill, half, Qt::black, false);
                pl.record[2] = recordLinea(out, mOut, Qt::black, false);
                pl.conRecord = true;
                pl.x = sill;
                pl.y = sill;
            } else {
                // No jambs, invisible and any unknown kind: a straight cut across the wall.
                pl.esternoInterno = {out, in};
                pl.x = mezzeria(out, in);
                pl.y = pl.x;
                if (tipo == kPFnoMazzette) {
                    const QPointF f = getPuntoFront(x);
                    const QPointF b = getPuntoBack(x);
                    pl.record[0] = recordLinea(b, f, colore, visibile);
                    pl.record[1] = recordLinea(b, f, colore, false);
                    pl.record[2] = recordLinea(f, b, colore, visibile);
                    pl.conRecord = true;
                }
            }
            pl.sulFront = invertita ? out : in;
            pl.sulBack = invertita ? in : out;
            // From the back face to the front face, the order the pieces are built in.
            if (invertita)
                std::reverse(pl.esternoInterno.begin(), pl.esternoInterno.end());
        }
    }

    // A piece runs along its end-1 boundary from the back face to the front one, then back
    // along its end-2 boundary: both are given from the back face to the front.
    auto aggiungiPezzo = [&r](const QList<QPointF>& sinistra, const QList<QPointF>& destra) {
        QPolygonF pezzo;
        for (const QPointF& p : sinistra)
            aggiungi(pezzo, p);
        for (auto it = destra.crbegin(); it != destra.crend(); ++it)
            aggiungi(pezzo, *it);
        if (pezzo.size() > 1 && pezzo.last() == pezzo.first())
            pezzo.removeLast();
        pezzo << pezzo.first();
        r.percorso.addPolygon(pezzo);
    };

    const QList<QPointF> angoliEstremo1 = {m_back.p1(), m_right.p2(), m_right.p1(), m_front.p2()};
    const QList<QPointF> angoliEstremo2 = {m_back.p2(), m_left.p1(), m_left.p2(), m_front.p1()};

    const ProfiloLato& primo = dati.first().lato[CTipoAperturaRec::kLatoInizio];
    aggiungiPezzo(angoliEstremo1, primo.esternoInterno);
    r.front << QLineF(m_front.p2(), primo.sulFront);
    r.back << QLineF(m_back.p1(), primo.sulBack);

    for (int i = 1; i < dati.size(); ++i) {
        const DatiApertura& prec = dati.at(i - 1);
        const DatiApertura& succ = dati.at(i);
        const ProfiloLato& fineP = prec.lato[CTipoAperturaRec::kLatoFine];
        const ProfiloLato& inizioS = succ.lato[CTipoAperturaRec::kLatoInizio];
        const QPointF sFront = mezzeria(getPuntoFront(prec.fine + fineP.rientro),
                                          getPuntoFront(succ.inizio - inizioS.rientro));
        const QPointF sBack = mezzeria(getPuntoBack(prec.fine), getPuntoBack(succ.inizio));
        const QList<QPointF> taglio = {sBack, sFront};
        aggiungiPezzo(fineP.esternoInterno, taglio);
        aggiungiPezzo(taglio, inizioS.esternoInterno);
        r.front << QLineF(fineP.sulFront, sFront) << QLineF(sFront, inizioS.sulFront);
        r.back << QLineF(fineP.sulBack, sBack) << QLineF(sBack, inizioS.sulBack);
    }

    const ProfiloLato& ultimo = dati.last().lato[CTipoAperturaRec::kLatoFine];
    aggiungiPezzo(ultimo.esternoInterno, angoliEstremo2);
    r.front << QLineF(ultimo.sulFront, m_front.p1());
    r.back << QLineF(ultimo.sulBack, m_back.p2());

    for (const DatiApertura& d : std::as_const(dati)) {
        const ProfiloLato& a = d.lato[CTipoAperturaRec::kLatoInizio];
        const ProfiloLato& b = d.lato[CTipoAperturaRec::kLatoFine];
        for (const ProfiloLato* pl : {&a, &b}) {
            if (!pl->conRecord)
                continue;
            // Owned by the wall: a kept record must never name an opening deleted since.
            for (CColorLineF rec : pl->record) {
                rec.m_owner = const_cast<CTipoMurRec*>(this);
                r.linee << rec;
            }
        }
        r.poligoni << QPolygonF({a.interno, a.x, a.y, a.esterno, b.esterno, b.x, b.y, b.interno});
    }
}
