// The copy of the vector view onto the plan: the hidden-line result the engine holds
// becomes ordinary elements of the current floor, in one undo step "Copia vista".
// Faces become polygons (or, in wireframe, one outline polygon per contour), visible
// edges, section edges and open section lines become segments, sections grey filled
// polygons and the cloud dots one object of points. "Ibrida" lays the picture of the
// 3D view first, as its own step.
#include "app/mainwindow_copiavr.h"

#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/copiepoligonivr.h"
#include "RemoveHidden/disegnovr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/tagliosezionivr.h"
#include "RemoveHidden/vectorscene.h"
#include "app/copiavista3d.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <QAction>
#include <QComboBox>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace copiaSulPianoVR {

QPointF origine(const QVector3D& occhio, const QVector3D& osservato)
{
    if (occhio.z() == osservato.z())
        return {occhio.x() == osservato.x() ? qreal(occhio.x()) : 0.0, -qreal(occhio.z())};
    if (std::fabs(occhio.x() - osservato.x()) < copiaVista3D::kToleranzaVerticale
        && std::fabs(occhio.y() - osservato.y()) < copiaVista3D::kToleranzaVerticale)
        return {occhio.x(), occhio.y()};
    return {0, 0};
}

bool entroDisegno(const QRectF& disegnato, bool prospettica, double scala, double x1, double y1, double x2,
                  double y2)
{
    if (!prospettica)
        return true;
    return disegnato.contains(QPointF(-scala * x1, -scala * y1))
           && disegnato.contains(QPointF(-scala * x2, -scala * y2));
}

} // namespace copiaSulPianoVR

namespace {

// The thickness entry of copied lines and section outlines.
constexpr int kSpessoreCopia = 2;
constexpr int kMinVerticiPoligono = 3;
const QColor kColoreAreaSezione(150, 150, 150, 255);

// One copy: the elements it makes, under the current floor, each with its undo command
// inside the caller's macro.
class Copia
{
public:
    Copia(MainWindow* win, CTipoLucRec* piano, bool conAree)
        : m_win(win)
        , m_piano(piano)
        , m_scena(win->getScene())
        , m_pila(win->undoStack)
        , m_conAree(conAree)
    {
        if (const cameraItem* cam = win->camera())
            m_origine = copiaSulPianoVR::origine(cam->getPositionCamera(), cam->getObservedPoint());
        if (const VectorScene* vettoriale = win->getVectorScene())
            m_disegnato = vettoriale->itemsBoundingRect();
    }

    // False when memory ran out on the way.
    bool esegui()
    {
        bool riuscita = true;
        switch (modoVR) {
        case kModoFilFerroVR:
            wireframe();
            break;
        case kModoFacceNascosteVR:
            riuscita = facce(poligoniDisegnoVR, numPoligoniDisegnoVR, m_conAree);
            break;
        case kModoFacceUniteVR:
            riuscita = getUnioneReale() ? facce(poligoniUnitiVR, numPoligoniUnitiVR, true)
                                        : facce(poligoniVisibiliVR, numPoligoniVisibiliVR, true);
            break;
        default:
            break;
        }
        if (!riuscita || !sezioni())
            return false;
        lineeAperte();
        puntiNuvola();
        return true;
    }

private:
    QPointF posa(double x, double y) const { return copiaSulPianoVR::posa(m_origine, x, y); }
    QPointF posa(const ClipVertex& v) const { return posa(v.x, v.y); }
    QPointF nelPiano(const QPointF& scena) const { return m_piano->mapFromScene(scena); }
    QPolygonF nelPiano(const QPolygonF& scena) const
    {
        QPolygonF locali;
        locali.reserve(scena.size());
        for (const QPointF& q : scena)
            locali << nelPiano(q);
        return locali;
    }
    // A contour's vertices where the copy puts them on the plan (scene coordinates).
    QPolygonF posa(const ClipContour& contorno) const
    {
        QPolygonF punti;
        punti.reserve(contorno.numVertici);
        for (int32_t k = 0; k < contorno.numVertici; ++k)
            punti << posa(contorno.vertici[k]);
        return punti;
    }
    bool passa(double x1, double y1, double x2, double y2) const
    {
        return copiaSulPianoVR::entroDisegno(m_disegnato, prospetticaVR, scalaVR, x1, y1, x2, y2);
    }

