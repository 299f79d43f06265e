// The sun animation on a real 3D view: the year and the day written as numbered frames
// of the chosen size and joined into a video at the chosen rate (checked by ffprobe),
// and a frame that cannot be written stopping the movie before the encoder. Needs a
// display with OpenGL (label gl).
#include "app/formmainwindow.h"
#include "core/filmato.h"
#include "core/programmaesterno.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomurrec.h"
#include "render/dialogluceanno.h"
#include "tests/aperturafile.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/gl/vistasuospite.h"
#include "tests/mesh/finestramesh.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"
#include "view3d/mywindowogre.h"
#include "view3d/ogre3dwin.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace tst_animazionesole_gl {
namespace {

class PrompterVideo : public tavemtest::PrompterProva
{
public:
    QString saveFileName(const QString&, const QString&, const QString&) override
    {
        ++domande;
        return fileVideo;
    }
    QString fileVideo;
    int domande = 0;
};

using tavemtest::AperturaFile;

QString sonda(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"), QStringLiteral("-select_streams"),
             QStringLiteral("v:0"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_name,width,height,r_frame_rate,nb_read_frames"), QStringLiteral("-of"),
             QStringLiteral("csv=p=0"), file});
    if (!p.waitForFinished(120000))
        return {};
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

class TestAnimazioneSoleGL : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrompterVideo> m_prompter;
    std::unique_ptr<FinestraMesh> m_finestra;
    std::unique_ptr<myWindowOgre> m_host;
    std::unique_ptr<QTemporaryDir> m_casa;
    QByteArray m_casaPrima;
    CTipoLuceRec* m_sole = nullptr;
    MainWindow::Avvio m_avvioPrima = MainWindow::Avvio::Completo;

    QString cartella() const { return filmato::cartellaFotogrammi(); }

    // Runs the command on the selected sun: `prepara` sets the dialog, `pulsante` starts
    // the animation, then Ok.
    void anima(const char* pulsante, int frame, int formato)
    {
        m_finestra->m_list_currentSelection = {m_sole};
        tavemtest::RispostaDialogo<DialogLuceAnno> risposta([&](DialogLuceAnno* d) {
            QVERIFY(d->findChild<QGroupBox*>(QStringLiteral("groupBox_3"))->isChecked());
            QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("comboBox_formato"))->currentIndex(), 0);
            d->findChild<QComboBox*>(QStringLiteral("comboBox_frame"))->setCurrentIndex(frame);
            d->findChild<QComboBox*>(QStringLiteral("comboBox_formato"))->setCurrentIndex(formato);
            d->findChild<QPushButton*>(QLatin1String(pulsante))->click();
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        m_finestra->ui->actionAnimazione_sole->trigger();
        QCOMPARE(risposta.risposte, 1);
        m_finestra->m_list_currentSelection.clear();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        m_avvioPrima = MainWindow::avvioFinestre();
        MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
        m_casa = std::make_unique<QTemporaryDir>();
        m_casaPrima = qgetenv("HOME");
        qputenv("HOME", m_casa->path().toLocal8Bit());
        m_prompter = std::make_unique<PrompterVideo>();
        m_finestra = std::make_unique<FinestraMesh>();
        FinestraMesh& f = *m_finestra;
        f.gPOG.elaborazioneInterattiva3D = true;
        f.gPOG.proiettaOmbre3D = false;
        f.m_apertoFile = false;
        auto* muro = new CTipoMurRec(f.piano, &f);
        muro->setLine(QLineF(0, 0, 400, 0));
        muro->setSpessP(15, 15);
        muro->refreshSelectionPolygon(-1);
        muro->setAltezze(300, 300);
        f.overlayLayer = new CTipoLucRec;
        f.overlayLayer->setMyDocument(&f);
        f.getScene()->addItem(f.overlayLayer);
        f.createCamera();
        m_sole = new CTipoLuceRec(kDirectionLight, f.overlayLayer);
        m_sole->setMyDocument(&f);

        QVERIFY(tavemtest::avviaVistaSuOspite(f, m_host, QSize(320, 240)));
        QVERIFY(m_ogreApp && m_ogreApp->inizializzato());
        QVERIFY(cartella().startsWith(m_casa->path()));
    }

