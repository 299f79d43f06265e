/*
 * Deletes or thins points of the selected clouds inside or outside regions taken from the selected
 * shapes, and can move the filtered points into new named groups. Apply reads the height band,
 * builds the regions and has each group filter its points, which Cancel and Reset can still
 * restore. OK asks for confirmation, applies if that was not done yet, then compacts the groups or
 * rebuilds them from the byte assignment kept per point. That assignment fits only while the
 * groups keep their number and sizes, so it is checked before use. A busy flag keeps the buttons
 * and closing from interrupting a run.
 */
#include "pointcloud/dialogdeletepointscloud.h"

#include "Dialog/dialognomegruppocloud.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/lognuvole.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/scene.h"
#include "ui_dialogdeletepointscloud.h"
#include "view3d/ogre3dwin.h"

#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// The last choice of "- Interni" or "- Esterni", for the next dialog too; the import's
// thinning sets it back to "- Interni".
bool interniSelezionati = true;

constexpr double kMassimoCampo = 1e99;
constexpr int kLatiCerchio = 40;
constexpr int kDecimaliPercentuale = 2;
constexpr double kPercento = 100;

// A region without height limits.
constexpr float kSenzaLimite = FLT_MAX;
// Centimetres around a cloud's own rectangle, beyond the single precision of its points.
constexpr qreal kMargineImpronta = 1;

// Heights of elements are relative to their floor; an element without a floor, or a null one,
// counts as lying on a floor at height 0.
double quotaPianoDi(CTipiElementi* elemento)
{
    CTipoLucRec* piano = elemento ? elemento->getLayer() : nullptr;
    return piano ? piano->getQuotaLuc() : 0;
}

// A selected 3D solid whose own heights limit its region: a slab polygon, a cylinder
// circle or a prism rectangle.
bool regioneSolida(QGraphicsItem* item)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento)
        return false;
    const int tipo = item->type();
    const tipoSolido solido = elemento->tipo3D();
    return (tipo == tipoItem(TYPE_POLYGON) && solido == solaio) || (tipo == tipoItem(TYPE_CIRCLE) && solido == cilindro)
           || (tipo == tipoItem(TYPE_RECT) && solido == prisma);
}

// The region of a selected element, or false when the element is none.
bool regioneDi(QGraphicsItem* item, poly3D& regione)
{
    // Starts unlimited in height; only the three solid kinds below narrow it, so a flat shape cuts
    // through the whole height of the cloud.
    regione.zMin = -kSenzaLimite;
    regione.zMax = kSenzaLimite;
    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_POLYGON)) {
        auto* poligono = dynamic_cast<CTipoSolSpezRec*>(item);
        if (!poligono)
            return false;
        regione.pol = poligono->getScenePolygon();
        if (poligono->tipo3D() == solaio) {
            const double piano = quotaPianoDi(poligono);
            // A slab's height is its top and the thickness goes down from it: on a floor at 300,
            // height 0 and thickness 20 give a region from 280 to 300.
            regione.zMax = float(poligono->quota() + piano);
            regione.zMin = float(poligono->quota() - poligono->spessoreSolaio() + piano);
        }
        return true;
    }
    if (tipo == tipoItem(TYPE_CIRCLE)) {
        auto* cerchio = dynamic_cast<CTipoEllisseRec*>(item);
        if (!cerchio)
            return false;
        // The region test works on polygons, so the circle is approximated with kLatiCerchio
        // sides.
        regione.pol = utility::itemToPolygon(item, kLatiCerchio, true);
        if (cerchio->tipo3D() == cilindro) {
            const double base = quotaPianoDi(cerchio) + cerchio->quota();
            // A cylinder grows upwards from its base, unlike a slab: floor 300, height 10 and
            // altezza 250 give 310 to 560. The prism below follows the same rule.
            regione.zMin = float(base);
            regione.zMax = float(base + cerchio->altezza());
        }
        return true;
    }
    if (tipo == tipoItem(TYPE_RECT)) {
        auto* rettangolo = dynamic_cast<CTipoRetRec*>(item);
        if (!rettangolo)
            return false;
        regione.pol = rettangolo->getRectPolygonScene();
        if (rettangolo->tipo3D() == prisma) {
            const double base = quotaPianoDi(rettangolo) + rettangolo->quota();
            regione.zMin = float(base);
            regione.zMax = float(base + rettangolo->altezza());
        }
        return true;
    }
    // Any other item, a selected cloud included, gives no region. With only clouds selected the
    // list therefore stays empty and creaRegioni falls back on their footprints.
    return false;
}

