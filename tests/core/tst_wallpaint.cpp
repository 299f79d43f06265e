// The wall's plan drawing, checked pixel by pixel on an offscreen image: the fill of its
// cut and its layers, jamb lines and the thin lines across openings, the selection and
// snap-circle looks, print and image widths, and the pick shape and bounds.
#include "app/mainwindow.h"
#include "scene/graphicsview.h"
#include "core/ctipolucrec.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "scene/limitifinestra.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "tests/testrunner.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <functional>
#include <memory>

namespace tst_wallpaint {
namespace {

// The wall: axis (0, 0)-(200, 0), faces 15 cm either side; the opening 80 to 120.
constexpr qreal kMezzo = 15;
constexpr qreal kLunghezzaMuro = 200;
constexpr qreal kInizioApertura = 80;
constexpr qreal kLarghezzaApertura = 40;
// Stepped jambs: 8 cm deep, the step 10 cm in from the back face.
constexpr qreal kMazzetta = 8;
constexpr qreal kDavanzale = 10;
// A second opening, from 150 to 180.
constexpr qreal kInizioSeconda = 150;
constexpr qreal kLarghezzaSeconda = 30;
// The image: 2 pixels per cm, the axis start at (40, 110).
constexpr qreal kZoom = 2;
const QPointF kOrigine(40, 110);
const QSize kDimensioneImmagine(480, 220);
// Thickness table: pixel widths at the reference resolution and print widths (mm).
const int kPixelSpessori[] = {1, 2, 3};
const qreal kMmSpessori[] = {0.1, 0.3, 0.6};
// 10 screen pixels per cm.
constexpr qreal kDpi = 25.4;
constexpr qreal kSnap2 = 45;

const QColor kRosso(Qt::red);
const QColor kBlu(Qt::blue);
const QColor kArancio(255, 140, 0);
const QColor kVerde(0, 160, 0);
const QColor kCiano(Qt::cyan);

// A window whose pen widths equal the table's pixel widths, with one solid line type and
// a floor in its scene.
class FinestraPittura : public MainWindow
{
public:
    FinestraPittura()
    {
        m_pixelCm = CSpessoreLinee::kPixelCmRiferimento;
        dotsPerInch = kDpi;
        for (int i = 0; i < int(std::size(kPixelSpessori)); ++i) {
            auto* s = new CSpessoreLinee(this);
            s->setSpesorePixel(kPixelSpessori[i]);
            s->setHPGL2Spess(kMmSpessori[i]);
            m_listSpessorePenne.append(s);
        }
        m_listTipoLinea.append(new CTipoLinea(this));
        gPOF.bdPorteVis = true;
        gPOF.bdFinVis = true;
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
    }

    CTipoMurRec* muro(qreal mezzo = kMezzo)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setLine(QLineF(0, 0, kLunghezzaMuro, 0));
        m->setSpessP(mezzo, mezzo);
        m->refreshSelectionPolygon(-1);
        return m;
    }

    CTipoAperturaRec* apertura(CTipoMurRec* m, int tipo = kPFnoMazzette, qreal inizio = kInizioApertura,
                               qreal larghezza = kLarghezzaApertura)
    {
        auto* a = new CTipoAperturaRec(m, this);
        a->setDist_abs_extr_1(inizio);
        a->setLarghezza(larghezza);
        a->setTipoPF(tipo);
        a->setDimAutoPF(false);
        for (int lato : {0, 1})
            a->setDimMazzPF(lato, kMazzetta);
        a->setSpessDavPF(kDavanzale);
        QPen penna = a->pen();
        penna.setColor(kRosso);
        a->setPen(penna);
        m->updateOpening();
        return a;
    }

    CTipoFill* immagineTinta(const QColor& colore)
    {
        QImage tinta(8, 8, QImage::Format_ARGB32);
        tinta.fill(colore);
        auto* f = new CTipoFillImage(this);
        f->setFillBrush(QBrush(tinta));
        return f;
    }

