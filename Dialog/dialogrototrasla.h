// Asks a rotate-translate-scale: the centre of rotation and the shift (scene
// coordinates), the angle, the scale (1 unless scaling is ticked) or the four-click mode.
// A scale of 0 could not be undone: refused.
#ifndef DIALOGROTOTRASLA_H
#define DIALOGROTOTRASLA_H

#include <QDialog>
#include <QPointF>

class MainWindow;
namespace Ui {
class DialogRototrasla;
}

class DialogRototrasla : public QDialog
{
    Q_OBJECT

public:
    explicit DialogRototrasla(QWidget* parent);
    ~DialogRototrasla() override;

    QPointF centerRot() const { return m_centro; }
    QPointF traslation() const { return m_traslazione; }
    qreal angle() const { return m_angolo; }
    qreal scale() const { return m_scala; }
    bool is4click() const;
    bool scaled() const;

private Q_SLOTS:
    void on_pushButton_clicked();
    void on_checkBox_4_click_clicked(bool checked);
    void on_checkBox_scalatura_clicked(bool checked);

private:
    void aggiornaAbilitazioni();

    Ui::DialogRototrasla* ui;
    MainWindow* m_win;
    QPointF m_centro;
    QPointF m_traslazione;
    qreal m_angolo = 0;
    qreal m_scala = 1;
};

#endif // DIALOGROTOTRASLA_H
