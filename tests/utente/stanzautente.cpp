/*
 * Draws a test room through the window's own widgets, then measures and compares what was drawn.
 * Drawing goes through the ProvaUtente driver; the elements are read back from the active floor,
 * so the Stanza pointers refer to the floor's own items. The ingombroDi overloads reduce a wall,
 * an opening, a slab or a mesh to the same plan rectangle and height range, which simile compares
 * and testo prints.
 */
#include "tests/utente/stanzautente.h"

#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "tests/utente/guidautente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QTest>

#include <algorithm>

namespace tavemtest {

namespace {

// The opening page's "Porta/Finestra" entries and the polygon page's kinds.
constexpr int kVocePorta = 0;
constexpr int kVoceFinestra = 1;
constexpr int kVoceSolaio = 1;

// The door on the wall along the top of the plan, the window on the right-hand wall.
const QPointF kInizioPorta(100, 0);
// The drag gives the opening its width: 190 - 100 = 90 cm for the door, 240 - 120 = 120 cm for the
// window. Both must stay on a wall axis and between its corners.
const QPointF kFinePorta(190, 0);
const QPointF kInizioFinestra(kLatoStanzaX, 120);
const QPointF kFineFinestra(kLatoStanzaX, 240);

// The floor's own height under an element (the accessor is not const).
double quotaPiano(const CTipiElementi* e)
{
    // A null element gives height 0, which the opening overload relies on when there is no parent
    // wall.
    const CTipoLucRec* piano = e ? const_cast<CTipiElementi*>(e)->getLayer() : nullptr;
    return piano ? piano->getQuotaLuc() : 0.0;
}

} // namespace

bool scegliVoce(ProvaUtente& utente, const char* nomeOggetto, int indice)
{
    auto* combo = utente.finestra().findChild<QComboBox*>(QLatin1String(nomeOggetto));
    if (!combo || !combo->isEnabled() || indice < 0 || indice >= combo->count()) {
        qWarning("the window has no enabled combo box %s with an entry %d", nomeOggetto, indice);
        return false;
    }
    combo->setCurrentIndex(indice);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand for slots that listen to it. It also goes out when the entry was already current, where
    // no index change is signalled.
    Q_EMIT combo->activated(indice);
    ProvaUtente::smaltisci();
    return true;
}

Stanza disegnaStanza(ProvaUtente& utente)
{
    CTipoLucRec* piano = utente.finestra().currentLayer();
    const QPointF angoli[] = {QPointF(0, 0), QPointF(kLatoStanzaX, 0), QPointF(kLatoStanzaX, kLatoStanzaY),
                              QPointF(0, kLatoStanzaY)};
    utente.premi("toolButton_Muri");
    // The modulo closes the outline: the last wall, i = 3, runs from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i)
        utente.trascina(angoli[i], angoli[(i + 1) % 4]);
    utente.tasto(Qt::Key_Escape);

    utente.premi("toolButton_Aperture");
    // A door or a window shows its glass only when asked; without it the opening is a
    // bare hole, written out as a void with no door or window in it.
    if (auto* vetro = utente.finestra().findChild<QCheckBox*>(QStringLiteral("checkBox_Apertura_visibile"));
        vetro && !vetro->isChecked())
        utente.premi("checkBox_Apertura_visibile");
    // The kind is chosen before each drag, and the walls must already be there to take the
    // openings.
    scegliVoce(utente, "comboBox_porta_fin", kVocePorta);
    utente.trascina(kInizioPorta, kFinePorta);
    scegliVoce(utente, "comboBox_porta_fin", kVoceFinestra);
    utente.trascina(kInizioFinestra, kFineFinestra);
    utente.tasto(Qt::Key_Escape);

    utente.premi("toolButton_Poligoni");
    utente.premi("toolButton_poligono");
    scegliVoce(utente, "comboBox_Poligono", kVoceSolaio);
    for (int i = 0; i < 3; ++i)
        utente.clicca(angoli[i]);
    // The fourth corner comes with the double click that ends the polygon, so the loop above
    // clicks only three.
    utente.doppioClic(angoli[3]);
    utente.tasto(Qt::Key_Escape);
    utente.premi("toolButton_Freccia");

    Stanza stanza;
    stanza.muri = viviDel<CTipoMurRec>(piano);
    for (CTipoMurRec* muro : std::as_const(stanza.muri))
        for (CTipoAperturaRec* apertura : muro->getListOpening()) {
            if (apertura->deleted())
                continue;
            (apertura->getPortaSI() ? stanza.porta : stanza.finestra) = apertura;
        }
    const QList<CTipoSolSpezRec*> solai = viviDel<CTipoSolSpezRec>(piano);
    // With no slab, or more than one, the pointer stays null rather than picking one.
    if (solai.size() == 1)
        stanza.solaio = solai.first();
    return stanza;
}

Ingombro ingombroDi(const CTipoMurRec* muro)
{
    // Only index 0 of the wall's heights is read. With the floor at 300, quotaP(0) at 0 and
    // altezP(0) at 270, the range is 300 to 570.
    const double base = quotaPiano(muro) + muro->quotaP(0);
    return {muro->getFacceScene().boundingRect(), base, base + muro->altezP(0)};
}

Ingombro ingombroDi(const CTipoAperturaRec* apertura)
{
    const CTipoMurRec* muro = apertura->parentWall();
    const QLineF asse = apertura->getAxeScene();
    const double base = quotaPiano(muro) + (muro ? muro->quotaP(0) : 0.0) + apertura->getDavSoglia();
    // The rectangle spans the axis alone, so an opening along X has no depth in Y. Normalizing
    // keeps width and height positive whichever way the axis runs.
    return {QRectF(asse.p1(), asse.p2()).normalized(), base, base + apertura->getAltezza()};
}

Ingombro ingombroDi(const CTipoSolSpezRec* solaio)
{
    // Both heights are the same value: the slab's thickness is not part of the comparison.
    const double quota = quotaPiano(solaio) + solaio->quota();
    return {solaio->mapToScene(solaio->polygon()).boundingRect(), quota, quota};
}

Ingombro ingombroDi(const CTipoMeshRec* mesh)
{
    QPolygonF punti;
    for (const QPointF& p : mesh->vertici)
        punti << mesh->mapToScene(p);
    Ingombro i{punti.boundingRect(), 0, 0};
    // The heights are the extremes of ztry as stored, with no floor height added; a mesh without
    // any keeps 0 and 0.
    if (!mesh->ztry.isEmpty()) {
        const auto [minimo, massimo] = std::minmax_element(mesh->ztry.cbegin(), mesh->ztry.cend());
        i.zMin = *minimo;
        i.zMax = *massimo;
    }
    return i;
}

bool simile(const Ingombro& a, const Ingombro& b, double tolleranza, bool conQuote)
{
    // The limit itself passes: with a tolerance of 1, sides at 100 and 101 match.
    const auto vicino = [tolleranza](double x, double y) { return qAbs(x - y) <= tolleranza; };
    return vicino(a.pianta.left(), b.pianta.left()) && vicino(a.pianta.right(), b.pianta.right())
           && vicino(a.pianta.top(), b.pianta.top()) && vicino(a.pianta.bottom(), b.pianta.bottom())
           && (!conQuote || (vicino(a.zMin, b.zMin) && vicino(a.zMax, b.zMax)));
}

QString testo(const Ingombro& i)
{
    return QStringLiteral("x %1..%2 y %3..%4 z %5..%6")
        .arg(i.pianta.left())
        .arg(i.pianta.right())
        .arg(i.pianta.top())
        .arg(i.pianta.bottom())
        .arg(i.zMin)
        .arg(i.zMax);
}

QList<CTipoMeshRec*> meshDel(CTipoLucRec* piano) { return viviDel<CTipoMeshRec>(piano); }

Stanza disegnaStanzaSegmentoTesto(ProvaUtente& utente)
{
    // The room's pointers are collected before the segment and the text are drawn, so neither
    // appears in the returned Stanza.
    Stanza stanza = disegnaStanza(utente);
    utente.premi("toolButton_Disegna");
    utente.premi("toolButton_Linea");
    utente.trascina(QPointF(100, 600), QPointF(400, 600));
    utente.tasto(Qt::Key_Escape);
    utente.premi("toolButton_Testo");
    utente.premi("toolButton_testo");
    utente.clicca(QPointF(100, 700));
    QTest::keyClicks(utente.vista(), QStringLiteral("Soggiorno"));
    utente.premi("toolButton_Freccia");
    // A click away ends the typing.
    utente.clicca(QPointF(-900, 900));
    return stanza;
}

} // namespace tavemtest
