// Item trees: a floor with its elements, or a library object, as item records (kind and
// body) each followed by its stored children. Element bodies are the elements' own
// records; this file decides which children are stored, creates each item from its kind
// when reading, and reads the plain graphics-item records older files may hold.
#include "document/cserialize.h"
#include "core/letturacolore.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/elementfactory.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/letturaimmagine.h"
#include "core/streamcheck.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "scene/labelgraphics.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"

#include <array>
#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QIODevice>
#include <QPointer>
#include <QScreen>
#include <QTransform>

#include <cmath>
#include <memory>

namespace {

// A child's record starts with at least its kind.
constexpr qint64 kByteMinimiFiglio = streamcheck::kByteInt32;
// A circle whose radius is not above this has nothing to draw.
constexpr qreal kRaggioMinimo = 1e-6;
// Markers read under a dimension lie under its line.
constexpr qreal kZValueMarkerQuota = -1;
// Text-interaction flags of a plain text item read from a file: selectable by mouse and
// keyboard, editable.
constexpr Qt::TextInteractionFlags kInterazioneTesto =
    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
// The scale a plain text item read from a file is given: 100 / (dots per inch / 2.54).
constexpr qreal kScalaTestoSemplice = 100;
// Brush styles a plain item's brush may have: plain colours and patterns. Textures and
// gradients carry data Qt reads without any bound.
constexpr quint8 kUltimoStileSemplice = Qt::DiagCrossPattern;
// Set on a scene once it makes the grips of the elements read without them.
const char kProprietaGripAllaSelezione[] = "tavemGripAllaSelezione";

// The element kinds an item tree stores as children.
constexpr int kTipiSalvati[] = {TYPE_PIANI,  TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_POLYGON,
                                TYPE_CIRCLE, TYPE_ARC,     TYPE_SECTOR,   TYPE_TEXT,     TYPE_DIMENSION,
                                TYPE_MARKER, TYPE_RECT,    TYPE_STAIRS,   TYPE_MESH,     TYPE_LIGHT,
                                TYPE_WALL,   TYPE_PUNTO,   TYPE_DXFGRAPHICITEM, TYPE_CLOUD};

// Kinds whose element classes are not part of this version: their records cannot be
// read, and no item of theirs can be in a drawing to be written.
struct TipoAssente {
    int tipo;
    const char* nome;
    const char* nomeUtente; // as the user is told
};
constexpr std::array<TipoAssente, 0> kTipiAssenti{};

// The kinds of Qt's own items, which older files may hold as plain records.
enum TipoSemplice {
    kPercorso = QGraphicsPathItem::Type,
    kRettangolo = QGraphicsRectItem::Type,
    kEllisse = QGraphicsEllipseItem::Type,
    kLinea = QGraphicsLineItem::Type,
    kPixmap = QGraphicsPixmapItem::Type,
    kTesto = QGraphicsTextItem::Type,
    kTestoSemplice = QGraphicsSimpleTextItem::Type
};

bool tipoSalvato(int tipo)
{
    for (int n : kTipiSalvati) {
        if (tipo == tipoItem(n))
            return true;
    }
    return false;
}

bool tipoSemplice(int tipo)
{
    switch (tipo) {
    case kPercorso: case kRettangolo: case kEllisse: case kLinea: case kPixmap: case kTesto: case kTestoSemplice:
        return true;
    default:
        return false;
    }
}

// Objects, imported drawings and walls write their children inside their own body.
bool corpoConFigli(int tipo)
{
    return tipo == tipoItem(TYPE_OGGETTI) || tipo == tipoItem(TYPE_DXFGRAPHICITEM) || tipo == tipoItem(TYPE_WALL);
}

const TipoAssente* tipoAssente(int tipo)
{
    for (const TipoAssente& assente : kTipiAssenti) {
        if (tipo == tipoItem(assente.tipo))
            return &assente;
    }
    return nullptr;
}

// Marks an element deleted the way a reader does: the mark alone, and out of sight.
void segnaCancellato(CTipiElementi* elemento)
{
    elemento->setDeletedFlag(true);
    if (QGraphicsItem* item = elemento->graphicsItem())
        item->setVisible(false);
}

// Kinds that make their own grips at their first selection (CTipiElementi::assicuraGrip):
// asking for them leaves nothing on the element but its own flag. A mark in the item's
// data would put every element of the drawing into Qt's one table of item data.
bool gripAllaPropriaSelezione(int tipo)
{
    for (int proprio : {TYPE_SEGMENTI, TYPE_POLYGON, TYPE_CIRCLE, TYPE_ARC, TYPE_TEXT, TYPE_RECT, TYPE_WALL, TYPE_STAIRS})
        if (tipo == tipoItem(proprio))
            return true;
    return false;
}

// The element gets its grips when it is first selected (creaGripSelezionati): the
// window's scene makes them from then on.
void gripAllaSelezione(CTipiElementi* elemento, MainWindow* win)
{
    if (gripAllaPropriaSelezione(elemento->graphicsItem()->type())) {
        elemento->addHandles();
        return;
    }
    elemento->graphicsItem()->setData(CSerialize::kChiaveGripDaCreare, true);
    // The scene of the last element read: its connection was made already.
    static QPointer<Scene> ultimaScena;
    Scene* scena = win ? win->getScene() : nullptr;
    if (!scena || scena == ultimaScena)
        return;
    ultimaScena = scena;
    if (scena->property(kProprietaGripAllaSelezione).toBool())
        return;
    scena->setProperty(kProprietaGripAllaSelezione, true);
    QObject::connect(scena, &QGraphicsScene::selectionChanged, scena,
                     [scena] { CSerialize::creaGripSelezionati(scena); });
}

bool figlioDi(const QGraphicsItem* item, int tipoPadre)
{
    return item->parentItem() && item->parentItem()->type() == tipoItem(tipoPadre);
}

// ---- plain graphics items ------------------------------------------------------------------

// A brush of a plain colour or pattern; anything else is taken for damage.
bool leggiPennello(QDataStream& in, QBrush& pennello)
{
    if (in.status() != QDataStream::Ok)
        return false;
    const QByteArray stile = in.device() ? in.device()->peek(1) : QByteArray();
    if (stile.size() < 1) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: brush cut short"));
        return false;
    }
    if (quint8(stile.at(0)) > kUltimoStileSemplice) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: a plain item's brush of style %1")
                                            .arg(quint8(stile.at(0))));
        return false;
    }
    in >> pennello;
    return in.status() == QDataStream::Ok;
}

