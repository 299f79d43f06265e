#include "document/statodocumento.h"

#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipostratigrafia.h"
#include "core/formatocopia.h"
#include "core/globaliunit.h"
#include "document/cserialize.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotassellofill.h"
#include "view3d/cameraitem.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QUndoStack>

#include <utility>

namespace {

// The window's index lists of floor files and library objects, all of them.
using ListaIndici = QVector<int> MainWindow::*;
constexpr ListaIndici kListeIndici[] = {
    &MainWindow::indiceMateriali,      &MainWindow::indiceTipiLinea,   &MainWindow::indiceSpessori,
    &MainWindow::indiceStrati,         &MainWindow::riempimentiBitMap, &MainWindow::riempimentiImage,
    &MainWindow::riempimentiDiagonale, &MainWindow::riempimentiTassello, &MainWindow::riempimentiGradiente,
    &MainWindow::riempimentiAutocad};
static_assert(std::size(kListeIndici) == StatoDocumento::kNumListeIndici, "one saved list per index list");

// Deletes the entries of `tabella` that `prima` did not hold, then puts `prima` back.
template <typename T>
void ripristinaTabella(QVector<T*>& tabella, const QVector<T*>& prima)
{
    const QSet<T*> vecchie(prima.cbegin(), prima.cend());
    QSet<T*> cancellate;
    for (T* voce : std::as_const(tabella)) {
        if (voce && !vecchie.contains(voce) && !cancellate.contains(voce)) {
            cancellate.insert(voce);
            delete voce;
        }
    }
    tabella = prima;
}

// A sheet with its placements and their pictures, none of which is in a scene.
void eliminaFoglio(TipoLayout* foglio)
{
    for (TipoLayoutPiano* piano : std::as_const(foglio->layoutPiano)) {
        if (!piano)
            continue;
        if (piano->mypicture && !piano->mypicture->scene())
            delete piano->mypicture;
        delete piano;
    }
    delete foglio;
}

void eliminaFogliNuovi(QVector<TipoLayout*>& fogli, const QVector<TipoLayout*>& prima)
{
    for (TipoLayout* foglio : std::as_const(fogli)) {
        if (foglio && !prima.contains(foglio))
            eliminaFoglio(foglio);
    }
    fogli = prima;
}

}

StatoDocumento::StatoDocumento(MainWindow* win)
    : m_win(win)
    , m_tipiLinea(win->m_listTipoLinea)
    , m_colori(win->coloriPreferiti)
    , m_nomiColori(win->nomiColoriPreferiti)
    , m_materiali(win->materiale)
    , m_numMateriali(win->numMateriali)
    , m_spessori(win->m_listSpessorePenne)
    , m_stratigrafie(win->stratigrafia)
    , m_fillBitmap(win->bitmapFill)
    , m_fillImmagine(win->bitmapImage)
    , m_fillDiagonali(win->diagonaleFill)
    , m_fillTasselli(win->tasselloFill)
    , m_fillGradienti(win->gradienteFill)
    , m_fillHatch(win->hatchFill)
    , m_piani(win->mainHdl)
    , m_pnAtt(win->pnAtt)
    , m_fogli(win->layoutList)
    , m_salvaApriOggetto(win->salvaApriOggetto)
    , m_serie(win->fileVersion())
    , m_limiteAnnulla(win->undoStack ? win->undoStack->undoLimit() : 0)
{
    if (win->overlayLayer) {
        const auto figli = win->overlayLayer->childItems();
        m_figliSovrapposto = QSet<QGraphicsItem*>(figli.cbegin(), figli.cend());
    }
    for (std::size_t i = 0; i < std::size(kListeIndici); ++i)
        m_indici[i] = win->*kListeIndici[i];
    if (cameraItem* camera = win->camera()) {
        QBuffer buffer(&m_camera);
        if (buffer.open(QIODevice::WriteOnly)) {
            QDataStream out(&buffer);
            out.setVersion(_DataStream_);
            const FormatoCopia formato(win);
            camera->serialize(out);
            if (out.status() != QDataStream::Ok)
                m_camera.clear();
        }
    }
}

StatoDocumento::~StatoDocumento()
{
    if (!m_chiuso)
        ripristina();
}

void StatoDocumento::svuotaPerDocumento()
{
    m_svuotato = true;
    m_win->m_listTipoLinea.clear();
    m_win->coloriPreferiti.clear();
    m_win->nomiColoriPreferiti.clear();
    m_win->materiale.clear();
    m_win->m_listSpessorePenne.clear();
    m_win->bitmapFill.clear();
    m_win->bitmapImage.clear();
    m_win->diagonaleFill.clear();
    m_win->tasselloFill.clear();
    m_win->gradienteFill.clear();
    m_win->hatchFill.clear();
    m_win->mainHdl.clear();
    m_win->layoutList.clear();
}

void StatoDocumento::conservaDefault()
{
    QBuffer buffer(&m_default);
    if (!buffer.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&buffer);
    out.setVersion(_DataStream_);
    CSerialize::scriviBloccoDefault(out, m_win);
    m_defaultConservati = out.status() == QDataStream::Ok;
    if (!m_defaultConservati)
        qCWarning(logDocumento)
            << "The present defaults could not be kept aside: a failed read may leave the defaults it read";
}

