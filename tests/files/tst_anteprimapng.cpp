// The preview at a saved file's head: written by our own PNG writer, it must read back
// as the stream reads a picture, pixel for pixel, and a device that refuses the write
// must leave the stream failed.
#include "document/intestazionefile.h"
#include "tests/testrunner.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QTest>

namespace tst_anteprimapng {
namespace {

QImage prova(QImage::Format formato, QSize lato, bool trasparente)
{
    QImage immagine(lato, formato);
    for (int y = 0; y < lato.height(); ++y)
        for (int x = 0; x < lato.width(); ++x)
            immagine.setPixelColor(x, y, QColor(x * 7 % 256, y * 13 % 256, (x + y) % 256,
                                                trasparente ? (x * y) % 256 : 255));
    return immagine;
}

class TestAnteprimaPng : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsBackAsThePictureWritten_data()
    {
        QTest::addColumn<QImage>("immagine");
        QTest::newRow("opaque, as the view is grabbed") << prova(QImage::Format_RGB32, QSize(1000, 625), false);
        QTest::newRow("with alpha") << prova(QImage::Format_ARGB32, QSize(300, 200), true);
        QTest::newRow("one pixel") << prova(QImage::Format_RGB32, QSize(1, 1), false);
    }
    void readsBackAsThePictureWritten()
    {
        QFETCH(QImage, immagine);
        QByteArray dati;
        {
            QDataStream out(&dati, QIODevice::WriteOnly);
            IntestazioneFile::scriviAnteprima(out, immagine);
            QCOMPARE(out.status(), QDataStream::Ok);
            out << qint32(42);
        }
        QDataStream in(dati);
        QImage letta;
        in >> letta;
        qint32 dopo = 0;
        in >> dopo;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(dopo, 42); // the picture ends where the stream says
        QCOMPARE(letta.size(), immagine.size());
        QCOMPARE(letta.hasAlphaChannel(), immagine.hasAlphaChannel());
        QCOMPARE(letta.convertToFormat(QImage::Format_ARGB32), immagine.convertToFormat(QImage::Format_ARGB32));
    }

    void aRefusedWriteFailsTheStream()
    {
        QByteArray dati;
        QBuffer sola(&dati);
        QVERIFY(sola.open(QIODevice::ReadOnly));
        QDataStream out(&sola);
        IntestazioneFile::scriviAnteprima(out, prova(QImage::Format_RGB32, QSize(40, 30), false));
        QCOMPARE(out.status(), QDataStream::WriteFailed);
    }
};

TAVEM_TEST(TestAnteprimaPng)

} // namespace
} // namespace tst_anteprimapng

#include "tst_anteprimapng.moc"