QGraphicsItem* leggiPercorso(QDataStream& in)
{
    QPainterPath percorso;
    QPointF posizione;
    QPen penna;
    QTransform trasformazione;
    if (!letturaGrafica::leggiPercorso(in, percorso))
        return nullptr;
    in >> posizione;
    if (!letturaGrafica::leggiPenna(in, penna))
        return nullptr;
    in >> trasformazione;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    auto* item = new QGraphicsPathItem(percorso);
    item->setPos(posizione);
    item->setPen(penna);
    item->setTransform(trasformazione);
    return item;
}

QGraphicsItem* leggiRettangolo(QDataStream& in)
{
    QRectF rettangolo;
    QPointF posizione;
    double rotazione = 0;
    QPen penna;
    QTransform trasformazione;
    in >> rettangolo >> posizione >> rotazione;
    if (!letturaGrafica::leggiPenna(in, penna))
        return nullptr;
    in >> trasformazione;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    auto* item = new QGraphicsRectItem(rettangolo);
    item->setPos(posizione);
    item->setRotation(rotazione);
    item->setPen(penna);
    item->setTransform(trasformazione);
    return item;
}

QGraphicsItem* leggiEllisse(QDataStream& in)
{
    QRectF rettangolo;
    QPointF posizione;
    QPen penna;
    QBrush pennello;
    QTransform trasformazione;
    in >> rettangolo >> posizione;
    if (!letturaGrafica::leggiPenna(in, penna) || !leggiPennello(in, pennello))
        return nullptr;
    in >> trasformazione;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    auto* item = new QGraphicsEllipseItem(rettangolo);
    item->setPos(posizione);
    item->setPen(penna);
    item->setBrush(pennello);
    item->setTransform(trasformazione);
    return item;
}

