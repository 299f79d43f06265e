/*
 * Builds, stores, styles, paints and selects the plan's rectangle. serialize() and deserialize()
 * fix the order of its record, and in-memory copies go through copiaInMemoria() as well, so a
 * change to one side must be matched in the other. Thickness, line type and fill are kept as
 * indices into the window's tables, beside the pen and the fill pointer worked out from them; the
 * window therefore has to be set before the style setters are called. paint() reads that resolved
 * state, while itemChange() turns selection and movement into grips, labels, panel updates and
 * shifts of linked elements.
 */
#include "elements/ctiporetrec.h"
#include "core/zvaloreregistrato.h"
#include "core/letturacolore.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/globaliunit.h"
#include "core/indicistile.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/letturaimmagine.h"
#include "core/nonstampato.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/fillpainter.h"

#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QPixmap>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
// A rectangle this transparent or more is left out of recorded pictures.
constexpr qreal kOpacitaSoloStampa = 0.05;

// Fill colours of the cadastral categories 1 to 8.
const QColor kColoriTipologia[] = {
    QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(255, 0, 255),   QColor(0, 128, 128),
    QColor(255, 255, 0),   QColor(223, 135, 28),  QColor(196, 191, 248), QColor(192, 192, 192),
};

// Stores into `campo` the line type or thickness a record names: the value itself in a
// document; in a floor, object or clipboard the table index at that position of the
// file's list, leaving `campo` as it is when the list has no such position.
void leggiIndiceStile(const MainWindow* win, indicistile::ListaFile lista, int valore, int& campo)
{
    const int indice = indicistile::daLeggere(win, lista, valore);
    // The test on a negative index counts only while an object is being read with a window;
    // otherwise the result is stored as it is, negative or not.
    if (!(win && win->salvaApriOggetto) || indice >= 0)
        campo = indice;
}

// Runs `f` with the item's geometry-change notification switched off, so that placing
// the item programmatically moves nothing linked to it.
template <typename F>
void senzaNotificaGeometria(QGraphicsItem* item, F f)
{
    // The earlier state is put back rather than simply switching the flag on: the copy constructor
    // has it off already, and it must stay off until that constructor ends.
    const bool notifica = item->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    f();
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, notifica);
}
}

// ---- construction --------------------------------------------------------------------------

CTipoRetRec::CTipoRetRec(QGraphicsItem* parent, MainWindow* win)
    : ElementoForma(parent)
{
    setMyDocument(win);
    impostaPennaUsuale();
}

// A null source leaves a plain rectangle with the usual pen and no window.
CTipoRetRec::CTipoRetRec(CTipoRetRec* altro, QGraphicsItem* parent)
    : ElementoForma(parent)
{
    impostaPennaUsuale();
    if (!altro)
        return;
    setMyDocument(altro->myDocument());
    // The copy sets a position and a transform. With notifications on, these would reach
    // itemChange() and shift linked elements through spostaCollegati().
    setFlag(ItemSendsGeometryChanges, false);
    copiaInMemoria(altro, this, "CTipoRetRec");
    setFlag(ItemSendsGeometryChanges, true);
    // Set after the copy, so the source's class replaces whatever the copy left here.
    setClasseIFC(altro->classeIFC());
}

// The rectangle tool and numeric insertion.
CTipoRetRec::CTipoRetRec(const QRectF& rect, QGraphicsItem* parent)
    : ElementoForma(rect, parent)
{
}

// The last two numbers are sizes, not the opposite corner: 10, 20, 30, 40 reaches x 40 and y 60.
CTipoRetRec::CTipoRetRec(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent)
    : CTipoRetRec(QRectF(x, y, w, h), parent)
{
}

CTipoRetRec::~CTipoRetRec()
{
    // The graphics item deletes its children itself; a rectangle still in a scene is a
    // sign that someone bypassed the soft deletion.
    if (scene())
        qCDebug(logElementi) << "Dtor rettangolo con scene!";
}

// ---- record ------------------------------------------------------------------------------------

