// The 2D export filler: every written file is read back by ezdxf, passes its audit, and
// holds the line types, layers and entities each element kind stands for, with the
// colours, line weights and coordinates of the drawing.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "exchange/dxfexport/dbfiller.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbline.h"
#include "scene/mypuntographicitem.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "tests/exchange/letturaezdxf.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tst_esportadxf2d {
namespace {

using tavemtest::EntitaEzdxf;
using tavemtest::LetturaEzdxf;

// Tolerance for coordinates that have gone through the written file and back as JSON numbers. The
// tests that compare arc geometry pass or write 1e-3 instead.
constexpr double kEps = 1e-6;

// A window with the tables an export reads: pens of 0.13, 0.25, 0.26 and 2.5 mm and
// the line types solid, dashed (0.5, 0.25), solid, at 1:100.
struct FinestraEsporta : FinestraPagina {
    // The pens are given in millimetres, and their position in the list is the thickness index the
    // elements refer to. With the default list, index 1 is 0.25 mm and index 3 is 2.5 mm. Tests
    // that need a shorter or different table pass their own.
    FinestraEsporta(QVector<qreal> penne = {0.13, 0.25, 0.26, 2.5})
    {
        // The window's own tables go: the indices below are the test's.
        m_listSpessorePenne.clear();
        m_listTipoLinea.clear();
        bitmapFill.clear();
        for (qreal mm : penne) {
            auto* s = new CSpessoreLinee(this);
            s->setHPGL2Spess(mm);
            m_listSpessorePenne.append(s);
        }
        // An empty pattern stands for a continuous line. The position matters as much as the
        // pattern, because the exported names carry it: the dashed entry 1 comes out as
        // Type_Line_1 and the empty entry 2 as Continuous_2.
        for (const QVector<qreal>& trattini : {QVector<qreal>{}, QVector<qreal>{0.5, 0.25}, QVector<qreal>{}}) {
            auto* t = new CTipoLinea(this);
            *t->dashPattern() = trattini;
            m_listTipoLinea.append(t);
        }
        // Dash lengths are multiplied by this scale on export, so the expected values in lineTypes
        // depend on it: a dash of 0.5 at 1:100 becomes 50 with a length factor of 1.
        gPOF.scalaNaturale = 100;
        // Without a list of placed floors the export writes the current floor, so the index has to
        // point at the floor the tests draw on.
        pnAtt = int(mainHdl.indexOf(piano));
        // A factor of 1 keeps scene coordinates and written coordinates equal apart from the sign
        // of y. Tests for another unit set their factor after construction, otherwise this line
        // would overwrite it.
        FormatLunghezza().setFattoreConversione(1);
    }