QGraphicsItem* leggiLinea(QDataStream& in)
{
    QLineF linea;
    QPointF posizione;
    QPen penna;
    QTransform trasformazione;
    in >> linea >> posizione;
    if (!letturaGrafica::leggiPenna(in, penna))
        return nullptr;
    in >> trasformazione;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    auto* item = new QGraphicsLineItem(linea);
    item->setPos(posizione);
    item->setPen(penna);
    item->setTransform(trasformazione);
    return item;
}

QGraphicsItem* leggiPixmap(QDataStream& in)
{
    QPointF offset, posizione;
    QPixmap pixmap;
    QTransform trasformazione;
    double opacita = 1;
    in >> offset;
    if (!letturaImmagine::leggiPixmap(in, pixmap))
        return nullptr;
    in >> posizione >> trasformazione >> opacita;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    auto* item = new QGraphicsPixmapItem(pixmap);
    item->setOffset(offset);
    item->setPos(posizione);
    item->setTransform(trasformazione);
    item->setOpacity(opacita);
    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    return item;
}

QGraphicsItem* leggiTesto(QDataStream& in)
{
    QString html;
    double rotazione = 0, scala = 1, opacita = 1;
    QPointF posizione;
    QFont carattere;
    QTransform trasformazione;
    QColor colore;
    if (!letturaFlusso::leggiStringa(in, html))
        return nullptr;
    in >> rotazione >> scala >> posizione;
    letturaGrafica::leggiCarattere(in, carattere);
    in >> trasformazione >> opacita >> letturaColore::campo(colore);
    if (in.status() != QDataStream::Ok)
        return nullptr;
    auto* item = new QGraphicsTextItem;
    item->setHtml(html);
    item->setRotation(rotazione);
    item->setScale(scala);
    item->setPos(posizione);
    item->setFont(carattere);
    item->setTransform(trasformazione);
    item->setOpacity(opacita);
    item->setDefaultTextColor(colore);
    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    item->setTextInteractionFlags(kInterazioneTesto);
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (schermo && schermo->logicalDotsPerInch() > 0)
        item->setScale(kScalaTestoSemplice / (schermo->logicalDotsPerInch() / kCmPerPollice));
    return item;
}

QGraphicsItem* leggiTestoSemplice(QDataStream& in)
{
    QString testo;
    QPointF posizione, origine;
    QPen penna;
    QFont carattere;
    double rotazione = 0;
    QBrush pennello;
    QTransform trasformazione;
    if (!letturaFlusso::leggiStringa(in, testo))
        return nullptr;
    in >> posizione;
    if (!letturaGrafica::leggiPenna(in, penna))
        return nullptr;
    letturaGrafica::leggiCarattere(in, carattere);
    in >> origine >> rotazione;
    if (!leggiPennello(in, pennello))
        return nullptr;
    in >> trasformazione;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    auto* item = new QGraphicsSimpleTextItem(testo);
    item->setPos(posizione);
    item->setPen(penna);
    item->setFont(carattere);
    item->setTransformOriginPoint(origine);
    item->setRotation(rotazione);
    item->setBrush(pennello);
    item->setTransform(trasformazione);
    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    return item;
}

