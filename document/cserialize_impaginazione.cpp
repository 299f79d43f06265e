// The print sheets of a document and the floors placed on them. Floor indexes are
// stored among the floors that are written, the live ones: deleted floors stay in the
// window's list but never reach the file.
#include "document/cserialize.h"

#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "print/picturegraphicsitem.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QScreen>
#include <QtDebug>

namespace {

// The screen resolution assumed when neither the window nor the system knows one.
constexpr qreal kDpiRiserva = 96.0;
// From this series on, picture positions are stored in centimetres, before in pixels.
constexpr int kSeriePosizioniInCm = 110;
// Smallest stored size of a sheet (rectangle, placement count, name, deleted flag) and
// of a placement (index, offset, scale, path, relative flag, the picture's values).
constexpr qint64 kByteRettangolo = 4 * streamcheck::kByteDouble;
constexpr qint64 kBytePunto = 2 * streamcheck::kByteDouble;
constexpr qint64 kByteMinimiFoglio = kByteRettangolo + streamcheck::kByteInt32 + streamcheck::kByteString
                                     + streamcheck::kByteBool;
constexpr qint64 kByteMinimiPiazzamento = 2 * streamcheck::kByteInt32 + 2 * kBytePunto
                                          + 3 * streamcheck::kByteDouble + streamcheck::kByteString
                                          + 3 * streamcheck::kByteBool;

// Sheet pixels per centimetre: the screen's physical resolution over 2.54.
qreal pixelPerCm(const MainWindow* win)
{
    qreal dpi = win->dotsPerInch;
    if (dpi <= 0) {
        // Before the window has measured the screen, ask the system.
        const QScreen* schermo = QGuiApplication::primaryScreen();
        dpi = schermo && schermo->physicalDotsPerInch() > 0 ? schermo->physicalDotsPerInch() : kDpiRiserva;
    }
    return dpi / kCmPerPollice;
}

QList<CTipoLucRec*> pianiVivi(const MainWindow* win)
{
    QList<CTipoLucRec*> vivi;
    for (CTipoLucRec* piano : win->mainHdl) {
        if (piano && !piano->deleted())
            vivi.append(piano);
    }
    return vivi;
}

// The position among the live floors of the floor at `indice` of the window's list;
// -1 for a deleted floor or an index outside the list.
int indiceTraIVivi(const MainWindow* win, const QList<CTipoLucRec*>& vivi, int indice)
{
    if (indice < 0 || indice >= win->mainHdl.size())
        return -1;
    return int(vivi.indexOf(win->mainHdl.at(indice)));
}

// The index in the window's list of the live floor at position `vivo`; -1 when there is none.
int indiceInMainHdl(const MainWindow* win, const QList<CTipoLucRec*>& vivi, int vivo)
{
    if (vivo < 0 || vivo >= vivi.size())
        return -1;
    return int(win->mainHdl.indexOf(vivi.at(vivo)));
}

bool scriviPiazzamento(QDataStream& out, const MainWindow* win, const QList<CTipoLucRec*>& vivi,
                       const TipoLayoutPiano* piazzamento, qreal pixelCm)
{
    const PictureGraphicsItem* immagine = piazzamento->mypicture;
    if (!immagine) {
        qCWarning(logDocumento) << "A floor placed on a sheet has no picture: the sheets cannot be written";
        out.setStatus(QDataStream::WriteFailed);
        return false;
    }
    // The floor pointer is what places the floor; the index may lag behind a change of
    // the floor list.
    int piano = piazzamento->piano ? int(vivi.indexOf(piazzamento->piano))
                                   : indiceTraIVivi(win, vivi, piazzamento->indexPiano);
    out << qint32(piano) << piazzamento->offset << double(piazzamento->scala) << piazzamento->path
        << piazzamento->pathrelativo;
    out << immagine->mostraAssi() << double(immagine->scalaRiferimento())
        << qint32(indiceTraIVivi(win, vivi, immagine->indexPiano())) << immagine->allineato()
        << double(immagine->scale()) << immagine->pos() / pixelCm;
    return out.status() == QDataStream::Ok;
}

// Reads one placement; null when its floor is not among those read (the placement is
// then dropped) or when the record is damaged (`danno` set).
TipoLayoutPiano* leggiPiazzamento(QDataStream& in, MainWindow* win, const QList<CTipoLucRec*>& vivi,
                                  qreal pixelCm, bool& danno)
{
    qint32 piano = 0;
    QPointF offset;
    double scala = 0;
    QString percorso;
    bool relativo = true;
    bool assi = true;
    double scalaRiferimento = 0;
    qint32 pianoImmagine = 0;
    bool allineato = false;
    double scalaItem = 0;
    QPointF posizione;
    in >> piano >> offset >> scala;
    if (in.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(in, percorso)) {
        danno = true;
        return nullptr;
    }
    in >> relativo >> assi >> scalaRiferimento >> pianoImmagine >> allineato >> scalaItem >> posizione;
    if (in.status() != QDataStream::Ok) {
        danno = true;
        return nullptr;
    }
    CTipoLucRec* luc = piano >= 0 && piano < vivi.size() ? vivi.at(piano) : nullptr;
    if (!luc)
        return nullptr;
    // Older files store the picture's position in pixels of the screen they were made on.
    if (win->fileVersion() >= kSeriePosizioniInCm)
        posizione *= pixelCm;

    auto* piazzamento = new TipoLayoutPiano(win);
    piazzamento->piano = luc;
    piazzamento->indexPiano = int(win->mainHdl.indexOf(luc));
    piazzamento->offset = offset;
    piazzamento->scala = scala;
    piazzamento->path = percorso;
    piazzamento->pathrelativo = relativo;

    auto* immagine = new PictureGraphicsItem(nullptr);
    // The placement owns its picture: both go together whoever goes first.
    immagine->setParent(piazzamento);
    immagine->setMostraAssi(assi);
    immagine->setScalaRiferimento(scalaRiferimento);
    immagine->setIndexPiano(indiceInMainHdl(win, vivi, pianoImmagine));
    immagine->setAllineato(allineato);
    immagine->setScale(scalaItem);
    immagine->setPos(posizione);
    immagine->setMyDocument(win);
    immagine->setLayoutPiano(piazzamento);
    immagine->setFlag(QGraphicsItem::ItemIsSelectable, true);
    immagine->setFlag(QGraphicsItem::ItemIsMovable, true);
    piazzamento->mypicture = immagine;
    return piazzamento;
}

void scartaFogli(const QVector<TipoLayout*>& fogli)
{
    for (TipoLayout* foglio : fogli) {
        qDeleteAll(foglio->layoutPiano);
        delete foglio;
    }
}

}

