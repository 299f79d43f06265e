// The materials editor's rows added and deleted, and the confirmations of the rendering
// kind pages: copies with their own records and numbered names, deletions that keep a
// row, and the metal, glass, thin-glass and luminous presets.
#include "Dialog/dialogparametrimateriali.h"
#include "app/mainwindow.h"
#include "core/cmatglasslosp.h"
#include "core/cmatliminousosp.h"
#include "core/cmatmetalosp.h"
#include "core/cmatthinglasslosp.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "tests/app/bancomateriali.h"
#include "tests/testrunner.h"

#include <QSlider>
#include <QTest>
#include <QVector3D>

namespace tst_editormateriali_righe {
namespace {

using tavemtest::BancoMateriali;
using D = DialogParametriMateriali;

bool vicini(const QVector3D& a, const QVector3D& b)
{
    return (a - b).length() < 1e-5f;
}

class TestEditorMaterialiRighe : public QObject
{
    Q_OBJECT

private slots:
    // Rows 2 and 3 selected: "+" appends a copy of row 3, then of row 2, each named
    // with 2 or the next free number, and each selected in turn.
    void plusCopiesTheSelectedRows()
    {
        BancoMateriali b({"A", "B", "C", "D", "D2"});
        CTipoMateriale* d = b.win.materiale.at(4);
        d->textureDiffuse = tavemtest::nuovaTexture();
        d->textureAttiva = true;
        auto* metallo = new CMatMetalOsp;
        metallo->tipoMetal = ORO;
        metallo->eta = QVector3D(0.07f, 0.37f, 1.5f);
        metallo->roughness = 0.3f;
        d->matOsp = METAL;
        d->matOSP = metallo;
        b.apri();
        QTableWidget* t = b.tabella();
        t->setRangeSelected(QTableWidgetSelectionRange(2, 0, 3, D::kNumColonne - 1), true);
        b.premi("pushButtonAggiungi");
        QCOMPARE(b.nomiRighe(), (QStringList{"A", "B", "C", "D", "D2", "D3", "C2"}));
        QCOMPARE(t->selectedRanges().size(), 1);
        QCOMPARE(t->selectedRanges().constFirst().topRow(), 6);

        // The copy of D: a texture of its own, a metal like the source's.
        CtipoTexture* copia = b.dialogo->textureDellaRiga(5);
        QVERIFY(copia && copia != d->textureDiffuse);
        QVERIFY(b.casella(5)->isChecked());
        copia->larghezza = 10;
        QCOMPARE(d->textureDiffuse->larghezza, 200.0);
        auto* metalloCopia = qobject_cast<CMatMetalOsp*>(b.dialogo->parametriDellaRiga(5));
        QVERIFY(metalloCopia && metalloCopia != metallo);
        QCOMPARE(metalloCopia->tipoMetal, ORO);
        QVERIFY(vicini(metalloCopia->eta, metallo->eta));
        QCOMPARE(metalloCopia->roughness, 0.3f);
        QCOMPARE(b.comboTipo(5)->currentText(), QStringLiteral("Metallo"));
        // A copied BASE row has no kind record.
        QCOMPARE(b.dialogo->parametriDellaRiga(6), nullptr);
        QVERIFY(b.dialogo->materialeDellaRiga(6) && b.dialogo->materialeDellaRiga(6) != b.win.materiale.at(3));

        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.nomiFinestra(), (QStringList{"A", "B", "C", "D", "D2", "D3", "C2"}));
        QCOMPARE(b.win.materiale.at(6)->textureDiffuse, copia);
        QCOMPARE(b.win.materiale.at(4)->textureDiffuse->larghezza, 200.0);
    }

    // Nothing selected: the last row is copied with 1 appended, or the next number free.
    void plusWithoutSelectionCopiesTheLastRow()
    {
        BancoMateriali b({"C1", "C"});
        b.apri();
        b.premi("pushButtonAggiungi");
        QCOMPARE(b.nomiRighe(), (QStringList{"C1", "C", "C2"}));
        b.tabella()->clearSelection();
        b.premi("pushButtonAggiungi");
        QCOMPARE(b.nomiRighe(), (QStringList{"C1", "C", "C2", "C21"}));
    }

