#include "core/nondisponibile.h"

#include "core/prompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QWidget>
#include <QtDebug>

namespace nonDisponibile {

QString messaggio(const QString& nome)
{
    return QCoreApplication::translate("nonDisponibile", "Funzione non ancora disponibile: %1").arg(nome);
}

void comando(const QString& nome)
{
    qInfo().noquote() << QStringLiteral("Not available yet: %1").arg(nome);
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
    comando(nomeDaTesto(azione->text()));
}

void strumento(QWidget* dove, const QString& nome)
{
    qInfo().noquote() << QStringLiteral("Tool not available yet: %1").arg(nome);
    auto* finestra = dove ? qobject_cast<QMainWindow*>(dove->window()) : nullptr;
    if (!finestra) {
        qWarning().noquote() << QStringLiteral("No window to tell that %1 is not available").arg(nome);
        return;
    }
    finestra->statusBar()->showMessage(messaggio(nome), kDurataAvvisoStrumentoMs);
}

QString nomeDaTesto(const QString& testo)
{
    QString nome = testo;
    nome.remove(QLatin1Char('&'));
    nome = nome.trimmed();
    while (nome.endsWith(QLatin1Char('.')))
        nome.chop(1);
    return nome.trimmed();
}

}
