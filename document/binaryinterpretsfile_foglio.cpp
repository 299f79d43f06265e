// The old document's print sheet: the floors placed on it, read ahead of the floors,
// and the one sheet made from them once the floors exist.
#include "document/binaryinterpretsfile.h"

#include "document/costantivecchioformato.h"
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "print/picturegraphicsitem.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

// One placement takes 66 bytes: three doubles, a 2-byte floor number, a 36-byte text and 4 bytes
// skipped. Change it together with the reads in the loop of readSheetPlacements.
constexpr qint64 kBytePiazzamentoFoglio = 3 * 8 + 2 + 36 + 4;
constexpr double kCmPerPolliceFoglio = 2.54;
// Screen resolution taken when no screen answers.
constexpr double kDpiRiservaFoglio = 96;

} // namespace

void BinaryInterpretsFile::readSheetPlacements()
{
    readByte();
    const qint16 conto = readInt16();
    m_sheetPlacements.clear();
    // A zero or negative count leaves the list empty, and createSheet then returns before touching
    // layoutList.
    if (conto <= 0)
        return;
    checkCount(conto, kBytePiazzamentoFoglio);
    m_sheetPlacements.resize(conto);
    for (SheetPlacement& piazzamento : m_sheetPlacements) {
        piazzamento.scale = readDouble();
        piazzamento.x = readDouble();
        piazzamento.y = readDouble();
        // The number is rebased so that kPrimoPiano becomes index 0. The result may be negative or
        // past the last floor; the range is checked in createSheet, when mainHdl can be consulted.
        piazzamento.floorIndex = static_cast<qint16>(readInt16() - vecchioformato::kPrimoPiano);
        readString36();
        skipBytes(4);
    }
}

// Must run after mainHdl is filled, because each placement is tied here to a floor pointer. The
// new sheet takes slot 0 of layoutList and leaves later entries where they are.
void BinaryInterpretsFile::createSheet()
{
    if (m_sheetPlacements.isEmpty())
        return;
    auto* foglio = new TipoLayout(m_win);
    foglio->foglio = QRectF(0, 0, sheetWidth, sheetHeight);
    foglio->nome = tr("Senza Titolo");
    if (m_win->layoutList.isEmpty())
        m_win->layoutList.append(foglio);
    else
        m_win->layoutList[0] = foglio;

    const QScreen* schermo = QGuiApplication::primaryScreen();
    // d is pixels per centimetre: at 96 dpi, 96 / 2.54 gives about 37.8. s divides further down,
    // so a scalaNaturale of zero or less is replaced by 1.
    const double d = (schermo ? schermo->physicalDotsPerInch() : kDpiRiservaFoglio) / kCmPerPolliceFoglio;
    const double s = m_win->gPOF.scalaNaturale > 0 ? m_win->gPOF.scalaNaturale : 1;
    const int conto = m_sheetPlacements.size();
    for (int i = 0; i < conto; ++i) {
        const SheetPlacement& letto = m_sheetPlacements.at(i);
        qCDebug(logDocumento) << "Impaginazione:" << i << "su" << conto;
        // One bad placement is skipped and the rest are still placed, so the sheet can hold fewer
        // floors than the file lists.
        if (!std::isfinite(letto.scale) || !std::isfinite(letto.x) || !std::isfinite(letto.y)) {
            qCWarning(logDocumento) << "Old document: sheet placement" << i << "dropped, a value is not a number";
            continue;
        }
        auto* piazzamento = new TipoLayoutPiano(m_win);
        piazzamento->scala = letto.scale;
        // Centimetres become pixels and y changes sign, since y grows downwards in a Qt scene. At
        // 96 dpi the point (2, 3) becomes about (75.6, -113.4).
        piazzamento->offset = QPointF(letto.x * d, -(letto.y * d));
        piazzamento->indexPiano = letto.floorIndex;
        // A floor number the file does not hold places no floor.
        piazzamento->piano = letto.floorIndex >= 0 && letto.floorIndex < m_win->mainHdl.size()
                                 ? m_win->mainHdl.at(letto.floorIndex)
                                 : nullptr;
        foglio->layoutPiano.append(piazzamento);

        auto* immagine = new PictureGraphicsItem(nullptr);
        // The placement owns its picture: both go together whoever goes first.
        immagine->setParent(piazzamento);
        piazzamento->mypicture = immagine;
        const QRectF area = immagine->sceneBoundingRect();
        immagine->setPos(-area.left() * d / s, -area.bottom() * d / s);
        immagine->setMyDocument(m_win);
        immagine->setScale(d / s);
        immagine->setScalaRiferimento(letto.scale);
        immagine->setIndexPiano(letto.floorIndex);
        immagine->setLayoutPiano(piazzamento);
        immagine->setPos(piazzamento->offset);
        immagine->setFlag(QGraphicsItem::ItemIsSelectable, true);
        immagine->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
}
