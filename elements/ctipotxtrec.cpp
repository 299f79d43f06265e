#include "elements/ctipotxtrec.h"
#include "elements/elementoforma.h"
#include "core/zvaloreregistrato.h"

#include "elements/rototraslazionegruppo.h"
#include "core/letturacolore.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/letturaflusso.h"
#include "core/nonstampato.h"
#include "core/ritagliosenzaeffetto.h"
#include "core/selezioneaccantonata.h"
#include "core/utilitytavem.h"
#include "core/letturagrafica.h"
#include "core/trasformazioneletta.h"
#include "elements/altezzatesto.h"
#include "elements/documentotestosicuro.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "elements/statotestoleggero.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"

#include <QDataStream>
#include <QDebug>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTransform>

#include <OgreVector.h>

#include <algorithm>
#include <utility>

namespace {
// The text's outline is drawn one unit outside its text.
constexpr qreal kMargineContorno = 1;
// A rectangle read with a side below kLatoMinimoTesto gets kLatoRipristinato.
constexpr qreal kLatoMinimoTesto = 1;
constexpr qreal kLatoRipristinato = 10;
// Rectangle-mode grips: four corners, only the bottom-right one is dragged.
constexpr int kGripAltoSinistra = 0;
constexpr int kGripAltoDestra = 1;
constexpr int kGripBassoDestra = 2;
constexpr int kGripBassoSinistra = 3;
constexpr int kUltimoGripRettangolo = kGripBassoSinistra;
constexpr qreal kZValueGripTesto = 100000;
// Fonts at or above one point are drawn as they are.
constexpr qreal kPuntiMinimi = 1;
constexpr qreal kLarghezzaRettangoloTracciato = 1;
const QColor kColoreInModifica = QColor(Qt::red);

// The position a scene point has in the item's parent.
QPointF scenaInParent(const QGraphicsItem* item, QPointF puntoScena)
{
    return item->parentItem() ? item->parentItem()->mapFromScene(puntoScena) : puntoScena;
}

// Stand-in for the selection outline the text item draws itself, for when the painter
// is scaled and the item's own bounds no longer match what is drawn.
void disegnaContornoSelezione(QPainter* painter, const QStyleOptionGraphicsItem* option, const QRectF& rettangolo)
{
    const QColor primoPiano = option->palette.windowText().color();
    constexpr int kMetaCanale = 127;
    constexpr int kCanalePieno = 255;
    const QColor contrasto(primoPiano.red() > kMetaCanale ? 0 : kCanalePieno,
                           primoPiano.green() > kMetaCanale ? 0 : kCanalePieno,
                           primoPiano.blue() > kMetaCanale ? 0 : kCanalePieno);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(contrasto, 0, Qt::SolidLine));
    painter->drawRect(rettangolo);
    painter->setPen(QPen(option->palette.windowText(), 0, Qt::DashLine));
    painter->drawRect(rettangolo);
}
}

// ---- construction ------------------------------------------------------------------------

