// The mesh page of the properties panel, filled from the first selected mesh or, with
// none selected, from the default mesh that new meshes copy.
#include "elements/ctipomeshrec.h"

#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/indicistile.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/fillbutton.h"
#include "styles/texturebutton.h"

#include <QGraphicsItem>
#include <QLabel>
#include <QtMath>

#include <cmath>

namespace {

// A mesh is counted or measured by its surfaces: it has no length, perimeter, volume or
// content.
constexpr quint32 kVociComputazioneMesh = campiPannello::vociComputazioneFinoA(kSuperficieTotale)
                                          & ~((1u << kLunghezza) | (1u << kPerimetro));

} // namespace

// Gathers the page's values without touching any widget; fillUserFields writes them. The source is
// the selected mesh or, with none, the default mesh, which can be null. With two or more meshes
// the function returns before a source is set, and the caller takes that as the sign that there is
// no single mesh to show.
ValoriPaginaMesh CTipoMeshRec::valoriPagina(MainWindow* win)
{
    ValoriPaginaMesh v;
    v.tipoSelezione = kSelezioneDefault;
    if (!win)
        return v;
    CTipoMeshRec* prima = nullptr;
    if (Scene* scena = win->getScene()) {
        const auto selezionati = scena->selectedItems();
        // Only meshes are counted, so one mesh selected together with other elements is still
        // shown as a single one.
        for (QGraphicsItem* item : selezionati) {
            if (item->type() != tipoItem(TYPE_MESH))
                continue;
            ++v.meshSelezionate;
            if (!prima)
                prima = dynamic_cast<CTipoMeshRec*>(item);
        }
    }
    // Several meshes share no common values, so the angle shown is 0 and the dial takes its
    // position for a multiple selection.
    if (v.meshSelezionate >= 2) {
        v.tipoSelezione = win->stSelezione;
        v.angoloRotazione = win->FormatAngle().formatReal(0);
        v.dialRotazione = kDialMultiplo;
        return v;
    }
    if (prima)
        v.tipoSelezione = win->stSingolo;
    v.sorgente = prima ? prima : win->m_defaultMesh;
    const CTipoMeshRec* m = v.sorgente;
    if (!m)
        return v;
    v.quota = win->FormatLunghezza().formatReal(m->m_meshQuota);
    // pendenzaSol is in degrees whichever unit is shown; only the text changes. At 45 degrees the
    // tangent is 1, so the percentage field shows kPercento itself.
    v.pendenzaPercento = m->m_tipoPendenza == kPenPercent;
    if (v.pendenzaPercento)
        v.pendenza = win->FormatCoefficienti().formatReal(std::tan(qDegreesToRadians(m->pendenzaSol)) * kPercento);
    else
        v.pendenza = win->FormatAngle().formatReal(m->pendenzaSol);
    v.righe = win->FormatCoefficienti().formatInt(m->numPartiY);
    v.colonne = win->FormatCoefficienti().formatInt(m->numPartiX);
    v.materiale = indicistile::indiceMateriale(win, m->m_materiale);
    v.trasparenza = qRound(m->opacity() * kPercento);
    const qreal a = campiPannello::angoloTrasformazione(m->transform());
    // The text carries the opposite sign of the transform's angle, while the dial position is
    // worked out from the angle as it is.
    v.angoloRotazione = win->FormatAngle().formatReal(-a);
    v.dialRotazione = campiPannello::posizioneDial(a);
    return v;
}

// The fields written first are filled for any selection, the later ones need a source mesh.
// Passing the default mesh through the same path shows what a new mesh will start with.
void CTipoMeshRec::fillUserFields(MainWindow* win)
{
    if (!win)
        return;
    campiPannello::vociComputazione(win, kVociComputazioneMesh, tr("Contenuto"));
    const ValoriPaginaMesh v = valoriPagina(win);
    if (auto* etichetta = campiPannello::campo<QLabel>(win, "tiposelezionemesh"))
        etichetta->setText(v.tipoSelezione);
    const std::pair<const char*, QString> campi[] = {
        {"lineEdit_quotamesh", v.quota},
        {"lineEdit_meshpendenza", v.pendenza},
        {"lineEdit_numerorighemesh", v.righe},
        {"lineEdit_numerocolonnemesh", v.colonne},
    };
    for (const auto& [nome, valore] : campi)
        campiPannello::scrivi(win, nome, valore);
    campiPannello::indice(win, "comboBox_materialemesh", v.materiale);
    campiPannello::cursore(win, "horizontalSliderTrasparenza", v.trasparenza);
    campiPannello::scrivi(win, "lineEditAngoloRotazione", v.angoloRotazione);
    campiPannello::cursore(win, "dial_Rotazione", v.dialRotazione);
    CTipoMeshRec* m = v.sorgente;
    // No source means several meshes or no default mesh: the options, colours and coordinates of
    // the page are then left as they are.
    if (!m)
        return;
    if (v.meshSelezionate == 0) {
        // The inspector's material is the default mesh's.
        campiPannello::indice(win, "materiali", v.materiale);
        if (auto* anteprima = campiPannello::campo<TextureButton>(win, "mostraMateriale")) {
            // A mesh without a material clears the preview with a null texture.
            anteprima->setTexture(m->m_materiale ? m->m_materiale->textureDiffuse : nullptr);
            anteprima->update();
        }
    }
    // The slope's unit goes where the slope field reads it from.
    campiPannello::spunta(win, "radioButton_percentuale", v.pendenzaPercento);
    // Both buttons are set from the same flag, so exactly one of them is asked to be on.
    campiPannello::spunta(win, "radioButtongradi", !v.pendenzaPercento);
    campiPannello::spunta(win, "checkBox_meshsmussa", m->smussaSuperficie);
    campiPannello::spunta(win, "checkBox_meshbordivisibili", m->bordiVisibili());
    campiPannello::spunta(win, "checkBox_reticolovisibile", m->m_reticoloVisibile);
    campiPannello::indice(win, "comboBox_mappaturamesh", m->tipoMappatura);
    if (auto* linea = campiPannello::campo<ColorButton>(win, "sceltaColore"))
        linea->setColor(m->m_pen.color());
    if (auto* area = campiPannello::campo<ColorButton>(win, "sceltaColoreAree"))
        area->setColor(m->m_coloreArea);
    win->checkFavoriteColor(m->m_pen.color());
    win->checkFavoriteAreaColor(m->m_coloreArea);
    if (auto* riempimento = campiPannello::campo<FillButton>(win, "fillAree")) {
        riempimento->setFill(m->m_fill);
        riempimento->update();
    }
    // Coordinates are written only for one selected mesh, as the default mesh has no place in the
    // drawing to show. Qt's y grows downwards, so the sign is turned: a pos() with y = -120 is
    // shown as 120.
    if (v.meshSelezionate == 1) {
        campiPannello::scrivi(win, "xassolute", win->FormatCoordinate().formatReal(m->pos().x()));
        campiPannello::scrivi(win, "yassolute", win->FormatCoordinate().formatReal(-m->pos().y()));
        campiPannello::scrivi(win, "zassolute", win->FormatCoordinate().formatReal(m->m_meshQuota));
    }
    campiPannello::altriParametri(win, *m);
}