    // One family of lines at 45 degrees, 1 pixel, solid.
    CTipoFill* diagonale(const QColor& colore, qreal passo)
    {
        auto* f = new CTipoDiagonaleFill(this);
        auto* famiglia = new CTipoTratteggioDiagonale(f);
        famiglia->colore = colore;
        famiglia->passo = passo;
        f->diag.append(famiglia);
        return f;
    }

    // Continuous lines along x, 4 cm apart.
    CTipoFill* tratteggio()
    {
        auto* f = new CTipoHatchRecFill(this);
        CTipoHatchRecFill::tipoDiagScalFill linea;
        linea.offsetY = 4;
        f->arrDash = {linea};
        f->numTotLine = 1;
        return f;
    }

    CTipoStratigrafia* stratigrafiaDi(const QList<QPair<QColor, qreal>>& strati)
    {
        auto* s = new CTipoStratigrafia(this, this);
        for (const auto& [colore, spessore] : strati) {
            auto* strato = new CtipoStrato(this, this);
            strato->coloreStrato = colore;
            strato->spessore = spessore;
            s->strati.append(strato);
        }
        stratigrafia.append(s);
        return s;
    }

    CTipoLucRec* piano = nullptr;
};

QPointF inImmagine(QPointF scena)
{
    return kOrigine + kZoom * scena;
}

QImage dipingi(CTipoMurRec* muro)
{
    QImage immagine(kDimensioneImmagine, QImage::Format_ARGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    p.setWorldTransform(muro->sceneTransform() * QTransform::fromScale(kZoom, kZoom)
                        * QTransform::fromTranslate(kOrigine.x(), kOrigine.y()));
    muro->paint(&p, nullptr, nullptr);
    return immagine;
}

QColor pixel(const QImage& immagine, QPointF scena)
{
    const QPointF p = inImmagine(scena);
    return immagine.pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
}

bool simile(const QColor& a, const QColor& b)
{
    constexpr int kToll = 12;
    return qAbs(a.red() - b.red()) <= kToll && qAbs(a.green() - b.green()) <= kToll
           && qAbs(a.blue() - b.blue()) <= kToll;
}

bool scuro(const QColor& c)
{
    constexpr int kSoglia = 128;
    return qGray(c.rgb()) < kSoglia;
}

bool bianco(const QColor& c)
{
    return c == QColor(Qt::white);
}

// The pixels of `immagine` whose centres fall in `scena` and satisfy `condizione`.
int conta(const QImage& immagine, const QRectF& scena, const std::function<bool(const QColor&)>& condizione)
{
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            const QPointF centro = (QPointF(x + 0.5, y + 0.5) - kOrigine) / kZoom;
            if (scena.contains(centro) && condizione(immagine.pixelColor(x, y)))
                ++n;
        }
    }
    return n;
}

int contaColore(const QImage& immagine, const QRectF& scena, const QColor& colore)
{
    return conta(immagine, scena, [&](const QColor& c) { return simile(c, colore); });
}

// Pixels of `colore` on the circle (centro, raggio), away from the wall's body.
int contaAnello(const QImage& immagine, QPointF centro, qreal raggio, const QColor& colore)
{
    constexpr qreal kSpessoreAnello = 1;
    constexpr qreal kFuoriMuro = kMezzo + 3;
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            const QPointF p = (QPointF(x + 0.5, y + 0.5) - kOrigine) / kZoom;
            if (qAbs(QLineF(centro, p).length() - raggio) <= kSpessoreAnello && qAbs(p.y()) > kFuoriMuro
                && immagine.pixelColor(x, y) == colore)
                ++n;
        }
    }
    return n;
}

// The dark pixels of the image column at scene x across a face line at scene y.
int spessoreLinea(const QImage& immagine, qreal x, qreal yFaccia)
{
    constexpr qreal kIntorno = 8;
    return conta(immagine, QRectF(x - 0.1, yFaccia - kIntorno, 0.4, 2 * kIntorno), scuro);
}

