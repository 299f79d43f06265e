// The stratigraphy editor: one build-up of the main window's list at a time, its layers
// in a table of layer rows whose order the row header's drag sets, a preview, a picker of
// layer-table entries; creates, rewrites and deletes build-ups and keeps the defaults file.
#ifndef DIALOGSTRATIGRAFIE_H
#define DIALOGSTRATIGRAFIE_H

#include <QDialog>
#include <QList>

class CTipoStratigrafia;
class CtipoStrato;
class MainWindow;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class WidgetStratigrafia;

class DialogStratigrafie : public QDialog
{
    Q_OBJECT

public:
    explicit DialogStratigrafie(MainWindow* parent);

    void initTable();
    void aggiungiRigaStrato(CtipoStrato* strato);
    // The walls and polygon solids of the scene that use `stratigrafia`; unless
    // `soloConta`, they are left without it.
    int elementiConStratigrafia(CTipoStratigrafia* stratigrafia, bool soloConta);
    const QList<CtipoStrato*>& stratiCorrenti() const { return m_stratiCorrenti; }
    QTableWidget* tabella() const { return tableWidgetStrati; }

private slots:
    void on_comboBoxStratigrafia_activated(int index);
    void on_pushButtonAggiungi_clicked();
    void on_pushButton_Cancella_clicked();
    void on_pushButton_Modifica_clicked();
    void on_pushButton_aggiorna_clicked();
    void on_pushButton_aggiungistrato_clicked();
    void on_pushButton_cancellastrati_clicked();
    void on_pushButton_zoompiu_clicked();
    void on_pushButton_zoommeno_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);
    void myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void myItemPressed(QTableWidgetItem* item);

private:
    void mostra(int indice);
    // The table's rows, in the order shown, written into stratiCorrenti position by position.
    void aggiorna();
    // Rewrites the current stratigraphy from the table; false when refused.
    bool riscrivi();
    bool nomeValido(const QString& nome, int indiceProprio);
    QList<CtipoStrato*> copie() const;

    MainWindow* win = nullptr;
    QList<CtipoStrato*> m_stratiCorrenti;
    bool minputOK = true;
    int merrorRow = -1;
    int merrorColumn = -1;
    QComboBox* comboBoxStratigrafia = nullptr;
    QLineEdit* lineEdit_nome = nullptr;
    QTableWidget* tableWidgetStrati = nullptr;
    QComboBox* comboBox_strati = nullptr;
    WidgetStratigrafia* widget_stratigrafia = nullptr;
};

#endif // DIALOGSTRATIGRAFIE_H
