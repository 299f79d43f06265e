// Opening grips: grip 2 flips the opening to the other side of its wall at the press,
// grips 0 and 1 move its ends along the wall; at the release the opening is rebuilt in
// its wall at its new place and width, or put back where it was when the wall cannot
// hold it there.
#include "scene/recthandle.h"

#include "app/mainwindow.h"
#include "commands/macroannullabile.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "scene/ricostruzioneapertura.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QUndoStack>

namespace {
// Grip 2 of an opening flips it.
constexpr int kGripInversione = 2;
// Narrower than this an opening would be a line: the drag is refused.
constexpr qreal kLarghezzaMinimaApertura = 0.01;
}

bool RectHandle::aperturePermesse() const
{
    // Opening grips answer only while the palette takes openings.
    MainWindow* win = myDocument();
    auto* pulsante = win ? win->findChild<QAbstractButton*>(QStringLiteral("toolButton_Aperture")) : nullptr;
    return pulsante && pulsante->isChecked();
}

void RectHandle::premiApertura()
{
    auto* apertura = dynamic_cast<CTipoAperturaRec*>(parentItem());
    if (!apertura)
        return;
    const auto figli = apertura->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_HANDLE))
            figlio->setSelected(false);
    }
    m_dist_opening = apertura->dist_abs_extr_1();
    // The release records the rebuilt opening itself; a move of the grip is not an edit.
    if (Scene* s = scena())
        s->pressioneSenzaSpostamento();
    MainWindow* win = myDocument();
    if (indexParent == kGripInversione && !(win && win->modoDisegno)) {
        // Shown flipped at once; the release records the flip.
        apertura->setBiPF(!apertura->getBiPF());
        apertura->updateHandles();
        apertura->upodateAllLabels(apertura->getFont());
        m_invertiAperture = true;
    }
}

void RectHandle::rilascioApertura()
{
    auto* apertura = dynamic_cast<CTipoAperturaRec*>(parentItem());
    CTipoMurRec* muro = apertura ? apertura->parentWall() : nullptr;
    MainWindow* win = myDocument();
    if (!muro || !win)
        return;
    const bool inverti = std::exchange(m_invertiAperture, false);
    QLineF asse = apertura->getAxeScene();
    const QPointF inizioMuro = muro->getAxeScene().p1();
    if (QLineF(inizioMuro, asse.p1()).length() >= QLineF(inizioMuro, asse.p2()).length())
        asse = QLineF(asse.p2(), asse.p1());
    const qreal distanza = QLineF(inizioMuro, asse.p1()).length();
    const qreal larghezza = asse.length();
    const QFont font = apertura->getFont();

    // The opening as it was at the press: refused, it stays so; accepted, it goes into the
    // history so, for undo to bring back.
    apertura->setDist_abs_extr_1(m_dist_opening);
    if (inverti)
        apertura->setBiPF(!apertura->getBiPF());
    muro->updateOpening();
    apertura->updateHandles();
    apertura->upodateAllLabels(font);

    if (larghezza < kLarghezzaMinimaApertura || !muro->validateOpening(distanza, larghezza, apertura, false)) {
        utility::alertMessage(tr("Apertura non ammissibile!"));
        apertura->setSelected(true);
        return;
    }
    MacroAnnullabile macro(win->undoStack, inverti ? tr("Inverti apertura") : tr("Modifica larghezza apertura"));
    if (!ricostruisciApertura(apertura, distanza, larghezza, inverti, win->undoStack))
        apertura->setSelected(true);
    win->usaRenderOneFrame();
}
