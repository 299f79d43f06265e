#include "operazionifile.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace updater {

OperazioniFile::~OperazioniFile() = default;

bool OperazioniFile::rinomina(const QString& da, const QString& a, QString* errore)
{
    QFile file(da);
    if (file.rename(a))
        return true;
    if (errore)
        *errore = file.errorString();
    return false;
}

bool OperazioniFile::rimuovi(const QString& percorso, QString* errore)
{
    QFile file(percorso);
    if (file.remove())
        return true;
    if (errore)
        *errore = file.errorString();
    return false;
}

bool OperazioniFile::copia(const QString& da, const QString& a, QString* errore)
{
    QFile file(da);
    if (file.copy(a))
        return true;
    if (errore)
        *errore = file.errorString();
    return false;
}

bool OperazioniFile::creaCartella(const QString& percorso)
{
    return QDir().mkdir(percorso);
}

bool OperazioniFile::rimuoviCartella(const QString& percorso)
{
    return QDir().rmdir(percorso);
}

bool OperazioniFile::scriviProva(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) {
        qDebug() << "error create file" << file.errorString();
        return false;
    }
    const bool scritto = file.write("something\n") > 0;
    file.close();
    return scritto && file.error() == QFileDevice::NoError;
}

}
