// Images of drawing elements: the capture of a list at a print resolution and scale,
// what stays out of it, the size limit, and the image element the "Immagine da
// selezione" command makes; the clipboard's picture of copied elements.
#include "app/formmainwindow.h"
#include "core/risoluzioneschermo.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "exchange/dialogs/dialogimportimage.h"
#include "exchange/dialogs/dialogsceltarisoluzione.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/immagini/campiprova.h"
#include "tests/immagini/immaginiprova.h"
#include "tests/testrunner.h"
#include "tests/vocemenu.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace tst_cattura {
namespace {

const QRegularExpression kAvvisoLimite(QStringLiteral("^Errore: L'immagine supererebbe il limite di"));

// A red picture of exactly `larghezza` x `altezza` centimetres at `posizione`: ten
// centimetres a pixel, not selectable, so that its bounds are the picture's own.
CTipoPixmapRec* riquadro(FinestraImmaginiProva& win, qreal larghezza, qreal altezza, QPointF posizione)
{
    CTipoPixmapRec* e = win.immagine(tinta(int(larghezza / 10), int(altezza / 10), Qt::red), 10, 0, posizione);
    e->setFlag(QGraphicsItem::ItemIsSelectable, false);
    return e;
}

// A rectangle element with a black outline, selected.
CTipoRetRec* rettangolo(FinestraImmaginiProva& win, const QRectF& r)
{
    auto* e = new CTipoRetRec(r, win.piano);
    e->setMyDocument(&win);
    e->setSelectableMovable();
    e->setPen(QPen(Qt::black, 2));
    return e;
}

// Answers the resolution dialog with `testo` typed and OK, or cancels it.
tavemtest::RispostaDialogo<DialogSceltaRisoluzione> rispondi(const QString& testo, bool conferma = true)
{
    return tavemtest::RispostaDialogo<DialogSceltaRisoluzione>([testo, conferma](DialogSceltaRisoluzione* d) {
        QVERIFY(QTest::qWaitForWindowActive(d));
        tavemtest::scriviELascia(d->findChild<QLineEdit*>(QStringLiteral("_risoluzione")), testo);
        d->findChild<QDialogButtonBox*>()
            ->button(conferma ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
    });
}

// Answers the floor export's file chooser with `file`.
class PrompterEsportazione : public PrompterPagina
{
public:
    QString file;
    QString saveFileNameFormats(QWidget*, const QString&, const QString&, const QStringList&, QString&,
                                const QString&) override
    {
        return file;
    }
};

// The test's floor is the active one, where the command puts its image.
void attivaPiano(FinestraImmaginiProva& win, PrompterPagina& prompter)
{
    prompter.avvisi.clear(); // what the window's start told

    win.pnAtt = int(win.mainHdl.indexOf(win.piano));
    win.gPOG.coloreSfondoRGB = qRgb(255, 255, 255);
}

QList<CTipoPixmapRec*> immaginiNuove(const FinestraImmaginiProva& win, const QList<CTipoPixmapRec*>& prima)
{
    QList<CTipoPixmapRec*> nuove;
    for (CTipoPixmapRec* e : win.immaginiVisibili())
        if (!prima.contains(e))
            nuove << e;
    return nuove;
}

class TestCattura : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { risoluzioneSchermo::imposta(96); }
    void cleanup() { risoluzioneSchermo::imposta(0); }

    // Pixels from centimetres at the scale and resolution; a minimum width widens a small
    // capture and raises its resolution to match.
    void sizeAndResolution_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<int>("minLar");
        QTest::addColumn<QSize>("pixel");
        QTest::addColumn<int>("puntiPerMetro");
        QTest::newRow("254 dpi") << 254.0 << -1 << QSize(1000, 500) << 10000;
        QTest::newRow("already wide enough") << 254.0 << 800 << QSize(1000, 500) << 10000;
        QTest::newRow("minimum width 2000: 508 dpi") << 254.0 << 2000 << QSize(2000, 1000) << 20000;
        QTest::newRow("150 dpi, halves rounded up") << 150.0 << -1 << QSize(591, 295) << 5906;
    }
    void sizeAndResolution()
    {
        QFETCH(qreal, dpi);
        QFETCH(int, minLar);
        QFETCH(QSize, pixel);
        QFETCH(int, puntiPerMetro);
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        CTipoPixmapRec* e = riquadro(win, 1000, 500, QPointF(200, 300));
        const QImage immagine = utility::imageFromSelectionRes({e}, dpi, 100, minLar, Qt::white, &win);
        QCOMPARE(immagine.size(), pixel);
        QCOMPARE(immagine.dotsPerMeterX(), puntiPerMetro);
        QCOMPARE(immagine.dotsPerMeterY(), puntiPerMetro);
        QCOMPARE(immagine.format(), QImage::Format_ARGB32);
        QCOMPARE(immagine.pixelColor(pixel.width() / 2, pixel.height() / 2), QColor(Qt::red));
    }

