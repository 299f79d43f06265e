// The main window's document commands driven through its own actions, with the real
// defaults block: new drawing, save, close and reopen; opening while a document is in
// use; the previous version's series; floor files and library objects written and
// merged back; the recent documents; and the disposal of deleted elements.
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/nuovasessione.h"
#include "core/globaliunit.h"
#include "document/cserialize.h"
#include "render/dialogobjpreview.h"
#include "tests/files/filedocumento.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tavemtest;

namespace tst_comandidocumento {
namespace {

// Skips the first four bytes of what corpo() returns and reads the next four as a big-endian
// qint32, QDataStream's default order. Bytes too short to hold the number give 0, because the
// stream operator zeroes its target when it cannot read.
qint32 serieDi(const QByteArray& bytes)
{
    QDataStream in(corpo(bytes).mid(4));
    qint32 serie = 0;
    in >> serie;
    return serie;
}

// Builds the failure message for two byte strings that should match, showing only the surroundings
// of the first difference, since whole documents would swamp the test log.
QString differenza(const QByteArray& a, const QByteArray& b)
{
    // When one string is the beginning of the other, the loop stops at the shorter one's length,
    // so i then names the first byte that only the longer one has.
    qsizetype i = 0;
    while (i < qMin(a.size(), b.size()) && a.at(i) == b.at(i))
        ++i;
    // The dumps start up to 64 bytes before the difference and cover at most 160 bytes: a
    // difference at byte 100 shows bytes 36 to 195, one at byte 10 starts from byte 0. Both dumps
    // go into a single arg() call so that text in the first is not taken for a place marker.
    return QStringLiteral("The bodies differ from byte %1 on:\n%2\n%3")
        .arg(i)
        .arg(hexDump(a.mid(qMax<qsizetype>(0, i - 64), 160)), hexDump(b.mid(qMax<qsizetype>(0, i - 64), 160)));
}

// Gives a comparable picture of a floor or layer: the type of each child that
// childItemsDaSalvare() returns, duplicates kept. Sorting removes the stacking order, so two lists
// are equal when they hold the same types the same number of times.
QList<int> tipiFigli(QGraphicsItem* item)
{
    QList<int> tipi;
    for (QGraphicsItem* figlio : CSerialize::childItemsDaSalvare(item))
        tipi << figlio->type();
    std::sort(tipi.begin(), tipi.end());
    return tipi;
}

// Records every program the window would start, and starts none.
struct LanciatoreProva {
    // The installed function captures this object's address, so the object has to stay where it is
    // until its destructor runs. The value of riesce is looked up at each start, which lets a test
    // set it after construction.
    LanciatoreProva()
    {
        nuovaSessione::imposta([this](const QString& programma, const QStringList& argomenti) {
            avvii << (QStringList{programma} + argomenti);
            return riesce;
        });
    }
    // Takes the recorder out again, so that no later start calls into a destroyed object.
    ~LanciatoreProva() { nuovaSessione::ripristina(); }
    // One entry for each requested start, with the program first and its arguments after it; a
    // start answered with false is recorded too.
    QList<QStringList> avvii;
    bool riesce = true;
};

// The command line a new instance should get: this same executable, the document's path, then
// "new". For a new drawing the path is an empty string that still takes its place, so the entry
// has three strings in both cases.
QStringList avvioAtteso(const QString& path)
{
    return {QCoreApplication::applicationFilePath(), path, QStringLiteral("new")};
}

// A document window whose backups go into the test's folder.
class FinestraComandi : public FinestraDocumento
{
public:
    // Only the path is kept, not the folder object, so the QTemporaryDir has to outlive the
    // window. The tests declare the folder first, and reverse destruction order then closes the
    // window before the folder is removed.
    explicit FinestraComandi(const QTemporaryDir& cartella)
    {
        gPOG.pathFolderBackup = cartella.filePath(QStringLiteral("copie"));
        QDir().mkpath(gPOG.pathFolderBackup);
    }
    // Runs a command through its action, as a menu click would. A failed QVERIFY returns only from
    // this helper: the calling test is marked as failed but goes on to its next line.
    void esegui(QAction* azione)
    {
        QVERIFY(azione);
        azione->trigger();
    }
};

// Reads the full paths from the actions' data, because the visible text is just the file name,
// which could not tell two folders apart.
QList<QString> elencoRecenti(MainWindow& win)
{
    QList<QString> percorsi;
    for (QAction* voce : win.ui->menuApri_recenti->actions())
        percorsi << voce->data().toString();
    return percorsi;
}

// The tests drive real windows with the outside world replaced. A PrompterRegistra answers the
// file dialogs from nomeDaAprire and nomeDaSalvare, an empty name standing for a cancelled dialog,
// and collects messages and questions; a LanciatoreProva collects the starts of other instances.
// Both are declared before the windows that use them.
class TestComandiDocumento : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The recent list is stored
    // outside the window, so it is emptied on disk as well; otherwise names left by one test would
    // break the checks on the list's first entry or on its being empty in another.
    void init()
    {
        MainWindow win;
        win.listaFileRecenti.clear();
        QVERIFY(win.salvaFileRecenti());
    }

