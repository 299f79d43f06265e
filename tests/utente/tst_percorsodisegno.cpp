// A drawing session: each kind drawn with its palette tool and the mouse on the plan,
// picked again with the selection tool, then given a colour, a line thickness and a line
// type through the properties panel's own widgets, each change one undo entry that one
// undo takes back.
#include "app/formmainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "tests/testrunner.h"
#include "tests/utente/gestiutente.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QList>
#include <QPolygonF>
#include <QTest>
#include <QUndoStack>

namespace tst_percorsodisegno {
namespace {

// The colour chooser answers the colours queued, first in first out; an empty queue
// cancels, as the user's Cancel does.
class PrompterColori : public tavemtest::PrompterUtente
{
public:
    QList<QColor> colori;
    QColor chooseColor(const QColor&, QWidget*) override { return colori.isEmpty() ? QColor() : colori.takeFirst(); }
};

// Longer than a button's animated click.
constexpr int kAttesaMano = 250;

// A spot of the plan no path draws on.
constexpr QPointF kVuoto(0.95, 0.05);

using tavemtest::Gesto;

// What the panel shows and changes, read from the element itself; -1 where the kind has
// no such property.
int spessoreDi(QGraphicsItem* item)
{
    if (auto* s = dynamic_cast<CTipoSegRec*>(item))
        return s->spessore();
    if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
        return p->spessore();
    if (auto* a = dynamic_cast<CTipoArcoRec*>(item))
        return a->spessore();
    if (auto* c = dynamic_cast<CTipoEllisseRec*>(item))
        return c->spessore();
    if (auto* r = dynamic_cast<CTipoRetRec*>(item))
        return r->spessore();
    return -1;
}

int tipoLineaDi(QGraphicsItem* item)
{
    if (auto* s = dynamic_cast<CTipoSegRec*>(item))
        return s->tipoLineaIndex();
    if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
        return p->tipoLineaIndex();
    if (auto* a = dynamic_cast<CTipoArcoRec*>(item))
        return a->tipoLineaIndex();
    if (auto* c = dynamic_cast<CTipoEllisseRec*>(item))
        return c->tipoLineaIndex();
    if (auto* r = dynamic_cast<CTipoRetRec*>(item))
        return r->tipoLineaIndex();
    return -1;
}

// Where a click picks the element when the table gives no point: on a circle's outline
// (its radius is the drag's, snapped), inside a text's box.
QPointF presaDi(QGraphicsItem* item)
{
    if (auto* cerchio = dynamic_cast<CTipoEllisseRec*>(item))
        return cerchio->mapToScene(cerchio->center() - QPointF(cerchio->radius(), 0));
    return item->sceneBoundingRect().center();
}

QColor coloreDi(QGraphicsItem* item)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    return elemento ? elemento->getColorItem() : QColor();
}

class TestPercorsoDisegno : public tavemtest::ProvaUtente
{
    Q_OBJECT

protected:
    void preparaClasse() override
    {
        Prompter::install(&m_colori);
        m_visibile = pianta()->mapToScene(vista()->rect()).boundingRect();
    }
    void chiudiFunzione() override
    {
        // A tool left half way must not draw into the next path.
        premi("toolButton_Freccia");
    }

private:
    PrompterColori m_colori;
    QRectF m_visibile;

