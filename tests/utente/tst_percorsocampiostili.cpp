// Hostile texts typed into the number fields of the properties panel, of the
// preferences and of the PDF conversion's options, as a user types them: each is refused with the field's message,
// and the value the field stands for is shown again as it was, a finite number.
#include "exchange/dialogs/dialogimportpdfoptions.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <functional>
#include <iterator>

namespace tst_percorsocampiostili {
namespace {

// What a pasted or mistyped entry can hold that is no number of a drawing.
const QStringList kTestiOstili = {QStringLiteral("nan"),      QStringLiteral("NaN"),   QStringLiteral("inf"),
                                  QStringLiteral("-inf"),     QStringLiteral("infinity"),
                                  QStringLiteral("1e309"),    QStringLiteral("1e308*10"),
                                  QStringLiteral(""),         QStringLiteral("   ")};

// The formatters' refusals begin so: "errore espressione algebrica", "errore" for counts.
const QString kInizioRifiuto = QStringLiteral("errore");

struct CampoPannello {
    const char* campo;
    QList<const char*> strumenti; // the palette's buttons that show its page
    const char* combo = nullptr;   // and a kind chosen on it, where the field needs one
    int voce = 0;
};

constexpr int kVoceSolaio = 1; // of "comboBox_Poligono"

// Fields of the pages a tool shows, each standing for a value of the tool's default element.
const CampoPannello kCampiPannello[] = {
    {"lineEdit_spessoreMuro", {"toolButton_Muri"}},
    {"lineEdit_spessoresolaio", {"toolButton_Poligoni", "toolButton_poligono"}, "comboBox_Poligono", kVoceSolaio},
    {"lineEdit_quotasolaio", {"toolButton_Poligoni", "toolButton_poligono"}, "comboBox_Poligono", kVoceSolaio},
    {"lineEdit_textsize", {"toolButton_Testo", "toolButton_testo"}},
    {"angoloTesto", {"toolButton_Testo", "toolButton_testo"}},
};

// Fields of "Opzioni > Preferenze": lengths, a coordinate, a count.
const char* const kCampiPreferenze[] = {
    "lineEdit_passogrigliax",
    "lineEdit_centrodisegnox",
    "lineEdit_numerooperazioni",
};

bool finito(const QString& testo)
{
    QString numero = testo.trimmed();
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valore = numero.toDouble(&ok);
    return ok && std::isfinite(valore);
}

class TestPercorsoCampiOstili : public tavemtest::ProvaUtente
{
    Q_OBJECT

private:
    bool mostraPagina(const CampoPannello& c)
    {
        premi("toolButton_Freccia");
        for (const char* strumento : c.strumenti)
            if (!premi(strumento))
                return false;
        if (c.combo && !tavemtest::scegliVoce(*this, c.combo, c.voce))
            return false;
        smaltisci();
        return true;
    }

    QLineEdit* campoVisibile(const char* nome)
    {
        auto* campo = finestra().findChild<QLineEdit*>(QLatin1String(nome));
        return campo && campo->isVisible() && campo->isEnabled() ? campo : nullptr;
    }

    // The preferences dialog opened from its menu, `fai` run on it, then closed unchanged.
    bool nellePreferenze(const std::function<void(QDialog*)>& fai)
    {
        bool aperto = false;
        alProssimoDialogo([&](QDialog* d) {
            aperto = true;
            fai(d);
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        return scegliDalMenu("menuOpzioni", "actionPreferenze") && aperto;
    }

private Q_SLOTS:
    void campoDelPannello_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("testo");
        for (int i = 0; i < int(std::size(kCampiPannello)); ++i)
            for (const QString& t : kTestiOstili)
                QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(kCampiPannello[i].campo, t))) << i << t;
    }
    void campoDelPannello()
    {
        QFETCH(int, indice);
        QFETCH(QString, testo);
        const CampoPannello& c = kCampiPannello[indice];
        QVERIFY(mostraPagina(c));
        QLineEdit* campo = campoVisibile(c.campo);
        QVERIFY2(campo, c.campo);
        const QString prima = campo->text();
        QVERIFY(finito(prima));

        prompter().messaggi.clear();
        digitaNel(campo, testo);
        QCOMPARE(prompter().messaggi.size(), 1);
        QVERIFY2(prompter().messaggi.first().startsWith(kInizioRifiuto), qPrintable(prompter().messaggi.first()));
        QCOMPARE(campo->text(), testo); // left as typed, for the user to mend

        // The page filled again from the tool's element shows the value it had.
        QVERIFY(mostraPagina(c));
        QCOMPARE(campo->text(), prima);
        prompter().messaggi.clear();
    }

    void campoDellePreferenze_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        for (const char* nome : kCampiPreferenze)
            for (const QString& t : kTestiOstili)
                QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(QLatin1String(nome), t)))
                    << QString::fromLatin1(nome) << t;
    }
    void campoDellePreferenze()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QString prima;
        QStringList messaggi;
        QVERIFY(nellePreferenze([&](QDialog* d) {
            auto* c = d->findChild<QLineEdit*>(campo);
            if (!c)
                return;
            prima = c->text();
            prompter().messaggi.clear();
            // Return in a field also presses the dialog's OK: both must refuse.
            digitaNel(c, testo);
            messaggi = prompter().messaggi;
        }));
        QVERIFY2(finito(prima), qPrintable(campo));
        QVERIFY(!messaggi.isEmpty());
        QVERIFY2(messaggi.first().startsWith(kInizioRifiuto), qPrintable(messaggi.first()));

        QString dopo;
        QVERIFY(nellePreferenze([&](QDialog* d) {
            if (auto* c = d->findChild<QLineEdit*>(campo))
                dopo = c->text();
        }));
        QCOMPARE(dopo, prima);
        prompter().messaggi.clear();
    }

    // "Piani > Importa > Converti PDF": the options' scale, with OK pressed by Return.
    void scalaDelPdf_data()
    {
        QTest::addColumn<QString>("testo");
        for (const QString& t : kTestiOstili)
            QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(t))) << t;
    }
    void scalaDelPdf()
    {
        QFETCH(QString, testo);
        prompter().fileDaAprire = {percorso(QStringLiteral("pagina.pdf"))};
        prompter().messaggi.clear();
        bool apertoDopoOk = false;
        alProssimoDialogo(DialogImportPdfOptions::staticMetaObject, [&](QDialog* d) {
            if (auto* c = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_scale")))
                digitaNel(c, testo);
            apertoDopoOk = d->isVisible();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(scegliDalMenu("menuPiani", "actionConverti_PDF", {"menuImporta"}));
        QVERIFY(apertoDopoOk);
        QCOMPARE(prompter().messaggi, QStringList{QStringLiteral("La scala deve essere un numero positivo")});
        prompter().messaggi.clear();
    }
};

TAVEM_TEST(TestPercorsoCampiOstili)

} // namespace
} // namespace tst_percorsocampiostili

#include "tst_percorsocampiostili.moc"
