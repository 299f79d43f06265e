#include "document/recordappunti.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/elementfactory.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "document/corpodocumento.h"
#include "document/cserialize.h"
#include "document/statodocumento.h"
#include "document/tabellestile.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "scene/dxfgraphicsitem.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QScopedValueRollback>
#include <QSet>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>

namespace recordAppunti {

namespace {

// An element entry holds at least its kind and a field of its record.
constexpr qint64 kByteMinimiVoce = 2 * streamcheck::kByteInt32;

// The kinds a paste builds, as their entries name them; the copy writes only these (and
// openings), so that whatever it writes comes back. Any other kind in a record is refused.
constexpr int kTipiIncollabili[] = {TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_SEGMENTI,  TYPE_POLYGON, TYPE_CIRCLE,
                                    TYPE_ARC,     TYPE_SECTOR,   TYPE_TEXT,      TYPE_DIMENSION, TYPE_RECT,
                                    TYPE_STAIRS,  TYPE_MESH,     TYPE_LIGHT,     TYPE_WALL,    TYPE_PUNTO,
                                    TYPE_DXFGRAPHICITEM, TYPE_CLOUD};

bool incollabile(int tipo)
{
    for (int n : kTipiIncollabili) {
        if (tipo == tipoItem(n))
            return true;
    }
    return false;
}

// Left out of the record: a label is its element's, an opening whose wall is copied
// travels inside the wall, a hole inside its polygon. A selected floor or any other
// kind a paste does not build has no entry either: one entry the paste refuses would
// make it paste nothing at all.
bool portatoDaAltri(CTipiElementi* elemento, const QSet<const QGraphicsItem*>& copiati)
{
    const QGraphicsItem* item = elemento->graphicsItem();
    if (!item || eDiTipo(item, TYPE_LABEL))
        return true;
    const QGraphicsItem* padre = item->parentItem();
    if (eDiTipo(item, TYPE_OPENING))
        return copiati.contains(padre);
    if (!incollabile(item->type())) {
        qCDebug(logDocumento) << "Kind" << item->type() << "is not copied to the clipboard";
        return true;
    }
    return eDiTipo(item, TYPE_POLYGON) && eDiTipo(padre, TYPE_POLYGON);
}

// The imported drawing whose layer holds `elemento`, if any.
const DXFGraphicsItem* disegnoImportatoDi(const CTipiElementi* elemento)
{
    const QGraphicsItem* item = elemento->graphicsItem();
    const QGraphicsItem* padre = item ? item->parentItem() : nullptr;
    return padre && eDiTipo(padre->parentItem(), TYPE_DXFGRAPHICITEM)
                   ? static_cast<const DXFGraphicsItem*>(padre->parentItem())
                   : nullptr;
}

// An element of an imported drawing travels as a free element of the floor, standing
// where it shows, turned and stretched as the drawing is: a copy of it is made aside
// (never in the scene), placed so, and written. Its styles are read and written as table
// indices on the way, the record's own lists being for the entry alone.
void scriviElementoUscente(QDataStream& out, CTipiElementi* elemento, const DXFGraphicsItem* disegno,
                           MainWindow* win)
{
    const QGraphicsItem* item = elemento->graphicsItem();
    QByteArray corpo;
    {
        const QScopedValueRollback<bool> indiciDiTabella(win->salvaApriOggetto, false);
        QDataStream scrittura(&corpo, QIODevice::WriteOnly);
        scrittura.setVersion(_DataStream_);
        elemento->serialize(scrittura);
        if (!ok(scrittura)) {
            out.setStatus(QDataStream::WriteFailed);
            return;
        }
    }
    QDataStream lettura(corpo);
    lettura.setVersion(_DataStream_);
    CTipiElementi* libero = nullptr;
    {
        const QScopedValueRollback<bool> indiciDiTabella(win->salvaApriOggetto, false);
        // The body was written in the current format, whatever the document's series.
        const int serie = win->fileVersion();
        win->setFileVersion(serieDocumento);
        libero = ElementFactory::instance().costruisciELeggi(item->type(), nullptr, win, lettura);
        win->setFileVersion(serie);
    }
    if (!libero) {
        out.setStatus(QDataStream::WriteFailed);
        return;
    }
    QGraphicsItem* copia = libero->graphicsItem();
    const CTipoLucRec* piano = win->currentLayer();
    copia->setTransform(item->transform() * disegno->trasformazioneElementiUscenti());
    copia->setPos(piano ? piano->mapFromScene(item->scenePos()) : item->scenePos());
    libero->copia(out);
    CSerialize::scartaItem(copia);
}

void scriviElementi(QDataStream& out, const QList<CTipiElementi*>& elementi, MainWindow* win)
{
    QSet<const QGraphicsItem*> copiati;
    for (CTipiElementi* elemento : elementi)
        copiati.insert(elemento->graphicsItem());
    QList<CTipiElementi*> daScrivere;
    daScrivere.reserve(elementi.size());
    for (CTipiElementi* elemento : elementi) {
        if (!portatoDaAltri(elemento, copiati))
            daScrivere.append(elemento);
    }
    out << qint32(daScrivere.size());
    for (CTipiElementi* elemento : std::as_const(daScrivere)) {
        if (const DXFGraphicsItem* disegno = disegnoImportatoDi(elemento))
            scriviElementoUscente(out, elemento, disegno, win);
        else
            elemento->copia(out);
        if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(elemento))
            out << apertura->scenePos() << apertura->getAxeScene().center();
        if (!ok(out))
            return;
    }
}

// What a paste does to an element of kind `tipo` once its record is read, beyond the
// grips the reader of documents makes.
void completa(CTipiElementi* elemento, int tipo)
{
    switch (tipo - QGraphicsItem::UserType) {
    case TYPE_SEGMENTI: {
        auto* segmento = static_cast<CTipoSegRec*>(elemento);
        segmento->addMarkers();
        segmento->updateMarkers();
        break;
    }
    case TYPE_TEXT:
        static_cast<CTipoTxtRec*>(elemento)->setTextInteractionFlags(Qt::NoTextInteraction);
        break;
    case TYPE_STAIRS:
        static_cast<CTipoScalaRec*>(elemento)->calcPedata();
        elemento->addLabels();
        break;
    case TYPE_MESH:
        elemento->addHandles();
        elemento->addLabels();
        break;
    case TYPE_WALL:
        elemento->addLabels();
        elemento->add3D();
        break;
    // Polygons, rectangles and circles make their labels when they first need them, as
    // when a document is opened: a large paste makes none it does not show.
    case TYPE_OGGETTI:
    case TYPE_IMMAGINI:
    case TYPE_ARC:
    case TYPE_SECTOR:
    case TYPE_CLOUD:
        elemento->addLabels();
        break;
    default:
        break;
    }
    elemento->setSelectableMovable();
}

// A wall starts as a copy of the window's default wall, so that what its record does
// not carry is the default's; the other kinds are built as documents build them.
CTipiElementi* leggiElemento(int tipo, CTipoLucRec* piano, MainWindow* win, QDataStream& in)
{
    if (tipo != tipoItem(TYPE_WALL) || !win->defaultWall())
        return ElementFactory::instance().leggiElemento(tipo, piano, in);
    auto* muro = new CTipoMurRec(win->defaultWall(), nullptr);
    muro->setMyDocument(win);
    muro->deserialize(in);
    if (!ok(in)) {
        CSerialize::scartaItem(muro);
        return nullptr;
    }
    const QGraphicsItem::GraphicsItemFlags flags = muro->flags();
    muro->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    muro->setParentItem(piano);
    muro->setFlags(flags);
    muro->addHandles();
    return muro;
}

class LetturaRecord
{
public:
    LetturaRecord(QDataStream& in, MainWindow* win, Lettura& lettura) : m_in(in), m_win(win), m_lettura(lettura) {}

