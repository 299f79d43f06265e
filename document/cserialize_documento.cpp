// The document file: the style tables, the defaults and parameters, the fills, the
// stratigraphies, the overlay items, the floors, the sheets, the hidden-line view, the
// view state and the printer, after the head shared with floor files and library
// objects. The writer replaces the file only once all of it has been written; the
// reader builds the new document beside the open one (see StatoDocumento) and puts it
// in place only once everything up to the floors has been read. Damage after the
// floors leaves out what follows them, and the user is told what.
#include "pointcloud/ctipocloudrec.h"
#include "document/cserialize.h"
#include "core/categorielog.h"
#include "document/corpodocumento.h"
#include "document/palettedocumento.h"

#include "Dialog/dialogspessori.h"
#include "RemoveHidden/statovr.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/ridisegnosospeso.h"
#include "core/streamcheck.h"
#include "core/scritturasicura.h"
#include "core/utilitytavem.h"
#include "document/bloccovistavettoriale.h"
#include "document/filelettura.h"
#include "document/intestazionefile.h"
#include "document/statodocumento.h"
#include "exchange/dialogs/dialogaperturadocumento.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStringList>
#include <QTransform>
#include <QtDebug>

#include <memory>
#include <utility>

int CSerialize::s_serieFileLetto = serieDocumento;

namespace {
CSerialize::FunzioneBlocco& scritturaDefault()
{
    static CSerialize::FunzioneBlocco funzione;
    return funzione;
}
CSerialize::FunzioneBlocco& letturaDefault()
{
    static CSerialize::FunzioneBlocco funzione;
    return funzione;
}
}

void CSerialize::sostituisciBloccoDefault(FunzioneBlocco scrivi, FunzioneBlocco leggi)
{
    scritturaDefault() = std::move(scrivi);
    letturaDefault() = std::move(leggi);
}

void CSerialize::scriviBloccoDefault(QDataStream& out, MainWindow* win)
{
    if (scritturaDefault())
        scritturaDefault()(out, win);
    else
        win->serializeDefault(out);
}

void CSerialize::leggiBloccoDefault(QDataStream& in, MainWindow* win)
{
    if (letturaDefault())
        letturaDefault()(in, win);
    else
        win->deserializeDefault(in);
}

CSerialize::CSerialize(QObject* parent)
    : QObject(parent)
{
}

CSerialize::~CSerialize() = default;

