#include "app/datiappunti.h"

#include "core/immagineregistrata.h"

namespace {

// The type under which Qt keeps an image in its clipboard data, and from which it makes
// the PNG and the other picture formats other programs ask for.
QString tipoImmagine() { return QStringLiteral("application/x-qt-image"); }

} // namespace

DatiAppunti::DatiAppunti() = default;

DatiAppunti::~DatiAppunti() = default;

void DatiAppunti::impostaImmagineRegistrata(std::unique_ptr<ImmagineRegistrata> immagine)
{
    m_registrata = std::move(immagine);
    m_pixel = QImage();
    m_fatta = false;
}

QStringList DatiAppunti::formats() const
{
    QStringList tipi = QMimeData::formats();
    if (m_registrata && !tipi.contains(tipoImmagine()))
        tipi << tipoImmagine();
    return tipi;
}

QVariant DatiAppunti::retrieveData(const QString& tipo, QMetaType richiesto) const
{
    if (!m_registrata || tipo != tipoImmagine())
        return QMimeData::retrieveData(tipo, richiesto);
    if (!m_fatta) {
        m_pixel = m_registrata->immagine();
        m_fatta = true;
    }
    if (m_pixel.isNull())
        return QVariant();
    return QVariant(m_pixel);
}
