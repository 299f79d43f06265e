// The sizes in plan of rectangles and ellipses: the appliers through which a new width,
// height or radius enters the element, from the properties panel's commands and from the
// grow and shrink of the elements. The element is sized along its own axes, whatever
// its rotation; the panel's other field follows when the sides or radii are linked.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"

#include <QLabel>
#include <QLineEdit>
#include <QTransform>

#include <cmath>

namespace {

// A size or scale this small is no size: dividing by it would blow the element up.
constexpr qreal kMisuraNulla = 1e-9;

// The widgets of the panel that show the other side or radius, and the selection labels
// that tell whether a single element or a selection is shown.
const char kCampoBase[] = "lineEditBase";
const char kCampoRaggioX[] = "lineEditRaggioX";
const char kCampoRaggioY[] = "lineEditRaggioY";
const char kSelezioneRettangoli[] = "tiposelezione_poligoni_5";
const char kSelezioneCerchi[] = "tiposelezione_poligoni_2";

// Width (corners 0-1) and height (corners 1-2) of a local rectangle mapped to the scene.
void misureInScena(const QGraphicsItem* item, const QRectF& r, qreal& w, qreal& h)
{
    const QPointF p0 = item->mapToScene(r.topLeft());
    const QPointF p1 = item->mapToScene(r.topRight());
    const QPointF p2 = item->mapToScene(r.bottomRight());
    w = calcStatic::Distanza(p0.x(), p0.y(), p1.x(), p1.y());
    h = calcStatic::Distanza(p1.x(), p1.y(), p2.x(), p2.y());
}

// The transform without its scaling along either axis: its rotation stays.
QTransform senzaScala(const QTransform& t)
{
    const qreal sx = std::hypot(t.m11(), t.m12());
    const qreal sy = std::hypot(t.m21(), t.m22());
    QTransform risultato(t);
    risultato.scale(sx > kMisuraNulla ? 1 / sx : 1, sy > kMisuraNulla ? 1 / sy : 1);
    return risultato;
}

// Writes the linked size into the panel field, unless the panel shows a selection.
void scriviCampoCollegato(MainWindow* win, const char* etichettaSelezione, const char* campo, qreal valore)
{
    if (!win)
        return;
    const auto* selezione = win->findChild<QLabel*>(QLatin1String(etichettaSelezione));
    if (selezione && selezione->text() == win->stSelezione)
        return;
    if (auto* edit = win->findChild<QLineEdit*>(QLatin1String(campo)))
        edit->setText(win->FormatLunghezza().formatReal(valore));
}

CTipoRetRec* rettangoloDi(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_RECT) ? dynamic_cast<CTipoRetRec*>(item) : nullptr;
}

CTipoEllisseRec* ellisseDi(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_CIRCLE) ? dynamic_cast<CTipoEllisseRec*>(item) : nullptr;
}

// A size that cannot be drawn changes nothing and says why.
bool misuraAccettabile(qreal valore, qreal attuale, const char* chi)
{
    if (valore > kMisuraNulla && attuale > kMisuraNulla && std::isfinite(valore))
        return true;
    qCWarning(logScena) << chi << ": a size of" << valore << "cannot be given to an element measuring" << attuale
                        << "; it is left as it is";
    return false;
}

void aggiornaDopoMisura(MainWindow* win, CTipiElementi* elemento, QGraphicsItem* item)
{
    elemento->updateHandles();
    elemento->updateLabels();
    if (win)
        win->aggiornaSubito3D = true;
    elemento->update3D();
    item->update();
}

// Radius `valore` along the ellipse's own x axis (`lungoX`) or y axis; with the radii
// linked the other follows in proportion, and its panel field with it.
bool applicaRaggio(MainWindow* win, CTipoEllisseRec* e, qreal valore, bool lungoX, const char* chi)
{
    if (!e)
        return false;
    qreal w = 0, h = 0;
    misureInScena(e, e->rect(), w, h);
    const qreal attuale = lungoX ? w : h;
    const qreal altro = lungoX ? h : w;
    if (!misuraAccettabile(valore, attuale, chi))
        return false;
    const qreal k = 2 * valore / attuale;
    QTransform t = e->transform();
    if (e->collegaRaggi()) {
        t.scale(k, k);
        scriviCampoCollegato(win, kSelezioneCerchi, lungoX ? kCampoRaggioY : kCampoRaggioX, valore * altro / attuale);
    } else if (lungoX) {
        t.scale(k, 1);
    } else {
        t.scale(1, k);
    }
    e->setTransform(t);
    aggiornaDopoMisura(win, e, e);
    return true;
}

} // namespace

bool Scene::changeBaseRecItem(QGraphicsItem* item, qreal valore)
{
    CTipoRetRec* r = rettangoloDi(item);
    if (!r)
        return false;
    qreal w = 0, h = 0;
    misureInScena(r, r->rect(), w, h);
    if (!misuraAccettabile(valore, w, "Scene::changeBaseRecItem"))
        return false;
    const qreal altezza = r->collegaDimensioni() ? valore * h / w : h;
    r->setRect(QRectF(-valore / 2, -altezza / 2, valore, altezza));
    r->setTransform(senzaScala(r->transform()));
    r->aggiornaPos();
    aggiornaDopoMisura(m_mainWin, r, r);
    return true;
}

bool Scene::changeAltezzaRecItem(QGraphicsItem* item, qreal valore)
{
    CTipoRetRec* r = rettangoloDi(item);
    if (!r)
        return false;
    qreal w = 0, h = 0;
    misureInScena(r, r->rect(), w, h);
    if (!misuraAccettabile(valore, h, "Scene::changeAltezzaRecItem"))
        return false;
    qreal base = w;
    if (r->collegaDimensioni()) {
        base = valore * w / h;
        scriviCampoCollegato(m_mainWin, kSelezioneRettangoli, kCampoBase, base);
    }
    r->setRect(QRectF(-base / 2, -valore / 2, base, valore));
    r->setTransform(senzaScala(r->transform()));
    aggiornaDopoMisura(m_mainWin, r, r);
    return true;
}

bool Scene::changeRadiusXItem(QGraphicsItem* item, qreal valore)
{
    return applicaRaggio(m_mainWin, ellisseDi(item), valore, true, "Scene::changeRadiusXItem");
}

bool Scene::changeRadiusYItem(QGraphicsItem* item, qreal valore)
{
    return applicaRaggio(m_mainWin, ellisseDi(item), valore, false, "Scene::changeRadiusYItem");
}
