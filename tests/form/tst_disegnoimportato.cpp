// An imported drawing in the plan: selecting it lifts it and fills its page with one row
// per layer that holds something; the rows' boxes show and hide layers; "Separa oggetto"
// takes it apart onto the active floor or into new floors, as the dialog is answered.
#include "app/mainwindow.h"
#include "app/formmainwindow.h"
#include "commands/addcommand.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "scene/dxfgraphicsitem.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>

namespace tst_disegnoimportato {
namespace {

const QString kSenzaScelta = QStringLiteral("as it opens");

// Answers the not-undoable warning with `risposta` and notes it.
class PrompterSepara : public PrompterPagina
{
public:
    bool question(const QString& text, const QString&) override
    {
        domande << text;
        return risposta;
    }
    QStringList domande;
    bool risposta = false;
};

class FinestraDisegni : public FinestraPagina
{
public:
    FinestraDisegni() { soloTipo("toolButton_dxf"); }

    // A drawing turned by 90 degrees and doubled, with the layers "Muri" (two
    // segments), "Vuoto" (nothing), "Testi" (one segment) and "Nascosto" (one segment,
    // switched off).
    DXFGraphicsItem* disegno(QPointF posizione)
    {
        auto* d = new DXFGraphicsItem(piano);
        d->setMyDocument(this);
        d->setFlag(QGraphicsItem::ItemIsSelectable);
        d->setRect(QRectF(-100, -100, 200, 200));
        d->setPos(posizione);
        d->setTransform(QTransform().rotate(90).scale(2, 2));
        CTipoLucRec* muri = layer(d, QStringLiteral("Muri"));
        segmento(muri, QLineF(0, 0, 50, 0));
        segmento(muri, QLineF(0, 0, 0, 30));
        layer(d, QStringLiteral("Vuoto"));
        segmento(layer(d, QStringLiteral("Testi")), QLineF(10, 10, 20, 10));
        CTipoLucRec* nascosto = layer(d, QStringLiteral("Nascosto"));
        segmento(nascosto, QLineF(5, 5, 6, 6));
        nascosto->setVisibile(false);
        nascosto->setVisible(false);
        return d;
    }

    CTipoLucRec* layer(DXFGraphicsItem* d, const QString& nome)
    {
        auto* l = new CTipoLucRec(d);
        l->setMyDocument(this);
        l->setNomeLuc(nome);
        return l;
    }

    CTipoSegRec* segmento(CTipoLucRec* padre, QLineF linea)
    {
        auto* s = new CTipoSegRec(linea, padre, this);
        s->setPos(QPointF(7, 3));
        return s;
    }

    QTableWidget* tabella() { return w<QTableWidget>("tableWidget"); }
    QString selezione() { return w<QLabel>("tiposelezione_dwgdxf")->text(); }
    bool separaAttivo() { return w<QGroupBox>("groupBox_separa")->isEnabled(); }

    // Runs "Separa oggetto" and answers its dialog: `scelta` picks the radio button
    // by name, kSenzaScelta accepts it untouched, an empty one cancels. True when the
    // dialog came.
    bool separaCon(const QString& scelta)
    {
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            visto = dialogo->objectName() == QLatin1String("DialogScegliSeparaDWG");
            auto* pulsanti = dialogo->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            if (scelta.isEmpty()) {
                pulsanti->button(QDialogButtonBox::Cancel)->click();
                return;
            }
            if (scelta != kSenzaScelta)
                dialogo->findChild<QRadioButton*>(scelta)->setChecked(true);
            pulsanti->button(QDialogButtonBox::Ok)->click();
        });
        ui->actionSepara_oggetto->trigger();
        return visto;
    }
};

// The scene lines of every segment under `radice`, in child order, and whether each
// is shown.
QStringList lineeScena(QGraphicsItem* radice)
{
    QStringList righe;
    for (QGraphicsItem* figlio : radice->childItems()) {
        if (auto* s = dynamic_cast<CTipoSegRec*>(figlio)) {
            const QLineF l(s->mapToScene(s->line().p1()), s->mapToScene(s->line().p2()));
            righe << QStringLiteral("%1,%2 %3,%4%5")
                             .arg(qRound(l.x1() * 1000) / 1000.0)
                             .arg(qRound(l.y1() * 1000) / 1000.0)
                             .arg(qRound(l.x2() * 1000) / 1000.0)
                             .arg(qRound(l.y2() * 1000) / 1000.0)
                             .arg(s->isVisible() ? QString() : QStringLiteral(" hidden"));
        } else {
            righe += lineeScena(figlio);
        }
    }
    return righe;
}

class TestDisegnoImportato : public QObject
{
    Q_OBJECT

private slots:
    void selectionLiftsTheDrawing_data()
    {
        QTest::addColumn<qreal>("z");
        QTest::addColumn<qreal>("selezionato");
        QTest::newRow("plain") << 5.0 << 1000005.0;
        QTest::newRow("already lifted, not again") << 200000.0 << 200000.0;
    }

