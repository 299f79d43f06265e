// Edits the offsets the duplication and offset commands use: a translation in x, y and
// z with a rotation angle, the parallel offset, and the number of repetitions.
#ifndef DIALOGIMPOSTAZIONEOFFSET_H
#define DIALOGIMPOSTAZIONEOFFSET_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogImpostazioneOffset;
}

class DialogImpostazioneOffset : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose formatters write and read the fields; with
    // `elaboraParallelo` the parallel tab comes first.
    DialogImpostazioneOffset(QWidget* parent, short nRipetiOffset, qreal dupOffXCm, qreal dupOffYCm,
                             qreal dupOffZCm, qreal dupOffAng, qreal dupOffParalleloCm, bool elaboraParallelo);
    ~DialogImpostazioneOffset() override;

    // The fields, read again at each call (cm, degrees).
    qreal tras_x() const;
    qreal tras_y() const;
    qreal tras_z() const;
    qreal angle_rot() const;
    qreal getTras_parallela() const;
    unsigned short getN_rip() const;

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::DialogImpostazioneOffset* ui;
    MainWindow* m_win;
};

#endif // DIALOGIMPOSTAZIONEOFFSET_H
