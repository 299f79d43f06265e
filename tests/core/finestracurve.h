// A main window with small style tables of its own, for the tests of the curved
// elements (ellipse, arc, sector): materials, thicknesses, line types and fills, and the
// file's index lists of a floor file, object or clipboard being written or read.
#ifndef FINESTRACURVE_H
#define FINESTRACURVE_H

#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotassellofill.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QVector>

namespace curvetest {

constexpr int kNumMateriali = 4;
constexpr int kNumSpessori = 4;
constexpr int kNumTipiLinea = 3;
constexpr int kNumFill = 5;
// Twice the thickness table's reference resolution.
constexpr qreal kPixelCm = 2 * CSpessoreLinee::kPixelCmRiferimento;

class FinestraCurve : public MainWindow
{
public:
    FinestraCurve()
    {
        m_pixelCm = kPixelCm;
        setFileVersion(serieDocumento);
        for (int i = 0; i < kNumMateriali; ++i) {
            auto* m = new CTipoMateriale(this);
            m->nomeMateriale = QStringLiteral("m%1").arg(i);
            materiale.append(m);
        }
        for (int i = 0; i < kNumSpessori; ++i) {
            auto* s = new CSpessoreLinee(this);
            s->setSpesorePixel(i + 1);
            m_listSpessorePenne.append(s);
        }
        const QVector<QVector<qreal>> trattini = {{}, {1, 2}, {3, 1}};
        for (const QVector<qreal>& t : trattini) {
            auto* tipo = new CTipoLinea(this);
            *tipo->dashPattern() = t;
            m_listTipoLinea.append(tipo);
        }
        for (int i = 0; i < kNumFill; ++i) {
            bitmapFill.append(new CTipoFillBitmap(this));
            bitmapImage.append(new CTipoFillImage(this));
            diagonaleFill.append(new CTipoDiagonaleFill(this));
            tasselloFill.append(new CTipoTasselloFill(this));
            hatchFill.append(new CTipoHatchRecFill(this));
            gradienteFill.append(new CTipoGradienteFill(this));
        }
        // Fill 0 of the bitmap table paints a plain area in the element's area colour.
        bitmapFill.at(0)->setFillBrush(QBrush(Qt::SolidPattern));
    }

    // The window writes or reads a floor file, object or clipboard with these lists.
    void listeFile(QVector<int> tipiLinea, QVector<int> spessori, QVector<int> materiali, QVector<int> fill)
    {
        salvaApriOggetto = true;
        indiceTipiLinea = tipiLinea;
        indiceSpessori = spessori;
        indiceMateriali = materiali;
        riempimentiBitMap = riempimentiImage = riempimentiDiagonale = fill;
        riempimentiTassello = riempimentiAutocad = riempimentiGradiente = fill;
    }
};

// The usual pen of elements made with a window: round caps, mitred joins, cosmetic.
inline QPen pennaUsuale()
{
    QPen penna;
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::MiterJoin);
    penna.setCosmetic(true);
    return penna;
}

// Paints `item` alone on a white image, its item origin at the image centre.
constexpr int kLatoImmagine = 100;
template <typename Item>
QImage dipingi(Item& item)
{
    QImage immagine(kLatoImmagine, kLatoImmagine, QImage::Format_ARGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    p.translate(kLatoImmagine / 2, kLatoImmagine / 2);
    QStyleOptionGraphicsItem opzione;
    item.paint(&p, &opzione, nullptr);
    return immagine;
}

// The colour of the image pixel at item coordinates `p` (origin at the image centre).
inline QColor colore(const QImage& immagine, QPointF p)
{
    return immagine.pixelColor(int(p.x()) + kLatoImmagine / 2, int(p.y()) + kLatoImmagine / 2);
}

// Whether a pixel of exactly `atteso` lies within two pixels of `p` (a one-pixel line
// falls on either side of its exact place).
inline bool coloreVicino(const QImage& immagine, QPointF p, const QColor& atteso)
{
    constexpr int kRaggio = 2;
    for (int dy = -kRaggio; dy <= kRaggio; ++dy) {
        for (int dx = -kRaggio; dx <= kRaggio; ++dx) {
            if (colore(immagine, p + QPointF(dx, dy)).rgb() == atteso.rgb())
                return true;
        }
    }
    return false;
}

}

#endif // FINESTRACURVE_H