    void selectionLiftsTheDrawing()
    {
        QFETCH(qreal, z);
        QFETCH(qreal, selezionato);
        FinestraDisegni win;
        DXFGraphicsItem* d = win.disegno(QPointF(0, 0));
        d->setZValue(z);
        d->setSelected(true);
        QVERIFY(d->isSelected());
        QCOMPARE(d->zValue(), selezionato);
        QCOMPARE(win.m_statoSelezione, kDXFDWG);
        QVERIFY(win.m_list_currentSelection == QList<CTipiElementi*>({d}));
        if (z < kZValueInAltoCfr) {
            d->setSelected(false);
            QCOMPARE(d->zValue(), z);
            QCOMPARE(win.m_statoSelezione, kNessuna);
            QVERIFY(win.m_list_currentSelection.isEmpty());
        }
    }

    void aDrawingInAGroupIsNotSelectedAlone()
    {
        FinestraDisegni win;
        auto* gruppo = new CTipoObjRec(win.piano, &win);
        DXFGraphicsItem* d = win.disegno(QPointF(0, 0));
        d->setParentItem(gruppo);
        d->setSelected(true);
        QVERIFY(!d->isSelected());
        QVERIFY(win.m_list_currentSelection.isEmpty());
    }

    // One drawing: its non-empty layers, each box as its layer's state, the 3D switch as
    // the drawing's; a box hides its layer. Two drawings: "multipla", no rows.
    void pageListsTheSelectedDrawingsLayers()
    {
        FinestraDisegni win;
        DXFGraphicsItem* primo = win.disegno(QPointF(0, 0));
        DXFGraphicsItem* secondo = win.disegno(QPointF(1000, 0));
        primo->setVisibility3D(true);
        DXFGraphicsItem::fillUserFields(&win);
        QCOMPARE(win.selezione(), QStringLiteral("default"));
        QVERIFY(!win.separaAttivo());

        primo->setSelected(true);
        QCOMPARE(win.selezione(), win.stSingola);
        QVERIFY(win.separaAttivo());
        QVERIFY(win.w<QCheckBox>("checkBox_DXF_3D_Visibility")->isChecked());
        QTableWidget* tabella = win.tabella();
        QStringList nomi;
        QList<bool> spunte;
        for (int riga = 0; riga < tabella->rowCount(); ++riga) {
            nomi << tabella->item(riga, 1)->text();
            spunte << qobject_cast<QCheckBox*>(tabella->cellWidget(riga, 0))->isChecked();
        }
        QCOMPARE(nomi, QStringList({"Muri", "Testi", "Nascosto"}));
        QCOMPARE(spunte, QList<bool>({true, true, false}));

        auto* muri = static_cast<CTipoLucRec*>(tabella->item(0, 1)->data(Qt::UserRole).value<void*>());
        QCOMPARE(muri->getNomeLuc(), QStringLiteral("Muri"));
        qobject_cast<QCheckBox*>(tabella->cellWidget(0, 0))->click();
        QVERIFY(!muri->visibile());
        QVERIFY(!muri->isVisible());
        // A row without its layer ignores its box.
        tabella->item(1, 1)->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(nullptr)));
        qobject_cast<QCheckBox*>(tabella->cellWidget(1, 0))->click();
        QCOMPARE(lineeScena(primo).filter(QStringLiteral("hidden")).size(), 3);

        secondo->setSelected(true);
        QCOMPARE(win.selezione(), QStringLiteral("multipla"));
        QCOMPARE(tabella->rowCount(), 0);
        QVERIFY(!win.separaAttivo());
        QVERIFY(!win.w<QCheckBox>("checkBox_DXF_3D_Visibility")->isChecked());
        QCOMPARE(win.undoStack->count(), 0);
    }

    void separateAsTheDialogSays_data()
    {
        QTest::addColumn<QString>("scelta");
        QTest::addColumn<int>("nuoviPiani");
        QTest::newRow("as it opens: current floor") << kSenzaScelta << 0;
        QTest::newRow("current floor") << QStringLiteral("radioButton_pianocorrente") << 0;
        QTest::newRow("new floors") << QStringLiteral("radioButton_pianidiversi") << 2;
    }

    // The elements of the visible layers keep their place in the scene, turned and
    // stretched as the drawing showed them; the hidden layer and the drawing are gone.
    void separateAsTheDialogSays()
    {
        QFETCH(QString, scelta);
        QFETCH(int, nuoviPiani);
        PrompterPagina prompter;
        FinestraDisegni win;
        prompter.avvisi.clear(); // what the start of the window had to say
        QPointer<DXFGraphicsItem> d = win.disegno(QPointF(300, 200));
        // As the import leaves it: one entry that added the drawing.
        win.undoStack->push(new AddCommand(d, win.getScene(), win.piano, false));
        QStringList attese = lineeScena(d);
        attese.removeAt(attese.indexOf(QRegularExpression(QStringLiteral(".* hidden"))));
        d->setSelected(true);
        const qsizetype pianiPrima = win.mainHdl.size();
        CTipoLucRec* attivo = win.currentLayer();
        QVERIFY(attivo);

        QVERIFY(win.separaCon(scelta));
        QVERIFY(d.isNull());
        QCOMPARE(win.mainHdl.size(), pianiPrima + nuoviPiani);
        QStringList ottenute = lineeScena(attivo);
        QStringList nomi;
        for (qsizetype i = pianiPrima; i < win.mainHdl.size(); ++i) {
            nomi << win.mainHdl.at(i)->getNomeLuc();
            QVERIFY(!win.mainHdl.at(i)->parentItem());
            ottenute += lineeScena(win.mainHdl.at(i));
        }
        QCOMPARE(nomi, nuoviPiani ? QStringList({"Muri", "Testi"}) : QStringList());
        QCOMPARE(ottenute, attese);
        QVERIFY(win.isWindowModified());
        // The entries that named the drawing find it gone and touch nothing.
        while (win.undoStack->canUndo())
            win.undoStack->undo();
        QCOMPARE(lineeScena(attivo), nuoviPiani ? QStringList() : attese);
        QCOMPARE(prompter.avvisi.join(QLatin1Char('|')), QString());
    }

    // "Tutti invisibili" only clears the boxes; "Aggiorna" applies them; a press on a
    // row's box cell applies that row alone, one on its name cell nothing.
    void layerButtonsApplyTheBoxes()
    {
        FinestraDisegni win;
        DXFGraphicsItem* d = win.disegno(QPointF(0, 0));
        d->setSelected(true);
        QTableWidget* tabella = win.tabella();
        auto layerDi = [&](int riga) {
            return static_cast<CTipoLucRec*>(tabella->item(riga, 1)->data(Qt::UserRole).value<void*>());
        };
        win.w<QPushButton>("pushButton_tuttiinvisibili")->click();
        QVERIFY(layerDi(0)->isVisible());
        QVERIFY(!qobject_cast<QCheckBox*>(tabella->cellWidget(0, 0))->isChecked());
        win.w<QPushButton>("pushButton_aggiornalayers")->click();
        QVERIFY(!layerDi(0)->isVisible() && !layerDi(1)->isVisible() && !layerDi(2)->isVisible());

        win.w<QPushButton>("pushButton_tuttivisibili")->click();
        win.myItemPressed(tabella->item(1, 1));
        QVERIFY(!layerDi(1)->isVisible());
        win.myItemPressed(tabella->item(1, 0));
        QVERIFY(layerDi(1)->isVisible());
        QVERIFY(layerDi(1)->visibile());
        QVERIFY(!layerDi(0)->isVisible());
    }

    // "Piano attuale" asks first: No leaves the drawing, Yes takes it apart. "Piani
    // diversi" asks nothing.
    void pageButtonsSeparate()
    {
        PrompterSepara prompter;
        FinestraDisegni win;
        QPointer<DXFGraphicsItem> d = win.disegno(QPointF(0, 0));
        d->setSelected(true);
        const qsizetype piani = win.mainHdl.size();
        win.w<QPushButton>("pushButton_pianoattuale")->click();
        QCOMPARE(prompter.domande.size(), 1);
        QVERIFY(!d.isNull());
        prompter.risposta = true;
        win.w<QPushButton>("pushButton_pianoattuale")->click();
        QVERIFY(d.isNull());
        QCOMPARE(win.mainHdl.size(), piani);

        // The floors refreshed after the split leave only the active one open to the mouse.
        win.piano = win.currentLayer();
        d = win.disegno(QPointF(0, 0));
        d->setSelected(true);
        QVERIFY(d->isSelected());
        win.w<QPushButton>("pushButton_pianidiversi")->click();
        QVERIFY(d.isNull());
        QCOMPARE(win.mainHdl.size(), piani + 2);
        QCOMPARE(prompter.domande.size(), 2);
    }

    void cancelLeavesTheDrawing()
    {
        FinestraDisegni win;
        DXFGraphicsItem* d = win.disegno(QPointF(300, 200));
        const QStringList prima = lineeScena(d);
        const QList<CTipoLucRec*> piani = win.mainHdl;
        d->setSelected(true);
        QVERIFY(win.separaCon(QString()));
        QCOMPARE(lineeScena(d), prima);
        QVERIFY(win.mainHdl == piani);
        QVERIFY(d->isSelected());
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!win.isWindowModified());
    }
};

TAVEM_TEST(TestDisegnoImportato)

} // namespace
} // namespace tst_disegnoimportato

#include "tst_disegnoimportato.moc"
