// The sun's course at the document's site: the calendar of a 365-day year, sunrise and
// sunset (polar days and nights included), the rays given to a sun light and its angles,
// and latitude 0 refused with the light left as it was.
#include "app/mainwindow.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipolucerec.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QTest>
#include <QVector3D>

#include <cmath>

namespace tst_sole {
namespace {

using PrompterAvvisi = tavemtest::PrompterProva;

struct Sito {
    qreal latitudine; // degrees, as the window keeps it
    int giorno;
};

void imposta(MainWindow& win, Sito sito, qreal nord = 270)
{
    win.gPOF.latitudineRad = sito.latitudine;
    win.gPOX.numGiorno = sito.giorno;
    win.gPOX.orientamentoNord = nord;
}

QVector3D raggiAllOra(MainWindow& win, Sito sito, qreal ora)
{
    CTipoLuceRec luce(kDirectionLight, nullptr);
    imposta(win, sito);
    utility::calcolaLuceSolare(&win, sito.giorno, ora, &luce);
    return luce.getDirection();
}

class TestSole : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void giornoDelMese_data()
    {
        QTest::addColumn<int>("giornoAnno");
        QTest::addColumn<int>("giorno");
        QTest::addColumn<int>("mese");
        QTest::newRow("1 January") << 1 << 1 << 0;
        QTest::newRow("last of February") << 59 << 28 << 1;
        QTest::newRow("1 March") << 60 << 1 << 2;
        QTest::newRow("30 November") << 334 << 30 << 10;
        QTest::newRow("1 December") << 335 << 1 << 11;
        QTest::newRow("31 December") << 365 << 31 << 11;
        QTest::newRow("day 0") << 0 << 1 << 1;
        QTest::newRow("day 366") << 366 << 1 << 1;
        QTest::newRow("negative day") << -40 << 1 << 1;
    }
    void giornoDelMese()
    {
        QFETCH(int, giornoAnno);
        QFETCH(int, giorno);
        QFETCH(int, mese);
        int g = -7;
        int m = -7;
        utility::GiornoAnnoToGiornoMese(giornoAnno, g, m);
        QCOMPARE(g, giorno);
        QCOMPARE(m, mese);
    }

    // The equator has twelve hours of day all year; past the polar circles the sun may
    // not set (the whole day) or not rise (sunrise and sunset both at noon).
    void albaTramonto_data()
    {
        QTest::addColumn<qreal>("latitudine");
        QTest::addColumn<int>("giorno");
        QTest::addColumn<qreal>("alba");
        QTest::addColumn<qreal>("tramonto");
        QTest::newRow("equator, midsummer") << 0.0 << 172 << 6.0 << 18.0;
        QTest::newRow("equator, midwinter") << 0.0 << 355 << 6.0 << 18.0;
        QTest::newRow("45 north, midsummer") << 45.0 << 172 << 4.286 << 19.714;
        QTest::newRow("45 south, midsummer") << -45.0 << 172 << 7.714 << 16.286;
        QTest::newRow("80 north, midnight sun") << 80.0 << 172 << 0.0 << 24.0;
        QTest::newRow("80 north, polar night") << 80.0 << 355 << 12.0 << 12.0;
        QTest::newRow("80 south, polar night") << -80.0 << 172 << 12.0 << 12.0;
        QTest::newRow("80 south, midnight sun") << -80.0 << 355 << 0.0 << 24.0;
    }
    void albaTramonto()
    {
        QFETCH(qreal, latitudine);
        QFETCH(int, giorno);
        QFETCH(qreal, alba);
        QFETCH(qreal, tramonto);
        MainWindow win;
        imposta(win, {latitudine, giorno});
        qreal sorge = -1;
        qreal tramonta = -1;
        utility::calcolaAlbaTramonto(&win, sorge, tramonta);
        QVERIFY2(std::abs(sorge - alba) < 1e-3, qPrintable(QString::number(sorge)));
        QVERIFY2(std::abs(tramonta - tramonto) < 1e-3, qPrintable(QString::number(tramonta)));
    }

