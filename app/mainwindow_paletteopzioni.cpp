// The tracing options under the kind palette: how a segment, polygon, dimension, text,
// rectangle, stair, mesh, arc or circle is traced. Each sets one value the scene reads
// while drawing; in two-click entry some also set the scene's tool directly.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGraphicsScene>
#include <QList>
#include <QRectF>
#include <QToolButton>
#include <QtGlobal>

namespace {

// The polygon kind combo's entry for a hip roof.
constexpr int kVocePadiglione = 2;
// A text without a fixed width lays out on one line.
constexpr qreal kLarghezzaTestoLibera = -1;

// Only in two-click entry does an option choose the tool itself.
void strumentoDueClick(MainWindow& win, Mode modo)
{
    // Outside two-click entry the scene's mode stays as it was, so callers can pass a tool every
    // time and still set their curve type afterwards.
    if (win.m_insert2Click && win.getScene())
        win.getScene()->sceneMode = modo;
}

// Unlike the tool, the curve type is set in both ways of entry. Circles, arcs and ellipses share
// this one value, so a choice made on one page holds for the others.
void tipoCurva(MainWindow& win, int tipo)
{
    if (Scene* scena = win.getScene())
        scena->setTipoCurve(tipo);
}

// The selected texts; none without a scene.
QList<CTipoTxtRec*> testiSelezionati(MainWindow& win)
{
    // The selection can mix kinds of element: the cast below keeps the texts and drops the rest.
    // An empty list tells the callers that no text changed and the document need not be marked.
    QList<CTipoTxtRec*> testi;
    Scene* scena = win.getScene();
    if (!scena)
        return testi;
    for (CTipiElementi* elemento : scena->listSelectedItem(false)) {
        if (auto* testo = dynamic_cast<CTipoTxtRec*>(elemento))
            testi << testo;
    }
    return testi;
}

// Sets the arc type in the scene, then makes the menu pair and the arc page agree with it. With
// settore, actionAperto is unchecked, actionSettore is checked and the button looked up is
// toolButton_arcoconsettore.
void tipoArco(MainWindow& win, ArcType tipo)
{
    strumentoDueClick(win, kSetClickMouseArc_1);
    if (Scene* scena = win.getScene())
        scena->setTipoArco(tipo);
    // A click on a checkable entry flips its mark before triggered() arrives, so both marks are
    // written here: choosing the same type twice leaves its entry checked. setChecked() emits
    // toggled() but not triggered(), so the handlers do not run again.
    win.ui->actionAperto->setChecked(tipo == arco);
    win.ui->actionSettore->setChecked(tipo == settore);
    // The arc page's own pair follows when that page is built.
    const QString pulsante = tipo == arco ? QStringLiteral("toolButton_arcoaperto") : QStringLiteral("toolButton_arcoconsettore");
    if (auto* scelto = win.findChild<QToolButton*>(pulsante))
        scelto->setChecked(true);
}

// The radius and three-point options of the circle and arc pages move together, and the
// menu's curve entries follow them.
void curvaCentroRaggio(MainWindow& win, Mode dueClick)
{
    // The tool is the only thing that differs between callers: the arc button passes
    // kSetClickMouseArc_1, the circle button and the menu entry kSetClickMouseCircle_1.
    strumentoDueClick(win, dueClick);
    tipoCurva(win, kcurvecentroraggio);
    win.ui->actionCentro_e_raggio->setChecked(true);
    win.ui->actionTre_punti->setChecked(false);
    // Both pages' buttons are checked whichever page was clicked, because the curve type is common
    // to them. The handlers listen to clicked(), which setChecked() does not emit, so this cannot
    // call back into this function.
    win.ui->toolButton_cerchiraggio->setChecked(true);
    win.ui->toolButton_archiraggio->setChecked(true);
}

// The counterpart of curvaCentroRaggio(): it must write the same controls with the opposite marks,
// so a control added to one belongs in the other too. Its callers pass kDrawArc or kDrawCircle.
void curvaTrePunti(MainWindow& win, Mode dueClick)
{
    strumentoDueClick(win, dueClick);
    tipoCurva(win, kcurvetrepunti);
    win.ui->actionCentro_e_raggio->setChecked(false);
    win.ui->actionTre_punti->setChecked(true);
    win.ui->toolButton_cerchi3punti->setChecked(true);
    win.ui->toolButton_archi3punti->setChecked(true);
}

} // namespace

