/*
 * Keeps a stair as a rectangle whose width is the run and whose height is the width of the flight,
 * works out its steps, and copies, saves and loads it. The copy constructor and deserialize() both
 * hand the stair's own fields over through copiaCampi(), so a new field must be added there and in
 * azzeraCampi(), and in both record methods if it is to be saved. The record has no field names:
 * serialize() and deserialize() must go through the values in the same order. Tread depth is
 * derived from the rectangle, while riser height and total rise are derived from each other
 * through numAlzate().
 */
#include "elements/ctiposcalarec.h"
#include "core/zvaloreregistrato.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/globaliunit.h"
#include "core/indicistile.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "elements/elementicomuni.h"

#include <QDataStream>
#include <QDebug>
#include <QPen>
#include <QTransform>

#include <array>

namespace {
const QString kClasseIfcScala = QStringLiteral("IfcStair");
constexpr qreal kLarghezzaPennaScala = 1;
// Must equal the number of materials that serialize() writes, or every value read after them is
// shifted.
constexpr int kNumMateriali = 4;

// A cosmetic pen keeps its width of 1 on screen at any zoom or item scale.
QPen pennaScala()
{
    QPen penna;
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::MiterJoin);
    penna.setCosmetic(true);
    penna.setWidthF(kLarghezzaPennaScala);
    return penna;
}

// The value a record stores for a material, and the material a stored value names.
qint32 valoreMateriale(const MainWindow* win, const CTipoMateriale* materiale)
{
    return indicistile::daScrivere(win, &MainWindow::indiceMateriali, indicistile::indiceMateriale(win, materiale));
}

CTipoMateriale* materialeDaValore(const MainWindow* win, qint32 valore)
{
    // Undoes valoreMateriale() in reverse order: the stored value becomes an index, and the index
    // a material. The record thus holds numbers, never pointers.
    return indicistile::materialeDaIndice(win, indicistile::daLeggere(win, &MainWindow::indiceMateriali, valore));
}
}

// ---- construction ------------------------------------------------------------------------

