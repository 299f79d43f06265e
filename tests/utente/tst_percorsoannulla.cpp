// Undo and redo after every kind of drag: each kind drawn with its tool (a picture placed
// from the import menu), then dragged by its body and by a grip with the selection tool.
// Each drag is one undo entry that one undo takes back exactly and one redo gives again;
// no drag leaves the undo stack inside an open macro, and a click that moves nothing
// leaves no entry.
#include "app/formmainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "exchange/dialogs/dialogimportimage.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/gestiutente.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"
#include "tests/vocemenu.h"

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QPolygonF>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace tst_percorsoannulla {
namespace {

// The shared gestures, and a picture placed from the import menu.
enum Gesto {
    kTrascina = int(tavemtest::Gesto::Trascina),
    kVertici = int(tavemtest::Gesto::Vertici),
    kTesto = int(tavemtest::Gesto::Testo),
    kImmagine = 100,
};

// Longer than a button's animated click.
constexpr int kAttesaMano = 250;
// How far each drag takes the element or its grip, as a fraction of the viewport.
constexpr QPointF kSpostamento(0.04, 0.03);

// Every byte a live element of the floor writes of itself, element after element: the
// floor's state that an undo must give back exactly.
QByteArray statoDel(CTipoLucRec* piano)
{
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    for (QGraphicsItem* item : piano->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        if (!e || e->deleted() || !item->isVisible() || item->type() == tipoItem(TYPE_LIGHT))
            continue;
        e->serialize(out);
    }
    return byte;
}

class TestPercorsoAnnulla : public tavemtest::ProvaUtente
{
    Q_OBJECT

protected:
    void preparaClasse() override { m_visibile = pianta()->mapToScene(vista()->rect()).boundingRect(); }
    void chiudiFunzione() override { premi("toolButton_Freccia"); }

private:
    QRectF m_visibile;

    QUndoStack* pila() const { return finestra().undoStack; }
    CTipoLucRec* piano() const { return finestra().currentLayer(); }
    QPointF qui(QPointF frazione) const
    {
        return m_visibile.topLeft() + QPointF(frazione.x() * m_visibile.width(), frazione.y() * m_visibile.height());
    }
    QPointF spostamento() const { return qui(kSpostamento) - qui({0, 0}); }

    QList<QGraphicsItem*> elementi() const
    {
        QList<QGraphicsItem*> vivi;
        for (QGraphicsItem* item : piano()->childItems()) {
            auto* e = dynamic_cast<CTipiElementi*>(item);
            if (e && !e->deleted() && item->isVisible() && item->type() != tipoItem(TYPE_LIGHT))
                vivi << item;
        }
        return vivi;
    }

    void disegna(Gesto gesto, const QPolygonF& punti)
    {
        if (gesto != kImmagine) {
            QPolygonF scena;
            for (const QPointF& p : punti)
                scena << qui(p);
            tavemtest::disegnaConGesto(*this, tavemtest::Gesto(gesto), scena, qui({0.95, 0.05}));
            return;
        }
        QImage figura(200, 100, QImage::Format_RGB32);
        figura.fill(Qt::darkCyan);
        const QString file = percorso(QStringLiteral("figura.png"));
        QVERIFY(figura.save(file));
        prompter().fileDaAprire << file;
        alProssimoDialogo(DialogImportImage::staticMetaObject, [](QDialog* d) {
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QAction* voce = tavemtest::voceMenu(finestra(), {"Piani", "Importa", "Immagine ..."});
        QVERIFY(voce);
        voce->trigger();
        smaltisci();
        // The display has no window manager to give the focus back after the dialog.
        finestra().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&finestra()));
        QVERIFY(premi("toolButton_Freccia"));
    }

    // One element drawn with `strumento` (and its `opzione`, if any) by a drag from `da`
    // to `a`, then picked by a click at `presa` with the arrow, the kind's button arming
    // the selection for the kind as a user picks it; null when the plan did not get one.
    QGraphicsItem* disegnaEPrendi(const char* strumento, const char* opzione, QPointF da, QPointF a, QPointF presa)
    {
        if (!premi("toolButton_Disegna") || !premi(strumento))
            return nullptr;
        smaltisci(kAttesaMano);
        if (opzione && !premi(opzione))
            return nullptr;
        const QList<QGraphicsItem*> prima = elementi();
        disegna(kTrascina, {da, a});
        const QList<QGraphicsItem*> nuovi = tavemtest::nuoviTra(elementi(), prima);
        if (nuovi.size() != 1 || !premi(strumento) || !premi("toolButton_Freccia"))
            return nullptr;
        finestra().getScene()->clearSelection();
        clicca(qui(presa));
        return nuovi.first();
    }

    // The element's grips shown on the plan while it is selected.
    static QList<QGraphicsItem*> gripDi(QGraphicsItem* elemento)
    {
        QList<QGraphicsItem*> grip;
        for (QGraphicsItem* figlio : elemento->childItems())
            if (figlio->type() == tipoItem(TYPE_HANDLE) && figlio->isVisible())
                grip << figlio;
        return grip;
    }

    // A point of the element's outline where no grip lies, nearest its middle: where a
    // hand takes its body.
    QPointF corpoDi(QGraphicsItem* elemento) const
    {
        const QRectF area = elemento->sceneBoundingRect();
        QPointF migliore = area.center();
        qreal distanza = -1;
        constexpr int kPassi = 40;
        for (int i = 0; i <= kPassi; ++i)
            for (int j = 0; j <= kPassi; ++j) {
                const QPointF p(area.left() + area.width() * i / kPassi, area.top() + area.height() * j / kPassi);
                const QList<QGraphicsItem*> sotto = finestra().getScene()->items(p);
                if (sotto.isEmpty() || sotto.first() != elemento)
                    continue;
                const qreal d = QLineF(p, area.center()).length();
                if (distanza < 0 || d < distanza) {
                    distanza = d;
                    migliore = p;
                }
            }
        return migliore;
    }

    // A drag that must make one entry that undo and redo take back and give again.
    void trascinaEAnnulla(QPointF da, const char* cosa)
    {
        const QByteArray prima = statoDel(piano());
        const int voci = pila()->count();
        trascinaTenendo(da, da + spostamento());
        QVERIFY2(pila()->canUndo(), qPrintable(QStringLiteral("%1: the stack is usable").arg(QLatin1String(cosa))));
        QVERIFY2(pila()->count() == voci + 1,
                 qPrintable(QStringLiteral("%1: %2 entries after, %3 before").arg(QLatin1String(cosa)).arg(pila()->count()).arg(voci)));
        QVERIFY2(!pila()->undoText().isEmpty(), cosa);
        const QByteArray dopo = statoDel(piano());
        QVERIFY2(dopo != prima, qPrintable(QStringLiteral("%1 changed the element").arg(QLatin1String(cosa))));

        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        QVERIFY2(statoDel(piano()) == prima, qPrintable(QStringLiteral("undo of %1").arg(QLatin1String(cosa))));
        selezioneDettaComE(cosa, "undo");
        QVERIFY(scegliDalMenu("menuModifica", "actionRipristina"));
        QVERIFY2(statoDel(piano()) == dopo, qPrintable(QStringLiteral("redo of %1").arg(QLatin1String(cosa))));
        selezioneDettaComE(cosa, "redo");
        QVERIFY(pila()->canUndo());
    }

    // The status bar names the selection the step left.
    void selezioneDettaComE(const char* cosa, const char* passo)
    {
        const bool nessuna = finestra().getScene()->selectedItems().isEmpty();
        const QString detto = finestra().selezioneLabel->text();
        const bool diceNessuna = detto.compare(QStringLiteral("Selezione: nessuna"), Qt::CaseInsensitive) == 0;
        QVERIFY2(diceNessuna == nessuna,
                 qPrintable(QStringLiteral("after the %1 of %2 the status bar says \"%3\" with %4 selected")
                                .arg(QLatin1String(passo), QLatin1String(cosa), detto)
                                .arg(finestra().getScene()->selectedItems().size())));
    }

private Q_SLOTS:
    void everyDragIsOneStepThatUndoAndRedoTakeBack_data()
    {
        QTest::addColumn<QByteArray>("strumento");
        QTest::addColumn<QByteArray>("opzione");
        QTest::addColumn<int>("gesto");
        QTest::addColumn<QPolygonF>("punti");
        // Where the selection tool takes the element's body.
        QTest::addColumn<QPointF>("presa");
        // Whether the selected kind shows grips to drag (a text shows them only when
        // set to fit a rectangle).
        QTest::addColumn<bool>("conGrip");

        QTest::newRow("segment") << QByteArray("toolButton_Linea") << QByteArray("toolButton_Segmento_libero")
                                 << int(kTrascina) << QPolygonF{{0.05, 0.1}, {0.3, 0.1}} << QPointF(0.2, 0.1) << true;
        QTest::newRow("wall") << QByteArray("toolButton_Muri") << QByteArray() << int(kTrascina)
                              << QPolygonF{{0.05, 0.25}, {0.3, 0.25}} << QPointF(0.2, 0.25) << true;
        QTest::newRow("polyline") << QByteArray("toolButton_Poligoni") << QByteArray("toolButton_poligono")
                                  << int(kVertici) << QPolygonF{{0.05, 0.4}, {0.2, 0.4}, {0.3, 0.5}}
                                  << QPointF(0.1, 0.4) << true;
        QTest::newRow("rectangle") << QByteArray("toolButton_Rettangolo")
                                   << QByteArray("toolButton_rettangolodiagonale_2") << int(kTrascina)
                                   << QPolygonF{{0.5, 0.3}, {0.7, 0.45}} << QPointF(0.55, 0.3) << true;
        QTest::newRow("text") << QByteArray("toolButton_Testo") << QByteArray("toolButton_testo") << int(kTesto)
                              << QPolygonF{{0.5, 0.6}} << QPointF() << false;
        QTest::newRow("picture") << QByteArray("toolButton_Immagini") << QByteArray() << int(kImmagine)
                                 << QPolygonF() << QPointF() << false;
    }
    void everyDragIsOneStepThatUndoAndRedoTakeBack()
    {
        QFETCH(QByteArray, strumento);
        QFETCH(QByteArray, opzione);
        QFETCH(int, gesto);
        QFETCH(QPolygonF, punti);
        QFETCH(QPointF, presa);
        QFETCH(bool, conGrip);

        const QList<QGraphicsItem*> prima = elementi();
        if (gesto != kImmagine) {
            QVERIFY(premi("toolButton_Disegna"));
            QVERIFY(premi(strumento.constData()));
            smaltisci(kAttesaMano);
            if (!opzione.isEmpty())
                QVERIFY(premi(opzione.constData()));
        }
        disegna(Gesto(gesto), punti);
        if (QTest::currentTestFailed())
            return;
        const QList<QGraphicsItem*> nuovi = tavemtest::nuoviTra(elementi(), prima);
        QCOMPARE(nuovi.size(), 1);
        QGraphicsItem* elemento = nuovi.first();
        // The kind's button arms the selection for the kind, as a user picks it.
        QVERIFY(premi(strumento.constData()));
        QVERIFY(premi("toolButton_Freccia"));
        finestra().getScene()->clearSelection();
        smaltisci();

        // A click that picks the element and moves nothing leaves no entry.
        const int voci = pila()->count();
        clicca(presa.isNull() ? elemento->sceneBoundingRect().center() : qui(presa));
        QVERIFY2(elemento->isSelected(), "a click with the selection tool picks the element");
        QCOMPARE(pila()->count(), voci);
        const QPointF corpo = corpoDi(elemento);

        trascinaEAnnulla(corpo, "the body's drag");
        if (QTest::currentTestFailed())
            return;

        if (!conGrip)
            return;
        // The element's first grip, taken where it stands after the redo.
        if (!elemento->isSelected())
            clicca(corpoDi(elemento));
        QVERIFY2(elemento->isSelected(), "a click on the moved element picks it");
        const QList<QGraphicsItem*> grip = gripDi(elemento);
        QVERIFY2(!grip.isEmpty(), "a selected element shows its grips");
        // The grip farthest from the middle, which reshapes rather than moves; taken by
        // its square, not its number beside it.
        const QPointF mezzo = elemento->sceneBoundingRect().center();
        QPointF presaGrip = mezzo;
        for (QGraphicsItem* g : grip) {
            const QPointF quadrato = g->mapToScene(g->shape().boundingRect().center());
            if (QLineF(mezzo, quadrato).length() > QLineF(mezzo, presaGrip).length())
                presaGrip = quadrato;
        }
        trascinaEAnnulla(presaGrip, "the grip's drag");
        finestra().getScene()->clearSelection();
    }

    // An undo that takes the selected wall away leaves the page on the default wall, as a
    // click beside the wall does, and the redo that gives it back, unselected, leaves it
    // there; the page never shows an element the plan no longer holds.
    void thePageLetsGoOfAWallThatUndoTakesAway()
    {
        QGraphicsItem* muro = disegnaEPrendi("toolButton_Muri", nullptr, {0.05, 0.9}, {0.35, 0.9}, {0.2, 0.9});
        QVERIFY(muro);
        QVERIFY2(muro->isSelected(), "a click with the selection tool picks the wall");
        const Ui::MainWindow* ui = finestra().ui;
        QCOMPARE(ui->tiposelezione_muri->text(), finestra().stSingolo);
        QVERIFY(ui->lineEdit_lunghezzamuro->isEnabled());

        const QString perDefault = QStringLiteral("default");
        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        QVERIFY(!muro->isVisible());
        QCOMPARE(ui->tiposelezione_muri->text(), perDefault);
        QVERIFY2(!ui->lineEdit_lunghezzamuro->isEnabled(), "the default wall has no length to edit");

        QVERIFY(scegliDalMenu("menuModifica", "actionRipristina"));
        QVERIFY(muro->isVisible());
        QCOMPARE(ui->tiposelezione_muri->text(), muro->isSelected() ? finestra().stSingolo : perDefault);
    }

    // A held press on a line that ends on the pixel it started from is a click: whatever
    // the snapping did to the line on the way, let go where it was pressed the line stands
    // where it stood and no entry is left. Pressed at a few spots in from one end, zoomed
    // out, where the snapping reaches far.
    void aHeldPressBackWhereItStartedLeavesTheLineInPlace()
    {
        QVERIFY(riavvia());
        preparaClasse();
        QGraphicsItem* linea = disegnaEPrendi("toolButton_Linea", "toolButton_Segmento_libero", {0.1, 0.2}, {0.4, 0.2}, {0.25, 0.2});
        QVERIFY(linea);
        QVERIFY(linea->isSelected());
        rotella(linea->sceneBoundingRect().center(), -6);
        const QRectF riquadro = linea->sceneBoundingRect();
        const int voci = pila()->count();
        const qreal pixel = 1 / pianta()->transform().m11();
        const QPoint estremo = inVista(QPointF(riquadro.left(), riquadro.center().y()));
        for (int dentro : {6, 8, 10, 12, 14}) {
            // The hand holds the button and moves, but never off the pixel it pressed.
            const QPointF presa = pianta()->mapToScene(estremo + QPoint(dentro, 0));
            trascinaTenendo(presa, presa);
            const QPointF scarto = linea->sceneBoundingRect().center() - riquadro.center();
            QVERIFY2(scarto.manhattanLength() < pixel / 100 && pila()->count() == voci,
                     qPrintable(QStringLiteral("pressed %1 pixels in from its end: the line went by %2 %3, %4 entries")
                                    .arg(dentro)
                                    .arg(scarto.x())
                                    .arg(scarto.y())
                                    .arg(pila()->count() - voci)));
        }
    }

    // A text still being typed shows in the editing colour; saved then with Ctrl+S, it
    // opens again in the colour it was drawn with.
    void aTextSavedWhileTypedOpensInItsOwnColour()
    {
        QVERIFY(riavvia());
        preparaClasse();
        const QColor colore = Qt::black;
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Testo"));
        smaltisci(kAttesaMano);
        QVERIFY(premi("toolButton_testo"));
        clicca(qui({0.5, 0.6}));
        QTest::keyClicks(vista(), QStringLiteral("Cucina"));
        const QList<CTipoTxtRec*> testi = tavemtest::viviDel<CTipoTxtRec>(piano());
        QCOMPARE(testi.size(), 1);
        QVERIFY(testi.first()->hasFocus());
        QVERIFY(testi.first()->QGraphicsTextItem::defaultTextColor() != colore);

        const QString file = percorso(QStringLiteral("testo.tvmc"));
        QFile::remove(file);
        prompter().fileDaSalvare << file;
        tasto(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(riavvia());
        preparaClasse();
        prompter().fileDaAprire << file;
        QVERIFY(premi("actionApri"));
        const QList<CTipoTxtRec*> letti = tavemtest::viviDel<CTipoTxtRec>(piano());
        QCOMPARE(letti.size(), 1);
        QCOMPARE(letti.first()->toPlainText(), QStringLiteral("Cucina"));
        QCOMPARE(letti.first()->defaultTextColor(), colore);
        // The paths after this one start from a drawing with no name of its own.
        QVERIFY(riavvia());
        preparaClasse();
    }

    // A dimension chain ended by a double click is complete where it was drawn: the
    // selection arrow, Escape, a save and a new start keep it, with its undo entry. One
    // ended by Return waits to be positioned; discarded then, it leaves no entry behind.
    void aDimensionEndedByADoubleClickStays()
    {
        const int voci = pila()->count();
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Dimension"));
        smaltisci(kAttesaMano);
        QVERIFY(premi("toolButton_quoteestremi"));
        const QPointF a = qui({0.3, 0.85}), b = qui({0.5, 0.85}), c = qui({0.7, 0.85});
        muovi(a);
        clicca(a);
        muovi(b);
        clicca(b);
        muovi(c);
        doppioClic(c);
        QVERIFY(premi("toolButton_Freccia"));
        tasto(Qt::Key_Escape);
        QCOMPARE(tavemtest::viviDel<CTipoQuoteRec>(piano()).size(), 1);
        CTipoQuoteRec* quota = tavemtest::viviDel<CTipoQuoteRec>(piano()).first();
        QVERIFY(quota->isVisible());
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(finestra().ui->actionAnnulla->text(), QStringLiteral("Annulla Aggiungi elemento"));

        // Ended by Return, then the arrow while it waits for its place: gone, and so is
        // its entry.
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Dimension"));
        smaltisci(kAttesaMano);
        const QPointF d = qui({0.3, 0.75}), e = qui({0.6, 0.75});
        muovi(d);
        clicca(d);
        muovi(e);
        clicca(e);
        tasto(Qt::Key_Return);
        muovi(qui({0.45, 0.7}));
        QVERIFY(premi("toolButton_Freccia"));
        QCOMPARE(tavemtest::viviDel<CTipoQuoteRec>(piano()).size(), 1);
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(finestra().ui->actionAnnulla->text(), QStringLiteral("Annulla Aggiungi elemento"));

        const QString file = percorso(QStringLiteral("quota.tvmc"));
        prompter().fileDaSalvare << file;
        QVERIFY(premi("actionSalva_Disegno"));
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(riavvia());
        preparaClasse();
        prompter().fileDaAprire << file;
        QVERIFY(premi("actionApri"));
        QCOMPARE(tavemtest::viviDel<CTipoQuoteRec>(piano()).size(), 1);
    }
};

TAVEM_TEST(TestPercorsoAnnulla)
} // namespace
} // namespace tst_percorsoannulla

#include "tst_percorsoannulla.moc"
