/*
 * Saves a floor in two record forms, reads both back, and answers what the floor holds and whether
 * it shows in 3D. Both forms open with the header that scriviIntestazione writes and
 * leggiIntestazione reads; serialize then adds the floor's remaining fields, while serializeLuc
 * adds a count and the records of listItem(). No list of elements is kept: lists, counts and
 * bounds are worked out from childItems() at each call, each with its own filter. Read and write
 * failures travel in the stream's status, since these methods return nothing. The document must be
 * set before deserialize, because its file series decides how much is read.
 */
#include "core/ctipolucrec.h"
#include "core/letturacolore.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/elementfactory.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/letturaimmagine.h"
#include "core/streamcheck.h"
#include "editing/sub1_unit.h"
#include "scene/indiceelementipiano.h"
#include "scene/mypuntographicitem.h"

#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QPen>
#include <QPixmap>
#include <QTransform>

#include <OgreVector.h>

namespace {
// Each stored element starts with at least its qint32 kind.
constexpr qint64 kByteMinimiElemento = 4;
// Boxes narrower than this are widened so that point-like elements still count.
constexpr qreal kLatoMinimoBox = 0.01;
}

CTipoLucRec::CTipoLucRec(QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsRectItem(parent)
{
}

CTipoLucRec::~CTipoLucRec()
{
    // The graphics item deletes its children itself; a floor still in a scene is a
    // sign that someone bypassed the document's close.
    if (scene())
        qCDebug(logCore) << "Dtor Piano con scene!";
}

// A floor's transforms are those of its elements.
void CTipoLucRec::trasla(qreal dx, qreal dy)
{
    traslaPianoCm(this, dx, dy);
}

void CTipoLucRec::deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ)
{
    deformaPianoCm(this, defPoint, centerCloud, coefX, coefY, coefZ);
}

void CTipoLucRec::inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY)
{
    invertiPianoCm(this, defPoint, centerCloud, asseX, asseY);
}

void CTipoLucRec::rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    rototraslaPianoCm(this, centro, shift, angolo, scala);
}

// Gives an empty floor under the same parent: neither the elements nor the fields are copied. The
// document is passed on so that a record read into the new floor finds its series through
// serieLettura().
CTipiElementi* CTipoLucRec::newclone()
{
    auto* piano = new CTipoLucRec(parentItem());
    piano->setMyDocument(myDocument());
    piano->setFlags(flags());
    return piano;
}

int CTipoLucRec::serieLettura() const
{
    return myDocument() ? myDocument()->fileVersion() : serieDocumento;
}

void CTipoLucRec::scriviIntestazione(QDataStream& out, bool visibilitaAttuale)
{
    out << rect() << pos() << pen() << brush().texture() << brush().color() << transform();
    out << valoreLuc << qint32(ixSfondo) << lucAttenuato << (visibilitaAttuale ? isVisible() : lcVis);
    out << quotaLuc << qint32(numeroLuc) << nomeLuc << m_visibile << m_deletedLuc << lcVis3D;
    out << zValue() << opzioneLuc;
}

// Must mirror scriviIntestazione field by field, as nothing in the stream marks where a field
// begins. Geometry, pen, brush, z, ixSfondo and numeroLuc wait in locals and are applied only if
// the whole header was read; the other fields go straight into the members, so a failed read can
// leave those changed.
void CTipoLucRec::leggiIntestazione(QDataStream& in, bool container)
{
    QRectF rettangolo;
    QPointF posizione;
    QPen penna;
    QPixmap texture;
    QColor colore;
    QTransform trasformazione;
    in >> rettangolo >> posizione;
    if (!letturaGrafica::leggiPenna(in, penna))
        return;
    if (!letturaImmagine::leggiPixmap(in, texture))
        return;
    in >> letturaColore::campo(colore);
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    qint32 sfondo = 0, numero = 0;
    in >> valoreLuc >> sfondo >> lucAttenuato >> lcVis;
    if (container)
        setVisible(lcVis);
    in >> quotaLuc >> numero >> nomeLuc >> m_visibile;
    // The later flag has the last word: lcVis false followed by m_visibile true leaves the
    // container shown.
    if (container)
        setVisible(m_visibile);
    in >> m_deletedLuc >> lcVis3D;
    double z = 0;
    in >> z >> opzioneLuc;
    if (in.status() != QDataStream::Ok)
        return;
    setRect(rettangolo);
    setPos(posizione);
    setPen(penna);
    QBrush pennello(colore);
    // Qt turns a brush given a null texture into NoBrush, so a floor without one keeps the plain
    // colour brush made above.
    if (!texture.isNull())
        pennello.setTexture(texture);
    pennello.setColor(colore);
    setBrush(pennello);
    setTransform(trasformazione);
    ixSfondo = sfondo;
    numeroLuc = numero;
    setZValue(z);
}

