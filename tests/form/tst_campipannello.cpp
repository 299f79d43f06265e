// The panel's fields found by name: what the fills are handed is what the window's own
// search would find at that moment, while fields come, go, change name or move, and
// while a caller puts a namesake on the window itself.
#include "elements/campipannello.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace tst_campipannello {
namespace {

constexpr char kNome[] = "lineEdit_campo";

class TestCampiPannello : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsTheWindowsOwnSearch()
    {
        auto finestra = std::make_unique<QWidget>();
        auto* pagina = new QWidget(finestra.get());
        auto* interno = new QLineEdit(new QWidget(pagina));
        interno->setObjectName(QLatin1String(kNome));
        QPointer<QLineEdit> sopra;
        QPointer<QLineEdit> altra;
        // Each step changes the window, then the field found must be the search's.
        const struct {
            const char* passo;
            std::function<void()> fai;
        } passi[] = {
            {"the page's field", [] {}},
            {"a namesake made on the window, named after",
             [&] {
                 sopra = new QLineEdit(finestra.get());
                 sopra->setObjectName(QLatin1String(kNome));
             }},
            {"the namesake gone", [&] { delete sopra; }},
            {"a namesake moved onto the window",
             [&] {
                 altra = new QLineEdit;
                 altra->setObjectName(QLatin1String(kNome));
                 altra->setParent(finestra.get());
             }},
            {"that one renamed", [&] { altra->setObjectName(QStringLiteral("altro")); }},
            {"the page's field renamed", [&] { interno->setObjectName(QStringLiteral("altro")); }},
            {"its name back", [&] { interno->setObjectName(QLatin1String(kNome)); }},
            {"the field moved out of the window", [&] { interno->setParent(nullptr); }},
            {"and back into the page", [&] { interno->setParent(pagina); }},
            {"the page's field deleted", [&] { delete interno; }},
        };
        for (const auto& p : passi) {
            p.fai();
            QCOMPARE_EQ(campiPannello::campo<QLineEdit>(finestra.get(), kNome),
                        finestra->findChild<QLineEdit*>(QLatin1String(kNome)));
            // Twice: the second answer is the one kept from the first.
            QVERIFY2(campiPannello::campo<QLineEdit>(finestra.get(), kNome)
                         == finestra->findChild<QLineEdit*>(QLatin1String(kNome)),
                     p.passo);
            // A name is found for its kind only.
            QCOMPARE_EQ(campiPannello::campo<QComboBox>(finestra.get(), kNome), nullptr);
        }
        QVERIFY(!campiPannello::campo<QLineEdit>(finestra.get(), kNome));
    }

    // A window made where one gone stood starts with nothing found.
    void aNewWindowFindsItsOwnFields()
    {
        for (int i = 0; i < 3; ++i) {
            QWidget finestra;
            auto* campo = new QLineEdit(new QWidget(&finestra));
            campo->setObjectName(QLatin1String(kNome));
            QCOMPARE_EQ(campiPannello::campo<QLineEdit>(&finestra, kNome), campo);
            QCOMPARE_EQ(campiPannello::campo<QWidget>(&finestra, kNome), campo);
        }
    }
};

TAVEM_TEST(TestCampiPannello)
} // namespace
} // namespace tst_campipannello

#include "tst_campipannello.moc"
