// The program's one document window and the owner of all document state: the style
// tables, the building-data lists, the global parameter records and the flags that
// readers and writers consult.
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"

class CTipoMateriale;
class CtipoStrato;
class CTipoStratigrafia;
class CTipoFill;
class CTipoFillBitmap;
class CTipoFillImage;
class CTipoDiagonaleFill;
class CTipoTasselloFill;
class CTipoGradienteFill;
class CTipoHatchRecFill;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Series number of the document being read; element and record readers compare
    // their optional fields against it.
    int fileVersion() const { return m_serieDocumentoLetto; }
    void setFileVersion(int serie) { m_serieDocumentoLetto = serie; }

    // The fill of table `kind` (typefill 1..6) at `index`, or null when there is none.
    CTipoFill* fillDaTabella(int kind, int index) const;

    // Global operating parameters.
    tipoPOG gPOG;
    tipoPOF gPOF;
    tipoPOX gPOX;
    tipoPOE gPOE;
    tipoLuceAmbiente luceAmbiente;

    // Materials, layers and layer build-ups; entry 0 of the material table is the
    // base material.
    QVector<CTipoMateriale*> materiale;
    QVector<CtipoStrato*> strato;
    QVector<CTipoStratigrafia*> stratigrafia;
    int numMateriali = 0;

    // The fill tables, one per fill kind, in the order the table writers walk them.
    QVector<CTipoFillBitmap*> bitmapFill;
    QVector<CTipoFillImage*> bitmapImage;
    QVector<CTipoDiagonaleFill*> diagonaleFill;
    QVector<CTipoTasselloFill*> tasselloFill;
    QVector<CTipoGradienteFill*> gradienteFill;
    QVector<CTipoHatchRecFill*> hatchFill;

    // Quantity take-off categories and sets.
    QVector<QString> listaCategorie;
    QVector<QString> listaInsieme;

    // True only while the document is saved for the previous major version.
    bool salvaVersione25 = false;

    PreferencesOSPray m_ospPrefViewer;
    ImageOptionOSPray m_ospImageOpt;

private:
    int m_serieDocumentoLetto = 0;
};

#endif // MAINWINDOW_H
