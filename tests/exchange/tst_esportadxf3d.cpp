// The 3D model written to DXF: floors filled into a fresh database by the filler's 3D
// entry (or handed to one writer), written as R2000 and read back by ezdxf, which must
// audit the file clean. Faces as closed 3D polylines or 3D faces, coordinates in the
// length unit, material colours, grid and triangle meshes (and those too large for the
// format), the floors' layers and unique names.
#include "app/myservices.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "exchange/dxfexport/dbfiller.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "tests/exchange/letturaezdxf.h"
#include "tests/form/paginaprova.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"
#include "view3d/cspliface.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <memory>

namespace tst_esportadxf3d {
namespace {

using tavemtest::EntitaEzdxf;
using tavemtest::LetturaEzdxf;

constexpr double kTolleranza = 1e-6;
constexpr qint64 kGrigioChiaro = 0xC0C0C0; // Qt's light grey, 192, 192, 192
constexpr qint64 kRosso = 0xFF0000;
// Edge 4 of a 3D face is the fourth bit of its invisible-edge flags.
constexpr int kQuartoLatoInvisibile = 8;
constexpr int kOltre16Bit = 32768;

struct Punto {
    double x, y, z;
};

Punto punto(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return {a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble()};
}

bool uguali(const Punto& a, const Punto& b)
{
    return std::abs(a.x - b.x) < kTolleranza && std::abs(a.y - b.y) < kTolleranza && std::abs(a.z - b.z) < kTolleranza;
}

QVector<Punto> vertici(const EntitaEzdxf& e)
{
    QVector<Punto> v;
    for (const QJsonValue& p : e.dati.value(QStringLiteral("vertices")).toArray())
        v.append(punto(p));
    return v;
}

bool contiene(const QVector<EntitaEzdxf>& entita, const Punto& atteso)
{
    for (const EntitaEzdxf& e : entita) {
        for (const Punto& p : vertici(e)) {
            if (uguali(p, atteso))
                return true;
        }
    }
    return false;
}

// The layers the export made: every one but the drawing's own "0" and "Defpoints".
QStringList nomiLayer(const LetturaEzdxf& lettura)
{
    QStringList nomi;
    for (const auto& l : lettura.layers) {
        if (l.nome != QLatin1String("0") && l.nome != QLatin1String("Defpoints"))
            nomi << l.nome;
    }
    return nomi;
}

// A window whose one floor shown in 3D is named "Piano", at elevation 0, with makers of
// the elements the 3D export writes.
class FinestraEsportazione : public FinestraDisegno
{
public:
    FinestraEsportazione()
    {
        // The new document's own empty floors would each give a layer.
        for (CTipoLucRec* altro : std::as_const(mainHdl))
            altro->setLcVis3D(altro == piano);
        piano->setNomeLuc(QStringLiteral("Piano"));
    }

    CTipoLucRec* nuovoPiano(const QString& nome)
    {
        auto* p = new CTipoLucRec;
        p->setMyDocument(this);
        p->setNomeLuc(nome);
        scena()->addItem(p);
        mainHdl.append(p);
        return p;
    }

    CTipoRetRec* solido(const QRectF& r, tipoSolido tipo, double quota, double altezza, QGraphicsItem* padre = nullptr,
                        CTipoMateriale* materiale = nullptr)
    {
        auto* e = new CTipoRetRec(r.x(), r.y(), r.width(), r.height(), padre ? padre : piano);
        e->setMyDocument(this);
        e->setTipo3D(tipo);
        e->setQuota(quota);
        e->setAltezza(altezza);
        e->setMateriale(materiale);
        return e;
    }

    // `righe` rows of `colonne` points 100 cm apart (`colonneUltima` in the last row when
    // given), height = row + column.
    CTipoMeshRec* griglia(int righe, int colonne, int colonneUltima = -1)
    {
        auto* m = new CTipoMeshRec(piano, this, CTipoMeshRec::kGridMesh);
        for (int r = 0; r < righe; ++r) {
            auto* riga = new RigaGridQObject;
            const int n = (r == righe - 1 && colonneUltima >= 0) ? colonneUltima : colonne;
            for (int c = 0; c < n; ++c) {
                riga->poly.append(QPointF(100 * c, 100 * r));
                riga->zgrid.append(r + c);
            }
            m->m_rigaGrid.append(riga);
        }
        return m;
    }

