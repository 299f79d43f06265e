// The renderer preferences: renderer, image size, frame count, denoising, sampling and
// path limits, the SciVis options. Edits the viewer's settings record in place; Save
// also keeps them in the user's custom render file.
#ifndef DIALOGPREFOSPRAY_H
#define DIALOGPREFOSPRAY_H

#include <QDialog>

class OSPRayViewerMain;
class QAbstractButton;
struct PreferencesOSPray;
namespace Ui {
class DialogPrefOspray;
}

class DialogPrefOspray : public QDialog
{
    Q_OBJECT

public:
    // `viewer` must be the render viewer: its records are the ones edited.
    explicit DialogPrefOspray(QWidget* viewer);
    ~DialogPrefOspray() override;

    // Fills the controls from the viewer's settings.
    void aggiornaDialogo();
    // Takes the controls over into the viewer's settings. False, with a message and the
    // settings untouched, when a field does not hold a number.
    bool accetta();

private Q_SLOTS:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_comboBox_render_activated(int index);
    void on_pushButton_image_option_clicked();

private:
    // The controls read into `prefs`; false at the first field that is not a number.
    bool leggiControlli(PreferencesOSPray& prefs);
    void salvaRenderPersonalizzato();

    Ui::DialogPrefOspray* ui;
    OSPRayViewerMain* m_viewer;
};

#endif // DIALOGPREFOSPRAY_H
