// A PDF page placed as a picture: the options box as it opens and as it reads what is
// typed, and the drop of a PDF on the plan: the page and resolution chosen, the white
// made transparent unless kept opaque, the real size for the reference scale, one undo
// step; and the files and answers that place nothing, each told to the user.
#include "core/globaliunit.h"
#include "elements/ctipopixmaprec.h"
#include "exchange/dialogs/dialogimportpdf.h"
#include "exchange/pdf/convertpdftoraster.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/form/paginaprova.h"
#include "tests/pdf/pdfprova.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

namespace tst_paginapdfimmagine {
namespace {

using tavemtest::PdfProva;
using tavemtest::RispostaDialogo;

// Types into a combo's edit line as the user does.
void scriviNelCombo(QComboBox* combo, const QString& testo)
{
    // The old text is cleared first, or the typed keys would be added to the value already shown.
    // The keys go through the edit line as real key events, so the combo must be editable: a combo
    // that is not has no edit line.
    combo->lineEdit()->selectAll();
    combo->lineEdit()->del();
    QTest::keyClicks(combo->lineEdit(), testo);
}

// What the user answers in the options box.
struct Risposta {
    // The defaults describe an answer that places page 1, so a test sets only the field it is
    // about. Resolution and scale are text because they are typed, which also lets a test give
    // values the box should refuse.
    int pagina = 1;
    QString dpi = QStringLiteral("150");
    QString scala = QStringLiteral("100");
    bool opaco = false;
    bool accetta = true;
};

// The fields are found by object name, and findChild gives null for a name that does not exist, so
// renaming a widget of the box breaks this function. They are filled before the box is closed,
// even when the answer is to cancel.
void rispondi(DialogImportPdf* d, const Risposta& r)
{
    d->findChild<QSpinBox*>(QStringLiteral("spinBox"))->setValue(r.pagina);
    scriviNelCombo(d->findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione")), r.dpi);
    scriviNelCombo(d->findChild<QComboBox*>(QStringLiteral("comboBox_scala_rif")), r.scala);
    d->findChild<QCheckBox*>(QStringLiteral("checkBox_background"))->setChecked(r.opaco);
    if (r.accetta)
        d->accept();
    else
        d->reject();
}

class FinestraPdf : public FinestraDisegno
{
public:
    // Drops the file at `punto` as the view does, the options box answered with `r`.
    void rilasciaPdf(const QString& percorso, const Risposta& r, QPointF punto)
    {
        // The answer must be in place before the event is sent: the box opens and is answered
        // while sendEvent is still running, so there is no later moment to fill it. The lambda
        // keeps its own copy of `r`.
        RispostaDialogo<DialogImportPdf> risposta([r](DialogImportPdf* d) { rispondi(d, r); });
        QMimeData dati;
        // The event only points to this data and does not own it, so `dati` has to outlive the
        // call to sendEvent.
        dati.setUrls({QUrl::fromLocalFile(percorso)});
        QGraphicsSceneDragDropEvent e(QEvent::GraphicsSceneDrop);
        e.setMimeData(&dati);
        e.setScenePos(punto);
        e.setProposedAction(Qt::CopyAction);
        e.setPossibleActions(Qt::CopyAction);
        QCoreApplication::sendEvent(scena(), &e);
        // Exactly one box must have been answered, which shows that the drop did reach the
        // options. A failed check leaves only this function, though Qt Test still marks the
        // running test as failed.
        QCOMPARE(risposta.risposte, 1);
    }
    QList<CTipoPixmapRec*> immagini() { return visibili<CTipoPixmapRec>(piano); }
};

// Each test that drops a file makes its own prompter and window, so its warnings, pictures and
// undo stack start empty and can be counted from zero. Only the PDF written in initTestCase is
// shared.
class TestPaginaPdfImmagine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test runs this slot once before the others and skips them all if it fails, so the
        // tests can use m_dueFogli without checking it again.
        QVERIFY(m_file.valida());
        m_dueFogli = m_file.dueFogli();
        QVERIFY(!m_dueFogli.isEmpty());
    }

    // The values it is opened on are shown as text: the lists keep their own entries.
    void optionsOpenOnTheirValues()
    {
        FinestraPagina win;
        DialogImportPdf d(&win, 150, 100, 1);
        QCOMPARE(d.windowTitle(), QStringLiteral("Importa Pdf"));
        const auto* scala = d.findChild<QComboBox*>(QStringLiteral("comboBox_scala_rif"));
        QCOMPARE(scala->currentText(), QStringLiteral("100"));
        // The box opened on 100, yet the first entry is still 50: the value was shown in the edit
        // line and did not replace an entry of the list.
        QCOMPARE(scala->itemText(0), QStringLiteral("50"));
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"))->currentText(), QStringLiteral("150"));
        QCOMPARE(d.getNumPag(), 1);
        QCOMPARE(d.getRes(), OdUInt16(150));
        QCOMPARE(d.getScalaRef(), 100.0);
        QVERIFY(!d.getBackground());
    }

