#include "installazione.h"

#include "operazionifile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace updater {

namespace {

struct Annullamento
{
    QList<QPair<QString, QString>> spostati;   // (unpacked, installed)
    QStringList cartelleCreate;

    void esegui(OperazioniFile& operazioni)
    {
        for (auto it = spostati.crbegin(); it != spostati.crend(); ++it) {
            if (!operazioni.rinomina(it->second, it->first) && !operazioni.rimuovi(it->second))
                qWarning() << "cannot take back" << it->second;
        }
        for (auto it = cartelleCreate.crbegin(); it != cartelleCreate.crend(); ++it)
            operazioni.rimuoviCartella(*it);
    }
};

// Makes `cartella` and the parents it lacks below `radice`, noting each one made.
bool creaCartelle(const QString& radice, const QString& cartella, OperazioniFile& operazioni,
                  Annullamento& annullamento)
{
    QStringList mancanti;
    for (QString c = cartella; c.length() > radice.length() && !QFileInfo(c).isDir(); c = QFileInfo(c).path())
        mancanti.prepend(c);
    for (const QString& c : mancanti) {
        if (!operazioni.creaCartella(c))
            return false;
        annullamento.cartelleCreate.append(c);
    }
    return true;
}

} // namespace

bool installaEntrate(const QString& sorgente, const QString& programma, QList<Entrata> elenco,
                     OperazioniFile& operazioni, QString* errore)
{
    std::sort(elenco.begin(), elenco.end(), [](const Entrata& a, const Entrata& b) {
        return a.nome.toUtf8() < b.nome.toUtf8();
    });
    const QString radice = QDir::cleanPath(programma);
    // The main executable was moved aside before this, so now nothing at all may be replaced.
    const QString controllo = verificaElenco(elenco, radice, QString());
    if (!controllo.isEmpty()) {
        if (errore)
            *errore = controllo;
        return false;
    }
    Annullamento annullamento;
    for (const Entrata& voce : elenco) {
        const QString da = QDir::cleanPath(sorgente + QLatin1Char('/') + voce.nome);
        const QString a = QDir::cleanPath(radice + QLatin1Char('/') + nomeInstallato(voce.nome));
        qDebug() << da << "->" << a;
        QString motivo;
        bool fatto = false;
        if (voce.cartella) {
            fatto = creaCartelle(radice, a, operazioni, annullamento);
            if (!fatto)
                motivo = QStringLiteral("%1: cannot create the folder").arg(a);
        } else {
            fatto = creaCartelle(radice, QFileInfo(a).path(), operazioni, annullamento);
            if (!fatto)
                motivo = QStringLiteral("%1: cannot create the folder").arg(QFileInfo(a).path());
            else if (!(fatto = operazioni.rinomina(da, a, &motivo)))
                motivo = QStringLiteral("%1: %2").arg(a, motivo);
            else
                annullamento.spostati.append({da, a});
        }
        if (!fatto) {
            annullamento.esegui(operazioni);
            if (errore)
                *errore = motivo;
            return false;
        }
        if (!voce.cartella && voce.nome.contains(QLatin1String(".bin"))) {
            QFile eseguibile(a);
            eseguibile.setPermissions(eseguibile.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser
                                      | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        }
        qDebug() << "rinomina Successo!!!";
    }
    return true;
}

}