CTipoTxtRec::CTipoTxtRec(const QString& testo, QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
    , CTipiElementi(nullptr)
{
    preparaDocumento();
    setPlainText(testo);
    setTextInteractionFlags(Qt::TextEditorInteraction);
}

CTipoTxtRec::CTipoTxtRec(QGraphicsItem* parent, MainWindow* win)
    : QGraphicsTextItem(parent)
    , CTipiElementi(nullptr)
{
    preparaDocumento();
    bordiVisibili = false;
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setMyDocument(win);
}

CTipoTxtRec::CTipoTxtRec(CTipoTxtRec* altro, QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
    , CTipiElementi(nullptr)
{
    preparaDocumento();
    copiaAspetto(altro);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    QGraphicsTextItem::document()->setDocumentMargin(0);
}

void CTipoTxtRec::copiaAspetto(CTipoTxtRec* altro)
{
    if (!altro)
        return;
    // A light copy keeps the plain text, all a light text holds.
    if (leggero()) {
        setPlainText(altro->toPlainText());
        setMargineDocumento(altro->margineDocumento());
    } else {
        setHtml(altro->toHtml());
    }
    setRotation(altro->rotation());
    setScale(altro->scale());
    setPos(altro->pos());
    // New texts take whole point sizes; a size below one point has no whole part
    // and is kept as it is.
    QFont carattere = altro->font();
    if (carattere.pointSizeF() >= kPuntiMinimi)
        carattere.setPointSize(int(carattere.pointSizeF()));
    setFont(carattere);
    setTransform(altro->transform());
    setOpacity(altro->opacity());
    setDefaultTextColor(altro->defaultTextColor());
    m_background = altro->m_background;
    m_areaColor = altro->m_areaColor;
    m_dimFix = altro->m_dimFix;
    m_rectDraw = altro->m_rectDraw;
    setTextWidth(altro->textWidth());
}

CTipoTxtRec::~CTipoTxtRec()
{
    // The graphics item deletes its children itself; a text still in a scene is a sign
    // that someone bypassed the soft deletion.
    if (scene())
        qCDebug(logElementi) << "Dtor testo con scene!";
}

void CTipoTxtRec::preparaDocumento()
{
    // Asking for the document first builds the item's text control, so that the control
    // is destroyed before the document it points to.
    QGraphicsTextItem::document();
    setDocument(new DocumentoTestoSicuro(static_cast<QGraphicsTextItem*>(this)));
    QGraphicsTextItem::document()->setDocumentMargin(0);
    ricordaPuntiDocumento();
}

void CTipoTxtRec::ricordaPuntiDocumento()
{
    m_puntiDocumento = QGraphicsTextItem::font().pointSizeF();
}

// ---- record ----------------------------------------------------------------------------------

void CTipoTxtRec::serialize(QDataStream& out)
{
    out << htmlDelRecord() << double(rotation()) << double(scale()) << pos() << font() << transform();
    out << m_background << m_areaColor << double(opacity()) << defaultTextColor() << zValueRegistrato(this);
    out << m_dimFix << m_background << m_rectDraw << double(textWidth());
    // A light text has one plain block, aligned as a new block is.
    const Qt::Alignment allineamento =
        leggero() ? QTextBlockFormat().alignment() : QGraphicsTextItem::textCursor().blockFormat().alignment();
    out << qint32(allineamento) << double(opacity());
    scriviBloccoComune(*this, out, [this] { listaReal.append(margineDocumento()); });
}

void CTipoTxtRec::deserialize(QDataStream& in)
{
    QString html;
    if (!letturaFlusso::leggiStringa(in, html))
        return;
    double rotazione = 0, scala = 1, opacita = 1, z = 0, larghezza = -1;
    QPointF posizione;
    QFont carattere;
    QTransform trasformazione;
    bool sfondo = false, dimFix = false;
    QColor area, colore;
    QRectF rettangolo;
    qint32 allineamento = 0;
    in >> rotazione >> scala >> posizione;
    letturaGrafica::leggiCarattere(in, carattere);
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    in >> sfondo >> letturaColore::campo(area) >> opacita;
    in >> letturaColore::campo(colore) >> z >> dimFix >> sfondo >> rettangolo >> larghezza >> allineamento;
    const int serie = myDocument() ? myDocument()->fileVersion() : serieDocumento;
    const bool opacitaFinale = serie > kSerieSenzaOpacitaFinale;
    double opacitaRiletta = opacita;
    if (opacitaFinale)
        in >> opacitaRiletta;
    // Nothing is taken from a damaged record.
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoTxtRec::deserialize: damaged text record" << letturaFlusso::posizione(in);
        return;
    }
    // Laying out a text taller than Qt can hold would never end.
    if (!altezzaTesto::impaginabile(html, carattere, larghezza)) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: a text too tall to be laid out"));
        return;
    }

    // A text the factory made for this record holds no document until the record asks
    // for one: a plain line stays light, anything else gets the document a new text has.
    const bool perQuestoRecord = leggero() && m_leggero->inAttesaDiRecord;
    const bool restaLeggero =
        perQuestoRecord && !dimFix && larghezza < 0 && restaLeggeroDopoLettura(html, carattere);
    if (perQuestoRecord && !restaLeggero)
        setTextInteractionFlags(Qt::TextEditorInteraction);
    if (!restaLeggero)
        setHtml(html);
    setPosNoSignal(posizione);
    setFont(carattere);
    impostaTrasformazioneLetta(*this, trasformazione, rotazione, scala);
    m_areaColor = area;
    setOpacity(opacita);
    setFlags(ItemIsMovable | ItemIsSelectable);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setDefaultTextColor(colore);
    // The stored stacking value is dropped: a text read goes on top.
    alzaZValue();
    // The rectangle mode and its rectangle make the bounds.
    prepareGeometryChange();
    m_dimFix = dimFix;
    m_background = sfondo;
    m_rectDraw = rettangolo;
    if (m_dimFix) {
        if (m_rectDraw.width() < kLatoMinimoTesto)
            m_rectDraw.setWidth(kLatoRipristinato);
        if (m_rectDraw.height() < kLatoMinimoTesto)
            m_rectDraw.setHeight(kLatoRipristinato);
    }
    if (opacitaFinale)
        setOpacity(opacitaRiletta);
    setTextWidth(larghezza);
    if (m_dimFix) {
        QTextCursor cursore = textCursor();
        cursore.select(QTextCursor::Document);
        QTextBlockFormat formato;
        formato.setAlignment(Qt::Alignment(allineamento));
        cursore.mergeBlockFormat(formato);
        cursore.clearSelection();
        setTextCursor(cursore);
    }

    CTipiElementi::deserialize(in);
    if (in.status() == QDataStream::Ok && !listaReal.isEmpty())
        setMargineDocumento(listaReal.first());
    if (leggero())
        m_leggero->inAttesaDiRecord = false;
}

