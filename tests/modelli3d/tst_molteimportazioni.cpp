// Many 3D-model imports in one window, as a long session brings them in from Piani >
// Importa: models of a few colours and one with a texture beside it, so that every import
// refills the material combos of the panel, while the user now and then picks a material
// in the panel and deletes what was imported through the Modifica menu. The combos must
// keep one row per material, the panel's row the current material. TAVEM_IMPORTI sets
// how many imports (a short run by default), TAVEM_IMPORTI_SECONDI a time after which the
// run ends early: the same path runs for hours under valgrind and still ends cleanly.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "elements/ctipomeshrec.h"
#include "styles/materialicombobox.h"
#include "tests/modelli3d/modelloprova3d.h"
#include "tests/testrunner.h"
#include "tests/vocemenu.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace tst_molteimportazioni {
namespace {

using tavemtest::FinestraModello3D;
using tavemtest::OpzioniModello3D;
using tavemtest::PrompterModello3D;
using tavemtest::RispostaOpzioni3D;
using tavemtest::scriviModello;
using tavemtest::voceMenu;

constexpr int kImportiPredefiniti = 60;
// The imported meshes are deleted after this many imports, the panel's material changed
// after this many: both refill or re-read the combos between imports.
constexpr int kOgniQuantiCancella = 25;
constexpr int kOgniQuantiMateriale = 7;
// A long run tells how far it got.
constexpr int kOgniQuantiAvanzamento = 100;

const char* const kColori[] = {"1 0 0", "0 1 0", "0 0 1", "1 1 0", "0 1 1", "1 0 1"};

// One triangle with the material `m` of `nome.mtl`.
QByteArray triangolo(const QString& nome)
{
    return "mtllib " + nome.toUtf8() + ".mtl\nusemtl m\nv 0 0 0\nv 10 0 0\nv 0 10 0\nvt 0 0\nvt 1 0\nvt 0 1\n"
           "f 1/1 2/2 3/3\n";
}

// The models: one per colour, and one whose diffuse colour is a texture beside it.
QStringList scriviModelli(const QTemporaryDir& cartella)
{
    QStringList modelli;
    int n = 0;
    for (const char* colore : kColori) {
        const QString nome = QStringLiteral("colore%1").arg(n++);
        scriviModello(cartella, nome + QStringLiteral(".mtl"), QByteArray("newmtl m\nKd ") + colore + "\n");
        modelli << scriviModello(cartella, nome + QStringLiteral(".obj"), triangolo(nome));
    }
    QImage texture(8, 8, QImage::Format_RGB32);
    texture.fill(QColor(30, 120, 60));
    texture.save(cartella.filePath(QStringLiteral("legno.png")));
    scriviModello(cartella, QStringLiteral("texture.mtl"), "newmtl m\nKd 1 1 1\nmap_Kd legno.png\n");
    modelli << scriviModello(cartella, QStringLiteral("texture.obj"), triangolo(QStringLiteral("texture")));
    return modelli;
}

// The panel's material combo holds the "Nessuno" row and one per material, and shows the
// current material.
QString comboIncoerente(MainWindow& win)
{
    const QComboBox* pannello = win.ui->materiali;
    if (pannello->count() != win.materiale.size())
        return QStringLiteral("%1 rows for %2 materials").arg(pannello->count()).arg(win.materiale.size());
    if (pannello->currentIndex() != win.indexMaterialeAttuale)
        return QStringLiteral("the panel shows row %1, the current material is %2")
            .arg(pannello->currentIndex())
            .arg(win.indexMaterialeAttuale);
    return QString();
}

// The reminder to save, which a long session meets, is declined as a user in a hurry does.
class PrompterImporti : public PrompterModello3D
{
public:
    bool askSave(const QString&, const QString&) override { return false; }
};

class TestMolteImportazioni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importiRipetutiDalMenu()
    {
        bool ok = false;
        const int importi = qEnvironmentVariableIntValue("TAVEM_IMPORTI", &ok);
        const int quanti = ok && importi > 0 ? importi : kImportiPredefiniti;
        const qint64 secondi = qEnvironmentVariableIntValue("TAVEM_IMPORTI_SECONDI");
        QTemporaryDir cartella;
        const QStringList modelli = scriviModelli(cartella);
        PrompterImporti prompter;
        prompter.risposta = Prompter::SearchChoice::No;
        FinestraModello3D win;
        QElapsedTimer tempo;
        tempo.start();
        int fatti = 0;
        for (int i = 0; i < quanti; ++i, ++fatti) {
            if (secondi > 0 && tempo.elapsed() >= secondi * 1000)
                break;
            if (i > 0 && i % kOgniQuantiAvanzamento == 0) {
                std::printf("%d imports in %.1f s\n", i, tempo.elapsed() / 1000.0);
                std::fflush(stdout);
            }
            prompter.file = modelli.at(i % modelli.size());
            {
                const RispostaOpzioni3D risposta{OpzioniModello3D{}};
                QAction* importa = voceMenu(win, {QStringLiteral("Piani"), QStringLiteral("Importa"), QStringLiteral("Modello 3D ...")});
                QVERIFY(importa);
                importa->trigger();
                QCOMPARE(risposta.risposte, 1);
            }
            QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('\n'))));
            const QString incoerenza = comboIncoerente(win);
            QVERIFY2(incoerenza.isEmpty(), qPrintable(QStringLiteral("import %1: %2").arg(i).arg(incoerenza)));
            if (i % kOgniQuantiMateriale == kOgniQuantiMateriale - 1) {
                // The user picks the last material in the panel from the keyboard.
                QComboBox* pannello = win.ui->materiali;
                QTest::keyClick(pannello, Qt::Key_End);
                QCOMPARE(win.indexMaterialeAttuale, pannello->count() - 1);
            }
            if (i % kOgniQuantiCancella == kOgniQuantiCancella - 1) {
                QAction* seleziona = voceMenu(win, {QStringLiteral("Modifica"), QStringLiteral("Seleziona piano attivo")});
                QVERIFY(seleziona);
                seleziona->trigger();
                QAction* cancella = voceMenu(win, {QStringLiteral("Modifica"), QStringLiteral("Cancella")});
                QVERIFY(cancella);
                cancella->trigger();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                for (CTipoMeshRec* mesh : win.meshes())
                    QVERIFY2(mesh->deleted(), "a mesh is still on the floor after Cancella");
            }
        }
        std::printf("%d imports in %.1f s, %d materials\n", fatti, tempo.elapsed() / 1000.0,
                    int(win.materiale.size()));
    }
};

TAVEM_TEST(TestMolteImportazioni)
} // namespace
} // namespace tst_molteimportazioni

#include "tst_molteimportazioni.moc"
