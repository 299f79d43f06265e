// What the IFC export makes of each element: walls swept or faceted with their axis,
// type and material, openings with their doors and windows, slabs extruded or faceted
// with their type, primitive solids and meshes as outward faceted solids, object
// groups, and the plan written the right way round (north up, not mirrored).
#include "tests/ifc/esportazioneifc.h"
#include "tests/ifc/letturawebifc.h"
#include "tests/testrunner.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace tst_esportaifcelementi {
namespace {

using tavemtest::FinestraIfc;
using tavemtest::IfcLetto;
using Istanza = OdDAI::ApplicationInstance;

// Absolute tolerance for single numbers read back in metres. Volumes are compared within 1%
// instead, and the sides of opening boxes within 1e-6.
constexpr double kEps = 1e-9;

// Exports the window's drawing as IFC4 and reads it back.
struct Esportato {
    // The order of the members matters: percorso is built from cartella, so the directory must be
    // declared first. The directory and the exported file are deleted when this object goes, so
    // anything that reads percorso again must do so while it is alive.
    QTemporaryDir cartella;
    QString percorso;
    // Held by pointer because the reader can be built only after the constructor body has written
    // the file.
    std::unique_ptr<IfcLetto> letto;

    // The export must finish before the reader opens the same path. The tests in this class all
    // leave schema at its default.
    explicit Esportato(FinestraIfc& win, int schema = 2)
        : percorso(cartella.filePath(QStringLiteral("prova.ifc")))
    {
        win.esporta(percorso, schema);
        letto = std::make_unique<IfcLetto>(percorso);
    }
    // The two operators let a test write file->di(...) for a query and *file where a function
    // wants the reader itself.
    const IfcLetto& operator*() const { return *letto; }
    const IfcLetto* operator->() const { return letto.get(); }
};

// Gives one "identifier/type" string for each representation, such as "Body/SweptSolid", in the
// order the product lists them. Comparing the whole list therefore checks order and number as well
// as content.
QStringList identificatori(const Istanza* prodotto)
{
    QStringList l;
    for (const auto* r : IfcLetto::rappresentazioni(prodotto))
        l << IfcLetto::testo(r, "representationidentifier") + QLatin1Char('/')
                 + IfcLetto::testo(r, "representationtype");
    return l;
}

// Takes the first item of the first representation, so it finds the solid only while Body is
// written ahead of Axis. value(0) on an empty list gives null, which makes the result null for a
// product without representations or items.
const Istanza* corpo(const Istanza* prodotto)
{
    const auto* r = IfcLetto::rappresentazioni(prodotto).value(0);
    return r ? IfcLetto::rifs(r, "items").value(0) : nullptr;
}

// The closed polyline's corners (its repeated first point left out) in plan.
QList<QPointF> angoli(const Istanza* polilinea)
{
    // Only x and y are kept and a missing coordinate reads as 0, so a caller that cares how many
    // coordinates a point has must check that itself.
    QList<QPointF> p;
    for (const auto* punto : IfcLetto::rifs(polilinea, "points")) {
        const QList<double> c = IfcLetto::reali(punto, "coordinates");
        p << QPointF(c.value(0), c.value(1));
    }
    // Only a polyline that ends where it began loses a point: a rectangle written with five points
    // gives four corners, while the open axis of a wall keeps both its ends.
    if (p.size() > 1 && p.constFirst() == p.constLast())
        p.removeLast();
    return p;
}

// The material layer usage that the product's association names.
const Istanza* usoMateriale(const IfcLetto& letto, const Istanza* prodotto)
{
    for (const auto* rel : letto.di("ifcrelassociatesmaterial")) {
        // The list holds non-const pointers, so the cast is needed just for the lookup; nothing is
        // modified through it. Products match by address, which works because both pointers come
        // from the same reader.
        if (IfcLetto::rifs(rel, "relatedobjects").contains(const_cast<Istanza*>(prodotto)))
            return IfcLetto::rif(rel, "relatingmaterial");
    }
    // Null means that no association names the product, the result expected for a mesh.
    return nullptr;
}

// Each test draws in a window of its own, exports it and inspects the file that was read back, so
// no state passes from one row to the next. Drawing lengths are in centimetres and file lengths in
// metres, hence the divisions by 100 in the expected values. Qt pairs a slot with the _data slot
// of the same name and runs it once per row. A failed QVERIFY or QCOMPARE returns from the slot,
// so the checks on pointers and sizes also protect the lines below them.
class TestEsportaIfcElementi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Even walls are swept with the mean height; a step of 0.1 cm in height or base
    // makes a faceted solid. Either way Body comes before Axis, the axis is a plan
    // curve and the wall stands at its base above the floor.
    void wallBodyFollowsItsEnds_data()
    {
        QTest::addColumn<double>("h0");
        QTest::addColumn<double>("h1");
        QTest::addColumn<double>("q0");
        QTest::addColumn<double>("q1");
        QTest::addColumn<double>("piano");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<double>("quota");
        // A difference of 0.09 still counts as even, and the next row, at 0.1, does not; together
        // they fix the threshold.
        QTest::newRow("heights 290 and 290.09") << 290.0 << 290.09 << 0.0 << 0.0 << 0.0 << "SweptSolid" << 0.0;
        QTest::newRow("heights 290 and 290.1") << 290.0 << 290.1 << 0.0 << 0.0 << 0.0 << "Brep" << 0.0;
        QTest::newRow("bases 0 and 0.1") << 290.0 << 290.0 << 0.0 << 0.1 << 0.0 << "Brep" << 0.0;
        // The floor's level and the wall's base add up: 300 + 20 = 320 cm, so the wall stands at
        // 3.2 m.
        QTest::newRow("base 20 on a floor at 300") << 300.0 << 300.0 << 20.0 << 20.0 << 300.0 << "SweptSolid" << 3.2;
        QTest::newRow("faceted on a floor at 300") << 300.0 << 280.0 << 0.0 << 0.0 << 300.0 << "Brep" << 3.0;
    }
    void wallBodyFollowsItsEnds()
    {
        QFETCH(double, h0);
        QFETCH(double, h1);
        QFETCH(double, q0);
        QFETCH(double, q1);
        QFETCH(double, piano);
        QFETCH(QString, tipo);
        QFETCH(double, quota);
        FinestraIfc win;
        win.piano->setQuotaLuc(piano);
        CTipoMurRec* m = win.muro(QPointF(0, 0), QPointF(500, 0));
        m->setAltezze(h0, h1);
        m->setQuote(q0, q1);
        Esportato file(win);
        QVERIFY2(file->errore.isEmpty(), qPrintable(file->errore));
        const auto* muro = file->di("ifcwall").value(0);
        QVERIFY(muro);
        QCOMPARE(identificatori(muro), (QStringList{"Body/" + tipo, "Axis/Curve2D"}));
        QVERIFY(std::fabs(IfcLetto::quotaPosizione(muro) - quota) < kEps);
        const auto* asse = IfcLetto::rifs(IfcLetto::rappresentazioni(muro).value(1), "items").value(0);
        // The axis keeps the wall's full drawn length, 500 cm giving 5 m, and runs from the first
        // end to the second.
        QCOMPARE(angoli(asse), (QList<QPointF>{QPointF(0, 0), QPointF(5, 0)}));
        // angoli drops a third coordinate without a trace, so the size is checked here to prove
        // that the curve is really two-dimensional.
        for (const auto* punto : IfcLetto::rifs(asse, "points"))
            QCOMPARE(IfcLetto::reali(punto, "coordinates").size(), 2);
        const auto* solido = corpo(muro);
        if (tipo == QLatin1String("SweptSolid")) {
            // Dividing by 200 takes the mean and converts to metres in one step: (290 + 290.09) /
            // 200 = 2.90045 m.
            QVERIFY(std::fabs(solido->getAttr("depth").real() - (h0 + h1) / 200) < kEps);
            QCOMPARE(angoli(IfcLetto::rif(IfcLetto::rif(solido, "sweptarea"), "outercurve")).size(), 4);
        } else {
            // Length times thickness times mean height: for heights 300 and 280 that is 5 × 0.3 ×
            // 2.9 = 4.35 cubic metres. The 0.1 cm step in the bases is left out of the formula, as
            // it is far below the 1% allowed.
            const double attesa = 5 * 0.3 * (h0 + h1) / 200;
            QVERIFY2(std::fabs(IfcLetto::volume(solido) - attesa) < attesa * 0.01,
                     qPrintable(QString::number(IfcLetto::volume(solido))));
        }
    }

