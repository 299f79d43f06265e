// The fill editor's tile page: tiles drawn from copies of drawing elements, their
// exchange with the current floor, and tile files, one tile fill each with its drawing.
#include "Dialog/dialogriempimenti.h"
#include "ui_dialogriempimenti.h"

#include "app/mainwindow.h"
#include "app/sceltafile.h"
#include "commands/addcommand.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"
#include "styles/ctipotassellofill.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUndoStack>

namespace {

// The series a tile file can carry.
constexpr qint32 kSerieTasselloMinima = 100;

} // namespace

void DialogRiempimenti::on_leggitassello_clicked()
{
    const QStringList documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QString percorso = sceltaFile::apri(win, this, tr("Apri File"), documenti.isEmpty() ? QString() : documenti.first(),
                                              tr("Importa tassello (*.tile)"));
    if (percorso.isEmpty())
        return;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompter::current()->alert(tr("Non posso aprire il file %1.").arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    QDataStream in(&file);
    // Tile files carry the stream form of the earlier versions, not this library's.
    in.setVersion(_DataStream_);
    qint32 serie = 0;
    in >> serie;
    auto* letto = new CTipoTasselloFill(win);
    if (in.status() == QDataStream::Ok && serie >= kSerieTasselloMinima && serie <= serieDocumento) {
        // The record reads the fields of its file's series; what is read next has its own.
        const int serieAttuale = win->fileVersion();
        win->setFileVersion(serie);
        letto->deserialize(in);
        win->setFileVersion(serieAttuale);
    } else if (in.status() == QDataStream::Ok) {
        in.setStatus(QDataStream::ReadCorruptData);
    }
    // Nothing follows the record: more bytes mean another kind of file.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        delete letto;
        Prompter::current()->alert(tr("Il file %1 è danneggiato o non è un file di tassello: nessun tassello è "
                                      "stato aggiunto.")
                                       .arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    win->tasselloFill.append(letto);
    win->riempimentiTassello.append(int(win->tasselloFill.size()) - 1);
    initDialog();
}

void DialogRiempimenti::on_salvatassello_clicked()
{
    const QString percorso = Prompter::current()->saveFileName(tr("Importa tassello"), windowFilePath(), tr("(*.tile)"));
    if (percorso.isEmpty() || !tasselloAttuale)
        return;
    QSaveFile file(percorso);
    bool scritto = file.open(QIODevice::WriteOnly);
    if (scritto) {
        QDataStream out(&file);
        out.setVersion(_DataStream_);
        out << qint32(serieDocumento);
        tasselloAttuale->serialize(out);
        scritto = out.status() == QDataStream::Ok && file.commit();
    }
    if (!scritto) {
        Prompter::current()->alert(
            tr("Non posso scrivere il tassello nel file %1.").arg(QDir::toNativeSeparators(percorso)));
    }
}

bool DialogRiempimenti::nuovoTasselloDa(const QList<QGraphicsItem*>& elementi)
{
    Scene* scena = win->getScene();
    CTipoLucRec* piano = win->currentLayer();
    if (elementi.isEmpty() || !scena || !piano)
        return false;
    scena->clearSelection();
    CTipoObjRec* disegno = win->createNewObjFromList(elementi, piano, false);
    if (!disegno)
        return false;
    // The copies leave the drawing: they exist only as the tile's pattern.
    disegno->removeHandles();
    disegno->setPos(0, 0);
    disegno->setSelected(false);
    disegno->setParentItem(nullptr);
    if (disegno->scene())
        disegno->scene()->removeItem(disegno);

    auto* nuovo = new CTipoTasselloFill(win);
    // The entries added from this tile share its drawing: it stays for the run.
    nuovo->adottaDisegno(disegno, win);
    if (!disegnaTassello(*nuovo)) {
        // Nothing else holds the new drawing yet.
        delete disegno;
        delete nuovo;
        return false;
    }
    scartaTasselloAttuale();
    tasselloAttuale = nuovo;
    ui->widgettassello->setBrush(tasselloAttuale);
    const QString nome = ui->nomeTassello->text();
    mostraValoriTassello();
    ui->nomeTassello->setText(nome);
    update();
    return true;
}

void DialogRiempimenti::on_importaSelezione_clicked()
{
    if (Scene* scena = win->getScene())
        nuovoTasselloDa(scena->selectedItems());
}

void DialogRiempimenti::on_importapianoattivo_clicked()
{
    CTipoLucRec* piano = win->currentLayer();
    if (!piano)
        return;
    // Deleted elements (hidden, and kept for undo) stay out.
    QList<QGraphicsItem*> visibili;
    for (QGraphicsItem* figlio : piano->childItems()) {
        const auto* elemento = dynamic_cast<const CTipiElementi*>(figlio);
        if (figlio->isVisible() && !(elemento && elemento->deleted()))
            visibili.append(figlio);
    }
    nuovoTasselloDa(visibili);
}

void DialogRiempimenti::on_esportapianoattivo_clicked()
{
    CTipoLucRec* piano = win->currentLayer();
    if (!tasselloAttuale || !tasselloAttuale->oggetto || !piano)
        return;
    CTipoObjRec* disegno = tasselloAttuale->oggetto;
    const QList<QGraphicsItem*> elementi = disegno->childItems();
    if (elementi.isEmpty())
        return;
    // The elements leave the drawing, which the entries sharing it still paint with:
    // they get a copy of it first.
    CTipoObjRec* copia = nullptr;
    for (CTipoTasselloFill* voce : std::as_const(win->tasselloFill)) {
        if (!voce || voce->oggetto != disegno)
            continue;
        if (!copia)
            copia = new CTipoObjRec(disegno, nullptr, win);
        voce->adottaDisegno(copia, win);
    }
    CTipoObjRec* esportato = win->createObjFromList(elementi, piano, false);
    if (!esportato)
        return;
    if (win->undoStack)
        win->undoStack->push(new AddCommand(esportato, win->getScene(), piano, false));
}

bool DialogRiempimenti::disegnaTassello(CTipoTasselloFill& t)
{
    // A tile without drawing (an old record) keeps the image it came with.
    if (!t.oggetto || t.oggetto->childItems().isEmpty())
        return false;
    const QImage immagine = utility::imageFromObject(t.oggetto, win->getScene(), t.offsetIniX, t.offsetIniY,
                                                     t.offsetTasselloX, t.offsetTasselloY, t.coeffDefX * t.coeffScala,
                                                     t.coeffDefY * t.coeffScala);
    if (immagine.isNull()) {
        Prompter::current()->alert(tr("Il tassello non si può disegnare con questi valori (immagine vuota o troppo "
                                      "grande): resta quello di prima."));
        return false;
    }
    // The angle stays in the record; the new brush starts unturned.
    t.setFillBrush(QBrush(immagine));
    t.image = immagine;
    return true;
}

void DialogRiempimenti::aggiornaBrushtassello()
{
    if (!tasselloAttuale || !disegnaTassello(*tasselloAttuale))
        return;
    ui->widgettassello->setBrush(tasselloAttuale);
    ui->widgettassello->update();
    update();
}
