/*
 * Fits copies of an object read from a library file onto the selected plan elements, or into the
 * frames of the selected openings. Both runs copy and filter the selection, load the object as a
 * template, read its application box, then stretch one copy per target from that box to the
 * target's footprint. The template stays in m_oggetto for the whole run, while m_nuovoOggetto
 * holds the latest copy and is null when the target was refused. The history entry opens at the
 * first push and closes at the end, after the template is deleted. A separate routine refits the
 * object of one opening's frame to another opening, with no template and no undo command.
 */
#include "scene/applicaoggetto.h"
#include "app/sceltafile.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "document/cserialize.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/comandoapplicainfisso.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUndoStack>
#include <QtMath>

#include <OgreVector.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Gives the free functions and the class a tr() without QObject. The context string is the key
// translations are looked up by, so changing it would lose the existing ones.
struct TestiApplica {
    Q_DECLARE_TR_FUNCTIONS(ApplicaOggetto)
};

// Where a target puts the copy: its footprint's corners (scene), centre, elevation and
// height; `altezza` is negative when the target gives none of its own.
struct Impronta {
    // The order matters: the side from corner 0 to corner 1 sets the direction the copy is turned
    // to and its width is measured along, and corner 0 is the origin of that measure.
    std::array<QPointF, 4> angoli;
    QPointF centro;
    qreal quota = 0;
    qreal altezza = -1;
    // Starts false, so a branch of improntaDi that returns early hands back a footprint that
    // ApplicaAElemento refuses.
    bool valida = false;
};

// Footprint of an element known by a rectangle in its own coordinates. Each corner is mapped to
// the scene separately, so a turned element keeps its slant. Elevation and height are left at
// their defaults for the caller to fill in.
Impronta daRettangolo(QGraphicsItem* item, const QRectF& r)
{
    Impronta i;
    i.angoli = {item->mapToScene(r.topLeft()), item->mapToScene(r.topRight()), item->mapToScene(r.bottomRight()),
                item->mapToScene(r.bottomLeft())};
    i.centro = item->mapToScene(r.center());
    i.valida = !r.isNull();
    return i;
}

// The lower of the elevations at the wall's two ends: a copy on a wall with a stepped or sloping
// base starts from its lowest point.
qreal quotaMuro(const CTipoMurRec* muro)
{
    return std::min(muro->quotaP(0), muro->quotaP(1));
}

