// The toolbox's lookups in the scene, the removal of end markers a segment does not
// take, the census of items by kind and the memory reports.
#include "core/utilitytavem.h"

#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctiposegrec.h"
#include "platform/system/memoriasistema.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/scene.h"

#include <QDebug>
#include <QGraphicsLineItem>

namespace {
constexpr qint64 kByteMega = 1048576;

// The terminators a segment end accepts.
bool terminatoreDaSegmento(int tipo)
{
    // A kind left out falls to the default, nessuno and attacco among them, and checkTerminator
    // then takes it off the segment. A marker kind added later must be listed here to survive on a
    // segment end.
    switch (tipo) {
    case quadrato:
    case cerchio:
    case croce:
    case freccie:
    case frecciepiene:
    case trattino:
        return true;
    default:
        return false;
    }
}

// What the census counts, in the order of its report.
struct Censimento {
    // conta raises exactly one counter for each item it is given, so together they add up to the
    // visible items of the list.
    int oggetti = 0, etichette = 0, assi = 0, grip = 0, maniglieCamera = 0, luci = 0, ovali = 0, quote = 0;
    int dwgDxf = 0, mesh = 0, rettangoli = 0, camere = 0, archi = 0, settori = 0, segmenti = 0, scale = 0;
    int testi = 0, marker = 0, immagini = 0, puntiAggancio = 0, punti = 0, nearFar = 0, spezzate = 0;
    int muri = 0, aperture = 0, piani = 0, altri = 0;
    // One line for each item counted in altri, so a type met three times is listed three times.
    QString listaAltri;
};

// An axis is known by the name stored under data key 0. An item without that entry gives an empty
// text and is no axis.
bool eAsse(const QGraphicsItem* item)
{
    const QString nome = item->data(0).toString();
    return nome == QLatin1String("axisX") || nome == QLatin1String("axisY");
}

void conta(Censimento& c, QGraphicsItem* item)
{
    const int tipo = item->type();
    // The axes are plain Qt lines with no type of their own, so they must be caught before the
    // switch. A line that is no axis goes on with 6 - 65536 = -65530, since the cases are compared
    // with UserType taken off.
    if (tipo == QGraphicsLineItem::Type && eAsse(item)) {
        ++c.assi;
        return;
    }
    switch (tipo - QGraphicsItem::UserType) {
    case TYPE_OGGETTI: ++c.oggetti; return;
    case TYPE_LABEL: ++c.etichette; return;
    case TYPE_HANDLE: ++c.grip; return;
    case TYPE_CAMERAHANDLE: ++c.maniglieCamera; return;
    case TYPE_LIGHT: ++c.luci; return;
    case TYPE_CIRCLE: ++c.ovali; return;
    case TYPE_DIMENSION: ++c.quote; return;
    case TYPE_DXFGRAPHICITEM: ++c.dwgDxf; return;
    case TYPE_MESH: ++c.mesh; return;
    case TYPE_RECT: ++c.rettangoli; return;
    case TYPE_CAMERA: ++c.camere; return;
    case TYPE_ARC: ++c.archi; return;
    case TYPE_SECTOR: ++c.settori; return;
    case TYPE_SEGMENTI: ++c.segmenti; return;
    case TYPE_STAIRS: ++c.scale; return;
    case TYPE_TEXT: ++c.testi; return;
    case TYPE_MARKER: ++c.marker; return;
    case TYPE_IMMAGINI: ++c.immagini; return;
    // Two counters share this type: the marker's own kind tells attacco points from the rest. An
    // item that does not cast to a marker is counted among the plain points.
    case TYPE_PUNTO: {
        const auto* punto = dynamic_cast<const MyMarkerGraphicItem*>(item);
        if (punto && punto->tipoMarker() == attacco)
            ++c.puntiAggancio;
        else
            ++c.punti;
        return;
    }
    case TYPE_NEARFAR: ++c.nearFar; return;
    case TYPE_POLYGON: ++c.spezzate; return;
    case TYPE_WALL: ++c.muri; return;
    case TYPE_OPENING: ++c.aperture; return;
    case TYPE_PIANI: ++c.piani; return;
    default:
        ++c.altri;
        // The number listed is the full type(), with UserType still in it, not the reduced one the
        // switch compares.
        c.listaAltri += QStringLiteral("Type UNKNOW:%1\n").arg(tipo);
        return;
    }
}
}

