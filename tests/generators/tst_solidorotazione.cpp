// The solid-of-revolution generator: the number of steps, where the rows lie about each
// axis, rise and grouping (grouped meshes where ungrouped ones would be), the selection
// without a profile, a segment too short, refusals, and its 58-byte settings file.
#include "core/formatter.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposegrec.h"
#include "generators/dialogsuperrot.h"
#include "scene/recthandle.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/generators/bancogeneratori.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tst_solidorotazione {
namespace {

using tavemtest::BancoGeneratori;

struct Banco : BancoGeneratori {
    Banco()
        : BancoGeneratori(QStringLiteral(SUPERROT_SAVE))
    {
        w().FormatLunghezza().setUnitaDiMisura(MyFormatter::kcentimetri);
    }
    // Opens the dialog, lets `compila` fill it, presses OK; the meshes made.
    QList<CTipoMeshRec*> ruota(const std::function<void(DialogSuperRot&)>& compila = {})
    {
        DialogSuperRot d(&w());
        if (compila)
            compila(d);
        premi(d, QDialogButtonBox::Ok);
        QList<CTipoMeshRec*> mesh;
        for (QGraphicsItem* item : d.elementiCreati())
            mesh.append(dynamic_cast<CTipoMeshRec*>(item));
        return mesh;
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
    static void asse(DialogSuperRot& d, const char* bottone) { d.findChild<QRadioButton*>(QLatin1String(bottone))->click(); }
    static void raggruppa(DialogSuperRot& d, bool acceso)
    {
        auto* box = d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"));
        if (box->isChecked() != acceso)
            box->click();
    }
};

bool vicino(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

QByteArray recordRotazione(double riservato, qint32 parti, qint32 passi, double iniziale, double finale, qint32 asse,
                           double inclinazione, double dislivello, bool smussa, bool raggruppa)
{
    return tavemtest::writeBytes([&](QDataStream& out) {
        out << qint32(100) << riservato << parti << passi << iniziale << finale << asse << inclinazione << dislivello
            << smussa << raggruppa;
    });
}

class PassiRotazione : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void passi_data()
    {
        QTest::addColumn<double>("iniziale");
        QTest::addColumn<double>("finale");
        QTest::addColumn<int>("parti");
        QTest::addColumn<int>("passi");
        QTest::newRow("full turn") << 0.0 << 360.0 << 20 << 20;
        QTest::newRow("90 to 0 wraps over 270") << 90.0 << 0.0 << 20 << 15;
        QTest::newRow("30 degrees raised to 3") << 0.0 << 30.0 << 20 << 3;
        QTest::newRow("equal angles") << 45.0 << 45.0 << 20 << 3;
        QTest::newRow("largest") << -360.0 << 360.0 << 1000 << 2000;
    }
    void passi()
    {
        QFETCH(double, iniziale);
        QFETCH(double, finale);
        QFETCH(int, parti);
        QFETCH(int, passi);
        QCOMPARE(DialogSuperRot::passiRotazione(iniziale, finale, parti), passi);
    }
};

class SolidiRotazione : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Built-in values about Z: 21 rows, the last on the first; a closed rectangle gives 7
    // vertices a row; 0 to 30 degrees: 3 steps of 10; rise 100: row i 5·i higher.
    void righeAsseZ()
    {
        {
            Banco b;
            b.rettangolo(QRectF(10, -50, 40, 30));
            const auto mesh = b.ruota();
            QCOMPARE(mesh.size(), 1);
            const CTipoMeshRec* m = mesh.first();
            QCOMPARE(m->m_rigaGrid.size(), 21);
            QCOMPARE(m->numPartiX, 20);
            QCOMPARE(m->numPartiY, 4);
            const QPolygonF prima = tavemtest::rigaScena(m, 0);
            const QPolygonF ultima = tavemtest::rigaScena(m, 20);
            QCOMPARE(prima.size(), 7);
            for (int j = 0; j < prima.size(); ++j) {
                QVERIFY(vicino(prima.at(j), ultima.at(j)));
                QVERIFY(std::abs(m->m_rigaGrid.at(0)->zgrid.at(j) - m->m_rigaGrid.at(20)->zgrid.at(j)) < 1e-9);
            }
            // Row 0 on the plan's x direction: radius = x, height = distance up the plan.
            QCOMPARE(prima.at(0), QPointF(10, 0));
            QCOMPARE(m->m_rigaGrid.at(0)->zgrid.at(0), 50.0);
        }
        {
            Banco b;
            b.segmento(QLineF(100, 0, 100, -20));
            const auto mesh = b.ruota([](DialogSuperRot& d) {
                Banco::scrivi(d, "lineEdit_angolofinale", QStringLiteral("30"));
                Banco::scrivi(d, "lineEdit_dislivello", QStringLiteral("100"));
            });
            const CTipoMeshRec* m = mesh.first();
            QCOMPARE(m->m_rigaGrid.size(), 4);
            for (int i = 0; i <= 3; ++i) {
                const QPolygonF riga = tavemtest::rigaScena(m, i);
                QCOMPARE(riga.size(), 2);
                const double t = qDegreesToRadians(10.0 * i);
                QVERIFY(vicino(riga.at(0), QPointF(100 * std::cos(t), 100 * std::sin(t))));
                QCOMPARE(m->m_rigaGrid.at(i)->zgrid.at(0), 100.0 / 3 * i);
                QCOMPARE(m->m_rigaGrid.at(i)->zgrid.at(1), 20 + 100.0 / 3 * i);
            }
        }
    }

