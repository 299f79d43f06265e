// The program's diagnostics: each area's debug lines stay off until QT_LOGGING_RULES
// asks for them; a warning whose cause repeats for every element is written once; a
// reader's damage line says at which byte the reader stopped.
#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/letturaflusso.h"
#include "elements/ctipomurrec.h"
#include "styles/cspessorelinee.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <vector>

using namespace tavemtest;

namespace tst_registro {
namespace {

constexpr int kMuri = 200;
const QString kSenzaSpessore = QStringLiteral("CTipoMurRec: no line thickness at index 2 - the pen keeps its width");

// Every message written while it lives, kept in place of being printed.
class Raccolta
{
public:
    Raccolta()
    {
        s_righe.clear();
        m_precedente = qInstallMessageHandler(&Raccolta::gestore);
    }
    ~Raccolta() { qInstallMessageHandler(m_precedente); }
    Raccolta(const Raccolta&) = delete;
    Raccolta& operator=(const Raccolta&) = delete;

    // Lines of kind `tipo` that contain `testo`.
    static QStringList righe(QtMsgType tipo, const QString& testo)
    {
        QStringList trovate;
        for (const auto& [t, riga] : std::as_const(s_righe)) {
            if (t == tipo && riga.contains(testo))
                trovate.append(riga);
        }
        return trovate;
    }

private:
    static void gestore(QtMsgType tipo, const QMessageLogContext&, const QString& testo)
    {
        s_righe.append({tipo, testo});
    }
    static inline QList<std::pair<QtMsgType, QString>> s_righe;
    QtMessageHandler m_precedente = nullptr;
};

// A window whose thickness table is empty, as in a document that lost it: every wall
// finds no thickness for its pen.
class FinestraSenzaSpessori : public MainWindow
{
public:
    FinestraSenzaSpessori()
    {
        qDeleteAll(m_listSpessorePenne);
        m_listSpessorePenne.clear();
    }
};

const QLoggingCategory* const kCategorie[] = {&logCore(),  &logElementi(), &logScena(),   &logComandi(),
                                               &logDocumento(), &logApp(), &logEditing(), &logStili(),
                                               &logDialoghi(),  &logVista3d(), &logRender(), &logPiattaforma()};

class TestRegistro : public QObject
{
    Q_OBJECT

private slots:
    void init() { avvisoUnico::dimentica(); }
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void debugOffUntilTheRulesAskForIt()
    {
        for (const QLoggingCategory* categoria : kCategorie) {
            const char* nome = categoria->categoryName();
            QVERIFY2(QByteArray(nome).startsWith("tavem."), nome);
            QVERIFY2(!categoria->isDebugEnabled(), nome);
            QVERIFY2(categoria->isWarningEnabled(), nome);
        }
        QLoggingCategory::setFilterRules(QStringLiteral("tavem.*.debug=true"));
        for (const QLoggingCategory* categoria : kCategorie)
            QVERIFY2(categoria->isDebugEnabled(), categoria->categoryName());
        QLoggingCategory::setFilterRules(QStringLiteral("tavem.view3d.debug=true"));
        QVERIFY(logVista3d().isDebugEnabled());
        QVERIFY(!logScena().isDebugEnabled());
    }

    // The cause is the missing entry, not the wall: thousands of walls give one line.
    void aMissingThicknessIsToldOnceForAllWalls()
    {
        FinestraSenzaSpessori win;
        const Raccolta raccolta;
        std::vector<std::unique_ptr<CTipoMurRec>> muri;
        for (int i = 0; i < kMuri; ++i) {
            muri.push_back(std::make_unique<CTipoMurRec>(nullptr, &win));
            muri.back()->setPenSpessore(3);
        }
        QCOMPARE(Raccolta::righe(QtWarningMsg, QStringLiteral("no line thickness")), QStringList{kSenzaSpessore});
    }

    void eachCauseOfASiteIsToldOnce()
    {
        const Raccolta raccolta;
        for (int i = 0; i < kMuri; ++i)
            AVVISO_UNA_VOLTA(logCore, i % 2) << "prova: cause" << i % 2;
        QCOMPARE(Raccolta::righe(QtWarningMsg, QStringLiteral("prova: cause")),
                 (QStringList{QStringLiteral("prova: cause 0"), QStringLiteral("prova: cause 1")}));
    }

