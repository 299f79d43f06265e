// The tile image of a tile fill: its drawing rendered alone, repeated by its offsets.
#include "core/utilitytavem.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"

#include <QPainter>
#include <QtDebug>

#include <cmath>

namespace {

// Above this an image would take memory the program cannot spare: it is refused.
constexpr qint64 kByteMassimiImmagine = 512LL * 1024 * 1024;

// What the rendering changes on the object, to give it back.
class OggettoPrestato
{
public:
    // The state is read in the initialiser list, before the body changes opacity and visibility,
    // so what is kept is the object as it was lent.
    OggettoPrestato(CTipoObjRec* oggetto, MainWindow* win)
        : m_oggetto(oggetto)
        , m_win(win)
        , m_offScreen(win->renderOffScreen())
        , m_opacita(oggetto->opacity())
        , m_visibile(oggetto->isVisible())
        , m_trasformazione(oggetto->transform())
        , m_posizione(oggetto->pos())
    {
        win->setRenderOffScreen(true);
        oggetto->setOpacity(1);
        oggetto->setVisible(true);
    }
    ~OggettoPrestato()
    {
        // Runs on every way out of imageFromObject once the loan is made, the early returns
        // included. The object comes out in no scene: its transform and position are given back,
        // not a place in a drawing.
        m_oggetto->setTransform(m_trasformazione);
        if (m_oggetto->scene())
            m_oggetto->scene()->removeItem(m_oggetto);
        m_oggetto->setPos(m_posizione);
        m_win->setRenderOffScreen(m_offScreen);
        m_oggetto->setOpacity(m_opacita);
        m_oggetto->setVisible(m_visibile);
        // Turned on last: after a rendering they are still off here, so giving back the transform
        // and position above sends the object no geometry notices. Both end up on, whatever they
        // were before.
        m_oggetto->setFlag(QGraphicsItem::ItemSendsScenePositionChanges, true);
        m_oggetto->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }
    // A copy would give the same object back twice, the second time over whatever had changed
    // since.
    OggettoPrestato(const OggettoPrestato&) = delete;
    OggettoPrestato& operator=(const OggettoPrestato&) = delete;

private:
    // Neither pointer is owned: object and window must outlive the loan.
    CTipoObjRec* m_oggetto;
    MainWindow* m_win;
    bool m_offScreen;
    qreal m_opacita;
    bool m_visibile;
    QTransform m_trasformazione;
    QPointF m_posizione;
};

bool finito(std::initializer_list<qreal> valori)
{
    for (qreal v : valori) {
        // Refuses NaN as well as the infinities; a test such as scalaX == 0 alone would let a NaN
        // through.
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace

QImage utility::imageFromObject(CTipoObjRec* oggetto, Scene* scena, const qreal offsetIniX, const qreal offsetIniY,
                                const qreal offsetObjX, const qreal offsetObjY, const qreal scalaX,
                                const qreal scalaY)
{
    MainWindow* win = scena ? scena->mainWin() : nullptr;
    if (!oggetto || !win)
        return {};
    if (!finito({offsetIniX, offsetIniY, offsetObjX, offsetObjY, scalaX, scalaY}) || scalaX == 0 || scalaY == 0) {
        qCWarning(logStili) << "Tile image not made: offsets or scales are not usable numbers";
        return {};
    }

    QImage immagine;
    {
        const OggettoPrestato prestito(oggetto, win);
        // The scene is made after the loan so that it is gone, with the object out of it,
        // before the loan gives the object back.
        Scene temporanea(win);
        temporanea.setType(kImage);
        oggetto->setSelected(false);
        // Adding the object here takes it out of the scene it was in, if any.
        temporanea.addItem(oggetto);
        oggetto->setTransform(QTransform::fromScale(scalaX, scalaY));

        const QRectF ingombro = oggetto->boundingRect();
        // A negative scale mirrors the object and swaps the corners; normalising brings width and
        // height back to positive.
        QRectF area = QRectF(oggetto->mapToScene(ingombro.topLeft()), oggetto->mapToScene(ingombro.bottomRight()))
                          .normalized();
        // The step from one tile to the next: the scaled drawing plus its gap. A drawing 10 wide
        // at scale 2 with an offset of 3 gives 20 + 6 = 26; an offset of -3 gives 14, so
        // neighbouring tiles overlap.
        const qreal passoX = area.width() + offsetObjX * scalaX;
        const qreal passoY = area.height() + offsetObjY * scalaY;
        area.adjust(0, 0, offsetObjX * scalaX, offsetObjY * scalaY);

        // Pixels for one drawing unit. A natural scale of 0 or less gives 0, which the test below
        // refuses.
        const qreal pixelPerCm = win->gPOF.scalaNaturale > 0 ? win->pixelCm() / win->gPOF.scalaNaturale : 0;
        const qreal larghezza = std::round(area.width() * pixelPerCm);
        const qreal altezza = std::round(area.height() * pixelPerCm);
        // Written as !(x > 0) so that a NaN is refused too; x <= 0 would be false for it.
        if (!(area.width() > 0) || !(area.height() > 0) || !(pixelPerCm > 0) || !finito({larghezza, altezza})) {
            qCWarning(logStili) << "Tile image not made: the drawing with its gaps covers no area" << area;
            // The object must leave before the return: the scene deletes the items it still holds
            // when it is destroyed, and the loan would then give back a deleted object.
            temporanea.removeItem(oggetto);
            return {};
        }
        // A side that rounds to 0 pixels is raised to 1, since an image without width or height is
        // null.
        const qreal lati[2] = {qMax(1.0, larghezza), qMax(1.0, altezza)};
        // Four bytes per pixel, multiplied as reals so that large sides cannot overflow an int.
        // 20000 by 10000 makes 800000000 bytes, above the limit of 536870912. What passes has
        // sides that fit the int conversion below.
        if (lati[0] * lati[1] * 4 > qreal(kByteMassimiImmagine)) {
            qCWarning(logStili).noquote()
                << QStringLiteral("Errore: L'immagine supererebbe il limite di %1 GB, 0.5 GB")
                       .arg(lati[0] * lati[1] * 4 / (1024.0 * 1024 * 1024), 0, 'f', 2);
            temporanea.removeItem(oggetto);
            return {};
        }

        immagine = QImage(int(lati[0]), int(lati[1]), QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is cleared before the first drawing.
        immagine.fill(Qt::transparent);
        temporanea.setBackgroundBrush(Qt::transparent);
        oggetto->setFlag(QGraphicsItem::ItemSendsScenePositionChanges, false);
        oggetto->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);

        QPainter pittore(&immagine);
        pittore.setRenderHint(QPainter::Antialiasing);
        const QRectF destinazione(immagine.rect());
        // The area was fixed before any move, so moving the object shifts the drawing inside the
        // tile instead of moving the view along with it.
        const auto disegna = [&] { temporanea.render(&pittore, destinazione, area, Qt::KeepAspectRatio); };

        if (offsetIniX != 0)
            oggetto->moveBy(offsetIniX * scalaX, 0);
        // Scene y grows downwards, so a positive offset moves the drawing up.
        if (offsetIniY != 0)
            oggetto->moveBy(0, -offsetIniY * scalaY);
        disegna();

        // A shifted or overlapping tile shows parts of its neighbours: draw them too.
        if (offsetObjX < 0 || offsetObjY < 0 || offsetIniX != 0 || offsetIniY != 0) {
            // The neighbour comes from the side the shift uncovers. With a step of 26 and a
            // drawing 20 wide moved right by 10, the first copy spans 10 to 30 and is cut at 26;
            // the second, at 10 - 26 = -16, ends at 4 and brings back the missing 4.
            const qreal versoX = offsetIniX > 0 ? -1 : 1;
            const qreal versoY = offsetIniY > 0 ? 1 : -1;
            if (offsetObjX != 0 || offsetIniX != 0) {
                oggetto->moveBy(versoX * passoX, 0);
                disegna();
            }
            if (offsetObjY != 0 || offsetIniY != 0) {
                oggetto->moveBy(0, versoY * passoY);
                disegna();
            }
            // Here both moves above have been made and the object stands at the diagonal
            // neighbour. One step back along x reaches the last of the four places, the vertical
            // neighbour.
            if ((offsetObjX != 0 && offsetObjY != 0) || (offsetIniX != 0 && offsetIniY != 0)) {
                oggetto->moveBy(-versoX * passoX, 0);
                disegna();
            }
        }
        pittore.end();
        temporanea.removeItem(oggetto);
    }
    return immagine;
}
