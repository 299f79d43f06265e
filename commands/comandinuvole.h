// The undo entries of the cloud panel: reference height, rotation, the section's height
// and thickness (its colours: comandicoloresezione.h). Each marks the document modified.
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

// The section height. Made before a slider drag starts, so it records the height from
// before the edit; `setQuota` (absolute: floor level + height above it) before the push.
class ChangeQuotaSezioneCloud : public QUndoCommand
{
public:
    explicit ChangeQuotaSezioneCloud(MainWindow* win);
    void setQuota(qreal quota) { m_quota = quota; }
    void undo() override;
    void redo() override;

private:
    void applica(qreal quota);

    int m_pianoAttuale;
    qreal m_quota;
    qreal m_oldQuota;
    MainWindow* mwin;
};

// The section thickness; `setSpessore` before the push.
class ChangeSpessoreSezioneCloud : public QUndoCommand
{
public:
    explicit ChangeSpessoreSezioneCloud(MainWindow* win);
    void setSpessore(qreal spessore) { m_spessore = spessore; }
    void undo() override;
    void redo() override;

private:
    void applica(qreal spessore);

    qreal m_spessore;
    qreal m_oldSpessore;
    MainWindow* mwin;
};

#endif // COMANDINUVOLE_H
