#include "exchange/modelli3d/lettoredelformato.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <assimp/BaseImporter.h>
#include <assimp/Importer.hpp>
#include <assimp/importerdesc.h>

#include <string>

namespace {

// The readers that claim the file by its name: the whole end of the name, in any case,
// since some suffixes hold a dot of their own ("mesh.xml").
QList<Assimp::BaseImporter*> lettoriDelSuffisso(const Assimp::Importer& importer, const QString& nome)
{
    QList<Assimp::BaseImporter*> lettori;
    for (size_t i = 0; i < importer.GetImporterCount(); ++i) {
        const aiImporterDesc* descrizione = importer.GetImporterInfo(i);
        if (!descrizione || !descrizione->mFileExtensions)
            continue;
        const QStringList suffissi =
            QString::fromLatin1(descrizione->mFileExtensions).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& suffisso : suffissi) {
            if (nome.endsWith(QLatin1Char('.') + suffisso, Qt::CaseInsensitive)) {
                lettori.append(importer.GetImporter(i));
                break;
            }
        }
    }
    return lettori;
}

// Whether the file holds a NUL byte. The OBJ reader reads numbers past the end of its
// line on some such files: a format of text has none.
bool contieneNul(const QString& file)
{
    constexpr qint64 kBlocco = 1 << 20;
    QFile lettura(file);
    if (!lettura.open(QIODevice::ReadOnly))
        return false;
    while (!lettura.atEnd()) {
        const QByteArray blocco = lettura.read(kBlocco);
        if (blocco.isEmpty())
            break;
        if (blocco.contains('\0'))
            return true;
    }
    return false;
}

QString nonDelFormato(const QString& nome)
{
    return QCoreApplication::translate("import3dmodel", "Il file %1 non contiene un modello nel formato che la sua "
                                                        "estensione indica.")
        .arg(nome);
}

// The suffixes of formats that are text alone.
bool formatoDiTesto(const QString& nome)
{
    return nome.endsWith(QLatin1String(".obj"), Qt::CaseInsensitive);
}

} // namespace

QString difettoFormato(const Assimp::Importer& importer, const QString& file)
{
    const QString nome = QFileInfo(file).fileName();
    const QList<Assimp::BaseImporter*> lettori = lettoriDelSuffisso(importer, nome);
    if (lettori.isEmpty())
        return QCoreApplication::translate("import3dmodel", "Il file %1 non ha l'estensione di un formato di modelli 3D "
                                                            "che il programma sappia leggere.")
            .arg(nome);
    if (formatoDiTesto(nome) && contieneNul(file))
        return nonDelFormato(nome);
    // One reader of the suffix reads the file whatever it holds, as the library does.
    if (lettori.size() == 1)
        return QString();
    const std::string percorso = file.toStdString();
    for (const Assimp::BaseImporter* lettore : lettori) {
        if (lettore && lettore->CanRead(percorso, importer.GetIOHandler(), true))
            return QString();
    }
    return nonDelFormato(nome);
}
