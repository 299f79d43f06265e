// The render dialogs: the renderer preferences and the tone mapping on the viewer's
// records, the render lights listed from the plan, the 3D view's parameters, and the
// preview choice of a library object being saved.
#include "RemoveHidden/vectorscene.h"
#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "document/intestazionefile.h"
#include "elements/ctipolucerec.h"
#include "elements/ctiposegrec.h"
#include "render/dialog3dparam.h"
#include "render/dialog_generofilmato.h"
#include "render/dialogimageoptospary.h"
#include "render/dialogobjpreview.h"
#include "render/dialogospraylights.h"
#include "render/dialogprefospray.h"
#include "render/filerenderpersonalizzato.h"
#include "render/osprayviewermain.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"
#include "tests/view3d/vista3dprova.h"
#include "view3d/dockwidget3dwin.h"

#include <OgreSceneManager.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tst_dialoghirender {
namespace {

// Answers the file choosers with the path it is given.
class PrompterRender : public tavemtest::PrompterProva
{
public:
    QString saveFileName(const QString&, const QString&, const QString&) override { return nomeDaSalvare; }
    QString nomeDaSalvare;
};

// A document with one floor and its render viewer; the boxes are noted by the prompter.
struct FinestraRender {
    FinestraRender() { prompter.avvisi.clear(); }

    PrompterRender prompter;
    FinestraMesh win;
    OSPRayViewerMain viewer{&win};

