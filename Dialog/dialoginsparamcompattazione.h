// Asks the parameters of the segment compaction: how far apart two ends may be and how
// far from collinear two segments may be to be joined, and which segments may fuse.
#ifndef DIALOGINSPARAMCOMPATTAZIONE_H
#define DIALOGINSPARAMCOMPATTAZIONE_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogInsParamCompattazione;
}

class DialogInsParamCompattazione : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose formatters write and read the two values.
    explicit DialogInsParamCompattazione(QWidget* parent);
    ~DialogInsParamCompattazione() override;

    // Valid after acceptance: centimetres and degrees, never negative.
    qreal getMaxDistEstremi() const { return m_maxDistEstremi; }
    qreal angoloTolleranza() const { return m_angoloTolleranza; }
    bool eliminaPunti() const;
    bool eliminaPorzioniCoinc() const;
    bool soloOmogenei() const;
    bool soloStessoPiano() const;

private Q_SLOTS:
    void on_pushButton_clicked();

private:
    Ui::DialogInsParamCompattazione* ui;
    MainWindow* m_win;
    double m_maxDistEstremi = 1;
    double m_angoloTolleranza = 1;
};

#endif // DIALOGINSPARAMCOMPATTAZIONE_H
