// The drawing-parameter block: the snapping, grid, duplication, display, backup, undo
// and section settings that travel with every document and with the defaults file.
#include "document/cserialize.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "document/bloccoparametri.h"
#include "view3d/cameraitem.h"

#include <QDataStream>
#include <QtDebug>

#include <utility>

namespace {

// Whether a light the user can see stands on the overlay floor.
bool luceVisibileInOverlay(const MainWindow* win)
{
    if (!win->overlayLayer)
        return false;
    const auto figli = win->overlayLayer->childItems();
    for (const QGraphicsItem* figlio : figli) {
        // Only direct children are checked, and isVisible() is also false under a hidden parent,
        // so a hidden layer counts as having no light.
        if (figlio->type() == tipoItem(TYPE_LIGHT) && figlio->isVisible())
            return true;
    }
    return false;
}

}

// Fields carry no names or tags, so the order, repeats and widths written here are the format: the
// reader must change with them.
void CSerialize::scriviParametri(QDataStream& out, MainWindow* win)
{
    // These are references into the window's own settings: the assignments to e below change the
    // live values, not copies.
    tipoPOG& g = win->gPOG;
    tipoPOF& f = win->gPOF;
    tipoPOX& x = win->gPOX;
    tipoPOE& e = win->gPOE;
    // Refreshed before writing because it goes out in listaBool further down; without an overlay
    // layer it becomes false.
    e.luceDirezionaleDefault = luceVisibileInOverlay(win);

    // grigliaAttiva and visibilitaAsseMuro each go out twice; dropping a repeat would shift every
    // field after it.
    out << g.grigliaVisibile << g.grigliaAttiva << g.pnAttenuati << g.pnAttVisAut << g.visSoloPnAtt
        << g.selezionasuTuttiPiani << g.epsAggPix << g.dupOffXCm << g.dupOffYCm << g.dupOffZCm << g.dupOffAng
        << g.offsetAttivo << g.aggancioVertici << g.aggancioAsse << g.aggancioBaricentro << g.aggancioIntersezioni
        << g.grigliaAttiva << g.aggancioTangente << g.aggancioOrtogonale << g.tracciamentoOrtogonale
        << g.tracciamentoParallelo << qint32(g.coloreSfondo3D) << qint32(g.coloreSfondoVR)
        << g.elaborazioneInterattiva3D << g.proiettaOmbre3D << g.PFTrasparenti << g.visibilitaAsseMuro
        << g.pathFolderBackup << g.visibilitaAsseMuro;
    out << qint32(f.aggancioA) << f.scalaNaturale << f.origLocX << f.origLocY << f.stretchMurPorFin
        << f.stretchPuntiAggancio << f.stretchLuci << f.stretchOggetti << f.raggioRaccordoCircCm
        << f.dupOffParalleloCm << f.elaboraParallelo << f.valEspRidGen << f.angoloTecnigrafoUtente
        << qint32(f.numPorzioni) << f.bdPorteVis << f.bdFinVis << f.hlFinVis << f.hlPorVis << f.visSoloPnAtt3D;
    out << x.origineLocale << x.nRipetiOffset << x.tipoTracciamentoPorFin << x.SFancheSeg << x.SFancheSol
        << x.SFancheObj << x.SFancheInfSupMuri << x.SFancheFacceSpez << x.SFancheBordiSpez;
    out << qint32(e.maxSegSpezzata) << e.hMaxMurBassi;
    // The real list as it stands, then the lists rebuilt from the window.
    out << e.listaReal;
    e.listaInt = {win->m_maxNumOperazioni, e.numeroLivelliAnnullaRipeti};
    // Each flag is known by its place, so the constant true entries must stay fourth and tenth of
    // the twelve.
    e.listaBool = {win->salvataggioAutomatico(),
                   e.dsPorFinVis,
                   e.antialiasing,
                   true, // the saved views follow
                   e.luceDirezionaleDefault,
                   e.aperturaFileSistema,
                   e.informazioniContastuali,
                   win->m_fastPrint,
                   win->m_vectorialPrinting,
                   true, // the section fields follow
                   e.oKColoreSezionePianta,
                   e.deformazAssialeSegMur};
    e.listaString.clear();
    out << e.listaInt << e.listaBool << e.listaString;

    // Each saved view writes its camera record.
    out << qint32(win->savedView.size());
    for (cameraItem* vista : std::as_const(win->savedView))
        vista->serialize(out);
    out << e.colorePianoSezione << e.coloreSezionePianta << e.spessoreSezione << e.distanzaMinimaCLoud;
    // Replaced only after its earlier content has gone out above; from here on the list holds just
    // the point size.
    e.listaReal = {e.dimensionePunti};
    out << e.listaReal;
}

void CSerialize::leggiParametri(QDataStream& in, MainWindow* win)
{
    // applica() is reached only when leggi() has returned true, so this function applies no part
    // of a refused block.
    BloccoParametri blocco(win);
    if (!blocco.leggi(in)) {
        qCWarning(logDocumento) << "The drawing parameters could not be read: the block is damaged"
                                << letturaFlusso::posizione(in) << "- the present ones stay";
        // The block can be refused while the stream itself is still Ok; marking it lets a caller
        // that checks the status see the failure. An error already set is kept.
        if (in.status() == QDataStream::Ok)
            in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    blocco.applica();
}
