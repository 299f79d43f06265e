// The print-layout window as the user meets it: the first sheet with the active floor,
// the scale and position fields, the page lines, the preview's snap and zoom, and the
// sheets following the document.
#include "print/formprintlayoutwindow.h"
#include "print/graphicsviewprintpreview.h"
#include "print/grigliapagine.h"
#include "print/dialogaggiungipianoimpaginazione.h"
#include "print/dialogcambiapiano.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/print/finestrastampaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace tavemtest;

namespace tst_finestrastampa {
namespace {

// The page lines of the sheet: x of the vertical ones, y of the horizontal ones
// (sheet item coordinates).
void lineePagina(PrintLayoutWindow* f, QList<qreal>& verticali, QList<qreal>& orizzontali)
{
    for (QGraphicsItem* figlio : f->foglioItem()->childItems()) {
        const QLineF l = static_cast<QGraphicsLineItem*>(figlio)->line();
        if (qFuzzyCompare(l.x1(), l.x2()))
            verticali << l.x1();
        else
            orizzontali << l.y1();
    }
    std::sort(verticali.begin(), verticali.end());
    std::sort(orizzontali.begin(), orizzontali.end());
}

PictureGraphicsItem* picturePosta(PrintLayoutWindow* f, FinestraStampa& fs, CTipoLucRec* piano, qreal scala)
{
    auto* lp = new TipoLayoutPiano(&fs.win);
    lp->piano = piano;
    lp->indexPiano = fs.win.indexLayer(piano);
    auto* p = new PictureGraphicsItem(nullptr);
    p->setParent(lp);
    p->setLayoutPiano(lp);
    p->setScalaRiferimento(scala);
    p->setFlag(QGraphicsItem::ItemIsSelectable);
    p->setFlag(QGraphicsItem::ItemIsMovable);
    lp->mypicture = p;
    fs.tavola()->layoutPiano.append(lp);
    f->aggiornaPiano(lp, scala, lp->indexPiano);
    f->riempiComboPiani();
    return p;
}

class TestFinestraStampa : public QObject
{
    Q_OBJECT

private slots:
    // A document without sheets: one sheet "Senza titolo" of the printable page, the
    // active floor at the natural scale with its picture's bottom-left corner on the
    // sheet's, selected, its position and scale in the fields. "1:50" doubles the
    // picture around the floor's origin and leaves the position alone.
    void firstPrintPlacesTheActiveFloor()
    {
        FinestraStampa fs;
        fs.quadrato(fs.win.piano, 1000);
        PrintLayoutWindow* f = fs.apri();
        QVERIFY(f);
        QCOMPARE(fs.win.layoutList.size(), 1);
        const TipoLayout* tavola = fs.win.layoutList.first();
        QCOMPARE(tavola->nome, QStringLiteral("Senza titolo"));
        QCOMPARE(tavola->foglio.width(), kPaginaW);
        QCOMPARE(tavola->foglio.height(), kPaginaH);
        QCOMPARE(tavola->layoutPiano.size(), 1);
        PictureGraphicsItem* p = tavola->layoutPiano.first()->mypicture;
        QVERIFY(p && p->isSelected());
        QCOMPARE(tavola->layoutPiano.first()->piano, fs.win.piano);
        QCOMPARE(p->scalaRiferimento(), 100.0);
        const QRectF area = p->sceneBoundingRect();
        QVERIFY2(qAbs(area.left()) < 1e-6 && qAbs(area.bottom()) < 1e-6, qPrintable(QString::number(area.left())));
        // The square's corner lies a few cm of floor (px here) in from the picture's corner.
        const QPointF posizione = p->pos();
        QVERIFY(posizione.x() >= 5 && posizione.x() < 8 && posizione.y() == -posizione.x());
        const Ui_PrintLayoutWindow* ui = f->form();
        QCOMPARE(ui->lineEdit_x->text(), fs.win.FormatLunghezza().formatReal(posizione.x() / kPixelCmProva));
        QCOMPARE(ui->lineEdit_y->text(), fs.win.FormatLunghezza().formatReal(-posizione.y() / kPixelCmProva));
        QCOMPARE(ui->lineEdit_scala->text(), fs.win.FormatCoefficienti().formatReal(100));
        QCOMPARE(ui->comboBox_Tavole->count(), 1);
        QCOMPARE(ui->comboBox_pianiimpaginati->itemText(0), QStringLiteral("Piano terra"));

        const qreal larghezza = area.width();
        ui->comboScalaStampa->setCurrentIndex(3);
        QCOMPARE(ui->lineEdit_scala->text(), QStringLiteral("50"));
        QCOMPARE(p->scalaRiferimento(), 50.0);
        QCOMPARE(p->pos(), posizione);
        QVERIFY(qAbs(p->sceneBoundingRect().width() - 2 * larghezza) < 1e-6);
        QVERIFY(p->isSelected());

        // A second print command keeps the sheet as it is.
        fs.apri();
        QCOMPARE(fs.win.layoutList.size(), 1);
        QCOMPARE(fs.win.layoutList.first()->layoutPiano.size(), 1);
    }

