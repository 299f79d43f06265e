// The inspector's style tabs: line and area colour, line type, line thickness and the
// general material. With a selection each choice goes through the undo stack; with none
// it changes the default element of the tool in use, the template of the next one drawn.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "building/dialogtabellariempimenti.h"
#include "commands/comandistile.h"
#include "commands/macroannullabile.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/indicistile.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/colorcombobox.h"
#include "styles/ctipofill.h"
#include "styles/fillbutton.h"
#include "styles/materialicombobox.h"
#include "styles/spessorelineacombo.h"
#include "styles/texturebutton.h"
#include "styles/tipolineacombo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGraphicsItem>
#include <QImage>
#include <QUndoStack>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace {

// The default element whose thickness a tool's mode sets; none for the other tools.
QGraphicsItem* modelloSpessore(const MainWindow& win, Mode modo)
{
    // The click-by-click modes of a tool lead to the same template as its drawing mode. The result
    // may be null, for a mode not listed or a template not set, so callers test it.
    switch (modo) {
    case kDrawLine:
    case kSetClickMouseSeg_1:
    case kSetClickMouseSeg_2:
        return win.m_defaultSegment;
    case kDrawWall:
    case kSetClickMouseMur_1:
    case kSetClickMouseMur_2:
        return win.m_defaultWall;
    case kDrawPolygon:
        return win.m_defaultPolygon;
    case kDrawCircle:
    case kSetClickMouseCircle_1:
        return win.m_defaultCircle;
    case kDrawArc:
    case kSetClickMouseArc_1:
        return win.m_defaultArcPat;
    case kDrawDimension:
        return win.m_defaultDimension;
    case kDrawRect:
    case kSetClickMouseRect_1:
        return win.m_defaultRect;
    case kDrawPunto:
        return win.m_defaultPunto;
    default:
        return nullptr;
    }
}

// The default element whose line type a tool's mode sets; slabs are drawn as polygons.
QGraphicsItem* modelloTipoLinea(const MainWindow& win, Mode modo)
{
    // Only the differences from modelloSpessore are listed: slabs gain a template, walls and
    // points lose theirs. A mode added to modelloSpessore therefore gets a line type too, unless
    // it is excluded here.
    switch (modo) {
    case kDrawSlab:
        return win.m_defaultPolygon;
    case kDrawWall:
    case kSetClickMouseMur_1:
    case kSetClickMouseMur_2:
    case kDrawPunto:
        return nullptr;
    default:
        return modelloSpessore(win, modo);
    }
}

// The general material on the default element of a tool's mode, without an undo entry.
void materialeSuModello(MainWindow& win, Mode modo, CTipoMateriale* m)
{
    // Each template is tested before use, and a mode with no case changes nothing. The same
    // material pointer goes to all the parts set here, so one choice makes the element uniform.
    switch (modo) {
    case kDrawMesh:
        if (win.m_defaultMesh)
            win.m_defaultMesh->setMateriale(m);
        break;
    case kDrawWall:
    case kSetClickMouseMur_1:
    case kSetClickMouseMur_2:
        if (win.m_defaultWall) {
            // A wall keeps its materials by slot number, and the loop fills them from 0 to
            // kNumMateriali - 1.
            for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
                win.m_defaultWall->setMuroMat(i, m);
        }
        break;
    case kDrawOpening:
    case kSetClickMouseOpening_1:
    case kSetClickMouseOpening_2:
        // Outside and inside.
        if (win.m_defaultOpening) {
            win.m_defaultOpening->setMateriale(0, m);
            win.m_defaultOpening->setMateriale(1, m);
        }
        break;
    case kDrawRect:
    case kSetClickMouseRect_1:
    case kSetClickMouseRect_2:
        if (win.m_defaultRect)
            win.m_defaultRect->setMateriale(m);
        break;
    case kDrawPolygon:
    case kDrawSlab:
        // Top, sides, bottom.
        if (win.m_defaultPolygon) {
            for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
                win.m_defaultPolygon->setSolaioMat(parte, m);
        }
        break;
    case kDrawStair:
    case kSetClickMouseStair_1:
    case kSetClickMouseStair_2:
        // The stair has a separate setter for each material instead of a numbered slot, so a
        // material added to it needs its own call here.
        if (CTipoScalaRec* scala = win.m_defaultStair) {
            scala->setScalAlzateMat(m);
            scala->setScalFianchiMat(m);
            scala->setScalInfMat(m);
            scala->setScalMat(m);
        }
        break;
    case kDrawCircle:
    case kSetClickMouseCircle_1:
    case kSetClickMouseCircle_2:
        if (win.m_defaultCircle)
            win.m_defaultCircle->setMateriale(m);
        break;
    default:
        break;
    }
}

