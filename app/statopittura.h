// How the plan paints right now: the screen's resolution, the natural scale, the print
// and picture-making phases that change pens and hatches, and when layer build-ups are
// drawn. Every painter reads it through the window, which inherits it.
#ifndef STATOPITTURA_H
#define STATOPITTURA_H

#include <QTransform>
#include <QtGlobal>

struct StatoPittura
{
    // Screen pixels per centimetre from the physical and from the logical resolution.
    qreal pixelCm() const { return m_pixelCm; }
    qreal pixelCmLogical() const { return m_pixelCmLogical; }
    // Print scale: 1 on screen, above 1 while sheets are printed or recorded.
    qreal scalaStampa() const { return mscalaStampa; }
    void setScalaStampa(qreal scala) { mscalaStampa = scala; }
    qreal scalaRetinoStampa() const { return mscalaRetinoStampa; }
    // Set while a floor or an object is recorded into a picture.
    bool insidePicture() const { return minsidePicture; }
    void setInsidePicture(bool inside) { minsidePicture = inside; }
    bool renderOffScreen() const { return mrenderOffScreen; }
    void setRenderOffScreen(bool offScreen) { mrenderOffScreen = offScreen; }
    // Image making: pen widths are multiplied by the image-to-screen resolution ratio.
    void setFaseCreaImmagine(bool fase) { m_faseCreaImmagine = fase; }
    void setRapportoRisoluzione(qreal rapporto) { m_rapportoRisoluzione = rapporto; }
    // Layer build-ups are drawn only while shown and while the view's scale denominator
    // (pixelCm() / the view's zoom) stays below the limit.
    bool vediStratigrafia() const { return m_vediStratigrafia; }
    qreal scalaVediStratigrafia() const { return m_scalaVediStratigrafia; }

    qreal scalavidNaturale = 1;        // pixels per cm over the natural scale
    QTransform m_naturalTransform;     // the view transform at natural scale
    qreal mscalaStampa = 1;
    qreal mscalaRetinoStampa = 1;      // adapts bitmap hatches when printing
    bool minsidePicture = false;
    bool mrenderOffScreen = false;
    bool m_faseCreaImmagine = false;
    qreal m_rapportoRisoluzione = 1;
    bool m_vediStratigrafia = true;
    qreal m_scalaVediStratigrafia = 200;

protected:
    qreal m_pixelCm = 0;
    qreal m_pixelCmLogical = 0;
};

#endif // STATOPITTURA_H
