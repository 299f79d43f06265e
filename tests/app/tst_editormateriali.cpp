// The materials editor as a user meets it: the form, one row per material, colours and
// names edited, the hold on a repeated name, what OK writes into the window (the order
// shown, deleted materials detached), the kind combo, the texture panel with its zoom,
// the cell editors after a deletion, and the commands that open it.
#include "Dialog/dialogparametrimateriali.h"
#include "Dialog/dialogsceltacolori.h"
#include "Dialog/dialogtexture.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/cmatglasslosp.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "document/cserialize.h"
#include "elements/ctipomurrec.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "styles/materialicombobox.h"
#include "styles/texturebutton.h"
#include "styles/texturepreviewwidget.h"
#include "tests/app/bancomateriali.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtMath>

namespace tst_editormateriali {
namespace {

using tavemtest::BancoMateriali;
using D = DialogParametriMateriali;

// Opens the materials editor on the window of a BancoMateriali, edits its table as a user would,
// closes it and compares the window's materials with what was shown. The table works on its own
// copy of names, colours, kinds and coefficients, which reaches the window on OK; texture
// placement is the exception and is written at once. Row r stands for entry r + 1 of the material
// list, because entry 0 is not shown. Presses on cells are emitted as itemPressed, and the modal
// dialogs they open are answered by a RispostaDialogo made beforehand. Tests on the lifetime of
// records destroy the dialog first and then look through QPointers.
class TestEditorMateriali : public QObject
{
    Q_OBJECT

private slots:
    void formHoldsItsWidgets()
    {
        BancoMateriali b;
        // The dialog is constructed here without the bench's apri(), which is why the table has
        // its columns but no rows yet.
        b.dialogo = std::make_unique<D>(&b.win);
        QCOMPARE(b.figlio<QStackedWidget>("stackedWidget_ospray")->currentIndex(), 2);
        QCOMPARE(b.tabella()->columnCount(), int(D::kNumColonne));
        QCOMPARE(b.tabella()->horizontalHeaderItem(D::kColTipo)->text(), QStringLiteral("Tipo OSPRay"));
        auto* metalli = b.figlio<QComboBox>("comboBox");
        QCOMPARE(metalli->count(), 5);
        // The enum value serves as the combo index, so the entries must keep the order of the
        // enum.
        QCOMPARE(metalli->itemText(ORO), QStringLiteral("Oro"));
        auto* trasparenza = b.figlio<QSlider>("horizontalSlidertrasparenza");
        QCOMPARE(trasparenza->minimum(), 0);
        QCOMPARE(trasparenza->maximum(), 100);
        QCOMPARE(b.figlio<QSlider>("horizontalSlider_ruvidita")->maximum(), 99);
        QCOMPARE(b.tabella()->rowCount(), 0);
        QCOMPARE(b.figlio<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Reset)->toolTip(),
                 QStringLiteral("Annulla cambiamenti"));
    }

    // Entry 0 has no row; each row shows its material, and a kind the combo does not
    // list stays the material's through OK.
    void oneRowPerMaterial()
    {
        BancoMateriali b;
        CTipoMateriale* c = b.win.materiale.at(3);
        c->coloreMatRGB = QColor(255, 0, 0, 128);
        c->coloreTrasparenzaRGB = QColor(128, 128, 128);
        // ALLOY is a kind the row's combo has no entry for. The combo then shows nothing, index
        // -1, and the kind survives because it is read from the cell and not from the combo.
        c->matOsp = ALLOY;
        b.apri();
        QCOMPARE(b.nomiRighe(), (QStringList{"A", "B", "C"}));
        QTableWidget* t = b.tabella();
        // The name cell carries the material's pointer in its UserRole, which ties a row to its
        // material even when names are edited or rows move.
        QCOMPARE(t->item(0, D::kColNome)->data(Qt::UserRole).value<void*>(), static_cast<void*>(b.win.materiale.at(1)));
        QCOMPARE(t->item(2, D::kColMateriale)->background().color(), QColor(255, 0, 0, 128));
        QCOMPARE(t->item(2, D::kColTrasparenza)->flags(), Qt::NoItemFlags);
        QCOMPARE(t->item(0, D::kColTexture)->text(), QStringLiteral("no texture"));
        // Without a texture there is nothing to switch on, so the check box is disabled.
        QVERIFY(!b.casella(0)->isEnabled());
        QCOMPARE(t->item(0, D::kColAmbiente)->text(), b.win.FormatCoefficienti().formatReal(0.5));
        QCOMPARE(b.comboTipo(0)->currentText(), QStringLiteral("BASE"));
        QCOMPARE(b.comboTipo(2)->currentIndex(), -1);
        // The kind is the item's type(), which a QTableWidgetItem receives at construction and
        // cannot change later; a row changes kind by getting a new item.
        QCOMPARE(t->item(2, D::kColTipo)->type(), int(ALLOY));
        QVERIFY(t->selectedItems().isEmpty());

        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(c->matOsp, ALLOY);
        // Entry 0 is counted along with A, B and C.
        QCOMPARE(b.win.numMateriali, 4);
    }

