#include "app/strumentinuvola.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/nondisponibile.h"
#include "core/utilitytavem.h"
#include "pointcloud/dialogcloudpoligoni.h"
#include "pointcloud/dialogdeletepointscloud.h"

#include <QToolButton>

namespace {

bool unaNuvola(const MainWindow& win)
{
    const auto& selezione = win.m_list_currentSelection;
    return selezione.size() == 1 && selezione.first() && selezione.first()->type() == tipoItem(TYPE_CLOUD);
}

// The tool of `pulsante`, named as its tooltip names it.
void nonAncoraDisponibile(const QToolButton* pulsante)
{
    nonDisponibile::comando(nonDisponibile::nomeDaTesto(pulsante->toolTip()));
}

} // namespace

namespace strumentiNuvola {

void gestionePunti(MainWindow& win)
{
    // Modeless and on top: the regions are selected in the plan while it is open.
    auto* dialogo = new DialogDeletePointsCloud(&win);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setWindowFlags(dialogo->windowFlags() | Qt::WindowStaysOnTopHint);
    dialogo->show();
}

void poligoniDaNuvola(MainWindow& win)
{
    DialogCloudPoligoni::esegui(&win);
}

void oggettoDaSezione(MainWindow& win)
{
    if (unaNuvola(win))
        nonAncoraDisponibile(win.ui->toolButton_puntioggetto);
}

} // namespace strumentiNuvola
