// Hatches and meshes of a drawing imported through the command, one case a layer of the
// fixtures: the polygons and fills a hatch gives, the triangles and rows a mesh gives,
// and the entities whose shape cannot be taken apart counted in one message.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "exchange/dxfimport/importadxfdwg.h"
#include "scene/dxfgraphicsitem.h"
#include "styles/ctipofill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/cspessorelinee.h"
#include "tests/exchange/importazionefile.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QTest>

namespace tst_importazionetratteggimesh {
namespace {

using tavemtest::elementiDi;

const QString kTratteggi = QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/tratteggi.dxf");
const QString kMesh = QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/mesh.dxf");
// The fixtures are drawn in metres: every length is read ×100.
constexpr int kUnitaMetri = 2;
constexpr double kK = 100.0;
const QString kNonScomposte = QStringLiteral("Entità non importate (solidi 3D, regioni, proxy): %1");

// A window with the tables an import draws on: one bitmap fill, two thicknesses.
class FinestraImportazione : public FinestraPagina
{
public:
    FinestraImportazione()
    {
        bitmapFill.append(new CTipoFillBitmap(this));
        for (int pixel : {1, 2}) {
            auto* spessore = new CSpessoreLinee(this);
            spessore->setSpesorePixel(pixel);
            m_listSpessorePenne.append(spessore);
        }
    }

    // Imports `percorso` in metres with the fill option as given; the containers of the
    // imported drawing by layer name, none when nothing was imported.
    QHash<QString, CTipoLucRec*> importa(const QString& percorso, bool riempimenti)
    {
        const tavemtest::RispostaOpzioni risposta([riempimenti](DialogDxfDwgOptions* d) {
            d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(kUnitaMetri);
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_riempimenti"))->setChecked(riempimenti);
            d->accept();
        });
        const QList<QGraphicsItem*> prima = piano->childItems();
        ImportaDxfDwg(this, percorso);
        QHash<QString, CTipoLucRec*> layer;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* disegno = dynamic_cast<DXFGraphicsItem*>(figlio);
            if (!disegno || prima.contains(figlio))
                continue;
            for (QGraphicsItem* c : disegno->childItems()) {
                if (auto* contenitore = dynamic_cast<CTipoLucRec*>(c))
                    layer.insert(contenitore->getNomeLuc(), contenitore);
            }
        }
        return layer;
    }
};

QPolygonF poligonoScena(const CTipoSolSpezRec* poligono)
{
    return poligono->mapToScene(poligono->polygon());
}

bool stessiPunti(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (QLineF(a.at(i), b.at(i)).length() > 1e-6)
            return false;
    }
    return true;
}

QList<QList<int>> triangoliDi(const CTipoMeshRec* mesh)
{
    QList<QList<int>> triangoli;
    for (const TipoTryMesh* t : mesh->triMesh)
        triangoli << QList<int>{t->pointIndices[0], t->pointIndices[1], t->pointIndices[2]};
    return triangoli;
}

