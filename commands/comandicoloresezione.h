// The two section colours of the document's settings: the colour that fills what the
// plan section cuts, and the colour of the section plane in the 3D view. Both mark the
// document modified.
#ifndef COMANDICOLORESEZIONE_H
#define COMANDICOLORESEZIONE_H

#include <QColor>
#include <QCoreApplication>
#include <QUndoCommand>

class MainWindow;

class ChangeColorePianta : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ChangeColorePianta)

public:
    ChangeColorePianta(QColor color, MainWindow* win);
    void undo() override;
    void redo() override;

private:
    void applica(const QColor& colore);

    QColor m_colore;
    QColor m_oldColore;
    MainWindow* mwin = nullptr;
};

class ChangeColoreSezioneCloud : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ChangeColoreSezioneCloud)

public:
    ChangeColoreSezioneCloud(QColor color, MainWindow* win);
    void undo() override;
    void redo() override;

private:
    void applica(const QColor& colore);

    QColor m_colore;
    QColor m_oldColore;
    MainWindow* mwin = nullptr;
};

#endif // COMANDICOLORESEZIONE_H
