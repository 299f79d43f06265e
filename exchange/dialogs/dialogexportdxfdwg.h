// The choices of a drawing export before its file is named: file type, version (or
// the DWF flavour), and the image format of a 2D export or how a 3D model is written.
#ifndef DIALOGEXPORTDXFDWG_H
#define DIALOGEXPORTDXFDWG_H

#include <QDialog>

namespace Ui {
class DialogExportDxfDwg;
}

class DialogExportDxfDwg : public QDialog
{
    Q_OBJECT

public:
    DialogExportDxfDwg(QWidget* parent, bool modello3D);
    ~DialogExportDxfDwg() override;

    // The type entry: 0 Dwg, 1 Dxf, 2 Dxb, 3 Dwf.
    int getTipo() const;
    // The version entry, or the DWF flavour (0 "v6.0", 1 "Xps") while the type is Dwf.
    int getVersione() const;
    // "png" or "jpg": how the images of a 2D export are written beside the drawing.
    QString getTipoImg() const;
    // True when the 3D model is written as faces rather than 3D polygons.
    bool getSplitFace() const;

public Q_SLOTS:
    // The versions offered depend on the type; the list restarts at its first entry.
    void on_comboBox_Tipo_currentIndexChanged(int index);

private:
    Ui::DialogExportDxfDwg* ui;
};

#endif // DIALOGEXPORTDXFDWG_H