Impronta improntaDi(QGraphicsItem* item)
{
    const int tipo = item->type() - QGraphicsItem::UserType;
    if (tipo == TYPE_RECT) {
        auto* r = dynamic_cast<CTipoRetRec*>(item);
        Impronta i = daRettangolo(item, r->rect());
        i.quota = r->quota();
        i.altezza = r->altezza();
        return i;
    }
    if (tipo == TYPE_POLYGON) {
        auto* p = dynamic_cast<CTipoSolSpezRec*>(item);
        Impronta i = daRettangolo(item, item->boundingRect());
        // The slab's elevation is taken as its upper face, so the copy starts one thickness lower:
        // elevation 300 and thickness 30 give a copy from 270 to 300.
        i.quota = p->quota() - p->spessoreSolaio();
        i.altezza = p->spessoreSolaio();
        return i;
    }
    if (tipo == TYPE_WALL) {
        auto* m = dynamic_cast<CTipoMurRec*>(item);
        Impronta i;
        // The corners of the two end lines, taken so that the first side runs along the
        // wall: the copy lies along the wall, not across it.
        const QLineF asse(m->mapToScene(m->line().p1()), m->mapToScene(m->line().p2()));
        const QLineF inizio(m->mapToScene(m->getRight().p1()), m->mapToScene(m->getRight().p2()));
        const QLineF fine(m->mapToScene(m->getLeft().p1()), m->mapToScene(m->getLeft().p2()));
        // Tells on which side of the axis a point lies. The end lines may run in either direction,
        // so each is tested by itself; picking the points on the same side keeps the four corners
        // in order round the wall instead of crossing over.
        auto sinistra = [&asse](const QPointF& p) { return PosizionePtRettaDbl(p, asse.p1(), asse.p2()) > 0; };
        const bool inizioDritto = sinistra(inizio.p1());
        const bool fineDritto = sinistra(fine.p1());
        i.angoli = {inizioDritto ? inizio.p1() : inizio.p2(), fineDritto ? fine.p1() : fine.p2(),
                    fineDritto ? fine.p2() : fine.p1(), inizioDritto ? inizio.p2() : inizio.p1()};
        i.centro = asse.center();
        i.quota = quotaMuro(m);
        // From the lowest base to the highest top. Bases 0 and 50 with heights 270 and 300 give
        // tops 270 and 350, hence a height of 350 from elevation 0.
        i.altezza = std::max(m->quotaP(0) + m->altezP(0), m->quotaP(1) + m->altezP(1)) - i.quota;
        i.valida = m->line().length() > 0;
        return i;
    }
    if (tipo == TYPE_OPENING) {
        auto* a = dynamic_cast<CTipoAperturaRec*>(item);
        CTipoMurRec* muro = a->parentWall();
        Impronta i;
        // An opening outside a wall has neither thickness nor base elevation to take, so the
        // footprint goes back still invalid.
        if (!muro)
            return i;
        const QLineF linea(a->mapToScene(a->line().p1()), a->mapToScene(a->line().p2()));
        QLineF prima;
        QLineF seconda;
        BordiParalleliDbl(linea, 2 * muro->spessP(0), prima, seconda);
        // For a flipped opening the two edges trade places, so the corners, and with them the
        // copy's sides, start from the opposite face.
        if (a->getBiPF())
            std::swap(prima, seconda);
        i.angoli = {prima.p1(), prima.p2(), seconda.p2(), seconda.p1()};
        i.centro = linea.center();
        // Doors start from their threshold and other openings from their sill, both counted from
        // the wall's lowest base. AggiornaApplicaInfisso applies the same rule.
        i.quota = quotaMuro(muro) + (a->getPortaSI() ? a->soglia() : a->davanzale());
        i.altezza = a->getAltezza();
        i.valida = linea.length() > 0;
        return i;
    }
    // Pictures and texts are flat: the height stays negative, so the copy keeps its own vertical
    // size and sits at elevation 0.
    if (tipo == TYPE_IMMAGINI || tipo == TYPE_TEXT) {
        Impronta i = daRettangolo(item, item->boundingRect());
        i.quota = 0;
        return i;
    }
    // Stairs, meshes and objects: their box, from their lowest to their highest point
    // when they know them.
    Impronta i = daRettangolo(item, item->boundingRect());
    if (auto* e = dynamic_cast<CTipiElementi*>(item)) {
        const qreal basso = e->minZ();
        const qreal alto = e->maxZ();
        // An element without 3D extent can return limits that are reversed, equal or still at the
        // extreme values. Its own elevation is then used and the height stays negative, which
        // leaves the copy's vertical size alone.
        if (alto > basso && basso > -_MAX_REAL_ && alto < _MAX_REAL_) {
            i.quota = basso;
            i.altezza = alto - basso;
        } else {
            i.quota = e->quotaElemento();
        }
    }
    return i;
}

// Factors whose divisor is exactly 0 stay 1.
qreal fattore(qreal misura, qreal divisore)
{
    return divisore == 0 ? 1.0 : misura / divisore;
}