    // Vertices along x, 10 cm apart, height 10 per vertex; the triangles as given.
    CTipoMeshRec* triangoli(int quantiVertici, const QList<std::array<int, 3>>& indici)
    {
        auto* m = new CTipoMeshRec(piano, this, CTipoMeshRec::kTriMesh);
        for (int i = 0; i < quantiVertici; ++i) {
            m->vertici.append(QPointF(10 * i, (i % 2) * 10));
            m->ztry.append(10 * i);
        }
        for (const auto& t : indici) {
            auto* tri = new TipoTryMesh;
            for (int j = 0; j < 3; ++j)
                tri->pointIndices[j] = t[size_t(j)];
            m->triMesh.append(tri);
        }
        return m;
    }

    CTipoMateriale* materiale(const QColor& colore)
    {
        auto* m = new CTipoMateriale(this);
        m->coloreMatRGB = colore;
        return m;
    }
};

// One export: a fresh database, the filler, the file and ezdxf's reading of it.
struct Esportazione {
    QTemporaryDir cartella;
    QString percorso = cartella.filePath(QStringLiteral("modello.dxf"));
    OdDbDatabasePtr db = g_svcs.createDatabase(true, OdDb::kEnglish);
    DbFiller filler;

    explicit Esportazione(bool facce) { filler.setSplitter(facce); }

    void riempi(MainWindow& win) { filler.fillDatabase3D(db.get(), &win, percorso); }

    LetturaEzdxf scriviELeggi()
    {
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        db->writeFile(file, OdDb::kDxf, OdDb::vAC15);
        file.close();
        return tavemtest::leggiConEzdxf(percorso);
    }
};

#define LEGGI_PULITO(lettura, esportazione)                                                 \
    const LetturaEzdxf lettura = (esportazione).scriviELeggi();                            \
    QVERIFY2(lettura.letto, qPrintable(lettura.errore));                                   \
    QVERIFY2(lettura.erroriAudit == 0, qPrintable(lettura.messaggiAudit.join(QLatin1Char('\n'))))

class TestEsportaDxf3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (!tavemtest::ezdxfDisponibile())
            QSKIP("python3-ezdxf is not installed for /usr/bin/python3: the written DXF cannot be read back");
    }

    // "Poligoni 3D" writes each face part as a closed 3D polyline with the part's
    // vertices, "Facce" as 3D faces; a pyramid's sides are triangles, its base a quad.
    void formeDelleFacce_data()
    {
        QTest::addColumn<int>("solido");
        QTest::addColumn<bool>("facce");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QList<int>>("verticiPerEntita");

        QTest::newRow("box, 3D polygons") << int(prisma) << false << "POLYLINE" << QList<int>{4, 4, 4, 4, 4, 4};
        QTest::newRow("box, faces") << int(prisma) << true << "3DFACE" << QList<int>{4, 4, 4, 4, 4, 4};
        QTest::newRow("pyramid, 3D polygons") << int(piramide) << false << "POLYLINE" << QList<int>{3, 3, 3, 3, 4};
        QTest::newRow("pyramid, faces") << int(piramide) << true << "3DFACE" << QList<int>{3, 3, 3, 3, 4};
    }
    void formeDelleFacce()
    {
        QFETCH(int, solido);
        QFETCH(bool, facce);
        QFETCH(QString, tipo);
        QFETCH(QList<int>, verticiPerEntita);
        FinestraEsportazione win;
        win.solido(QRectF(0, 0, 200, 100), tipoSolido(solido), 0, 50);
        Esportazione esportazione(facce);
        esportazione.riempi(win);

        LEGGI_PULITO(lettura, esportazione);

        QCOMPARE(lettura.entita.size(), verticiPerEntita.size());
        QList<int> contati;
        for (const EntitaEzdxf& e : lettura.entita) {
            QCOMPARE(e.tipo, tipo);
            QCOMPARE(e.layer, QStringLiteral("Piano"));
            if (facce) {
                // A triangle repeats its third corner as its fourth, with that edge hidden.
                const QVector<Punto> v = vertici(e);
                const bool triangolo = uguali(v.at(2), v.at(3));
                QCOMPARE(e.dati.value(QStringLiteral("invisible_edges")).toInt(),
                         triangolo ? kQuartoLatoInvisibile : 0);
                contati << (triangolo ? 3 : 4);
            } else {
                QCOMPARE(e.dati.value(QStringLiteral("mode")).toString(), QStringLiteral("AcDb3dPolyline"));
                QVERIFY(e.dati.value(QStringLiteral("closed")).toBool());
                contati << int(vertici(e).size());
            }
        }
        std::sort(contati.begin(), contati.end());
        QCOMPARE(contati, verticiPerEntita);
    }

