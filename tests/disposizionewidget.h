// What the user would see wrong in a laid-out form: a visible widget cut by its parent
// (outside the parent's contents, a group box's title included) or lying over a visible
// sibling. Header only and plain
// QWidget calls, so the viewer's tests (Qt 5) walk their window with it too.
#ifndef DISPOSIZIONEWIDGET_H
#define DISPOSIZIONEWIDGET_H

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QToolBox>
#include <QWidget>

namespace disposizionewidget {

inline QString nomeWidget(const QWidget* w)
{
    QString nome = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (auto* etichetta = qobject_cast<const QLabel*>(w))
        nome += QStringLiteral(" \"%1\"").arg(etichetta->text());
    else if (auto* pulsante = qobject_cast<const QAbstractButton*>(w))
        nome += QStringLiteral(" \"%1\"").arg(pulsante->text());
    return nome;
}

inline QString descrivi(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Controls whose children are their own parts: they are checked as a whole.
inline bool controllo(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w)
           || qobject_cast<const QLabel*>(w);
}

inline QList<QWidget*> figliVisibili(const QWidget* w)
{
    QList<QWidget*> figli;
    for (QObject* o : w->children()) {
        auto* figlio = qobject_cast<QWidget*>(o);
        if (figlio && !figlio->isWindow() && figlio->isVisible())
            figli << figlio;
    }
    return figli;
}

inline void cammina(const QWidget* w, const QString& percorso, QStringList& difetti)
{
    if (controllo(w))
        return;
    // A scroll area shows its widget through the viewport: what does not fit in it must be
    // reachable by a scroll bar on show. A tool box's item is meant to show whole.
    if (auto* scorrimento = qobject_cast<const QScrollArea*>(w)) {
        const QWidget* contenuto = scorrimento->widget();
        if (!contenuto || !contenuto->isVisible())
            return;
        const QString nome = percorso + QLatin1Char('/') + nomeWidget(contenuto);
        const QSize vista = scorrimento->viewport()->size();
        const bool scorre = !qobject_cast<const QToolBox*>(scorrimento->parentWidget());
        if ((contenuto->width() > vista.width() && !(scorre && scorrimento->horizontalScrollBar()->isVisible()))
            || (contenuto->height() > vista.height() && !(scorre && scorrimento->verticalScrollBar()->isVisible())))
            difetti << QStringLiteral("%1: %2x%3 cut by a view of %4x%5")
                           .arg(nome)
                           .arg(contenuto->width())
                           .arg(contenuto->height())
                           .arg(vista.width())
                           .arg(vista.height());
        cammina(contenuto, nome, difetti);
        return;
    }
    const QRect interno = w->contentsRect();
    const QList<QWidget*> figli = figliVisibili(w);
    for (int i = 0; i < figli.size(); ++i) {
        const QWidget* figlio = figli.at(i);
        const QString nome = percorso + QLatin1Char('/') + nomeWidget(figlio);
        if (!interno.contains(figlio->geometry()))
            difetti << QStringLiteral("%1: at %2, cut by its parent's %3")
                           .arg(nome, descrivi(figlio->geometry()), descrivi(interno));
        for (int j = i + 1; j < figli.size(); ++j) {
            if (figlio->geometry().intersects(figli.at(j)->geometry()))
                difetti << QStringLiteral("%1: at %2, over %3 at %4")
                               .arg(nome, descrivi(figlio->geometry()), nomeWidget(figli.at(j)),
                                    descrivi(figli.at(j)->geometry()));
        }
        cammina(figlio, nome, difetti);
    }
}

// One line for each fault among the visible widgets of `radice`; empty when all show whole.
inline QStringList difetti(const QWidget* radice)
{
    QStringList elenco;
    cammina(radice, nomeWidget(radice), elenco);
    return elenco;
}

} // namespace disposizionewidget

#endif // DISPOSIZIONEWIDGET_H