CTipoLucRec* utility::lucido(QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    // A floor is the root of its items, so the climb goes straight to the top of the parent chain.
    // An item without a parent is its own root: a floor passed in gives itself, while a loose item
    // that is no floor gives null.
    QGraphicsItem* radice = item->topLevelItem();
    if (!eDiTipo(radice, TYPE_PIANI))
        return nullptr;
    return dynamic_cast<CTipoLucRec*>(radice);
}

QRectF utility::getBoundList(const QList<QGraphicsItem*>& selectedItems)
{
    // Starts null, and united() with a null rectangle returns the other one, so the first box is
    // taken as it is and not stretched to the origin. With no visible element in the list the
    // result stays null.
    QRectF box;
    for (auto it = selectedItems.crbegin(); it != selectedItems.crend(); ++it) {
        QGraphicsItem* item = *it;
        if (!item || !item->isVisible())
            continue;
        // The box is the element's own getBox(), not Qt's bounding rectangle. Items that are not
        // CTipiElementi add nothing.
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            box = box.united(elemento->getBox());
    }
    return box;
}

CTipoLuceRec* utility::getSceneLight(const QList<CTipoLuceRec*>& lightList, const Ogre::Light* lightOgre)
{
    // The match is by address, so it finds the light that holds this very Ogre object. Null
    // entries in the list are skipped.
    for (CTipoLuceRec* luce : lightList) {
        if (luce && luce->getLightOgre3d() == lightOgre)
            return luce;
    }
    return nullptr;
}

int utility::getIndexFromterminator(MarkerType type)
{
    // The indices are written out and do not follow the enum's values, so reordering MarkerType
    // leaves them as they are. Zero stands for any kind without an entry of its own.
    switch (type) {
    case freccie: return 1;
    case frecciepiene: return 2;
    case trattino: return 3;
    case quadrato: return 4;
    case cerchio: return 5;
    default: return 0;
    }
}

void utility::checkTerminator(Scene* sc)
{
    // alertUndoRedo is asked before anything is touched: when it returns false the scene stays as
    // it was.
    if (!sc || !alertUndoRedo())
        return;
    // Collected first and freed after the walk: the markers are items of the list walked.
    QList<MyMarkerGraphicItem*> daTogliere;
    const QList<QGraphicsItem*> elementi = sc->items();
    for (QGraphicsItem* item : elementi) {
        if (!eDiTipo(item, TYPE_SEGMENTI))
            continue;
        auto* segmento = dynamic_cast<CTipoSegRec*>(item);
        const QList<QGraphicsItem*> figli = item->childItems();
        for (QGraphicsItem* figlio : figli) {
            // Handles and labels are children of the segment too. They are passed over before the
            // marker cast, so they stay whatever kind of marker they may be.
            if (eDiTipo(figlio, TYPE_HANDLE) || eDiTipo(figlio, TYPE_LABEL))
                continue;
            auto* marker = dynamic_cast<MyMarkerGraphicItem*>(figlio);
            if (!marker || terminatoreDaSegmento(marker->tipoMarker()))
                continue;
            daTogliere.append(marker);
            // The segment forgets it too, or the next redraw or reading would bring it back.
            if (segmento) {
                // Index 0 is the marker of the first end; any other index clears the second. When
                // the cast to CTipoSegRec fails the marker is still removed, but no end is
                // cleared.
                if (marker->index() == 0)
                    segmento->setTerminatore1(nessuno);
                else
                    segmento->setTerminatore2(nessuno);
            }
        }
    }
    // Out of the scene and without a parent, the marker belongs to nobody, so the deletion here is
    // the only one. deleteLater puts it off until control is back in the event loop, after the
    // calls now running on the marker have ended.
    for (MyMarkerGraphicItem* marker : std::as_const(daTogliere)) {
        sc->removeItem(marker);
        marker->setParentItem(nullptr);
        marker->deleteLater();
    }
    // The message comes also when nothing was removed, with a count of 0.
    alertMessage(QStringLiteral("Totali terminatori cancellati:%1").arg(daTogliere.size()));
}

