// The style widgets the form places: what they paint of their entry, the material index
// lookup, the drafting angle shown, and the keyboard rings of the coordinate fields.
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "styles/colorbutton.h"
#include "styles/colorcombobox.h"
#include "styles/etichettacontrastata.h"
#include "styles/fillbutton.h"
#include "styles/keypresstab.h"
#include "styles/materialicombobox.h"
#include "styles/mylineedit.h"
#include "styles/pushtecnigrafo.h"
#include "styles/qclickslider.h"
#include "styles/spessorelineacombo.h"
#include "styles/terminatore1combobox.h"
#include "styles/terminatore2combobox.h"
#include "tests/testrunner.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace tst_widgetstile {
namespace {

const QSize kLatoCombo(120, 30);
// The middle of a combo's face, where the end pictures are drawn and the style draws
// nothing of its own; centred on the picture's origin, so that mirroring keeps it.
const QRect kCentro(48, 5, 25, 20);

QImage immagine(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of the face's middle where `con` differs from `senza`.
QSet<QPoint> disegnati(const QImage& con, const QImage& senza)
{
    QSet<QPoint> punti;
    for (int y = kCentro.top(); y <= kCentro.bottom(); ++y) {
        for (int x = kCentro.left(); x <= kCentro.right(); ++x) {
            if (con.pixel(x, y) != senza.pixel(x, y))
                punti.insert(QPoint(x, y));
        }
    }
    return punti;
}

// A terminator combo as the window fills it: "Nessuno", then six rows whose user-role
// values, shifted by one, name the markers of rows 1 to 6; and one more empty row whose
// marker has no picture, the bare face.
constexpr int kRigaSenzaFigura = 7;
// At most one pixel in this many may differ between a picture and the other's mirror.
constexpr int kQuotaPixelDiversi = 3;

template <typename Combo>
void riempiTerminatori(Combo& combo)
{
    combo.addItem(QStringLiteral("Nessuno"));
    for (int i = 0; i < kRigaSenzaFigura; ++i)
        combo.addItem(QString());
    const int marcatori[] = {freccie, frecciepiene, trattino, quadrato, cerchio, croce, nessuno};
    for (int r = 0; r < kRigaSenzaFigura; ++r)
        combo.setItemData(r, marcatori[r], Qt::UserRole);
    combo.resize(kLatoCombo);
}

class TestWidgetStile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void materialIndexIsByIdentity()
    {
        MainWindow win;
        auto* primo = new CTipoMateriale(&win);
        auto* secondo = new CTipoMateriale(&win);
        auto* estraneo = new CTipoMateriale(&win);
        win.materiale = {primo, secondo, primo, secondo};
        QCOMPARE(MaterialiComboBox::materialeIndex(nullptr, &win), 0);
        // Entry 0 is "no material", even when a record stands there.
        QCOMPARE(MaterialiComboBox::materialeIndex(primo, &win), 2);
        QCOMPARE(MaterialiComboBox::materialeIndex(secondo, &win), 1);
        QCOMPARE(MaterialiComboBox::materialeIndex(estraneo, &win), 0);
    }

    void labelContrast_data()
    {
        QTest::addColumn<QColor>("colore");
        QTest::addColumn<bool>("scuro");
        QTest::newRow("yellow") << QColor::fromRgbF(1, 1, 0) << false;
        QTest::newRow("dark blue") << QColor::fromRgbF(0, 0, 0.5) << true;
        QTest::newRow("mid grey") << QColor::fromRgbF(0.5, 0.5, 0.5) << false;
    }

    void labelContrast()
    {
        QFETCH(QColor, colore);
        QFETCH(bool, scuro);
        QCOMPARE(etichettacontrastata::luminanza(colore) < 0.5, scuro);
    }

    void colorSwatches()
    {
        ColorButton bottone;
        bottone.resize(40, 30);
        QCOMPARE(bottone.color(), QColor(Qt::black));
        bottone.setColor(Qt::red);
        QCOMPARE(immagine(bottone).pixelColor(20, 15), QColor(Qt::red));
        // Held down, the edge around the swatch turns blue.
        QTest::mousePress(&bottone, Qt::LeftButton, {}, QPoint(20, 15));
        QCOMPARE(immagine(bottone).pixelColor(0, 0), QColor(Qt::blue));
        QTest::mouseRelease(&bottone, Qt::LeftButton, {}, QPoint(20, 15));
        QVERIFY(immagine(bottone).pixelColor(0, 0) != QColor(Qt::blue));

        ColorComboBox combo;
        combo.resize(kLatoCombo);
        combo.addItem(QStringLiteral("verde"));
        combo.setItemData(0, QColor(Qt::green), Qt::DecorationRole);
        combo.addItem(QStringLiteral("senza colore"));
        QCOMPARE(immagine(combo).pixelColor(100, 15), QColor(Qt::green));
        combo.setCurrentIndex(1);
        QCOMPARE(immagine(combo).pixelColor(100, 15), QColor(Qt::black));
    }

    // The sample combos show the index and a picture, never the names: painting empties
    // the rows' texts.
    void thicknessComboDropsTheNames()
    {
        SpessoreLineaCombo combo;
        combo.resize(kLatoCombo);
        combo.addItems({QStringLiteral("Sottile"), QStringLiteral("1")});
        combo.grab();
        QCOMPARE(combo.itemText(0), QString());
        QCOMPARE(combo.currentText(), QString());
        QCOMPARE(combo.count(), 2);
    }

    // The start and end pictures of a marker are mirror images about the face's middle.
    void terminatorsAreMirrored_data()
    {
        QTest::addColumn<int>("riga");
        QTest::newRow("open arrow") << 1;
        QTest::newRow("filled arrow") << 2;
        QTest::newRow("square") << 4;
    }

    void terminatorsAreMirrored()
    {
        QFETCH(int, riga);
        Terminatore1ComboBox inizio;
        Terminatore2ComboBox fine;
        riempiTerminatori(inizio);
        riempiTerminatori(fine);
        // What differs from the bare face is the picture.
        inizio.setCurrentIndex(kRigaSenzaFigura);
        fine.setCurrentIndex(kRigaSenzaFigura);
        const QImage facciaInizio = immagine(inizio);
        const QImage facciaFine = immagine(fine);
        inizio.setCurrentIndex(riga);
        fine.setCurrentIndex(riga);
        const QSet<QPoint> tratti = disegnati(immagine(inizio), facciaInizio);
        QVERIFY(!tratti.isEmpty());
        QSet<QPoint> specchiati;
        const int asse = kLatoCombo.width() / 2;
        for (const QPoint& p : tratti)
            specchiati.insert(QPoint(2 * asse - p.x(), p.y()));
        QVERIFY(specchiati != tratti);
        // Slanted strokes rasterise a pixel apart one way and the other: all but a few
        // pixels must match.
        const QSet<QPoint> fineDisegnata = disegnati(immagine(fine), facciaFine);
        QSet<QPoint> diversi = fineDisegnata;
        diversi.unite(specchiati).subtract(QSet<QPoint>(fineDisegnata).intersect(specchiati));
        QVERIFY2(diversi.size() <= specchiati.size() / kQuotaPixelDiversi, qPrintable(QString::number(diversi.size())));
    }

    void fillButtonWithoutFillShowsACross()
    {
        FillButton bottone;
        bottone.resize(40, 40);
        const QImage faccia = immagine(bottone);
        // A cross on light grey: the centre lies on both diagonals.
        QCOMPARE(faccia.pixelColor(20, 20), QColor(Qt::black));
        QCOMPARE(faccia.pixelColor(20, 8), QColor(Qt::lightGray));
        QVERIFY(!bottone.fill());
    }

    void draftingAngleShown_data()
    {
        QTest::addColumn<int>("attuale");
        QTest::addColumn<qreal>("utente");
        QTest::addColumn<bool>("mostrato");
        QTest::addColumn<qreal>("angolo");
        QTest::newRow("free") << 0 << 30.0 << false << 0.0;
        QTest::newRow("favourite 135") << 2 << 0.0 << true << 45.0;
        QTest::newRow("favourite 90") << 3 << 0.0 << true << 0.0;
        QTest::newRow("user's own") << -1 << 200.0 << true << 20.0;
        QTest::newRow("past the favourites") << 4 << 0.0 << false << 0.0;
    }

    void draftingAngleShown()
    {
        QFETCH(int, attuale);
        QFETCH(qreal, utente);
        QFETCH(bool, mostrato);
        QFETCH(qreal, angolo);
        const QVector<qreal> preferiti = {30, 135, 90};
        qreal a = -1;
        QCOMPARE(PushTecnigrafo::angoloMostrato(attuale, preferiti, utente, a), mostrato);
        if (mostrato)
            QCOMPARE(a, angolo);
    }

    // Tab cycles within each entry's fields and selects the text it lands on; Shift+Tab
    // is left to the window's focus chain.
    void coordinateFieldsCycle()
    {
        QWidget finestra;
        QHash<QString, QLineEdit*> campi;
        for (const char* nome : {"xassolute", "yassolute", "zassolute", "dx", "dy", "dz", "lunghezza", "angolo"}) {
            auto* campo = new QLineEdit(QStringLiteral("12"), &finestra);
            campo->setObjectName(QLatin1String(nome));
            campi.insert(QLatin1String(nome), campo);
        }
        KeyPressTab filtro(&finestra);
        for (QLineEdit* campo : std::as_const(campi))
            campo->installEventFilter(&filtro);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));

