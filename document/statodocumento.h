// The open document as it was before a file was read into its window. A document read
// replaces the style tables, the floors and the sheets; a floor or library-object read
// adds to the tables. Both build into the window itself, which the element readers
// consult, while this record keeps what was there: when the read fails, ripristina()
// deletes everything the read made and puts the old state back, so a damaged file
// never changes the open document. A record neither confirmed nor restored restores
// itself when it goes.
#ifndef STATODOCUMENTO_H
#define STATODOCUMENTO_H

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"

class QGraphicsItem;
class MainWindow;
class CTipoLucRec;
class CTipoLinea;
class CTipoMateriale;
class CSpessoreLinee;
class CTipoStratigrafia;
class CTipoFillBitmap;
class CTipoFillImage;
class CTipoDiagonaleFill;
class CTipoTasselloFill;
class CTipoGradienteFill;
class CTipoHatchRecFill;
class TipoLayout;

class StatoDocumento
{
public:
    explicit StatoDocumento(MainWindow* win);
    ~StatoDocumento();
    StatoDocumento(const StatoDocumento&) = delete;
    StatoDocumento& operator=(const StatoDocumento&) = delete;

    // A document read starts from empty tables, floor list and sheet list, so that their
    // readers build new ones and cannot touch the old entries.
    void svuotaPerDocumento();
    // Keeps the defaults block as it is now, to be read back if the read fails; call it
    // just before the document's defaults block is read.
    void conservaDefault();

    // The read failed: what it made is deleted and the old state comes back.
    void ripristina();
    // A document read succeeded: the old floors, overlay lights and sheets are freed, the
    // undo stack is cleared and nothing in the window points into the old document any
    // more. The old table entries stay with the window, which may still show them.
    void confermaDocumento();
    // A floor or library-object read succeeded: what it added stays.
    void confermaAggiunta();

    // Empties every index list of floor files and library objects.
    static void azzeraListeIndici(MainWindow* win);

    // The window's index lists of floor files and library objects.
    static constexpr int kNumListeIndici = 10;

private:
    void dimenticaVecchioDocumento();

    MainWindow* m_win;
    bool m_chiuso = false;
    bool m_svuotato = false;

    QVector<CTipoLinea*> m_tipiLinea;
    QVector<QColor> m_colori;
    QVector<QString> m_nomiColori;
    QVector<CTipoMateriale*> m_materiali;
    int m_numMateriali = 0;
    QVector<CSpessoreLinee*> m_spessori;
    QVector<CTipoStratigrafia*> m_stratigrafie;
    QVector<CTipoFillBitmap*> m_fillBitmap;
    QVector<CTipoFillImage*> m_fillImmagine;
    QVector<CTipoDiagonaleFill*> m_fillDiagonali;
    QVector<CTipoTasselloFill*> m_fillTasselli;
    QVector<CTipoGradienteFill*> m_fillGradienti;
    QVector<CTipoHatchRecFill*> m_fillHatch;
    QList<CTipoLucRec*> m_piani;
    int m_pnAtt = 0;
    QVector<TipoLayout*> m_fogli;
    QSet<QGraphicsItem*> m_figliSovrapposto;
    QVector<int> m_indici[kNumListeIndici];
    bool m_salvaApriOggetto = false;
    int m_serie = 0;
    int m_limiteAnnulla = 0;
    bool m_defaultConservati = false;
    QByteArray m_default;
    // The window's camera, which a document's record overwrites in place.
    QByteArray m_camera;
};

#endif // STATODOCUMENTO_H
