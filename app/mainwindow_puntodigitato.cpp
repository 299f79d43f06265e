// The inspector's typed points: the three pages (absolute x/y/z, relative dx/dy/dz, polar
// length and angle) and their "Conferma" buttons. In drawing mode the point goes to the
// tool as a click there would; in selection mode the selected elements and grips move to
// it or by it, one undo entry each time; with nothing selected only the current point
// moves. Typed y and angles read as the plan shows them (y up, angles counter-clockwise),
// the way the preview and the status bar measure them.
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "commands/macroannullabile.h"
#include "commands/movecommand.h"
#include "commands/quotagripcommand.h"
#include "core/ctipielementi.h"
#include "core/formatter.h"
#include "core/senzanotifiche.h"
#include "editing/sub1_unit.h"
#include "elements/ctipomurrec.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "styles/mylineedit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <QtMath>

#include <cmath>
#include <initializer_list>

namespace {

enum class PaginaCoordinate { Assolute, Relative, Polari };

// The tools that take a page's point as their next one; with the others the point only
// moves the current point. A dimension is traced by absolute points alone; an arc's end
// angle comes from a displacement or a polar point, an absolute one leaves it open.
bool strumentoPrendePunto(PaginaCoordinate pagina, Mode modo)
{
    switch (modo) {
    case kDrawLine:
    case kSetClickMouseSeg_1:
    case kSetClickMouseSeg_2:
    case kDrawWall:
    case kSetClickMouseMur_1:
    case kSetClickMouseMur_2:
    case kDrawPolygon:
    case kDrawCircle:
    case kDrawArc:
    case kDrawRect:
    case kDrawLight:
    case kDrawPunto:
        return true;
    case kDrawDimension:
        return pagina == PaginaCoordinate::Assolute;
    case kSetClickMouseCircle_1:
        return pagina == PaginaCoordinate::Relative;
    case kDrawArc2:
        return pagina != PaginaCoordinate::Assolute;
    default:
        return false;
    }
}

struct CampoDigitato {
    const MyFormatter& formato;
    QLineEdit* campo;
    qreal& valore;
};

// The page's fields in order; at the first that does not read the formatter has told the
// user, and nothing is drawn or moved.
bool leggiCampi(std::initializer_list<CampoDigitato> campi)
{
    for (const CampoDigitato& c : campi) {
        if (!c.formato.lineEditToReal(c.campo, campopannello::kMinimo, campopannello::kMassimo, c.valore))
            return false;
    }
    return true;
}

bool casellaAttiva(const QCheckBox* casella)
{
    return casella && casella->isChecked();
}

// The point the user sees as the current one: the origin marker.
QPointF puntoCorrente(const MainWindow& win, const Scene& scena)
{
    return win.mpuntoOrigine ? win.mpuntoOrigine->scenePos() : scena.origPoint();
}

// Counter-clockwise from the plan's x axis with y up; the scene's y points down.
QPointF spostamentoPolare(qreal lunghezza, qreal gradi)
{
    const qreal radianti = qDegreesToRadians(gradi);
    return QPointF(lunghezza * std::cos(radianti), -lunghezza * std::sin(radianti));
}

// Nothing to draw and nothing selected: the current point goes to `a`, and the length
// and angle fields measure the way from `da`.
void spostaPuntoCorrente(Scene& scena, QPointF da, QPointF a)
{
    scena.setPreviousPoint(da);
    scena.setOrigPoint(a);
    scena.aggiornaCampi(a);
}

// While drawing: the tool takes the page's point as a click there, or the point only
// becomes the current one.
void puntoAlloStrumento(Scene& scena, PaginaCoordinate pagina, QPointF da, QPointF a)
{
    if (strumentoPrendePunto(pagina, scena.sceneMode))
        scena.puntoDigitato(da, a);
    else
        spostaPuntoCorrente(scena, da, a);
}

// What a selection-mode entry moves: grips picked without their element, and elements
// (their own grips follow them).
struct SelezioneDaSpostare {
    QList<RectHandle*> grip;
    QList<CTipiElementi*> elementi;
    bool vuota() const { return grip.isEmpty() && elementi.isEmpty(); }
};

SelezioneDaSpostare selezioneDaSpostare(Scene& scena)
{
    SelezioneDaSpostare s;
    const QList<CTipiElementi*> lista = scena.listSelectedItem(false, true);
    for (CTipiElementi* elemento : lista) {
        QGraphicsItem* item = elemento->graphicsItem();
        if (!item)
            continue;
        // A light is drawn as a grip of its own but is an element.
        if (auto* grip = item->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(item) : nullptr) {
            QGraphicsItem* padre = grip->parentItem();
            if (padre && !padre->isSelected() && dynamic_cast<CTipiElementi*>(padre))
                s.grip.append(grip);
        } else {
            s.elementi.append(elemento);
        }
    }
    return s;
}

// The grip goes to `scena` and its element reshapes as a drag there would reshape it; the
// elevation changes through its own undo entry. Nothing for the grip of a locked element.
void spostaGrip(QUndoStack* pila, RectHandle* grip, QPointF scena, qreal quota)
{
    QGraphicsItem* padre = grip->parentItem();
    auto* elemento = dynamic_cast<CTipiElementi*>(padre);
    if (!elemento || elemento->bloccato())
        return;
    senzaNotifiche(grip, [&] { grip->setPos(padre->mapFromScene(scena)); });
    elemento->handlePositionChange(grip->snapStart, scena, grip);
    elemento->aggiornaPos();
    elemento->updateHandles();
    elemento->updateLabels();
    if (!qFuzzyCompare(grip->getZParent() + 1, quota + 1))
        pila->push(new QuotaGripCommand(grip, quota));
}

// One element moved by (dx, dy) and raised by dz through the selection's translation,
// the path every move of the plan takes.
void traslaElementi(const QList<CTipiElementi*>& elementi, QPointF d, qreal dz)
{
    if (elementi.isEmpty() || (d.isNull() && dz == 0))
        return;
    traslaSelezioneCm(elementi, d.x(), d.y(), dz, true, false);
}

// The frame of a selection-mode move: one entry "Trasla elementi", the grips' places
// recorded first so that one undo puts them back.
class SpostamentoSelezione
{
public:
    SpostamentoSelezione(MainWindow& win, Scene& scena, const SelezioneDaSpostare& s)
        : m_macro(win.undoStack, QObject::tr("Trasla elementi"))
    {
        // A stack named "null" makes the move command ignore its undo.
        win.undoStack->setObjectName(QString());
        QList<CTipiElementi*> grip;
        for (RectHandle* g : s.grip) {
            grip.append(g);
            // A wall is put back whole: the move command keeps a copy of it.
            if (auto* muro = dynamic_cast<CTipoMurRec*>(g->parentItem()); muro && !grip.contains(muro))
                grip.append(muro);
        }
        if (!grip.isEmpty())
            win.undoStack->push(new MoveCommand(&scena, grip));
    }

private:
    MacroAnnullabile m_macro;
};

void chiudiSpostamento(MainWindow& win, Scene& scena)
{
    scena.update();
    win.aggiornaModello3D();
    win.setWindowModified(true);
}

} // namespace