QGraphicsItem* leggiItemSemplice(int tipo, QDataStream& in)
{
    switch (tipo) {
    case kPercorso: return leggiPercorso(in);
    case kRettangolo: return leggiRettangolo(in);
    case kEllisse: return leggiEllisse(in);
    case kLinea: return leggiLinea(in);
    case kPixmap: return leggiPixmap(in);
    case kTesto: return leggiTesto(in);
    case kTestoSemplice: return leggiTestoSemplice(in);
    default: return nullptr;
    }
}

// ---- element records ------------------------------------------------------------------------

// What a reader does to an element once its record is read, kind by kind.
void dopoLettura(CTipiElementi* elemento, int tipo, MainWindow* win)
{
    QGraphicsItem* item = elemento->graphicsItem();
    switch (tipo - QGraphicsItem::UserType) {
    case TYPE_DXFGRAPHICITEM:
        item->setData(CSerialize::kChiaveSerie, CSerialize::serieFileLetto());
        break;
    case TYPE_OGGETTI:
        item->setData(CSerialize::kChiaveSerie, CSerialize::serieFileLetto());
        static_cast<CTipoObjRec*>(elemento)->calcolaAltezza();
        gripAllaSelezione(elemento, win);
        break;
    case TYPE_IMMAGINI:
        if (std::isnan(item->scenePos().x())) {
            segnaCancellato(elemento);
        } else {
            gripAllaSelezione(elemento, win);
        }
        break;
    case TYPE_SEGMENTI:
        gripAllaSelezione(elemento, win);
        static_cast<CTipoSegRec*>(elemento)->addMarkers();
        break;
    case TYPE_LABEL:
        if (auto* quota = dynamic_cast<CTipoQuoteRec*>(item->parentItem()))
            quota->updateLabelFont(static_cast<LabelGraphics*>(elemento));
        break;
    case TYPE_CIRCLE: {
        const qreal raggio = static_cast<CTipoEllisseRec*>(elemento)->radius();
        if (std::isnan(raggio) || raggio <= kRaggioMinimo)
            segnaCancellato(elemento);
        else
            gripAllaSelezione(elemento, win);
        break;
    }
    case TYPE_ARC:
        if (static_cast<CTipoArcoRec*>(elemento)->path().isEmpty())
            segnaCancellato(elemento);
        else
            gripAllaSelezione(elemento, win);
        break;
    case TYPE_DIMENSION:
        gripAllaSelezione(elemento, win);
        elemento->updateLabels();
        break;
    case TYPE_MARKER:
        if (figlioDi(item, TYPE_DIMENSION)) {
            item->setZValue(kZValueMarkerQuota);
            item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        }
        break;
    case TYPE_STAIRS:
        static_cast<CTipoScalaRec*>(elemento)->calcPedata();
        gripAllaSelezione(elemento, win);
        break;
    case TYPE_MESH:
        static_cast<CTipoMeshRec*>(elemento)->createClipRegion();
        break;
    case TYPE_PUNTO:
        if (!item->parentItem() && win && win->getScene())
            win->getScene()->addItem(item);
        break;
    case TYPE_POLYGON:
    case TYPE_SECTOR:
    case TYPE_TEXT:
    case TYPE_RECT:
    case TYPE_CLOUD:
    case TYPE_WALL:
        gripAllaSelezione(elemento, win);
        break;
    default:
        break;
    }
}

CTipiElementi* leggiPiano(QDataStream& in, MainWindow* win, QGraphicsItem* parent)
{
    auto* piano = new CTipoLucRec(parent);
    piano->setMyDocument(win);
    piano->setData(CSerialize::kChiaveSerie, CSerialize::serieFileLetto());
    piano->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        CSerialize::scartaItem(piano);
        return nullptr;
    }
    return piano;
}

CTipiElementi* leggiEtichetta(QDataStream& in, MainWindow* win, QGraphicsItem* parent)
{
    auto* etichetta = new LabelGraphics(parent);
    etichetta->setMyDocument(win);
    etichetta->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        CSerialize::scartaItem(etichetta);
        return nullptr;
    }
    return etichetta;
}

