// "Importa vecchia versione...": the chooser cancelled, the modified-document question
// (Cancel keeps everything), the 3D warning with Alt held, the imported drawing
// untitled and unmodified, a damaged file that leaves the document and its name, and
// the imported drawing saved and reopened in the current format.
#include "app/formmainwindow.h"
#include "document/cserialize.h"
#include "tests/files/filevecchioformato.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace tavemtest;

namespace tst_importavecchiaversione {
namespace {

// Answers the chooser with `nomeDaAprire`, the save question with
// `rispostaSalvataggio`, and records every yes-or-no question.
class PrompterImporta : public PrompterRegistra
{
public:
    // The answer to every yes-or-no question is rispostaSi, which starts false, so the
    // colour-table question of an import is declined unless a test sets it. The tests read the
    // save question from the same list, domande, ahead of this one.
    bool question(const QString& text, const QString&) override
    {
        domande << text;
        return rispostaSi;
    }
    bool rispostaSi = false;
};

// An old document of two floors written into `cartella`.
QString scriviVecchio(const QTemporaryDir& cartella, const QByteArray& dati)
{
    // The name is fixed, so a second call with the same folder replaces the first file.
    const QString percorso = cartella.filePath(QStringLiteral("vecchio.mtvm"));
    QFile file(percorso);
    // A short write counts as a failure too, and both give a null path. The QFile closes when the
    // function returns, so the bytes are on disk before the import opens the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size())
        return QString();
    return percorso;
}

// The first floor keeps the defaults of PianoVecchio, and the tests expect it back as "Piano
// terra". The second is named and raised to 300. The order of the scrivi calls is the floor order
// the tests compare.
QByteArray dueFloors()
{
    FileVecchioFormato f;
    PianoVecchio terra;
    PianoVecchio primo;
    primo.nome = "Primo";
    primo.quota = 300;
    CostruttoreVecchioFormato c;
    terra.scrivi(c);
    primo.scrivi(c);
    // Must match the number of floors written into c: two scrivi calls, so 2.
    f.tracingCount = 2;
    f.piani = c.dati();
    return f.costruisci();
}

// Names in list order, so one comparison covers the number of floors, their names and their
// sequence.
QStringList nomiPiani(const MainWindow& w)
{
    QStringList nomi;
    for (CTipoLucRec* piano : w.mainHdl)
        nomi << piano->getNomeLuc();
    return nomi;
}

class TestImportaVecchiaVersione : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // nomeDaAprire is left unset, which stands for a cancelled chooser. The document is marked
    // modified and yet no question may appear, so the chooser has to come before the save
    // question.
    void sceltaAnnullata()
    {
        PrompterImporta prompter;
        FinestraDocumento w;
        CTipoLucRec* mio = w.nuovoPiano(QStringLiteral("Mio"));
        w.setWindowModified(true);
        w.ui->actionImporta_vecchia_versione->trigger();
        QVERIFY(prompter.domande.isEmpty());
        QCOMPARE(w.mainHdl, QList<CTipoLucRec*>{mio});
        QVERIFY(w.isWindowModified());
        // Leaving early must not leave the repainting of the window switched off.
        QVERIFY(w.updatesEnabled());
    }

    void documentoModificatoAnnulla()
    {
        // Locals are destroyed in reverse order, so the window goes first, then the prompter it
        // may still ask, and last the folder with the file.
        QTemporaryDir cartella;
        PrompterImporta prompter;
        prompter.nomeDaAprire = scriviVecchio(cartella, dueFloors());
        prompter.rispostaSalvataggio = Prompter::SaveChoice::Cancel;
        FinestraDocumento w;
        CTipoLucRec* mio = w.nuovoPiano(QStringLiteral("Mio"));
        w.setWindowModified(true);
        // A bare command does nothing but raises the stack count to 1, so a stack cleared by
        // mistake would show as 0.
        w.undoStack->push(new QUndoCommand(QStringLiteral("prova")));
        w.ui->actionImporta_vecchia_versione->trigger();
        QCOMPARE(prompter.domande.size(), 1);
        QCOMPARE(prompter.domande.first(), QStringLiteral("Il documento \"Senza Nome\" e' stato modificato."));
        QCOMPARE(w.mainHdl, QList<CTipoLucRec*>{mio});
        // Being in the list is not enough: a floor already taken out of the scene would still pass
        // the comparison above.
        QCOMPARE(mio->scene(), w.getScene());
        QVERIFY(w.isWindowModified());
        QCOMPARE(w.undoStack->count(), 1);
    }

