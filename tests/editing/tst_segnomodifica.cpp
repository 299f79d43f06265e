// The modified mark follows the undo stack: any step away from the saved index marks
// the window, only a save clears it, so a close after a save and an undo still asks.
// Replacing the material or fill tables drops the undo records that point into them.
#include "app/formmainwindow.h"
#include "commands/ruotaselezione.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <OgreVector.h>

namespace tst_segnomodifica {
namespace {

class PrompterSalva : public PrompterTrasforma
{
public:
    QString saveFileName(const QString&, const QString&, const QString&) override { return percorso; }
    SaveChoice askSaveChanges(const QString& text, const QString& informativeText) override
    {
        domande.append(text + QLatin1Char(' ') + informativeText);
        return SaveChoice::Cancel;
    }
    QString percorso;
};

void ruota(FinestraTrasforma& win, CTipoSegRec* s)
{
    win.undoStack->push(new RuotaSelezione({s}, QPointF(), Ogre::Vector3(0, 0, 0), 45));
}

class TestSegnoModifica : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Edit, save, undo: modified again, and closing asks.
    void editSaveUndoAsksOnClose()
    {
        QTemporaryDir cartella;
        FinestraTrasforma win;
        PrompterSalva prompter;
        prompter.percorso = cartella.filePath(QStringLiteral("prova.tvmc"));
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        win.setWindowModified(false);
        ruota(win, s);
        QVERIFY(win.isWindowModified());
        win.ui->actionSalva_col_nome->trigger();
        QVERIFY(!win.isWindowModified());
        win.undoStack->undo();
        QVERIFY(win.isWindowModified());
        // Back at the saved index the mark stays: only a save clears it.
        win.undoStack->redo();
        QVERIFY(win.isWindowModified());
        win.close();
        QCOMPARE(prompter.domande.size(), 1);
        QVERIFY(prompter.domande.first().endsWith(QStringLiteral("Vuoi salvarlo?")));
    }

    // Replacing the fill or material tables clears the stack; a library's fills, which
    // join the tables, leave it.
    void replacedTablesClearTheStack()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        QByteArray riempimenti;
        {
            QDataStream out(&riempimenti, QIODevice::WriteOnly);
            out.setVersion(_DataStream_);
            win.fillsSerialize(out);
        }
        ruota(win, s);
        {
            QDataStream in(riempimenti);
            in.setVersion(_DataStream_);
            win.salvaApriOggetto = true;
            win.fillsDeserialize(in);
            win.salvaApriOggetto = false;
        }
        QCOMPARE(win.undoStack->count(), 1);
        {
            QDataStream in(riempimenti);
            in.setVersion(_DataStream_);
            win.fillsDeserialize(in);
            QCOMPARE(in.status(), QDataStream::Ok);
        }
        QCOMPARE(win.undoStack->count(), 0);
        ruota(win, s);
        win.materialiDefault();
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestSegnoModifica)

} // namespace
} // namespace tst_segnomodifica

#include "tst_segnomodifica.moc"
