/*
 * Lets the user trace the selected cloud's section into polylines between two distances. The
 * command checks the selection, the set-up has the cloud compute its distances and shows them, and
 * the field handlers parse what is typed back into the members. OK then passes both distances to
 * the cloud before asking it for the polygons. The two fields share one validity flag, and the
 * cloud stays owned elsewhere: the dialog only borrows the pointer.
 */
#include "pointcloud/dialogcloudpoligoni.h"

#include "app/mainwindow.h"
#include "commands/macroannullabile.h"
#include "core/utilitytavem.h"
#include "pointcloud/ctipocloudrec.h"
#include "scene/scene.h"
#include "ui_dialogcloudpoligoni.h"

#include <QUndoStack>

namespace {

// Polylines traced from the dialog: the thinnest pen, black.
constexpr double kSpessorePoligoni = 1;

} // namespace

DialogCloudPoligoni::DialogCloudPoligoni(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogCloudPoligoni)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
}

DialogCloudPoligoni::~DialogCloudPoligoni()
{
    delete ui;
}

void DialogCloudPoligoni::InitDialog()
{
    m_cloud = nullptr;
    if (!m_win || m_win->m_list_currentSelection.isEmpty())
        return;
    m_cloud = dynamic_cast<CTipoCloudRec*>(m_win->m_list_currentSelection.first());
    if (!m_cloud)
        return;
    // The two getters below are read only after this computation, so the fields show values for
    // the cloud's present points.
    m_cloud->calcolaDistanze();
    m_distanzaMax = m_cloud->distanzaMax();
    m_distanzaMin = m_cloud->distanzaMin();
    const MyFormatter& formato = m_win->FormatLunghezza();
    ui->lineEdit_distanzamassima->setText(formato.formatReal(m_distanzaMax));
    ui->lineEdit_distanzaminima->setText(formato.formatReal(m_distanzaMin));
}

void DialogCloudPoligoni::esegui(MainWindow* win)
{
    if (!win)
        return;
    const auto& selezione = win->m_list_currentSelection;
    // The size is tested first, since first() must not be called on an empty list.
    if (selezione.size() != 1 || !dynamic_cast<CTipoCloudRec*>(selezione.first())) {
        utility::alertMessage(tr("Seleziona una nuvola di punti"));
        return;
    }
    DialogCloudPoligoni dialogo(win);
    dialogo.InitDialog();
    dialogo.exec();
}

void DialogCloudPoligoni::on_lineEdit_distanzamassima_editingFinished()
{
    double valore = 0;
    // A failed parse clears the flag and keeps the last good distance; the number goes through a
    // local so that a bad entry cannot reach the member.
    m_valido = m_win && m_win->FormatLunghezza().lineEditToReal(ui->lineEdit_distanzamassima, valore);
    if (m_valido)
        m_distanzaMax = valore;
}

void DialogCloudPoligoni::on_lineEdit_distanzaminima_editingFinished()
{
    double valore = 0;
    m_valido = m_win && m_win->FormatLunghezza().lineEditToReal(ui->lineEdit_distanzaminima, valore);
    if (m_valido)
        m_distanzaMin = valore;
}

void DialogCloudPoligoni::on_buttonBox_accepted()
{
    // Both fields are read again because the flag tells only about the last one edited: a good
    // second field would hide a bad first one. The second is read only if the first passed, or its
    // success would overwrite the failure.
    if (m_valido) {
        on_lineEdit_distanzamassima_editingFinished();
        if (m_valido)
            on_lineEdit_distanzaminima_editingFinished();
    }
    if (!m_valido) {
        utility::alertMessage(tr("errore in introduzione dati"));
        return;
    }
    if (!m_cloud)
        return;
    // Must live until the end of the method, so that all the commands below fall in the same undo
    // step.
    const MacroAnnullabile macro(m_win->undoStack, tr("Poligoni da cloud"));
    m_cloud->setDistanzaMin(m_distanzaMin);
    m_cloud->setDistanzaMax(m_distanzaMax);
    m_cloud->creaPoligoniSezione(kSpessorePoligoni, QColor(Qt::black));
    if (Scene* scena = m_win->getScene())
        scena->clearSelection();
    m_cloud->registraPoligoniSezione(true);
}
