// How an entity's colour, line type and lineweight become the program's pen colour,
// line-type index and thickness index: BYLAYER from the layer, BYBLOCK from what the
// block reference hands down, white drawn black.
#include "app/mainwindow.h"
#include "exchange/dxfimport/mappaturaentita.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "styles/cspessorelinee.h"
#include "tests/exchange/importazioneprova.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QPen>
#include <QTest>

// The colour columns below carry OdCmColor through QTest::addColumn and QFETCH, which need the
// type declared to Qt's metatype system. The macro specialises a Qt template, so it has to stay at
// global scope, ahead of the namespaces.
Q_DECLARE_METATYPE(OdCmColor)

namespace tst_mappaturaentita {
namespace {

using tavemtest::DisegnoProva;

// The rows also pass 0 and 256, the index values that stand for BYBLOCK and BYLAYER, so not every
// index given here is a palette entry.
OdCmColor aci(int indice)
{
    OdCmColor c(OdCmEntityColor::kByACI);
    c.setColorIndex(int16_t(indice));
    return c;
}

// Each component is narrowed to 8 bits, so callers must stay within 0 to 255.
OdCmColor rgb(int r, int g, int b)
{
    OdCmColor c(OdCmEntityColor::kByColor);
    c.setRGB(uint8_t(r), uint8_t(g), uint8_t(b));
    return c;
}

// What the walker hands down to a top-level entity: true-colour black.
OdCmColor neroBlocco()
{
    return rgb(0, 0, 0);
}

// Adds a record that has a name and nothing else set, so the index a test expects can only come
// from the name.
OdDbObjectId tipoLinea(DisegnoProva& d, const wchar_t* nome)
{
    OdDbLinetypeTablePtr tabella = d.db->getLinetypeTableId().safeOpenObject(OdDb::kForWrite);
    OdSmartPtr<OdDbLinetypeTableRecord> record = OdDbLinetypeTableRecord::createObject();
    record->setName(OdString(nome));
    return tabella->add(record.get());
}

// Reaches the layer through the line itself, so a test changes the very layer its entity resolves
// BYLAYER against.
OdDbLayerTableRecordPtr layerDi(const OdDbLinePtr& linea)
{
    return linea->layerId().safeOpenObject(OdDb::kForWrite);
}

class TestMappaturaEntita : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The inherited colour counts only for a by-block entity. If it is by block itself the result
    // is black; if it is by layer, the layer of the entity decides.
    void colour_data()
    {
        QTest::addColumn<OdCmColor>("entita");
        QTest::addColumn<OdCmColor>("layer");
        QTest::addColumn<OdCmColor>("ereditato");
        QTest::addColumn<QColor>("atteso");
        const OdCmColor perLayer(OdCmEntityColor::kByLayer);
        const OdCmColor perBlocco(OdCmEntityColor::kByBlock);
        QTest::newRow("ACI 7") << aci(7) << aci(1) << neroBlocco() << QColor(Qt::black);
        QTest::newRow("true white") << rgb(255, 255, 255) << aci(1) << neroBlocco() << QColor(Qt::black);
        QTest::newRow("ACI 1") << aci(1) << aci(3) << neroBlocco() << QColor(255, 0, 0);
        QTest::newRow("true colour") << rgb(10, 20, 30) << aci(3) << neroBlocco() << QColor(10, 20, 30);
        QTest::newRow("by layer, white layer") << perLayer << aci(7) << neroBlocco() << QColor(Qt::black);
        QTest::newRow("by layer, green layer") << perLayer << aci(3) << neroBlocco() << QColor(0, 255, 0);
        QTest::newRow("ACI 256 is by layer") << aci(256) << aci(5) << neroBlocco() << QColor(0, 0, 255);
        QTest::newRow("by block, top level") << perBlocco << aci(3) << neroBlocco() << QColor(Qt::black);
        // Layer green, inherited red: red shows that index 0 takes the inherited colour and not
        // the layer's.
        QTest::newRow("ACI 0 is by block") << aci(0) << aci(3) << aci(1) << QColor(255, 0, 0);
        QTest::newRow("by block in a blue reference") << perBlocco << aci(3) << aci(5) << QColor(0, 0, 255);
        QTest::newRow("by block in a by-block reference") << perBlocco << aci(3) << perBlocco << QColor(Qt::black);
        QTest::newRow("by block in a by-layer reference") << perBlocco << aci(3) << perLayer << QColor(0, 255, 0);
        QTest::newRow("foreground") << OdCmColor(OdCmEntityColor::kForeground) << aci(3) << neroBlocco()
                                    << QColor(Qt::black);
    }
    void colour()
    {
        QFETCH(OdCmColor, entita);
        QFETCH(OdCmColor, layer);
        QFETCH(OdCmColor, ereditato);
        QFETCH(QColor, atteso);
        FinestraPagina win;
        DisegnoProva d;
        const OdDbLinePtr linea = d.linea(QLineF(0, 0, 1, 1), d.layer(L"L"));
        layerDi(linea)->setColor(layer);
        linea->setColor(entita);

        // Starts green so that, in the rows expecting another colour, a pen left untouched fails.
        QPen penna(Qt::green);
        setEntityPen(linea.get(), penna, ereditato);
        QCOMPARE(penna.color(), atteso);
        QCOMPARE(penna.color().alpha(), 255);
        // A QPen built from a colour alone has a square cap, so the round one must come from
        // setEntityPen. A cosmetic pen keeps its width at any zoom.
        QCOMPARE(penna.capStyle(), Qt::RoundCap);
        QVERIFY(penna.isCosmetic());
        // The same resolution for a raw value given by the caller.
        QColor colore;
        // The raw value must still tell by layer and by block from a plain colour, since the same
        // rows are expected of it; the line gives the layer and the last argument the inherited
        // colour.
        entityQColor(linea.get(), entita.color(), colore, ereditato);
        QCOMPARE(colore, atteso);
    }

