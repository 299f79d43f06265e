// Raster images through a real import: the picture found beside the drawing, the
// question when it is missing and the search that follows, the scale from the
// entity's edges, and pictures that cannot or should not be read refused with a
// message while the rest of the drawing comes in.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "exchange/dxfimport/conversioneimmagini.h"
#include "tests/exchange/importazionefile.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace tst_conversioneimmagini {
namespace {

using tavemtest::elementiDi;
using tavemtest::livelloImportato;

const QString kDisegno = QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/immagine.dxf");

// Answers the missing-picture question and the search that may follow.
class PrompterImmagini : public PrompterPagina
{
public:
    bool questionYesDefault(const QString& text, const QString& informativeText) override
    {
        domande << text + QLatin1Char('|') + informativeText;
        return cerca;
    }
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        ricerche << caption + QLatin1Char('|') + folder;
        filtri << filter;
        return scelta;
    }
    bool cerca = false;
    QString scelta;
    QStringList domande;
    QStringList ricerche;
    QStringList filtri;
};

// The drawing copied into a folder of its own, with the picture `immagine` (a
// resource of the test, or nothing) saved beside it as foto.png.
struct CartellaDisegno {
    QTemporaryDir cartella;
    QString disegno = cartella.filePath(QStringLiteral("immagine.dxf"));

    CartellaDisegno() { QFile::copy(kDisegno, disegno); }
    QString foto() const { return cartella.filePath(QStringLiteral("foto.png")); }
};

void importa(MainWindow* win, const QString& percorso, bool immagini)
{
    const tavemtest::RispostaOpzioni risposta([immagini](DialogDxfDwgOptions* d) {
        d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(tavemtest::kUnitaCentimetri);
        d->findChild<QCheckBox*>(QStringLiteral("portadentro"))->setChecked(false);
        d->findChild<QCheckBox*>(QStringLiteral("checkBox_immagini"))->setChecked(immagini);
        d->accept();
    });
    ImportaDxfDwg(win, percorso);
}

QList<CTipoPixmapRec*> immaginiImportate(FinestraPagina& win)
{
    return elementiDi<CTipoPixmapRec>(livelloImportato(win.piano, QStringLiteral("0")));
}

