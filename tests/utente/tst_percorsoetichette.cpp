// The measures a selected element shows on the plan: a segment, a circle and a rectangle
// drawn with their tools show their labels when picked with the arrow, and show them
// just the same once the drawing is saved, the program started again and the drawing
// opened: picked through the viewport, each draws its labels.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "scene/labelgraphics.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <functional>
#include <type_traits>

namespace tst_percorsoetichette {
namespace {

// A label's tint over whatever lies beneath: green above red and blue by this much.
constexpr int kScartoVerde = 20;
// Where the circle is picked, in degrees from its horizontal radius.
constexpr qreal kAngoloSulCerchio = 60;

// The labels among an element's children as they are now: this looks, it makes none.
QList<LabelGraphics*> etichetteOra(QGraphicsItem* elemento)
{
    QList<LabelGraphics*> trovate;
    for (QGraphicsItem* figlio : elemento->childItems())
        if (auto* e = figlio->type() == tipoItem(TYPE_LABEL) ? dynamic_cast<LabelGraphics*>(figlio) : nullptr)
            trovate << e;
    return trovate;
}

class TestPercorsoEtichette : public tavemtest::ProvaUtente
{
    Q_OBJECT

protected:
    void preparaClasse() override { m_visibile = pianta()->mapToScene(vista()->rect()).boundingRect(); }

private:
    QRectF m_visibile;

    QPointF qui(qreal x, qreal y) const
    {
        return m_visibile.topLeft() + QPointF(x * m_visibile.width(), y * m_visibile.height());
    }
    CTipoLucRec* piano() const { return finestra().currentLayer(); }

    // The viewport's pixels tinted as a label's background, inside the label's place.
    int pixelVerdi(const QImage& immagine, LabelGraphics* etichetta) const
    {
        const QRect area =
            pianta()->mapFromScene(etichetta->sceneBoundingRect()).boundingRect().intersected(immagine.rect());
        int verdi = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = immagine.pixelColor(x, y);
                verdi += c.green() > c.red() + kScartoVerde && c.green() > c.blue() + kScartoVerde;
            }
        return verdi;
    }

    // A click on the element at `punto` with the arrow and the element's kind armed: its
    // labels are then on the plan, drawn there, and they go with the selection.
    void pickMostraEtichette(QGraphicsItem* elemento, QPointF punto, const char* armato, const char* nome)
    {
        QVERIFY(premi("toolButton_Freccia"));
        clicca(qui(0.95, 0.95));
        smaltisci();
        QVERIFY(finestra().getScene()->selectedItems().isEmpty());
        // The arrow picks the kind whose button is armed.
        QVERIFY(premi(armato));
        clicca(punto);
        smaltisci();
        QVERIFY2(elemento->isSelected(), nome);
        const QList<LabelGraphics*> etichette = etichetteOra(elemento);
        QVERIFY2(!etichette.isEmpty(), nome);
        const auto verdi = [&] {
            const QImage immagine = vista()->grab().toImage();
            int n = 0;
            for (LabelGraphics* e : etichette)
                n += pixelVerdi(immagine, e);
            return n;
        };
        for (LabelGraphics* e : etichette)
            QVERIFY2(!e->toPlainText().isEmpty(), nome);
        const int selezionato = verdi();
        // A click on empty ground ends the selection, and the labels leave the plan (what
        // stays tinted there is the plan's own: an axis, say).
        clicca(qui(0.95, 0.95));
        smaltisci();
        QVERIFY2(!elemento->isSelected(), nome);
        QVERIFY2(selezionato > verdi(), nome);
    }

private Q_SLOTS:
    void unElementoDiUnDisegnoApertoMostraLeSueMisure()
    {
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Linea"));
        QVERIFY(premi("toolButton_Segmento_libero"));
        trascina(qui(0.1, 0.2), qui(0.4, 0.2));
        QVERIFY(premi("toolButton_Cerchi"));
        smaltisci(250);
        QVERIFY(premi("toolButton_cerchiraggio"));
        trascina(qui(0.6, 0.25), qui(0.68, 0.25));
        QVERIFY(premi("toolButton_Rettangolo"));
        QVERIFY(premi("toolButton_rettangolodiagonale_2"));
        trascina(qui(0.15, 0.6), qui(0.45, 0.85));
        QVERIFY(premi("toolButton_Freccia"));

        struct Atteso {
            const char* nome;
            const char* armato;
            std::function<QGraphicsItem*()> trova;
            std::function<QPointF(QGraphicsItem*)> dove;
        };
        const auto primo = [this](auto* tipo) -> QGraphicsItem* {
            using T = std::remove_pointer_t<decltype(tipo)>;
            const QList<T*> vivi = tavemtest::viviDel<T>(piano());
            return vivi.size() == 1 ? vivi.first() : nullptr;
        };
        // The closed outlines first: a press on a segment leaves the window's grip-drag
        // flag set, which widens an ellipse's bounds until its own next release.
        const QList<Atteso> attesi = {
            {"circle", "toolButton_Cerchi", [&] { return primo(static_cast<CTipoEllisseRec*>(nullptr)); },
             [](QGraphicsItem* e) {
                 // Away from the grips, which sit at the quarter points.
                 auto* c = static_cast<CTipoEllisseRec*>(e);
                 const qreal a = qDegreesToRadians(kAngoloSulCerchio);
                 return c->mapToScene(c->center() + c->radius() * QPointF(std::cos(a), -std::sin(a)));
             }},
            {"rectangle", "toolButton_Rettangolo", [&] { return primo(static_cast<CTipoRetRec*>(nullptr)); },
             [](QGraphicsItem* e) {
                 auto* r = static_cast<CTipoRetRec*>(e);
                 const QRectF q = r->rect();
                 return r->mapToScene(QPointF(q.left() + q.width() / 4, q.bottom()));
             }},
            {"segment", "toolButton_Linea", [&] { return primo(static_cast<CTipoSegRec*>(nullptr)); },
             [](QGraphicsItem* e) {
                 auto* s = static_cast<CTipoSegRec*>(e);
                 return s->mapToScene(s->line().pointAt(0.3));
             }},
        };
        for (const Atteso& a : attesi) {
            QGraphicsItem* e = a.trova();
            QVERIFY2(e, a.nome);
            pickMostraEtichette(e, a.dove(e), a.armato, a.nome);
            if (QTest::currentTestFailed())
                return;
        }

        const QString file = percorso(QStringLiteral("misure.tvmc"));
        prompter().fileDaSalvare << file;
        QVERIFY(scegliDalMenu("menuFile", "actionSalva_Disegno"));
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(riavvia());
        preparaClasse();
        prompter().fileDaAprire << file;
        QVERIFY(scegliDalMenu("menuFile", "actionApri"));
        smaltisci();
        for (const Atteso& a : attesi) {
            QGraphicsItem* e = a.trova();
            QVERIFY2(e, a.nome);
            pickMostraEtichette(e, a.dove(e), a.armato, a.nome);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

TAVEM_TEST(TestPercorsoEtichette)
} // namespace
} // namespace tst_percorsoetichette

#include "tst_percorsoetichette.moc"
