// The page walk of the PDF import: Poppler's drawing calls (paths stroked and filled,
// characters, images, shadings) written as entities into the model space of a drawing
// database, in the import's units, scale and rotation.
#ifndef PDFIMPORTDEVICE_H
#define PDFIMPORTDEVICE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbentity.h"
#include "platform/drawingdb/odge.h"

#include <OutputDev.h>

#include <QRectF>
#include <QString>

class OdDbDatabase;
class GfxUnivariateShading;

// The switches and the placement of one import, as its properties give them.
struct OpzioniImportazionePdf
{
    bool vettori = true;
    bool riempimenti = true;
    bool testi = true;
    bool immagini = true;
    bool sfumature = true;
    bool widgets = false;
    bool unisciSegmenti = true;
    bool riempimentiInHatch = true;
    bool spessori = true;
    bool ottimizzazione = true;
    bool coloriRgb = true;
    bool clipping = false;
    bool clipBordoPagina = false;
    bool clipImmagini = false;
    // Drawing units per inch, and the turn about the page's lower-left corner.
    double scala = 1.0;
    double rotazione = 0.0;
    // Where the page's pictures are written; the database names them there.
    QString cartellaImmagini;
};

class PdfImportDevice : public OutputDev
{
public:
    // `paginaPunti`: the page's box in points (origin at its lower-left corner), for the
    // page-border clipping.
    PdfImportDevice(OdDbDatabase* db, const OpzioniImportazionePdf& opzioni, const QRectF& paginaPunti);

    int entitaCreate() const { return m_entitaCreate; }
    // A picture of the page could not be written to the pictures' folder.
    bool erroreImmagini() const { return m_erroreImmagini; }

    bool upsideDown() override { return false; }
    bool useDrawChar() override { return true; }
    bool interpretType3Chars() override { return false; }
    bool needNonText() override { return m_opzioni.vettori || m_opzioni.riempimenti || m_opzioni.immagini; }
    bool useShadedFills(int type) override;

    void stroke(GfxState* state) override;
    void fill(GfxState* state) override;
    void eoFill(GfxState* state) override;
    bool axialShadedFill(GfxState* state, GfxAxialShading* shading, double tMin, double tMax) override;
    bool radialShadedFill(GfxState* state, GfxRadialShading* shading, double sMin, double sMax) override;

    void beginString(GfxState* state, const GooString* s) override;
    void endPage() override;
    void drawChar(GfxState* state, double x, double y, double dx, double dy, double originX, double originY,
                  CharCode code, int nBytes, const Unicode* u, int uLen) override;

    void drawImage(GfxState* state, Object* ref, Stream* str, int width, int height, GfxImageColorMap* colorMap,
                   bool interpolate, const int* maskColors, bool inlineImg) override;

private:
    // A device point (points, y up) in drawing units.
    OdGePoint3d inDisegno(double x, double y) const;
    OdGePoint3d utenteInDisegno(const GfxState* state, double x, double y) const;
    // False when the area (device points) lies wholly outside what the clipping switches
    // keep: the current clip region, the page.
    bool visibile(const GfxState* state, const QRectF& area, bool clipAttivo) const;
    void riempi(GfxState* state);
    void areaSfumata(GfxState* state, GfxUnivariateShading* sfumatura);
    void aggiungi(OdDbEntity* entita, const GfxRGB& colore, double spessorePunti);
    // Writes the text gathered so far, if any.
    void scriviTesto();

    OdDbDatabase* m_db;
    OdDbBlockTableRecordPtr m_spazioModello;
    OdDbObjectId m_layer;
    OpzioniImportazionePdf m_opzioni;
    QRectF m_pagina;
    double m_fattore;
    double m_coseno;
    double m_seno;
    int m_entitaCreate = 0;
    int m_immagini = 0;
    bool m_erroreImmagini = false;

    // The text being gathered: producers often show a word glyph by glyph, so strings
    // that go on where the last one ended, in the same size, turn and colour, are one
    // text.
    QString m_testo;
    OdGePoint3d m_inizioTesto;
    QPointF m_fineTestoPagina;
    double m_corpoPunti = 0;
    double m_direzioneTesto = 0;
    GfxRGB m_coloreTesto{};
    bool m_stringaVisibile = false;
};

#endif // PDFIMPORTDEVICE_H