    // Lines at the bottom-left edges and at every inner page boundary, none at a sheet
    // edge that is a whole number of pages.
    void pageLinesFollowTheSheet_data()
    {
        QTest::addColumn<qreal>("pagineLarghe");
        QTest::addColumn<qreal>("pagineAlte");
        QTest::addColumn<int>("verticali");
        QTest::addColumn<int>("orizzontali");
        QTest::newRow("one page") << 1.0 << 1.0 << 1 << 1;
        QTest::newRow("1.5 pages wide") << 1.5 << 1.0 << 2 << 1;
        QTest::newRow("two pages high") << 1.0 << 2.0 << 1 << 2;
    }
    void pageLinesFollowTheSheet()
    {
        QFETCH(qreal, pagineLarghe);
        QFETCH(qreal, pagineAlte);
        QFETCH(int, verticali);
        QFETCH(int, orizzontali);
        FinestraStampa fs;
        PrintLayoutWindow* f = fs.apri();
        fs.tavola()->foglio = QRectF(0, 0, kPaginaW * pagineLarghe, kPaginaH * pagineAlte);
        f->ricostruisciFoglio();
        f->disegnaPagine();
        QList<qreal> v, o;
        lineePagina(f, v, o);
        QCOMPARE(v.size(), verticali);
        QCOMPARE(o.size(), orizzontali);
        QCOMPARE(v.first(), 0.0);
        if (verticali > 1)
            QVERIFY(qAbs(v.at(1) - kPaginaW * kPixelCmProva) < 1e-6);
        const qreal fondo = f->foglioItem()->rect().bottom();
        QCOMPARE(o.last(), fondo);

        // Hidden lines stay hidden when the sheet is switched or redrawn.
        f->on_checkBox_mostrapagine_clicked(false);
        f->disegnaPagine();
        for (QGraphicsItem* l : f->foglioItem()->childItems())
            QVERIFY(!l->isVisible());
    }

    // A dragged picture snaps to another's origin within 8 scene units and shows the
    // other's red frame until the release; at 8 it does not.
    void dragSnapsToAnotherPicture_data()
    {
        QTest::addColumn<qreal>("distanza");
        QTest::addColumn<bool>("aggancia");
        QTest::newRow("7.9") << 7.9 << true;
        QTest::newRow("8") << 8.0 << false;
    }
    void dragSnapsToAnotherPicture()
    {
        QFETCH(qreal, distanza);
        QFETCH(bool, aggancia);
        FinestraStampa fs;
        fs.quadrato(fs.win.piano, 1000);
        CTipoLucRec* primo = fs.nuovoPiano(QStringLiteral("Primo"));
        fs.quadrato(primo, 500);
        PrintLayoutWindow* f = fs.apri();
        PictureGraphicsItem* ferma = fs.tavola()->layoutPiano.first()->mypicture;
        ferma->setPos(300, -400);
        PictureGraphicsItem* mossa = picturePosta(f, fs, primo, 100);
        mossa->setPos(300 + distanza, -900);
        f->scene()->clearSelection();
        mossa->setSelected(true);

        // A drag from the moved picture's origin.
        GraphicsViewPrintPreview* vista = f->getView();
        vista->resize(800, 600);
        vista->setTransform(QTransform());
        vista->centerOn(mossa->pos());
        const QPoint punto = vista->mapFromScene(mossa->pos() + QPointF(100, -100));
        QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseMove(vista->viewport(), punto + QPoint(0, 1));
        QCOMPARE(ferma->allineato(), aggancia);
        QCOMPARE(qFuzzyCompare(mossa->x(), 300.0), aggancia);
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, punto + QPoint(0, 1));
        QVERIFY(!ferma->allineato());
        QVERIFY(mossa->isSelected());
        QCOMPARE(f->pictureCorrente(), mossa);
        QCOMPARE(f->form()->comboBox_pianiimpaginati->currentIndex(), 1);

