// The drawing export as the user meets it: the options box and its states, the command
// from the menu to the file read back by another program, the formats and folders it
// refuses, an existing file kept whole when an export fails, and the DOCFA sheet.
#include "app/mainwindow.h"
#include "scene/scene.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/dialogs/dialogexportdxfdwg.h"
#include "exchange/dxfexport/esportadxfdwg.h"
#include "exchange/dxfexport/rettangolodocfa.h"
#include "print/dialogdocfa.h"
#include "styles/ctipofill.h"
#include "tests/exchange/letturaezdxf.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

#include <csignal>
#include <sys/resource.h>

namespace tst_esportadxfdwg {
namespace {

using tavemtest::EntitaEzdxf;
using tavemtest::LetturaEzdxf;
using tavemtest::RispostaDialogo;
using tavemtest::ezdxfDisponibile;
using tavemtest::leggiConEzdxf;

// QSKIP returns from the function it stands in, so this works directly in a test slot's body; in a
// helper or a lambda it would leave just that function and the slot would go on. The semicolon
// comes from the place of use.
#define RICHIEDE_EZDXF()                                                                                   \
    if (!ezdxfDisponibile())                                                                               \
    QSKIP("python3-ezdxf is not installed for /usr/bin/python3: the written drawing cannot be read back")


// The save chooser answers `fileScelto` and notes each request.
class PrompterEsporta : public PrompterPagina
{
public:
    // Caption, folder and filter are joined with a bar, so a test can compare the whole request or
    // cut out one field: section 1 is the folder.
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        richieste << caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        return fileScelto;
    }
    // Left unset, this is a null string, which is how a cancelled chooser answers;
    // cancelWritesNothing relies on that.
    QString fileScelto;
    QStringList richieste;
};

// Finds a combo box by its object name, at any depth below the dialog. The result is null when no
// widget has that name, and the callers use it unchecked, so renaming a widget in the form means
// changing the name here too.
QComboBox* combo(QWidget* d, const char* nome)
{
    return d->findChild<QComboBox*>(QString::fromLatin1(nome));
}

QStringList voci(const QComboBox* c)
{
    QStringList elenco;
    for (int i = 0; i < c->count(); ++i)
        elenco << c->itemText(i);
    return elenco;
}

// The options box answered with type `tipo` and version entry `versione`.
std::function<void(DialogExportDxfDwg*)> scegli(int tipo, int versione)
{
    // The values are captured by copy because the function runs later, when the box opens, after
    // scegli has returned.
    return [=](DialogExportDxfDwg* d) {
        // The type goes first because changing it refills or resets the version list: going from
        // Dwf to Dxf lands on ACAD12. A version set before the type would be lost.
        combo(d, "comboBox_Tipo")->setCurrentIndex(tipo);
        combo(d, "comboBox_Versione")->setCurrentIndex(versione);
        d->accept();
    };
}

QByteArray contenutoDi(const QString& percorso)
{
    // A file that cannot be opened and an empty file both give an empty array, so callers that
    // want to prove a file survived compare with non-empty content.
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool scriviFile(const QString& percorso, const QByteArray& contenuto)
{
    QFile f(percorso);
    // A short write counts as failure. The file is flushed and closed as f goes out of scope, so
    // the content is on disk before the caller starts an export.
    return f.open(QIODevice::WriteOnly) && f.write(contenuto) == contenuto.size();
}

// The order is that of the entries in the version box, and the position is the number passed to
// scegli: entry 3 is ACAD2000 and entry 5 is ACAD2007.
const QStringList kVersioniDisegno = {
    QStringLiteral("ACAD12"),   QStringLiteral("ACAD13"),   QStringLiteral("ACAD14"),
    QStringLiteral("ACAD2000"), QStringLiteral("ACAD2004"), QStringLiteral("ACAD2007"),
    QStringLiteral("ACAD2010"), QStringLiteral("ACAD2014"), QStringLiteral("ACAD2018")};
// These four are positions in the type box; a new entry in the middle of that box shifts the ones
// after it.
constexpr int kTipoDwg = 0;
constexpr int kTipoDxf = 1;
constexpr int kTipoDxb = 2;
constexpr int kTipoDwf = 3;
// Positions in kVersioniDisegno. They hold for the drawing types; under Dwf the same box lists
// v6.0 at 0 and Xps at 1.
constexpr int kVersioneR12 = 0;
constexpr int kVersione2000 = 3;
constexpr int kVersione2007 = 5;

// A floor holding one rectangle of `w` × `h` centimetres.
CTipoRetRec* rettangoloSulPiano(FinestraPagina& win, qreal w, qreal h)
{
    // The corner lies away from the origin on purpose. A frame whose corner is on the origin can
    // hold this rectangle only once the two have been brought together, so the tests also cover
    // that shift.
    auto* r = new CTipoRetRec(QRectF(-500, -300, w, h), win.piano);
    r->setMyDocument(&win);
    return r;
}

CTipoRetRec* cornice(CTipoLucRec* piano)
{
    // Looks through the direct children of the floor. The type alone is not enough, since the
    // floor under test is itself a CTipoRetRec, so the object name picks the frame. Null means
    // that no frame was made.
    for (QGraphicsItem* figlio : piano->childItems()) {
        auto* r = dynamic_cast<CTipoRetRec*>(figlio);
        if (r && r->objectName() == nomeRettangoloDocfa())
            return r;
    }
    return nullptr;
}

// Files written in this process stop at `byte` bytes while it lives: a disk that fills
// up half-way through a drawing.
class LimiteDimensioneFile
{
public:
    explicit LimiteDimensioneFile(rlim_t byte)
    {
        // The earlier limits are saved first because the destructor needs them to put the process
        // back as it was.
        getrlimit(RLIMIT_FSIZE, &m_prima);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write call fails with an error instead, which is what the export has
        // to handle. It must be ignored before the limit drops.
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = m_prima;
        // Just the soft limit is lowered. The hard limit stays, so an unprivileged process can
        // raise the soft one again in the destructor.
        limite.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDimensioneFile()
    {
        // The reverse order of the constructor: the limit is lifted while the signal is still
        // ignored, so no write in between can end the process.
        setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }
    // A copy would restore the limit when it died, while the first object was still meant to hold
    // it, hence no copying.
    LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
    LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

private:
    rlimit m_prima {};
    void (*m_segnale)(int) = SIG_DFL;
};

// Three segments on a floor whose name is not a valid layer name.
void disegnaPianta(FinestraPagina& win)
{
    // The space and the exclamation mark are both invalid in a layer name here; the export is
    // expected to turn this into Piano_1_.
    win.piano->setNomeLuc(QStringLiteral("Piano 1!"));
    // A closed triangle of three separate segments, so that the file must hold exactly three LINE
    // entities. Tests that read the drawing back count on that number.
    for (const QLineF& l : {QLineF(0, 0, 100, 0), QLineF(100, 0, 100, 50), QLineF(100, 50, 0, 0)})
        new CTipoSegRec(l, win.piano, &win);
}

// Gives the layer names without repeats, in order of first appearance. Comparing the result with a
// list of one name proves that every entity is on that layer and that there is at least one
// entity.
QStringList layerDi(const QVector<EntitaEzdxf>& entita)
{
    QStringList nomi;
    for (const EntitaEzdxf& e : entita)
        nomi << e.layer;
    nomi.removeDuplicates();
    return nomi;
}

// Why `lettura` is no sound drawing: not read, or audited with errors; empty when sound.
QString difettoDi(const LetturaEzdxf& lettura)
{
    // A failed read comes before the audit, and gets a text of its own when the reader left no
    // message, because an empty result would mean a sound drawing.
    if (!lettura.letto)
        return lettura.errore.isEmpty() ? QStringLiteral("not read") : lettura.errore;
    // The error count decides, and the prefix keeps the result non-empty even if no messages came
    // with the count.
    if (lettura.erroriAudit > 0)
        return QStringLiteral("audit: ") + lettura.messaggiAudit.join(QLatin1Char('|'));
    return QString();
}

QString cartellaDocumenti()
{
    // value(0) gives an empty string when the platform reports no documents folder, where indexing
    // an empty list would be an error.
    return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
}

// Each test builds its own prompter, window and folder, so no path or drawing is carried over in
// them. The prompter is declared before the window and so outlives it. The dialog answer must be
// set up before the command runs, because the command returns only once its box has been answered.
class TestEsportaDxfDwg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the options box offers as it opens and as the type changes.
    void optionsFollowTheType_data()
    {
        QTest::addColumn<bool>("modello3D");
        // The types are chosen one after the other; an empty list leaves the box as it opened.
        QTest::addColumn<QList<int>>("tipi");
        QTest::addColumn<QStringList>("versioni");
        QTest::addColumn<QString>("versione");
        QTest::addColumn<bool>("formatoImmagini");
        QTest::addColumn<int>("pagina");

        QTest::newRow("2D as it opens") << false << QList<int>{} << kVersioniDisegno << "ACAD2007" << true << 0;
        QTest::newRow("3D as it opens") << true << QList<int>{} << kVersioniDisegno << "ACAD2007" << true << 1;
        QTest::newRow("Dwf") << false << QList<int>{kTipoDwf} << QStringList{"v6.0", "Xps"} << "v6.0" << false << 0;
        // Coming back from Dwf does not bring back the opening choice ACAD2007: the version falls
        // to the first entry, ACAD12.
        QTest::newRow("Dwf then Dxf") << false << QList<int>{kTipoDwf, kTipoDxf} << kVersioniDisegno << "ACAD12" << true
                                      << 0;
        // Both types offer the same versions, yet the selection still ends on the first entry and
        // not on ACAD2007.
        QTest::newRow("Dxf then Dxb") << false << QList<int>{kTipoDxf, kTipoDxb} << kVersioniDisegno << "ACAD12" << true
                                      << 0;
    }
    void optionsFollowTheType()
    {
        QFETCH(bool, modello3D);
        QFETCH(QList<int>, tipi);
        QFETCH(QStringList, versioni);
        QFETCH(QString, versione);
        QFETCH(bool, formatoImmagini);
        QFETCH(int, pagina);

        DialogExportDxfDwg d(nullptr, modello3D);
        // Checked before the loop, so that each row is known to start from Dwg and its first
        // choice is a real change of type.
        QCOMPARE(d.getTipo(), kTipoDwg);
        for (int tipo : tipi)
            combo(&d, "comboBox_Tipo")->setCurrentIndex(tipo);

        QCOMPARE(voci(combo(&d, "comboBox_Versione")), versioni);
        QCOMPARE(combo(&d, "comboBox_Versione")->currentText(), versione);
        // getVersione returns the position in the current list, not a release number: 5 for
        // ACAD2007 in the drawing list, 0 for v6.0 in the Dwf list.
        QCOMPARE(d.getVersione(), versioni.indexOf(versione));
        // The dialog is never shown, so isVisible would be false for every widget in it. isHidden
        // tells whether the group itself was explicitly hidden.
        QCOMPARE(!d.findChild<QGroupBox*>(QStringLiteral("groupBox_img_format"))->isHidden(), formatoImmagini);
        QCOMPARE(d.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), pagina);
        // The image type, the conversion choice and the split option are the same in every row:
        // neither the type nor the 3D mode may change these defaults.
        QCOMPARE(d.getTipoImg(), QStringLiteral("png"));
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButton_poligoni3d"))->isChecked());
        QVERIFY(!d.getSplitFace());
    }

    // The scale is whatever number the user typed, 0 for a word; the sheet is A4 until A3
    // is chosen.
    void docfaDialogReadsScaleAndSheet_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<int>("foglio");
        QTest::addColumn<float>("scala");

        // An empty text means that nothing is typed, so this row checks the opening scale of 200.
        QTest::newRow("as it opens") << QString() << 0 << 200.0F;
        QTest::newRow("typed 250") << "250" << 0 << 250.0F;
        QTest::newRow("typed a word") << "scala" << 0 << 0.0F;
        QTest::newRow("A3 at 1:500") << "500" << 1 << 500.0F;
    }
    void docfaDialogReadsScaleAndSheet()
    {
        QFETCH(QString, digitato);
        QFETCH(int, foglio);
        QFETCH(float, scala);

        DialogDocfa d(nullptr);
        if (!digitato.isEmpty()) {
            QLineEdit* campo = combo(&d, "comboBox_Scala")->lineEdit();
            // The box already holds a scale, so its text is selected for the keys to replace it;
            // otherwise the digits would be added to what is there.
            campo->selectAll();
            QTest::keyClicks(campo, digitato);
        }
        // The sheet is chosen after the scale is typed, so the checks also show that changing the
        // sheet leaves the typed scale alone.
        combo(&d, "comboBox_Foglio")->setCurrentIndex(foglio);
        QCOMPARE(d.getScale(), scala);
        QCOMPARE(d.getSheet(), foglio);
    }

