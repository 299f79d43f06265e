/*
 * Resolves settings paths and passes file contents through QDataStream callbacks, so callers
 * supply only the fields and their order. The path functions return a name without opening it.
 * leggi() reports a file it cannot open as Assente and hands a damaged one to accantona(), while
 * scrivi() makes the folder and leaves the replacement to scritturaSicura. A file must be read
 * with the conVersione it was written with.
 */
#include "app/fileimpostazioni.h"

#include "core/cartellaprogramma.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/scritturasicura.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

namespace fileImpostazioni {

namespace {
// Enough numbered set-aside copies for any user; past it the rename gives up.
constexpr int kMaxCopieAccantonate = 1000;

// A folder of the same name does not count, so the lookup moves on to the next place.
bool esisteFile(const QString& percorso)
{
    return QFileInfo(percorso).isFile();
}
}

QString cartellaUtente()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString percorsoUtente(const QString& nome)
{
    return cartellaUtente() + QLatin1Char('/') + nome;
}

QString percorsoUtenteOProgramma(const QString& nome)
{
    const QString utente = percorsoUtente(nome);
    return esisteFile(utente) ? utente : cartellaProgramma::file(nome);
}

QString percorsoLingua(const QString& lingua, const QString& nome)
{
    // With "it/" and "a.dat" the user's it/a.dat is tried, then the user's a.dat, then the
    // program's it/a.dat; that last path is returned unchecked and may not exist.
    const QString tradotto = percorsoUtente(lingua + nome);
    if (esisteFile(tradotto))
        return tradotto;
    const QString semplice = percorsoUtente(nome);
    if (esisteFile(semplice))
        return semplice;
    return cartellaProgramma::file(lingua + nome);
}

Esito leggi(const QString& percorso, const std::function<bool(QDataStream&)>& lettore, bool conVersione)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return Esito::Assente;
    QDataStream in(&file);
    if (conVersione)
        in.setVersion(_DataStream_);
    // Both tests are needed: a reader may answer true after running past the end of a truncated
    // file, which the stream's status shows.
    const bool letto = lettore(in) && in.status() == QDataStream::Ok;
    // Closed before accantona(), as Windows refuses to rename a file still open.
    file.close();
    if (letto)
        return Esito::Letto;
    const QString accantonato = accantona(percorso);
    if (accantonato.isEmpty())
        qCWarning(logApp).noquote()
            << QStringLiteral("Settings file %1 is damaged: its defaults are used").arg(percorso);
    else
        qCWarning(logApp).noquote()
            << QStringLiteral("Settings file %1 is damaged: set aside as %2, its defaults are used")
                   .arg(percorso, accantonato);
    return Esito::Danneggiato;
}

QString accantona(const QString& percorso)
{
    QString destinazione = percorso + kSuffissoDanneggiato;
    // An earlier set-aside copy is kept: it may be the one the user wants back.
    for (int n = 1; QFileInfo::exists(destinazione); ++n) {
        // The names run .damaged, .damaged1 up to .damaged1000; with all taken, the empty result
        // leaves the file where it was.
        if (n > kMaxCopieAccantonate)
            return QString();
        destinazione = percorso + kSuffissoDanneggiato + QString::number(n);
    }
    if (!QFile::rename(percorso, destinazione)) {
        qCWarning(logApp).noquote() << QStringLiteral("Damaged settings file %1 could not be set aside").arg(percorso);
        return QString();
    }
    return destinazione;
}

bool scrivi(const QString& percorso, const std::function<void(QDataStream&)>& scrittore, bool conVersione,
            QString* errore)
{
    const auto fallito = [errore](const QString& motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };
    const QString cartella = QFileInfo(percorso).absolutePath();
    if (!QDir().mkpath(cartella))
        return fallito(QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(cartella)));
    QString motivo;
    const bool scritto = scritturaSicura::scrivi(
        percorso,
        [&](QIODevice& file) {
            QDataStream out(&file);
            if (conVersione)
                out.setVersion(_DataStream_);
            scrittore(out);
            // The writer returns nothing, so the stream's status is what tells the save step of a
            // failure.
            return out.status() == QDataStream::Ok;
        },
        &motivo);
    if (!scritto)
        return fallito(motivo.isEmpty() ? QStringLiteral("the data could not be written") : motivo);
    return true;
}

}