        // A click on the empty sheet keeps the picture selected.
        const QPoint vuoto = vista->mapFromScene(QPointF(1500, -2000));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vuoto);
        QVERIFY(mossa->isSelected());
    }

    // Ctrl+wheel forward then back gives the same zoom, and the scene point under the
    // mouse stays under it; a step without a vertical delta zooms out.
    void ctrlWheelZoomsAroundTheMouse()
    {
        FinestraStampa fs;
        PrintLayoutWindow* f = fs.apri();
        GraphicsViewPrintPreview* vista = f->getView();
        vista->resize(800, 600);
        vista->setTransform(QTransform::fromScale(0.5, 0.5));
        const QPoint mouse(200, 150);
        const qreal zoom = vista->transform().m11();
        auto rotella = [&](int delta) {
            const QPointF sotto = vista->mapToScene(mouse);
            QWheelEvent e(mouse, vista->viewport()->mapToGlobal(mouse), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(vista->viewport(), &e);
            return QLineF(vista->mapToScene(mouse), sotto).length();
        };
        QVERIFY(rotella(120) < 2 / vista->transform().m11());
        QVERIFY(qAbs(vista->transform().m11() - zoom * GraphicsViewPrintPreview::kPassoZoom) < 1e-9);
        QVERIFY(rotella(-120) < 2 / vista->transform().m11());
        QVERIFY(qAbs(vista->transform().m11() - zoom) < 1e-9);
        rotella(0);
        QVERIFY(vista->transform().m11() < zoom);
    }

    // Stacking, typed positions, deleting and bringing a picture back on the sheet.
    void commandsOnTheSelectedPicture()
    {
        FinestraStampa fs;
        fs.quadrato(fs.win.piano, 1000);
        CTipoLucRec* primo = fs.nuovoPiano(QStringLiteral("Primo"));
        fs.quadrato(primo, 500);
        PrintLayoutWindow* f = fs.apri();
        PictureGraphicsItem* p = fs.tavola()->layoutPiano.first()->mypicture;
        PictureGraphicsItem* q = picturePosta(f, fs, primo, 100);
        f->riempiComboPiani();
        f->scene()->clearSelection();
        p->setSelected(true);
        f->on_actionPorta_sopra_triggered();
        f->on_actionPorta_sopra_triggered();
        QVERIFY(qFuzzyCompare(p->zValue(), 0.2));
        f->on_actionPorta_sotto_triggered();
        QVERIFY(qFuzzyCompare(p->zValue(), -0.1));

        Ui_PrintLayoutWindow* ui = f->form();
        const qreal x = p->x();
        ui->lineEdit_y->setText(QStringLiteral("5"));
        f->on_lineEdit_y_editingFinished();
        QCOMPARE(p->y(), -5 * kPixelCmProva);
        ui->lineEdit_x->clear();
        f->on_lineEdit_x_editingFinished();
        QCOMPARE(p->x(), x);
        // A scale out of bounds is refused by the formatter and changes nothing.
        ui->lineEdit_scala->setText(QStringLiteral("0.05"));
        f->on_lineEdit_scala_editingFinished();
        QCOMPARE(p->scalaRiferimento(), 100.0);
        QVERIFY(!fs.prompter.avvisi.isEmpty());

        p->setPos(1e6, 1e6);
        f->on_actionRiporta_dentro_triggered();
        QVERIFY(f->foglioItem()->sceneBoundingRect().contains(p->sceneBoundingRect().center()));

        f->on_actionCancella_triggered();
        QCOMPARE(fs.tavola()->layoutPiano.size(), 1);
        QCOMPARE(fs.tavola()->layoutPiano.first()->mypicture, q);
        QVERIFY(!p->scene());
        QCOMPARE(ui->comboBox_pianiimpaginati->count(), 1);
        QCOMPARE(ui->comboBox_pianiimpaginati->itemText(0), QStringLiteral("Primo"));
    }

    // "Cambia piano" asks for one picture.
    void changeFloorNeedsOnePicture()
    {
        FinestraStampa fs;
        fs.quadrato(fs.win.piano, 100);
        PrintLayoutWindow* f = fs.apri();
        f->scene()->clearSelection();
        f->on_pushButton_cambiaPiano_clicked();
        QCOMPARE(fs.prompter.avvisi.takeLast(), QStringLiteral("Seleziona un piano"));
        CTipoLucRec* primo = fs.nuovoPiano(QStringLiteral("Primo"));
        picturePosta(f, fs, primo, 100)->setSelected(true);
        fs.tavola()->layoutPiano.first()->mypicture->setSelected(true);
        f->on_actionCambia_piano_selezionato_triggered();
        QCOMPARE(fs.prompter.avvisi.takeLast(), QStringLiteral("Devi selezionare un solo piano"));
    }

    // "+ Piano" places the chosen floor and lists it; "Cambia piano" opens on the one
    // selected picture and its floor's name follows in the list.
    void floorPlacementDialogsFromTheWindow()
    {
        FinestraStampa fs;
        fs.quadrato(fs.win.piano, 100);
        PrintLayoutWindow* f = fs.apri();
        CTipoLucRec* primo = fs.nuovoPiano(QStringLiteral("Primo"));
        fs.quadrato(primo, 100);
        const int posti = fs.tavola()->layoutPiano.size();
        auto comboPiani = [f] { return f->findChild<QComboBox*>(QStringLiteral("comboBox_pianiimpaginati")); };
        const int righe = comboPiani()->count();

        const tavemtest::RispostaDialogo<DialogAggiungiPianoImpaginazione> aggiungi(
            [](DialogAggiungiPianoImpaginazione* d) {
                d->findChild<QComboBox*>(QStringLiteral("comboBoxPiani"))->setCurrentIndex(1);
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
        f->findChild<QPushButton*>(QStringLiteral("pushButtonAggiungiPiano"))->click();
        QCOMPARE(aggiungi.risposte, 1);
        QCOMPARE(fs.tavola()->layoutPiano.size(), posti + 1);
        QCOMPARE(fs.tavola()->layoutPiano.last()->piano, primo);
        QCOMPARE(comboPiani()->count(), righe + 1);

        f->scene()->clearSelection();
        fs.tavola()->layoutPiano.last()->mypicture->setSelected(true);
        const tavemtest::RispostaDialogo<DialogCambiaPiano> cambia([](DialogCambiaPiano* d) { d->reject(); });
        f->on_pushButton_cambiaPiano_clicked();
        QCOMPARE(cambia.risposte, 1);
        QCOMPARE(fs.tavola()->layoutPiano.last()->piano, primo);
    }

    // Another document: its sheets in the combo, the current sheet inside its list and
    // no picture of the old sheets left in the preview; a floor gone from the drawing
    // leaves its sheet.
    void sheetsFollowTheDocument()
    {
        FinestraStampa fs;
        fs.quadrato(fs.win.piano, 1000);
        PrintLayoutWindow* f = fs.apri();
        PictureGraphicsItem* vecchia = fs.tavola()->layoutPiano.first()->mypicture;

        CTipoLucRec* altro = fs.nuovoPiano(QStringLiteral("Sezione A"));
        fs.quadrato(altro, 300);
        QVector<TipoLayout*> nuove;
        for (const char* nome : {"Pianta", "Sezione"}) {
            auto* t = new TipoLayout(&fs.win);
            t->nome = QString::fromLatin1(nome);
            t->foglio = QRectF(0, 0, 30, 20);
            nuove << t;
        }
        auto* lp = new TipoLayoutPiano(&fs.win);
        lp->piano = altro;
        lp->indexPiano = 1;
        auto* p = new PictureGraphicsItem(nullptr);
        p->setParent(lp);
        p->setLayoutPiano(lp);
        p->setScalaRiferimento(50);
        lp->mypicture = p;
        nuove.first()->layoutPiano << lp;
        fs.win.layoutList = nuove;
        fs.win.layoutCorrente = 5;
        aggiornaFinestraStampa(&fs.win);

        QCOMPARE(fs.win.layoutCorrente, 0);
        QCOMPARE(f->form()->comboBox_Tavole->count(), 2);
        QCOMPARE(f->form()->comboBox_Tavole->itemText(1), QStringLiteral("Sezione"));
        QCOMPARE(f->scene()->pictures(), QList<PictureGraphicsItem*>{p});
        QVERIFY(!vecchia->scene());
        QCOMPARE(f->foglioItem()->rect().width(), 30 * kPixelCmProva);
        QVERIFY(!p->picture().isNull() && !p->boundingRect().isEmpty());

        fs.win.mainHdl.removeOne(altro);
        fs.win.aggiornaMenuPiani();
        f->on_actionAggiorna_triggered();
        QVERIFY(f->scene()->pictures().isEmpty());
        QCOMPARE(f->form()->comboBox_pianiimpaginati->count(), 0);
        fs.win.mainHdl.append(altro);
    }
};

TAVEM_TEST(TestFinestraStampa)

} // namespace
} // namespace tst_finestrastampa

#include "tst_finestrastampa.moc"
