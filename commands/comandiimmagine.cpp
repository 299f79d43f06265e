/*
 * Changes the size, resolution, linked dimensions and picture of images, and the rotation of
 * images and other elements, with undo. The size and resolution commands share one type filled
 * with three functions: one reads the scale to record, one turns a recorded scale back into the
 * command's own unit, and one is the scene applier used in both directions. Rotation records an
 * angle and also the exact pose, kept in prima, and undo prefers the pose. The pose therefore has
 * to be recorded before the element is turned.
 */
#include "commands/comandiimmagine.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/ctipielementi.h"
#include "core/utilitytavem.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QTransform>

#include <cmath>
#include <utility>

namespace {

// The three functions have to fit together: reader and applier on the same axis, and daScala
// returning the measure that applicatore takes. Mixing X and Y would write the old value of one
// axis to the other.
TrattiImmagineScala trattiScalaImmagine(qreal (*lettore)(const CTipoPixmapRec&),
                                        qreal (*daScala)(const CTipoPixmapRec&, qreal, qreal),
                                        bool (Scene::*applicatore)(QGraphicsItem*, qreal))
{
    TrattiImmagineScala t;
    t.lettore = lettore;
    t.daScala = daScala;
    t.applicatore = applicatore;
    return t;
}

qreal scalaXImmagine(const CTipoPixmapRec& immagine)
{
    return immagine.initScalaX();
}

qreal scalaYImmagine(const CTipoPixmapRec& immagine)
{
    return immagine.initScalaY();
}

// A mirrored image records a negative scale; its size and resolution are those of the
// scale's magnitude.
qreal baseDaScala(const CTipoPixmapRec& immagine, qreal scala, qreal)
{
    // A pixmap 400 pixels wide with scale -0.5 gives 400 * 0.5 = 200. The last parameter has no
    // name because a size does not depend on the natural scale.
    return immagine.pixmap().width() * std::abs(scala);
}

qreal altezzaDaScala(const CTipoPixmapRec& immagine, qreal scala, qreal)
{
    return immagine.pixmap().height() * std::abs(scala);
}

// Unlike width and height, the resolution needs the natural scale and not the pixel size.
qreal risoluzioneDaScala(const CTipoPixmapRec&, qreal scala, qreal scalaNaturale)
{
    return CTipoPixmapRec::dpiDaScala(std::abs(scala), scalaNaturale);
}

TrattiRotazione trattiRotazione(bool soloImmagini)
{
    TrattiRotazione t;
    t.soloImmagini = soloImmagini;
    return t;
}

} // namespace

CTipoPixmapRec* TrattiImmagineBase::accetta(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_IMMAGINI) ? dynamic_cast<CTipoPixmapRec*>(item) : nullptr;
}

void TrattiImmagineBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoPixmapRec::fillUserFields>::chiudi(win, riempiPannello);
}

// The image's own document comes first, the scene's window second; with neither the factor is 1,
// so a scale can still be converted.
qreal TrattiImmagineBase::scalaNaturale(const CTipoPixmapRec& immagine, const Scene& scena)
{
    MainWindow* win = immagine.myDocument() ? immagine.myDocument() : scena.mainWin();
    return win ? win->gPOF.scalaNaturale : 1;
}

// The value is already in the command's unit here, so nothing is converted.
void TrattiImmagineScala::applica(Scene& scena, CTipoPixmapRec* immagine, const qreal& valore) const
{
    (scena.*applicatore)(immagine, valore);
}

// The record holds a scale while the applier expects a width, height or resolution, hence the
// conversion. It uses the pixmap the image has at this moment, so the pixel size must be the same
// as when the scale was recorded.
void TrattiImmagineScala::ripristina(Scene& scena, CTipoPixmapRec* immagine, const ElaboratedItems& record) const
{
    (scena.*applicatore)(immagine, daScala(*immagine, record.realValue, scalaNaturale(*immagine, scena)));
}

bool TrattiImmagineCollegati::leggi(const CTipoPixmapRec& immagine)
{
    return immagine.dimensioniCollegate();
}

void TrattiImmagineCollegati::applica(Scene& scena, CTipoPixmapRec* immagine, const bool& valore)
{
    scena.changeCollegatiImmagineItem(immagine, valore);
}

// QPixmap shares its pixels until a copy is modified, so keeping the old picture costs little.
QPixmap TrattiImmaginePixmap::leggi(const CTipoPixmapRec& immagine)
{
    return immagine.pixmap();
}

// Written straight to the item without the scene, so the repaint is requested here.
void TrattiImmaginePixmap::applica(Scene&, CTipoPixmapRec* immagine, const QPixmap& valore)
{
    immagine->setPixmap(valore);
    immagine->update();
}

// With soloImmagini set, images alone pass; otherwise any item that is also a CTipiElementi does.
CTipiElementi* TrattiRotazione::accetta(QGraphicsItem* item) const
{
    if (soloImmagini)
        return TrattiImmagineBase::accetta(item);
    return dynamic_cast<CTipiElementi*>(item);
}