namespace {

// Series above which a document carries each of its later blocks.
constexpr int kSerieVista = 106;          // view transforms and active floor
constexpr int kSerieScorrimento = 108;    // scroll position
constexpr int kSerieStampante = 110;      // printer settings
constexpr int kSerieStratigrafie = 114;   // stratigraphy table
// A view transform whose scale is not above this cannot show anything.
constexpr qreal kScalaMinima = 1e-12;
// Smallest item record, to bound the counts read.
constexpr qint64 kByteMinimiItem = streamcheck::kByteInt32;

// Progress of a read, for the log. The reader does not run the event loop while the new
// document is half built: a timer (the autosave) could act on it.
void avanzamento(const QString& testo)
{
    qCDebug(logDocumento).noquote() << testo;
}

bool pianoVivo(const CTipoLucRec* piano)
{
    return piano && !piano->deleted() && !piano->deletedLuc();
}

// The active floor's position among the floors that are stored (deleted ones are not):
// a deleted active floor gives the live floor before it, or the first.
int pianoAttivoTraVivi(const MainWindow* win)
{
    int indice = 0;
    int vivi = 0;
    for (int i = 0; i < win->mainHdl.size(); ++i) {
        if (!pianoVivo(win->mainHdl.at(i)))
            continue;
        if (i <= win->pnAtt)
            indice = vivi;
        ++vivi;
    }
    return indice;
}

// The overlay floor's stored items, in child order: the camera, and the points and
// lights that are not deleted. A camera copy that a camera edit keeps aside is marked
// deleted: read back it would take the live camera's place.
QList<QGraphicsItem*> itemSovrapposti(MainWindow* win)
{
    QList<QGraphicsItem*> lista;
    if (!win->overlayLayer)
        return lista;
    const QList<QGraphicsItem*> salvati = CSerialize::childItemsDaSalvare(win->overlayLayer);
    const auto figli = win->overlayLayer->childItems();
    for (QGraphicsItem* figlio : figli) {
        const int tipo = figlio->type();
        const bool puntoOLuce = tipo == tipoItem(TYPE_PUNTO) || tipo == tipoItem(TYPE_LIGHT);
        const bool camera = tipo == tipoItem(TYPE_CAMERA) && !CSerialize::itemCancellato(figlio);
        if (camera || (puntoOLuce && salvati.contains(figlio)))
            lista.append(figlio);
    }
    return lista;
}

// "a, b e c": the names of what a read left out, in a sentence.
QString elenco(const QStringList& nomi)
{
    if (nomi.size() < 2)
        return nomi.value(0);
    return CSerialize::tr("%1 e %2").arg(nomi.mid(0, nomi.size() - 1).join(QStringLiteral(", ")), nomi.last());
}

QTransform trasformazioneValida(const QTransform& t)
{
    if (qAbs(t.m11()) <= kScalaMinima || qAbs(t.m22()) <= kScalaMinima)
        return QTransform();
    return t;
}

// ---- writing ------------------------------------------------------------------------------

void scriviTipiLinea(QDataStream& out, const QVector<CTipoLinea*>& tabella)
{
    out << qint32(tabella.size());
    const CTipoLinea vuoto;
    for (const CTipoLinea* tipo : tabella)
        (tipo ? *tipo : vuoto).serialize(out);
}

void scriviMateriali(QDataStream& out, MainWindow* win)
{
    // The count includes entry 0, which every table has even when it is not filled in.
    const int n = qMax(kPrimoMateriale, int(win->materiale.size()));
    out << qint32(n);
    for (int i = kPrimoMateriale; i < n; ++i) {
        if (CTipoMateriale* materiale = win->materiale.at(i)) {
            materiale->serialize(out);
        } else {
            CTipoMateriale vuoto(win);
            vuoto.serialize(out);
        }
    }
}

void scriviSovrapposti(QDataStream& out, MainWindow* win)
{
    const QList<QGraphicsItem*> items = itemSovrapposti(win);
    out << qint32(items.size());
    for (QGraphicsItem* item : items) {
        out << qint32(item->type());
        CSerialize::ScriviItem(item, out);
        if (!ok(out))
            return;
    }
}

void scriviPiani(QDataStream& out, MainWindow* win)
{
    QList<CTipoLucRec*> vivi;
    for (CTipoLucRec* piano : std::as_const(win->mainHdl)) {
        if (pianoVivo(piano))
            vivi.append(piano);
    }
    out << qint32(vivi.size());
    for (CTipoLucRec* piano : std::as_const(vivi)) {
        CSerialize::scriviAlbero(piano, out);
        if (!ok(out))
            return;
    }
}

void scriviVista(QDataStream& out, MainWindow* win)
{
    GraphicsView* vista = win->m_view;
    // The hidden-line vector view is not part of this version: its transform is the
    // identity.
    out << (vista ? vista->transform() : QTransform()) << QTransform();
    out << qint32(pianoAttivoTraVivi(win));
    out << qint32(vista ? vista->horizontalScrollBar()->value() : 0)
        << qint32(vista ? vista->verticalScrollBar()->value() : 0);
}

void scriviStampante(QDataStream& out, MainWindow* win)
{
    if (win->printer) {
        win->printerSerialize(out, win->printer);
        return;
    }
    QPrinter predefinita(QPrinter::ScreenResolution);
    win->printerSerialize(out, &predefinita);
}

void scriviCorpo(QDataStream& out, MainWindow* win)
{
    scriviTipiLinea(out, win->m_listTipoLinea);
    paletteDocumento::scrivi(out, win);
    scriviMateriali(out, win);
    CSpessoreLinee::scriviTabella(out, win->m_listSpessorePenne);
    if (!ok(out))
        return;
    CSerialize::scriviBloccoDefault(out, win);
    if (!ok(out))
        return;
    win->fillsSerialize(out);
    if (!ok(out))
        return;
    win->saveStratigrafie(out);
    scriviSovrapposti(out, win);
    if (!ok(out))
        return;
    scriviPiani(out, win);
    if (!ok(out))
        return;
    CSerialize::scriviImpaginazione(out, win);
    if (!ok(out))
        return;
    saveVR(win, out);
    scriviVista(out, win);
    scriviStampante(out, win);
}

// ---- reading ------------------------------------------------------------------------------

// One document read: the blocks in order into the window (whose old state `stato`
// keeps), then, once all was read, the new document put in place.
class LetturaDocumento
{
public:
    LetturaDocumento(MainWindow* win, QDataStream& in, int serie, StatoDocumento& stato)
        : m_win(win), m_in(in), m_serie(serie), m_stato(stato)
    {
    }