    void namesMadeUnique_data()
    {
        QTest::addColumn<QStringList>("nomi");
        QTest::addColumn<QStringList>("unici");
        // The first holder keeps its name; the third tries B2, finds it given to the second, and
        // takes B3.
        QTest::newRow("three alike") << QStringList{"B", "B", "B"} << QStringList{"B", "B2", "B3"};
        // The names are settled in order: the second A becomes A2, so the A2 that follows is now
        // the repeated one and gets its own 2 appended, A22.
        QTest::newRow("number taken") << QStringList{"A", "A", "A2"} << QStringList{"A", "A2", "A22"};
        QTest::newRow("all different") << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C"};
        // An empty name counts as a name: the first stays empty and the second is the empty name
        // plus its number.
        QTest::newRow("empty names") << QStringList{"", ""} << QStringList{"", "2"};
    }
    void namesMadeUnique()
    {
        QFETCH(QStringList, nomi);
        QFETCH(QStringList, unici);
        // makeNamesUnique() changes the list in place, so it works on a copy of the fetched row.
        QList<QString> lista = nomi;
        D::makeNamesUnique(lista);
        QCOMPARE(QStringList(lista), unici);
    }

    // Rows of one name are written to the window with numbered names.
    void okWritesUniqueNames()
    {
        // The repeated names are in the window before the editor opens. The hold on a repeated
        // name concerns names the user edits; these are numbered on OK instead.
        BancoMateriali b({"B", "B", "B"});
        b.apri();
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(b.nomiFinestra(), (QStringList{"B", "B2", "B3"}));
    }

    // A name another row has: the alert, the placeholder, and the user kept on the cell
    // until a name of its own is typed; OK meanwhile writes nothing.
    void repeatedNameHoldsTheUser()
    {
        BancoMateriali b;
        b.apri();
        QTableWidget* t = b.tabella();
        // The cell is made current before its text changes, because the hold shows itself when the
        // user leaves the cell.
        t->setCurrentCell(1, D::kColNome);
        t->item(1, D::kColNome)->setText(QStringLiteral("A"));
        t->setCurrentCell(2, D::kColAmbiente);
        QCOMPARE(b.prompter.avvisi, QStringList{QStringLiteral("Il nome del materiale esiste già! Cambialo")});
        QCOMPARE(t->item(1, D::kColNome)->text(), QStringLiteral("Cambia nome"));
        QCOMPARE(t->currentRow(), 1);
        QCOMPARE(t->currentColumn(), int(D::kColNome));

        // Moving on without a new name brings the user back; a press does too.
        t->setCurrentCell(0, D::kColAmbiente);
        QCOMPARE(t->currentRow(), 1);
        // Emitting the signal stands for a mouse press on the cell without having to work out its
        // position on screen.
        Q_EMIT t->itemPressed(t->item(2, D::kColMateriale));
        QCOMPARE(t->currentRow(), 1);

        b.prompter.avvisi.clear();
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.prompter.avvisi, QStringList{QStringLiteral("Errore: i dati non sono stati salvati")});
        // result() is 0, the value of Rejected, until a dialog is accepted, so this says that OK
        // did not go through.
        QCOMPARE(b.dialogo->result(), int(QDialog::Rejected));
        QCOMPARE(b.nomiFinestra(), (QStringList{"A", "B", "C"}));