    QUndoStack* pila() const { return finestra().undoStack; }
    // A point of the plan as a fraction of what the viewport showed at the start.
    QPointF qui(QPointF frazione) const
    {
        return m_visibile.topLeft() + QPointF(frazione.x() * m_visibile.width(), frazione.y() * m_visibile.height());
    }
    QList<QGraphicsItem*> elementi() const
    {
        QList<QGraphicsItem*> vivi;
        for (QGraphicsItem* item : finestra().currentLayer()->childItems()) {
            auto* e = dynamic_cast<CTipiElementi*>(item);
            if (e && !e->deleted() && item->isVisible())
                vivi << item;
        }
        return vivi;
    }
    // The row `voce` of the combo chosen the user's way: the list opened, the row clicked.
    bool scegliVoce(const char* nomeCombo, int voce)
    {
        auto* combo = finestra().findChild<QComboBox*>(QLatin1String(nomeCombo));
        if (!combo || voce < 0 || voce >= combo->count())
            return false;
        combo->showPopup();
        smaltisci();
        QAbstractItemView* elenco = combo->view();
        const QModelIndex indice = elenco->model()->index(voce, combo->modelColumn(), combo->rootModelIndex());
        elenco->scrollTo(indice);
        const QPoint centro = elenco->visualRect(indice).center();
        QTest::mouseClick(elenco->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
        smaltisci();
        return !elenco->isVisible();
    }
    void disegna(Gesto gesto, const QPolygonF& punti)
    {
        QPolygonF scena;
        for (const QPointF& p : punti)
            scena << qui(p);
        tavemtest::disegnaConGesto(*this, gesto, scena, qui(kVuoto));
    }
    // Draws with the tool and its option; `disegnato` takes the one element the drawing
    // added, and stays null when the test failed.
    void disegnaCon(const QByteArray& strumento, const QByteArray& opzione, Gesto gesto, const QPolygonF& punti,
                    QGraphicsItem*& disegnato)
    {
        const QList<QGraphicsItem*> prima = elementi();
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi(strumento.constData()));
        // The circle and arc buttons click their three-point option again, animated: the
        // user's next choice comes after it, as a hand's does.
        smaltisci(kAttesaMano);
        QVERIFY(premi(opzione.constData()));
        disegna(gesto, punti);
        if (QTest::currentTestFailed())
            return;
        const QList<QGraphicsItem*> nuovi = tavemtest::nuoviTra(elementi(), prima);
        QCOMPARE(nuovi.size(), 1);
        disegnato = nuovi.first();
    }

private Q_SLOTS:
    void disegnaSelezionaEModifica_data()
    {
        QTest::addColumn<QByteArray>("strumento");
        QTest::addColumn<QByteArray>("opzione");
        QTest::addColumn<int>("gesto");
        QTest::addColumn<QPolygonF>("punti");
        // Where the selection tool clicks the element: a point of its outline; none
        // where the drawn element says it (presaDi).
        QTest::addColumn<QPointF>("presa");
        // Whether a thickness and a line type reach the kind (a text has neither).
        QTest::addColumn<bool>("haLinea");

        QTest::newRow("segment") << QByteArray("toolButton_Linea") << QByteArray("toolButton_Segmento_libero")
                                 << int(Gesto::Trascina) << QPolygonF{{0.05, 0.1}, {0.3, 0.1}} << QPointF(0.2, 0.1)
                                 << true;
        QTest::newRow("polyline") << QByteArray("toolButton_Poligoni") << QByteArray("toolButton_poligono")
                                  << int(Gesto::Vertici) << QPolygonF{{0.05, 0.3}, {0.2, 0.3}, {0.3, 0.4}}
                                  << QPointF(0.1, 0.3) << true;
        QTest::newRow("arc by three points") << QByteArray("toolButton_Archi") << QByteArray("toolButton_archi3punti")
                                             << int(Gesto::TrePunti) << QPolygonF{{0.05, 0.6}, {0.3, 0.6}, {0.175, 0.5}}
                                             << QPointF(0.175, 0.5) << true;
        QTest::newRow("circle") << QByteArray("toolButton_Cerchi") << QByteArray("toolButton_cerchiraggio")
                                << int(Gesto::Trascina) << QPolygonF{{0.6, 0.15}, {0.65, 0.15}} << QPointF()
                                << true;
        QTest::newRow("rectangle") << QByteArray("toolButton_Rettangolo")
                                   << QByteArray("toolButton_rettangolodiagonale_2") << int(Gesto::Trascina)
                                   << QPolygonF{{0.5, 0.3}, {0.7, 0.45}} << QPointF(0.55, 0.3) << true;
        QTest::newRow("text") << QByteArray("toolButton_Testo") << QByteArray("toolButton_testo") << int(Gesto::Testo)
                              << QPolygonF{{0.5, 0.6}} << QPointF() << false;
        QTest::newRow("dimension") << QByteArray("toolButton_Dimension") << QByteArray("toolButton_quoteestremi")
                                   << int(Gesto::Quota) << QPolygonF{{0.4, 0.8}, {0.7, 0.8}, {0.55, 0.85}}
                                   << QPointF(0.45, 0.85) << true;
    }
    void disegnaSelezionaEModifica()
    {
        QFETCH(QByteArray, strumento);
        QFETCH(QByteArray, opzione);
        QFETCH(int, gesto);
        QFETCH(QPolygonF, punti);
        QFETCH(QPointF, presa);
        QFETCH(bool, haLinea);

        const int vociPrima = pila()->count();
        QGraphicsItem* disegnato = nullptr;
        disegnaCon(strumento, opzione, Gesto(gesto), punti, disegnato);
        if (!disegnato)
            return;
        QCOMPARE(pila()->count(), vociPrima + 1);

        // Picked again by a click on it with the selection tool, and by nothing else.
        finestra().getScene()->clearSelection();
        smaltisci();
        const QPointF suElemento = presa.isNull() ? presaDi(disegnato) : qui(presa);
        clicca(suElemento);
        QVERIFY2(disegnato->isSelected(), "a click on the element with the selection tool picks it");
        QCOMPARE(finestra().getScene()->selectedItems().size(), 1);

        // Colour: one entry, shown on the panel's button; one undo restores it.
        const QColor coloreVecchio = coloreDi(disegnato);
        const QColor coloreNuovo = coloreVecchio == QColor(Qt::darkGreen) ? QColor(Qt::darkRed) : QColor(Qt::darkGreen);
        int voci = pila()->count();
        m_colori.colori = {coloreNuovo};
        QVERIFY(premi("sceltaColore"));
        QCOMPARE(pila()->count(), voci + 1);
        QCOMPARE(coloreDi(disegnato), coloreNuovo);
        QCOMPARE(finestra().ui->sceltaColore->color(), coloreNuovo);
        pila()->undo();
        QCOMPARE(coloreDi(disegnato), coloreVecchio);
        QCOMPARE(finestra().ui->sceltaColore->color(), coloreVecchio);
        pila()->redo();
        QCOMPARE(coloreDi(disegnato), coloreNuovo);

        // Thickness, then line type: a row of the panel's list each.
        struct Lista {
            const char* combo;
            int (*leggi)(QGraphicsItem*);
        };
        for (const Lista& lista : {Lista{"spessori", &spessoreDi}, Lista{"tipilinea", &tipoLineaDi}}) {
            auto* combo = finestra().findChild<QComboBox*>(QLatin1String(lista.combo));
            QVERIFY(combo);
            QVERIFY2(combo->count() > 1, lista.combo);
            const int vecchio = lista.leggi(disegnato);
            const int nuovo = ((haLinea ? vecchio : combo->currentIndex()) + 1) % combo->count();
            voci = pila()->count();
            QVERIFY2(scegliVoce(lista.combo, nuovo), lista.combo);
            QCOMPARE(pila()->count(), voci + 1);
            QCOMPARE(lista.leggi(disegnato), haLinea ? nuovo : -1);
            QCOMPARE(combo->currentIndex(), nuovo);
            pila()->undo();
            QCOMPARE(lista.leggi(disegnato), vecchio);
            // The dimension's page shows its thickness, not its line type.
            if (haLinea && !(lista.leggi == &tipoLineaDi && dynamic_cast<CTipoQuoteRec*>(disegnato)))
                QCOMPARE(combo->currentIndex(), vecchio);
            pila()->redo();
            QCOMPARE(lista.leggi(disegnato), haLinea ? nuovo : -1);
        }
        // The colour outlives the other two changes.
        QCOMPARE(coloreDi(disegnato), coloreNuovo);
        finestra().getScene()->clearSelection();
    }