    // Draws on the current floor. Both `spessore` and `tipoLinea` are indices into the window's
    // tables, not a width or a pattern: the defaults mean the 0.25 mm pen and the drawing's
    // continuous line. Neither index is checked here, so tests can pass ones outside the table,
    // such as -1.
    CTipoSegRec* segmento(QLineF l, QColor colore = Qt::black, int spessore = 1, int tipoLinea = 0)
    {
        auto* s = new CTipoSegRec(l, piano, this);
        QPen p = s->pen();
        p.setColor(colore);
        s->setPen(p);
        s->setPenSpessore(spessore);
        s->setTipoLineaInex(tipoLinea);
        return s;
    }
};

// What one export gives back: the file as ezdxf read it, and the filler's own counts of the fills
// and images it left out, which can't be seen in the file itself.
struct Esportazione {
    LetturaEzdxf lettura;
    int riempimentiOmessi = 0;
    int immaginiOmesse = 0;
};

// Fills a fresh database from `win`, writes it as `nome` in `cartella` and reads it back.
Esportazione esporta(MainWindow& win, const QString& cartella, OdDb::DwgVersion versione = OdDb::vAC15,
                     const QVector<layoutDXF>* lista = nullptr, const QString& nome = QStringLiteral("plan.dxf"))
{
    Esportazione esito;
    // The filler needs the final path before the file exists, because pictures are saved next to
    // the drawing under names built from its base name: plan.dxf gives plan_….png.
    const QString file = cartella + QLatin1Char('/') + nome;
    OdDbDatabasePtr db = OdDbDatabase::createObject(true);
    DbFiller filler;
    // The version is set before filling because it decides what goes into the database: release 12
    // takes no hatches or images. The same version has to be given to writeFile below, so that
    // content and format agree.
    filler.setVersione(versione);
    filler.fillDatabase(db.get(), lista, &win, file, false, nullptr, QStringLiteral("png"));
    esito.riempimentiOmessi = filler.riempimentiOmessi();
    esito.immaginiOmesse = filler.immaginiOmesse();
    QFile uscita(file);
    // If the file can't be opened, the counts are returned with a default reading, so callers have
    // to check the reading before they look at its entities.
    if (!uscita.open(QIODevice::WriteOnly))
        return esito;
    db->writeFile(uscita, OdDb::kDxf, versione);
    // QFile buffers what it writes. Closing it here puts the whole file on disk before ezdxf opens
    // it by name.
    uscita.close();
    esito.lettura = tavemtest::leggiConEzdxf(file, {QStringLiteral("$EXTMIN"), QStringLiteral("$EXTMAX")});
    return esito;
}

// A missing key or a value that is not an array gives an empty vector, not an error. A comparison
// through vicini then fails on the size, and value(i) gives 0.
QVector<double> numeri(const QJsonValue& v)
{
    QVector<double> r;
    for (const QJsonValue& x : v.toArray())
        r << x.toDouble();
    return r;
}

// Compares only as many numbers as `b` holds, so the expected value goes second. {110, -20}
// matches a point (110, -20, 0) whatever its z, while a shorter `a` never matches. Where the exact
// count matters, the caller has to check the size as well.
bool vicini(const QVector<double>& a, const QVector<double>& b, double eps = kEps)
{
    if (a.size() < b.size())
        return false;
    for (int i = 0; i < b.size(); ++i)
        if (std::abs(a.at(i) - b.at(i)) > eps)
            return false;
    return true;
}

// A macro and not a function, because QVERIFY2 leaves the function it stands in: inside a helper
// it would only end the helper, and the test would go on with an unusable reading. The argument is
// evaluated several times, so pass a variable and not a call that exports again.
#define VERIFICA_LETTURA(l)                                                                        \
    do {                                                                                           \
        QVERIFY2((l).letto, qPrintable((l).errore));                                               \
        QVERIFY2((l).erroriAudit == 0, qPrintable((l).messaggiAudit.join(QLatin1Char('|'))));      \
    } while (false)

// QSKIP also returns from the enclosing function, so this has to stand in the test body itself. It
// comes before the export, whose result could not be read without ezdxf.
#define SERVE_EZDXF()                                                                              \
    do {                                                                                           \
        if (!tavemtest::ezdxfDisponibile())                                                        \
            QSKIP("python3-ezdxf is not installed for /usr/bin/python3: written files can't be read back"); \
    } while (false)

// Most tests follow one path: build a window with known tables, draw elements on its floor,
// export, check the reading with VERIFICA_LETTURA, then compare entities with what was drawn.
// Scene y grows downwards and drawing y upwards, so expected y values have the opposite sign
// throughout.
class TestEsportaDxf2d : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test writes into a folder of its own.
    void init()
    {
        // Replacing the pointer deletes the previous test's folder with its contents. Nearly all
        // tests write the same plan.dxf, and release12 counts the picture files in the folder, so
        // leftovers would spoil the results.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // The line types copied with generated names, their dashes at full size in the
    // drawing's unit; an element's index picks its line type, index 0 and an index
    // outside the table the continuous one.
    void lineTypes_data()
    {
        QTest::addColumn<double>("fattore");
        QTest::addColumn<QVector<double>>("trattini");
        QTest::addColumn<double>("lunghezza");
        // Each length is pattern × scale × factor: 0.5 × 100 × 1 = 50 here and 0.5 × 100 × 10 =
        // 500 in the next row. Gaps are negative, as DXF writes them, and the total adds absolute
        // values: 50 + 25 = 75.
        QTest::newRow("centimetres") << 1.0 << QVector<double>{50, -25} << 75.0;
        QTest::newRow("millimetres") << 10.0 << QVector<double>{500, -250} << 750.0;
    }
    void lineTypes()
    {
        SERVE_EZDXF();
        QFETCH(double, fattore);
        QFETCH(QVector<double>, trattini);
        QFETCH(double, lunghezza);
        PrompterPagina prompter;
        FinestraEsporta win;
        win.FormatLunghezza().setFattoreConversione(fattore);
        // Entry 0 dashed too: index 0 still means the drawing's own continuous line.
        *win.m_listTipoLinea.at(0)->dashPattern() = {1, 1};
        // The table has three entries, so 3 is the first index past its end and -1 lies before its
        // start. Both have to fall back to the continuous line without reading the table.
        const QList<QPair<int, QString>> casi = {{0, QStringLiteral("CONTINUOUS")},
                                                  {1, QStringLiteral("Type_Line_1")},
                                                  {2, QStringLiteral("Continuous_2")},
                                                  {3, QStringLiteral("CONTINUOUS")},
                                                  {-1, QStringLiteral("CONTINUOUS")}};
        for (int i = 0; i < casi.size(); ++i)
            win.segmento(QLineF(0, i * 10, 100, i * 10), Qt::black, 1, casi.at(i).first);

        const LetturaEzdxf l = esporta(win, m_dir->path()).lettura;
        VERIFICA_LETTURA(l);
        // Entry 0 is written to the file although no line refers to it: the whole table is copied,
        // not only the types in use.
        QVERIFY(l.tipoLinea(QStringLiteral("Type_Line_0")));
        QVERIFY(l.tipoLinea(QStringLiteral("Continuous_2")));
        const auto* tratteggiata = l.tipoLinea(QStringLiteral("Type_Line_1"));
        QVERIFY(tratteggiata);
        // vicini would accept extra dashes after the first two, so the count is checked
        // separately.
        QVERIFY2(vicini(tratteggiata->tratti, trattini) && tratteggiata->tratti.size() == 2,
                 qPrintable(QString::number(tratteggiata->tratti.value(0))));
        QCOMPARE(tratteggiata->lunghezza, lunghezza);
        // The export also leaves the generated name on the window's own line type, as the property
        // "name".
        QCOMPARE(win.m_listTipoLinea.at(1)->property("name").toString(), QStringLiteral("Type_Line_1"));

        const QVector<EntitaEzdxf> linee = l.entitaDiTipo(QStringLiteral("LINE"));
        QCOMPARE(linee.size(), casi.size());
        // Entities are expected in drawing order, so index i is the same line on both sides. Names
        // are compared without regard to case, since the continuous type may be spelled either
        // way.
        for (int i = 0; i < casi.size(); ++i)
            QCOMPARE(linee.at(i).tipoLinea.toUpper(), casi.at(i).second.toUpper());
    }

    // A segment is a LINE with its end heights; black is index 7, other colours true
    // colours; the pen's width becomes the next standard line weight.
    void segmentStyle()
    {
        SERVE_EZDXF();
        PrompterPagina prompter;
        FinestraEsporta win;
        // `aci` and `vero` are alternatives: a positive `aci` is compared as the indexed colour,
        // and -1 means that the true colour in `vero` is compared instead. `peso` is in hundredths
        // of a millimetre, so 30 is 0.30 mm.
        struct Caso {
            QColor colore;
            int spessore;
            int aci;
            qint64 vero;
            int peso;
        };
        const QVector<Caso> casi = {
            {Qt::black, 1, 7, -1, 25},           // 0.25 mm
            {QColor(255, 0, 0), 2, -1, 0xff0000, 30}, // 0.26 mm
            {QColor(0, 128, 255), 3, -1, 0x0080ff, 211}, // 2.5 mm
            {Qt::black, 0, 7, -1, 13},           // 0.13 mm
        };
        for (int i = 0; i < casi.size(); ++i) {
            CTipoSegRec* s = win.segmento(QLineF(0, 10 * i, 100, 10 * i + 5), casi.at(i).colore, casi.at(i).spessore);
            // The two heights differ so that a swap of the ends would show: they become the z of
            // the start point (30) and of the end point (45).
            s->setZ1(30);
            s->setZ2(45);
        }

        const LetturaEzdxf l = esporta(win, m_dir->path()).lettura;
        VERIFICA_LETTURA(l);
        const QVector<EntitaEzdxf> linee = l.entitaDiTipo(QStringLiteral("LINE"));
        QCOMPARE(linee.size(), casi.size());
        // The index is worked back from the start point, so this test doesn't depend on the order
        // of entities. Segment 2 starts at scene y 20, is written at -20, and -(-20) / 10 gives 2;
        // its end at scene y 25 is written at -25.
        for (const EntitaEzdxf& e : linee) {
            // Matched by position: segment i starts at y = -10 i.
            const int i = qRound(-numeri(e.dati.value("start")).value(1) / 10);
            // Stops the test before at(i) is reached with an index outside the list, as a wrongly
            // placed line would give.
            QVERIFY(i >= 0 && i < casi.size());
            const Caso& c = casi.at(i);
            if (c.aci > 0)
                QCOMPARE(e.colore, c.aci);
            else
                QCOMPARE(e.coloreVero, c.vero);
            QCOMPARE(e.spessore, c.peso);
            QVERIFY(vicini(numeri(e.dati.value("start")), {0, -10.0 * i, 30}));
            QVERIFY(vicini(numeri(e.dati.value("end")), {100, -10.0 * i - 5, 45}));
        }
    }

    // Millimetres to the standard line weights: the next one up, 211 beyond 2 mm.
    void lineWeights()
    {
        // Weights are hundredths of a millimetre. A width that is a standard weight stays as it is
        // (0.25 gives 25), one just above moves up (0.26 gives 30), 211 is the largest there is,
        // and a negative width counts as 0.
        const QList<QPair<double, int>> casi = {{0, 0},    {0.05, 5},  {0.25, 25}, {0.26, 30},
                                                {2.0, 200}, {2.5, 211}, {-1, 0}};
        for (const auto& caso : casi) {
            OdDbLinePtr linea = OdDbLine::createObject();
            // The line belongs to no database and nothing is written, so this test runs without
            // ezdxf.
            DbFiller::setLineWeightMm(linea, caso.first);
            QCOMPARE(int(linea->lineWeight()), caso.second);
        }
    }

    // An element's thickness index that the table no longer holds takes entry 1; a
    // table of fewer than two entries its first entry, an empty one no weight: nothing
    // is read outside the table.
    void thicknessOutsideTable_data()
    {
        QTest::addColumn<QVector<qreal>>("penne");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("voci");
        QTest::addColumn<int>("peso");
        // The columns are the pens at drawing time, the element's index, the entries left at
        // export time and the expected weight. Here index 3 was the 2.5 mm pen; with two entries
        // left it takes entry 1, 0.25 mm, so the weight is 25.
        QTest::newRow("index beyond") << QVector<qreal>{0.13, 0.25, 0.26, 2.5} << 3 << 2 << 25;
        // Index 1 was the 0.7 mm pen. With one entry left there is no entry 1 to fall back on, so
        // entry 0 with 0.5 mm gives 50.
        QTest::newRow("one entry") << QVector<qreal>{0.5, 0.7} << 1 << 1 << 50;
        QTest::newRow("empty") << QVector<qreal>{0.5, 0.7} << 1 << 0 << 0;
    }
    void thicknessOutsideTable()
    {
        SERVE_EZDXF();
        QFETCH(QVector<qreal>, penne);
        QFETCH(int, indice);
        QFETCH(int, voci);
        QFETCH(int, peso);
        PrompterPagina prompter;
        FinestraEsporta win(penne);
        win.segmento(QLineF(0, 0, 10, 0), Qt::black, indice);
        // The document's table was replaced by a shorter one after the element was drawn.
        win.m_listSpessorePenne.resize(voci);
        const LetturaEzdxf l = esporta(win, m_dir->path()).lettura;
        VERIFICA_LETTURA(l);
        // value(0) gives a default entity when no LINE was written, so a lost line is compared as
        // a wrong value and doesn't read past the end of the vector.
        QCOMPARE(l.entitaDiTipo(QStringLiteral("LINE")).value(0).spessore, peso);
    }

    // Circles and arcs keep their true form on the floor's layer; a rotated ellipse is a
    // closed polyline of 40 vertices; a sector adds its radius lines; an area fill is a
    // solid hatch.
    void curves()
    {
        SERVE_EZDXF();
        PrompterPagina prompter;
        FinestraEsporta win;
        // The space and the exclamation mark are there to be replaced: each becomes an underscore
        // in the layer name, giving Piano_1_.
        win.piano->setNomeLuc(QStringLiteral("Piano 1!"));
        auto* riempimento = new CTipoFillBitmap(&win);
        win.bitmapFill.append(riempimento);

        // The rectangle is centred on the item's origin, so the item's position is the circle's
        // centre: (200, 100) in the scene is (200, -100) in the file, with a radius of 50. The
        // fill adds a HATCH to the CIRCLE and doesn't replace it.
        auto* cerchio = new CTipoEllisseRec(QRectF(-50, -50, 100, 100), win.piano);
        cerchio->setPosNoSignal(QPointF(200, 100));
        cerchio->setfill(riempimento);
        cerchio->setColoreArea(QColor(0, 255, 0));

        auto* ellisse = new CTipoEllisseRec(QRectF(-80, -40, 160, 80), win.piano);
        ellisse->setPosNoSignal(QPointF(500, 0));
        ellisse->setRotation(30);

        QList<CTipoArcoRec*> archiScena;
        // The two arcs differ only in type and in height on the sheet: the plain arc sits at y 0
        // and the sector at y 500. The pointers are kept because the expected ends are later taken
        // from the items themselves.
        for (ArcType tipo : {arco, settore}) {
            auto* a = new CTipoArcoRec(win.piano, &win);
            archiScena << a;
            a->setRadius(100);
            a->setAngoloIniziale(0);
            a->setAngoloFinale(90);
            a->setCenter(QPointF(0, 0));
            a->setTipoArco(tipo);
            // The path is rebuilt once radius, angles, centre and type are all set, so that it
            // reflects the final values. The item is moved to its place after that.
            a->ricostruisciPercorso();
            a->setPosNoSignal(QPointF(1000, tipo == arco ? 0 : 500));
        }

        const LetturaEzdxf l = esporta(win, m_dir->path()).lettura;
        VERIFICA_LETTURA(l);
        const QString layer = QStringLiteral("Piano_1_");
        QVERIFY(l.layer(layer));
        for (const EntitaEzdxf& e : l.entita)
            QVERIFY2(e.layer == layer, qPrintable(e.tipo + QLatin1Char(' ') + e.layer));

        const QVector<EntitaEzdxf> cerchi = l.entitaDiTipo(QStringLiteral("CIRCLE"));
        QCOMPARE(cerchi.size(), 1);
        QVERIFY(vicini(numeri(cerchi.at(0).dati.value("center")), {200, -100, 0}));
        QVERIFY(std::abs(cerchi.at(0).dati.value("radius").toDouble() - 50) < kEps);

        const QVector<EntitaEzdxf> polilinee = l.entitaDiTipo(QStringLiteral("LWPOLYLINE"));
        QCOMPARE(polilinee.size(), 1);
        QVERIFY(polilinee.at(0).dati.value("closed").toBool());
        QCOMPARE(polilinee.at(0).dati.value("points").toArray().size(), 40);

        const QVector<EntitaEzdxf> tratteggi = l.entitaDiTipo(QStringLiteral("HATCH"));
        QCOMPARE(tratteggi.size(), 1);
        QCOMPARE(tratteggi.at(0).dati.value("pattern_name").toString(), QStringLiteral("SOLID"));
        QCOMPARE(tratteggi.at(0).coloreVero, qint64(0x00ff00));

        // Each arc: radius 100 about its centre, its ends where the element's are.
        const QVector<EntitaEzdxf> archi = l.entitaDiTipo(QStringLiteral("ARC"));
        QCOMPARE(archi.size(), 2);
        for (const EntitaEzdxf& a : archi) {
            QVERIFY(std::abs(a.dati.value("radius").toDouble() - 100) < 1e-3);
            const QVector<double> c = numeri(a.dati.value("center"));
            // The written centres are near y 0 for the plain arc and near -500 for the sector, so
            // halfway, at -250, is enough to tell which element an ARC came from.
            auto* elemento = c.value(1) > -250 ? archiScena.at(0) : archiScena.at(1);
            QVERIFY(vicini(c, {elemento->scenePos().x(), -elemento->scenePos().y()}, 1e-3));
            QList<QPointF> estremi;
            for (const char* chiave : {"start_angle", "end_angle"}) {
                // ezdxf gives the angles in degrees. An end is centre + 100 · (cos, sin): for the
                // centre (1000, 0), angle 0 gives (1100, 0).
                const double g = qDegreesToRadians(a.dati.value(QLatin1String(chiave)).toDouble());
                estremi << QPointF(c.at(0) + 100 * std::cos(g), c.at(1) + 100 * std::sin(g));
            }
            for (const QPointF& q : {elemento->mapToScene(elemento->puntoIniziale()),
                                     elemento->mapToScene(elemento->puntoFinale())}) {
                const QPointF atteso(q.x(), -q.y());
                // Each end of the element has to match one of the ARC's ends, no matter which.
                // Flipping y reverses the direction of rotation, while a DXF arc always runs
                // anticlockwise, so start and end can change places.
                QVERIFY2(std::any_of(estremi.begin(), estremi.end(),
                                     [&](const QPointF& e) { return QLineF(e, atteso).length() < 1e-3; }),
                         qPrintable(QStringLiteral("%1,%2").arg(atteso.x()).arg(atteso.y())));
            }
        }
        // Only the sector has radius lines: from its centre to both ends.
        const QVector<EntitaEzdxf> raggi = l.entitaDiTipo(QStringLiteral("LINE"));
        // A plain arc that wrongly got radius lines would raise the count to 4. The start point
        // (1000, -500) below ties both lines to the sector's centre.
        QCOMPARE(raggi.size(), 2);
        for (const EntitaEzdxf& r : raggi)
            QVERIFY(vicini(numeri(r.dati.value("start")), {1000, -500}, 1e-3));
    }

    void text_data()
    {
        QTest::addColumn<bool>("leggero");
        QTest::newRow("edited text") << false;
        // A text read or imported and never edited has no document of its own.
        QTest::newRow("light text") << true;
    }

    // A bold italic underlined text carries its font codes, turned against the item.
    void text()
    {
        QFETCH(bool, leggero);
        SERVE_EZDXF();
        PrompterPagina prompter;
        FinestraEsporta win;
        auto* testo = leggero ? CTipoTxtRec::testoPiano(QStringLiteral("Soggiorno"), win.piano, &win)
                              : new CTipoTxtRec(QStringLiteral("Soggiorno"), win.piano);
        // Makes sure that each row really exercises its own kind of text; otherwise both could run
        // through the same export path unnoticed.
        QCOMPARE(testo->leggero(), leggero);
        QFont font(QStringLiteral("Arial"), 12);
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        testo->setFont(font);
        testo->setRotation(30);
        testo->setPosNoSignal(QPointF(10, 20));

        const LetturaEzdxf l = esporta(win, m_dir->path()).lettura;
        VERIFICA_LETTURA(l);
        const QVector<EntitaEzdxf> testi = l.entitaDiTipo(QStringLiteral("MTEXT"));
        QCOMPARE(testi.size(), 1);
        // The braces limit the formatting to this text. Inside them \f selects the family with b1
        // for bold and i1 for italic, and \L turns underlining on.
        const QString atteso = QStringLiteral("{\\fArial|b1|i1;\\LSoggiorno}");
        QCOMPARE(testi.at(0).dati.value("text").toString(), atteso);
        // The item turns clockwise for positive angles because scene y points down, while drawing
        // angles run anticlockwise. So 30 becomes -30, which may equally be written as 330.
        QVERIFY(std::abs(testi.at(0).dati.value("rotation").toDouble() + 30) < 1e-6
                || std::abs(testi.at(0).dati.value("rotation").toDouble() - 330) < 1e-6);
        // Attachment point 1 is the top left corner of the text.
        QCOMPARE(testi.at(0).dati.value("attachment_point").toInt(), 1);
        QVERIFY(testi.at(0).dati.value("char_height").toDouble() > 0);
    }

    // A dimension is its polyline, its arrow and tick lines and its label; a survey
    // point its symbol and its height label beside it.
    void dimensionAndPoint()
    {
        SERVE_EZDXF();
        PrompterPagina prompter;
        FinestraEsporta win;
        auto* quota = new CTipoQuoteRec(win.piano);
        quota->setMyDocument(&win);
        // The polygon comes first, since the arrows and labels added next belong to its vertices
        // and lengths. Three vertices make an open polyline of two stretches, 100 and 150 long.
        quota->setPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(250, 0)}));
        quota->addMarkers(freccie);
        quota->addLabels();

        auto* punto = new MyPuntoGraphicItem(0, croce, QPointF(), win.piano);
        punto->setMyDocument(&win);
        punto->setPosNoSignal(QPointF(500, 300));
        punto->setQuotaELemento(150);
        punto->setMostraAltezza(true);

        const LetturaEzdxf l = esporta(win, m_dir->path()).lettura;
        VERIFICA_LETTURA(l);
        const QVector<EntitaEzdxf> polilinee = l.entitaDiTipo(QStringLiteral("LWPOLYLINE"));
        QCOMPARE(polilinee.size(), 1);
        QCOMPARE(polilinee.at(0).dati.value("points").toArray().size(), 3);
        QVERIFY(!polilinee.at(0).dati.value("closed").toBool());

        // Arrows (two lines each), a cross tick at each vertex, and the point's cross.
        const QVector<EntitaEzdxf> linee = l.entitaDiTipo(QStringLiteral("LINE"));
        // The minimum is 2 arrows × 2 lines + 3 ticks × 2 lines + 2 lines for the point's cross =
        // 12.
        QVERIFY2(linee.size() >= 2 * 2 + 3 * 2 + 2, qPrintable(QString::number(linee.size())));

        const QVector<EntitaEzdxf> testi = l.entitaDiTipo(QStringLiteral("MTEXT"));
        // Three of the dimension's children are not labels. The rest have to match the MTEXT
        // entities one for one, with one more for the height label of the survey point.
        const int etichetteQuota = int(quota->childItems().size()) - 3;
        QVERIFY(etichetteQuota >= 1);
        QCOMPARE(testi.size(), etichetteQuota + 1);
        // The point was created after the dimension on the same floor, so its label is expected
        // last. Creating the elements in another order would break this lookup.
        const EntitaEzdxf& altezza = testi.last();
        QCOMPARE(altezza.dati.value("plain_text").toString().trimmed(), win.FormatCoordinate().formatReal(150).trimmed());
        // Attachment point 7 is the bottom left corner, so the label extends up and to the right
        // from its insertion point.
        QCOMPARE(altezza.dati.value("attachment_point").toInt(), 7);
        // The label starts at 1.1 times the scaled symbol width plus 20 units to the right of the
        // point. Its z is the point's height, 150, and its y is the point's own with the sign
        // changed.
        const double r = 1.1 * punto->rect().width() * punto->scala();
        QVERIFY(vicini(numeri(altezza.dati.value("insert")), {500 + r + 20, -300, 150}, 1e-6));
    }

    // An image goes beside the drawing as its own file, referenced by a relative path.
    void image()
    {
        SERVE_EZDXF();
        PrompterPagina prompter;
        FinestraEsporta win;
        QPixmap pixmap(40, 20);
        pixmap.fill(Qt::blue);
        auto* immagine = new CTipoPixmapRec(pixmap, win.piano);
        immagine->setPosNoSignal(QPointF(0, 0));

        const LetturaEzdxf l = esporta(win, m_dir->path()).lettura;
        VERIFICA_LETTURA(l);
        // The expected name is asked of the filler's own function and then checked against a fixed
        // pattern, so a change in the naming scheme shows up here even if export and function
        // still agree.
        const QString nome = QStringLiteral("plan") + DbFiller::suffissoImmagine(immagine, QStringLiteral("png"));
        QVERIFY(QRegularExpression(QStringLiteral("^plan_TVMC_0x[0-9a-f]{16}\\.png$")).match(nome).hasMatch());
        // A picture that is missing or can't be read gives a null QImage of size 0 × 0, so this
        // line checks both that the file exists and that it kept its pixel size.
        QVERIFY(QImage(m_dir->filePath(nome)).size() == QSize(40, 20));
        const QVector<EntitaEzdxf> immagini = l.entitaDiTipo(QStringLiteral("IMAGE"));
        QCOMPARE(immagini.size(), 1);
        QCOMPARE(immagini.at(0).dati.value("filename").toString(), QStringLiteral("./") + nome);
        // A DXF image is inserted by its lower left corner. The item's top is at scene y 0 and it
        // is 20 high, so that corner is at scene y 20, written as -20.
        QVERIFY(vicini(numeri(immagini.at(0).dati.value("insert")), {0, -20}));
    }

    // Placed floors: each on its layer, shifted by its position, scaled by its factor;
    // the extents enclose what was written; the length unit is back afterwards.
    void placedFloors()
    {
        SERVE_EZDXF();
        PrompterPagina prompter;
        FinestraEsporta win;
        // With placed floors the written coordinates don't take this factor, as the expected
        // values below show. A value other than 1 is needed to see both that and its return after
        // the export.
        win.FormatLunghezza().setFattoreConversione(10);
        win.piano->setNomeLuc(QStringLiteral("Piano 1!"));
        win.segmento(QLineF(10, 20, 30, 40));
        // A floor made by hand has to be tied to the window, added to the scene and appended to
        // mainHdl, since the layout list refers to floors by their index there. It gets no name,
        // so its layer takes a generated one.
        auto* secondo = new CTipoLucRec;
        secondo->setMyDocument(&win);
        win.getScene()->addItem(secondo);
        win.mainHdl.append(secondo);
        auto* s = new CTipoSegRec(QLineF(0, 0, 50, 0), secondo, &win);
        Q_UNUSED(s);

        QVector<layoutDXF> lista(2);
        lista[0].indexLayer = int(win.mainHdl.indexOf(win.piano));
        lista[0].position = QPointF(100, 0);
        lista[0].scale = 1;
        lista[1].indexLayer = int(win.mainHdl.indexOf(secondo));
        lista[1].position = QPointF(0, 300);
        lista[1].scale = 2;

        const LetturaEzdxf l = esporta(win, m_dir->path(), OdDb::vAC15, &lista).lettura;
        VERIFICA_LETTURA(l);
        QCOMPARE(win.FormatLunghezza().fattoreConversione(), 10.0);
        QVERIFY(l.layer(QStringLiteral("Piano_1_")));
        QVERIFY(l.layer(QStringLiteral("layer_2")));
        const QVector<EntitaEzdxf> linee = l.entitaDiTipo(QStringLiteral("LINE"));
        QCOMPARE(linee.size(), 2);
        QCOMPARE(linee.at(0).layer, QStringLiteral("Piano_1_"));
        // The position is added first and y flipped: (10, 20) + (100, 0) gives (110, -20).
        QVERIFY(vicini(numeri(linee.at(0).dati.value("start")), {110, -20}));
        QVERIFY(vicini(numeri(linee.at(0).dati.value("end")), {130, -40}));
        QCOMPARE(linee.at(1).layer, QStringLiteral("layer_2"));
        // The scale applies to the position as well: ((0, 0) + (0, 300)) × 2 gives (0, -600), and
        // the end ((50, 0) + (0, 300)) × 2 gives (100, -600).
        QVERIFY(vicini(numeri(linee.at(1).dati.value("start")), {0, -600}));
        QVERIFY(vicini(numeri(linee.at(1).dati.value("end")), {100, -600}));

        const QVector<double> minimo = numeri(l.header.value(QStringLiteral("$EXTMIN")));
        const QVector<double> massimo = numeri(l.header.value(QStringLiteral("$EXTMAX")));
        // Missing header variables come back as empty vectors, so the sizes are checked before
        // at() is used on them below.
        QVERIFY(minimo.size() >= 2 && massimo.size() >= 2);
        for (const EntitaEzdxf& e : linee)
            for (const char* chiave : {"start", "end"}) {
                const QVector<double> p = numeri(e.dati.value(QLatin1String(chiave)));
                QVERIFY2(p.at(0) >= minimo.at(0) - 1 && p.at(0) <= massimo.at(0) + 1
                             && p.at(1) >= minimo.at(1) - 1 && p.at(1) <= massimo.at(1) + 1,
                         qPrintable(QStringLiteral("%1,%2").arg(p.at(0)).arg(p.at(1))));
            }
    }

    // The current floor alone, in millimetres: the extents are in the drawing's unit.
    void extentsInDrawingUnits()
    {
        SERVE_EZDXF();
        PrompterPagina prompter;
        FinestraEsporta win;
        win.FormatLunghezza().setFattoreConversione(10);
        win.segmento(QLineF(100, 50, 300, 250));
        const LetturaEzdxf l = esporta(win, m_dir->path()).lettura;
        VERIFICA_LETTURA(l);
        // Because y is flipped, the smallest y comes from the lowest point in the scene: 250 × 10
        // gives -2500 for the minimum and 50 × 10 gives -500 for the maximum. x keeps its order,
        // 1000 to 3000. The allowed margin is under 10 millimetres, which is one scene unit.
        const QVector<double> minimo = numeri(l.header.value(QStringLiteral("$EXTMIN")));
        const QVector<double> massimo = numeri(l.header.value(QStringLiteral("$EXTMAX")));
        // The segment's pen widens its bounds a little: the extents hold it, close.
        QVERIFY2(minimo.value(0) <= 1000 && minimo.value(0) > 990 && minimo.value(1) <= -2500 && minimo.value(1) > -2510,
                 qPrintable(QStringLiteral("%1,%2").arg(minimo.value(0)).arg(minimo.value(1))));
        QVERIFY2(massimo.value(0) >= 3000 && massimo.value(0) < 3010 && massimo.value(1) >= -500 && massimo.value(1) < -490,
                 qPrintable(QStringLiteral("%1,%2").arg(massimo.value(0)).arg(massimo.value(1))));
    }

    // The cadastral export: its two layers, the polygon layer off, the line-type scale,
    // category polygons coloured by category on the polygon layer; the drawing scale
    // is back afterwards.
    void docfa()
    {
        SERVE_EZDXF();
        PrompterPagina prompter;
        FinestraEsporta win;
        win.piano->setData(0, 200);
        struct Caso {
            int tipologia;
            int colore;
        };
        // The colour is looked up by category and is not the category number itself: 2 gives
        // colour 8 and 8 gives colour 7.
        const QVector<Caso> casi = {{1, 1}, {2, 8}, {8, 7}};
        for (int i = 0; i < casi.size(); ++i) {
            auto* p = new CTipoSolSpezRec(QPolygonF({QPointF(0, 100 * i), QPointF(50, 100 * i), QPointF(50, 100 * i + 50)}),
                                          win.piano);
            p->setMyDocument(&win);
            p->setTipologia(short(casi.at(i).tipologia));
        }
        win.segmento(QLineF(0, 0, 10, 0));

        OdDbDatabasePtr db = OdDbDatabase::createObject(true);
        DbFiller filler;
        // Called directly because esporta always passes false and no floor; here the flag turns
        // the cadastral form on and the floor to write is named.
        filler.fillDatabase(db.get(), nullptr, &win, m_dir->filePath(QStringLiteral("docfa.dxf")), true, win.piano,
                            QStringLiteral("png"));
        // The export works with another drawing scale for a while. If it weren't put back, the
        // user's document would keep that scale after exporting.
        QCOMPARE(win.gPOF.scalaNaturale, 100.0);
        QFile uscita(m_dir->filePath(QStringLiteral("docfa.dxf")));
        QVERIFY(uscita.open(QIODevice::WriteOnly));
        db->writeFile(uscita, OdDb::kDxf, OdDb::vAC15);
        uscita.close();
        const LetturaEzdxf l = tavemtest::leggiConEzdxf(uscita.fileName(), {QStringLiteral("$LTSCALE")});
        VERIFICA_LETTURA(l);
        QVERIFY(l.layer(QStringLiteral("LAYER1")) && !l.layer(QStringLiteral("LAYER1"))->spento);
        // The layer is only switched off: its polygons are still in the file and are checked
        // below.
        QVERIFY(l.layer(QStringLiteral("DOCFA_POLIGONI")) && l.layer(QStringLiteral("DOCFA_POLIGONI"))->spento);
        QCOMPARE(l.header.value(QStringLiteral("$LTSCALE")).toDouble(), 0.01);
        const QVector<EntitaEzdxf> poligoni = l.entitaDiTipo(QStringLiteral("LWPOLYLINE"));
        QCOMPARE(poligoni.size(), casi.size());
        for (int i = 0; i < casi.size(); ++i) {
            QCOMPARE(poligoni.at(i).layer, QStringLiteral("DOCFA_POLIGONI"));
            QCOMPARE(poligoni.at(i).colore, casi.at(i).colore);
            QCOMPARE(poligoni.at(i).spessore, 5);
        }
        // In the cadastral form an ordinary element goes to LAYER1 and not to a layer named after
        // its floor.
        QCOMPARE(l.entitaDiTipo(QStringLiteral("LINE")).value(0).layer, QStringLiteral("LAYER1"));
    }

    // Release 12: a text of two lines is two TEXTs; fills and images are left out and
    // counted, and no picture file is written.
    void release12()
    {
        SERVE_EZDXF();
        PrompterPagina prompter;
        FinestraEsporta win;
        auto* testo = new CTipoTxtRec(QStringLiteral("prima\nseconda"), win.piano);
        testo->setPosNoSignal(QPointF(0, 0));
        auto* riempimento = new CTipoFillBitmap(&win);
        win.bitmapFill.append(riempimento);
        auto* poligono = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}), win.piano);
        // The polygon is closed and filled so that it would produce a HATCH in a later version;
        // only then does the count of omitted fills mean anything.
        poligono->setChiuso(true);
        poligono->setFill(riempimento);
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        // The pointer isn't kept because the parent item owns the picture.
        new CTipoPixmapRec(pixmap, win.piano);

        const Esportazione e = esporta(win, m_dir->path(), OdDb::vAC09);
        VERIFICA_LETTURA(e.lettura);
        // AC1009 is the version mark of release 12 in the file's header.
        QCOMPARE(e.lettura.versione, QStringLiteral("AC1009"));
        QCOMPARE(e.riempimentiOmessi, 1);
        QCOMPARE(e.immaginiOmesse, 1);
        QVERIFY(e.lettura.entitaDiTipo(QStringLiteral("HATCH")).isEmpty());
        QVERIFY(e.lettura.entitaDiTipo(QStringLiteral("IMAGE")).isEmpty());
        QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.png")}).size(), 0);
        const QVector<EntitaEzdxf> testi = e.lettura.entitaDiTipo(QStringLiteral("TEXT"));
        QCOMPARE(testi.size(), 2);
        QCOMPARE(testi.at(0).dati.value("text").toString(), QStringLiteral("prima"));
        QCOMPARE(testi.at(1).dati.value("text").toString(), QStringLiteral("seconda"));
        // Drawing y grows upwards, so the second line of the text has to have the smaller y to
        // stand below the first.
        QVERIFY(numeri(testi.at(1).dati.value("align_point")).value(1) < numeri(testi.at(0).dati.value("align_point")).value(1));
    }

private:
    // Held by pointer so that init can give each test, and each data row, a new folder. The last
    // one is removed together with the test object.
    std::unique_ptr<QTemporaryDir> m_dir;
};

TAVEM_TEST(TestEsportaDxf2d)

} // namespace
} // namespace tst_esportadxf2d

#include "tst_esportadxf2d.moc"