// ---- copies ----------------------------------------------------------------------------------

CTipiElementi* CTipoTxtRec::clone(CTipiElementi* sorgente)
{
    return clonaDelTipo(this, sorgente, "CTipoTxtRec::clone: the source is not a text",
                        [this](CTipoTxtRec* testo) { copiaInMemoria(testo, this, "CTipoTxtRec::clone"); });
}

CTipiElementi* CTipoTxtRec::newclone()
{
    if (type() == tipoItem(TYPE_LABEL)) {
        auto* etichetta = new LabelGraphics(static_cast<LabelGraphics*>(this), parentItem());
        etichetta->setMyDocument(myDocument());
        etichetta->setFlags(flags());
        return etichetta;
    }
    auto* testo = new CTipoTxtRec(this, parentItem());
    testo->setMyDocument(myDocument());
    testo->setFlags(flags());
    testo->addHandles();
    return testo;
}

void CTipoTxtRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    if (!win || !win->m_defaultText) {
        qCWarning(logElementi) << "CTipoTxtRec::copiaProprieta: no default text to copy into";
        return;
    }
    win->m_tipoCopiaProprieta = type();
    win->m_defaultText->clone(this);
    win->m_defaultText->setPlainText(QString());
    win->m_defaultText->setRotation(0);
}

void CTipoTxtRec::incollaProprieta()
{
    const MainWindow* win = myDocument();
    const CTipoTxtRec* modello = modelloDaIncollare(
        win ? win->m_defaultText : nullptr, "CTipoTxtRec::incollaProprieta: no default text to take the style from");
    if (!modello)
        return;
    annullaHtml();
    setRotation(modello->rotation());
    setScale(modello->scale());
    setFont(modello->font());
    setOpacity(modello->opacity());
    setDefaultTextColor(modello->defaultTextColor());
    m_background = modello->m_background;
    m_areaColor = modello->m_areaColor;
    setDimFix(modello->m_dimFix);
    setTextWidth(modello->textWidth());
    setOpacity(modello->opacity());
}

void CTipoTxtRec::annullaHtml()
{
    // A light text has nothing but plain text; a text read loses the formats its HTML
    // gave it.
    if (leggero()) {
        if (m_leggero->forma == StatoLeggero::Forma::Letta)
            m_leggero->forma = StatoLeggero::Forma::Documento;
        return;
    }
    const QString testo = toPlainText();
    document()->clear();
    setPlainText(testo);
}

// ---- geometry ------------------------------------------------------------------------------

void CTipoTxtRec::trasla(qreal dx, qreal dy)
{
    setPosNoSignal(pos() + QPointF(dx, dy));
    // Moving a text ends its in-place editing; a label keeps whatever state it has.
    if (type() == tipoItem(TYPE_TEXT))
        setTextInteractionFlags(Qt::NoTextInteraction);
}

void CTipoTxtRec::stretch(QLineF linea, qreal arretra, qreal avanza)
{
    QPointF posizione = pos();
    applicaStretchPunto(posizione, linea, arretra, avanza);
    setPos(posizione);
}

