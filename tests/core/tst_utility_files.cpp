// The toolbox's messages, column texts, folders, backups, key file and material lookup.
// Backups run before every save: a wrong name overwrites a copy, a wrong deletion loses
// one, and a failure reported as success hides that no copy exists.
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "core/orologio.h"
#include "core/prompter.h"
#include "core/registroitem.h"
#include "core/cartellaprogramma.h"
#include "core/utilitytavem.h"
#include "tests/testrunner.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QImage>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace tst_utility_files {
namespace {

// Answers every box as told and remembers what was asked.
class RispondiPrompter : public Prompter
{
public:
    // Messages are kept in order and in full, so a test can check both the wording and that
    // nothing else was said.
    void alert(const QString& message) override { messaggi << message; }
    // The question and its detail go into two lists that grow together: the same index in both
    // belongs to one box.
    bool question(const QString& text, const QString& informativeText) override
    {
        domande << text;
        informazioni << informativeText;
        return risposta;
    }
    QStringList messaggi;
    QStringList domande;
    QStringList informazioni;
    // Boxes are refused unless a test sets this to true first.
    bool risposta = false;
};

// 15 March 2026, 14:30:05: the copies of casa.tvmc are named casa_20260315143005_N.tvmc.
const QDateTime kIstanteSalvataggio(QDate(2026, 3, 15), QTime(14, 30, 5));
// The copy's number and the extension follow the last underscore, and the digits are those of
// kIstanteSalvataggio, so the two constants must change together.
const QString kPrefissoCopia = QStringLiteral("casa_20260315143005_");
// cartellaBackup() spells this name out in its path; changing one means changing the other.
const QString kNomeApplicazione = QStringLiteral("TavemCad");
const QByteArray kContenutoDocumento = QByteArrayLiteral("documento di prova");

// Selects the function a row of testiInColonna() calls. The values travel through the data table
// as int, the type its column is declared with.
enum Operazione { Sinistra, Destra, Tronca, Pulisci };

// Creates the file or replaces what it held. A file that cannot be opened and a short write both
// give false, so callers wrap it in QVERIFY.
bool scriviFile(const QString& percorso, const QByteArray& contenuto)
{
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(contenuto) == contenuto.size();
}

// A missing or unreadable file gives the same empty array as an empty one, which is why the tests
// compare against content that is not empty.
QByteArray leggiFile(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the key as a serialized QString, not as plain text. The folder must already exist,
// because opening a file does not create it.
bool scriviChiave(const QString& percorso, const QString& chiave)
{
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    // The stream version decides how the string is laid out and has to be set before anything is
    // written.
    out.setVersion(_DataStream_);
    out << chiave;
    return out.status() == QDataStream::Ok;
}

// Setting a file time needs an open file, and ReadWrite opens it without emptying it. Call this
// after the content is written, since a later write would renew the modification time.
bool impostaData(const QString& percorso, const QDateTime& quando)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadWrite)
            && file.setFileTime(quando, QFileDevice::FileModificationTime);
}

// Eight entries, /fissa0 to /fissa7, standing for the fixed part of the side bar that recent
// folders must not push out.
QList<QUrl> barraFissa()
{
    QList<QUrl> urls;
    for (int i = 0; i < 8; ++i)
        urls << QUrl::fromLocalFile(QStringLiteral("/fissa%1").arg(i));
    return urls;
}

// The name travels inside the image, as text under the key nametex, and
// materialsAreFoundOrCreated() expects material and texture names derived from it.
QImage immagineTexture(const QString& nome, QRgb colore)
{
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(colore);
    img.setText(QStringLiteral("nametex"), nome);
    return img;
}

// The prompter, the clock and the application name are shared by the whole process, so init()
// replaces them before each test and cleanup() puts them back. Every test also starts with its own
// folder, holding a document and an empty backup root.
class TestUtilityFile : public QObject
{
    Q_OBJECT

    RispondiPrompter m_prompter;
    // The name found by init(), kept so that cleanup() can restore it.
    QString m_nomeApplicazione;
    // Held by pointer so that each test can have a new folder; dropping it deletes the folder with
    // all its content.
    std::unique_ptr<QTemporaryDir> m_dir;