    // Reads the blocks in order. Damage up to the floors refuses the file; damage after
    // them keeps what was read and leaves the rest out (see nonLetti()).
    CSerialize::EsitoLettura leggi();
    void applica();
    CTipoLucRec* ultimoPiano() const { return m_ultimoPiano; }
    // The blocks a read left out, named for the user; empty after a whole read.
    const QStringList& nonLetti() const { return m_nonLetti; }

private:
    // One of the blocks after the floors: the file's series says whether it is there.
    struct BloccoFinale {
        bool (LetturaDocumento::*leggi)();
        void (LetturaDocumento::*scarta)();
        int serieMinima; // the block is there above this series
        const char* nome;
    };
    void scartaImpaginazione() {}
    void scartaVistaVettoriale() { m_vistaVR.libera(); }
    void scartaVista();
    void scartaStampante() { m_stampante.reset(); }
    void applicaInquadratura();

    bool leggiTipiLinea();
    bool leggiColori();
    bool leggiMateriali();
    bool leggiSpessori();
    bool leggiDefault();
    bool leggiRiempimenti();
    bool leggiStratigrafie();
    bool leggiSovrapposti();
    bool leggiPiani();
    bool leggiImpaginazione();
    bool leggiVistaVettoriale();
    bool leggiVista();
    bool leggiStampante();
    void applicaVista();
    void applicaStampante();

