// The quantity take-off and the R.A.I. check on hand-measured buildings: the report's
// lines and their TAB twins, openings over the limit, wall and slab layers, holes, true
// areas, subtotals, every way the report leaves the window, and the main-window commands.
#include "app/mainwindow.h"
#include "building/windowcomputo.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>

#include <cmath>

namespace tst_computo {
namespace {

using tavemtest::PrompterProva;

// Answers the save chooser with the name the test set.
class PrompterFile : public PrompterProva
{
public:
    // Records the caption of each request and answers at once. An empty `nome` stands for a
    // chooser the user cancelled.
    QString saveFileName(const QString& caption, const QString&, const QString&) override
    {
        titoli << caption;
        return nome;
    }
    QString nome;
    QStringList titoli;
};

// A document with one active floor, areas in m², volumes in m³, two decimals.
class Finestra : public MainWindow
{
public:
    Finestra()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        piano->setNomeLuc(QStringLiteral("Terra"));
        getScene()->addItem(piano);
        mainHdl.append(piano);
        // The floor just appended is the active one. The scope set below counts only the active
        // floor, so the index has to point at it.
        pnAtt = int(mainHdl.size()) - 1;
        FormatArea().setUnitaDiMisuraArea(MyFormatter::kmetri);
        FormatArea().setNumeroDecimali(2);
        FormatVolume().setUnitaDiMisuraVolume(MyFormatter::kmetri);
        FormatVolume().setNumeroDecimali(2);
        // Lengths stay in centimetres while areas and volumes are shown in metres: a wall of 500 ×
        // 300 is reported as 15.00 but a perimeter of 2000 as 2000.
        FormatLunghezza().setUnitaDiMisura(MyFormatter::kcentimetri);
        // Position 0 is the empty name, so code 1 is "Murature" and code 2 "Solai"; the sets
        // follow the same scheme.
        listaCategorie = {QString(), QStringLiteral("Murature"), QStringLiteral("Solai")};
        listaInsieme = {QString(), QStringLiteral("Cucina"), QStringLiteral("Bagno")};
        // Starts from the default options and changes only the scope. Tests that set no opening
        // limit rely on a default that keeps the 1.50 m² window and subtracts the 2.52 m² door.
        gPOF = tipoPOF();
        gPOF.applicaComputoA = kSoloPianoAttivo;
    }
    ~Finestra() override { setWindowModified(false); }

    // A wall 500 long, 30 thick, 300 high, starting at `inizio`.
    CTipoMurRec* muro(int tipo, QPointF inizio = QPointF(0, 0))
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setPosNoSignal(inizio);
        m->setLine(QLineF(QPointF(0, 0), QPointF(500, 0)));
        m->setSpessP(15, 15);
        m->refreshSelectionPolygon(-1);
        m->setAltezze(300, 300);
        m->setTipoDiComputazione(tipo);
        m->setCategoria(1);
        m->setCodice(QStringLiteral("M1"));
        return m;
    }

    // Adds the opening to a wall that already has its line and thickness. The model only serves
    // the call; height and code are set on the opening the wall returns, and the wall is updated
    // after them.
    CTipoAperturaRec* apertura(CTipoMurRec* m, qreal distanza, qreal larghezza, qreal altezza, const QString& codice)
    {
        CTipoAperturaRec modello(nullptr, this);
        CTipoAperturaRec* a = m->addOpeningNew(distanza, larghezza, &modello);
        a->setAltezza(altezza);
        a->setCodice(codice);
        m->updateOpening();
        return a;
    }

    // The lone wall with a window 100 × 150 (at the limit) and a door 120 × 210.
    CTipoMurRec* muroConAperture(int tipo)
    {
        CTipoMurRec* m = muro(tipo);
        apertura(m, 50, 100, 150, QStringLiteral("F1"));
        apertura(m, 300, 120, 210, QStringLiteral("P1"));
        return m;
    }

    // Category 2 puts polygons under "Solai", apart from the walls in "Murature". The area and
    // perimeter are worked out last, once the shape's properties are in place.
    CTipoSolSpezRec* poligono(const QPolygonF& contorno, tipoSolido solido, qreal spessore, int tipo)
    {
        auto* p = new CTipoSolSpezRec(contorno, piano);
        p->setMyDocument(this);
        p->setTipo3D(solido);
        p->setSpessoreSolaio(spessore);
        p->setTipoDiComputazione(tipo);
        p->setCategoria(2);
        p->areaPerimetro();
        return p;
    }