void CTipoRetRec::serialize(QDataStream& out)
{
    // The fields have no names or tags in the stream, so deserialize() must take them in exactly
    // this order. The stacking value goes out twice, and both copies have to be read to keep the
    // following fields aligned.
    const MainWindow* win = myDocument();
    out << rect() << pos() << m_z << m_center << codice() << pen() << brush().texture() << brush().color();
    out << m_coloreArea << double(opacity()) << transform() << zValueRegistrato(this) << m_collegaDimensioni;
    scriviIndiciStile(out, win);
    // The material travels as a table index: indiceMateriale() finds it and daScrivere() converts
    // it for the file. Reading undoes this with daLeggere() and materialeDaIndice().
    out << qint32(indicistile::daScrivere(win, &MainWindow::indiceMateriali,
                                          indicistile::indiceMateriale(win, m_materiale)));
    scriviFill(out, win);
    out << zValueRegistrato(this);
    // The lists are emptied first because the reader finds entries by position: elevation is real
    // 0 and height real 1, for example. Leftovers from an earlier save would shift them. A new
    // entry belongs at the end, where the size checks of the reader let older records go without
    // it.
    svuotaListeRecord(*this);
    listaReal << m_quota << m_altezza;
    listaInt << m_tipo3D << m_tipologia;
    listaBool << bordiVisibili << sfondoOpaco() << invisibileInStamoa();
    CTipiElementi::serialize(out);
}

// Reads the rectangle's own fields into locals, checks the stream, and only then changes the item.
// The common block comes afterwards, because its lists carry the remaining fields.
void CTipoRetRec::deserialize(QDataStream& in)
{
    MainWindow* win = myDocument();
    // With no window to tell the version of the file being read, the record is taken as one of the
    // current document series.
    const int serie = win ? win->fileVersion() : serieDocumento;
    QRectF rettangolo;
    QPointF posizione, centro;
    double z = 0, opacita = 1, zValore = 0, zRipetuto = 0;
    elementoForma::AspettoLetto aspetto;
    QTransform trasformazione;
    bool collega = false;
    qint32 tipoLinea = 0, spessore = 0, materiale = 0, indice = 0, tipo = 0;
    in >> rettangolo >> posizione >> z >> centro;
    if (!elementoForma::leggiAspetto(in, aspetto)) {
        qCWarning(logElementi) << "CTipoRetRec::deserialize: damaged rectangle record" << letturaFlusso::posizione(in);
        return;
    }
    // Records up to kSerieSenzaOpacita hold no opacity. Reading one there would consume the start
    // of the transform and displace every later field.
    const bool conOpacita = serie > kSerieSenzaOpacita;
    if (conOpacita)
        in >> opacita;
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    in >> zValore >> collega >> tipoLinea >> spessore >> materiale >> indice >> tipo;
    in >> zRipetuto;
    // Nothing is taken from a damaged record.
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoRetRec::deserialize: damaged rectangle record" << letturaFlusso::posizione(in);
        return;
    }

    // Rectangle, position and transform are set as one silent step; otherwise elements linked to
    // this one would be moved although they have their own stored places.
    senzaNotificaGeometria(this, [&] {
        setRect(rettangolo);
        setPos(posizione);
        setTransform(trasformazione);
    });
    m_z = z;
    m_center = centro;
    applicaAspetto(aspetto);
    // For a record without opacity the item keeps the opacity it already has, not the local
    // default of 1.
    if (conOpacita)
        setOpacity(opacita);
    setZValue(zValore);
    m_collegaDimensioni = collega;

    leggiIndiceStile(win, &MainWindow::indiceTipiLinea, tipoLinea, m_tipoLineaIndex);
    leggiIndiceStile(win, &MainWindow::indiceSpessori, spessore, m_spessore);
    // A negative material index, or one the file's list does not hold, leaves the material.
    const int materialeTabella =
        materiale < 0 ? -1 : indicistile::daLeggere(win, &MainWindow::indiceMateriali, materiale);
    if (materialeTabella >= 0)
        m_materiale = indicistile::materialeDaIndice(win, materialeTabella);
    leggiFill(indice, tipo);

    // The stored stacking value is dropped: a rectangle read goes on top.
    alzaZValue();

    // The rectangle's own fields are already in place here. Damage found in this block leaves them
    // set and skips only the list entries below.
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoRetRec::deserialize: damaged common block of a rectangle"
                               << letturaFlusso::posizione(in);
        return;
    }
    // Each entry is taken only if the list is long enough, so a shorter list leaves the matching
    // field at its present value.
    if (!listaInt.isEmpty())
        m_tipo3D = listaInt.at(0);
    if (listaInt.size() > 1)
        m_tipologia = listaInt.at(1);
    if (!listaReal.isEmpty())
        m_quota = listaReal.at(0);
    if (listaReal.size() > 1)
        m_altezza = listaReal.at(1);
    if (!listaBool.isEmpty())
        bordiVisibili = listaBool.at(0);
    if (listaBool.size() > 1)
        setSfondoOpaco(listaBool.at(1));
    // Unlike the entries above, a missing print flag is not left alone: a list of two booleans
    // sets it to false, even on an item that had it on.
    constexpr int kVociConStampa = 3;
    setInvisibileInStampa(listaBool.size() >= kVociConStampa && listaBool.at(kVociConStampa - 1));
}

