// A user's path with a picture: a picture placed from Piani > Importa, taken with the
// palette's image tool, made lighter through Elabora > Luminosità - Contrasto, and the
// floor exported as an image file that an outside reader opens at the size the export
// dialog announced.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipopixmaprec.h"
#include "elements/elementicomuni.h"
#include "exchange/dialogs/dialogcontrasto.h"
#include "exchange/dialogs/dialogimportimage.h"
#include "scene/labelgraphics.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"
#include "tests/vocemenu.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace tst_percorsoimmagini {
namespace {

// The picture: 200 x 100 pixels at 254 dpi, so that at the natural scale of 1:100 each
// pixel is one centimetre of the plan; red on the left, blue on the right.
constexpr int kLarghezzaPx = 200;
constexpr int kAltezzaPx = 100;
constexpr int kPuntiPerMetro = 10000;
const QColor kRosso(200, 40, 40);
const QColor kBlu(40, 40, 200);

// The pixels of each colour the floor export makes of the picture at 150 dpi and 1:100:
// half of 118 x 59, give or take the antialiased edges.
constexpr int kPixelPerColore = 118 * 59 / 2;
constexpr int kTolleranzaPixel = kPixelPerColore / 10;

QImage figura()
{
    QImage immagine(kLarghezzaPx, kAltezzaPx, QImage::Format_RGB32);
    immagine.fill(kRosso);
    for (int y = 0; y < kAltezzaPx; ++y)
        for (int x = kLarghezzaPx / 2; x < kLarghezzaPx; ++x)
            immagine.setPixelColor(x, y, kBlu);
    immagine.setDotsPerMeterX(kPuntiPerMetro);
    immagine.setDotsPerMeterY(kPuntiPerMetro);
    return immagine;
}

QDialogButtonBox* pulsanti(QDialog* d) { return d->findChild<QDialogButtonBox*>(); }

// The texts of a picture's measure labels, in order.
QStringList etichette(const CTipoPixmapRec* immagine)
{
    QStringList testi;
    for (QGraphicsItem* figlio : immagine->childItems())
        if (auto* etichetta = dynamic_cast<LabelGraphics*>(figlio))
            testi << etichetta->toPlainText();
    return testi;
}

// What Pillow reads in the file: format, mode, width, height and how many pixels are
// the picture's red and its blue.
QString lettura(const QString& file)
{
    QProcess pillow;
    pillow.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
                                 "px = list(im.convert('RGB').getdata()); "
                                 "rosso = sum(1 for r, g, b in px if r > 150 and g < 90 and b < 90); "
                                 "blu = sum(1 for r, g, b in px if b > 150 and r < 90 and g < 90); "
                                 "print(im.format, im.mode, *im.size, rosso, blu)"),
                  file});
    if (!pillow.waitForFinished())
        return QStringLiteral("no answer");
    const QByteArray errore = pillow.readAllStandardError();
    if (errore.contains("No module named 'PIL'"))
        return QString();
    return QString::fromLatin1(pillow.readAllStandardOutput() + errore).trimmed();
}

class TestPercorsoImmagini : public tavemtest::ProvaUtente
{
    Q_OBJECT

    MainWindow& w() { return finestra(); }

    // The entry at `percorso` of the menu bar chosen; false when it is not there to choose.
    bool scegli(const QStringList& percorso)
    {
        QAction* voce = tavemtest::voceMenu(w(), percorso);
        if (!voce)
            return false;
        voce->trigger();
        smaltisci();
        return true;
    }

    QList<CTipoPixmapRec*> immagini() { return tavemtest::viviDel<CTipoPixmapRec>(w().currentLayer()); }

    QString testoPagina(const char* campo)
    {
        auto* c = w().findChild<QLineEdit*>(QLatin1String(campo));
        return c ? c->text() : QStringLiteral("no field %1").arg(QLatin1String(campo));
    }

