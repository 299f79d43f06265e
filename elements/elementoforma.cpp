/*
 * Supplies the behaviour that elements drawn by one Qt shape item have in common, as free
 * functions that need no template and as the out-of-line members of the ElementoForma template. A
 * press is first tested for refusal, then raises the window's handle state. Moves pass their step
 * on to the linked items, and the release lowers that state again. Painting, copying and record
 * reading work on the same pen, fill and style fields, which stile() hands by reference to the
 * shared setters. Record writing and reading are a pair: the flag order written by
 * scriviCodaRecord is the one leggiCodaRecord expects.
 */
#include "elements/elementoforma.h"

#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/senzanotifiche.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "elements/rototraslazionegruppo.h"
#include "core/letturacolore.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/letturaimmagine.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/ctipofill.h"

#include <QBrush>
#include <QDataStream>
#include <QPainter>

#include <QTransform>

#include <OgreVector.h>

#include <cmath>

namespace elementoForma {

// Runs from the constructor's body, so the class set here is only a starting value that a later
// copy or read replaces.
void avvia(CTipiElementi& elemento)
{
    elemento.setClasseIFC(kClasseIFCDefault);
}

void dopoRilascio(QGraphicsItem* item)
{
    elementoCurvo::gripSeguonoSelezione(item);
    elementoCurvo::aggiornaAreaScena(item);
}

void doppioClic(CTipiElementi& elemento, QGraphicsItem* item, const std::function<void()>& premi)
{
    elementoCurvo::doppioClicSelezionaTutto(elemento, item, premi);
}

bool pressioneRifiutata(CTipiElementi& elemento, QGraphicsItem* item, QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = elemento.myDocument();
    // An element already selected is accepted without asking the window, so it stays draggable
    // whatever kind is armed; without a window nothing is refused.
    if (item->isSelected() || !win || win->currentStateId(item))
        return false;
    event->ignore();
    return true;
}

void avviaPressione(CTipiElementi& elemento, QGraphicsItem* item, bool maniglia)
{
    MainWindow* win = elemento.myDocument();
    if (win && maniglia)
        win->setMovingHandle(true);
    // Tested before the caller hands the press to the shape item, so an element that this very
    // press selects is not refreshed here.
    if (item->isSelected())
        elemento.updateLabels();
}

void posizioniIniziali(CTipiElementi& elemento, QGraphicsItem* item)
{
    if (MainWindow* win = elemento.myDocument())
        win->posizioniIniziali(item);
}

void muoviCollegati(CTipiElementi& elemento, QGraphicsItem* item, QPointF spostamento)
{
    if (MainWindow* win = elemento.myDocument())
        win->muoviAssieme(item, spostamento);
}

// Passes on the step since the last call, not the total drag. With `precedente` (10, 0) and the
// item now at (13, 4) the linked items move by (3, 4); as `precedente` then becomes (13, 4), a
// second call without a move passes (0, 0).
void seguonoCollegati(CTipiElementi& elemento, QGraphicsItem* item, QPointF& precedente, QPointF& corrente)
{
    corrente = item->scenePos();
    muoviCollegati(elemento, item, corrente - precedente);
    precedente = corrente;
}

void ridisegna3D(CTipiElementi& elemento)
{
    if (MainWindow* win = elemento.myDocument())
        win->usaRenderOneFrame();
}

// `win` is used without a test, so the caller must have checked it, as mouseReleaseEvent does.
void fineManiglia(MainWindow* win, bool ridisegna)
{
    win->setMovingHandle(false);
    if (ridisegna)
        win->usaRenderOneFrame();
    win->programmaRestoreMove();
}

bool leggiAspetto(QDataStream& in, AspettoLetto& aspetto)
{
    // The chain stops at the first read that fails, so nothing more is taken from a stream whose
    // position can no longer be relied on.
    if (!letturaFlusso::leggiStringa(in, aspetto.codice) || !letturaGrafica::leggiPenna(in, aspetto.penna)
        || !letturaImmagine::leggiPixmap(in, aspetto.texture))
        return false;
    in >> letturaColore::campo(aspetto.coloreBrush) >> letturaColore::campo(aspetto.area);
    return true;
}

// The area colour is not applied here: it is a field of the template, whose own applicaAspetto
// stores it after this call.
void applicaAspetto(CTipiElementi& elemento, QAbstractGraphicsShapeItem& forma, const AspettoLetto& aspetto)
{
    elemento.setCodice(aspetto.codice);
    elementoCurvo::impostaPennaPennelloLetti(forma, aspetto.penna, aspetto.texture, aspetto.coloreBrush);
}

void stileNelPannello(const QObject* finestra, const CTipiElementi& elemento, const CampiStile& stile,
                      const QColor& colorePenna)
{
    campiPannello::altriParametri(finestra, elemento);
    campiPannello::indice(finestra, "tipilinea", stile.tipoLineaIndex());
    campiPannello::indice(finestra, "spessori", stile.spessore());
    if (auto* linea = campiPannello::campo<ColorButton>(finestra, "sceltaColore"))
        linea->setColor(colorePenna);
}

bool campiComuniPannello(MainWindow* win, int selezionati, const QGraphicsItem* mostrato, qreal quota,
                         DatiPannelloForma& dati)
{
    // Several selected elements have no common place or opacity, so only the text and the rotation
    // readings are set and the other fields of `dati` keep their values.
    if (selezionati > 1) {
        dati.tipoSelezione = win->stSelezione;
        rotazioneNelPannello(win, nullptr, dati.angoloRotazione, dati.dialRotazione);
        return false;
    }
    if (!mostrato)
        return false;
    // An element can be shown with none selected; the page then gets the default text and its
    // place fields stay empty.
    dati.tipoSelezione = selezionati == 1 ? win->stSingolo : kSelezioneDefault;
    dati.trasparenza = qRound(mostrato->opacity() * kPercento);
    const QTransform t = mostrato->transform();
    rotazioneNelPannello(win, &t, dati.angoloRotazione, dati.dialRotazione);
    if (selezionati == 1) {
        dati.x = win->FormatCoordinate().formatReal(mostrato->pos().x());
        // Scene y grows downwards while the panel shows y upwards, hence the sign: an item at
        // scene y -250 reads as 250.
        dati.y = win->FormatCoordinate().formatReal(-mostrato->pos().y());
        dati.z = win->FormatCoordinate().formatReal(quota);
    }
    return true;
}

void rotazioneNelPannello(MainWindow* win, const QTransform* trasformazione, QString& testo, int& dial)
{
    if (!trasformazione) {
        testo = win->FormatAngle().formatReal(0);
        dial = kDialMultiplo;
        return;
    }
    // (m11, m12) is the image of the x axis, so its direction is the turn, and a uniform scale
    // does not alter it. The angle is clockwise on screen because y points down; the field shows
    // it negated. For an element turned 30 degrees counter-clockwise rho is about -30 and the
    // field reads 30.
    const qreal rho = std::atan2(trasformazione->m12(), trasformazione->m11()) * kGradiPerRadiante;
    testo = win->FormatAngle().formatReal(-rho);
    // The dial reads 0 at the top: a quarter turn from the transform's angle.
    qreal gradi = rho - kQuartoGiro;
    // rho lies between -180 and 180, so after the quarter turn the value is at least -270 and one
    // full turn is enough to bring it into range. With rho at -30 it goes to -120 and then to 240;
    // the fraction is cut off for the dial.
    if (gradi < 0)
        gradi += kGiro;
    dial = int(gradi);
}

} // namespace elementoForma