// The three segment options write one field, so the last click wins. Nothing already drawn is
// touched here.
void MainWindow::on_toolButton_Segmento_libero_clicked()
{
    modoOperativo = modoSegmentoLibero;
}

void MainWindow::on_toolButton_segmento_0_90_clicked()
{
    modoOperativo = modoSegOrtog;
}

void MainWindow::on_toolButton_segmento_angolo_fisso_clicked()
{
    modoOperativo = modoSegObliquo;
}

// Polygons keep their mode in a field of their own: a choice here leaves the segment option as it
// was.
void MainWindow::on_toolButton_poligono_clicked()
{
    modoOperativoPoligoni = modoPoligono;
}

void MainWindow::on_toolButton_poligono_2_clicked()
{
    // The mode is stored before the combo moves, so anything that reacts to the combo's change
    // finds the new mode. Combo indices start at 0, so kVocePadiglione is the third entry and must
    // follow any reordering of the list.
    modoOperativoPoligoni = modoPadiglione;
    // The polygon page is not always built: its combo follows when it is there.
    if (auto* tipo = findChild<QComboBox*>(QStringLiteral("comboBox_Poligono")))
        tipo->setCurrentIndex(kVocePadiglione);
}

void MainWindow::on_toolButton_manolibera_clicked()
{
    modoOperativoPoligoni = modoManoLibera;
}

// The five dimension options exclude each other through this single field; neither the scene nor
// its tool is touched here, even in two-click entry.
void MainWindow::on_toolButton_quoteorizvert_clicked()
{
    modoOperativoQuote = kOrizzontaleVerticale;
}

void MainWindow::on_toolButton_quoteorizz_clicked()
{
    modoOperativoQuote = kOrizzontale;
}

void MainWindow::on_toolButton_quotevert_clicked()
{
    modoOperativoQuote = kVerticale;
}

void MainWindow::on_toolButton_quoteangolo_clicked()
{
    modoOperativoQuote = kAngoloTecnigrafo;
}

void MainWindow::on_toolButton_quoteestremi_clicked()
{
    modoOperativoQuote = kPuntiEstremi;
}

void MainWindow::on_toolButton_testo_clicked()
{
    // The choice reaches three places: the mode, the default text if there is one, and the texts
    // now selected. The last two get the same flag and width.
    modoOperativoTesti = modoTesto;
    if (m_defaultText) {
        m_defaultText->setDimFix(false);
        m_defaultText->setTextWidth(kLarghezzaTestoLibera);
    }
    const QList<CTipoTxtRec*> testi = testiSelezionati(*this);
    for (CTipoTxtRec* testo : testi) {
        // Read before the width changes, since afterwards sceneBoundingRect() would give the new
        // extent and the area the text used to cover would be lost.
        const QRectF primaInScena = testo->sceneBoundingRect();
        testo->setDimFix(false);
        testo->setTextWidth(kLarghezzaTestoLibera);
        // The handles come after the new width, so that they are placed on the text's new extent.
        testo->updateHandles();
        // The old area is invalidated on the background layer, whose cached content a change to an
        // item does not renew. The loop runs only when getScene() returned a scene with selected
        // texts.
        m_scene->invalidate(primaInScena, QGraphicsScene::BackgroundLayer);
    }
    // No undo entry records this change: the document is marked changed instead.
    if (!testi.isEmpty())
        setWindowModified(true);
}