    // X = x·k, Y = −y·k, Z = (floor + base + height)·k with k the length unit's factor:
    // the box's top corner at plan (100, 50), 30 high, on a floor at 300.
    void coordinateNellUnita_data()
    {
        QTest::addColumn<double>("fattore");
        QTest::addColumn<bool>("facce");
        for (bool facce : {false, true}) {
            const char* forma = facce ? "faces" : "3D polygons";
            QTest::addRow("cm, %s", forma) << 1.0 << facce;
            QTest::addRow("mm, %s", forma) << 10.0 << facce;
            QTest::addRow("m, %s", forma) << 0.01 << facce;
        }
    }
    void coordinateNellUnita()
    {
        QFETCH(double, fattore);
        QFETCH(bool, facce);
        FinestraEsportazione win;
        win.FormatLunghezza().setFattoreConversione(fattore);
        win.piano->setQuotaLuc(300);
        win.solido(QRectF(100, 50, 200, 100), prisma, 0, 30);
        Esportazione esportazione(facce);
        esportazione.riempi(win);

        LEGGI_PULITO(lettura, esportazione);

        QVERIFY(contiene(lettura.entita, {100 * fattore, -50 * fattore, 330 * fattore}));
        QVERIFY(contiene(lettura.entita, {300 * fattore, -150 * fattore, 300 * fattore}));
        QVERIFY(!contiene(lettura.entita, {100 * fattore, 50 * fattore, 330 * fattore}));
    }

    // The material's colour as true colour; light grey without one.
    void coloriDeiMateriali_data()
    {
        QTest::addColumn<QString>("elemento");
        QTest::addColumn<bool>("conMateriale");
        QTest::addColumn<qint64>("colore");
        for (const char* elemento : {"box as 3D polygons", "box as faces", "grid mesh", "triangle mesh"}) {
            QTest::addRow("%s, red material", elemento) << QString::fromLatin1(elemento) << true << kRosso;
            QTest::addRow("%s, no material", elemento) << QString::fromLatin1(elemento) << false << kGrigioChiaro;
        }
    }
    void coloriDeiMateriali()
    {
        QFETCH(QString, elemento);
        QFETCH(bool, conMateriale);
        QFETCH(qint64, colore);
        FinestraEsportazione win;
        CTipoMateriale* materiale = conMateriale ? win.materiale(QColor(255, 0, 0)) : nullptr;
        if (elemento.startsWith(QLatin1String("box"))) {
            win.solido(QRectF(0, 0, 100, 100), prisma, 0, 100, nullptr, materiale);
        } else {
            CTipoMeshRec* mesh =
                elemento == QLatin1String("grid mesh") ? win.griglia(2, 2) : win.triangoli(3, {{0, 1, 2}});
            mesh->setMateriale(materiale);
        }
        Esportazione esportazione(elemento == QLatin1String("box as faces"));
        esportazione.riempi(win);

        LEGGI_PULITO(lettura, esportazione);

        QVERIFY(!lettura.entita.isEmpty());
        for (const EntitaEzdxf& e : lettura.entita)
            QCOMPARE(e.coloreVero, colore);
    }