class TestImportazioneTratteggiMesh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With the fill option off a drawing of hatches alone is empty: nothing stays and no
    // fill is added.
    void fillsOffMakeNothing()
    {
        PrompterPagina prompter;
        FinestraImportazione win;
        const QHash<QString, CTipoLucRec*> layer = win.importa(kTratteggi, false);
        QVERIFY(layer.isEmpty());
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Layout importato privo di elementi")});
        QVERIFY(win.hatchFill.isEmpty());
    }

    // One closed polygon a loop: solid hatches take the first bitmap fill, a gradient
    // none; the area is the hatch's colour (white stays white there), the outline its
    // pen (white drawn black). A loop of edges gives the first start and every end, its
    // closing point twice. A loop without edges is left out, the rest goes on.
    void solidHatches_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("punti");
        QTest::addColumn<bool>("conRiempimento");
        QTest::addColumn<QColor>("area");
        QTest::addColumn<QColor>("contorno");
        const QColor rosso(255, 0, 0), verde(0, 255, 0), blu(0, 0, 255);
        const QList<int> uno{4};
        QTest::newRow("red") << QStringLiteral("Solido") << uno << true << rosso << rosso;
        QTest::newRow("colour 7") << QStringLiteral("Bianco") << uno << true << QColor(Qt::white)
                                  << QColor(Qt::black);
        QTest::newRow("island") << QStringLiteral("Isola") << QList<int>{5, 4} << true << verde << verde;
        QTest::newRow("gradient") << QStringLiteral("Gradiente") << uno << false << blu << blu;
        QTest::newRow("loop without edges") << QStringLiteral("Vuoto") << uno << true << rosso << rosso;
    }
    void solidHatches()
    {
        QFETCH(QString, nome);
        QFETCH(QList<int>, punti);
        QFETCH(bool, conRiempimento);
        QFETCH(QColor, area);
        QFETCH(QColor, contorno);
        PrompterPagina prompter;
        FinestraImportazione win;
        const QHash<QString, CTipoLucRec*> layer = win.importa(kTratteggi, true);

        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        const QList<CTipoSolSpezRec*> trovati = elementiDi<CTipoSolSpezRec>(layer.value(nome));
        QList<int> trovatiPunti;
        for (CTipoSolSpezRec* p : trovati)
            trovatiPunti << int(p->polygon().size());
        QCOMPARE(trovatiPunti, punti);
        for (CTipoSolSpezRec* p : trovati) {
            QVERIFY(p->chiuso());
            QCOMPARE(p->fill(), conRiempimento ? static_cast<CTipoFill*>(win.bitmapFill.constFirst()) : nullptr);
            // The index is what a saved document keeps of the fill.
            QCOMPARE(p->tipoFill(), conRiempimento ? int(bitmap) : int(undefined));
            QCOMPARE(p->indexFill(), 0);
            QCOMPARE(p->coloreArea(), area);
            QCOMPARE(p->pen().color(), contorno);
            QCOMPARE(p->myDocument(), &win);
            QVERIFY(p->flags() & QGraphicsItem::ItemIsSelectable);
        }
    }

    // With no bitmap fill in the table a solid hatch still gives its polygon, unfilled.
    void solidHatchWithoutBitmapFills()
    {
        PrompterPagina prompter;
        FinestraImportazione win;
        qDeleteAll(win.bitmapFill);
        win.bitmapFill.clear();
        const QList<CTipoSolSpezRec*> trovati =
            elementiDi<CTipoSolSpezRec>(win.importa(kTratteggi, true).value(QStringLiteral("Solido")));
        QCOMPARE(trovati.size(), 1);
        QCOMPARE(trovati.constFirst()->fill(), nullptr);
        QCOMPARE(trovati.constFirst()->tipoFill(), int(undefined));
        QCOMPARE(trovati.constFirst()->coloreArea(), QColor(255, 0, 0));
    }

    // The island is a polygon of its own, made after the outer one and lying inside it.
    void islandIsItsOwnPolygon()
    {
        PrompterPagina prompter;
        FinestraImportazione win;
        const QList<CTipoSolSpezRec*> trovati =
            elementiDi<CTipoSolSpezRec>(win.importa(kTratteggi, true).value(QStringLiteral("Isola")));
        QCOMPARE(trovati.size(), 2);
        const QRectF esterno = poligonoScena(trovati.at(0)).boundingRect();
        const QRectF isola = poligonoScena(trovati.at(1)).boundingRect();
        QCOMPARE(esterno.size(), QSizeF(4 * kK, 4 * kK));
        QCOMPARE(isola.size(), QSizeF(2 * kK, 2 * kK));
        QVERIFY(esterno.contains(isola));
    }

    // Equal patterns share one fill, in this import and the next; another scale makes a
    // fill of its own under the same name. Lengths are read in program centimetres and
    // a line keeps six of its dash values.
    void patternFills()
    {
        PrompterPagina prompter;
        FinestraImportazione win;
        QHash<QString, CTipoLucRec*> layer = win.importa(kTratteggi, true);
        QCOMPARE(win.hatchFill.size(), 3);

        const QList<CTipoSolSpezRec*> motivo = elementiDi<CTipoSolSpezRec>(layer.value(QStringLiteral("Motivo")));
        QCOMPARE(motivo.size(), 2);
        auto* prova = dynamic_cast<CTipoHatchRecFill*>(motivo.at(0)->fill());
        QVERIFY(prova);
        QCOMPARE(motivo.at(1)->fill(), prova);
        QCOMPARE(prova->nomeFill(), QStringLiteral("PROVA"));
        QCOMPARE(prova->scale, 1.0);
        QCOMPARE(prova->numTotLine, 1);
        const CTipoHatchRecFill::tipoDiagScalFill& linea = prova->arrDash.at(0);
        QCOMPARE(linea.angle, 45.0);
        QCOMPARE(linea.offsetX, 0.0);
        QCOMPARE(linea.offsetY, 0.1 * kK);
        QCOMPARE(linea.nDash, qint16(1));
        QCOMPARE(linea.dash[0], 0.05 * kK);
        QCOMPARE(linea.dash[1], -0.02 * kK);
        QCOMPARE(linea.dash[2], 0.0);
        QCOMPARE(motivo.at(0)->tipoFill(), int(autocad));
        QCOMPARE(motivo.at(0)->indexFill(), int(win.hatchFill.indexOf(prova)));

        auto* scala = dynamic_cast<CTipoHatchRecFill*>(
            elementiDi<CTipoSolSpezRec>(layer.value(QStringLiteral("MotivoScala"))).value(0)->fill());
        QVERIFY(scala && scala != prova);
        QCOMPARE(scala->nomeFill(), QStringLiteral("PROVA"));
        QCOMPARE(scala->scale, 2.0);

        auto* otto = dynamic_cast<CTipoHatchRecFill*>(
            elementiDi<CTipoSolSpezRec>(layer.value(QStringLiteral("Trattini"))).value(0)->fill());
        QVERIFY(otto);
        const CTipoHatchRecFill::tipoDiagScalFill& trattini = otto->arrDash.at(0);
        QCOMPARE(trattini.nDash, qint16(4));
        const double attesi[CTipoHatchRecFill::kNumDash] = {10, -1, 20, -2, 30, -3};
        for (int i = 0; i < CTipoHatchRecFill::kNumDash; ++i)
            QCOMPARE(trattini.dash[i], attesi[i]);
        QCOMPARE(QPointF(trattini.baseX, trattini.baseY), QPointF(0.5 * kK, 0.25 * kK));

        layer = win.importa(kTratteggi, true);
        QCOMPARE(win.hatchFill.size(), 3);
        QCOMPARE(elementiDi<CTipoSolSpezRec>(layer.value(QStringLiteral("Motivo"))).value(0)->fill(), prova);
    }

    // A mirrored hatch (normal pointing down) lands on the square it is drawn on, where
    // the upright hatch beside it in the file lies.
    void mirroredHatchLandsWhereDrawn()
    {
        PrompterPagina prompter;
        FinestraImportazione win;
        const QHash<QString, CTipoLucRec*> layer = win.importa(kTratteggi, true);
        const QList<CTipoSolSpezRec*> specchiato = elementiDi<CTipoSolSpezRec>(layer.value(QStringLiteral("Specchiato")));
        const QList<CTipoSolSpezRec*> diritto = elementiDi<CTipoSolSpezRec>(layer.value(QStringLiteral("Diritto")));
        QCOMPARE(specchiato.size(), 1);
        QCOMPARE(diritto.size(), 1);
        QVERIFY(stessiPunti(poligonoScena(specchiato.constFirst()), poligonoScena(diritto.constFirst())));
    }

    // Face records give triangles of vertex indices counted from 0: a fourth corner a
    // second triangle, hidden edges nothing else. Records with fewer than three corners
    // or a corner beyond the vertices are left out. The mesh takes its last face's
    // colour (white stays white), a BYBLOCK face keeping the one before (at first the
    // mesh's own), and a material of that colour.
    void polyfaceMeshes_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<QList<int>>>("triangoli");
        QTest::addColumn<QColor>("colore");
        const QList<QList<int>> due{{0, 1, 2}, {0, 2, 3}};
        QTest::newRow("two triangles") << QStringLiteral("Facce") << due << QColor(Qt::white);
        QTest::newRow("one quadrilateral") << QStringLiteral("Quadrilatero") << due << QColor(Qt::white);
        QTest::newRow("hidden edges") << QStringLiteral("Nascosti") << QList<QList<int>>{{0, 1, 2}}
                                      << QColor(Qt::white);
        QTest::newRow("red then blue") << QStringLiteral("Colori") << due << QColor(0, 0, 255);
        QTest::newRow("faulty records") << QStringLiteral("Difettose") << QList<QList<int>>{{0, 2, 3}}
                                        << QColor(0, 255, 0);
        QTest::newRow("BYBLOCK face") << QStringLiteral("PerBlocco") << due << QColor(255, 0, 0);
        QTest::newRow("BYBLOCK faces only: the mesh's") << QStringLiteral("SoloBlocco") << due << QColor(Qt::white);
    }
    void polyfaceMeshes()
    {
        QFETCH(QString, nome);
        QFETCH(QList<QList<int>>, triangoli);
        QFETCH(QColor, colore);
        PrompterPagina prompter;
        FinestraImportazione win;
        const QList<CTipoMeshRec*> trovate = elementiDi<CTipoMeshRec>(win.importa(kMesh, false).value(nome));

        QCOMPARE(trovate.size(), 1);
        const CTipoMeshRec* mesh = trovate.constFirst();
        QCOMPARE(mesh->m_tipoMesh, CTipoMeshRec::kTriMesh);
        QCOMPARE(triangoliDi(mesh), triangoli);
        QCOMPARE(mesh->vertici.size(), 4);
        QCOMPARE(mesh->ztry, (QList<double>{0, 0, 0.5 * kK, 0.5 * kK}));
        // The drawing's y runs up, the plan's down.
        const QPointF origine = mesh->mapToScene(mesh->vertici.at(0));
        QCOMPARE(mesh->mapToScene(mesh->vertici.at(2)) - origine, QPointF(kK, -kK));
        QCOMPARE(mesh->coloreArea(), colore);
        QVERIFY(mesh->materiale());
        QCOMPARE(mesh->materiale()->coloreMatRGB, colore);
        QCOMPARE(mesh->myDocument(), &win);
    }

    // A polygon mesh gives rows of N points with their heights; closed in M the first row
    // comes again at the end, as a row of its own. Rows of one point make nothing, nor
    // does an invisible mesh.
    void polygonMeshes_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("righe");
        QTest::newRow("3 by 4") << QStringLiteral("Griglia") << 3;
        QTest::newRow("closed in M") << QStringLiteral("GrigliaChiusa") << 4;
        QTest::newRow("N size 1") << QStringLiteral("Riga") << 0;
        QTest::newRow("invisible polyface") << QStringLiteral("Invisibile") << 0;
    }
    void polygonMeshes()
    {
        QFETCH(QString, nome);
        QFETCH(int, righe);
        PrompterPagina prompter;
        FinestraImportazione win;
        const QList<CTipoMeshRec*> trovate = elementiDi<CTipoMeshRec>(win.importa(kMesh, false).value(nome));
        if (righe == 0) {
            QVERIFY(trovate.isEmpty());
            return;
        }
        QCOMPARE(trovate.size(), 1);
        const CTipoMeshRec* mesh = trovate.constFirst();
        QCOMPARE(mesh->m_tipoMesh, CTipoMeshRec::kGridMesh);
        QCOMPARE(mesh->numPartiX, 3);
        QCOMPARE(mesh->numPartiY, 2);
        QCOMPARE(mesh->m_rigaGrid.size(), righe);
        for (int i = 0; i < 3; ++i) {
            const RigaGridQObject* riga = mesh->m_rigaGrid.at(i);
            QCOMPARE(riga->poly.size(), 4);
            QCOMPARE(riga->zgrid, (QList<double>{i * 0.5 * kK, i * 0.5 * kK, i * 0.5 * kK, i * 0.5 * kK}));
            QCOMPARE(mesh->mapToScene(riga->poly.at(3)) - mesh->mapToScene(riga->poly.at(0)), QPointF(3 * kK, 0));
        }
        QCOMPARE(mesh->materiale()->coloreMatRGB, QColor(255, 0, 0));
        if (righe == 4) {
            QVERIFY(mesh->m_rigaGrid.at(3) != mesh->m_rigaGrid.at(0));
            QCOMPARE(mesh->m_rigaGrid.at(3)->poly, mesh->m_rigaGrid.at(0)->poly);
            QCOMPARE(mesh->m_rigaGrid.at(3)->zgrid, mesh->m_rigaGrid.at(0)->zgrid);
        }
    }

    // 3D solids, regions and proxies make nothing; one message at the end counts them,
    // anew for each import.
    void solidsRegionsAndProxiesCounted()
    {
        PrompterPagina prompter;
        FinestraImportazione win;
        QHash<QString, CTipoLucRec*> layer = win.importa(kMesh, false);
        QVERIFY(layer.contains(QStringLiteral("Solidi")));
        QVERIFY(layer.value(QStringLiteral("Solidi"))->childItems().isEmpty());
        QCOMPARE(prompter.avvisi, QStringList{kNonScomposte.arg(3)});

        win.importa(kMesh, false);
        QCOMPARE(prompter.avvisi, (QStringList{kNonScomposte.arg(3), kNonScomposte.arg(3)}));
    }
};

TAVEM_TEST(TestImportazioneTratteggiMesh)

} // namespace
} // namespace tst_importazionetratteggimesh

#include "tst_importazionetratteggimesh.moc"
