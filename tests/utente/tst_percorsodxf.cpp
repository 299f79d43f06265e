// A drawing made by another program walked through as a user does: imported from the
// floor menu, looked at on the plan, separated into the floor's own elements, and the
// floor exported to DXF and read back by ezdxf. The drawing is made by
// tests/fixtures/dxf/creapercorso.py.
#include "Dialog/dialogscegliseparadwg.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/nondisponibile.h"
#include "elements/ctipotxtrec.h"
#include "exchange/dialogs/dialogdxfdwgoptions.h"
#include "exchange/dialogs/dialogexportdxfdwg.h"
#include "scene/dxfgraphicsitem.h"
#include "tests/exchange/letturaezdxf.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/importautente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsView>
#include <QJsonArray>
#include <QLineF>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

namespace tst_percorsodxf {
namespace {

QString disegno() { return QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/percorso.dxf"); }

// A word for each element directly under `contenitore`, sorted: what a person would
// count on the plan.
QStringList tipiSotto(const QGraphicsItem* contenitore)
{
    static const QList<QPair<int, QString>> kNomi = {
        {TYPE_SEGMENTI, QStringLiteral("segmento")},   {TYPE_ARC, QStringLiteral("arco")},
        {TYPE_CIRCLE, QStringLiteral("cerchio")},      {TYPE_POLYGON, QStringLiteral("poligono")},
        {TYPE_DIMENSION, QStringLiteral("quota")},     {TYPE_TEXT, QStringLiteral("testo")},
        {TYPE_OGGETTI, QStringLiteral("oggetto")},     {TYPE_DXFGRAPHICITEM, QStringLiteral("disegno")},
        {TYPE_LIGHT, QStringLiteral("luce")},
    };
    QStringList tipi;
    for (const QGraphicsItem* figlio : contenitore->childItems()) {
        const auto* elemento = dynamic_cast<const CTipiElementi*>(figlio);
        if (!elemento || elemento->deleted())
            continue;
        const auto nome = std::find_if(kNomi.begin(), kNomi.end(),
                                       [figlio](const auto& n) { return figlio->type() == tipoItem(n.first); });
        tipi << (nome != kNomi.end() ? nome->second : QStringLiteral("tipo %1").arg(figlio->type()));
    }
    tipi.sort();
    return tipi;
}

// Every text under `contenitore`, at any depth, sorted.
QStringList testiSotto(const QGraphicsItem* contenitore)
{
    QStringList testi;
    for (const QGraphicsItem* figlio : contenitore->childItems()) {
        // Measure labels are texts too, but no element of their own.
        const auto* testo = dynamic_cast<const CTipoTxtRec*>(figlio);
        if (testo && figlio->type() == tipoItem(TYPE_TEXT))
            testi << testo->toPlainText();
        testi << testiSotto(figlio);
    }
    testi.sort();
    return testi;
}

QPointF punto(const QJsonObject& dati, const char* chiave)
{
    const QJsonArray p = dati.value(QLatin1String(chiave)).toArray();
    return QPointF(p.at(0).toDouble(), p.at(1).toDouble());
}

class TestPercorsoDxf : public tavemtest::ProvaUtente
{
    Q_OBJECT

    DXFGraphicsItem* importato() const { return tavemtest::disegnoImportatoSu(finestra().currentLayer()); }

    static CTipoLucRec* layer(DXFGraphicsItem* d, const QString& nome)
    {
        for (QGraphicsItem* figlio : d->childItems())
            if (auto* l = dynamic_cast<CTipoLucRec*>(figlio); l && l->getNomeLuc() == nome)
                return l;
        return nullptr;
    }

private Q_SLOTS:
    void theImportedDrawingShowsWhatTheFileHoldsButItsOffLayer()
    {
        // What the start told (no stratigraphies in a test's empty settings) is not the path's.
        prompter().messaggi.clear();
        QVERIFY(tavemtest::importaDxf(*this, disegno()));
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1Char('\n'))));