    PreferencesOSPray& prefs() { return *viewer.m_prefs; }
    ImageOptionOSPray& opzioni() { return *viewer.m_imageOpt; }
};

template <class W>
W* figlio(QWidget* dialogo, const char* nome)
{
    auto* w = dialogo->findChild<W*>(QString::fromLatin1(nome));
    if (!w)
        qWarning("no widget %s", nome);
    return w;
}

void premi(QDialog* dialogo, QDialogButtonBox::StandardButton quale)
{
    QPushButton* bottone = dialogo->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(quale);
    QVERIFY(bottone);
    QTest::mouseClick(bottone, Qt::LeftButton);
}

void scrivi(QLineEdit* campo, const QString& testo)
{
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
}

QString fileRenderPersonalizzato()
{
    return percorsoRenderPersonalizzato();
}

// The "Normale" preset of the renderer settings.
void verificaNormale(const PreferencesOSPray& p)
{
    QCOMPARE(p.aoSamples, 1);
    QCOMPARE(p.varianceThreshold, 0.05f);
    QCOMPARE(p.maxPathLength, 20);
    QCOMPARE(p.minContribution, 0.005f);
    QCOMPARE(p.roulettePathLength, 4);
    QCOMPARE(p.nMaxIter, 5);
    QCOMPARE(p.renderName, QStringLiteral("pathtracer"));
}

// ---- renderer preferences ------------------------------------------------------------------

class TestPreferenzeRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(fileRenderPersonalizzato()); }

    // The controls show the settings and Ok takes every one of them back.
    void controlsShowAndTakeBack()
    {
        FinestraRender f;
        PreferencesOSPray& p = f.prefs();
        p.dimImg = QSize(640, 480);
        p.varianceThreshold = 0.0123456789f;
        p.aoSamples = 0;
        DialogPrefOspray dialogo(&f.viewer);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Preferenze rendering"));
        QCOMPARE(figlio<QLineEdit>(&dialogo, "lineEdit_size_x")->text(), QStringLiteral("640"));
        QCOMPARE(figlio<QLineEdit>(&dialogo, "lineEdit_varianceThreshold")->text(), QStringLiteral("0.0123457"));
        QCOMPARE(figlio<QLineEdit>(&dialogo, "lineEdit_minContribution")->text(), QStringLiteral("0.005"));
        // The construction value 0 is below the box's range: shown and stored as 1.
        QCOMPARE(figlio<QSpinBox>(&dialogo, "spinBox_aoSamples")->value(), 1);
        // The range hints are labels only: the boxes keep their own ranges.
        QCOMPARE(figlio<QSpinBox>(&dialogo, "spinBox_maxPathLength")->maximum(), 50);
        QCOMPARE(figlio<QSpinBox>(&dialogo, "spinBox_rouletteDepth")->maximum(), 99);

        dialogo.show();
        scrivi(figlio<QLineEdit>(&dialogo, "lineEdit_size_y"), QStringLiteral("300"));
        scrivi(figlio<QLineEdit>(&dialogo, "lineEdit_minContribution"), QStringLiteral("0.25"));
        figlio<QSpinBox>(&dialogo, "spinBox_nMaxIter")->setValue(77);
        figlio<QCheckBox>(&dialogo, "checkBox_denoise")->setChecked(false);
        premi(&dialogo, QDialogButtonBox::Ok);
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QCOMPARE(p.dimImg, QSize(640, 300));
        QCOMPARE(p.minContribution, 0.25f);
        QCOMPARE(p.nMaxIter, 77);
        QVERIFY(!p.denoise);
        QCOMPARE(p.aoSamples, 1);
        QCOMPARE(f.prompter.avvisi, QStringList());
    }

    // Restore Defaults writes "Normale" into the live record at once (Cancel keeps it)
    // and leaves the tone mapping alone.
    void restoreDefaultsLeavesToneMapping()
    {
        FinestraRender f;
        f.prefs().aoSamples = 9;
        f.prefs().nMaxIter = 123;
        f.prefs().roulettePathLength = 60;
        f.opzioni().exposure = 2.5f;
        f.opzioni().contrast = 1.1f;
        DialogPrefOspray dialogo(&f.viewer);
        dialogo.show();
        premi(&dialogo, QDialogButtonBox::RestoreDefaults);
        QVERIFY(dialogo.isVisible());
        verificaNormale(f.prefs());
        QCOMPARE(figlio<QSpinBox>(&dialogo, "spinBox_nMaxIter")->value(), 5);
        premi(&dialogo, QDialogButtonBox::Cancel);
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
        verificaNormale(f.prefs());
        QCOMPARE(f.opzioni().exposure, 2.5f);
        QCOMPARE(f.opzioni().contrast, 1.1f);
    }

    void rendererChoice_data()
    {
        QTest::addColumn<QString>("salvato");
        QTest::addColumn<int>("indiceMostrato");
        QTest::addColumn<bool>("sciVisMostrato");
        QTest::addColumn<int>("tastoGiu");
        QTest::addColumn<QString>("preso");
        QTest::newRow("pathtracer kept") << "pathtracer" << 0 << false << 0 << "pathtracer";
        QTest::newRow("SciVis chosen") << "pathtracer" << 0 << false << 1 << "scivis";
        QTest::newRow("scivis kept") << "scivis" << 1 << true << 0 << "scivis";
        // The box does not offer "ao": no entry shown, and Ok gives the path tracer.
        QTest::newRow("ao") << "ao" << -1 << false << 0 << "pathtracer";
    }
    void rendererChoice()
    {
        QFETCH(QString, salvato);
        QFETCH(int, indiceMostrato);
        QFETCH(bool, sciVisMostrato);
        QFETCH(int, tastoGiu);
        QFETCH(QString, preso);
        FinestraRender f;
        f.prefs().renderName = salvato;
        DialogPrefOspray dialogo(&f.viewer);
        dialogo.show();
        auto* combo = figlio<QComboBox>(&dialogo, "comboBox_render");
        auto* gruppo = figlio<QGroupBox>(&dialogo, "groupBox_3");
        QCOMPARE(combo->currentIndex(), indiceMostrato);
        QCOMPARE(gruppo->isVisible(), sciVisMostrato);
        for (int i = 0; i < tastoGiu; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        // The group follows the choice at once; the record only on Ok.
        QCOMPARE(gruppo->isVisible(), preso == QLatin1String("scivis"));
        QCOMPARE(f.prefs().renderName, salvato);
        premi(&dialogo, QDialogButtonBox::Ok);
        QCOMPARE(f.prefs().renderName, preso);
    }

    // A field that is not a number is told and keeps the dialog open with every setting
    // as it was, where it used to store 0.
    void notANumberKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::newRow("decimal comma") << "lineEdit_minContribution" << "0,01";
        QTest::newRow("letters") << "lineEdit_varianceThreshold" << "abc";
        QTest::newRow("empty") << "lineEdit_volumeSamplingRate" << "";
        QTest::newRow("width with a fraction") << "lineEdit_size_x" << "800.5";
        QTest::newRow("height of letters") << "lineEdit_size_y" << "alto";
    }
    void notANumberKeepsTheDialogOpen()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        FinestraRender f;
        const PreferencesOSPray prima = f.prefs();
        DialogPrefOspray dialogo(&f.viewer);
        dialogo.show();
        figlio<QSpinBox>(&dialogo, "spinBox_nMaxIter")->setValue(42);
        auto* riga = dialogo.findChild<QLineEdit*>(campo);
        scrivi(riga, testo);
        for (QDialogButtonBox::StandardButton bottone : {QDialogButtonBox::Ok, QDialogButtonBox::Save}) {
            f.prompter.avvisi.clear();
            premi(&dialogo, bottone);
            QVERIFY(dialogo.isVisible());
            QCOMPARE(f.prompter.avvisi.size(), 1);
            QVERIFY2(f.prompter.avvisi.first().contains(QStringLiteral("\"%1\" non è un numero").arg(testo)),
                     qPrintable(f.prompter.avvisi.first()));
            QCOMPARE(riga->selectedText(), testo);
            QCOMPARE(f.prefs().nMaxIter, prima.nMaxIter);
            QCOMPARE(f.prefs().minContribution, prima.minContribution);
            QCOMPARE(f.prefs().dimImg, prima.dimImg);
        }
        QVERIFY(!QFile::exists(fileRenderPersonalizzato()));
    }

    // Save writes the custom file (creating its folder), takes the settings over and
    // leaves the dialog open; the file reads back into the records.
    void saveWritesTheCustomFile()
    {
        FinestraRender f;
        QDir(QFileInfo(fileRenderPersonalizzato()).absolutePath()).removeRecursively();
        DialogPrefOspray dialogo(&f.viewer);
        dialogo.show();
        figlio<QSpinBox>(&dialogo, "spinBox_nMaxIter")->setValue(17);
        scrivi(figlio<QLineEdit>(&dialogo, "lineEdit_size_x"), QStringLiteral("320"));
        premi(&dialogo, QDialogButtonBox::Save);
        QVERIFY(dialogo.isVisible());
        QCOMPARE(f.prompter.avvisi, QStringList());
        QCOMPARE(f.prefs().nMaxIter, 17);
        QFile file(fileRenderPersonalizzato());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // "pathtracer" and the four spare lists empty: the block's fixed size.
        QCOMPARE(file.size(), qint64(143));
        file.close();
        // Cancel after Save keeps what Save took over.
        premi(&dialogo, QDialogButtonBox::Cancel);
        QCOMPARE(f.prefs().nMaxIter, 17);

        f.viewer.applyNormalPreset();
        QCOMPARE(f.prefs().nMaxIter, 5);
        QVERIFY(f.viewer.leggiRenderPersonalizzato());
        QCOMPARE(f.prefs().nMaxIter, 17);
        QCOMPARE(f.prefs().dimImg, QSize(320, 768));
    }

    // A custom file that cannot be written is told; the settings and the old file stay.
    void saveThatFailsIsTold()
    {
        FinestraRender f;
        const QString cartella = QFileInfo(fileRenderPersonalizzato()).absolutePath();
        QDir(cartella).removeRecursively();
        // A file where the folder should be: neither the folder nor the file can be made.
        QVERIFY(QDir().mkpath(QFileInfo(cartella).absolutePath()));
        {
            QFile ostacolo(cartella);
            QVERIFY(ostacolo.open(QIODevice::WriteOnly));
        }
        DialogPrefOspray dialogo(&f.viewer);
        dialogo.show();
        figlio<QSpinBox>(&dialogo, "spinBox_nMaxIter")->setValue(33);
        premi(&dialogo, QDialogButtonBox::Save);
        QFile::remove(cartella);
        QVERIFY(dialogo.isVisible());
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QVERIFY2(f.prompter.avvisi.first().startsWith(QStringLiteral("Impossibile salvare il render personalizzato")),
                 qPrintable(f.prompter.avvisi.first()));
        QCOMPARE(f.prefs().nMaxIter, 5);
    }

    void imageOptionsButtonOpensToneMapping()
    {
        FinestraRender f;
        DialogPrefOspray dialogo(&f.viewer);
        dialogo.show();
        QString contrasto;
        tavemtest::RispostaDialogo<DialogImageOptOspary> risposta([&](DialogImageOptOspary* d) {
            contrasto = figlio<QLineEdit>(d, "lineEdit_contrast")->text();
            d->reject();
        });
        QTest::mouseClick(figlio<QPushButton>(&dialogo, "pushButton_image_option"), Qt::LeftButton);
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(contrasto, QStringLiteral("1.6773"));
        QVERIFY(dialogo.isVisible());
    }
};

