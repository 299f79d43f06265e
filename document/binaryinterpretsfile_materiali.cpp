// The lights, fill patterns and materials of an old document, and the pass that turns
// the colour, fill and material numbers the element records left on every element into
// the document's real colours, fills and materials. Every number from the file is
// checked against the table it indexes: outside it, the element keeps what it has.
#include "document/binaryinterpretsfile.h"

#include "document/costantivecchioformato.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"

#include <QVector3D>

#include <cmath>
#include <memory>

namespace {

// The spot angle is twice the stored half angle, in degrees at this precision.
constexpr double kGradiSpot = 57.29578;
// Used in two ways by readLights: a direction whose length is this close to 1 is left as it is,
// and one no longer than this counts as having no length and is not divided.
constexpr double kTolleranzaDirezione = 0.00001;
constexpr double kSegmentoNullo = 1e-12;
constexpr double kAllungaSegmentoNullo = 0.1;
// Light kinds of the file.
constexpr qint16 kLuceFilePuntiforme = 3;
// Any kind other than these two becomes a spot light in readLights.
constexpr qint16 kLuceFileDirezionale = 2;
// Pattern kinds of the file and the fill kinds they become.
constexpr qint16 kPatternDiagonale = 0;
constexpr qint16 kPatternHatch = 1;
constexpr qint16 kPatternTassello = 2;
// Further lines of a diagonal pattern are read to keep the position in the file, but not stored.
constexpr int kFamiglieDiagonali = 3;
constexpr int kLatoBitmap = 8;
constexpr quint8 kRossoNeutro = 230;
// Element data keys of the old numbers.
constexpr int kChiavi = 6;
constexpr int kOgniElementi = 1000;
// Smallest sizes, to bound the counts read.
constexpr qint64 kByteLuce = 2 + 4 + 6 + 1 + 1 + 2 + 3 * 4 + 2 * 2 + 3 * 4 + 2 * 4 + 4 + 4;
// The smallest pattern is 23 bytes: kind, the length byte of an empty name, 8 bitmap rows, the
// line count and a single line, since readFills works out at least one line per pattern.
constexpr qint64 kBytePatternMin = 2 + 1 + 8 + 2 + 10;
constexpr qint64 kByteLineaPattern = 5 * 2;
constexpr qint64 kByteTassello = 2 + 10 * 8;
// 44 bytes a segment: two points of 16 bytes, 8 bytes skipped, attributes and colour number.
constexpr qint64 kByteSegmentoTassello = 16 + 16 + 4 * 2 + 2 + 2;
constexpr qint64 kByteHatchMin = 4 * 8 + 2;
// 104 bytes a line: five doubles, three colour components, a skipped double, the dash count and
// six dash lengths, which are present whatever the dash count says.
constexpr qint64 kByteLineaHatch = 5 * 8 + 3 * 2 + 8 + 2 + 6 * 8;
// 122 bytes a material. The file keeps them in columns, one property for all materials and then
// the next, so this is the sum over the columns and not the size of one contiguous record.
constexpr qint64 kByteMaterialeMin = 6 + 6 + 31 + 2 + 7 + 4 + 4 + 6 + 4 + 4 + 6 + 42;
constexpr int kByteNomeMateriale = 31;

bool finito(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The elements under the floors of the document being read: walls' openings and what
// objects group (a tracing layer becomes one), at any depth, included.
QList<QGraphicsItem*> elementiDelDocumento(const QList<CTipoLucRec*>& piani)
{
    QList<QGraphicsItem*> elementi;
    QList<QGraphicsItem*> daVisitare;
    for (CTipoLucRec* piano : piani)
        daVisitare.append(piano->childItems());
    while (!daVisitare.isEmpty()) {
        QGraphicsItem* item = daVisitare.takeLast();
        // Slabs are let in by the explicit cast, whatever isElementoPrincipale answers for them.
        if (Scene::isElementoPrincipale(item) || dynamic_cast<CTipoSolSpezRec*>(item)) {
            elementi.append(item);
            if (eDiTipo(item, TYPE_WALL) || eDiTipo(item, TYPE_OGGETTI))
                daVisitare.append(item->childItems());
        }
    }
    return elementi;
}

// The numbers of one element and the tables they select.
class Risoluzione
{
public:
    // Keeps references to the two lists, not copies, so both must outlive the object.
    // resolveMaterials uses it as a local for that reason.
    Risoluzione(MainWindow* win, const QVector<QColor>& colori, const QVector<FillEntry>& riempimenti)
        : m_win(win)
        , m_colori(colori)
        , m_riempimenti(riempimenti)
    {
    }

    // Colour number c: the entry of the colour list, the first one beyond it.
    QColor colore(int c) const
    {
        if (m_colori.isEmpty())
            return QColor(Qt::black);
        // The sign is ignored, so -3 selects colour 3. With five colours, number 7 is past the end
        // and gives colour 0.
        const int indice = std::abs(c);
        return indice < m_colori.size() ? m_colori.at(indice) : m_colori.first();
    }
    // Material number m: table entry m + 1, none outside the table.
    CTipoMateriale* materiale(int m) const
    {
        // Number 0 gives entry 1, the neutral material that readMaterials puts there, and -1 gives
        // entry 0, which is kept null. The sum is done in 64 bits so the largest int does not
        // overflow.
        const qint64 indice = qint64(m) + 1;
        return indice >= 0 && indice < m_win->materiale.size() ? m_win->materiale.at(int(indice)) : nullptr;
    }
    // Fill code f as an index and a kind; false when it selects nothing.
    bool riempimento(int f, int& indice, int& tipo) const
    {
        // Positive codes count bitmaps from 1: code 1 is bitmapFill entry 0. readFills makes a
        // bitmap for each pattern of any kind, so these codes follow the pattern order of the
        // file.
        if (f > 0) {
            indice = f - 1;
            tipo = bitmap;
            return indice < m_win->bitmapFill.size();
        }
        if (f == 0)
            return false;
        // Negative codes count entries of the fills list from -1: -1 is entry 0 and -3 is entry 2.
        // Widening before the negation keeps the smallest int from overflowing.
        const qint64 voce = -qint64(f) - 1;
        if (voce >= m_riempimenti.size())
            return false;
        // The entry names the kind, and the kind decides which of its three indexes counts. That
        // index is checked against its own list; indice and tipo may already be written when the
        // answer is false, so callers must test the result first.
        const FillEntry& e = m_riempimenti.at(int(voce));
        switch (e.fillType) {
        case tassello:
            indice = e.tileIndex;
            tipo = tassello;
            return indice >= 0 && indice < m_win->tasselloFill.size();
        case diagonali:
            indice = e.diagonalIndex;
            tipo = diagonali;
            return indice >= 0 && indice < m_win->diagonaleFill.size();
        case autocad:
            indice = e.hatchIndex;
            tipo = autocad;
            return indice >= 0 && indice < m_win->hatchFill.size();
        default:
            return false;
        }
    }

private:
    MainWindow* m_win;
    const QVector<QColor>& m_colori;
    const QVector<FillEntry>& m_riempimenti;
};

template <typename T>
void applicaRiempimento(T* elemento, const Risoluzione& r, int f)
{
    int indice = 0;
    int tipo = 0;
    if (r.riempimento(f, indice, tipo))
        elemento->setIndexFill(indice, static_cast<typefill>(tipo));
}

// A single vertex or mz value that is infinite or not a number is enough to condemn the slab.
bool solaioDegenere(CTipoSolSpezRec* solaio)
{
    for (const QPointF& p : solaio->polygon()) {
        if (!finito(p))
            return true;
    }
    for (double valore : solaio->mz) {
        if (!std::isfinite(valore))
            return true;
    }
    return false;
}

} // namespace

// Creates the lights on the overlay layer and records them in m_luci. They stay there until
// resolveMaterials, which moves those that are not directional under a floor.
void BinaryInterpretsFile::readLights()
{
    skipBytes(2 * 2);
    const bool ambienteAcceso = readByte() != 0;
    readByte();
    const float intensita = readFloat();
    const QColor coloreAmbiente = readColour();
    // An ambient light that is switched off is stored as intensity 0, as is one whose intensity is
    // not finite; its colour is kept in both cases.
    m_win->luceAmbiente.intensita = ambienteAcceso && std::isfinite(intensita) ? intensita : 0;
    m_win->luceAmbiente.colore = coloreAmbiente.rgba();

    const qint16 luci = readInt16();
    checkCount(luci, kByteLuce);
    for (int i = 0; i < luci; ++i) {
        const qint16 tipoFile = readInt16();
        qCDebug(logDocumento) << "Tipo luce" << tipoFile;
        const float intensitaLuce = readFloat();
        const QColor colore = readColour();
        const bool accesa = readByteFlag();
        readByte();
        readInt16();
        const double x = readFloat();
        const double y = -double(readFloat());
        const double altezza = readFloat();
        skipBytes(2 * 2);
        QVector3D direzione;
        direzione.setX(readFloat());
        direzione.setY(readFloat());
        direzione.setZ(readFloat());
        skipBytes(2 * 4 + 4);
        const double mezzoAngolo = readFloat();
        // The check comes after the whole record has been read, so dropping a light leaves the
        // reader at the start of the next one. A bad intensity or half angle does not drop the
        // light: the first becomes 0 and the second leaves the angle unset.
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(altezza) || !std::isfinite(direzione.x())
            || !std::isfinite(direzione.y()) || !std::isfinite(direzione.z())) {
            qCWarning(logDocumento) << "Old document: light" << i << "dropped, a value is not a number";
            continue;
        }

        const int tipo = tipoFile == kLuceFilePuntiforme    ? kPointLight
                         : tipoFile == kLuceFileDirezionale ? kDirectionLight
                                                            : kSpotLight;
        auto* luce = new CTipoLuceRec(tipo, m_win->overlayLayer);
        // With this flag off Qt sends no position changes to the item while it is being set up. It
        // goes back on after setMyDocument, so the light has its document before it can react to a
        // move.
        luce->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        luce->setIntensita(std::isfinite(intensitaLuce) ? intensitaLuce : 0);
        luce->setLightColor(colore);
        luce->setAccesa(accesa);
        luce->setPos(x, y);
        luce->setZ(altezza);
        const double lunghezza = direzione.length();
        // Brings the direction to length 1: (3, 0, -4) has length 5 and becomes (0.6, 0, -0.8). A
        // vector of nearly no length is left alone, which avoids dividing by zero.
        if (std::abs(lunghezza - 1) > kTolleranzaDirezione && lunghezza > kTolleranzaDirezione)
            direzione /= float(lunghezza);
        luce->setDirection(direzione);
        const double orizzontale = std::hypot(direzione.x(), direzione.y());
        // Negating z makes a light that points down have a positive vertical angle. For (0.6, 0,
        // -0.8) it is about 53.1 degrees, and the horizontal angle below is 90 - 90 = 0.
        luce->setAngoloVerticale(std::atan2(-direzione.z(), orizzontale) * vecchioformato::kGradiPerRadiante);
        luce->setAngoloOrizzontale(std::atan2(direzione.x(), direzione.y()) * vecchioformato::kGradiPerRadiante - 90);
        // The file holds half the opening in radians: 0.5 gives 2 * 0.5 * 57.29578, about 57.3
        // degrees.
        if (std::isfinite(mezzoAngolo))
            luce->setAngolo(2 * mezzoAngolo * kGradiSpot);
        luce->setFlag(QGraphicsItem::ItemIsSelectable, true);
        luce->setFlag(QGraphicsItem::ItemIsMovable, true);
        luce->setMyDocument(m_win);
        luce->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        m_luci.append(luce);
    }
}

