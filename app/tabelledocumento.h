// What a document holds besides its elements: the floors and the undo stack, the
// favourite colours and angles, the material, layer, line and fill tables, the saved
// views, the print sheets, the take-off lists and the index tables that remap the style
// tables while floors and library objects are read or written. The window inherits it;
// every subsystem reads it through the window.
#ifndef TABELLEDOCUMENTO_H
#define TABELLEDOCUMENTO_H

#include <QColor>
#include <QList>
#include <QString>
#include <QVector>

class CSpessoreLinee;
class CTipoDiagonaleFill;
class CTipoFillBitmap;
class CTipoFillImage;
class CTipoGradienteFill;
class CTipoHatchRecFill;
class CTipoLinea;
class CTipoLucRec;
class CTipoMateriale;
class CTipoStratigrafia;
class CTipoTasselloFill;
class CtipoStrato;
class QPageSetupDialog;
class QPrinter;
class QUndoStack;
class TipoLayout;
class TipooLocalita;
class cameraItem;

struct TabelleDocumento
{
    // Document content. A deleted floor stays in mainHdl with its deleted flag set.
    QList<CTipoLucRec*> mainHdl;
    CTipoLucRec* overlayLayer = nullptr;
    int pnAtt = 0;
    QVector<QColor> coloriPreferiti;
    QVector<QString> nomiColoriPreferiti;
    QVector<qreal> angoliPreferiti;
    int angoloAttuale = 0;             // index in angoliPreferiti; 0 is a free angle
    QUndoStack* undoStack = nullptr;
    QPrinter* printer = nullptr;
    QPageSetupDialog* printSetup = nullptr;
    // Materials, layers and layer build-ups; entry 0 of the material table is the
    // base material.
    QVector<CTipoMateriale*> materiale;
    QVector<CtipoStrato*> strato;
    QVector<CTipoStratigrafia*> stratigrafia;
    int numMateriali = 0;
    // Line thicknesses (entries may be null) and line types.
    QVector<CSpessoreLinee*> m_listSpessorePenne;
    QVector<CTipoLinea*> m_listTipoLinea;
    QVector<cameraItem*> savedView;
    // The fill tables, one per fill kind, in the order the table writers walk them,
    // and the current index in each.
    QVector<CTipoFillBitmap*> bitmapFill;
    QVector<CTipoFillImage*> bitmapImage;
    QVector<CTipoDiagonaleFill*> diagonaleFill;
    QVector<CTipoTasselloFill*> tasselloFill;
    QVector<CTipoGradienteFill*> gradienteFill;
    QVector<CTipoHatchRecFill*> hatchFill;
    int bitmapfillCorrente = 0;
    int bitImageCorrente = 0;
    int digonaleFillCorrente = 0;
    int tasselloFillCorrente = 0;
    int gradienteFillCorrente = 0;
    int hatchFillCorrente = 0;
    QVector<TipooLocalita*> localitaLatitudine;
    // Quantity take-off categories and sets.
    QVector<QString> listaCategorie;
    QVector<QString> listaInsieme;
    // Index remapping tables used while floors and library objects are read or written.
    QVector<int> indiceMateriali;
    QVector<int> indiceTipiLinea;
    QVector<int> indiceSpessori;
    QVector<int> indiceStrati;
    QVector<int> riempimentiBitMap;
    QVector<int> riempimentiImage;
    QVector<int> riempimentiDiagonale;
    QVector<int> riempimentiTassello;
    QVector<int> riempimentiGradiente;
    QVector<int> riempimentiAutocad;
    bool salvaApriOggetto = false;     // a library object or a floor is saved or opened
    QList<QString> classiIfc;
    QList<QString> listaFileRecenti;
    QVector<TipoLayout*> layoutList;   // print sheets, deleted ones included
    int layoutCorrente = 0;
    QString m_documentFileName;        // empty while untitled
};

#endif // TABELLEDOCUMENTO_H
