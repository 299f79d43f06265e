// The options of a 3D model about to be imported: its unit, which of its axes is
// vertical, and how its meshes are merged and shaded. Every opening starts from
// metres, "Y", compact on and smooth edges off.
#ifndef DIALOGIMPORT3DMODEL_H
#define DIALOGIMPORT3DMODEL_H

#include <QDialog>

namespace Ui {
class DialogImport3DModel;
}

class DialogImport3DModel : public QDialog
{
    Q_OBJECT

public:
    // The model's vertical axis, in the order of the axis list.
    enum AsseVerticale { kAsseX = 0, kAsseY = 1, kAsseZ = 2 };

    explicit DialogImport3DModel(QWidget* parent = nullptr);
    ~DialogImport3DModel() override;

    // Centimetres per model unit. Fractional feet are a way of writing lengths, not a
    // unit of their own: they give 1, as centimetres do.
    double getFatConv() const;
    // The index of the vertical-axis list: an AsseVerticale.
    int getAsseVerticale() const;
    // Meshes of one material merged into one.
    bool getOttimizza() const;
    // Smooth shading for the meshes without textures.
    bool getSmussaBordi() const;

private:
    Ui::DialogImport3DModel* ui;
};

#endif // DIALOGIMPORT3DMODEL_H
