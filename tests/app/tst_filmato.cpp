// The walk-through's arithmetic and its video: frame sizes, the frames along a path,
// the turn around the looked-at point, the encoder's arguments, a failed or missing
// encoder (the message, nothing opened, the frames kept), and a real encode checked by
// ffprobe. The walk dialog: the group that fits the selection, the frame rates, a
// refused speed. No 3D view is needed.
#include "Dialog/dialogseguipercorso.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/filmato.h"
#include "core/programmaesterno.h"
#include "core/utilitytavem.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/aperturafile.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/immagini/campiprova.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace tst_filmato {
namespace {

// Stands for the user: saves the video where the test says, keeps every message.
class PrompterVideo : public tavemtest::PrompterProva
{
public:
    // Caption, folder and filter are joined with '|' into one string, so a test can compare the
    // whole request at once. The answer comes from fileVideo whatever the arguments ask for.
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        domande << caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        return fileVideo;
    }
    // Null until a test sets it, which the caller reads as a cancelled chooser.
    QString fileVideo;
    // One entry for each chooser opened; an empty list shows that the code stopped before asking
    // for a file.
    QStringList domande;
};

using tavemtest::AperturaFile;

// What ffprobe says of a video's first stream, and the frames it counts.
QJsonObject sonda(const QString& file)
{
    // A run that fails or exceeds 60 seconds gives an empty object. Its missing values then read
    // as empty strings and zeros, so the caller's comparisons fail and no separate error path is
    // needed.
    QProcess p;
    // With -count_frames ffprobe decodes the whole stream, so nb_read_frames is the number of
    // frames that can really be read, not a figure taken from the file's header.
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                                         QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                                         QStringLiteral("-show_entries"),
                                         QStringLiteral("stream=codec_name,pix_fmt,width,height,r_frame_rate,nb_read_frames"),
                                         QStringLiteral("-of"), QStringLiteral("json"), file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("streams")).toArray().first().toObject();
}

// Writes quanti plain frames numbered from 0. A QVERIFY that fails in here marks the test as
// failed but returns only from this helper.
void scriviFotogrammi(const QString& cartella, int quanti, QSize dimensione)
{
    for (int i = 0; i < quanti; ++i) {
        QImage fotogramma(dimensione, QImage::Format_RGB32);
        // The hue moves 7 degrees per frame and wraps at 360: frame 51 has hue 357 and frame 52
        // has hue 4. Neighbouring frames therefore always differ in colour.
        fotogramma.fill(QColor::fromHsv((i * 7) % 360, 200, 200));
        QVERIFY(utility::writeImageToFile(fotogramma, filmato::nomeFotogramma(cartella, i)));
    }
}