// The patterns are stored in four successive sections, each running over all of them: kind with
// bitmap and lines, tile parameters, tile segments, hatches. An entry of fills gets its kind in
// the first and its index in the section for that kind, so the order of the loops must follow the
// file.
void BinaryInterpretsFile::readFills(QVector<FillEntry>& fills)
{
    readDouble();
    // The count is stored negated; 0 or above means no pattern.
    const int pattern = qMax(0, -int(readInt16()));
    checkCount(pattern, kBytePatternMin);
    m_win->bitmapFill.clear();
    m_win->bitmapImage.clear();
    m_win->diagonaleFill.clear();
    m_win->tasselloFill.clear();
    m_win->gradienteFill.clear();
    m_win->hatchFill.clear();

    // The fills-list entry of pattern p, when there is one at that position.
    auto voce = [&fills](int p) -> FillEntry* { return p < fills.size() ? &fills[p] : nullptr; };

    // The later sections do not repeat the kind, so it is kept here for the tile loop and
    // leggiDisegniTasselli.
    QVector<qint16> tipi(pattern);
    for (int p = 0; p < pattern; ++p) {
        const qint16 tipo = readInt16();
        tipi[p] = tipo;
        FillEntry entrata;
        entrata.patternNumber = p;
        if (tipo == kPatternDiagonale)
            entrata.fillType = diagonali;
        else if (tipo == kPatternHatch)
            entrata.fillType = autocad;
        else if (tipo == kPatternTassello)
            entrata.fillType = tassello;
        if (entrata.fillType != 0)
            fills.append(entrata);

        const QString nome = readPrefixedString();
        QImage bitmap(kLatoBitmap, kLatoBitmap, QImage::Format_MonoLSB);
        bitmap.setColorCount(2);
        bitmap.setColor(0, qRgb(255, 255, 255));
        bitmap.setColor(1, qRgb(0, 0, 0));
        // One byte is one row of eight pixels, lowest bit leftmost. The bits are inverted, so a
        // bit set in the file ends as index 0, white: byte 0x01 gives a white pixel followed by
        // seven black ones.
        for (int riga = 0; riga < kLatoBitmap; ++riga)
            *bitmap.scanLine(riga) = static_cast<uchar>(~readByte());
        auto* fillBitmap = new CTipoFillBitmap(m_win);
        fillBitmap->setNomeFill(nome);
        fillBitmap->setFillBrush(QBrush(bitmap));
        m_win->bitmapFill.append(fillBitmap);

        const qint16 u = readInt16();
        // A count of 1 or more is taken as it is. Otherwise it encodes a larger number: 0 means 2
        // lines, -1 means 3 and -4 means 6.
        const int linee = u >= 1 ? u : std::abs(u - 1) + 1;
        checkCount(linee, kByteLineaPattern);
        // The lines are present for every kind of pattern and must be read in any case. The fill
        // is released to the document only for a diagonal pattern; otherwise the unique_ptr
        // deletes it at the end of the pass.
        auto diagonale = std::make_unique<CTipoDiagonaleFill>(m_win);
        diagonale->setNomeFill(nome);
        for (int k = 0; k < linee; ++k) {
            const qint16 angolo = readInt16();
            const qint16 passo = readInt16();
            const qint16 offset = readInt16();
            const qint16 colore = readInt16();
            const qint16 spessore = readInt16();
            if (k >= kFamiglieDiagonali)
                continue;
            // Families belong to their fill, so a fill dropped on failure takes them along.
            auto* famiglia = new CTipoTratteggioDiagonale(diagonale.get());
            famiglia->angolo = angolo;
            famiglia->passo = passo * vecchioformato::kPuntiInCm;
            famiglia->offSet = offset * vecchioformato::kPuntiInCm;
            famiglia->spessore = spessore;
            famiglia->m_listTipoLinea = 0;
            // The colour number rides in the red component until the material pass.
            famiglia->colore = QColor(colore & 0xFF, 0, 0);
            diagonale->diag.append(famiglia);
        }
        if (tipo == kPatternDiagonale) {
            // The size before the append is the position the new fill is about to take, so this
            // must come before the append. The tile and hatch sections do the same.
            if (FillEntry* e = voce(p))
                e->diagonalIndex = m_win->diagonaleFill.size();
            m_win->diagonaleFill.append(diagonale.release());
        }
    }

    readDouble();
    checkCount(pattern, kByteTassello);
    QVector<qint16> segmentiTassello(pattern, 0);
    QVector<CTipoTasselloFill*> tasselliConDisegno;
    for (int p = 0; p < pattern; ++p) {
        auto tassello = std::make_unique<CTipoTasselloFill>(m_win);
        const qint16 g = readInt16();
        readDouble();
        readDouble();
        tassello->coeffScala = readDouble();
        tassello->offsetIniX = readDouble();
        tassello->offsetIniY = readDouble();
        tassello->offsetTasselloX = readDouble();
        tassello->offsetTasselloY = readDouble();
        tassello->coeffDefX = readDouble();
        tassello->coeffDefY = readDouble();
        tassello->angolo = readDouble();
        // Tested after the record is read in full, because patterns of other kinds have a tile
        // record here too.
        if (tipi[p] != kPatternTassello)
            continue;
        if (g < 1) {
            if (FillEntry* e = voce(p))
                e->tileIndex = 0;
            continue;
        }
        // The segment count is stored, and a fill added to both lists, only for tiles with at
        // least one segment. leggiDisegniTasselli relies on this to match the nth counted pattern
        // with the nth fill.
        segmentiTassello[p] = g;
        if (FillEntry* e = voce(p))
            e->tileIndex = m_win->tasselloFill.size();
        // The plain pointer stays valid after the release below, since the document's list
        // receives the same object.
        tasselliConDisegno.append(tassello.get());
        m_win->tasselloFill.append(tassello.release());
    }

    // The segments lie between the tile parameters and the hatches, so moving this call would make
    // the reads that follow start at the wrong place.
    leggiDisegniTasselli(tipi, segmentiTassello, tasselliConDisegno);

    checkCount(pattern, kByteHatchMin);
    // Unlike diagonals and tiles, a hatch is kept for every pattern. Entries of other kinds get a
    // hatchIndex too, but Risoluzione looks at it only for the autocad kind.
    for (int p = 0; p < pattern; ++p) {
        auto hatch = std::make_unique<CTipoHatchRecFill>(m_win);
        hatch->angle = readDouble() * vecchioformato::kGradiPerRadiante;
        hatch->scale = readDouble();
        hatch->originPointX = readDouble();
        hatch->originPointY = readDouble();
        const qint16 linee = qMax<qint16>(0, readInt16());
        checkCount(linee, kByteLineaHatch);
        hatch->numTotLine = linee;
        hatch->arrDash.reserve(linee);
        for (int k = 0; k < linee; ++k) {
            CTipoHatchRecFill::tipoDiagScalFill linea;
            linea.angle = readDouble() * vecchioformato::kGradiPerRadiante;
            linea.baseX = readDouble();
            linea.baseY = readDouble();
            linea.offsetX = readDouble();
            linea.offsetY = readDouble();
            const int rosso = readInt16();
            const int verde = readInt16();
            const int blu = readInt16();
            // Components outside 0 to 255 leave an invalid colour, as QColor does.
            linea.color = QColor(rosso, verde, blu);
            readDouble();
            linea.nDash = readInt16();
            // The whole dash array is read whatever nDash holds, because the file stores it at
            // full length.
            for (double& tratto : linea.dash)
                tratto = readDouble();
            hatch->arrDash.append(linea);
        }
        if (FillEntry* e = voce(p))
            e->hatchIndex = m_win->hatchFill.size();
        m_win->hatchFill.append(hatch.release());
    }
}

