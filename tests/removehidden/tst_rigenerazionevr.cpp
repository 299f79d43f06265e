// The vector view's refresh ("R") on documents: what each kind of rendering draws and in
// which order, the cube's visible edges in black, the fit of the view, an empty model,
// the refusal while the engine runs, and a stored view drawn again when it is opened.
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/vectorscene.h"
#include "app/formmainwindow.h"
#include "document/cserialize.h"
#include "tests/prompterprova.h"
#include "tests/removehidden/finestravr.h"
#include "tests/removehidden/spigolivr.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace tst_rigenerazionevr {
namespace {

using namespace removehidden;

constexpr double kLato = 100;
const QColor kGrigioSezione(150, 150, 150, 220);

enum Rendering { kFilFerro, kFacceNascoste, kFacceUnificate };

// The refresh as the strip starts it, with the strip's choices.
void rigenera(FinestraVR& w, int rendering, bool soloSezione, bool prospettiva)
{
    w.ui->comboBox_remove_hidden->setCurrentIndex(rendering);
    w.ui->comboBox_Sez_Prosp->setCurrentIndex(soloSezione ? 1 : 0);
    {
        // The camera was placed by the test; the box only tells the drawing.
        const QSignalBlocker muto(w.ui->comboBox_tipoproiezione);
        w.ui->comboBox_tipoproiezione->setCurrentIndex(prospettiva ? 0 : 1);
    }
    w.ui->toolButton_RefreshVR->click();
}

// What the vector scene holds, by kind, with the stacking position of each kind's
// first and last item.
struct Contenuto {
    int contorni = 0; // unfilled face outlines
    int facce = 0;    // filled faces
    int sezioni = 0;  // grey section polygons
    int lineeSpesse = 0;
    int primaSezione = -1;
    int ultimaFaccia = -1;

