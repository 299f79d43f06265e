// The 2D fill: header extents, line types, the text style, one layer per exported floor
// and every element of those floors, then the active view zoomed onto the drawing.
#include "exchange/dxfexport/dbfiller.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "exchange/dxfexport/dbfiller_comune.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddbothertablerecords.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"
#include "scene/flagcostruzioneoggetto.h"

namespace {

const char* const kStileTesto = "OdaTtfStyle";
const char* const kLayerDocfa = "LAYER1";
const char* const kLayerPoligoniDocfa = "DOCFA_POLIGONI";
constexpr double kScalaTipiLineaDocfa = 0.01;

// The length factor and the drawing scale the fill changes, given back however the
// fill ends.
class RipristinoScale
{
public:
    // Copies both values on construction, so it must exist before the fill first changes either of
    // them.
    explicit RipristinoScale(MainWindow* win)
        : m_win(win)
        , m_fattore(win->FormatLunghezza().fattoreConversione())
        , m_scalaNaturale(win->gPOF.scalaNaturale)
    {
    }
    // Runs on every way out of the fill, an exception included, so the main window does not keep
    // an export's factor or scale.
    ~RipristinoScale()
    {
        m_win->FormatLunghezza().setFattoreConversione(m_fattore);
        m_win->gPOF.scalaNaturale = m_scalaNaturale;
    }
    // A copy would write the saved values back a second time, at the end of its own life.
    RipristinoScale(const RipristinoScale&) = delete;
    RipristinoScale& operator=(const RipristinoScale&) = delete;

private:
    MainWindow* m_win;
    double m_fattore;
    double m_scalaNaturale;
};

// The scene bounds of a floor's elements that will be written.
QRectF limitiElementi(CTipoLucRec* piano)
{
    // Starts null, and uniting with a null rectangle gives the other one, so a floor with nothing
    // to measure returns null and callers can test for that.
    QRectF limiti;
    if (!piano)
        return limiti;
    for (QGraphicsItem* figlio : piano->childItems()) {
        auto* elemento = dynamic_cast<CTipiElementi*>(figlio);
        if (!elemento || elemento->deleted())
            continue;
        // An item's own bounds leave out its children, so these are mapped to the scene and united
        // with it; otherwise a group could be measured too small.
        limiti |= figlio->sceneBoundingRect() | figlio->mapRectToScene(figlio->childrenBoundingRect());
    }
    return limiti;
}

QString nomeLayerPiano(CTipoLucRec* piano)
{
    // Empty for a missing floor as well as for an unnamed one; the callers then put a substitute
    // name in its place.
    return piano ? utility::removeSpecialCharacters(piano->getNomeLuc()) : QString();
}

} // namespace

// With k = 0.01 and no offset, scene y from 100 to 300 becomes drawing y from -3 to -1. The
// result's top() is therefore the least y and its bottom() the greatest, which is how the extents
// read them.
QRectF DbFiller::limitiDisegno(const QRectF& scena, double k) const
{
    // Scene y grows downwards: the scene's bottom is the drawing's least y.
    return QRectF(QPointF((scena.left() + m_offsetX) * k, (m_offsetY - scena.bottom()) * k),
                  QPointF((scena.right() + m_offsetX) * k, (m_offsetY - scena.top()) * k));
}