// Keeps a widget disabled while it lives: a preview lets events through, and a second
// click must not start another on top of it.
class Disabilitato
{
public:
    // Remembers the state found, so that a widget already disabled stays so afterwards. The widget
    // must outlive this object, whose destructor writes to it.
    explicit Disabilitato(QWidget* w)
        : m_widget(w)
        , m_prima(w->isEnabled())
    {
        w->setEnabled(false);
    }
    ~Disabilitato() { m_widget->setEnabled(m_prima); }
    // Not copyable: a copy would enable the widget again at its own end, while the first object
    // still needs it disabled.
    Disabilitato(const Disabilitato&) = delete;
    Disabilitato& operator=(const Disabilitato&) = delete;

private:
    QWidget* m_widget;
    bool m_prima;
};

} // namespace

DialogDeletePointsCloud::DialogDeletePointsCloud(QWidget* parent)
    : QDialog(parent)
    , m_win(qobject_cast<MainWindow*>(parent))
    , ui(new Ui::DialogDeletePointsCloud)
    , zMaxBanda(-kSenzaLimite)
    , zMinBanda(kSenzaLimite)
{
    ui->setupUi(this);
    applicato = false;
    // The clouds are fixed here for the whole life of the dialog; later changes of selection
    // affect the regions, not the clouds that are filtered.
    for (CTipoCloudRec* cloud : nuvoleCandidate()) {
        listaNuvole << cloud;
        // The document went: the dialog goes with it, there is nothing to show again.
        connect(cloud, &QObject::destroyed, this, &DialogDeletePointsCloud::nuvolaDistrutta);
    }
    bandaDa(nuvole());
    scriviBanda();
    ui->frame_distanzaminima->hide();
    (interniSelezionati ? ui->radioButton_Int : ui->radioButton_Ext)->setChecked(true);
    // Without clouds only Cancel is left among the dialog's buttons. The fields are cleared
    // because bandaDa has just left the inverted limits in them.
    if (listaNuvole.isEmpty()) {
        for (QWidget* w : {static_cast<QWidget*>(ui->pushButton_creaGruppo), static_cast<QWidget*>(ui->groupBox_semplificazione),
                           static_cast<QWidget*>(ui->groupBox_int_ext), static_cast<QWidget*>(ui->groupBox_Polygon)})
            w->setEnabled(false);
        for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Ok, QDialogButtonBox::Apply, QDialogButtonBox::Reset})
            ui->buttonBox->button(b)->setEnabled(false);
        ui->lineEdit_min->clear();
        ui->lineEdit_max->clear();
    }
    setWindowTitle(windowTitle() + QStringLiteral(" (%1)").arg(listaNuvole.size()));
    if (m_win)
        ui->lineEdit_distanzaMinima->setText(m_win->FormatLunghezza().formatReal(distanzaMinima));
    // puntiIniziali is not touched again and is what Reset shows; the other two are recomputed at
    // each Apply.
    puntiTotali = puntiRimanenti = puntiIniziali = totalePunti();
    mostraConteggi(puntiTotali, puntiRimanenti);
    memorizzaGruppi();
}

DialogDeletePointsCloud::~DialogDeletePointsCloud()
{
    delete ui;
}

// Returns the clouds still alive, skipping the guarded pointers that became null, so callers can
// use each element without a test. The list may be empty even if the dialog opened with clouds.
QList<CTipoCloudRec*> DialogDeletePointsCloud::nuvole() const
{
    QList<CTipoCloudRec*> vive;
    for (const QPointer<CTipoCloudRec>& cloud : listaNuvole) {
        if (cloud)
            vive << cloud.data();
    }
    return vive;
}