void CTipoRetRec::leggiFill(int indice, int tipo)
{
    const typefill kind = indicistile::tipoFillDaValore(tipo);
    const MainWindow* win = myDocument();
    const indicistile::ListaFile lista = indicistile::listaRiempimenti(kind);
    // Conversion is needed only when an object is read and the kind has a file list. A negative
    // index skips it and goes straight to setIndexFill(), so it replaces the current fill instead
    // of keeping it.
    if (indice >= 0 && lista && win && win->salvaApriOggetto) {
        // A fill the file's list does not hold leaves the current one.
        const int tabella = indicistile::perLettura(win->*lista, indice);
        if (tabella >= 0)
            setIndexFill(tabella, kind);
        return;
    }
    // In a document the stored index is already the window's table index.
    setIndexFill(indice, kind);
}

// ---- copies ------------------------------------------------------------------------------------

CTipiElementi* CTipoRetRec::clone(CTipiElementi* sorgente)
{
    return clonaDelTipo(this, sorgente, "CTipoRetRec::clone: the source is not a rectangle",
                        [this](CTipoRetRec* altro) { copiaInMemoria(altro, this, "CTipoRetRec::clone"); });
}

CTipiElementi* CTipoRetRec::newclone()
{
    return nuovaCopia(this, [this](CTipoRetRec* copia) { copia->setCenter(m_center); });
}

void CTipoRetRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    if (!win || !copiaProprietaNelModello(this, win->m_defaultRect, win->m_tipoCopiaProprieta))
        qCWarning(logElementi) << "CTipoRetRec::copiaProprieta: no default rectangle to copy into";
}

void CTipoRetRec::incollaProprieta()
{
    const MainWindow* win = myDocument();
    const CTipoRetRec* modello = modelloDaIncollare(
        win ? win->m_defaultRect : nullptr, "CTipoRetRec::incollaProprieta: no default rectangle to take the style from");
    if (!modello)
        return;
    // The model's pen already has its final width and dashes, so the thickness index is assigned
    // directly below; going through setPenSpessore() would compute the width again.
    setPen(modello->pen());
    m_coloreArea = modello->m_coloreArea;
    setBrush(modello->brush());
    m_spessore = modello->m_spessore;
    // The fill is looked up again by index and kind in this rectangle's window, which keeps
    // m_indexFill and m_fill in step.
    setIndexFill(modello->m_indexFill, indicistile::tipoFillDaValore(modello->tipoFill()));
    setOpacity(modello->opacity());
}

// ---- styles ---------------------------------------------------------------------------------------

void CTipoRetRec::setColorItem(QColor colore)
{
    QPen penna = pen();
    penna.setColor(colore);
    setPen(penna);
}

