/*
 * Turns each change of an entity's traits into a colour left in the window's coloreAttuale, the
 * one place that the views made by createView for the same window write to.
 */
#include "exchange/ifc/exgssimpledevice.h"

#include "app/mainwindow.h"

#include <QColor>

QColor ExSimpleView::coloreDeiTraits(const OdGiSubEntityTraitsData& traits)
{
    const OdCmEntityColor& c = traits.trueColor();
    QColor colore(Qt::black);
    if (c.isByColor()) {
        colore = QColor(c.red(), c.green(), c.blue());
    } else {
        const int indice = c.colorIndex();
        // Index 0, indices from 256 up and the foreground index keep the black set above.
        if (indice > 0 && indice < 256 && indice != OdCmEntityColor::kACIforeground) {
            const std::uint32_t rgb = OdCmEntityColor::lookUpRGB(std::uint8_t(indice));
            colore = QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
        }
    }
    // Alpha comes last and so applies to the black fallback too; any other kind of transparency
    // leaves the colour opaque.
    if (traits.transparency().isByAlpha())
        colore.setAlpha(traits.transparency().alpha());
    return colore;
}

void ExSimpleView::onTraitsModified()
{
    OdGsBaseVectorizeViewDef::onTraitsModified();
    if (m_window)
        m_window->coloreAttuale = coloreDeiTraits(effectiveTraits());
}

ExGsSimpleDevice::ExGsSimpleDevice(MainWindow* window)
    : m_window(window), m_dumper(std::make_shared<OdGiConveyorGeometryDumper>(window))
{
}

std::unique_ptr<OdGsBaseVectorizeViewDef> ExGsSimpleDevice::createView()
{
    return std::make_unique<ExSimpleView>(m_window);
}
