// What the style pickers and previews show on a screen of 96 dots per inch: dashes at
// their real length in the line-type samples, the rows of the pop-up lists, the material
// labels, the build-up bands and the texture tiles.
#include "app/mainwindow.h"
#include "app/temascuro.h"
#include "core/ctipostrato.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "core/risoluzioneschermo.h"
#include "styles/combomaterialedelegate.h"
#include "styles/combospessoredelegate.h"
#include "styles/comboterminatore1delegate.h"
#include "styles/comboterminatore2delegate.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/disegnoterminatori.h"
#include "styles/materialicombobox.h"
#include "styles/righedelegati.h"
#include "styles/texturepreviewwidget.h"
#include "styles/tipolineacombo.h"
#include "styles/widgetstratigrafia.h"
#include "styles/widgettipolinea.h"
#include "tests/finestraprova.h"
#include "tests/form/rigadipinta.h"
#include "tests/testrunner.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTest>

#include <memory>

namespace tst_anteprimestile {
namespace {

constexpr qreal kPixelPerCm96 = 96 / 2.54;

// Drawn, against the white or light grey under the samples.
bool scuro(const QColor& c)
{
    return c.lightness() < 200;
}

// The starts of the dark runs along row `y` from `da` to `a`, and their lengths.
struct Tratti {
    QVector<int> inizi;
    QVector<int> lunghezze;
};

Tratti trattiLungo(const QImage& immagine, int y, int da, int a)
{
    Tratti t;
    bool dentro = false;
    for (int x = da; x < a; ++x) {
        const bool d = scuro(immagine.pixelColor(x, y));
        if (d && !dentro) {
            t.inizi << x;
            t.lunghezze << 0;
        }
        if (d)
            ++t.lunghezze.last();
        dentro = d;
    }
    return t;
}

// The mean distance from one dash to the next, over all the whole periods seen.
qreal periodoMedio(const Tratti& t)
{
    if (t.inizi.size() < 3)
        return 0;
    return qreal(t.inizi.at(t.inizi.size() - 2) - t.inizi.first()) / (t.inizi.size() - 2);
}

QImage dipinto(QWidget& w)
{
    QImage immagine(w.size(), QImage::Format_RGB32);
    immagine.fill(Qt::white);
    // Only what the widget paints itself, on white.
    w.render(&immagine, QPoint(), QRegion(), QWidget::DrawChildren);
    return immagine;
}

using tavemtest::rigaDipinta;

struct TabellaTipi {
    TabellaTipi()
    {
        for (int i = 0; i < 12; ++i)
            tipi.push_back(std::make_unique<CTipoLinea>());
        *tipi.at(3)->dashPattern() = {0.5, 0.25};
    }
    // The rows of a combo listing the types, as the main window writes them.
    void riempi(QComboBox& combo)
    {
        for (const auto& tipo : tipi)
            combo.addItem(QStringLiteral("t"), QVariant::fromValue(static_cast<void*>(tipo.get())));
    }
    std::vector<std::unique_ptr<CTipoLinea>> tipi;
};

class TestAnteprimeStile : public QObject
{
    Q_OBJECT

private slots:
    // Every length below is at a physical resolution of 96 dots per inch.
    void initTestCase()
    {
        risoluzioneSchermo::imposta(96);
        QCOMPARE(righeDelegati::dpcmSchermo(), kPixelPerCm96);
    }
    void cleanupTestCase() { risoluzioneSchermo::imposta(0); }

