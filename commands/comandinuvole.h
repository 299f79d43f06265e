// The undo entries of the cloud panel's reference height and rotation.
#ifndef COMANDINUVOLE_H
#define COMANDINUVOLE_H

#include <OgreVector.h>
#include <QList>
#include <QUndoCommand>

class CTipoCloudRec;
class MainWindow;

class QuotaCloudCommand : public QUndoCommand
{
public:
    QuotaCloudCommand(const QList<CTipoCloudRec*>& clouds, qreal quota, MainWindow* win,
                      QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void applica(const QList<qreal>& quote);

    QList<CTipoCloudRec*> listItems;
    qreal mquota;
    MainWindow* mwin;
    QList<qreal> moldquota;
};

class RuotaCloudCommand : public QUndoCommand
{
public:
    // `tipo`: 0 about X, 1 about Y, 2 about Z; `ang` the new absolute angle in degrees.
    RuotaCloudCommand(const Ogre::Vector3& centre, const QList<CTipoCloudRec*>& clouds, qreal ang, int tipo,
                      MainWindow* win, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    QList<CTipoCloudRec*> listItems;
    int tipo;
    qreal ang;
    Ogre::Vector3 rotationCenter;
    MainWindow* mwin;
    QList<qreal> oldAng;
};

#endif // COMANDINUVOLE_H