void CSerialize::scriviImpaginazione(QDataStream& out, MainWindow* win)
{
    const QList<CTipoLucRec*> vivi = pianiVivi(win);
    const qreal pixelCm = pixelPerCm(win);
    QVector<TipoLayout*> fogli;
    for (TipoLayout* foglio : win->layoutList) {
        if (foglio && !foglio->deleted)
            fogli.append(foglio);
    }
    out << qint32(fogli.size());
    for (const TipoLayout* foglio : fogli) {
        out << foglio->foglio << qint32(foglio->layoutPiano.size());
        for (const TipoLayoutPiano* piazzamento : foglio->layoutPiano) {
            if (!piazzamento) {
                qCWarning(logDocumento) << "A sheet holds an empty placement: the sheets cannot be written";
                out.setStatus(QDataStream::WriteFailed);
                return;
            }
            if (!scriviPiazzamento(out, win, vivi, piazzamento, pixelCm))
                return;
        }
        // Only live sheets are written.
        out << foglio->nome << false;
    }
}

void CSerialize::leggiImpaginazione(QDataStream& in, MainWindow* win)
{
    const QList<CTipoLucRec*> vivi = pianiVivi(win);
    const qreal pixelCm = pixelPerCm(win);
    int numFogli = 0;
    if (!streamcheck::leggiConteggio(in, kByteMinimiFoglio, numFogli, "print sheets"))
        return;
    // The sheets are built apart and replace the window's only once all are read.
    QVector<TipoLayout*> fogli;
    bool danno = false;
    for (int i = 0; i < numFogli && !danno; ++i) {
        auto* foglio = new TipoLayout(win);
        fogli.append(foglio);
        int numPiazzamenti = 0;
        in >> foglio->foglio;
        if (in.status() != QDataStream::Ok
            || !streamcheck::leggiConteggio(in, kByteMinimiPiazzamento, numPiazzamenti, "floors placed on a sheet")) {
            danno = true;
            break;
        }
        for (int j = 0; j < numPiazzamenti && !danno; ++j) {
            if (TipoLayoutPiano* piazzamento = leggiPiazzamento(in, win, vivi, pixelCm, danno))
                foglio->layoutPiano.append(piazzamento);
        }
        if (danno || !letturaFlusso::leggiStringa(in, foglio->nome)) {
            danno = true;
            break;
        }
        in >> foglio->deleted;
        danno = in.status() != QDataStream::Ok;
    }
    if (danno) {
        qCWarning(logDocumento) << "The print sheets could not be read: the block is damaged"
                                << letturaFlusso::posizione(in) << "- the present ones stay";
        if (in.status() == QDataStream::Ok)
            in.setStatus(QDataStream::ReadCorruptData);
        scartaFogli(fogli);
        return;
    }
    // The sheets replaced stay with the window, as every sheet record does.
    win->layoutList = fogli;
    if (win->layoutCorrente < 0 || win->layoutCorrente >= win->layoutList.size())
        win->layoutCorrente = 0;
}