    // `insieme` ties the rectangle to a room of `listaInsieme`: the lighting check takes it as
    // that room's floor, and 0 leaves it in none.
    CTipoRetRec* rettangolo(const QRectF& r, int insieme)
    {
        auto* e = new CTipoRetRec(r, piano);
        e->setMyDocument(this);
        e->setInsieme(insieme);
        e->areaPerimetro();
        return e;
    }

    // `computazione` takes the layer's own constants, such as CtipoStrato::kComputaVolume, and not
    // the types that walls and polygons use.
    CtipoStrato* strato(const QString& codice, qreal spessore, int computazione)
    {
        auto* s = new CtipoStrato(this, this);
        s->codiceStrato = codice;
        s->spessore = spessore;
        s->computazione = computazione;
        s->categoria = 1;
        return s;
    }

    CTipoLucRec* piano = nullptr;
};

// The data lines of a TAB twin: fields of every line that is not a header or subtotal.
QList<QStringList> righeDati(const QString& testoTab)
{
    QList<QStringList> righe;
    const auto linee = testoTab.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& l : linee) {
        const QStringList campi = l.split(QLatin1Char('\t'));
        // Header and data lines both have eight fields, so the header is told apart by its first
        // one. Subtotals are shorter: "Categoria:", name, label, quantity and unit make five.
        // Splitting keeps empty fields, so a line without set or material still counts eight.
        if (campi.size() == 8 && campi.at(0) != QStringLiteral("Tipo"))
            righe << campi;
    }
    return righe;
}

// Kind, code and quantity of each data line.
QStringList riassunto(const QString& testoTab)
{
    QStringList r;
    for (const QStringList& c : righeDati(testoTab))
        r << c.at(0) + QLatin1Char(' ') + c.at(1) + QLatin1Char(' ') + c.at(6);
    return r;
}

// The click builds the report before it returns, so the text read here is the new one. A test may
// change the options and call this again on the same window: the new report replaces the old.
QString genera(WindowComputo& w)
{
    w.findChild<QToolButton*>(QStringLiteral("toolButton"))->click();
    return w.testoTab();
}

// Triggers the action by its object name, as a menu or tool bar would. A missing action fails the
// test but leaves only this helper.
void aziona(WindowComputo& w, const char* nome)
{
    QAction* a = w.findChild<QAction*>(QLatin1String(nome));
    QVERIFY2(a, nome);
    a->trigger();
}

