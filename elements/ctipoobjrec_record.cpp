// The group's record with its nested elements, and the copies made through it.
#include "elements/ctipoobjrec.h"
#include "core/zvaloreregistrato.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/elementfactory.h"
#include "core/formatocopia.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "elements/elementicomuni.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>

namespace {
// Each stored element starts with at least its qint32 kind.
constexpr qint64 kByteMinimiElemento = streamcheck::kByteInt32;
// Where the group's flags sit in the common block's flag list.
constexpr int kBoolGruppoInvisibileInStampa = 0;
constexpr int kBoolVisibile3D = 1;
}

int CTipoObjRec::serieLettura() const
{
    return myDocument() ? myDocument()->fileVersion() : serieDocumento;
}

// ---- writing ----------------------------------------------------------------------------------

int CTipoObjRec::tipoNonScrivibile(QGraphicsItem* item)
{
    const QList<CTipiElementi*> elementi = figliDaSalvare(item);
    for (CTipiElementi* e : elementi) {
        const int tipo = e->type();
        if (!ElementFactory::instance().conosce(tipo))
            return tipo;
        if (tipo == tipoItem(TYPE_OGGETTI)) {
            if (const int interno = tipoNonScrivibile(e->graphicsItem()))
                return interno;
        }
    }
    return 0;
}

void CTipoObjRec::serialize(QDataStream& out)
{
    // Refuse before writing anything: records carry no length, so an element no reader
    // can pass would make everything after it unreadable, and leaving it out would lose it.
    if (const int tipo = tipoNonScrivibile(this)) {
        qCWarning(logElementi) << "CTipoObjRec::serialize: group" << m_nome << "holds an element of kind" << tipo
                               << "that cannot be stored yet";
        out.setStatus(QDataStream::WriteFailed);
        return;
    }
    const QList<CTipiElementi*> elementi = figliDaSalvare(this);
    out << serieDocumento << m_initAngle << m_initScaleX << m_initScaleY << m_boundingInit << m_boundingRect
        << m_posInit << m_initTrans << pos() << transform() << m_deltaMove[0] << m_deltaMove[1] << m_altezza
        << m_quota << m_collegati << opacity();
    out << qint32(elementi.size());
    for (CTipiElementi* e : elementi) {
        out << qint32(e->type());
        e->serialize(out);
        if (out.status() != QDataStream::Ok)
            return;
    }
    out << zValueRegistrato(this) << m_nome;
    svuotaListeRecord(*this);
    listaBool << invisibileInStamoa() << m_visible3D;
    CTipiElementi::serialize(out);
}

// ---- reading ----------------------------------------------------------------------------------

bool CTipoObjRec::leggiElemento(int tipo, QDataStream& in)
{
    if (!tipoContenibile(tipo)) {
        letturaFlusso::segnalaDanno(
            in, QStringLiteral("Damaged record: group \"%1\" holds an element of unknown kind %2").arg(m_nome).arg(tipo));
        return false;
    }
    if (!ElementFactory::instance().conosce(tipo)) {
        letturaFlusso::segnalaDanno(
            in, QStringLiteral("Group \"%1\" holds an element of kind %2, which this version cannot read")
                    .arg(m_nome)
                    .arg(tipo));
        return false;
    }
    CTipiElementi* elemento = ElementFactory::instance().costruisciELeggi(tipo, this, myDocument(), in);
    if (!elemento)
        return false;
    // Markers and outlines are not part of the records: rebuild them.
    if (auto* segmento = dynamic_cast<CTipoSegRec*>(elemento))
        segmento->addMarkers();
    else if (auto* dimensione = dynamic_cast<CTipoQuoteRec*>(elemento))
        dimensione->addMarkers(dimensione->getMarker());
    else if (auto* mesh = dynamic_cast<CTipoMeshRec*>(elemento))
        mesh->createClipRegion();
    // Nested groups and imported drawings stay plain children; the rest become members,
    // placed without any itemChange reaction.
    if (tipo == tipoItem(TYPE_OGGETTI) || tipo == tipoItem(TYPE_DXFGRAPHICITEM))
        return true;
    QGraphicsItem* item = elemento->graphicsItem();
    const GraphicsItemFlags flagPrima = item->flags();
    item->setFlag(ItemSendsGeometryChanges, false);
    // The member was read as our child already: joining folds the shift of its transform
    // into its position, a rounding away from what the record holds, and a document saved
    // and opened again no longer wrote the bytes it was opened with.
    const QPointF posizioneLetta = item->pos();
    const QTransform trasformazioneLetta = item->transform();
    addToGroup(item);
    item->setTransform(trasformazioneLetta);
    item->setPos(posizioneLetta);
    item->setFlags(flagPrima);
    return true;
}