    // Deleting rows 0 and 2 of four leaves the former 1 and 3, the first selected; one
    // row is never deleted, nor the last of a full selection.
    void minusDeletesTheSelectedRows()
    {
        BancoMateriali b({"A", "B", "C", "D"});
        b.apri();
        QTableWidget* t = b.tabella();
        t->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, D::kNumColonne - 1), true);
        t->setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, D::kNumColonne - 1), true);
        b.premi("pushButtonCancella");
        QCOMPARE(b.nomiRighe(), (QStringList{"B", "D"}));
        QCOMPARE(t->selectedRanges().constFirst().topRow(), 0);

        t->selectAll();
        b.premi("pushButtonCancella");
        QCOMPARE(b.nomiRighe(), (QStringList{"D"}));
        t->selectAll();
        b.premi("pushButtonCancella");
        QCOMPARE(b.nomiRighe(), (QStringList{"D"}));
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.nomiFinestra(), (QStringList{"D"}));
        QCOMPARE(b.win.materialeAttuale, b.win.materiale.at(1));
    }

    // The metal page with "Oro" and the slider at 50.
    void metalPreset()
    {
        BancoMateriali b;
        b.apri();
        b.scegliTipo(1, METAL);
        b.figlio<QComboBox>("comboBox")->setCurrentIndex(ORO);
        b.figlio<QSlider>("horizontalSlider_ruvidita")->setValue(50);
        b.premi("pushButton_metallo");
        auto* metallo = qobject_cast<CMatMetalOsp*>(b.dialogo->parametriDellaRiga(1));
        QVERIFY(metallo);
        QCOMPARE(metallo->tipoMetal, ORO);
        QVERIFY(vicini(metallo->eta, QVector3D(0.07f, 0.37f, 1.5f)));
        QVERIFY(vicini(metallo->k, QVector3D(3.7f, 2.3f, 1.7f)));
        QCOMPARE(metallo->roughness, 0.5f);
    }

    // Glass takes an index of refraction up to 1, thin glass up to 10.
    void glassAndThinGlassPresets()
    {
        BancoMateriali b;
        b.apri();
        b.scegliTipo(0, GLASS);
        auto* vetro = qobject_cast<CMatGlasslOsp*>(b.dialogo->parametriDellaRiga(0));
        QVERIFY(vetro);
        const float prima = vetro->eta;
        b.campo("lineEdit_indicerifrazione")->setText(QStringLiteral("1.5"));
        b.campo("lineEdit_distanzaattenuazione")->setText(QStringLiteral("7"));
        b.premi("pushButton_vetro");
        QCOMPARE(b.prompter.avvisi.value(0), QStringLiteral("Valore troppo grande"));
        QCOMPARE(vetro->eta, prima);
        QCOMPARE(vetro->attenuationDistance, 7.0f);

        b.scegliTipo(1, THINGLASS);
        auto* sottile = qobject_cast<CMatThinGlasslOsp*>(b.dialogo->parametriDellaRiga(1));
        QVERIFY(sottile);
        b.prompter.avvisi.clear();
        b.campo("lineEdit_indicerifrazione_vs")->setText(QStringLiteral("1.5"));
        b.campo("lineEdit_spessorevirtuale")->setText(QStringLiteral("3"));
        b.premi("pushButton_vetro_2");
        QVERIFY(b.prompter.avvisi.isEmpty());
        QCOMPARE(sottile->eta, 1.5f);
        QCOMPARE(sottile->thickness, 3.0f);
    }

    // The luminous slider at 100 is a transparency of 1.
    void luminousPreset()
    {
        BancoMateriali b;
        b.win.materiale.at(3)->matOsp = LUMINOUS;
        b.apri();
        QCOMPARE(b.dialogo->parametriDellaRiga(2), nullptr);
        b.tabella()->setCurrentCell(2, D::kColAmbiente);
        b.figlio<QSlider>("horizontalSlidertrasparenza")->setValue(100);
        b.campo("lineEdit_intensita")->setText(QStringLiteral("4"));
        b.premi("pushButton_acettaluminous");
        auto* luce = qobject_cast<CMatLiminousOsp*>(b.dialogo->parametriDellaRiga(2));
        QVERIFY(luce);
        QCOMPARE(luce->transparency, 1.0f);
        QCOMPARE(luce->intensity, 4.0f);
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.win.materiale.at(3)->matOSP, luce);
    }

    // A confirmation on a row without a record makes one with the kind's defaults first.
    void presetMakesTheMissingRecord()
    {
        BancoMateriali b;
        b.apri();
        QCOMPARE(b.dialogo->parametriDellaRiga(1), nullptr);
        b.figlio<QSlider>("horizontalSlidertrasparenza")->setValue(40);
        b.campo("lineEdit_intensita")->setText(QStringLiteral("2"));
        b.premi("pushButton_acettaluminous");
        auto* luce = qobject_cast<CMatLiminousOsp*>(b.dialogo->parametriDellaRiga(1));
        QVERIFY(luce);
        QCOMPARE(luce->transparency, 0.4f);
        QCOMPARE(luce->intensity, 2.0f);
    }

    // A page whose kind is not the row's fills nothing.
    void presetOfAnotherKindChangesNothing()
    {
        BancoMateriali b;
        b.apri();
        b.scegliTipo(0, GLASS);
        CTipoMaterialeOspRay* vetro = b.dialogo->parametriDellaRiga(0);
        b.premi("pushButton_metallo");
        QCOMPARE(b.dialogo->parametriDellaRiga(0), vetro);
        QCOMPARE(b.tabella()->item(0, D::kColTipo)->type(), int(GLASS));
    }
};

TAVEM_TEST(TestEditorMaterialiRighe)

} // namespace
} // namespace tst_editormateriali_righe

#include "tst_editormateriali_righe.moc"
