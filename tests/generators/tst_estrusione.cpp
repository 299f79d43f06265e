// The extrusion generator: the mesh and caps of a selected outline, the selection used up
// in the same undo step, grouping and elevation, refusals, and its 32-byte settings file.
#include "commands/addcommand.h"
#include "core/formatter.h"
#include "elements/ctipomurrec.h"
#include "generators/dialogestrusione.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/generators/bancogeneratori.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QCheckBox>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

namespace tst_estrusione {
namespace {

using tavemtest::BancoGeneratori;

// Test bench bound to the extrusion's settings file. A test first draws and selects its outline,
// then calls estrudi, which builds the dialog, fills it and confirms it in one go.
struct Banco : BancoGeneratori {
    Banco()
        : BancoGeneratori(QStringLiteral(ESTRUSION_SAVE))
    {
        // Lengths are kept in centimetres, so with this unit a typed "200" is also 200 in the
        // drawing, and tests can compare scene coordinates with the typed numbers directly.
        w().FormatLunghezza().setUnitaDiMisura(MyFormatter::kcentimetri);
    }
    // Opens the dialog, lets `compila` fill it, presses OK; the elements made.
    QList<QGraphicsItem*> estrudi(const std::function<void(DialogEstrusione&)>& compila)
    {
        // The dialog lives on the stack and is gone when the function returns. The list holds
        // pointers to elements placed in the drawing, so they can still be examined afterwards,
        // until the bench itself is destroyed.
        DialogEstrusione d(&w());
        compila(d);
        premi(d, QDialogButtonBox::Ok);
        return d.elementiCreati();
    }
    static void profondita(DialogEstrusione& d, const char* metri) { scrivi(d, "lineEdit_profonditaestrusione", QLatin1String(metri)); }
    static void spunta(DialogEstrusione& d, const char* box, bool acceso)
    {
        // setChecked signals a change only when the state differs, so asking for a state the box
        // already has leaves the form untouched. The name must match an existing check box,
        // because the result of findChild is used unchecked.
        d.findChild<QCheckBox*>(QLatin1String(box))->setChecked(acceso);
    }
};

// Lowest z over a list of elements. An empty list returns the starting 1e99, which fails any
// sensible comparison. Each item must be a CTipiElementi, since the cast result is used at once.
double minimoZ(const QList<QGraphicsItem*>& elementi)
{
    double minimo = 1e99;
    for (QGraphicsItem* item : elementi)
        minimo = std::min(minimo, dynamic_cast<CTipiElementi*>(item)->minZ());
    return minimo;
}

// Builds the settings record independently of the dialog's own code, so a changed field order or
// width shows up as a byte difference. The sizes are 4 bytes for the leading integer, 4 flags of 1
// byte and 3 doubles of 8: 4 + 4 + 24 = 32.
QByteArray recordEstrusione(bool chiusura, bool ruota, bool smussa, bool raggruppa, double prof, double pend,
                            double quota)
{
    return tavemtest::writeBytes(
        [&](QDataStream& out) { out << qint32(100) << chiusura << ruota << smussa << raggruppa << prof << pend << quota; });
}


// Checks on the elements made. Each test creates its own bench, so no window, undo stack or
// selection passes from one to the next.
class GeometriaEstrusione : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // 100 x 50 cm, depth 200, slope 0, caps and grouping on: one group of cap, mesh, cap
    // at the chosen elevation; the rectangle used up, back after one undo.
    void rettangoloRaggruppato()
    {
        Banco b;
        QUndoStack* pila = b.w().undoStack;
        // Counted before the rectangle is drawn. The later check for voci + 1 therefore also
        // relies on the bench adding its outline without pushing an undo step.
        const int voci = pila->count();
        CTipoRetRec* r = b.rettangolo(QRectF(0, 0, 100, 50));
        const auto fatti = b.estrudi([](DialogEstrusione& d) {
            Banco::profondita(d, "200");
            Banco::scrivi(d, "lineEdit_quotasulpiano", QStringLiteral("30"));
        });
        QCOMPARE(fatti.size(), 3);
        QVERIFY(eDiTipo(fatti.at(0), TYPE_POLYGON));
        QVERIFY(eDiTipo(fatti.at(1), TYPE_MESH));
        QVERIFY(eDiTipo(fatti.at(2), TYPE_POLYGON));
        // The group is reached through the mesh's parent, because the dialog's list holds the
        // three members and not the group itself.
        auto* gruppo = dynamic_cast<CTipoObjRec*>(fatti.at(1)->parentItem());
        QVERIFY(gruppo);
        for (QGraphicsItem* item : fatti)
            QCOMPARE(item->parentItem(), gruppo);
        QCOMPARE(gruppo->quotaElemento(), 30.0);

        auto* mesh = static_cast<CTipoMeshRec*>(fatti.at(1));
        // The mesh has two rows, the profile at the start and at the end of the extrusion. In each
        // row poly holds the plan points and zgrid the height at the same index.
        QCOMPARE(mesh->m_rigaGrid.size(), 2);
        const QPolygonF sotto = tavemtest::rigaScena(mesh, 0);
        const QPolygonF sopra = tavemtest::rigaScena(mesh, 1);
        QCOMPARE(sotto.size(), 5);
        // The outline is stood upright: x stays as it is and y turns into height. With slope 0 the
        // depth then runs in plan towards negative y, so the second row lies 200 away from the
        // first with equal x.
        double xMin = 1e99, xMax = -1e99, zMin = 1e99, zMax = -1e99;
        for (int i = 0; i < sotto.size(); ++i) {
            QCOMPARE(sopra.at(i).y() - sotto.at(i).y(), -200.0);
            QCOMPARE(sopra.at(i).x(), sotto.at(i).x());
            xMin = std::min(xMin, sotto.at(i).x());
            xMax = std::max(xMax, sotto.at(i).x());
            // Grid heights are relative to the mesh, so its own elevation is added. The 30 typed
            // in the form sits on the group and is not part of this sum, which is why the range
            // expected below is 0 to 50 and not 30 to 80.
            const double z = mesh->m_rigaGrid.at(0)->zgrid.at(i) + mesh->quotaElemento();
            zMin = std::min(zMin, z);
            zMax = std::max(zMax, z);
        }
        QCOMPARE(xMin, 0.0);
        QCOMPARE(xMax, 100.0);
        QCOMPARE(zMin, 0.0);
        QCOMPARE(zMax, 50.0);
        // Five vertices for a four-cornered outline: the closing point repeats the first.
        QCOMPARE(static_cast<CTipoSolSpezRec*>(fatti.at(0))->polygon().size(), 5);

        // The used outline is marked deleted and hidden but not destroyed, so the pointer can
        // still be read here and undo can bring the same object back.
        QVERIFY(r->deleted());
        QVERIFY(!r->isVisible());
        QCOMPARE(pila->count(), voci + 1);
        QCOMPARE(pila->undoText(), QStringLiteral("Estrusione"));
        pila->undo();
        QVERIFY(!r->deleted());
        QVERIFY(r->isVisible());
        QVERIFY(gruppo->deleted());
    }

