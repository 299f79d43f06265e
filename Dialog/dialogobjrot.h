// Turns one object made of flat surfaces and meshes about an axis parallel to X, Y or Z
// through the origin in use, in three dimensions. OK closes the dialog and then replaces
// the object by a new one of rotated copies, as one undo entry; anything else in the
// object (texts, walls, thick slabs, nested objects, ...) refuses the whole rotation.
#ifndef DIALOGOBJROT_H
#define DIALOGOBJROT_H

#include <QDialog>
#include <QList>
#include <QPointF>

class CTipoMeshRec;
class CTipoObjRec;
class CTipoSolSpezRec;
class MainWindow;
class QGraphicsItem;
namespace Ui {
class DialogObjRot;
}

class DialogObjRot : public QDialog
{
    Q_OBJECT

public:
    enum Asse { kAsseX = 0, kAsseY = 1, kAsseZ = 2 };

    explicit DialogObjRot(QWidget* parent);
    ~DialogObjRot() override;

    // The new position (scene) and absolute height of the point `p` at height `z` after
    // the turn by `angolo` degrees (counter-clockwise on screen seen along the axis)
    // about `asse` through `centro` at height 0.
    static QPointF ruotaPunto(int asse, QPointF centro, qreal angolo, QPointF p, qreal z, qreal& zRuotata);

private Q_SLOTS:
    void on_lineEdit_angolo_editingFinished();
    void on_buttonBox_accepted();

private:
    bool leggiAngolo();
    bool eseguiRotazione();
    bool ruotaAsseX(QPointF centro);
    bool ruotaAsseY(QPointF centro);
    bool ruotaAsseZ(QPointF centro);
    // Every copy turned about `asse`: surfaces first, then meshes.
    void ruotaCopie(int asse, QPointF centro);
    void scartaCopie();

    Ui::DialogObjRot* ui;
    MainWindow* m_win;
    qreal m_angolo = 0;
    int m_asse = kAsseX;
    qreal m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    QGraphicsItem* m_oggettoVecchio = nullptr;
    CTipoObjRec* m_oggettoNuovo = nullptr;
    bool m_inputValido = true;
    QList<CTipoSolSpezRec*> m_superfici;
    QList<CTipoMeshRec*> m_mesh;
};

#endif // DIALOGOBJROT_H