    // The names used give DASHDOT 1, DASHED 2, PHANTOM 3, HIDDEN 4 and DIVIDE 5, with 0 for
    // CONTINUOUS or an unknown name. The entity's own name and the inherited one match in any
    // case, the layer's only as spelled in capitals: "hidden" on the entity gives 4, "Hidden" on
    // the layer 0. An empty layer column leaves the layer's line type as the drawing made it.
    void lineType_data()
    {
        QTest::addColumn<QString>("entita");
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("ereditato");
        QTest::addColumn<int>("atteso");
        QTest::newRow("hidden, any case") << "hidden" << "" << "CONTINUOUS" << 4;
        QTest::newRow("dashed") << "DASHED" << "" << "CONTINUOUS" << 2;
        QTest::newRow("unknown name") << "ZIGZAG" << "" << "CONTINUOUS" << 0;
        QTest::newRow("by layer keeps the layer's case") << "BYLAYER" << "Hidden" << "CONTINUOUS" << 0;
        QTest::newRow("by layer, layer PHANTOM") << "BYLAYER" << "PHANTOM" << "CONTINUOUS" << 3;
        // Inherited CONTINUOUS gives 0; a 4 here would mean the layer's HIDDEN had been taken
        // instead.
        QTest::newRow("by block, top level") << "BYBLOCK" << "HIDDEN" << "CONTINUOUS" << 0;
        QTest::newRow("by block in a dashdot reference") << "BYBLOCK" << "" << "dashdot" << 1;
        QTest::newRow("by block in a by-block reference") << "BYBLOCK" << "HIDDEN" << "BYBLOCK" << 0;
        QTest::newRow("by block in a by-layer reference") << "BYBLOCK" << "DIVIDE" << "ByLayer" << 5;
        // The two special names as a file may spell them, and names that only start alike.
        QTest::newRow("by layer in mixed case") << "ByLayer" << "PHANTOM" << "CONTINUOUS" << 3;
        QTest::newRow("by block in lower case") << "byblock" << "" << "dashdot" << 1;
        // Matching only the start of the name would give the layer's PHANTOM, 3; the whole name
        // has to match.
        QTest::newRow("longer than by layer") << "BYLAYERS" << "PHANTOM" << "CONTINUOUS" << 0;
        QTest::newRow("shorter than by block") << "BYBLOC" << "" << "dashdot" << 0;
    }
    void lineType()
    {
        QFETCH(QString, entita);
        QFETCH(QString, layer);
        QFETCH(QString, ereditato);
        QFETCH(int, atteso);
        FinestraPagina win;
        DisegnoProva d;
        const OdDbLinePtr linea = d.linea(QLineF(0, 0, 1, 1), d.layer(L"L"));
        if (!layer.isEmpty())
            layerDi(linea)->setLinetypeObjectId(tipoLinea(d, toOdString(layer).c_str()));
        // The table's own records, named as the row spells them.
        const auto speciale = [&](const OdDbObjectId& id) {
            OdSmartPtr<OdDbLinetypeTableRecord> record = id.safeOpenObject(OdDb::kForWrite);
            // Only the name changes, the id stays that of the built-in record, so the line still
            // refers to the real by-layer or by-block entry under another spelling.
            record->setName(toOdString(entita));
            return id;
        };
        // Whole names are compared, so BYLAYERS and BYBLOC fall to the last branch and become
        // ordinary records of their own.
        if (entita.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) == 0)
            linea->setLinetype(speciale(d.db->getLinetypeByLayerId()));
        else if (entita.compare(QLatin1String("BYBLOCK"), Qt::CaseInsensitive) == 0)
            linea->setLinetype(speciale(d.db->getLinetypeByBlockId()));
        else
            linea->setLinetype(tipoLinea(d, toOdString(entita).c_str()));

