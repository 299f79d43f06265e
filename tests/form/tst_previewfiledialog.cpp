// The file-open dialog's preview column: a document's stored preview, the messages for a
// file without one or with a damaged one, a PDF's page, pictures, and the panel width.
#include "Dialog/previewfiledialog.h"
#include "document/intestazionefile.h"
#include "tests/testrunner.h"

#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

namespace tst_previewfiledialog {
namespace {

QImage quadrato(QColor colore)
{
    // A new QImage holds undefined pixels, so the fill must cover it before any use. The sides
    // differ, 64 by 48.
    QImage immagine(64, 48, QImage::Format_ARGB32);
    immagine.fill(colore);
    return immagine;
}

// `corpo` decides every byte, so a case can write a well-formed head or a broken one. The stream
// and then the file are destroyed on return, which puts the content on disk before the dialog
// reads it.
void scrivi(const QString& percorso, const std::function<void(QDataStream&)>& corpo)
{
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    corpo(out);
}

class TestPreviewFileDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void previewOfEachKindOfFile_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("contenuto");
        QTest::addColumn<QString>("messaggio"); // empty: a picture is shown
        // 0 document head with a preview, 1 head without, 2 flag set and a null picture,
        // 3 flag set and the picture cut short, 4 a PNG, 5 a PDF, 6 no file
        QTest::newRow("document with preview") << "a.tvmc" << 0 << QString();
        QTest::newRow("floor file without preview") << "a.tvml" << 1 << "Preview assente";
        QTest::newRow("empty preview picture") << "a.tvmo" << 2 << "Invalid Image";
        QTest::newRow("damaged preview") << "a.tvmc" << 3 << "Invalid Image";
        // Same bytes as the first row; only the case of the suffix differs, and that alone must
        // turn the preview into a message.
        QTest::newRow("capital suffix is no document") << "a.TVMC" << 0 << "not an image";
        QTest::newRow("picture") << "a.png" << 4 << QString();
        QTest::newRow("PDF page") << "a.pdf" << 5 << QString();
        QTest::newRow("missing document") << "manca.tvmc" << 6 << "Preview assente";
    }
    // Runs once per row, each time with its own folder and dialog, so no preview carries over from
    // the row before.
    void previewOfEachKindOfFile()
    {
        QFETCH(QString, nome);
        QFETCH(int, contenuto);
        QFETCH(QString, messaggio);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(nome);
        switch (contenuto) {
        case 0:
            scrivi(percorso, [](QDataStream& out) { IntestazioneFile::scrivi(out, quadrato(Qt::red), 123); });
            break;
        case 1:
            scrivi(percorso, [](QDataStream& out) { IntestazioneFile::scrivi(out, QImage(), 123); });
            break;
        case 2:
            // Written by hand rather than through IntestazioneFile: the flag announces a picture,
            // and the null image that follows it streams as an empty marker.
            scrivi(percorso, [](QDataStream& out) { out << true << QImage(); });
            break;
        case 3:
            scrivi(percorso, [](QDataStream& out) {
                QByteArray intero;
                QDataStream tutto(&intero, QIODevice::WriteOnly);
                tutto << true << quadrato(Qt::red);
                // The flag is the first byte, so it survives in the first half: the reader is told
                // a picture follows and then runs out of data inside it.
                out.writeRawData(intero.constData(), int(intero.size() / 2));
            });
            break;
        case 4:
            QVERIFY(quadrato(Qt::blue).save(percorso));
            break;
        case 5: {
            // The painter is declared after the writer and so destroyed first, at the closing
            // brace; that ends the painting and completes the PDF before the dialog opens it.
            QPdfWriter pdf(percorso);
            QPainter pittore(&pdf);
            pittore.fillRect(QRect(0, 0, 2000, 2000), Qt::black);
            break;
        }
        default:
            break;
        }
        PreviewFileDialog dialogo(nullptr, QStringLiteral("Apri File"), cartella.path(), QStringLiteral("*"));
        // Called directly, as if the user had moved to the file; the dialog is never shown here.
        dialogo.OnCurrentChanged(percorso);
        const QLabel* etichetta = dialogo.anteprima();
        if (messaggio.isEmpty()) {
            QVERIFY(!etichetta->pixmap().isNull());
            const QImage mostrata = etichetta->pixmap().toImage();
            // The picture must fit the label in both directions; its colours are not compared.
            QVERIFY(mostrata.width() <= etichetta->width() && mostrata.height() <= etichetta->height());
        } else {
            QCOMPARE(etichetta->text(), messaggio);
        }
    }

    // The file panel takes the width the caller remembers once the dialog shows.
    void panelWidth()
    {
        PreviewFileDialog dialogo(nullptr, QStringLiteral("Apri File"), QString(), QStringLiteral("*"));
        dialogo.show();
        // The splitter shares out its width when it is laid out, so the sizes are read only after
        // the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        auto* pannello = dialogo.findChild<QSplitter*>();
        QVERIFY(pannello);
        QCOMPARE(pannello->sizes().first(), 150);
        QCOMPARE(dialogo.getSizePanel(), 150);
        QCOMPARE(dialogo.objectName(), QStringLiteral("PreviewFileDialog"));
    }
};

TAVEM_TEST(TestPreviewFileDialog)

} // namespace
} // namespace tst_previewfiledialog

#include "tst_previewfiledialog.moc"