void CTipoTxtRec::deforma(QPointF defPoint, Ogre::Vector3, qreal coefX, qreal coefY, qreal)
{
    const QPointF p = mapFromScene(defPoint) * scale();
    const qreal r = rotation();
    QTransform t = transform();
    qCDebug(logElementi) << "rotazione" << r << t;
    t.rotate(r).translate(p.x(), p.y()).scale(coefX, coefY).translate(-p.x(), -p.y()).rotate(-r);
    setTransform(t);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setSelectableMovable();
    updateHandles();
    updateLabels();
}

// A text turns and mirrors as the only member of a temporary object group.
void CTipoTxtRec::inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY)
{
    if (!rototraslazioneGruppo::inverti(this, defPoint, centerCloud, asseX, asseY)) {
        qCWarning(logElementi) << "CTipoTxtRec not object create";
        return;
    }
    dopoGruppo();
}

void CTipoTxtRec::rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    if (!rototraslazioneGruppo::applica(this, centro, shift, angolo, scala)) {
        qCWarning(logElementi) << "CTipoTxtRec not object create";
        return;
    }
    dopoGruppo();
}

void CTipoTxtRec::dopoGruppo()
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    updateHandles();
    updateLabels();
}

void CTipoTxtRec::aggiornaPos()
{
    const QPointF angoloScena = mapToScene(m_rectDraw.topLeft());
    const QTransform t = transform();
    setTransform(QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0));
    setPosNoSignal(scenaInParent(this, angoloScena));
    setRectDraw(QRectF(0, 0, m_rectDraw.width(), m_rectDraw.height()));
}

QRectF CTipoTxtRec::rettangoloBase() const
{
    if (m_dimFix)
        return m_rectDraw;
    return (leggero() ? rettangoloLeggero() : QGraphicsTextItem::boundingRect()).adjusted(-kMargineContorno, -kMargineContorno, kMargineContorno,
                                                      kMargineContorno);
}

qreal CTipoTxtRec::fattoreScalaCarattere() const
{
    const qreal punti = leggero() ? m_leggero->font.pointSizeF() : m_puntiDocumento;
    // A font sized in pixels reports -1 points: nothing to magnify.
    if (punti <= 0 || punti >= kPuntiMinimi || scale() <= 0)
        return 1;
    return punti / scale();
}

QRectF CTipoTxtRec::boundingRect() const
{
    const QRectF base = rettangoloBase();
    const qreal fattore = fattoreScalaCarattere();
    if (qFuzzyCompare(fattore, 1))
        return base;
    return QRectF(base.topLeft() * fattore, base.size() * fattore);
}

QPainterPath CTipoTxtRec::shape() const
{
    QPainterPath percorso;
    percorso.addRect(boundingRect());
    return percorso;
}

bool CTipoTxtRec::contains(const QPointF& punto) const
{
    // The text item tests its document's bounds, which a light text does not have.
    return leggero() ? boundingRect().contains(punto) : QGraphicsTextItem::contains(punto);
}

QRectF CTipoTxtRec::getBox()
{
    return mapToScene(boundingRect()).boundingRect();
}

// ---- rectangle grips -----------------------------------------------------------------------

void CTipoTxtRec::creaGrip()
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_HANDLE))
            continue;
        // Unlinked now so that no stale grip is found before the deferred deletion.
        if (figlio->scene())
            figlio->scene()->removeItem(figlio);
        figlio->setParentItem(nullptr);
        if (auto* grip = dynamic_cast<RectHandle*>(figlio))
            grip->deleteLater();
    }
    if (!m_dimFix)
        return;
    const QRectF limiti = boundingRect();
    const qreal w = limiti.width();
    const qreal h = limiti.height();
    const QPointF angoli[] = {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)};
    for (int i = kGripAltoSinistra; i <= kUltimoGripRettangolo; ++i) {
        auto* grip = new RectHandle(i, angoli[i], this);
        grip->setFlag(ItemSendsGeometryChanges, true);
        grip->setZValue(kZValueGripTesto);
        grip->setFlag(ItemIsMovable, i == kGripBassoDestra);
    }
}

void CTipoTxtRec::updateHandles()
{
    if (!m_dimFix)
        return;
    const qreal w = m_rectDraw.width();
    const qreal h = m_rectDraw.height();
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* grip = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr;
        if (!grip)
            continue;
        QPointF posizione;
        switch (grip->index()) {
        case kGripAltoSinistra: posizione = QPointF(0, 0); break;
        case kGripAltoDestra: posizione = QPointF(w, 0); break;
        case kGripBassoDestra: posizione = QPointF(w, h); break;
        case kGripBassoSinistra: posizione = QPointF(0, h); break;
        default: continue;
        }
        grip->setFlag(ItemSendsGeometryChanges, false);
        grip->setPos(posizione);
        grip->setFlag(ItemSendsGeometryChanges, true);
    }
}

