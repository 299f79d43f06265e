// The generators' shared frame: each number field keeps its own validity and a refused
// number never reaches its parameter; the settings file comes from the user's folder or
// the program's, a record cut short or out of range is refused whole; a run too large is
// refused; the made elements go into one undo step, grouped or one by one.
#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "generators/dialoggeneratore.h"
#include "generators/impostazionigeneratore.h"
#include "scene/scene.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

namespace tst_cornicegeneratore {
namespace {

const QString kNomeProva = QStringLiteral("cornice_prova.tvmcfg");

// A generator with two length fields and nothing else: what the frame gives it.
class GeneratoreProva : public DialogGeneratore
{
public:
    explicit GeneratoreProva(QWidget* parent)
        : DialogGeneratore(parent)
        , campoA(new QLineEdit(this))
        , campoB(new QLineEdit(this))
    {
    }
    bool leggiA() { return leggiLunghezza(campoA, 0, 100, a); }
    bool leggiB() { return leggiLunghezza(campoB, 0, 1e99, b); }
    bool accettabile() const { return datiAccettabili(QStringLiteral("Errore in inserimento dati. Operazione non eseguita")); }
    // `quanti` polygon solids on the current floor, each finished as a generator does.
    void crea(int quanti)
    {
        for (int i = 0; i < quanti; ++i) {
            auto* p = new CTipoSolSpezRec(QPolygonF({{0.0 + i, 0}, {10.0 + i, 0}, {10.0 + i, 10}}), pianoCorrente());
            p->setMyDocument(mainWin);
            impilaSopra(p);
            p->setSelectableMovable();
            listaElementiCreati.append(p);
        }
    }
    void registra(bool raggruppa)
    {
        mainWin->undoStack->beginMacro(QStringLiteral("Prova"));
        registraCreati(raggruppa);
        mainWin->undoStack->endMacro();
    }
    using DialogGeneratore::conteggioAmmesso;

    QLineEdit* campoA;
    QLineEdit* campoB;
    double a = 5;
    double b = 7;
};

void scriviFile(const QString& percorso, const QByteArray& byte)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(byte);
}

QByteArray record(qint32 formato, double valore, bool interi = true)
{
    QByteArray byte;
    QDataStream out(&byte, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << formato;
    if (interi)
        out << valore;
    else
        out << qint16(1);
    return byte;
}

// The test record: the format number and one length between 0 and 1000.
bool leggiRecord(QDataStream& in, double& valore)
{
    qint32 formato = 0;
    double letto = 0;
    in >> formato >> letto;
    if (in.status() != QDataStream::Ok || !impostazioniGeneratore::entro(letto, 0.0, 1000.0))
        return false;
    valore = letto;
    return true;
}

void togliFile()
{
    QFile::remove(fileImpostazioni::percorsoUtente(kNomeProva));
    QFile::remove(cartellaProgramma::file(kNomeProva));
    for (const QString& cartella : {fileImpostazioni::cartellaUtente(), cartellaProgramma::percorso()})
        for (const QString& nome : QDir(cartella).entryList({kNomeProva + QStringLiteral("*")}))
            QFile::remove(cartella + QLatin1Char('/') + nome);
}

} // namespace

class CampiNumerici : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A refused field stays refused while another is accepted; its number never
    // reaches the parameter; putting it right makes the dialog valid again.
    void ogniCampoTieneLaSuaValidita()
    {
        tavemtest::FinestraProva<> f;
        GeneratoreProva g(&f.w());
        QVERIFY(g.datiValidi());
        g.campoA->setText(QStringLiteral("150"));
        QVERIFY(!g.leggiA());
        QCOMPARE(g.a, 5.0);
        QCOMPARE(f.prompter.avvisi.value(0), QStringLiteral("Valore troppo grande"));
        g.campoB->setText(QStringLiteral("30"));
        QVERIFY(g.leggiB());
        QCOMPARE(g.b, 30.0);
        QVERIFY(!g.datiValidi());
        f.prompter.avvisi.clear();
        QVERIFY(!g.accettabile());
        QCOMPARE(f.prompter.avvisi, QStringList{QStringLiteral("Errore in inserimento dati. Operazione non eseguita")});
        g.campoA->setText(QStringLiteral("abc"));
        QVERIFY(!g.leggiA());
        QCOMPARE(g.a, 5.0);
        g.campoA->setText(QStringLiteral("40"));
        QVERIFY(g.leggiA());
        QCOMPARE(g.a, 40.0);
        QVERIFY(g.datiValidi());
        QVERIFY(g.accettabile());
    }
    // An expression in metres is stored in centimetres and stays shown as typed.
    void espressioneInMetri()
    {
        tavemtest::FinestraProva<> f;
        f.w().FormatLunghezza().setUnitaDiMisura(MyFormatter::kmetri);
        GeneratoreProva g(&f.w());
        g.campoB->setText(QStringLiteral("2*3"));
        QVERIFY(g.leggiB());
        QCOMPARE(g.b, 600.0);
        QCOMPARE(g.campoB->text(), QStringLiteral("2*3"));
    }
    // Without a main window nothing is accepted.
    void senzaFinestraNienteDaFare()
    {
        tavemtest::PrompterProva prompter;
        GeneratoreProva g(nullptr);
        QVERIFY(!g.accettabile());
        QCOMPARE(prompter.avvisi.size(), 1);
    }
};