void MainWindow::on_toolButton_testoinrettangolo_clicked()
{
    modoOperativoTesti = modoTestoRect;
    // The default text gets only the flag: the rectangle below is taken from where a selected text
    // stands in the scene.
    if (m_defaultText)
        m_defaultText->setDimFix(true);
    const QList<CTipoTxtRec*> testi = testiSelezionati(*this);
    for (CTipoTxtRec* testo : testi) {
        testo->setDimFix(true);
        // The present extent becomes the rectangle, brought back into the text's own coordinates.
        // For an unrotated, unscaled text at (300, 200) whose box starts at its origin and
        // measures 80 by 20, the result is (0, 0, 80, 20), not a rectangle at (300, 200).
        testo->setRectDraw(testo->mapRectFromScene(testo->sceneBoundingRect()));
        testo->aggiornaPos();
        testo->updateHandles();
        testo->setDrawingRect(false);
    }
    // With no text selected the click changes only how texts are traced, and the document is not
    // marked.
    if (!testi.isEmpty())
        setWindowModified(true);
}

// Rectangle and stair options are kept by the scene, not by the window: a click made without a
// scene is dropped, not remembered.
void MainWindow::on_toolButton_rettangolocentro_clicked()
{
    if (m_scene)
        m_scene->setTipoRettangolo(kRettangoloCentro);
}

void MainWindow::on_toolButton_rettangolodiagonale_2_clicked()
{
    if (m_scene)
        m_scene->setTipoRettangolo(kRettangoloDiagonale);
}

// The three stair options set one value in the scene, each replacing the one before.
void MainWindow::on_toolButtonScaleRettangolo_clicked()
{
    if (m_scene)
        m_scene->setTipoScale(kScaleDiagonale);
}

void MainWindow::on_toolButton_ScaleVariabile_clicked()
{
    if (m_scene)
        m_scene->setTipoScale(kScaleLarghezzavariabile);
}

void MainWindow::on_toolButtonScaleFissa_clicked()
{
    if (m_scene)
        m_scene->setTipoScale(kScaleLarghezzafissa);
}

// The kind goes to the default mesh alone; unlike the text options, this does not alter the
// selected elements.
void MainWindow::on_toolButton_GridMesh_clicked()
{
    if (m_defaultMesh)
        m_defaultMesh->m_tipoMesh = CTipoMeshRec::kGridMesh;
}

void MainWindow::on_toolButton_Trimesh_clicked()
{
    if (m_defaultMesh)
        m_defaultMesh->m_tipoMesh = CTipoMeshRec::kTriMesh;
}

void MainWindow::on_toolButton_archiraggio_clicked()
{
    curvaCentroRaggio(*this, kSetClickMouseArc_1);
}

// In two-click entry the three-point arc uses kDrawArc, not the kSetClickMouseArc_1 of the radius
// option.
void MainWindow::on_toolButton_archi3punti_clicked()
{
    curvaTrePunti(*this, kDrawArc);
}

void MainWindow::on_toolButton_cerchiraggio_clicked()
{
    curvaCentroRaggio(*this, kSetClickMouseCircle_1);
}

void MainWindow::on_toolButton_cerchi3punti_clicked()
{
    curvaTrePunti(*this, kDrawCircle);
}

// Both ellipse options share the circle's two-click tool and differ from it by curve type alone.
// The menu's curve entries and the radius and three-point buttons keep their marks.
void MainWindow::on_toolButton_ellisseraggio_clicked()
{
    strumentoDueClick(*this, kSetClickMouseCircle_1);
    tipoCurva(*this, kcurvecentrorettangolo);
}

void MainWindow::on_toolButton_ellisserettangolo_clicked()
{
    strumentoDueClick(*this, kSetClickMouseCircle_1);
    tipoCurva(*this, kcurverettangolo);
}

// The menu entries serve circles and arcs alike, but in two-click entry they choose the circle's
// tool.
void MainWindow::on_actionCentro_e_raggio_triggered()
{
    curvaCentroRaggio(*this, kSetClickMouseCircle_1);
}

void MainWindow::on_actionTre_punti_triggered()
{
    curvaTrePunti(*this, kDrawCircle);
}

void MainWindow::on_actionAperto_triggered()
{
    tipoArco(*this, arco);
}

