#include "core/nondisponibile.h"

#include "core/categorielog.h"
#include "core/prompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSignalBlocker>
#include <QtDebug>

#include <algorithm>

namespace nonDisponibile {

QString messaggio(const QString& nome)
{
    return QCoreApplication::translate("nonDisponibile", "Funzione non ancora disponibile: %1").arg(nome);
}

void comando(const QString& nome)
{
    qCInfo(logCore).noquote() << QStringLiteral("Not available yet: %1").arg(nome);
    Prompter::current()->alert(messaggio(nome));
}

void comando(QAction* azione)
{
    if (!azione)
        return;
    if (azione->isCheckable()) {
        // The switch stays as it was: its own signals would run other handlers.
        const QSignalBlocker blocco(azione);
        azione->setChecked(!azione->isChecked());
    }
    comando(nomeAzione(azione));
}

QString nomeAzione(const QAction* azione)
{
    // A menu entry is known by its text, after its submenu's title when it stands in one
    // ("Fissa Origine > Locale"); a button of a bar alone by its tooltip, which is the text
    // unless the action has one of its own.
    const QObjectList dove = azione->associatedObjects();
    const auto menu = std::find_if(dove.cbegin(), dove.cend(), [](QObject* o) { return qobject_cast<QMenu*>(o); });
    if (menu == dove.cend())
        return nomeDaTesto(azione->toolTip().isEmpty() ? azione->text() : azione->toolTip());
    const QString voce = nomeDaTesto(azione->text());
    const QAction* sottomenu = static_cast<QMenu*>(*menu)->menuAction();
    const QObjectList sopra = sottomenu->associatedObjects();
    const bool inSottomenu =
        std::any_of(sopra.cbegin(), sopra.cend(), [](QObject* o) { return qobject_cast<QMenu*>(o); });
    return inSottomenu ? nomeDaTesto(sottomenu->text()) + QStringLiteral(" > ") + voce : voce;
}

QString nomeDaTesto(const QString& testo)
{
    QString nome = testo;
    nome.remove(QLatin1Char('&'));
    nome = nome.simplified();
    while (nome.endsWith(QLatin1Char('.')))
        nome.chop(1);
    return nome.trimmed();
}

}