    void wallTypeAndMaterialLayer_data()
    {
        QTest::addColumn<double>("spessore");
        QTest::addColumn<QString>("materiale");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("nome");
        // The name written to the file is the part of the material's name before the first bar.
        // This row also sits just under 30 cm, the thickness from which a wall becomes STANDARD.
        QTest::newRow("29.9 cm") << 29.9 << "Mattoni|pieni|rossi" << "PARTITIONING" << "Mattoni";
        QTest::newRow("30 cm") << 30.0 << QString() << "STANDARD" << "NotAssigned";
        // With a bar in front, the part before it is empty. The name then stays empty and does not
        // become NotAssigned, which is for walls with no material set.
        QTest::newRow("name begins with a bar") << 40.0 << "|pieni" << "STANDARD" << "";
    }
    void wallTypeAndMaterialLayer()
    {
        QFETCH(double, spessore);
        QFETCH(QString, materiale);
        QFETCH(QString, tipo);
        QFETCH(QString, nome);
        FinestraIfc win;
        CTipoMurRec* m = win.muro(QPointF(0, 0), QPointF(500, 0), spessore);
        // An empty string in the row means that the wall is left without a material, which is how
        // the NotAssigned case arises.
        if (!materiale.isEmpty())
            m->setMuroMat(1, win.materiale(materiale));
        Esportato file(win);
        const auto* muro = file->di("ifcwall").value(0);
        QCOMPARE(IfcLetto::testo(muro, "predefinedtype"), tipo);
        // Exactly one material is expected in every row, so a wall without one still gets a
        // material entity and an association.
        QCOMPARE(file->di("ifcmaterial").size(), 1);
        QCOMPARE(file->di("ifcrelassociatesmaterial").size(), 1);
        const auto* uso = usoMateriale(*file, muro);
        QVERIFY(uso);
        QCOMPARE(IfcLetto::testo(uso, "layersetdirection"), QStringLiteral("AXIS2"));
        QCOMPARE(IfcLetto::testo(uso, "directionsense"), QStringLiteral("POSITIVE"));
        // Centred on the axis: the layer starts half a thickness on the negative side.
        QVERIFY(std::fabs(uso->getAttr("offsetfromreferenceline").real() + spessore / 200) < kEps);
        // The set and the material of its layer carry the same name, so both are compared with
        // nome.
        const auto* insieme = IfcLetto::rif(uso, "forlayerset");
        QCOMPARE(IfcLetto::testo(insieme, "layersetname"), nome);
        const auto* strato = IfcLetto::rifs(insieme, "materiallayers").value(0);
        QVERIFY(std::fabs(strato->getAttr("layerthickness").real() - spessore / 100) < kEps);
        QCOMPARE(IfcLetto::testo(IfcLetto::rif(strato, "material"), "name"), nome);
    }