template <class Forma>
void ElementoForma<Forma>::rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    // Grips and labels are refreshed only when the group operation reports that it was applied;
    // inverti does the same, while deforma refreshes them unconditionally.
    if (rototraslazioneGruppo::applica(this, centro, shift, angolo, scala))
        gripEtichetteSeguono();
}

template <class Forma>
void ElementoForma<Forma>::deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY,
                                   qreal coefZ)
{
    CTipiElementi::deforma(defPoint, centerCloud, coefX, coefY, coefZ);
    gripEtichetteSeguono();
}

template <class Forma>
void ElementoForma<Forma>::inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY)
{
    if (rototraslazioneGruppo::inverti(this, defPoint, centerCloud, asseX, asseY))
        gripEtichetteSeguono();
}

template <class Forma>
Scene* ElementoForma<Forma>::scenaDellaCrescita(const char* chi) const
{
    // The cast gives null both for an element in no scene and for one in a scene of another class,
    // so callers must test the result.
    auto* scena = dynamic_cast<Scene*>(this->scene());
    if (!scena)
        qCWarning(logElementi) << chi << ": in no scene the element keeps its size";
    return scena;
}

template <class Forma>
QRectF ElementoForma<Forma>::boundingRect() const
{
    return Scene::limitiDiPresa(this, limitiDisegno());
}