    // The polygon the outline was converted into leaves the drawing and is freed once
    // no command can bring it back.
    void poligonoConvertitoLiberato()
    {
        Banco b;
        QUndoStack* pila = b.w().undoStack;
        b.rettangolo(QRectF(0, 0, 100, 50));
        b.estrudi([](DialogEstrusione& d) { Banco::profondita(d, "200"); });
        // The last command on the stack is the extrusion. Its first child is the conversion of the
        // rectangle into a polygon, whose own first child is the command that added that polygon.
        // A new child placed ahead of either would break this path.
        const QUndoCommand* conversione = pila->command(pila->count() - 1)->child(0);
        QCOMPARE(conversione->text(), QStringLiteral("trasforma in poligono"));
        auto* aggiunta = dynamic_cast<const AddCommand*>(conversione->child(0));
        QVERIFY(aggiunta);
        auto* poligono = dynamic_cast<CTipoSolSpezRec*>(aggiunta->item());
        QVERIFY(poligono);
        // The polygon has already left the scene while the undo stack still refers to it, so being
        // out of the scene is not enough reason to free it.
        QVERIFY(!poligono->scene());
        // QPointer turns null by itself when the object is destroyed, so the test can ask about
        // the polygon without touching freed memory.
        QPointer<CTipoSolSpezRec> guardia(poligono);
        b.w().emptyGarbage();
        // Objects released through deleteLater die only when their deferred event is delivered. No
        // event loop is running at this point, so the events are sent by hand; without this the
        // next check would prove nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guardia.isNull());
        // Clearing the stack destroys the commands, after which no undo can need the polygon. The
        // same collection that spared it before must now free it.
        pila->clear();
        b.w().emptyGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guardia.isNull());
    }