    // The opening's box is its width by the wall's thickness and 2 cm, from floor, wall
    // base and threshold up by its height; the filler a 2 cm panel on the same line.
    void openingBoxAndFiller_data()
    {
        QTest::addColumn<bool>("verticale");
        QTest::addColumn<bool>("porta");
        QTest::addColumn<double>("soglia");
        QTest::newRow("door in a horizontal wall") << false << true << 0.0;
        QTest::newRow("window in a vertical wall") << true << false << 90.0;
    }
    void openingBoxAndFiller()
    {
        QFETCH(bool, verticale);
        QFETCH(bool, porta);
        QFETCH(double, soglia);
        FinestraIfc win;
        win.piano->setQuotaLuc(300);
        CTipoMurRec* m = win.muro(QPointF(0, 0), verticale ? QPointF(0, 500) : QPointF(500, 0));
        m->setQuote(50, 50);
        // The opening starts from a width of 90 and a height of 210, so both boxes must be 0.9 m
        // wide and 2.1 m high.
        win.apertura(m, 100, 90, 210, soglia, porta);
        Esportato file(win);
        const auto vani = file->di("ifcopeningelement");
        const auto infissi = file->di(porta ? "ifcdoor" : "ifcwindow");
        QCOMPARE(vani.size(), 1);
        QCOMPARE(infissi.size(), 1);
        // The door gives (300 + 50 + 0) / 100 = 3.5 m and the window (300 + 50 + 90) / 100 = 4.4
        // m. Three different offsets are used, so leaving out the floor or the wall's base shows
        // up in both rows.
        const double z = (300 + 50 + soglia) / 100;
        // The void is 30 cm of wall plus 2 cm, 0.32 m, and the filler 0.02 m. Apart from this
        // depth both must pass the same checks.
        const QList<std::pair<const Istanza*, double>> scatole{{vani[0], 0.32}, {infissi[0], 0.02}};
        for (const auto& [prodotto, profondita] : scatole) {
            const auto* solido = corpo(prodotto);
            QVERIFY(std::fabs(solido->getAttr("depth").real() - 2.1) < kEps);
            // The height is read from the solid's own position, not from the product's placement
            // as in the wall test.
            const auto* posizione = IfcLetto::rif(solido, "position");
            QVERIFY(std::fabs(IfcLetto::reali(IfcLetto::rif(posizione, "location"), "coordinates").value(2) - z) < kEps);
            const QList<QPointF> p = angoli(IfcLetto::rif(IfcLetto::rif(solido, "sweptarea"), "outercurve"));
            QCOMPARE(p.size(), 4);
            QList<double> lati{QLineF(p[0], p[1]).length(), QLineF(p[1], p[2]).length()};
            // Which side comes first depends on the wall's direction and on the starting corner.
            // Sorting puts the depth first, as 0.32 and 0.02 are both less than 0.9.
            std::sort(lati.begin(), lati.end());
            QVERIFY2(std::fabs(lati[0] - profondita) < 1e-6 && std::fabs(lati[1] - 0.9) < 1e-6,
                     qPrintable(QStringLiteral("%1 x %2").arg(lati[0]).arg(lati[1])));
        }
        // The chain runs wall, opening, filler: one relation ties the void to the wall it cuts,
        // the other ties the door or window to the void, never directly to the wall. Comparing
        // pointers is enough, since all come from one reader.
        const auto* vuoto = file->di("ifcrelvoidselement").value(0);
        QCOMPARE(IfcLetto::rif(vuoto, "relatingbuildingelement"), file->di("ifcwall").value(0));
        QCOMPARE(IfcLetto::rif(vuoto, "relatedopeningelement"), vani[0]);
        const auto* riempie = file->di("ifcrelfillselement").value(0);
        QCOMPARE(IfcLetto::rif(riempie, "relatingopeningelement"), vani[0]);
        QCOMPARE(IfcLetto::rif(riempie, "relatedbuildingelement"), infissi[0]);
    }