    void registra(QGraphicsItem* item, bool pulisciSelezione)
    {
        m_pila->push(new AddCommand(item, m_scena, m_piano, pulisciSelezione));
    }

    CTipoSolSpezRec* nuovoPoligono()
    {
        auto* p = new CTipoSolSpezRec(m_piano, m_win);
        p->setChiuso(true);
        return p;
    }

    // A polygon made of one contour of plan points.
    CTipoSolSpezRec* poligonoSemplice(const QPolygonF& punti)
    {
        CTipoSolSpezRec* p = nuovoPoligono();
        p->setPolygon(nelPiano(punti));
        return p;
    }

    void finisci(CTipoSolSpezRec* p)
    {
        // A polygon of one contour is an ordinary polygon.
        if (p->m_listCountour.size() == 1) {
            p->m_listCountour.clear();
            p->setIsSimple(true);
        }
        p->aggiornaPos();
        p->setAltezzeVertici(QList<qreal>(p->polygon().size(), 0.0));
        p->createSelectionPolygon();
        p->setSelectableMovable();
        p->addHandles();
        p->addLabels();
    }

    // A segment between two plan points; a negative thickness keeps the default one.
    void segmento(const QPointF& a, const QPointF& b, int spessore, bool nero)
    {
        auto* s = new CTipoSegRec(m_piano, m_win);
        s->setP1P2SceneNoUndo(a, b);
        if (spessore >= 0)
            s->setPenSpessore(spessore);
        if (nero)
            s->setColorItem(QColor(Qt::black));
        s->aggiornaPos();
        s->setSelectableMovable();
        s->addHandles();
        s->addLabels();
        registra(s, false);
    }

    // Each contour of each face its own outline polygon, then the wireframe's lines.
    void wireframe()
    {
        if (!soloSezione && m_conAree) {
            for (int32_t i = 0; i < numPoligoniVR; ++i) {
                const PoligonoVR& f = poligoniVR[i];
                if (f.cancellato)
                    continue;
                for (int32_t c = 0; c < f.numContorni; ++c) {
                    const ClipContour& contorno = f.contorni[c];
                    if (contorno.numVertici < kMinVerticiPoligono)
                        continue;
                    CTipoSolSpezRec* p = poligonoSemplice(posa(contorno));
                    p->setColorItem(coloreFacciaVR(f.colore, true));
                    // The index only: the pen keeps its width.
                    p->setSpessore(kSpessoreCopia);
                    finisci(p);
                    registra(p, true);
                }
            }
        }
        for (int32_t i = 0; i < numSegmentiVR; ++i) {
            const SegmentoVR& s = segmentiVR[i];
            if (passa(s.x1, s.y1, s.x2, s.y2))
                segmento(posa(s.x1, s.y1), posa(s.x2, s.y2), kSpessoreCopia, false);
        }
    }

    // The faces of a phase's list, cut by the sections first.
    bool facce(PoligonoVR* lista, int32_t numero, bool spigoli)
    {
        if (!tagliaConSezioniVR(sezioniVR, numSezioniVR, lista, numero))
            return false;
        if (soloSezione)
            return true;
        for (int32_t i = 0; i < numero; ++i) {
            if (lista[i].cancellato)
                continue;
            if (!faccia(lista[i], spigoli))
                return false;
        }
        return true;
    }