void MainWindow::on_pushButtonAssolute_clicked()
{
    Scene* scena = getScene();
    if (!scena)
        return;
    const QScopedValueRollback<bool> numerico(gPOG.modificaNumerica, true);
    const MyFormatter& f = FormatCoordinate();
    qreal x = 0;
    qreal y = 0;
    qreal z = 0;
    if (!leggiCampi({{f, ui->xassolute, x}, {f, ui->yassolute, y}, {f, ui->zassolute, z}}))
        return;
    const QPointF digitato(x, -y);
    const QPointF corrente = puntoCorrente(*this, *scena);

    if (modoDisegno) {
        scena->setCurrentZeta(z);
        puntoAlloStrumento(*scena, PaginaCoordinate::Assolute, corrente, digitato);
    } else {
        const SelezioneDaSpostare s = selezioneDaSpostare(*scena);
        if (s.vuota()) {
            spostaPuntoCorrente(*scena, corrente, digitato);
            scena->setCurrentZeta(z);
        } else {
            const bool conX = casellaAttiva(ui->checkBox_modificaX);
            const bool conY = casellaAttiva(ui->checkBox_modificaY);
            const bool conZ = casellaAttiva(ui->checkBox_modificaZ);
            // Each item keeps the coordinates whose box is clear.
            auto meta = [&](QPointF p) { return QPointF(conX ? digitato.x() : p.x(), conY ? digitato.y() : p.y()); };
            {
                const SpostamentoSelezione spostamento(*this, *scena, s);
                for (RectHandle* grip : s.grip)
                    spostaGrip(undoStack, grip, meta(grip->scenePos()), conZ ? z : grip->getZParent());
                for (CTipiElementi* elemento : s.elementi) {
                    const QPointF p = elemento->graphicsItem()->scenePos();
                    traslaElementi({elemento}, meta(p) - p, conZ ? z - elemento->quotaElemento() : 0);
                }
            }
            chiudiSpostamento(*this, *scena);
        }
    }
    scena->update();
    usaRenderOneFrame();
    ui->xassolute->setText(f.formatReal(x));
    ui->yassolute->setText(f.formatReal(y));
    ui->zassolute->setText(f.formatReal(z));
}

