// The render viewer's lights tool window: one record per light element of the plan,
// renamed in the list and given a renderer light kind with the combo box. The records
// are the viewer's (`m_renderLights`); the window only edits and extends them.
#ifndef DIALOGOSPRAYLIGHTS_H
#define DIALOGOSPRAYLIGHTS_H

#include <QDialog>

#include "render/extendedlight.h"

class OSPRayViewerMain;
class QCloseEvent;
class QListWidgetItem;
namespace Ui {
class DialogOSPRayLights;
}

class DialogOSPRayLights : public QDialog
{
    Q_OBJECT

public:
    // `viewer` is the render viewer, whose record list the window edits.
    explicit DialogOSPRayLights(QWidget* viewer);
    ~DialogOSPRayLights() override;

    // Adds a record for every light element of the plan that has none yet.
    void sincronizzaLuci();
    // Rebuilds the list from the viewer's records.
    void riempiListaLuci();

    // The renderer's light kind shown at `index` of the combo box, and back; a kind the
    // box does not list gives index 0.
    static QString tipoDaIndice(int index);
    static int indiceDaTipo(const QString& tipo);

protected:
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void on_pushButton_refresh_clicked();
    void on_listWidget_lights_itemChanged(QListWidgetItem* item);
    void on_listWidget_lights_itemPressed(QListWidgetItem* item);
    void on_comboBox_type_activated(int index);

private:
    Ui::DialogOSPRayLights* ui;
    OSPRayViewerMain* m_viewer;
};

#endif // DIALOGOSPRAYLIGHTS_H
