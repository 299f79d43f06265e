// Keeping the plan in line with the floors: which floors are shown, dimmed, stacked on
// top and editable, after anything changed the floors or the active one.
#include "app/mainwindow.h"

#include "app/etichettastato.h"
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "scene/scene.h"

#include <QLabel>
#include <QToolButton>
#include <QWindow>

namespace {
constexpr qreal kOpacitaPiena = 1.0;
constexpr qreal kOpacitaAttenuata = 0.2;
// Floors otherwise take their list index as Z, so these two values put the active floor on top and
// its background floor right under it while the list stays shorter than 9999.
constexpr qreal kZPianoAttivo = 10000;
constexpr qreal kZPianoSfondo = 9999;
// The floor button is narrow: a longer name shows its start and "..".
constexpr int kLunghezzaMassimaNomePiano = 10;
// Eight characters plus the two dots make ten, the longest name shown whole: "Pianerottolo" (12)
// becomes "Pianerot..", while a name of exactly ten is left alone.
constexpr int kLunghezzaNomeTagliato = 8;

QString nomeSulPulsante(const QString& nome)
{
    if (nome.size() <= kLunghezzaMassimaNomePiano)
        return nome;
    return nome.left(kLunghezzaNomeTagliato) + QStringLiteral("..");
}
}

// Does nothing while selection spans all floors, because the selected elements may then lie on
// floors other than the active one. Otherwise the window's list, the scene's selection and the
// selection state are reset together so that they agree.
void MainWindow::pulisciSelezionePiani()
{
    if (gPOG.selezionasuTuttiPiani)
        return;
    m_list_currentSelection.clear();
    if (m_scene)
        m_scene->clearSelection();
    m_statoSelezione = kNessuna;
}