    // At the March equinox, at noon and 45 degrees north, the sun stands 45 degrees high
    // in the south: its rays run north and down. With north at 270 the light's horizontal
    // angle is 180, its vertical one 45, and the symbol turns with it.
    void mezzogiornoEquinozio()
    {
        MainWindow win;
        CTipoLuceRec luce(kDirectionLight, nullptr);
        imposta(win, {45, 81});
        utility::calcolaLuceSolare(&win, 81, 12, &luce);
        const QVector3D raggi = luce.getDirection();
        QVERIFY2(std::abs(raggi.x()) < 1e-2f, qPrintable(QString::number(raggi.x())));
        QVERIFY(std::abs(raggi.y() - M_SQRT1_2) < 1e-2);
        QVERIFY(std::abs(raggi.z() + M_SQRT1_2) < 1e-2);
        QVERIFY(std::abs(luce.angoloOrizzontale() - 180) < 0.5);
        QVERIFY(std::abs(luce.angoloVerticale() - 45) < 0.5);
        QCOMPARE(luce.rotation(), luce.angoloOrizzontale());
    }

    // Morning and afternoon mirror each other about the north-south axis: the sun in the
    // east sends its rays west, in the west east.
    void mattinaEPomeriggioSpecchiati()
    {
        MainWindow win;
        const Sito sito{45, 81};
        for (qreal scarto : {0.01, 3.0}) {
            const QVector3D mattina = raggiAllOra(win, sito, 12 - scarto);
            const QVector3D pomeriggio = raggiAllOra(win, sito, 12 + scarto);
            QVERIFY(mattina.x() < 0);
            QVERIFY(pomeriggio.x() > 0);
            QVERIFY(std::abs(mattina.x() + pomeriggio.x()) < 1e-4f);
            QVERIFY(std::abs(mattina.y() - pomeriggio.y()) < 1e-4f);
            QVERIFY(std::abs(mattina.z() - pomeriggio.z()) < 1e-4f);
        }
    }

    // Every hour of the year's turning days, from the pole to the tropics (the sun at
    // the zenith included), gives rays of length 1 and angles that are numbers: the
    // cosines rounding a hair past 1 are kept in range.
    void sempreUnaDirezione()
    {
        MainWindow win;
        for (qreal latitudine : {89.9, 66.56, 45.0, 23.45, 1e-9, -23.45, -89.9}) {
            for (int giorno : {1, 81, 172, 266, 355}) {
                for (qreal ora = 0; ora <= 24; ora += 0.25) {
                    CTipoLuceRec luce(kDirectionLight, nullptr);
                    imposta(win, {latitudine, giorno});
                    utility::calcolaLuceSolare(&win, giorno, ora, &luce);
                    const QVector3D d = luce.getDirection();
                    const QString dove = QStringLiteral("lat %1 day %2 hour %3").arg(latitudine).arg(giorno).arg(ora);
                    QVERIFY2(std::isfinite(d.x()) && std::isfinite(d.y()) && std::isfinite(d.z()), qPrintable(dove));
                    QVERIFY2(std::abs(d.length() - 1) < 1e-3f, qPrintable(dove));
                    QVERIFY2(std::isfinite(luce.angoloOrizzontale()) && std::isfinite(luce.angoloVerticale()),
                             qPrintable(dove));
                }
            }
        }
    }

    // Latitude 0 is refused with the message, and the light keeps its direction, its
    // angles and its symbol.
    void latitudineZeroRifiutata()
    {
        PrompterAvvisi prompter;
        MainWindow win;
        imposta(win, {0, 172});
        prompter.avvisi.clear();
        CTipoLuceRec luce(kDirectionLight, nullptr);
        luce.setDirection(QVector3D(0, 0, -1));
        luce.setAngoloOrizzontale(12);
        luce.setAngoloVerticale(34);
        luce.setRotation(12);
        utility::calcolaLuceSolare(&win, 172, 10, &luce);
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral(": La latitudine non deve essere 0")});
        QCOMPARE(luce.getDirection(), QVector3D(0, 0, -1));
        QCOMPARE(luce.angoloOrizzontale(), 12.0);
        QCOMPARE(luce.angoloVerticale(), 34.0);
        QCOMPARE(luce.rotation(), 12.0);
    }
};

TAVEM_TEST(TestSole)

} // namespace
} // namespace tst_sole

#include "tst_sole.moc"
