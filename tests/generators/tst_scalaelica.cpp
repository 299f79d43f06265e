// The spiral stair: the elements of the built-in stair and their measures, the
// subdivisions of long stairs, the mirrored anticlockwise stair, what the pole and the
// railing height switch, the refusals, the undo step, and the 119-byte settings file.
#include "core/formatter.h"
#include "generators/dialogspiralstair.h"
#include "styles/materialicombobox.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/generators/bancogeneratori.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tst_scalaelica {
namespace {

using tavemtest::BancoGeneratori;

struct Banco : BancoGeneratori {
    Banco()
        : BancoGeneratori(QStringLiteral(SPIRALSTAIR_SAVE))
    {
        w().FormatLunghezza().setUnitaDiMisura(MyFormatter::kcentimetri);
    }
    // The stair of the built-in values changed by `cambia`, built without recording.
    QList<QGraphicsItem*> scala(const std::function<void(DialogSpiralStair::Parametri&)>& cambia = {})
    {
        DialogSpiralStair d(&w());
        if (cambia)
            cambia(d.parametri());
        ultimoEsito = d.creaScala();
        suddivisioni = d.suddivisioni();
        return d.elementiCreati();
    }
    bool ultimoEsito = false;
    int suddivisioni = 0;
};

int contaMesh(const QList<QGraphicsItem*>& elementi)
{
    return int(std::count_if(elementi.cbegin(), elementi.cend(), [](QGraphicsItem* i) { return eDiTipo(i, TYPE_MESH); }));
}

CTipoSolSpezRec* poligono(QGraphicsItem* item)
{
    return dynamic_cast<CTipoSolSpezRec*>(item);
}

// Every plan point of an element, in scene coordinates, in its own order.
QPolygonF puntiPianta(QGraphicsItem* item)
{
    if (auto* p = poligono(item))
        return p->mapToScene(p->polygon());
    QPolygonF punti;
    auto* mesh = static_cast<CTipoMeshRec*>(item);
    for (int r = 0; r < mesh->m_rigaGrid.size(); ++r)
        punti << tavemtest::rigaScena(mesh, r);
    return punti;
}


class GeometriaScala : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The built-in stair: 166 elements in the order tubes, ends, risers, bands, soffit,
    // end face, pole, posts and balusters, handrail, rails, outlines, walking line, arrow.
    void scalaPredefinita()
    {
        Banco b;
        const auto e = b.scala();
        QVERIFY(b.ultimoEsito);
        QCOMPARE(e.size(), 166);
        QCOMPARE(b.suddivisioni, 5);
        const QList<std::pair<int, bool>> blocchi = {{16 + 32, true}, {16, false}, {32 + 1, true}, {1 + 1 + 16 + 30, false},
                                                    {1 + 2, true}, {16 + 1 + 1, false}};
        int i = 0;
        for (const auto& [quanti, mesh] : blocchi)
            for (int k = 0; k < quanti; ++k, ++i)
                QVERIFY2(eDiTipo(e.at(i), TYPE_MESH) == mesh, qPrintable(QString::number(i)));
        QCOMPARE(contaMesh(e), 84);

        // Risers: tread angle 22.5 degrees, rise 18.75.
        CTipoSolSpezRec* alzata1 = poligono(e.at(48));
        CTipoSolSpezRec* alzata2 = poligono(e.at(49));
        QCOMPARE(alzata2->quota() - alzata1->quota(), 18.75);
        const QPolygonF a1 = alzata1->mapToScene(alzata1->polygon());
        const QPolygonF a2 = alzata2->mapToScene(alzata2->polygon());
        const double angolo = qRadiansToDegrees(std::atan2(a2.at(0).y(), a2.at(0).x()) - std::atan2(a1.at(0).y(), a1.at(0).x()));
        QVERIFY(std::abs(angolo - 22.5) < 1e-9);
        QVERIFY(std::abs(QLineF(QPointF(), a1.at(0)).length() - 87) < 1e-9);
        QVERIFY(std::abs(QLineF(QPointF(), a1.at(1)).length() - 13) < 1e-9);

        // The end face reaches down s - gi and s - go: gi about 58.90, go about 13.60.
        CTipoSolSpezRec* testata = poligono(e.at(48 + 16 + 33));
        QCOMPARE(testata->polygon().size(), 4);
        QVERIFY(std::abs((3 - testata->mz.at(3)) - 58.90) < 0.01);
        QVERIFY(std::abs((3 - testata->mz.at(2)) - 13.60) < 0.01);
        QCOMPARE(testata->quota(), 297.0);

        // The pole: 20 sides at radius 13, from the floor to 380.
        CTipoSolSpezRec* palo = poligono(e.at(98));
        QCOMPARE(palo->polygon().size(), 20);
        QCOMPARE(palo->quota(), 380.0);
        QCOMPARE(palo->spessoreSolaio(), 380.0);
        // The plan symbols: flat, the walking line 1 + 8 * 5 points, the arrow 3.
        QCOMPARE(poligono(e.at(164))->polygon().size(), 41);
        QCOMPARE(poligono(e.at(165))->polygon().size(), 3);
        QCOMPARE(poligono(e.at(165))->tipo3D(), int(dueDim));
        // The handrail: 9 rows of 15 * 5 + 2 points.
        auto* corrimano = static_cast<CTipoMeshRec*>(e.at(145));
        QCOMPARE(corrimano->m_rigaGrid.size(), 9);
        QCOMPARE(corrimano->m_rigaGrid.at(0)->poly.size(), 77);
    }