    // (0.5, 0.25) cm: dashes of 18.9 and gaps of 9.4 pixels, a period of 28.3, in the
    // closed combo, in its pop-up rows and in the editor's preview at width 3; a pen
    // adds its caps to each dash, half its width at either end.
    void lineTypeSamplesDrawDashesAtTheirRealLength()
    {
        TabellaTipi tabella;
        const qreal periodo = 0.75 * kPixelPerCm96;
        const qreal tratto = 0.5 * kPixelPerCm96;

        TipoLineaCombo combo;
        tabella.riempi(combo);
        combo.setCurrentIndex(3);
        combo.resize(260, 32);
        // The face: the line at the height of the face's middle, from 18 pixels in.
        const Tratti faccia = trattiLungo(dipinto(combo), 15, 17, 200);
        QVERIFY2(faccia.inizi.size() >= 4, "no dashes on the combo's face");
        QCOMPARE(faccia.inizi.first(), 18);
        QVERIFY(qAbs(periodoMedio(faccia) - periodo) < 0.6);
        QVERIFY(qAbs(faccia.lunghezze.first() - (tratto + 1)) <= 1.5);

        // The pop-up row.
        comboTipoLineaDelegate delegato(&combo);
        const Tratti riga = trattiLungo(rigaDipinta(delegato, combo, 3), 15, 14, 110);
        QCOMPARE(riga.inizi.first(), 15);
        QVERIFY(qAbs(periodoMedio(riga) - periodo) < 0.6);

        // The preview at width 3: dashes stay in centimetres, the frame is inset by 1.5.
        WidgetTipoLinea anteprima;
        anteprima.resize(481, 31);
        anteprima.setTipoLinea(tabella.tipi.at(3).get());
        anteprima.setSpessore(3);
        const QImage immagine = dipinto(anteprima);
        const Tratti linea = trattiLungo(immagine, 15, 4, 477);
        QVERIFY2(linea.inizi.size() >= 10, "no dashes in the preview");
        QVERIFY(qAbs(periodoMedio(linea) - periodo) < 0.6);
        QVERIFY(qAbs(linea.lunghezze.at(1) - (tratto + 3)) <= 1.5);
        // The frame: a white field outlined by the dashed pen, 3 wide from the edge.
        QVERIFY(scuro(immagine.pixelColor(0, 15)) && scuro(immagine.pixelColor(2, 15)));
        QCOMPARE(immagine.pixelColor(5, 7), QColor(Qt::white));
        // Without a type nothing is drawn.
        anteprima.setTipoLinea(nullptr);
        QImage vuota(anteprima.size(), QImage::Format_RGB32);
        vuota.fill(Qt::white);
        QCOMPARE(dipinto(anteprima), vuota);
    }

    // Pop-up samples start 15 pixels in; from row 10 on, 24 for a thickness and 20 for a
    // line type, after the wider number.
    void popupSamplesStartAfterTheRowNumber_data()
    {
        QTest::addColumn<bool>("spessore");
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("inizio");
        QTest::newRow("line type, row 2") << false << 2 << 15;
        QTest::newRow("line type, row 11") << false << 11 << 20;
        QTest::newRow("thickness, row 2") << true << 2 << 15;
        QTest::newRow("thickness, row 11") << true << 11 << 24;
    }
    void popupSamplesStartAfterTheRowNumber()
    {
        QFETCH(bool, spessore);
        QFETCH(int, riga);
        QFETCH(int, inizio);
        TabellaTipi tabella;
        QComboBox combo;
        std::vector<std::unique_ptr<CSpessoreLinee>> spessori;
        std::unique_ptr<QStyledItemDelegate> delegato;
        if (spessore) {
            for (int i = 0; i < 12; ++i) {
                spessori.push_back(std::make_unique<CSpessoreLinee>());
                spessori.back()->setSpesorePixel(1);
                combo.addItem(QStringLiteral("s"), QVariant::fromValue(spessori.back().get()));
            }
            delegato = std::make_unique<comboSpessoreDelegate>(&combo);
        } else {
            tabella.riempi(combo);
            delegato = std::make_unique<comboTipoLineaDelegate>(&combo);
        }
        const QImage immagine = rigaDipinta(*delegato, combo, riga);
        QCOMPARE(immagine.pixelColor(inizio - 1, 15), QColor(Qt::white));
        QVERIFY(scuro(immagine.pixelColor(inizio, 15)));
        QVERIFY(scuro(immagine.pixelColor(100, 15)));
    }