// The wall's body beside the opening, its gap, and the strips past its two ends.
const QRectF kCorpo(10, -kMezzo + 2, 60, 2 * kMezzo - 4);
const QRectF kVano(kInizioApertura + 3, -kMezzo + 2, kLarghezzaApertura - 6, 2 * kMezzo - 4);
const QRectF kOltreInizio(-18, -kMezzo, 16, 2 * kMezzo);
const QRectF kOltreFine(kLunghezzaMuro + 2, -kMezzo, 16, 2 * kMezzo);

enum class Riempimento { Nessuno, Immagine, Diagonale, Tratteggio };
// What changes between two paints of one wall.
enum class Modifica { FacciaNascosta, ColoreApertura, ColoreMuro, MuroPiuSpesso, AperturaSpostata };

class TestWallPaint : public QObject
{
    Q_OBJECT

private slots:
    void riempimento_data();
    void riempimento();
    void strati_data();
    void strati();
    void trattiStratoDentroIlTaglio();
    void stipitiELineeSottili_data();
    void stipitiELineeSottili();
    void selezioneECerchi_data();
    void selezioneECerchi();
    void stampaEImmagine_data();
    void stampaEImmagine();
    void formaMuroSottile_data();
    void formaMuroSottile();
    void limiti_data();
    void limiti();
    void ridipintoDopoModifica_data();
    void ridipintoDopoModifica();
};

void TestWallPaint::riempimento_data()
{
    QTest::addColumn<Riempimento>("tipo");
    QTest::addColumn<QColor>("colore");
    QTest::newRow("none") << Riempimento::Nessuno << QColor();
    QTest::newRow("image brush") << Riempimento::Immagine << kArancio;
    QTest::newRow("diagonal lines") << Riempimento::Diagonale << kBlu;
    QTest::newRow("hatch in the area colour") << Riempimento::Tratteggio << kVerde;
}

void TestWallPaint::riempimento()
{
    QFETCH(Riempimento, tipo);
    QFETCH(QColor, colore);
    FinestraPittura win;
    CTipoMurRec* muro = win.muro();
    win.apertura(muro);
    switch (tipo) {
    case Riempimento::Nessuno:
        break;
    case Riempimento::Immagine:
        muro->setFill(win.immagineTinta(colore));
        break;
    case Riempimento::Diagonale:
        muro->setFill(win.diagonale(colore, 0.3));
        break;
    case Riempimento::Tratteggio:
        muro->setFill(win.tratteggio());
        muro->setColoreArea(colore);
        break;
    }
    const QImage immagine = dipingi(muro);

    if (tipo == Riempimento::Nessuno) {
        QCOMPARE(conta(immagine, kCorpo, [](const QColor& c) { return !bianco(c); }), 0);
        return;
    }
    QVERIFY(contaColore(immagine, kCorpo, colore) > 20);
    // Neither the opening nor anything past the ends is filled.
    QCOMPARE(contaColore(immagine, kVano, colore), 0);
    QCOMPARE(contaColore(immagine, kOltreInizio, colore), 0);
    QCOMPARE(contaColore(immagine, kOltreFine, colore), 0);
}

void TestWallPaint::strati_data()
{
    QTest::addColumn<int>("inizio");
    QTest::addColumn<qreal>("limiteScala");
    QTest::addColumn<QColor>("sopra");
    QTest::addColumn<QColor>("sotto");
    QTest::addColumn<QList<qreal>>("separatori");
    // Layers: red 10 cm, blue 20 cm, laid from the back face (y = -15).
    QTest::newRow("from the first layer") << 0 << 200.0 << kRosso << kBlu << QList<qreal>{-5};
    QTest::newRow("from the last layer") << 1 << 200.0 << kBlu << kRosso << QList<qreal>{5};
    // pixelCm / zoom = 28: at or past a limit of 28 the plain fill shows.
    QTest::newRow("at the scale limit") << 0 << 28.0 << kArancio << kArancio << QList<qreal>{};
    QTest::newRow("past the scale limit") << 1 << 20.0 << kArancio << kArancio << QList<qreal>{};
}