void CTipoLucRec::serialize(QDataStream& out)
{
    scriviIntestazione(out, false);
    out << m_quotaSezioneCLoud << m_vediSezioneCloud;
    // The lists are rebuilt at each save, otherwise a second save would append the flags again.
    // Position is the only key in listaBool: 0 is sfondoVis, 1 is the 3D section flag, and
    // deserialize relies on that order.
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    listaBool << sfondoVis << m_vediSezioneCLoud3D;
    CTipiElementi::serialize(out);
}

void CTipoLucRec::deserialize(QDataStream& in)
{
    leggiIntestazione(in, false);
    // The test is strict: a record of series 118 ends with the header, one of series 119 goes on
    // with the section fields and the common block.
    if (serieLettura() > kSerieSezioneCloud) {
        in >> m_quotaSezioneCLoud >> m_vediSezioneCloud;
        CTipiElementi::deserialize(in);
        if (!listaBool.isEmpty())
            sfondoVis = listaBool.at(0);
        // By kSerieListeBase, series 119 and 120 carry no lists. On a newly made floor listaBool
        // is then empty, sfondoVis keeps its default and the 3D flag follows the plan's section
        // flag.
        m_vediSezioneCLoud3D = listaBool.size() > 1 ? listaBool.at(1) : m_vediSezioneCloud;
    }
    setVisible(m_visibile);
}

void CTipoLucRec::serializeLuc(QDataStream& out)
{
    const QList<CTipiElementi*> elementi = listItem();
    // Refuse before writing anything: a record the reader cannot pass would make the
    // whole stream after it unreadable.
    for (CTipiElementi* e : elementi) {
        if (!ElementFactory::instance().conosce(e->type())) {
            AVVISO_UNA_VOLTA(logCore, e->type())
                << "CTipoLucRec::serializeLuc: element kind" << e->type() << "cannot be stored yet";
            out.setStatus(QDataStream::WriteFailed);
            return;
        }
    }
    // The check above covers this floor's own elements; a nested floor checks its own when its
    // turn comes, and its WriteFailed ends the loop below. Count and records come from the same
    // list, so they agree.
    scriviIntestazione(out, true);
    out << qint32(elementi.size());
    for (CTipiElementi* e : elementi) {
        out << qint32(e->type());
        if (e->type() == tipoItem(TYPE_PIANI))
            static_cast<CTipoLucRec*>(e)->serializeLuc(out);
        else
            e->serialize(out);
        if (out.status() != QDataStream::Ok)
            return;
    }
}

// Elements read before a failure stay on the floor, as nothing here takes them back; the caller
// has to look at the stream's status.
void CTipoLucRec::deserializeLuc(QDataStream& in)
{
    leggiIntestazione(in, true);
    int conteggio = 0;
    if (in.status() != QDataStream::Ok
        || !streamcheck::leggiConteggio(in, kByteMinimiElemento, conteggio, "floor elements"))
        return;
    for (int i = 0; i < conteggio; ++i) {
        qint32 tipo = 0;
        in >> tipo;
        if (in.status() != QDataStream::Ok
            || !ElementFactory::instance().leggiElemento(tipo, this, in))
            return;
    }
}

// Two flags are kept in step: m_deletedLuc goes into the floor's header, while deleted() is what
// the child loops test.
void CTipoLucRec::setDeleted(bool d)
{
    m_deletedLuc = d;
    setDeletedFlag(d);
}

void CTipoLucRec::removeFrom3D()
{
    if (!myDocument() || !myDocument()->gPOG.elaborazioneInterattiva3D || !myDocument()->mainOgre3D())
        return;
    // Walks all children rather than listItem(), so that deleted elements are also asked to leave
    // the 3D scene.
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* e = dynamic_cast<CTipiElementi*>(figlio))
            e->removeFrom3D();
    }
    CTipiElementi::removeFrom3D();
}