void CTipoTxtRec::handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip)
{
    if (!grip)
        return;
    QPointF p = mapFromScene(nuovaPos);
    // The corner under the pointer snaps, and the grip shows where it went.
    if (auto* scena = dynamic_cast<Scene*>(scene()); scena && grip->canMove()) {
        TipoSelezione tipo = kNulla;
        p = mapFromScene(scena->aggiustaPunto(snapStart, nuovaPos, tipo, this, 1));
        grip->setPosNoSignal(p);
    }
    if (scene())
        scene()->update(mapRectToScene(m_rectDraw));
    const bool notifica = grip->flags() & ItemSendsGeometryChanges;
    grip->setFlag(ItemSendsGeometryChanges, false);
    if (grip->index() > kUltimoGripRettangolo) {
        setSelected(false);
    } else if (grip->index() == kGripBassoDestra) {
        // The frame never closes up: a text keeps room for one character each way.
        const QFontMetricsF misure(font());
        const QRectF orientato = utility::orientedRectF(m_rectDraw.topLeft(), p);
        const qreal larghezza = std::max(orientato.width(), misure.averageCharWidth());
        const qreal altezza = std::max(orientato.height(), misure.height());
        setTextWidth(larghezza);
        setRectDraw(QRectF(0, 0, larghezza, altezza));
    }
    grip->setFlag(ItemSendsGeometryChanges, notifica);
}

// ---- painting --------------------------------------------------------------------------------

void CTipoTxtRec::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    dipingiTesto(painter, option, widget);
}

void CTipoTxtRec::dipingiTesto(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const qreal fattore = fattoreScalaCarattere();
    const bool scalato = !qFuzzyCompare(fattore, 1);
    const QRectF base = rettangoloBase();
    painter->save();
    if (scalato)
        painter->scale(fattore, fattore);
    if (m_background)
        painter->fillRect(base, m_areaColor);
    if (m_drawingRect) {
        QPen tratteggio(QColor(Qt::gray), kLarghezzaRettangoloTracciato, Qt::DashLine);
        tratteggio.setCosmetic(true);
        painter->setPen(tratteggio);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_rectDraw);
    }
    if (scalato) {
        // The text item would outline its scaled bounds inside the scaled painter.
        QStyleOptionGraphicsItem opzione(*option);
        opzione.exposedRect = base;
        opzione.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        dipingiContenuto(painter, &opzione, widget);
        if (option->state & (QStyle::State_Selected | QStyle::State_HasFocus))
            disegnaContornoSelezione(painter, option, base);
    } else {
        dipingiContenuto(painter, option, widget);
    }
    if (visibileSoloInStampa())
        nonStampato::disegnaCornice(painter, base);
    if (myDocument() && myDocument()->m_mostraPos) {
        painter->setPen(QPen(Qt::magenta));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(base);
    }
    painter->restore();
}

void CTipoTxtRec::dipingiContenuto(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // A turned text clipped to its exposed area makes the raster engine build a clip
    // of every pixel row: most of a tile's time in a drawing with many turned texts.
    // Where the area holds all the painter can reach, the clip cuts nothing and is left out.
    const bool ritaglioVuoto = ritaglioSenzaEffetto(*painter, option->exposedRect);
    if (!leggero()) {
        if (!ritaglioVuoto) {
            QGraphicsTextItem::paint(painter, option, widget);
            return;
        }
        // The text item clips to a valid exposed area only.
        QStyleOptionGraphicsItem tutto(*option);
        tutto.exposedRect = QRectF();
        QGraphicsTextItem::paint(painter, &tutto, widget);
        return;
    }
    painter->save();
    // A text read draws as its document would: inside the exposed area, outlined
    // around its bounds.
    if (m_leggero->forma != StatoLeggero::Forma::Semplice && !ritaglioVuoto)
        painter->setClipRect(option->exposedRect, Qt::IntersectClip);
    dipingiTestoLeggero(painter);
    painter->restore();
    if (!(option->state & (QStyle::State_Selected | QStyle::State_HasFocus)))
        return;
    if (m_leggero->forma != StatoLeggero::Forma::Semplice)
        contornoComeDocumento(painter, option);
    else
        disegnaContornoSelezione(painter, option, rettangoloLeggero());
}

