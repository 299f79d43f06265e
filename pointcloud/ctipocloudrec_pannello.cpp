// The cloud's selection, mouse handling and properties page.
#include "pointcloud/ctipocloudrec.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globalrecords.h"
#include "pointcloud/ovisepointcloud.h"
#include "pointcloud/tabellacheckboxcloud.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"

#include <OgreSceneNode.h>
#include <QAbstractButton>
#include <QDial>
#include <QGraphicsSceneMouseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>

namespace {

// The panel's controls are found by name: the page may be missing from a reduced form,
// and then there is nothing to fill.
template <typename T>
T* controllo(MainWindow* win, const char* nome)
{
    return win->findChild<T*>(QLatin1String(nome));
}

template <typename T>
void abilita(MainWindow* win, const char* nome, bool abilitato)
{
    if (auto* w = controllo<T>(win, nome))
        w->setEnabled(abilitato);
}

// An input field with this name takes precedence over a label, and if neither exists nothing
// happens. Signals are not blocked here, so a changed QLineEdit still emits textChanged, though
// not textEdited.
void testo(MainWindow* win, const char* nome, const QString& valore)
{
    if (auto* campo = controllo<QLineEdit>(win, nome))
        campo->setText(valore);
    else if (auto* etichetta = controllo<QLabel>(win, nome))
        etichetta->setText(valore);
}

void dial(MainWindow* win, const char* nome, double angolo)
{
    constexpr int kZeroDial = 270;
    constexpr long kGiroDial = 360;
    // The subtraction can go below zero and % keeps the sign, so negative results get a full turn
    // added: 90 gives 180, 300 gives -30 and then 330, and -90 gives 360, which wraps to 0. The
    // blocker keeps setValue from emitting valueChanged, so showing a rotation is not taken for
    // the user turning the dial.
    if (auto* d = controllo<QDial>(win, nome)) {
        const QSignalBlocker blocco(d);
        // The dial turns the other way from 270; any angle lands on its circle.
        const long posizione = (kZeroDial - std::lround(angolo)) % kGiroDial;
        d->setValue(int(posizione < 0 ? posizione + kGiroDial : posizione));
    }
}

// Rebuilds the table from scratch, one row per group in the order of pointClouds(). A null cloud
// leaves it with no rows.
void riempiTabella(QTableWidget* tabella, const CTipoCloudRec* cloud)
{
    // Cell widgets are kept apart from the items, so they are deleted here while their rows still
    // exist. cellWidget returns null for a cell without one, and deleting null does nothing.
    for (int r = 0; r < tabella->rowCount(); ++r) {
        for (int c = 0; c < tabella->columnCount(); ++c)
            delete tabella->cellWidget(r, c);
    }
    tabella->clearContents();
    tabella->setRowCount(0);
    if (!cloud)
        return;
    constexpr int kLarghezzaCheck = 30;
    constexpr int kLarghezzaNome = 150;
    constexpr int kColonne = 3;
    // Columns are only ever added: a table that already has more than three keeps its extra ones.
    if (tabella->columnCount() < kColonne)
        tabella->setColumnCount(kColonne);
    tabella->setColumnWidth(0, kLarghezzaCheck);
    tabella->setColumnWidth(1, kLarghezzaNome);
    const auto& gruppi = cloud->pointClouds();
    tabella->setRowCount(gruppi.size());
    for (int r = 0; r < gruppi.size(); ++r) {
        OViSEPointcloud* gruppo = gruppi.at(r);
        tabella->setItem(r, TabellaCheckBoxCLOUD::kColonnaVisibile, new QTableWidgetItem());
        auto* visibile = new TabellaCheckBoxCLOUD(tabella, r, nullptr);
        visibile->setChecked(gruppo->visibile());
        tabella->setCellWidget(r, TabellaCheckBoxCLOUD::kColonnaVisibile, visibile);
        auto* nome = new QTableWidgetItem(gruppo->name());
        // The row carries a bare pointer to its group and does not own it. It is good only while
        // that group lives, so the table has to be refilled when groups are removed.
        nome->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(gruppo)));
        tabella->setItem(r, TabellaCheckBoxCLOUD::kColonnaNome, nome);
        auto* punti = new QTableWidgetItem(QLocale().toString(gruppo->pointCount()));
        // The point count is derived from the group, so its cell is read-only. The name cell keeps
        // the default flags, which allow editing.
        punti->setFlags(punti->flags() & ~Qt::ItemIsEditable);
        tabella->setItem(r, TabellaCheckBoxCLOUD::kColonnaPunti, punti);
    }
}

void coloreBottone(MainWindow* win, const char* nome, const QColor& valore)
{
    if (auto* pulsante = controllo<ColorButton>(win, nome)) {
        const QSignalBlocker blocco(pulsante);
        pulsante->setColor(valore);
    }
}

} // namespace

