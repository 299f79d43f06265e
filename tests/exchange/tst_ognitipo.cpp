// A drawing holding one entity of every kind the import converts opens in the plan:
// nothing fails, nothing is reported, and each kind's layer holds its elements.
#include "tests/exchange/importazionefile.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include "scene/dxfgraphicsitem.h"

#include <QTest>

#include <memory>

namespace tst_ognitipo {
namespace {

const QString kOgniTipo = QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/ogni_tipo.dxf");

class TestOgniTipo : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrompterPagina> m_prompter;
    std::unique_ptr<FinestraPagina> m_win;

private Q_SLOTS:
    void initTestCase()
    {
        m_prompter = std::make_unique<PrompterPagina>();
        m_win = std::make_unique<FinestraPagina>();
        tavemtest::importaFile(m_win.get(), kOgniTipo, tavemtest::kUnitaCentimetri, true, true);
        QVERIFY2(m_prompter->avvisi.isEmpty(), qPrintable(m_prompter->avvisi.join(QLatin1Char('|'))));
    }

    // The imported drawing is the window's selection, which its page's switches (the 3D
    // display among them) act on.
    void importedDrawingIsTheSelection()
    {
        QCOMPARE(m_win->m_list_currentSelection.size(), 1);
        QVERIFY(dynamic_cast<DXFGraphicsItem*>(m_win->m_list_currentSelection.first()));
    }

    void cleanupTestCase()
    {
        m_win.reset();
        m_prompter.reset();
    }

    void everyKindGivesItsElements_data()
    {
        QTest::addColumn<QString>("livello");
        for (const char* livello :
             {"linea", "arco", "cerchio", "ellisse", "punto", "polilinea_leggera", "polilinea_2d", "polilinea_3d",
              "spline", "testo", "testo_multiriga", "blocco", "quota", "tratteggio", "faccia_3d", "solido_2d",
              "mesh_facce", "mesh_poligoni", "immagine"})
            QTest::newRow(livello) << QString::fromLatin1(livello);
    }
    void everyKindGivesItsElements()
    {
        QFETCH(QString, livello);
        CTipoLucRec* contenitore = tavemtest::livelloImportato(m_win->piano, livello);
        QVERIFY(contenitore);
        QVERIFY(tavemtest::elementiSotto(contenitore) > 0);
    }
};

TAVEM_TEST(TestOgniTipo)

} // namespace
} // namespace tst_ognitipo

#include "tst_ognitipo.moc"
