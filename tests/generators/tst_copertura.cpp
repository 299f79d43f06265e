// The roof tiles generator: the built-in pitch's 110 elements in one undo step, the
// derived steps and heights, the short row, the channels, the cases that make fewer
// tiles, grouping, refusals and the 69-byte settings file with its older format.
#include "core/ctipomateriale.h"
#include "core/formatter.h"
#include "generators/dialogrooftiles.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/generators/bancogeneratori.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace tst_copertura {
namespace {

using tavemtest::BancoGeneratori;

// Each test builds its own bench, so the base class clears the settings file before and after it
// and no test sees values saved by another. The window must outlive the use of the created
// elements: they are still read through raw pointers after the dialog that made them is gone.
struct Banco : BancoGeneratori {
    Banco()
        : BancoGeneratori(QStringLiteral(ROOFTALES_SAVE))
    {
        // The fields are typed as plain numbers, so the unit decides what they mean: in
        // centimetres "79" is 79, while in metres it would be stored as 7900 and the expected
        // counts would no longer hold.
        w().FormatLunghezza().setUnitaDiMisura(MyFormatter::kcentimetri);
    }
    // One complete run: the dialog loads its settings on construction, `compila` then changes
    // fields, and OK builds. An empty `compila` tests the loaded values as they are. The list is
    // copied out before the dialog is destroyed on return.
    QList<QGraphicsItem*> genera(const std::function<void(DialogRoofTiles&)>& compila = {})
    {
        DialogRoofTiles d(&w());
        if (compila)
            compila(d);
        premi(d, QDialogButtonBox::Ok);
        return d.elementiCreati();
    }
    // Clicks only when the state differs, since a click toggles: a box already at `acceso` would
    // be switched the wrong way. A click also emits clicked(), which setChecked() does not.
    static void spunta(DialogRoofTiles& d, const char* nome, bool acceso)
    {
        auto* c = d.findChild<QCheckBox*>(QLatin1String(nome));
        if (c->isChecked() != acceso)
            c->click();
    }
};

// Keeps the flat tiles in creation order, so first() is the first row's tile and last() the short
// row's when there is one.
QList<CTipoSolSpezRec*> tegole(const QList<QGraphicsItem*>& elementi)
{
    QList<CTipoSolSpezRec*> t;
    for (QGraphicsItem* e : elementi)
        if (auto* s = dynamic_cast<CTipoSolSpezRec*>(e))
            t.append(s);
    return t;
}

// Covers and channels are both meshes and come back mixed, in creation order; the callers tell
// them apart by index.
QList<CTipoMeshRec*> coppi(const QList<QGraphicsItem*>& elementi)
{
    QList<CTipoMeshRec*> c;
    for (QGraphicsItem* e : elementi)
        if (auto* m = dynamic_cast<CTipoMeshRec*>(e))
            c.append(m);
    return c;
}

// Half the distance across a row's end nodes: the tile's radius at that end.
double raggio(const CTipoMeshRec* m, int riga)
{
    // A row holds nine nodes, 0 to 8, with node 4 in the middle. The measure uses x alone, which
    // suits tiles whose width lies along x; ends 16 apart give 8.
    const QPolygonF p = tavemtest::rigaScena(m, riga);
    return qAbs(p.at(0).x() - p.at(8).x()) / 2;
}

// The expected bytes, built apart from the dialog's own writer. Order and types are the format: 4
// bytes of format number, seven doubles (56), four bools (4) and the material's qint32 (4) make
// 68, and the grouping flag of formats above 100 makes 69.
QByteArray recordCopertura(qint32 formato, bool raggruppa, qint32 materiale = 0)
{
    return tavemtest::writeBytes([&](QDataStream& out) {
        out << formato << 400.0 << 300.0 << 1.0 << 40.0 << 30.0 << 18.0 << 8.0 << true << true << false << false
            << materiale;
        // A format-100 record has no grouping byte, so `raggruppa` is ignored for it and the
        // record ends at 68 bytes.
        if (formato > 100)
            out << raggruppa;
    });
}

class Copertura : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // From the menu with the built-in values: 11 flat tiles then 99 covers, one undo
    // step "RoofTiles" of 110 add commands; the derived steps; the 69-byte file.
    void valoriIniziali()
    {
        Banco b;
        QUndoStack* pila = b.w().undoStack;
        const int voci = pila->count();
        QList<QGraphicsItem*> fatti;
        // The answer must be in place before the menu action is triggered. The elements are
        // collected inside it, while the dialog still exists.
        const tavemtest::RispostaDialogo<DialogRoofTiles> risposta([&fatti](DialogRoofTiles* d) {
            QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("comboBox"))->currentIndex(), 0);
            Banco::premi(*d, QDialogButtonBox::Ok);
            fatti = d->elementiCreati();
        });
        b.w().findChild<QAction*>(QStringLiteral("actionRoofTiles"))->trigger();
        QCOMPARE(risposta.risposte, 1);
        QVERIFY(b.avvisi().isEmpty());

        // With pitch step 30 and angle 18: S = 30 cos 18 = 28.53, L = S + 3, T = tan 18 and R = 30
        // sin 18 = 9.27. The depth 300 holds N = 10 whole steps and leaves 300 - 285.32 = 14.68
        // for the short row; the eave 400 over 40 gives M = 10.
        const DialogRoofTiles::Derivati d = DialogRoofTiles::deriva(DialogRoofTiles::Parametri());
        QCOMPARE(d.S, 28.531695488854606);
        QCOMPARE(d.L, 31.531695488854606);
        QCOMPARE(d.T, 0.3249196962329063);
        QCOMPARE(d.R, 9.270509831248422);
        QCOMPARE(d.N, 10);
        QCOMPARE(d.M, 10);
        QCOMPARE(d.resto, 14.683045111453964);

        QCOMPARE(fatti.size(), 110);
        // Ten full rows and the short one give 11 flat tiles. Each row carries 9 covers, one fewer
        // than M, hence 99.
        const auto t = tegole(fatti.mid(0, 11));
        QCOMPARE(t.size(), 11);
        QCOMPARE(coppi(fatti.mid(11)).size(), 99);
        // The first two values are the thickness 1 measured vertically, 1 / cos 18 = 1.0515. The
        // others are the rise over the tile's length: L * T = 10.245 for a full tile, resto * T =
        // 4.771 for the short one.
        QCOMPARE(t.first()->mz, (QList<qreal>{1.0514622242382672, 1.0514622242382672, 10.24526891994714,
                                              10.24526891994714}));
        QCOMPARE(t.last()->mz, (QList<qreal>{1.0514622242382672, 1.0514622242382672, 4.770810557387682,
                                             4.770810557387682}));
        QCOMPARE(t.at(1)->quota(), 1 + 9.270509831248422);
        QCOMPARE(t.first()->polygon(), QPolygonF({{0, 0}, {400, 0}, {400, -31.531695488854606},
                                                  {0, -31.531695488854606}}));
        QCOMPARE(t.first()->spessoreSolaio(), 1.0514622242382672);
        QVERIFY(!t.first()->complanare());

        QCOMPARE(pila->count(), voci + 1);
        QCOMPARE(pila->command(voci)->text(), QStringLiteral("RoofTiles"));
        QCOMPARE(pila->command(voci)->childCount(), 110);
        pila->undo();
        // Undo marks the elements deleted without destroying them, so these pointers stay valid
        // and redo can bring the same objects back.
        for (QGraphicsItem* e : fatti)
            QVERIFY(dynamic_cast<CTipiElementi*>(e)->deleted());
        pila->redo();
        QVERIFY(!dynamic_cast<CTipiElementi*>(fatti.last())->deleted());

        const QByteArray file = b.byteUtente();
        QCOMPARE(file.size(), 69);
        QCOMPARE(tavemtest::hexDump(file), tavemtest::hexDump(recordCopertura(101, false)));
    }

    // Channels interleave after each cover; the short row's covers narrow and its
    // channels widen by F times its share of a full tile.
    void coppiEFilaCorta()
    {
        Banco b;
        const auto fatti = b.genera([](DialogRoofTiles& d) { Banco::spunta(d, "checkBox_coppiinferiori", true); });
        QCOMPARE(fatti.size(), 11 + 99 + 99);
        const auto c = coppi(fatti);
        QCOMPARE(c.size(), 198);
        // Row 0: the cover at x = 40 then its channel at x = 20.
        QCOMPARE(tavemtest::rigaScena(c.at(0), 0).at(4).x(), 40.0);
        QCOMPARE(tavemtest::rigaScena(c.at(1), 0).at(4).x(), 20.0);
        QCOMPARE(c.at(0)->m_rigaGrid.at(0)->zgrid.at(4), 8.0);
        QCOMPARE(c.at(1)->m_rigaGrid.at(0)->zgrid.at(4), -8.0);
        QCOMPARE(c.at(0)->m_meshQuota, 1.0);
        QCOMPARE(c.at(1)->m_meshQuota, 5.0);
        QCOMPARE(raggio(c.at(0), 1), 7.0);
        QCOMPARE(raggio(c.at(1), 1), 9.0);
        // Each cover is followed by its channel, so the last two meshes are the short row's final
        // pair.
        const CTipoMeshRec* coperturaCorta = c.at(c.size() - 2);
        const CTipoMeshRec* canaleCorto = c.last();
        QCOMPARE(raggio(coperturaCorta, 0), 8.0);
        // The share is resto / L = 14.683 / 31.532 = 0.4657. The full tile changes its radius by
        // 1, from 8 to 7 or 9, so the short one ends at 8 - 0.4657 or 8 + 0.4657.
        QCOMPARE(raggio(coperturaCorta, 1), 7.534340133512836);
        QCOMPARE(raggio(canaleCorto, 0), 8.0);
        QCOMPARE(raggio(canaleCorto, 1), 8.465659866487165);
    }

    // Pitches that make fewer tiles.
    void casiRidotti_data()
    {
        QTest::addColumn<QString>("gronda");
        QTest::addColumn<QString>("angolo");
        QTest::addColumn<bool>("tegoleAccese");
        QTest::addColumn<bool>("coppiAccesi");
        QTest::addColumn<int>("numTegole");
        QTest::addColumn<int>("numCoppi");
        // Nothing built leaves no step.
        QTest::addColumn<int>("passi");
        // 79 over 40 holds one whole step, and one fewer than that leaves no cover; the flat tiles
        // do not depend on it, so all 11 remain.
        QTest::newRow("A < 2D: no curved tiles") << "79" << "18" << true << true << 11 << 0 << 1;
        QTest::newRow("all off: nothing") << "400" << "18" << false << false << 0 << 0 << 0;
        // C = 0: S = 30, N = 10, rest 0: no short row.
        QTest::newRow("C = 0") << "400" << "0" << true << true << 10 << 90 << 1;
    }
    void casiRidotti()
    {
        QFETCH(QString, gronda);
        QFETCH(QString, angolo);
        QFETCH(bool, tegoleAccese);
        QFETCH(bool, coppiAccesi);
        QFETCH(int, passi);
        Banco b;
        const int voci = b.w().undoStack->count();
        const auto fatti = b.genera([&](DialogRoofTiles& d) {
            Banco::scrivi(d, "lineEdit_lunghezzagronda", gronda);
            Banco::scrivi(d, "lineEdit_angolotetto", angolo);
            Banco::spunta(d, "checkBox_generategole", tegoleAccese);
            Banco::spunta(d, "checkBox_coppisuperiori", coppiAccesi);
        });
        QVERIFY(b.avvisi().isEmpty());
        QTEST(int(tegole(fatti).size()), "numTegole");
        QTEST(int(coppi(fatti).size()), "numCoppi");
        QCOMPARE(b.w().undoStack->count(), voci + passi);
        // The settings are saved even when nothing is built: the "all off" row adds no undo step
        // but still leaves a full record.
        QCOMPARE(b.byteUtente().size(), 69);
        // At angle 0 the vertical thickness is 1 / cos 0 = 1 and the rise is 0.
        if (angolo == QLatin1String("0"))
            QCOMPARE(tegole(fatti).first()->mz, (QList<qreal>{1, 1, 0, 0}));
    }

    // A refused angle builds nothing, adds no step and writes no file.
    void rifiuti()
    {
        Banco b;
        const int voci = b.w().undoStack->count();
        {
            DialogRoofTiles d(&b.w());
            Banco::scrivi(d, "lineEdit_angolotetto", QStringLiteral("85"));
            QCOMPARE(b.avvisi(), QStringList{QStringLiteral("Valore troppo grande")});
            // The field's own warning is cleared so that the next comparison sees only the one
            // raised by OK.
            b.avvisi().clear();
            Banco::premi(d, QDialogButtonBox::Ok);
            QCOMPARE(b.avvisi(), QStringList{QStringLiteral("Errore in inserimento dati. Operazione non eseguita")});
            QVERIFY(d.elementiCreati().isEmpty());
        }
        // Checked after the dialog's scope has closed, so a step or file left by its destruction
        // would be caught too.
        QCOMPARE(b.w().undoStack->count(), voci);
        QVERIFY(!QFile::exists(b.fileUtente()));
    }

    // Grouping on: one object holding the 110 elements, one add command. A format-100
    // file leaves grouping off; the chosen material reaches every tile, the short row
    // included.
    void gruppoFileMateriale()
    {
        Banco b;
        // The record below selects material 2, so the list needs at least three entries for that
        // index to exist. numMateriali is brought in line with the list before the dialog opens.
        while (b.w().materiale.size() < 3) {
            auto* m = new CTipoMateriale(&b.w());
            m->nomeMateriale = QStringLiteral("M%1").arg(b.w().materiale.size());
            b.w().materiale.append(m);
        }
        b.w().numMateriali = int(b.w().materiale.size());
        // No user file exists yet, so the dialog falls back to this one in the program's folder.
        QVERIFY(Banco::scriviByte(b.fileProgramma(), recordCopertura(101, true, 2)));
        const int voci = b.w().undoStack->count();
        const auto fatti = b.genera([](DialogRoofTiles& d) {
            QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->isChecked());
            QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox"))->currentIndex(), 2);
        });
        QCOMPARE(fatti.size(), 110);
        // The returned list still holds the 110 single elements; the group is reached as their
        // parent and stands on the floor in their place.
        auto* gruppo = dynamic_cast<CTipoObjRec*>(fatti.first()->parentItem());
        QVERIFY(gruppo);
        QCOMPARE(gruppo->parentItem(), b.w().currentLayer());
        QCOMPARE(b.w().undoStack->count(), voci + 1);
        // The command adds the group alone, against 110 child commands when grouping is off.
        QCOMPARE(b.w().undoStack->command(voci)->childCount(), 1);
        const auto t = tegole(fatti);
        for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
            QCOMPARE(t.last()->solaioMat(parte), b.w().materiale.at(2));
        QCOMPARE(coppi(fatti).last()->materiale(), b.w().materiale.at(2));

        // The run above saved a user file with grouping on. This overwrites it, and being the
        // user's it is read before the program's copy, which also has grouping on. The `true`
        // passed here never reaches the bytes.
        QVERIFY(Banco::scriviByte(b.fileUtente(), recordCopertura(100, true)));
        DialogRoofTiles d(&b.w());
        QVERIFY(!d.parametri().raggruppa);
        QVERIFY(d.parametri().coppiSuperiori);
    }
};

TAVEM_TEST(Copertura)

} // namespace
} // namespace tst_copertura

#include "tst_copertura.moc"
