// A scalable hatch pattern: pattern lines, each a family of dashed parallel lines,
// under one rotation, scale and origin.
#ifndef CTIPOHATCHRECFILL_H
#define CTIPOHATCHRECFILL_H

#include <QColor>
#include <QVector>

#include "core/globaliunit.h"
#include "styles/ctipofill.h"

class CTipoHatchRecFill : public CTipoFill
{
    Q_OBJECT

public:
    // Drawn length, gap, drawn length, gap, drawn length, gap.
    static constexpr int kNumDash = 6;

    struct tipoDiagScalFill {
        qreal angle = 0;            // degrees
        qreal baseX = 0;
        qreal baseY = 0;
        qreal offsetX = 0;          // between successive lines
        qreal offsetY = 0;
        QColor color = QColor(Qt::black);
        qreal weight = 1.0;
        qint16 nDash = 0;           // dash pairs in use, 0 (continuous) to 3
        qreal dash[kNumDash] = {};

        bool operator==(const tipoDiagScalFill& other) const;
    };

    explicit CTipoHatchRecFill(QObject* parent);

    int tipo() const override { return autocad; }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;

    qreal angle = 0;                // degrees
    qreal scale = 1;
    qreal originPointX = 0;
    qreal originPointY = 0;
    int numTotLine = 0;             // pattern lines in use; arrDash holds that many
    QVector<tipoDiagScalFill> arrDash;

protected:
    // The names do not count: a pattern is the same whatever it is called.
    bool stessoContenuto(const CTipoFill& other) const override;
};

#endif // CTIPOHATCHRECFILL_H