    // A grid of M rows of N points is one polygon mesh of M × N vertices in row order; a
    // triangle mesh a polyface mesh whose face records count vertices from 1 and end in 0.
    void mesh()
    {
        FinestraEsportazione win;
        win.FormatLunghezza().setFattoreConversione(10);
        win.piano->setQuotaLuc(300);
        CTipoMeshRec* grigliaMesh = win.griglia(3, 4);
        grigliaMesh->setMeshQuota(5);
        win.triangoli(4, {{0, 1, 2}, {1, 3, 2}});
        Esportazione esportazione(true);
        esportazione.riempi(win);

        LEGGI_PULITO(lettura, esportazione);

        const QVector<EntitaEzdxf> polilinee = lettura.entitaDiTipo(QStringLiteral("POLYLINE"));
        QCOMPARE(polilinee.size(), 2);
        const EntitaEzdxf& griglia = polilinee.at(0);
        QCOMPARE(griglia.dati.value(QStringLiteral("mode")).toString(), QStringLiteral("AcDbPolygonMesh"));
        QCOMPARE(griglia.dati.value(QStringLiteral("m_count")).toInt(), 3);
        QCOMPARE(griglia.dati.value(QStringLiteral("n_count")).toInt(), 4);
        const QVector<Punto> v = vertici(griglia);
        QCOMPARE(v.size(), 12);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 4; ++c) {
                const Punto atteso{1000.0 * c, -1000.0 * r, 10.0 * (300 + 5 + r + c)};
                QVERIFY2(uguali(v.at(4 * r + c), atteso), qPrintable(QStringLiteral("row %1 point %2").arg(r).arg(c)));
            }
        }
        const EntitaEzdxf& trimesh = polilinee.at(1);
        QCOMPARE(trimesh.dati.value(QStringLiteral("mode")).toString(), QStringLiteral("AcDbPolyFaceMesh"));
        QCOMPARE(vertici(trimesh).size(), 4);
        QVERIFY(uguali(vertici(trimesh).at(3), {300, -100, 3300}));
        QCOMPARE(trimesh.dati.value(QStringLiteral("faces")).toArray(), QJsonArray({QJsonArray({1, 2, 3, 0}),
                                                                                     QJsonArray({2, 4, 3, 0})}));
    }

    // What a polygon or polyface mesh cannot hold (more than 32767 vertices a side or in
    // all, rows of unequal length) goes out as 3D faces, nothing cut off; triangles on
    // vertices the mesh does not have are left out.
    void meshFuoriDalFormato_data()
    {
        QTest::addColumn<QString>("mesh");
        QTest::addColumn<int>("polilinee");
        QTest::addColumn<int>("facce");
        QTest::newRow("grid, 2 rows of 32768") << "grid long" << 0 << kOltre16Bit - 1;
        QTest::newRow("grid, last row shorter") << "grid uneven" << 0 << 3 + 1;
        QTest::newRow("grid, one row") << "grid one row" << 1 << 0;
        QTest::newRow("triangles, 32768 vertices") << "triangles many" << 0 << 2;
        QTest::newRow("triangles, one on a missing vertex") << "triangles bad index" << 1 << 0;
    }
    void meshFuoriDalFormato()
    {
        QFETCH(QString, mesh);
        QFETCH(int, polilinee);
        QFETCH(int, facce);
        FinestraEsportazione win;
        if (mesh == QLatin1String("grid long"))
            win.griglia(2, kOltre16Bit);
        else if (mesh == QLatin1String("grid uneven"))
            win.griglia(3, 4, 2);
        else if (mesh == QLatin1String("grid one row"))
            win.griglia(1, 4);
        else if (mesh == QLatin1String("triangles many"))
            win.triangoli(kOltre16Bit, {{0, 1, 2}, {kOltre16Bit - 3, kOltre16Bit - 2, kOltre16Bit - 1}});
        else
            win.triangoli(3, {{0, 1, 2}, {0, 1, 7}});
        Esportazione esportazione(true);
        esportazione.riempi(win);

        LEGGI_PULITO(lettura, esportazione);

        QCOMPARE(lettura.entitaDiTipo(QStringLiteral("POLYLINE")).size(), polilinee);
        const QVector<EntitaEzdxf> facceLette = lettura.entitaDiTipo(QStringLiteral("3DFACE"));
        QCOMPARE(facceLette.size(), facce);
        if (mesh == QLatin1String("triangles many")) {
            // The last triangle's corners, past vertex 32767, where they belong.
            const double x = 10.0 * (kOltre16Bit - 1);
            QVERIFY(contiene(facceLette, {x, -10, x}));
        }
        if (mesh == QLatin1String("triangles bad index"))
            QCOMPARE(lettura.entitaDiTipo(QStringLiteral("POLYLINE")).at(0).dati.value(QStringLiteral("faces")).toArray().size(),
                     1);
    }

    // A closed 3D polyline keeps every vertex of its part, past the 16-bit counts too.
    void polilineaOltre16Bit()
    {
        FinestraEsportazione win;
        Esportazione esportazione(false);
        esportazione.riempi(win);
        tipoParteSpli parte;
        for (int i = 0; i < kOltre16Bit + 100; ++i) {
            parte.punti.append(QPointF(i, i % 2));
            parte.quote.append(1);
        }
        esportazione.filler.write3dPolylineFace(parte, esportazione.db.get(), &win, 0);

        LEGGI_PULITO(lettura, esportazione);

        QCOMPARE(lettura.entita.size(), 1);
        const QVector<Punto> v = vertici(lettura.entita.at(0));
        QCOMPARE(v.size(), kOltre16Bit + 100);
        QVERIFY(uguali(v.last(), {kOltre16Bit + 99.0, -1, 1}));
    }

    // A part of any vertex count as 3D faces: none below three vertices, one for three or
    // four, the triangles of a larger one, all at the part's own base elevation.
    void facceDaUnaParte_data()
    {
        QTest::addColumn<int>("lati");
        QTest::addColumn<int>("facce");
        QTest::newRow("2 vertices") << 2 << 0;
        QTest::newRow("triangle") << 3 << 1;
        QTest::newRow("quad") << 4 << 1;
        QTest::newRow("hexagon") << 6 << 4;
    }
    void facceDaUnaParte()
    {
        QFETCH(int, lati);
        QFETCH(int, facce);
        FinestraEsportazione win;
        win.piano->setQuotaLuc(100);
        Esportazione esportazione(true);
        esportazione.riempi(win);
        tipoParteSpli parte;
        parte.quota = 50;
        for (int i = 0; i < lati; ++i) {
            const double angolo = 2 * M_PI * i / lati;
            parte.punti.append(QPointF(100 * std::cos(angolo), 100 * std::sin(angolo)));
            parte.quote.append(20);
        }
        esportazione.filler.write3dFace(parte, esportazione.db.get(), &win, win.piano);

        LEGGI_PULITO(lettura, esportazione);

        QCOMPARE(lettura.entitaDiTipo(QStringLiteral("3DFACE")).size(), facce);
        QCOMPARE(lettura.entita.size(), facce);
        for (const EntitaEzdxf& e : lettura.entita) {
            QCOMPARE(e.layer, QStringLiteral("Piano"));
            for (const Punto& p : vertici(e))
                QCOMPARE(p.z, 170.0);
        }
    }

    // One layer per floor shown in 3D, named after the floor with every character that is
    // not a letter or digit as "_", made unique with "_1", "_2" …; a floor hidden in 3D or
    // deleted gives no layer and no entities.
    void layerDeiPiani_data()
    {
        QTest::addColumn<QStringList>("piani");
        QTest::addColumn<QList<bool>>("visibili3D");
        QTest::addColumn<QStringList>("layer");
        const QList<bool> tutti{true, true, true};
        QTest::newRow("same name twice") << QStringList{"N", "N"} << tutti << QStringList{"N", "N_1"};
        QTest::newRow("same name three times") << QStringList{"N", "N", "N"} << tutti
                                               << QStringList{"N", "N_1", "N_2"};
        QTest::newRow("names differing in case only") << QStringList{"n", "N"} << tutti << QStringList{"n", "N_1"};
        QTest::newRow("spaces and punctuation") << QStringList{"Piano 1.a"} << tutti << QStringList{"Piano_1_a"};
        QTest::newRow("empty name") << QStringList{""} << tutti << QStringList{"layer"};
        QTest::newRow("hidden in 3D") << QStringList{"A", "B"} << QList<bool>{true, false} << QStringList{"A"};
        QTest::newRow("deleted") << QStringList{"A", "deleted"} << tutti << QStringList{"A"};
    }
    void layerDeiPiani()
    {
        QFETCH(QStringList, piani);
        QFETCH(QList<bool>, visibili3D);
        QFETCH(QStringList, layer);
        FinestraEsportazione win;
        for (int i = 0; i < piani.size(); ++i) {
            CTipoLucRec* p = i == 0 ? win.piano : win.nuovoPiano(QString());
            p->setNomeLuc(piani.at(i));
            p->setLcVis3D(visibili3D.at(i));
            p->setDeleted(piani.at(i) == QLatin1String("deleted"));
            win.solido(QRectF(0, 0, 100, 100), prisma, 0, 100, p);
        }
        Esportazione esportazione(true);
        esportazione.riempi(win);

        LEGGI_PULITO(lettura, esportazione);

        QCOMPARE(nomiLayer(lettura), layer);
        QSet<QString> layerDelleEntita;
        for (const EntitaEzdxf& e : lettura.entita)
            layerDelleEntita.insert(e.layer);
        QCOMPARE(layerDelleEntita, QSet<QString>(layer.begin(), layer.end()));
        QCOMPARE(lettura.entita.size(), 6 * layer.size());
    }

    // A group's children are written when the group is shown in 3D, nothing otherwise;
    // deleted elements and elements without a 3D form give nothing.
    void elementiCheNonSiScrivono_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("entita");
        QTest::newRow("group shown in 3D") << "group" << 6;
        QTest::newRow("group hidden in 3D") << "hidden group" << 0;
        QTest::newRow("deleted box") << "deleted" << 0;
        QTest::newRow("flat rectangle") << "flat" << 0;
    }
    void elementiCheNonSiScrivono()
    {
        QFETCH(QString, caso);
        QFETCH(int, entita);
        FinestraEsportazione win;
        if (caso.endsWith(QLatin1String("group"))) {
            auto* gruppo = new CTipoObjRec(win.piano, &win);
            gruppo->setVisible3D(caso == QLatin1String("group"));
            win.solido(QRectF(0, 0, 100, 100), prisma, 0, 100, gruppo);
        } else {
            CTipoRetRec* r = win.solido(QRectF(0, 0, 100, 100), caso == QLatin1String("flat") ? dueDim : prisma, 0, 100);
            r->setDeletedFlag(caso == QLatin1String("deleted"));
        }
        Esportazione esportazione(true);
        esportazione.riempi(win);

        LEGGI_PULITO(lettura, esportazione);

        QCOMPARE(lettura.entita.size(), entita);
    }

    // A wall with two openings, split into faces: every triangle of the builder becomes a
    // 3D face on the floor's layer, between the floor and the wall's top; the frame of an
    // opening adds the faces of its object, unless the opening is deleted.
    void muroConAperture_data()
    {
        QTest::addColumn<bool>("telaio");
        QTest::addColumn<bool>("vanoCancellato");
        QTest::addColumn<int>("facceTelaio");
        QTest::newRow("openings only") << false << false << 0;
        QTest::newRow("a frame with a box") << true << false << 6;
        QTest::newRow("a frame in a deleted opening") << true << true << 0;
    }
    void muroConAperture()
    {
        QFETCH(bool, telaio);
        QFETCH(bool, vanoCancellato);
        QFETCH(int, facceTelaio);
        FinestraEsportazione win;
        win.piano->setQuotaLuc(300);
        auto* muro = new CTipoMurRec(win.piano, &win);
        muro->setLine(QLineF(QPointF(0, 0), QPointF(400, 0)));
        muro->setSpessP(15, 15);
        muro->refreshSelectionPolygon(-1);
        muro->setAltezze(280, 280);
        CTipoAperturaRec modello(nullptr, &win);
        QList<CTipoAperturaRec*> vani;
        for (double distanza : {50.0, 250.0}) {
            CTipoAperturaRec* vano = muro->addOpeningNew(distanza, 100, &modello);
            vano->setDavSoglia(90);
            vano->setAltezza(120);
            vani << vano;
        }
        muro->updateOpening();
        if (telaio) {
            auto* infisso = new CTipoInfissoRec(vani.first(), &win);
            auto* oggetto = new CTipoObjRec(infisso, &win);
            infisso->setIdOggetto(oggetto);
            win.solido(QRectF(60, -5, 80, 10), prisma, 90, 120, oggetto);
            vani.first()->setDeletedFlag(vanoCancellato);
        }
        CSpliFace builder(kSpliTriangoli, false);
        const qsizetype triangoli = builder.splitWall(muro, false).size();
        Esportazione esportazione(true);
        esportazione.riempi(win);

        LEGGI_PULITO(lettura, esportazione);

        QVERIFY(triangoli > 0);
        QCOMPARE(lettura.entitaDiTipo(QStringLiteral("3DFACE")).size(), triangoli + facceTelaio);
        QCOMPARE(lettura.entita.size(), triangoli + facceTelaio);
        double basso = qInf(), alto = -qInf();
        for (const EntitaEzdxf& e : lettura.entita) {
            QCOMPARE(e.layer, QStringLiteral("Piano"));
            for (const Punto& p : vertici(e)) {
                basso = qMin(basso, p.z);
                alto = qMax(alto, p.z);
            }
        }
        QCOMPARE(basso, 300.0);
        QCOMPARE(alto, 580.0);
    }
};

