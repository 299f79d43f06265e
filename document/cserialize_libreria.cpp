// Floor files (".tvml", one floor) and library objects (".tvmo", one object). They carry
// only the style-table entries their tree uses, and the elements name those entries by
// their position in the file's own tables (the window's index lists while
// salvaApriOggetto is set): reading one matches each entry with an equal one of the
// document or appends it, so the tree can be merged into any document.
#include "document/cserialize.h"
#include "core/categorielog.h"
#include "document/corpodocumento.h"
#include "document/palettedocumento.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "core/indicistile.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "core/scritturasicura.h"
#include "core/utilitytavem.h"
#include "document/filelettura.h"
#include "document/intestazionefile.h"
#include "document/statodocumento.h"
#include "document/tabellestile.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QtDebug>

#include <utility>

namespace {

// Entry 0 of the material table is the no-material slot: it stands first in every
// file's material list.
constexpr int kNessunMateriale = 0;
// A floor file or library object holds one tree.
constexpr qint32 kAlberi = 1;
// The preview drawn of an object's elements when the caller gives none.
constexpr qreal kDpiAnteprimaOggetto = 150;
constexpr int kLarghezzaMinimaAnteprimaOggetto = 400;
// Materials of the kinds that have several.
constexpr int kMaterialiPoligono = 3;
constexpr int kMaterialiMuro = 5;
constexpr int kMaterialiApertura = 2;

// Keeps the values in order of first use and without repeats, because a value's place in the list
// is the number the file's elements store for it. Adding 7, 3 and 7 again gives [7, 3], so style 3
// is written as 1.
void aggiungi(QVector<int>& lista, int valore)
{
    if (!lista.contains(valore))
        lista.append(valore);
}

// Filters what aggiungi would accept blindly: an index of 0 or below never reaches the list. Slot
// 0 is already there, since scriviFile puts it in before the tree is walked.
void aggiungiMateriale(MainWindow* win, const CTipoMateriale* materiale)
{
    const int indice = indicistile::indiceMateriale(win, materiale);
    if (indice > kNessunMateriale)
        aggiungi(win->indiceMateriali, indice);
}

// Unlike materials, both indexes go into their lists as they come, with no lower limit.
void aggiungiTratto(MainWindow* win, int spessore, int tipoLinea)
{
    aggiungi(win->indiceSpessori, spessore);
    aggiungi(win->indiceTipiLinea, tipoLinea);
}

// Serves free polygons, dimensions and the section polygons of walls. It does not test whether the
// polygon is deleted, so callers must do that first.
void aggiungiPoligono(MainWindow* win, CTipoSolSpezRec* poligono)
{
    CSerialize::aggiungiIndiceRiempimento(poligono->fill(), poligono->indexFill(), win);
    for (int parte = 0; parte < kMaterialiPoligono; ++parte)
        aggiungiMateriale(win, poligono->solaioMat(parte));
    aggiungiTratto(win, poligono->spessore(), poligono->tipoLineaIndex());
}

// Takes the material of both sides, 0 and 1, then whatever the object mounted in the opening uses.
void aggiungiApertura(MainWindow* win, CTipoAperturaRec* apertura)
{
    for (int lato = 0; lato < kMaterialiApertura; ++lato)
        aggiungiMateriale(win, apertura->getMateriale(lato));
    // The mounted object goes through the same walk as the saved tree, so its styles enter the
    // same lists. An opening without a frame, or a frame without an object, adds just its two
    // materials.
    if (apertura->infisso() && apertura->infisso()->idOggetto())
        CSerialize::creaListaMaterialiRiempimenti(apertura->infisso()->idOggetto(), win);
}

// Gathers the wall's own styles first and then those of its openings and section polygons, which
// hang below it as child items.
void aggiungiMuro(MainWindow* win, CTipoMurRec* muro)
{
    CSerialize::aggiungiIndiceRiempimento(muro->fill(), muro->indexFill(), win);
    for (int i = 0; i < kMaterialiMuro; ++i)
        aggiungiMateriale(win, muro->muroMat(i));
    // The wall's record names its thickness and its section polygons' styles through
    // the lists as well: without them they would be lost on the way.
    aggiungi(win->indiceSpessori, muro->spessore());
    const auto figli = muro->childItems();
    for (QGraphicsItem* figlio : figli) {
        // The two helpers called below do not look at the deleted state, so a deleted child must
        // be stopped here or its styles would end up in the file.
        if (CSerialize::itemCancellato(figlio))
            continue;
        // Openings are recognised by their class and polygons by their type number, which is what
        // makes the static cast below valid. Other children of a wall add no styles.
        if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(figlio)) {
            aggiungiApertura(win, apertura);
        } else if (figlio->type() == tipoItem(TYPE_POLYGON)) {
            aggiungiPoligono(win, static_cast<CTipoSolSpezRec*>(figlio));
        }
    }
}

