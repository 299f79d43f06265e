// The sweep generator: where the rings of a square path lie, open paths and their caps,
// closed sections, the two section modes, the local origin, the selections it refuses,
// grouping and undo, and its 8-byte settings file.
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "generators/dialogsuperpipe.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/generators/bancogeneratori.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <functional>

namespace tst_superpipe {
namespace {

using tavemtest::BancoGeneratori;

const QString kRifiuto = QStringLiteral(
    "Elementi selezionati non validi.\nSeleziona un solo solaio o tetto e almento un elemento curva, poligono o linea");

const QPolygonF kQuadrato({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});

struct Banco : BancoGeneratori {
    Banco()
        : BancoGeneratori(QStringLiteral(SUPERPIPE_SAVE))
    {
    }
    // Opens the dialog, lets `compila` set it, presses OK; the elements made.
    QList<QGraphicsItem*> genera(const std::function<void(DialogSuperPipe&)>& compila = {})
    {
        DialogSuperPipe d(&w());
        if (compila)
            compila(d);
        premi(d, QDialogButtonBox::Ok);
        return d.elementiCreati();
    }
    CTipoSolSpezRec* solaioDi(const QPolygonF& contorno, bool chiuso)
    {
        auto* e = poligono(contorno);
        e->setChiuso(chiuso);
        e->setTipo3D(solaio);
        return e;
    }
    CTipoSegRec* segmento(const QLineF& linea)
    {
        auto* e = new CTipoSegRec(linea, w().currentLayer(), &w());
        seleziona(e);
        return e;
    }
    CTipoEllisseRec* cerchio(const QRectF& r)
    {
        auto* e = new CTipoEllisseRec(r, w().currentLayer());
        e->setMyDocument(&w());
        seleziona(e);
        return e;
    }
    static void spunta(DialogSuperPipe& d, const char* nome, bool acceso)
    {
        auto* box = d.findChild<QCheckBox*>(QLatin1String(nome));
        if (box->isChecked() != acceso)
            box->click();
    }
    static void scegli(DialogSuperPipe& d, const char* bottone) { d.findChild<QRadioButton*>(QLatin1String(bottone))->click(); }
};

bool vicino(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

CTipoMeshRec* unicaMesh(const QList<QGraphicsItem*>& fatti)
{
    CTipoMeshRec* trovata = nullptr;
    for (QGraphicsItem* item : fatti)
        if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item)) {
            if (trovata)
                return nullptr;
            trovata = mesh;
        }
    return trovata;
}

class Anelli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // On a flat path the two modes agree; on a sloping edge the square section leans.
    void moduliSezione()
    {
        const QPolygonF sezione({QPointF(10, 0), QPointF(10, 20)});
        const QList<qreal> piano{5, 5, 5};
        const QPolygonF percorso({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)});
        const auto verticale = DialogSuperPipe::anelli(percorso, piano, false, sezione, false);
        const auto perpendicolare = DialogSuperPipe::anelli(percorso, piano, false, sezione, true);
        QCOMPARE(verticale.size(), 3);
        for (int r = 0; r < verticale.size(); ++r)
            for (int v = 0; v < 2; ++v) {
                QCOMPARE(perpendicolare[r][v].x, verticale[r][v].x);
                QCOMPARE(perpendicolare[r][v].y, verticale[r][v].y);
                QCOMPARE(perpendicolare[r][v].z, verticale[r][v].z);
            }
        QCOMPARE(verticale[0][1].z, 25.0);
        // An edge rising 100 over 100: the top point leans back by 20·sin 45°.
        const QList<qreal> rampa{0, 100};
        const QPolygonF lato({QPointF(0, 0), QPointF(100, 0)});
        const auto inclinata = DialogSuperPipe::anelli(lato, rampa, false, sezione, true);
        const qreal s = std::sqrt(0.5);
        QCOMPARE(inclinata[0][1].x, -20 * s);
        QCOMPARE(inclinata[0][1].y, -10.0);
        QCOMPARE(inclinata[0][1].z, 20 * s);
        QCOMPARE(DialogSuperPipe::anelli(lato, rampa, false, sezione, false)[0][1].z, 20.0);
    }
    // A section of more than 1000 points sweeps whole; a path of one vertex, or with
    // fewer heights than vertices, gives nothing.
    void casiLimite()
    {
        QPolygonF lunga;
        for (int k = 0; k < 1500; ++k)
            lunga << QPointF(k, 0);
        const auto righe = DialogSuperPipe::anelli(kQuadrato, {0, 0, 0, 0}, true, lunga, false);
        QCOMPARE(righe.size(), 5);
        QCOMPARE(righe.last().size(), 1500);
        QVERIFY(DialogSuperPipe::anelli(QPolygonF({QPointF(0, 0)}), {0}, false, lunga, false).isEmpty());
        QVERIFY(DialogSuperPipe::anelli(kQuadrato, {0, 0, 0}, false, lunga, false).isEmpty());
    }
};

