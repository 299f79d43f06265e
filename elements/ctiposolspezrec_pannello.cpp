// A polygon solid and the rest of the program: the polygon page of the properties panel,
// the line thickness and type setters, copy and paste of properties through the default
// polygon, and the elevations the 3D side reads.
#include "elements/ctiposolspezrec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/indicistile.h"
#include "elements/campipannello.h"
#include "elements/ctipoobjrec.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/fillbutton.h"
#include "styles/texturebutton.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QtMath>

#include <cmath>

namespace {

// Entries of the kind combo: polygon, slab, roof.
constexpr int kVocePoligono = 0;
constexpr int kVoceSolaio = 1;
constexpr int kVoceTetto = 2;
// The rounding slider runs 0..100 for a coefficient of 0.5..1.
constexpr qreal kBaseArrotondamento = 0.5;
// Two hundred steps per unit of coefficient spread the half unit above the base over the slider's
// 0..100.
constexpr qreal kPassiArrotondamento = 200;
constexpr qreal kPercento100 = 100;
// Starting value for the searches in minZ and maxZ. A solid polygon with an empty outline hands it
// back unchanged, 1e99 as the minimum and -1e99 as the maximum.
constexpr qreal kLontano = 1e99;

// Unchecks the button, one of an exclusive pair too: its exclusivity is off meanwhile.
void togliSpunta(const QObject* finestra, const char* nome)
{
    auto* pulsante = campiPannello::campo<QAbstractButton>(finestra, nome);
    if (!pulsante)
        return;
    // Handlers connected to the button must not take a refresh of the panel for a click by the
    // user.
    const QSignalBlocker blocco(pulsante);
    const bool esclusivo = pulsante->autoExclusive();
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so setChecked(false)
    // would have no effect without this. The old setting is put back afterwards.
    pulsante->setAutoExclusive(false);
    pulsante->setChecked(false);
    pulsante->setAutoExclusive(esclusivo);
}

} // namespace

// ---- properties panel ----------------------------------------------------------------------

CTipoSolSpezRec::DatiPannello CTipoSolSpezRec::datiPannello(MainWindow* win)
{
    DatiPannello dati;
    if (!win)
        return dati;
    // The default polygon is the starting source, so with nothing selected the page shows the
    // properties it holds.
    dati.sorgente = win->defaultPolygon();
    dati.selezionati = selezionatiDelTipo(win->getScene(), tipoItem(TYPE_POLYGON), dati.sorgente);
    // A mixed selection gets a state, a label, a zero angle and its own dial position. The other
    // members keep their initial values, and fillUserFields blanks the matching fields itself.
    if (dati.selezionati >= 2) {
        dati.statoSelezione = kMista;
        dati.tipoSelezione = win->stSelezione;
        dati.angoloRotazione = win->FormatAngle().formatReal(0);
        dati.dialRotazione = kDialMultiplo;
        return dati;
    }
    CTipoSolSpezRec* p = dati.sorgente;
    if (!p)
        return dati;
    const bool uno = dati.selezionati == 1;
    dati.statoSelezione = uno ? kSolspez : kNessuna;
    dati.tipoSelezione = uno ? win->stSingolo : kSelezioneDefault;
    dati.scorrimento = uno;
    // Whatever is neither slab nor roof, the flat polygon included, falls back to the polygon
    // entry.
    dati.indiceTipo = p->m_tipo3D == solaio ? kVoceSolaio : p->m_tipo3D == tetto ? kVoceTetto : kVocePoligono;
    dati.pagina3D = p->m_tipo3D != dueDim;
    dati.tettoAbilitato = p->m_tipo3D == tetto;
    if (uno)
        dati.numeroVertici = QString::number(p->getNumeroVertici());
    dati.spessoreSolaio = win->FormatLunghezza().formatReal(p->m_spessoreSolaio);
    dati.quota = win->FormatLunghezza().formatReal(p->m_quota);
    // The slope is held in degrees whichever unit is shown. A percentage is its tangent times 100,
    // so 45 degrees reads as 100 and 30 degrees as about 57.7. Polygons that are not roofs show a
    // zero angle, whatever slope they hold.
    if (p->m_tipo3D != tetto) {
        dati.pendenza = win->FormatAngle().formatReal(0);
    } else if (p->m_tipoPendenza == kPenPercent) {
        dati.pendenza = win->FormatCoefficienti().formatReal(std::tan(qDegreesToRadians(p->m_pendenzaSol)) * kPercento100);
        dati.pendenzaPercento = true;
    } else {
        dati.pendenza = win->FormatAngle().formatReal(p->m_pendenzaSol);
    }
    // Inverse of the slider's scale: 0.5 gives 0, 0.75 gives 50 and 1 gives 100. Rounding matters
    // because a coefficient such as 0.57 comes out just below 14 in floating point and truncation
    // would show 13.
    dati.arrotondaSlider = int(std::lround((p->m_coeffArrotondamento - kBaseArrotondamento) * kPassiArrotondamento));
    if (uno) {
        dati.coordinate = true;
        dati.x = win->FormatCoordinate().formatReal(p->pos().x());
        // Scene y grows downwards while the panel shows it growing upwards, so a position of -250
        // reads as 250.
        dati.y = win->FormatCoordinate().formatReal(-p->pos().y());
        // The polygon's own elevation, without the share of its floor or group that calcolaQuota
        // adds.
        dati.z = win->FormatCoordinate().formatReal(p->m_quota);
    }
    dati.trasparenza = int(std::lround(p->opacity() * kPercento));
    const qreal a = campiPannello::angoloTrasformazione(p->transform());
    // The angle field shows the transform's angle with its sign turned, -30 as 30, while the dial
    // position below is worked out from the unturned angle.
    dati.angoloRotazione = win->FormatAngle().formatReal(-a);
    dati.dialRotazione = campiPannello::posizioneDial(a);
    return dati;
}