// ---- writing --------------------------------------------------------------------------------

void scriviCorpoAlbero(QDataStream& out, MainWindow* win, QGraphicsItem* albero)
{
    // The order of the blocks is the file format: line types, palette, materials, thicknesses,
    // fills, tree count, tree. LetturaAggiunta::leggi takes them in the same order, so a change
    // here needs the same change there. The window's index lists must already be filled for this
    // tree.
    tabelleStile::scriviTipiLinea(out, win);
    paletteDocumento::scrivi(out, win);
    tabelleStile::scriviMateriali(out, win);
    tabelleStile::scriviSpessori(out, win);
    if (!ok(out))
        return;
    win->fillsSerialize(out);
    if (!ok(out))
        return;
    // The count goes out as a qint32 because leggiAlbero reads that type back. Another integer
    // width would shift everything after it.
    out << kAlberi;
    CSerialize::scriviAlbero(albero, out);
}

// Writes `albero` with `anteprima` as a floor file or library object at `path`.
bool scriviFile(const QString& path, MainWindow* win, QGraphicsItem* albero, const QImage& anteprima)
{
    // The flag's earlier value is kept so that it can be put back after the write, whether that
    // succeeds or not.
    const bool eraAperto = win->salvaApriOggetto;
    win->salvaApriOggetto = true;
    // The stratigraphy list stays empty: these files carry no stratigraphies.
    StatoDocumento::azzeraListeIndici(win);
    // Must come after the lists are emptied and before the walk, so that no material always has
    // position 0. The first real material the walk finds then gets position 1.
    win->indiceMateriali.append(kNessunMateriale);
    // The walk has to finish before anything is written: the tables precede the tree in the file,
    // so the styles in use must be known by then.
    CSerialize::creaListaMaterialiRiempimenti(albero, win);

    QString motivo;
    const bool scritto = scritturaSicura::scrivi(
        path,
        [&](QIODevice& file) {
            QDataStream out(&file);
            IntestazioneFile::scrivi(out, anteprima, serieDocumento);
            scriviCorpoAlbero(out, win, albero);
            // A stream failure, for instance from an element that could not be written, turns into
            // a failed save here.
            return ok(out);
        },
        &motivo);
    // An empty reason means the writing step failed without an error text to show, so the message
    // blames the content rather than the disk.
    if (!scritto && motivo.isEmpty())
        motivo = CSerialize::tr("contiene elementi che questa versione non sa salvare");
    win->salvaApriOggetto = eraAperto;
    if (!scritto)
        utility::alertMessage(CSerialize::tr("Impossibile salvare il file %1: %2").arg(path, motivo));
    return scritto;
}

// ---- reading --------------------------------------------------------------------------------

class LetturaAggiunta
{
public:
    // The stream is held by reference and the window by plain pointer: both must outlive this
    // object, which owns neither.
    LetturaAggiunta(MainWindow* win, QDataStream& in, bool oggetto) : m_win(win), m_in(in), m_oggetto(oggetto) {}

    // Reads the tables and the tree; the tree's root, null with the stream marked on
    // damage.
    QGraphicsItem* leggi();

private:
    bool leggiColori();
    QGraphicsItem* leggiAlbero();

    MainWindow* m_win;
    QDataStream& m_in;
    bool m_oggetto;
};

