// Texts of a drawing through the import command: the codes shown as their signs, the
// size that shows the drawing's height, the typeface, the rotation, multi-line texts
// split by format, and what shows nothing. Attribute definitions take the values the
// block references give them.
#include "app/mainwindow.h"
#include "elements/altezzatesto.h"
#include "elements/ctipotxtrec.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/conversionetesti.h"
#include "platform/drawingdb/oddbtext.h"
#include "tests/exchange/fixtureimportate.h"
#include "tests/form/paginaprova.h"
#include "tests/exchange/importazioneprova.h"
#include "tests/testrunner.h"

#include <QHash>
#include <QTest>

#include <cmath>
#include <memory>

namespace tst_importatesti {
namespace {

using tavemtest::elementiLayer;
using tavemtest::importaFixture;
using tavemtest::kUnitaMetri;
using tavemtest::livelloImportato;

constexpr double kToll = 1e-6;

QString testoSolo(QGraphicsItem* piano, const QString& layer)
{
    const QList<CTipoTxtRec*> testi = elementiLayer<CTipoTxtRec>(piano, layer);
    return testi.size() == 1 ? testi.constFirst()->toPlainText()
                             : QStringLiteral("%1 texts on %2").arg(testi.size()).arg(layer);
}

// The rotation in degrees within (-180, 180].
double gradiNormali(double gradi)
{
    double g = std::fmod(gradi, 360.0);
    if (g <= -180)
        g += 360;
    if (g > 180)
        g -= 360;
    return g;
}

// The height the text's capitals take on the plan, in scene centimetres.
double maiuscoleInScena(const CTipoTxtRec* testo)
{
    return altezzaTesto::maiuscole(testo->font()) * testo->scale() * testo->transform().m11();
}

class TestImportaTesti : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrompterPagina> m_prompter;
    std::unique_ptr<FinestraPagina> m_win;

    QGraphicsItem* piano() const { return m_win->piano; }

private Q_SLOTS:
    void initTestCase()
    {
        m_prompter = std::make_unique<PrompterPagina>();
        m_win = std::make_unique<FinestraPagina>();
        QCOMPARE(m_win->gPOF.scalaNaturale, 100.0);
        // Values an earlier drawing left: none may show in this one.
        g_valoriAttributi.append(OdString(L"di un altro disegno"));
        importaFixture(m_win.get(), "testi.dxf", tavemtest::kUnitaCentimetri);
        QVERIFY2(m_prompter->avvisi.isEmpty(), qPrintable(m_prompter->avvisi.join('|')));
    }

    void codesShownAsSigns_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("%%c") << "Diametro" << QStringLiteral("Ø25");
        QTest::newRow("%%C") << "DiametroMaiuscolo" << QStringLiteral("Ø30");
        QTest::newRow("\\U+2205") << "DiametroUnicode" << QStringLiteral("Ø 40");
        QTest::newRow("%%d") << "Gradi" << QStringLiteral("90°");
        QTest::newRow("%%D") << "GradiMaiuscolo" << QStringLiteral("45°");
        QTest::newRow("%%p") << "PiuMeno" << QStringLiteral("±2");
        QTest::newRow("\\U+00B0") << "GradiUnicode" << QStringLiteral("°");
        QTest::newRow("\\u+00B0 stays") << "MinuscolaResta" << QStringLiteral("\\u+00B0");
        QTest::newRow("other %% code stays") << "AltroCodice" << QStringLiteral("%%u");
    }
    void codesShownAsSigns()
    {
        QFETCH(QString, layer);
        QFETCH(QString, atteso);
        QCOMPARE(testoSolo(piano(), layer), atteso);
    }

