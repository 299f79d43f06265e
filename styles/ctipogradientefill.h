// A two-colour gradient fill, linear or radial.
#ifndef CTIPOGRADIENTEFILL_H
#define CTIPOGRADIENTEFILL_H

#include <QColor>
#include <QGradient>
#include <QVector>

#include "core/globaliunit.h"
#include "styles/ctipofill.h"

class CTipoGradienteFill : public CTipoFill
{
    Q_OBJECT

public:
    explicit CTipoGradienteFill(QObject* parent);

    int tipo() const override { return gradiente; }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;

    QVector<qreal> stop = {0.0, 1.0};                                // painting uses the first two
    QVector<QColor> color = {QColor(Qt::lightGray), QColor(Qt::darkGray)};
    int tipoGradiente = QGradient::LinearGradient;                  // or QGradient::RadialGradient
    // Always object-bounding: the gradient follows the element's shape. Not stored.
    int modo = QGradient::ObjectBoundingMode;

protected:
    bool stessoContenuto(const CTipoFill& other) const override;
};

#endif // CTIPOGRADIENTEFILL_H
