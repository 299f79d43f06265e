// The transform commands of the Elabora menu, of its "Intero Disegno" submenu and the
// quick turn and mirror buttons: each asks its values, then transforms the selection,
// the active floor when nothing is selected, or every floor in one undo macro; the
// click choices hand over to the scene's click tools.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "Dialog/dialogdeforma.h"
#include "Dialog/dialoginverti.h"
#include "Dialog/dialogrototrasla.h"
#include "Dialog/dialogruota.h"
#include "Dialog/dialogtrasla.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "editing/sub1_unit.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scene/strumentiunclick.h"

#include <OgreVector.h>

#include <QAbstractButton>
#include <QAction>
#include <QGraphicsItem>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Marks every element of the list as selected. The whole-floor commands use it to turn a floor
// into a selection, which most of them then read back with listSelectedItem; an empty list changes
// nothing.
void selezionaTutti(const QList<CTipiElementi*>& elementi)
{
    for (CTipiElementi* elemento : elementi)
        elemento->selectItem();
}

// A floor is worked on enabled, whatever the user set; it gets its state back after.
class PianoAbilitato
{
public:
    // The floor must not be null, as it is dereferenced at once. Its state is read in the
    // initialiser list, before the body enables it; read afterwards, it would be true for every
    // floor.
    explicit PianoAbilitato(CTipoLucRec* piano)
        : m_piano(piano)
        , m_abilitato(piano->isEnabled())
    {
        m_piano->setEnabled(true);
    }
    // Runs at the end of the enclosing block, so in the loops below each floor has its own state
    // back before the next one is enabled.
    ~PianoAbilitato() { m_piano->setEnabled(m_abilitato); }
    // A copy would restore the state a second time, possibly while the original still needs the
    // floor enabled.
    PianoAbilitato(const PianoAbilitato&) = delete;
    PianoAbilitato& operator=(const PianoAbilitato&) = delete;

private:
    // Not owned: the floor has to outlive the guard.
    CTipoLucRec* m_piano;
    bool m_abilitato;
};

} // namespace

// Gives the fixed point of a transform twice, as a plan point and as an Ogre vector. Plan y goes
// into the third component and the middle one stays 0: a local origin at (3, 5) gives QPointF(3,
// 5) and Vector3(3, 0, 5). Without the local origin both are zero. Both branches write
// centroCloud, so callers may pass a vector they have not initialised.
QPointF MainWindow::centroOrigine(bool locale, Ogre::Vector3& centroCloud) const
{
    if (!locale) {
        centroCloud = Ogre::Vector3(0, 0, 0);
        return QPointF(0, 0);
    }
    // Ogre::Real may be narrower than the type of the origin, so the casts make the conversion
    // explicit; the returned point does not go through them.
    centroCloud = Ogre::Vector3(Ogre::Real(gPOF.origLocX), 0, Ogre::Real(gPOF.origLocY));
    return QPointF(gPOF.origLocX, gPOF.origLocY);
}

// Unites the upright scene rectangles of the selected items. Items at (0, 0) and (20, 0), each 10
// by 10, give a rectangle 30 wide and 10 high with its centre at (15, 5). With no scene or no
// selection the result is a null rectangle, whose centre is (0, 0), so callers that need a real
// centre have to check the selection themselves.
QRectF MainWindow::riquadroSelezione() const
{
    QRectF riquadro;
    if (!m_scene)
        return riquadro;
    const auto selezionati = m_scene->selectedItems();
    for (QGraphicsItem* item : selezionati)
        riquadro |= item->mapRectToScene(item->boundingRect());
    return riquadro;
}

// Arms a click tool: keeps the mode to go back to, sets the new one, then calls the scene's cursor
// setter given as a member pointer. m_scene is not tested here, so each caller does it first.
// Values the tool needs later must be in members, since the calling command returns before the
// first click.
void MainWindow::entraModoClick(Mode modo, void (Scene::*cursore)())
{
    // Chosen again while armed, the tool must not become its own way back: it would stay
    // armed for good.
    if (!strumentoDiUnClick(m_scene->sceneMode))
        m_scene->previousMode = m_scene->sceneMode;
    m_scene->sceneMode = modo;
    (m_scene->*cursore)();
}

