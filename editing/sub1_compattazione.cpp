// The segment compaction on the drawing: the records are decided first
// (compattazione.cpp), then the scene changes in one pass and one undo entry.
#include "editing/sub1_unit.h"

#include "app/mainwindow.h"
#include "commands/compattacommand.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "editing/compattazione.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/qlinefex.h"

#include <QApplication>
#include <QCoreApplication>
#include <QUndoStack>

namespace {

CTipoSegRec* segmentoDi(const QLineFEx& linea)
{
    // Null both for a line without a parent and for one whose parent is another kind of element.
    return dynamic_cast<CTipoSegRec*>(linea.parent());
}

void focusSullaPianta(MainWindow* win)
{
    if (win && win->m_view)
        win->m_view->setFocus(Qt::OtherFocusReason);
}

// Escape while the user may stop: asked, and the flag cleared whatever the answer.
bool chiedeInterruzione(MainWindow* win, bool puoiInterrompere)
{
    // When stopping is not allowed the flag is not touched, so an Escape already pressed stays
    // pending.
    if (!puoiInterrompere || !win || !win->isEscapePressed())
        return false;
    const bool si = Prompter::current()->question(
        QCoreApplication::translate("sub1_unit", "Vuoi interrompere il processo di compattazione?"),
        QCoreApplication::translate("sub1_unit", "Premuto esc"));
    win->setIsEscapePressed(false);
    return si;
}

// Alike segments on one floor, as the options ask.
bool segmentiFondibili(const QLineFEx& a, const QLineFEx& b, bool soloOmogenei, bool soloPiano)
{
    CTipoSegRec* sa = segmentoDi(a);
    CTipoSegRec* sb = segmentoDi(b);
    if (soloOmogenei && (!sa || !sa->isSimilar(sb)))
        return false;
    // Floors are compared by pointer, and a line without a parent never merges under this option.
    if (soloPiano) {
        CTipiElementi* pa = a.parent();
        CTipiElementi* pb = b.parent();
        if (!pa || !pb || pa->layer() != pb->layer())
            return false;
    }
    return true;
}

// The element is only hidden and flagged, neither taken off the scene nor freed, so the pointers
// in the list handed to the undo command stay valid. One without a graphics item is not flagged
// either.
void nascondiCancella(CTipiElementi* elemento)
{
    if (QGraphicsItem* item = elemento ? elemento->graphicsItem() : nullptr) {
        item->setVisible(false);
        elemento->setDeleted(true);
    }
}

// A result still to become a segment: a copy of its owner with the result's ends.
CTipoSegRec* nuovoSegmento(QLineFEx& risultato, MainWindow* win)
{
    CTipoSegRec* origine = segmentoDi(risultato);
    if (!origine)
        return nullptr;
    auto* nuovo = new CTipoSegRec(origine, origine->parentItem());
    nuovo->setP1P2SceneNoUndo(risultato.p1(), risultato.p2());
    nuovo->setMyDocument(win);
    // Until here the result's parent is the segment it was copied from; from now on the list entry
    // leads to the new segment.
    risultato.setParent(nuovo);
    nuovo->setSelectableMovable();
    nuovo->addHandles();
    nuovo->addLabels();
    nuovo->updateLabels();
    nuovo->selectItem();
    nuovo->setVisible(true);
    return nuovo;
}

} // namespace

void EseguiCompattazioneSegmenti(QApplication* app, MainWindow* win, QList<QLineFEx> listSeg, bool anchePunti,
                                 bool ancheSovrapposti, bool soloOmogenei, bool soloPiano, qreal precCm,
                                 qreal angCoass, bool ricongiungi, bool puoiInterrompere)
{
    if (listSeg.size() < 2)
        return;
    // Taken before the compaction, because results are appended to the same list. With 5 lines in
    // and 2 results, entries 0 to 4 are the originals and 5 and 6 the results; `listSegDeleted`
    // runs parallel to both.
    const int initCount = listSeg.size();
    QList<bool> listSegDeleted;

    ParametriCompattazione parametri;
    parametri.anchePunti = anchePunti;
    parametri.ancheSovrapposti = ancheSovrapposti;
    parametri.ricongiungi = ricongiungi;
    parametri.precCm = precCm;
    parametri.angCoass = angCoass;
    ControlliCompattazione controlli;
    controlli.interrompi = [win, puoiInterrompere] { return chiedeInterruzione(win, puoiInterrompere); };
    // With neither option set the test is not installed at all.
    if (soloOmogenei || soloPiano) {
        controlli.fondibili = [soloOmogenei, soloPiano](const QLineFEx& a, const QLineFEx& b) {
            return segmentiFondibili(a, b, soloOmogenei, soloPiano);
        };
    }
    controlli.avanza = [win] { focusSullaPianta(win); };
    // The one moment Escape presses queued meanwhile reach the flag.
    controlli.traFasi = [app, win] {
        // `app` serves only as a switch: without it no events are processed between phases, while
        // the focus is still given back.
        if (app)
            QCoreApplication::processEvents();
        focusSullaPianta(win);
    };
    // A false return leaves before the code below hides, creates or records anything.
    if (!compattazione::compattaLinee(listSeg, listSegDeleted, parametri, controlli))
        return;

    focusSullaPianta(win);
    for (int i = 0; i < initCount; ++i) {
        CTipiElementi* elemento = listSeg.at(i).parent();
        if (listSegDeleted.at(i))
            nascondiCancella(elemento);
        else if (QGraphicsItem* item = elemento ? elemento->graphicsItem() : nullptr)
            item->setVisible(true);
    }
    // The entry is passed by reference, so the new parent set by nuovoSegmento is in the list
    // before the undo command receives it.
    for (int i = initCount; i < listSeg.size(); ++i) {
        if (listSegDeleted.at(i))
            nascondiCancella(listSeg.at(i).parent());
        else
            nuovoSegmento(listSeg[i], win);
    }
    // Pushed last, when the list already names the new segments. QUndoStack runs the command's
    // redo at once, so that redo meets a scene already changed. While undo is suspended the
    // changes stay but leave no entry.
    if (win && win->undoStack && !win->sospendiUndoRedo())
        win->undoStack->push(new CompattaCommand(listSeg, listSegDeleted, initCount));
}
