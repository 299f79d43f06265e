// The inspector's point fields as a user types in them: the end marker shows the point
// the tab describes from the origin marker, with y and angles as the plan shows them,
// and nothing of the document changes.
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "scene/mymarkergraphicitem.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

namespace tst_anteprimacoordinate {
namespace {

const QPointF kOrigine(30, -40);
const QPointF kFineDiPrima(7, 9);

class FinestraAnteprima : public FinestraPagina
{
public:
    FinestraAnteprima()
    {
        show();
        QVERIFY(QTest::qWaitForWindowActive(this));
        QVERIFY(mpuntoOrigine && m_puntoEnd);
        mpuntoOrigine->setPos(mpuntoOrigine->parentItem()->mapFromScene(kOrigine));
        m_puntoEnd->setPos(m_puntoEnd->parentItem()->mapFromScene(kFineDiPrima));
        m_puntoEnd->setVisible(false);
        // The form ticks every box; each case ticks the ones it names.
        for (const char* nome : {"checkBox_modificaX", "checkBox_modificaY", "checkBox_modificadX", "checkBox_modificadY"})
            w<QCheckBox>(nome)->setChecked(false);
        setWindowModified(false);
    }

    // Types the whole text over what the field held, one key at a time; an empty text
    // is the field cleared with Backspace.
    void digita(const char* nome, const QString& testo)
    {
        QLineEdit* c = campo(nome);
        c->setFocus();
        c->selectAll();
        if (testo.isEmpty())
            QTest::keyClick(c, Qt::Key_Backspace);
        else
            QTest::keyClicks(c, testo);
    }

    QPointF fine() const { return m_puntoEnd->scenePos(); }
};

class TestAnteprimaCoordinate : public QObject
{
    Q_OBJECT

private slots:
    void markerShowsTheTypedPoint_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        // "name=text" of the other fields, set before typing; boxes to tick.
        QTest::addColumn<QStringList>("altriCampi");
        QTest::addColumn<QStringList>("caselle");
        QTest::addColumn<QPointF>("attesa");
        const QStringList nessuna;
        const QStringList yAbilitata{QStringLiteral("checkBox_modificaY")};
        const QStringList xAbilitata{QStringLiteral("checkBox_modificaX")};