    void optionsReadWhatIsTyped_data()
    {
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<int>("dpiLetti");
        QTest::addColumn<QString>("scala");
        QTest::addColumn<double>("scalaLetta");
        // The resolution is cut to a whole number, not rounded, so 72.9 gives 72, while the scale
        // keeps its decimals, as 2.5 does below. Text that is not a number reads as 0 in both
        // fields.
        QTest::newRow("72.9 dpi are 72") << "72.9" << 72 << "200" << 200.0;
        QTest::newRow("not a number is 0") << "alta" << 0 << "cento" << 0.0;
        QTest::newRow("a decimal comma is not a number") << "300" << 300 << "1,5" << 0.0;
        QTest::newRow("negative is 0") << "-5" << 0 << "2.5" << 2.5;
        // The resolution is held in 16 bits, so the largest is 65535. Without the limit 70000
        // would wrap round to 70000 - 65536 = 4464, a believable but wrong resolution.
        QTest::newRow("past 16 bits stays at the largest") << "70000" << 65535 << "50" << 50.0;
    }
    void optionsReadWhatIsTyped()
    {
        QFETCH(QString, dpi);
        QFETCH(int, dpiLetti);
        QFETCH(QString, scala);
        QFETCH(double, scalaLetta);
        FinestraPagina win;
        DialogImportPdf d(&win, 150, 100, 1);
        scriviNelCombo(d.findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione")), dpi);
        scriviNelCombo(d.findChild<QComboBox*>(QStringLiteral("comboBox_scala_rif")), scala);
        // The cast gives both sides the same type, as QCOMPARE needs, and the row holds an int.
        QCOMPARE(int(d.getRes()), dpiLetti);
        QCOMPARE(d.getScalaRef(), scalaLetta);
    }

    void emptyResolutionEntryAndPageRange()
    {
        FinestraPagina win;
        DialogImportPdf d(&win, 150, 100, 1);
        auto* risoluzione = d.findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"));
        // The count makes sure that index 4, chosen next, is the last entry; it must read as
        // resolution 0.
        QCOMPARE(risoluzione->count(), 5);
        risoluzione->setCurrentIndex(4);
        QCOMPARE(int(d.getRes()), 0);
        auto* pagina = d.findChild<QSpinBox*>(QStringLiteral("spinBox"));
        // The spin box brings a value outside its range to the nearest end, so 0 becomes 1 and
        // 10000 becomes 9999. A page number of 0 therefore cannot leave the box.
        pagina->setValue(0);
        QCOMPARE(d.getNumPag(), 1);
        pagina->setValue(10000);
        QCOMPARE(d.getNumPag(), 9999);
    }

    // Each row drops the two-page PDF: the page rendered, its size on the plan, its paper.
    void dropPlacesThePage_data()
    {
        // "pagina" is the page typed in the box and "resa" the one that must be drawn. They differ
        // only in the last row, where page 5 does not exist.
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("resa");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("scala");
        QTest::addColumn<bool>("opaco");
        QTest::newRow("150 dpi, white made transparent") << 1 << 1 << 150 << 100.0 << false;
        QTest::newRow("72 dpi, opaque paper") << 2 << 2 << 72 << 50.0 << true;
        QTest::newRow("page 5 of two gives page 1") << 5 << 1 << 150 << 200.0 << false;
    }
    void dropPlacesThePage()
    {
        QFETCH(int, pagina);
        QFETCH(int, resa);
        QFETCH(int, dpi);
        QFETCH(double, scala);
        QFETCH(bool, opaco);
        PrompterPagina prompter;
        FinestraPdf win;
        const QPointF punto(-300, 200);
        Risposta r;
        r.pagina = pagina;
        r.dpi = QString::number(dpi);
        r.scala = QString::number(scala);
        r.opaco = opaco;
        win.rilasciaPdf(m_dueFogli, r, punto);
        // Checked before the pictures, so that if the drop was refused the test reports the
        // warning's text instead of a bare wrong count.
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));

        const QList<CTipoPixmapRec*> immagini = win.immagini();
        QCOMPARE(immagini.size(), 1);
        CTipoPixmapRec* img = immagini.first();
        const QImage pixel = img->pixmap().toImage();
        // When pdftoppm gives no size, the converter's own image is the measure, and the rest of
        // the test still runs. It is asked for `resa`, not `pagina`, so the row for page 5 is
        // still compared with page 1.
        const QSize attese = m_file.dimensioniPdftoppm(m_dueFogli, resa, dpi);
        QCOMPARE(pixel.size(), attese.isEmpty() ? convertPdfToRaster(m_dueFogli, OdUInt16(resa), OdUInt16(dpi)).size()
                                                : attese);
        // The black block stays black; the white paper is clear unless kept opaque.
        QCOMPARE(qAlpha(pixel.pixel(pixel.width() / 8, pixel.height() / 8)), 255);
        QCOMPARE(qAlpha(pixel.pixel(pixel.width() - 2, pixel.height() - 2)), opaco ? 255 : 0);

