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

// The circle, arc and rectangle buttons click their default option again, animated: the
// next choice waits for it, as a hand does.
constexpr int kAttesaMano = 250;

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

    // The take-off window opened from its menu entry for the whole drawing, its "Solo
    // sub-totali per categoria" set as asked (with the subtotals per type), and the report
    // generated with its button; null when a step finds nothing.
    WindowComputo* generaComputo(bool soloSubTotali)
    {
        if (!scegliDalMenu("menuElabora", "actionGenera_computoi"))
            return nullptr;
        auto* computo = finestra().findChild<WindowComputo*>();
        if (!computo)
            return nullptr;
        auto* solo = computo->findChild<QCheckBox*>(QStringLiteral("checkBox_solosubtotali"));
        auto* perTipo = computo->findChild<QCheckBox*>(QStringLiteral("checkBox_anchesubtotali"));
        auto* ambito = computo->findChild<QComboBox*>(QStringLiteral("comboBox"));
        auto* genera = computo->findChild<QToolButton*>(QStringLiteral("toolButton"));
        if (!solo || !perTipo || !ambito || !genera)
            return nullptr;
        ambito->setCurrentIndex(0);
        if (solo->isChecked() != soloSubTotali)
            QTest::mouseClick(solo, Qt::LeftButton);
        if (!perTipo->isChecked())
            QTest::mouseClick(perTipo, Qt::LeftButton);
        if (solo->isChecked() != soloSubTotali || !perTipo->isChecked())
            return nullptr;
        QTest::mouseClick(genera, Qt::LeftButton);
        return computo;
    }
    // The report as Archivio > Esporta CSV writes it into `nome`; empty when nothing is written.
    QString esportaCsv(WindowComputo* computo, const QString& nome)
    {
        const QString csv = percorso(nome);
        prompter().fileDaSalvare = {csv};
        QAction* esporta = tavemtest::voceMenu(*computo, {QStringLiteral("Archivio"), QStringLiteral("Esporta CSV")});
        if (!esporta)
            return {};
        esporta->trigger();
        QFile file(csv);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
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

        WindowComputo* computo = generaComputo(true);
        QVERIFY(computo);
        const auto chiudi = qScopeGuard([computo] { computo->close(); });
        const QString letto = esportaCsv(computo, QStringLiteral("subtotali.csv"));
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
    void anOpenedDrawingMeasuresAsDrawn()
    {
        // A room with its slab and a rectangle measured by surface, drawn, then the same
        // drawing saved and opened again: the elements read from the file have never shown
        // their labels, which is where the measures used to be worked out.
        const tavemtest::Stanza stanza = tavemtest::disegnaStanza(*this);
        QVERIFY(stanza.solaio);
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Rettangolo"));
        smaltisci(kAttesaMano);
        QVERIFY(premi("toolButton_rettangolodiagonale_2"));
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_computazione", kUnaSuperficie));
        trascina(QPointF(700, 100), QPointF(900, 250));
        QVERIFY(premi("toolButton_Freccia"));
        tasto(Qt::Key_Escape);

        QString disegnato;
        {
            WindowComputo* computo = generaComputo(false);
            QVERIFY(computo);
            const auto chiudi = qScopeGuard([computo] { computo->close(); });
            disegnato = esportaCsv(computo, QStringLiteral("disegnato.csv"));
        }
        // The slab and the rectangle (200 × 150 cm) measured as drawn.
        const QString rettangolo = QStringLiteral("\tUna Sup.\t%1\t").arg(finestra().FormatArea().formatReal(200 * 150));
        QVERIFY2(disegnato.contains(QStringLiteral("Solaio\t")), qPrintable(disegnato));
        QVERIFY2(disegnato.contains(QStringLiteral("Rettangolo\t")) && disegnato.contains(rettangolo),
                 qPrintable(disegnato));

        const QString file = percorso(QStringLiteral("computo.tvmc"));
        prompter().fileDaSalvare << file;
        QVERIFY(scegliDalMenu("menuFile", "actionSalva_Disegno"));
        QVERIFY(riavvia());
        prompter().fileDaAprire << file;
        QVERIFY(scegliDalMenu("menuFile", "actionApri"));
        smaltisci();
        WindowComputo* computo = generaComputo(false);
        QVERIFY(computo);
        const auto chiudi = qScopeGuard([computo] { computo->close(); });
        QCOMPARE(esportaCsv(computo, QStringLiteral("aperto.csv")), disegnato);
    }
};

} // namespace

TAVEM_TEST(TestPercorsoComputo)

} // namespace tst_percorsocomputo

#include "tst_percorsocomputo.moc"