    void hiddenOpeningIsAVoidAlone()
    {
        FinestraIfc win;
        // The last argument hides the opening. The wall must still be cut, but no door or window
        // is written and so nothing fills the void.
        win.apertura(win.muro(QPointF(0, 0), QPointF(500, 0)), 100, 90, 210, 0, true, false);
        Esportato file(win);
        QCOMPARE(file->di("ifcopeningelement").size(), 1);
        QCOMPARE(file->di("ifcrelvoidselement").size(), 1);
        QCOMPARE(file->di("ifcdoor").size() + file->di("ifcwindow").size(), 0);
        QCOMPARE(file->di("ifcrelfillselement").size(), 0);
    }

    // A flat slab hangs from its level as an extrusion downward; a sloped one, or one
    // without thickness, is a faceted solid. Its layer runs down from the level.
    void slabBodyFollowsSlopeAndThickness_data()
    {
        QTest::addColumn<double>("spessore");
        QTest::addColumn<double>("pendenza");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("flat, 20 cm") << 20.0 << 0.0 << "SweptSolid";
        // Slope alone decides here, since the thickness is the same 20 cm as in the flat row.
        QTest::newRow("sloped 30 degrees") << 20.0 << 30.0 << "Brep";
        QTest::newRow("no thickness") << 0.0 << 0.0 << "Brep";
    }
    void slabBodyFollowsSlopeAndThickness()
    {
        QFETCH(double, spessore);
        QFETCH(double, pendenza);
        QFETCH(QString, tipo);
        FinestraIfc win;
        win.poligono(QPolygonF(QRectF(0, 0, 500, 300)), 300, spessore, pendenza);
        Esportato file(win);
        const auto* lastra = file->di("ifcslab").value(0);
        QVERIFY(lastra);
        QCOMPARE(IfcLetto::testo(lastra, "name"), QStringLiteral("slab_0"));
        QCOMPARE(identificatori(lastra), QStringList{"Body/" + tipo});
        const auto* solido = corpo(lastra);
        QVERIFY(solido);
        if (tipo == QLatin1String("SweptSolid")) {
            // Placed at 3.0 m and extruded 0.2 m along (0, 0, -1), the slab fills the space from
            // 2.8 to 3.0 m, so its top face is at the drawn level.
            QVERIFY(std::fabs(IfcLetto::quotaPosizione(lastra) - 3.0) < kEps);
            QVERIFY(std::fabs(solido->getAttr("depth").real() - 0.2) < kEps);
            QCOMPARE(IfcLetto::reali(IfcLetto::rif(solido, "extrudeddirection"), "directionratios"),
                     (QList<double>{0, 0, -1}));
            QCOMPARE(angoli(IfcLetto::rif(IfcLetto::rif(solido, "sweptarea"), "outercurve")).size(), 4);
        } else if (spessore > 0) {
            // For the sloped slab only the sign is checked, not the amount.
            QVERIFY2(IfcLetto::volume(solido) > 0, qPrintable(QString::number(IfcLetto::volume(solido))));
        } else {
            // A slab without thickness encloses no volume to measure, so it is enough that its
            // shell has faces.
            QVERIFY(!IfcLetto::rifs(IfcLetto::rif(solido, "outer"), "cfsfaces").isEmpty());
        }
        const auto* uso = usoMateriale(*file, lastra);
        QCOMPARE(IfcLetto::testo(uso, "layersetdirection"), QStringLiteral("AXIS3"));
        // The offset is minus the whole thickness, not half as for a wall: -0.2 m for 20 cm, and 0
        // for the slab without thickness.
        QVERIFY(std::fabs(uso->getAttr("offsetfromreferenceline").real() + spessore / 100) < kEps);
    }

