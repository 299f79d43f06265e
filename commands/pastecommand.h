// The undo entry of a paste: the pasted elements' own add entries, as its children, under
// the one text "Incolla". Undoing or redoing it shows or hides every pasted element at
// once, which changes the selection of each: the window's ordered selection list is set
// aside meanwhile, so that a large paste goes and comes back in linear time.
#ifndef PASTECOMMAND_H
#define PASTECOMMAND_H

#include <QPointer>
#include <QUndoCommand>

class MainWindow;

class PasteCommand : public QUndoCommand
{
public:
    explicit PasteCommand(MainWindow* win, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QPointer<MainWindow> m_win;
    // The push runs the first redo over elements that are there already: it changes
    // nothing in the index, which is then left as it is.
    bool m_incollato = false;
};

#endif // PASTECOMMAND_H
