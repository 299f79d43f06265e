// The monkey on the real window. The short run of one seed belongs to every test run; the
// long one (label scimmia, scripts/scimmia.sh) runs the seeds and actions its environment
// names. A seed that breaks a rule is played again in child processes, each on a list
// with parts dropped, until no part can go; the shortest list is printed as code for a
// test to paste and written beside the run's own list.
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/scimmia.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/labelgraphics.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(tavemtest::Azione)

namespace tst_scimmia {
namespace {

// The short run: every kind of action comes up several times.
constexpr quint32 kSemeBreve = 1;
constexpr int kAzioniBrevi = 300;
constexpr int kAzioniLunghe = 20000;
// A child's replay, window start included, on a loaded machine under the sanitizers.
constexpr int kAttesaFiglioMs = 20 * 60 * 1000;

constexpr char kEsegui[] = "TAVEM_SCIMMIA_ESEGUI";
constexpr char kRiduci[] = "TAVEM_SCIMMIA_RIDUCI";
constexpr char kSemi[] = "TAVEM_SCIMMIA_SEMI";
constexpr char kAzioni[] = "TAVEM_SCIMMIA_AZIONI";
// Where a run writes its lists; else the working folder (the program's own, once started).
constexpr char kCartella[] = "TAVEM_SCIMMIA_CARTELLA";

QString nellaCartella(const QString& nome)
{
    const QString cartella = qEnvironmentVariable(kCartella);
    return (cartella.isEmpty() ? QDir::current() : QDir(cartella)).filePath(nome);
}

// How many children a shrink plays side by side, each on a virtual display of its own;
// TAVEM_SCIMMIA_FIGLI lowers it on a machine shared with other runs.
constexpr int kFigliInsieme = 4;
constexpr char kFigli[] = "TAVEM_SCIMMIA_FIGLI";

int figliInsieme()
{
    bool letto = false;
    const int n = qEnvironmentVariableIntValue(kFigli, &letto);
    return letto && n > 0 ? n : kFigliInsieme;
}

// A failure's report with what changes as a list shrinks left out (the action played, the
// numbers, the paths): a shorter list counts as failing only the same way, else the
// shrink slides to another failure (an open with no save before it) and the list it
// prints does not show the one the run met.
QString firma(const QString& guasto)
{
    QString f = guasto;
    f.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    f.remove(QRegularExpression(QStringLiteral("/\\S+")));
    // The bytes where two records part: a shorter list leaves the element elsewhere.
    f.remove(QRegularExpression(QStringLiteral("\\b[0-9a-f]{8,}\\b")));
    // The kind of the one element that broke a rule names the fault and stays; any other
    // run of numbers (the kinds a floor holds, positions, values) counts as one: a shorter
    // list leaves fewer elements behind, and elsewhere.
    static const QRegularExpression numeri(
        QStringLiteral("\\bkind -?[0-9]+\\b|-?[0-9][0-9.e+-]*( -?[0-9][0-9.e+-]*)*"));
    QString firmata;
    qsizetype da = 0;
    for (QRegularExpressionMatchIterator it = numeri.globalMatch(f); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        firmata += f.mid(da, m.capturedStart() - da);
        firmata += m.captured().startsWith(QLatin1String("kind")) ? m.captured() : QStringLiteral("#");
        da = m.capturedEnd();
    }
    firmata += f.mid(da);
    return firmata.simplified();
}

// Whether each list still fails, the way `comeFallisce` says (any way when empty), when
// a new process of this program plays it: side by side, each on its own virtual display,
// where xvfb-run is at hand; else one after the other on this display. The first
// failure's report goes to `motivo`.
QVector<bool> fallisconoNeiFigli(const QVector<tavemtest::Azioni>& liste, const QString& comeFallisce,
                                 QString* motivo = nullptr)
{
    const bool schermiPropri = !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty();
    QVector<bool> esiti(liste.size(), false);
    std::vector<std::unique_ptr<QTemporaryFile>> file;
    std::vector<std::unique_ptr<QProcess>> figli;
    const auto avvia = [&](int i) {
        auto lista = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("scimmia-XXXXXX.txt")));
        if (!lista->open())
            return;
        lista->write(tavemtest::inTesto(liste.at(i)).toLatin1());
        lista->flush();
        auto figlio = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(QLatin1String(kRiduci));
        ambiente.insert(QLatin1String(kEsegui), lista->fileName());
        // Qt seeds its hashes anew in every process: an order taken from a hash would play
        // the list otherwise than in the run that met the failure.
        if (!ambiente.contains(QStringLiteral("QT_HASH_SEED")))
            ambiente.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
        figlio->setProcessEnvironment(ambiente);
        figlio->setProcessChannelMode(QProcess::MergedChannels);
        const QString programma = QCoreApplication::applicationFilePath();
        // xvfb-run -a takes the first free display from the -n before it: children
        // started together, by this shrink or by another one beside it, would pick the same
        // one, and a child without a display passes. Each looks from a number of its own.
        const int primoSchermo = 100 + int(QCoreApplication::applicationPid() % 300) * 16 + i % 16;
        if (schermiPropri)
            figlio->start(QStringLiteral("xvfb-run"),
                          {QStringLiteral("-n"), QString::number(primoSchermo), QStringLiteral("-a"),
                           QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24"), programma,
                           QStringLiteral("TestScimmiaLunga")});
        else
            figlio->start(programma, {QStringLiteral("TestScimmiaLunga")});
        file.push_back(std::move(lista));
        figli.push_back(std::move(figlio));
    };
    const auto attendi = [&](int i) {
        QProcess& figlio = *figli.at(size_t(i));
        if (!figlio.waitForFinished(kAttesaFiglioMs)) {
            figlio.kill();
            figlio.waitForFinished();
        }
        esiti[i] = figlio.exitStatus() != QProcess::NormalExit || figlio.exitCode() != 0;
        if (!esiti[i])
            return;
        QStringList guasti;
        for (const QByteArray& riga : figlio.readAll().split('\n'))
            if (riga.contains("FAIL!") || riga.contains("ERROR:") || riga.contains("runtime error")
                || riga.contains("Received signal"))
                guasti << QString::fromLocal8Bit(riga.trimmed());
        const QString rapporto = guasti.join(QLatin1Char('\n'));
        esiti[i] = comeFallisce.isEmpty() || firma(rapporto).contains(comeFallisce);
        if (esiti[i] && motivo && motivo->isEmpty())
            *motivo = rapporto;
    };
    const int insieme = schermiPropri ? figliInsieme() : 1;
    for (int da = 0; da < liste.size(); da += insieme) {
        const int a = std::min(int(liste.size()), da + insieme);
        for (int i = da; i < a; ++i)
            avvia(i);
        for (int i = da; i < a && i < int(figli.size()); ++i)
            attendi(i);
    }
    return esiti;
}

bool fallisceNelFiglio(const tavemtest::Azioni& azioni, const QString& comeFallisce, QString* motivo = nullptr)
{
    return fallisconoNeiFigli({azioni}, comeFallisce, motivo).value(0);
}