void TestWallPaint::strati()
{
    QFETCH(int, inizio);
    QFETCH(qreal, limiteScala);
    QFETCH(QColor, sopra);
    QFETCH(QColor, sotto);
    QFETCH(QList<qreal>, separatori);
    FinestraPittura win;
    win.m_scalaVediStratigrafia = limiteScala;
    CTipoMurRec* muro = win.muro();
    win.apertura(muro);
    muro->setFill(win.immagineTinta(kArancio));
    muro->setStratigrafia(win.stratigrafiaDi({{kRosso, 10}, {kBlu, 20}}));
    muro->setInizioStratigrafia(inizio);
    const QImage immagine = dipingi(muro);

    QVERIFY(simile(pixel(immagine, QPointF(40, -10)), sopra));
    QVERIFY(simile(pixel(immagine, QPointF(40, 10)), sotto));
    for (qreal y : {-5.0, 5.0}) {
        const bool atteso = separatori.contains(y);
        QCOMPARE(simile(pixel(immagine, QPointF(40, y)), Qt::black), atteso);
    }
    // Layers and separators stay inside the cut.
    QVERIFY(bianco(pixel(immagine, QPointF(kInizioApertura + kLarghezzaApertura / 2, -10))));
    QVERIFY(bianco(pixel(immagine, QPointF(kInizioApertura + kLarghezzaApertura / 2, 5))));
    QVERIFY(bianco(pixel(immagine, QPointF(-10, -10))));
    QVERIFY(bianco(pixel(immagine, QPointF(-10, 5))));
}

void TestWallPaint::trattiStratoDentroIlTaglio()
{
    // A layer's diagonal lines reach neither into the opening nor past the wall's ends.
    FinestraPittura win;
    CTipoMurRec* muro = win.muro();
    win.apertura(muro);
    CTipoStratigrafia* s = win.stratigrafiaDi({{Qt::white, 2 * kMezzo}});
    s->strati.first()->riempimento = win.diagonale(kVerde, 0.5);
    muro->setStratigrafia(s);
    const QImage immagine = dipingi(muro);

    QVERIFY(contaColore(immagine, kCorpo, kVerde) > 20);
    QCOMPARE(contaColore(immagine, kVano, kVerde), 0);
    QCOMPARE(contaColore(immagine, kOltreInizio, kVerde), 0);
    QCOMPARE(contaColore(immagine, kOltreFine, kVerde), 0);
}

void TestWallPaint::stipitiELineeSottili_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("frontVisibile");
    QTest::addColumn<bool>("lineeSottili");
    QTest::addColumn<QList<QPointF>>("stipiti");
    const QList<QPointF> tagliDiritti{{80, 0}, {120, 0}};
    // Out from the back face, along the step, then in to the front face, on both sides.
    const QList<QPointF> gradini{{80, -10}, {76, -5}, {72, 5}, {120, -10}, {124, -5}, {128, 5}};
    QTest::newRow("all shown") << int(kPFnoMazzette) << true << true << tagliDiritti;
    QTest::newRow("front face hidden") << int(kPFnoMazzette) << false << true << tagliDiritti;
    QTest::newRow("thin lines off") << int(kPFnoMazzette) << true << false << tagliDiritti;
    QTest::newRow("stepped jambs") << int(kPFMazzRette) << true << true << gradini;
    QTest::newRow("stepped jambs, front face hidden") << int(kPFMazzRette) << false << true << gradini;
}