void CTipoObjRec::deserialize(QDataStream& in)
{
    int profondita = 0;
    for (QGraphicsItem* padre = parentItem(); padre; padre = padre->parentItem())
        ++profondita;
    if (profondita > kProfonditaMassima) {
        letturaFlusso::segnalaDanno(
            in, QStringLiteral("Damaged record: groups nested deeper than %1 levels").arg(kProfonditaMassima));
        return;
    }

    qint32 serie = 0;
    double angolo = 0, scalaX = 0, scalaY = 0, delta0 = 0, delta1 = 0, altezza = 0, quota = 0;
    QRectF boundingInit, boundingRect;
    QPointF posInit, posizione;
    QTransform initTrans, trasformazione;
    bool collegati = true;
    in >> serie >> angolo >> scalaX >> scalaY >> boundingInit >> boundingRect >> posInit;
    letturaFlusso::leggiTrasformazionePiana(in, initTrans);
    in >> posizione;
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    in >> delta0 >> delta1 >> altezza >> quota >> collegati;
    double opacita = 1;
    const bool conOpacita = serieLettura() > kSerieSenzaOpacita;
    if (conOpacita)
        in >> opacita;
    int numero = 0;
    if (in.status() != QDataStream::Ok
        || !streamcheck::leggiConteggio(in, kByteMinimiElemento, numero, "group elements")) {
        qCWarning(logElementi) << "CTipoObjRec::deserialize: damaged group record" << letturaFlusso::posizione(in);
        return;
    }
    m_initAngle = angolo;
    m_initScaleX = scalaX;
    m_initScaleY = scalaY;
    m_boundingInit = boundingInit;
    setBoundingRect(boundingRect);
    m_posInit = posInit;
    m_initTrans = initTrans;
    setPosNoSignal(posizione);
    setTransform(trasformazione);
    m_deltaMove[0] = delta0;
    m_deltaMove[1] = delta1;
    m_altezza = altezza;
    m_quota = quota;
    m_collegati = collegati;
    if (conOpacita)
        setOpacity(opacita);

    for (int i = 0; i < numero; ++i) {
        qint32 tipo = 0;
        in >> tipo;
        if (in.status() != QDataStream::Ok || !leggiElemento(tipo, in)) {
            qCWarning(logElementi) << "CTipoObjRec::deserialize: damaged element" << i + 1 << "of" << numero
                                   << "in group" << letturaFlusso::posizione(in);
            return;
        }
    }
    m_dragMode = 0;

    double z = 0;
    in >> z;
    QString nome;
    if (in.status() == QDataStream::Ok && letturaFlusso::leggiStringa(in, nome)) {
        m_nome = nome;
        CTipiElementi::deserialize(in);
    }
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoObjRec::deserialize: damaged end of group record" << m_nome
                               << letturaFlusso::posizione(in);
        return;
    }
    // The group's own flag: its elements carry theirs in their records.
    CTipiElementi::setInvisibileInStampa(listaBool.size() > kBoolGruppoInvisibileInStampa
                                         && listaBool.at(kBoolGruppoInvisibileInStampa));
    if (listaBool.size() > kBoolVisibile3D)
        m_visible3D = listaBool.at(kBoolVisibile3D);
    // The stored stacking value is not kept: what is read comes on top.
    alzaZValue();
    calcolaAltezza();
}

// ---- copies -----------------------------------------------------------------------------------

bool CTipoObjRec::leggiCopia(CTipoObjRec* sorgente)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::ReadWrite)) {
        qCWarning(logElementi) << "CTipoObjRec: no memory buffer for the copy";
        return false;
    }
    QDataStream flusso(&buffer);
    flusso.setVersion(_DataStream_);
    {
        // A copy is the windows' own current format, whatever file is being read or written.
        FormatoCopia formatoSorgente(sorgente->myDocument());
        FormatoCopia formato(myDocument() != sorgente->myDocument() ? myDocument() : nullptr);
        sorgente->serialize(flusso);
        if (flusso.status() != QDataStream::Ok) {
            qCWarning(logElementi) << "CTipoObjRec: the group to copy could not be written";
            return false;
        }
        buffer.seek(0);
        deserialize(flusso);
    }
    if (flusso.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoObjRec: the copy could not be read back";
        return false;
    }
    return true;
}

CTipiElementi* CTipoObjRec::clone(CTipiElementi* sorgente)
{
    auto* gruppo = dynamic_cast<CTipoObjRec*>(sorgente);
    if (!gruppo) {
        qCWarning(logElementi) << "CTipoObjRec::clone: the source is not a group";
        return nullptr;
    }
    return leggiCopia(gruppo) ? this : nullptr;
}

CTipiElementi* CTipoObjRec::newclone()
{
    auto* copia = new CTipoObjRec(this, parentItem(), myDocument());
    copia->setFlags(flags());
    copia->addHandles();
    copia->addLabels();
    return copia;
}