    MainWindow* m_win;
    QDataStream& m_in;
    int m_serie;
    StatoDocumento& m_stato;
    CTipoLucRec* m_ultimoPiano = nullptr;
    VistaVRLetta m_vistaVR;
    bool m_conVista = false;
    bool m_vistaScartata = false;
    QTransform m_trasformazioneVista;
    qint32 m_pianoAttivo = 0;
    bool m_conScorrimento = false;
    qint32 m_scorrimentoX = 0;
    qint32 m_scorrimentoY = 0;
    std::unique_ptr<QPrinter> m_stampante;
    QStringList m_nonLetti;
};

CSerialize::EsitoLettura LetturaDocumento::leggi()
{
    // The defaults are kept while the tables their templates refer to are still there.
    m_stato.conservaDefault();
    m_stato.svuotaPerDocumento();
    using Passo = bool (LetturaDocumento::*)();
    static constexpr Passo kPassiEssenziali[] = {
        &LetturaDocumento::leggiTipiLinea,    &LetturaDocumento::leggiColori,
        &LetturaDocumento::leggiMateriali,    &LetturaDocumento::leggiSpessori,
        &LetturaDocumento::leggiDefault,      &LetturaDocumento::leggiRiempimenti,
        &LetturaDocumento::leggiStratigrafie, &LetturaDocumento::leggiSovrapposti,
        &LetturaDocumento::leggiPiani};
    for (Passo passo : kPassiEssenziali) {
        if (!(this->*passo)() || !ok(m_in))
            return CSerialize::EsitoLettura::Rifiutato;
    }
    // What follows the floors only frames them: when it is damaged the floors are still
    // the drawing, and the user gets them rather than nothing.
    static constexpr BloccoFinale kBlocchiFinali[] = {
        {&LetturaDocumento::leggiImpaginazione, &LetturaDocumento::scartaImpaginazione, 0,
         QT_TRANSLATE_NOOP("CSerialize", "i fogli di stampa")},
        {&LetturaDocumento::leggiVistaVettoriale, &LetturaDocumento::scartaVistaVettoriale, 0,
         QT_TRANSLATE_NOOP("CSerialize", "le viste a linee nascoste")},
        {&LetturaDocumento::leggiVista, &LetturaDocumento::scartaVista, kSerieVista,
         QT_TRANSLATE_NOOP("CSerialize", "la vista della pianta e il piano attivo")},
        {&LetturaDocumento::leggiStampante, &LetturaDocumento::scartaStampante, kSerieStampante,
         QT_TRANSLATE_NOOP("CSerialize", "le impostazioni di stampa")}};
    bool danneggiato = false;
    for (const BloccoFinale& blocco : kBlocchiFinali) {
        if (m_serie <= blocco.serieMinima)
            continue;
        if (!danneggiato && (!(this->*blocco.leggi)() || !ok(m_in))) {
            qCWarning(logDocumento).noquote() << QStringLiteral("Document damaged at byte %1, after its floors")
                                                     .arg(m_in.device() ? m_in.device()->pos() : -1);
            danneggiato = true;
        }
        if (danneggiato) {
            (this->*blocco.scarta)();
            m_nonLetti << CSerialize::tr(blocco.nome);
        }
    }
    return danneggiato ? CSerialize::EsitoLettura::Incompleto : CSerialize::EsitoLettura::Completo;
}

void LetturaDocumento::scartaVista()
{
    m_conVista = false;
    m_conScorrimento = false;
    m_vistaScartata = true;
}

bool LetturaDocumento::leggiTipiLinea()
{
    int n = 0;
    if (!streamcheck::leggiConteggio(m_in, kByteMinimiTipoLinea, n, "line types"))
        return false;
    for (int i = 0; i < n; ++i) {
        auto* tipo = new CTipoLinea(m_win);
        m_win->m_listTipoLinea.append(tipo);
        tipo->deserialize(m_in);
        if (!ok(m_in))
            return false;
    }
    return true;
}

bool LetturaDocumento::leggiColori()
{
    return paletteDocumento::leggi(m_in, m_win->coloriPreferiti, m_win->nomiColoriPreferiti);
}

bool LetturaDocumento::leggiMateriali()
{
    avanzamento(CSerialize::tr("Leggo materiali"));
    qint32 n = 0;
    m_in >> n;
    if (!ok(m_in))
        return false;
    if (n < 0) {
        letturaFlusso::segnalaDanno(m_in, QStringLiteral("Damaged document: %1 materials").arg(n));
        return false;
    }
    if (!streamcheck::conteggioPlausibile(m_in, qMax(0, n - kPrimoMateriale), kByteMinimiMateriale, "materials"))
        return false;
    m_win->materiale.append(nullptr);
    for (int i = kPrimoMateriale; i < n; ++i) {
        auto* materiale = new CTipoMateriale(m_win);
        m_win->materiale.append(materiale);
        materiale->deserialize(m_in);
        if (!ok(m_in))
            return false;
    }
    m_win->numMateriali = int(m_win->materiale.size());
    return true;
}

bool LetturaDocumento::leggiSpessori()
{
    avanzamento(CSerialize::tr("Leggo gli spessori"));
    return CSpessoreLinee::leggiTabella(m_in, m_win, m_win->m_listSpessorePenne);
}

bool LetturaDocumento::leggiDefault()
{
    avanzamento(CSerialize::tr("Leggo Default"));
    CSerialize::leggiBloccoDefault(m_in, m_win);
    return ok(m_in);
}

bool LetturaDocumento::leggiRiempimenti()
{
    avanzamento(CSerialize::tr("Leggo Riempimenti"));
    m_win->fillsDeserialize(m_in);
    return ok(m_in);
}

bool LetturaDocumento::leggiStratigrafie()
{
    if (m_serie > kSerieStratigrafie)
        m_win->loadStratigrafie(m_in);
    return ok(m_in);
}

bool LetturaDocumento::leggiSovrapposti()
{
    int n = 0;
    if (!streamcheck::leggiConteggio(m_in, kByteMinimiItem, n, "overlay items"))
        return false;
    if (n > 0 && !m_win->overlayLayer) {
        letturaFlusso::segnalaDanno(m_in, QStringLiteral("The document has overlay items and the window no overlay floor"));
        return false;
    }
    for (int i = 0; i < n; ++i) {
        QGraphicsItem* item = nullptr;
        CSerialize::LeggiItem(item, m_in, m_win, m_win->overlayLayer);
        if (!ok(m_in))
            return false;
    }
    return true;
}

bool LetturaDocumento::leggiPiani()
{
    int n = 0;
    if (!streamcheck::leggiConteggio(m_in, kByteMinimiItem, n, "floors"))
        return false;
    for (int i = 0; i < n; ++i) {
        avanzamento(CSerialize::tr("Leggo Piano:%1 di %2").arg(i + 1).arg(n));
        QGraphicsItem* radice = nullptr;
        CSerialize::leggiAlbero(radice, m_in, m_win, nullptr);
        if (!ok(m_in))
            return false;
        auto* piano = dynamic_cast<CTipoLucRec*>(radice);
        if (!piano) {
            CSerialize::scartaItem(radice);
            letturaFlusso::segnalaDanno(m_in, QStringLiteral("Damaged document: floor %1 is no floor").arg(i + 1));
            return false;
        }
        m_win->mainHdl.append(piano);
        m_ultimoPiano = piano;
    }
    return true;
}

bool LetturaDocumento::leggiImpaginazione()
{
    avanzamento(CSerialize::tr("Leggo Impaginazione"));
    CSerialize::leggiImpaginazione(m_in, m_win);
    return ok(m_in);
}

bool LetturaDocumento::leggiVistaVettoriale()
{
    qCDebug(logDocumento) << "inizio LoadVR";
    return bloccoVistaVettoriale::leggi(m_in, m_vistaVR);
}

bool LetturaDocumento::leggiVista()
{
    if (m_serie > kSerieVista) {
        QTransform vettoriale;
        m_in >> m_trasformazioneVista >> vettoriale >> m_pianoAttivo;
        m_conVista = true;
    }
    if (m_serie > kSerieScorrimento) {
        m_in >> m_scorrimentoX >> m_scorrimentoY;
        m_conScorrimento = true;
    }
    return ok(m_in);
}

bool LetturaDocumento::leggiStampante()
{
    if (m_serie <= kSerieStampante)
        return true;
    avanzamento(CSerialize::tr("Leggo parametri stampa"));
    m_stampante = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    // The record leaves the margins alone: the printer keeps its own.
    if (m_win->printer)
        m_stampante->setPageLayout(m_win->printer->pageLayout());
    m_win->printerDeserialize(m_in, m_stampante.get());
    return ok(m_in);
}

void LetturaDocumento::applicaVista()
{
    if (m_conVista) {
        if (m_win->m_view) {
            m_win->m_view->setTransform(trasformazioneValida(m_trasformazioneVista));
            m_win->m_view->updateScala();
        }
        if (m_pianoAttivo >= 0 && m_pianoAttivo < m_win->mainHdl.size()) {
            m_win->pnAtt = m_pianoAttivo;
        } else {
            qCWarning(logDocumento) << "The document's active floor" << m_pianoAttivo << "is not among its"
                                    << m_win->mainHdl.size() << "floors: the first is active";
            m_win->pnAtt = 0;
        }
    } else if (m_vistaScartata || m_win->pnAtt >= m_win->mainHdl.size()) {
        m_win->pnAtt = 0;
    }
    if (CTipoLucRec* attivo = m_win->currentLayer()) {
        if (m_win->currentLayerLabel)
            m_win->currentLayerLabel->setText(attivo->getNomeLuc());
    }
    if (m_conScorrimento && m_win->m_view) {
        m_win->m_view->horizontalScrollBar()->setValue(m_scorrimentoX);
        m_win->m_view->verticalScrollBar()->setValue(m_scorrimentoY);
    }
}

void LetturaDocumento::applicaInquadratura()
{
    GraphicsView* vista = m_win->m_view;
    const QRectF disegno = m_win->estensioneDisegno();
    if (!vista || disegno.isNull())
        return;
    // The saved view stays when it shows some of the drawing. A document without one,
    // or whose view shows none of it (saved in a larger window, or left out with the
    // blocks after the floors), shows the whole drawing.
    if (m_conVista && vista->areaVisibile().intersects(disegno))
        return;
    vista->inquadra(disegno);
}

void LetturaDocumento::applicaStampante()
{
    if (!m_stampante)
        return;
    // A printer this system does not have gives way to the default printer.
    if (!m_stampante->isValid() || m_stampante->printerName().isEmpty())
        m_stampante = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    delete m_win->printSetup;
    delete m_win->printer;
    m_win->printer = m_stampante.release();
    m_win->printSetup = new QPageSetupDialog(m_win->printer, m_win);
}

void LetturaDocumento::applica()
{
    m_stato.confermaDocumento();
    if (Scene* scena = m_win->getScene()) {
        for (CTipoLucRec* piano : std::as_const(m_win->mainHdl))
            scena->addItem(piano);
    }
    bloccoVistaVettoriale::adotta(m_win, m_vistaVR);
    // The scroll values stored are measured on the view's area: it is the document's
    // before they are applied.
    m_win->impostaAreaLavoro();
    applicaVista();
    applicaStampante();

    m_win->setWindowModified(false);
    avanzamento(CSerialize::tr("Aggiorno menu"));
    if (CTipoLucRec* attivo = m_win->currentLayer())
        attivo->acceptMouseLayer(true);
    m_win->aggiornaMenuPiani();
    m_win->aggiornaMenuStili();
    m_win->setFileVersion(serieDocumento);

    avanzamento(CSerialize::tr("Leggo Stratigrafia"));
    m_win->leggiStratiDefault();
    if (m_serie <= kSerieStratigrafie)
        m_win->leggiStratigrafieDefault();
    avanzamento(CSerialize::tr("Aggiorno i piani"));
    m_win->aggiornaPiani(true);
    applicaInquadratura();
    avanzamento(CSerialize::tr("Lettura terminata"));
    DialogSpessori::recalculateIndex(m_win);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}

// ---- the operations -----------------------------------------------------------------------------

bool CSerialize::saveGraphics(const QString& path, MainWindow* win)
{
    if (!win) {
        qCWarning(logDocumento) << "saveGraphics: no window";
        return false;
    }
    if (Scene* scena = win->getScene())
        scena->clearSelection();
    // The clouds write their group files beside the document being written.
    const CTipoCloudRec::DocumentoInScrittura nuvole(path);
    QString motivo;
    const bool scritto = scritturaSicura::scrivi(
        path,
        [win](QIODevice& file) {
            QDataStream out(&file);
            IntestazioneFile::scrivi(out, IntestazioneFile::anteprimaVista(win),
                                     win->salvaVersione25 ? serieDocumentoPrecedente : serieDocumento);
            scriviCorpo(out, win);
            return ok(out);
        },
        &motivo);
    if (!scritto) {
        if (!CTipoCloudRec::DocumentoInScrittura::errore().isEmpty())
            motivo = CTipoCloudRec::DocumentoInScrittura::errore();
        else if (motivo.isEmpty())
            motivo = tr("il disegno contiene elementi che questa versione non sa salvare");
        utility::alertMessage(tr("Impossibile salvare il documento %1: %2.\n"
                                 "Nessun file è stato cambiato: il disegno resta aperto con le sue modifiche.")
                                  .arg(path, motivo));
        return false;
    }
    win->setWindowModified(false);
    return true;
}

CSerialize::EsitoLettura CSerialize::leggiFileDocumento(const QString& path, MainWindow* win,
                                                        CTipoLucRec*& ultimoPiano, QString& messaggio)
{
    const RidisegnoSospeso sospeso(win->m_view);
    FileLettura file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messaggio = file.errorString();
        return CSerialize::EsitoLettura::Rifiutato;
    }
    qCDebug(logDocumento) << "OK:nome file" << path;
    QDataStream in(&file);
    qint32 serie = 0;
    const IntestazioneFile::Esito esito = IntestazioneFile::leggi(in, serie);
    if (esito != IntestazioneFile::kLetta) {
        messaggio = IntestazioneFile::messaggio(esito, path);
        return CSerialize::EsitoLettura::Rifiutato;
    }
    s_serieFileLetto = serie;

