// A fill of one or more families of parallel lines, drawn one after the other.
#ifndef CTIPODIAGONALEFILL_H
#define CTIPODIAGONALEFILL_H

#include <QVector>

#include "core/globaliunit.h"
#include "styles/ctipofill.h"

class CTipoTratteggioDiagonale;

class CTipoDiagonaleFill : public CTipoFill
{
    Q_OBJECT

public:
    explicit CTipoDiagonaleFill(QObject* parent);

    int tipo() const override { return diagonali; }
    void serialize(QDataStream& out) override;
    // The families read are owned by the fill's parent (the main window), as the
    // editors' families are; the fill never frees them.
    void deserialize(QDataStream& in) override;

    QVector<CTipoTratteggioDiagonale*> diag;

protected:
    bool stessoContenuto(const CTipoFill& other) const override;
};

#endif // CTIPODIAGONALEFILL_H