    // Follows one document through four windows: the first draws and saves it, the second checks
    // what was read, and the last two check that reading and writing have become stable.
    void newDrawSaveCloseReopenGivesTheSameDocument()
    {
        PrompterRegistra prompter;
        LanciatoreProva lanciatore;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("casa.tvmc"));
        QByteArray salvato;
        QList<QList<int>> tipiPerPiano;
        {
            // The inner block destroys the first window before the file is opened, so what the
            // second one shows can only have come from the file.
            FinestraComandi win(cartella);
            const qsizetype pianiPrima = win.mainHdl.size();
            win.esegui(win.ui->actionNuovo_Disegno);
            // New drawing starts another instance with an empty path and leaves this window's
            // floors as they were.
            QCOMPARE(lanciatore.avvii, QList<QStringList>{avvioAtteso(QString())});
            QCOMPARE(win.mainHdl.size(), pianiPrima);

            win.riempiDocumentoCompleto();
            // The drawing has no file name yet, so Save has to ask for one and receives this
            // answer.
            prompter.nomeDaSalvare = percorso;
            win.esegui(win.ui->actionSalva_Disegno);
            QCOMPARE(win.m_documentFileName, percorso);
            QCOMPARE(win.windowFilePath(), percorso);
            QVERIFY(!win.isWindowModified());
            salvato = contenuto(percorso);
            // Deleted floors are left out, because they are not expected to come back from the
            // file. The overlay's types are appended after the floors, which is why last() means
            // the overlay further down.
            for (CTipoLucRec* piano : std::as_const(win.mainHdl)) {
                if (!piano->deleted())
                    tipiPerPiano << tipiFigli(piano);
            }
            tipiPerPiano << tipiFigli(win.overlayLayer);
        }
        QVERIFY(!salvato.isEmpty());

