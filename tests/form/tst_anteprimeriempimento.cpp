// The fill pickers and previews as the fill editor and the fills table will show them:
// how far apart, how wide and how dashed each draws a diagonal family, which data a cell
// of the fills table draws by its group, the brush swatches, the hatch preview's zoom,
// and a button that tells double clicks from presses.
#include "app/mainwindow.h"
#include "core/risoluzioneschermo.h"
#include "styles/brushcombobox.h"
#include "styles/combobrushdelegate.h"
#include "styles/combodiagonaledelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/fillbutton.h"
#include "styles/qdoubleclickpushbutton.h"
#include "styles/tipodiagonalecombo.h"
#include "styles/treewidgetdelegate.h"
#include "styles/widgetbrush.h"
#include "styles/widgetdiagonale.h"
#include "tests/form/trattiimmagine.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

#include <algorithm>
#include <memory>

namespace tst_anteprimeriempimento {
namespace {

using tavemtest::Tratto;

// The screen the figures are given for.
constexpr qreal kDpiSchermo = 96;
const QSize kLato(240, 160);
// A column and a row well inside every preview, away from frames and arrows.
constexpr int kColonna = 100;
const QColor kRosso(Qt::red);

// A window at the reference 28 pixels per centimetre, with a solid and a (0.5, 0.25) cm
// dashed line type, and a thickness table whose index 3 is 5 pixels wide.
class FinestraRiempimenti : public MainWindow
{
public:
    static constexpr int kTipoTratteggiato = 1;
    static constexpr int kIndiceSpesso = 3;
    static constexpr int kPixelSpesso = 5;

    FinestraRiempimenti()
    {
        m_pixelCm = CSpessoreLinee::kPixelCmRiferimento;
        auto* tratteggiata = new CTipoLinea(this);
        *tratteggiata->dashPattern() = {0.5, 0.25};
        m_listTipoLinea = {new CTipoLinea(this), tratteggiata};
        m_listSpessorePenne.clear();
        for (int pixel : {1, 2, 3, kPixelSpesso}) {
            auto* spessore = new CSpessoreLinee(this);
            spessore->setSpesorePixel(pixel);
            m_listSpessorePenne << spessore;
        }
    }

    // One horizontal red family (angle 0) of `passo` cm, thickness index 3.
    CTipoDiagonaleFill* orizzontali(qreal passo, int tipoLinea = 0)
    {
        auto* famiglia = new CTipoTratteggioDiagonale(this);
        famiglia->passo = passo;
        famiglia->angolo = 0;
        famiglia->colore = kRosso;
        famiglia->spessore = kIndiceSpesso;
        famiglia->m_listTipoLinea = tipoLinea;
        auto* fill = new CTipoDiagonaleFill(this);
        fill->diag = {famiglia};
        return fill;
    }

