// The frame parameters dialog driven through the frame command on a door, and the
// option dialogs on their own: what OK stores, that Cancel stores nothing, and the
// bounds their fields keep.
#include "Dialog/dialognumerovertici.h"
#include "Dialog/dialogseparafacce.h"
#include "Dialog/dialogusaassesez.h"
#include "app/formmainwindow.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

namespace tst_dialoghiopzioni {
namespace {

class FinestraInfissi : public FinestraTrasforma
{
public:
    // A door 100 wide and 210 high in a wall 270 high, with a parametric frame of
    // 2 leaves, selected.
    CTipoAperturaRec* portaConInfisso()
    {
        CTipoMurRec* m = muro(QLineF(0, 0, 400, 0));
        m->setAltezze(270, 270);
        auto* a = new CTipoAperturaRec(m, this);
        a->setDist_abs_extr_1(100);
        a->setLarghezza(100);
        a->setAltezza(210);
        a->setPortaSI(true);
        a->setSelectableMovable();
        m->updateOpening();
        auto* telaio = new CTipoInfissoRec(a, this);
        telaio->SetTipo(kParametrico);
        a->setInfisso(telaio);
        creaInfisso(a, true);
        scena()->clearSelection();
        a->setSelected(true);
        setWindowModified(false);
        return a;
    }
};

QPushButton* pulsante(QDialog* d, QDialogButtonBox::StandardButton quale)
{
    return d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(quale);
}

// Types into a field as the user does, and leaves it.
void scrivi(QDialog* d, const char* nome, const QString& testo)
{
    auto* c = d->findChild<QLineEdit*>(QString::fromLatin1(nome));
    c->selectAll();
    QTest::keyClicks(c, testo);
    Q_EMIT c->editingFinished();
}

class TestDialoghiOpzioni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The page's frame button asks the parameters of the door's frame and builds the
    // door a new frame from them; the fields show the frame's values.
    void frameDialogRebuildsTheDoorsFrame()
    {
        FinestraInfissi win;
        CTipoAperturaRec* porta = win.portaConInfisso();
        CTipoInfissoRec* vecchio = porta->infisso();
        QString baseMostrata;
        QVERIFY(win.conDialogo(
            [&](QDialog* d) {
                baseMostrata = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_baseesterno"))->text();
                scrivi(d, "lineEdit_baseesterno", win.FormatLunghezza().formatReal(6));
                scrivi(d, "lineEdit_altezzaorizzontali", win.FormatLunghezza().formatReal(4));
                d->findChild<QSpinBox*>(QStringLiteral("spinBox_numeroante"))->setValue(3);
                pulsante(d, QDialogButtonBox::Ok)->click();
            },
            [&] { win.findChild<QToolButton*>(QStringLiteral("toolButton_parametrico"))->click(); }));
        QCOMPARE(baseMostrata, win.FormatLunghezza().formatReal(CTipoInfissoRec::kSezioneLateraleDefault.width()));
        CTipoInfissoRec* nuovo = porta->infisso();
        QVERIFY(nuovo && nuovo != vecchio);
        QCOMPARE(nuovo->tipo(), kParametrico);
        QCOMPARE(nuovo->sezioneLaterale().width(), 6.0);
        QCOMPARE(nuovo->sezioneLaterale().height(), CTipoInfissoRec::kSezioneLateraleDefault.height());
        QCOMPARE(nuovo->sezioneOrizzontale().height(), 4.0);
        QCOMPARE(nuovo->numeroAnte(), 3);
        QVERIFY(nuovo->idOggetto());
        QVERIFY(win.isWindowModified());
    }

    // Cancel, or a value the formatter refuses, leaves the door's own frame exactly as it
    // was, though its fields were edited.
    void cancelLeavesTheFrameAsItWas()
    {
        FinestraInfissi win;
        CTipoAperturaRec* porta = win.portaConInfisso();
        CTipoInfissoRec* telaio = porta->infisso();
        CTipoObjRec* oggetto = telaio->idOggetto();
        QVERIFY(win.conDialogo(
            [&](QDialog* d) {
                scrivi(d, "lineEdit_baseesterno", win.FormatLunghezza().formatReal(6));
                scrivi(d, "lineEdit_altezzaesterno", win.FormatLunghezza().formatReal(-3));
                d->findChild<QSpinBox*>(QStringLiteral("spinBox_numelementiorizzontali"))->setValue(5);
                pulsante(d, QDialogButtonBox::Cancel)->click();
            },
            [&] { win.ui->actionInfissi_finestre->trigger(); }));
        QCOMPARE(win.prompter.avvisi.size(), 1);
        QCOMPARE(porta->infisso(), telaio);
        QCOMPARE(telaio->idOggetto(), oggetto);
        QCOMPARE(telaio->sezioneLaterale(), CTipoInfissoRec::kSezioneLateraleDefault);
        QCOMPARE(telaio->numeroVerticali(), 2);
        QVERIFY(!win.isWindowModified());
    }

