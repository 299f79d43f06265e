#pragma once
#include <QString>

// Snapshot names tell TavemCad the size of the area shown, in metres: its bridge reads
// the text before the first "x" as the picture's width.
struct MisureVista
{
    bool prospettiva = false;
    int larghezzaPixel = 0;
    int altezzaPixel = 0;
    // The area the axonometric projection shows, in cloud units (centimetres).
    float larghezzaVisibile = 0;
    float altezzaVisibile = 0;
    float zoom = 1;
};

// "%1x%2": a perspective gives pixels / 100 (it has no scale of its own), an
// axonometry the visible area in metres at the current zoom.
QString nomeIstantanea(const MisureVista &misure);
// The first "<cartella>/<nome>_img<N>.jpg" that names nothing yet, N from 0 upwards.
QString primoPercorsoLibero(const QString &cartella, const QString &nome);
// The folder TavemCad's bridge lists.
QString cartellaIstantanee();
