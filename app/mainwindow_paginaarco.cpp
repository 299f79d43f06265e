// The arc page's handlers: the kind buttons and the three fields act on the selected
// arcs, or on the default arc that new arcs copy when none is selected, through one
// undoable command each.
#include "app/mainwindow.h"
#include "app/suselezionatiomodello.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The range of the angle fields, in degrees.
constexpr qreal kAngoloMassimoArco = 400;

} // namespace

void MainWindow::on_toolButton_arcoaperto_clicked()
{
    m_scene->UpdateArcType(arco);
}

void MainWindow::on_toolButton_arcoconsettore_clicked()
{
    m_scene->UpdateArcType(settore);
}

void MainWindow::on_raggioArco_editingFinished()
{
    qreal raggio = 0;
    if (campopannello::leggi(FormatLunghezza(), ui->raggioArco, campopannello::kMisuraMinima, campopannello::kMassimo,
                             raggio))
        m_scene->UpdateRadiusArc(raggio);
}

void MainWindow::on_angoloIniziale_editingFinished()
{
    qreal angolo = 0;
    if (campopannello::leggi(FormatAngle(), ui->angoloIniziale, -kAngoloMassimoArco, kAngoloMassimoArco, angolo))
        m_scene->UpdateAngoloIniziale(angolo);
}

void MainWindow::on_angoloFinale_editingFinished()
{
    qreal angolo = 0;
    if (campopannello::leggi(FormatAngle(), ui->angoloFinale, -kAngoloMassimoArco, kAngoloMassimoArco, angolo))
        m_scene->UpdateAngoloFinale(angolo);
}

void MainWindow::on_checkBox_bordovisibileArco_clicked(bool visibile)
{
    if (m_scene)
        m_scene->UpdateBordiVisibiliArchi(visibile);
    CTipoArcoRec::fillUserFields(this);
}

// Set directly, without an undo entry; the arcs repaint at their next update.
void MainWindow::on_checkBox_sfondoopacoarco_clicked(bool opaco)
{
    suSelezionatiOModello<CTipoArcoRec>(m_scene, m_defaultArcPat, [opaco](CTipoArcoRec* a) { a->setSfondoOpaco(opaco); });
}

void MainWindow::collegaPaginaArco()
{
    connect(ui->toolButton_arcoaperto, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_arcoaperto_clicked);
    connect(ui->toolButton_arcoconsettore, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_arcoconsettore_clicked);
    connect(ui->raggioArco, &QLineEdit::editingFinished, this, &MainWindow::on_raggioArco_editingFinished);
    connect(ui->angoloIniziale, &QLineEdit::editingFinished, this, &MainWindow::on_angoloIniziale_editingFinished);
    connect(ui->angoloFinale, &QLineEdit::editingFinished, this, &MainWindow::on_angoloFinale_editingFinished);
    connect(ui->checkBox_bordovisibileArco, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_bordovisibileArco_clicked);
    connect(ui->checkBox_sfondoopacoarco, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_sfondoopacoarco_clicked);
}
