// The choices of a drawing import, asked after the file is read and before anything is
// converted: the layout, the unit the drawing is measured in, fills, images and whether
// the drawing is brought inside the sheet. It also shows what was read.
#ifndef DIALOGDXFDWGOPTIONS_H
#define DIALOGDXFDWGOPTIONS_H

#include <QDialog>
#include <QVector>

#include "platform/drawingdb/odsmartptr.h"

class OdDbLayout;
class QListView;

namespace Ui {
class DialogDxfDwgOptions;
}

class DialogDxfDwgOptions : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window: the initial unit follows its length formatter.
    explicit DialogDxfDwgOptions(QWidget* parent);
    // Releases the layouts still held: the dialog goes before the database they are in.
    ~DialogDxfDwgOptions() override;

    void setPath(const QString& path);
    void setType(const QString& type);
    void setVersion(const QString& version);
    void setLibraryInfo(const QString& info);
    // The unit the file says it is measured in (its $INSUNITS code), shown beside the
    // unit chosen so that a user sees a difference before accepting; no unit, or one
    // unknown here, shows nothing.
    void setUnitaFile(int codice);
    QListView* listLayer() const;
    void setTotLayer(int count);

    // The layout list holds `count` entries; entries added are empty.
    void allocateListLayout(int count);
    // The layout `layout` named `name` at position `index` (its tab order) of both the
    // combo and the list, so entry i always names list entry i. An index outside the
    // list changes nothing.
    void insertPaperSpace(int index, const QString& name, const OdSmartPtr<OdDbLayout>& layout);
    // Selects combo entry `index`; -1 the last one.
    void setPaperSpaceIndex(int index);
    // The layout of the current combo entry; null without one or for an entry never filled.
    OdSmartPtr<OdDbLayout> getCurrentLayout() const;

    int getIndexUM() const;
    bool getDentroFoglio() const;
    bool getImmagini() const;
    bool getRiempimenti() const;

private:
    Ui::DialogDxfDwgOptions* ui;
    QVector<OdSmartPtr<OdDbLayout>> m_layouts;
};

#endif // DIALOGDXFDWGOPTIONS_H