        QTest::newRow("x alone keeps the origin's height")
            << QByteArray("xassolute") << "100" << nessuna << nessuna << QPointF(100, -40);
        QTest::newRow("x with y ticked: y up")
            << QByteArray("xassolute") << "100" << QStringList{"yassolute=25"} << yAbilitata << QPointF(100, -25);
        QTest::newRow("x with y ticked, y no number: origin")
            << QByteArray("xassolute") << "100" << QStringList{"yassolute=abc"} << yAbilitata << kOrigine;
        QTest::newRow("y alone keeps the origin's x")
            << QByteArray("yassolute") << "60" << nessuna << nessuna << QPointF(30, -60);
        QTest::newRow("y with x ticked")
            << QByteArray("yassolute") << "60" << QStringList{"xassolute=10"} << xAbilitata << QPointF(10, -60);
        QTest::newRow("dx alone") << QByteArray("dx") << "15" << nessuna << nessuna << QPointF(45, -40);
        QTest::newRow("dy alone goes up") << QByteArray("dy") << "50" << nessuna << nessuna << QPointF(30, -90);
        QTest::newRow("dx with dy ticked") << QByteArray("dx") << "15" << QStringList{"dy=5"}
                                           << QStringList{"checkBox_modificadY"} << QPointF(45, -45);
        // The other component's box decides, as the relative entry applies it.
        QTest::newRow("dx with only its own box ticked") << QByteArray("dx") << "15" << QStringList{"dy=5"}
                                                         << QStringList{"checkBox_modificadX"} << QPointF(45, -40);
        QTest::newRow("dy with dx ticked, dx no number") << QByteArray("dy") << "50" << QStringList{"dx=*"}
                                                         << QStringList{"checkBox_modificadX"} << kOrigine;
        QTest::newRow("an expression counts") << QByteArray("xassolute") << "2*50" << nessuna << nessuna
                                              << QPointF(100, -40);
        QTest::newRow("an emptied field counts as 0")
            << QByteArray("xassolute") << "" << QStringList{"xassolute=5"} << nessuna << QPointF(0, -40);
        QTest::newRow("a lone minus leaves the marker")
            << QByteArray("xassolute") << "-" << nessuna << nessuna << kFineDiPrima;
        QTest::newRow("angle with no length: origin")
            << QByteArray("angolo") << "30" << QStringList{"lunghezza="} << nessuna << kOrigine;
        QTest::newRow("angle with a wrong length: origin")
            << QByteArray("angolo") << "30" << QStringList{"lunghezza=x"} << nessuna << kOrigine;
        // Angles turn counter-clockwise from the plan's x axis, y up.
        QTest::newRow("angle 0") << QByteArray("angolo") << "0" << QStringList{"lunghezza=10"} << nessuna
                                 << QPointF(40, -40);
        QTest::newRow("angle 90 points up") << QByteArray("angolo") << "90" << QStringList{"lunghezza=10"}
                                            << nessuna << QPointF(30, -50);
        QTest::newRow("length at 180") << QByteArray("lunghezza") << "10" << QStringList{"angolo=180"}
                                       << nessuna << QPointF(20, -40);
        QTest::newRow("length at 270 points down") << QByteArray("lunghezza") << "10"
                                                   << QStringList{"angolo=270"} << nessuna << QPointF(30, -30);
        QTest::newRow("length with a wrong angle: origin")
            << QByteArray("lunghezza") << "10" << QStringList{"angolo=?"} << nessuna << kOrigine;
    }

    void markerShowsTheTypedPoint()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QStringList, altriCampi);
        QFETCH(QStringList, caselle);
        QFETCH(QPointF, attesa);
        PrompterPagina prompter;
        FinestraAnteprima win;
        prompter.avvisi.clear(); // what the start of the window had to say
        for (const QString& voce : std::as_const(altriCampi)) {
            const QString nome = voce.section(QLatin1Char('='), 0, 0);
            win.findChild<QLineEdit*>(nome)->setText(voce.section(QLatin1Char('='), 1));
        }
        for (const QString& nome : std::as_const(caselle))
            win.findChild<QCheckBox*>(nome)->setChecked(true);

        win.digita(campo.constData(), testo);

        QVERIFY2(QLineF(win.fine(), attesa).length() < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(win.fine().x()).arg(win.fine().y())));
        QVERIFY(win.m_puntoEnd->isVisible());
        QCOMPARE(win.mpuntoOrigine->opacity(), 1.0);
        QCOMPARE(win.mpuntoOrigine->zValue(), 1e99);
        QCOMPARE(win.mpuntoOrigine->scenePos(), kOrigine);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!win.isWindowModified());
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
    }

    // The field's unit is the coordinate unit; a half-typed length in feet and inches is
    // not yet a mistake, so no box interrupts the typing.
    void fieldsReadInTheCoordinateUnit()
    {
        PrompterPagina prompter;
        FinestraAnteprima win;
        prompter.avvisi.clear(); // what the start of the window had to say
        win.FormatCoordinate().setUnitaDiMisura(MyFormatter::kmetri);
        win.digita("dx", QStringLiteral("1,5"));
        QVERIFY(QLineF(win.fine(), kOrigine + QPointF(150, 0)).length() < 1e-9);

        win.FormatCoordinate().setUnitaDiMisura(MyFormatter::kpiediFraz);
        win.digita("dx", QStringLiteral("x"));
        QVERIFY(QLineF(win.fine(), kOrigine + QPointF(150, 0)).length() < 1e-9);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
    }
};

TAVEM_TEST(TestAnteprimaCoordinate)

} // namespace
} // namespace tst_anteprimacoordinate

#include "tst_anteprimacoordinate.moc"