    // The slider's handle taken in the middle (where it stands at the start) and dragged
    // by `dx` pixels, as a hand does: the dialog recomputes at the release.
    void trascinaCursore(QSlider* cursore, int dx)
    {
        const QPoint da = cursore->rect().center();
        const QPoint a = da + QPoint(dx, 0);
        auto invia = [cursore](QEvent::Type tipo, QPoint p, Qt::MouseButton tasto, Qt::MouseButtons tenuti) {
            QMouseEvent evento(tipo, QPointF(p), QPointF(cursore->mapToGlobal(p)), tasto, tenuti, Qt::NoModifier);
            QApplication::sendEvent(cursore, &evento);
        };
        invia(QEvent::MouseButtonPress, da, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 5; ++i)
            invia(QEvent::MouseMove, da + (a - da) * i / 5, Qt::NoButton, Qt::LeftButton);
        invia(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    }

private Q_SLOTS:
    void aPictureIsPlacedFromTheImportMenu()
    {
        const QString file = percorso(QStringLiteral("pianta.png"));
        QVERIFY(figura().save(file));
        prompter().fileDaAprire << file;
        alProssimoDialogo(DialogImportImage::staticMetaObject,
                          [](QDialog* d) { pulsanti(d)->button(QDialogButtonBox::Ok)->click(); });
        QVERIFY(scegli({"Piani", "Importa", "Immagine ..."}));
        QCOMPARE(immagini().size(), 1);
        const QRectF area = immagini().first()->sceneBoundingRect();
        QVERIFY2(std::abs(area.width() - kLarghezzaPx) < 1 && std::abs(area.height() - kAltezzaPx) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(area.width()).arg(area.height())));
    }

    // In drawing mode the image tool draws nothing and tells of nothing missing: a click
    // only lets the selection go, which its page shows; in selection mode a click takes
    // the picture, and the page shows it.
    void theImageToolTakesThePictureAndShowsItsPage()
    {
        CTipoPixmapRec* immagine = immagini().value(0);
        QVERIFY(immagine);
        const QPointF centro = immagine->sceneBoundingRect().center();
        const QPointF vuoto = centro + QPointF(400, 0);
        // The program starts drawing; the picture just placed is selected.
        QVERIFY(w().modoDisegno);
        QVERIFY(immagine->isSelected());
        w().statusBar()->clearMessage();
        QVERIFY(premi("toolButton_Immagini"));
        QCOMPARE(w().getScene()->sceneMode, kSelectImage);
        QCOMPARE(w().ui->stackedWidget->currentIndex(), int(kImmaginePanel));
        auto* tipo = w().findChild<QLabel*>(QStringLiteral("tiposelezione_immagine"));
        QVERIFY(tipo);
        QCOMPARE(tipo->text(), w().stSingola);
        const qsizetype elementi = w().currentLayer()->childItems().size();
        const int passi = w().undoStack->count();
        clicca(centro);
        QCOMPARE(w().statusBar()->currentMessage(), QString());
        QCOMPARE(w().currentLayer()->childItems().size(), elementi);
        QCOMPARE(w().undoStack->count(), passi);
        QVERIFY(!immagine->isSelected());
        QCOMPARE(tipo->text(), kSelezioneDefault);

        QVERIFY(premi("toolButton_Freccia"));
        QCOMPARE(w().getScene()->sceneMode, kSelectImage);
        clicca(centro);
        QVERIFY(immagine->isSelected());
        QCOMPARE(tipo->text(), w().stSingola);
        QCOMPARE(testoPagina("lineEditBaseImmagine"), w().FormatLunghezza().formatReal(kLarghezzaPx));
        QCOMPARE(testoPagina("lineEditAltezzaImmagine"), w().FormatLunghezza().formatReal(kAltezzaPx));
        clicca(vuoto);
        QVERIFY(!immagine->isSelected());
        QCOMPARE(tipo->text(), kSelezioneDefault);
        QCOMPARE(testoPagina("lineEditBaseImmagine"), QString());
        clicca(centro);
        QVERIFY(immagine->isSelected());
    }