class FileImpostazioni : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { togliFile(); }
    void cleanup() { togliFile(); }

    void nessunFileLasciaIValoriPropri()
    {
        double valore = 42;
        QVERIFY(!impostazioniGeneratore::leggi(kNomeProva, [&](QDataStream& in) { return leggiRecord(in, valore); }));
        QCOMPARE(valore, 42.0);
    }
    // The program's folder serves until the user has a file of his own, which wins.
    void cartellaProgrammaPoiUtente()
    {
        scriviFile(cartellaProgramma::file(kNomeProva), record(100, 12.5));
        double valore = 42;
        const auto lettore = [&](QDataStream& in) { return leggiRecord(in, valore); };
        QVERIFY(impostazioniGeneratore::leggi(kNomeProva, lettore));
        QCOMPARE(valore, 12.5);
        QVERIFY(impostazioniGeneratore::scrivi(kNomeProva, [](QDataStream& out) { out << qint32(100) << 99.0; }));
        QCOMPARE(QFile(fileImpostazioni::percorsoUtente(kNomeProva)).size(), 12);
        QVERIFY(impostazioniGeneratore::leggi(kNomeProva, lettore));
        QCOMPARE(valore, 99.0);
        // The program's copy is never written.
        QFile programma(cartellaProgramma::file(kNomeProva));
        QVERIFY(programma.open(QIODevice::ReadOnly));
        QCOMPARE(programma.readAll(), record(100, 12.5));
        QVERIFY(QDir(fileImpostazioni::cartellaUtente()).entryList({kNomeProva + QStringLiteral(".*")}).isEmpty());
    }
    // A record cut short, or holding a value outside its field, is refused whole.
    void recordRifiutati_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::newRow("cut short") << record(100, 0, false);
        QTest::newRow("only the format") << record(100, 0).left(4);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("out of range") << record(100, 5000);
        QTest::newRow("not a number") << record(100, qQNaN());
    }
    void recordRifiutati()
    {
        QFETCH(QByteArray, byte);
        scriviFile(fileImpostazioni::percorsoUtente(kNomeProva), byte);
        double valore = 42;
        QVERIFY(!impostazioniGeneratore::leggi(kNomeProva, [&](QDataStream& in) { return leggiRecord(in, valore); }));
        QCOMPARE(valore, 42.0);
    }
    // A file that cannot be written is told in the log and answered false.
    void scritturaFallita()
    {
        QDir().mkpath(fileImpostazioni::percorsoUtente(kNomeProva));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written")));
        QVERIFY(!impostazioniGeneratore::scrivi(kNomeProva, [](QDataStream& out) { out << qint32(100); }));
        QDir(fileImpostazioni::percorsoUtente(kNomeProva)).removeRecursively();
    }
};

class Registrazione : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void conteggioMassimo()
    {
        tavemtest::PrompterProva prompter;
        QVERIFY(GeneratoreProva::conteggioAmmesso(DialogGeneratore::kMassimoElementi));
        QVERIFY(prompter.avvisi.isEmpty());
        QVERIFY(!GeneratoreProva::conteggioAmmesso(70000.0 * 70000));
        QCOMPARE(prompter.avvisi.size(), 1);
        QVERIFY(prompter.avvisi.first().contains(QStringLiteral("4900000000")));
        // A count past any integer type is still told.
        QVERIFY(!GeneratoreProva::conteggioAmmesso(1e98));
        QVERIFY(prompter.avvisi.last().contains(QStringLiteral("1e+98")));
    }
    // Each new element lies above the one before.
    void impilati()
    {
        tavemtest::FinestraProva<> f;
        GeneratoreProva g(&f.w());
        g.crea(2);
        QVERIFY(g.elementiCreati().at(1)->zValue() > g.elementiCreati().at(0)->zValue());
        QCOMPARE(g.elementiCreati().at(1)->zValue(), f.w().getScene()->zValueMassimo());
    }
    // Grouped: one undo step holding one group; its undo removes everything.
    void raggruppatiInUnPasso()
    {
        tavemtest::FinestraProva<> f;
        QUndoStack* pila = f.w().undoStack;
        const int prima = pila->count();
        GeneratoreProva g(&f.w());
        g.crea(3);
        g.registra(true);
        QCOMPARE(pila->count(), prima + 1);
        auto* gruppo = dynamic_cast<CTipoObjRec*>(g.elementiCreati().first()->parentItem());
        QVERIFY(gruppo);
        QCOMPARE(gruppo->parentItem(), f.w().currentLayer());
        for (QGraphicsItem* item : g.elementiCreati())
            QCOMPARE(item->parentItem(), gruppo);
        QVERIFY(!gruppo->deleted());
        pila->undo();
        QVERIFY(gruppo->deleted());
        QVERIFY(!gruppo->isVisible());
    }
    // Ungrouped: one add command per element, in creation order, in the same step.
    void unoAUnoInUnPasso()
    {
        tavemtest::FinestraProva<> f;
        QUndoStack* pila = f.w().undoStack;
        const int prima = pila->count();
        GeneratoreProva g(&f.w());
        g.crea(3);
        g.registra(false);
        QCOMPARE(pila->count(), prima + 1);
        QCOMPARE(pila->command(pila->count() - 1)->childCount(), 3);
        pila->undo();
        for (QGraphicsItem* item : g.elementiCreati()) {
            QCOMPARE(item->parentItem(), f.w().currentLayer());
            QVERIFY(dynamic_cast<CTipoSolSpezRec*>(item)->deleted());
        }
    }
};

TAVEM_TEST(CampiNumerici)
TAVEM_TEST(FileImpostazioni)
TAVEM_TEST(Registrazione)

} // namespace tst_cornicegeneratore

#include "tst_cornicegeneratore.moc"