// Shrinks a list that failed with `guasto` (any failure when empty: a crash, a
// sanitizer's report) through child processes, prints it and writes it to `file`.
void riduciEStampa(const tavemtest::Azioni& azioni, const QString& guasto, const QString& file)
{
    const QString comeFallisce = firma(guasto);
    // A list that fails only in the run that met it depends on more than its actions:
    // shrinking it would end on lists that never failed.
    QString comeAncora;
    if (!fallisceNelFiglio(azioni, QString(), &comeAncora) || !firma(comeAncora).contains(comeFallisce)) {
        qWarning("the list of %d actions no longer fails that way in a new process: %s", int(azioni.size()),
                 comeAncora.isEmpty() ? "it passes" : qPrintable(comeAncora));
        return;
    }
    qInfo("shrinking a failing list of %d actions (%s)", int(azioni.size()), qPrintable(comeFallisce));
    int prove = 0;
    // The shortest failing list so far, kept on disk: a shrink stopped part way (a long
    // list takes hours) starts again from it, given as the list to shrink.
    const QString finora = file.section(QLatin1Char('.'), 0, -2) + QStringLiteral("-finora.txt");
    const tavemtest::Azioni corta = tavemtest::riduci(
        azioni,
        [&prove, &comeFallisce, &finora](const QVector<tavemtest::Azioni>& liste) {
            prove += int(liste.size());
            const QVector<bool> esiti = fallisconoNeiFigli(liste, comeFallisce);
            int piuCorta = -1;
            for (int i = 0; i < esiti.size(); ++i)
                if (esiti.at(i) && (piuCorta < 0 || liste.at(i).size() < liste.at(piuCorta).size()))
                    piuCorta = i;
            if (piuCorta >= 0) {
                qInfo("%d lists played: %d actions still fail", prove, int(liste.at(piuCorta).size()));
                QSaveFile scritta(finora);
                if (scritta.open(QIODevice::WriteOnly)) {
                    scritta.write(tavemtest::inTesto(liste.at(piuCorta)).toLatin1());
                    scritta.commit();
                }
            }
            return esiti;
        },
        figliInsieme());
    QString motivo;
    fallisceNelFiglio(corta, comeFallisce, &motivo);
    const QString codice = tavemtest::comeCodice(corta);
    QFile uscita(file);
    if (uscita.open(QIODevice::WriteOnly))
        uscita.write(tavemtest::inTesto(corta).toLatin1() + '\n' + codice.toLatin1());
    qInfo().noquote() << "The shortest list that still fails (" << corta.size() << " actions):\n"
                      << motivo << "\n" << codice;
}

// Where two floors' records first part: the element and the bytes from there.
QString primaDifferenza(const QList<QByteArrayList>& ora, const QList<QByteArrayList>& attese)
{
    for (int p = 0; p < std::min(ora.size(), attese.size()); ++p)
        for (int i = 0; i < std::min(ora.at(p).size(), attese.at(p).size()); ++i) {
            const QByteArray &a = ora.at(p).at(i), &b = attese.at(p).at(i);
            qsizetype byte = 0;
            while (byte < a.size() && byte < b.size() && a.at(byte) == b.at(byte))
                ++byte;
            if (a != b)
                return QStringLiteral("floor %1, element %2, from byte %3: %4, expected %5")
                    .arg(p)
                    .arg(i)
                    .arg(byte)
                    .arg(QString::fromLatin1(a.mid(byte, 24).toHex()), QString::fromLatin1(b.mid(byte, 24).toHex()));
        }
    return QStringLiteral("the floors or their elements differ in number");
}

