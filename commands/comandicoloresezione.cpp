/*
 * Changes one of the two section colours with undo. Both commands work alike: the constructor
 * notes the new and the old colour, and redo and undo pass one of them to applica, which stores it
 * in the window's gPOE, recolours the settings button, refreshes the view concerned and marks the
 * document modified.
 */
#include "commands/comandicoloresezione.h"

#include "app/mainwindow.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QPushButton>
#include <QtDebug>

namespace {

// The colour button of the settings page shows the colour it holds, when the page is
// there.
void mostraColoreSuPulsante(MainWindow* win, const char* nome, const QColor& colore)
{
    auto* pulsante = win->findChild<QPushButton*>(QLatin1String(nome));
    if (!pulsante)
        return;
    // HexArgb keeps the alpha: opaque red is written #ffff0000.
    pulsante->setStyleSheet(QStringLiteral("background-color: %1").arg(colore.name(QColor::HexArgb)));
}

} // namespace

// The old colour is read here, so the command has to be built before gPOE changes. With a null
// window it stays an invalid QColor, and redo and undo do nothing.
ChangeColorePianta::ChangeColorePianta(QColor color, MainWindow* win)
    : m_colore(color)
    , m_oldColore(win ? win->gPOE.coloreSezionePianta : QColor())
    , mwin(win)
{
    setText(tr("Colore sezione"));
}

void ChangeColorePianta::redo()
{
    applica(m_colore);
}

void ChangeColorePianta::undo()
{
    applica(m_oldColore);
}

void ChangeColorePianta::applica(const QColor& colore)
{
    if (!mwin)
        return;
    mwin->gPOE.coloreSezionePianta = colore;
    mostraColoreSuPulsante(mwin, "pushButton_coloresezione_pianta", colore);
    // The clouds' slab points are drawn in it.
    if (mwin->getScene())
        mwin->getScene()->update();
    mwin->setWindowModified(true);
}

ChangeColoreSezioneCloud::ChangeColoreSezioneCloud(QColor color, MainWindow* win)
    : m_colore(color)
    , m_oldColore(win ? win->gPOE.colorePianoSezione : QColor())
    , mwin(win)
{
    setText(tr("Colore sezione"));
}

void ChangeColoreSezioneCloud::redo()
{
    applica(m_colore);
}

void ChangeColoreSezioneCloud::undo()
{
    applica(m_oldColore);
}

void ChangeColoreSezioneCloud::applica(const QColor& colore)
{
    if (!mwin)
        return;
    mwin->gPOE.colorePianoSezione = colore;
    mostraColoreSuPulsante(mwin, "pushButton_coloresezione", colore);
    // Without a 3D view the colour is still stored; just the refresh is skipped.
    if (m_ogreApp)
        m_ogreApp->aggiornaSezione(mwin);
    mwin->setWindowModified(true);
}