// The default element that takes a fill chosen while a tool of its kind is in use.
QGraphicsItem* modelloRiempimento(const MainWindow& win, Mode modo)
{
    // The three kSecchiello modes share the polygon's template with the polygon and slab tools.
    // Tools without a case, such as stairs and openings, return null, and applicaFillAttuale then
    // changes nothing.
    switch (modo) {
    case kDrawWall:
    case kSetClickMouseMur_1:
    case kSetClickMouseMur_2:
        return win.m_defaultWall;
    case kDrawPolygon:
    case kDrawSlab:
    case kSecchielloClick:
    case kSecchielloRettangolo:
    case kSecchielloEntrambi:
        return win.m_defaultPolygon;
    case kDrawCircle:
    case kSetClickMouseCircle_1:
    case kSetClickMouseCircle_2:
        return win.m_defaultCircle;
    case kDrawArc:
    case kSetClickMouseArc_1:
    case kSetClickMouseArc_2:
        return win.m_defaultArcPat;
    case kDrawRect:
    case kSetClickMouseRect_1:
    case kSetClickMouseRect_2:
        return win.m_defaultRect;
    default:
        return nullptr;
    }
}

// The kinds whose materials the general combo edits.
bool haMateriali(const CTipiElementi* elemento)
{
    // The cast goes through the object's real type. A null element gives a null result, so it is
    // answered with false as well.
    const auto* item = dynamic_cast<const QGraphicsItem*>(elemento);
    if (!item)
        return false;
    for (int tipo : {TYPE_CIRCLE, TYPE_MESH, TYPE_WALL, TYPE_OGGETTI, TYPE_RECT, TYPE_STAIRS, TYPE_OPENING,
                     TYPE_POLYGON}) {
        if (eDiTipo(item, tipo))
            return true;
    }
    return false;
}

} // namespace

void MainWindow::on_colori_activated(int index)
{
    // The row is an index into coloriPreferiti; -1 and rows beyond the list are ignored before the
    // current colour is touched.
    if (index < 0 || index >= coloriPreferiti.size())
        return;
    coloreAttuale = coloriPreferiti.at(index);
    colori_currentChanged(coloreAttuale);
}

void MainWindow::on_coloriAree_activated(int index)
{
    if (index < 0 || index >= coloriPreferiti.size())
        return;
    // The area colour is kept apart from coloreAttuale, so choosing one leaves the other alone.
    coloreAttualeAree = coloriPreferiti.at(index);
    coloriAree_currentChanged(coloreAttualeAree);
}

void MainWindow::on_sceltaColore_clicked()
{
    const QColor scelto = Prompter::current()->chooseColor(coloreAttuale, this);
    // An invalid colour means that nothing was chosen: the current colour, its button and the
    // drawing stay as they are.
    if (!scelto.isValid())
        return;
    coloreAttuale = scelto;
    ui->sceltaColore->setColor(coloreAttuale);
    colori_currentChanged(coloreAttuale);
}

void MainWindow::on_sceltaColoreAree_clicked()
{
    const QColor scelto = Prompter::current()->chooseColor(coloreAttualeAree, this);
    // As for the line colour, an invalid result must not overwrite the current one.
    if (!scelto.isValid())
        return;
    coloreAttualeAree = scelto;
    ui->sceltaColoreAree->setColor(coloreAttualeAree);
    coloriAree_currentChanged(coloreAttualeAree);
}