// datiPannello works out the values and this method puts them into the widgets. The widgets looked
// up here are tested for null, so a panel that lacks one of them still gets the rest filled.
void CTipoSolSpezRec::fillUserFields(MainWindow* win)
{
    if (!win)
        return;
    // A slab may be measured every way; the last entry is its build-up.
    campiPannello::vociComputazione(win, campiPannello::kTutteLeVociComputazione, tr("Stratigrafia"));
    // Hidden on every refresh and shown again further down just for a single selected polygon, so
    // the vertex count of an earlier selection does not linger.
    if (auto* cornice = campiPannello::campo<QWidget>(win, "frame_4"))
        cornice->hide();
    const DatiPannello dati = datiPannello(win);
    win->m_statoSelezione = dati.statoSelezione;
    campiPannello::spunta(win, "checkBox_visualizzapoligoni", win->visibiliPolDocfa);
    if (auto* etichetta = campiPannello::campo<QLabel>(win, "tiposelezione_poligoni"))
        etichetta->setText(dati.tipoSelezione);
    for (const char* nome : {"toolButtonscorrimeno", "toolButtonscorripiu"}) {
        if (auto* pulsante = campiPannello::campo<QWidget>(win, nome))
            pulsante->setEnabled(dati.scorrimento);
    }
    campiPannello::scrivi(win, "lineEditAngoloRotazione", dati.angoloRotazione);
    campiPannello::cursore(win, "dial_Rotazione", dati.dialRotazione);
    campiPannello::cursore(win, "horizontalSliderTrasparenza", dati.trasparenza);
    if (dati.selezionati >= 2) {
        // The polygons differ: nothing one of them holds stands for all.
        for (const char* nome : {"toolButtonPoligonoChiuso", "toolButtonPoligonoAperto", "arrotondaCheckBox",
                                 "checkBoxbordivisibili"})
            togliSpunta(win, nome);
        campiPannello::cursore(win, "arrotondaSlider", 0);
        for (const char* nome : {"lineEdit_spessoresolaio", "lineEdit_quotasolaio", "lineEdit_solaiopendenza"})
            campiPannello::scrivi(win, nome, QString());
        // Leaving here keeps the combos, materials and colours as they stand, since the code below
        // needs one polygon to read from.
        return;
    }
    CTipoSolSpezRec* p = dati.sorgente;
    if (!p)
        return;
    campiPannello::indice(win, "comboBox_Poligono", dati.indiceTipo);
    // The 3D page and the docfa group take turns: a flat polygon shows the group, a solid one the
    // page.
    if (auto* pagina = campiPannello::campo<QWidget>(win, "toolBox_Poligono3D"))
        pagina->setVisible(dati.pagina3D);
    if (auto* docfa = campiPannello::campo<QWidget>(win, "groupBox_docfa"))
        docfa->setVisible(!dati.pagina3D);
    if (auto* tettoPagina = campiPannello::campo<QWidget>(win, "page_Tetto"))
        tettoPagina->setEnabled(dati.tettoAbilitato);
    if (dati.selezionati == 1) {
        if (auto* cornice = campiPannello::campo<QWidget>(win, "frame_4"))
            cornice->show();
        if (auto* vertici = campiPannello::campo<QLabel>(win, "numeroVertici"))
            vertici->setText(dati.numeroVertici);
    }
    // Both buttons of the pair are written from the one flag, so the pair cannot show two states
    // at once. The unit buttons for the slope are handled the same way.
    campiPannello::spunta(win, "toolButtonPoligonoChiuso", p->m_chiuso);
    campiPannello::spunta(win, "toolButtonPoligonoAperto", !p->m_chiuso);
    campiPannello::spunta(win, "arrotondaCheckBox", p->m_arrotonda);
    campiPannello::cursore(win, "arrotondaSlider", dati.arrotondaSlider);
    campiPannello::spunta(win, "checkBoxbordivisibili", p->bordiVisibili);
    campiPannello::spunta(win, "checkBox_sfondoopacopol", p->sfondoOpaco());
    campiPannello::scrivi(win, "lineEdit_spessoresolaio", dati.spessoreSolaio);
    campiPannello::scrivi(win, "lineEdit_quotasolaio", dati.quota);
    campiPannello::scrivi(win, "lineEdit_solaiopendenza", dati.pendenza);
    campiPannello::spunta(win, "radioButton_percentuale", dati.pendenzaPercento);
    campiPannello::spunta(win, "radioButtongradi", !dati.pendenzaPercento);
    // Both arrays are indexed by part number, so their order has to follow that of the polygon's
    // parts, top first, and each needs kNumParti entries.
    const char* const materiali[] = {"comboBox_materialesolaiosopra", "comboBox_materialesolaiofianchi",
                                     "comboBox_solaiosotto"};
    const char* const parti[] = {"checkBox_solaiosopra", "checkBox_solaiofianchi", "checkBox_solaiosotto"};
    for (int parte = 0; parte < kNumParti; ++parte) {
        campiPannello::indice(win, materiali[parte], indicistile::indiceMateriale(win, p->solaioMat(parte)));
        campiPannello::spunta(win, parti[parte], p->parteVisibile(parte));
    }
    campiPannello::spunta(win, "checkBox_solaiosmussa", p->m_smussa);
    campiPannello::spunta(win, "checkBox_complaneritavertici", p->m_complanare);
    // Entry 0 of the combo means no build-up, so list position 0 becomes entry 1. A build-up that
    // is not in the window's list also ends at 0, as indexOf returns -1.
    const int stratigrafia = p->m_stratigrafiaSolaio ? int(win->stratigrafia.indexOf(p->m_stratigrafiaSolaio)) + 1 : 0;
    campiPannello::indice(win, "comboBox_stratigrafiasolai", stratigrafia);
    campiPannello::indice(win, "comboBox_tipologia", p->m_tipologia);
    campiPannello::altriParametri(win, *p);
    campiPannello::indice(win, "tipilinea", p->m_tipoLineaIndex);
    campiPannello::indice(win, "spessori", p->m_spessore);
    const QColor colorePenna = p->pen().color();
    if (auto* linea = campiPannello::campo<ColorButton>(win, "sceltaColore"))
        linea->setColor(colorePenna);
    if (auto* area = campiPannello::campo<ColorButton>(win, "sceltaColoreAree"))
        area->setColor(p->m_coloreArea);
    win->checkFavoriteColor(colorePenna);
    win->checkFavoriteAreaColor(p->m_coloreArea);
    if (auto* riempimento = campiPannello::campo<FillButton>(win, "fillAree")) {
        riempimento->setFill(p->m_fill);
        riempimento->update();
    }
    if (dati.selezionati == 0) {
        // The inspector's material is the default polygon's top.
        CTipoMateriale* sopra = p->solaioMat(kParteSopra);
        campiPannello::indice(win, "materiali", indicistile::indiceMateriale(win, sopra));
        if (auto* anteprima = campiPannello::campo<TextureButton>(win, "mostraMateriale")) {
            anteprima->setTexture(sopra ? sopra->textureDiffuse : nullptr);
            anteprima->update();
        }
    }
    if (dati.coordinate) {
        campiPannello::scrivi(win, "xassolute", dati.x);
        campiPannello::scrivi(win, "yassolute", dati.y);
        campiPannello::scrivi(win, "zassolute", dati.z);
    }
}

