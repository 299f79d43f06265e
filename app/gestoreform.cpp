#include "app/gestoreform.h"

#include "app/mainwindow.h"

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>

GestoreForm::GestoreForm(MainWindow& finestra)
    : QObject(&finestra)
    , w(finestra)
    , ui(finestra.ui)
{
    Q_ASSERT(ui);
}

Scene* GestoreForm::scena() const
{
    return w.getScene();
}

void GestoreForm::collegaPerNome()
{
    const QMetaObject* mioMeta = metaObject();
    QList<QObject*> oggetti = w.findChildren<QObject*>();
    oggetti.prepend(&w);
    for (int s = GestoreForm::staticMetaObject.methodCount(); s < mioMeta->methodCount(); ++s) {
        const QMetaMethod slot = mioMeta->method(s);
        const QByteArray nomeSlot = slot.name();
        if (slot.methodType() != QMetaMethod::Slot || !nomeSlot.startsWith("on_"))
            continue;
        bool collegato = false;
        for (QObject* oggetto : oggetti) {
            const QByteArray prefisso = "on_" + oggetto->objectName().toLatin1() + '_';
            if (oggetto->objectName().isEmpty() || !nomeSlot.startsWith(prefisso))
                continue;
            const QByteArray nomeSegnale = nomeSlot.mid(prefisso.size());
            const QMetaObject* suoMeta = oggetto->metaObject();
            for (int g = 0; g < suoMeta->methodCount() && !collegato; ++g) {
                const QMetaMethod segnale = suoMeta->method(g);
                if (segnale.methodType() == QMetaMethod::Signal && segnale.name() == nomeSegnale
                    && QMetaObject::checkConnectArgs(segnale, slot))
                    collegato = bool(QObject::connect(oggetto, segnale, this, slot));
            }
            if (collegato)
                break;
        }
        if (!collegato)
            qWarning("GestoreForm: no signal for %s", slot.methodSignature().constData());
    }
}
