// The fields the outlined drafting elements (arc, ellipse, rectangle) keep beside their
// shape item, and their accessors: the style of the outline and the area, and the solid
// the ellipse and the rectangle become in 3D. Each element reads and writes them in its
// record and panel; here they are declared once.
#ifndef CAMPISTILE_H
#define CAMPISTILE_H

#include <QColor>

#include "core/globaliunit.h"

class CTipoFill;
class CTipoMateriale;
class MainWindow;
class QDataStream;

class CampiStile
{
public:
    qreal z() const { return m_z; }
    void setz(qreal z) { m_z = z; }
    QColor coloreArea() const { return m_coloreArea; }
    void setColoreArea(const QColor& colore) { m_coloreArea = colore; }
    void setfill(CTipoFill* fill) { m_fill = fill; }
    int indexFill() const { return m_indexFill; }
    // The kind of the fill; `undefined` without one.
    int tipoFill() const;
    int spessore() const { return m_spessore; }
    int tipoLineaIndex() const { return m_tipoLineaIndex; }

    // The record's line-type and thickness indexes, and its fill index and kind, as the
    // window `win` has records name them.
    void scriviIndiciStile(QDataStream& out, const MainWindow* win) const;
    void scriviFill(QDataStream& out, const MainWindow* win) const;

protected:
    // A new element's outline takes the first thickness entry.
    static constexpr int kSpessoreIniziale = 1;

    qreal m_z = 0;
    CTipoFill* m_fill = nullptr;
    int m_indexFill = 0;
    QColor m_coloreArea = QColor(Qt::black);
    int m_spessore = kSpessoreIniziale;
    int m_tipoLineaIndex = 0;
};

class CampiSolido
{
public:
    // A new solid stands one metre high.
    static constexpr double kAltezzaDefault = 100;

    void setTipo3D(int tipo) { m_tipo3D = tipo; }
    qreal quota() const { return m_quota; }
    void setQuota(qreal quota) { m_quota = quota; }
    qreal altezza() const { return m_altezza; }
    void setAltezza(qreal altezza) { m_altezza = altezza; }
    CTipoMateriale* materiale() const { return m_materiale; }
    void setMateriale(CTipoMateriale* materiale) { m_materiale = materiale; }
    // A copy's solid: kind, elevation, height and material.
    void copiaSolidoDa(const CampiSolido& altro) { *this = altro; }

protected:
    int m_tipo3D = dueDim;
    qreal m_quota = 0;
    qreal m_altezza = kAltezzaDefault;
    CTipoMateriale* m_materiale = nullptr;
};

#endif // CAMPISTILE_H
