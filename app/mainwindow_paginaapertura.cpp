// The opening page's handlers: each field follows the panel's field pattern and acts on
// the selected openings, or on the default opening that new openings copy when none is
// selected. Width and inside/outside rebuild the openings through their walls, the
// position slides them along their walls, the frame material rebuilds generated frames;
// each in one undo entry.
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "commands/addcommand.h"
#include "commands/comandiapertura.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "commands/movecommand.h"
#include "core/globaliunit.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/comandoapplicainfisso.h"
#include "scene/ricostruzioneapertura.h"
#include "scene/scene.h"
#include "styles/materialicombobox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

#include <functional>
#include <optional>

namespace {

// Below this width the width request means "swap inside and outside".
constexpr qreal kLarghezzaInversione = 0.01;
// The opening's material slots.
constexpr int kSlotTelaio = 0;
constexpr int kSlotVetro = 1;
// The jamb sides as the scene's setters number them.
constexpr short kLatoSinistro = 0;
constexpr short kLatoDestro = 1;

CTipoAperturaRec* comeApertura(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_OPENING) ? dynamic_cast<CTipoAperturaRec*>(item) : nullptr;
}

CTipoAperturaRec* comeApertura(CTipiElementi* elemento)
{
    return elemento ? comeApertura(elemento->graphicsItem()) : nullptr;
}

// The openings of the window's current selection, in the order they were selected.
QList<CTipoAperturaRec*> apertureSelezionate(const MainWindow& win)
{
    QList<CTipoAperturaRec*> aperture;
    for (CTipiElementi* elemento : win.m_list_currentSelection) {
        if (CTipoAperturaRec* apertura = comeApertura(elemento))
            aperture << apertura;
    }
    return aperture;
}

bool leggiCampoApertura(MainWindow& win, QLineEdit* campo, qreal minimo, qreal& valore)
{
    return campopannello::leggi(win.FormatLunghezza(), campo, minimo, campopannello::kMassimo, valore);
}

// A field of any value handed to the scene's setter, which records it for the selected
// openings or sets the default opening.
void campoAScena(MainWindow& win, QLineEdit* campo, void (*applica)(Scene&, qreal))
{
    qreal valore = 0;
    if (win.getScene() && leggiCampoApertura(win, campo, campopannello::kMinimo, valore))
        applica(*win.getScene(), valore);
}

// Slides every selected opening to the stored distance `distanza` gives it (none: it
// stays), when the opening fits there. One undo entry puts every opening back: the
// places are recorded before anything moves.
void posizionaAperture(MainWindow& win, const std::function<std::optional<qreal>(CTipoAperturaRec*)>& distanza)
{
    const QList<CTipoAperturaRec*> aperture = apertureSelezionate(win);
    if (aperture.isEmpty())
        return;
    const MacroAnnullabile macro(win.undoStack, QObject::tr("Posizione Aperture"));
    win.undoStack->push(new MoveCommand(win.getScene(), nullptr, true));
    for (CTipoAperturaRec* apertura : aperture) {
        CTipoMurRec* muro = apertura->parentWall();
        const std::optional<qreal> d = muro ? distanza(apertura) : std::nullopt;
        if (!d || !muro->validateOpening(*d, apertura->larghezza(), apertura, false))
            continue;
        apertura->setDist_abs_extr_1(*d);
        muro->updateOpening();
        muro->update3D();
    }
}

// The distance the wall stores for `apertura` at `d` from where its openings are
// measured: the first opening of a wall counts from the end set-back.
qreal conScostamentoIniziale(const CTipoAperturaRec* apertura, const CTipoMurRec* muro, qreal d)
{
    const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
    return !aperture.isEmpty() && aperture.first() == apertura ? d + muro->offsetApertura1() : d;
}

} // namespace

