// The pages of the form are built in code: every widget and layout gets the object name
// that the handlers and the tests find it by.
#ifndef WIDGETNOMINATI_H
#define WIDGETNOMINATI_H

#include <QFont>
#include <QString>
#include <QWidget>

template <typename T>
T* widgetNominato(QWidget* parent, const char* nome)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Margins are set only on a layout that owns its container and only when given.
template <typename L>
L* layoutNominato(QWidget* contenitore, const char* nome, int spaziatura, int margini = -1)
{
    auto* l = new L(contenitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setSpacing(spaziatura);
    if (contenitore && margini >= 0)
        l->setContentsMargins(margini, margini, margini, margini);
    return l;
}

// The application's font at `punti` points.
inline QFont fontPunti(int punti)
{
    QFont f;
    f.setPointSize(punti);
    return f;
}

#endif // WIDGETNOMINATI_H
