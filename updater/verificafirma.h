// An upgrade is installed only when its detached signature, made with the maker's
// private key over the SHA-256 digest of the archive, verifies against the public key
// installed beside the program.
#ifndef VERIFICAFIRMA_H
#define VERIFICAFIRMA_H

#include <QByteArray>
#include <QString>

namespace updater {

// The maker's public key (PEM), in the program folder.
inline const QString kNomeChiavePubblica = QStringLiteral("chiave_aggiornamenti.pem");

// True when `firma` signs the file `archivio` for the RSA public key in the PEM file
// `chiave`; otherwise false with the reason in `errore`.
bool verificaFirma(const QString& archivio, const QByteArray& firma, const QString& chiave, QString* errore);

}

#endif // VERIFICAFIRMA_H
