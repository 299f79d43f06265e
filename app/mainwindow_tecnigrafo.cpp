// The tracing menu of the drafting-angle button: the free angle, the favourite angles and
// the choice of another one, and what choosing an entry does to the tracing mode.
#include "app/mainwindow.h"

#include "Dialog/dialogsceltaangolo.h"
#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "scene/scene.h"
#include "styles/pushtecnigrafo.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QtDebug>

namespace {
// The data of the menu's fixed entries; a favourite angle's entry carries its place in
// angoliPreferiti plus one.
constexpr int kVoceLibera = 0;
constexpr int kVoceScegli = -1;
// angoloAttuale of an angle chosen in the dialog rather than from the list.
constexpr int kAngoloScelto = -1;
// An angle this close to 0 traces orthogonally.
constexpr qreal kAngoloNullo = 1e-12;
}

void MainWindow::aggiornaMenuAngoliTecnigrafo()
{
    QMenu* menu = ui ? ui->menuTracciamento : nullptr;
    if (!menu)
        return;
    const QSignalBlocker blocco(menu);
    menu->clear();
    // The entries are the group's children: the old ones go with it.
    delete m_gruppoTracciamento;
    m_gruppoTracciamento = new QActionGroup(this);
    m_gruppoTracciamento->setExclusive(true);
    auto aggiungi = [this, menu](const QString& testo, int dato, bool spuntabile) {
        auto* voce = new QAction(testo, m_gruppoTracciamento);
        voce->setCheckable(spuntabile);
        voce->setData(dato);
        m_gruppoTracciamento->addAction(voce);
        menu->addAction(voce);
    };
    aggiungi(tr("Libero"), kVoceLibera, true);
    for (int k = 0; k < angoliPreferiti.size(); ++k)
        aggiungi(tr("%1°").arg(mformatAngle.formatReal(angoliPreferiti.at(k))), k + 1, true);
    aggiungi(tr("Scegli..."), kVoceScegli, false);
}

void MainWindow::actionReaction(QAction* action)
{
    if (!action)
        return;
    const int voce = action->data().toInt();
    if (voce == kVoceScegli) {
        // The dialog may rebuild this menu: `action` is not to be used after it.
        DialogSceltaAngolo dialogo(this);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        QMenu* menu = ui ? ui->menuTracciamento : nullptr;
        const QList<QAction*> voci = menu ? menu->actions() : QList<QAction*>();
        if (angoloAttuale >= 0 && angoloAttuale < voci.size()) {
            voci.at(angoloAttuale)->setChecked(true);
            menu->setActiveAction(voci.at(angoloAttuale));
        }
        const qreal angolo = dialogo.angolo();
        if (qAbs(angolo) <= kAngoloNullo) {
            modoOperativo = modoSegmentoLibero;
            angoloAttuale = 0;
            gPOF.angoloTecnigrafoUtente = 0;
            qCDebug(logApp) << "Tracciamento libero" << menu;
        } else {
            angoloAttuale = kAngoloScelto;
            modoOperativo = modoSegObliquo;
            gPOF.angoloTecnigrafoUtente = angolo;
        }
    } else if (voce < 1) {
        modoOperativo = modoSegmentoLibero;
        angoloAttuale = 0;
        gPOF.angoloTecnigrafoUtente = 0;
    } else {
        // An entry left from a list since replaced changes nothing.
        if (voce > angoliPreferiti.size())
            return;
        angoloAttuale = voce;
        const qreal angolo = angoliPreferiti.at(voce - 1);
        qCDebug(logApp) << "Angolo di tracciamento" << angolo;
        const bool ortogonale = qAbs(angolo) <= kAngoloNullo;
        modoOperativo = ortogonale ? modoSegOrtog : modoSegObliquo;
        gPOF.angoloTecnigrafoUtente = ortogonale ? 0 : angolo;
    }
    if (m_scene)
        m_scene->setAngleMouseAxes(-gPOF.angoloTecnigrafoUtente);
    // The button paints the angle in force.
    if (ui && ui->toolButton_Tecnigrafo)
        ui->toolButton_Tecnigrafo->update();
}