    // Slope 90: the top profile straight above the bottom one, the depth higher.
    void pendenzaVerticale()
    {
        Banco b;
        b.rettangolo(QRectF(0, 0, 100, 50));
        const auto fatti = b.estrudi([](DialogEstrusione& d) {
            Banco::profondita(d, "200");
            Banco::scrivi(d, "lineEdit_pendenza", QStringLiteral("90"));
        });
        auto* mesh = static_cast<CTipoMeshRec*>(fatti.at(1));
        const QPolygonF sotto = tavemtest::rigaScena(mesh, 0);
        const QPolygonF sopra = tavemtest::rigaScena(mesh, 1);
        for (int i = 0; i < sotto.size(); ++i) {
            // An absolute tolerance is used because the expected difference is zero, where a
            // relative comparison is of no use. The cosine of 90 degrees in doubles is about
            // 6e-17, which times 200 leaves roughly 1e-14.
            QVERIFY(std::abs(sopra.at(i).y() - sotto.at(i).y()) < 1e-9);
            // Both rows belong to the same mesh, so its elevation cancels out and the raw grid
            // heights can be subtracted.
            QCOMPARE(mesh->m_rigaGrid.at(1)->zgrid.at(i) - mesh->m_rigaGrid.at(0)->zgrid.at(i), 200.0);
        }
    }

    // With the section turned and slope 0 the heights are mirrored: y instead of -y.
    void sezioneRuotata()
    {
        Banco b;
        // Starting at y = 10 makes the lowering visible. Turned, the heights 10 and 60 become 0
        // and 50; unturned, -10 and -60 would become 50 and 0, so the two cases cannot be
        // confused.
        b.rettangolo(QRectF(0, 10, 100, 50));
        const auto fatti = b.estrudi([](DialogEstrusione& d) {
            Banco::profondita(d, "200");
            Banco::spunta(d, "checkBox_ruotaestrusione", true);
            Banco::spunta(d, "checkBox_raggruppa", false);
        });
        auto* mesh = static_cast<CTipoMeshRec*>(fatti.at(1));
        const QPolygonF sotto = tavemtest::rigaScena(mesh, 0);
        // Heights lowered so the lowest is at 0: y - 10.
        for (int i = 0; i < sotto.size(); ++i) {
            // Points 2 and 3 are the corners at y = 60. Points 0 and 1, and point 4 that repeats
            // point 0, lie at y = 10.
            const double y = i == 2 || i == 3 ? 60 : 10;
            QCOMPARE(mesh->m_rigaGrid.at(0)->zgrid.at(i) + mesh->quotaElemento(), y - 10);
        }
    }

    // A closed polygon of 4 vertices: 5 profile points, caps of 5 vertices.
    void poligonoChiuso()
    {
        Banco b;
        // The four vertices are given without repeating the first, so the fifth point counted
        // below comes from closing the outline.
        b.poligono(QPolygonF({{0, 0}, {40, 0}, {40, 30}, {0, 30}}));
        const auto fatti = b.estrudi([](DialogEstrusione& d) { Banco::profondita(d, "50"); });
        QCOMPARE(fatti.size(), 3);
        QCOMPARE(static_cast<CTipoMeshRec*>(fatti.at(1))->m_rigaGrid.at(0)->poly.size(), 5);
        QCOMPARE(static_cast<CTipoSolSpezRec*>(fatti.at(0))->polygon().size(), 5);
        QCOMPARE(static_cast<CTipoSolSpezRec*>(fatti.at(2))->polygon().size(), 5);
    }

