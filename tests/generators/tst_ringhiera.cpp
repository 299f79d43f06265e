// The railing generator: the 36 bars of the built-in railing, grouped and selected in one
// undo step; the slope, the inclined bands and the post count; counts never wrapped; the
// materials chosen and kept; refusals; its 128-byte settings file.
#include "core/ctipomateriale.h"
#include "core/formatter.h"
#include "elements/ctipomurrec.h"
#include "generators/dialogsuperrailing.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/generators/bancogeneratori.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace tst_ringhiera {
namespace {

using tavemtest::BancoGeneratori;

struct Banco : BancoGeneratori {
    Banco()
        : BancoGeneratori(QStringLiteral(SUPERRAIL_SAVE))
    {
        w().FormatLunghezza().setUnitaDiMisura(MyFormatter::kcentimetri);
    }
    // Opens the dialog, lets `compila` fill it, presses OK; the bars made.
    QList<CTipoMurRec*> genera(const std::function<void(DialogSuperRailing&)>& compila = {})
    {
        DialogSuperRailing d(&w());
        if (compila)
            compila(d);
        premi(d, QDialogButtonBox::Ok);
        return barre(d.elementiCreati());
    }
    static QList<CTipoMurRec*> barre(const QList<QGraphicsItem*>& elementi)
    {
        QList<CTipoMurRec*> muri;
        for (QGraphicsItem* item : elementi)
            muri.append(dynamic_cast<CTipoMurRec*>(item));
        return muri;
    }
};

// A bar as the tests read it: axis ends, base and top at both ends, size across.
struct Barra {
    double x0, x1, base0, base1, cima0, cima1, larghezza;
};

Barra leggi(const CTipoMurRec* m)
{
    return {m->line().x1(), m->line().x2(), m->quotaP(0), m->quotaP(1), m->quotaP(0) + m->altezP(0),
            m->quotaP(1) + m->altezP(1), m->spessP(0) + m->spessP(1)};
}

void confronta(const CTipoMurRec* m, const Barra& atteso)
{
    const Barra b = leggi(m);
    QCOMPARE(b.x0, atteso.x0);
    QCOMPARE(b.x1, atteso.x1);
    QCOMPARE(b.base0, atteso.base0);
    QCOMPARE(b.base1, atteso.base1);
    QCOMPARE(b.cima0, atteso.cima0);
    QCOMPARE(b.cima1, atteso.cima1);
    QCOMPARE(b.larghezza, atteso.larghezza);
}

QByteArray recordRinghiera(qint32 montanti, qint32 materialeRinghiera = 0, qint32 materialeCorrimano = 0)
{
    return tavemtest::writeBytes([&](QDataStream& out) {
        out << qint32(100) << 300.0 << 80.0 << 19.0 << 10.0 << 10.0 << 0.0 << 5.0 << 4.0 << 3.0 << montanti << 2.0
            << 2.0 << 2.0 << 22.0 << 0.0 << materialeRinghiera << materialeCorrimano;
    });
}

class Ringhiera : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // From the menu with the built-in values: 36 bars in list order, one group "Railing"
    // left selected, one undo step that removes it all; the file of the values used.
    void valoriIniziali()
    {
        Banco b;
        QUndoStack* pila = b.w().undoStack;
        const int voci = pila->count();
        QList<QGraphicsItem*> fatti;
        const tavemtest::RispostaDialogo<DialogSuperRailing> risposta([&fatti](DialogSuperRailing* d) {
            Banco::premi(*d, QDialogButtonBox::Ok);
            fatti = d->elementiCreati();
        });
        b.w().findChild<QAction*>(QStringLiteral("actionSuperRailing"))->trigger();
        QCOMPARE(risposta.risposte, 1);
        QVERIFY(b.avvisi().isEmpty());

        const QList<CTipoMurRec*> muri = Banco::barre(fatti);
        QCOMPARE(muri.size(), 36);
        confronta(muri.at(0), {0, 300, 80, 80, 84, 84, 5});
        confronta(muri.at(1), {0, 300, 59, 59, 61, 61, 2});
        confronta(muri.at(2), {0, 300, 10, 10, 12, 12, 2});
        confronta(muri.at(3), {0, 3, 0, 0, 80, 80, 3});
        confronta(muri.at(4), {148.5, 151.5, 0, 0, 80, 80, 3});
        confronta(muri.at(5), {297, 300, 0, 0, 80, 80, 3});
        for (int i = 1; i <= 30; ++i)
            confronta(muri.at(5 + i), {10.0 * i - 1, 10.0 * i + 1, 12, 12, 59, 59, 2});
        for (const CTipoMurRec* m : muri) {
            QCOMPARE(m->getDistMaxAggancio(0), 0.0);
            QCOMPARE(m->getDistMaxAggancio(1), 0.0);
            QCOMPARE(m->muroMat(0), nullptr);
        }

        auto* gruppo = dynamic_cast<CTipoObjRec*>(fatti.first()->parentItem());
        QVERIFY(gruppo);
        for (QGraphicsItem* item : fatti)
            QCOMPARE(item->parentItem(), gruppo);
        QCOMPARE(gruppo->parentItem(), b.w().currentLayer());
        QCOMPARE(gruppo->toolTip(), QStringLiteral("Railing"));
        QCOMPARE(b.w().getScene()->selectedItems(), QList<QGraphicsItem*>{gruppo});
        QCOMPARE(pila->count(), voci + 1);
        pila->undo();
        QVERIFY(gruppo->deleted());
        pila->redo();
        QVERIFY(!gruppo->deleted());

        const QByteArray file = b.byteUtente();
        QCOMPARE(file.size(), 128);
        QCOMPARE(tavemtest::hexDump(file), tavemtest::hexDump(recordRinghiera(3)));
    }