    StatoDocumento stato(win);
    win->setFileVersion(serie);
    LetturaDocumento lettura(win, in, serie, stato);
    const CSerialize::EsitoLettura letto = lettura.leggi();
    if (letto == CSerialize::EsitoLettura::Rifiutato) {
        qCWarning(logDocumento).noquote()
            << QStringLiteral("Document %1 not read: damaged or incomplete at byte %2").arg(path).arg(file.pos());
        stato.ripristina();
        // A file the system could not read is not a damaged one: the user is told why.
        messaggio = file.error() != QFileDevice::NoError
                        ? file.errorString()
                        : IntestazioneFile::messaggio(IntestazioneFile::kDanneggiata, path);
        return letto;
    }
    lettura.applica();
    if (Scene* scena = win->getScene())
        scena->lasciaSpazioZValue();
    ultimoPiano = lettura.ultimoPiano();
    if (letto == CSerialize::EsitoLettura::Incompleto) {
        messaggio = CSerialize::tr("Il file %1 è danneggiato dopo i piani: non è stato possibile leggere %2. "
                                   "I piani sono aperti in un documento senza nome; salvalo con un nome "
                                   "nuovo, il file resta com'è.")
                        .arg(path, elenco(lettura.nonLetti()));
    }
    return letto;
}