// The range test relies on the enum's order from dueDim to tetto. m_tipo3D itself keeps an unknown
// number, and serialize() writes it back unchanged.
tipoSolido CTipoRetRec::tipo3D()
{
    // Any 3D kind that is not a known one is built as a pyramid.
    if (m_tipo3D >= dueDim && m_tipo3D <= tetto)
        return tipoSolido(m_tipo3D);
    return piramide;
}

void CTipoRetRec::setPenSpessore(int index)
{
    constexpr int kSpessoreRiserva = 2;
    MainWindow* win = myDocument();
    if (!win) {
        AVVISO_UNA_VOLTA(logElementi, 0) << "CTipoRetRec::setPenSpessore: no window to take the thickness from";
        return;
    }
    // Index -1, or 9 in a table of five, becomes 2. A table with fewer than three entries has no
    // entry 2 either, so the lookup below gives null and the pen stays as it was.
    if (index < 0 || index >= win->m_listSpessorePenne.size())
        index = kSpessoreRiserva;
    const CSpessoreLinee* voce =
        index < win->m_listSpessorePenne.size() ? win->m_listSpessorePenne.at(index) : nullptr;
    if (!voce) {
        AVVISO_UNA_VOLTA(logElementi, index) << "CTipoRetRec::setPenSpessore: no line thickness at index" << index;
        return;
    }
    // Entries are in pixels at the reference resolution. If pixelCm() is twice the reference, an
    // entry of 3 gives a width of 6.
    const qreal larghezza = win->pixelCm() * voce->spessorePixel() / CSpessoreLinee::kPixelCmRiferimento;
    m_spessore = index;
    QPen penna = pen();
    const qreal vecchia = penna.widthF();
    penna.setWidthF(larghezza);
    // An entry of 4 at width 2 draws 8 long; going to width 4 the ratio is 2 / 4, the entry
    // becomes 2 and still draws 8. A width of zero counts as 1, which avoids dividing by zero.
    if (penna.style() != Qt::SolidLine) {
        // Dash entries are in units of the pen width: keep their drawn length.
        const qreal rapporto = (qFuzzyIsNull(vecchia) ? 1 : vecchia) / (qFuzzyIsNull(larghezza) ? 1 : larghezza);
        QList<qreal> trattini = penna.dashPattern();
        for (qreal& t : trattini)
            t *= rapporto;
        penna.setDashPattern(trattini);
    }
    // A cosmetic pen keeps its width on screen whatever the view's zoom.
    penna.setCosmetic(true);
    setPen(penna);
}

void CTipoRetRec::setTipoLineaInex(int index)
{
    const MainWindow* win = myDocument();
    if (!win || index < 0 || index >= win->m_listTipoLinea.size() || !win->m_listTipoLinea.at(index))
        return;
    const QVector<qreal> trattini = *win->m_listTipoLinea.at(index)->dashPattern();
    m_tipoLineaIndex = index;
    QPen penna = pen();
    const qreal larghezza = penna.widthF();
    // Qt multiplies dash entries by the pen width, so dividing by it here makes the drawn length
    // depend on pixelCm() alone. With 40 pixels per cm and width 2, an entry of 0.5 becomes 10 and
    // draws 20 pixels. A zero width is left out of the division.
    const qreal fattore = larghezza > 0 ? win->pixelCm() / larghezza : win->pixelCm();
    if (trattini.isEmpty()) {
        penna.setStyle(Qt::SolidLine);
    } else {
        QList<qreal> scalati;
        scalati.reserve(trattini.size());
        for (qreal t : trattini)
            scalati.append(t * fattore);
        penna.setStyle(Qt::CustomDashLine);
        penna.setDashPattern(scalati);
    }
    setPen(penna);
}

void CTipoRetRec::setIndexFill(int index, typefill kind)
{
    // The index is stored even when the lookup finds nothing, so it is not lost for the next save.
    // m_fill only points at what the window's table returned, and is null without a window.
    m_indexFill = index;
    const MainWindow* win = myDocument();
    m_fill = win ? win->fillDaTabella(kind, index) : nullptr;
}