    void slabTypeFromItsCategory_data()
    {
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("floor") << "floor" << "FLOOR";
        QTest::newRow("Floor") << "Floor" << "FLOOR";
        QTest::newRow("roof") << "roof" << "ROOF";
        // Case is ignored, but the whole name has to match: a category that merely begins with
        // "Floor" leaves the type empty.
        QTest::newRow("Floor slab") << "Floor slab" << "";
        QTest::newRow("UNSET") << "UNSET" << "";
    }
    void slabTypeFromItsCategory()
    {
        QFETCH(QString, categoria);
        QFETCH(QString, tipo);
        FinestraIfc win;
        // The slab refers to its category by position in this list, so the empty entry at 0 puts
        // the one under test at index 1.
        win.listaCategorie = {QString(), categoria};
        win.poligono(QPolygonF(QRectF(0, 0, 500, 300)), 0, 20, 0)->setCategoria(1);
        Esportato file(win);
        QCOMPARE(IfcLetto::testo(file->di("ifcslab").value(0), "predefinedtype"), tipo);
    }

    // Every faceted solid encloses its volume with outward faces, the plan's y
    // turned northward notwithstanding.
    void facetedSolidsFaceOutward_data()
    {
        QTest::addColumn<QString>("solido");
        QTest::addColumn<QString>("entita");
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("materiale");
        // The box is 1 × 0.5 × 0.3 m = 0.15 cubic metres, and the pyramid on the same base a third
        // of it, 0.05.
        QTest::newRow("box") << "box" << "ifcmember" << 0.15 << true;
        QTest::newRow("pyramid") << "pyramid" << "ifcmember" << 0.05 << true;
        // The round base is a regular polygon of 40 sides with radius 0.5 m. Its area is 40 / 2 ×
        // 0.5² × sin(2π / 40), about 0.782 square metres, and the height of 1 m makes that the
        // volume. The cone below takes a third, about 0.261.
        QTest::newRow("cylinder") << "cylinder" << "ifcmember" << 20 * 0.25 * std::sin(2 * M_PI / 40) << true;
        QTest::newRow("cone") << "cone" << "ifcmember" << 20 * 0.25 * std::sin(2 * M_PI / 40) / 3 << true;
        // One sixth is the volume of a tetrahedron with three perpendicular edges of 1 m. This is
        // the one row that expects no material.
        QTest::newRow("mesh") << "mesh" << "ifcmember" << 1.0 / 6 << false;
        // The wall falls from 300 to 200 cm, so its mean height is 2.5 m and its volume 5 × 0.3 ×
        // 2.5 = 3.75 cubic metres.
        QTest::newRow("sloped wall") << "wall" << "ifcwall" << 5 * 0.3 * 2.5 << true;
    }
    void facetedSolidsFaceOutward()
    {
        QFETCH(QString, solido);
        QFETCH(QString, entita);
        QFETCH(double, volume);
        QFETCH(bool, materiale);
        FinestraIfc win;
        if (solido == QLatin1String("box"))
            win.rettangolo(QRectF(0, 0, 100, 50), prisma, 0, 30);
        else if (solido == QLatin1String("pyramid"))
            win.rettangolo(QRectF(0, 0, 100, 50), piramide, 0, 30);
        else if (solido == QLatin1String("cylinder"))
            win.ellisse(QPointF(100, 100), 50, cilindro, 0, 100);
        else if (solido == QLatin1String("cone"))
            win.ellisse(QPointF(100, 100), 50, cono, 0, 100);
        else if (solido == QLatin1String("mesh"))
            win.tetraedro();
        else
            win.muro(QPointF(0, 0), QPointF(500, 0))->setAltezze(300, 200);
        Esportato file(win);
        const auto prodotti = file->di(entita.toLatin1().constData());
        QCOMPARE(prodotti.size(), 1);
        const auto* brep = corpo(prodotti[0]);
        QVERIFY(brep);
        // The type is checked before the volume, so that a swept solid of the right size cannot
        // pass.
        QCOMPARE(QString::fromStdString(brep->typeName()), QStringLiteral("IFCFACETEDBREP"));
        const double v = IfcLetto::volume(brep);
        // v is compared with its sign, so a negative volume fails however close its size. Turning
        // one axis round reverses the winding of every face, and the export has to make up for
        // that.
        QVERIFY2(std::fabs(v - volume) < volume * 0.01, qPrintable(QStringLiteral("%1 / %2").arg(v).arg(volume)));
        QCOMPARE(usoMateriale(*file, prodotti[0]) != nullptr, materiale);
    }

