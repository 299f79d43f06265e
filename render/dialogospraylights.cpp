/*
 * Keeps a list of renderer light records in step with the light elements of the plan.
 * sincronizzaLuci adds the missing records and riempiListaLuci shows them; they run in that order,
 * since the first empties the list that the second rebuilds. Each entry carries a pointer to its
 * record, through which a new name or kind goes straight into the viewer's data. The window frees
 * no record, so closing it loses no edit.
 */
#include "render/dialogospraylights.h"

#include "ui_dialogospraylights.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctipolucerec.h"
#include "render/osprayviewermain.h"
#include "scene/scene.h"

#include <QAction>
#include <QCloseEvent>
#include <QListWidgetItem>
#include <QSignalBlocker>
#include <QtDebug>

#include <algorithm>
#include <iterator>

namespace {

// The combo box's entries, by index, as renderer light kinds.
const char* const kTipiLuceOspray[] = {"ambient", "cylinder", "distant", "hdri", "sphere", "spot", "sunsky", "quad"};
// Follows the table's length, so both conversions stay within it when a kind is added; the table's
// order has to match the combo box.
constexpr int kNumeroTipiLuce = int(std::size(kTipiLuceOspray));

// A plan light's kind as a record: renderer kind and name pattern.
struct TipoRecordLuce {
    // Both members point at string literals, so a record can be returned by value and owns
    // nothing.
    const char* tipo;
    const char* nome;
};

TipoRecordLuce recordPerLuce(int tipoLuce)
{
    switch (tipoLuce) {
    case kDirectionLight:
        return {"distant", "Light_Directional_%1"};
    case kSpotLight:
        return {"spot", "Light_Spot_%1"};
    // Every other kind of plan light becomes a sphere.
    default:
        return {"sphere", "Light_Sphere_%1"};
    }
}

const QString kChiaveNomeLuce = QStringLiteral("name");

} // namespace

QString DialogOSPRayLights::tipoDaIndice(int index)
{
    // Index 4 gives sphere, while -1 (nothing chosen) and 8 are outside the table and give a null
    // string.
    return index >= 0 && index < kNumeroTipiLuce ? QString::fromLatin1(kTipiLuceOspray[index]) : QString();
}

int DialogOSPRayLights::indiceDaTipo(const QString& tipo)
{
    for (int i = 0; i < kNumeroTipiLuce; ++i) {
        if (tipo == QLatin1String(kTipiLuceOspray[i]))
            return i;
    }
    // 0 is also the place of ambient, so the result alone does not tell an unlisted kind from that
    // one.
    return 0;
}

DialogOSPRayLights::DialogOSPRayLights(QWidget* viewer)
    : QDialog(viewer)
    , ui(new Ui::DialogOSPRayLights)
    , m_viewer(qobject_cast<OSPRayViewerMain*>(viewer))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    sincronizzaLuci();
    riempiListaLuci();
}

DialogOSPRayLights::~DialogOSPRayLights()
{
    delete ui;
}

void DialogOSPRayLights::sincronizzaLuci()
{
    // The records stay: only the list's entries go, rebuilt by riempiListaLuci.
    {
        const QSignalBlocker blocco(ui->listWidget_lights);
        ui->listWidget_lights->clear();
    }
    if (!m_viewer)
        return;
    // The plan is reached through the viewer's parent. Without a main window there no record is
    // added, but those already made can still be listed.
    auto* win = qobject_cast<MainWindow*>(m_viewer->parentWidget());
    Scene* scena = win ? win->getScene() : nullptr;
    if (!scena)
        return;
    QList<ExtendedLight*>& records = m_viewer->m_renderLights;
    const QList<QGraphicsItem*> items = scena->items();
    for (QGraphicsItem* item : items) {
        if (item->type() != tipoItem(TYPE_LIGHT))
            continue;
        // A record of a freed light links to nothing, so a new light at its address is
        // never taken for it.
        const bool giaElencata = std::any_of(records.cbegin(), records.cend(),
                                             [item](const ExtendedLight* r) { return r->lightItem() == item; });
        if (giaElencata)
            continue;
        auto* luce = dynamic_cast<CTipoLuceRec*>(item);
        if (!luce)
            continue;
        const TipoRecordLuce tipo = recordPerLuce(luce->lightType());
        auto* record = new ExtendedLight(QString::fromLatin1(tipo.tipo));
        // The number is the count of records before this one, across all kinds: if the third light
        // is a spot, it is named Light_Spot_2.
        record->setLightProperty(kChiaveNomeLuce, QString::fromLatin1(tipo.nome).arg(records.size()));
        // This link is what the check above looks for; without it each refresh would add the same
        // light again.
        record->setLightItem(item);
        records.append(record);
    }
}

void DialogOSPRayLights::riempiListaLuci()
{
    if (!m_viewer)
        return;
    // Filling the list is no rename.
    const QSignalBlocker blocco(ui->listWidget_lights);
    ui->listWidget_lights->clear();
    for (ExtendedLight* record : std::as_const(m_viewer->m_renderLights)) {
        auto* voce = new QListWidgetItem(record->lightProperty(kChiaveNomeLuce).toString());
        // The entry only borrows the record, which has to stay alive for as long as the entry is
        // shown.
        voce->setData(Qt::UserRole, QVariant::fromValue(record));
        voce->setFlags(voce->flags() | Qt::ItemIsEditable);
        ui->listWidget_lights->addItem(voce);
    }
    ui->listWidget_lights->setCurrentRow(0);
}

void DialogOSPRayLights::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (!m_viewer)
        return;
    // Otherwise the viewer's action would stay checked after the window was closed with its own
    // button.
    if (auto* azione = m_viewer->findChild<QAction*>(QStringLiteral("actionLuci")))
        azione->setChecked(false);
}

void DialogOSPRayLights::on_pushButton_refresh_clicked()
{
    sincronizzaLuci();
    riempiListaLuci();
}

void DialogOSPRayLights::on_listWidget_lights_itemChanged(QListWidgetItem* item)
{
    if (auto* record = item ? item->data(Qt::UserRole).value<ExtendedLight*>() : nullptr)
        record->setLightProperty(kChiaveNomeLuce, item->text());
}

void DialogOSPRayLights::on_listWidget_lights_itemPressed(QListWidgetItem* item)
{
    auto* record = item ? item->data(Qt::UserRole).value<ExtendedLight*>() : nullptr;
    if (!record)
        return;
    qCDebug(logRender) << "tipo" << record->type();
    ui->comboBox_type->setCurrentIndex(indiceDaTipo(record->type()));
}

// The activated signal comes only from a choice by the user, so the setCurrentIndex in
// on_listWidget_lights_itemPressed writes nothing back. A kind the box does not list, shown as
// index 0, thus stays in the record until another is picked.
void DialogOSPRayLights::on_comboBox_type_activated(int index)
{
    QListWidgetItem* voce = ui->listWidget_lights->currentItem();
    if (auto* record = voce ? voce->data(Qt::UserRole).value<ExtendedLight*>() : nullptr)
        record->setType(tipoDaIndice(index));
}
