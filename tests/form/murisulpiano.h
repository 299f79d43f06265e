// What the tests of selected-wall edits share: a window whose walls stand on the floor
// being edited, drawn and joined as the drawing tool joins them, found again by their axes
// after an edit replaced them; and the plan of a wall compared end by end.
#ifndef MURISULPIANO_H
#define MURISULPIANO_H

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"

#include <QComboBox>
#include <QLabel>
#include <QLineF>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace murisulpiano {

constexpr qreal kMezzo = 15;
constexpr qreal kEps = 1e-6;

inline bool vicini(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < kEps;
}

inline bool lineeVicine(const QLineF& a, const QLineF& b)
{
    return vicini(a.p1(), b.p1()) && vicini(a.p2(), b.p2());
}

inline QString testoLinea(const QLineF& l)
{
    return QStringLiteral("%1,%2 %3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
}

// Everything of a wall's plan that a join changes.
struct Pianta {
    QLineF asse, front, back, left, right;
    bool visLeft = true, visRight = true;
    bool operator==(const Pianta& o) const
    {
        return lineeVicine(asse, o.asse) && lineeVicine(front, o.front) && lineeVicine(back, o.back)
            && lineeVicine(left, o.left) && lineeVicine(right, o.right) && visLeft == o.visLeft
            && visRight == o.visRight;
    }
};

inline Pianta pianta(const CTipoMurRec* m)
{
    return {m->getAxeScene(),  m->getFrontScene(), m->getBackScene(), m->getLeftScene(),
            m->getRightScene(), m->getVis_Left(),   m->getVis_Right()};
}

class FinestraMuriPiano : public FinestraPagina
{
public:
    // The walls stand on the floor being edited, as the ones a user picks do.
    FinestraMuriPiano() { pnAtt = int(mainHdl.indexOf(piano)); }

    // A wall drawn and joined as the drawing tool joins it (or left unjoined, as a wall
    // read from an older drawing may be); the drawing is no edit of the test's.
    CTipoMurRec* disegna(const QLineF& asse, bool unisci = true)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setPos(asse.p1());
        m->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
        m->setSpessP(kMezzo, kMezzo);
        m->refreshSelectionPolygon(-1);
        m->setSelectableMovable();
        undoStack->beginMacro(QStringLiteral("disegno"));
        undoStack->push(new AddCommand(m, getScene(), piano, false));
        CTipoMurRec* vivo = m;
        if (unisci)
            CTipoMurRec::fondiMuroNelPiano(m, false, -1, &vivo);
        undoStack->endMacro();
        undoStack->clear();
        return vivo;
    }

    // The page shows as the palette's wall button shows it, in a window that has the
    // focus, so that the fields can take it.
    void mostraPagina()
    {
        w<QToolButton>("toolButton_Muri")->click();
        show();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    void seleziona(CTipoMurRec* m) { seleziona(m ? QList<CTipoMurRec*>{m} : QList<CTipoMurRec*>{}); }

    // As a user's click leaves it: the walls selected with the selection tool, the
    // window's selection state and the page following them.
    void seleziona(const QList<CTipoMurRec*>& muri)
    {
        modoDisegno = false;
        getScene()->clearSelection();
        for (CTipoMurRec* m : muri)
            m->setSelected(true);
        m_list_currentSelection = getScene()->listSelectedItem(true, false);
        m_statoSelezione = verificaSelezione(false);
        CTipoMurRec::fillUserFields(this);
    }

    void scegliEstremo(int indice) { w<QComboBox>("comboBox_estremodamodificare")->setCurrentIndex(indice); }

    QList<CTipoMurRec*> muriVisibili() const
    {
        QList<CTipoMurRec*> muri;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* m = dynamic_cast<CTipoMurRec*>(figlio);
            if (m && !m->deleted() && m->isVisible())
                muri << m;
        }
        return muri;
    }

    // The visible wall with this axis, either way round.
    CTipoMurRec* muroConAsse(const QLineF& asse) const
    {
        for (CTipoMurRec* m : muriVisibili()) {
            const QLineF a = m->getAxeScene();
            if (lineeVicine(a, asse) || lineeVicine(a, QLineF(asse.p2(), asse.p1())))
                return m;
        }
        return nullptr;
    }

    QList<CTipoMurRec*> muriSelezionati() const
    {
        QList<CTipoMurRec*> muri;
        const QList<QGraphicsItem*> items = getScene()->selectedItems();
        for (QGraphicsItem* item : items) {
            if (auto* m = dynamic_cast<CTipoMurRec*>(item))
                muri << m;
        }
        return muri;
    }

    QString etichetta() { return w<QLabel>("tiposelezione_muri")->text(); }
};

// The wall along x ending at (300, 0) and the wall from there down, joined: they meet
// on the inner and the outer corner, whatever the angle between them.
inline void verificaAngoloChiuso(CTipoMurRec* orizzontale, CTipoMurRec* verticale)
{
    QVERIFY(orizzontale);
    QVERIFY(verticale);
    // The front face runs from end 2 to end 1, the back face from end 1 to end 2.
    QVERIFY2(vicini(orizzontale->getFrontScene().p1(), verticale->getFrontScene().p2()),
             qPrintable(testoLinea(orizzontale->getFrontScene()) + " | " + testoLinea(verticale->getFrontScene())));
    QVERIFY2(vicini(orizzontale->getBackScene().p2(), verticale->getBackScene().p1()),
             qPrintable(testoLinea(orizzontale->getBackScene()) + " | " + testoLinea(verticale->getBackScene())));
    // Joined, neither shows its end line at the corner.
    QVERIFY(!orizzontale->getVis_Left());
    QVERIFY(!verticale->getVis_Right());
}

} // namespace murisulpiano

#endif // MURISULPIANO_H