        DXFGraphicsItem* d = importato();
        QVERIFY2(d, "no imported drawing on the active floor");
        const QList<QPair<QString, QStringList>> attesi = {
            {QStringLiteral("Muri"), {QStringLiteral("arco"), QStringLiteral("segmento"), QStringLiteral("segmento")}},
            {QStringLiteral("Arredi"), {QStringLiteral("oggetto")}},
            {QStringLiteral("Pavimento"), {QStringLiteral("poligono")}},
            {QStringLiteral("Quote"), {QStringLiteral("quota")}},
            {QStringLiteral("Testi"), {QStringLiteral("testo")}},
            {QStringLiteral("Spento"), {QStringLiteral("cerchio"), QStringLiteral("segmento")}},
        };
        for (const auto& [nome, tipi] : attesi) {
            CTipoLucRec* l = layer(d, nome);
            QVERIFY2(l, qPrintable(nome));
            QCOMPARE(tipiSotto(l), tipi);
            QCOMPARE(l->isVisible(), nome != QLatin1String("Spento"));
        }
        QCOMPARE(testiSotto(d), QStringList({QStringLiteral("Pranzo"), QStringLiteral("Soggiorno")}));

        // The import brings the drawing into view, whole and large enough to work on.
        const QRectF inVista = pianta()->mapToScene(pianta()->viewport()->rect()).boundingRect();
        QRectF muri;
        for (const QGraphicsItem* muro : layer(d, QStringLiteral("Muri"))->childItems())
            muri |= muro->sceneBoundingRect();
        QVERIFY(inVista.contains(muri));
        QVERIFY(muri.width() > inVista.width() / 2 || muri.height() > inVista.height() / 2);
        schermata(QStringLiteral("percorsodxf_importato"));
    }

    void separatingTheDrawingLeavesItsVisibleElementsOnTheFloor()
    {
        DXFGraphicsItem* d = importato();
        QVERIFY2(d, "no imported drawing to separate");
        // With the drawings' kind chosen in the palette, a click on a wall line selects
        // the whole drawing.
        QGraphicsItem* muro = nullptr;
        for (QGraphicsItem* figlio : layer(d, QStringLiteral("Muri"))->childItems())
            if (figlio->type() == tipoItem(TYPE_SEGMENTI) && !muro)
                muro = figlio;
        QVERIFY(muro);
        QVERIFY(premi("toolButton_dxf"));
        // The kind is there to manage the drawing just imported: no notice calls it missing.
        const QString avviso = finestra().statusBar()->currentMessage();
        QVERIFY2(!avviso.contains(nonDisponibile::messaggio(QString())), qPrintable(avviso));
        // From nothing selected, which the import left the drawing.
        d->setSelected(false);
        // A quarter along: the middle is where the line's measure label sits.
        const QPointF suMuro = muro->mapToScene(static_cast<QGraphicsLineItem*>(muro)->line().pointAt(0.25));
        clicca(suMuro);
        QCOMPARE(finestra().disegniImportatiSelezionati().size(), 1);

        bool sulPianoAttuale = false;
        alProssimoDialogo(DialogScegliSeparaDWG::staticMetaObject, [&sulPianoAttuale](QDialog* dialogo) {
            auto* scelta = dialogo->findChild<QRadioButton*>(QStringLiteral("radioButton_pianocorrente"));
            sulPianoAttuale = scelta != nullptr;
            if (scelta)
                scelta->setChecked(true);
            dialogo->accept();
        });
        QVERIFY(premi("actionSepara_oggetto"));
        QVERIFY(sulPianoAttuale);

        QVERIFY(!importato());
        // The off layer's line and circle went with the drawing.
        // Beside the floor's own light, which was there from the start.
        QCOMPARE(tipiSotto(finestra().currentLayer()),
                 QStringList({QStringLiteral("arco"), QStringLiteral("luce"), QStringLiteral("oggetto"),
                              QStringLiteral("poligono"), QStringLiteral("quota"), QStringLiteral("segmento"),
                              QStringLiteral("segmento"), QStringLiteral("testo")}));
        QCOMPARE(testiSotto(finestra().currentLayer()),
                 QStringList({QStringLiteral("Pranzo"), QStringLiteral("Soggiorno")}));
        schermata(QStringLiteral("percorsodxf_separato"));
    }