void MainWindow::on_pushButtonRelative_clicked()
{
    Scene* scena = getScene();
    if (!scena)
        return;
    const QScopedValueRollback<bool> numerico(gPOG.modificaNumerica, true);
    const MyFormatter& f = FormatCoordinate();
    qreal dx = 0;
    qreal dy = 0;
    qreal dz = 0;
    if (!leggiCampi({{f, ui->dx, dx}, {f, ui->dy, dy}, {f, ui->dz, dz}}))
        return;
    // A component whose box is clear counts as nothing.
    if (!casellaAttiva(ui->checkBox_modificadX))
        dx = 0;
    if (!casellaAttiva(ui->checkBox_modificadY))
        dy = 0;
    if (!casellaAttiva(ui->checkBox_modificadZ))
        dz = 0;
    const QPointF d(dx, -dy);
    const QPointF corrente = puntoCorrente(*this, *scena);
    const QPointF digitato = corrente + d;

    if (modoDisegno) {
        scena->setCurrentZeta(scena->currentZeta() + dz);
        puntoAlloStrumento(*scena, PaginaCoordinate::Relative, corrente, digitato);
    } else {
        const SelezioneDaSpostare s = selezioneDaSpostare(*scena);
        if (s.vuota()) {
            spostaPuntoCorrente(*scena, corrente, digitato);
            scena->setCurrentZeta(scena->currentZeta() + dz);
        } else {
            {
                const SpostamentoSelezione spostamento(*this, *scena, s);
                for (RectHandle* grip : s.grip)
                    spostaGrip(undoStack, grip, grip->scenePos() + d, grip->getZParent() + dz);
                traslaElementi(s.elementi, d, dz);
            }
            scena->setOrigPoint(digitato);
            chiudiSpostamento(*this, *scena);
        }
    }
    scena->update();
    usaRenderOneFrame();
    for (QLineEdit* campo : {ui->dx, ui->dy, ui->dz})
        campo->setText(f.formatReal(0));
}

void MainWindow::on_pushButtonPolari_clicked()
{
    Scene* scena = getScene();
    if (!scena)
        return;
    const QScopedValueRollback<bool> numerico(gPOG.modificaNumerica, true);
    const MyFormatter& fa = FormatAngle();
    const MyFormatter& f = FormatCoordinate();
    qreal angolo = 0;
    qreal lunghezza = 0;
    if (!leggiCampi({{fa, ui->angolo, angolo}, {f, ui->lunghezza, lunghezza}}))
        return;
    QPointF partenza = puntoCorrente(*this, *scena);
    // A grip picked together with its own element measures from its fixed neighbour: a
    // segment's end set at a length and an angle from the other end.
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    if (selezionati.size() == 2) {
        for (int i = 0; i < 2; ++i) {
            auto* grip = dynamic_cast<RectHandle*>(selezionati.at(i));
            if (grip && grip->parentItem() == selezionati.at(1 - i))
                partenza = grip->pstart;
        }
    }
    const QPointF d = spostamentoPolare(lunghezza, angolo);
    const QPointF digitato = partenza + d;

    if (modoDisegno) {
        puntoAlloStrumento(*scena, PaginaCoordinate::Polari, partenza, digitato);
    } else {
        SelezioneDaSpostare s = selezioneDaSpostare(*scena);
        if (selezionati.size() == 2 && s.grip.isEmpty()) {
            // The grip with its element: the grip goes and the element reshapes, as when
            // the grip is dragged, which leaves its element unselected too; a selected
            // element would carry the grip's undo record with it.
            for (QGraphicsItem* item : selezionati) {
                auto* grip = item->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(item) : nullptr;
                if (!grip)
                    continue;
                s.grip.append(grip);
                s.elementi.removeAll(dynamic_cast<CTipiElementi*>(grip->parentItem()));
                grip->parentItem()->setSelected(false);
            }
        }
        if (s.vuota()) {
            spostaPuntoCorrente(*scena, partenza, digitato);
        } else {
            {
                const SpostamentoSelezione spostamento(*this, *scena, s);
                for (RectHandle* grip : s.grip)
                    spostaGrip(undoStack, grip, digitato, grip->getZParent());
                traslaElementi(s.elementi, d, 0);
            }
            scena->setPreviousPoint(partenza);
            scena->setOrigPoint(digitato);
            chiudiSpostamento(*this, *scena);
        }
    }
    scena->update();
    usaRenderOneFrame();
    ui->angolo->setText(fa.formatReal(angolo));
    ui->lunghezza->setText(f.formatReal(lunghezza));
}

void MainWindow::collegaPuntoDigitato()
{
    connect(ui->pushButtonAssolute, &QAbstractButton::clicked, this, &MainWindow::on_pushButtonAssolute_clicked);
    connect(ui->pushButtonRelative, &QAbstractButton::clicked, this, &MainWindow::on_pushButtonRelative_clicked);
    connect(ui->pushButtonPolari, &QAbstractButton::clicked, this, &MainWindow::on_pushButtonPolari_clicked);
}
