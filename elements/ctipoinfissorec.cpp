/*
 * Builds, copies, streams and destroys the frame item. A record holds the fixed fields, a flag,
 * the object's own record when that flag is true, the transform and finally the common block,
 * whose integer and real lists carry the counts and the horizontal section. The read takes these
 * parts in the order the write gives them, so a change to one side needs the same change on the
 * other. Fixed fields are read into locals and reach the members only after the stream status has
 * been checked.
 */
#include "elements/ctipoinfissorec.h"

#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "elements/elementicomuni.h"
#include "elements/ctipoobjrec.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QTransform>

namespace {
// Where the frame's values sit in the common block's lists.
constexpr int kIntNumeroAnte = 0;
constexpr int kIntNumeroVerticali = 1;
constexpr int kRealLarghezzaOrizzontale = 0;
constexpr int kRealAltezzaOrizzontale = 1;
// Both lists carry two values, so one minimum serves the two size checks in deserialize.
constexpr int kValoriInLista = 2;
}

CTipoInfissoRec::CTipoInfissoRec(QGraphicsItem* parent, MainWindow* win)
    : QGraphicsRectItem(parent)
    , CTipiElementi(nullptr)
{
    setMyDocument(win);
    impostaAspetto();
}

// Delegating first gives the frame its document, pen and flags, so a null source still yields a
// complete frame with default values.
CTipoInfissoRec::CTipoInfissoRec(const CTipoInfissoRec* other, MainWindow* win, QGraphicsItem* parent)
    : CTipoInfissoRec(parent, win)
{
    if (!other) {
        AVVISO_UNA_VOLTA(logElementi, 0) << "CTipoInfissoRec: no frame to copy, defaults kept";
        return;
    }
    m_tipo = other->m_tipo;
    m_sezioneLaterale = other->m_sezioneLaterale;
    m_sezioneCebtrale = other->m_sezioneCebtrale;
    m_sezioneOrizzontale = other->m_sezioneOrizzontale;
    m_spessoreSoglia = other->m_spessoreSoglia;
    m_aggettoSoglia = other->m_aggettoSoglia;
    m_numeroAnte = other->m_numeroAnte;
    m_numeroVerticali = other->m_numeroVerticali;
}

CTipoInfissoRec::~CTipoInfissoRec()
{
    // The frame's object goes with it, out of the scene first so that the scene never
    // holds an item whose parent is being destroyed.
    const auto figli = childItems();
    // childItems() returns a list by value, so deleting a child, which unlinks it from this item,
    // does not disturb the loop.
    for (QGraphicsItem* figlio : figli) {
        if (figlio->scene())
            figlio->scene()->removeItem(figlio);
        delete figlio;
    }
    m_idOggetto = nullptr;
}

void CTipoInfissoRec::impostaAspetto()
{
    setPen(Qt::NoPen);
    setFlag(ItemIsMovable, false);
}

void CTipoInfissoRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Cleared before the base handler runs, so that a press cannot begin a drag even if other code
    // has made the frame movable since construction.
    setFlag(ItemIsMovable, false);
    QGraphicsRectItem::mousePressEvent(event);
}

// ---- record ----------------------------------------------------------------------------------

void CTipoInfissoRec::serialize(QDataStream& out)
{
    out << qint32(m_tipo) << m_sezioneLaterale << m_sezioneCebtrale << m_spessoreSoglia << m_aggettoSoglia;
    // The reader needs this flag to know whether an object's record comes next or the transform
    // does.
    out << bool(m_idOggetto != nullptr);
    if (m_idOggetto) {
        m_idOggetto->serialize(out);
        if (out.status() != QDataStream::Ok)
            return;
    }
    out << transform();
    // The values below are found again by position, so the lists must be empty before they are
    // filled: a leftover entry would shift both counts and both sizes.
    svuotaListeRecord(*this);
    listaInt << m_numeroAnte << m_numeroVerticali;
    listaReal << m_sezioneOrizzontale.width() << m_sezioneOrizzontale.height();
    CTipiElementi::serialize(out);
}

void CTipoInfissoRec::deserialize(QDataStream& in)
{
    qint32 tipo = 0;
    QRectF laterale, centrale;
    double spessore = 0, aggetto = 0;
    bool conOggetto = false;
    in >> tipo >> laterale >> centrale >> spessore >> aggetto >> conOggetto;
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoInfissoRec::deserialize: damaged frame record" << letturaFlusso::posizione(in);
        return;
    }
    // The object's record lies in the middle of the frame's, so it has to be consumed before the
    // transform can be read.
    if (conOggetto && !leggiOggetto(in))
        return;
    QTransform trasformazione;
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoInfissoRec::deserialize: damaged frame record" << letturaFlusso::posizione(in);
        return;
    }
    m_tipo = tipo;
    m_sezioneLaterale = laterale;
    m_sezioneCebtrale = centrale;
    m_spessoreSoglia = spessore;
    m_aggettoSoglia = aggetto;
    // With false the read transform replaces the current one; combining them would add up when a
    // frame is read again.
    setTransform(trasformazione, false);

    CTipiElementi::deserialize(in);
    // The fixed fields and the transform are already set here, so a damaged common block costs
    // only the counts and the horizontal section.
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoInfissoRec::deserialize: damaged common block of a frame"
                               << letturaFlusso::posizione(in);
        return;
    }
    // A short list is ignored whole: with a single integer stored, a new frame keeps its 2 and 2.
    if (listaInt.size() >= kValoriInLista) {
        m_numeroAnte = listaInt.at(kIntNumeroAnte);
        m_numeroVerticali = listaInt.at(kIntNumeroVerticali);
    }
    // The section keeps its stored size: cutting it to whole centimetres would change
    // the frame at every save and every copy of its wall.
    if (listaReal.size() >= kValoriInLista)
        m_sezioneOrizzontale = QRectF(0, 0, listaReal.at(kRealLarghezzaOrizzontale),
                                      listaReal.at(kRealAltezzaOrizzontale));
}

bool CTipoInfissoRec::leggiOggetto(QDataStream& in)
{
    // Remembered for the failure path: only a group allocated here may be deleted there, while an
    // existing one stays with m_idOggetto.
    const bool nuovo = !m_idOggetto;
    CTipoObjRec* oggetto = nuovo ? new CTipoObjRec(this, myDocument()) : m_idOggetto;
    oggetto->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoInfissoRec::deserialize: damaged 3D object of a frame"
                               << letturaFlusso::posizione(in);
        if (nuovo) {
            if (oggetto->scene())
                oggetto->scene()->removeItem(oggetto);
            delete oggetto;
        }
        return false;
    }
    // The parent link is what frees the object later, since the destructor deletes child items and
    // merely clears m_idOggetto.
    oggetto->setParentItem(this);
    m_idOggetto = oggetto;
    oggetto->addHandles();
    oggetto->addLabels();
    return true;
}