        const QList<QPair<const char*, const char*>> passi = {
            {"lunghezza", "angolo"}, {"angolo", "lunghezza"}, {"dz", "dx"}, {"zassolute", "xassolute"}};
        for (const auto& [da, a] : passi) {
            QLineEdit* partenza = campi.value(QLatin1String(da));
            partenza->setFocus();
            QTest::keyClick(partenza, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), campi.value(QLatin1String(a)));
            QCOMPARE(campi.value(QLatin1String(a))->selectedText(), QStringLiteral("12"));
        }
        // Shift+Tab is not the filter's.
        QKeyEvent indietro(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!filtro.eventFilter(campi.value(QStringLiteral("dx")), &indietro));
    }

    void lineEditHandsTabToItsNextWidget()
    {
        QWidget finestra;
        auto* campo = new myLineEdit(&finestra);
        auto* altro = new QLineEdit(&finestra);
        auto* prossimo = new QLineEdit(&finestra);
        campo->setNextWidget(prossimo);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), prossimo);
        // Without a next widget the usual chain applies.
        campo->setNextWidget(nullptr);
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), altro);
    }

    // Letting go of the slider applies it through the window; a window that cannot apply
    // it is told loudly, and the release itself moves nothing.
    void sliderAppliesOnRelease()
    {
        MainWindow win;
        QClickSlider slider;
        slider.setOrientation(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setValue(30);
        slider.resize(200, 20);
        slider.setMainWin(&win);
        const bool servito = win.metaObject()->indexOfSlot("on_horizontalSlider_angolocampo_sliderReleased()") >= 0;
        if (!servito) {
            // Qt's own complaint about the missing slot, then the slider's.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method.*angolocampo")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QClickSlider:.*angolocampo")));
        }
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(150, 10));
        QCOMPARE(slider.value(), 30);
    }
};

TAVEM_TEST(TestWidgetStile)

} // namespace
} // namespace tst_widgetstile

#include "tst_widgetstile.moc"
