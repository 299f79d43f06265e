// The arithmetic of a camera walk and its video, apart from the view and the encoder so
// that it can be checked on its own: frame sizes, the frames along a path, the turn
// around the looked-at point, and the encoder's argument list.
#ifndef FILMATO_H
#define FILMATO_H

#include "core/globaliunit.h"

#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace filmato {

// The encoder, found on PATH.
inline constexpr char kProgrammaVideo[] = "ffmpeg";
// The user's movies folder (the home folder when the system names none) and the folder
// of the frames in it, "movieTavem".
QString cartellaFilmati();
QString cartellaFotogrammi();
// A frame's file in its folder: "frame_" and its number from 0, no leading zeros.
QString nomeFotogramma(const QString& cartella, int numero);

// The frame size of a format index of the walk and sun dialogs (any other index gives
// 1920 x 1080); portrait swaps the sides.
QSize dimensioneFotogramma(int formato, bool verticale);

// The frames of a video walk along a path of `lunghezza` at `passo` a frame: at 0,
// passo, 2 passo … as long as the frame before stood short of the end, so the last one
// reaches the end or just past it.
int numeroFotogrammi(qreal lunghezza, qreal passo);
// Where along the path (0..1) a walked distance stands; past the end it holds there.
qreal frazioneSulPercorso(qreal distanza, qreal lunghezza);

// The turn around the looked-at point: this many steps of kPassoGiroGradi.
inline constexpr int kPassiGiro = 60;
inline constexpr qreal kPassoGiroGradi = 6;
inline constexpr qreal kInizioGiroGradi = 90;
// The eye of step `passo` at `distanza` from `osservato` (scene coordinates).
QPointF occhioGiro(const QPointF& osservato, qreal distanza, int passo);

// The encoder's arguments: the numbered PNG frames of `cartella` at `fotogrammiAlSecondo`
// into an H.264 video `fileVideo` (yuv420p, overwritten when it exists).
QStringList argomentiVideo(const QString& cartella, const QString& fileVideo, int fotogrammiAlSecondo);

}

#endif // FILMATO_H
