// The texture library: the folder listed newest first, choosing one texture or none,
// imports, deletions and drops of files or picture data, and the messages for what
// cannot be read or written.
#include "Dialog/dialogtexture.h"
#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "tests/finestraprova.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace tst_catalogotexture {
namespace {

// Answers the chooser and the deletion question; keeps every information box.
class PrompterTexture : public tavemtest::PrompterProva
{
public:
    // Title and text are joined with ": " so that a test compares one whole string, such as
    // "Attenzione!: Cannot load ...", and the number of boxes along with it.
    void information(QWidget*, const QString& titolo, const QString& testo) override
    {
        informazioni << titolo + QStringLiteral(": ") + testo;
    }
    // Answers yes unless a test sets `risposta` to false first, as the deletion test does to see a
    // refusal keep the file.
    bool question(const QString& testo, const QString&) override
    {
        domande << testo;
        return risposta;
    }
    // Returns `apri` as the chosen path. It starts empty, so a test sets it before pressing the
    // import button.
    QString openFileName(const QString& titolo, const QString&, const QString&) override
    {
        titoli << titolo;
        return apri;
    }
    QStringList informazioni;
    QStringList domande;
    QStringList titoli;
    QString apri;
    bool risposta = true;
};

// The macro is joined to "/" by the compiler, so it must be a string literal. `Banco` erases this
// path with all it holds, so the user folder must be one that tests may clear.
QString libreria()
{
    return fileImpostazioni::cartellaUtente() + QStringLiteral("/" TEXTURE_FOLDER);
}

// A small picture of one colour, written as `percorso` (format from its suffix unless
// given), dated `eta` seconds ago so that listings come in a known order.
void scriviImmagine(const QString& percorso, const QColor& colore, int eta = 0, const char* formato = nullptr)
{
    // The parent folder may not exist yet: `Banco` has just removed the library, and the import
    // test writes into a new subfolder.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QImage immagine(8, 6, QImage::Format_RGB32);
    immagine.fill(colore);
    // A failed QVERIFY here marks the test as failed but returns only from this helper; the
    // calling test goes on. With a null `formato` Qt picks the writer from the suffix, which is
    // why foto.xyz has to name PNG itself.
    QVERIFY(immagine.save(percorso, formato));
    // The file time can be set only on an open file. ReadWrite keeps the picture just saved, where
    // WriteOnly alone would truncate it.
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Files written in quick succession could share a time, so the age is set by hand: an `eta` of
    // 300 dates the file five minutes back, behind one given 10.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-eta), QFileDevice::FileModificationTime));
}

// Writes the bytes as they are, whatever the suffix. It makes pictures that cannot be decoded, and
// also the plain file that takes the library folder's place. The data is flushed when `file` is
// destroyed on return.
void scriviTesto(const QString& percorso, const QByteArray& byte)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(byte);
}

// Names come in row order, so comparing the whole list checks the sorting as well as the contents.
QStringList nomiElencati(const DialogTexture& dialogo)
{
    const auto* lista = dialogo.findChild<QListWidget*>(QStringLiteral("listWidget"));
    QStringList nomi;
    for (int i = 0; i < lista->count(); ++i)
        nomi << lista->item(i)->text();
    return nomi;
}

QString etichetta(const DialogTexture& dialogo)
{
    return dialogo.findChild<QLabel*>(QStringLiteral("nomeTexture"))->text();
}

void premi(DialogTexture& dialogo, const char* nome)
{
    QTest::mouseClick(dialogo.findChild<QPushButton*>(QLatin1String(nome)), Qt::LeftButton);
}

// The standard buttons are reached through their box by role. The box must contain the one asked
// for, since `button` returns null otherwise.
void premi(DialogTexture& dialogo, QDialogButtonBox::StandardButton tasto)
{
    QTest::mouseClick(dialogo.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(tasto),
                      Qt::LeftButton);
}

