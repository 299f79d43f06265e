/*
 * Joins the extensions QImageReader reports at run time, so installed image plugins extend the
 * list.
 */
#include "core/formatiimmagine.h"

#include <QImageReader>

namespace formatiImmagine {

QString modelliLeggibili()
{
    QString modelli;
    for (const QByteArray& formato : QImageReader::supportedImageFormats())
        modelli += QStringLiteral("*.") + QString::fromLatin1(formato) + QLatin1Char(' ');
    return modelli;
}

}