// The position that puts the application point at (w/2, 0) in the frame, whichever way
// the opening is flipped; the object is turned half round when it is not.
void posizionaNelTelaio(CTipoObjRec* oggetto, QPointF puntoApplicazione, qreal larghezza, bool ribaltata)
{
    // With width 100 and a point at (10, 5), the half turn takes the point to (-10, -5) and
    // position (60, 5) brings it to (50, 0). Flipped, there is no turn, and position (40, -5)
    // gives the same (50, 0). The point must be the one mapped by the transform before this turn,
    // and the sums hold for a transform that carries no translation.
    if (!ribaltata) {
        oggetto->setTransform(QTransform(oggetto->transform()).rotate(180));
        oggetto->setPosNoSignal(QPointF(larghezza * 0.5 + puntoApplicazione.x(), puntoApplicazione.y()));
    } else {
        oggetto->setPosNoSignal(QPointF(larghezza * 0.5 - puntoApplicazione.x(), -puntoApplicazione.y()));
    }
}

} // namespace

ApplicaOggetto::ApplicaOggetto(MainWindow* win) : m_win(win) {}

// Covers a run left before its end: after a complete one the template pointer is null and the
// macro already closed, so both calls do nothing.
ApplicaOggetto::~ApplicaOggetto()
{
    eliminaModello();
    chiudiMacro();
}

// Opens the history entry at the first call only; later pushes of the same run join it. Opening it
// this late means that a run in which every target is refused adds nothing to the history.
// m_testoMacro must be set before.
void ApplicaOggetto::apriMacro()
{
    if (!m_macro)
        m_macro.emplace(m_win->undoStack, m_testoMacro);
}

void ApplicaOggetto::chiudiMacro()
{
    m_macro.reset();
}

// The template never enters the history, so it is deleted here directly.
// QGraphicsScene::removeItem hands ownership back to the caller, hence the delete after it, and
// the null pointer lets the destructor call this again.
void ApplicaOggetto::eliminaModello()
{
    if (!m_oggetto)
        return;
    m_oggetto->removeFrom3D();
    if (m_oggetto->scene())
        m_oggetto->scene()->removeItem(m_oggetto);
    delete m_oggetto;
    m_oggetto = nullptr;
}

// Works on the copy made by leggiSelezione, which must have run first, and refills m_elementi from
// nothing.
bool ApplicaOggetto::filtraSelezione()
{
    // Segments and points have no footprint to fit an object onto.
    static const int kTipi[] = {TYPE_WALL, TYPE_OPENING, TYPE_TEXT, TYPE_POLYGON, TYPE_STAIRS,
                                TYPE_IMMAGINI, TYPE_RECT, TYPE_MESH, TYPE_OGGETTI};
    m_elementi.clear();
    for (QGraphicsItem* item : std::as_const(m_selezione)) {
        if (std::find(std::begin(kTipi), std::end(kTipi), item->type() - QGraphicsItem::UserType) != std::end(kTipi))
            m_elementi.append(item);
    }
    return !m_elementi.isEmpty();
}

bool ApplicaOggetto::caricaOggetto()
{
    QString cartella = m_win->m_listdefaultPath.value(pathObjOpen);
    if (cartella.isEmpty()) {
        cartella = QCoreApplication::applicationDirPath() + QStringLiteral("/Librerie/Applica Oggetto");
        if (!utility::directoryExists(cartella))
            cartella = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    }
    const QString file = sceltaFile::apri(m_win, m_win, TestiApplica::tr("Apri oggetto"), cartella,
                                          TestiApplica::tr("Oggetto di libreria (*.tvmo)"));
    if (file.isEmpty())
        return false;
    const QString cartellaFile = QFileInfo(file).absolutePath();
    // QList::value above gives an empty string for an index out of range, while operator[]
    // requires a valid one, hence the check before writing.
    if (pathObjOpen < m_win->m_listdefaultPath.size())
        m_win->m_listdefaultPath[pathObjOpen] = cartellaFile;

    Scene* scena = m_win->getScene();
    QGraphicsItem* letto = nullptr;
    {
        // The previous state is put back rather than plain true, so a window whose updates were
        // already off stays that way.
        const bool aggiornamenti = m_win->updatesEnabled();
        m_win->setUpdatesEnabled(false);
        letto = CSerialize::loadLibraryObject(file, scena);
        m_win->setUpdatesEnabled(aggiornamenti);
    }
    // A library file may hold another kind of element. Only an object is kept as the template;
    // anything else is taken out of the scene, if it is there, and deleted before the message.
    auto* oggetto = letto && letto->type() == tipoItem(TYPE_OGGETTI) ? dynamic_cast<CTipoObjRec*>(letto) : nullptr;
    if (!oggetto) {
        if (letto) {
            if (letto->scene())
                letto->scene()->removeItem(letto);
            delete letto;
        }
        utility::alertMessage(TestiApplica::tr("Oggetto errato"));
        return false;
    }
    m_oggetto = oggetto;
    if (m_win->m_view)
        m_oggetto->setPosNoSignal(m_win->m_view->mapToScene(m_win->m_view->viewport()->rect().center()));
    m_oggetto->setMyDocument(m_win);
    // From here the scene's selection is the template alone. The targets survive because
    // m_selezione and m_elementi were filled before the load, an order the callers must keep.
    scena->clearSelection();
    m_oggetto->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scena->sceneMode = kSelectObject;
    m_oggetto->setSelected(true);
    utility::addPreferredUrl(m_win->urls, cartellaFile);
    return true;
}

