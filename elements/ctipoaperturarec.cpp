/*
 * Keeps a door or window opening: its line and measures, its record, and copies made through that
 * record. A wall is its parent item, while labels and frame are its children, also held in slots
 * and in a pointer that must agree with the child list. serialize and deserialize are two halves
 * of one format, so a change to the order or type in one needs the same change in the other. clone
 * relies on them too: it writes the source to memory, drops this opening's labels and frame, and
 * takes in the copy.
 */
#include "elements/ctipoaperturarec.h"
#include "core/zvaloreregistrato.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/globaliunit.h"
#include "core/indicistile.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/streamcheck.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementicomuni.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QPen>
#include <QTransform>

namespace {
const QString kClasseIfcApertura = QStringLiteral("IfcWindow");
constexpr qreal kLarghezzaPennaApertura = 1;
// Where the opening's values sit in the common block's lists.
constexpr int kRealAltezzaPorta = 0;
// These positions follow the order in which serialize fills the lists. Reading goes by position
// and tests the size, so a new value belongs at the end: one put in the middle would shift the
// meaning of records already written.
constexpr int kRealAltezzaFinestra = 1;
constexpr int kRealDavanzale = 2;
constexpr int kFlagEtichette = 0;
constexpr int kFlagInvisibileInStampa = 1;
constexpr int kFlagSfondoOpaco = 2;

QPen pennaNuovaApertura()
{
    QPen penna;
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::MiterJoin);
    penna.setWidthF(kLarghezzaPennaApertura);
    // A cosmetic pen keeps its width on screen at every zoom.
    penna.setCosmetic(true);
    return penna;
}

// Removes a child from the opening and from its scene, and disposes of it later: it
// may still be named by a selection or a command until the event loop comes round.
void staccaEScarta(QGraphicsItem* figlio)
{
    // Detaching comes first so that the opening no longer owns the child and its destructor will
    // not delete it as well. The detached child is still in the scene as a top-level item, so it
    // must be removed from there too.
    figlio->setParentItem(nullptr);
    if (figlio->scene())
        figlio->scene()->removeItem(figlio);
    if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
        elemento->deleteLater();
    else
        delete figlio;
}
}

// ---- construction ------------------------------------------------------------------------

CTipoAperturaRec::CTipoAperturaRec(QGraphicsItem* parent, MainWindow* win)
    : QGraphicsLineItem(parent)
    , CTipiElementi(nullptr)
{
    setMyDocument(win);
    setPen(pennaNuovaApertura());
    setClasseIFC(kClasseIfcApertura);
}

CTipoAperturaRec::CTipoAperturaRec(qreal distExt1, qreal lar, const CTipoAperturaRec* param, MainWindow* win,
                                   QGraphicsItem* parent)
    : CTipoAperturaRec(parent, win)
{
    // Distance and width come from the arguments and hold even without a template. The template
    // gives the rest of what is set below, but not its labels or its frame.
    m_dist_extr_1 = distExt1;
    m_larghezza = lar;
    if (!param) {
        AVVISO_UNA_VOLTA(logElementi, 0) << "CTipoAperturaRec: no template opening to copy, defaults kept";
        return;
    }
    setLine(param->line());
    setPen(param->pen());
    setPosNoSignal(param->pos());
    setTransform(param->transform());
    m_davanzale = param->m_davanzale;
    m_soglia = param->m_soglia;
    m_dist_abs_extr_1 = param->m_dist_abs_extr_1;
    m_altezza = param->m_altezza;
    m_spessDavPF = param->m_spessDavPF;
    for (int i = 0; i < 2; ++i) {
        m_ampMazzPF[i] = param->m_ampMazzPF[i];
        m_dimMazzPF[i] = param->m_dimMazzPF[i];
        m_flagRiservatoPF[i] = param->m_flagRiservatoPF[i];
        m_materiali[i] = param->m_materiali[i];
    }
    m_valPF = param->m_valPF;
    m_dimAutoPF = param->m_dimAutoPF;
    m_tipoPF = param->m_tipoPF;
    m_formaPF = param->m_formaPF;
    m_BiPF = param->m_BiPF;
    m_portaSI = param->m_portaSI;
    m_tipoVisibilita = param->m_tipoVisibilita;
    setCategoria(param->categoria());
    setInsieme(param->insieme());
    setTipoDiComputazione(param->tipoDiComputazione());
    setClasseIFC(param->classeIFC());
    setCodice(param->codice());
    setVisibileSoloInStampa(param->visibileSoloInStampa());
    setSfondoOpaco(param->sfondoOpaco());
    listaReal = param->listaReal;
    listaInt = param->listaInt;
    listaBool = param->listaBool;
    listaString = param->listaString;
}

