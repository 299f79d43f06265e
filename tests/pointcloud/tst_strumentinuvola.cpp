// The cloud tools in a window: the section band and its polylines, the polygon dialog
// and the contour-line dialog as one undo step each, and the surface's grid, holes,
// progress and Cancel.
#include "commands/addcommand.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/tipotrymesh.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/dialogcloudpoligoni.h"
#include "pointcloud/dialogisoipse.h"
#include "pointcloud/dialogsuperficiecloud.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/recthandle.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/files/finestradocumento.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <cstring>

namespace tst_strumentinuvola {
using namespace tavemtest;
namespace {

// Makes one cloud group from a flat list of x, y, z values. The list must hold whole triples: the
// room is taken for size / 3 points, while the copy moves every float in the list.
OViSEPointcloud* gruppo(const std::vector<float>& punti)
{
    auto* g = new OViSEPointcloud(nullptr);
    const quint64 n = punti.size() / 3;
    g->allocaPunti(n);
    std::memcpy(g->getPoints(), punti.data(), punti.size() * sizeof(float));
    g->setNumPoints(n);
    return g;
}

class FinestraStrumenti : public FinestraDocumento
{
public:
    FinestraStrumenti()
    {
        // The floor is made before any cloud, because nuvola() hangs its clouds on it and
        // sulPiano() searches it.
        piano = nuovoPiano(QStringLiteral("Terra"));
        // What the start told the user is no part of the test.
        if (auto* prova = dynamic_cast<PrompterProva*>(Prompter::current()))
            prova->avvisi.clear();
    }
    // Leaves no unsaved changes flagged when the window is torn down, whatever the test did to the
    // document.
    ~FinestraStrumenti() override { setWindowModified(false); }

    // A selected cloud of the given groups, its extent the box given.
    CTipoCloudRec* nuvola(const QList<std::vector<float>>& gruppi, const Ogre::AxisAlignedBox& box)
    {
        auto* cloud = new CTipoCloudRec(piano, this);
        for (const auto& p : gruppi)
            cloud->aggiungiGruppo(gruppo(p));
        // The total is read only after the loop has added all groups, otherwise it would miss
        // points.
        cloud->setNumeroDiPunti(int(cloud->numeroTotalePunti()));
        cloud->setBoundingVolume(box);
        cloud->setRect(QRectF(0, 0, 100, 50));
        // Replaces the selection rather than adding to it, so after two calls only the second
        // cloud is selected.
        m_list_currentSelection = {cloud};
        return cloud;
    }
    // Finds the visible items of type T that are direct children of the floor. Polylines grouped
    // in an object are children of that object and do not show up here; the tests use this to tell
    // loose lines from grouped ones, and to see that an undo has taken an item away.
    template <class T>
    QList<T*> sulPiano() const
    {
        QList<T*> trovati;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* t = dynamic_cast<T*>(figlio);
            if (t && t->isVisible())
                trovati << t;
        }
        return trovati;
    }
    // Collects the polylines one level below a grouping object, hidden ones included, unlike
    // sulPiano().
    QList<CTipoSolSpezRec*> polilinee(CTipoObjRec* oggetto) const
    {
        QList<CTipoSolSpezRec*> trovate;
        for (QGraphicsItem* figlio : oggetto->childItems()) {
            if (auto* p = dynamic_cast<CTipoSolSpezRec*>(figlio))
                trovate << p;
        }
        return trovate;
    }
    // Writes a length through the window's own format, so the text follows the units and decimals
    // the dialog reads back. Setting text on a QLineEdit does not emit editingFinished; a test
    // that needs that signal emits it itself.
    void scrivi(QLineEdit* campo, double cm) { campo->setText(FormatLunghezza().formatReal(cm)); }

