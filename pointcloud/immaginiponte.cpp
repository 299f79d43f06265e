/*
 * Lists, shows, deletes and places the pictures found in a folder. riempi takes the sorted names
 * from elenca and builds the widget's rows and the name list side by side, so that row i and name
 * i stand for the same picture; eliminaCorrente and posaDaRiga rely on this when they turn a row
 * into a file. posaDaRiga loads the picture, reads its width from the name and hands both to posa,
 * which puts it on the current floor. Nothing is remembered between calls: the lists and the
 * running flag belong to the caller.
 */
#include "pointcloud/immaginiponte.h"

#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "pointcloud/lognuvole.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QTransform>
#include <QtNumeric>

#include <algorithm>

namespace {

constexpr qreal kCentimetriPerMetroPonte = 100;

QString percorsoImmaginePonte(const QString& cartella, const QString& nome)
{
    return cartella + QLatin1Char('/') + nome;
}

} // namespace

namespace immaginiPonte {

QString cartellaImmagini(const QString& nomeCartella)
{
    // value(0) gives an empty string when Qt knows no such location, where first() would need a
    // non-empty list.
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(0) + QLatin1Char('/')
           + nomeCartella;
}

bool preparaCartella(const QString& cartella)
{
    // Tested before mkpath, which also succeeds on a folder already there and so could not tell
    // the two cases apart. A folder just made and one that could not be made both give false.
    if (QDir(cartella).exists())
        return true;
    if (!QDir().mkpath(cartella))
        qCDebug(logNuvole) << "Picture folder not created:" << cartella;
    return false;
}

QString percorsoProgramma(const QString& relativo)
{
#ifdef Q_OS_WIN
    return cartellaProgramma::file(relativo + QStringLiteral(".exe"));
#else
    return cartellaProgramma::file(relativo);
#endif
}

programmaEsterno::Esito esegui(QDialog* dialogo, bool& inCorso, const QString& programma)
{
    // The guards undo in reverse order: the dialog is enabled first, then the flag gets back its
    // earlier value. The dialog must outlive the run, since the guard holds its bare pointer.
    const QScopedValueRollback<bool> corsa(inCorso, true);
    dialogo->setEnabled(false);
    const auto riabilita = qScopeGuard([dialogo] { dialogo->setEnabled(true); });
    return programmaEsterno::esegui(programma, {});
}

QStringList elenca(const QString& cartella)
{
    const QDir dir(cartella);
    // An empty path is refused on its own because QDir reads it as the current directory, which
    // exists.
    if (cartella.isEmpty() || !dir.exists())
        return {};
    QFileInfoList voci = dir.entryInfoList(
        {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")}, QDir::Files, QDir::NoSort);
    // Name filters match in any letter case already; the order is ours, so that equal
    // times never depend on how the file system lists them.
    std::sort(voci.begin(), voci.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        if (ta != tb)
            return ta > tb;
        return a.fileName() < b.fileName();
    });
    QStringList nomi;
    nomi.reserve(voci.size());
    for (const QFileInfo& voce : std::as_const(voci))
        nomi << voce.fileName();
    return nomi;
}

void avvisaNonCaricabile(QWidget* genitore, const QString& percorso)
{
    Prompter::current()->information(genitore, QObject::tr("Image Viewer"),
                                     QObject::tr("Cannot load %1.").arg(QDir::toNativeSeparators(percorso)));
}

void riempi(QListWidget* lista, QStringList& nomi, const QString& cartella, QWidget* genitore)
{
    // Both lists are emptied together; clearing one alone would break the match between rows and
    // names.
    lista->clear();
    nomi.clear();
    const QStringList trovati = elenca(cartella);
    for (const QString& nome : trovati) {
        const QString percorso = percorsoImmaginePonte(cartella, nome);
        const QImage immagine(percorso);
        if (immagine.isNull()) {
            qCWarning(logNuvole) << "Not a picture:" << percorso;
            avvisaNonCaricabile(genitore, percorso);
            // Skipped before either list grows, so a bad file leaves no gap in the numbering.
            continue;
        }
        nomi << nome;
        const QImage icona = immagine.scaledToWidth(kLarghezzaIcona, Qt::FastTransformation);
        // Given the list as parent, the item appends itself and belongs to the list.
        new QListWidgetItem(QIcon(QPixmap::fromImage(icona)), QString(), lista);
    }
}

void eliminaCorrente(QListWidget* lista, QStringList& nomi, const QString& cartella)
{
    const int riga = lista->currentRow();
    if (riga < 0 || riga >= nomi.size())
        return;
    const QString percorso = percorsoImmaginePonte(cartella, nomi.at(riga));
    if (!QFile::remove(percorso))
        qCDebug(logNuvole) << "Picture not removed:" << percorso;
    // takeItem hands the item over to the caller, hence the delete. The row number was saved above
    // because the current row may change here. If the file could not be removed, the next riempi
    // lists it again.
    delete lista->takeItem(riga);
    nomi.removeAt(riga);
}

bool larghezzaDalNome(const QString& nomeFile, QChar separatore, const MyFormatter& formato, qreal& metri)
{
    // With '_' as separator "12_ponte.jpg" gives "12"; a name without the separator comes back
    // whole.
    const QString testo = nomeFile.section(separatore, 0, 0);
    qreal valore = 0;
    if (testo.trimmed().isEmpty() || !formato.stringToReal(testo, valore, false))
        return false;
    // Written as !(valore > 0) so that a NaN fails too. The caller's metri is written only on
    // success.
    if (!qIsFinite(valore) || !(valore > 0))
        return false;
    metri = valore;
    return true;
}

CTipoPixmapRec* posaDaRiga(MainWindow* win, QWidget* genitore, const QString& cartella, const QStringList& nomi,
                           int riga, QChar separatore)
{
    // A list without a current row gives -1, which stops here.
    if (!win || riga < 0 || riga >= nomi.size())
        return nullptr;
    const QString percorso = percorsoImmaginePonte(cartella, nomi.at(riga));
    const QImage immagine(percorso);
    if (immagine.isNull()) {
        avvisaNonCaricabile(genitore, percorso);
        return nullptr;
    }
    qreal metri = 0;
    if (!larghezzaDalNome(nomi.at(riga), separatore, win->FormatCoefficienti(), metri)) {
        utility::alertMessage(
            QObject::tr("Il nome di %1 non inizia con la larghezza dell'immagine in metri seguita da \"%2\": "
                        "l'immagine non è stata posata")
                .arg(nomi.at(riga), QString(separatore)));
        return nullptr;
    }
    return posa(win, immagine, metri);
}

CTipoPixmapRec* posa(MainWindow* win, const QImage& immagine, qreal larghezzaMetri)
{
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    // Checked again because posa can be called without posaDaRiga; a null picture would also make
    // the division below one by zero.
    if (!piano || immagine.isNull() || !(larghezzaMetri > 0) || !qIsFinite(larghezzaMetri)) {
        qCWarning(logNuvole) << "Picture not placed: no floor, no picture or no width" << larghezzaMetri;
        return nullptr;
    }
    // Centimetres a pixel: the drawn width is the real one whatever the picture's pixels.
    const QPixmap pixmap = QPixmap::fromImage(immagine);
    // A picture 1600 pixels wide named as 8 metres gives 8 × 100 / 1600 = 0.5 cm a pixel, so it is
    // drawn 800 cm wide.
    const qreal s = larghezzaMetri * kCentimetriPerMetroPonte / pixmap.width();
    auto* elemento = nuovaImmagine::creaInScala(pixmap, piano, win, s, nuovaImmagine::Campionamento::Rapido);
    // No undo entry records the placement: the document says it changed.
    win->setWindowModified(true);
    return elemento;
}

}