    // Row 0 is the style's own "Nessuno"; row r draws the kind stored on row r - 1.
    void terminatorRowsDrawTheKindOfTheRowAbove_data()
    {
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("tipo");
        QTest::newRow("start, row 1: open arrow") << false << 1 << int(freccie);
        QTest::newRow("start, row 6: cross") << false << 6 << int(croce);
        QTest::newRow("end, row 1: open arrow") << true << 1 << int(freccie);
        QTest::newRow("end, row 4: square") << true << 4 << int(quadrato);
    }
    void terminatorRowsDrawTheKindOfTheRowAbove()
    {
        QFETCH(bool, fine);
        QFETCH(int, riga);
        QFETCH(int, tipo);
        QComboBox combo;
        combo.addItem(QStringLiteral("Nessuno"), int(freccie));
        for (int k : {frecciepiene, trattino, quadrato, cerchio, croce})
            combo.addItem(QString(), k);
        combo.addItem(QString());
        std::unique_ptr<QStyledItemDelegate> delegato;
        if (fine)
            delegato = std::make_unique<comboTerminatore2Delegate>(&combo);
        else
            delegato = std::make_unique<comboTerminatore1Delegate>(&combo);

        QImage atteso(120, 30, QImage::Format_RGB32);
        atteso.fill(Qt::white);
        {
            QPainter p(&atteso);
            p.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            p.translate(60, 15);
            if (fine)
                disegnoterminatori::disegnaFine(p, tipo, disegnoterminatori::kMezzaCroceRiga);
            else
                disegnoterminatori::disegnaInizio(p, tipo, disegnoterminatori::kMezzaCroceRiga);
        }
        QCOMPARE(rigaDipinta(*delegato, combo, riga), atteso);

        // Row 0 is painted as the style paints its text.
        QStyledItemDelegate semplice;
        QCOMPARE(rigaDipinta(*delegato, combo, 0), rigaDipinta(semplice, combo, 0));
    }

    // A selected row gets the style's highlight over its picture; in dark mode the
    // samples are light grey.
    void selectionAndDarkModeOfTheSamples()
    {
        TabellaTipi tabella;
        QComboBox combo;
        tabella.riempi(combo);
        comboTipoLineaDelegate delegato(&combo);
        QPalette tavolozza = combo.palette();
        tavolozza.setColor(QPalette::Highlight, QColor(200, 0, 200));
        combo.setPalette(tavolozza);
        const QImage selezionata = rigaDipinta(delegato, combo, 0, QStyle::State_Selected | QStyle::State_Enabled);
        // The style fills the text's box with the highlight; the sample stays beside it.
        bool evidenziata = false;
        for (int y = 0; y < selezionata.height() && !evidenziata; ++y) {
            for (int x = 0; x < selezionata.width() && !evidenziata; ++x)
                evidenziata = selezionata.pixelColor(x, y) == QColor(200, 0, 200);
        }
        QVERIFY(evidenziata);
        QVERIFY(scuro(selezionata.pixelColor(60, 15)));

        const QScopedValueRollback<bool> scuroAttivo(DARK_MODE_ENABLED, true);
        const QImage grigia = rigaDipinta(delegato, combo, 0);
        QCOMPARE(grigia.pixelColor(60, 15), QColor(Qt::lightGray));
        std::vector<std::unique_ptr<CSpessoreLinee>> spessori;
        spessori.push_back(std::make_unique<CSpessoreLinee>());
        spessori.back()->setSpesorePixel(1);
        QComboBox comboSpessori;
        comboSpessori.addItem(QStringLiteral("s"), QVariant::fromValue(spessori.back().get()));
        comboSpessoreDelegate delegatoSpessori(&comboSpessori);
        QCOMPARE(rigaDipinta(delegatoSpessori, comboSpessori, 0).pixelColor(60, 15), QColor(Qt::lightGray));
    }

    // The label takes the contrast of its swatch: black on a translucent white box over a
    // light colour, white on a translucent black box over a dark one; the closed combo
    // draws the same swatch.
    void materialLabelsContrastWithTheirSwatch_data()
    {
        QTest::addColumn<QColor>("colore");
        QTest::addColumn<QColor>("box");
        QTest::addColumn<QColor>("testo");
        // 180 of 255 of the box over the swatch.
        QTest::newRow("pure yellow") << QColor(255, 255, 0) << QColor(255, 255, 180) << QColor(Qt::black);
        QTest::newRow("dark blue") << QColor(0, 0, 128) << QColor(0, 0, 38) << QColor(Qt::white);
    }
    void materialLabelsContrastWithTheirSwatch()
    {
        QFETCH(QColor, colore);
        QFETCH(QColor, box);
        QFETCH(QColor, testo);
        MaterialiComboBox combo;
        combo.addItem(QStringLiteral("Nessuno"));
        combo.addItem(QStringLiteral("HHHH"));
        combo.setItemData(1, QBrush(colore), Qt::DecorationRole);
        comboMaterialeDelegate delegato(&combo);
        const QImage riga = rigaDipinta(delegato, combo, 1);
        combo.setCurrentIndex(1);
        combo.resize(120, 30);
        const QImage faccia = dipinto(combo);
        for (const QImage& immagine : {riga, faccia}) {
            QCOMPARE(immagine.pixelColor(5, 15), colore);
            bool haBox = false;
            bool haTesto = false;
            for (int x = 30; x < 90; ++x) {
                for (int y = 5; y < 25; ++y) {
                    const QColor c = immagine.pixelColor(x, y);
                    haBox = haBox || (qAbs(c.red() - box.red()) <= 1 && qAbs(c.green() - box.green()) <= 1
                                      && qAbs(c.blue() - box.blue()) <= 1);
                    haTesto = haTesto || qAbs(c.lightness() - testo.lightness()) < 40;
                }
            }
            QVERIFY2(haBox, "no translucent box under the label");
            QVERIFY2(haTesto, "no label in the contrasting colour");
        }
    }