class TestFilmato : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also after a failed check.
    // The installed runners capture local variables of the tests by reference, so one left in
    // place would refer to variables that are gone.
    void cleanup() { programmaEsterno::ripristina(); }

    void frameSizes_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<bool>("verticale");
        QTest::addColumn<QSize>("dimensione");
        // Both sides of each size in this table are even. The encoder is asked for yuv420p, which
        // stores colour at half the width and half the height, and libx264 refuses odd sizes for
        // it.
        QTest::newRow("480p keeps 954") << 0 << false << QSize(954, 480);
        QTest::newRow("720p") << 1 << false << QSize(1280, 720);
        QTest::newRow("720p portrait") << 1 << true << QSize(720, 1280);
        QTest::newRow("1080p") << 2 << false << QSize(1920, 1080);
        QTest::newRow("2K") << 3 << false << QSize(2560, 1440);
        QTest::newRow("4K") << 4 << false << QSize(3840, 2160);
        QTest::newRow("8k") << 5 << false << QSize(7680, 4320);
        // An index past the list falls back to 1080p.
        QTest::newRow("unknown index") << 6 << false << QSize(1920, 1080);
        // The fallback is chosen first and turned afterwards: 1920 x 1080 becomes 1080 x 1920.
        QTest::newRow("negative index") << -1 << true << QSize(1080, 1920);
    }
    void frameSizes()
    {
        QFETCH(int, formato);
        QFETCH(bool, verticale);
        QFETCH(QSize, dimensione);
        QCOMPARE(filmato::dimensioneFotogramma(formato, verticale), dimensione);
    }

    // The loop test comes before the step: the last frame reaches the end.
    void framesAlongAPath_data()
    {
        QTest::addColumn<double>("lunghezza");
        QTest::addColumn<double>("velocita");
        QTest::addColumn<int>("alSecondo");
        QTest::addColumn<int>("fotogrammi");
        // One frame advances 100 / 20 = 5 cm. The path takes 200 such steps, and the frame at the
        // start makes 201.
        QTest::newRow("1000 cm, 100 cm/s, 20 fps") << 1000.0 << 100.0 << 20 << 201;
        QTest::newRow("1000 cm, 100 cm/s, 25 fps") << 1000.0 << 100.0 << 25 << 251;
        QTest::newRow("1000 cm, 100 cm/s, 30 fps") << 1000.0 << 100.0 << 30 << 301;
        // The step is 30 / 10 = 3 cm, so the frames stand at 0, 3, 6, 9 and 12 cm. The fifth lies
        // beyond the 10 cm path, but without it the film would end at 9.
        QTest::newRow("the last step passes the end") << 10.0 << 30.0 << 10 << 5;
        // A path without length gives no frame at all, not even the one at the start.
        QTest::newRow("no length") << 0.0 << 100.0 << 20 << 0;
    }
    void framesAlongAPath()
    {
        QFETCH(double, lunghezza);
        QFETCH(double, velocita);
        QFETCH(int, alSecondo);
        QFETCH(int, fotogrammi);
        // The second argument is the distance covered in one frame. velocita is a double, so the
        // division keeps its fraction: 100 cm/s at 30 fps is 3.33 cm.
        QCOMPARE(filmato::numeroFotogrammi(lunghezza, velocita / alSecondo), fotogrammi);
    }

    // Past the end of the path the walk holds there.
    void fractionsHoldAtTheEnds()
    {
        QCOMPARE(filmato::frazioneSulPercorso(-5, 1000), 0.0);
        QCOMPARE(filmato::frazioneSulPercorso(250, 1000), 0.25);
        // The last step may overshoot, as 12 cm does on a path of 10, so the fraction has to be
        // limited to 1.
        QCOMPARE(filmato::frazioneSulPercorso(1003.3, 1000), 1.0);
    }

    // 60 steps 6 degrees apart, the first at 90 degrees (scene y), at one distance.
    void turnAroundTheLookedAtPoint()
    {
        const QPointF centro(100, -50);
        const qreal d = 250;
        QPointF prima = filmato::occhioGiro(centro, d, 0);
        // At 90 degrees the cosine is 0 and the sine 1, so the eye is at (100 + 0, -50 + 250) =
        // (100, 200).
        QVERIFY(qAbs(prima.x() - 100) < 1e-9);
        QVERIFY(qAbs(prima.y() - 200) < 1e-9);
        // Starts at 1 because each position is compared with the one before it.
        for (int i = 1; i < filmato::kPassiGiro; ++i) {
            const QPointF occhio = filmato::occhioGiro(centro, d, i);
            QVERIFY(qAbs(QLineF(centro, occhio).length() - d) < 1e-9);
            // QLineF measures angles counter-clockwise with y pointing down. A turn of 6 degrees
            // towards growing scene angles, from 90 to 96, goes the other way and is reported as
            // 360 - 6 = 354.
            QVERIFY(qAbs(QLineF(centro, prima).angleTo(QLineF(centro, occhio)) - (360 - 6)) < 1e-6);
            // Moving the reference along checks every single step. Compared with the first
            // position instead, the expected angle would change with i.
            prima = occhio;
        }
    }

    void encoderArguments()
    {
        // The order matters to ffmpeg: -framerate stands before -i because it describes the input
        // sequence, and the output file comes last. The %d has no zero padding, so the frames must
        // be named frame_0.png, frame_1.png and so on. With -y an existing video is overwritten
        // without a question that nobody could answer.
        QCOMPARE(filmato::argomentiVideo(QStringLiteral("/f"), QStringLiteral("/v/out.mp4"), 20),
                 QStringList({"-framerate", "20", "-i", "/f/frame_%d.png", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                              "-y", "/v/out.mp4"}));
    }

    // A failed encode, or no encoder at all: the message with ffmpeg's last error
    // lines, nothing opened, the frames kept, autosave back as it was.
    void failedEncodeOpensNothing_data()
    {
        // True installs a runner that reports exit code 1; false leaves the real runner in place
        // and takes ffmpeg out of its reach.
        QTest::addColumn<bool>("suPath");
        QTest::newRow("exit code 1") << true;
        QTest::newRow("ffmpeg missing from PATH") << false;
    }
    void failedEncodeOpensNothing()
    {
        QFETCH(bool, suPath);
        tavemtest::FinestraProva<PrompterVideo> f;
        QTemporaryDir cartella;
        f.prompter.fileVideo = cartella.filePath(QStringLiteral("walk.mp4"));
        scriviFotogrammi(cartella.path(), 2, QSize(64, 48));
        AperturaFile apertura;
        QStringList argomenti;
        const QByteArray pathPrima = qgetenv("PATH");
        // Set up before PATH is touched, so the old value returns even when a check below leaves
        // the function early. Later tests look for ffmpeg, ffprobe and other programs through it.
        const auto ripristinaPath = qScopeGuard([&] { qputenv("PATH", pathPrima); });
        if (suPath) {
            programmaEsterno::imposta([&](const QString& programma, const QStringList& a, const programmaEsterno::Fermata&) {
                // The program's name goes in front of its arguments, so that first() gives the
                // program and mid(1) the argument list.
                argomenti = QStringList{programma} + a;
                programmaEsterno::Esito esito;
                esito.avviato = true;
                esito.codiceUscita = 1;
                esito.errore = QStringLiteral("exit code 1");
                // The empty line is deliberate input: the message expected below no longer has it,
                // while the three lines with text stay in order.
                esito.erroreStandard = "frame=  1\n\nUnknown encoder 'libx264'\nConversion failed!\n";
                return esito;
            });
        } else {
            // PATH now names only the folder of the frames, which holds no program, so the search
            // for ffmpeg fails.
            qputenv("PATH", cartella.path().toLocal8Bit());
        }
        // Switched on beforehand, so that the check at the end can tell a restored setting from
        // one that was left off.
        f.w().setSalvataggioAutomatico(true);

        // The second argument is only what the chooser proposes. The encoder must write to the
        // chooser's answer, as the comparison with fileVideo below shows.
        QVERIFY(!utility::createVideoFromImages(cartella.path(), QStringLiteral("/movies/output.mp4"), &f.w(), 20));

        QCOMPARE(f.prompter.avvisi.size(), 1);
        const QString avviso = f.prompter.avvisi.first();
        QVERIFY2(avviso.startsWith(QStringLiteral("ffmpeg error:")), qPrintable(avviso));
        if (suPath) {
            // The message is the fixed prefix, the runner's own error text, and then the lines
            // ffmpeg printed, separated by single line breaks.
            QCOMPARE(avviso, QStringLiteral("ffmpeg error:exit code 1\nframe=  1\nUnknown encoder 'libx264'\nConversion failed!"));
            QCOMPARE(argomenti.first(), QStringLiteral("ffmpeg"));
            QCOMPARE(argomenti.mid(1), filmato::argomentiVideo(cartella.path(), f.prompter.fileVideo, 20));
        } else {
            QVERIFY2(avviso.contains(QStringLiteral("not found")), qPrintable(avviso));
        }
        // One chooser and no second attempt after the failure; the proposed path reaches it
        // unchanged.
        QCOMPARE(f.prompter.domande,
                 QStringList{QStringLiteral("Salva il video|/movies/output.mp4|File video (*.mp4)")});
        QVERIFY(apertura.aperti.isEmpty());
        QVERIFY(QFile::exists(filmato::nomeFotogramma(cartella.path(), 0)));
        QVERIFY(QFile::exists(filmato::nomeFotogramma(cartella.path(), 1)));
        QVERIFY(f.w().salvataggioAutomatico());
    }

    // An encoder that ends well but writes no file is no success either.
    void encoderWithoutOutputIsAFailure()
    {
        tavemtest::FinestraProva<PrompterVideo> f;
        QTemporaryDir cartella;
        f.prompter.fileVideo = cartella.filePath(QStringLiteral("walk.mp4"));
        AperturaFile apertura;
        programmaEsterno::imposta([](const QString&, const QStringList&, const programmaEsterno::Fermata&) {
            programmaEsterno::Esito esito;
            // Everything the runner reports says success, yet walk.mp4 is never written. The
            // function can notice this only by looking for the file itself.
            esito.avviato = esito.finitoBene = true;
            esito.codiceUscita = 0;
            return esito;
        });
        QVERIFY(!utility::createVideoFromImages(cartella.path(), QStringLiteral("/m/output.mp4"), &f.w()));
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QVERIFY(f.prompter.avvisi.first().startsWith(QStringLiteral("ffmpeg error:")));
        QVERIFY(apertura.aperti.isEmpty());
    }

    // No file chosen: no encoder starts.
    void cancelledChooserRunsNothing()
    {
        // fileVideo stays unset here, so the chooser answers with a null path.
        tavemtest::FinestraProva<PrompterVideo> f;
        bool avviato = false;
        // Does no work and only records that it was called, so the test depends on no installed
        // encoder.
        programmaEsterno::imposta([&](const QString&, const QStringList&, const programmaEsterno::Fermata&) {
            avviato = true;
            return programmaEsterno::Esito{};
        });
        QVERIFY(!utility::createVideoFromImages(QStringLiteral("/f"), QStringLiteral("/m/output.mp4"), &f.w()));
        QVERIFY(!avviato);
        // Cancelling is the user's choice and no error, so no message may appear.
        QCOMPARE(f.prompter.avvisi, QStringList());
    }

    // The system's encoder at the walk's rate: ffprobe reads back what was asked.
    void realEncodePassesFfprobe_data()
    {
        QTest::addColumn<int>("fotogrammi");
        QTest::addColumn<int>("alSecondo");
        QTest::addColumn<QSize>("dimensione");
        // The same 201 frames that framesAlongAPath expects for 1000 cm at 100 cm/s and 20 fps, a
        // film of about ten seconds.
        QTest::newRow("201 frames at 20 fps, 720p") << 201 << 20 << filmato::dimensioneFotogramma(1, false);
        QTest::newRow("portrait 720p at 30 fps") << 12 << 30 << filmato::dimensioneFotogramma(1, true);
    }
    void realEncodePassesFfprobe()
    {
        // Without the two programs the test is skipped and not failed. Checking first also saves
        // writing up to 201 images for nothing.
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            QSKIP("ffmpeg and ffprobe are installed by scripts/install-deps.sh");
        QFETCH(int, fotogrammi);
        QFETCH(int, alSecondo);
        QFETCH(QSize, dimensione);
        tavemtest::FinestraProva<PrompterVideo> f;
        QTemporaryDir cartella;
        // The video gets a folder of its own, apart from the numbered frames that the encoder
        // reads.
        QTemporaryDir uscita;
        f.prompter.fileVideo = uscita.filePath(QStringLiteral("walk.mp4"));
        scriviFotogrammi(cartella.path(), fotogrammi, dimensione);
        AperturaFile apertura;

        QVERIFY(utility::createVideoFromImages(cartella.path(), QStringLiteral("/m/output.mp4"), &f.w(), alSecondo));

        QCOMPARE(f.prompter.avvisi, QStringList());
        // Success is the one case in which the video is opened, once and at the path the user
        // chose.
        QCOMPARE(apertura.aperti, QList<QUrl>{QUrl::fromLocalFile(f.prompter.fileVideo)});
        const QJsonObject flusso = sonda(f.prompter.fileVideo);
        QCOMPARE(flusso.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
        QCOMPARE(flusso.value(QStringLiteral("pix_fmt")).toString(), QStringLiteral("yuv420p"));
        QCOMPARE(flusso.value(QStringLiteral("width")).toInt(), dimensione.width());
        QCOMPARE(flusso.value(QStringLiteral("height")).toInt(), dimensione.height());
        // ffprobe gives the rate as a fraction, so 20 fps reads 20/1.
        QCOMPARE(flusso.value(QStringLiteral("r_frame_rate")).toString(), QStringLiteral("%1/1").arg(alSecondo));
        // The count arrives as a JSON string, and toInt() on the JSON value itself would give 0.
        // Hence the way through toString().
        QCOMPARE(flusso.value(QStringLiteral("nb_read_frames")).toString().toInt(), fotogrammi);
    }

    // The real run: a failing program is a failure with its exit code; one the caller
    // stops (the wait box closed) ends at once, with no time limit of its own.
    void outsideProgramRun()
    {
        // The program false does nothing but exit with code 1. It shows that avviato and
        // finitoBene are separate answers: the program did start, and it did not end well.
        const programmaEsterno::Esito fallito = programmaEsterno::esegui(QStringLiteral("false"), {});
        QVERIFY(fallito.avviato);
        QVERIFY(!fallito.finitoBene);
        QCOMPARE(fallito.errore, QStringLiteral("exit code 1"));

        QElapsedTimer cronometro;
        cronometro.start();
        // The third argument is asked repeatedly while the program runs, and here it says stop
        // after 300 ms. If it were ignored, sleep would last its 30 seconds and break the 10
        // second limit below.
        const programmaEsterno::Esito fermato = programmaEsterno::esegui(
            QStringLiteral("sleep"), {QStringLiteral("30")}, [&cronometro] { return cronometro.elapsed() > 300; });
        QVERIFY(fermato.avviato);
        QVERIFY(fermato.fermato);
        QVERIFY(!fermato.finitoBene);
        QVERIFY(cronometro.elapsed() < 10000);
    }

    // A frame that cannot be written leaves what stood there.
    void unwritableImageKeepsTheOldFile()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("vista.png"));
        QImage buona(8, 8, QImage::Format_RGB32);
        buona.fill(Qt::red);
        QVERIFY(utility::writeImageToFile(buona, percorso));
        // A null image cannot be encoded. The attempt must fail without first emptying the file
        // that the red image left.
        QVERIFY(!utility::writeImageToFile(QImage(), percorso));
        QCOMPARE(QImage(percorso).pixelColor(3, 3), QColor(Qt::red));
        // The folder manca does not exist, and the function reports failure instead of creating
        // it.
        QVERIFY(!utility::writeImageToFile(buona, cartella.filePath(QStringLiteral("manca/vista.png"))));
    }
};