// One pass sets opacity, enabling, visibility and Z of each floor from the switches; the
// background floor, the labels and the 3D view follow. With `ricalcola` true, visibility is first
// reset from getLcVis(). With false, a floor hidden earlier is not shown again unless it is the
// active or the background one.
void MainWindow::aggiornaPiani(bool ricalcola)
{
    pulisciSelezionePiani();
    auto assicuraInScena = [this](CTipoLucRec* piano) {
        if (!piano->scene() && m_scene)
            m_scene->addItem(piano);
    };
    auto mostra = [](CTipoLucRec* piano, bool visibile) {
        piano->setVisible(visibile);
        piano->setVisibile(visibile);
    };
    // In Qt, enabling a parent leaves disabled any child that was disabled by itself, so the
    // children are enabled one by one.
    auto abilitaFigli = [](CTipoLucRec* piano) {
        const auto figli = piano->childItems();
        for (QGraphicsItem* figlio : figli)
            figlio->setEnabled(true);
    };

    for (int i = 0; i < mainHdl.size(); ++i) {
        CTipoLucRec* piano = mainHdl.at(i);
        assicuraInScena(piano);
        piano->setOpacity(kOpacitaPiena);
        piano->setEnabled(gPOG.selezionasuTuttiPiani);
        if (ricalcola)
            mostra(piano, piano->getLcVis());
        const bool attivo = i == pnAtt;
        piano->setZValue(attivo ? kZPianoAttivo : i);
        // The active floor is shown here even if its own getLcVis() is false, and the others are
        // hidden whatever theirs says.
        if (gPOG.visSoloPnAtt) {
            pulisciSelezionePiani();
            if (attivo) {
                abilitaFigli(piano);
                piano->setEnabled(true);
                mostra(piano, true);
            } else {
                mostra(piano, false);
            }
        } else {
            if (attivo && piano->getLcVis()) {
                piano->setOpacity(kOpacitaPiena);
                piano->setEnabled(true);
                mostra(piano, true);
            } else if (gPOG.pnAttenuati && piano->getLcVis()) {
                // Only visible floors other than the active one get here, since the branch above
                // takes a visible active floor. With floor 2 active out of 0 to 3, floors 0, 1 and
                // 3 drop to 0.2.
                assicuraInScena(piano);
                if (ricalcola)
                    mostra(piano, true);
                piano->setOpacity(kOpacitaAttenuata);
            }
            // pnAttVisAut brings up an active floor that is switched off; without it that floor
            // falls to the last branch and is hidden and disabled.
            const bool attivoAutomatico = attivo && gPOG.pnAttVisAut;
            if (attivoAutomatico || (piano->getLcVis() && !gPOG.pnAttenuati)) {
                assicuraInScena(piano);
                if (attivoAutomatico) {
                    abilitaFigli(piano);
                    piano->setEnabled(true);
                    mostra(piano, true);
                }
                if (ricalcola)
                    mostra(piano, true);
                piano->setOpacity(kOpacitaPiena);
            } else if (!piano->getLcVis()) {
                piano->setEnabled(false);
                mostra(piano, false);
            }
        }
        // Read after the branches, because they may have changed the enabled state set at the top
        // of the loop.
        piano->acceptMouseLayer(piano->isEnabled());
    }

    CTipoLucRec* attivo = currentLayer();
    // Has to follow the loop, which would overwrite the Z, opacity and visibility given here to
    // the background floor.
    if (attivo && attivo->getSfondoVis()) {
        const int sfondo = attivo->getIxSfondo();
        // An index past the end of the list, possible once the list has become shorter, turns the
        // background off for good; a negative one just means there is none.
        if (sfondo >= mainHdl.size()) {
            attivo->setIxSfondo(-1);
            attivo->setSfondoVis(false);
        } else if (sfondo >= 0) {
            CTipoLucRec* pianoSfondo = mainHdl.at(sfondo);
            pianoSfondo->setZValue(kZPianoSfondo);
            pianoSfondo->setEnabled(gPOG.selezionasuTuttiPiani);
            pianoSfondo->setOpacity(gPOG.pnAttenuati ? kOpacitaAttenuata : kOpacitaPiena);
            if (!pianoSfondo->isVisible()) {
                mostra(pianoSfondo, true);
                assicuraInScena(pianoSfondo);
            }
        }
    }
    if (attivo) {
        // The palette and the status bar name the active floor.
        const QString nome = attivo->getNomeLuc();
        if (ui && ui->toolButton_piani)
            ui->toolButton_piani->setText(nomeSulPulsante(nome));
        if (ui && ui->toolButton_pnAtt) {
            // Floors are counted from 1 for the user: index 0 reads "1".
            ui->toolButton_pnAtt->setText(QString::number(pnAtt + 1));
            ui->toolButton_pnAtt->setToolTip(nome);
        }
        if (currentLayerLabel)
            EtichettaStato::scrivi(currentLayerLabel, nome);
        if (quotaLabel)
            EtichettaStato::scrivi(quotaLabel, tr("Quota ") + mformatLunghezza.formatReal(attivo->getQuotaLuc()));
        attivo->acceptMouseLayer(true);
    }

    // With only the active floor in 3D, the model follows the floor change.
    if (gPOF.visSoloPnAtt3D)
        aggiornaModello3D();
    if (gPOG.elaborazioneInterattiva3D)
        chiediFotogramma3D();
    if (m_scene)
        m_scene->update();
}

// Unites the scene rectangles of the visible direct children of each visible, undeleted floor. The
// overlay layer is not put in mainHdl where it is created, so its markers and camera do not widen
// the result. With nothing to show the rectangle is null, which callers must expect.
QRectF MainWindow::estensioneDisegno() const
{
    QRectF estensione;
    for (const CTipoLucRec* piano : mainHdl) {
        if (!piano || piano->deleted() || piano->deletedLuc() || !piano->isVisible())
            continue;
        const auto figli = piano->childItems();
        for (const QGraphicsItem* figlio : figli) {
            if (figlio->isVisible())
                estensione |= figlio->sceneBoundingRect();
        }
    }
    return estensione;
}
