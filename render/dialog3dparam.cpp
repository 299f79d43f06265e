#include "render/dialog3dparam.h"

#include "ui_dialog3dparam.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "view3d/ogre3dwin.h"

#include <OgreSceneManager.h>

#include <QCheckBox>
#include <QtDebug>

Dialog3DParam::Dialog3DParam(QWidget* mainWindow)
    : QDialog(mainWindow)
    , ui(new Ui::Dialog3DParam)
    , m_win(qobject_cast<MainWindow*>(mainWindow))
{
    ui->setupUi(this);
    if (!m_win)
        return;
    ui->checkBox_agg_interattivo->setChecked(m_win->gPOG.elaborazioneInterattiva3D);
    ui->checkBox_visibile_solo_pianoAttivo->setChecked(m_win->gPOF.visSoloPnAtt3D);
    ui->checkBox_ombre_proiettate->setChecked(m_win->gPOG.proiettaOmbre3D);
}

Dialog3DParam::~Dialog3DParam()
{
    delete ui;
}

void Dialog3DParam::on_buttonBox_accepted()
{
    if (!m_win)
        return;
    // The switches are kept whether or not a 3D view is open: the view starts from them.
    const bool ombre = ui->checkBox_ombre_proiettate->isChecked();
    m_win->gPOG.elaborazioneInterattiva3D = ui->checkBox_agg_interattivo->isChecked();
    m_win->gPOF.visSoloPnAtt3D = ui->checkBox_visibile_solo_pianoAttivo->isChecked();
    m_win->gPOG.proiettaOmbre3D = ombre;

    if (!m_ogreApp || m_ogreApp->getMainWindow() != m_win)
        return;
    if (Ogre::SceneManager* scena = m_ogreApp->sceneManager())
        scena->setShadowTechnique(ombre ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE);
    // As the view starts: one-sided lighting with shadows, two-sided without.
    const bool dueFacce = !ombre;
    m_ogreApp->setPerPixelLighting(dueFacce);
    qCDebug(logRender) << "Parametri 3D: ombre" << ombre << "illuminazione su due facce" << dueFacce;
    // The model is built again, so that the floor switch takes effect.
    m_win->aggiornaModello3D();
}