    // The slope lifts every elevation by tan E per cm of x; H adds bands parallel to the
    // handrail; two posts are only the end posts.
    void varianti()
    {
        {
            Banco b;
            const auto muri = b.genera([](DialogSuperRailing& d) { Banco::scrivi(d, "lineEdit_angolo", QStringLiteral("30")); });
            confronta(muri.at(0), {0, 300, 80, 253.20508075688772, 84, 257.20508075688772, 5});
            confronta(muri.at(3), {0, 3, 0, 1.7320508075688772, 80, 81.73205080756888, 3});
        }
        {
            Banco b;
            const auto muri = b.genera([](DialogSuperRailing& d) {
                Banco::scrivi(d, "lineEdit_interasseinclinati", QStringLiteral("10"));
            });
            QCOMPARE(muri.size(), 38);
            confronta(muri.at(36), {0, 300, 10, 10, 32, 32, 22});
            confronta(muri.at(37), {0, 300, 20, 20, 42, 42, 22});
        }
        {
            Banco b;
            const auto muri = b.genera([](DialogSuperRailing& d) {
                d.findChild<QSpinBox*>(QStringLiteral("spinBox_numeromontanti"))->setValue(2);
            });
            QCOMPARE(muri.size(), 35);
            confronta(muri.at(3), {0, 3, 0, 0, 80, 80, 3});
            confronta(muri.at(4), {297, 300, 0, 0, 80, 80, 3});
        }
    }

    // 40000 verticals are 40000, not a count wrapped to 16 bits; a run past the
    // element cap is refused before anything is made and tells its count in full.
    void conteggiInteri()
    {
        {
            Banco b;
            const auto muri = b.genera([](DialogSuperRailing& d) {
                Banco::scrivi(d, "lineEdit_lunghezza", QStringLiteral("40000"));
                Banco::scrivi(d, "lineEdit_interasseverticali", QStringLiteral("1"));
            });
            QCOMPARE(muri.size(), 3 + 3 + 40000);
            confronta(muri.last(), {39999, 40001, 12, 12, 59, 59, 2});
        }
        {
            Banco b;
            const int voci = b.w().undoStack->count();
            const auto muri = b.genera([](DialogSuperRailing& d) {
                Banco::scrivi(d, "lineEdit_lunghezza", QStringLiteral("1000000"));
                Banco::scrivi(d, "lineEdit_interasseverticali", QStringLiteral("0.001"));
            });
            QVERIFY(muri.isEmpty());
            QCOMPARE(b.avvisi().size(), 1);
            QVERIFY2(b.avvisi().first().contains(QStringLiteral("1000000006")), qPrintable(b.avvisi().first()));
            QCOMPARE(b.w().undoStack->count(), voci);
        }
    }

