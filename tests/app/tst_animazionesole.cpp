// The sun animation without a 3D view: the command's refusals, the sun made for the
// dialog and what Ok and Cancel leave, the other lights switched off and given back,
// the steps through the year and the day, and an answer given while an animation runs
// (it stops at the next step; the controls are off meanwhile). Frames and videos need
// the 3D view: the gl area checks them.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipolucerec.h"
#include "render/dialogluceanno.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"
#include "elements/ctiposegrec.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace tst_animazionesole {
namespace {

template <class W>
W* campo(QDialog& d, const char* nome)
{
    return d.findChild<W*>(QLatin1String(nome));
}

CTipoLuceRec* newsun(MainWindow& w)
{
    for (QGraphicsItem* figlio : w.overlayLayer->childItems()) {
        if (eDiTipo(figlio, TYPE_LIGHT) && static_cast<CTipoLuceRec*>(figlio)->objectName() == QLatin1String("newsun"))
            return static_cast<CTipoLuceRec*>(figlio);
    }
    return nullptr;
}

CTipoLuceRec* luce(MainWindow& w, int tipo, QGraphicsItem* padre, bool accesa = true)
{
    auto* l = new CTipoLuceRec(tipo, padre);
    l->setMyDocument(&w);
    l->setAccesa(accesa);
    return l;
}

class TestAnimazioneSole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One light selected that is not directional, or one element that is no light: the
    // message and no dialog.
    void refusedSelections()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        tavemtest::RispostaDialogo<DialogLuceAnno> risposta([](DialogLuceAnno* d) { d->reject(); });
        w.m_list_currentSelection = {luce(w, kPointLight, w.currentLayer())};
        w.ui->actionAnimazione_sole->trigger();
        w.m_list_currentSelection = {new CTipoSegRec(QLineF(0, 0, 100, 0), w.currentLayer(), &w)};
        w.ui->actionAnimazione_sole->trigger();
        QCOMPARE(f.prompter.avvisi, (QStringList{QStringLiteral("La luce non è direzionale. Seleziona una luce direzionale"),
                                                  QStringLiteral("Seleziona una luce direzionale")}));
        QCOMPARE(risposta.risposte, 0);
        w.m_list_currentSelection.clear();
    }

    // Nothing selected: a "newsun" on the overlay layer, every other light off while the
    // dialog is open; Cancel takes the sun away, Ok keeps it; both give the lights back.
    void ownSunCancelAndOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Ok") << true;
    }
    void ownSunCancelAndOk()
    {
        QFETCH(bool, ok);
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        w.m_list_currentSelection.clear();
        CTipoLuceRec* sopra = luce(w, kDirectionLight, w.overlayLayer);
        CTipoLuceRec* spenta = luce(w, kPointLight, w.currentLayer(), false);
        CTipoLuceRec* piano = luce(w, kSpotLight, w.currentLayer());
        bool controllato = false;
        tavemtest::RispostaDialogo<DialogLuceAnno> risposta([&](DialogLuceAnno* d) {
            CTipoLuceRec* sole = newsun(w);
            QVERIFY(sole);
            QCOMPARE(d->sole(), sole);
            QVERIFY(sole->accesa());
            QCOMPARE(sole->lightType(), int(kDirectionLight));
            QVERIFY(!sopra->accesa() && !spenta->accesa() && !piano->accesa());
            QVERIFY(!campo<QGroupBox>(*d, "groupBox_3")->isChecked());
            QCOMPARE(campo<QComboBox>(*d, "comboBox_formato")->currentIndex(), 1);
            QCOMPARE(campo<QComboBox>(*d, "comboBox_frame")->currentText(), QStringLiteral("30"));
            controllato = true;
            campo<QDialogButtonBox>(*d, "buttonBox")->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        w.ui->actionAnimazione_sole->trigger();
        QCOMPARE(risposta.risposte, 1);
        QVERIFY(controllato);
        QCOMPARE(newsun(w) != nullptr, ok);
        QVERIFY(sopra->accesa());
        QVERIFY(!spenta->accesa());
        QVERIFY(piano->accesa());
        QCOMPARE(w.isWindowModified(), ok);
        QCOMPARE(f.prompter.avvisi, QStringList());
    }

    // A selected directional light is the sun: the movie group starts ticked at 480p;
    // the year steps turn it (the date label follows the common-year calendar) and
    // Cancel leaves it where the last step put it.
    void givenSunYearAndDaySteps()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        w.gPOF.latitudineRad = 45;
        w.gPOF.oraDecimale = 10;
        w.gPOX.numGiorno = 172;
        CTipoLuceRec* sole = luce(w, kDirectionLight, w.overlayLayer);
        sole->setObjectName(QStringLiteral("mia"));
        DialogLuceAnno d(sole, &w);
        d.initDialog();
        QVERIFY(sole->objectName().isEmpty());
        QVERIFY(campo<QGroupBox>(d, "groupBox_3")->isChecked());
        QCOMPARE(campo<QComboBox>(d, "comboBox_formato")->currentIndex(), 0);
        campo<QGroupBox>(d, "groupBox_3")->setChecked(false);

        campo<QSlider>(d, "horizontalSlider_anno")->setValue(335);
        QVERIFY(campo<QLabel>(d, "label_data")->text().contains(QStringLiteral("Dec 1")));
        const qreal orizzontale = sole->angoloOrizzontale();
        campo<QPushButton>(d, "pushButton_giorno")->click();
        QCOMPARE(campo<QSlider>(d, "horizontalSlider_giorno")->value(), 199);
        QVERIFY(sole->angoloOrizzontale() != orizzontale);
        // The last step is one before sunset.
        QCOMPARE(campo<QLabel>(d, "label_ora")->text(), QStringLiteral("19:38"));
        const QVector3D direzione = sole->getDirection();
        d.reject();
        QVERIFY(w.overlayLayer->childItems().contains(sole));
        QCOMPARE(sole->getDirection(), direzione);
        QCOMPARE(w.gPOX.numGiorno, 172);
        QCOMPARE(w.gPOF.oraDecimale, 10.0);
        QVERIFY(w.isWindowModified());
    }

    // Cancel while the year runs: the controls are off during the run, the answer waits
    // for the next step, then the run stops there and the dialog closes as asked.
    void answerDuringARun()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        CTipoLuceRec* altra = luce(w, kDirectionLight, w.overlayLayer);
        DialogLuceAnno d(nullptr, &w);
        d.initDialog();
        d.show();
        bool spenti = false;
        QTimer::singleShot(0, &d, [&] {
            spenti = d.animazioneInCorso() && !campo<QDialogButtonBox>(d, "buttonBox")->isEnabled()
                     && !campo<QGroupBox>(d, "groupBox")->isEnabled();
            d.reject();
            QVERIFY(d.isVisible());
        });
        campo<QPushButton>(d, "pushButton")->click();
        QVERIFY(spenti);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(campo<QSlider>(d, "horizontalSlider_anno")->value() < 365);
        QVERIFY(!newsun(w));
        QVERIFY(altra->accesa());
    }

    // Latitude 0 is told once, not at every step; a movie without a 3D view is refused.
    void refusedRuns()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        DialogLuceAnno d(nullptr, &w);
        d.initDialog();
        w.gPOF.latitudineRad = 0;
        campo<QPushButton>(d, "pushButton")->click();
        QCOMPARE(f.prompter.avvisi, QStringList{QStringLiteral(": La latitudine non deve essere 0")});
        QCOMPARE(campo<QSlider>(d, "horizontalSlider_anno")->value(), 1);
        w.gPOF.latitudineRad = 40;
        campo<QGroupBox>(d, "groupBox_3")->setChecked(true);
        campo<QPushButton>(d, "pushButton_giorno")->click();
        QCOMPARE(f.prompter.avvisi.size(), 2);
        QCOMPARE(campo<QSlider>(d, "horizontalSlider_giorno")->value(), 100);
    }
};

TAVEM_TEST(TestAnimazioneSole)

} // namespace
} // namespace tst_animazionesole

#include "tst_animazionesole.moc"
