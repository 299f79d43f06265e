// The 3D object page of the properties panel, filled from the selected group: its sizes,
// elevation, turn and switches, and the list of the materials used inside it.
#include "elements/ctipoobjrec.h"

#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "scene/scene.h"

#include <QLabel>
#include <QLineF>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPolygonF>
#include <QtMath>

namespace {

// A group is measured every way but by number, by its sides or by its content.
constexpr quint32 kVociComputazioneOggetto =
    campiPannello::kTutteLeVociComputazione
    & ~((1u << kNumero) | (1u << kSuperficiFianchi) | (1u << kContenuto));

} // namespace

// Works from the scene's selection, not from the group it is called on, with three outcomes: no
// group, several, or one. `gruppo` is set only in the last case, and fillUserFields relies on that
// to tell one group from several.
ValoriPaginaOggetto CTipoObjRec::valoriPagina(MainWindow* win)
{
    ValoriPaginaOggetto v;
    v.tipoSelezione = kSelezioneDefault;
    if (!win || !win->getScene())
        return v;
    CTipoObjRec* q = nullptr;
    const auto selezionati = win->getScene()->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (item->type() != tipoItem(TYPE_OGGETTI))
            continue;
        ++v.gruppiSelezionati;
        // With several groups this keeps the last one met, but it is read only when the count is
        // one.
        q = dynamic_cast<CTipoObjRec*>(item);
    }
    if (v.gruppiSelezionati == 0 || !q)
        return v;
    if (v.gruppiSelezionati > 1) {
        v.tipoSelezione = win->stSelezione;
        // Several groups share no single value, so the switches, slider and dial get fixed
        // settings and the sizes stay empty.
        v.visibile3D = false;
        v.collegati = false;
        v.trasparenza = kPercento;
        v.angoloRotazione = win->FormatAngle().formatInt(0);
        v.dialRotazione = kDialMultiplo;
        return v;
    }
    v.tipoSelezione = win->stSingola;
    const qreal a = campiPannello::angoloTrasformazione(q->transform());
    // The corners run from top left to top right to bottom right, so the first two sides are width
    // and length. Mapped to the scene, they include the group's scale.
    const QPolygonF p = q->mapToScene(q->m_boundingRect);
    const MyFormatter& lunghezze = win->FormatLunghezza();
    // The `rotazione` field never shows a negative angle: -30 becomes kGiro - 30. The
    // `angoloRotazione` field below shows the same turn with its sign reversed, here 30.
    v.rotazione = win->FormatAngle().formatReal(a < 0 ? a + kGiro : a);
    v.base = lunghezze.formatReal(QLineF(p[0], p[1]).length());
    v.lunghezza = lunghezze.formatReal(QLineF(p[1], p[2]).length());
    v.altezza = lunghezze.formatReal(q->m_altezza);
    v.quota = lunghezze.formatReal(q->m_quota);
    v.visibile3D = q->m_visible3D;
    v.trasparenza = qRound(q->opacity() * kPercento);
    v.dialRotazione = campiPannello::posizioneDial(a);
    v.angoloRotazione = win->FormatAngle().formatReal(-a);
    v.collegati = q->m_collegati;
    v.xAssoluta = win->FormatCoordinate().formatReal(q->pos().x());
    // Scene y grows downwards, while the panel shows it growing upwards: a position of -120 reads
    // 120.
    v.yAssoluta = win->FormatCoordinate().formatReal(-q->pos().y());
    v.zAssoluta = win->FormatCoordinate().formatReal(q->m_quota);
    // Emptying comes first because creaListaMateriali only appends; without it, materials of an
    // earlier selection or already replaced would remain. Passing the group itself makes the visit
    // descend into all its nested groups.
    q->m_listaMateriali.clear();
    q->creaListaMateriali(q);
    for (CTipoMateriale* m : std::as_const(q->m_listaMateriali)) {
        // Null entries stand for empty slots and are dropped here, because fillUserFields reads
        // the name of each material without checking it.
        if (m)
            v.materiali.append(m);
    }
    v.gruppo = q;
    return v;
}

// The measuring choices, the selection label, the 3D switch and the cleared list are brought up to
// date even with no group selected; the other fields then keep what they showed.
void CTipoObjRec::fillUserFields(MainWindow* win)
{
    if (!win)
        return;
    campiPannello::vociComputazione(win, kVociComputazioneOggetto, QObject::tr("Contenuto"));
    const ValoriPaginaOggetto v = valoriPagina(win);
    if (auto* etichetta = campiPannello::campo<QLabel>(win, "tiposelezione_oggetto"))
        etichetta->setText(v.tipoSelezione);
    campiPannello::spunta(win, "checkBox_visible_3D", v.visibile3D);
    // The list names the materials of one object; for none or several it holds nothing
    // a swap could act on.
    auto* lista = campiPannello::campo<QListWidget>(win, "listWidget_materialioggetto");
    if (lista)
        lista->clear();
    if (v.gruppiSelezionati == 0)
        return;
    campiPannello::spunta(win, "CheckBoxCollegatiOggetto", v.collegati);
    campiPannello::cursore(win, "horizontalSliderTrasparenza", v.trasparenza);
    campiPannello::scrivi(win, "lineEditAngoloRotazione", v.angoloRotazione);
    campiPannello::cursore(win, "dial_Rotazione", v.dialRotazione);
    // Several groups are selected: sizes and elevations are blanked, so that values left from one
    // group are not taken for all of them.
    if (!v.gruppo) {
        for (const char* nome :
             {"lineEditbase", "lineEditalunghezza", "lineEditaltezza", "lineEditquota", "lineEditQuotaR", "lineEditAltezzaR"})
            campiPannello::scrivi(win, nome, QString());
        return;
    }
    CTipoObjRec* q = v.gruppo;
    const std::pair<const char*, QString> campi[] = {
        {"lineEdit_rotazione", v.rotazione}, {"lineEditbase", v.base},   {"lineEditalunghezza", v.lunghezza},
        {"lineEditaltezza", v.altezza},      {"lineEditquota", v.quota}, {"xassolute", v.xAssoluta},
        {"yassolute", v.yAssoluta},          {"zassolute", v.zAssoluta},
    };
    for (const auto& [nome, valore] : campi)
        campiPannello::scrivi(win, nome, valore);
    campiPannello::altriParametri(win, *q);
    // The list is checked only here, so a page without it still gets its other fields.
    if (!lista)
        return;
    for (CTipoMateriale* m : v.materiali) {
        // Built with the list as parent, the row adds itself to it and is owned by it, so clear()
        // above deletes it.
        auto* riga = new QListWidgetItem(m->nomeMateriale, lista);
        // The row carries the material's pointer, which tells apart two materials with the same
        // name. It does not own the material, so it is good only while that material exists.
        riga->setData(Qt::UserRole, QVariant::fromValue(m));
    }
}