    explicit Contenuto(QGraphicsScene* scena)
    {
        const QList<QGraphicsItem*> items = scena->items(Qt::AscendingOrder);
        for (int i = 0; i < items.size(); ++i) {
            if (auto* linea = qgraphicsitem_cast<QGraphicsLineItem*>(items[i])) {
                lineeSpesse += linea->pen().widthF() == 3 ? 1 : 0;
                continue;
            }
            auto* percorso = qgraphicsitem_cast<QGraphicsPathItem*>(items[i]);
            if (!percorso)
                continue;
            if (percorso->brush().style() == Qt::NoBrush) {
                ++contorni;
            } else if (percorso->brush().color() == kGrigioSezione) {
                ++sezioni;
                if (primaSezione < 0)
                    primaSezione = i;
            } else {
                ++facce;
                ultimaFaccia = i;
            }
        }
    }
};

class TestRigenerazioneVR : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A box the near plane cuts through its middle, seen across the cut: outlines and
    // the cut's lines in wireframe, filled faces under one grey section otherwise, and
    // with "Solo Sez." nothing of the faces.
    void disegnoPerRendering_data()
    {
        QTest::addColumn<int>("rendering");
        QTest::addColumn<bool>("soloSezione");
        QTest::addColumn<bool>("prospettiva");
        QTest::addColumn<bool>("contorni");
        QTest::addColumn<bool>("facce");
        QTest::addColumn<int>("sezioni");
        QTest::newRow("wireframe") << int(kFilFerro) << false << false << true << false << 0;
        QTest::newRow("wireframe, section only") << int(kFilFerro) << true << false << false << false << 0;
        // Nothing is drawn before the section lines: they are not held to it.
        QTest::newRow("wireframe, section only, perspective") << int(kFilFerro) << true << true << false << false << 0;
        QTest::newRow("hidden faces") << int(kFacceNascoste) << false << false << false << true << 1;
        QTest::newRow("hidden faces, section only") << int(kFacceNascoste) << true << false << false << false << 1;
        QTest::newRow("unified faces") << int(kFacceUnificate) << false << false << false << true << 1;
        QTest::newRow("unified faces, section only") << int(kFacceUnificate) << true << false << false << false << 1;
        QTest::newRow("unified faces, section only, perspective")
            << int(kFacceUnificate) << true << true << false << false << 1;
    }
    void disegnoPerRendering()
    {
        QFETCH(int, rendering);
        QFETCH(bool, soloSezione);
        QFETCH(bool, prospettiva);
        QFETCH(bool, contorni);
        QFETCH(bool, facce);
        QFETCH(int, sezioni);
        tavemtest::PrompterProva prompter;
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.guarda({-60, 50, 50}, {100, 50, 50}, prospettiva ? cameraItem::kProspettiva : cameraItem::kAssonometria,
                 110);
        rigenera(w, rendering, soloSezione, prospettiva);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('\n')));

        const Contenuto c(w.getVectorScene());
        QCOMPARE(c.contorni > 0, contorni);
        QCOMPARE(c.facce > 0, facce);
        QCOMPARE(c.sezioni, sezioni);
        // The square cut: four thick lines in every kind.
        QCOMPARE(c.lineeSpesse, 4);
        if (facce && sezioni)
            QVERIFY(c.primaSezione > c.ultimaFaccia);
        QCOMPARE(soloSezione, ::soloSezione);
        QCOMPARE(int(modoVR), rendering);
    }

    // The cube from a corner above, unified faces: the black lines are its nine visible
    // edges, each drawn once; the edges the merge found shared keep the fill's colour.
    void cuboLineeNere()
    {
        tavemtest::PrompterProva prompter;
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.guarda({-150, -120, 260}, {50, 50, 50}, cameraItem::kProspettiva);
        rigenera(w, kFacceUnificate, false, true);
        QVERIFY(prompter.avvisi.isEmpty());

        QList<Segmento2> nere;
        const auto items = w.getVectorScene()->items();
        for (QGraphicsItem* item : items) {
            auto* linea = qgraphicsitem_cast<QGraphicsLineItem*>(item);
            if (linea && linea->pen().color() == Qt::black && linea->pen().isCosmetic()) {
                const QLineF l = linea->line();
                nere << Segmento2{-l.p1() / scalaVR, -l.p2() / scalaVR};
            }
        }
        const QString confronto = confrontaSegmenti(nere, spigoliVisibiliCubo(kLato));
        QVERIFY2(confronto.isEmpty(), qPrintable(confronto));
    }

    // The drawing fills the view with a tenth of margin; an empty model leaves the view
    // as it was.
    void adattamentoVista()
    {
        tavemtest::PrompterProva prompter;
        FinestraVR w;
        CTipoLucRec* piano = w.piano(0);
        w.guarda({-150, -120, 260}, {50, 50, 50}, cameraItem::kProspettiva);
        QGraphicsView* vista = w.getVRGraphicsView();
        const QRectF prima(-7, -7, 14, 14);
        vista->setSceneRect(prima);
        const QTransform zoom = vista->transform();
        rigenera(w, kFacceUnificate, false, true);
        QVERIFY(w.getVectorScene()->items().isEmpty());
        QCOMPARE(vista->sceneRect(), prima);
        QCOMPARE(vista->transform(), zoom);

        w.scatola(piano, QRectF(0, 0, kLato, kLato), 0, kLato);
        rigenera(w, kFacceUnificate, false, true);
        const QRectF disegno = w.getVectorScene()->itemsBoundingRect();
        QVERIFY(disegno.width() > 0 && disegno.height() > 0);
        const qreal mx = disegno.width() / 10, my = disegno.height() / 10;
        QCOMPARE(vista->sceneRect(), disegno.adjusted(-mx, -my, mx, my));
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // While the engine works the refresh is refused: the user is told, the drawing and
    // the held result stay.
    void rifiutataMentreInCorso()
    {
        tavemtest::PrompterProva prompter;
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.guarda({-150, -120, 260}, {50, 50, 50}, cameraItem::kProspettiva);
        rigenera(w, kFacceUnificate, false, true);
        const int items = w.getVectorScene()->items().size();
        const int uniti = numPoligoniUnitiVR;
        {
            const UsoMotoreVR uso;
            rigenera(w, kFilFerro, false, true);
        }
        QCOMPARE(prompter.avvisi.size(), 1);
        QCOMPARE(w.getVectorScene()->items().size(), items);
        QCOMPARE(numPoligoniUnitiVR, uniti);
        QCOMPARE(int(modoVR), int(kFacceUnificate));
    }

    // A document keeps the view: opened in another window it is drawn as it was, from
    // the stored result, without collecting the model.
    void vistaRiapertaDalDocumento()
    {
        tavemtest::PrompterProva prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("vista.tvmc"));
        int items = 0;
        {
            FinestraVR w;
            w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
            w.guarda({-60, 50, 50}, {100, 50, 50}, cameraItem::kAssonometria, 110);
            rigenera(w, kFacceUnificate, false, false);
            items = w.getVectorScene()->items().size();
            QVERIFY(items > 0);
            QVERIFY(CSerialize::saveGraphics(percorso, &w));
        }
        FinestraVR altra;
        {
            const QSignalBlocker muto(altra.ui->comboBox_tipoproiezione);
            altra.ui->comboBox_tipoproiezione->setCurrentIndex(1);
        }
        CTipoLucRec* ultimo = nullptr;
        QCOMPARE(CSerialize::leggiDocumento(percorso, altra.getScene(), ultimo), CSerialize::EsitoLettura::Completo);
        QCOMPARE(altra.getVectorScene()->items().size(), items);
        QCOMPARE(numPoligoniVR, 0);
        QVERIFY(raccoltaRichiesta);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('\n')));
    }
};

TAVEM_TEST(TestRigenerazioneVR)

} // namespace
} // namespace tst_rigenerazionevr

#include "tst_rigenerazionevr.moc"