// With a selection, only that is moved and it stays selected. With none, the whole active floor is
// selected just for the move; if there is no active floor, nothing happens.
void MainWindow::on_actionTrasla_triggered()
{
    DialogTrasla dialogo(this, true);
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    // The rollback puts the former value back on every way out of the function, so the flag cannot
    // stay set after the command.
    QScopedValueRollback<bool> tutti(selezionaTutto, true);
    if (m_statoSelezione == kNessuna) {
        if (CTipoLucRec* piano = currentLayer()) {
            selezionaTutti(piano->listItem());
            traslaSelezioneCm(m_scene->listSelectedItem(true, false), dialogo.valueX(), dialogo.valueY(),
                              dialogo.valueZ(), false, false);
            m_scene->clearSelection();
            // With the selection cleared, this classification gives kNessuna. A state left over
            // from the temporary selection would send the next command down its selection branch.
            m_statoSelezione = verificaSelezione(false);
        }
    } else {
        traslaSelezioneCm(m_scene->listSelectedItem(true, false), dialogo.valueX(), dialogo.valueY(),
                          dialogo.valueZ(), true, dialogo.trasVertex());
    }
}

// Moves the floors one at a time through a temporary selection. The vertical shift is passed as 0,
// so only the X and Y values of the dialog are used.
void MainWindow::on_actionTrasla_disegno_triggered()
{
    DialogTrasla dialogo(this, false);
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    {
        // Declared before the loop and destroyed after it, so the moves of all floors fall inside
        // the one macro.
        const MacroAnnullabile macro(undoStack, tr("Trasla disegno"));
        QScopedValueRollback<bool> tutti(selezionaTutto, true);
        for (CTipoLucRec* piano : std::as_const(mainHdl)) {
            const PianoAbilitato abilitato(piano);
            selezionaTutti(piano->listItem());
            traslaSelezioneCm(m_scene->listSelectedItem(true, false), dialogo.valueX(), dialogo.valueY(), 0, true,
                              false);
            // Needed between floors: the next pass reads the scene's selection again, and elements
            // still selected from this floor could be moved a second time.
            m_scene->clearSelection();
        }
    }
    // Outside the block, so the macro is closed and the flag restored before the now empty
    // selection is classified.
    m_statoSelezione = verificaSelezione(false);
}

void MainWindow::on_actionRuota_triggered()
{
    DialogRuota dialogo(this, gPOX.origineLocale);
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    // The dialog is gone once this function returns, so the angle is kept in a member for the
    // click tool.
    m_tmpdoubleVal1 = dialogo.angle();
    if (dialogo.clickMouse()) {
        entraModoClick(kSetClickMouseRotation, &Scene::setRotateCursor);
        return;
    }
    Ogre::Vector3 centroCloud;
    const QPointF centro = centroOrigine(dialogo.isLocal(), centroCloud);
    if (m_statoSelezione != kNessuna)
        ruotaSelezioneCm(m_list_currentSelection, centro, centroCloud, dialogo.angle());
    else
        ruotaPianoCm(currentLayer(), centro, centroCloud, dialogo.angle());
}

void MainWindow::on_actionRuota_disegno_triggered()
{
    DialogRuota dialogo(this, gPOX.origineLocale);
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    QScopedValueRollback<bool> tutti(selezionaTutto, true);
    const MacroAnnullabile macro(undoStack, tr("Ruota disegno"));
    m_tmpdoubleVal1 = dialogo.angle();
    if (dialogo.clickMouse()) {
        entraModoClick(kSetClickMouseRotation, &Scene::setRotateCursor);
    } else {
        // The centre is worked out once and shared by all floors; turning each about a centre of
        // its own would put them out of line with one another.
        Ogre::Vector3 centroCloud;
        const QPointF centro = centroOrigine(dialogo.isLocal(), centroCloud);
        for (CTipoLucRec* piano : std::as_const(mainHdl))
            ruotaPianoCm(piano, centro, centroCloud, dialogo.angle());
    }
}

void MainWindow::on_actionRototrasla_triggered()
{
    DialogRototrasla dialogo(this);
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    // Stored in a member before the branch because the four-click tool outlives this call; the
    // typed-values path below uses the same list.
    listaPerRototrala4Punti = m_scene->listSelectedItem(true, false);
    if (dialogo.is4click()) {
        m_tmpboolVal1 = dialogo.scaled();
        entraModoClick(kSetClickMouseRototrasla_1, &Scene::setRototrasla_1Cursor);
        return;
    }
    // The centre is carried along with the shift: a rotation centre of (2, 3) with a shift of (10,
    // 0) is passed as (12, 3).
    const QPointF centro = dialogo.centerRot() + dialogo.traslation();
    if (m_statoSelezione != kNessuna)
        rototraslaSelezioneCm(listaPerRototrala4Punti, centro, dialogo.traslation(), dialogo.angle(), dialogo.scale());
    else
        rototraslaPianoCm(currentLayer(), centro, dialogo.traslation(), dialogo.angle(), dialogo.scale());
}