    // A hatch pattern of horizontal continuous lines `passo` apart at scale 1.
    CTipoHatchRecFill* righe(qreal passo)
    {
        auto* hatch = new CTipoHatchRecFill(this);
        CTipoHatchRecFill::tipoDiagScalFill linea;
        linea.offsetY = passo;
        hatch->arrDash = {linea};
        hatch->numTotLine = 1;
        return hatch;
    }
};

QImage immagine(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage bianca(const QSize& lato = kLato)
{
    QImage tela(lato, QImage::Format_RGB32);
    tela.fill(Qt::white);
    return tela;
}

QImage dipintaDa(const QAbstractItemDelegate& delegato, const QModelIndex& indice, QStyle::State stato = {},
                 const QPalette& tavolozza = QPalette())
{
    QImage tela = bianca();
    QPainter painter(&tela);
    QStyleOptionViewItem opzione;
    opzione.rect = tela.rect();
    opzione.state = stato;
    opzione.palette = tavolozza;
    // As a view lays its cells out: the style highlights where the text goes.
    opzione.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    delegato.paint(&painter, opzione, indice);
    return tela;
}

// The fills table's model: the group title row, and under it one row whose column 1 is
// the cell the test fills.
struct TabellaRiempimenti {
    QStandardItemModel modello;
    QStandardItem* cella = new QStandardItem(QStringLiteral("nome"));

    explicit TabellaRiempimenti(int gruppo)
    {
        auto* titolo = new QStandardItem(QStringLiteral("Gruppo"));
        modello.appendRow(titolo);
        titolo->appendRow({new QStandardItem(), cella});
        cella->setData(gruppo, TreeWidgetDelegate::kRuoloGruppo);
    }
    QModelIndex titolo() const { return modello.index(0, 0); }
    QModelIndex indice() const { return modello.index(0, 1, titolo()); }
};

enum Anteprima { kWidgetDiagonale, kFillButton, kTipoDiagonaleCombo, kCellaTabella, kRigaCombo };

QImage anteprima(Anteprima tipo, FinestraRiempimenti& win, CTipoDiagonaleFill* fill)
{
    switch (tipo) {
    case kWidgetDiagonale: {
        WidgetDiagonale w;
        w.resize(kLato);
        w.setTratteggio(fill);
        return immagine(w);
    }
    case kFillButton: {
        FillButton b;
        b.resize(kLato);
        b.setFill(fill);
        return immagine(b);
    }
    case kTipoDiagonaleCombo: {
        TipoDiagonaleCombo c;
        QObject editor(&win);
        c.setDialogRiempimenti(&editor);
        c.resize(kLato);
        c.addItem(QStringLiteral("a"), QVariant::fromValue<void*>(fill));
        return immagine(c);
    }
    case kCellaTabella: {
        TabellaRiempimenti tabella(TreeWidgetDelegate::kTratteggi);
        tabella.cella->setData(QVariant::fromValue<void*>(fill), Qt::UserRole);
        return dipintaDa(TreeWidgetDelegate(), tabella.indice());
    }
    case kRigaCombo: {
        QComboBox combo;
        combo.addItem(QString(), QVariant::fromValue<void*>(fill));
        comboDiagonaleDelegate delegato(&combo);
        return dipintaDa(delegato, combo.model()->index(0, 0));
    }
    }
    return {};
}

// The runs of red down the sample column, less the first and last, which a clip may cut.
QVector<Tratto> lineeInterne(const QImage& tela)
{
    QVector<Tratto> linee = tavemtest::tratti(tela, kColonna, kRosso, true);
    if (linee.size() > 2)
        linee = linee.mid(1, linee.size() - 2);
    return linee;
}

class TestAnteprimeRiempimento : public QObject
{
    Q_OBJECT

private:
    tavemtest::PrompterProva m_prompter;
    std::unique_ptr<FinestraRiempimenti> m_win;

private Q_SLOTS:
    void initTestCase()
    {
        risoluzioneSchermo::imposta(kDpiSchermo);
        m_win = std::make_unique<FinestraRiempimenti>();
    }

    void cleanupTestCase()
    {
        m_win.reset();
        risoluzioneSchermo::imposta(0);
    }

    // Spacing 0.2 cm: 8.66 px at the fixed 110 dpi, 7.56 px on a 96 dpi screen. The pen
    // is the thickness index itself in the small pickers, the table's width in the editor.
    void diagonalFamilySpacingAndWidth_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qreal>("passo");
        QTest::addColumn<int>("larghezza");
        QTest::newRow("WidgetDiagonale") << int(kWidgetDiagonale) << 8.66 << FinestraRiempimenti::kPixelSpesso;
        QTest::newRow("FillButton") << int(kFillButton) << 8.66 << 3;
        QTest::newRow("TipoDiagonaleCombo") << int(kTipoDiagonaleCombo) << 7.56 << 3;
        QTest::newRow("fills table cell") << int(kCellaTabella) << 7.56 << 3;
        QTest::newRow("diagonal combo row") << int(kRigaCombo) << 7.56 << 3;
    }

    void diagonalFamilySpacingAndWidth()
    {
        QFETCH(int, tipo);
        QFETCH(qreal, passo);
        QFETCH(int, larghezza);
        const QVector<Tratto> linee = lineeInterne(anteprima(Anteprima(tipo), *m_win, m_win->orizzontali(0.2)));
        QVERIFY2(linee.size() >= 10, qPrintable(QString::number(linee.size())));
        QVERIFY2(qAbs(tavemtest::passoMedio(linee) - passo) < 0.1,
                 qPrintable(QString::number(tavemtest::passoMedio(linee))));
        for (const Tratto& linea : linee)
            QCOMPARE(linea.lunghezza, larghezza);
    }

    // The (0.5, 0.25) cm dashes repeat every 0.75 cm at the preview's scale, however wide
    // the pen: Qt counts dashes in pen widths, the line type in centimetres.
    void dashedFamilyKeepsItsPeriod_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qreal>("periodo");
        const qreal fisso = 0.75 * 110 / 2.54;
        const qreal schermo = 0.75 * kDpiSchermo / 2.54;
        QTest::newRow("WidgetDiagonale") << int(kWidgetDiagonale) << fisso;
        QTest::newRow("FillButton") << int(kFillButton) << fisso;
        QTest::newRow("TipoDiagonaleCombo") << int(kTipoDiagonaleCombo) << schermo;
        QTest::newRow("fills table cell") << int(kCellaTabella) << schermo;
        // The combo's rows space at the screen's size but dash at the window's.
        QTest::newRow("diagonal combo row") << int(kRigaCombo) << 0.75 * CSpessoreLinee::kPixelCmRiferimento;
    }