QGraphicsItem* LetturaAggiunta::leggi()
{
    // The conditions stop at the first block that fails, so nothing further is read from a damaged
    // stream. The tables come before the tree because the elements refer to their entries by
    // position.
    if (!tabelleStile::leggiTipiLinea(m_in, m_win) || !leggiColori()
        || !tabelleStile::leggiMateriali(m_in, m_win, tabelleStile::ContatoreNomi::PerMateriale)
        || !tabelleStile::leggiSpessori(m_in, m_win, tabelleStile::SpessoriSottili::ComeScritti))
        return nullptr;
    // This call gives no result that is looked at, so the stream's state is what tells whether the
    // fills were read.
    m_win->fillsDeserialize(m_in);
    if (!ok(m_in))
        return nullptr;
    return leggiAlbero();
}

bool LetturaAggiunta::leggiColori()
{
    QVector<QColor> colori;
    QVector<QString> nomi;
    // The palette is read into local lists for objects too: its bytes lie before the materials and
    // must be consumed even when the colours are not used.
    if (!paletteDocumento::leggi(m_in, colori, nomi))
        return false;
    // A floor brings its document's palette; an object leaves the palette alone.
    if (!m_oggetto) {
        m_win->coloriPreferiti = colori;
        m_win->nomiColoriPreferiti = nomi;
    }
    return true;
}

QGraphicsItem* LetturaAggiunta::leggiAlbero()
{
    qint32 alberi = 0;
    m_in >> alberi;
    if (!ok(m_in))
        return nullptr;
    QGraphicsItem* padre = nullptr;
    // An object is read as a child of the current floor, so without one the reading ends before
    // the tree. A floor is read without a parent and leggiFile adds it to the scene.
    if (m_oggetto) {
        padre = m_win->currentLayer();
        if (!padre) {
            letturaFlusso::segnalaDanno(m_in, QStringLiteral("No active floor to place the library object on"));
            return nullptr;
        }
    }
    QGraphicsItem* radice = nullptr;
    CSerialize::leggiAlbero(radice, m_in, m_win, padre);
    if (!ok(m_in))
        return nullptr;
    // The type test keeps an object file from being loaded as a floor and the reverse. It is also
    // what makes the casts to CTipoLucRec in leggiFile and loadLayer valid.
    const int atteso = tipoItem(m_oggetto ? TYPE_OGGETTI : TYPE_PIANI);
    if (!radice || radice->type() != atteso) {
        // The unwanted tree is discarded here, because the caller gets null and could no longer
        // reach it.
        CSerialize::scartaItem(radice);
        letturaFlusso::segnalaDanno(m_in, m_oggetto ? QStringLiteral("The library object holds no object")
                                                    : QStringLiteral("The floor file holds no floor"));
        return nullptr;
    }
    return radice;
}