CSerialize::EsitoLettura CSerialize::leggiDocumento(const QString& path, Scene* scene, CTipoLucRec*& ultimoPiano)
{
    ultimoPiano = nullptr;
    MainWindow* win = scene ? scene->mainWin() : nullptr;
    if (!win) {
        qCWarning(logDocumento) << "loadGraphics: the scene has no window";
        return EsitoLettura::Rifiutato;
    }
    // The hidden-line engine lets events through while it works on the floors; a
    // document read meanwhile would pull them from under it.
    if (motoreVRInUso()) {
        utility::alertMessage(CSerialize::tr("Il file %1 non è stato aperto: è in corso il calcolo della vista "
                                             "vettoriale. Riprova quando è finito.")
                                  .arg(path));
        return EsitoLettura::Rifiutato;
    }
    win->pathDocumentOpening = path;
    win->m_apertoFile = true;
    QString messaggio;
    EsitoLettura esito = EsitoLettura::Rifiutato;
    {
        // A large document takes a while: the user sees which one is opening.
        DialogAperturaDocumento attesa;
        attesa.setWindowTitle(path);
        attesa.open();
        attesa.show();
        attesa.raise();
        QCoreApplication::processEvents();
        esito = leggiFileDocumento(path, win, ultimoPiano, messaggio);
    }
    // Told once the plan repaints again: behind a message box it would stay blank.
    if (!messaggio.isEmpty())
        utility::alertMessage(messaggio);
    return esito;
}

CTipoLucRec* CSerialize::loadGraphics(const QString& path, Scene* scene)
{
    CTipoLucRec* ultimoPiano = nullptr;
    leggiDocumento(path, scene, ultimoPiano);
    return ultimoPiano;
}
