/*
 * Runs the image commands of the main window, from the menu action to the result. An edit goes
 * from the selected picture through the prompt dialog to the window's generator, and the file it
 * writes is loaded and placed in the scene. The server test drives the window's ImageProcessor
 * through health check, upload, polling and download, each step needing the one before. Both of
 * these block their caller while events are still served, whereas the image test only starts its
 * requests and returns.
 */
#include "AI/comandiai.h"

#include "AI/categorialogai.h"
#include "AI/dialogaiapikey.h"
#include "AI/dialogpromtai.h"
#include "AI/geminiimagegenerator.h"
#include "AI/imageprocessor.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"

#include <QAction>
#include <QImage>
#include <QJsonObject>
#include <QScopeGuard>

namespace {

// The prompt of the test routine's image request.
const char* const kPromptProva =
    "A professional split-screen architectural visualization header image in 16:9 aspect ratio. The image is "
    "divided diagonally. The Top-Left shows a high-end photorealistic rendering of a modern glass and concrete "
    "villa with advanced ray-tracing, soft global illumination, realistic shadows, and lush vegetation. The "
    "Bottom-Right shows the exact same building structure visualized as a high-density 3D point cloud, composed "
    "of millions of vibrant RGB colored dots against a dark technical background, representing laser scan data. "
    "The transition between the two styles is seamless and digital. 8k resolution, sleek corporate software "
    "aesthetic, architectural design software cover art, BIM technology.";

// The picture "Prova AI" sends to the local server, in the user's folder.
const QString kImmagineProvaServer = QStringLiteral("provaserver.png");

// Interval between two status polls of the local server's task.
constexpr int kIntervalloStatoMs = 500;

}

namespace comandiAI {

void collega(MainWindow* win)
{
    // `win` is the context object of the four connections, so they end with the window and no
    // lambda runs on a deleted one.
    QObject::connect(win->ui->actionChiave_AI, &QAction::triggered, win, [] { chiaveAI(); });
    QObject::connect(win->ui->actionElabora_Immagine_AI, &QAction::triggered, win, [win] { elaboraImmagine(win); });
    QObject::connect(win->ui->actionTest_AI_Image, &QAction::triggered, win, [win] { testImmagine(win); });
    QObject::connect(win->ui->actionProva_AI, &QAction::triggered, win, [win] { provaServer(win); });
}

void chiaveAI()
{
    // The dialog writes the key file itself on OK.
    DialogAIApiKey dialogo;
    dialogo.exec();
}

void elaboraImmagine(MainWindow* win)
{
    Scene* scena = win->getScene();
    const QList<CTipiElementi*> selezionati = scena ? scena->listSelectedItem(true, false) : QList<CTipiElementi*>();
    // Exactly one selected element, and a picture: an empty or multiple selection, another type or
    // a missing scene all leave this null and end in the same message.
    auto* immagine = selezionati.size() == 1 ? dynamic_cast<CTipoPixmapRec*>(selezionati.constFirst()) : nullptr;
    if (!immagine) {
        utility::alertMessage(MainWindow::tr("Seleziona un'immagine"));
        return;
    }
    DialogPromtAI dialogo(win);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const QString prompt = dialogo.prompt();
    if (prompt.isEmpty()) {
        utility::alertMessage(MainWindow::tr("Non è stato inserito il testo"));
        return;
    }
    // The pixels are copied into a QImage before the wait, and `immagine` is not used afterwards:
    // events served meanwhile could delete the element.
    const GeminiImageGenerator::RisultatoModifica risultato =
        win->generatore->editImage(immagine->pixmap().toImage(), prompt, utility::leggiAPIKey());
    if (risultato.esito != GeminiImageGenerator::Esito::Salvata) {
        utility::alertMessage(GeminiImageGenerator::messaggio(risultato));
        return;
    }
    // The result comes back as a file, so it is read from disk here; a null image means that the
    // file could not be loaded.
    const QImage nuova(risultato.percorso);
    if (nuova.isNull()) {
        utility::alertMessage(MainWindow::tr("Impossibile leggere l'immagine ricevuta"));
        return;
    }
    // One pixel a centimetre at scale 1: the print size is the image's size in pixels.
    win->posaImmagine(nuova, 1, 1);
}

void testImmagine(MainWindow* win)
{
    // Returns at once: the outcome shows up in the log, not in a message.
    win->generatore->generateImage(QString::fromUtf8(kPromptProva), utility::leggiAPIKey());
}

void provaServer(MainWindow* win)
{
    ImageProcessor* processore = win->m_processor;
    // Every wait serves window events: a second run started from them would interleave
    // with this one.
    if (processore->occupato()) {
        qCWarning(logAI) << "Prova del server locale già in corso";
        return;
    }
    processore->setOccupato(true);
    // Frees the processor on every way out, including the early return after a failed upload;
    // otherwise later runs would be refused.
    const auto libero = qScopeGuard([processore] { processore->setOccupato(false); });
    if (processore->checkServerHealth()) {
        const QString taskId = processore->uploadImage(fileImpostazioni::percorsoUtente(kImmagineProvaServer));
        if (taskId.isEmpty())
            return;
        if (processore->waitForTaskCompletion(taskId, kIntervalloStatoMs)) {
            // The wait only tells whether the task completed, so the status is asked once more for
            // the file names.
            const QJsonObject esito = processore->getTaskStatus(taskId).value(QStringLiteral("result")).toObject();
            QString nome = esito.value(QStringLiteral("processed_file_name")).toString();
            // The processed file is preferred, the plain file name is the fallback. With neither,
            // the name stays empty and downloadProcessedFile() refuses it with a warning.
            if (nome.isEmpty())
                nome = esito.value(QStringLiteral("file_name")).toString();
            processore->downloadProcessedFile(nome);
        }
    }
    qCDebug(logAI) << "fine";
}

}
