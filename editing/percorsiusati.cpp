/*
 * Loads and saves a list of folders as plain text, where a folder's line number is its position in
 * the list.
 */
#include "editing/percorsiusati.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/scritturasicura.h"

#include <QFile>
#include <QTextStream>
#include <QtDebug>

QVector<QString> loadListdefaultPath(const QString& file)
{
    QVector<QString> cartelle;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Normal on the first run: no dialog has remembered a folder yet.
        qCDebug(logEditing) << "Errore nell'aprire il file:" << file;
        return cartelle;
    }
    QTextStream in(&f);
    // Blank lines are kept as empty entries, since skipping one would shift the folders after it.
    while (!in.atEnd())
        cartelle.append(in.readLine());
    if (in.status() != QTextStream::Ok || f.error() != QFileDevice::NoError) {
        qCWarning(logEditing) << "Errore durante la lettura del file:" << f.errorString();
        // Lines read before the failure are still returned.
        return cartelle;
    }
    qCDebug(logEditing) << "File letto correttamente da:" << file;
    return cartelle;
}

bool saveListdefaultPath(const QString& file, const QVector<QString>& list)
{
    QString motivo;
    const bool scritto = scritturaSicura::scrivi(
        file,
        [&list](QIODevice& f) {
            QTextStream out(&f);
            for (const QString& cartella : list)
                out << cartella << '\n';
            // The stream buffers its output, so it must be flushed before its status can tell
            // whether the text reached the device.
            out.flush();
            return out.status() == QTextStream::Ok;
        },
        &motivo, QIODevice::Text);
    if (!scritto) {
        qCWarning(logEditing) << "Errore durante la scrittura del file:" << file << motivo;
        return false;
    }
    qCDebug(logEditing) << "File salvato correttamente in:" << file;
    return true;
}