QColor CTipoRetRec::coloreTipologia(int tipologia)
{
    constexpr int kPrimaTipologia = 1;
    if (tipologia < kPrimaTipologia || tipologia > kUltimaTipologia)
        return QColor(Qt::black);
    // Category 1 is entry 0 and category 8 entry 7: kUltimaTipologia must not exceed the number of
    // colours in the table.
    return kColoriTipologia[tipologia - kPrimaTipologia];
}

// ---- painting ----------------------------------------------------------------------------------------

QPolygonF CTipoRetRec::angoli() const
{
    const QRectF r = rect();
    // Built point by point to stay open with four corners; a QPolygonF made from a QRectF repeats
    // the first corner as a fifth.
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

QRectF CTipoRetRec::boundingRect() const
{
    return Scene::limitiDiPresa(this, rect());
}

QPainterPath CTipoRetRec::shape() const
{
    // In this mode the whole inside belongs to the shape, not just the border.
    const MainWindow* win = myDocument();
    if (win && win->selezioneSenzaClick)
        return QGraphicsRectItem::shape();
    // A band of constant screen width along the border: the inside does not pick.
    qreal scalaVista = 1;
    if (scene() && !scene()->views().isEmpty()) {
        const QTransform t = scene()->views().constFirst()->transform();
        // The length of the transformed x unit vector gives the zoom even in a rotated view: at
        // zoom 2 turned by 90 degrees m11 is 0 and m12 is 2, so the result is 2. A scale near zero
        // is ignored and 1 stays, as the width below is divided by it.
        const qreal u = std::hypot(t.m11(), t.m12());
        if (std::abs(u) > kScalaNulla)
            scalaVista = u;
    }
    QPainterPath contorno;
    contorno.addRect(rect());
    QPainterPathStroker tratto;
    // The stroke is in item units, so at zoom 2 it is half as wide and covers the same pixels.
    // Only the first view's zoom counts.
    tratto.setWidth(kBandaSelezionePixel / scalaVista);
    return tratto.createStroke(contorno);
}

void CTipoRetRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    MainWindow* win = myDocument();
    painter->save();
    // Only the body is left out of the picture; the origin mark and the selection colour further
    // down do not depend on this test.
    const bool soloInStampa = opacity() <= kOpacitaSoloStampa && win && win->insidePicture();
    if (!soloInStampa) {
        // The white ground goes first, or it would cover the fill.
        if (sfondoOpaco()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
            painter->drawRect(rect());
        }
        QBrush pennello;
        QPen penna;
        bool tipologiaDisegnata = false;
        // A fill takes precedence over the cadastral category. The first two kinds draw themselves
        // here and leave the brush empty, so the final drawRect() adds only the border over them;
        // the others just prepare the brush.
        if (m_fill) {
            switch (m_fill->tipo()) {
            case diagonali:
                drawListPolDiagFill(painter, angoli(), m_fill, win);
                break;
            case autocad:
                painter->setPen(m_coloreArea);
                TracciaCampDiagPolyScalabile(painter, angoli(), m_fill, win);
                break;
            default:
                pennello = createFillBrush(this, m_fill, m_coloreArea, win, painter->worldTransform().inverted());
                break;
            }
        } else if (m_tipologia > kNessunaTipologia && win && win->visibiliPolDocfa && tipo3D() == dueDim) {
            // The cross-hatch keeps its screen size whatever the zoom or print scale.
            const QColor colore = coloreTipologia(m_tipologia);
            pennello = QBrush(colore, Qt::CrossPattern);
            QTransform trasformazione = painter->worldTransform().inverted();
            trasformazione.scale(win->scalaStampa(), win->scalaStampa());
            pennello.setTransform(trasformazione);
            penna = QPen(colore);
            // The category's own pen then serves as border, and bordiVisibili is not consulted.
            tipologiaDisegnata = true;
        }
        if (!tipologiaDisegnata) {
            if (bordiVisibili) {
                penna = pen();
                if (win && win->scalaStampa() > 1) {
                    painter->setRenderHint(QPainter::Antialiasing, true);
                    penna = penSpessore(penna, m_spessore);
                } else if (win && win->m_faseCreaImmagine) {
                    penna.setWidthF(penna.widthF() * win->m_rapportoRisoluzione);
                }
            } else if (win && win->renderOffScreen()) {
                // A hidden border vanishes from off-screen rendering but stays as a thin dashed
                // line while editing, so that the rectangle can still be found.
                penna = QPen(Qt::NoPen);
            } else {
                penna = QPen(kColoreBordoNascosto, 0, Qt::DashLine);
            }
        }
        painter->setPen(penna);
        painter->setBrush(pennello);
        painter->drawRect(rect());
        // The diagonals cross at the centre, where the apex lies seen from above. Unknown 3D kinds
        // get them too, since tipo3D() reports them as pyramids.
        if (tipo3D() == piramide) {
            const QRectF r = rect();
            painter->drawLine(r.topLeft(), r.bottomRight());
            painter->drawLine(r.bottomLeft(), r.topRight());
        }
        if (visibileSoloInStampa())
            nonStampato::disegnaCornice(painter, rect());
    }
    if (win && win->m_mostraPos) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::magenta));
        // The circle marks the item's origin, which need not lie at the rectangle's centre; the
        // red outline shows the area that picks.
        painter->drawEllipse(QRectF(-kRaggioOrigine, -kRaggioOrigine, 2 * kRaggioOrigine, 2 * kRaggioOrigine));
        painter->setPen(QPen(Qt::red));
        painter->drawPath(shape());
    }
    if (isSelected()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(win ? win->m_selectionColor : kColoreSelezioneRiserva, Qt::SolidPattern));
        painter->drawRect(rect());
    }
    painter->restore();
}

