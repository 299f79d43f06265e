/*
 * Writes quantities as text and places them on the plan. A take-off kind selects a measure and the
 * formatter that goes with it, value and unit are joined in one string, and crea makes the item
 * that shows it. testoComputo takes its window by reference, so a null from finestraDelComputo
 * must be caught before calling it.
 */
#include "elements/testomisure.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/formatter.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementicomuni.h"

#include <QTransform>

namespace testoMisure {

QString testo(const MyFormatter& formato, Grandezza grandezza, qreal valore)
{
    QString unita;
    switch (grandezza) {
    case Grandezza::lunghezza:
        unita = formato.unitaDiMisuraStr();
        break;
    case Grandezza::area:
        unita = formato.unitaDiMisuraStrArea();
        break;
    case Grandezza::volume:
        unita = formato.unitaDiMisuraStrVolume();
        break;
    }
    return formato.formatReal(valore) + QLatin1Char(' ') + unita;
}

MainWindow* finestraDelComputo(CTipiElementi& elemento, int tipo, const char* chi)
{
    // The kind is tested before the window, so an element counted by number gives null without a
    // warning.
    if (tipo == kNumero)
        return nullptr;
    MainWindow* win = elemento.myDocument();
    if (!win)
        qCWarning(logElementi) << chi << ": an element of no window has no units";
    return win;
}

QString testoComputo(MainWindow& win, int tipo, const MisureSolido& m)
{
    switch (tipo) {
    case kLunghezza:
        return testo(win.FormatLunghezza(), Grandezza::lunghezza, m.lunghezza);
    case kPerimetro:
        return testo(win.FormatLunghezza(), Grandezza::lunghezza, m.perimetro);
    case kSupSuperiore:
        return testo(win.FormatArea(), Grandezza::area, m.superiore);
    // Both kinds add sides and base: laterale 30 and area 12 give 42, and superiore stays out of
    // the sum.
    case kDueSuperfici:
    case kSuperficieTotale:
        return testo(win.FormatArea(), Grandezza::area, m.laterale + m.area);
    case kSuperficiFianchi:
        return testo(win.FormatArea(), Grandezza::area, m.laterale);
    case kVolume:
        return testo(win.FormatVolume(), Grandezza::volume, m.volume);
    default:
        return testo(win.FormatArea(), Grandezza::area, m.area);
    }
}

CTipoTxtRec* crea(CTipiElementi* elemento, QGraphicsItem* padre, const QString& testo, QPointF centro,
                  const char* chi)
{
    MainWindow* win = elemento ? elemento->myDocument() : nullptr;
    if (!win || !win->m_defaultText || win->pixelCm() <= 0) {
        qCWarning(logElementi) << chi << ": needs a window with a default text and a screen resolution";
        return nullptr;
    }
    auto* nuovo = new CTipoTxtRec(win->m_defaultText, padre);
    nuovo->setMyDocument(win);
    nuovo->setSelectableMovable();
    nuovo->setTextInteractionFlags(Qt::NoTextInteraction);
    nuovo->setPlainText(testo);
    // The division is why a positive pixelCm is required above.
    const qreal k = kPixelTestoMisure / win->pixelCm();
    nuovo->setScale(k);
    // boundingRect ignores the item's own scale, so it is mapped through k first: 200 by 40 at k
    // 0.5 becomes 100 by 20, and the text starts 50 and 10 before the centre.
    const QRectF r = QTransform::fromScale(k, k).mapRect(nuovo->boundingRect());
    const QPointF inPadre = padre ? padre->mapFromScene(centro) : centro;
    nuovo->setPosNoSignal(inPadre - QPointF(r.width() / 2, r.height() / 2));
    return nuovo;
}

} // namespace testoMisure