// Finds the part of an object that is to be fitted: a child rectangle bearing the application
// code, or else the whole bounds. Callers use only the size of `rect`, which is in the child's
// coordinates, while `point` is in the object's. With several such children the rectangle and
// point come from the last, and the levels from the last that gives some. Equal `bottom` and `top`
// mean that no levels were found.
void ApplicaOggetto::BoxApplicazioneOggetto(CTipoObjRec* object, QRectF& rect, qreal& bottom, qreal& top,
                                            QPointF& point)
{
    bottom = 1e20;
    top = -1e20;
    bool livelli = false;
    bool trovato = false;
    const auto figli = object->childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* r = figlio->type() == tipoItem(TYPE_RECT) ? dynamic_cast<CTipoRetRec*>(figlio) : nullptr;
        if (!r || r->codice() != QLatin1String(kAREFRAPP))
            continue;
        trovato = true;
        rect = r->rect();
        point = r->mapToParent(rect.center());
        if (r->tipo3D() != dueDim) {
            bottom = r->quota();
            top = r->quota() + r->altezza();
            livelli = true;
        } else if (object->altezza() > 0) {
            bottom = object->quotaElemento();
            top = object->quotaElemento() + object->altezza();
            livelli = true;
        }
    }
    // The whole bound is fitted: its centre is the point that lands on the target's
    // centre (the object's origin when the object is centred on it, as groups are).
    if (!trovato) {
        rect = object->boundingRect();
        point = rect.center();
    }
    if (!livelli)
        bottom = top = object->quotaElemento();
}

void ApplicaOggetto::BoxApplicazione(QRectF& rect, qreal& bottom, qreal& top)
{
    BoxApplicazioneOggetto(m_oggetto, rect, bottom, top, m_puntoApplicazione);
    // Without levels of its own the template's whole height is fitted, from its elevation.
    if (bottom == top) {
        bottom = m_oggetto->quotaElemento();
        // A template at elevation 20 and 210 high is fitted from 20 to 230. If its height is 0
        // too, the levels stay equal and ApplicaAElemento leaves the vertical size unchanged.
        top = m_oggetto->quotaElemento() + m_oggetto->altezza();
    }
    // Reset only after the levels above have been read from it; each copy then receives its
    // target's elevation.
    m_oggetto->setQuotaELemento(0);
}

// Takes a copy of the selection, since loading the template replaces the one in the scene. Fails
// without a scene or an undo stack, before anything is changed.
bool ApplicaOggetto::leggiSelezione()
{
    Scene* scena = m_win->getScene();
    if (!scena || !m_win->undoStack)
        return false;
    m_selezione = scena->selectedItems();
    return true;
}