// ---- selection and mouse -------------------------------------------------------------------------

QVariant CTipoRetRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange) {
        const bool selezionato = value.toBool();
        // Returning false from ItemSelectedChange makes Qt refuse the selection, so this must
        // happen before the stacking value is touched.
        if (!elementoCurvo::selezioneAmmessa(*this, this, selezionato, kRect))
            return QVariant(false);
        aggiornaZValueSelezione(selezionato);
    } else if (change == ItemSelectedHasChanged) {
        if (value.toBool()) {
            assicuraGrip();
            etichetteDellaSelezione();
        }
        // Counted once the change is made: before it the scene does not hold this
        // rectangle yet, and the page would show the default one. The grips a window
        // selection selects with their element are no element of the selection.
        if (scene()) {
            const auto selezionati = scene()->selectedItems();
            // A rectangle selected with three of its grips makes four scene items but counts as
            // one element, so the panel is still filled. The count also runs on deselection, when
            // one element may remain.
            const auto elementi = std::count_if(selezionati.cbegin(), selezionati.cend(), [](QGraphicsItem* item) {
                return item->type() != tipoItem(TYPE_HANDLE);
            });
            if (elementi == 1)
                fillUserFields(myDocument());
        }
    } else if (change == ItemPositionHasChanged || change == ItemTransformHasChanged) {
        // Qt sends these two changes only while ItemSendsGeometryChanges is on, which is what the
        // copy and the reading switch off.
        spostaCollegati(true);
    }
    return QGraphicsRectItem::itemChange(change, value);
}

bool CTipoRetRec::ridisegnoAlRilascio(MainWindow* win)
{
    // Only kinds with a solid in an open 3D view ask for the redraw; an unknown kind counts as a
    // pyramid. The window must not be null.
    return win->mainOgre3D() && (tipo3D() == prisma || tipo3D() == piramide);
}

// ---- properties panel ------------------------------------------------------------------------------

CTipoRetRec* CTipoRetRec::sorgentePannello(MainWindow* win, int& conteggio)
{
    // Cleared before the window is tested, so the caller reads 0 and not an old count when there
    // is no window.
    conteggio = 0;
    return win ? sorgenteDelTipo(win->getScene(), win->m_defaultRect, tipoItem(TYPE_RECT), conteggio) : nullptr;
}