void MainWindow::on_actionRototrasla_disegno_triggered()
{
    // Cleared before the dialog opens, so a cancelled dialog or typed values leave it false. Only
    // the four-click choice sets it, once the tool is armed.
    rotoTraslaInteroDisegno = false;
    DialogRototrasla dialogo(this);
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    listaPerRototrala4Punti = m_scene->listSelectedItem(true, false);
    if (dialogo.is4click()) {
        m_tmpboolVal1 = dialogo.scaled();
        entraModoClick(kSetClickMouseRototrasla_1, &Scene::setRototrasla_1Cursor);
        rotoTraslaInteroDisegno = true;
        return;
    }
    rototraslaDisegno(dialogo.centerRot() + dialogo.traslation(), dialogo.traslation(), dialogo.angle(),
                      dialogo.scale());
}

// Expects a centre that already includes spostamento, as the command above computes it, and a
// valid m_scene. It takes the elements straight from each floor, not from the list of selected
// items kept for the clicks.
void MainWindow::rototraslaDisegno(QPointF centro, QPointF spostamento, qreal angolo, qreal scala)
{
    const MacroAnnullabile macro(undoStack, tr("Roto-trasla disegno"));
    for (CTipoLucRec* piano : std::as_const(mainHdl)) {
        const PianoAbilitato abilitato(piano);
        const QList<CTipiElementi*> elementi = piano->listItem();
        selezionaTutti(elementi);
        // An empty floor is skipped, so the transform is not called with an empty list.
        if (!elementi.isEmpty())
            rototraslaSelezioneCm(elementi, centro, spostamento, angolo, scala);
        m_scene->clearSelection();
    }
}

// The fixed point depends on the choice in the dialog: a later click, the middle of the
// selection's rectangle, or the global or local origin. With nothing selected, the origin choice
// deforms all of the active floor.
void MainWindow::on_actionDeforma_triggered()
{
    DialogDeforma dialogo(this, gPOX.origineLocale, m_statoSelezione == kNessuna);
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    QScopedValueRollback<bool> tutti(selezionaTutto, true);
    // All three coefficients are stored before the click branch, which returns at once and leaves
    // the work to the scene.
    m_tmpdoubleVal1 = dialogo.coef_X();
    m_tmpdoubleVal2 = dialogo.coef_Y();
    m_tmpdoubleVal3 = dialogo.coef_Z();
    if (dialogo.tipoDef() == DialogDeforma::kClickMouse) {
        entraModoClick(kSetClickMouseDeformation, &Scene::setDeformaCursor);
        return;
    }
    Ogre::Vector3 centroCloud(0, 0, 0);
    QPointF centro;
    // This is the middle of the bounding rectangle, not a centre of mass; centroCloud stays at
    // zero in this case.
    if (dialogo.tipoDef() == DialogDeforma::kBaricentro)
        centro = riquadroSelezione().center();
    else
        centro = centroOrigine(dialogo.isLocal(), centroCloud);
    {
        // The inner block ends before usaRenderOneFrame, so the flag has its former value again
        // when that call is made.
        QScopedValueRollback<bool> senza3D(aggiornaSubito3D, false);
        if (m_statoSelezione == kNessuna && dialogo.tipoDef() != DialogDeforma::kBaricentro) {
            if (CTipoLucRec* piano = currentLayer())
                deformaSelezioneCm(piano->listItem(), centro, centroCloud, dialogo.coef_X(), dialogo.coef_Y(),
                                   dialogo.coef_Z());
            m_scene->clearSelection();
        } else {
            deformaSelezioneCm(m_scene->listSelectedItem(true, false), centro, centroCloud, dialogo.coef_X(),
                               dialogo.coef_Y(), dialogo.coef_Z());
        }
    }
    usaRenderOneFrame();
}