// ---- tone mapping ---------------------------------------------------------------------------

class TestOpzioniImmagineRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsAndTakesBack()
    {
        FinestraRender f;
        f.opzioni().midOut = 0.3f;
        DialogImageOptOspary dialogo(&f.viewer);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Preferenze immagine"));
        QCOMPARE(figlio<QLineEdit>(&dialogo, "lineEdit_contrast")->text(), QStringLiteral("1.6773"));
        QCOMPARE(figlio<QLineEdit>(&dialogo, "lineEdit_hdrMax")->text(), QStringLiteral("11.0785"));
        QCOMPARE(figlio<QLineEdit>(&dialogo, "lineEdit_shoulder")->text(), QStringLiteral("0.9714"));
        QCOMPARE(figlio<QLineEdit>(&dialogo, "lineEdit_midOut")->text(), QStringLiteral("0.3"));
        QVERIFY(figlio<QCheckBox>(&dialogo, "checkBox_acesColor")->isChecked());

        dialogo.show();
        scrivi(figlio<QLineEdit>(&dialogo, "lineEdit_exposure"), QStringLiteral("2.5"));
        scrivi(figlio<QLineEdit>(&dialogo, "lineEdit_midOut"), QStringLiteral("0.2"));
        figlio<QCheckBox>(&dialogo, "checkBox_acesColor")->setChecked(false);
        premi(&dialogo, QDialogButtonBox::Ok);
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QCOMPARE(f.opzioni().exposure, 2.5f);
        QCOMPARE(f.opzioni().midOut, 0.2f);
        QCOMPARE(f.opzioni().contrast, 1.6773f);
        QVERIFY(!f.opzioni().acesColor);
    }

    void notANumberKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::newRow("letters") << "abc";
        QTest::newRow("decimal comma") << "0,9";
    }
    void notANumberKeepsTheDialogOpen()
    {
        QFETCH(QString, testo);
        FinestraRender f;
        DialogImageOptOspary dialogo(&f.viewer);
        dialogo.show();
        scrivi(figlio<QLineEdit>(&dialogo, "lineEdit_contrast"), QStringLiteral("1.9"));
        scrivi(figlio<QLineEdit>(&dialogo, "lineEdit_exposure"), testo);
        premi(&dialogo, QDialogButtonBox::Ok);
        QVERIFY(dialogo.isVisible());
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QVERIFY(f.prompter.avvisi.first().contains(QStringLiteral("\"%1\" non è un numero").arg(testo)));
        QCOMPARE(f.opzioni().exposure, 1.0f);
        QCOMPARE(f.opzioni().contrast, 1.6773f);
    }

    // Restore Defaults resets the live record at once; Cancel does not undo it.
    void restoreDefaultsThenCancel()
    {
        FinestraRender f;
        f.opzioni().exposure = 3;
        f.opzioni().hdrMax = 2;
        f.opzioni().acesColor = false;
        DialogImageOptOspary dialogo(&f.viewer);
        dialogo.show();
        QCOMPARE(figlio<QLineEdit>(&dialogo, "lineEdit_exposure")->text(), QStringLiteral("3"));
        premi(&dialogo, QDialogButtonBox::RestoreDefaults);
        QVERIFY(dialogo.isVisible());
        QCOMPARE(figlio<QLineEdit>(&dialogo, "lineEdit_exposure")->text(), QStringLiteral("1"));
        premi(&dialogo, QDialogButtonBox::Cancel);
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
        QCOMPARE(f.opzioni().exposure, 1.0f);
        QCOMPARE(f.opzioni().hdrMax, 11.0785f);
        QVERIFY(f.opzioni().acesColor);
    }
};