    // Subdivisions per tread fall as the stair grows, keeping the handrail under 1000.
    void suddivisioni_data()
    {
        QTest::addColumn<int>("pedate");
        QTest::addColumn<int>("attese");
        for (const auto& [n, s] : QList<std::pair<int, int>>{{1, 5}, {22, 5}, {23, 4}, {28, 4}, {29, 3}, {37, 3}, {38, 2}, {55, 2}, {56, 1}, {200, 1}})
            QTest::addRow("%d treads", n) << n << s;
    }
    void suddivisioni()
    {
        QFETCH(int, pedate);
        QFETCH(int, attese);
        Banco b;
        const auto e = b.scala([pedate](DialogSpiralStair::Parametri& p) { p.numeroPedate = pedate; });
        QVERIFY(b.ultimoEsito);
        QCOMPARE(b.suddivisioni, attese);
        // One subdivision is the least there is: past about 110 treads the tubes grow on.
        if (attese > 1)
            for (QGraphicsItem* item : e)
                if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item); mesh && mesh->m_rigaGrid.size() == 9)
                    QVERIFY(mesh->m_rigaGrid.at(0)->poly.size() * 9 < 1000);
    }

    // Anticlockwise is the clockwise stair mirrored about x, element by element (the
    // pole's sides and the arrow's barbs come in another order).
    void antiorarioSpecchiato()
    {
        Banco b;
        const auto orario = b.scala();
        const auto antiorario = b.scala([](DialogSpiralStair::Parametri& p) { p.orario = false; });
        QCOMPARE(antiorario.size(), orario.size());
        for (int i = 0; i < orario.size(); ++i) {
            const QPolygonF a = puntiPianta(orario.at(i));
            const QPolygonF s = puntiPianta(antiorario.at(i));
            QCOMPARE(s.size(), a.size());
            for (int k = 0; k < a.size(); ++k) {
                const QPointF specchio(a.at(k).x(), -a.at(k).y());
                const bool trovato = std::any_of(s.cbegin(), s.cend(),
                                                 [&](QPointF q) { return QLineF(q, specchio).length() < 1e-9; });
                QVERIFY2(trovato, qPrintable(QStringLiteral("element %1 point %2").arg(i).arg(k)));
            }
        }
    }

    // Pole above 0.001: pole only; below: a full inner railing; exactly 0.001: neither.
    // Railing height 0.001 or less: the stair ends with the pole.
    void paloERinghiera_data()
    {
        QTest::addColumn<double>("palo");
        QTest::addColumn<double>("ringhiera");
        QTest::addColumn<int>("elementi");
        QTest::newRow("pole") << 380.0 << 80.0 << 166;
        QTest::newRow("no pole: inner railing") << 0.0 << 80.0 << 166 - 1 + 16 + 1 + 2;
        QTest::newRow("pole 0.001: neither") << 0.001 << 80.0 << 165;
        QTest::newRow("no railing") << 380.0 << 0.001 << 99;
    }
    void paloERinghiera()
    {
        QFETCH(double, palo);
        QFETCH(double, ringhiera);
        QFETCH(int, elementi);
        Banco b;
        const auto e = b.scala([&](DialogSpiralStair::Parametri& p) {
            p.altezzaPalo = palo;
            p.altezzaRinghiera = ringhiera;
        });
        QCOMPARE(e.size(), elementi);
        if (ringhiera <= 0.001)
            QCOMPARE(poligono(e.last())->polygon().size(), 20);
    }

    // Values that would divide by zero, or too many elements, are refused before
    // anything is made.
    void rifiutate_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("avviso");
        const QString errore = QStringLiteral("Errore in inserimento dati. Operazione non eseguita");
        QTest::newRow("equal angles") << 0 << errore;
        QTest::newRow("inner radius 0 with a slab") << 1 << errore;
        QTest::newRow("no tread") << 2 << errore;
        QTest::newRow("too many balusters") << 3 << QStringLiteral("La generazione creerebbe");
    }
    void rifiutate()
    {
        QFETCH(int, caso);
        QFETCH(QString, avviso);
        Banco b;
        const int prima = int(b.w().getScene()->items().size());
        const auto e = b.scala([caso](DialogSpiralStair::Parametri& p) {
            if (caso == 0)
                p.angoloFinale = p.angoloIniziale = 90;
            else if (caso == 1)
                p.raggioInterno = 0;
            else if (caso == 2)
                p.numeroPedate = 0;
            else
                p.raggioEsterno = 1e9;
        });
        QVERIFY(!b.ultimoEsito);
        QVERIFY(e.isEmpty());
        QCOMPARE(b.w().getScene()->items().size(), prima);
        QCOMPARE(b.avvisi().size(), 1);
        QVERIFY2(b.avvisi().first().startsWith(avviso), qPrintable(b.avvisi().first()));
    }
};