    bool faccia(PoligonoVR& origine, bool spigoli)
    {
        PoligonoVR f;
        if (!copyPoligonoVR(f, origine))
            return false;
        if (f.cancellato) {
            freeClipPolygon(f);
            return true;
        }
        CTipoSolSpezRec* p = nullptr;
        if (m_conAree) {
            p = nuovoPoligono();
            const QColor colore = coloreFacciaVR(f.colore, false);
            p->setIndexFill(0, bitmap);
            p->setColorItem(colore);
            p->setColoreArea(colore);
            p->bordiVisibili = false;
        }
        for (int32_t c = 0; c < f.numContorni; ++c) {
            const ClipContour& contorno = f.contorni[c];
            const int32_t n = contorno.numVertici;
            const QPolygonF punti = posa(contorno);
            if (spigoli) {
                for (int32_t k = 0; k < n; ++k) {
                    if (contorno.vertici[k].mark == 1)
                        segmento(punti[k], punti[(k + 1) % n], -1, true);
                }
            }
            if (!p)
                continue;
            if (f.buchi[c] == 1) {
                CTipoSolSpezRec* foro = poligonoSemplice(punti);
                finisci(foro);
                registra(foro, false);
                p->addHole(foro);
            } else {
                p->addContour(nelPiano(punti));
            }
        }
        if (p) {
            finisci(p);
            registra(p, false);
        }
        freeClipPolygon(f);
        return true;
    }

    // Grey filled polygons of the sections, their outlines as segments.
    bool sezioni()
    {
        for (int32_t i = 0; i < numSezioniVR; ++i) {
            if (sezioniVR[i].cancellato)
                continue;
            PoligonoVR f;
            if (!copyPoligonoVR(f, sezioniVR[i]))
                return false;
            if (f.cancellato) {
                freeClipPolygon(f);
                continue;
            }
            // The edges the rectangle rule lets through, and per contour the vertices
            // that start them.
            QList<QPolygonF> contorni;
            QList<QLineF> lati;
            for (int32_t c = 0; c < f.numContorni; ++c) {
                const ClipContour& contorno = f.contorni[c];
                const int32_t n = contorno.numVertici;
                QPolygonF punti;
                for (int32_t k = 0; k < n; ++k) {
                    const ClipVertex& a = contorno.vertici[k];
                    const ClipVertex& b = contorno.vertici[(k + 1) % n];
                    if (!passa(a.x, a.y, b.x, b.y))
                        continue;
                    lati << QLineF(posa(a), posa(b));
                    punti << posa(a);
                }
                if (punti.size() >= kMinVerticiPoligono)
                    contorni << punti;
            }
            freeClipPolygon(f);
            // The polygon first, so that its outline lies above its fill.
            CTipoSolSpezRec* s = nullptr;
            if (!contorni.isEmpty()) {
                s = nuovoPoligono();
                s->setIndexFill(0, bitmap);
                s->setColorItem(QColor(Qt::black));
                s->setPenSpessore(kSpessoreCopia);
                s->setColoreArea(kColoreAreaSezione);
                s->bordiVisibili = true;
                for (const QPolygonF& punti : std::as_const(contorni))
                    s->addContour(nelPiano(punti));
                finisci(s);
                registra(s, false);
            }
            for (const QLineF& l : std::as_const(lati))
                segmento(l.p1(), l.p2(), kSpessoreCopia, true);
        }
        return true;
    }

    void lineeAperte()
    {
        for (int32_t i = 0; i < numSegmentiApertiVR; ++i) {
            const SegmentoVR& s = segmentiApertiVR[i];
            if (passa(s.x1, s.y1, s.x2, s.y2))
                segmento(posa(s.x1, s.y1), posa(s.x2, s.y2), kSpessoreCopia, true);
        }
    }

    // The dots drawn last time, grouped into one object.
    void puntiNuvola()
    {
        if (puntiNuvolaVR.isEmpty())
            return;
        QList<QGraphicsItem*> punti;
        for (qsizetype i = 0; i < puntiNuvolaVR.size(); ++i) {
            const QPointF scena = m_origine + puntiNuvolaVR.at(i);
            auto* p = new MyPuntoGraphicItem(0, puntino, nelPiano(scena), m_piano);
            p->setQuotaELemento(quotePuntiNuvolaVR.value(i));
            p->setMyDocument(m_win);
            p->setColorItem(m_win->gPOE.coloreSezionePianta);
            p->setSelectableMovable();
            p->setPenSpessore(kSpessoreCopia);
            punti << p;
        }
        CTipoObjRec* gruppo = m_win->createObjFromList(punti, m_piano, true);
        if (!gruppo)
            return;
        registra(gruppo, false);
        gruppo->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        gruppo->setSelectableMovable();
        gruppo->setSelected(true);
    }

