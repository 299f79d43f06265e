// The main window's fillet and join commands check the selection; the image commands
// check it too, and the selected image is written to a file that reads back at its size.
#include "app/formmainwindow.h"
#include "elements/ctipopixmaprec.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/editing/selezioneprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace tst_raccordiimmagini {
namespace {

class PrompterImmagine : public PrompterTrasforma
{
public:
    QString saveFileName(const QString&, const QString&, const QString&) override { return percorso; }
    QString percorso;
};

void seleziona(FinestraTrasforma& win, const QList<QGraphicsItem*>& items)
{
    selezionaElementi(win, items);
}

CTipoPixmapRec* immagine(FinestraTrasforma& win, QSize dimensione)
{
    QPixmap pixmap(dimensione);
    pixmap.fill(Qt::red);
    auto* im = new CTipoPixmapRec(pixmap, win.piano);
    im->setMyDocument(&win);
    im->setSelectableMovable();
    return im;
}

class TestRaccordiImmagini : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One segment is not enough, and nothing is recorded. The join entries press their
    // button with a visible click, which ends a moment later.
    void filletsNeedTwoSegmentsOrWalls()
    {
        FinestraTrasforma win;
        CTipoSegRec* a = win.segmento(QLineF(0, 0, 100, 0));
        for (QAction* azione : {win.ui->actionRaccorda_con_arco_automatico, win.ui->actionRaccorda_con_arco_e_raggio,
                                win.ui->actionCongiungi_e_taglia, win.ui->actionCongiungi_e_elimina}) {
            win.prompter.avvisi.clear();
            seleziona(win, {a});
            azione->trigger();
            QTRY_COMPARE(win.prompter.avvisi, QStringList{QStringLiteral("Devi selezionare 2 muri o due segmenti")});
            QCOMPARE(win.undoStack->count(), 0);
        }
    }

    // "Seleziona un'immagine" without one; an image with one of its grips is two items.
    void imageCommandsCheckTheSelection()
    {
        FinestraTrasforma win;
        CTipoPixmapRec* im = immagine(win, QSize(40, 30));
        seleziona(win, {});
        win.ui->actionImmagine_selezionata->trigger();
        QCOMPARE(win.prompter.avvisi.value(0), QStringLiteral("Seleziona un'immagine"));
        win.ui->actionLuminosit_Contrasto->trigger();
        QCOMPARE(win.prompter.avvisi.value(1), QStringLiteral("Devi selezionare un'immagine"));
        im->addHandles();
        im->assicuraGrip();
        QGraphicsItem* grip = nullptr;
        for (QGraphicsItem* figlio : im->childItems()) {
            if (figlio->type() == tipoItem(TYPE_HANDLE))
                grip = figlio;
        }
        QVERIFY(grip);
        grip->setFlag(QGraphicsItem::ItemIsSelectable, true);
        seleziona(win, {im, grip});
        win.ui->actionLuminosit_Contrasto->trigger();
        QCOMPARE(win.prompter.avvisi.value(2), QStringLiteral("Devi selezionare una sola immagine"));
    }

    // The selected image saved as PNG reads back at its pixel size; a file that cannot
    // be written is reported.
    void selectedImageSavedAsPng()
    {
        QTemporaryDir cartella;
        FinestraTrasforma win;
        PrompterImmagine prompter;
        CTipoPixmapRec* im = immagine(win, QSize(64, 48));
        seleziona(win, {im});
        prompter.percorso = cartella.filePath(QStringLiteral("immagine.png"));
        win.ui->actionImmagine_selezionata->trigger();
        QVERIFY(prompter.avvisi.isEmpty());
        QProcess pillow;
        pillow.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QStringLiteral("import sys; from PIL import Image; "
                                                           "im = Image.open(sys.argv[1]); print(im.format, *im.size)"),
                      prompter.percorso});
        QVERIFY(pillow.waitForFinished());
        if (pillow.readAllStandardError().contains("No module named 'PIL'"))
            QSKIP("Pillow (python3-pil, from scripts/install-deps.sh) is not installed");
        QCOMPARE(QString::fromLatin1(pillow.readAllStandardOutput()).trimmed(), QStringLiteral("PNG 64 48"));

        prompter.percorso = cartella.filePath(QStringLiteral("manca/immagine.png"));
        win.ui->actionImmagine_selezionata->trigger();
        QCOMPARE(prompter.avvisi.size(), 1);
        QVERIFY(prompter.avvisi.first().startsWith(QStringLiteral("Immagine non salvata")));
    }
};

TAVEM_TEST(TestRaccordiImmagini)

} // namespace
} // namespace tst_raccordiimmagini

#include "tst_raccordiimmagini.moc"