template <class Forma>
QPainterPath ElementoForma<Forma>::shape() const
{
    const MainWindow* win = myDocument();
    if (win && win->selezioneSenzaClick)
        return formaPropria();
    return fasciaDiSelezione();
}

template <class Forma>
QPainterPath ElementoForma<Forma>::fasciaDiSelezione() const
{
    // The band is kept in a mutable cache, which lets this const method refresh it.
    return m_fasciaSelezione.di(percorsoDisegno(), this->scene());
}

template <class Forma>
void ElementoForma<Forma>::disegnaCorpo(QPainter* painter, const QPainterPath& percorso,
                                        const std::function<QPolygonF()>& contorno)
{
    MainWindow* win = myDocument();
    // Leaves before `contorno` is called, so the outline polygon is not built for an element that
    // is skipped.
    if (this->opacity() <= elementoCurvo::kOpacitaSoloStampa && win && win->insidePicture())
        return;
    if (sfondoOpaco()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter->drawPath(percorso);
    }
    // For diagonal and hatch fills this call already draws the lines, so it has to come after the
    // white background, which would cover them, and before the outline, which goes on top. Pen and
    // brush are set again afterwards for the outline.
    const QBrush pennello = elementoCurvo::riempimento(painter, this, m_fill, m_coloreArea, contorno(), win);
    painter->setPen(elementoCurvo::pennaContorno(*this, painter, this->pen(), m_spessore));
    painter->setBrush(pennello);
    painter->drawPath(percorso);
    if (visibileSoloInStampa())
        elementoCurvo::disegnaSoloInStampa(painter, limitiDisegno());
}

template <class Forma>
bool ElementoForma<Forma>::copiaComuneDa(const ElementoForma* sorgente)
{
    // Set before the test so that an element built without a source still has a usable pen; with a
    // source, its pen replaces this one below.
    impostaPennaUsuale();
    if (!sorgente)
        return false;
    const ElementoForma& altro = *sorgente;
    setMyDocument(altro.myDocument());
    // Notifications are off so that placing the copy is not handled as a move of the element.
    senzaNotifiche(this, [&] {
        this->setPos(altro.pos());
        this->setTransform(altro.transform());
    });
    m_z = altro.m_z;
    setCodice(altro.codice());
    this->setPen(altro.pen());
    this->setZValue(altro.zValue());
    this->setOpacity(altro.opacity());
    m_coloreArea = altro.m_coloreArea;
    // Without a fill in the source the copy keeps the one it was constructed with. setIndexFill
    // looks the entry up through the window, so setMyDocument must come first.
    if (altro.m_fill)
        setIndexFill(altro.m_indexFill, elementoCurvo::tipoFillDaValore(altro.tipoFill()));
    // The indexes are copied directly, not through their setters: the pen copied above already
    // carries the matching width and dashes.
    m_spessore = altro.m_spessore;
    m_tipoLineaIndex = altro.m_tipoLineaIndex;
    setClasseIFC(altro.classeIFC());
    setTipoDiComputazione(altro.tipoDiComputazione());
    setCategoria(altro.categoria());
    setInsieme(altro.insieme());
    setInvisibileInStampa(altro.invisibileInStamoa());
    bordiVisibili = altro.bordiVisibili;
    setSfondoOpaco(altro.sfondoOpaco());
    return true;
}