        FinestraComandi riaperta(cartella);
        prompter.nomeDaAprire = percorso;
        riaperta.esegui(riaperta.ui->actionApri);
        // Still the single start made by New drawing: a window with nothing in use opens the file
        // itself.
        QCOMPARE(lanciatore.avvii.size(), 1);
        QCOMPARE(riaperta.m_documentFileName, percorso);
        QCOMPARE(riaperta.windowFilePath(), percorso);
        QVERIFY(!riaperta.isWindowModified());
        QCOMPARE(riaperta.getScene()->sceneMode, kDrawLine);
        QList<QList<int>> tipiLetti;
        for (CTipoLucRec* piano : std::as_const(riaperta.mainHdl))
            tipiLetti << tipiFigli(piano);
        tipiLetti << tipiFigli(riaperta.overlayLayer);
        QCOMPARE(tipiLetti, tipiPerPiano);
        QCOMPARE(tipiLetti.at(1).count(tipoItem(TYPE_LIGHT)), 2);
        QVERIFY(tipiLetti.at(1).contains(tipoItem(TYPE_WALL)));
        // The expected types are written in ascending order, since tipiFigli() returns them
        // sorted.
        QCOMPARE(tipiLetti.last(), QList<int>({tipoItem(TYPE_LIGHT), tipoItem(TYPE_PUNTO)}));
        // The camera stands where its record puts it; both combos list the saved views.
        const cameraItem* camera = riaperta.camera();
        QCOMPARE(camera->getLineaScene(), QLineF(500, 500, 0, 0));
        QCOMPARE(camera->altezzaCamera(), 450.0);
        QCOMPARE(camera->tipoproiezione(), int(cameraItem::kAssonometria));
        QVERIFY(!camera->vediLineeCamera());
        QCOMPARE(riaperta.savedView.size(), 2);
        QCOMPARE(riaperta.savedView.at(0)->getLineaScene(), QLineF(-300, 250, 120, -40));
        QCOMPARE(riaperta.savedView.at(1)->nomeVista(), QStringLiteral("Giardino"));
        // The two saved views come after eight other entries, hence ten entries in all, with the
        // views at indexes 8 and 9.
        for (const QComboBox* combo : {riaperta.ui->comboBox_vista, riaperta.ui->comboBox_gestioneviste}) {
            QCOMPARE(combo->count(), 10);
            QCOMPARE(combo->itemText(8), QStringLiteral("Ingresso"));
            QCOMPARE(combo->itemText(9), QStringLiteral("Giardino"));
        }

        // Saved over its own file, opened and saved again: the same bytes. A document built
        // in code lacks what a read gives it (template pens derived from the thickness
        // table, dimension markers, stacking values in reading order), so the comparison
        // starts once the program has read and written it twice.
        riaperta.esegui(riaperta.ui->actionSalva_Disegno);
        // The prompter still holds the same path, so the third and fourth windows open the same
        // file without a new answer being set.
        FinestraComandi terza(cartella);
        terza.esegui(terza.ui->actionApri);
        terza.esegui(terza.ui->actionSalva_Disegno);
        // By now the document has been read and written twice, by riaperta and by terza. The
        // fourth window makes the third pass, and its output is compared with this one.
        const QByteArray risalvato = contenuto(percorso);
        FinestraComandi quarta(cartella);
        quarta.esegui(quarta.ui->actionApri);
        QCOMPARE(quarta.m_documentFileName, percorso);
        quarta.esegui(quarta.ui->actionSalva_Disegno);
        const QByteArray ultimo = contenuto(percorso);
        QVERIFY2(corpo(ultimo) == corpo(risalvato), qPrintable(differenza(corpo(risalvato), corpo(ultimo))));
        // Covers the whole sequence: no open or save above may have shown a message. If one did,
        // the joined texts appear in the failure.
        QVERIFY2(prompter.messaggi.isEmpty(), qPrintable(prompter.messaggi.join(QLatin1Char('|'))));
        QCOMPARE(quarta.listaFileRecenti.value(0), percorso);
    }