CTipoScalaRec::CTipoScalaRec(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsRectItem(x, y, w, h, parent)
{
    setClasseIFC(kClasseIfcScala);
    azzeraCampi();
    setPen(pennaScala());
}

// Also the base of the copy constructor and of the staging stair in deserialize(), where both
// parent and window are null.
CTipoScalaRec::CTipoScalaRec(QGraphicsItem* parent, MainWindow* win)
    : CTipiElementi(nullptr)
    , QGraphicsRectItem(parent)
{
    setClasseIFC(kClasseIfcScala);
    setMyDocument(win);
    setPen(pennaScala());
}

CTipoScalaRec::CTipoScalaRec(CTipoScalaRec* sorgente, QGraphicsItem* parent)
    : CTipoScalaRec(parent, nullptr)
{
    // A null source leaves a new stair with only its IFC class and pen set.
    if (!sorgente)
        return;
    setRect(sorgente->rect());
    // The position is relative to the parent, so under a different parent the same numbers may be
    // another place in the scene.
    setPosNoSignal(sorgente->pos());
    setCodice(sorgente->codice());
    setPen(sorgente->pen());
    setZValue(sorgente->zValue());
    setMyDocument(sorgente->myDocument());
    setTransform(sorgente->transform());
    setOpacity(sorgente->opacity());
    copiaCampi(*sorgente);
    setRotation(sorgente->rotation());
    // What the record carries of the element base goes with the copy too, so that a copy
    // keeps its take-off data and print flags.
    setCategoria(sorgente->categoria());
    setInsieme(sorgente->insieme());
    setTipoDiComputazione(sorgente->tipoDiComputazione());
    setClasseIFC(sorgente->classeIFC());
    setVisibileSoloInStampa(sorgente->visibileSoloInStampa());
    setInvisibileInStampa(sorgente->invisibileInStamoa());
    setBloccato(sorgente->bloccato());
}

CTipoScalaRec::~CTipoScalaRec()
{
    // The graphics item deletes its children itself; a stair still in a scene is a sign
    // that someone bypassed the soft deletion.
    if (scene())
        qCDebug(logElementi) << "Dtor scala con scene!";
}

// With zero treads numAlzate() still gives 1, so calcolaAlzata() can divide on a stair just reset.
void CTipoScalaRec::azzeraCampi()
{
    numPedate = 0;
    pedata = 0;
    pedateVis = 0;
    scalaQuota = 0;
    dislivello = 0;
    pianerottolo = 0;
    pianerottoloIniziale = 0;
    ventaglio = 0;
    ventaglioIniziale = 0;
    soletta = 0;
    alzata = 0;
    frecciaVisibile = false;
    scalMat = nullptr;
    scalAlzateMat = nullptr;
    scalFianchiMat = nullptr;
    scalInfMat = nullptr;
    spessorePedata = 0;
    aggettoPedata = 0;
    mostraStruttura = false;
    scLarghFissa = false;
    largScal = 0;
    area = 0;
    perimetro = 0;
}

// Copies the derived values along with the entered ones. The four materials are copied as
// pointers, so both stairs refer to the same material objects.
void CTipoScalaRec::copiaCampi(const CTipoScalaRec& s)
{
    numPedate = s.numPedate;
    pedata = s.pedata;
    pedateVis = s.pedateVis;
    scalaQuota = s.scalaQuota;
    dislivello = s.dislivello;
    pianerottolo = s.pianerottolo;
    pianerottoloIniziale = s.pianerottoloIniziale;
    ventaglio = s.ventaglio;
    ventaglioIniziale = s.ventaglioIniziale;
    soletta = s.soletta;
    alzata = s.alzata;
    frecciaVisibile = s.frecciaVisibile;
    scalMat = s.scalMat;
    scalAlzateMat = s.scalAlzateMat;
    scalFianchiMat = s.scalFianchiMat;
    scalInfMat = s.scalInfMat;
    spessorePedata = s.spessorePedata;
    aggettoPedata = s.aggettoPedata;
    mostraStruttura = s.mostraStruttura;
    scLarghFissa = s.scLarghFissa;
    largScal = s.largScal;
    area = s.area;
    perimetro = s.perimetro;
}

// ---- stair arithmetic ------------------------------------------------------------------------

void CTipoScalaRec::calcPedata()
{
    // Any earlier flight width is overwritten by the height of the rectangle.
    largScal = rect().height();
    // Both landings come off the width before it is shared out: a width of 5 with two landings of
    // 1 and 10 treads gives 0.3 each. Landings longer than the stair give 0, not a negative tread.
    const double corsa = rect().width() - pianerottolo - pianerottoloIniziale;
    // The run is shared by at least one tread, whatever a record says.
    pedata = corsa < 0 ? 0 : corsa / qMax(1, numPedate);
}

void CTipoScalaRec::calcolaAlzata()
{
    // Keeps the total rise and adapts the riser: 3.06 over 17 treads, thus 18 risers, gives 0.17.
    // The divisor is at least 1 as long as numPedate is not negative.
    alzata = dislivello / numAlzate();
}

void CTipoScalaRec::calcolaDislivello()
{
    // The inverse of calcolaAlzata(): the riser is kept and the total rise follows. After a change
    // in the number of steps, the one that is called decides which of the two measures survives.
    dislivello = numAlzate() * alzata;
}

// A flight has one riser more than treads. With 10 treads, a ventaglio, an initial landing and a
// ventaglioIniziale the count is 11 + 1 + 1 + 1 = 14. A ventaglio adds one riser whatever its
// size, and pianerottolo adds none.
int CTipoScalaRec::numAlzate() const
{
    int alzate = numPedate + 1;
    if (ventaglio > 0)
        ++alzate;
    if (pianerottoloIniziale > kPianerottoloNullo) {
        ++alzate;
        // The initial ventaglio counts only together with an initial landing.
        if (ventaglioIniziale != 0)
            ++alzate;
    }
    return alzate;
}

// Measures the rectangle as drawn, before the item's transform. Only the perimeter is returned;
// the area is left in its member.
double CTipoScalaRec::areaPerimetro()
{
    const QRectF r = rect();
    area = r.width() * r.height();
    perimetro = 2 * r.width() + 2 * r.height();
    return perimetro;
}

// ---- record ------------------------------------------------------------------------------------

void CTipoScalaRec::serialize(QDataStream& out)
{
    const MainWindow* win = myDocument();
    out << rect() << pos() << codice() << pen() << transform() << zValueRegistrato(this);
    // The casts fix the integers at 32 bits in the record, matching the qint32 variables that
    // deserialize() reads into.
    out << qint32(numPedate) << qint32(pedateVis) << scalaQuota << dislivello << pianerottolo
        << pianerottoloIniziale << qint32(ventaglio) << qint32(ventaglioIniziale) << soletta << frecciaVisibile;
    for (const CTipoMateriale* m : {scalMat, scalAlzateMat, scalFianchiMat, scalInfMat})
        out << valoreMateriale(win, m);
    out << spessorePedata << aggettoPedata << mostraStruttura << scLarghFissa << largScal << alzata;
    // The stacking value is written a second time here, and the reader consumes both. Opacity is
    // always written, while the reader expects it only in series after kSerieSenzaOpacita.
    out << zValueRegistrato(this) << double(opacity());
    // The lists are emptied first so that the rotation is the first real and the print flag the
    // first boolean, which is where deserialize() looks for them. They must be filled before the
    // base class writes its block.
    svuotaListeRecord(*this);
    listaReal.append(rotation());
    listaBool.append(invisibileInStamoa());
    CTipiElementi::serialize(out);
}

// Works in three stages: read the stair's values into locals and a staging stair, read the common
// block, then apply everything. A failure in either read logs a warning and returns before the
// stair's fields, rectangle or pen are touched.
void CTipoScalaRec::deserialize(QDataStream& in)
{
    QRectF rettangolo;
    QPointF posizione;
    QString codiceLetto;
    QPen penna;
    QTransform trasformazione;
    double z = 0;
    in >> rettangolo >> posizione;
    // After a refused value the stream stays failed and the check below reports it.
    if (letturaFlusso::leggiStringa(in, codiceLetto) && letturaGrafica::leggiPenna(in, penna)
        && letturaFlusso::leggiTrasformazionePiana(in, trasformazione))
        in >> z;

    // Read into a staging copy: nothing is taken from a damaged record.
    CTipoScalaRec letta(static_cast<QGraphicsItem*>(nullptr), nullptr);
    qint32 numPedateLetto = 0, pedateVisLetto = 0, ventaglioLetto = 0, ventaglioInizialeLetto = 0;
    in >> numPedateLetto >> pedateVisLetto >> letta.scalaQuota >> letta.dislivello >> letta.pianerottolo
        >> letta.pianerottoloIniziale >> ventaglioLetto >> ventaglioInizialeLetto >> letta.soletta
        >> letta.frecciaVisibile;
    std::array<qint32, kNumMateriali> materiali {};
    for (qint32& m : materiali)
        in >> m;
    in >> letta.spessorePedata >> letta.aggettoPedata >> letta.mostraStruttura >> letta.scLarghFissa
        >> letta.largScal >> letta.alzata;
    // The second stacking value is superseded like the first.
    double zRipetuto = 0;
    in >> zRipetuto;
    const MainWindow* win = myDocument();
    const int serie = win ? win->fileVersion() : serieDocumento;
    // Records of the older series carry no opacity, so the item keeps its present one. Reading it
    // anyway would take bytes from the common block.
    double opacita = opacity();
    if (serie > kSerieSenzaOpacita)
        in >> opacita;
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoScalaRec::deserialize: damaged stair record" << letturaFlusso::posizione(in);
        return;
    }
    // The base block is read straight into this object and brings back listaReal and listaBool,
    // which are needed further down.
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoScalaRec::deserialize: damaged common block of a stair"
                               << letturaFlusso::posizione(in);
        return;
    }

    letta.numPedate = numPedateLetto;
    letta.pedateVis = pedateVisLetto;
    letta.ventaglio = ventaglioLetto;
    letta.ventaglioIniziale = ventaglioInizialeLetto;
    // A material the record does not name (or names outside the tables) is none.
    letta.scalMat = materialeDaValore(win, materiali[0]);
    letta.scalAlzateMat = materialeDaValore(win, materiali[1]);
    letta.scalFianchiMat = materialeDaValore(win, materiali[2]);
    letta.scalInfMat = materialeDaValore(win, materiali[3]);
    // Area and perimeter are not in the record, so the current values are put in the staging
    // stair; otherwise copiaCampi() would overwrite them with its own.
    letta.area = area;
    letta.perimetro = perimetro;
    copiaCampi(letta);

    setRect(rettangolo);
    setPos(posizione);
    setCodice(codiceLetto);
    // Whatever pen the record holds, the outline keeps a constant width on screen.
    penna.setCosmetic(true);
    setPen(penna);
    setTransform(trasformazione);
    // Sets the stacking in place of the two values read above, which are consumed only to keep the
    // stream aligned.
    alzaZValue();
    setOpacity(opacita);
    if (!listaReal.isEmpty())
        setRotation(listaReal.first());
    // With an empty list the flag is cleared, whereas the rotation above is left as it was.
    setInvisibileInStampa(!listaBool.isEmpty() && listaBool.first());
    // Must follow setRect() and copiaCampi(): the tread depth is not in the record and needs the
    // new rectangle, the landings and the tread count. It also replaces the stored flight width
    // with the height of the rectangle.
    calcPedata();
}

// ---- copies ----------------------------------------------------------------------------------------

CTipiElementi* CTipoScalaRec::clone(CTipiElementi* sorgente)
{
    // Fills this stair from the source and returns this, not a new object. A null source or
    // another kind of element fails the cast and gives null, so the caller must check the result.
    auto* scala = dynamic_cast<CTipoScalaRec*>(sorgente);
    if (!scala) {
        qCWarning(logElementi) << "CTipoScalaRec::clone: the source is not a stair";
        return nullptr;
    }
    return copiaInMemoria(scala, this, "CTipoScalaRec::clone") ? this : nullptr;
}

CTipiElementi* CTipoScalaRec::newclone()
{
    return nuovaCopia(this);
}