class TestScimmia : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    // One seed's few hundred actions keep every rule.
    void unSemeBreve()
    {
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        tavemtest::Azioni fatte;
        const QString guasto = scimmia.corri(kSemeBreve, kAzioniBrevi, fatte);
        scimmia.congeda();
        if (!guasto.isEmpty())
            riduciEStampa(fatte, guasto, nellaCartella(QStringLiteral("scimmia-breve-ridotta.txt")));
        QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    }

    // A shrink keeps only lists that fail as the run did: the kind of the element that
    // broke a rule tells two faults apart, the values, places and counts do not.
    void firmaKeepsTheKind_data()
    {
        QTest::addColumn<QString>("uno");
        QTest::addColumn<QString>("altro");
        QTest::addColumn<bool>("uguali");
        const QString elemento = QStringLiteral(
            "action %1: everything undone: element %2 of floor %3 differs from the start (kind %4, from byte %5: "
            "%6, it was 31405e3f5c1c591b63c02dff9f7c0b39)");
        QTest::newRow("another kind") << elemento.arg(2999).arg(102).arg(9).arg(17).arg(379).arg(QStringLiteral("c033ffffffffffff"))
                                      << elemento.arg(2999).arg(102).arg(9).arg(24).arg(379).arg(QStringLiteral("c033ffffffffffff"))
                                      << false;
        QTest::newRow("the same kind elsewhere")
            << elemento.arg(2999).arg(102).arg(9).arg(17).arg(379).arg(QStringLiteral("c033ffffffffffff"))
            << elemento.arg(40).arg(1).arg(0).arg(17).arg(51).arg(QStringLiteral("c0340000000000ff")) << true;
        const QString piano = QStringLiteral("everything undone: floor %1 holds %2 elements (kinds %3), it held %4 (kinds %5)");
        QTest::newRow("fewer elements left")
            << piano.arg(8).arg(103).arg(QStringLiteral("9 13 24 24")).arg(104).arg(QStringLiteral("9 13 24 24 24"))
            << piano.arg(0).arg(1).arg(QStringLiteral("7")).arg(2).arg(QStringLiteral("7 24")) << true;
    }
    void firmaKeepsTheKind()
    {
        QFETCH(QString, uno);
        QFETCH(QString, altro);
        QFETCH(bool, uguali);
        QCOMPARE(firma(uno) == firma(altro), uguali);
    }

    // The lists the long runs shrank a fault to, each played on a window started anew.
    void listeRidotte_data()
    {
        QTest::addColumn<tavemtest::Azioni>("azioni");
        // A field typed into last kept the focus: the Ctrl+Z sent to the plan met the
        // field's own undo first and undid nothing.
        QTest::newRow("Ctrl+Z after a field") << tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 0, -200, 0, -100, 50, 0, 0, ""},
            {tavemtest::Mossa::Campo, 1, 0, 0, 0, 0, 0, 0, "xassolute"},
        };
        // A wall with an opening, opened from a saved document and turned in the dialog:
        // the turn made the wall's measure label, and undo, finding the wall with one
        // part more than it had recorded, gave none of its parts back their exact place:
        // the opening and its labels stayed a rounding away (the shrunk list of a long
        // run's seed 3).
        QTest::newRow("a wall with an opening turned, undone") << tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 1, -442, -444, -384, -522, -479, -532, ""},
            {tavemtest::Mossa::Trasla, 1, -191, 161, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Clic, 1, -633, -605, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 8, -633, -605, -645, -635, -696, -591, ""},
            {tavemtest::Mossa::Trasla, 0, 85, -120, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Apri, 1, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Ruota, 0, -5, 0, 0, 0, 0, 0, ""},
        };
        // A floor turned and turned back by the opposite angle came back a rounding away
        // from where it stood.
        QTest::newRow("a turn undone") << tavemtest::Azioni{
            {tavemtest::Mossa::Ruota, 0, 99, 0, 0, 0, 0, 0, ""},
        };
        // A line drawn leaves the palette on lines: a held drag of the starting light,
        // which the selection refuses then, moved it with no step to undo.
        QTest::newRow("a refused light dragged") << tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 0, -600, -600, -550, -550, 0, 0, ""},
            {tavemtest::Mossa::Sposta, 0, -200, 100, -114, 57, 0, 0, ""},
        };
        // Walls opened from a saved document, shifted with the rest of the floor:
        // everything undone, a wall was missing.
        QTest::newRow("walls of a floor shifted") << tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 1, -113, 617, -167, 652, -77, 609, ""},
            {tavemtest::Mossa::Disegna, 1, -701, 29, -624, 111, -689, 73, ""},
            {tavemtest::Mossa::Inverti, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Apri, 1, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 1, 9, -628, -81, -662, 11, -608, ""},
            {tavemtest::Mossa::Sposta, 0, -672, -82, -705, -113, 0, 0, ""},
            {tavemtest::Mossa::Annulla, 0, 3, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Trasla, 0, 193, -142, 0, 0, 0, 0, ""},
        };
        // A text opened turned, given its angle again in the panel's field: the undo built
        // the transform again from the angle read off it, a rounding away from the one
        // it replaced.
        QTest::newRow("a text's angle typed, undone") << tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 4, -512, 309, -510, 220, -514, 360, ""},
            {tavemtest::Mossa::Campo, 5, 0, 0, 0, 0, 0, 0, "lineEdit_textsize"},
            {tavemtest::Mossa::Disegna, 4, -680, -314, -615, -256, -665, -392, ""},
            {tavemtest::Mossa::Trasla, 0, -63, -198, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Ruota, 0, -141, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Ruota, 0, 99, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Apri, 1, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 2, 87, -53, 109, -183, 28, -131, ""},
            {tavemtest::Mossa::Clic, 0, -195, 84, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Campo, 0, 0, 0, 0, 0, 0, 0, "lineEditAngoloRotazione"},
        };
        // A mirrored text keeps a shift in its transform. Opened again and turned by the
        // panel's angle, the turn folded the shift into its place, and the undo, giving
        // the transform back and folding it once more, left it moved by that shift.
        QTest::newRow("a mirrored text turned in the panel, undone") << tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 4, 100, 100, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Clic, 0, 130, 120, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Inverti, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Apri, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 4, -500, -500, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Finestra, 0, -300, -300, 400, 400, 0, 0, ""},
            {tavemtest::Mossa::Campo, 4, 0, 0, 0, 0, 0, 0, "lineEditAngoloRotazione"},
        };
        // An arc opened from a saved document, one end dragged by its grip: undo put the
        // grip back and the arc worked its radius and angles out again from where the grip
        // landed, a rounding away from those it was opened with.
        QTest::newRow("an arc's end dragged, undone") << tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 6, -310, 7, -205, -93, -97, 11, ""},
            {tavemtest::Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Apri, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 6, 300, 300, 350, 250, 400, 300, ""},
            {tavemtest::Mossa::Clic, 0, -205, -93, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Grip, 0, -310, 7, -340, 60, 0, 0, ""},
        };
        // Three walls joined end to end, opened from a saved document so that undo cannot
        // reach them; the last one does not start at its own origin. A press of the
        // openings' tool laid the wall out again from the scene, rounding its lines, with
        // no step to undo: whether the opening was then refused (too short) or inserted and
        // undone, the wall was no longer the one opened.
        const tavemtest::Azioni muriGiunti = {
            {tavemtest::Mossa::Disegna, 1, -500, -300, -200, -300, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 1, -200, -300, -200, -50, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 1, -200, -50, -480, -120, 0, 0, ""},
            {tavemtest::Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Apri, 0, 0, 0, 0, 0, 0, 0, ""},
        };
        QTest::newRow("an opening refused") << (muriGiunti + tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 8, -300, -80, -301, -80, 0, 0, ""},
        });
        QTest::newRow("an opening inserted, undone") << (muriGiunti + tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 8, -300, -80, -310, -200, 0, 0, ""},
        });
        // A window started on the camera's line in the plan left on, after the release, the
        // drag state a segment's press sets. The circles drawn next kept bounds widened for a drag,
        // and the click that followed changed them through the selection mode without
        // telling the scene's index: Qt kept them filed where their bounds no longer
        // reached, and a deleted one left a dangling pointer there (a long run's seed 1).
        QTest::newRow("circles after a window on the camera") << tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 7, -459, -160, -554, -291, -397, -270, ""},
            {tavemtest::Mossa::Finestra, 1, -519, 517, -581, 510, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 5, -442, -312, -487, -183, -521, -258, ""},
            {tavemtest::Mossa::Disegna, 5, -490, -578, -504, -616, -505, -435, ""},
            {tavemtest::Mossa::Clic, 0, -633, -213, 0, 0, 0, 0, ""},
        };
        // An unselected group pressed off its grips declines the press, and did so after
        // setting the drag state: no release came to turn it off (a long run's seed 6).
        QTest::newRow("a group's declined press") << tavemtest::Azioni{
            {tavemtest::Mossa::Sposta, 0, -645, 535, -567, 641, 0, 0, ""},
            {tavemtest::Mossa::Grip, 0, 21, 110, 68, 164, 0, 0, ""},
            {tavemtest::Mossa::Inverti, 1, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Raggruppa, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Esc, 1, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Finestra, 0, 62, 529, 81, 610, 0, 0, ""},
        };
        // A circle's bounds during a drag followed the selection mode, which a press and
        // its release change: the release of a window over a group left circles filed
        // where their bounds no longer reached (a long run's seed 2).
        QTest::newRow("circles under a window's drag") << tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 5, -802, -56, -807, -48, -809, -118, ""},
            {tavemtest::Mossa::Disegna, 5, -739, 56, -755, 16, -831, 70, ""},
            {tavemtest::Mossa::Disegna, 4, -512, 309, -510, 220, -514, 360, ""},
            {tavemtest::Mossa::Campo, 5, 0, 0, 0, 0, 0, 0, "lineEdit_textsize"},
            {tavemtest::Mossa::Trasla, 0, 155, 75, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Trasla, 0, 41, 38, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 4, -792, -174, -812, -112, -817, -82, ""},
            {tavemtest::Mossa::Finestra, 1, 40, -442, 109, -321, 0, 0, ""},
            {tavemtest::Mossa::Raggruppa, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Finestra, 0, -648, -732, -682, -687, 0, 0, ""},
        };
        // A new wall, joined as it was drawn, pressed and let go where it stood: the drag
        // joined it again, and the stack dropped the drag's step without undoing it (Qt
        // runs no undo of a command marked obsolete). The joined piece stayed in the plan
        // outside every step: everything undone, a wall was left.
        QTest::newRow("a wall let go where it was pressed") << tavemtest::Azioni{
            {tavemtest::Mossa::Disegna, 1, 50, -232, -43, -285, 109, -289, ""},
            {tavemtest::Mossa::Campo, 6, 0, 0, 0, 0, 0, 0, "lineEdit_spessoreMuro"},
            {tavemtest::Mossa::Disegna, 1, -267, 502, -174, 395, -361, 451, ""},
            {tavemtest::Mossa::Sposta, 0, -267, 502, -283, 562, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 7, -528, -170, -467, -36, -594, -157, ""},
            {tavemtest::Mossa::Inverti, 0, 0, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 4, -511, -136, -461, -49, -459, -135, ""},
            {tavemtest::Mossa::Annulla, 1, 4, 0, 0, 0, 0, 0, ""},
            {tavemtest::Mossa::Disegna, 1, 109, 652, 109, 652, 109, 652, ""},
            {tavemtest::Mossa::Sposta, 0, 109, 652, 109, 652, 0, 0, ""},
        };
    }
    // Each kind the palette draws, turned three times by odd angles: undone, every element
    // writes the very bytes it wrote before the turns; redone, the bytes of the turns.
    void turnsUndoneToTheBit_data()
    {
        using tavemtest::Mossa;
        QTest::addColumn<tavemtest::Azioni>("disegno");
        const auto disegna = [](int strumento, int x2, int y2, int x3 = -140, int y3 = -60) {
            return tavemtest::Azione{Mossa::Disegna, strumento, -200, 0, x2, y2, x3, y3, ""};
        };
        const tavemtest::Azione muro = disegna(1, -20, 10);
        QTest::newRow("segment") << tavemtest::Azioni{disegna(0, -70, 45)};
        QTest::newRow("wall") << tavemtest::Azioni{muro};
        QTest::newRow("polygon") << tavemtest::Azioni{disegna(2, -70, 45)};
        QTest::newRow("rectangle") << tavemtest::Azioni{disegna(3, -70, 45)};
        QTest::newRow("text") << tavemtest::Azioni{disegna(4, -70, 45)};
        QTest::newRow("circle") << tavemtest::Azioni{disegna(5, -130, 35)};
        QTest::newRow("arc") << tavemtest::Azioni{disegna(6, -70, 45)};
        QTest::newRow("dimension") << tavemtest::Azioni{disegna(7, -70, 45)};
        QTest::newRow("opening in a wall")
            << tavemtest::Azioni{muro, tavemtest::Azione{Mossa::Disegna, 8, -150, 3, -90, 6, 0, 0, ""}};
    }
    void turnsUndoneToTheBit()
    {
        using tavemtest::Mossa;
        QFETCH(tavemtest::Azioni, disegno);
        QVERIFY(riavvia());
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        for (const tavemtest::Azione& azione : std::as_const(disegno))
            scimmia.esegui(azione);
        scimmia.esegui({Mossa::Finestra, 0, -400, -300, 200, 300, 0, 0, ""});
        const QList<QByteArrayList> disegnato = scimmia.impronta();
        for (const int angolo : {37, 37, -53})
            scimmia.esegui({Mossa::Ruota, 0, angolo, 0, 0, 0, 0, 0, ""});
        const QList<QByteArrayList> ruotato = scimmia.impronta();
        QVERIFY2(ruotato != disegnato, "the turns changed nothing");
        scimmia.esegui({Mossa::Annulla, 1, 3, 0, 0, 0, 0, 0, ""});
        const QList<QByteArrayList> annullato = scimmia.impronta();
        scimmia.esegui({Mossa::Ripristina, 1, 3, 0, 0, 0, 0, 0, ""});
        const QList<QByteArrayList> ripristinato = scimmia.impronta();
        scimmia.congeda();
        QVERIFY2(annullato == disegnato, qPrintable(primaDifferenza(annullato, disegnato)));
        QVERIFY2(ripristinato == ruotato, qPrintable(primaDifferenza(ripristinato, ruotato)));
    }
    // A document that starts with a group (two segments drawn, grouped, saved and opened
    // again, so undo cannot reach back past it), then gestures on the group; everything
    // undone, the group writes the very bytes it was opened with. A press on the selected
    // group took where a drag starts from, which its record stores, with no step to undo
    // it; the undo of a move gave the place back without them, and the undo of a growth
    // shrank by the opposite offset, not by the ratio it grew. A grip gesture starts on
    // the group's first grip, wherever it lies.
    void groupUndoneToTheBit_data()
    {
        using tavemtest::Mossa;
        QTest::addColumn<tavemtest::Azioni>("gesti");
        QTest::addColumn<bool>("cresce");
        const tavemtest::Azione clic{Mossa::Clic, 0, -450, -450, 0, 0, 0, 0, ""};
        const tavemtest::Azione sposta{Mossa::Sposta, 0, -450, -450, -390, -410, 0, 0, ""};
        const tavemtest::Azione grip{Mossa::Grip, 0, 0, 0, 0, 0, 0, 0, ""};
        const tavemtest::Azione annulla{Mossa::Annulla, 0, 1, 0, 0, 0, 0, 0, ""};
        QTest::newRow("clicks on the selected group") << tavemtest::Azioni{clic, clic, clic} << false;
        QTest::newRow("a drag undone, then a click") << tavemtest::Azioni{clic, sposta, annulla, clic} << false;
        QTest::newRow("a drag redone and undone")
            << tavemtest::Azioni{clic, sposta, annulla, {Mossa::Ripristina, 0, 1, 0, 0, 0, 0, 0, ""}, clic, annulla, clic}
            << false;
        QTest::newRow("a grip's scaling undone, then a click") << tavemtest::Azioni{clic, grip, annulla, clic} << false;
        QTest::newRow("grown") << tavemtest::Azioni{clic} << true;
        QTest::newRow("grown after a drag undone") << tavemtest::Azioni{clic, sposta, annulla, clic} << true;
    }
    void groupUndoneToTheBit()
    {
        using tavemtest::Mossa;
        QFETCH(tavemtest::Azioni, gesti);
        QFETCH(bool, cresce);
        QVERIFY(riavvia());
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        const tavemtest::Azioni gruppoAperto = {
            {Mossa::Disegna, 0, -600, -500, -300, -400, 0, 0, ""},
            {Mossa::Disegna, 0, -600, -300, -300, -200, 0, 0, ""},
            {Mossa::Finestra, 0, -650, -550, -250, -150, 0, 0, ""},
            {Mossa::Raggruppa, 0, 0, 0, 0, 0, 0, 0, ""},
            {Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""},
            {Mossa::Apri, 0, 0, 0, 0, 0, 0, 0, ""},
        };
        for (const tavemtest::Azione& azione : gruppoAperto) {
            scimmia.esegui(azione);
            QCOMPARE(scimmia.dopoAzione(azione), QString());
        }
        CTipoLucRec* piano = finestra().currentLayer();
        QVERIFY(piano);
        QVERIFY(finestra().undoStack && finestra().undoStack->count() == 0);
        // The starting light stays out of the window: the group holds the two segments.
        CTipoObjRec* gruppo = nullptr;
        int gruppi = 0;
        for (CTipiElementi* e : piano->listItem())
            if (auto* g = dynamic_cast<CTipoObjRec*>(e)) {
                gruppo = g;
                ++gruppi;
            }
        QVERIFY2(gruppi == 1, "the document opened does not hold one group");
        QCOMPARE(CTipoObjRec::figliDaSalvare(gruppo).size(), 2);
        const QList<QByteArrayList> aperto = scimmia.impronta();
        // The palette, as the window opened again has it, draws segments and lets only
        // segments move: the arrow picks, the objects' button lets the group move.
        QVERIFY(premi("toolButton_Freccia"));
        QVERIFY(premi("toolButton_Oggetti"));
        for (tavemtest::Azione azione : std::as_const(gesti)) {
            if (azione.mossa == Mossa::Grip) {
                const QList<QGraphicsItem*> figli = gruppo->childItems();
                const auto presa = std::find_if(figli.cbegin(), figli.cend(), [](const QGraphicsItem* f) {
                    return f->type() == tipoItem(TYPE_HANDLE) && f->isVisible();
                });
                QVERIFY2(presa != figli.cend(), "the selected group shows no grip");
                const QPointF p = (*presa)->mapToScene((*presa)->shape().boundingRect().center());
                azione = {Mossa::Grip, 0, int(std::lround(p.x())), int(std::lround(p.y())),
                          int(std::lround(p.x())) - 30, int(std::lround(p.y())) - 20, 0, 0, ""};
            }
            const QList<QByteArrayList> prima = scimmia.impronta();
            scimmia.esegui(azione);
            QCOMPARE(scimmia.dopoAzione(azione), QString());
            if (azione.mossa == Mossa::Sposta || azione.mossa == Mossa::Grip)
                QVERIFY2(scimmia.impronta() != prima, "the drag changed nothing");
        }
        QVERIFY2(gruppo->isSelected(), "the clicks did not select the group");
        if (cresce) {
            scimmia.nelDialogo("menuElabora", "actionEsapndi_Riduci", {}, [](QDialog* d) {
                if (auto* x = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_espandi_riduci")))
                    x->setText(QStringLiteral("40"));
                if (auto* y = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_espandi_riduci_valY")))
                    y->setText(QStringLiteral("20"));
            });
            QVERIFY2(scimmia.impronta() != aperto, "growing the group changed nothing");
        }
        const QString guasto = scimmia.allaFine();
        scimmia.congeda();
        QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    }
    // A group drawn through the palette (the grouping centres it on its members, each
    // member's transform carrying the shift), turned or not, saved and opened: each member
    // stands at the very position and transform it had. Reading a member joined it to the
    // group anew, which folded the shift into its position, a rounding away from the
    // record, and the document saved again wrote other bytes.
    void groupSavedAndOpenedToTheBit_data()
    {
        using tavemtest::Mossa;
        QTest::addColumn<tavemtest::Azioni>("disegno");
        const tavemtest::Azioni forme = {
            {Mossa::Disegna, 0, -613, -487, -301, -402, 0, 0, ""},
            {Mossa::Disegna, 3, -587, -311, -333, -217, 0, 0, ""},
            {Mossa::Finestra, 0, -650, -550, -250, -150, 0, 0, ""},
        };
        const tavemtest::Azione raggruppa{Mossa::Raggruppa, 0, 0, 0, 0, 0, 0, 0, ""};
        const tavemtest::Azione ruota{Mossa::Ruota, 0, 37, 0, 0, 0, 0, 0, ""};
        QTest::newRow("grouped") << (forme + tavemtest::Azioni{raggruppa});
        QTest::newRow("turned, grouped") << (forme + tavemtest::Azioni{ruota, raggruppa});
        QTest::newRow("grouped, turned") << (forme + tavemtest::Azioni{raggruppa, ruota});
    }
    void groupSavedAndOpenedToTheBit()
    {
        using tavemtest::Mossa;
        QFETCH(tavemtest::Azioni, disegno);
        QVERIFY(riavvia());
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        for (const tavemtest::Azione& azione : std::as_const(disegno)) {
            scimmia.esegui(azione);
            QCOMPARE(scimmia.dopoAzione(azione), QString());
        }
        // Each member's place as its parent sees it, in the order the group writes them.
        const auto posti = [this] {
            QList<QPair<QPointF, QTransform>> p;
            for (CTipiElementi* e : finestra().currentLayer()->listItem())
                if (auto* gruppo = dynamic_cast<CTipoObjRec*>(e))
                    for (CTipiElementi* membro : CTipoObjRec::figliDaSalvare(gruppo))
                        p << qMakePair(membro->graphicsItem()->pos(), membro->graphicsItem()->transform());
            return p;
        };
        const auto prima = posti();
        QVERIFY2(prima.size() == 2, "the drawing holds no group of the two shapes");
        for (const tavemtest::Azione& azione :
             {tavemtest::Azione{Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""}, tavemtest::Azione{Mossa::Apri, 0, 0, 0, 0, 0, 0, 0, ""}}) {
            scimmia.esegui(azione);
            QCOMPARE(scimmia.dopoAzione(azione), QString());
        }
        const auto dopo = posti();
        scimmia.congeda();
        QCOMPARE(dopo.size(), prima.size());
        for (int i = 0; i < prima.size(); ++i) {
            QVERIFY2(std::memcmp(&dopo.at(i).first, &prima.at(i).first, sizeof(QPointF)) == 0,
                     qPrintable(QStringLiteral("member %1 opened at (%2, %3), saved at (%4, %5)")
                                    .arg(i)
                                    .arg(dopo.at(i).first.x(), 0, 'g', 17)
                                    .arg(dopo.at(i).first.y(), 0, 'g', 17)
                                    .arg(prima.at(i).first.x(), 0, 'g', 17)
                                    .arg(prima.at(i).first.y(), 0, 'g', 17)));
            const QTransform &t = dopo.at(i).second, &u = prima.at(i).second;
            const qreal a[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
            const qreal b[] = {u.m11(), u.m12(), u.m21(), u.m22(), u.dx(), u.dy()};
            QVERIFY2(std::memcmp(a, b, sizeof a) == 0,
                     qPrintable(QStringLiteral("member %1 opened with its transform's shift (%2, %3), saved with (%4, %5)")
                                    .arg(i)
                                    .arg(t.dx(), 0, 'g', 17)
                                    .arg(t.dy(), 0, 'g', 17)
                                    .arg(u.dx(), 0, 'g', 17)
                                    .arg(u.dy(), 0, 'g', 17)));
        }
    }
    // Two walls that meet, drawn through the palette and opened from a saved document so
    // that undo cannot reach past them, shifted through Elabora > Trasla: the move joins
    // them again where they land; everything undone, each wall writes the very bytes
    // (ends, joins, ids) it was opened with, and after a redo and an undo again too.
    void shiftedWallsUndoneToTheBit_data()
    {
        using tavemtest::Mossa;
        QTest::addColumn<tavemtest::Azione>("selezione");
        QTest::addColumn<tavemtest::Azioni>("gesti");
        QTest::addColumn<int>("presi");
        const tavemtest::Azione entrambi{Mossa::Finestra, 0, -550, -350, -150, 0, 0, 0, ""};
        const tavemtest::Azione verticale{Mossa::Finestra, 0, -240, -330, -160, -20, 0, 0, ""};
        const auto trasla = [](int dx, int dy) { return tavemtest::Azione{Mossa::Trasla, 0, dx, dy, 0, 0, 0, 0, ""}; };
        const tavemtest::Azione annulla{Mossa::Annulla, 0, 1, 0, 0, 0, 0, 0, ""};
        const tavemtest::Azione ripristina{Mossa::Ripristina, 0, 1, 0, 0, 0, 0, 0, ""};
        QTest::newRow("both shifted") << entrambi << tavemtest::Azioni{trasla(37, -23)} << 2;
        QTest::newRow("both shifted twice") << entrambi << tavemtest::Azioni{trasla(37, -23), trasla(37, -23)} << 2;
        QTest::newRow("both shifted, undone, redone")
            << entrambi << tavemtest::Azioni{trasla(37, -23), annulla, ripristina} << 2;
        // A drag replaces the walls by copies joined where they land; undone, the walls
        // stand again and the shift's join replaces them anew.
        QTest::newRow("dragged, undone, shifted")
            << entrambi
            << tavemtest::Azioni{{Mossa::Sposta, 0, -350, -300, -300, -260, 0, 0, ""}, annulla, trasla(37, -23)} << 2;
        QTest::newRow("one shifted off the other") << verticale << tavemtest::Azioni{trasla(120, 0)} << 1;
        QTest::newRow("one shifted across the other") << verticale << tavemtest::Azioni{trasla(-150, -100)} << 1;
        QTest::newRow("one shifted across, undone, redone")
            << verticale << tavemtest::Azioni{trasla(-150, -100), annulla, ripristina} << 1;
    }
    void shiftedWallsUndoneToTheBit()
    {
        using tavemtest::Mossa;
        QFETCH(tavemtest::Azione, selezione);
        QFETCH(tavemtest::Azioni, gesti);
        QFETCH(int, presi);
        QVERIFY(riavvia());
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        const tavemtest::Azioni muriAperti = {
            {Mossa::Disegna, 1, -500, -300, -200, -300, 0, 0, ""},
            {Mossa::Disegna, 1, -200, -300, -200, -50, 0, 0, ""},
            {Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""},
            {Mossa::Apri, 0, 0, 0, 0, 0, 0, 0, ""},
        };
        for (const tavemtest::Azione& azione : muriAperti) {
            scimmia.esegui(azione);
            QCOMPARE(scimmia.dopoAzione(azione), QString());
        }
        QVERIFY(finestra().undoStack && finestra().undoStack->count() == 0);
        int muri = 0;
        for (CTipiElementi* e : finestra().currentLayer()->listItem())
            muri += dynamic_cast<CTipoMurRec*>(e) ? 1 : 0;
        QVERIFY2(muri == 2, qPrintable(QStringLiteral("the document opened holds %1 walls, not two").arg(muri)));
        const QList<QByteArrayList> aperto = scimmia.impronta();
        // The window opened again draws segments: the arrow picks, the walls' button
        // lets the walls be taken.
        QVERIFY(premi("toolButton_Freccia"));
        QVERIFY(premi("toolButton_Muri"));
        scimmia.esegui(selezione);
        int scelti = 0;
        for (QGraphicsItem* item : finestra().getScene()->selectedItems())
            scelti += dynamic_cast<CTipoMurRec*>(item) ? 1 : 0;
        QCOMPARE(scelti, presi);
        for (const tavemtest::Azione& azione : std::as_const(gesti)) {
            scimmia.esegui(azione);
            QCOMPARE(scimmia.dopoAzione(azione), QString());
        }
        QVERIFY2(scimmia.impronta() != aperto, "the shift moved nothing");
        const QString guasto = scimmia.allaFine();
        scimmia.congeda();
        QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    }
    // A shape in a document opened again (undo cannot reach back past it), one of its
    // corners or ends dragged by its grip, undone and redone: the shape writes the very
    // bytes it was opened with, then those of the drag. The steps worked the shape out
    // again from where the grip landed, and a rectangle's -20 came back as -19.999…; a
    // wall's refresh mapped its sides out to the scene and back, a rounding away; a group's
    // undo put it back by its place in the scene, and a second undo landed a rounding away;
    // a dimension's grip left no step to undo.
    void gripUndoneToTheBit_data()
    {
        using tavemtest::Mossa;
        QTest::addColumn<tavemtest::Azioni>("disegno");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("angolo");
        const auto disegna = [](int strumento) {
            return tavemtest::Azione{Mossa::Disegna, strumento, -200, 0, -70, 45, -140, -60, ""};
        };
        // The wall stands clear of the camera, whose mark would take the press on its end.
        const tavemtest::Azione muro{Mossa::Disegna, 1, -300, -100, -170, -55, 0, 0, ""};
        const tavemtest::Azione apertura{Mossa::Disegna, 8, -270, -90, -240, -80, 0, 0, ""};
        QTest::newRow("rectangle") << tavemtest::Azioni{disegna(3)} << TYPE_RECT << 37;
        QTest::newRow("arc") << tavemtest::Azioni{disegna(6)} << TYPE_ARC << 37;
        QTest::newRow("polygon") << tavemtest::Azioni{disegna(2)} << TYPE_POLYGON << 37;
        QTest::newRow("segment") << tavemtest::Azioni{disegna(0)} << TYPE_SEGMENTI << 37;
        QTest::newRow("dimension") << tavemtest::Azioni{disegna(7)} << TYPE_DIMENSION << 37;
        QTest::newRow("wall turned") << tavemtest::Azioni{muro} << TYPE_WALL << 37;
        QTest::newRow("wall") << tavemtest::Azioni{muro} << TYPE_WALL << 0;
        QTest::newRow("wall with an opening") << tavemtest::Azioni{muro, apertura} << TYPE_WALL << 0;
        const tavemtest::Azioni raggruppa{{Mossa::Finestra, 0, -650, -550, 250, 350, 0, 0, ""},
                                          {Mossa::Raggruppa, 0, 0, 0, 0, 0, 0, 0, ""}};
        QTest::newRow("group of a wall with an opening") << (tavemtest::Azioni{muro, apertura} + raggruppa) << TYPE_OGGETTI << 0;
        const tavemtest::Azione cerchio{Mossa::Disegna, 5, -300, -100, -170, -55, 0, 0, ""};
        const tavemtest::Azioni giraERaggruppa{raggruppa.first(), {Mossa::Ruota, 0, 37, 0, 0, 0, 0, 0, ""}, raggruppa.last()};
        QTest::newRow("group of a turned circle") << (tavemtest::Azioni{cerchio} + giraERaggruppa) << TYPE_OGGETTI << 0;
    }
    void gripUndoneToTheBit()
    {
        using tavemtest::Mossa;
        QFETCH(tavemtest::Azioni, disegno);
        QFETCH(int, tipo);
        QFETCH(int, angolo);
        QVERIFY(riavvia());
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        const tavemtest::Azione finestraTutto{Mossa::Finestra, 0, -650, -550, 250, 350, 0, 0, ""};
        tavemtest::Azioni azioni = disegno;
        if (angolo != 0)
            azioni << finestraTutto << tavemtest::Azione{Mossa::Ruota, 0, angolo, 0, 0, 0, 0, 0, ""};
        azioni << tavemtest::Azione{Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""} << tavemtest::Azione{Mossa::Apri, 0, 0, 0, 0, 0, 0, 0, ""};
        for (const tavemtest::Azione& azione : std::as_const(azioni)) {
            scimmia.esegui(azione);
            QCOMPARE(scimmia.dopoAzione(azione), QString());
        }
        QVERIFY(premi("toolButton_Freccia"));
        if (tipo == TYPE_OGGETTI)
            QVERIFY(premi("toolButton_Oggetti"));
        scimmia.esegui(finestraTutto);
        QGraphicsItem* forma = nullptr;
        for (QGraphicsItem* scelto : finestra().getScene()->selectedItems())
            if (scelto->type() == tipoItem(tipo))
                forma = scelto;
        QVERIFY2(forma, "the window did not select the shape");
        // The grip farthest from the middle: a corner or an end, which reshapes.
        const QPointF centro = forma->sceneBoundingRect().center();
        QList<QPointF> prese;
        for (const QGraphicsItem* f : forma->childItems())
            if (f->type() == tipoItem(TYPE_HANDLE) && f->isVisible())
                prese << f->mapToScene(f->shape().boundingRect().center());
        QVERIFY2(!prese.isEmpty(), "the selected shape shows no grip");
        // A wall's corners only show where its sides end: its ends are the grips midway
        // between two corners.
        if (const QList<QPointF> tutte = prese; tipo == TYPE_WALL)
            prese.removeIf([&tutte](const QPointF& presa) {
                for (const QPointF& a : tutte)
                    for (const QPointF& b : tutte)
                        if (a != b && QLineF(presa, (a + b) / 2).length() < 0.01)
                            return false;
                return true;
            });
        const QPointF p = *std::max_element(prese.cbegin(), prese.cend(), [&](const QPointF& u, const QPointF& v) {
            return QLineF(centro, u).length() < QLineF(centro, v).length();
        });
        const QList<QByteArrayList> prima = scimmia.impronta();
        const int x = int(std::lround(p.x())), y = int(std::lround(p.y()));
        scimmia.esegui({Mossa::Grip, 0, x, y, x - 30, y - 20, 0, 0, ""});
        const QList<QByteArrayList> dopo = scimmia.impronta();
        QVERIFY2(dopo != prima, "the grip changed nothing");
        scimmia.esegui({Mossa::Annulla, 0, 1, 0, 0, 0, 0, 0, ""});
        const QList<QByteArrayList> annullato = scimmia.impronta();
        scimmia.esegui({Mossa::Ripristina, 0, 1, 0, 0, 0, 0, 0, ""});
        const QList<QByteArrayList> ripristinato = scimmia.impronta();
        QVERIFY2(annullato == prima, qPrintable(primaDifferenza(annullato, prima)));
        QVERIFY2(ripristinato == dopo, qPrintable(primaDifferenza(ripristinato, dopo)));
        const QString guasto = scimmia.allaFine();
        scimmia.congeda();
        QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    }
    // A shortcut with Control, then the floor's palette button, which grows the selected
    // texts only while Control is held: the hand has let go, so the floor changes and
    // the text stays as it was. Qt Test's shortcut ended on a release of Control that
    // still said Control was held, and the text grew with no step to undo.
    void floorButtonAfterAShortcut()
    {
        using tavemtest::Mossa;
        QVERIFY(riavvia());
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        for (const tavemtest::Azione& azione : tavemtest::Azioni{
                 {Mossa::Disegna, 4, -200, 0, -70, 45, -140, -60, ""},
                 {Mossa::Finestra, 0, -400, -300, 200, 300, 0, 0, ""},
                 {Mossa::Copia, 0, 0, 0, 0, 0, 0, 0, ""},
             })
            scimmia.esegui(azione);
        QVERIFY2(!finestra().getScene()->selectedItems().isEmpty(), "the window selected nothing");
        const QList<QByteArrayList> prima = scimmia.impronta();
        const int piano = finestra().pnAtt;
        scimmia.esegui({Mossa::Piano, 0, 0, 1, 0, 0, 0, 0, ""});
        const QList<QByteArrayList> dopo = scimmia.impronta();
        const int pianoDopo = finestra().pnAtt;
        scimmia.congeda();
        QVERIFY2(dopo == prima, qPrintable(primaDifferenza(dopo, prima)));
        QVERIFY(pianoDopo != piano);
    }
    // A wall and its opening opened from a saved document, so that undo cannot reach back
    // past them; a press on one of the opening's measure labels, which takes part in the
    // selection and becomes editable text there: the label built the text document it
    // had done without, and the wall wrote its label in the document's long HTML, a
    // change with no step to undo.
    void openingLabelPressed()
    {
        using tavemtest::Mossa;
        QVERIFY(riavvia());
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        for (const tavemtest::Azione& azione : tavemtest::Azioni{
                 {Mossa::Disegna, 1, -500, -300, -200, -300, 0, 0, ""},
                 {Mossa::Disegna, 8, -400, -300, -340, -300, 0, 0, ""},
                 {Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""},
                 {Mossa::Apri, 0, 0, 0, 0, 0, 0, 0, ""},
             }) {
            scimmia.esegui(azione);
            QCOMPARE(scimmia.dopoAzione(azione), QString());
        }
        LabelGraphics* etichetta = nullptr;
        for (QGraphicsItem* item : finestra().getScene()->items())
            if (item->type() == tipoItem(TYPE_LABEL) && eDiTipo(item->parentItem(), TYPE_OPENING)
                && !static_cast<LabelGraphics*>(item)->toPlainText().isEmpty())
                etichetta = static_cast<LabelGraphics*>(item);
        QVERIFY2(etichetta, "the opening opened shows no label");
        QVERIFY(premi("toolButton_Freccia"));
        QVERIFY(premi("toolButton_Aperture"));
        const QPointF p = etichetta->mapToScene(etichetta->boundingRect().center());
        const tavemtest::Azione clic{Mossa::Clic, 0, int(std::lround(p.x())), int(std::lround(p.y())), 0, 0, 0, 0, ""};
        scimmia.esegui(clic);
        QCOMPARE(scimmia.dopoAzione(clic), QString());
        QVERIFY2(!etichetta->leggero(), "the press did not reach the label");
        const QString guasto = scimmia.allaFine();
        scimmia.congeda();
        QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    }
    // Shapes turned, grouped or not, opened from a saved document so that undo cannot reach
    // back past them, all of them picked by a window (an opening's and a dimension's
    // measure labels too), then one command; everything undone, every element writes the
    // very bytes it was opened with. Taking a group apart left in it copies of its members
    // with no place in its drawing order, and the group wrote their heights as 0; a mirror
    // or a shift copied each picked measure label on its own, and the copies stayed in the
    // opening or the dimension as labels of their own once undone, mirrored. A segment or a
    // wall turned in the rotation field came back by the angle read off it, a rounding
    // away; a group's base, length and height were scaled back by the ratio, a rounding
    // away; its elevation made no step to undo.
    void pickedAndUndoneToTheBit_data()
    {
        using tavemtest::Mossa;
        QTest::addColumn<tavemtest::Azioni>("disegno");
        QTest::addColumn<bool>("gruppo");
        QTest::addColumn<tavemtest::Azione>("comando");
        const auto disegna = [](int strumento, int x1, int y1, int x2, int y2) {
            return tavemtest::Azione{Mossa::Disegna, strumento, x1, y1, x2, y2, -140, -60, ""};
        };
        const tavemtest::Azioni muroConApertura = {disegna(1, -400, -100, -60, -70), disegna(8, -300, -91, -200, -82)};
        const tavemtest::Azioni quota = {disegna(7, -200, 0, -70, 45)};
        const tavemtest::Azione separa{Mossa::Separa, 0, 0, 0, 0, 0, 0, 0, ""};
        const tavemtest::Azione specchia{Mossa::Inverti, 0, 0, 0, 0, 0, 0, 0, ""};
        const tavemtest::Azione trasla{Mossa::Trasla, 0, 37, -23, 0, 0, 0, 0, ""};
        QTest::newRow("a text's group taken apart") << tavemtest::Azioni{disegna(4, -200, 0, -70, 45)} << true << separa;
        QTest::newRow("a segment's group taken apart") << tavemtest::Azioni{disegna(0, -200, 0, -70, 45)} << true << separa;
        QTest::newRow("a rectangle's group taken apart") << tavemtest::Azioni{disegna(3, -200, 0, -70, 45)} << true << separa;
        QTest::newRow("a wall and its opening grouped, mirrored") << muroConApertura << true << specchia;
        QTest::newRow("a wall and its opening grouped, shifted") << muroConApertura << true << trasla;
        const tavemtest::Azione specchiaY{Mossa::Inverti, 1, 0, 0, 0, 0, 0, 0, ""};
        const tavemtest::Azione cancella{Mossa::Cancella, 0, 0, 0, 0, 0, 0, 0, ""};
        QTest::newRow("a wall and its opening mirrored in X") << muroConApertura << false << specchia;
        QTest::newRow("a wall and its opening mirrored in Y") << muroConApertura << false << specchiaY;
        QTest::newRow("a wall and its opening shifted") << muroConApertura << false << trasla;
        QTest::newRow("a wall and its opening deleted") << muroConApertura << false << cancella;
        QTest::newRow("a dimension mirrored") << quota << false << specchia;
        QTest::newRow("a dimension grouped, mirrored") << quota << true << specchia;
        // A value typed in a field of the panel: "12.5" (the third of the monkey's values).
        const auto campo = [](const char* nome) { return tavemtest::Azione{Mossa::Campo, 2, 0, 0, 0, 0, 0, 0, nome}; };
        const tavemtest::Azioni segmento = {disegna(0, -200, 0, -70, 45)};
        QTest::newRow("a segment turned in the rotation field") << segmento << false << campo("lineEditAngoloRotazione");
        QTest::newRow("a wall turned in the rotation field") << tavemtest::Azioni{disegna(1, -200, 0, -70, 45)} << false
                                                             << campo("lineEditAngoloRotazione");
        QTest::newRow("a group's elevation typed") << segmento << true << campo("lineEditquota");
        QTest::newRow("a group's base typed") << tavemtest::Azioni{disegna(3, -200, 0, -70, 45)} << true << campo("lineEditbase");
        QTest::newRow("a group's length typed") << tavemtest::Azioni{disegna(1, -200, 0, -70, 45)} << true
                                                << campo("lineEditalunghezza");
        // "1000": a wall's heights scaled many times over.
        const tavemtest::Azione altezza{Mossa::Campo, 6, 0, 0, 0, 0, 0, 0, "lineEditaltezza"};
        QTest::newRow("a wall's group's height typed") << muroConApertura << true << altezza;
        QTest::newRow("a dimension's group taken apart") << quota << true << separa;
        QTest::newRow("a wall and its opening grouped, taken apart") << muroConApertura << true << separa;
    }
    void pickedAndUndoneToTheBit()
    {
        using tavemtest::Mossa;
        QFETCH(tavemtest::Azioni, disegno);
        QFETCH(bool, gruppo);
        QFETCH(tavemtest::Azione, comando);
        QVERIFY(riavvia());
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        const tavemtest::Azione tutto{Mossa::Finestra, 0, -650, -550, 250, 350, 0, 0, ""};
        tavemtest::Azioni azioni = disegno;
        azioni << tutto << tavemtest::Azione{Mossa::Ruota, 0, 37, 0, 0, 0, 0, 0, ""};
        if (gruppo)
            azioni << tavemtest::Azione{Mossa::Raggruppa, 0, 0, 0, 0, 0, 0, 0, ""};
        azioni << tavemtest::Azione{Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""} << tavemtest::Azione{Mossa::Apri, 0, 0, 0, 0, 0, 0, 0, ""};
        for (const tavemtest::Azione& azione : std::as_const(azioni)) {
            scimmia.esegui(azione);
            QCOMPARE(scimmia.dopoAzione(azione), QString());
        }
        QVERIFY(finestra().undoStack && finestra().undoStack->count() == 0);
        const QList<QByteArrayList> aperto = scimmia.impronta();
        // The window opened again draws segments: the arrow picks, the objects' button
        // lets a group be picked.
        QVERIFY(premi("toolButton_Freccia"));
        if (gruppo)
            QVERIFY(premi("toolButton_Oggetti"));
        scimmia.esegui(tutto);
        QVERIFY2(!finestra().getScene()->selectedItems().isEmpty(), "the window picked nothing");
        scimmia.esegui(comando);
        QCOMPARE(scimmia.dopoAzione(comando), QString());
        QVERIFY2(scimmia.impronta() != aperto, "the command changed nothing");
        const QString guasto = scimmia.allaFine();
        scimmia.congeda();
        QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    }
    // A wall's end grip pressed and let go where it was, the wall picked by a window after
    // an open: the release laid the wall's sides out again through the scene, a rounding
    // away from the ones read, with nothing to undo.
    void wallGripClickedLeavesTheWall()
    {
        using tavemtest::Mossa;
        QVERIFY(riavvia());
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        const tavemtest::Azione tutto{Mossa::Finestra, 0, -650, -550, 250, 350, 0, 0, ""};
        const tavemtest::Azioni azioni{{Mossa::Disegna, 1, -200, 0, -70, 45, -140, -60, ""},
                                       tutto,
                                       {Mossa::Salva, 0, 0, 0, 0, 0, 0, 0, ""},
                                       {Mossa::Apri, 0, 0, 0, 0, 0, 0, 0, ""}};
        for (const tavemtest::Azione& azione : azioni)
            scimmia.esegui(azione);
        QVERIFY(premi("toolButton_Freccia"));
        scimmia.esegui(tutto);
        QVERIFY2(!finestra().getScene()->selectedItems().isEmpty(), "the window picked nothing");
        const tavemtest::Azione clic{Mossa::Clic, 0, -200, 0, 0, 0, 0, 0, ""};
        scimmia.esegui(clic);
        QCOMPARE(scimmia.dopoAzione(clic), QString());
        const QString guasto = scimmia.allaFine();
        scimmia.congeda();
        QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    }
    void listeRidotte()
    {
        QFETCH(tavemtest::Azioni, azioni);
        QVERIFY(riavvia());
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        const QString guasto = scimmia.ripeti(azioni);
        scimmia.congeda();
        QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    }
};

class TestScimmiaLunga : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    void semi()
    {
        // A child of a shrink: the list of its file, and nothing else.
        if (const QString file = qEnvironmentVariable(kEsegui); !file.isEmpty()) {
            tavemtest::Azioni azioni;
            QFile lista(file);
            QVERIFY(lista.open(QIODevice::ReadOnly));
            QVERIFY(tavemtest::daTesto(QString::fromLatin1(lista.readAll()), azioni));
            tavemtest::Scimmia scimmia(*this);
            QCOMPARE(scimmia.prepara(), QString());
            const QString guasto = scimmia.ripeti(azioni);
            scimmia.congeda();
            QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
            return;
        }
        // The list a run left when it died (a crash, a sanitizer's report), shrunk.
        if (const QString file = qEnvironmentVariable(kRiduci); !file.isEmpty()) {
            tavemtest::Azioni azioni;
            QFile lista(file);
            QVERIFY(lista.open(QIODevice::ReadOnly));
            QVERIFY(tavemtest::daTesto(QString::fromLatin1(lista.readAll()), azioni));
            // Shrunk to the way it fails now, else the shrink may slide to another fault.
            QString comeFallisce;
            QVERIFY2(fallisceNelFiglio(azioni, QString(), &comeFallisce), "the list no longer fails when played again");
            riduciEStampa(azioni, comeFallisce, file.section(QLatin1Char('.'), 0, -2) + QStringLiteral("-ridotta.txt"));
            return;
        }
        // "3" or "1-10": the seeds to run.
        const QString semi = qEnvironmentVariable(kSemi, QStringLiteral("1-10"));
        const quint32 primo = semi.section(QLatin1Char('-'), 0, 0).toUInt();
        const quint32 ultimo = semi.contains(QLatin1Char('-')) ? semi.section(QLatin1Char('-'), 1, 1).toUInt() : primo;
        const int azioni = qEnvironmentVariableIsSet(kAzioni) ? qEnvironmentVariableIntValue(kAzioni) : kAzioniLunghe;
        QStringList guasti;
        for (quint32 seme = primo; seme <= ultimo; ++seme) {
            if (seme != primo)
                QVERIFY(riavvia());
            tavemtest::Scimmia scimmia(*this);
            QCOMPARE(scimmia.prepara(), QString());
            const QString nome = QStringLiteral("scimmia-%1").arg(seme);
            QFile registro(nellaCartella(nome + QStringLiteral(".txt")));
            QVERIFY(registro.open(QIODevice::WriteOnly | QIODevice::Truncate));
            tavemtest::Azioni fatte;
            const QString guasto = scimmia.corri(seme, azioni, fatte, &registro);
            scimmia.congeda();
            registro.close();
            qInfo("seed %u: %d actions, %s", seme, int(fatte.size()), guasto.isEmpty() ? "every rule kept" : qPrintable(guasto));
            if (guasto.isEmpty())
                continue;
            guasti << QStringLiteral("seed %1: %2").arg(seme).arg(guasto);
            riduciEStampa(fatte, guasto, nellaCartella(nome + QStringLiteral("-ridotta.txt")));
        }
        QVERIFY2(guasti.isEmpty(), qPrintable(guasti.join(QLatin1Char('\n'))));
    }
};

TAVEM_TEST(TestScimmia)
TAVEM_TEST(TestScimmiaLunga)
} // namespace
} // namespace tst_scimmia

#include "tst_scimmia.moc"