    bool leggi()
    {
        return tabelleStile::leggiTipiLinea(m_in, m_win)
               && tabelleStile::leggiMateriali(m_in, m_win, tabelleStile::ContatoreNomi::PerLettura,
                                               &m_lettura.nuoviMateriali)
               && tabelleStile::leggiSpessori(m_in, m_win, tabelleStile::SpessoriSottili::AZero) && leggiRiempimenti()
               && leggiElementi() && finito();
    }

private:
    bool leggiRiempimenti()
    {
        m_win->fillsDeserialize(m_in);
        return ok(m_in);
    }

    bool leggiElementi()
    {
        int n = 0;
        if (!streamcheck::leggiConteggio(m_in, kByteMinimiVoce, n, "clipboard elements"))
            return false;
        CTipoLucRec* piano = m_win->currentLayer();
        if (!piano && n > 0) {
            letturaFlusso::segnalaDanno(m_in, QStringLiteral("No active floor to paste the elements on"));
            return false;
        }
        m_lettura.voci.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            qint32 tipo = 0;
            m_in >> tipo;
            if (!ok(m_in) || !leggiVoce(tipo, piano))
                return false;
        }
        return true;
    }

    bool leggiVoce(int tipo, CTipoLucRec* piano)
    {
        Voce voce;
        if (tipo == tipoItem(TYPE_OPENING)) {
            voce.apertura = std::make_unique<CTipoAperturaRec>(nullptr, m_win);
            voce.apertura->deserialize(m_in);
            m_in >> voce.inserimento >> voce.centroAsse;
            if (!ok(m_in))
                return false;
        } else if (incollabile(tipo)) {
            voce.elemento = leggiElemento(tipo, piano, m_win, m_in);
            if (!voce.elemento)
                return false;
            completa(voce.elemento, tipo);
        } else {
            letturaFlusso::segnalaDanno(m_in, QStringLiteral("The clipboard holds an element of kind %1, "
                                                             "which cannot be pasted")
                                                  .arg(tipo));
            return false;
        }
        m_lettura.voci.push_back(std::move(voce));
        return true;
    }