// Reads a floor file or library object into the document of `scene`'s window.
QGraphicsItem* leggiFile(const QString& path, Scene* scene, bool oggetto)
{
    qCDebug(logDocumento) << "loadGraphics";
    MainWindow* win = scene ? scene->mainWin() : nullptr;
    if (!win) {
        qCWarning(logDocumento) << "The scene has no window to read" << path << "into";
        return nullptr;
    }
    FileLettura file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(logDocumento).noquote() << QStringLiteral("%1 cannot be opened: %2").arg(path, file.errorString());
        return nullptr;
    }
    qCDebug(logDocumento) << "OK:nome file" << path;
    QDataStream in(&file);
    qint32 serie = 0;
    const IntestazioneFile::Esito esito = IntestazioneFile::leggi(in, serie);
    // Up to this point the window has not been changed, so these early returns have nothing to
    // restore.
    if (esito != IntestazioneFile::kLetta) {
        IntestazioneFile::segnala(esito, path);
        return nullptr;
    }

    // Created before the flag, the lists and the version are changed below, so that ripristina can
    // go back to the state before the reading.
    StatoDocumento stato(win);
    win->salvaApriOggetto = true;
    // The lists must start empty: positions in the file count from 0, and leftovers of an earlier
    // save or load would shift each of them.
    StatoDocumento::azzeraListeIndici(win);
    // Reading code that depends on the format asks the window for the version, so the file's
    // series must be set before the first block is read.
    win->setFileVersion(serie);
    LetturaAggiunta lettura(win, in, oggetto);
    QGraphicsItem* radice = lettura.leggi();
    if (!radice) {
        // The document is put back before any message is given about the failure.
        stato.ripristina();
        // A device error is told apart from bad content: it is logged with the device's own text,
        // and the file is not reported as damaged.
        if (file.error() != QFileDevice::NoError) {
            qCWarning(logDocumento).noquote() << QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
            return nullptr;
        }
        qCWarning(logDocumento).noquote() << QStringLiteral("%1 not read: damaged or incomplete").arg(path);
        IntestazioneFile::segnala(IntestazioneFile::kDanneggiata, path);
        return nullptr;
    }
    stato.confermaAggiunta();
    // A floor has to be entered in the window's list and in the scene. An object needs neither, as
    // it already hangs from the current floor.
    if (!oggetto) {
        auto* piano = static_cast<CTipoLucRec*>(radice);
        win->mainHdl.append(piano);
        scene->addItem(piano);
        win->aggiornaMenuPiani();
    }
    // Needed for objects as well as floors, since reading either may have appended styles to the
    // document's tables.
    win->aggiornaMenuStili();
    win->setWindowModified(true);
    // The flag and the file's series applied to this reading alone. After a success the window
    // goes back to the current series here; after a failure ripristina has done its work above.
    win->salvaApriOggetto = false;
    win->setFileVersion(serieDocumento);
    return radice;
}

}

// ---- the operations -----------------------------------------------------------------------------

void CSerialize::aggiungiIndiceRiempimento(CTipoFill* fill, int index, MainWindow* win)
{
    if (!fill || !win)
        return;
    // The fill's type selects which of the window's lists receives the index, as a pointer to
    // member. A type that has no list yields null and the fill is passed over.
    if (const indicistile::ListaFile lista = indicistile::listaRiempimenti(fill->tipo()))
        aggiungi(win->*lista, index);
}

// Walks the tree recursively and adds to the window's lists without clearing them, so the caller
// must empty them first. A deleted item is skipped together with everything below it.
void CSerialize::creaListaMaterialiRiempimenti(QGraphicsItem* item, MainWindow* win)
{
    if (!item || !win || itemCancellato(item))
        return;
    const int tipo = item->type();
    // Qt reserves the numbers below UserType for its own items, so the offset is removed once here
    // and the cases can use the plain type constants.
    switch (tipo - QGraphicsItem::UserType) {
    case TYPE_PIANI: {
        const auto figli = item->childItems();
        for (QGraphicsItem* figlio : figli)
            creaListaMaterialiRiempimenti(figlio, win);
        break;
    }
    case TYPE_OGGETTI: {
        const auto figli = item->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() != tipoItem(TYPE_HANDLE) && figlio->type() != tipoItem(TYPE_LABEL))
                creaListaMaterialiRiempimenti(figlio, win);
        }
        break;
    }
    case TYPE_SEGMENTI: {
        auto* segmento = static_cast<CTipoSegRec*>(item);
        aggiungiTratto(win, segmento->spessore(), segmento->tipoLineaIndex());
        break;
    }
    // A sector shares the circle's class but adds no material, which is why the two cases stay
    // apart.
    case TYPE_SECTOR: {
        auto* settore = static_cast<CTipoEllisseRec*>(item);
        aggiungiIndiceRiempimento(settore->fill(), settore->indexFill(), win);
        aggiungiTratto(win, settore->spessore(), settore->tipoLineaIndex());
        break;
    }
    case TYPE_ARC: {
        auto* arco = static_cast<CTipoArcoRec*>(item);
        aggiungiIndiceRiempimento(arco->fill(), arco->indexFill(), win);
        aggiungiTratto(win, arco->spessore(), arco->tipoLineaIndex());
        break;
    }
    case TYPE_CIRCLE: {
        auto* cerchio = static_cast<CTipoEllisseRec*>(item);
        aggiungiIndiceRiempimento(cerchio->fill(), cerchio->indexFill(), win);
        aggiungiMateriale(win, cerchio->materiale());
        aggiungiTratto(win, cerchio->spessore(), cerchio->tipoLineaIndex());
        break;
    }
    case TYPE_RECT: {
        auto* rettangolo = static_cast<CTipoRetRec*>(item);
        aggiungiIndiceRiempimento(rettangolo->fill(), rettangolo->indexFill(), win);
        aggiungiMateriale(win, rettangolo->materiale());
        aggiungiTratto(win, rettangolo->spessore(), rettangolo->tipoLineaIndex());
        break;
    }
    // A dimension's record is a polygon's record: it names the same styles.
    case TYPE_POLYGON:
    case TYPE_DIMENSION:
        aggiungiPoligono(win, static_cast<CTipoSolSpezRec*>(item));
        break;
    // A mesh adds a fill and a material, but no thickness or line type.
    case TYPE_MESH: {
        auto* mesh = static_cast<CTipoMeshRec*>(item);
        aggiungiIndiceRiempimento(mesh->fill(), mesh->indexFill(), win);
        aggiungiMateriale(win, mesh->materiale());
        break;
    }
    case TYPE_STAIRS: {
        auto* scala = static_cast<CTipoScalaRec*>(item);
        aggiungiMateriale(win, scala->getScalMat());
        aggiungiMateriale(win, scala->getScalAlzateMat());
        aggiungiMateriale(win, scala->scalFianchiMat);
        aggiungiMateriale(win, scala->getScalInfMat());
        break;
    }
    case TYPE_WALL:
        aggiungiMuro(win, static_cast<CTipoMurRec*>(item));
        break;
    // An opening copied without its wall names its materials in its own record.
    case TYPE_OPENING:
        // The cast is checked, so an item with this type number but another class is passed over
        // instead of being misread.
        if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(item))
            aggiungiApertura(win, apertura);
        break;
    // Items of other types add nothing. A new element type that names styles needs its own case,
    // or its entries will be absent from the file's tables.
    default:
        break;
    }
}

