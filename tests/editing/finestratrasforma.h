// A drawing window for the transform and paste tests: one floor, selection mode, a
// prompter that notes every box and answers questions as told, and a driver that fills
// the next modal dialog while the command under test runs it.
#ifndef FINESTRATRASFORMA_H
#define FINESTRATRASFORMA_H

#include "core/prompter.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "tests/scene/disegnoprova.h"

#include <QApplication>
#include <QDialog>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>

#include <functional>

class PrompterTrasforma : public Prompter
{
public:
    PrompterTrasforma() { Prompter::install(this); }
    ~PrompterTrasforma() override { Prompter::install(nullptr); }
    void alert(const QString& message) override { avvisi.append(message); }
    void alertWithDetail(const QString& text, const QString& informativeText) override
    {
        avvisi.append(text + QLatin1Char(' ') + informativeText);
    }
    bool question(const QString& text, const QString&) override
    {
        domande.append(text);
        return risposta;
    }
    QStringList avvisi;
    QStringList domande;
    bool risposta = false;
};

class FinestraTrasforma : public FinestraDisegno
{
public:
    FinestraTrasforma()
    {
        modoDisegno = false;
        scena()->setModoDisegno(false);
        scena()->setMode(kSelectObject);
    }

    CTipoSegRec* segmento(QLineF linea, CTipoLucRec* pianoDi = nullptr)
    {
        auto* s = new CTipoSegRec(pianoDi ? pianoDi : piano, this);
        s->setMyDocument(this);
        s->setLine(linea);
        s->setSelectableMovable();
        return s;
    }
    CTipoSolSpezRec* poligono(const QPolygonF& vertici, QGraphicsItem* padre = nullptr)
    {
        auto* p = new CTipoSolSpezRec(padre ? padre : piano, this);
        p->setMyDocument(this);
        p->setPolygon(vertici);
        p->mz = QVector<qreal>(vertici.size(), 0);
        p->createSelectionPolygon();
        p->setSelectableMovable();
        return p;
    }
    CTipoMurRec* muro(QLineF asse)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setPos(asse.p1());
        m->setLine(QLineF(QPointF(), asse.p2() - asse.p1()));
        m->setSpessP(kMezzoMuro, kMezzoMuro);
        m->refreshSelectionPolygon(-1);
        m->setSelectableMovable();
        return m;
    }
    // Selects the items as a click would, and the window learns its selection.
    void selezionaElementi(const QList<QGraphicsItem*>& items)
    {
        QScopedValueRollback<bool> tutti(selezionaTutto, true);
        scena()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
        m_statoSelezione = verificaSelezione(false);
        m_list_currentSelection = scena()->listSelectedItem(true, false);
    }
    // Runs `comando` while `compila` fills the dialog it opens; true when a dialog came.
    bool conDialogo(const std::function<void(QDialog*)>& compila, const std::function<void()>& comando)
    {
        bool visto = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                visto = true;
                compila(dialogo);
                // A dialog that stayed open is closed, so the command returns.
                if (dialogo->isVisible())
                    dialogo->reject();
            }
        });
        comando();
        return visto;
    }

    static constexpr qreal kMezzoMuro = 10;
    PrompterTrasforma prompter;
};

inline QPolygonF verticiScena(const CTipoSolSpezRec* p)
{
    return p->mapToScene(p->polygon());
}

inline QLineF lineaScena(const CTipoSegRec* s)
{
    return QLineF(s->mapToScene(s->line().p1()), s->mapToScene(s->line().p2()));
}

inline bool vicini(QPointF a, QPointF b, qreal tolleranza = 1e-9)
{
    return QLineF(a, b).length() <= tolleranza;
}

#endif // FINESTRATRASFORMA_H