// A camera record is the window's one camera: it is read in place, never a second
// camera. A window without a camera reads it aside, to keep the stream in step.
void leggiCamera(QDataStream& in, MainWindow* win)
{
    cameraItem* camera = win ? win->camera() : nullptr;
    if (!camera) {
        cameraItem aparte(QLineF(), nullptr);
        aparte.setMyDocument(win);
        aparte.deserialize(in);
        qCWarning(logDocumento) << "A camera record was read with no camera to take it";
        return;
    }
    camera->deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    camera->updateHandle();
    camera->UpdateNearFar();
    camera->update();
}

void leggiAlberoA(QGraphicsItem*& result, QDataStream& in, MainWindow* win, QGraphicsItem* parent, int profondita)
{
    result = nullptr;
    if (profondita > CSerialize::kProfonditaMassimaAlbero) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged document: items nested deeper than %1 levels")
                                            .arg(CSerialize::kProfonditaMassimaAlbero));
        return;
    }
    QGraphicsItem* item = nullptr;
    CSerialize::LeggiItem(item, in, win, parent);
    if (in.status() != QDataStream::Ok)
        return;
    if (!item) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged document: an item record made no item"));
        return;
    }
    const int tipo = item->type();
    if (corpoConFigli(tipo)) {
        result = item;
        return;
    }
    int figli = 0;
    if (!streamcheck::leggiConteggio(in, kByteMinimiFiglio, figli, "child items")) {
        CSerialize::scartaItem(item);
        return;
    }
    // Markers, like polygon children, are rebuilt by their owner: the stored ones are
    // read to keep the stream in step and then dropped.
    const bool scartaFigli = tipo == tipoItem(TYPE_POLYGON) || tipo == tipoItem(TYPE_SEGMENTI);
    for (int i = 0; i < figli; ++i) {
        QGraphicsItem* figlio = nullptr;
        leggiAlberoA(figlio, in, win, item, profondita + 1);
        if (in.status() != QDataStream::Ok) {
            CSerialize::scartaItem(item);
            return;
        }
        if (scartaFigli && (tipo == tipoItem(TYPE_POLYGON) || (figlio && figlio->type() == tipoItem(TYPE_MARKER))))
            CSerialize::scartaItem(figlio);
    }
    // A plain item shows nothing, belonging to no scene: once its subtree has been
    // passed it is dropped rather than left without an owner.
    if (tipoSemplice(tipo)) {
        CSerialize::scartaItem(item);
        return;
    }
    result = item;
}

}

// ---- writing ---------------------------------------------------------------------------------

bool CSerialize::itemCancellato(QGraphicsItem* item)
{
    if (auto* piano = dynamic_cast<CTipoLucRec*>(item))
        return piano->deleted() || piano->deletedLuc();
    if (auto* marker = dynamic_cast<MyMarkerGraphicItem*>(item)) {
        if (marker->cancellato())
            return true;
    }
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    return elemento && elemento->deleted();
}

void CSerialize::creaGripSelezionati(QGraphicsScene* scene)
{
    const auto selezionati = scene->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (!item->data(kChiaveGripDaCreare).toBool())
            continue;
        item->setData(kChiaveGripDaCreare, QVariant());
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            elemento->addHandles();
    }
}

void CSerialize::scartaItem(QGraphicsItem* item)
{
    if (!item)
        return;
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}

QList<QGraphicsItem*> CSerialize::childItemsDaSalvare(QGraphicsItem* item)
{
    QList<QGraphicsItem*> salvati;
    if (!item)
        return salvati;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (tipoSalvato(figlio->type()) && !itemCancellato(figlio))
            salvati.append(figlio);
    }
    return salvati;
}

QString CSerialize::s_elementoNonLeggibile;