    CTipoLucRec* piano;
};

// Looks a widget up by type and object name. The result is null when either does not match, and
// callers use it unchecked, so a name changed in a dialog's form must be changed here too.
template <class T>
T* campo(QWidget& w, const char* nome)
{
    return w.findChild<T*>(QLatin1String(nome));
}

// Clicks the real button, so the dialog runs the same slots as for a user. The box must be called
// buttonBox and contain the requested button.
void premi(QDialog& d, QDialogButtonBox::StandardButton tasto)
{
    campo<QDialogButtonBox>(d, "buttonBox")->button(tasto)->click();
}

// Three points in a row along x at height y, starting at x0.
std::vector<float> fila(float x0, float y, float z, float passo = 10)
{
    // For example, fila(500, 50, 0) gives x = 500, 510 and 520, all with y 50 and z 0.
    return {x0, y, z, x0 + passo, y, z, x0 + 2 * passo, y, z};
}

// Joins several runs into the points of one group. Passing the runs to nuvola() as separate list
// entries makes separate groups instead.
std::vector<float> unisci(std::initializer_list<std::vector<float>> parti)
{
    std::vector<float> tutti;
    for (const auto& p : parti)
        tutti.insert(tutti.end(), p.begin(), p.end());
    return tutti;
}

// Minimum corner, then maximum corner, with y as the height. nuvola() takes this box as given and
// does not compute it from the points, so some tests place points outside it.
const Ogre::AxisAlignedBox kScatola(0, 0, 0, 300, 1000, 200);

class TestStrumentiNuvola : public QObject
{
    Q_OBJECT

private slots:
    // Strictly inside zSez +- spessoreSez / 2 after the reference height is added and
    // the sum stored as a float; hidden groups are left out.
    void sectionBandIsStrict()
    {
        // Declared before the window: the window's constructor looks up the current prompter to
        // clear its messages, and reverse destruction keeps the prompter alive until the window is
        // gone.
        PrompterProva prompter;
        FinestraStrumenti win;
        // Each x serves as the point's label. With 10 added the first group's heights are 94.99,
        // 95, 100, 105 and 104.99, against a band from 95 to 105: points 1 and 3 sit exactly on
        // the edges and are refused, point 0 is just below, and only 2 and 4 remain.
        CTipoCloudRec* cloud = win.nuvola({{0, 84.99f, 0, 1, 85, 0, 2, 90, 0, 3, 95, 0, 4, 94.99f, 0},
                                           {5, 90, 0}}, kScatola);
        cloud->setQuotaRIferimento(10);
        cloud->setZSez(100);
        cloud->setSpessoreSez(10);
        // Point 5 would be at height 100, the middle of the band, so only its group's visibility
        // can keep it out.
        cloud->pointClouds().last()->setVisibile(false);
        QCOMPARE(cloud->puntiBandaSezione(), (QVector<QPointF>{{2, 0}, {4, 0}}));
    }

    // Every polyline, the last one too, takes the caller's pen and colour; its elevation
    // is measured from the current floor.
    void polylinesTakeThePenAndTheFloor()
    {
        PrompterProva prompter;
        FinestraStrumenti win;
        // Points within a run are 10 apart, between the two distances set below, while the gap
        // from x 20 to x 500 exceeds the maximum of 50. That gap splits the group into two
        // polylines.
        CTipoCloudRec* cloud = win.nuvola({unisci({fila(0, 50, 0), fila(500, 50, 0)})}, kScatola);
        cloud->setQuotaRIferimento(10);
        cloud->setZSez(60);
        cloud->setDistanzaMin(0.5);
        cloud->setDistanzaMax(50);
        CTipoLucRec* sopra = win.nuovoPiano(QStringLiteral("Sopra"));
        sopra->setQuotaLuc(300);
        for (int piano : {0, 1}) {
            win.pnAtt = piano;
            cloud->creaPoligoniSezione(3, Qt::red);
            const QList<CTipoSolSpezRec*> linee = cloud->poligoniSezione();
            // The lines are copied out and the cloud's own list is emptied, so the count in the
            // second round cannot include lines from the first.
            cloud->poligoniSezione().clear();
            QCOMPARE(linee.size(), 2);
            for (CTipoSolSpezRec* linea : linee) {
                QCOMPARE(linea->parentItem(), win.currentLayer());
                QCOMPARE(linea->getScenePolygon().size(), 2);
                QCOMPARE(linea->spessore(), 3);
                QCOMPARE(linea->getColorItem(), QColor(Qt::red));
                QVERIFY(!linea->chiuso());
                QCOMPARE(linea->spessoreSolaio(), cloud->spessoreSez());
                // The second floor lies at 300, hence 70 - 300 = -230 for the same section.
                QCOMPARE(linea->quota(), piano == 0 ? 70.0 : -230.0);
            }
            // The middle point at x 510 lies on the straight line between the ends, so it is
            // dropped and two points remain.
            QCOMPARE(linee.last()->getScenePolygon(), QPolygonF({{500, 0}, {520, 0}}));
        }
    }

