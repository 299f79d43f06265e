// The options of a PDF page placed as a picture: page, resolution of the rendering,
// reference scale of the drawing on the page, and whether the white paper stays opaque.
#ifndef DIALOGIMPORTPDF_H
#define DIALOGIMPORTPDF_H

#include "platform/drawingdb/odtipiinteri.h"

#include <QDialog>

namespace Ui {
class DialogImportPdf;
}

class DialogImportPdf : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose coefficient formatter writes the two values.
    DialogImportPdf(QWidget* parent, double resolution, double scale, int page);
    ~DialogImportPdf() override;

    int getNumPag() const;
    // Dots per inch: the resolution's text cut to its integer part; 0 when it is not a
    // number or is negative, 65535 at most.
    OdUInt16 getRes() const;
    // The drawing on the page is at 1 to this; 0 when the text is not a number.
    double getScalaRef() const;
    // The page's white paper stays opaque.
    bool getBackground() const;

private:
    Ui::DialogImportPdf* ui;
};

#endif // DIALOGIMPORTPDF_H