// The number of flags in `prima` decides where the three common flags start, and a reader must
// pass that number as `primo`. With two flags in `prima`, the border is at position 2, the
// background at 3, the print flag at 4, and `dopo` begins at 5.
template <class Forma>
void ElementoForma<Forma>::scriviCodaRecord(QDataStream& out, const MainWindow* win, std::initializer_list<bool> prima,
                                            std::initializer_list<bool> dopo)
{
    scriviFill(out, win);
    scriviBloccoComune(*this, out, [&] {
        for (bool flag : prima)
            listaBool << flag;
        listaBool << bordiVisibili << sfondoOpaco() << invisibileInStamoa();
        for (bool flag : dopo)
            listaBool << flag;
    });
}

template <class Forma>
void ElementoForma<Forma>::prendiComuniLetti(QPointF posizione, const QTransform& trasformazione, qreal z,
                                             const elementoForma::AspettoLetto& aspetto, std::optional<qreal> opacita,
                                             int tipoLinea, int spessore)
{
    senzaNotifiche(this, [&] {
        this->setPos(posizione);
        this->setTransform(trasformazione);
    });
    m_z = z;
    applicaAspetto(aspetto);
    // Without a value the element keeps its present opacity, as for records that store none.
    if (opacita)
        this->setOpacity(*opacita);
    // The last two arguments go in holding the current indexes, which serve as the fallback, and
    // come out holding those read.
    elementoCurvo::leggiIndiciStile(myDocument(), tipoLinea, spessore, m_tipoLineaIndex, m_spessore);
}

template <class Forma>
void ElementoForma<Forma>::leggiFillRecord(int indice, int tipo)
{
    int indiceTabella = 0;
    if (elementoCurvo::fillDaLeggere(myDocument(), indice, tipo, indiceTabella))
        setIndexFill(indiceTabella, elementoCurvo::tipoFillDaValore(tipo));
}

template <class Forma>
bool ElementoForma<Forma>::leggiCodaRecord(QDataStream& in, int primo)
{
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return false;
    // A shorter flag list is accepted: border and background keep their present values when
    // absent, whereas the print flag falls back to false. With `primo` 2 and three flags, only the
    // border is read.
    if (listaBool.size() > primo)
        bordiVisibili = listaBool.at(primo);
    if (listaBool.size() > primo + 1)
        setSfondoOpaco(listaBool.at(primo + 1));
    setInvisibileInStampa(listaBool.value(primo + 2, false));
    return true;
}

template <class Forma>
elementoCurvo::StileCurvo ElementoForma<Forma>::stile()
{
    // The element is passed twice, as element and as shape item. The fields go by reference, so
    // the setters change this element directly, and the temporary must not outlive it.
    return elementoCurvo::StileCurvo(*this, *this, m_fill, m_indexFill, m_spessore, m_tipoLineaIndex);
}

template <class Forma>
void ElementoForma<Forma>::setColorItem(QColor colore)
{
    stile().setColore(colore);
}

template <class Forma>
void ElementoForma<Forma>::setPenSpessore(int index)
{
    stile().setPenSpessore(index);
}

template <class Forma>
void ElementoForma<Forma>::setTipoLineaInex(int index)
{
    stile().setTipoLinea(index);
}

template <class Forma>
void ElementoForma<Forma>::setIndexFill(int index, typefill kind)
{
    stile().setIndexFill(index, kind);
}

// The header declares these instantiations extern and the member bodies are visible only here.
// Another shape item therefore needs a line here as well as in the header, or its members will not
// link.
template class ElementoForma<QGraphicsPathItem>;
template class ElementoForma<QGraphicsEllipseItem>;
template class ElementoForma<QGraphicsRectItem>;