// Picks the cloud the panel describes and reports in selezionate how many clouds are selected. The
// two results must be read together: null with a count above 1 means several clouds, null with 0
// means nothing to show, and a cloud with 0 is the floor's only one, shown without being selected.
CTipoCloudRec* CTipoCloudRec::cloudPannello(MainWindow* win, int& selezionate)
{
    selezionate = 0;
    if (!win)
        return nullptr;
    CTipoCloudRec* trovata = nullptr;
    for (CTipiElementi* elemento : win->m_list_currentSelection) {
        // The selection mixes element kinds; the cast passes over everything that is not a cloud,
        // so one cloud selected together with other elements still counts as single.
        if (auto* cloud = dynamic_cast<CTipoCloudRec*>(elemento)) {
            ++selezionate;
            trovata = cloud;
        }
    }
    if (selezionate == 1)
        return trovata;
    if (selezionate > 1)
        return nullptr;
    // None selected: the current floor's only cloud, if it has exactly one.
    CTipoLucRec* piano = win->currentLayer();
    if (!piano)
        return nullptr;
    int contate = 0;
    // Only direct children of the floor are looked at, so a cloud nested inside another item is
    // not counted. trovata ends up as the last one met, which is why it is returned only when the
    // count is exactly 1.
    for (QGraphicsItem* figlio : piano->childItems()) {
        if (figlio->type() == tipoItem(TYPE_CLOUD)) {
            ++contate;
            trovata = dynamic_cast<CTipoCloudRec*>(figlio);
        }
    }
    return contate == 1 ? trovata : nullptr;
}

// Brings the whole page in line with the current selection and floor. cloudPannello decides
// between three states: one cloud, several, or none. The section controls further down are filled
// in all three, because their values come from the floor and from gPOE and not from a cloud.
void CTipoCloudRec::fillUserFields(MainWindow* win)
{
    if (!win)
        return;
    int selezionate = 0;
    CTipoCloudRec* cloud = cloudPannello(win, selezionate);
    if (auto* tabella = controllo<QTableWidget>(win, "tableWidget_cloud"))
        riempiTabella(tabella, cloud);
    MyFormatter& lunghezza = win->FormatLunghezza();
    if (cloud) {
        testo(win, "tiposelezione_cloud", win->stSingola);
        abilita<QWidget>(win, "groupBox_rotXYZ", true);
        abilita<QWidget>(win, "frame_quotariferimento", true);
        dial(win, "dial_cloud_rotX", cloud->rotazioneX());
        dial(win, "dial_cloud_rotY", cloud->rotazioneY());
        dial(win, "dial_cloud_rotZ", cloud->rotazioneZ());
        testo(win, "lineEdit_cloud_rotX", win->FormatAngle().formatReal(cloud->rotazioneX()));
        testo(win, "lineEdit_cloud_rotY", win->FormatAngle().formatReal(cloud->rotazioneY()));
        testo(win, "lineEdit_cloud_rotZ", win->FormatAngle().formatReal(cloud->rotazioneZ()));
        testo(win, "lineEdit_quotariferimento", lunghezza.formatReal(cloud->quotaRIferimento()));
        // %L1 writes the count with the locale's digit grouping. The lowest height is the y of the
        // bounding volume, since y is the vertical axis of the points.
        testo(win, "label_numerodipunti", QStringLiteral("%L1 zMin: %2")
                                              .arg(cloud->numeroDiPunti())
                                              .arg(lunghezza.formatReal(cloud->boundingVolume().getMinimum().y)));
        abilita<QWidget>(win, "groupBox_creaoggetto", true);
    } else if (selezionate > 1) {
        testo(win, "tiposelezione_cloud", QStringLiteral("Multipla"));
        abilita<QWidget>(win, "groupBox_rotXYZ", true);
        // The reference height belongs to a single cloud, so with several selected its frame is
        // disabled and its field emptied, while rotation and object creation remain available.
        abilita<QWidget>(win, "frame_quotariferimento", false);
        testo(win, "label_numerodipunti", QString());
        testo(win, "lineEdit_quotariferimento", QString());
        abilita<QWidget>(win, "groupBox_creaoggetto", true);
    } else {
        testo(win, "tiposelezione_cloud", QStringLiteral("Default"));
        abilita<QWidget>(win, "groupBox_rotXYZ", false);
        abilita<QWidget>(win, "frame_quotariferimento", false);
        abilita<QWidget>(win, "groupBox_creaoggetto", false);
        testo(win, "label_numerodipunti", QString());
        testo(win, "lineEdit_quotariferimento", QString());
    }

    CTipoLucRec* piano = win->currentLayer();
    const double quotaSezione = piano ? piano->quotaSezioneCLoud() : 0;
    if (auto* slider = controllo<QSlider>(win, "horizontalSlider_quotasezione")) {
        const QSignalBlocker blocco(slider);
        // The slider holds whole units only: a height of 12.6 puts it at 13 while the text field
        // is formatted from the unrounded 12.6. With its signals blocked, the rounded value cannot
        // come back through valueChanged and replace the exact one.
        slider->setValue(int(std::lround(quotaSezione)));
    }
    testo(win, "lineEdit_quotasezione", lunghezza.formatReal(quotaSezione));
    if (auto* slider = controllo<QSlider>(win, "horizontalSlider_spessoresezione")) {
        const QSignalBlocker blocco(slider);
        slider->setValue(int(std::lround(win->gPOE.spessoreSezione)));
    }
    testo(win, "lineEdit_spessoresezione", lunghezza.formatReal(win->gPOE.spessoreSezione));
    coloreBottone(win, "pushButton_coloresezione", win->gPOE.colorePianoSezione);
    coloreBottone(win, "pushButton_coloresezione_pianta", win->gPOE.coloreSezionePianta);
    if (piano) {
        // The section height is relative to the floor, and this label shows the absolute one: a
        // floor at 300 with a section at 120 gives 420.
        testo(win, "label_quotasezione", lunghezza.formatReal(piano->getQuotaLuc() + quotaSezione));
        if (auto* check = controllo<QAbstractButton>(win, "checkBox_abilitasezione")) {
            const QSignalBlocker blocco(check);
            check->setChecked(piano->vediSezioneCloud());
        }
        if (auto* check = controllo<QAbstractButton>(win, "checkBox_abilitasezione3D")) {
            const QSignalBlocker blocco(check);
            check->setChecked(piano->vediSezioneCLoud3D());
        }
    }
}