// ---- render lights ----------------------------------------------------------------------------

class TestLuciRender : public QObject
{
    Q_OBJECT

    // A light of `tipo` on the floor; a higher `ordine` comes first in the scene's order.
    static CTipoLuceRec* luce(FinestraRender& f, int tipo, qreal ordine)
    {
        auto* l = new CTipoLuceRec(tipo, f.win.piano);
        l->setMyDocument(&f.win);
        l->setZValue(ordine);
        return l;
    }

    static QStringList nomi(QListWidget* lista)
    {
        QStringList n;
        for (int i = 0; i < lista->count(); ++i)
            n << lista->item(i)->text();
        return n;
    }

private Q_SLOTS:
    // One record per light, named by kind and by its place in the list; refresh adds
    // nothing for lights already listed and a new light at the end.
    void oneRecordPerLight()
    {
        FinestraRender f;
        luce(f, kPointLight, 30);
        luce(f, kDirectionLight, 20);
        luce(f, kSpotLight, 10);
        DialogOSPRayLights dialogo(&f.viewer);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Luci"));
        QVERIFY(dialogo.windowFlags().testFlag(Qt::Tool));
        auto* lista = figlio<QListWidget>(&dialogo, "listWidget_lights");
        const QStringList tre = {QStringLiteral("Light_Sphere_0"), QStringLiteral("Light_Directional_1"),
                                 QStringLiteral("Light_Spot_2")};
        QCOMPARE(nomi(lista), tre);
        QCOMPARE(lista->currentRow(), 0);
        QCOMPARE(f.viewer.m_renderLights.size(), 3);
        QCOMPARE(f.viewer.m_renderLights.at(0)->type(), QStringLiteral("sphere"));
        QCOMPARE(f.viewer.m_renderLights.at(1)->type(), QStringLiteral("distant"));
        QCOMPARE(f.viewer.m_renderLights.at(2)->type(), QStringLiteral("spot"));

        QPushButton* aggiorna = figlio<QPushButton>(&dialogo, "pushButton_refresh");
        QTest::mouseClick(aggiorna, Qt::LeftButton);
        QCOMPARE(nomi(lista), tre);

        luce(f, kPointLight, 40);
        QCOMPARE(lista->count(), 3);
        QTest::mouseClick(aggiorna, Qt::LeftButton);
        QCOMPARE(nomi(lista), tre + QStringList{QStringLiteral("Light_Sphere_3")});
    }