    void dashedFamilyKeepsItsPeriod()
    {
        QFETCH(int, tipo);
        QFETCH(qreal, periodo);
        // Widely spaced, so a row through a line's middle meets that line alone.
        const QImage tela = anteprima(Anteprima(tipo), *m_win,
                                      m_win->orizzontali(1.5, FinestraRiempimenti::kTipoTratteggiato));
        // The sample column may fall in a gap of every line: find a line on any column.
        QVector<Tratto> trattini;
        for (int x = 40; x < 200 && trattini.isEmpty(); ++x) {
            const QVector<Tratto> qui = tavemtest::tratti(tela, x, kRosso, true);
            if (!qui.isEmpty())
                trattini = tavemtest::tratti(tela, qRound(qui.first().mezzo()), kRosso, false);
        }
        const qreal misurato = tavemtest::periodoInterno(trattini);
        QVERIFY2(qAbs(misurato - periodo) < 1.0, qPrintable(QStringLiteral("%1 vs %2").arg(misurato).arg(periodo)));
    }

    // The group code says what a cell draws, not the fill's kind: a "Tasselli" cell (5)
    // shows its brush, a "Scalabili" cell (4) its hatch pattern in dark grey.
    void fillsTableCellDrawsByItsGroup()
    {
        CTipoHatchRecFill* hatch = m_win->righe(10);
        TreeWidgetDelegate delegato;
        const QPoint centro(kLato.width() / 2, kLato.height() / 2);
        const QColor verde(Qt::green);
        for (int gruppo : {int(TreeWidgetDelegate::kTasselli), int(TreeWidgetDelegate::kScalabili)}) {
            TabellaRiempimenti tabella(gruppo);
            tabella.cella->setData(QBrush(verde), Qt::DecorationRole);
            tabella.cella->setData(QVariant::fromValue<void*>(hatch), Qt::UserRole);
            const QImage tela = dipintaDa(delegato, tabella.indice());
            const QVector<Tratto> righe = tavemtest::tratti(tela, kColonna, QColor(Qt::darkGray), true);
            if (gruppo == TreeWidgetDelegate::kTasselli) {
                QCOMPARE(tela.pixelColor(20, 40), verde);
            } else {
                QVERIFY(tela.pixelColor(20, 40) != verde);
                // Frame top and bottom, and the pattern's lines 10 px apart between.
                QVERIFY2(righe.size() > 10, qPrintable(QString::number(righe.size())));
                QVERIFY(qAbs(tavemtest::passoMedio(righe.mid(1, righe.size() - 2)) - 10) < 0.2);
            }
        }
        // A fill cell without its data draws the frame alone; a group title draws nothing but its text.
        TabellaRiempimenti vuota(TreeWidgetDelegate::kImmagini);
        QCOMPARE(dipintaDa(delegato, vuota.indice()).pixelColor(centro.x(), 10), QColor(Qt::white));
        QCOMPARE(dipintaDa(delegato, vuota.indice()).pixelColor(1, 10), QColor(Qt::darkGray));
        QCOMPARE(dipintaDa(delegato, vuota.titolo()).pixelColor(1, 10), QColor(Qt::white));
    }

    // A selected fill cell is framed in blue with no highlight over its swatch; a selected
    // group title gets the ordinary highlight. Fill rows are 50 pixels taller.
    void fillsTableSelectionAndRowHeight()
    {
        TreeWidgetDelegate delegato;
        TabellaRiempimenti tabella(TreeWidgetDelegate::kMonocolore);
        tabella.cella->setData(QBrush(Qt::green), Qt::DecorationRole);
        QPalette tavolozza;
        const QColor evidenza(255, 0, 255);
        tavolozza.setColor(QPalette::Highlight, evidenza);
        const QStyle::State scelta = QStyle::State_Selected | QStyle::State_Enabled | QStyle::State_Active;

        const auto evidenziati = [&evidenza](const QImage& tela) {
            int n = 0;
            for (int y = 0; y < tela.height(); ++y) {
                for (int x = 0; x < tela.width(); ++x)
                    n += tela.pixelColor(x, y) == evidenza;
            }
            return n;
        };
        const QImage cella = dipintaDa(delegato, tabella.indice(), scelta, tavolozza);
        QCOMPARE(cella.pixelColor(2, 40), QColor(Qt::blue));
        QCOMPARE(cella.pixelColor(20, 40), QColor(Qt::green));
        QCOMPARE(evidenziati(cella), 0);
        QVERIFY(evidenziati(dipintaDa(delegato, tabella.titolo(), scelta, tavolozza)) > 0);

        QStyleOptionViewItem opzione;
        const QStyledItemDelegate base;
        QCOMPARE(delegato.sizeHint(opzione, tabella.indice()).height(),
                 base.sizeHint(opzione, tabella.indice()).height() + 50);
        QCOMPARE(delegato.sizeHint(opzione, tabella.titolo()), base.sizeHint(opzione, tabella.titolo()));
    }