// For each tile with segments, builds the segments on the temporary floor, groups them into one
// object, hands that object to its fill and makes the fill's brush from a picture of it. segmenti
// has one value per pattern, tasselli one fill per non-zero value.
void BinaryInterpretsFile::leggiDisegniTasselli(const QVector<qint16>& tipi, const QVector<qint16>& segmenti,
                                                const QVector<CTipoTasselloFill*>& tasselli)
{
    Scene* scena = m_win->getScene();
    // The drawings are made on a floor of their own, taken out again at the end.
    std::unique_ptr<CTipoLucRec> provvisorio(new CTipoLucRec(nullptr));
    provvisorio->setMyDocument(m_win);
    if (scena)
        scena->addItem(provvisorio.get());
    int prossimo = 0;
    for (int p = 0; p < tipi.size(); ++p) {
        const qint16 g = segmenti.at(p);
        if (tipi.at(p) != kPatternTassello || g <= 0)
            continue;
        checkCount(g, kByteSegmentoTassello);
        QList<QGraphicsItem*> tratti;
        for (int k = 0; k < g; ++k) {
            const QPointF inizio = readPoint();
            QPointF fine = readPoint();
            skipBytes(4 * 2);
            const qint16 attributi = readInt16();
            const qint16 colore = readInt16();
            if (!finito(inizio) || !finito(fine)) {
                qCWarning(logDocumento) << "Old document: a tile segment is dropped, a point is not a number";
                continue;
            }
            // A segment with no length gets a small one: from (2, 2) to (2, 2) it ends at (2.1,
            // 2.1).
            if (QLineF(inizio, fine).length() <= kSegmentoNullo)
                fine += QPointF(kAllungaSegmentoNullo, kAllungaSegmentoNullo);
            auto* segmento = new CTipoSegRec(QLineF(inizio, fine), provvisorio.get(), m_win);
            // Bits 4 to 7 hold the line type and bits 0 to 3 the thickness: 0x35 gives type 3 and
            // thickness 5.
            segmento->setTipoLineaInex((attributi >> 4) & 0xF);
            segmento->setPenSpessore(attributi & 0xF);
            // Only the number is kept for now. The last loop of resolveMaterials reads key 0 again
            // and turns it into a colour.
            segmento->setData(0, int(colore));
            tratti.append(segmento);
        }
        // The fill is taken before the test for an empty list, so a tile whose segments were all
        // dropped still uses up its own fill and those after it stay matched.
        CTipoTasselloFill* tassello = prossimo < tasselli.size() ? tasselli.at(prossimo++) : nullptr;
        if (tratti.isEmpty() || !tassello)
            continue;
        CTipoObjRec* disegno = m_win->createObjFromList(tratti, provvisorio.get(), true);
        if (!disegno)
            continue;
        disegno->removeHandles();
        disegno->setPos(0, 0);
        disegno->setSelected(false);
        // The drawing must leave both the scene and the temporary floor before the fill adopts it.
        // If it were still a child, it would be deleted with the floor at the end of the method.
        if (disegno->scene())
            disegno->scene()->removeItem(disegno);
        disegno->setParentItem(nullptr);
        tassello->adottaDisegno(disegno);
        const QImage immagine = utility::imageFromObject(disegno, scena, 0, 0, 0, 0, 1, 1);
        if (!immagine.isNull()) {
            tassello->image = immagine;
            tassello->setFillBrush(QBrush(immagine));
        }
    }
    // Qt hands ownership back on removal, so the unique_ptr is then the one to delete the floor.
    if (scena)
        scena->removeItem(provvisorio.get());
}