    // The document casa.tvmc and the paths of its backups under m_dir.
    QString documento() const { return m_dir->filePath(QStringLiteral("casa.tvmc")); }
    // init() creates this folder but nothing in it, so a first backup has to make the levels
    // below.
    QString radice() const { return m_dir->filePath(QStringLiteral("radice")); }
    // Each document has a folder of its own, named after the file without its extension: casa.tvmc
    // goes to bak_casa.
    QString cartellaBackup() const
    {
        return radice() + QStringLiteral("/TavemCad_Backup/bak_casa");
    }
    // Sorted by name, not by age. Links to files are listed as well, which
    // backupNeverDeletesOutsideItsFolder() relies on, and a folder that does not exist gives an
    // empty list.
    QStringList copie() const
    {
        return QDir(cartellaBackup()).entryList(QDir::Files, QDir::Name);
    }

private Q_SLOTS:
    void init()
    {
        // Clears the messages and answers of the previous test, since the object lives through all
        // of them.
        m_prompter = RispondiPrompter();
        Prompter::install(&m_prompter);
        // With the clock stopped, all the copies made in one test carry the same date and time and
        // differ in their final number alone.
        orologio::imposta([] { return kIstanteSalvataggio; });
        // The old name must be read before the next line replaces it.
        m_nomeApplicazione = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(kNomeApplicazione);
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(scriviFile(documento(), kContenutoDocumento));
        QVERIFY(QDir().mkdir(radice()));
    }
    void cleanup()
    {
        m_dir.reset();
        QCoreApplication::setApplicationName(m_nomeApplicazione);
        orologio::ripristina();
        // Takes the test's prompter out again, so no later box is sent to an object that belongs
        // to this class.
        Prompter::install(nullptr);
    }

    // --- column texts and names ------------------------------------------------------

    void testiInColonna_data()
    {
        QTest::addColumn<int>("operazione");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<QString>("atteso");
        const QString bianchi46(46, QLatin1Char(' '));
        QTest::newRow("left pads") << int(Sinistra) << "ab" << 5 << "ab   ";
        QTest::newRow("right pads") << int(Destra) << "ab" << 5 << "   ab";
        QTest::newRow("right keeps the end") << int(Destra) << "abcd" << 2 << "cd";
        QTest::newRow("left keeps the start") << int(Sinistra) << "abcd" << 2 << "ab";
        // The request is for 60 columns, but the padding stops at 46.
        QTest::newRow("at most 46 blanks") << int(Sinistra) << "" << 60 << bianchi46;
        QTest::newRow("negative width is empty") << int(Destra) << "abc" << -3 << "";
        // The result is one character longer than the width. Twelve letters at width 10 become
        // nine letters, a point and a blank, eleven in all; shorter texts are padded to the same
        // eleven, so columns stay aligned.
        QTest::newRow("truncate long") << int(Tronca) << "abcdefghijkl" << 10 << "abcdefghi. ";
        QTest::newRow("truncate short pads") << int(Tronca) << "abc" << 10 << "abc        ";
        QTest::newRow("truncate exact") << int(Tronca) << "abcdefghij" << 10 << "abcdefghij ";
        QTest::newRow("clean names") << int(Pulisci) << "Piano 1/A" << 0 << "Piano_1_A";
        // An accented letter counts as a letter and stays, while the hyphen and the point become
        // underscores.
        QTest::newRow("clean keeps accents") << int(Pulisci) << "Città-2.b" << 0 << "Città_2_b";
    }
    void testiInColonna()
    {
        QFETCH(int, operazione);
        QFETCH(QString, testo);
        QFETCH(int, larghezza);
        QFETCH(QString, atteso);
        switch (operazione) {
        case Sinistra:
        case Destra:
            // The text is changed in place. A true last argument keeps it on the left with the
            // blanks after it, false puts the blanks first.
            utility::FormattaStringa(larghezza, testo, operazione == Sinistra);
            break;
        case Tronca:
            utility::TroncaStringa(testo, larghezza);
            break;
        // Reached by Pulisci, which ignores the width and returns a new string instead of changing
        // its argument.
        default:
            testo = utility::removeSpecialCharacters(testo);
        }
        QCOMPARE(testo, atteso);
    }

