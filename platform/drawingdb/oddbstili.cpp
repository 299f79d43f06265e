/*
 * Bounds-checked access to the elements of a multi-line style, where addElement returns the index
 * that getElementAt takes, and a point reference lookup on dimension associations that yields
 * null.
 */
#include "platform/drawingdb/oddbstili.h"

#include "core/globaliunit.h"

void OdDbMlineStyle::getElementAt(int index, double& offset, OdCmColor& color, OdDbObjectId& linetype) const
{
    if (index < 0 || size_t(index) >= m_elements.size())
        throw OdError_InvalidIndex();
    const Elemento& element = m_elements[size_t(index)];
    offset = element.offset;
    color = element.color;
    linetype = element.linetype;
}

int OdDbMlineStyle::addElement(double offset, const OdCmColor& color, const OdDbObjectId& linetype)
{
    m_elements.push_back({offset, color, linetype});
    // The element is already stored here, so the first one added returns 0.
    return int(m_elements.size()) - 1;
}

OdRxObjectPtr OdDbDimAssoc::pointRef(int index) const
{
    Q_UNUSED(index)
    return OdRxObjectPtr();
}