    // A circle in 20 parts: 21 rows of 79 vertices, a grip each.
    void cerchio()
    {
        Banco b;
        b.cerchio(QRectF(100, -20, 40, 40));
        CTipoMeshRec* m = b.ruota([](DialogSuperRot& d) { Banco::raggruppa(d, false); }).first();
        QCOMPARE(m->m_rigaGrid.size(), 21);
        for (const RigaGridQObject* riga : m->m_rigaGrid) {
            QCOMPARE(riga->poly.size(), 79);
            QCOMPARE(riga->zgrid.size(), 79);
        }
        m->setSelected(true);
        m->assicuraGrip();
        int grip = 0;
        for (QGraphicsItem* figlio : m->childItems())
            grip += dynamic_cast<RectHandle*>(figlio) ? 1 : 0;
        QCOMPARE(grip, 1659);
    }

    // About Y at 0° the first row lies on the drawn profile at height 0, with the local
    // origin off and on; grouped, the meshes lie exactly where ungrouped ones do.
    void asseYEOrigine_data()
    {
        QTest::addColumn<bool>("origineLocale");
        QTest::newRow("global origin") << false;
        QTest::newRow("local origin") << true;
    }
    void asseYEOrigine()
    {
        QFETCH(bool, origineLocale);
        QList<QPolygonF> sciolte;
        for (bool gruppo : {false, true}) {
            Banco b;
            b.w().gPOX.origineLocale = origineLocale;
            b.w().gPOF.origLocX = 100;
            b.w().gPOF.origLocY = 50;
            b.rettangolo(QRectF(120, 60, 30, 20));
            b.segmento(QLineF(110, 50, 140, 20));
            const auto mesh = b.ruota([gruppo](DialogSuperRot& d) {
                Banco::asse(d, "radioButton_2");
                Banco::raggruppa(d, gruppo);
            });
            QCOMPARE(mesh.size(), 2);
            QCOMPARE(b.w().undoStack->undoText(), QStringLiteral("SuperRot"));
            for (int k = 0; k < mesh.size(); ++k) {
                const QPolygonF riga = tavemtest::rigaScena(mesh.at(k), 0);
                if (!gruppo) {
                    sciolte.append(riga);
                    for (double z : mesh.at(k)->m_rigaGrid.at(0)->zgrid)
                        QVERIFY(std::abs(z) < 1e-9);
                    QVERIFY(!mesh.at(k)->parentItem() || !dynamic_cast<CTipoObjRec*>(mesh.at(k)->parentItem()));
                    continue;
                }
                QVERIFY(dynamic_cast<CTipoObjRec*>(mesh.at(k)->parentItem()));
                // The scene lists its selection in no fixed order: the rows tell the
                // rectangle (7 vertices) from the segment (2).
                const auto uguale = std::find_if(sciolte.cbegin(), sciolte.cend(),
                                                 [&riga](const QPolygonF& p) { return p.size() == riga.size(); });
                QVERIFY(uguale != sciolte.cend());
                for (int j = 0; j < riga.size(); ++j)
                    QVERIFY2(vicino(riga.at(j), uguale->at(j)), qPrintable(QStringLiteral("vertex %1").arg(j)));
            }
        }
        // One by one, the meshes are still one step whose undo takes them all.
        {
            Banco b;
            b.rettangolo(QRectF(120, 60, 30, 20));
            b.segmento(QLineF(110, 50, 140, 20));
            const int voci = b.w().undoStack->count();
            const auto mesh = b.ruota([](DialogSuperRot& d) { Banco::raggruppa(d, false); });
            QCOMPARE(b.w().undoStack->count(), voci + 1);
            b.w().undoStack->undo();
            for (const CTipoMeshRec* m : mesh)
                QVERIFY(m->deleted());
        }
        // The segment's row: its two ends where they are drawn.
        const QPolygonF segmento = sciolte.at(0).size() == 2 ? sciolte.at(0) : sciolte.at(1);
        QVERIFY(vicino(segmento.at(0), QPointF(110, 50)));
        QVERIFY(vicino(segmento.at(1), QPointF(140, 20)));
    }