    // --- messages and live items ------------------------------------------------------

    void undoQuestionAnswersThroughPrompter()
    {
        m_prompter.risposta = true;
        QVERIFY(utility::alertUndoRedo(QStringLiteral("dettaglio")));
        m_prompter.risposta = false;
        // Called without a detail, it passes an empty informative text, the second entry expected
        // below; the question itself does not change.
        QVERIFY(!utility::alertUndoRedo());
        QCOMPARE(m_prompter.domande,
                 QStringList(2, QStringLiteral("L'operazione non è annullabile. Proseguo?")));
        QCOMPARE(m_prompter.informazioni, QStringList({QStringLiteral("dettaglio"), QString()}));
    }

    void onlyRegisteredItemsAreValid()
    {
        QVERIFY(!utility::myGraphicsItemValid(nullptr));
        auto item = std::make_unique<QGraphicsRectItem>();
        // The item exists but is not registered: validity depends on the registry, not on the
        // pointer being non-null.
        QVERIFY(!utility::myGraphicsItemValid(item.get()));
        registroItem::registra(item.get());
        QVERIFY(utility::myGraphicsItemValid(item.get()));
        registroItem::rimuovi(item.get());
        // The item is still alive here, so it is the removal from the registry that makes it
        // invalid.
        QVERIFY(!utility::myGraphicsItemValid(item.get()));
    }

    // --- folders --------------------------------------------------------------------

    void removesOnlyPlainFiles()
    {
        // Neither a nor b exists yet, so createDirectory() has to make the whole chain.
        const QString cartella = m_dir->filePath(QStringLiteral("a/b"));
        QVERIFY(utility::createDirectory(cartella));
        QVERIFY(utility::directoryExists(cartella));
        QVERIFY(!utility::fileExists(cartella));
        QVERIFY(scriviFile(cartella + QStringLiteral("/uno.txt"), "1"));
        QVERIFY(scriviFile(cartella + QStringLiteral("/.nascosto"), "2"));
        QVERIFY(QDir(cartella).mkdir(QStringLiteral("sotto")));
        // The folder comes from the first path and the file name from the second; due.txt does not
        // have to exist.
        QCOMPARE(utility::createNewFilePath(cartella + QStringLiteral("/uno.txt"), QStringLiteral("due.txt")),
                 cartella + QStringLiteral("/due.txt"));

        // Success means that the plain files are gone, not that the folder is empty: the hidden
        // file and the subfolder remain.
        QVERIFY(utility::removeAllFilesInDirectory(cartella));
        QVERIFY(!QFile::exists(cartella + QStringLiteral("/uno.txt")));
        QVERIFY(QFile::exists(cartella + QStringLiteral("/.nascosto")));
        QVERIFY(utility::directoryExists(cartella + QStringLiteral("/sotto")));
        // A folder that is not there is reported as a failure, not as one with nothing to remove.
        QVERIFY(!utility::removeAllFilesInDirectory(m_dir->filePath(QStringLiteral("manca"))));
    }

    // --- side bar of the file dialogs -------------------------------------------------

    void sideBarKeepsRecentFolders()
    {
        QList<QUrl> urls = barraFissa();
        for (int i = 0; i < 6; ++i)
            utility::addPreferredUrl(urls, QStringLiteral("/cartella%1/disegno.tvmc").arg(i));
        // Eight fixed entries and at most five recent ones: the sixth folder pushes out the
        // oldest, /cartella0.
        QCOMPARE(urls.size(), 13);
        QCOMPARE(urls.mid(0, 8), barraFissa());
        // The newest folder goes in at index 8, right after the fixed ones, and the others move
        // down.
        QCOMPARE(urls.at(8), QUrl::fromLocalFile(QStringLiteral("/cartella5")));
        QCOMPARE(urls.last(), QUrl::fromLocalFile(QStringLiteral("/cartella1")));

        const QList<QUrl> prima = urls;
        // Another file from a folder already listed changes nothing: /cartella3 is neither doubled
        // nor moved to the front.
        utility::addPreferredUrl(urls, QStringLiteral("/cartella3/altro.dxf"));
        QCOMPARE(urls, prima);

        // With three entries there is no index 8 to insert at, so the new folder goes to the end.
        QList<QUrl> corta = barraFissa().mid(0, 3);
        utility::addPreferredUrl(corta, QStringLiteral("/nuova/a.tvmc"));
        QCOMPARE(corta.size(), 4);
        QCOMPARE(corta.last(), QUrl::fromLocalFile(QStringLiteral("/nuova")));
    }