    // Layers of 12, 8 and 20 cm: bands from 10 to 22, 22 to 30 and 30 to 50, lines two
    // units thick at the top and bottom of the stack, hairlines between layers; a zoom
    // scales them all, and two zooms in and out come back to 1.
    void buildUpBandsFollowTheLayersAndTheZoom_data()
    {
        QTest::addColumn<int>("zoomAvanti");
        QTest::newRow("scale 1") << 0;
        QTest::newRow("one zoom in") << 1;
    }
    void buildUpBandsFollowTheLayersAndTheZoom()
    {
        QFETCH(int, zoomAvanti);
        QList<CtipoStrato*> strati;
        const QColor colori[] = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255)};
        const qreal spessori[] = {12, 8, 20};
        std::vector<std::unique_ptr<CtipoStrato>> possesso;
        for (int i = 0; i < 3; ++i) {
            possesso.push_back(std::make_unique<CtipoStrato>(nullptr));
            possesso.back()->spessore = spessori[i];
            possesso.back()->coloreStrato = colori[i];
            strati << possesso.back().get();
        }
        WidgetStratigrafia anteprima;
        anteprima.resize(300, 120);
        QImage bianca(anteprima.size(), QImage::Format_RGB32);
        bianca.fill(Qt::white);
        QCOMPARE(dipinto(anteprima), bianca);
        anteprima.setStrati(&strati);
        qreal s = 1.0;
        for (int i = 0; i < zoomAvanti; ++i)
            s *= WidgetStratigrafia::kZoomAvanti;
        anteprima.setScala(s);
        const QImage immagine = dipinto(anteprima);
        const auto a = [&](qreal unita) { return immagine.pixelColor(150, int(unita * s)); };
        const QColor nero(Qt::black);
        QCOMPARE(a(5), QColor(Qt::white));
        QCOMPARE(a(16), colori[0]);
        QCOMPARE(a(26), colori[1]);
        QCOMPARE(a(40), colori[2]);
        QCOMPARE(a(60), QColor(Qt::white));
        // Top and bottom: two units thick; between layers: one pixel.
        for (qreal bordo : {10.0, 50.0}) {
            QCOMPARE(immagine.pixelColor(150, qRound(bordo * s) - 1), nero);
            QCOMPARE(immagine.pixelColor(150, qRound(bordo * s)), nero);
        }
        QCOMPARE(immagine.pixelColor(150, int(10 * s + 2 * s + 0.5)), colori[0]);
        for (qreal separatore : {22.0, 30.0}) {
            const int y = int(separatore * s);
            QCOMPARE(immagine.pixelColor(150, y), nero);
            QVERIFY(immagine.pixelColor(150, y - 2) != nero && immagine.pixelColor(150, y + 2) != nero);
        }

        for (int i = 0; i < 2; ++i)
            s *= WidgetStratigrafia::kZoomAvanti;
        for (int i = 0; i < 2; ++i)
            s *= WidgetStratigrafia::kZoomIndietro;
        QVERIFY(qFuzzyCompare(s, zoomAvanti ? WidgetStratigrafia::kZoomAvanti : 1.0));
    }