class DialogoScala : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // First opening: the built-in values in the fields, "Nessuno" in the combos.
    void primaApertura()
    {
        Banco b;
        DialogSpiralStair d(&b.w());
        const MyFormatter& l = b.w().FormatLunghezza();
        const QList<std::pair<const char*, QString>> campi = {
            {"lineEdit_raggiointerno", l.formatReal(10)},        {"lineEdit_raggioesterno", l.formatReal(90)},
            {"lineEdit_angoloiniziale", b.w().FormatAngle().formatReal(0)},
            {"lineEdit_angolofinale", b.w().FormatAngle().formatReal(360)},
            {"lineEdit_dislivello", l.formatReal(300)},          {"lineEdit_altezzapalo", l.formatReal(380)},
            {"lineEdit_numeropedate", b.w().FormatCoefficienti().formatInt(16)},
            {"lineEdit_spessorerivestimento", l.formatReal(3)},  {"lineEdit_aggettorivestimento", l.formatReal(3)},
            {"lineEdit_spessoresoletta", l.formatReal(12)},      {"lineEdit_diametrocorrimano", l.formatReal(8)},
            {"lineEdit_diametroelementiverticali", l.formatReal(4)}, {"lineEdit_altezza", l.formatReal(80)}};
        for (const auto& [nome, atteso] : campi)
            QCOMPARE(Banco::testo(d, nome), atteso);
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButton_orario"))->isChecked());
        QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox"))->isChecked());
        QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppaoggetto"))->isChecked());
        for (const char* combo : {"comboBox_materialestruttura", "comboBox_materialeringhiera", "comboBox_materialepedate"}) {
            auto* c = d.findChild<QComboBox*>(QLatin1String(combo));
            QCOMPARE(c->currentIndex(), 0);
            QCOMPARE(c->itemText(0), QStringLiteral("Nessuno"));
            QCOMPARE(c->count(), int(b.w().materiale.size()));
        }
    }

    // OK: one step "Aggiungi Spiral Stair" whose undo removes the group; the file of
    // 119 bytes holds the values used, field by field.
    void okRegistraESalva()
    {
        Banco b;
        QUndoStack* pila = b.w().undoStack;
        const int voci = pila->count();
        QList<QGraphicsItem*> fatti;
        {
            DialogSpiralStair d(&b.w());
            Banco::scrivi(d, "lineEdit_numeropedate", QStringLiteral("12"));
            Banco::scrivi(d, "lineEdit_raggioesterno", QStringLiteral("100"));
            d.findChild<QRadioButton*>(QStringLiteral("radioButton_antiorario"))->click();
            d.findChild<QComboBox*>(QStringLiteral("comboBox_materialeringhiera"))->setCurrentIndex(1);
            Banco::premi(d, QDialogButtonBox::Ok);
            fatti = d.elementiCreati();
        }
        QVERIFY(b.avvisi().isEmpty());
        QCOMPARE(pila->count(), voci + 1);
        QCOMPARE(pila->undoText(), QStringLiteral("Aggiungi Spiral Stair"));
        auto* gruppo = dynamic_cast<CTipoObjRec*>(fatti.first()->parentItem());
        QVERIFY(gruppo);
        QCOMPARE(gruppo->parentItem(), b.w().currentLayer());
        pila->undo();
        QVERIFY(gruppo->deleted());

        const QByteArray atteso = tavemtest::writeBytes([](QDataStream& out) {
            out << qint32(100) << 10.0 << 100.0 << 0.0 << 360.0 << 300.0 << 380.0 << qint32(12) << 3.0 << 3.0 << 12.0
                << 8.0 << 4.0 << 80.0 << false << true << true << qint32(0) << qint32(1) << qint32(0);
        });
        QCOMPARE(atteso.size(), 119);
        QCOMPARE(tavemtest::hexDump(b.byteUtente()), tavemtest::hexDump(atteso));

        // Read back: the same form.
        DialogSpiralStair d(&b.w());
        QCOMPARE(Banco::testo(d, "lineEdit_numeropedate"), b.w().FormatCoefficienti().formatInt(12));
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButton_antiorario"))->isChecked());
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox_materialeringhiera"))->currentIndex(), 1);
    }

    // A tread count of 0 is refused by its field; OK then only says so, makes nothing
    // and writes nothing, even after another field was accepted.
    void pedateZero()
    {
        Banco b;
        QUndoStack* pila = b.w().undoStack;
        const int voci = pila->count();
        DialogSpiralStair d(&b.w());
        Banco::scrivi(d, "lineEdit_numeropedate", QStringLiteral("0"));
        QCOMPARE(b.avvisi(), QStringList{QStringLiteral("Valore troppo piccolo")});
        QCOMPARE(d.parametri().numeroPedate, 16);
        Banco::scrivi(d, "lineEdit_dislivello", QStringLiteral("250"));
        b.avvisi().clear();
        Banco::premi(d, QDialogButtonBox::Ok);
        QCOMPARE(b.avvisi(), QStringList{QStringLiteral("Errore in inserimento dati. Operazione non eseguita")});
        QVERIFY(d.elementiCreati().isEmpty());
        QCOMPARE(pila->count(), voci);
        QVERIFY(!QFile::exists(b.fileUtente()));
    }

    // A stored material row outside today's table selects nothing; a record cut short
    // is refused whole.
    void fileLetto_data()
    {
        QTest::addColumn<qint32>("riga");
        QTest::addColumn<int>("taglio");
        QTest::addColumn<int>("pedate");
        QTest::addColumn<int>("comboAtteso");
        QTest::newRow("row past the table") << qint32(100000) << 0 << 20 << 0;
        QTest::newRow("negative row") << qint32(-3) << 0 << 20 << 0;
        QTest::newRow("row 1") << qint32(1) << 0 << 20 << 1;
        QTest::newRow("cut short") << qint32(1) << 10 << 16 << 0;
    }
    void fileLetto()
    {
        QFETCH(qint32, riga);
        QFETCH(int, taglio);
        QFETCH(int, pedate);
        QFETCH(int, comboAtteso);
        Banco b;
        if (b.w().materiale.size() < 2)
            QSKIP("the window's material table is empty");
        QByteArray byte = tavemtest::writeBytes([riga](QDataStream& out) {
            out << qint32(100) << 10.0 << 90.0 << 0.0 << 360.0 << 300.0 << 380.0 << qint32(20) << 3.0 << 3.0 << 12.0
                << 8.0 << 4.0 << 80.0 << true << true << true << riga << riga << riga;
        });
        byte.chop(taglio);
        QVERIFY(Banco::scriviByte(b.fileProgramma(), byte));
        DialogSpiralStair d(&b.w());
        QCOMPARE(d.parametri().numeroPedate, pedate);
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox_materialepedate"))->currentIndex(), comboAtteso);
    }

    // From the menu: the real dialog; Cancel writes nothing and makes nothing.
    void dalMenuEAnnulla()
    {
        Banco b;
        const int voci = b.w().undoStack->count();
        const tavemtest::RispostaDialogo<DialogSpiralStair> risposta([](DialogSpiralStair* d) {
            Banco::scrivi(*d, "lineEdit_dislivello", QStringLiteral("280"));
            Banco::premi(*d, QDialogButtonBox::Cancel);
        });
        b.w().findChild<QAction*>(QStringLiteral("actionSpiralStair"))->trigger();
        QCOMPARE(risposta.risposte, 1);
        QVERIFY(!QFile::exists(b.fileUtente()));
        QCOMPARE(b.w().undoStack->count(), voci);
    }
};

TAVEM_TEST(GeometriaScala)
TAVEM_TEST(DialogoScala)

} // namespace
} // namespace tst_scalaelica

#include "tst_scalaelica.moc"