    // Two elements: cap, mesh, cap twice. Without grouping the lowest point of all lies
    // at the elevation, each element recorded on its own in the one step.
    void dueElementiSenzaGruppo()
    {
        Banco b;
        QUndoStack* pila = b.w().undoStack;
        b.rettangolo(QRectF(0, 0, 100, 50));
        // As heights, -y, the first outline spans -50 to 0 and this one 60 to 80. The lowest of
        // all is -50, so reaching elevation 25 takes a common rise of 75.
        b.rettangolo(QRectF(200, -80, 20, 20));
        const auto fatti = b.estrudi([](DialogEstrusione& d) {
            Banco::profondita(d, "10");
            Banco::scrivi(d, "lineEdit_quotasulpiano", QStringLiteral("25"));
            Banco::spunta(d, "checkBox_raggruppa", false);
        });
        QCOMPARE(fatti.size(), 6);
        // The order repeats every three elements, so the meshes are at positions 1 and 4.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(eDiTipo(fatti.at(i), TYPE_MESH), i % 3 == 1);
        for (QGraphicsItem* item : fatti)
            QCOMPARE(item->parentItem(), b.w().currentLayer());
        QCOMPARE(minimoZ(fatti), 25.0);
        pila->undo();
        for (QGraphicsItem* item : fatti)
            QVERIFY(dynamic_cast<CTipiElementi*>(item)->deleted());
    }

    // Walls are no outline: told, nothing made, no step, no file.
    void soloMuri()
    {
        Banco b;
        QUndoStack* pila = b.w().undoStack;
        const int voci = pila->count();
        auto* muro = new CTipoMurRec(b.w().currentLayer(), &b.w());
        muro->setLine(QLineF(0, 0, 100, 0));
        Banco::seleziona(muro);
        const auto fatti = b.estrudi([](DialogEstrusione& d) { Banco::profondita(d, "10"); });
        QVERIFY(fatti.isEmpty());
        // The text is compared whole, including the line break at its end, and the list must hold
        // this one warning and no other.
        QCOMPARE(b.avvisi(), QStringList{QStringLiteral("Elementi selezionati non validi.\n")});
        QCOMPARE(pila->count(), voci);
        QVERIFY(!QFile::exists(b.fileUtente()));
    }

    // A refused field, even followed by a good one, stops OK with the extrusion's message.
    void campoRifiutato()
    {
        Banco b;
        CTipoRetRec* r = b.rettangolo(QRectF(0, 0, 100, 50));
        const auto fatti = b.estrudi([&b](DialogEstrusione& d) {
            Banco::profondita(d, "-5");
            Banco::scrivi(d, "lineEdit_quotasulpiano", QStringLiteral("10"));
            // Empties the warnings after the fields are filled, so what is compared later comes
            // from pressing OK alone.
            b.avvisi().clear();
        });
        QVERIFY(fatti.isEmpty());
        QCOMPARE(b.avvisi(), QStringList{QStringLiteral("Errore:estrusione non generata")});
        // A refusal must come before the outline is consumed: the rectangle stays in the drawing
        // and no settings are stored.
        QVERIFY(!r->deleted());
        QVERIFY(!QFile::exists(b.fileUtente()));
    }
};