void MainWindow::on_spessori_activated(int index)
{
    if (index < 0)
        return;
    // Remembered before the branch below, so it holds the last chosen row whether a selection or a
    // template takes the thickness.
    mSpessoreIndex = index;
    // A true result from changeWidthSelection ends the handler. Only on false does the choice go
    // to the template of the tool in use.
    if (changeWidthSelection(index) || !m_scene)
        return;
    if (QGraphicsItem* modello = modelloSpessore(*this, m_scene->sceneMode))
        changeWidthItem(modello, index);
}

void MainWindow::on_spessori_currentIndexChanged(int) {}

void MainWindow::on_tipilinea_activated(int index)
{
    // A stale row (the table shrank since the refill) names no line type.
    if (index < 0 || index >= m_listTipoLinea.size())
        return;
    mTipoLineaIndex = index;
    mTipoLinea = m_listTipoLinea.at(index);
    // Without a scene the selection counts as empty, and the handler still records the chosen row.
    const QList<QGraphicsItem*> selezione = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>{};
    if (!selezione.isEmpty()) {
        // push() runs the command's redo() at once and the stack takes ownership of it, so no
        // separate call applies the style.
        undoStack->push(new ChangeStyleCommand(selezione, index));
        return;
    }
    if (m_scene) {
        if (QGraphicsItem* modello = modelloTipoLinea(*this, m_scene->sceneMode))
            changeStyleItem(modello, index);
    }
    // Reached only with nothing selected, even if the tool has no template. With a selection
    // mTipoLineaIndex changes and this index keeps its value.
    indexTIpoLineaAttuale = index;
}

void MainWindow::on_tipilinea_currentIndexChanged(int) {}

void MainWindow::on_materiali_activated(int index)
{
    if (index < 0 || index >= materiale.size())
        return;
    aggiornaSubito3D = false;
    TextureButton* anteprima = ui->mostraMateriale;
    // Cleared first, so that row 0 or a material without a usable texture does not leave the
    // previous one on show.
    anteprima->setTexture(nullptr);
    // Row 0 leaves the current material and its index unchanged, but it is still applied to the
    // selection or the template further down.
    if (index >= 1) {
        indexMaterialeAttuale = index;
        materialeAttuale = materiale.at(index);
        const CtipoTexture* texture = materialeAttuale ? materialeAttuale->textureDiffuse : nullptr;
        // Material, texture and image may each be missing. The tests that follow also keep both
        // divisors above zero. With pixelCm() at 40, larghezza 100, scalaNaturale 50 and an image
        // 200 pixels wide, the scale is 40 * (100 / 50) / 200 = 0.4.
        const QImage* immagine = texture ? texture->hBitDiffuse : nullptr;
        // The texture at the drawing's scale: its real width over the image's pixels.
        const qreal scala = immagine && immagine->width() > 0 && gPOF.scalaNaturale > 0
            ? pixelCm() * (texture->larghezza / gPOF.scalaNaturale) / immagine->width()
            : 0;
        // A scale of 0 stands for no usable image. The finite test also stops an overflowed value
        // from reaching the preview.
        if (materialeAttuale && materialeAttuale->textureAttiva && scala > 0 && qIsFinite(scala)) {
            anteprima->setTexture(materialeAttuale->textureDiffuse);
            anteprima->setScala(scala);
        }
    }
    anteprima->update();

    // Read from the table again because materialeAttuale still holds the earlier material when row
    // 0 is chosen.
    CTipoMateriale* scelto = materiale.at(index);
    // The choice rests on the window's stored selection state, not on the scene's list.
    // m_statoSelezione and m_list_currentSelection must therefore be kept in step with each other.
    if (m_statoSelezione == kNessuna) {
        if (m_scene)
            materialeSuModello(*this, m_scene->sceneMode, scelto);
        return;
    }
    // Groups the changes of all the elements into one undo step. It has to be a named local that
    // outlives the loop: a temporary would be destroyed before the first change.
    const MacroAnnullabile macro(undoStack, tr("Modifica materiali"));
    // as_const keeps the range loop from detaching the shared Qt list, which would copy it.
    for (CTipiElementi* elemento : std::as_const(m_list_currentSelection)) {
        // Kinds without materials are skipped, so a mixed selection is still edited where it can
        // be. The element receives the table index, not the pointer.
        if (haMateriali(elemento))
            elemento->modificaMateriali(index);
    }
}

