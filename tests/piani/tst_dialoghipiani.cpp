// The small floor choosers: the target floor of duplicate and process, the cadastral
// scale, and the dialogs that place a floor on a print sheet or change the floor a
// placed picture shows.
#include "Dialog/dialogduplicaelementi.h"
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "print/dialogaggiungipianoimpaginazione.h"
#include "print/dialogcambiapiano.h"
#include "print/dialogdocfa.h"
#include "print/picturegraphicsitem.h"
#include "tests/piani/finestrapiani.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace tst_dialoghipiani {
namespace {

using tavemtest::FinestraPiani;

// About 37.8 dots to the centimetre. Divided by the natural scale of 50 that TrePiani sets, it
// gives the 0.756 the placement test expects.
constexpr qreal kPixelCm96 = 96 / 2.54;

// QIcon has no equality of its own, so icons are compared by their pixels at one fixed size. An
// icon without a picture gives a null image, and two null images compare equal.
QImage disegno(const QIcon& icona)
{
    return icona.pixmap(16, 16).toImage();
}

// Goes through the real button, so the dialog's own checks run before it accepts. The dialog must
// hold a button box with an Ok button: neither pointer is tested here.
void premiOk(QDialog& d)
{
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// Piano terra drawn, Primo piano empty, Copertura placed on a deleted sheet.
struct TrePiani : FinestraPiani {
    TrePiani()
        : FinestraPiani({QStringLiteral("Piano terra"), QStringLiteral("Primo piano"), QStringLiteral("Copertura")})
    {
        // The polygon becomes a child of the first floor, which makes that floor the drawn one;
        // the second floor gets nothing.
        auto* p = new CTipoSolSpezRec(QPolygonF({{0, 0}, {400, 0}, {400, 300}, {0, 300}}), w().mainHdl.at(0));
        p->setMyDocument(win.get());
        auto* cancellato = new TipoLayout(win.get());
        // The deleted sheet stays in the list with its record. The placement list still shows the
        // print icon for Copertura, so a placement on a deleted sheet counts there.
        cancellato->deleted = true;
        auto* posto = new TipoLayoutPiano(win.get());
        posto->piano = w().mainHdl.at(2);
        cancellato->layoutPiano.append(posto);
        foglio = new TipoLayout(win.get());
        w().layoutList = {cancellato, foglio};
        // With the deleted sheet at index 0, the current one is index 1. A dialog that took the
        // first sheet would put its record in the wrong place and leave `foglio` empty.
        w().layoutCorrente = 1;
        w().gPOF.scalaNaturale = 50;
    }
    TipoLayout* foglio = nullptr;
};

// Each test builds its own window and reaches the dialog's widgets by object name or type, so
// renaming a widget in a form makes findChild return null here. Q_OBJECT in a .cpp file is also
// why the .moc is included at the end.
class TestDialoghiPiani : public QObject
{
    Q_OBJECT

private slots:
    // The proposal is the floor after the active one, wrapping round: with three floors, 0 gives 1
    // and 2 gives 0.
    void targetFloorListsEveryFloor_data()
    {
        QTest::addColumn<int>("attivo");
        QTest::addColumn<int>("proposto");
        QTest::newRow("first") << 0 << 1;
        QTest::newRow("last wraps to the first") << 2 << 0;
    }
    void targetFloorListsEveryFloor()
    {
        QFETCH(int, attivo);
        QFETCH(int, proposto);
        FinestraPiani f({QStringLiteral("Terra"), QStringLiteral("Primo"), QStringLiteral("Tetto")});
        auto* solo = new CTipoSolSpezRec(QPolygonF({{0, 0}, {10, 0}, {10, 10}}), f.w().mainHdl.at(1));
        solo->setDeleted(true);
        f.w().mainHdl.at(2)->setQuotaLuc(300);
        // Set before the dialog is built, because both the proposed floor and the origin label are
        // checked against it straight after construction.
        f.w().pnAtt = attivo;
        DialogDuplicaElementi d(f.win.get(), QStringLiteral("Duplicazione elementi"));
        auto* lista = d.findChild<QListWidget*>();
        const MyFormatter& fl = f.w().FormatLunghezza();
        QCOMPARE(lista->count(), 3);
        // The text is the number from 1, a mark, the name and the level: "-" for a floor without
        // elements, "*" for one with. The level goes through the window's own formatter, so the
        // expected text follows its number format.
        QCOMPARE(lista->item(0)->text(), QStringLiteral("1 - Terra (%1)").arg(fl.formatReal(0)));
        // A deleted element still counts: undo brings it back.
        QCOMPARE(lista->item(1)->text(), QStringLiteral("2 * Primo (%1)").arg(fl.formatReal(0)));
        QCOMPARE(lista->item(2)->text(), QStringLiteral("3 - Tetto (%1)").arg(fl.formatReal(300)));
        QCOMPARE(d.pianoScelto(), proposto);
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_title"))->text(), QStringLiteral("Duplicazione elementi"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_origine"))->text(), f.w().mainHdl.at(attivo)->getNomeLuc());
    }

    void targetFloorWithoutFloorsChoosesNone()
    {
        FinestraPiani f({QStringLiteral("Terra")});
        DialogDuplicaElementi uno(f.win.get());
        // With a single floor the next one wraps round to itself, so source and target are both 0.
        QCOMPARE(uno.pianoScelto(), 0);
        f.w().mainHdl.clear();
        DialogDuplicaElementi nessuno(f.win.get());
        // With no floors there is nothing to wrap to, and -1 stands for no choice.
        QCOMPARE(nessuno.pianoScelto(), -1);
    }

    void cadastralScaleMustBePositive_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("typed 250") << "250" << true;
        QTest::newRow("a word") << "dieci" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("negative") << "-100" << false;
    }
    void cadastralScaleMustBePositive()
    {
        QFETCH(QString, testo);
        QFETCH(bool, accettato);
        // Never handed to the dialog, yet it receives the warning, so it must exist before OK is
        // clicked.
        tavemtest::PrompterPiani prompter;
        DialogDocfa d(nullptr);
        // Acceptance is read from visibility: accepting hides the dialog, a refusal leaves it
        // open. If it were never shown, the refused rows would look accepted.
        d.show();
        d.findChild<QComboBox*>(QStringLiteral("comboBox_Scala"))->setEditText(testo);
        premiOk(d);
        QCOMPARE(!d.isVisible(), accettato);
        QCOMPARE(prompter.avvisi.size(), accettato ? 0 : 1);
        if (accettato)
            QCOMPARE(d.getScale(), 250.0f);
        QCOMPARE(d.getSheet(), 0);
    }

    void placementListMarksDrawnEmptyAndPlacedFloors()
    {
        TrePiani f;
        QGraphicsScene anteprima;
        DialogAggiungiPianoImpaginazione d(nullptr, f.win.get(), &anteprima, kPixelCm96);
        auto* lista = d.findChild<QComboBox*>(QStringLiteral("comboBoxPiani"));
        QCOMPARE(lista->count(), 3);
        QCOMPARE(lista->itemText(0), QStringLiteral("1 Piano terra"));
        QCOMPARE(lista->itemText(1), QStringLiteral("2 Primo piano"));
        QCOMPARE(lista->itemText(2), QStringLiteral("3 Copertura"));
        QCOMPARE(disegno(lista->itemIcon(0)), disegno(QIcon(QStringLiteral(":/icone/asterisco.png"))));
        QCOMPARE(disegno(lista->itemIcon(1)), disegno(QIcon(QStringLiteral(":/icone/Rettangolo.png"))));
        QCOMPARE(disegno(lista->itemIcon(2)), disegno(QIcon(QStringLiteral(":/icone/stampa.png"))));
        // If the resources were not loaded, the three comparisons above would hold between null
        // images; two different icons rule that out.
        QVERIFY(disegno(lista->itemIcon(0)) != disegno(lista->itemIcon(1)));
    }

    // At 1:50 and 96 dots per inch the picture is scaled by 0.756, its bottom-left
    // corner on the sheet's.
    void placingAFloorAtTheNaturalScale()
    {
        TrePiani f;
        QGraphicsScene anteprima;
        DialogAggiungiPianoImpaginazione d(nullptr, f.win.get(), &anteprima, kPixelCm96);
        QCOMPARE(d.indicePianoScelto, 0);
        premiOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        PictureGraphicsItem* p = d.pictureAggiunta();
        QVERIFY(p);
        QCOMPARE(p->scene(), &anteprima);
        // 96 / 2.54 / 50 is 0.7559, hence the tolerance.
        QVERIFY(qAbs(p->scale() - 0.756) < 0.001);
        QCOMPARE(p->scalaRiferimento(), 50.0);
        const QRectF r = p->sceneBoundingRect();
        // The sheet's bottom-left corner is the scene origin. Scene y grows downwards, so the
        // picture lies above it with bottom() at 0.
        QVERIFY2(qAbs(r.left()) < 1e-6 && qAbs(r.bottom()) < 1e-6, qPrintable(QStringLiteral("%1 %2").arg(r.left()).arg(r.bottom())));
        QVERIFY(r.width() > 0);
        QVERIFY(p->flags().testFlag(QGraphicsItem::ItemIsMovable));
        QCOMPARE(f.foglio->layoutPiano.size(), 1);
        TipoLayoutPiano* posto = f.foglio->layoutPiano.first();
        QCOMPARE(posto->piano, f.w().mainHdl.at(0));
        // Record and picture point at each other, and both directions are checked: the change
        // dialog is given just the picture and must find the record from it.
        QCOMPARE(posto->mypicture, p);
        QCOMPARE(p->layoutPiano(), posto);
        QCOMPARE(f.w().scalaStampa(), 1.0);

        // Placed again: a second picture and record.
        DialogAggiungiPianoImpaginazione ancora(nullptr, f.win.get(), &anteprima, kPixelCm96);
        premiOk(ancora);
        QCOMPARE(f.foglio->layoutPiano.size(), 2);
        // items() also counts child items, so 2 means two pictures with no children of their own.
        QCOMPARE(anteprima.items().size(), 2);
    }

    void okWithoutFloorsPlacesNothing()
    {
        TrePiani f;
        // The current sheet still exists; just the list of floors is empty, so there is no index
        // to place.
        f.w().mainHdl.clear();
        QGraphicsScene anteprima;
        DialogAggiungiPianoImpaginazione d(nullptr, f.win.get(), &anteprima, kPixelCm96);
        premiOk(d);
        QVERIFY(!d.pictureAggiunta());
        QVERIFY(anteprima.items().isEmpty());
        QVERIFY(f.foglio->layoutPiano.isEmpty());
    }

    void changingTheFloorKeepsPlaceAndScale()
    {
        TrePiani f;
        QGraphicsScene anteprima;
        DialogAggiungiPianoImpaginazione aggiungi(nullptr, f.win.get(), &anteprima, kPixelCm96);
        // Starts from the empty floor, so that the later change to the drawn one is visible in the
        // picture's bounds.
        aggiungi.findChild<QComboBox*>()->setCurrentIndex(1);
        premiOk(aggiungi);
        PictureGraphicsItem* p = aggiungi.pictureAggiunta();
        // Moved off the default corner; otherwise a dialog that placed the picture afresh would
        // pass the position check.
        p->setPos(p->pos() + QPointF(30, -12));
        const QPointF posizione = p->pos();
        const qreal scala = p->scale();

        DialogCambiaPiano d(nullptr, f.win.get());
        d.impostaPianoSelezionato(p);
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_pianoselezionato"))->text(), QStringLiteral("Primo piano"));
        premiOk(d);
        // Untouched, the list stays on the first floor.
        TipoLayoutPiano* posto = p->layoutPiano();
        QCOMPARE(posto->piano, f.w().mainHdl.at(0));
        // The floor is held as a pointer and as an index, in the record and in the picture. They
        // have to change together.
        QCOMPARE(posto->indexPiano, 0);
        QCOMPARE(p->indexPiano(), 0);
        QCOMPARE(p->pos(), posizione);
        QCOMPARE(p->scale(), scala);
        QCOMPARE(p->scalaRiferimento(), 50.0);
        // The drawn floor now shows: the picture has a content.
        QVERIFY(!p->boundingRect().isEmpty());
        QCOMPARE(f.w().scalaStampa(), 1.0);
    }
};

TAVEM_TEST(TestDialoghiPiani)

} // namespace
} // namespace tst_dialoghipiani

#include "tst_dialoghipiani.moc"