void DbFiller::fillDatabase(OdDbDatabase* pDb, const QVector<layoutDXF>* listlayerExport, MainWindow* win,
                            QString fileName, bool docfa, CTipoLucRec* layerDocfa, QString ext)
{
    qCDebug(logScambio) << "Populating the database...";
    m_riempimentiOmessi = 0;
    m_immaginiOmesse = 0;
    m_offsetX = 0;
    m_offsetY = 0;
    RipristinoScale ripristino(win);
    const bool conLista = listlayerExport && !listlayerExport->isEmpty();
    // The flag alone is not enough: without a DOCFA floor the fill falls back to the current
    // floor. A list that is not empty takes precedence over both.
    const bool suDocfa = docfa && layerDocfa;

    // The extents enclose what is written: each floor's elements where the fill puts
    // them (offset and scale of a placed floor included), in drawing units.
    QRectF estensione;
    {
        FlagCostruzioneOggetto misura(win->getScene());
        if (conLista) {
            for (const layoutDXF& voce : *listlayerExport) {
                // The writing loop makes the same test, so an entry with an index outside the
                // floor list neither widens the extents nor gets written.
                if (voce.indexLayer < 0 || voce.indexLayer >= win->mainHdl.size())
                    continue;
                m_offsetX = voce.position.x();
                // Negated because drawing y is the offset minus scene y: a floor placed at y = 200
                // puts its scene point y = 50 at (-200 - 50) * scale, thus 250 scaled units below
                // zero.
                m_offsetY = -voce.position.y();
                const QRectF limiti = limitiElementi(win->mainHdl.at(voce.indexLayer));
                if (!limiti.isNull())
                    estensione |= limitiDisegno(limiti, voce.scale);
            }
            m_offsetX = 0;
            m_offsetY = 0;
        } else if (!suDocfa) {
            // A DOCFA floor is not measured: its extents stay null, so neither the header extents
            // nor the active view are set for it.
            const QRectF limiti = limitiElementi(win->currentLayer());
            if (!limiti.isNull())
                estensione = limitiDisegno(limiti, dbfiller::fattoreDisegno(win));
        }
    }
    if (!estensione.isNull()) {
        pDb->setEXTMIN(OdGePoint3d(estensione.left(), estensione.top(), 0));
        pDb->setEXTMAX(OdGePoint3d(estensione.right(), estensione.bottom(), 0));
    }

    writeLinetypes(pDb, win);

    float scalaDocfa = 0;
    if (suDocfa) {
        scalaDocfa = layerDocfa->data(0).toFloat();
        // Changed before any element is written and given back by the guard when the fill ends.
        win->gPOF.scalaNaturale = scalaDocfa;
    }

    writeTextStyle(pDb);

    OdDbBlockTableRecordPtr modello = pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    // Writes the direct children only, as fillItem goes down into groups and nested floors itself.
    // The offsets, layer and length factor are filler or window state, so they must be set before
    // this is called.
    const auto scriviFigli = [&](CTipoLucRec* piano, bool conDocfa, float scala) {
        for (QGraphicsItem* figlio : piano->childItems())
            fillItem(win, pDb, modello, figlio, fileName, ext, conDocfa, scala);
    };

    if (conLista) {
        for (int k = 0; k < listlayerExport->size(); ++k) {
            const layoutDXF& voce = listlayerExport->at(k);
            if (voce.indexLayer < 0 || voce.indexLayer >= win->mainHdl.size())
                continue;
            CTipoLucRec* piano = win->mainHdl.at(voce.indexLayer);
            m_offsetX = voce.position.x();
            m_offsetY = -voce.position.y();
            QString nome = nomeLayerPiano(piano);
            // Numbered by place in the list, skipped entries included: an unnamed floor in the
            // third entry becomes "layer_3".
            if (nome.isEmpty())
                nome = QStringLiteral("layer_%1").arg(k + 1);
            m_currentLayerId = writeLayer(pDb, nome, dbfiller::kIndiceNero, QStringLiteral("CONTINUOUS"));
            // Each entry brings its own scale, the same one its extents were measured with, and it
            // holds until the next entry or the guard replaces it.
            win->FormatLunghezza().setFattoreConversione(voce.scale);
            scriviFigli(piano, false, 0);
        }
        m_offsetX = 0;
        m_offsetY = 0;
    } else if (suDocfa) {
        pDb->setLTSCALE(kScalaTipiLineaDocfa);
        m_currentLayerId = writeLayer(pDb, QLatin1String(kLayerDocfa), dbfiller::kIndiceNero, QStringLiteral("CONTINUOUS"));
        m_docfaPolygonLayerId =
            writeLayer(pDb, QLatin1String(kLayerPoligoniDocfa), dbfiller::kIndiceNero, QStringLiteral("CONTINUOUS"));
        OdDbLayerTableRecordPtr poligoni = m_docfaPolygonLayerId.safeOpenObject(OdDb::kForWrite);
        // A layer that is off keeps its entities in the drawing but does not show them.
        poligoni->setIsOff(true);
        scriviFigli(layerDocfa, true, scalaDocfa);
    } else if (CTipoLucRec* piano = win->currentLayer()) {
        // Without a current floor no layer or element is written, and the database gets just the
        // line types and the text style.
        QString nome = nomeLayerPiano(piano);
        if (nome.isEmpty())
            nome = QStringLiteral("layer");
        m_currentLayerId = writeLayer(pDb, nome, dbfiller::kIndiceNero, QStringLiteral("CONTINUOUS"));
        scriviFigli(piano, false, 0);
    }

    if (!estensione.isNull())
        zoomExtents(pDb, estensione);
    qCDebug(logScambio) << "End Populating";
}

void DbFiller::writeTextStyle(OdDbDatabase* pDb)
{
    OdDbTextStyleTablePtr stili = pDb->getTextStyleTableId().safeOpenObject(OdDb::kForWrite);
    OdDbTextStyleTableRecordPtr stile = OdDbTextStyleTableRecord::createObject();
    stile->setName(OdString(kStileTesto));
    stile->setIsShapeFile(false);
    m_textStyleId = stili->add(stile);
    // Zero leaves the height open, so each text that uses the style carries its own.
    stile->setTextSize(0);
    stile->setXScale(1);
    stile->setPriorSize(0.2);
    stile->setObliquingAngle(0);
    stile->setFileName(OdString(L"VERDANA.TTF"));
    stile->setFont(OdString(L"Verdana"), false, false, 0, 34);
}

void DbFiller::zoomExtents(OdDbDatabase* pDb, const QRectF& estensione)
{
    OdDbViewportTablePtr viste = pDb->getViewportTableId().safeOpenObject();
    // Without an active view entry the function returns and the drawing keeps its views as they
    // are.
    const OdDbObjectId attiva = viste->getAt(OdString(L"*Active"));
    if (attiva.isNull())
        return;
    OdDbViewportTableRecordPtr vista = attiva.safeOpenObject(OdDb::kForWrite);
    vista->setCenterPoint(OdGePoint2d(estensione.center().x(), estensione.center().y()));
    // The view takes exactly the size of the extents, with no margin around them.
    vista->setHeight(estensione.height());
    vista->setWidth(estensione.width());
}