// Returns what the program printed on standard output. If it cannot start or takes more than 30
// seconds the result is empty, so a caller looking for a text in it fails instead of hanging.
QString esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestComputo : public QObject
{
    Q_OBJECT

private slots:
    // Qt then directs the standard locations to separate test folders, so running the tests does
    // not touch the user's own files there.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The wall's own line, the door (over the limit) subtracted and the window at the
    // limit kept; a lower limit subtracts the window too.
    void wallLinesAndOpenings_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qreal>("limite");
        QTest::addColumn<QStringList>("righe");
        // The door takes away 1.20 × 2.10 = 2.52 m². The window's 15000 is equal to the limit and
        // not over it, so it has no line.
        QTest::newRow("one surface") << int(kUnaSuperficie) << qreal(15000)
                                     << QStringList{"Muro M1 15.00", "Muro P1 -2.52"};
        // With the limit at 14000 the window's 15000 is over it, and its 1.50 m² gets a line
        // before the door's.
        QTest::newRow("limit 1.4 m2") << int(kUnaSuperficie) << qreal(14000)
                                      << QStringList{"Muro M1 15.00", "Muro F1 -1.50", "Muro P1 -2.52"};
        // The door's 25200 cm² times the thickness of 30 is 0.756 m³, shown as -0.76.
        QTest::newRow("volume") << int(kVolume) << qreal(15000)
                                << QStringList{"Muro M1 4.50", "Muro P1 -0.76"};
        // Both the wall and the door count twice: 2 × 15.00 and 2 × 2.52.
        QTest::newRow("two faces") << int(kDueSuperfici) << qreal(15000)
                                   << QStringList{"Muro M1 30.00", "Muro P1 -5.04"};
        // The footprint is 500 × 30 whatever is cut in the wall, so no opening line follows.
        QTest::newRow("footprint") << int(kSupImpronta) << qreal(15000)
                                   << QStringList{"Muro M1 1.50"};
    }
    void wallLinesAndOpenings()
    {
        QFETCH(int, tipo);
        QFETCH(qreal, limite);
        QFETCH(QStringList, righe);
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        CTipoMurRec* m = f.muroConAperture(tipo);
        // The openings carry no computation of their own: lines of type 0 without quantity.
        for (CTipoAperturaRec* a : m->getListOpening())
            a->setTipoDiComputazione(kNiente);
        f.gPOF.limite_apertura_vuotoxpieno = limite;
        WindowComputo w(&f, WindowComputo::kModoComputo);
        QCOMPARE(riassunto(genera(w)), righe);
    }

    // Three layers, each followed by the door's layer opening; a volume layer gets volumes.
    void wallLayers()
    {
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        CTipoMurRec* m = f.muroConAperture(kContenuto);
        auto* stratigrafia = new CTipoStratigrafia(&f, &f);
        // The thicknesses 2 + 25 + 3 add up to the wall's 30. The middle layer is the only one
        // measured by volume, which shows that each layer follows its own setting.
        stratigrafia->strati << f.strato(QStringLiteral("S1"), 2, CtipoStrato::kComputaSuperficie)
                             << f.strato(QStringLiteral("S2"), 25, CtipoStrato::kComputaVolume)
                             << f.strato(QStringLiteral("S3"), 3, CtipoStrato::kComputaSuperficie);
        m->setStratigrafia(stratigrafia);
        WindowComputo w(&f, WindowComputo::kModoComputo);
        const QList<QStringList> righe = righeDati(genera(w));
        // Two lines for each of the three layers. The window F1 is at the limit and has none, just
        // as in the wall's own computation.
        QCOMPARE(righe.size(), 6);
        const QStringList attesi = {"Strato S1", "Strato apertura P1", "Strato S2", "Strato apertura P1",
                                    "Strato S3", "Strato apertura P1"};
        for (int i = 0; i < righe.size(); ++i)
            QCOMPARE(righe.at(i).at(0) + QLatin1Char(' ') + righe.at(i).at(1), attesi.at(i));
        QCOMPARE(righe.at(2).at(5), QStringLiteral("Volume"));
        // A straight wall is as long at every depth: 500 × 300 × 0.25 m = 3.75 m³, the door
        // 1.20 × 2.10 × 0.25 = 0.63 m³.
        QCOMPARE(righe.at(2).at(6), QStringLiteral("3.75"));
        QCOMPARE(righe.at(3).at(6), QStringLiteral("-0.63"));
        // A surface layer ignores its thickness: the 2 cm of S1 give the wall's full 15.00 m² and
        // the door's full 2.52 m².
        QCOMPARE(righe.at(0).at(6), QStringLiteral("15.00"));
        QCOMPARE(righe.at(1).at(6), QStringLiteral("-2.52"));
    }

    // A slab's surfaces and volume leave out its holes; a deleted hole is no hole.
    void slabWithHole_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("foroCancellato");
        QTest::addColumn<QString>("quantita");
        // The outline is 600 × 400 = 24.00 m² and the hole 100 × 200 = 2.00 m², which leaves
        // 22.00.
        QTest::newRow("surface") << int(kUnaSuperficie) << false << QStringLiteral("22.00");
        // The net 22.00 m² times the thickness of 20 cm.
        QTest::newRow("volume") << int(kVolume) << false << QStringLiteral("4.40");
        QTest::newRow("footprint") << int(kSupImpronta) << false << QStringLiteral("22.00");
        QTest::newRow("deleted hole") << int(kUnaSuperficie) << true << QStringLiteral("24.00");
        // 2 × (600 + 400) centimetres; the hole's own edge of 600 is not added or subtracted.
        QTest::newRow("perimeter stays the outline's") << int(kPerimetro) << false << QStringLiteral("2000.0");
    }
    void slabWithHole()
    {
        QFETCH(int, tipo);
        QFETCH(bool, foroCancellato);
        QFETCH(QString, quantita);
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        // Perimeters are printed with the decimals set for lengths, hence "2000.0" in the table.
        f.FormatLunghezza().setNumeroDecimali(1);
        // The `::` is needed: the variable being declared has the same name as the enumerator and
        // hides it within its own initializer.
        CTipoSolSpezRec* solaio = f.poligono(QPolygonF(QRectF(0, 0, 600, 400)), ::solaio, 20, tipo);
        // What makes this polygon a hole is its parent: it is created on the slab and not on the
        // floor. It must not produce a line of its own either, which the single line expected
        // below confirms.
        auto* foro = new CTipoSolSpezRec(QPolygonF(QRectF(100, 100, 100, 200)), solaio);
        foro->setDeletedFlag(foroCancellato);
        WindowComputo w(&f, WindowComputo::kModoComputo);
        const QList<QStringList> righe = righeDati(genera(w));
        QCOMPARE(righe.size(), 1);
        QCOMPARE(righe.at(0).at(0), QStringLiteral("Solaio"));
        QCOMPARE(righe.at(0).at(6), quantita);
    }

    // Rectangles as flat figures, prisms and pyramids: a 100 × 200 base, 300 high.
    void rectangleSolids_data()
    {
        QTest::addColumn<int>("solido");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("quantita");
        // A flat figure has no second face to add, so the 100 × 200 base counts once, 2.00 and not
        // 4.00.
        QTest::newRow("flat, two faces once") << int(dueDim) << int(kDueSuperfici) << QStringLiteral("2.00");
        QTest::newRow("flat volume") << int(dueDim) << int(kVolume) << QStringLiteral("0.00");
        // The base's perimeter times the height: 2 × (100 + 200) × 300 = 180000 cm².
        QTest::newRow("prism sides") << int(prisma) << int(kSuperficiFianchi) << QStringLiteral("18.00");
        QTest::newRow("prism volume") << int(prisma) << int(kVolume) << QStringLiteral("6.00");
        // A pyramid ends in a point, so it has no upper face to measure.
        QTest::newRow("pyramid top") << int(piramide) << int(kSupSuperiore) << QStringLiteral("0.00");
        // One third of the prism on the same base: 6.00 / 3.
        QTest::newRow("pyramid volume") << int(piramide) << int(kVolume) << QStringLiteral("2.00");
    }
    void rectangleSolids()
    {
        QFETCH(int, solido);
        QFETCH(int, tipo);
        QFETCH(QString, quantita);
        PrompterProva prompter;
        Finestra f;
        CTipoRetRec* r = f.rettangolo(QRectF(0, 0, 100, 200), 0);
        r->setTipo3D(solido);
        r->setAltezza(300);
        r->setTipoDiComputazione(tipo);
        WindowComputo w(&f, WindowComputo::kModoComputo);
        // A zero quantity still gives a line: the flat volume and the pyramid's top are expected
        // as "0.00" and not left out.
        const QList<QStringList> righe = righeDati(genera(w));
        QCOMPARE(righe.size(), 1);
        QCOMPARE(righe.at(0).at(6), quantita);
    }

    // True surfaces: the pitched rectangle unfolds to 500 × 500, a flat one keeps its
    // plane area, a flat triangle in space is 0 (never NaN), a one-row grid is 0.
    void trueAreas()
    {
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        CTipoSolSpezRec* falda = f.poligono(QPolygonF({{0, 0}, {500, 0}, {500, 400}, {0, 400}}), tetto, 20,
                                             kUnaSuperficie);
        // The two corners at y = 400 are raised by 300, so the 400 side becomes √(400² + 300²) =
        // 500 along the slope and the area 500 × 500.
        falda->setAltezzeVertici({0, 0, 300, 300});
        QCOMPARE(WindowComputo::areaRealeSpezzata(falda), 250000.0);
        // Two heights cannot describe four corners. With a list that does not match the outline
        // the result is the plane area, 500 × 400.
        falda->setAltezzeVertici({0, 0});
        QCOMPARE(WindowComputo::areaRealeSpezzata(falda), 200000.0);

        // The three points lie on one line but far apart. At lengths around 1e7 rounding can push
        // a value that should be zero slightly below it, and a square root of that would be NaN.
        // The NaN check comes first so that such a failure is reported as what it is.
        const qreal piatto = WindowComputo::areaTriangolo({0, 0}, 0, {1e7, 1e-3}, 0, {2e7, 2e-3}, 0);
        QVERIFY(!std::isnan(piatto));
        QCOMPARE(piatto, 0.0);
        // A right triangle with legs 3 and 4, to show that ordinary areas are still exact.
        QCOMPARE(WindowComputo::areaTriangolo({0, 0}, 0, {3, 0}, 0, {0, 4}, 0), 6.0);

        // Declared after the window, so it is destroyed before the floor it is attached to.
        CTipoMeshRec griglia(f.piano, &f, CTipoMeshRec::kGridMesh);
        auto* riga = new RigaGridQObject;
        riga->poly = QPolygonF({{0, 0}, {100, 0}});
        riga->zgrid = {0, 0};
        griglia.m_rigaGrid << riga;
        // Area lies between two neighbouring rows, so one row alone encloses none.
        QCOMPARE(WindowComputo::areaMeshGriglia(&griglia), 0.0);
        // The second row is 100 further on and 100 higher, so the strip between them is 100 wide
        // and 100√2 long. The root is not exact in floating point, hence the small tolerance.
        auto* seconda = new RigaGridQObject;
        seconda->poly = QPolygonF({{0, 100}, {100, 100}});
        seconda->zgrid = {100, 100};
        griglia.m_rigaGrid << seconda;
        QVERIFY(qAbs(WindowComputo::areaMeshGriglia(&griglia) - 100 * 100 * std::sqrt(2.0)) < 1e-6);
    }

    // A line is 116 characters whatever the lengths of its texts; its TAB twin keeps
    // them whole.
    void lineLayout()
    {
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        // Counting by number makes the quantity 1 and the unit "n.", whatever the wall's size.
        CTipoMurRec* m = f.muro(kNumero);
        m->setCodice(QStringLiteral("UN-CODICE-MOLTO-LUNGO"));
        m->setInsieme(2);
        WindowComputo w(&f, WindowComputo::kModoComputo);
        const QString tab = genera(w);
        const QList<QStringList> righe = righeDati(tab);
        QCOMPARE(righe.size(), 1);
        // The material is missing, and its empty field stays in place so that the later columns do
        // not shift.
        QCOMPARE(righe.at(0), (QStringList{"Muro", "UN-CODICE-MOLTO-LUNGO", "Murature", "Bagno", "", "Numero", "1", "n."}));
        const QStringList testo = w.browser()->toPlainText().split(QLatin1Char('\n'));
        // Looks in the browser's text for the first line that begins with the kind; `testo` must
        // stay alive because `riga` points into it.
        const auto riga = std::find_if(testo.cbegin(), testo.cend(),
                                       [](const QString& l) { return l.startsWith(QStringLiteral("Muro ")); });
        QVERIFY(riga != testo.cend());
        QCOMPARE(riga->size(), 116);
        // The column keeps the first 12 characters of the code and closes them with a full stop,
        // while the twin above has the code in full.
        QVERIFY(riga->contains(QStringLiteral("UN-CODICE-MO. ")));
        QVERIFY(tab.startsWith(QStringLiteral("Tipo\tCodice\tCateg.\tInsieme\tMateriale\tComputazione.\tQuantità\tU.M.\n")));
    }

    // Subtotals per category and per type; only subtotals on the whole drawing leaves
    // the title and the subtotals; a category of only subtractions writes no prefix.
    void subtotals()
    {
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        f.muroConAperture(kUnaSuperficie);
        // A wall of height 0 measures nothing itself, but its 200 × 200 opening is over the limit
        // and takes away 4.00 m². Category 2 therefore holds subtractions only.
        CTipoMurRec* negativo = f.muro(kUnaSuperficie, QPointF(0, 1000));
        negativo->setCategoria(2);
        negativo->setAltezze(0, 0);
        f.apertura(negativo, 100, 200, 200, QStringLiteral("V"));
        WindowComputo w(&f, WindowComputo::kModoComputo);
        const QString tab = genera(w);
        // 15.00 for the wall less 2.52 for the door; the window at the limit is not subtracted.
        QVERIFY2(tab.contains(QStringLiteral("Categoria:\tMurature\tUna Sup.:\t12.48\tm2\n")), qPrintable(tab));
        QVERIFY(!tab.contains(QStringLiteral("Categoria:\tSolai")));
        // The per-type totals add every used category, its subtractions included.
        QVERIFY(tab.endsWith(QStringLiteral("Una Sup.:\t12.48\tm2\nUna Sup.:\t8.48\tm2\n")));
        const QString testo = w.browser()->toPlainText();
        QVERIFY(testo.contains(QStringLiteral("SUB-TOTALI (per Categoria)")));
        QVERIFY(testo.contains(QStringLiteral("SUB-TOTALI (per Tipo di Computazione)")));

        // The options are changed on the same open window, so the next generation has to read them
        // again.
        f.gPOF.soloSubTotali = true;
        f.gPOF.applicaComputoA = kInteroDisegno;
        const QString solo = genera(w);
        // Compares the whole text: no header and no data lines are left, and nothing remains of
        // the report generated before.
        QCOMPARE(solo, QStringLiteral("Categoria:\tMurature\tUna Sup.:\t12.48\tm2\nUna Sup.:\t8.48\tm2\n"));
        QVERIFY(!w.browser()->toPlainText().contains(QStringLiteral("Piano:")));
        QVERIFY(w.browser()->toPlainText().startsWith(QString(111, QLatin1Char('=')) + QStringLiteral("\nComputo\n")));

        // Turns off the totals by type; the category lines do not depend on this option.
        f.gPOF.subTotTC = false;
        QCOMPARE(genera(w), QStringLiteral("Categoria:\tMurature\tUna Sup.:\t12.48\tm2\n"));
    }

    // The report leaves the window as each output promises: CSV and the TAB copy take the
    // report as generated, the other outputs the browser's text with the user's edits.
    void outputs()
    {
        PrompterFile prompter;
        Finestra f;
        prompter.avvisi.clear();
        f.muroConAperture(kUnaSuperficie);
        WindowComputo w(&f, WindowComputo::kModoComputo);
        genera(w);
        // Types a word into the browser after the report was generated. Finding it in an output
        // shows that the output was taken from the browser; its absence from the CSV shows that
        // the CSV was not.
        QTextCursor cursore(w.browser()->document());
        cursore.movePosition(QTextCursor::End);
        cursore.insertText(QStringLiteral(" parolaggiunta"));
        QTemporaryDir cartella;

        // The name is given without a suffix, and the file is then looked for as `computo.csv`:
        // the export adds its own.
        prompter.nome = cartella.filePath(QStringLiteral("computo"));
        aziona(w, "actionEsporta_CSV");
        const QString csv = cartella.filePath(QStringLiteral("computo.csv"));
        QVERIFY(QFile::exists(csv));
        // Python's csv module reads the file back with a tab as delimiter, so the test checks how
        // another program splits the fields. They are printed with "|" between them, which makes
        // empty ones visible.
        const QString letto = esegui(QStringLiteral("python3"),
                                     {QStringLiteral("-c"),
                                      QStringLiteral("import csv,sys\n"
                                                     "for r in csv.reader(open(sys.argv[1], encoding='utf-8'), delimiter='\\t'):\n"
                                                     "  print('|'.join(r))"),
                                      csv});
        // The three bars in a row are the empty set and material.
        QVERIFY2(letto.contains(QStringLiteral("Muro|M1|Murature|||Una Sup.|15.00|m2")), qPrintable(letto));
        QVERIFY(!letto.contains(QStringLiteral("parolaggiunta")));

        // This time the suffix is part of the name, and the file must be written under just that
        // name, not with a second one.
        prompter.nome = cartella.filePath(QStringLiteral("computo.txt"));
        aziona(w, "actionEsporta_TXT");
        QFile txt(prompter.nome);
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QVERIFY(txt.readAll().contains("parolaggiunta"));

        prompter.nome = cartella.filePath(QStringLiteral("computo"));
        aziona(w, "actionEsporta_PDF");
        const QString pdf = cartella.filePath(QStringLiteral("computo.pdf"));
        // pdfinfo names the paper format beside the page size. The check after it extracts the
        // text, which succeeds only if the page holds real characters and not a picture of them.
        QVERIFY(esegui(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A4)")));
        QVERIFY(esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Muro")));

        prompter.nome = cartella.filePath(QStringLiteral("computo"));
        aziona(w, "actionEsporta_ODF");
        const QString odf = cartella.filePath(QStringLiteral("computo.odf"));
        QVERIFY(QFile::exists(odf));
        // Without this tool the test stops here as skipped, after the other formats have been
        // checked.
        if (QStandardPaths::findExecutable(QStringLiteral("odt2txt")).isEmpty())
            QSKIP("odt2txt is not installed");
        QVERIFY(esegui(QStringLiteral("odt2txt"), {odf}).contains(QStringLiteral("parolaggiunta")));
        QVERIFY(prompter.avvisi.isEmpty());
        // One caption for each command, in the order in which they were triggered.
        QCOMPARE(prompter.titoli, (QStringList{"Esporta formato CSV", "Esporta formato testo", "Esporta PDF",
                                               "Esporta Open Office"}));
    }

    // A file that cannot be written is reported and what was there stays.
    void failedExportKeepsOldFile()
    {
        PrompterFile prompter;
        Finestra f;
        prompter.avvisi.clear();
        f.muroConAperture(kUnaSuperficie);
        WindowComputo w(&f, WindowComputo::kModoComputo);
        genera(w);
        QTemporaryDir cartella;
        // A folder in place of the file: nothing can be put there.
        prompter.nome = cartella.filePath(QStringLiteral("occupato.csv"));
        QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("occupato.csv")));
        // All four commands receive the same name, which already has a suffix, so each of them
        // meets the folder.
        for (const char* comando : {"actionEsporta_CSV", "actionEsporta_TXT", "actionEsporta_PDF", "actionEsporta_ODF"}) {
            // Emptied on every round, so the count of 1 below belongs to the command just run.
            prompter.avvisi.clear();
            aziona(w, comando);
            QCOMPARE(prompter.avvisi.size(), 1);
            QVERIFY(QFileInfo(prompter.nome).isDir());
        }
        // A cancelled chooser writes nothing and says nothing.
        prompter.nome.clear();
        prompter.avvisi.clear();
        aziona(w, "actionEsporta_CSV");
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // The TAB copy drops the first header and stops before the category subtotals.
    void copyTab()
    {
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        f.muroConAperture(kUnaSuperficie);
        WindowComputo w(&f, WindowComputo::kModoComputo);
        genera(w);
        aziona(w, "actionCopia_TAB");
        const QString copia = QGuiApplication::clipboard()->text();
        QVERIFY(copia.startsWith(QStringLiteral("Muro\tM1\t")));
        QVERIFY(!copia.contains(QStringLiteral("Categoria")));
        QVERIFY(copia.endsWith(QStringLiteral("\n")));
        // One line for the wall and one for the door, each with its newline; the window at the
        // limit has none.
        QCOMPARE(copia.count(QLatin1Char('\n')), 2);
    }

    // "Stampa" prints on the main window's printer once the dialog is accepted.
    void printToFile()
    {
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        f.muroConAperture(kUnaSuperficie);
        WindowComputo w(&f, WindowComputo::kModoComputo);
        genera(w);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("stampa.pdf"));
        QPrinter stampante;
        QPrinter* originale = f.printer;
        // The window prints on whatever this pointer holds, so a local printer can take the place
        // of its own for the test.
        f.printer = &stampante;
        bool chiesto = false;
        // Stands in for the system's print dialog, which would wait for a user. It directs the job
        // to a PDF file, so no real printer is involved, and returning true means the user
        // accepted.
        WindowComputo::setDialogoStampa([&](QPrinter* p, QWidget*) {
            chiesto = true;
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(file);
            return true;
        });
        aziona(w, "actionStampa");
        // The replacement is shared by the whole class and refers to this function's variables, so
        // it must be removed before they go out of scope.
        WindowComputo::setDialogoStampa({});
        // `stampante` is destroyed before `f`, so the window has to get its own printer back
        // first.
        f.printer = originale;
        QVERIFY(chiesto);
        QVERIFY(esegui(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).contains(QStringLiteral("Muro")));
    }

    // Each room's lighting against its floor: one eighth passes; a room with windows and
    // no floor is not listed.
    void raiCheck_data()
    {
        QTest::addColumn<qreal>("finestre");
        QTest::addColumn<QString>("rapporto");
        QTest::addColumn<QString>("stato");
        QTest::addColumn<QColor>("colore");
        // The floor is 20 m², so 2.5 / 20 is exactly one eighth, and the limit itself counts as
        // enough.
        QTest::newRow("2.5 m2") << qreal(25000) << QStringLiteral("0.125") << QStringLiteral("OK") << QColor(0, 255, 0);
        // 2.4 / 20 = 0.120 falls just short.
        QTest::newRow("2.4 m2") << qreal(24000) << QStringLiteral("0.120") << QStringLiteral("NO") << QColor(255, 0, 0);
    }
    void raiCheck()
    {
        QFETCH(qreal, finestre);
        QFETCH(QString, rapporto);
        QFETCH(QString, stato);
        QFETCH(QColor, colore);
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        f.rettangolo(QRectF(0, 0, 500, 400), 1);
        // The wall only carries the windows.
        CTipoMurRec* m = f.muro(kNiente);
        // The width is fixed at 100, so the height is the wanted area divided by 100: 25000 gives
        // 250.
        CTipoAperturaRec* a = f.apertura(m, 50, 100, finestre / 100, QStringLiteral("F"));
        a->setInsieme(1);
        // "Bagno" gets a window but no rectangle, which makes it the room without a floor.
        f.apertura(m, 300, 100, 100, QStringLiteral("G"))->setInsieme(2);
        // In this mode the report is ready as soon as the window is built, so nothing is clicked
        // before reading it.
        WindowComputo w(&f, WindowComputo::kModoRAI);
        const QString tab = w.testoTab();
        // Passing the three texts to a single arg() replaces them in one pass. These lines end in
        // "\r\n", unlike those of the take-off.
        QVERIFY2(tab.contains(QStringLiteral("Cucina\t20.00\t%1\t%2\t%3\r\n")
                                  .arg(QString::number(finestre / 10000, 'f', 2), rapporto, stato)),
                 qPrintable(tab));
        QVERIFY(!tab.contains(QStringLiteral("Bagno")));
        QVERIFY(tab.startsWith(QStringLiteral("RAGGRUPPAMENTO E CALCOLO R.A.I. (Terra)\r\n")));
        bool trovato = false;
        // Plain text carries no colour, so the test walks the formatted pieces of the document and
        // checks the one that holds the verdict.
        for (QTextBlock b = w.browser()->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                if (it.fragment().text().trimmed() == stato) {
                    trovato = true;
                    QCOMPARE(it.fragment().charFormat().foreground().color(), colore);
                }
            }
        }
        // Without this the loops would pass even if the verdict were nowhere in the document.
        QVERIFY(trovato);
    }

    // The caption under the generate button reads whole in both windows.
    void captionReadsWhole()
    {
        PrompterProva prompter;
        Finestra f;
        for (short modo : {short(WindowComputo::kModoComputo), short(WindowComputo::kModoRAI)}) {
            WindowComputo w(&f, modo);
            // A layout gives its widgets their final geometry when the window is shown, so the
            // label is measured only after that.
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            auto* etichetta = w.findChild<QLabel*>(QStringLiteral("label_2"));
            QVERIFY(etichetta);
            const QFontMetrics misura(etichetta->font());
            QVERIFY2(etichetta->width() >= misura.horizontalAdvance(etichetta->text()), qPrintable(etichetta->text()));
            QVERIFY(etichetta->height() >= misura.height());
            // A label's geometry is in its parent's coordinates, so it is compared with the
            // parent's own rectangle. A label wide enough but pushed past the edge would fail
            // here.
            QVERIFY(etichetta->parentWidget()->rect().contains(etichetta->geometry()));
        }
    }

    // A room's name is printed as typed, a "%2" in it included.
    void raiRoomNameAsTyped()
    {
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        f.listaInsieme << QStringLiteral("Sala %2 e %3");
        // The new name has just been appended, so its code is the last position in the list.
        f.rettangolo(QRectF(0, 0, 500, 400), int(f.listaInsieme.size()) - 1);
        WindowComputo w(&f, WindowComputo::kModoRAI);
        // The expected line is joined piece by piece, because arg() would treat the "%2" in the
        // name as a place to fill. The columns are 20, 15, 15 and 10 wide with one space between
        // them.
        const QString atteso = QStringLiteral("Sala %2 e %3").leftJustified(20) + QLatin1Char(' ')
                               + QStringLiteral("20.00").rightJustified(15) + QLatin1Char(' ')
                               + QStringLiteral("0.00").rightJustified(15) + QLatin1Char(' ')
                               + QStringLiteral("0.000").rightJustified(10);
        const QString testo = w.browser()->toPlainText();
        QVERIFY2(testo.contains(atteso), qPrintable(testo));
        // A room with a floor but no windows is listed, with a ratio of 0.000 and the verdict
        // "NO".
        QVERIFY(w.testoTab().contains(QStringLiteral("Sala %2 e %3\t20.00\t0.00\t0.000\tNO\r\n")));
    }

    // One window per command; a second command brings it forward, closing forgets it.
    void mainWindowCommands()
    {
        PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        for (const char* nome : {"actionGenera_computoi", "actionVerifica_RAI"}) {
            QAction* azione = f.findChild<QAction*>(QLatin1String(nome));
            QVERIFY(azione);
            azione->trigger();
            // The report windows are children of the main window, which is how they can be counted
            // here.
            auto finestre = f.findChildren<WindowComputo*>();
            QCOMPARE(finestre.size(), 1);
            // A second command must not create another window, so the count stays at 1 and the
            // first one is still visible.
            azione->trigger();
            QCOMPARE(f.findChildren<WindowComputo*>().size(), 1);
            QVERIFY(finestre.at(0)->isVisible());
            finestre.at(0)->close();
            // Closing only schedules the deletion, and no event loop is running to carry it out.
            // Delivering the pending deletions by hand makes the window really go; `finestre` must
            // not be used after this.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(f.findChildren<WindowComputo*>().isEmpty());
            // If the main window still remembered the closed one, this command would not open a
            // new window and the count would stay at 0.
            azione->trigger();
            QCOMPARE(f.findChildren<WindowComputo*>().size(), 1);
            // Removes this window as well, so the next command in the loop starts with none open.
            f.findChildren<WindowComputo*>().at(0)->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestComputo)

} // namespace tst_computo

#include "tst_computo.moc"