    // A rename is stored in the record and survives a refresh; pressing an entry shows
    // its kind, and choosing another kind stores it.
    void renameAndKind()
    {
        FinestraRender f;
        luce(f, kPointLight, 20);
        luce(f, kDirectionLight, 10);
        DialogOSPRayLights dialogo(&f.viewer);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        auto* lista = figlio<QListWidget>(&dialogo, "listWidget_lights");
        auto* tipo = figlio<QComboBox>(&dialogo, "comboBox_type");
        QVERIFY(lista->item(0)->flags().testFlag(Qt::ItemIsEditable));

        lista->item(0)->setText(QStringLiteral("Lampada"));
        QCOMPARE(f.viewer.m_renderLights.at(0)->lightProperty(QStringLiteral("name")).toString(),
                 QStringLiteral("Lampada"));
        QTest::mouseClick(figlio<QPushButton>(&dialogo, "pushButton_refresh"), Qt::LeftButton);
        QCOMPARE(lista->item(0)->text(), QStringLiteral("Lampada"));

        // Selecting a row by keyboard leaves the box as it was; pressing shows the kind.
        QCOMPARE(tipo->currentIndex(), 0);
        lista->setCurrentRow(1);
        QCOMPARE(tipo->currentIndex(), 0);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
        QCOMPARE(tipo->currentText(), QStringLiteral("Directional "));
        QCOMPARE(lista->currentRow(), 1);
        // "Point" is two entries further down.
        QTest::keyClick(tipo, Qt::Key_Down);
        QTest::keyClick(tipo, Qt::Key_Down);
        QCOMPARE(tipo->currentText(), QStringLiteral("Point"));
        QCOMPARE(f.viewer.m_renderLights.at(1)->type(), QStringLiteral("sphere"));
        QCOMPARE(f.viewer.m_renderLights.at(0)->type(), QStringLiteral("sphere"));
    }