// The name itself when free, else the first free "name_n"; names compare without case,
// and a name too long for any fixed buffer still finds its free form.
class TestNomeUnico : public QObject
{
    Q_OBJECT

    // The window starts the drawing toolkit that databases need.
    std::unique_ptr<MainWindow> m_win;

private Q_SLOTS:
    void initTestCase() { m_win = std::make_unique<MainWindow>(); }
    void cleanupTestCase() { m_win.reset(); }

    void uniqueName_data()
    {
        QTest::addColumn<QStringList>("presenti");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("atteso");
        const QString lungo(600, QLatin1Char('x'));
        QTest::newRow("free") << QStringList{"A"} << "B" << "B";
        QTest::newRow("taken") << QStringList{"N"} << "N" << "N_1";
        QTest::newRow("taken with its first free form") << QStringList{"N", "N_1"} << "N" << "N_2";
        QTest::newRow("gap in the numbers") << QStringList{"N", "N_2"} << "N" << "N_1";
        QTest::newRow("other case") << QStringList{"piano"} << "PIANO" << "PIANO_1";
        QTest::newRow("600 characters") << QStringList{lungo} << lungo << lungo + "_1";
    }
    void uniqueName()
    {
        QFETCH(QStringList, presenti);
        QFETCH(QString, nome);
        QFETCH(QString, atteso);
        OdDbDatabasePtr db = g_svcs.createDatabase(true, OdDb::kEnglish);
        OdDbLayerTablePtr tabella = db->getLayerTableId().safeOpenObject(OdDb::kForWrite);
        for (const QString& presente : presenti) {
            OdSmartPtr<OdDbLayerTableRecord> record = OdDbLayerTableRecord::createObject();
            record->setName(toOdString(presente));
            tabella->add(record.get());
        }

        QCOMPARE(toQString(DbFiller::uniqueName(nome, tabella.get())), atteso);
    }
};

TAVEM_TEST(TestEsportaDxf3D)
TAVEM_TEST(TestNomeUnico)

} // namespace
} // namespace tst_esportadxf3d

#include "tst_esportadxf3d.moc"