CTipoAperturaRec::~CTipoAperturaRec()
{
    // The graphics item deletes its children (labels, frame, grips) itself; an opening
    // still in a scene is a sign that someone bypassed the soft deletion.
    if (scene())
        qCDebug(logElementi) << "Dtor Apertura con scene!";
}

// ---- accessors -------------------------------------------------------------------------------

void CTipoAperturaRec::setLarghezza(const qreal& larghezza)
{
    m_larghezza = larghezza;
    // setLength keeps the first end and moves the second along the same direction, so the opening
    // grows away from p1.
    QLineF linea = line();
    linea.setLength(larghezza);
    setLine(linea);
}

void CTipoAperturaRec::setDavSoglia(qreal valore)
{
    // A door stores the value as its threshold, a window as its sill. The other field is left
    // alone, so each kind keeps its own height.
    if (m_portaSI)
        m_soglia = valore;
    else
        m_davanzale = valore;
}

LabelGraphics* CTipoAperturaRec::etichetta(int slot) const
{
    if (slot < 0 || slot >= kNumEtichette)
        return nullptr;
    return m_etichette[slot];
}

QFont CTipoAperturaRec::getFont() const
{
    if (const QList<LabelGraphics*> etichette = etichetteFiglie(this); !etichette.isEmpty())
        return etichette.first()->font();
    // Without labels the new ones take the look of every other label text.
    MainWindow* win = myDocument();
    if (win && win->m_defaultText)
        return win->m_defaultText->font();
    return QFont();
}

QLineF CTipoAperturaRec::getLineaOrtogonale() const
{
    const qreal sporgenza = m_portaSI ? kLungAssePortaCm : kLungAsseFinestraCm;
    const CTipoMurRec* muro = parentWall();
    const qreal mezzoSpessore = muro ? muro->spessP(0) : 0;
    const QPointF centro = line().center();
    // The normal starts at the centre, and its far end is then mirrored through the centre, so the
    // axis sticks out equally on both sides. With a projection of 40 and a spessP(0) of 15, each
    // half is 20 + 15 = 35 long, 70 in all.
    QLineF normale = QLineF(centro, line().p2()).normalVector();
    normale.setLength(sporgenza / 2 + mezzoSpessore);
    return QLineF(normale.p2(), 2 * centro - normale.p2());
}

QLineF CTipoAperturaRec::getAxeScene() const
{
    return QLineF(mapToScene(line().p1()), mapToScene(line().p2()));
}

void CTipoAperturaRec::setAxeScene(QLineF linea)
{
    // Only the line changes: m_larghezza keeps its value, unlike in setLarghezza.
    setLine(QLineF(mapFromScene(linea.p1()), mapFromScene(linea.p2())));
}

CTipoMurRec* CTipoAperturaRec::parentWall() const
{
    // Null when the opening has no parent or hangs under something other than a wall; callers must
    // test it.
    return dynamic_cast<CTipoMurRec*>(parentItem());
}

bool CTipoAperturaRec::isDefaultOpening() const
{
    return myDocument() && myDocument()->m_defaultOpening == this;
}

// ---- record ----------------------------------------------------------------------------------

void CTipoAperturaRec::serialize(QDataStream& out)
{
    MainWindow* win = myDocument();
    // Integers are cast to qint32 so that their size in the record is fixed and matches what
    // deserialize reads.
    out << line() << pen() << pos() << transform();
    out << m_portaSI << m_dist_extr_1 << m_dist_abs_extr_1 << m_larghezza << m_soglia << m_altezza << m_spessDavPF;
    out << m_ampMazzPF[0] << m_ampMazzPF[1] << m_dimMazzPF[0] << m_dimMazzPF[1] << m_valPF;
    out << m_dimAutoPF << qint32(m_tipoPF) << qint32(m_formaPF);
    out << m_BiPF << m_flagRiservatoPF[0] << m_flagRiservatoPF[1] << qint32(m_tipoVisibilita);
    out << zValueRegistrato(this);
    // Materials are written as indexes, since a pointer means nothing outside this run. The order
    // is that of the array, and the reader takes the frame's first, then the glass's.
    for (const CTipoMateriale* materiale : m_materiali)
        out << qint32(indicistile::daScrivere(win, &MainWindow::indiceMateriali,
                                              indicistile::indiceMateriale(win, materiale)));

    // The lists may still hold values from a template or an earlier reading. Without emptying them
    // the new values would be appended after the old ones, and the reader would pick the old ones
    // by position.
    svuotaListeRecord(*this);
    // The sill height travels only here: the record's own field is the threshold.
    listaReal << m_altezzaPorta << m_altezzaFinestra << m_davanzale;
    // The first flag announces that a label block follows the common block; it is true even when
    // the opening has no labels, in which case the count is 0.
    listaBool << true << invisibileInStamoa() << sfondoOpaco();
    CTipiElementi::serialize(out);

    // The labels the opening has, as they are: a record never makes any.
    const QList<LabelGraphics*> etichette = etichetteFiglie(this);
    out << qint32(etichette.size());
    for (LabelGraphics* etichetta : etichette)
        etichetta->serialize(out);

    // The frame's presence is written in either case, so the reader knows whether a frame follows.
    out << bool(m_infisso != nullptr);
    if (m_infisso)
        m_infisso->serialize(out);
}