    // --- backups --------------------------------------------------------------------

    void backupNamesCopiesWithinOneSecond()
    {
        QVERIFY(utility::createBackupFile(radice(), documento(), 10));
        // The same second gives the same date in the name; the number has to go from 0 to 1 or the
        // second copy would overwrite the first.
        QVERIFY(utility::createBackupFile(radice(), documento(), 10));
        QCOMPARE(copie(), QStringList({kPrefissoCopia + QStringLiteral("0.tvmc"),
                                       kPrefissoCopia + QStringLiteral("1.tvmc")}));
        QCOMPARE(leggiFile(cartellaBackup() + QLatin1Char('/') + copie().first()), kContenutoDocumento);
        QVERIFY(m_prompter.messaggi.isEmpty());
    }

    void backupOffOrNothingToCopy()
    {
        // A limit of 0 turns backups off. Like a document not yet saved to disk, it returns false
        // without a message, because nothing went wrong.
        QVERIFY(!utility::createBackupFile(radice(), documento(), 0));
        QVERIFY(!utility::createBackupFile(radice(), m_dir->filePath(QStringLiteral("nuovo.tvmc")), 3));
        // Both calls must give up before creating any folder.
        QVERIFY(QDir(radice()).isEmpty());
        QVERIFY(m_prompter.messaggi.isEmpty());
    }

    void backupReachesALoweredLimitOverSeveralSaves()
    {
        QVERIFY(QDir().mkpath(cartellaBackup()));
        // The real time, not the stopped clock: the copies made below get their modification times
        // from the file system, and the old ones must be older than those.
        const QDateTime oggi = QDateTime::currentDateTime();
        // Ages run against the names, so only the modification time picks the oldest.
        constexpr int kCopieVecchie = 5;
        for (int i = 1; i <= kCopieVecchie; ++i) {
            // By name these sort after the new copies, which begin with casa_2026, so deleting in
            // name order would remove the wrong ones.
            const QString vecchia = cartellaBackup() + QStringLiteral("/casa_vecchia%1.tvmc").arg(i);
            QVERIFY(scriviFile(vecchia, "vecchia"));
            // The time is set after writing. The first copy becomes five days old (1 - 5 - 1 = -5)
            // and the fifth one day old.
            QVERIFY(impostaData(vecchia, oggi.addDays(i - kCopieVecchie - 1)));
        }
        // Each save adds a copy and drops at most two: one copy fewer a save, down to the limit.
        const QList<int> copieDopoOgniSalvataggio{4, 3, 3};
        // The first save makes 5 + 1 copies and drops two, leaving 4; the second makes 5 and
        // leaves 3; the third makes 4 and has one to drop. By then the five old copies are gone
        // and the three new ones remain.
        for (const int attese : copieDopoOgniSalvataggio) {
            QVERIFY(utility::createBackupFile(radice(), documento(), 3));
            QCOMPARE(copie().size(), attese);
        }
        const QStringList rimaste = copie();
        QCOMPARE(rimaste.filter(QStringLiteral("casa_vecchia")), QStringList());
        QVERIFY(rimaste.contains(kPrefissoCopia + QStringLiteral("0.tvmc")));
        QVERIFY(m_prompter.messaggi.isEmpty());
    }