void MainWindow::updateOpeningLarg(qreal value)
{
    QList<CTipiElementi*> selezione = m_list_currentSelection;
    const bool inverti = value < kLarghezzaInversione;
    for (CTipiElementi*& elemento : selezione) {
        CTipoAperturaRec* vecchia = comeApertura(elemento);
        if (!vecchia)
            continue;
        const qreal larghezza = inverti ? vecchia->larghezza() : value;
        if (CTipoAperturaRec* nuova = ricostruisciApertura(vecchia, vecchia->dist_abs_extr_1(), larghezza, inverti, undoStack))
            elemento = nuova;
    }
}

void MainWindow::centraApertura()
{
    posizionaAperture(*this, [](CTipoAperturaRec* apertura) -> std::optional<qreal> {
        const CTipoMurRec* muro = apertura->parentWall();
        const QLineF asse = muro->getAxeScene();
        int prima = -1;
        int dopo = -1;
        muro->getLeftRightOpening(QLineF(asse.p1(), apertura->scenePos()).length(), prima, dopo);
        qreal d = asse.length() / 2;
        if (prima == -1)
            d += muro->offsetApertura1() / 2;
        if (dopo == -1)
            d -= muro->offsetApertura2() / 2;
        d -= apertura->larghezza() / 2;
        return conScostamentoIniziale(apertura, muro, d);
    });
}

// ---- the slots ---------------------------------------------------------------------------

void MainWindow::on_comboBox_porta_fin_currentIndexChanged(int index)
{
    if (index >= 0 && m_scene)
        m_scene->UpdateIsPortaApertura(index == 0);
}

void MainWindow::on_lineEdit_altezza_apertura_editingFinished()
{
    campoAScena(*this, ui->lineEdit_altezza_apertura, [](Scene& s, qreal v) { s.UpdateAltezzaApertura(v); });
}

void MainWindow::on_lineEdit_soglia_apertura_editingFinished()
{
    campoAScena(*this, ui->lineEdit_soglia_apertura, [](Scene& s, qreal v) { s.UpdateSoglDavApertura(v); });
}

void MainWindow::on_lineEdit_spessDav_editingFinished()
{
    campoAScena(*this, ui->lineEdit_spessDav, [](Scene& s, qreal v) { s.UpdateSpessoreDavanzaleApertura(v); });
}

void MainWindow::on_lineEdit_ampMazL_editingFinished()
{
    campoAScena(*this, ui->lineEdit_ampMazL, [](Scene& s, qreal v) { s.UpdateAmpMazRLApertura(v, kLatoSinistro); });
}

void MainWindow::on_lineEdit_ampMazR_editingFinished()
{
    campoAScena(*this, ui->lineEdit_ampMazR, [](Scene& s, qreal v) { s.UpdateAmpMazRLApertura(v, kLatoDestro); });
}

void MainWindow::on_lineEdit_dimMazL_editingFinished()
{
    campoAScena(*this, ui->lineEdit_dimMazL, [](Scene& s, qreal v) { s.UpdateDimMazRLApertura(v, kLatoSinistro); });
}

void MainWindow::on_lineEdit_dimMazR_editingFinished()
{
    campoAScena(*this, ui->lineEdit_dimMazR, [](Scene& s, qreal v) { s.UpdateDimMazRLApertura(v, kLatoDestro); });
}

void MainWindow::on_lineEdit_Apertura_Freccia_editingFinished()
{
    campoAScena(*this, ui->lineEdit_Apertura_Freccia, [](Scene& s, qreal v) { s.UpdateFrecciaApertura(v); });
}

void MainWindow::on_comboBox_geometria_aperture_currentIndexChanged(int index)
{
    // The rise row alone follows the shape: the group also holds the shape combo, which
    // must stay open to choose another shape.
    CTipoAperturaRec::adattaFreccia(this, index);
    if (index >= 0 && m_scene)
        m_scene->UpdateGeometriaApertura(short(index));
}

void MainWindow::on_comboBox_tipo_aperture_currentIndexChanged(int index)
{
    // The stored jamb kind counts from 1.
    if (index >= 0 && m_scene)
        m_scene->UpdateTipoApertura(short(index + 1));
}

void MainWindow::on_checkBox_Apertura_visibile_clicked(bool checked)
{
    if (m_scene)
        m_scene->UpdateIsVisibleApertura(checked);
}