// ---- styles --------------------------------------------------------------------------------

void CTipoSolSpezRec::setPenSpessore(int index)
{
    // The pen is changed as a copy and given back after the table lookup has succeeded. With an
    // index that has no entry, both the item's pen and m_spessore stay as they were and still
    // agree.
    QPen penna = pen();
    int scelto = index;
    if (!elementoCurvo::applicaSpessore(myDocument(), penna, scelto)) {
        qCWarning(logElementi) << "CTipoSolSpezRec::setPenSpessore: the thickness table has no entry" << index;
        return;
    }
    // What is stored is the variable handed to the helper, not the argument, unlike
    // setTipoLineaInex, which keeps the index it was called with.
    m_spessore = scelto;
    setPen(penna);
}

void CTipoSolSpezRec::setTipoLineaInex(int index)
{
    // As with the thickness, index and pen change together or not at all, because the stored index
    // is what the panel and the record show for this pen.
    QPen penna = pen();
    if (!elementoCurvo::applicaTipoLinea(myDocument(), penna, index)) {
        qCWarning(logElementi) << "CTipoSolSpezRec::setTipoLineaInex: the line-type table has no entry" << index;
        return;
    }
    m_tipoLineaIndex = index;
    setPen(penna);
}

void CTipoSolSpezRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    CTipoSolSpezRec* modello = win ? win->defaultPolygon() : nullptr;
    // The default polygon must not copy itself, since the clearing below would wipe its own
    // outline and holes.
    if (!modello || modello == this) {
        qCWarning(logElementi) << "CTipoSolSpezRec::copiaProprieta: no default polygon to copy into";
        return;
    }
    // Leaves a note in the window of which type of element the properties came from.
    win->m_tipoCopiaProprieta = type();
    // The clone has to come before the clearing, or the source's geometry would end up in the
    // default polygon again.
    modello->clone(this);
    // The default keeps the style only: no place, no outline, no holes.
    modello->eliminaFori();
    modello->setTransform(QTransform());
    modello->setScale(1);
    modello->setRotation(0);
    modello->setPolygon(QPolygonF());
    modello->selectionPolygon.clear();
    modello->mz.clear();
    modello->m_listCountour.clear();
    // With the outline and the contour list emptied, the flag goes back to simple to match them.
    modello->m_isSimple = true;
}

