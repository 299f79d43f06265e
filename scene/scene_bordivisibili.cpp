// Shown edges of arcs, circles, polygons and rectangles. With none of the kind selected
// the default element of the kind takes the value at once: that change of the template
// is not an undo entry, and the setter says so by returning false.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/comandobordivisibili.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"

#include <QGraphicsItem>

namespace {

QList<QGraphicsItem*> soloDelTipo(const QList<QGraphicsItem*>& selezione, int tipo)
{
    QList<QGraphicsItem*> filtrati;
    for (QGraphicsItem* item : selezione) {
        if (eDiTipo(item, tipo))
            filtrati.append(item);
    }
    return filtrati;
}

} // namespace

bool Scene::aggiornaBordiVisibili(int tipo, bool valore, CTipiElementi* predefinito, void (*riempi)(MainWindow*))
{
    MainWindow* win = mainWin();
    if (!win)
        return false;
    const QList<QGraphicsItem*> filtrati = soloDelTipo(selectedItems(), tipo);
    if (filtrati.isEmpty()) {
        if (predefinito)
            predefinito->bordiVisibili = valore;
        riempi(win);
        return false;
    }
    return cambioproprieta::spingi(this, new ChangeMostraBordiVisibiliCommand(filtrati, valore, win));
}

bool Scene::UpdateBordiVisibiliArchi(bool valore)
{
    MainWindow* win = mainWin();
    return aggiornaBordiVisibili(TYPE_ARC, valore, win ? win->m_defaultArcPat : nullptr, &CTipoArcoRec::fillUserFields);
}

bool Scene::UpdateBordiVisibiliCerchi(bool valore)
{
    MainWindow* win = mainWin();
    return aggiornaBordiVisibili(TYPE_CIRCLE, valore, win ? win->m_defaultCircle : nullptr,
                                 &CTipoEllisseRec::fillUserFields);
}

bool Scene::UpdateBordiVisibiliPoligono(bool valore)
{
    MainWindow* win = mainWin();
    return aggiornaBordiVisibili(TYPE_POLYGON, valore, win ? win->defaultPolygon() : nullptr,
                                 &CTipoSolSpezRec::fillUserFields);
}

bool Scene::UpdateBordiVisibiliRettangoli(bool valore)
{
    MainWindow* win = mainWin();
    return aggiornaBordiVisibili(TYPE_RECT, valore, win ? win->m_defaultRect : nullptr, &CTipoRetRec::fillUserFields);
}

bool Scene::changeBordiVisibiliItem(QGraphicsItem* item, bool valore)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento)
        return false;
    elemento->bordiVisibili = valore;
    item->update();
    return true;
}
