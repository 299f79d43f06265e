// Files that are not what they seem, opened as a user does: a saved document cut short
// at its end opens with what could be read and a message saying what could not; a
// picture renamed as a document is refused with the program's own message and the
// document on screen stays as it was.
#include "app/nuovasessione.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QUndoStack>

namespace tst_percorsofiledanneggiati {
namespace {

// Two walls, drawn as two drags (the tool keeps the drag on a face of the wall).
const QLineF kMuri[] = {QLineF(0, 0, 500, 0), QLineF(500, 0, 500, 300)};
// What is cut off the end of the saved document: inside its last block.
constexpr qint64 kByteTagliati = 16;

class TestPercorsoFileDanneggiati : public tavemtest::ProvaUtente
{
    Q_OBJECT

    QList<QStringList> m_avvii;

    QList<QLineF> muri() const
    {
        QList<QLineF> assi;
        for (QGraphicsItem* item : finestra().currentLayer()->childItems())
            if (auto* muro = dynamic_cast<CTipoMurRec*>(item); muro && !muro->deleted() && muro->isVisible())
                assi << muro->getAxeScene();
        return assi;
    }

    // What the document on screen is, as the user sees it.
    struct Stato
    {
        QList<QLineF> muri;
        QString titolo;
        bool modificato;
        int piani;
    };

    Stato stato() const
    {
        return {muri(), finestra().windowFilePath(), finestra().isWindowModified(),
                int(finestra().mainHdl.size())};
    }

    void confronta(const Stato& dopo, const Stato& prima)
    {
        QCOMPARE(dopo.muri, prima.muri);
        QCOMPARE(dopo.titolo, prima.titolo);
        QCOMPARE(dopo.modificato, prima.modificato);
        QCOMPARE(dopo.piani, prima.piani);
    }

protected:
    void preparaClasse() override
    {
        nuovaSessione::imposta([this](const QString&, const QStringList& argomenti) {
            m_avvii << argomenti;
            return true;
        });
    }

public:
    ~TestPercorsoFileDanneggiati() override { nuovaSessione::ripristina(); }

private Q_SLOTS:
    void aDocumentCutShortOpensWithWhatWasRead()
    {
        QVERIFY(premi("toolButton_Muri"));
        for (const QLineF& muro : kMuri)
            trascina(muro.p1(), muro.p2());
        tasto(Qt::Key_Escape);
        const QList<QLineF> disegnati = muri();
        QCOMPARE(disegnati.size(), 2);
        const QString intero = percorso(QStringLiteral("intero.tvmc"));
        prompter().fileDaSalvare << intero;
        QVERIFY(premi("actionSalva_Disegno"));
        QVERIFY(premi("actionEsci"));

        QFile file(intero);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray byte = file.readAll();
        QVERIFY(byte.size() > kByteTagliati);
        const QString danneggiato = percorso(QStringLiteral("danneggiato.tvmc"));
        QFile copia(danneggiato);
        QVERIFY(copia.open(QIODevice::WriteOnly));
        QVERIFY(copia.write(byte.left(byte.size() - kByteTagliati)) > 0);
        copia.close();

        QVERIFY(riavvia());
        prompter().messaggi.clear();
        prompter().fileDaAprire << danneggiato;
        QVERIFY(premi("actionApri"));
        QCOMPARE(prompter().messaggi.size(), 1);
        const QString messaggio = prompter().messaggi.first();
        QVERIFY2(messaggio.contains(danneggiato) && messaggio.contains(QLatin1String("impostazioni di stampa")),
                 qPrintable(messaggio));
        QVERIFY2(!messaggio.contains(QLatin1Char('%')), qPrintable(messaggio));
        QCOMPARE(muri(), disegnati);
        // What is on screen is not the file: saving it asks for a new name and the
        // damaged file stays as it is.
        QVERIFY(finestra().isWindowModified());
        QVERIFY(premi("actionSalva_Disegno"));
        QCOMPARE(QFileInfo(danneggiato).size(), byte.size() - kByteTagliati);
    }

    void aPictureNamedAsADocumentIsRefused()
    {
        const QString figura = percorso(QStringLiteral("figura.tvmc"));
        QImage immagine(64, 48, QImage::Format_RGB32);
        immagine.fill(Qt::darkCyan);
        QVERIFY(immagine.save(figura, "PNG"));

        // With a drawing on screen, another instance opens the file.
        const Stato conDisegno = stato();
        QVERIFY(!conDisegno.muri.isEmpty());
        prompter().messaggi.clear();
        prompter().fileDaAprire << figura;
        QVERIFY(premi("actionApri"));
        QCOMPARE(m_avvii.size(), 1);
        QCOMPARE(m_avvii.first(), (QStringList{figura, QStringLiteral("new")}));
        confronta(stato(), conDisegno);
        if (QTest::currentTestFailed())
            return;

        // That instance, empty, refuses it and stays empty.
        QVERIFY(riavvia());
        const Stato vuoto = stato();
        prompter().messaggi.clear();
        prompter().fileDaAprire << figura;
        QVERIFY(premi("actionApri"));
        QCOMPARE(prompter().messaggi, QStringList{QStringLiteral("Non è un file di Tavem.Cad!")});
        confronta(stato(), vuoto);
        QVERIFY(finestra().currentLayer());
    }

    // A file refused after its header leaves every setting as it was, the undo limit
    // among them; a good one then brings its own.
    void aRefusedDocumentLeavesTheSettingsAsTheyWere()
    {
        QVERIFY(riavvia());
        QVERIFY(premi("toolButton_Muri"));
        trascina(kMuri[0].p1(), kMuri[0].p2());
        tasto(Qt::Key_Escape);
        const QString intero = percorso(QStringLiteral("limite.tvmc"));
        prompter().fileDaSalvare << intero;
        QVERIFY(premi("actionSalva_Disegno"));
        const int limiteDelDocumento = finestra().gPOE.numeroLivelliAnnullaRipeti;
        QFile file(intero);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray byte = file.readAll();
        // Cut in the middle of the floors: refused whole.
        const QString rifiutato = percorso(QStringLiteral("limite_rifiutato.tvmc"));
        QFile copia(rifiutato);
        QVERIFY(copia.open(QIODevice::WriteOnly));
        QVERIFY(copia.write(byte.left(byte.size() / 2)) > 0);
        copia.close();

        QVERIFY(riavvia());
        const int limite = finestra().undoStack->undoLimit();
        const tipoPOE poe = finestra().gPOE;
        prompter().messaggi.clear();
        prompter().fileDaAprire << rifiutato;
        QVERIFY(premi("actionApri"));
        QCOMPARE(prompter().messaggi.size(), 1);
        QVERIFY(muri().isEmpty());
        QCOMPARE(finestra().undoStack->undoLimit(), limite);
        QCOMPARE(finestra().gPOE.numeroLivelliAnnullaRipeti, poe.numeroLivelliAnnullaRipeti);

        prompter().fileDaAprire << intero;
        QVERIFY(premi("actionApri"));
        QCOMPARE(muri().size(), 1);
        QCOMPARE(finestra().undoStack->undoLimit(), limiteDelDocumento);
    }
};

TAVEM_TEST(TestPercorsoFileDanneggiati)
} // namespace
} // namespace tst_percorsofiledanneggiati

#include "tst_percorsofiledanneggiati.moc"