// Copies the style member by member instead of cloning. Elevation, slab thickness, slope, 3D type
// and part materials are not in the list, so the polygon keeps its own.
void CTipoSolSpezRec::incollaProprieta()
{
    MainWindow* win = myDocument();
    const CTipoSolSpezRec* modello = win ? win->defaultPolygon() : nullptr;
    if (!modello) {
        qCWarning(logElementi) << "CTipoSolSpezRec::incollaProprieta: no default polygon to take the style from";
        return;
    }
    // The style alone: the outline, its contours and its holes stay this polygon's own.
    setCodice(modello->codice());
    // Index and pen are taken as a matching pair from the default polygon, so no table lookup is
    // needed here.
    m_spessore = modello->m_spessore;
    setPen(modello->pen());
    setBrush(modello->brush());
    m_coloreArea = modello->m_coloreArea;
    m_fill = modello->m_fill;
    m_indexFill = modello->m_indexFill;
    setSfondoOpaco(modello->sfondoOpaco());
    bordiVisibili = modello->bordiVisibili;
    m_tipoLineaIndex = modello->m_tipoLineaIndex;
    setOpacity(modello->opacity());
    // After a paste the polygon cannot be dragged until the flag is set again.
    setFlag(ItemIsMovable, false);
    update();
}

// ---- elevations ------------------------------------------------------------------------------