    // The elements go into the image where they lie; what is outside them is the
    // background, and the drawing keeps exactly what it had.
    void drawsCopiesOnTheBackgroundAndLeavesTheDrawing()
    {
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        CTipoPixmapRec* sinistra = riquadro(win, 100, 100, QPointF(0, 0));
        CTipoPixmapRec* destra = riquadro(win, 100, 100, QPointF(300, 0));
        const QList<QGraphicsItem*> scena = win.getScene()->items();
        const QList<QGraphicsItem*> figli = win.piano->childItems();

        const QImage immagine =
            utility::imageFromSelectionRes({sinistra, destra}, 254, 100, -1, QColor(0, 0, 255), &win);

        QCOMPARE(immagine.size(), QSize(400, 100));
        QCOMPARE(immagine.pixelColor(50, 50), QColor(Qt::red));
        QCOMPARE(immagine.pixelColor(200, 50), QColor(0, 0, 255));
        QCOMPARE(immagine.pixelColor(350, 50), QColor(Qt::red));
        QCOMPARE(win.getScene()->items(), scena);
        QCOMPARE(win.piano->childItems(), figli);
        QCOMPARE(sinistra->parentItem(), win.piano);
        QCOMPARE(sinistra->pos(), QPointF(0, 0));
        QVERIFY(!win.getScene()->limitiAlContorno());
        // The default background is transparent.
        const QImage trasparente = utility::imageFromSelectionRes({sinistra, destra}, 254, 100, -1, Qt::transparent, &win);
        QCOMPARE(trasparente.pixelColor(200, 50).alpha(), 0);
    }

    // Neither a capture nor a floor's recording carries the plan's work area or grid.
    void noPlanBackgroundInCapturesOrRecordings()
    {
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        win.gPOG.grigliaVisibile = true;
        win.gPOG.origVisibile = true;
        CTipoPixmapRec* sinistra = riquadro(win, 100, 100, QPointF(0, 0));
        riquadro(win, 100, 100, QPointF(300, 0));
        const QImage immagine = utility::imageFromSelectionRes({sinistra}, 254, 100, -1, Qt::transparent, &win);
        QCOMPARE(immagine.size(), QSize(100, 100));
        QCOMPARE(immagine.pixelColor(50, 50), QColor(Qt::red));

        const QPicture registrazione = utility::pictureFromObject(win.piano, win.getScene(), 1, 1);
        QImage tela(400, 100, QImage::Format_ARGB32);
        tela.fill(Qt::transparent);
        QPainter pittore(&tela);
        pittore.drawPicture(0, 0, registrazione);
        pittore.end();
        QCOMPARE(tela.pixelColor(50, 50), QColor(Qt::red));
        QCOMPARE(tela.pixelColor(200, 50).alpha(), 0);
        QCOMPARE(tela.pixelColor(350, 50), QColor(Qt::red));
    }

    // Nothing to draw: an empty list, grips and labels alone, a deleted element.
    void nothingToDrawGivesANullImage()
    {
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        CTipoPixmapRec* e = win.immagine(tinta(10, 10, Qt::red), 10);
        e->setSelected(true);
        e->addHandles();
        e->addLabels();
        const QList<QGraphicsItem*> contorno = e->childItems();
        QVERIFY(!contorno.isEmpty());
        QVERIFY(utility::imageFromSelectionRes({}, 254, 100, -1, Qt::white, &win).isNull());
        QVERIFY(utility::imageFromSelectionRes(contorno, 254, 100, -1, Qt::white, &win).isNull());
        e->setDeleted(true);
        QVERIFY(utility::imageFromSelectionRes({e}, 254, 100, -1, Qt::white, &win).isNull());
    }

