/*
 * Checks a detached RSA signature over an archive read in blocks, so its size does not matter for
 * memory. Each failed step leaves through rifiuta, and true is returned only after the whole file
 * has been digested and the signature has matched.
 */
#include "verificafirma.h"

#include <QCoreApplication>
#include <QFile>

#include <Poco/Crypto/Crypto.h>
#include <Poco/Crypto/RSADigestEngine.h>
#include <Poco/Crypto/RSAKey.h>
#include <Poco/Exception.h>

#include <sstream>
#include <vector>

namespace updater {

namespace {

constexpr qint64 kBlocco = 1 << 20;

// Returns false in every case, so a caller can store the reason and leave in one statement;
// `errore` may be null.
bool rifiuta(QString* errore, const QString& motivo)
{
    if (errore)
        *errore = motivo;
    return false;
}

QString tr(const char* testo)
{
    // The context lupdate gives a call at namespace level: the namespace.
    return QCoreApplication::translate("updater", testo);
}

} // namespace

bool verificaFirma(const QString& archivio, const QByteArray& firma, const QString& chiave, QString* errore)
{
    QFile fileChiave(chiave);
    if (!fileChiave.open(QIODevice::ReadOnly))
        return rifiuta(errore, tr("chiave pubblica non leggibile: %1 (%2)").arg(chiave, fileChiave.errorString()));
    if (firma.isEmpty())
        return rifiuta(errore, tr("firma vuota"));
    QFile file(archivio);
    if (!file.open(QIODevice::ReadOnly))
        return rifiuta(errore, file.errorString());
    try {
        Poco::Crypto::initializeCrypto();
        std::istringstream pem(fileChiave.readAll().toStdString());
        const Poco::Crypto::RSAKey chiaveRsa(&pem);
        Poco::Crypto::RSADigestEngine motore(chiaveRsa, "SHA256");
        // An archive of 2.5 MiB takes three reads: 1, 1 and 0.5 MiB.
        while (!file.atEnd()) {
            const QByteArray blocco = file.read(kBlocco);
            // An empty block alone is no failure; with an error set the digest would cover only
            // part of the file.
            if (blocco.isEmpty() && file.error() != QFileDevice::NoError)
                return rifiuta(errore, file.errorString());
            motore.update(blocco.constData(), std::size_t(blocco.size()));
        }
        const std::vector<unsigned char> attesa(firma.cbegin(), firma.cend());
        if (!motore.verify(attesa))
            return rifiuta(errore, tr("la firma non corrisponde all'archivio"));
    } catch (const Poco::Exception& e) {
        return rifiuta(errore, QString::fromStdString(e.displayText()));
    }
    return true;
}

}