// Builds the material table column by column, then resolves the elements. Each loop over n reads
// one property of all the materials, so the loops and skips must keep their order.
void BinaryInterpretsFile::readMaterials(qint16 count, const QVector<FillEntry>& fills)
{
    const int n = qMax<int>(0, count);
    checkCount(n, kByteMaterialeMin);
    // The favourite colours and their names are replaced only when this flag is set; otherwise the
    // existing ones stay.
    if (m_favouriteColours) {
        m_win->coloriPreferiti.clear();
        m_win->nomiColoriPreferiti.clear();
    }
    QVector<CTipoMateriale*>& tabella = m_win->materiale;
    // The old entries stay with the staging, which frees or restores them.
    tabella.clear();
    // Entry 0 stays null and stands for no material; entry 1 is the neutral one and will receive
    // the data of material 0 of the file. Loops over the table start at 1 or test for null because
    // of this.
    tabella.append(nullptr);
    tabella.append(utility::materialeNeutro(m_win));
    m_win->numMateriali = tabella.size();

    readDouble();
    readInt16();
    QVector<QColor> colori;
    colori.reserve(n);
    for (int k = 0; k < n; ++k) {
        const QColor colore = readColour();
        colori.append(colore);
        // Since the neutral entry already serves material 0, n materials need only n - 1 new ones:
        // with n = 3 the table ends with 4 entries, null included. The colour given here is
        // provisional, as the next column overwrites it, while colori keeps this first list for
        // drawing the elements.
        if (k < n - 1) {
            auto* materiale = new CTipoMateriale(m_win);
            materiale->nomeMateriale = QStringLiteral("Materiale base");
            materiale->coloreMatRGB = colore;
            materiale->coloreSpeculareRGB = QColor(Qt::black);
            materiale->coloreTrasparenzaRGB = QColor(Qt::white);
            materiale->coefficienteAmbientale = 1;
            materiale->controlloSpeculare = 0.2;
            materiale->textureAttiva = false;
            tabella.append(materiale);
            m_win->numMateriali = tabella.size();
        }
        if (m_favouriteColours)
            m_win->coloriPreferiti.append(colore);
    }
    // Entry k + 1 of the table belongs to material k of the file.
    auto voce = [&tabella](int k) -> CTipoMateriale* { return k + 1 < tabella.size() ? tabella.at(k + 1) : nullptr; };

    if (n > 0) {
        for (int k = 0; k < n; ++k) {
            const QColor colore = readColour();
            if (CTipoMateriale* m = voce(k))
                m->coloreMatRGB = colore;
        }
        for (int k = 0; k < n; ++k) {
            const QString letto = readString31();
            for (int j = 1; j < tabella.size(); ++j) {
                if (tabella.at(j) && tabella.at(j)->nomeMateriale.isEmpty())
                    tabella.at(j)->nomeMateriale = QStringLiteral("unknow");
            }
            QString nome = letto;
            bool occupato = true;
            // Adds an x until no entry of the table has the name, starting over after each change
            // because the longer name may be taken too. Three materials called Legno become Legno,
            // Legnox and Legnoxx. Placeholder names not yet replaced count as taken.
            while (occupato) {
                occupato = false;
                for (int j = 1; j < tabella.size(); ++j) {
                    if (tabella.at(j) && tabella.at(j)->nomeMateriale == nome) {
                        nome += QLatin1Char('x');
                        occupato = true;
                        break;
                    }
                }
            }
            if (CTipoMateriale* m = voce(k))
                m->nomeMateriale = nome;
            if (m_favouriteColours)
                m_win->nomiColoriPreferiti.append(nome);
        }
        skipBytes(qint64(n) * 2 + qint64(n) * 7);
        for (int k = 0; k < n; ++k) {
            const float valore = readFloat();
            if (CTipoMateriale* m = voce(k))
                m->coefficienteAmbientale = valore;
        }
        skipBytes(qint64(n) * 4);
        for (int k = 0; k < n; ++k) {
            const QColor colore = readColour();
            if (CTipoMateriale* m = voce(k))
                m->coloreSpeculareRGB = colore;
        }
        for (int k = 0; k < n; ++k) {
            const float valore = readFloat();
            if (CTipoMateriale* m = voce(k))
                m->controlloSpeculare = valore;
        }
        skipBytes(qint64(n) * 4);
        for (int k = 0; k < n; ++k) {
            const QColor trasparenza = readColour();
            if (CTipoMateriale* m = voce(k)) {
                m->coloreTrasparenzaRGB = trasparenza;
                // The red component of the transparency colour serves as alpha: 255 is opaque, 0
                // fully transparent. It must follow the column that sets coloreMatRGB, which would
                // otherwise replace the alpha.
                m->coloreMatRGB.setAlpha(trasparenza.red());
            }
            // The drawing colours get the same alpha, before resolveMaterials copies them to the
            // elements.
            colori[k].setAlpha(trasparenza.red());
        }
    }
    skipBytes(qint64(n) * 42);
    // The file repeats the count after the materials. A mismatch is only logged and the loading
    // goes on.
    const qint16 chiusura = readInt16();
    qCDebug(logDocumento) << (chiusura == n ? "Lettura materiali OK" : "Lettura materiali ERRATA");

    resolveMaterials(colori, fills);
    // Comes after resolveMaterials, so changes made to the elements while loading do not leave the
    // window marked as modified.
    m_win->setWindowModified(false);
    m_menuAggiornati = true;
    m_win->aggiornaMenuPiani();
    m_win->aggiornaMenuMateriali();
    m_win->aggiornaMenuTipiLinea();
}

