#include "app/importavecchiaversione.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "app/sceltafile.h"
#include "core/categorielog.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "document/binaryinterpretsfile.h"
#include "document/filelettura.h"
#include "print/printlayoutwindow.h"
#include "styles/colorbutton.h"

#include <QAction>
#include <QGuiApplication>

void vecchiaVersione::collega(MainWindow* win)
{
    if (win && win->ui && win->ui->actionImporta_vecchia_versione)
        QObject::connect(win->ui->actionImporta_vecchia_versione, &QAction::triggered, win, [win] { comando(win); });
}

void vecchiaVersione::comando(MainWindow* win)
{
    win->importaVecchiaVersione();
    if (!win->ui)
        return;
    if (win->ui->pushButton_ColoreLuceAmbiente) {
        win->ui->pushButton_ColoreLuceAmbiente->setColor(QColor::fromRgba(win->luceAmbiente.colore));
        win->ui->pushButton_ColoreLuceAmbiente->update();
    }
    if (win->ui->pushButton_ColoreSfondo) {
        win->ui->pushButton_ColoreSfondo->setColor(QColor::fromRgba(win->gPOG.coloreSfondo3D));
        win->ui->pushButton_ColoreSfondo->update();
    }
}

void vecchiaVersione::importa(MainWindow* win)
{
    bool senzaPianiIn3D = false;
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier)) {
        utility::alertMessage(MainWindow::tr("Piani nel modello 3d verranno disabilitati!"));
        senzaPianiIn3D = true;
    }
    const QString file = sceltaFile::apriSecondoPreferenza(
        win, MainWindow::tr("Apri vecchio documento"), MainWindow::tr("Apri vecchio documento"),
        utility::cartellaDocumenti(), MainWindow::tr("Tutti i file (*);;Tavem.Cad (*.mtvm)"));
    if (file.isEmpty()) {
        win->setUpdatesEnabled(true);
        win->raise();
        return;
    }
    if (win->isWindowModified()) {
        switch (Prompter::current()->askSaveChanges(MainWindow::tr("Il documento ") + win->nomeDocumentoPerDomanda()
                                                        + MainWindow::tr(" e' stato modificato."),
                                                    MainWindow::tr("Vuoi salvarlo?"))) {
        case Prompter::SaveChoice::Save:
            win->on_actionSalva_Disegno_triggered();
            // A save as cancelled, or a save that failed, keeps the document open.
            if (win->isWindowModified())
                return;
            break;
        case Prompter::SaveChoice::Discard:
            break;
        case Prompter::SaveChoice::Cancel:
            return;
        }
    }
    const bool coloriDaiMateriali = Prompter::current()->question(
        MainWindow::tr("Creazione tabella colori preferiti in base ai materiali?"), QString());

    FileLettura documento(file);
    if (!documento.open(QIODevice::ReadOnly)) {
        qCWarning(logApp).noquote() << QStringLiteral("Old document %1 not opened: %2").arg(file, documento.errorString());
        utility::alertMessage(MainWindow::tr("Impossibile aprire %1: %2").arg(file, documento.errorString()));
        return;
    }
    // The window keeps painting while the file is read: with its updates switched off the
    // plan beside the native 3D view stayed frozen on the old drawing after the read.
    bool letto = false;
    {
        BinaryInterpretsFile lettore(win, &documento);
        letto = lettore.readDocument(senzaPianiIn3D, coloriDaiMateriali);
    }
    documento.close();
    if (letto) {
        // The drawing is a new one: saving it asks for a name and never writes the old file.
        win->m_documentFileName.clear();
        win->setWindowFilePath(MainWindow::percorsoSenzaNome());
        // The print-layout window shows the sheets of the drawing just read.
        aggiornaFinestraStampa(win);
    }
    win->aggiornaMenuCategoria();
    win->aggiornaMenuInsieme();
    win->setUpdatesEnabled(true);
}

void MainWindow::importaVecchiaVersione()
{
    vecchiaVersione::importa(this);
}
