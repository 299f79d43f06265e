#include "styles/ctipodiagonalefill.h"

#include "core/globaliunit.h"
#include "core/streamcheck.h"
#include "styles/ctipotratteggiodiagonale.h"

#include <QDataStream>
#include <utility>

CTipoDiagonaleFill::CTipoDiagonaleFill(QObject* parent)
    : CTipoFill(parent)
{
}

void CTipoDiagonaleFill::serialize(QDataStream& out)
{
    CTipoFill::serialize(out);
    // An empty slot has nothing to draw: only the families that exist are written.
    const qint32 count = qint32(diag.size() - diag.count(nullptr));
    out << count;
    for (const CTipoTratteggioDiagonale* famiglia : std::as_const(diag)) {
        if (famiglia)
            famiglia->serialize(out);
    }
}

void CTipoDiagonaleFill::deserialize(QDataStream& in)
{
    CTipoFill::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    int count = 0;
    if (!streamcheck::leggiConteggio(in, CTipoTratteggioDiagonale::kByteRecord, count, "line families"))
        return;
    // A fill without a parent would leave its families to nobody: it keeps them itself.
    QObject* proprietario = parent() ? parent() : this;
    QVector<CTipoTratteggioDiagonale*> lette;
    lette.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto* famiglia = new CTipoTratteggioDiagonale(proprietario);
        famiglia->deserialize(in);
        if (in.status() != QDataStream::Ok) {
            delete famiglia;
            qDeleteAll(lette);
            return;
        }
        lette.append(famiglia);
    }
    diag = lette;
}

bool CTipoDiagonaleFill::stessoContenuto(const CTipoFill& other) const
{
    const auto& altro = static_cast<const CTipoDiagonaleFill&>(other);
    if (diag.size() != altro.diag.size() || nomeFill() != altro.nomeFill())
        return false;
    // Colour and angle do not count: they do not make another fill.
    for (int i = 0; i < diag.size(); ++i) {
        const CTipoTratteggioDiagonale* a = diag.at(i);
        const CTipoTratteggioDiagonale* b = altro.diag.at(i);
        if (!a || !b) {
            if (a != b)
                return false;
            continue;
        }
        if (a->passo != b->passo || a->spessore != b->spessore || a->m_listTipoLinea != b->m_listTipoLinea
            || a->offSet != b->offSet)
            return false;
    }
    return true;
}