    // Past the bound one line says that new causes are no longer written.
    void theCausesRememberedAreBounded()
    {
        const Raccolta raccolta;
        for (int i = 0; i < avvisoUnico::kMassimoCause + kMuri; ++i)
            AVVISO_UNA_VOLTA(logCore, i) << "prova: cause" << i;
        QCOMPARE(Raccolta::righe(QtWarningMsg, QStringLiteral("prova: cause")).size(), avvisoUnico::kMassimoCause);
        QCOMPARE(Raccolta::righe(QtWarningMsg, QStringLiteral("further new ones are not written")).size(), 1);
    }

    // Clearing a scene destroys its walls while they are in it: a trace, not a warning.
    void wallsDestroyedInASceneLeaveOnlyADebugTrace()
    {
        MainWindow win;
        for (const bool debug : {false, true}) {
            QLoggingCategory::setFilterRules(debug ? QStringLiteral("tavem.elements.debug=true") : QString());
            const Raccolta raccolta;
            {
                QGraphicsScene scena;
                for (int i = 0; i < kMuri; ++i)
                    scena.addItem(new CTipoMurRec(nullptr, &win));
            }
            QVERIFY(Raccolta::righe(QtWarningMsg, QStringLiteral("con scene")).isEmpty());
            QCOMPARE(Raccolta::righe(QtDebugMsg, QStringLiteral("Dtor Muro con scene!")).size(), debug ? kMuri : 0);
        }
    }

    void aDamageLineSaysWhereTheReaderStopped()
    {
        // A text whose stored length runs past the data: the reader stops at its length.
        const QByteArray bytes = writeBytes([](QDataStream& o) { o << qint32(7) << quint32(1000) << qint16(0); });
        QDataStream in(bytes);
        qint32 primo = 0;
        in >> primo;
        QString testo;
        const Raccolta raccolta;
        QVERIFY(!letturaFlusso::leggiStringa(in, testo));
        const QString atteso = QStringLiteral("Record danneggiato: testo di 1000 byte oltre la fine dei dati at byte 4");
        QCOMPARE(Raccolta::righe(QtWarningMsg, QStringLiteral("oltre la fine dei dati")), QStringList{atteso});
    }

    void planTransformsJudged_data()
    {
        QTest::addColumn<QTransform>("trasformazione");
        QTest::addColumn<bool>("accettata");
        QTest::newRow("rotated, mirrored and scaled")
            << QTransform().rotate(30).scale(-2, 0.5).translate(10, -4) << true;
        QTest::newRow("perspective") << QTransform(1, 0, 0.001, 0, 1, 0, 0, 0, 1) << false;
        QTest::newRow("non-number in the corner") << QTransform(1, 0, 0, 0, 1, 0, 0, 0, qQNaN()) << false;
        QTest::newRow("infinite scale") << QTransform(qInf(), 0, 0, 0, 1, 0, 0, 0, 1) << false;
    }
    void planTransformsJudged()
    {
        QFETCH(QTransform, trasformazione);
        QFETCH(bool, accettata);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { o << trasformazione; });
        QDataStream in(bytes);
        QTransform letta;
        const Raccolta raccolta;
        QCOMPARE(letturaFlusso::leggiTrasformazionePiana(in, letta), accettata);
        QCOMPARE(in.status() == QDataStream::Ok, accettata);
        if (accettata)
            QCOMPARE(letta, trasformazione);
        else
            QCOMPARE(letta, QTransform());
    }

    // A wall record cut anywhere: its damage line names a byte within what was there.
    void aTruncatedWallRecordSaysWhere()
    {
        MainWindow win;
        CTipoMurRec sorgente(nullptr, &win);
        sorgente.setLine(QLineF(0, 0, 400, 0));
        const QByteArray intero = writeBytes([&](QDataStream& o) { sorgente.serialize(o); });
        static const QRegularExpression dove(QStringLiteral("at byte (\\d+)$"));
        for (const int n : {4, int(intero.size() / 2), int(intero.size() - 1)}) {
            CTipoMurRec letto(nullptr, &win);
            const Raccolta raccolta;
            QVERIFY(readBytes(intero.left(n), [&](QDataStream& s) { letto.deserialize(s); }) != QDataStream::Ok);
            const QStringList danni = Raccolta::righe(QtWarningMsg, QStringLiteral("damaged"));
            QVERIFY2(!danni.isEmpty(), qPrintable(QString::number(n)));
            for (const QString& riga : danni) {
                const QRegularExpressionMatch trovato = dove.match(riga);
                QVERIFY2(trovato.hasMatch(), qPrintable(riga));
                QVERIFY2(trovato.captured(1).toInt() <= n, qPrintable(riga));
            }
        }
    }
};

TAVEM_TEST(TestRegistro)

} // namespace
} // namespace tst_registro

#include "tst_registro.moc"