QList<CTipoCloudRec*> DialogDeletePointsCloud::nuvoleCandidate() const
{
    QList<CTipoCloudRec*> trovate;
    if (!m_win || !m_win->getScene())
        return trovate;
    for (QGraphicsItem* item : m_win->getScene()->selectedItems()) {
        if (item->type() == tipoItem(TYPE_CLOUD)) {
            if (auto* cloud = dynamic_cast<CTipoCloudRec*>(item))
                trovate << cloud;
        }
    }
    // With nothing suitable selected, a lone cloud in the window is taken without asking. With two
    // or more the choice would be ambiguous, and the list stays empty.
    if (trovate.isEmpty() && CTipoCloudRec::getTotCloudItem(m_win) == 1) {
        if (CTipoCloudRec* unica = CTipoCloudRec::getFirstCloudItem(m_win))
            trovate << unica;
    }
    return trovate;
}

void DialogDeletePointsCloud::bandaDa(const QList<CTipoCloudRec*>& nuvole)
{
    // The limits start inverted so that the first cloud replaces both, and further clouds only
    // widen the band. With no clouds they remain inverted, the minimum above the maximum.
    zMinBanda = kSenzaLimite;
    zMaxBanda = -kSenzaLimite;
    for (CTipoCloudRec* cloud : nuvole) {
        // The extent keeps the points' own heights; the regions test them at their
        // absolute ones, above the cloud's reference height and its floor.
        const Ogre::AxisAlignedBox& volume = cloud->boundingVolume();
        // Height is the y axis of the box. For example, a top at 250 with a reference height of 10
        // on a floor at 300 gives 560; a cloud without a floor adds 0.
        CTipoLucRec* piano = cloud->getLayerCloud();
        const double base = cloud->quotaRIferimento() + (piano ? piano->getQuotaLuc() : 0);
        zMaxBanda = std::max(zMaxBanda, float(volume.getMaximum().y + base));
        zMinBanda = std::min(zMinBanda, float(volume.getMinimum().y + base));
    }
}

void DialogDeletePointsCloud::scriviBanda()
{
    if (!m_win)
        return;
    const MyFormatter& formato = m_win->FormatLunghezza();
    ui->lineEdit_min->setText(formato.formatReal(zMinBanda));
    ui->lineEdit_max->setText(formato.formatReal(zMaxBanda));
}

qint64 DialogDeletePointsCloud::totalePunti() const
{
    qint64 totale = 0;
    for (const CTipoCloudRec* cloud : nuvole()) {
        for (const OViSEPointcloud* gruppo : cloud->pointClouds())
            totale += qint64(gruppo->pointCount());
    }
    return totale;
}

void DialogDeletePointsCloud::mostraConteggi(qint64 totale, qint64 rimanenti)
{
    // An empty total shows 0 instead of dividing by zero; 750 points left out of 1000 give 75.
    const double percentuale = totale != 0 ? double(rimanenti) * kPercento / double(totale) : 0;
    const QString testoPercentuale =
        m_win ? m_win->FormatCoefficienti().formatReal(percentuale, 0, kDecimaliPercentuale) : QString::number(percentuale);
    ui->label_4->setText(tr("Punti totali: %1  Punti rimanenti: %2  % %3")
                             .arg(QStringLiteral("%L1").arg(totale), QStringLiteral("%L1").arg(rimanenti), testoPercentuale));
}

// Returns true only if both fields hold numbers within the limits. The order of the two is not
// checked here, and the maximum is not read when the minimum fails, so callers must test the
// result before using the values.
bool DialogDeletePointsCloud::leggiBanda(double& zMin, double& zMax)
{
    if (!m_win)
        return false;
    const MyFormatter& formato = m_win->FormatLunghezza();
    return formato.lineEditToReal(ui->lineEdit_min, -kMassimoCampo, kMassimoCampo, zMin)
           && formato.lineEditToReal(ui->lineEdit_max, -kMassimoCampo, kMassimoCampo, zMax);
}