void MainWindow::on_actionDeforma_disegno_triggered()
{
    DialogDeforma dialogo(this, gPOX.origineLocale, m_statoSelezione == kNessuna);
    // This command has no click branch: the coefficients are applied to every floor as soon as the
    // dialog is accepted.
    dialogo.disableClickMouse();
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    {
        const MacroAnnullabile macro(undoStack, tr("Deforma disegno"));
        QScopedValueRollback<bool> tutti(selezionaTutto, true);
        m_tmpdoubleVal1 = dialogo.coef_X();
        m_tmpdoubleVal2 = dialogo.coef_Y();
        m_tmpdoubleVal3 = dialogo.coef_Z();
        Ogre::Vector3 centroCloud;
        const QPointF centro = centroOrigine(dialogo.isLocal(), centroCloud);
        for (CTipoLucRec* piano : std::as_const(mainHdl)) {
            const PianoAbilitato abilitato(piano);
            selezionaTutti(piano->listItem());
            deformaSelezioneCm(m_scene->listSelectedItem(true, false), centro, centroCloud, dialogo.coef_X(),
                               dialogo.coef_Y(), dialogo.coef_Z());
            m_scene->clearSelection();
        }
    }
}

void MainWindow::on_actionInverti_triggered()
{
    DialogInverti dialogo(this, gPOX.origineLocale, m_statoSelezione == kNessuna);
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    // These hold the dialog's choices for the click tool. They are shared scratch members: the
    // roto-translation commands store their scale choice in m_tmpboolVal1, so each command sets
    // what it needs before arming its tool.
    m_tmpboolVal2 = dialogo.asseX();
    m_tmpboolVal1 = dialogo.asseY();
    // The X-axis choice flips across the horizontal axis: it changes the sign of y.
    const bool asseX = dialogo.asseY();
    // The local names tell which coordinate changes sign, not which axis was picked. Picking only
    // the X axis gives asseX false and asseY true, so about the origin (4, 3) becomes (4, -3).
    const bool asseY = dialogo.asseX();
    switch (dialogo.tipoInv()) {
    case DialogInverti::kClickMouse:
        entraModoClick(kSetClickMouseReversal, &Scene::setInvertiCursor);
        break;
    case DialogInverti::kBaricentro: {
        // The plan point is the rectangle's middle, while the Ogre vector carries its left and
        // top. A rectangle at (10, 20), 30 wide and 40 high, gives the point (25, 40) and the
        // vector (10, 0, 20).
        const QRectF riquadro = riquadroSelezione();
        invertiSelezioneCm(m_scene->listSelectedItem(true, false), riquadro.center(),
                           Ogre::Vector3(Ogre::Real(riquadro.left()), 0, Ogre::Real(riquadro.top())), asseX, asseY);
        break;
    }
    default: {
        Ogre::Vector3 centroCloud;
        const QPointF centro = centroOrigine(dialogo.isLocal(), centroCloud);
        if (m_statoSelezione != kNessuna)
            invertiSelezioneCm(m_scene->listSelectedItem(true, false), centro, centroCloud, asseX, asseY);
        else
            invertiPianoCm(currentLayer(), centro, centroCloud, asseX, asseY);
        break;
    }
    }
}

void MainWindow::on_actionInverti_disegno_triggered()
{
    // Every floor about the origin, as the other whole-drawing commands do: there is no
    // selection to take a barycentre of.
    DialogInverti dialogo(this, gPOX.origineLocale, true);
    dialogo.disableClickMouse();
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    // The X-axis choice flips across the horizontal axis: it changes the sign of y.
    const bool asseX = dialogo.asseY();
    const bool asseY = dialogo.asseX();
    Ogre::Vector3 centroCloud;
    // Computed before the loop, so every floor is mirrored about the same point.
    const QPointF centro = centroOrigine(dialogo.isLocal(), centroCloud);
    {
        const MacroAnnullabile macro(undoStack, tr("Inverti disegno"));
        QScopedValueRollback<bool> tutti(selezionaTutto, true);
        for (CTipoLucRec* piano : std::as_const(mainHdl)) {
            const PianoAbilitato abilitato(piano);
            selezionaTutti(piano->listItem());
            invertiSelezioneCm(m_scene->listSelectedItem(true, false), centro, centroCloud, asseX, asseY);
            m_scene->clearSelection();
        }
    }
    m_statoSelezione = verificaSelezione(false);
}

// Turns the selection about the middle of its own rectangle, so it stays in place: one 40 by 20 at
// (0, 0) turns about (20, 10) and after a quarter turn is 20 by 40 around that same point. No
// scene counts as no selection, and both end in the message.
void MainWindow::ruotaSelezione90(qreal angolo)
{
    const QList<CTipiElementi*> elementi = m_scene ? m_scene->listSelectedItem(true, false) : QList<CTipiElementi*>();
    if (elementi.isEmpty()) {
        utility::alertMessage(tr("Nessun elemento selezionato"));
        return;
    }
    ruotaSelezioneCm(elementi, riquadroSelezione().center(), Ogre::Vector3(0, 0, 0), angolo);
}