    // The dialog's brightness dragged up, then OK: a lighter copy lies over the picture,
    // selected and measured as it is; the picture itself is left as it was, and undo
    // takes only the copy away.
    void brightnessAndContrastLaysALighterCopyOverThePicture()
    {
        CTipoPixmapRec* originale = immagini().value(0);
        QVERIFY(originale && originale->isSelected());
        prompter().messaggi.clear();
        const int passi = w().undoStack->count();
        bool aperto = false;
        alProssimoDialogo(DialogContrasto::staticMetaObject, [&](QDialog* d) {
            aperto = true;
            auto* luminosita = d->findChild<QSlider*>(QStringLiteral("horizontalSlider_luminosita"));
            trascinaCursore(luminosita, luminosita->width() / 8);
            pulsanti(d)->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(scegli({"Elabora", "Luminosità - Contrasto"}));
        QVERIFY(aperto);
        QCOMPARE(prompter().messaggi, QStringList());
        const QList<CTipoPixmapRec*> tutte = immagini();
        QCOMPARE(tutte.size(), 2);
        CTipoPixmapRec* copia = tutte.at(0) == originale ? tutte.at(1) : tutte.at(0);
        QVERIFY(copia->isSelected());
        QCOMPARE(copia->sceneBoundingRect(), originale->sceneBoundingRect());
        QCOMPARE(etichette(copia), etichette(originale));
        QCOMPARE(originale->pixmap().toImage().pixelColor(10, 10), kRosso);
        const QColor chiaro = copia->pixmap().toImage().pixelColor(10, 10);
        QVERIFY2(chiaro.lightness() > kRosso.lightness(), qPrintable(chiaro.name()));
        QCOMPARE(w().undoStack->count(), passi + 1);

        // The entry names the step it takes back.
        QVERIFY(scegli({"Modifica", (QStringLiteral("Annulla ") + w().undoStack->undoText()).simplified()}));
        QCOMPARE(immagini(), QList<CTipoPixmapRec*>{originale});
    }

    // At 150 dpi and 1:100 the dialog announces the pixels the file then has, and the
    // picture is drawn at its size; the folder chosen is offered again next time.
    void theFloorIsExportedAsAnImageAnOutsideReaderOpens()
    {
        QString titolo, dimensioni;
        alProssimoDialogo(DialogImportImage::staticMetaObject, [&](QDialog* d) {
            titolo = d->windowTitle();
            dimensioni = d->findChild<QLabel*>(QStringLiteral("label_width"))->text();
            pulsanti(d)->button(QDialogButtonBox::Ok)->click();
        });
        const QString file = percorso(QStringLiteral("esportata/piano.png"));
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        prompter().fileDaSalvare << file;
        prompter().messaggi.clear();
        QVERIFY(scegli({"Piani", "Esporta piano attivo", "Immagine ..."}));
        QCOMPARE(prompter().messaggi, QStringList());
        QCOMPARE(titolo, QStringLiteral("Esporta immagine"));
        const QString letto = lettura(file);
        if (letto.isEmpty())
            QSKIP("Pillow (python3-pil, from scripts/install-deps.sh) is not installed");
        const QStringList parti = letto.split(QLatin1Char(' '));
        QVERIFY2(parti.size() == 6 && parti.at(0) == QLatin1String("PNG"), qPrintable(letto));
        QVERIFY2(parti.at(1) == QLatin1String("RGB") || parti.at(1) == QLatin1String("RGBA"), qPrintable(letto));
        QVERIFY2(dimensioni.startsWith(QStringLiteral("%1 x %2 (").arg(parti.at(2), parti.at(3))),
                 qPrintable(dimensioni + QStringLiteral(" announced, ") + letto + QStringLiteral(" written")));
        for (int colore : {4, 5})
            QVERIFY2(std::abs(parti.at(colore).toInt() - kPixelPerColore) < kTolleranzaPixel, qPrintable(letto));
        QCOMPARE(w().listdefaultPath(pathImageSave), QFileInfo(file).absolutePath());

    }

    // A name whose format no writer knows, or a resolution that would take more memory
    // than an image may, is refused in words; nothing is written, and the file exported
    // before stays as it was.
    void aFloorImageThatCannotBeWrittenIsRefused_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("risoluzione");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("unknown format") << "esportata/piano.formato" << "150" << "Non posso scrivere l'immagine nel file";
        QTest::newRow("too large") << "esportata/piano.png" << "99999" << "Errore: L'immagine supererebbe il limite";
    }

    void aFloorImageThatCannotBeWrittenIsRefused()
    {
        QFETCH(QString, nome);
        QFETCH(QString, risoluzione);
        QFETCH(QString, avviso);
        const QString file = percorso(nome);
        QFile esistente(file);
        const QByteArray prima = esistente.open(QIODevice::ReadOnly) ? esistente.readAll() : QByteArray();
        esistente.close();
        alProssimoDialogo(DialogImportImage::staticMetaObject, [risoluzione](QDialog* d) {
            auto* campo = d->findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"));
            campo->setFocus();
            campo->lineEdit()->selectAll();
            QTest::keyClicks(campo->lineEdit(), risoluzione);
            pulsanti(d)->button(QDialogButtonBox::Ok)->click();
        });
        prompter().fileDaSalvare << file;
        prompter().messaggi.clear();
        if (risoluzione == QLatin1String("99999"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("supererebbe il limite")));
        QVERIFY(scegli({"Piani", "Esporta piano attivo", "Immagine ..."}));
        QCOMPARE(prompter().messaggi.size(), 1);
        QVERIFY2(prompter().messaggi.first().startsWith(avviso), qPrintable(prompter().messaggi.first()));
        QFile dopo(file);
        QCOMPARE(dopo.open(QIODevice::ReadOnly) ? dopo.readAll() : QByteArray(), prima);
    }
};

TAVEM_TEST(TestPercorsoImmagini)

} // namespace
} // namespace tst_percorsoimmagini

#include "tst_percorsoimmagini.moc"