    void backupKeepsOldCopiesWhenClockIsWrong()
    {
        // A date in the past stands for a computer whose clock is wrong, in which case the age of
        // a copy cannot be relied on.
        orologio::imposta([] { return QDateTime(QDate(2021, 3, 1), QTime(0, 0, 0)); });
        QVERIFY(utility::createBackupFile(radice(), documento(), 1));
        // The limit is 1, so this second save is the first with something to delete. It keeps both
        // copies and gives the one message expected, yet returns true because its own copy was
        // made.
        QVERIFY(utility::createBackupFile(radice(), documento(), 1));
        QCOMPARE(copie().size(), 2);
        QCOMPARE(m_prompter.messaggi,
                 QStringList(QStringLiteral("Problemi sulla Data del computer! Non è possibile cancellare i vecchi backup")));
    }

    void backupNeverDeletesOutsideItsFolder()
    {
        QVERIFY(QDir().mkpath(cartellaBackup()));
        const QString esterno = m_dir->filePath(QStringLiteral("prezioso.tvmc"));
        QVERIFY(scriviFile(esterno, "prezioso"));
        // A year old, the target would be the first choice for deletion if the link were treated
        // as an ordinary copy.
        QVERIFY(impostaData(esterno, QDateTime::currentDateTime().addYears(-1)));
        // The name starts like the document's own copies, so the name alone does not exclude the
        // link.
        const QString collegamento = cartellaBackup() + QStringLiteral("/casa_collegata.tvmc");
        QVERIFY(QFile::link(esterno, collegamento));

        QVERIFY(utility::createBackupFile(radice(), documento(), 1));
        QCOMPARE(leggiFile(esterno), QByteArray("prezioso"));
        QVERIFY(QFileInfo(collegamento).isSymLink());
        // The link and the new copy both stay, although the limit is 1.
        QCOMPARE(copie().size(), 2);
    }

    void failedCopyIsReportedAndKeepsOldCopies()
    {
        // A file where the document's folder should be: neither folder nor copy can be made.
        QVERIFY(QDir().mkpath(radice() + QStringLiteral("/TavemCad_Backup")));
        // The file takes the very path of the document's folder, so mkdir fails there while the
        // level above is fine.
        QVERIFY(scriviFile(cartellaBackup(), "ostacolo"));

        QVERIFY(!utility::createBackupFile(radice(), documento(), 1));
        const QString copia = cartellaBackup() + QLatin1Char('/') + kPrefissoCopia + QStringLiteral("0.tvmc");
        // Two messages, in this order: after failing to make the folder the function still tries
        // the copy and reports that failure as well.
        QCOMPARE(m_prompter.messaggi,
                 QStringList({QStringLiteral("Non posso creare la cartella di Back-Up:") + cartellaBackup(),
                              QStringLiteral("Impossibile copiare il file:%1 in %2").arg(documento(), copia)}));
        QCOMPARE(leggiFile(cartellaBackup()), QByteArray("ostacolo"));
    }

    void backupWithoutMainFolderStops()
    {
        // The root itself is missing, one level higher than in the previous test. Here the
        // function stops at once, with a single message and no attempt to copy.
        const QString mancante = m_dir->filePath(QStringLiteral("manca/radice"));
        QVERIFY(!utility::createBackupFile(mancante, documento(), 3));
        QCOMPARE(m_prompter.messaggi,
                 QStringList(QStringLiteral("Non posso creare la cartella di Back-Up in:") + mancante
                             + QStringLiteral("/TavemCad_Backup")));
    }

    // --- key of the generative-image service ---------------------------------------------