    // The printable area times the scale holds the floor or the frame is not made; A3
    // measures the floor turned by 90°.
    void docfaFrameFitsTheSheet_data()
    {
        QTest::addColumn<QSizeF>("pianta");
        QTest::addColumn<int>("foglio");
        QTest::addColumn<qreal>("scala");
        QTest::addColumn<bool>("entra");

        // The A4 area is 19.5 × 23.5 cm, which at 1:200 covers 3900 × 4700 cm. A floor of just
        // that size still fits, and the next two rows go over by one centimetre on each side in
        // turn.
        QTest::newRow("A4 1:200 exactly") << QSizeF(3900, 4700) << 0 << 200.0 << true;
        QTest::newRow("A4 one cm wider") << QSizeF(3901, 4700) << 0 << 200.0 << false;
        QTest::newRow("A4 one cm higher") << QSizeF(3900, 4701) << 0 << 200.0 << false;
        QTest::newRow("A4 wide floor") << QSizeF(8000, 5000) << 0 << 200.0 << false;
        // The A3 area is 26 × 40.5 cm, or 5200 × 8100 at 1:200. Turned by 90° this floor measures
        // 5000 × 8000 and fits, though unturned it would be too wide.
        QTest::newRow("A3 wide floor turned") << QSizeF(8000, 5000) << 1 << 200.0 << true;
        // The same floor stood upright becomes 8000 wide when turned, more than 5200, so it is
        // refused even though it would fit unturned.
        QTest::newRow("A3 high floor turned") << QSizeF(5000, 8000) << 1 << 200.0 << false;
        // A scale of 0 is what the dialog gives for a typed word. It makes the covered area
        // nothing, so even a floor of 10 cm is refused.
        QTest::newRow("scale 0") << QSizeF(10, 10) << 0 << 0.0 << false;
        QTest::newRow("negative scale") << QSizeF(10, 10) << 0 << -200.0 << false;
    }
    void docfaFrameFitsTheSheet()
    {
        QFETCH(QSizeF, pianta);
        QFETCH(int, foglio);
        QFETCH(qreal, scala);
        QFETCH(bool, entra);

        PrompterPagina prompter;
        FinestraPagina win;
        // Recording is suspended before the floor is drawn, so the check on the undo stack at the
        // end starts from an empty one.
        win.setSospendiUndoRedo(true);
        rettangoloSulPiano(win, pianta.width(), pianta.height());

        // The return value and the presence of the frame are checked separately: a refusal must
        // not leave a frame behind on the floor.
        QCOMPARE(creaRettangoloDocfa(win.piano, short(foglio), scala), entra);
        CTipoRetRec* r = cornice(win.piano);
        QCOMPARE(r != nullptr, entra);
        if (!r)
            return;
        const QSizeF area = (foglio == 0 ? QSizeF(19.5, 23.5) : QSizeF(26, 40.5)) * scala;
        // The rectangle is mapped to the scene because rect() is in the item's own coordinates and
        // leaves out its position and rotation.
        const QRectF telaio = r->mapRectToScene(r->rect());
        QCOMPARE(telaio.size(), area);
        // In the scene y grows downwards, so the frame lies above the origin: at 1:200 on A4 it
        // runs from y = -4700 to y = 0.
        QCOMPARE(telaio.bottomLeft(), QPointF(0, 0));
        for (CTipiElementi* e : win.piano->listItem()) {
            // The frame is skipped because it is listed among the floor's elements too. contains
            // accepts boxes that touch the edge, which the row with the exact fit needs.
            if (e != r)
                QVERIFY2(telaio.contains(e->getBox()), "the frame holds the floor");
        }
        QCOMPARE(win.undoStack->count(), 0);
    }