    // OK traces with the fields' distances, groups the polylines into one selected
    // object and records it as one step; a refused field traces nothing.
    void polygonDialogIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("minima");
        QTest::addColumn<int>("oggetti");
        QTest::newRow("two runs") << QString() << 1;
        QTest::newRow("bad field") << QStringLiteral("abc") << 0;
    }
    void polygonDialogIsOneUndoStep()
    {
        QFETCH(QString, minima);
        QFETCH(int, oggetti);
        PrompterProva prompter;
        FinestraStrumenti win;
        // The middle run's points lie 3 apart: with a minimum of 4 every other one goes.
        CTipoCloudRec* cloud = win.nuvola(
            {unisci({fila(0, 0, 0), {300, 0, 0, 303, 0, 0, 306, 0, 0, 309, 0, 0, 312, 0, 0}, fila(600, 0, 100)})},
            kScatola);
        const int voci = win.undoStack->count();
        // Set up before the action is triggered, because the function given here is what answers
        // the dialog that the trigger opens.
        RispostaDialogo<DialogCloudPoligoni> risposta([&](DialogCloudPoligoni* d) {
            win.scrivi(campo<QLineEdit>(*d, "lineEdit_distanzamassima"), 100);
            win.scrivi(campo<QLineEdit>(*d, "lineEdit_distanzaminima"), 4);
            if (!minima.isEmpty()) {
                campo<QLineEdit>(*d, "lineEdit_distanzaminima")->setText(minima);
                // Emitted by hand, since Qt sends this signal on Return or loss of focus and not
                // after setText().
                emit campo<QLineEdit>(*d, "lineEdit_distanzaminima")->editingFinished();
            }
            premi(*d, QDialogButtonBox::Ok);
        });
        win.findChild<QAction*>(QStringLiteral("actionApplica_infisso_oggetto"))->trigger();
        QCOMPARE(risposta.risposte, 1);
        const QList<CTipoObjRec*> creati = win.sulPiano<CTipoObjRec>();
        QCOMPARE(creati.size(), oggetti);
        if (oggetti == 0) {
            // Exactly one message is expected, although the bad text goes through both
            // editingFinished and OK.
            QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("errore in introduzione dati")});
            QCOMPARE(win.undoStack->count(), voci);
            return;
        }
        QCOMPARE(win.undoStack->count(), voci + 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Poligoni da cloud"));
        // The accepted distances are stored in the cloud, not just used for this one trace.
        QCOMPARE(cloud->distanzaMin(), 4.0);
        QCOMPARE(cloud->distanzaMax(), 100.0);
        QVERIFY(creati.first()->isSelected());
        QList<QPolygonF> linee;
        for (CTipoSolSpezRec* p : win.polilinee(creati.first()))
            linee << p->getScenePolygon();
        QCOMPARE(linee.size(), 3);
        QVERIFY(linee.contains(QPolygonF({{300, 0}, {312, 0}})));
        // No polyline may also lie loose on the floor beside the object.
        QVERIFY(win.sulPiano<CTipoSolSpezRec>().isEmpty());
        win.undoStack->undo();
        QVERIFY(win.sulPiano<CTipoObjRec>().isEmpty());
        // After the undo the cloud must not list the removed polylines any more.
        QVERIFY(cloud->poligoniSezione().isEmpty());
    }

    void mainLevels_data()
    {
        QTest::addColumn<double>("livello");
        // The column type is long, and QTest wants the row values in exactly that type, hence the
        // L suffixes below.
        QTest::addColumn<long>("spaziatura");
        QTest::addColumn<bool>("principale");
        QTest::newRow("near 500") << 499.9 << 500L << true;
        QTest::newRow("300") << 299.9 << 500L << false;
        // Levels count as main when they are close to a multiple of the spacing, not only when
        // equal to it: 499.9 is 0.1 short of 500 and this one is 0.2 past -500. A spacing of 0 has
        // no multiples and must give false.
        QTest::newRow("below zero") << -500.2 << 500L << true;
        QTest::newRow("no spacing") << 0.0 << 0L << false;
    }
    void mainLevels()
    {
        QFETCH(double, livello);
        QFETCH(long, spaziatura);
        QFETCH(bool, principale);
        QCOMPARE(DialogIsoipse::livelloPrincipale(livello, spaziatura), principale);
    }

    // Bottom 0, top 1000, interval 100, n 5: ten levels 99.9 ... 999.9, those near 500
    // and 1000 main lines; grouped or one add command per line, one macro either way;
    // the 3D option raises each line into a slab one interval thick.
    void contourLinesAreOneUndoStep_data()
    {
        QTest::addColumn<bool>("raggruppa");
        QTest::addColumn<bool>("treD");
        QTest::newRow("grouped") << true << false;
        QTest::newRow("one command per line, 3D") << false << true;
    }
    void contourLinesAreOneUndoStep()
    {
        QFETCH(bool, raggruppa);
        QFETCH(bool, treD);
        PrompterProva prompter;
        FinestraStrumenti win;
        std::vector<float> punti;
        // Builds one run per level: heights 99.9, 199.9 up to 999.9, each at its own z from 20 to
        // 200, so every level meets exactly one run.
        for (int k = 1; k <= 10; ++k) {
            const auto f = fila(0, 100 * k - 0.1f, 20 * k);
            punti.insert(punti.end(), f.begin(), f.end());
        }
        CTipoCloudRec* cloud = win.nuvola({punti}, kScatola);
        // A height that matches none of the levels, so the check after OK shows that the dialog
        // puts the cloud's section back after moving it through the levels.
        cloud->setZSez(42);
        const int voci = win.undoStack->count();
        // The dialog is driven directly here, without the menu action. initDialog() comes before
        // the fields are written, so the test's values are the ones OK reads.
        DialogIsoipse d(&win);
        d.initDialog();
        QVERIFY(campo<QCheckBox>(d, "checkBox")->isChecked());
        win.scrivi(campo<QLineEdit>(d, "lineEdit_distanzamassima"), 50);
        win.scrivi(campo<QLineEdit>(d, "lineEdit_distanzaminima"), 1);
        campo<QCheckBox>(d, "checkBox")->setChecked(raggruppa);
        campo<QCheckBox>(d, "checkBox_3D")->setChecked(treD);
        d.show();
        premi(d, QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(win.undoStack->count(), voci + 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Isoipse"));
        QCOMPARE(cloud->zSez(), 42.0);
        QCOMPARE(cloud->spessoreSez(), 5.0);
        // The bar ends at the number of levels, ten, and not at a percentage.
        QCOMPARE(campo<QProgressBar>(d, "progressBar")->value(), 10);
        QList<CTipoSolSpezRec*> linee = win.sulPiano<CTipoSolSpezRec>();
        if (raggruppa) {
            QCOMPARE(linee.size(), 0);
            QCOMPARE(win.sulPiano<CTipoObjRec>().size(), 1);
            linee = win.polilinee(win.sulPiano<CTipoObjRec>().first());
        } else {
            // The undo index points past the last command done, so index - 1 is the macro just
            // pushed; its ten children are the add commands, one per line.
            QCOMPARE(win.undoStack->command(win.undoStack->index() - 1)->childCount(), 10);
        }
        QCOMPARE(linee.size(), 10);
        // Sorted by elevation so that position k below means level k + 1, whatever order the items
        // have on the floor.
        std::sort(linee.begin(), linee.end(), [](auto* a, auto* b) { return a->quota() < b->quota(); });
        // In 3D the elevation moves up by one interval: the first line is expected at 199.9 with a
        // thickness of 100, instead of at 99.9 with the section's thickness of 5.
        const double sopra = treD ? 100 : 0;
        for (int k = 0; k < 10; ++k) {
            // Compared with a tolerance because the heights pass through single-precision floats,
            // which cannot hold 99.9 exactly.
            QVERIFY(std::abs(linee.at(k)->quota() - (100 * (k + 1) - 0.1 + sopra)) < 1e-3);
            // Positions 4 and 9 are the levels 499.9 and 999.9, close to multiples of 5 x 100, and
            // take width 3; the others take width 1.
            QCOMPARE(linee.at(k)->spessore(), k == 4 || k == 9 ? 3 : 1);
            QCOMPARE(linee.at(k)->tipo3D(), treD ? solaio : dueDim);
            QCOMPARE(linee.at(k)->spessoreSolaio(), treD ? 100.0 : 5.0);
        }
        win.undoStack->undo();
        QVERIFY(win.sulPiano<CTipoSolSpezRec>().isEmpty() && win.sulPiano<CTipoObjRec>().isEmpty());
    }

    // A refused field keeps the dialog open and changes nothing; levels far from zero,
    // where an interval is lost in a float (1 cm at 1e8), end instead of repeating forever.
    void contourFailuresEnd()
    {
        PrompterProva prompter;
        FinestraStrumenti win;
        // Neighbouring floats near 1e8 are 8 apart, so adding 1 gives the same number again, while
        // the box's height of 1000 is still representable.
        CTipoCloudRec* cloud = win.nuvola({fila(0, 1e8f, 0)}, Ogre::AxisAlignedBox(0, 1e8f, 0, 30, 1e8f + 1000, 10));
        const int voci = win.undoStack->count();
        DialogIsoipse d(&win);
        d.initDialog();
        d.show();
        // No editingFinished follows this text, so it is OK itself that has to refuse an interval
        // of 0.
        campo<QLineEdit>(d, "lineEdit_intervallo")->setText(QStringLiteral("0"));
        premi(d, QDialogButtonBox::Ok);
        QVERIFY(d.isVisible());
        QCOMPARE(prompter.avvisi.last(), QStringLiteral("Errore nei dati. Operazione non eseguita"));
        QCOMPARE(win.undoStack->count(), voci);
        QCOMPARE(cloud->spessoreSez(), 5.0);
        win.scrivi(campo<QLineEdit>(d, "lineEdit_intervallo"), 1);
        emit campo<QLineEdit>(d, "lineEdit_intervallo")->editingFinished();
        premi(d, QDialogButtonBox::Ok);
        // Getting here at all is part of the test: a loop waiting for the level to grow would
        // never return from the click.
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void remainingTime_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("testo");
        QTest::newRow("nothing") << qint64(0) << "00:00:00";
        // 3661999 ms is 3661 whole seconds and 999 ms; the fraction is cut, not rounded, which
        // gives 1 h, 1 min and 1 s. The next row shows that hours run on past 24 instead of
        // wrapping.
        QTest::newRow("an hour, a minute, a second") << qint64(3661999) << "01:01:01";
        QTest::newRow("past a day") << qint64(25 * 3600000LL + 120000) << "25:02:00";
        QTest::newRow("below zero") << qint64(-40) << "00:00:00";
    }
    void remainingTime()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, testo);
        QCOMPARE(DialogSUperficieCloud::testoTempo(ms), testo);
    }

    // nr 20, nc 30 over a cloud with a point on every node but one: column k joins k + 1
    // at the same rows, the missing node has no grip and no triangle; the bar reads 90
    // after the columns and 100 at the end; the mesh needs no undo, so the document is
    // marked changed.
    void surfaceJoinsNeighbourColumns()
    {
        PrompterProva prompter;
        FinestraStrumenti win;
        constexpr int nr = 20, nc = 30;
        // Nodes are numbered column by column, index = column * nr + row, so 105 is row 5 of
        // column 5, at x 50 and z 50. It is an inner node, which matters for the triangle count
        // below.
        constexpr int buco = 5 * nr + 5;
        std::vector<float> nodi;
        for (int k = 0; k < nc; ++k) {
            for (int i = 0; i < nr; ++i) {
                if (k * nr + i != buco)
                    nodi.insert(nodi.end(), {10.0f * k, float(k + i), 10.0f * i});
            }
        }
        win.nuvola({nodi}, kScatola);
        // Clears the flag after the setup, so the final check sees only what the dialog did.
        win.setWindowModified(false);
        DialogSUperficieCloud d(&win);
        d.initDialog();
        // With a distance of 1 and nodes 10 apart, no neighbour can stand in for the missing
        // point. This field uses the coordinate format, not the length format that scrivi()
        // writes.
        campo<QLineEdit>(d, "lineEditDistanzaMinimaPunti")->setText(win.FormatCoordinate().formatReal(1));
        emit campo<QLineEdit>(d, "lineEditDistanzaMinimaPunti")->editingFinished();
        campo<QSpinBox>(d, "spinBoxNumerRIghe")->setValue(nr);
        campo<QSpinBox>(d, "spinBoxNumerocolonne")->setValue(nc);
        // Sampling comes first, since creaSuperficie() builds on the sampled columns. Calling the
        // two steps separately lets the test read the bar and the columns in between.
        d.campionaColonne();
        QCOMPARE(campo<QProgressBar>(d, "progressBar")->value(), 90);
        QCOMPARE(d.colonne().size(), nc);
        QCOMPARE(d.colonne().at(5).quote.at(5), DialogSUperficieCloud::kQuotaMancante);
        QCOMPARE(d.colonne().at(7).punti.at(3), QPointF(70, 30));
        QCOMPARE(d.colonne().at(7).quote.at(3), 10.0);
        d.creaSuperficie();
        QCOMPARE(campo<QProgressBar>(d, "progressBar")->value(), 100);
        QCOMPARE(campo<QLabel>(d, "label_4")->text(), QStringLiteral("00:00:00"));
        CTipoMeshRec* mesh = d.ultimaSuperficie();
        QVERIFY(mesh);
        // The missing node keeps its place among the 600 vertices; otherwise every index after 105
        // would shift and the column * nr + row rule would break.
        QCOMPARE(mesh->vertici.size(), nr * nc);
        QCOMPARE(mesh->vertici.at(nr), QPointF(10, 0));
        int grip = 0;
        for (QGraphicsItem* figlio : mesh->childItems()) {
            if (auto* h = dynamic_cast<RectHandle*>(figlio)) {
                QVERIFY(h->index() != buco);
                ++grip;
            }
        }
        QCOMPARE(grip, nr * nc - 1);
        // Every inner node touches six triangles.
        QCOMPARE(mesh->triMesh.size(), 2 * (nc - 1) * (nr - 1) - 6);
        const TipoTryMesh* primo = mesh->triMesh.first();
        // Vertices 0 and 1 are the first two rows of column 0, and vertex nr is the first row of
        // column 1.
        QCOMPARE(QList<int>(primo->pointIndices, primo->pointIndices + 3), (QList<int>{0, 1, nr}));
        for (const TipoTryMesh* t : std::as_const(mesh->triMesh)) {
            for (int v : t->pointIndices)
                QVERIFY(v != buco);
        }
        QVERIFY(win.isWindowModified());
    }

    // The contour and surface commands open their dialogs for exactly one cloud.
    void commandsNeedOneCloud_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QString>("dialogo");
        QTest::newRow("contours") << "actionCloud_isoispe" << "DialogIsoipse";
        QTest::newRow("surface") << "actionSuperficie_da_Cloud" << "DialogSUperficieCloud";
    }
    void commandsNeedOneCloud()
    {
        QFETCH(QString, azione);
        QFETCH(QString, dialogo);
        PrompterProva prompter;
        FinestraStrumenti win;
        CTipoCloudRec* a = win.nuvola({fila(0, 0, 0)}, kScatola);
        CTipoCloudRec* b = win.nuvola({fila(0, 0, 0)}, kScatola);
        QStringList aperti;
        // Answers any QDialog and notes its class name, so one test body serves both commands.
        RispostaDialogo<QDialog> risposta([&](QDialog* d) {
            aperti << QString::fromLatin1(d->metaObject()->className());
            d->reject();
        });
        for (const QList<CTipiElementi*>& selezione : {QList<CTipiElementi*>{}, QList<CTipiElementi*>{a, b}}) {
            win.m_list_currentSelection = selezione;
            win.findChild<QAction*>(azione)->trigger();
        }
        // One message for the empty selection and one for the two clouds. The comparison of the
        // opened dialogs at the end also proves that neither attempt opened one.
        QCOMPARE(prompter.avvisi, QStringList(2, QStringLiteral("Seleziona una nuvola di punti")));
        win.m_list_currentSelection = {a};
        win.findChild<QAction*>(azione)->trigger();
        QCOMPARE(aperti, QStringList{dialogo});
    }

    // Two presses and Cancel: the first mesh stays, the last goes.
    void cancelRemovesOnlyTheLastMesh()
    {
        PrompterProva prompter;
        FinestraStrumenti win;
        // Two parallel rows at height 5, at z 0 and z 100, give the surface an area to cover.
        win.nuvola({fila(0, 5, 0), fila(0, 5, 100)}, kScatola);
        RispostaDialogo<DialogSUperficieCloud> risposta([](DialogSUperficieCloud* d) {
            campo<QPushButton>(*d, "pushButton")->click();
            CTipoMeshRec* prima = d->ultimaSuperficie();
            campo<QPushButton>(*d, "pushButton")->click();
            // The second press must make a new mesh rather than return the first, or Cancel would
            // have nothing separate to remove.
            QVERIFY(d->ultimaSuperficie() != prima);
            premi(*d, QDialogButtonBox::Cancel);
        });
        win.findChild<QAction*>(QStringLiteral("actionSuperficie_da_Cloud"))->trigger();
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(win.sulPiano<CTipoMeshRec>().size(), 1);
    }
};

} // namespace

TAVEM_TEST(TestStrumentiNuvola)
} // namespace tst_strumentinuvola

#include "tst_strumentinuvola.moc"