// Rebuilds listaRegioni from the current selection and resets the counts to the full total. It
// must run before cancellaPunti or semplifica, which read the regions, the stored band and, when
// nothing is filtered, these counts.
void DialogDeletePointsCloud::creaRegioni(bool bandaValida, double zMin, double zMax)
{
    const QList<QGraphicsItem*> selezionati =
        m_win && m_win->getScene() ? m_win->getScene()->selectedItems() : QList<QGraphicsItem*>();
    // A solid brings its own heights: the band plays no part then.
    if (std::any_of(selezionati.begin(), selezionati.end(), regioneSolida)) {
        // Stores the inverted, empty band, the same state bandaDa starts from.
        zMinBanda = kSenzaLimite;
        zMaxBanda = -kSenzaLimite;
    } else if (bandaValida && zMax > zMin) {
        // A band that is unreadable, flat or upside down is not stored, and the previous one stays
        // in force.
        zMinBanda = float(zMin);
        zMaxBanda = float(zMax);
    }
    listaRegioni.clear();
    for (QGraphicsItem* item : selezionati) {
        poly3D regione;
        if (regioneDi(item, regione))
            listaRegioni << regione;
    }
    // No usable shape is selected: each live cloud gets its own rectangle as region, limited by
    // the stored band. This is how a deletion by height alone works.
    if (listaRegioni.isEmpty()) {
        for (CTipoCloudRec* cloud : nuvole()) {
            poly3D regione;
            // The rectangle is the points' footprint: the outermost lie on its sides,
            // where the odd-even test leaves some out.
            regione.pol = cloud->mapToScene(cloud->rect().adjusted(-kMargineImpronta, -kMargineImpronta,
                                                                   kMargineImpronta, kMargineImpronta));
            regione.zMin = zMinBanda;
            regione.zMax = zMaxBanda;
            listaRegioni << regione;
        }
    }
    puntiTotali = puntiRimanenti = totalePunti();
    mostraConteggi(puntiTotali, puntiRimanenti);
}

// Runs one pass over the clouds with the current settings. The points are only filtered here, not
// compacted, so the pass can be repeated with other values or taken back with ripristinaPunti.
void DialogDeletePointsCloud::applica()
{
    qCDebug(logNuvole) << "applica";
    applicato = true;
    double zMin = 0, zMax = 0;
    const bool bandaValida = leggiBanda(zMin, zMax);
    creaRegioni(bandaValida, zMin, zMax);
    if (semplificaAttivo) {
        semplifica(bandaValida, zMin, zMax);
    } else {
        // A deletion needs a band with its top above its bottom. Otherwise no point is touched and
        // the remaining count stays equal to the total set by creaRegioni.
        if (bandaValida && zMax > zMin)
            cancellaPunti();
        aggiorna3D();
    }
    mostraConteggi(puntiTotali, puntiRimanenti);
    aggiornaScena();
}

void DialogDeletePointsCloud::cancellaPunti()
{
    // The groups consume the regions they are given.
    const QVector<poly3D> regioni = listaRegioni;
    interniSelezionati = ui->radioButton_Int->isChecked();
    // The sum starts again from zero because creaRegioni has set it to the full total. Groups
    // without points are skipped and add nothing.
    puntiRimanenti = 0;
    for (CTipoCloudRec* cloud : nuvole()) {
        cloud->needRecalculate();
        for (OViSEPointcloud* gruppo : cloud->pointClouds()) {
            if (gruppo->pointCount() == 0)
                continue;
            const quint64 n = gruppo->filtraPunti(regioni, interniSelezionati);
            puntiRimanenti += qint64(n);
            qCDebug(logNuvole) << "numero punti rimanenti dopo cancellazione:" << n;
        }
    }
    aggiorna3D();
}

// Thins the points of each group to the minimum distance, working on the regions left by
// creaRegioni, and sums what each group reports as remaining.
void DialogDeletePointsCloud::semplifica(bool bandaValida, double zMin, double zMax)
{
    double distanza = 0;
    // Negative or unreadable distances are refused, and the last valid one is used in their place.
    if (m_win
        && m_win->FormatLunghezza().lineEditToReal(ui->lineEdit_distanzaMinima, 0, kMassimoCampo, distanza))
        distanzaMinima = distanza;
    // A band field that does not hold a number leaves the heights of the stored band.
    if (!bandaValida) {
        zMin = zMinBanda;
        zMax = zMaxBanda;
    }
    // A working copy: the heights written below must not reach listaRegioni.
    QVector<poly3D> regioni = listaRegioni;
    for (poly3D& regione : regioni) {
        regione.zMin = zMin;
        regione.zMax = zMax;
    }
    interniSelezionati = ui->radioButton_Int->isChecked();
    puntiRimanenti = 0;
    for (CTipoCloudRec* cloud : nuvole()) {
        cloud->needRecalculate();
        for (OViSEPointcloud* gruppo : cloud->pointClouds()) {
            const quint64 n = gruppo->riduciPunti(distanzaMinima, regioni, interniSelezionati);
            puntiRimanenti += qint64(n);
            qCDebug(logNuvole) << "Numero punti rimanenti dopo semplificazione" << n;
        }
    }
    aggiornaScena();
    aggiorna3D();
}