// Makes one copy of the template fitted to `target`. Callers learn the outcome from
// m_nuovoOggetto, not from the return value. With a frame the copy is only stretched and parented
// here, and the caller places it; without one it is also turned and centred on the target.
bool ApplicaOggetto::ApplicaAElemento(QGraphicsItem* target, qreal bottom, qreal top, QRectF rect,
                                      CTipoInfissoRec* frame)
{
    // Cleared before the first return, otherwise a refused target would be counted with the copy
    // made for the previous one.
    m_nuovoOggetto = nullptr;
    const Impronta impronta = improntaDi(target);
    if (!impronta.valida)
        return false;
    const qreal h = top - bottom;
    // A target 270 high and template levels 90 apart give 3. Without usable levels, or with the
    // negative height of a flat target, the factor is 1.
    const qreal sz = h > 0 && impronta.altezza >= 0 ? impronta.altezza / h : 1.0;

    const QPointF c0 = impronta.angoli[0];
    const qreal theta = AngoloDuePuntiDbl(c0, impronta.angoli[1]);
    qreal xMin = 1e20, xMax = -1e20, yMin = 1e20, yMax = -1e20;
    // Measures the footprint along its own first side by turning the corners back by theta around
    // corner 0. A wall with corners (0,0), (0,400), (-20,400), (-20,0) has theta at 90 degrees and
    // measures 400 by 20, where an upright box would swap the two. A template box of 100 by 40
    // then gets the factors 4 and 0.5.
    for (const QPointF& angolo : impronta.angoli) {
        const QPointF p = angolo - c0;
        const qreal x = p.x() * std::cos(theta) + p.y() * std::sin(theta);
        const qreal y = p.y() * std::cos(theta) - p.x() * std::sin(theta);
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    const qreal sx = fattore(xMax - xMin, rect.width());
    const qreal sy = fattore(yMax - yMin, rect.height());

    // The origin is the fixed point of both the stretch and the turn below, so the template is
    // brought there before it is copied.
    m_oggetto->setPosNoSignal(QPointF(0, 0));
    CTipoLucRec* piano = m_win->currentLayer();
    auto* nuovo = new CTipoObjRec(m_oggetto, piano, nullptr);
    nuovo->setMyDocument(m_win);
    m_nuovoOggetto = nuovo;
    nuovo->addHandles();
    nuovo->addLabels();
    nuovo->setSelectableMovable();
    nuovo->deforma(QPointF(0, 0), Ogre::Vector3(0, 0, 0), sx, sy, sz);
    nuovo->setQuotaELemento(impronta.quota);
    // Inside a frame the turn is left out, because SubApplicaInfisso turns the frame itself along
    // the wall; doing both would turn the copy twice.
    if (!frame) {
        // Turned after its stretch: turning in place would turn it first and shear it.
        const qreal gradi = qRadiansToDegrees(theta);
        nuovo->ruota(QPointF(0, 0), gradi, false, true);
        nuovo->m_initAngle += gradi;
    }
    // Read after the stretch and the turn, so that it tells where they really carried the
    // application point.
    const QPointF applicazione = nuovo->mapToScene(m_puntoApplicazione);
    m_oggetto->removeFrom3D();
    // Moves the copy by the gap between the two points, measured in the layer's coordinates. A
    // centre at (500, 300) and an application point that landed on (40, 10) give the position
    // (460, 290).
    if (!frame)
        nuovo->setPos(piano->mapFromScene(impronta.centro) - piano->mapFromScene(applicazione));
    else
        nuovo->setParentItem(frame);
    // The macro must be open before the push, and the parent settled, since the command is given
    // the copy's parent.
    apriMacro();
    m_win->undoStack->push(new AddCommand(nuovo, m_win->getScene(), nuovo->parentItem(), true));
    return false;
}

bool ApplicaOggetto::SubApplicaOggetto()
{
    if (!leggiSelezione())
        return false;
    if (!filtraSelezione()) {
        utility::alertMessage(TestiApplica::tr("Non ci sono elementi selezonati validi"));
        return false;
    }
    // The entry is opened once there is an object to apply: a cancelled chooser or a bad
    // file leaves the history as it was.
    if (!caricaOggetto())
        return false;
    // Set before the loop, because the first copy opens the macro with this text.
    m_testoMacro = TestiApplica::tr("Applica Oggetto");
    QRectF rettangolo;
    qreal basso = 0;
    qreal alto = 0;
    BoxApplicazione(rettangolo, basso, alto);
    int applicati = 0;
    for (QGraphicsItem* elemento : std::as_const(m_elementi)) {
        ApplicaAElemento(elemento, basso, alto, rettangolo, nullptr);
        if (m_nuovoOggetto)
            ++applicati;
    }
    eliminaModello();
    chiudiMacro();
    return applicati > 0;
}

bool ApplicaOggetto::SubApplicaInfisso()
{
    if (!leggiSelezione())
        return false;
    m_elementi.clear();
    for (QGraphicsItem* item : std::as_const(m_selezione))
        if (item->type() == tipoItem(TYPE_OPENING))
            m_elementi.append(item);
    if (m_elementi.isEmpty()) {
        utility::alertMessage(TestiApplica::tr("Non ci sono aperture selezionate"));
        return false;
    }
    if (!caricaOggetto())
        return false;
    m_testoMacro = TestiApplica::tr("Applica Infisso");
    QRectF rettangolo;
    qreal basso = 0;
    qreal alto = 0;
    BoxApplicazione(rettangolo, basso, alto);
    int applicati = 0;
    for (QGraphicsItem* elemento : std::as_const(m_elementi)) {
        auto* apertura = dynamic_cast<CTipoAperturaRec*>(elemento);
        CTipoMurRec* muro = apertura ? apertura->parentWall() : nullptr;
        // An opening with no footprint gets nothing, and keeps its frame as it is.
        if (!muro || !improntaDi(apertura).valida)
            continue;
        // Taken before the frame is touched: paired with the state read at the end of the loop, it
        // is what the command has to go back to.
        const ComandoApplicaInfisso::Stato prima = ComandoApplicaInfisso::statoDi(apertura);
        // Each opening keeps its own frame; the object it held goes through the history.
        CTipoInfissoRec* telaio = apertura->infisso();
        // Remembered because a frame made here is deleted if no copy results, while one the
        // opening already had is left in place; the command is told as well.
        const bool nuovoTelaio = !telaio;
        // An object already marked deleted is skipped, so it does not get a second delete command.
        // The macro is opened first, which puts removal and replacement in the same entry.
        if (nuovoTelaio)
            telaio = new CTipoInfissoRec(apertura, nullptr);
        else if (CTipoObjRec* vecchio = telaio->idOggetto(); vecchio && !vecchio->deleted()) {
            apriMacro();
            m_win->undoStack->push(new DeleteCommand(vecchio));
        }
        telaio->setMyDocument(m_win);
        telaio->SetTipo(kApplicaInfisso);
        telaio->setParentItem(apertura);

        ApplicaAElemento(apertura, basso, alto, rettangolo, telaio);
        CTipoObjRec* nuovo = m_nuovoOggetto;
        if (!nuovo) {
            if (nuovoTelaio) {
                telaio->setParentItem(nullptr);
                delete telaio;
            }
            continue;
        }
        // The application point as the copy's own transform carries it, before the turn.
        const QPointF applicazione = nuovo->transform().map(m_puntoApplicazione);
        // QUndoStack::push has already run the add command, so the parent is set again after it:
        // the position that follows is meant in the frame's coordinates.
        nuovo->setParentItem(telaio);
        posizionaNelTelaio(nuovo, applicazione, apertura->larghezza(), apertura->getBiPF());
        telaio->setIdOggetto(nuovo);
        // QLineF::angle counts counter-clockwise on screen and QTransform::rotate clockwise, hence
        // the minus. A wall from (0,0) to (0,100) has angle 270, and turning by -270 brings the
        // frame's x axis onto it.
        telaio->setTransform(QTransform().rotate(-muro->line().angle()));
        apertura->setInfisso(telaio);
        // Comes after the opening has received its frame, so that the wall is rebuilt with the new
        // object in it.
        muro->update3D();
        // Undoes the selectable and movable state given by ApplicaAElemento: the object belongs to
        // the opening and must not be dragged out of its frame.
        nuovo->setFlag(QGraphicsItem::ItemIsSelectable, false);
        nuovo->setFlag(QGraphicsItem::ItemIsMovable, false);
        nuovo->setAcceptedMouseButtons(Qt::NoButton);
        // Pushed last, when the opening is in its final state, and inside the macro that
        // ApplicaAElemento has opened.
        m_win->undoStack->push(new ComandoApplicaInfisso(apertura, prima, ComandoApplicaInfisso::statoDi(apertura),
                                                         nuovoTelaio));
        ++applicati;
    }
    eliminaModello();
    chiudiMacro();
    return applicati > 0;
}

// Gives `nuova` a copy of the object in the frame of `vecchia`, fitted to its own size. `nuova`
// must already have a frame and a wall; when there is nothing to carry over it returns true and
// changes nothing.
bool ApplicaOggetto::AggiornaApplicaInfisso(CTipoAperturaRec* vecchia, CTipoAperturaRec* nuova)
{
    CTipoInfissoRec* telaioVecchio = vecchia ? vecchia->infisso() : nullptr;
    if (!telaioVecchio || telaioVecchio->tipo() != kApplicaInfisso || !telaioVecchio->idOggetto() || !nuova
        || !nuova->infisso())
        return true;
    CTipoMurRec* muro = nuova->parentWall();
    MainWindow* win = vecchia->myDocument();
    if (!muro || !win)
        return true;
    auto* oggetto = new CTipoObjRec(telaioVecchio->idOggetto(), win->currentLayer(), win);
    oggetto->setMyDocument(win);
    // The source object was already stretched for its old opening. Transform and scales go back to
    // neutral so that the new factors start from the unstretched plan size and do not multiply the
    // old ones.
    oggetto->setTransform(QTransform());
    oggetto->m_initScaleX = 1;
    oggetto->m_initScaleY = 1;
    oggetto->setPosNoSignal(QPointF(0, 0));
    oggetto->addHandles();

    QRectF rettangolo;
    qreal basso = 0;
    qreal alto = 0;
    QPointF punto;
    BoxApplicazioneOggetto(oggetto, rettangolo, basso, alto, punto);
    const qreal h = alto - basso;
    // Unlike BoxApplicazione there is no fallback to the whole height: an object without levels
    // keeps its vertical size. Across the plan, a width of 120 over a box of 80 gives 1.5.
    const qreal sz = h > 0 ? nuova->getAltezza() / h : 1.0;
    const qreal sx = fattore(nuova->larghezza(), rettangolo.width());
    const qreal sy = fattore(2 * muro->spessP(0), rettangolo.height());
    oggetto->deforma(QPointF(0, 0), Ogre::Vector3(0, 0, 0), sx, sy, sz);

    oggetto->setParentItem(nuova->infisso());
    oggetto->setQuotaELemento(quotaMuro(muro) + (nuova->getPortaSI() ? nuova->soglia() : nuova->davanzale()));
    nuova->infisso()->setIdOggetto(oggetto);
    oggetto->setFlag(QGraphicsItem::ItemIsSelectable, false);
    oggetto->setFlag(QGraphicsItem::ItemIsMovable, false);
    oggetto->setAcceptedMouseButtons(Qt::NoButton);
    // Runs after the stretch, because the point has to be mapped by the final transform, and
    // before any half turn, which posizionaNelTelaio adds itself.
    posizionaNelTelaio(oggetto, oggetto->transform().map(punto), nuova->larghezza(), vecchia->getBiPF());
    return true;
}