class SuperPipe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A closed square path at height 0, a segment section in vertical mode: 5 rows of 2
    // columns mitred at the corners, heights 0 and 20, the last row on the first.
    void quadratoChiuso()
    {
        Banco b;
        b.solaioDi(kQuadrato, true);
        b.segmento(QLineF(10, 0, 10, -20));
        const auto fatti = b.genera([](DialogSuperPipe& d) { Banco::spunta(d, "checkBox_chiusure", true); });
        QCOMPARE(fatti.size(), 1);   // a closed path gets no caps
        auto* mesh = dynamic_cast<CTipoMeshRec*>(fatti.first());
        QVERIFY(mesh);
        QCOMPARE(mesh->numPartiY, 5);
        QCOMPARE(mesh->numPartiX, 2);
        const QList<QPointF> angoli{QPointF(-10, -10), QPointF(110, -10), QPointF(110, 110), QPointF(-10, 110),
                                    QPointF(-10, -10)};
        for (int r = 0; r < 5; ++r) {
            const QPolygonF riga = tavemtest::rigaScena(mesh, r);
            QCOMPARE(riga.size(), 2);
            for (int v = 0; v < 2; ++v)
                QVERIFY2(vicino(riga.at(v), angoli.at(r)), qPrintable(QStringLiteral("row %1").arg(r)));
            QCOMPARE(mesh->m_rigaGrid.at(r)->zgrid, QList<qreal>({0, 20}));
        }
    }
    // Open: 4 rows from (0, −10) to (0, 110); with caps and no grouping, cap, mesh, cap
    // by three add commands in one step.
    void apertoConChiusure()
    {
        Banco b;
        b.solaioDi(kQuadrato, false);
        b.segmento(QLineF(10, 0, 10, -20));
        QUndoStack* pila = b.w().undoStack;
        const int voci = pila->count();
        const auto fatti = b.genera([](DialogSuperPipe& d) {
            Banco::spunta(d, "checkBox_chiusure", true);
            Banco::spunta(d, "checkBox_raggruppa", false);
        });
        QCOMPARE(fatti.size(), 3);
        auto* primo = dynamic_cast<CTipoSolSpezRec*>(fatti.at(0));
        auto* mesh = dynamic_cast<CTipoMeshRec*>(fatti.at(1));
        auto* ultimo = dynamic_cast<CTipoSolSpezRec*>(fatti.at(2));
        QVERIFY(primo && mesh && ultimo);
        QCOMPARE(mesh->numPartiY, 4);
        QVERIFY(vicino(tavemtest::rigaScena(mesh, 0).at(0), QPointF(0, -10)));
        QVERIFY(vicino(tavemtest::rigaScena(mesh, 3).at(0), QPointF(0, 110)));
        QCOMPARE(primo->polygon().size(), 2);
        QCOMPARE(ultimo->polygon().size(), 2);
        QVERIFY(vicino(ultimo->mapToScene(ultimo->polygon().at(0)), QPointF(0, 110)));
        QCOMPARE(ultimo->mz, QList<qreal>({0, 20}));
        QCOMPARE(pila->count(), voci + 1);
        QCOMPARE(pila->command(pila->count() - 1)->childCount(), 3);
    }
    // A slab and a circle grouped: one object holding one mesh of 41 columns; nothing
    // selected after; one undo removes it. Smoothing reaches the mesh.
    void cerchioRaggruppato()
    {
        Banco b;
        b.solaioDi(kQuadrato, true);
        b.cerchio(QRectF(-10, -10, 20, 20));
        QUndoStack* pila = b.w().undoStack;
        const int voci = pila->count();
        const auto fatti = b.genera([](DialogSuperPipe& d) { Banco::spunta(d, "checkBox_2", true); });
        auto* mesh = unicaMesh(fatti);
        QVERIFY(mesh);
        QCOMPARE(mesh->numPartiX, 41);
        QVERIFY(vicino(mesh->m_rigaGrid.at(0)->poly.at(40), mesh->m_rigaGrid.at(0)->poly.at(0)));
        QVERIFY(mesh->smussaSuperficie);
        auto* gruppo = dynamic_cast<CTipoObjRec*>(mesh->parentItem());
        QVERIFY(gruppo);
        QVERIFY(b.w().getScene()->selectedItems().isEmpty());
        QCOMPARE(pila->count(), voci + 1);
        QCOMPARE(pila->text(pila->count() - 1), QStringLiteral("SuperPipe"));
        pila->undo();
        QVERIFY(gruppo->deleted());
    }
    // With the local origin at (100, 50), the point (110, 50) lies 10 across at height 0.
    void origineLocale()
    {
        Banco b;
        b.w().gPOX.origineLocale = true;
        b.w().gPOF.origLocX = 100;
        b.w().gPOF.origLocY = 50;
        b.solaioDi(QPolygonF({QPointF(0, 0), QPointF(100, 0)}), false);
        b.segmento(QLineF(110, 50, 110, 30));
        auto* mesh = unicaMesh(b.genera());
        QVERIFY(mesh);
        QVERIFY(vicino(tavemtest::rigaScena(mesh, 0).at(0), QPointF(0, -10)));
        QCOMPARE(mesh->m_rigaGrid.at(0)->zgrid, QList<qreal>({0, 20}));
    }
    // A wall among the selection is neither path nor section: a slab, a line and a wall
    // sweep exactly as the slab and the line alone, without a word.
    void muroIgnorato()
    {
        Banco b;
        b.solaioDi(kQuadrato, false);
        b.segmento(QLineF(10, 0, 10, -20));
        auto* muro = new CTipoMurRec(b.w().currentLayer(), &b.w());
        muro->setLine(QLineF(0, 50, 100, 50));
        Banco::seleziona(muro);
        const auto fatti = b.genera([](DialogSuperPipe& d) { Banco::spunta(d, "checkBox_raggruppa", false); });
        QCOMPARE(fatti.size(), 1);
        auto* mesh = dynamic_cast<CTipoMeshRec*>(fatti.first());
        QVERIFY(mesh);
        QCOMPARE(mesh->numPartiY, 4);
        QCOMPARE(mesh->numPartiX, 2);
        QVERIFY(b.avvisi().isEmpty());
        QVERIFY(!muro->deleted());
    }
    // Selections refused with the message, nothing made; the switches are kept anyway.
    void selezioniRifiutate_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("two slabs and a line") << 0;
        QTest::newRow("a slab alone") << 1;
        QTest::newRow("a 2D polygon and a circle") << 2;
        QTest::newRow("a slab and a line too short") << 3;
    }
    void selezioniRifiutate()
    {
        QFETCH(int, caso);
        Banco b;
        if (caso != 2)
            b.solaioDi(kQuadrato, true);
        if (caso == 0)
            b.solaioDi(kQuadrato.translated(200, 0), true);
        if (caso == 0 || caso == 3)
            b.segmento(caso == 0 ? QLineF(10, 0, 10, -20) : QLineF(10, 0, 10, -0.0005));
        if (caso == 2) {
            b.poligono(kQuadrato);
            b.cerchio(QRectF(-10, -10, 20, 20));
        }
        const auto fatti = b.genera([](DialogSuperPipe& d) {
            Banco::scegli(d, "radioButton_perpendicolare");
            Banco::spunta(d, "checkBox_chiusure", true);
            Banco::spunta(d, "checkBox_2", false);
            Banco::spunta(d, "checkBox_raggruppa", true);
        });
        QVERIFY(fatti.isEmpty());
        QCOMPARE(b.avvisi(), caso == 3 ? QStringList() : QStringList{kRifiuto});
        QCOMPARE(b.byteUtente(), QByteArray::fromHex("0000006401010001"));
    }
    // A 2D polygon beside a slab is a section: a closed one gets its closing column.
    void poligonoComeSezione()
    {
        Banco b;
        b.solaioDi(kQuadrato, true);
        b.poligono(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, -10)}))->setChiuso(true);
        auto* mesh = unicaMesh(b.genera());
        QVERIFY(mesh);
        QCOMPARE(mesh->numPartiX, 4);
    }
    // No settings file: "Sempre verticale" and grouping on, caps and smoothing off; a
    // stored file opens the form on its switches.
    void aperturaFormulario()
    {
        Banco b;
        {
            DialogSuperPipe d(&b.w());
            QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButton_verticale"))->isChecked());
            QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->isChecked());
            QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_chiusure"))->isChecked());
            QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_2"))->isChecked());
        }
        QVERIFY(Banco::scriviByte(b.fileUtente(), QByteArray::fromHex("0000006401010100")));
        DialogSuperPipe d(&b.w());
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButton_perpendicolare"))->isChecked());
        QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_chiusure"))->isChecked());
        QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_2"))->isChecked());
        QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->isChecked());
    }
    // The menu command opens the dialog; Cancel writes nothing and makes nothing.
    void dalMenu()
    {
        Banco b;
        b.solaioDi(kQuadrato, true);
        b.segmento(QLineF(10, 0, 10, -20));
        const tavemtest::RispostaDialogo<DialogSuperPipe> risposta(
            [](DialogSuperPipe* d) { Banco::premi(*d, QDialogButtonBox::Cancel); });
        b.w().findChild<QAction*>(QStringLiteral("actionSuperPipe"))->trigger();
        QCOMPARE(risposta.risposte, 1);
        QVERIFY(b.avvisi().isEmpty());
        QVERIFY(b.byteUtente().isEmpty());
    }
};

TAVEM_TEST(Anelli)
TAVEM_TEST(SuperPipe)

} // namespace
} // namespace tst_superpipe

#include "tst_superpipe.moc"