        // A pixel is 1/dpi inch on paper, times the reference scale on the plan.
        const qreal s = scala * 100.0 / puntiPerMetroDaDpi(OdUInt16(dpi));
        // At 150 dpi there are 5906 dots in a metre, so scale 100 gives 100 * 100 / 5906, about
        // 1.693 plan units a pixel; at 72 dpi and scale 50 it is 5000 / 2835, about 1.764. The
        // factor 100 turns metres into centimetres.
        QVERIFY(qFuzzyCompare(img->transform().m11(), s));
        QVERIFY(qFuzzyCompare(img->transform().m22(), s));
        // The picture also records the scale it was placed with, which must match its transform on
        // both axes.
        QVERIFY(qFuzzyCompare(img->initScalaX(), s));
        QVERIFY(qFuzzyCompare(img->initScalaY(), s));
        QCOMPARE(img->scenePos(), punto);
        QVERIFY(img->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(img->flags() & QGraphicsItem::ItemIsMovable);

        // The placement has to be one command: a single undo takes the picture away and a single
        // redo brings back one picture, not two.
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Aggiungi elemento"));
        win.undoStack->undo();
        QVERIFY(win.immagini().isEmpty());
        win.undoStack->redo();
        QCOMPARE(win.immagini().size(), 1);
    }

    // Nothing placed, nothing on the undo stack, and the user reads why.
    void failuresPlaceNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<QString>("scala");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("not a PDF") << "testo.pdf" << "150" << "100" << "il file non è un PDF leggibile";
        QTest::newRow("locked by a password") << "protetto.pdf" << "150" << "100" << "il PDF è protetto da una password";
        QTest::newRow("resolution 0") << "due fogli.pdf" << "0" << "100" << "la risoluzione deve essere maggiore di 0 dpi";
        // 65535 is the largest value the resolution can hold, so it passes the box unchanged and
        // the failure comes from the size of the image.
        QTest::newRow("too big to allocate") << "due fogli.pdf" << "65535" << "100" << "troppo grande";
        QTest::newRow("reference scale 0") << "due fogli.pdf" << "150" << "0"
                                           << "la scala di riferimento deve essere maggiore di 0";
    }
    void failuresPlaceNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, dpi);
        QFETCH(QString, scala);
        QFETCH(QString, motivo);
        QString percorso = m_file.percorso(file);
        // The two special files are made here, when their row runs. For the locked one the path is
        // the one the helper returns, and an empty path means it could not be made, so the row is
        // skipped.
        if (file == QStringLiteral("testo.pdf")) {
            QVERIFY(!m_file.nonPdf(file).isEmpty());
        } else if (file == QStringLiteral("protetto.pdf")) {
            percorso = m_file.protetto(m_dueFogli, file);
            if (percorso.isEmpty())
                QSKIP("Ghostscript (gs) is needed to lock a PDF with a password");
        }
        PrompterPagina prompter;
        FinestraPdf win;
        Risposta r;
        r.dpi = dpi;
        r.scala = scala;
        win.rilasciaPdf(percorso, r, QPointF(10, 10));
        // One warning exactly: none would leave the user without a reason, and two would report
        // the same failure twice. It also makes the calls to first() below valid.
        QCOMPARE(prompter.avvisi.size(), 1);
        QVERIFY2(prompter.avvisi.first().contains(motivo), qPrintable(prompter.avvisi.first()));
        // The message names page 1 because Risposta's default page is left unchanged in every row.
        QVERIFY(prompter.avvisi.first().contains(QStringLiteral("Non posso importare la pagina 1 del PDF")));
        QVERIFY(win.immagini().isEmpty());
        QCOMPARE(win.undoStack->count(), 0);
    }

    void cancelPlacesNothing()
    {
        PrompterPagina prompter;
        FinestraPdf win;
        Risposta r;
        // The other fields keep values that would place the page, so only the refusal can be why
        // nothing appears. Cancelling is not a failure, so no warning is expected either.
        r.accetta = false;
        win.rilasciaPdf(m_dueFogli, r, QPointF(10, 10));
        QVERIFY(prompter.avvisi.isEmpty());
        QVERIFY(win.immagini().isEmpty());
        QCOMPARE(win.undoStack->count(), 0);
    }

private:
    PdfProva m_file;
    QString m_dueFogli;
};

TAVEM_TEST(TestPaginaPdfImmagine)

} // namespace
} // namespace tst_paginapdfimmagine

#include "tst_paginapdfimmagine.moc"