    void cleanupTestCase()
    {
        tavemtest::chiudiVistaSuOspite(m_finestra, m_host);
        m_prompter.reset();
        qputenv("HOME", m_casaPrima);
        MainWindow::setAvvioFinestre(m_avvioPrima);
    }

    void init()
    {
        if (m_prompter)
            m_prompter->avvisi.clear();
        programmaEsterno::ripristina();
    }

    // The year from the slider's start: days 2 to 365 as frame_0 … frame_363 of 954 x 480
    // at 480p, and a video of as many frames at the chosen 20 a second.
    void yearFilm()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            QSKIP("ffmpeg and ffprobe are installed by scripts/install-deps.sh");
        QTemporaryDir uscita;
        m_prompter->fileVideo = uscita.filePath(QStringLiteral("anno.mp4"));
        AperturaFile apertura;
        anima("pushButton", 1, 0);
        QCOMPARE(m_prompter->avvisi, QStringList());
        QCOMPARE(QDir(cartella()).entryList(QDir::Files).size(), 364);
        QVERIFY(QFile::exists(filmato::nomeFotogramma(cartella(), 363)));
        QCOMPARE(QImage(filmato::nomeFotogramma(cartella(), 0)).size(), QSize(954, 480));
        QCOMPARE(apertura.aperti, QList<QUrl>{QUrl::fromLocalFile(m_prompter->fileVideo)});
        QCOMPARE(sonda(m_prompter->fileVideo), QStringLiteral("h264,954,480,20/1,364"));
    }

    // The day: 200 frames from sunrise; the encoder is given the chosen rate.
    void dayFilm()
    {
        QStringList argomenti;
        programmaEsterno::imposta([&](const QString&, const QStringList& a, const programmaEsterno::Fermata&) {
            argomenti = a;
            QFile(a.last()).open(QIODevice::WriteOnly);
            programmaEsterno::Esito esito;
            esito.avviato = esito.finitoBene = true;
            esito.codiceUscita = 0;
            return esito;
        });
        QTemporaryDir uscita;
        m_prompter->fileVideo = uscita.filePath(QStringLiteral("giorno.mp4"));
        AperturaFile apertura;
        anima("pushButton_giorno", 5, 0);
        QCOMPARE(m_prompter->avvisi, QStringList());
        QCOMPARE(QDir(cartella()).entryList(QDir::Files).size(), 200);
        QCOMPARE(argomenti.mid(0, 2), (QStringList{QStringLiteral("-framerate"), QStringLiteral("60")}));
    }

    // A frames folder that cannot be written: the movie stops at once with the message,
    // and the encoder is never asked for.
    void unwritableFrameStopsTheMovie()
    {
        bool avviato = false;
        programmaEsterno::imposta([&](const QString&, const QStringList&, const programmaEsterno::Fermata&) {
            avviato = true;
            return programmaEsterno::Esito{};
        });
        // A file where the folder should be: nothing can be written below it, whoever runs.
        QDir(cartella()).removeRecursively();
        QFile intralcio(cartella());
        QVERIFY(intralcio.open(QIODevice::WriteOnly));
        intralcio.close();
        const auto togli = qScopeGuard([this] { QFile::remove(cartella()); });
        const int domande = m_prompter->domande;
        anima("pushButton_giorno", 2, 0);
        QCOMPARE(m_prompter->avvisi.size(), 1);
        QVERIFY2(m_prompter->avvisi.first().contains(filmato::nomeFotogramma(cartella(), 0)), qPrintable(m_prompter->avvisi.first()));
        QVERIFY(!avviato);
        QCOMPARE(m_prompter->domande, domande);
    }
};

TAVEM_TEST(TestAnimazioneSoleGL)

} // namespace
} // namespace tst_animazionesole_gl

#include "tst_animazionesole_gl.moc"