    // A light freed from the plan leaves its record behind, linked to nothing.
    void freedLightLeavesAnUnlinkedRecord()
    {
        FinestraRender f;
        CTipoLuceRec* prima = luce(f, kSpotLight, 20);
        CTipoLuceRec* seconda = luce(f, kPointLight, 10);
        DialogOSPRayLights dialogo(&f.viewer);
        QCOMPARE(f.viewer.m_renderLights.at(0)->lightItem(), prima);
        f.win.getScene()->removeItem(prima);
        delete prima;
        QCOMPARE(f.viewer.m_renderLights.at(0)->lightItem(), nullptr);
        QCOMPARE(f.viewer.m_renderLights.at(1)->lightItem(), seconda);
        QTest::mouseClick(figlio<QPushButton>(&dialogo, "pushButton_refresh"), Qt::LeftButton);
        QCOMPARE(nomi(figlio<QListWidget>(&dialogo, "listWidget_lights")),
                 QStringList({QStringLiteral("Light_Spot_0"), QStringLiteral("Light_Sphere_1")}));
        // A new light is a new record, even where the freed one's memory is reused.
        luce(f, kSpotLight, 30);
        QTest::mouseClick(figlio<QPushButton>(&dialogo, "pushButton_refresh"), Qt::LeftButton);
        QCOMPARE(f.viewer.m_renderLights.size(), 3);
        QCOMPARE(f.viewer.m_renderLights.at(2)->lightProperty(QStringLiteral("name")).toString(),
                 QStringLiteral("Light_Spot_2"));
    }

    void closingUnchecksTheViewersAction()
    {
        FinestraRender f;
        auto* azione = f.viewer.findChild<QAction*>(QStringLiteral("actionLuci"));
        QVERIFY(azione);
        azione->setChecked(true);
        DialogOSPRayLights dialogo(&f.viewer);
        dialogo.show();
        QVERIFY(dialogo.close());
        QVERIFY(!azione->isChecked());
    }
};

// ---- 3D parameters ------------------------------------------------------------------------

class TestParametri3D : public QObject
{
    Q_OBJECT