// Checks on what the form remembers: built-in values, the user's file, the program's file, and
// records that must be set aside.
class ImpostazioniEstrusione : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // First opening: the built-in values; after OK the 32-byte record in field order.
    void valoriPropriEFile()
    {
        Banco b;
        b.rettangolo(QRectF(0, 0, 100, 50));
        // A failed QCOMPARE or QVERIFY in this lambda leaves only the lambda. OK is still pressed
        // and the test goes on, so later failures may follow from the first one.
        b.estrudi([](DialogEstrusione& d) {
            QCOMPARE(Banco::testo(d, "lineEdit_profonditaestrusione"), b_lunghezza(d, 0));
            QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_chiusuraestremita"))->isChecked());
            QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_ruotaestrusione"))->isChecked());
            QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_smussa"))->isChecked());
            QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->isChecked());
            Banco::profondita(d, "200");
            Banco::scrivi(d, "lineEdit_pendenza", QStringLiteral("15"));
            Banco::scrivi(d, "lineEdit_quotasulpiano", QStringLiteral("-7.5"));
            Banco::spunta(d, "checkBox_smussa", true);
        });
        const QByteArray atteso = recordEstrusione(true, false, true, true, 200, 15, -7.5);
        QCOMPARE(atteso.size(), 32);
        // Compared as hexadecimal text so that a mismatch shows which bytes differ.
        QCOMPARE(tavemtest::hexDump(b.byteUtente()), tavemtest::hexDump(atteso));
        // Read back: the same form.
        DialogEstrusione d(&b.w());
        // A second dialog on the same window starts from the file that OK has just written.
        QCOMPARE(d.parametri().profondita, 200.0);
        QCOMPARE(d.parametri().pendenza, 15.0);
        QCOMPARE(d.parametri().quotaSulPiano, -7.5);
        QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_smussa"))->isChecked());
        QCOMPARE(Banco::testo(d, "lineEdit_pendenza"), b.w().FormatAngle().formatReal(15));
    }

    // The program's file serves until the user's exists; OK writes the user's own.
    void cartellaProgramma()
    {
        Banco b;
        // Depth, slope, closing, turning and grouping all differ from the built-in values, so a
        // form that ignored this file would be noticed.
        QVERIFY(Banco::scriviByte(b.fileProgramma(), recordEstrusione(false, true, false, false, 80, 45, 12)));
        b.rettangolo(QRectF(0, 0, 10, 10));
        b.estrudi([](DialogEstrusione& d) {
            QCOMPARE(d.parametri().profondita, 80.0);
            QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_chiusuraestremita"))->isChecked());
        });
        // OK was pressed without editing anything, so the user's file must repeat the record
        // exactly, while the program's copy keeps its bytes.
        QCOMPARE(b.byteUtente(), recordEstrusione(false, true, false, false, 80, 45, 12));
        QCOMPARE(Banco::leggiByte(b.fileProgramma()), recordEstrusione(false, true, false, false, 80, 45, 12));
    }

    // A record cut short, or with a value out of its field, gives the built-in values.
    void recordRifiutato_data()
    {
        QTest::addColumn<QByteArray>("byte");
        // Twenty bytes hold the integer, the flags, the whole depth and half of the slope (4 + 4 +
        // 8 + 4). The depth of 80 is readable, yet the form must show 0: a record is taken whole
        // or not at all.
        QTest::newRow("cut short") << recordEstrusione(false, true, true, false, 80, 45, 12).left(20);
        QTest::newRow("negative depth") << recordEstrusione(false, true, true, false, -80, 45, 12);
        QTest::newRow("slope past 360") << recordEstrusione(false, true, true, false, 80, 400, 12);
    }
    void recordRifiutato()
    {
        QFETCH(QByteArray, byte);
        Banco b;
        QVERIFY(Banco::scriviByte(b.fileUtente(), byte));
        DialogEstrusione d(&b.w());
        QCOMPARE(d.parametri().profondita, 0.0);
        QCOMPARE(d.parametri().pendenza, 0.0);
        // The rejected records have closing and grouping switched off, so finding both on shows
        // that no flag was kept from them.
        QVERIFY(d.parametri().chiusuraEstremita);
        QVERIFY(d.parametri().raggruppa);
    }

    // From the menu: the real dialog; Cancel writes nothing.
    void dalMenuEAnnulla()
    {
        Banco b;
        b.rettangolo(QRectF(0, 0, 100, 50));
        // Prepared before the menu action is triggered, because the trigger may not return until
        // the dialog has been answered.
        const tavemtest::RispostaDialogo<DialogEstrusione> risposta([](DialogEstrusione* d) {
            Banco::profondita(*d, "300");
            Banco::premi(*d, QDialogButtonBox::Cancel);
        });
        b.w().findChild<QAction*>(QStringLiteral("actionEstrusione"))->trigger();
        QCOMPARE(risposta.risposte, 1);
        QVERIFY(!QFile::exists(b.fileUtente()));
        QVERIFY(b.avvisi().isEmpty());
    }

public:
    // Formats a length as the dialog's own window would, so the expected text follows the unit and
    // decimals in use. The dialog's parent must be the MainWindow. Being outside the slots
    // section, it is not run as a test.
    static QString b_lunghezza(DialogEstrusione& d, double v)
    {
        return qobject_cast<MainWindow*>(d.parentWidget())->FormatLunghezza().formatReal(v);
    }
};

TAVEM_TEST(GeometriaEstrusione)
TAVEM_TEST(ImpostazioniEstrusione)

} // namespace
} // namespace tst_estrusione

#include "tst_estrusione.moc"
