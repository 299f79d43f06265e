// Our own IFC export read back by our import: one mesh per body, where the elements stand
// in the plan, the wall drawn at the top of the plan still at the top, each in its
// element's material colour.
#include "core/ctipomateriale.h"
#include "elements/ctipomeshrec.h"
#include "exchange/ifc/importifc.h"
#include "tests/ifc/esportazioneifc.h"
#include "tests/testrunner.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The exported file named to the import's file dialog.
class PrompterAndataRitorno : public tavemtest::PrompterIfc
{
public:
    QString openFileName(const QString&, const QString&, const QString&) override { return file; }
};

struct Ingombro {
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300, zMin = 1e300, zMax = -1e300;
};

Ingombro ingombroDi(const CTipoMeshRec* mesh)
{
    Ingombro l;
    for (int i = 0; i < mesh->vertici.size(); ++i) {
        const QPointF p = mesh->mapToParent(mesh->vertici.at(i));
        const double z = mesh->ztry.at(i);
        l = {qMin(l.xMin, p.x()), qMax(l.xMax, p.x()), qMin(l.yMin, p.y()), qMax(l.yMax, p.y()), qMin(l.zMin, z),
             qMax(l.zMax, z)};
    }
    return l;
}

QString testoIngombro(const Ingombro& l)
{
    return QStringLiteral("x %1..%2 y %3..%4 z %5..%6")
        .arg(l.xMin).arg(l.xMax).arg(l.yMin).arg(l.yMax).arg(l.zMin).arg(l.zMax);
}

class TestAndataRitornoIfc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theImportPutsOurExportBackInPlace_data()
    {
        QTest::addColumn<int>("schema");
        QTest::newRow("IFC4") << 2;
        QTest::newRow("IFC2X3") << 1;
        QTest::newRow("IFC4X3") << 3;
    }

    void theImportPutsOurExportBackInPlace()
    {
        QFETCH(int, schema);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("andata.ifc"));
        PrompterAndataRitorno prompter;
        tavemtest::FinestraIfc win;
        // A wall along the top of the plan (smaller y) and a box below it.
        const QColor coloreMuro(180, 60, 40);
        const QColor coloreScatola(40, 90, 200);
        CTipoMateriale* intonaco = win.materiale(QStringLiteral("Intonaco"));
        intonaco->coloreMatRGB = coloreMuro;
        CTipoMateriale* vetro = win.materiale(QStringLiteral("Vetro"));
        vetro->coloreMatRGB = coloreScatola;
        win.muro(QPointF(0, 0), QPointF(400, 0), 30, 300)->setMuroMat(CTipoMurRec::kMatSopra, intonaco);
        win.rettangolo(QRectF(100, 200, 100, 50), prisma, 0, 80)->setMateriale(vetro);
        win.esporta(percorso, schema);
        QVERIFY2(QFileInfo::exists(percorso), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));

        // The exported elements go; the import brings their bodies back as meshes.
        for (QGraphicsItem* figlio : win.piano->childItems()) {
            win.getScene()->removeItem(figlio);
            delete figlio;
        }
        prompter.file = percorso;
        importIFC(&win);
        QList<Ingombro> letti;
        QHash<double, QColor> coloreDi;  // by the mesh's yMin
        for (QGraphicsItem* figlio : win.piano->childItems())
            if (auto* mesh = dynamic_cast<CTipoMeshRec*>(figlio)) {
                letti << ingombroDi(mesh);
                QVERIFY(mesh->materiale());
                QCOMPARE(mesh->materiale()->coloreMatRGB.rgb(), mesh->getColorItem().rgb());
                coloreDi.insert(letti.constLast().yMin, mesh->getColorItem());
            }
        QCOMPARE(letti.size(), 2);
        std::sort(letti.begin(), letti.end(), [](const Ingombro& a, const Ingombro& b) { return a.yMin < b.yMin; });

        constexpr double kTolleranzaCm = 0.01;
        const Ingombro attesi[] = {{0, 400, -15, 15, 0, 300}, {100, 200, 200, 250, 0, 80}};
        for (int k = 0; k < 2; ++k) {
            const Ingombro& l = letti.at(k);
            const Ingombro& a = attesi[k];
            const bool uguale = qAbs(l.xMin - a.xMin) < kTolleranzaCm && qAbs(l.xMax - a.xMax) < kTolleranzaCm
                                && qAbs(l.yMin - a.yMin) < kTolleranzaCm && qAbs(l.yMax - a.yMax) < kTolleranzaCm
                                && qAbs(l.zMin - a.zMin) < kTolleranzaCm && qAbs(l.zMax - a.zMax) < kTolleranzaCm;
            QVERIFY2(uguale, qPrintable(testoIngombro(l) + QStringLiteral(" / ") + testoIngombro(a)));
            QCOMPARE(coloreDi.value(l.yMin).rgb(), (k == 0 ? coloreMuro : coloreScatola).rgb());
        }
    }
};

TAVEM_TEST(TestAndataRitornoIfc)

} // namespace

#include "tst_andataritornoifc.moc"