    // Runs the main window's "Parametri 3D ..." with the switches set, then Ok or Cancel.
    static void esegui(MainWindow& win, bool interattivo, bool soloPiano, bool ombre, bool ok)
    {
        bool iniziali[3] = {};
        tavemtest::RispostaDialogo<Dialog3DParam> risposta([&](Dialog3DParam* d) {
            auto* a = figlio<QCheckBox>(d, "checkBox_agg_interattivo");
            auto* b = figlio<QCheckBox>(d, "checkBox_visibile_solo_pianoAttivo");
            auto* c = figlio<QCheckBox>(d, "checkBox_ombre_proiettate");
            iniziali[0] = a->isChecked();
            iniziali[1] = b->isChecked();
            iniziali[2] = c->isChecked();
            a->setChecked(interattivo);
            b->setChecked(soloPiano);
            c->setChecked(ombre);
            premi(d, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        const bool prima[3] = {win.gPOG.elaborazioneInterattiva3D, win.gPOF.visSoloPnAtt3D, win.gPOG.proiettaOmbre3D};
        win.ui->actionParametri_3D->trigger();
        QCOMPARE(risposta.risposte, 1);
        // The boxes start from the parameters.
        QCOMPARE(iniziali[0], prima[0]);
        QCOMPARE(iniziali[1], prima[1]);
        QCOMPARE(iniziali[2], prima[2]);
    }

private Q_SLOTS:
    // Without a 3D view Ok still keeps the switches, which the view starts from; Cancel
    // changes nothing.
    void withoutA3DView()
    {
        tavemtest::PrompterProva prompter;
        FinestraMesh win;
        // What the start told (no 3D view here) is not the dialog's.
        prompter.avvisi.clear();
        QVERIFY(!m_ogreApp);
        win.gPOG.elaborazioneInterattiva3D = true;
        win.gPOF.visSoloPnAtt3D = false;
        win.gPOG.proiettaOmbre3D = false;
        esegui(win, false, true, true, false);
        QVERIFY(win.gPOG.elaborazioneInterattiva3D);
        QVERIFY(!win.gPOF.visSoloPnAtt3D);
        QVERIFY(!win.gPOG.proiettaOmbre3D);
        esegui(win, false, true, true, true);
        QVERIFY(!win.gPOG.elaborazioneInterattiva3D);
        QVERIFY(win.gPOF.visSoloPnAtt3D);
        QVERIFY(win.gPOG.proiettaOmbre3D);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('\n'))));
    }
};

// ---- library object preview and the movie wait box ----------------------------------------------

class TestAnteprimaOggetto : public QObject
{
    Q_OBJECT

    // The preview stored at the head of a saved file; null when there is none.
    static QImage anteprimaSalvata(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QDataStream in(&f);
        QImage anteprima;
        IntestazioneFile::leggiAnteprima(in, anteprima);
        return anteprima;
    }

    struct Salvataggio {
        PrompterRender prompter;
        QTemporaryDir cartella;
        FinestraMesh win;
        QString file = cartella.filePath(QStringLiteral("oggetto.tvmo"));

        explicit Salvataggio(bool dock3D)
        {
            prompter.nomeDaSalvare = file;
            auto* s = new CTipoSegRec(QLineF(0, 0, 100, 50), win.piano, &win);
            s->setSelectableMovable();
            s->setSelected(true);
            win.show();
            win.ui->dockWidget_Window3D->setVisible(dock3D);
            prompter.avvisi.clear();
        }
    };

private Q_SLOTS:
    void buttonsEndWithTheirChoice_data()
    {
        QTest::addColumn<QString>("bottone");
        QTest::addColumn<int>("esito");
        QTest::newRow("plan") << "pushButton_pianta" << 0;
        QTest::newRow("3D view") << "pushButton_3d" << 1;
        QTest::newRow("vector view") << "pushButton_vr" << 2;
        QTest::newRow("escape") << "" << 0;
    }
    void buttonsEndWithTheirChoice()
    {
        QFETCH(QString, bottone);
        QFETCH(int, esito);
        DialogObjPreview dialogo;
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Scelta Anteprima oggetti"));
        QVERIFY(dialogo.isTrasparent());
        tavemtest::RispostaDialogo<DialogObjPreview> risposta([&](DialogObjPreview* d) {
            if (bottone.isEmpty())
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(d->findChild<QPushButton*>(bottone), Qt::LeftButton);
        });
        QCOMPARE(dialogo.exec(), esito);
    }

