/*
 * Reads a drawing's parameter block from a stream into private copies of the window's settings,
 * then hands them to the window in one step. The reading stages run in stream order and share
 * those copies; the flag list filled by the second stage tells the later ones whether their part
 * is present. The window's settings are assigned only by applica, so a failed read leaves them as
 * they were, and applica is to be called only after leggi has returned true.
 */
#include "document/bloccoparametri.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/letturatesti.h"
#include "core/streamcheck.h"
#include "scene/graphicsview.h"
#include "view3d/cameraitem.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QPainter>
#include <QUndoStack>

namespace {
// The drawing scale over this gives the freehand sampling length.
constexpr qreal kDivisoreManoLibera = 2.0;
// A saved view's record is at least its first fourteen items: a line, two points, seven
// reals, a colour, a point, an integer and a flag.
constexpr qint64 kByteMinimiVista = 4 * streamcheck::kByteDouble + 2 * 2 * streamcheck::kByteDouble
                                    + 7 * streamcheck::kByteDouble + streamcheck::kByteColore
                                    + 2 * streamcheck::kByteDouble + streamcheck::kByteInt32
                                    + streamcheck::kByteBool;
}

// The copies start from the window's present values, so whatever a shorter block does not carry
// keeps its current setting when applied.
BloccoParametri::BloccoParametri(MainWindow* win)
    : m_win(win)
    , m_pog(win->gPOG)
    , m_pof(win->gPOF)
    , m_pox(win->gPOX)
    , m_poe(win->gPOE)
    , m_cartellaBackup(win->gPOG.pathFolderBackup)
    , m_maxNumOperazioni(win->m_maxNumOperazioni)
    , m_salvataggioAutomatico(win->salvataggioAutomatico())
    , m_fastPrint(win->m_fastPrint)
    , m_vectorialPrinting(win->m_vectorialPrinting)
{
}

BloccoParametri::~BloccoParametri()
{
    // Frees the views still held here, as after a failed read; applica empties the list once the
    // window has taken them.
    qDeleteAll(m_viste);
}

bool BloccoParametri::leggi(QDataStream& in)
{
    // The order is that of the stream, and the first stage to fail stops the rest. leggiListe must
    // precede the last two, which look into listaBool.
    return leggiCampiFissi(in) && leggiListe(in) && leggiVisteSalvate(in) && leggiSezione(in);
}

bool BloccoParametri::leggiCampiFissi(QDataStream& in)
{
    tipoPOG& g = m_pog;
    tipoPOF& f = m_pof;
    tipoPOX& x = m_pox;
    in >> g.grigliaVisibile >> g.grigliaAttiva >> g.pnAttenuati >> g.pnAttVisAut >> g.visSoloPnAtt
       >> g.selezionasuTuttiPiani >> g.epsAggPix >> g.dupOffXCm >> g.dupOffYCm >> g.dupOffZCm >> g.dupOffAng
       >> g.offsetAttivo >> g.aggancioVertici >> g.aggancioAsse >> g.aggancioBaricentro >> g.aggancioIntersezioni
       // The second copy of the grid switch is the one that counts.
       >> g.grigliaAttiva >> g.aggancioTangente >> g.aggancioOrtogonale >> g.tracciamentoOrtogonale
       >> g.tracciamentoParallelo;
    // The colours are stored as signed 32-bit integers, so they pass through locals before
    // becoming QRgb.
    qint32 sfondo3D = 0;
    qint32 sfondoVR = 0;
    in >> sfondo3D >> sfondoVR >> g.elaborazioneInterattiva3D >> g.proiettaOmbre3D >> g.PFTrasparenti
       >> g.visibilitaAsseMuro;
    // The backup folder is kept out of m_pog, since applica decides whether the block's folder or
    // the window's is used.
    if (in.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(in, m_cartellaBackup))
        return false;
    g.coloreSfondo3D = QRgb(sfondo3D);
    g.coloreSfondoVR = QRgb(sfondoVR);

    // Read as a plain integer so that it can be checked before it becomes an enum value. The same
    // statement reads visibilitaAsseMuro again, and this later value replaces the one read above.
    qint32 aggancio = 0;
    in >> g.visibilitaAsseMuro >> aggancio >> f.scalaNaturale >> f.origLocX >> f.origLocY >> f.stretchMurPorFin
       >> f.stretchPuntiAggancio >> f.stretchLuci >> f.stretchOggetti >> f.raggioRaccordoCircCm
       >> f.dupOffParalleloCm >> f.elaboraParallelo >> f.valEspRidGen >> f.angoloTecnigrafoUtente >> f.numPorzioni
       >> f.bdPorteVis >> f.bdFinVis >> f.hlFinVis >> f.hlPorVis >> f.visSoloPnAtt3D;
    in >> x.origineLocale >> x.nRipetiOffset >> x.tipoTracciamentoPorFin >> x.SFancheSeg >> x.SFancheSol
       >> x.SFancheObj >> x.SFancheInfSupMuri >> x.SFancheFacceSpez >> x.SFancheBordiSpez;
    in >> m_poe.maxSegSpezzata >> m_poe.hMaxMurBassi;
    if (in.status() != QDataStream::Ok)
        return false;
    if (aggancio != kAggSoloPnAtt && aggancio != kAggTuttiPiani) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged parameter block: unknown snap scope %1").arg(aggancio));
        return false;
    }
    f.aggancioA = TipoAggancio(aggancio);
    return true;
}