bool salvaFoto(const QString& percorso, int larghezza, int altezza)
{
    QImage foto(larghezza, altezza, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    return foto.save(percorso, "PNG");
}

class TestConversioneImmagini : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "sub\foto.png" is looked for as foto.png in the drawing's folder; 1000 x 500
    // pixels over 200 x 100 units scale by 0.2 both ways, the upper-left corner at
    // o + v.
    void relativeNameFoundBesideTheDrawing()
    {
        PrompterImmagini prompter;
        FinestraPagina win;
        CartellaDisegno d;
        QVERIFY(salvaFoto(d.foto(), 1000, 500));

        importa(&win, d.disegno, true);

        QVERIFY2(prompter.domande.isEmpty(), qPrintable(prompter.domande.join('\n')));
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('\n')));
        const QList<CTipoPixmapRec*> immagini = immaginiImportate(win);
        QCOMPARE(immagini.size(), 1);
        CTipoPixmapRec* immagine = immagini.constFirst();
        QCOMPARE(immagine->pixmap().size(), QSize(1000, 500));
        QVERIFY(std::abs(immagine->transform().m11() - 0.2) < 1e-9);
        QVERIFY(std::abs(immagine->transform().m22() - 0.2) < 1e-9);
        QVERIFY(std::abs(immagine->transform().m12()) < 1e-9);
        const QPointF angolo = immagine->mapToScene(QPointF(0, 0));
        QVERIFY2(std::hypot(angolo.x() - 10, angolo.y() + 120) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2").arg(angolo.x()).arg(angolo.y())));
        const QPointF opposto = immagine->mapToScene(QPointF(1000, 500));
        QVERIFY(std::hypot(opposto.x() - 210, opposto.y() + 20) < 1e-6);
        QCOMPARE(immagine->myDocument(), &win);
        QVERIFY(immagine->flags() & QGraphicsItem::ItemIsSelectable);
    }

    // A missing picture asks whether to look elsewhere: No skips it, Yes opens the
    // search at the home folder and then at the picture chosen; a cancelled search
    // skips it.
    void missingPictureAsks_data()
    {
        QTest::addColumn<bool>("cerca");
        QTest::addColumn<bool>("sceglie");
        QTest::addColumn<int>("immagini");
        QTest::newRow("no") << false << false << 0;
        QTest::newRow("yes, cancelled") << true << false << 0;
        QTest::newRow("yes, chosen") << true << true << 1;
    }
    void missingPictureAsks()
    {
        QFETCH(bool, cerca);
        QFETCH(bool, sceglie);
        QFETCH(int, immagini);
        PrompterImmagini prompter;
        FinestraPagina win;
        CartellaDisegno d;
        QTemporaryDir altrove;
        const QString scelta = altrove.filePath(QStringLiteral("altra.png"));
        QVERIFY(salvaFoto(scelta, 100, 50));
        prompter.cerca = cerca;
        prompter.scelta = sceglie ? scelta : QString();

        importa(&win, d.disegno, true);

        QCOMPARE(prompter.domande, QStringList{QStringLiteral("L'immagine foto.png non è stata trovata|"
                                                              "Procedo con la ricerca altrove?")});
        QCOMPARE(prompter.ricerche.size(), cerca ? 1 : 0);
        if (cerca) {
            QVERIFY(prompter.ricerche.constFirst().startsWith(QStringLiteral("Open Image|")));
            QVERIFY(prompter.filtri.constFirst().startsWith(QStringLiteral("(")));
            QVERIFY(prompter.filtri.constFirst().contains(QStringLiteral("*.png ")));
            QVERIFY(prompter.filtri.constFirst().endsWith(QStringLiteral(");;All files (*.*)")));
        }
        QCOMPARE(immaginiImportate(win).size(), immagini);
        if (sceglie) {
            // The next search of this run opens at the picture chosen.
            FinestraPagina seconda;
            importa(&seconda, d.disegno, true);
            QCOMPARE(prompter.ricerche.size(), 2);
            QCOMPARE(prompter.ricerche.at(1), QStringLiteral("Open Image|") + scelta);
        }
    }

    // With images off no picture is looked for and nothing is asked.
    void imagesOffAskNothing()
    {
        PrompterImmagini prompter;
        FinestraPagina win;
        CartellaDisegno d;

        importa(&win, d.disegno, false);

        QVERIFY(prompter.domande.isEmpty());
        QVERIFY(prompter.ricerche.isEmpty());
    }

    // A file that is no picture, or a picture announcing an absurd size, is refused
    // with a message naming it; nothing is made of it.
    void unreadablePicturesRefused_data()
    {
        QTest::addColumn<QString>("sorgente");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("not a picture") << QString() << QStringLiteral("non può essere letta");
        QTest::newRow("100000 x 100000 pixels") << QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/enorme.png")
                                                << QStringLiteral("è di 100000 × 100000 pixel: è troppo grande");
    }
    void unreadablePicturesRefused()
    {
        QFETCH(QString, sorgente);
        QFETCH(QString, avviso);
        PrompterImmagini prompter;
        FinestraPagina win;
        CartellaDisegno d;
        if (sorgente.isEmpty()) {
            QFile f(d.foto());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture at all");
        } else {
            QVERIFY(QFile::copy(sorgente, d.foto()));
        }

        importa(&win, d.disegno, true);

        QVERIFY(prompter.domande.isEmpty());
        const QStringList avvisi = prompter.avvisi.filter(QStringLiteral("foto.png"));
        QCOMPARE(avvisi.size(), 1);
        QVERIFY2(avvisi.constFirst().contains(avviso), qPrintable(avvisi.constFirst()));
        QCOMPARE(immaginiImportate(win).size(), 0);
    }

    void candidatePath_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("subfolder dropped") << QStringLiteral("sub/foto.png") << QStringLiteral("/disegni/foto.png");
        QTest::newRow("plain name") << QStringLiteral("foto.png") << QStringLiteral("/disegni/foto.png");
        QTest::newRow("absolute as it is") << QStringLiteral("/immagini/foto.png")
                                           << QStringLiteral("/immagini/foto.png");
    }
    void candidatePath()
    {
        QFETCH(QString, nome);
        QFETCH(QString, atteso);
        QCOMPARE(conversioneImmagini::percorsoCandidato(nome, QStringLiteral("/disegni/pianta.dxf")), atteso);
    }
};

TAVEM_TEST(TestConversioneImmagini)

} // namespace
} // namespace tst_conversioneimmagini

#include "tst_conversioneimmagini.moc"