    // From the menu, three elements grouped: one object "SuperRot" of three meshes,
    // nothing selected after, one undo step removes it; the file of the run.
    void treElementiRaggruppati()
    {
        Banco b;
        QUndoStack* pila = b.w().undoStack;
        const int voci = pila->count();
        b.rettangolo(QRectF(10, 0, 20, 20));
        b.cerchio(QRectF(40, 0, 20, 20));
        b.segmento(QLineF(70, 0, 80, -10));
        QList<QGraphicsItem*> fatti;
        const tavemtest::RispostaDialogo<DialogSuperRot> risposta([&fatti](DialogSuperRot* d) {
            Banco::premi(*d, QDialogButtonBox::Ok);
            fatti = d->elementiCreati();
        });
        b.w().findChild<QAction*>(QStringLiteral("actionSuperRot"))->trigger();
        QCOMPARE(risposta.risposte, 1);
        QVERIFY(b.avvisi().isEmpty());
        QCOMPARE(fatti.size(), 3);
        auto* gruppo = dynamic_cast<CTipoObjRec*>(fatti.first()->parentItem());
        QVERIFY(gruppo);
        QCOMPARE(gruppo->toolTip(), QStringLiteral("SuperRot"));
        for (QGraphicsItem* item : fatti) {
            QVERIFY(eDiTipo(item, TYPE_MESH));
            QCOMPARE(item->parentItem(), gruppo);
        }
        QVERIFY(b.w().getScene()->selectedItems().isEmpty());
        QCOMPARE(pila->count(), voci + 1);
        QCOMPARE(pila->undoText(), QStringLiteral("SuperRot"));
        pila->undo();
        QVERIFY(gruppo->deleted());

        const QByteArray file = b.byteUtente();
        QCOMPARE(file.size(), 58);
        QCOMPARE(tavemtest::hexDump(file),
                 tavemtest::hexDump(recordRotazione(100, 20, 20, 0, 360, 2, 0, 0, false, true)));
    }