    MainWindow* m_win;
    CTipoLucRec* m_piano;
    Scene* m_scena;
    QUndoStack* m_pila;
    bool m_conAree;
    QPointF m_origine;
    QRectF m_disegnato;
};

// Takes the macro just closed off the stack, undoing what it made.
void ritiraUltimaMacro(QUndoStack* pila)
{
    if (!pila->canUndo())
        return;
    auto* macro = const_cast<QUndoCommand*>(pila->command(pila->index() - 1));
    if (!macro)
        return;
    // The stack drops an obsolete command without running its undo.
    macro->undo();
    macro->setObsolete(true);
    pila->undo();
}

// The stack's last step, to tell whether a command added one.
const QUndoCommand* cima(const QUndoStack* pila)
{
    return pila->index() > 0 ? pila->command(pila->index() - 1) : nullptr;
}

// Whether a copy may start now; tells the user why not.
bool copiaPossibile(MainWindow* win)
{
    // The engine lets events through while it works: its lists are being rebuilt.
    if (motoreVRInUso()) {
        utility::alertMessage(MainWindow::tr("La copia non è stata fatta: è in corso il calcolo della vista "
                                             "vettoriale. Riprova quando è finito."));
        return false;
    }
    if (!win->currentLayer() || !win->getScene() || !win->undoStack) {
        utility::alertMessage(MainWindow::tr("La copia non è stata fatta: non c'è un piano attivo su cui copiare."));
        return false;
    }
    return true;
}

} // namespace

void MainWindow::copiaVistaVR(bool conAree)
{
    if (!copiaPossibile(this))
        return;
    CTipoLucRec* piano = currentLayer();
    const UsoMotoreVR uso;
    const QUndoCommand* prima = cima(undoStack);
    bool riuscita = false;
    {
        // Nothing to copy leaves no step behind.
        const MacroAnnullabile macro(undoStack, tr("Copia vista"));
        riuscita = Copia(this, piano, conAree).esegui();
    }
    if (riuscita)
        return;
    // An empty entry is gone already: the one on top is the user's own.
    if (cima(undoStack) != prima)
        ritiraUltimaMacro(undoStack);
    utility::alertMessage(tr("Memoria insufficiente: la copia della vista vettoriale non è stata fatta."));
}

void MainWindow::on_comboBox_copyVrToPlane_activated(int indice)
{
    switch (indice) {
    case 0:
        copiaVistaVR(true);
        break;
    case 1:
        copiaVistaVR(false);
        break;
    case 2:
        on_actionRaster_vettoriale_triggered();
        break;
    default:
        break;
    }
}

void MainWindow::on_actionRaster_vettoriale_triggered()
{
    // Refused before the picture is laid, so that it never stands without its lines.
    if (!copiaPossibile(this))
        return;
    if (!m_ogreApp) {
        utility::alertMessage(tr("La copia ibrida ha bisogno della vista 3D, che non è aperta: "
                                 "non è stato copiato nulla."));
        return;
    }
    const QUndoCommand* prima = cima(undoStack);
    copy3dView();
    if (cima(undoStack) == prima) {
        // Refused or cancelled: the lines alone would be no hybrid copy.
        utility::alertMessage(
            tr("L'immagine della vista 3D non è stata copiata: la copia ibrida non è stata fatta."));
        return;
    }
    copiaVistaVR(false);
}

void MainWindow::collegaCopiaVr()
{
    connect(ui->comboBox_copyVrToPlane, &QComboBox::activated, this, &MainWindow::on_comboBox_copyVrToPlane_activated);
    connect(ui->actionRaster_vettoriale, &QAction::triggered, this, &MainWindow::on_actionRaster_vettoriale_triggered);
}