    // Each box stands for its own switch, whatever order the dialog shows them in; Cancel
    // stores nothing.
    void separateFacesBoxesMapToTheirSwitches_data()
    {
        QTest::addColumn<QString>("casella");
        QTest::addColumn<int>("interruttore");
        QTest::newRow("slabs") << "checkBox_Facce_Fianchi_Solai" << 1;
        QTest::newRow("polyline faces") << "checkBox_Facce_Spezzate" << 4;
        QTest::newRow("polyline edges") << "checkBox__Bordi_Spezzate" << 5;
        QTest::newRow("wall tops") << "checkBox_Facce_Sup_Inf_Muri" << 3;
        QTest::newRow("segments") << "checkBox_Segmenti" << 0;
        QTest::newRow("objects") << "checkBox_Oggetti" << 2;
    }
    void separateFacesBoxesMapToTheirSwitches()
    {
        QFETCH(QString, casella);
        QFETCH(int, interruttore);
        FinestraTrasforma win;
        const auto interruttori = [&win] {
            const tipoPOX& p = win.gPOX;
            return QList<bool>{p.SFancheSeg, p.SFancheSol, p.SFancheObj, p.SFancheInfSupMuri, p.SFancheFacceSpez,
                               p.SFancheBordiSpez};
        };
        win.gPOX.SFancheSeg = win.gPOX.SFancheSol = win.gPOX.SFancheObj = win.gPOX.SFancheInfSupMuri =
            win.gPOX.SFancheFacceSpez = win.gPOX.SFancheBordiSpez = true;
        for (QDialogButtonBox::StandardButton pulsanteFine : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
            DialogSeparaFacce d(&win);
            d.findChild<QCheckBox*>(casella)->setChecked(false);
            pulsante(&d, pulsanteFine)->click();
        }
        QList<bool> attesi(6, true);
        attesi[interruttore] = false;
        QCOMPARE(interruttori(), attesi);
    }

    // The vertex count shows clamped to 3..200 and OK stores what it shows.
    void vertexCountKeepsItsBounds_data()
    {
        QTest::addColumn<int>("valore");
        QTest::addColumn<int>("memorizzato");
        QTest::newRow("within") << 64 << 64;
        QTest::newRow("too few") << 1 << 3;
        QTest::newRow("too many") << 500 << 200;
    }
    void vertexCountKeepsItsBounds()
    {
        QFETCH(int, valore);
        QFETCH(int, memorizzato);
        FinestraTrasforma win;
        win.gPOE.maxSegSpezzata = valore;
        {
            DialogNumeroVertici d(&win);
            d.findChild<QSpinBox*>()->setValue(100);
            pulsante(&d, QDialogButtonBox::Cancel)->click();
        }
        QCOMPARE(win.gPOE.maxSegSpezzata, valore);
        DialogNumeroVertici d(&win);
        QCOMPARE(d.numeroVertici(), memorizzato);
        pulsante(&d, QDialogButtonBox::Ok)->click();
        QCOMPARE(win.gPOE.maxSegSpezzata, memorizzato);
    }

    // Only the two direction buttons end the section dialog with a section; it has no OK.
    void sectionDirectionIsTheResultCode()
    {
        const QList<QPair<const char*, int>> casi{{"pushButton_VersoBasso", DialogUsaAsseSez::kVersoBasso},
                                                 {"pushButton_VersoAlto", DialogUsaAsseSez::kVersoAlto}};
        for (const auto& [nome, codice] : casi) {
            DialogUsaAsseSez d(nullptr);
            QTimer::singleShot(0, &d, [&d, nome = nome] {
                d.findChild<QPushButton*>(QString::fromLatin1(nome))->click();
            });
            QCOMPARE(d.exec(), codice);
        }
        DialogUsaAsseSez d(nullptr);
        QVERIFY(!pulsante(&d, QDialogButtonBox::Ok));
        QTimer::singleShot(0, &d, [&d] { pulsante(&d, QDialogButtonBox::Cancel)->click(); });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
    }
};

TAVEM_TEST(TestDialoghiOpzioni)

} // namespace
} // namespace tst_dialoghiopzioni

#include "tst_dialoghiopzioni.moc"