    // Nothing usable selected: the file is written, then the message; no step is left.
    // A segment of 0.001 makes no mesh and borrows nothing from the element before it.
    void senzaProfilo()
    {
        Banco b;
        const int voci = b.w().undoStack->count();
        b.segmento(QLineF(0, 5, 0.001, 5));
        const auto mesh = b.ruota();
        QVERIFY(mesh.isEmpty());
        QCOMPARE(b.avvisi(), QStringList{QStringLiteral(
                                 "Nessun elemento generatore selezionato.\nSeleziona linee, curve o poligoni prima di eseguire SuperRot")});
        QCOMPARE(b.byteUtente().size(), 58);
        QCOMPARE(b.w().undoStack->count(), voci);

        b.avvisi().clear();
        b.rettangolo(QRectF(10, 0, 20, 20));
        const auto una = b.ruota();
        QCOMPARE(una.size(), 1);
        QVERIFY(b.avvisi().isEmpty());
    }

    // A rejected field: OK closes silently, makes nothing and writes nothing.
    void campoRifiutato()
    {
        Banco b;
        b.rettangolo(QRectF(10, 0, 20, 20));
        DialogSuperRot d(&b.w());
        Banco::scrivi(d, "lineEdit_inclinazione", QStringLiteral("90"));
        QCOMPARE(b.avvisi(), QStringList{QStringLiteral("Valore troppo grande")});
        b.avvisi().clear();
        Banco::premi(d, QDialogButtonBox::Ok);
        QVERIFY(b.avvisi().isEmpty());
        QVERIFY(d.elementiCreati().isEmpty());
        QVERIFY(!QFile::exists(b.fileUtente()));
    }

    // Values read from a damaged file are held to the form's ranges; an axis of 3 turns
    // about Y with no button on; a record cut short leaves the built-in values.
    void fileLetto()
    {
        {
            Banco b;
            QVERIFY(Banco::scriviByte(b.fileProgramma(),
                                      recordRotazione(7, 50000, 9, -1000, 1000, 3, 200, 5, true, false)));
            DialogSuperRot d(&b.w());
            QCOMPARE(d.parametri().partiCirconferenza, 1000);
            QCOMPARE(d.parametri().angoloIniziale, -360.0);
            QCOMPARE(d.parametri().angoloFinale, 360.0);
            QCOMPARE(d.parametri().inclinazione, 89.0);
            QCOMPARE(Banco::testo(d, "lineEdit_parti"), b.w().FormatCoefficienti().formatInt(1000));
            for (const char* bottone : {"radioButton", "radioButton_2", "radioButton_3"})
                QVERIFY(!d.findChild<QRadioButton*>(QLatin1String(bottone))->isChecked());
            QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox"))->isChecked());
            QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->isChecked());
        }
        {
            Banco b;
            b.segmento(QLineF(10, 0, 10, -20));
            QVERIFY(Banco::scriviByte(b.fileProgramma(), recordRotazione(100, 20, 0, 0, 360, 3, 0, 0, false, true)));
            const auto mesh = b.ruota();
            // About Y, row 0 on the drawn segment at height 0.
            const QPolygonF riga = tavemtest::rigaScena(mesh.first(), 0);
            QVERIFY(vicino(riga.at(0), QPointF(10, 0)));
            QVERIFY(vicino(riga.at(1), QPointF(10, -20)));
        }
        {
            Banco b;
            QByteArray corto = recordRotazione(100, 40, 0, 0, 180, 0, 0, 0, false, false);
            corto.chop(1);
            QVERIFY(Banco::scriviByte(b.fileProgramma(), corto));
            DialogSuperRot d(&b.w());
            QCOMPARE(d.parametri().partiCirconferenza, 20);
            QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButton_3"))->isChecked());
            QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->isChecked());
        }
    }
};

TAVEM_TEST(PassiRotazione)
TAVEM_TEST(SolidiRotazione)

} // namespace
} // namespace tst_solidorotazione

#include "tst_solidorotazione.moc"
