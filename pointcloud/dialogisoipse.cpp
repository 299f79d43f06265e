/*
 * Slices a cloud at evenly spaced heights and has the cloud gather a polyline set for each slice.
 * initDialog must run first: it picks the cloud and proposes the vertex distances, and without a
 * cloud OK does nothing. The field slots keep the values and m_valido up to date, and OK reads all
 * four fields again before it uses them. It then writes distances and thickness to the cloud, lets
 * creaIsoipse move the section height from level to level, and finally has the cloud register the
 * polylines. Heights are the y of the bounding box.
 */
#include "pointcloud/dialogisoipse.h"

#include "app/mainwindow.h"
#include "commands/macroannullabile.h"
#include "core/utilitytavem.h"
#include "elements/ctiposolspezrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "ui_dialogisoipse.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <climits>
#include <cmath>

namespace {

// Keeps the interval above zero, since creaIsoipse divides by it.
constexpr double kMinimoCampo = 0.01;
constexpr double kMassimoCampo = 1e99;
// The first level lies this fraction of an interval below a multiple of the interval.
constexpr double kAbbassamentoPrimoLivello = 0.001;

} // namespace

DialogIsoipse::DialogIsoipse(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogIsoipse)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
}

DialogIsoipse::~DialogIsoipse()
{
    delete ui;
}

void DialogIsoipse::initDialog()
{
    // A first element that is not a cloud also gives null through the cast; the distances then
    // keep their earlier values.
    m_cloud = nullptr;
    if (m_win && !m_win->m_list_currentSelection.isEmpty())
        m_cloud = dynamic_cast<CTipoCloudRec*>(m_win->m_list_currentSelection.first());
    if (m_cloud) {
        m_cloud->calcolaDistanze();
        m_distanzaMax = m_cloud->distanzaMax();
        // The proposal is twice the cloud's own minimum: 1.5 is shown as 3.
        m_distanzaMin = 2 * m_cloud->distanzaMin();
    }
    if (m_win) {
        const MyFormatter& formato = m_win->FormatCoordinate();
        ui->lineEdit_intervallo->setText(formato.formatReal(m_intervallo));
        ui->lineEdit_distanzamassima->setText(formato.formatReal(m_distanzaMax));
        ui->lineEdit_distanzaminima->setText(formato.formatReal(m_distanzaMin));
        ui->lineEdit_spessoresezione->setText(formato.formatReal(m_spessore));
    }
    ui->spinBox_numeroisoipse->setValue(m_n);
    ui->checkBox->setChecked(m_raggruppa);
    // Clears a failure left from an earlier use, which would make OK refuse at once.
    m_valido = true;
}

bool DialogIsoipse::leggi(QLineEdit* campo, double& valore)
{
    double letto = 0;
    // Tells of the latest read only: a good value in one field sets it true again after a failure
    // in another. A missing main window counts as a failure.
    m_valido = m_win && m_win->FormatLunghezza().lineEditToReal(campo, kMinimoCampo, kMassimoCampo, letto);
    if (m_valido)
        valore = letto;
    return m_valido;
}

void DialogIsoipse::on_lineEdit_intervallo_editingFinished()
{
    leggi(ui->lineEdit_intervallo, m_intervallo);
}

void DialogIsoipse::on_lineEdit_spessoresezione_editingFinished()
{
    leggi(ui->lineEdit_spessoresezione, m_spessore);
}

void DialogIsoipse::on_lineEdit_distanzaminima_editingFinished()
{
    leggi(ui->lineEdit_distanzaminima, m_distanzaMin);
}

void DialogIsoipse::on_lineEdit_distanzamassima_editingFinished()
{
    leggi(ui->lineEdit_distanzamassima, m_distanzaMax);
}

bool DialogIsoipse::livelloPrincipale(double livello, long spaziatura)
{
    // Zero is tested first because a remainder by zero is undefined. Rounding undoes the small
    // lowering of the levels: with interval 100 and every fifth line main the spacing is 500, so
    // 499.9 rounds to 500 and is main, while 599.9 rounds to 600 and leaves 100.
    return spaziatura != 0 && std::lround(livello) % spaziatura == 0;
}

