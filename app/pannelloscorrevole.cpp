/*
 * Keeps a vertically scrolling area at least as wide as the page inside it. Both size hints add
 * the scroll bar's extent to the page's width, and the maximum width is worked out again from the
 * minimum hint when the limit is set, when the page asks for a new layout and when the area is
 * shown.
 */
#include "app/pannelloscorrevole.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

PannelloScorrevole::PannelloScorrevole(QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void PannelloScorrevole::setLarghezzaMassima(int larghezza)
{
    m_larghezzaMassima = larghezza;
    aggiornaMassimo();
}

int PannelloScorrevole::larghezzaCornice() const
{
    return 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

QSize PannelloScorrevole::minimumSizeHint() const
{
    const QSize base = QScrollArea::minimumSizeHint();
    if (!widget())
        return base;
    return QSize(widget()->minimumSizeHint().width() + larghezzaCornice(), base.height());
}

QSize PannelloScorrevole::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const QSize pagina = widget()->sizeHint();
    return QSize(pagina.width() + larghezzaCornice(), pagina.height() + 2 * frameWidth());
}

// A page's needs change with its texts, fonts and the entries its combos get.
bool PannelloScorrevole::eventFilter(QObject* oggetto, QEvent* evento)
{
    // QScrollArea filters the events of its own widget once that is set, so no installEventFilter
    // call is needed here.
    if (oggetto == widget() && evento->type() == QEvent::LayoutRequest)
        aggiornaMassimo();
    return QScrollArea::eventFilter(oggetto, evento);
}

void PannelloScorrevole::showEvent(QShowEvent* evento)
{
    aggiornaMassimo();
    QScrollArea::showEvent(evento);
}

void PannelloScorrevole::aggiornaMassimo()
{
    // The page's need wins over the limit: with a limit of 250 and a minimum hint of 316, the
    // maximum becomes 316.
    const int massimo = qMax(m_larghezzaMassima, minimumSizeHint().width());
    if (maximumWidth() != massimo)
        setMaximumWidth(massimo);
}
