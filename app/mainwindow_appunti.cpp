// The Edit commands that move elements through the system clipboard: copy (with or
// without an image of the selection beside the record), cut and paste. A paste of the
// record lands where the elements were copied, on the active floor, as one undo entry; a
// picture copied in another program becomes an image element at the origin marker.
#include "app/datiappunti.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "commands/addcommand.h"
#include "commands/macroannullabile.h"
#include "commands/pastecommand.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/immagineregistrata.h"
#include "core/utilitytavem.h"
#include "document/recordappunti.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "scene/itemsnelpunto.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <QtDebug>

namespace {

// A picture that reports less than a dot per centimetre is taken at the usual screen
// resolution.
constexpr qreal kDpiRiservaAppunti = 96;
// The resolution of the picture of copied elements, dots per inch.
constexpr qreal kDpiImmagineAppunti = 150;

// The picture beside the record: a single selected image's own, otherwise the selection
// drawn at the clipboard's resolution and the drawing scale on the plan's background,
// recorded now and turned into pixels when it is asked for.
void aggiungiImmagine(MainWindow& win, const QList<CTipiElementi*>& elementi, DatiAppunti& dati)
{
    if (win.m_statoSelezione == kImmagine && elementi.size() == 1) {
        if (auto* immagine = dynamic_cast<CTipoPixmapRec*>(elementi.constFirst())) {
            const QImage pixel = immagine->pixmap().toImage();
            if (!pixel.isNull())
                dati.setImageData(pixel);
            return;
        }
    }
    dati.impostaImmagineRegistrata(utility::registraSelezione(win.getScene()->selectedItems(), kDpiImmagineAppunti,
                                                              win.gPOF.scalaNaturale,
                                                              QColor(win.gPOG.coloreSfondoRGB), &win));
}

// The pasted opening goes into the active floor's wall under its axis centre, at its
// distance from the start of that wall, unless an opening of the floor is there already
// or it does not fit; otherwise it is dropped.
CTipoAperturaRec* inserisciApertura(MainWindow& win, recordAppunti::Voce& voce, CTipoLucRec* piano,
                                    QUndoCommand* incolla)
{
    Scene* scena = win.getScene();
    bool occupato = false;
    CTipoMurRec* muro = nullptr;
    const QList<QGraphicsItem*> sotto = itemsNelPunto(*scena, voce.centroAsse);
    for (QGraphicsItem* item : sotto) {
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (!elemento || elemento->deleted())
            continue;
        if (eDiTipo(item, TYPE_OPENING) && item->parentItem() && item->parentItem()->parentItem() == piano)
            occupato = true;
        else if (eDiTipo(item, TYPE_WALL) && item->parentItem() == piano)
            muro = static_cast<CTipoMurRec*>(item);
    }
    if (!muro || occupato)
        return nullptr;
    CTipoAperturaRec* modello = voce.apertura.get();
    const qreal distanza = QLineF(voce.inserimento, muro->getP1Scene()).length();
    if (!muro->validateOpening(distanza, modello->larghezza(), modello, true))
        return nullptr;
    CTipoAperturaRec* nuova = muro->addOpeningNew(distanza, modello->larghezza(), modello);
    if (!nuova)
        return nullptr;
    nuova->addHandles();
    new AddCommand(nuova, scena, muro, false, incolla);
    return nuova;
}

}

void MainWindow::copia(bool ancheImmagine)
{
    if (!m_scene)
        return;
    const QList<CTipiElementi*> elementi = m_scene->listSelectedItem(true, false);
    if (elementi.isEmpty())
        return;
    const QScopedValueRollback<bool> fuoriSchermo(mrenderOffScreen, true);
    const QByteArray record = recordAppunti::scrivi(this, elementi, m_scene->listSelectedItemPrincipali());
    if (record.isEmpty()) {
        utility::alertMessage(tr("Non è stato possibile copiare la selezione negli appunti."));
        return;
    }
    auto* mime = new DatiAppunti;
    mime->setData(recordAppunti::formato(), record);
    if (ancheImmagine)
        aggiungiImmagine(*this, elementi, *mime);
    QClipboard* appunti = QGuiApplication::clipboard();
    appunti->clear();
    appunti->setMimeData(mime);
}

void MainWindow::on_actionCopia_triggered()
{
    copia(true);
}

void MainWindow::on_actionCopia_disegno_triggered()
{
    copia(false);
}