// The walk dialog and the refusal before it.
class TestSeguiPercorso : public QObject
{
    Q_OBJECT

    static QGroupBox* gruppo(QDialog& d, const char* nome) { return d.findChild<QGroupBox*>(QLatin1String(nome)); }

private Q_SLOTS:
    void groupFitsTheSelection()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        {
            // This first dialog lives in its own block and is gone before the selection changes,
            // so each dialog meets a single state. With nothing selected only the turn around a
            // point is offered.
            DialogSeguiPercorso dialogo(&w);
            dialogo.initDialog();
            QVERIFY(!gruppo(dialogo, "groupBox")->isEnabled());
            QVERIFY(gruppo(dialogo, "groupBox_giraattorno")->isEnabled());
            QVERIFY(!gruppo(dialogo, "groupBox_2")->isChecked());
            QCOMPARE(dialogo.findChild<QComboBox*>(QStringLiteral("comboBox_frame"))->currentText(), QStringLiteral("30"));
            QCOMPARE(dialogo.findChild<QComboBox*>(QStringLiteral("comboBox_formato"))->currentIndex(), 1);
        }
        // An open line of two points, 1000 cm long, is enough to count as a path.
        auto* poligono = new CTipoSolSpezRec(QPolygonF({{0, 0}, {1000, 0}}), w.currentLayer());
        poligono->setMyDocument(&w);
        w.m_list_currentSelection = {poligono};
        DialogSeguiPercorso dialogo(&w);
        dialogo.initDialog();
        QVERIFY(gruppo(dialogo, "groupBox")->isEnabled());
        QVERIFY(!gruppo(dialogo, "groupBox_giraattorno")->isEnabled());
        // The test filled this list by hand, so it also empties it before the window is torn down.
        w.m_list_currentSelection.clear();
    }

    // Ok: the frame rate from its entry, the eye height to the camera; a refused speed
    // stores nothing and keeps the dialog open on it.
    void okStoresTheSettings_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QString>("velocita");
        QTest::addColumn<bool>("accettata");
        // The entries go up in tens from 10, so entry 5 stands for (5 + 1) * 10 = 60 frames per
        // second.
        QTest::newRow("item 60") << 5 << "250" << true;
        QTest::newRow("item 10") << 0 << "80" << true;
        // At speed 0 each frame would advance 0 cm and the walk would never reach its end. Entry 1
        // means 20 fps, so the 30 expected after the refusal shows that this choice was not stored
        // either.
        QTest::newRow("speed 0 refused") << 1 << "0" << false;
    }
    void okStoresTheSettings()
    {
        QFETCH(int, voce);
        QFETCH(QString, velocita);
        QFETCH(bool, accettata);
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        QVERIFY(w.camera());
        // Differs from the 160 typed below, so a stored height and an untouched one can be told
        // apart.
        w.camera()->setAltezzaCamera(100);
        auto* poligono = new CTipoSolSpezRec(QPolygonF({{0, 0}, {1000, 0}}), w.currentLayer());
        poligono->setMyDocument(&w);
        w.m_list_currentSelection = {poligono};
        DialogSeguiPercorso dialogo(&w);
        dialogo.initDialog();
        // The fields are checked when the focus leaves them, which requires the dialog to be the
        // active window.
        QVERIFY(tavemtest::dialogoAttivo(dialogo));
        tavemtest::scriviELascia(dialogo.findChild<QLineEdit*>(QStringLiteral("lineEdit_altezza")), QStringLiteral("160"));
        tavemtest::scriviELascia(dialogo.findChild<QLineEdit*>(QStringLiteral("lineEdit_velocita")), velocita);
        gruppo(dialogo, "groupBox_2")->setChecked(true);
        dialogo.findChild<QComboBox*>(QStringLiteral("comboBox_frame"))->setCurrentIndex(voce);
        dialogo.findChild<QCheckBox*>(QStringLiteral("checkBox_verticale"))->setChecked(true);
        dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

        // A refused Ok neither accepts nor closes the dialog, so the two checks must always give
        // opposite answers.
        QCOMPARE(dialogo.result() == QDialog::Accepted, accettata);
        QCOMPARE(dialogo.isVisible(), !accettata);
        if (accettata) {
            QCOMPARE(dialogo.velocita(), velocita.toDouble());
            QCOMPARE(dialogo.frameSecondo(), (voce + 1) * 10);
            QVERIFY(dialogo.faiFilmato());
            QVERIFY(dialogo.verticale());
            QCOMPARE(w.camera()->altezzaCamera(), 160.0);
            // The looked-at point gets the same height as the eye, which keeps the view level.
            QCOMPARE(w.camera()->altezzaOsservato(), 160.0);
        } else {
            // Told on leaving the field and again on Ok.
            QCOMPARE(f.prompter.avvisi.size(), 2);
            // Everything is stored or nothing: the height of 160 is valid and the film group is
            // ticked, yet one bad speed leaves the earlier values of all of them.
            QCOMPARE(dialogo.velocita(), 100.0);
            QCOMPARE(dialogo.frameSecondo(), 30);
            QVERIFY(!dialogo.faiFilmato());
            QCOMPARE(w.camera()->altezzaCamera(), 100.0);
        }
        w.m_list_currentSelection.clear();
    }

    // A film whose frames cannot be made (here: no 3D view) stops at the first with a
    // message; the encoder is never started on a gap.
    void unwritableFrameStopsTheFilm()
    {
        tavemtest::FinestraProva<PrompterVideo> f;
        MainWindow& w = f.w();
        // An empty selection is allowed and means the turn around a point, so the run gets past
        // the selection check and as far as the first frame.
        w.m_list_currentSelection.clear();
        int avvii = 0;
        programmaEsterno::imposta([&avvii](const QString&, const QStringList&, const programmaEsterno::Fermata&) {
            ++avvii;
            return programmaEsterno::Esito{};
        });
        // This class has no cleanup() of its own, and the runner refers to the local avvii, so it
        // has to be removed when the function ends.
        const auto ripristina = qScopeGuard([] { programmaEsterno::ripristina(); });
        // Must exist before creaFilmato is called, because that call does not return until the
        // dialog has been answered.
        tavemtest::RispostaDialogo<DialogSeguiPercorso> risposta([](DialogSeguiPercorso* d) {
            d->findChild<QGroupBox*>(QStringLiteral("groupBox_2"))->setChecked(true);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        utility::creaFilmato(&w);
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QVERIFY(f.prompter.avvisi.first().startsWith(QStringLiteral("Impossibile scrivere il fotogramma ")));
        QVERIFY(f.prompter.avvisi.first().contains(QStringLiteral("frame_0.png")));
        // The frames are made before the user is asked where to save, so a failed frame also means
        // no chooser.
        QVERIFY(f.prompter.domande.isEmpty());
        QCOMPARE(avvii, 0);
    }

    // Anything but one polygon or nothing is refused before the dialog opens.
    void wrongSelectionIsRefused()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        // A segment is neither a polygon nor an empty selection.
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 100, 0), w.currentLayer(), &w);
        w.m_list_currentSelection = {segmento};
        const QLineF cameraPrima = w.camera()->line();
        // Should the dialog open against expectation, this rejects it so that the test cannot
        // hang, and the count of answers below reveals it.
        tavemtest::RispostaDialogo<DialogSeguiPercorso> risposta([](DialogSeguiPercorso* d) { d->reject(); });
        utility::creaFilmato(&w);
        QCOMPARE(f.prompter.avvisi, QStringList{QStringLiteral("Devi selezionare un poligono oppure niente")});
        QCOMPARE(risposta.risposte, 0);
        QCOMPARE(w.camera()->line(), cameraPrima);
        w.m_list_currentSelection.clear();
    }
};

TAVEM_TEST(TestFilmato)
TAVEM_TEST(TestSeguiPercorso)

} // namespace
} // namespace tst_filmato

#include "tst_filmato.moc"
