/*
 * Binds the on_ slots of a derived handler to the window's children at run time, through Qt's
 * meta-object data. The constructor only stores the window and its form, because metaObject() does
 * not yet show the derived class while the base is being built; collegaPerNome therefore runs from
 * the derived constructor.
 */
#include "app/gestoreform.h"

#include "app/mainwindow.h"

#include <QByteArray>
#include <QHash>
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
    QHash<QString, QObject*> perNome;
    const QList<QObject*> figli = w.findChildren<QObject*>();
    for (QObject* figlio : figli) {
        // The first of two namesakes serves, as with the window's own binding.
        if (!figlio->objectName().isEmpty() && !perNome.contains(figlio->objectName()))
            perNome.insert(figlio->objectName(), figlio);
    }
    const QMetaObject* mioMeta = metaObject();
    // Counting from this class's own methodCount skips the inherited methods, so only those added
    // by derived classes are examined.
    for (int s = GestoreForm::staticMetaObject.methodCount(); s < mioMeta->methodCount(); ++s) {
        const QMetaMethod slot = mioMeta->method(s);
        const QByteArray nomeSlot = slot.name();
        if (slot.methodType() != QMetaMethod::Slot || !nomeSlot.startsWith("on_"))
            continue;
        // Signal names hold no underscore: the object's name is what lies before the last.
        const int ultimo = nomeSlot.lastIndexOf('_');
        // In on_actionApri_triggered the last underscore is at index 13: mid(3, 10) gives
        // actionApri, and what follows it gives triggered.
        QObject* oggetto = perNome.value(QString::fromLatin1(nomeSlot.mid(3, ultimo - 3)));
        const QByteArray nomeSegnale = nomeSlot.mid(ultimo + 1);
        bool collegato = false;
        const QMetaObject* suoMeta = oggetto ? oggetto->metaObject() : nullptr;
        // An overloaded signal appears several times under one name; the first whose arguments
        // suit the slot ends the search, so the slot is connected once.
        for (int g = 0; suoMeta && g < suoMeta->methodCount() && !collegato; ++g) {
            const QMetaMethod segnale = suoMeta->method(g);
            if (segnale.methodType() == QMetaMethod::Signal && segnale.name() == nomeSegnale
                && QMetaObject::checkConnectArgs(segnale, slot))
                collegato = bool(QObject::connect(oggetto, segnale, this, slot));
        }
        if (!collegato)
            qWarning("GestoreForm: no signal for %s", slot.methodSignature().constData());
    }
}
