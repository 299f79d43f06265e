// "Calcolo superficie": samples a cloud on a regular grid of its plan extent and makes
// a triangle mesh on the current floor, one vertex per grid node on the first point
// found near it, two triangles per cell whose corners all found one. Each press of the
// button makes a new mesh; Cancel takes back the last one. Nothing is recorded for undo.
#ifndef DIALOGSUPERFICIECLOUD_H
#define DIALOGSUPERFICIECLOUD_H

#include <QDialog>
#include <QList>
#include <QPolygonF>

class CTipoCloudRec;
class CTipoMeshRec;
class MainWindow;
namespace Ui {
class DialogSUperficieCloud;
}

class DialogSUperficieCloud : public QDialog
{
    Q_OBJECT

public:
    // The height of a node for which no point was found.
    static constexpr double kQuotaMancante = -99999;

    // One grid column: the plan points of its nodes in row order, a height each.
    struct Colonna {
        QPolygonF punti;
        QList<double> quote;
    };

    // `parent` is the main window.
    explicit DialogSUperficieCloud(QWidget* parent);
    ~DialogSUperficieCloud() override;

    // The cloud is the first element of the window's selection; the grid spans its
    // plan extent.
    void initDialog();
    // The nodes of every column, column by column.
    void campionaColonne();
    // The mesh of the sampled columns, made on the current floor.
    void creaSuperficie();
    CTipoMeshRec* ultimaSuperficie() const { return m_mesh; }
    const QList<Colonna>& colonne() const { return m_colonne; }
    // A remaining time as hours, minutes and seconds, "00:00:00"; a day or more shows
    // all its hours, a time below zero none.
    static QString testoTempo(qint64 millisecondi);

private Q_SLOTS:
    void on_lineEditDistanzaMinimaPunti_editingFinished();
    void on_spinBoxNumerRIghe_valueChanged(int valore);
    void on_spinBoxNumerocolonne_valueChanged(int valore);
    void on_pushButton_clicked();
    // OK closes and keeps every mesh made: it needs no slot of its own.
    void on_buttonBox_rejected();

private:
    CTipoMeshRec* m_mesh = nullptr;
    QList<Colonna> m_colonne;
    Ui::DialogSUperficieCloud* ui;
    MainWindow* m_win;
    double m_distanza = 20;
    int m_righe = 20;
    int m_colonneGriglia = 20;
    CTipoCloudRec* m_cloud = nullptr;
    bool m_valido = true;
    double m_minX = 0;
    double m_maxX = 0;
    double m_minZ = 0;
    double m_maxZ = 0;
};

#endif // DIALOGSUPERFICIECLOUD_H