    // Sized so that its capitals show the drawing's height, the font laid out at the
    // size that shows it at the natural scale doubled to where the font engine rounds no
    // pixel, and no further than where it stops keeping glyphs; the family from the
    // style, "Arial" for a style that names none.
    void sizeAndTypeface()
    {
        const QList<CTipoTxtRec*> testi = elementiLayer<CTipoTxtRec>(piano(), QStringLiteral("Diametro"));
        QCOMPARE(testi.size(), 1);
        const CTipoTxtRec* testo = testi.constFirst();
        const double passi = std::log2(testo->font().pointSizeF() / (2.5 * 0.28346456692913385 / 0.71));
        QVERIFY2(qAbs(passi - std::round(passi)) < 1e-6 && testo->font().pointSizeF() >= 100
                     && testo->font().pointSizeF() < 200,
                 qPrintable(QString::number(testo->font().pointSizeF())));
        QVERIFY2(qAbs(maiuscoleInScena(testo) - 2.5) < 1e-6, qPrintable(QString::number(maiuscoleInScena(testo))));
        QVERIFY(testo->transform().isIdentity());
        QCOMPARE(testo->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(testo->flags() & QGraphicsItem::ItemIsSelectable);
        QCOMPARE(testo->defaultTextColor(), QColor(Qt::black));

        const QList<CTipoTxtRec*> arial = elementiLayer<CTipoTxtRec>(piano(), QStringLiteral("Arial"));
        QCOMPARE(arial.size(), 1);
        QCOMPARE(arial.constFirst()->font().family(), QStringLiteral("Arial"));
        const QList<CTipoTxtRec*> file = elementiLayer<CTipoTxtRec>(piano(), QStringLiteral("FileFont"));
        QCOMPARE(file.size(), 1);
        QCOMPARE(file.constFirst()->font().family(), QStringLiteral("serif.ttf"));
    }

    // An imported text is made without a text document; the first edit gives it one with
    // the same text, font and colour, and the rectangle it had.
    void editingGivesTheTextItsDocument()
    {
        const QList<CTipoTxtRec*> testi = elementiLayer<CTipoTxtRec>(piano(), QStringLiteral("Arial"));
        QCOMPARE(testi.size(), 1);
        CTipoTxtRec* testo = testi.constFirst();
        QVERIFY(testo->leggero());
        const QString prima = testo->toPlainText();
        const QFont carattere = testo->font();
        const QRectF rettangolo = testo->boundingRect();
        testo->setTextInteractionFlags(Qt::TextEditorInteraction);
        QVERIFY(!testo->leggero());
        QCOMPARE(testo->document()->toPlainText(), prima);
        QCOMPARE(testo->font(), carattere);
        QCOMPARE(testo->defaultTextColor(), QColor(Qt::black));
        QVERIFY2(qAbs(testo->boundingRect().width() - rettangolo.width()) < 1.0,
                 qPrintable(QStringLiteral("%1 %2").arg(testo->boundingRect().width()).arg(rettangolo.width())));
        testo->setTextInteractionFlags(Qt::NoTextInteraction);
    }

    // The size follows the unit: the same height in metres is a hundred times taller.
    void sizeFollowsTheUnit()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        importaFixture(&win, "testi.dxf", kUnitaMetri);
        const QList<CTipoTxtRec*> testi = elementiLayer<CTipoTxtRec>(win.piano, QStringLiteral("Diametro"));
        QCOMPARE(testi.size(), 1);
        QVERIFY(qAbs(maiuscoleInScena(testi.constFirst()) - 250) < 1e-4);
    }