void TestWallPaint::stipitiELineeSottili()
{
    QFETCH(int, tipo);
    QFETCH(bool, frontVisibile);
    QFETCH(bool, lineeSottili);
    QFETCH(QList<QPointF>, stipiti);
    FinestraPittura win;
    win.gPOF.bdPorteVis = lineeSottili;
    win.gPOF.bdFinVis = lineeSottili;
    CTipoMurRec* muro = win.muro();
    win.apertura(muro, tipo);
    win.apertura(muro, kPFnoMazzette, kInizioSeconda, kLarghezzaSeconda);
    muro->setVis_Front(frontVisibile);
    const QImage immagine = dipingi(muro);

    // The jamb lines, whatever the faces show.
    for (const QPointF& p : stipiti)
        QVERIFY2(conta(immagine, QRectF(p - QPointF(1, 1), QSizeF(2, 2)), scuro) > 0,
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // The faces before, between (in two halves) and after the openings.
    for (qreal x : {40.0, 132.0, 146.0, 190.0}) {
        QCOMPARE(scuro(pixel(immagine, QPointF(x, kMezzo))), frontVisibile);
        QVERIFY(scuro(pixel(immagine, QPointF(x, -kMezzo))));
    }
    // The thin lines across the opening on both faces, in the opening's colour.
    const qreal centro = kInizioApertura + kLarghezzaApertura / 2;
    for (qreal y : {-kMezzo, kMezzo})
        QCOMPARE(contaColore(immagine, QRectF(centro - 5, y - 1.5, 10, 3), kRosso) > 0, lineeSottili);
}

void TestWallPaint::selezioneECerchi_data()
{
    QTest::addColumn<bool>("selezionato");
    QTest::addColumn<int>("stato");
    QTest::addColumn<bool>("tracciato");
    QTest::addColumn<bool>("banda");
    QTest::addColumn<QColor>("cerchio1");
    QTest::addColumn<QColor>("cerchio2");
    const QColor nessuno;
    QTest::newRow("not selected") << false << int(kNessuna) << false << false << nessuno << nessuno;
    QTest::newRow("selected") << true << int(kMuro) << false << true << QColor(Qt::darkGray)
                              << QColor(Qt::darkGray);
    QTest::newRow("in a mixed selection") << true << int(kMista) << false << true << nessuno << nessuno;
    QTest::newRow("traced, end 1 attached") << false << int(kNessuna) << true << false << QColor(Qt::green)
                                            << QColor(Qt::gray);
}

void TestWallPaint::selezioneECerchi()
{
    QFETCH(bool, selezionato);
    QFETCH(int, stato);
    QFETCH(bool, tracciato);
    QFETCH(bool, banda);
    QFETCH(QColor, cerchio1);
    QFETCH(QColor, cerchio2);
    FinestraPittura win;
    win.m_view->setScene(nullptr);  // the test's view is the scene's only one
    QGraphicsView vista(win.getScene());
    CTipoMurRec* muro = win.muro();
    muro->setDistMaxAggancio(1, kSnap2);
    muro->setFlag(QGraphicsItem::ItemIsSelectable);
    muro->setSelected(selezionato);
    // After the selection, which keeps the window's state of its own.
    win.m_statoSelezione = TipoSelezioneMultipla(stato);
    muro->setIsTracing(tracciato);
    muro->setAgganciaAsse(0, true);
    const QImage immagine = dipingi(muro);

    const QColor dentro = pixel(immagine, QPointF(50, 5));
    if (banda) {
        // The selection colour (grey, mostly transparent) over white.
        QVERIFY2(!bianco(dentro) && dentro.red() == dentro.blue() && qGray(dentro.rgb()) > 200,
                 qPrintable(dentro.name()));
    } else {
        QVERIFY(bianco(dentro));
    }
    const QColor colori[] = {QColor(Qt::darkGray), QColor(Qt::green), QColor(Qt::gray)};
    const struct {
        QPointF centro;
        qreal raggio;
        QColor atteso;
    } cerchi[] = {{QPointF(0, 0), muro->getDistMaxAggancio(0), cerchio1},
                  {QPointF(kLunghezzaMuro, 0), kSnap2, cerchio2}};
    for (const auto& c : cerchi) {
        for (const QColor& colore : colori) {
            const int n = contaAnello(immagine, c.centro, c.raggio, colore);
            if (colore == c.atteso)
                QVERIFY2(n > 20, qPrintable(colore.name()));
            else
                QVERIFY2(n == 0, qPrintable(colore.name()));
        }
    }
}

void TestWallPaint::stampaEImmagine_data()
{
    QTest::addColumn<qreal>("scalaStampa");
    QTest::addColumn<qreal>("rapportoImmagine");
    QTest::addColumn<int>("spessore");
    QTest::addColumn<bool>("asse");
    // Pen index 2: 3 pixels on screen, 0.6 mm (6 units) on paper.
    QTest::newRow("screen") << 1.0 << 0.0 << 3 << true;
    QTest::newRow("print") << 2.0 << 0.0 << 6 << false;
    QTest::newRow("image at three times the screen") << 1.0 << 3.0 << 9 << true;
}

void TestWallPaint::stampaEImmagine()
{
    QFETCH(qreal, scalaStampa);
    QFETCH(qreal, rapportoImmagine);
    QFETCH(int, spessore);
    QFETCH(bool, asse);
    FinestraPittura win;
    win.gPOG.visibilitaAsseMuro = true;
    win.setScalaStampa(scalaStampa);
    win.setFaseCreaImmagine(rapportoImmagine > 0);
    win.setRapportoRisoluzione(rapportoImmagine);
    CTipoMurRec* muro = win.muro();
    muro->setPenSpessore(2);
    const QImage immagine = dipingi(muro);

    const int misurato = spessoreLinea(immagine, 100, -kMezzo);
    QVERIFY2(qAbs(misurato - spessore) <= 1, qPrintable(QString::number(misurato)));
    // Cyan, also where print's antialiasing blends a 1-pixel line over two rows.
    const int ciano = conta(immagine, QRectF(90, -1, 20, 2), [](const QColor& c) {
        return c.red() < 200 && c.green() > 200 && c.blue() > 200;
    });
    QCOMPARE(ciano > 0, asse);
}

void TestWallPaint::formaMuroSottile_data()
{
    QTest::addColumn<qreal>("mezzo");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("tipoScena");
    QTest::addColumn<qreal>("y");
    QTest::addColumn<bool>("preso");
    // The default pen is 2 pixels: the band is (1 + 10) / zoom + 0.2 wide.
    QTest::newRow("thick wall, inside") << kMezzo << 0.0 << int(kDrawing) << 14.0 << true;
    QTest::newRow("thick wall, outside") << kMezzo << 0.0 << int(kDrawing) << 16.0 << false;
    QTest::newRow("thin wall, in the band") << 0.1 << 0.0 << int(kDrawing) << 5.5 << true;
    QTest::newRow("thin wall, past the band") << 0.1 << 0.0 << int(kDrawing) << 5.7 << false;
    QTest::newRow("thin wall zoomed in, in the band") << 0.1 << 4.0 << int(kDrawing) << 1.4 << true;
    QTest::newRow("thin wall zoomed in, past the band") << 0.1 << 4.0 << int(kDrawing) << 1.6 << false;
    QTest::newRow("thin wall in an image scene") << 0.1 << 0.0 << int(kImage) << 5.5 << false;
}

void TestWallPaint::formaMuroSottile()
{
    QFETCH(qreal, mezzo);
    QFETCH(qreal, zoom);
    QFETCH(int, tipoScena);
    QFETCH(qreal, y);
    QFETCH(bool, preso);
    FinestraPittura win;
    win.m_view->setScene(nullptr);  // the scene has the test's view or none
    std::unique_ptr<QGraphicsView> vista;
    if (zoom > 0) {
        vista = std::make_unique<QGraphicsView>(win.getScene());
        vista->setTransform(QTransform::fromScale(zoom, zoom));
    }
    win.getScene()->setType(TipoScena(tipoScena));
    CTipoMurRec* muro = win.muro(mezzo);
    QCOMPARE(muro->shape().contains(QPointF(kLunghezzaMuro / 2, y)), preso);
    QVERIFY(muro->boundingRect().contains(muro->shape().boundingRect()));
}

void TestWallPaint::limiti_data()
{
    QTest::addColumn<bool>("traccia");
    QTest::addColumn<bool>("creaOggetto");
    QTest::addColumn<bool>("suUnLato");
    QTest::newRow("drawing") << false << false << false;
    QTest::newRow("drawing, traced along one face") << false << false << true;
    QTest::newRow("shrunk to the outline") << true << false << false;
    QTest::newRow("building an object") << false << true << false;
}

void TestWallPaint::limiti()
{
    QFETCH(bool, traccia);
    QFETCH(bool, creaOggetto);
    QFETCH(bool, suUnLato);
    FinestraPittura win;
    win.m_view->setScene(nullptr);  // the test's view is the scene's only one
    QGraphicsView vista(win.getScene());
    CTipoMurRec* muro = win.muro();
    // Traced along a face, the line drawn is that face: the end lines' centres lie half
    // a thickness away from the line's ends, where the selection draws its circles.
    if (suUnLato)
        muro->updateSelectionPolygon(0);
    muro->setDistMaxAggancio(1, kSnap2);
    muro->setFlag(QGraphicsItem::ItemIsSelectable);
    muro->setSelected(true);
    win.getScene()->setLimitiAlContorno(traccia);
    win.getScene()->setStocreandoOggetto(creaOggetto);
    const QRectF limiti = muro->boundingRect();

    if (traccia || creaOggetto) {
        QCOMPARE(limiti, muro->getContorno().boundingRect());
        return;
    }
    // A selection window holds the wall to its outline whatever its bounds.
    QCOMPARE(limitiFinestra(muro), muro->getContorno().boundingRect());
    for (const auto& [centro, raggio] : {QPair<QPointF, qreal>{QPointF(0, 0), muro->getDistMaxAggancio(0)},
                                         QPair<QPointF, qreal>{QPointF(kLunghezzaMuro, 0), kSnap2}})
        QVERIFY(limiti.contains(QRectF(centro - QPointF(raggio, raggio), QSizeF(2 * raggio, 2 * raggio))));
    // Everything the selected wall paints, snap circles included, lies within its bounds.
    const QImage immagine = dipingi(muro);
    constexpr qreal kMarginePenna = 1;
    const QRectF dentro = limiti.adjusted(-kMarginePenna, -kMarginePenna, kMarginePenna, kMarginePenna);
    const QRectF tutto((QPointF(0, 0) - kOrigine) / kZoom, QSizeF(kDimensioneImmagine) / kZoom);
    QVERIFY(conta(immagine, tutto, [](const QColor& c) { return !bianco(c); }) > 0);
    const int fuori = conta(immagine, tutto, [](const QColor& c) { return !bianco(c); })
                      - conta(immagine, dentro, [](const QColor& c) { return !bianco(c); });
    QCOMPARE(fuori, 0);
}

void TestWallPaint::ridipintoDopoModifica_data()
{
    QTest::addColumn<Modifica>("modifica");
    QTest::newRow("front face hidden") << Modifica::FacciaNascosta;
    QTest::newRow("opening recoloured") << Modifica::ColoreApertura;
    QTest::newRow("wall recoloured") << Modifica::ColoreMuro;
    QTest::newRow("wall made thicker") << Modifica::MuroPiuSpesso;
    QTest::newRow("opening moved") << Modifica::AperturaSpostata;
}

// What a paint keeps for the next one (outline, lines, pieces, pens) follows every change.
void TestWallPaint::ridipintoDopoModifica()
{
    QFETCH(Modifica, modifica);
    constexpr qreal kNuovoMezzo = 25;
    constexpr qreal kNuovoInizio = 30;
    FinestraPittura win;
    CTipoMurRec* muro = win.muro();
    CTipoAperturaRec* apertura = win.apertura(muro);
    muro->setFill(win.diagonale(kVerde, 0.3));
    const QImage prima = dipingi(muro);
    QVERIFY(scuro(pixel(prima, QPointF(40, kMezzo))));
    const qreal centro = kInizioApertura + kLarghezzaApertura / 2;
    QVERIFY(contaColore(prima, QRectF(centro - 5, kMezzo - 1.5, 10, 3), kRosso) > 0);

    switch (modifica) {
    case Modifica::FacciaNascosta:
        muro->setVis_Front(false);
        break;
    case Modifica::ColoreApertura: {
        QPen penna = apertura->pen();
        penna.setColor(kBlu);
        apertura->setPen(penna);
        break;
    }
    case Modifica::ColoreMuro: {
        QPen penna = muro->pen();
        penna.setColor(kBlu);
        muro->setPen(penna);
        break;
    }
    case Modifica::MuroPiuSpesso:
        muro->setSpessP(kNuovoMezzo, kNuovoMezzo);
        muro->refreshSelectionPolygon(-1);
        muro->updateOpening();
        break;
    case Modifica::AperturaSpostata:
        apertura->setDist_abs_extr_1(kNuovoInizio);
        muro->updateOpening();
        break;
    }
    const QImage dopo = dipingi(muro);

    switch (modifica) {
    case Modifica::FacciaNascosta:
        QVERIFY(!scuro(pixel(dopo, QPointF(40, kMezzo))));
        QVERIFY(scuro(pixel(dopo, QPointF(40, -kMezzo))));
        break;
    case Modifica::ColoreApertura:
        QCOMPARE(contaColore(dopo, QRectF(centro - 5, kMezzo - 1.5, 10, 3), kRosso), 0);
        QVERIFY(contaColore(dopo, QRectF(centro - 5, kMezzo - 1.5, 10, 3), kBlu) > 0);
        break;
    case Modifica::ColoreMuro:
        // The faces' lines take the new colour; the thin lines keep the opening's.
        QVERIFY(simile(pixel(dopo, QPointF(40, kMezzo)), kBlu));
        QVERIFY(simile(pixel(dopo, QPointF(40, -kMezzo)), kBlu));
        QVERIFY(contaColore(dopo, QRectF(centro - 5, kMezzo - 1.5, 10, 3), kRosso) > 0);
        break;
    case Modifica::MuroPiuSpesso:
        QVERIFY(scuro(pixel(dopo, QPointF(40, kNuovoMezzo))));
        QVERIFY(!scuro(pixel(dopo, QPointF(40, kMezzo))));
        // The hatching covers the new band too.
        QVERIFY(contaColore(dopo, QRectF(10, kMezzo + 2, 60, kNuovoMezzo - kMezzo - 4), kVerde) > 0);
        break;
    case Modifica::AperturaSpostata:
        // The face runs where the gap was; the thin line across the gap is where it is now.
        QCOMPARE(contaColore(dopo, QRectF(centro - 5, -kMezzo - 1.5, 10, 3), kRosso), 0);
        QVERIFY(scuro(pixel(dopo, QPointF(centro, -kMezzo))));
        QVERIFY(contaColore(dopo, QRectF(kNuovoInizio + 15, -kMezzo - 1.5, 10, 3), kRosso) > 0);
        QVERIFY(contaColore(dopo, QRectF(centro - 5, -kMezzo + 2, 10, 2 * kMezzo - 4), kVerde) > 0);
        break;
    }
}

TAVEM_TEST(TestWallPaint)

} // namespace
} // namespace tst_wallpaint

#include "tst_wallpaint.moc"