        QCOMPARE(entityLineTypeIndex(linea.get(), toOdString(ereditato)), atteso);
    }

    // Weights are in hundredths of a millimetre, the special values apart, and the nearest
    // thickness wins: 26 is 0.04 mm from 0.3 and 0.06 mm from 0.2, so index 1.
    void lineWeight_data()
    {
        QTest::addColumn<int>("entita");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("ereditato");
        QTest::addColumn<int>("atteso");
        // The thickness table holds 0.2 mm (index 0) and 0.3 mm (index 1).
        QTest::newRow("0.26 mm is nearer 0.3") << 26 << 20 << 0 << 1;
        QTest::newRow("0.2 mm") << 20 << 30 << 0 << 0;
        QTest::newRow("by layer") << int(OdDb::kLnWtByLayer) << 30 << 0 << 1;
        QTest::newRow("by layer, layer default: the drawing's 0.3 mm")
            << int(OdDb::kLnWtByLayer) << int(OdDb::kLnWtByLwDefault) << 0 << 1;
        QTest::newRow("default: the drawing's 0.3 mm") << int(OdDb::kLnWtByLwDefault) << 20 << 0 << 1;
        // The inherited 0 is nearest to 0.2 mm, index 0; the layer's 30 would have given 1.
        QTest::newRow("by block, top level: nearest 0 mm") << int(OdDb::kLnWtByBlock) << 30 << 0 << 0;
        QTest::newRow("by block in a 0.3 mm reference") << int(OdDb::kLnWtByBlock) << 20 << 30 << 1;
        // Index 1 rules out both the layer's 0.2 mm and a weight of 0 mm, which would each give 0.
        QTest::newRow("by block in a by-block reference") << int(OdDb::kLnWtByBlock) << 20
                                                          << int(OdDb::kLnWtByBlock) << 1;
        QTest::newRow("by block in a by-layer reference") << int(OdDb::kLnWtByBlock) << 30
                                                          << int(OdDb::kLnWtByLayer) << 1;
    }
    void lineWeight()
    {
        QFETCH(int, entita);
        QFETCH(int, layer);
        QFETCH(int, ereditato);
        QFETCH(int, atteso);
        FinestraPagina win;
        CSpessoreLinee sottile;
        sottile.setHPGL2Spess(0.2);
        CSpessoreLinee spesso;
        spesso.setHPGL2Spess(0.3);
        // The position in this list is the index the rows expect: sottile 0, spesso 1.
        win.m_listSpessorePenne = {&sottile, &spesso};
        DisegnoProva d;
        // Set explicitly because the default rows depend on it: the customary 0.25 mm lies midway
        // between the two thicknesses and would not settle which is nearer.
        d.db->setLWDEFAULT(OdDb::kLnWt030);
        const OdDbLinePtr linea = d.linea(QLineF(0, 0, 1, 1), d.layer(L"L"));
        layerDi(linea)->setLineWeight(OdDb::LineWeight(layer));
        linea->setLineWeight(OdDb::LineWeight(entita));

        QCOMPARE(entityLineWeightIndex(linea.get(), ereditato, &win), atteso);
        // An empty table has no index to give.
        win.m_listSpessorePenne.clear();
        // Run for every row, so the by-layer, by-block and default weights must give -1 too, a
        // value callers cannot use as a list position.
        QCOMPARE(entityLineWeightIndex(linea.get(), ereditato, &win), -1);
    }
};

TAVEM_TEST(TestMappaturaEntita)

} // namespace
} // namespace tst_mappaturaentita

#include "tst_mappaturaentita.moc"
