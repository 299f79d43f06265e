#include "scene/labelgraphics.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "elements/elementocurvo.h"
#include "scene/scene.h"

#include <QDataStream>
#include <QDebug>
#include <QFont>
#include <QGraphicsSceneContextMenuEvent>
#include <QPainter>
#include <QTextDocument>

namespace {
const char kFamigliaCarattere[] = "Helvetica [Cronyx]";
constexpr int kPuntiCarattere = 12;
constexpr qreal kMargineDocumento = 2;
// An opening's label is backed by white two units inside its bounds.
constexpr qreal kRientroSfondoApertura = 2;
constexpr qreal kScalaLettura = 1.0;
}

const QColor LabelGraphics::kColoreTesto = QColor(Qt::blue);
const QColor LabelGraphics::kColoreSfondoInformativo = QColor(0, 200, 0, 50);

LabelGraphics::LabelGraphics(QGraphicsItem* parent)
    : CTipoTxtRec(parent, nullptr, Leggero{})
{
    if (!parent)
        qCWarning(logScena) << "LabelGraphics: a label needs the element it belongs to";
    setDefaultTextColor(kColoreTesto);
    setFont(carattereEtichette());
    setMargineDocumento(kMargineDocumento);
    // At once: each change of flags is announced to the item twice, and a plan makes
    // labels by the tens of thousands.
    setFlags((flags() & ~(ItemIsSelectable | ItemIsMovable | ItemIgnoresTransformations | ItemIsFocusable))
             | ItemSendsGeometryChanges);
    aggiornaPulsantiMouse();
}

LabelGraphics::LabelGraphics(LabelGraphics* sorgente, QGraphicsItem* parent)
    : CTipoTxtRec(parent, nullptr, Leggero{})
{
    if (!sorgente)
        return;
    copiaAspetto(sorgente);
    setFont(sorgente->font());
    setFlags(sorgente->flags() & ~ItemIsFocusable);
    indexParent = sorgente->indexParent;
    setColorItem(sorgente->getColorItem());
    aggiornaPulsantiMouse();
}

LabelGraphics::~LabelGraphics()
{
    if (scene())
        qCDebug(logScena) << "Dtor LabelGraphics con scene!";
}

const QFont& LabelGraphics::carattereEtichette()
{
    static const QFont carattere(QString::fromLatin1(kFamigliaCarattere), kPuntiCarattere);
    return carattere;
}

void LabelGraphics::aggiornaPulsantiMouse()
{
    const bool quota = eDiTipo(parentItem(), TYPE_DIMENSION);
    // A dimension's labels are clicked and edited in place: they need their document.
    if (quota)
        materializza();
    setAcceptedMouseButtons(quota ? Qt::AllButtons : Qt::NoButton);
}

void LabelGraphics::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // A label that is not edited leaves the menu to the element under it.
    if (leggero()) {
        event->ignore();
        return;
    }
    CTipoTxtRec::contextMenuEvent(event);
}

void LabelGraphics::serialize(QDataStream& out)
{
    CTipoTxtRec::serialize(out);
    out << qint32(indexParent);
}

QString LabelGraphics::htmlDelRecord() const
{
    return eDiTipo(parentItem(), TYPE_OPENING) ? htmlTestoPiano(toPlainText()) : CTipoTxtRec::htmlDelRecord();
}

void LabelGraphics::deserialize(QDataStream& in)
{
    CTipoTxtRec::deserialize(in);
    qint32 indice = 0;
    if (in.status() != QDataStream::Ok)
        return;
    // A label shows plain measures at its natural size, whatever the record carried.
    setPlainText(toPlainText());
    setScale(kScalaLettura);
    in >> indice;
    if (in.status() == QDataStream::Ok)
        indexParent = indice;
}

bool LabelGraphics::parentModificabile() const
{
    return eDiTipo(parentItem(), TYPE_DIMENSION) || eDiTipo(parentItem(), TYPE_OPENING);
}

bool LabelGraphics::informa() const
{
    auto* elemento = dynamic_cast<CTipiElementi*>(parentItem());
    if (!elemento)
        return false;
    const bool tracciato = elemento->isTracing();
    if (!tracciato && !parentItem()->isSelected())
        return false;
    MainWindow* win = elemento->myDocument() ? elemento->myDocument() : myDocument();
    if (!win)
        return true;
    if (win->m_statoSelezione == kMista || win->insidePicture())
        return false;
    return win->gPOE.informazioniContastuali || tracciato;
}

void LabelGraphics::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsItem* padre = parentItem();
    auto* elemento = dynamic_cast<CTipiElementi*>(padre);
    if (eDiTipo(padre, TYPE_DIMENSION)) {
        // The dimension's opaque background takes the dimension's area colour, which
        // comes with the dimension element; until then the label is drawn without it.
        dipingiTesto(painter, option, widget);
        return;
    }
    if (eDiTipo(padre, TYPE_PUNTO)) {
        dipingiTesto(painter, option, widget);
        return;
    }
    if (eDiTipo(padre, TYPE_OPENING)) {
        if (elemento && elemento->sfondoOpaco() && !toPlainText().isEmpty()) {
            const QRectF r = boundingRect();
            painter->fillRect(r.adjusted(kRientroSfondoApertura, kRientroSfondoApertura, -kRientroSfondoApertura,
                                         -kRientroSfondoApertura),
                              Qt::white);
        }
        dipingiContenuto(painter, option, widget);
        return;
    }
    if (!informa())
        return;
    painter->save();
    if (CTipoLucRec* piano = elemento->layer())
        painter->setOpacity(piano->opacity());
    painter->fillRect(boundingRect(), kColoreSfondoInformativo);
    dipingiTesto(painter, option, widget);
    painter->restore();
}

QVariant LabelGraphics::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemParentHasChanged)
        aggiornaPulsantiMouse();
    // A label shown or hidden widens or narrows what its element covers on the plan.
    if (change == ItemVisibleHasChanged)
        for (QGraphicsItem* su = parentItem(); su; su = su->parentItem())
            if (auto* piano = dynamic_cast<CTipoLucRec*>(su->parentItem())) {
                piano->segnaDaRiindicizzare(su);
                break;
            }
    if (change != ItemSelectedChange || !parentModificabile())
        return CTipoTxtRec::itemChange(change, value);
    const bool selezionato = value.toBool();
    auto* scena = dynamic_cast<Scene*>(scene());
    if (selezionato && scena && scena->sceneMode == kZoomWindow)
        return false;
    setTextInteractionFlags(selezionato ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
    elementoCurvo::aggiornaSelezioneFinestra(myDocument(), this, selezionato, kLabel);
    // The text's own selection handling would list the label a second time.
    return QGraphicsTextItem::itemChange(change, value);
}

void LabelGraphics::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    // A double click neither edits the label nor reaches its element.
    qCDebug(logScena) << "doppio click label";
}
