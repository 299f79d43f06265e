/*
 * Refuses each resource that reaches loadResource: a name is logged only the first time, which
 * m_rifiutate remembers, while the answer, an image or an invalid QVariant, is given every time.
 */
#include "elements/documentotestosicuro.h"

#include "core/categorielog.h"

#include <QDebug>
#include <QImage>

namespace {
// The stand-in of a refused image: one transparent pixel, so nothing shows.
constexpr int kLatoImmagineVuota = 1;
}

DocumentoTestoSicuro::DocumentoTestoSicuro(QObject* parent)
    : QTextDocument(parent)
{
}

QVariant DocumentoTestoSicuro::loadResource(int type, const QUrl& name)
{
    if (!m_rifiutate.contains(name)) {
        m_rifiutate.insert(name);
        qCWarning(logElementi).noquote() << QStringLiteral("Text resource not loaded: %1").arg(name.toString());
    }
    if (type != QTextDocument::ImageResource)
        return {};
    QImage vuota(kLatoImmagineVuota, kLatoImmagineVuota, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it must be filled.
    vuota.fill(Qt::transparent);
    return vuota;
}