void MainWindow::on_actionSettore_triggered()
{
    tipoArco(*this, settore);
}

// Either entry of the button's menu chooses the bucket tool by the preference; the
// preferences entry then answers through its own command.
void MainWindow::on_toolButton_secchiello_triggered(QAction* /*azione*/)
{
    if (!m_scene)
        return;
    // The preference's values and the scene's modes are separate constants, so they are translated
    // one by one. Any value other than the first two falls to kSecchielloEntrambi. The bucket
    // button's click handler calls this too, and the action passed is ignored.
    switch (gPOF.modoSecchiello) {
    case kSecchielloClickNum:
        m_scene->sceneMode = kSecchielloClick;
        break;
    case kSecchielloRettangoloNum:
        m_scene->sceneMode = kSecchielloRettangolo;
        break;
    default:
        m_scene->sceneMode = kSecchielloEntrambi;
        break;
    }
}

// Must run once: a second call would connect every signal again and each click would run its
// handler twice.
void MainWindow::collegaPaletteOpzioni()
{
    connect(ui->toolButton_Segmento_libero, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_Segmento_libero_clicked);
    connect(ui->toolButton_segmento_0_90, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_segmento_0_90_clicked);
    connect(ui->toolButton_segmento_angolo_fisso, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_segmento_angolo_fisso_clicked);
    connect(ui->toolButton_poligono, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_poligono_clicked);
    connect(ui->toolButton_poligono_2, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_poligono_2_clicked);
    connect(ui->toolButton_manolibera, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_manolibera_clicked);
    connect(ui->toolButton_quoteorizvert, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_quoteorizvert_clicked);
    connect(ui->toolButton_quoteorizz, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_quoteorizz_clicked);
    connect(ui->toolButton_quotevert, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_quotevert_clicked);
    connect(ui->toolButton_quoteangolo, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_quoteangolo_clicked);
    connect(ui->toolButton_quoteestremi, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_quoteestremi_clicked);
    connect(ui->toolButton_testo, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_testo_clicked);
    connect(ui->toolButton_testoinrettangolo, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_testoinrettangolo_clicked);
    connect(ui->toolButton_rettangolocentro, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_rettangolocentro_clicked);
    connect(ui->toolButton_rettangolodiagonale_2, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_rettangolodiagonale_2_clicked);
    connect(ui->toolButtonScaleRettangolo, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButtonScaleRettangolo_clicked);
    connect(ui->toolButton_ScaleVariabile, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_ScaleVariabile_clicked);
    connect(ui->toolButtonScaleFissa, &QAbstractButton::clicked, this, &MainWindow::on_toolButtonScaleFissa_clicked);
    connect(ui->toolButton_GridMesh, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_GridMesh_clicked);
    connect(ui->toolButton_Trimesh, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Trimesh_clicked);
    connect(ui->toolButton_archiraggio, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_archiraggio_clicked);
    connect(ui->toolButton_archi3punti, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_archi3punti_clicked);
    connect(ui->toolButton_cerchiraggio, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_cerchiraggio_clicked);
    connect(ui->toolButton_cerchi3punti, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_cerchi3punti_clicked);
    connect(ui->toolButton_ellisseraggio, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_ellisseraggio_clicked);
    connect(ui->toolButton_ellisserettangolo, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_ellisserettangolo_clicked);
    connect(ui->actionCentro_e_raggio, &QAction::triggered, this, &MainWindow::on_actionCentro_e_raggio_triggered);
    connect(ui->actionTre_punti, &QAction::triggered, this, &MainWindow::on_actionTre_punti_triggered);
    connect(ui->actionAperto, &QAction::triggered, this, &MainWindow::on_actionAperto_triggered);
    connect(ui->actionSettore, &QAction::triggered, this, &MainWindow::on_actionSettore_triggered);
    // This is the button's triggered(), sent for an entry of its menu; its clicked() is connected
    // in collegaPaletteComandi().
    connect(ui->toolButton_secchiello, &QToolButton::triggered, this, &MainWindow::on_toolButton_secchiello_triggered);
}