    // A group shown in 3D gives its elements, numbered in its order; a hidden one nothing.
    void groupsGiveTheirElements_data()
    {
        QTest::addColumn<bool>("visibile");
        QTest::addColumn<QStringList>("nomi");
        // One counter serves all kinds of element, so the mesh is mesh_3 and not mesh_0. It starts
        // at 0 with the ungrouped wall, and the group's elements carry on from there.
        QTest::newRow("shown") << true << QStringList{"wall_1", "wall_2", "mesh_3"};
        QTest::newRow("hidden in 3D") << false << QStringList{};
    }
    void groupsGiveTheirElements()
    {
        QFETCH(bool, visibile);
        QFETCH(QStringList, nomi);
        FinestraIfc win;
        win.muro(QPointF(0, 400), QPointF(500, 400));
        CTipoObjRec* g = win.gruppo(visibile);
        win.muro(QPointF(0, 0), QPointF(500, 0), 30, 300, g);
        win.muro(QPointF(0, 100), QPointF(500, 100), 30, 300, g);
        win.tetraedro(g);
        Esportato file(win);
        QStringList scritti;
        // Asking for the general type returns walls and meshes together, so an element of an
        // unexpected kind would show up in the list too.
        for (const auto* p : file->di("ifcelement"))
            scritti << IfcLetto::testo(p, "name");
        // The ungrouped wall is written in both rows. Without it the list holds just what the
        // group gave, which is nothing when the group is hidden.
        scritti.removeOne(QStringLiteral("wall_0"));
        QCOMPARE(scritti, nomi);
    }

