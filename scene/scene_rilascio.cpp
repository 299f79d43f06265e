// Files and images dropped on the plan from other programs. Each dropped file goes to
// the reader its name ends with; a picture (a file no reader claims, or image data) is
// placed hidden while the drop is handled and shown at its own scale once the drop ends.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/ridisegnosospeso.h"
#include "core/utilitytavem.h"
#include "document/cserialize.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "exchange/dxfimport/importadxfdwg.h"
#include "exchange/pdf/paginapdfimmagine.h"
#include "scene/graphicsview.h"

#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QList>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTransform>
#include <QUrl>

#include <optional>

namespace {

// A drop of more files than this handles the first ones only.
constexpr int kMassimoFileRilasciati = 32;
constexpr qreal kCentimetriPerMetroRilascio = 100;

// The name endings are compared as written: a drawing in upper case is still a drawing,
// but other mixes of case go to the picture reader, as they always have.
const QStringList& finaliDisegno()
{
    static const QStringList finali = {QStringLiteral(".dxf"), QStringLiteral(".dwg"), QStringLiteral(".dwf"),
                                       QStringLiteral(".DWG"), QStringLiteral(".DXF"), QStringLiteral(".DWF")};
    return finali;
}

bool finisceCon(const QString& percorso, const QStringList& finali)
{
    for (const QString& finale : finali) {
        if (percorso.endsWith(finale, Qt::CaseSensitive))
            return true;
    }
    return false;
}

// A picture placed hidden during the drop, with the resolution it was made at.
struct ImmagineInAttesa {
    QPointer<CTipoPixmapRec> immagine;
    qreal dpi = 0;
};

// The resolution in dots per inch of a picture that reports `puntiPerMetro`; zero when it
// reports none (the scale then takes the usual fallback).
qreal dpiRilascio(int puntiPerMetro)
{
    return puntiPerMetro > 0 ? puntiPerMetro / kCentimetriPerMetroRilascio * CTipoPixmapRec::kCentimetriPerPollice
                             : 0;
}

// A new picture on the current floor at the scene point `punto`, hidden until the drop
// ends; null when the window has no floor to take it.
CTipoPixmapRec* immagineNascosta(MainWindow* win, const QImage& sorgente, QPointF punto)
{
    CTipoLucRec* piano = win->currentLayer();
    if (!piano) {
        qCWarning(logScena) << "No current floor for the dropped image";
        return nullptr;
    }
    // Measured once the drop gives it its scale.
    auto* immagine = nuovaImmagine::crea(QPixmap::fromImage(sorgente), piano, win);
    immagine->setVisible(false);
    immagine->addHandles();
    immagine->setPosNoSignal(piano->mapFromScene(punto));
    return immagine;
}

// Shows a picture of the drop at the scale its own resolution gives at the drawing scale:
// the values the picture import proposes, taken as they are.
void mostraImmagine(MainWindow* win, CTipoPixmapRec* immagine, qreal dpi)
{
    const qreal scala = CTipoPixmapRec::scalaDaDpi(dpi, win->gPOF.scalaNaturale);
    immagine->setVisible(true);
    immagine->setInitScalaX(scala);
    immagine->setInitScalaY(scala);
    immagine->setTransform(QTransform::fromScale(scala, scala));
    immagine->updateHandles();
    immagine->addLabels();
    // The picture enters the drawing without an undo entry: only the mark keeps a close
    // from losing it without a question.
    win->setWindowModified(true);
}

// Reads a library object and places it at the centre of what the plan shows; a file that
// cannot be read is named to the user and left out.
void posaOggettoLibreria(MainWindow* win, Scene* scena, const QString& percorso)
{
    QGraphicsItem* letto = CSerialize::loadLibraryObject(percorso, scena);
    auto* oggetto = dynamic_cast<CTipoObjRec*>(letto);
    if (!oggetto) {
        CSerialize::scartaItem(letto);
        utility::alertMessage(Scene::tr("L'oggetto di libreria %1 non è stato caricato.")
                                  .arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    oggetto->setSelectableMovable();
    oggetto->setAcceptedMouseButtons(Qt::AllButtons);
    win->m_list_currentSelection.clear();
    if (GraphicsView* vista = win->m_view) {
        const QPointF centro = vista->mapToScene(vista->viewport()->rect().center());
        oggetto->setPos(oggetto->parentItem() ? oggetto->parentItem()->mapFromScene(centro) : centro);
    }
    scena->clearSelection();
    oggetto->setFlag(QGraphicsItem::ItemIsSelectable, true);
    oggetto->add3D();
}

// A document opens here when this window holds nothing of value, else in another instance.
void apriDocumentoRilasciato(MainWindow* win, const QString& percorso)
{
    if (win->documentoInUso())
        win->startNewSession(percorso);
    else
        win->openDocument(percorso);
    // The window is not marked modified: a document just opened has nothing to save, and
    // one sent to another instance changed nothing here.
}

// The proposed action alone does not mark the event taken: the view reports the drop to
// its source by the event's own flag.
void accettaRilascio(QGraphicsSceneDragDropEvent* event)
{
    event->acceptProposedAction();
    event->accept();
}

} // namespace

void Scene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* dati = event->mimeData();
    MainWindow* win = m_mainWin;
    if (!win || !dati || (!dati->hasImage() && !dati->hasUrls())) {
        QGraphicsScene::dropEvent(event);
        return;
    }
    // Screen updates stay off from the first file that needs it to the end of the drop,
    // whichever way the drop ends.
    std::optional<RidisegnoSospeso> sospeso;
    const auto sospendi = [&] {
        if (!sospeso)
            sospeso.emplace(win);
    };
    QList<ImmagineInAttesa> inAttesa;

    if (dati->hasImage()) {
        const QImage sorgente = qvariant_cast<QImage>(dati->imageData());
        if (sorgente.isNull()) {
            qCWarning(logScena) << "The dropped image data holds no picture";
        } else if (CTipoPixmapRec* immagine = immagineNascosta(win, sorgente, event->scenePos())) {
            inAttesa.append({immagine, dpiRilascio(sorgente.dotsPerMeterX())});
            update();
            accettaRilascio(event);
        }
    } else {
        bool interrotto = false;
        const QList<QUrl> urls = dati->urls().mid(0, kMassimoFileRilasciati);
        for (const QUrl& url : urls) {
            const QString percorso = url.toLocalFile();
            if (percorso.endsWith(QStringLiteral(".tvmo"), Qt::CaseSensitive)) {
                sospendi();
                posaOggettoLibreria(win, this, percorso);
            } else if (percorso.endsWith(QStringLiteral(".tvmc"), Qt::CaseSensitive)) {
                sospendi();
                apriDocumentoRilasciato(win, percorso);
            } else if (finisceCon(percorso, finaliDisegno())) {
                ImportaDxfDwg(win, percorso);
            } else if (percorso.endsWith(QStringLiteral(".pdf"), Qt::CaseSensitive)) {
                inserisciPaginaPdf(win, percorso, event->scenePos(), true);
            } else {
                const QImage sorgente(percorso);
                if (sorgente.isNull()) {
                    qCDebug(logScena).noquote() << QStringLiteral("file not found: %1").arg(url.toString());
                    // A web address has no local path: the user knows it by the address.
                    const QString nome =
                        url.isLocalFile() ? QDir::toNativeSeparators(percorso) : url.toDisplayString();
                    utility::alertMessage(tr("Il file %1 non è un'immagine leggibile: i file rilasciati "
                                             "dopo di esso non sono stati aperti.")
                                              .arg(nome));
                    interrotto = true;
                    break;
                }
                if (CTipoPixmapRec* immagine = immagineNascosta(win, sorgente, event->scenePos()))
                    inAttesa.append({immagine, dpiRilascio(sorgente.dotsPerMeterX())});
            }
        }
        if (interrotto)
            event->ignore();
        else
            accettaRilascio(event);
    }

    // Every picture of the drop is shown, also when the drop ended early: none stays
    // hidden in the drawing.
    for (const ImmagineInAttesa& attesa : std::as_const(inAttesa)) {
        if (attesa.immagine)
            mostraImmagine(win, attesa.immagine, attesa.dpi);
    }
}