    void laPaginaSegueFinestraEClic_data()
    {
        QTest::addColumn<QByteArray>("strumento");
        QTest::addColumn<QByteArray>("opzione");
        QTest::addColumn<int>("gesto");
        QTest::addColumn<QPolygonF>("punti");
        // The label of the kind's page that reads "singolo" or "default".
        QTest::addColumn<QByteArray>("etichetta");

        QTest::newRow("arc") << QByteArray("toolButton_Archi") << QByteArray("toolButton_archi3punti")
                             << int(Gesto::TrePunti) << QPolygonF{{0.05, 0.9}, {0.25, 0.9}, {0.15, 0.8}}
                             << QByteArray("tiposelezione_poligoni_3");
        QTest::newRow("circle") << QByteArray("toolButton_Cerchi") << QByteArray("toolButton_cerchiraggio")
                                << int(Gesto::Trascina) << QPolygonF{{0.85, 0.45}, {0.9, 0.45}}
                                << QByteArray("tiposelezione_poligoni_2");
        QTest::newRow("rectangle") << QByteArray("toolButton_Rettangolo")
                                   << QByteArray("toolButton_rettangolodiagonale_2") << int(Gesto::Trascina)
                                   << QPolygonF{{0.8, 0.65}, {0.9, 0.75}} << QByteArray("tiposelezione_poligoni_5");
    }
    void laPaginaSegueFinestraEClic()
    {
        QFETCH(QByteArray, strumento);
        QFETCH(QByteArray, opzione);
        QFETCH(int, gesto);
        QFETCH(QPolygonF, punti);
        QFETCH(QByteArray, etichetta);

        QGraphicsItem* disegnato = nullptr;
        disegnaCon(strumento, opzione, Gesto(gesto), punti, disegnato);
        if (!disegnato)
            return;
        auto* pagina = finestra().findChild<QLabel*>(QLatin1String(etichetta));
        QVERIFY(pagina);
        const QString singolo = finestra().stSingolo;
        const QString nessuno = QStringLiteral("default");

        clicca(qui(kVuoto));
        QVERIFY(!disegnato->isSelected());
        QCOMPARE(pagina->text(), nessuno);
        // A window around the element takes it with its grips; the page shows it alone.
        // Drawn on the screen from its top left to its bottom right, as a hand draws it.
        const QRect sulloSchermo = pianta()->mapFromScene(disegnato->sceneBoundingRect()).boundingRect();
        const QPoint margine(sulloSchermo.width() / 4 + 2, sulloSchermo.height() / 4 + 2);
        smaltisci(kAttesaMano); // a hand's pause after the click: the press starts no double click
        trascina(pianta()->mapToScene(sulloSchermo.topLeft() - margine),
                 pianta()->mapToScene(sulloSchermo.bottomRight() + margine));
        QVERIFY(disegnato->isSelected());
        QCOMPARE(pagina->text(), singolo);
        // A click beside it lets go of it: the page shows the default element again.
        clicca(qui(kVuoto));
        QVERIFY(!disegnato->isSelected());
        QCOMPARE(pagina->text(), nessuno);
    }
};

TAVEM_TEST(TestPercorsoDisegno)
} // namespace
} // namespace tst_percorsodisegno

#include "tst_percorsodisegno.moc"