void CTipoTxtRec::contornoComeDocumento(QPainter* painter, const QStyleOptionGraphicsItem* option) const
{
    // Nothing when the item is smaller than a pixel, and half the outline's unit inside
    // the bounds, as the text item does.
    constexpr qreal kMezzaUnita = 0.5;
    const QTransform& t = painter->transform();
    const QRectF unita = t.mapRect(QRectF(0, 0, 1, 1));
    if (qFuzzyIsNull(qMax(unita.width(), unita.height())))
        return;
    const QRectF limiti = boundingRect();
    const QRectF suSchermo = t.mapRect(limiti);
    if (qMin(suSchermo.width(), suSchermo.height()) < 1)
        return;
    disegnaContornoSelezione(painter, option, limiti.adjusted(kMezzaUnita, kMezzaUnita, -kMezzaUnita, -kMezzaUnita));
}

// ---- selection, editing and mouse ----------------------------------------------------------

QVariant CTipoTxtRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange) {
        const bool selezionato = value.toBool();
        // Only a selection is refused: a deselection always leaves the window's list.
        if (selezionato && elementoCurvo::selezioneRifiutata(this))
            return false;
        elementoCurvo::aggiornaSelezioneFinestra(myDocument(), this, selezionato, kTesto);
        aggiornaZValueSelezione(selezionato);
    } else if (change == ItemSelectedHasChanged) {
        if (value.toBool())
            assicuraGrip();
        // Counted once the change is made: the page shows a single selected text.
        if (type() == tipoItem(TYPE_TEXT) && unicoSelezionatoDopo(this, value.toBool()))
            fillUserFields(myDocument());
    } else if (change == ItemPositionHasChanged && m_premuto) {
        elementoForma::seguonoCollegati(*this, this, m_posIniziale, m_posCorrente);
        updatePositionChanged();
    }
    return QGraphicsTextItem::itemChange(change, value);
}

void CTipoTxtRec::focusInEvent(QFocusEvent* event)
{
    // The view's window coming back gives the focus again: the colour kept is still the text's.
    if (!m_inModifica) {
        m_coloreSalvato = defaultTextColor();
        m_inModifica = true;
    }
    if (auto* scena = dynamic_cast<Scene*>(scene()))
        scena->m_editingText = true;
    QGraphicsTextItem::setDefaultTextColor(kColoreInModifica);
    QGraphicsTextItem::focusInEvent(event);
}

void CTipoTxtRec::focusOutEvent(QFocusEvent* event)
{
    if (std::exchange(m_inModifica, false))
        setDefaultTextColor(m_coloreSalvato);
    if (auto* scena = dynamic_cast<Scene*>(scene()))
        scena->m_editingText = false;
    QTextCursor cursore = textCursor();
    cursore.clearSelection();
    setTextCursor(cursore);
    setTextInteractionFlags(Qt::NoTextInteraction);
    QGraphicsTextItem::focusOutEvent(event);
}

void CTipoTxtRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The tool palette's kind filters, which may refuse an unselected text, are not
    // there yet: every text may be picked.
    m_premuto = true;
    QGraphicsTextItem::mousePressEvent(event);
    m_posPressione = event->scenePos();
    m_posIniziale = scenePos();
    if (MainWindow* win = myDocument())
        win->posizioniIniziali(this);
}

void CTipoTxtRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (MainWindow* win = myDocument())
        win->programmaRestoreMove();
    QGraphicsTextItem::mouseReleaseEvent(event);
    m_premuto = false;
}

void CTipoTxtRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (isSelected()) {
        setTextInteractionFlags(Qt::TextEditorInteraction);
        setFocus(Qt::OtherFocusReason);
    } else {
        setCurrentLayer(this);
    }
    MainWindow* win = myDocument();
    if (win)
        win->selezionaTutto = true;
    QGraphicsTextItem::mousePressEvent(event);
    if (win) {
        win->selezionaTutto = false;
        win->setWindowModified(true);
    }
}

// ---- properties panel --------------------------------------------------------------------------

CTipoTxtRec* CTipoTxtRec::sorgentePannello(MainWindow* win, int& conteggio)
{
    conteggio = 0;
    return win ? sorgenteDelTipo(win->getScene(), win->m_defaultText, tipoItem(TYPE_TEXT), conteggio) : nullptr;
}