    // The top-left corner stands a font ascent above the insertion point, turned with the text.
    void placedAndTurnedAboutTheInsertionPoint_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QPointF>("inserimento");
        QTest::addColumn<double>("rotazione");
        QTest::addColumn<QPointF>("versoAlto"); // from the insertion point to the corner
        QTest::newRow("upright") << "Diametro" << QPointF(0, 0) << 0.0 << QPointF(0, -1);
        QTest::newRow("turned 90 degrees") << "Ruotato" << QPointF(50, -50) << -90.0 << QPointF(-1, 0);
        // Its plane seen from below: drawn at (-10, 5) reading leftwards.
        QTest::newRow("mirrored plane") << "Specchiato" << QPointF(-10, -5) << 180.0 << QPointF(0, 1);
    }
    void placedAndTurnedAboutTheInsertionPoint()
    {
        QFETCH(QString, layer);
        QFETCH(QPointF, inserimento);
        QFETCH(double, rotazione);
        QFETCH(QPointF, versoAlto);
        const QList<CTipoTxtRec*> testi = elementiLayer<CTipoTxtRec>(piano(), layer);
        QCOMPARE(testi.size(), 1);
        CTipoTxtRec* testo = testi.constFirst();
        QVERIFY2(qAbs(gradiNormali(testo->rotation() - rotazione)) < kToll, qPrintable(QString::number(testo->rotation())));
        const QPointF verso = testo->scenePos() - inserimento;
        const double distanza = std::hypot(verso.x(), verso.y());
        QVERIFY(distanza > 0);
        const QPointF unitario = verso / distanza;
        QVERIFY2(std::hypot(unitario.x() - versoAlto.x(), unitario.y() - versoAlto.y()) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2").arg(verso.x()).arg(verso.y())));
    }

    // One text per run of one format, each at its own place, all turned by the entity.
    void multiLineTextOnePerFragment()
    {
        const QList<CTipoTxtRec*> testi = elementiLayer<CTipoTxtRec>(piano(), QStringLiteral("Multiplo"));
        QStringList visti;
        for (const CTipoTxtRec* t : testi) {
            visti << QStringLiteral("%1|%2|%3|%4")
                         .arg(t->toPlainText(), t->font().family())
                         .arg(t->font().bold())
                         .arg(t->font().italic());
            QVERIFY2(qAbs(gradiNormali(t->rotation() + 30)) < 1e-6, qPrintable(QString::number(t->rotation())));
            QVERIFY(qAbs(maiuscoleInScena(t) - 5) < 1e-6);
        }
        QCOMPARE(visti, (QStringList{QStringLiteral("Uno|DejaVu Sans|0|0"), QStringLiteral("Due|DejaVu Serif|1|1"),
                                     QStringLiteral("Tre|DejaVu Sans|0|0")}));
        QVERIFY(testi.at(0)->scenePos() != testi.at(1)->scenePos());
        QVERIFY(testi.at(1)->scenePos() != testi.at(2)->scenePos());
    }

    void invisibleOrEmptyShowNothing_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::newRow("invisible text") << "Invisibile";
        QTest::newRow("empty text") << "Vuoto";
        QTest::newRow("empty multi-line text") << "MultiploVuoto";
        QTest::newRow("invisible multi-line text") << "MultiploInvisibile";
    }
    void invisibleOrEmptyShowNothing()
    {
        QFETCH(QString, layer);
        QVERIFY(livelloImportato(piano(), layer));
        QCOMPARE(elementiLayer<QGraphicsItem>(piano(), layer).size(), 0);
    }

    // A definition outside any block with no value queued by this drawing shows its tag:
    // the value an earlier import left is gone.
    void earlierImportLeavesNoAttributeValue()
    {
        QCOMPARE(testoSolo(piano(), QStringLiteral("DefinizioneLibera")), QStringLiteral("NOTA"));
        QVERIFY(g_valoriAttributi.isEmpty());
    }

    // The queue of attribute values, oldest first: an invisible definition takes none, a
    // visible one with an empty default takes one and shows nothing.
    void definitionsInABlockTakeQueuedValues()
    {
        tavemtest::DisegnoProva disegno;
        const OdDbObjectId layer = disegno.layer(L"Definizioni");
        auto definizione = [&](const wchar_t* tag, const wchar_t* predefinito, bool invisibile) {
            OdSmartPtr<OdDbAttributeDefinition> d = disegno.entita<OdDbAttributeDefinition>();
            d->setLayer(layer);
            d->setTag(OdString(tag));
            d->setTextString(OdString(predefinito));
            d->setHeight(2.5);
            d->setInvisible(invisibile);
            return d;
        };
        const auto nascosta = definizione(L"A", L"a", true);
        const auto senzaPredefinito = definizione(L"B", L"", false);
        const auto visibile = definizione(L"C", L"c", false);
        const auto ultima = definizione(L"D", L"d", false);
        g_valoriAttributi.removeAll();
        g_valoriAttributi.append(OdString(L"primo"));
        g_valoriAttributi.append(OdString(L"secondo"));

        CTipoLucRec contenitore;
        contenitore.setMyDocument(m_win.get());
        OdStaticRxObject<OdDbText_Dumper> conversione;
        for (OdDbEntity* e : {(OdDbEntity*)nascosta.get(), (OdDbEntity*)senzaPredefinito.get(),
                              (OdDbEntity*)visibile.get(), (OdDbEntity*)ultima.get()})
            conversione.dump(e, 0, &contenitore);

        QStringList visti;
        for (QGraphicsItem* figlio : contenitore.childItems())
            if (auto* t = dynamic_cast<CTipoTxtRec*>(figlio))
                visti << t->toPlainText();
        QCOMPARE(visti, (QStringList{QStringLiteral("secondo"), QStringLiteral("D")}));
        QVERIFY(g_valoriAttributi.isEmpty());
    }

    // A reference's attribute shows its value at its definition's place, an invisible one
    // nothing; a definition no attribute answers shows its tag.
    void blockAttributesAtTheirDefinitions()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        importaFixture(&win, "attributi.dxf", tavemtest::kUnitaCentimetri);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        CTipoLucRec* blocco = livelloImportato(win.piano, QStringLiteral("Blocco"));
        QVERIFY(blocco);
        QStringList visti;
        QList<const QGraphicsItem*> sotto{blocco};
        // Drawn at (1, 2) and (1, 10) in a block placed at (100, 50): the corners stand
        // a line above the insertion points.
        const QHash<QString, double> inserimentoY{{QStringLiteral("Cucina"), 52}, {QStringLiteral("SENZA"), 60}};
        while (!sotto.isEmpty()) {
            for (const QGraphicsItem* figlio : sotto.takeFirst()->childItems()) {
                sotto << figlio;
                // Labels are texts too.
                const auto* t = dynamic_cast<const CTipoTxtRec*>(figlio);
                if (!t || t->type() != tipoItem(TYPE_TEXT))
                    continue;
                visti << t->toPlainText();
                const double y = -inserimentoY.value(t->toPlainText());
                QVERIFY2(qAbs(t->scenePos().x() - 101) < kToll && t->scenePos().y() < y && t->scenePos().y() > y - 5,
                         qPrintable(QStringLiteral("%1 %2").arg(t->scenePos().x()).arg(t->scenePos().y())));
            }
        }
        visti.sort();
        QCOMPARE(visti, (QStringList{QStringLiteral("Cucina"), QStringLiteral("SENZA")}));
    }

    void cleanupTestCase()
    {
        m_win.reset();
        m_prompter.reset();
    }
};

TAVEM_TEST(TestImportaTesti)

} // namespace
} // namespace tst_importatesti

#include "tst_importatesti.moc"
