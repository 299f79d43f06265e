#include "styles/ctipotassellofill.h"

#include "core/globaliunit.h"

#include <QDataStream>
#include <QtDebug>

CTipoTasselloFill::CTipoTasselloFill(QObject* parent)
    : CTipoFill(parent)
{
}

void CTipoTasselloFill::serialize(QDataStream& out)
{
    // Nothing is written: half a record would leave the stream unreadable.
    qWarning("Tile fill \"%s\" cannot be written: the object element it is drawn from has no "
             "record form in this build",
             qPrintable(nomeFill()));
    out.setStatus(QDataStream::WriteFailed);
}

void CTipoTasselloFill::deserialize(QDataStream& in)
{
    qWarning("A tile fill cannot be read: the object element it is drawn from has no record "
             "form in this build");
    in.setStatus(QDataStream::ReadCorruptData);
}

bool CTipoTasselloFill::stessoContenuto(const CTipoFill& other) const
{
    const auto& altro = static_cast<const CTipoTasselloFill&>(other);
    if (offsetIniX != altro.offsetIniX || offsetIniY != altro.offsetIniY || offsetTasselloX != altro.offsetTasselloX
        || offsetTasselloY != altro.offsetTasselloY || coeffDefX != altro.coeffDefX || coeffDefY != altro.coeffDefY
        || coeffScala != altro.coeffScala || angolo != altro.angolo || nomeFill() != altro.nomeFill())
        return false;
    if (oggetto == altro.oggetto)
        return true;
    if (!oggetto || !altro.oggetto)
        return false;
    // Two distinct objects are compared by their outlines and children, which the
    // object element provides; without it they cannot be told equal.
    qWarning("Tile fills \"%s\": their objects cannot be compared in this build", qPrintable(nomeFill()));
    return false;
}