bool BloccoParametri::leggiListe(QDataStream& in)
{
    if (!streamcheck::leggiLista(in, m_poe.listaReal, streamcheck::kByteDouble, "parameter reals")
        || !streamcheck::leggiLista(in, m_poe.listaInt, streamcheck::kByteInt32, "parameter integers")
        || !streamcheck::leggiLista(in, m_poe.listaBool, streamcheck::kByteBool, "parameter flags")
        || !letturaTesti::leggiLista(in, m_poe.listaString, "parameter texts"))
        return false;

    // Each value only when the list is long enough: older blocks carry fewer.
    const QList<int>& interi = m_poe.listaInt;
    // An index is valid only when the size exceeds it: a list of exactly kIntMaxOperazioni entries
    // ends one short, and the window's value stays.
    if (interi.size() > kIntMaxOperazioni)
        m_maxNumOperazioni = interi.at(kIntMaxOperazioni);
    if (interi.size() > kIntLivelliAnnulla)
        m_poe.numeroLivelliAnnullaRipeti = interi.at(kIntLivelliAnnulla);

    const QList<bool>& flag = m_poe.listaBool;
    if (flag.size() > kFlagSalvataggioAutomatico)
        m_salvataggioAutomatico = flag.at(kFlagSalvataggioAutomatico);
    if (flag.size() > kFlagDavanzaliVisibili)
        m_poe.dsPorFinVis = flag.at(kFlagDavanzaliVisibili);
    if (flag.size() > kFlagAntialiasing)
        m_poe.antialiasing = flag.at(kFlagAntialiasing);
    if (flag.size() > kFlagLuceDirezionale)
        m_poe.luceDirezionaleDefault = flag.at(kFlagLuceDirezionale);
    if (flag.size() > kFlagAperturaFileSistema)
        m_poe.aperturaFileSistema = flag.at(kFlagAperturaFileSistema);
    if (flag.size() > kFlagInformazioniContestuali)
        m_poe.informazioniContastuali = flag.at(kFlagInformazioniContestuali);
    if (flag.size() > kFlagStampaVeloce)
        m_fastPrint = flag.at(kFlagStampaVeloce);
    if (flag.size() > kFlagStampaVettoriale)
        m_vectorialPrinting = flag.at(kFlagStampaVettoriale);
    if (flag.size() > kFlagColoreSezionePianta)
        m_poe.oKColoreSezionePianta = flag.at(kFlagColoreSezionePianta);
    if (flag.size() > kFlagDeformazioneAssiale)
        m_poe.deformazAssialeSegMur = flag.at(kFlagDeformazioneAssiale);
    return true;
}

