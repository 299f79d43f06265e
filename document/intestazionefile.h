// The head shared by documents, floor files and library objects: a preview flag, the
// preview image when the flag is set, the magic number and the series of the body, all
// at the stream's default version; the body that follows is at version 19. Also the
// preview of the plan and the messages with which a reader refuses a file.
#ifndef INTESTAZIONEFILE_H
#define INTESTAZIONEFILE_H

#include <QImage>
#include <QString>

#include "core/globaliunit.h"

class QDataStream;
class MainWindow;

class IntestazioneFile
{
public:
    enum Esito { kLetta, kDanneggiata, kNonTavem, kSerieSuccessiva };

    // A preview fits in a square of this many pixels.
    static constexpr int kLatoAnteprima = 1000;

    // Writes the head and switches the stream to the body's version.
    static void scrivi(QDataStream& out, const QImage& anteprima, qint32 serie);
    // Writes a non-null preview as the stream writes a picture.
    static void scriviAnteprima(QDataStream& out, const QImage& anteprima);
    // Reads the head (the preview is passed over); on kLetta `serie` holds the body's
    // series and the stream is at the body's version. Until the magic number has been
    // found nothing says the file is ours: whatever stops the read before it (an empty
    // or short file, a first byte that is no preview flag, a picture that is not one)
    // gives kNonTavem.
    static Esito leggi(QDataStream& in, qint32& serie);
    enum Anteprima { kSenzaAnteprima, kAnteprimaLetta, kAnteprimaIlleggibile };
    // Reads only the preview of a head: kSenzaAnteprima when the flag says there is none,
    // kAnteprimaLetta with `anteprima` set (null when a null picture was stored), and
    // kAnteprimaIlleggibile when the flag or the picture is damaged or cut short.
    static Anteprima leggiAnteprima(QDataStream& in, QImage& anteprima);
    // Why `path` was refused, for the user; empty for kLetta.
    static QString messaggio(Esito esito, const QString& path);
    // Tells the user why `path` was refused.
    static void segnala(Esito esito, const QString& path);

    // The main plan view grabbed whole and brought within the preview square; null
    // without a view.
    static QImage anteprimaVista(MainWindow* win);
    // `immagine` brought within the preview square, keeping its proportions.
    static QImage riduci(const QImage& immagine);
};

#endif // INTESTAZIONEFILE_H