    // The house: four walls on the axes of a 500 × 300 rectangle, one with a door, read
    // by web-ifc. The wall drawn at the top of the plan lies furthest north.
    void houseReadByWebIfc()
    {
        QSKIP_SENZA_WEBIFC();
        FinestraIfc win;
        CTipoMurRec* sopra = win.muro(QPointF(0, 0), QPointF(500, 0));
        win.muro(QPointF(500, 0), QPointF(500, 300));
        win.muro(QPointF(500, 300), QPointF(0, 300));
        win.muro(QPointF(0, 300), QPointF(0, 0));
        win.apertura(sopra, 200, 90, 210, 0, true);
        Esportato file(win);
        const tavemtest::LetturaWebIfc web = tavemtest::leggiConWebIfc(file.percorso);
        QVERIFY2(web.letta, qPrintable(web.errore));
        QCOMPARE(web.schema, QStringLiteral("IFC4"));
        // web-ifc counts by exact type name, so the standard case is named here, while the other
        // tests find the same walls by asking for ifcwall, its supertype.
        QCOMPARE(web.conteggio(QStringLiteral("IFCWALLSTANDARDCASE")), 4);
        QCOMPARE(web.conteggio(QStringLiteral("IFCOPENINGELEMENT")), 1);
        QCOMPARE(web.conteggio(QStringLiteral("IFCDOOR")), 1);
        QCOMPARE(web.conteggio(QStringLiteral("IFCRELVOIDSELEMENT")), 1);
        QCOMPARE(web.conteggio(QStringLiteral("IFCRELFILLSELEMENT")), 1);
        const auto muri = web.prodottiDi(QStringLiteral("IFCWALLSTANDARDCASE"));
        QCOMPARE(muri.size(), 4);
        // The limits start inside out, so the first wall read replaces them all; the loop then
        // widens them into the box around the whole house.
        std::array<double, 3> min{1e9, 1e9, 1e9};
        std::array<double, 3> max{-1e9, -1e9, -1e9};
        for (const auto& m : muri) {
            for (int k = 0; k < 3; ++k) {
                min[k] = std::min(min[k], m.min[k]);
                max[k] = std::max(max[k], m.max[k]);
            }
        }
        // The axes span 5 × 3 m and the walls are 30 cm thick, so half a thickness sticks out on
        // each side: 5 + 0.3 and 3 + 0.3. The height is that of the walls, 3 m.
        const std::array<double, 3> attese{5.3, 3.3, 3.0};
        for (int k = 0; k < 3; ++k)
            QVERIFY2(std::fabs(max[k] - min[k] - attese[k]) < 1e-3, qPrintable(QString::number(max[k] - min[k])));
        // The first wall written is the one at the top of the plan.
        const double ySopra = (muri[0].min[1] + muri[0].max[1]) / 2;
        // The drawing's y grows downward and north is up in the file, so the wall drawn at y = 0
        // must have the greatest y. The side walls have their centres midway and the bottom wall
        // lies 3 m further south.
        for (int k = 1; k < muri.size(); ++k)
            QVERIFY(ySopra >= (muri[k].min[1] + muri[k].max[1]) / 2 - 1e-9);
        // The loop above would also accept four walls with the same centre. This strict comparison
        // with the bottom wall, the third one drawn, rules that out.
        QVERIFY(ySopra > (muri[2].min[1] + muri[2].max[1]) / 2);
    }
};

TAVEM_TEST(TestEsportaIfcElementi)

} // namespace
} // namespace tst_esportaifcelementi

#include "tst_esportaifcelementi.moc"