// Takes the present groups as the starting point: each point is assigned to the group it is in,
// and names and counts are recorded in the same order. Any groups created so far are forgotten, as
// gruppiCreati goes back to false.
void DialogDeletePointsCloud::memorizzaGruppi()
{
    gruppoPunti.clear();
    nomiGruppi.clear();
    numeroPuntiGruppi.clear();
    gruppiCreati = false;
    for (const CTipoCloudRec* cloud : nuvole()) {
        // The index restarts for each cloud, while names and counts run on across clouds. The two
        // agree only with a single cloud, which is why creating groups requires exactly one.
        int g = 0;
        for (const OViSEPointcloud* gruppo : cloud->pointClouds()) {
            // One byte per point holds its group index. The passage through quint8 matters where
            // char is signed: index 200 is stored as -56, and reading it back through quint8 gives
            // 200 again.
            gruppoPunti << QByteArray(qsizetype(gruppo->pointCount()), char(quint8(g)));
            numeroPuntiGruppi << qint64(gruppo->pointCount());
            nomiGruppi << gruppo->name();
            ++g;
        }
    }
}

// Tells whether the stored assignment still fits the cloud, by comparing the number of groups and
// the points in each; names are not compared. It is false unless exactly one cloud is alive, so a
// true result also guarantees vive.first().
bool DialogDeletePointsCloud::gruppiInvariati() const
{
    const QList<CTipoCloudRec*> vive = nuvole();
    if (vive.size() != 1)
        return false;
    const QList<OViSEPointcloud*>& gruppi = vive.first()->pointClouds();
    if (gruppi.size() != gruppoPunti.size())
        return false;
    for (int j = 0; j < gruppi.size(); ++j) {
        if (qint64(gruppi.at(j)->pointCount()) != gruppoPunti.at(j).size())
            return false;
    }
    return true;
}

// Takes back the filtering in every live cloud. The flags are restored first, as the buffers are
// refreshed after them. It works only until compatta has run.
void DialogDeletePointsCloud::ripristinaPunti()
{
    for (CTipoCloudRec* cloud : nuvole()) {
        cloud->needRecalculate();
        for (OViSEPointcloud* gruppo : cloud->pointClouds()) {
            gruppo->ripristinaFlag();
            gruppo->aggiornaBuffer();
        }
    }
    aggiorna3D();
    aggiornaScena();
}

void DialogDeletePointsCloud::aggiornaScena()
{
    // A null rectangle invalidates the whole scene, cached background and foreground layers
    // included.
    if (m_win && m_win->getScene())
        m_win->getScene()->invalidate(QRectF(), QGraphicsScene::AllLayers);
    for (CTipoCloudRec* cloud : nuvole())
        cloud->update();
}

void DialogDeletePointsCloud::aggiorna3D()
{
    if (m_win)
        m_win->usaRenderOneFrame();
}

