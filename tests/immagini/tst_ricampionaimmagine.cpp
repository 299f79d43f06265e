// The resampling dialog as a user meets it: the current figures beside those of the
// result, the resolution chosen from the list or typed, the depth chosen, and OK putting
// a resampled copy of the same drawing size in the picture's place in one undo entry.
#include "exchange/dialogs/dialogricampionaimmagine.h"
#include "tests/immagini/immaginiprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace tst_ricampionaimmagine {
namespace {

// 2.54 scene centimetres a pixel at 1:100: 100 dots per inch.
constexpr qreal kScalaCento = 2.54;

// How the new resolution is given.
enum class Modo { Lista, Digitata, Incollata };

} // namespace
} // namespace tst_ricampionaimmagine

Q_DECLARE_METATYPE(tst_ricampionaimmagine::Modo)

namespace tst_ricampionaimmagine {
namespace {

class Ricampiona
{
public:
    explicit Ricampiona(FinestraImmaginiProva& win, CTipoPixmapRec* immagine)
        : dialogo(&win)
    {
        dialogo.initDialog(immagine);
    }
    QString testo(const char* nome) { return dialogo.findChild<QLabel*>(QString::fromLatin1(nome))->text(); }
    QLineEdit* risoluzione() { return dialogo.findChild<QLineEdit*>(QStringLiteral("lineEdit_risoluzione")); }
    // Picks an entry of a list as the user does.
    void scegli(const char* lista, const QString& voce)
    {
        auto* combo = dialogo.findChild<QComboBox*>(QString::fromLatin1(lista));
        const int indice = combo->findText(voce);
        QVERIFY(indice >= 0);
        combo->setCurrentIndex(indice);
        emit combo->activated(indice);
    }
    void ok() { dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

    DialogRicampionaImmagine dialogo;
};

class RicampionaImmagine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A resolution chosen or typed gives the pixels of the result; OK replaces the
    // picture by one of as many pixels and of the same size in the drawing, with a scale
    // of 2.54 / dpi x 100, in one entry that undo takes back whole.
    void resampledPictureKeepsItsDrawingSize_data()
    {
        QTest::addColumn<QString>("scelta");
        QTest::addColumn<Modo>("modo");
        QTest::addColumn<int>("pixelX");
        QTest::addColumn<qreal>("scala");
        QTest::newRow("300 from the list") << QStringLiteral("300") << Modo::Lista << 3000 << 0.846667;
        QTest::newRow("300 typed") << QStringLiteral("300") << Modo::Digitata << 3000 << 0.846667;
        QTest::newRow("72 from the list") << QStringLiteral("72") << Modo::Lista << 720 << 3.52778;
        QTest::newRow("expression pasted") << QStringLiteral("2*25") << Modo::Incollata << 500 << 5.08;
    }

    void resampledPictureKeepsItsDrawingSize()
    {
        QFETCH(QString, scelta);
        QFETCH(Modo, modo);
        QFETCH(int, pixelX);
        QFETCH(qreal, scala);
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        CTipoPixmapRec* vecchia = win.immagine(tinta(1000, 20, Qt::red), kScalaCento, 0, QPointF(30, 40));
        const QRectF ingombro = vecchia->sceneBoundingRect();
        Ricampiona r(win, vecchia);
        QCOMPARE(r.testo("label_risoluzione"), win.FormatCoefficienti().formatReal(100));
        if (modo == Modo::Digitata) {
            r.risoluzione()->clear();
            QTest::keyClicks(r.risoluzione(), scelta);
        } else if (modo == Modo::Incollata) {
            r.risoluzione()->setText(scelta);
        } else {
            r.scegli("comboBox", scelta);
            QCOMPARE(r.risoluzione()->text(), scelta);
        }
        QCOMPARE(r.testo("label_dimensuineX_pixel_modificato"), win.FormatCoefficienti().formatInt(pixelX));
        r.ok();

        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Modifica immagine"));
        const QList<CTipoPixmapRec*> visibili = win.immaginiVisibili();
        QCOMPARE(visibili.size(), 1);
        CTipoPixmapRec* nuova = visibili.constFirst();
        QVERIFY(nuova != vecchia);
        QCOMPARE(nuova->pixmap().width(), pixelX);
        QVERIFY(qAbs(nuova->transform().m11() - scala) < 1e-5);
        QCOMPARE(nuova->initScalaX(), nuova->transform().m11());
        QVERIFY(qAbs(nuova->sceneBoundingRect().width() - ingombro.width()) < 1e-6 * ingombro.width());
        QCOMPARE(nuova->pos(), vecchia->pos());

        win.undoStack->undo();
        QCOMPARE(win.immaginiVisibili(), QList<CTipoPixmapRec*>{vecchia});
        QCOMPARE(vecchia->pixmap().width(), 1000);
    }