void MainWindow::on_materiali_currentIndexChanged(int) {}

void MainWindow::on_fillAree_clicked()
{
    // A selection of elements with an area shows its first element's fill as the choice.
    CTipiElementi* elemento = nullptr;
    static const TipoSelezioneMultipla kConArea[] = {kSolspez, kOvale, kArcoPath, kRect, kMesh, kMuro};
    if (m_scene && std::find(std::begin(kConArea), std::end(kConArea), m_statoSelezione) != std::end(kConArea)) {
        // Qt returns the selected items in no particular order, so with several elements any of
        // them may supply the fill shown.
        const auto scelti = m_scene->selectedItems();
        if (!scelti.isEmpty())
            elemento = dynamic_cast<CTipiElementi*>(scelti.first());
    }
    // A null element tells the dialog that there is no fill to start from in the selection.
    DialogTabellaRIempimenti dialogo(this, elemento);
    // applicaFillAttuale reads the window's current fill, so the choice must already be stored
    // there when exec() returns. Any other result applies nothing.
    if (dialogo.exec() == QDialog::Accepted)
        applicaFillAttuale();
}

void MainWindow::setFillAttuale(CTipoFill* fill, int indice)
{
    // Only records the choice; applicaFillAttuale is what changes elements. Without a fill the
    // index is forced to 0, so (nullptr, 7) stores 0.
    myfillAttuale = fill;
    m_fillAttualeIndex = fill ? indice : 0;
}

void MainWindow::applicaFillAttuale()
{
    if (!m_scene)
        return;
    // With no current fill, index 0 and the undefined kind are passed on together, so index and
    // kind always agree.
    const int indice = myfillAttuale ? m_fillAttualeIndex : 0;
    const typefill genere = myfillAttuale ? indicistile::tipoFillDaValore(myfillAttuale->tipo()) : undefined;
    // A selection takes precedence over the tool in use, and the template then keeps its fill.
    if (!m_scene->selectedItems().isEmpty()) {
        changeFillAreaSelection(indice, genere);
        return;
    }
    // The template is no part of the undo history: the mark keeps the change from being
    // lost unasked.
    if (QGraphicsItem* modello = modelloRiempimento(*this, m_scene->sceneMode)) {
        changeFillAreaItem(modello, indice, genere);
        setWindowModified(true);
    }
}

void MainWindow::collegaPaginaStile()
{
    // activated is emitted only for a user's choice, even of the row already shown. Filling the
    // combos from code therefore edits nothing, and a style can be applied again by picking the
    // same row.
    connect(ui->colori, &QComboBox::activated, this, &MainWindow::on_colori_activated);
    connect(ui->coloriAree, &QComboBox::activated, this, &MainWindow::on_coloriAree_activated);
    connect(ui->sceltaColore, &QAbstractButton::clicked, this, &MainWindow::on_sceltaColore_clicked);
    connect(ui->sceltaColoreAree, &QAbstractButton::clicked, this, &MainWindow::on_sceltaColoreAree_clicked);
    connect(ui->spessori, &QComboBox::activated, this, &MainWindow::on_spessori_activated);
    // This slot is empty, as are those of the line type and material combos: a row changed from
    // code has no effect on the drawing.
    connect(ui->spessori, &QComboBox::currentIndexChanged, this, &MainWindow::on_spessori_currentIndexChanged);
    connect(ui->tipilinea, &QComboBox::activated, this, &MainWindow::on_tipilinea_activated);
    connect(ui->tipilinea, &QComboBox::currentIndexChanged, this, &MainWindow::on_tipilinea_currentIndexChanged);
    connect(ui->materiali, &QComboBox::activated, this, &MainWindow::on_materiali_activated);
    connect(ui->materiali, &QComboBox::currentIndexChanged, this, &MainWindow::on_materiali_currentIndexChanged);
    connect(ui->fillAree, &QAbstractButton::clicked, this, &MainWindow::on_fillAree_clicked);
}