qreal TrattiRotazione::leggi(const CTipiElementi& elemento)
{
    const QGraphicsItem* item = elemento.graphicsItem();
    if (!item)
        return 0;
    // Measured as the element's turn measures it: mirrored transforms count from the
    // other side.
    const QTransform t = item->transform();
    // m11 and m12 hold the cosine and sine of the turn, times the scale: 0.866 and 0.5 give 30
    // degrees. atan2 stays within -180 to 180, but the corrections below can leave that range: -90
    // on a mirrored item becomes 180 + 90 = 270.
    qreal angolo = std::atan2(t.m12(), t.m11()) * kGradiPerRadiante;
    qreal scalaX = 0, scalaY = 0;
    utility::scaleTrasformazione(t, scalaX, scalaY);
    if (calcStatic::sgn(scalaX) != calcStatic::sgn(scalaY))
        angolo = 180 - angolo;
    // Walls and segments turn to the angle plus that of their line and then bake the
    // turn into the line, so their transform alone says nothing.
    if (const auto* muro = dynamic_cast<const CTipoMurRec*>(item))
        angolo -= muro->getAxeScene().angle();
    else if (const auto* segmento = dynamic_cast<const CTipoSegRec*>(item))
        angolo -= segmento->getLineaScene().angle();
    // An unturned wall whose line lies at 45 returns 0 - 45 = -45; adding the line's 45 again when
    // the value is applied gives 0, so the wall stays as it is.
    return angolo;
}

void TrattiRotazione::applica(Scene& scena, CTipiElementi* elemento, const qreal& gradi)
{
    scena.changeRuotaImmagineItem(elemento->graphicsItem(), gradi);
}

// The pose goes into prima, not into the record. Recording the same element again replaces its
// earlier pose. The key is the element's address, so an entry has meaning only for that very
// object.
void TrattiRotazione::registra(ElaboratedItems&, const CTipiElementi& elemento) const
{
    // Walls, segments and stairs too, which bake a turn into their own lines: turned back
    // by the angle read off them, they land a rounding away.
    if (elemento.graphicsItem())
        prima.insert_or_assign(&elemento, PosaEsatta(&elemento));
}

// With no recorded pose the angle in the record is applied as an ordinary turn.
void TrattiRotazione::ripristina(Scene& scena, CTipiElementi* elemento, const ElaboratedItems& record) const
{
    QGraphicsItem* item = elemento->graphicsItem();
    const auto posa = prima.find(elemento);
    if (!item || posa == prima.end()) {
        applica(scena, elemento, record.realValue);
        return;
    }
    // This path bypasses the scene's applier, so the repaint and the render frame have to be
    // requested here.
    posa->second.ripristina(elemento);
    item->update();
    if (MainWindow* win = scena.mainWin())
        win->usaRenderOneFrame();
}

// The fields refilled are those of the image page, even when the turned element is of another
// kind.
void TrattiRotazione::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoPixmapRec::fillUserFields>::chiudi(win, riempiPannello);
}

// Writes one constructor for each use. The traits object handed to the base carries the three
// functions, so these classes differ just in the arguments given here.
#define TAVEM_DEFINISCI_COMANDO_IMMAGINE(Classe, Lettore, DaScala, Applicatore, Testo)                            \
    Classe::Classe(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin, QUndoCommand* parent)               \
        : CambioProprieta(list, value, mwin, parent, trattiScalaImmagine(Lettore, DaScala, &Scene::Applicatore)) \
    {                                                                                                             \
        setText(QObject::tr(Testo));                                                                              \
    }

// Height goes with the Y scale and base with the X scale. The two resolution commands share the
// converter and differ in axis; their undo text is the same.
TAVEM_DEFINISCI_COMANDO_IMMAGINE(ChangeAltezzaImmagineCommand, scalaYImmagine, altezzaDaScala,
                                 changeAltezzaImmagineItem, "Altezza immagine")
TAVEM_DEFINISCI_COMANDO_IMMAGINE(ChangeBaseImmagineCommand, scalaXImmagine, baseDaScala, changeBaseImmagineItem,
                                 "Base immagine")
TAVEM_DEFINISCI_COMANDO_IMMAGINE(ChangeRisoluzioneXImmagineCommand, scalaXImmagine, risoluzioneDaScala,
                                 changeRisoluzioneXImmagineItem, "Risoluzione immagine")
TAVEM_DEFINISCI_COMANDO_IMMAGINE(ChangeRisoluzioneYImmagineCommand, scalaYImmagine, risoluzioneDaScala,
                                 changeRisoluzioneYImmagineItem, "Risoluzione immagine")

#undef TAVEM_DEFINISCI_COMANDO_IMMAGINE

ChangeCollegatiImmagineCommand::ChangeCollegatiImmagineCommand(QList<QGraphicsItem*> list, bool value,
                                                               MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent)
{
    setText(QObject::tr("Dimensioni collegate"));
}

ChangeColoreTrasparenteImmagineCommand::ChangeColoreTrasparenteImmagineCommand(QList<QGraphicsItem*> list,
                                                                               QPixmap value, MainWindow* mwin,
                                                                               QUndoCommand* parent)
    : CambioProprieta(list, std::move(value), mwin, parent)
{
    setText(QObject::tr("Crea trasparenza"));
}

// Not limited to images: false lets walls, segments and other elements through.
ChangeRuotaImmagineCommand::ChangeRuotaImmagineCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                       QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent, trattiRotazione(false))
{
    setText(QObject::tr("Rotazione"));
}

// Takes images alone, and passes 0 as the value because the constructor receives no angle.
ChangeRuotaDialImmagineCommand::ChangeRuotaDialImmagineCommand(QList<QGraphicsItem*> list, MainWindow* mwin,
                                                               QUndoCommand* parent)
    : CambioProprieta(list, 0, mwin, parent, trattiRotazione(true))
{
    setText(QObject::tr("Rotazione immagine"));
}