void CSerialize::ScriviItem(QGraphicsItem* item, QDataStream& out)
{
    const int tipo = item ? item->type() : 0;
    // A record the readers refuse would make the whole file unreadable.
    if (const TipoAssente* assente = tipoAssente(tipo)) {
        qCWarning(logDocumento).noquote()
            << QStringLiteral("An item of kind %1 (%2) cannot be stored yet: the file is not written")
                   .arg(tipo)
                   .arg(QLatin1String(assente->nome));
        out.setStatus(QDataStream::WriteFailed);
        return;
    }
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (elemento && tipo == tipoItem(TYPE_CAMERA)) {
        elemento->serialize(out);
        return;
    }
    if (!elemento || !tipoSalvato(tipo)) {
        // Records carry no length: a kind written without its body would make the rest
        // of the file unreadable.
        qCWarning(logDocumento) << "SORRY TYPE UNKNOW" << tipo;
        out.setStatus(QDataStream::WriteFailed);
        return;
    }
    elemento->serialize(out);
    if (tipo == tipoItem(TYPE_DXFGRAPHICITEM))
        out << double(item->opacity());
}

void CSerialize::scriviAlbero(QGraphicsItem* item, QDataStream& out)
{
    const int tipo = item ? item->type() : 0;
    out << qint32(tipo);
    ScriviItem(item, out);
    if (out.status() != QDataStream::Ok || corpoConFigli(tipo))
        return;
    if (tipo == tipoItem(TYPE_POLYGON)) {
        out << qint32(0);
        return;
    }
    const QList<QGraphicsItem*> figli = childItemsDaSalvare(item);
    out << qint32(figli.size());
    for (QGraphicsItem* figlio : figli) {
        scriviAlbero(figlio, out);
        if (out.status() != QDataStream::Ok)
            return;
    }
}

// ---- reading ---------------------------------------------------------------------------------

void CSerialize::LeggiItem(QGraphicsItem*& result, QDataStream& in, MainWindow* win, QGraphicsItem* parent)
{
    qint32 tipo = 0;
    in >> tipo;
    if (in.status() != QDataStream::Ok)
        return;

    if (tipoSemplice(tipo)) {
        result = leggiItemSemplice(tipo, in);
        if (!result && in.status() == QDataStream::Ok)
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged document: plain item of kind %1").arg(tipo));
        return;
    }
    if (const TipoAssente* assente = tipoAssente(tipo)) {
        s_elementoNonLeggibile = tr(assente->nomeUtente);
        letturaFlusso::segnalaDanno(in, QStringLiteral("The document holds an item of kind %1 (%2), which this "
                                                       "version cannot read yet")
                                            .arg(tipo)
                                            .arg(QLatin1String(assente->nome)));
        return;
    }

    if (tipo == tipoItem(TYPE_CAMERA)) {
        leggiCamera(in, win);
        return;
    }
    CTipiElementi* elemento = nullptr;
    if (tipo == tipoItem(TYPE_PIANI))
        elemento = leggiPiano(in, win, parent);
    else if (tipo == tipoItem(TYPE_LABEL))
        elemento = leggiEtichetta(in, win, parent);
    else if (tipoSalvato(tipo) && ElementFactory::instance().conosce(tipo))
        elemento = ElementFactory::instance().costruisciELeggi(tipo, parent, win, in);
    else
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged document: unknown item kind %1").arg(tipo));
    if (!elemento)
        return;
    // An imported drawing's body is followed by its opacity.
    if (tipo == tipoItem(TYPE_DXFGRAPHICITEM)) {
        double opacita = 1;
        in >> opacita;
        if (in.status() != QDataStream::Ok) {
            CSerialize::scartaItem(elemento->graphicsItem());
            return;
        }
        elemento->graphicsItem()->setOpacity(opacita);
    }
    dopoLettura(elemento, tipo, win);
    result = elemento->graphicsItem();
}

void CSerialize::leggiAlbero(QGraphicsItem*& result, QDataStream& in, MainWindow* win, QGraphicsItem* parent)
{
    leggiAlberoA(result, in, win, parent, 0);
}