void DialogDeletePointsCloud::nuvolaDistrutta()
{
    // Queued: the document may be going with its window, and the dialog with them.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void DialogDeletePointsCloud::reject()
{
    // Escape and the window's close button also end here, not just Cancel. While a pass is running
    // they are ignored, because the restore below would change the groups being filtered.
    if (m_occupato)
        return;
    qCDebug(logNuvole) << "rejetta";
    ripristinaPunti();
    QDialog::reject();
}

void DialogDeletePointsCloud::on_buttonBox_clicked(QAbstractButton* button)
{
    if (m_occupato)
        return;
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Apply: {
        // Both guards end with this case, so flag and dialog return to their former state on every
        // way out. The braces are needed because variables with constructors are declared inside a
        // switch.
        const QScopedValueRollback<bool> occupato(m_occupato, true);
        const Disabilitato disabilitato(this);
        applica();
        break;
    }
    case QDialogButtonBox::Cancel:
        reject();
        break;
    // Goes back to the state at opening: points restored, created groups dropped, initial count
    // shown. The dialog stays open.
    case QDialogButtonBox::Reset:
        ripristinaPunti();
        memorizzaGruppi();
        mostraConteggi(puntiIniziali, puntiIniziali);
        aggiornaScena();
        break;
    case QDialogButtonBox::Ok:
        conferma();
        break;
    default:
        qCDebug(logNuvole) << button;
        break;
    }
}

// Makes the changes permanent, in a fixed order: check the group assignment, confirm, apply if
// needed, rebuild or compact the groups, then refit the clouds, the page and the 3D view to the
// result. Until the confirmation nothing is lost, and refusing it leaves the dialog open.
void DialogDeletePointsCloud::conferma()
{
    qCDebug(logNuvole) << "accetta";
    // The cloud page may have joined or removed groups since the new ones were made:
    // their point assignment no longer fits.
    if (gruppiCreati && !gruppiInvariati()) {
        utility::alertMessage(tr("I gruppi della nuvola sono cambiati: i gruppi creati sono stati annullati"));
        memorizzaGruppi();
        return;
    }
    const QString operazione = gruppiCreati ? tr("Creazione gruppi") : tr("Cancellazione / Semplificazione");
    if (!Prompter::current()->confirm(tr("<b>Operazione:</b> %1").arg(operazione),
                                      tr("Se prosegui le modifiche effettuate saranno definitive e l'operazione non è "
                                         "modificabile.\nVuoi continuare?")))
        return;
    {
        const QScopedValueRollback<bool> occupato(m_occupato, true);
        const Disabilitato disabilitato(this);
        // OK pressed without Apply still has to filter with the values now in the dialog; after an
        // Apply the pass is not repeated.
        if (!applicato)
            applica();
        const QList<CTipoCloudRec*> vive = nuvole();
        // Created groups are built from all the points, so this branch replaces the compaction:
        // here the flagged points have changed group instead of being dropped.
        if (gruppiCreati && !vive.isEmpty()) {
            dividiGruppi(vive.first());
        } else {
            for (CTipoCloudRec* cloud : vive) {
                for (OViSEPointcloud* gruppo : cloud->pointClouds())
                    gruppo->compatta();
            }
        }
        // Only now have the groups their final points, so extent and count are taken here. The
        // count is held at INT_MAX, since the total is 64 bits wide and the setter is given an
        // int.
        for (CTipoCloudRec* cloud : vive) {
            cloud->riadatta();
            cloud->setNumeroDiPunti(int(std::min<quint64>(cloud->numeroTotalePunti(), quint64(INT_MAX))));
        }
        if (m_win) {
            CTipoCloudRec::fillUserFields(m_win);
            // Nothing of this goes on the undo stack: the document must still be saved.
            m_win->setWindowModified(true);
            // The 3D view may be showing another window's model; it is rebuilt only if it belongs
            // to this one.
            if (m_ogreApp && m_ogreApp->getMainWindow() == m_win) {
                m_ogreApp->clear3DModel();
                m_ogreApp->create3DModel();
            }
        }
        aggiorna3D();
        aggiornaScena();
    }
    accept();
}

