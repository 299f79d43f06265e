// Commands a user reaches from the 3D dock and the floor palette: each opens its dialog,
// and the dialog's Cancel leaves the drawing as it was.
#include "Dialog/dialogcaratpiani.h"
#include "app/formmainwindow.h"
#include "building/dialogcambiamateriale.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace tst_percorsocomandi {
namespace {

// Longer than a button's animated click.
constexpr int kAttesaMano = 250;
constexpr int kVocePorta = 0;
// The first material of the panel's list after "Nessuno".
constexpr int kVoceMateriale = 1;

template <class T>
QList<T*> vivi(MainWindow& w)
{
    QList<T*> lista;
    for (QGraphicsItem* item : w.currentLayer()->childItems())
        if (auto* e = dynamic_cast<T*>(item); e && !e->deleted())
            lista << e;
    return lista;
}

template <class T>
QList<T*> nuovi(MainWindow& w, const QList<T*>& prima)
{
    QList<T*> lista = vivi<T>(w);
    for (T* e : prima)
        lista.removeAll(e);
    return lista;
}

void premiBottone(QDialog* d, QDialogButtonBox::StandardButton quale)
{
    d->findChild<QDialogButtonBox*>()->button(quale)->click();
}

class TestPercorsoComandi : public tavemtest::ProvaUtente
{
    Q_OBJECT

protected:
    void preparaClasse() override { m_visibile = pianta()->mapToScene(vista()->rect()).boundingRect(); }
    void chiudiFunzione() override
    {
        premi("toolButton_Freccia");
        // Each path reads the messages of its own steps.
        prompter().messaggi.clear();
    }

private:
    QRectF m_visibile;

    QUndoStack* pila() const { return finestra().undoStack; }
    // A point of the plan as a fraction of what the viewport showed at the start.
    QPointF qui(qreal x, qreal y) const
    {
        return m_visibile.topLeft() + QPointF(x * m_visibile.width(), y * m_visibile.height());
    }

