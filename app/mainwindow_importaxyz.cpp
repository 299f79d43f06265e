// "XYZ ...": the survey points of a text file of coordinates, one point element for each
// line that gives one, on the current floor and in one undo step.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "Dialog/dialogimportazionexyz.h"
#include "app/importaxyz.h"
#include "commands/addcommand.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"

#include <QAction>
#include <QFile>
#include <QTextStream>
#include <QUndoStack>
#include <QtDebug>

void MainWindow::on_actionXYZ_triggered()
{
    // Kept alive beyond exec(), because its unit index is read again further down to scale the
    // coordinates.
    DialogImportazioneXYZ formato(this);
    if (formato.exec() != QDialog::Accepted)
        return;
    const QString percorso = Prompter::current()->openFileName(tr("Apri XYZ File"), windowFilePath(),
                                                              QStringLiteral("(*.xyz *.txt)"));
    if (percorso.isEmpty())
        return;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(logApp).noquote() << QStringLiteral("XYZ file %1 not opened: %2").arg(percorso, file.errorString());
        return;
    }
    QTextStream testo(&file);
    // The parser pulls from the open file through the stream, so the file may be closed only after
    // the whole list is back.
    const QList<importaXYZ::PuntoXYZ> punti =
        importaXYZ::leggi(testo, mformatoxyz, DialogImportazioneXYZ::fattoreUM(formato.getIndexUM()));
    file.close();
    CTipoLucRec* piano = currentLayer();
    // Leaving here, before the macro exists, means a file without points neither touches the undo
    // stack nor marks the document modified.
    if (punti.isEmpty() || !piano)
        return;

    // Imported points look like the default point; without one they get marker type 0.
    const int tipoMarker = defaultPunto() ? defaultPunto()->tipoMarker() : 0;
    {
        // Lives until the inner block closes, so every push of the loop falls inside this one
        // macro.
        const MacroAnnullabile macro(undoStack, tr("Importa XYZ"));
        for (const importaXYZ::PuntoXYZ& p : punti) {
            auto* punto = new MyPuntoGraphicItem(0, tipoMarker, p.pianta, piano);
            punto->setSelectableMovable();
            punto->setMyDocument(this);
            punto->setQuotaELemento(p.quota);
            // push() runs the command's redo at once, so the point has its document and elevation
            // set beforehand.
            undoStack->push(new AddCommand(punto, getScene(), piano));
        }
    }
    setWindowModified(true);
}

void MainWindow::collegaImportaXyz()
{
    connect(ui->actionXYZ, &QAction::triggered, this, &MainWindow::on_actionXYZ_triggered);
}
