// What pictures, renderings and printouts are made with: the exported 3D image's size,
// resolution and background, the renderer's preferences, the print switches and the
// page layout. The window inherits it.
#ifndef OPZIONIUSCITA_H
#define OPZIONIUSCITA_H

#include <QPageLayout>

#include "core/globalrecords.h"

struct OpzioniUscita
{
    // Printing.
    qreal coeffSpessoriStampa = 1.0;   // factor printing applies to pens
    bool m_vectorialPrinting = true;
    bool m_stampaStratigrafia = true;
    bool m_fastPrint = false;
    bool m_stoStampando = false;
    QPageLayout m_myPageLayout;
    // The renderer.
    PreferencesOSPray m_ospPrefViewer;
    ImageOptionOSPray m_ospImageOpt;
    // Exported 3D image.
    qreal m_dimensioneX = 20.0;
    qreal m_dimensioneY = 30.0;
    int m_pixelX = 2000;
    int m_pixelY = 2000;
    int m_risoluzione = 150;
    bool m_fondoTrasparente = true;
    bool m_includiIntersecati = false;
    bool m_senzaManiglie = false;
};

#endif // OPZIONIUSCITA_H