    void theExportedFloorPassesEzdxfsAudit()
    {
        if (!tavemtest::ezdxfDisponibile())
            QSKIP("python3-ezdxf is not installed for /usr/bin/python3: the export cannot be read back");
        const QString file = percorso(QStringLiteral("piano.dxf"));
        prompter().fileDaSalvare << file;
        alProssimoDialogo(DialogExportDxfDwg::staticMetaObject, [](QDialog* dialogo) {
            auto* tipo = dialogo->findChild<QComboBox*>(QStringLiteral("comboBox_Tipo"));
            tipo->setCurrentIndex(tipo->findText(QStringLiteral("Dxf")));
            // The first version, R12, holds no hatch: the user picks one that does.
            auto* versione = dialogo->findChild<QComboBox*>(QStringLiteral("comboBox_Versione"));
            versione->setCurrentIndex(versione->findText(QStringLiteral("ACAD2000")));
            dialogo->accept();
        });
        QVERIFY(premi("actionDxf_Dwg"));
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1Char('\n'))));
        QVERIFY(QFileInfo(file).size() > 0);

        const tavemtest::LetturaEzdxf letto = tavemtest::leggiConEzdxf(file);
        QVERIFY2(letto.letto, qPrintable(letto.errore));
        QVERIFY2(letto.erroriAudit == 0, qPrintable(letto.messaggiAudit.join(QLatin1Char('\n'))));
        QStringList testi;
        QList<double> linee;
        for (const tavemtest::EntitaEzdxf& e : letto.entita) {
            if (e.tipo == QLatin1String("MTEXT") || e.tipo == QLatin1String("TEXT"))
                testi << e.dati.value(QStringLiteral("text")).toString();
            if (e.tipo == QLatin1String("LINE"))
                linee << QLineF(punto(e.dati, "start"), punto(e.dati, "end")).length();
        }
        // Each text once, whatever font codes wrap it: the plan's, the table's attribute
        // and the dimension's measure.
        for (const char* atteso : {"Soggiorno", "Pranzo", "500.0"})
            QCOMPARE(testi.filter(QLatin1String(atteso)).size(), 1);
        QCOMPARE(letto.entitaDiTipo(QStringLiteral("HATCH")).size(), 1);
        const QVector<tavemtest::EntitaEzdxf> archi = letto.entitaDiTipo(QStringLiteral("ARC"));
        QCOMPARE(archi.size(), 1);
        // Lengths against the door swing's radius (90), whatever unit the file is in: the
        // two walls (500 and 400) are there, the off layer's line (300) and circle are not.
        const double raggio = archi.first().dati.value(QStringLiteral("radius")).toDouble();
        QVERIFY(raggio > 0);
        const auto lineeLunghe = [&](double lunghezza) {
            return std::count_if(linee.begin(), linee.end(),
                                 [&](double l) { return qAbs(l / raggio - lunghezza / 90) < 1e-6; });
        };
        QCOMPARE(lineeLunghe(500), 1);
        QCOMPARE(lineeLunghe(400), 1);
        QCOMPARE(lineeLunghe(300), 0);
        QVERIFY(letto.entitaDiTipo(QStringLiteral("CIRCLE")).isEmpty());
    }
};

TAVEM_TEST(TestPercorsoDxf)
} // namespace
} // namespace tst_percorsodxf

#include "tst_percorsodxf.moc"
