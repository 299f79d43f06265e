// The editor of one of the two code lists that classify elements (categories or sets):
// entries are added, renamed and removed in the combo box, the working copy; OK writes the
// list back, renumbers the codes of every element and layer after removals, and gives the
// selected elements the entry current at OK. Cancel changes nothing.
#ifndef DIALOGLISTACODICI_H
#define DIALOGLISTACODICI_H

#include <QDialog>
#include <QVector>

class MainWindow;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;

class DialogListaCodici : public QDialog
{
    Q_OBJECT

public:
    // Which code of an element the list gives (CTipiElementi::getCatIns).
    enum Lista { kCategorie = 0, kInsiemi = 1 };

    DialogListaCodici(MainWindow* parent, Lista lista);

    // The codes of every element of every floor (nested ones included) and of every
    // layer, old code i becoming mappa[i]; a code outside the map stays.
    static void rinumera(MainWindow* win, Lista lista, const QVector<int>& mappa);

protected slots:
    void on_pushButton_piu_clicked();
    void on_pushButton_meno_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void on_buttonBox_accepted();

protected:
    // Rename the current entry.
    void rinomina();
    // The form; the rename button's object name differs between the two editors.
    void costruisci(const QString& titolo, const char* nomeModifica);
    bool nomeValido(const QString& nome);

    MainWindow* mainWin = nullptr;
    Lista m_lista;
    QComboBox* comboBox = nullptr;
    QLineEdit* lineEdit_nome = nullptr;
    QPushButton* pushButton_piu = nullptr;
    QPushButton* pushButton_meno = nullptr;
    QPushButton* pulsanteModifica = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

class DialogCategorie : public DialogListaCodici
{
    Q_OBJECT

public:
    explicit DialogCategorie(MainWindow* parent);

private slots:
    void on_pushButton_clicked() { rinomina(); }
};

class DialogInsieme : public DialogListaCodici
{
    Q_OBJECT

public:
    explicit DialogInsieme(MainWindow* parent);

private slots:
    void on_pushButton_modifica_clicked() { rinomina(); }
};

#endif // DIALOGLISTACODICI_H