// ---- selection and mouse --------------------------------------------------------------------------

QVariant CTipoCloudRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    MainWindow* win = myDocument();
    // Qt sends this before the selection changes, with the proposed state in value; returning
    // false refuses it. A refusal leaves before the selection list is touched, so the list and the
    // scene stay in agreement.
    if (change == ItemSelectedChange) {
        const bool selezionato = value.toBool();
        // A selected cloud is lifted by kZValueSelezione and lowered again when deselected.
        // Testing against kZValueSoglia both ways keeps a repeated notification from shifting it
        // twice.
        if (!selezionato && zValue() > kZValueSoglia)
            setZValue(zValue() - kZValueSelezione);
        auto* scena = dynamic_cast<Scene*>(scene());
        // Selecting is refused during a window zoom, when currentStateId does not accept this
        // element, and for a cloud that is part of an object. Deselecting is never refused.
        const bool rifiutata = (scena && scena->sceneMode == kZoomWindow) || (win && !win->currentStateId(this))
                               || (parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI));
        if (selezionato && rifiutata)
            return QVariant(false);
        if (win) {
            CTipiElementi* elemento = this;
            if (selezionato) {
                // The state is worked out before the append: a cloud joining an empty list gives
                // kCloud, and one joining other elements gives kMista, even if those are clouds
                // too.
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kCloud : kMista;
                win->m_list_currentSelection.append(elemento);
            } else {
                win->m_list_currentSelection.removeOne(elemento);
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
            }
            // This must follow the list update, because cloudPannello counts from
            // m_list_currentSelection and not from the scene's own selection.
            fillUserFields(win);
        }
        if (selezionato && zValue() < kZValueSoglia)
            setZValue(zValue() + kZValueSelezione);
        update();
    } else if (change == ItemSelectedHasChanged) {
        fillUserFields(win);
    } else if (change == ItemPositionChange) {
        // The step is taken before the move: the points follow it once it is made.
        m_spostamento = mapToScene(mapFromParent(value.toPointF())) - scenePos();
    } else if (change == ItemPositionHasChanged) {
        // The step is used once and cleared, so a later notification without a fresh step cannot
        // move the points again.
        const QPointF spostamento = m_spostamento;
        m_spostamento = QPointF();
        const QPointF c = mapToScene(rect().center());
        const bool aggiorna = win && win->view3dSopra() && win->view3dSotto();
        // Plan y is the z axis of the points and their height stays put: dragging the rectangle by
        // (50, -20) moves each group by (50, 0, -20).
        for (OViSEPointcloud* gruppo : m_gruppi)
            gruppo->trasla(float(spostamento.x()), 0, float(spostamento.y()), aggiorna);
        // The groups moved the centre too: the rectangle's holds.
        setCentro(float(c.x()), 0, float(c.y()));
        seguiPianoSezione();
        needRecalculate();
        if (win && !m_gruppi.isEmpty())
            win->usaRenderOneFrame();
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void CTipoCloudRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    MainWindow* win = myDocument();
    // The flag must be up while the press handler runs, since that is where the selection takes
    // place and itemChange is called. It is lowered again at the end so that later clicks are
    // filtered as usual.
    if (win)
        win->selezionaTutto = true;
    QGraphicsRectItem::mousePressEvent(event);
    if (win) {
        win->controlloLarghezzaPannello();
        // Read after the press, because itemChange has by then brought m_statoSelezione up to
        // date.
        win->aggiustaMenu(win->m_statoSelezione);
        win->selezionaTutto = false;
    }
}
