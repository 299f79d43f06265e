/*
 * Applies the cloud panel's edits as undo entries. The constructors save the values in force; redo
 * hands the new value to the setters and undo the saved one. Reference height and rotation act on
 * a list of clouds, the section height on one floor and the 3D view, the section thickness on a
 * single setting of the window. The section entries start with the new value equal to the old one,
 * so their setters must be called before the push, which runs redo at once.
 */
#include "commands/comandinuvole.h"

#include "app/mainwindow.h"
#include "pointcloud/ctipocloudrec.h"
#include "core/ctipolucrec.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QObject>

namespace {

// What every cloud edit ends with: the panel, one frame of the 3D view, the plan, and
// the document marked as changed.
void dopoModifica(MainWindow* win)
{
    if (!win)
        return;
    CTipoCloudRec::fillUserFields(win);
    win->usaRenderOneFrame();
    if (win->getScene())
        win->getScene()->update();
    win->setWindowModified(true);
}

} // namespace

QuotaCloudCommand::QuotaCloudCommand(const QList<CTipoCloudRec*>& clouds, qreal quota, MainWindow* win,
                                     QUndoCommand* parent)
    : QUndoCommand(parent)
    , listItems(clouds)
    , mquota(quota)
    , mwin(win)
{
    for (CTipoCloudRec* cloud : listItems)
        moldquota.append(cloud->quotaRIferimento());
    setText(QObject::tr("Quota riferimento cloud"));
}

// `quote` runs parallel to `listItems`: entry i is the height of cloud i, so it needs at least as
// many entries as there are clouds.
void QuotaCloudCommand::applica(const QList<qreal>& quote)
{
    for (int i = 0; i < listItems.size(); ++i)
        listItems.at(i)->impostaQuotaRiferimento(quote.at(i));
    dopoModifica(mwin);
}

void QuotaCloudCommand::redo()
{
    // The one new height is repeated per cloud: three clouds and 250 give the list 250, 250, 250.
    applica(QList<qreal>(listItems.size(), mquota));
}

void QuotaCloudCommand::undo()
{
    applica(moldquota);
}

RuotaCloudCommand::RuotaCloudCommand(const Ogre::Vector3& centre, const QList<CTipoCloudRec*>& clouds, qreal ang,
                                     int tipo, MainWindow* win, QUndoCommand* parent)
    : QUndoCommand(parent)
    , listItems(clouds)
    , tipo(tipo)
    , ang(ang)
    , rotationCenter(centre)
    , mwin(win)
{
    static const char* const kTesti[] = {QT_TRANSLATE_NOOP("QObject", "Ruota cloud X"),
                                         QT_TRANSLATE_NOOP("QObject", "Ruota cloud Y"),
                                         QT_TRANSLATE_NOOP("QObject", "Ruota cloud Z")};
    // Any other axis would index outside `kTesti`. Returning here leaves `oldAng` empty, so with
    // clouds in the list the size checks in redo and undo make the entry do nothing.
    if (tipo < CTipoCloudRec::kAsseX || tipo > CTipoCloudRec::kAsseZ)
        return;
    for (CTipoCloudRec* cloud : listItems)
        oldAng.append(cloud->rotazione(tipo));
    setText(QObject::tr(kTesti[tipo]));
}

void RuotaCloudCommand::redo()
{
    if (oldAng.size() != listItems.size())
        return;
    for (CTipoCloudRec* cloud : listItems)
        cloud->impostaRotazione(rotationCenter, tipo, ang);
    dopoModifica(mwin);
}

void RuotaCloudCommand::undo()
{
    if (oldAng.size() != listItems.size())
        return;
    // The angles are absolute, so each cloud gets its own back: two clouds at 10 and 30 degrees,
    // both turned to 90, return to 10 and 30 about the same centre.
    for (int i = 0; i < listItems.size(); ++i)
        listItems.at(i)->impostaRotazione(rotationCenter, tipo, oldAng.at(i));
    if (mwin)
        mwin->daAggiornare3D = true;
    dopoModifica(mwin);
}

// ---- the section ------------------------------------------------------------------------------

ChangeQuotaSezioneCloud::ChangeQuotaSezioneCloud(MainWindow* win)
    : m_pianoAttuale(win->pnAtt)
    , mwin(win)
{
    const CTipoLucRec* piano = win->currentLayer();
    // Kept as an absolute height: a floor at 300 with the section 120 above it gives 420.
    m_oldQuota = piano ? piano->quotaSezioneCLoud() + piano->getQuotaLuc() : 0;
    // Until setQuota is called, redo leaves the height as it was.
    m_quota = m_oldQuota;
    setText(QObject::tr("Quota sezione Cloud"));
}

void ChangeQuotaSezioneCloud::applica(qreal quota)
{
    const CTipoLucRec* corrente = mwin->currentLayer();
    const double livello = corrente ? corrente->getQuotaLuc() : 0;
    // The floor stores the section relative to its level, so 420 on a floor at 300 goes in as 120,
    // while the 3D view below takes the absolute 420. An index outside the floor list skips only
    // this step.
    if (m_pianoAttuale >= 0 && m_pianoAttuale < mwin->mainHdl.size() && mwin->mainHdl.at(m_pianoAttuale))
        mwin->mainHdl.at(m_pianoAttuale)->setQuotaSezioneCloud(quota - livello);
    if (m_ogreApp)
        m_ogreApp->modificaAltezzaSezione(quota);
    mwin->daAggiornare3D = true;
    CTipoCloudRec::fillUserFields(mwin);
    mwin->setWindowModified(true);
}

void ChangeQuotaSezioneCloud::redo()
{
    applica(m_quota);
}

void ChangeQuotaSezioneCloud::undo()
{
    applica(m_oldQuota);
}

ChangeSpessoreSezioneCloud::ChangeSpessoreSezioneCloud(MainWindow* win)
    : m_spessore(win->gPOE.spessoreSezione)
    , m_oldSpessore(win->gPOE.spessoreSezione)
    , mwin(win)
{
    setText(QObject::tr("Spessore sezione"));
}

void ChangeSpessoreSezioneCloud::applica(qreal spessore)
{
    mwin->gPOE.spessoreSezione = spessore;
    if (m_ogreApp)
        m_ogreApp->modificaSpessoreSezione(spessore);
    mwin->daAggiornare3D = true;
    CTipoCloudRec::fillUserFields(mwin);
    mwin->setWindowModified(true);
}

void ChangeSpessoreSezioneCloud::redo()
{
    applica(m_spessore);
}

void ChangeSpessoreSezioneCloud::undo()
{
    applica(m_oldSpessore);
}
