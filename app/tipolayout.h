// The print-layout records: a sheet of paper and the floors placed on it. Documents
// store them; the print-layout window edits them. Both are plain records owned by the
// main window (their QObject parent), which keeps the sheets in layoutList.
#ifndef TIPOLAYOUT_H
#define TIPOLAYOUT_H

#include <QObject>
#include <QPicture>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

class CTipoLucRec;
class PictureGraphicsItem;
class TipoLayoutPiano;

// One sheet. A deleted sheet stays in the list so that sheet positions stay valid.
class TipoLayout : public QObject
{
    Q_OBJECT

public:
    explicit TipoLayout(QObject* parent = nullptr);

    QRectF foglio;                          // paper rectangle, cm
    QVector<TipoLayoutPiano*> layoutPiano;  // floors placed on the sheet, in placing order
    QString nome;
    bool deleted = false;
};

// One floor placed on a sheet.
class TipoLayoutPiano : public QObject
{
    Q_OBJECT

public:
    explicit TipoLayoutPiano(QObject* parent = nullptr);

    CTipoLucRec* piano = nullptr;
    PictureGraphicsItem* mypicture = nullptr;  // its picture in the print-layout window
    QPicture myOldPic;                         // the recording raster printing puts back (null: none)
    QPointF offset;                            // position on the sheet
    qreal scala = 0;                           // scale denominator
    QString path;                              // empty: a floor of this document
    bool pathrelativo = true;
    int indexPiano = 0;                        // the floor's position in mainHdl
};

#endif // TIPOLAYOUT_H
