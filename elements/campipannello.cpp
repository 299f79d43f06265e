#include "elements/campipannello.h"

#include <QHash>
#include <QPointer>

namespace campiPannello {

namespace {

struct Chiave {
    const QObject* finestra;
    QByteArray nome;
    const QMetaObject* tipo;
    bool operator==(const Chiave& altra) const
    {
        return finestra == altra.finestra && tipo == altra.tipo && nome == altra.nome;
    }
};

size_t qHash(const Chiave& c, size_t seme = 0) { return qHashMulti(seme, c.finestra, c.nome, c.tipo); }

QHash<Chiave, QPointer<QObject>>& noti()
{
    static QHash<Chiave, QPointer<QObject>> campi;
    return campi;
}

bool discendeDa(const QObject* oggetto, const QObject* antenato)
{
    for (const QObject* o = oggetto; o; o = o->parent())
        if (o == antenato)
            return true;
    return false;
}

} // namespace

QObject* campoNoto(const QObject* finestra, const char* nome, const QMetaObject& tipo)
{
    const auto it = noti().constFind(Chiave{finestra, QByteArray(nome), &tipo});
    if (it == noti().cend())
        return nullptr;
    QObject* campo = it->data();
    // A window made again at the address of one gone, or a field renamed or moved, is
    // searched anew.
    if (!campo || campo->objectName() != QLatin1String(nome) || !discendeDa(campo, finestra))
        return nullptr;
    return campo;
}

void ricordaCampo(const QObject* finestra, const char* nome, const QMetaObject& tipo, QObject* campo)
{
    if (campo)
        noti().insert(Chiave{finestra, QByteArray(nome), &tipo}, campo);
}

} // namespace campiPannello