void MainWindow::on_checkBox_Mazzette_semplificate_clicked(bool checked)
{
    CTipoAperturaRec::adattaMazzette(this, checked);
    if (m_scene)
        m_scene->UpdateAperturaSemplificata(checked);
}

void MainWindow::on_comboBox_Apertura_mat_esterno_currentIndexChanged(int index)
{
    if (index >= 0 && index < materiale.size() && m_scene)
        m_scene->UpdateMeterialeApertura(kSlotVetro, materiale.at(index));
}

void MainWindow::on_comboBox_Apertura_mat_interno_currentIndexChanged(int index)
{
    if (index < 0 || index >= materiale.size() || !m_scene)
        return;
    // Only generated frames are rebuilt; other openings, and the default one, keep theirs.
    QList<CTipoAperturaRec*> conInfissoGenerato;
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        CTipoAperturaRec* apertura = comeApertura(item);
        const CTipoInfissoRec* telaio = apertura ? apertura->infisso() : nullptr;
        if (telaio && telaio->tipo() == kParametrico && telaio->idOggetto())
            conInfissoGenerato << apertura;
    }
    if (conInfissoGenerato.isEmpty())
        return;
    CTipoMateriale* scelto = materiale.at(index);
    const MacroAnnullabile macro(undoStack, tr("Materiale infisso"));
    for (CTipoAperturaRec* apertura : std::as_const(conInfissoGenerato)) {
        CTipoInfissoRec* telaio = apertura->infisso();
        CTipoObjRec* vecchio = telaio->idOggetto();
        // The frame's link to its object and the material go through the history as well,
        // so that one undo gives back the old frame whole.
        const ComandoApplicaInfisso::Stato prima = ComandoApplicaInfisso::statoDi(apertura);
        const QPointF posizioneVecchia = vecchio->pos();
        undoStack->push(new DeleteCommand(vecchio));
        telaio->setIdOggetto(nullptr);
        undoStack->push(new ChangeMaterialAperturaCommand({apertura}, kSlotTelaio, scelto, this));
        creaInfisso(apertura, false);
        if (CTipoObjRec* nuovo = telaio->idOggetto()) {
            nuovo->setPosNoSignal(QPointF(nuovo->pos().x(), posizioneVecchia.y()));
            nuovo->setBoundingRect(nuovo->calculateBoundingBox());
            undoStack->push(new AddCommand(nuovo, apertura->scene(), telaio, true));
        }
        undoStack->push(new ComandoApplicaInfisso(apertura, prima, ComandoApplicaInfisso::statoDi(apertura), false));
        apertura->setSelectableMovable();
        apertura->setSelected(true);
        usaRenderOneFrame();
    }
}

void MainWindow::on_lineEdit_larghezza_apertura_editingFinished()
{
    qreal larghezza = 0;
    if (!leggiCampoApertura(*this, ui->lineEdit_larghezza_apertura, 0, larghezza))
        return;
    if (apertureSelezionate(*this).isEmpty()) {
        // The default opening has no history: the document is marked changed instead.
        m_defaultOpening->setLarghezza(larghezza);
        setWindowModified(true);
        return;
    }
    {
        const MacroAnnullabile macro(undoStack, tr("Modifica larghezza apertura"));
        updateOpeningLarg(larghezza);
    }
    usaRenderOneFrame();
}

void MainWindow::on_pushButton_invertiEsternoInterno_clicked()
{
    if (apertureSelezionate(*this).isEmpty())
        return;
    {
        const MacroAnnullabile macro(undoStack, tr("Inverti apertura"));
        updateOpeningLarg(0);
    }
    usaRenderOneFrame();
}

void MainWindow::on_lineEdit_distanza_estremo_1_editingFinished()
{
    qreal d = 0;
    if (!leggiCampoApertura(*this, ui->lineEdit_distanza_estremo_1, 0, d))
        return;
    if (apertureSelezionate(*this).isEmpty()) {
        m_defaultOpening->setDist_extr_1(d);
        m_defaultOpening->setDist_abs_extr_1(d);
        setWindowModified(true);
    } else {
        // The field shows the distance from the previous opening (or from the wall's
        // start): the wall stores it from its end 1.
        posizionaAperture(*this, [d](CTipoAperturaRec* apertura) -> std::optional<qreal> {
            const qreal daMuro = d + apertura->dist_abs_extr_1() - apertura->dist_extr_1();
            return conScostamentoIniziale(apertura, apertura->parentWall(), daMuro);
        });
    }
    usaRenderOneFrame();
}