    void importaSenzaTitolo()
    {
        QTemporaryDir cartella;
        PrompterImporta prompter;
        prompter.nomeDaAprire = scriviVecchio(cartella, dueFloors());
        prompter.rispostaSalvataggio = Prompter::SaveChoice::Discard;
        FinestraDocumento w;
        w.nuovoPiano(QStringLiteral("Mio"));
        // The document gets a name beforehand, so that an empty name afterwards shows the import
        // cleared it.
        w.m_documentFileName = cartella.filePath(QStringLiteral("mio.tvmc"));
        w.setWindowModified(true);
        w.undoStack->push(new QUndoCommand(QStringLiteral("prova")));
        w.ui->actionImporta_vecchia_versione->trigger();
        // Order matters here: the save question comes first, at index 0, and the colour-table
        // question follows once the changes are discarded.
        QCOMPARE(prompter.domande.size(), 2);
        QCOMPARE(prompter.domande.at(1), QStringLiteral("Creazione tabella colori preferiti in base ai materiali?"));
        QCOMPARE(nomiPiani(w), (QStringList{QStringLiteral("Piano terra"), QStringLiteral("Primo")}));
        QVERIFY(w.m_documentFileName.isEmpty());
        QVERIFY(!w.isWindowModified());
        QCOMPARE(w.undoStack->count(), 0);
        QVERIFY(w.updatesEnabled());
        for (CTipoLucRec* piano : w.mainHdl)
            QVERIFY(piano->getLcVis3D());
        // The old floor is gone from the scene.
        int piani = 0;
        // Counts in the scene rather than in mainHdl: an old floor dropped from the list but left
        // in the scene would make 3. The overlay layer has the same item type as a floor, so it is
        // left out by its pointer.
        for (QGraphicsItem* item : w.getScene()->items())
            piani += item->type() == tipoItem(TYPE_PIANI) && item != w.overlayLayer ? 1 : 0;
        QCOMPARE(piani, 2);
    }

    void documentoNonModificatoNessunaDomandaDiSalvare()
    {
        QTemporaryDir cartella;
        PrompterImporta prompter;
        prompter.nomeDaAprire = scriviVecchio(cartella, dueFloors());
        FinestraDocumento w;
        w.ui->actionImporta_vecchia_versione->trigger();
        // Compares the whole list, so an unneeded save question would fail here even if the import
        // went well.
        QCOMPARE(prompter.domande, QStringList{QStringLiteral("Creazione tabella colori preferiti in base ai materiali?")});
        QCOMPARE(w.mainHdl.size(), 2);
    }

    void altDisabilitaIPianiIn3D()
    {
        QTemporaryDir cartella;
        PrompterImporta prompter;
        prompter.nomeDaAprire = scriviVecchio(cartella, dueFloors());
        FinestraDocumento w;
        w.show();
        // The key press goes to the native window handle, which exists once the window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Sent to the QWindow, the key passes through Qt's input handling, which updates the
        // application-wide modifiers. The next line confirms it before the import relies on them.
        QTest::keyPress(w.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier));
        w.ui->actionImporta_vecchia_versione->trigger();
        // Released before the checks: a failing check returns from the function at once and would
        // leave Alt held for the tests that follow.
        QTest::keyRelease(w.windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        QVERIFY(!prompter.messaggi.isEmpty());
        QCOMPARE(prompter.messaggi.first(), QStringLiteral("Piani nel modello 3d verranno disabilitati!"));
        QCOMPARE(w.mainHdl.size(), 2);
        for (CTipoLucRec* piano : w.mainHdl)
            QVERIFY(!piano->getLcVis3D());
    }

    // A damaged file: one message, and the document keeps its floors, name and mark.
    void fileDanneggiato()
    {
        QTemporaryDir cartella;
        PrompterImporta prompter;
        const QByteArray intero = dueFloors();
        // Half of a valid file: it starts correctly and ends too early, so the failure comes from
        // missing data and not from a wrong beginning.
        prompter.nomeDaAprire = scriviVecchio(cartella, intero.left(intero.size() / 2));
        FinestraDocumento w;
        CTipoLucRec* mio = w.nuovoPiano(QStringLiteral("Mio"));
        const QString nome = cartella.filePath(QStringLiteral("mio.tvmc"));
        w.m_documentFileName = nome;
        w.ui->actionImporta_vecchia_versione->trigger();
        QCOMPARE(prompter.messaggi.size(), 1);
        // Looks for one word, so the rest of the message can change without breaking the test.
        QVERIFY2(prompter.messaggi.first().contains(QStringLiteral("danneggiato")),
                 qPrintable(prompter.messaggi.first()));
        QCOMPARE(w.mainHdl, QList<CTipoLucRec*>{mio});
        QCOMPARE(w.m_documentFileName, nome);
        QVERIFY(w.updatesEnabled());
    }

    void salvatoERiaperto()
    {
        QTemporaryDir cartella;
        PrompterImporta prompter;
        prompter.nomeDaAprire = scriviVecchio(cartella, dueFloors());
        FinestraDocumento w;
        w.ui->actionImporta_vecchia_versione->trigger();
        QCOMPARE(w.mainHdl.size(), 2);
        const QString percorso = cartella.filePath(QStringLiteral("nuovo.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, &w));
        // A second window reads the file, so nothing compared below can be left over from the
        // import itself.
        FinestraDocumento riaperto;
        QVERIFY(riaperto.loadFile(percorso));
        QCOMPARE(nomiPiani(riaperto), nomiPiani(w));
        for (int i = 0; i < w.mainHdl.size(); ++i) {
            // Floors are matched by position. For their contents only the number of child items is
            // compared, not what each one holds.
            QCOMPARE(riaperto.mainHdl.at(i)->getQuotaLuc(), w.mainHdl.at(i)->getQuotaLuc());
            QCOMPARE(riaperto.mainHdl.at(i)->childItems().size(), w.mainHdl.at(i)->childItems().size());
        }
        // Nine is also the number of line types a first start builds in, so reopening must neither
        // lose them nor add them twice.
        QCOMPARE(riaperto.m_listTipoLinea.size(), 9);
        QCOMPARE(riaperto.materiale.size(), w.materiale.size());
    }
};

TAVEM_TEST(TestImportaVecchiaVersione)

} // namespace
} // namespace tst_importavecchiaversione

#include "tst_importavecchiaversione.moc"
