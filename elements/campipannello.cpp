#include "elements/campipannello.h"

#include <QChildEvent>
#include <QHash>
#include <QPointer>

#include <utility>

namespace campiPannello {

namespace {

struct Chiave {
    QByteArray nome;
    const QMetaObject* tipo;
    bool operator==(const Chiave& altra) const { return tipo == altra.tipo && nome == altra.nome; }
};

size_t qHash(const Chiave& c, size_t seme = 0) { return qHashMulti(seme, c.nome, c.tipo); }

bool discendeDa(const QObject* oggetto, const QObject* antenato)
{
    for (const QObject* o = oggetto; o; o = o->parent())
        if (o == antenato)
            return true;
    return false;
}

// The fields found in one window, kept as its child. The panel's names are each held by
// one object of the window, so what a search found stays the answer while it lives there
// under that name. Only the window's own children come before it in a search: one added
// since (made there or moved in, its name given right after) has its name searched anew.
class CampiNoti : public QObject
{
public:
    explicit CampiNoti(QObject* finestra)
        : QObject(finestra)
        , m_finestra(finestra)
    {
        finestra->installEventFilter(this);
    }
    ~CampiNoti() override;

    QObject* trova(const char* nome, const QMetaObject& tipo, Ricerca cerca)
    {
        for (const QPointer<QObject>& figlio : std::exchange(m_aggiunti, {}))
            if (figlio && figlio->parent() == m_finestra)
                dimentica(figlio->objectName());
        Chiave chiave{QByteArray(nome), &tipo};
        if (QObject* noto = m_campi.value(chiave).data();
            noto && noto->objectName() == QLatin1String(nome) && discendeDa(noto, m_finestra))
            return noto;
        QObject* trovato = cerca(m_finestra, QString::fromLatin1(nome));
        if (trovato)
            m_campi.insert(std::move(chiave), trovato);
        else
            m_campi.remove(chiave);
        return trovato;
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::ChildAdded && oggetto == m_finestra && !m_campi.isEmpty())
            m_aggiunti << static_cast<QChildEvent*>(evento)->child();
        return false;
    }

private:
    void dimentica(const QString& nome)
    {
        if (nome.isEmpty())
            return;
        const QByteArray latino = nome.toLatin1();
        m_campi.removeIf([&latino](const std::pair<const Chiave&, QPointer<QObject>&>& voce) {
            return voce.first.nome == latino;
        });
    }

    const QObject* m_finestra;
    QHash<Chiave, QPointer<QObject>> m_campi;
    QList<QPointer<QObject>> m_aggiunti;
};

QHash<const QObject*, QPointer<CampiNoti>>& perFinestra()
{
    static QHash<const QObject*, QPointer<CampiNoti>> finestre;
    return finestre;
}

CampiNoti::~CampiNoti()
{
    if (perFinestra().value(m_finestra) == this)
        perFinestra().remove(m_finestra);
}

} // namespace

QObject* campoPerNome(const QObject* finestra, const char* nome, const QMetaObject& tipo, Ricerca cerca)
{
    if (!finestra)
        return nullptr;
    QPointer<CampiNoti>& noti = perFinestra()[finestra];
    if (!noti)
        noti = new CampiNoti(const_cast<QObject*>(finestra));
    return noti->trova(nome, tipo, cerca);
}

} // namespace campiPannello
