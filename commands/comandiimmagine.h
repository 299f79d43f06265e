// The undo commands of the image page: width, height, linked dimensions and the two
// resolutions of raster images, the picture made transparent in one colour, and the two
// rotations. Images have no default element:
// with no image in the list redo and undo change nothing but still refill the image page,
// ask for the 3D refresh and mark the document. The size and resolution commands record
// the image's scales (centimetres per pixel) and undo turns each recorded scale back into
// the width, height or resolution its applier takes, so that both scales come back.
// `ChangeRuotaImmagineCommand` turns every kind of element, the dial's command images
// only; both record the angle that the element's own turn measures, so that undo turns
// walls and segments, which bake every turn into their line, back as well. Undo closes
// as redo does: the 3D model and the page follow the turn back too.
#ifndef COMANDIIMMAGINE_H
#define COMANDIIMMAGINE_H

#include <QList>
#include <QPixmap>

#include "commands/cambioproprieta.h"
#include "commands/posaesatta.h"

#include <unordered_map>

class CTipiElementi;
class CTipoPixmapRec;
class MainWindow;
class QGraphicsItem;
class Scene;

struct TrattiImmagineBase {
    using Elemento = CTipoPixmapRec;
    static CTipoPixmapRec* accetta(QGraphicsItem* item);
    static CTipoPixmapRec* predefinito(MainWindow*) { return nullptr; }
    static void chiudi(MainWindow* win, bool riempiPannello);
    // The drawing scale 1:n that the image's resolution refers to: its own window's,
    // else the scene's.
    static qreal scalaNaturale(const CTipoPixmapRec& immagine, const Scene& scena);
};

// A size or resolution: the record keeps the scale that `lettore` reads, and undo gives
// the applier `daScala` of the recorded scale.
struct TrattiImmagineScala : TrattiImmagineBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    qreal (*lettore)(const CTipoPixmapRec&) = nullptr;
    qreal (*daScala)(const CTipoPixmapRec&, qreal scala, qreal scalaNaturale) = nullptr;
    bool (Scene::*applicatore)(QGraphicsItem*, qreal) = nullptr;

    qreal leggi(const CTipoPixmapRec& immagine) const { return lettore(immagine); }
    void applica(Scene& scena, CTipoPixmapRec* immagine, const qreal& valore) const;
    void ripristina(Scene& scena, CTipoPixmapRec* immagine, const ElaboratedItems& record) const;
};

struct TrattiImmagineCollegati : TrattiImmagineBase {
    using Valore = bool;
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
    static bool leggi(const CTipoPixmapRec& immagine);
    static void applica(Scene& scena, CTipoPixmapRec* immagine, const bool& valore);
};

// The picture itself: the transparent-colour tool replaces it, and undo puts the
// recorded one back.
struct TrattiImmaginePixmap : TrattiImmagineBase {
    using Valore = QPixmap;
    static constexpr QPixmap ElaboratedItems::*kCampo = &ElaboratedItems::pmap;
    static QPixmap leggi(const CTipoPixmapRec& immagine);
    static void applica(Scene& scena, CTipoPixmapRec* immagine, const QPixmap& valore);
};

// The turn of an element to an absolute angle in degrees.
struct TrattiRotazione {
    using Elemento = CTipiElementi;
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    bool soloImmagini = false;

    CTipiElementi* accetta(QGraphicsItem* item) const;
    static CTipiElementi* predefinito(MainWindow*) { return nullptr; }
    // The angle at which the element's own turn leaves it as it is.
    static qreal leggi(const CTipiElementi& elemento);
    static void applica(Scene& scena, CTipiElementi* elemento, const qreal& gradi);
    // Undo gives back the exact place and shape the turn replaced, not a transform built
    // again from the angle read off it, which comes back a rounding away: the turn folds
    // the shift a transform carries into the place, and folding it once more on the way
    // back would move the element by that shift.
    void registra(ElaboratedItems& record, const CTipiElementi& elemento) const;
    void ripristina(Scene& scena, CTipiElementi* elemento, const ElaboratedItems& record) const;
    static void chiudi(MainWindow* win, bool riempiPannello);

    // Each element as it stood when the command was made (before its first turn).
    mutable std::unordered_map<const CTipiElementi*, PosaEsatta> prima;
};

#define TAVEM_COMANDO_IMMAGINE(Classe, Tratti, TipoValore)                                                  \
    class Classe : public CambioProprieta<Tratti>                                                            \
    {                                                                                                        \
    public:                                                                                                  \
        Classe(QList<QGraphicsItem*> list, TipoValore value, MainWindow* mwin, QUndoCommand* parent = nullptr); \
    };

TAVEM_COMANDO_IMMAGINE(ChangeAltezzaImmagineCommand, TrattiImmagineScala, qreal)
TAVEM_COMANDO_IMMAGINE(ChangeBaseImmagineCommand, TrattiImmagineScala, qreal)
TAVEM_COMANDO_IMMAGINE(ChangeCollegatiImmagineCommand, TrattiImmagineCollegati, bool)
TAVEM_COMANDO_IMMAGINE(ChangeRisoluzioneXImmagineCommand, TrattiImmagineScala, qreal)
TAVEM_COMANDO_IMMAGINE(ChangeRisoluzioneYImmagineCommand, TrattiImmagineScala, qreal)

TAVEM_COMANDO_IMMAGINE(ChangeColoreTrasparenteImmagineCommand, TrattiImmaginePixmap, QPixmap)

#undef TAVEM_COMANDO_IMMAGINE

// The rotation fields' command. Its undo turns each element back and only marks the
// document: no 3D refresh request, no panel refill.
class ChangeRuotaImmagineCommand : public CambioProprieta<TrattiRotazione>
{
public:
    ChangeRuotaImmagineCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                               QUndoCommand* parent = nullptr);
};

// The image page's rotation dial: built at the press, given its angle at the release and
// pushed then.
class ChangeRuotaDialImmagineCommand : public CambioProprieta<TrattiRotazione>
{
public:
    ChangeRuotaDialImmagineCommand(QList<QGraphicsItem*> list, MainWindow* mwin, QUndoCommand* parent = nullptr);
    void setRotazione(qreal gradi) { impostaValore(gradi); }
};

#endif // COMANDIIMMAGINE_H
