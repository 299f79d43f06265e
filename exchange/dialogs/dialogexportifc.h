// The schema of an IFC file about to be written: four choices, "Ifc4" at first.
#ifndef DIALOGEXPORTIFC_H
#define DIALOGEXPORTIFC_H

#include <QDialog>

namespace Ui {
class DialogExportIFC;
}

class DialogExportIFC : public QDialog
{
    Q_OBJECT

public:
    explicit DialogExportIFC(QWidget* parent = nullptr);
    ~DialogExportIFC() override;

    // 0 "Ifc2x3 ", 1 "Ifc4", 2 "Ifc4x3", 3 "Ifc4x4"; 0 as well when nothing is checked.
    int versione() const;

private:
    Ui::DialogExportIFC* ui;
};

#endif // DIALOGEXPORTIFC_H
