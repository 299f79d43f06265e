// How the user draws now: the tool modes the option buttons set and the scene reads,
// the current colours, material, line type, thickness and fill, and the drawing options
// and units. The window inherits it.
#ifndef OPZIONIDISEGNO_H
#define OPZIONIDISEGNO_H

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include "core/globaliunit.h"

class CTipoFill;
class CTipoLinea;
class CTipoMateriale;
class CTipoMurRec;

struct OpzioniDisegno
{
    // Tool modes set by the option buttons and read by the scene while drawing.
    QList<QUrl> urls;                  // side-bar folders of the file dialogs
    tipoModoOperativo modoOperativo = modoPassivo;
    tipoModoOperativo modoOperativoPoligoni = modoPoligono;
    tipoModoOperativo modoOperativoTesti = modoTesto;
    tipoModoOperativo modoOperativoQuote = kOrizzontaleVerticale;
    bool modoDisegno = true;           // false in selection mode
    // The current styles.
    QColor coloreAttuale = Qt::black;
    QColor coloreAttualeAree = Qt::black;
    CTipoMateriale* materialeAttuale = nullptr;
    int indexMaterialeAttuale = 0;
    int indexTIpoLineaAttuale = 0;
    bool salvaAggancioAsse = true;     // axis snap saved while the align tool forces it
    // Drawing options and units.
    qreal lunghezzaManoLibera = 75;    // freehand sampling length
    qreal dotsPerInch = 0;             // physical resolution of the first screen
    // True only while the document is saved for the previous major version.
    bool salvaVersione25 = false;
    qint64 m_tempoDisegnoLocco = 0;    // time to draw the selection after a move
    bool visibiliPolDocfa = true;      // cadastral polygons shown
    bool rotoTraslaInteroDisegno = false;
    QString nomeUMlineare = QStringLiteral("cm");
    QString nomeUMaree = QStringLiteral("m2");
    QString nomeUMvolume = QStringLiteral("m3");
    qreal lughezzaUM = 1;              // length unit in cm
    CTipoMurRec* muroPrecedente = nullptr;
    // While true every element may be selected, whatever the palette's kind filters.
    bool selezionaTutto = false;
    int posizionePannelloElementi = 0;
    ModoSelezioneAVanzata modoSelezione = kInclusi;
    bool m_insert2Click = false;       // two-click tracing
    // The current line type, thickness and fill.
    CTipoLinea* mTipoLinea = nullptr;
    int mTipoLineaIndex = 0;
    qreal mSpessoreLinea = 0;
    int mSpessoreIndex = 0;
    CTipoFill* myfillAttuale = nullptr;
    int m_fillAttualeIndex = 0;
};

#endif // OPZIONIDISEGNO_H