// Drops `dati` on the dialog as a drag from another program would: it enters, which
// the dialog accepts for pictures and files, then it is dropped.
bool lascia(DialogTexture& dialogo, QMimeData& dati)
{
    // The events hold only a pointer to `dati`, so the caller's object must outlive both calls. A
    // refused entry ends the gesture with false, and no drop is sent.
    QDragEnterEvent entra(QPoint(20, 20), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialogo, &entra);
    if (!entra.isAccepted())
        return false;
    QDropEvent evento(QPointF(20, 20), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    // Starts as refused, so that a true result can come only from the handling of the drop.
    evento.setAccepted(false);
    QCoreApplication::sendEvent(&dialogo, &evento);
    return evento.isAccepted();
}

// Keeps the order of the paths, on which the tests of the 32-file limit and of the stop at a
// broken file depend.
QList<QUrl> indirizzi(const QStringList& percorsi)
{
    QList<QUrl> urls;
    for (const QString& p : percorsi)
        urls << QUrl::fromLocalFile(p);
    return urls;
}

// A fresh library for each test: nothing there before, nothing left after.
struct Banco {
    // Declare it first in a test: it wipes the library, so pictures written before it would be
    // lost. Being first, it is also destroyed last, after the dialog has gone.
    Banco() { QDir(libreria()).removeRecursively(); }
    ~Banco()
    {
        // Two removals because the path can be either kind: `removeRecursively` clears a folder,
        // while the plain remove is for the test that leaves a file of that name there.
        QDir(libreria()).removeRecursively();
        QFile::remove(libreria());
    }
    PrompterTexture prompter;
    // Holds the source files to import or drop, apart from the library, and deletes itself with
    // its contents.
    QTemporaryDir fuori;
};

class TestCatalogoTexture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cartellaMancanteCreataEVuota()
    {
        Banco banco;
        DialogTexture dialogo(nullptr);
        dialogo.show();
        QVERIFY(QFileInfo(libreria()).isDir());
        QVERIFY(nomiElencati(dialogo).isEmpty());
        QCOMPARE(etichetta(dialogo), QStringLiteral("TextLabel"));
        premi(dialogo, QDialogButtonBox::Ok);
        premi(dialogo, QDialogButtonBox::Open);
        // A new dialog's result is already Rejected, so the result alone could not tell an ignored
        // button from a cancelled dialog. Still being visible shows that neither Ok nor Open
        // closed it.
        QVERIFY(dialogo.isVisible());
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
    }

    void elencoDalPiuRecenteSaltaIlleggibili()
    {
        Banco banco;
        // Ages 10, 100 and 300 should list nuova, media, vecchia. By name media would come first,
        // so a listing sorted by name fails here.
        scriviImmagine(libreria() + QStringLiteral("/vecchia.png"), Qt::red, 300);
        scriviImmagine(libreria() + QStringLiteral("/nuova.jpg"), Qt::green, 10);
        scriviImmagine(libreria() + QStringLiteral("/media.bmp"), Qt::blue, 100);
        scriviTesto(libreria() + QStringLiteral("/rotta.png"), "non un'immagine");
        scriviTesto(libreria() + QStringLiteral("/note.txt"), "non elencato");
        DialogTexture dialogo(nullptr);
        QCOMPARE(nomiElencati(dialogo),
                 QStringList({QStringLiteral("nuova.jpg"), QStringLiteral("media.bmp"), QStringLiteral("vecchia.png")}));
        QCOMPARE(etichetta(dialogo), QStringLiteral("nuova.jpg"));
        // Exactly one box: the broken picture is reported, while note.txt is passed over without a
        // message.
        QCOMPARE(banco.prompter.informazioni,
                 QStringList(QStringLiteral("Attenzione!: Cannot load %1.")
                                 .arg(QDir::toNativeSeparators(libreria() + QStringLiteral("/rotta.png")))));
        QVERIFY(QFile::exists(libreria() + QStringLiteral("/rotta.png")));
    }

    void sceltaDellaTexture_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("esito");
        QTest::addColumn<QString>("percorso");
        const QString prima = QStringLiteral("/nuova.png");
        QTest::newRow("Ok sulla prima") << "Ok" << 0 << int(QDialog::Accepted) << prima;
        QTest::newRow("Open sulla seconda") << "Open" << 1 << int(QDialog::Accepted) << QStringLiteral("/vecchia.png");
        QTest::newRow("Cancel") << "Cancel" << 0 << int(QDialog::Rejected) << QString();
        // Choosing no texture is an accepted answer with an empty path, unlike Cancel, which
        // rejects.
        QTest::newRow("Nessuna Texture") << "pushButton" << 0 << int(QDialog::Accepted) << QString();
    }
    void sceltaDellaTexture()
    {
        QFETCH(QString, pulsante);
        QFETCH(int, riga);
        QFETCH(int, esito);
        QFETCH(QString, percorso);
        Banco banco;
        scriviImmagine(libreria() + QStringLiteral("/vecchia.png"), Qt::red, 100);
        scriviImmagine(libreria() + QStringLiteral("/nuova.png"), Qt::green, 10);
        DialogTexture dialogo(nullptr);
        dialogo.show();
        // Rows follow the dates: row 0 is nuova.png, 10 seconds old, and row 1 is vecchia.png, 100
        // seconds old.
        dialogo.findChild<QListWidget*>(QStringLiteral("listWidget"))->setCurrentRow(riga);
        if (pulsante == QLatin1String("Ok"))
            premi(dialogo, QDialogButtonBox::Ok);
        else if (pulsante == QLatin1String("Open"))
            premi(dialogo, QDialogButtonBox::Open);
        else if (pulsante == QLatin1String("Cancel"))
            premi(dialogo, QDialogButtonBox::Cancel);
        else
            premi(dialogo, "pushButton");
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(dialogo.result(), esito);
        // The path is compared only after an acceptance, so the empty path in the Cancel row is
        // never checked.
        if (esito == int(QDialog::Accepted))
            QCOMPARE(dialogo.imagePath(), percorso.isEmpty() ? QString() : libreria() + percorso);
    }

    void importaRimpiazzaERiordina()
    {
        Banco banco;
        scriviImmagine(libreria() + QStringLiteral("/legno.png"), Qt::red, 100);
        scriviImmagine(libreria() + QStringLiteral("/marmo.png"), Qt::gray, 50);
        // Same file name as one in the library but from another folder, so the import has to
        // replace the red picture.
        const QString sorgente = banco.fuori.filePath(QStringLiteral("sotto/legno.png"));
        scriviImmagine(sorgente, Qt::blue);
        tavemtest::FinestraProva<PrompterTexture> finestra;
        // This test reads the window's own prompter rather than the bench's. Anything said while
        // the window started is dropped, so that the later check for no messages concerns the
        // import alone.
        finestra.prompter.informazioni.clear();
        DialogTexture dialogo(&finestra.w());
        QCOMPARE(etichetta(dialogo), QStringLiteral("marmo.png"));
        finestra.prompter.apri = sorgente;
        premi(dialogo, "importaButton");
        QCOMPARE(finestra.prompter.titoli, QStringList(QStringLiteral("Apri immaginee")));
        QVERIFY(finestra.prompter.informazioni.isEmpty());
        // The imported file replaced the library's one of that name and now comes first.
        QCOMPARE(nomiElencati(dialogo), QStringList({QStringLiteral("legno.png"), QStringLiteral("marmo.png")}));
        // PNG is lossless, so the pixel can be compared exactly: blue is the imported picture, red
        // would be the old one.
        QCOMPARE(QImage(libreria() + QStringLiteral("/legno.png")).pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(dialogo.findChild<QListWidget*>(QStringLiteral("listWidget"))->currentRow(), 0);
        QCOMPARE(etichetta(dialogo), QStringLiteral("marmo.png"));
        // The window also gains the folder the picture came from in its `urls`.
        QVERIFY(finestra.w().urls.contains(QUrl::fromLocalFile(QFileInfo(sorgente).absolutePath())));
    }

    void importaRifiutiDetti_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("illeggibile") << "rotta.png" << QByteArray("niente") << "Cannot load %1.";
        // Readable by its content, but no writer for the name's suffix.
        QTest::newRow("suffisso senza scrittore")
            << "foto.xyz" << QByteArray()
            << "Non posso scrivere immagini nel formato di foto.xyz: la texture non è stata aggiunta.";
    }
    void importaRifiutiDetti()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, messaggio);
        Banco banco;
        const QString sorgente = banco.fuori.filePath(nome);
        // Empty content in a row means a real picture: it is written as PNG under a suffix that
        // has no writer, so reading succeeds and only saving can fail.
        if (contenuto.isEmpty())
            scriviImmagine(sorgente, Qt::red, 0, "PNG");
        else
            scriviTesto(sorgente, contenuto);
        DialogTexture dialogo(nullptr);
        banco.prompter.apri = sorgente;
        premi(dialogo, "importaButton");
        QCOMPARE(banco.prompter.informazioni.size(), 1);
        // Only the first row has a place for the path; calling `arg` on a text without one makes
        // Qt print a warning.
        if (messaggio.contains(QLatin1String("%1")))
            messaggio = messaggio.arg(QDir::toNativeSeparators(sorgente));
        QVERIFY2(banco.prompter.informazioni.first().endsWith(messaggio),
                 qPrintable(banco.prompter.informazioni.first()));
        QVERIFY(QDir(libreria()).entryList(QDir::Files).isEmpty());
    }

    void cancellaDopoConferma()
    {
        Banco banco;
        scriviImmagine(libreria() + QStringLiteral("/a.png"), Qt::red, 100);
        scriviImmagine(libreria() + QStringLiteral("/b.png"), Qt::green, 10);
        DialogTexture dialogo(nullptr);
        banco.prompter.risposta = false;
        premi(dialogo, "cancellaButton");
        // No row was chosen by the test: b.png is the newer file, listed first and already
        // current.
        QCOMPARE(banco.prompter.domande,
                 QStringList(QStringLiteral("Sei sicuto di voler eliminare la texture: b.png?")));
        QVERIFY(QFile::exists(libreria() + QStringLiteral("/b.png")));

        banco.prompter.risposta = true;
        premi(dialogo, "cancellaButton");
        QVERIFY(!QFile::exists(libreria() + QStringLiteral("/b.png")));
        QCOMPARE(nomiElencati(dialogo), QStringList(QStringLiteral("a.png")));

        // A file gone behind the dialog's back cannot be removed: said, and kept listed.
        dialogo.findChild<QListWidget*>(QStringLiteral("listWidget"))->setCurrentRow(0);
        QVERIFY(QFile::remove(libreria() + QStringLiteral("/a.png")));
        premi(dialogo, "cancellaButton");
        // The list holds this one message, so neither the refused deletion nor the successful one
        // before it opened an information box.
        QCOMPARE(banco.prompter.informazioni,
                 QStringList(QStringLiteral("Attenzione!: Non posso cancellare la texture: a.png")));
        QCOMPARE(nomiElencati(dialogo), QStringList(QStringLiteral("a.png")));
    }

    void lasciaQuarantaFileNeTieneTrentadue()
    {
        Banco banco;
        QStringList percorsi;
        for (int i = 0; i < 40; ++i) {
            // Two digits with a leading zero, so 7 gives t07.png and the order by name equals the
            // order of the drop.
            percorsi << banco.fuori.filePath(QStringLiteral("t%1.png").arg(i, 2, 10, QLatin1Char('0')));
            scriviImmagine(percorsi.last(), QColor(i * 6, 0, 0));
        }
        DialogTexture dialogo(nullptr);
        QMimeData dati;
        dati.setUrls(indirizzi(percorsi));
        QVERIFY(lascia(dialogo, dati));
        const QStringList nellaLibreria = QDir(libreria()).entryList(QDir::Files, QDir::Name);
        // The first 32 files are taken, t00 to t31, and the other 8 are left out without a
        // message, with the drop still accepted.
        QCOMPARE(nellaLibreria.size(), 32);
        QCOMPARE(nellaLibreria.first(), QStringLiteral("t00.png"));
        QCOMPARE(nellaLibreria.last(), QStringLiteral("t31.png"));
        QCOMPARE(nomiElencati(dialogo).size(), 32);
        QVERIFY(banco.prompter.informazioni.isEmpty());
    }

    void lasciaUnFileIlleggibileSiFermaEDice()
    {
        Banco banco;
        const QString buona = banco.fuori.filePath(QStringLiteral("buona.png"));
        const QString rotta = banco.fuori.filePath(QStringLiteral("rotta.png"));
        const QString dopo = banco.fuori.filePath(QStringLiteral("dopo.png"));
        scriviImmagine(buona, Qt::red);
        scriviTesto(rotta, "niente");
        scriviImmagine(dopo, Qt::green);
        DialogTexture dialogo(nullptr);
        QMimeData dati;
        dati.setUrls(indirizzi({buona, rotta, dopo}));
        QVERIFY(!lascia(dialogo, dati));
        // Files are handled in order: buona.png, taken before the failure, stays, and dopo.png is
        // never reached. Its presence also shows that the false result came from the drop itself,
        // not from a refused entry.
        QCOMPARE(QDir(libreria()).entryList(QDir::Files), QStringList(QStringLiteral("buona.png")));
        QCOMPARE(nomiElencati(dialogo), QStringList(QStringLiteral("buona.png")));
        QCOMPARE(banco.prompter.informazioni,
                 QStringList(QStringLiteral("Attenzione!: Cannot load %1.").arg(QDir::toNativeSeparators(rotta))));
    }

    void testoNonEntra()
    {
        Banco banco;
        DialogTexture dialogo(nullptr);
        QMimeData dati;
        // The text is a picture's file name, yet plain text must not be taken for a file.
        dati.setText(QStringLiteral("legno.png"));
        QVERIFY(!lascia(dialogo, dati));
        QVERIFY(QDir(libreria()).entryList(QDir::Files).isEmpty());
    }

    void datiImmagineDueVolteUnSoloFile()
    {
        Banco banco;
        DialogTexture dialogo(nullptr);
        for (const QColor& colore : {QColor(Qt::red), QColor(Qt::blue)}) {
            QImage immagine(16, 16, QImage::Format_RGB32);
            immagine.fill(colore);
            QMimeData dati;
            dati.setImageData(immagine);
            lascia(dialogo, dati);
        }
        // Picture data carries no file name, so it is saved under a fixed one, and the second drop
        // overwrites the first.
        QCOMPARE(QDir(libreria()).entryList(QDir::Files), QStringList(QStringLiteral("mimedata.jpg")));
        const QColor letto = QImage(libreria() + QStringLiteral("/mimedata.jpg")).pixelColor(8, 8);
        // JPEG is lossy, so the blue is checked within limits instead of exactly. A red pixel
        // would mean that the first picture was still there.
        QVERIFY2(letto.blue() > 200 && letto.red() < 50, qPrintable(letto.name()));
        QVERIFY(banco.prompter.informazioni.isEmpty());
    }

    void salvataggioImpossibileDetto()
    {
        Banco banco;
        DialogTexture dialogo(nullptr);
        // The library folder replaced by a file: nothing can be written into it.
        QVERIFY(QDir(libreria()).removeRecursively());
        scriviTesto(libreria(), "occupato");
        QImage immagine(4, 4, QImage::Format_RGB32);
        immagine.fill(Qt::red);
        QMimeData dati;
        dati.setImageData(immagine);
        lascia(dialogo, dati);
        QCOMPARE(banco.prompter.informazioni,
                 QStringList(QStringLiteral("Attenzione!: Non posso salvare la texture: %1")
                                 .arg(QDir::toNativeSeparators(libreria() + QStringLiteral("/mimedata.jpg")))));
        // The 8 bytes of "occupato" are still there, so the failed save did not touch the file
        // standing in the way.
        QCOMPARE(QFile(libreria()).size(), qint64(8));
    }
};

TAVEM_TEST(TestCatalogoTexture)

} // namespace
} // namespace tst_catalogotexture

#include "tst_catalogotexture.moc"
