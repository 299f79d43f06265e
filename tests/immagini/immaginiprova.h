// A window with one floor and pictures on it, as the picture dialogs find them: the
// drawing at 1:100, every picture selectable, and the pictures still on show listed.
#ifndef IMMAGINIPROVA_H
#define IMMAGINIPROVA_H

#include "elements/ctipopixmaprec.h"
#include "tests/form/paginaprova.h"

#include <QImage>
#include <QPixmap>
#include <QTransform>

class FinestraImmaginiProva : public FinestraPagina
{
public:
    static constexpr qreal kScalaNaturale = 100;

    FinestraImmaginiProva() { gPOF.scalaNaturale = kScalaNaturale; }

    // A picture of `figura` on the floor, `scala` scene centimetres a pixel, turned by
    // `angolo` degrees, at `posizione`.
    CTipoPixmapRec* immagine(const QImage& figura, qreal scala, qreal angolo = 0, QPointF posizione = {})
    {
        auto* e = new CTipoPixmapRec(QPixmap::fromImage(figura), piano);
        e->setMyDocument(this);
        e->setTransform(QTransform().rotate(angolo).scale(scala, scala));
        e->setInitScalaX(scala);
        e->setInitScalaY(scala);
        e->setPos(posizione);
        e->setSelectableMovable();
        return e;
    }

    // The pictures on the floor that are shown and not deleted.
    QList<CTipoPixmapRec*> immaginiVisibili() const
    {
        QList<CTipoPixmapRec*> lista;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* e = dynamic_cast<CTipoPixmapRec*>(figlio);
            if (e && !e->deleted() && e->isVisible())
                lista.append(e);
        }
        return lista;
    }
};

// A picture of one colour.
inline QImage tinta(int larghezza, int altezza, QColor colore, QImage::Format formato = QImage::Format_RGB32)
{
    QImage figura(larghezza, altezza, formato);
    figura.fill(colore);
    return figura;
}

#endif // IMMAGINIPROVA_H
