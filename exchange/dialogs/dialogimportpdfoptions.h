// The options of "Converti PDF ...": the page, a scale, a rotation and the switches of
// the PDF import. The dialog only returns what its widgets hold; the command converts.
#ifndef DIALOGIMPORTPDFOPTIONS_H
#define DIALOGIMPORTPDFOPTIONS_H

#include <QDialog>

namespace Ui {
class DialogImportPdfOptions;
}

class DialogImportPdfOptions : public QDialog
{
    Q_OBJECT

public:
    explicit DialogImportPdfOptions(QWidget* parent = nullptr);
    ~DialogImportPdfOptions() override;

    int numeroPagina() const;
    // The scale's text as a number; 0 when it is not a finite one (a decimal comma included).
    double scala() const;
    // Degrees, from the chosen entry.
    double rotazione() const;

    bool vectorGeom() const;
    bool solidFill() const;
    bool trueTypeText() const;
    bool rasterImage() const;
    bool shadingObject() const;
    bool widgets() const;
    bool joinSegArc() const;
    bool convertSolidFillHatches() const;
    bool lineWeight() const;
    bool ottimizzazione2D() const;
    bool useRgbColor() const;
    bool clipping() const;
    bool clipPageBorder() const;
    bool clipImage() const;

public Q_SLOTS:
    void accept() override;

private:
    Ui::DialogImportPdfOptions* ui;
};

#endif // DIALOGIMPORTPDFOPTIONS_H
