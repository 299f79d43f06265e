// The 2D-to-3D converter: the selected lines, curves and polygons become solid members
// whose section (rectangle or ellipse, base and height) comes from a table with one row
// per line thickness, read as a plan or as an elevation. The conversion records no undo
// step; it marks the document modified.
#ifndef DIALOGSUPER2DTO3D_H
#define DIALOGSUPER2DTO3D_H

#include "generators/tubaggio2d3d.h"
#include "generators/dialoggeneratore.h"

class QDataStream;
class QTableWidgetItem;
namespace Ui {
class DialogSuper2Dto3D;
}

class DialogSuper2Dto3D : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogSuper2Dto3D(QWidget* parent);
    ~DialogSuper2Dto3D() override;

    // Fills the section table (one row per line thickness, at most 20) and the switches;
    // the opener calls it before exec.
    void initTable();

    const Tubaggio2D3D& tubaggio() const { return m_tubaggio; }
    bool raggruppa() const { return m_raggruppa; }

private Q_SLOTS:
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tableWidget_itemPressed(QTableWidgetItem* item);
    void on_radioButton_orizzontale_clicked();
    void on_radioButton_verticale_clicked();
    void on_checkBox_raggruppa_clicked(bool checked);
    void on_buttonBox_accepted();

private:
    void leggiImpostazioni();
    // Into a staging copy: false, leaving the members alone, for a record cut short or
    // holding a section kind or size outside its field.
    bool leggiDati(QDataStream& in);
    void salvaImpostazioni() const;
    void tornaAllaCellaRifiutata(bool comeCorrente);

    Ui::DialogSuper2Dto3D* ui;
    Tubaggio2D3D m_tubaggio;
    bool m_raggruppa = true;
    int rigaErrata = -1;
    int colonnaErrata = -1;
};

#endif // DIALOGSUPER2DTO3D_H