    // Memory: bits x pixels / 8 / 1048576 with six significant digits, for the depth
    // chosen; the last entry goes back to the picture's own depth.
    void memoryFollowsTheDepth_data()
    {
        QTest::addColumn<QString>("profondita");
        QTest::addColumn<QString>("mega");
        QTest::newRow("black and white") << QStringLiteral("Bianco e nero") << QStringLiteral("0.238419");
        QTest::newRow("grey levels") << QStringLiteral("Livelli di grigio") << QStringLiteral("1.90735");
        QTest::newRow("colours kept") << QStringLiteral("Colori non modificati") << QStringLiteral("7.62939");
    }

    void memoryFollowsTheDepth()
    {
        QFETCH(QString, profondita);
        QFETCH(QString, mega);
        FinestraImmaginiProva win;
        Ricampiona r(win, win.immagine(tinta(2000, 1000, Qt::blue, QImage::Format_ARGB32), kScalaCento));
        QCOMPARE(r.testo("label_bitcolore"), QStringLiteral("32"));
        QCOMPARE(r.testo("label_memoriaOrigine"), QStringLiteral("7.62939"));
        r.scegli("comboBox_2", QStringLiteral("Bianco e nero"));
        r.scegli("comboBox_2", profondita);
        QCOMPARE(r.testo("label_memoriamodificato"), mega);
        QCOMPARE(r.testo("label_memoriaOrigine"), QStringLiteral("7.62939"));
    }

    // One bit: transparent points turn white first, so that they do not print black.
    void blackAndWhiteWhitensTransparentPoints()
    {
        FinestraImmaginiProva win;
        QImage figura = tinta(4, 2, Qt::black, QImage::Format_ARGB32);
        figura.setPixelColor(0, 0, Qt::transparent);
        figura.setPixelColor(1, 1, Qt::transparent);
        CTipoPixmapRec* vecchia = win.immagine(figura, kScalaCento);
        Ricampiona r(win, vecchia);
        r.scegli("comboBox_2", QStringLiteral("Bianco e nero"));
        r.ok();
        CTipoPixmapRec* nuova = win.immaginiVisibili().value(0);
        QVERIFY(nuova && nuova != vecchia);
        QCOMPARE(nuova->pixmap().depth(), 1);
        const QImage bit = nuova->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bit.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(bit.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(bit.pixelColor(1, 0), QColor(Qt::black));
    }

    // A turned picture comes back unturned, at the same place.
    void turnedPictureComesBackUnturned()
    {
        FinestraImmaginiProva win;
        CTipoPixmapRec* vecchia = win.immagine(tinta(100, 50, Qt::green), kScalaCento, 30, QPointF(-15, 60));
        Ricampiona r(win, vecchia);
        r.scegli("comboBox", QStringLiteral("200"));
        r.ok();
        CTipoPixmapRec* nuova = win.immaginiVisibili().value(0);
        QVERIFY(nuova && nuova != vecchia);
        QCOMPARE(nuova->transform().m12(), 0.0);
        QCOMPARE(nuova->pos(), QPointF(-15, 60));
        QCOMPARE(nuova->pixmap().size(), QSize(200, 100));
    }

    // An empty field is told nothing while typing but refuses OK; a resolution that
    // leaves no pixel, or one that would need gigabytes, is refused as well. Nothing
    // changes and no entry is left.
    void wrongEntriesChangeNothing_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("lato");
        QTest::addColumn<int>("avvisiPrimaDiOk");
        QTest::newRow("empty field") << QString() << 100 << 0;
        QTest::newRow("no pixel left") << QStringLiteral("1") << 50 << 0;
        QTest::newRow("tens of gigabytes") << QStringLiteral("9000") << 1000 << 0;
    }

    void wrongEntriesChangeNothing()
    {
        QFETCH(QString, testo);
        QFETCH(int, lato);
        QFETCH(int, avvisiPrimaDiOk);
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        CTipoPixmapRec* vecchia = win.immagine(tinta(lato, lato, Qt::red), kScalaCento);
        Ricampiona r(win, vecchia);
        r.risoluzione()->clear();
        QTest::keyClicks(r.risoluzione(), testo);
        QCOMPARE(prompter.avvisi.size(), avvisiPrimaDiOk);
        r.ok();
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Errore nei dati. L'operazione è annullata")});
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.immaginiVisibili(), QList<CTipoPixmapRec*>{vecchia});
    }

    // A resolution out of 1..10000 is told while typing and keeps the last good figures.
    void resolutionOutOfRangeIsTold()
    {
        PrompterPagina prompter;
        FinestraImmaginiProva win;
        Ricampiona r(win, win.immagine(tinta(1000, 10, Qt::red), kScalaCento));
        r.risoluzione()->clear();
        QTest::keyClicks(r.risoluzione(), QStringLiteral("20000"));
        QCOMPARE(prompter.avvisi.size(), 1);
        QCOMPARE(r.testo("label_dimensuineX_pixel_modificato"), win.FormatCoefficienti().formatInt(20000));
    }
};

TAVEM_TEST(RicampionaImmagine)

} // namespace
} // namespace tst_ricampionaimmagine

#include "tst_ricampionaimmagine.moc"