    // The cases separate the two things that make a document count as in use: an element on a live
    // floor, or the modified mark alone. Elements on a deleted floor count for nothing, so the
    // file is then opened in place.
    void openWhileInUse_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<bool>("inUso");
        QTest::newRow("an element on a live floor") << 0 << true;
        QTest::newRow("modified, nothing drawn") << 1 << true;
        QTest::newRow("elements on a deleted floor only") << 2 << false;
    }

    // A document in use stays; the file goes to another instance and to the recent list.
    void openWhileInUse()
    {
        QFETCH(int, caso);
        QFETCH(bool, inUso);
        PrompterRegistra prompter;
        LanciatoreProva lanciatore;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("altro.tvmc"));
        {
            FinestraComandi sorgente(cartella);
            sorgente.riempiDocumento();
            QVERIFY(CSerialize::saveGraphics(percorso, &sorgente));
        }

        FinestraComandi win(cartella);
        // An empty floor does not by itself put the document in use; case 1 adds only the modified
        // mark, while cases 0 and 2 add a segment.
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Attuale"));
        if (caso == 1)
            win.setWindowModified(true);
        else
            win.segmento(piano, QLineF(0, 0, 10, 0));
        if (caso == 2)
            piano->setDeleted(true);
        QCOMPARE(win.documentoInUso(), inUso);
        prompter.nomeDaAprire = percorso;
        win.esegui(win.ui->actionApri);

        QCOMPARE(lanciatore.avvii, inUso ? QList<QStringList>{avvioAtteso(percorso)} : QList<QStringList>());
        // Opening in place replaces the floors, so in case 2 this pointer may already be dangling.
        // It is only compared with the list's entries and must not be dereferenced here.
        QCOMPARE(win.mainHdl.contains(piano), inUso);
        QCOMPARE(win.m_documentFileName, inUso ? QString() : percorso);
        QCOMPARE(win.listaFileRecenti.value(0), percorso);
        QCOMPARE(prompter.messaggi, QStringList());
    }

    // The last two rows pair the same Save answer with and without a file name. With an empty name
    // the save dialog counts as cancelled, so nothing is saved and the open must be refused.
    void openDocumentAsksFirst_data()
    {
        QTest::addColumn<int>("risposta");
        QTest::addColumn<QString>("nomeSalvataggio");
        QTest::addColumn<bool>("aperto");
        QTest::newRow("discard") << int(Prompter::SaveChoice::Discard) << QString() << true;
        QTest::newRow("cancel") << int(Prompter::SaveChoice::Cancel) << QString() << false;
        QTest::newRow("save") << int(Prompter::SaveChoice::Save) << QStringLiteral("prima.tvmc") << true;
        QTest::newRow("save as cancelled") << int(Prompter::SaveChoice::Save) << QString() << false;
    }

    // A modified document is offered for saving; the open goes on only once it is safe.
    void openDocumentAsksFirst()
    {
        QFETCH(int, risposta);
        QFETCH(QString, nomeSalvataggio);
        QFETCH(bool, aperto);
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("esempio.tvmc"));
        {
            FinestraComandi sorgente(cartella);
            sorgente.riempiDocumento();
            QVERIFY(CSerialize::saveGraphics(percorso, &sorgente));
        }
        FinestraComandi win(cartella);
        win.segmento(win.nuovoPiano(QStringLiteral("Mio")), QLineF(0, 0, 10, 10));
        win.setWindowModified(true);
        prompter.rispostaSalvataggio = Prompter::SaveChoice(risposta);
        prompter.nomeDaSalvare = nomeSalvataggio.isEmpty() ? QString() : cartella.filePath(nomeSalvataggio);
        // openDocument() is called directly because the Open action would hand the file to another
        // instance when the window is modified, and the question about saving would never be
        // reached.
        QCOMPARE(win.openDocument(percorso), aperto);
        QCOMPARE(prompter.domande.size(), 1);
        QCOMPARE(win.m_documentFileName, aperto ? percorso : QString());
        // A refused open must leave the user's changes still marked as unsaved; a completed one
        // starts with a clean mark.
        QCOMPARE(win.isWindowModified(), !aperto);
        if (!nomeSalvataggio.isEmpty())
            QVERIFY(QFile::exists(prompter.nomeDaSalvare));
    }

    // A new instance that cannot start is said, and nothing is recorded.
    void failedStartIsReported()
    {
        PrompterRegistra prompter;
        LanciatoreProva lanciatore;
        lanciatore.riesce = false;
        QTemporaryDir cartella;
        FinestraComandi win(cartella);
        // The modified mark puts the document in use, which sends the open through the launcher,
        // where riesce makes it fail. The file itself is never created.
        win.setWindowModified(true);
        prompter.nomeDaAprire = cartella.filePath(QStringLiteral("x.tvmc"));
        win.esegui(win.ui->actionApri);
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY(win.listaFileRecenti.isEmpty());
    }

    void previousVersion_data()
    {
        QTest::addColumn<bool>("scelto");
        QTest::newRow("a name chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void previousVersion()
    {
        QFETCH(bool, scelto);
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("v25.tvmc"));
        FinestraComandi win(cartella);
        win.riempiDocumentoCompleto();
        win.setWindowModified(true);
        prompter.nomeDaSalvare = scelto ? percorso : QString();
        win.esegui(win.ui->actionSalva_versione_25);
        // Checked for both rows: the flag must be down again after a cancelled dialog as well as
        // after a completed save.
        QVERIFY(!win.salvaVersione25);
        QCOMPARE(QFile::exists(percorso), scelto);
        // Cancelling writes nothing, so the window must still count as modified.
        QCOMPARE(win.isWindowModified(), !scelto);
        if (!scelto)
            return;
        QCOMPARE(serieDi(contenuto(percorso)), serieDocumentoPrecedente);
        // And it opens again, its series given back to the window after the read.
        FinestraComandi letta(cartella);
        prompter.nomeDaAprire = percorso;
        letta.esegui(letta.ui->actionApri);
        QCOMPARE(letta.m_documentFileName, percorso);
        QCOMPARE(letta.mainHdl.size(), 3);
        QCOMPARE(letta.fileVersion(), serieDocumento);
        QCOMPARE(prompter.messaggi, QStringList());
    }

    void floorFileAndLibraryObjectAreWrittenAndMergedBack()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        const QString filePiano = cartella.filePath(QStringLiteral("primo.tvml"));
        const QString fileOggetto = cartella.filePath(QStringLiteral("angolo.tvmo"));
        FinestraComandi win(cartella);
        win.riempiDocumentoCompleto();
        CTipoLucRec* attivo = win.currentLayer();
        QCOMPARE(attivo->getNomeLuc(), QStringLiteral("Primo piano"));

        // Nothing is selected yet, so the command has to stop with its message. The list is then
        // cleared, so that the later comparisons with an empty list see new messages only.
        win.esegui(win.ui->actionSalva_oggetto);
        QCOMPARE(prompter.messaggi, QStringList{QStringLiteral("Non ci sono elementi selezionati")});
        prompter.messaggi.clear();

        prompter.nomeDaSalvare = filePiano;
        win.esegui(win.ui->actionSalva_piano_attivo);
        QVERIFY(QFile::exists(filePiano));
        // Saving one floor is an export: it must not give the document a file name.
        QVERIFY(win.m_documentFileName.isEmpty());
        QVERIFY(!win.isWindowModified());

        // A wall of the active floor and a segment of another go into a temporary object,
        // and back to their floors after the save.
        CTipoMurRec* muro = nullptr;
        for (QGraphicsItem* figlio : attivo->childItems()) {
            if (!muro)
                muro = dynamic_cast<CTipoMurRec*>(figlio);
        }
        QVERIFY(muro);
        CTipoLucRec* terra = win.mainHdl.first();
        CTipoSegRec* segmento = win.segmento(terra, QLineF(10, 20, 60, 20));
        // The segment lies on a floor that is not the active one, so selection across floors is
        // switched on and applied with aggiornaPiani() before both items are selected.
        win.gPOG.selezionasuTuttiPiani = true;
        win.aggiornaPiani(true);
        // Taken before the save, because moving an item to another parent and back can shift it in
        // the scene even when it ends up under the right floor.
        const QPointF posizioneSegmento = segmento->scenePos();
        // childItems() returns the children in stacking order, so the comparison after the save
        // also catches a wall that came back at a different depth.
        const QList<QGraphicsItem*> figliAttivo = attivo->childItems();
        muro->setSelected(true);
        segmento->setSelected(true);
        // setSelected() has no effect on an item that is hidden or not selectable; without this
        // check the save could run on half the selection and the later failures would mislead.
        QVERIFY(muro->isSelected() && segmento->isSelected());
        prompter.nomeDaSalvare = fileOggetto;
        // With the 3D view on screen the save asks which preview to store: the plan.
        tavemtest::RispostaDialogo<DialogObjPreview> anteprima([](DialogObjPreview* d) { d->done(0); });
        win.esegui(win.ui->actionSalva_oggetto);
        QVERIFY(QFile::exists(fileOggetto));
        QCOMPARE(muro->parentItem(), attivo);
        QCOMPARE(segmento->parentItem(), terra);
        QCOMPARE(segmento->scenePos(), posizioneSegmento);
        QCOMPARE(attivo->childItems(), figliAttivo);
        QCOMPARE(prompter.messaggi, QStringList());

        // Merged into another document: the floor appended and active, the object placed
        // at the view's centre on it, selected, ready to move.
        FinestraComandi altra(cartella);
        altra.segmento(altra.nuovoPiano(QStringLiteral("Unico")), QLineF(0, 0, 5, 5));
        altra.aggiornaPiani(true);
        prompter.nomeDaAprire = filePiano;
        altra.esegui(altra.ui->actionApri_piano);
        QCOMPARE(altra.mainHdl.size(), 2);
        // Indexes start at 0: the window's own floor is 0 and the merged one, appended after it,
        // is 1.
        QCOMPARE(altra.pnAtt, 1);
        QCOMPARE(altra.currentLayer()->getNomeLuc(), QStringLiteral("Primo piano"));
        QCOMPARE(tipiFigli(altra.currentLayer()), tipiFigli(attivo));
        QVERIFY(altra.isWindowModified());

        prompter.nomeDaAprire = fileOggetto;
        altra.esegui(altra.ui->actionApri_oggetto);
        QCOMPARE(prompter.messaggi, QStringList());
        const QList<QGraphicsItem*> selezionati = altra.getScene()->selectedItems();
        QCOMPARE(selezionati.size(), 1);
        auto* oggetto = dynamic_cast<CTipoObjRec*>(selezionati.first());
        QVERIFY(oggetto);
        QCOMPARE(oggetto->parentItem(), altra.currentLayer());
        QCOMPARE(tipiFigli(oggetto), QList<int>({tipoItem(TYPE_SEGMENTI), tipoItem(TYPE_WALL)}));
        QCOMPARE(oggetto->scenePos(), altra.m_view->mapToScene(altra.m_view->viewport()->rect().center()));
        QCOMPARE(altra.getScene()->sceneMode, kSelectObject);
        QCOMPARE(altra.currentPanel, kOggettoPanel);
    }

    // Saving under successive names fills the list, then its entries are used in three situations:
    // a missing file, a drawing in use and an empty window.
    void recentDocuments()
    {
        PrompterRegistra prompter;
        LanciatoreProva lanciatore;
        QTemporaryDir cartella;
        FinestraComandi win(cartella);
        win.riempiDocumento();
        auto nome = [&](int i) { return cartella.filePath(QStringLiteral("doc%1.tvmc").arg(i)); };
        // Saves one document more than the list can hold. The expected list has six names, so
        // seven saves are made, doc1 to doc7: the newest comes first and doc1 drops out.
        for (int i = 1; i <= MainWindow::kMaxFileRecenti + 1; ++i) {
            prompter.nomeDaSalvare = nome(i);
            win.esegui(win.ui->actionSalva_col_nome);
        }
        const QList<QString> attesi = {nome(7), nome(6), nome(5), nome(4), nome(3), nome(2)};
        QCOMPARE(win.listaFileRecenti, attesi);
        QCOMPARE(elencoRecenti(win), attesi);
        QCOMPARE(win.ui->menuApri_recenti->actions().first()->text(), QStringLiteral("doc7.tvmc"));

        // A document that is gone is said and dropped, from the menu and from the file.
        QVERIFY(QFile::remove(nome(5)));
        // Index 2 is doc5, since the order is doc7, doc6, doc5. Once it is dropped, index 1 still
        // means doc6.
        win.ui->menuApri_recenti->actions().at(2)->trigger();
        QCOMPARE(prompter.messaggi, QStringList{QStringLiteral("Il documento %1 non esiste più").arg(nome(5))});
        QVERIFY(!win.listaFileRecenti.contains(nome(5)));
        QCOMPARE(elencoRecenti(win), win.listaFileRecenti);
        // A separate window reads the list from storage, which shows that the removal was saved
        // and not just applied in memory.
        MainWindow altra;
        QVERIFY(altra.leggiFileRecenti());
        QCOMPARE(altra.listaFileRecenti, win.listaFileRecenti);

        // This drawing is in use: the entry opens in another instance.
        win.ui->menuApri_recenti->actions().at(1)->trigger();
        QCOMPARE(lanciatore.avvii, QList<QStringList>{avvioAtteso(nome(6))});

        // An empty window opens it here.
        FinestraComandi vuota(cartella);
        QVERIFY(vuota.leggiFileRecenti());
        vuota.updateMenuRecenti();
        // Index 1 is expected to be doc6 in the stored list too, so handing it to another instance
        // must not have moved it to the front there. Opening it in this window does.
        vuota.ui->menuApri_recenti->actions().at(1)->trigger();
        QCOMPARE(vuota.m_documentFileName, nome(6));
        QCOMPARE(vuota.listaFileRecenti.first(), nome(6));
        QCOMPARE(lanciatore.avvii.size(), 1);
    }

    // Saves the settings from one window and reads them in another, as the next start of the
    // program would.
    void workingEnvironmentIsReadAtTheNextStart()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        constexpr double kPassoGriglia = 37.5;
        FinestraComandi win(cartella);
        win.gPOG.grigliaPassoX = kPassoGriglia;
        win.esegui(win.ui->actionSalva_ambiente_operativo);
        QCOMPARE(prompter.messaggi, QStringList());
        const QString percorso = fileImpostazioni::percorsoUtente(QStringLiteral(DEFAULT_SAVE));
        QVERIFY(QFile::exists(percorso));
        MainWindow altra;
        altra.leggiDefault();
        // Removed before the comparison, because a failing QCOMPARE leaves the function at once
        // and the file would then change the defaults that later tests read.
        QVERIFY(QFile::remove(percorso));
        QCOMPARE(altra.gPOG.grigliaPassoX, kPassoGriglia);
        QVERIFY(!win.isWindowModified());
    }

    // Disposal clears the selection, frees what no command keeps, and leaves the scene
    // with its index.
    void emptyGarbageKeepsTheSceneIndexed()
    {
        QTemporaryDir cartella;
        FinestraComandi win(cartella);
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Uno"));
        CTipoSegRec* vivo = win.segmento(piano, QLineF(0, 0, 100, 0));
        // A QPointer becomes null when its object is destroyed, so the test can tell an item that
        // has only left the scene from one that is gone.
        QPointer<CTipoSegRec> tolto = win.segmento(piano, QLineF(0, 50, 100, 50));
        vivo->setSelected(true);
        win.listaSelezionata << ItemGuardato(vivo);
        tolto->setDeletedFlag(true);
        win.aggiungiAlGarbage(tolto);
        const auto metodo = win.getScene()->itemIndexMethod();

        win.emptyGarbage();
        QVERIFY(win.getScene()->selectedItems().isEmpty());
        QVERIFY(win.listaSelezionata.isEmpty());
        QVERIFY(win.m_garbageCollector.isEmpty());
        // At this point the item is out of the scene but still alive, because its deletion is
        // deferred to the event loop.
        QVERIFY(!tolto.isNull() && !tolto->scene());
        // The test does not return to the event loop, so the pending deferred deletions are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tolto.isNull());
        QCOMPARE(win.getScene()->itemIndexMethod(), metodo);
        // Makes the previous comparison meaningful: the scene had its BSP index before the
        // disposal, so equal values cannot mean that it had no index both times.
        QCOMPARE(metodo, QGraphicsScene::BspTreeIndex);
        // The point is the middle of the surviving segment, which runs from (0, 0) to (100, 0);
        // the lookup must still find it after the disposal.
        QVERIFY(win.getScene()->items(QPointF(50, 0)).contains(vivo));
    }
};

TAVEM_TEST(TestComandiDocumento)

} // namespace
} // namespace tst_comandidocumento

#include "tst_comandidocumento.moc"