void CTipoAperturaRec::deserialize(QDataStream& in)
{
    // The opening's own fields are read into locals first and assigned after the status check, so
    // a record cut short in this part changes nothing.
    QLineF linea;
    QPen penna;
    QPointF posizione;
    QTransform trasformazione;
    in >> linea;
    if (!letturaGrafica::leggiPenna(in, penna)) {
        qCWarning(logElementi) << "CTipoAperturaRec::deserialize: damaged opening record"
                               << letturaFlusso::posizione(in);
        return;
    }
    in >> posizione;
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    bool porta = false, dimAuto = true, bi = false, riservato0 = false, riservato1 = false;
    double distanza = 0, distanzaAssoluta = 0, larghezza = 0, soglia = 0, altezza = 0, spessoreDavanzale = 0;
    double ampiezza0 = 0, ampiezza1 = 0, dimensione0 = 0, dimensione1 = 0, freccia = 0, z = 0;
    qint32 tipo = 0, forma = 0, visibilita = 0, materialeTelaio = 0, materialeVetro = 0;
    in >> porta >> distanza >> distanzaAssoluta >> larghezza >> soglia >> altezza >> spessoreDavanzale;
    in >> ampiezza0 >> ampiezza1 >> dimensione0 >> dimensione1 >> freccia;
    in >> dimAuto >> tipo >> forma >> bi >> riservato0 >> riservato1 >> visibilita;
    in >> z >> materialeTelaio >> materialeVetro;
    // Nothing is taken from a damaged record.
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoAperturaRec::deserialize: damaged opening record"
                               << letturaFlusso::posizione(in);
        return;
    }

    penna.setCosmetic(true);
    setLine(linea);
    setPen(penna);
    setPosNoSignal(posizione);
    // `false` replaces the present transform; combining would add the record's turn to the one
    // already there.
    setTransform(trasformazione, false);
    m_portaSI = porta;
    m_dist_extr_1 = distanza;
    m_dist_abs_extr_1 = distanzaAssoluta;
    m_larghezza = larghezza;
    m_soglia = soglia;
    // What a record without the real list means for the sill.
    m_davanzale = soglia;
    m_altezza = altezza;
    m_spessDavPF = spessoreDavanzale;
    m_ampMazzPF[0] = ampiezza0;
    m_ampMazzPF[1] = ampiezza1;
    m_dimMazzPF[0] = dimensione0;
    m_dimMazzPF[1] = dimensione1;
    m_valPF = freccia;
    m_dimAutoPF = dimAuto;
    m_tipoPF = tipo;
    m_formaPF = forma;
    m_BiPF = bi;
    m_flagRiservatoPF[0] = riservato0;
    m_flagRiservatoPF[1] = riservato1;
    m_tipoVisibilita = visibilita;
    setZValue(z);

    MainWindow* win = myDocument();
    // The frame's material takes what the index gives, null included, unlike the glass below.
    m_materiali[kMaterialeTelaio] = indicistile::materialeDaIndice(
        win, indicistile::daLeggere(win, &MainWindow::indiceMateriali, materialeTelaio));
    // A glass index naming no material leaves the glass material as it was.
    if (CTipoMateriale* vetro = indicistile::materialeDaIndice(
            win, indicistile::daLeggere(win, &MainWindow::indiceMateriali, materialeVetro)))
        m_materiali[kMaterialeVetro] = vetro;

    // Fills the lists used below, so it must come before them. By now the opening's own fields are
    // assigned: a failure here leaves them set and skips the lists, labels and frame.
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoAperturaRec::deserialize: damaged common block of an opening"
                               << letturaFlusso::posizione(in);
        return;
    }
    // Each size is tested by itself, so a shorter list sets what it holds and the rest keep their
    // values; the sill then stays at the threshold set above.
    if (listaReal.size() > kRealAltezzaPorta)
        m_altezzaPorta = listaReal.at(kRealAltezzaPorta);
    if (listaReal.size() > kRealAltezzaFinestra)
        m_altezzaFinestra = listaReal.at(kRealAltezzaFinestra);
    if (listaReal.size() > kRealDavanzale)
        m_davanzale = listaReal.at(kRealDavanzale);

    // Records written before the flag list carry neither labels nor frame.
    if (listaBool.isEmpty()) {
        // Labels are made only for an opening that stands under a parent item.
        if (parentItem()) {
            addLabels();
            completaEtichette();
        }
        return;
    }
    // After a damaged label the place in the stream is lost, so the frame behind it is not looked
    // for.
    if (listaBool.at(kFlagEtichette) && !leggiEtichette(in))
        return;
    if (listaBool.size() > kFlagInvisibileInStampa)
        setInvisibileInStampa(listaBool.at(kFlagInvisibileInStampa));
    if (listaBool.size() > kFlagSfondoOpaco)
        setSfondoOpaco(listaBool.at(kFlagSfondoOpaco));
    if (parentItem())
        completaEtichette();

    // Records of the series up to kSerieSenzaInfisso have no frame flag; reading one there would
    // take a byte that belongs to what comes next. Without a window the series comes from
    // serieDocumento.
    const int serie = win ? win->fileVersion() : serieDocumento;
    if (serie > kSerieSenzaInfisso)
        leggiInfisso(in);
}

