// The properties panel as the user sees it, at the size the program starts at and after
// "Vista > Piccola": on every page no widget is cut by its parent or lies over another.
// The pages users met cut are reached the way they reached them; the others are walked
// in turn. Needs the real display (label gl): sizes come from its fonts.
#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "tests/disposizionewidget.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolBox>

#include <functional>

namespace tst_disposizionepannello {
namespace {

using Apertura = std::function<bool(tavemtest::ProvaUtente&)>;

const QSize kDimensionePiccola(1000, 800);

// A combo's entry chosen from the keyboard, as the user steps through it.
bool scegli(tavemtest::ProvaUtente& u, const char* combo, int voce)
{
    auto* c = u.finestra().findChild<QComboBox*>(QLatin1String(combo));
    if (!c || !c->isVisible())
        return false;
    c->setFocus();
    while (c->currentIndex() != voce) {
        const int prima = c->currentIndex();
        QTest::keyClick(c, prima < voce ? Qt::Key_Down : Qt::Key_Up);
        if (c->currentIndex() == prima)
            return false;
    }
    tavemtest::ProvaUtente::smaltisci();
    return true;
}

// A tool box's item opened with a click on its tab.
bool apriVoce(tavemtest::ProvaUtente& u, const char* toolBox, int voce)
{
    auto* box = u.finestra().findChild<QToolBox*>(QLatin1String(toolBox));
    if (!box)
        return false;
    const QList<QAbstractButton*> schede = box->findChildren<QAbstractButton*>(QStringLiteral("qt_toolbox_toolboxbutton"));
    if (voce >= schede.size())
        return false;
    QTest::mouseClick(schede.at(voce), Qt::LeftButton);
    tavemtest::ProvaUtente::smaltisci();
    return box->currentIndex() == voce;
}

class TestDisposizionePannello : public tavemtest::ProvaUtente
{
    Q_OBJECT

public:
    TestDisposizionePannello()
        : ProvaUtente(Dimensione::DelProgramma)
    {
    }

private:
    void pagine()
    {
        QTest::addColumn<Apertura>("apertura");
        QTest::addColumn<int>("pagina");
        QTest::newRow("cylinder") << Apertura([](ProvaUtente& u) {
            return u.premi("toolButton_Cerchi") && scegli(u, "comboBox", 1);
        }) << kCerchioPanel;
        QTest::newRow("slab materials") << Apertura([](ProvaUtente& u) {
            return u.premi("toolButton_Poligoni") && scegli(u, "comboBox_Poligono", 1)
                   && apriVoce(u, "toolBox_Poligono3D", 0);
        }) << kPoligonoPanel;
        QTest::newRow("roof") << Apertura([](ProvaUtente& u) {
            return u.premi("toolButton_Poligoni") && scegli(u, "comboBox_Poligono", 2)
                   && apriVoce(u, "toolBox_Poligono3D", 1);
        }) << kPoligonoPanel;
        QTest::newRow("mesh") << Apertura([](ProvaUtente& u) {
            return u.premi("toolButton_Mesh") && apriVoce(u, "toolBox_dati", 0);
        }) << kMeshPanel;
        QTest::newRow("mesh tracing") << Apertura([](ProvaUtente& u) {
            return u.premi("toolButton_Mesh") && apriVoce(u, "toolBox_dati", 1);
        }) << kMeshPanel;
        for (int voce = 0; voce < 3; ++voce)
            QTest::addRow("camera, projection item %d", voce) << Apertura([voce](ProvaUtente& u) {
                return u.premi("toolButton_3D") && apriVoce(u, "toolBox_Tipoproiezione", voce);
            }) << kCameraoPanel;
        // Every page, as the panel shows it when its element is selected.
        for (int indice = 0; indice < kDWGDXFPanel + 1; ++indice)
            QTest::addRow("page %d", indice) << Apertura([indice](ProvaUtente& u) {
                u.finestra().ui->stackedWidget->setCurrentIndex(indice);
                smaltisci();
                return true;
            }) << indice;
    }

    void verificaPagina()
    {
        QFETCH(Apertura, apertura);
        QFETCH(int, pagina);
        QVERIFY(apertura(*this));
        Ui::MainWindow* ui = finestra().ui;
        QCOMPARE(ui->stackedWidget->currentIndex(), pagina);
        const QStringList difetti = disposizionewidget::difetti(ui->parametri);
        QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void atTheStartSize_data() { pagine(); }
    void atTheStartSize() { verificaPagina(); }

    void afterSmall_data() { pagine(); }
    void afterSmall()
    {
        if (finestra().size() != kDimensionePiccola) {
            QVERIFY(scegliDalMenu("menuVista", "actionPiccola"));
            QTRY_COMPARE(finestra().size(), kDimensionePiccola);
        }
        verificaPagina();
    }
};

} // namespace
} // namespace tst_disposizionepannello

using tst_disposizionepannello::TestDisposizionePannello;
TAVEM_TEST(TestDisposizionePannello)
#include "tst_disposizionepannello.moc"
