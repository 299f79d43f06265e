// The quantity take-off of a room as a new user makes it: categories made with the
// category editor, the wall and polygon pages' category and take-off type chosen before
// drawing, the room drawn, the take-off window opened from its menu entry with "Solo
// sub-totali per categoria" ticked, the report generated with the window's button and
// exported to CSV, where each used category's totals must stand.
#include "building/dialoglistacodici.h"
#include "building/windowcomputo.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"
#include "tests/vocemenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace tst_percorsocomputo {
namespace {

class TestPercorsoComputo : public tavemtest::ProvaUtente
{
    Q_OBJECT

    // A new category typed into the category editor and given to the selection with OK.
    bool nuovaCategoria(const QString& nome)
    {
        alProssimoDialogo(DialogCategorie::staticMetaObject, [nome](QDialog* d) {
            auto* campo = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_nome"));
            auto* piu = d->findChild<QPushButton*>(QStringLiteral("pushButton_piu"));
            auto* bottoni = d->findChild<QDialogButtonBox*>();
            if (!campo || !piu || !bottoni) {
                d->reject();
                return;
            }
            campo->setText(nome);
            QTest::mouseClick(piu, Qt::LeftButton);
            QTest::mouseClick(bottoni->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        return scegliDalMenu("menuParametri", "actionCategoria");
    }

private Q_SLOTS:
    void soloSubTotaliPerCategoria()
    {
        // As a new user classifies before drawing: two categories made with nothing
        // selected, then the wall page and the polygon page give their new elements a
        // category and a take-off type.
        QVERIFY(nuovaCategoria(QStringLiteral("Murature")));
        QVERIFY(nuovaCategoria(QStringLiteral("Solai")));
        QVERIFY(premi("toolButton_Muri"));
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_categoria", 1));
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_computazione", kUnaSuperficie));
        QVERIFY(premi("toolButton_Poligoni"));
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_categoria", 2));
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_computazione", kVolume));
        tasto(Qt::Key_Escape);

        const tavemtest::Stanza stanza = tavemtest::disegnaStanza(*this);
        QCOMPARE(stanza.muri.size(), 4);
        QVERIFY(stanza.solaio);

        QVERIFY(scegliDalMenu("menuElabora", "actionGenera_computoi"));
        auto* computo = finestra().findChild<WindowComputo*>();
        QVERIFY(computo);
        const auto chiudi = qScopeGuard([computo] { computo->close(); });
        auto* solo = computo->findChild<QCheckBox*>(QStringLiteral("checkBox_solosubtotali"));
        auto* perTipo = computo->findChild<QCheckBox*>(QStringLiteral("checkBox_anchesubtotali"));
        QVERIFY(solo && perTipo);
        auto* ambito = computo->findChild<QComboBox*>(QStringLiteral("comboBox"));
        QVERIFY(ambito);
        ambito->setCurrentIndex(0);
        if (!solo->isChecked())
            QTest::mouseClick(solo, Qt::LeftButton);
        if (!perTipo->isChecked())
            QTest::mouseClick(perTipo, Qt::LeftButton);
        QVERIFY(solo->isChecked() && perTipo->isChecked());
        QTest::mouseClick(computo->findChild<QToolButton*>(QStringLiteral("toolButton")), Qt::LeftButton);

        const QString csv = percorso(QStringLiteral("subtotali.csv"));
        prompter().fileDaSalvare = {csv};
        QAction* esporta = tavemtest::voceMenu(*computo, {QStringLiteral("Archivio"), QStringLiteral("Esporta CSV")});
        QVERIFY(esporta);
        esporta->trigger();
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString letto = QString::fromUtf8(file.readAll());
        // The slab's volume in m³ as its own outline and thickness give it.
        const QString volume = finestra().FormatVolume().formatReal(
            WindowComputo::areaPianaNetta(stanza.solaio) * stanza.solaio->spessoreSolaio());
        QVERIFY2(letto.contains(QStringLiteral("Categoria:\tMurature\tUna Sup.:\t")), qPrintable(letto));
        QVERIFY2(letto.contains(QStringLiteral("Categoria:\tSolai\tVolume:\t%1\t").arg(volume)), qPrintable(letto));
        QVERIFY2(letto.contains(QStringLiteral("\nVolume:\t%1\t").arg(volume)), qPrintable(letto));
        // Element lines are counted, not shown.
        QVERIFY(!letto.contains(QStringLiteral("Muro\t")));
        const QString testo = computo->browser()->toPlainText();
        QVERIFY(testo.contains(QStringLiteral("Categoria: Murature")));
        QVERIFY(testo.contains(QStringLiteral("SUB-TOTALI (per Tipo di Computazione)")));
    }
};

} // namespace

TAVEM_TEST(TestPercorsoComputo)

} // namespace tst_percorsocomputo

#include "tst_percorsocomputo.moc"