    void keyIsReadOnlyFromUserFolder()
    {
        // This location depends on the application name, which init() has already set.
        const QString cartellaUtente = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString fileUtente = cartellaUtente + QStringLiteral("/" MODULOK_SAVE);
        const QString fileProgramma = cartellaProgramma::file(QStringLiteral(MODULOK_SAVE));
        // These are the real locations, not the temporary folder, and the test writes and deletes
        // both files, so a key already present must not be touched.
        if (QFile::exists(fileUtente) || QFile::exists(fileProgramma))
            QSKIP("a key file is already there: left alone");
        QVERIFY(QDir().mkpath(cartellaUtente));
        // Set up after the check above, so it cannot delete a key that was there before, and ahead
        // of the first write, so it also runs when a failed QVERIFY leaves the test early.
        const auto pulisci = qScopeGuard([&] {
            QFile::remove(fileUtente);
            QFile::remove(fileProgramma);
        });

        QVERIFY(scriviChiave(fileProgramma, QStringLiteral("chiave-del-programma")));
        // A key beside the program is ignored: with no file in the user's folder the result is
        // empty.
        QCOMPARE(utility::leggiAPIKey(), QString());

        // The accents check that the key comes back unchanged even outside plain ASCII.
        QVERIFY(scriviChiave(fileUtente, QStringLiteral("chiave-utente-àé")));
        QCOMPARE(utility::leggiAPIKey(), QStringLiteral("chiave-utente-àé"));

        // A length beyond the file's end is a damaged file, not a huge allocation.
        QVERIFY(scriviFile(fileUtente, QByteArray::fromHex("7fffffff0041")));
        QCOMPARE(utility::leggiAPIKey(), QString());
    }

    // --- document materials -----------------------------------------------------------

    void materialsAreFoundOrCreated()
    {
        MainWindow win;
        CTipoMateriale* base = utility::materialeNeutro(&win);
        base->coloreMatRGB = QColor(Qt::red);   // the base material is never matched
        win.materiale.append(base);
        // The counter is kept apart from the list and has to be raised by hand when a material is
        // appended directly.
        win.numMateriali = 1;

        CTipoMateriale* rosso = utility::addMaterialIfNotExist(&win, QColor(Qt::red));
        QVERIFY(rosso != base);
        QCOMPARE(utility::addMaterialIfNotExist(&win, QColor(Qt::red)), rosso);
        // The name is the colour with its alpha, then the number of materials there were before
        // this one: 1 here, then 2 and 3 for the textured ones.
        QCOMPARE(rosso->nomeMateriale, QStringLiteral("#ffff0000_1"));
        QCOMPARE(rosso->coloreSpeculareRGB, QColor(Qt::red));
        QCOMPARE(rosso->coloreTrasparenzaRGB, QColor(Qt::white));

        // A Windows path with two points in the file name: the folders and everything from the
        // first point on are dropped, leaving mattone.
        const QImage mattone = immagineTexture(QStringLiteral("C:\\texture\\mattone.rosso.png"), 0xff804020);
        CTipoMateriale* conTexture = utility::addMaterialIfNotExist(&win, QColor(Qt::red), new QImage(mattone));
        // The colour is the same red, but a plain material does not match a request that brings an
        // image.
        QVERIFY(conTexture != rosso);
        QCOMPARE(conTexture->nomeMateriale, QStringLiteral("mattone_2"));
        QVERIFY(conTexture->textureAttiva);
        QVERIFY(conTexture->textureDiffuse && conTexture->textureDiffuse->hBitDiffuse);
        QCOMPARE(conTexture->textureDiffuse->nomeTexture, QStringLiteral("mattone"));
        // With a texture the requested red is not kept: the material turns white, with black
        // specular.
        QCOMPARE(conTexture->coloreMatRGB, QColor(Qt::white));
        QCOMPARE(conTexture->coloreSpeculareRGB, QColor(Qt::black));

        // The textured material's colour is now white: an equal image finds it under white,
        // a different image makes another.
        QCOMPARE(utility::addMaterialIfNotExist(&win, QColor(Qt::white), new QImage(mattone)), conTexture);
        CTipoMateriale* altra = utility::addMaterialIfNotExist(
                &win, QColor(Qt::white), new QImage(immagineTexture(QStringLiteral("/t/pietra.jpg"), 0xff808080)));
        QVERIFY(altra != conTexture);
        QCOMPARE(altra->nomeMateriale, QStringLiteral("pietra_3"));
        // The base, the red one and the two textured ones. The calls that found a match added
        // nothing, and the counter agrees with the list.
        QCOMPARE(win.materiale.size(), 4);
        QCOMPARE(win.numMateriali, 4);
    }
};

TAVEM_TEST(TestUtilityFile)

} // namespace
} // namespace tst_utility_files

#include "tst_utility_files.moc"