bool CSerialize::saveLayer(const QString& path, int floorIndex, MainWindow* win)
{
    if (!win)
        return false;
    // value() gives null for an index outside the list, so a negative or too large floor index
    // ends in the same warning as a missing floor.
    CTipoLucRec* piano = win->mainHdl.value(floorIndex);
    if (!piano || piano->deleted() || piano->deletedLuc()) {
        qCWarning(logDocumento) << "saveLayer: there is no floor" << floorIndex << "to save";
        return false;
    }
    // Comes before the preview is taken in the return below, so no item is still selected at that
    // moment.
    if (Scene* scena = win->getScene())
        scena->clearSelection();
    return scriviFile(path, win, piano, IntestazioneFile::anteprimaVista(win));
}

bool CSerialize::saveLibraryObject(const QString& path, QGraphicsItem* object, MainWindow* win, const QImage* image,
                                   QColor background)
{
    if (!win || !object || object->type() != tipoItem(TYPE_OGGETTI)) {
        qCWarning(logDocumento) << "saveLibraryObject: no object to save";
        return false;
    }
    // An object given no picture shows its own elements, drawn at the drawing's scale on
    // the background asked for.
    const QImage anteprima = image ? *image
                                   : utility::imageFromSelectionRes(object->childItems(), kDpiAnteprimaOggetto,
                                                                    win->gPOF.scalaNaturale,
                                                                    kLarghezzaMinimaAnteprimaOggetto, background, win);
    // A null picture is not reduced: an empty image is passed on and the object is saved all the
    // same.
    return scriviFile(path, win, object, anteprima.isNull() ? QImage() : IntestazioneFile::riduci(anteprima));
}

CTipoLucRec* CSerialize::loadLayer(const QString& path, Scene* scene)
{
    // The cast holds because a root that is not a floor has already been refused in leggiAlbero.
    // Null, the result of any failure, stays null.
    return static_cast<CTipoLucRec*>(leggiFile(path, scene, false));
}

QGraphicsItem* CSerialize::loadLibraryObject(const QString& path, Scene* scene)
{
    // The object returned is a child of the floor that was current at loading, and that floor
    // deletes it along with its other children.
    return leggiFile(path, scene, true);
}