    // The save asks for the preview only while the 3D view is on screen; Escape there
    // means the plan, and the object is written.
    void saveAsksWhileThe3DViewShows_data()
    {
        QTest::addColumn<bool>("dock3D");
        QTest::addColumn<int>("domande");
        QTest::newRow("3D view shown, Escape") << true << 1;
        QTest::newRow("3D view hidden") << false << 0;
    }
    void saveAsksWhileThe3DViewShows()
    {
        QFETCH(bool, dock3D);
        QFETCH(int, domande);
        Salvataggio s(dock3D);
        QCOMPARE(s.win.ui->dockWidget_Window3D->isVisible(), dock3D);
        tavemtest::RispostaDialogo<DialogObjPreview> risposta(
            [](DialogObjPreview* d) { QTest::keyClick(d, Qt::Key_Escape); });
        s.win.on_actionSalva_oggetto_triggered();
        QCOMPARE(risposta.risposte, domande);
        QVERIFY(QFileInfo(s.file).size() > 0);
        QCOMPARE(s.prompter.avvisi, QStringList());
    }

    // The vector view as preview: its picture, brought within the preview square.
    void vectorViewPreviewIsItsPicture()
    {
        Salvataggio s(true);
        s.win.getVectorScene()->addRect(QRectF(0, 0, 300, 150), QPen(Qt::black, 0), QBrush(Qt::blue));
        tavemtest::RispostaDialogo<DialogObjPreview> risposta(
            [](DialogObjPreview* d) { QTest::mouseClick(figlio<QPushButton>(d, "pushButton_vr"), Qt::LeftButton); });
        s.win.on_actionSalva_oggetto_triggered();
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(s.prompter.avvisi, QStringList());
        const QImage anteprima = anteprimaSalvata(s.file);
        QCOMPARE(anteprima.size(), QSize(1000, 500));
        QCOMPARE(anteprima.pixelColor(500, 250), QColor(Qt::blue));
    }

    // An empty vector view has no picture: the user is told and the object is saved
    // with the plan's preview.
    void emptyVectorViewFallsBackToThePlan()
    {
        Salvataggio s(true);
        tavemtest::RispostaDialogo<DialogObjPreview> risposta(
            [](DialogObjPreview* d) { QTest::mouseClick(figlio<QPushButton>(d, "pushButton_vr"), Qt::LeftButton); });
        s.win.on_actionSalva_oggetto_triggered();
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(s.prompter.avvisi,
                 QStringList{QStringLiteral("La vista vettoriale è vuota: come anteprima si usa la pianta")});
        QVERIFY(QFileInfo(s.file).size() > 0);
        // The plan's preview: the object's own elements drawn on the background.
        QVERIFY(!anteprimaSalvata(s.file).isNull());
    }

    void movieWaitBox()
    {
        Dialog_generofilmato dialogo;
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Genera filmato"));
        auto* testo = dialogo.findChild<QLabel*>();
        QCOMPARE(testo->text(), QStringLiteral("Attendi, sto creando il filmato ..."));
        QCOMPARE(testo->alignment(), Qt::AlignCenter);
    }
};

TAVEM_TEST(TestPreferenzeRender)
TAVEM_TEST(TestOpzioniImmagineRender)
TAVEM_TEST(TestLuciRender)
TAVEM_TEST(TestParametri3D)
TAVEM_TEST(TestAnteprimaOggetto)

} // namespace
} // namespace tst_dialoghirender
#include "tst_dialoghirender.moc"