void MainWindow::on_actionTaglia_triggered()
{
    // Nothing selected, nothing copied: no entry either.
    if (!m_scene || m_scene->listSelectedItem(true, false).isEmpty())
        return;
    const MacroAnnullabile macro(undoStack, tr("Taglia"));
    copia(true);
    m_scene->deleteSelectedElements();
}

void MainWindow::on_actionIncolla_triggered()
{
    if (!m_scene)
        return;
    m_scene->clearSelection();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return;
    if (mime->hasFormat(recordAppunti::formato())) {
        incollaRecord(mime->data(recordAppunti::formato()));
    } else if (mime->hasImage()) {
        incollaImmagine(qvariant_cast<QImage>(mime->imageData()));
    } else if (mime->hasHtml() || mime->hasText()) {
        qCDebug(logApp).noquote() << "Clipboard text, not pasted:" << (mime->hasHtml() ? mime->html() : mime->text());
    } else {
        qCDebug(logApp) << "Tipo non riconosciuto" << mime->formats();
    }
}

void MainWindow::incollaRecord(const QByteArray& dati)
{
    recordAppunti::Lettura lettura;
    if (!recordAppunti::leggi(dati, this, lettura)) {
        utility::alertMessage(tr("Gli appunti contengono elementi danneggiati o che questa versione non sa "
                                 "incollare: non è stato incollato nulla."));
        return;
    }
    if (m_ogreApp) {
        for (CTipoMateriale* materiale : std::as_const(lettura.nuoviMateriali))
            m_ogreApp->addMaterial3D(materiale);
    }
    aggiornaMenuMateriali();
    aggiornaMenuTipiLinea();
    aggiornaMenuSpessori();
    if (lettura.voci.empty())
        return;

    CTipoLucRec* piano = currentLayer();
    QList<CTipiElementi*> incollati;
    incollati.reserve(qsizetype(lettura.voci.size()));
    auto* incolla = new PasteCommand(this);
    for (recordAppunti::Voce& voce : lettura.voci) {
        if (voce.elemento) {
            new AddCommand(voce.elemento->graphicsItem(), m_scene, piano, false, incolla);
            incollati.append(voce.elemento);
        } else if (CTipoAperturaRec* apertura = inserisciApertura(*this, voce, piano, incolla)) {
            incollati.append(apertura);
        }
    }
    undoStack->push(incolla);
    setWindowModified(true);

    // The pasted elements become the selection; the 3D view renders once at the end.
    {
        const QScopedValueRollback<bool> tutti(selezionaTutto, true);
        const QScopedValueRollback<bool> unFotogramma(m_usaRenderOneFrame, false);
        for (CTipiElementi* elemento : std::as_const(incollati))
            elemento->selectItem();
        m_list_currentSelection = m_scene->listSelectedItem(true, false);
        m_statoSelezione = verificaSelezione(false, false);
    }
    usaRenderOneFrame();
}

void MainWindow::incollaImmagine(const QImage& immagine)
{
    CTipoLucRec* piano = currentLayer();
    if (!piano || immagine.isNull() || immagine.width() <= 0)
        return;
    // Shown at its printed size times the drawing scale.
    const qreal larghezzaStampaCm = immagine.width()
                                    / CTipoPixmapRec::puntiPerCentimetro(immagine.dotsPerMeterX(), kDpiRiservaAppunti);
    const qreal scala = gPOF.scalaNaturale * larghezzaStampaCm / immagine.width();
    auto* elemento = nuovaImmagine::creaInScala(QPixmap::fromImage(immagine), piano, this, scala,
                                                nuovaImmagine::Campionamento::Levigato);
    const QPointF origine = mpuntoOrigine ? mpuntoOrigine->scenePos() : QPointF();
    elemento->setPos(piano->mapFromScene(origine));
    undoStack->push(new AddCommand(elemento, m_scene, piano, false));
}

void MainWindow::collegaAppunti()
{
    connect(ui->actionCopia, &QAction::triggered, this, &MainWindow::on_actionCopia_triggered);
    connect(ui->actionCopia_disegno, &QAction::triggered, this, &MainWindow::on_actionCopia_disegno_triggered);
    connect(ui->actionTaglia, &QAction::triggered, this, &MainWindow::on_actionTaglia_triggered);
    connect(ui->actionIncolla, &QAction::triggered, this, &MainWindow::on_actionIncolla_triggered);
}
