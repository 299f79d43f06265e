// The file choosers of the materials and fills editors open with the preview column,
// over the editor, with the window's remembered panel width and side-bar folders.
#include "Dialog/dialogparametrimateriali.h"
#include "Dialog/dialogriempimenti.h"
#include "app/mainwindow.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"

#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace tst_sceltaconanteprima {
namespace {

// Both choosers give back an empty name, as when the user cancels, so the cases look only at how
// the editor asked. The plain chooser has a list of its own: an empty semplici proves that no
// button went round the preview.
class PrompterAnteprima : public tavemtest::PrompterProva
{
public:
    QString openFileName(const QString& caption, const QString&, const QString&) override
    {
        semplici << caption;
        return {};
    }
    // The width comes by reference, so a chooser could hand a new one back; this one only records
    // what it was given.
    QString openFileNamePreview(QWidget* parent, const QString&, const QString&, const QString& filter,
                                int& larghezzaPannello, const QList<QUrl>&) override
    {
        filtri << filter;
        genitori << parent;
        larghezze << larghezzaPannello;
        return {};
    }
    QStringList semplici;
    QStringList filtri;
    QList<QWidget*> genitori;
    QList<int> larghezze;
};

using Finestra = tavemtest::FinestraProva<PrompterAnteprima>;

// A failed QVERIFY2 returns from this helper alone: the case is marked failed and the null button
// is never clicked, but the caller goes on to its own checks.
void premi(QWidget& dialogo, const char* nome)
{
    auto* pulsante = dialogo.findChild<QPushButton*>(QLatin1String(nome));
    QVERIFY2(pulsante, nome);
    pulsante->click();
}

class TestSceltaConAnteprima : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void materiali()
    {
        Finestra f;
        // An arbitrary width set before the click: finding 210 again in larghezze shows that the
        // editor passes the window's value.
        f.w().m_dimPanelOpen = 210;
        DialogParametriMateriali d(&f.w());
        d.initTable();
        premi(d, "pushButton_importa");
        QCOMPARE(f.prompter.filtri, QStringList{QStringLiteral("Importa materiali (*.mats)")});
        QCOMPARE(f.prompter.genitori, QList<QWidget*>{&d});
        QCOMPARE(f.prompter.larghezze, QList<int>{210});
        QVERIFY(f.prompter.semplici.isEmpty());
    }

    void riempimenti()
    {
        Finestra f;
        DialogRiempimenti d(&f.w());
        // The three clicks share one dialog, so the lists below fix the order of the requests as
        // well as their filters.
        premi(d, "pushButton");
        premi(d, "pushButton_openPat");
        premi(d, "leggitassello");
        QCOMPARE(f.prompter.filtri, (QStringList{QStringLiteral("Importa riempimenti (*.fills)"), QStringLiteral("Pat (*.pat)"),
                                                 QStringLiteral("Importa tassello (*.tile)")}));
        QCOMPARE(f.prompter.genitori, (QList<QWidget*>{&d, &d, &d}));
        QVERIFY(f.prompter.semplici.isEmpty());
    }
};

TAVEM_TEST(TestSceltaConAnteprima)

} // namespace
} // namespace tst_sceltaconanteprima

#include "tst_sceltaconanteprima.moc"
