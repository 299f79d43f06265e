#include "app/avvioprogramma.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <QtDebug>

namespace {
// Our translations are built into the program as well; Qt's folder and the program's own
// are searched first so that an installed file can replace them.
const QString kCartellaTraduzioniInterne = QStringLiteral(":/i18n");
}

namespace avvioProgramma {

bool installaTraduttori(const QLocale& locale, QTranslator& qtItaliano, QTranslator& inglese)
{
    const QString cartellaQt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString nomeQt = QStringLiteral("qt_") + locale.name();
    if (parlaItaliano(locale)) {
        // A "C" or unknown locale names no translation file: Qt's Italian one is asked
        // for by name ("qt_it_IT" itself falls back to "qt_it").
        const QString nome =
            locale.language() == QLocale::Italian ? nomeQt : QString::fromLatin1(kTraduzioneQtItaliana);
        const bool installato = qtItaliano.load(nome, cartellaQt) && QCoreApplication::installTranslator(&qtItaliano);
        if (!installato)
            qCWarning(logApp).noquote()
                << QStringLiteral("Qt's Italian texts (%1) not found in %2: its dialogs stay in English")
                       .arg(nome, cartellaQt);
        return installato;
    }
    const QString nome = QString::fromLatin1(kTraduzioneInglese);
    // Qt's folder first, then the program's own, then the copy built into the program. A
    // file that is missing or damaged fails to load and the next place is tried.
    const bool caricato = inglese.load(nome, cartellaQt) || inglese.load(nome, QCoreApplication::applicationDirPath())
                          || inglese.load(nome, kCartellaTraduzioniInterne);
    const bool installato = caricato && QCoreApplication::installTranslator(&inglese);
    if (!installato)
        qCWarning(logApp).noquote() << QStringLiteral("English texts (%1) not found or damaged: the interface stays in Italian")
                                           .arg(nome);
    qCDebug(logApp) << nomeQt << installato;
    qCDebug(logApp) << cartellaQt;
    return installato;
}

bool parlaItaliano(const QLocale& locale)
{
    const QLocale::Language lingua = locale.language();
    return lingua == QLocale::Italian || lingua == QLocale::C || lingua == QLocale::AnyLanguage;
}

QString percorsoCacheGuida(const QString& nomeFile)
{
    const QString nome = QFileInfo(nomeFile).fileName();
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        return {};
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cartella.isEmpty())
        return {};
    return QDir(cartella).filePath(nome);
}

void cancellaCacheGuida()
{
    const QString percorso = percorsoCacheGuida(QCoreApplication::translate("MyApplication", "/tavemcadita.qhc"));
    qCDebug(logApp) << "Doc:" << percorso;
    if (percorso.isEmpty()) {
        qCWarning(logApp) << "The help cache has no usable name: nothing is removed";
        return;
    }
    if (QFileInfo(percorso).isFile() && !QFile::remove(percorso))
        qCWarning(logApp) << "Cannot remove the help cache" << percorso;
}

QString foglioStileTemaScuro()
{
    return QStringLiteral(
        "QToolButton { qproperty-iconSize: 32px 32px; padding: 0px; background-color: #303030;"
        " border: 1px solid #404040; }\n"
        "QToolButton:checked { background-color: #DDDDDD; color: #606060; border: 1px solid #404040;"
        " padding: 0px; }\n"
        "QToolButton:checked:hover { background-color: #FFFFFF; padding: 0px; }\n"
        "QToolButton:pressed { background-color: #DDDDDD; }\n");
}

}