        // No other row is called Z, so the hold ends and the next move to another row succeeds.
        t->item(1, D::kColNome)->setText(QStringLiteral("Z"));
        t->setCurrentCell(2, D::kColAmbiente);
        QCOMPARE(t->currentRow(), 2);
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(b.nomiFinestra(), (QStringList{"A", "Z", "C"}));
    }

    // Colours come from the colour table dialog; the transparency follows the alpha.
    void coloursChosenFromTheTable()
    {
        BancoMateriali b;
        b.apri();
        QTableWidget* t = b.tabella();
        {
            // It has to be in place before the press: the press opens the colour dialog modally,
            // and control comes back here after the callback has accepted it.
            const tavemtest::RispostaDialogo<DialogSceltaColori> scelta([](DialogSceltaColori* d) {
                d->setCurrentColor(QColor(0, 0, 255, 100));
                d->accept();
            });
            Q_EMIT t->itemPressed(t->item(1, D::kColMateriale));
            QCOMPARE(scelta.risposte, 1);
        }
        {
            const tavemtest::RispostaDialogo<DialogSceltaColori> scelta([](DialogSceltaColori* d) {
                d->setCurrentColor(QColor(0, 255, 0, 50));
                d->accept();
            });
            Q_EMIT t->itemPressed(t->item(1, D::kColSpeculare));
            QCOMPARE(scelta.risposte, 1);
        }
        // The material colour's alpha of 100 becomes the grey (100, 100, 100). The specular colour
        // chosen after it had alpha 50 and must not touch the transparency.
        QCOMPARE(t->item(1, D::kColTrasparenza)->background().color(), QColor(100, 100, 100));
        b.premi(QDialogButtonBox::Ok);
        CTipoMateriale* m = b.win.materiale.at(2);
        QCOMPARE(m->coloreMatRGB, QColor(0, 0, 255, 100));
        // The alpha of 50 is dropped: a specular colour is stored opaque.
        QCOMPARE(m->coloreSpeculareRGB, QColor(0, 255, 0, 255));
        QCOMPARE(m->coloreTrasparenzaRGB, QColor(100, 100, 100));
    }

