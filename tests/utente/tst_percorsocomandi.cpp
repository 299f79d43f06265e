// Commands a user reaches from the 3D dock, the floor palette, the Elabora menu and the
// hidden Test menu: each opens its dialog or does its work, and a dialog's Cancel leaves
// the drawing as it was. The Test menu comes up with Alt+T on the plan, as a developer
// calls it.
#include "AI/dialogaiapikey.h"
#include "AI/geminiimagegenerator.h"
#include "AI/imageprocessor.h"
#include "AI/impostazioniai.h"
#include "Dialog/dialogcaratpiani.h"
#include "Dialog/dialognumerovertici.h"
#include "Dialog/dialogseparafacce.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "building/dialogcambiamateriale.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "tests/ai/registroprova.h"
#include "tests/ai/serverprova.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGraphicsView>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTransform>
#include <QUndoStack>

#include <algorithm>

namespace tst_percorsocomandi {
namespace {

using tavemtest::RegistroProva;
using tavemtest::RichiestaHttp;
using tavemtest::RispostaHttp;
using tavemtest::ServerProva;

// Longer than a button's animated click.
constexpr int kAttesaMano = 250;
constexpr int kVocePorta = 0;
// The first material of the panel's list after "Nessuno".
constexpr int kVoceMateriale = 1;
const QString kChiave = QStringLiteral("AIza-chiave-del-percorso");

template <class T>
QList<T*> vivi(MainWindow& w)
{
    return tavemtest::viviDel<T>(w.currentLayer());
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
    // Alt+T with the keyboard on the plan, where the scene takes it.
    void altT()
    {
        clicca(qui(0.97, 0.97));
        pianta()->setFocus();
        tasto(Qt::Key_T, Qt::AltModifier);
    }
    bool menuTestVisibile() const { return finestra().ui->menuTest->menuAction()->isVisible(); }
    void mostraMenuTest()
    {
        if (!menuTestVisibile())
            altT();
        QVERIFY(menuTestVisibile());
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

    // On two walls with a door, a segment, a text and a circle, "Trasforma in poligono"
    // asks the vertex count first: Cancel changes nothing; OK turns the circle into a
    // polygon of that many vertices and the segment into a line of two, each its own
    // undo step, leaves the walls, the door and the text, and offers the count again.
    void polygonConversionAsksTheVertexCountFirst()
    {
        svuotaPiano();
        disegnaMuro(qui(0.1, 0.1), qui(0.4, 0.1));
        disegnaMuro(qui(0.4, 0.1), qui(0.4, 0.4));
        disegnaPorta(qui(0.2, 0.1), qui(0.3, 0.1));
        disegnaSegmento(qui(0.1, 0.5), qui(0.3, 0.5));
        disegnaCerchio(qui(0.2, 0.7), qui(0.25, 0.7));
        disegnaTesto(qui(0.3, 0.6), qui(0.9, 0.9));
        const QList<CTipoMurRec*> muri = vivi<CTipoMurRec>(finestra());
        const QList<CTipoSegRec*> segmenti = vivi<CTipoSegRec>(finestra());
        const QList<CTipoEllisseRec*> cerchi = vivi<CTipoEllisseRec>(finestra());
        const QList<CTipoTxtRec*> testi = vivi<CTipoTxtRec>(finestra());
        QCOMPARE(muri.size(), 2);
        QCOMPARE(muri.first()->getListOpening().size() + muri.last()->getListOpening().size(), 1);
        QCOMPARE(segmenti.size(), 1);
        QCOMPARE(cerchi.size(), 1);
        QCOMPARE(testi.size(), 1);
        const QList<CTipoSolSpezRec*> poligoniPrima = vivi<CTipoSolSpezRec>(finestra());
        selezionaArea(QRectF(qui(0.05, 0.03), qui(0.6, 0.85)));
        for (QGraphicsItem* e : {muri.first()->graphicsItem(), muri.last()->graphicsItem(), segmenti.first()->graphicsItem(),
                                 cerchi.first()->graphicsItem(), testi.first()->graphicsItem()})
            QVERIFY(e->isSelected());

        const int voci = pila()->count();
        prompter().messaggi.clear();
        int mostrato = -1;
        alProssimoDialogo(DialogNumeroVertici::staticMetaObject, [&](QDialog* d) {
            mostrato = d->findChild<QSpinBox*>(QStringLiteral("spinBox_numerovertici"))->value();
            d->findChild<QSpinBox*>(QStringLiteral("spinBox_numerovertici"))->setValue(7);
            premiBottone(d, QDialogButtonBox::Cancel);
        });
        QVERIFY(scegliDalMenu("menuElabora", "actionTrasforma_in_poligono"));
        QVERIFY2(mostrato > 0, "the vertex count is asked");
        QCOMPARE(pila()->count(), voci);
        QVERIFY(!segmenti.first()->deleted() && !cerchi.first()->deleted());
        QVERIFY(nuovi(finestra(), poligoniPrima).isEmpty());

        constexpr int kVertici = 12;
        alProssimoDialogo(DialogNumeroVertici::staticMetaObject, [&](QDialog* d) {
            d->findChild<QSpinBox*>(QStringLiteral("spinBox_numerovertici"))->setValue(kVertici);
            premiBottone(d, QDialogButtonBox::Ok);
        });
        QVERIFY(scegliDalMenu("menuElabora", "actionTrasforma_in_poligono"));
        QVERIFY(segmenti.first()->deleted());
        QVERIFY(cerchi.first()->deleted());
        QList<int> vertici;
        for (CTipoSolSpezRec* p : nuovi(finestra(), poligoniPrima))
            vertici << int(p->polygon().size());
        std::sort(vertici.begin(), vertici.end());
        QCOMPARE(vertici.size(), 2);
        QCOMPARE(vertici.first(), 2);
        QVERIFY2(vertici.last() >= kVertici && vertici.last() <= kVertici + 1,
                 qPrintable(QString::number(vertici.last())));
        QCOMPARE(vivi<CTipoMurRec>(finestra()), muri);
        QCOMPARE(muri.first()->getListOpening().size() + muri.last()->getListOpening().size(), 1);
        QCOMPARE(vivi<CTipoTxtRec>(finestra()), testi);
        QCOMPARE(pila()->count(), voci + 2);
        pila()->undo();
        QCOMPARE(nuovi(finestra(), poligoniPrima).size(), 1);

        mostrato = -1;
        alProssimoDialogo(DialogNumeroVertici::staticMetaObject, [&](QDialog* d) {
            mostrato = d->findChild<QSpinBox*>(QStringLiteral("spinBox_numerovertici"))->value();
            premiBottone(d, QDialogButtonBox::Cancel);
        });
        QVERIFY(scegliDalMenu("menuElabora", "actionTrasforma_in_poligono"));
        QCOMPARE(mostrato, kVertici);
        QVERIFY(prompter().messaggi.isEmpty());
    }

    // "Separa in facce" asks which further faces it makes: Cancel leaves the wall; the
    // top and bottom of walls asked for give two faces more than without them.
    void faceSeparationAsksItsOptionsFirst()
    {
        svuotaPiano();
        disegnaMuro(qui(0.1, 0.3), qui(0.4, 0.3));
        const QList<CTipoMurRec*> muri = vivi<CTipoMurRec>(finestra());
        QCOMPARE(muri.size(), 1);
        const QRectF area(qui(0.05, 0.2), qui(0.5, 0.4));
        const QList<CTipoSolSpezRec*> prima = vivi<CTipoSolSpezRec>(finestra());
        const int voci = pila()->count();

        const auto separa = [&](QDialogButtonBox::StandardButton quale, bool sopraSotto) {
            selezionaArea(area);
            bool aperto = false;
            alProssimoDialogo(DialogSeparaFacce::staticMetaObject, [&](QDialog* d) {
                aperto = true;
                d->findChild<QCheckBox*>(QStringLiteral("checkBox_Facce_Sup_Inf_Muri"))->setChecked(sopraSotto);
                premiBottone(d, quale);
            });
            [&] { QVERIFY(scegliDalMenu("menuElabora", "actionSepara_in_facce")); }();
            return aperto ? int(nuovi(finestra(), prima).size()) : -1;
        };
        QCOMPARE(separa(QDialogButtonBox::Cancel, true), 0);
        QVERIFY(!muri.first()->deleted());
        QCOMPARE(pila()->count(), voci);

        const int senza = separa(QDialogButtonBox::Ok, false);
        QVERIFY2(senza > 0, qPrintable(QString::number(senza)));
        QVERIFY(muri.first()->deleted());
        QCOMPARE(pila()->count(), voci + 1);
        pila()->undo();
        QVERIFY(!muri.first()->deleted());
        QVERIFY(nuovi(finestra(), prima).isEmpty());

        QCOMPARE(separa(QDialogButtonBox::Ok, true), senza + 2);
        QVERIFY(finestra().gPOX.SFancheInfSupMuri);
        // The choice stays for the next time.
        pila()->undo();
        bool spuntato = false;
        selezionaArea(area);
        alProssimoDialogo(DialogSeparaFacce::staticMetaObject, [&](QDialog* d) {
            spuntato = d->findChild<QCheckBox*>(QStringLiteral("checkBox_Facce_Sup_Inf_Muri"))->isChecked();
            premiBottone(d, QDialogButtonBox::Cancel);
        });
        QVERIFY(scegliDalMenu("menuElabora", "actionSepara_in_facce"));
        QVERIFY(spuntato);
    }

    // Alt+T on the plan shows the Test menu and the object page's materials box, and
    // hides both again.
    void altTShowsAndHidesTheTestMenu()
    {
        QGroupBox* materiali = finestra().ui->groupBox_materiali;
        QVERIFY(!menuTestVisibile());
        QVERIFY(!scegliDalMenu("menuTest", "actionTest_picture"));
        altT();
        QVERIFY(menuTestVisibile());
        QVERIFY(!materiali->isHidden());
        altT();
        QVERIFY(!menuTestVisibile());
        QVERIFY(materiali->isHidden());
        // T alone is no switch.
        tasto(Qt::Key_T);
        QVERIFY(!menuTestVisibile());
        altT();
        QVERIFY(menuTestVisibile());
        QVERIFY(!materiali->isHidden());
    }

    // "Restore geometry" folds an element's transform into its geometry, where it stays
    // on the plan, brings a faded template back, and says so. Undo takes the fold back in
    // one step, the element standing exactly where and as it stood, not at the origin.
    void restoreGeometryFoldsTransformsAndSaysSo()
    {
        svuotaPiano();
        disegnaSegmento(qui(0.1, 0.5), qui(0.3, 0.5));
        const QList<CTipoSegRec*> segmenti = vivi<CTipoSegRec>(finestra());
        QCOMPARE(segmenti.size(), 1);
        CTipoSegRec* segmento = segmenti.first();
        // What an old drawing leaves: a placement held in the item's transform.
        segmento->setTransform(QTransform::fromTranslate(40, -30));
        const QPointF p1 = segmento->getP1Scene();
        const QPointF p2 = segmento->getP2Scene();
        finestra().m_defaultSegment->setOpacity(0.3);
        mostraMenuTest();
        prompter().messaggi.clear();

        QVERIFY(scegliDalMenu("menuTest", "actionTest_picture"));
        QCOMPARE(prompter().messaggi, QStringList{QStringLiteral("Geometry recalculated!")});
        QVERIFY(segmento->transform().isIdentity());
        QVERIFY(QLineF(segmento->getP1Scene(), p1).length() < 1e-9);
        QVERIFY(QLineF(segmento->getP2Scene(), p2).length() < 1e-9);
        QCOMPARE(finestra().m_defaultSegment->opacity(), 1.0);
        QVERIFY(finestra().isWindowModified());

        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        QCOMPARE(vivi<CTipoSegRec>(finestra()).size(), 1);
        QCOMPARE(segmento->transform(), QTransform::fromTranslate(40, -30));
        QVERIFY(QLineF(segmento->getP1Scene(), p1).length() < 1e-9);
        QVERIFY(QLineF(segmento->getP2Scene(), p2).length() < 1e-9);
        QVERIFY(scegliDalMenu("menuModifica", "actionRipristina"));
        QVERIFY(segmento->transform().isIdentity());
        QVERIFY(QLineF(segmento->getP2Scene(), p2).length() < 1e-9);
    }

    // "Test ingombro" frames what the active floor holds with a rectangle; on an empty
    // floor it says there is nothing to frame.
    void testIngombroFramesTheFloor()
    {
        svuotaPiano();
        mostraMenuTest();
        prompter().messaggi.clear();
        QVERIFY(scegliDalMenu("menuTest", "actionTest_Speed"));
        QCOMPARE(prompter().messaggi, QStringList{QStringLiteral("Il piano attivo non contiene elementi")});
        QVERIFY(vivi<CTipoRetRec>(finestra()).isEmpty());

        disegnaSegmento(qui(0.1, 0.5), qui(0.3, 0.4));
        disegnaCerchio(qui(0.5, 0.3), qui(0.55, 0.3));
        const QRectF atteso = finestra().currentLayer()->getBoundingRect();
        const int voci = pila()->count();
        prompter().messaggi.clear();
        QVERIFY(scegliDalMenu("menuTest", "actionTest_Speed"));
        const QList<CTipoRetRec*> rettangoli = vivi<CTipoRetRec>(finestra());
        QCOMPARE(rettangoli.size(), 1);
        QCOMPARE(rettangoli.first()->mapRectToScene(rettangoli.first()->rect()), atteso);
        QCOMPARE(pila()->count(), voci);
        QVERIFY(prompter().messaggi.isEmpty());
    }

    // "Prova action" writes the process's memory and the free memory to the log.
    void provaActionLogsTheMemory()
    {
        mostraMenuTest();
        prompter().messaggi.clear();
        RegistroProva registro;
        QVERIFY(scegliDalMenu("menuTest", "actionProva_action"));
        QCOMPARE(registro.righe(QStringLiteral("Memoria fisica usata (MB):")).size(), 1);
        QCOMPARE(registro.righe(QStringLiteral("Memoria disponibile (in MB):")).size(), 1);
        QVERIFY(prompter().messaggi.isEmpty());
    }

    // "Ricarica preferenze da Disco" reads the environment saved from the Opzioni menu
    // back, says so and shows the palette's dock.
    void reloadingTheDefaultsReadsTheSavedEnvironment()
    {
        const QString percorso = fileImpostazioni::percorsoUtente(QStringLiteral(DEFAULT_SAVE));
        QFile::remove(percorso);
        const qreal passo = finestra().gPOG.grigliaPassoX;
        QVERIFY(scegliDalMenu("menuOpzioni", "actionSalva_ambiente_operativo"));
        QVERIFY(QFile::exists(percorso));
        finestra().gPOG.grigliaPassoX = passo + 5;
        finestra().ui->dockWidget->close();
        mostraMenuTest();
        prompter().messaggi.clear();
        QVERIFY(scegliDalMenu("menuTest", "actionTest_1"));
        QCOMPARE(prompter().messaggi, QStringList{QStringLiteral("Preferenze Default Ricaricate")});
        QCOMPARE(finestra().gPOG.grigliaPassoX, passo);
        QVERIFY(finestra().ui->dockWidget->isVisible());
        QFile::remove(percorso);
    }

    // The two services' tests, run from the Test menu against servers on this machine
    // named in the services' settings file, with the key given through "Chiave AI": the
    // image service is asked for its models, the local server runs a whole task, and no
    // log line holds the key.
    void theImageServicesAreTriedFromTheTestMenu()
    {
        ServerProva servizio([](const RichiestaHttp&) { return RispostaHttp::json("{}"); });
        int stato = 0;
        ServerProva server([&](const RichiestaHttp& r) {
            if (r.percorso() == "/upload")
                return RispostaHttp::json("{\"task_id\": \"t7\"}");
            if (r.percorso() == "/upload/t7/status")
                return RispostaHttp::json(++stato < 2 ? QByteArray("{\"completed\": false}")
                                                      : QByteArray("{\"completed\": true, \"result\": "
                                                                   "{\"processed_file_name\": \"fatto.png\"}}"));
            return RispostaHttp::json("elaborato");
        });
        {
            QSettings file(impostazioniAI::percorsoFile(), QSettings::IniFormat);
            file.setValue(impostazioniAI::kChiaveIndirizzoServizio, servizio.indirizzo().toString());
            file.setValue(impostazioniAI::kChiavePortaServer, server.porta());
        }
        QImage prova(8, 8, QImage::Format_RGB32);
        prova.fill(Qt::cyan);
        QVERIFY(prova.save(fileImpostazioni::percorsoUtente(QStringLiteral("provaserver.png"))));
        QDir(ImageProcessor::downloadFolder()).removeRecursively();
        // The services' settings are read as the program starts.
        QVERIFY(riavvia());
        m_visibile = pianta()->mapToScene(vista()->rect()).boundingRect();
        mostraMenuTest();

        RegistroProva registro;
        alProssimoDialogo(DialogAIApiKey::staticMetaObject, [](QDialog* d) {
            QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("lineEdit")), kChiave);
            premiBottone(d, QDialogButtonBox::Ok);
        });
        QVERIFY(scegliDalMenu("menuTest", "actionChiave_AI"));

        QVERIFY(scegliDalMenu("menuTest", "actionTest_AI_Image"));
        QTRY_COMPARE(servizio.richieste.size(), 6);
        for (const RichiestaHttp& r : servizio.richieste)
            QCOMPARE(r.query().queryItemValue(QStringLiteral("key")), kChiave);

        QVERIFY(scegliDalMenu("menuTest", "actionProva_AI"));
        QStringList percorsi;
        for (const RichiestaHttp& r : server.richieste)
            percorsi << QString::fromLatin1(r.metodo + ' ' + r.destinazione);
        QCOMPARE(percorsi, QStringList({QStringLiteral("GET /health"), QStringLiteral("POST /upload"),
                                        QStringLiteral("GET /upload/t7/status"), QStringLiteral("GET /upload/t7/status"),
                                        QStringLiteral("GET /upload/t7/status"), QStringLiteral("GET /files/fatto.png")}));
        QFile scaricato(ImageProcessor::downloadFolder() + QStringLiteral("/fatto.png"));
        QVERIFY(scaricato.open(QIODevice::ReadOnly));
        QCOMPARE(scaricato.readAll(), QByteArray("elaborato"));
        QCOMPARE(registro.rigaCon(kChiave), QString());

        QFile::remove(impostazioniAI::percorsoFile());
        QFile::remove(DialogAIApiKey::percorsoChiave());
        QFile::remove(fileImpostazioni::percorsoUtente(QStringLiteral("provaserver.png")));
    }
};

TAVEM_TEST(TestPercorsoComandi)
} // namespace
} // namespace tst_percorsocomandi

#include "tst_percorsocomandi.moc"