// Replaces the cloud's groups with those of the assignment, first allocating each at its recorded
// size and then dealing out the points. The assignment must fit the groups, as conferma has
// checked, and the recorded counts must match the bytes, or the copies would run past the
// allocated arrays.
void DialogDeletePointsCloud::dividiGruppi(CTipoCloudRec* cloud)
{
    QList<OViSEPointcloud*>& vecchi = cloud->pointClouds();
    QList<OViSEPointcloud*> nuovi;
    // Next free place in each new group. With the bytes 0, 1, 0 the three points go to place 0 of
    // group 0, place 0 of group 1 and place 1 of group 0, so their relative order is kept.
    std::vector<quint64> riempiti(size_t(nomiGruppi.size()), 0);
    for (int t = 0; t < nomiGruppi.size(); ++t) {
        auto* nuovo = new OViSEPointcloud(m_win);
        const quint64 n = quint64(numeroPuntiGruppi.at(t));
        nuovo->setNumPoints(n);
        nuovo->setName(nomiGruppi.at(t));
        nuovo->allocaPunti(n);
        // A former group keeps the switch the user gave it on the cloud page.
        if (t < vecchi.size())
            nuovo->setVisibile(vecchi.at(t)->visibile());
        nuovi << nuovo;
    }
    for (int j = 0; j < vecchi.size(); ++j) {
        const OViSEPointcloud* sorgente = vecchi.at(j);
        const float* punti = sorgente->getPoints();
        const quint32* colori = sorgente->getColours();
        const char* destinazioni = gruppoPunti.at(j).constData();
        for (quint64 i = 0; i < sorgente->pointCount(); ++i) {
            const int t = quint8(destinazioni[i]);
            OViSEPointcloud* nuovo = nuovi.at(t);
            const quint64 k = riempiti[size_t(t)]++;
            // Coordinates are packed three floats to a point, so point k starts at float k * 3.
            std::memcpy(nuovo->getPoints() + k * 3, punti + i * 3, 3 * sizeof(float));
            nuovo->getColours()[k] = colori ? colori[i] : OViSEPointcloud::kColoreNeutro;
        }
    }
    // This is the cloud's own list, taken by reference. The old groups are deleted only after
    // their points were copied, and the list is emptied before the new ones are added, so that no
    // dangling pointer stays in it.
    qDeleteAll(vecchi);
    vecchi.clear();
    for (OViSEPointcloud* nuovo : std::as_const(nuovi))
        cloud->aggiungiGruppo(nuovo);
}

// Measures the clouds selected now, by the same rule as at opening, which may not be those the
// dialog was opened with.
void DialogDeletePointsCloud::on_pushButton_ingombro_clicked()
{
    bandaDa(nuvoleCandidate());
    scriviBanda();
}

void DialogDeletePointsCloud::on_pushButton_spessoresez_clicked()
{
    if (!m_win)
        return;
    const MyFormatter& formato = m_win->FormatLunghezza();
    double quota = 0, spessore = 0;
    // Section fields that do not hold numbers leave the band as it is.
    if (!formato.lineEditToReal(m_win->ui->lineEdit_quotasezione, -kMassimoCampo, kMassimoCampo, quota)
        || !formato.lineEditToReal(m_win->ui->lineEdit_spessoresezione, -kMassimoCampo, kMassimoCampo, spessore))
        return;
    // The section height is relative to the current floor, while the band is absolute. A section
    // at 100 with thickness 20 on a floor at 300 gives 390 to 410.
    if (CTipoLucRec* piano = m_win->currentLayer())
        quota += piano->getQuotaLuc();
    // Only the fields change here; the stored band follows when Apply reads them.
    ui->lineEdit_min->setText(formato.formatReal(quota - spessore * 0.5));
    ui->lineEdit_max->setText(formato.formatReal(quota + spessore * 0.5));
}

void DialogDeletePointsCloud::on_lineEdit_distanzaMinima_editingFinished()
{
    double distanza = 0;
    if (m_win && m_win->FormatLunghezza().lineEditToReal(ui->lineEdit_distanzaMinima, 0, kMassimoCampo, distanza))
        distanzaMinima = distanza;
}

// Choosing a mode only decides which branch applica takes next; points already filtered stay as
// they are until then.
void DialogDeletePointsCloud::on_radioButton_cancella_clicked()
{
    semplificaAttivo = false;
    ui->frame_distanzaminima->hide();
}

void DialogDeletePointsCloud::on_radioButton_semplifica_clicked()
{
    semplificaAttivo = true;
    ui->frame_distanzaminima->show();
}

