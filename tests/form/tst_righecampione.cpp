// The pop-up rows of the style combos that show a picture instead of a name: a marker's
// shape, a colour, a diagonal or hatch sample, with the selection highlight over the
// finished picture; the hatch list's closed face; and the built-in hatch patterns.
#include "app/mainwindow.h"
#include "app/temascuro.h"
#include "core/globaliunit.h"
#include "styles/combodelegate.h"
#include "styles/combodiagonaledelegate.h"
#include "styles/combohatchdelegate.h"
#include "styles/combomarkerdelegate.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/hatchpredefiniti.h"
#include "styles/markercombobox.h"
#include "styles/terminatore1combobox.h"
#include "styles/terminatore2combobox.h"
#include "styles/tipohatchcombo.h"
#include "tests/form/trattiimmagine.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QScopedValueRollback>
#include <QStyleOptionViewItem>
#include <QTest>

#include <functional>

namespace tst_righecampione {
namespace {

const QSize kLatoRiga(120, 30);
const QPoint kCentro(60, 15);
const QColor kEvidenza(255, 0, 255);
// The style highlights a selected row where its text goes: a text of spaces puts the
// highlight over the whole width without a glyph in the way.
const QString kTestoBianco(40, QLatin1Char(' '));

QImage bianca(const QSize& lato = kLatoRiga)
{
    QImage tela(lato, QImage::Format_RGB32);
    tela.fill(Qt::white);
    return tela;
}

QImage rigaDipinta(const QAbstractItemDelegate& delegato, const QComboBox& combo, int riga, bool scelta = false)
{
    QImage tela = bianca();
    QPainter painter(&tela);
    QStyleOptionViewItem opzione;
    opzione.rect = tela.rect();
    if (scelta)
        opzione.state = QStyle::State_Selected | QStyle::State_Enabled | QStyle::State_Active;
    opzione.palette.setColor(QPalette::Highlight, kEvidenza);
    // As a list view lays its rows out: the style highlights the text's place.
    opzione.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    delegato.paint(&painter, opzione, combo.model()->index(riga, 0));
    return tela;
}

QImage immagine(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The marker shapes as the pickers are meant to draw them about the row's middle: the
// cross of half size 10, then the marker's own strokes and filled shapes.
using Figura = std::function<void(QPainter&)>;

void lineeCroce(QPainter& p, qreal mezzaVerticale)
{
    p.drawLine(QPointF(-10, 0), QPointF(10, 0));
    p.drawLine(QPointF(0, -mezzaVerticale), QPointF(0, mezzaVerticale));
}

void croceRiga(QPainter& p)
{
    lineeCroce(p, 10);
}

// On the closed faces the cross's vertical stroke is shorter: 20 / 3 each way.
void croceFaccia(QPainter& p)
{
    lineeCroce(p, 20.0 / 3.0);
}

// `figura` drawn over `faccia` about its middle, with a one-pixel pen of `colore`.
QImage sopraFaccia(QImage faccia, const Figura& figura, const QColor& colore)
{
    QPainter p(&faccia);
    p.setPen(QPen(colore, 1));
    p.translate(faccia.width() / 2, faccia.height() / 2);
    figura(p);
    return faccia;
}

// A terminator combo as the window fills it: "Nessuno", then six rows whose user-role
// values, shifted by one, are the markers of rows 1 to 6; row 7's marker has no picture.
template <typename Combo>
void riempiTerminatori(Combo& combo)
{
    combo.addItem(QStringLiteral("Nessuno"));
    const int marcatori[] = {freccie, frecciepiene, trattino, quadrato, cerchio, croce, nessuno};
    for (int marker : marcatori) {
        combo.addItem(QString());
        combo.setItemData(combo.count() - 2, marker, Qt::UserRole);
    }
}

void pieno(QPainter& p)
{
    p.setBrush(p.pen().color());
}

QImage figuraAttesa(const Figura& figura, const QColor& colore = Qt::black)
{
    QImage tela = bianca();
    if (figura) {
        QPainter p(&tela);
        p.setPen(QPen(QBrush(colore), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.translate(kCentro);
        figura(p);
    }
    return tela;
}

// A window whose main window the fills name as their parent.
struct Finestra {
    tavemtest::PrompterProva prompter;
    MainWindow win;
    ~Finestra() { win.setWindowModified(false); }

    // Horizontal continuous lines `passo` apart at scale 1.
    CTipoHatchRecFill* righe(qreal passo)
    {
        auto* hatch = new CTipoHatchRecFill(&win);
        CTipoHatchRecFill::tipoDiagScalFill linea;
        linea.offsetY = passo;
        hatch->arrDash = {linea};
        hatch->numTotLine = 1;
        return hatch;
    }
};

class TestRigheCampione : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every marker code: the six with a picture draw it on the cross, the others leave
    // the row empty.
    void markerRowsDrawTheirShape_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<Figura>("figura");
        const QRectF quadratino(-4, -4, 8, 8);
        QTest::newRow("asterisco") << int(asterisco) << Figura();
        QTest::newRow("triangolo") << int(triangolo) << Figura();
        QTest::newRow("quadrato") << int(quadrato) << Figura([quadratino](QPainter& p) {
            croceRiga(p);
            pieno(p);
            p.drawRect(quadratino);
        });
        QTest::newRow("cerchio") << int(cerchio) << Figura([quadratino](QPainter& p) {
            croceRiga(p);
            pieno(p);
            p.drawEllipse(quadratino);
        });
        QTest::newRow("croce") << int(croce) << Figura(croceRiga);
        QTest::newRow("puntino") << int(puntino) << Figura();
        QTest::newRow("attacco") << int(attacco) << Figura();
        QTest::newRow("freccie") << int(freccie) << Figura([](QPainter& p) {
            croceRiga(p);
            p.drawLine(QPointF(-7.07, -3), QPointF(7.07, 3));
            p.drawLine(QPointF(-7.07, 3), QPointF(7.07, -3));
        });
        QTest::newRow("frecciepiene") << int(frecciepiene) << Figura([](QPainter& p) {
            croceRiga(p);
            pieno(p);
            p.drawPolygon(QPolygonF({QPointF(-7.07, -2.5), QPointF(7.07, 2.5), QPointF(7.07, -2.5),
                                     QPointF(-7.07, 2.5), QPointF(-7.07, -2.5)}));
        });
        QTest::newRow("trattino") << int(trattino) << Figura([](QPainter& p) {
            croceRiga(p);
            QPen doppia = p.pen();
            doppia.setWidth(2);
            p.setPen(doppia);
            p.drawLine(QPointF(-7.07, -7.07), QPointF(7.07, 7.07));
        });
        QTest::newRow("quotasolaio") << int(quotasolaio) << Figura();
        QTest::newRow("nessuno") << int(nessuno) << Figura();
        QTest::newRow("posizione") << int(posizione) << Figura();
    }

    void markerRowsDrawTheirShape()
    {
        QFETCH(int, marker);
        QFETCH(Figura, figura);
        QComboBox combo;
        combo.addItem(QString(), marker);
        comboMarkerDelegate delegato(&combo);
        QCOMPARE(rigaDipinta(delegato, combo, 0), figuraAttesa(figura));
    }

    // Light grey on a dark desktop; a selected row is covered by the highlight drawn after
    // its picture.
    void markerRowsInDarkModeAndSelected()
    {
        QComboBox combo;
        combo.addItem(QString(), int(quadrato));
        comboMarkerDelegate delegato(&combo);
        {
            QScopedValueRollback<bool> scuro(DARK_MODE_ENABLED, true);
            const QImage riga = rigaDipinta(delegato, combo, 0);
            QCOMPARE(riga, figuraAttesa(
                               [](QPainter& p) {
                                   croceRiga(p);
                                   pieno(p);
                                   p.drawRect(QRectF(-4, -4, 8, 8));
                               },
                               Qt::lightGray));
        }
        combo.setItemText(0, kTestoBianco);
        const QPoint suCroce = kCentro + QPoint(-8, 0);
        QCOMPARE(rigaDipinta(delegato, combo, 0).pixelColor(suCroce), QColor(Qt::black));
        QCOMPARE(rigaDipinta(delegato, combo, 0, true).pixelColor(suCroce), kEvidenza);
    }

    void colourRowsAreTheirColour()
    {
        QComboBox combo;
        combo.addItem(kTestoBianco);
        combo.setItemData(0, QColor(Qt::green), Qt::DecorationRole);
        comboDelegate delegato(&combo);
        QCOMPARE(rigaDipinta(delegato, combo, 0).pixelColor(kCentro), QColor(Qt::green));
        QCOMPARE(rigaDipinta(delegato, combo, 0, true).pixelColor(kCentro), kEvidenza);
    }

    // The closed faces: the marker combo draws its marker on the short cross, in the
    // palette's text colour of when it was made, whatever the palette becomes; with no
    // current row only the face.
    void markerComboFace()
    {
        MarkerComboBox combo;
        const QColor colore = combo.palette().color(QPalette::WindowText);
        QPalette tavolozza = combo.palette();
        tavolozza.setColor(QPalette::WindowText, Qt::red);
        QComboBox semplice;
        for (QComboBox* c : {static_cast<QComboBox*>(&combo), &semplice}) {
            c->setPalette(tavolozza);
            c->resize(120, 30);
        }
        QCOMPARE(immagine(combo), immagine(semplice));
        const QList<QPair<int, Figura>> casi = {
            {quadrato, [](QPainter& p) { croceFaccia(p); pieno(p); p.drawRect(QRectF(-4, -4, 8, 8)); }},
            {freccie, [](QPainter& p) {
                 croceFaccia(p);
                 p.drawLine(QPointF(-7.07, -3), QPointF(7.07, 3));
                 p.drawLine(QPointF(-7.07, 3), QPointF(7.07, -3));
             }},
            {croce, croceFaccia},
        };
        combo.addItem(QString(), int(asterisco));
        semplice.addItem(QString());
        const QImage faccia = immagine(semplice);
        QCOMPARE(immagine(combo), faccia);
        for (const auto& [marker, figura] : casi) {
            combo.setItemData(0, marker, Qt::UserRole);
            QCOMPARE(immagine(combo), sopraFaccia(faccia, figura, colore));
        }
    }

    // Row 0 ("Nessuno") is the face alone; row 1 the open arrow, leaving right at the
    // start and arriving from the left at the end; row 6 the cross, the same at both ends.
    void terminatorComboFaces()
    {
        Terminatore1ComboBox inizio;
        Terminatore2ComboBox fine;
        riempiTerminatori(inizio);
        riempiTerminatori(fine);
        const QColor colore = inizio.palette().color(QPalette::WindowText);
        const Figura frecciaInizio = [](QPainter& p) {
            p.drawLine(QPointF(0, 0), QPointF(10, 0));
            p.drawLine(QPointF(0, 0), QPointF(7.07, 3));
            p.drawLine(QPointF(0, 0), QPointF(7.07, -3));
        };
        const Figura frecciaFine = [](QPainter& p) {
            p.drawLine(QPointF(-10, 0), QPointF(0, 0));
            p.drawLine(QPointF(-7.07, -3), QPointF(0, 0));
            p.drawLine(QPointF(-7.07, 3), QPointF(0, 0));
        };
        QComboBox semplice;
        riempiTerminatori(semplice);
        semplice.resize(120, 30);
        for (QComboBox* c : {static_cast<QComboBox*>(&inizio), static_cast<QComboBox*>(&fine)}) {
            c->resize(120, 30);
            // The face with a row that has no picture, and no text.
            c->setCurrentIndex(7);
            const QImage faccia = immagine(*c);
            c->setCurrentIndex(1);
            QCOMPARE(immagine(*c), sopraFaccia(faccia, c == &inizio ? frecciaInizio : frecciaFine, colore));
            c->setCurrentIndex(6);
            QCOMPARE(immagine(*c), sopraFaccia(faccia, croceFaccia, colore));
            c->setCurrentIndex(0);
            QCOMPARE(immagine(*c), immagine(semplice));
        }
    }

    // A sample row whose record is missing stays empty, and is still highlighted when
    // selected; the sample rows are 20 pixels taller than a line of text.
    void sampleRowsWithoutRecord()
    {
        QComboBox combo;
        combo.addItem(kTestoBianco, QVariant::fromValue<void*>(nullptr));
        comboDiagonaleDelegate diagonale(&combo);
        comboHatchDelegate hatch(&combo);
        const QStyledItemDelegate base;
        QStyleOptionViewItem opzione;
        const QModelIndex riga = combo.model()->index(0, 0);
        for (const QStyledItemDelegate* delegato :
             {static_cast<const QStyledItemDelegate*>(&diagonale), static_cast<const QStyledItemDelegate*>(&hatch)}) {
            QCOMPARE(rigaDipinta(*delegato, combo, 0), bianca());
            QCOMPARE(rigaDipinta(*delegato, combo, 0, true).pixelColor(kCentro), kEvidenza);
            QCOMPARE(delegato->sizeHint(opzione, riga).height(), base.sizeHint(opzione, riga).height() + 20);
        }
    }

    // A hatch row: its framed sample, the pattern's lines 10 px apart inside.
    void hatchRowDrawsThePatternInAFrame()
    {
        Finestra f;
        QComboBox combo;
        combo.addItem(QString(), QVariant::fromValue<void*>(f.righe(10)));
        comboHatchDelegate delegato(&combo);
        QImage tela(120, 100, QImage::Format_RGB32);
        tela.fill(Qt::white);
        {
            QPainter painter(&tela);
            QStyleOptionViewItem opzione;
            opzione.rect = tela.rect();
            delegato.paint(&painter, opzione, combo.model()->index(0, 0));
        }
        QCOMPARE(tela.pixelColor(1, 50), QColor(Qt::black));
        QCOMPARE(tela.pixelColor(0, 50), QColor(Qt::white));
        const QVector<tavemtest::Tratto> linee = tavemtest::tratti(tela, 60, Qt::black, true);
        QVERIFY2(linee.size() >= 9, qPrintable(QString::number(linee.size())));
        QVERIFY(qAbs(tavemtest::passoMedio(linee.mid(1, linee.size() - 2)) - 10) < 0.2);
    }

    // The hatch list shows the pattern, never the names, and only once it has its editor
    // and a current row.
    void hatchListFace()
    {
        Finestra f;
        TipoHatchCombo combo;
        QComboBox semplice;
        for (QComboBox* c : {static_cast<QComboBox*>(&combo), &semplice})
            c->resize(200, 100);
        QCOMPARE(immagine(combo), immagine(semplice));

        combo.addItem(QStringLiteral("Ansi31"), QVariant::fromValue<void*>(f.righe(10)));
        combo.addItem(QStringLiteral("Ansi32"), QVariant::fromValue<void*>(f.righe(20)));
        semplice.addItem(QString());
        semplice.addItem(QString());
        const QImage senzaEditor = immagine(combo);
        QCOMPARE(combo.itemText(0), QString());
        QCOMPARE(combo.itemText(1), QString());
        QCOMPARE(senzaEditor, immagine(semplice));

        QObject editor(&f.win);
        combo.setDialogRiempimenti(&editor);
        const QImage faccia = immagine(combo);
        const QVector<tavemtest::Tratto> linee = tavemtest::tratti(faccia, 60, Qt::black, true);
        QVERIFY2(linee.size() >= 8, qPrintable(QString::number(linee.size())));
        QVERIFY(qAbs(tavemtest::passoMedio(linee) - 10) < 0.2);
        // Inside the sample's frame: 6 from the top, 8 from the bottom, and no outline.
        QVERIFY(linee.first().inizio >= 6);
        QVERIFY(linee.last().inizio + linee.last().lunghezza <= 100 - 8);
        QVERIFY(faccia != senzaEditor);
    }

    // A preset written over a fill that held another pattern leaves nothing of it: the
    // families, their unused dash slots, the whole pattern's angle and origin.
    void presetReplacesAUsedPattern()
    {
        Finestra f;
        CTipoHatchRecFill usato(&f.win);
        usato.angle = 30;
        usato.originPointX = 5;
        usato.originPointY = -2;
        CTipoHatchRecFill::tipoDiagScalFill vecchia;
        vecchia.nDash = 3;
        std::fill(std::begin(vecchia.dash), std::end(vecchia.dash), 7.0);
        vecchia.color = Qt::red;
        usato.arrDash = {vecchia, vecchia, vecchia, vecchia, vecchia};
        usato.numTotLine = 5;
        const int ansi35 = 4;
        QCOMPARE(hatchPredefiniti::nome(ansi35), QStringLiteral("Ansi35"));
        hatchPredefiniti::applica(usato, ansi35);
        QCOMPARE(usato.nomeFill(), QStringLiteral("Ansi35"));
        QCOMPARE(usato.angle, 0.0);
        QCOMPARE(usato.originPointX, 0.0);
        QCOMPARE(usato.originPointY, 0.0);
        QCOMPARE(usato.scale, 1.0);
        QCOMPARE(usato.numTotLine, 2);
        QCOMPARE(usato.arrDash.size(), 2);
        QCOMPARE(usato.arrDash.at(0).nDash, qint16(0));
        QCOMPARE(usato.arrDash.at(1).nDash, qint16(2));
        // A dash, a gap, a dot and a gap, then empty slots.
        const qreal attesi[] = {7.9375, -1.5875, 0, -1.5875, 0, 0};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(usato.arrDash.at(1).dash[i], attesi[i]);
            QCOMPARE(usato.arrDash.at(0).dash[i], 0.0);
        }
        QCOMPARE(usato.arrDash.at(1).color, QColor(Qt::black));
        QCOMPARE(usato.arrDash.at(1).baseX, 4.49013);
        // Past the table nothing changes.
        QTest::ignoreMessage(QtWarningMsg, "No built-in hatch pattern 11");
        hatchPredefiniti::applica(usato, hatchPredefiniti::numero());
        QCOMPARE(usato.nomeFill(), QStringLiteral("Ansi35"));
    }
};

TAVEM_TEST(TestRigheCampione)

} // namespace
} // namespace tst_righecampione

#include "tst_righecampione.moc"