// Needs the floors with their elements, the lights, the fills and the material table all in place.
// Besides the elements it settles the lights, the diagonal families and the tile drawings, which
// the walk over the floors does not reach.
void BinaryInterpretsFile::resolveMaterials(const QVector<QColor>& colours, const QVector<FillEntry>& fills)
{
    setProgressText(tr("Risolvi materiali"));
    const Risoluzione r(m_win, colours, fills);
    // The list is complete before the loop starts, so taking a slab off the scene inside it does
    // not disturb the walk.
    const QList<QGraphicsItem*> elementi = elementiDelDocumento(m_win->mainHdl);
    int numero = 0;
    for (QGraphicsItem* item : elementi) {
        ++numero;
        if (numero % kOgniElementi == 0)
            setProgressText(tr("Elemento %1 di %2").arg(numero).arg(elementi.size()));
        int x[kChiavi];
        // A key that was not set reads as 0, which means colour 0, material 0 or no fill,
        // depending on how the type uses that key.
        for (int k = 0; k < kChiavi; ++k)
            x[k] = item->data(k).toInt();
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (!elemento)
            continue;

        // The first cast that succeeds decides, so a class derived from another one in this chain
        // has to be tested before its base.
        if (auto* solaio = dynamic_cast<CTipoSolSpezRec*>(item)) {
            if (solaioDegenere(solaio)) {
                qCInfo(logDocumento) << "Solaio Degenere scartato";
                // The slab is marked, hidden and taken off the scene but not deleted, so the
                // pointer is still valid for the assignments below.
                elemento->setDeleted(true);
                item->setVisible(false);
                if (item->scene())
                    item->scene()->removeItem(item);
            }
            const QColor c = r.colore(x[0]);
            solaio->setColorItem(c);
            solaio->setColoreArea(c);
            // Number x[0] selects twice, colour x[0] of the list and table entry x[0] + 1. Key 1
            // is the fill, and keys 2 and 3 go to material slots 0 and 2.
            solaio->setSolaioMat(1, r.materiale(x[0]));
            applicaRiempimento(solaio, r, x[1]);
            solaio->setSolaioMat(0, r.materiale(x[2]));
            solaio->setSolaioMat(2, r.materiale(x[3]));
        } else if (auto* segmento = dynamic_cast<CTipoSegRec*>(item)) {
            segmento->setColorItem(r.colore(x[0]));
        } else if (auto* ellisse = dynamic_cast<CTipoEllisseRec*>(item)) {
            ellisse->setColorItem(r.colore(x[0]));
            ellisse->setColoreArea(r.colore(x[0]));
            applicaRiempimento(ellisse, r, x[1]);
        } else if (auto* arco = dynamic_cast<CTipoArcoRec*>(item)) {
            arco->setColorItem(r.colore(x[0]));
            arco->setColoreArea(r.colore(x[0]));
            applicaRiempimento(arco, r, x[1]);
        } else if (auto* testo = dynamic_cast<CTipoTxtRec*>(item)) {
            testo->setColorItem(r.colore(x[0]));
        } else if (auto* rettangolo = dynamic_cast<CTipoRetRec*>(item)) {
            rettangolo->setColorItem(r.colore(x[0]));
            rettangolo->setColoreArea(r.colore(x[0]));
            applicaRiempimento(rettangolo, r, x[1]);
        } else if (auto* scala = dynamic_cast<CTipoScalaRec*>(item)) {
            // Stairs have no fill: key 1 is a material here, unlike in slabs, walls and flat
            // shapes.
            scala->setScalMat(r.materiale(x[0]));
            scala->setColorItem(r.colore(x[0]));
            scala->setScalAlzateMat(r.materiale(x[1]));
            scala->setScalFianchiMat(r.materiale(x[2]));
            scala->setScalInfMat(r.materiale(x[3]));
        } else if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item)) {
            mesh->setColorItem(r.colore(x[0]));
            mesh->setMateriale(r.materiale(x[0]));
        } else if (auto* muro = dynamic_cast<CTipoMurRec*>(item)) {
            const QColor c = r.colore(x[0]);
            muro->setColorItem(c);
            muro->setColoreArea(c);
            // Walls use all six keys. Apart from the fill in key 1, keys 0, 2, 3, 4 and 5 go to
            // slots 4, 2, 0, 3 and 1 in that order, so the slot number does not follow the key
            // number.
            muro->setMuroMat(4, r.materiale(x[0]));
            applicaRiempimento(muro, r, x[1]);
            muro->setMuroMat(2, r.materiale(x[2]));
            muro->setMuroMat(0, r.materiale(x[3]));
            muro->setMuroMat(3, r.materiale(x[4]));
            muro->setMuroMat(1, r.materiale(x[5]));
        } else if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(item)) {
            apertura->setColorItem(r.colore(x[0]));
            // The two slots are crossed: key 0 fills slot 1 and key 1 fills slot 0.
            apertura->setMateriale(1, r.materiale(x[0]));
            apertura->setMateriale(0, r.materiale(x[1]));
        }
    }

    // The file's lights stand on the first floor shown in the 3D model; directional
    // ones light everything and stay on the overlay.
    CTipoLucRec* pianoLuci = nullptr;
    for (CTipoLucRec* piano : std::as_const(m_win->mainHdl)) {
        if (piano->getLcVis3D()) {
            pianoLuci = piano;
            break;
        }
    }
    // When no floor is shown in 3D the first one is used; with no floors at all the lights stay on
    // the overlay.
    if (!pianoLuci && !m_win->mainHdl.isEmpty())
        pianoLuci = m_win->mainHdl.first();
    if (pianoLuci) {
        for (CTipoLuceRec* luce : std::as_const(m_luci)) {
            if (luce->lightType() == kDirectionLight)
                continue;
            // Taken before the change of parent, because setParentItem keeps the local coordinates
            // and would shift the light on the scene. Mapping the point back into the floor leaves
            // it where it was.
            const QPointF posizione = luce->scenePos();
            luce->setParentItem(pianoLuci);
            luce->setPos(pianoLuci->mapFromScene(posizione));
            // The height becomes relative to the floor: a light at 5 on a floor at 3 gets 2.
            luce->setZ(luce->z() - pianoLuci->getQuotaLuc());
        }
    }

    for (CTipoDiagonaleFill* fill : std::as_const(m_win->diagonaleFill)) {
        for (CTipoTratteggioDiagonale* famiglia : std::as_const(fill->diag)) {
            // The red component holds the colour number until here and a real colour afterwards.
            // This may run only once per fill, since a second pass would take the red of the real
            // colour for a number.
            if (famiglia)
                famiglia->colore = r.colore(famiglia->colore.red());
        }
    }
    for (CTipoTasselloFill* tassello : std::as_const(m_win->tasselloFill)) {
        // A tile whose drawing could not be made has no object and nothing to colour.
        if (!tassello || !tassello->oggetto)
            continue;
        for (QGraphicsItem* figlio : tassello->oggetto->childItems()) {
            if (auto* segmento = dynamic_cast<CTipoSegRec*>(figlio))
                segmento->setColorItem(r.colore(figlio->data(0).toInt()));
            else
                qCDebug(logDocumento) << "Seg null" << figlio->type();
        }
    }
}