void DialogDeletePointsCloud::on_checkBox_riduci_finestra_clicked(bool checked)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->groupBox_Polygon), static_cast<QWidget*>(ui->groupBox_int_ext),
                       static_cast<QWidget*>(ui->groupBox_semplificazione), static_cast<QWidget*>(ui->buttonBox),
                       static_cast<QWidget*>(ui->frame_2), static_cast<QWidget*>(ui->pushButton_creaGruppo)})
        w->setVisible(!checked);
    // A fixed size makes the window shrink around the few widgets left, which hiding them alone
    // would not do. The other constraint lets it be resized again between the layout's limits.
    layout()->setSizeConstraint(checked ? QLayout::SetFixedSize : QLayout::SetMinAndMaxSize);
}

// Assigns the points whose flag is set to a new group, in the stored assignment only: the cloud's
// groups stay untouched until OK calls dividiGruppi. Several groups can be made in turn, each
// taking the points flagged at that moment, even from a group created before.
void DialogDeletePointsCloud::on_pushButton_creaGruppo_clicked()
{
    if (m_occupato)
        return;
    const QList<CTipoCloudRec*> vive = nuvole();
    if (vive.size() != 1) {
        utility::alertMessage(tr("Per poter creare gruppi è necessario che sia seleionata una sola nuvola di punti"));
        return;
    }
    // The groups were changed elsewhere, so the assignment restarts from the present ones. The
    // message is needed only if created groups are lost by it.
    if (!gruppiInvariati()) {
        if (gruppiCreati)
            utility::alertMessage(tr("I gruppi della nuvola sono cambiati: i gruppi creati sono stati annullati"));
        memorizzaGruppi();
    }
    // One byte tells a point's group: a further group could not be told from the first.
    if (nomiGruppi.size() >= kMassimoGruppi) {
        utility::alertMessage(tr("Una nuvola di punti non può avere più di %1 gruppi").arg(kMassimoGruppi));
        return;
    }
    DialogNomeGruppoCLoud dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    gruppiCreati = true;
    // The new group's index is the old number of groups, so it must be read before the name is
    // appended.
    const int k = nomiGruppi.size();
    nomiGruppi << dialogo.nomeGruppo;
    numeroPuntiGruppi << 0;
    const QList<OViSEPointcloud*>& gruppi = vive.first()->pointClouds();
    for (int j = 0; j < gruppi.size(); ++j) {
        const BitArray& flags = gruppi.at(j)->pointFlags();
        char* destinazioni = gruppoPunti[j].data();
        // The shorter length bounds the loop, because testUnchecked does no range check of its
        // own.
        const qint64 n = std::min<qint64>(flags.size(), gruppoPunti.at(j).size());
        for (qint64 i = 0; i < n; ++i) {
            if (!flags.testUnchecked(qint32(i)))
                continue;
            // Each move takes one from the former group and gives one to the new one, so the
            // counts still add up to the total. From 100 points in group 0, moving 30 leaves 70
            // and 30. A point already in the new group would come out even.
            --numeroPuntiGruppi[quint8(destinazioni[i])];
            destinazioni[i] = char(quint8(k));
            ++numeroPuntiGruppi[k];
        }
    }
    // Only a warning: an empty group is kept, whether it is the new one or a former one that lost
    // all its points.
    if (numeroPuntiGruppi.contains(0))
        utility::alertMessage(tr("Uno o più gruppi sono privi di punti"));
}

// Thins the whole cloud without the dialog and makes it permanent at once. The region is the
// cloud's own rectangle with practically unlimited heights. All groups are reduced, then
// compacted, and riadatta comes last so that it works on the points that remain.
int CTipoCloudRec::semplificaPunti(double distanza)
{
    interniSelezionati = true;
    poly3D regione;
    regione.pol = mapToScene(rect());
    regione.zMin = -kMassimoCampo;
    regione.zMax = kMassimoCampo;
    const QVector<poly3D> regioni{regione};
    quint64 rimasti = 0;
    for (OViSEPointcloud* gruppo : pointClouds())
        rimasti += gruppo->riduciPunti(distanza, regioni, true);
    for (OViSEPointcloud* gruppo : pointClouds())
        gruppo->compatta();
    riadatta();
    // The sum is kept in 64 bits and held at INT_MAX, so a huge cloud cannot turn into a negative
    // count.
    return int(std::min<quint64>(rimasti, quint64(INT_MAX)));
}
