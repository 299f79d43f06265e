// The pages of the form are built in code: every widget and layout gets the object name
// that the handlers and the tests find it by.
#ifndef WIDGETNOMINATI_H
#define WIDGETNOMINATI_H

#include <QFont>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QToolButton>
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

// The ">" button at the head of an element page that opens the further parameters: the
// arrow icon at 28 x 28 on a flat button.
inline QToolButton* pulsanteAltriParametri(QWidget* parent, const char* nome)
{
    constexpr int kLatoIconaAltriParametri = 28;
    auto* pulsante = widgetNominato<QToolButton>(parent, nome);
    pulsante->setIcon(QIcon(QStringLiteral(":/icone/frecciadestra.png")));
    pulsante->setIconSize(QSize(kLatoIconaAltriParametri, kLatoIconaAltriParametri));
    pulsante->setAutoRaise(true);
    return pulsante;
}

#endif // WIDGETNOMINATI_H