qreal CTipoSolSpezRec::calcolaQuota()
{
    // A flat polygon has no elevation, even if m_quota holds a value.
    if (m_tipo3D == dueDim)
        return 0;
    QGraphicsItem* padre = parentItem();
    if (padre && padre->type() == tipoItem(TYPE_PIANI)) {
        // The floor's elevation is the base for the polygon's own: a floor at 300 and an m_quota
        // of 20 give 320. A parent that fails the cast counts as 0.
        auto* piano = dynamic_cast<CTipoLucRec*>(padre);
        return (piano ? piano->getQuotaLuc() : 0) + m_quota;
    }
    if (padre && padre->type() == tipoItem(TYPE_OGGETTI)) {
        auto* gruppo = dynamic_cast<CTipiElementi*>(padre);
        return (gruppo ? gruppo->calcolaQuota() : 0) + m_quota;
    }
    // Without a floor or group as direct parent there is no base to add.
    return m_quota;
}

// Elevation measured from the floor, so the floor's own height is left out where calcolaQuota adds
// it. A polygon whose parent is neither floor nor group gives 0 here, not m_quota.
qreal CTipoSolSpezRec::quotaRelativa()
{
    if (m_tipo3D == dueDim)
        return 0;
    QGraphicsItem* padre = parentItem();
    if (padre && padre->type() == tipoItem(TYPE_PIANI))
        return m_quota;
    if (padre && padre->type() == tipoItem(TYPE_OGGETTI))
        return CTipoObjRec::calcolaQuotaGruppo(padre) + m_quota;
    return 0;
}

// Lowest point of the underside: heights 0 and 50, an m_quota of 300 and a thickness of 30 give
// 270. A vertex without an entry in mz counts as height 0, and the parent's elevation is not
// included.
qreal CTipoSolSpezRec::minZ()
{
    if (m_tipo3D == dueDim)
        return 0;
    qreal minimo = kLontano;
    for (qsizetype i = 0; i < polygon().size(); ++i)
        minimo = std::min(minimo, mz.value(i) + m_quota - m_spessoreSolaio);
    return minimo;
}

// Highest point of the upper side, so the thickness does not enter: heights 0 and 50 with an
// m_quota of 300 give 350.
qreal CTipoSolSpezRec::maxZ()
{
    if (m_tipo3D == dueDim)
        return 0;
    qreal massimo = -kLontano;
    for (qsizetype i = 0; i < polygon().size(); ++i)
        massimo = std::max(massimo, mz.value(i) + m_quota);
    return massimo;
}

// Hands out references, so the visitor can rewrite each vertical measure in place, for instance to
// scale it. The 3D model is not touched here; misureVerticaliCambiate brings it up to date
// afterwards.
void CTipoSolSpezRec::perMisureVerticali(const std::function<void(qreal&)>& visita)
{
    if (m_tipo3D == dueDim)
        return;
    visita(m_spessoreSolaio);
    visita(m_quota);
    for (qreal& h : mz)
        visita(h);
}

// Rebuilds an existing 3D model and does not create one, so it costs nothing more for polygons
// without a model.
void CTipoSolSpezRec::misureVerticaliCambiate()
{
    if (m_tipo3D != dueDim && get3DOgreModel())
        update3D();
}

// Either way minZ and maxZ of a solid polygon move by dz. The first mode shifts the base
// elevation, for flat polygons too; the second leaves m_quota alone and raises each vertex height.
// Neither updates the 3D model.
void CTipoSolSpezRec::traslaZ(qreal dz, bool perVertice)
{
    if (!perVertice) {
        m_quota += dz;
        return;
    }
    if (m_tipo3D == dueDim)
        return;
    for (qreal& h : mz)
        h += dz;
}

// The base class has work to do here only for a solid that already has a 3D model.
void CTipoSolSpezRec::updatePositionChanged()
{
    if (get3DOgreModel() && m_tipo3D != dueDim)
        CTipiElementi::updatePositionChanged();
}
