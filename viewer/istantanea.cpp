/*
 * Builds the snapshot's size text, finds a free numbered path for it and gives the folder path.
 * The functions keep no state, and none of them creates a file or folder.
 */
#include "istantanea.h"

#include "testostato.h"

#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr double pixelPerNome = 100.0;
constexpr float centimetriPerMetro = 100.0f;
}

QString nomeIstantanea(const MisureVista &m)
{
    if (m.prospettiva)
        return QStringLiteral("%1x%2").arg(numeroNubilo(m.larghezzaPixel / pixelPerNome),
                                            numeroNubilo(m.altezzaPixel / pixelPerNome));
    // A zoom of zero or less counts as 1, which avoids dividing by it. A visible width of 1000 at
    // zoom 2 shows 500 centimetres, so 5 metres go into the name.
    const float zoom = m.zoom > 0 ? m.zoom : 1.0f;
    const float larghezza = m.larghezzaVisibile / zoom / centimetriPerMetro;
    const float altezza = m.altezzaVisibile / zoom / centimetriPerMetro;
    return QStringLiteral("%1x%2").arg(numeroNubilo(double(larghezza)), numeroNubilo(double(altezza)));
}

QString primoPercorsoLibero(const QString &cartella, const QString &nome)
{
    const QString radice = cartella + QLatin1Char('/') + nome + QStringLiteral("_img");
    QString percorso = radice + QStringLiteral("0.jpg");
    // Any entry of that name, a folder too, is passed over: the save must not fail on it.
    for (int numero = 1; QFileInfo::exists(percorso); ++numero) {
        percorso = radice + QString::number(numero) + QStringLiteral(".jpg");
        qDebug() << percorso;
    }
    return percorso;
}

QString cartellaIstantanee()
{
    const QStringList posizioni = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    qDebug() << posizioni;
    // With no location at all, value(0) is an empty string and the path starts at the root.
    return posizioni.value(0) + QStringLiteral("/Norvelle_Clouds");
}