    // A rejected field: OK only says so, makes nothing, writes nothing. Cancel after
    // edits writes nothing either.
    void rifiuti()
    {
        Banco b;
        const int voci = b.w().undoStack->count();
        {
            DialogSuperRailing d(&b.w());
            Banco::scrivi(d, "lineEdit_angolo", QStringLiteral("90"));
            QCOMPARE(b.avvisi(), QStringList{QStringLiteral("Valore troppo grande")});
            Banco::scrivi(d, "lineEdit_lunghezza", QStringLiteral("200"));
            b.avvisi().clear();
            Banco::premi(d, QDialogButtonBox::Ok);
            QCOMPARE(b.avvisi(), QStringList{QStringLiteral("Errore in inserimento dati. Operazione non eseguita")});
            QVERIFY(d.elementiCreati().isEmpty());
        }
        {
            DialogSuperRailing d(&b.w());
            Banco::scrivi(d, "lineEdit_lunghezza", QStringLiteral("200"));
            Banco::premi(d, QDialogButtonBox::Cancel);
            QVERIFY(d.elementiCreati().isEmpty());
        }
        QCOMPARE(b.w().undoStack->count(), voci);
        QVERIFY(!QFile::exists(b.fileUtente()));
    }

    // The settings file: a post count of 1 opens on 2 and builds 2 posts; the combos
    // open on the stored materials (first field the railing's, second the handrail's)
    // and the chosen ones reach the bars and the file; an index past the table is none.
    void fileEMateriali()
    {
        Banco b;
        while (b.w().materiale.size() < 3) {
            auto* m = new CTipoMateriale(&b.w());
            m->nomeMateriale = QStringLiteral("M%1").arg(b.w().materiale.size());
            b.w().materiale.append(m);
        }
        b.w().numMateriali = int(b.w().materiale.size());
        const int voci = int(b.w().materiale.size());
        QVERIFY(Banco::scriviByte(b.fileProgramma(), recordRinghiera(1, 2, voci + 5)));
        QList<CTipoMurRec*> muri;
        {
            DialogSuperRailing d(&b.w());
            QCOMPARE(d.findChild<QSpinBox*>(QStringLiteral("spinBox_numeromontanti"))->value(), 2);
            auto* ringhiera = d.findChild<QComboBox*>(QStringLiteral("comboBox_materialeringhiera"));
            auto* corrimano = d.findChild<QComboBox*>(QStringLiteral("comboBox_materialecorrimano"));
            QCOMPARE(ringhiera->count(), voci);
            QCOMPARE(ringhiera->itemText(0), QStringLiteral("Nessuno"));
            QCOMPARE(ringhiera->currentIndex(), 2);
            QCOMPARE(corrimano->currentIndex(), 0);
            corrimano->setCurrentIndex(1);
            Banco::premi(d, QDialogButtonBox::Ok);
            muri = Banco::barre(d.elementiCreati());
        }
        QCOMPARE(muri.size(), 35);
        for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i) {
            QCOMPARE(muri.at(0)->muroMat(i), b.w().materiale.at(1));
            QCOMPARE(muri.at(1)->muroMat(i), b.w().materiale.at(2));
            QCOMPARE(muri.last()->muroMat(i), b.w().materiale.at(2));
        }
        QCOMPARE(tavemtest::hexDump(b.byteUtente()), tavemtest::hexDump(recordRinghiera(2, 2, 1)));
    }
};

TAVEM_TEST(Ringhiera)

} // namespace
} // namespace tst_ringhiera

#include "tst_ringhiera.moc"