    // Formats this program cannot write are named and refused before a file is asked,
    // so an existing file stays as it was.
    void unwritableFormatsAreRefused_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("versione");
        QTest::addColumn<QString>("formato");

        QTest::newRow("Dwg") << kTipoDwg << kVersione2007 << "Dwg";
        QTest::newRow("Dxb") << kTipoDxb << kVersione2000 << "Dxb";
        QTest::newRow("Dwf 6") << kTipoDwf << 0 << "Dwf";
        // Under Dwf the version decides the name in the message: entry 0 is told as Dwf, entry 1
        // as Xps.
        QTest::newRow("Xps") << kTipoDwf << 1 << "Xps";
    }
    void unwritableFormatsAreRefused()
    {
        QFETCH(int, tipo);
        QFETCH(int, versione);
        QFETCH(QString, formato);

        PrompterEsporta prompter;
        FinestraPagina win;
        QTemporaryDir cartella;
        prompter.fileScelto = cartella.filePath(QStringLiteral("pianta.dxf"));
        // The chooser would answer with this existing file, so an export that went on after the
        // refusal would show up as changed content.
        QVERIFY(scriviFile(prompter.fileScelto, "vecchio"));
        const RispostaDialogo<DialogExportDxfDwg> risposta(scegli(tipo, versione));

        EsportaDxfDwg(&win, nullptr, &win, esportazione2D);

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(prompter.avvisi.size(), 1);
        QVERIFY2(prompter.avvisi.constFirst().contains(formato), qPrintable(prompter.avvisi.constFirst()));
        // An empty request list proves the order: the format is refused before the user is asked
        // for a file.
        QVERIFY(prompter.richieste.isEmpty());
        QCOMPARE(contenutoDi(prompter.fileScelto), QByteArray("vecchio"));
        // No drawing database may stay in the window after a refused export; a completed one
        // leaves it set, as exportFromTheMenu checks.
        QVERIFY(win.m_pDb.isNull());
    }

    // Cancel in the options box or in the file chooser writes nothing and says nothing.
    void cancelWritesNothing()
    {
        PrompterEsporta prompter;
        FinestraPagina win;
        {
            // The inner block ends this answer before the next one is set up, so each export meets
            // just the reply meant for it.
            const RispostaDialogo<DialogExportDxfDwg> risposta([](DialogExportDxfDwg* d) { d->reject(); });
            EsportaDxfDwg(&win, nullptr, &win, esportazione2D);
            QCOMPARE(risposta.risposte, 1);
        }
        QVERIFY(prompter.richieste.isEmpty());
        {
            const RispostaDialogo<DialogExportDxfDwg> risposta(scegli(kTipoDxf, kVersione2000));
            EsportaDxfDwg(&win, nullptr, &win, esportazione2D);
        }
        // One request in total: the rejected box asked for none, and the accepted one went on to
        // the chooser, which answered with no file.
        QCOMPARE(prompter.richieste.size(), 1);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        QVERIFY(win.m_pDb.isNull());
        // A cancelled chooser must not change the folder where the next export starts.
        QVERIFY(win.listdefaultPath(pathDxfDwgSave).isEmpty());
    }

    // A folder that cannot be written is told; nothing is created there.
    void unwritableFolderIsTold()
    {
        PrompterEsporta prompter;
        FinestraPagina win;
        QTemporaryDir cartella;
        // A plain file where the folder should be: no one, not even root, writes under it.
        const QString nonCartella = cartella.filePath(QStringLiteral("file"));
        QVERIFY(scriviFile(nonCartella, "x"));
        // The path uses that plain file as if it were a folder, so opening it for writing fails.
        prompter.fileScelto = nonCartella + QStringLiteral("/pianta.dxf");
        const RispostaDialogo<DialogExportDxfDwg> risposta(scegli(kTipoDxf, kVersione2000));

        EsportaDxfDwg(&win, nullptr, &win, esportazione2D);

        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Non posso scrivere il file")});
        QVERIFY(win.m_pDb.isNull());
        // The plain file is the only entry left, so no drawing or temporary file was put beside
        // it.
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"file"});
    }

    // From the menu as a user does it: the box opens on Dwg 2007 with png images, Dxf
    // 2000 writes a file that another program reads and audits clean, with the summary
    // comments and the floor's layer under a valid name; the next export starts in the
    // folder of this one.
    void exportFromTheMenu()
    {
        RICHIEDE_EZDXF();
        PrompterEsporta prompter;
        FinestraPagina win;
        disegnaPianta(win);
        QTemporaryDir cartella;
        prompter.fileScelto = cartella.filePath(QStringLiteral("pianta.dxf"));
        // Declared before the answer that fills it by reference, so it is still alive whenever the
        // function runs.
        QStringList aperto;
        const RispostaDialogo<DialogExportDxfDwg> risposta([&aperto](DialogExportDxfDwg* d) {
            // The state is noted before scegli changes it; afterwards the box would show the
            // answers and not its opening choices.
            aperto << combo(d, "comboBox_Tipo")->currentText() << combo(d, "comboBox_Versione")->currentText()
                   << d->getTipoImg();
            scegli(kTipoDxf, kVersione2000)(d);
        });

        win.findChild<QAction*>(QStringLiteral("actionDxf_Dwg"))->trigger();

        QCOMPARE(aperto, (QStringList{"Dwg", "ACAD2007", "png"}));
        // No export has been made yet in this window, so the chooser starts in the documents
        // folder.
        QCOMPARE(prompter.richieste, QStringList{QStringLiteral("Salva documento DWG|%1|Salva documento DXF (*.dxf)")
                                                     .arg(cartellaDocumenti())});
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        QCOMPARE(win.listdefaultPath(pathDxfDwgSave), QFileInfo(prompter.fileScelto).absolutePath());
        QVERIFY(!win.m_pDb.isNull());

        const LetturaEzdxf lettura = leggiConEzdxf(prompter.fileScelto);
        QVERIFY2(difettoDi(lettura).isEmpty(), qPrintable(difettoDi(lettura)));
        // AC1015 is the code that DXF files of release 2000 carry in their header.
        QCOMPARE(lettura.versione, QStringLiteral("AC1015"));
        QCOMPARE(lettura.commenti, QStringLiteral("File was created by Tavem.Cad"));
        QVERIFY(lettura.layer(QStringLiteral("Piano_1_")));
        QCOMPARE(lettura.entitaDiTipo(QStringLiteral("LINE")).size(), 3);
        QCOMPARE(layerDi(lettura.entita), QStringList{QStringLiteral("Piano_1_")});

        const RispostaDialogo<DialogExportDxfDwg> ancora(scegli(kTipoDxf, kVersione2000));
        win.findChild<QAction*>(QStringLiteral("actionDxf_Dwg"))->trigger();
        QCOMPARE(prompter.richieste.size(), 2);
        // Section 1 of the noted request is the folder, now that of the first export and no longer
        // the documents folder.
        QCOMPARE(prompter.richieste.at(1).section(QLatin1Char('|'), 1, 1), cartella.path());
    }

    // R12 and 2000 to 2018 are written as chosen; releases 13 and 14 are written as 2000
    // and the user is told so.
    void versionsWritten_data()
    {
        QTest::addColumn<int>("versione");
        QTest::addColumn<QString>("acadver");
        QTest::addColumn<QString>("avviso");

        QTest::newRow("ACAD12") << kVersioneR12 << "AC1009" << QString();
        QTest::newRow("ACAD2000") << kVersione2000 << "AC1015" << QString();
        // Entries 1 and 2 share the code of ACAD2000; the notice is the one thing that tells the
        // user of the change.
        QTest::newRow("ACAD13") << 1 << "AC1015"
                                << "Il file è stato scritto nella versione ACAD2000: la versione ACAD13 non è disponibile.";
        QTest::newRow("ACAD14") << 2 << "AC1015"
                                << "Il file è stato scritto nella versione ACAD2000: la versione ACAD14 non è disponibile.";
        QTest::newRow("ACAD2004") << 4 << "AC1018" << QString();
        QTest::newRow("ACAD2007") << kVersione2007 << "AC1021" << QString();
        QTest::newRow("ACAD2010") << 6 << "AC1024" << QString();
        QTest::newRow("ACAD2014") << 7 << "AC1027" << QString();
        QTest::newRow("ACAD2018") << 8 << "AC1032" << QString();
    }
    void versionsWritten()
    {
        QFETCH(int, versione);
        QFETCH(QString, acadver);
        QFETCH(QString, avviso);
        RICHIEDE_EZDXF();

        PrompterEsporta prompter;
        FinestraPagina win;
        disegnaPianta(win);
        QTemporaryDir cartella;
        prompter.fileScelto = cartella.filePath(QStringLiteral("pianta.dxf"));
        const RispostaDialogo<DialogExportDxfDwg> risposta(scegli(kTipoDxf, versione));

        EsportaDxfDwg(&win, nullptr, &win, esportazione2D);

        // A row without a notice requires that no message at all appeared, not just that this one
        // is missing.
        QCOMPARE(prompter.avvisi, avviso.isEmpty() ? QStringList() : QStringList{avviso});
        const LetturaEzdxf lettura = leggiConEzdxf(prompter.fileScelto);
        QVERIFY2(difettoDi(lettura).isEmpty(), qPrintable(difettoDi(lettura)));
        QCOMPARE(lettura.versione, acadver);
        QCOMPARE(lettura.entitaDiTipo(QStringLiteral("LINE")).size(), 3);
    }

    // R12 holds no fill: the drawing is written without it and the user is told how
    // many were left out.
    void r12LeavesFillsOutAndSaysHowMany()
    {
        RICHIEDE_EZDXF();
        PrompterEsporta prompter;
        FinestraPagina win;
        disegnaPianta(win);
        // The first bitmap fill is the plain colour fill that the export writes as a hatch.
        if (win.bitmapFill.isEmpty())
            win.bitmapFill.append(new CTipoFillBitmap(&win));
        // Two separate triangles give the count of 2 expected in the message. The variable is a
        // qreal because braces refuse to narrow a non-constant int to the coordinates of a point.
        for (qreal x : {0, 300}) {
            auto* poligono = new CTipoSolSpezRec(QPolygonF({{x, 0}, {x + 100, 0}, {x + 100, 100}}), win.piano);
            poligono->setMyDocument(&win);
            poligono->setFill(win.bitmapFill.at(0));
        }
        QTemporaryDir cartella;
        prompter.fileScelto = cartella.filePath(QStringLiteral("pianta.dxf"));
        const RispostaDialogo<DialogExportDxfDwg> risposta(scegli(kTipoDxf, kVersioneR12));

        EsportaDxfDwg(&win, nullptr, &win, esportazione2D);

        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral(
                                      "La versione ACAD12 non contiene riempimenti e immagini: omessi 2 riempimenti e "
                                      "0 immagini.")});
        const LetturaEzdxf lettura = leggiConEzdxf(prompter.fileScelto);
        QVERIFY2(difettoDi(lettura).isEmpty(), qPrintable(difettoDi(lettura)));
        QCOMPARE(lettura.versione, QStringLiteral("AC1009"));
        QVERIFY(lettura.entitaDiTipo(QStringLiteral("HATCH")).isEmpty());
        // The segments must all be there: leaving out the fills may not cost the rest of the
        // drawing.
        QCOMPARE(lettura.entitaDiTipo(QStringLiteral("LINE")).size(), 3);
    }

    // A write that fails half-way (the disk full) is told, the old drawing stays whole
    // and no temporary file is left beside it.
    void failedWriteKeepsTheOldFile()
    {
        PrompterEsporta prompter;
        FinestraPagina win;
        disegnaPianta(win);
        QTemporaryDir cartella;
        prompter.fileScelto = cartella.filePath(QStringLiteral("pianta.dxf"));
        const QByteArray vecchio("il disegno di ieri");
        QVERIFY(scriviFile(prompter.fileScelto, vecchio));
        const RispostaDialogo<DialogExportDxfDwg> risposta(scegli(kTipoDxf, kVersione2000));
        {
            // The limit covers every file this process writes, so it lives just around the export.
            // The old content, at 18 bytes, is far below it, and the new drawing must be longer
            // than 1024 bytes for the write to fail.
            const LimiteDimensioneFile discoPieno(1024);
            EsportaDxfDwg(&win, nullptr, &win, esportazione2D);
        }
        // The filter picks the messages with this prefix, since the text after it depends on the
        // error met.
        QCOMPARE(prompter.avvisi.filter(QStringLiteral("Dxf/Dwg Error:")).size(), 1);
        QCOMPARE(contenutoDi(prompter.fileScelto), vecchio);
        // Hidden files are listed as well, because a temporary file with a leading dot would
        // otherwise go unnoticed.
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("pianta.dxf")});
    }

    // The 3D model from its menu entry: the box offers how to convert the model, and the
    // file is a drawing another program reads.
    void modelExportFromTheMenu()
    {
        RICHIEDE_EZDXF();
        PrompterEsporta prompter;
        FinestraPagina win;
        QTemporaryDir cartella;
        prompter.fileScelto = cartella.filePath(QStringLiteral("modello.dxf"));
        // Starts at a page that cannot exist, so the check below also fails if the box never
        // opened.
        int pagina = -1;
        const RispostaDialogo<DialogExportDxfDwg> risposta([&pagina](DialogExportDxfDwg* d) {
            pagina = d->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex();
            scegli(kTipoDxf, kVersione2000)(d);
        });

        win.findChild<QAction*>(QStringLiteral("actionModello_3D"))->trigger();

        QCOMPARE(pagina, 1);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        const LetturaEzdxf lettura = leggiConEzdxf(prompter.fileScelto);
        QVERIFY2(difettoDi(lettura).isEmpty(), qPrintable(difettoDi(lettura)));
        QCOMPARE(lettura.versione, QStringLiteral("AC1015"));
    }

    // "Per DOCFA ...": a floor that fits is written as DXF with no options box, on the
    // DOCFA layers, the frame's corner on the origin; one that does not fit is told and
    // nothing is written. Either way the window is as it was.
    void docfaFromTheMenu_data()
    {
        QTest::addColumn<QSizeF>("pianta");
        QTest::addColumn<int>("foglio");
        QTest::addColumn<bool>("scritto");

        QTest::newRow("A4 fits") << QSizeF(3900, 4700) << 0 << true;
        QTest::newRow("A4 one cm more") << QSizeF(3901, 4700) << 0 << false;
        QTest::newRow("A3 turned") << QSizeF(8000, 5000) << 1 << true;
    }
    void docfaFromTheMenu()
    {
        QFETCH(QSizeF, pianta);
        QFETCH(int, foglio);
        QFETCH(bool, scritto);
        RICHIEDE_EZDXF();

        PrompterEsporta prompter;
        FinestraPagina win;
        rettangoloSulPiano(win, pianta.width(), pianta.height());
        // The polygon lies inside the rectangle, which runs from (-500, -300), so the size of the
        // floor stays that of the row and the fit is not affected.
        auto* poligono = new CTipoSolSpezRec(QPolygonF({{0, 0}, {200, 0}, {200, 150}, {0, 150}}), win.piano);
        poligono->setMyDocument(&win);
        poligono->setTipologia(2);
        QTemporaryDir cartella;
        prompter.fileScelto = cartella.filePath(QStringLiteral("docfa.dxf"));
        // The unit factor, the number of scene items and the undo count are taken before the
        // command, to prove that the frame and the other temporary changes are gone afterwards.
        const qreal fattore = win.FormatLunghezza().fattoreConversione();
        const int elementi = win.getScene()->items().size();
        const int voci = win.undoStack->count();
        const RispostaDialogo<DialogDocfa> risposta([foglio](DialogDocfa* d) {
            combo(d, "comboBox_Foglio")->setCurrentIndex(foglio);
            d->accept();
        });
        // Set up to show that the options box stays closed: its count must remain 0, and if the
        // box did open it would be rejected.
        const RispostaDialogo<DialogExportDxfDwg> opzioni([](DialogExportDxfDwg* d) { d->reject(); });

        win.findChild<QAction*>(QStringLiteral("actionDOCFA"))->trigger();

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(opzioni.risposte, 0);
        QCOMPARE(win.FormatLunghezza().fattoreConversione(), fattore);
        QCOMPARE(win.getScene()->items().size(), elementi);
        QCOMPARE(win.undoStack->count(), voci);
        QCOMPARE(win.mainHdl.size(), 1);
        QVERIFY(win.updatesEnabled());
        QVERIFY(!win.sospendiUndoRedo());
        if (!scritto) {
            QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("La scala è troppo grande per il foglio scelto!")});
            QVERIFY(prompter.richieste.isEmpty());
            QVERIFY(!QFile::exists(prompter.fileScelto));
            return;
        }
        // The command itself asks for ACAD14, so even a successful export brings the notice that
        // 2000 was written in its place.
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral(
                                      "Il file è stato scritto nella versione ACAD2000: la versione ACAD14 non è "
                                      "disponibile.")});
        const LetturaEzdxf lettura = leggiConEzdxf(prompter.fileScelto, {QStringLiteral("$LTSCALE")});
        QVERIFY2(difettoDi(lettura).isEmpty(), qPrintable(difettoDi(lettura)));
        QCOMPARE(lettura.header.value(QStringLiteral("$LTSCALE")).toDouble(), 0.01);
        QVERIFY(lettura.layer(QStringLiteral("LAYER1")));
        QVERIFY(!lettura.layer(QStringLiteral("LAYER1"))->spento);
        QVERIFY(lettura.layer(QStringLiteral("DOCFA_POLIGONI")));
        // The polygon layer is present but switched off, while LAYER1 is on.
        QVERIFY(lettura.layer(QStringLiteral("DOCFA_POLIGONI"))->spento);
        int poligoniDocfa = 0;
        // The start values are larger than any real coordinate, so the first point replaces them.
        // With no points they would stay and the checks on the origin would fail.
        double xMin = 1e300, yMin = 1e300;
        // The loop takes in the outlines on every layer, because the least point has to come from
        // the whole drawing; just the DOCFA polygons are counted and checked for colour.
        for (const EntitaEzdxf& e : lettura.entitaDiTipo(QStringLiteral("LWPOLYLINE"))) {
            if (e.layer == QLatin1String("DOCFA_POLIGONI")) {
                ++poligoniDocfa;
                QCOMPARE(e.colore, 8);
            }
            for (const QJsonValue& p : e.dati.value(QStringLiteral("points")).toArray()) {
                xMin = qMin(xMin, p.toArray().at(0).toDouble());
                yMin = qMin(yMin, p.toArray().at(1).toDouble());
            }
        }
        QCOMPARE(poligoniDocfa, 1);
        // The frame is the outermost outline: its lower-left corner is the least point.
        QCOMPARE(qFuzzyIsNull(xMin) ? 0.0 : xMin, 0.0);
        // QCOMPARE compares doubles by relative difference, so a rounding remainder such as 1e-14
        // would not equal 0. Remainders that small are set to 0 first, as for x.
        QCOMPARE(qFuzzyIsNull(yMin) ? 0.0 : yMin, 0.0);
    }
};

} // namespace
} // namespace tst_esportadxfdwg

using tst_esportadxfdwg::TestEsportaDxfDwg;
// The macro stands at global scope, so the using line above brings the class name there. The class
// is defined in a .cpp, so the generated moc code has to be included after it.
TAVEM_TEST(TestEsportaDxfDwg)
#include "tst_esportadxfdwg.moc"