    // 20000 x 20000 pixels would take 1.49 GiB: refused with the warning.
    void tooLargeIsRefused()
    {
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        CTipoPixmapRec* e = riquadro(win, 1000, 1000, QPointF());
        QTest::ignoreMessage(QtWarningMsg, kAvvisoLimite);
        QVERIFY(utility::imageFromSelectionRes({e}, 5080, 100, -1, Qt::white, &win).isNull());
    }

    // Piani > Esporta piano attivo > Immagine: the floor stacked as the plan shows it (of
    // two pictures the one above covers the other in the file too), written at the size
    // the dialog announced.
    void floorExportStacksAsThePlanAtTheAnnouncedSize()
    {
        QTemporaryDir cartella;
        PrompterEsportazione prompter;
        prompter.file = cartella.filePath(QStringLiteral("piano.png"));
        FinestraImmaginiProva win;
        attivaPiano(win, prompter);
        CTipoPixmapRec* sopra = riquadro(win, 200, 100, QPointF(0, 0));
        CTipoPixmapRec* sotto = win.immagine(tinta(20, 10, Qt::green), 10, 0, QPointF(100, 0));
        sotto->setZValue(sopra->zValue() - 1);
        QString annunciato;
        tavemtest::RispostaDialogo<DialogImportImage> dialogo([&](DialogImportImage* d) {
            annunciato = d->findChild<QLabel*>(QStringLiteral("label_width"))->text();
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QAction* voce = tavemtest::voceMenu(win, {"Piani", "Esporta piano attivo", "Immagine ..."});
        QVERIFY(voce);
        voce->trigger();
        QCOMPARE(prompter.avvisi, QStringList());
        const QImage scritta(prompter.file);
        QVERIFY(!scritta.isNull());
        // 300 x 100 cm at 150 dpi and 1:100.
        QCOMPARE(scritta.size(), QSize(177, 59));
        QVERIFY2(annunciato.startsWith(QStringLiteral("177 x 59 (")), qPrintable(annunciato));
        QCOMPARE(scritta.pixelColor(80, 30), QColor(Qt::red));
        QCOMPARE(scritta.pixelColor(150, 30), QColor(Qt::green));
    }

    // Piani > Esporta piano attivo > Immagine on a floor with nothing to draw says so at
    // once: no dialog, no file chooser.
    void floorExportOfAnEmptyFloorSaysSo()
    {
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        attivaPiano(win, prompter);
        tavemtest::RispostaDialogo<QDialog> dialoghi([](QDialog* d) { d->reject(); });
        QAction* voce = tavemtest::voceMenu(win, {"Piani", "Esporta piano attivo", "Immagine ..."});
        QVERIFY(voce);
        voce->trigger();
        QCOMPARE(prompter.avvisi,
                 QStringList{QStringLiteral("Immagine non esportata: il piano attivo non ha elementi da disegnare.")});
        QCOMPARE(dialoghi.risposte, 0);
    }

    // The command: a new image over the selection at the chosen resolution, the plan's
    // background taken out, one undo entry; the window's image state given back.
    void commandMakesAnImageElementOverTheSelection()
    {
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        attivaPiano(win, prompter);
        CTipoRetRec* r = rettangolo(win, QRectF(100, 200, 400, 200));
        r->setSelected(true);
        const QList<CTipoPixmapRec*> prima = win.immaginiVisibili();
        const int voci = win.undoStack->count();

        const auto risposta = rispondi(QStringLiteral("254"));
        win.ui->actionImmagine_da_selezione->trigger();

        QCOMPARE(risposta.risposte, 1);
        const QList<CTipoPixmapRec*> nuove = immaginiNuove(win, prima);
        QCOMPARE(nuove.size(), 1);
        CTipoPixmapRec* immagine = nuove.first();
        QCOMPARE(win.undoStack->count(), voci + 1);
        // Over the rectangle, as large as what was drawn of it.
        const QRectF sopra = immagine->sceneBoundingRect();
        const QRectF sotto = r->sceneBoundingRect();
        QVERIFY2(qAbs(sopra.left() - sotto.left()) < 1 && qAbs(sopra.top() - sotto.top()) < 1
                     && qAbs(sopra.width() - sotto.width()) < 2 && qAbs(sopra.height() - sotto.height()) < 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(sopra.left()).arg(sopra.top()).arg(sopra.width()).arg(sopra.height())));
        // 254 dpi at 1:100: a pixel a centimetre; the inside is background, so transparent.
        const QImage figura = immagine->pixmap().toImage();
        QVERIFY(qAbs(figura.width() - sotto.width()) < 2);
        QCOMPARE(figura.pixelColor(figura.width() / 2, figura.height() / 2).alpha(), 0);
        const QColor bordo = figura.pixelColor(figura.width() / 2, 0);
        QVERIFY2(bordo.alpha() == 255 && bordo.lightness() < 128, qPrintable(bordo.name(QColor::HexArgb)));
        QVERIFY(!win.m_faseCreaImmagine);
        QCOMPARE(win.m_rapportoRisoluzione, 1.0);
        QVERIFY(!win.renderOffScreen());

        win.undoStack->undo();
        QVERIFY(immaginiNuove(win, prima).isEmpty());
        QVERIFY(prompter.avvisi.isEmpty());
    }

    void commandCancelledOrTooLargeMakesNothing()
    {
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        attivaPiano(win, prompter);
        CTipoRetRec* r = rettangolo(win, QRectF(0, 0, 2000, 2000));
        r->setSelected(true);
        const QList<CTipoPixmapRec*> prima = win.immaginiVisibili();
        {
            const auto risposta = rispondi(QStringLiteral("254"), false);
            QVERIFY(!utility::imageFromSelection(&win));
            QCOMPARE(risposta.risposte, 1);
        }
        {
            const auto risposta = rispondi(QStringLiteral("2400"));
            QTest::ignoreMessage(QtWarningMsg, kAvvisoLimite);
            QVERIFY(!utility::imageFromSelection(&win));
        }
        QVERIFY(immaginiNuove(win, prima).isEmpty());
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY2(prompter.avvisi.size() == 1, qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
        QVERIFY2(prompter.avvisi.first().startsWith(QStringLiteral("Errore: L'immagine supererebbe il limite di 0.5 GB")),
                 qPrintable(prompter.avvisi.first()));
        QVERIFY(!win.m_faseCreaImmagine);
    }

    // One selected picture gives its own pixels, whatever the resolution.
    void oneSelectedPictureGivesItsOwnPixels()
    {
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        attivaPiano(win, prompter);
        QImage figura = tinta(30, 20, Qt::green);
        figura.setPixelColor(0, 0, Qt::white);
        CTipoPixmapRec* e = win.immagine(figura, 5, 0, QPointF(40, 60));
        e->setSelected(true);
        win.m_statoSelezione = kImmagine;
        const auto risposta = rispondi(QStringLiteral("600"));
        CTipoPixmapRec* nuova = utility::imageFromSelection(&win);
        QVERIFY(nuova);
        const QImage copia = nuova->pixmap().toImage();
        QCOMPARE(copia.size(), figura.size());
        QCOMPARE(copia.pixelColor(0, 0).alpha(), 0); // the plan's background colour
        QCOMPARE(copia.pixelColor(10, 10), QColor(Qt::green));
    }

    // Copy puts the selection's picture at 150 dpi beside the record.
    void copyPutsThePictureOnTheClipboard()
    {
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        attivaPiano(win, prompter);
        CTipoRetRec* r = rettangolo(win, QRectF(0, 0, 254, 127));
        r->setSelected(true);
        QGuiApplication::clipboard()->clear();
        win.ui->actionCopia->trigger();
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime && mime->hasImage());
        const QImage figura = qvariant_cast<QImage>(mime->imageData());
        QCOMPARE(figura.dotsPerMeterX(), 5906);
        // 254 cm at 1:100 and 150 dpi: 150 pixels, a little more for the outline.
        QVERIFY2(qAbs(figura.width() - 150) <= 3, qPrintable(QString::number(figura.width())));
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
    }
};

TAVEM_TEST(TestCattura)

} // namespace
} // namespace tst_cattura

#include "tst_cattura.moc"