    // The floor emptied the user's way: everything selected, then Delete.
    void svuotaPiano()
    {
        premi("toolButton_Freccia");
        QVERIFY(scegliDalMenu("menuModifica", "actionSeleziona_piano_attivo"));
        tasto(Qt::Key_Delete);
        QVERIFY(vivi<CTipiElementi>(finestra()).isEmpty());
    }
    // A wall dragged with the wall tool from `da` to `a`.
    void disegnaMuro(QPointF da, QPointF a)
    {
        premi("toolButton_Disegna");
        premi("toolButton_Muri");
        trascina(da, a);
        tasto(Qt::Key_Escape);
    }
    void disegnaSegmento(QPointF da, QPointF a)
    {
        premi("toolButton_Disegna");
        premi("toolButton_Linea");
        premi("toolButton_Segmento_libero");
        trascina(da, a);
        premi("toolButton_Freccia");
    }
    void disegnaCerchio(QPointF centro, QPointF bordo)
    {
        premi("toolButton_Disegna");
        premi("toolButton_Cerchi");
        smaltisci(kAttesaMano);
        premi("toolButton_cerchiraggio");
        trascina(centro, bordo);
        premi("toolButton_Freccia");
    }
    void disegnaTesto(QPointF dove, QPointF lontano)
    {
        premi("toolButton_Disegna");
        premi("toolButton_Testo");
        premi("toolButton_testo");
        clicca(dove);
        QTest::keyClicks(vista(), QStringLiteral("Nota"));
        smaltisci();
        premi("toolButton_Freccia");
        // A text keeps its cursor until a click away from it ends the typing.
        clicca(lontano);
    }
    void disegnaPorta(QPointF da, QPointF a)
    {
        premi("toolButton_Disegna");
        premi("toolButton_Aperture");
        tavemtest::scegliVoce(*this, "comboBox_porta_fin", kVocePorta);
        trascina(da, a);
        tasto(Qt::Key_Escape);
    }
    // A selection window dragged over `area` with the selection tool.
    void selezionaArea(const QRectF& area)
    {
        premi("toolButton_Freccia");
        trascina(area.topLeft(), area.bottomRight());
    }

private Q_SLOTS:
    // The dock's "CM" opens the material change of the Opzioni menu: "Nessuno" chosen in a
    // material's row takes it out of every slot of the drawing; Cancel changes nothing.
    void theCmButtonReplacesAMaterialThroughoutTheDrawing()
    {
        svuotaPiano();
        disegnaMuro(qui(0.1, 0.2), qui(0.4, 0.2));
        const QList<CTipoMurRec*> muri = vivi<CTipoMurRec>(finestra());
        QCOMPARE(muri.size(), 1);
        CTipoMurRec* muro = muri.first();
        // The wall takes a material of the panel's list, as the user gives it one.
        selezionaArea(QRectF(qui(0.05, 0.1), qui(0.45, 0.3)));
        QVERIFY(muro->isSelected());
        QVERIFY(tavemtest::scegliVoce(*this, "materiali", kVoceMateriale));
        CTipoMateriale* vecchio = muro->muroMat(0);
        QVERIFY(vecchio);
        QList<int> slotVecchi;
        for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
            if (muro->muroMat(i) == vecchio)
                slotVecchi << i;
        prompter().messaggi.clear();

        bool aperto = false;
        alProssimoDialogo(DialogCambiaMateriale::staticMetaObject, [&](QDialog* d) {
            aperto = true;
            d->reject();
        });
        QVERIFY(premi("toolButton_cambimateriali"));
        QVERIFY(aperto);
        QCOMPARE(muro->muroMat(0), vecchio);

        bool riga = false;
        alProssimoDialogo(DialogCambiaMateriale::staticMetaObject, [&](QDialog* d) {
            auto* tavola = d->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
            for (int r = 0; r < tavola->rowCount(); ++r) {
                if (tavola->item(r, 0)->data(Qt::UserRole).value<CTipoMateriale*>() != vecchio)
                    continue;
                riga = true;
                // "Nessuno": the slots are left without a material.
                qobject_cast<QComboBox*>(tavola->cellWidget(r, 0))->setCurrentIndex(0);
            }
            premiBottone(d, QDialogButtonBox::Ok);
        });
        QVERIFY(premi("toolButton_cambimateriali"));
        QVERIFY2(riga, "the dialog lists the wall's material");
        QVERIFY(!slotVecchi.isEmpty());
        for (int i : slotVecchi)
            QCOMPARE(muro->muroMat(i), nullptr);
        QVERIFY(prompter().messaggi.isEmpty());
    }

    // The palette's floor number opens the floors table of "Piani ...": a name changed
    // there is the floor's after OK, and Cancel keeps the old one.
    void theFloorNumberButtonOpensTheFloorsTable()
    {
        CTipoLucRec* piano = finestra().currentLayer();
        const QString nome = piano->getNomeLuc();
        const QString nuovoNome = nome + QStringLiteral(" terra");
        const auto rinomina = [&](QDialogButtonBox::StandardButton quale) {
            bool aperto = false;
            alProssimoDialogo(DialogCaratPiani::staticMetaObject, [&](QDialog* d) {
                aperto = true;
                auto* tavola = d->findChild<QTableWidget*>(QStringLiteral("tableWidget_piani"));
                tavola->item(finestra().pnAtt, DialogCaratPiani::kNome)->setText(nuovoNome);
                premiBottone(d, quale);
            });
            premi("toolButton_pnAtt");
            return aperto;
        };
        QVERIFY(rinomina(QDialogButtonBox::Cancel));
        QCOMPARE(piano->getNomeLuc(), nome);
        QVERIFY(rinomina(QDialogButtonBox::Ok));
        QCOMPARE(piano->getNomeLuc(), nuovoNome);
        QCOMPARE(finestra().ui->toolButton_pnAtt->toolTip(), nuovoNome);
        QVERIFY(prompter().messaggi.isEmpty());
    }
};

TAVEM_TEST(TestPercorsoComandi)
} // namespace
} // namespace tst_percorsocomandi

#include "tst_percorsocomandi.moc"
