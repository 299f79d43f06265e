// The minimal vectorisation device of the IFC import: its views send their geometry
// to one mesh-making sink, and record the colour of each entity in the window's
// current colour before its geometry arrives.
#ifndef EXGSSIMPLEDEVICE_H
#define EXGSSIMPLEDEVICE_H

#include "core/globaliunit.h"
#include "exchange/ifc/odgiconveyorgeometrydumper.h"
#include "platform/ifc/odgiifc.h"

#include <memory>

class MainWindow;
class QColor;

class ExSimpleView : public OdGsBaseVectorizeViewDef
{
public:
    explicit ExSimpleView(MainWindow* window) : m_window(window) {}
    void onTraitsModified() override;

    // The colour the traits stand for: a true colour as it is, an ACI index through the
    // palette (7, and the indices without an entry, as black), with the alpha of a
    // transparency given by alpha.
    static QColor coloreDeiTraits(const OdGiSubEntityTraitsData& traits);

private:
    MainWindow* m_window;
};

class ExGsSimpleDevice : public OdGsBaseVectorizeDevice
{
public:
    explicit ExGsSimpleDevice(MainWindow* window);

    std::unique_ptr<OdGsBaseVectorizeViewDef> createView() override;
    OdGiGeometrySimplifier* geometrySimplifier() override { return m_dumper.get(); }
    OdGiConveyorGeometryDumper* dumper() const { return m_dumper.get(); }

private:
    MainWindow* m_window;
    std::shared_ptr<OdGiConveyorGeometryDumper> m_dumper;
};

#endif // EXGSSIMPLEDEVICE_H