    // The brush lists show the brush, never the name; a row is a grey-framed swatch.
    void brushListsShowTheirBrush()
    {
        brushComboBox combo;
        combo.resize(kLato);
        combo.addItem(QStringLiteral("verde"));
        combo.setItemData(0, QBrush(Qt::green), Qt::DecorationRole);
        combo.addItem(QStringLiteral("senza pennello"));
        QCOMPARE(immagine(combo).pixelColor(kColonna, 80), QColor(Qt::green));
        QCOMPARE(combo.itemText(0), QString());
        QCOMPARE(combo.itemText(1), QString());
        combo.setCurrentIndex(1);
        QVERIFY(immagine(combo).pixelColor(kColonna, 80) != QColor(Qt::green));

        comboBrushDelegate delegato(&combo);
        const QImage riga = dipintaDa(delegato, combo.model()->index(0, 0));
        QCOMPARE(riga.pixelColor(kColonna, 80), QColor(Qt::green));
        QCOMPARE(riga.pixelColor(kLato.width() - 1, 80), QColor(Qt::gray));
        QCOMPARE(riga.pixelColor(0, 80), QColor(Qt::white));
    }

    // The editor's previews: the brush over the whole widget; a hatch pattern zoomed by
    // the preview's scale; a zoom by nothing is refused, since none could undo it.
    void editorPreviews()
    {
        auto* tassello = new CTipoTasselloFill(m_win.get());
        tassello->setFillBrush(QBrush(Qt::green));
        WidgetBrush pennello;
        pennello.resize(kLato);
        const QColor sfondo = immagine(pennello).pixelColor(kColonna, 80);
        pennello.setBrush(tassello);
        QCOMPARE(immagine(pennello).pixelColor(kColonna, 80), QColor(Qt::green));
        QVERIFY(sfondo != QColor(Qt::green));

        WidgetDiagonale anteprima;
        anteprima.resize(kLato);
        anteprima.setTratteggio(tassello);
        QCOMPARE(immagine(anteprima).pixelColor(kColonna, 80), QColor(Qt::green));
        anteprima.setTratteggio(m_win->righe(10));
        const QColor nero(Qt::black);
        QVERIFY(qAbs(tavemtest::passoMedio(tavemtest::tratti(immagine(anteprima), kColonna, nero, true)) - 10) < 0.2);
        anteprima.setScalaHatch(2);
        QVERIFY(qAbs(tavemtest::passoMedio(tavemtest::tratti(immagine(anteprima), kColonna, nero, true)) - 20) < 0.2);
        anteprima.setScalaHatch(0);
        anteprima.setScalaHatch(qInf());
        QCOMPARE(anteprima.scalaHatch(), 2.0);
    }

    // The fill editor's list without its editor draws the plain face alone.
    void diagonalListWithoutEditorDrawsNoSample()
    {
        TipoDiagonaleCombo combo;
        combo.resize(kLato);
        combo.addItem(QStringLiteral("a"), QVariant::fromValue<void*>(m_win->orizzontali(0.2)));
        QVERIFY(tavemtest::tratti(immagine(combo), kColonna, kRosso, true).isEmpty());
        QCOMPARE(combo.itemText(0), QString());
    }

    void doubleClickIsNoSecondPress()
    {
        QDoubleClickPushButton bottone;
        bottone.resize(80, 30);
        QSignalSpy doppi(&bottone, &QDoubleClickPushButton::doubleClicked);
        QSignalSpy premuti(&bottone, &QPushButton::pressed);
        QSignalSpy cliccati(&bottone, &QPushButton::clicked);
        const QPointF dove(40, 15);
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            QMouseEvent evento(tipo, dove, bottone.mapToGlobal(dove), Qt::LeftButton,
                               tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&bottone, &evento);
        }
        QCOMPARE(doppi.count(), 1);
        QCOMPARE(premuti.count(), 1);
        QCOMPARE(cliccati.count(), 1);
        QVERIFY(!bottone.isDown());
    }
};

TAVEM_TEST(TestAnteprimeRiempimento)

} // namespace
} // namespace tst_anteprimeriempimento

#include "tst_anteprimeriempimento.moc"