void StatoDocumento::ripristina()
{
    if (m_chiuso)
        return;
    m_chiuso = true;

    // The floors and overlay items the read made go first, while the tables they use
    // are still there.
    const QSet<CTipoLucRec*> vecchiPiani(m_piani.cbegin(), m_piani.cend());
    for (CTipoLucRec* piano : std::as_const(m_win->mainHdl)) {
        if (!vecchiPiani.contains(piano))
            CSerialize::scartaItem(piano);
    }
    m_win->mainHdl = m_piani;
    m_win->pnAtt = m_pnAtt;
    if (m_win->overlayLayer) {
        const auto figli = m_win->overlayLayer->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (!m_figliSovrapposto.contains(figlio))
                CSerialize::scartaItem(figlio);
        }
    }
    eliminaFogliNuovi(m_win->layoutList, m_fogli);

    ripristinaTabella(m_win->m_listTipoLinea, m_tipiLinea);
    ripristinaTabella(m_win->materiale, m_materiali);
    ripristinaTabella(m_win->m_listSpessorePenne, m_spessori);
    ripristinaTabella(m_win->stratigrafia, m_stratigrafie);
    ripristinaTabella(m_win->bitmapFill, m_fillBitmap);
    ripristinaTabella(m_win->bitmapImage, m_fillImmagine);
    ripristinaTabella(m_win->diagonaleFill, m_fillDiagonali);
    ripristinaTabella(m_win->tasselloFill, m_fillTasselli);
    ripristinaTabella(m_win->gradienteFill, m_fillGradienti);
    ripristinaTabella(m_win->hatchFill, m_fillHatch);
    m_win->numMateriali = m_numMateriali;
    m_win->coloriPreferiti = m_colori;
    m_win->nomiColoriPreferiti = m_nomiColori;
    for (std::size_t i = 0; i < std::size(kListeIndici); ++i)
        m_win->*kListeIndici[i] = m_indici[i];
    m_win->salvaApriOggetto = m_salvaApriOggetto;

    // The camera as it was: a document's camera record is read into it in place.
    if (cameraItem* camera = m_win->camera(); camera && !m_camera.isEmpty()) {
        QDataStream in(m_camera);
        in.setVersion(_DataStream_);
        const FormatoCopia formato(m_win);
        camera->deserialize(in);
        camera->updateHandle();
        camera->UpdateNearFar();
    }

    // The defaults are read back last: their template elements refer to the tables.
    if (m_defaultConservati) {
        QDataStream in(m_default);
        in.setVersion(_DataStream_);
        CSerialize::leggiBloccoDefault(in, m_win);
        if (in.status() != QDataStream::Ok)
            qCWarning(logDocumento) << "The defaults kept aside could not be read back";
    }
    // The parameters read (those of the file, then those kept aside) gave the stack
    // their limit; the window's own comes back.
    if (m_win->undoStack && m_win->undoStack->count() == 0)
        m_win->undoStack->setUndoLimit(m_limiteAnnulla);
    m_win->setFileVersion(m_serie);
}

void StatoDocumento::confermaDocumento()
{
    if (m_chiuso)
        return;
    m_chiuso = true;
    dimenticaVecchioDocumento();
    // Clearing the undo stack hands deleted elements, floors among them, to the disposal,
    // which may free them: the floors are watched across it.
    QList<QPointer<CTipoLucRec>> piani;
    for (CTipoLucRec* piano : std::as_const(m_piani))
        piani.append(piano);
    // No undo may reach into the old document once it is gone.
    m_win->azzeraAnnulla();
    for (const QPointer<CTipoLucRec>& piano : std::as_const(piani))
        CSerialize::scartaItem(piano.data());
    // The overlay keeps its cameras and points; its lights are the document's.
    for (QGraphicsItem* figlio : std::as_const(m_figliSovrapposto)) {
        if (figlio->type() == tipoItem(TYPE_LIGHT))
            CSerialize::scartaItem(figlio);
    }
    // An open print-layout window shows the old sheets: it lets go of their pictures,
    // which then go with them.
    lasciaFinestraStampa(m_win);
    for (TipoLayout* foglio : std::as_const(m_fogli)) {
        if (foglio)
            eliminaFoglio(foglio);
    }
}

void StatoDocumento::confermaAggiunta()
{
    m_chiuso = true;
}

void StatoDocumento::azzeraListeIndici(MainWindow* win)
{
    for (ListaIndici lista : kListeIndici)
        (win->*lista).clear();
}

void StatoDocumento::dimenticaVecchioDocumento()
{
    if (Scene* scena = m_win->getScene()) {
        scena->clearSelection();
        scena->segToDraw = nullptr;
        scena->murToDraw = nullptr;
        scena->aperToDraw = nullptr;
        scena->dimensionToDraw = nullptr;
        scena->circleToDraw = nullptr;
        scena->arcToDraw = nullptr;
        scena->textToDraw = nullptr;
        scena->rectToDraw = nullptr;
        scena->stairToDraw = nullptr;
        scena->arcPathToDraw = nullptr;
        scena->polyToDraw = nullptr;
        scena->itemFromSnap = nullptr;
        scena->itemClick = nullptr;
        scena->m_currentList.clear();
        scena->m_foro_currentSelection.clear();
        scena->m_list_originWallSelection.clear();
    }
    m_win->m_list_currentSelection.clear();
    m_win->m_statoSelezione = kNessuna;
    m_win->listaSelezionata.clear();
    m_win->listaPerRototrala4Punti.clear();
    m_win->listaMeshModificate.clear();
    m_win->elementoMarchiato = nullptr;
    m_win->muroPrecedente = nullptr;
}