QList<CTipiElementi*> CTipoLucRec::listItem()
{
    // A kind missing from this table is left out of the container record without any warning,
    // because serializeLuc sees only what listItem() returns.
    static const int elencati[] = {TYPE_OGGETTI, TYPE_TEXT, TYPE_SEGMENTI, TYPE_POLYGON, TYPE_ARC,
                                   TYPE_CIRCLE, TYPE_SECTOR, TYPE_IMMAGINI, TYPE_RECT, TYPE_STAIRS,
                                   TYPE_WALL, TYPE_MESH, TYPE_PUNTO, TYPE_LIGHT, TYPE_DXFGRAPHICITEM,
                                   TYPE_PIANI, TYPE_DIMENSION, TYPE_CLOUD};
    QList<CTipiElementi*> lista;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* e = dynamic_cast<CTipiElementi*>(figlio);
        if (!e || e->deleted())
            continue;
        const int tipo = figlio->type();
        bool elencato = false;
        for (int n : elencati)
            elencato = elencato || tipo == tipoItem(n);
        if (!elencato)
            continue;
        if (tipo == tipoItem(TYPE_PUNTO)) {
            auto* punto = dynamic_cast<MyPuntoGraphicItem*>(e);
            if (punto && punto->cancellato())
                continue;
        }
        // Reading a header restores m_deletedLuc but not the base's flag, so deleted() alone could
        // let a stored deleted floor through.
        if (tipo == tipoItem(TYPE_PIANI) || tipo == tipoItem(TYPE_DXFGRAPHICITEM)) {
            auto* contenitore = dynamic_cast<CTipoLucRec*>(e);
            if (contenitore && contenitore->deletedLuc())
                continue;
        }
        lista.append(e);
    }
    return lista;
}

// Can exceed listItem().size(): it filters neither by kind nor by a point's cancellato(), so it
// cannot serve as the record's count.
int CTipoLucRec::NumOfElements()
{
    int n = 0;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* e = dynamic_cast<CTipiElementi*>(figlio);
        if (e && !e->deleted())
            ++n;
    }
    return n;
}

// Deleted objects are counted too, since only the kind is tested.
int CTipoLucRec::contaOggetti()
{
    int n = 0;
    const auto figli = childItems();
    for (const QGraphicsItem* figlio : figli)
        n += figlio->type() == tipoItem(TYPE_OGGETTI) ? 1 : 0;
    return n;
}

QList<QGraphicsItem*> CTipoLucRec::listaElementiVisibili()
{
    const bool eraVisibile = m_visibile;
    const bool itemVisibile = isVisible();
    // In Qt a child of a hidden item reports itself hidden, so the floor is shown for the length
    // of the loop; both states must be put back before returning.
    m_visibile = true;
    setVisible(true);
    QList<QGraphicsItem*> lista;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->isVisible())
            lista.append(figlio);
    }
    m_visibile = eraVisibile;
    setVisible(itemVisibile);
    return lista;
}

QRectF CTipoLucRec::getBoundingRect()
{
    QRectF totale;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* e = dynamic_cast<CTipiElementi*>(figlio);
        if (!e || e->deleted())
            continue;
        QRectF box = e->getBox();
        // QRectF::united ignores a null rectangle, so a point's 0 x 0 box would vanish from the
        // total; widened to 0.01 x 0.01 it counts. It also means totale is null only before the
        // first box, and a floor without live elements returns a null rectangle.
        if (qAbs(box.width()) < kLatoMinimoBox)
            box.setWidth(kLatoMinimoBox);
        if (qAbs(box.height()) < kLatoMinimoBox)
            box.setHeight(kLatoMinimoBox);
        totale = totale.isNull() ? box : totale.united(box);
    }
    return totale;
}

namespace {
void accettaMouse(QGraphicsItem* item, bool accetta)
{
    item->setFlag(QGraphicsItem::ItemIsSelectable, accetta);
    item->setFlag(QGraphicsItem::ItemIsMovable, accetta);
    item->setAcceptedMouseButtons(accetta ? Qt::AllButtons : Qt::NoButton);
}
// Every direct child is switched, deleted or not, but the descent goes on only through live
// elements. The starting item itself is left as it was.
void accettaMouseFigli(QGraphicsItem* padre, bool accetta)
{
    const auto figli = padre->childItems();
    for (QGraphicsItem* figlio : figli) {
        accettaMouse(figlio, accetta);
        auto* e = dynamic_cast<CTipiElementi*>(figlio);
        if (e && !e->deleted())
            accettaMouseFigli(figlio, accetta);
    }
}
}

void CTipoLucRec::acceptMouseLayer(bool accept)
{
    accettaMouseFigli(this, accept);
}

bool CTipoLucRec::pianoVisibile3D()
{
    MainWindow* win = myDocument();
    // In this mode the floor's own lcVis3D is ignored: the current floor shows even with it false,
    // and the others stay hidden even with it true.
    if (win && win->gPOF.visSoloPnAtt3D)
        return win->currentLayer() == this;
    return lcVis3D;
}