bool BloccoParametri::leggiVisteSalvate(QDataStream& in)
{
    // Here the mere existence of the kFlagViste entry, whatever its value, means that a view count
    // follows in the stream.
    if (m_poe.listaBool.size() <= kFlagViste)
        return true;
    int viste = 0;
    // The minimum record size lets the count be weighed against the data before the loop creates
    // any view.
    if (!streamcheck::leggiConteggio(in, kByteMinimiVista, viste, "saved camera views"))
        return false;
    for (int i = 0; i < viste; ++i) {
        // A view starts as the window's camera: an older record leaves it the camera's
        // fields it does not carry.
        cameraItem* camera = m_win->camera();
        auto* vista = camera ? static_cast<cameraItem*>(camera->newclone()) : new cameraItem(QLineF(), nullptr);
        // Leaving the scene gives ownership of the item back to this code, which may then delete
        // it or keep it in m_viste.
        if (QGraphicsScene* scena = vista->scene())
            scena->removeItem(vista);
        vista->setParentItem(nullptr);
        vista->setMyDocument(m_win);
        // Clears any name taken over from the camera, which would otherwise get an unnamed record
        // past the empty-name test below.
        vista->setNomeVista(QString());
        vista->deserialize(in);
        // This view is not in m_viste yet, so it is deleted here; those already appended are left
        // to the destructor.
        if (in.status() != QDataStream::Ok) {
            delete vista;
            return false;
        }
        // A view without a name cannot be chosen: it is not kept.
        if (vista->nomeVista().isEmpty()) {
            delete vista;
            continue;
        }
        m_viste.append(vista);
    }
    return true;
}

bool BloccoParametri::leggiSezione(QDataStream& in)
{
    const QList<bool>& flag = m_poe.listaBool;
    // Unlike the views, the section needs its flag to be both present and true; otherwise nothing
    // is read and the current values stay.
    if (flag.size() <= kFlagSezione || !flag.at(kFlagSezione))
        return true;
    in >> m_poe.colorePianoSezione >> m_poe.coloreSezionePianta >> m_poe.spessoreSezione
       >> m_poe.distanzaMinimaCLoud;
    // This second list of reals replaces the one read by leggiListe. Its first value is the point
    // size, and an empty list leaves the size unchanged.
    if (in.status() != QDataStream::Ok
        || !streamcheck::leggiLista(in, m_poe.listaReal, streamcheck::kByteDouble, "parameter reals"))
        return false;
    if (!m_poe.listaReal.isEmpty())
        m_poe.dimensionePunti = m_poe.listaReal.constFirst();
    return true;
}

void BloccoParametri::applica()
{
    MainWindow* win = m_win;
    // A document never changes where the backups go, nor the print switches: those
    // come from the settings file read before any document.
    if (!win->m_apertoFile) {
        m_pog.pathFolderBackup = m_cartellaBackup;
        win->m_fastPrint = m_fastPrint;
        win->m_vectorialPrinting = m_vectorialPrinting;
    } else {
        // The whole group is assigned just below, so the window's own folder is first copied into
        // it to survive that assignment.
        m_pog.pathFolderBackup = win->gPOG.pathFolderBackup;
    }
    win->gPOG = m_pog;
    win->gPOF = m_pof;
    win->gPOX = m_pox;
    win->gPOE = m_poe;
    // Derived from the scale just read: a scale of 100 gives a length of 50.
    win->lunghezzaManoLibera = m_pof.scalaNaturale / kDivisoreManoLibera;
    win->m_maxNumOperazioni = m_maxNumOperazioni;
    win->setSalvataggioAutomatico(m_salvataggioAutomatico);
    // The stack takes a new limit only while it is empty; the value stays in the
    // parameters either way.
    if (win->undoStack && win->undoStack->count() == 0)
        win->undoStack->setUndoLimit(m_poe.numeroLivelliAnnullaRipeti);
    if (win->m_view)
        win->m_view->setRenderHint(QPainter::Antialiasing, m_poe.antialiasing);
    // The views of the previous drawing go, the block's take their place in both combos.
    qDeleteAll(win->savedView);
    // Replaces the list at once, because the pointers it held have just been deleted.
    win->savedView = QVector<cameraItem*>(m_viste.cbegin(), m_viste.cend());
    // Cleared without deleting: the window now owns the views, and the destructor would otherwise
    // free them while in use.
    m_viste.clear();
    // Must follow the replacement of savedView, so that the combos are refreshed with the new
    // views.
    win->aggiornaComboViste();
}
