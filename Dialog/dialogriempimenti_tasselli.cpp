// The fill editor's tile page: tile files, one tile fill each with its captured drawing.
#include "Dialog/dialogriempimenti.h"
#include "ui_dialogriempimenti.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "styles/ctipotassellofill.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The series a tile file can carry.
constexpr qint32 kSerieTasselloMinima = 100;

} // namespace

void DialogRiempimenti::on_leggitassello_clicked()
{
    const QStringList documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QString percorso = Prompter::current()->openFileName(
        tr("Apri File"), documenti.isEmpty() ? QString() : documenti.first(), tr("Importa tassello (*.tile)"));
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