bool CTipoAperturaRec::leggiEtichette(QDataStream& in)
{
    int conteggio = 0;
    if (!streamcheck::leggiConteggio(in, kByteMinimiEtichetta, conteggio, "opening labels"))
        return false;
    for (int i = 0; i < conteggio; ++i) {
        // The label becomes a child before it is read, so a failed one has to be detached again.
        // Those read before it stay. Of six labels, the first four take slots 0 to 3 and the last
        // two are children only.
        auto* etichetta = new LabelGraphics(this);
        etichetta->setMyDocument(myDocument());
        etichetta->deserialize(in);
        if (in.status() != QDataStream::Ok) {
            qCWarning(logElementi) << "CTipoAperturaRec::deserialize: damaged label" << i << "of an opening"
                                   << letturaFlusso::posizione(in);
            staccaEScarta(etichetta);
            return false;
        }
        // Labels beyond the four slots stay children only.
        if (i < kNumEtichette)
            m_etichette[i] = etichetta;
    }
    // A record with fewer labels still gets all four: the label code fills every slot.
    if (conteggio > 0)
        completaEtichette();
    return true;
}

void CTipoAperturaRec::completaEtichette()
{
    // The loop variable is a reference to the slot, so the new label lands in the array itself.
    // Filled slots are skipped, which makes a repeated call harmless.
    for (LabelGraphics*& etichetta : m_etichette) {
        if (etichetta)
            continue;
        etichetta = new LabelGraphics(this);
        etichetta->setMyDocument(myDocument());
    }
}

bool CTipoAperturaRec::leggiInfisso(QDataStream& in)
{
    bool presente = false;
    in >> presente;
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoAperturaRec::deserialize: the frame flag of an opening is missing";
        return false;
    }
    if (!presente)
        return true;
    auto* infisso = new CTipoInfissoRec(this, myDocument());
    infisso->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoAperturaRec::deserialize: damaged frame of an opening"
                               << letturaFlusso::posizione(in);
        staccaEScarta(infisso);
        return false;
    }
    // The pointer is set only once the frame has been read whole; a damaged one is discarded and
    // m_infisso keeps its value.
    m_infisso = infisso;
    return true;
}

// ---- copies ----------------------------------------------------------------------------------

CTipiElementi* CTipoAperturaRec::clone(CTipiElementi* sorgente)
{
    // A null source fails the cast as well and ends here.
    auto* apertura = dynamic_cast<CTipoAperturaRec*>(sorgente);
    if (!apertura) {
        qCWarning(logElementi) << "CTipoAperturaRec::clone: the source is not an opening";
        return nullptr;
    }
    // The copy brings its own labels and frame; a source that cannot be written leaves
    // this opening as it was.
    bool scritta = false;
    // The old labels and frame must go before the copy is read, because reading adds new children:
    // left in place, they would stand beside the new ones.
    copiaInMemoria(apertura, this, "CTipoAperturaRec::clone", [&] {
        scritta = true;
        scartaFigliCopiati();
    });
    return scritta ? this : nullptr;
}

CTipiElementi* CTipoAperturaRec::newclone()
{
    // The copy is given the same parent at once, so that reading the record finds one and fills
    // the label slots. The item flags are not in the record and are carried over by hand.
    auto* copia = new CTipoAperturaRec(parentItem(), myDocument());
    copia->setFlags(flags());
    copia->clone(this);
    return copia;
}

void CTipoAperturaRec::scartaFigliCopiati()
{
    // The slots are emptied before the labels are disposed of, so none is left pointing to a
    // discarded label; completaEtichette would take such a slot as filled.
    for (LabelGraphics*& etichetta : m_etichette)
        etichetta = nullptr;
    // The loop runs over a copy of the child list, since detaching a child changes the opening's
    // own list. Children of other types stay where they are.
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_LABEL) || figlio->type() == tipoItem(TYPE_INFISSO))
            staccaEScarta(figlio);
    }
    m_infisso = nullptr;
}