// Mirrors the selection within its own rectangle. Exactly one of the two flags passed on is true,
// scambiaX or its opposite, so a single call never flips both coordinates.
void MainWindow::invertiSelezioneRiquadro(bool scambiaX)
{
    QScopedValueRollback<bool> tutti(selezionaTutto, true);
    const QList<CTipiElementi*> elementi = m_scene ? m_scene->listSelectedItem(true, false) : QList<CTipiElementi*>();
    if (elementi.isEmpty()) {
        utility::alertMessage(tr("Nessun elemento selezionato"));
        return;
    }
    const QRectF riquadro = riquadroSelezione();
    invertiSelezioneCm(elementi, riquadro.center(),
                       Ogre::Vector3(Ogre::Real(riquadro.left()), 0, Ogre::Real(riquadro.top())), scambiaX, !scambiaX);
}

void MainWindow::on_toolButton_orario_clicked()
{
    // The two quarter-turn buttons differ only in the sign of this angle.
    ruotaSelezione90(-90);
}

void MainWindow::on_toolButton_antiorario_clicked()
{
    ruotaSelezione90(90);
}

void MainWindow::on_toolButton_specchioverticale_clicked()
{
    invertiSelezioneRiquadro(true);
}

void MainWindow::on_toolButton_specchioorizzontale_clicked()
{
    invertiSelezioneRiquadro(false);
}

// Asks for no values: it arms the stretch tool straight away and limits it to the active floor.
// The scene is tested first because entraModoClick uses it unchecked.
void MainWindow::on_actionStira_Piano_Attivo_triggered()
{
    if (!m_scene)
        return;
    entraModoClick(kSetStretch, &Scene::setStretchCursor);
    m_scene->m_stiraTuttiIPiani = false;
    // The view is optional here: without it the tool is still armed, just without the hint.
    if (m_view) {
        m_view->setToolTip(tr("Traccia linea orizzontale o verticale"));
        m_view->setToolTipDuration(kDurataSuggerimentoStira);
    }
}

void MainWindow::on_actionStira_triggered()
{
    if (!m_scene)
        return;
    on_actionStira_Piano_Attivo_triggered();
    // Has to come after the call above, which arms the tool but also sets this flag to false.
    m_scene->m_stiraTuttiIPiani = true;
}

// Needs ui to be set up already, and is meant to run once: Qt keeps duplicate connections, so a
// second call would run each command twice per click. The slot names also fit the pattern of
// QMetaObject::connectSlotsByName, which would double them in the same way if it connected them
// too.
void MainWindow::collegaTrasforma()
{
    connect(ui->toolButton_orario, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_orario_clicked);
    connect(ui->toolButton_antiorario, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_antiorario_clicked);
    connect(ui->toolButton_specchioverticale, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_specchioverticale_clicked);
    connect(ui->toolButton_specchioorizzontale, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_specchioorizzontale_clicked);
    connect(ui->actionTrasla, &QAction::triggered, this, &MainWindow::on_actionTrasla_triggered);
    connect(ui->actionRuota, &QAction::triggered, this, &MainWindow::on_actionRuota_triggered);
    connect(ui->actionInverti, &QAction::triggered, this, &MainWindow::on_actionInverti_triggered);
    connect(ui->actionDeforma, &QAction::triggered, this, &MainWindow::on_actionDeforma_triggered);
    connect(ui->actionRototrasla, &QAction::triggered, this, &MainWindow::on_actionRototrasla_triggered);
    connect(ui->actionStira_Piano_Attivo, &QAction::triggered, this,
            &MainWindow::on_actionStira_Piano_Attivo_triggered);
    connect(ui->actionTrasla_disegno, &QAction::triggered, this, &MainWindow::on_actionTrasla_disegno_triggered);
    connect(ui->actionRuota_disegno, &QAction::triggered, this, &MainWindow::on_actionRuota_disegno_triggered);
    connect(ui->actionInverti_disegno, &QAction::triggered, this, &MainWindow::on_actionInverti_disegno_triggered);
    connect(ui->actionDeforma_disegno, &QAction::triggered, this, &MainWindow::on_actionDeforma_disegno_triggered);
    connect(ui->actionRototrasla_disegno, &QAction::triggered, this,
            &MainWindow::on_actionRototrasla_disegno_triggered);
    connect(ui->actionStira, &QAction::triggered, this, &MainWindow::on_actionStira_triggered);
}
