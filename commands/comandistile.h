// The style commands of the selection: pen colour, line type, pen thickness, area
// colour, fill and opacity. Unlike the property-change commands they apply to many
// element kinds at once, each kind read and written through its own getter and setter,
// and they have no default element (with nothing selected the main window changes its
// defaults without a command). Redo goes through the main window's per-item style
// operations, undo calls the elements' setters with what was recorded. A library object
// is never recorded itself: its children are, at any depth, by the same rules.
#ifndef COMANDISTILE_H
#define COMANDISTILE_H

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QUndoCommand>

#include <functional>

#include "core/globaliunit.h"

class ElaboratedItems;
class MainWindow;
class QGraphicsItem;
class QGraphicsScene;

// What the style commands share: the records and the window of the list's first item.
class ComandoStile : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ComandoStile)

public:
    ~ComandoStile() override;
    ComandoStile(const ComandoStile&) = delete;
    ComandoStile& operator=(const ComandoStile&) = delete;

    const QList<ElaboratedItems*>& records() const { return changedList; }

protected:
    ComandoStile(const QList<QGraphicsItem*>& list, QUndoCommand* parent);

    // Fills a record of `item` and returns true for the kinds the command changes;
    // false passes the item over.
    using Registra = std::function<bool(QGraphicsItem*, ElaboratedItems&)>;
    // Records every item of `list` that `registra` accepts; groups are opened and their
    // children recorded in their place, at any depth.
    void addRecords(const QList<QGraphicsItem*>& list, const Registra& registra);
    // The live item of a record, null once freed.
    static QGraphicsItem* itemDi(const ElaboratedItems* record);
    // Marks the document modified and fills the properties panel again.
    void segnaModificato();
    void ridisegna();

    QList<ElaboratedItems*> changedList;
    MainWindow* win = nullptr;
    QGraphicsScene* myGraphicsScene = nullptr;

};

class ChangeColorCommand : public ComandoStile
{
    Q_DECLARE_TR_FUNCTIONS(ChangeColorCommand)

public:
    ChangeColorCommand(QList<QGraphicsItem*> list, QColor color, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void addElements(const QList<QGraphicsItem*>& list);
    QColor m_color;
};

class ChangeStyleCommand : public ComandoStile
{
    Q_DECLARE_TR_FUNCTIONS(ChangeStyleCommand)

public:
    ChangeStyleCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    int indice() const { return styleIndex; }

private:
    void addElements(const QList<QGraphicsItem*>& list);
    int styleIndex = 1;
};

class ChangeWidthCommand : public ComandoStile
{
    Q_DECLARE_TR_FUNCTIONS(ChangeWidthCommand)

public:
    ChangeWidthCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    int indice() const { return widthIndex; }

private:
    void addElements(const QList<QGraphicsItem*>& list);
    int widthIndex = 1;
};

class ChangeColorAreaCommand : public ComandoStile
{
    Q_DECLARE_TR_FUNCTIONS(ChangeColorAreaCommand)

public:
    ChangeColorAreaCommand(QList<QGraphicsItem*> list, QColor color, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void addItems(const QList<QGraphicsItem*>& list);
    QColor m_color;
};

class ChangeFillAreaCommand : public ComandoStile
{
    Q_DECLARE_TR_FUNCTIONS(ChangeFillAreaCommand)

public:
    ChangeFillAreaCommand(QList<QGraphicsItem*> list, int index, typefill t, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void addItems(const QList<QGraphicsItem*>& list);
    int indexFill = 0;
    typefill tipo = undefined;
};

// Created when the opacity slider is pressed (the slider then changes the items itself
// while it moves) and pushed at the release with the slider's value.
class ChangeOpacityCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ChangeOpacityCommand)

public:
    ChangeOpacityCommand(QList<QGraphicsItem*> list, MainWindow* mwin, QUndoCommand* parent = nullptr);
    ~ChangeOpacityCommand() override;
    ChangeOpacityCommand(const ChangeOpacityCommand&) = delete;
    ChangeOpacityCommand& operator=(const ChangeOpacityCommand&) = delete;

    void undo() override;
    void redo() override;
    void setOpacity(qreal value) { myValue = value; }
    const QList<ElaboratedItems*>& records() const { return changedList; }

private:
    void chiudi();

    QList<ElaboratedItems*> changedList;
    qreal myValue = 1;
    MainWindow* win = nullptr;
};

#endif // COMANDISTILE_H