QString utility::printList(const QList<QGraphicsItem*>& itemsList)
{
    Censimento c;
    for (QGraphicsItem* item : itemsList) {
        // Hidden items and null entries are left out of the counters.
        if (item && item->isVisible())
            conta(c, item);
    }
    // The heading gives the length of the whole list, so it can exceed the sum of the counters:
    // with 10 entries of which 3 are hidden, it says 10 and the lines below add up to 7.
    QString testo = QStringLiteral("**ELEMENTI GRAFICI PESENTI NELLA SCENA:%1**\n").arg(itemsList.size());
    testo += QStringLiteral("Piani totali: %1\n").arg(c.piani);
    testo += QStringLiteral("Assi: %1\n").arg(c.assi);
    // QString::arg takes at most nine values at a time.
    testo += QStringLiteral("Oggetti: %1\nSegmenti: %2\nMuri: %3\nAperture: %4\nSpezzate-Solai: %5\nOvali: %6\n"
                            "Archi: %7\nSettori: %8\nImmagini: %9\n")
                 .arg(c.oggetti).arg(c.segmenti).arg(c.muri).arg(c.aperture).arg(c.spezzate).arg(c.ovali)
                 .arg(c.archi).arg(c.settori).arg(c.immagini);
    testo += QStringLiteral("Punti aggancio: %1\nRettangoli:%2\nLuci: %3\nCamera Handle: %4\nNear/Far: %5\n"
                            "Camera: %6\nTesti: %7\nScale:%8\nMesh:%9\n")
                 .arg(c.puntiAggancio).arg(c.rettangoli).arg(c.luci).arg(c.maniglieCamera).arg(c.nearFar)
                 .arg(c.camere).arg(c.testi).arg(c.scale).arg(c.mesh);
    testo += QStringLiteral("Punti:%1\nDwgDxf:%2\nMarker:%3\nQuote:%4\n")
                 .arg(c.punti).arg(c.dwgDxf).arg(c.marker).arg(c.quote);
    testo += QStringLiteral("Handle totali: %1\n").arg(c.grip);
    testo += QStringLiteral("Label totali: %1\n").arg(c.etichette);
    testo += QStringLiteral("Altri: %1\n").arg(c.altri);
    if (c.altri > 0) {
        // noquote keeps the line breaks of the list as breaks; quoted, they would print as escapes
        // on a single line.
        qDebug().noquote() << c.listaAltri;
        testo += QStringLiteral("List Altri:\n") + c.listaAltri;
    }
    return testo;
}

void utility::printMemoryUsage()
{
    memoriasistema::MemoriaProcesso memoria;
    // The figures are read only after the call reports success; on failure one line goes to the
    // debug output and nothing else is printed.
    if (!memoriasistema::memoriaProcesso(memoria)) {
        qDebug() << "Impossibile ottenere le informazioni sulla memoria.";
        return;
    }
    qDebug() << "Memoria virtuale usata (MB):" << memoria.privata / kByteMega;
    qDebug() << "Memoria fisica usata (MB):" << memoria.residente / kByteMega;
}

void utility::printAvailableMemory()
{
    memoriasistema::MemoriaFisica memoria;
    if (!memoriasistema::memoriaFisica(memoria)) {
        qDebug() << "Impossibile ottenere le informazioni sulla memoria.";
        return;
    }
    qDebug() << "Memoria fisica totale (in MB):" << memoria.totale / kByteMega;
    qDebug() << "Memoria disponibile (in MB):" << memoria.disponibile / kByteMega;
}