void MainWindow::on_comboBox_2_activated(int index)
{
    const int tipo = CTipoAperturaRec::tipoPosizionamento(index);
    if (tipo < 0)
        return;
    gPOX.tipoTracciamentoPorFin = short(tipo);
    const bool larghezzaFissa = tipo == kPFlargEdistFisse || tipo == kPFlarghezzaFissa || tipo == kPFcentrataLargFissa;
    const bool distanzaFissa = tipo == kPFdistanzaFissa || tipo == kPFlargEdistFisse || tipo == kPFcentrataDistFissa;
    ui->groupBox_larghezza->setVisible(larghezzaFissa);
    ui->groupBox_distanza->setVisible(distanzaFissa);
    // The way of placing is kept with the document.
    setWindowModified(true);
    if (tipo == kPFcentrataLargFissa)
        centraApertura();
}

void MainWindow::on_toolButton_parametrico_clicked()
{
    on_actionInfissi_finestre_triggered();
}

void MainWindow::on_toolButton_applicaInfisso_clicked()
{
    applicaInfisso();
}

void MainWindow::on_pushButton_staccainfisso_clicked()
{
    staccaOggettiInfissi();
}

void MainWindow::collegaPaginaApertura()
{
    connect(ui->comboBox_porta_fin, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_porta_fin_currentIndexChanged);
    connect(ui->lineEdit_altezza_apertura, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_altezza_apertura_editingFinished);
    connect(ui->lineEdit_soglia_apertura, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_soglia_apertura_editingFinished);
    connect(ui->comboBox_2, &QComboBox::activated, this, &MainWindow::on_comboBox_2_activated);
    connect(ui->lineEdit_larghezza_apertura, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_larghezza_apertura_editingFinished);
    connect(ui->lineEdit_distanza_estremo_1, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_distanza_estremo_1_editingFinished);
    connect(ui->comboBox_tipo_aperture, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_tipo_aperture_currentIndexChanged);
    connect(ui->checkBox_Mazzette_semplificate, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_Mazzette_semplificate_clicked);
    connect(ui->lineEdit_spessDav, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_spessDav_editingFinished);
    connect(ui->lineEdit_dimMazL, &QLineEdit::editingFinished, this, &MainWindow::on_lineEdit_dimMazL_editingFinished);
    connect(ui->lineEdit_dimMazR, &QLineEdit::editingFinished, this, &MainWindow::on_lineEdit_dimMazR_editingFinished);
    connect(ui->lineEdit_ampMazL, &QLineEdit::editingFinished, this, &MainWindow::on_lineEdit_ampMazL_editingFinished);
    connect(ui->lineEdit_ampMazR, &QLineEdit::editingFinished, this, &MainWindow::on_lineEdit_ampMazR_editingFinished);
    connect(ui->pushButton_invertiEsternoInterno, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_invertiEsternoInterno_clicked);
    connect(ui->comboBox_geometria_aperture, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_geometria_aperture_currentIndexChanged);
    connect(ui->lineEdit_Apertura_Freccia, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_Apertura_Freccia_editingFinished);
    connect(ui->toolButton_parametrico, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_parametrico_clicked);
    connect(ui->toolButton_applicaInfisso, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_applicaInfisso_clicked);
    connect(ui->checkBox_Apertura_visibile, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_Apertura_visibile_clicked);
    connect(ui->comboBox_Apertura_mat_esterno, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_Apertura_mat_esterno_currentIndexChanged);
    connect(ui->comboBox_Apertura_mat_interno, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_Apertura_mat_interno_currentIndexChanged);
    connect(ui->pushButton_staccainfisso, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_staccainfisso_clicked);
}