void DialogIsoipse::creaIsoipse(CTipoCloudRec* cloud)
{
    if (!cloud)
        return;
    const double zSez = cloud->zSez();
    const double spessoreSez = cloud->spessoreSez();
    const Ogre::AxisAlignedBox& box = cloud->boundingVolume();
    // A cloud without a measured extent has no levels.
    if (!box.isFinite())
        return;
    const double basso = box.getMinimum().y;
    const double alto = box.getMaximum().y;
    const long spaziatura = std::lround(m_n * m_intervallo);
    const double e = basso / m_intervallo;
    // Trunc cuts towards zero, hence the two signs. With interval 100 a lowest point at 250 gives
    // 3 and a first level of 299.9; one at -250 gives -3 and -300.1, just under the cloud.
    const double primo = basso >= 0 ? std::trunc(e) + 1 : std::trunc(e) - 1;
    float livello = float(primo * m_intervallo - m_intervallo * kAbbassamentoPrimoLivello);
    // Capped before the cast, because converting a double beyond the int range is undefined. A
    // height of 1000 with interval 100 gives 10 steps.
    m_livelliBarra = int(std::min((alto - basso) / m_intervallo, double(INT_MAX)));
    ui->progressBar->setMaximum(m_livelliBarra);
    int conteggio = 0;
    while (alto > livello) {
        cloud->setZSez(livello);
        cloud->creaPoligoniSezione(livelloPrincipale(livello, spaziatura) ? kSpessorePrincipale : kSpessoreIntermedia,
                                   QColor(Qt::black));
        const float successivo = float(livello + m_intervallo);
        // Far from zero an interval can be lost in the float: the level would stay put.
        if (!(successivo > livello))
            break;
        livello = successivo;
        ui->progressBar->setValue(++conteggio);
        ui->progressBar->update();
        update();
        // Events run in the middle of the trace, so a caller must keep a second trace from
        // starting; the OK slot does it by disabling the dialog.
        QCoreApplication::processEvents();
    }
    cloud->setZSez(zSez);
    cloud->setSpessoreSez(spessoreSez);
}

void DialogIsoipse::on_buttonBox_accepted()
{
    // The fields in this order, up to the first that fails.
    if (m_valido && leggi(ui->lineEdit_distanzamassima, m_distanzaMax) && leggi(ui->lineEdit_distanzaminima, m_distanzaMin)
        && leggi(ui->lineEdit_spessoresezione, m_spessore))
        leggi(ui->lineEdit_intervallo, m_intervallo);
    if (!m_valido) {
        utility::alertMessage(tr("Errore nei dati. Operazione non eseguita"));
        return;
    }
    if (!m_cloud)
        return;
    m_n = ui->spinBox_numeroisoipse->value();
    m_raggruppa = ui->checkBox->isChecked();
    m_3D = ui->checkBox_3D->isChecked();
    // Distances and thickness reach the trace through the cloud, so they are set before it. They
    // stay in the cloud afterwards: creaIsoipse saves and restores the thickness written here, not
    // the earlier one.
    m_cloud->setDistanzaMax(m_distanzaMax);
    m_cloud->setDistanzaMin(m_distanzaMin);
    m_cloud->setSpessoreSez(m_spessore);
    // The levels let the window repaint between them: no second OK meanwhile.
    setEnabled(false);
    MacroAnnullabile macro(m_win->undoStack, tr("Isoipse"));
    creaIsoipse(m_cloud);
    if (m_3D && !m_cloud->poligoniSezione().isEmpty()) {
        for (CTipoSolSpezRec* polilinea : std::as_const(m_cloud->poligoniSezione())) {
            polilinea->setTipo3D(solaio);
            // Raised by one interval and made one interval thick: with 100, a quota of 299.9
            // becomes 399.9. All is set before add3D is called.
            polilinea->setQuota(polilinea->quota() + m_intervallo);
            polilinea->setSpessoreSolaio(m_intervallo);
            polilinea->add3D();
        }
        m_win->usaRenderOneFrame();
    }
    m_cloud->registraPoligoniSezione(m_raggruppa);
    macro.chiudi();
    setEnabled(true);
    accept();
}