    // After a layer hatched with a red dashed family, the separators below keep its pen.
    void separatorsAfterADiagonalLayerKeepItsPen()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& win = f.w();
        QVERIFY(win.m_listTipoLinea.size() > 2);
        *win.m_listTipoLinea.at(2)->dashPattern() = {0.2, 0.2};
        auto* fill = new CTipoDiagonaleFill(&win);
        auto* famiglia = new CTipoTratteggioDiagonale(&win);
        famiglia->colore = QColor(255, 0, 0);
        famiglia->m_listTipoLinea = 2;
        famiglia->passo = 100;  // no line inside the band: only the separators show the pen
        fill->diag << famiglia;
        CtipoStrato tratteggiato(&win);
        tratteggiato.spessore = 12;
        tratteggiato.coloreStrato = Qt::white;
        tratteggiato.riempimento = fill;
        CtipoStrato sotto(&win);
        sotto.spessore = 8;
        sotto.coloreStrato = Qt::white;
        QList<CtipoStrato*> strati{&tratteggiato, &sotto};
        WidgetStratigrafia anteprima;
        anteprima.resize(300, 80);
        anteprima.setStrati(&strati);
        const QImage immagine = dipinto(anteprima);
        // The hairline between the layers lies on the edge of rows 21 and 22.
        int riga = 21;
        if (trattiLungo(immagine, 22, 0, 300).inizi.size() > trattiLungo(immagine, 21, 0, 300).inizi.size())
            riga = 22;
        const Tratti separatore = trattiLungo(immagine, riga, 0, 300);
        QVERIFY2(separatore.inizi.size() > 10, "the separator is not dashed");
        QCOMPARE(immagine.pixelColor(separatore.inizi.at(5), riga), QColor(255, 0, 0));
        // The bottom of the stack too.
        QVERIFY(trattiLungo(immagine, 30, 0, 300).inizi.size() > 5);
    }

    // The texture's image tiled from its offset: one tile without repeats, rows or
    // columns with one repeat, everything with both; a texture of no size shows nothing.
    void texturePreviewTilesFromTheOffset_data()
    {
        QTest::addColumn<bool>("ripetiX");
        QTest::addColumn<bool>("ripetiY");
        QTest::addColumn<qreal>("altezza");
        QTest::addColumn<QString>("rossi");   // which of the probes are red
        // Probes: in the tile, right of it, below it, diagonally away.
        QTest::newRow("no repeat") << false << false << 100.0 << "1000";
        QTest::newRow("repeat x") << true << false << 100.0 << "1100";
        QTest::newRow("repeat y") << false << true << 100.0 << "1010";
        QTest::newRow("both") << true << true << 100.0 << "1111";
        QTest::newRow("no height") << true << true << 0.0 << "0000";
    }
    void texturePreviewTilesFromTheOffset()
    {
        QFETCH(bool, ripetiX);
        QFETCH(bool, ripetiY);
        QFETCH(qreal, altezza);
        QFETCH(QString, rossi);
        CtipoTexture texture(0);
        texture.hBitDiffuse = new QImage(10, 10, QImage::Format_RGB32);
        texture.hBitDiffuse->fill(Qt::red);
        texture.larghezza = 100;
        texture.altezza = altezza;
        texture.offsetX = 20;   // cm: 2 pixels of a 10-pixel tile 100 cm wide
        texture.offsetY = 30;
        texture.ripetiX = ripetiX;
        texture.ripetiY = ripetiY;
        texturePreviewWidget anteprima;
        anteprima.resize(100, 100);
        anteprima.setTexture(&texture);
        const QImage immagine = dipinto(anteprima);
        const QPoint sonde[] = {{5, 5}, {55, 5}, {5, 55}, {55, 55}};
        for (int i = 0; i < 4; ++i) {
            const bool rosso = immagine.pixelColor(sonde[i]) == QColor(Qt::red);
            QVERIFY2(rosso == (rossi.at(i) == QLatin1Char('1')), qPrintable(QStringLiteral("probe %1").arg(i)));
        }
        if (!ripetiX && !ripetiY) {
            QVERIFY(immagine.pixelColor(1, 5) != QColor(Qt::red));
            QVERIFY(immagine.pixelColor(5, 2) != QColor(Qt::red));
            QVERIFY(immagine.pixelColor(12, 5) != QColor(Qt::red));
        }
    }
};

TAVEM_TEST(TestAnteprimeStile)

} // namespace
} // namespace tst_anteprimestile

#include "tst_anteprimestile.moc"