    // The third row dragged above the first is entry 1; the combos are refilled and the
    // 3D model rebuilt.
    void okWritesTheOrderShown()
    {
        BancoMateriali b;
        b.apri();
        CTipoMateriale* terzo = b.win.materiale.at(3);
        b.tabella()->item(2, D::kColNome)->setText(QStringLiteral("Primo"));
        b.tabella()->item(2, D::kColCoeffSpeculare)->setText(QStringLiteral("0.75"));
        // moveSection() changes the visual order and leaves the logical rows alone. OK must
        // therefore walk the visual order, here logical rows 2, 0, 1, to write Primo, A, B.
        b.tabella()->verticalHeader()->moveSection(2, 0);
        // The rebuild of the 3D model is seen as a click of this button of the main window.
        QSignalSpy ricostruzione(b.win.ui->toolButton, &QToolButton::clicked);
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.win.materiale.at(1), terzo);
        QCOMPARE(b.nomiFinestra(), (QStringList{"Primo", "A", "B"}));
        QCOMPARE(terzo->controlloSpeculare, 0.75);
        // Entry 0 is listed in the window's combo too, so the first material stands at index 1.
        QCOMPARE(b.win.ui->materiali->count(), 4);
        QCOMPARE(b.win.ui->materiali->itemText(1), QStringLiteral("Primo"));
        // QSignalSpy::wait() counts signals that arrive after it is called. The click must come
        // later from the event loop, and not while OK is being handled.
        QVERIFY(ricostruzione.wait(2000));
    }

    // A coefficient past 1000 keeps the dialog open on that cell and the window as it was.
    void coefficientOutOfRangeRefused()
    {
        BancoMateriali b;
        b.apri();
        b.tabella()->item(1, D::kColAmbiente)->setText(QStringLiteral("2000"));
        // A valid edit in another row, above the wrong one. Its name must not reach the window
        // either, which shows that the coefficients are checked before anything is written.
        b.tabella()->item(0, D::kColNome)->setText(QStringLiteral("Nuovo"));
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.dialogo->result(), int(QDialog::Rejected));
        QCOMPARE(b.prompter.avvisi.value(0), QStringLiteral("Valore troppo grande"));
        QCOMPARE(b.tabella()->currentRow(), 1);
        QCOMPARE(b.tabella()->currentColumn(), int(D::kColAmbiente));
        QVERIFY(b.tabella()->item(1, D::kColAmbiente)->isSelected());
        QCOMPARE(b.nomiFinestra(), (QStringList{"A", "B", "C"}));
        QCOMPARE(b.win.materiale.at(2)->coefficienteAmbientale, 0.5);
    }

    // The current material deleted: entry 1 becomes current, and the wall face, the slab
    // and the default wall that used it have none; the document saves and reopens.
    void deletedCurrentMaterialLeavesTheElements()
    {
        // Declared outside the block below because the folder is deleted with this object, and the
        // file must outlive the first window.
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("d.tvmc"));
        {
            BancoMateriali b;
            CTipoMateriale* via = b.win.materiale.at(2);
            // The current material is held twice, as a pointer and as an index into the list; both
            // have to be set here and both have to move when it is deleted.
            b.win.materialeAttuale = via;
            b.win.indexMaterialeAttuale = 2;
            // Three kinds of holder are prepared: a wall face, a slab and the window's default
            // wall. A deletion that detached only the drawn elements would leave the last one
            // pointing at the removed material.
            auto* muro = new CTipoMurRec(b.win.currentLayer(), &b.win);
            muro->setMuroMat(1, via);
            auto* solaio = new CTipoSolSpezRec(b.win.currentLayer(), &b.win);
            solaio->setSolaioMat(0, via);
            b.win.m_defaultWall->setMuroMat(0, via);
            b.apri();
            b.tabella()->selectRow(1);
            b.premi("pushButtonCancella");
            QCOMPARE(b.nomiRighe(), (QStringList{"A", "C"}));
            b.premi(QDialogButtonBox::Ok);
            QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
            QCOMPARE(b.nomiFinestra(), (QStringList{"A", "C"}));
            QCOMPARE(b.win.indexMaterialeAttuale, 1);
            // The pointer is compared with the list itself, so an index corrected without its
            // pointer would fail here.
            QCOMPARE(b.win.materialeAttuale, b.win.materiale.at(1));
            QCOMPARE(muro->muroMat(1), nullptr);
            QCOMPARE(solaio->solaioMat(0), nullptr);
            QCOMPARE(b.win.m_defaultWall->muroMat(0), nullptr);
            // Saving goes through the elements that lost their material; reading the file into a
            // second window, without a message, shows that the result is a complete document.
            QVERIFY(CSerialize::saveGraphics(percorso, &b.win));
        }
        tavemtest::PrompterProva prompter;
        MainWindow win;
        // Messages from the window's start are dropped, so that those checked below come from
        // loading.
        prompter.avvisi.clear();
        QVERIFY(win.loadFile(percorso));
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
        win.setWindowModified(false);
    }

    // "BASE" chosen for a glass material gives kind 0, and the editor opened again shows it.
    void baseChosenForGlass()
    {
        BancoMateriali b;
        CTipoMateriale* vetro = b.win.materiale.at(2);
        vetro->matOsp = GLASS;
        // matOsp is the kind and matOSP the record with its parameters; the two names differ in
        // case alone and have to be set together.
        vetro->matOSP = new CMatGlasslOsp;
        b.apri();
        QCOMPARE(b.comboTipo(1)->currentText(), QStringLiteral("Vetro"));
        b.scegliTipo(1, OBJ);
        // Choosing in a combo makes its row the current one, and the parameter panel follows the
        // current row.
        QCOMPARE(b.tabella()->currentRow(), 1);
        // The base kind has no parameters of its own, so the whole panel is hidden instead of
        // showing a page.
        QVERIFY(b.figlio<QStackedWidget>("stackedWidget_ospray")->isHidden());
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(vetro->matOsp, OBJ);
        b.apri();
        QCOMPARE(b.comboTipo(1)->currentText(), QStringLiteral("BASE"));
    }

    // A kind picked again still applies it: a new record for a kind the row had not.
    void kindComboActsOnActivation()
    {
        BancoMateriali b;
        b.apri();
        b.scegliTipo(0, GLASS);
        // The record is stored in the cell as a void pointer. It is cast back to the base class
        // first, and qobject_cast then tests which class it really is.
        auto* vetro = static_cast<CTipoMaterialeOspRay*>(
            b.tabella()->item(0, D::kColTipo)->data(Qt::UserRole).value<void*>());
        QVERIFY(qobject_cast<CMatGlasslOsp*>(vetro));
        QCOMPARE(b.tabella()->item(0, D::kColTipo)->type(), int(GLASS));
        // The page number in the panel equals the kind's value, so pages and enum must keep the
        // same order.
        QCOMPARE(b.figlio<QStackedWidget>("stackedWidget_ospray")->currentIndex(), int(GLASS));
        b.scegliTipo(0, GLASS);
        // The same pointer as before: picking the kind the row already has keeps the record, and
        // with it the parameters set in it.
        QCOMPARE(b.tabella()->item(0, D::kColTipo)->data(Qt::UserRole).value<void*>(), static_cast<void*>(vetro));
        // Set from code, the combo calls nothing.
        b.comboTipo(0)->setCurrentIndex(METAL);
        // QComboBox emits activated() for a user's choice and not for setCurrentIndex(), so the
        // cell stays at GLASS although the combo now shows METAL.
        QCOMPARE(b.tabella()->item(0, D::kColTipo)->type(), int(GLASS));
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.win.materiale.at(1)->matOSP, vetro);
    }

    // A kind record replaced is freed once no material holds it; Cancel leaves the
    // material its own record and frees the one the row was given.
    void replacedKindRecordsFreedWhenUnheld()
    {
        BancoMateriali b;
        CTipoMateriale* m = b.win.materiale.at(1);
        m->matOsp = GLASS;
        m->matOSP = new CMatGlasslOsp;
        // A QPointer turns null when its object is destroyed, so the test can ask whether the
        // record was freed without reading freed memory.
        QPointer<CTipoMaterialeOspRay> vetro = m->matOSP;
        b.apri();
        b.scegliTipo(0, METAL);
        QPointer<CTipoMaterialeOspRay> metallo = b.dialogo->parametriDellaRiga(0);
        b.premi(QDialogButtonBox::Cancel);
        // The editor is destroyed before the check, since the row's record is judged once neither
        // a material nor the dialog needs it.
        b.dialogo.reset();
        QVERIFY(metallo.isNull());
        // Had the glass record been freed, the QPointer would be null and differ from the
        // material's pointer, so this line checks both that it is alive and that it is still the
        // material's.
        QCOMPARE(m->matOSP, vetro.data());

        b.apri();
        b.scegliTipo(0, METAL);
        metallo = b.dialogo->parametriDellaRiga(0);
        b.premi(QDialogButtonBox::Ok);
        b.dialogo.reset();
        // The roles are swapped after OK: the material took the metal record, and the glass one,
        // which nothing holds any more, is gone.
        QVERIFY(vetro.isNull());
        QCOMPARE(m->matOSP, metallo.data());
        QCOMPARE(m->matOsp, METAL);
    }

    // Reset brings back a deleted row: OK then neither purges that material from the
    // elements nor drops it from the list.
    void resetBringsBackADeletedRow()
    {
        BancoMateriali b;
        CTipoMateriale* bm = b.win.materiale.at(2);
        auto* muro = new CTipoMurRec(b.win.currentLayer(), &b.win);
        muro->setMuroMat(1, bm);
        b.apri();
        b.tabella()->selectRow(1);
        b.premi("pushButtonCancella");
        // Reset has to undo the pending deletion as well as refill the rows. If the material
        // stayed marked as deleted, the OK below would detach it from the wall.
        b.premi(QDialogButtonBox::Reset);
        QCOMPARE(b.nomiRighe(), (QStringList{"A", "B", "C"}));
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.nomiFinestra(), (QStringList{"A", "B", "C"}));
        QCOMPARE(muro->muroMat(1), bm);
    }

    // The texture fields: sizes below 0.01 cm and angles past 360 refused, the height
    // kept in proportion, and the zoom of the preview.
    void textureFieldsAndZoom()
    {
        BancoMateriali b;
        CTipoMateriale* m = b.win.materiale.at(1);
        // The sides stand at 2 to 1, which the proportional edit further down relies on.
        m->textureDiffuse = tavemtest::nuovaTexture(200, 100);
        m->textureAttiva = true;
        b.apri();
        // Making a cell of the row current is what fills the texture panel.
        b.tabella()->setCurrentCell(0, D::kColAmbiente);
        auto* anteprima = b.figlio<texturePreviewWidget>("textureWidget");
        QCOMPARE(anteprima->getMyTexture(), m->textureDiffuse);
        QVERIFY(!b.figlio<QGroupBox>("groupBox_texture")->isHidden());

        b.scrivi("larghezza", QStringLiteral("0.005"));
        QCOMPARE(b.prompter.avvisi.value(0), QStringLiteral("Valore troppo piccolo"));
        QCOMPARE(m->textureDiffuse->larghezza, 200.0);
        b.scrivi("angolo", QStringLiteral("400"));
        // The alerts are not cleared between the two edits, so the second message is at index 1.
        QCOMPARE(b.prompter.avvisi.value(1), QStringLiteral("Valore troppo grande"));
        QCOMPARE(m->textureDiffuse->angolo, 0.0);

        b.figlio<QCheckBox>("checkBoxProporzioni")->setChecked(true);
        b.scrivi("larghezza", QStringLiteral("300"));
        QCOMPARE(m->textureDiffuse->larghezza, 300.0);
        // With the proportion kept, the new height is 300 * 100 / 200 = 150.
        QCOMPARE(m->textureDiffuse->altezza, 150.0);
        QCOMPARE(b.campo("altezza")->text(), b.win.FormatLunghezza().formatReal(150));

        const qreal scala = anteprima->scala();
        b.premi("previewPiu");
        b.premi("previewPiu");
        // Two presses together double the scale. The comparison allows for rounding in the single
        // steps, while the original size below is exactly 1.
        QVERIFY(qFuzzyCompare(anteprima->scala(), 2 * scala));
        b.premi("dimensionioriginali");
        QCOMPARE(anteprima->scala(), 1.0);
        QCOMPARE(b.figlio<QLabel>("percentuale")->text(),
                 b.win.FormatCoefficienti().formatReal(100) + QStringLiteral(" %"));

        // Placement edits reach the record at once: Cancel keeps them.
        b.premi(QDialogButtonBox::Cancel);
        QCOMPARE(m->textureDiffuse->larghezza, 300.0);
    }

    // A picture from the library becomes the row's own texture; Cancel keeps the former
    // one, OK frees it, and Reset before OK keeps it too. "Nessuna Texture" removes it.
    void textureFromTheLibrary()
    {
        const QString percorso = DialogTexture::cartellaLibreria() + QStringLiteral("/mattone.png");
        // mkpath() also succeeds when the folder is already there, so the test runs with or
        // without an existing library.
        QVERIFY(QDir().mkpath(DialogTexture::cartellaLibreria()));
        QImage immagine(40, 20, QImage::Format_RGB32);
        immagine.fill(Qt::red);
        QVERIFY(immagine.save(percorso));
        const auto scegli = [](DialogTexture* libreria) {
            auto* lista = libreria->findChild<QListWidget*>(QStringLiteral("listWidget"));
            // The picture is searched by its full name because the library folder may hold others.
            lista->setCurrentItem(lista->findItems(QStringLiteral("mattone.png"), Qt::MatchExactly).value(0));
            libreria->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        };

        BancoMateriali b;
        CTipoMateriale* m = b.win.materiale.at(1);
        m->textureDiffuse = tavemtest::nuovaTexture();
        m->textureAttiva = true;
        QPointer<CtipoTexture> vecchia = m->textureDiffuse;
        QPointer<CtipoTexture> scelta;
        // OK comes last because it frees the old texture, which the two earlier rounds must find
        // untouched. Reset does not close the editor, so its round is finished with an OK that has
        // nothing left to write.
        for (const QDialogButtonBox::StandardButton chiusura :
             {QDialogButtonBox::Cancel, QDialogButtonBox::Reset, QDialogButtonBox::Ok}) {
            b.apri();
            QTableWidget* t = b.tabella();
            {
                const tavemtest::RispostaDialogo<DialogTexture> risposta(scegli);
                Q_EMIT t->itemPressed(t->item(0, D::kColTexture));
                QCOMPARE(risposta.risposte, 1);
            }
            scelta = b.dialogo->textureDellaRiga(0);
            // The row gets a texture object of its own; the material keeps the old one until OK.
            QVERIFY(scelta && scelta != vecchia);
            QCOMPARE(scelta->hBitDiffuse->size(), QSize(40, 20));
            QCOMPARE(t->item(0, D::kColTexture)->text(), QStringLiteral("mattone.png"));
            QVERIFY(!t->item(0, D::kColTexture)->data(Qt::DecorationRole).value<QPixmap>().isNull());
            QVERIFY(b.casella(0)->isChecked() && b.casella(0)->isEnabled());
            QCOMPARE(b.figlio<texturePreviewWidget>("textureWidget")->getMyTexture(), scelta.data());
            if (chiusura == QDialogButtonBox::Reset) {
                b.premi(QDialogButtonBox::Reset);
                b.premi(QDialogButtonBox::Ok);
            } else {
                b.premi(chiusura);
            }
            // Destroying the editor first lets it release the textures it still holds before the
            // pointers are examined.
            b.dialogo.reset();
            // After OK the chosen texture belongs to the material, so the two checks below, which
            // expect it freed, do not apply.
            if (chiusura == QDialogButtonBox::Ok)
                break;
            QVERIFY(scelta.isNull());
            QCOMPARE(m->textureDiffuse, vecchia.data());
        }
        QVERIFY(vecchia.isNull());
        QCOMPARE(m->textureDiffuse, scelta.data());

        b.apri();
        {
            const tavemtest::RispostaDialogo<DialogTexture> nessuna([](DialogTexture* libreria) {
                QTest::mouseClick(libreria->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
            });
            Q_EMIT b.tabella()->itemPressed(b.tabella()->item(0, D::kColTexture));
            QCOMPARE(nessuna.risposte, 1);
        }
        QCOMPARE(b.tabella()->item(0, D::kColTexture)->text(), QStringLiteral("no texture"));
        QVERIFY(!b.casella(0)->isChecked() && !b.casella(0)->isEnabled());
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(m->textureDiffuse, nullptr);
        // The picture lies in the library folder and not in a temporary one, so it has to be
        // removed by hand.
        QFile::remove(percorso);
    }

    // A picture that can no longer be read is told, and the row stays as it was.
    void unreadableTextureIsTold()
    {
        const QString percorso = DialogTexture::cartellaLibreria() + QStringLiteral("/rotta.png");
        QVERIFY(QDir().mkpath(DialogTexture::cartellaLibreria()));
        QImage immagine(8, 8, QImage::Format_RGB32);
        immagine.fill(Qt::blue);
        // The picture is valid at first, so that the library lists it and it can be selected.
        QVERIFY(immagine.save(percorso));
        BancoMateriali b;
        b.apri();
        {
            const tavemtest::RispostaDialogo<DialogTexture> risposta([&](DialogTexture* libreria) {
                auto* lista = libreria->findChild<QListWidget*>(QStringLiteral("listWidget"));
                lista->setCurrentItem(lista->findItems(QStringLiteral("rotta.png"), Qt::MatchExactly).value(0));
                libreria->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
                // The file is overwritten after OK was clicked but before this callback returns.
                // The editor loads the picture once the library has closed, and so meets the
                // broken content.
                QFile f(percorso);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("non un'immagine");
            });
            Q_EMIT b.tabella()->itemPressed(b.tabella()->item(1, D::kColTexture));
            QCOMPARE(risposta.risposte, 1);
        }
        // The failure arrives as an information and not as an alert, with the path in the
        // platform's own separators.
        QCOMPARE(b.prompter.informazioni,
                 QStringList{QStringLiteral("Tavem.Cad: Cannot load %1.").arg(QDir::toNativeSeparators(percorso))});
        QCOMPARE(b.tabella()->item(1, D::kColTexture)->text(), QStringLiteral("no texture"));
        QCOMPARE(b.dialogo->textureDellaRiga(1), nullptr);
        QFile::remove(percorso);
    }

    // The cell editors act on the row they stand in now, after rows above them went.
    void cellEditorsFollowTheirRow()
    {
        BancoMateriali b({"A", "B", "C", "D"});
        // The texture goes to C, which is row 2 now and row 1 once A is deleted.
        b.win.materiale.at(3)->textureDiffuse = tavemtest::nuovaTexture();
        b.win.materiale.at(3)->textureAttiva = true;
        b.apri();
        b.tabella()->selectRow(0);
        b.premi("pushButtonCancella");
        QCOMPARE(b.nomiRighe(), (QStringList{"B", "C", "D"}));

        b.casella(1)->setChecked(false);
        // C's check box was made when C stood in row 2. A row number remembered from then would
        // select D here.
        QCOMPARE(b.tabella()->currentRow(), 1);
        QVERIFY(b.figlio<QGroupBox>("groupBox_texture")->isHidden());
        b.casella(1)->setChecked(true);
        QVERIFY(!b.figlio<QGroupBox>("groupBox_texture")->isHidden());

        b.scegliTipo(2, METAL);
        QCOMPARE(b.tabella()->currentRow(), 2);
        QCOMPARE(b.tabella()->item(2, D::kColTipo)->type(), int(METAL));
        // C's kind is unchanged, so the choice in D's combo reached its own row and no neighbour.
        QCOMPARE(b.tabella()->item(1, D::kColTipo)->type(), int(OBJ));
    }

    // The command and the swatch open the editor; after OK the swatch shows the
    // current material's texture.
    void commandAndSwatchOpenTheEditor()
    {
        BancoMateriali b;
        CTipoMateriale* attuale = b.win.materiale.at(1);
        attuale->textureDiffuse = tavemtest::nuovaTexture();
        attuale->textureAttiva = true;
        // The swatch is emptied first, so that finding the texture there later can only come from
        // the editor's OK.
        b.win.ui->mostraMateriale->setTexture(nullptr);
        {
            const tavemtest::RispostaDialogo<D> risposta([](D* d) {
                QCOMPARE(d->findChild<QTableWidget*>(QStringLiteral("tableWidgetMateriali"))->rowCount(), 3);
                d->findChild<QTableWidget*>(QStringLiteral("tableWidgetMateriali"))->item(0, D::kColNome)->setText(
                    QStringLiteral("Nuovo"));
                d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            });
            // trigger() returns after the editor has closed; the checks and edits in the callback
            // run while it is open.
            b.win.ui->actionMateriali->trigger();
            QCOMPARE(risposta.risposte, 1);
        }
        QCOMPARE(attuale->nomeMateriale, QStringLiteral("Nuovo"));
        QCOMPARE(b.win.ui->mostraMateriale->texture(), attuale->textureDiffuse);
        QVERIFY2(b.prompter.avvisi.isEmpty(), qPrintable(b.prompter.avvisi.join(QLatin1Char('|'))));
        {
            const tavemtest::RispostaDialogo<D> risposta([](D* d) { d->reject(); });
            QTest::mouseClick(b.win.ui->mostraMateriale, Qt::LeftButton);
            QCOMPARE(risposta.risposte, 1);
        }
        // The second opening was rejected, so the names are still those written by the first.
        QCOMPARE(b.nomiFinestra(), (QStringList{"Nuovo", "B", "C"}));
    }
};

TAVEM_TEST(TestEditorMateriali)

} // namespace
} // namespace tst_editormateriali

#include "tst_editormateriali.moc"