    // Bytes after the last entry mean the counts read were not the writer's.
    bool finito()
    {
        if (!m_in.atEnd())
            letturaFlusso::segnalaDanno(m_in, QStringLiteral("The clipboard record goes on after its last element"));
        return ok(m_in);
    }

    QDataStream& m_in;
    MainWindow* m_win;
    Lettura& m_lettura;
};

// A point cloud keeps its points in files beside its document. On the clipboard they go
// to a folder of the user's cache that every running instance shares, and a paste reads
// them back from there; each copy that carries clouds replaces the files of the last.
QString documentoAppunti()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/appunti/appunti.tvmc");
}

void preparaCartellaNuvole(const QList<CTipiElementi*>& elementi)
{
    const bool conNuvole = std::any_of(elementi.begin(), elementi.end(), [](CTipiElementi* e) {
        return eDiTipo(e->graphicsItem(), TYPE_CLOUD);
    });
    if (!conNuvole)
        return;
    const QFileInfo documento(documentoAppunti());
    QDir cartella(documento.absolutePath());
    if (!cartella.mkpath(QStringLiteral(".")))
        return;
    const QStringList vecchi =
        cartella.entryList({documento.completeBaseName() + QStringLiteral("_*.cldc")}, QDir::Files);
    for (const QString& file : vecchi)
        cartella.remove(file);
}

void scartaLettura(Lettura& lettura)
{
    for (Voce& voce : lettura.voci) {
        if (voce.elemento)
            CSerialize::scartaItem(voce.elemento->graphicsItem());
    }
    lettura.voci.clear();
    lettura.nuoviMateriali.clear();
}

}

QString formato()
{
    return QStringLiteral("Tavem.Cad");
}

QByteArray scrivi(MainWindow* win, const QList<CTipiElementi*>& elementi, const QList<QGraphicsItem*>& principali)
{
    QByteArray dati;
    QBuffer buffer(&dati);
    if (!win || !buffer.open(QIODevice::WriteOnly)) {
        qCWarning(logDocumento) << "The clipboard record could not be opened for writing";
        return {};
    }
    QDataStream out(&buffer);
    out.setVersion(_DataStream_);
    preparaCartellaNuvole(elementi);
    const CTipoCloudRec::DocumentoInScrittura fileNuvole(documentoAppunti());
    {
        // The element records name styles by their place in the record's lists.
        const QScopedValueRollback<bool> posizioni(win->salvaApriOggetto, true);
        StatoDocumento::azzeraListeIndici(win);
        win->indiceMateriali.append(0);
        for (QGraphicsItem* item : principali)
            CSerialize::creaListaMaterialiRiempimenti(item, win);
        tabelleStile::scriviTipiLinea(out, win);
        tabelleStile::scriviMateriali(out, win);
        tabelleStile::scriviSpessori(out, win);
        if (ok(out))
            win->fillsSerialize(out);
        if (ok(out))
            scriviElementi(out, elementi, win);
    }
    if (!ok(out)) {
        qCWarning(logDocumento) << "The clipboard record could not be written: an element cannot be stored";
        return {};
    }
    return dati;
}

bool leggi(const QByteArray& dati, MainWindow* win, Lettura& lettura)
{
    if (!win)
        return false;
    QDataStream in(dati);
    in.setVersion(_DataStream_);
    StatoDocumento stato(win);
    win->salvaApriOggetto = true;
    StatoDocumento::azzeraListeIndici(win);
    // The record is in the current format, whatever document was read last.
    win->setFileVersion(serieDocumento);
    const QScopedValueRollback<QString> cartellaNuvole(win->pathDocumentOpening, documentoAppunti());
    LetturaRecord lettore(in, win, lettura);
    if (!lettore.leggi()) {
        qCWarning(logDocumento) << "The clipboard record is damaged or holds what cannot be pasted"
                                << letturaFlusso::posizione(in) << "- nothing was pasted";
        // The elements go first, while the styles they name are still in the tables.
        scartaLettura(lettura);
        stato.ripristina();
        return false;
    }
    stato.confermaAggiunta();
    win->salvaApriOggetto = false;
    return true;
}

}
